// Which builder each tense of each langid reaches, with which Mood,
// FutureSelector and Compound, and how compound tenses are put together.
//
// The expectations below are written out again from the routing tables, in
// their own shape (langid lists per row, as the tables give them), and checked
// against the engine for every langid 0 to 255, every generic tense id and both
// auxiliary choices, with a recording module in every slot.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "engine/module.h"
#include "engine/pipeline.h"
#include "engine/postpass.h"
#include "engine/tables.h"
#include "engine/toolkit.h"
#include "tests/engine/recorder.h"

namespace engine {
namespace {

using test::CallTag;
using test::RecordedAnswer;
using test::Recorder;

// "1 to 8, 12, 20 to 30" -> the set of langids.
std::set<int> Langs(std::string_view text) {
  // An item after a comma starts with a space, which stoi skips. " 20 to 30" splits at position 3
  // into 20 and 30, and both ends belong to the range. An empty text gives an empty set; an item
  // that is not a number makes stoi throw.
  std::set<int> out;
  std::istringstream in{std::string(text)};
  std::string item;
  while (std::getline(in, item, ',')) {
    const auto to = item.find(" to ");
    // Without " to " the position is npos, so substr takes the whole item and the range is that
    // one langid.
    const int lo = std::stoi(item.substr(0, to));
    const int hi = to == std::string::npos ? lo : std::stoi(item.substr(to + 4));
    for (int l = lo; l <= hi; ++l) out.insert(l);
  }
  return out;
}

// Parses the list again at each call, which is slow but lets the lists stay in the code as plain
// text.
bool In(std::string_view langs, int l) { return Langs(langs).count(l) != 0; }

// The expected run of one request: the builder calls and the answer.
struct Model {
  // Filled in the order the model expects the calls, because the comparison with the recorder's
  // log heeds order.
  std::vector<std::string> calls;

