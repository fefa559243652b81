/*
 * Tests TTranslationReader on an index, trans.key, and a text file, trans.txt, in a temporary
 * folder, and the limits of the writer that makes them. An index record leads from langid, verb
 * and target to an offset in the text file, where a length byte precedes the text. Tests of
 * ordinary lookups use the writer through Write; those of byte layout and damage build the index
 * with Header and Record, which can express contents the writer would refuse.
 */
#include "service/translation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "service/error.h"
#include "tests/service/temp_folder.h"
#include "tools/transfiles/writer.h"

namespace service {
namespace {

using testing::TempFolder;
using transfiles::Translation;

void Write(const TempFolder& dir, std::vector<Translation> entries, int width = -1) {
  transfiles::WriteTranslationFiles(std::move(entries), dir / "trans.key", dir / "trans.txt", width);
}

// Low byte first, and negative values in two's complement: 20 gives 14 00, -8 gives F8 FF. The
// braced list keeps zero bytes in the string.
std::string Int16(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
// The low half comes first: 70000 is 0x11170 and is stored as 70 11 01 00.
std::string Int32(std::int64_t v) { return Int16(static_cast<int>(v & 0xFFFF)) + Int16(static_cast<int>((v >> 16) & 0xFFFF)); }

// One index record of key width w, written by hand.
std::string Record(int w, std::string_view key, int target, std::int64_t offset, int lengthByte = -1) {
  // A lengthByte of 0 or more replaces the true key length, so a test can write a record that lies
  // about it.
  std::string r(1, static_cast<char>(lengthByte >= 0 ? lengthByte : static_cast<int>(key.size())));
  r += key;
  // Padding puts target and offset at the same place whatever the key's length. For w = 6 the
  // target is at byte 8, the offset at byte 10, and the record has w + 8 = 14 bytes.
  r.resize(static_cast<std::size_t>(w) + 2, '\0');
  return r + Int16(target) + Int32(offset);
}

// The header is as long as a record, with the key width in its first two bytes, so the first real
// record starts at w + 8.
std::string Header(int w) { return Record(w, "", 0, 0).replace(0, 2, Int16(w)); }

// One verb with three targets shows that the target takes part in the match, and "canta" that a
// mere beginning of a stored verb does not match.
TEST(TranslationReader, EachTargetHasItsOwnTextAndTheFirstRecordIsFound) {
  TempFolder dir;
  Write(dir, {{1, "amar", 20, "love/"},
              {1, "amar", 3, "aimer/"},
              {1, "amar", 22, "lieben/"},
              {1, "cantar", 20, "sing/"},
              {1, "zurcir", 20, "darn/"}});
  const TTranslationReader reader(dir.path());
  ASSERT_TRUE(reader.FilesPresent());
  EXPECT_EQ(reader.Translate(1, 20, "amar"), "love/");  // record 1
  EXPECT_EQ(reader.Translate(1, 3, "amar"), "aimer/");
  EXPECT_EQ(reader.Translate(1, 22, "amar"), "lieben/");
  EXPECT_EQ(reader.Translate(1, 4, "amar"), "");
  EXPECT_EQ(reader.Translate(1, 20, "zurcir"), "darn/");  // the last record
  EXPECT_EQ(reader.Translate(1, 20, "cantar"), "sing/");
  EXPECT_EQ(reader.Translate(2, 20, "cantar"), "");
  EXPECT_EQ(reader.Translate(1, 20, "canta"), "");
  EXPECT_EQ(reader.Translate(1, 20, ""), "");
}

// amar has no text for target 20, but amarrar, the next verb in order, has. A search that ran on
// past amar's records would answer "moor/".
TEST(TranslationReader, NeverTakesTheNextVerbsText) {
  TempFolder dir;
  Write(dir, {{1, "amar", 3, "aimer/"}, {1, "amarrar", 20, "moor/"}, {1, "andar", 20, "walk/"}});
  const TTranslationReader reader(dir.path());
  EXPECT_EQ(reader.Translate(1, 20, "amar"), "");
  EXPECT_EQ(reader.Translate(1, 20, "amarrar"), "moor/");
}

TEST(TranslationReader, KeyIsTheLangidHighByteFirstThenTheVerb) {
  TempFolder dir;
  const int w = 6;
  // The explicit length 2 keeps the zero byte, which would end a plain literal. High byte first,
  // the key of langid 1 sorts before that of 256.
  dir.Write("trans.key", Header(w) + Record(w, std::string("\x00\x01", 2) + "ir", 20, 0) +
                             Record(w, std::string("\x01\x00", 2) + "ir", 20, 4));
  // The first text takes 1 + 3 bytes, so the second starts at offset 4, as its record says.
  dir.Write("trans.txt", std::string("\x03go/\x05gehn/"));
  const TTranslationReader reader(dir.path());
  EXPECT_EQ(reader.Translate(1, 20, "ir"), "go/");
  EXPECT_EQ(reader.Translate(256, 20, "ir"), "gehn/");
  EXPECT_EQ(reader.Translate(65537, 20, "ir"), "go/");  // two bytes of the langid
}

TEST(TranslationReader, TextEndsAtItsLastSlash) {
  TempFolder dir;
  // ReadEntry is given an offset into the text file, so the index can stay empty.
  dir.Write("trans.key", "");
  // The length bytes are separate literals because a, b and c are hex digits and would be read
  // into the escape. The entries start at 0, 14 and 18, and the file ends at 22.
  dir.Write("trans.txt", std::string("\x0Dwalk/stroll/x") + "\x03" + "abc" + "\x09" + "ab/");  // the last claims 9 bytes
  const TTranslationReader reader(dir.path());
  EXPECT_EQ(reader.ReadEntry(0), "walk/stroll/");
  EXPECT_EQ(reader.ReadEntry(14), "");
  EXPECT_EQ(reader.ReadEntry(18), "ab/");
  EXPECT_EQ(reader.ReadEntry(22), "");   // the end of the file
  EXPECT_EQ(reader.ReadEntry(999), "");
  EXPECT_EQ(reader.ReadEntry(-5), "");
}

TEST(TranslationReader, DamagedIndexGivesEmptyAnswers) {
  const std::string key = std::string("\x00\x01", 2) + "ir";
  struct Case {
    const char* what;
    std::string index;
  };
  // Widths of -8 and -100 make record sizes of 0 and -92. The record cut to 10 bytes keeps its key
  // and target but loses its 4-byte offset.
  const Case cases[] = {
      {"empty", ""},
      {"one byte", "\x05"},
      {"header only", Header(6)},
      {"width -8 (records of 0 bytes)", Header(6).replace(0, 2, Int16(-8))},
      {"width -100", Header(6).replace(0, 2, Int16(-100))},
      {"width 255", Int16(255) + std::string(300, '\0') + std::string(1000, 'x')},
      {"negative text offset", Header(6) + Record(6, key, 20, -3)},
      {"text offset past the end", Header(6) + Record(6, key, 20, 70000)},
      {"record cut short", Header(6) + Record(6, key, 20, 0).substr(0, 10)},
  };
  for (const Case& c : cases) {
    TempFolder dir;
    dir.Write("trans.key", c.index);
    // The text file is valid in each case, so an empty answer can only come from the index.
    dir.Write("trans.txt", "\x03go/");
    EXPECT_EQ(TTranslationReader(dir.path()).Translate(1, 20, "ir"), "") << c.what;
  }
}

TEST(TranslationReader, KeyLengthBeyondTheRecordIsClampedToTheKeyField) {
  TempFolder dir;
  const int w = 3;  // key field of 4 bytes: langid and two letters
  const std::string key = std::string("\x00\x01", 2) + "ir";
  // The length byte 255 exceeds the whole 11-byte record; limited to the 4-byte field it still
  // yields the full key.
  dir.Write("trans.key", Header(w) + Record(w, key, 20, 0, 255));
  dir.Write("trans.txt", "\x03go/");
  EXPECT_EQ(TTranslationReader(dir.path()).Translate(1, 20, "ir"), "go/");
}

TEST(TranslationReader, MissingFilesAreNotPresent) {
  TempFolder dir;
  EXPECT_FALSE(TTranslationReader(dir.path()).FilesPresent());
  dir.Write("trans.key", "");
  EXPECT_FALSE(TTranslationReader(dir.path()).FilesPresent());
  // A folder bearing the file's name does not count as the file.
  std::filesystem::create_directory(dir / "trans.txt");
  EXPECT_FALSE(TTranslationReader(dir.path()).FilesPresent());
}

#ifdef _WIN32
TEST(TranslationReader, FileThatCannotBeOpenedIsAnError) {
  TempFolder dir;
  Write(dir, {{1, "ir", 20, "go/"}});
  const std::wstring path = (dir / "trans.key").wstring();
  // Share mode 0 makes other attempts to open the file fail until the handle is closed.
  HANDLE locked = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(locked, INVALID_HANDLE_VALUE);
  // Constructed outside the try block: the error is expected from Translate, not from the
  // constructor.
  const TTranslationReader reader(dir.path());
  try {
    reader.Translate(1, 20, "ir");
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.code(), kUnexpected);
    EXPECT_EQ(e.message(), u"Cannot open file " + (dir / "trans.key").u16string());
  }
  // Closed before the second lookup, which shows that the same reader recovers, and before the
  // folder is removed.
  CloseHandle(locked);
  EXPECT_EQ(reader.Translate(1, 20, "ir"), "go/");
}
#endif

TEST(TranslationWriter, RefusesWhatTheFormatCannotHold) {
  TempFolder dir;
  // Among the limits: 70000 does not fit 16 bits, 40000 exceeds a signed 16-bit value, and a verb
  // of 254 bytes makes a key of 256 with its langid, too long for one length byte.
  const std::vector<std::vector<Translation>> bad = {
      {{70000, "ir", 20, "go/"}},
      {{1, "ir", 40000, "go/"}},
      {{1, "", 20, "go/"}},
      {{1, "ir", 20, "go"}},
      {{1, "ir", 20, std::string(254, 'a') + "/"}},
      {{1, "ir", 20, "go/"}, {1, "ir", 20, "walk/"}},
      {{1, std::string(254, 'v'), 20, "go/"}},
  };
  for (const auto& entries : bad) EXPECT_THROW(Write(dir, entries), std::runtime_error);
  // Width 3 leaves 4 key bytes, two of them for the langid: "abc" needs 5 and is refused, "ab"
  // just fits.
  EXPECT_THROW(Write(dir, {{1, "abc", 20, "go/"}}, 3), std::runtime_error);  // verb of W bytes
  EXPECT_NO_THROW(Write(dir, {{1, "ab", 20, "go/"}}, 3));
}

}  // namespace
}  // namespace service
