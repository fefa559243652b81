// A C++ client of conjugator.dll: every member early-bound (the method table)
// and late-bound (GetIDsOfNames and Invoke) over one table of cases, errors
// through IErrorInfo and EXCEPINFO, the evaluator reached by class id.
//
// The DLL is the copy in bin/comtest/, beside its own verb.db and translation
// files; the test registers it for its run.
#include <windows.h>
#include <oleauto.h>
#include <wrl/client.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "com/conjugator/iverb.h"
#include "tests/support/bad_texts.h"
#include "tests/support/refusing_class_factory.h"

namespace {

using Microsoft::WRL::ComPtr;

// Taken from the path of the running program, so the result does not depend on the current
// directory. The returned length excludes the terminating null, so the string holds just the path.
std::filesystem::path ProgramFolder() {
  wchar_t buf[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, buf, MAX_PATH);
  return std::filesystem::path(std::wstring(buf, n)).parent_path();
}

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = ProgramFolder() / "comtest";
  return folder;
}

// Calls an export of the test copy of the DLL (loading it on first use).
HRESULT CallExport(const char* name) {
  // Loaded once, on the first call, and kept loaded until the process ends, so an export can still
  // be called after COM has let go of the DLL.
  static const HMODULE module = LoadLibraryW((Folder() / "conjugator.dll").c_str());
  // The detour through void* lets the generic pointer from GetProcAddress become a typed one
  // without a compiler warning. A name that is not exported gives E_NOTIMPL, which the S_OK checks
  // of the callers turn into a test failure.
  auto f = reinterpret_cast<HRESULT(STDAPICALLTYPE*)()>(reinterpret_cast<void*>(GetProcAddress(module, name)));
  return f ? f() : E_NOTIMPL;
}

// Registers the test copy of the DLL for the run.
class Registration : public ::testing::Environment {
 public:
  // Runs before the first test and leaves the main thread in a single-threaded apartment, which
  // the tests rely on when they create objects. The check is for exactly S_OK, so a thread that
  // was already initialised (S_FALSE) fails here.
  void SetUp() override {
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    ASSERT_EQ(CallExport("DllRegisterServer"), S_OK);
  }
  void TearDown() override {
    EXPECT_EQ(CallExport("DllUnregisterServer"), S_OK);
    CoUninitialize();
  }
};

// Runs during static initialisation, before the tests start. GoogleTest takes ownership of the
// environment and deletes it; the constant exists to give the call a place to run.
const auto* const kRegistration = ::testing::AddGlobalTestEnvironment(new Registration);

// Owns a BSTR for one call. Used as a temporary argument it lives until the end of the full
// expression, so the string is freed after the callee has returned. Copying is deleted because two
// owners would free the same string.
class Bstr {
 public:
  // Allocated by length, so a null character inside the text is kept.
  explicit Bstr(const std::wstring& s) : b_(SysAllocStringLen(s.data(), static_cast<UINT>(s.size()))) {}
  ~Bstr() { SysFreeString(b_); }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  // Lends the pointer without giving it up; the receiver must not free it.
  operator BSTR() const { return b_; }

 private:
  BSTR b_;
};

// Turns a BSTR the caller owns into a wstring and frees it. A null BSTR reads as an empty string,
// as Automation defines it. The variable is reset to null, so it can serve as the out parameter of
// the next call.
std::wstring Take(BSTR& b) {
  std::wstring s = b ? std::wstring(b, SysStringLen(b)) : std::wstring();
  SysFreeString(b);
  b = nullptr;
  return s;
}

// A failure is recorded with EXPECT because an ASSERT cannot return from a function that yields a
// value. The pointer is then empty.
ComPtr<Iverb> NewVerb() {
  ComPtr<Iverb> v;
  EXPECT_EQ(CoCreateInstance(CLSID_verb, nullptr, CLSCTX_INPROC_SERVER, IID_Iverb, &v), S_OK);
  return v;
}

// --- the table of cases ---------------------------------------------------------

using Arg = std::variant<long, std::wstring>;
using Answer = std::variant<std::monostate, long, bool, std::wstring>;  // monostate: a property put

// One row drives both bindings: member selects the branch in Early and is the name Late looks up.
// The type of want matters too, since monostate makes Late send a property put instead of a get.
struct Case {
  const wchar_t* member;
  std::vector<Arg> args;
  Answer want;
};

std::wstring Describe(const Case& c) {
  std::wstring s = c.member;
  for (const Arg& a : c.args) s += L" " + (a.index() == 0 ? std::to_wstring(std::get<long>(a)) : std::get<std::wstring>(a));
  return s;
}

std::string Narrow(const std::wstring& s) {
  std::string r;
  for (wchar_t c : s) r += c < 128 ? static_cast<char>(c) : '?';
  return r;
}

