// Both servers as they ship: GetInfinitive of conjugator.dll asks radicor.dll's
// evaluator through COM (by class id) and confirms its candidates by
// conjugating them again, with the verb database beside the DLLs.
#include <windows.h>
#include <oleauto.h>
#include <wrl/client.h>

#include <gtest/gtest.h>

#include <string>

#include "com/conjugator/iverb.h"
#include "tests/com/client.h"

namespace {

using com_test::Bstr;
using Microsoft::WRL::ComPtr;

const auto* const kRegistration =
    ::testing::AddGlobalTestEnvironment(new com_test::Registration({L"radicor.dll", L"conjugator.dll"}));

ComPtr<Iverb> NewVerb() {
  ComPtr<Iverb> v;
  EXPECT_EQ(CoCreateInstance(CLSID_verb, nullptr, CLSCTX_INPROC_SERVER, IID_Iverb, &v), S_OK);
  return v;
}

TEST(InfinitiveClient, FindsTheInfinitiveThroughTheEvaluator) {
  const ComPtr<Iverb> verb = NewVerb();
  VARIANT_BOOL exists = VARIANT_FALSE;
  ASSERT_EQ(verb->get_MorphologyExists(&exists), S_OK);
  EXPECT_EQ(exists, VARIANT_TRUE);
  ASSERT_EQ(verb->get_VerbExists(Bstr(L"cantar").get(), 1, &exists), S_OK);
  ASSERT_EQ(exists, VARIANT_TRUE) << "cantar is not in verb.db";

  Bstr early;
  ASSERT_EQ(verb->get_GetInfinitive(Bstr(L"cantamos").get(), 1, early.put()), S_OK);
  EXPECT_EQ(early.str(), L"cantar[100%]\r\n");
  std::wstring late;
  EXPECT_EQ(com_test::CallByName(verb.Get(), L"GetInfinitive", DISPATCH_PROPERTYGET,
                                 {com_test::String(L"cantamos"), com_test::Long(1)}, &late),
            S_OK);
  EXPECT_EQ(late, early.str());
}

TEST(InfinitiveClient, AWordOutsideTheCodePageIsNoWordOfAnyVerb) {
  // Narrowed, "ı" and "ş" would be "?", and "çal??mak" a candidate.
  const ComPtr<Iverb> verb = NewVerb();
  LONG verbs = 0;
  ASSERT_EQ(verb->get_GetVerbCount(31, &verbs), S_OK);
  ASSERT_GT(verbs, 0) << "no Turkish verbs in verb.db";
  Bstr answer;
  ASSERT_EQ(verb->get_GetInfinitive(Bstr(L"\u00E7al\u0131\u015Fmak").get(), 31, answer.put()), S_OK);
  EXPECT_EQ(answer.str(), L"");
  ASSERT_EQ(verb->get_GetInfinitive(Bstr(L"cantamos").get(), 1, answer.put()), S_OK);
  EXPECT_EQ(answer.str(), L"cantar[100%]\r\n");
}

// From about 110 letters on, a candidate with its tense and person passes the
// 115 characters of an item: the evaluator cuts it, and an item that lost its
// numbers fails the search.
TEST(InfinitiveClient, AWordOfAHundredLettersFailsOnceItsCandidatesLoseTheirNumbers) {
  const ComPtr<Iverb> verb = NewVerb();
  Bstr answer;
  EXPECT_EQ(verb->get_GetInfinitive(Bstr(std::wstring(100, L'a')).get(), 1, answer.put()), S_OK);
  EXPECT_NE(answer.str().find(L"[-->100%]"), std::wstring::npos) << "no line of the search";
  for (const std::size_t length : {110, 114, 300}) {
    Bstr failed;
    EXPECT_EQ(verb->get_GetInfinitive(Bstr(std::wstring(length, L'a')).get(), 1, failed.put()), E_UNEXPECTED)
        << length;
    ComPtr<IErrorInfo> info;
    ASSERT_EQ(GetErrorInfo(0, &info), S_OK) << length;
    Bstr description;
    info->GetDescription(description.put());
    EXPECT_EQ(description.str(), L"'' is not a valid integer value") << length;
  }
}

}  // namespace
