// The old Scandinavian language of langid 87 (code Rsw), which the library
// gives no name: six person cells, without classes.
//
// The analyser leaves in Stem the infinitive after the respellings "0x" of the
// type and of the verb and the type's "0z", which takes the ending off (kalla:
// kall with "0z{a>}", bita: bït with "0x{i>ï}" first); the infinitive builder
// puts it back. Endings of the present and the past meet the stem through
// AddEnding (a dental "T", the 2sg "t", an "R" after "r").
//
// Keys of a type (RL: the last "from" of a text made "to"): "1a" the present
// stem, "1c" (cells 1-3) and "1b" (the plural; every cell of the second mood)
// respell it before the endings, "1p"/"1q" the ending sets, "1s"/"1t" a whole
// paradigm (wesa: *æm/*æst/*æs;*æR/...); "3a" the past stem, "3c" (1-3) and
// "3b" (the plural; every cell of the second mood) its grades, "3p"/"3q" its
// ending sets; "4c" the participle stem, "4a" the participle (a type without
// it has none), "4b" a second one; "6a" the imperative stem, "6b" its 2sg,
// "6p" its ending set (1 or none: the bare stem); "0a", "0b" the infinitive.
// The verb's own "0x", "0b", "4a" and "4b" do what the type's do. No type has
// "1q" or "3q": the second mood (tenseids 1, 3, 11, 13, outside the tree)
// answers bare stems.
//
// The tables write the marks ("*" at an irregular part, "+" where a seam
// changed a letter); letters a form may lack stand in parentheses until the
// cell is expanded. Long vowels are written ä ë ï ö ü. Every form has a second
// series (Compound 1: tenseids 10 to 13, 30, 32), the same text with the
// backslash pair in front of each cell.
#include "languages/germanic/rsw.h"

#include "languages/germanic/old_germanic.h"
#include "languages/shared/frame.h"

using engine::SStr;
using engine::VerbRecord;

namespace conj_Rsw {

void AddEndingTo(SStr<engine::kCellCap>& cell, std::string_view ending) {
  if (ending.empty()) return;
  const char last = engine::LastChar(cell);
  switch (ending[0]) {
    case '(':
      if (last == 'r' && engine::StartsWith(ending, "(R)")) ending.remove_prefix(3);
      break;
    case 'R':
      if (last == 'r') ending.remove_prefix(1);
      break;
    case 'T':
      // The dental of the weak past: after a t none more (kast+Ta: kasta).
      if (last == 't') {
        ending.remove_prefix(1);
      } else {
        const std::size_t at = ending.rfind('T');
        cell += ending.substr(0, at);
        cell += 't';
        cell += ending.substr(at + 1);
        return;
      }
      break;
    case 't':
      // The 2sg "t" after a dental: b*æit+t gives b*æi+st, kast+t kas+t.
      if (engine::EndsWith(cell, "st")) {
        cell.cut(cell.size() - 1);
        cell += '+';
      } else if (last == 't') {
        cell.cut(cell.size() - 1);
        cell += "+s";
      } else if (last == 'þ') {
        cell.cut(cell.size() - 1);
        cell += '+';
      } else if (last == 'ð') {
        cell.cut(cell.size() - 1);
        cell += "+t";
      }
      break;
    default:
      break;
  }
  cell += ending;
}

std::string AddEnding(std::string_view stem, std::string_view ending) {
  SStr<engine::kCellCap> cell(stem);
  AddEndingTo(cell, ending);
  return cell.str();
}

}  // namespace conj_Rsw

namespace taiv_Rsw {
namespace {

constexpr old_germanic::KeyedLanguage kRsw{
    .tables = {87, ""},
    .persons = 6,
    .z = old_germanic::StemZ::Forwards,
    .classes = {},
    .otherClass = 0,
    .presentBIndicative = "456",
    .presentBSecond = "123456",
    .presentC = "123",
    .pastBIndicative = "456",
    .seam = conj_Rsw::AddEndingTo,
    .infinitiveEnding = {},
    .participleEnding = {},
    .presentParticipleEnding = {},
    .participleFromStem = false,
};

}  // namespace

std::string BuildParticiple(VerbRecord r, int /*kind*/) { return old_germanic::BuildKeyedParticiple(kRsw, r); }

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = rule_ops::Bind<old_germanic::AnalyseKeyedVerb, kRsw>,
    .BuildInfinitive = rule_ops::Bind<old_germanic::BuildKeyedInfinitive, kRsw>,
    .BuildPresent = rule_ops::Bind<old_germanic::BuildKeyedPresent, kRsw>,
    .BuildPast = rule_ops::Bind<old_germanic::BuildKeyedPast, kRsw>,
    .BuildImperative = rule_ops::Bind<old_germanic::BuildKeyedImperative, kRsw>,
    .BuildParticiple = BuildParticiple,
};

}  // namespace taiv_Rsw