// One member through the method table.
HRESULT Early(Iverb* v, const Case& c, Answer& got) {
  const std::wstring name = c.member;
  // An index refers to the row's arguments in the order of the member's signature. A row with a
  // number where a text belongs makes std::get throw instead of passing a wrong value.
  auto n = [&](int i) { return std::get<long>(c.args[i]); };
  auto t = [&](int i) { return std::get<std::wstring>(c.args[i]); };
  BSTR s = nullptr;
  LONG l = 0;
  VARIANT_BOOL b = VARIANT_FALSE;
  HRESULT hr = E_NOTIMPL;
  // Says which of the output variables holds the answer. It starts as text, so a name that matches
  // no branch gives E_NOTIMPL and an empty string.
  enum { kText, kLong, kBool, kPut } kind = kText;
  if (name == L"GetInflectionW") {
    hr = v->get_GetInflectionW(Bstr(t(0)), n(1), n(2), n(3), &s);
  } else if (name == L"GetInfinitive") {
    hr = v->get_GetInfinitive(Bstr(t(0)), n(1), &s);
  } else if (name == L"VerbExists") {
    hr = v->get_VerbExists(Bstr(t(0)), n(1), &b), kind = kBool;
  } else if (name == L"GetVerbType") {
    hr = v->get_GetVerbType(Bstr(t(0)), n(1), &l), kind = kLong;
  } else if (name == L"GetPronoun") {
    hr = v->get_GetPronoun(Bstr(t(0)), n(1), n(2), n(3), &s);
  } else if (name == L"GetVerbsofsametype") {
    hr = v->get_GetVerbsofsametype(n(0), n(1), n(2), &s);
  } else if (name == L"GetFootnote") {
    hr = v->get_GetFootnote(Bstr(t(0)), n(1), &l), kind = kLong;
  } else if (name == L"GetVerbCount") {
    hr = v->get_GetVerbCount(n(0), &l), kind = kLong;
  } else if (name == L"GetVerb") {
    hr = v->get_GetVerb(n(0), n(1), &s);
  } else if (name == L"GetLanguageName") {
    hr = v->get_GetLanguageName(n(0), &s);
  } else if (name == L"GetTranslation") {
    hr = v->get_GetTranslation(n(0), n(1), Bstr(t(2)), &s);
  } else if (name == L"DataBaseisopen") {
    hr = v->get_DataBaseisopen(&b), kind = kBool;
  } else if (name == L"GetTenseNames") {
    hr = v->get_GetTenseNames(n(0), &s);
  } else if (name == L"MorphologyExists") {
    hr = v->get_MorphologyExists(&b), kind = kBool;
  } else if (name == L"GetInflection") {
    hr = v->get_GetInflection(Bstr(t(0)), n(1), n(2), n(3), &s);
  }
// Continues the chain above with one branch for each property the included list names. The empty
// wide literal joined to the stringized name makes the whole name wide: optLEsp_voseo gives name
// == L"optLEsp_voseo" and a call of put_optLEsp_voseo.
#define OPTION_PROPERTY(option) else if (name == L"" #option) hr = v->put_##option(n(0)), kind = kPut;
#include "com/conjugator/option_properties.h"
#undef OPTION_PROPERTY
  // Runs after a failed call as well. The outputs began as null, 0 and false, so a failing text
  // member that leaves its output null gives an empty string, which ExpectFailure checks.
  switch (kind) {
    case kText: got = Take(s); break;
    case kLong: got = static_cast<long>(l); break;
    // Compared with VARIANT_TRUE, which is -1, so a server that answered 1 would read as false and
    // fail a case that wants true.
    case kBool: got = b == VARIANT_TRUE; break;
    case kPut: got = std::monostate(); break;
  }
  return hr;
}

// The same member through IDispatch.
HRESULT Late(IDispatch* d, const Case& c, Answer& got, EXCEPINFO& excep) {
  LPOLESTR name = const_cast<LPOLESTR>(c.member);
  DISPID id = 0;
  HRESULT hr = d->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id);
  if (FAILED(hr)) return hr;
  // Arguments alone cannot tell a put from a get, since both may take one number; the expected
  // answer decides.
  const bool put = std::holds_alternative<std::monostate>(c.want);
  std::vector<VARIANT> args(c.args.size());
  for (std::size_t i = 0; i < c.args.size(); ++i) {  // last argument first
    // IDispatch takes positional arguments in reverse. For cantar, 1, 4, 3 the array becomes 3, 4,
    // 1, cantar.
    VARIANT& a = args[c.args.size() - 1 - i];
    VariantInit(&a);
    if (const long* l = std::get_if<long>(&c.args[i])) {
      a.vt = VT_I4;
      a.lVal = *l;
    } else {
      const std::wstring& s = std::get<std::wstring>(c.args[i]);
      a.vt = VT_BSTR;
      a.bstrVal = SysAllocStringLen(s.data(), static_cast<UINT>(s.size()));
    }
  }
  // Automation requires the new value of a property put to be passed as a named argument with this
  // id, hence the single named argument below. A get passes none.
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params{args.data(), put ? &named : nullptr, static_cast<UINT>(args.size()), put ? 1u : 0u};
  VARIANT r;
  VariantInit(&r);
  excep = EXCEPINFO{};
  // A get is sent with both flags, as clients do that cannot tell a property with parameters from
  // a method. A put has no result, so it passes null for it.
  hr = d->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, put ? DISPATCH_PROPERTYPUT : DISPATCH_PROPERTYGET | DISPATCH_METHOD,
                 &params, put ? nullptr : &r, &excep, nullptr);
  // The caller of Invoke keeps ownership of the arguments, so the strings allocated above are
  // freed here whether the call succeeded or not.
  for (VARIANT& a : args) VariantClear(&a);
  // A put or a failed call leaves the result VT_EMPTY, which becomes monostate and so matches what
  // a put row wants. A type other than the three listed also becomes monostate and fails a row
  // that wants a value.
  switch (r.vt) {
    case VT_BSTR: got = std::wstring(r.bstrVal, SysStringLen(r.bstrVal)); break;
    case VT_I4: got = static_cast<long>(r.lVal); break;
    case VT_BOOL: got = r.boolVal == VARIANT_TRUE; break;
    default: got = std::monostate(); break;
  }
  VariantClear(&r);
  return hr;
}

