// Italian (langid 4).
//
// The analyser leaves the infinitive without its reflexive "si" and its class
// ending in Stem (parl for parlare, po for porre, f for fare); the builders add
// endings from the Italian ending list, through AddEnding (which respells the
// seam) unless a type asks for plain concatenation ("1d" in the present, "3d" in
// the future). A verb type's rule string says how the verb departs from the
// regular pattern: "1*" present stem changes, each for a fixed set of persons,
// "1s"/"1t" whole present forms, "2*" the passato remoto (whole forms, strong
// stems, -etti alternatives), "3*" the future, "4*" the participle, "7*" the
// imperative. "E" and "A" choose the auxiliary. The verb's own rules respell
// the stem ("0a", "0x"), add a second infinitive ("0b"), give whole participles
// ("4a", "4b") and the present participle ("5a", "5b").
//
// Marks: AddEnding puts "+" in front of a form it respelled; whole forms of the
// "1s", "1t", "2s" lists get "*" in front; irregular stems bring their own "*"
// inside the substituted text of the type rules; "½" marks an archaic
// alternative.
#include "languages/romance/italian.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "engine/toolkit.h"
#include "languages/romance/romance_kit.h"
#include "languages/shared/rule_reads.h"
#include "languages/shared/rule_ops.h"

using engine::SStr;
using engine::VerbRecord;
using rule_ops::Cat;
using rule_ops::Cells;
using rule_ops::FindRule;
using rule_ops::Has;

namespace conj_ita {
namespace {

constexpr rule_ops::LanguageTables kTables{4, "si"};

constexpr std::array<rule_ops::EndingClass, 4> kInfinitiveEndings{{{"are", 1}, {"ere", 2}, {"ire", 3}, {"rre", 2}}};
static_assert(std::all_of(kInfinitiveEndings.begin(), kInfinitiveEndings.end(),
                          [](const rule_ops::EndingClass& row) { return row.ending.size() == 3; }));

// Class 1 before e and i: cerc + erò gives +cercherò, mangi + iamo +mangiamo.
constexpr std::array<romance::SeamRule, 5> kBeforeFrontVowel{
    {{"c", "ch"}, {"g", "gh"}, {"ci", "c"}, {"gi", "g"}, {"gli", "gl"}}};
// Classes 2 and 3 before a back vowel: cuc + o gives +cucio.
constexpr std::array<romance::SeamRule, 1> kBeforeBackVowel{{{"c", "ci"}}};

}  // namespace

int VerbClass(std::string_view infinitive) {
  // Every ending has three letters, so at most one ends the word: the one that
  // is its last three letters.
  if (infinitive.size() < 3) return 0;
  const char* last = infinitive.data() + infinitive.size() - 3;
  for (const auto& row : kInfinitiveEndings)
    if (engine::SameChars(last, row.ending.data(), 3)) return row.cls;
  return 0;
}

namespace {

// The letters the seam rules' tails end in: a stem that ends in another letter
// keeps its spelling whatever the ending.
constexpr auto kTailEnds = romance::TailEnds({kBeforeFrontVowel, kBeforeBackVowel});

// The seam rule of class cls that respells stem before ending; nullptr when none.
const romance::SeamRule* SeamRuleFor(std::string_view stem, std::string_view ending, int cls) {
  if (!kTailEnds[static_cast<unsigned char>(engine::LastChar(stem))]) return nullptr;
  const bool front = romance::IsFrontVowel(engine::At(ending, 1));
  if (cls == 1 && front) return romance::MatchingTail(stem, kBeforeFrontVowel);
  if ((cls == 2 || cls == 3) && !front) return romance::MatchingTail(stem, kBeforeBackVowel);
  return nullptr;
}

}  // namespace

void SetWithEnding(SStr<engine::kCellCap>& cell, std::string_view stem, std::string_view ending, int cls) {
  if (const romance::SeamRule* rule = SeamRuleFor(stem, ending, cls)) {
    rule_ops::SetCell(cell, {"+", stem.substr(0, stem.size() - rule->tail.size()), rule->replacement, ending});
  } else {  // the stem as it is (it may be the cell itself)
    cell = stem;
    cell += ending;
  }
}

std::string AddEnding(std::string_view stem, std::string_view ending, int cls) {
  SStr<engine::kCellCap> form;  // every stem handed in, and what is made of it, fits a cell
  SetWithEnding(form, stem, ending, cls);
  return form.str();
}

}  // namespace conj_ita

