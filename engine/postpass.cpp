#include "engine/postpass.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/langids.h"
#include "engine/memo.h"
#include "engine/state.h"
#include "engine/table_data.h"
#include "engine/toolkit.h"

namespace engine {
namespace {

// Calls fn(i, cell) for every cell of a form list, i from 1; text after the
// last "/" is not a cell.
template <class Fn>
void ForEachCell(std::string_view list, Fn fn) {
  std::size_t start = 0;
  for (int i = 1;; ++i) {
    const auto slash = list.find('/', start);
    if (slash == std::string_view::npos) return;
    fn(i, list.substr(start, slash - start));
    start = slash + 1;
  }
}

// Calls fn(alternative) for every ";"-separated alternative of a cell.
template <class Fn>
void ForEachAlternative(std::string_view cell, Fn fn) {
  std::size_t start = 0;
  while (true) {
    const auto end = std::min(cell.find(';', start), cell.size());
    fn(cell.substr(start, end - start));
    if (end >= cell.size()) return;
    start = end + 1;
  }
}

bool HasArchaic(std::string_view s) { return s.find(kArchaic) != std::string_view::npos; }

// s, or a copy of it in keep when s lies in ResultText (which the composition
// overwrites before it has read its arguments).
std::string_view Detached(std::string_view s, std::string& keep) {
  const std::string& rt = State().ResultText;
  if (s.empty() || s.data() < rt.data() || s.data() >= rt.data() + rt.capacity()) return s;
  keep.assign(s);
  return keep;
}

// Whether s holds one of the characters of set: one search of s per character
// of the (short) set, where the library's find_first_of searches the set once
// per character of s.
bool HasAnyOf(std::string_view s, std::string_view set) {
  for (char m : set)
    if (s.find(m) != std::string_view::npos) return true;
  return false;
}

// s without its marks: s itself when it has none, else a stripped copy in scratch.
std::string_view Unmarked(std::string_view s, std::string& scratch) {
  if (std::none_of(s.begin(), s.end(), IsMark)) return s;
  scratch = StripMarks(s);
  return scratch;
}

// The list up to and including its last "/" ("" when it has none): what a pass
// that keeps every cell as it is returns.
std::string_view ClosedCells(std::string_view list) {
  const auto last = list.rfind('/');
  return last == std::string_view::npos ? std::string_view() : list.substr(0, last + 1);
}

std::string_view WithoutClosingSlash(std::string_view cell) {
  return (!cell.empty() && cell.back() == '/') ? cell.substr(0, cell.size() - 1) : cell;
}

// A form list put together on the stack while it fits, and made a string once
// at the end: a composed tense takes a few pieces per cell.
class ListBuilder {
 public:
  ListBuilder& append(std::string_view s) {
    if (!spilled_ && size_ + s.size() <= sizeof stack_) {
      MoveChars(stack_ + size_, s.data(), s.size());
      size_ += s.size();
    } else {
      Spill(s);
    }
    return *this;
  }
  ListBuilder& operator+=(std::string_view s) { return append(s); }
  ListBuilder& operator+=(char c) { return append(std::string_view(&c, 1)); }
  // Replaces the last character (there is one).
  void SetLast(char c) { (spilled_ ? heap_.back() : stack_[size_ - 1]) = c; }
  std::string Take() { return spilled_ ? std::move(heap_) : std::string(stack_, size_); }
  // s without its marks (AppendWithoutMarks): while the list fits on the stack,
  // every character is stored and the end moves past those that are no mark.
  void AppendUnmarked(std::string_view s) {
    if (spilled_ || size_ + s.size() > sizeof stack_) return AppendWithoutMarks(*this, s);
    char* out = stack_ + size_;
    for (char c : s) {
      *out = c;
      out += !IsMark(c);
    }
    size_ = static_cast<std::size_t>(out - stack_);
  }

 private:
  // The rare long list goes on in a string (kept out of line, so that the
  // common case stays small enough to inline).
  [[gnu::noinline]] void Spill(std::string_view s) {
    if (!spilled_) heap_.assign(stack_, size_);
    spilled_ = true;
    heap_.append(s);
  }