// Each case early-bound, then late-bound, on one object.
void RunBothWays(Iverb* v, const std::vector<Case>& cases) {
  // Rows run in order and their effects last: an option put by one row is in force for the rows
  // after it. Each put runs twice, once per binding, so a row must give the same result when
  // repeated.
  for (const Case& c : cases) {
    Answer early, late;
    EXCEPINFO excep;
    EXPECT_EQ(Early(v, c, early), S_OK) << Narrow(Describe(c));
    EXPECT_EQ(early, c.want) << "early-bound " << Narrow(Describe(c));
    EXPECT_EQ(Late(v, c, late, excep), S_OK) << Narrow(Describe(c));
    EXPECT_EQ(late, c.want) << "late-bound " << Narrow(Describe(c));
  }
}

const std::wstring kSpanishTree =
    L"Nominal forms(20|30|21|31|22|32)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4|14)/Future(5|15)/"
    L"-Subjunctive/+Present(1|11)/Past(3|13)/Future(6|16)/-Conditional(7|17)/Imperative(8)/";

TEST(VerbClient, EveryMemberEarlyAndLateBound) {
  // Oversized numbers are cut differently by different members. In GetInflectionW 257 is 0x101,
  // low byte 1, and 65540 is 0x10004, low half 4, so the row equals 1, 4. GetLanguageName takes
  // 65537 as 1, while VerbExists and GetVerbCount do not know it. GetVerb reads 65542 as 65536 +
  // 6, the sixth verb. A count of 0 in GetVerbsofsametype means no limit. Options outlive the
  // object, so rows that turn one on are followed by a row that puts it back to 0.
  const std::vector<Case> cases = {
      {L"GetInflectionW", {L"cantar", 1, 0, 0}, L"canto/cantas/canta/cantamos/cant\u00E1is/cantan/"},
      {L"GetInflectionW", {L"cantar", 1, 0, -1}, L"canto/cantas/canta/cantamos/cant\u00E1is/cantan/"},
      {L"GetInflectionW", {L"cantar", 1, 0, 5}, L"cant\u00E1is"},
      {L"GetInflectionW", {L"cantar", 1, 0, 7}, L""},
      {L"GetInflectionW", {L"cantar", 257, 65540, 3}, L"cant\u00F3"},  // low byte, low 16 bits
      {L"GetInflection", {L"cantar", 1, 4, 3}, L"cant\u00F3"},
      {L"GetInflection", {L"\u015Fta", 1, 0, 0}, L""},
      {L"GetPronoun", {L"cantar", 1, 0, 0}, L"//////"},
      {L"optLEsp_pronoun", {1}, {}},
      {L"GetPronoun", {L"cantar", 1, 0, 1}, L"yo"},
      {L"optLEsp_pronoun", {0}, {}},
      {L"VerbExists", {L"cantar", 1}, true},
      {L"VerbExists", {L"Cantar", 1}, false},
      {L"VerbExists", {L"cantar", 65537}, false},
      {L"GetVerbType", {L"haber", 1}, 3L},
      {L"GetVerbType", {L"cantar", 19}, 0L},
      {L"GetVerbsofsametype", {1, 5, 2}, L"amar;cantar"},
      {L"GetVerbsofsametype", {1, 5, 0}, L"amar;cantar;lavar"},
      {L"GetVerbsofsametype", {1, -5, 0}, L""},
      {L"GetFootnote", {L"zurcir", 1}, 3L},
      {L"GetVerbCount", {1}, 6L},
      {L"GetVerbCount", {65537}, 0L},
      {L"GetVerb", {1, 1}, L"amar"},
      {L"GetVerb", {1, 65542}, L"zurcir"},
      {L"GetVerb", {1, 0}, L""},
      {L"GetLanguageName", {1}, L"Spanish"},
      {L"GetLanguageName", {65537}, L"Spanish"},
      {L"GetLanguageName", {3}, L""},
      {L"GetTranslation", {1, 20, L"cantar"}, L"sing/"},
      {L"GetTranslation", {22, 20, L"schlie\u00DFen"}, L"close/shut/"},
      {L"GetTranslation", {1, 22, L"cerrar"}, L"schlie\u00DFen/"},
      {L"GetTranslation", {1, 4, L"cantar"}, L""},
      {L"DataBaseisopen", {}, true},
      {L"GetTenseNames", {1}, kSpanishTree},
      {L"GetTenseNames", {257}, L""},
      {L"optLEsp_voseo", {258}, {}},
      {L"GetInflectionW", {L"cantar", 1, 4, 2}, L"cantastes"},
      {L"optLEsp_voseo", {0}, {}},
      {L"GetInflectionW", {L"cantar", 1, 4, 2}, L"cantaste"},
#define OPTION_PROPERTY(option) {L"" #option, {0}, {}},
#include "com/conjugator/option_properties.h"
#undef OPTION_PROPERTY
  };
  // The temporary pointer lives until the end of this statement, so the object outlasts the whole
  // run.
  RunBothWays(NewVerb().Get(), cases);
}

