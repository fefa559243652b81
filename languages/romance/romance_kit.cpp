/*
 * Shapes the text of Romance verb forms: it fills and rewrites the paired rows of a present,
 * respells a stem where its ending joins, and puts accents on vowels or takes them off. The seam
 * functions take the first matching rule of a table, so table order decides which respelling wins.
 * NoteStressedVowel leaves a vowel in the engine state that UnstressedStem reads later, so the
 * analysis has to run before the builders. Accented letters are single bytes here, which lets a
 * letter position serve as a plain index.
 */
#include "languages/romance/romance_kit.h"

#include <algorithm>

#include "engine/state.h"
#include "engine/text.h"
#include "engine/toolkit.h"
#include "languages/shared/rule_reads.h"

namespace romance {

using rule_ops::Cat;
using rule_ops::CellChange;
using rule_ops::FillCells;
using rule_ops::FindRule;
using rule_ops::ForPersons;
using rule_ops::Has;
using rule_ops::Rule;
using rule_ops::RuleKeys;

// A negative cap counts as 0; cast to size_t unchecked, it would become a huge length and clip
// nothing.
void PresentRows::Fill(std::string_view text) {
  text = text.substr(0, static_cast<std::size_t>(std::max(cap, 0)));  // clipped once for all twelve cells
  FillCells(ind, text);
  FillCells(subj, text);
}

void PresentRows::Clip() {
  for (int p = 1; p <= 6; ++p) {
    ind[p].cut(cap);
    subj[p].cut(cap);
  }
}

void ApplyRowKeys(PresentRows& rows, std::span<const RowKey> keys, std::string_view rules) {
  // Most keys have no entry, known from how the entries begin; the change of a
  // key that has one is made once for the cells of both rows that hold one text.
  const RuleKeys read(rules);
  // The order of keys matters: a later key searches text that earlier keys have already changed
  // and clipped.
  for (const RowKey& k : keys) {
    if (const Rule rule = read.Find(k.key)) {
      CellChange change(rule.from, rule.to);
      ForPersons(k.ind, [&](int p) { change.In(rows.ind[p]); });
      ForPersons(k.subj, [&](int p) { change.In(rows.subj[p]); });
      rows.Clip();
    }
  }
}

const SeamRule* MatchingTail(std::string_view stem, std::span<const SeamRule> rules) {
  for (const auto& rule : rules)
    if (!rule.tail.empty() && engine::EndsWith(stem, rule.tail)) return &rule;
  return nullptr;
}

bool RespellTail(std::string& stem, std::span<const SeamRule> rules) {
  const SeamRule* rule = MatchingTail(stem, rules);
  if (rule == nullptr) return false;
  // The tail is swapped in place, so the length may change: "pag" with g > g+u becomes "pag+u",
  // and the ending e then gives "pag+ue".
  stem.replace(stem.size() - rule->tail.size(), rule->tail.size(), rule->replacement);
  return true;
}

bool KeepSoundBeforeFrontVowel(std::string& stem, std::string_view ending) {
  return IsFrontVowel(engine::At(ending, 1)) && RespellTail(stem, kKeepSoundBeforeFrontVowel);
}

std::string SeamStem(std::string_view stem, std::string_view ending, std::span<const SeamRule> front,
                     std::span<const SeamRule> back, bool keepU) {
  const SeamRule* rule = nullptr;
  if (IsFrontVowel(engine::At(ending, 1))) {
    rule = MatchingTail(stem, front);
  } else {
    for (const auto& r : back) {
      // Passing over a rule does not end the search, so a later back rule can still match; when
      // none does, "distingu" comes back unchanged and gives "distinguo".
      if (keepU && (r.tail == "gu" || r.tail == "qu")) continue;
      if (!r.tail.empty() && engine::EndsWith(stem, r.tail)) {
        rule = &r;
        break;
      }
    }
  }
  if (rule == nullptr) return std::string(stem);
  return Cat({"+", stem.substr(0, stem.size() - rule->tail.size()), rule->replacement});
}

bool SoundedU(std::string_view stem, std::string_view ownRules) {
  return (engine::EndsWith(stem, "gu") || engine::EndsWith(stem, "qu")) && FindRule("P", ownRules).to.view() == "ü";
}

int LastVowelAt(std::string_view s, int n) {
  for (n = std::min(n, engine::Len(s)); n > 0; --n)
    if (engine::IsVowel(engine::At(s, n))) return n;
  return 0;
}

std::string AccentAt(std::string_view s, int n) {
  std::string r(s);
  if (n < 1 || n > engine::Len(r)) return r;
  r.replace(static_cast<std::size_t>(n - 1), 1, engine::AccentVowel(r[static_cast<std::size_t>(n - 1)]));
  return r;
}

std::string Unaccent(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = engine::UnaccentChar(c);
  return r;
}

std::string LastAccentedVowel(std::string_view word) {
  constexpr std::string_view kAccented = "áéíóúàèìòù";
  // i stands one past the letter under test, so the unsigned counter can stop at 0 without
  // wrapping.
  for (auto i = word.size(); i > 0; --i)
    if (kAccented.find(word[i - 1]) != std::string_view::npos) return std::string(1, word[i - 1]);
  return {};
}

std::string UnaccentVowel(std::string_view word, std::string_view vowel) {
  if (vowel.size() != 1) return std::string(word);
  switch (vowel[0]) {
    case 'à':
    case 'á':
      return engine::ReplaceLast(word, vowel, "a");
    case 'è':
    case 'é':
      return engine::ReplaceLast(word, vowel, "e");
    case 'ì':
    case 'í':
      return engine::ReplaceLast(word, vowel, "i");
    case 'ò':
    case 'ó':
      return engine::ReplaceLast(word, vowel, "o");
    case 'ù':
    case 'ú':
      return engine::ReplaceLast(word, vowel, "u");
    default:
      return std::string(word);
  }
}

void NoteStressedVowel(std::string_view stem, std::string_view typeRules) {
  // Without "0p" the note keeps its previous value, which is why UnstressedStem tests that key
  // before reading it. With "0p" but no accented vowel, '\0' overwrites the old note and the stem
  // later passes unchanged.
  if (!Has("0p", typeRules)) return;
  const std::string vowel = LastAccentedVowel(stem);
  engine::State().Notes.StressedVowel = vowel.empty() ? '\0' : vowel[0];
}

std::string UnstressedStem(std::string_view stem, std::string_view typeRules) {
  if (!Has("0p", typeRules)) return std::string(stem);
  const char vowel = engine::State().Notes.StressedVowel;
  return UnaccentVowel(stem, vowel ? std::string_view(&vowel, 1) : std::string_view());
}

std::string AddEnclitic(const rule_ops::LanguageTables& tables, std::string_view form, int reflexive, int person) {
  if (!reflexive) return std::string(form);
  // An empty form is tested first, since size() - 1 would wrap around to the largest size_t.
  return Cat({person == 4 ? form.substr(0, form.empty() ? 0 : form.size() - 1) : form,
              tables.PronounItem(reflexive, person)});
}

}  // namespace romance
