// The particle language of langid 39 (code pcc), which the library gives no
// name.
//
// The verb is cited by its bare form, which is also the stem, and respelled by
// the verb's own "0x". A tense is the verb with or without a particle, the same
// in every person. A word the database lacks takes its type from its last
// letter: a 1, e 2, i 3 (others are no verb). The type rules respell the verb:
// "3a" for the imperfect (fala: já falo, kume: já kumeu; the irregular types
// 10 va, 12 teng, 13 vem and 14 podi: já *fo, já t*i, já v*i, já pod*e), "6a"
// for the gerund of types 12 to 14 in place of the "n" of the others (falan,
// ten*), and "1a", "2a" and "2p" (a number: above 0, no "ti") where a type
// holds them. The conditional reaches the future builder and gets the future.
#include "languages/particle/pcc.h"

#include "languages/shared/rule_reads.h"

namespace taiv_pcc {
namespace {

using engine::VerbRecord;
using particle::Way;

constexpr particle::LetterType kDefaults[] = {{"a", 1}, {"e", 2}, {"i", 3}};

constexpr particle::Language kLanguage{.tables = {39, ""}, .defaults = kDefaults, .respells = true};

// The verb alone.
constexpr particle::Tense kPresent{.key = "1a"};

// já falo.
constexpr Way kImperfectWays[] = {{.front = "já "}};
constexpr particle::Tense kImperfect{.key = "3a", .ways = kImperfectWays};

// la fala.
constexpr Way kFutureWays[] = {{.front = "la "}};
constexpr particle::Tense kFuture{.key = "1a", .ways = kFutureWays};

// fala!
constexpr particle::ImperativeCell kImperativeCells[] = {{2, "", "!"}};
constexpr particle::Imperative kImperative{.key = "1a", .cells = kImperativeCells};

std::string BuildGerund(VerbRecord r) {
  return particle::SameForAllPersons(GerundForm(r.Stem, kLanguage.tables.TypeRules(r.VerbType)), {}, 1);
}

std::string BuildPerfect(VerbRecord r) {
  return particle::SameForAllPersons(PerfectForm(r.Stem, kLanguage.tables.TypeRules(r.VerbType)));
}

}  // namespace

particle::Cell GerundForm(std::string_view stem, std::string_view typeRules) {
  const rule_ops::RuleKeys keys(typeRules);
  if (keys.Has("6a")) return particle::Ruled(stem, typeRules, "6a");
  particle::Cell form = particle::Ruled(stem, typeRules, "1a");
  form += "n";
  return form;
}

particle::Cell PerfectForm(std::string_view stem, std::string_view typeRules) {
  const rule_ops::RuleKeys keys(typeRules);
  const particle::Cell form = particle::Ruled(stem, typeRules, keys.Has("2a") ? "2a" : "1a");
  if (keys.Value("2p") > 0) return form;
  particle::Cell withParticle;
  rule_ops::SetCell(withParticle, {"ti ", form});
  return withParticle;
}

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = particle::AnalyseVerb<kLanguage>,
    .BuildInfinitive = particle::BuildInfinitive<kLanguage>,
    .BuildPresent = particle::Build<kLanguage, kPresent>,
    .BuildFuture = particle::Build<kLanguage, kFuture>,
    .BuildImperative = particle::BuildImperative<kLanguage, kImperative>,
    .BuildGerund = BuildGerund,
    .BuildPerfect = BuildPerfect,
    .BuildImperfect = particle::Build<kLanguage, kImperfect>,
};

}  // namespace taiv_pcc
