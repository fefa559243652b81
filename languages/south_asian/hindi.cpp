// Hindi (langid 47).
//
// The analyser leaves the infinitive without its "naa" in Stem (bol for bolnaa,
// jaa for jaanaa); a verb the database lacks is type 1 when it ends in "naa".
// Every finite form is periphrastic and comes from the generator of the South
// Asian kit, which the engine calls with the sub-tense (tense id less 40, less
// 140 for the native series). The type keys are stem rules of the sub-tenses:
// "5a" the perfect participle's stem (jaa: *ga, kar: *ki), "8a" the future's
// and subjunctive's (le: *l), "11a" the imperative of tum (le: *lo), "12a" the
// polite imperative's (le: *liij); "0a{>naa}" puts the infinitive back
// together. Type 10 (honaa) has fixed forms in the present, perfect, future,
// subjunctive and presumptive.
//
// "*" goes in front of a stem a type key respelled, "+" in front of a form
// whose seam took a glide or shortened a long vowel (+*gayaa, ++piyaa). The
// native series is the romanised text behind the backslash pair.
#include "languages/south_asian/hindi.h"

namespace taiv_hin {
namespace {

using engine::VerbRecord;

constexpr south_asian::Language kHindi{{47, ""}, nullptr};

}  // namespace

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  south_asian::AnalyseVerb(kHindi, langid, verb, r);
}
std::string BuildInfinitive(VerbRecord r) { return south_asian::BuildInfinitive(kHindi, r); }
std::string BuildTense(VerbRecord r, int subTense) { return south_asian::BuildTense(kHindi, r, subTense); }
std::string ApplyStemRule(std::string_view stem, int n, int type) {
  return south_asian::ApplyStemRule(kHindi, stem, n, type);
}

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildInfinitive = BuildInfinitive,
    .BuildTense = BuildTense,
    .AddScriptMarker = AddScriptMarker,
};

}  // namespace taiv_hin
