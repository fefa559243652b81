// Icelandic (langid 28).
//
// The analyser leaves in Stem the infinitive without the "st" of the middle
// voice, cut by its type's "0x" (kalla: kall, telja: tel) and then respelled by
// the verb's own "0x"; the infinitive builder puts the cut back. A verb the
// list does not know takes the type the engine guesses from its ending (kalla
// 65, telja 4). The middle voice (kallast) puts "st" on every finite form and
// the participle through AddEnding (kallar: kalla+st, kallið: kalli+st, köllum:
// köllumst); the perfect and pluperfect take "hafa", the future "mun" and the
// conditional "mundi" with the infinitive.
//
// Keys of a type (RL: the last "from" of a text made "to"). Present: "1a"
// every cell, "1b" cell 4 in both moods (kall: k+öll), then in the indicative
// "1d" 2, "1j" 3, "1c" 5, "1h" 6, "1e" and "1g" 1-3, in the subjunctive "1f"
// every cell; "1p"/"1q" the ending set of each mood, "1s"/"1t" whole forms
// (vera: er*, er*t, ...), "1m"/"1n" further forms from the stem; a stem in s
// takes no -ur in the 2nd and 3rd singular (rís, les), and a stem in g or k
// writes no j before an ending in i or e (legg+ið, þek+i). Past: "3a"
// every cell, "3k" 1-3, "3l" 4-6, then in the indicative "3b" every cell, "3c"
// 4-6, "3d" 1-3, "3i" 1-3 when cell 1 ends in its from-text, "3e" 2, and in the
// subjunctive "3f" every cell, "3g" 4-6; "3p"/"3q" the ending sets, where "3j"
// names the persons whose ending meets the stem through AddEnding (b*eit + st:
// b*ei+st); "3m"/"3n" further forms from the stem. Participle: "4a", "4p".
// "5a" the present participle before "ndi", "6a"/"6b" the imperative's cells.
// The verb's own "0x" respells the stem, "0a"/"0b" the infinitive, "1m", "1n",
// "3m", "3n" add from-text + item as further forms, "3h" respells the past
// (4-6 in the indicative, every cell in the subjunctive), an entry beginning
// with "2" lets the past's keys apply, "4a" replaces the participle and "4b"
// adds one.
//
// The tables write the marks ("*" at an irregular part, "+" where a seam
// changed a letter); AddEnding writes "+" where it dropped letters. The "(k)"
// of type 41 reaches the client as it stands.
#include "languages/germanic/icelandic.h"

#include <algorithm>

#include "engine/toolkit.h"
#include "languages/germanic/west_norse.h"
#include "languages/shared/frame.h"
#include "languages/shared/kept.h"
#include "languages/shared/rule_reads.h"

using engine::SStr;
using engine::VerbRecord;
using rule_ops::ApplyRule;
using rule_ops::Cells;
using rule_ops::FindRule;
using rule_ops::Rule;
using rule_ops::RuleKeys;

