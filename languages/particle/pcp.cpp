// The particle language of langid 38 (code pcp), which the library gives no
// name.
//
// The verb is cited by its bare form, which is also the stem, and respelled by
// the verb's own "0x". A tense is a particle and the verb, the same in every
// person; a word the database lacks is a verb when it ends in a, e, i, á, é, ê
// or í. Each tense has an affirmative and a negative series; the engine asks
// for the negative one as the compound tense. The type's "1a" respells the
// affirmative present only (types 2 and 3, the verbs of state, write it with
// "*"); the negative puts "num" before the plain verb. In the past the type's
// "3a" replaces particle and verb.
#include "languages/shared/particle_kit.h"

namespace taiv_pcp {
namespace {

using particle::KeyUse;
using particle::Way;

constexpr particle::LetterType kDefaults[] = {{"aeiáéêí", 1}};

constexpr particle::Language kLanguage{.tables = {38, ""}, .defaults = kDefaults, .respells = true};

// Negative (Compound 1) num ta falá, affirmative tá falá: one cell.
constexpr Way kGerundWays[] = {{.when = {.compound = 1}, .front = "num ta "}, {.front = "tá "}};
constexpr particle::Tense kGerund{.ways = kGerundWays, .cells = 1};

// Negative num falá, affirmative falá.
constexpr Way kPresentWays[] = {{.when = {.compound = 1}, .front = "num "}};
constexpr particle::Tense kPresent{.key = "1a", .use = KeyUse::Unparticled, .ways = kPresentWays};

// Negative ungca falá, affirmative já falá.
constexpr Way kPastWays[] = {{.when = {.compound = 1}, .front = "ungca "}, {.front = "já "}};
constexpr particle::Tense kPast{.key = "3a", .use = KeyUse::Replaces, .ways = kPastWays};

// Negative nádi falá, affirmative logo falá; the conditional reaches this
// builder too and gets the future.
constexpr Way kFutureWays[] = {{.when = {.compound = 1}, .front = "nádi "}, {.front = "logo "}};
constexpr particle::Tense kFuture{.ways = kFutureWays};

// falá!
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
    .BuildGerund = particle::Build<kLanguage, kGerund>,
};

}  // namespace taiv_pcp
