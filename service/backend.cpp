#include "service/backend.h"

#include <atomic>

#if __has_include("engine/pipeline.h")
#include "engine/pipeline.h"
#define KOLVANE_HAS_PIPELINE 1
#endif
#if __has_include("engine/verbdb.h")
#include "engine/verbdb.h"
#define KOLVANE_HAS_VERBDB 1
#endif
#if __has_include("service/tense_names.h")
#include "service/tense_names.h"
#define KOLVANE_HAS_TENSE_NAMES 1
#endif

namespace service::backend {
namespace {

std::atomic<const Engine*> g_engine{nullptr};

}  // namespace

void UseEngine(const Engine* engine) { g_engine.store(engine); }

std::string InflectVerb(std::uint8_t langid, std::uint16_t tenseid, std::string_view verb, bool pronoun) {
  if (const Engine* e = g_engine.load()) return e->InflectVerb(langid, tenseid, verb, pronoun);
#ifdef KOLVANE_HAS_PIPELINE
  return engine::InflectVerb(langid, tenseid, verb, pronoun);
#else
  return {};
#endif
}

std::uint8_t VerbTypeOf(std::uint8_t langid, std::string_view verb) {
  if (const Engine* e = g_engine.load()) return e->VerbTypeOf(langid, verb);
#ifdef KOLVANE_HAS_PIPELINE
  return engine::VerbTypeOf(langid, verb);
#else
  return 0;
#endif
}

int FootnoteOf(std::uint8_t langid, std::string_view verb) {
  if (const Engine* e = g_engine.load()) return e->FootnoteOf(langid, verb);
#ifdef KOLVANE_HAS_PIPELINE
  return engine::FootnoteOf(langid, verb);
#else
  return 0;
#endif
}

#ifdef KOLVANE_HAS_VERBDB

int OpenVerbDatabase(const std::filesystem::path& path) {
#ifdef _WIN32
  return engine::OpenVerbDatabase(path.wstring().c_str());
#else
  return engine::OpenVerbDatabase(path.string());
#endif
}
void CloseVerbDatabase() { engine::CloseVerbDatabase(); }
std::string DbLanguageName(int langid) { return engine::DbLanguageName(langid); }
int DbVerbCount(int langid) { return engine::DbVerbCount(langid); }
bool DbVerbEntry(int langid, int n, std::string& name, int& type) {
  engine::SStr<engine::kRulesCap> rules;
  return engine::DbVerbEntry(langid, n, rules, name, type);
}
std::string DbVerbName(int langid, int n) { return engine::DbVerbName(langid, n); }
bool DbVerbExists(int langid, std::string_view word) { return engine::DbVerbExists(langid, word); }
std::string DbNearestVerb(int langid, std::string_view word) { return engine::DbNearestVerb(langid, word); }

#else

int OpenVerbDatabase(const std::filesystem::path&) { return -1; }
void CloseVerbDatabase() {}
std::string DbLanguageName(int) { return {}; }
int DbVerbCount(int) { return 0; }
bool DbVerbEntry(int, int, std::string& name, int&) {
  name.clear();
  return false;
}
std::string DbVerbName(int, int) { return {}; }
bool DbVerbExists(int, std::string_view) { return false; }
std::string DbNearestVerb(int, std::string_view) { return {}; }

#endif

std::string TenseNames(int langid) {
#ifdef KOLVANE_HAS_TENSE_NAMES
  return std::string(TTenseNames().GetTenseNames(langid));
#else
  (void)langid;
  return {};
#endif
}

}  // namespace service::backend
