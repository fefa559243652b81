/*
 * Adapts COM calls to the service's verb class: arguments pass through as views and numbers, and
 * answers come back as BSTRs, LONGs or VARIANT_BOOLs. Getters share one path, in which a null out
 * pointer ends the call before the service is reached, and the result is stored only after the
 * service call has returned. Option setters have no out value and go straight to the service.
 * SetUpService supplies the folder and the evaluator factory that the verb class works with, so it
 * has to run before an object is used.
 */
#include "com/conjugator/verb_object.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <new>

#include "com/common/bstr.h"
#include "com/common/errors.h"
#include "com/common/module.h"
#include "com/conjugator/morpho_client.h"
#include "service/unicode.h"

namespace conjugator {
namespace {

constexpr std::u16string_view kSource = u"kolvane.verb";

template <typename Body>
HRESULT Safe(Body&& body) {
  return com::SafeCall(IID_Iverb, kSource, std::forward<Body>(body));
}

// Clears an out value before the call starts, so a failing call leaves none.
template <typename T>
bool Clear(T* out) {
  // The caller turns false into E_POINTER. Otherwise T{} stores a null BSTR, 0 or VARIANT_FALSE,
  // according to the type.
  if (!out) return false;
  *out = T{};
  return true;
}

// VARIANT_TRUE is -1, not 1, so a bool converted directly would fail a client's comparison with
// VARIANT_TRUE.
VARIANT_BOOL Bool(bool b) { return b ? VARIANT_TRUE : VARIANT_FALSE; }

// A wide answer written straight into the BSTR that is returned.
class BstrAnswer final : public service::WideAnswer {
 public:
  char16_t* Room(std::size_t n) override {
    // A null source leaves the n characters unset for the service to fill; the terminator is added
    // beyond them.
    text_.reset(SysAllocStringLen(nullptr, static_cast<UINT>(n)));
    if (!text_) throw std::bad_alloc();
    return reinterpret_cast<char16_t*>(text_.get());
  }
  void Keep(std::size_t m) override {
    // A BSTR carries its length in front of its text, so writing an earlier terminator would not
    // shorten it. After Room(10), Keep(4) copies four characters into a new BSTR, and reset then
    // frees the old one, which the copy was still reading.
    text_.reset(com::NewBstr({reinterpret_cast<const char16_t*>(text_.get()), m}));
  }
  // The BSTR, now the caller's.
  BSTR Release() { return text_.release(); }

