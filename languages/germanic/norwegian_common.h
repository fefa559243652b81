// Steps that the Norwegian, Danish and Nynorsk modules share.
//
// The analysis: the reflexive pronoun the infinitive is cited with (" seg",
// " sig") comes off and sets Reflexive; a verb cited in its s-form (kastes,
// Nynorsk synast) loses the "s" or "st", sets ClassFlag and, when the database
// and the guess know only the plain verb, is looked up again without it; the
// verb's own "0x" and then its type's "0a" respell Stem ("0a{e>}" takes the
// infinitive's "e" off: kaste gives kast); the type's and then the own "E" and
// "A" choose the auxiliary (2 være, 1 ha or have), the own "2" both (3).
//
// The Norwegian infinitive, which Nynorsk writes too: the type's "0a" put back,
// the own "0a" in place of the whole, the s-form's ending given back, the own
// "0b" as an alternative. The future and conditional: "vil " or "ville " before
// the module's infinitive (Nynorsk: "vil ha " and "ville ha " before the
// participle in its perfects). The s-forms of the Norwegian and Nynorsk present
// (kaster: kastes) and past (kastet: kastedes, kjøpte: kjøptes). The present
// and past endings (a type's "1s"/"3s" person list, else the set its
// "1p"/"3p" names), and the alternatives made from the entry stem, the Stem the
// analysis left: "1f", "3f", "3g" add one, "3q" replaces every past cell by it.
//
// Used by the Norwegian (langid 25), Danish (26) and Nynorsk (77) modules; the
// Danish module writes its own infinitive.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/state.h"
#include "engine/text.h"
#include "languages/shared/rule_ops.h"
#include "languages/shared/rule_reads.h"

namespace norwegian_common {

using Cell = engine::SStr<engine::kCellCap>;
using StemText = engine::SStr<engine::kStemCap>;
using rule_ops::Cells;
using rule_ops::Rule;
using rule_ops::RuleKeys;

// One of the three languages as the shared steps read it.
struct Language {
  rule_ops::LanguageTables tables;
  // The reflexive pronoun behind a cited infinitive: " seg", " sig".
  std::string_view reflexive;
  // The ending of a verb cited in its s-form, which the analysis cuts and the
  // infinitive gives back: "s", Nynorsk "st".
  std::string_view sEnding;
  // Danish takes the pronoun off the whole infinitive and then cuts the rest to
  // a stem's length; Norwegian and Nynorsk cut first.
  bool reflexiveBeforeCut = false;
  // The type of a verb the database lacks, from its letters (Nynorsk: -e 1, -a
  // 2), tried before the s-form is cut; none where the engine's guess stands.
  int (*defaultType)(std::string_view stem) = nullptr;
  // The types of the modal verbs (kunne, skulle), which have no imperative.
  std::span<const int> modalTypes = {};
};

// --- analysis ------------------------------------------------------------------------

// Fills Stem, VerbType, ConjClass (1 for a verb, 0 for none), ClassFlag (the
// s-form), Reflexive, AuxChoice and OwnRules.
void AnalyseVerb(const Language& lang, std::uint8_t langid, std::string_view infinitive, engine::VerbRecord& r);

// --- infinitive and future -------------------------------------------------------------

// The Norwegian and Nynorsk infinitive, one cell without its "/". The s-form's
// ending goes on the verb's own infinitive only, not on an auxiliary's
// (Compound 1).
Cell Infinitive(const Language& lang, const engine::VerbRecord& r);

// Six cells of "vil " (FutureSelector 1) or "ville " (0) and verb, with "ha "
// between them for perfect; verb is the module's infinitive cell (its
// alternatives stand after the one "vil "), or the participle.
std::string Future(const engine::VerbRecord& r, std::string_view verb, bool perfect = false);

// --- present and past ------------------------------------------------------------------

// The verb's own entry of key, else the type's (the stem changes "1a", "3a").
Rule OwnOrType(std::string_view key, std::string_view ownRules, const RuleKeys& type);

// The type's endings of tense digit '1' or '3': cell i := ReplaceLast(cell i,
// from, item i) with the "1s"/"3s" person list, else the ending set that
// "1p"/"3p" names (set 1 when it is missing or 0).
void AddEndings(Cells& c, const Language& lang, char tenseDigit, const RuleKeys& type);

// The s-form of a present: the last "r" of every alternative becomes "s".
void SPresent(Cells& c);
// The s-form of a past cell, taken whole: a final "et" becomes "edes", any
// other ending takes "s".
void SPast(Cells& c);

// rule's change of the entry stem as a further alternative of every cell:
// cell + ";" + ReplaceLast(entry, from, to).
void AddStemAlternative(Cells& c, std::string_view entry, const Rule& rule);
// The same with the to-text a person list: item i for cell i.
void AddStemAlternativesByPerson(Cells& c, std::string_view entry, const Rule& rule);
// Every cell := ReplaceLast(entry, from, to).
void ReplaceByStemForm(Cells& c, std::string_view entry, const Rule& rule);

// --- participle ------------------------------------------------------------------------

// The participle of a verb whose rule strings name no ending ("4a" nowhere in
// them, not even in a braced text) is the stem with "et": text gets it then.
void AddRegularEnding(Cell& text, std::string_view typeRules, std::string_view ownRules);

// The participle's second form: the own "4b" to-text, else the type's "4b"
// change of the participle, after ";".
void AddParticipleAlternative(Cell& text, std::string_view own, const RuleKeys& type);

// --- imperative --------------------------------------------------------------------------

// Whether the verb's type is one of the language's modal verbs: the
// imperative is then empty.
bool IsModal(const Language& lang, const engine::VerbRecord& r);

// The imperative's form: shortForm (the infinitive less its ending: kast,
// skriv), or the infinitive where the cut would leave no vowel, a verb of one
// syllable (se, be, sjå).
Cell ImperativeForm(std::string_view shortForm, std::string_view infinitive);

}  // namespace norwegian_common
