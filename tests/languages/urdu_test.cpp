#include "languages/south_asian/urdu.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/pipeline.h"
#include "engine/toolkit.h"
#include "tests/languages/language_fixture.h"

namespace urdu_test {

constexpr std::uint8_t kUrdu = 49;

// A cell of the Urdu series: the marker and font codes, written as numbers.
std::string Series(std::initializer_list<int> codes) {
  std::string r = "\\\\";
  for (int c : codes) r += static_cast<char>(c);
  return r;
}

TEST(UrduScript, LettersShapedAndReversed) {
  struct Case {
    const char* text;
    std::string want;
  };
  const Case cases[] = {
      {"hai", Series({0xCA, 0xC7})},
      {"huuN", Series({0xE7, 0xF3, 0xCC, 0xC7})},
      {"tum", Series({0xC1, 0xF3, 0x4D})},
      {"aap", Series({0x84, 0x45})},  // a vowel that opens the text sits on its carrier
      // Two words shaped apart, joined and reversed as a whole; the "b" of
      // boltaa takes its initial form again behind the o (CC), which does not
      // join to the left.
      {"boltaa huuN", Series({0xE7, 0xF3, 0xCC, 0xC7, 0x20, 0x42, 0x4E, 0xBB, 0xCC, 0x49})},
      // Only the first letter of the text is its start.
      {"ham aap", Series({0x84, 0x41, 0x20, 0xC1, 0xF2, 0xC7})},
      // One word with its alternatives: ";" and "*" keep their bytes, and the
      // reversal puts each "*" behind its form.
      {"*hoN;*hoveeN", Series({0xE7, 0xCE, 0xCC, 0xCC, 0xC8, 0x2A, 0x3B, 0xE7, 0xCC, 0xC7, 0x2A})},
      // A long ee and oo are written as e and o.
      {"hoo", Series({0xCC, 0xC7})},
      {"eek", Series({0xB9, 0xCE, 0x45})},
      // A final h: after n one letter with it, else its own final form.
      {"manh", Series({0xE7, 0xF2, 0xBF})},
      {"jah", Series({0xC9, 0xF2, 0x55})},
      // A short a and h behind a letter that does not join become one letter.
      {"barahnaa", Series({0x42, 0xC4, 0xCA, 0x6A, 0xF2, 0x49})},
      // Letters outside the tables ("R" without its "w", digits, "½") are "?",
      // which shaping passes by.
      {"Ra", Series({0xF3, '?'})},
      {"Rwa", Series({0xF3, 0xC7, 0x94})},
      {"½1", Series({'?', '?'})},
      {"", Series({})},
      {"   ", Series({})},
  };
  for (const Case& c : cases) EXPECT_EQ(taiv_urd::RomanToArabicScript(c.text), c.want) << c.text;
}

TEST(UrduScript, LongTextsToo) {
  const std::string text(300, 'b');  // one word of 300 letters
  const std::string script = taiv_urd::RomanToArabicScript(text);
  ASSERT_EQ(script.size(), 302u);
  EXPECT_EQ(script.substr(0, 4), Series({0x4B, 0x4A}));  // the last letter's final form first
  EXPECT_EQ(static_cast<unsigned char>(script.back()), 0x49);
}

// The verb list of data/verbs, which holds the Hindi verbs.
class Urdu : public language_test::BuiltVerbsTest<Urdu, kUrdu> {};

// The romanised series is Hindi's, verb for verb.
TEST_F(Urdu, RomanisedSeriesIsHindis) {
  ASSERT_GT(engine::DbVerbCount(kUrdu), 30);
  for (int i = 1; i <= engine::DbVerbCount(kUrdu); ++i) {
    const std::string verb = engine::DbVerbName(kUrdu, i);
    for (int t = 20; t <= 66; ++t)
      EXPECT_EQ(Inflect(verb, t), engine::InflectVerb(47, static_cast<std::uint16_t>(t), verb, false))
          << verb << ", tense " << t;
  }
  EXPECT_EQ(Inflect("bolnaa", 42), "boltaa huuN/boltaa hai/boltaa hai/bolte haiN/bolte ho/bolte haiN/");
}

TEST_F(Urdu, NativeSeriesInFontCodes) {
  const std::string forms = Inflect("bolnaa", 142);
  const std::string boltaa = Series({0x42, 0x4E, 0xBB, 0xCC, 0x49}).substr(2);
  const std::string bolte = Series({0xCA, 0x4E, 0xBB, 0xCC, 0x49}).substr(2);
  const std::string want[] = {
      Series({0xE7, 0xF3, 0xCC, 0xC7, 0x20}) + boltaa,  // boltaa huuN
      Series({0xCA, 0xC7, 0x20}) + boltaa,              // boltaa hai
      Series({0xCA, 0xC7, 0x20}) + boltaa,
      Series({0xE7, 0xCE, 0xC7, 0x20}) + bolte,         // bolte haiN
      Series({0xCC, 0xC7, 0x20}) + bolte,               // bolte ho
      Series({0xE7, 0xCE, 0xC7, 0x20}) + bolte,
  };
  ASSERT_EQ(engine::SlashCount(forms), 6);
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(engine::SlashItem(forms, p), want[p - 1]) << "person " << p;

  // Empty cells are the marker alone; a type-10 cell with two forms is one word.
  EXPECT_EQ(Inflect("bolnaa", 141), "\\\\/\\\\/\\\\/\\\\/\\\\/\\\\/");
  EXPECT_EQ(InflectCell("honaa", 154, 4), Series({0xE7, 0xCE, 0xCC, 0xCC, 0xC8, 0x2A, 0x3B, 0xE7, 0xCC, 0xC7, 0x2A}));
  // Every cell of a series is the conversion of the romanised cell.
  for (int t : {45, 47, 48, 51, 52, 54, 66})
    for (const char* verb : {"honaa", "jaanaa", "lenaa", "piinaa"}) {
      const std::string roman = Inflect(verb, t);
      const std::string native = Inflect(verb, t + 100);
      for (int p = 1; p <= 6; ++p)
        EXPECT_EQ(engine::SlashItem(native, p), taiv_urd::RomanToArabicScript(engine::SlashItem(roman, p)))
            << verb << ", tense " << t + 100 << ", person " << p;
    }
}

TEST_F(Urdu, PronounsOfTheNativeSeriesInFontCodes) {
  const std::string pronouns = Inflect("bolnaa", 142, true);
  EXPECT_EQ(engine::SlashItem(pronouns, 5), Series({0xC1, 0xF3, 0x4D}));  // tum
  EXPECT_EQ(engine::SlashItem(pronouns, 1), Series({0xE7, 0xCE, 0xBF}));  // maiN
  EXPECT_EQ(Inflect("lenaa", 151, true), "/" + taiv_urd::RomanToArabicScript("tuu") + "///" + Series({0xC1, 0xF3, 0x4D}) + "//");
  EXPECT_EQ(Inflect("bolnaa", 42, true), "maiN/tuu/vah;yah/ham/tum/vah;yah/");
}

}  // namespace urdu_test
