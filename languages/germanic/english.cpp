// English (langid 20).
//
// The analyser leaves the infinitive as it is in Stem (walk): English cuts no
// ending, and a word that ends in anything but a letter a to z is no verb. The
// builders put on the few endings themselves (s, ed, ing); the type rules say
// where a verb departs from them. "1a", "1b" change the 3rd singular present
// (cr+ies, watch+es; "1b" also keeps its "s" off: can), "1f" doubles its last
// letter (quiz+zes), "1k" gives the present person by person (am, are, is);
// "2v", "3v" respell the stem of the past and the participle, "2f", "3f", "4f"
// double it (stop+ped, stop+ping), "2e", "3e" add to it (walk+ed), "2g", "3g"
// give two or more forms (waked;w*oke), "2h", "3h", "4h" a second form with the
// last letter doubled (traveled;travel+led), "2k" the past person by person;
// "4v" respells the present participle (d+ying). The verb's own rules may add
// to the past ("2e") or the participle ("3e", "4b") and swap the first two
// forms ("2x", "3x").
//
// Marks: "*" comes from the type rules in front of an irregular part; "+" is
// written where a letter is doubled (stop+ped, a "+" and a copy of the letter)
// or dropped (mak+ing); "½" marks the archaic forms of be. The type rules mark
// the spellings of one norm "(U)" (American) or "(E)" (British); every list
// but the future and the imperative passes through ApplyEnglishNorm, which
// keeps, labels and orders them as OptLEng_norm asks.
#include "languages/germanic/english.h"

#include "engine/listkit.h"
#include "engine/toolkit.h"
#include "languages/shared/rule_ops.h"
#include "languages/shared/rule_reads.h"

using engine::SStr;
using engine::VerbRecord;
using rule_ops::Cells;
using rule_ops::Rule;
using rule_ops::RuleKeys;

namespace conj_eng {
namespace {

constexpr rule_ops::LanguageTables kTables{20, ""};

using Cell = SStr<engine::kCellCap>;

// The labels of the two spelling norms, as the type rules write them and as
// the answer shows them.
constexpr std::string_view kAmerican = "(U)";
constexpr std::string_view kBritish = "(E)";
constexpr std::string_view kAmericanLabel = " (U)";
constexpr std::string_view kBritishLabel = " (E)";

enum class Place { Drop, First, Last };

// Where OptLEng_norm puts an alternative of the American, resp. British, norm.
Place AmericanPlace(int norm) { return norm == 0 ? Place::Drop : norm == 1 ? Place::Last : Place::First; }
Place BritishPlace(int norm) { return norm <= 1 ? Place::First : norm == 2 ? Place::Last : Place::Drop; }

// One cell with the norm applied: unlabelled alternatives in their order, the
// labelled ones dropped or put first or last with the label set off by a blank.
Cell NormCell(std::string_view cell, int norm) {
  std::string r;
  rule_ops::ForEachAlternative(cell, [&](std::string_view a) {
    const bool american = a.find(kAmerican) != std::string_view::npos;
    const bool british = !american && a.find(kBritish) != std::string_view::npos;
    if (!american && !british) {
      r += ';';
      r += a;
      return;
    }
    const Place place = american ? AmericanPlace(norm) : BritishPlace(norm);
    if (place == Place::Drop) return;
    const std::string labelled =
        american ? engine::ReplaceLast(a, kAmerican, kAmericanLabel) : engine::ReplaceLast(a, kBritish, kBritishLabel);
    r = place == Place::First ? rule_ops::Cat({labelled, ";", r}) : rule_ops::Cat({r, ";", labelled});
  });
  if (!r.empty() && r.front() == ';') r.erase(0, 1);
  if (!r.empty() && r.back() == ';') r.pop_back();
  for (std::size_t at; (at = r.find(";;")) != std::string::npos;) r.erase(at, 1);
  return r;
}

// Whether the norm leaves a list as it is: at most eight cells of at most a
// cell's size, closed by "/", none with alternatives or labels. Nearly every
// list is so.
bool UntouchedByNorm(std::string_view forms) {
  int run = 0;
  int cells = 0;
  for (const char ch : forms) {
    if (ch == '/') {
      ++cells;
      run = 0;
    } else if (ch == ';' || ch == '(' || ++run > engine::kCellCap) {
      return false;
    }
  }
  return cells <= 8 && (forms.empty() || forms.back() == '/');
}

}  // namespace

bool DoublesFinalConsonant(std::string_view w) {
  const auto vowel = [&](int i) { return engine::IsVowel(engine::At(w, i)); };
  const int n = engine::Len(w);
  if (n == 2 && vowel(1) && !vowel(2)) return true;
  if (n == 3 && !vowel(1) && vowel(2) && !vowel(3)) return true;
  if (n == 4 && !vowel(2) && vowel(3) && !vowel(4)) return true;
  const char last = engine::LastChar(w);
  return n > 2 && (last == 'd' || last == 't' || last == 'n') && vowel(n - 1) && !vowel(n - 2);
}

std::string ApplyEnglishNorm(std::string_view forms) {
  if (UntouchedByNorm(forms)) return std::string(forms);
  const int norm = engine::Opt().OptLEng_norm;
  const int count = std::min(engine::SlashCount(forms), 8);
  Cells c;
  std::size_t start = 0;
  for (int p = 1; p <= count; ++p) {
    const std::size_t end = forms.find('/', start);
    c[p] = NormCell(forms.substr(start, end - start), norm);
    start = end + 1;
  }
  return rule_ops::JoinCells(c, count);
}

}  // namespace conj_eng

