// Irish (langid 30).
//
// The analyser leaves in Stem the verb as listed, respelled by the "0x" rule of
// its type and then by its own (bí is listed with 0x{bí>tá} and goes as tá); no
// ending is cut off, every tense changes the stem by its own rules. Every finite
// tense has seven cells, the seventh the autonomous form, and the ending sets of
// the Irish ending list are seven items wide. The persons that Irish forms
// analytically get their pronoun after the whole cell (glanann tú); the 1pl
// and the autonomous form never do.
//
// The digit of a key names the tense (1 present, 2 past, 3 imperfect, 4
// future, 5 conditional, 6 imperative, 7 verbal noun, 8 verbal adjective) and
// the letter what happens:
//   type rules  "a" {x>y} on every cell; "b" and "c" on some cells (1b the
//               autonomous form; 2b the 1pl and autonomous, 2c the others; 3b
//               the 2sg and autonomous; 4b the autonomous; 5b the 2sg and
//               autonomous, 5c the 3sg and 2pl after the endings); "l" the
//               mutation ("2l" for the persons only, "3l" and "5l" for all seven
//               cells); "p" n the ending set; "m" further forms from the stem,
//               "n" a change of the persons listed ({x>p1/.../p7/}, an empty
//               person untouched); "2o" the past autonomous from the stem; "6a"
//               imperative persons from the stem, "6b" further ones; "7a", "7p",
//               "8a", "8p" changes of the nominal forms ("8p" in place of the
//               ending the stem's quality chooses).
//   own rules   "0x" a respelling of the verb; "0a" / "0b" the dictionary form,
//               or a further one; "m" further forms of the persons listed, "n" a
//               change of them; "1q" further present forms after the pronouns;
//               "6b" further imperative forms; "7a" / "7b", "8a" / "8b" the
//               nominal form, or a further one.
//
// Marks: "*" before an irregular part comes from the data; "+" follows every
// mutated stem (ghlan+amar, d'ól+ mé), before its ending; the data writes it
// where the seam changed, and so does the module where an ending in t takes
// the place of a final th (cai+tear).
#include "languages/celtic/irish.h"

#include <array>

#include "engine/prefix.h"
#include "engine/toolkit.h"
#include "languages/celtic/celtic.h"
#include "languages/shared/frame.h"
#include "languages/shared/kept.h"
#include "languages/shared/rule_reads.h"

using engine::SStr;
using engine::VerbRecord;
using rule_ops::Cells;
using rule_ops::FindRule;
using rule_ops::Rule;

namespace conj_ire {
namespace {

constexpr rule_ops::LanguageTables kTables{30, "s"};

// The guess gives verbs in -ais type 43, which the table leaves empty; they go
// as the verbs in -air (type 42), as those in -ain do (type 41).
constexpr int kGuessedAis = 43;
constexpr int kVerbsInAir = 42;

}  // namespace

std::string_view TypeRules(int type) { return kTables.TypeRules(type == kGuessedAis ? kVerbsInAir : type); }

}  // namespace conj_ire

