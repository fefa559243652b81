#include "tools/rulegen/rule_database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rulegen {
namespace {

TEST(TenseIds, ListsEveryIdOfTheTreeOnce) {
  EXPECT_EQ(TenseIds("Nominal forms(20||21||22)/Indicative/+Present(0|10)/Past(2|12)/-Imperative(8)/"),
            (std::vector<int>{20, 21, 22, 0, 10, 2, 12, 8}));
  EXPECT_EQ(TenseIds("Present(41|141|42|142)/Past(41|141|42|142)/Optative Present (110)/"),
            (std::vector<int>{41, 141, 42, 142, 110}));
  EXPECT_TRUE(TenseIds("").empty());
  EXPECT_TRUE(TenseIds("Heading/").empty());
}

TEST(DeriveRule, SplitsFormAndInfinitiveAfterTheirCommonPrefix) {
  struct Case {
    const char* form;
    const char* infinitive;
    int tense, person;
    const char* want;
  } cases[] = {
      {"cantamos", "cantar", 0, 4, "mos{0.4}>r"},
      {"canta", "cantar", 0, 3, "{0.3}>r"},   // a prefix of the infinitive: empty ending
      {"cantar", "cantar", 20, 1, "{20.1}>"},  // the infinitive itself
      {"fui", "ser", 4, 1, "fui{4.1}>ser"},
      {"þêduþ", "þagkjan", 2, 7, "êduþ{2.7}>agkjan"},
      {"he cantado", "cantar", 10, 1, ""},     // two words
      {"\\\\x", "x", 101, 1, ""},              // a native-script rendering
      {"ca/nta", "cantar", 0, 3, ""},
      {"canta", "can{tar", 0, 3, ""},
      {"canta", "can|tar", 0, 3, ""},
      {"", "cantar", 0, 3, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DeriveRule(c.form, c.infinitive, c.tense, c.person), c.want) << c.form << " " << c.infinitive;
}

// The forms of one word a cell writes, read as the notation is read.
TEST(RuleForms, AreTheUsedFormsOfOneWordOfTheCell) {
  struct Case {
    const char* cell;
    std::vector<std::string> forms;
  } cases[] = {
      {"*cantó;cantó;½cantó", {"cantó"}},
      {"canté;_cantí", {"canté"}},
      {"he cantado", {}},
      {"gi*din(iz)", {"gidiniz", "gidin"}},
      {"g*ot;g*otten (U)", {"got", "gotten"}},
      {"übersetze;setze über", {"übersetze"}},
      {"he proveído;provisto", {}},
      {"har ", {}},  // the auxiliary of a verb without a participle
      {"\\nasja", {}},
      {"can{ta", {}},
      {"can|ta", {}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(RuleForms(c.cell), c.forms) << c.cell;
}

TEST(LanguageRules, CountsTheWordsOfEachCellOnce) {
  LanguageRules rules;
  rules.AddCell("cantar", 4, 3, "*cantó;cantó;½cantó");
  rules.AddCell("cantar", 4, 1, "canté;_cantí");
  rules.AddCell("cantar", 10, 1, "he cantado");
  rules.AddCell("amar", 4, 3, "amó");
  rules.AddCell("amar", 0, 3, "ama");
  EXPECT_EQ(rules.Entries(), (std::vector<std::string>{"{0.3}>r|1", "é{4.1}>ar|1", "ó{4.3}>ar|2"}));
}

// Two auxiliaries before one participle are no forms of the verb: taken as
// forms, each verb would get a rule of its own for them, and the auxiliary
// would name every verb.
TEST(LanguageRules, TakesNoRuleFromTheAuxiliariesOfACompoundCell) {
  LanguageRules rules;
  rules.AddCell("cantar", 17, 1, "hauria;haguera cantat");
  rules.AddCell("escaldar", 10, 4, "hemos;havemos escaldado");
  rules.AddCell("habilitar", 10, 4, "hemos;havemos habilitado");
  rules.AddCell("cantar", 4, 1, "canté");
  EXPECT_EQ(rules.Entries(), (std::vector<std::string>{"{4.1}>r|1", "é{4.1}>ar|1"}));
}

TEST(LanguageRules, SortsByKeyAndBraceThenByTheRest) {
  LanguageRules rules;
  for (const char* form : {"xabais", "xaban", "xabas", "xaba"}) rules.AddCell("xir", 2, 5, form);
  rules.AddCell("xir", 2, 1, "xaba");
  rules.AddCell("xir", 0, 3, "x");
  rules.AddCell("xir", 1, 3, "xé");
  EXPECT_EQ(rules.Entries(), (std::vector<std::string>{"abais{2.5}>ir|1", "aban{2.5}>ir|1", "abas{2.5}>ir|1",
                                                       "aba{2.1}>ir|1", "aba{2.5}>ir|1", "{0.3}>ir|1",
                                                       "é{1.3}>ir|1"}));
}

TEST(LanguageRules, GivesEveryLanguageAnEmptyEndingRuleThatScores) {
  LanguageRules english;
  english.AddCell("walk", 0, 1, "walk");
  english.AddCell("walk", 0, 3, "walks");
  english.AddCell("walk", 0, 6, "walk");
  english.AddCell("talk", 0, 6, "talk");
  EXPECT_EQ(english.Entries(), (std::vector<std::string>{"s{0.3}>|1", "{0.1}>|1", "{0.6}>k|1", "{0.6}>|2"}))
      << "the most frequent rule's code and the most frequent last letter";
  EXPECT_TRUE(LanguageRules().Entries().empty());
}

TEST(LanguageRules, LeavesOutEntriesLongerThanTenFitInAString) {
  LanguageRules rules;
  const std::string longForm(kMaxEntryLength, 'x');
  rules.AddCell("ar", 0, 3, "a");
  rules.AddCell("ar", 0, 1, "b" + longForm);
  rules.AddCell("ar", 0, 2, "b" + longForm.substr(0, kMaxEntryLength - 11));  // exactly kMaxEntryLength
  const auto entries = rules.Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].size(), kMaxEntryLength);
  EXPECT_LE(10 * (kMaxEntryLength + 1), 1023u);
}

TEST(PackDatabase, WritesTheIndexAndTenEntriesToAString) {
  std::vector<std::string> spanish, french;
  for (int i = 0; i < 23; ++i) spanish.push_back("e" + std::to_string(i));
  french = {"f1", "f2"};
  const auto strings = PackDatabase({{1, spanish}, {3, french}});
  ASSERT_EQ(strings.size(), 4u);
  std::string index = "0/23/23/";
  for (int i = 4; i <= 110; ++i) index += "25/";
  EXPECT_EQ(strings[0], index);
  EXPECT_EQ(strings[1], "e0/e1/e2/e3/e4/e5/e6/e7/e8/e9/");
  EXPECT_EQ(strings[3], "e20/e21/e22/f1/f2/");
  std::string empty;
  for (int i = 1; i <= 110; ++i) empty += "0/";
  EXPECT_EQ(PackDatabase({}), std::vector<std::string>{empty});
}

TEST(GeneratedSources, EscapeEveryByteTheirCompilerWouldReadOtherwise) {
  const std::vector<std::string> strings = {"0/", "café \"q\" \\ €?/"};
  const std::string rc = ResourceScript(strings, "x");
  EXPECT_NE(rc.find("  1, L\"caf\\x00E9 \"\"q\"\" \\x005C \\x20AC?/\"\n"), std::string::npos) << rc;
  const std::string cpp = CppTable(strings, "x");
  EXPECT_NE(cpp.find("    \"caf\\351 \\042q\\042 \\134 \\200\\077/\"sv,\n"), std::string::npos) << cpp;
  EXPECT_EQ(rc.rfind("// generated from x by gen_rules; do not edit\n", 0), 0u);
  // A byte the code page leaves undefined comes back as itself.
  EXPECT_NE(ResourceScript({"0/", std::string(1, '\x81')}, "x").find("L\"\\x0081\""), std::string::npos);
}

}  // namespace
}  // namespace rulegen
