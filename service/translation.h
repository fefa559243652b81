// Translations of verbs from the two files beside the library.
//
// trans.key is a sorted index of fixed-size records: record 0 holds the key
// width W (int16) in its first two bytes, every record has W + 8 bytes, and each
// later record holds a key (a length byte, then W + 1 bytes: the source langid's
// two bytes, high first, and the verb), the target langid (int16) and the offset
// of the text in trans.txt (int32). trans.txt holds at each offset a length byte
// and the translations, each followed by "/". All integers are little-endian.
//
// The files are outside input: a damaged file gives empty answers, never a read
// outside a buffer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace service {

class TTranslationReader {
 public:
  // folder holds trans.key and trans.txt; whether both are there is checked
  // once, here.
  explicit TTranslationReader(std::filesystem::path folder);

  bool FilesPresent() const { return filesPresent_; }

  // The translation text of verb from langid into LangId2 ("" when the index has
  // none). Throws Error "Cannot open file <path>" when a file is there but cannot
  // be opened.
  std::string Translate(std::int32_t langid, std::int32_t LangId2, std::string_view verb) const;

  // The text at offset in trans.txt, cut behind its last "/".
  std::string ReadEntry(std::int64_t offset) const;

 private:
  std::filesystem::path folder_;
  bool filesPresent_;
};

}  // namespace service
