/*
 * Checks the way from tab-separated UTF-8 lists to the binary verb database, at three levels. The
 * first tests parse text into a Source, whose names are held in code page 1252, and compare the
 * messages gathered for bad lines. The next ones hand a Source to BuildDatabase and look at its
 * errors or at the bytes of the image. The last ones run the command-line tool on a temporary
 * folder and judge it by exit status, stderr and output file. Parsing comes before building, and
 * languages and verbs go into the same Source.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "tools/text/cp1252.h"
#include "tools/verbdb/writer.h"

namespace verbdb {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// u8 literals keep their UTF-8 bytes: the lists are read as UTF-8.
std::string_view U8(std::u8string_view s) { return {reinterpret_cast<const char*>(s.data()), s.size()}; }

TEST(VerbList, ReadsLinesIntoCodePage1252) {
  Source source;
  std::vector<std::string> errors;
  // The byte order mark has to go before the line is tested for "#", or the heading would be
  // parsed as a verb. The "\r" has to go too, or the rules of lavar would end in it. Blank lines
  // and lines of spaces and tabs are passed over without an error.
  ParseVerbList(U8(u8"\uFEFF# langid, verb, type, own rules\r\n"
                   u8"1\tlavar\t5\t1c2\r\n"
                   u8"\n"
                   u8"   \t \n"
                   u8"7\tvéncer\t-3\n"
                   u8"3\tse €uro\t0\t\n"),
                "es.tsv", source, errors);
  EXPECT_THAT(errors, ElementsAre());
  ASSERT_EQ(source.verbs.size(), 3u);
  EXPECT_EQ(source.verbs[0].name, "lavar");
  EXPECT_EQ(source.verbs[0].rules, "1c2");
  EXPECT_EQ(source.verbs[0].type, 5);
  EXPECT_EQ(source.verbs[0].origin, "es.tsv:2");
  EXPECT_EQ(source.verbs[1].name, "v\xE9ncer");
  EXPECT_EQ(source.verbs[1].type, -3);
  // A missing fourth field and an empty one (the trailing tab after type 0) are both accepted.
  EXPECT_EQ(source.verbs[1].rules, "");
  // The euro sign takes three bytes in UTF-8 and a single one here, 0x80, so lengths differ
  // between the list and the stored name.
  EXPECT_EQ(source.verbs[2].name, "se \x80uro");
}

TEST(VerbList, RefusesWhatItCannotStoreAndNamesTheLine) {
  struct Case {
    std::u8string_view line;
    std::string_view message;
  } cases[] = {
      {u8"1\tdrăga\t1", "es.tsv:1: verb \"dr\xC4\x83ga\": character U+0103 \"\xC4\x83\" is not in code page 1252"},
      {u8"1\tam\u0001ar\t1",
       "es.tsv:1: verb \"am\x01"
       "ar\": control character U+0001 in a text"},
      {u8"1\tamar\t1\t1c{a>ā}", "es.tsv:1: own rules \"1c{a>\xC4\x81}\": character U+0101"},
      {u8"0\tamar\t1", "es.tsv:1: langid \"0\" is not a number from 1 to 124"},
      {u8"125\tamar\t1", "langid \"125\" is not a number"},
      {u8"x\tamar\t1", "langid \"x\" is not a number"},
      {u8"1\tamar\t32768", "type \"32768\" is not a whole number from -32768 to 32767"},
      {u8"1\tamar\t", "type \"\" is not a whole number"},
      {u8"1\tamar", "found 2 field(s)"},
      {u8"1\tamar\t1\tF1\textra", "found 5 field(s)"},
      {u8"1\t\t1", "es.tsv:1: empty verb"},
  };
  // Source and errors are made anew for each case, so the checks show that one bad line yields
  // exactly one message and stores no verb.
  for (const Case& c : cases) {
    Source source;
    std::vector<std::string> errors;
    ParseVerbList(U8(c.line), "es.tsv", source, errors);
    EXPECT_TRUE(source.verbs.empty()) << c.message;
    ASSERT_EQ(errors.size(), 1u) << c.message;
    EXPECT_THAT(errors[0], HasSubstr(c.message));
  }
  std::string out;
  // 0xC3 opens a two-byte sequence that the text ends without completing.
  EXPECT_EQ(tools_text::Utf8ToCp1252("a\xC3", out), "malformed UTF-8");
  EXPECT_EQ(tools_text::Utf8ToCp1252("\xC0\xAF", out), "malformed UTF-8");          // overlong
  EXPECT_EQ(tools_text::Utf8ToCp1252("\xED\xA0\x80", out), "malformed UTF-8");      // surrogate
  EXPECT_THAT(tools_text::Utf8ToCp1252(U8(u8"\u0081"), out), HasSubstr("U+0081"));  // C1: not in the code page
  EXPECT_EQ(tools_text::Utf8ToCp1252(U8(u8"ŸžŒ™€"), out), "");
  EXPECT_EQ(out, "\x9F\x9E\x8C\x99\x80");
  // The two directions are not mirror images: byte 0x81 reads back as U+FFFD, while U+0081 is
  // refused on the way in.
  EXPECT_EQ(tools_text::Cp1252ToUtf8("\x9F\x9E\x8C\x99\x80\xE9\x81"), U8(u8"ŸžŒ™€é\uFFFD"));
}

TEST(LanguageList, NamesMayBeEmpty) {
  Source source;
  std::vector<std::string> errors;
  ParseLanguageList(U8(u8"# directory\n1\tSpanish\n32\t\n33\n71\tVolapük\n0\tNone\n"), "languages.tsv", source,
                    errors);
  ASSERT_EQ(source.languages.size(), 4u);
  EXPECT_EQ(source.languages[0].name, "Spanish");
  EXPECT_EQ(source.languages[1].name, "");
  EXPECT_EQ(source.languages[2].name, "");
  EXPECT_EQ(source.languages[3].name, "Volap\xFCk");
  EXPECT_THAT(errors, ElementsAre("languages.tsv:6: langid \"0\" is not a number from 1 to 124"));
}

Source Parsed(std::u8string_view languages, std::u8string_view verbs) {
  Source source;
  std::vector<std::string> errors;
  ParseLanguageList(U8(languages), "languages.tsv", source, errors);
  ParseVerbList(U8(verbs), "verbs.tsv", source, errors);
  // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in functions
  // returning void.
  EXPECT_THAT(errors, ElementsAre());
  return source;
}

// Expects the build to fail and returns its messages. With the default capacity of 0, names are
// still limited, to the 188 characters a record holds.
std::vector<std::string> BuildErrors(const Source& source, int nameCapacity = 0) {
  std::string image;
  std::vector<std::string> errors;
  EXPECT_FALSE(BuildDatabase(source, nameCapacity, image, errors));
  return errors;
}

TEST(VerbDatabaseWriter, RefusesWhatTheFormatCannotHold) {
  EXPECT_THAT(BuildErrors(Parsed(u8"1\tSpanish\n", u8"1\tamar\t1\n1\tcomer\t2\n1\tamar\t3\n")),
              ElementsAre("verbs.tsv:3: verb \"amar\" of langid 1 is listed again (also at verbs.tsv:1)"));
  // Messages quote names in UTF-8, as the lists write them.
  EXPECT_THAT(BuildErrors(Parsed(u8"1\tSpanish\n", u8"1\tañadir\t1\n1\tañadir\t1\n")),
              ElementsAre(std::string(
                  U8(u8"verbs.tsv:2: verb \"añadir\" of langid 1 is listed again (also at verbs.tsv:1)"))));
  EXPECT_THAT(BuildErrors(Parsed(u8"1\tSpanish\n", u8"2\tfalar\t1\n")),
              ElementsAre("verbs.tsv:1: langid 2 has no line in the language list"));
  EXPECT_THAT(BuildErrors(Parsed(u8"1\tSpanish\n1\tCastilian\n", u8"")),
              ElementsAre("languages.tsv:2: langid 1 is listed again (first at languages.tsv:1)"));
  EXPECT_THAT(
      BuildErrors(Parsed(u8"1\tAn extremely long name\n", u8"")),
      ElementsAre("languages.tsv:1: language name \"An extremely long name\" is longer than 20 characters"));
  EXPECT_THAT(BuildErrors(Parsed(u8"1\tSpanish\n", u8"1\tabcdefghij\t1\n"), 9),
              ElementsAre("verbs.tsv:1: verb \"abcdefghij\" is longer than 9 characters"));

  // These entries are pushed straight into the Source, past the parser, with origins of their own.
  // Each is one character over its limit (189 against 188, 241 against 240), and both are reported
  // by a single build.
  Source source = Parsed(u8"1\tSpanish\n", u8"");
  source.verbs.push_back({1, std::string(189, 'a'), 1, "", "long.tsv:1"});
  source.verbs.push_back({1, "amar", 1, std::string(241, 'r'), "long.tsv:2"});
  EXPECT_THAT(BuildErrors(source),
              ElementsAre("long.tsv:1: verb \"" + std::string(189, 'a') + "\" is longer than 188 characters",
                          "long.tsv:2: own rules of \"amar\" are longer than 240 characters"));
  EXPECT_THAT(BuildErrors(Source(), 189),
              ElementsAre("a name capacity of 189 characters is too large: records hold at most 188"));

  source = Parsed(u8"1\tSpanish\n", u8"");
  // The loop includes 32767, which makes 32768 verbs, one too many. The number in each name keeps
  // them distinct, so that the duplicate check stays silent.
  for (int i = 0; i <= 32767; ++i) source.verbs.push_back({1, "v" + std::to_string(i), 1, "", "x"});
  EXPECT_THAT(BuildErrors(source), ElementsAre("langid 1 has 32768 verbs; a language holds at most 32767"));
}

TEST(VerbDatabaseWriter, StoresFootnotesAsLinksOnlyWhenTheyReadBackTheSame) {
  const Source source =
      Parsed(u8"1\tSpanish\n", u8"1\ta\t1\tF7\n1\tb\t1\tF07\n1\tc\t1\tF\n1\td\t1\tF0\n1\te\t1\tF7/U\n");
  std::string image;
  std::vector<std::string> errors;
  ASSERT_TRUE(BuildDatabase(source, 0, image, errors));
  ASSERT_EQ(image[6], 80);
  const auto link = [&](std::int64_t record) {
    // The link fills the last four bytes of a 43-byte record: 30 + 9 + 4 = 43. For record 6 it
    // starts at 6 * 43 + 39 = 297.
    const std::size_t at = static_cast<std::size_t>(record * 43 + 30 + 9);
    std::uint32_t u = 0;
    // Low byte first. The cast to unsigned char keeps a byte above 127 from being sign-extended
    // over the others.
    for (int k = 0; k < 4; ++k) u |= std::uint32_t{static_cast<unsigned char>(image[at + k])} << (8 * k);
    return static_cast<std::int32_t>(u);
  };
  // header, Spanish, end of directory, three rule texts, the five verbs
  ASSERT_EQ(image.size(), 11u * 43);
  // A plain footnote is stored as 1000000 plus its number, so F7 needs no text record. "F07" would
  // come back as "F7" that way, which is why it is kept as text.
  EXPECT_EQ(link(6), 1000007);
  EXPECT_EQ(link(7), 4);  // "F07" is stored as text (record 3, counted from 0)
  EXPECT_EQ(link(8), 5);
  EXPECT_EQ(link(9), 1000000);
  EXPECT_EQ(link(10), 6);
  // This link is the record's index counted from 0, unlike the links to rule texts, which are one
  // higher: the 6 of verb "e" means record 5, the 6 here means record 6.
  EXPECT_EQ(link(1), 6);  // the directory points at the first verb
}

// --- the command-line tool ----------------------------------------------------

class VerbdbTool : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    // The random number keeps test processes running side by side out of each other's folders. The
    // lists get a subfolder, so the database and the captured stderr never lie among the tool's
    // input.
    dir_ = std::filesystem::temp_directory_path() / ("kolvane-verbdb-" + std::to_string(random()));
    std::filesystem::create_directories(dir_ / "verbs");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void Write(const std::string& name, std::u8string_view text) {
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the tool runs.
    std::ofstream(dir_ / "verbs" / name, std::ios::binary) << U8(text);
  }
  // Runs verbdb; returns its exit status and keeps what it wrote to stderr.
  int Run(const std::string& args) {
    const std::string command = std::string(VERBDB_TOOL) + " " + args + " 2>" + (dir_ / "stderr").string();
    const int status = std::system(command.c_str());
    std::ifstream in(dir_ / "stderr");
    std::stringstream s;
    s << in.rdbuf();
    stderr_ = s.str();
    // std::system returns a wait status, not the exit code. After an abnormal end the result is
    // -1, which matches none of the expected 0, 1 and 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Out() const { return (dir_ / "verb.db").string(); }
  std::string Verbs() const { return (dir_ / "verbs").string(); }

  std::filesystem::path dir_;
  std::string stderr_;
};

TEST_F(VerbdbTool, BuildsTheDatabaseFromAFolder) {
  Write("languages.tsv", u8"1\tSpanish\n3\tFrench\n");
  Write("spanish.tsv", u8"1\tser\t7\n1\tamar\t1\n");
  Write("french.tsv", u8"3\têtre\t73\tF2\n");
  // Must be ignored for its extension: read as a list, its line would be an error and the status
  // 1.
  Write("notes.txt", u8"not a list\n");
  ASSERT_EQ(Run("--out " + Out() + " " + Verbs()), 0) << stderr_;
  EXPECT_EQ(stderr_, "");
  // The own rule F2 is a footnote link and adds no text record: 1 + 3 + 3 = 7.
  EXPECT_EQ(std::filesystem::file_size(Out()), 7u * 43);  // header, 2 + 1 directory, 3 verbs
}

TEST_F(VerbdbTool, RefusesBadInputAndKeepsTheOldFile) {
  Write("languages.tsv", u8"1\tSpanish\n");
  // Two bad lines after a good one: both must be named in the same run.
  Write("spanish.tsv", u8"1\tamar\t1\n1\tdrăga\t1\n1\tser\tseven\n");
  std::ofstream(Out()) << "old";
  EXPECT_EQ(Run("--out " + Out() + " " + Verbs()), 1);
  EXPECT_THAT(stderr_, HasSubstr("verbdb: "));
  EXPECT_THAT(stderr_, HasSubstr(std::string(U8(u8"spanish.tsv:2: verb \"drăga\": character U+0103"))));
  EXPECT_THAT(stderr_, HasSubstr("spanish.tsv:3: type \"seven\""));
  // Still the three bytes of "old": a failed run neither replaces the database nor leaves a
  // partial file beside it.
  EXPECT_EQ(std::filesystem::file_size(Out()), 3u);
  EXPECT_FALSE(std::filesystem::exists(Out() + ".part"));

  EXPECT_EQ(Run("--out " + Out() + " " + (dir_ / "missing").string()), 1);
  EXPECT_THAT(stderr_, HasSubstr("no such file or folder"));
  // Without --out the call itself is wrong, which gives status 2; unusable input gives 1.
  EXPECT_EQ(Run(Verbs()), 2);
  EXPECT_THAT(stderr_, HasSubstr("usage: verbdb"));
}

}  // namespace
}  // namespace verbdb
