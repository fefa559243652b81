// Steps the modules of German, Dutch, Afrikaans and Yiddish share.
//
// The verbs of these languages may begin with a prefix that the verb's own
// rules name: "0c{>an}" a separable one, which goes behind every finite form
// (ankommen: komme an) and keeps the participle's "ge" behind it (angekommen);
// "0d{>ver}" an inseparable one, which stays in front and takes the place of
// "ge" (verstanden); "0e{>über}" one that is both, which gives both forms
// (übersetze;setze über, übersetzt;übergesetzt). The verb lookup appends these
// codes from the language's prefix list unless the verb's entry names its own
// (or says "N": none). The routines here turn the codes into forms, and read
// the keys the four modules give the same meaning: the auxiliary ("E" be, "A"
// have, a bare "2" both), the infinitive ending (the type's "0d" from-part,
// else two letters), the imperative's form ("5b" on the stem, else a person of
// the present: the 1st, or with "5p" n person n less its last letter).
//
// Used by the German, Dutch, Afrikaans and Yiddish modules, which build on the
// same scheme (Afrikaans and Yiddish write their own infinitive ending, Yiddish
// its own imperative). Each caller passes what differs between them: its
// participle prefix ("ge", or Afrikaans' "4f" text), its auxiliary when no key
// names one, its present's form list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text.h"
#include "languages/shared/rule_ops.h"

namespace germanic {

using Cell = engine::SStr<engine::kCellCap>;
// A prefix, a stem: at most 30 characters.
using Short = engine::SStr<engine::kStemCap>;

// --- the prefix codes -----------------------------------------------------------

// The prefix codes of a verb's own rules: each code's to-text, cut to 30.
struct PrefixCodes {
  bool separable = false;    // "0c"
  bool inseparable = false;  // "0d"
  bool both = false;         // "0e"
  Short sep;
  Short insep;
  Short bothWays;

  bool any() const { return separable || inseparable || both; }
};
PrefixCodes ReadPrefixCodes(std::string_view ownRules);

// Each ";" alternative of forms without its first Length(prefix) characters,
// then a blank and the prefix (ankomme: komme an); the results joined with
// ";". Whether an alternative begins with the prefix is not asked, and marks
// stay where they stand (anf*ängst: f*ängst an). An empty forms gives "". The
// prefix is cut to 30 characters.
std::string MovePrefix(std::string_view forms, std::string_view prefix);
// The same, put together in a cell.
void MovePrefixInCell(Cell& cell, std::string_view prefix);

// The prefix step of a finite tense, on cells 1 to count: a separable prefix
// goes behind every form ("0c"); a prefix that is both adds the moved form as a
// further alternative ("0e": übersetze;setze über).
void PutPrefixesBehind(rule_ops::Cells& cells, const PrefixCodes& codes, int count = 6);

// --- the participle -------------------------------------------------------------

// The start of a participle: front is what goes before the stem (the
// inseparable prefix, else the participle prefix; nothing for a prefix that is
// both), stem the verb's stem without the separable and the inseparable prefix
// (their lengths taken off its front, unasked).
struct ParticipleStart {
  Short front;
  Short stem;
};
ParticipleStart StartParticiple(std::string_view stem, const PrefixCodes& codes, std::string_view participlePrefix);

// The separable prefix put back in front of the participle (an + gekommen).
void PutSeparableInFront(Cell& participle, const PrefixCodes& codes);

// For a prefix that is both (and no inseparable code), the participle with the
// participle prefix after the prefix's letters as a further alternative, that
// form cut to 30: übersetzt;übergesetzt.
void AddBothWaysForm(Cell& participle, const PrefixCodes& codes, std::string_view participlePrefix);

// The "4b" alternative of a participle: the own "4b" to-text as it stands, else
// the type's "4b" change of the participle.
void AddParticipleAlternative(Cell& participle, std::string_view typeRules, std::string_view ownRules);

// --- the analysis ---------------------------------------------------------------

// The auxiliary a verb takes: 2 ("sein", "zijn") for "E" in the type rules, 1
// for "A" there, then the same keys in the own rules, then 3 (both, which the
// engine composes like 1) for a bare "2" there; none when no key says.
std::uint8_t AuxChoice(std::string_view typeRules, std::string_view ownRules, std::uint8_t none);

// The infinitive ending: the from-text of the type's "0d" ("0d{in>}" for
// sein, "0d{n>}" for the verbs in -n), else the two letters of "en".
Cell InfinitiveEnding(std::string_view typeRules);
// The stem without its infinitive ending: as many letters off as the type's
// "0d" from-text has, else two.
void CutInfinitiveEnding(Short& stem, std::string_view typeRules);

// --- the imperative ---------------------------------------------------------------

// The form of the 2nd singular imperative. With the type's "5b" it is the
// change of the stem; otherwise the present's 1st singular, or with "5p" n
// above 0 the present's person n less its last letter (gibt: gib). A separable
// prefix stands behind it either way (gib an, spr*ich aus). present is the
// indicative present's form list.
Cell ImperativeForm(std::string_view stem, std::string_view typeRules, const PrefixCodes& codes,
                    std::string_view present);

}  // namespace germanic
