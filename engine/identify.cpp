// Verb identification and the auxiliary verb of compound tenses.
#include "engine/langids.h"
#include "engine/langtable.h"
#include "engine/memo.h"
#include "engine/module.h"
#include "engine/pipeline.h"
#include "engine/tables.h"
#include "engine/toolkit.h"
#include "engine/verbdb.h"

namespace engine {
namespace {

// The modules that take the verb as a string of 255 characters.
constexpr LangSet kBoundedVerb{lang::Interlingua, lang::Esperanto, lang::OldNorse, lang::Icelandic, lang::Welsh,
                               lang::Irish, lang::Turkish, lang::Ido, lang::Volapuk, lang::lsf, lang::Novial, lang::mla,
                               lang::Faroese, lang::eur};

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
        .set({lang::Spanish, lang::Romanian, lang::Galician, lang::Catalan, lang::Finnish, lang::Seto,
              lang::Interlingua, lang::Esperanto, lang::Gothic, lang::Asturian, lang::OldNorse, lang::OldSwedish,
              lang::English, lang::OldEnglish, lang::MiddleHighGerman, lang::Icelandic, lang::Irish, lang::Turkish,
              lang::vla, lang::ooc, lang::Wolof, lang::Ido, lang::Hausa, lang::eur},
             AuxRule::Whole)
        .set({lang::Swedish}, AuxRule::WholeNotReflexive)
        .set({lang::Italian, lang::rha}, AuxRule::ByChoice)
        .set({lang::French, lang::Occitan, lang::Sardinian, lang::German, lang::Dutch, lang::Norwegian, lang::Danish,
              lang::Afrikaans},
             AuxRule::ByChoiceKeepFlag)
        .set({lang::Portuguese}, AuxRule::Portuguese);

// An identification made before on this thread. Its key is everything the
// identification depends on: the verb; the record's fields that an analysis may
// read or leave as they were (all but Stem, which it writes before it reads
// it, VerbType, which IdentifyVerb clears, and Footnote, which only
// IdentifyVerb writes); the options of the request; the verb database.
struct Identification {
  bool kept = false;
  SStr<kCellCap> verb;
  std::uint64_t fields = 0;
  SStr<kRulesCap> ownRules;
  Options options;
  std::uint32_t generation = 0;
  // What it gave.
  VerbRecord record;
  std::uint8_t currentLangId = 0;
  AnalysisNotes notes;
  int result = 0;
};

// The identification of verb on a record with these fields and own rules that
// the memo keeps; nullptr when it keeps none.
template <std::size_t N>
const Identification* Kept(Memo<Identification, N>& memo, std::uint64_t hash, std::string_view verb,
                           std::uint64_t fields, std::string_view ownRules, std::uint32_t generation,
                           const Options& options) {
  return memo.Find(hash, [&](const Identification& e) {
    return e.kept && e.fields == fields && e.generation == generation && e.verb == verb &&
           e.ownRules == ownRules && SameOptions(e.options, options);
  });
}

// Whether e is the identification of a fresh record (fields and no own rules)
// of verb under these options and verb database: Kept's test, written out for
// the entry a request for the verb asked for before finds first.
bool KeepsFresh(const Identification& e, std::uint64_t fields, std::string_view verb, std::uint32_t generation,
                const Options& options) {
  return e.kept && e.fields == fields && e.generation == generation && e.ownRules.empty() && e.verb == verb &&
         SameOptions(e.options, options);
}

// What the thread's engine state holds after the kept identification.
int TakeKept(const Identification& e, EngineState& s) {
  s.CurrentLangId = e.currentLangId;
  s.Notes = e.notes;
  return e.result;
}

std::uint64_t HashOf(std::uint64_t fields, std::string_view verb, std::string_view ownRules) {
  return fields ^ TextHash(verb) ^ (TextHash(ownRules) << 24);
}

template <std::size_t N>
int IdentifyThrough(Memo<Identification, N>& memo, std::string_view verb, VerbRecord& r) {
  if (verb.empty() || verb.size() > static_cast<std::size_t>(kCellCap) || !ServedByItsOwnModule(r.LangId))
    return IdentifyVerb(verb, r);
  EngineState& s = State();
  const std::uint64_t fields = ByteFieldsOf(r);
  const std::uint32_t generation = DbGeneration();
  const std::uint64_t hash = HashOf(fields, verb, r.OwnRules);
  const Options& options = s.Opt;
  if (const Identification* e = Kept(memo, hash, verb, fields, r.OwnRules, generation, options)) {
    const std::int16_t footnote = r.Footnote;
    r = e->record;
    if (r.VerbType == 0) r.Footnote = footnote;  // a word that is no verb keeps the footnote it had
    return TakeKept(*e, s);
  }
  Identification& e = memo.Place(hash);
  e.kept = false;
  e.verb = verb;
  e.fields = fields;
  e.ownRules = r.OwnRules;
  e.options = options;
  e.generation = generation;
  e.result = IdentifyVerb(verb, r);
  e.record = r;
  e.currentLangId = s.CurrentLangId;
  e.notes = s.Notes;
  e.kept = true;
  return e.result;
}

// The verbs a thread identified last: a client asks for the tenses of one verb
// one after the other (two, so that two verbs asked in turn both stay).
Memo<Identification, 2>& LastVerbs() {
  static thread_local Memo<Identification, 2> memo;
  return memo;
}

// The auxiliaries: one record for each kind of verb that a language's compound
// tenses load them on.
Memo<Identification, 32>& Auxiliaries() {
  static thread_local Memo<Identification, 32> memo;
  return memo;
}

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

int IdentifyVerbOnce(std::string_view verb, VerbRecord& r) { return IdentifyThrough(LastVerbs(), verb, r); }

const VerbRecord& IdentifyFresh(std::uint8_t langid, std::string_view verb, VerbRecord& r, int& result) {
  // A fresh record holds nothing but the verb and the langid: a kept
  // identification of it is found before the record is made.
  verb = verb.substr(0, kStemCap);
  if (!verb.empty() && ServedByItsOwnModule(langid)) {
    EngineState& s = State();
    const std::uint64_t fields = FreshByteFields(langid);
    const std::uint64_t hash = HashOf(fields, verb, {});
    const std::uint32_t generation = DbGeneration();
    const Identification* e = &LastVerbs().Recent(hash);
    if (!KeepsFresh(*e, fields, verb, generation, s.Opt))
      e = Kept(LastVerbs(), hash, verb, fields, {}, generation, s.Opt);
    if (e != nullptr) {
      result = TakeKept(*e, s);
      return e->record;
    }
  }
  r = FreshRecord(langid, verb);
  const SStr<kStemCap> stem = r.Stem;  // the analysis rewrites r.Stem
  result = IdentifyVerbOnce(stem, r);
  return r;
}

int IdentifyFreshRecord(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  int result = 0;
  const VerbRecord& identified = IdentifyFresh(langid, verb, r, result);
  if (&identified != &r) r = identified;
  return result;
}

void LoadAuxiliary(VerbRecord& r) {
  const std::uint8_t reflexive = r.Reflexive;
  switch (kAuxRules[r.LangId]) {
    case AuxRule::None:
      break;
    case AuxRule::Whole:
      IdentifyThrough(Auxiliaries(), AuxiliaryVerbs(r.LangId), r);
      break;
    case AuxRule::WholeNotReflexive:
      r.Reflexive = 0;
      IdentifyThrough(Auxiliaries(), AuxiliaryVerbs(r.LangId), r);
      break;
    case AuxRule::Portuguese:
      IdentifyThrough(Auxiliaries(), Opt().optLPor_ter ? "ter" : "haver", r);
      break;
    case AuxRule::ByChoice:
    case AuxRule::ByChoiceKeepFlag: {
      const SStr<kCellCap> item(SlashItemView(AuxiliaryVerbs(r.LangId), r.AuxChoice == 2 ? 2 : 1));
      const std::uint8_t classFlag = r.ClassFlag;
      IdentifyThrough(Auxiliaries(), item, r);
      if (kAuxRules[r.LangId] == AuxRule::ByChoiceKeepFlag) r.ClassFlag = classFlag;
      break;
    }
  }
  r.Reflexive = reflexive;
}

}  // namespace engine
