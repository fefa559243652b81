// The layout of a language-specific tense that the Albanian and Hittite modules
// share: the tense is a sub-tense number n, and the type's keys of n (n in
// decimal and a letter: "1p", "12j") prepare the stem and the six person cells.
//   n "a"{f>t}     the stem of this sub-tense: its last f becomes t;
//   n "h"{>w}      a word in front of the stem: w, a blank, the stem;
//   n "s"{f>list}  a person list: cell j is the stem with its last f made item
//                  j of the "/" list; with it, "p" is not read;
//   n "p" m        ending set m appended, only for m of 2 or more (the first
//                  set of these lists is the pronoun row);
//   n "j"{f>t}     the 3rd singular: its last f becomes t.
// Each module then writes the sub-tense its own way (particles in front, cells
// emptied, a nominal form of one cell).
#pragma once

#include <string_view>

#include "engine/text.h"
#include "languages/shared/rule_ops.h"

namespace rule_ops {

// The stem of sub-tense n: its "a" and then its "h" applied, cut to the stem's
// size. Sub-tense 0, the dictionary form, is left as the analysis made it: the
// analysis already applied the type's "0a", which must not be applied twice.
SStr<engine::kStemCap> SubTenseStem(std::string_view stem, std::string_view typeRules, int n);

// Cells 1 to 6 := stem, then the person list "s" or the ending set "p" of
// sub-tense n, then the 3rd singular's "j". The answer is the ending set that
// was appended (0 for none).
int SubTenseCells(Cells& cells, std::string_view stem, std::string_view typeRules, const LanguageTables& tables,
                  int n);

}  // namespace rule_ops
