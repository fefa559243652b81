// The language of langid 32 (code cab), which the library gives no name.
//
// The verb has one form for every person, built with endings. The analyser
// drops a final " sig" (the verb is the same with it or without) and the verb's
// last letter, its class letter (fala: Stem "fal"), then respells the stem by
// the verb's own "0x". The class is the number of the type's "0c" (a type
// without one gives 255: no class letter); a word the database lacks takes type
// and class from its last letter: a 1, i 3, u 5, m 6, any other is no verb.
// The active stem is the stem and its class's active letter (fala), the
// passive stem the stem and its passive letter (falá); the verb's own "0A" and
// "0B" respell the stem into either instead.
//
// Present: the active stem, or the passive stem and "du" (faládu). Past: the
// passive stem and "ba" for the active, "da" for the passive (falába, faláda).
// The type's keys put a ruled form of the stem in their place: "1a" in either
// present, "1b" in the active and "1c" in the passive one, "1f" a further
// active form; "3a" in either past (and nothing else then), "3b" in the active
// and "3c" in the passive one, "3f" and "3g" further active forms (sér: *éra;
// sé*rba). Every verb is Reflexive, so that the pronoun column shows the
// person labels of the list's second row (Sg.1 ... Pl.3).
#include <array>

#include "engine/module.h"
#include "engine/toolkit.h"
#include "languages/shared/frame.h"
#include "languages/shared/particle_kit.h"
#include "languages/shared/rule_reads.h"

namespace taiv_cab {
namespace {

using engine::SStr;
using engine::VerbRecord;
using particle::Cell;
using particle::Ruled;

constexpr rule_ops::LanguageTables kTables{32, ""};

// A word the database lacks: its last letter gives type and class (fala 1).
constexpr particle::LetterType kDefaults[] = {{"a", 1, 1}, {"i", 3, 3}, {"u", 5, 5}, {"m", 6, 6}};

// The letters of classes 1 to 6 on the active and the passive stem: fal+a,
// fal+á; any other class adds nothing.
struct ClassLetters {
  std::string_view active;
  std::string_view passive;
};
constexpr std::array<ClassLetters, 6> kClassLetters{
    {{"a", "á"}, {"i", "e"}, {"i", "i"}, {"u", "o"}, {"u", "u"}, {"m", "m"}}};

ClassLetters LettersOf(int cls) { return cls >= 1 && cls <= 6 ? kClassLetters[cls - 1] : ClassLetters{}; }

// A class stem: the own key's respelling of the stem, else the stem and its
// class letter.
SStr<31> ClassStem(const VerbRecord& r, std::string_view ownKey, std::string_view letter) {
  if (const rule_ops::Rule rule = rule_ops::FindRule(ownKey, r.OwnRules)) return SStr<31>(rule.ApplyTo(r.Stem));
  SStr<31> stem(r.Stem);
  stem += letter;
  return stem;
}

SStr<31> ActiveStem(const VerbRecord& r) { return ClassStem(r, "0A", LettersOf(r.ConjClass).active); }
SStr<31> PassiveStem(const VerbRecord& r) { return ClassStem(r, "0B", LettersOf(r.ConjClass).passive); }

// form + ";" + the ruled form of key, where the type has key.
void AddRuled(Cell& form, const VerbRecord& r, const rule_ops::RuleKeys& keys, std::string_view rules,
              std::string_view key) {
  if (keys.Has(key)) rule_ops::SetCell(form, {form, ";", Ruled(r.Stem, rules, key)});
}

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  if (engine::EndsWith(verb, " sig")) verb.remove_suffix(4);
  r.Stem = verb;
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  if (r.VerbType > 0) {
    r.ConjClass = static_cast<std::uint8_t>(engine::RuleValue("0c", kTables.TypeRules(r.VerbType)));
  } else if (const particle::LetterType* row = particle::DefaultType(r.Stem, kDefaults)) {
    r.VerbType = static_cast<std::uint8_t>(row->type);
    r.ConjClass = static_cast<std::uint8_t>(row->cls);
  }
  if (r.VerbType > 0) {
    r.Stem.cut(r.Stem.size() - 1);
    rule_ops::RespellStem(r.Stem, r.OwnRules);
  }
  r.Reflexive = 1;
}

std::string BuildInfinitive(VerbRecord r) {
  const std::string_view rules = kTables.TypeRules(r.VerbType);
  const bool ruled = rule_ops::Has("0a", rules) || rule_ops::Has("0a", r.OwnRules);
  const SStr<31> text = ruled ? SStr<31>(r.Stem) : ActiveStem(r);
  std::string form = rule_ops::RuledForm(text, rules, r.OwnRules);
  form += '/';
  return form;
}

std::string BuildPresent(VerbRecord r) {
  const std::string_view rules = kTables.TypeRules(r.VerbType);
  const rule_ops::RuleKeys keys(rules);
  const bool passive = r.Mood != 0;
  Cell form;
  if (passive)
    rule_ops::SetCell(form, {PassiveStem(r), "du"});
  else
    form = ActiveStem(r);
  if (keys.Has("1a")) form = Ruled(r.Stem, rules, "1a");
  if (passive) {
    if (keys.Has("1c")) form = Ruled(r.Stem, rules, "1c");
  } else {
    if (keys.Has("1b")) form = Ruled(r.Stem, rules, "1b");
    AddRuled(form, r, keys, rules, "1f");
  }
  return particle::SameForAllPersons(form);
}

std::string BuildPast(VerbRecord r) {
  const std::string_view rules = kTables.TypeRules(r.VerbType);
  const rule_ops::RuleKeys keys(rules);
  const bool passive = r.Mood != 0;
  Cell form;
  rule_ops::SetCell(form, {PassiveStem(r), passive ? "da" : "ba"});
  if (keys.Has("3a")) {
    form = Ruled(r.Stem, rules, "3a");
  } else if (passive) {
    if (keys.Has("3c")) form = Ruled(r.Stem, rules, "3c");
  } else {
    if (keys.Has("3b")) form = Ruled(r.Stem, rules, "3b");
    AddRuled(form, r, keys, rules, "3f");
    AddRuled(form, r, keys, rules, "3g");
  }
  return particle::SameForAllPersons(form);
}

}  // namespace

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildInfinitive = BuildInfinitive,
    .BuildPresent = BuildPresent,
    .BuildPast = BuildPast,
};

}  // namespace taiv_cab
