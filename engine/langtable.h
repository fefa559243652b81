// Compile-time tables keyed by langid, for the pipeline's routing data: a set of
// langids, and a value per langid with a default for every langid not listed.
// Both cover all 256 langids, so no langid can index past them.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace engine {

class LangSet {
 public:
  constexpr LangSet(std::initializer_list<int> ids) {
    for (int id : ids) bits_[(id >> 6) & 3] |= std::uint64_t{1} << (id & 63);
  }
  constexpr bool has(std::uint8_t id) const { return (bits_[id >> 6] >> (id & 63)) & 1; }

 private:
  std::array<std::uint64_t, 4> bits_{};
};

template <class T>
class ByLang {
 public:
  constexpr ByLang() = default;
  // Every langid of ids gets value; later calls override earlier ones.
  constexpr ByLang& set(std::initializer_list<int> ids, const T& value) {
    for (int id : ids) values_[static_cast<std::uint8_t>(id)] = value;
    return *this;
  }
  constexpr const T& operator[](std::uint8_t id) const { return values_[id]; }

 private:
  std::array<T, 256> values_{};
};

}  // namespace engine
