// A C++ client of radicor.dll: the class morpho created through COM by class
// id, called early-bound through the method table and late-bound through
// IDispatch by name; the answers are those of the evaluator linked into this
// test, which reads the same rule database.
#include <windows.h>
#include <oleauto.h>
#include <wrl/client.h>

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "com/radicor/imorpho.h"
#include "evaluator/morpho.h"
#include "tests/com/client.h"
#include "tests/support/bad_texts.h"

namespace {

using com_test::Bstr;
using com_test::CallByName;
using com_test::Long;
using com_test::String;
using Microsoft::WRL::ComPtr;

const auto* const kRegistration = ::testing::AddGlobalTestEnvironment(new com_test::Registration({L"radicor.dll"}));

ComPtr<Imorpho> NewMorpho() {
  ComPtr<Imorpho> m;
  EXPECT_EQ(CoCreateInstance(CLSID_morpho, nullptr, CLSCTX_INPROC_SERVER, IID_Imorpho, &m), S_OK);
  return m;
}

std::wstring Read(Imorpho* morpho) {
  Bstr answer;
  EXPECT_EQ(morpho->get_getinfinitiveraw(answer.put()), S_OK);
  return answer.str();
}

// The answer of the evaluator linked in, widened as the server widens it.
std::wstring Expected(LONG langid, const char* form) {
  evaluator::Morpho morpho;
  morpho.SetLanguage(langid);
  morpho.SetInflectedForm(form);
  const std::string answer = morpho.GetInfinitiveRaw();
  std::wstring wide(answer.size(), L'\0');
  MultiByteToWideChar(CP_ACP, 0, answer.data(), static_cast<int>(answer.size()), wide.data(),
                      static_cast<int>(wide.size()));
  return wide;
}

TEST(RadicorClient, EarlyAndLateBoundCallsGiveTheEvaluatorsAnswer) {
  const std::wstring want = Expected(1, "cantamos");
  EXPECT_NE(want.find(L"cantar{0.4}"), std::wstring::npos) << "no Spanish rules?";

  const ComPtr<Imorpho> early = NewMorpho();
  ASSERT_EQ(early->put_language(1), S_OK);
  ASSERT_EQ(early->put_inflectedform(Bstr(L"cantamos").get()), S_OK);
  EXPECT_EQ(Read(early.Get()), want);
  EXPECT_EQ(Read(early.Get()), want);  // a read uses nothing up
  // Answers of a hundred candidates, shorter ones after them, and letters whose
  // character has another number than their byte (œ).
  for (const auto& [langid, form, wide] : {std::tuple{20, "thought", L"thought"}, std::tuple{1, "cantásemos", L"cantásemos"},
                                           std::tuple{3, "manœuvrons", L"manœuvrons"}}) {
    ASSERT_EQ(early->put_language(langid), S_OK);
    ASSERT_EQ(early->put_inflectedform(Bstr(wide).get()), S_OK);
    EXPECT_EQ(Read(early.Get()), Expected(langid, form)) << form;
  }
  EXPECT_GT(Expected(20, "thought").size(), 1000u);
  EXPECT_NE(Expected(3, "manœuvrons").find(L"manœuvrer{"), std::wstring::npos);

  // language through the method table, inflectedform by name, as the
  // conjugation library does it; then everything by name.
  const ComPtr<Imorpho> mixed = NewMorpho();
  ASSERT_EQ(mixed->put_language(1), S_OK);
  EXPECT_EQ(CallByName(mixed.Get(), L"inflectedform", DISPATCH_PROPERTYPUT, {String(L"cantamos")}), S_OK);
  EXPECT_EQ(Read(mixed.Get()), want);

  const ComPtr<Imorpho> late = NewMorpho();
  std::wstring got;
  EXPECT_EQ(CallByName(late.Get(), L"Language", DISPATCH_PROPERTYPUT, {Long(1)}), S_OK);
  EXPECT_EQ(CallByName(late.Get(), L"inflectedform", DISPATCH_PROPERTYPUT, {String(L"cantamos")}), S_OK);
  EXPECT_EQ(CallByName(late.Get(), L"getinfinitiveraw", DISPATCH_PROPERTYGET, {}, &got), S_OK);
  EXPECT_EQ(got, want);

  // The ProgID names the same class.
  CLSID fromProgId;
  ASSERT_EQ(CLSIDFromProgID(L"pellago.morpho", &fromProgId), S_OK);
  EXPECT_TRUE(IsEqualCLSID(fromProgId, CLSID_morpho));
}

TEST(RadicorClient, AnswersNothingForANewObjectAnEmptyFormAndLanguagesWithoutRules) {
  const ComPtr<Imorpho> morpho = NewMorpho();
  EXPECT_EQ(Read(morpho.Get()), L"");
  ASSERT_EQ(morpho->put_inflectedform(Bstr(L"cantamos").get()), S_OK);
  EXPECT_EQ(Read(morpho.Get()), L"");  // language 0
  for (const LONG langid : {19, 23, -1, 125, 0x10001}) {
    ASSERT_EQ(morpho->put_language(langid), S_OK);
    EXPECT_EQ(Read(morpho.Get()), L"") << langid;
  }
  ASSERT_EQ(morpho->put_language(1), S_OK);
  ASSERT_EQ(morpho->put_inflectedform(nullptr), S_OK);  // a null BSTR is the empty string
  EXPECT_EQ(Read(morpho.Get()), L"");
}

// A form that can name no verb (a character the code page lacks, NUL, a
// character of the notation) has no candidates, early- or late-bound; the
// object answers the next form as ever.
TEST(RadicorClient, FormsThatCanNameNoVerbHaveNoCandidates) {
  const std::wstring want = Expected(1, "cantamos");
  const ComPtr<Imorpho> morpho = NewMorpho();
  ASSERT_EQ(morpho->put_language(1), S_OK);
  std::vector<std::wstring> bad = {L"cant\u0103mos"};  // no look-alike "a", no "?"
  for (const std::u16string_view text : kolvane_test::kBadTexts) bad.emplace_back(text.begin(), text.end());
  for (const std::wstring& form : bad) {
    ASSERT_EQ(morpho->put_inflectedform(Bstr(form).get()), S_OK);
    EXPECT_EQ(Read(morpho.Get()), L"");
    std::wstring late = L"-";
    EXPECT_EQ(CallByName(morpho.Get(), L"getinfinitiveraw", DISPATCH_PROPERTYGET, {}, &late), S_OK);
    EXPECT_EQ(late, L"");
    ASSERT_EQ(morpho->put_inflectedform(Bstr(L"cantamos").get()), S_OK);
    EXPECT_EQ(Read(morpho.Get()), want);
  }
}

TEST(RadicorClient, ServesItsTypeLibraryAndRefusesWrongCalls) {
  const ComPtr<Imorpho> morpho = NewMorpho();
  EXPECT_EQ(com_test::IdOf(morpho.Get(), L"language"), 1);
  EXPECT_EQ(com_test::IdOf(morpho.Get(), L"inflectedform"), 5);
  EXPECT_EQ(com_test::IdOf(morpho.Get(), L"getinfinitiveraw"), 6);
  EXPECT_EQ(com_test::IdOf(morpho.Get(), L"GetInfinitive"), -1);
  // Write-only and read-only properties, and an argument of the wrong type.
  EXPECT_TRUE(FAILED(CallByName(morpho.Get(), L"language", DISPATCH_PROPERTYGET, {})));
  EXPECT_TRUE(FAILED(CallByName(morpho.Get(), L"getinfinitiveraw", DISPATCH_PROPERTYPUT, {String(L"x")})));
  EXPECT_TRUE(FAILED(CallByName(morpho.Get(), L"language", DISPATCH_PROPERTYPUT, {String(L"one")})));
  EXPECT_EQ(morpho->get_getinfinitiveraw(nullptr), E_POINTER);

  ComPtr<ISupportErrorInfo> errors;
  ASSERT_EQ(morpho.As(&errors), S_OK);
  EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_Imorpho), S_OK);
  EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IDispatch), S_FALSE);
  ComPtr<IClassFactory> none;
  EXPECT_EQ(morpho.As(&none), E_NOINTERFACE);
}