  // Uses the recorder's own tag and answer helpers, so equal strings mean the same slot received a
  // record with the same stem, type and flags.
  std::string Build(std::string_view slot, const VerbRecord& r) {
    calls.push_back(CallTag(slot, r));
    return RecordedAnswer(slot, r);
  }
  std::string Participle(VerbRecord r, int kind);
  // Changes the caller's record in place. Callers therefore build the participle first, while r
  // still describes the main verb. The empty return value carries nothing.
  std::string Aux(VerbRecord& r) {
    LoadAuxiliary(r);  // checked on its own in pipeline_test
    return {};
  }
};

// --- the participle group -------------------------------------------------------------

std::string Model::Participle(VerbRecord r, int kind) {
  // Answers the participle for a compound or for a direct request. A langid that none of the
  // branches names gives an empty string and logs no call.
  const int l = r.LangId;
  if (l == 10) {
    calls.push_back(CallTag("BuildParticiple", r, "k" + std::to_string(kind)));
    return RecordedAnswer("BuildParticiple", r, "k" + std::to_string(kind));
  }
  // The requested kind is dropped here: Future asks for kind 2, yet langid 20 is still expected to
  // log k0. Langid 10 above is the one that passes the kind on.
  if (In("1 to 9, 12 to 18, 20 to 29, 37, 44, 55, 56, 65, 67, 70, 72, 73, 75, 77, 83, 87, 96, 119", l)) {
    calls.push_back(CallTag("BuildParticiple", r, "k0"));
    return RecordedAnswer("BuildParticiple", r, "k0");
  }
  // BuildNominalForms answers six cells, of which one is kept; the slash is put back so that the
  // result is again a closed list.
  if (l == 11) return SlashItem(Build("BuildNominalForms", r), 3) + "/";
  if (l == 30) return Build("BuildVerbalAdjective", r);
  if (l == 99) return Build("BuildVerbalNoun", r);
  return {};
}

// --- rows of the form "langids | simple | compound" ---------------------------------------

enum class P { None, B, B0, Own, Own0, Aux, Aux0 };

// One line of a routing table. The column simple applies unless Compound is 1, and compound
// applies when it is. B and Own both mean a direct builder call in RunRow, Aux means participle
// plus auxiliary, None means no answer, and a trailing 0 limits the entry to Mood 0.
struct Row {
  std::string_view langs;
  P simple, compound;
  int style = 0;             // 0: the langid
  // Handed unchanged to ComposeCompoundTense.
  std::string_view hint = "";
  // Makes a difference for langid 10 alone, since Participle ignores it elsewhere.
  int kind = 0;
  int selector = -1;         // FutureSelector given first (-1: none)
  std::string_view subj = "";  // builder for Mood other than 0
  // Replaces selector whenever subj is used, so -1 here leaves FutureSelector as it came even if
  // selector holds a value.
  int subjSelector = -1;
};

// The rows are tried from the top, and a langid in none of them has no such tense.
struct Group {
  std::string_view builder;                        // the group's builder
  std::map<int, std::string_view> exceptions;      // langid -> its own builder
  std::vector<Row> rows;
};

// Runs one request through a table. The record is a copy, so the changes made here never reach the
// caller.
std::string RunRow(Model& m, const Group& g, VerbRecord r, int& pathTaken) {
  const int l = r.LangId;
  // Stays 0 when nothing is built, becomes 1 for a direct builder call and 2 for a composed tense.
  pathTaken = 0;
  for (const Row& row : g.rows) {
    // The first row that lists the langid decides, even when its answer is empty; later rows are
    // not tried.
    if (!In(row.langs, l)) continue;
    const P p = r.Compound == 1 ? row.compound : row.simple;
    if (p == P::None) return {};
    // Returns before any builder is called, so the log must be empty too: langid 24 with Mood 1
    // has no present and no call.
    if ((p == P::B0 || p == P::Own0 || p == P::Aux0) && r.Mood != 0) return {};
    const bool subj = r.Mood != 0 && !row.subj.empty();
    const auto e = g.exceptions.find(l);
    // The builder for other moods goes before the langid's exception. Langid 91 in the present
    // takes BuildActive from the exceptions with Mood 0, but BuildPassive from its row with Mood
    // 1.
    const std::string_view b = subj ? row.subj : (e != g.exceptions.end() ? e->second : g.builder);
    const int sel = subj ? row.subjSelector : row.selector;
    // Set before the participle is built, so both tags of a compound carry it: langid 3 in the
    // preterite logs the participle with F1 as well.
    if (sel >= 0) r.FutureSelector = static_cast<std::uint8_t>(sel);
    if (p == P::Aux || p == P::Aux0) {
      pathTaken = 2;
      // The main verb's choice has to be saved here, because m.Aux below may overwrite the field
      // and the composition still needs it.
      const std::uint8_t x = r.AuxChoice;
      const std::string participle = m.Participle(r, row.kind);
      m.Aux(r);
      const std::string aux = m.Build(b, r);
      // Without a style of its own a row composes under its langid. Langids 13 and 119 compose as
      // 20, and langid 8 composes as 7 in the preterite.
      return ComposeCompoundTense(aux, row.hint, participle, static_cast<std::uint8_t>(row.style ? row.style : l), x,
                                  r.Mood);
    }
    pathTaken = 1;
    return m.Build(b, r);
  }
  return {};
}

// Langid 36 is the odd one: its simple present is empty and its compound is built directly. For
// langid 91 the BuildPassive entry holds for simple and compound alike. Langid 46 has
// BuildClauseInflections for the simple present and nothing for the compound.
const Group kPresent{"BuildPresent",
                     {{46, "BuildClauseInflections"}, {99, "BuildCompletive"}, {91, "BuildActive"}},
                     {
                         {"1, 3, 4, 7, 8, 12, 16, 20, 22, 28, 67", P::B, P::Aux},
                         {"13, 119", P::B, P::Aux, 20},
                         {"10", P::B, P::Aux, 0, "", 2},
                         {"21", P::B, P::Aux},
                         {"24, 25, 26", P::B0, P::Aux0},
                         {"2, 6, 11, 14, 17, 18, 23, 27, 29, 30, 32, 34, 44, 46, 48, 55", P::B, P::None},
                         {"5, 9, 15, 37, 45, 56, 65, 69, 70, 72, 73, 74, 75, 77, 83, 86, 87, 96, 99, 108", P::B, P::Own},
                         {"91", P::B, P::Own, 0, "", 0, -1, "BuildPassive"},
                         {"33", P::B, P::Own0},
                         {"35, 38, 39, 40, 41", P::B0, P::Own0},
                         {"36", P::None, P::Own},
                     }};

// In the first row and in the row of 6 and 55, Mood 1 moves to BuildPreterite with selector 0.
// Langid 1 in tense 3 thus expects BuildPreterite with M1F0C0, while tense 2 expects BuildPast
// with M0F0C0.
const Group kPast{"BuildPast",
                  {{37, "BuildPerfect"}, {39, "BuildPerfect"}, {91, "BuildParticiples"}, {99, "BuildContinuative"}},
                  {
                      {"1, 2, 3, 4, 7, 8", P::B, P::Aux, 0, "", 0, -1, "BuildPreterite", 0},
                      {"12, 16, 20, 22, 28, 67", P::B, P::Aux},
                      {"13, 119", P::B, P::Aux, 20},
                      {"10", P::B, P::Aux, 0, "", 2},
                      {"21", P::B, P::Aux},
                      {"24, 25, 26", P::B0, P::Aux0},
                      {"6, 55", P::B, P::None, 0, "", 0, -1, "BuildPreterite", 0},
                      {"11, 14, 15, 17, 18, 23, 27, 29, 30, 32, 33, 34, 44", P::B, P::None},
                      {"5, 9, 37, 45, 48, 56, 65, 69, 70, 72, 73, 74, 75, 77, 83, 86, 87, 91, 96, 99, 108", P::B, P::Own},
                      {"35, 36, 38, 39, 40, 41", P::B0, P::Own0},
                  }};

// Selector 1 in these rows tells the real preterite from the Mood 1 past, which reaches the same
// slot with selector 0. For langid 39 the exception changes the builder, but the limit to Mood 0
// still comes from its row.
const Group kPreterite{"BuildPreterite",
                       {{9, "BuildPerfect"}, {37, "BuildImperfect"}, {39, "BuildImperfect"}, {44, "BuildPerfect"},
                        {99, "BuildHabitual"}},
                       {
                           {"1, 16", P::B0, P::Aux0},
                           {"3, 4, 7", P::B0, P::Aux0, 0, "", 0, 1},
                           {"8", P::B0, P::Aux0, 7, "", 0, 1},
                           {"5, 33", P::B0, P::None},
                           {"6", P::B0, P::None, 0, "", 0, 1},
                           {"12, 29, 30, 55, 44", P::B, P::None},
                           {"9, 37, 99", P::B, P::Own},
                           {"39, 40", P::B0, P::Own0},
                       }};

// Both columns are direct, so a compound request gets no participle; the flag merely reaches the
// builder as C1. Langids 2, 6, 16 and 55 are handled in Pluperfect before this table is asked.
const Group kPluperfect{"BuildPluperfect", {}, {{"9, 29, 44", P::B, P::B}}};

// The compound column separates three ways: composed, nothing, or the builder itself with C1.
// Langid 91 is missing because Infinitive answers it before the table is read.
const Group kInfinitive{"BuildInfinitive",
                        {{30, "BuildDictionaryForm"}, {46, "BuildRoot"}, {69, "BuildDictionaryForm"}, {97, "BuildRoot"},
                         {99, "BuildRoot"}},
                        {
                            {"1, 2, 3, 4, 7, 8, 12, 16, 20, 21, 28", P::B, P::Aux},
                            {"22, 24, 25, 26, 67", P::B, P::Aux, 0, "x"},
                            {"6, 10, 11, 13, 14, 15, 17, 18, 23, 27, 29, 30, 32 to 41, 44 to 50, 55, 69 to 74", P::B, P::None},
                            {"5, 9, 31, 56, 65, 75, 76, 77, 83, 86, 87, 96, 97, 99, 103, 108, 119, 120", P::B, P::Own},
                        }};

// --- dispatchers ---------------------------------------------------------------------------

std::string Present(Model& m, VerbRecord r) {
  int path;
  std::string out = RunRow(m, kPresent, r, path);
  // The marks must be in place before FilterArchaic runs, since it works on marked forms. For
  // langid 21 the compound present with Mood 1 is marked only while the option is on.
  if (r.LangId == 21 && r.Compound == 1 && r.Mood == 1 && Opt().OptLSve_conjunctive) out = MarkAllArchaic(out);
  return FilterArchaic(out);
}

std::string Past(Model& m, VerbRecord r) {
  int path;
  std::string out = RunRow(m, kPast, r, path);
  // Unlike in Present, no option is asked: the compound past of langid 21 with Mood 1 is always
  // marked.
  if (r.LangId == 21 && r.Compound == 1 && r.Mood == 1) out = MarkAllArchaic(out);
  return FilterArchaic(out);
}

std::string Preterite(Model& m, VerbRecord r) {
  // Langid 2 has no row in the preterite table, because its compound takes the auxiliary from
  // another builder, BuildPresent.
  if (r.LangId == 2) {
    if (r.Compound == 0) {
      if (r.Mood != 0) return {};
      r.FutureSelector = 1;
      return m.Build("BuildPreterite", r);
    }
    // The Portuguese perfect: the auxiliary's present with the participle, both simple.
    const std::uint8_t x = r.AuxChoice;
    // Cleared before the first builder call, so that the participle's tag shows C0 as well. Mood
    // is not touched here, which keeps tenses 10 and 11 apart.
    r.Compound = 0;
    const std::string participle = m.Participle(r, 0);
    m.Aux(r);
    const std::string aux = m.Build("BuildPresent", r);
    return ComposeCompoundTense(aux, "", participle, 2, x, r.Mood);
  }
  int path;
  return RunRow(m, kPreterite, r, path);
}

std::string Pluperfect(Model& m, VerbRecord r) {
  // Uses the same slot as the preterite of langid 2, with selector 0 here and 1 there; the
  // selector is what tells the two tenses apart.
  if (r.LangId == 2) {
    if (r.Mood != 0) return {};
    const std::uint8_t x = r.AuxChoice;
    std::string participle;
    if (r.Compound == 1) {
      participle = m.Participle(r, 0);
      m.Aux(r);
    }
    // Set after the participle and the auxiliary, so it holds for this builder call whatever the
    // auxiliary left in the record.
    r.FutureSelector = 0;
    const std::string a = m.Build("BuildPreterite", r);
    return r.Compound == 1 ? ComposeCompoundTense(a, "", participle, 2, x, r.Mood) : a;
  }
  if (r.LangId == 16) {
    if (r.Mood != 0 || r.Compound != 0) return {};
    r.FutureSelector = 0;
    return m.Build("BuildPluperfect", r);
  }
  // Again BuildPreterite with selector 0, whereas the preterite row of langid 6 gives selector 1.
  if (r.LangId == 6) {
    if (r.Mood != 0 || r.Compound != 0) return {};
    r.FutureSelector = 0;
    return m.Build("BuildPreterite", r);
  }
  // Mood and selector are both forced to 1, so a request with Mood 0, as tense 9 makes, still logs
  // M1F1.
  if (r.LangId == 55) {
    r.FutureSelector = 1;
    r.Mood = 1;
    return m.Build("BuildPreterite", r);
  }
  int path;
  return RunRow(m, kPluperfect, r, path);
}

std::string Infinitive(Model& m, VerbRecord r) {
  // The infinitive is one item out of the imperative's six cells. Compound is not looked at, so
  // tense 30 takes the same way as tense 20.
  if (r.LangId == 91) return SlashItem(m.Build("BuildImperative", r), 1) + "/";
  int path;
  return RunRow(m, kInfinitive, r, path);
}

// For langids 10 and 11 the answer is the complete BuildNominalForms list, not one item as in the
// participle of langid 11. Mood does not stop them, and tense 19 of langid 10 comes here with Mood
// 1.
std::string PersonalInfinitive(Model& m, VerbRecord r) {
  switch (r.LangId) {
    case 2:
      if (r.Mood != 0) return {};
      if (r.Compound == 0) return m.Build("BuildPersonalInfinitive", r);
      {
        // Saved before the auxiliary is loaded, as in RunRow.
        const std::uint8_t x = r.AuxChoice;
        const std::string participle = m.Participle(r, 0);
        m.Aux(r);
        return ComposeCompoundTense(m.Build("BuildPersonalInfinitive", r), "", participle, 2, x, r.Mood);
      }
    case 6:
      return r.Mood != 0 ? std::string() : m.Build("BuildPersonalInfinitive", r);
    case 10:
    case 11:
      return r.Compound == 1 ? std::string() : m.Build("BuildNominalForms", r);
    default:
      return {};
  }
}

std::string Gerund(Model& m, VerbRecord r) {
  // The two lists differ by langid 75 alone. A compound gerund there loads no participle and no
  // auxiliary, but its answer still goes through ComposeCompoundTense, with an empty participle.
  const std::string_view g = "17, 38, 39, 44, 45, 46, 50, 55, 65, 67, 69, 72, 73, 74, 75, 83, 87, 91, 99";
  const std::string_view g1 = "17, 38, 39, 44, 45, 46, 50, 55, 65, 67, 69, 72, 73, 74, 83, 87, 91, 99";
  const int l = r.LangId;
  const std::uint8_t x = r.AuxChoice;
  std::string participle;
  // The participle is requested even where no gerund builder follows: a compound request for
  // langid 3 logs BuildParticiple and nothing more.
  if (r.Compound == 1 && !In(g, l)) {
    participle = m.Participle(r, 2);
    m.Aux(r);
  }
  std::string out;
  // The lists of the three branches do not overlap, so at most one builder runs. A langid in none
  // of them keeps an empty answer.
  if (In("1, 2, 4, 5, 6, 8, 9, 12, 16, 38, 39, 44, 50, 55, 56", l)) out = m.Build("BuildGerund", r);
  if (In("17, 20, 21, 22, 28, 75", l)) out = m.Build("BuildPresentParticiple", r);
  if (l == 30) out = m.Build("BuildVerbalNoun", r);
  if (r.Compound == 1 && !In(g1, l)) out = ComposeCompoundTense(out, "", participle, static_cast<std::uint8_t>(l), x, r.Mood);
  return out;
}

std::string PresentParticiple(Model& m, VerbRecord r) {
  // Langids 71 and 87 are in the second list alone: a compound request loads their participle and
  // auxiliary, but the answer is left uncomposed.
  const std::string_view e = "9, 17, 69, 70, 74, 75, 83, 91, 99";
  const std::string_view e1 = "9, 17, 69, 70, 71, 74, 75, 83, 87, 91, 99";
  const int l = r.LangId;
  const std::uint8_t x = r.AuxChoice;
  std::string participle;
  if (r.Compound == 1 && !In(e, l)) {
    participle = m.Participle(r, 1);
    m.Aux(r);
  }
  std::string out;
  if (In("3, 4, 7, 13, 15, 18, 23, 24, 27, 67, 72, 73, 74, 83, 119", l)) out = m.Build("BuildPresentParticiple", r);
  if (l == 9) out = m.Build("BuildGerundive", r);
  // The participle itself serves as the answer, with the same tag that Participle would log for
  // langid 70. That langid is in both lists above, so no auxiliary is loaded before it.
  if (l == 70) {
    m.calls.push_back(CallTag("BuildParticiple", r, "k0"));
    out = RecordedAnswer("BuildParticiple", r, "k0");
  }
  if (r.Compound == 1 && !In(e1, l)) out = ComposeCompoundTense(out, "", participle, static_cast<std::uint8_t>(l), x, r.Mood);
  return out;
}

std::string Future(Model& m, VerbRecord r) {
  const int l = r.LangId;
  const std::uint8_t x = r.AuxChoice;
  std::string participle;
  // The langids listed here answer a compound future without participle or auxiliary, so the stem
  // in their tag stays the main verb's.
  if (r.Compound == 1 &&
      !In("5, 12, 15, 17, 29, 37, 38, 39, 40, 41, 44, 45, 46, 48, 49, 50, 55, 56, 65, 67, 69, 70, 72, 73, 74, 75, 77, "
          "83, 87, 91, 96, 99, 108",
          l)) {
    participle = m.Participle(r, 2);
    m.Aux(r);
  }
  // Set after the participle has been logged. Tense 15 of langid 10 therefore expects the
  // participle with M0F0C1 and BuildPotential with selector 1.
  r.FutureSelector = 1;
  std::string out;
  if (In("1, 2", l)) {
    // With Mood 1 these two langids take BuildPreterite, still with selector 1, unlike the Mood 1
    // past with selector 0.
    out = m.Build(r.Mood == 0 ? "BuildFuture" : "BuildPreterite", r);
  } else if (In("3, 4, 5, 7, 8, 13, 14, 16, 20, 21, 22, 24, 25, 26, 28, 33, 40, 55, 67", l)) {
    // With Mood 1 the answer stays empty, but the compound has already logged its participle where
    // the langid loads one.
    if (r.Mood == 0) out = m.Build("BuildFuture", r);
  } else if (l == 6) {
    // A compound request builds nothing here, yet langid 6 is not in the list at the top, so the
    // participle call is still expected in the log.
    if (r.Compound != 1) out = m.Build(r.Mood == 0 ? "BuildFuture" : "BuildPreterite", r);
  } else if (l == 44) {
    if (r.Compound != 1) out = m.Build(r.Mood == 0 ? "BuildFuturePerfect" : "BuildPluperfect", r);
  } else if (In("30, 34, 35, 36, 37, 38", l)) {
    // Just the simple future with Mood 1 is refused. For langid 37 tense 6 is empty, while tense
    // 16 calls BuildFuture with M1F1C1.
    if (!(r.Compound == 0 && r.Mood != 0)) out = m.Build("BuildFuture", r);
  } else if (l == 39) {
    if (r.Mood == 0) out = m.Build("BuildFuture", r);
  } else if (In("9, 12, 41, 45, 48, 56, 69, 70, 72, 73, 74, 77, 96, 99, 108, 119", l)) {
    // These take any Mood and leave it to the builder to tell the moods apart.
    out = m.Build("BuildFuture", r);
  } else if (l == 10) {
    out = m.Build("BuildPotential", r);
  } else if (l == 15) {
    out = m.Build("BuildPassive", r);
  }
  // Langids 9, 18, 31 and 33 are exempt from composition but not from the participle step above.
  // Langid 9 thus logs BuildParticiple and then BuildFuture, and its answer is the BuildFuture
  // list alone.
  if (r.Compound == 1) {
    if (In("22, 24, 25, 26", l)) {
      out = ComposeCompoundTense(out, "x", participle, static_cast<std::uint8_t>(l), x, r.Mood);
    } else if (!In("5, 9, 12, 15, 17, 18, 29, 31, 33, 37 to 41, 44, 45, 46, 48, 49, 50, 55, 56, 65, 67, 69, 70, 72 to "
                   "75, 77, 83, 87, 91, 96, 99, 108",
                   l)) {
      out = ComposeCompoundTense(out, "", participle, static_cast<std::uint8_t>(l), x, r.Mood);
    }
  }
  return out;
}

// Mostly shares BuildFuture with Future; selector 0 instead of 1 marks the conditional.
std::string Conditional(Model& m, VerbRecord r) {
  const int l = r.LangId;
  const std::uint8_t x = r.AuxChoice;
  std::string participle;
  if (r.Compound == 1 && !In("5, 12, 17, 44, 55, 65, 67, 69, 70, 72, 73, 74, 75, 77, 83, 87, 91, 96, 99", l)) {
    participle = m.Participle(r, 2);
    m.Aux(r);
  }
  // As in Future, this comes after the participle and the auxiliary, so it governs the builder
  // call below.
  r.FutureSelector = 0;
  std::string out;
  if (In("1, 2, 3, 4, 5, 7, 8, 12, 13, 14, 16, 20, 21, 22, 24, 25, 26, 28, 33, 34, 35, 37, 38, 39, 40, 41, 55, 67", l)) {
    if (r.Mood == 0) out = m.Build("BuildFuture", r);
  } else if (l == 6) {
    // A compound request for langid 6 again leaves the participle as the sole call.
    if (r.Compound != 1 && r.Mood == 0) out = m.Build("BuildFuture", r);
  } else if (l == 30) {
    if (!(r.Compound == 0 && r.Mood != 0)) out = m.Build("BuildFuture", r);
  } else if (l == 70) {
    // Langid 70 takes any Mood but has no compound conditional, and being in the list above it
    // logs nothing at all for one.
    if (r.Compound != 1) out = m.Build("BuildFuture", r);
  } else if (In("73, 77, 96, 99, 119", l)) {
    out = m.Build("BuildFuture", r);
  } else if (l == 10) {
    out = m.Build("BuildConditional", r);
  }
  // Langids 10, 22, 24, 25 and 26 are composed with any Mood, the rest with Mood 0 only. TargetOf
  // sends Mood 1 here for langid 10 alone, in tenses 4 and 14.
  if (r.Compound == 1) {
    if (In("22, 24, 25, 26", l)) {
      out = ComposeCompoundTense(out, "x", participle, static_cast<std::uint8_t>(l), x, r.Mood);
    } else if (l == 10) {
      out = ComposeCompoundTense(out, "", participle, 10, x, r.Mood);
    } else if (!In("5, 12, 17, 44, 55, 65, 67, 69, 70, 72, 73, 74, 75, 77, 83, 87, 91, 96, 99", l) && r.Mood == 0) {
      out = ComposeCompoundTense(out, "", participle, static_cast<std::uint8_t>(l), x, r.Mood);
    }
  }
  return out;
}

std::string Imperative(Model& m, VerbRecord r) {
  const int l = r.LangId;
  // The groups differ in what they refuse: this one takes neither Mood 1 nor a compound, the next
  // takes compounds, and langids 9 and 119 take everything.
  if (In("1 to 8, 12 to 18, 20 to 30, 33 to 41, 44, 45, 48, 55, 56, 67, 69, 70, 72 to 75, 77", l))
    return r.Mood == 0 && r.Compound == 0 ? m.Build("BuildImperative", r) : std::string();
  if (In("83, 86, 87, 91, 96, 99", l)) return r.Mood == 0 ? m.Build("BuildImperative", r) : std::string();
  if (l == 119 || l == 9) return m.Build("BuildImperative", r);
  if (l == 10) {
    std::string participle;
    if (r.Compound == 1) {
      participle = m.Participle(r, 2);
      m.Aux(r);
    }
    std::string out = m.Build("BuildImperative", r);
    // The choice passed on is the one in r after the auxiliary has been loaded, whereas the other
    // dispatchers pass a value saved before that. The two can differ, so the expected answer
    // depends on this order.
    if (r.Compound == 1) out = ComposeCompoundTense(out, "36", participle, 10, r.AuxChoice, r.Mood);
    return out;
  }
  return {};
}

using Dispatcher = std::string (*)(Model&, VerbRecord);

// The generic tense ids: dispatcher, Mood, Compound; nullptr where the tense is
// assembled by ConjugateTense itself (checked in pipeline_test) or empty.
struct Target {
  // When this is null and assembled is false, the tense must give an empty answer and no calls.
  Dispatcher d = nullptr;
  int mood = 0, compound = 0;
  // Makes CheckAll skip the tense, as the model has no dispatcher for it.
  bool assembled = false;
};

// The meaning of an id depends on the langid: tense 4 is the preterite, but for langid 10 it is
// the conditional with Mood 1. Ids that no case names fall to the default and are expected to be
// empty.
Target TargetOf(int l, int t) {
  switch (t) {
    case 0: return {Present, 0, 0};
    case 1: return {Present, 1, 0};
    case 2: return {Past, 0, 0};
    case 3: return {Past, 1, 0};
    case 4: return l == 10 ? Target{Conditional, 1, 0} : Target{Preterite, 0, 0};
    case 5: return {Future, 0, 0};
    case 6: return {Future, 1, 0};
    case 7: return {Conditional, 0, 0};
    case 8: return {Imperative, 0, 0};
    case 9: return l == 10 ? Target{Imperative, 1, 0} : Target{Pluperfect, 0, 0};
    // Langid 2 goes to Preterite with Compound 1, where the auxiliary's present is used. All
    // others stay with the present table.
    case 10: return l == 2 ? Target{Preterite, 0, 1} : Target{Present, 0, 1};
    case 11: return l == 2 ? Target{Preterite, 1, 1} : Target{Present, 1, 1};
    case 12: return {Past, 0, 1};
    case 13: return {Past, 1, 1};
    case 14: return l == 10 ? Target{Conditional, 1, 1} : Target{Preterite, 0, 1};
    case 15: return {Future, 0, 1};
    case 16: return {Future, 1, 1};
    case 17: return {Conditional, 0, 1};
    case 18: return l == 96 ? Target{Imperative, 0, 1} : Target{PersonalInfinitive, 0, 0};
    // Ids 18, 19 and 24 to 29 serve different tenses in different langids, so a new langid has to
    // be checked against each of these cases.
    case 19:
      if (l == 2 || l == 9) return {Pluperfect, 0, 1};
      if (l == 10) return {PersonalInfinitive, 1, 0};
      if (l == 83) return {Imperative, 0, 1};
      return {};
    case 20: return l == 9 ? Target{nullptr, 0, 0, true} : Target{Infinitive, 0, 0};
    case 21: return {Gerund, 0, 0};
    case 22:
      if (l == 10) return {nullptr, 0, 0, true};
      // Participle is a member with an extra argument, so a lambda without captures adapts it to
      // the function pointer type.
      return {[](Model& m, VerbRecord r) { return m.Participle(r, 0); }, 0, 0};
    case 23: return {PresentParticiple, 0, 0};
    case 24:
      if (l == 9) return {Preterite, 1, 0};
      if (l == 10) return {Imperative, 0, 1};
      return {};
    case 25:
      // For langid 1, tenses 25 and 26 expect the same as tense 3, and tenses 27 and 28 the same
      // as tense 13.
      if (l == 1) return {Past, 1, 0};
      if (l == 9) return {Pluperfect, 1, 0};
      if (l == 10) return {Imperative, 1, 1};
      // Langid 5 is skipped as assembled; for the langids not named here the null dispatcher
      // demands an empty answer.
      return {nullptr, 0, 0, l == 5};
    case 26:
      if (l == 1) return {Past, 1, 0};
      if (l == 9) return {Preterite, 1, 1};
      return {nullptr, 0, 0, l == 5 || l == 10};
    case 27:
      if (l == 1) return {Past, 1, 1};
      if (l == 9) return {Pluperfect, 1, 1};
      return {nullptr, 0, 0, l == 5 || l == 10 || l == 11};
    case 28:
      if (l == 1) return {Past, 1, 1};
      if (l == 2) return {PersonalInfinitive, 0, 1};
      if (l == 9) return {Imperative, 0, 1};
      return {nullptr, 0, 0, l == 10 || l == 11};
    case 29: return {nullptr, 0, 0, l == 10 || l == 11};
    case 30: return {Infinitive, 0, 1};
    case 31: return l == 31 ? Target{nullptr, 0, 0, true} : Target{Gerund, 0, 1};
    case 32:
      if (l == 31) return {nullptr, 0, 0, true};
      // These three answer the participle group with Compound 1, so the tag shows C1 but no
      // auxiliary is involved.
      if (l == 83 || l == 87 || l == 96) return {[](Model& m, VerbRecord r) { return m.Participle(r, 0); }, 0, 1};
      return {PresentParticiple, 0, 1};
    default: return {};
  }
}

class Routing : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetOptions();
    Recorder::Reset();
    // A type without rules of its own for every langid, so no pass changes a list.
    for (int l = 0; l < 256; ++l) {
      // Walks down from 255 to the highest type that has no rules. It stops at 1 even if that type
      // has some.
      int type = 255;
      while (type > 1 && !TypeRules(l, type).empty()) --type;
      types_[l] = static_cast<std::uint8_t>(type);
    }
    // Replaces the fixed type 200 by the one found for the langid. The lambda captures nothing,
    // which is possible because types_ is static.
    Recorder::Analysis() = [](std::uint8_t l, std::string_view verb, VerbRecord& r) {
      Recorder::DefaultAnalysis(l, verb, r);
      r.VerbType = types_[l];
    };
    // Covers langids without a module of their own as well, so that an empty answer comes from the
    // routing and not from a missing builder.
    for (int l = 0; l < 256; ++l)
      modules_.push_back(std::make_unique<ScopedModuleOverride>(static_cast<std::uint8_t>(l), &test::kRecordingModule));
  }
  void TearDown() override {
    // The overrides end here, before the recorder and the options are put back.
    modules_.clear();
    Recorder::Reset();
    ResetOptions();
  }

