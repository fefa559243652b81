// Welsh (langid 29).
//
// The analyser leaves in Stem the citation form without the ending its "0a"
// rule takes off (glanhau: glan, the type's 0a{hau>}); a verb in a vowel whose
// rules have no "0a" is given one that takes the vowel off (creu: 0a{u>}, cre),
// and the citation form puts back what went. Every finite tense has seven cells,
// the seventh the impersonal form, and the ending sets of the Welsh ending list
// are seven items wide.
//
// Nearly all of the conjugation is the rule keys'. The digit names the tense
// (1 present, 2 preterite, 3 imperfect, 4 pluperfect, 6 imperative, 7 the
// second nominal form) and the letter what happens:
//   type rules  "a" {x>y} on every cell (the imperative's from the 2sg on), "b"
//               on the impersonal cell (3b: and the 2sg), "p" n / "q" n
//               the ending set of the indicative / subjunctive, "s" / "t" whole
//               person forms in place of the set ({x>p1/.../p7/}, an empty
//               person empty), "m" further forms from the stem, "n" a change of
//               the persons listed; the present's "c", "d", "e" change the 3sg
//               (1c{a>+}: dysga becomes dysg) and "f" the other persons, "g"
//               the subjunctive stem; "2e" the preterite's singular and
//               impersonal (and the whole imperfect), "2E" its plural (and the
//               whole pluperfect and the second nominal form), "2o" its
//               impersonal from the stem; "3f" the imperfect subjunctive; "6b"
//               further imperative forms from the stem.
//   own rules   "0x" a respelling of the citation form, "0a" the ending cut off,
//               "0b" a second citation form; "1m", "3m", "6m" replace the listed
//               persons of the indicative or the imperative, "1n" those of the
//               present subjunctive, and the capital letters ("1M", "2M", "3M",
//               "6M", "1N") add them as further forms; "2m", "4m" add them too,
//               "2n", "3n", "4n" change the listed persons; "1C", "3C" add each
//               subjunctive cell changed by {x>y}; "7a" / "7b" the second
//               nominal form, or a further one.
//
// Marks come from the data: "*" before an irregular part, "+" where a letter of
// the seam changed or dropped. The endings carry "%" where a stem in e takes a
// diaeresis and "~" where a stem in o takes a circumflex; the finite tenses
// resolve them last (cre%wn: crë+wn), the nominal forms keep them as written.
#include "languages/celtic/welsh.h"

#include "engine/toolkit.h"
#include "languages/celtic/celtic.h"
#include "languages/shared/frame.h"
#include "languages/shared/rule_reads.h"

using engine::SStr;
using engine::VerbRecord;
using rule_ops::Cells;
using rule_ops::FindRule;
using rule_ops::Rule;

namespace conj_wel {
namespace {

constexpr rule_ops::LanguageTables kTables{29, "s"};

// The guess gives verbs in -ian type 34, which the table leaves empty; they go
// as the verbs in -an (sgrechian: sgrechi-).
constexpr int kGuessedIan = 34;
constexpr int kVerbsInAn = 40;

// One mark resolved over a list whose first mark stands at first: base + mark
// becomes letter + "+", every other mark is dropped. The text before it stays.
void ResolveMark(std::string& list, std::size_t first, char base, char mark, char letter) {
  std::size_t i = first > 0 && list[first - 1] == base ? first - 1 : first;
  std::size_t out = i;
  for (; i < list.size(); ++i) {
    const char c = list[i];
    if (c == base && i + 1 < list.size() && list[i + 1] == mark) {
      list[out++] = letter;
      list[out++] = '+';
      ++i;
    } else if (c != mark) {
      list[out++] = c;
    }
  }
  list.resize(out);
}

}  // namespace

std::string_view TypeRules(int type) { return kTables.TypeRules(type == kGuessedIan ? kVerbsInAn : type); }

std::string ApplyDiacriticMarks(std::string list) {
  // All of the diaeresis first: a "%" dropped may bring an o next to a "~".
  if (const std::size_t at = list.find('%'); at != std::string::npos) ResolveMark(list, at, 'e', '%', 'ë');
  if (const std::size_t at = list.find('~'); at != std::string::npos) ResolveMark(list, at, 'o', '~', 'ô');
  return list;
}

}  // namespace conj_wel

