// Dutch (langid 24).
//
// The analyser takes the infinitive as it is asked (no reflexive particle, no
// change of case) and leaves it without its ending in Stem: two letters (werk
// for werken), or as many as the type's "0d" from-text has (zi for zijn, sla
// for slaan). A prefix stays part of Stem (opbell); the prefix codes of the
// verb's own rules ("0c" separable, "0d" inseparable, "0e" both, see the
// Germanic kit) say what the builders do with it: bel op, opgebeld, begonnen.
//
// The keys of a type: "1a" and "3a" respell the stem of the whole present and
// past (3a{ij>*ee}: bleef); "1b" cells 1 and 2 of the present (blijf), "1c"
// cell 3, "1d" cell 5; "3b" cells 1 to 3 of the past, "3c" cells 4 to 6
// (bleef, bleven). "1u" and "3u" n write the seam: 1 the last letter becomes
// "+" (bell: bel+), 2 the last vowel is written long (lop: l+oop), on cells 1
// to 3; in the past 3 and 4 do the same on all six cells. "1s" and "3s" give
// the cells person by person (*ben, *bent, *is); "1p" and "3p" n name the
// ending set of the Dutch ending list, set 1 when none is named. As further
// alternatives: "1h" cell 1, "1e" cell 2, "1f" cells 2 and 3, "1g" cells 1 to
// 3; "3f" a second past on the stem as it came (dorst;durfde). The
// participle takes "ge", "4u" n its seam as "1u" does, "4c" and "4a" its
// changes, "4b" a second form; the imperative is "5b" on the stem, else the
// present's 1st singular, or with "5p" n person n less its last letter. Own
// rules may respell the stem ("0x") and the infinitive ("0a"), name the
// auxiliary ("E" zijn, "A" hebben, a bare "2" both), give further forms ("1h"
// a 1st singular, "3f" a past, "4b" a participle), change the participle
// ("4a") and keep some alternatives of the past only ("3X" and a mask of 0
// and 1: "3X{>01}" keeps the second form of each cell and no other).
//
// Marks come from the rules as they are written ("*" an irregular part, "½"
// an archaic form) and from the seam: "+" where a letter was dropped (zwem+,
// zet+ for zett), a vowel written twice (l+oop) or a letter given the
// diaeresis. The module writes three seams itself: a long a, o or u that ends
// the stem is written twice before a consonant that closes its syllable
// (kan+oot, gekan+ood; kano and kanode keep one); a verb cited with ën
// (kanoën: ClassFlag 1) writes ë in its endings in e (kano+ën); after ge- a
// stem that begins with e, i or u takes the diaeresis (ge+ëindigd).
#include "languages/germanic/dutch.h"

#include <algorithm>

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

