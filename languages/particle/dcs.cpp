// The particle language of langid 41 (code dcs), which the library gives no
// name.
//
// The verb is cited by its bare form, which is also the stem. A tense is a
// particle and the verb, the same in every person; a word the database lacks
// is a verb when it ends in a, e, i, n, o or u. The type rules may respell the
// verb: "1a" in the present, "3a" in the past, the future and the conditional,
// "6a" in the imperative; the one type of the table holds none of them ("0c1"
// is read by no builder).
#include "languages/shared/particle_kit.h"

namespace taiv_dcs {
namespace {

using particle::Way;

constexpr particle::LetterType kDefaults[] = {{"aeinou", 1}};

constexpr particle::Language kLanguage{.tables = {41, ""}, .defaults = kDefaults, .respells = false};

// e waka.
constexpr Way kPresentWays[] = {{.front = "e "}};
constexpr particle::Tense kPresent{.key = "1a", .ways = kPresentWays};

// Past perfect (Compound 1) ben waka, past waka.
constexpr Way kPastWays[] = {{.when = {.compound = 1}, .front = "ben "}};
constexpr particle::Tense kPast{.key = "3a", .ways = kPastWays};

// Conditional (FutureSelector 0) ben sa waka; future with ale (Compound 1) e go
// waka, with every cell empty for Mood 1 (tenseid 16); future sa waka for Mood
// 1 (tenseid 6), o waka for Mood 0.
constexpr Way kFutureWays[] = {
    {.when = {.futureSelector = 0}, .front = "ben sa "},
    {.when = {.mood = 0, .compound = 1}, .front = "e go "},
    {.when = {.compound = 1}, .none = true},
    {.when = {.mood = 1}, .front = "sa "},
    {.front = "o "},
};
constexpr particle::Tense kFuture{.key = "3a", .ways = kFutureWays};

// waka!
constexpr particle::ImperativeCell kImperativeCells[] = {{2, "", "!"}};
constexpr particle::Imperative kImperative{.key = "6a", .cells = kImperativeCells};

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

}  // namespace taiv_dcs
