// The evaluator linked into the program, behind the same client contract that
// the COM server serves through radicor.dll: for the native command-line client
// and the benchmarks. Text crosses through code page 1252, as in the server.
#pragma once

#include <string>
#include <string_view>

#include "evaluator/eval_resource.h"
#include "evaluator/morpho.h"
#include "service/codepage.h"
#include "service/error.h"
#include "service/morpho.h"

namespace service {

class LinkedMorpho final : public Tmorpho {
 public:
  void SetLanguage(std::int32_t langid) override { morpho_.SetLanguage(langid); }
  void SetInflectedForm(std::u16string_view text) override { morpho_.SetInflectedForm(WideToCp1252(text)); }
  std::u16string ReadInfinitiveRaw() override {
    std::string answer;
    ReadCodePage(answer);
    return Cp1252ToWide(answer);
  }
  void QueryCodePage(std::int32_t langid, std::string_view text, std::string& answer) override {
    morpho_.SetLanguage(langid);
    morpho_.SetInflectedForm(text);
    ReadCodePage(answer);
  }

 private:
  void ReadCodePage(std::string& answer) {
    try {
      morpho_.GetInfinitiveRaw(answer);
    } catch (const evaluator::EvalError& e) {
      throw Error(Cp1252ToWide(e.what()));  // quotes the database's own text
    }
  }

  evaluator::Morpho morpho_;
};

}  // namespace service
