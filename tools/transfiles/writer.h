// Writing trans.key and trans.txt, the translation files the verb class reads.
// The tool in main.cpp builds the shipped files from data/translations/; tests
// build their fixtures with the same code.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace transfiles {

// One translation: verb of langid into target; text is code page 1252 and holds
// the translations, each followed by "/".
struct Translation {
  int langid = 0;
  std::string verb;
  int target = 0;
  std::string text;
};

// Writes both files. width is the key width W of the index (a verb may have up
// to W - 1 bytes); -1 takes the least width the verbs need. Throws
// std::runtime_error naming the offending entry for anything the format cannot
// hold: a langid outside 0..65535, a target outside -32768..32767, an empty or
// too long verb, a text that is empty, longer than 254 bytes or not ended by
// "/", and two texts for one verb and target.
void WriteTranslationFiles(std::vector<Translation> entries, const std::filesystem::path& keyFile,
                           const std::filesystem::path& textFile, int width = -1);

}  // namespace transfiles