TEST(VerbClient, TypeLibraryNamesEveryMemberAndParameter) {
  ComPtr<ITypeInfo> info;
  ASSERT_EQ(NewVerb()->GetTypeInfo(0, LOCALE_USER_DEFAULT, &info), S_OK);
  struct Member {
    // The order matters: GetIDsOfNames reads the first name as the member and the rest as
    // parameters of that member.
    std::vector<const wchar_t*> names;  // the member, then its parameters
    DISPID id;
  };
  const Member members[] = {
      {{L"GetInflectionW", L"verb", L"langid", L"tenseid", L"personid"}, 1},
      {{L"GetInfinitive", L"inflected", L"langid"}, 2},
      {{L"VerbExists", L"verb", L"langid"}, 3},
      {{L"GetVerbType", L"verb", L"langid"}, 5},
      {{L"GetPronoun", L"verb", L"langid", L"tenseid", L"personid"}, 6},
      {{L"GetVerbsofsametype", L"langid", L"typeid", L"count"}, 7},
      {{L"GetFootnote", L"verb", L"langid"}, 8},
      {{L"optLEsp_voseo"}, 9},
      {{L"optLPor_brazil"}, 12},
      {{L"OptLSuo_2inf"}, 17},
      {{L"OptLEng_norm"}, 23},
      {{L"OptLJiw_suffix"}, 33},
      {{L"OptLJiw_hyphen"}, 34},
      {{L"OptLOcc_dialects"}, 37},
      {{L"GetVerbCount", L"langid"}, 38},
      {{L"GetVerb", L"langid", L"id"}, 39},
      {{L"GetLanguageName", L"langid"}, 40},
      {{L"GetTranslation", L"langid", L"LangId2", L"verb"}, 41},
      {{L"DataBaseisopen"}, 42},
      {{L"GetTenseNames", L"langid"}, 43},
      {{L"MorphologyExists"}, 44},
      {{L"GetInflection", L"verb", L"langid", L"tenseid", L"personid"}, 45},
  };
  for (const Member& m : members) {
    std::vector<MEMBERID> ids(m.names.size());
    ASSERT_EQ(info->GetIDsOfNames(const_cast<LPOLESTR*>(m.names.data()), static_cast<UINT>(m.names.size()), ids.data()), S_OK)
        << Narrow(m.names[0]);
    EXPECT_EQ(ids[0], m.id) << Narrow(m.names[0]);
    // Parameter ids count from 0 in declaration order. For GetTranslation, langid is 0, LangId2 is
    // 1 and verb is 2.
    for (std::size_t p = 1; p < ids.size(); ++p) EXPECT_EQ(ids[p], static_cast<MEMBERID>(p - 1)) << Narrow(m.names[p]);
  }
  LPOLESTR none = const_cast<LPOLESTR>(L"GetNothing");
  MEMBERID id;
  EXPECT_NE(info->GetIDsOfNames(&none, 1, &id), S_OK);

  // The object's own IDispatch finds the same ids, for a name in any case, with
  // its parameters or alone; a name that is no member's, or only the start or
  // a longer form of one, is unknown.
  const ComPtr<Iverb> v = NewVerb();
  for (const Member& m : members) {
    for (const auto change : {CharUpperW, CharLowerW}) {
      // CharUpperW and CharLowerW rewrite the buffer in place and return the same pointer, so the
      // names are copied out of the literals first. The copies must live as long as the pointer
      // array built from them.
      std::vector<std::wstring> spelt(m.names.begin(), m.names.end());
      std::vector<LPOLESTR> names;
      for (std::wstring& n : spelt) names.push_back(change(n.data()));
      std::vector<DISPID> ids(names.size());
      ASSERT_EQ(v->GetIDsOfNames(IID_NULL, names.data(), static_cast<UINT>(names.size()), LOCALE_USER_DEFAULT, ids.data()),
                S_OK)
          << Narrow(names[0]);
      EXPECT_EQ(ids[0], m.id) << Narrow(names[0]);
      for (std::size_t p = 1; p < ids.size(); ++p) EXPECT_EQ(ids[p], static_cast<DISPID>(p - 1)) << Narrow(names[p]);
      ASSERT_EQ(v->GetIDsOfNames(IID_NULL, names.data(), 1, LOCALE_USER_DEFAULT, ids.data()), S_OK);
      EXPECT_EQ(ids[0], m.id) << Narrow(names[0]);
    }
  }
  for (const wchar_t* unknown : {L"GetNothing", L"GetInflectionWW", L"GetInflectio", L"", L"DataBaseisopen "}) {
    LPOLESTR name = const_cast<LPOLESTR>(unknown);
    DISPID got = 0;
    EXPECT_EQ(v->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &got), DISP_E_UNKNOWNNAME) << Narrow(unknown);
  }

  BSTR doc = nullptr;
  // MEMBERID_NIL asks for the documentation of the interface itself; the -1 below does the same
  // for the library.
  ASSERT_EQ(info->GetDocumentation(MEMBERID_NIL, nullptr, &doc, nullptr, nullptr), S_OK);
  EXPECT_EQ(Take(doc), L"Dispatch interface for kolvane Object");
  ComPtr<ITypeLib> lib;
  UINT index = 0;
  ASSERT_EQ(info->GetContainingTypeLib(&lib, &index), S_OK);
  BSTR name = nullptr;
  ASSERT_EQ(lib->GetDocumentation(-1, &name, &doc, nullptr, nullptr), S_OK);
  EXPECT_EQ(Take(name), L"kolvane");
  EXPECT_EQ(Take(doc), L"Project1 Library");
  TLIBATTR* attr = nullptr;
  ASSERT_EQ(lib->GetLibAttr(&attr), S_OK);
  EXPECT_EQ(attr->wMajorVerNum, 1);
  EXPECT_EQ(attr->wMinorVerNum, 0);
  EXPECT_EQ(attr->lcid, 0x409u);
  // The attributes belong to the type library and are given back through it, so they must be read
  // before this call.
  lib->ReleaseTLibAttr(attr);
  ComPtr<ITypeInfo> coclass;
  // Looked up by the class id that NewVerb creates from, which ties the description in the type
  // library to the class the clients use.
  ASSERT_EQ(lib->GetTypeInfoOfGuid(CLSID_verb, &coclass), S_OK);
  ASSERT_EQ(coclass->GetDocumentation(MEMBERID_NIL, &name, &doc, nullptr, nullptr), S_OK);
  EXPECT_EQ(Take(name), L"verb");
  EXPECT_EQ(Take(doc), L"kolvane Object");
}