namespace taiv_eng {
namespace {

using conj_eng::kTables;

using conj_eng::ApplyEnglishNorm;
using Cell = SStr<engine::kCellCap>;

// be: its present participle and its archaic subjunctive forms are the
// builders' own.
constexpr int kBe = 7;
// The modal verbs (can, must, shall): their types keep the "s" off the 3rd
// singular with "1b". They have only the present and the past: no infinitive
// (to must), no participles (c*ould as a participle, musting), no future or
// conditional (will must) and no imperative; each of these answers "", and so
// does every compound tense, which has no participle to join.
bool IsModal(const RuleKeys& tr) { return tr.Has("1b"); }
bool IsModal(const VerbRecord& r) { return IsModal(RuleKeys(kTables.TypeRules(r.VerbType))); }
// swim, put, begin: types whose present participle doubles the last letter
// where DoublesFinalConsonant says so.
bool DoublesBeforeIng(int type) { return type == 15 || type == 25 || type == 27; }

constexpr std::string_view kInfinitive = "to ";
constexpr std::string_view kThirdPerson = "s";
constexpr std::string_view kFuture = "will ";
constexpr std::string_view kConditional = "would ";
constexpr std::string_view kPastEnding = "ed";
constexpr std::string_view kPresentParticiple = "ing";
// The archaic 2nd singular subjunctive of be (beest, wert).
constexpr std::string_view kArchaic = "½*";
constexpr std::string_view kArchaicPresent = "est";
constexpr std::string_view kArchaicPast = "½*t";
// be's present participle: b+ +e +ing, shown being.
constexpr std::string_view kBeParticiple = "+e";
// The 1st plural imperative, written with the acute accent sign (code 180).
constexpr std::string_view kLetUs = "Let´s ";

// text with "+" and a copy of its last letter: stop+p.
template <int N>
void Double(SStr<N>& text) {
  if (text.empty()) return;
  const char last = engine::LastChar(text);
  text += '+';
  text += last;
}

// Item p (from 1) of a list whose items are each closed by "," or "/".
std::string_view PersonItem(std::string_view list, int p) {
  std::size_t start = 0;
  for (int i = 1;; ++i) {
    const std::size_t end = list.find_first_of(",/", start);
    if (end == std::string_view::npos) return {};
    if (i == p) return list.substr(start, end - start);
    start = end + 1;
  }
}

// The "1k", "2k" person lists: cell p := ReplaceLast(cell p, from, item p).
void ReplaceByPersons(Cells& c, const Rule& rule) {
  if (!rule) return;
  for (int p = 1; p <= 6; ++p) rule_ops::ReplaceInCell(c[p], rule.from, PersonItem(rule.to, p));
}

// form + "ed" (or "ing") and, as a second form, form doubled + the same:
// traveled;travel+led.
template <int N>
void AddDoubledForm(SStr<N>& form, std::string_view ending) {
  SStr<N> doubled = form;
  Double(doubled);
  rule_ops::SetCell(form, {form, ending, ";", doubled, ending});
}

// The first two alternatives of a cell the other way round (a third is
// dropped).
Cell Swapped(std::string_view cell) {
  Cell swapped;
  rule_ops::SetCell(swapped, {rule_ops::AlternativeOf(cell, 2), ";", rule_ops::AlternativeOf(cell, 1)});
  return swapped;
}

std::string OneCell(std::string_view form) { return ApplyEnglishNorm(rule_ops::Cat({form, "/"})); }

}  // namespace

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, VerbRecord& r) {
  const char last = engine::LastChar(infinitive);
  if (last < 'a' || last > 'z') {
    r.VerbType = 0;
    r.ConjClass = 0;
    return;
  }
  r.Stem = infinitive;
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  r.ConjClass = r.VerbType != 0 ? 1 : 0;
  r.Reflexive = 0;
}

