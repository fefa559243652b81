// Stand-ins for the engine and the evaluator, for the verb class's own steps.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "service/backend.h"
#include "service/error.h"
#include "service/morpho.h"

namespace service::testing {

// Form lists by langid, verb and tense id; the pronoun column is "P:" and the
// forms. Records the last call, counts the conjugations and whether two calls
// ever overlapped.
struct FakeEngine {
  static inline std::map<std::tuple<int, std::string, int>, std::string> forms;
  static inline int lastLangid = -1;
  static inline int lastTenseid = -1;
  static inline int conjugations = 0;
  static inline std::atomic<int> inside{0};
  static inline std::atomic<bool> overlapped{false};

  static std::string InflectVerb(std::uint8_t langid, std::uint16_t tenseid, std::string_view verb, bool pronoun) {
    if (inside++ > 0) overlapped = true;
    lastLangid = langid;
    lastTenseid = tenseid;
    ++conjugations;
    const auto at = forms.find({langid, std::string(verb), tenseid});
    std::string r = at == forms.end() ? std::string() : at->second;
    --inside;
    return pronoun && !r.empty() ? "P:" + r : r;
  }
  static std::uint8_t VerbTypeOf(std::uint8_t langid, std::string_view verb) {
    return forms.count({langid, std::string(verb), 0}) ? 7 : 0;
  }
  static int FootnoteOf(std::uint8_t langid, std::string_view verb) { return VerbTypeOf(langid, verb) ? 12 : 0; }

  static constexpr backend::Engine kEngine{&InflectVerb, &VerbTypeOf, &FootnoteOf};

  FakeEngine() {
    forms.clear();
    conjugations = 0;
    overlapped = false;
    backend::UseEngine(&kEngine);
  }
  ~FakeEngine() { backend::UseEngine(nullptr); }
};

// An evaluator that answers from a table of forms; counts its live clients.
struct FakeMorpho : Tmorpho {
  static inline std::map<std::u16string, std::u16string> answers;
  static inline std::int32_t failCode = 0;  // non-zero: every read fails with it
  static inline int live = 0;
  static inline int made = 0;
  static inline std::int32_t lastLanguage = 0;

  std::u16string form;

  FakeMorpho() {
    ++live;
    ++made;
  }
  ~FakeMorpho() override { --live; }
  void SetLanguage(std::int32_t langid) override { lastLanguage = langid; }
  void SetInflectedForm(std::u16string_view text) override { form = text; }
  std::u16string ReadInfinitiveRaw() override {
    if (failCode) throw Error(u"evaluator out of order", failCode);
    const auto at = answers.find(form);
    return at == answers.end() ? std::u16string() : at->second;
  }

  static void Reset() {
    answers.clear();
    failCode = 0;
    made = 0;
    lastLanguage = 0;
  }
  static std::unique_ptr<Tmorpho> Make() { return std::make_unique<FakeMorpho>(); }
};

}  // namespace service::testing
