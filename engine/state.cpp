#include "engine/state.h"

namespace engine {
namespace {

std::atomic<std::uint8_t> g_block[kOptionCount];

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
  g_block[i].store(stored, std::memory_order_relaxed);
}

std::uint8_t GlobalOption(Option o) {
  const int i = static_cast<int>(o);
  return (i >= 0 && i < kOptionCount) ? g_block[i].load(std::memory_order_relaxed) : 0;
}

Options SnapshotOptions() {
  // Taken on every request: field by field, without the name switch.
  Options r;
  int i = 0;
#define OPTION(name, kind) r.name = g_block[i++].load(std::memory_order_relaxed);
#include "engine/options.def"
#undef OPTION
  return r;
}

void ResetOptions() {
  for (auto& b : g_block) b.store(0, std::memory_order_relaxed);
}

EngineState& State() {
  static thread_local EngineState state;
  return state;
}

RequestScope::RequestScope() {
  EngineState& s = State();
  if (s.requestDepth++ == 0) s.Opt = SnapshotOptions();
}

RequestScope::~RequestScope() { --State().requestDepth; }

ScopedOption::ScopedOption(Option o, std::uint8_t value) : option_(o), saved_(Opt()[o]) { Opt()[o] = value; }

ScopedOption::~ScopedOption() { Opt()[option_] = saved_; }

}  // namespace engine