std::string BuildInfinitive(VerbRecord r) {
  if (IsModal(r)) return {};
  return OneCell(rule_ops::Cat({kInfinitive, r.Stem}));
}

std::string BuildPresent(VerbRecord r) {
  const RuleKeys tr(kTables.TypeRules(r.VerbType));
  if (const Rule rule = tr.Find("1v")) r.Stem = rule.ApplyTo(r.Stem);
  Cells c;
  rule_ops::FillCells(c, r.Stem);
  if (tr.Has("1f")) Double(c[3]);
  for (const char* key : {"1a", "1b"})
    if (const Rule rule = tr.Find(key)) rule_ops::ReplaceInCell(c[3], rule.from, rule.to);
  ReplaceByPersons(c, tr.Find("1k"));
  if (!tr.Has("1b")) c[3] += kThirdPerson;
  if (r.Mood == 1) {
    rule_ops::FillCells(c, r.Stem);
    if (r.VerbType == kBe) rule_ops::SetCell(c[2], {c[2], ";", kArchaic, c[2], kArchaicPresent});
  }
  return ApplyEnglishNorm(rule_ops::JoinCells(c));
}

std::string BuildPast(VerbRecord r) {
  const RuleKeys tr(kTables.TypeRules(r.VerbType));
  if (const Rule rule = tr.Find("2v")) r.Stem = rule.ApplyTo(r.Stem);
  if (tr.Has("2f")) Double(r.Stem);
  Cells c;
  rule_ops::FillCells(c, r.Stem);
  ReplaceByPersons(c, tr.Find("2k"));
  rule_ops::ApplyRule(c, "123456", tr.Find("2e"));
  if (const Rule two = tr.Find("2g")) {
    const std::string_view first = rule_ops::ListItem(two.to, 1);
    const std::string_view second = rule_ops::ListItem(two.to, 2);
    for (int p = 1; p <= 6; ++p)
      rule_ops::SetCell(c[p], {engine::ReplaceLast(c[p], two.from, first), ";",
                               engine::ReplaceLast(c[p], two.from, second)});
  }
  if (tr.Has("2h"))
    for (int p = 1; p <= 6; ++p) AddDoubledForm(c[p], kPastEnding);
  rule_ops::ApplyRule(c, "123456", rule_ops::FindRule("2e", r.OwnRules));
  if (rule_ops::Has("2x", r.OwnRules))
    for (int p = 1; p <= 6; ++p) c[p] = Swapped(c[p]);
  if (r.Mood == 1) {
    rule_ops::FillCells(c, c[2]);
    if (r.VerbType == kBe) rule_ops::SetCell(c[2], {c[2], ";", engine::ReplaceLast(c[2], "e", kArchaicPast)});
  }
  return ApplyEnglishNorm(rule_ops::JoinCells(c));
}