// A translation file that another holder keeps locked.
class LockedFile {
 public:
  // A share mode of 0 makes other attempts to open the file fail while this handle is open,
  // including those of the DLL in this same process.
  explicit LockedFile(const std::filesystem::path& path)
      : h_(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {
    EXPECT_NE(h_, INVALID_HANDLE_VALUE);
  }
  ~LockedFile() { CloseHandle(h_); }

 private:
  HANDLE h_;
};

// The error the last call left, as IErrorInfo tells it.
struct ErrorInfo {
  std::wstring description, source;
  GUID guid{};
};

// GetErrorInfo hands over the calling thread's error object and clears it, so an error can be read
// once, and must be read before another COM call replaces it. With no error set the fields stay
// empty and the comparisons in ExpectFailure fail.
ErrorInfo LastError() {
  ErrorInfo r;
  ComPtr<IErrorInfo> info;
  if (GetErrorInfo(0, &info) != S_OK || !info) return r;
  BSTR b = nullptr;
  info->GetDescription(&b);
  r.description = Take(b);
  info->GetSource(&b);
  r.source = Take(b);
  info->GetGUID(&r.guid);
  return r;
}

// Calls c both ways and checks the failure each reports.
void ExpectFailure(Iverb* v, const Case& c, HRESULT code, const std::wstring& description) {
  ComPtr<ISupportErrorInfo> support;
  ASSERT_EQ(v->QueryInterface(IID_ISupportErrorInfo, &support), S_OK);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_Iverb), S_OK);
  Answer got;
  EXPECT_EQ(Early(v, c, got), code) << Narrow(Describe(c));
  EXPECT_EQ(got, Answer(std::wstring())) << "a failing call leaves no string";
  // Read directly after the early-bound call, before the late-bound one can set an error of its
  // own.
  const ErrorInfo e = LastError();
  EXPECT_EQ(e.description, description) << Narrow(Describe(c));
  EXPECT_EQ(e.source, L"kolvane.verb");
  EXPECT_TRUE(IsEqualGUID(e.guid, IID_Iverb));
  EXCEPINFO excep;
  // Invoke reports a failure of the member as DISP_E_EXCEPTION and carries the member's own code
  // in scode. The strings in the structure belong to the caller, so Take and SysFreeString release
  // them.
  EXPECT_EQ(Late(v, c, got, excep), DISP_E_EXCEPTION) << Narrow(Describe(c));
  EXPECT_EQ(excep.scode, code);
  EXPECT_EQ(Take(excep.bstrDescription), description);
  EXPECT_EQ(Take(excep.bstrSource), L"kolvane.verb");
  SysFreeString(excep.bstrHelpFile);
}