namespace taiv_ned {
namespace {

constexpr rule_ops::LanguageTables kTables{24, ""};

// The auxiliary of the future and of the conditional, person by person.
constexpr std::string_view kFuture = "zal/zult/zal/zullen/zullen/zullen/";
constexpr std::string_view kConditional = "zou/zou/zou/zouden/zouden/zouden/";
// The participle prefix (gewerkt) and the present participle's ending (lopend).
constexpr std::string_view kParticiplePrefix = "ge";
constexpr std::string_view kPresentParticiple = "d";
// ClassFlag of a verb cited with ën after a vowel (kanoën, skiën): its endings
// in e take the diaeresis too (kano+ën), where zien and doen keep ie and oe.
constexpr std::uint8_t kDiaeresis = 1;
// Whether the endings of the record take the diaeresis: the verb's own, not an
// auxiliary's that keeps the verb's ClassFlag (Compound 1).
bool WritesDiaeresis(const VerbRecord& r) { return r.ClassFlag == kDiaeresis && r.Compound == 0; }
// The auxiliary of a verb whose rules name none: hebben.
constexpr std::uint8_t kHebben = 1;

// The last vowel written long, in place (lop: l+oop).
template <int N>
void DoubleLastVowelIn(SStr<N>& word) {
  const std::string_view w = word;
  for (std::size_t i = w.size(); i-- > 0;) {
    if (!engine::IsVowel(w[i])) continue;
    SStr<N> out(w.substr(0, i));
    out += '+';
    out += w[i];
    out += w[i];
    out += w.substr(i + 1);
    word = out;
    return;
  }
}

// The last letter becomes "+": the second of a doubled consonant dropped
// (bell: bel+).
void DropLastLetter(Cell& cell) {
  cell.cut(cell.size() - 1);
  cell += '+';
}

// The seam a "1u" or "4u" value asks for: 1 the last letter dropped, 2 the last
// vowel written long; any other value leaves the form as it is.
void WriteSeam(Cell& cell, int value) {
  if (value == 1) DropLastLetter(cell);
  if (value == 2) DoubleLastVowelIn(cell);
}

// The seam of "3u" n and the persons it is written on: the singular for 1 and
// 2, every person for 3 and 4.
struct PastSeam {
  int seam;
  int last;
};
constexpr PastSeam kPastSeams[] = {{0, 0}, {1, 3}, {2, 3}, {1, 6}, {2, 6}};

// Whether the text ends in one of a, o, u after a consonant: a long vowel
// that an open syllable writes once (kano, samba).
bool EndsInSingleLongVowel(std::string_view text) {
  const std::size_t n = text.size();
  if (n < 2) return false;
  const char last = text[n - 1];
  return (last == 'a' || last == 'o' || last == 'u') && !engine::IsVowel(text[n - 2]) && text[n - 2] != '+';
}

// text + ending with the spelling of the seam; marked writes the changed
// letters after a "+". A "t" after a stem in "t" is written "+" (zet+, not
// zett); for a verb cited with ën (diaeresis) an ending in e takes it too
// (kano+ën); a long vowel at the end of the stem is written twice before a
// consonant that closes its syllable (kan+oot, as lopen gives l+oopt).
template <int N>
void JoinAtSeam(SStr<N>& text, std::string_view ending, bool marked, bool diaeresis = false) {
  if (ending.empty()) return;
  if (ending == "t" && !text.empty() && text.view().back() == 't') {
    if (marked) text += '+';
    return;
  }
  if (diaeresis && ending.front() == 'e') {
    if (marked) text += '+';
    text += "ë";
    text += ending.substr(1);
    return;
  }
  if (ending.size() == 1 && !engine::IsVowel(ending.front()) && EndsInSingleLongVowel(text)) DoubleLastVowelIn(text);
  text += ending;
}

// cell + ending, the seam written and marked.
void AppendEnding(Cell& cell, std::string_view ending, bool diaeresis = false) {
  JoinAtSeam(cell, ending, true, diaeresis);
}

// After the participle prefix, at place at of the participle, a stem that
// begins with e, i or u takes the diaeresis, where ge- and the vowel would be
// read as one (ge+ëlektrocuteerd, ge+ïnd, ge+üniformeerd; ij and ui stay as
// they are: geijkt, geuit). Read on the participle as the type's changes left
// it, which may have put a consonant there (gegeten).
void WriteDiaeresisAfterGe(Cell& participle, std::size_t at) {
  const std::string_view p = participle;
  if (p.substr(at, kParticiplePrefix.size()) != kParticiplePrefix) return;
  at += kParticiplePrefix.size();
  if (at >= p.size()) return;
  const char next = at + 1 < p.size() ? p[at + 1] : '\0';
  const char* vowel = nullptr;
  if (p[at] == 'e') vowel = "ë";
  if (p[at] == 'i' && next != 'j') vowel = "ï";
  if (p[at] == 'u' && next != 'i') vowel = "ü";
  if (!vowel) return;
  rule_ops::SetCell(participle, {p.substr(0, at), "+", vowel, p.substr(at + 1)});
}

// The persons of a type's list in place of endings (*ben/*bent/*is), each item
// taken whole; true when the type has such a list.
bool SetPersonList(Cells& c, const RuleKeys& tr, std::string_view key) {
  const Rule persons = tr.Find(key);
  if (!persons) return false;
  for (int p = 1; p <= 6; ++p) c[p] = rule_ops::PersonItemForm(c[p], persons.from, persons.to, p);
  return true;
}

// Ending set n of the Dutch list, n from the key, set 1 when it names none or
// one below 1.
int SetOf(const RuleKeys& tr, std::string_view key) { return std::max(tr.Value(key), 1); }

// A second past on the stem as it came into the builder, one alternative for
// each person, the list's item taken whole (z*oer;zweerde).
void AddSecondPast(Cells& c, const Rule& rule, std::string_view unchanged) {
  if (!rule) return;
  for (int p = 1; p <= 6; ++p)
    rule_ops::SetCell(c[p], {c[p], ";", rule_ops::PersonItemForm(unchanged, rule.from, rule.to, p)});
}

// Of the cell's alternatives, those whose place holds "1" in the mask.
void KeepMasked(Cell& cell, std::string_view mask) {
  Cell kept;
  std::size_t j = 0;
  rule_ops::ForEachAlternative(cell, [&](std::string_view a) {
    if (j < mask.size() && mask[j] == '1') {
      kept += a;
      kept += ';';
    }
    ++j;
  });
  if (!kept.empty() && kept.view().back() == ';') kept.cut(kept.size() - 1);
  cell = kept;
}

// The infinitive without its closing "/".
Cell Infinitive(VerbRecord& r) {
  if (const Rule own = rule_ops::FindRule("0a", r.OwnRules)) r.Stem = own.ApplyTo(r.Stem);
  // The infinitive is written as the verb is cited: kanoën, without a mark.
  Cell form(r.Stem.view());
  JoinAtSeam(form, germanic::InfinitiveEnding(kTables.TypeRules(r.VerbType)), false, WritesDiaeresis(r));
  return form;
}

}  // namespace

std::string DoubleLastVowel(std::string_view word) {
  SStr<engine::kTextCap> w(word);
  DoubleLastVowelIn(w);
  return w.str();
}

std::string AddEnding(std::string_view stem, std::string_view ending) {
  Cell cell(stem);
  AppendEnding(cell, ending);
  return cell.str();
}

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, VerbRecord& r) {
  r.Stem = infinitive;
  r.Reflexive = 0;
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  if (r.VerbType == 0) {
    r.ConjClass = 0;
    return;
  }
  r.ConjClass = 1;
  const std::string_view typeRules = kTables.TypeRules(r.VerbType);
  r.ClassFlag = !rule_ops::Has("0d", typeRules) && engine::EndsWith(r.Stem, "ën") ? kDiaeresis : 0;
  germanic::CutInfinitiveEnding(r.Stem, typeRules);
  rule_ops::RespellStem(r.Stem, r.OwnRules);
  r.AuxChoice = germanic::AuxChoice(typeRules, r.OwnRules, kHebben);
}

