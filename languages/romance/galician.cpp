// Galician (langid 6).
//
// Built like the Portuguese module: the analyser leaves the infinitive without
// its reflexive "-se" and its last two letters in Stem (fal for falar, sa for
// saír, poñ for pór), and the builders add endings from the Galician ending
// list through AddEnding, which respells the seam. Galician type rules carry
// whole forms with alternatives ("1s", "2s", "7s": a "/" list of six persons,
// each a ";" list), and their marks inside the to-texts. A verb in -ír (or of a
// type with "0r") writes "í" or "ï" for the "i" of some endings (sa+ímos,
// sa+ïamos). Reflexive pronouns join the form without a hyphen (lavome,
// lavamonos), except before the future ending (lavarme-ei). A verb's own "2r"
// gives it the weak preterite of its class where its type's is strong (atraer:
// atraín). The compounds of the verbs that say some forms in one syllable (pon,
// ten, ve) write the acute those forms take at the end of a longer word
// (compón, detén, prevé).
#include "languages/romance/galician.h"

#include <algorithm>
#include <array>

#include "engine/toolkit.h"
#include "languages/romance/romance_kit.h"
#include "languages/shared/rule_reads.h"
#include "languages/shared/rule_ops.h"

using engine::ReplaceLast;
using engine::SStr;
using engine::VerbRecord;
using rule_ops::Cat;
using rule_ops::Cells;
using rule_ops::FindRule;
using rule_ops::Has;

namespace conj_Gal {
namespace {

constexpr rule_ops::LanguageTables kTables{6, "-se"};

// The infinitive endings; the last that matches wins. Rows 1 to 3 give the
// ending each class writes; class 6 is -ír.
constexpr std::array<rule_ops::EndingClass, 6> kInfinitiveEndings{{
    {"ar", 1},
    {"er", 2},
    {"ir", 3},
    {"ór", 2},
    {"or", 2},
    {"ír", 6},
}};

// Before a front vowel an -ar stem keeps its sound: caz+e gives cace.
constexpr std::array<romance::SeamRule, 4> kBeforeFrontVowel{{{"z", "c"}, {"g", "gu"}, {"c", "qu"}, {"gu", "gü"}}};
// Before any other an -er/-ir stem keeps its sound: venc+o gives venzo.
constexpr std::array<romance::SeamRule, 6> kBeforeBackVowel{
    {{"c", "z"}, {"g", "j"}, {"gu", "g"}, {"qu", "c"}, {"qü", "qu"}, {"gü", "gu"}}};
// The same where the u of a stem in "gu" or "qu" is sounded: it stays (delinquo).
constexpr std::array<romance::SeamRule, 4> kBeforeBackVowelSoundedU{
    {{"c", "z"}, {"g", "j"}, {"qü", "qu"}, {"gü", "gu"}}};
// A stem whose last letter ends none of the tails keeps its spelling.
constexpr auto kTailEnds = romance::TailEnds({kBeforeFrontVowel, kBeforeBackVowel});

// The rules that may respell stem before ending under mode; none where the
// mode keeps the stem's consonant before that kind of vowel.
std::span<const romance::SeamRule> SeamRules(std::string_view stem, std::string_view ending, int mode,
                                              std::string_view rules) {
  if (!kTailEnds[static_cast<unsigned char>(engine::LastChar(stem))]) return {};
  if (romance::IsFrontVowel(engine::At(ending, 1)))
    return mode == 1 ? std::span<const romance::SeamRule>(kBeforeFrontVowel) : std::span<const romance::SeamRule>();
  if (mode != 2 && mode != 3 && mode != 6) return {};
  if (romance::SoundedU(stem, rules)) return kBeforeBackVowelSoundedU;
  return kBeforeBackVowel;
}

// Whether the ending's i takes the accent (sa+íche).
bool AcuteI(std::string_view ending, int mode) { return mode == 6 && engine::At(ending, 1) == 'i'; }

// AddEnding(stem, ending, mode, rules) appended to out (a string or a cell),
// rule the seam rule that respells the stem (nullptr for none).
template <class Out>
void AppendEnding(Out& out, std::string_view stem, std::string_view ending, int mode, const romance::SeamRule* rule) {
  if (rule != nullptr) {
    out += '+';
    out += stem.substr(0, stem.size() - rule->tail.size());
    out += rule->replacement;
  } else {
    out += stem;
  }
  if (AcuteI(ending, mode)) {
    out += "+í";
    out += ending.substr(1);
  } else {
    out += ending;
  }
}

}  // namespace

int VerbClass(std::string_view infinitive) {
  static_assert(rule_ops::TwoLetterEndings(kInfinitiveEndings));
  const auto* row = rule_ops::TwoLetterEnding(infinitive, kInfinitiveEndings);
  return row ? row->cls : 0;
}

std::string_view ClassEnding(int cls) {
  return cls >= 1 && cls <= 3 ? kInfinitiveEndings[static_cast<std::size_t>(cls - 1)].ending : "";
}

std::string AddEnding(std::string_view stem, std::string_view ending, int mode, std::string_view rules) {
  std::string s;
  AppendEnding(s, stem, ending, mode, romance::MatchingTail(stem, SeamRules(stem, ending, mode, rules)));
  return s;
}

void SetEnding(Cell& cell, std::string_view stem, std::string_view ending, int mode, std::string_view rules) {
  const romance::SeamRule* rule = romance::MatchingTail(stem, SeamRules(stem, ending, mode, rules));
  if (rule == nullptr && !AcuteI(ending, mode)) {  // stem and ending as they are; a stem that is the cell stays put
    if (stem.data() != cell.data()) cell = stem;
    cell += ending;
    return;
  }
  Cell joined;  // stem may be the cell itself
  AppendEnding(joined, stem, ending, mode, rule);
  cell = joined;
}

}  // namespace conj_Gal