  // Runs every generic tense id of every langid and compares with the model.
  void CheckAll(std::string_view verb) {
    for (int l = 0; l < 256; ++l) {
      for (int t = 0; t <= 32; ++t) {
        const Target target = TargetOf(l, t);
        // Skipped before anything runs, so this test says nothing about these tenses.
        if (target.assembled) continue;
        // The log is shared by all requests, so it is emptied before each one.
        Recorder::Calls().clear();
        const std::string got = InflectVerb(static_cast<std::uint8_t>(l), static_cast<std::uint16_t>(t), verb, false);
        // Copied before the model runs, because the model calls into the engine too and must not
        // disturb the recorded list.
        const std::vector<std::string> gotCalls = Recorder::Calls();

        // Stays alive until the end of the pass, since IdentifyVerb and LoadAuxiliary are called
        // here outside InflectVerb.
        const RequestScope request;
        VerbRecord r = FreshRecord(static_cast<std::uint8_t>(l), verb);
        IdentifyVerb(verb, r);
        // Written after IdentifyVerb, so the analysis cannot overwrite the flags of the tense.
        r.Mood = static_cast<std::uint8_t>(target.mood);
        r.Compound = static_cast<std::uint8_t>(target.compound);
        Model m;
        // Filters the answers of dispatchers that do not filter themselves; those of Present and
        // Past pass through twice.
        const std::string want = target.d != nullptr ? FilterArchaic(target.d(m, r)) : std::string();
        EXPECT_EQ(got, want) << "langid " << l << " tense " << t << " verb " << verb;
        // The answer alone would miss a builder whose result is dropped, such as the participle in
        // the compound future of langid 9.
        EXPECT_EQ(gotCalls, m.calls) << "langid " << l << " tense " << t << " verb " << verb;
      }
    }
  }

