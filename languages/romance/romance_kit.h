// Steps of the Romance modules alone, beside the rule operations all modules
// share (languages/shared/rule_ops.h):
// - the two rows of a present, indicative and subjunctive, built together and
//   changed by the type's present-stem keys: French, Italian, Catalan,
//   Occitan, Galician, Portuguese, Spanish, Latin, Sardinian, Asturian and the
//   modules of langids 55 and 56;
// - the spelling of a stem where it meets an ending (front vowels, seam rules,
//   the sounded u of gu and qu): Spanish, Portuguese, Galician, French,
//   Italian, Romanian, Catalan, Occitan and the module of langid 55;
// - accents: Spanish (AccentAt, Unaccent), Latin (LastVowelAt), Occitan
//   (UnaccentVowel), and the stressed vowel of a "0p" stem that Catalan and
//   Occitan note in the analysis and take off in the builders;
// - the enclitic pronoun of a reflexive verb: Portuguese and Galician.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "languages/shared/rule_ops.h"

namespace romance {

using rule_ops::Cells;

// --- the two rows of a present --------------------------------------------------

// The indicative and the subjunctive row of a present builder, always built
// together; Clip cuts every cell to the builder's cell size (36 in the Romance
// presents).
struct PresentRows {
  explicit PresentRows(int cap) : cap(cap) {}

  Cells ind;
  Cells subj;
  int cap;

  // Cells 1 to 6 of both rows := text, clipped.
  void Fill(std::string_view text);
  void Clip();
};

// The rows of a present a builder asks for: the present answers one row (the
// record's Mood), an imperative takes cells of both. Once their endings are
// on, the rows of a present never read each other, so the endings of a row
// nobody asked for are left off.
enum class Rows { Both, Indicative, Subjunctive };
inline Rows RowOf(std::uint8_t mood) { return mood == 0 ? Rows::Indicative : Rows::Subjunctive; }
inline bool Wants(Rows asked, Rows row) { return asked == Rows::Both || asked == row; }

// A present-stem key of the type rules and the persons it changes in each row.
struct RowKey {
  std::string_view key;
  std::string_view ind;
  std::string_view subj;
};

// For each key the rules hold, in the order of keys: its from > to in its
// persons of both rows (ReplaceLast), then the rows are clipped.
void ApplyRowKeys(PresentRows& rows, std::span<const RowKey> keys, std::string_view rules);

// --- spelling at the seam of stem and ending -------------------------------------

inline constexpr std::string_view kFrontVowels = "eéèêëiíìîï";
// Whether each character is one of the front vowels: asked at nearly every seam.
inline constexpr auto kIsFrontVowel = engine::ByteSet(kFrontVowels);
inline bool IsFrontVowel(char c) { return kIsFrontVowel[static_cast<unsigned char>(c)]; }

// One respelling of a stem's last letters before an ending: tail becomes
// replacement ("c" > "qu" before a front vowel).
struct SeamRule {
  std::string_view tail;
  std::string_view replacement;
};

// The first rule whose (non-empty) tail ends stem; nullptr when none does.
const SeamRule* MatchingTail(std::string_view stem, std::span<const SeamRule> rules);

// The first rule whose tail ends stem respells it and the result is true;
// otherwise stem is unchanged and the result false. Where the mark goes is the
// language's business.
bool RespellTail(std::string& stem, std::span<const SeamRule> rules);

// Before an ending that begins with a front vowel a Catalan or Occitan stem of
// the -ar pattern keeps the sound of its last consonant: c > qu (toqu+i), g >
// gu (pag+ue), j > g (meng+es), ç > c (comenc+em). "+" marks the change.
inline constexpr SeamRule kKeepSoundBeforeFrontVowel[] = {{"c", "qu+"}, {"g", "g+u"}, {"j", "g+"}, {"ç", "c+"}};
// RespellTail with those rules when ending begins with a front vowel; false
// (stem unchanged) otherwise.
bool KeepSoundBeforeFrontVowel(std::string& stem, std::string_view ending);

// The stem as it meets ending: respelled by the first of the front rules when
// the ending begins with a front vowel, of the back rules otherwise, with "+" in
// front when a rule applied. A class that keeps its consonant before one kind of
// vowel passes no rules for it. With keepU the back rules whose tail is "gu" or
// "qu" are passed over: the u is sounded and stays (distinguo).
std::string SeamStem(std::string_view stem, std::string_view ending, std::span<const SeamRule> front,
                     std::span<const SeamRule> back, bool keepU = false);

// Whether the u of a stem ending in "gu" or "qu" is sounded: the verb's own rules
// hold a "P" entry whose to-text is "ü".
bool SoundedU(std::string_view stem, std::string_view ownRules);

// The letters the tails of seam rules end in: a stem ending in any other letter
// keeps its spelling at every seam, and is not matched rule by rule.
constexpr std::array<bool, 256> TailEnds(std::initializer_list<std::span<const SeamRule>> tables) {
  std::array<bool, 256> ends{};
  for (const auto rules : tables)
    for (const auto& rule : rules)
      if (!rule.tail.empty()) ends[static_cast<unsigned char>(rule.tail.back())] = true;
  return ends;
}

// --- vowels and accents -----------------------------------------------------------

// Position of the last letter of the vowel list at or before position n (1-based,
// clamped to s); 0 when there is none.
int LastVowelAt(std::string_view s, int n);

// s with the letter at position n replaced by the next letter of the vowel list
// (AccentVowel: "a" gives "á"); s unchanged when n lies outside it.
std::string AccentAt(std::string_view s, int n);

// s with every accented letter made plain (UnaccentChar).
std::string Unaccent(std::string_view s);

// The last of "áéíóúàèìòù" in word, as a one-letter text; "" when none.
std::string LastAccentedVowel(std::string_view word);

// word with the last occurrence of the accented vowel made plain ("è" or "é"
// gives "e"); word unchanged for any other or an empty vowel.
std::string UnaccentVowel(std::string_view word, std::string_view vowel);

// --- the stressed vowel of a Catalan or Occitan stem ---------------------------------

// A verb type with "0p" writes an accented vowel in the stem (tém) that the
// inflected forms drop (temo). The analyser notes the stem's last accented
// vowel in the engine state; the builders of the same request take it off.
void NoteStressedVowel(std::string_view stem, std::string_view typeRules);
// The stem a builder works on: the noted vowel made plain when the type has
// "0p", the stem as it is otherwise.
std::string UnstressedStem(std::string_view stem, std::string_view typeRules);

// --- the enclitic pronoun of a reflexive verb ---------------------------------------

// The reflexive pronoun of person (the language's pronoun row) for a reflexive
// verb; "" for any other.
inline std::string_view PronounOrEmpty(const rule_ops::LanguageTables& tables, int reflexive, int person) {
  return reflexive ? tables.PronounItem(reflexive, person) : std::string_view();
}
// form with a reflexive verb's enclitic pronoun behind the whole text; the
// 1st plural drops its last letter first (lavamos: lavamo-nos, lavamonos).
// The form of a verb that is not reflexive is returned as it is.
std::string AddEnclitic(const rule_ops::LanguageTables& tables, std::string_view form, int reflexive, int person);

}  // namespace romance