namespace taiv_ire {
namespace {

using conj_ire::kTables;

using celtic::Cell;
using celtic::kAllCells;
using celtic::kPersons;

// How a word's first letter mutates.
enum class Mutation : std::uint8_t { None, Vowel, Lenition, F };

constexpr auto kMutations = [] {
  std::array<Mutation, 256> table{};
  for (char c : std::string_view("aeiouáéíóú")) table[static_cast<unsigned char>(c)] = Mutation::Vowel;
  for (char c : std::string_view("bcdgmpst")) table[static_cast<unsigned char>(c)] = Mutation::Lenition;
  table[static_cast<unsigned char>('f')] = Mutation::F;
  return table;
}();

// The mutated word in parts: what goes in front (d', or d'fh in place of the
// f), the first letter and the h of lenition, the rest of the word.
struct Mutated {
  std::string_view before, first, h, rest;
};

Mutated MutationOf(std::string_view word) {
  if (word.empty()) return {};
  switch (kMutations[static_cast<unsigned char>(word.front())]) {
    case Mutation::Vowel: return {"d'", {}, {}, word};
    case Mutation::Lenition:
      // s before c, f, m, p or t takes no h: scríobh keeps its s in the past.
      if (word.front() == 's' && word.size() > 1 && std::string_view("cfmpt").find(word[1]) != std::string_view::npos)
        break;
      return {{}, word.substr(0, 1), "h", word.substr(1)};
    case Mutation::F: return {"d'fh", {}, {}, word.substr(1)};
    case Mutation::None: break;
  }
  return {{}, {}, {}, word};
}

// cell := PastMutation(cell) + "+", put together in the cell.
void Mutate(Cell& cell) {
  const Mutated m = MutationOf(cell);
  rule_ops::SetCell(cell, {m.before, m.first, m.h, m.rest, "+"});
}

// Cells 1 to last mutated. The cells of a tense mostly hold the same stem
// before their endings: a cell equal to the one before it takes that one's
// mutated form.
void MutateCells(Cells& c, int last) {
  Cell before;
  for (int j = 1; j <= last; ++j) {
    if (j > 1 && c[j] == before) {
      c[j] = c[j - 1];
      continue;
    }
    before = c[j];
    Mutate(c[j]);
  }
}

// The pronoun after the whole cell, for the persons Irish forms analytically.
void AddPronouns(Cells& c, std::string_view persons) {
  rule_ops::ForPersons(persons, [&](int j) {
    c[j] += ' ';
    c[j] += kTables.PronounItem(1, j);
  });
}

celtic::Rules RulesOf(const VerbRecord& r) { return {conj_ire::TypeRules(r.VerbType), r.OwnRules}; }

// An ending onto its stem. An ending in t takes the place of a final th:
// caith and tear give cai+tear, the mutated chaith+ and teá chai+teá.
void JoinEnding(Cell& cell, std::string_view ending) {
  std::string_view stem = cell.view();
  if (engine::EndsWith(stem, "+")) stem.remove_suffix(1);
  if (engine::StartsWith(ending, "t") && engine::EndsWith(stem, "th"))
    rule_ops::SetCell(cell, {stem.substr(0, stem.size() - 2), "+", ending});
  else
    cell += ending;
}

void EndingSet(Cells& c, const celtic::Rules& rules, std::string_view key) {
  celtic::AppendEndingSet(c, conj_ire::kTables, rules, key, JoinEnding);
}

std::string Join(Cells& c) { return rule_ops::JoinCells(c, kPersons); }

// The imperative in the cells: the 2sg and 2pl the stem, unless "6a" gives
// persons of their own; the autonomous cell stays empty.
void MakeImperativeCells(const VerbRecord& r, const celtic::Rules& rules, Cells& c) {
  c.clear();
  c[2] = r.Stem;
  c[5] = r.Stem;
  if (const Rule persons = rules.Type("6a")) {
    rule_ops::ListItems items(persons.to, '/');
    for (int j = 1; j <= 6; ++j) {
      const std::string_view item = items.Next();
      if (item.empty()) continue;
      const celtic::Replaced f = celtic::ReplacedLast(r.Stem, persons.from, item);
      rule_ops::SetCell(c[j], {f.head, f.to, f.tail});
    }
  }
  rule_ops::AddStemAlternatives(c, r.Stem, rules.Type("6b"), 6);
  rule_ops::AddStemAlternatives(c, r.Stem, rules.Own("6b"), 6);
}

// The same, kept by the thread for the other of the imperative and the
// dictionary form, which both read them.
void ImperativeCells(const VerbRecord& r, const celtic::Rules& rules, Cells& c) {
  static thread_local rule_ops::KeptByRecord<Cells> kept;
  if (const Cells* cells = kept.Find(r)) {
    c = *cells;
    return;
  }
  MakeImperativeCells(r, rules, c);
  kept.Keep(r, c);
}

}  // namespace

std::string PastMutation(std::string_view word) {
  const Mutated m = MutationOf(word);
  return rule_ops::Cat({m.before, m.first, m.h, m.rest});
}

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  r.ConjClass = 0;
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  if (r.VerbType == 0) return;
  if (const Rule respelling = FindRule("0x", conj_ire::TypeRules(r.VerbType))) r.Stem = respelling.ApplyTo(r.Stem);
  rule_ops::RespellStem(r.Stem, r.OwnRules);
}

std::string BuildPresent(VerbRecord r) {
  const celtic::Rules rules = RulesOf(r);
  Cells c;
  rule_ops::FillCells(c, r.Stem, 1, kPersons);
  rule_ops::ApplyRule(c, kAllCells, rules.Type("1a"));
  rule_ops::ApplyRule(c, "7", rules.Type("1b"));
  EndingSet(c, rules, "1p");
  // The present takes the own further forms before the changes of persons.
  celtic::AddStemAlternatives(c, r.Stem, rules.Type("1m"));
  rule_ops::AddPersonAlternatives(c, rules.Own("1m"), kPersons);
  celtic::SubstitutePersons(c, rules.Type("1n"));
  celtic::SubstitutePersons(c, rules.Own("1n"));
  AddPronouns(c, "2356");
  rule_ops::AddPersonAlternatives(c, rules.Own("1q"), kPersons);
  return Join(c);
}