 private:
  // Frees the buffer if the service throws before Release.
  com::OwnedBstr text_;
};

}  // namespace

void SetUpService() {
  static std::once_flag once;
  // Concurrent callers wait here until the first has finished. If the setup throws, the flag stays
  // unset and the next call tries again.
  std::call_once(once, [] {
    service::SetLibraryFolder(com::ModuleFolder());
    service::SetMorphoFactory([] { return std::make_unique<MorphoClient>(); });
  });
}

HRESULT VerbObject::get_GetInflectionW(BSTR verb, LONG langid, LONG tenseid, LONG personid, BSTR* Value) {
  if (!Clear(Value)) return E_POINTER;
  return Safe([&] {
    BstrAnswer answer;
    verb_.GetInflectionW(com::View(verb), langid, tenseid, personid, answer);
    *Value = answer.Release();
  });
}

HRESULT VerbObject::get_GetInfinitive(BSTR inflected, LONG langid, BSTR* Value) {
  if (!Clear(Value)) return E_POINTER;
  return Safe([&] { *Value = com::NewBstr(verb_.GetInfinitive(com::View(inflected), langid)); });
}

HRESULT VerbObject::get_VerbExists(BSTR verb, LONG langid, VARIANT_BOOL* Value) {
  if (!Clear(Value)) return E_POINTER;
  return Safe([&] { *Value = Bool(verb_.VerbExists(com::View(verb), langid)); });
}

HRESULT VerbObject::get_GetVerbType(BSTR verb, LONG langid, LONG* Value) {
  if (!Clear(Value)) return E_POINTER;
  return Safe([&] { *Value = verb_.GetVerbType(com::View(verb), langid); });
}

HRESULT VerbObject::get_GetPronoun(BSTR verb, LONG langid, LONG tenseid, LONG personid, BSTR* Value) {
  if (!Clear(Value)) return E_POINTER;
  return Safe([&] {
    BstrAnswer answer;
    verb_.GetPronoun(com::View(verb), langid, tenseid, personid, answer);
    *Value = answer.Release();
  });
}

HRESULT VerbObject::get_GetVerbsofsametype(LONG langid, LONG typeid_, LONG count, BSTR* Value) {
  if (!Clear(Value)) return E_POINTER;
  return Safe([&] { *Value = com::NewBstr(verb_.GetVerbsofsametype(langid, typeid_, count)); });
}

HRESULT VerbObject::get_GetFootnote(BSTR verb, LONG langid, LONG* Value) {
  if (!Clear(Value)) return E_POINTER;
  return Safe([&] { *Value = verb_.GetFootnote(com::View(verb), langid); });
}

// One name has to match both the engine::Option enumerator and the Iverb setter. The header
// expands the same list with a declaration instead, hence the #undef after each use.
#define OPTION_PROPERTY(name) \
  HRESULT VerbObject::put_##name(LONG Value) { return Safe([&] { verb_.PutOption(engine::Option::name, Value); }); }
#include "com/conjugator/option_properties.h"
#undef OPTION_PROPERTY

HRESULT VerbObject::get_GetVerbCount(LONG langid, LONG* Value) {
  if (!Clear(Value)) return E_POINTER;
  return Safe([&] { *Value = verb_.GetVerbCount(langid); });
}

HRESULT VerbObject::get_GetVerb(LONG langid, LONG id, BSTR* Value) {
  if (!Clear(Value)) return E_POINTER;
  return Safe([&] { *Value = com::NewBstr(verb_.GetVerb(langid, id)); });
}

HRESULT VerbObject::get_GetLanguageName(LONG langid, BSTR* Value) {
  if (!Clear(Value)) return E_POINTER;
  return Safe([&] { *Value = com::NewBstr(verb_.GetLanguageName(langid)); });
}

// Both language ids are LONGs, so swapping them would still compile; the order here is the one the
// service call takes.
HRESULT VerbObject::get_GetTranslation(LONG langid, LONG LangId2, BSTR verb, BSTR* Value) {
  if (!Clear(Value)) return E_POINTER;
  return Safe([&] { *Value = com::NewBstr(verb_.GetTranslation(langid, LangId2, com::View(verb))); });
}

HRESULT VerbObject::get_DataBaseisopen(VARIANT_BOOL* Value) {
  if (!Clear(Value)) return E_POINTER;
  return Safe([&] { *Value = Bool(verb_.DataBaseisopen()); });
}

HRESULT VerbObject::get_GetTenseNames(LONG langid, BSTR* Value) {
  if (!Clear(Value)) return E_POINTER;
  return Safe([&] { *Value = com::NewBstr(verb_.GetTenseNames(langid)); });
}

HRESULT VerbObject::get_MorphologyExists(VARIANT_BOOL* Value) {
  if (!Clear(Value)) return E_POINTER;
  return Safe([&] { *Value = Bool(verb_.MorphologyExists()); });
}

// Unlike get_GetInflectionW, this copies a finished string into a new BSTR instead of having the
// service write into one.
HRESULT VerbObject::get_GetInflection(BSTR verb, LONG langid, LONG tenseid, LONG personid, BSTR* Value) {
  if (!Clear(Value)) return E_POINTER;
  return Safe([&] { *Value = com::NewBstr(verb_.GetInflection(com::View(verb), langid, tenseid, personid)); });
}

}  // namespace conjugator
