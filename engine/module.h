// The language-module contract.
//
// Every language is one module (namespace taiv_<code>, with an optional helper
// namespace conj_<code>) that fills a LanguageModule: an AnalyseVerb that turns
// an infinitive into a VerbRecord, and the builders of the tense groups its
// language has. The engine reaches a module only through this table, chosen by
// langid (ModuleFor); modules never call each other. Slots a language lacks stay
// null. A builder receives its own copy of the record and returns a form list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/state.h"

namespace engine {

// Fills Stem, VerbType (0: not a verb of the language), ConjClass, ClassFlag,
// Reflexive, AuxChoice and OwnRules; leaves Mood, FutureSelector, Compound and
// LangId as they are. It writes Stem before it reads it and never reads
// Footnote: what it makes of a verb depends on the other fields, the options and
// the verb database alone, which is what the engine keeps identifications by
// (IdentifyVerbOnce).
using AnalyseFn = void (*)(std::uint8_t langid, std::string_view verb, VerbRecord& r);
// A builder of one tense group.
using BuildFn = std::string (*)(VerbRecord r);
// The participle builder; kind 0 to 3 reaches only the Finnish one.
using ParticipleFn = std::string (*)(VerbRecord r, int kind);
// Language-specific tense numbers: the sub-tense the dispatch hands over. (The
// module of rha (langid 56) serves them with a builder it calls BuildConditional.)
using TenseFn = std::string (*)(VerbRecord r, int subTense);
// Turkish language-specific tenses: group, variant and the tense id itself.
using GroupTenseFn = std::string (*)(VerbRecord r, int group, int variant, int tenseId);
// One cell (1-based) of what the module's BuildNominalForms gives for the
// record under the options in force, appended to out without its "/": the
// tenses that take one cell of the nominal forms ask for it alone.
using CellFn = void (*)(VerbRecord r, int cell, std::string& out);
// Native-script rendering of a romanised text (pronoun column).
using ScriptFn = std::string (*)(std::string_view text);

// The slots, in the order a module lists them (designated initializers must
// follow this order).
struct LanguageModule {
  AnalyseFn AnalyseVerb = nullptr;
  // The common tense groups.
  BuildFn BuildInfinitive = nullptr;
  BuildFn BuildPresent = nullptr;
  BuildFn BuildPast = nullptr;
  BuildFn BuildPreterite = nullptr;
  BuildFn BuildFuture = nullptr;
  BuildFn BuildConditional = nullptr;
  BuildFn BuildPluperfect = nullptr;
  BuildFn BuildImperative = nullptr;
  ParticipleFn BuildParticiple = nullptr;
  BuildFn BuildGerund = nullptr;
  BuildFn BuildPresentParticiple = nullptr;
  BuildFn BuildPersonalInfinitive = nullptr;
  TenseFn BuildTense = nullptr;
  GroupTenseFn BuildGroupTense = nullptr;
  // Builders that some languages have under a name of their own; the
  // dispatchers say which group each one serves.
  BuildFn BuildDictionaryForm = nullptr;
  BuildFn BuildRoot = nullptr;
  BuildFn BuildNominalForms = nullptr;
  CellFn BuildNominalCell = nullptr;  // beside BuildNominalForms, where a language has it
  BuildFn BuildVerbalNoun = nullptr;
  BuildFn BuildVerbalAdjective = nullptr;
  BuildFn BuildPotential = nullptr;
  BuildFn BuildPerfect = nullptr;
  BuildFn BuildImperfect = nullptr;
  BuildFn BuildFuturePerfect = nullptr;
  BuildFn BuildGerundive = nullptr;
  BuildFn BuildActive = nullptr;
  BuildFn BuildPassive = nullptr;
  BuildFn BuildParticiples = nullptr;
  BuildFn BuildClauseInflections = nullptr;
  BuildFn BuildCompletive = nullptr;
  BuildFn BuildContinuative = nullptr;
  BuildFn BuildHabitual = nullptr;
  // Pronoun column of the native-script tenses.
  ScriptFn AddScriptMarker = nullptr;
  ScriptFn RomanToArabicScript = nullptr;
};

// The module of a langid; nullptr for a langid without one (or whose module is
// not built yet).
const LanguageModule* ModuleFor(std::uint8_t langid);

// Whether the langid is one of the 72 with a language module.
bool HasLanguageModule(std::uint8_t langid);

// Whether the langid has a module of the library's own, not one a test put in
// its place: the engine keeps what such a module worked out for later requests
// (see IdentifyVerbOnce), which a test's module, free to answer differently
// from one call to the next, must not be subject to.
bool ServedByItsOwnModule(std::uint8_t langid);

// The language code (e.g. "esp") and English name of a langid with a module; ""
// otherwise.
std::string_view LanguageCode(std::uint8_t langid);
std::string_view LanguageName(std::uint8_t langid);

// Tests: the registry serves `module` for the langid (as one of the languages
// with a module) while this object lives, then what it served before. Not for
// use while other threads conjugate.
class ScopedModuleOverride {
 public:
  ScopedModuleOverride(std::uint8_t langid, const LanguageModule* module);
  ~ScopedModuleOverride();
  ScopedModuleOverride(const ScopedModuleOverride&) = delete;
  ScopedModuleOverride& operator=(const ScopedModuleOverride&) = delete;

 private:
  std::uint8_t langid_;
  const LanguageModule* saved_;
  bool savedListed_;
  bool savedOverridden_;
};

}  // namespace engine