namespace taiv_Gal {
namespace {

using conj_Gal::AddEnding;
using conj_Gal::ClassEnding;
using conj_Gal::kTables;

using conj_Gal::Cell;
using conj_Gal::SetEnding;

// A cell built from a whole-form rule: person p of its to-text, each
// alternative put in place of the from-text in the stem.
std::string WholeForm(std::string_view stem, const rule_ops::Rule& rule, int p) {
  return rule_ops::PersonListCell(stem, rule.from, rule.to, p);
}

// The same for the item of a person, put together in the cell.
void SetWholeForm(Cell& cell, std::string_view stem, std::string_view from, std::string_view item) {
  cell.clear();
  bool first = true;
  rule_ops::ForEachAlternative(item, [&](std::string_view a) {
    if (!first) cell += ';';
    first = false;
    cell += ReplaceLast(stem, from, a);
  });
}

// Cells 1 to 6 of a row from a whole-form rule, the items of its "/" list
// taken in turn (item p is person p's, "" past the list's end).
void SetWholeForms(Cells& row, std::string_view stem, const rule_ops::Rule& rule) {
  rule_ops::ListItems items(rule.to, '/');
  for (int p = 1; p <= 6; ++p) SetWholeForm(row[p], stem, rule.from, items.Next());
}

// text and, after ";", the rule's respelling of it. A second-form rule is
// written for the spelling the type's verbs share; on a verb spelled otherwise
// (0b{ice>eci} on dicir) it changes nothing, and the form is not given twice.
std::string WithSecondForm(std::string_view text, const rule_ops::Rule& rule) {
  std::string second = rule.ApplyTo(text);
  return second == text ? std::string(text) : Cat({text, ";", second});
}

// Whether s holds a vowel.
bool HasVowel(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char ch) { return engine::IsVowel(ch); });
}

// The stem of the simple verb of the types whose compounds stress on their last
// syllable a form the simple verb says in one: pon, compón; tes, detés; ve,
// prevé; vin, convín. "" for the other types.
std::string_view SimpleVerbStem(int type) {
  switch (type) {
    case 24: return "dic";
    case 33: return "fac";
    case 55: return "poñ";
    case 64: return "r";
    case 72: return "t";
    case 78:
    case 79: return "v";
    default: return {};
  }
}

// The letters of a compound's prefix (com of compor); 0 for the simple verb
// and for a stem that only ends like it with no syllable in front.
std::size_t PrefixLetters(std::string_view stem, int type) {
  const std::string_view simple = SimpleVerbStem(type);
  if (simple.empty() || stem.size() <= simple.size() || !engine::EndsWith(stem, simple)) return 0;
  const std::string_view prefix = stem.substr(0, stem.size() - simple.size());
  return HasVowel(prefix) ? prefix.size() : 0;
}

