// Old English (langid 23).
//
// Six person cells. The analyser leaves the infinitive without its last two
// letters in Stem (bind for bindan, neri for nerian), or without its last one
// where the type has "0z" (the infinitives in a bare -n); then the verb's own
// "0x" and the type's respell it (ridan: rïd). A verb the database lacks gets
// its type from its ending (-nnan, -llan, -ndan, -ldan, -rdan 9, -ttan 10,
// -ian 1, -an 5), so strong, irregular and second-class verbs are listed.
//
// Keys of a type (RL: the last "from" of a text made "to"). "1o" n gives the
// type a class vowel V (1 o, 2 ä, 3 ö): the infinitive ends in V + n, the
// present writes V for the e of the 1sg and the a of the plural, the
// imperative and the present participle take it too. The bare "1k" drops the
// stem's last letter for "+" in the present 2sg and 3sg and the whole past
// (nerian: ner+st, ner+ede), and the participle loses it; the bare "2k" does
// the same in the past only. Present: "1v" the present stem; "1c" (2, 3), "1l"
// (1-3), "1d" (2), "1i" (4-6) respell the stem before the endings of "1p";
// "1f" (2, 3), "1g" (3), "1j" (2), "1r" (1) respell the forms; "1h" (2, 3),
// "1m" (4-6), "1q" (1-3) and, in the subjunctive, "1n" (1-3) add the
// respelled forms. Past: "2v" the past stem; "2c" (1, 3) and "2d" (2, 4-6) its
// grades, "2d" also the subjunctive's stem; "3p" n the endings; "2e" (1, 3),
// "2f" (all), "2g" (4-6), "2h" (all, subjunctive too) add forms. "4c" the
// participle stem, "4a" the participle, "4b" a second one; "5c", "5a" the
// present participle; "5p" the imperative's endings, "5g" (2sg), "5h" (a
// second 2sg), "5i" (2pl). "0a" the infinitive. The verb's own "0x", "0b" (a
// second infinitive), "0d" (its inseparable prefix, which the participle
// writes instead of ge-), "2v", "2c", "2d", "2g", "4a" and "4b" do what the
// type's do, after them.
//
// Marks come from the tables ("*" at an irregular part, "+" where a seam
// changed a letter, "½" on an archaic form), beside the "+" of the bare
// "1k". Long vowels are ä ë ï ö ü and :æ until the Unicode output. Letters a
// form may lack stand in parentheses until the list is expanded, the form
// without them first (s(t): s;st).
#include "languages/germanic/old_english.h"

#include <algorithm>

#include "engine/toolkit.h"
#include "languages/germanic/old_germanic.h"
#include "languages/shared/frame.h"
#include "languages/shared/rule_reads.h"

using engine::SStr;
using engine::VerbRecord;
using old_germanic::Order;
using rule_ops::Cells;
using rule_ops::FindRule;
using rule_ops::Rule;
using rule_ops::RuleKeys;

