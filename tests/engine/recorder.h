// A language module for tests: every builder slot records its call (slot name and
// the record it received) and answers a list that names it, so a test sees which
// builders a request reached and how their answers were put together.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/module.h"
#include "engine/tables.h"

namespace engine::test {

// What a builder received: "Slot(stem tType MmFfCc)" plus " k<kind>" for a
// participle-type slot and " s<sub>" for a language-specific one.
inline std::string CallTag(std::string_view slot, const VerbRecord& r, std::string_view extra = {}) {
  // A record with stem v, type 200 and zero flags gives "BuildPresent(v t200 M0F0C0)"; with the
  // extra "k2" the end becomes "M0F0C0 k2)". Tests compare these strings whole, so a change of
  // spacing or order here must be repeated in expectations that spell tags out.
  std::string t(slot);
  t += '(';
  t += r.Stem.view();
  t += " t" + std::to_string(r.VerbType) + " M" + std::to_string(r.Mood) + "F" + std::to_string(r.FutureSelector) +
       "C" + std::to_string(r.Compound);
  if (!extra.empty()) t.append(" ").append(extra);
  t += ')';
  return t;
}

// The slots that answer one cell (nominal forms); the others answer six.
inline bool OneCell(std::string_view slot) {
  // Names are compared whole, so BuildParticiples, with its final s, is not taken for
  // BuildParticiple and answers six cells, as does BuildNominalForms.
  for (std::string_view s : {"BuildInfinitive", "BuildParticiple", "BuildGerund", "BuildPresentParticiple",
                             "BuildDictionaryForm", "BuildRoot", "BuildVerbalNoun", "BuildVerbalAdjective",
                             "BuildGerundive"})
    if (s == slot) return true;
  return false;
}

// The answer of a recorded builder: its tag, with the person number in each cell.
inline std::string RecordedAnswer(std::string_view slot, const VerbRecord& r, std::string_view extra = {}) {
  // Each cell is closed by a slash, the last one too. A six-cell answer therefore reads tag1/tag2/
  // and so on up to tag6/, which lets a test see which cell was picked out of a list.
  const std::string tag = CallTag(slot, r, extra);
  if (OneCell(slot)) return tag + "/";
  std::string out;
  for (int p = 1; p <= 6; ++p) out += tag + std::to_string(p) + "/";
  return out;
}

// The module slots are filled with static functions that have no object to keep state in, so the
// call log and the analysis hook live in function-local statics shared by the whole test program.
// Tests must call Reset to start from a known state.
struct Recorder {
  static std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
  }
  // The analysis: by default every non-empty word is a verb of type 200 whose
  // auxiliary choice is 2 when it ends in "2", else 1.
  static std::function<void(std::uint8_t, std::string_view, VerbRecord&)>& Analysis() {
    // Empty until Reset or a test assigns it, and calling an empty std::function throws, so Reset
    // has to come before the first analysis.
    static std::function<void(std::uint8_t, std::string_view, VerbRecord&)> f;
    return f;
  }
  // "v" gets auxiliary choice 1 and "v2" gets 2, which lets a test pick the auxiliary through the
  // verb alone. The whole word, including the digit, becomes the stem.
  static void DefaultAnalysis(std::uint8_t, std::string_view verb, VerbRecord& r) {
    r.Stem = verb;
    r.VerbType = 200;
    r.AuxChoice = verb.ends_with("2") ? 2 : 1;
  }
  // Also puts the default analysis back, so a hook set by one test does not leak into the next.
  static void Reset() {
    Calls().clear();
    Analysis() = DefaultAnalysis;
  }

  // The hook is looked up at each call, so a test can swap the analysis while the module stays in
  // place.
  static void Analyse(std::uint8_t langid, std::string_view verb, VerbRecord& r) { Analysis()(langid, verb, r); }

  // A slot receives just the record and cannot tell which slot it is, so the name is a template
  // argument and each name makes a function of its own.
  template <const char* Name>
  static std::string Build(VerbRecord r) {
    // The record arrives by value, so the tag keeps the flags as they were at this call even if
    // the caller changes its record later.
    Calls().push_back(CallTag(Name, r));
    return RecordedAnswer(Name, r);
  }
  // As Build, with the kind in both the log and the answer: kind 2 adds "k2" to the tag.
  template <const char* Name>
  static std::string BuildWithKind(VerbRecord r, int kind) {
    const std::string extra = "k" + std::to_string(kind);
    Calls().push_back(CallTag(Name, r, extra));
    return RecordedAnswer(Name, r, extra);
  }
  // The slot name is written out here because one function serves one slot; sub 40 would be logged
  // as "s40".
  static std::string Tense(VerbRecord r, int sub) {
    const std::string extra = "s" + std::to_string(sub);
    Calls().push_back(CallTag("BuildTense", r, extra));
    return RecordedAnswer("BuildTense", r, extra);
  }
  // The three numbers are joined without spaces: group 1, variant 2 and tense 300 give "g1v2t300".
  static std::string GroupTense(VerbRecord r, int group, int variant, int tenseId) {
    const std::string extra = "g" + std::to_string(group) + "v" + std::to_string(variant) + "t" + std::to_string(tenseId);
    Calls().push_back(CallTag("BuildGroupTense", r, extra));
    return RecordedAnswer("BuildGroupTense", r, extra);
  }
  // Puts two backslashes before the text and logs nothing, so script conversion does not show up
  // in Calls.
  static std::string Marker(std::string_view text) { return "\\\\" + std::string(text); }
  static std::string Arabic(std::string_view text) { return "\\\\ar:" + std::string(text); }
};