std::string BuildInfinitive(VerbRecord r) { return rule_ops::OneCell(Infinitive(r)); }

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
  rule_ops::ApplyRule(c, "12", tr.Find("1b"));
  rule_ops::ApplyRule(c, "3", tr.Find("1c"));
  const int seam = tr.Value("1u");
  for (int p = 1; p <= 3; ++p) WriteSeam(c[p], seam);
  rule_ops::ApplyRule(c, "5", tr.Find("1d"));
  if (!SetPersonList(c, tr, "1s")) {
    const int first = 6 * (SetOf(tr, "1p") - 1);
    for (int p = 1; p <= 6; ++p) AppendEnding(c[p], kTables.SuffixItem(first + p), WritesDiaeresis(r));
  }
  rule_ops::AddRuleAlternative(c, "1", tr.Find("1h"));
  rule_ops::AddRuleAlternative(c, "1", rule_ops::FindRule("1h", r.OwnRules));
  rule_ops::AddRuleAlternative(c, "2", tr.Find("1e"));
  if (const Rule rule = tr.Find("1f")) {
    // Cells 2 and 3 with items 1 and 2 of the list.
    for (int k = 1; k <= 2; ++k)
      rule_ops::SetCell(c[k + 1], {c[k + 1], ";", rule_ops::PersonItemForm(c[k + 1], rule.from, rule.to, k)});
  }
  rule_ops::AddRuleAlternative(c, "123", tr.Find("1g"));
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
  const SStr<20> unchanged(r.Stem.view());
  if (const Rule rule = tr.Find("3a")) r.Stem = rule.ApplyTo(r.Stem);
  Cells c;
  rule_ops::FillCells(c, r.Stem);
  rule_ops::ApplyRule(c, "123", tr.Find("3b"));
  rule_ops::ApplyRule(c, "456", tr.Find("3c"));
  if (const int n = tr.Value("3u"); n >= 1 && n <= 4)
    for (int p = 1; p <= kPastSeams[n].last; ++p) WriteSeam(c[p], kPastSeams[n].seam);
  if (!SetPersonList(c, tr, "3s")) rule_ops::AppendEndingSet(c, kTables, SetOf(tr, "3p"));
  AddSecondPast(c, rule_ops::FindRule("3f", r.OwnRules), unchanged);
  AddSecondPast(c, tr.Find("3f"), unchanged);
  germanic::PutPrefixesBehind(c, germanic::ReadPrefixCodes(r.OwnRules));
  if (const Rule mask = rule_ops::FindRule("3X", r.OwnRules))
    for (int p = 1; p <= 6; ++p) KeepMasked(c[p], mask.to);
  return rule_ops::JoinCells(c);
}

