// The particle language of langid 35 (code mrt), which the library gives no
// name.
//
// The verb is cited by its bare form, which is also the stem, and respelled by
// the verb's own "0x". A tense is a particle and the verb, the same in every
// person; a word the database lacks is a verb when it ends in e, i, è, é, ì or
// í. In the present, the perfect, the past and the pluperfect the type's "1a"
// and "3a" replace particle and verb together: types 2 and 3 (sé, and the verbs
// of state ni, lé, konnèt) write the present with "*" and without "ka".
#include "languages/shared/particle_kit.h"

namespace taiv_mrt {
namespace {

using particle::KeyUse;
using particle::Way;

constexpr particle::LetterType kDefaults[] = {{"eièéìí", 1}};

constexpr particle::Language kLanguage{.tables = {35, ""}, .defaults = kDefaults, .respells = true};

// Perfect (Compound 1) the verb alone, present ka manjé.
constexpr Way kPresentWays[] = {{.when = {.compound = 1}, .front = ""}, {.front = "ka "}};
constexpr particle::Tense kPresent{.key = "1a", .use = KeyUse::Replaces, .ways = kPresentWays};

// Pluperfect (Compound 1) ka manjé, past té ka manjé.
constexpr Way kPastWays[] = {{.when = {.compound = 1}, .front = "ka "}, {.front = "té ka "}};
constexpr particle::Tense kPast{.key = "3a", .use = KeyUse::Replaces, .ways = kPastWays};

// Conditional (FutureSelector 0) ké manjé, future ay manjé.
constexpr Way kFutureWays[] = {{.when = {.futureSelector = 0}, .front = "ké "}, {.front = "ay "}};
constexpr particle::Tense kFuture{.ways = kFutureWays};

// manjé!
constexpr particle::ImperativeCell kImperativeCells[] = {{2, "", "!"}};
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

}  // namespace taiv_mrt
