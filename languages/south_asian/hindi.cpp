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

#include "languages/shared/frame.h"

namespace taiv_hin {
namespace {

constexpr south_asian::Language kHindi{{47, ""}, nullptr};

}  // namespace

std::string ApplyStemRule(std::string_view stem, int n, int type) {
  return south_asian::ApplyStemRule(kHindi, stem, n, type);
}

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = rule_ops::Bind<south_asian::AnalyseVerb, kHindi>,
    .BuildInfinitive = rule_ops::Bind<south_asian::BuildInfinitive, kHindi>,
    // Sub-tenses 1 to 26 (tense ids 41 to 66, with Compound 1 the native series
    // of 141 to 166).
    .BuildTense = rule_ops::Bind<south_asian::BuildTense, kHindi>,
    .AddScriptMarker = AddScriptMarker,
};

}  // namespace taiv_hin
