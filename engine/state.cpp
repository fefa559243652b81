#include "engine/state.h"

#include <cstring>
#include <type_traits>
#include <utility>

#if defined(__MINGW32__)
#include <cxxabi.h>

#include <cstdlib>
#endif

namespace engine {
namespace {

#if defined(__MINGW32__)
// With the MinGW runtime, a thread's thread-local objects live in storage that
// one callback frees as the thread ends, and another callback runs their
// destructors; the two run in the order the runtime first needed them. Left to
// itself, the storage comes first (an object exists before its destructor is
// registered), and every thread that used the engine ends by destroying its
// state on freed memory. Now and then that faults inside the thread's exit;
// the loader swallows the fault, but the runtime's lock over those callbacks
// stays taken, and a server DLL waits for it forever as the process ends.
// Registering a destructor before any thread-local object exists puts the
// destructors first. It is free(nullptr), which does nothing and lives outside
// this module: a function of the module would keep it loaded for as long as
// the thread lives.
__attribute__((constructor(101))) void RunThreadDestructorsBeforeTheirStorageGoes() {
  __cxxabiv1::__cxa_thread_atexit(&free, nullptr, nullptr);
}
#endif

// The process-wide option bytes, eight to a word, so that the copy every
// request takes is a few word loads.
constexpr int kBlockWords = (kOptionCount + 7) / 8;
std::atomic<std::uint64_t> g_block[kBlockWords];

std::uint8_t ByteOf(std::uint64_t word, int i) {
  std::uint8_t bytes[8];
  std::memcpy(bytes, &word, 8);
  return bytes[i % 8];
}

constexpr OptionKind kKinds[] = {
#define OPTION(name, kind) OptionKind::kind,
#include "engine/options.def"
#undef OPTION
};

constexpr const char* kNames[] = {
#define OPTION(name, kind) #name,
#include "engine/options.def"
#undef OPTION
};

}  // namespace

std::uint8_t& Options::operator[](Option o) {
  switch (o) {
#define OPTION(name, kind) \
  case Option::name:       \
    return name;
#include "engine/options.def"
#undef OPTION
    default:
      break;
  }
  static thread_local std::uint8_t sink;
  sink = 0;
  return sink;
}

std::uint8_t Options::operator[](Option o) const { return const_cast<Options&>(*this)[o]; }

OptionKind KindOf(Option o) {
  const int i = static_cast<int>(o);
  return (i >= 0 && i < kOptionCount) ? kKinds[i] : OptionKind::Internal;
}

const char* NameOf(Option o) {
  const int i = static_cast<int>(o);
  return (i >= 0 && i < kOptionCount) ? kNames[i] : "";
}

void SetOption(Option o, std::int32_t value) {
  const int i = static_cast<int>(o);
  if (i < 0 || i >= kOptionCount) return;
  const std::uint8_t stored =
      kKinds[i] == OptionKind::Flag ? (value != 0 ? 1 : 0) : static_cast<std::uint8_t>(value & 0xFF);
  std::atomic<std::uint64_t>& word = g_block[i / 8];
  std::uint64_t old = word.load(std::memory_order_relaxed), changed;
  do {
    std::uint8_t bytes[8];
    std::memcpy(bytes, &old, 8);
    bytes[i % 8] = stored;
    std::memcpy(&changed, bytes, 8);
  } while (!word.compare_exchange_weak(old, changed, std::memory_order_relaxed));
}

std::uint8_t GlobalOption(Option o) {
  const int i = static_cast<int>(o);
  return (i >= 0 && i < kOptionCount) ? ByteOf(g_block[i / 8].load(std::memory_order_relaxed), i) : 0;
}

namespace {

// The fields of Options are the option bytes in their order, nothing between
// them: a copy of the block is its words stored in place, the last one in part.
static_assert(sizeof(Options) == kOptionCount && std::is_trivially_copyable_v<Options>);
constexpr std::size_t kLastWordBytes = kOptionCount - 8 * (kBlockWords - 1);

void CopyBlock(Options& into) {
  auto* bytes = reinterpret_cast<unsigned char*>(&into);
  for (int w = 0; w < kBlockWords - 1; ++w) {
    const std::uint64_t word = g_block[w].load(std::memory_order_relaxed);
    std::memcpy(bytes + 8 * w, &word, 8);
  }
  const std::uint64_t last = g_block[kBlockWords - 1].load(std::memory_order_relaxed);
  std::memcpy(bytes + 8 * (kBlockWords - 1), &last, kLastWordBytes);
}

}  // namespace

Options SnapshotOptions() {
  Options r;
  CopyBlock(r);
  return r;
}

void ResetOptions() {
  for (auto& w : g_block) w.store(0, std::memory_order_relaxed);
}

EngineState& State() {
  static thread_local EngineState state;
  return state;
}

namespace {

// The longest text a string holds without storage of its own.
const std::size_t kInPlace = std::string().capacity();

}  // namespace

std::string AnswerText(std::string_view text) {
  // A short text fits in the string itself; the storage is kept for a longer
  // one.
  EngineState& s = State();
  if (!s.AnswerRead || text.size() <= kInPlace || s.Answer.capacity() < text.size()) return std::string(text);
  s.AnswerRead = false;
  std::string answer = std::move(s.Answer);
  // The text never lies in that storage: nothing in the engine reads the
  // answer its caller was handed.
  answer.clear();
  answer.append(text);
  return answer;
}

RequestScope::RequestScope() {
  EngineState& s = State();
  // Taken on every request, straight into place: a copy assembled elsewhere
  // would be read back across the stores that made it.
  if (s.requestDepth++ == 0) CopyBlock(s.Opt);
}

RequestScope::~RequestScope() { --State().requestDepth; }

ScopedOption::ScopedOption(Option o, std::uint8_t value) : option_(o), saved_(Opt()[o]) { Opt()[o] = value; }

ScopedOption::~ScopedOption() { Opt()[option_] = saved_; }

}  // namespace engine
