// Tense-name trees: which tenses a language offers, what they are called and
// how they group, as GetTenseNames answers a client.
//
// A tree is one constant text per language (several languages share one): a
// sequence of nodes, each closed by "/". A node is an optional level mark, a
// label, and optionally the tense ids in parentheses at its end, separated by
// "|" (an id may be empty: "(20||21)"); a node without ids is a heading.
//   "+" in front: the node is the first child of the node before it;
//   one "-" in front per level closed: the node is a sibling of the node it
//       returns to ("--" closes two levels);
//   no mark: a sibling of the node before it.
// Example: "Nominal forms(20|30)/Indicative/+Present(0|10)/Past(2|12)/-Imperative(8)/".
// Trees nest at most three levels deep. They are returned exactly as stored, in
// code page 1252; a tree may name a tense id for which its language builds no
// form (the conjugation then answers "").
#pragma once

#include <cstdint>
#include <string_view>

namespace service {

// Made for one GetTenseNames call; holds nothing.
class TTenseNames {
 public:
  // The tree of the langid, of which only the low 16 bits count; "" for a
  // langid without a language module.
  std::string_view GetTenseNames(int langid) const { return TenseTree(static_cast<std::uint16_t>(langid)); }

  // The tree of the langid; "" for a langid without a language module.
  static std::string_view TenseTree(std::uint16_t langid);
};

}  // namespace service
