// The particle language of langid 86 (code jam), which the library gives no
// name.
//
// The verb is cited by its bare form, which is also the stem. A tense is a
// particle and the verb, the same in every person. Only the verbs of the
// database are verbs: there is no type for a word it lacks. The type rules may
// respell the verb: "1a" in the present, "3a" in the past, "6a" in the
// imperative; the one type of the table holds none of them ("0c1" is read by no
// builder).
#include "languages/shared/particle_kit.h"

namespace taiv_jam {
namespace {

using particle::Way;

constexpr particle::Language kLanguage{.tables = {86, ""}, .respells = false};

// Present: a nyam for Mood 1 (tenseid 1), nyam for Mood 0.
constexpr Way kPresentWays[] = {{.when = {.mood = 1}, .front = "a "}};
constexpr particle::Tense kPresent{.key = "1a", .ways = kPresentWays};

// Past: ena nyam for Mood 1 (tenseid 3), en nyam for Mood 0.
constexpr Way kPastWays[] = {{.when = {.mood = 1}, .front = "ena "}, {.front = "en "}};
constexpr particle::Tense kPast{.key = "3a", .ways = kPastWays};

// nyam!
constexpr particle::ImperativeCell kImperativeCells[] = {{2, "", "!"}};
constexpr particle::Imperative kImperative{.key = "6a", .cells = kImperativeCells};

}  // namespace

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = particle::AnalyseVerb<kLanguage>,
    .BuildInfinitive = particle::BuildInfinitive<kLanguage>,
    .BuildPresent = particle::Build<kLanguage, kPresent>,
    .BuildPast = particle::Build<kLanguage, kPast>,
    .BuildImperative = particle::BuildImperative<kLanguage, kImperative>,
};

}  // namespace taiv_jam
