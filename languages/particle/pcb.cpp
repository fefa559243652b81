// The particle language of langid 37 (code pcb), which the library gives no
// name.
//
// The verb is cited by its bare form, which is also the stem, and respelled by
// the verb's own "0x". A tense is a particle and the verb, the same in every
// person; a word the database lacks is a verb when it ends in a, e, i, á, é or
// í. The type's "1a" respells the present only where it has no particle: types
// 2 and 3 (the verbs of state) write it with "*", while the continuous and the
// subjunctive put their particle to the plain verb. In the perfect the type's
// "3a" replaces particle and verb. The imperfect reads no key at all.
#include "languages/shared/particle_kit.h"

namespace taiv_pcb {
namespace {

using particle::KeyUse;
using particle::Way;

constexpr particle::LetterType kDefaults[] = {{"aeiáéí", 1}};

constexpr particle::Language kLanguage{.tables = {37, ""}, .defaults = kDefaults, .respells = true};

// The nominal form: kume-tu.
constexpr Way kParticipleWays[] = {{.back = "-tu"}};
constexpr particle::Tense kParticiple{.ways = kParticipleWays, .cells = 1};

// Continuous (Compound 1) ta kume, subjunctive (Mood 1) kume se, present kume.
constexpr Way kPresentWays[] = {{.when = {.compound = 1}, .front = "ta "}, {.when = {.mood = 1}, .back = " se"}};
constexpr particle::Tense kPresent{.key = "1a", .use = KeyUse::Unparticled, .ways = kPresentWays};

// Subjunctive (Mood 1) já kume se, perfect já kume.
constexpr Way kPerfectWays[] = {{.when = {.mood = 1}, .front = "já ", .back = " se"}, {.front = "já "}};
constexpr particle::Tense kPerfect{.key = "3a", .use = KeyUse::Replaces, .ways = kPerfectWays};

// jn-ka kume, whatever the type says.
constexpr Way kImperfectWays[] = {{.front = "jn-ka "}};
constexpr particle::Tense kImperfect{.ways = kImperfectWays};

// Conditional (FutureSelector 0) lo-cá kume, future logo kume.
constexpr Way kFutureWays[] = {{.when = {.futureSelector = 0}, .front = "lo-cá "}, {.front = "logo "}};
constexpr particle::Tense kFuture{.ways = kFutureWays};

// kume!
constexpr particle::ImperativeCell kImperativeCells[] = {{2, "", "!"}};
constexpr particle::Imperative kImperative{.cells = kImperativeCells};

}  // namespace

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = particle::AnalyseVerb<kLanguage>,
    .BuildInfinitive = particle::BuildInfinitive<kLanguage>,
    .BuildPresent = particle::Build<kLanguage, kPresent>,
    .BuildFuture = particle::Build<kLanguage, kFuture>,
    .BuildImperative = particle::BuildImperative<kLanguage, kImperative>,
    .BuildParticiple = particle::BuildParticiple<kLanguage, kParticiple>,
    .BuildPerfect = particle::Build<kLanguage, kPerfect>,
    .BuildImperfect = particle::Build<kLanguage, kImperfect>,
};

}  // namespace taiv_pcb