  // Filled by SetUp and read by the analysis lambda and by Tag, neither of which has a fixture
  // object at hand.
  static inline std::uint8_t types_[256];
  std::vector<std::unique_ptr<ScopedModuleOverride>> modules_;
};

TEST_F(Routing, EveryGenericTenseOfEveryLangidWithTheFirstAuxiliary) { CheckAll("v"); }

// The final 2 makes the default analysis set AuxChoice to 2, which the composition receives in
// place of 1.
TEST_F(Routing, EveryGenericTenseOfEveryLangidWithTheSecondAuxiliary) { CheckAll("v2"); }

TEST_F(Routing, SwedishCompoundSubjunctivesAreArchaic) {
  SetOption(Option::OptLSve_conjunctive, 1);
  CheckAll("v");
  // The comparison above passes whether or not marked forms survive the filter; this option keeps
  // them, so the mark itself can be looked for. Tense 11 also needs the option set first, tense 13
  // does not.
  SetOption(Option::OptLAll_archaism, 1);
  EXPECT_NE(InflectVerb(21, 13, "v", false).find("½"), std::string::npos);
  EXPECT_NE(InflectVerb(21, 11, "v", false).find("½"), std::string::npos);
}

// --- the routing as the modules' side describes it ------------------------------------------

class ModulesView : public Routing {
 protected:
  // Drops the answer and returns a copy of the log, so two runs can be compared although the next
  // one clears it.
  std::vector<std::string> Run(int l, int t, std::string_view verb = "v") {
    Recorder::Calls().clear();
    InflectVerb(static_cast<std::uint8_t>(l), static_cast<std::uint16_t>(t), verb, false);
    return Recorder::Calls();
  }
  // Cuts each tag at its bracket and adds a space, so the expected strings end in a space too.
  static std::string Slots(const std::vector<std::string>& calls) {
    std::string s;
    for (const std::string& c : calls) s += c.substr(0, c.find('(')) + " ";
    return s;
  }
  // The stem is fixed to v, so it fits calls that received the main verb. Calls made after an
  // auxiliary is loaded are compared by slot name instead.
  static std::string Tag(int l, const char* slot, const char* flags) {
    return std::string(slot) + "(v t" + std::to_string(types_[l]) + " " + flags + ")";
  }
};

