// What the Romance-type modules of langids 44, 55 and 56 share beside the
// frame, and Sardinian with them: the participle read from "4a"/"4b", the
// type's pair and then the verb's own (55, 56, and Sardinian and Asturian
// through their own kit); the auxiliary chosen by "E", "A" and "I" (56,
// Sardinian); the infinitive respelled by "0a" with the own "0b" as a further
// form (55, 56); and the imperative whose forms are cells of the present (44,
// 56; 55 picks its cells from both moods itself).
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/text.h"
#include "languages/shared/rule_ops.h"

namespace romance_type {

using Cell = engine::SStr<engine::kCellCap>;

// The participle: where the type or the verb's own rules have "4a", the type's
// {from>to} on the stem, replaced by the own pair on the stem when the verb has
// one; where neither has it, fallback. Then the type's "4b" adds
// ReplaceLast(stem, from, to) and the own "4b" its to-text, whole, as further
// forms. No closing "/".
Cell Participle(std::string_view stem, std::string_view typeRules, std::string_view ownRules,
                std::string_view fallback);

// The auxiliary of the compound tenses: 2 (be-type) where the type has "E",
// 1 (have-type) where it has "A"; failing both the verb's own "E" (2), "A" (1)
// or "I" (3, which the builders take as be-type); 1 otherwise.
std::uint8_t AuxiliaryChoice(std::string_view typeRules, std::string_view ownRules);

// An infinitive text respelled: the type's "0a" (pass "" for a language whose
// types do not respell it), then the verb's own "0a", each on the last
// occurrence of its from-text; the own "0b" adds its to-text as a further form.
// No closing "/".
Cell RespelledInfinitive(std::string_view text, std::string_view typeRules, std::string_view ownRules);

// The imperative made of the present indicative's cells (langids 44 and 56):
// the 2sg loses its last "s", the 2pl's last "s" becomes plural ("" or "(s)"),
// every other cell is emptied.
void ImperativeFromPresent(rule_ops::Cells& cells, std::string_view plural);

}  // namespace romance_type