namespace taiv_Ita {
namespace {

using conj_ita::AddEnding;
using conj_ita::SetWithEnding;
using conj_ita::kTables;

using rule_ops::AddAlternativeBy;
using rule_ops::IsOneOf;
using rule_ops::RewriteCells;
using romance::Wants;

std::string_view Item(int n) { return kTables.SuffixItem(n); }

// An ending without its first letter (CopyFrom(ending, 2)), as a view.
std::string_view WithoutFirst(std::string_view ending) {
  return ending.substr(std::min<std::size_t>(ending.size(), 1));
}

// "last from becomes to" as a function of a person's cell.
auto Replace(std::string_view from, std::string_view to, std::string_view mark = {}) {
  return [=](int, std::string_view cell) { return Cat({mark, engine::ReplaceLast(cell, from, to)}); };
}

// --- the present ------------------------------------------------------------------

// Present cells hold at most 36 characters.
constexpr int kPresentCellCap = 36;

// The present-stem keys of the type rules and the persons each changes in the
// indicative and the subjunctive, in the order they apply.
constexpr romance::RowKey kStemKeys[] = {
    {"1a", "1236", "1236"},  {"1c", "6", "6"},   {"1e", "4", "45"},    {"1f", "16", ""}, {"1g", "", "1236"},
    {"1j", "146", "123456"}, {"1i", "45", "45"}, {"1k", "16", "1236"}, {"1m", "23", ""}, {"1n", "24", "123456"},
};

// Whole forms of a comma list ("1s", "1t", "2c", "2s"): in each cell of the set
// the from-text is replaced by form p of the list, "*" in front (the strong
// stems of "2t" take no mark).
void ApplyWholeForms(Cells& cells, std::string_view persons, const rule_ops::Rule& rule,
                     std::string_view mark = "*") {
  rule_ops::ListItems forms(rule.to, ',');
  for (int p = 1; p <= 6; ++p) {
    const std::string_view item = forms.Next();
    if (persons.find(static_cast<char>('0' + p)) != std::string_view::npos)
      rule_ops::ReplaceInCell(cells[p], rule.from, item, mark);
  }
}

// The ending of person p of a row (first+1 to first+6) attached to a cell, in
// the cell.
void Attach(SStr<engine::kCellCap>& cell, int item, int cls, bool plain) {
  if (plain)
    cell += kTables.SuffixItem(item);
  else
    SetWithEnding(cell, cell, kTables.SuffixItem(item), cls);
}

// The rules of single verb types, after the endings.
void ApplyPresentTypeRules(romance::PresentRows& c, const VerbRecord& r, const std::string& h) {
  Cells& t = c.ind;
  Cells& s = c.subj;
  switch (r.VerbType) {
    case 2:
      if (h == "riav") {
        t[1] = engine::ReplaceLast(t[1], "ho", "ò");
        RewriteCells(t, "23456", Replace("ha", "à"));
      }
      break;
    case 19:  // inviamo
      RewriteCells(t, "4", Replace("ii", "i", "+"));
      RewriteCells(s, "45", Replace("ii", "i", "+"));
      break;
    case 20:
      rule_ops::SetCell(t[1], {"*", h, "èo"});
      rule_ops::FillCells(s, Cat({"*", h, "èa"}), 1, 3);
      break;
    case 22:  // fo;faccio, fai, fa, facciamo, fate, fanno
    case 99:
      if (r.VerbType == 22) rule_ops::SetCell(t[1], {h, kTables.SuffixItem(1), ";", t[1]});
      rule_ops::SetCell(t[2], {"*", engine::ReplaceLast(t[2], "i", "ai")});
      t[3] = engine::StripMarks(engine::ReplaceLast(t[3], "e", "a"));
      t[5] = engine::StripMarks(engine::ReplaceLast(t[5], "et", "at"));
      rule_ops::SetCell(t[6], {"*", engine::ReplaceLast(t[6], "ccio", "n")});
      break;
    case 23:
      AddAlternativeBy(t, "16", "", Replace("l", "g*"));
      AddAlternativeBy(s, "1236", "", Replace("l", "g*"));
      break;
    case 24:
      RewriteCells(t, "24", Replace("ii", "i", "+"));
      RewriteCells(s, "123456", Replace("ii", "i", "+"));
      break;
    case 29:
      rule_ops::SetCell(t[3], {t[3], ";", h, kTables.SuffixItem(15)});
      break;
    case 62:  // vado;vo, vai, va, vanno, vada
      RewriteCells(s, "1236", Replace("i", "a"));
      rule_ops::SetCell(t[1], {t[1], ";", engine::ReplaceLast(engine::StripMarks(t[1]), "ad", "*")});
      t[2] = engine::ReplaceLast(t[2], "d", "");
      t[3] = engine::ReplaceLast(t[3], "da", "");
      t[6] = engine::ReplaceLast(t[6], "da", "n");
      break;
    case 65:
      if (engine::EndsWith(h, "copr")) AddAlternativeBy(t, "1", "", Replace("co", "*cuo"));
      break;
    case 71:  // dite
    case 85:
    case 104:
      t[5] = engine::ReplaceLast(engine::StripMarks(t[5]), "ic", "");
      break;
    case 72:
      if (h != "b*ev") {
        RewriteCells(t, "123456", [](int, std::string_view cell) {
          return engine::ReplaceLast(engine::StripMarks(cell), "ve", "");
        });
        RewriteCells(s, "123456", [](int, std::string_view cell) {
          return engine::ReplaceLast(engine::StripMarks(cell), "ve", "");
        });
      }
      break;
    case 77:
      AddAlternativeBy(t, "1236", "*", Replace("pi", "pisc"));
      AddAlternativeBy(s, "1236", "*", Replace("pi", "pisc"));
      RewriteCells(t, "24", Replace("ii", "i"));
      break;
    case 84:  // dai, dà, dànno, dia
      t[2] = engine::ReplaceLast(t[2], "i", "*ai");
      t[3] = engine::ReplaceLast(t[3], "a", "*à");
      t[6] = engine::ReplaceLast(t[6], "a", "*àn");
      RewriteCells(s, "1236", Replace("i", "*ia"));
      break;
    case 89:
      AddAlternativeBy(t, "4", "*", Replace("l", "gl"));
      AddAlternativeBy(s, "45", "*", Replace("l", "gl"));
      break;
    case 90:  // devo;debbo
      rule_ops::SetCell(t[1], {"*devo;", t[1]});
      rule_ops::SetCell(t[6], {"*devono;", t[6]});
      break;
    case 109:
      AddAlternativeBy(t, "1", "+", Replace("c", "ci"));
      AddAlternativeBy(s, "1236", "+", Replace("c", "ci"));
      break;
    case 115: {
      const std::string first(t[1].view());
      rule_ops::SetCell(t[1], {first, ";", engine::ReplaceLast(first, "oc", "uoc"), ";", h, kTables.SuffixItem(1)});
      AddAlternativeBy(t, "6", "", Replace("oc", "uoc"));
      AddAlternativeBy(s, "16", "", Replace("oc", "uoc"));
      AddAlternativeBy(s, "1236", "", [&](int p, std::string_view) { return Cat({h, kTables.SuffixItem(p + 24)}); });
      break;
    }
    case 116:
      RewriteCells(t, "4", Replace("ii", "i", "+"));
      RewriteCells(s, "45", Replace("ii", "i", "+"));
      AddAlternativeBy(t, "146", "", Replace("i", "j"));
      AddAlternativeBy(s, "1236", "", Replace("i", "j"));
      AddAlternativeBy(s, "45", "", [](int, std::string_view cell) {
        return engine::ReplaceLast(engine::StripMarks(cell), "i", "ri");
      });
      break;
    case 117:
      rule_ops::SetCell(t[4], {h, kTables.SuffixItem(10), ";", t[4]});
      rule_ops::SetCell(t[5], {h, kTables.SuffixItem(11), ";", t[5]});
      rule_ops::SetCell(s[4], {h, kTables.SuffixItem(28), ";", s[4]});
      rule_ops::SetCell(s[5], {h, kTables.SuffixItem(29), ";", s[5]});
      AddAlternativeBy(t, "1", "*", Replace("uo", "o"));
      break;
    case 123:
      t[3] = engine::ReplaceLast(t[3], "oe", "ò");
      break;
    case 133:
      if (h == "assal") {
        AddAlternativeBy(t, "1236", "*", [&](int p, std::string_view) { return Cat({h, "isc", kTables.SuffixItem(p + 12)}); });
        AddAlternativeBy(s, "1236", "*", [&](int p, std::string_view) { return Cat({h, "isc", kTables.SuffixItem(p + 24)}); });
      }
      break;
    case 134: {  // so, sai, sa, sanno
      RewriteCells(t, "4", Replace("ii", "i"));
      RewriteCells(s, "45", Replace("ii", "i"));
      const std::string root = engine::ReplaceLast(h, "ap", "");
      rule_ops::SetCell(t[1], {"*", root, kTables.SuffixItem(7)});
      rule_ops::SetCell(t[2], {"*", engine::ReplaceLast(t[2], "p", "")});
      rule_ops::SetCell(t[3], {"*", engine::ReplaceLast(t[3], "pe", "")});
      // The third plural is formed like the others (sanno, not sappiono).
      rule_ops::SetCell(t[6], {"*", root, "anno"});
      break;
    }
    case 135:
    case 146:
    case 159:
      t[2] = engine::ReplaceLast(t[2], "ii", "+i");
      break;
    case 138: {  // siedo;seggo
      const std::string gg = engine::ReplaceLast(h, "d", "gg");
      AddAlternativeBy(t, "16", "*", [&](int p, std::string_view) { return Cat({gg, kTables.SuffixItem(p + 6)}); });
      AddAlternativeBy(s, "1236", "*", [&](int p, std::string_view) { return Cat({gg, kTables.SuffixItem(p + 24)}); });
      if (h == "possed") {
        RewriteCells(s, "1236", [&](int p, std::string_view cell) { return Cat({h, kTables.SuffixItem(p + 24), ";", cell}); });
        RewriteCells(t, "1236", [&](int p, std::string_view cell) { return Cat({h, kTables.SuffixItem(p + 6), ";", cell}); });
      }
      break;
    }
    case 139:
      rule_ops::SetCell(t[1], {h, kTables.SuffixItem(1), ";", t[1]});
      rule_ops::SetCell(t[2], {h, kTables.SuffixItem(2), ";*", engine::ReplaceLast(t[2], "i", "ai")});
      rule_ops::SetCell(t[3], {h, kTables.SuffixItem(3)});
      rule_ops::SetCell(t[4], {h, kTables.SuffixItem(4), ";", t[4]});
      t[5] = engine::StripMarks(engine::ReplaceLast(t[5], "et", "at"));
      rule_ops::SetCell(t[6], {h, kTables.SuffixItem(6), ";*", engine::ReplaceLast(t[6], "ccio", "n")});
      RewriteCells(s, "123456", [&](int p, std::string_view cell) { return Cat({h, kTables.SuffixItem(p + 18), ";", cell}); });
      break;
    case 142:  // stai, stanno, stia
      RewriteCells(s, "1236", Replace("i", "*ia"));
      t[2] = engine::ReplaceLast(t[2], "i", "*ai");
      t[6] = engine::ReplaceLast(t[6], "n", "*nn");
      break;
    case 148:  // traiamo;traggiamo (a -gghi- form is no word)
      AddAlternativeBy(t, "234", "", Replace("ra", "*ragg"));
      AddAlternativeBy(s, "45", "", Replace("ra", "*ragg"));
      break;
    case 151:
      if (engine::EndsWith(h, "val")) {  // valiamo;vagliamo (a -lghi- form is no word)
        AddAlternativeBy(t, "4", "", Replace("l", "*gl"));
        AddAlternativeBy(s, "45", "", Replace("l", "*gl"));
        AddAlternativeBy(t, "6", "", Replace("lg", "gli*"));
        AddAlternativeBy(s, "1236", "", Replace("lg", "gli*"));
      }
      break;
    case 152:
      AddAlternativeBy(t, "16", "", Replace("d", "*gg"));
      AddAlternativeBy(s, "1236", "", Replace("d", "*gg"));
      break;
    case 156: {
      const std::string first(t[1].view());
      t[1] = Cat(
          {first, ";", engine::ReplaceLast(first, "o*glio", "*ò"), ";", engine::ReplaceLast(first, "o*glio", "½uò")});
      t[3] = engine::ReplaceLast(t[3], "o", "ol");
      break;
    }
    case 162:  // taccio;tacio
      AddAlternativeBy(t, "146", "", [&](int p, std::string_view) { return AddEnding(h, kTables.SuffixItem(p + 6), 2); });
      AddAlternativeBy(s, "123456", "", [&](int p, std::string_view) { return AddEnding(h, kTables.SuffixItem(p + 24), 2); });
      break;
    default:
      break;
  }
}

// Both rows of the present of r; only the rows asked for get their endings.
romance::PresentRows BuildPresentRows(const VerbRecord& r, romance::Rows asked) {
  // The type's rules are read for many keys: one pass notes how their entries
  // begin, and a key that begins none is not searched for.
  const std::string_view typeRules = kTables.TypeRules(r.VerbType);
  const rule_ops::RuleKeys tr(typeRules);
  const int cls = r.ConjClass;
  std::string h(r.Stem.view());
  if (const auto rule = tr.Find("1h")) h = rule.ApplyTo(h);

  romance::PresentRows c(kPresentCellCap);
  c.Fill(h);
  romance::ApplyRowKeys(c, kStemKeys, typeRules);

  // The whole forms and the endings go on the rows asked for only.
  const bool indicative = Wants(asked, romance::Rows::Indicative);
  const bool subjunctive = Wants(asked, romance::Rows::Subjunctive);
  const auto whole = indicative ? tr.Find("1s") : rule_ops::Rule();
  const auto wholeSubj = subjunctive ? tr.Find("1t") : rule_ops::Rule();
  if (whole) ApplyWholeForms(c.ind, "123456", whole);
  if (wholeSubj) ApplyWholeForms(c.subj, "123456", wholeSubj);
  c.Clip();

  const bool plain = tr.Has("1d");
  const int indFirst = cls >= 1 && cls <= 3 ? (cls - 1) * 6 : -1;
  const int subjFirst = cls == 1 ? 18 : (cls == 2 || cls == 3) ? 24 : -1;
  if (!whole && indFirst >= 0 && indicative)
    for (int p = 1; p <= 6; ++p) Attach(c.ind[p], indFirst + p, cls, plain);
  if (!wholeSubj && subjFirst >= 0 && subjunctive)
    for (int p = 1; p <= 6; ++p) Attach(c.subj[p], subjFirst + p, cls, plain);
  c.Clip();

  if (const auto second = tr.Find("1b")) {  // applaudo;applaud*isco
    const std::string alt = second.ApplyTo(h);
    rule_ops::ForPersons("1236", [&](int p) {
      rule_ops::SetCell(c.ind[p], {c.ind[p], ";", alt});
      if (indFirst >= 0) Attach(c.ind[p], indFirst + p, cls, plain);
      rule_ops::SetCell(c.subj[p], {c.subj[p], ";", alt});
      if (subjFirst >= 0) Attach(c.subj[p], subjFirst + p, cls, plain);
    });
    c.Clip();
  }

  ApplyPresentTypeRules(c, r, h);
  c.Clip();
  return c;
}

// The stem of the imperfect and the gerund of some types; the class may change.
std::string ImperfectStem(std::string h, int type, int& cls) {
  switch (type) {
    case 22:
    case 99:
    case 139:  // facevo
      cls = 2;
      return Cat({h, "*ac"});
    case 72:  // bevevo
      return h == "b" ? Cat({h, "*ev"}) : h;
    case 83:
    case 113:
    case 115:
    case 117:  // cocevo
      return engine::ReplaceLast(h, "uo", "*o");
    case 122:  // ponevo
      return Cat({h, "*n"});
    case 125:  // conducevo
      return Cat({h, "*c"});
    default:
      return h;
  }
}

}  // namespace

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, VerbRecord& r) {
  r.Stem = infinitive;
  r.ClassFlag = engine::EndsWith(r.Stem, "rre") ? 1 : 0;
  if (engine::EndsWith(r.Stem, "si")) {  // lavarsi: lavare
    r.Stem = Cat({engine::DropLast(r.Stem, 2), "e"});
    r.Reflexive = 1;
  } else {
    r.Reflexive = 0;
  }
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  if (!r.OwnRules.empty()) {
    if (const auto rule = FindRule("0a", r.OwnRules)) r.Stem = rule.ApplyTo(r.Stem);
    if (const auto rule = FindRule("0x", r.OwnRules)) r.Stem = rule.ApplyTo(r.Stem);
  }
  r.ConjClass = static_cast<std::uint8_t>(conj_ita::VerbClass(r.Stem));
  if (r.VerbType == 0 && r.ConjClass >= 1 && r.ConjClass <= 3) r.VerbType = static_cast<std::uint8_t>(r.ConjClass + 2);
  if (IsOneOf(r.VerbType, {22, 99, 122, 125, 139})) r.ConjClass = 2;
  r.Stem = engine::DropLast(r.Stem, 3);

  r.AuxChoice = r.Reflexive ? 2 : 1;
  if (r.VerbType > 0) {
    const std::string_view tr = kTables.TypeRules(r.VerbType);
    if (Has("E", tr))
      r.AuxChoice = 2;
    else if (Has("A", tr))
      r.AuxChoice = 1;
    else if (r.OwnRules.empty())  // most verbs have no rules of their own
      return;
    else if (Has("E", r.OwnRules))
      r.AuxChoice = 2;
    else if (Has("A", r.OwnRules))
      r.AuxChoice = 1;
    else if (Has("2", r.OwnRules))
      r.AuxChoice = 3;  // an own passato-remoto entry
  }
}