// An alternative of a compound with the acute its last syllable takes where
// the simple verb's form is that one syllable, of one vowel and ending in a
// vowel, n or s: comp+ó*n, cont+és, conv*én (not satisfai or conveu, whose
// vowels are two, nor a form that already has its accent). "+" goes in front
// of the vowel unless a mark stands there already.
std::string AccentCompound(std::string_view form, std::size_t prefixLetters) {
  std::size_t at = 0;
  for (std::size_t letters = 0; at < form.size() && letters < prefixLetters; ++at)
    if (!engine::IsMark(form[at])) ++letters;
  int runs = 0;
  int runLength = 0;
  bool inVowels = false;
  std::size_t vowelAt = 0;
  char last = '\0';
  for (std::size_t k = at; k < form.size(); ++k) {
    const char ch = form[k];
    if (engine::IsMark(ch)) continue;
    const bool vowel = engine::IsVowel(ch);
    if (vowel) {
      if (engine::UnaccentChar(ch) != ch) return std::string(form);
      if (!inVowels) {
        ++runs;
        runLength = 0;
      }
      ++runLength;
      vowelAt = k;
    }
    inVowels = vowel;
    last = ch;
  }
  if (runs != 1 || runLength != 1 || !(engine::IsVowel(last) || last == 'n' || last == 's')) return std::string(form);
  const bool marked = vowelAt > 0 && (form[vowelAt - 1] == '*' || form[vowelAt - 1] == '+');
  return Cat(
      {form.substr(0, vowelAt), marked ? "" : "+", engine::AccentVowel(form[vowelAt]), form.substr(vowelAt + 1)});
}

// The cells of persons of a compound of those types with their accents.
void AccentCompoundCells(Cells& c, std::string_view persons, const VerbRecord& r) {
  const std::size_t prefix = PrefixLetters(r.Stem.view(), r.VerbType);
  if (prefix == 0) return;
  rule_ops::RewriteCells(c, persons, [&](int, std::string_view cell) {
    return rule_ops::MapAlternatives(cell, [&](std::string_view a) { return AccentCompound(a, prefix); });
  });
}

// The i of a 1st or 2nd plural ending accented (sa+ímos), never an i of the
// stem's first letters (distraemos keeps the i of dis-).
void AccentEndingI(Cell& cell, std::size_t stemLetters) {
  const std::string_view form = cell.view();
  std::size_t i = form.size();
  for (std::size_t k = 0, letters = 0; k < form.size(); ++k) {
    if (engine::IsMark(form[k])) continue;
    if (letters >= stemLetters && form[k] == 'i') i = k;
    ++letters;
  }
  if (i < form.size()) cell = Cat({form.substr(0, i), "+í", form.substr(i + 1)});
}

// The present indicative and subjunctive, built together, in cells of at most
// 36 characters.
constexpr int kPresentCellCap = 36;
using Present = romance::PresentRows;

