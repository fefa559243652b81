/*
 * Checks the verb database queries against small images that are built in memory, written to a
 * temporary file and opened through FixtureDb. The open database belongs to the whole process, so
 * queries go to the file opened last and a FixtureDb has to stay alive while it is queried.
 * ImageEditor patches an image in place, which has to happen before the FixtureDb is made, since
 * its constructor writes the bytes out. The tests move from well-formed files through the record
 * layout to damaged bytes, and end with queries on several threads.
 */
#include "engine/verbdb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <thread>

#include "tests/engine/verbdb_fixture.h"

namespace engine {
namespace {

using testing::BuildImage;
using testing::FixtureDb;
using testing::FixtureVerb;
using testing::ImageEditor;
using testing::TempFile;

// The result of DbVerbEntry is ignored on purpose: a missing verb leaves rules as it was, here
// empty, so callers see "" for it.
std::string Rules(int langid, int n) {
  SStr<kRulesCap> rules;
  std::string name;
  int type = 0;
  DbVerbEntry(langid, n, rules, name, type);
  return rules.str();
}

// Listed out of order, so the sorting is tested too. Byte order gives the slots the tests below
// rely on: Zumbar 1, comer 2, hablar 3, ir 4, ábaco 5.
const std::vector<FixtureVerb> kSpanish = {
    {1, "hablar", 1, ""}, {1, "ir", -20, "F7"},       {1, "Zumbar", 3, ""},
    {1, "ábaco", 4, ""},  {1, "comer", 2, "2b{e>i}"},
};

TEST(VerbDatabase, AnswersFromTheDirectoryAndTheSortedVerbs) {
  // Latin gets a directory record but no verbs, which tells a language with a name and a count of
  // 0 apart from one that is not in the directory, such as 2.
  FixtureDb db(BuildImage(kSpanish, {{1, "Spanish", ""}, {9, "Latin", ""}}));
  ASSERT_EQ(db.opened(), 0);
  EXPECT_EQ(DbLanguageName(1), "Spanish");
  EXPECT_EQ(DbLanguageName(9), "Latin");
  EXPECT_EQ(DbVerbCount(1), 5);
  EXPECT_EQ(DbVerbCount(9), 0);
  EXPECT_EQ(DbVerbCount(2), 0);
  EXPECT_EQ(DbVerbCount(125), 0);
  EXPECT_EQ(DbVerbCount(-1), 0);
  EXPECT_EQ(DbLanguageName(0), "");
  EXPECT_EQ(DbLanguageName(125), "");

  // Unsigned byte order: capitals, then small letters, then accented letters.
  const char* const order[] = {"Zumbar", "comer", "hablar", "ir", "ábaco"};
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(DbVerbName(1, n), order[n - 1]) << n;
  EXPECT_EQ(DbVerbName(1, 0), "");
  EXPECT_EQ(DbVerbName(1, 6), "");
  EXPECT_EQ(DbVerbName(1, 65536 + 2), "comer");  // the low 16 bits of n
  EXPECT_EQ(DbVerbType(1, 4), -20);              // as stored
  EXPECT_EQ(DbVerbType(1, 6), 0);
  EXPECT_EQ(Rules(1, 4), "F7");
  EXPECT_EQ(Rules(1, 2), "2b{e>i}");
  EXPECT_EQ(Rules(1, 3), "");
}

TEST(VerbDatabase, EntryOfAMissingVerbLeavesRulesAndType) {
  FixtureDb db(kSpanish);
  // Marker values show which outputs a miss touches: slot 6 is one past the last verb, so name is
  // cleared while rules and type keep theirs. The hit on slot 1 then has to overwrite "keep" with
  // Zumbar's empty text.
  SStr<kRulesCap> rules = "keep";
  std::string name = "x";
  int type = 77;
  EXPECT_FALSE(DbVerbEntry(1, 6, rules, name, type));
  EXPECT_EQ(name, "");
  EXPECT_EQ(rules.view(), "keep");
  EXPECT_EQ(type, 77);
  EXPECT_TRUE(DbVerbEntry(1, 1, rules, name, type));
  EXPECT_EQ(name, "Zumbar");
  EXPECT_EQ(rules.view(), "");
  EXPECT_EQ(type, 3);
}

TEST(VerbDatabase, ExistenceAndNearestVerb) {
  FixtureDb db(kSpanish);
  // nearest is the first verb in byte order that is not below the word: "dormir" falls between
  // comer and hablar and gives hablar, and "zzz" gives ábaco because á is byte 0xE1. Past the last
  // verb, as with "ábacos", there is none. The empty word also gets none, although it sorts before
  // every verb.
  struct Case {
    std::string_view word;
    bool exists;
    std::string_view nearest;
  } cases[] = {
      {"comer", true, "comer"},    {"ir", true, "ir"},          {"ábaco", true, "ábaco"},
      {"Zumbar", true, "Zumbar"},  {"dormir", false, "hablar"}, {"A", false, "Zumbar"},
      {"zzz", false, "ábaco"},     {"ábacos", false, ""},       {"", false, ""},
      {"comerá", false, "hablar"}, {"hablarx", false, "ir"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DbVerbExists(1, c.word), c.exists) << c.word;
    EXPECT_EQ(DbNearestVerb(1, c.word), c.nearest) << c.word;
  }
  EXPECT_FALSE(DbVerbExists(2, "comer"));
  EXPECT_EQ(DbNearestVerb(2, "comer"), "");
}

TEST(VerbDatabase, EveryVerbOfALargeLanguageIsFound) {
  std::vector<FixtureVerb> verbs;
  // 7919 and 100003 share no factor, so the 1000 names are all different, and they arrive
  // unsorted: i = 13 gives 102947 % 100003, that is "v2944".
  for (int i = 0; i < 1000; ++i) verbs.push_back({7, "v" + std::to_string(i * 7919 % 100003), i % 50, ""});
  FixtureDb db(verbs);
  ASSERT_EQ(DbVerbCount(7), 1000);
  for (int n = 1; n <= 1000; ++n) {
    const std::string name = DbVerbName(7, n);
    ASSERT_TRUE(DbVerbExists(7, name)) << name;
    // Just behind a verb, the nearest verb is the next one.
    ASSERT_EQ(DbNearestVerb(7, name + "\x01"), DbVerbName(7, n + 1)) << name;
  }
}

// The walk over words in byte order finds what a search for each word finds,
// whether the words lie close together or far apart among the verbs.
TEST(VerbDatabase, VerbsAmongWordsInOrderAreTheOnesThatExist) {
  std::vector<FixtureVerb> verbs;
  for (int i = 0; i < 1000; ++i) verbs.push_back({7, "v" + std::to_string(i * 7919 % 100003), 1, ""});
  FixtureDb db(verbs);
  std::vector<std::string> all = {"", "a", "v", "zzz"};
  for (int n = 1; n <= 1000; ++n) {
    const std::string name = DbVerbName(7, n);
    // For each verb: the verb itself, a word just behind it, and the verb without its last
    // character. The shortened word may be a verb too, and several verbs can shorten to the same
    // one, so the list holds duplicates.
    all.insert(all.end(), {name, name + "\x01", name.substr(0, name.size() - 1)});
  }
  std::sort(all.begin(), all.end());
  // The list has 4 + 3 * 1000 = 3004 words. Stride 1 passes them all, close together; stride 700
  // leaves five, far apart among the verbs.
  for (const std::size_t stride : {1, 2, 5, 64, 700}) {
    // These views point into all, which must not change from here on.
    std::vector<std::string_view> words;
    std::vector<std::size_t> expected;
    for (std::size_t i = 0; i < all.size(); i += stride) {
      // The size before the push is the position the word is about to take, which is what
      // DbVerbsAmong reports.
      if (DbVerbExists(7, all[i])) expected.push_back(words.size());
      words.push_back(all[i]);
    }
    std::vector<std::size_t> found;
    DbVerbsAmong(7, words, found);
    EXPECT_EQ(found, expected) << "every " << stride;
    // Without this the hits from language 7 would still be in found, and the check on language 8,
    // which has no verbs, would fail.
    found.clear();
    DbVerbsAmong(8, words, found);
    EXPECT_TRUE(found.empty());
  }
}

// The verbs that begin with a prefix, in order, when there are no more than
// asked for; none at all when there are more.
const std::vector<FixtureVerb> kFin = {{3, "finir", 2, ""}, {3, "finasser", 1, ""}, {3, "fin", 1, ""},
                                       {3, "figer", 1, ""}, {3, "finaliser", 1, ""}, {3, "fio", 1, ""},
                                       {3, "fîner", 1, ""}, {4, "finire", 3, ""}};

TEST(VerbDatabase, VerbsBeginningWithAPrefix) {
  FixtureDb db(kFin);
  // Four verbs begin with "fin": a limit of 4 is answered, a limit of 3 is refused with no names
  // delivered rather than a partial list. No match counts as answered, even with a limit of 0. The
  // empty prefix is refused although language 3 has only 7 verbs. "finire" belongs to language 4
  // and must not show up under "finir".
  struct Case {
    std::string_view prefix;
    std::size_t most;
    bool answered;
    std::vector<std::string> names;
  } cases[] = {
      {"fin", 4, true, {"fin", "finaliser", "finasser", "finir"}},
      {"fin", 9, true, {"fin", "finaliser", "finasser", "finir"}},
      {"fin", 3, false, {}},
      {"fina", 2, true, {"finaliser", "finasser"}},
      {"fi", 7, true, {"figer", "fin", "finaliser", "finasser", "finir", "fio"}},
      {"finir", 1, true, {"finir"}},
      {"finirx", 1, true, {}},
      {"fî", 1, true, {"fîner"}},
      {"a", 0, true, {}},
      {"zz", 1, true, {}},
      {"", 9, false, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> names;
    EXPECT_EQ(DbVerbsBeginningWith(3, c.prefix, c.most, [&](std::string_view n) { names.emplace_back(n); }),
              c.answered)
        << c.prefix << " " << c.most;
    EXPECT_EQ(names, c.names) << c.prefix << " " << c.most;
  }
  bool called = false;
  EXPECT_TRUE(DbVerbsBeginningWith(5, "fin", 9, [&](std::string_view) { called = true; }));
  EXPECT_FALSE(called);
}

// In a damaged file a verb whose name cannot be read, or a record cut off by
// the file's end, is passed over; the others are verbs of the prefix in the
// file's order (which of them, depends on where the search lands, as for the
// search of a single verb).
TEST(VerbDatabase, VerbsBeginningWithAPrefixPassOverWhatCannotBeRead) {
  const std::vector<std::string> all = {"fin", "finaliser", "finasser", "finir"};
  for (const std::string& damaged : all) {
    std::string image = BuildImage(kFin);
    ImageEditor edit(image);
    // A record starts with its length byte, so 5 bytes keep that byte and "fini". This has to be
    // worked out before the next line: once finir itself is damaged, Find no longer matches it and
    // returns -1.
    const auto cutAt = static_cast<std::size_t>(edit.Find("finir") * edit.recordSize() + 5);  // inside finir
    // One more than the name field can hold, so the length cannot be valid.
    edit.SetNameLength(edit.Find(damaged), edit.recLen() + 1);
    for (const bool cut : {false, true}) {
      FixtureDb db(cut ? image.substr(0, cutAt) : image);
      std::vector<std::string> names;
      EXPECT_TRUE(DbVerbsBeginningWith(3, "fin", 9, [&](std::string_view n) { names.emplace_back(n); })) << damaged;
      // The exact list is not fixed for a damaged file, so the checks ask only for order, for real
      // verbs of the prefix, and for the absence of the unreadable ones.
      EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << damaged;
      for (const std::string& n : names) {
        EXPECT_NE(n, damaged);
        EXPECT_TRUE(std::find(all.begin(), all.end(), n) != all.end()) << n;
        if (cut) {
          EXPECT_NE(n, "finir");  // cut off
        }
      }
    }
  }
}

TEST(VerbDatabase, MissingOrClosedDatabaseHasNoVerbs) {
  EXPECT_EQ(OpenVerbDatabase("/nonexistent/folder/verb.db"), -1);
  {
    FixtureDb db(kSpanish);
    // The path has a zero byte with more text behind it. Read as a C string it would end there and
    // name the temporary file, which exists until this statement is over.
    EXPECT_EQ(OpenVerbDatabase(testing::TempFile("").path() + std::string(1, '\0') + "x"), -1);
    EXPECT_EQ(DbVerbCount(1), 0);  // a failed open leaves no database open
  }
  EXPECT_EQ(DbVerbCount(1), 0);
  EXPECT_EQ(DbLanguageName(1), "");
  EXPECT_FALSE(DbVerbExists(1, "comer"));
  EXPECT_EQ(DbNearestVerb(1, "comer"), "");
  {
    FixtureDb db(kSpanish);
    EXPECT_EQ(DbVerbCount(1), 5);
  }
  EXPECT_EQ(DbVerbCount(1), 0);
  EXPECT_EQ(DbVerbName(1, 1), "");
  EXPECT_FALSE(DbVerbExists(1, "comer"));
}

// Both objects share the one process-wide database. They are destroyed in reverse order, so second
// closes its file and first then closes again with nothing open.
TEST(VerbDatabase, OpeningAnotherFileReplacesTheFirst) {
  FixtureDb first(kSpanish);
  FixtureDb second(std::vector<FixtureVerb>{{3, "aller", 3, ""}});
  EXPECT_EQ(DbVerbCount(1), 0);
  EXPECT_EQ(DbVerbCount(3), 1);
}

TEST(VerbDatabase, ClearingTheDirectoryForgetsTheLanguages) {
  FixtureDb db(kSpanish);
  // The file stays open, but queries reach verbs through the directory, so comer is no longer
  // found although its record is still in the file.
  ClearVerbDirectory();
  EXPECT_EQ(DbVerbCount(1), 0);
  EXPECT_EQ(DbLanguageName(1), "");
  EXPECT_FALSE(DbVerbExists(1, "comer"));
}

// --- the file format -------------------------------------------------------------

TEST(VerbDatabaseFormat, RecordsOfFortyThreeBytesWhenByteSixIsEighty) {
  std::string image = BuildImage({{1, std::string(30, 'a'), 1, "F7"}});
  ASSERT_EQ(image[6], 80);
  ImageEditor edit(image);
  EXPECT_EQ(edit.recordSize(), 43);
  EXPECT_EQ(image.size() % 43, 0u);
  const auto verb = edit.Find(std::string(30, 'a'));
  ASSERT_GT(verb, 0);
  // The text "F7" is held in the link itself, as 1000000 + 7, a number far beyond the records of
  // this small file.
  EXPECT_EQ(edit.Link(verb), 1000007);
  FixtureDb db(image);
  EXPECT_EQ(DbVerbName(1, 1), std::string(30, 'a'));
  EXPECT_EQ(Rules(1, 1), "F7");
}

TEST(VerbDatabaseFormat, RuleTextsRunOverContinuationRecords) {
  std::string rules;
  // The running number makes the pieces differ, so a swapped or repeated one would show. With
  // names of 100 characters the 240 are stored as 100 + 100 + 40, in three records one after the
  // other; a "more" value of 1 says that the next record continues the text.
  for (int i = 0; rules.size() < 240; ++i) rules += "1c" + std::to_string(i) + "/";
  rules.resize(240);
  std::string image = BuildImage({{1, "decir", 51, rules}, {1, "bendecir", 51, rules}}, {}, 100);
  ImageEditor edit(image);
  const auto first = edit.Find(rules.substr(0, 100));
  ASSERT_GT(first, 0);
  EXPECT_EQ(edit.More(first), 1);
  EXPECT_EQ(edit.More(first + 1), 1);
  EXPECT_EQ(edit.More(first + 2), 0);
  // Find counts records from 0 and links count from 1, hence first + 1.
  EXPECT_EQ(edit.Link(edit.Find("decir")), first + 1);     // counted from 1
  EXPECT_EQ(edit.Link(edit.Find("bendecir")), first + 1);  // one copy of a shared text
  {
    FixtureDb db(image);
    EXPECT_EQ(Rules(1, 2), rules);
  }
  // A last piece of 100 characters makes the text 300 long: it is delivered
  // cut to 240.
  edit.SetName(first + 2, std::string(100, 'x'));
  FixtureDb db(image);
  EXPECT_EQ(Rules(1, 1), rules.substr(0, 200) + std::string(40, 'x'));
}

TEST(VerbDatabaseFormat, LaterDirectoryRecordOfALanguageWins) {
  std::string image = BuildImage({{1, "comer", 2, ""}, {2, "comer", 2, ""}, {2, "falar", 1, ""}},
                                 {{1, "Spanish", ""}, {2, "Portuguese", ""}});
  ImageEditor edit(image);
  // The name of a directory record begins with the language id as a byte. Rewriting that byte
  // makes Portuguese a second record for language 1, which then supplies name, count and verbs
  // together, while language 2 has no record left.
  edit.SetName(edit.Find("\x02Portuguese"), "\x01Portuguese");
  FixtureDb db(image);
  EXPECT_EQ(DbLanguageName(1), "Portuguese");
  EXPECT_EQ(DbVerbCount(1), 2);
  EXPECT_EQ(DbVerbName(1, 2), "falar");
  EXPECT_EQ(DbVerbCount(2), 0);
}

TEST(VerbDatabaseFormat, LanguageNamesAreCutToTwentyCharacters) {
  // A name capacity of 40 leaves room for the 27 bytes written below: the id byte and 26 letters.
  std::string image = BuildImage({}, {{5, "Romanian", ""}}, 40);
  ImageEditor edit(image);
  // The literal is split because a hexadecimal escape takes as many hex digits as follow, so
  // "\x05abcdef" would be read as one oversized escape.
  edit.SetName(edit.Find("\x05Romanian"),
               "\x05"
               "abcdefghijklmnopqrstuvwxyz");
  FixtureDb db(image);
  EXPECT_EQ(DbLanguageName(5), "abcdefghijklmnopqrst");
}

// --- damaged files -----------------------------------------------------------------

TEST(DamagedVerbDatabase, FileThatGivesNoRecordSizeIsNotOpen) {
  const std::string good = BuildImage(kSpanish);
  // Byte 6 gives the record size, so a file of six bytes cannot be opened. 49 and 239 are the
  // values just outside the range 50 to 238 that the random files below use.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"six bytes", good.substr(0, 6)},
      {"byte 6 is 49", good.substr(0, 6) + char(49) + good.substr(7)},
      {"byte 6 is 239", good.substr(0, 6) + char(239) + good.substr(7)},
  };
  for (const Case& c : cases) {
    FixtureDb db(c.bytes);
    EXPECT_EQ(db.opened(), -1) << c.what;
    EXPECT_EQ(DbVerbCount(1), 0) << c.what;
  }
  // Seven bytes are enough to open: the directory is then empty.
  FixtureDb db(good.substr(0, 7));
  EXPECT_EQ(db.opened(), 0);
  EXPECT_EQ(DbVerbCount(1), 0);
}

// Files of random bytes, with every record size: each query stays inside the
// file (the sanitizer build checks every access).
TEST(DamagedVerbDatabase, RandomFilesAreReadWithinTheirBounds) {
  // The fixed seed gives the same files on each run, so a failure can be repeated.
  std::mt19937 random(2024);
  for (int round = 0; round < 150; ++round) {
    std::string image(7 + random() % 4000, '\0');
    // About a quarter of the bytes are drawn from 0 to 7, so short lengths and small counts turn
    // up more often than in even noise.
    for (char& c : image) c = static_cast<char>(random() % 4 == 0 ? random() % 8 : random());
    // Stays within 50 to 238, the values that open. Round 6 gives 50 + 222 % 189 = 83, and no
    // value comes twice in the 150 rounds.
    image[6] = static_cast<char>(50 + (round * 37) % 189);
    FixtureDb db(image);
    ASSERT_EQ(db.opened(), 0);
    for (int langid = 1; langid <= 124; ++langid) {
      const int count = DbVerbCount(langid);
      // Slots 0 and count + 1 lie just outside the language. The cap of 40 keeps a huge random
      // count from slowing the test. Results are dropped because any answer will do; only the
      // reads matter.
      for (int n = 0; n <= count + 1 && n < 40; ++n) (void)Rules(langid, n);
      (void)DbVerbExists(langid, "m");
      (void)DbNearestVerb(langid, "m");
    }
  }
}

TEST(DamagedVerbDatabase, BadRecordsAreNotRead) {
  std::string image = BuildImage(kSpanish);
  ImageEditor edit(image);
  edit.SetNameLength(edit.Find("hablar"), edit.recLen() + 1);  // longer than the field
  edit.SetLink(edit.Find("Zumbar"), -5);
  edit.SetLink(edit.Find("ábaco"), 999999);  // past the end of the file
  // A rule text whose last record goes on: the chain ends at the end of the file.
  const auto last = edit.records() - 1;
  edit.SetName(last, "tail");
  edit.SetMore(last, 1);
  edit.SetLink(edit.Find("comer"), static_cast<std::int32_t>(last + 1));
  FixtureDb db(image);
  EXPECT_EQ(DbVerbName(1, 3), "");
  EXPECT_FALSE(DbVerbExists(1, "hablar"));
  // hablar is the middle one of the five verbs, yet the search for ir in slot 4 still gets past
  // the unreadable record.
  EXPECT_TRUE(DbVerbExists(1, "ir"));
  EXPECT_EQ(Rules(1, 1), "");
  EXPECT_EQ(Rules(1, 5), "");
  EXPECT_EQ(Rules(1, 2), "tail");
}

TEST(DamagedVerbDatabase, DirectoryValuesOutsideTheFileFindNothing) {
  std::string image = BuildImage({{1, "comer", 2, ""}, {2, "falar", 1, ""}, {3, "aller", 3, ""}});
  ImageEditor edit(image);
  // In a directory record the link leads to the verbs and "more" holds their count. Language 1
  // keeps its count of 1 but no verb can be reached. 2147483647 is the largest 32-bit value, so
  // adding a slot number to it in 32 bits would overflow.
  edit.SetLink(edit.Find("\x01L1"), -1);
  edit.SetLink(edit.Find("\x02L2"), 2147483647);
  edit.SetMore(edit.Find("\x03L3"), -3);  // a negative count: the record is passed over
  FixtureDb db(image);
  EXPECT_EQ(DbVerbCount(1), 1);
  EXPECT_EQ(DbVerbName(1, 1), "");
  EXPECT_FALSE(DbVerbExists(1, "comer"));
  EXPECT_EQ(DbNearestVerb(2, "a"), "");
  EXPECT_EQ(DbVerbCount(3), 0);
  EXPECT_EQ(DbLanguageName(3), "");
}

TEST(DamagedVerbDatabase, CountBeyondTheEndOfTheFile) {
  std::string image = BuildImage(kSpanish);
  ImageEditor edit(image);
  edit.SetMore(edit.Find("\x01L1"), 32767);
  // Two whole records go, and 5 more bytes leave the record before them incomplete. The count of
  // 32767 set above is the largest that the signed two-byte field can hold.
  image.resize(image.size() - 2 * edit.recordSize() - 5);  // the last verbs are cut off
  FixtureDb db(image);
  EXPECT_EQ(DbVerbCount(1), 32767);
  EXPECT_EQ(DbVerbName(1, 1), "Zumbar");
  EXPECT_EQ(DbVerbName(1, 5), "");
  // The search probes records past the end first; they match nothing and steer
  // upwards, so nothing is found.
  EXPECT_FALSE(DbVerbExists(1, "Zumbar"));
  EXPECT_EQ(DbVerbName(1, 32767), "");
  EXPECT_EQ(DbNearestVerb(1, "zzz"), "");
}

TEST(VerbDatabase, QueriesRunOnSeveralThreadsAtOnce) {
  std::vector<FixtureVerb> verbs;
  for (int i = 0; i < 500; ++i)
    verbs.push_back({1, "verbo" + std::to_string(i), i % 90 + 1, "F" + std::to_string(i)});
  FixtureDb db(verbs);
  std::vector<std::thread> threads;
  std::atomic<int> wrong{0};
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 2000; ++i) {
        // Each thread starts at its own offset. 7 shares no factor with 500, so a thread meets all
        // 500 verbs in 500 steps, four times over in its 2000.
        const FixtureVerb& v = verbs[(i * 7 + t) % verbs.size()];
        if (!DbVerbExists(1, v.name) || DbNearestVerb(1, v.name) != v.name) ++wrong;
      }
    });
  }
  // Joining comes before the check, so the count is final, and before db is destroyed, which would
  // close the database under running queries.
  for (auto& th : threads) th.join();
  EXPECT_EQ(wrong, 0);
}

