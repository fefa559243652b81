// The particle language of langid 40 (code fcj), which the library gives no
// name.
//
// The verb is cited by its bare form, which is also the stem. A tense is a
// particle and the verb, the same in every person; a word the database lacks
// is a verb when it ends in e or i. The type rules may respell the verb: "1a"
// in the present and the past, "3a" in the imperfect, the future and the
// conditional, "6a" in the imperative; the one type of the table holds none of
// them ("0c1" is read by no builder).
#include "languages/shared/particle_kit.h"

namespace taiv_fcj {
namespace {

using particle::Way;

constexpr particle::LetterType kDefaults[] = {{"ei", 1}};

constexpr particle::Language kLanguage{.tables = {40, ""}, .defaults = kDefaults, .respells = false};

// Continuous (Compound 1) apé manje, present manje.
constexpr Way kPresentWays[] = {{.when = {.compound = 1}, .front = "apé "}};
constexpr particle::Tense kPresent{.key = "1a", .ways = kPresentWays};

// Imperfect: t'ape manje.
constexpr Way kPastWays[] = {{.front = "t'ape "}};
constexpr particle::Tense kPast{.key = "3a", .ways = kPastWays};

// Perfect (Compound 1) tè manje, past manje.
constexpr Way kPreteriteWays[] = {{.when = {.compound = 1}, .front = "tè "}};
constexpr particle::Tense kPreterite{.key = "1a", .ways = kPreteriteWays};

// Conditional (FutureSelector 0) sé manje, future with ale (Compound 1) ale
// manje, future a manje.
constexpr Way kFutureWays[] = {
    {.when = {.futureSelector = 0}, .front = "sé "},
    {.when = {.compound = 1}, .front = "ale "},
    {.front = "a "},
};
constexpr particle::Tense kFuture{.key = "3a", .ways = kFutureWays};

// manje!, annou manje!
constexpr particle::ImperativeCell kImperativeCells[] = {{2, "", "!"}, {4, "annou ", "!"}};
constexpr particle::Imperative kImperative{.key = "6a", .cells = kImperativeCells};

}  // namespace

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = particle::AnalyseVerb<kLanguage>,
    .BuildInfinitive = particle::BuildInfinitive<kLanguage>,
    .BuildPresent = particle::Build<kLanguage, kPresent>,
    .BuildPast = particle::Build<kLanguage, kPast>,
    .BuildPreterite = particle::Build<kLanguage, kPreterite>,
    .BuildFuture = particle::Build<kLanguage, kFuture>,
    .BuildImperative = particle::BuildImperative<kLanguage, kImperative>,
};

}  // namespace taiv_fcj