namespace taiv_ice {
namespace {

constexpr rule_ops::LanguageTables kTables{28, "s"};
constexpr std::string_view kAll = "123456";

// The auxiliary "hafa": on the compound paths it gives its first form alone.
constexpr int kAuxiliaryType = 159;

// The seam of AddEnding: the two-letter tails are tried first, so that "tt"
// goes whole (hitt + st: hi+st), then the one-letter ones.
constexpr std::string_view kTwoLetterSeams[] = {"ur", "rð", "st", "tt"};
constexpr std::string_view kOneLetterSeams = "rðstd";

constexpr std::string_view kFuture = "mun/munt/mun/munum/munuð/munu/";
constexpr std::string_view kConditional = "mundi/mundir/mundi/mundum/munduð/mundu/";

using Stem30 = SStr<30>;

Stem30 Seamed(std::string_view stem, std::string_view ending) {
  Stem30 r(stem);
  const std::string_view s = r;
  bool cut = false;
  for (std::string_view tail : kTwoLetterSeams)
    if (engine::EndsWith(s, tail)) {
      r.cut(r.size() - 2);
      cut = true;
      break;
    }
  if (!cut && !s.empty() && kOneLetterSeams.find(s.back()) != std::string_view::npos) {
    r.cut(r.size() - 1);
    cut = true;
  }
  if (cut) r += '+';
  r += ending.substr(0, 8);
  return r;
}

void MiddleVoiceIn(SStr<engine::kCellCap>& cell) {
  SStr<engine::kCellCap> r;
  bool first = true;
  rule_ops::ForEachAlternative(cell, [&](std::string_view a) {
    if (!first) r += ';';
    first = false;
    r += Seamed(a, "st");
  });
  cell = r;
}

void MiddleVoiceIn(Cells& c) {
  for (int p = 1; p <= 6; ++p) MiddleVoiceIn(c[p]);
}

void PresentCells(const VerbRecord& r, Cells& c);

// The cell's first form without its ending -ur.
void DropUrOfFirstForm(SStr<engine::kCellCap>& cell) {
  const std::string_view v = cell;
  const std::size_t end = std::min(v.find(';'), v.size());
  const std::string_view first = v.substr(0, end);
  if (!engine::EndsWith(first, "ur")) return;
  rule_ops::SetCell(cell, {first.substr(0, first.size() - 2), v.substr(end)});
}

constexpr west_norse::Language kIcelandic{
    .tables = kTables,
    .stemKey = "0x",
    .ownRespellingFirst = false,
    .compoundIsAuxiliary = true,
    .present = PresentCells,
    .firstPlural = {},
    .secondPlural = {},
};

void MakePresentCells(const VerbRecord& r, Cells& c);

// The present's cells, kept for the imperative, which reads its forms off the
// present that the present tense has just made of the same record.
void PresentCells(const VerbRecord& r, Cells& c) { rule_ops::KeptCells<MakePresentCells>(r, c); }

void MakePresentCells(const VerbRecord& r, Cells& c) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  const bool indicative = r.Mood == 0;
  rule_ops::FillCells(c, r.Stem);
  if (type.Has("1")) {
    ApplyRule(c, kAll, type.Find("1a"));
    ApplyRule(c, "4", type.Find("1b"));
    if (indicative) {
      ApplyRule(c, "2", type.Find("1d"));
      ApplyRule(c, "3", type.Find("1j"));
      ApplyRule(c, "5", type.Find("1c"));
      ApplyRule(c, "6", type.Find("1h"));
      ApplyRule(c, "123", type.Find("1e"));
      ApplyRule(c, "123", type.Find("1g"));
    } else {
      ApplyRule(c, kAll, type.Find("1f"));
    }
  }
  // A stem in s takes no -ur in the 2nd and 3rd singular: rís, les (the
  // endings' further forms, kýst, stand behind).
  const bool sStem[] = {indicative && engine::EndsWith(c[2], "s"), indicative && engine::EndsWith(c[3], "s")};
  west_norse::AddPresentListKeys(kIcelandic, type, r, c);
  for (int p = 2; p <= 3; ++p)
    if (sStem[p - 2]) DropUrOfFirstForm(c[p]);
  // After g and k the j of an ending is not written before i or e: legg+ið,
  // þek+i (leggjum, þekja keep it).
  const std::string_view stem = r.Stem;
  if (engine::EndsWith(stem, "g") || engine::EndsWith(stem, "k"))
    for (int p = 1; p <= 6; ++p)
      c[p] = rule_ops::MapAlternatives(c[p], [&](std::string_view a) {
        const std::size_t n = stem.size();
        if (a.size() < n + 2 || a.substr(0, n) != stem || a[n] != 'j' || (a[n + 1] != 'i' && a[n + 1] != 'e'))
          return std::string(a);
        return rule_ops::Cat({stem, "+", a.substr(n + 1)});
      });
  if (r.Reflexive != 0 && r.Compound == 0) MiddleVoiceIn(c);
  if (r.Compound == 1 && r.VerbType == kAuxiliaryType)
    for (int p = 1; p <= 6; ++p) c[p] = rule_ops::AlternativeOf(c[p], 1);
}

}  // namespace

std::string AddEnding(std::string_view stem, std::string_view ending) {
  return Seamed(stem.substr(0, 30), ending).str();
}

