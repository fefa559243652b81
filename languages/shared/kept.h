// What one builder of a verb made, kept for another builder of the same verb
// that makes it again: a client asks for a verb's tenses one after the other,
// and some tenses are read off another: the imperative of several Germanic
// languages off the present, the Irish dictionary form off the imperative.
//
// A kept result is handed out only for a record equal in every field to the
// one it was made of, so it must be made of the record and the language's
// constant tables alone (no option, no verb database). Each thread keeps its
// own; the two records made last stay, so that an auxiliary's forms made in
// between do not push out the verb's.
//
// Used by languages/germanic/ (the present kept for the imperative: dutch.cpp,
// german.cpp, middle_high_german.cpp, gothic.cpp, old_norse.cpp, icelandic.cpp,
// faroese.cpp; the participle kept for the compound tenses: dutch.cpp,
// german.cpp) and languages/celtic/irish.cpp (the imperative kept for the
// dictionary form).
#pragma once

#include <string>

#include "engine/memo.h"
#include "engine/state.h"

namespace rule_ops {

template <class T>
class KeptByRecord {
 public:
  // What was kept for a record equal to r; nullptr when nothing is.
  const T* Find(const engine::VerbRecord& r) const {
    for (const Entry& e : entries_)
      if (e.kept && engine::SameRecord(e.record, r)) return &e.value;
    return nullptr;
  }
  // value, made of r, kept in place of the entry used the longer ago.
  void Keep(const engine::VerbRecord& r, const T& value) {
    Entry& e = entries_[next_];
    next_ ^= 1;
    e.record = r;
    e.value = value;
    e.kept = true;
  }

 private:
  struct Entry {
    bool kept = false;
    engine::VerbRecord record;
    T value{};
  };
  Entry entries_[2];
  int next_ = 0;
};

// The cells make(r, c) gives, kept by the thread for the next request of the
// same record (one memory for each maker); c is a fresh list of cells.
template <void (*Make)(const engine::VerbRecord&, engine::FormSlotArray&)>
void KeptCells(const engine::VerbRecord& r, engine::FormSlotArray& c) {
  static thread_local KeptByRecord<engine::FormSlotArray> kept;
  if (const engine::FormSlotArray* cells = kept.Find(r)) {
    c = *cells;
    return;
  }
  Make(r, c);
  kept.Keep(r, c);
}

// What make(r) gives, for a maker that reads neither the mood, nor the series,
// nor the future selector of its record: kept by the thread for the record
// with these cleared, so that what was made for one tense serves the others
// (a participle made for the participle tense serves the compound tenses of
// both moods).
template <std::string (*Make)(const engine::VerbRecord&)>
std::string KeptWhateverTheTense(const engine::VerbRecord& r) {
  static thread_local KeptByRecord<std::string> kept;
  engine::VerbRecord key = r;
  key.Mood = 0;
  key.Compound = 0;
  key.FutureSelector = 0;
  if (const std::string* made = kept.Find(key)) return *made;
  std::string made = Make(key);
  kept.Keep(key, made);
  return made;
}

}  // namespace rule_ops
