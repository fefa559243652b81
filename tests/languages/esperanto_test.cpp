// Esperanto: every tense through the engine's entry point (no verb database is
// read), and the x-notation and participle labels as a client of the verb
// class sees them.
#include "languages/constructed/esperanto.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/languages/language_fixture.h"

namespace esperanto_test {

using engine::testing::FixtureVerb;

constexpr std::uint8_t kEsr = 14;

const std::vector<FixtureVerb> kNone;

// The same form in all six persons.
std::string Six(std::string_view cell) {
  std::string list;
  for (int p = 1; p <= 6; ++p) list.append(cell).append("/");
  return list;
}

class Esperanto : public language_test::LanguageTest<Esperanto, kEsr> {
 public:
  static const std::vector<FixtureVerb>& Verbs() { return kNone; }
};

TEST_F(Esperanto, EveryWordInIIsAVerb) {
  ExpectForms({
      {"paroli", 20, "paroli/"},
      {"paroli", 8, "/parolu!/////"},
      // Six participles: active past, present, future, passive past, present, future.
      {"paroli", 22, "parolinta/parolanta/parolonta/parolita/parolata/parolota/"},
  });
  EXPECT_EQ(Inflect("paroli", 0), Six("parolas"));
  EXPECT_EQ(Inflect("paroli", 2), Six("parolis"));
  EXPECT_EQ(Inflect("paroli", 5), Six("parolos"));
  EXPECT_EQ(Inflect("paroli", 7), Six("parolus"));
  EXPECT_EQ(Inflect("paroli", 1), Inflect("paroli", 0));
  EXPECT_EQ(Inflect("paroli", 3), Inflect("paroli", 2));
  // The x-notation stays in every form.
  EXPECT_EQ(Inflect("mangxi", 0), Six("mangxas"));
  EXPECT_EQ(Inflect("mangxi", 8), "/mangxu!/////");
}

TEST_F(Esperanto, NoCompoundTensesAndNoOtherWords) {
  for (int tense : {4, 6, 9, 10, 12, 15, 17, 18, 21, 23, 30, 31, 32})
    EXPECT_EQ(Inflect("paroli", tense), "") << "tense " << tense;
  for (int tense = 0; tense <= 32; ++tense) EXPECT_EQ(Inflect("domo", tense), "") << "tense " << tense;
}

// The verb list of data/verbs, which the module never reads: every verb is
// listed with the type the module gives it.
class EsperantoVerbList : public language_test::BuiltVerbsTest<EsperantoVerbList, kEsr> {};

TEST_F(EsperantoVerbList, ListedTypesAreTheModules) {
  const int count = engine::DbVerbCount(kEsr);
  EXPECT_GT(count, 0);
  for (int n = 1; n <= count; ++n) {
    const std::string verb = engine::DbVerbName(kEsr, n);
    EXPECT_EQ(engine::DbVerbType(kEsr, n), Analysed(verb).VerbType) << verb;
  }
}

// Through the verb class: the accented letters and the participle labels.
class EsperantoThroughTheService : public language_test::VerbClassTest<EsperantoThroughTheService> {
 public:
  static const std::vector<FixtureVerb>& Verbs() { return kNone; }
};

TEST_F(EsperantoThroughTheService, XNotationAndParticipleLabels) {
  service::Tverb v;
  EXPECT_EQ(v.GetInflectionW(u"mangxi", kEsr, 0, 1), u"man\u011Das");
  EXPECT_EQ(v.GetInflectionW(u"sxati", kEsr, 22, 6), u"\u015Datota");
  EXPECT_EQ(v.GetPronoun(u"paroli", kEsr, 22, 0), u"Act.Past/Act.Pres./Act.Fut./Pass.Past/Pass.Pres./Pass.Fut./");
}

}  // namespace esperanto_test
