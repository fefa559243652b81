// conjugator.dll as clients strain it: objects made and released with every
// member called thousands of times leave no handles and no memory behind;
// client threads of different apartments call one object at once and get the
// answers of one thread; damaged data files beside a copy of the DLL never bring
// a client down.
//
// The DLL is the copy in bin/comtest/, beside its own verb.db and translation
// files; the test registers it for its run.
#include <windows.h>
#include <oleauto.h>
#include <psapi.h>
#include <wrl/client.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "com/conjugator/iverb.h"
#include "tests/support/damaged_files.h"
#include "tests/support/program_folder.h"

namespace {

using Microsoft::WRL::ComPtr;

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = kolvane_test::ProgramFolder() / "comtest";
  return folder;
}

using ServerEntry = HRESULT(STDAPICALLTYPE*)();
using GetClassObject = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, LPVOID*);

template <typename F>
F Export(HMODULE module, const char* name) {
  return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Registers the test copy of the DLL for the run.
class Registration : public ::testing::Environment {
 public:
  void SetUp() override {
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    module_ = LoadLibraryW((Folder() / "conjugator.dll").c_str());
    ASSERT_NE(module_, nullptr);
    ASSERT_EQ(Export<ServerEntry>(module_, "DllRegisterServer")(), S_OK);
  }
  void TearDown() override {
    EXPECT_EQ(Export<ServerEntry>(module_, "DllUnregisterServer")(), S_OK);
    CoUninitialize();
  }

 private:
  HMODULE module_ = nullptr;
};

const auto* const kRegistration = ::testing::AddGlobalTestEnvironment(new Registration);

// --- calling every member -------------------------------------------------------

// A BSTR argument, freed at the end of the full expression.
struct Arg {
  explicit Arg(const wchar_t* s) : b(SysAllocString(s)) {}
  ~Arg() { SysFreeString(b); }
  Arg(const Arg&) = delete;
  Arg& operator=(const Arg&) = delete;
  operator BSTR() const { return b; }
  BSTR b;
};

// The text of a BSTR result, which is freed.
std::wstring Take(BSTR b) {
  std::wstring s = b ? std::wstring(b, SysStringLen(b)) : std::wstring();
  SysFreeString(b);
  return s;
}

// Every member through the method table, with arguments that vary with i, as
// one text of answers; each HRESULT that is not S_OK is counted in failures.
std::wstring EveryMemberEarly(Iverb* v, int i, int& failures) {
  static const wchar_t* const kVerbs[] = {L"cantar", L"haber", L"zurcir", L"lavarse", L"", L"\u015Fta", L"xyz"};
  const wchar_t* verb = kVerbs[i % 7];
  const LONG langid = i % 5 == 4 ? 257 : (i % 3 == 2 ? 3 : 1);
  std::wstring out;
  BSTR s = nullptr;
  LONG n = 0;
  VARIANT_BOOL b = VARIANT_FALSE;
  const auto check = [&](HRESULT hr) {
    if (hr != S_OK) ++failures;
  };
  const auto text = [&](HRESULT hr) {
    check(hr);
    out += Take(s) + L"|";
    s = nullptr;
  };
  const auto number = [&](HRESULT hr) {
    check(hr);
    out += std::to_wstring(n) + L"|";
  };
  const auto flag = [&](HRESULT hr) {
    check(hr);
    out += b == VARIANT_TRUE ? L"T|" : L"F|";
  };
  text(v->get_GetInflectionW(Arg(verb), langid, i % 32, i % 9 - 1, &s));
  text(v->get_GetInfinitive(Arg(verb), langid, &s));
  flag(v->get_VerbExists(Arg(verb), langid, &b));
  number(v->get_GetVerbType(Arg(verb), langid, &n));
  text(v->get_GetPronoun(Arg(verb), langid, i % 32, i % 9 - 1, &s));
  text(v->get_GetVerbsofsametype(langid, i % 12, i % 4, &s));
  number(v->get_GetFootnote(Arg(verb), langid, &n));
#define OPTION_PROPERTY(name) check(v->put_##name(0));
#include "com/conjugator/option_properties.h"
#undef OPTION_PROPERTY
  number(v->get_GetVerbCount(langid, &n));
  text(v->get_GetVerb(langid, i % 8, &s));
  text(v->get_GetLanguageName(langid, &s));
  text(v->get_GetTranslation(langid, i % 2 ? 20 : 22, Arg(verb), &s));
  flag(v->get_DataBaseisopen(&b));
  text(v->get_GetTenseNames(langid, &s));
  flag(v->get_MorphologyExists(&b));
  text(v->get_GetInflection(Arg(verb), langid, i % 32, i % 9 - 1, &s));
  return out;
}

// Every member through IDispatch, by name; the answers as one text.
std::wstring EveryMemberLate(IDispatch* d, int i, int& failures) {
  struct Member {
    const wchar_t* name;
    std::vector<VARIANT> args;  // in the order of the interface
    bool put = false;
  };
  const auto i4 = [](LONG v) {
    VARIANT a;
    VariantInit(&a);
    a.vt = VT_I4;
    a.lVal = v;
    return a;
  };
  const auto str = [](const wchar_t* v) {
    VARIANT a;
    VariantInit(&a);
    a.vt = VT_BSTR;
    a.bstrVal = SysAllocString(v);
    return a;
  };
  const wchar_t* verb = i % 2 ? L"cantar" : L"zurcir";
  std::vector<Member> members = {
      {L"GetInflectionW", {str(verb), i4(1), i4(i % 32), i4(0)}},
      {L"GetInfinitive", {str(verb), i4(1)}},
      {L"VerbExists", {str(verb), i4(1)}},
      {L"GetVerbType", {str(verb), i4(1)}},
      {L"GetPronoun", {str(verb), i4(1), i4(i % 32), i4(1)}},
      {L"GetVerbsofsametype", {i4(1), i4(5), i4(0)}},
      {L"GetFootnote", {str(verb), i4(1)}},
      {L"optLEsp_voseo", {i4(0)}, true},
      {L"OptLJiw_suffix", {i4(0)}, true},
      {L"GetVerbCount", {i4(1)}},
      {L"GetVerb", {i4(1), i4(i % 8)}},
      {L"GetLanguageName", {i4(1)}},
      {L"GetTranslation", {i4(1), i4(20), str(verb)}},
      {L"DataBaseisopen", {}},
      {L"GetTenseNames", {i4(1)}},
      {L"MorphologyExists", {}},
      {L"GetInflection", {str(verb), i4(1), i4(i % 32), i4(2)}},
  };
  std::wstring out;
  for (Member& m : members) {
    LPOLESTR name = const_cast<LPOLESTR>(m.name);
    DISPID id = 0;
    HRESULT hr = d->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id);
    std::vector<VARIANT> reversed(m.args.rbegin(), m.args.rend());
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params{reversed.data(), m.put ? &named : nullptr, static_cast<UINT>(reversed.size()), m.put ? 1u : 0u};
    VARIANT r;
    VariantInit(&r);
    if (SUCCEEDED(hr)) {
      hr = d->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, m.put ? DISPATCH_PROPERTYPUT : DISPATCH_PROPERTYGET, &params,
                     m.put ? nullptr : &r, nullptr, nullptr);
    }
    if (hr != S_OK) ++failures;
    if (r.vt == VT_BSTR) out += std::wstring(r.bstrVal, SysStringLen(r.bstrVal));
    if (r.vt == VT_I4 || r.vt == VT_BOOL) out += std::to_wstring(r.vt == VT_I4 ? r.lVal : r.boolVal);
    out += L"|";
    VariantClear(&r);
    for (VARIANT& a : m.args) VariantClear(&a);
  }
  return out;
}

