// Hausa (langid 99).
//
// The verb is cited as the database lists it, with its tones: a low tone is
// the grave accent, a falling tone the circumflex, a high tone unmarked
// (karàntaa). The analyser writes every doubled vowel as one capital (aa as A,
// àà as À: Stem karàntA) and respells the stem by the verb's own "0x"; "B",
// "D" and "K" stand for the hooked letters as the verbs write them. A word the
// database lacks is no verb.
//
// A finite form is a person-aspect word, a blank and the verb, in seven
// persons: the six and an impersonal one. The second and third singular have a
// masculine and a feminine word, written as two alternatives ("kaa;kin"); the
// verb follows the last of them only. The completive's words are the second
// pronoun row of the ending list; the other aspects' are lists of this module.
// The negative completive puts "ba" behind the verb, the relative forms "... "
// in front of the word.
//
// Type keys: "1a" respells the verb of the completive, the relative
// continuative and the futures; "1b", "1c" and "1d" make the verbal noun from
// the stem ("1c" with an "L" in its from-part takes the last low tone off
// instead), which the continuative is built on; "5a" and "5b" respell the
// imperative before and after its low tones are set. The "G" keys are read by
// no builder.
#include "languages/african/hausa.h"

#include <algorithm>

#include "engine/toolkit.h"
#include "languages/shared/frame.h"
#include "languages/shared/particle_kit.h"
#include "languages/shared/rule_reads.h"

namespace taiv_hau {
namespace {

using engine::SStr;
using engine::VerbRecord;
using particle::Cell;
using rule_ops::Cells;

// Only listed verbs are verbs; the own "0x" is read after the doubled vowels
// are written as capitals, by AnalyseVerb itself.
constexpr particle::Language kLanguage{.tables = {99, ""}, .respells = false};
// The second pronoun row is the completive's person-aspect words (naa,
// kaa;kin ... an).
constexpr const rule_ops::LanguageTables& kTables = kLanguage.tables;

// Every finite aspect has the impersonal seventh person.
constexpr int kPersons = 7;

// A doubled vowel and the capital it is held as, letter for letter.
constexpr std::string_view kDoubled = "aeiouàèìòù";
constexpr std::string_view kHeld = "AEIOUÀÈÌÒÙ";

// The vowels with a low tone and the same without it, letter for letter.
constexpr std::string_view kLowVowels = "ÀÈÌÒÙàèìòù";
constexpr std::string_view kPlainVowels = "AEIOUaeiou";
// The one accent mark ClearLastTone handles.
constexpr std::string_view kGrave = "`";

// The completive's words are the second pronoun row.
constexpr int kCompletiveRow = 1;

// Person-aspect words of persons 1 to 7, in the notation of the verbs.
constexpr std::string_view kNegativeCompletive = "bàn/bà kà;bà kì/bài;bà tà/bà mù/bà kù/bà sù/bà à/";
constexpr std::string_view kRelativeCompletive = "na/ka;kika/ya;ta/mukà/kukà/sukà/akà/";
constexpr std::string_view kContinuative = "inàà/kanàà;kinàà/yanàà;tanàà/munàà/kunàà/sunàà/anàà/";
constexpr std::string_view kNegativeContinuative =
    "baa nàà/baa kàà;baa kyàà/baa yàà;baa tàà/baa màà/baa kwàà/baa sàà/baa àà/";
constexpr std::string_view kRelativeContinuative = "nakèè/kakèè;kikèè/yakèè;takèè/mukèè/kukèè/sukèè/akèè/";
constexpr std::string_view kHabitual = "nakàn/kakàn;kikàn/yakàn;takàn/mukàn/kukàn/sukàn/akàn/";
constexpr std::string_view kFuture = "zân/zaa kà;zaa kì/zâi;zaa tà/zaa mù/zaa kù/zaa sù/zaa à/";
constexpr std::string_view kIndefiniteFuture = "nâ/kâ;kyâ/yâ;tâ/mâ/kwâ/sâ/â/";
constexpr std::string_view kSubjunctive = "ìn/kà;kì/yà;tà/mù/kù/sù/à/";

// The relative forms stand after what they refer to.
constexpr std::string_view kRelative = "... ";

Cell RuledVerb(const VerbRecord& r) { return particle::Ruled(r.Stem, kTables.TypeRules(r.VerbType), "1a"); }

// The verb f in the seven cells.
Cells VerbCells(std::string_view f) {
  Cells cells;
  rule_ops::FillCells(cells, f, 1, kPersons);
  return cells;
}

// before + word + " " + f in each of the seven cells, the words from a list of
// this module.
std::string Aspect(std::string_view f, std::string_view words, std::string_view before = {}) {
  Cells cells = VerbCells(f);
  particle::PutPersonWords(cells, words, before, " ", kPersons);
  return rule_ops::JoinCells(cells, kPersons);
}

// An aspect the language lacks in this form.
std::string NoAspect() { return particle::SameForAllPersons({}, {}, kPersons); }

// karàntA, type 4 "1b{A>+âwaa}": karànt+âwaa.
Cell VerbalNoun(std::string_view stem, std::string_view rules) {
  const rule_ops::RuleKeys keys(rules);
  Cell form(stem);
  if (const rule_ops::Rule b = keys.Find("1b")) form = b.ApplyTo(form);
  if (const rule_ops::Rule c = keys.Find("1c")) {
    if (c.from.view().find('L') != std::string_view::npos)
      form = ClearLastTone(kGrave, form);
    else
      form = c.ApplyTo(form);
  }
  if (const rule_ops::Rule d = keys.Find("1d")) form = d.ApplyTo(form);
  return form;
}

}  // namespace

std::string ClearLastTone(std::string_view mark, std::string_view s) {
  std::string r(s);
  if (mark != kGrave) return r;
  for (std::size_t i = r.size(); i-- > 0;)
    if (const std::size_t v = kLowVowels.find(r[i]); v != std::string_view::npos) {
      r[i] = kPlainVowels[v];
      break;
    }
  return r;
}

std::string MarkLowTones(std::string_view s) {
  std::string r(s);
  bool changed = false;
  for (char& c : r)
    if (const std::size_t v = kPlainVowels.find(c); v != std::string_view::npos) {
      c = kLowVowels[v];
      changed = true;
    }
  return changed ? ClearLastTone(kGrave, r) : r;
}

SStr<engine::kStemCap> HeldVowels(std::string_view verb) {
  // Pairs are taken from the right, as the rules find them (aaa gives aA): the
  // word is read backwards into the end of the buffer.
  char held[engine::kStemCap];
  int out = engine::kStemCap;
  int i = static_cast<int>(std::min<std::size_t>(verb.size(), engine::kStemCap));
  while (i > 0) {
    const char c = verb[static_cast<std::size_t>(i - 1)];
    const std::size_t v =
        i > 1 && verb[static_cast<std::size_t>(i - 2)] == c ? kDoubled.find(c) : std::string_view::npos;
    held[--out] = v == std::string_view::npos ? c : kHeld[v];
    i -= v == std::string_view::npos ? 1 : 2;
  }
  return SStr<engine::kStemCap>(std::string_view(held + out, static_cast<std::size_t>(engine::kStemCap - out)));
}

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  particle::Analyse(kLanguage, langid, verb, r);
  if (r.VerbType > 0) r.Stem = HeldVowels(r.Stem);
  rule_ops::RespellStem(r.Stem, r.OwnRules);
}

