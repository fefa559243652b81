// The twelve tense-group dispatchers and their routing tables.
//
// Every dispatcher follows one skeleton: take a copy of the record, the verb's
// own rules (OR) and its type's rules (TR); pick the langid's row; answer on the
// simple path (Compound 0) or the compound path (Compound 1) as the row says;
// run the dispatcher's passes. A compound path either builds the compound tense
// through the engine (the verb's participle, the auxiliary's forms from the same
// builder, ComposeCompoundTense), or lets the module build it ("own": the builder
// on the verb's copy with Compound 1), or answers "".
#include "engine/dispatch.h"

#include <iterator>
#include <string_view>

#include "engine/langtable.h"
#include "engine/memo.h"
#include "engine/module.h"
#include "engine/pipeline.h"
#include "engine/postpass.h"
#include "engine/tables.h"
#include "engine/toolkit.h"
#include "engine/verbdb.h"

namespace engine {
namespace {

using LM = LanguageModule;

// --- builders -----------------------------------------------------------------------

// The builder slots the dispatchers call, named as in LanguageModule. Routing
// tables hold these names (0 is "no builder") rather than member pointers: a
// table of member pointers whose entries default to null is not emitted
// reliably by every compiler we build with.
enum class B : std::uint8_t {
  None,
  Participle,  // the participle-type slot BuildParticiple
  Infinitive, Present, Past, Preterite, Future, Conditional, Pluperfect, Imperative, Gerund,
  PresentParticiple, PersonalInfinitive, DictionaryForm, Root, NominalForms, VerbalNoun, VerbalAdjective,
  Potential, Perfect, Imperfect, FuturePerfect, Gerundive, Active, Passive, Participles, ClauseInflections,
  Completive, Continuative, Habitual,
};

// The LanguageModule slot of each plain builder name, from B::Infinitive on.
constexpr BuildFn LM::*kBuildSlots[] = {
    &LM::BuildInfinitive, &LM::BuildPresent, &LM::BuildPast, &LM::BuildPreterite, &LM::BuildFuture,
    &LM::BuildConditional, &LM::BuildPluperfect, &LM::BuildImperative, &LM::BuildGerund,
    &LM::BuildPresentParticiple, &LM::BuildPersonalInfinitive, &LM::BuildDictionaryForm, &LM::BuildRoot,
    &LM::BuildNominalForms, &LM::BuildVerbalNoun, &LM::BuildVerbalAdjective, &LM::BuildPotential,
    &LM::BuildPerfect, &LM::BuildImperfect, &LM::BuildFuturePerfect, &LM::BuildGerundive, &LM::BuildActive,
    &LM::BuildPassive, &LM::BuildParticiples, &LM::BuildClauseInflections, &LM::BuildCompletive,
    &LM::BuildContinuative, &LM::BuildHabitual,
};
static_assert(std::size(kBuildSlots) == static_cast<std::size_t>(B::Habitual) - static_cast<std::size_t>(B::Infinitive) + 1);

// A builder as a dispatcher uses it: the slot, and optionally just one cell of
// its answer.
struct Slot {
  B builder = B::None;
  std::uint8_t cell = 0;  // 0: the whole answer; n: cell n, closed with "/"

