/*
 * Checks the translations, sorts them and builds an index and a text file in memory before writing
 * either. The index starts with a header record that holds the key width; the records after it
 * have the same size and hold a key, a target and the offset of a text. The order of the steps
 * matters: the range checks make the later narrowing casts fit, the width follows from the longest
 * verb, and sorting puts duplicates side by side.
 */
#include "tools/transfiles/writer.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <stdexcept>
#include <tuple>

namespace transfiles {
namespace {

// A key is two langid bytes and a verb of at most width - 1 bytes, so width 254 allows 255 bytes,
// the most its length byte can hold.
constexpr int kMaxWidth = 254;
constexpr std::size_t kMaxText = 254;

std::string Describe(const Translation& t) {
  return "langid " + std::to_string(t.langid) + " verb \"" + t.verb + "\" target " + std::to_string(t.target);
}

// Low byte first; a negative value comes out in two's complement, so -2 in two bytes is FE FF.
void PutInt(std::string& out, std::int64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The high byte of the langid comes first so that byte order is also numeric order: 2 is 00 02 and
// sorts before 258, which is 01 02.
std::string KeyOf(const Translation& t) {
  std::string key;
  key += static_cast<char>(t.langid >> 8);
  key += static_cast<char>(t.langid & 0xFF);
  return key + t.verb;
}

// Unsigned byte order, as the reader searches.
bool KeyLess(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open or write leaves the stream in a failed state, so this one check covers them too.
  if (!f.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void WriteTranslationFiles(std::vector<Translation> entries, const std::filesystem::path& keyFile,
                           const std::filesystem::path& textFile, int width) {
  std::size_t longest = 0;
  for (const Translation& t : entries) {
    if (t.langid < 0 || t.langid > 0xFFFF) throw std::runtime_error(Describe(t) + ": langid outside 0..65535");
    if (t.target < -32768 || t.target > 32767) throw std::runtime_error(Describe(t) + ": target outside -32768..32767");
    if (t.verb.empty()) throw std::runtime_error(Describe(t) + ": empty verb");
    if (t.text.empty() || t.text.back() != '/') throw std::runtime_error(Describe(t) + ": text must end with \"/\"");
    if (t.text.size() > kMaxText) throw std::runtime_error(Describe(t) + ": text longer than 254 bytes");
    longest = std::max(longest, t.verb.size());
  }
  // A longest verb of 6 bytes gives width 7. Without entries the width is 1 and the index is the
  // header alone.
  if (width < 0) width = static_cast<int>(longest) + 1;
  if (width > kMaxWidth) throw std::runtime_error("key width above 254: a verb is longer than 253 bytes");
  for (const Translation& t : entries) {
    if (static_cast<int>(t.verb.size()) > width - 1) throw std::runtime_error(Describe(t) + ": verb longer than the key width allows");
  }

  std::stable_sort(entries.begin(), entries.end(), [](const Translation& a, const Translation& b) {
    const std::string ka = KeyOf(a), kb = KeyOf(b);
    if (ka != kb) return KeyLess(ka, kb);
    return a.target < b.target;
  });
  for (std::size_t i = 1; i < entries.size(); ++i) {
    if (KeyOf(entries[i]) == KeyOf(entries[i - 1]) && entries[i].target == entries[i - 1].target) {
      throw std::runtime_error(Describe(entries[i]) + ": two texts for one verb and target");
    }
  }

  std::string texts;
  std::map<std::string, std::int64_t> offsets;  // one copy of each text
  // Length byte and key take width + 2 bytes, the target 2 and the offset 4: 15 bytes for width 7.
  const std::size_t recordSize = static_cast<std::size_t>(width) + 8;
  std::string index(recordSize, '\0');
  index[0] = static_cast<char>(width & 0xFF);
  index[1] = static_cast<char>(width >> 8);
  for (const Translation& t : entries) {
    // The offset is that of the length byte in front of the text; a text seen before reuses its
    // first copy.
    auto [at, fresh] = offsets.try_emplace(t.text, static_cast<std::int64_t>(texts.size()));
    if (fresh) {
      texts += static_cast<char>(t.text.size());
      texts += t.text;
    }
    if (at->second > INT32_MAX) throw std::runtime_error("trans.txt larger than 2 GiB");
    const std::string key = KeyOf(t);
    std::string record;
    record += static_cast<char>(key.size());
    record += key;
    // Pads with zeros so that target and offset sit at a fixed place. The key has at most width +
    // 1 bytes, so nothing is cut off.
    record.resize(static_cast<std::size_t>(width) + 2, '\0');
    PutInt(record, t.target, 2);
    PutInt(record, at->second, 4);
    index += record;
  }
  WriteFile(keyFile, index);
  WriteFile(textFile, texts);
}

}  // namespace transfiles