ComPtr<Iverb> NewVerb() {
  ComPtr<Iverb> v;
  EXPECT_EQ(CoCreateInstance(CLSID_verb, nullptr, CLSCTX_INPROC_SERVER, IID_Iverb, &v), S_OK);
  return v;
}

// --- round trips without residue ------------------------------------------------

// What the process holds: handles, committed private memory, and the bytes of
// the blocks in use on its heaps.
struct Usage {
  DWORD handles = 0;
  SIZE_T privateBytes = 0;
  SIZE_T heapBytes = 0;
};

Usage Measure() {
  Usage u;
  GetProcessHandleCount(GetCurrentProcess(), &u.handles);
  PROCESS_MEMORY_COUNTERS_EX pmc{};
  pmc.cb = sizeof(pmc);
  GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&pmc), sizeof(pmc));
  u.privateBytes = pmc.PrivateUsage;
  HANDLE heaps[256];
  const DWORD count = GetProcessHeaps(256, heaps);
  for (DWORD h = 0; h < count && h < 256; ++h) {
    if (!HeapLock(heaps[h])) continue;
    PROCESS_HEAP_ENTRY e{};
    while (HeapWalk(heaps[h], &e)) {
      if (e.wFlags & PROCESS_HEAP_ENTRY_BUSY) u.heapBytes += e.cbData;
    }
    HeapUnlock(heaps[h]);
  }
  return u;
}