  constexpr bool none() const { return builder == B::None; }
};

constexpr Slot Use(B b, std::uint8_t cell = 0) { return {b, cell}; }

// The builder's whole answer from the module; "" when the module lacks the
// slot. Returned, so that the caller's string is the builder's own.
std::string Built(const LM& m, const Slot& s, const VerbRecord& r, int kind) {
  if (s.builder == B::Participle) return m.BuildParticiple != nullptr ? m.BuildParticiple(r, kind) : std::string();
  const BuildFn f = m.*kBuildSlots[static_cast<int>(s.builder) - static_cast<int>(B::Infinitive)];
  return f != nullptr ? f(r) : std::string();
}

// The builder's answer for the record; "" when the langid's module lacks the slot.
// The participle kind reaches only the participle-type slot.
std::string Call(const Slot& s, const VerbRecord& r, int kind = 0) {
  const LM* m = ModuleFor(r.LangId);
  if (m == nullptr || s.none()) return {};
  std::string out = Built(*m, s, r, kind);
  if (s.cell != 0) {
    out.assign(SlashItemView(out, s.cell));
    out += '/';
  }
  return out;
}

// --- the auxiliary's forms ----------------------------------------------------------

// The forms a builder made of an auxiliary: the compound tenses of every verb
// of a language join the same auxiliary's forms to their participles. Kept
// with everything the builder reads: the record, what the analysis left in the
// engine state, the options and the verb database.
struct AuxiliaryForms {
  bool kept = false;
  Slot slot;
  VerbRecord record;
  std::uint8_t currentLangId = 0;
  AnalysisNotes notes;
  Options options;
  std::uint32_t generation = 0;
  std::string forms;
};

bool SameRecord(const VerbRecord& a, const VerbRecord& b) {
  return ByteFieldsOf(a) == ByteFieldsOf(b) && a.VerbType == b.VerbType && a.Footnote == b.Footnote &&
         a.Stem == b.Stem && a.OwnRules == b.OwnRules;
}

bool SameNotes(const AnalysisNotes& a, const AnalysisNotes& b) {
  return a.StressedVowel == b.StressedVowel && a.CitedEnding == b.CitedEnding;
}

// Call for a record that LoadAuxiliary made: the forms this thread's builder
// made of the same auxiliary before, while nothing it reads has changed.
std::string CallOnAuxiliary(const Slot& s, const VerbRecord& r) {
  if (!ServedByItsOwnModule(r.LangId)) return Call(s, r);
  static thread_local Memo<AuxiliaryForms, 64> memo;
  const EngineState& state = State();
  const std::uint32_t generation = DbGeneration();
  const std::uint64_t hash = ByteFieldsOf(r) ^ (TextHash(r.Stem) << 8) ^
                             (static_cast<std::uint64_t>(s.builder) << 40) ^ (std::uint64_t{s.cell} << 48);
  if (const AuxiliaryForms* e = memo.Find(hash, [&](const AuxiliaryForms& e) {
        return e.kept && e.slot.builder == s.builder && e.slot.cell == s.cell && e.generation == generation &&
               SameRecord(e.record, r) && e.currentLangId == state.CurrentLangId && SameNotes(e.notes, state.Notes) &&
               SameOptions(e.options, state.Opt);
      }))
    return e->forms;
  AuxiliaryForms& e = memo.Place(hash);
  e.kept = false;
  e.slot = s;
  e.record = r;
  e.currentLangId = state.CurrentLangId;
  e.notes = state.Notes;
  e.options = state.Opt;
  e.generation = generation;
  e.forms = Call(s, r);
  e.kept = true;
  return e.forms;
}

// --- the common row of the present, past, preterite, pluperfect, infinitive and
// personal-infinitive dispatchers ---------------------------------------------------

enum class Way : std::uint8_t {
  Empty,          // ""
  Build,          // the builder on the verb's copy (on the compound path: the module's own compound form)
  Aux,            // participle, LoadAuxiliary, the builder on the auxiliary, composition
  AuxPresentOf,   // the Portuguese perfect: the auxiliary's simple present composed (see ConjugatePreterite)
};
enum class Gate : std::uint8_t { Any, Mood0 };  // Mood0: "" unless Mood is 0

struct Path {
  Way way = Way::Empty;
  Gate gate = Gate::Any;
};
constexpr Path kNone{};
constexpr Path kB{Way::Build, Gate::Any};
constexpr Path kB0{Way::Build, Gate::Mood0};
constexpr Path kOwn = kB;
constexpr Path kOwn0 = kB0;
constexpr Path kAux{Way::Aux, Gate::Any};
constexpr Path kAux0{Way::Aux, Gate::Mood0};

// When the Swedish compound subjunctive is marked archaic as a whole.
enum class AllArchaic : std::uint8_t { Never, WithConjunctiveOption, Always };

struct Route {
  Slot b;                          // the builder
  Slot subjunctive;                // used instead of b when Mood is not 0 (none: b)
  std::int8_t selector = -1;       // FutureSelector given before b (-1: left alone)
  std::int8_t subjSelector = -1;   // FutureSelector given before the subjunctive builder
  std::int8_t mood = -1;           // Mood given before the builder (-1: left alone)
  Path simple, compound;
  std::uint8_t style = 0;          // composition style; 0: the langid
  std::string_view hint;           // "", "x" or "36"
  std::uint8_t kind = 0;           // participle kind on the aux path
  AllArchaic allArchaic = AllArchaic::Never;