TEST(RadicorClient, CanBeUnloadedOnceNothingHoldsIt) {
  ComPtr<Imorpho> morpho = NewMorpho();
  const auto canUnload =
      com_test::Export<com_test::ServerFunction>(GetModuleHandleW(L"radicor.dll"), "DllCanUnloadNow");
  ASSERT_NE(canUnload, nullptr);
  EXPECT_EQ(canUnload(), S_FALSE);
  morpho.Reset();
  EXPECT_EQ(canUnload(), S_OK);
}

TEST(RadicorClient, CarriesItsVersion) {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(GetModuleHandleW(L"radicor.dll"), path, MAX_PATH);
  DWORD ignored = 0;
  std::string data(GetFileVersionInfoSizeW(path, &ignored), '\0');
  ASSERT_FALSE(data.empty());
  ASSERT_TRUE(GetFileVersionInfoW(path, 0, static_cast<DWORD>(data.size()), data.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT size = 0;
  ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &size));
  EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(2, 4));
  EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(11, 0));
  EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 1));
  EXPECT_EQ(fixed->dwProductVersionLS, 0u);
  const auto text = [&](const wchar_t* name) {
    wchar_t* value = nullptr;
    UINT length = 0;
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904E4\\") + name;
    return VerQueryValueW(data.data(), key.c_str(), reinterpret_cast<void**>(&value), &length) && value
               ? std::wstring(value)
               : std::wstring(L"(none)");
  };
  EXPECT_EQ(text(L"CompanyName"), L"Kolvane");
  EXPECT_EQ(text(L"FileDescription"), L"Kolvane infinitive evaluator");
  EXPECT_EQ(text(L"InternalName"), L"Kolvane Eval");
  EXPECT_EQ(text(L"FileVersion"), L"4.2.0.11");
  EXPECT_EQ(text(L"ProductVersion"), L"1.0.0.0");
}

}  // namespace