// Objects made and released, every member called on each, early- and
// late-bound; a member that fails while another holds trans.key locked, so that
// error information is made and collected as well.
int Round(int objects, int callsPerObject) {
  int failures = 0;
  for (int o = 0; o < objects; ++o) {
    ComPtr<Iverb> v = NewVerb();
    ComPtr<IDispatch> d;
    if (!v || FAILED(v.As(&d))) return failures + 1;
    for (int i = 0; i < callsPerObject; ++i) {
      EveryMemberEarly(v.Get(), o * callsPerObject + i, failures);
      EveryMemberLate(d.Get(), i, failures);
    }
    const HANDLE lock = CreateFileW((Folder() / "trans.key").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    BSTR s = nullptr;
    if (v->get_GetTranslation(1, 20, Arg(L"cantar"), &s) != E_UNEXPECTED) ++failures;
    ComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, &info) != S_OK) ++failures;
    CloseHandle(lock);
  }
  return failures;
}

TEST(RoundTrips, ThousandsOfCallsLeaveNoHandlesAndNoMemoryBehind) {
  constexpr int kObjects = 40, kCalls = 8, kRounds = 4;
  EXPECT_EQ(Round(kObjects, kCalls), 0);  // caches and first-use allocations settle
  const Usage before = Measure();
  for (int r = 0; r < kRounds; ++r) EXPECT_EQ(Round(kObjects, kCalls), 0);
  const Usage after = Measure();
  const int calls = kRounds * kObjects * (kCalls * (23 + 29 + 17) + 1);
  std::printf("%d calls on %d objects: handles %lu -> %lu, private bytes %zu -> %zu, heap bytes %zu -> %zu\n", calls,
              kRounds * kObjects, before.handles, after.handles, static_cast<std::size_t>(before.privateBytes),
              static_cast<std::size_t>(after.privateBytes), static_cast<std::size_t>(before.heapBytes),
              static_cast<std::size_t>(after.heapBytes));
  EXPECT_LE(after.handles, before.handles + 2);
  // A leak of one small block per call or per object would show many times over.
  EXPECT_LE(after.heapBytes, before.heapBytes + 16 * 1024);
  EXPECT_LE(after.privateBytes, before.privateBytes + 1024 * 1024);
}

// --- apartments -----------------------------------------------------------------

// Serves the window messages of a single-threaded apartment until event is set.
void PumpUntil(HANDLE event) {
  for (;;) {
    const DWORD r = MsgWaitForMultipleObjects(1, &event, FALSE, 60000, QS_ALLINPUT);
    if (r != WAIT_OBJECT_0 + 1) return;  // the event, or a minute without news
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
  }
}

