// Gothic (langid 15).
//
// Eight person cells: 1sg, 2sg, 3sg, the dual 1du and 2du, 1pl, 2pl, 3pl. The
// analyser leaves the infinitive without its "an" or "ôn" in Stem (nim for
// niman, salb for salbôn), after the respellings "0x" of the type and of the
// verb; a type with "0z" writes its stem instead (the pair read backwards). The
// class comes from the infinitive: 1 -jan, 4 -nan, 2 -ôn, 3 the rest.
//
// Keys of a type (RL: the last "from" of a text made "to"). Present: "1v" the
// present stem; "1c" (cells 1-3, before the endings), "1k" (2, 3), "1l" (1-3),
// "1d" (2), "1f" (2, 3) respell cells; "1g" gives each person a pair of its own
// (from item i > to item i); "1h" (4-6) and "1i" (all, subjunctive) add the
// respelled cell as a further form; "1p"/"1q" the ending set of the indicative
// and the subjunctive; "1s"/"1t" a whole paradigm, "1F"/"1G" one added as
// further forms. Past: "2r1" reduplicates (haitan: h*aíhait), "2v", "2w", "2a"
// the past stem, "2u" n drops n letters; "2b" (2), "2c" (1-3), "2d", "2e" (4-6)
// the strong stem's grades; "2g" the seam of the singular (bait-t: baist);
// "3p"/"3q" the ending sets, "3h" respells every cell, "3f" adds it respelled,
// "3F"/"3G" a whole paradigm added (gaggan: iddja), "3o" respells the expanded
// cells. "4c" the participle stem, "4a" the participle, "4b" a second one;
// "5c", "5a" the present participle; "5g"-"5l" the imperative's cells; "0a",
// "0b" the infinitive. The verb's own "0x", "0b", "0c", "0d" (a prefix kept
// off the reduplication), "3f", "3g", "3i" (past forms added), "4a", "4b" and
// "5g" (the 2sg imperative) do what the type's do.
//
// Marks come from the tables ("*" before an irregular part, "+" where a seam
// changed a letter, "_" on a form not in use): the module writes none of its
// own beyond "*aí" of the reduplication and "_a" of the class-4 passive.
// Letters a form may lack stand in parentheses until the list is expanded.
// "hv" is one letter (ƕ); the Unicode output writes it so.
//
// The second rendering (Compound 1, tenseids 10, 11, 15 and 16) writes every
// cell for the Gothic alphabet (GothicScript); an empty cell stays empty.
#include "languages/germanic/gothic.h"

#include <array>

#include "engine/toolkit.h"
#include "languages/germanic/old_germanic.h"
#include "languages/shared/frame.h"
#include "languages/shared/kept.h"
#include "languages/shared/rule_reads.h"

using engine::SStr;
using engine::VerbRecord;
using old_germanic::Order;
using rule_ops::Cells;
using rule_ops::FindRule;
using rule_ops::Rule;
using rule_ops::RuleKeys;

namespace conj_Got {
namespace {

constexpr rule_ops::LanguageTables kTables{15, ""};

// The class by the infinitive's ending, tested in this order (nasjan is 1
// though it ends in "an" too); any other infinitive is class 3.
constexpr rule_ops::EndingClass kClasses[] = {{"jan", 1}, {"nan", 4}, {"ôn", 2}};

constexpr int kPersons = 8;
constexpr std::string_view kAll = "12345678";

// Letters a reduplication repeats before "*aí" (falþ: f*aífalþ).
constexpr std::string_view kRepeated = "bdfgjklmnpqrstvw";

// The second rendering of one letter (accents dropped, þ as v).
constexpr auto kScriptLetter = [] {
  std::array<char, 256> t{};
  for (int c = 0; c < 256; ++c) t[c] = static_cast<char>(c);
  auto set = [&](std::string_view from, char to) {
    for (char c : from) t[static_cast<unsigned char>(c)] = to;
  };
  set("áâ", 'a');
  set("éê", 'e');
  set("í", 'i');
  set("óô", 'o');
  set("úû", 'u');
  set("þ", 'v');
  return t;
}();

// Type 102, the type the guess gives every -jan verb (hausjan, sôkjan),
// carries the ô-rules of 101 ("2a{ô>*au}", "4c{ôj>aui}"): the guessed verbs
// would get s*aukida and hausjþs. It is read as the plain -jan type it stands
// for: no "2a", and a participle stem with i for j (hausiþs).
constexpr int kJanType = 102;

std::string_view InfinitiveEnding(const VerbRecord& r) { return r.ConjClass == 2 ? "ôn" : "an"; }

}  // namespace

std::string GothicScript(std::string_view s) {
  s = s.substr(0, 30);
  SStr<30> out(rule_ops::kSeriesMarker);
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == 'h' && i + 1 < s.size() && s[i + 1] == 'v') {
      out += 'x';
      ++i;
    } else {
      out += kScriptLetter[static_cast<unsigned char>(s[i])];
    }
  }
  return out.size() > 2 ? out.str() : std::string();
}