namespace conj_Oen {
namespace {

constexpr rule_ops::LanguageTables kTables{23, ""};
constexpr int kPersons = 6;
constexpr std::string_view kAll = "123456";

// The endings of the present subjunctive: set 7 (e, e, e, en, en, en) for
// every type.
constexpr int kSubjunctiveSet = 7;
// The past's endings come after the present's: "3p" n is set n + 7 in the
// indicative (set 8: ede, edes(t) ...), set n + 11 in the subjunctive (set 12:
// ede, ede ...); a type without "3p" reads sets 6 and 10.
constexpr int kPastSetOffset = 7;
constexpr int kPastSubjunctiveSetOffset = 11;
// The imperative's: "5p" n is set n + 15, of which the 2sg and 2pl items are
// read (set 16: -e, -aþ; set 17: -+, -aþ).
constexpr int kImperativeSetOffset = 15;

// The class vowel of "1o" n: 1 o, 2 ä, 3 ö (dön, gän, seon); "" for none.
constexpr std::string_view kClassVowels[] = {"", "o", "ä", "ö"};

std::string_view ClassVowel(const RuleKeys& type) {
  const int n = type.Value("1o");
  return n >= 1 && n <= 3 ? kClassVowels[n] : kClassVowels[0];
}

// Whether the type has the key bare ("1k", not "1k{...}" or "1k2").
bool Bare(const RuleKeys& type, std::string_view key) { return type.Gives(key, 0); }

// The stem with "+" for its last letter (the bare "1k" and "2k": ner+).
SStr<engine::kCellCap> Shortened(std::string_view stem) { return rule_ops::Cat({engine::DropLast(stem, 1), "+"}); }

// Type 23 writes its participle stem as "4ac{ü>+u}" where type 24 has
// "4c{ü>+u}". Keys match as prefixes, so read as it stands the entry would
// answer for "4a" with the text "{ü" and hide the "4a{>*en}" behind it
// (brucan: gebrūc). The participle reads it as the "4c" it stands for, in a
// copy made in respelled; every other type's rules are read where they lie,
// through the type's index.
std::string_view ParticipleRules(std::string_view rules, SStr<engine::kRulesCap>& respelled) {
  std::size_t at = rules.starts_with("4ac{") ? 0 : rules.find("/4ac{");
  if (at == std::string_view::npos) return rules;
  if (rules[at] == '/') ++at;
  respelled = rule_ops::Cat({rules.substr(0, at + 1), rules.substr(at + 2)});
  return respelled;
}

// The six cells of the present as the keys of its mood make them.
void PresentCells(const VerbRecord& r, const RuleKeys& type, Cells& c) {
  SStr<engine::kStemCap> stem = r.Stem;
  if (const Rule v = type.Find("1v")) stem = v.ApplyTo(r.Stem);
  rule_ops::FillCells(c, stem);
  if (r.Mood == 0) {
    if (Bare(type, "1k"))
      for (int p : {2, 3}) c[p] = Shortened(c[p]);
    rule_ops::ApplyRule(c, "23", type.Find("1c"));
    rule_ops::ApplyRule(c, "123", type.Find("1l"));
    rule_ops::ApplyRule(c, "2", type.Find("1d"));
    rule_ops::ApplyRule(c, "456", type.Find("1i"));
    rule_ops::AppendEndingSet(c, kTables, type.Value("1p"));
  } else {
    rule_ops::AppendEndingSet(c, kTables, kSubjunctiveSet);
  }
  rule_ops::ApplyRule(c, "23", type.Find("1f"));
  if (r.Mood == 0) {
    rule_ops::ApplyRule(c, "3", type.Find("1g"));
    rule_ops::AddRuleAlternative(c, "23", type.Find("1h"));
    rule_ops::ApplyRule(c, "2", type.Find("1j"));
    rule_ops::ApplyRule(c, "1", type.Find("1r"));
    rule_ops::AddRuleAlternative(c, "456", type.Find("1m"));
    rule_ops::AddRuleAlternative(c, "123", type.Find("1q"));
  } else {
    rule_ops::AddRuleAlternative(c, "123", type.Find("1n"));
  }
  // The class vowel in place of the ending's e (1sg) and a (plural); the
  // subjunctive's singular takes the 1sg form (gä, gä, gä, gän ...).
  const std::string_view vowel = ClassVowel(type);
  if (vowel.empty()) return;
  if (r.Mood == 0) {
    rule_ops::ReplaceInCell(c[1], "e", vowel);
    rule_ops::ReplaceInCells(c, "456", "a", vowel);
  } else {
    c[2] = c[1];
    c[3] = c[1];
    rule_ops::ReplaceInCells(c, kAll, "e", vowel);
  }
}

}  // namespace
}  // namespace conj_Oen

namespace taiv_Oen {

using conj_Oen::kAll;
using conj_Oen::kPersons;
using conj_Oen::kTables;

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  r.Reflexive = 0;
  if (r.VerbType == 0) return;
  // Two keys read once: the plain reads, without RuleKeys's pass over the rules.
  const std::string_view type = kTables.TypeRules(r.VerbType);
  r.Stem.cut(r.Stem.size() - (rule_ops::Has("0z", type) ? 1 : 2));
  rule_ops::RespellStem(r.Stem, r.OwnRules);
  if (const Rule x = FindRule("0x", type)) r.Stem = x.ApplyTo(r.Stem);
}

std::string BuildInfinitive(VerbRecord r) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  const std::string_view vowel = conj_Oen::ClassVowel(type);
  std::string form;
  if (type.Has("0z"))
    form = rule_ops::Cat({r.Stem, "n"});
  else
    form = rule_ops::Cat({r.Stem, vowel.empty() ? "a" : vowel, "n"});
  if (const Rule a = type.Find("0a")) form = a.ApplyTo(r.Stem);
  if (const Rule b = FindRule("0b", r.OwnRules)) form = rule_ops::Cat({form, ";", b.to});
  return old_germanic::OneCell(form, false);
}

std::string BuildPresent(VerbRecord r) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  Cells c;
  conj_Oen::PresentCells(r, type, c);
  return old_germanic::JoinExpanded(c, kPersons, Order::ShortFirst);
}

