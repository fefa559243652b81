// Steps that the old Germanic modules share.
//
// Optional letters: these languages write a letter a form may have or lack
// between parentheses ("a(r)", "s(t)", "+(n)") in their ending lists and rules,
// and every form list is expanded before it leaves its module: kalla(r) gives
// kallar;kalla. Old English puts the short form first, the others the long one.
//
// Paradigm keys: a whole irregular paradigm written as a "/" list of items, item
// i taken whole ("habe;hân*" stays one text, not an alternative each) and put
// on a stem by ReplaceLast. The same lists add their forms as further
// alternatives, built from the stem the analyser left (the analysed stem).
//
// The stem step of the analysers ("0x" of the type, then the verb's own, then
// "0z" or the infinitive ending cut), the ruled infinitive, participle and
// present participle, and the join of a builder's cells, expanded and, for a
// second series, each opened by the backslash pair.
//
// The modules of langids 83 and 87 differ only in their cells (eight with the
// dual, or six), their classes and their seam of stem and ending: one builder
// set, given the language's shape (KeyedLanguage), serves both.
//
// Used by the Gothic, Middle High German, langid 83 and langid 87 modules; the
// Old English and Old Swedish modules take the expansion (Old English with the
// short form first), the paradigm keys and the alternatives from the analysed
// stem.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/state.h"
#include "engine/text.h"
#include "languages/shared/rule_ops.h"
#include "languages/shared/rule_reads.h"