// Both rows of the present; only the rows asked for get their endings.
Present BuildPresentCells(const VerbRecord& r, romance::Rows asked) {
  // All the present's keys begin with "1": rules without it are as good as
  // none, and are not searched key by key.
  const std::string_view typeRules = kTables.TypeRules(r.VerbType);
  const std::string_view tr = typeRules.find('1') == std::string_view::npos ? std::string_view() : typeRules;
  const std::string_view stem = r.Stem.view();
  const int cls = r.ConjClass;
  Present c(kPresentCellCap);
  c.Fill(stem);

  if (r.ClassFlag && !Has("1b", tr)) {  // sa+io, sa+ia
    c.ind[1] += "+i";
    for (int p = 1; p <= 6; ++p) c.subj[p] += "+i";
  }
  if (const auto rule = FindRule("1a", tr)) {
    rule_ops::ReplaceInCells(c.ind, "1", rule.from, rule.to, "*");
    rule_ops::ReplaceInCells(c.subj, "123456", rule.from, rule.to, "*");
  }
  if (const auto rule = FindRule("1b", tr)) {  // the to-text carries its mark: 1b{u>+ú}
    rule_ops::ReplaceInCells(c.ind, "1236", rule.from, rule.to);
    rule_ops::ReplaceInCells(c.subj, "1236", rule.from, rule.to);
  }
  if (const auto rule = FindRule("1d", tr)) rule_ops::ReplaceInCells(c.ind, "236", rule.from, rule.to);
  c.Clip();

  const auto whole = FindRule("1s", tr);
  const auto wholeSubj = FindRule("1t", tr);
  const int indFirst = cls == 1 ? 0 : cls == 2 ? 6 : 12;
  const int subjFirst = cls == 1 ? 18 : 24;
  const bool indicative = romance::Wants(asked, romance::Rows::Indicative);
  const bool subjunctive = romance::Wants(asked, romance::Rows::Subjunctive);
  // The rows never read each other from here on: a row nobody asked for is
  // left as it is.
  const bool endings = cls >= 1 && cls <= 3;
  if (indicative && whole)
    SetWholeForms(c.ind, stem, whole);
  else if (indicative && endings)
    for (int p = 1; p <= 6; ++p) SetEnding(c.ind[p], c.ind[p], kTables.SuffixItem(indFirst + p), cls, r.OwnRules);
  if (subjunctive && wholeSubj)
    SetWholeForms(c.subj, stem, wholeSubj);
  else if (subjunctive && endings)
    for (int p = 1; p <= 6; ++p) SetEnding(c.subj[p], c.subj[p], kTables.SuffixItem(subjFirst + p), cls, r.OwnRules);
  c.Clip();

  if (r.ClassFlag && r.VerbType != 47) {  // sa+ímos, sa+ídes
    AccentEndingI(c.ind[4], stem.size());
    AccentEndingI(c.ind[5], stem.size());
  }

  if (r.Reflexive) {  // lavome, lavamonos
    for (int p = 1; p <= 6; ++p) {
      c.ind[p] = romance::AddEnclitic(kTables, c.ind[p], r.Reflexive, p);
      c.subj[p] = romance::AddEnclitic(kTables, c.subj[p], r.Reflexive, p);
    }
  }
  if (const auto second = FindRule("1c", tr))
    for (int p = 1; p <= 6; ++p) c.subj[p] = WithSecondForm(c.subj[p], second);
  AccentCompoundCells(c.ind, "123456", r);  // compón, detés, prevé
  AccentCompoundCells(c.subj, "123456", r);
  c.Clip();
  return c;
}

// Whether the verb is pór itself, whose short infinitive has one syllable and
// so its accent (p+ór; compor, supor take none).
bool IsPor(const VerbRecord& r) { return r.VerbType == 55 && r.Stem.view() == "poñ"; }

}  // namespace

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, VerbRecord& r) {
  static constexpr std::uint8_t kDefaultType[] = {0, 14, 77, 49};
  r.Stem = infinitive;
  r.Reflexive = 0;
  if (engine::EndsWith(r.Stem, "-se")) {
    r.Stem = engine::DropLast(r.Stem, 3);
    r.Reflexive = 1;
  }
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));

  // The infinitive the builders stand on, for the types whose verbs are also
  // written otherwise.
  std::string verb(r.Stem.view());
  switch (r.VerbType) {
    case 24:
      if (engine::EndsWith(verb, "ecir")) verb = ReplaceLast(verb, "ecir", "icer");
      break;
    case 47:  // ouvir: oír
      verb = ReplaceLast(verb, "uvir", "ír");
      break;
    case 55:  // pór, compor: poñer, compoñer
      if (engine::EndsWith(verb, "or") || engine::EndsWith(verb, "ór")) verb = Cat({engine::DropLast(verb, 2), "oñer"});
      break;
    case 89:
    case 91:  // recibir: receber
      verb = ReplaceLast(verb, "ibir", "eber");
      break;
    default:
      break;
  }
  r.Stem = verb;
  if (r.VerbType > 0) {
    if (const auto rule = FindRule("0x", kTables.TypeRules(r.VerbType))) r.Stem = rule.ApplyTo(r.Stem);
    if (const auto rule = FindRule("0x", r.OwnRules)) r.Stem = rule.ApplyTo(r.Stem);
  }

  r.ConjClass = static_cast<std::uint8_t>(conj_Gal::VerbClass(r.Stem));
  r.ClassFlag = 0;
  if (r.ConjClass == 6) {
    r.ConjClass = 3;
    r.ClassFlag = 1;
  }
  if (r.VerbType == 0) r.VerbType = kDefaultType[r.ConjClass];
  if (Has("0r", kTables.TypeRules(r.VerbType))) r.ClassFlag = 1;
  r.Stem = engine::DropLast(r.Stem, 2);
}

