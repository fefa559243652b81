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

#include "engine/langids.h"
#include "engine/langtable.h"
#include "engine/memo.h"
#include "engine/module.h"
#include "engine/pipeline.h"
#include "engine/postpass.h"
#include "engine/tables.h"
#include "engine/toolkit.h"

namespace engine {
namespace {

// --- builders -----------------------------------------------------------------------

// The builder slots the dispatchers call, named as in LanguageModule. Routing
// tables hold these names (0 is "no builder") rather than member pointers: a
// table of member pointers whose entries default to null is not emitted
// reliably by every compiler we build with.
enum class Builder : std::uint8_t {
  None,
  Participle,  // the participle-type slot BuildParticiple
  Infinitive, Present, Past, Preterite, Future, Conditional, Pluperfect, Imperative, Gerund,
  PresentParticiple, PersonalInfinitive, DictionaryForm, Root, NominalForms, VerbalNoun, VerbalAdjective,
  Potential, Perfect, Imperfect, FuturePerfect, Gerundive, Active, Passive, Participles, ClauseInflections,
  Completive, Continuative, Habitual,
};

// The LanguageModule slot of each plain builder name, from Builder::Infinitive on.
using Module = LanguageModule;
constexpr BuildFn Module::*kBuildSlots[] = {
    &Module::BuildInfinitive, &Module::BuildPresent, &Module::BuildPast, &Module::BuildPreterite,
    &Module::BuildFuture, &Module::BuildConditional, &Module::BuildPluperfect, &Module::BuildImperative,
    &Module::BuildGerund, &Module::BuildPresentParticiple, &Module::BuildPersonalInfinitive,
    &Module::BuildDictionaryForm, &Module::BuildRoot, &Module::BuildNominalForms, &Module::BuildVerbalNoun,
    &Module::BuildVerbalAdjective, &Module::BuildPotential, &Module::BuildPerfect, &Module::BuildImperfect,
    &Module::BuildFuturePerfect, &Module::BuildGerundive, &Module::BuildActive, &Module::BuildPassive,
    &Module::BuildParticiples, &Module::BuildClauseInflections, &Module::BuildCompletive,
    &Module::BuildContinuative, &Module::BuildHabitual,
};
static_assert(std::size(kBuildSlots) ==
              static_cast<std::size_t>(Builder::Habitual) - static_cast<std::size_t>(Builder::Infinitive) + 1);

// A builder as a dispatcher uses it: the slot, and optionally just one cell of
// its answer.
struct Slot {
  Builder builder = Builder::None;
  std::uint8_t cell = 0;  // 0: the whole answer; n: cell n, closed with "/"

