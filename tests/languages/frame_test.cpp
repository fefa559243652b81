#include "languages/shared/frame.h"

#include <gtest/gtest.h>

#include <string>

namespace rule_ops {
namespace frame_test {

// Spanish endings: set 1 is the -ar present, set 2 the -er present.
constexpr LanguageTables kSpanish{1, "se"};

Cells Filled(std::string_view text, int count = 8) {
  Cells cells;
  FillCells(cells, text, 1, count);
  return cells;
}

TEST(Frame, EndingSetsAreReadOrFallBack) {
  EXPECT_EQ(EndingSet('1', "1a/1p3/2p4", 0), 3);
  EXPECT_EQ(EndingSet('2', "1a/1p3/2p4", 0), 4);
  EXPECT_EQ(EndingSet('3', "1a/1p3/2p4", 4), 4);
  EXPECT_EQ(EndingSet('3', "", -1), -1);
  EXPECT_EQ(EndingSet('1', "21p3", 1), 1);  // a key counts only where an entry begins
}

TEST(Frame, EndingSetsAppendTheirItems) {
  Cells cells = Filled("cant");
  AppendEndingSet(cells, kSpanish, 1);
  EXPECT_EQ(JoinCells(cells), "canto/cantas/canta/cantamos/cantáis/cantan/");
  cells = Filled("cant");
  AppendEndingSet(cells, kSpanish, 0);
  AppendEndingSet(cells, kSpanish, -3);
  EXPECT_EQ(JoinCells(cells), "cant/cant/cant/cant/cant/cant/");
  // Sets seven wide: the second set begins with item 8.
  cells = Filled("x");
  AppendEndingSet(cells, kSpanish, 2, 7);
  EXPECT_EQ(JoinCells(cells, 7), std::string("xes/xe/xemos/xéis/xen/xo/xes/"));
  // A cell is cut at its size.
  cells = Filled(std::string(114, 'a'));
  AppendEndingSet(cells, kSpanish, 1);
  EXPECT_EQ(cells[4].view(), std::string(114, 'a') + "a");
}

TEST(Frame, OwnRespellingChangesTheLastOccurrence) {
  SStr<engine::kStemCap> stem("hahava");
  EXPECT_TRUE(RespellStem(stem, "1a/0x{ha>hava}"));
  EXPECT_EQ(stem.view(), "hahavava");
  stem = "bí";
  EXPECT_FALSE(RespellStem(stem, "2x{bí>tá}"));
  EXPECT_EQ(stem.view(), "bí");
  stem = std::string(30, 'a');
  EXPECT_TRUE(RespellStem(stem, "0x{>zz}"));  // an empty from appends, cut to the stem's size
  EXPECT_EQ(stem.view(), std::string(30, 'a'));
}

TEST(Frame, PersonKeysTouchOnlyTheGivenPersons) {
  Cells cells = Filled("x");
  ReplacePersons(cells, FindRule("1m", "1m{k>a//b;c///d/e/}"), 7);
  EXPECT_EQ(JoinCells(cells, 7), "ka/x/kb;c/x/x/kd/ke/");
  cells = Filled("x");
  AddPersonAlternatives(cells, FindRule("1n", "1n{k>a//b;c/}"));
  EXPECT_EQ(JoinCells(cells), "x;ka/x/x;kb;c/x/x/x/");
  cells = Filled("x");
  ReplacePersons(cells, FindRule("1m", "1n{k>a/}"));
  EXPECT_EQ(JoinCells(cells), "x/x/x/x/x/x/");
}

TEST(Frame, StemAlternativesPutTheItemInTheStem) {
  Cells cells = Filled("es*");
  cells[2] = "x;y";
  AddStemAlternatives(cells, "ess", FindRule("1m", "1m{ess>/*sia//son*;sun*///}"), 6);
  // Empty items leave their person alone; an item goes whole, ";" and all, in
  // place of from in the stem, not after the from-text as AddPersonAlternatives
  // has it; cells past the count are left alone.
  EXPECT_EQ(JoinCells(cells, 7), "es*/x;y;*sia/es*/es*;son*;sun*/es*/es*/es*/");
  cells = Filled("a");
  AddStemAlternatives(cells, "stem", FindRule("6b", "6b{>b/b/b/b/b/b/b/}"), 7);
  EXPECT_EQ(JoinCells(cells, 8), "a;stemb/a;stemb/a;stemb/a;stemb/a;stemb/a;stemb/a;stemb/a/");
  cells = Filled("a");
  AddStemAlternatives(cells, "stem", FindRule("1m", ""), 6);
  EXPECT_EQ(JoinCells(cells), "a/a/a/a/a/a/");
}

TEST(Frame, PersonFormsEmptyTheCellsOfEmptyItems) {
  Cells cells = Filled("x");
  SetPersonForms(cells, "ten", FindRule("2s", "2s{en>*uve;*uvi//*uvo/}"), 6);
  // Each alternative replaces from in the stem; an empty item, or one past the
  // list's end, gives "", not the stem without from.
  EXPECT_EQ(JoinCells(cells, 7), "t*uve;t*uvi//t*uvo////x/");
  cells = Filled("x");
  SetPersonForms(cells, "ten", FindRule("1s", ""), 6);
  EXPECT_EQ(JoinCells(cells), "x/x/x/x/x/x/");
}

TEST(Frame, PersonItemsAreTakenWhole) {
  EXPECT_EQ(PersonItemForm("haben", "ben", "be;n*/st/t/", 1), "habe;n*");
  EXPECT_EQ(PersonItemForm("haben", "ben", "be;n*/st/t/", 3), "hat");
  EXPECT_EQ(PersonItemForm("haben", "ben", "be;n*/st/t/", 5), "ha");  // past the list: from removed
}

TEST(Frame, SeriesMarkEveryCell) {
  Cells cells;
  cells[1] = "a";
  cells[2] = "";
  cells[3] = std::string(115, 'c');
  MarkSeries(cells, 3);
  EXPECT_EQ(cells[1].view(), "\\\\a");
  EXPECT_EQ(cells[2].view(), "\\\\");
  EXPECT_EQ(cells[3].view(), "\\\\" + std::string(113, 'c'));
}

TEST(Frame, SubTenseKeys) {
  EXPECT_EQ(SubTenseKey(1, 'a').view(), "1a");
  EXPECT_EQ(SubTenseKey(12, 'b').view(), "12b");
  EXPECT_EQ(SubTenseKey(144, 'R').view(), "144R");
}

TEST(Frame, RuledFormTakesTheTypeFirstAndTheOwnAlternative) {
  struct Case {
    const char* type;
    const char* own;
    const char* want;
  } const cases[] = {
      {"", "", "fala"},
      {"0a{a>ar}", "0a{a>e}", "falar"},  // the type's pair wins
      {"1a", "0a{a>e}", "fale"},
      {"", "0b{x>falá}", "fala;falá"},
      {"0a{la>}", "0b{>fal}", "fa;fal"},
      {"0a{z>y}", "", "fala"},  // a from-text the word lacks changes nothing
  };
  for (const auto& c : cases) EXPECT_EQ(RuledForm("fala", c.type, c.own), c.want) << c.type << " " << c.own;
}

TEST(Frame, RuledFormReadsItsFrontAndMayReadTheTypePairBackwards) {
  struct Case {
    const char* front;
    TypePair pair;
    const char* text;
    const char* type;
    const char* own;
    const char* want;
  } const cases[] = {
      {"ku", TypePair::Forward, "enda", "0a{ku>kw}", "", "kwenda"},      // the pair reads the front too
      {"ko", TypePair::Reversed, "sal", "0a{a>}", "", "kosala"},         // an empty to-text: from appended
      {"ko", TypePair::Reversed, "k", "0a{Enda>}", "0b{>kEnda}", "kokEnda;kEnda"},
      {"ko", TypePair::Reversed, "sala", "", "0a{a>e}", "kosale"},       // the own pair stays forward
      {"", TypePair::Reversed, "fala", "0a{la>r}", "", "fala"},          // its to-text missing: unchanged
  };
  for (const auto& c : cases)
    EXPECT_EQ(RuledForm(c.text, c.type, c.own, c.front, c.pair), c.want) << c.front << c.text << " " << c.type;
}

}  // namespace frame_test
}  // namespace rule_ops