std::string BuildPast(VerbRecord r) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  SStr<engine::kStemCap> stem = r.Stem;
  if (conj_Oen::Bare(type, "1k") || conj_Oen::Bare(type, "2k")) stem = conj_Oen::Shortened(stem);
  if (const Rule v = type.Find("2v")) stem = v.ApplyTo(stem);
  if (const Rule v = FindRule("2v", r.OwnRules)) stem = v.ApplyTo(stem);
  Cells c;
  // The type's vowel changes, then the verb's own (seon takes tēon's present
  // and its own past: s*eah, s*:ægon;s*äwon). The subjunctive's cells all
  // take the stem of "2d".
  const auto grade = [&](const Rule& c13, const Rule& d) {
    if (r.Mood != 0) {
      if (d) stem = d.ApplyTo(stem);
      return;
    }
    rule_ops::ApplyRule(c, "13", c13);
    rule_ops::ApplyRule(c, "2456", d);
  };
  if (r.Mood == 0) rule_ops::FillCells(c, stem);
  grade(type.Find("2c"), type.Find("2d"));
  grade(FindRule("2c", r.OwnRules), FindRule("2d", r.OwnRules));
  const int n = type.Value("3p");
  if (r.Mood != 0) {
    rule_ops::FillCells(c, stem);
    rule_ops::AppendEndingSet(c, kTables, n + conj_Oen::kPastSubjunctiveSetOffset);
  } else {
    rule_ops::AppendEndingSet(c, kTables, n + conj_Oen::kPastSetOffset);
    rule_ops::AddRuleAlternative(c, "13", type.Find("2e"));
    rule_ops::AddRuleAlternative(c, kAll, type.Find("2f"));
    rule_ops::AddRuleAlternative(c, "456", type.Find("2g"));
    rule_ops::AddRuleAlternative(c, "456", FindRule("2g", r.OwnRules));
  }
  rule_ops::AddRuleAlternative(c, kAll, type.Find("2h"));
  return old_germanic::JoinExpanded(c, kPersons, Order::ShortFirst);
}

std::string BuildImperative(VerbRecord r) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  const int first = conj_Oen::kPersons * (type.Value("5p") + conj_Oen::kImperativeSetOffset - 1);
  Cells c;
  rule_ops::SetCell(c[2], {r.Stem, kTables.SuffixItem(first + 2)});
  rule_ops::SetCell(c[5], {r.Stem, kTables.SuffixItem(first + 5)});
  // The class vowel: seon gives së+oh, sëoþ; gan gä, gäþ.
  switch (type.Value("1o")) {
    case 1:
      c[2] += "oh";
      rule_ops::ReplaceInCell(c[5], "a", "o");
      break;
    case 2:
      c[2] += "ä";
      rule_ops::ReplaceInCell(c[5], "a", "ä");
      break;
    case 3:
      c[2] += "ö";
      rule_ops::ReplaceInCell(c[5], "a", "ö");
      break;
    default:
      break;
  }
  rule_ops::ApplyRule(c, "2", type.Find("5g"));
  rule_ops::AddRuleAlternative(c, "2", type.Find("5h"));
  rule_ops::ApplyRule(c, "5", type.Find("5i"));
  return old_germanic::JoinExpanded(c, kPersons, Order::ShortFirst);
}

std::string BuildParticiple(VerbRecord r, int /*kind*/) {
  SStr<engine::kRulesCap> respelled;
  const RuleKeys type(conj_Oen::ParticipleRules(kTables.TypeRules(r.VerbType), respelled));
  // An inseparable prefix takes the place of ge- (forberan: forb*oren); the
  // stem loses it first, so it is not written twice.
  std::string_view prefix = "ge";
  std::string_view stem = r.Stem;
  const Rule inseparable = FindRule("0d", r.OwnRules);
  if (inseparable) {
    prefix = inseparable.to.view().substr(0, 10);
    stem.remove_prefix(std::min(prefix.size(), stem.size()));
  }
  std::string_view form = stem;
  if (conj_Oen::Bare(type, "1k")) form = form.substr(0, form.size() - std::min<std::size_t>(form.size(), 1));
  std::string participleStem(stem);
  if (const Rule c = type.Find("4c")) participleStem = c.ApplyTo(participleStem);
  Cells c;
  c[1] = old_germanic::RuledParticiple(rule_ops::Cat({prefix, form, "ed"}), prefix, participleStem, type,
                                       r.OwnRules);
  return old_germanic::JoinExpanded(c, 1, Order::ShortFirst);
}

std::string BuildPresentParticiple(VerbRecord r) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  std::string form(r.Stem.view());
  if (const Rule c = type.Find("5c")) form = c.ApplyTo(form);
  switch (type.Value("1o")) {
    case 2: form += "ände"; break;
    case 3: form += "önde"; break;
    default: form += "ende"; break;
  }
  if (const Rule a = type.Find("5a")) form = a.ApplyTo(r.Stem);
  return old_germanic::OneCell(form, false);
}

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildInfinitive = BuildInfinitive,
    .BuildPresent = BuildPresent,
    .BuildPast = BuildPast,
    .BuildImperative = BuildImperative,
    .BuildParticiple = BuildParticiple,
    .BuildPresentParticiple = BuildPresentParticiple,
};

}  // namespace taiv_Oen
