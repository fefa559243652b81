// conjugator.dll and radicor.dll as clients strain them: objects made and
// released with every member called thousands of times leave no handles and no
// memory behind; client threads of different apartments call one object at once
// and get the answers of one thread; damaged data files beside a copy of the
// DLL never bring a client down.
//
// The DLL is the copy in bin/comtest/, beside its own verb.db and translation
// files, with the evaluator of bin/radicor.dll; the test registers both for its
// run.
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
#include "com/radicor/imorpho.h"
#include "tests/com/client.h"
#include "tests/support/damaged_files.h"
#include "tests/support/program_folder.h"

namespace {

using com_test::Bstr;
using Microsoft::WRL::ComPtr;

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = kolvane_test::ProgramFolder() / "comtest";
  return folder;
}

const std::wstring kConjugator = (Folder() / "conjugator.dll").wstring();
const auto* const kRegistration =
    ::testing::AddGlobalTestEnvironment(new com_test::Registration({L"radicor.dll", kConjugator.c_str()}));

// --- calling every member -------------------------------------------------------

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
  text(v->get_GetInflectionW(Bstr(verb).get(), langid, i % 32, i % 9 - 1, &s));
  text(v->get_GetInfinitive(Bstr(verb).get(), langid, &s));
  flag(v->get_VerbExists(Bstr(verb).get(), langid, &b));
  number(v->get_GetVerbType(Bstr(verb).get(), langid, &n));
  text(v->get_GetPronoun(Bstr(verb).get(), langid, i % 32, i % 9 - 1, &s));
  text(v->get_GetVerbsofsametype(langid, i % 12, i % 4, &s));
  number(v->get_GetFootnote(Bstr(verb).get(), langid, &n));
#define OPTION_PROPERTY(name) check(v->put_##name(0));
#include "com/conjugator/option_properties.h"
#undef OPTION_PROPERTY
  number(v->get_GetVerbCount(langid, &n));
  text(v->get_GetVerb(langid, i % 8, &s));
  text(v->get_GetLanguageName(langid, &s));
  text(v->get_GetTranslation(langid, i % 2 ? 20 : 22, Bstr(verb).get(), &s));
  flag(v->get_DataBaseisopen(&b));
  text(v->get_GetTenseNames(langid, &s));
  flag(v->get_MorphologyExists(&b));
  text(v->get_GetInflection(Bstr(verb).get(), langid, i % 32, i % 9 - 1, &s));
  return out;
}

// Every member through IDispatch, by name; the answers as one text.
std::wstring EveryMemberLate(IDispatch* d, int i, int& failures) {
  using com_test::Long;
  using com_test::String;
  const wchar_t* verb = i % 2 ? L"cantar" : L"zurcir";
  const LONG tense = i % 32;
  struct Member {
    const wchar_t* name;
    std::vector<VARIANT> args;
    WORD kind = DISPATCH_PROPERTYGET;
  };
  const Member members[] = {
      {L"GetInflectionW", {String(verb), Long(1), Long(tense), Long(0)}},
      {L"GetInfinitive", {String(verb), Long(1)}},
      {L"VerbExists", {String(verb), Long(1)}},
      {L"GetVerbType", {String(verb), Long(1)}},
      {L"GetPronoun", {String(verb), Long(1), Long(tense), Long(1)}},
      {L"GetVerbsofsametype", {Long(1), Long(5), Long(0)}},
      {L"GetFootnote", {String(verb), Long(1)}},
      {L"optLEsp_voseo", {Long(0)}, DISPATCH_PROPERTYPUT},
      {L"OptLJiw_suffix", {Long(0)}, DISPATCH_PROPERTYPUT},
      {L"GetVerbCount", {Long(1)}},
      {L"GetVerb", {Long(1), Long(i % 8)}},
      {L"GetLanguageName", {Long(1)}},
      {L"GetTranslation", {Long(1), Long(20), String(verb)}},
      {L"DataBaseisopen", {}},
      {L"GetTenseNames", {Long(1)}},
      {L"MorphologyExists", {}},
      {L"GetInflection", {String(verb), Long(1), Long(tense), Long(2)}},
  };
  std::wstring out;
  for (const Member& m : members) {
    std::wstring text;
    if (com_test::CallByName(d, m.name, m.kind, m.args, &text) != S_OK) ++failures;
    out += text + L"|";
  }
  return out;
}