std::string AddMiddleVoice(std::string_view cell) {
  SStr<engine::kCellCap> c(cell);
  MiddleVoiceIn(c);
  return c.str();
}

std::string BuildPresent(VerbRecord r) {
  Cells c;
  PresentCells(r, c);
  return rule_ops::JoinCells(c);
}

std::string BuildPast(VerbRecord r) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  const std::string_view own = r.OwnRules;
  const bool indicative = r.Mood == 0;
  Cells c;
  rule_ops::FillCells(c, r.Stem);
  if (type.Has("3") || rule_ops::Has("2", own)) {
    ApplyRule(c, kAll, type.Find("3a"));
    ApplyRule(c, "123", type.Find("3k"));
    ApplyRule(c, "456", type.Find("3l"));
    if (indicative) {
      ApplyRule(c, kAll, type.Find("3b"));
      ApplyRule(c, "456", type.Find("3c"));
      ApplyRule(c, "123", type.Find("3d"));
      if (const Rule i = type.Find("3i"); i && engine::EndsWith(c[1], i.from)) ApplyRule(c, "123", i);
      ApplyRule(c, "2", type.Find("3e"));
      ApplyRule(c, "456", FindRule("3h", own));
    } else {
      ApplyRule(c, kAll, type.Find("3f"));
      ApplyRule(c, "456", type.Find("3g"));
      ApplyRule(c, kAll, FindRule("3h", own));
    }
  }
  if (indicative) {
    if (const int n = type.Value("3p"); n > 0) {
      const Rule seam = type.Find("3j");
      rule_ops::ListItems seamed(seam.to, '/');
      for (int p = 1; p <= 6; ++p) {
        const std::string_view ending = kTables.SuffixItem(6 * (n - 1) + p);
        if (seam && !seamed.Next().empty())
          c[p] = Seamed(c[p], ending);
        else
          c[p] += ending;
      }
    }
  } else {
    rule_ops::AppendEndingSet(c, kTables, type.Value("3q"));
  }
  west_norse::AddStemForms(c, type.Find(indicative ? "3m" : "3n"), r.Stem);
  rule_ops::AddPersonAlternatives(c, FindRule(indicative ? "3m" : "3n", own));
  if (r.Reflexive != 0 && r.Compound == 0) MiddleVoiceIn(c);
  return rule_ops::JoinCells(c);
}

std::string BuildFuture(VerbRecord r) {
  std::string verb;
  engine::AppendWithoutMarks(verb, west_norse::InfinitiveText(kIcelandic, r));
  rule_ops::ListItems auxiliary(r.FutureSelector == 1 ? kFuture : kConditional, '/');
  Cells c;
  for (int p = 1; p <= 6; ++p) rule_ops::SetCell(c[p], {auxiliary.Next(), " ", verb});
  return rule_ops::JoinCells(c);
}

std::string BuildParticiple(VerbRecord r, int /*kind*/) {
  // Two keys read: the plain reads cost less than a RuleKeys of the type.
  const std::string_view type = kTables.TypeRules(r.VerbType);
  SStr<engine::kCellCap> text(r.Stem);
  if (rule_ops::Has("4", type)) {
    west_norse::Respell(text, FindRule("4a", type));
    west_norse::Respell(text, FindRule("4p", type));
  }
  west_norse::ApplyOwnParticiple(text, r.OwnRules);
  if (r.Reflexive != 0) MiddleVoiceIn(text);
  return rule_ops::Cat({text, "/"});
}

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = rule_ops::Bind<west_norse::AnalyseVerb, kIcelandic>,
    .BuildInfinitive = rule_ops::Bind<west_norse::BuildInfinitive, kIcelandic>,
    .BuildPresent = BuildPresent,
    .BuildPast = BuildPast,
    .BuildFuture = BuildFuture,
    .BuildImperative = rule_ops::Bind<west_norse::BuildImperative, kIcelandic>,
    .BuildParticiple = BuildParticiple,
    // The present participle (tenseid 21; 31 through the auxiliary).
    .BuildPresentParticiple = rule_ops::Bind<west_norse::BuildPresentParticiple, kIcelandic>,
};

}  // namespace taiv_ice
