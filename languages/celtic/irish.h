// Irish (langid 30): the module taiv_ire and its helper module conj_ire.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace conj_ire {

// The engine's tables bound to langid 30. TypeRules answers the guessed type 43
// (verbs in -ais), which has no entry, with the rules of type 42.
std::string_view TypeRules(int type);
std::string_view SuffixItem(int n);
std::string_view PronounItem(int reflexive, int person);
// The database lookup with the reflexive affix "s"; the caller's langid is
// passed through.
int LookupVerbType(int langid, std::string_view verb, engine::SStr<engine::kRulesCap>& rules);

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