std::string BuildPreterite(VerbRecord r) {
  const celtic::Rules rules = RulesOf(r);
  Cells c;
  rule_ops::FillCells(c, r.Stem, 1, kPersons);
  rule_ops::ApplyRule(c, kAllCells, rules.Type("2a"));
  rule_ops::ApplyRule(c, "47", rules.Type("2b"));
  rule_ops::ApplyRule(c, "12356", rules.Type("2c"));
  if (rules.type.Has("2l")) MutateCells(c, 6);
  EndingSet(c, rules, "2p");
  celtic::ApplyTypePersonKeys(c, r.Stem, rules, '2');
  if (const Rule autonomous = rules.Type("2o")) c[7] = autonomous.ApplyTo(r.Stem);
  celtic::ApplyOwnPersonKeys(c, rules, '2');
  AddPronouns(c, "12356");
  return Join(c);
}

std::string BuildPast(VerbRecord r) {
  const celtic::Rules rules = RulesOf(r);
  Cells c;
  rule_ops::FillCells(c, r.Stem, 1, kPersons);
  rule_ops::ApplyRule(c, kAllCells, rules.Type("3a"));
  if (rules.type.Has("3l")) MutateCells(c, kPersons);
  rule_ops::ApplyRule(c, "27", rules.Type("3b"));
  EndingSet(c, rules, "3p");
  celtic::ApplyTypePersonKeys(c, r.Stem, rules, '3');
  celtic::ApplyOwnPersonKeys(c, rules, '3');
  AddPronouns(c, "35");
  return Join(c);
}

std::string BuildFuture(VerbRecord r) {
  const celtic::Rules rules = RulesOf(r);
  Cells c;
  rule_ops::FillCells(c, r.Stem, 1, kPersons);
  if (r.FutureSelector == 1) {
    rule_ops::ApplyRule(c, kAllCells, rules.Type("4a"));
    rule_ops::ApplyRule(c, "7", rules.Type("4b"));
    EndingSet(c, rules, "4p");
    celtic::ApplyTypePersonKeys(c, r.Stem, rules, '4');
    celtic::ApplyOwnPersonKeys(c, rules, '4');
    AddPronouns(c, "12356");
  } else {
    rule_ops::ApplyRule(c, kAllCells, rules.Type("5a"));
    rule_ops::ApplyRule(c, "72", rules.Type("5b"));
    if (rules.type.Has("5l")) MutateCells(c, kPersons);
    EndingSet(c, rules, "5p");
    rule_ops::ApplyRule(c, "35", rules.Type("5c"));
    celtic::ApplyTypePersonKeys(c, r.Stem, rules, '5');
    celtic::ApplyOwnPersonKeys(c, rules, '5');
    AddPronouns(c, "35");
  }
  return Join(c);
}

std::string BuildImperative(VerbRecord r) {
  const celtic::Rules rules = RulesOf(r);
  Cells c;
  ImperativeCells(r, rules, c);
  return Join(c);
}

std::string BuildDictionaryForm(VerbRecord r) {
  const celtic::Rules rules = RulesOf(r);
  const Rule own = rules.Own("0a");
  Cells c;
  // The 2sg imperative, with all its forms, unless the verb gives its own.
  if (!own) ImperativeCells(r, rules, c);
  return celtic::NominalForm(std::string(c[2].view()), own, rules.Own("0b"));
}

std::string BuildVerbalNoun(VerbRecord r) {
  const celtic::Rules rules = RulesOf(r);
  return celtic::NominalForm(celtic::ApplyTypeKeys(std::string(r.Stem.view()), rules, {"7a", "7p"}),
                             rules.Own("7a"), rules.Own("7b"));
}

std::string BuildVerbalAdjective(VerbRecord r) {
  const celtic::Rules rules = RulesOf(r);
  std::string form = celtic::ApplyTypeKeys(std::string(r.Stem.view()), rules, {"8a", "8p"});
  if (!rules.type.Has("8p")) {
    // The ending follows the quality of the last vowel: broad -ta/-tha,
    // slender -te/-the; after l, n, s, ch and d without the h.
    const auto plainT = [&] {
      for (std::string_view end : {"l", "n", "s", "ch", "d"})
        if (engine::EndsWith(form, end)) return true;
      return false;
    };
    if (engine::EndsWith(form, "igh")) {
      form = engine::ReplaceLast(form, "gh", "the");
    } else if (engine::IsSlender(form)) {
      if (plainT())
        form += "te";
      else if (engine::EndsWith(form, "th"))
        form = engine::ReplaceLast(form, "th", "te");
      else
        form += "the";
    } else {
      form += plainT() ? "ta" : "tha";
    }
  }
  return celtic::NominalForm(std::move(form), rules.Own("8a"), rules.Own("8b"));
}

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildPresent = BuildPresent,
    .BuildPast = BuildPast,
    .BuildPreterite = BuildPreterite,
    .BuildFuture = BuildFuture,
    .BuildImperative = BuildImperative,
    .BuildDictionaryForm = BuildDictionaryForm,
    .BuildVerbalNoun = BuildVerbalNoun,
    .BuildVerbalAdjective = BuildVerbalAdjective,
};

}  // namespace taiv_ire