  constexpr Route Subjunctive(Slot s, std::int8_t sel) const {
    Route r = *this;
    r.subjunctive = s;
    r.subjSelector = sel;
    return r;
  }
  constexpr Route Selector(std::int8_t sel) const { Route r = *this; r.selector = sel; return r; }
  constexpr Route Mood(std::int8_t m) const { Route r = *this; r.mood = m; return r; }
  constexpr Route Style(std::uint8_t s) const { Route r = *this; r.style = s; return r; }
  constexpr Route Hint(std::string_view h) const { Route r = *this; r.hint = h; return r; }
  constexpr Route Kind(std::uint8_t k) const { Route r = *this; r.kind = k; return r; }
  constexpr Route Archaic(AllArchaic a) const { Route r = *this; r.allArchaic = a; return r; }
};

constexpr Route Row(Slot b, Path simple, Path compound) {
  Route r;
  r.b = b;
  r.simple = simple;
  r.compound = compound;
  return r;
}

// The verb's rule strings, taken on entry: they stay the verb's after the copy has
// become the auxiliary.
struct VerbRules {
  // own takes the characters in use only (most verbs have none), not the whole field.
  explicit VerbRules(const VerbRecord& r) : type(TypeRules(r.LangId, r.VerbType)), own(r.OwnRules.view()) {}
  std::string_view type;
  SStr<kRulesCap> own;
};

// The answer of a row before the dispatcher's passes; way receives the path taken.
std::string Answer(const Route& row, VerbRecord& copy, Way& way) {
  const Path& path = copy.Compound == 1 ? row.compound : row.simple;
  way = path.way;
  if (path.way == Way::Empty || (path.gate == Gate::Mood0 && copy.Mood != 0)) {
    way = Way::Empty;
    return {};
  }
  const bool subjunctive = copy.Mood != 0 && !row.subjunctive.none();
  const Slot& b = subjunctive ? row.subjunctive : row.b;
  if (path.way == Way::Build || path.way == Way::Aux) {
    const std::int8_t selector = subjunctive ? row.subjSelector : row.selector;
    if (selector >= 0) copy.FutureSelector = static_cast<std::uint8_t>(selector);
    if (row.mood >= 0) copy.Mood = static_cast<std::uint8_t>(row.mood);
  }

  switch (path.way) {
    case Way::Build:
      return Call(b, copy);
    case Way::Aux: {
      const std::uint8_t auxChoice = copy.AuxChoice;
      const std::string participle = ConjugateParticiple(copy, row.kind);
      LoadAuxiliary(copy);
      const std::string aux = CallOnAuxiliary(b, copy);
      return ComposeCompoundTense(aux, row.hint, participle, row.style ? row.style : copy.LangId, auxChoice,
                                  copy.Mood);
    }
    case Way::AuxPresentOf: {
      // The compound present of Portuguese: the auxiliary's present (of the
      // record's mood) with the participle, both built as simple forms.
      const std::uint8_t auxChoice = copy.AuxChoice;
      copy.Compound = 0;
      const std::string participle = ConjugateParticiple(copy, 0);
      LoadAuxiliary(copy);
      const std::string aux = CallOnAuxiliary(Use(B::Present), copy);
      std::string out = ComposeCompoundTense(aux, "", participle, 2, auxChoice, copy.Mood);
      copy.Compound = 1;
      return out;
    }
    case Way::Empty:
      break;
  }
  return {};
}

// The verb's mood and series as the request asked for them, taken before the
// dispatcher's copy of the record is changed.
struct Series {
  explicit Series(const VerbRecord& r) : mood(r.Mood), compound(r.Compound), langid(r.LangId) {}
  std::uint8_t mood, compound, langid;
};

void SwedishArchaic(const Route& row, const Series& r, std::string& out) {
  if (r.compound != 1 || r.mood != 1) return;
  if (row.allArchaic == AllArchaic::Always ||
      (row.allArchaic == AllArchaic::WithConjunctiveOption && Opt().OptLSve_conjunctive))
    out = MarkAllArchaic(out);
}

// Missing-tense numbers: the tense id plus one, by series and mood.
std::uint8_t TenseNumber(const Series& r, std::uint8_t simple, std::uint8_t simpleMood1, std::uint8_t compound,
                         std::uint8_t compoundMood1) {
  if (r.compound == 1) return r.mood == 1 ? compoundMood1 : compound;
  return r.mood == 1 ? simpleMood1 : simple;
}

// --- routing tables --------------------------------------------------------------------

constexpr auto kPresent = [] {
  constexpr Slot b = Use(B::Present);
  return ByLang<Route>()
      .set({1, 3, 4, 7, 8, 12, 16, 20, 22, 28, 67}, Row(b, kB, kAux))
      .set({13, 119}, Row(b, kB, kAux).Style(20))
      .set({10}, Row(b, kB, kAux).Kind(2))
      .set({21}, Row(b, kB, kAux).Archaic(AllArchaic::WithConjunctiveOption))
      .set({24, 25, 26}, Row(b, kB0, kAux0))
      .set({2, 6, 11, 14, 17, 18, 23, 27, 29, 30, 32, 34, 44, 46, 48, 55}, Row(b, kB, kNone))
      .set({5, 9, 15, 37, 45, 56, 65, 69, 70, 72, 73, 74, 75, 77, 83, 86, 87, 91, 96, 99, 108}, Row(b, kB, kOwn))
      .set({33}, Row(b, kB, kOwn0))
      .set({35, 38, 39, 40, 41}, Row(b, kB0, kOwn0))
      .set({36}, Row(b, kNone, kOwn))
      .set({46}, Row(Use(B::ClauseInflections), kB, kNone))
      .set({99}, Row(Use(B::Completive), kB, kOwn))
      .set({91}, Row(Use(B::Active), kB, kOwn).Subjunctive(Use(B::Passive), -1));
}();

constexpr auto kPast = [] {
  constexpr Slot b = Use(B::Past);
  constexpr Slot pret = Use(B::Preterite);
  return ByLang<Route>()
      .set({1, 2, 3, 4, 7, 8}, Row(b, kB, kAux).Subjunctive(pret, 0))
      .set({12, 16, 20, 22, 28, 67}, Row(b, kB, kAux))
      .set({13, 119}, Row(b, kB, kAux).Style(20))
      .set({10}, Row(b, kB, kAux).Kind(2))
      .set({21}, Row(b, kB, kAux).Archaic(AllArchaic::Always))
      .set({24, 25, 26}, Row(b, kB0, kAux0))
      .set({6, 55}, Row(b, kB, kNone).Subjunctive(pret, 0))
      .set({11, 14, 15, 17, 18, 23, 27, 29, 30, 32, 33, 34, 44}, Row(b, kB, kNone))
      .set({5, 9, 37, 45, 48, 56, 65, 69, 70, 72, 73, 74, 75, 77, 83, 86, 87, 91, 96, 99, 108}, Row(b, kB, kOwn))
      .set({35, 36, 38, 39, 40, 41}, Row(b, kB0, kOwn0))
      .set({37}, Row(Use(B::Perfect), kB, kOwn))
      .set({39}, Row(Use(B::Perfect), kB0, kOwn0))
      .set({91}, Row(Use(B::Participles), kB, kOwn))
      .set({99}, Row(Use(B::Continuative), kB, kOwn));
}();

constexpr auto kPreterite = [] {
  constexpr Slot b = Use(B::Preterite);
  return ByLang<Route>()
      .set({1, 16}, Row(b, kB0, kAux0))
      .set({3, 4, 7}, Row(b, kB0, kAux0).Selector(1))
      .set({8}, Row(b, kB0, kAux0).Selector(1).Style(7))
      .set({2}, Row(b, kB0, {Way::AuxPresentOf, Gate::Any}).Selector(1))
      .set({5, 33}, Row(b, kB0, kNone))
      .set({6}, Row(b, kB0, kNone).Selector(1))
      .set({12, 29, 30, 55, 44}, Row(b, kB, kNone))
      .set({9, 37, 99}, Row(b, kB, kOwn))
      .set({39, 40}, Row(b, kB0, kOwn0))
      .set({9}, Row(Use(B::Perfect), kB, kOwn))
      .set({37}, Row(Use(B::Imperfect), kB, kOwn))
      .set({39}, Row(Use(B::Imperfect), kB0, kOwn0))
      .set({44}, Row(Use(B::Perfect), kB, kNone))
      .set({99}, Row(Use(B::Habitual), kB, kOwn));
}();

// Pluperfect rows answer the same on both paths except Portuguese, which
// composes its compound pluperfect with the auxiliary's simple pluperfect.
constexpr auto kPluperfect = [] {
  constexpr Slot pret = Use(B::Preterite);
  constexpr Slot plu = Use(B::Pluperfect);
  return ByLang<Route>()
      .set({2}, Row(pret, kB0, kAux0).Selector(0))
      .set({6}, Row(pret, kB0, kNone).Selector(0))
      .set({16}, Row(plu, kB0, kNone).Selector(0))
      .set({9, 29, 44}, Row(plu, kB, kB))
      .set({55}, Row(pret, kB, kB).Selector(1).Mood(1));
}();
// The pluperfect rows that mark missing tenses and impersonal persons.
constexpr LangSet kPluperfectMarks{2, 6, 16, 9, 29, 55};

constexpr auto kInfinitive = [] {
  constexpr Slot b = Use(B::Infinitive);
  return ByLang<Route>()
      .set({1, 2, 3, 4, 7, 8, 12, 16, 20, 21, 28}, Row(b, kB, kAux))
      .set({22, 24, 25, 26, 67}, Row(b, kB, kAux).Hint("x"))
      .set({6, 10, 11, 13, 14, 15, 17, 18, 23, 27, 29, 30, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41,
            44, 45, 46, 47, 48, 49, 50, 55, 69, 70, 71, 72, 73, 74},
           Row(b, kB, kNone))
      .set({5, 9, 31, 56, 65, 75, 76, 77, 83, 86, 87, 96, 97, 99, 103, 108, 119, 120}, Row(b, kB, kOwn))
      .set({91}, Row(Use(B::Imperative, 1), kB, kB))
      .set({30}, Row(Use(B::DictionaryForm), kB, kNone))
      .set({69}, Row(Use(B::DictionaryForm), kB, kNone))
      .set({46}, Row(Use(B::Root), kB, kNone))
      .set({97, 99}, Row(Use(B::Root), kB, kOwn));
}();

constexpr auto kPersonalInfinitive = [] {
  constexpr Slot b = Use(B::PersonalInfinitive);
  return ByLang<Route>()
      .set({2}, Row(b, kB0, kAux0))
      .set({6}, Row(b, kB0, kB0))
      .set({10, 11}, Row(Use(B::NominalForms), kB, kNone));
}();
// The personal-infinitive rows that mark impersonal persons and missing tenses.
constexpr LangSet kPersonalInfinitiveMarks{2, 6};

constexpr auto kParticiple = ByLang<Slot>()
    .set({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 27,
          28, 29, 37, 44, 55, 56, 65, 67, 70, 72, 73, 75, 77, 83, 87, 96, 119},
         Use(B::Participle))
    .set({11}, Use(B::NominalForms, 3))
    .set({30}, Use(B::VerbalAdjective))
    .set({99}, Use(B::VerbalNoun));
// The participle kind reaches only these builders.
constexpr LangSet kParticipleKind{10};

// Gerund: the langids whose compound gerund is not built through the auxiliary
// (G), and those whose compound gerund is not composed (G').
constexpr LangSet kGerundNoAux{17, 38, 39, 44, 45, 46, 50, 55, 65, 67, 69, 72, 73, 74, 75, 83, 87, 91, 99};
constexpr LangSet kGerundNotComposed{17, 38, 39, 44, 45, 46, 50, 55, 65, 67, 69, 72, 73, 74, 83, 87, 91, 99};
constexpr auto kGerund = ByLang<Slot>()
    .set({1, 2, 4, 5, 6, 8, 9, 12, 16, 38, 39, 44, 50, 55, 56}, Use(B::Gerund))
    .set({17, 20, 21, 22, 28, 75}, Use(B::PresentParticiple))
    .set({30}, Use(B::VerbalNoun));

// Present participle: the same two sets (E and E').
constexpr LangSet kPresPartNoAux{9, 17, 69, 70, 74, 75, 83, 91, 99};
constexpr LangSet kPresPartNotComposed{9, 17, 69, 70, 74, 75, 83, 91, 99, 71, 87};
constexpr auto kPresentParticiple = ByLang<Slot>()
    .set({3, 4, 7, 13, 15, 18, 23, 24, 27, 67, 72, 73, 74, 83, 119}, Use(B::PresentParticiple))
    .set({9}, Use(B::Gerundive))
    .set({70}, Use(B::Participle));

// --- future and conditional ------------------------------------------------------------
//
// These two decide from the langid alone whether a compound request first builds
// the participle and loads the auxiliary, then call the builder once, then decide
// again from the langid whether to compose.

enum class When : std::uint8_t {
  Never,
  Always,             // b, or the subjunctive builder when Mood is not 0
  Mood0,              // b when Mood is 0, else ""
  Simple,             // "" when Compound is 1, else as Always
  SimpleMood0,        // "" when Compound is 1, else as Mood0
  NotSimpleMood1,     // "" when Compound is 0 and Mood is not 0, else b
};
enum class Compose : std::uint8_t {
  Plain,        // composed, no hint, whatever Mood is
  PlainMood0,   // composed, no hint, only when Mood is 0
  HintX,        // composed with the hint "x", whatever Mood is
  None,         // the builder's answer stands
};

struct TimeRoute {
  Slot b;
  Slot subjunctive;
  When when = When::Never;
  Compose compose = Compose::Plain;

