/*
 * Includes the language list twice, first to declare each built module's slot table, then to fill
 * one table indexed by langid. Lookups read that table directly, while a scoped override swaps an
 * entry's module and flags and restores them when destroyed. The table is shared by all threads
 * without a lock.
 */
#include <array>

#include "engine/module.h"

// Every built module defines its slot table.
#define LANGUAGE(id, code, Name, name) \
  namespace taiv_##code {        \
  extern const engine::LanguageModule kModule; \
  }
#define PENDING(id, code, Name, name)
#include "languages/languages.def"
#undef LANGUAGE
#undef PENDING

namespace engine {
namespace {

struct Entry {
  const LanguageModule* module = nullptr;
  bool listed = false;
  std::string_view code;
  std::string_view name;
  bool overridden = false;  // by a test (ScopedModuleOverride)
};

// Langids missing from the list keep the default entry: no module, not listed, empty texts.
constexpr std::array<Entry, 256> BuildTable() {
  std::array<Entry, 256> t{};
#define LANGUAGE(id, code, Name, name) t[id] = {&taiv_##code::kModule, true, #code, name};
// Listed without a module: HasLanguageModule is true while ModuleFor gives nullptr.
#define PENDING(id, code, Name, name) t[id] = {nullptr, true, #code, name};
#include "languages/languages.def"
#undef LANGUAGE
#undef PENDING
  return t;
}

// Filled when the program is compiled (no guard on every lookup); tests
// override entries through ScopedModuleOverride.
constinit std::array<Entry, 256> g_table = BuildTable();

std::array<Entry, 256>& Table() { return g_table; }

}  // namespace

// A std::uint8_t cannot exceed 255, so the 256 entries need no range check.
const LanguageModule* ModuleFor(std::uint8_t langid) { return Table()[langid].module; }
bool HasLanguageModule(std::uint8_t langid) { return Table()[langid].listed; }
bool ServedByItsOwnModule(std::uint8_t langid) {
  const Entry& e = Table()[langid];
  return e.module != nullptr && !e.overridden;
}
std::string_view LanguageCode(std::uint8_t langid) { return Table()[langid].code; }
std::string_view LanguageName(std::uint8_t langid) { return Table()[langid].name; }

// Nested overrides of one langid must end in reverse order, since each restores what it found.
ScopedModuleOverride::ScopedModuleOverride(std::uint8_t langid, const LanguageModule* module)
    : langid_(langid),
      saved_(Table()[langid].module),
      savedListed_(Table()[langid].listed),
      savedOverridden_(Table()[langid].overridden) {
  Table()[langid].module = module;
  Table()[langid].listed = true;
  Table()[langid].overridden = true;
}

ScopedModuleOverride::~ScopedModuleOverride() {
  Table()[langid_].module = saved_;
  Table()[langid_].listed = savedListed_;
  Table()[langid_].overridden = savedOverridden_;
}

}  // namespace engine
