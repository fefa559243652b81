// The seven-cell steps the Welsh and Irish modules share: how each treats an
// empty person item, and where it takes its text from.
#include "languages/celtic/celtic.h"

#include <gtest/gtest.h>

#include <string>

namespace celtic {
namespace celtic_test {

using rule_ops::FindRule;

Cells Filled(std::string_view text) {
  Cells cells;
  rule_ops::FillCells(cells, text, 1, kPersons);
  return cells;
}

TEST(Celtic, PersonFormsEmptyTheCellsOfEmptyItems) {
  Cells cells = Filled("xy");
  SetPersonForms(cells, "bod", FindRule("3s", "3s{od>um;wm//u/}"));
  // Each alternative replaces from in the stem; an empty item gives "", not
  // the stem without from; items past the list's end are empty too.
  EXPECT_EQ(rule_ops::JoinCells(cells, kPersons), "bum;bwm//bu/////");
}

TEST(Celtic, PersonItemsThatAreEmptyLeaveTheirPersonAlone) {
  Cells cells = Filled("tá");
  cells[2] = "x;y";
  AddStemAlternatives(cells, "bod", FindRule("2m", "2m{od>//es;is////ed/}"));
  // The item is taken whole, ";" and all, and goes on the stem, not the cell.
  EXPECT_EQ(rule_ops::JoinCells(cells, kPersons), "tá/x;y/tá;bes;is/tá/tá/tá/tá;bed/");

  cells = Filled("ceannaigh");
  cells[7] = "aigh;aigh";
  SubstitutePersons(cells, FindRule("2n", "2n{aigh>///+///é/}"));
  // The change is made in the cell, at the last occurrence in the whole cell.
  EXPECT_EQ(rule_ops::JoinCells(cells, kPersons), "ceannaigh/ceannaigh/ceannaigh/ceann+/ceannaigh/ceannaigh/aigh;é/");

  cells = Filled("a");
  AddStemAlternatives(cells, "stem", FindRule("6b", "6b{>b/b/b/b/b/b/b/}"), 6);
  EXPECT_EQ(rule_ops::JoinCells(cells, kPersons), "a;stemb/a;stemb/a;stemb/a;stemb/a;stemb/a;stemb/a/");
}

TEST(Celtic, MissingRulesChangeNothingAndCellsStayCut) {
  Cells cells = Filled("x");
  SetPersonForms(cells, "s", FindRule("1s", ""));
  AddStemAlternatives(cells, "s", FindRule("1m", ""));
  SubstitutePersons(cells, FindRule("1n", ""));
  EXPECT_EQ(rule_ops::JoinCells(cells, kPersons), "x/x/x/x/x/x/x/");

  cells = Filled(std::string(114, 'a'));
  AddStemAlternatives(cells, "stem", FindRule("1m", "1m{>b/}"));
  EXPECT_EQ(cells[1].view(), std::string(114, 'a') + ";");
}

}  // namespace celtic_test
}  // namespace celtic