  constexpr bool none() const { return builder == Builder::None; }
};

constexpr Slot Use(Builder b, std::uint8_t cell = 0) { return {b, cell}; }

// The builder's whole answer from the module; "" when the module lacks the
// slot. Returned, so that the caller's string is the builder's own.
std::string Built(const LanguageModule& m, const Slot& s, const VerbRecord& r, int kind) {
  if (s.builder == Builder::Participle)
    return m.BuildParticiple != nullptr ? m.BuildParticiple(r, kind) : std::string();
  const BuildFn f = m.*kBuildSlots[static_cast<int>(s.builder) - static_cast<int>(Builder::Infinitive)];
  return f != nullptr ? f(r) : std::string();
}

// The builder's answer for the record; "" when the langid's module lacks the slot.
// The participle kind reaches only the participle-type slot.
std::string Call(const Slot& s, const VerbRecord& r, int kind = 0) {
  const LanguageModule* m = ModuleFor(r.LangId);
  if (m == nullptr || s.none()) return {};
  std::string out = Built(*m, s, r, kind);
  if (s.cell != 0) {
    out.assign(SlashItemView(out, s.cell));
    out += '/';
  }
  return out;
}

// --- the auxiliary's forms ----------------------------------------------------------

// Call for a record that LoadAuxiliary made: the forms this thread's builder
// made of the same auxiliary before, while nothing it reads has changed. The
// compound tenses of every verb of a language join the same auxiliary's forms
// to their participles.
std::string CallOnAuxiliary(const Slot& s, const VerbRecord& r) {
  static thread_local Memo<KeptForms, 64> memo;
  const std::uint32_t tag = static_cast<std::uint32_t>(s.builder) << 8 | s.cell;
  return FormsOf(memo, tag, r, [&] { return Call(s, r); });
}

// The participle a compound tense joins to the auxiliary's forms (below).
std::string CompoundParticiple(const VerbRecord& r, int kind);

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
// The paths of the rows. A compound path that builds is the module's own
// compound form: kOwn and kOwnMood0 say so where a row names them.
constexpr Path kEmpty{};                                // ""
constexpr Path kBuild{Way::Build, Gate::Any};           // the builder on the verb's copy
constexpr Path kBuildMood0{Way::Build, Gate::Mood0};    // the same, "" unless Mood is 0
constexpr Path kOwn = kBuild;
constexpr Path kOwnMood0 = kBuildMood0;
constexpr Path kAuxiliary{Way::Aux, Gate::Any};         // the participle joined to the auxiliary's forms
constexpr Path kAuxiliaryMood0{Way::Aux, Gate::Mood0};  // the same, "" unless Mood is 0

// When the Swedish compound subjunctive is marked archaic as a whole.
enum class AllArchaic : std::uint8_t { Never, WithConjunctiveOption, Always };

struct Route {
  Slot builder;
  Slot subjunctive;                // used instead of builder when Mood is not 0 (none: builder)
  std::int8_t selector = -1;       // FutureSelector given before builder (-1: left alone)
  std::int8_t subjSelector = -1;   // FutureSelector given before the subjunctive builder
  std::int8_t mood = -1;           // Mood given before the builder (-1: left alone)
  Path simple, compound;
  std::uint8_t style = 0;          // the langid whose way of composing the row takes; 0: the verb's own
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

constexpr Route Row(Slot builder, Path simple, Path compound) {
  Route r;
  r.builder = builder;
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
  const Slot& builder = subjunctive ? row.subjunctive : row.builder;
  if (path.way == Way::Build || path.way == Way::Aux) {
    const std::int8_t selector = subjunctive ? row.subjSelector : row.selector;
    if (selector >= 0) copy.FutureSelector = static_cast<std::uint8_t>(selector);
    if (row.mood >= 0) copy.Mood = static_cast<std::uint8_t>(row.mood);
  }

  switch (path.way) {
    case Way::Build:
      return Call(builder, copy);
    case Way::Aux: {
      const std::uint8_t auxChoice = copy.AuxChoice;
      const std::string participle = CompoundParticiple(copy, row.kind);
      LoadAuxiliary(copy);
      const std::string aux = CallOnAuxiliary(builder, copy);
      return ComposeCompoundTense(aux, row.hint, participle, row.style ? row.style : copy.LangId, auxChoice,
                                  copy.Mood);
    }
    case Way::AuxPresentOf: {
      // The compound present of Portuguese: the auxiliary's present (of the
      // record's mood) with the participle, both built as simple forms.
      const std::uint8_t auxChoice = copy.AuxChoice;
      copy.Compound = 0;
      const std::string participle = CompoundParticiple(copy, 0);
      LoadAuxiliary(copy);
      const std::string aux = CallOnAuxiliary(Use(Builder::Present), copy);
      std::string out = ComposeCompoundTense(aux, "", participle, lang::Portuguese, auxChoice, copy.Mood);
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
  constexpr Slot present = Use(Builder::Present);
  return ByLang<Route>()
      .set({lang::Spanish, lang::French, lang::Italian, lang::Catalan, lang::Occitan, lang::Sardinian, lang::Asturian,
            lang::English, lang::German, lang::Icelandic, lang::Afrikaans},
           Row(present, kBuild, kAuxiliary))
      .set({lang::Interlingua, lang::eur}, Row(present, kBuild, kAuxiliary).Style(lang::English))
      .set({lang::Finnish}, Row(present, kBuild, kAuxiliary).Kind(2))
      .set({lang::Swedish}, Row(present, kBuild, kAuxiliary).Archaic(AllArchaic::WithConjunctiveOption))
      .set({lang::Dutch, lang::Norwegian, lang::Danish}, Row(present, kBuildMood0, kAuxiliaryMood0))
      .set({lang::Portuguese, lang::Galician, lang::Seto, lang::Esperanto, lang::OldNorse, lang::OldSwedish,
            lang::OldEnglish, lang::MiddleHighGerman, lang::Welsh, lang::Irish, lang::cab, lang::stl, lang::vla,
            lang::Jiwarli, lang::Shona, lang::ooc},
           Row(present, kBuild, kEmpty))
      .set({lang::Romanian, lang::Latin, lang::Gothic, lang::pcb, lang::Swahili, lang::rha, lang::rmy, lang::Wolof,
            lang::Ido, lang::lsf, lang::Novial, lang::mla, lang::Faroese, lang::Nynorsk, lang::Osc, lang::jam,
            lang::Rsw, lang::Etruscan, lang::Yiddish, lang::Hausa, lang::Lingala},
           Row(present, kBuild, kOwn))
      .set({lang::hai}, Row(present, kBuild, kOwnMood0))
      .set({lang::mrt, lang::pcp, lang::pcc, lang::fcj, lang::dcs}, Row(present, kBuildMood0, kOwnMood0))
      .set({lang::pap}, Row(present, kEmpty, kOwn))
      .set({lang::Jiwarli}, Row(Use(Builder::ClauseInflections), kBuild, kEmpty))
      .set({lang::Hausa}, Row(Use(Builder::Completive), kBuild, kOwn))
      .set({lang::Etruscan}, Row(Use(Builder::Active), kBuild, kOwn).Subjunctive(Use(Builder::Passive), -1));
}();

constexpr auto kPast = [] {
  constexpr Slot past = Use(Builder::Past);
  constexpr Slot preterite = Use(Builder::Preterite);
  return ByLang<Route>()
      .set({lang::Spanish, lang::Portuguese, lang::French, lang::Italian, lang::Catalan, lang::Occitan},
           Row(past, kBuild, kAuxiliary).Subjunctive(preterite, 0))
      .set({lang::Sardinian, lang::Asturian, lang::English, lang::German, lang::Icelandic, lang::Afrikaans},
           Row(past, kBuild, kAuxiliary))
      .set({lang::Interlingua, lang::eur}, Row(past, kBuild, kAuxiliary).Style(lang::English))
      .set({lang::Finnish}, Row(past, kBuild, kAuxiliary).Kind(2))
      .set({lang::Swedish}, Row(past, kBuild, kAuxiliary).Archaic(AllArchaic::Always))
      .set({lang::Dutch, lang::Norwegian, lang::Danish}, Row(past, kBuildMood0, kAuxiliaryMood0))
      .set({lang::Galician, lang::ooc}, Row(past, kBuild, kEmpty).Subjunctive(preterite, 0))
      .set({lang::Seto, lang::Esperanto, lang::Gothic, lang::OldNorse, lang::OldSwedish, lang::OldEnglish,
            lang::MiddleHighGerman, lang::Welsh, lang::Irish, lang::cab, lang::hai, lang::stl, lang::vla},
           Row(past, kBuild, kEmpty))
      .set({lang::Romanian, lang::Latin, lang::pcb, lang::Swahili, lang::Shona, lang::rha, lang::rmy, lang::Wolof,
            lang::Ido, lang::lsf, lang::Novial, lang::mla, lang::Faroese, lang::Nynorsk, lang::Osc, lang::jam,
            lang::Rsw, lang::Etruscan, lang::Yiddish, lang::Hausa, lang::Lingala},
           Row(past, kBuild, kOwn))
      .set({lang::mrt, lang::pap, lang::pcp, lang::pcc, lang::fcj, lang::dcs}, Row(past, kBuildMood0, kOwnMood0))
      .set({lang::pcb}, Row(Use(Builder::Perfect), kBuild, kOwn))
      .set({lang::pcc}, Row(Use(Builder::Perfect), kBuildMood0, kOwnMood0))
      .set({lang::Etruscan}, Row(Use(Builder::Participles), kBuild, kOwn))
      .set({lang::Hausa}, Row(Use(Builder::Continuative), kBuild, kOwn));
}();

constexpr auto kPreterite = [] {
  constexpr Slot preterite = Use(Builder::Preterite);
  return ByLang<Route>()
      .set({lang::Spanish, lang::Asturian}, Row(preterite, kBuildMood0, kAuxiliaryMood0))
      .set({lang::French, lang::Italian, lang::Catalan}, Row(preterite, kBuildMood0, kAuxiliaryMood0).Selector(1))
      .set({lang::Occitan}, Row(preterite, kBuildMood0, kAuxiliaryMood0).Selector(1).Style(lang::Catalan))
      .set({lang::Portuguese}, Row(preterite, kBuildMood0, {Way::AuxPresentOf, Gate::Any}).Selector(1))
      .set({lang::Romanian, lang::hai}, Row(preterite, kBuildMood0, kEmpty))
      .set({lang::Galician}, Row(preterite, kBuildMood0, kEmpty).Selector(1))
      .set({lang::Sardinian, lang::Welsh, lang::Irish, lang::ooc, lang::vla}, Row(preterite, kBuild, kEmpty))
      .set({lang::Latin, lang::pcb, lang::Hausa}, Row(preterite, kBuild, kOwn))
      .set({lang::pcc, lang::fcj}, Row(preterite, kBuildMood0, kOwnMood0))
      .set({lang::Latin}, Row(Use(Builder::Perfect), kBuild, kOwn))
      .set({lang::pcb}, Row(Use(Builder::Imperfect), kBuild, kOwn))
      .set({lang::pcc}, Row(Use(Builder::Imperfect), kBuildMood0, kOwnMood0))
      .set({lang::vla}, Row(Use(Builder::Perfect), kBuild, kEmpty))
      .set({lang::Hausa}, Row(Use(Builder::Habitual), kBuild, kOwn));
}();

// Pluperfect rows answer the same on both paths except Portuguese, which
// composes its compound pluperfect with the auxiliary's simple pluperfect.
constexpr auto kPluperfect = [] {
  constexpr Slot preterite = Use(Builder::Preterite);
  constexpr Slot pluperfect = Use(Builder::Pluperfect);
  return ByLang<Route>()
      .set({lang::Portuguese}, Row(preterite, kBuildMood0, kAuxiliaryMood0).Selector(0))
      .set({lang::Galician}, Row(preterite, kBuildMood0, kEmpty).Selector(0))
      .set({lang::Asturian}, Row(pluperfect, kBuildMood0, kEmpty).Selector(0))
      .set({lang::Latin, lang::Welsh, lang::vla}, Row(pluperfect, kBuild, kBuild))
      .set({lang::ooc}, Row(preterite, kBuild, kBuild).Selector(1).Mood(1));
}();
// The pluperfect rows that mark missing tenses and impersonal persons.
constexpr LangSet kPluperfectMarks{lang::Portuguese, lang::Galician, lang::Asturian, lang::Latin, lang::Welsh,
                                   lang::ooc};

constexpr auto kInfinitive = [] {
  constexpr Slot infinitive = Use(Builder::Infinitive);
  return ByLang<Route>()
      .set({lang::Spanish, lang::Portuguese, lang::French, lang::Italian, lang::Catalan, lang::Occitan, lang::Sardinian,
            lang::Asturian, lang::English, lang::Swedish, lang::Icelandic},
           Row(infinitive, kBuild, kAuxiliary))
      .set({lang::German, lang::Dutch, lang::Norwegian, lang::Danish, lang::Afrikaans},
           Row(infinitive, kBuild, kAuxiliary).Hint("x"))
      .set({lang::Galician, lang::Finnish, lang::Seto, lang::Interlingua, lang::Esperanto, lang::Gothic, lang::OldNorse,
            lang::OldSwedish, lang::OldEnglish, lang::MiddleHighGerman, lang::Welsh, lang::Irish, lang::cab, lang::hai,
            lang::stl, lang::mrt, lang::pap, lang::pcb, lang::pcp, lang::pcc, lang::fcj, lang::dcs, lang::vla,
            lang::Swahili, lang::Jiwarli, lang::Hindi, lang::Shona, lang::Urdu, lang::Tamil, lang::ooc, lang::Wolof,
            lang::Ido, lang::Volapuk, lang::lsf, lang::Novial, lang::mla},
           Row(infinitive, kBuild, kEmpty))
      .set({lang::Romanian, lang::Latin, lang::Turkish, lang::rha, lang::rmy, lang::Faroese, lang::Tagalog,
            lang::Nynorsk, lang::Osc, lang::jam, lang::Rsw, lang::Yiddish, lang::IndoEuropean, lang::Hausa,
            lang::Albanian, lang::Lingala, lang::eur, lang::Mongolian},
           Row(infinitive, kBuild, kOwn))
      .set({lang::Etruscan}, Row(Use(Builder::Imperative, 1), kBuild, kBuild))
      .set({lang::Irish}, Row(Use(Builder::DictionaryForm), kBuild, kEmpty))
      .set({lang::Wolof}, Row(Use(Builder::DictionaryForm), kBuild, kEmpty))
      .set({lang::Jiwarli}, Row(Use(Builder::Root), kBuild, kEmpty))
      .set({lang::IndoEuropean, lang::Hausa}, Row(Use(Builder::Root), kBuild, kOwn));
}();

constexpr auto kPersonalInfinitive = [] {
  constexpr Slot personalInfinitive = Use(Builder::PersonalInfinitive);
  return ByLang<Route>()
      .set({lang::Portuguese}, Row(personalInfinitive, kBuildMood0, kAuxiliaryMood0))
      .set({lang::Galician}, Row(personalInfinitive, kBuildMood0, kBuildMood0))
      .set({lang::Finnish, lang::Seto}, Row(Use(Builder::NominalForms), kBuild, kEmpty));
}();
// The personal-infinitive rows that mark impersonal persons and missing tenses.
constexpr LangSet kPersonalInfinitiveMarks{lang::Portuguese, lang::Galician};

constexpr auto kParticiple = ByLang<Slot>()
    .set({lang::Spanish, lang::Portuguese, lang::French, lang::Italian, lang::Romanian, lang::Galician, lang::Catalan,
          lang::Occitan, lang::Latin, lang::Finnish, lang::Sardinian, lang::Interlingua, lang::Esperanto, lang::Gothic,
          lang::Asturian, lang::OldNorse, lang::OldSwedish, lang::English, lang::Swedish, lang::German,
          lang::OldEnglish, lang::Dutch, lang::Norwegian, lang::Danish, lang::MiddleHighGerman, lang::Icelandic,
          lang::Welsh, lang::pcb, lang::vla, lang::ooc, lang::rha, lang::rmy, lang::Afrikaans, lang::Ido, lang::lsf,
          lang::Novial, lang::Faroese, lang::Nynorsk, lang::Osc, lang::Rsw, lang::Yiddish, lang::eur},
         Use(Builder::Participle))
    .set({lang::Seto}, Use(Builder::NominalForms, 3))
    .set({lang::Irish}, Use(Builder::VerbalAdjective))
    .set({lang::Hausa}, Use(Builder::VerbalNoun));
// The participle kind reaches only these builders.
constexpr LangSet kParticipleKind{lang::Finnish};

// Every compound tense of a verb joins its participle to an auxiliary's forms:
// the participle is made once and kept for the thread's next requests while
// the record, the kind it is made of and all else it reads are the same.
std::string CompoundParticiple(const VerbRecord& r, int kind) {
  static thread_local Memo<KeptForms, 8> memo;
  const int made = kParticipleKind.has(r.LangId) ? kind : 0;
  return FormsOf(memo, static_cast<std::uint32_t>(made), r, [&] { return ConjugateParticiple(r, made); });
}

// Gerund: the langids whose compound gerund is not built through the auxiliary
// (G), and those whose compound gerund is not composed (G').
constexpr LangSet kGerundNoAux{lang::OldNorse, lang::pcp, lang::pcc, lang::vla, lang::Swahili, lang::Jiwarli,
                               lang::Tamil, lang::ooc, lang::rmy, lang::Afrikaans, lang::Wolof, lang::lsf, lang::Novial,
                               lang::mla, lang::Faroese, lang::Osc, lang::Rsw, lang::Etruscan, lang::Hausa};
constexpr LangSet kGerundNotComposed{lang::OldNorse, lang::pcp, lang::pcc, lang::vla, lang::Swahili, lang::Jiwarli,
                                     lang::Tamil, lang::ooc, lang::rmy, lang::Afrikaans, lang::Wolof, lang::lsf,
                                     lang::Novial, lang::mla, lang::Osc, lang::Rsw, lang::Etruscan, lang::Hausa};
constexpr auto kGerund = ByLang<Slot>()
    .set({lang::Spanish, lang::Portuguese, lang::Italian, lang::Romanian, lang::Galician, lang::Occitan, lang::Latin,
          lang::Sardinian, lang::Asturian, lang::pcp, lang::pcc, lang::vla, lang::Tamil, lang::ooc, lang::rha},
         Use(Builder::Gerund))
    .set({lang::OldNorse, lang::English, lang::Swedish, lang::German, lang::Icelandic, lang::Faroese},
         Use(Builder::PresentParticiple))
    .set({lang::Irish}, Use(Builder::VerbalNoun));

// Present participle: the same two sets (E and E').
constexpr LangSet kPresPartNoAux{lang::Latin, lang::OldNorse, lang::Wolof, lang::Ido, lang::mla, lang::Faroese,
                                 lang::Osc, lang::Etruscan, lang::Hausa};
constexpr LangSet kPresPartNotComposed{lang::Latin, lang::OldNorse, lang::Wolof, lang::Ido, lang::mla, lang::Faroese,
                                       lang::Osc, lang::Etruscan, lang::Hausa, lang::Volapuk, lang::Rsw};
constexpr auto kPresentParticiple = ByLang<Slot>()
    .set({lang::French, lang::Italian, lang::Catalan, lang::Interlingua, lang::Gothic, lang::OldSwedish,
          lang::OldEnglish, lang::Dutch, lang::MiddleHighGerman, lang::Afrikaans, lang::lsf, lang::Novial, lang::mla,
          lang::Osc, lang::eur},
         Use(Builder::PresentParticiple))
    .set({lang::Latin}, Use(Builder::Gerundive))
    .set({lang::Ido}, Use(Builder::Participle));

// --- future and conditional ------------------------------------------------------------
//
// These two decide from the langid alone whether a compound request first builds
// the participle and loads the auxiliary, then call the builder once, then decide
// again from the langid whether to compose.

enum class When : std::uint8_t {
  Never,
  Always,             // builder, or the subjunctive builder when Mood is not 0
  Mood0,              // builder when Mood is 0, else ""
  Simple,             // "" when Compound is 1, else as Always
  SimpleMood0,        // "" when Compound is 1, else as Mood0
  NotSimpleMood1,     // "" when Compound is 0 and Mood is not 0, else builder
};
enum class Compose : std::uint8_t {
  Plain,        // composed, no hint, whatever Mood is
  PlainMood0,   // composed, no hint, only when Mood is 0
  HintX,        // composed with the hint "x", whatever Mood is
  None,         // the builder's answer stands
};

struct TimeRoute {
  Slot builder;
  Slot subjunctive;
  When when = When::Never;
  Compose compose = Compose::Plain;

  constexpr TimeRoute Subjunctive(Slot s) const { TimeRoute r = *this; r.subjunctive = s; return r; }
};

constexpr TimeRoute Time(Slot builder, When when) {
  TimeRoute r;
  r.builder = builder;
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
    case When::NotSimpleMood1: if (!compound && !mood0) return {}; return call(row.builder);
  }
  return call(!mood0 && !row.subjunctive.none() ? row.subjunctive : row.builder);
}

// Future: the langids whose compound future is not built through the auxiliary (F0).
constexpr LangSet kFutureNoAux{lang::Romanian, lang::Sardinian, lang::Gothic, lang::OldNorse, lang::Welsh, lang::pcb,
                               lang::pcp, lang::pcc, lang::fcj, lang::dcs, lang::vla, lang::Swahili, lang::Jiwarli,
                               lang::Shona, lang::Urdu, lang::Tamil, lang::ooc, lang::rha, lang::rmy, lang::Afrikaans,
                               lang::Wolof, lang::Ido, lang::lsf, lang::Novial, lang::mla, lang::Faroese, lang::Nynorsk,
                               lang::Osc, lang::Rsw, lang::Etruscan, lang::Yiddish, lang::Hausa, lang::Lingala};
constexpr auto kFuture = [] {
  constexpr Slot future = Use(Builder::Future);
  constexpr Slot preterite = Use(Builder::Preterite);
  constexpr int uncomposed[] = {lang::Romanian, lang::Latin, lang::Sardinian, lang::Gothic, lang::OldNorse,
                                lang::OldSwedish, lang::Welsh, lang::Turkish, lang::hai, lang::pcb, lang::pcp,
                                lang::pcc, lang::fcj, lang::dcs, lang::vla, lang::Swahili, lang::Jiwarli, lang::Shona,
                                lang::Urdu, lang::Tamil, lang::ooc, lang::rha, lang::rmy, lang::Afrikaans, lang::Wolof,
                                lang::Ido, lang::lsf, lang::Novial, lang::mla, lang::Faroese, lang::Nynorsk, lang::Osc,
                                lang::Rsw, lang::Etruscan, lang::Yiddish, lang::Hausa, lang::Lingala};
  auto t = ByLang<TimeRoute>()
               .set({lang::Spanish, lang::Portuguese}, Time(future, When::Always).Subjunctive(preterite))
               .set({lang::French, lang::Italian, lang::Romanian, lang::Catalan, lang::Occitan, lang::Interlingua,
                     lang::Esperanto, lang::Asturian, lang::English, lang::Swedish, lang::German, lang::Dutch,
                     lang::Norwegian, lang::Danish, lang::Icelandic, lang::hai, lang::fcj, lang::ooc, lang::Afrikaans},
                    Time(future, When::Mood0))
               .set({lang::Galician}, Time(future, When::Simple).Subjunctive(preterite))
               .set({lang::vla}, Time(Use(Builder::FuturePerfect), When::Simple).Subjunctive(Use(Builder::Pluperfect)))
               .set({lang::Irish, lang::stl, lang::mrt, lang::pap, lang::pcb, lang::pcp},
                    Time(future, When::NotSimpleMood1))
               .set({lang::pcc}, Time(future, When::Mood0))
               .set({lang::Latin, lang::Sardinian, lang::dcs, lang::Swahili, lang::Shona, lang::rha, lang::Wolof,
                     lang::Ido, lang::lsf, lang::Novial, lang::mla, lang::Nynorsk, lang::Yiddish, lang::Hausa,
                     lang::Lingala, lang::eur},
                    Time(future, When::Always))
               .set({lang::Finnish}, Time(Use(Builder::Potential), When::Always))
               .set({lang::Gothic}, Time(Use(Builder::Passive), When::Always));
  for (int id : {lang::German, lang::Dutch, lang::Norwegian, lang::Danish}) {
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
constexpr LangSet kConditionalNoAux{lang::Romanian, lang::Sardinian, lang::OldNorse, lang::vla, lang::ooc, lang::rmy,
                                    lang::Afrikaans, lang::Wolof, lang::Ido, lang::lsf, lang::Novial, lang::mla,
                                    lang::Faroese, lang::Nynorsk, lang::Osc, lang::Rsw, lang::Etruscan, lang::Yiddish,
                                    lang::Hausa};
constexpr auto kConditional = [] {
  constexpr Slot future = Use(Builder::Future);
  auto t = ByLang<TimeRoute>()
               .set({lang::Spanish, lang::Portuguese, lang::French, lang::Italian, lang::Romanian, lang::Catalan,
                     lang::Occitan, lang::Sardinian, lang::Interlingua, lang::Esperanto, lang::Asturian, lang::English,
                     lang::Swedish, lang::German, lang::Dutch, lang::Norwegian, lang::Danish, lang::Icelandic,
                     lang::hai, lang::stl, lang::mrt, lang::pcb, lang::pcp, lang::pcc, lang::fcj, lang::dcs, lang::ooc,
                     lang::Afrikaans},
                    Time(future, When::Mood0))
               .set({lang::Galician}, Time(future, When::SimpleMood0))
               .set({lang::Irish}, Time(future, When::NotSimpleMood1))
               .set({lang::Ido}, Time(future, When::Simple))
               .set({lang::Novial, lang::Nynorsk, lang::Yiddish, lang::Hausa, lang::eur}, Time(future, When::Always))
               .set({lang::Finnish}, Time(Use(Builder::Conditional), When::Always));
  for (int id = 0; id < 256; ++id) {
    TimeRoute r = t[static_cast<std::uint8_t>(id)];
    r.compose = Compose::PlainMood0;
    t.set({id}, r);
  }
  for (int id : {lang::German, lang::Dutch, lang::Norwegian, lang::Danish}) {
    TimeRoute r = t[static_cast<std::uint8_t>(id)];
    r.compose = Compose::HintX;
    t.set({id}, r);
  }
  {
    TimeRoute r = t[lang::Finnish];
    r.compose = Compose::Plain;
    t.set({lang::Finnish}, r);
  }
  for (int id : {lang::Romanian, lang::Sardinian, lang::OldNorse, lang::vla, lang::ooc, lang::rmy, lang::Afrikaans,
                 lang::Wolof, lang::Ido, lang::lsf, lang::Novial, lang::mla, lang::Faroese, lang::Nynorsk, lang::Osc,
                 lang::Rsw, lang::Etruscan, lang::Yiddish, lang::Hausa}) {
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
    participle = CompoundParticiple(r, 2);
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
        .set({lang::Spanish, lang::Portuguese, lang::French, lang::Italian, lang::Romanian, lang::Galician,
              lang::Catalan, lang::Occitan, lang::Sardinian, lang::Interlingua, lang::Esperanto, lang::Gothic,
              lang::Asturian, lang::OldNorse, lang::OldSwedish, lang::English, lang::Swedish, lang::German,
              lang::OldEnglish, lang::Dutch, lang::Norwegian, lang::Danish, lang::MiddleHighGerman, lang::Icelandic,
              lang::Welsh, lang::Irish, lang::hai, lang::stl, lang::mrt, lang::pap, lang::pcb, lang::pcp, lang::pcc,
              lang::fcj, lang::dcs, lang::vla, lang::Swahili, lang::Shona, lang::ooc, lang::rha, lang::Afrikaans,
              lang::Wolof, lang::Ido, lang::lsf, lang::Novial, lang::mla, lang::Faroese, lang::Nynorsk},
             {When::SimpleMood0})
        .set({lang::Osc, lang::jam, lang::Rsw, lang::Etruscan, lang::Yiddish, lang::Hausa}, {When::Mood0})
        .set({lang::eur}, {When::Always})
        .set({lang::Latin}, {When::Always, false, 19})
        .set({lang::Finnish}, {When::Always, true});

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
    participle = CompoundParticiple(r, g.kind);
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
  if (Opt().optLEsp_archaic && verb.compound == 1 && verb.langid == lang::Spanish && verb.mood == 1) {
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
    participle = CompoundParticiple(r, 2);
    LoadAuxiliary(r);
  }
  std::string out = TimeAnswer({Use(Builder::Imperative), {}, row.when, Compose::None}, r, auxiliary);
  MarkImpersonalIn(out, rules.type, rules.own);
  if (row.throughAux && compound) out = ComposeCompoundTense(out, "36", participle, lang::Finnish, r.AuxChoice, r.Mood);
  MarkMissingTenseIn(out, rules.own, compound ? row.compoundTense : 9);
  FilterArchaicIn(out);
  return out;
}

}  // namespace engine
