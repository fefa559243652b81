// The particle language of langid 36 (code pap), which the library gives no
// name.
//
// The verb is cited by its bare form, which is also the stem, and respelled by
// the verb's own "0x". A tense is a particle and the verb, the same in every
// person. Every word is a verb: one that the database lacks takes type 1 when it
// ends in a vowel (a, e, i, à, á, è, é, ì, í), type 2 otherwise. The present
// is asked for only as the present continuous (the engine answers the plain
// present with nothing), which puts "ta" before the plain verb, so the type's
// "1a" never shows; in the past the type's "3a" replaces particle and verb.
#include "languages/shared/particle_kit.h"

namespace taiv_pap {
namespace {

using particle::KeyUse;
using particle::Way;

constexpr particle::LetterType kDefaults[] = {{"aeiàáèéìí", 1}, {"", 2}};

constexpr particle::Language kLanguage{.tables = {36, ""}, .defaults = kDefaults, .respells = true};

// Present continuous (Compound 1) ta kome.
constexpr Way kPresentWays[] = {{.when = {.compound = 1}, .front = "ta "}};
constexpr particle::Tense kPresent{.key = "1a", .use = KeyUse::Unparticled, .ways = kPresentWays};

// Past continuous (Compound 1) tabata kome, past a kome.
constexpr Way kPastWays[] = {{.when = {.compound = 1}, .front = "tabata "}, {.front = "a "}};
constexpr particle::Tense kPast{.key = "3a", .use = KeyUse::Replaces, .ways = kPastWays};

// lo kome.
constexpr Way kFutureWays[] = {{.front = "lo "}};
constexpr particle::Tense kFuture{.ways = kFutureWays};

// kome!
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

}  // namespace taiv_pap
