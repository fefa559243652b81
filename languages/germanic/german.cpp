// German (langid 22).
//
// The analyser reads the infinitive in lower case with single blanks, takes
// "sich " off the front (a reflexive verb, whose forms carry no pronoun) and
// leaves the infinitive without its ending in Stem: two letters (mach for
// machen), or as many as the type's "0d" from-text has (se for sein, wander
// for wandern). A prefix stays part of Stem (ankomm); the prefix codes of the
// verb's own rules ("0c" separable, "0d" inseparable, "0e" both, see the
// Germanic kit) say what the builders do with it.
//
// The keys of a type: "1a" and "3a" respell the stem of the whole present and
// past; "1b" cells 2 and 3 of the present (gibst, gibt), "1g" cells 1 to 3
// (kann), "1c" cell 1 (in the subjunctive every cell), "1d" cell 5; "3b" every
// cell of the past, "3e" cells 1 and 3, "3g" cells 1, 3 and 5, "3c" every cell
// of the past subjunctive (the umlaut: "3c{a>ä}"); "1s", "1t", "3s", "3t" give
// the indicative and subjunctive cells person by person in place of endings
// (bin, bist, ist); "1p", "1q", "3p", "3q" n name the ending set of the
// German ending list, set 1 when none is named. As further alternatives:
// "1e" cell 2, "1f" cells 2 and 3, "1h" cell 1 (subjunctive cells 1 to 3),
// "3d" every cell of the past subjunctive, "3f" and "3h" a second past built
// on the unchanged stem (buk;backte). The participle takes "ge" (none for type
// 108, the verbs in -ieren) and "4c", "4a" its changes, "4b" a second form; the
// imperative is "5b" on the stem, else the present's 1st singular, or with
// "5p" n person n less its last letter (gib), "5c" its second form (komm+);
// "6a" makes the present participle (s*eiend). Own rules may respell the stem
// ("0x"), the infinitive ("0a"), name the auxiliary ("E" sein, "A" haben, a
// bare "2" both) and give a second past or participle ("3d", "3f", "4a", "4b").
//
// Marks come from the type rules as they are written: "*" in front of an
// irregular part, "+" where a letter was dropped or added at the seam, "_" a
// form that is not used, "½" an archaic alternative.
#include "languages/germanic/german.h"

#include <algorithm>
#include <array>

#include "engine/listkit.h"
#include "engine/toolkit.h"
#include "languages/germanic/germanic_kit.h"
#include "languages/shared/frame.h"
#include "languages/shared/kept.h"
#include "languages/shared/rule_ops.h"
#include "languages/shared/rule_reads.h"

using engine::SStr;
using engine::VerbRecord;
using germanic::Cell;
using rule_ops::Cells;
using rule_ops::Rule;
using rule_ops::RuleKeys;

