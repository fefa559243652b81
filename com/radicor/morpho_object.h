// The COM class morpho: Imorpho over the evaluator (evaluator/morpho.h).
//
// The object keeps a language and an inflected form; every read of
// getinfinitiveraw runs a fresh query on the rule database compiled into this
// DLL. Text crosses the boundary through the system's ANSI code page both ways;
// a form that can name no verb (service/verb_text.h: a character the code page
// lacks, NUL, a character of the notation) has no candidates.
// Failures become HRESULTs with error information whose source is
// "pellago.morpho". IDispatch is served from the type library.
#pragma once

#include <string>

#include "com/common/object.h"
#include "com/radicor/imorpho.h"

namespace radicor {

class MorphoObject final : public com::AutomationObject<Imorpho, &IID_Imorpho> {
 public:
  // Imorpho
  HRESULT STDMETHODCALLTYPE put_language(LONG Value) override;
  HRESULT STDMETHODCALLTYPE put_inflectedform(BSTR Value) override;
  HRESULT STDMETHODCALLTYPE get_getinfinitiveraw(BSTR* Value) override;

 private:
  LONG language_ = 0;
  std::u16string form_;
  std::string answer_;  // the last answer in 8-bit text: its storage serves every read
};

}  // namespace radicor
