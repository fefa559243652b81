// The particle language of langid 33 (code hai), which the library gives no
// name.
//
// The verb is cited by its bare form, which is also the stem; a tense is a
// particle and the verb, the same in every person but the 2nd plural, whose
// cell stays empty in every finite tense (the language's pronoun list has no
// 2nd plural either). A word the database lacks is a verb when it ends in e, i,
// é or í. The type rules may respell the verb: "1a" in the present, the perfect
// and the past, "3a" in the imperfect, the future and the conditional, "6a" in
// the imperative; the one type of the table holds none of them ("0c1" is read
// by no builder), so the forms are the stem and its particle.
#include "languages/shared/particle_kit.h"

namespace taiv_hai {
namespace {

using particle::Way;

constexpr particle::LetterType kDefaults[] = {{"eiéí", 1}};

constexpr particle::Language kLanguage{
    .tables = {33, ""},
    .defaults = kDefaults,
    .respells = false,
    .emptied = "5",
};

// Present manje, progressive (Mood 1) ap manje, perfect (Compound 1) tè manje.
constexpr Way kPresentWays[] = {{.when = {.compound = 1}, .front = "tè "}, {.when = {.mood = 1}, .front = "ap "}};
constexpr particle::Tense kPresent{.key = "1a", .ways = kPresentWays};

// Imperfect: kon manje.
constexpr Way kPastWays[] = {{.front = "kon "}};
constexpr particle::Tense kPast{.key = "3a", .ways = kPastWays};

// Past: the verb alone.
constexpr particle::Tense kPreterite{.key = "1a"};

// Conditional (FutureSelector 0) ta manje, future with alé (Compound 1) pral
// manje, future a manje.
constexpr Way kFutureWays[] = {
    {.when = {.futureSelector = 0}, .front = "ta "},
    {.when = {.compound = 1}, .front = "pral "},
    {.front = "a "},
};
constexpr particle::Tense kFuture{.key = "3a", .ways = kFutureWays};

// Kitè m manje, manje!, Annou manje!
constexpr particle::ImperativeCell kImperativeCells[] = {
    {1, "Kitè m "}, {2, "", "!"}, {4, "Annou ", "!"}};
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

}  // namespace taiv_hai