// The class ending of the infinitives; a verb in -ír writes its accent (sa+ír).
std::string_view InfinitiveEnding(const VerbRecord& r) {
  return r.ClassFlag && r.ConjClass == 3 ? "+ír" : ClassEnding(r.ConjClass);
}

std::string BuildInfinitive(VerbRecord r) {
  const std::string_view tr = kTables.TypeRules(r.VerbType);
  std::string ending(InfinitiveEnding(r));
  if (r.Reflexive) ending += "-se";
  std::string text = Cat({r.Stem, ending});
  // The second infinitive: dicir;decir.
  if (const auto second = FindRule("0b", tr)) text = WithSecondForm(text, second);
  if (const auto second = FindRule("0b", r.OwnRules)) text = WithSecondForm(text, second);
  if (IsPor(r)) text = ReplaceLast(text, "o", "+ó");  // poñer;p+ór
  return Cat({text, "/"});
}

std::string BuildPersonalInfinitive(VerbRecord r) {
  const std::string_view tr = kTables.TypeRules(r.VerbType);
  // Every person keeps the infinitive's accent: o+ír, o+íres, o+írmos.
  const std::string base = engine::Cut(Cat({r.Stem, InfinitiveEnding(r)}), 32);
  const auto second = FindRule("0b", tr);
  Cells c;
  for (int p = 1; p <= 6; ++p) {
    c[p] = base;
    c[p] += kTables.SuffixItem(78 + p);
    if (r.Reflexive) {  // lavarme, lavarmonos
      if (p == 4) c[p].cut(c[p].size() - 1);
      c[p] += kTables.PronounItem(r.Reflexive, p);
    }
    if (second) c[p] = WithSecondForm(c[p], second);
    if (IsPor(r) && (p == 1 || p == 3)) rule_ops::ReplaceInCell(c[p], "o", "+ó");
  }
  return rule_ops::JoinCells(c);
}

std::string BuildPresent(VerbRecord r) {
  Present c = BuildPresentCells(r, romance::RowOf(r.Mood));
  return r.Mood == 0 ? rule_ops::JoinCells(c.ind) : rule_ops::JoinCells(c.subj);
}

std::string BuildImperative(VerbRecord r) {
  Present p = BuildPresentCells(r, romance::Rows::Both);
  Cells c;
  for (int k : {3, 4, 6}) c[k] = p.subj[k];
  c[1] = "";
  c[2] = p.ind[3];
  c[5] = p.ind[5];

  if (r.VerbType == 37) c[5] = rule_ops::AlternativeOf(c[5], 1);
  if (r.Reflexive) {
    // lavase: lavate; lavadesvos: lavadevos
    c[2] = ReplaceLast(c[2], kTables.PronounItem(r.Reflexive, 3), kTables.PronounItem(r.Reflexive, 2));
    std::string second(c[5].view());
    engine::Delete(second, engine::LastPos("vos", second) - 1, 1);
    c[5] = second;
  } else {  // falade
    c[5] = rule_ops::MapAlternatives(c[5], [](std::string_view a) { return engine::DropLast(a, 1); });
  }
  if (r.VerbType == 69) {  // sé, sede
    c[2] = ReplaceLast(c[2], "é", "*sé");
    c[5] = ReplaceLast(c[5], "o", "e");
  }
  return rule_ops::JoinCells(c);
}

