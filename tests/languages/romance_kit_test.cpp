/*
 * Checks the helpers shared by the Romance verb modules: rows of present-tense cells changed by
 * rule keys, stems respelled where they meet an ending, accents put on and taken off vowels, and
 * pronouns attached to finished forms. Much of it passes text in and compares the text that comes
 * back, with "+" and "*" kept as marks in the result. The stressed-vowel test is different: its
 * helpers communicate through the engine's State(), so the order of its calls matters.
 */
#include "languages/romance/romance_kit.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/state.h"

namespace romance {
namespace romance_kit_test {

using rule_ops::Cat;
using rule_ops::JoinCells;

TEST(PresentRows, KeysChangeTheirPersonsOfEachRowInOrder) {
  // Each entry names a key, its indicative persons and its subjunctive persons. "1e" therefore
  // turns "pens" into "pins" for persons 4 and 5 of the indicative but for person 4 alone of the
  // subjunctive, and "1k" leaves the indicative as it was.
  constexpr RowKey keys[] = {{"1a", "1236", "1236"}, {"1e", "45", "4"}, {"1k", "", "123456"}};
  PresentRows rows(36);
  rows.Fill("pens");
  // "1k" comes after "1a" in the key list whatever the order of the rules.
  ApplyRowKeys(rows, keys, "1k{ie>ye}/1a{e>ie*}/1e{pens>pins}");
  EXPECT_EQ(JoinCells(rows.ind), "pie*ns/pie*ns/pie*ns/pins/pins/pie*ns/");
  EXPECT_EQ(JoinCells(rows.subj), "pye*ns/pye*ns/pye*ns/pins/pens/pye*ns/");

  // Every cell is cut to the row's size, after filling and after every key.
  PresentRows narrow(5);
  narrow.Fill("abcdefgh");
  EXPECT_EQ(narrow.ind[1].view(), "abcde");
  // An empty from-text appends, so "abcde" becomes "abcdexyz" and is cut back to five letters.
  ApplyRowKeys(narrow, keys, "1a{>xyz}");
  EXPECT_EQ(narrow.ind[1].view(), "abcde");
  EXPECT_EQ(narrow.subj[4].view(), "abcde");
}

TEST(Seam, FirstMatchingTailIsRespelled) {
  // The tail has to match at the very end of the stem: "distingu" passes over "g" and is caught by
  // "gu". Without a match the string stays untouched and the result is false.
  constexpr std::array<SeamRule, 4> rules{{{"c", "z"}, {"g", "j"}, {"gu", "g"}, {"qu", "c"}}};
  std::string s = "venc";
  EXPECT_TRUE(RespellTail(s, rules));
  EXPECT_EQ(s, "venz");
  s = "distingu";
  EXPECT_TRUE(RespellTail(s, rules));
  EXPECT_EQ(s, "disting");
  s = "com";
  EXPECT_FALSE(RespellTail(s, rules));
  EXPECT_EQ(s, "com");
  // The accented letter is a single char here, so the text must be in a one-byte encoding; in
  // UTF-8 it would take two bytes.
  EXPECT_TRUE(IsFrontVowel('é'));
  EXPECT_FALSE(IsFrontVowel('a'));
  EXPECT_FALSE(IsFrontVowel('\0'));
}

TEST(Seam, StemMeetsEndingWithFrontOrBackRules) {
  constexpr std::array<SeamRule, 2> front{{{"c", "qu"}, {"gu", "gü"}}};
  constexpr std::array<SeamRule, 3> back{{{"c", "ç"}, {"gu", "g"}, {"qu", "c"}}};
  // "e" is a front vowel, so the front rules apply and "c" becomes "qu". The leading "+" marks a
  // respelled stem and is missing when no rule matched.
  EXPECT_EQ(SeamStem("fic", "e", front, back), "+fiqu");
  EXPECT_EQ(SeamStem("conhec", "o", front, back), "+conheç");
  EXPECT_EQ(SeamStem("conhec", "", front, back), "+conheç");  // an empty ending is no front vowel
  EXPECT_EQ(SeamStem("fic", "o", front, {}), "fic");          // a class without back rules
  EXPECT_EQ(SeamStem("distingu", "o", front, back), "+disting");
  EXPECT_EQ(SeamStem("distingu", "o", front, back, true), "distingu");  // a sounded u stays
  EXPECT_EQ(SeamStem("averigu", "e", front, back, true), "+averigü");   // only back rules are held back
  EXPECT_EQ(SeamStem("", "o", front, back), "");

  // Both the stem and the "P" rule count: "fic" fails in spite of the rule, and "distingu" fails
  // without one that respells "u".
  EXPECT_TRUE(SoundedU("delinqu", "F3/P{u>ü}"));
  EXPECT_TRUE(SoundedU("argu", "P{u>ü}"));
  EXPECT_FALSE(SoundedU("distingu", ""));
  EXPECT_FALSE(SoundedU("distingu", "P{c>}"));
  EXPECT_FALSE(SoundedU("fic", "P{u>ü}"));
}

TEST(TailEnds, TheLastLettersOfTheTails) {
  constexpr SeamRule kFront[] = {{"c", "qu"}, {"gu", "gü"}};
  constexpr SeamRule kBack[] = {{"", "x"}, {"ç", "c"}};
  // Only the tails to be replaced are noted, not their replacements, so "x" and "ü" stay unmarked;
  // an empty tail has no last letter to add.
  constexpr auto ends = TailEnds({kFront, kBack});
  for (int c = 0; c < 256; ++c) {
    const char letter = static_cast<char>(c);
    EXPECT_EQ(ends[static_cast<std::size_t>(c)], letter == 'c' || letter == 'u' || letter == 'ç') << c;
  }
}

TEST(Seam, SoundKeptBeforeAFrontVowel) {
  // The stem is taken by value because the helper edits it in place; "!" makes its returned flag
  // visible in the compared text.
  const auto seam = [](std::string stem, std::string_view ending) {
    const bool changed = KeepSoundBeforeFrontVowel(stem, ending);
    return Cat({stem, changed ? "!" : ""});
  };
  EXPECT_EQ(seam("toc", "i"), "toqu+!");
  EXPECT_EQ(seam("pag", "é"), "pag+u!");
  EXPECT_EQ(seam("menj", "es"), "meng+!");
  EXPECT_EQ(seam("començ", "em"), "comenc+!");
  EXPECT_EQ(seam("toc", "a"), "toc");
  EXPECT_EQ(seam("toc", ""), "toc");
  EXPECT_EQ(seam("cant", "i"), "cant");
}

TEST(Vowels, AccentingAndUnaccenting) {
  // Positions count from 1 and the search runs backwards from the given one, so starting at 4 in
  // "cantem" finds the "a" at 2. Zero means no vowel, and a start beyond the end is accepted.
  EXPECT_EQ(LastVowelAt("cantem", 6), 5);
  EXPECT_EQ(LastVowelAt("cantem", 4), 2);
  EXPECT_EQ(LastVowelAt("xyz", 1), 0);
  EXPECT_EQ(LastVowelAt("xyz", 99), 2);  // "y" is in the vowel list
  EXPECT_EQ(AccentAt("canta", 2), "cánta");
  EXPECT_EQ(AccentAt("canta", 0), "canta");
  EXPECT_EQ(AccentAt("canta", 6), "canta");
  EXPECT_EQ(Unaccent("ríó"), "rio");
  EXPECT_EQ(LastAccentedVowel("sòmèt"), "è");
  EXPECT_EQ(LastAccentedVowel("som"), "");
  // Only the last occurrence loses its accent; an empty or absent vowel changes nothing.
  EXPECT_EQ(UnaccentVowel("pèrdèr", "è"), "pèrder");
  EXPECT_EQ(UnaccentVowel("perd", ""), "perd");
  EXPECT_EQ(UnaccentVowel("perd", "x"), "perd");
}

TEST(StressedVowel, NotedByTheAnalysisTakenOffByTheBuilders) {
  // A value no call here would note, so that an unwanted write shows up.
  engine::State().Notes.StressedVowel = 'x';
  NoteStressedVowel("tém", "1a");  // no "0p": the note stays
  EXPECT_EQ(engine::State().Notes.StressedVowel, 'x');
  EXPECT_EQ(UnstressedStem("tém", "1a"), "tém");
  NoteStressedVowel("tém", "0p");
  EXPECT_EQ(engine::State().Notes.StressedVowel, 'é');
  EXPECT_EQ(UnstressedStem("tém", "0p"), "tem");
  NoteStressedVowel("tem", "0p/1a{e>i}");  // no accented vowel: nothing to take off
  EXPECT_EQ(engine::State().Notes.StressedVowel, '\0');
  // The vowel to unaccent comes from the note, not from the stem: the previous call cleared it, so
  // "tém" keeps its accent even with "0p".
  EXPECT_EQ(UnstressedStem("tém", "0p"), "tém");
}

TEST(Enclitic, PronounsFollowTheWholeForm) {
  constexpr rule_ops::LanguageTables pt{2, "-se"};
  EXPECT_EQ(PronounOrEmpty(pt, 0, 1), "");
  EXPECT_EQ(PronounOrEmpty(pt, 1, 1), "-me");
  EXPECT_EQ(AddEnclitic(pt, "lavamos", 1, 4), "lavamo-nos");  // the 1st plural drops its last letter
  EXPECT_EQ(AddEnclitic(pt, "lavais", 1, 5), "lavais-vos");
  // The pronoun joins the end of the whole text, so only the last alternative loses its "s" and
  // gains "-nos".
  EXPECT_EQ(AddEnclitic(pt, "hemos;havemos", 1, 4), "hemos;havemo-nos");
  EXPECT_EQ(AddEnclitic(pt, "lavamos", 0, 4), "lavamos");
  EXPECT_EQ(AddEnclitic(pt, "", 1, 4), "-nos");
}

}  // namespace romance_kit_test
}  // namespace romance
