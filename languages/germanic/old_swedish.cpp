// Old Swedish (langid 18).
//
// Six person cells. The analyser respells the infinitive by the verb's own
// "0x" and then the type's (bita: bïta), and leaves it without its last letter
// in Stem (bït); a type with "0z" writes its stem instead, the pair read
// backwards (kræfia: kræf, munu: mun). There is no guess by ending: a verb the
// database lacks is none.
//
// Many keys carry one text per person, a "/" list in the to-part
// ({from>to1/to2/.../}), and act on the persons of the list whose text differs
// from the from-part ("where different": agha's "1f{a>a/a/a/o/o/o/}" touches
// the plural only). Keys of a type (RL: the last "from" of a text made "to"):
// Present: "1v" the present stem; "1c" (indicative) and "1d" (subjunctive)
// respell the stem per person before the endings, "1b" cells 1-3; "1p"/"1q"
// the ending sets, or "1s"/"1t" a whole paradigm, each cell the from-part and
// its item (vara: æ*m;ær*, æ*st ...); "1f"/"1g" add a respelled form per
// person. Past: "2a" the past stem, "2u" n drops n letters; "2b" (1-3) its
// singular grade; "3p"/"3q" the ending sets; "2f" (4-6) adds a respelled
// form, "2i" respells the seam of each person by a pair of items (æta:
// *att > *ast); "3f"/"3g" add respelled forms per person, "3i" forms built
// from the analysed stem. "4c" the participle stem, "4a" the participle, "4b"
// a second one; "5a" the present participle; "5g" the 2sg imperative, "5h",
// "5i" its plural. "0z", "0a", "0b" the infinitive. The verb's own "0a", "0b",
// "1f", "1g", "2f", "2i", "3f", "3g", "3i" (forms built from the analysed
// stem), "4a", "4b" (whole forms) and "5g" (the 2sg imperative) do the like.
//
// Marks come from the tables ("*" at an irregular part, "+" where a seam
// changed a letter, "½" on an archaic form, "_" on one not in use). Long
// vowels are ä ë ï ö ü and :æ until the Unicode output; ":ø" and "ÿ" stay as
// they are. Letters a form may lack stand in parentheses until the list is
// expanded, the long form first (kalla(r): kallar;kalla).
#include "languages/germanic/old_swedish.h"

#include "engine/toolkit.h"
#include "languages/germanic/old_germanic.h"
#include "languages/shared/frame.h"
#include "languages/shared/rule_reads.h"

using engine::SStr;
using engine::VerbRecord;
using old_germanic::Order;
using rule_ops::Cells;
using rule_ops::FindRule;
using rule_ops::Rule;
using rule_ops::RuleKeys;

