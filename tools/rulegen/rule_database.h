// Building the evaluator's suffix-rule database from conjugated forms.
//
// Every form of a verb gives one rule ENDING{TENSE.PERSON}>REPLACEMENT: the
// form and the infinitive share their longest common prefix, ENDING is the rest
// of the form and REPLACEMENT the rest of the infinitive. Identical rules of a
// language are counted, and the count becomes the rule's weight:
// "amos{1.4}>ar|812".
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rulegen {

// The langids that get rules (as their language modules are built).
inline constexpr int kRuleLanguages[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 21, 22, 24, 25, 26, 27, 28, 31};
// The index holds one number for each langid from 1 to this.
inline constexpr int kIndexedLanguages = 110;
// Entries packed into one string of the database.
inline constexpr int kEntriesPerString = 10;
// The longest entry kept: ten of them with their "/" fit a 1023-character string
// (and the evaluator reads 115 characters of an entry).
inline constexpr std::size_t kMaxEntryLength = 101;

// The tense ids a tense-name tree offers ("Present(0|10)/Past(2|12)/" gives 0,
// 10, 2, 12), each once, in the order of the tree.
std::vector<int> TenseIds(std::string_view tree);

// The rule of one form of infinitive (without its count); "" when the form
// gives none.
std::string DeriveRule(std::string_view form, std::string_view infinitive, int tense, int person);

// The forms of a cell that give rules: every form of one word the cell
// writes, read as the notation is read (engine/cell_forms.h: optional letters
// spelt out, the auxiliaries of a compound tense no form of their own), but for
// forms the verb lacks ("_"), native-script renderings and forms holding one of
// the database's separators.
std::vector<std::string> RuleForms(std::string_view cell);

// The rules of one language, counted.
class LanguageRules {
 public:
  // Adds the rule of one form (RuleForms of a cell).
  void AddForm(std::string_view infinitive, int tense, int person, std::string_view form);
  // Adds the rules of one person cell, a form that recurs in the cell counting
  // once.
  void AddCell(std::string_view infinitive, int tense, int person, std::string_view cell);

  // The entries "RULE|COUNT", sorted by key + "{" in byte order and by the rest
  // of the entry within a run of equal keys; entries longer than
  // kMaxEntryLength are left out. When no rule with an empty ending has a
  // non-empty replacement, one is added (see the .cpp) so that every word of
  // the language matches a rule that scores.
  std::vector<std::string> Entries() const;

  bool empty() const { return counts_.empty(); }

 private:
  std::map<std::string, std::uint32_t> counts_;
  std::map<char, std::uint32_t> lastLetters_;  // of the infinitives, weighted by forms
};

// The numbered strings of the database: string 0 the index of langids 1 to
// kIndexedLanguages, then the entries of every language in langid order, ten to
// a string, each followed by "/".
std::vector<std::string> PackDatabase(const std::map<int, std::vector<std::string>>& entriesByLangid);

// The strings as C++ (a table for the native build) and as a resource script
// (a STRINGTABLE for Windows). source names the input in the banner.
std::string CppTable(const std::vector<std::string>& strings, std::string_view source);
std::string ResourceScript(const std::vector<std::string>& strings, std::string_view source);

}  // namespace rulegen
