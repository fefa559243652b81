// Steps that the modules of langids 10 to 120 share, beside the rule
// operations: the ending sets appended to the person cells, the respelling of a
// stem by the verb's own "0x", the person keys of the own rules, person lists
// taken item by item, the backslash pair that marks a second series, the keys
// of language-specific sub-tenses, the ruled infinitive (or root) that most
// of them write as "the text, the type's 0a else the own 0a, the own 0b as an
// alternative", and the slots a module fills with a kit's routine.
//
// Used by the Finnic, Germanic, Celtic, constructed, particle, African, South
// Asian, ancient and other modules, and by the Romance modules of Sardinian,
// Asturian and langids 44, 55 and 56; each module's file says which it takes.
#pragma once

#include <string>
#include <string_view>

#include "engine/state.h"
#include "engine/text.h"
#include "languages/shared/rule_ops.h"

namespace rule_ops {

// --- ending sets -----------------------------------------------------------------

// The number n of the ending set a tense takes: the number of the key tense
// digit + "p" ("1p3" gives 3), or fallback when the rules have no such key. A
// module passes its own fallback (no set, set 1, set 4 ...).
int EndingSet(char tenseDigit, std::string_view rules, int fallback);

// Ending set n of a list whose sets are width items wide: cell j (1 to width)
// gets SuffixItem(width * (n - 1) + j) appended, cut at the cell's size. Sets
// are 6 wide in most languages, 7 in Welsh and Irish (impersonal cell) and 8
// with the dual. A number below 1 adds nothing.
void AppendEndingSet(Cells& cells, const LanguageTables& tables, int n, int width = 6);

// --- the verb's own respelling ------------------------------------------------------

// The verb's own "0x" {from>to}: the last from in stem becomes to (an empty
// from appends to), cut to the stem's size. False, stem unchanged, without it.
bool RespellStem(SStr<engine::kStemCap>& stem, std::string_view ownRules);

// --- person keys --------------------------------------------------------------------

// A rule {from>p1/p2/.../} of the verb's own rules whose items speak for the
// persons they are given to: cell i := from + item i, for every non-empty item
// among cells 1 to count; the others keep their forms.
void ReplacePersons(Cells& cells, const Rule& rule, int count = 6);

// The same as further forms: cell i := cell + ";" + from + item i, for every
// non-empty item among cells 1 to count.
void AddPersonAlternatives(Cells& cells, const Rule& rule, int count = 6);

// Stem alternatives: cell i := cell + ";" + ReplaceLast(stem, from, item i),
// the item taken whole, for every non-empty item among cells 1 to count. Where
// AddPersonAlternatives puts the item after the from-text, this puts it in the
// stem.
void AddStemAlternatives(Cells& cells, std::string_view stem, const Rule& rule, int count);

// Person forms: cell i := every ";" alternative a of item i turned into
// ReplaceLast(stem, from, a), joined with ";", for cells 1 to count; an empty
// item (or one past the list's end) empties its cell. Nothing without the rule.
void SetPersonForms(Cells& cells, std::string_view stem, const Rule& rule, int count);

// ReplaceLast(s, from, to) as its three parts: the text before the last from,
// to, and the text after it (s whole and no to when from does not occur; an
// empty from appends to). from and to are cut to a cell's size as ReplaceLast
// cuts them. The parts are views into s and to.
struct Replaced {
  std::string_view head, to, tail;
};
Replaced ReplacedLast(std::string_view s, std::string_view from, std::string_view to);

// ReplaceLast(base, from, item p of list), the item taken whole, ";" and all
// (rule_ops::PersonListCell works alternative by alternative instead).
std::string PersonItemForm(std::string_view base, std::string_view from, std::string_view list, int p);

// --- a second series ----------------------------------------------------------------

// The pair of backslashes that opens every cell of a second series (a second
// rendering, or the native script).
inline constexpr std::string_view kSeriesMarker = "\\\\";

// Cells 1 to count each get the series marker in front, empty cells too, cut
// at the cell's size.
void MarkSeries(Cells& cells, int count = 6);

// --- language-specific sub-tenses ------------------------------------------------------

// The key of a sub-tense: its number in decimal followed by the letter (sub-tense
// 12 and "a" give "12a").
SStr<8> SubTenseKey(int subTense, char letter);

// --- ruled infinitive ------------------------------------------------------------------

// How the type's "0a" pair is read: from > to, or to > from where the analysis
// cut the to-text off with it and the infinitive puts it back.
enum class TypePair { Forward, Reversed };

// front + text with the type's "0a" applied (ReplaceLast), or the verb's own
// "0a" when the type has none, then the own "0b" added as a further alternative
// (";" and its to-text). front is there before the rules read the form (a
// prefix the pairs may hold), and the own pair is always read forward. The
// result has no closing "/".
std::string RuledForm(std::string_view text, std::string_view typeRules, std::string_view ownRules,
                      std::string_view front = {}, TypePair typePair = TypePair::Forward);

// --- slots bound to a kit ----------------------------------------------------------------

// A kit's routine bound to one language's description, for the module's slot:
// .BuildInfinitive = rule_ops::Bind<west_norse::BuildInfinitive, kIcelandic>
// calls west_norse::BuildInfinitive(kIcelandic, r). The slot's own parameters
// (the record; langid, verb and record for AnalyseVerb) follow the description.
// (The particle kit binds two descriptions with its own templates.)
template <auto Routine, const auto& Language, class... Args>
auto Bind(Args... args) -> decltype(Routine(Language, args...)) {
  return Routine(Language, args...);
}

}  // namespace rule_ops