namespace taiv_wel {
namespace {

using conj_wel::kTables;

using celtic::Cell;
using celtic::kAllCells;
using celtic::kPersons;

// The vowels a citation form may end in that the stem drops (creu: cre).
constexpr std::string_view kFinalVowels = "aeiou";

// The imperfect indicative of bod (type 70) gives its old forms too: byddwn;*oeddwn.
constexpr int kBod = 70;
constexpr std::string_view kBodImperfect =
    "*oeddwn/*oeddit;*oeddet/(yd)oedd*/oeddem*/oeddech*/oeddyn*t;oeddent*/oeddid*/";

celtic::Rules RulesOf(const VerbRecord& r) { return {conj_wel::TypeRules(r.VerbType), r.OwnRules}; }

// An ending onto its stem. A stem in w takes an ending in w with one w: clyw
// and %wn give clyw+n, and wyd clyw+yd (the marks "%" and "~" before the w act
// on e and o only, so they go with it).
void JoinEnding(Cell& cell, std::string_view ending) {
  const std::size_t letter = ending.find_first_not_of("%~");
  if (engine::LastChar(cell) == 'w' && letter != std::string_view::npos && ending[letter] == 'w')
    rule_ops::SetCell(cell, {cell, "+", ending.substr(letter + 1)});
  else
    cell += ending;
}

void AppendEndings(Cells& c, const celtic::Rules& rules, std::string_view key) {
  celtic::AppendEndingSet(c, conj_wel::kTables, rules, key, JoinEnding);
}

// The type's whole person forms where it has them, else its ending set.
void FormsOrEndings(Cells& c, const VerbRecord& r, const celtic::Rules& rules, std::string_view formsKey,
                    std::string_view setKey) {
  if (const Rule forms = rules.Type(formsKey))
    celtic::SetPersonForms(c, r.Stem, forms);
  else
    AppendEndings(c, rules, setKey);
}

// The seven cells, joined, with the marks of the endings resolved.
std::string Finish(Cells& c) { return conj_wel::ApplyDiacriticMarks(rule_ops::JoinCells(c, kPersons)); }

// The present (indicative or subjunctive by Mood) in the cells.
void PresentCells(const VerbRecord& r, const celtic::Rules& rules, Cells& c) {
  rule_ops::FillCells(c, r.Stem, 1, kPersons);
  rule_ops::ApplyRule(c, kAllCells, rules.Type("1a"));
  rule_ops::ApplyRule(c, "7", rules.Type("1b"));
  if (r.Mood == 0) {
    if (const Rule forms = rules.Type("1s")) {
      celtic::SetPersonForms(c, r.Stem, forms);
    } else {
      rule_ops::ApplyRule(c, "124567", rules.Type("1f"));
      AppendEndings(c, rules, "1p");
      for (std::string_view key : {"1c", "1d", "1e"}) rule_ops::ApplyRule(c, "3", rules.Type(key));
    }
    rule_ops::ReplacePersons(c, rules.Own("1m"), kPersons);
    rule_ops::AddPersonAlternatives(c, rules.Own("1M"), kPersons);
  } else {
    rule_ops::ApplyRule(c, kAllCells, rules.Type("1g"));
    AppendEndings(c, rules, "1q");
    rule_ops::ReplacePersons(c, rules.Own("1n"), kPersons);
    rule_ops::AddPersonAlternatives(c, rules.Own("1N"), kPersons);
    rule_ops::AddRuleAlternative(c, kAllCells, rules.Own("1C"));
  }
}

}  // namespace

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  r.ConjClass = 0;
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  if (r.VerbType == 0) return;
  rule_ops::RespellStem(r.Stem, r.OwnRules);
  // The own "0a" cuts, else the type's; without either a final vowel is given
  // one of its own.
  Rule cut = FindRule("0a", r.OwnRules);
  if (!cut) cut = FindRule("0a", conj_wel::TypeRules(r.VerbType));
  if (!cut) {
    const char last = engine::LastChar(r.Stem);
    if (last != '\0' && kFinalVowels.find(last) != std::string_view::npos) {
      r.OwnRules += "/0a{";
      r.OwnRules += std::string_view(&last, 1);
      r.OwnRules += ">}";
      cut = FindRule("0a", r.OwnRules);
    }
  }
  if (cut) r.Stem = cut.ApplyTo(r.Stem);
}

std::string BuildPresent(VerbRecord r) {
  const celtic::Rules rules = RulesOf(r);
  Cells c;
  PresentCells(r, rules, c);
  return Finish(c);
}

std::string BuildPreterite(VerbRecord r) {
  const celtic::Rules rules = RulesOf(r);
  Cells c;
  rule_ops::FillCells(c, r.Stem, 1, kPersons);
  rule_ops::ApplyRule(c, kAllCells, rules.Type("2a"));
  rule_ops::ApplyRule(c, "1237", rules.Type("2e"));
  rule_ops::ApplyRule(c, "456", rules.Type("2E"));
  FormsOrEndings(c, r, rules, "2s", "2p");
  celtic::ApplyTypePersonKeys(c, r.Stem, rules, '2');
  if (const Rule impersonal = rules.Type("2o")) c[7] = impersonal.ApplyTo(r.Stem);
  celtic::ApplyOwnPersonKeys(c, rules, '2');
  rule_ops::AddPersonAlternatives(c, rules.Own("2M"), kPersons);
  return Finish(c);
}

