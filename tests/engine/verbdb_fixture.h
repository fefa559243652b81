// Small verb databases for tests, built with the verbdb writer and opened as
// the process's database for the life of a FixtureDb.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/verbdb.h"
#include "engine/verbdb_format.h"
#include "tests/support/program_folder.h"
#include "tools/verbdb/writer.h"

namespace engine::testing {

// A verb as the fixtures list it (code page 1252 text).
struct FixtureVerb {
  int langid;
  std::string name;
  int type;
  std::string rules;
};

// The image of a database holding verbs; each of their languages gets a
// directory record named "L<langid>" unless languages names it.
inline std::string BuildImage(const std::vector<FixtureVerb>& verbs, std::vector<verbdb::Language> languages = {},
                              int nameCapacity = 0) {
  verbdb::Source source;
  source.languages = languages;
  std::set<int> named;
  for (const verbdb::Language& l : languages) named.insert(l.langid);
  for (const FixtureVerb& v : verbs) {
    if (named.insert(v.langid).second) source.languages.push_back({v.langid, "L" + std::to_string(v.langid), ""});
    source.verbs.push_back({v.langid, v.name, v.type, v.rules, v.name});
  }
  std::string image;
  std::vector<std::string> errors;
  EXPECT_TRUE(verbdb::BuildDatabase(source, nameCapacity, image, errors)) << (errors.empty() ? "" : errors[0]);
  return image;
}

// Byte-level edits of an image, for damaged files.
class ImageEditor {
 public:
  explicit ImageEditor(std::string& image)
      : image_(image),
        recLen_(static_cast<unsigned char>(image[verbdb_format::kRecLenOffset]) - verbdb_format::kRecLenBias) {}

  int recLen() const { return recLen_; }
  int recordSize() const { return recLen_ + verbdb_format::kFixedFields; }
  std::int64_t records() const { return static_cast<std::int64_t>(image_.size()) / recordSize(); }

  // The first record (from 0) whose name is name; -1 when none.
  std::int64_t Find(std::string_view name) const {
    for (std::int64_t k = 0; k < records(); ++k) {
      const std::size_t at = Start(k);
      if (std::string_view(image_).substr(at + 1, static_cast<unsigned char>(image_[at])) == name) return k;
    }
    return -1;
  }

  void SetNameLength(std::int64_t record, int length) { image_[Start(record)] = static_cast<char>(length); }
  void SetName(std::int64_t record, std::string_view name) {
    SetNameLength(record, static_cast<int>(name.size()));
    image_.replace(Start(record) + 1, name.size(), name);
  }
  void SetType(std::int64_t record, int v) { Put(Offset(record, verbdb_format::kTypeOffset), v, 2); }
  void SetMore(std::int64_t record, int v) { Put(Offset(record, verbdb_format::kMoreOffset), v, 2); }
  void SetLink(std::int64_t record, std::int32_t v) { Put(Offset(record, verbdb_format::kLinkOffset), v, 4); }
  int More(std::int64_t record) const { return Get(Offset(record, verbdb_format::kMoreOffset), 2); }
  std::int32_t Link(std::int64_t record) const { return Get(Offset(record, verbdb_format::kLinkOffset), 4); }

 private:
  std::size_t Start(std::int64_t record) const { return static_cast<std::size_t>(record * recordSize()); }
  // Offset in the image of a field behind the name of a record.
  std::size_t Offset(std::int64_t record, int field) const { return Start(record) + recLen_ + field; }
  void Put(std::size_t at, std::int64_t v, int width) {
    for (int k = 0; k < width; ++k) image_[at + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
  }
  std::int32_t Get(std::size_t at, int width) const {
    std::uint32_t u = 0;
    for (int k = 0; k < width; ++k) u |= std::uint32_t{static_cast<unsigned char>(image_[at + k])} << (8 * k);
    return width == 2 ? static_cast<std::int16_t>(u) : static_cast<std::int32_t>(u);
  }

  std::string& image_;
  int recLen_;
};

// A file in the temporary folder, removed when the object goes.
class TempFile {
 public:
  explicit TempFile(std::string_view bytes) {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("kolvane-" + std::to_string(random()) + "-" + std::to_string(random()) + ".db");
    std::ofstream(path_, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  ~TempFile() {
    std::error_code ec;
    std::filesystem::remove(path_, ec);
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// The folder of the running program, where the build puts the verb.db it makes
// from data/verbs.
using kolvane_test::ProgramFolder;

// A database open as the process's database while the object lives.
class FixtureDb {
 public:
  explicit FixtureDb(std::string_view image) : file_(image) { opened_ = OpenVerbDatabase(file_.path()); }
  explicit FixtureDb(const std::vector<FixtureVerb>& verbs) : FixtureDb(BuildImage(verbs)) {}
  ~FixtureDb() { CloseVerbDatabase(); }

  // What OpenVerbDatabase returned.
  int opened() const { return opened_; }

 private:
  TempFile file_;
  int opened_;
};

}  // namespace engine::testing
