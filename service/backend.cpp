/*
 * Passes the service's requests on to the conjugation engine, the verb database and the tense
 * names, adding almost nothing of its own. The three conjugation calls first read one shared
 * pointer and go to the engine it names, or to the real one when it is null. The database calls
 * ignore that pointer, so they reach the real database even while a test engine answers.
 */
#include "service/backend.h"

#include <atomic>

#include "engine/pipeline.h"
#include "engine/verbdb.h"
#include "service/tense_names.h"

namespace service::backend {
namespace detail {

std::atomic<const Engine*> g_engine{nullptr};

// A test engine's answer, kept for the thread as the engine keeps its own.
std::string_view KeptAnswer(const Engine& e, std::uint8_t langid, std::uint16_t tenseid, std::string_view verb,
                            bool pronoun) {
  static thread_local std::string answer;
  // The new answer is complete before it replaces the old one, so verb may itself be a view of the
  // thread's previous answer.
  answer = e.InflectVerb(langid, tenseid, verb, pronoun);
  return answer;
}

}  // namespace detail

using detail::g_engine;

void UseEngine(const Engine* engine) { g_engine.store(engine); }

std::string InflectVerb(std::uint8_t langid, std::uint16_t tenseid, std::string_view verb, bool pronoun) {
  // Loaded once into a local, so a switch back to null between the test and the call does no harm.
  if (const Engine* e = g_engine.load()) return e->InflectVerb(langid, tenseid, verb, pronoun);
  return engine::InflectVerb(langid, tenseid, verb, pronoun);
}

std::uint8_t VerbTypeOf(std::uint8_t langid, std::string_view verb) {
  if (const Engine* e = g_engine.load()) return e->VerbTypeOf(langid, verb);
  return engine::VerbTypeOf(langid, verb);
}

int FootnoteOf(std::uint8_t langid, std::string_view verb) {
  if (const Engine* e = g_engine.load()) return e->FootnoteOf(langid, verb);
  return engine::FootnoteOf(langid, verb);
}

int OpenVerbDatabase(const std::filesystem::path& path) {
#ifdef _WIN32
  // The wide form keeps file names that the narrow code page cannot express.
  return engine::OpenVerbDatabase(path.wstring().c_str());
#else
  return engine::OpenVerbDatabase(path.string());
#endif
}
void CloseVerbDatabase() { engine::CloseVerbDatabase(); }
std::string DbLanguageName(int langid) { return engine::DbLanguageName(langid); }
int DbVerbCount(int langid) { return engine::DbVerbCount(langid); }
bool DbVerbEntry(int langid, int n, std::string& name, int& type) {
  // Filled by the engine call and dropped: callers get the name and type only.
  engine::SStr<engine::kRulesCap> rules;
  return engine::DbVerbEntry(langid, n, rules, name, type);
}
std::string DbVerbName(int langid, int n) { return engine::DbVerbName(langid, n); }
bool DbVerbExists(int langid, std::string_view word) { return engine::DbVerbExists(langid, word); }
std::string DbNearestVerb(int langid, std::string_view word) { return engine::DbNearestVerb(langid, word); }
void DbVerbsAmong(int langid, std::span<const std::string_view> words, std::vector<std::size_t>& found) {
  engine::DbVerbsAmong(langid, words, found);
}
bool DbVerbsBeginningWith(int langid, std::string_view prefix, std::size_t most,
                          const std::function<void(std::string_view)>& each) {
  return engine::DbVerbsBeginningWith(langid, prefix, most, each);
}

// Copied into a string while the temporary TTenseNames still lives.
std::string TenseNames(int langid) { return std::string(TTenseNames().GetTenseNames(langid)); }

}  // namespace service::backend
