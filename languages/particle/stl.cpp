// The particle language of langid 34 (code stl), which the library gives no
// name.
//
// The verb is cited by its bare form, which is also the stem, and respelled by
// the verb's own "0x". A tense is a particle and the verb, the same in every
// person; a word the database lacks is a verb when it ends in e, i, é or í. In
// the present and the past the type's "1a" and "3a" replace particle and verb
// together: type 2 (sé) writes its present "sé*" and its past "sété*", type 3
// (the verbs of state, ni, lé, konnèt) its present with "*" and without "ka".
#include "languages/shared/particle_kit.h"

namespace taiv_stl {
namespace {

using particle::KeyUse;
using particle::Way;

constexpr particle::LetterType kDefaults[] = {{"eiéí", 1}};

constexpr particle::Language kLanguage{.tables = {34, ""}, .defaults = kDefaults, .respells = true};

// ka manjé.
constexpr Way kPresentWays[] = {{.front = "ka "}};
constexpr particle::Tense kPresent{.key = "1a", .use = KeyUse::Replaces, .ways = kPresentWays};

// té manjé.
constexpr Way kPastWays[] = {{.front = "té "}};
constexpr particle::Tense kPast{.key = "3a", .use = KeyUse::Replaces, .ways = kPastWays};

// Conditional (FutureSelector 0) té kay manjé, future kay manjé.
constexpr Way kFutureWays[] = {{.when = {.futureSelector = 0}, .front = "té kay "}, {.front = "kay "}};
constexpr particle::Tense kFuture{.ways = kFutureWays};

// manjé, anou manjé, ni pou manjé.
constexpr particle::ImperativeCell kImperativeCells[] = {{2}, {4, "anou "}, {5, "ni pou "}};
constexpr particle::Imperative kImperative{.cells = kImperativeCells};

}  // namespace

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = particle::AnalyseVerb<kLanguage>,
    .BuildInfinitive = particle::BuildInfinitive<kLanguage>,
    .BuildPresent = particle::Build<kLanguage, kPresent>,
    .BuildPast = particle::Build<kLanguage, kPast>,
    .BuildFuture = particle::Build<kLanguage, kFuture>,
    .BuildImperative = particle::BuildImperative<kLanguage, kImperative>,
};

}  // namespace taiv_stl