std::string BuildInfinitive(VerbRecord r) {
  std::string ending;
  if (r.ClassFlag == 1)
    ending = "rre";
  else if (IsOneOf(r.VerbType, {22, 99, 139}))
    ending = "are";
  else if (r.ConjClass == 1)
    ending = "are";
  else if (r.ConjClass == 2)
    ending = "ere";
  else if (r.ConjClass == 3)
    ending = "ire";
  if (r.Reflexive) ending = Cat({engine::DropLast(ending, 1), "si"});  // lavarsi
  std::string form = Cat({r.Stem, ending});
  if (const auto respelling = FindRule("0a", r.OwnRules))
    form = engine::ReplaceLast(engine::StripMarks(form), respelling.to, respelling.from);
  if (const auto second = FindRule("0b", r.OwnRules)) form = Cat({form, ";", second.to});
  form += '/';
  return form;
}

std::string BuildParticiple(VerbRecord r, int /*kind*/) {
  const std::string_view tr = kTables.TypeRules(r.VerbType);
  std::string form(r.Stem.view());
  if (r.VerbType == 27)
    form = engine::ReplaceLast(form, "v", "*");
  else if (r.VerbType == 83)
    form = engine::ReplaceLast(form, "uo", "*o");
  else if (r.VerbType == 141 && engine::EndsWith(form, "ng"))
    form = Cat({engine::DropLast(form, 2), "gn"});

  const auto whole = FindRule("4a", tr);
  const auto ownWhole = FindRule("4a", r.OwnRules);
  if (whole || ownWhole) {
    if (whole) form = whole.ApplyTo(form);
    if (ownWhole) form = ownWhole.to.str();
  } else if (r.ConjClass == 1) {
    form += "ato";
  } else if (r.ConjClass == 2) {
    form = AddEnding(form, "uto", 2);
  } else if (r.ConjClass == 3) {
    form += "ito";
  }
  if (const auto second = FindRule("4b", tr)) form = Cat({form, ";", second.ApplyTo(form)});
  if (const auto own = FindRule("4b", r.OwnRules)) form = Cat({form, ";*", own.to});
  if (r.Reflexive) form.insert(0, "_");
  form += '/';
  return form;
}

