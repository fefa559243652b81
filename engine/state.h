// The verb record, the option block and the engine's work buffers.
//
// The work buffers (FormSlots, RuleFrom, RuleTo, ResultText, CurrentLangId)
// belong to one engine state per thread, so two threads can conjugate at once.
// The option bytes are process-wide: a property put on any object changes the
// conjugations of every object. Each request works on a private copy of the
// block taken when it enters the engine, so a put from another thread never
// changes a conjugation halfway, and the temporary changes the dispatchers make
// (ScopedOption) never leak to other threads.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text.h"

namespace engine {

// The record that describes one verb; passed by value to every builder.
struct VerbRecord {
  SStr<kStemCap> Stem;
  std::uint8_t VerbType = 0;
  std::uint8_t ConjClass = 0;
  std::uint8_t ClassFlag = 0;
  std::uint8_t Reflexive = 0;
  std::uint8_t Mood = 0;
  std::uint8_t FutureSelector = 0;
  std::uint8_t Compound = 0;
  std::uint8_t LangId = 0;
  std::uint8_t AuxChoice = 0;
  SStr<kRulesCap> OwnRules;
  std::int16_t Footnote = 0;
};

// --- options ----------------------------------------------------------------

enum class OptionKind { Flag, Number, Internal };

enum class Option : int {
#define OPTION(name, kind) name,
#include "engine/options.def"
#undef OPTION
  Count
};
inline constexpr int kOptionCount = static_cast<int>(Option::Count);

// A copy of the option block, one named byte per option.
struct Options {
#define OPTION(name, kind) std::uint8_t name = 0;
#include "engine/options.def"
#undef OPTION

  std::uint8_t& operator[](Option o);
  std::uint8_t operator[](Option o) const;
};

OptionKind KindOf(Option o);
const char* NameOf(Option o);

// Stores a property value in the process-wide block: 1 for any non-zero value
// of a flag, the low byte of a number. Internal bytes take the low byte too.
void SetOption(Option o, std::int32_t value);
// The process-wide byte (what the next request will see).
std::uint8_t GlobalOption(Option o);
// A copy of the whole process-wide block.
Options SnapshotOptions();
// Back to all zero, as at load (for tests).
void ResetOptions();

// --- per-thread engine state ---------------------------------------------------

// Eight person cells, numbered 1 to 8. Any other index reaches a scratch cell
// that is emptied on every such access, so no index ever leaves the array.
class FormSlotArray {
 public:
  SStr<kCellCap>& operator[](int i) {
    if (i >= 1 && i <= 8) return cells_[i];
    cells_[0].clear();
    return cells_[0];
  }
  // Read only: any other index reads an empty cell.
  const SStr<kCellCap>& operator[](int i) const { return i >= 1 && i <= 8 ? cells_[i] : kNoCell; }
  void clear() {
    for (auto& c : cells_) c.clear();
  }

 private:
  static const SStr<kCellCap> kNoCell;
  SStr<kCellCap> cells_[9];
};
inline const SStr<kCellCap> FormSlotArray::kNoCell{};

// What a language's analysis leaves in the engine state for the builders of
// the same request, beside the record. Everything an analysis writes there
// belongs here: an identification taken again from memory brings it back whole.
struct AnalysisNotes {
  // The stressed vowel that the Catalan and Occitan analyses leave for their builders.
  char StressedVowel = 0;
  // The last three letters that the analysis of vla (langid 44) cuts off a verb
  // without a class ending; its infinitive gives them back.
  SStr<3> CitedEnding;
};

struct EngineState {
  FormSlotArray FormSlots;
  SStr<kCellCap> RuleFrom;
  SStr<kCellCap> RuleTo;
  std::string ResultText;
  // The answer of the thread's last InflectVerbText, which its caller reads in
  // place until the thread's next one. That one finds it read (AnswerRead):
  // the first answer a builder then makes is made in its storage (AnswerText),
  // so a caller reading answers in place costs no allocation per answer.
  std::string Answer;
  bool AnswerRead = false;
  std::uint8_t CurrentLangId = 0;
  AnalysisNotes Notes;
  // This request's copy of the option block.
  Options Opt;
  int requestDepth = 0;
};

// The calling thread's engine state.
EngineState& State();

// The options of the running request.
inline Options& Opt() { return State().Opt; }

// A string holding text: the answer a builder hands back. It is made in the
// storage of the thread's last answer when that has been read (see
// EngineState::Answer), else allocated.
std::string AnswerText(std::string_view text);

// Marks one request into the engine: the outermost scope on a thread takes a
// fresh copy of the process-wide option block.
class RequestScope {
 public:
  RequestScope();
  ~RequestScope();
  RequestScope(const RequestScope&) = delete;
  RequestScope& operator=(const RequestScope&) = delete;
};

// Changes one option byte of the running request and restores it when the scope
// ends, also when an exception passes.
class ScopedOption {
 public:
  ScopedOption(Option o, std::uint8_t value);
  ~ScopedOption();
  ScopedOption(const ScopedOption&) = delete;
  ScopedOption& operator=(const ScopedOption&) = delete;

 private:
  Option option_;
  std::uint8_t saved_;
};

// Language and tense numbers as the engine keeps them.
inline std::uint8_t NarrowLangId(std::int32_t langid) { return static_cast<std::uint8_t>(langid & 0xFF); }
inline std::uint16_t NarrowTenseId(std::int32_t tenseid) { return static_cast<std::uint16_t>(tenseid & 0xFFFF); }

}  // namespace engine
