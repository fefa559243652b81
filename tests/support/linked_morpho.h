// The evaluator linked into a native program, behind the client contract that
// the COM server reaches through COM.
#pragma once

#include <string_view>

#include "evaluator/eval_resource.h"
#include "evaluator/morpho.h"
#include "service/codepage.h"
#include "service/error.h"
#include "service/morpho.h"
#include "service/utf.h"

namespace kolvane_test {

class LinkedMorpho : public service::Tmorpho {
 public:
  void SetLanguage(std::int32_t langid) override { morpho_.SetLanguage(langid); }
  void SetInflectedForm(std::u16string_view text) override { morpho_.SetInflectedForm(service::WideToCp1252(text)); }
  std::u16string ReadInfinitiveRaw() override {
    try {
      return service::Cp1252ToWide(morpho_.GetInfinitiveRaw());
    } catch (const evaluator::EvalError& e) {
      throw service::Error(service::Utf8ToUtf16(e.what()));
    }
  }

 private:
  evaluator::Morpho morpho_;
};

}  // namespace kolvane_test
