// The Romance language of langid 44 (code vla), which the library gives no
// name; its infinitives end in -are, -ere or -ire.
//
// The analyser leaves the infinitive without its last three letters in Stem
// (cant for cantare) and takes the class from them: 1 -are, 2 -ere, 4 -ire. A
// verb the list lacks (or lists with type 0) is conjugated as the type of its
// class number; a word with none of the endings that the list lacks is no verb.
// The language has no compound tenses, and the module reads none of the verb's
// own rules.
//
// Each finite tense is the stem with per-person forms of its type ("1s"/"1t"
// present, "3s"/"3t" imperfect, "2s" perfect, "6s"/"6t" pluperfect, "5s"
// future perfect; indicative and subjunctive) or, failing those, one ending set
// appended as it stands ("1p"/"1q", "3p"/"3q", "2p", "6p"/"6q", "5p"); "1b" and
// "1c" respell the present stem of persons 1236 before its endings (flor:
// floresc-o). The nominal forms come from the class. Parentheses in the endings
// are part of the written form (canta(t)); no marks are written.
#include "languages/romance/vla.h"

#include <algorithm>
#include <array>

#include "engine/toolkit.h"
#include "languages/romance/romance_type_kit.h"
#include "languages/shared/frame.h"
#include "languages/shared/rule_reads.h"

using engine::SStr;
using engine::VerbRecord;
using rule_ops::Cells;
using rule_ops::Rule;
using rule_ops::RuleKeys;

namespace conj_vla {
namespace {

constexpr rule_ops::LanguageTables kTables{44, ""};

}  // namespace

int VerbClass(std::string_view infinitive) {
  if (engine::EndsWith(infinitive, "ire")) return 4;
  if (engine::EndsWith(infinitive, "ere")) return 2;
  if (engine::EndsWith(infinitive, "are")) return 1;
  return 0;
}

}  // namespace conj_vla

namespace taiv_vla {
namespace {

using conj_vla::kTables;

constexpr std::string_view kAll = "123456";
// The cells of the present, indicative and subjunctive.
constexpr int kPresentCell = 36;

// The keys of one series of a finite tense: its person forms, its ending set,
// and (present only) the respelling of the stem of persons 1236.
struct Series {
  std::string_view forms;
  std::string_view set;
  std::string_view stem = {};
};
constexpr Series kPresent[] = {{"1s", "1p", "1b"}, {"1t", "1q", "1c"}};
constexpr Series kImperfect[] = {{"3s", "3p"}, {"3t", "3q"}};
constexpr Series kPerfect{"2s", "2p"};
constexpr Series kPluperfect[] = {{"6s", "6p"}, {"6t", "6q"}};
constexpr Series kFuturePerfect{"5s", "5p"};

// The list holds 32 ending sets. Type 5 names set 33 for its future perfect,
// which would leave the bare stem six times; the type shares every other set
// with type 4, whose future perfect is set 32.
int EndingSetOf(const RuleKeys& type, const Series& s, int verbType) {
  const int n = type.Value(s.set);
  return verbType == 5 && s.set == "5p" && n == 33 ? 32 : n;
}

// The cells of one series: from the stem, the type's person forms or its
// ending set.
void Conjugate(Cells& c, const VerbRecord& r, const Series& s) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  rule_ops::FillCells(c, r.Stem);
  if (const Rule forms = type.Find(s.forms)) {
    rule_ops::SetPersonList(c, kAll, r.Stem, forms);
    return;
  }
  if (!s.stem.empty()) rule_ops::ApplyRule(c, "1236", type.Find(s.stem));
  rule_ops::AppendEndingSet(c, conj_vla::kTables, EndingSetOf(type, s, r.VerbType));
}

const Series& OfMood(const Series (&series)[2], std::uint8_t mood) { return series[mood == 1 ? 1 : 0]; }

std::string Joined(const VerbRecord& r, const Series& s) {
  Cells c;
  Conjugate(c, r, s);
  return rule_ops::JoinCells(c);
}

// The present's row of the mood, in cells of the present's size.
void PresentCells(Cells& c, const VerbRecord& r) {
  Conjugate(c, r, OfMood(kPresent, r.Mood));
  for (int j = 1; j <= 6; ++j) c[j].cut(kPresentCell);
}

// The ending of a nominal form by class (1, 2, 4); class 0 has none.
std::string_view ByClass(int cls, const std::array<std::string_view, 3>& endings) {
  switch (cls) {
    case 1: return endings[0];
    case 2: return endings[1];
    case 4: return endings[2];
    default: return {};
  }
}

}  // namespace

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  r.Reflexive = 0;
  r.ClassFlag = 0;
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  r.ConjClass = static_cast<std::uint8_t>(conj_vla::VerbClass(r.Stem));
  if (r.VerbType == 0) r.VerbType = r.ConjClass;
  // A verb of no class is cited as it stands: its infinitive puts back what
  // is cut here.
  engine::State().Notes.CitedEnding =
      r.Stem.view().substr(static_cast<std::size_t>(std::max(r.Stem.size() - 3, 0)));
  r.Stem.cut(r.Stem.size() - 3);
}

std::string BuildInfinitive(VerbRecord r) {
  const std::string_view ending =
      r.ConjClass == 0 ? engine::State().Notes.CitedEnding.view() : ByClass(r.ConjClass, {"are", "ere", "ire"});
  return rule_ops::Cat({r.Stem, ending, "/"});
}

std::string BuildGerund(VerbRecord r) { return rule_ops::Cat({r.Stem, ByClass(r.ConjClass, {"ando", "endo", "indo"}), "/"}); }

std::string BuildParticiple(VerbRecord r, int /*kind*/) {
  return rule_ops::Cat({r.Stem, ByClass(r.ConjClass, {"atus", "utus", "itus"}), "/"});
}

std::string BuildPresent(VerbRecord r) {
  Cells c;
  PresentCells(c, r);
  return rule_ops::JoinCells(c);
}

std::string BuildPast(VerbRecord r) { return Joined(r, OfMood(kImperfect, r.Mood)); }

std::string BuildPerfect(VerbRecord r) { return Joined(r, kPerfect); }

std::string BuildPluperfect(VerbRecord r) { return Joined(r, OfMood(kPluperfect, r.Mood)); }

std::string BuildFuturePerfect(VerbRecord r) { return Joined(r, kFuturePerfect); }

std::string BuildImperative(VerbRecord r) {
  r.Mood = 0;
  Cells c;
  PresentCells(c, r);
  romance_type::ImperativeFromPresent(c, "(s)");
  return rule_ops::JoinCells(c);
}

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildInfinitive = BuildInfinitive,
    .BuildPresent = BuildPresent,
    .BuildPast = BuildPast,
    .BuildPluperfect = BuildPluperfect,
    .BuildImperative = BuildImperative,
    .BuildParticiple = BuildParticiple,
    .BuildGerund = BuildGerund,
    .BuildPerfect = BuildPerfect,
    .BuildFuturePerfect = BuildFuturePerfect,
};

}  // namespace taiv_vla