// Closing and opening wait for the queries running on other threads: each
// query sees the database open or closed, never half of either.
TEST(VerbDatabase, ReopeningWhileQueriesRunOnOtherThreads) {
  std::vector<FixtureVerb> verbs;
  for (int i = 0; i < 300; ++i) verbs.push_back({1, "verbo" + std::to_string(i), i % 90 + 1, ""});
  // A plain TempFile, not a FixtureDb, because the test opens and closes the database itself while
  // the file has to stay in place.
  const TempFile file(BuildImage(verbs));
  ASSERT_EQ(OpenVerbDatabase(file.path()), 0);
  std::atomic<bool> done{false};
  std::atomic<int> wrong{0};
  std::vector<std::thread> readers;
  for (int t = 0; t < 4; ++t) {
    readers.emplace_back([&, t] {
      for (int i = 0; !done; ++i) {
        const std::string& name = verbs[(i * 7 + t) % verbs.size()].name;
        const std::string nearest = DbNearestVerb(1, name);
        // An empty answer is right when the query falls between a close and the next open. Any
        // other name than the one asked for would mean a mixed state.
        if (nearest != name && !nearest.empty()) ++wrong;
      }
    });
  }
  for (int i = 0; i < 200; ++i) {
    CloseVerbDatabase();
    // EXPECT rather than ASSERT: returning from here would destroy threads that are still
    // joinable, which ends the program.
    EXPECT_EQ(OpenVerbDatabase(file.path()), 0);
  }
  // Has to come before the joins, since the readers loop until they see it.
  done = true;
  for (auto& th : readers) th.join();
  CloseVerbDatabase();
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace engine