namespace taiv_ger {
namespace {

constexpr rule_ops::LanguageTables kTables{22, ""};

// The auxiliary of the future and of the conditional, person by person.
constexpr std::string_view kFuture = "werde/wirst/wird/werden/werdet/werden/";
constexpr std::string_view kConditional = "würde/würdest/würde/würden/würdet/würden/";
// The participle prefix (gemacht), the present participle's ending (machend)
// and the particle in front of a reflexive infinitive (sich waschen).
constexpr std::string_view kParticiplePrefix = "ge";
constexpr std::string_view kPresentParticiple = "end";
constexpr std::string_view kReflexive = "sich ";
// The verbs in -ieren take no "ge": studiert.
constexpr int kNoGeType = 108;

// Code page 1252 in lower case: A-Z, the accented capitals À-Þ (not the sign
// ×), Š, Œ, Ž and Ÿ.
constexpr auto kLower = [] {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = static_cast<unsigned char>(c);
  for (int c = 'A'; c <= 'Z'; ++c) table[c] = static_cast<unsigned char>(c + 32);
  for (int c = 0xC0; c <= 0xDE; ++c)
    if (c != 0xD7) table[c] = static_cast<unsigned char>(c + 32);
  table[0x8A] = 0x9A;
  table[0x8C] = 0x9C;
  table[0x8E] = 0x9E;
  table[0x9F] = 0xFF;
  return table;
}();

// text normalised into out (cut at its size).
template <class Out>
void Normalize(std::string_view text, Out& out) {
  bool blank = false;  // a blank waits to go in before the next letter
  for (const char c : text) {
    if (c == ' ') {
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += static_cast<char>(kLower[static_cast<unsigned char>(c)]);
  }
}

// The endings of a row: the type's person list under listKey in their place
// (bin/bist/ist), else the ending set that setKey names, set 1 when it names
// none or one below 1. True when the endings came from a set.
bool AddEndings(Cells& c, const RuleKeys& tr, std::string_view listKey, std::string_view setKey) {
  if (const Rule persons = tr.Find(listKey)) {
    // Item i replaces in cell i by one change, the item taken whole.
    for (int p = 1; p <= 6; ++p) c[p] = rule_ops::PersonItemForm(c[p], persons.from, persons.to, p);
    return false;
  }
  rule_ops::AppendEndingSet(c, kTables, std::max(tr.Value(setKey), 1));
  return true;
}

// Cells 2 and 3 of the present get a further form each: the cell with from
// replaced by item 1, resp. item 2, of the rule's list.
void AddSecondAndThirdPerson(Cells& c, const Rule& rule) {
  for (int k = 1; k <= 2; ++k) {
    Cell& cell = c[k + 1];
    rule_ops::SetCell(cell, {cell, ";", rule_ops::PersonItemForm(cell, rule.from, rule.to, k)});
  }
}

// A second past on the stem as it came into the builder, one alternative a
// person for as many persons as the rule's list has items (backte beside buk).
void AddSecondPast(Cells& c, const Rule& rule, std::string_view unchanged) {
  if (!rule) return;
  const int count = engine::SlashCount(rule.to);
  for (int k = 1; k <= count; ++k)
    rule_ops::SetCell(c[k], {c[k], ";", rule_ops::PersonItemForm(unchanged, rule.from, rule.to, k)});
}

// The infinitive without its closing "/".
Cell Infinitive(VerbRecord& r, std::string_view typeRules) {
  if (const Rule own = rule_ops::FindRule("0a", r.OwnRules)) r.Stem = own.ApplyTo(r.Stem);
  Cell form;
  if (r.Reflexive == 1) form = kReflexive;
  form += r.Stem;
  form += germanic::InfinitiveEnding(typeRules);
  return form;
}

// The verbs in -eln and -ern (infinitive ending "n" after l or r): their 1st
// and 3rd plural are the infinitive in the subjunctive too, the e of -en
// dropped as in the indicative.
bool DropsTheEOfEn(std::string_view stem, std::string_view typeRules) {
  return germanic::InfinitiveEnding(typeRules).view() == "n" &&
         (engine::EndsWith(stem, "el") || engine::EndsWith(stem, "er"));
}

}  // namespace

std::string NormalizeInput(std::string_view text) {
  std::string out;
  Normalize(text, out);
  return out;
}

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, VerbRecord& r) {
  SStr<engine::kTextCap> normal;
  Normalize(infinitive, normal);
  std::string_view verb = normal;
  r.Reflexive = 0;
  if (engine::StartsWith(verb, kReflexive)) {
    r.Reflexive = 1;
    verb.remove_prefix(kReflexive.size());
  }
  r.Stem = verb;
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  if (r.VerbType == 0) {
    r.ConjClass = 0;
    return;
  }
  r.ConjClass = 1;
  const std::string_view typeRules = kTables.TypeRules(r.VerbType);
  germanic::CutInfinitiveEnding(r.Stem, typeRules);
  rule_ops::RespellStem(r.Stem, r.OwnRules);
  r.AuxChoice = germanic::AuxChoice(typeRules, r.OwnRules, r.AuxChoice);
}

std::string BuildInfinitive(VerbRecord r) { return rule_ops::OneCell(Infinitive(r, kTables.TypeRules(r.VerbType))); }

namespace {

// The presents this thread made last, which the imperative reads its form off.
rule_ops::KeptByRecord<std::string>& Presents() {
  static thread_local rule_ops::KeptByRecord<std::string> kept;
  return kept;
}

std::string Present(VerbRecord r) {
  const RuleKeys tr(kTables.TypeRules(r.VerbType));
  if (const Rule rule = tr.Find("1a")) r.Stem = rule.ApplyTo(r.Stem);
  Cells c;
  rule_ops::FillCells(c, r.Stem);
  if (r.Mood == 0) {
    rule_ops::ApplyRule(c, "32", tr.Find("1b"));
    rule_ops::ApplyRule(c, "123", tr.Find("1g"));
    rule_ops::ApplyRule(c, "1", tr.Find("1c"));
    rule_ops::ApplyRule(c, "5", tr.Find("1d"));
    AddEndings(c, tr, "1s", "1p");
    rule_ops::AddRuleAlternative(c, "2", tr.Find("1e"));
    if (const Rule rule = tr.Find("1f")) AddSecondAndThirdPerson(c, rule);
    rule_ops::AddRuleAlternative(c, "1", tr.Find("1h"));
  } else {
    rule_ops::ApplyRule(c, "123456", tr.Find("1c"));
    AddEndings(c, tr, "1t", "1q");
    if (DropsTheEOfEn(r.Stem, kTables.TypeRules(r.VerbType))) {
      // wir angeln, sie wandern: the indicative's form, not ang+len.
      const int first = 6 * (std::max(tr.Value("1p"), 1) - 1);
      for (const int p : {4, 6}) rule_ops::SetCell(c[p], {r.Stem, kTables.SuffixItem(first + p)});
    }
    rule_ops::AddRuleAlternative(c, "123", tr.Find("1h"));
  }
  germanic::PutPrefixesBehind(c, germanic::ReadPrefixCodes(r.OwnRules));
  return rule_ops::JoinCells(c);
}

}  // namespace

std::string BuildPresent(VerbRecord r) {
  std::string present = Present(r);
  Presents().Keep(r, present);
  return present;
}

std::string BuildPast(VerbRecord r) {
  const RuleKeys tr(kTables.TypeRules(r.VerbType));
  SStr<20> unchanged(r.Stem.view());
  if (const Rule rule = tr.Find("3a")) r.Stem = rule.ApplyTo(r.Stem);
  Cells c;
  rule_ops::FillCells(c, r.Stem);
  if (r.Mood == 1) {
    rule_ops::ApplyRule(c, "123456", tr.Find("3c"));
    if (AddEndings(c, tr, "3t", "3q")) {
      rule_ops::AddRuleAlternative(c, "123456", tr.Find("3d"));
      rule_ops::AddRuleAlternative(c, "123456", rule_ops::FindRule("3d", r.OwnRules));
    }
  } else {
    rule_ops::ApplyRule(c, "123456", tr.Find("3b"));
    rule_ops::ApplyRule(c, "13", tr.Find("3e"));
    rule_ops::ApplyRule(c, "135", tr.Find("3g"));
    AddEndings(c, tr, "3s", "3p");
    AddSecondPast(c, rule_ops::FindRule("3f", r.OwnRules), unchanged);
    AddSecondPast(c, tr.Find("3f"), unchanged);
    AddSecondPast(c, tr.Find("3h"), unchanged);
  }
  germanic::PutPrefixesBehind(c, germanic::ReadPrefixCodes(r.OwnRules));
  return rule_ops::JoinCells(c);
}

std::string BuildFuture(VerbRecord r) {
  const Cell infinitive = Infinitive(r, kTables.TypeRules(r.VerbType));
  rule_ops::ListItems auxiliary(r.FutureSelector == 1 ? kFuture : kConditional, '/');
  Cells c;
  for (int p = 1; p <= 6; ++p) rule_ops::SetCell(c[p], {auxiliary.Next(), " ", infinitive});
  return rule_ops::JoinCells(c);
}

std::string BuildPresentParticiple(VerbRecord r) {
  if (const Rule rule = rule_ops::FindRule("6a", kTables.TypeRules(r.VerbType)))
    return rule_ops::OneCell(rule.ApplyTo(r.Stem));
  return rule_ops::Cat({r.Stem, kPresentParticiple, "/"});
}

namespace {

// The participle reads the verb's stem, type and own rules alone.
std::string Participle(const VerbRecord& r) {
  const std::string_view typeRules = kTables.TypeRules(r.VerbType);
  const germanic::PrefixCodes codes = germanic::ReadPrefixCodes(r.OwnRules);
  germanic::ParticipleStart start = germanic::StartParticiple(r.Stem, codes, kParticiplePrefix);
  if (r.VerbType == kNoGeType && start.front == kParticiplePrefix) start.front.clear();
  Cell participle;
  rule_ops::SetCell(participle, {start.front, start.stem});
  germanic::PutSeparableInFront(participle, codes);
  // Three keys are read: each read plainly (a table of the keys costs more).
  for (const auto& [key, rules] : {std::pair{"4c", typeRules}, {"4a", r.OwnRules.view()}, {"4a", typeRules}})
    if (const Rule rule = rule_ops::FindRule(key, rules)) rule_ops::ReplaceInCell(participle, rule.from, rule.to);
  germanic::AddBothWaysForm(participle, codes, kParticiplePrefix);
  germanic::AddParticipleAlternative(participle, typeRules, r.OwnRules);
  return rule_ops::OneCell(participle);
}

}  // namespace

std::string BuildParticiple(VerbRecord r, int /*kind*/) { return rule_ops::KeptWhateverTheTense<Participle>(r); }

std::string BuildImperative(VerbRecord r) {
  r.Mood = 0;
  const std::string_view typeRules = kTables.TypeRules(r.VerbType);
  const germanic::PrefixCodes codes = germanic::ReadPrefixCodes(r.OwnRules);
  // The present is read only where the form comes from it.
  std::string made;
  std::string_view present;
  if (!rule_ops::Has("5b", typeRules)) {
    const std::string* kept = Presents().Find(r);
    present = kept != nullptr ? *kept : (made = BuildPresent(r));
  }
  Cells c;
  c[2] = germanic::ImperativeForm(r.Stem, typeRules, codes, present);
  if (const Rule second = rule_ops::FindRule("5c", typeRules)) {
    // The change is made on the verb, not on a separable prefix behind it:
    // gehe weg gives geh+ weg (not gehe w+g), leih aus gives leihe aus.
    std::string_view verb = c[2];
    std::string_view behind;
    if (codes.separable) {
      const std::string tail = rule_ops::Cat({" ", codes.sep});
      if (engine::EndsWith(verb, tail)) {
        behind = verb.substr(verb.size() - tail.size());
        verb.remove_suffix(tail.size());
      }
    }
    const std::string form = second.ApplyTo(verb);
    rule_ops::SetCell(c[2], {c[2], ";", form, behind});
  }
  return rule_ops::JoinCells(c);
}

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildInfinitive = BuildInfinitive,
    .BuildPresent = BuildPresent,
    .BuildPast = BuildPast,
    .BuildFuture = BuildFuture,
    .BuildImperative = BuildImperative,
    .BuildParticiple = BuildParticiple,
    .BuildPresentParticiple = BuildPresentParticiple,
};

}  // namespace taiv_ger
