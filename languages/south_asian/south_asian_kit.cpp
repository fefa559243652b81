#include "languages/south_asian/south_asian_kit.h"

#include <array>

#include "engine/text.h"
#include "engine/toolkit.h"
#include "languages/shared/frame.h"

namespace south_asian {
namespace {

using engine::SStr;
using rule_ops::Cat;
using rule_ops::Cells;
using rule_ops::SetCell;

// Tables of the generator by person (1sg, 2sg, 3sg, 1pl, 2pl, 3pl); every form
// is masculine.
using PersonTable = std::array<std::string_view, 6>;
// The participle ending of the number: boltaa, bolte.
constexpr PersonTable kParticiple{"aa", "aa", "aa", "e", "e", "e"};
// The past auxiliary: boltaa Taa.
constexpr PersonTable kPast{"Taa", "Taa", "Taa", "Te", "Te", "Te"};
// The present auxiliary: boltaa huuN.
constexpr PersonTable kPresent{"huuN", "hai", "hai", "haiN", "ho", "haiN"};
// The subjunctive auxiliary behind its "h": boltaa huuN, boltaa ho, and the
// presumptive's boltaa huuNgaa.
constexpr PersonTable kAuxiliarySubjunctive{"uuN", "o", "o", "oN", "o", "oN"};
// The subjunctive ending of the verb: boluuN, bole.
constexpr PersonTable kSubjunctive{"uuN", "e", "e", "eN", "o", "eN"};
// The subjunctive of honaa (type 10) behind its "h", with the long forms.
constexpr PersonTable kBeSubjunctive{"uuN", "o", "o", "oN;*hoveeN", "o;*hoo", "oN;*hoveeN"};

// The type whose verb (honaa) has fixed forms in sub-tenses 1, 5, 8, 14 and 23.
constexpr int kBeType = 10;

bool IsGlideVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o'; }

// Marks in front of a form: up to three "+".
std::string_view Pluses(int n) { return std::string_view("+++").substr(0, static_cast<std::size_t>(n)); }

// The script step over cells 1 to 6, empty cells included.
void ScriptCells(const Language& lang, Cells& cells) {
  if (lang.script == nullptr) {
    rule_ops::MarkSeries(cells);
    return;
  }
  for (int p = 1; p <= 6; ++p) cells[p] = lang.script(cells[p]);
}

std::string NativeScript(const Language& lang, std::string_view text) {
  return lang.script == nullptr ? AddScriptMarker(text) : lang.script(text);
}

}  // namespace

std::string AddScriptMarker(std::string_view text) { return Cat({rule_ops::kSeriesMarker, text}); }

void AnalyseVerb(const Language& lang, std::uint8_t langid, std::string_view verb, engine::VerbRecord& r) {
  r.Stem = verb;
  r.VerbType = static_cast<std::uint8_t>(lang.tables.LookupVerbType(langid, r.Stem, r.OwnRules));
  if (r.VerbType == 0 && engine::EndsWith(r.Stem, "naa")) r.VerbType = 1;
  if (r.VerbType != 0 && r.Stem.size() >= 3) r.Stem.cut(r.Stem.size() - 3);
  rule_ops::RespellStem(r.Stem, r.OwnRules);
  r.Reflexive = 0;
}

std::string BuildInfinitive(const Language& lang, const engine::VerbRecord& r) {
  std::string form = rule_ops::RuledForm(r.Stem, lang.tables.TypeRules(r.VerbType), r.OwnRules);
  if (r.Compound == 1) form = NativeScript(lang, form);
  form += '/';
  return form;
}

std::string ApplyStemRule(const Language& lang, std::string_view stem, int n, int type) {
  const SStr<engine::kStemCap> s(stem);
  const rule_ops::Rule rule = rule_ops::FindRule(rule_ops::SubTenseKey(n, 'a'), lang.tables.TypeRules(type));
  if (!rule) return s.str();
  return Cat({"*", rule.ApplyTo(s)});
}

std::string AddEnding(std::string_view stem, std::string_view ending) {
  const char c = engine::LastChar(stem);
  const char d = engine::At(ending, 1);
  int marks = 0;
  std::string_view glide;
  if (IsGlideVowel(c) && d == 'a') {
    ++marks;
    glide = "y";
  }
  if ((c == 'e' && d == 'e') || (c == 'i' && d == 'i')) {
    ++marks;
    glide = "y";
  }
  // A long vowel shortens before the ending (pii + aa: ++piyaa, chuu + aa: +chuaa).
  if (engine::EndsWith(stem, "ii")) {
    if (glide.empty() && engine::StartsWith(ending, "ii"))
      ending.remove_prefix(2);
    else
      stem.remove_suffix(1);
    ++marks;
  } else if (engine::EndsWith(stem, "uu")) {
    stem.remove_suffix(1);
    ++marks;
  }
  return Cat({Pluses(marks), stem, glide, ending});
}

std::string AddEndingGlide(std::string_view stem, std::string_view ending) {
  if (engine::EndsWith(stem, "ii") || engine::EndsWith(stem, "uu")) {
    stem.remove_suffix(1);
    return Cat({"+", stem, "y", ending});
  }
  const char c = engine::LastChar(stem);
  if ((c == 'a' || c == 'e' || c == 'o') && engine::At(ending, 1) == c) return Cat({"+", stem, "y", ending});
  return Cat({stem, ending});
}

std::string BuildTense(const Language& lang, const engine::VerbRecord& r, int subTense) {
  Cells& cells = engine::State().FormSlots;
  for (int p = 1; p <= 6; ++p) cells[p].clear();
  const std::string_view s = r.Stem;
  const bool be = r.VerbType == kBeType;
  const auto stemRule = [&](int n) { return ApplyStemRule(lang, s, n, r.VerbType); };
  // The perfect participle: the stem of "5a" with the ending of the number
  // (jaa: +*gayaa, *gae), made once for each number.
  const auto perfect = [&](const auto& fill) {
    const std::string r5 = stemRule(5);
    const std::string singular = AddEnding(r5, kParticiple[0]);
    const std::string plural = AddEnding(r5, kParticiple[3]);
    for (int p = 1; p <= 6; ++p) fill(p, p <= 3 ? singular : plural);
  };
  // The subjunctive: the stem of "8a" gliding into its endings (le: *luuN).
  const auto subjunctive = [&](const auto& fill) {
    const std::string r8 = stemRule(8);
    for (int p = 1; p <= 6; ++p) fill(p, AddEndingGlide(r8, kSubjunctive[p - 1]));
  };
  const auto each = [&](const auto& fill) {
    for (int p = 1; p <= 6; ++p) fill(p, kParticiple[p - 1]);
  };

  switch (subTense) {
    case 1:
      if (be) each([&](int p, std::string_view) { SetCell(cells[p], {"*", kPresent[p - 1]}); });
      break;
    case 2:
      each([&](int p, std::string_view m) { SetCell(cells[p], {s, "t", m, " ", kPresent[p - 1]}); });
      break;
    case 3:
      each([&](int p, std::string_view m) { SetCell(cells[p], {s, "t", m, " ", kPast[p - 1]}); });
      break;
    case 4:
      each([&](int p, std::string_view m) { SetCell(cells[p], {s, " rah", m, " ", kPast[p - 1]}); });
      break;
    case 5:
      if (be)
        each([&](int p, std::string_view m) { SetCell(cells[p], {"*hu", m}); });
      else
        perfect([&](int p, std::string_view f) { SetCell(cells[p], {f, " hu", kParticiple[p - 1]}); });
      break;
    case 6:
      perfect([&](int p, std::string_view f) { SetCell(cells[p], {f, " ", kPresent[p - 1]}); });
      break;
    case 7:
      perfect([&](int p, std::string_view f) { SetCell(cells[p], {f, " ", kPast[p - 1]}); });
      break;
    case 8:
      if (be)
        each([&](int p, std::string_view m) { SetCell(cells[p], {"*h", kAuxiliarySubjunctive[p - 1], "g", m}); });
      else
        subjunctive([&](int p, std::string_view f) { SetCell(cells[p], {f, "g", kParticiple[p - 1]}); });
      break;
    // vaalaa: the "one about to" of bolne vaalaa huuN.
    case 9:
      each([&](int p, std::string_view m) { SetCell(cells[p], {s, "ne vaal", m, " ", kPresent[p - 1]}); });
      break;
    case 10:
      each([&](int p, std::string_view m) { SetCell(cells[p], {s, "ne vaal", m, " ", kPast[p - 1]}); });
      break;
    // The plain stem speaks to tuu, the "11a" form (else the stem and "o") to
    // tum: le, *lo; bol, bolo.
    case 11:
      cells[2] = s;
      if (const rule_ops::Rule rule =
              rule_ops::FindRule(rule_ops::SubTenseKey(11, 'a'), lang.tables.TypeRules(r.VerbType)))
        SetCell(cells[5], {"*", rule.ApplyTo(s)});
      else
        SetCell(cells[5], {s, "o"});
      break;
    case 12: {
      const std::string r12 = stemRule(12);
      SetCell(cells[2], {r12, "ie"});
      SetCell(cells[5], {r12, "iyo"});
      break;
    }
    case 13:
      SetCell(cells[2], {stemRule(12), "iegaa"});
      break;
    case 14:
      if (be)
        each([&](int p, std::string_view) { SetCell(cells[p], {"*h", kBeSubjunctive[p - 1]}); });
      else
        subjunctive([&](int p, std::string_view f) { cells[p] = f; });
      break;
    case 15:
      each([&](int p, std::string_view m) { SetCell(cells[p], {s, "t", m, " h", kAuxiliarySubjunctive[p - 1]}); });
      break;
    case 16:
      each([&](int p, std::string_view m) { SetCell(cells[p], {s, " rah", m, " h", kAuxiliarySubjunctive[p - 1]}); });
      break;
    case 17:
      perfect([&](int p, std::string_view f) { SetCell(cells[p], {f, " h", kAuxiliarySubjunctive[p - 1]}); });
      break;
    case 18:
      each([&](int p, std::string_view m) {
        SetCell(cells[p], {s, "ne vaal", m, " h", kAuxiliarySubjunctive[p - 1]});
      });
      break;
    case 19:
      each([&](int p, std::string_view m) { SetCell(cells[p], {s, "t", m}); });
      break;
    // hotaa: the long o is written "o", as in ho.
    case 20:
      each([&](int p, std::string_view m) { SetCell(cells[p], {s, "t", m, " hot", m}); });
      break;
    case 21:
      each([&](int p, std::string_view m) { SetCell(cells[p], {s, " rah", m, " hot", m}); });
      break;
    case 22:
      perfect([&](int p, std::string_view f) { SetCell(cells[p], {f, " hot", kParticiple[p - 1]}); });
      break;
    case 23:
      if (be)
        each([&](int p, std::string_view m) { SetCell(cells[p], {"*h", kAuxiliarySubjunctive[p - 1], "g", m}); });
      break;
    case 24:
      each([&](int p, std::string_view m) {
        SetCell(cells[p], {s, "t", m, " h", kAuxiliarySubjunctive[p - 1], "g", m});
      });
      break;
    case 25:
      each([&](int p, std::string_view m) {
        SetCell(cells[p], {s, " rah", m, " h", kAuxiliarySubjunctive[p - 1], "g", m});
      });
      break;
    case 26:
      perfect([&](int p, std::string_view f) {
        SetCell(cells[p], {f, " h", kAuxiliarySubjunctive[p - 1], "g", kParticiple[p - 1]});
      });
      break;
    default:
      break;
  }
  if (r.Compound == 1) ScriptCells(lang, cells);
  return rule_ops::JoinCells(cells, 6);
}

}  // namespace south_asian
