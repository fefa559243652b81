// The decisions of verblists that need neither a lexicon nor the engine: which
// types may fit a verb, which way of listing a verb the lexicon's answers
// choose, which candidates are no infinitives, and which translations through
// the pivot language hold. Texts are UTF-8 unless said otherwise.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace verblists {

// --- types -------------------------------------------------------------------

// Whether a type table entry is a note (a word or a sentence such as
// "supiini" or "2e lisää loppuun") rather than a rule string.
bool IsNoteEntry(std::string_view entry);

// Whether a type's rule string (engine text) may fit an infinitive: every text
// its substitutions replace occurs in the infinitive, except a text that
// another substitution of the string writes out of something else (the "a" of
// "3a{e>*a}/3c{a>ä}") and a text with a mark, which apply to forms made on the
// way.
bool TypeFits(std::string_view rules, std::string_view infinitive);

// A base's own rules as a compound of prefix takes them: the texts of the
// entries under keys that give a whole form ("4a{>lese}") begin with the
// prefix ("4a{>forelese}"); the others are the base's.
std::string PrefixWholeForms(std::string_view rules, std::string_view prefix, const std::vector<std::string>& keys);

// Whether a candidate made of beginning and a listed verb, base (UTF-8), is a
// compound of it, where prefixes are the beginnings a compound may have (none:
// any beginning): one of them or several one after the other (Danish afse,
// genindsætte), or a word (isWord) before a base of three letters or more
// (rådslå, husholde). A base of two letters ends too many words that are no
// compounds of it to tell them by their beginning: bakse, dejse are weak
// verbs, not compounds of se.
bool IsCompound(std::string_view beginning, std::string_view base, const std::set<std::string>& prefixes,
                const std::function<bool(const std::string&)>& isWord);

// One way of listing a candidate: a type and own rules (engine text).
struct Option {
  int type = 0;
  std::string rules;
  // Rank of the own rules among options the lexicon accepts equally: lower
  // first. A listed variant ranks by its place in the list, no own rules
  // after the variants, other own rules (prefix codes, "N") last.
  int rank = 0;
  bool fromBase = false;  // the type and prefix of a base the candidate is a compound of
};

// A cell of a form list: tense id and cell number.
using CellId = std::pair<int, int>;

// What the lexicon made of the forms an option gives.
struct Trial {
  bool tried = false;
  bool keyCells = false;  // every form of every key cell accepted (or excused)
  int keyFailures = 0;    // key cells with a rejected form (counted up to two)
  CellId failed;          // the one, when there is one
  // The forms of each key cell, kept when at most one is rejected.
  std::vector<std::pair<CellId, std::string>> keyForms;
  int distinct = 0;       // key cells accepted without the infinitive among their forms
  bool irregular = false; // a key cell's form carries the irregular mark
  int accepted = 0;       // cells of the checked tenses whose every form it accepts
  int checked = 0;        // cells of the checked tenses with a form to ask about
  double Share() const { return checked == 0 ? 0.0 : static_cast<double>(accepted) / checked; }
};

// A key cell of which the lexicon accepts no option's forms cannot tell the
// options apart: of the options that pass the other key cells and all fail it,
// those count as passing that write the guess's forms there (genascht, which a
// dictionary with naschte lacks, as genaschen), or all of them when they
// agree. trials[guess] is the guess's (for a compound, its base's way: the
// forms its base has).
void ExcuseLexiconGaps(std::vector<Trial>& trials, std::size_t guess);

// What breaks ties between options the lexicon accepts equally: the type the
// ending guess gives, the type of the base the candidate is a compound of, and
// the commonest type (the number of verbs of each type).
struct Ties {
  int guess = 0;
  int base = 0;
  const std::map<int, int>* commonness = nullptr;
};