std::string BuildPresent(VerbRecord r) {
  romance::PresentRows c = BuildPresentRows(r, romance::RowOf(r.Mood));
  return rule_ops::JoinCells(r.Mood == 0 ? c.ind : c.subj);
}

std::string BuildImperative(VerbRecord r) {
  const std::string_view tr = kTables.TypeRules(r.VerbType);
  const int type = r.VerbType;
  const std::string stem(r.Stem.view());
  romance::PresentRows pres = BuildPresentRows(r, romance::Rows::Both);

  Cells cells;
  cells[2] = (r.ConjClass == 1 && !Has("7c", tr)) ? pres.ind[3] : pres.ind[2];  // parla, credi
  cells[4] = pres.ind[4];
  cells[5] = pres.ind[5];
  cells[3] = pres.subj[3];
  cells[6] = pres.subj[6];

  if (Has("7a", tr)) rule_ops::SetCell(cells[2], {"*", engine::DropLast(pres.subj[2], 1)});    // abbi
  if (Has("7b", tr)) rule_ops::SetCell(cells[5], {"*", pres.subj[5]});                         // abbiate
  if (type == 1) rule_ops::SetCell(cells[2], {"*", engine::ReplaceLast(stem, "ess", "sii")});  // sii
  if (type == 116 || type == 123) rule_ops::MarkCells(cells, "123456", "_");
  if (type == 139) cells[2] = engine::ReplaceLast(cells[2], "fi", "*fa");
  if (type == 159 && engine::EndsWith(stem, "togli"))
    rule_ops::SetCell(cells[2], {cells[2], ";*", engine::ReplaceLast(stem, "gli", "'")});

  if (const auto rule = FindRule("7c", tr))
    rule_ops::SetCell(cells[2], {rule.ApplyTo(stem), ";", cells[2]});                             // fa';fai
  if (const auto rule = FindRule("7d", tr)) cells[2] = rule.ApplyTo(stem);                        // di'
  if (const auto rule = FindRule("7e", tr)) rule_ops::SetCell(cells[4], {cells[4], ";", rule.ApplyTo(cells[4])});

  if (r.Reflexive) {  // lavati, laviamoci, lavatevi
    rule_ops::ForPersons("245", [&](int p) {
      const std::string_view pronoun = kTables.PronounItem(1, p);
      cells[p] = rule_ops::MapAlternatives(cells[p], [&](std::string_view a) { return Cat({a, pronoun}); });
    });
  }
  return rule_ops::JoinCells(cells);
}

