// The engine's constant tables: verb types, ending and pronoun lists, auxiliary
// verbs. All compiled in from data/; nothing is read from a file at run time.
#pragma once

#include <string_view>

namespace engine {

// The rule string of verb type `type` of the language (type taken as its low 16
// bits, unsigned); "" for type 0, a type the table lacks, or a langid without a
// table. Whole entries, up to 255 characters.
std::string_view TypeRules(int langid, int type);

// Item n (from 1; n taken as unsigned 16 bits) of the language's ending list;
// "" for 0, past the end, or a langid without a list.
std::string_view SuffixItem(int langid, int n);

// The pronoun of person (from 1) in the plain row, or the reflexive row when
// reflexive is non-zero, of the language's list. All three taken as bytes.
std::string_view PronounItem(int langid, int reflexive, int person);

// The AuxiliaryVerbs entry of a langid (1 to 119): one infinitive, or two each
// followed by "/"; "" otherwise.
std::string_view AuxiliaryVerbs(int langid);

}  // namespace engine