std::string BuildFuture(VerbRecord r) {
  if (IsModal(r)) return {};
  Cells c;
  rule_ops::FillCells(c, rule_ops::Cat({r.FutureSelector == 1 ? kFuture : kConditional, r.Stem}));
  return rule_ops::JoinCells(c);
}

std::string BuildPresentParticiple(VerbRecord r) {
  const RuleKeys tr(kTables.TypeRules(r.VerbType));
  if (IsModal(tr)) return {};
  SStr<engine::kStemCap> stem = r.Stem;
  if (tr.Has("4f")) Double(stem);
  Cell form(stem.view());
  if (const Rule rule = tr.Find("4v")) rule_ops::ReplaceInCell(form, rule.from, rule.to);
  // A silent final e goes before -ing (mak+ing); ee, ye and oe keep it
  // (seeing, dyeing, hoeing).
  if (engine::LastChar(form) == 'e' && !engine::EndsWith(form, "ee") && !engine::EndsWith(form, "ye") &&
      !engine::EndsWith(form, "oe")) {
    form.cut(form.size() - 1);
    form += '+';
  }
  if (tr.Has("4h")) {  // traveling;travel+ling: the second form's ending comes last, with the first's
    Cell doubled = form;
    Double(doubled);
    rule_ops::SetCell(form, {form, kPresentParticiple, ";", doubled});
  }
  if (r.VerbType == kBe)
    form += kBeParticiple;
  else if (DoublesBeforeIng(r.VerbType) && conj_eng::DoublesFinalConsonant(r.Stem))
    Double(form);
  return OneCell(rule_ops::Cat({form, kPresentParticiple}));
}

std::string BuildParticiple(VerbRecord r, int /*kind*/) {
  const RuleKeys tr(kTables.TypeRules(r.VerbType));
  if (IsModal(tr)) return {};
  const std::string_view own = r.OwnRules;
  SStr<engine::kStemCap> stem = r.Stem;
  if (tr.Has("3f")) Double(stem);
  Cell form(stem.view());
  if (const Rule rule = tr.Find("3v")) rule_ops::ReplaceInCell(form, rule.from, rule.to);
  if (const Rule rule = tr.Find("3e")) form += rule.to;
  if (const Rule forms = tr.Find("3g")) {
    form.clear();
    const int count = engine::SlashCount(forms.to);
    for (int k = 1; k <= count; ++k) {
      if (k > 1) form += ';';
      form += engine::ReplaceLast(stem, forms.from, rule_ops::ListItem(forms.to, k));
    }
  }
  if (const Rule second = rule_ops::FindRule("4b", own)) rule_ops::SetCell(form, {form, ";", second.to});
  if (tr.Has("3h")) AddDoubledForm(form, kPastEnding);
  if (const Rule rule = rule_ops::FindRule("3e", own)) rule_ops::ReplaceInCell(form, rule.from, rule.to);
  if (rule_ops::Has("3x", own)) form = Swapped(form);
  return OneCell(form);
}

std::string BuildImperative(VerbRecord r) {
  if (IsModal(r)) return {};
  Cells c;
  c[2] = r.Stem;
  rule_ops::SetCell(c[4], {kLetUs, r.Stem});
  c[5] = r.Stem;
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

}  // namespace taiv_eng
