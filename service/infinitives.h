// The infinitive search behind GetInfinitive: the evaluator proposes candidate
// infinitives with the tense and person the word would be; each candidate is
// conjugated again and kept only when that cell really writes the word (read as
// the notation is read: the auxiliary of a compound tense is no form of its own,
// "gi*din(iz)" writes gidiniz and gidin); verbs of the database get 100 per cent
// and push the others out; when none is a database verb, the database verb
// nearest to the word goes first.
//
// A candidate item reads "amar{2.5}40": infinitive, tense id and person id in
// braces, percentage. A line of the answer reads "amar[40%]", "amar[100%]" or
// "amar[-->100%]".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "service/morpho.h"

namespace service {

// The evaluator's candidate list for the word (code page 1252 both ways),
// written into raw.
void QueryInfinitives(Tmorpho& morpho, std::int32_t langid, std::string_view inflected, std::string& raw);

// Whether the word is one of the forms of the cell the item names. An
// item whose tense or person is no integer throws Error "'<text>' is not a valid
// integer value"; an item without "{" names no infinitive and is read for its
// tense and person from its start ("amar40" has no integer tense: '').
bool ConfirmCandidate(std::int32_t langid, std::string_view inflected, std::string_view item);

// The lines of the answer, in collation order (the nearest-verb line first,
// "[-->100%]" alone when no verb of the database sorts after the word); true
// when there is any.
bool FindInfinitives(Tmorpho& morpho, std::int32_t langid, std::string_view inflected,
                     std::vector<std::string>& lines);

}  // namespace service