TEST_F(ModulesView, FinnishCompoundsGoThroughOllaWithKindTwo) {
  // The participle must be the first call, still with the main verb's stem and selector 0.
  for (int t : {10, 12, 15, 17})
    EXPECT_EQ(Run(10, t).front(), Tag(10, "BuildParticiple", "M0F0C1 k2")) << t;
  EXPECT_EQ(Slots(Run(10, 15)), "BuildParticiple BuildPotential ");
  EXPECT_EQ(Slots(Run(10, 25)), "BuildParticiple BuildImperative ");
  // Langid 10 has no compound infinitive, so not even a participle is requested.
  EXPECT_EQ(Run(10, 30), std::vector<std::string>{});
  EXPECT_EQ(Run(10, 18), (std::vector<std::string>{Tag(10, "BuildNominalForms", "M0F0C0")}));
}

TEST_F(ModulesView, SetoAnswersNothingCompound) {
  // Compares answers, not calls: the compound future of langid 11 still logs BuildNominalForms for
  // its participle, although the result is empty.
  for (int t : {10, 11, 12, 13, 14, 15, 16, 17, 30, 31, 32, 5, 6, 7, 8})
    EXPECT_EQ(InflectVerb(11, static_cast<std::uint16_t>(t), "v", false), "") << t;
  EXPECT_EQ(Run(11, 22), (std::vector<std::string>{Tag(11, "BuildNominalForms", "M0F0C0")}));
}