std::string BuildFuture(VerbRecord r) {
  const Cell infinitive = Infinitive(r);
  rule_ops::ListItems auxiliary(r.FutureSelector == 1 ? kFuture : kConditional, '/');
  Cells c;
  for (int p = 1; p <= 6; ++p) rule_ops::SetCell(c[p], {auxiliary.Next(), " ", infinitive});
  return rule_ops::JoinCells(c);
}

namespace {

// The participle reads the verb's stem, type and own rules alone.
std::string Participle(const VerbRecord& r) {
  // Each key is read plainly: the participle asks too few of them to repay a
  // table of the keys.
  const std::string_view typeRules = kTables.TypeRules(r.VerbType);
  const germanic::PrefixCodes codes = germanic::ReadPrefixCodes(r.OwnRules);
  const germanic::ParticipleStart start = germanic::StartParticiple(r.Stem, codes, kParticiplePrefix);
  Cell participle;
  rule_ops::SetCell(participle, {start.front, start.stem});
  // The seam is written before the separable prefix comes in front: opgebel+d.
  WriteSeam(participle, engine::RuleValue("4u", typeRules));
  germanic::PutSeparableInFront(participle, codes);
  if (const Rule rule = rule_ops::FindRule("4c", typeRules)) rule_ops::ReplaceInCell(participle, rule.from, rule.to);
  if (const Rule rule = rule_ops::FindRule("4a", r.OwnRules)) rule_ops::ReplaceInCell(participle, rule.from, rule.to);
  if (Rule rule = rule_ops::FindRule("4a", typeRules)) {
    // A "t" ending after a stem in "t" is written "+": gezet+, not gezett.
    if (!rule.to.empty() && rule.to.view().front() == 't' && !participle.empty() && participle.view().back() == 't')
      rule.to = rule_ops::Cat({"+", rule.to.view().substr(1)});
    // A long vowel closed by a "d" or "t" is written twice: gekan+ood.
    else if (rule.from.empty() && rule.to.size() == 1 && !engine::IsVowel(rule.to.view().front()) &&
             EndsInSingleLongVowel(participle))
      DoubleLastVowelIn(participle);
    rule_ops::ReplaceInCell(participle, rule.from, rule.to);
  }
  if (start.front.view() == kParticiplePrefix)
    WriteDiaeresisAfterGe(participle, codes.separable ? codes.sep.size() : 0);
  germanic::AddBothWaysForm(participle, codes, kParticiplePrefix);
  germanic::AddParticipleAlternative(participle, typeRules, r.OwnRules);
  return rule_ops::OneCell(participle);
}

}  // namespace

std::string BuildParticiple(VerbRecord r, int /*kind*/) { return rule_ops::KeptWhateverTheTense<Participle>(r); }

std::string BuildPresentParticiple(VerbRecord r) {
  const Cell infinitive = Infinitive(r);
  std::string form = rule_ops::MapAlternatives(
      infinitive, [](std::string_view a) { return rule_ops::Cat({a, kPresentParticiple}); });
  form += '/';
  return form;
}

std::string BuildImperative(VerbRecord r) {
  r.Mood = 0;
  const std::string_view typeRules = kTables.TypeRules(r.VerbType);
  // The present is read only where the form comes from it.
  std::string made;
  std::string_view present;
  if (!rule_ops::Has("5b", typeRules)) {
    const std::string* kept = Presents().Find(r);
    present = kept != nullptr ? *kept : (made = BuildPresent(r));
  }
  Cells c;
  c[2] = germanic::ImperativeForm(r.Stem, typeRules, germanic::ReadPrefixCodes(r.OwnRules), present);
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

}  // namespace taiv_ned