std::string Reduplicate(std::string_view stem) {
  if (stem.empty()) return {};
  const char c = stem[0];
  std::string_view onset;
  if (kRepeated.find(c) != std::string_view::npos) onset = stem.substr(0, 1);
  if (c == 'h') onset = stem.substr(0, engine::At(stem, 2) == 'v' ? 2 : 1);
  return rule_ops::Cat({onset, "*aí", stem});
}

// --- the steps the builders share ---------------------------------------------

namespace {

// The cells as a form list: written for the Gothic alphabet in the second
// rendering, then expanded.
std::string Join(Cells& cells, int compound, int count = kPersons) {
  if (compound == 1)
    for (int p = 1; p <= count; ++p) cells[p] = GothicScript(cells[p]);
  return old_germanic::JoinExpanded(cells, count, Order::LongFirst);
}

void MakePresentCells(const VerbRecord& r, Cells& c);

// The present's cells, kept for the imperative, which reads its forms off the
// present that the present tense has just made of the same record.
void PresentCells(const VerbRecord& r, Cells& c) { rule_ops::KeptCells<MakePresentCells>(r, c); }

// The eight cells of the present as the keys of its mood make them, before the
// join.
void MakePresentCells(const VerbRecord& r, Cells& c) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  const SStr<engine::kStemCap> stem = old_germanic::BeginPresent(c, r, type, kTables, kPersons);
  if (r.Mood == 0) {
    rule_ops::ApplyRule(c, "123", type.Find("1c"));
    rule_ops::AppendEndingSet(c, kTables, type.Value("1p"), kPersons);
    rule_ops::ApplyRule(c, "2", type.Find("1d"));
    if (const Rule g = type.Find("1g")) old_germanic::ReplacePersonItems(c, g, old_germanic::ItemCount(g.from));
    rule_ops::AddRuleAlternative(c, "456", type.Find("1h"));
    old_germanic::SetParadigm(c, stem, type.Find("1s"), kPersons);
  }
  rule_ops::ApplyRule(c, "23", type.Find("1f"));
  old_germanic::AddListedParadigm(c, stem, type.Find(r.Mood == 0 ? "1F" : "1G"));
}

// The reduplicated past stem; a prefix the verb names ("0d", "0c") is kept off
// the reduplication and put back in front.
SStr<engine::kStemCap> ReduplicatedStem(std::string_view stem, std::string_view own) {
  const Rule inseparable = FindRule("0d", own);
  const Rule separable = FindRule("0c", own);
  if (inseparable) stem = stem.substr(std::min<std::size_t>(inseparable.to.size(), stem.size()));
  if (separable) stem = stem.substr(std::min<std::size_t>(separable.to.size(), stem.size()));
  SStr<engine::kStemCap> r(Reduplicate(stem));
  if (inseparable) r = rule_ops::Cat({inseparable.to, r});
  if (separable) r = rule_ops::Cat({separable.to, r});
  return r;
}

}  // namespace
}  // namespace conj_Got

namespace taiv_Got {

using conj_Got::kAll;
using conj_Got::kPersons;
using conj_Got::kTables;

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  r.Reflexive = 0;
  old_germanic::AddLongLRules(r);
  if (r.VerbType == 0) {
    r.ConjClass = 0;
    return;
  }
  const rule_ops::EndingClass* row = rule_ops::FirstMatchingEnding(r.Stem, conj_Got::kClasses);
  r.ConjClass = static_cast<std::uint8_t>(row ? row->cls : 3);
  old_germanic::StemStep(r.Stem, RuleKeys(kTables.TypeRules(r.VerbType)), r.OwnRules,
                         old_germanic::StemZ::Backwards);
}

std::string BuildInfinitive(VerbRecord r) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  const std::string form = rule_ops::Cat({r.Stem, conj_Got::InfinitiveEnding(r)});
  std::string infinitive =
      old_germanic::RuledInfinitive(form, r.Stem, type, r.OwnRules, old_germanic::StemZ::Backwards);
  if (r.Compound == 1) infinitive = conj_Got::GothicScript(infinitive);
  infinitive += '/';
  return infinitive;
}

