// The constructed language of langid 74 (code mla), which the library gives no
// name.
//
// Every verb ends in -a; the analyser leaves it without that a in Stem (am for
// ama). A word that does not end in a is no verb; one the verb database lacks
// is type 1. A type's keys "1p" n and "3p" n name the ending sets of the
// present and the past: type 1 ama, ame (sets of a and e), type 2 the bare
// stem and -i.
//
// The tenses are one form in every person: present ama, past ame, future vel
// ama; the compound tenses (Compound 1) are hab ame, habe ame and vel haba ame.
// The imperative is ama in every person but the 1st singular; the present
// participle ami, the infinitive ama. No marks are written.
#include "engine/module.h"
#include "engine/state.h"
#include "languages/constructed/constructed_kit.h"
#include "languages/shared/frame.h"

namespace taiv_mla {
namespace {

using engine::VerbRecord;
using rule_ops::Cat;

constexpr rule_ops::LanguageTables kTables{74, ""};

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  r.ConjClass = 0;
  r.Reflexive = 0;
  if (engine::LastChar(r.Stem) != 'a') {
    r.VerbType = 0;
    return;
  }
  const int type = kTables.LookupVerbType(langid, r.Stem, r.OwnRules);
  r.VerbType = static_cast<std::uint8_t>(type != 0 ? type : 1);
  r.Stem.cut(r.Stem.size() - 1);
}

// A simple tense: the stem and the ending set of its key.
std::string Simple(const VerbRecord& r, char setDigit) {
  return constructed::SameForm(r.Stem, kTables, rule_ops::EndingSet(setDigit, kTables.TypeRules(r.VerbType), 0));
}

std::string BuildPresent(VerbRecord r) {
  return r.Compound == 1 ? constructed::SameForm(Cat({"hab ", r.Stem, "e"}), kTables) : Simple(r, '1');
}
std::string BuildPast(VerbRecord r) {
  return r.Compound == 1 ? constructed::SameForm(Cat({"habe ", r.Stem, "e"}), kTables) : Simple(r, '3');
}
std::string BuildFuture(VerbRecord r) {
  return constructed::SameForm(r.Compound == 1 ? Cat({"vel haba ", r.Stem, "e"}) : Cat({"vel ", r.Stem, "a"}),
                               kTables);
}
std::string BuildImperative(VerbRecord r) { return constructed::Imperative(Cat({r.Stem, "a"}), kTables); }
std::string BuildPresentParticiple(VerbRecord r) { return constructed::OneCell(Cat({r.Stem, "i"})); }
std::string BuildInfinitive(VerbRecord r) { return constructed::OneCell(Cat({r.Stem, "a"})); }

}  // namespace

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildInfinitive = BuildInfinitive,
    .BuildPresent = BuildPresent,
    .BuildPast = BuildPast,
    .BuildFuture = BuildFuture,
    .BuildImperative = BuildImperative,
    .BuildPresentParticiple = BuildPresentParticiple,
};

}  // namespace taiv_mla