TEST_F(ModulesView, GothicAndTheSecondSeriesLanguages) {
  // A single call with C1 and the stem v shows that neither a participle nor an auxiliary was
  // used.
  EXPECT_EQ(Run(15, 10), (std::vector<std::string>{Tag(15, "BuildPresent", "M0F0C1")}));
  EXPECT_EQ(Run(15, 15), (std::vector<std::string>{Tag(15, "BuildPassive", "M0F1C1")}));
  EXPECT_TRUE(Run(15, 12).empty());
  EXPECT_TRUE(Run(15, 30).empty());
  for (int l : {18, 23, 27}) {
    EXPECT_TRUE(Run(l, 10).empty()) << l;
    // The count proves that the simple imperative exists, in contrast to the empty compound
    // present.
    EXPECT_EQ(Run(l, 8).size(), 1u) << l;
  }
  for (int l : {83, 87}) {
    EXPECT_EQ(Slots(Run(l, 10)), "BuildPresent ") << l;
    EXPECT_EQ(Slots(Run(l, 12)), "BuildPast ") << l;
    EXPECT_EQ(Slots(Run(l, 30)), "BuildInfinitive ") << l;
  }
  EXPECT_EQ(Run(83, 19), (std::vector<std::string>{Tag(83, "BuildImperative", "M0F0C1")}));
  // Tense 33 lies outside the range 0 to 32 that CheckAll runs.
  EXPECT_EQ(Run(83, 33), (std::vector<std::string>{Tag(83, "BuildPresentParticiple", "M0F0C1")}));
  EXPECT_TRUE(Run(87, 23).empty());
  // Selector 1 marks the future, and the stem v shows that no auxiliary replaced the verb.
  EXPECT_EQ(Run(96, 15), (std::vector<std::string>{Tag(96, "BuildFuture", "M0F1C1")}));
  EXPECT_EQ(Run(96, 18), (std::vector<std::string>{Tag(96, "BuildImperative", "M0F0C1")}));
}