ComPtr<Iverb> NewVerb() {
  ComPtr<Iverb> v;
  EXPECT_EQ(CoCreateInstance(CLSID_verb, nullptr, CLSCTX_INPROC_SERVER, IID_Iverb, &v), S_OK);
  return v;
}

// --- round trips without residue ------------------------------------------------

// What the process holds: handles, committed memory, its working set (its
// resident memory under Wine), and the bytes of the blocks in use on its heaps.
struct Usage {
  DWORD handles = 0;
  SIZE_T committed = 0;
  SIZE_T workingSet = 0;
  SIZE_T heapBytes = 0;
};

Usage Measure() {
  Usage u;
  if (!GetProcessHandleCount(GetCurrentProcess(), &u.handles) || u.handles == 0) {
    // Wine answers 0: count the handle values that name a handle.
    for (ULONG_PTR h = 4; h < 0x10000; h += 4) {
      DWORD flags;
      if (GetHandleInformation(reinterpret_cast<HANDLE>(h), &flags)) ++u.handles;
    }
  }
  PROCESS_MEMORY_COUNTERS_EX pmc{};
  pmc.cb = sizeof(pmc);
  GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&pmc), sizeof(pmc));
  u.committed = pmc.PrivateUsage ? pmc.PrivateUsage : pmc.PagefileUsage;  // Wine fills the latter only
  u.workingSet = pmc.WorkingSetSize;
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
    if (v->get_GetTranslation(1, 20, Bstr(L"cantar").get(), &s) != E_UNEXPECTED) ++failures;
    ComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, &info) != S_OK) ++failures;
    CloseHandle(lock);
  }
  return failures;
}

TEST(RoundTrips, ThousandsOfCallsLeaveNoHandlesAndNoMemoryBehind) {
  // One object lives through every round, as in a client that keeps one: the
  // database and the evaluator client stay connected while the objects made
  // and released beside it come and go.
  const ComPtr<Iverb> keeper = NewVerb();
  constexpr int kObjects = 40, kCalls = 8, kRounds = 4;
  EXPECT_EQ(Round(kObjects, kCalls), 0);  // caches and first-use allocations settle
  const Usage before = Measure();
  for (int r = 0; r < kRounds; ++r) EXPECT_EQ(Round(kObjects, kCalls), 0);
  const Usage after = Measure();
  const int calls = kRounds * kObjects * (kCalls * (23 + 29 + 17) + 1);
  std::printf("%d calls on %d objects: handles %lu -> %lu, committed bytes %zu -> %zu, heap bytes %zu -> %zu\n",
              calls, kRounds * kObjects, before.handles, after.handles, static_cast<std::size_t>(before.committed),
              static_cast<std::size_t>(after.committed), static_cast<std::size_t>(before.heapBytes),
              static_cast<std::size_t>(after.heapBytes));
  EXPECT_LE(after.handles, before.handles + 2);
  // A leak of one small block per call or per object would show many times over.
  EXPECT_LE(after.heapBytes, before.heapBytes + 16 * 1024);
  EXPECT_LE(after.committed, before.committed + 1024 * 1024);
}