namespace conj_osw {
namespace {

constexpr rule_ops::LanguageTables kTables{18, ""};
constexpr int kPersons = 6;

// f(person, item) for the persons of a per-person key whose item differs from
// the from-part.
template <class F>
void ForDifferentItems(const Rule& rule, F&& f) {
  if (!rule) return;
  rule_ops::ListItems items(rule.to, '/');
  const int count = old_germanic::ItemCount(rule.to);
  for (int p = 1; p <= count; ++p)
    if (const std::string_view item = items.Next(); item != rule.from.view()) f(p, item);
}

// "1c", "1d": the stem of each person respelled where its item differs. An
// empty item leaves the person alone, as in "2i": kræfia's
// "1c{f>+v/+v/+v//+v//}" respells 1-3 and 5 and keeps kræfiom, kræfia.
void RespellPersons(Cells& c, const Rule& rule) {
  ForDifferentItems(rule, [&](int p, std::string_view item) {
    if (!item.empty()) rule_ops::ReplaceInCell(c[p], rule.from, item);
  });
}

// "1f", "1g", "3f", "3g" of the type: each person whose item differs gets the
// cell respelled as a further form. An empty item deletes the from-part
// ("3f{aþ>//////}": kastaþe;kaste).
void AddRespelledPersons(Cells& c, const Rule& rule) {
  ForDifferentItems(rule, [&](int p, std::string_view item) {
    rule_ops::SetCell(c[p], {c[p], ";", engine::ReplaceLast(c[p], rule.from, item)});
  });
}

// "1s", "1t": a whole paradigm, cell i := from-part + item i, the item taken
// whole ("m;ær*" stays one text); persons beyond the list keep their cells.
void SetWholeParadigm(Cells& c, const Rule& rule) {
  if (!rule) return;
  rule_ops::ListItems items(rule.to, '/');
  const int count = old_germanic::ItemCount(rule.to);
  for (int p = 1; p <= count; ++p) rule_ops::SetCell(c[p], {rule.from, items.Next()});
}

// "2i": for each person with a non-empty to-item, its from-item made that item
// ("2i{/tt/////>/st/////}": æ*att gives æ*ast, the others stay).
void ReplaceItemPairs(Cells& c, const Rule& rule) {
  if (!rule) return;
  rule_ops::ListItems from(rule.from, '/');
  rule_ops::ListItems to(rule.to, '/');
  for (int p = 1; p <= kPersons; ++p) {
    const std::string_view f = from.Next();
    if (const std::string_view t = to.Next(); !t.empty()) rule_ops::ReplaceInCell(c[p], f, t);
  }
}

// The six cells of the present as the keys of its mood make them.
void PresentCells(const VerbRecord& r, const RuleKeys& type, Cells& c) {
  SStr<engine::kStemCap> stem = r.Stem;
  if (const Rule v = type.Find("1v")) stem = v.ApplyTo(r.Stem);
  rule_ops::FillCells(c, stem);
  if (r.Mood == 0) {
    RespellPersons(c, type.Find("1c"));
    rule_ops::ApplyRule(c, "123", type.Find("1b"));
    if (const Rule s = type.Find("1s"))
      SetWholeParadigm(c, s);
    else
      rule_ops::AppendEndingSet(c, kTables, type.Value("1p"));
    AddRespelledPersons(c, type.Find("1f"));
    old_germanic::AddListedParadigm(c, r.Stem, FindRule("1f", r.OwnRules));
  } else {
    RespellPersons(c, type.Find("1d"));
    if (const Rule t = type.Find("1t"))
      SetWholeParadigm(c, t);
    else
      rule_ops::AppendEndingSet(c, kTables, type.Value("1q"));
    AddRespelledPersons(c, type.Find("1g"));
    old_germanic::AddParadigm(c, r.Stem, FindRule("1g", r.OwnRules), kPersons);
  }
}

}  // namespace
}  // namespace conj_osw

namespace taiv_osw {

using conj_osw::kPersons;
using conj_osw::kTables;

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  r.Reflexive = 0;
  if (r.VerbType == 0) return;
  // Two keys read once: the plain reads, without RuleKeys's pass over the rules.
  const std::string_view type = kTables.TypeRules(r.VerbType);
  rule_ops::RespellStem(r.Stem, r.OwnRules);
  if (const Rule x = FindRule("0x", type)) r.Stem = x.ApplyTo(r.Stem);
  if (const Rule z = FindRule("0z", type))
    r.Stem = engine::ReplaceLast(r.Stem, z.to, z.from);
  else
    r.Stem.cut(r.Stem.size() - 1);
}

std::string BuildInfinitive(VerbRecord r) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  std::string form = rule_ops::Cat({r.Stem, "a"});
  if (const Rule z = type.Find("0z")) form = z.ApplyTo(r.Stem);
  if (const Rule a = type.Find("0a")) form = a.ApplyTo(r.Stem);
  if (const Rule a = FindRule("0a", r.OwnRules)) form = a.to.str();
  if (const Rule b = FindRule("0b", r.OwnRules)) form = rule_ops::Cat({form, ";", b.to});
  if (const Rule b = type.Find("0b")) form = rule_ops::Cat({form, ";", b.ApplyTo(r.Stem)});
  return old_germanic::OneCell(form, false);
}

std::string BuildPresent(VerbRecord r) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  Cells c;
  conj_osw::PresentCells(r, type, c);
  return old_germanic::JoinExpanded(c, kPersons, Order::LongFirst);
}

