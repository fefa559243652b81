// Swahili (langid 45): the module taiv_swa.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace taiv_swa {

// The imperative's verb: the type's "5a" form of the stem, read on "ku" + stem
// where the pair names the verb with its "ku" and the stem lacks it (leta and
// "5a{kuleta>*lete}" give *lete); the stem when the type has no "5a".
engine::SStr<engine::kStemCap> ImperativeStem(std::string_view stem, std::string_view typeRules);

void AnalyseVerb(std::uint8_t langid, std::string_view verb, engine::VerbRecord& r);
std::string BuildInfinitive(engine::VerbRecord r);
std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
std::string BuildFuture(engine::VerbRecord r);
std::string BuildImperative(engine::VerbRecord r);

extern const engine::LanguageModule kModule;

}  // namespace taiv_swa