// Objects made and released one at a time, none other alive, as a script does
// that makes one for each task: each opens and closes the database, and one
// asked for the infinitives of a word connects the evaluator client and
// releases it as well. The process stays as large as it was.
TEST(RoundTrips, ObjectsMadeAndReleasedAloneLeaveTheProcessAsLargeAsItWas) {
  const Bstr word(L"cantamos");
  int failures = 0;
  const auto cycle = [&](bool ask) {
    const ComPtr<Iverb> v = NewVerb();
    BSTR s = nullptr;
    if (!v || (ask && (v->get_GetInfinitive(word.get(), 1, &s) != S_OK || Take(s) != L"cantar[100%]\r\n"))) ++failures;
  };
  for (int i = 0; i < 100; ++i) cycle(i % 2 == 1);
  const Usage start = Measure();
  for (int i = 0; i < 10000; ++i) cycle(false);
  const Usage made = Measure();
  for (int i = 0; i < 500; ++i) cycle(true);
  const Usage asked = Measure();
  EXPECT_EQ(failures, 0);
  std::printf("10,000 objects: working set %zu -> %zu, heap bytes %zu -> %zu; 500 asked for infinitives: "
              "working set -> %zu, heap bytes -> %zu\n",
              static_cast<std::size_t>(start.workingSet), static_cast<std::size_t>(made.workingSet),
              static_cast<std::size_t>(start.heapBytes), static_cast<std::size_t>(made.heapBytes),
              static_cast<std::size_t>(asked.workingSet), static_cast<std::size_t>(asked.heapBytes));
  EXPECT_LE(made.workingSet, start.workingSet + 1024 * 1024);
  EXPECT_LE(made.handles, start.handles + 2);
  EXPECT_LE(made.heapBytes, start.heapBytes + 16 * 1024);
  // A block kept for each connection would show 500 times over.
  EXPECT_LE(asked.heapBytes, made.heapBytes + 16 * 1024);
  EXPECT_LE(asked.handles, made.handles + 2);
}

// Morpho objects made and released, each set and read early- and late-bound.
int MorphoRound(int objects, int readsPerObject) {
  static const wchar_t* const kForms[] = {L"cantamos", L"comi", L"", L"x", L"\u015Fta", L"hablaban", L"aaaaaaaaaaaa"};
  int failures = 0;
  for (int o = 0; o < objects; ++o) {
    ComPtr<Imorpho> m;
    if (CoCreateInstance(CLSID_morpho, nullptr, CLSCTX_INPROC_SERVER, IID_Imorpho, &m) != S_OK) return failures + 1;
    for (int i = 0; i < readsPerObject; ++i) {
      const wchar_t* form = kForms[(o + i) % 7];
      const LONG langid = (o + i) % 4 == 3 ? 20 : 1;
      if (m->put_language(langid) != S_OK || m->put_inflectedform(Bstr(form).get()) != S_OK) ++failures;
      Bstr early;
      if (m->get_getinfinitiveraw(early.put()) != S_OK) ++failures;
      std::wstring late;
      if (com_test::CallByName(m.Get(), L"language", DISPATCH_PROPERTYPUT, {com_test::Long(langid)}) != S_OK ||
          com_test::CallByName(m.Get(), L"inflectedform", DISPATCH_PROPERTYPUT, {com_test::String(form)}) != S_OK ||
          com_test::CallByName(m.Get(), L"getinfinitiveraw", DISPATCH_PROPERTYGET, {}, &late) != S_OK ||
          late != early.str()) {
        ++failures;
      }
    }
  }
  return failures;
}

