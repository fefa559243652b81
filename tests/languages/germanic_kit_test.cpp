// The Germanic kit directly: moving a separable prefix, and what the modules
// other than German pass in (their auxiliary when no key names one, their
// participle prefix). The German tests take every step through the engine.
#include "languages/germanic/germanic_kit.h"

#include <gtest/gtest.h>

#include <string>

namespace germanic {
namespace germanic_kit_test {

TEST(GermanicMovePrefix, EveryAlternativeLosesThePrefixsLengthAndGetsItBehind) {
  struct Row {
    const char* forms;
    const char* prefix;
    const char* want;
  };
  const Row rows[] = {
      {"ankomme", "an", "komme an"},
      {"anf*ängst", "an", "f*ängst an"},            // marks stay where they stand
      {"übersetze;übersetzt", "über", "setze über;setzt über"},
      {"xykomme", "an", "komme an"},                // whether the form begins so is not asked
      {"a", "auf", " auf"},                         // shorter than the prefix
      {"an;", "an", " an; an"},                     // an empty alternative of a form that is not empty
      {"", "an", ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(MovePrefix(row.forms, row.prefix), row.want) << row.forms;
    Cell cell(row.forms);
    MovePrefixInCell(cell, row.prefix);
    EXPECT_EQ(cell.view(), row.want) << row.forms;
  }
  // The prefix is cut to 30 characters.
  const std::string prefix(35, 'p');
  EXPECT_EQ(MovePrefix(std::string(32, 'p') + "xy", prefix), "ppxy " + std::string(30, 'p'));
}

TEST(GermanicKit, WhatTheOtherModulesPassIn) {
  // Without a key the module's own auxiliary (Dutch: hebben).
  EXPECT_EQ(AuxChoice("1p1/3p2", "", 1), 1);
  EXPECT_EQ(AuxChoice("1p1/E", "A", 1), 2);  // the type's key first
  EXPECT_EQ(AuxChoice("1p1", "0c{>op}/2", 1), 3);

  // A participle prefix other than "ge" (Afrikaans: a type's "(ge)").
  const PrefixCodes separable = ReadPrefixCodes("0c{>op}");
  ParticipleStart start = StartParticiple("opskryf", separable, "(ge)");
  EXPECT_EQ(start.front.view(), "(ge)");
  EXPECT_EQ(start.stem.view(), "skryf");
  const PrefixCodes both = ReadPrefixCodes("0e{>oor}");
  start = StartParticiple("oorsit", both, "ge");
  EXPECT_EQ(start.front.view(), "");  // a prefix that is both gets nothing in front
  Cell participle("oorsit");
  AddBothWaysForm(participle, both, "(ge)");
  EXPECT_EQ(participle.view(), "oorsit;oor(ge)sit");
}

}  // namespace germanic_kit_test
}  // namespace germanic
