// The constructed language of langid 72 (code lsf), which the library gives no
// name.
//
// The verb is cited by its stem (ama) and is regular; the analyser keeps the
// whole word in Stem and takes any non-empty word written in the lower-case
// letters a to z but w. The verb database and the type rules are not read.
// The tenses put a particle in front of the stem, the same in every person:
// present ama, past e ama, future i ama;va ama;vol ama (three ways to say it);
// imperative ama in every person but the 1st singular. Infinitive amare,
// present participle amante, past participle amato. No builder reads Mood or
// Compound: the tenses that ask for them repeat the simple forms. No marks are
// written.
#include "engine/module.h"
#include "engine/state.h"
#include "languages/constructed/constructed_kit.h"

namespace taiv_lsf {
namespace {

using engine::VerbRecord;
using rule_ops::Cat;

constexpr rule_ops::LanguageTables kTables{72, ""};

constexpr auto kLetters = constructed::Letters("abcdefghijklmnopqrstuvxyz");

void AnalyseVerb(std::uint8_t, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  r.ConjClass = 0;
  r.Reflexive = 0;
  r.VerbType = !r.Stem.empty() && constructed::OnlyLetters(r.Stem, kLetters) ? 1 : 0;
}

std::string BuildPresent(VerbRecord r) { return constructed::SameForm(r.Stem, kTables); }
std::string BuildPast(VerbRecord r) { return constructed::SameForm(Cat({"e ", r.Stem}), kTables); }
std::string BuildFuture(VerbRecord r) {
  return constructed::SameForm(Cat({"i ", r.Stem, ";va ", r.Stem, ";vol ", r.Stem}), kTables);
}
std::string BuildImperative(VerbRecord r) { return constructed::Imperative(r.Stem, kTables); }
std::string BuildPresentParticiple(VerbRecord r) { return constructed::OneCell(Cat({r.Stem, "nte"})); }
std::string BuildParticiple(VerbRecord r, int) { return constructed::OneCell(Cat({r.Stem, "to"})); }
std::string BuildInfinitive(VerbRecord r) { return constructed::OneCell(Cat({r.Stem, "re"})); }

}  // namespace

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildInfinitive = BuildInfinitive,
    .BuildPresent = BuildPresent,
    .BuildPast = BuildPast,
    .BuildFuture = BuildFuture,
    .BuildImperative = BuildImperative,
    .BuildParticiple = BuildParticiple,
    .BuildPresentParticiple = BuildPresentParticiple,
};

}  // namespace taiv_lsf
