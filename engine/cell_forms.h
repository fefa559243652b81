// The forms one cell of a form list writes, read as a client reads the
// notation (docs/notation.md):
// - ";" parts the alternatives, and the marks "*", "+", "_" and "½" are no
//   letters;
// - a parenthesis right after a blank opens a label (" (U)"), which belongs to
//   no form;
// - letters between parentheses inside a word may be there or not:
//   "gi*din(iz)" writes gidiniz and gidin, "s*ah(e)st" sahest and sahst;
// - where a cell holds forms of several words, a lone word beside one of them
//   stands for the word of that form next to it and shares the rest, as the
//   compound tenses are joined: "hemos;havemos cantado" writes "hemos cantado"
//   and "havemos cantado", "he proveído;provisto" writes "he proveído" and
//   "he provisto". A lone word that is that form's words written together is a
//   form of its own: "übersetze;setze über" writes übersetze and "setze über".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct CellForm {
  std::string text;
  bool unused = false;  // written with "_": a form the verb lacks
};

// Every form of cell, each once, in the order of its alternatives (of two
// spellings, the one with the optional letters first). Empty alternatives write
// none. A word keeps its first eight optional parts to choose from; any further
// parentheses stay as they are.
std::vector<CellForm> CellForms(std::string_view cell);

// Whether word is one of the forms of cell, used or not.
bool CellHoldsForm(std::string_view cell, std::string_view word);

}  // namespace engine
