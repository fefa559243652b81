// A thread's memory of results it worked out, for the requests that follow.
//
// A client conjugating a verb asks for its tenses one after the other, and the
// compound tenses of every verb of a language take the same auxiliary: the
// engine keeps such results, each with everything it was worked out from (its
// key), and hands one out again only while the key is the same, so that it is
// byte for byte what working it out again would give. Nothing here is shared
// between threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/verbdb.h"

namespace engine {

// N entries, in sets of two found by a hash of their key (N a power of two,
// two or more). Find looks at the two entries of a key's set; Place gives the
// one of them that was used the longer ago, for a new result.
template <class Entry, std::size_t N>
class Memo {
  static_assert(N >= 2 && (N & (N - 1)) == 0, "a power of two");

 public:
  // The entry used last is looked at first: the same key is mostly asked for
  // again and again.
  template <class Same>
  Entry* Find(std::uint64_t hash, Same&& same) {
    Set& set = sets_[SetOf(hash)];
    if (same(set.entries[set.recent])) return &set.entries[set.recent];
    const int other = set.recent ^ 1;
    if (!same(set.entries[other])) return nullptr;
    set.recent = other;
    return &set.entries[other];
  }
  // The entry of a key's set that was used last (to be checked by the caller).
  const Entry& Recent(std::uint64_t hash) const {
    const Set& set = sets_[SetOf(hash)];
    return set.entries[set.recent];
  }
  Entry& Place(std::uint64_t hash) {
    Set& set = sets_[SetOf(hash)];
    set.recent ^= 1;
    return set.entries[set.recent];
  }

 private:
  struct Set {
    Entry entries[2];
    int recent = 0;  // the entry used last
  };
  static std::size_t SetOf(std::uint64_t hash) {
    hash ^= hash >> 29;
    hash *= 0xbf58476d1ce4e5b9u;
    hash ^= hash >> 32;
    return hash & (N / 2 - 1);
  }

  Set sets_[N / 2];
};

// The byte fields of a record (all but Stem, OwnRules and Footnote) in one word.
inline std::uint64_t ByteFieldsOf(const VerbRecord& r) {
  const std::uint8_t bytes[8] = {r.LangId,         r.ConjClass, r.ClassFlag, r.Reflexive,
                                 r.FutureSelector, r.Compound,  r.AuxChoice, r.Mood};
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}
// The same for a fresh record of the langid, whose other byte fields are 0.
inline std::uint64_t FreshByteFields(std::uint8_t langid) {
  const std::uint8_t bytes[8] = {langid};
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// Whether two option blocks are the same, compared a word at a time (asked on
// every request, where a library call costs more than the comparison).
inline bool SameOptions(const Options& a, const Options& b) {
  const auto* x = reinterpret_cast<const unsigned char*>(&a);
  const auto* y = reinterpret_cast<const unsigned char*>(&b);
  std::uint64_t differ = 0;
  std::size_t i = 0;
  for (; i + 8 <= sizeof a; i += 8) {
    std::uint64_t u, v;
    std::memcpy(&u, x + i, 8);
    std::memcpy(&v, y + i, 8);
    differ |= u ^ v;
  }
  if constexpr (sizeof a % 8 != 0 && sizeof a > 8) {
    // The last bytes in one more word, which overlaps the words compared.
    std::uint64_t u, v;
    std::memcpy(&u, x + sizeof a - 8, 8);
    std::memcpy(&v, y + sizeof a - 8, 8);
    differ |= u ^ v;
  } else {
    for (; i < sizeof a; ++i) differ |= x[i] ^ y[i];
  }
  return differ == 0;
}

// A short hash of a text: its length and its first and last letters.
inline std::uint64_t TextHash(std::string_view s) {
  if (s.empty()) return 0;
  return (static_cast<std::uint64_t>(s.size()) << 16) ^ (static_cast<std::uint64_t>(static_cast<unsigned char>(s[0])) << 8) ^
         static_cast<unsigned char>(s.back());
}

inline bool SameRecord(const VerbRecord& a, const VerbRecord& b) {
  return ByteFieldsOf(a) == ByteFieldsOf(b) && a.VerbType == b.VerbType && a.Footnote == b.Footnote &&
         a.Stem == b.Stem && a.OwnRules == b.OwnRules;
}

inline bool SameNotes(const AnalysisNotes& a, const AnalysisNotes& b) {
  return a.StressedVowel == b.StressedVowel && a.CitedEnding == b.CitedEnding;
}

// Forms made of an identified record, kept with everything their making reads
// besides the record: what the analysis left in the engine state, the options
// and the verb database. The tag tells apart what was made (a builder, a cell).
struct KeptForms {
  bool kept = false;
  std::uint32_t tag = 0;
  VerbRecord record;
  std::uint8_t currentLangId = 0;
  AnalysisNotes notes;
  Options options;
  std::uint32_t generation = 0;
  std::string forms;
};

// The forms make() gives for r, taken from the memo while it keeps them under
// the same key; otherwise made and kept. Only a language's own module is taken
// at its word (ServedByItsOwnModule). make() may use memos itself, this one
// too: an entry is filled only once its forms are made.
template <std::size_t N, class Make>
std::string FormsOf(Memo<KeptForms, N>& memo, std::uint32_t tag, const VerbRecord& r, Make&& make) {
  if (!ServedByItsOwnModule(r.LangId)) return make();
  const EngineState& state = State();
  const std::uint32_t generation = DbGeneration();
  const std::uint64_t hash = ByteFieldsOf(r) ^ (TextHash(r.Stem) << 8) ^ (std::uint64_t{tag} << 40);
  if (const KeptForms* e = memo.Find(hash, [&](const KeptForms& e) {
        return e.kept && e.tag == tag && e.generation == generation && SameRecord(e.record, r) &&
               e.currentLangId == state.CurrentLangId && SameNotes(e.notes, state.Notes) &&
               SameOptions(e.options, state.Opt);
      }))
    return e->forms;
  std::string forms = make();
  KeptForms& e = memo.Place(hash);
  e.tag = tag;
  e.record = r;
  e.currentLangId = state.CurrentLangId;
  e.notes = state.Notes;
  e.options = state.Opt;
  e.generation = generation;
  e.forms = forms;
  e.kept = true;
  return forms;
}

}  // namespace engine
