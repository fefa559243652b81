// Verb identification and the auxiliary verb of compound tenses.
#include "engine/langtable.h"
#include "engine/module.h"
#include "engine/pipeline.h"
#include "engine/tables.h"
#include "engine/toolkit.h"

namespace engine {
namespace {

// The modules that take the verb as a string of 255 characters.
constexpr LangSet kBoundedVerb{13, 14, 17, 28, 29, 30, 31, 70, 71, 72, 73, 74, 75, 119};

// How LoadAuxiliary finds a language's auxiliary in AuxiliaryVerbs.
enum class AuxRule : std::uint8_t {
  None,               // no auxiliary: the record stays as it is
  Whole,              // the whole entry
  WholeNotReflexive,  // the whole entry, identified with Reflexive cleared
  ByChoice,           // "have/be/": the second item for AuxChoice 2, else the first
  ByChoiceKeepFlag,   // the same, the verb's ClassFlag kept
  Portuguese,         // "ter" or "haver" by optLPor_ter; not from the table
};

constexpr auto kAuxRules =
    ByLang<AuxRule>()
        .set({1, 5, 6, 7, 10, 11, 13, 14, 15, 16, 17, 18, 20, 23, 27, 28, 30, 31, 44, 55, 69, 70, 99, 119},
             AuxRule::Whole)
        .set({21}, AuxRule::WholeNotReflexive)
        .set({4, 56}, AuxRule::ByChoice)
        .set({3, 8, 12, 22, 24, 25, 26, 67}, AuxRule::ByChoiceKeepFlag)
        .set({2}, AuxRule::Portuguese);

}  // namespace

VerbRecord FreshRecord(std::uint8_t langid, std::string_view verb) {
  VerbRecord r;
  r.Stem = verb;
  r.LangId = langid;
  State().CurrentLangId = langid;
  return r;
}

int IdentifyVerb(std::string_view verb, VerbRecord& r) {
  r.VerbType = 0;
  if (verb.empty()) return 0;
  const LanguageModule* m = ModuleFor(r.LangId);
  if (m == nullptr || m->AnalyseVerb == nullptr) return 0;
  if (kBoundedVerb.has(r.LangId)) verb = verb.substr(0, kTextCap);
  m->AnalyseVerb(r.LangId, verb, r);
  if (r.VerbType == 0) return 0;

  r.Footnote = 0;
  if (const int f = RuleValue("F", TypeRules(r.LangId, r.VerbType)); f >= 0) r.Footnote = static_cast<std::int16_t>(f);
  if (const int f = RuleValue("F", r.OwnRules); f >= 0) r.Footnote = static_cast<std::int16_t>(f);
  return r.Footnote;
}

void LoadAuxiliary(VerbRecord& r) {
  const std::uint8_t reflexive = r.Reflexive;
  switch (kAuxRules[r.LangId]) {
    case AuxRule::None:
      break;
    case AuxRule::Whole:
      IdentifyVerb(AuxiliaryVerbs(r.LangId), r);
      break;
    case AuxRule::WholeNotReflexive:
      r.Reflexive = 0;
      IdentifyVerb(AuxiliaryVerbs(r.LangId), r);
      break;
    case AuxRule::Portuguese:
      IdentifyVerb(Opt().optLPor_ter ? "ter" : "haver", r);
      break;
    case AuxRule::ByChoice:
    case AuxRule::ByChoiceKeepFlag: {
      const SStr<kCellCap> item(SlashItemView(AuxiliaryVerbs(r.LangId), r.AuxChoice == 2 ? 2 : 1));
      const std::uint8_t classFlag = r.ClassFlag;
      IdentifyVerb(item, r);
      if (kAuxRules[r.LangId] == AuxRule::ByChoiceKeepFlag) r.ClassFlag = classFlag;
      break;
    }
  }
  r.Reflexive = reflexive;
}

}  // namespace engine
