// The evaluator client: how the verb class reaches the infinitive evaluator.
//
// One client serves the whole process (made when an object first needs one
// and finds none, released with the last object). The conjugation library reaches the
// evaluator's class through COM; the native build serves the same contract with
// the evaluator linked in; tests use a fake. Whoever hosts the verb class says
// which with SetMorphoFactory.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "service/codepage.h"

namespace service {

class Tmorpho {
 public:
  virtual ~Tmorpho() = default;

  // Each throws Error (with the evaluator's code and message) when the
  // evaluator fails.
  virtual void SetLanguage(std::int32_t langid) = 0;
  virtual void SetInflectedForm(std::u16string_view text) = 0;
  // The candidate list of the form set last, for the language set last.
  virtual std::u16string ReadInfinitiveRaw() = 0;
  // The three steps of one query in a row: the language, the form, the
  // candidate list. A client whose every step pays for reaching the evaluator
  // pays once.
  virtual std::u16string Query(std::int32_t langid, std::u16string_view text) {
    SetLanguage(langid);
    SetInflectedForm(text);
    return ReadInfinitiveRaw();
  }
  // The query in code page 1252 text both ways, as the infinitive search asks
  // it, the candidate list written into answer (which the search keeps from one
  // query to the next: the list runs to kilobytes). A client whose evaluator
  // reads and answers 8-bit text in that code page passes it on as it is. The
  // answer is written once the evaluator has answered.
  virtual void QueryCodePage(std::int32_t langid, std::string_view text, std::string& answer) {
    WideToCp1252(Query(langid, Cp1252ToWide(text)), answer);
  }
};

// Makes a client; may throw or return null when there is no evaluator.
using MorphoFactory = std::function<std::unique_ptr<Tmorpho>()>;

// The factory of the process's client. Without one, MorphologyExists answers
// false and GetInfinitive "".
void SetMorphoFactory(MorphoFactory factory);

}  // namespace service