std::string BuildPast(VerbRecord r) {
  const int type = r.VerbType;
  int cls = r.ConjClass;
  std::string h(r.Stem.view());
  if (type == 77) {
    h = Cat({"*", engine::ReplaceLast(h, "i", "")});
    cls = 3;
  } else if (type == 85 || type == 104) {
    h = Cat({h, "*ic"});
    cls = 2;
  } else if (type == 93) {
    h = engine::ReplaceLast(h, "g", "*ig");
  } else {
    h = ImperfectStem(h, type, cls);
  }

  Cells cells;
  for (int p = 1; p <= 6; ++p) rule_ops::SetCell(cells[p], {h, kTables.SuffixItem(6 * cls + 24 + p)});
  if (type == 1)  // ero, eri, era
    for (int p = 1; p <= 6; ++p)
      rule_ops::SetCell(
          cells[p], {"*", engine::ReplaceLast(h, "ess", rule_ops::ListItem("ero/eri/era/eravamo/eravate/erano/", p))});
  if (type == 71)  // divo;dicevo
    for (int p = 1; p <= 6; ++p)
      rule_ops::SetCell(
          cells[p], {h, kTables.SuffixItem(6 * cls + 24 + p), ";*", engine::ReplaceLast(h, "d", "dic"), kTables.SuffixItem(36 + p)});
  if (type == 77) AddAlternativeBy(cells, "123456", "", Replace("pi", "pie"));
  return rule_ops::JoinCells(cells);
}

