// Hausa (langid 99): the module taiv_hau and its tone helpers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace taiv_hau {

// The rules that hold every doubled vowel as one capital (karàntaa gives
// karàntA), and the verb respelled by them (cut to 30).
inline constexpr std::string_view kDoubledVowelRules =
    "v{aa>A}/v{ee>E}/v{ii>I}/v{oo>O}/v{uu>U}/v{àà>À}/v{èè>È}/v{ìì>Ì}/v{òò>Ò}/v{ùù>Ù}/";
engine::SStr<engine::kStemCap> HeldVowels(std::string_view verb);

// s with the low tone taken off its last vowel that carries one (kàràntÀ gives
// kàràntA). mark names the accent: the grave "`" is the only one there is; s
// comes back unchanged with any other.
std::string ClearLastTone(std::string_view mark, std::string_view s);
// s with a low tone on every plain vowel but the last one it marks (karàntA
// gives kàràntA); vowels with a tone already keep theirs.
std::string MarkLowTones(std::string_view s);

void AnalyseVerb(std::uint8_t langid, std::string_view verb, engine::VerbRecord& r);
std::string BuildVerbalNoun(engine::VerbRecord r);
std::string BuildCompletive(engine::VerbRecord r);
std::string BuildContinuative(engine::VerbRecord r);
std::string BuildHabitual(engine::VerbRecord r);
std::string BuildFuture(engine::VerbRecord r);
std::string BuildImperative(engine::VerbRecord r);

extern const engine::LanguageModule kModule;

}  // namespace taiv_hau
