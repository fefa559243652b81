/*
 * Builds the verb forms of several old Germanic languages from a stem and "/"-closed rule lists.
 * An analyser finds the verb's type and class and reduces the infinitive to a stem. Each builder
 * then fills one cell per person, respells the cells by keyed rules, appends endings and joins the
 * cells into a "/"-closed list. The results travel in the VerbRecord, so analysis has to come
 * before building. Within a builder the order of rules matters, because some steps overwrite the
 * text so far and others add to it.
 */
#include "languages/germanic/old_germanic.h"

#include <algorithm>

#include "engine/toolkit.h"
#include "languages/shared/frame.h"

using engine::SStr;
using engine::VerbRecord;
using rule_ops::FindRule;

namespace old_germanic {
namespace {

constexpr auto npos = std::string_view::npos;

// The long form of an alternative holding both "(" (at open) and ")" (at close):
// both characters deleted, whichever stands first.
void AppendLong(std::string& out, std::string_view s, std::size_t open, std::size_t close) {
  // Sorting the two positions lets one set of cuts serve both orders. "a(b)c" has 1 and 3, so the
  // pieces are "a", "b" and "c"; "a)b(c" has the same positions swapped and also gives "abc".
  const std::size_t a = std::min(open, close);
  const std::size_t b = std::max(open, close);
  out.append(s.substr(0, a));
  out.append(s.substr(a + 1, b - a - 1));
  out.append(s.substr(b + 1));
}

// Its short form: everything from "(" to ")" deleted; the alternative as it is
// when the ")" stands first.
void AppendShort(std::string& out, std::string_view s, std::size_t open, std::size_t close) {
  if (close < open) {
    out.append(s);
    return;
  }
  out.append(s.substr(0, open));
  out.append(s.substr(close + 1));
}

// Expects a single alternative: only the first pair is read, so a ";" inside s would be treated as
// ordinary text. It appends to out without any separator in front, which is the caller's job.
void AppendExpanded(std::string& out, std::string_view s, Order order) {
  const std::size_t open = s.find('(');
  const std::size_t close = open == npos ? npos : s.find(')');
  if (close == npos) {
    out.append(s);
    return;
  }
  if (order == Order::LongFirst) {
    AppendLong(out, s, open, close);
    out += ';';
    AppendShort(out, s, open, close);
  } else {
    AppendShort(out, s, open, close);
    out += ';';
    AppendLong(out, s, open, close);
  }
}

// The cells of the persons 1 to count, as person digits.
std::string_view Persons(int count) { return std::string_view("12345678").substr(0, std::clamp(count, 0, 8)); }

}  // namespace

// --- optional letters ----------------------------------------------------------------

std::string RemoveParentheses(std::string_view s) {
  std::string r(s);
  if (const std::size_t open = r.find('('); open != std::string::npos) r.erase(open, 1);
  if (const std::size_t close = r.find(')'); close != std::string::npos) r.erase(close, 1);
  return r;
}

std::string ExpandOptional(std::string_view s, Order order) {
  std::string r;
  AppendExpanded(r, s, order);
  return r;
}

// Picks the first alternative before expanding, then the first of the expanded pair: "kalla(r);x"
// becomes "kalla(r)", then "kallar;kalla", then "kallar". The result is copied into a string while
// the expanded temporary still exists.
std::string FirstForm(std::string_view cell) {
  return std::string(rule_ops::AlternativeOf(ExpandOptional(rule_ops::AlternativeOf(cell, 1)), 1));
}

void AppendExpandedCell(std::string& out, std::string_view cell, Order order) {
  if (cell.find('(') == npos) {  // nearly every cell: nothing to expand
    out.append(cell);
    return;
  }
  // Each alternative is expanded by itself, since an expansion reads one pair only. "a(b);c(d)"
  // with the long form first gives "ab;a;cd;c".
  rule_ops::ForEachAlternative(cell, [&, first = true](std::string_view a) mutable {
    if (!first) out += ';';
    first = false;
    AppendExpanded(out, a, order);
  });
}

std::string ExpandOptionalForms(std::string_view list, Order order) {
  const std::size_t last = list.rfind('/');
  if (last == npos) return {};
  // Cutting after the last "/" guarantees that the loop below closes every cell it reads:
  // "a(b)/c/x" is read as "a(b)/c/" and gives "ab;a/c/".
  list = list.substr(0, last + 1);
  if (list.find('(') == npos) return std::string(list);
  std::string out;
  // Twice the size is always enough: an alternative of n characters grows to at most 2n - 1, the
  // joining ";" included.
  out.reserve(list.size() * 2);
  std::size_t start = 0;
  for (std::size_t end = list.find('/'); end != npos; end = list.find('/', start)) {
    AppendExpandedCell(out, list.substr(start, end - start), order);
    out += '/';
    start = end + 1;
  }
  return out;
}

// --- paradigm keys ---------------------------------------------------------------------

int ItemCount(std::string_view list) { return static_cast<int>(std::count(list.begin(), list.end(), '/')); }

// Overwrites the cells, so whatever rules or endings put there earlier is lost. Callers that want
// further forms as well must add them afterwards.
void SetParadigm(Cells& cells, std::string_view stem, const Rule& rule, int count) {
  if (!rule) return;
  rule_ops::ListItems items(rule.to, '/');
  // Next() hands out the items in sequence, so the persons must be visited in rising order, one
  // item each.
  for (int p = 1; p <= count; ++p) cells[p] = engine::ReplaceLast(stem, rule.from, items.Next());
}

// The new forms are built from the stem passed in and not from the cells, so endings and
// respellings already in a cell do not carry over to the added alternative.
void AddParadigm(Cells& cells, std::string_view stem, const Rule& rule, int count) {
  if (!rule) return;
  rule_ops::ListItems items(rule.to, '/');
  for (int p = 1; p <= count; ++p)
    rule_ops::SetCell(cells[p], {cells[p], ";", engine::ReplaceLast(stem, rule.from, items.Next())});
}

void AddListedParadigm(Cells& cells, std::string_view stem, const Rule& rule) {
  if (rule) AddParadigm(cells, stem, rule, ItemCount(rule.to));
}

// The two lists advance together. With from "a/b/" and to "x/y/", cell 1 has "a" replaced by "x"
// and cell 2 has "b" replaced by "y".
void ReplacePersonItems(Cells& cells, const Rule& rule, int count) {
  if (!rule) return;
  rule_ops::ListItems from(rule.from, '/');
  rule_ops::ListItems to(rule.to, '/');
  for (int p = 1; p <= count; ++p) {
    const std::string_view f = from.Next();
    rule_ops::ReplaceInCell(cells[p], f, to.Next());
  }
}

// Only the last match in a cell changes, even when it holds alternatives: with a>o, "ba;ba"
// becomes "ba;bo". With a rule, text after the last "/" is dropped; without one the list is
// returned whole.
std::string ReplaceInEachCell(std::string_view list, const Rule& rule) {
  if (!rule) return std::string(list);
  std::string out;
  std::size_t start = 0;
  for (std::size_t end = list.find('/'); end != npos; end = list.find('/', start)) {
    out += engine::ReplaceLast(list.substr(start, end - start), rule.from, rule.to);
    out += '/';
    start = end + 1;
  }
  return out;
}

// --- the stem -------------------------------------------------------------------------

void StemStep(SStr<engine::kStemCap>& stem, const RuleKeys& type, std::string_view own, StemZ z) {
  // Both "0x" respellings work on the full infinitive, so they must come before "0z" or the cut
  // takes its ending away.
  if (const Rule x = type.Find("0x")) stem = x.ApplyTo(stem);
  rule_ops::RespellStem(stem, own);
  const Rule toStem = type.Find("0z");
  if (z == StemZ::Forwards) {
    if (toStem) stem = toStem.ApplyTo(stem);
  } else if (toStem) {
    // The rule's sides are swapped here. An entry from "b" to "ben" turns the infinitive "haben"
    // into the stem "hab", and RuledInfinitive applies the same entry the normal way round to get
    // "haben" back.
    stem = engine::ReplaceLast(stem, toStem.to, toStem.from);
  } else {
    stem.cut(stem.size() - 2);
  }
}

// Needs VerbType already set, and must run before StemStep if the added "0x" is to shape the stem.
void AddLongLRules(VerbRecord& r) {
  if (r.VerbType != 150) return;
  // "stellen" loses its last "le" and becomes "steln", so that cutting two letters leaves "stel"
  // with a single l. The "3f" entry can then turn "stel" into "st*al".
  if (engine::EndsWith(r.Stem, "llen")) r.OwnRules += "/0x{le>}";
  r.OwnRules += "/3f{el>*al}";
}

std::string RuledInfinitive(std::string_view form, std::string_view stem, const RuleKeys& type,
                            std::string_view own, StemZ z) {
  std::string r(form);
  // Undoes what StemStep did with the same entry, so z must be the value the analyser used. The
  // form passed in is discarded here.
  if (const Rule toStem = type.Find("0z"))
    r = z == StemZ::Backwards ? toStem.ApplyTo(stem) : engine::ReplaceLast(stem, toStem.to, toStem.from);
  // Read after "0z" and also built from the stem, so it wins when a type has both.
  if (const Rule a = type.Find("0a")) r = a.ApplyTo(stem);
  // The verb's own "0b" supplies a finished form, taken as written, while the type's "0b" below is
  // a respelling of the stem. The own form is listed first.
  if (const Rule b = FindRule("0b", own)) {
    r += ';';
    r += b.to;
  }
  if (const Rule b = type.Find("0b")) {
    r += ';';
    r += b.ApplyTo(stem);
  }
  return r;
}

std::string RuledParticiple(std::string form, std::string_view prefix, std::string_view participleStem,
                            const RuleKeys& type, std::string_view own) {
  if (const Rule a = type.Find("4a")) form = rule_ops::Cat({prefix, a.ApplyTo(participleStem)});
  if (const Rule b = type.Find("4b")) form = rule_ops::Cat({form, ";", prefix, b.ApplyTo(participleStem)});
  // Replaces everything built so far, including an alternative added by the type's "4b". The own
  // "4b" comes after it, so its form survives; that form is taken as written, without the prefix.
  if (const Rule a = FindRule("4a", own)) form = rule_ops::Cat({prefix, a.ApplyTo(participleStem)});
  if (const Rule b = FindRule("4b", own)) form = rule_ops::Cat({form, ";", b.to});
  return form;
}

std::string RuledPresentParticiple(std::string_view form, std::string_view stem, const RuleKeys& type,
                                   std::string_view ending, std::string_view zEnding) {
  std::string r(form);
  // Changes the form before the ending goes on, so the ending's letters cannot be matched. The
  // result is used only when the type has no "0z".
  if (const Rule c = type.Find("5c")) r = c.ApplyTo(r);
  if (const Rule z = type.Find("0z"))
    r = rule_ops::Cat({z.ApplyTo(stem), zEnding});
  else
    r += ending;
  // Overrides both branches above, ending included, so the rule's to-text has to bring its own
  // ending.
  if (const Rule a = type.Find("5a")) r = a.ApplyTo(stem);
  return r;
}

// --- Gothic and Middle High German present and past ------------------------------

SStr<engine::kStemCap> BeginPresent(Cells& c, const VerbRecord& r, const RuleKeys& type,
                                    const rule_ops::LanguageTables& tables, int persons) {
  SStr<engine::kStemCap> stem = r.Stem;
  if (const Rule v = type.Find("1v")) stem = v.ApplyTo(r.Stem);
  rule_ops::FillCells(c, stem, 1, persons);
  // "1k" and "1l" are read in the indicative only, and cells 2 and 3 pass through both in that
  // order. The cells are returned without endings, which the caller still has to add.
  if (r.Mood == 0) {
    rule_ops::ApplyRule(c, "23", type.Find("1k"));
    rule_ops::ApplyRule(c, "123", type.Find("1l"));
    return stem;
  }
  // The subjunctive's cells all start from the stem.
  rule_ops::AppendEndingSet(c, tables, type.Value("1q"), persons);
  // Overwrites the cells that just received endings when the type has "1t". The "1i" forms are
  // added last so that they are not overwritten with them.
  SetParadigm(c, stem, type.Find("1t"), persons);
  rule_ops::AddRuleAlternative(c, Persons(persons), type.Find("1i"));
  return stem;
}

SStr<engine::kStemCap> PastStem(std::string_view from, std::string_view analysed, const RuleKeys& type,
                                bool indicative, bool withA) {
  SStr<engine::kStemCap> stem = from;
  if (const Rule v = type.Find("2v")) stem = v.ApplyTo(stem);
  // Starts again from the analysed stem, so in the indicative a "2w" discards the result of "2v".
  if (indicative)
    if (const Rule w = type.Find("2w")) stem = w.ApplyTo(analysed);
  if (withA)
    if (const Rule a = type.Find("2a")) stem = a.ApplyTo(stem);
  // A count of 0 still counts as an entry: it drops nothing but puts "+" in front. With 1, "geb"
  // becomes "+ge".
  if (const int n = type.Value("2u"); n >= 0) stem = rule_ops::Cat({"+", engine::DropLast(stem.view(), n)});
  return stem;
}

void PastCells(Cells& c, std::string_view stem, const RuleKeys& type, const rule_ops::LanguageTables& tables,
               int persons, std::string_view gradeC, bool indicative) {
  if (!indicative) {
    rule_ops::FillCells(c, stem, 1, persons);
    rule_ops::AppendEndingSet(c, tables, type.Value("3q"), persons);
    return;
  }
  rule_ops::FillCells(c, stem, 1, persons);
  // The grades run before the endings so that their from-texts meet stem letters only. They also
  // build on each other: cell 2 can be changed by "2b" and again by "2d", and cells 4 to 6 by "2d"
  // and then "2e".
  rule_ops::ApplyRule(c, "2", type.Find("2b"));
  rule_ops::ApplyRule(c, gradeC, type.Find("2c"));
  if (const Rule d = type.Find("2d")) {
    rule_ops::ApplyRule(c, "2", d);
    rule_ops::ApplyRule(c, "456", d);
  }
  rule_ops::ApplyRule(c, "456", type.Find("2e"));
  rule_ops::AppendEndingSet(c, tables, type.Value("3p"), persons);
}

// --- joining ------------------------------------------------------------------------

std::string JoinExpanded(Cells& cells, int count, Order order, bool marked) {
  // Nearly every list has nothing to expand: it is put together on the stack
  // and made a string once, where appending cell by cell costs a library call
  // each.
  constexpr int kStackCells = 8;
  if (count <= kStackCells) {
    // Room for the longest possible list: eight cells at full capacity, each with its marker and
    // "/". That bound is why put() writes without checking, and why larger counts skip this
    // branch.
    char buffer[kStackCells * (rule_ops::kSeriesMarker.size() + engine::kCellCap + 1)];
    char* end = buffer;
    const auto put = [&end](std::string_view piece) {
      engine::MoveChars(end, piece.data(), piece.size());
      end += piece.size();
    };
    for (int p = 1; p <= count; ++p) {
      if (marked) put(rule_ops::kSeriesMarker);
      put(cells[p]);
      *end++ = '/';
    }
    const std::string_view list(buffer, static_cast<std::size_t>(end - buffer));
    // One search over the joined text covers all cells. If a "(" turns up, the buffer is abandoned
    // and the list is built again below with expansion.
    if (list.find('(') == npos) return std::string(list);
  }
  std::string out;
  out.reserve(static_cast<std::size_t>(count) * 24);
  for (int p = 1; p <= count; ++p) {
    if (marked) out += rule_ops::kSeriesMarker;
    AppendExpandedCell(out, cells[p], order);
    out += '/';
  }
  return out;
}

// Does not expand optional letters, so parentheses in the cell stay in the result, unlike in
// JoinExpanded.
std::string OneCell(std::string_view cell, bool marked) {
  return rule_ops::Cat({marked ? rule_ops::kSeriesMarker : std::string_view(), cell, "/"});
}

// --- the builders of langids 83 and 87 -----------------------------------------------

namespace {

// Keeps the class within the five entries of the ending arrays; a stored class of 7 would read
// entry 4.
int ClassOf(const VerbRecord& r) { return std::clamp<int>(r.ConjClass, 0, 4); }

bool Marked(const VerbRecord& r) { return r.Compound == 1; }

// Ending set n of the language appended to its cells through its seam.
void AppendEndings(const KeyedLanguage& lang, Cells& cells, int n) {
  if (lang.seam == nullptr) {
    rule_ops::AppendEndingSet(cells, lang.tables, n, lang.persons);
    return;
  }
  // A number below 1 means no set. Without this return, 0 would give item numbers of 0 and below.
  if (n < 1) return;
  // The sets lie one after another in a single list numbered from 1. With 8 persons, set 3 starts
  // after item 16 and covers items 17 to 24.
  const int first = lang.persons * (n - 1);
  for (int p = 1; p <= lang.persons; ++p) lang.seam(cells[p], lang.tables.SuffixItem(first + p));
}

// The stem a key of the type respells (ReplaceLast), or the stem itself.
SStr<engine::kStemCap> KeyedStem(std::string_view stem, const RuleKeys& type, std::string_view key) {
  if (const Rule rule = type.Find(key)) return rule.ApplyTo(stem);
  return stem;
}

}  // namespace

// The stem holds the whole infinitive until the last line, because both the type lookup and the
// class test need its ending. A verb with type 0 returns early with class 0 and its stem uncut.
void AnalyseKeyedVerb(const KeyedLanguage& lang, std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  r.VerbType = static_cast<std::uint8_t>(lang.tables.LookupVerbType(langid, r.Stem, r.OwnRules));
  r.Reflexive = 0;
  if (r.VerbType == 0) {
    r.ConjClass = 0;
    return;
  }
  // The first matching row decides, so a longer ending must stand before a shorter one that it
  // contains.
  const rule_ops::EndingClass* row = rule_ops::FirstMatchingEnding(r.Stem, lang.classes);
  r.ConjClass = static_cast<std::uint8_t>(row ? row->cls : lang.otherClass);
  StemStep(r.Stem, RuleKeys(lang.tables.TypeRules(r.VerbType)), r.OwnRules, lang.z);
}

std::string BuildKeyedInfinitive(const KeyedLanguage& lang, const VerbRecord& r) {
  const RuleKeys type(lang.tables.TypeRules(r.VerbType));
  const std::string form = rule_ops::Cat({r.Stem, lang.infinitiveEnding[ClassOf(r)]});
  return OneCell(RuledInfinitive(form, r.Stem, type, r.OwnRules, lang.z), Marked(r));
}

std::string BuildKeyedPresent(const KeyedLanguage& lang, const VerbRecord& r) {
  const RuleKeys type(lang.tables.TypeRules(r.VerbType));
  const SStr<engine::kStemCap> stem = KeyedStem(r.Stem, type, "1a");
  Cells cells;
  rule_ops::FillCells(cells, stem, 1, lang.persons);
  if (r.Mood != 0) {
    rule_ops::ApplyRule(cells, lang.presentBSecond, type.Find("1b"));
    AppendEndings(lang, cells, type.Value("1q"));
    // Comes after the endings because a "1t" paradigm consists of whole forms that replace them.
    // It starts from the stem as respelled by "1a", not from the cells changed by "1b".
    SetParadigm(cells, stem, type.Find("1t"), lang.persons);
  } else {
    rule_ops::ApplyRule(cells, lang.presentBIndicative, type.Find("1b"));
    rule_ops::ApplyRule(cells, lang.presentC, type.Find("1c"));
    AppendEndings(lang, cells, type.Value("1p"));
    SetParadigm(cells, stem, type.Find("1s"), lang.persons);
  }
  return JoinExpanded(cells, lang.persons, Order::LongFirst, Marked(r));
}

std::string BuildKeyedPast(const KeyedLanguage& lang, const VerbRecord& r) {
  const RuleKeys type(lang.tables.TypeRules(r.VerbType));
  Cells cells;
  rule_ops::FillCells(cells, KeyedStem(r.Stem, type, "3a"), 1, lang.persons);
  if (r.Mood != 0) {
    rule_ops::ApplyRule(cells, Persons(lang.persons), type.Find("3b"));
    AppendEndings(lang, cells, type.Value("3q"));
  } else {
    // "3c" runs before "3b", so a person covered by both has "3b" applied to the text "3c" left.
    rule_ops::ApplyRule(cells, "123", type.Find("3c"));
    rule_ops::ApplyRule(cells, lang.pastBIndicative, type.Find("3b"));
    AppendEndings(lang, cells, type.Value("3p"));
  }
  return JoinExpanded(cells, lang.persons, Order::LongFirst, Marked(r));
}

std::string BuildKeyedImperative(const KeyedLanguage& lang, const VerbRecord& r) {
  const RuleKeys type(lang.tables.TypeRules(r.VerbType));
  Cells cells;
  rule_ops::FillCells(cells, KeyedStem(r.Stem, type, "6a"), 1, lang.persons);
  rule_ops::ApplyRule(cells, "2", type.Find("6b"));
  // A set number of 1 (or none) stands for the bare stem.
  if (const int n = type.Value("6p"); n >= 2) rule_ops::AppendEndingSet(cells, lang.tables, n, lang.persons);
  // Empties the first person but keeps its place, so the list still has one "/" per person and the
  // second person stays at position 2.
  cells[1].clear();
  return JoinExpanded(cells, lang.persons, Order::LongFirst, Marked(r));
}

std::string BuildKeyedParticiple(const KeyedLanguage& lang, const VerbRecord& r) {
  const RuleKeys type(lang.tables.TypeRules(r.VerbType));
  const SStr<engine::kStemCap> stem = KeyedStem(r.Stem, type, "4c");
  std::string form;
  // This form is only a fallback, since a "4a" of the type or of the verb replaces it. For a
  // language without it, a verb with no participle keys gets an empty cell.
  if (lang.participleFromStem) form = rule_ops::Cat({stem, lang.participleEnding[ClassOf(r)]});
  form = RuledParticiple(std::move(form), {}, stem, type, r.OwnRules);
  std::string out(Marked(r) ? rule_ops::kSeriesMarker : std::string_view());
  AppendExpandedCell(out, form, Order::LongFirst);
  out += '/';
  return out;
}

std::string BuildKeyedPresentParticiple(const KeyedLanguage& lang, const VerbRecord& r) {
  const RuleKeys type(lang.tables.TypeRules(r.VerbType));
  std::string form = rule_ops::Cat({r.Stem, lang.presentParticipleEnding[ClassOf(r)]});
  // Replaces stem and class ending together, so the rule has to yield the complete participle.
  if (const Rule a = type.Find("5a")) form = a.ApplyTo(r.Stem);
  return OneCell(form, Marked(r));
}

}  // namespace old_germanic
