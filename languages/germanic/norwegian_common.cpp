/*
 * Turns a cited infinitive into a VerbRecord and holds the steps from which the language modules
 * build their forms. AnalyseVerb has to run first, because the later steps read the Stem, VerbType
 * and OwnRules it leaves. A tense builder fills six person cells, adds the endings, and has the
 * s-forms and stem alternatives change those same cells in place. What differs between languages
 * comes in through Language, so nothing is kept between calls.
 */
#include "languages/germanic/norwegian_common.h"

#include <algorithm>

#include "engine/toolkit.h"
#include "languages/shared/frame.h"

using engine::VerbRecord;
using rule_ops::FindRule;
using rule_ops::SetCell;

namespace norwegian_common {
namespace {

// The type's "E" or "A", then the own ones, name the auxiliary; the own "2"
// allows both, and "ha" (have) is the one the compound tenses take then.
std::uint8_t AuxChoiceOf(std::string_view typeRules, std::string_view ownRules) {
  // The first hit wins, the type before the verb: a type with "A" gives 1 even when the own rules
  // hold "E" or "2".
  for (const std::string_view rules : {typeRules, ownRules}) {
    if (rule_ops::Has("E", rules)) return 2;
    if (rule_ops::Has("A", rules)) return 1;
  }
  return rule_ops::Has("2", ownRules) ? 3 : 1;
}

}  // namespace

void AnalyseVerb(const Language& lang, std::uint8_t langid, std::string_view infinitive, VerbRecord& r) {
  r.Reflexive = 0;
  r.ClassFlag = 0;
  r.ConjClass = 0;
  if (lang.reflexiveBeforeCut && engine::EndsWith(infinitive, lang.reflexive)) {
    infinitive.remove_suffix(lang.reflexive.size());
    r.Reflexive = 1;
  }
  r.Stem = infinitive;
  if (!lang.reflexiveBeforeCut && engine::EndsWith(r.Stem, lang.reflexive)) {
    r.Stem.cut(r.Stem.size() - engine::Len(lang.reflexive));
    r.Reflexive = 1;
  }

  int type = lang.tables.LookupVerbType(langid, r.Stem, r.OwnRules);
  if (type == 0 && lang.defaultType != nullptr) type = lang.defaultType(r.Stem);
  // kastes is found as kaste when the database and the guess know only the
  // plain verb; a verb listed in its s-form keeps its own entry.
  if (engine::EndsWith(r.Stem, lang.sEnding)) {
    r.Stem.cut(r.Stem.size() - engine::Len(lang.sEnding));
    r.ClassFlag = 1;
    if (type == 0) type = lang.tables.LookupVerbType(langid, r.Stem, r.OwnRules);
  }
  r.VerbType = static_cast<std::uint8_t>(type);
  // Without a type there are no rules to apply: ConjClass stays 0 and AuxChoice is not written, so
  // it keeps its earlier value.
  if (r.VerbType == 0) return;
  r.ConjClass = 1;

  rule_ops::RespellStem(r.Stem, r.OwnRules);
  const std::string_view typeRules = lang.tables.TypeRules(r.VerbType);
  if (const Rule cut = FindRule("0a", typeRules)) r.Stem = cut.ApplyTo(r.Stem);
  r.AuxChoice = AuxChoiceOf(typeRules, r.OwnRules);
}

Cell Infinitive(const Language& lang, const VerbRecord& r) {
  Cell text(r.Stem);
  // from and to change places here: "0a{e>}" took the e off, so now its empty side is replaced by
  // e and kast becomes kaste.
  if (const Rule cut = FindRule("0a", lang.tables.TypeRules(r.VerbType)))
    rule_ops::ReplaceInCell(text, cut.to, cut.from);
  const std::string_view own = r.OwnRules;
  // Set before the s-ending goes on, so an own infinitive takes that ending too; the "0b" form
  // below is added as the rule writes it.
  if (const Rule whole = FindRule("0a", own)) text = whole.to;
  if (r.ClassFlag == 1 && r.Compound == 0) text += lang.sEnding;
  if (const Rule second = FindRule("0b", own)) SetCell(text, {text, ";", second.to});
  return text;
}

std::string Future(const VerbRecord& r, std::string_view verb, bool perfect) {
  Cell cell(r.FutureSelector == 1 ? "vil " : "ville ");
  if (perfect) cell += "ha ";
  cell += verb;
  Cells c;
  rule_ops::FillCells(c, cell);
  return rule_ops::JoinCells(c);
}

Rule OwnOrType(std::string_view key, std::string_view ownRules, const RuleKeys& type) {
  if (Rule rule = FindRule(key, ownRules)) return rule;
  return type.Find(key);
}

void AddEndings(Cells& c, const Language& lang, char tenseDigit, const RuleKeys& type) {
  const char listKey[] = {tenseDigit, 's'};
  if (const Rule list = type.Find(std::string_view(listKey, 2))) {
    rule_ops::ListItems items(list.to, '/');
    for (int p = 1; p <= 6; ++p) rule_ops::ReplaceInCell(c[p], list.from, items.Next());
    return;
  }
  const char setKey[] = {tenseDigit, 'p'};
  const int n = type.Value(std::string_view(setKey, 2));
  rule_ops::AppendEndingSet(c, lang.tables, n < 1 ? 1 : n);
}

// Each alternative is scanned backwards from its own end: syner;synar becomes synes;synas. One
// without an r stays as it is, and the cell keeps its length.
void SPresent(Cells& c) {
  for (int p = 1; p <= 6; ++p) {
    // One letter for one: the cell is changed in a copy of its letters.
    char letters[engine::kCellCap];
    const std::string_view cell = c[p];
    engine::MoveChars(letters, cell.data(), cell.size());
    for (std::size_t start = 0;;) {
      const std::size_t end = std::min(cell.find(';', start), cell.size());
      for (std::size_t i = end; i-- > start;)
        if (letters[i] == 'r') {
          letters[i] = 's';
          break;
        }
      if (end == cell.size()) break;
      start = end + 1;
    }
    c[p] = std::string_view(letters, cell.size());
  }
}

// Only the end of the whole cell is tested, so further alternatives belong after this step. kastet
// is cut to kast and gets edes; kjøpte just gains an s.
void SPast(Cells& c) {
  for (int p = 1; p <= 6; ++p) {
    if (engine::EndsWith(c[p], "et")) {
      c[p].cut(c[p].size() - 2);
      c[p] += "edes";
    } else {
      c[p] += 's';
    }
  }
}

// The form is made once, from entry and not from the cells, so endings and stem changes already in
// them do not reach it.
void AddStemAlternative(Cells& c, std::string_view entry, const Rule& rule) {
  const std::string form = rule.ApplyTo(entry);
  for (int p = 1; p <= 6; ++p) SetCell(c[p], {c[p], ";", form});
}

void AddStemAlternativesByPerson(Cells& c, std::string_view entry, const Rule& rule) {
  rule_ops::ListItems items(rule.to, '/');
  for (int p = 1; p <= 6; ++p) SetCell(c[p], {c[p], ";", engine::ReplaceLast(entry, rule.from, items.Next())});
}

void ReplaceByStemForm(Cells& c, std::string_view entry, const Rule& rule) {
  rule_ops::FillCells(c, rule.ApplyTo(entry));
}

void AddRegularEnding(Cell& text, std::string_view typeRules, std::string_view ownRules) {
  if (typeRules.find("4a") == std::string_view::npos && ownRules.find("4a") == std::string_view::npos) text += "et";
}

// The own text is a finished form, while the type's is a change, made in a copy so that the first
// form stays intact before the semicolon. With both present, only the own one is used.
void AddParticipleAlternative(Cell& text, std::string_view own, const RuleKeys& type) {
  if (const Rule second = FindRule("4b", own)) {
    SetCell(text, {text, ";", second.to});
  } else if (const Rule change = type.Find("4b")) {
    Cell changed(text);
    rule_ops::ReplaceInCell(changed, change.from, change.to);
    SetCell(text, {text, ";", changed});
  }
}

bool IsModal(const Language& lang, const engine::VerbRecord& r) {
  return std::find(lang.modalTypes.begin(), lang.modalTypes.end(), r.VerbType) != lang.modalTypes.end();
}

// se less its e is s, which has no vowel, so se is returned; skriv has its i and stays short.
Cell ImperativeForm(std::string_view shortForm, std::string_view infinitive) {
  // The vowels of the three languages (the toolkit's list lacks æ and ø).
  constexpr std::string_view kVowels = "aeiouyæøåéèêó";
  return Cell(shortForm.find_first_of(kVowels) == std::string_view::npos ? infinitive : shortForm);
}

}  // namespace norwegian_common
