/*
 * Checks the tense trees that TTenseNames gives for a langid, both as raw text and as a client
 * would read them. Parse turns a tree into nodes with their full paths, which the counting and
 * Latin tests examine; the other tests compare the text itself. The engine's list of language
 * modules decides which langids must have a tree and which must give an empty text.
 */
#include "service/tense_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/module.h"

namespace service {
namespace {

// One node of a tree as a client reads it: the labels from the top down to it,
// and its tense ids as written.
struct Node {
  std::vector<std::string> path;
  std::string ids;
};

// Reads a tree by its level marks; an empty result for a malformed tree.
std::vector<Node> Parse(std::string_view tree) {
  std::vector<Node> nodes;
  std::vector<std::string> path;  // labels of the open levels, the current node last
  while (!tree.empty()) {
    // A slash ends each node, so text left after the last slash makes the whole tree malformed.
    const auto slash = tree.find('/');
    if (slash == std::string_view::npos) return {};
    std::string_view node = tree.substr(0, slash);
    tree.remove_prefix(slash + 1);
    // A plus puts the node one level below the previous one, so the first node cannot carry it.
    if (!node.empty() && node.front() == '+') {
      if (path.empty()) return {};
      node.remove_prefix(1);
    } else {
      // Each leading minus closes one level; a node without a mark is a sibling of the one before
      // it.
      std::size_t up = 0;
      while (!node.empty() && node.front() == '-') ++up, node.remove_prefix(1);
      // At least one label must remain to be replaced: with two levels open one minus is accepted
      // and two are not, and the first node may have none.
      if (path.empty() ? up > 0 : up >= path.size()) return {};
      // Removes the current label and one more for each minus. After Indicative/+Present/ the path
      // has two labels, so "-Subjunctive" cuts it to 2 - 1 - 1 = 0 and becomes a top node.
      if (!path.empty()) path.resize(path.size() - 1 - up);
    }
    const auto open = node.find('(');
    // Without a parenthesis the whole node is the label. A space before the parenthesis stays in
    // it, as in "Optative Present (110)".
    path.emplace_back(node.substr(0, open));
    Node n{path, {}};
    // Takes the text between the parenthesis and the node's last character: "Past(2|12)" has 10
    // characters with the parenthesis at 4, so 10 - 4 - 2 = 4 characters give "2|12".
    if (open != std::string_view::npos) n.ids = std::string(node.substr(open + 1, node.size() - open - 2));
    nodes.push_back(n);
  }
  return nodes;
}

// The ids come out ascending, which the binary search in the first test depends on.
std::vector<int> ModuleLangids() {
  std::vector<int> ids;
  for (int id = 0; id < 256; ++id) {
    if (engine::HasLanguageModule(static_cast<std::uint8_t>(id))) ids.push_back(id);
  }
  return ids;
}

TEST(TenseNames, EveryLanguageWithAModuleHasATreeAndNoOtherLangid) {
  const TTenseNames names;
  const auto modules = ModuleLangids();
  ASSERT_EQ(modules.size(), 72u);
  std::set<std::string_view> texts;
  int nodes = 0;
  std::size_t deepest = 0;
  for (const int id : modules) {
    const auto tree = names.GetTenseNames(id);
    const auto parsed = Parse(tree);
    ASSERT_FALSE(parsed.empty()) << id;
    // The set compares contents, so languages with equal trees add their nodes to the total once.
    if (texts.insert(tree).second) {
      nodes += static_cast<int>(parsed.size());
      for (const Node& n : parsed) deepest = std::max(deepest, n.path.size());
    }
  }
  EXPECT_EQ(texts.size(), 64u);
  EXPECT_EQ(nodes, 723);
  EXPECT_EQ(deepest, 3u);
  // The range runs past both ends of a byte, so negative ids and ids above 255 must give an empty
  // text too.
  for (int id = -1; id <= 300; ++id) {
    if (!std::binary_search(modules.begin(), modules.end(), id)) {
      EXPECT_EQ(names.GetTenseNames(id), "") << id;
    }
  }
}

TEST(TenseNames, LanguagesShareTextsAndTheLangidCountsByItsLow16Bits) {
  const TTenseNames names;
  // A group of n languages saves n - 1 texts: 2 + 1 + 2 + 2 + 1 = 8, the difference between the 72
  // modules and the 64 distinct texts of the test above.
  const std::vector<std::vector<int>> shared = {{3, 7, 8}, {13, 119}, {20, 25, 26}, {21, 22, 28}, {47, 49}};
  for (const auto& group : shared) {
    for (const int id : group) EXPECT_EQ(names.GetTenseNames(id), names.GetTenseNames(group[0])) << id;
  }
  EXPECT_NE(names.GetTenseNames(3), names.GetTenseNames(4));
  EXPECT_EQ(names.GetTenseNames(65536 + 1), names.GetTenseNames(1));
  EXPECT_EQ(names.GetTenseNames(19), "");
  EXPECT_EQ(names.GetTenseNames(121), "");
  EXPECT_EQ(names.GetTenseNames(256 + 1), "");  // not the low byte
  EXPECT_EQ(TTenseNames::TenseTree(1), names.GetTenseNames(1));
}

// The expected texts include irregular spots that must survive unchanged, such as the empty id in
// "22||21" and the 143 that langid 50 has in two tenses.
TEST(TenseNames, TextsComeAsWritten) {
  const struct {
    int langid;
    std::string_view want;
  } cases[] = {
      {1,
       "Nominal forms(20|30|21|31|22|32)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4|14)/Future(5|15)/"
       "-Subjunctive/+Present(1|11)/Past(3|13)/Future(6|16)/-Conditional(7|17)/Imperative(8)/"},
      {5,
       "Nominal forms(20|30|22||21)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4)/Future(5|15|25|26)/"
       "-Subjunctive/+Present(1|11)/Past(3)/-Conditional(7|17)/Imperative(8)/"},
      {33,
       "Nominal forms(20)/Indicative/+Present(0)/Present progressive(1)/Imperfect(2)/Past(4)/Future(5)/"
       "Future with alé(15)/Perfect(10)/-Conditional(7)/Imperative(8)/"},
      {46, "Root(20)/Main clause inflections(0)/Dependent clause inflections(1)/"},
      {48, "Nominal forms(20)/Present & Continuous(0|1)/Past & Past[today](2|3)/Future(5)/Imperative(8)/"},
      {50, "Nominal forms(21|31|20|30)/Present(41|141)/Past(42|142)/Future(43|143)/Imperative(44|143)/"},
      {86, "Infinitive(20)/Present(0|1)/Past(2|3)/Imperative(8)/"},
      {103,
       "Glossary lookups(100)/Indicative/+Present & Imperfect(101|102)/Past & Future(103|104)/-Conjunctive/"
       "+Present & Imperfect(105|106)/-Conditional Present(107)/Admirative/+Present & Imperfect(108|109)/"
       "-Optative Present (110)/Imperative(111)/"},
  };
  const TTenseNames names;
  for (const auto& c : cases) EXPECT_EQ(names.GetTenseNames(c.langid), c.want) << c.langid;
  // The Hindi and Urdu tree keeps its repeated ids.
  const auto hindi = names.GetTenseNames(47);
  EXPECT_NE(hindi.find("/+Present(41|141|42|142)/Past(41|141|42|142)/"), std::string_view::npos);
  EXPECT_NE(hindi.find("/+Single(51|141)/"), std::string_view::npos);
}

TEST(TenseNames, ClientsFindTheLatinTensesWhereTheyBelong) {
  const auto latin = Parse(TTenseNames().GetTenseNames(9));
  std::vector<std::string> top;
  for (const Node& n : latin) {
    if (n.path.size() == 1) top.push_back(n.path[0]);
  }
  EXPECT_EQ(top, (std::vector<std::string>{"Dictionary lookup", "Nominal forms", "Active", "Passive"}));
  // Matches the id text exactly and returns the first hit. An unknown text gives an empty path, so
  // the comparison fails instead of the lookup.
  auto pathOf = [&](std::string_view ids) {
    for (const Node& n : latin) {
      if (n.ids == ids) return n.path;
    }
    return std::vector<std::string>{};
  };
  EXPECT_EQ(pathOf("24"), (std::vector<std::string>{"Active", "Subjunctive", "Perfect"}));
  EXPECT_EQ(pathOf("28"), (std::vector<std::string>{"Active", "Imperative", "Future"}));
  EXPECT_EQ(pathOf("16"), (std::vector<std::string>{"Passive", "Indicative", "Future II"}));
  EXPECT_EQ(pathOf("40|30|22|32|21||23"), (std::vector<std::string>{"Nominal forms"}));
}

}  // namespace
}  // namespace service