// A string literal cannot be a template argument, so each slot name gets a constant array:
// BuildPast makes kBuildPast, which holds "BuildPast".
#define KOLVANE_SLOT_NAME(n) inline constexpr char k##n[] = #n;
// A slot recorded through Build or BuildWithKind needs an entry in this list. BuildTense and
// BuildGroupTense have none, since their recorders name themselves.
KOLVANE_SLOT_NAME(BuildInfinitive)
KOLVANE_SLOT_NAME(BuildPresent)
KOLVANE_SLOT_NAME(BuildPast)
KOLVANE_SLOT_NAME(BuildPreterite)
KOLVANE_SLOT_NAME(BuildFuture)
KOLVANE_SLOT_NAME(BuildConditional)
KOLVANE_SLOT_NAME(BuildPluperfect)
KOLVANE_SLOT_NAME(BuildImperative)
KOLVANE_SLOT_NAME(BuildParticiple)
KOLVANE_SLOT_NAME(BuildGerund)
KOLVANE_SLOT_NAME(BuildPresentParticiple)
KOLVANE_SLOT_NAME(BuildPersonalInfinitive)
KOLVANE_SLOT_NAME(BuildDictionaryForm)
KOLVANE_SLOT_NAME(BuildRoot)
KOLVANE_SLOT_NAME(BuildNominalForms)
KOLVANE_SLOT_NAME(BuildVerbalNoun)
KOLVANE_SLOT_NAME(BuildVerbalAdjective)
KOLVANE_SLOT_NAME(BuildPotential)
KOLVANE_SLOT_NAME(BuildPerfect)
KOLVANE_SLOT_NAME(BuildImperfect)
KOLVANE_SLOT_NAME(BuildFuturePerfect)
KOLVANE_SLOT_NAME(BuildGerundive)
KOLVANE_SLOT_NAME(BuildActive)
KOLVANE_SLOT_NAME(BuildPassive)
KOLVANE_SLOT_NAME(BuildParticiples)
KOLVANE_SLOT_NAME(BuildClauseInflections)
KOLVANE_SLOT_NAME(BuildCompletive)
KOLVANE_SLOT_NAME(BuildContinuative)
KOLVANE_SLOT_NAME(BuildHabitual)
#undef KOLVANE_SLOT_NAME

// Every slot filled with a recorder.
inline const LanguageModule kRecordingModule = {
    .AnalyseVerb = Recorder::Analyse,
    .BuildInfinitive = Recorder::Build<kBuildInfinitive>,
    .BuildPresent = Recorder::Build<kBuildPresent>,
    .BuildPast = Recorder::Build<kBuildPast>,
    .BuildPreterite = Recorder::Build<kBuildPreterite>,
    .BuildFuture = Recorder::Build<kBuildFuture>,
    .BuildConditional = Recorder::Build<kBuildConditional>,
    .BuildPluperfect = Recorder::Build<kBuildPluperfect>,
    .BuildImperative = Recorder::Build<kBuildImperative>,
    .BuildParticiple = Recorder::BuildWithKind<kBuildParticiple>,
    .BuildGerund = Recorder::Build<kBuildGerund>,
    .BuildPresentParticiple = Recorder::Build<kBuildPresentParticiple>,
    .BuildPersonalInfinitive = Recorder::Build<kBuildPersonalInfinitive>,
    .BuildTense = Recorder::Tense,
    .BuildGroupTense = Recorder::GroupTense,
    .BuildDictionaryForm = Recorder::Build<kBuildDictionaryForm>,
    .BuildRoot = Recorder::Build<kBuildRoot>,
    .BuildNominalForms = Recorder::Build<kBuildNominalForms>,
    .BuildVerbalNoun = Recorder::Build<kBuildVerbalNoun>,
    .BuildVerbalAdjective = Recorder::Build<kBuildVerbalAdjective>,
    .BuildPotential = Recorder::Build<kBuildPotential>,
    .BuildPerfect = Recorder::Build<kBuildPerfect>,
    .BuildImperfect = Recorder::Build<kBuildImperfect>,
    .BuildFuturePerfect = Recorder::Build<kBuildFuturePerfect>,
    .BuildGerundive = Recorder::Build<kBuildGerundive>,
    .BuildActive = Recorder::Build<kBuildActive>,
    .BuildPassive = Recorder::Build<kBuildPassive>,
    .BuildParticiples = Recorder::Build<kBuildParticiples>,
    .BuildClauseInflections = Recorder::Build<kBuildClauseInflections>,
    .BuildCompletive = Recorder::Build<kBuildCompletive>,
    .BuildContinuative = Recorder::Build<kBuildContinuative>,
    .BuildHabitual = Recorder::Build<kBuildHabitual>,
    .AddScriptMarker = Recorder::Marker,
    .RomanToArabicScript = Recorder::Arabic,
};

// The 72 langids with a language module.
inline constexpr int kModuleLangIds[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,  13,  14,  15,  16,  17, 18,
                                         20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,  32,  33,  34,  35,  36, 37,
                                         38, 39, 40, 41, 44, 45, 46, 47, 48, 49, 50, 55,  56,  65,  67,  69,  70, 71,
                                         72, 73, 74, 75, 76, 77, 83, 86, 87, 91, 96, 97,  99,  103, 108, 110, 119, 120};

}  // namespace engine::test
