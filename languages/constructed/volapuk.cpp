// Volapük (langid 71).
//
// Every verb ends in -ön and is regular, so the module works by rule alone: no
// verb database, no type rules, no ending list. The analyser leaves the
// infinitive without "ön" in Stem (löf for löfön); a word that does not end in
// -ön, or holds a letter outside the language's lower-case alphabet, is no
// verb.
//
// A finite form is a tense prefix, the stem, a person ending and a mood suffix:
// ä-löf-ob-la. The language-specific tense numbers arrive as a sub-tense whose
// unit digit is the tense (1 present, 2 imperfect ä-, 3 perfect e-, 4
// pluperfect i-, 5 future o-, 6 future perfect u-) and whose tens digit the
// mood (0 indicative, 1 subjunctive -la, 2 conditional -öv, 3 optative -ös, 4
// imperative -öd, 5 interrogative -li, 6 jussive -öz); tens digit 7 gives the
// one form S + ön, 8 the one form S + öl. The 2nd and 3rd persons have several
// endings, written as alternatives that each take the mood suffix. No marks are
// written.
#include <array>

#include "engine/module.h"
#include "engine/state.h"
#include "languages/constructed/constructed_kit.h"
#include "languages/shared/rule_ops.h"

namespace taiv_vol {
namespace {

using engine::VerbRecord;
using Cell = constructed::Cell;

constexpr auto kLetters = constructed::Letters("aäbcdefghijklmnoöpqrstuüvwxyz");

// By the unit digit: löf, älöf, elöf, ilöf, olöf, ulöf; any other digit none.
constexpr std::array<std::string_view, 7> kTensePrefixes{"", "", "ä", "e", "i", "o", "u"};
// By the tens digit: löfob, löfob-la, löfoböv, löfobös, löfoböd, löfob-li, löfoböz.
constexpr std::array<std::string_view, 7> kMoodSuffixes{"", "-la", "öv", "ös", "öd", "-li", "öz"};

// The endings of each person, one alternative each: löfom;löfof;löfon;löfos.
constexpr std::array<std::array<std::string_view, 4>, 6> kPersonEndings{{
    {"ob"},
    {"ol", "or"},
    {"om", "of", "on", "os"},
    {"obs"},
    {"ols", "ors"},
    {"oms", "ofs", "ons"},
}};

void AnalyseVerb(std::uint8_t, std::string_view verb, VerbRecord& r) {
  constructed::AnalyseByEnding(verb, "ön", kLetters, r);
}

// Sub-tenses below 0 (tenseids below 41) have a negative unit digit and tens
// digit 0: no prefix, the indicative, as the present.
std::string BuildTense(VerbRecord r, int subTense) {
  const int unit = subTense % 10;
  const int mood = subTense / 10;
  engine::SStr<engine::kStemCap> stem(unit >= 0 && unit < 7 ? kTensePrefixes[unit] : std::string_view());
  stem += r.Stem;
  if (mood == 7 || mood == 8) return constructed::OneCell(rule_ops::Cat({stem, mood == 7 ? "ön" : "öl"}));
  if (mood < 0 || mood > 6) return {};

  const std::string_view suffix = kMoodSuffixes[mood];
  rule_ops::Cells cells;
  for (int p = 1; p <= 6; ++p) {
    Cell& cell = cells[p];
    for (std::string_view ending : kPersonEndings[p - 1]) {
      if (ending.empty()) break;
      if (!cell.empty()) cell += ';';
      cell += stem;
      cell += ending;
      cell += suffix;
    }
  }
  return rule_ops::JoinCells(cells);
}

std::string BuildInfinitive(VerbRecord r) { return constructed::OneCell(rule_ops::Cat({r.Stem, "ön"})); }

}  // namespace

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildInfinitive = BuildInfinitive,
    .BuildTense = BuildTense,
};

}  // namespace taiv_vol
