// The sample check of the infinitive search over a few verbs of every language
// with suffix rules, as the library ships: each form of one word they write in
// their tree's tenses leads back to them, and no answer claims more than five
// certainties that are not true.
#include "tools/infcheck/sample_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/state.h"
#include "service/codepage.h"
#include "service/linked_morpho.h"
#include "tests/support/program_folder.h"
#include "tools/rulegen/rule_database.h"

namespace infcheck {
namespace {

TEST(SampleCheck, EveryFormOfAFewVerbsOfEachLanguageFindsItsVerb) {
  engine::ResetOptions();
  service::SetLibraryFolder(kolvane_test::ProgramFolder());
  service::SetMorphoFactory([] { return std::make_unique<service::LinkedMorpho>(); });
  {
    service::Tverb v;
    ASSERT_TRUE(v.DataBaseisopen());
    // A regular verb and the irregular ones the compound tenses are made with.
    const struct {
      std::int32_t langid;
      std::vector<std::string> verbs;
    } samples[] = {
        {1, {"cantar", "ser", "ir"}},         {2, {"falar", "haver", "pôr"}},     {3, {"parler", "être", "finir"}},
        {4, {"cantare", "essere", "andare"}}, {5, {"cânta", "fi", "Sti"}},        {6, {"cantar", "ser", "ter"}},
        {7, {"cantar", "haver", "ser"}},      {8, {"cantar", "èsser", "aver"}},   {9, {"amo", "sum", "eo"}},
        {10, {"puhua", "olla", "tehdä"}},     {15, {"nasjan", "wisan", "haban"}}, {20, {"walk", "think", "be"}},
        {21, {"tala", "vara", "ha"}},         {22, {"sehen", "haben", "aufstehen"}},
        {24, {"werken", "zijn", "hebben"}},   {25, {"snakke", "være", "ha"}},     {26, {"kaste", "være", "have"}},
        {27, {"haben", "sîn", "tuon"}},       {28, {"tala", "vera", "hafa"}},     {31, {"gitmek", "almak", "etmek"}},
    };
    std::vector<int> checked;
    for (const auto& s : samples) {
      const Figures f = Check(v, s.langid, s.verbs);
      for (const std::string& verb : s.verbs) EXPECT_TRUE(v.VerbExists(service::Cp1252ToWide(verb), s.langid)) << verb;
      EXPECT_GE(f.forms, 4 * static_cast<long>(s.verbs.size())) << s.langid;
      EXPECT_EQ(f.found, f.forms) << s.langid << ": " << f.missed.size() << " missed, the first "
                                  << (f.missed.empty() ? "" : f.missed.front().form) << " of "
                                  << (f.missed.empty() ? "" : f.missed.front().verb);
      EXPECT_EQ(f.falseCertain, 0) << s.langid;
      checked.push_back(s.langid);
    }
    EXPECT_TRUE(std::equal(checked.begin(), checked.end(), std::begin(rulegen::kRuleLanguages),
                           std::end(rulegen::kRuleLanguages)))
        << "every language with rules";
  }
  service::SetMorphoFactory(nullptr);
}

}  // namespace
}  // namespace infcheck
