// Portuguese (langid 2).
//
// The analyser leaves the infinitive without its reflexive "-se" and its last
// two letters in Stem (fal for falar, p for pôr, comp for compor); the builders
// add endings from the Portuguese ending list, most of them through AddEnding,
// which respells the seam (fic+e gives +fique). A verb type's rule string holds
// the stem changes of the present ("1a" to "1j", whole forms "1s"/"1t"), the
// strong preterite ("2a", "2b", "2s", "2g") and the participle ("4a", "4b"); the
// verb's own rules carry its spellings under the two norms ("P": stored
// European, "B": stored Brazilian, "T": a second infinitive) and its own
// participles.
//
// The spelling norm optLPor_brazil: 0 European, 1 European with the Brazilian
// spelling as an alternative labelled " (B)", 2 Brazilian with the European one
// labelled " (P)", 3 Brazilian. optLPor_archaic marks the 2nd plural "½".
// Reflexive verbs carry their pronoun behind the form with a hyphen
// (lavo-me, lavamo-nos, lavar-se-á).
#include "languages/romance/portuguese.h"

#include <array>

#include "engine/toolkit.h"
#include "languages/romance/romance_kit.h"
#include "languages/shared/rule_reads.h"
#include "languages/shared/rule_ops.h"

using engine::SStr;
using engine::VerbRecord;
using rule_ops::Cat;
using rule_ops::Cells;
using romance::Wants;
using rule_ops::FindRule;

namespace conj_Por {
namespace {

constexpr rule_ops::LanguageTables kTables{2, "-se"};

// The infinitive endings; the last that matches wins. Rows 1 to 3 give the
// ending each class writes.
constexpr std::array<rule_ops::EndingClass, 5> kInfinitiveEndings{{
    {"ar", 1},
    {"er", 2},
    {"ir", 3},
    {"ôr", 2},
    {"or", 2},
}};

// Before a front vowel an -ar stem keeps its sound: fic+e gives fique.
constexpr std::array<romance::SeamRule, 4> kBeforeFrontVowel{{{"ç", "c"}, {"g", "gu"}, {"c", "qu"}, {"gu", "gü"}}};
// Before any other an -er/-ir stem keeps its sound: conhec+o gives conheço.
constexpr std::array<romance::SeamRule, 6> kBeforeBackVowel{
    {{"c", "ç"}, {"g", "j"}, {"gu", "g"}, {"qu", "c"}, {"qü", "qu"}, {"gü", "gu"}}};
// The same where the u of a stem in "gu" or "qu" is sounded: it stays (delinquo).
constexpr std::array<romance::SeamRule, 4> kBeforeBackVowelSoundedU{
    {{"c", "ç"}, {"g", "j"}, {"qü", "qu"}, {"gü", "gu"}}};
// A stem whose last letter ends none of the tails keeps its spelling.
constexpr auto kTailEnds = romance::TailEnds({kBeforeFrontVowel, kBeforeBackVowel});

// stem + ending as AddEnding writes them, in parts: "+" where the seam respells
// the stem, the stem without the respelled tail, the tail's new spelling.
struct Seamed {
  std::string_view mark;
  std::string_view kept;
  std::string_view tail;
};

Seamed Seam(std::string_view stem, std::string_view ending, int mode, std::string_view rules) {
  if (!kTailEnds[static_cast<unsigned char>(engine::LastChar(stem))]) return {{}, stem, {}};
  const romance::SeamRule* rule = nullptr;
  if (romance::IsFrontVowel(engine::At(ending, 1))) {
    if (mode == 1) rule = romance::MatchingTail(stem, kBeforeFrontVowel);
  } else if (mode == 2 || mode == 3) {
    rule = romance::SoundedU(stem, rules) ? romance::MatchingTail(stem, kBeforeBackVowelSoundedU)
                                           : romance::MatchingTail(stem, kBeforeBackVowel);
  }
  if (rule == nullptr) return {{}, stem, {}};
  return {"+", stem.substr(0, stem.size() - rule->tail.size()), rule->replacement};
}

// A stem in "o" before the ending "o" (voo, vôo).
bool DoubledO(std::string_view stem, std::string_view ending) { return engine::LastChar(stem) == 'o' && ending == "o"; }

}  // namespace

int VerbClass(std::string_view infinitive) {
  static_assert(rule_ops::TwoLetterEndings(kInfinitiveEndings));
  const auto* row = rule_ops::TwoLetterEnding(infinitive, kInfinitiveEndings);
  return row ? row->cls : 0;
}

std::string_view ClassEnding(int cls) {
  return cls >= 1 && cls <= 3 ? kInfinitiveEndings[static_cast<std::size_t>(cls - 1)].ending : "";
}

bool TakesAcuteI(int type) { return type == 17 || type == 25 || type == 44 || type == 56 || type == 66 || type == 70; }

int SpellingNorm() {
  // Values above 3 have no meaning of their own: they write as norm 0.
  const int norm = engine::Opt().optLPor_brazil;
  return norm <= 3 ? norm : 0;
}

std::string AddEnding(std::string_view stem, std::string_view ending, int mode, std::string_view rules) {
  if (DoubledO(stem, ending)) {
    const std::string plain = Cat({stem, "o"});
    const std::string circumflex = Cat({engine::ReplaceLast(stem, "o", "ô"), "o"});
    switch (SpellingNorm()) {
      case 1:
        return Cat({plain, ";", circumflex, " (B)"});
      case 2:
        return Cat({circumflex, ";", plain, " (P)"});
      case 3:
        return circumflex;
      default:
        return plain;
    }
  }
  const Seamed s = Seam(stem, ending, mode, rules);
  return Cat({s.mark, s.kept, s.tail, ending});
}

void SetEnding(Cell& cell, std::string_view stem, std::string_view ending, int mode, std::string_view rules,
               std::string_view mark) {
  if (DoubledO(stem, ending)) {
    cell = Cat({mark, AddEnding(stem, ending, mode, rules)});
    return;
  }
  const Seamed s = Seam(stem, ending, mode, rules);
  if (mark.empty() && s.mark.empty()) {  // stem and ending as they are; a stem that is the cell stays put
    if (stem.data() != cell.data()) cell = stem;
    cell += ending;
    return;
  }
  if (stem.data() == cell.data()) {  // marks go in front of the cell itself: put together aside
    rule_ops::SetCell(cell, {mark, s.mark, s.kept, s.tail, ending});
    return;
  }
  cell = mark;
  cell += s.mark;
  cell += s.kept;
  cell += s.tail;
  cell += ending;
}

void ApplyPersonVariants(std::string& forms, int first) {
  // ensimesmar-se: the "si" of the stem follows the person.
  static constexpr std::string_view kSelf[] = {"mmim", "nti", "nsi", "nnos", "nvos", "nsi"};
  Cells c;
  for (int p = 2; p < first && p <= 6; ++p) c[p] = engine::SlashItemView(forms, p);
  for (int p = std::max(first, 1); p <= 6; ++p)
    c[p] = Cat({"*", engine::ReplaceLast(engine::SlashItemView(forms, p), "nsi", kSelf[p - 1])});
  if (first > 1) c[1] = "";
  forms = rule_ops::JoinCells(c);
}

}  // namespace conj_Por