std::string BuildPresent(VerbRecord r) {
  Cells c;
  conj_Got::PresentCells(r, c);
  return conj_Got::Join(c, r.Compound);
}

std::string BuildPast(VerbRecord r) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  const std::string_view own = r.OwnRules;
  const std::string_view analysed = r.Stem;
  SStr<engine::kStemCap> stem = r.Stem;
  if (type.Gives("2r", 1)) stem = conj_Got::ReduplicatedStem(stem, own);
  stem = old_germanic::PastStem(stem, analysed, type, r.Mood == 0, r.VerbType != conj_Got::kJanType);
  Cells c;
  old_germanic::PastCells(c, stem, type, kTables, kPersons, "123", r.Mood == 0);
  if (r.Mood == 0) old_germanic::ReplacePersonItems(c, type.Find("2g"), 3);
  rule_ops::ApplyRule(c, kAll, type.Find("3h"));
  rule_ops::AddRuleAlternative(c, kAll, type.Find("3f"));
  if (r.Mood != 0) old_germanic::AddParadigm(c, analysed, FindRule("3i", own), kPersons);
  old_germanic::AddListedParadigm(c, analysed, type.Find(r.Mood == 0 ? "3F" : "3G"));
  old_germanic::AddListedParadigm(c, analysed, FindRule(r.Mood == 0 ? "3f" : "3g", own));
  const std::string list = conj_Got::Join(c, r.Compound);
  return old_germanic::ReplaceInEachCell(list, type.Find("3o"));
}

std::string BuildPassive(VerbRecord r) {
  std::string_view vowel = "a";
  if (r.ConjClass == 2) vowel = "ô";
  if (r.ConjClass == 4 && r.VerbType > 100) vowel = "_a";
  Cells c;
  rule_ops::FillCells(c, rule_ops::Cat({r.Stem, vowel}), 1, kPersons);
  rule_ops::AppendEndingSet(c, kTables, r.Mood != 0 ? 8 : 7, kPersons);
  // No dual in the passive.
  c[4].clear();
  c[5].clear();
  return conj_Got::Join(c, r.Compound);
}

std::string BuildImperative(VerbRecord r) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  Cells present;
  r.Mood = 0;
  conj_Got::PresentCells(r, present);
  // Made from the first form of each present cell: wisan's "wisa;*im" gives
  // wis and wisadau, not "wisa;*i" and "wisa;*imdau".
  const std::string first = old_germanic::FirstForm(present[1]);
  Cells c;
  c[2] = engine::DropLast(first, 1);
  c[3] = rule_ops::Cat({first, "dau"});
  for (int p = 5; p <= 7; ++p) c[p] = old_germanic::FirstForm(present[p]);
  c[8] = rule_ops::Cat({old_germanic::FirstForm(present[8]), "au"});
  rule_ops::ApplyRule(c, "2", type.Find("5g"));
  if (const Rule own = FindRule("5g", r.OwnRules)) c[2] = own.to;
  rule_ops::ApplyRule(c, "3", type.Find("5h"));
  rule_ops::ApplyRule(c, "5", type.Find("5i"));
  rule_ops::ApplyRule(c, "6", type.Find("5j"));
  rule_ops::ApplyRule(c, "7", type.Find("5k"));
  rule_ops::ApplyRule(c, "8", type.Find("5l"));
  return old_germanic::JoinExpanded(c, kPersons, Order::LongFirst);
}

std::string BuildParticiple(VerbRecord r, int /*kind*/) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  std::string stem(r.Stem.view());
  if (r.VerbType == conj_Got::kJanType)
    stem = engine::ReplaceLast(stem, "j", "i");
  else if (const Rule c = type.Find("4c"))
    stem = c.ApplyTo(stem);
  std::string form = rule_ops::Cat({stem, r.ConjClass == 2 ? "ôns" : "ans"});
  Cells c;
  c[1] = old_germanic::RuledParticiple(std::move(form), {}, stem, type, r.OwnRules);
  return conj_Got::Join(c, r.Compound, 1);
}

std::string BuildPresentParticiple(VerbRecord r) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  const std::string form = rule_ops::Cat({r.Stem, conj_Got::InfinitiveEnding(r)});
  std::string participle = old_germanic::RuledPresentParticiple(form, r.Stem, type, "ds", "ds");
  if (r.Compound == 1) participle = conj_Got::GothicScript(participle);
  participle += '/';
  return participle;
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
    .BuildPassive = BuildPassive,
};

}  // namespace taiv_Got