  char stack_[512];
  std::size_t size_ = 0;
  bool spilled_ = false;
  std::string heap_;
};

std::string Finish(std::string&& out) {
  State().ResultText = out;
  return std::move(out);
}

// An auxiliary's cell without its marks, but an archaic form beside others
// stays archaic in the compound: unwanted, it is left out here, as the
// participle follows the cell's last form and the filter after the composition
// would take that out with it (heis;½haveis + falado); wanted, it keeps its
// "½". A cell of archaic forms only goes in unmarked, as before: the compound
// is then archaic as a whole, and the caller marks it so.
void AppendAuxiliaryCell(ListBuilder& out, std::string_view cell) {
  if (!HasArchaic(cell)) return out.AppendUnmarked(cell);  // the common cell
  bool some = false, all = true;
  ForEachAlternative(cell, [&](std::string_view alt) {
    const bool archaic = HasArchaic(alt);
    some = some || archaic;
    all = all && archaic;
  });
  if (!some || all) return out.AppendUnmarked(cell);
  const bool wanted = Opt().OptLAll_archaism;
  bool first = true;
  ForEachAlternative(cell, [&](std::string_view alt) {
    const bool archaic = HasArchaic(alt);
    if (archaic && !wanted) return;
    if (!first) out += ';';
    first = false;
    if (archaic) out += kArchaic;
    out.AppendUnmarked(alt);
  });
}

// The plural of a Finnish participle: in every alternative the last-but-one
// letter becomes "e" and the last "e" is doubled ("ollut" -> "olleet").
std::string FinnishPlural(std::string_view participle) {
  std::string r;
  r.reserve(participle.size() + 8);
  bool first = true;
  ForEachAlternative(participle, [&](std::string_view alt) {
    if (!first) r += ';';
    first = false;
    // Each alternative is changed where it lies, at the end of the answer.
    const std::size_t start = r.size();
    r += alt;
    // An alternative of fewer than two letters has no last-but-one letter to change.
    if (alt.size() >= 2) r[r.size() - 2] = 'e';
    if (const std::size_t e = r.rfind('e'); e != std::string::npos && e >= start) r.insert(e, 1, 'e');
  });
  return r;
}

// The auxiliary infinitive that the German-type styles move to the end.
std::string_view MovedInfinitive(std::uint8_t style, std::string_view firstAuxCell) {
  const std::string_view last4 =
      firstAuxCell.size() >= 4 ? firstAuxCell.substr(firstAuxCell.size() - 4) : firstAuxCell;
  switch (style) {
    case lang::German: return last4 == "sein" ? "sein" : "haben";
    case lang::Dutch: return last4 == "zijn" ? "zijn" : "hebben";
    default: return last4 == "wees" ? "wees" : "hê";  // lang::Afrikaans
  }
}

// The auxiliary's side of a German-type answer. Reducing every double blank
// and then the leading one is what putting the pieces in one after the other
// gives, where a blank goes in only after something that is no blank; so each
// cell's auxiliary part comes out the same whatever the participle is: the
// cell without its marks and without the moved infinitive, its blanks so
// reduced (after the "/" of the cell before, or at the start of the answer),
// and the blank before the participle.
struct GermanTypeAux {
  bool kept = false;
  std::string aux;  // the auxiliary's forms it was worked out of, as they came
  std::uint8_t style = 0;
  bool moved = false;
  std::string_view inf;       // the infinitive moved to the end of each cell
  std::string fronts;         // each cell's part in front of the participle, one after the other
  std::vector<std::size_t> ends;  // where each cell's part ends in fronts
};

void PrepareGermanTypeAux(GermanTypeAux& e, std::string_view aux, bool moved, std::uint8_t style) {
  e.inf = {};
  e.fronts.clear();
  e.ends.clear();
  std::string cell;
  ForEachCell(aux, [&](int i, std::string_view marked) {
    cell.clear();
    for (const char c : marked)
      if (!IsMark(c)) cell += c;
    if (i == 1 && moved) e.inf = MovedInfinitive(style, cell);
    std::string_view head = cell, tail;
    if (!e.inf.empty())
      if (const auto at = head.rfind(e.inf); at != std::string_view::npos) {
        tail = head.substr(at + e.inf.size());
        head = head.substr(0, at);
      }
    const std::size_t start = e.fronts.size();
    const auto put = [&](std::string_view piece) {
      for (const char c : piece) {
        // Before the cell's first letter stands the "/" of the cell before, or nothing.
        const bool afterBlank = e.fronts.size() > start ? e.fronts.back() == ' ' : i == 1;
        if (c != ' ' || !afterBlank) e.fronts += c;
      }
    };
    put(head);
    put(tail);
    put(" ");
    e.ends.push_back(e.fronts.size());
  });
}

// The auxiliary's side for these forms: worked out once and kept for the
// thread's next compositions, as every compound tense of a language joins the
// same few auxiliary lists to its participles.
const GermanTypeAux& GermanTypeAuxOf(std::string_view aux, bool moved, std::uint8_t style) {
  static thread_local Memo<GermanTypeAux, 16> memo;
  const std::uint64_t hash = TextHash(aux) ^ (std::uint64_t{style} << 32) ^ (std::uint64_t{moved} << 40);
  if (GermanTypeAux* e = memo.Find(
          hash, [&](const GermanTypeAux& e) { return e.kept && e.style == style && e.moved == moved && e.aux == aux; }))
    return *e;
  GermanTypeAux& e = memo.Place(hash);
  e.kept = false;
  e.aux.assign(aux);
  e.style = style;
  e.moved = moved;
  PrepareGermanTypeAux(e, aux, moved, style);
  e.kept = true;
  return e;
}

// The German type's answer from the auxiliary's forms as the builder wrote them
// (each cell read without its marks) and the participle (read without its marks).
std::string ComposeGermanType(std::string_view aux, std::string_view hint, std::string_view participle,
                              std::uint8_t style) {
  const GermanTypeAux& a = GermanTypeAuxOf(aux, hint == "x", style);
  // The participle (without its last "/") goes in after a blank in every cell,
  // so it goes in the same way each time: its own leading blanks left out and
  // its runs kept as one, worked out once.
  std::string p;
  p.reserve(participle.size());
  const auto reduce = [&p](std::string_view piece) {
    for (const char c : piece)
      if (!IsMark(c) && (c != ' ' || (!p.empty() && p.back() != ' '))) p += c;
  };
  const auto slash = participle.rfind('/');
  reduce(participle.substr(0, slash));
  if (slash != std::string_view::npos) reduce(participle.substr(slash + 1));
  const std::size_t cells = a.ends.size();
  std::string out(a.fronts.size() + cells * (p.size() + a.inf.size() + 2), '\0');
  char* const begin = out.data();
  char* end = begin;
  const auto copy = [&end](std::string_view piece) {
    MoveChars(end, piece.data(), piece.size());
    end += piece.size();
  };
  std::size_t from = 0;
  for (const std::size_t to : a.ends) {
    copy(std::string_view(a.fronts).substr(from, to - from));
    from = to;
    copy(p);  // after a blank, or at the start
    if (end != begin && end[-1] != ' ') *end++ = ' ';
    copy(a.inf);  // a word without blanks
    *end++ = '/';
  }
  out.resize(static_cast<std::size_t>(end - begin));
  return out;
}

// Whether a participle is empty once its marks are gone and it loses its closing "/".
bool EmptyUnmarked(std::string_view participle) {
  std::size_t letters = 0;
  char last = 0;
  for (const char c : participle)
    if (!IsMark(c)) {
      ++letters;
      last = c;
    }
  return letters == 0 || (letters == 1 && last == '/');
}

bool IsPlainStyle(std::uint8_t style) {
  switch (style) {
    case lang::Spanish: case lang::Portuguese: case lang::Catalan: case lang::Sardinian: case lang::Interlingua:
    case lang::Asturian: case lang::English: case lang::Swedish: case lang::Norwegian: case lang::Danish:
    case lang::Icelandic: case lang::eur:
      return true;
    default:
      return false;
  }
}

// Which persons an impersonal verb keeps: U cells 3 and 6, I cell 3 only.
enum class Impersonal { None, U, I };

Impersonal ImpersonalKindOf(std::string_view typeRules, std::string_view ownRules) {
  // A type's rules from the tables are looked up in their index; other texts
  // are searched only when they hold the letters at all.
  const auto has = [](std::string_view key, std::string_view rules, const RuleIndex* index) {
    if (index != nullptr) return index->Value(key) >= 0;
    return rules.find(key[0]) != std::string_view::npos && RuleValue(key, rules) >= 0;
  };
  const RuleIndex* type = TypeRuleIndex(typeRules);
  if (has("U", typeRules, type) || has("U", ownRules, nullptr)) return Impersonal::U;
  if (has("I", typeRules, type) || has("I", ownRules, nullptr)) return Impersonal::I;
  return Impersonal::None;
}

// The tenses of a verb are asked for one after the other, each with the same
// rules: the thread keeps the kind it found last for type rules of the tables
// (a constant text, known by where it lies) and no own rules.
Impersonal ImpersonalKind(std::string_view typeRules, std::string_view ownRules) {
  struct Kept {
    const char* rules = nullptr;
    std::size_t size = 0;
    Impersonal kind = Impersonal::None;
  };
  static thread_local Kept last;
  const auto at = reinterpret_cast<std::uintptr_t>(typeRules.data());
  const auto pool = reinterpret_cast<std::uintptr_t>(table_data::kTypeRulePool);
  const bool constant = at - pool < table_data::kTypeRulePoolSize;  // below the pool wraps round
  if (!ownRules.empty() || !constant) return ImpersonalKindOf(typeRules, ownRules);
  if (last.rules != typeRules.data() || last.size != typeRules.size()) {
    last.kind = ImpersonalKindOf(typeRules, {});
    last.rules = typeRules.data();
    last.size = typeRules.size();
  }
  return last.kind;
}

// Lists of eight cells (Gothic and Osc) hold the dual in cells 4 and 5:
// their plural is cells 6 to 8.
constexpr int kDualListCells = 8;

std::string Impersonalise(std::string_view list, Impersonal kind) {
  std::string out;
  out.reserve(list.size() + 8);
  const int thirdPlural = SlashCount(list) == kDualListCells ? 8 : 6;
  ForEachCell(list, [&](int i, std::string_view cell) {
    const SStr<kCellCap> c(cell);
    const bool keep = i == 3 || (kind == Impersonal::U && i == thirdPlural);
    out += keep ? c.str() : PrefixAlternatives(c, "_");
    out += '/';
  });
  return out;
}

// Whether rules can hold a missing-tense key at all (most hold none): checked
// before the keys are looked up.
bool MayMarkMissing(std::string_view rules) { return HasAnyOf(rules, "yzY"); }

// A person mask: one digit a person, "0" where the form is missing. Masks are
// read to seven digits: Welsh, Irish and Hausa have a seventh, impersonal cell.
using PersonMask = SStr<7>;

// The person mask of the missing-tense rules for a tense; false when none applies.
bool MissingMask(std::string_view rules, std::uint8_t tense, PersonMask& mask) {
  if (!MayMarkMissing(rules)) return false;
  const std::string tt = TwoDigits(tense);
  if (RuleValue("y" + tt, rules) >= 0) {
    mask = "0000000";
    return true;
  }
  if (GetRule("z" + tt, rules)) {
    mask = State().RuleTo.view();
    return true;
  }
  if (RuleValue("Y", rules) >= 0 && RuleValue("Y" + tt, rules) < 0) {
    mask = "0000000";
    return true;
  }
  return false;
}

// The finite tenses keep six cells (missing ones come back empty), or all of a
// list of seven or eight; a nominal form keeps one.
std::string ApplyMask(std::string_view list, std::uint8_t tense, const PersonMask& mask) {
  const int cells = SlashCount(list);
  const int count = tense > 20 ? 1 : (cells == 7 || cells == kDualListCells) ? cells : 6;
  std::string out;
  for (int i = 1; i <= count; ++i) {
    // With the dual, digits 1-3 stand for cells 1-3 and 4-6 for the plural in
    // cells 6-8; the dual cells 4 and 5 follow the 1st and 2nd plural.
    const int digit = count == kDualListCells && i > 5 ? i - 2 : i;
    const SStr<kCellCap> cell(SlashItemView(list, i));
    out += mask.at(digit) == '0' ? PrefixAlternatives(cell, "_") : cell.str();
    out += '/';
  }
  return out;
}

std::string Dearchaise(std::string_view list) {
  std::string out;
  out.reserve(list.size());
  ForEachCell(list, [&](int, std::string_view cell) {
    bool first = true;
    ForEachAlternative(cell, [&](std::string_view alt) {
      if (HasArchaic(alt)) return;
      if (!first) out += ';';
      out += alt;
      first = false;
    });
    out += '/';
  });
  return out;
}

}  // namespace

std::string ComposeCompoundTense(std::string_view aux, std::string_view hint, std::string_view participle,
                                 std::uint8_t style, std::uint8_t auxChoice, std::uint8_t mood) {
  // A participle without archaic alternatives that closes its cell comes out of
  // DropArchaicAlternatives as it went in; only the others need it.
  std::string auxCopy, participleCopy;
  aux = Detached(aux, auxCopy);
  participle = Detached(participle, participleCopy);
  std::string dropped, pScratch, hScratch;
  std::string_view p0 = participle;
  if (!Opt().OptLAll_ArchaicParticiples && (HasArchaic(participle) || (!participle.empty() && participle.back() != '/')))
    p0 = dropped = DropArchaicAlternatives(participle);
  const std::string_view h = Unmarked(hint, hScratch);
  if (style == lang::German || style == lang::Dutch || style == lang::Afrikaans) {
    // The participle's marks are left out as it goes in.
    if (EmptyUnmarked(p0)) return Finish({});
    return Finish(ComposeGermanType(aux, h, p0, style));
  }
  const std::string_view p = Unmarked(p0, pScratch);
  // A verb without a participle (the English modal verbs) has no compound
  // tenses: the auxiliary alone (have, will have) is no form of it.
  if (WithoutClosingSlash(p).empty()) return Finish({});

  ListBuilder out;

  // Every other style closes each cell itself: the participle's own "/" would
  // close the cell in the plain styles, and a participle without one must not
  // run the cells together. The auxiliary's cells go in without their marks but
  // for the archaic one (AppendAuxiliaryCell).
  const std::string_view part = WithoutClosingSlash(p);
  if (IsPlainStyle(style)) {
    const bool archaicFifth = style == lang::Portuguese && Opt().optLPor_archaic;
    ForEachCell(aux, [&](int i, std::string_view cell) {
      if (archaicFifth && i == 5) out += kArchaic;
      AppendAuxiliaryCell(out, cell);
      out.append(" ").append(part).append("/");
    });
  } else if (style == lang::French || style == lang::Occitan) {
    ForEachCell(aux, [&](int i, std::string_view cell) {
      AppendAuxiliaryCell(out, cell);
      out.append(" ").append(part);
      if (auxChoice == 2 && i >= 4) out += 's';
      out += '/';
    });
  } else if (style == lang::Italian) {
    ForEachCell(aux, [&](int i, std::string_view cell) {
      AppendAuxiliaryCell(out, cell);
      out.append(" ").append(part);
      if (auxChoice == 2 && i >= 4) out.SetLast('i');
      out += '/';
    });
  } else if (style == lang::Finnish) {
    const std::string plural = FinnishPlural(part);
    ForEachCell(aux, [&](int i, std::string_view cell) {
      const std::string_view pp = i >= 4 ? std::string_view(plural) : part;
      const bool empty = (mood == 1 && i >= 3) || (h == "36" && mood == 0 && i != 3 && i != 6);
      if (!empty) {
        AppendAuxiliaryCell(out, cell);
        out.append(" ").append(pp);
      }
      out += '/';
    });
  }
  return Finish(out.Take());
}

std::string MarkImpersonal(std::string_view typeRules, std::string_view ownRules, std::string_view list) {
  const Impersonal kind = ImpersonalKind(typeRules, ownRules);
  return kind == Impersonal::None ? std::string(list) : Impersonalise(list, kind);
}

void MarkImpersonalIn(std::string& list, std::string_view typeRules, std::string_view ownRules) {
  const Impersonal kind = ImpersonalKind(typeRules, ownRules);
  if (kind != Impersonal::None) list = Impersonalise(list, kind);
}

std::string MarkMissingTense(std::string_view rules, std::uint8_t tense, std::string_view list) {
  PersonMask mask;
  if (!MissingMask(rules, tense, mask) || list.empty()) return std::string(list);
  return ApplyMask(list, tense, mask);
}

void MarkMissingTenseKeys(std::string& list, std::string_view rules, std::uint8_t tense) {
  if (!MayMarkMissing(rules)) return;
  PersonMask mask;
  if (MissingMask(rules, tense, mask) && !list.empty()) list = ApplyMask(list, tense, mask);
}

std::string FilterArchaic(std::string_view list) {
  if (Opt().OptLAll_archaism || !HasArchaic(list)) return Finish(std::string(ClosedCells(list)));
  return Finish(Dearchaise(list));
}

void FilterArchaicIn(std::string& list) {
  if (Opt().OptLAll_archaism || !HasArchaic(list)) {
    // A list that ends with its last cell's "/" (every builder's) is kept whole.
    if (list.empty() || list.back() != '/') list.resize(ClosedCells(list).size());
    return;
  }
  list = Dearchaise(list);
}

std::string MarkAllArchaic(std::string_view list) {
  std::string out;
  out.reserve(list.size() + 12);
  ForEachCell(list, [&](int, std::string_view cell) {
    bool first = true;
    ForEachAlternative(cell, [&](std::string_view alt) {
      if (!first) out += ';';
      out += kArchaic;
      out += alt;
      first = false;
    });
    out += '/';
  });
  return Finish(std::move(out));
}

}  // namespace engine