namespace old_germanic {

using rule_ops::Cells;
using rule_ops::Rule;
using rule_ops::RuleKeys;

// --- optional letters ----------------------------------------------------------------

// Which form of an expanded pair comes first: the one with the optional letters
// (every language but Old English) or the one without them.
enum class Order { LongFirst, ShortFirst };

// s without its first "(" and then without the first ")" of what remains; a
// character that does not occur is not deleted.
std::string RemoveParentheses(std::string_view s);

// One alternative as the pair of its long and short form, joined by ";" in the
// order asked: "a(b)c" gives "abc;ac". The long form is RemoveParentheses; the
// short one lacks everything from the first "(" to the first ")" (the
// alternative unchanged when the ")" stands first). Only the first pair is
// read; an alternative that lacks "(" or ")" comes back unchanged.
std::string ExpandOptional(std::string_view s, Order order = Order::LongFirst);

// A "/"-closed form list with every alternative of every cell expanded. Text
// after the last "/" is dropped; an empty cell stays empty. Nothing else is
// touched: no duplicate is removed ("a()b" gives "ab;ab").
std::string ExpandOptionalForms(std::string_view list, Order order = Order::LongFirst);

// The first form of a cell, expanded (the long one): what an imperative built
// from the present's cells starts from.
std::string FirstForm(std::string_view cell);

// One cell (without its "/") expanded and appended to out.
void AppendExpandedCell(std::string& out, std::string_view cell, Order order);

// --- paradigm keys ---------------------------------------------------------------------

// The number of items of a "/"-closed list (its "/" count).
int ItemCount(std::string_view list);

// Cells 1 to count := ReplaceLast(stem, from, item i of the rule's to-list), the
// item taken whole (an empty item leaves the stem without from). Nothing
// without an entry.
void SetParadigm(Cells& cells, std::string_view stem, const Rule& rule, int count);

// The same forms as further alternatives: cell i := cell + ";" +
// ReplaceLast(stem, from, item i), for i = 1 to count.
void AddParadigm(Cells& cells, std::string_view stem, const Rule& rule, int count);

// A paradigm of as many persons as its list has items, added as alternatives
// (AddParadigm with the rule's ItemCount).
void AddListedParadigm(Cells& cells, std::string_view stem, const Rule& rule);

// For i = 1 to count: cell i := ReplaceLast(cell, item i of from, item i of to),
// a pair of items for each person. Nothing without an entry.
void ReplacePersonItems(Cells& cells, const Rule& rule, int count);

// A form list with each cell changed by the rule (ReplaceLast on the whole cell,
// alternatives and all); the list as it is without an entry.
std::string ReplaceInEachCell(std::string_view list, const Rule& rule);

// --- the stem -------------------------------------------------------------------------

// How "0z" of a type is read. Gothic, Middle High German and langid 83 write it
// from the stem to the infinitive: the analyser reads it backwards, and a type
// without it loses the infinitive's last two letters. Langid 87 writes it from
// the infinitive to the stem: read forwards, nothing cut without it.
enum class StemZ { Backwards, Forwards };

// The analysed stem of an infinitive: the type's "0x", then the verb's own
// "0x" (ReplaceLast each), then "0z" read as z says, or the ending cut.
void StemStep(engine::SStr<engine::kStemCap>& stem, const RuleKeys& type, std::string_view own, StemZ z);

// Verbs of type 150 (-ellen, -eln) get two rules of their own: "0x{le>}" for
// an infinitive in -llen, and "3f{el>*al}" (cut at the rules' size).
void AddLongLRules(engine::VerbRecord& r);

// The infinitive: form (the stem and its class ending) or, where the type has
// "0z" (read against the stem step) or "0a", the stem respelled by it; then the
// own "0b" as a further form, and the type's "0b" (the stem respelled). No
// closing "/".
std::string RuledInfinitive(std::string_view form, std::string_view stem, const RuleKeys& type,
                            std::string_view own, StemZ z);

// The participle: form as the language makes it without keys, or prefix + the
// participle stem respelled by the type's "4a"; the type's "4b" adds prefix +
// the stem so respelled; the own "4a" replaces the form as the type's does, the
// own "4b" adds its to-text. No closing "/".
std::string RuledParticiple(std::string form, std::string_view prefix, std::string_view participleStem,
                            const RuleKeys& type, std::string_view own);

// The present participle of Gothic and Middle High German: form respelled by
// "5c", then the ending; a type with "0z" takes the stem respelled by it and
// zEnding instead; "5a" gives the stem respelled. No closing "/".
std::string RuledPresentParticiple(std::string_view form, std::string_view stem, const RuleKeys& type,
                                   std::string_view ending, std::string_view zEnding);

// --- Gothic and Middle High German present and past ------------------------------

// The first steps of a present: the present stem ("1v", else the stem), every
// cell filled with it, then "1k" (cells 2, 3) and, in the indicative, "1l"
// (1-3). The subjunctive starts again from the stem and takes the endings of
// "1q", the paradigm of "1t" and the further forms of "1i": it is done. The
// indicative's keys are the language's own. Returns the present stem.
engine::SStr<engine::kStemCap> BeginPresent(Cells& cells, const engine::VerbRecord& r, const RuleKeys& type,
                                            const rule_ops::LanguageTables& tables, int persons);

// The past stem: "2v", "2w" (indicative only, from the analysed stem), "2a"
// where the type's is read (withA), "2u" n (n letters dropped, "+" in front).
engine::SStr<engine::kStemCap> PastStem(std::string_view stem, std::string_view analysed, const RuleKeys& type,
                                        bool indicative, bool withA = true);

// The cells of a past from its stem: in the indicative the strong grades ("2b"
// cell 2, "2c" the persons given, "2d" cell 2 and then 4-6, "2e" 4-6) and the
// endings of "3p"; the subjunctive has no grades and the endings of "3q".
void PastCells(Cells& cells, std::string_view stem, const RuleKeys& type, const rule_ops::LanguageTables& tables,
               int persons, std::string_view gradeC, bool indicative);

// --- joining ------------------------------------------------------------------------

// Cells 1 to count as a form list, each expanded and closed by "/"; with
// marked, each opens with the series marker (the backslash pair), empty ones
// too.
std::string JoinExpanded(Cells& cells, int count, Order order, bool marked = false);

// One cell as a form list: the series marker in front when marked, "/" behind.
std::string OneCell(std::string_view cell, bool marked);

// --- the builders of langids 83 and 87 -----------------------------------------------

// stem + ending with the language's seam; cell holds the stem and gets the form.
using Seam = void (*)(engine::SStr<engine::kCellCap>& cell, std::string_view ending);

// What sets one of the two languages apart.
struct KeyedLanguage {
  rule_ops::LanguageTables tables;
  int persons;  // 8 with the dual (1du and 2du in cells 4 and 5), else 6
  StemZ z;
  // Class by the infinitive's ending, tests in order; otherClass for the rest.
  std::span<const rule_ops::EndingClass> classes;
  int otherClass;
  // The persons of the present's "1b": in the indicative and in the second
  // mood; and of its "1c" (indicative).
  std::string_view presentBIndicative;
  std::string_view presentBSecond;
  std::string_view presentC;
  // The persons of the past's "3b" in the indicative (the second mood: all).
  std::string_view pastBIndicative;
  // The present's and past's seam; nullptr: the ending is appended as it is.
  Seam seam;
  // By class: the infinitive ending, the participle's ending where the type
  // has no "4a", the present participle's ending.
  std::array<std::string_view, 5> infinitiveEnding;
  std::array<std::string_view, 5> participleEnding;
  std::array<std::string_view, 5> presentParticipleEnding;
  // Whether a participle without "4a" is the participle stem and its ending
  // (else it starts empty).
  bool participleFromStem;
};

void AnalyseKeyedVerb(const KeyedLanguage& lang, std::uint8_t langid, std::string_view verb,
                      engine::VerbRecord& r);
std::string BuildKeyedInfinitive(const KeyedLanguage& lang, const engine::VerbRecord& r);
std::string BuildKeyedPresent(const KeyedLanguage& lang, const engine::VerbRecord& r);
std::string BuildKeyedPast(const KeyedLanguage& lang, const engine::VerbRecord& r);
std::string BuildKeyedImperative(const KeyedLanguage& lang, const engine::VerbRecord& r);
std::string BuildKeyedParticiple(const KeyedLanguage& lang, const engine::VerbRecord& r);
std::string BuildKeyedPresentParticiple(const KeyedLanguage& lang, const engine::VerbRecord& r);

}  // namespace old_germanic
