// The COM class verb: Iverb over the verb class of service/verb.h.
//
// Every member clears its out value, then runs the service call in the safe-call
// frame (errors become HRESULTs with error information whose source is
// "kolvane.verb"). IDispatch is served from the type library.
#pragma once

#include "com/common/object.h"
#include "com/conjugator/iverb.h"
#include "service/verb.h"

namespace conjugator {

class VerbObject final : public com::AutomationObject<Iverb, &IID_Iverb> {
 public:
  // Iverb
  HRESULT STDMETHODCALLTYPE get_GetInflectionW(BSTR verb, LONG langid, LONG tenseid, LONG personid, BSTR* Value) override;
  HRESULT STDMETHODCALLTYPE get_GetInfinitive(BSTR inflected, LONG langid, BSTR* Value) override;
  HRESULT STDMETHODCALLTYPE get_VerbExists(BSTR verb, LONG langid, VARIANT_BOOL* Value) override;
  HRESULT STDMETHODCALLTYPE get_GetVerbType(BSTR verb, LONG langid, LONG* Value) override;
  HRESULT STDMETHODCALLTYPE get_GetPronoun(BSTR verb, LONG langid, LONG tenseid, LONG personid, BSTR* Value) override;
  HRESULT STDMETHODCALLTYPE get_GetVerbsofsametype(LONG langid, LONG typeid_, LONG count, BSTR* Value) override;
  HRESULT STDMETHODCALLTYPE get_GetFootnote(BSTR verb, LONG langid, LONG* Value) override;
#define OPTION_PROPERTY(name) HRESULT STDMETHODCALLTYPE put_##name(LONG Value) override;
#include "com/conjugator/option_properties.h"
#undef OPTION_PROPERTY
  HRESULT STDMETHODCALLTYPE get_GetVerbCount(LONG langid, LONG* Value) override;
  HRESULT STDMETHODCALLTYPE get_GetVerb(LONG langid, LONG id, BSTR* Value) override;
  HRESULT STDMETHODCALLTYPE get_GetLanguageName(LONG langid, BSTR* Value) override;
  HRESULT STDMETHODCALLTYPE get_GetTranslation(LONG langid, LONG LangId2, BSTR verb, BSTR* Value) override;
  HRESULT STDMETHODCALLTYPE get_DataBaseisopen(VARIANT_BOOL* Value) override;
  HRESULT STDMETHODCALLTYPE get_GetTenseNames(LONG langid, BSTR* Value) override;
  HRESULT STDMETHODCALLTYPE get_MorphologyExists(VARIANT_BOOL* Value) override;
  HRESULT STDMETHODCALLTYPE get_GetInflection(BSTR verb, LONG langid, LONG tenseid, LONG personid, BSTR* Value) override;

 private:
  service::Tverb verb_;
};

// Points the verb class at the DLL's folder and at the evaluator's COM class;
// once, before the first object.
void SetUpService();

}  // namespace conjugator