TEST_F(ModulesView, GermanicGroup) {
  // 17 and 75: no future, no conditional; the gerund is the present participle.
  for (int l : {17, 75}) {
    EXPECT_TRUE(Run(l, 5).empty()) << l;
    EXPECT_TRUE(Run(l, 7).empty()) << l;
    EXPECT_EQ(Slots(Run(l, 21)), "BuildPresentParticiple ") << l;
  }
  EXPECT_TRUE(Run(17, 10).empty());
  for (int l : {25, 26, 77}) EXPECT_TRUE(Run(l, 21).empty()) << l;
  // These langids have a future with Mood 0 only.
  for (int l : {21, 25, 26, 28}) EXPECT_TRUE(Run(l, 6).empty()) << l;
  EXPECT_EQ(Slots(Run(77, 15)), "BuildFuture ");
  EXPECT_EQ(Slots(Run(77, 10)), "BuildPresent ");
  EXPECT_EQ(InflectVerb(75, 31, "v", false), "");  // the compound gerund has no composition style
  EXPECT_EQ(Slots(Run(20, 15)), "BuildParticiple BuildFuture ");
  // Unlike langid 75 just above, langid 22 gets a participle first, so its compound gerund makes
  // two calls.
  EXPECT_EQ(Slots(Run(22, 31)), "BuildParticiple BuildPresentParticiple ");
  EXPECT_EQ(Slots(Run(67, 15)), "BuildFuture ");
  // Future and conditional reach the same slot here and differ in the selector alone, F1 against
  // F0.
  EXPECT_EQ(Run(67, 15), (std::vector<std::string>{Tag(67, "BuildFuture", "M0F1C1")}));
  EXPECT_EQ(Run(67, 17), (std::vector<std::string>{Tag(67, "BuildFuture", "M0F0C1")}));
}

