// Seto (langid 11): the module taiv_set. It has no helper module and shares
// nothing with the Finnish module beside it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"
#include "languages/shared/rule_ops.h"

namespace taiv_set {

// The rule of key in rules with every harmony capital of both texts resolved:
// "A", "U", "O" become "ä", "ü", "ö" for a front verb, "a", "u", "o" for a
// back one. Not found: no entry (and empty texts).
rule_ops::Rule GetHarmonicRule(std::string_view key, std::string_view rules, bool front);

// ReplaceLast(word, from, to) once the placeholders are resolved: the first
// "1" to "4" of each text stands for the word's last, second-to-last ... letter.
// A placeholder that counts back past the word's start stands for nothing.
std::string ApplyNumberedRule(std::string_view word, std::string_view from, std::string_view to);

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, engine::VerbRecord& r);
std::string BuildInfinitive(engine::VerbRecord r);
std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
// Four cells: the infinitive, the da-infinitive (the form on "a?"), the nud-
// and the tud-participle.
std::string BuildNominalForms(engine::VerbRecord r);
// Cell `cell` of BuildNominalForms alone, appended to out (the tenses that take
// one nominal form ask for it alone).
void BuildNominalCell(engine::VerbRecord r, int cell, std::string& out);

extern const engine::LanguageModule kModule;

}  // namespace taiv_set
