#include "com/radicor/morpho_object.h"

#include <algorithm>
#include <new>
#include <string>

#include "com/common/bstr.h"
#include "com/common/errors.h"
#include "evaluator/eval_resource.h"
#include "evaluator/morpho.h"
#include "service/codepage.h"
#include "service/verb_text.h"

namespace radicor {
namespace {

constexpr std::u16string_view kSource = u"pellago.morpho";

// Text to and from the system's ANSI code page; a character it lacks becomes
// its default character (no best-fit look-alike).
std::string ToAnsi(std::u16string_view text) {
  if (text.empty()) return {};
  const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
  const int length = static_cast<int>(text.size());
  const int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, length, out.data(), n, nullptr, nullptr);
  return out;
}

// Whether the system's ANSI code page widens every byte as code page 1252 does,
// as it nearly always does: then a text is widened by this library's own
// conversion, sixteen bytes at a time where none of them is one of the few
// whose character has another number. Asked once.
bool AnsiWidensAsCp1252() {
  static const bool same = [] {
    char bytes[256];
    for (int b = 0; b < 256; ++b) bytes[b] = static_cast<char>(b);
    wchar_t wide[256];
    if (MultiByteToWideChar(CP_ACP, 0, bytes, 256, wide, 256) != 256) return false;
    const std::u16string cp1252 = service::Cp1252ToWide(std::string_view(bytes, 256));
    return std::equal(cp1252.begin(), cp1252.end(), wide, [](char16_t c, wchar_t w) { return c == w; });
  }();
  return same;
}

// Widened from the system's ANSI code page straight into a new BSTR the caller
// owns: a candidate list runs to kilobytes, and is copied no more than that.
BSTR FromAnsi(std::string_view text) {
  if (AnsiWidensAsCp1252()) return com::NewBstrFromCp1252(text);
  const int length = static_cast<int>(text.size());
  const int n = text.empty() ? 0 : MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
  BSTR out = SysAllocStringLen(nullptr, static_cast<UINT>(n));
  if (!out) throw std::bad_alloc();
  if (n > 0) MultiByteToWideChar(CP_ACP, 0, text.data(), length, out, n);
  return out;
}

}  // namespace

HRESULT MorphoObject::put_language(LONG Value) {
  language_ = Value;
  return S_OK;
}

HRESULT MorphoObject::put_inflectedform(BSTR Value) {
  return com::SafeCall(IID_Imorpho, kSource, [&] { form_.assign(com::View(Value)); });
}

HRESULT MorphoObject::get_getinfinitiveraw(BSTR* Value) {
  if (!Value) return E_POINTER;
  *Value = nullptr;
  return com::SafeCall(IID_Imorpho, kSource, [&] {
    // A form that can name no verb has no candidates.
    if (!service::IsVerbText(form_)) {
      *Value = com::NewBstr(std::u16string_view());
      return;
    }
    evaluator::Morpho morpho;
    morpho.SetLanguage(language_);
    // A verb's text has characters of code page 1252 only, which narrow to
    // their own bytes there.
    morpho.SetInflectedForm(AnsiWidensAsCp1252() ? service::WideToCp1252(form_) : ToAnsi(form_));
    try {
      morpho.GetInfinitiveRaw(answer_);
    } catch (const evaluator::EvalError& e) {
      // The message quotes the database's own (ANSI) text.
      const com::OwnedBstr message(FromAnsi(e.what()));
      throw service::Error(std::u16string(com::View(message.get())));
    }
    *Value = FromAnsi(answer_);
  });
}

}  // namespace radicor