std::string BuildPreterite(VerbRecord r) {
  // The type's rules are read for many keys: one pass notes how their entries
  // begin, and a key that begins none is not searched for.
  const rule_ops::RuleKeys tr(kTables.TypeRules(r.VerbType));
  const int type = r.VerbType;
  int cls = r.ConjClass;
  std::string h(r.Stem.view());
  if (const auto rule = tr.Find("2b")) h = engine::Left(rule.ApplyTo(h), engine::kStemCap);
  Cells cells;
  rule_ops::FillCells(cells, h);
  // The imperfect subjunctive (below) is made from the 2nd plural alone: the
  // other persons' forms, endings and alternatives are left off for it.
  const bool all = r.Mood != 1;

  if (all)
    if (const auto rule = tr.Find("2c")) ApplyWholeForms(cells, "136", rule);
  if (type == 77) {
    rule_ops::FillCells(cells, engine::ReplaceLast(h, "i", "*"));
    cls = 3;
  }
  if (IsOneOf(type, {84, 85, 104, 142})) cls = 2;
  if (type == 141 && engine::EndsWith(h, "ng")) RewriteCells(cells, "136", Replace("ng", "gn"));

  const auto regular = [&](int p) { return AddEnding(h, kTables.SuffixItem(42 + 6 * cls + p), cls); };
  const auto whole = tr.Find("2s");
  const auto strong = tr.Find("2t");
  if (whole) ApplyWholeForms(cells, all ? "123456" : "5", whole);  // fui, fosti, fu
  if (strong) {                                                     // ebbi, avesti, ebbe
    if (all) ApplyWholeForms(cells, "136", strong, "");
    rule_ops::ForPersons(all ? "245" : "5",
                         [&](int p) { SetWithEnding(cells[p], h, kTables.SuffixItem(42 + 6 * cls + p), cls); });
  }
  if (!whole && !strong)
    rule_ops::ForPersons(all ? "123456" : "5",
                         [&](int p) { SetWithEnding(cells[p], cells[p], kTables.SuffixItem(42 + 6 * cls + p), cls); });
  if (all && tr.Has("2u")) AddAlternativeBy(cells, "136", "", [&](int p, std::string_view) { return regular(p); });
  if (all && tr.Has("2a"))  // credetti
    AddAlternativeBy(cells, "136", "", [&](int p, std::string_view) { return AddEnding(h, kTables.SuffixItem(120 + p), cls); });

  const auto strongS = [&](std::string_view stem) {
    return [stem](int p, std::string_view) { return Cat({stem, "*", kTables.SuffixItem(114 + p)}); };
  };
  const auto strongFirst = [&](std::string_view stem, int first) {
    return [stem, first](int p, std::string_view cell) { return Cat({stem, "*", kTables.SuffixItem(first + p), ";", cell}); };
  };
  switch (type) {
    case 25:
    case 116:
      AddAlternativeBy(cells, "136", "", strongS(h));
      break;
    case 27:
      AddAlternativeBy(cells, "136", "", strongS(engine::ReplaceLast(h, "v", "")));
      break;
    case 64:
      AddAlternativeBy(cells, "136", "", [&](int p, std::string_view) { return Cat({h, "*", kTables.SuffixItem(108 + p)}); });
      AddAlternativeBy(cells, "136", "", strongS(h));
      break;
    case 65:
      AddAlternativeBy(cells, "136", "", strongS(engine::ReplaceLast(h, "r", "er")));
      break;
    case 71:  // dissi
      AddAlternativeBy(cells, "136", "", strongS(Cat({h, "is"})));
      break;
    case 72:
      if (h != "b*ev") {
        RewriteCells(cells, "123456", [](int, std::string_view cell) {
          return engine::ReplaceLast(engine::StripMarks(cell), "ev", "");
        });
        rule_ops::MarkCells(cells, "136", "*");
        h = engine::DropLast(h, 2);
      }
      AddAlternativeBy(cells, "136", "", [&](int p, std::string_view) { return Cat({h, kTables.SuffixItem(120 + p)}); });
      break;
    case 74:
    case 78:
      RewriteCells(cells, "136", strongFirst(engine::ReplaceLast(h, "d", "s"), 114));
      break;
    case 84:
      rule_ops::SetCell(cells[3], {cells[3], ";", h, "*ètte"});
      break;
    case 93:
    case 127:
    case 136:
      AddAlternativeBy(cells, "136", "", [&](int p, std::string_view) { return Cat({h, kTables.SuffixItem(54 + p)}); });
      break;
    case 118:
    case 161:
      RewriteCells(cells, "136", strongFirst(engine::ReplaceLast(h, "d", ""), 114));
      break;
    case 124:
      if (h == "propend")
        RewriteCells(cells, "136", [&](int p, std::string_view cell) {
          return Cat({h, kTables.SuffixItem(54 + p), ";", cell});
        });
      break;
    case 142:
      rule_ops::MarkCells(cells, "123456", "*");
      break;
    case 156:
      AddAlternativeBy(cells, "136", "", Replace("l", "s"));
      break;
    case 157:
      RewriteCells(cells, "136", strongFirst(engine::ReplaceLast(h, "ig", ""), 72));
      break;
    case 158:
      RewriteCells(cells, "136", strongFirst(engine::ReplaceLast(h, "g", ""), 114));
      break;
    case 160:
      AddAlternativeBy(cells, "136", "", Replace("is", "ess"));
      break;
    default:
      break;
  }

  if (r.Mood == 1) {  // the imperfect subjunctive, from the 2nd plural: parlaste gives parlassi
    const SStr<engine::kStemCap> s(engine::DropLast(cells[5], 3));
    for (int p = 1; p <= 6; ++p) rule_ops::SetCell(cells[p], {s, WithoutFirst(kTables.SuffixItem(60 + 6 * cls + p))});
  } else if (type == 23) {
    AddAlternativeBy(cells, "245", "*", Replace("l", "g"));
  }
  return rule_ops::JoinCells(cells);
}