TEST(VerbClient, ServerErrorsReachTheClientWithDescriptionSourceAndInterface) {
  const ComPtr<Iverb> v = NewVerb();
  const std::filesystem::path key = Folder() / "trans.key";
  {
    // The lock lasts for this block. The same object must succeed once it ends, which shows that a
    // failed open is not remembered.
    LockedFile lock(key);
    ExpectFailure(v.Get(), {L"GetTranslation", {1, 20, L"cantar"}, L""}, E_UNEXPECTED,
                  L"Cannot open file " + key.wstring());
    // The out parameter starts with a real string to show that the server overwrites it with null.
    // The server does not free what was there, so a second pointer keeps the string for
    // SysFreeString.
    BSTR out = SysAllocString(L"stale");
    BSTR stale = out;
    EXPECT_EQ(v->get_GetTranslation(1, 20, Bstr(L"cantar"), &out), E_UNEXPECTED);
    EXPECT_EQ(out, nullptr);  // cleared before the call started
    SysFreeString(stale);
  }
  RunBothWays(v.Get(), {{L"GetTranslation", {1, 20, L"cantar"}, L"sing/"}});
  EXPECT_EQ(v->get_GetVerb(1, 1, nullptr), E_POINTER);
}

TEST(VerbClient, ObjectsShareTheDatabaseAndTheOptions) {
  ComPtr<Iverb> first = NewVerb();
  const ComPtr<Iverb> second = NewVerb();
  // Set through one object and read through the other after the first is gone. The second already
  // exists at that point, so the library is in use throughout. The last row puts the option back
  // to 0 for later tests.
  ASSERT_EQ(first->put_optLEsp_voseo(1), S_OK);
  first.Reset();
  RunBothWays(second.Get(), {{L"VerbExists", {L"beber", 1}, true},
                             {L"DataBaseisopen", {}, true},
                             {L"GetInflectionW", {L"cantar", 1, 4, 2}, L"cantastes"},
                             {L"optLEsp_voseo", {0}, {}}});
}

TEST(VerbClient, LibraryCanUnloadOnlyWhenNothingHoldsIt) {
  {
    const ComPtr<Iverb> v = NewVerb();
    EXPECT_EQ(CallExport("DllCanUnloadNow"), S_FALSE);
  }
  // Holds only if earlier tests released their objects and factories too, because the DLL answers
  // for the whole process.
  EXPECT_EQ(CallExport("DllCanUnloadNow"), S_OK);
  ComPtr<IClassFactory> factory;
  ASSERT_EQ(CoGetClassObject(CLSID_verb, CLSCTX_INPROC_SERVER, nullptr, IID_PPV_ARGS(&factory)), S_OK);
  EXPECT_EQ(CallExport("DllCanUnloadNow"), S_FALSE);
  ComPtr<IUnknown> object;
  // A non-null outer object is a request for aggregation, which the class refuses. The factory
  // stands in as the outer object because one is at hand.
  EXPECT_EQ(factory->CreateInstance(factory.Get(), IID_IUnknown, &object), CLASS_E_NOAGGREGATION);
  ASSERT_EQ(factory->LockServer(TRUE), S_OK);
  // The lock belongs to the library and not to the factory that set it: it outlasts this release,
  // and a newly fetched factory can undo it below.
  factory.Reset();
  EXPECT_EQ(CallExport("DllCanUnloadNow"), S_FALSE);
  ASSERT_EQ(CoGetClassObject(CLSID_verb, CLSCTX_INPROC_SERVER, nullptr, IID_PPV_ARGS(&factory)), S_OK);
  ASSERT_EQ(factory->LockServer(FALSE), S_OK);
  factory.Reset();
  EXPECT_EQ(CallExport("DllCanUnloadNow"), S_OK);
}

// --- the evaluator ---------------------------------------------------------------

