// The conjugation pipeline: how a verb, a langid and a tense id become a form
// list (or the pronoun column that goes with it).
//
//   InflectVerb -> IdentifyVerb (the module's AnalyseVerb, footnote)
//               -> ConjugateTense (tense id -> one of the twelve tense-group
//                  dispatchers, or the module's own language-specific builder)
//               -> BuildPronouns, when the pronoun column is asked for.
//
// Nothing here reports an error: a langid without a module, an empty verb, a word
// that is no verb of the language and a tense the language lacks all give "" or 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/state.h"

namespace engine {

// --- entry points (each opens a RequestScope) ----------------------------------

// The form list of one tense of a verb, or with pronoun set the pronoun column
// that matches it. The verb is taken as its first 30 characters.
std::string InflectVerb(std::uint8_t langid, std::uint16_t tenseid, std::string_view verb, bool pronoun);

// The same answer, left in the calling thread's engine state: the view holds
// until the thread's next InflectVerbText. A caller that copies the answer
// into a string of its own pays no allocation for the engine's.
std::string_view InflectVerbText(std::uint8_t langid, std::uint16_t tenseid, std::string_view verb, bool pronoun);

// The verb's type number; 0 for a word that is no verb of the language and for a
// langid without a module.
std::uint8_t VerbTypeOf(std::uint8_t langid, std::string_view verb);

// The verb's footnote number: its own "F" entry, else its type's, else 0.
int FootnoteOf(std::uint8_t langid, std::string_view verb);

// --- the stages ------------------------------------------------------------------

// A record as every request starts it: all fields 0, Stem the verb cut to 30
// characters, LangId set; CurrentLangId set to the same langid.
VerbRecord FreshRecord(std::uint8_t langid, std::string_view verb);

// Runs the AnalyseVerb of the record's language on the verb and sets Footnote
// (the type's "F" entry, overridden by the verb's own). Returns the footnote, 0
// when VerbType is 0 (an empty verb leaves the rest of the record untouched).
int IdentifyVerb(std::string_view verb, VerbRecord& r);

// IdentifyVerb, unless this thread identified the same verb on a record with
// the same fields under the same options and verb database last: then the
// record it gave then, and what the analysis left in the engine state, are
// taken again, which is byte for byte what the analysis would give (an
// analysis writes Stem before it reads it and never reads Footnote). Only a
// language's own module is taken at its word this way (ServedByItsOwnModule).
int IdentifyVerbOnce(std::string_view verb, VerbRecord& r);

// A fresh record of the verb (FreshRecord), identified (IdentifyVerbOnce).
int IdentifyFreshRecord(std::uint8_t langid, std::string_view verb, VerbRecord& r);
// The same, without the copy of a kept record: the identified record is either
// the one the thread kept, valid until its next identification of a fresh
// record, or r. result receives what IdentifyFreshRecord returns.
const VerbRecord& IdentifyFresh(std::uint8_t langid, std::string_view verb, VerbRecord& r, int& result);

// Turns a dispatcher's copy of a record into the record of the language's
// auxiliary verb (the verb's Reflexive, Mood, FutureSelector, Compound and LangId
// kept). A language without an auxiliary leaves the record as it is; an empty
// table entry leaves VerbType 0. The identification goes through the thread's
// memory of auxiliaries, as IdentifyVerbOnce.
void LoadAuxiliary(VerbRecord& r);

// The form list of one tense of an identified verb.
std::string ConjugateTense(const VerbRecord& r, std::uint16_t tenseid);

// The pronoun column for the form list `forms` of tense `tenseid` of the verb.
std::string BuildPronouns(VerbRecord r, std::uint16_t tenseid, std::string_view forms);

}  // namespace engine