std::string BuildFuture(VerbRecord r) {
  const std::string_view tr = kTables.TypeRules(r.VerbType);
  const int type = r.VerbType;
  int cls = r.ConjClass;
  std::string h(r.Stem.view());
  if (type == 72) {
    h = h == "b" ? Cat({h, "*er"}) : engine::ReplaceLast(h, "ev", "*er");
  } else if (type == 77) {
    h = engine::ReplaceLast(h, "i", "*");
    cls = 3;
  } else if (type == 93) {
    h = engine::ReplaceLast(h, "g", "*ig");
  }
  if (const auto rule = FindRule("3b", tr)) h = rule.ApplyTo(h);

  const bool future = r.FutureSelector != 0;
  const bool contracted = Has("3a", tr);
  const bool plain = Has("3d", tr);
  Cells cells;
  for (int p = 1; p <= 6; ++p) {
    std::string_view ending;
    if (cls == 1 || cls == 2)
      ending = Item((future ? 84 : 96) + p);
    else if (cls == 3)
      ending = Item((future ? 90 : 102) + p);
    SStr<engine::kCellCap> starred;
    if (contracted && !ending.empty()) {  // sa*rò
      rule_ops::SetCell(starred, {"*", WithoutFirst(ending)});
      ending = starred;
    }
    if (plain)
      rule_ops::SetCell(cells[p], {h, ending});
    else
      SetWithEnding(cells[p], h, ending, cls);
  }

  switch (type) {
    case 23:
      AddAlternativeBy(cells, "123456", "*", Replace("l", "g"));
      break;
    case 64:
      if (engine::EndsWith(h, "spar") || engine::EndsWith(h, "appar"))
        AddAlternativeBy(cells, "123456", engine::kArchaicText, Replace("ri", "r"));
      break;
    case 72:
      if (h != "b*er")
        RewriteCells(cells, "123456", [&](int p, std::string_view cell) {
          return Cat({r.Stem, kTables.SuffixItem(96 + p), ";", cell});
        });
      break;
    case 103:
      if (!future)
        RewriteCells(cells, "123456", [&](int p, std::string_view cell) {
          return Cat({h, kTables.SuffixItem(96 + p), ";", cell});
        });
      break;
    case 112:
    case 149:
      AddAlternativeBy(cells, "123456", "*", Replace("ir", "r"));
      break;
    case 135:
    case 159:
      AddAlternativeBy(cells, "123456", "*", Replace("glie", "r"));
      break;
    case 138:
      AddAlternativeBy(cells, "123456", "*", Replace("ed", "ied"));
      break;
    default:
      break;
  }
  return rule_ops::JoinCells(cells);
}

