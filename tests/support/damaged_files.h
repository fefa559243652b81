// Damaged copies of the data files that lie beside the library: verb.db cut
// short, with directory entries and links that point anywhere, or garbled; and
// translation files with impossible key widths, offsets and lengths.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace kolvane_test {

// Byte-level access to a verb.db image: records of RecLen + 13 bytes, RecLen
// being byte 6 - 50.
struct DbImage {
  // A reference, so changes to the string show at once: the layout below is worked out anew on
  // each call, and byte 6 must exist before any of it is used.
  std::string& bytes;
  // The cast keeps a byte above 127 from turning negative; 80 gives a capacity of 30 and so
  // records of 43 bytes.
  int recLen() const { return static_cast<unsigned char>(bytes[6]) - 50; }
  std::size_t size() const { return static_cast<std::size_t>(recLen()) + 13; }
  std::size_t records() const { return bytes.size() / size(); }
  // Record k's field at offset behind the name (More: 7, Link: 9).
  void Put(std::size_t k, int offset, std::int64_t value, int width) {
    // Offsets count from the end of the name capacity, so Link at 9 with four bytes ends exactly
    // at the record's 13th byte behind it.
    const std::size_t at = k * size() + static_cast<std::size_t>(recLen() + offset);
    // Low byte first, so -3 in four bytes becomes FD FF FF FF. A field beyond the end of a cut
    // file is dropped, not appended.
    for (int i = 0; i < width && at + i < bytes.size(); ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
  }
  // The end of the directory: records 1 up to the first with an empty name.
  std::size_t DirectoryEnd() const {
    // Record 0 is the header that holds byte 6. Without an empty name the result is records(), one
    // past the last whole record.
    std::size_t k = 1;
    while (k < records() && bytes[k * size()] != 0) ++k;
    return k;
  }
};

// One way to spoil a database in place; apply expects an intact image, since most entries read its
// layout first.
struct DatabaseDamage {
  const char* name;
  std::function<void(std::string& db)> apply;
  bool opens;  // whether the damaged database still opens
};

inline std::vector<DatabaseDamage> DatabaseDamages() {
  const auto cut = [](double share) {
    // share is captured by value because the returned function outlives this call.
    return [share](std::string& db) { db.resize(static_cast<std::size_t>(static_cast<double>(db.size()) * share)); };
  };
  const auto eachDirectoryRecord = [](int offset, std::int64_t value, int width) {
    return [=](std::string& db) {
      DbImage img{db};
      // Put writes behind the name, so the first bytes that DirectoryEnd tests again on each round
      // stay as they are.
      for (std::size_t k = 1; k < img.DirectoryEnd(); ++k) img.Put(k, offset, value, width);
    };
  };
  return {
      {"empty", [](std::string& db) { db.clear(); }, false},
      {"six bytes", [](std::string& db) { db.resize(6); }, false},
      {"name capacity below 0", [](std::string& db) { db[6] = 49; }, false},
      {"name capacity above 188", [](std::string& db) { db[6] = static_cast<char>(239); }, false},
      {"header only", [](std::string& db) { db.resize(DbImage{db}.size()); }, true},
      {"cut in the directory", [](std::string& db) { db.resize(DbImage{db}.size() * 2 + 5); }, true},
      {"cut behind the directory",
       [](std::string& db) {
         const DbImage img{db};
         // The one byte kept is the zero that marks the empty name; the rest of that record is
         // gone.
         db.resize(img.DirectoryEnd() * img.size() + 1);
       },
       true},
      {"directory without its end",
       [](std::string& db) {
         const DbImage img{db};
         // Cuts right before the record with the empty name, so the directory runs into the end of
         // the file.
         db.resize(img.DirectoryEnd() * img.size());
       },
       true},
      {"cut in half", cut(0.5), true},
      {"cut to nine tenths", cut(0.9), true},
      {"every language with 32767 verbs", eachDirectoryRecord(7, 32767, 2), true},
      {"first verbs beyond the end of the file", eachDirectoryRecord(9, 0x7FFFFFF0, 4), true},
      {"negative first verbs", eachDirectoryRecord(9, -3, 4), true},
      {"rule texts that never end",
       [](std::string& db) {
         DbImage img{db};
         for (std::size_t k = img.DirectoryEnd() + 1; k < img.records(); ++k) {
           img.Put(k, 7, 1, 2);
           img.Put(k, 9, static_cast<std::int64_t>(k), 4);  // its own rule text starts at itself
         }
       },
       true},
      {"names longer than their field",
       [](std::string& db) {
         const DbImage img{db};
         // 255 is more than any name capacity up to 188 can hold.
         for (std::size_t k = img.DirectoryEnd() + 1; k < img.records(); ++k) db[k * img.size()] = '\xFF';
       },
       true},
      {"one byte in a hundred garbled",
       [](std::string& db) {
         std::mt19937 rng(7);
         // Starts behind byte 6 so that the record size survives; steps of 1 to 199 average 100.
         // The fixed seed repeats the same damage on every run.
         for (std::size_t i = 7; i < db.size(); i += 1 + rng() % 199) db[i] = static_cast<char>(rng());
       },
       true},
      {"noise with a valid name capacity",
       [](std::string& db) {
         std::mt19937 rng(11);
         for (char& c : db) c = static_cast<char>(rng());
         // Has to follow the noise, which overwrites byte 6 too.
         db[6] = 80;
       },
       true},
  };
}

struct TranslationDamage {
  const char* name;
  std::function<void(std::string& key, std::string& txt)> apply;
};

inline std::vector<TranslationDamage> TranslationDamages() {
  // The record size of an index: its key width W + 8.
  const auto record = [](const std::string& key) {
    // Low byte first: 44 and 1 give 44 + 256 = 300, a record of 308 bytes. The index needs at
    // least two bytes here.
    return static_cast<std::size_t>(static_cast<unsigned char>(key[0]) | static_cast<unsigned char>(key[1]) << 8) + 8;
  };
  return {
      {"empty index", [](std::string& key, std::string&) { key.clear(); }},
      {"one byte of index", [](std::string& key, std::string&) { key.resize(1); }},
      {"key width -1", [](std::string& key, std::string&) { key[0] = key[1] = '\xFF'; }},
      {"key width 300", [](std::string& key, std::string&) { key[0] = 44, key[1] = 1; }},
      {"key width 0", [](std::string& key, std::string&) { key[0] = key[1] = 0; }},
      {"index cut in half", [](std::string& key, std::string&) { key.resize(key.size() / 2); }},
      {"index cut inside a record", [=](std::string& key, std::string&) { key.resize(record(key) * 3 + 4); }},
      {"key lengths beyond the key field",
       [=](std::string& key, std::string&) {
         // Record 0 is left alone because its first two bytes are the key width, which record(key)
         // reads again at each step.
         for (std::size_t k = record(key); k < key.size(); k += record(key)) key[k] = '\xFF';
       }},
      {"text offsets outside the text file",
       [=](std::string& key, std::string&) {
         const std::size_t r = record(key);
         // Only whole records are taken, so the four offset bytes at a record's end lie inside the
         // string.
         for (std::size_t k = r; k + r <= key.size(); k += r) {
           // Odd records point far past the end, even ones before the start.
           const std::int32_t offset = (k / r) % 2 ? 0x7FFFFFFF : -5;
           for (int i = 0; i < 4; ++i) key[k + r - 4 + i] = static_cast<char>(offset >> (8 * i));
         }
       }},
      {"empty text file", [](std::string&, std::string& txt) { txt.clear(); }},
      {"texts cut short", [](std::string&, std::string& txt) { txt.resize(txt.size() / 3); }},
      {"text lengths of 255",
       [](std::string&, std::string& txt) {
         // The stride ignores where texts begin, so it hits bytes inside texts as well as lengths.
         for (std::size_t i = 0; i < txt.size(); i += 7) txt[i] = '\xFF';
       }},
      {"noise",
       [](std::string& key, std::string& txt) {
         std::mt19937 rng(5);
         // The key width becomes noise as well; only the sizes of both files stay.
         for (char& c : key) c = static_cast<char>(rng());
         for (char& c : txt) c = static_cast<char>(rng());
       }},
  };
}

}  // namespace kolvane_test
