// Steps that the Sardinian and Asturian modules write alike. Both take the class
// (1, 2, 3) from the infinitive's ending, read the endings of each tense from
// fixed item ranges of their ending lists (six items a class), and conjugate
// only the verbs of the database. Each module passes its own endings: the
// infinitive's ("are", "ere", "ire"; "ar", "er", "ir"), the gerund's and the
// participle's.
//
// Used by languages/romance/sardinian.cpp and asturian.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/state.h"
#include "languages/romance/romance_kit.h"
#include "languages/shared/rule_ops.h"
#include "languages/shared/rule_reads.h"

namespace sardinian_asturian {

using rule_ops::Cells;

// An ending for each class, 1 to 3; class 0 takes none.
using ClassEndings = std::array<std::string_view, 3>;
std::string_view EndingOf(const ClassEndings& endings, int cls);

// The class whose infinitive ending ends the word; 0 when none does.
int VerbClass(std::string_view infinitive, const ClassEndings& infinitives);

// The common analysis: Stem := the verb cut to 30 characters; the database's
// type and the verb's own rules (type 0: no verb, stop); the own "0x"
// respelling; the class from the respelled infinitive; then the infinitive
// ending's length cut off Stem, whatever the class (a shorter Stem is left as it
// is). False for a verb the database lacks.
bool Analyse(std::uint8_t langid, std::string_view verb, engine::VerbRecord& r, const rule_ops::LanguageTables& tables,
             const ClassEndings& infinitives);

// The infinitive: the stem and its class's ending, the own "0a" applied to it,
// the own "0b" added as a further form; one cell.
std::string BuildInfinitive(const ClassEndings& infinitives, const engine::VerbRecord& r);

// Cells 1 to 6 get items first + 1 to first + 6 of the ending list.
void AppendItems(Cells& cells, const rule_ops::LanguageTables& tables, int first);

// The endings of a class: items firsts[class - 1] + 1 to + 6; none for class 0.
void AppendClassEndings(Cells& cells, const rule_ops::LanguageTables& tables, const std::array<int, 3>& firsts,
                        int cls);

// The type's person forms where it has the rule (on stem), else the class's
// endings from the first item of firsts: how every finite tense ends.
void FormsOrEndings(Cells& cells, std::string_view stem, const rule_ops::Rule& forms,
                    const rule_ops::LanguageTables& tables, const std::array<int, 3>& firsts, int cls);

// The present's two rows, indicative and subjunctive, each cell at most 36
// characters: both start as the stem; the type's row keys change them in
// order; then each row asked for takes the type's person forms ("1s", "1t") or
// its class's endings (items 6(class - 1) + j, and 18 + that). The rows read no
// own rules.
romance::PresentRows PresentRows(const engine::VerbRecord& r, const rule_ops::LanguageTables& tables,
                                  std::span<const romance::RowKey> keys, romance::Rows asked);

// The present of the record's Mood, from the rows above.
std::string BuildPresent(const engine::VerbRecord& r, const rule_ops::LanguageTables& tables,
                         std::span<const romance::RowKey> keys);

// A gerund ending, and the size its form is cut to.
struct GerundEnding {
  std::string_view ending;
  int cap;
};

// The gerund: the type's "6a" on the stem, else the stem and its class's
// ending (cut); the type's "6m" adds the gerund changed as a further form; one
// cell.
std::string BuildGerund(const engine::VerbRecord& r, std::string_view typeRules,
                        const std::array<GerundEnding, 3>& endings);

// The participle: the type's then the own "4a" on the stem, else the stem and
// its class's ending; the type's "4b" adds its change of the stem, the own
// "4b" its text, as further forms; with atKey the type's "8a" changes the form
// with "at" in front of its to-text; one cell.
std::string BuildParticiple(const engine::VerbRecord& r, std::string_view typeRules, const ClassEndings& endings,
                            bool atKey);

}  // namespace sardinian_asturian