std::string BuildVerbalNoun(VerbRecord r) { return rule_ops::Cat({VerbalNoun(r.Stem, kTables.TypeRules(r.VerbType)), "/"}); }

// naa karàntA; negative bàn karàntA ba; relative (Mood 1) ... na karàntA.
std::string BuildCompletive(VerbRecord r) {
  const Cell f = RuledVerb(r);
  if (r.Mood != 0) return r.Compound == 0 ? Aspect(f, kRelativeCompletive, kRelative) : NoAspect();
  if (r.Compound != 0) {
    Cell negative;
    rule_ops::SetCell(negative, {f, " ba"});
    return Aspect(negative, kNegativeCompletive);
  }
  Cells cells = VerbCells(f);
  particle::PutPersonWords(cells, kTables, kCompletiveRow, "", " ", kPersons);
  return rule_ops::JoinCells(cells, kPersons);
}

// On the verbal noun: inàà karàntâwaa, negative baa nàà karàntâwaa; the
// relative (Mood 1) on the verb: ... nakèè karàntA.
std::string BuildContinuative(VerbRecord r) {
  if (r.Mood != 0) return r.Compound == 0 ? Aspect(RuledVerb(r), kRelativeContinuative, kRelative) : NoAspect();
  const Cell noun = VerbalNoun(r.Stem, kTables.TypeRules(r.VerbType));
  return Aspect(noun, r.Compound == 0 ? kContinuative : kNegativeContinuative);
}

std::string BuildHabitual(VerbRecord r) { return Aspect(r.Stem, kHabitual); }

// Future zân karàntA, indefinite future (Mood 1) nâ karàntA; the conditional
// slot (FutureSelector 0) is the subjunctive ìn karàntA, whatever the rest.
std::string BuildFuture(VerbRecord r) {
  const Cell f = RuledVerb(r);
  if (r.FutureSelector == 0) return Aspect(f, kSubjunctive);
  if (r.Compound != 0) return NoAspect();
  return Aspect(f, r.Mood == 0 ? kFuture : kIndefiniteFuture);
}

// kàràntA and ku kàràntA: low tones but on the last vowel.
std::string BuildImperative(VerbRecord r) {
  const std::string_view rules = kTables.TypeRules(r.VerbType);
  SStr<engine::kStemCap> x(particle::Ruled(r.Stem, rules, "5a"));
  x = MarkLowTones(x);
  x = particle::Ruled(x, rules, "5b");
  Cells cells;
  cells[2] = x;
  rule_ops::SetCell(cells[5], {"ku ", x});
  return rule_ops::JoinCells(cells);
}

const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildFuture = BuildFuture,
    .BuildImperative = BuildImperative,
    // The stem with the type's "0a" (else the own "0a") and the own "0b".
    .BuildRoot = particle::BuildInfinitive<kLanguage>,
    .BuildVerbalNoun = BuildVerbalNoun,
    .BuildCompletive = BuildCompletive,
    .BuildContinuative = BuildContinuative,
    .BuildHabitual = BuildHabitual,
};

}  // namespace taiv_hau
