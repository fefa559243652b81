// A rule database made in memory for a test: entries per langid, packed as the
// build packs the real one (string 0 the index of langids 1 to 110, then ten
// "/"-terminated entries to a string).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "evaluator/rule_store.h"

namespace evaluator::testing {

class FixtureRules {
 public:
  explicit FixtureRules(const std::map<int, std::vector<std::string>>& entries) {
    std::size_t before = 0;
    strings_.emplace_back();
    for (int langid = 1; langid <= 110; ++langid) {
      strings_[0] += std::to_string(before) + '/';
      if (auto it = entries.find(langid); it != entries.end()) before += it->second.size();
    }
    std::size_t n = 0;
    for (const auto& [langid, list] : entries)
      for (const auto& entry : list) {
        if (n++ % 10 == 0) strings_.emplace_back();
        strings_.back() += entry + '/';
      }
    Rebind();
  }
  // Strings given as they are (string i under number i).
  struct AsIs {};
  FixtureRules(AsIs, std::vector<std::string> strings) : strings_(std::move(strings)) { Rebind(); }
  FixtureRules(const FixtureRules&) = delete;
  FixtureRules& operator=(const FixtureRules&) = delete;

  const StringStore& store() const { return store_; }

 private:
  void Rebind() {
    views_.assign(strings_.begin(), strings_.end());
    store_ = TableStore(views_);
  }

  std::vector<std::string> strings_;
  std::vector<std::string_view> views_;
  TableStore store_{{}};
};

}  // namespace evaluator::testing