std::string BuildPast(VerbRecord r) {
  const celtic::Rules rules = RulesOf(r);
  Cells c;
  rule_ops::FillCells(c, r.Stem, 1, kPersons);
  rule_ops::ApplyRule(c, kAllCells, rules.Type("2e"));
  rule_ops::ApplyRule(c, kAllCells, rules.Type("3a"));
  rule_ops::ApplyRule(c, "27", rules.Type("3b"));
  if (r.Mood == 0) {
    FormsOrEndings(c, r, rules, "3s", "3p");
    celtic::AddStemAlternatives(c, r.Stem, rules.Type("3m"));
    rule_ops::ReplacePersons(c, rules.Own("3m"), kPersons);
    rule_ops::AddPersonAlternatives(c, rules.Own("3M"), kPersons);
  } else {
    rule_ops::ApplyRule(c, kAllCells, rules.Type("3f"));
    FormsOrEndings(c, r, rules, "3t", "3q");
    celtic::SubstitutePersons(c, rules.Type("3n"));
    celtic::SubstitutePersons(c, rules.Own("3n"));
    rule_ops::AddRuleAlternative(c, kAllCells, rules.Own("3C"));
  }
  if (r.VerbType == kBod && r.Mood == 0) {
    rule_ops::ListItems old(kBodImperfect, '/');
    for (int j = 1; j <= kPersons; ++j) rule_ops::SetCell(c[j], {c[j], ";", old.Next()});
  }
  return Finish(c);
}

std::string BuildPluperfect(VerbRecord r) {
  const celtic::Rules rules = RulesOf(r);
  Cells c;
  rule_ops::FillCells(c, r.Stem, 1, kPersons);
  rule_ops::ApplyRule(c, kAllCells, rules.Type("2E"));
  rule_ops::ApplyRule(c, kAllCells, rules.Type("4a"));
  rule_ops::ApplyRule(c, "7", rules.Type("4b"));
  FormsOrEndings(c, r, rules, "4s", "4p");
  celtic::ApplyTypePersonKeys(c, r.Stem, rules, '4');
  celtic::ApplyOwnPersonKeys(c, rules, '4');
  return Finish(c);
}

std::string BuildImperative(VerbRecord r) {
  const celtic::Rules rules = RulesOf(r);
  Cells c;
  if (const Rule forms = rules.Type("6s")) {
    celtic::SetPersonForms(c, r.Stem, forms);
  } else {
    // The 2sg starts as the first form of the present 3sg, its marks resolved.
    PresentCells(r, rules, c);
    const Cell third(rule_ops::AlternativeOf(conj_wel::ApplyDiacriticMarks(std::string(c[3].view())), 1));
    rule_ops::FillCells(c, r.Stem, 1, kPersons);
    AppendEndings(c, rules, "6p");
    c[2] = third;
    rule_ops::ApplyRule(c, "234567", rules.Type("6a"));
  }
  rule_ops::AddStemAlternatives(c, r.Stem, rules.Type("6b"), 6);
  rule_ops::AddStemAlternatives(c, r.Stem, rules.Own("6b"), 6);
  rule_ops::ReplacePersons(c, rules.Own("6m"), kPersons);
  rule_ops::AddPersonAlternatives(c, rules.Own("6M"), kPersons);
  c[1].clear();
  return Finish(c);
}

std::string BuildInfinitive(VerbRecord r) {
  // What the analysis cut off goes back on: the 0a rule read backwards (an
  // empty to-text appends the from-text: cre and 0a{u>} give creu).
  Rule cut = FindRule("0a", r.OwnRules);
  if (!cut) cut = FindRule("0a", conj_wel::TypeRules(r.VerbType));
  std::string form = cut ? engine::ReplaceLast(r.Stem, cut.to, cut.from) : std::string(r.Stem.view());
  return celtic::NominalForm(std::move(form), Rule(), FindRule("0b", r.OwnRules));
}

std::string BuildParticiple(VerbRecord r, int /*kind*/) {
  const celtic::Rules rules = RulesOf(r);
  return celtic::NominalForm(celtic::ApplyTypeKeys(std::string(r.Stem.view()), rules, {"2E", "7a", "7p"}),
                             rules.Own("7a"), rules.Own("7b"));
}

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildInfinitive = BuildInfinitive,
    .BuildPresent = BuildPresent,
    .BuildPast = BuildPast,
    .BuildPreterite = BuildPreterite,
    .BuildPluperfect = BuildPluperfect,
    .BuildImperative = BuildImperative,
    .BuildParticiple = BuildParticiple,
};

}  // namespace taiv_wel