namespace taiv_Por {
namespace {

using conj_Por::AddEnding;
using conj_Por::ClassEnding;
using conj_Por::SpellingNorm;
using conj_Por::kTables;
using engine::ReplaceLast;
using engine::StripMarks;

using conj_Por::Cell;
using conj_Por::SetEnding;

bool Archaic() { return engine::Opt().optLPor_archaic != 0; }

using rule_ops::RuleKeys;

bool IsOneOf(int type, std::initializer_list<int> types) {
  for (int t : types)
    if (t == type) return true;
  return false;
}

// The reflexive pronoun of a person, behind the whole text.
struct Enclitic {
  int reflexive;
  std::string operator()(std::string_view form, int person) const {
    return romance::AddEnclitic(kTables, form, reflexive, person);
  }
};

// The to-text of a rule turned back into its from-text, as the other norm's
// spelling. Only a real respelling counts: an empty to-text (a letter the
// rule deletes) cannot be put back, since nothing tells where it stood, and
// a to-text the text lacks would give the text itself.
bool TurnBack(std::string_view text, const rule_ops::Rule& rule, std::string& out) {
  if (rule.to.empty() || engine::LastPos(rule.to, text) == 0) return false;
  out = ReplaceLast(text, rule.to, rule.from);
  return true;
}

// The list of a type-92 verb (ensimesmar-se) gets the person forms of its "si".
std::string Finish(std::string list, const VerbRecord& r, int first = 1) {
  if (r.VerbType == 92) conj_Por::ApplyPersonVariants(list, first);
  return list;
}

// --- present ---------------------------------------------------------------------

// The present's cells hold at most 36 characters.
constexpr int kPresentCellCap = 36;
using Present = romance::PresentRows;

// The mark of a present stem rule: "+" when it only puts the acute accent on a
// vowel (i to í), "*" for any other change.
std::string_view AccentTestMark(const rule_ops::Rule& rule) {
  return rule.from.size() == 1 && rule.to.view() == engine::AccentVowel(rule.from.at(1)) ? "+" : "*";
}

// Step 2: the stem rules of the type, each on its indicative and subjunctive
// persons.
void ApplyStemRules(Present& c, const VerbRecord& r, const RuleKeys& tr, romance::Rows asked) {
  const bool ind = Wants(asked, romance::Rows::Indicative);
  const bool subj = Wants(asked, romance::Rows::Subjunctive);
  struct StemRule {
    std::string_view key;
    std::string_view ind;
    std::string_view subj;
    std::string_view mark;  // "" for the accent test
  };
  static constexpr StemRule kStemRules[] = {
      {"1a", "1", "123456", "*"}, {"1b", "1236", "123456", "*"}, {"1c", "1236", "1236", ""}, {"1d", "123", "123", "+"},
      {"1e", "23", "", "*"},      {"1f", "", "123456", ""},      {"1j", "236", "", ""},
  };
  for (const StemRule& k : kStemRules) {
    rule_ops::Rule rule = tr.Find(k.key);
    if (!rule) continue;
    if (k.key == "1j" && r.VerbType == 8) rule.from = std::string(1, engine::LastChar(r.Stem));
    const std::string_view mark = k.mark.empty() ? AccentTestMark(rule) : k.mark;
    if (ind) rule_ops::ReplaceInCells(c.ind, k.ind, rule.from, rule.to, mark);
    if (subj) rule_ops::ReplaceInCells(c.subj, k.subj, rule.from, rule.to, mark);
  }
  // Whole forms: item p of a comma list of six.
  const auto setWholeForms = [](rule_ops::Cells& row, const rule_ops::Rule& whole) {
    rule_ops::ListItems items(whole.to, ',');
    for (int p = 1; p <= 6; ++p) rule_ops::ReplaceInCell(row[p], whole.from, items.Next(), "*");
  };
  if (ind)
    if (const auto whole = tr.Find("1s")) setWholeForms(c.ind, whole);
  if (subj)
    if (const auto whole = tr.Find("1t")) setWholeForms(c.subj, whole);
}

// Step 3: the endings of the indicative.
void AddIndicativeEndings(Present& c, const VerbRecord& r, const RuleKeys& tr) {
  const int type = r.VerbType;
  const int cls = r.ConjClass;
  const bool ownSecondEndings = cls == 2 && tr.Has("1h");
  const bool ownThirdEndings = cls == 3 && tr.Has("1i");
  const auto seam = [&](int p, int item) { SetEnding(c.ind[p], c.ind[p], kTables.SuffixItem(item), cls, r.OwnRules); };
  const auto plain = [&](int p, int item) { c.ind[p] += kTables.SuffixItem(item); };
  const auto acuteI = [&](int p, int item) {  // ímos, ís
    SetEnding(c.ind[p], c.ind[p], ReplaceLast(kTables.SuffixItem(item), "i", "í"), cls, r.OwnRules);
  };
  for (int p = 1; p <= 6; ++p) {
    const bool secondOrThird = p == 2 || p == 3;
    const bool firstOrSecondPlural = p == 4 || p == 5;
    switch (cls) {
      case 1:
        seam(p, p);
        break;
      case 2:
        if (IsOneOf(type, {24, 52, 74}))  // trago: the stem consonant stays
          plain(p, 6 + p);
        else if (IsOneOf(type, {25, 44, 70}) && secondOrThird)  // móis, mói
          seam(p, 24 + p);
        else if (ownSecondEndings)  // veio, lês
          SetEnding(c.ind[p], c.ind[p], kTables.SuffixItem(18 + p), cls, r.OwnRules, "*");
        else
          seam(p, 6 + p);
        break;
      case 3:
        if (ownThirdEndings) {
          rule_ops::SetCell(c.ind[p], {"*", c.ind[p], kTables.SuffixItem(24 + p)});
        } else if (type == 8) {
          secondOrThird ? plain(p, 24 + p) : seam(p, 12 + p);
        } else if (type == 17) {  // constróis, construímos, construem
          if (secondOrThird)
            plain(p, 24 + p);
          else if (firstOrSecondPlural)
            acuteI(p, 12 + p);
          else
            plain(p, 12 + p);
        } else if (r.ClassFlag && firstOrSecondPlural) {
          acuteI(p, 12 + p);
        } else {
          seam(p, 12 + p);
        }
        break;
      default:
        break;
    }
  }
}

// Step 5: the endings of the subjunctive (the class as step 4 left it).
void AddSubjunctiveEndings(Present& c, const VerbRecord& r, int cls) {
  const int type = r.VerbType;
  for (int p = 1; p <= 6; ++p) {
    int item = 0;
    bool seam = true;
    switch (cls) {
      case 1:
        item = 6 + p;
        seam = !IsOneOf(type, {10, 45});
        break;
      case 2:
        item = p;
        seam = !IsOneOf(type, {24, 52, 74});
        break;
      case 3:
        item = p;
        break;
      default:
        continue;
    }
    if (seam)
      SetEnding(c.subj[p], c.subj[p], kTables.SuffixItem(item), cls, r.OwnRules);
    else
      c.subj[p] += kTables.SuffixItem(item);
  }
}

// Which cells step 6 already gave their reflexive pronoun.
struct PronounsPlaced {
  std::string_view ind = "";
  std::string_view subj = "";
};

// Step 6: the forms and alternatives of special types.
PronounsPlaced ApplyTypeBlocks(Present& c, const VerbRecord& r, romance::Rows asked) {
  const Enclitic AE{r.Reflexive};
  const int norm = SpellingNorm();
  const std::string_view stem = r.Stem.view();
  auto& I = c.ind;
  auto& S = c.subj;
  const auto both = [&](std::string_view persons, auto&& f) {
    rule_ops::ForPersons(persons, [&](int p) {
      I[p] = f(std::string(I[p].view()), p);
      S[p] = f(std::string(S[p].view()), p);
    });
  };
  // Both spellings in the order of norms 1 and 2, the second labelled; norm 3
  // writes the Brazilian one alone.
  const auto byNorm = [&](const std::string& european, const std::string& brazilian) -> std::string {
    switch (norm) {
      case 1:
        return Cat({european, ";", brazilian, " (B)"});
      case 2:
        return Cat({brazilian, ";", european, " (P)"});
      default:
        return brazilian;
    }
  };

  switch (r.VerbType) {
    case 5:  // apoio;apóio (B)
      if (norm >= 1) {
        both("1236", [&](const std::string& x, int p) {
          return byNorm(AE(x, p), Cat({"+", AE(ReplaceLast(x, "oi", "ói"), p)}));
        });
        return {"1236", "1236"};
      }
      break;
    case 10:
    case 45: {  // averigúe, averigüemos (B)
      rule_ops::ForPersons("1236", [&](int p) { S[p] = Cat({"+", ReplaceLast(S[p], "u", "ú")}); });
      if (norm >= 1) {
        const std::string s4(S[4].view()), s5(S[5].view());
        const std::string u4 = Cat({"+", AE(ReplaceLast(s4, "u", "ü"), 4)});
        const std::string u5 = Cat({"+", AE(ReplaceLast(s5, "u", "ü"), 5)});
        switch (norm) {
          case 1:
            S[4] = Cat({AE(s4, 4), ";", u4, " (B)"});
            S[5] = Cat({AE(s5, 5), ";½", u5, " (B)"});
            break;
          case 2:
            S[4] = Cat({u4, ";", AE(s4, 4), " (P)"});
            S[5] = Cat({"½", u5, ";½+", AE(s5, 5), " (P)"});
            break;
          default:
            S[4] = u4;
            S[5] = Cat({"½", u5});
            break;
        }
        return {"", "45"};
      }
      break;
    }
    case 17:  // construis;*constróis, construem;*constroem
      for (int p = 1; p <= 6; ++p) I[p] = AE(I[p], p);
      for (int p : {2, 3}) I[p] = Cat({ReplaceLast(StripMarks(I[p]), "ó", "u"), ";", I[p]});
      I[6] = Cat({I[6], ";*", ReplaceLast(I[6], "u", "o")});
      return {"123456", ""};
    case 20:  // dêmos;demos
      S[4] = Cat({S[4], ";", ReplaceLast(S[4], "ê", "e")});
      break;
    case 21:
      rule_ops::ForPersons("1236", [&](int p) { S[p] = Cat({S[p], ";+", ReplaceLast(S[p], "i", "í")}); });
      I[1] = Cat({I[1], ";+", ReplaceLast(I[1], "i", "í")});
      for (int p : {2, 3}) I[p] = Cat({"+", ReplaceLast(I[p], "ue", "úi"), ";+", ReplaceLast(I[p], "i", "í")});
      I[6] = Cat({"+", ReplaceLast(I[6], "u", "ú"), ";+", ReplaceLast(I[6], "i", "í")});
      break;
    case 36:  // hemos;havemos (the auxiliary: its subjunctive asks for no indicative)
      if (!Wants(asked, romance::Rows::Indicative)) break;
      I[4] = Cat({ReplaceLast(I[4], "av", ""), ";", StripMarks(I[4])});
      I[5] = Cat({ReplaceLast(I[5], "av", ""), ";½", StripMarks(I[5])});
      break;
    case 37:  // vamos;imos, ides;½is
      I[4] = Cat({I[4], ";", ReplaceLast(StripMarks(I[4]), "va", "i")});
      I[5] = Cat({I[5], ";½", ReplaceLast(I[5], "de", "")});
      break;
    case 47:  // ouço;oiço
      I[1] = Cat({AE(I[1], 1), ";*", AE(ReplaceLast(I[1], "ou", "oi"), 1)});
      for (int p = 1; p <= 6; ++p)
        S[p] = Cat({AE(S[p], p), p == 5 ? ";*½" : ";*", AE(ReplaceLast(S[p], "ou", "oi"), p)});
      return {"1", "123456"};
    case 48: {
      if (r.Reflexive) {
        for (int p = 1; p <= 6; ++p) {
          I[p] = Cat({I[p], kTables.PronounItem(r.Reflexive, p)});
          S[p] = Cat({S[p], kTables.PronounItem(r.Reflexive, p)});
        }
      }
      rule_ops::ForPersons("123", [&](int p) { S[p] = Cat({"+", ReplaceLast(S[p], "ar", "ár")}); });
      const std::string b = Cat({"*", ReplaceLast(stem, "a", "ai")});
      if (norm >= 1) {
        I[1] = byNorm(std::string(I[1].view()), AE(Cat({b, kTables.SuffixItem(1)}), 1));
        for (int p = 1; p <= 6; ++p) S[p] = byNorm(std::string(S[p].view()), AE(Cat({b, kTables.SuffixItem(p)}), p));
      }
      S[5] = Cat({S[5], "½"});
      return {"123456", "123456"};
    }
    case 60:
    case 78:  // veio > vejo
      I[1] = ReplaceLast(I[1], "io", "jo");
      break;
    case 65:  // seio > sei
      I[1] = ReplaceLast(I[1], "io", "i");
      break;
    case 66:  // saímos, saís, saem
      I[4] = ReplaceLast(I[4], "i", "í");
      I[5] = ReplaceLast(I[5], "ide", "í");
      I[6] = ReplaceLast(I[6], "i", "");
      break;
    case 69:
      if (stem == "sobress")
        for (int p : {2, 3}) I[p] = ReplaceLast(I[p], "es", "e");
      break;
    case 72:
    case 79:  // conténs, contém
      if (stem.size() > 1)
        for (int p : {2, 3}) I[p] = ReplaceLast(I[p], "e", "é");
      break;
    case 81:
      rule_ops::ForPersons("236", [&](int p) { I[p] = Cat({"*", ReplaceLast(I[p], "er", "ir"), ";", I[p]}); });
      S[4] = Cat({S[4], ";", ReplaceLast(StripMarks(S[4]), "ir", "er")});
      S[5] = Cat({S[5], ";½", ReplaceLast(StripMarks(S[5]), "ir", "er")});
      break;
    case 82:
    case 83:
    case 84:
    case 87:
      rule_ops::ForPersons("2346", [&](int p) { I[p] = Cat({I[p], ";_", I[p]}); });
      break;
    case 93:
      both("1236", [](const std::string& x, int) { return Cat({x, ";*", ReplaceLast(x, "i", "ei")}); });
      break;
    case 95:
      rule_ops::ForPersons("236", [&](int p) { I[p] = Cat({I[p], ";*", ReplaceLast(I[p], "u", "o")}); });
      break;
    case 96:
      rule_ops::ForPersons("236", [&](int p) { I[p] = Cat({I[p], ";*", ReplaceLast(I[p], "i", "e")}); });
      break;
    default:
      break;
  }
  return {};
}

// Both rows of the present; only the rows asked for get their endings.
Present BuildPresentCells(const VerbRecord& r, romance::Rows asked) {
  const RuleKeys tr(kTables.TypeRules(r.VerbType));
  const std::string_view stem = r.Stem.view();
  const int type = r.VerbType;
  Present c(kPresentCellCap);

  // 1. Stems; the subjunctive stands on the 1st singular's. A stem and its
  // mark need no clipping yet.
  static_assert(engine::kStemCap + 1 <= kPresentCellCap);
  rule_ops::FillCells(c.ind, stem);
  if (IsOneOf(type, {1, 57, 70})) rule_ops::MarkCells(c.ind, "1", "_");
  if (type == 75) rule_ops::MarkCells(c.ind, "1245", "_");
  rule_ops::FillCells(c.subj, c.ind[1]);

  if (tr.Has("1")) ApplyStemRules(c, r, tr, asked);
  c.Clip();
  if (!tr.Has("1s") && Wants(asked, romance::Rows::Indicative)) AddIndicativeEndings(c, r, tr);
  const int cls = type == 31 ? 2 : r.ConjClass;
  if (!tr.Has("1t") && Wants(asked, romance::Rows::Subjunctive)) AddSubjunctiveEndings(c, r, cls);
  c.Clip();

  const PronounsPlaced placed = ApplyTypeBlocks(c, r, asked);
  c.Clip();

  if (stem == "par" && cls == 1) c.ind[3] = "+pára";
  if (tr.Has("1g")) rule_ops::SetCell(c.ind[3], {"*", stem});  // diz, faz

  // The 1st singular subjunctive is the 3rd. Where the 3rd already carries its
  // pronoun, the 1st takes its own (apoie-me, not apoie-se).
  if (r.Reflexive && placed.subj.find('3') != std::string_view::npos) {
    const std::string_view third = kTables.PronounItem(r.Reflexive, 3);
    const std::string_view first = kTables.PronounItem(r.Reflexive, 1);
    c.subj[1] = rule_ops::MapAlternatives(c.subj[3], [&](std::string_view a) { return ReplaceLast(a, third, first); });
  } else {
    c.subj[1] = c.subj[3];
  }

  if (Archaic()) {
    c.ind[5] = Cat({"½", c.ind[5]});
    c.subj[5] = Cat({"½", c.subj[5]});
  }

  if (r.Reflexive) {
    const Enclitic AE{r.Reflexive};
    for (int p = 1; p <= 6; ++p) {
      const char digit = static_cast<char>('0' + p);
      if (placed.ind.find(digit) == std::string_view::npos) c.ind[p] = AE(c.ind[p], p);
      if (placed.subj.find(digit) == std::string_view::npos) c.subj[p] = AE(c.subj[p], p);
    }
  }
  c.Clip();
  return c;
}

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
  r.ConjClass = static_cast<std::uint8_t>(conj_Por::VerbClass(r.Stem));
  if (r.VerbType == 0) r.VerbType = kDefaultType[r.ConjClass];
  r.ClassFlag = conj_Por::TakesAcuteI(r.VerbType) ? 1 : 0;
  if (r.VerbType > 0 && !r.OwnRules.empty()) {
    // The stem in the chosen norm's spelling: a stored European spelling
    // respelled under norms 2 and 3, a stored Brazilian one under 0 and 1.
    const int norm = SpellingNorm();
    if (const auto stored = FindRule(norm >= 2 ? "P" : "B", r.OwnRules)) r.Stem = stored.ApplyTo(r.Stem);
  }
  r.Stem = engine::DropLast(r.Stem, 2);
}

std::string BuildInfinitive(VerbRecord r) {
  const std::string stem(r.Stem.view());
  std::string ending(r.VerbType == 55 ? (stem == "p" ? "ôr" : "or") : ClassEnding(r.ConjClass));
  if (r.Reflexive) ending += "-se";
  const std::string form = Cat({stem, ending});
  const int norm = SpellingNorm();
  std::string text = form;
  std::string other;
  const auto european = FindRule("P", r.OwnRules);
  const auto brazilian = FindRule("B", r.OwnRules);
  if (european && norm >= 1) {
    // The analyser wrote the stem in Brazilian spelling under norms 2 and 3.
    if (norm == 1)
      text = Cat({form, ";", european.ApplyTo(stem), ending, " (B)"});
    else if (norm == 2 && TurnBack(form, european, other))
      text = Cat({form, ";", other, " (P)"});
  } else if (brazilian && norm <= 2) {
    // ... and in European spelling under norms 0 and 1.
    if (norm == 1 && TurnBack(stem, brazilian, other))
      text = Cat({form, ";", other, ending, " (B)"});
    else if (norm == 2)
      text = Cat({form, ";", brazilian.ApplyTo(stem), ending, " (P)"});
  } else if (const auto second = FindRule("T", r.OwnRules)) {
    text = Cat({form, ";", second.ApplyTo(stem), ending});
  }
  return Cat({text, "/"});
}

std::string BuildPresent(VerbRecord r) {
  Present c = BuildPresentCells(r, romance::RowOf(r.Mood));
  return Finish(r.Mood == 0 ? rule_ops::JoinCells(c.ind) : rule_ops::JoinCells(c.subj), r);
}

std::string BuildImperative(VerbRecord r) {
  const std::string stem(r.Stem.view());
  Cells c;
  r.Mood = 1;
  Present present = BuildPresentCells(r, romance::Rows::Both);
  for (int p : {3, 4, 6}) c[p] = present.subj[p];
  c[1] = "";
  c[2] = present.ind[3];
  c[5] = present.ind[5];

  if (r.VerbType == 37) c[5] = rule_ops::AlternativeOf(c[5], 1);  // ide
  if (r.Reflexive) {                                              // lavai-vos, lava-te
    std::string second(c[5].view());
    engine::Delete(second, engine::Pos('-', second) - 1, 1);
    c[5] = second;
    c[2] = ReplaceLast(c[2], "-s", "-t");
  } else {  // falai
    c[5] = engine::DropLast(c[5], 1);
  }
  // faz;faze, conduz;conduze
  if ((r.ConjClass == 2 && engine::EndsWith(stem, "z")) || (r.ConjClass == 3 && engine::EndsWith(stem, "uz"))) {
    const std::string third(present.ind[3].view());
    c[2] = r.Reflexive ? Cat({c[2], ";", ReplaceLast(ReplaceLast(third, "-", "e-"), "-s", "-t")})
                       : Cat({c[2], ";", third, "e"});
  }
  if (r.VerbType == 69) {
    c[2] = "*sê";
    c[5] = "*½sede";
  }
  return Finish(rule_ops::JoinCells(c), r, 2);
}

std::string BuildPersonalInfinitive(VerbRecord r) {
  Cells c;
  const std::string_view stem = r.Stem.view();
  const std::string infinitive = engine::Cut(Cat({stem, r.VerbType == 55 ? "or" : ClassEnding(r.ConjClass)}), 32);
  // The i of a verb in hiatus is stressed before -es and -em, as in the future
  // subjunctive: +saíres, +saírem (sairmos keeps it plain).
  const bool acuteI = r.ClassFlag && r.ConjClass == 3;
  for (int p = 1; p <= 6; ++p) {
    const bool put = r.VerbType == 55 && stem == "p" && (p == 1 || p == 3);
    if (put)
      c[p] = "+pôr";
    else if (acuteI && (p == 2 || p == 6))
      rule_ops::SetCell(c[p], {"+", stem, "ír"});
    else
      c[p] = std::string_view(infinitive);
    c[p] += kTables.SuffixItem(132 + p);
    if (r.Reflexive) {
      if (p == 4) c[p].cut(c[p].size() - 1);
      c[p] += kTables.PronounItem(r.Reflexive, p);
    }
  }
  if (Archaic()) rule_ops::MarkCells(c, "5", "½");
  return Finish(rule_ops::JoinCells(c), r);
}

// The imperfect's cells hold at most 30 characters.
constexpr int kPastCellCap = 30;

std::string BuildPast(VerbRecord r) {
  const std::string_view stem = r.Stem.view();
  const int type = r.VerbType;
  const bool strong = IsOneOf(type, {55, 69, 72, 79});
  const int first = strong ? 48 : r.ClassFlag ? 42 : r.ConjClass == 1 ? 30 : 36;
  const std::string_view mark = strong ? "*" : r.ClassFlag ? "+" : "";
  Cells c;
  for (int p = 1; p <= 6; ++p) {
    const bool plural12 = p == 4 || p == 5;
    std::string changed;
    std::string_view lacking;
    switch (type) {
      case 55:  // punha, púnhamos
        changed = ReplaceLast(stem, "p", plural12 ? "púnh" : "punh");
        break;
      case 69:  // era, éramos
        changed = ReplaceLast(stem == "sobress" ? "sobres" : stem, "s", plural12 ? "ér" : "er");
        break;
      case 72:  // tinha, tínhamos
        changed = ReplaceLast(stem, "t", plural12 ? "tính" : "tinh");
        break;
      case 79:  // vinha, vínhamos
        changed = ReplaceLast(stem, "v", plural12 ? "vính" : "vinh");
        break;
      case 75:
        if (p != 3 && p != 6) lacking = "_";
        break;
      default:
        break;
    }
    // saía: the mark in front of everything.
    rule_ops::SetCell(c[p], {mark, lacking, strong ? std::string_view(changed) : stem, kTables.SuffixItem(first + p)});
    if (r.Reflexive) c[p] = romance::AddEnclitic(kTables, c[p], r.Reflexive, p);
    c[p].cut(kPastCellCap);
  }
  if (Archaic()) {
    rule_ops::MarkCells(c, "5", "½");
    c[5].cut(kPastCellCap);
  }
  return Finish(rule_ops::JoinCells(c), r);
}

std::string BuildPreterite(VerbRecord r) {
  const int type = r.VerbType;
  const RuleKeys tr(kTables.TypeRules(type));
  if (type == 69 && r.Stem.view() == "sobress") r.Stem = "sobres";
  const int cls = type == 78 ? 3 : r.ConjClass;
  const std::string_view stem = r.Stem.view();
  const bool preterite = r.Mood == 0 && r.FutureSelector != 0;
  const bool futureSubj = r.Mood != 0 && r.FutureSelector != 0;
  const bool wholeForms = tr.Has("2s");
  Cells c;

  if (tr.Has("2")) {  // the strong preterite: fiz, fizeste, fez
    // The strong stem of every person, and the 3rd singular's.
    SStr<engine::kCellCap> strong(stem);
    SStr<engine::kCellCap> strongThird(stem);
    if (const auto one = tr.Find("2a")) {
      strong = strongThird = one.ApplyTo(stem);
    } else if (const auto two = tr.Find("2b")) {
      strong = ReplaceLast(stem, two.from, rule_ops::ListItem(two.to, 1, ','));
      strongThird = ReplaceLast(stem, two.from, rule_ops::ListItem(two.to, 2, ','));
    }
    if (const auto whole = tr.Find("2s")) {
      rule_ops::ListItems items(whole.to, ',');
      for (int p = 1; p <= 6; ++p) {
        c[p] = stem;
        rule_ops::ReplaceInCell(c[p], whole.from, items.Next(), "*");
      }
    } else {
      const bool bare13 = tr.Has("2g");
      for (int p = 1; p <= 6; ++p) {
        c[p] = "*";
        c[p] += p == 3 ? strongThird : strong;
        if (!(bare13 && (p == 1 || p == 3))) c[p] += kTables.SuffixItem(78 + p);
      }
    }
  } else {
    for (int p = 1; p <= 6; ++p) {
      if (r.ClassFlag && cls == 3)  // saí, saíste, saiu
        SetEnding(c[p], stem, kTables.SuffixItem(72 + p), cls, r.OwnRules, p == 3 ? "" : "+");
      else if (r.ClassFlag && cls == 2 && p == 1)
        SetEnding(c[p], stem, kTables.SuffixItem(73), cls, r.OwnRules, "+");
      else if (r.ClassFlag)
        SetEnding(c[p], stem, kTables.SuffixItem(60 + p), cls, r.OwnRules);
      else
        SetEnding(c[p], stem, kTables.SuffixItem(6 * cls + 48 + p), cls, r.OwnRules);
    }
  }

  switch (type) {
    case 20:  // dei, deu
      c[1] = Cat({c[1], "i"});
      c[3] = Cat({c[3], "u"});
      break;
    case 75:
      rule_ops::MarkCells(c, "1245", "_");
      break;
    case 79:  // vim, veio
      c[1] = ReplaceLast(c[1], "e", "m");
      c[3] = ReplaceLast(c[3], "e", "io");
      break;
    default:
      break;
  }

  if (preterite) {
    if (r.Reflexive)
      for (int p = 1; p <= 6; ++p) c[p] = romance::AddEnclitic(kTables, c[p], r.Reflexive, p);
  } else {
    // The pluperfect and the two subjunctives stand on the 3rd plural
    // preterite: fala-ram, *fize-ram.
    const SStr<engine::kCellCap> base = engine::DropLast(c[6], 3);
    const bool strongStem = tr.Has("2a") || tr.Has("2b");
    // The base cut at 30 characters, and without its last letter: the 1st and
    // 2nd plural and the future subjunctive, which also drops its marks.
    const std::string_view whole = base.view().substr(0, 30);
    const std::string_view shortened = whole.substr(0, whole.size() - std::min<std::size_t>(whole.size(), 1));
    SStr<30> unmarked;
    if (futureSubj)
      for (char ch : shortened)
        if (ch != '+') unmarked += ch;
    for (int p = 1; p <= 6; ++p) {
      const bool plural12 = p == 4 || p == 5;
      std::string_view lead;
      // The ending: its head and, for the future subjunctive, a person ending.
      std::string_view head;
      std::string_view personal;
      if (futureSubj) {
        if (type == 79) {
          head = "er";
        } else if (cls == 3 && (p == 2 || p == 6) && r.ClassFlag) {
          head = "ír";
          lead = "+";
        } else {
          head = ClassEnding(cls);
        }
        personal = kTables.SuffixItem(132 + p);
      } else {
        head = kTables.SuffixItem(6 * cls + (r.Mood != 0 ? 84 : 102) + p);
      }
      // Its first letter may change: falásse-mos, fizé-ssemos, fô-ssemos.
      std::string_view first = head.empty() ? personal.substr(0, 1) : head.substr(0, 1);
      const std::string_view headRest = head.empty() ? head : head.substr(1);
      const std::string_view personalRest = head.empty() ? personal.substr(first.size()) : personal;
      if (wholeForms && !first.empty()) first = "o";
      if (!futureSubj) {
        if (!plural12)
          first = {};
        else if (!first.empty() && strongStem)
          first = "é";
        else if (!first.empty() && wholeForms)
          first = "ô";
      }
      c[p] = lead;
      c[p] += futureSubj ? unmarked.view() : plural12 ? shortened : whole;
      const int endingAt = c[p].size();
      c[p] += first;
      c[p] += headRest;
      c[p] += personalRest;
      if (r.Reflexive) {  // falássemo-nos
        const std::string ending = romance::AddEnclitic(kTables, c[p].view().substr(endingAt), r.Reflexive, p);
        c[p].cut(endingAt);
        c[p] += ending;
      }
      c[p].cut(endingAt + 10);  // the ending keeps ten characters
    }
  }

  if (Archaic()) rule_ops::MarkCells(c, "5", "½");

  // comprazer also has the regular forms, first: comprazi;*comprouve. prazer and
  // aprazer have only prouve and aprouve.
  if (type == 6 && engine::EndsWith(stem, "compraz")) {
    for (int p = 1; p <= 6; ++p) {
      std::string alt = ReplaceLast(StripMarks(c[p]), "ouv", "az");
      if (preterite && p == 1) alt = ReplaceLast(alt, "e", "i");
      if (preterite && p == 3) alt = ReplaceLast(alt, "e", "eu");
      if (r.FutureSelector == 0 && (p == 4 || p == 5)) alt = ReplaceLast(alt, "é", "ê");
      c[p] = Cat({p == 5 ? "½" : "", alt, ";", c[p]});
    }
  }
  return Finish(rule_ops::JoinCells(c), r);
}

std::string BuildFuture(VerbRecord r) {
  const std::string_view stem = r.Stem.view();
  const int type = r.VerbType;
  std::string base;
  if (IsOneOf(type, {24, 33, 74}))  // dir, far, trar
    base = Cat({"*", engine::DropLast(stem, 1), "r"});
  else
    base = engine::Cut(Cat({stem, type == 55 ? "or" : ClassEnding(r.ConjClass)}), 32);
  if (r.Reflexive) {  // dizer-se-á, fazer-se-á
    if (type == 24) base = ReplaceLast(base, "ir", "izer");
    if (type == 33 || type == 74) base = ReplaceLast(base, "ar", "azer");
  }
  const bool archaic = Archaic();
  Cells c;
  for (int p = 1; p <= 6; ++p) {
    c[p] = base;
    if (r.Reflexive) {  // lavar-me-ei
      c[p] += kTables.PronounItem(r.Reflexive, p);
      c[p] += "-";
    }
    c[p] += kTables.SuffixItem((r.FutureSelector != 0 ? 126 : 36) + p);
  }
  if (archaic) rule_ops::MarkCells(c, "5", "½");
  return Finish(rule_ops::JoinCells(c), r);
}

std::string BuildGerund(VerbRecord r) {
  const std::string stem(r.Stem.view());
  std::string g;
  if (r.VerbType == 55)
    g = Cat({"*", stem, "ondo"});
  else if (r.ConjClass == 1)
    g = Cat({stem, "ando"});
  else if (r.ConjClass == 2)
    g = AddEnding(stem, "endo", 2, r.OwnRules);
  else if (r.ConjClass == 3)
    g = AddEnding(stem, "indo", 3, r.OwnRules);
  else
    g = stem;
  if (r.Reflexive) g += "-se";
  return Cat({g, "/"});
}

std::string BuildParticiple(VerbRecord r, int /*kind*/) {
  const RuleKeys tr(kTables.TypeRules(r.VerbType));
  const RuleKeys ownRules(r.OwnRules);
  const std::string_view stem = r.Stem.view();
  std::string p;
  if (const auto rule = tr.Find("4a")) {
    p = "*";
    p += rule.ApplyTo(stem);  // feito, dito, posto
  } else if (const auto own = ownRules.Find("4a")) {
    p = "*";
    p += own.to;
  } else {
    p = stem;
    p += r.ConjClass == 1 ? "ado" : "ido";
    if (r.ClassFlag) p = Cat({"+", ReplaceLast(p, "i", "í")});  // saído
  }
  if (const auto second = tr.Find("4b")) p = Cat({p, ";", second.ApplyTo(p)});  // cobrido;cob*erto
  if (const auto own = ownRules.Find("4b")) {
    p += ";*";
    p += own.to;
  }
  // A reflexive verb's participle does not stand alone; the compound tenses
  // strip the mark.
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

}  // namespace taiv_Por