TEST_F(ModulesView, LanguagesOfTheirOwnTenseSystems) {
  EXPECT_TRUE(Run(46, 30).empty());
  EXPECT_EQ(Slots(Run(76, 30)), "BuildInfinitive ");
  // The infinitive of langid 91 is cut from the imperative list, in the compound tense too.
  EXPECT_EQ(Slots(Run(91, 30)), "BuildImperative ");
  EXPECT_TRUE(Run(110, 20).empty());
  // Mood selects the slot for langid 91: BuildActive with 0, BuildPassive with 1, both called
  // directly with C1.
  EXPECT_EQ(Run(91, 10), (std::vector<std::string>{Tag(91, "BuildActive", "M0F0C1")}));
  EXPECT_EQ(Run(91, 11), (std::vector<std::string>{Tag(91, "BuildPassive", "M1F0C1")}));
  EXPECT_EQ(Slots(Run(91, 13)), "BuildParticiples ");
  EXPECT_EQ(Slots(Run(50, 31)), "BuildGerund ");
  EXPECT_TRUE(Run(91, 9).empty());
  for (int l : {37, 38}) {
    // The simple future with Mood 1 is refused but its compound is not; langid 39 below refuses
    // both, since it demands Mood 0.
    EXPECT_TRUE(Run(l, 6).empty()) << l;
    EXPECT_EQ(Slots(Run(l, 16)), "BuildFuture ") << l;
  }
  EXPECT_TRUE(Run(39, 16).empty());
}

}  // namespace
}  // namespace engine
