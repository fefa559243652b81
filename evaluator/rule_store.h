// The suffix-rule database as the evaluator reads it: numbered strings, read
// one at a time by number. String 0 is the index; the rules follow, ten
// "/"-terminated entries to a string.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace evaluator {

// A string of the store holds at most this many characters; longer ones read cut.
inline constexpr std::size_t kMaxStringLength = 1023;

class StringStore {
 public:
  virtual ~StringStore() = default;
  // String `number`: "" when the store holds none under that number, at most
  // kMaxStringLength characters. The answer lives in scratch or in the store,
  // and stays valid until the next call with the same scratch.
  virtual std::string_view Read(int number, std::string& scratch) const = 0;
};

// A store over strings held in memory (string i under number i).
class TableStore : public StringStore {
 public:
  explicit TableStore(std::span<const std::string_view> strings) : strings_(strings) {}
  std::string_view Read(int number, std::string& scratch) const override;

 private:
  std::span<const std::string_view> strings_;
};

// The rule database compiled into this program: string resources of the module
// on Windows, a compiled-in table elsewhere.
const StringStore& RuleDatabase();

}  // namespace evaluator