constexpr CLSID kClsidMorpho = {0x991BF0A2, 0x97BB, 0x11D3, {0xA0, 0xFC, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
// Differs from the class id above in one digit: the first field ends in A1 here and in A2 there.
constexpr IID kIidMorpho = {0x991BF0A1, 0x97BB, 0x11D3, {0xA0, 0xFC, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

// The order of these methods is the binary contract. They follow the seven methods of IUnknown and
// IDispatch in the method table, so moving one would make early-bound callers reach a different
// method.
struct Imorpho : public IDispatch {
  virtual HRESULT STDMETHODCALLTYPE put_language(LONG Value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_inflectedform(BSTR Value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_getinfinitiveraw(BSTR* Value) = 0;
};

// An evaluator that answers from a table, registered as the running object of
// morpho's class while it lives.
class FakeMorpho final : public Imorpho {
 public:
  // A strong registration holds a reference and keeps the object findable until it is revoked.
  FakeMorpho() { EXPECT_EQ(RegisterActiveObject(this, kClsidMorpho, ACTIVEOBJECT_STRONG, &cookie_), S_OK); }
  ~FakeMorpho() = default;
  // Must be called before the object leaves the stack. The destructor does not do it, and the
  // registration would otherwise still point at the dead object.
  void Revoke() {
    RevokeActiveObject(cookie_, nullptr);
    CoDisconnectObject(this, 0);  // no stub may call it once it is gone
  }

  // Keyed by the inflected form; the value is the raw reply, with entries that end in a slash.
  std::map<std::wstring, std::wstring> answers;
  // A failing code here makes get_getinfinitiveraw fail with it and set an error description.
  HRESULT failWith = S_OK;
  // Stays 0 until a client sets a language, so the tests read it as a sign that the library has
  // connected.
  LONG language = 0;
  std::wstring form;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    // The three interfaces lie on one line of inheritance, so a single pointer serves for each of
    // them.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, kIidMorpho)) {
      *out = static_cast<Imorpho*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override { return --refs_; }  // lives on the test's stack
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override {
    *n = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override {
    // The one name served late-bound, matched without regard to case. The id is the fake's own
    // choice and need only agree with the check in Invoke.
    if (lstrcmpiW(names[0], L"inflectedform") != 0) return DISP_E_UNKNOWNNAME;
    ids[0] = 5;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* p, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    if (id != 5 || !(flags & DISPATCH_PROPERTYPUT) || p->cArgs != 1 || p->rgvarg[0].vt != VT_BSTR) return DISP_E_MEMBERNOTFOUND;
    return put_inflectedform(p->rgvarg[0].bstrVal);
  }
  HRESULT STDMETHODCALLTYPE put_language(LONG v) override {
    language = v;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_inflectedform(BSTR v) override {
    // Copied by length, because the caller owns the BSTR. A null one has length 0 and gives an
    // empty form.
    form.assign(v, SysStringLen(v));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_getinfinitiveraw(BSTR* v) override {
    if (FAILED(failWith)) {
      ComPtr<ICreateErrorInfo> create;
      // The description must be on the thread before the failing code is returned, since the
      // caller looks for it after seeing the failure.
      CreateErrorInfo(&create);
      create->SetDescription(const_cast<LPOLESTR>(L"evaluator out of order"));
      ComPtr<IErrorInfo> info;
      create.As(&info);
      SetErrorInfo(0, info.Get());
      return failWith;
    }
    // Answers for the form set last, so a client must put the form before it asks. A form missing
    // from the table gets an empty string and S_OK.
    const auto at = answers.find(form);
    *v = SysAllocString(at == answers.end() ? L"" : at->second.c_str());
    return S_OK;
  }

 private:
  // Starts at 1 for the stack variable itself.
  long refs_ = 1;
  DWORD cookie_ = 0;
};

TEST(VerbClient, InfinitivesComeFromTheRunningEvaluatorAndAreConfirmed) {
  FakeMorpho morpho;
  // Of these two entries the expected answer keeps amar alone, at 100%. A share of the full weight
  // would be 40 of 60, or 67%, so amarse counts neither as a line nor in the total.
  morpho.answers[L"amado"] = L"amar{22.1}40/amarse{22.1}20/";
  // The second entry has x where a number belongs. It makes the whole call fail, although the
  // first entry is well formed.
  morpho.answers[L"cant\u00E1is"] = L"cantar{0.5}60/cantar{x.5}10/";
  {
    const ComPtr<Iverb> v = NewVerb();
    EXPECT_EQ(morpho.language, 0);  // not connected before an answer needs it
    VARIANT_BOOL exists = VARIANT_FALSE;
    EXPECT_EQ(v->get_MorphologyExists(&exists), S_OK);
    EXPECT_EQ(morpho.language, 1);  // connected with langid 1
    RunBothWays(v.Get(), {{L"MorphologyExists", {}, true},
                          {L"GetInfinitive", {L"amado", 1}, L"amar[100%]\r\n"},
                          {L"GetInfinitive", {L"", 1}, L""}});
    // The form was amado before the last row, so an empty text was put to the evaluator as well.
    EXPECT_EQ(morpho.form, L"");
    ExpectFailure(v.Get(), {L"GetInfinitive", {L"cant\u00E1is", 1}, L""}, E_UNEXPECTED,
                  L"'x' is not a valid integer value");
    // The evaluator's own code and description must come through unchanged, not replaced by
    // E_UNEXPECTED as for the malformed reply.
    morpho.failWith = static_cast<HRESULT>(0x80041234);
    ExpectFailure(v.Get(), {L"GetInfinitive", {L"amado", 1}, L""}, static_cast<HRESULT>(0x80041234),
                  L"evaluator out of order");
  }
  // The last object released the client: the next object connects afresh.
  morpho.language = 0;
  VARIANT_BOOL exists = VARIANT_FALSE;
  EXPECT_EQ(NewVerb()->get_MorphologyExists(&exists), S_OK);
  EXPECT_EQ(exists, VARIANT_TRUE);
  EXPECT_EQ(morpho.language, 1);
  morpho.Revoke();
}

// Every member that takes a verb or a form answers a text that can name none as
// it answers a verb it does not know, without an error, both ways; the object
// answers the next call as ever.
TEST(VerbClient, TextsThatCanNameNoVerbAreAnsweredAsUnknownVerbs) {
  FakeMorpho morpho;
  morpho.answers[L"cantamos"] = L"cantar{0.4}60/";
  {
    const ComPtr<Iverb> v = NewVerb();
    struct Member {
      const wchar_t* name;
      // A plain function pointer is enough because the lambdas capture nothing. It puts the text
      // where the member expects it: first for most, third for GetTranslation.
      std::vector<Arg> (*args)(const std::wstring& text);
      Answer unknown;     // the answer for a verb the library does not know
      std::wstring verb;  // a text that names one
      Answer answer;      // and its answer
    };
    const Member members[] = {
        {L"GetInflectionW", [](const std::wstring& t) { return std::vector<Arg>{t, 1, 0, 0}; }, L"", L"cantar",
         L"canto/cantas/canta/cantamos/cant\u00E1is/cantan/"},
        {L"GetInflection", [](const std::wstring& t) { return std::vector<Arg>{t, 1, 4, 3}; }, L"", L"cantar",
         L"cant\u00F3"},
        {L"GetPronoun", [](const std::wstring& t) { return std::vector<Arg>{t, 1, 0, 0}; }, L"", L"cantar", L"//////"},
        {L"VerbExists", [](const std::wstring& t) { return std::vector<Arg>{t, 1}; }, false, L"cantar", true},
        {L"GetVerbType", [](const std::wstring& t) { return std::vector<Arg>{t, 1}; }, 0L, L"cantar", 5L},
        {L"GetFootnote", [](const std::wstring& t) { return std::vector<Arg>{t, 1}; }, 0L, L"zurcir", 3L},
        {L"GetInfinitive", [](const std::wstring& t) { return std::vector<Arg>{t, 1}; }, L"", L"cantamos",
         L"cantar[100%]\r\n"},
        {L"GetTranslation", [](const std::wstring& t) { return std::vector<Arg>{1, 20, t}; }, L"", L"cantar", L"sing/"},
    };
    for (const Member& m : members) {
      for (const std::u16string_view bad : kolvane_test::kBadTexts) {
        // The text is copied unit by unit, since wchar_t has 16 bits on Windows, so no conversion
        // can alter it. The known verb follows each bad text to show that the object still works.
        RunBothWays(v.Get(), {{m.name, m.args(std::wstring(bad.begin(), bad.end())), m.unknown},
                              {m.name, m.args(m.verb), m.answer}});
      }
    }
  }
  morpho.Revoke();
}

TEST(VerbClient, WithoutAnEvaluatorThereIsNoMorphologyAndNoMessage) {
  kolvane_test::RefusingClassFactory factory(E_OUTOFMEMORY);  // morpho's class, making nothing
  DWORD cookie = 0;
  // A class object registered in the process is found ahead of the registry, so an evaluator
  // installed on the machine is not started and the outcome is the same everywhere.
  ASSERT_EQ(CoRegisterClassObject(kClsidMorpho, &factory, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                  REGCLS_MULTIPLEUSE, &cookie),
            S_OK);
  // RunBothWays demands S_OK, so the missing evaluator must show as false and an empty string, not
  // as an error.
  RunBothWays(NewVerb().Get(), {{L"MorphologyExists", {}, false}, {L"GetInfinitive", {L"amado", 1}, L""}});
  // Revoked before the factory, a local variable, goes away.
  CoRevokeClassObject(cookie);
}

TEST(VerbClient, ObjectsOfTwoApartmentsAnswerAlike) {
  // Each run enters an apartment of its own thread. The inner block releases the object before
  // CoUninitialize, after which it could no longer be used.
  auto work = [](std::wstring& answers) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    {
      const ComPtr<Iverb> v = NewVerb();
      for (int i = 0; i < 200; ++i) {
        BSTR s = nullptr;
        // Goes through tenses 0 to 9 twenty times. The bar added after each answer keeps an empty
        // one visible in the comparison.
        v->get_GetInflectionW(Bstr(L"cantar"), 1, i % 10, 0, &s);
        answers += Take(s) + L"|";
      }
    }
    CoUninitialize();
  };
  std::wstring a, b, alone;
  std::thread t1(work, std::ref(a)), t2(work, std::ref(b));
  t1.join();
  t2.join();
  // The reference answer is made after both threads have ended, so nothing runs beside it. The
  // main thread is already initialised; the further CoInitializeEx is balanced by the
  // CoUninitialize in the same function.
  work(alone);
  EXPECT_EQ(a, alone);
  EXPECT_EQ(b, alone);
}

}  // namespace
