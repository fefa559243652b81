// Yiddish (langid 96), in a Latin transliteration.
//
// The analyser takes " sich" off the end (a reflexive verb, whose forms carry
// no particle) and leaves the verb without its infinitive ending in Stem: the
// type's "0a" says which ("0a{n>}" takes the n of machn off, "0a{en>}" the en
// of lernen; the infinitive puts it back). A verb missing from the database
// takes its type from its ending: -ten 3, -en 2, any other -n 1. Verbs cited
// with " sein" or " wern" (krank sein) are conjugated with that auxiliary, the
// word in front of it staying as it is: bin krank, krank gewen.
//
// The module builds every compound form itself: the past is hob (or, for a
// verb with "E", bin) and the participle, the future wel and the infinitive,
// the conditional wolt and the participle. For this language Compound 1 asks
// for the second series of the same tense: the same forms, every cell opened
// by the marker "\\", the empty cells of the imperative too.
//
// The keys of a type: "1a" respells the stem of the present, "1b" its 2nd
// singular (arbe+st); "1s" gives the present person by person (*bin, *bist),
// "1p" n names the ending set of the Yiddish ending list (no ending without
// it: the list's first sets are pronouns); "4c" and "4a" change the
// participle (gemacht, geh*olfn), "4b" gives a second form; "5b" makes the
// imperative from the stem (*sei), else it is the present's 1st singular.
// Own rules may respell the stem ("0x"), name the auxiliary ("E" bin, "A"
// hob, a bare "2" both, which takes bin), and change the participle ("4a",
// "4b"). The prefix codes of the own rules ("0c" separable, "0d"
// inseparable, "0e" both, see the Germanic kit) put a separable prefix behind
// the present's forms (mach oif) and "ge" behind it in the participle
// (oifgemacht).
//
// Marks come from the type rules as they are written ("*" an irregular part)
// and from the seam: "+" where a letter of the stem meets the same at the
// ending's start (arbe+t). The type rules write two placeholder letters, "´´"
// and "´", which the output turns into s and z.
#include "languages/germanic/yiddish.h"

#include "engine/toolkit.h"
#include "languages/germanic/germanic_kit.h"
#include "languages/shared/frame.h"
#include "languages/shared/rule_ops.h"
#include "languages/shared/rule_reads.h"

using engine::SStr;
using engine::VerbRecord;
using germanic::Cell;
using rule_ops::Cells;
using rule_ops::Rule;
using rule_ops::RuleKeys;

