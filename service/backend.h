// What the verb class asks of the conjugation engine, the verb database and the
// tense-name trees, in one place.
//
// The three engine entry points can be replaced for a test (UseEngine), so the
// service's own steps (cell selection, Unicode output, candidate confirmation)
// can be checked against answers that no language module gives yet.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pipeline.h"

namespace service::backend {

// --- the engine ---------------------------------------------------------------

std::string InflectVerb(std::uint8_t langid, std::uint16_t tenseid, std::string_view verb, bool pronoun);
std::uint8_t VerbTypeOf(std::uint8_t langid, std::string_view verb);
int FootnoteOf(std::uint8_t langid, std::string_view verb);

struct Engine {
  std::string (*InflectVerb)(std::uint8_t langid, std::uint16_t tenseid, std::string_view verb, bool pronoun);
  std::uint8_t (*VerbTypeOf)(std::uint8_t langid, std::string_view verb);
  int (*FootnoteOf)(std::uint8_t langid, std::string_view verb);
};

// Routes the entry points to engine (nullptr: the real engine again). For
// tests; the engine must outlive its use.
void UseEngine(const Engine* engine);

namespace detail {
extern std::atomic<const Engine*> g_engine;
std::string_view KeptAnswer(const Engine& e, std::uint8_t langid, std::uint16_t tenseid, std::string_view verb,
                            bool pronoun);
}  // namespace detail

// InflectVerb's answer in a buffer of the calling thread's, which holds it
// until the thread's next InflectVerbText (engine::InflectVerbText). Inline:
// every conjugation a client asks for passes here.
inline std::string_view InflectVerbText(std::uint8_t langid, std::uint16_t tenseid, std::string_view verb,
                                        bool pronoun) {
  if (const Engine* e = detail::g_engine.load(std::memory_order_acquire)) [[unlikely]]
    return detail::KeptAnswer(*e, langid, tenseid, verb, pronoun);
  return engine::InflectVerbText(langid, tenseid, verb, pronoun);
}

// --- the verb database --------------------------------------------------------

int OpenVerbDatabase(const std::filesystem::path& path);
void CloseVerbDatabase();
std::string DbLanguageName(int langid);
int DbVerbCount(int langid);
// Verb n's name and type as stored; false when it cannot be read.
bool DbVerbEntry(int langid, int n, std::string& name, int& type);
std::string DbVerbName(int langid, int n);
bool DbVerbExists(int langid, std::string_view word);
std::string DbNearestVerb(int langid, std::string_view word);
// The positions of the verbs of the language among words, which come in byte
// order (engine::DbVerbsAmong).
void DbVerbsAmong(int langid, std::span<const std::string_view> words, std::vector<std::size_t>& found);
// The verbs of the language that begin with prefix, when at most `most` do
// (engine::DbVerbsBeginningWith).
bool DbVerbsBeginningWith(int langid, std::string_view prefix, std::size_t most,
                          const std::function<void(std::string_view)>& each);

// --- the tense-name trees -----------------------------------------------------

std::string TenseNames(int langid);

}  // namespace service::backend
