// The verb database reader (module Verb_kolvane4): the verbs each language
// knows by name, with their type number and own rule text, read from verb.db
// (layout in engine/verbdb_format.h).
//
// One database is open per process at a time. The file is mapped into memory
// when it is opened, so queries cost no system call and may run on several
// threads at once; opening and closing wait for running queries and are meant to
// be serialised by the caller. Nothing here fails loudly: a missing or damaged
// file answers as a database without verbs, a verb that cannot be read as no
// verb. A langid outside 1 to 124 has no verbs.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text.h"

namespace engine {

// Opens the file at path (closing any database open before) and reads its
// language directory. 0 when the file was opened, -1 when it does not exist,
// cannot be opened, is shorter than 7 bytes or gives a name capacity outside 0
// to 188; the reader is then empty.
int OpenVerbDatabase(std::string_view path);
#ifdef _WIN32
// The same for a path in UTF-16.
int OpenVerbDatabase(const wchar_t* path);
#endif

// Closes the file and empties the reader.
void CloseVerbDatabase();

// Empties the language directory (verb counts, first records, names); the file
// stays open. Opening runs it first.
void ClearVerbDirectory();

// A number that changes whenever the database is opened, closed or its directory
// emptied, that is whenever the answers below may change: what was worked out
// from the database under one number holds while it is the same.
std::uint32_t DbGeneration();

// The language's name from the directory (at most 20 characters); "" when it
// has none.
std::string DbLanguageName(int langid);

// The language's number of verbs; 0 when none or when no database is open.
int DbVerbCount(int langid);

// Verb n (from 1; the low 16 bits of n, signed) of the language. When it can be
// read: name is the verb, rules its own rule text (cut to 240 characters), type
// its type as stored, and the result true. Otherwise name is "", rules and type
// are left as they were, and the result false.
bool DbVerbEntry(int langid, int n, SStr<kRulesCap>& rules, std::string& name, int& type);

// The name of verb n; "" when there is none.
std::string DbVerbName(int langid, int n);

// The type of verb n as stored (signed); 0 when there is none.
int DbVerbType(int langid, int n);

// Whether word is one of the language's verbs (byte for byte); false for "".
bool DbVerbExists(int langid, std::string_view word);

// word itself when it is a verb of the language; otherwise the first verb that
// sorts after it in byte order; "" when none does and for an empty word.
std::string DbNearestVerb(int langid, std::string_view word);

// The verbs of the language among words, which come in byte order (ascending):
// the positions in words of those that are verbs are added to found, in order.
// The search for each word walks on from where the one before it ended, so
// words that lie near each other among the verbs, as the candidate infinitives
// of one inflected form mostly do, cost a comparison or a few each. Over a
// database in order, as the file's verbs are, a word counts as DbVerbExists
// counts it.
void DbVerbsAmong(int langid, std::span<const std::string_view> words, std::vector<std::size_t>& found);

// The verbs of the language whose names begin with prefix (not ""), when there
// are at most `most` of them: each name is passed to each, in the file's
// order, and the answer is true. When there are more, each is not called and
// the answer is false. The candidate infinitives of one inflected form mostly
// share a beginning that few verbs have. Over a database in order, a verb
// counts as DbVerbExists counts it.
bool DbVerbsBeginningWith(int langid, std::string_view prefix, std::size_t most,
                          const std::function<void(std::string_view)>& each);

// The binary search of the verb lookup: steered by verb, a probed entry matches
// when its name is verb or one of the alternatives. On a match, rules receive
// the entry's own rule text (cut to 240 characters), type its type as stored,
// and the result is true; otherwise both are left as they were.
bool DbFindVerb(int langid, std::string_view verb, std::span<const std::string_view> alternatives,
                SStr<kRulesCap>& rules, int& type);

}  // namespace engine