TEST(Apartments, ClientThreadsOfDifferentApartmentsCallOneObjectAndTheirOwn) {
  constexpr int kPasses = 25;
  int ignored = 0;
  std::vector<std::wstring> expected;
  {
    const ComPtr<Iverb> alone = NewVerb();
    for (int i = 0; i < kPasses; ++i) expected.push_back(EveryMemberEarly(alone.Get(), i, ignored));
  }
  ComPtr<IGlobalInterfaceTable> git;
  ASSERT_EQ(CoCreateInstance(CLSID_StdGlobalInterfaceTable, nullptr, CLSCTX_INPROC_SERVER,
                             IID_IGlobalInterfaceTable, &git),
            S_OK);
  DWORD cookie = 0;
  const HANDLE shared = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  const HANDLE othersDone = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::vector<int> mismatches(4, 0), failures(4, 0);

  const auto passes = [&](Iverb* v, int who) {
    for (int i = 0; i < kPasses; ++i) {
      if (EveryMemberEarly(v, i, failures[who]) != expected[i]) ++mismatches[who];
      // A single-threaded apartment serves the calls that wait for it.
      MSG m;
      while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
    }
  };
  // The owner: a single-threaded apartment that makes the shared object, calls
  // it directly and serves the calls of the others.
  std::thread owner([&] {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    {
      const ComPtr<Iverb> v = NewVerb();
      git->RegisterInterfaceInGlobal(v.Get(), IID_Iverb, &cookie);
      SetEvent(shared);
      passes(v.Get(), 0);
      PumpUntil(othersDone);
      git->RevokeInterfaceFromGlobal(cookie);
    }
    CoUninitialize();
  });
  // A multithreaded apartment calling the shared object through a proxy.
  std::thread borrower([&] {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    WaitForSingleObject(shared, 60000);
    ComPtr<Iverb> v;
    if (git->GetInterfaceFromGlobal(cookie, IID_Iverb, &v) == S_OK) {
      passes(v.Get(), 1);
    } else {
      ++failures[1];
    }
    v.Reset();
    CoUninitialize();
  });
  // Another single-threaded apartment, and another multithreaded one (whose
  // object COM makes in its host apartment), each with an object of its own.
  const auto ownObject = [&](DWORD model, int who) {
    CoInitializeEx(nullptr, model);
    {
      const ComPtr<Iverb> v = NewVerb();
      if (v) {
        passes(v.Get(), who);
      } else {
        ++failures[who];
      }
    }
    CoUninitialize();
  };
  std::thread sta(ownObject, COINIT_APARTMENTTHREADED, 2);
  std::thread mta(ownObject, COINIT_MULTITHREADED, 3);
  borrower.join();
  sta.join();
  mta.join();
  SetEvent(othersDone);
  owner.join();
  CloseHandle(shared);
  CloseHandle(othersDone);
  for (int who = 0; who < 4; ++who) {
    EXPECT_EQ(failures[who], 0) << "client " << who;
    EXPECT_EQ(mismatches[who], 0) << "client " << who;
  }
}

// --- damaged files beside the DLL ---------------------------------------------------

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A copy of the DLL in a folder of its own (bin/comtest-damaged/<name>/) with
// the data files given (an empty name leaves a file out), loaded on its own: its
// objects come from its class factory, not from the registry. The copies stay
// loaded until the process ends.
class DllCopy {
 public:
  DllCopy(const std::string& name, const std::string* db, const std::string* key, const std::string* txt) {
    folder_ = kolvane_test::ProgramFolder() / "comtest-damaged" / name;
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    std::filesystem::create_directories(folder_);
    std::filesystem::copy_file(Folder() / "conjugator.dll", folder_ / "conjugator.dll");
    if (db) WriteFile(folder_ / "verb.db", *db);
    if (key) WriteFile(folder_ / "trans.key", *key);
    if (txt) WriteFile(folder_ / "trans.txt", *txt);
  }

  const std::filesystem::path& folder() const { return folder_; }

  ComPtr<Iverb> NewVerb() {
    if (!module_) module_ = LoadLibraryW((folder_ / "conjugator.dll").c_str());
    ComPtr<IClassFactory> factory;
    ComPtr<Iverb> v;
    const auto get = module_ ? Export<GetClassObject>(module_, "DllGetClassObject") : nullptr;
    if (get && get(CLSID_verb, IID_IClassFactory, &factory) == S_OK) factory->CreateInstance(nullptr, IID_Iverb, &v);
    return v;
  }

