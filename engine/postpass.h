// The passes the tense-group dispatchers run on a builder's form list, and the
// composition of a compound tense from an auxiliary's forms and a participle.
//
// Each returns a new form list, every cell closed with "/". FilterArchaic,
// MarkAllArchaic and ComposeCompoundTense leave their answer in ResultText as
// well; MarkMissingTense writes RuleFrom and RuleTo when it tries a "z" rule.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Joins the auxiliary's forms and the participle person by person in the manner
// of `style` (a langid): aux is the auxiliary's list, hint "", "x" (German type:
// the auxiliary's infinitive goes last) or "36" (Finnish: persons 3 and 6 only),
// participle a one-cell list, auxChoice the verb's auxiliary choice, mood the
// record's Mood. One cell per auxiliary cell; a style without a rule gives "".
std::string ComposeCompoundTense(std::string_view aux, std::string_view hint, std::string_view participle,
                                 std::uint8_t style, std::uint8_t auxChoice, std::uint8_t mood);

// "_" in front of every alternative of the persons an impersonal verb lacks:
// key "U" in either rule string keeps only cells 3 and 6, else key "I" keeps
// only cell 3. Without either key the list comes back unchanged.
std::string MarkImpersonal(std::string_view typeRules, std::string_view ownRules, std::string_view list);

// Marks the persons that the rules say tense number `tense` lacks ("y<tt>": all,
// "z<tt>{>mask}": those whose mask digit is "0", any "Y" entry without
// "Y<tt>": all). When a key applies the answer is exactly 6 cells (tense 20 or
// less) or 1 cell (above 20), further cells dropped and missing ones empty;
// otherwise the list comes back unchanged.
std::string MarkMissingTense(std::string_view rules, std::uint8_t tense, std::string_view list);

// Drops every alternative that holds "½", unless OptLAll_archaism is set; a cell
// left without alternatives becomes empty.
std::string FilterArchaic(std::string_view list);

// "½" in front of every alternative of every cell; an empty cell becomes "½".
std::string MarkAllArchaic(std::string_view list);

// The same passes on a list held by the caller, changed in place. They leave the
// list alone, without copying, when the pass has nothing to do (the common case);
// otherwise the answer is the same as above.
void MarkImpersonalIn(std::string& list, std::string_view typeRules, std::string_view ownRules);
// Rules too short for a missing-tense key (a verb's own rules are mostly empty)
// leave the list alone where the pass is asked for; MarkMissingTenseKeys reads
// the others.
void MarkMissingTenseKeys(std::string& list, std::string_view rules, std::uint8_t tense);
inline void MarkMissingTenseIn(std::string& list, std::string_view rules, std::uint8_t tense) {
  if (!rules.empty()) MarkMissingTenseKeys(list, rules, tense);
}
void FilterArchaicIn(std::string& list);

}  // namespace engine