TEST(RoundTrips, EvaluatorObjectsLeaveNoHandlesAndNoMemoryBehind) {
  constexpr int kObjects = 100, kReads = 20, kRounds = 4;
  EXPECT_EQ(MorphoRound(kObjects, kReads), 0);
  const Usage before = Measure();
  for (int r = 0; r < kRounds; ++r) EXPECT_EQ(MorphoRound(kObjects, kReads), 0);
  const Usage after = Measure();
  std::printf("%d evaluator calls on %d objects: handles %lu -> %lu, heap bytes %zu -> %zu\n",
              kRounds * kObjects * kReads * 6, kRounds * kObjects, before.handles, after.handles,
              static_cast<std::size_t>(before.heapBytes), static_cast<std::size_t>(after.heapBytes));
  EXPECT_LE(after.handles, before.handles + 2);
  EXPECT_LE(after.heapBytes, before.heapBytes + 16 * 1024);
  EXPECT_LE(after.committed, before.committed + 1024 * 1024);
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

// The type library of Iverb registered under locale 0 as well, while it lives:
// Wine's marshaler looks a type library up under locale 0 only, and the library
// declares locale 0x409.
class NeutralTypeLibraryKey {
 public:
  NeutralTypeLibraryKey() {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, kKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS) return;
    RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(kConjugator.c_str()),
                   static_cast<DWORD>((kConjugator.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
  }
  ~NeutralTypeLibraryKey() {
    RegDeleteKeyW(HKEY_CLASSES_ROOT, kKey);
    RegDeleteKeyW(HKEY_CLASSES_ROOT, L"TypeLib\\{7DB53A3D-FC55-4A12-8323-CD02E78CB3F1}\\1.0\\0");
  }

 private:
  static constexpr const wchar_t* kKey = L"TypeLib\\{7DB53A3D-FC55-4A12-8323-CD02E78CB3F1}\\1.0\\0\\win64";
};

TEST(Apartments, ClientThreadsOfDifferentApartmentsCallOneObjectAndTheirOwn) {
  const NeutralTypeLibraryKey neutral;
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
  enum { kOwner, kBorrower, kSta, kMta, kClients };
  HANDLE done[kClients];
  for (HANDLE& d : done) d = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::vector<int> mismatches(kClients, 0), failures(kClients, 0);

  const auto passes = [&](Iverb* v, int who) {
    for (int i = 0; i < kPasses; ++i) {
      if (EveryMemberEarly(v, i, failures[who]) != expected[i]) ++mismatches[who];
      // A single-threaded apartment serves the calls that wait for it.
      MSG m;
      while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
    }
  };
  // Each client runs in an apartment of its own and says when it is done.
  const auto client = [&](DWORD model, int who, const std::function<void()>& work) {
    return std::thread([=, &work] {
      CoInitializeEx(nullptr, model);
      work();
      CoUninitialize();
      SetEvent(done[who]);
    });
  };
  // The owner: a single-threaded apartment that makes the shared object, calls
  // it directly and serves the calls of the others.
  const std::function<void()> owner = [&] {
    const ComPtr<Iverb> v = NewVerb();
    EXPECT_EQ(git->RegisterInterfaceInGlobal(v.Get(), IID_Iverb, &cookie), S_OK);
    SetEvent(shared);
    passes(v.Get(), kOwner);
    PumpUntil(othersDone);
    git->RevokeInterfaceFromGlobal(cookie);
  };
  // A multithreaded apartment calling the shared object through a proxy.
  const std::function<void()> borrower = [&] {
    WaitForSingleObject(shared, 60000);
    ComPtr<Iverb> v;
    if (git->GetInterfaceFromGlobal(cookie, IID_Iverb, &v) == S_OK) {
      passes(v.Get(), kBorrower);
    } else {
      ++failures[kBorrower];
    }
  };
  // Another single-threaded apartment and another multithreaded one (whose
  // object COM makes in its host apartment), each with an object of its own.
  const auto own = [&](int who) {
    return std::function<void()>([&, who] {
      const ComPtr<Iverb> v = NewVerb();
      if (v) {
        passes(v.Get(), who);
      } else {
        ++failures[who];
      }
    });
  };
  const std::function<void()> sta = own(kSta), mta = own(kMta);
  std::vector<std::thread> threads;
  threads.push_back(client(COINIT_APARTMENTTHREADED, kOwner, owner));
  threads.push_back(client(COINIT_MULTITHREADED, kBorrower, borrower));
  threads.push_back(client(COINIT_APARTMENTTHREADED, kSta, sta));
  threads.push_back(client(COINIT_MULTITHREADED, kMta, mta));
  // This thread is the process's main single-threaded apartment, where COM
  // makes the evaluator's objects: it serves their calls while it waits.
  for (const int who : {kBorrower, kSta, kMta}) PumpUntil(done[who]);
  SetEvent(othersDone);
  PumpUntil(done[kOwner]);
  for (std::thread& t : threads) t.join();
  for (HANDLE h : {shared, othersDone, done[0], done[1], done[2], done[3]}) CloseHandle(h);
  for (int who = 0; who < kClients; ++who) {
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
using GetClassObject = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, LPVOID*);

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
    const auto get = module_ ? com_test::Export<GetClassObject>(module_, "DllGetClassObject") : nullptr;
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
  const ComPtr<Iverb> w = folder.NewVerb();
  for (Iverb* unreadable : {v.Get(), w.Get()}) {
    ASSERT_NE(unreadable, nullptr);
    failures = 0;
    EXPECT_TRUE(Answers(unreadable, failures) == withoutDatabase);
    EXPECT_EQ(failures, 0);
  }
}

// --- the database as a shared resource ---------------------------------------

struct DatabaseAnswers {
  bool open = false;
  LONG verbs = 0;  // of Spanish
  LONG type = 0;   // of reír
};

DatabaseAnswers AskDatabase(Iverb* v) {
  DatabaseAnswers a;
  VARIANT_BOOL open = VARIANT_FALSE;
  EXPECT_EQ(v->get_DataBaseisopen(&open), S_OK);
  a.open = open == VARIANT_TRUE;
  EXPECT_EQ(v->get_GetVerbCount(1, &a.verbs), S_OK);
  EXPECT_EQ(v->get_GetVerbType(Bstr(L"re\u00EDr").get(), 1, &a.type), S_OK);
  return a;
}

// The shipped verb.db, held by another without sharing when the first object
// is made: that object answers without a database (reír conjugates as a
// regular verb) and does not try again; once the file is free, the next object
// opens it, for every object.
TEST(SharedDatabase, AFileHeldWhenTheFirstObjectIsMadeIsOpenedByTheNextOne) {
  const std::string db = ReadFile(kolvane_test::ProgramFolder() / "verb.db");
  ASSERT_FALSE(db.empty());
  DllCopy free("verb.db free", &db, nullptr, nullptr);
  const ComPtr<Iverb> reference = free.NewVerb();
  ASSERT_TRUE(reference);
  const DatabaseAnswers shipped = AskDatabase(reference.Get());
  ASSERT_TRUE(shipped.open);

  DllCopy held("verb.db held", &db, nullptr, nullptr);
  const HANDLE lock = CreateFileW((held.folder() / "verb.db").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  const ComPtr<Iverb> first = held.NewVerb();
  ASSERT_TRUE(first);
  const DatabaseAnswers without = AskDatabase(first.Get());
  EXPECT_FALSE(without.open);
  EXPECT_EQ(without.verbs, 0);
  EXPECT_NE(without.type, shipped.type);
  CloseHandle(lock);
  EXPECT_EQ(AskDatabase(first.Get()).verbs, 0);  // a member call does not open it

  const ComPtr<Iverb> second = held.NewVerb();
  ASSERT_TRUE(second);
  const DatabaseAnswers reopened = AskDatabase(second.Get());
  EXPECT_TRUE(reopened.open);
  EXPECT_EQ(reopened.verbs, shipped.verbs);
  EXPECT_EQ(reopened.type, shipped.type);
  EXPECT_EQ(AskDatabase(first.Get()).type, shipped.type);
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
          EXPECT_EQ(v->get_GetTranslation(from, to, Bstr(verb).get(), &s), S_OK);
          const std::wstring text = Take(s);
          EXPECT_TRUE(text.empty() || text.back() == L'/');
        }
      }
    }
  }
}

}  // namespace