  constexpr TimeRoute Subjunctive(Slot s) const { TimeRoute r = *this; r.subjunctive = s; return r; }
};

constexpr TimeRoute Time(Slot b, When when) {
  TimeRoute r;
  r.b = b;
  r.when = when;
  return r;
}

// auxiliary: copy is the record LoadAuxiliary made.
std::string TimeAnswer(const TimeRoute& row, const VerbRecord& copy, bool auxiliary) {
  const bool compound = copy.Compound == 1;
  const bool mood0 = copy.Mood == 0;
  const auto call = [&](const Slot& s) { return auxiliary ? CallOnAuxiliary(s, copy) : Call(s, copy); };
  switch (row.when) {
    case When::Never: return {};
    case When::Always: break;
    case When::Mood0: if (!mood0) return {}; break;
    case When::Simple: if (compound) return {}; break;
    case When::SimpleMood0: if (compound || !mood0) return {}; break;
    case When::NotSimpleMood1: if (!compound && !mood0) return {}; return call(row.b);
  }
  return call(!mood0 && !row.subjunctive.none() ? row.subjunctive : row.b);
}

// Future: the langids whose compound future is not built through the auxiliary (F0).
constexpr LangSet kFutureNoAux{5,  12, 15, 17, 29, 37, 38, 39, 40, 41, 44, 45, 46, 48, 49, 50, 55,
                               56, 65, 67, 69, 70, 72, 73, 74, 75, 77, 83, 87, 91, 96, 99, 108};
constexpr auto kFuture = [] {
  constexpr Slot fut = Use(B::Future);
  constexpr Slot pret = Use(B::Preterite);
  constexpr int uncomposed[] = {5,  9,  12, 15, 17, 18, 29, 31, 33, 37, 38, 39, 40,
                                                     41, 44, 45, 46, 48, 49, 50, 55, 56, 65, 67, 69, 70,
                                                     72, 73, 74, 75, 77, 83, 87, 91, 96, 99, 108};
  auto t = ByLang<TimeRoute>()
               .set({1, 2}, Time(fut, When::Always).Subjunctive(pret))
               .set({3, 4, 5, 7, 8, 13, 14, 16, 20, 21, 22, 24, 25, 26, 28, 33, 40, 55, 67}, Time(fut, When::Mood0))
               .set({6}, Time(fut, When::Simple).Subjunctive(pret))
               .set({44}, Time(Use(B::FuturePerfect), When::Simple).Subjunctive(Use(B::Pluperfect)))
               .set({30, 34, 35, 36, 37, 38}, Time(fut, When::NotSimpleMood1))
               .set({39}, Time(fut, When::Mood0))
               .set({9, 12, 41, 45, 48, 56, 69, 70, 72, 73, 74, 77, 96, 99, 108, 119}, Time(fut, When::Always))
               .set({10}, Time(Use(B::Potential), When::Always))
               .set({15}, Time(Use(B::Passive), When::Always));
  for (int id : {22, 24, 25, 26}) {
    TimeRoute r = t[static_cast<std::uint8_t>(id)];
    r.compose = Compose::HintX;
    t.set({id}, r);
  }
  for (int id : uncomposed) {
    TimeRoute r = t[static_cast<std::uint8_t>(id)];
    r.compose = Compose::None;
    t.set({id}, r);
  }
  return t;
}();

// Conditional: the langids whose compound conditional is not built through the
// auxiliary (K0).
constexpr LangSet kConditionalNoAux{5, 12, 17, 44, 55, 65, 67, 69, 70, 72, 73, 74, 75, 77, 83, 87, 91, 96, 99};
constexpr auto kConditional = [] {
  constexpr Slot fut = Use(B::Future);
  auto t = ByLang<TimeRoute>()
               .set({1, 2, 3, 4, 5, 7, 8, 12, 13, 14, 16, 20, 21, 22, 24, 25, 26, 28, 33, 34, 35, 37, 38, 39,
                     40, 41, 55, 67},
                    Time(fut, When::Mood0))
               .set({6}, Time(fut, When::SimpleMood0))
               .set({30}, Time(fut, When::NotSimpleMood1))
               .set({70}, Time(fut, When::Simple))
               .set({73, 77, 96, 99, 119}, Time(fut, When::Always))
               .set({10}, Time(Use(B::Conditional), When::Always));
  for (int id = 0; id < 256; ++id) {
    TimeRoute r = t[static_cast<std::uint8_t>(id)];
    r.compose = Compose::PlainMood0;
    t.set({id}, r);
  }
  for (int id : {22, 24, 25, 26}) {
    TimeRoute r = t[static_cast<std::uint8_t>(id)];
    r.compose = Compose::HintX;
    t.set({id}, r);
  }
  {
    TimeRoute r = t[10];
    r.compose = Compose::Plain;
    t.set({10}, r);
  }
  for (int id : {5, 12, 17, 44, 55, 65, 67, 69, 70, 72, 73, 74, 75, 77, 83, 87, 91, 96, 99}) {
    TimeRoute r = t[static_cast<std::uint8_t>(id)];
    r.compose = Compose::None;
    t.set({id}, r);
  }
  return t;
}();

// r is the caller's copy of the record, which this changes (it becomes the
// auxiliary's on the compound path).
std::string TimeDispatch(VerbRecord& r, const TimeRoute& row, const LangSet& noAux, std::uint8_t selector) {
  const std::uint8_t auxChoice = r.AuxChoice;
  std::string participle;
  const bool auxiliary = r.Compound == 1 && !noAux.has(r.LangId);
  if (auxiliary) {
    participle = ConjugateParticiple(r, 2);
    LoadAuxiliary(r);
  }
  r.FutureSelector = selector;
  std::string out = TimeAnswer(row, r, auxiliary);
  if (r.Compound == 1) {
    switch (row.compose) {
      case Compose::HintX:
        out = ComposeCompoundTense(out, "x", participle, r.LangId, auxChoice, r.Mood);
        break;
      case Compose::PlainMood0:
        if (r.Mood != 0) break;
        [[fallthrough]];
      case Compose::Plain:
        out = ComposeCompoundTense(out, "", participle, r.LangId, auxChoice, r.Mood);
        break;
      case Compose::None:
        break;
    }
  }
  return out;
}

// --- imperative ------------------------------------------------------------------------

struct ImperativeRoute {
  When when = When::Never;
  bool throughAux = false;         // Finnish: compound imperatives through "olla", persons 3 and 6
  std::uint8_t compoundTense = 9;  // missing-tense number of the compound series
};

constexpr auto kImperative =
    ByLang<ImperativeRoute>()
        .set({1,  2,  3,  4,  5,  6,  7,  8,  12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 27,
              28, 29, 30, 33, 34, 35, 36, 37, 38, 39, 40, 41, 44, 45, 48, 55, 56, 67, 69, 70, 72, 73, 74, 75, 77},
             {When::SimpleMood0})
        .set({83, 86, 87, 91, 96, 99}, {When::Mood0})
        .set({119}, {When::Always})
        .set({9}, {When::Always, false, 19})
        .set({10}, {When::Always, true});

// The gerund and the present participle: one cell each, compound forms
// through the auxiliary unless the langid builds them itself, composed unless
// the langid's answer stands as it is.
struct SingleCellGroup {
  const ByLang<Slot>& builders;
  const LangSet& noAux;
  const LangSet& notComposed;
  int kind;                   // participle kind of the auxiliary path
  std::uint8_t tense;         // missing-tense numbers of the simple and compound forms
  std::uint8_t compoundTense;
};

// r as in TimeDispatch.
std::string SingleCell(VerbRecord& r, const SingleCellGroup& g) {
  const VerbRules rules(r);
  const std::uint8_t langid = r.LangId;
  const std::uint8_t auxChoice = r.AuxChoice;
  const bool compound = r.Compound == 1;
  std::string participle;
  const bool auxiliary = compound && !g.noAux.has(langid);
  if (auxiliary) {
    participle = ConjugateParticiple(r, g.kind);
    LoadAuxiliary(r);
  }
  std::string out = auxiliary ? CallOnAuxiliary(g.builders[langid], r) : Call(g.builders[langid], r);
  if (compound && !g.notComposed.has(langid))
    out = ComposeCompoundTense(out, "", participle, langid, auxChoice, r.Mood);
  MarkMissingTenseIn(out, rules.own, compound ? g.compoundTense : g.tense);
  FilterArchaicIn(out);
  return out;
}

}  // namespace

// --- the nominal forms -------------------------------------------------------------------

std::string ConjugateParticiple(VerbRecord r, int kind) {
  const VerbRules rules(r);
  std::string out = Call(kParticiple[r.LangId], r, kParticipleKind.has(r.LangId) ? kind : 0);
  MarkMissingTenseIn(out, rules.own, 23);
  FilterArchaicIn(out);
  return out;
}

std::string ConjugateInfinitive(VerbRecord r) {
  const VerbRules rules(r);
  const bool compound = r.Compound == 1;
  Way way;
  std::string out = Answer(kInfinitive[r.LangId], r, way);
  MarkMissingTenseIn(out, rules.own, compound ? 31 : 21);
  FilterArchaicIn(out);
  return out;
}

std::string ConjugatePersonalInfinitive(VerbRecord r) {
  const VerbRules rules(r);
  const std::uint8_t langid = r.LangId;
  Way way;
  std::string out = Answer(kPersonalInfinitive[langid], r, way);
  if (kPersonalInfinitiveMarks.has(langid)) {
    MarkImpersonalIn(out, rules.type, rules.own);
    MarkMissingTenseIn(out, rules.own, 19);
  }
  FilterArchaicIn(out);
  return out;
}

std::string ConjugateGerund(VerbRecord r) {
  return SingleCell(r, {kGerund, kGerundNoAux, kGerundNotComposed, 2, 22, 32});
}

std::string ConjugatePresentParticiple(VerbRecord r) {
  return SingleCell(r, {kPresentParticiple, kPresPartNoAux, kPresPartNotComposed, 1, 24, 34});
}

// --- the finite tenses -------------------------------------------------------------------

namespace {

// The present and the past: the row's answer, the Swedish archaic subjunctive,
// then the passes; missing-tense numbers tense (Mood 0) and tense + 1 (Mood 1),
// ten more for the compound series.
// r is the dispatcher's copy, which the row's answer works on.
std::string PresentOrPast(VerbRecord& r, const ByLang<Route>& table, std::uint8_t tense) {
  const VerbRules rules(r);
  const Series verb(r);
  const Route& row = table[r.LangId];
  Way way;
  std::string out = Answer(row, r, way);
  SwedishArchaic(row, verb, out);
  MarkMissingTenseIn(out, rules.own, TenseNumber(verb, tense, tense + 1, tense + 10, tense + 11));
  MarkImpersonalIn(out, rules.type, rules.own);
  FilterArchaicIn(out);
  return out;
}

}  // namespace

std::string ConjugatePresent(VerbRecord r) { return PresentOrPast(r, kPresent, 1); }

std::string ConjugatePast(VerbRecord r) { return PresentOrPast(r, kPast, 3); }

std::string ConjugatePreterite(VerbRecord r) {
  const VerbRules rules(r);
  const std::uint8_t mood = r.Mood;
  Way way;
  std::string out = Answer(kPreterite[r.LangId], r, way);
  switch (way) {
    case Way::Empty: break;
    case Way::Build: MarkMissingTenseIn(out, rules.own, 5); break;
    case Way::Aux: MarkMissingTenseIn(out, rules.own, 15); break;
    case Way::AuxPresentOf: MarkMissingTenseIn(out, rules.own, mood == 1 ? 12 : 11); break;
  }
  MarkImpersonalIn(out, rules.type, rules.own);
  FilterArchaicIn(out);
  return out;
}

std::string ConjugatePluperfect(VerbRecord r) {
  const VerbRules rules(r);
  const std::uint8_t langid = r.LangId;
  Way way;
  std::string out = Answer(kPluperfect[langid], r, way);
  if (kPluperfectMarks.has(langid) && way != Way::Empty) {
    MarkMissingTenseIn(out, rules.own, 10);
    MarkImpersonalIn(out, rules.type, rules.own);
  }
  FilterArchaicIn(out);
  return out;
}

std::string ConjugateFuture(VerbRecord r) {
  const VerbRules rules(r);
  const Series verb(r);
  std::string out = TimeDispatch(r, kFuture[r.LangId], kFutureNoAux, 1);
  // Spanish: the compound future subjunctive is archaic when asked to be.
  if (Opt().optLEsp_archaic && verb.compound == 1 && verb.langid == 1 && verb.mood == 1) {
    const std::string_view cells = out;
    std::size_t end = 0;
    for (int i = 0; i < 6; ++i) {
      const auto slash = cells.find('/', end);
      if (slash == std::string_view::npos) break;
      end = slash + 1;
    }
    out = MarkAllArchaic(cells.substr(0, end));
  }
  MarkMissingTenseIn(out, rules.own, TenseNumber(verb, 6, 7, 16, 17));
  MarkImpersonalIn(out, rules.type, rules.own);
  FilterArchaicIn(out);
  return out;
}

std::string ConjugateConditional(VerbRecord r) {
  const VerbRules rules(r);
  const bool compound = r.Compound == 1;
  std::string out = TimeDispatch(r, kConditional[r.LangId], kConditionalNoAux, 0);
  MarkMissingTenseIn(out, rules.own, compound ? 18 : 8);
  MarkImpersonalIn(out, rules.type, rules.own);
  FilterArchaicIn(out);
  return out;
}

std::string ConjugateImperative(VerbRecord r) {
  const VerbRules rules(r);
  const ImperativeRoute& row = kImperative[r.LangId];
  const bool compound = r.Compound == 1;
  std::string participle;
  const bool auxiliary = row.throughAux && compound;
  if (auxiliary) {
    participle = ConjugateParticiple(r, 2);
    LoadAuxiliary(r);
  }
  std::string out = TimeAnswer({Use(B::Imperative), {}, row.when, Compose::None}, r, auxiliary);
  MarkImpersonalIn(out, rules.type, rules.own);
  if (row.throughAux && compound) out = ComposeCompoundTense(out, "36", participle, 10, r.AuxChoice, r.Mood);
  MarkMissingTenseIn(out, rules.own, compound ? row.compoundTense : 9);
  FilterArchaicIn(out);
  return out;
}

}  // namespace engine