std::string BuildPast(VerbRecord r) {
  const std::string_view tr = kTables.TypeRules(r.VerbType);
  Cells c;
  for (int p = 1; p <= 6; ++p) {
    c[p] = r.Stem;
    c[p] += kTables.SuffixItem((r.ConjClass == 1 ? 30 : 36) + p);
    if (r.ClassFlag && (p == 4 || p == 5)) rule_ops::ReplaceInCell(c[p], "i", "+ï");  // sa+ïamos
    if (r.Reflexive) c[p] = romance::AddEnclitic(kTables, c[p], r.Reflexive, p);
  }
  if (r.VerbType == 47) {  // oía;ouvía
    rule_ops::AddReplacedAlternative(c, "1236", "o", "ouv");
    rule_ops::AddReplacedAlternative(c, "45", "+ï", "uví");
  } else if (r.VerbType == 89 || r.VerbType == 91) {  // recebía;recibía
    rule_ops::AddReplacedAlternative(c, "123456", "eb", "ib");
  }
  if (const auto whole = FindRule("7s", tr)) SetWholeForms(c, r.Stem, whole);  // era, tiña
  return rule_ops::JoinCells(c);
}

std::string BuildPreterite(VerbRecord r) {
  // Own rules with "2r" give the verb the weak preterite of its class though its
  // type's is strong: atraer has traer's present but atraín, atraeu.
  const std::string_view tr = Has("2r", r.OwnRules) ? std::string_view() : kTables.TypeRules(r.VerbType);
  const std::string stem(r.Stem.view());
  const int cls = r.ConjClass;
  Cells c;
  rule_ops::FillCells(c, stem);
  if (Has("2", tr)) {  // the strong preterite's stems
    if (const auto one = FindRule("2a", tr)) {
      rule_ops::FillCells(c, one.ApplyTo(stem));
    } else if (const auto two = FindRule("2b", tr)) {
      rule_ops::FillCells(c, ReplaceLast(stem, two.from, rule_ops::ListItem(two.to, 1, ',')));
      c[3] = ReplaceLast(stem, two.from, rule_ops::ListItem(two.to, 2, ','));
    }
  }
  if (Has("2w", tr)) {  // fixen, fixeche, fixo
    for (int p = 1; p <= 6; ++p) c[p] += kTables.SuffixItem(96 + p);
  } else if (const auto whole = FindRule("2s", tr)) {
    SetWholeForms(c, stem, whole);
  } else {
    const int mode = r.ClassFlag ? 6 : cls;
    for (int p = 1; p <= 6; ++p) SetEnding(c[p], stem, kTables.SuffixItem(6 * cls + 36 + p), mode, r.OwnRules);
    if (!HasVowel(stem)) c[1] = ReplaceLast(c[1], "í", "i");  // one syllable: rin
  }

  if (r.Mood == 0 && r.FutureSelector != 0) {
    if (r.Reflexive)
      for (int p = 1; p <= 6; ++p) c[p] = romance::AddEnclitic(kTables, c[p], r.Reflexive, p);
    AccentCompoundCells(c, "123456", r);  // convín, prevín
    // Dialect forms: comiche;com½eche, partiu;part½eu.
    const auto dialect = [&](int p) { c[p] = Cat({c[p], ";", engine::ReplaceLastInAlternatives(c[p], "i", "½e")}); };
    if (engine::Opt().OptLGal_2sg4 && cls == 2) dialect(2);
    if (engine::Opt().OptLGal_3sg1 && cls == 3) dialect(3);
    return rule_ops::JoinCells(c);
  }

  // The pluperfect and the two subjunctives stand on every form of the 3rd
  // plural preterite: fala-ron; recebe-ron;recibi-ron.
  // The 1st and 2nd plural of the imperfect subjunctive are stressed on the
  // base's last vowel, which takes the acute: cantásemos, tivésedes.
  const bool imperfectSubjunctive = r.Mood != 0 && r.FutureSelector == 0;
  static constexpr std::string_view kPlainVowels = "aeiou";
  static constexpr std::string_view kAcuteVowels = "áéíóú";  // the same vowels, position for position
  Cells derived;
  rule_ops::ForEachAlternative(c[6].view(), [&](std::string_view third) {
    const std::string_view base = third.substr(0, third.size() - std::min<std::size_t>(third.size(), 3)).substr(0, 30);
    for (int p = 1; p <= 6; ++p) {
      Cell form(base);
      if (imperfectSubjunctive && (p == 4 || p == 5))
        if (const std::size_t v = kPlainVowels.find(engine::LastChar(base)); v != std::string_view::npos) {
          form.cut(form.size() - 1);
          form += kAcuteVowels[v];
        }
      if (r.FutureSelector != 0) form += "r";
      form += kTables.SuffixItem((r.FutureSelector != 0 ? 78 : r.Mood != 0 ? 60 : 66) + p);
      if (r.Reflexive) form = romance::AddEnclitic(kTables, form, r.Reflexive, p);
      derived[p] += ';';
      derived[p] += form;
    }
  });
  // Each list began with the ";" of its first form.
  for (int p = 1; p <= 6; ++p) derived[p] = derived[p].view().substr(std::min(derived[p].size(), 1));
  return rule_ops::JoinCells(derived);
}