// The option to list: of those whose key cells the lexicon accepts whole and
// whose share reaches least, the one with the best share; ties go to the
// guess, then to the option with more key cells accepted on forms other than
// the infinitive (a participle that is also the infinitive, verderben beside
// verdorben, is weaker evidence), then to the base's type, the commonest type,
// the rank and the lower type number. A compound goes as its base, though,
// where one of the base's ways qualifies with at most one key cell fewer apart
// from the infinitive than that choice: behouden as houden (behield, and the
// participle behouden, where the guess's behoud is a word too), but not acquit
// as quit, whose past and participle would both be the infinitive. The best of
// the base's ways is listed. -1 when none qualifies.
int ChooseOption(const std::vector<Option>& options, const std::vector<Trial>& trials, const Ties& ties, double least);

// --- lemmas --------------------------------------------------------------------

// The forms a verb's conjugation writes besides its infinitive, in the
// lexicon's spelling, by verb.
using FormsOf = std::map<std::string, std::set<std::string>>;
// The lexicon's stems of a word (the entries it derives the word from; the
// word itself when it is an entry of its own).
using StemsOf = std::function<std::set<std::string>(const std::string&)>;

// The droppable verbs that are no infinitives, each with the listed verb it
// belongs to:
// - a verb whose forms are all forms of another verb and that the lexicon
//   never derives them from ("pleas", whose pleases, pleased, pleasing are
//   please's); of two verbs with the same forms, the one the lexicon does not
//   derive them from, or the shorter where it derives them from both ("us",
//   which one dictionary gives used and using as well as use);
// - a verb that is a form the library writes for another verb and that the
//   lexicon derives from the same entry as that verb, not from an entry of its
//   own ("kleedden" of "kleden", both from "kleed").
std::map<std::string, std::string> NonLemmas(const FormsOf& forms, const std::set<std::string>& droppable,
                                             const StemsOf& stems);

// How a spelling dictionary tells a verb's entry from a noun's or an
// adjective's: by the flags whose rules write a noun's or an adjective's
// forms (other) and those that only a verb's entry carries (verb); with
// ownWordsOnly, an entry names only its own word.
struct Readings {
  std::set<std::string> other, verb;
  bool ownWordsOnly = false;
};

// Whether a spelling dictionary's entry, word with flags and morphological
// fields, may name candidate as a verb: not when it carries an other flag and
// no verb flag (Danish billede, whose billeder and billedet look like a verb's
// present and participle; Norwegian sentral, whose sentrale looks like an
// infinitive), unless the candidate has an entry of its own with a verb flag
// (candidateIsVerb: Norwegian brygge, which the adjective brygg names too).
// An entry with neither flag is a verb's (tage, whose forms its fields spell
// out). With ownWordsOnly, only the entry's own word or a form its "al:"
// fields spell out may be the verb, not a form its rules make of it (Danish
// foretagende of foretage).
bool VerbReading(std::string_view candidate, std::string_view word, std::string_view fields,
                 const std::vector<std::string>& flags, const Readings& readings, bool candidateIsVerb);

// --- translations ----------------------------------------------------------------

// Words of one language for a word of another, each with its support: the
// number of dictionary entries that give it, an entry of the word's own
// dictionary counting double, since it says what the word itself means (the
// dictionary of the other direction, read backwards, says only that the word
// is one way to render the other).
using Renderings = std::vector<std::pair<std::string, int>>;
// Renderings by word.
using Glossary = std::map<std::string, Renderings>;

// Adds support for word to r.
void AddRendering(Renderings& r, const std::string& word, int support = 1);

// The translations of a language X into a language Y through the pivot P: a
// path X-P-Y weighs the product of its two steps' support, and a translation
// is kept only when its paths weigh at least half as much as the best one's
// (one pivot verb stands for many meanings: "do", "get").
Glossary ThroughPivot(const Glossary& xToP, const Glossary& pToY);

// Of the translations X to Y through the pivot (ThroughPivot(xToP, pToY)),
// those that the way back confirms: the target's own pivot glosses, weighed
// the same way and read through the dictionaries of the other direction
// (ThroughPivot(yToP, pToX)), rank the source among its best translations.
// The way back always reaches the source through the pivot word the way
// forward went by; what it asks is that the target's other glosses do not
// lead elsewhere more strongly: "acceptere" (accept, receive, take) reaches
// "comprar" only through "take", and "aceptar" through all three.
Glossary ConfirmedBothWays(const Glossary& forward, const Glossary& back);

}  // namespace verblists
