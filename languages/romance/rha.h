// The Romance language of langid 56 (code rha), which the library gives no
// name: the module taiv_rha and its helper module conj_rha.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace conj_rha {

// Class of an infinitive by its last two letters: 1 -ar, 2 -er, 4 -ir, 0 any
// other.
int VerbClass(std::string_view infinitive);
// stem + ending; a class-1 stem in c or g keeps its sound before an ending in e
// or i with "+h" (pag+hein).
std::string AddEnding(std::string_view stem, std::string_view ending, int cls);

}  // namespace conj_rha

namespace taiv_rha {

void AnalyseVerb(std::uint8_t langid, std::string_view verb, engine::VerbRecord& r);
std::string BuildInfinitive(engine::VerbRecord r);
std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
std::string BuildFuture(engine::VerbRecord r);
std::string BuildImperative(engine::VerbRecord r);
std::string BuildParticiple(engine::VerbRecord r, int kind);
std::string BuildGerund(engine::VerbRecord r);
// The conditional, present and future (sub-tenses 1 to 8, tenseids 41 to 48);
// it serves every language-specific tenseid.
std::string BuildConditional(engine::VerbRecord r, int subTense);

// The participle agreeing with the be-type auxiliary, six cells: "s" added in
// the singular, its last "u" made "i" in the plural (stau: staus, stai).
std::string AgreeParticiple(std::string_view participle);

extern const engine::LanguageModule kModule;

}  // namespace taiv_rha