 private:
  std::filesystem::path folder_;
  HMODULE module_ = nullptr;
};

// The answers of every member over kPasses argument sets; failures counted.
std::wstring Answers(Iverb* v, int& failures) {
  std::wstring all;
  for (int i = 0; i < 40; ++i) all += EveryMemberEarly(v, i, failures) + L"\n";
  return all;
}

TEST(DamagedFiles, ADamagedVerbDatabaseBesideTheDllNeverBringsAClientDown) {
  const std::string db = ReadFile(Folder() / "verb.db");
  const std::string key = ReadFile(Folder() / "trans.key");
  const std::string txt = ReadFile(Folder() / "trans.txt");
  ASSERT_FALSE(db.empty());
  int failures = 0;
  DllCopy none("no verb.db", nullptr, &key, &txt);
  const ComPtr<Iverb> reference = none.NewVerb();
  ASSERT_TRUE(reference);
  const std::wstring withoutDatabase = Answers(reference.Get(), failures);
  ASSERT_EQ(failures, 0);

  int n = 0;
  for (const kolvane_test::DatabaseDamage& d : kolvane_test::DatabaseDamages()) {
    SCOPED_TRACE(d.name);
    std::string damaged = db;
    d.apply(damaged);
    DllCopy copy("verb.db " + std::to_string(++n), &damaged, &key, &txt);
    const ComPtr<Iverb> v = copy.NewVerb();
    ASSERT_TRUE(v);
    VARIANT_BOOL open = VARIANT_FALSE;
    EXPECT_EQ(v->get_DataBaseisopen(&open), S_OK);
    EXPECT_EQ(open == VARIANT_TRUE, d.opens);
    failures = 0;
    const std::wstring answers = Answers(v.Get(), failures);
    EXPECT_EQ(failures, 0);
    if (!d.opens) {
      EXPECT_TRUE(answers == withoutDatabase);
    }
  }

  // A verb.db that another holder keeps locked, and a folder named verb.db,
  // cannot be read: the answers are those without one.
  DllCopy locked("verb.db locked", &db, &key, &txt);
  const HANDLE lock =
      CreateFileW((locked.folder() / "verb.db").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  const ComPtr<Iverb> v = locked.NewVerb();
  CloseHandle(lock);
  DllCopy folder("verb.db folder", nullptr, &key, &txt);
  std::filesystem::create_directory(folder.folder() / "verb.db");
  for (Iverb* unreadable : {v.Get(), folder.NewVerb().Get()}) {
    ASSERT_NE(unreadable, nullptr);
    failures = 0;
    EXPECT_TRUE(Answers(unreadable, failures) == withoutDatabase);
    EXPECT_EQ(failures, 0);
  }
}

TEST(DamagedFiles, DamagedTranslationFilesBesideTheDllGiveTextsOrNothing) {
  const std::string db = ReadFile(Folder() / "verb.db");
  int n = 0;
  for (const kolvane_test::TranslationDamage& d : kolvane_test::TranslationDamages()) {
    SCOPED_TRACE(d.name);
    std::string key = ReadFile(Folder() / "trans.key"), txt = ReadFile(Folder() / "trans.txt");
    d.apply(key, txt);
    DllCopy copy("translations " + std::to_string(++n), &db, &key, &txt);
    const ComPtr<Iverb> v = copy.NewVerb();
    ASSERT_TRUE(v);
    for (const LONG from : {1, 20, 22, 0}) {
      for (const wchar_t* verb : {L"cantar", L"sing", L"schlie\u00DFen", L"cerrar", L""}) {
        for (const LONG to : {1, 20, 22}) {
          BSTR s = nullptr;
          EXPECT_EQ(v->get_GetTranslation(from, to, Arg(verb), &s), S_OK);
          const std::wstring text = Take(s);
          EXPECT_TRUE(text.empty() || text.back() == L'/');
        }
      }
    }
  }
}

}  // namespace
