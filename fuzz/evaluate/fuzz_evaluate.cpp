// The evaluator's query over any word and langid, against the rule database
// compiled into the program.
//
// Input: langid (2 bytes, little-endian, signed), then the word.
#include <cstdint>
#include <string>

#include "engine/listkit.h"
#include "evaluator/morpho.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const auto langid = static_cast<std::int16_t>(in.U16());
  const std::string_view word = in.Rest();

  evaluator::Morpho morpho;
  morpho.SetLanguage(langid);
  morpho.SetInflectedForm(word);
  const std::string list = morpho.GetInfinitiveRaw();
  fuzz::Require(list.empty() || list.back() == '/', "the candidate list ends with its last item");
  fuzz::Require(!word.empty() || list.empty(), "an empty word has no candidates");
  // Each item ends with its percentage (a "/" of the word itself splits items:
  // the list does not escape it).
  if (word.find('/') != std::string_view::npos) return 0;
  for (int i = 1, count = engine::SlashCount(list); i <= count; ++i) {
    const std::string item = engine::SlashItem(list, i);
    fuzz::Require(!item.empty() && item.back() >= '0' && item.back() <= '9', "an item ends with its percentage");
  }
  fuzz::Require(morpho.GetInfinitiveRaw() == list, "a query answers the same twice");
  return 0;
}
