// Irish (langid 30): the module taiv_ire and its helper module conj_ire.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace conj_ire {

// The rules of a verb type; the guessed type 43 (verbs in -ais), which has no
// entry, answers with the rules of type 42.
std::string_view TypeRules(int type);

}  // namespace conj_ire

namespace taiv_ire {

// The initial mutation of the past, the imperfect and the conditional: "d'"
// before a vowel (d'ól), "h" after b, c, d, g, m, p, s, t (ghlan), "d'fh" for f
// (d'fhan); any other first letter, a capital included, is left alone.
std::string PastMutation(std::string_view word);

void AnalyseVerb(std::uint8_t langid, std::string_view verb, engine::VerbRecord& r);
std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
std::string BuildPreterite(engine::VerbRecord r);
std::string BuildFuture(engine::VerbRecord r);
std::string BuildImperative(engine::VerbRecord r);
std::string BuildDictionaryForm(engine::VerbRecord r);
std::string BuildVerbalNoun(engine::VerbRecord r);
std::string BuildVerbalAdjective(engine::VerbRecord r);

extern const engine::LanguageModule kModule;

}  // namespace taiv_ire