namespace taiv_yid {
namespace {

constexpr rule_ops::LanguageTables kTables{96, ""};

// The reflexive particle behind the verb (waschn sich).
constexpr std::string_view kReflexive = " sich";

// Verbs cited with an auxiliary behind them: the class and type they get, the
// auxiliary's present, their participle (krank gewen).
struct Multiword {
  std::string_view auxiliary;
  std::uint8_t conjClass;
  std::uint8_t type;
  std::string_view present;
  std::string_view participle;
};
constexpr std::uint8_t kSeinVerb = 3;
constexpr std::uint8_t kWernVerb = 4;
constexpr Multiword kMultiwords[] = {
    {" sein", kSeinVerb, 8, "bin/bist/is/senen/sent/senen/", " gewen"},
    {" wern", kWernVerb, 9, "wer/werst/wer/wern/wert/wern/", " geworn"},
};
// The imperative of a " sein" verb: sei krank.
constexpr std::string_view kSeinImperative = "sei ";

// The type of a verb missing from the database, by its ending, the first that
// matches: arbeten 3, lernen 2, machn 1.
constexpr rule_ops::EndingClass kDefaultTypes[] = {{"ten", 3}, {"en", 2}, {"n", 1}};

// The auxiliaries of the past (hob, or bin for the verbs with "E"), the
// future and the conditional, person by person.
constexpr std::string_view kPastHob = "hob/host/hot/hobn/hot/hobn/";
constexpr std::string_view kPastBin = "bin/bist/is/senen/sent/senen/";
constexpr std::string_view kFuture = "wel/west/wet/weln/wet/weln/";
constexpr std::string_view kConditional = "wolt/woltst/wolt/woltn/wolt/woltn/";
// The participle prefix (gemacht).
constexpr std::string_view kParticiplePrefix = "ge";
// The auxiliary of a verb whose rules name none: hob.
constexpr std::uint8_t kHob = 1;

const Multiword* MultiwordOf(std::uint8_t conjClass) {
  for (const Multiword& m : kMultiwords)
    if (m.conjClass == conjClass) return &m;
  return nullptr;
}

// cell + ending, the stem's last s or t written "+" where the ending begins
// with the same sound (le+st, arbe+t, arbe+st).
void AppendEnding(Cell& cell, std::string_view ending) {
  if (!cell.empty() && !ending.empty()) {
    const char last = cell.view().back();
    if ((last == 's' && ending.front() == 's') ||
        (last == 't' && (ending.front() == 't' || engine::StartsWith(ending, "st")))) {
      cell.cut(cell.size() - 1);
      cell += '+';
    }
  }
  cell += ending;
}

// Cells 1 to count closed into a form list, each opened by the series marker
// when the record asks for the second series.
std::string Finish(Cells& c, const VerbRecord& r, int count) {
  if (r.Compound == 1) rule_ops::MarkSeries(c, count);
  return rule_ops::JoinCells(c, count);
}

std::string OneCell(std::string_view form, const VerbRecord& r) {
  Cells c;
  c[1] = form;
  return Finish(c, r, 1);
}

// Cell i := item i of the auxiliary's list, a blank and the form.
std::string WithAuxiliary(std::string_view auxiliary, std::string_view form, const VerbRecord& r) {
  rule_ops::ListItems items(auxiliary, '/');
  Cells c;
  for (int p = 1; p <= 6; ++p) rule_ops::SetCell(c[p], {items.Next(), " ", form});
  return Finish(c, r, 6);
}

// The infinitive and the participle, unmarked and without their closing "/".
Cell Infinitive(const VerbRecord& r) {
  if (const Multiword* m = MultiwordOf(r.ConjClass)) return rule_ops::Cat({r.Stem, m->auxiliary});
  // The type's ending put back, its change made the other way: mach + n.
  if (const Rule rule = rule_ops::FindRule("0a", kTables.TypeRules(r.VerbType)))
    return engine::ReplaceLast(r.Stem, rule.to, rule.from);
  return r.Stem.view();
}

Cell Participle(const VerbRecord& r) {
  if (const Multiword* m = MultiwordOf(r.ConjClass)) return rule_ops::Cat({r.Stem, m->participle});
  const std::string_view typeRules = kTables.TypeRules(r.VerbType);
  const germanic::PrefixCodes codes = germanic::ReadPrefixCodes(r.OwnRules);
  const germanic::ParticipleStart start = germanic::StartParticiple(r.Stem, codes, kParticiplePrefix);
  Cell participle;
  rule_ops::SetCell(participle, {start.front, start.stem});
  germanic::PutSeparableInFront(participle, codes);
  for (const auto& [key, rules] : {std::pair{"4c", typeRules}, {"4a", typeRules}, {"4a", r.OwnRules.view()}})
    if (const Rule rule = rule_ops::FindRule(key, rules)) rule_ops::ReplaceInCell(participle, rule.from, rule.to);
  germanic::AddBothWaysForm(participle, codes, kParticiplePrefix);
  germanic::AddParticipleAlternative(participle, typeRules, r.OwnRules);
  return participle;
}

}  // namespace

std::string AddEnding(std::string_view stem, std::string_view ending) {
  Cell cell(stem);
  AppendEnding(cell, ending);
  return cell.str();
}

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, VerbRecord& r) {
  r.Stem = infinitive;
  r.Reflexive = 0;
  if (engine::EndsWith(r.Stem, kReflexive)) {
    r.Reflexive = 1;
    r.Stem.cut(r.Stem.size() - static_cast<int>(kReflexive.size()));
  }
  for (const Multiword& m : kMultiwords) {
    if (!engine::EndsWith(r.Stem, m.auxiliary)) continue;
    r.Stem.cut(r.Stem.size() - static_cast<int>(m.auxiliary.size()));
    r.ConjClass = m.conjClass;
    r.VerbType = m.type;
    r.AuxChoice = kHob;
    return;
  }
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  if (r.VerbType == 0)
    if (const rule_ops::EndingClass* row = rule_ops::FirstMatchingEnding(r.Stem, kDefaultTypes))
      r.VerbType = static_cast<std::uint8_t>(row->cls);
  if (r.VerbType == 0) {
    r.ConjClass = 0;
    return;
  }
  r.ConjClass = 1;
  const std::string_view typeRules = kTables.TypeRules(r.VerbType);
  rule_ops::RespellStem(r.Stem, r.OwnRules);
  if (const Rule ending = rule_ops::FindRule("0a", typeRules)) r.Stem = ending.ApplyTo(r.Stem);
  r.AuxChoice = germanic::AuxChoice(typeRules, r.OwnRules, kHob);
}

