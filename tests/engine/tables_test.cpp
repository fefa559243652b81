/*
 * Checks the four table lookups, TypeRules, SuffixItem, PronounItem and AuxiliaryVerbs, against
 * answers written out by hand. kFigures gives the expected size of every language's tables and
 * drives the loops that sweep all languages, while the case lists pin single texts and edge
 * arguments. An empty view is the expected answer for a gap, a number past the end and an unknown
 * language alike, so some tests read table_data directly to tell these apart. The lookups narrow
 * their arguments differently, which the cases with -1, 257 and 65537 hold fixed. Expected texts
 * are compared byte by byte, so the encoding of the literals matters as much as their spelling.
 */
#include "engine/tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/module.h"
#include "engine/table_data.h"

namespace engine {
namespace {

// Per language: highest verb type, number of type entries, items of the ending
// list. Albanian holds two types beyond the six of its models, gjej's and
// shkruaj's; Turkish three beyond its harmony classes, ye-'s and the t of tat-
// and güt-.
struct Figures {
  // Must be below table_data::kLangSlots, because the SuffixItem tests use it as an unchecked
  // array index.
  int langid;
  // The highest type whose text is not empty, or 0 if there is none, as for langid 48, which has a
  // list of endings but no type entries.
  int highestType;
  // Counts only types with text, so it falls short of highestType where the numbering has gaps:
  // langid 1 has 100 entries up to type 106, which leaves six gaps, type 5 among them.
  int typeEntries;
  // Counts empty items too, since they hold a number in the list: item 61 of langid 1 is empty,
  // yet the list runs on to 102.
  int items;
};
// One row per language, 72 in all. A language added to the tables needs a row here, and also one
// in the pronoun rows and one in the list of bases further down, since those tests expect the same
// count.
constexpr Figures kFigures[] = {
      {1, 106, 100, 102}, {2, 105, 71, 150}, {3, 126, 109, 84}, {4, 162, 118, 138},
      {5, 147, 142, 102}, {6, 105, 74, 156}, {7, 101, 84, 120}, {8, 105, 91, 120},
      {9, 84, 75, 258}, {10, 51, 51, 36}, {11, 49, 44, 24}, {12, 11, 3, 96},
      {13, 6, 6, 90}, {14, 1, 1, 48}, {15, 130, 82, 176}, {16, 10, 4, 108},
      {17, 160, 41, 114}, {18, 188, 123, 240}, {20, 122, 118, 18}, {21, 73, 71, 18},
      {22, 115, 105, 126}, {23, 104, 104, 114}, {24, 129, 112, 60}, {25, 103, 103, 78},
      {26, 77, 77, 66}, {27, 152, 96, 132}, {28, 162, 159, 144}, {29, 76, 49, 259},
      {30, 42, 20, 196}, {31, 33, 25, 876}, {32, 17, 14, 30}, {33, 1, 1, 30},
      {34, 3, 3, 30}, {35, 3, 2, 30}, {36, 3, 2, 30}, {37, 3, 2, 30},
      {38, 3, 2, 30}, {39, 14, 7, 30}, {40, 1, 1, 30}, {41, 1, 1, 30},
      {44, 5, 5, 192}, {45, 5, 4, 24}, {46, 21, 15, 90}, {47, 14, 6, 18},
      {48, 0, 0, 18}, {49, 14, 6, 18}, {50, 71, 17, 24}, {55, 148, 32, 108},
      {56, 60, 56, 114}, {65, 3, 3, 96}, {67, 16, 9, 60}, {69, 2, 1, 24},
      {70, 1, 1, 60}, {71, 1, 1, 18}, {72, 1, 1, 18}, {73, 8, 8, 30},
      {74, 2, 2, 30}, {75, 154, 90, 90}, {76, 37, 21, 12}, {77, 100, 65, 78},
      {83, 60, 11, 176}, {86, 1, 1, 30}, {87, 81, 26, 72}, {91, 1, 1, 78},
      {96, 36, 30, 36}, {97, 10, 3, 78}, {99, 71, 34, 28}, {103, 25, 8, 228},
      {108, 10, 4, 18}, {110, 1, 1, 48}, {119, 3, 3, 18}, {120, 2, 2, 48},
};

// Tells the sweeps over langids which ones must have tables; any other langid is expected to
// answer with nothing.
bool InFigures(int langid) {
  return std::any_of(std::begin(kFigures), std::end(kFigures), [&](const Figures& f) { return f.langid == langid; });
}

// Walks a type table through TypeRules: highest type with an entry, number of entries.
std::pair<int, int> ScanTypes(int langid) {
  // Both stay 0 for a table without entries. A gap and a number beyond the table look the same
  // from here, so the walk cannot stop at the first empty answer.
  int highest = 0, count = 0;
  // Covers every value a 16-bit type can take, so an entry above the stated highest type is found
  // as well. A larger number would wrap round and count entries twice.
  for (int type = 0; type <= 0xFFFF; ++type) {
    // The comma joins both updates into one statement under the if. Types rise, so the last one
    // with text is the highest.
    if (!TypeRules(langid, type).empty()) highest = type, ++count;
  }
  return {highest, count};
}

TEST(TypeRules, EveryLanguageWithAModuleHasItsTableAndNoOtherLangidHasOne) {
  // Stops the test at once if a row was lost or added, since the sums below would then mean
  // little.
  ASSERT_EQ(std::size(kFigures), 72u);
  int total = 0;
  for (const Figures& f : kFigures) {
    // Adds the langid to the failure messages of this round, which would otherwise show only the
    // two numbers that differ.
    SCOPED_TRACE(f.langid);
    EXPECT_TRUE(HasLanguageModule(static_cast<std::uint8_t>(f.langid)));
    // The scan does not use the row's own highest type as its limit, so the two figures are
    // checked independently of each other.
    const auto [highest, count] = ScanTypes(f.langid);
    EXPECT_EQ(highest, f.highestType);
    EXPECT_EQ(count, f.typeEntries);
    total += count;
  }
  // The sum over all rows guards against a row repeated in place of another, which the count of 72
  // would let through unless both hold equally many entries.
  EXPECT_EQ(total, 2760);
  // The range goes below 0 and past 255 on purpose: if a langid were cut to its low byte, 257
  // would answer with the entries of langid 1.
  for (int langid = -2; langid <= 300; ++langid) {
    if (InFigures(langid)) continue;
    // A handful of types is enough here: low ones, where tables tend to have entries, and 106, the
    // highest of langid 1.
    for (const int type : {0, 1, 2, 3, 10, 106}) EXPECT_EQ(TypeRules(langid, type), "") << langid << " " << type;
  }
}

// The type is taken as 16 bits but the langid is not cut to a byte. So 65539, which is 65536 + 3,
// reads type 3 of langid 9, and -1 becomes 65535, beyond the table, while langid 257 finds
// nothing.
TEST(TypeRules, AnswersTheStatedEntriesAndEmptyOutsideTheTables) {
  const struct {
    int langid;
    int type;
    std::string_view want;
  } cases[] = {
      {1, 106, "F1090"},
      {1, 1, "1c7/1e6/2b{s>fui}/2c3/5b4"},
      {1, 0, ""},
      {1, 5, ""},     // a gap below the highest type
      {1, 107, ""},   // above the highest type
      {1, -1, ""},    // 65535
      {2, 1, ""},
      {2, 87, "ei käytössä"},
      {9, 3, "4a{tt>*ss}/3a{itt>*ïs}"},
      {9, 65539, "4a{tt>*ss}/3a{itt>*ïs}"},  // low 16 bits: 3
      {9, 74, "free"},
      {9, 30, "F9009"},
      {19, 1, ""},
      {0, 1, ""},
      {121, 1, ""},
      {-1, 1, ""},
      {257, 1, ""},   // the whole langid counts, not its low byte
      {48, 1, ""},
      {35, 2, "1a{>*}"},
      {36, 2, "1a{>*}"},
      {37, 2, "1a{>*}"},
      {38, 2, "1a{>*}"},
      {70, 1, "1p4/3p5/4p6/5p7/6p8/7p9/7q10/"},
      {71, 1, "1p4/3p5/4p6/5p7/6p8/7p9/7q10/"},
      {72, 1, "1p4/3p5/4p6/5p7/6p8/7p9/7q10/"},
      {10, 1, "olla-verbi"},
      {10, 50, "lohkoa/1c{h>hk}"},
      {11, 2, "0d{1>*iA?}/0f{>d}/3a{1>*i}"},
      {15, 5, "1c{aú>*a}/1p11/1g{b/b/b/>+f/+f/+f/}/1q12/2v{b>f*}/3p9/3q10/3h{*d>*t}/4c{b>f*}/4a{>ts}"},
      {17, 10, "0a{a>}/1p4/1q7/3b{í>*ei}/3E{tt>+zt}/3c{í>*i}/3h{í>*i}/3p8/3q7/4a{í>*i}/4p{>inn}"},
      {18, 10, "0x{i>ï}/1p1/1q5/2a{ï>+i}/2b{+i>*ë}/3p8/3q6/4a{>*in}"},
      {20, 3, "1a{y>+ie}/2e{y>+ied}/3v{y>+ied}"},
      {20, 6, "2g{ake>aked/*oke/}/3g{ake>aked/*oken/*oke/}"},
      {20, 109, "2e lisää loppuun"},
      {21, 1, "1a{>ar}/2a{>ade}/3a{>at}"},
      {22, 1, "1p1/1q8/1b{b>*}/3a{b>*tt}/3b{>e}/3p5/3c{a>ä}/3q8/4a{>t}"},
      {22, 2, "E/0d{in>}/1s{se>*bin/*bist/*ist/*sind/*seid/*sind/}/1t{>*i/*iest/*i/*ien/*iet/*ien/}/3a{se>*war}/3p19/3c{a>ä}/3q8/5p5/4a{se>wesen*}/6a{>*iend}"},
      {23, 3, "1p2/1k/3p2/4b{t>*(t)}/5p1"},
      {24, 1, "1p1/1b{v>+f}/1c{v>+f}/3a{ij>*ee}/3b{v>f}/3c{ee>e}/3p5/4c{ij>e*}/4a{>en}"},
      {25, 2, "1p4/3p6/4a{>+tt}"},
      {26, 2, "0a{e>}/1p4/1a{v>*}/3p7/4x{v>*f}/4a{>+t}"},
      {27, 4, "1l{ün>*a}/1p1/1q2/1h{ü>+u}/1i{ü>+u}/2v{ün>u}/3p9/3q9/3h{nt>+nd}/3i{u>ü}/3f{u>*o}/4a{>*en}"},
      {28, 1, "0x{ja>}/1p4/1f{>j}/1q10/3a{>t}/3b{e>*a}/3p11/3q11/4a{e>*a}/4p{>ið}"},
      {29, 2, "1p4/1c{a>+}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},
      {30, 2, "1p5/2l/2p10/3l/3p14/4p18/5l/5p22/6a{>////igí//}/7a{i>+}"},
      {31, 1, "0a{v:t>*d}/0v{>eei}"},
      {46, 11, "-arri-4"},
      {50, 11, "0a{>ya}/1a{>kiRu}/2a{>tu}/3a{>vu}"},
      {55, 21, "anar/1s{an>*vau(c)/ves*/*va(i);*vay/anám;+annam/anátz/*van/}/5a{an>*ir}"},
      {56, 1, "[1]/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
      {70, 1, "1p4/3p5/4p6/5p7/6p8/7p9/7q10/"},
      {75, 12, "0x{a>}/1d{ja>*e}/1j{ja>*e}/1p4/3d{ja>*a}/3D{d>+t}/3e{+t>}/3c{ja>*u}/3p8/4a{ja>*o}/4p{>in}"},
      {76, 14, "0A{>ma}/0a{ma>na}/0r1/2a{ma>na}/5r1/8a{>_}/21a{ma>pag%}"},
      {77, 3, "0a{e>}/1p5/3p11/3f{>te/te/te/te/te/te/}/4a{>t}"},
      {99, 4, "1b{A>+âwaa}/G1"},
      {103, 10, "0R{j>hem}/0a{oj>}/1p3/2p4/3p5/4p6/5p6/6p7/7p7/8p8/9p9/10p10/11p11/12j{>uar}"},
      {120, 1, "0s0/0a{>h'u}"},
  };
  // The views are compared by length and content, so a text cut short or followed by extra bytes
  // fails too.
  for (const auto& c : cases) EXPECT_EQ(TypeRules(c.langid, c.type), c.want) << c.langid << " " << c.type;
}

TEST(TypeRules, CopiedTablesHoldTheSameEntries) {
  // The first langid of a group is the one the others are measured against. A change to the
  // entries of one member has to be made in all of them.
  const std::vector<std::vector<int>> groups = {{35, 36, 37, 38}, {33, 40, 41, 86}, {47, 49}, {70, 71, 72}};
  for (const auto& group : groups) {
    // 200 lies well above the highest type of these languages, which is 14, so the members must
    // also agree on where their entries end.
    for (int type = 0; type <= 200; ++type) {
      for (const int langid : group) {
        EXPECT_EQ(TypeRules(langid, type), TypeRules(group[0], type)) << langid << " " << type;
      }
    }
  }
  // Two empty answers would be equal, so this also fails if the lookup returned nothing at all, a
  // case the loop above would let pass.
  EXPECT_NE(TypeRules(35, 2), TypeRules(33, 1));
}

TEST(TypeRules, LongEntriesComeWhole) {
  // Collects langid and type of every entry longer than 240 bytes, so that a failure names the
  // entries and not just their number.
  std::set<std::pair<int, int>> over240;
  std::size_t longest = 0;
  for (const Figures& f : kFigures) {
    for (int type = 1; type <= f.highestType; ++type) {
      const auto entry = TypeRules(f.langid, type);
      // The size is in bytes, and an entry of exactly 240 is not collected.
      if (entry.size() > 240) over240.insert({f.langid, type});
      longest = std::max(longest, entry.size());
    }
  }
  // The outer parentheses are needed: without them the preprocessor would take the commas in the
  // template arguments and the braces as separators of macro arguments.
  EXPECT_EQ(over240, (std::set<std::pair<int, int>>{{7, 43}, {7, 97}, {29, 73}, {29, 76}, {30, 20}}));
  EXPECT_EQ(longest, 255u);
  const auto irish = TypeRules(30, 20);
  EXPECT_EQ(irish.size(), 255u);
  // The last opening brace stands after the last closing one, so it is never closed. In
  // "3a{x>y}/4a{z" the positions would be 10 and 6. Code that reads entries must therefore cope
  // with a braced text that has no end.
  EXPECT_GT(irish.rfind('{'), irish.rfind('}'));  // cut inside a braced text, and kept so
}

// Raw string literals let the quotes stand unescaped. Such a literal ends only at a parenthesis
// followed directly by a quote, which is why the "(koota)" inside one of the entries does no harm.
TEST(TypeRules, EntriesAreRawBytes) {
  // Double quotes inside entries: the Latin stress mark, Finnish and Turkish quotes.
  EXPECT_EQ(TypeRules(9, 14),
            R"(0x{e>}/1q{iö/i//i/it/iu/>*eö/+ï//+ï/+ït/*eu/}/1b{i>*e}/2a{ë>*ï}/2b{er>*ïr}/3a{>*i}/3q{/i"i//ii/i"i//>/ï//"ii/ï//}/5a{ë>*ï}/5b{i"i/ii/>ï/ï/})");
  EXPECT_EQ(TypeRules(10, 25), R"(kuten 22, mutta poista imperfektin yks.3 vartalosta "a" (koota))");
  EXPECT_EQ(TypeRules(31, 10), R"("a"/0v{>aaI})");
  EXPECT_EQ(TypeRules(31, 33), R"("emek,ü"/0v{>eeü})");
  // Runs of blanks.
  EXPECT_EQ(TypeRules(10, 4), "lla-verbit         III konjugaatio");
  // The two blanks before the last brace belong to the entry; an editor or formatter that squeezes
  // blanks would break this check.
  EXPECT_EQ(TypeRules(20, 92), "2g{e>ed(U)/*(E)/}/3g{e>ed(U)/*(E)/*den(E)/  }");
  // The Seto grave accent is the byte 0x60; œ is 0x9C, the only byte from 0x80 to 0x9F.
  EXPECT_EQ(TypeRules(11, 1), "0d{U>*vvA?}/0e{2U>OOnU?*}/0f{2U>ûûd}/0g{>`}/1a{2U>+ûû}/3a{2U>*ei}");
  // Holds only if the compiler stores œ in this literal as the same single byte as the table.
  // Saved or compiled as UTF-8 it would take two bytes and the comparison would fail.
  EXPECT_EQ(TypeRules(27, 127), "1p5/1q6/2v{œ>*ô}/3p9/3q9");
  // Index 11 is the character after "1p5/1q6/2v{", which is 11 bytes long. The cast is needed
  // where char is signed: 0x9C would then read as -100 and not equal 156.
  EXPECT_EQ(static_cast<unsigned char>(TypeRules(27, 127)[11]), 0x9C);
  // Entries that look faulty are data.
  EXPECT_NE(TypeRules(29, 14).find("/2e{r>+rh}3p5/"), std::string_view::npos);
  // Searching for the piece with its slashes on both sides pins just this rule and leaves the rest
  // of the long entry unchecked.
  EXPECT_NE(TypeRules(23, 23).find("/4ac{ü>+u}/"), std::string_view::npos);
  EXPECT_NE(TypeRules(56, 55).find("/1f{ei*e}/"), std::string_view::npos);
}

// Items are numbered from 1. Both arguments are taken as 16 bits, unlike in PronounItem, where
// they are bytes: langid 65537 becomes 1 here, but 257 stays 257 and has no list.
TEST(SuffixItem, ReadsItemsByNumber) {
  const struct {
    int langid;
    int n;
    std::string_view want;
  } cases[] = {
      {1, 1, "o"},
      {1, 61, ""},        // an empty item inside the list
      {1, 102, "se"},
      {1, 103, ""},
      {1, 0, ""},
      {1, -1, ""},        // 65535
      {1, 65537, "o"},    // n taken as 16 bits
      {65537, 1, "o"},    // so is the langid
      {257, 1, ""},
      {19, 1, ""},
      {121, 1, ""},
      {29, 259, "er"},    // the only list whose last group holds three items
      {29, 260, ""},
      {9, 4, "\"ämus"},   // the Latin stress mark is the double quote
      {9, 258, "eös"},
      {31, 181, "{v-}2r3m"},
      {31, 186, "2rl1r"},
      {10, 19, "1. infinitiivi"},
      {7, 118, "ens en"},
  };
  for (const auto& c : cases) EXPECT_EQ(SuffixItem(c.langid, c.n), c.want) << c.langid << " " << c.n;
}

TEST(SuffixItem, ListsHoldTheirStatedItemCounts) {
  for (const Figures& f : kFigures) {
    // Reads the size from the table itself, because SuffixItem gives an empty text both for an
    // empty item and for a number past the end and so cannot show where a list stops.
    EXPECT_EQ(table_data::kSuffixLists[f.langid].items.size(), static_cast<std::size_t>(f.items)) << f.langid;
    EXPECT_EQ(SuffixItem(f.langid, f.items + 1), "") << f.langid;
  }
  for (int langid = 0; langid < table_data::kLangSlots; ++langid) {
    if (!InFigures(langid)) {
      // A slot without a row in kFigures must hold no items, so a list added without its figures
      // is noticed.
      EXPECT_TRUE(table_data::kSuffixLists[langid].items.empty()) << langid;
    }
  }
}

TEST(SuffixItem, ListsThatRepeatAnotherAgreeItemByItem) {
  const struct {
    // The ranges are inclusive and numbered alike in both lists. Between the two ranges of langid
    // 83 lie items 137 to 152, its two pronoun rows of eight after base 136, which differ from
    // those of langid 15.
    int langid, first, last, other;
  } copies[] = {{83, 73, 136, 15}, {83, 153, 176, 15}, {120, 13, 48, 110}};
  for (const auto& c : copies) {
    for (int n = c.first; n <= c.last; ++n) {
      EXPECT_EQ(SuffixItem(c.langid, n), SuffixItem(c.other, n)) << c.langid << " " << n;
    }
  }
  // The first item of the plain pronoun row: "1 sg." in langid 83 and "ik" in langid 15. It shows
  // that the copy really stops at 136.
  EXPECT_NE(SuffixItem(83, 137), SuffixItem(15, 137));
}

// The plain and the reflexive pronoun row of every list ({} where the row lies past the end).
struct PronounRows {
  int langid;
  // Its length is the number of persons the test asks for, so a missing pronoun at the end would
  // go unnoticed here; the test of the bases checks the number itself.
  std::vector<std::string_view> plain;
  // Either empty or as long as the plain row, since it is indexed with the same person.
  std::vector<std::string_view> reflexive;
};

// A pronoun is an item of the ending list, numbered base + person, plus the number of persons for
// the reflexive row. Langid 1 has base 90 and six persons: person 3 is item 93, "él", and its
// reflexive is item 99, "se".
TEST(PronounItem, ReadsBothRowsOfEveryList) {
  const PronounRows rows[] = {
      {1, {"yo", "tú", "él", "nosotros", "vosotros", "ellos"}, {"me", "te", "se", "nos", "os", "se"}},
      {2, {"eu", "tu", "ele", "nós", "vós", "eles"}, {"-me", "-te", "-se", "-nos", "-vos", "-se"}},
      {3, {"je", "tu", "il", "ns", "vs", "ils"}, {"me", "te", "se", "ns", "vs", "se"}},
      {4, {"io", "tu", "lui", "noi", "voi", "loro"}, {"mi", "ti", "si", "ci", "vi", "si"}},
      {5, {"eu", "tu", "el", "noi", "voi", "ei"}, {"må", "te", "se", "ne", "vå", "se"}},
      {6, {"eu", "ti", "el", "nós", "vós", "eles"}, {"me", "te", "se", "nos", "vos", "se"}},
      {7, {"jo", "tu", "ell", "nos.", "vos.", "ells"}, {"me'n", "te'n", "se'n", "ens en", "us en", "se'n"}},
      {8, {"ieu", "tu", "el", "nosautres", "vosautres", "eles"}, {"me", "te", "se", "nos", "vos", "se"}},
      {9, {"ego", "tü", "is", "nös", "vös", "iï"}, {"ego", "tü", "is", "nös", "vös", "iï"}},
      {10, {"minä", "sinä", "hän", "me", "te", "he"}, {"1. infinitiivi", "2. infinitiivi", "3. infinitiivi", "4. infinitiivi", "5. infinitiivi", ""}},
      {11, {"ma", "sa", "tä", "mi", "ti", "naa?"}, {"ma", "sa", "tä", "mi", "ti", "naa?"}},
      {12, {"eo;deo", "tue", "isse", "nois", "bois", "issos"}, {"me", "te", "se", "nos", "vos", "se"}},
      {13, {"io", "tu", "ille", "nos", "vos", "illes"}, {"me", "te", "le", "nos", "vos", "les"}},
      {14, {"mi", "vi", "li;Si;Gi", "ni", "vi", "ili"}, {"Act.Past", "Act.Pres.", "Act.Fut.", "Pass.Past", "Pass.Pres.", "Pass.Fut."}},
      {15, {"ik", "þu", "is", "wit", "jut", "weis", "jus", "eis"}, {"ik", "þu", "is", "wit", "jut", "weis", "jus", "eis"}},
      {16, {"yo", "tu", "él", "nos", "vos", "ellos"}, {"ía", "ías", "ía", "íemos", "íeis", "íen"}},
      {17, {"ek", "þú", "hann", "vér", "þér", "þeir"}, {"ek", "þú", "hann", "vér", "þér", "þeir"}},
      {18, {"iak;iæk", "þü", "han", "vï(r)", "ï(r)", "þë(r)"}, {"iak", "þü", "han", "vï(r)", "ï(r)", "þë(r)"}},
      {20, {"I", "you", "he", "we", "you", "they"}, {"myself", "yourself", "himself", "ourselves", "yourselves", "themselves"}},
      {21, {"jag", "du", "han", "vi", "ni", "de"}, {"jag", "du", "han (det)", "vi", "ni", "de"}},
      {22, {"ich", "du", "er", "wir", "ihr", "sie;Sie"}, {"mich", "dich", "sich", "uns", "euch", "sich"}},
      {23, {"ic", "þü", "hë", "wë", "gë", "hïo"}, {"ic", "þü", "hë", "wë", "gë", "hïo"}},
      {24, {"ik", "jij", "hij", "wij", "jullie", "zij"}, {"mich", "dich", "sich", "uns", "euch", "sich"}},
      {25, {"jeg", "du", "han", "vi", "dere", "de"}, {"meg", "deg", "seg", "oss", "dere", "seg"}},
      {26, {"jeg", "du", "han", "vi", "I", "de"}, {"mig", "dig", "sig", "os", "jer", "sig"}},
      {27, {"ich", "du", "ër", "wir", "ir", "sie"}, {"ich", "du", "ër", "wir", "ir", "sie"}},
      {28, {"ég", "þú", "hann", "við", "þið", "þeir"}, {"ég", "þú", "hann", "við", "þið", "þeir"}},
      {29, {"1 sg.", "2 sg.", "3 sg.", "1 pl.", "2 pl.", "3 pl.", "Impers."}, {"mé", "tú", "sé", "muid", "sibh", "siad", "-"}},
      {30, {"1 sg.", "2 sg.", "3 sg.", "1 pl.", "2 pl.", "3 pl.", "Pass."}, {"mé", "tú", "sé", "muid", "sibh", "siad", "-"}},
      {31, {"ben", "sen", "o", "biz", "siz", "onlar"}, {"ben", "sen", "o", "biz", "siz", "onlar"}},
      {32, {"eu", "tu;você", "el", "nós", "vocês", "eles"}, {"Sg.1", "Sg.2", "Sg.3", "Pl.1", "Pl.2", "Pl.3"}},
      {33, {"m", "w", "l", "nou", "", "y"}, {"m", "ou", "li", "nou", "", "yo"}},
      {34, {"mwen", "ou", "i", "nou", "zot", "yo"}, {"mwen", "ou", "i", "nou", "zot", "yo"}},
      {35, {"en", "ou", "i", "nou", "zôt'", "yo"}, {"mwen", "ou", "i", "nou", "zôt'", "yo"}},
      {36, {"mi", "bo", "e", "nos", "boso", "nan"}, {"mi", "bo", "e", "nos", "boso", "nan"}},
      {37, {"eu", "bos", "eli;Osir", "nós", "botus", "etus"}, {"eu", "bos", "eli;Osir", "nós", "botus", "etus"}},
      {38, {"iou", "bôs", "êli", "nôs", "bôs", "eli"}, {"iou;gente", "bôs;bocê", "êli;êla", "nôs", "bôs", "eli;elôtro"}},
      {39, {"io", "vo", "el", "nôs", "uzo", "elo"}, {"io", "vo", "el", "nôs", "uzo", "elo"}},
      {40, {"mo", "to", "li", "nous", "vous", "yè"}, {"m'", "t'", "l'", "n'", "v'", "y'"}},
      {41, {"mi", "yu", "a;en", "wi", "yu", "den"}, {"mi", "yu", "a;en", "wi", "yu", "den"}},
      {44, {"eo", "tu", "ille", "nos", "vos", "illi"}, {"eo", "tu", "ille", "nos", "vos", "illi"}},
      {45, {"(mimi)", "(wewe)", "(yeye)", "(sisi)", "(ninyi)", "(wao)"}, {"ni", "u", "a", "tu", "m", "wa"}},
      {46, {"laartu", "rraartu", "artu", "artu", "artu", ""}, {"rninyja", "rninyja", "nyja", "nyja", "nyja", ""}},
      {47, {"maiN", "tuu", "vah;yah", "ham", "tum", "ve;ye;aap"}, {"maiN", "tuu", "vah;yah", "ham", "tum", "ve;ye;aap"}},
      {48, {"Ndi", "u", "a", "Ti", "mu", "va"}, {"Nda", "a", "a", "Ta", "ma", "va"}},
      {49, {"maiN", "tuu", "vah;yah", "ham", "tum", "vah;yah"}, {"maiN", "tuu", "vah;yah", "ham", "tum", "vah;yah"}},
      {50, {"naa2", "nii", "ava2", "naam", "niir", "avar"}, {"naa2", "nii", "ava2", "naam", "niir", "avar"}},
      {55, {"1sg", "2sg", "3sg", "1pl", "2pl", "3pl"}, {"1sg", "2sg", "3sg", "1pl", "2pl", "3pl"}},
      {56, {"jeu", "ti", "el", "nus", "vus", "els"}, {"jeu", "ti", "el", "nus", "vus", "els"}},
      {65, {"1sg", "2sg", "3sg", "1pl", "2pl", "3pl"}, {"1sg", "2sg", "3sg", "1pl", "2pl", "3pl"}},
      {67, {"ek", "jy", "hy", "ons", "julle", "hulle"}, {"mich", "dich", "sich", "uns", "euch", "sich"}},
      {69, {"dama", "danga", "dafa", "dañu", "dangeen", "deñu"}, {"naa", "nga", "na", "nañu", "ngeen", "nañu"}},
      {70, {"me", "tu;vu", "il(u)", "ni", "vi", "li"}, {"", "", "", "", "", ""}},
      {71, {"ob", "ol;or", "om;of;on;oy", "obs", "ols;ors", "oms;ofs;ons"}, {"", "", "", "", "", ""}},
      {72, {"me", "te", "illo", "nos", "vos", "illos"}, {"", "", "", "", "", ""}},
      {73, {"me", "vu", "le", "nus", "vus", "les"}, {"", "", "", "", "", ""}},
      {74, {"ego;me", "vo", "is;ea;ile;id", "mes", "vos", "ises;eas;iles;ids"}, {"a", "a", "a", "a", "a", "a"}},
      {75, {"eg", "tú", "hann", "vit", "tit", "teir"}, {"eg", "tú", "hann", "vit", "tit", "teir"}},
      {76, {"akó", "ikáw", "siyá", "kamí", "kayó", "silá"}, {}},
      {77, {"eg", "du", "han", "vi", "de", "dei"}, {"meg", "deg", "seg", "oss", "dykk", "seg"}},
      {83, {"1 sg.", "2 sg.", "3 sg.", "1 du.", "2 du.", "1 pl.", "2 pl.", "3 pl."}, {"ek(a)", "þu", "is", "wit", "jut", "wîr", "jus", "eis"}},
      {86, {"mi", "yu", "im", "wi", "unu", "dem"}, {"mi", "yu", "im", "wi", "unu", "dem"}},
      {87, {"ek", "þu", "han", "viR", "iR", "þæiR"}, {"(R)", "R", "R", "um", "in", "a"}},
      {91, {"Present", "Preterite", "Future", "", "", ""}, {"Present", "Obligation", "Preterite", "Contemporary", "Verbal noun", ""}},
      {96, {"ich", "du", "er", "mir", "ir", "sei"}, {"mich", "dich", "sich", "sich", "eich", "sich"}},
      {97, {"1 Sg.", "2 Sg.", "3 Sg.", "1 Pl.", "2 Pl.", "3 Pl."}, {"", "", "", "", "", ""}},
      {99, {"1.Sg.", "2.Sg.m;2.Sg.f", "3.Sg.m;3.Sg.f", "1.Pl.", "2.Pl.", "3.Pl.", "Indef."}, {"naa", "kaa;kin", "yaa;taa", "mun", "kun", "sun", "an"}},
      {103, {"unë", "ti", "ai", "ne", "ju", "ata"}, {"oj", "on", "on", "ojmë", "oni", "ojnë"}},
      {108, {"ngáí", "Ö", "yé", "bísó", "bínó", "bangó"}, {"na", "o", "a", "to", "bo", "ba"}},
      {110, {"uk", "zik", "Sas", "u(ëS", "Su(mëS", "Së"}, {"mi", "Si", "zi", "u(eni", "teni", "anzi"}},
      {119, {"me", "tu", "he;she;it", "nos", "vos", "los"}, {"me", "tu", "se", "nos", "vos", "se"}},
      {120, {"bi", "chi", "tëre", "bida", "ta", "tëdë"}, {"mi", "Si", "zi", "u(eni", "teni", "anzi"}},
  };
  ASSERT_EQ(std::size(rows), 72u);
  for (const PronounRows& r : rows) {
    const int persons = static_cast<int>(r.plain.size());
    for (int p = 1; p <= persons; ++p) {
      EXPECT_EQ(PronounItem(r.langid, 0, p), r.plain[p - 1]) << r.langid << " plain " << p;
      // The test for an empty row comes first because indexing an empty vector is undefined. The
      // expected answer is then an empty text for every person.
      const std::string_view want = r.reflexive.empty() ? "" : r.reflexive[p - 1];
      EXPECT_EQ(PronounItem(r.langid, 1, p), want) << r.langid << " reflexive " << p;
    }
  }
}

// The base is the number of items before the plain pronoun row. A wrong base shifts both rows at
// once, so it is checked directly as well as through the texts.
TEST(PronounItem, BasesAndRowLengths) {
  const struct {
    int base;
    std::vector<int> langids;
  } bases[] = {
      {0, {96}},
      {6, {11, 13, 14, 17, 20, 21, 28, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 45, 46, 47, 48, 49, 50,
           69, 70, 71, 72, 73, 74, 75, 76, 86, 87, 91, 97, 103, 108, 110, 119, 120}},
      {7, {29, 30, 99}},
      {12, {10}},
      {48, {22, 24, 25, 26, 67, 77}},
      {72, {3}},
      {84, {6, 8, 12, 16, 44, 55, 56, 65}},
      {90, {1, 5}},
      {102, {18, 23, 27}},
      {108, {7}},
      {126, {4}},
      {136, {15, 83}},
      {138, {2}},
      {240, {9}},
  };
  // A set, so a langid written twice counts once and the final count stands for 72 different
  // languages.
  std::set<int> seen;
  for (const auto& b : bases) {
    for (const int langid : b.langids) {
      const auto& list = table_data::kSuffixLists[langid];
      // Eight persons for 15 and 83, whose rows include the dual; seven for 29, 30 and 99, which
      // add an impersonal, passive or indefinite form; six for the rest.
      const int persons = langid == 15 || langid == 83 ? 8 : langid == 29 || langid == 30 || langid == 99 ? 7 : 6;
      EXPECT_EQ(list.base, b.base) << langid;
      EXPECT_EQ(list.persons, persons) << langid;
      seen.insert(langid);
    }
  }
  EXPECT_EQ(seen.size(), 72u);
}

// The item number is computed without checking the person, so a person outside the row reads a
// neighbour: in langid 1, with base 90, person 0 is item 90, "án", and person 7 is item 97, "me".
// Only the end of the list stops it: langid 76 has 12 items, and its first reflexive would be item
// 13.
TEST(PronounItem, PersonsAreNotCheckedAndArgumentsAreBytes) {
  const struct {
    int langid, reflexive, person;
    std::string_view want;
  } cases[] = {
      {1, 0, 3, "él"},
      {1, 1, 3, "se"},
      {1, 0, 0, "án"},      // person 0 reads the item before the row
      {1, 0, 7, "me"},      // past the plain row: the reflexive row
      {1, 7, 3, "se"},      // any non-zero flag
      {1, 256, 3, "él"},    // flag 256 is the byte 0
      {257, 0, 3, "él"},    // langid 257 is the byte 1
      {1, 0, 259, "él"},    // person 259 is the byte 3
      {96, 0, 1, "ich"},    // base 0
      {96, 1, 1, "mich"},
      {15, 1, 8, "eis"},    // rows of eight
      {29, 0, 7, "Impers."},
      {29, 1, 1, "mé"},     // offset 7
      {76, 1, 1, ""},       // the Tagalog reflexive row lies past the end
      {42, 0, 1, ""},       // no list
      {9, 1, 6, "iï"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PronounItem(c.langid, c.reflexive, c.person), c.want)
        << c.langid << " " << c.reflexive << " " << c.person;
  }
}

// Where a language has two auxiliaries, a slash follows each of them, the last included; a single
// one stands without a slash. Code that splits the text has to handle both shapes.
TEST(AuxiliaryVerbs, EntriesByLangid) {
  const std::map<int, std::string_view> entries = {
      {1, "haber"},        {3, "avoir/être/"},   {4, "avere/essere/"}, {5, "avea"},
      {6, "haber"},        {7, "haver"},         {8, "aver/èsser/"},   {10, "olla"},
      {11, "olõma"},       {12, "aere/essere/"}, {13, "haber"},        {14, "esti"},
      {15, "wisan"},       {16, "tener"},        {20, "have"},         {21, "ha"},
      {22, "haben/sein/"}, {23, "haban"},        {24, "hebben/zijn/"}, {25, "ha/være/"},
      {26, "have/være/"},  {27, "haben"},        {28, "hafa"},         {67, "hê/wees/"},
      {119, "hav"},
  };
  // Starts below 0 and passes 255, so the langid must count whole: 257 has to give nothing, not
  // the "haber" of langid 1.
  for (int langid = -1; langid <= 300; ++langid) {
    const auto it = entries.find(langid);
    // A langid missing from the map must give an empty text, so a language that gains an auxiliary
    // needs an entry above.
    EXPECT_EQ(AuxiliaryVerbs(langid), it == entries.end() ? "" : it->second) << langid;
  }
}

}  // namespace
}  // namespace engine