std::string BuildFuture(VerbRecord r) {
  const std::string_view tr = kTables.TypeRules(r.VerbType);
  const std::string stem(r.Stem.view());
  const int type = r.VerbType;
  std::string base = (type == 24 || type == 33) ? Cat({"*", engine::DropLast(stem, 1), "r"})  // dir, far
                                                : Cat({stem, ClassEnding(r.ConjClass)});
  if (r.Reflexive) {
    if (type == 24) base = ReplaceLast(base, "ir", "i");
    if (type == 33 || type == 74) base = ReplaceLast(base, "ar", "á");
  }
  const auto whole = FindRule("6s", tr);  // poñerei;porei
  const std::string_view stems = whole ? rule_ops::ListItem(whole.to, 1) : std::string_view();
  Cells c;
  for (int p = 1; p <= 6; ++p) {
    const std::string_view ending = kTables.SuffixItem((r.FutureSelector != 0 ? 72 : 36) + p);
    if (whole) {
      c[p] = rule_ops::MapAlternatives(stems, [&](std::string_view a) {
        return Cat({ReplaceLast(stem, whole.from, a), ending});
      });
    } else {
      c[p] = base;
      if (r.Reflexive) {  // lavarme-ei
        c[p] += kTables.PronounItem(r.Reflexive, p);
        c[p] += "-";
      }
      c[p] += ending;
    }
  }
  return rule_ops::JoinCells(c);
}

std::string BuildGerund(VerbRecord r) {
  const std::string_view tr = kTables.TypeRules(r.VerbType);
  const std::string stem(r.Stem.view());
  std::string g;
  if (r.VerbType == 55) {
    g = Cat({"*", stem, "ondo"});
  } else if (r.ConjClass == 1) {
    g = Cat({stem, "ando"});
  } else if (r.ConjClass == 2) {
    g = AddEnding(stem, "endo", 2, r.OwnRules);
  } else if (r.ConjClass == 3) {
    g = AddEnding(stem, "indo", 3, r.OwnRules);
    if (r.ClassFlag) g = ReplaceLast(g, "i", "+í");  // sa+índo
  } else {
    g = stem;
  }
  if (r.Reflexive) g += "-se";
  if (const auto second = FindRule("5b", tr)) g = WithSecondForm(g, second);
  if (const auto whole = FindRule("5s", tr)) g = WholeForm(stem, whole, 1);
  return Cat({g, "/"});
}

std::string BuildParticiple(VerbRecord r, int /*kind*/) {
  const std::string_view tr = kTables.TypeRules(r.VerbType);
  const std::string stem(r.Stem.view());
  std::string p;
  if (const auto rule = FindRule("4a", tr)) {
    p = "*";
    p += rule.ApplyTo(stem);
  } else if (const auto own = FindRule("4a", r.OwnRules)) {
    p = "*";
    p += own.to;
  } else {
    p = stem;
    p += r.ConjClass == 1 ? "ado" : "ido";
    if (r.ClassFlag) p = ReplaceLast(p, "i", "+í");  // sa+ído
  }
  if (const auto second = FindRule("4b", tr)) p = WithSecondForm(p, second);
  if (const auto own = FindRule("4b", r.OwnRules)) {
    p += ";*";
    p += own.to;
  }
  if (r.Reflexive) p.insert(0, "_");
  p += '/';
  return p;
}

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildInfinitive = BuildInfinitive,
    .BuildPresent = BuildPresent,
    .BuildPast = BuildPast,
    .BuildPreterite = BuildPreterite,
    .BuildFuture = BuildFuture,
    .BuildImperative = BuildImperative,
    .BuildParticiple = BuildParticiple,
    .BuildGerund = BuildGerund,
    .BuildPersonalInfinitive = BuildPersonalInfinitive,
};

}  // namespace taiv_Gal
