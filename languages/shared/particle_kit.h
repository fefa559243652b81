// The kit of the languages whose verb keeps one form for every person: the
// particle languages (langids 33 to 41 and 86, languages/particle/), the module
// of langid 32 beside them, and the Swahili, Shona, Lingala, Hausa and Wolof
// modules, which put person words from their pronoun rows in front of the verb.
//
// A particle language is written as a small description: the last letters that
// make a verb of a word the database lacks, whether the verb's own "0x" respells
// it, the cells every finite tense leaves empty, and per builder the key that
// respells the verb and the particle each record byte calls for. One builder
// shape reads those descriptions; a module's file holds its tables and names
// the slots (.BuildPresent = particle::Build<kLanguage, kPresent>).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"
#include "languages/shared/rule_ops.h"

namespace particle {

using Cell = engine::SStr<engine::kCellCap>;
using rule_ops::Cells;
using rule_ops::LanguageTables;

// --- the type of a verb the database lacks ---------------------------------------

// The type a verb's last letter gives it, and the class where the module reads
// one (langid 32): mange ends in "e" and takes type 1.
struct LetterType {
  std::string_view letters;  // the last letters of this row; "" takes any letter
  int type;
  int cls = 0;
};

// The first row that takes the word's last letter; nullptr when none does or
// the word is empty (the word is then no verb).
const LetterType* DefaultType(std::string_view word, std::span<const LetterType> rows);

// --- forms ------------------------------------------------------------------------

// The ruled form of key: ReplaceLast(stem, f, t) with the pair {f>t} that key
// has in rules, or stem itself when it has none (or key is ""). Each key is
// applied to the stem it is given, never to what another key made of it. Cut at
// the cell's size.
Cell Ruled(std::string_view stem, std::string_view rules, std::string_view key);

// The form list of a tense that is one form for every person: form in cells 1
// to count, cut at the cell's size, each closed by "/"; the cells named in
// emptied ("5": the 2nd plural) are left empty.
std::string SameForAllPersons(std::string_view form, std::string_view emptied = {}, int count = 6);

// --- person words from the pronoun rows -------------------------------------------

// The person words and subject prefixes of these languages are the two pronoun
// rows of the ending list (PronounItem(0, p) and PronounItem(1, p)), never a
// module's own text: cell p := before + the word of person p + marker + cell p,
// for cells 1 to count (7 with an impersonal cell). The cells hold the verb when
// this is called, or what an earlier call put in front of it (ni+na+soma).
void PutPersonWords(Cells& cells, const LanguageTables& tables, int row, std::string_view before,
                    std::string_view marker, int count = 6);
// The same with the words of a list the module holds itself, item p of list for
// person p ("nakàn/kakàn;kikàn/..."); an item with ";" goes in as it stands.
void PutPersonWords(Cells& cells, std::string_view list, std::string_view before, std::string_view marker,
                    int count = 6);
// The word behind the verb instead: cell p := cell p + marker + the word.
void AppendPersonWords(Cells& cells, const LanguageTables& tables, int row, std::string_view marker,
                       int count = 6);

// --- the particle languages' one shape ----------------------------------------------

// The record bytes a way of writing a tense asks for; -1 takes any value.
struct When {
  int mood = -1;
  int futureSelector = -1;
  int compound = -1;

  bool Matches(const engine::VerbRecord& r) const {
    return (mood < 0 || r.Mood == mood) && (futureSelector < 0 || r.FutureSelector == futureSelector) &&
           (compound < 0 || r.Compound == compound);
  }
};

// A way of writing a tense: the particle in front of the verb and what follows
// it. A way marked none gives every cell empty (a tense the language lacks).
struct Way {
  When when = {};
  std::string_view front = {};
  std::string_view back = {};
  bool none = false;
};

// How the key of a tense meets its particle.
enum class KeyUse {
  // front + the ruled form + back: "3a" ruled, then "kon ".
  Ruled,
  // The ruled form stands without the particle: the type's key replaces
  // front + verb (back is still added). Types whose key only marks the verb
  // irregular ("1a{>*}") lose the particle with it.
  Replaces,
  // The ruled form without particle is written when no way applies; a way's
  // particle goes before the plain verb, whatever the key would make of it.
  Unparticled,
};

// One builder: its key ("1a", "3a", "6a", or "" for none), how the key meets the
// particle, the ways tried in order (the first whose bytes match is taken; no
// match: no particle) and the cells of its answer (1 for a nominal form).
struct Tense {
  std::string_view key = {};
  KeyUse use = KeyUse::Ruled;
  std::span<const Way> ways = {};
  int cells = 6;
};

// The imperative: the key's ruled form f in the cells named, each as front + f
// + back; every other cell is empty.
struct ImperativeCell {
  int cell = 0;
  std::string_view front = {};
  std::string_view back = {};
};
struct Imperative {
  std::string_view key = {};
  std::span<const ImperativeCell> cells = {};
};

struct Language {
  LanguageTables tables;
  // The types a word the database lacks takes by its last letter; none: such
  // a word is no verb.
  std::span<const LetterType> defaults = {};
  // Whether the verb's own "0x" respells the stem.
  bool respells = false;
  // Cells that every finite tense leaves empty.
  std::string_view emptied = {};
};

// The verb as asked (cut to 30) is the stem; its type is the database's, else
// the default of its last letter, else 0 (no verb); then the own "0x" where the
// language reads it. Reflexive 0.
void Analyse(const Language& language, std::uint8_t langid, std::string_view verb, engine::VerbRecord& r);
// The stem with the type's "0a" (else the own "0a") and the own "0b" as a
// further form: one cell.
std::string Infinitive(const Language& language, const engine::VerbRecord& r);
// A tense as its description says; one form for all persons.
std::string Form(const Language& language, const Tense& tense, const engine::VerbRecord& r);
std::string ImperativeForms(const Language& language, const Imperative& imperative, const engine::VerbRecord& r);

// The same bound to a language's description, for its slots.
template <const Language& L>
void AnalyseVerb(std::uint8_t langid, std::string_view verb, engine::VerbRecord& r) {
  Analyse(L, langid, verb, r);
}
template <const Language& L>
std::string BuildInfinitive(engine::VerbRecord r) {
  return Infinitive(L, r);
}
template <const Language& L, const Tense& T>
std::string Build(engine::VerbRecord r) {
  return Form(L, T, r);
}
// The participle slot, which also hands over a kind that only Finnish reads.
template <const Language& L, const Tense& T>
std::string BuildParticiple(engine::VerbRecord r, int /*kind*/) {
  return Form(L, T, r);
}
template <const Language& L, const Imperative& I>
std::string BuildImperative(engine::VerbRecord r) {
  return ImperativeForms(L, I, r);
}

}  // namespace particle