std::string BuildPast(VerbRecord r) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  const std::string_view own = r.OwnRules;
  const std::string_view analysed = r.Stem;
  SStr<engine::kStemCap> stem = r.Stem;
  if (const Rule a = type.Find("2a")) stem = a.ApplyTo(stem);
  if (const int n = type.Value("2u"); n >= 0) stem = rule_ops::Cat({"+", engine::DropLast(stem.view(), n)});
  Cells c;
  rule_ops::FillCells(c, stem);
  if (r.Mood == 0) {
    rule_ops::ApplyRule(c, "123", type.Find("2b"));
    rule_ops::AppendEndingSet(c, kTables, type.Value("3p"));
    rule_ops::AddRuleAlternative(c, "456", type.Find("2f"));
    rule_ops::AddRuleAlternative(c, "456", FindRule("2f", own));
    conj_osw::ReplaceItemPairs(c, type.Find("2i"));
    conj_osw::ReplaceItemPairs(c, FindRule("2i", own));
    conj_osw::AddRespelledPersons(c, type.Find("3f"));
    old_germanic::AddListedParadigm(c, analysed, FindRule("3f", own));
  } else {
    rule_ops::AppendEndingSet(c, kTables, type.Value("3q"));
    conj_osw::AddRespelledPersons(c, type.Find("3g"));
    old_germanic::AddParadigm(c, analysed, type.Find("3i"), kPersons);
    old_germanic::AddParadigm(c, analysed, FindRule("3i", own), kPersons);
    old_germanic::AddParadigm(c, analysed, FindRule("3g", own), kPersons);
  }
  return old_germanic::JoinExpanded(c, kPersons, Order::LongFirst);
}

std::string BuildImperative(VerbRecord r) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  Cells present;
  r.Mood = 0;
  conj_osw::PresentCells(r, type, present);
  // Made from the present as it is answered, expanded: kalla(r) gives kallar,
  // and the 2sg kalla.
  const Rule g = type.Find("5g");
  Cells c;
  c[2] = old_germanic::FirstForm(present[1]);
  if (!g) c[2].cut(c[2].size() - 1);
  for (int p : {4, 5}) {
    std::string cell;
    old_germanic::AppendExpandedCell(cell, present[p], Order::LongFirst);
    c[p] = cell;
  }
  rule_ops::ApplyRule(c, "2", g);
  if (const Rule own = FindRule("5g", r.OwnRules)) c[2] = own.to;
  rule_ops::ApplyRule(c, "4", type.Find("5h"));
  rule_ops::ApplyRule(c, "5", type.Find("5i"));
  return old_germanic::JoinExpanded(c, kPersons, Order::LongFirst);
}

std::string BuildParticiple(VerbRecord r, int /*kind*/) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  SStr<engine::kStemCap> participleStem = r.Stem;
  if (const Rule c = type.Find("4c")) participleStem = c.ApplyTo(r.Stem);
  std::string form = rule_ops::Cat({r.Stem, "et"});
  if (const Rule a = type.Find("4a")) form = a.ApplyTo(participleStem);
  if (const Rule b = type.Find("4b")) form = rule_ops::Cat({form, ";", b.ApplyTo(form)});
  if (const Rule a = FindRule("4a", r.OwnRules)) form = a.to.str();
  if (const Rule b = FindRule("4b", r.OwnRules)) form = rule_ops::Cat({form, ";", b.to});
  Cells c;
  c[1] = form;
  return old_germanic::JoinExpanded(c, 1, Order::LongFirst);
}

std::string BuildPresentParticiple(VerbRecord r) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  std::string form = rule_ops::Cat({r.Stem, "ande"});
  if (const Rule a = type.Find("5a")) form = a.ApplyTo(r.Stem);
  if (const Rule a = FindRule("5a", r.OwnRules)) form = a.ApplyTo(r.Stem);
  return old_germanic::OneCell(form, false);
}

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildInfinitive = BuildInfinitive,
    .BuildPresent = BuildPresent,
    .BuildPast = BuildPast,
    .BuildImperative = BuildImperative,
    .BuildParticiple = BuildParticiple,
    .BuildPresentParticiple = BuildPresentParticiple,
};

}  // namespace taiv_osw
