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

#include "engine/state.h"

namespace engine {

// N entries, in sets of two found by a hash of their key (N a power of two,
// two or more). Find looks at the two entries of a key's set; Place gives the
// one of them that was used the longer ago, for a new result.
template <class Entry, std::size_t N>
class Memo {
  static_assert(N >= 2 && (N & (N - 1)) == 0, "a power of two");

 public:
  template <class Same>
  Entry* Find(std::uint64_t hash, Same&& same) {
    Set& set = sets_[SetOf(hash)];
    for (int way = 0; way < 2; ++way) {
      if (same(set.entries[way])) {
        set.recent = way;
        return &set.entries[way];
      }
    }
    return nullptr;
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
  for (; i < sizeof a; ++i) differ |= x[i] ^ y[i];
  return differ == 0;
}

// A short hash of a text: its length and its first and last letters.
inline std::uint64_t TextHash(std::string_view s) {
  if (s.empty()) return 0;
  return (static_cast<std::uint64_t>(s.size()) << 16) ^ (static_cast<std::uint64_t>(static_cast<unsigned char>(s[0])) << 8) ^
         static_cast<unsigned char>(s.back());
}

}  // namespace engine