std::string BuildGerund(VerbRecord r) {
  const int type = r.VerbType;
  int cls = r.ConjClass;
  std::string form(r.Stem.view());
  if (type == 20)
    form += "i";
  else if (type == 71 || type == 85 || type == 104)
    form += "*ic";  // dicendo
  else
    form = ImperfectStem(form, type, cls);

  if (cls == 1)
    form = AddEnding(form, "ando", 1);
  else if (cls == 2 || cls == 3)
    form = AddEnding(form, "endo", cls);
  if (r.Reflexive) form += "si";                                                      // lavandosi
  if (type == 138) form = Cat({form, ";*", engine::ReplaceLast(form, "de", "gge")});  // sedendo;seggendo
  form += '/';
  return form;
}

std::string BuildPresentParticiple(VerbRecord r) {
  const int type = r.VerbType;
  std::string form = engine::ReplaceLast(rule_ops::AlternativeOf(BuildGerund(r), 1), "do", "te");
  std::erase(form, '/');
  if (const auto rule = FindRule("5a", r.OwnRules))
    form = rule.ApplyTo(form);
  else if (const auto second = FindRule("5b", r.OwnRules))
    form = Cat({form, ";", second.to});
  switch (type) {
    case 26:
      form = engine::ReplaceLast(form, "s", "*r");
      break;
    case 103:
      form = Cat({form, ";½", engine::ReplaceLast(form, "o", "au")});
      break;
    case 116:
      form = engine::ReplaceLast(form, "en", "*ven");
      break;
    case 133:
      form = Cat({form, ";", engine::ReplaceLast(form, "en", "*ien")});
      break;
    case 134:
    case 153:  // sapiente, veniente
      form = engine::ReplaceLast(form, "en", "*ien");
      break;
    default:
      break;
  }
  form += '/';
  return form;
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
    .BuildPresentParticiple = BuildPresentParticiple,
};

}  // namespace taiv_Ita