std::string BuildInfinitive(VerbRecord r) { return OneCell(Infinitive(r), r); }

std::string BuildPresent(VerbRecord r) {
  if (const Multiword* m = MultiwordOf(r.ConjClass)) return WithAuxiliary(m->present, r.Stem, r);
  const RuleKeys tr(kTables.TypeRules(r.VerbType));
  if (const Rule rule = tr.Find("1a")) r.Stem = rule.ApplyTo(r.Stem);
  Cells c;
  rule_ops::FillCells(c, r.Stem);
  rule_ops::ApplyRule(c, "2", tr.Find("1b"));
  rule_ops::ApplyRule(c, "2", rule_ops::FindRule("1b", r.OwnRules));
  if (const Rule persons = tr.Find("1s")) {
    for (int p = 1; p <= 6; ++p) c[p] = rule_ops::PersonItemForm(c[p], persons.from, persons.to, p);
  } else if (const int n = tr.Value("1p"); n >= 1) {
    for (int p = 1; p <= 6; ++p) AppendEnding(c[p], kTables.SuffixItem(6 * (n - 1) + p));
  }
  germanic::PutPrefixesBehind(c, germanic::ReadPrefixCodes(r.OwnRules));
  return Finish(c, r, 6);
}

std::string BuildPast(VerbRecord r) {
  const std::string participle = engine::StripMarks(Participle(r));
  return WithAuxiliary(r.AuxChoice == kHob ? kPastHob : kPastBin, participle, r);
}

std::string BuildFuture(VerbRecord r) {
  const bool future = r.FutureSelector == 1;
  const std::string form = engine::StripMarks(future ? Infinitive(r) : Participle(r));
  return WithAuxiliary(future ? kFuture : kConditional, form, r);
}

std::string BuildParticiple(VerbRecord r, int /*kind*/) { return OneCell(Participle(r), r); }

std::string BuildImperative(VerbRecord r) {
  Cells c;
  if (r.ConjClass == kSeinVerb) {
    rule_ops::SetCell(c[2], {kSeinImperative, r.Stem});
  } else if (const Rule rule = rule_ops::FindRule("5b", kTables.TypeRules(r.VerbType))) {
    c[2] = rule.ApplyTo(r.Stem);
  } else {
    // The present of the first series: the marker comes once, below.
    VerbRecord plain = r;
    plain.Compound = 0;
    c[2] = engine::SlashItemView(BuildPresent(plain), 1);
  }
  return Finish(c, r, 6);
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
};

}  // namespace taiv_yid
