// The translation reader over any trans.key and trans.txt.
//
// Input: langid and target langid (2 bytes each, little-endian, signed), the
// length of a verb (1 byte) and the verb, the length of trans.key (2 bytes) and
// its bytes, then the bytes of trans.txt.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/fuzz_input.h"
#include "service/error.h"
#include "service/translation.h"

namespace {

std::filesystem::path g_folder;

void Write(const char* name, std::string_view bytes) {
  std::ofstream f(g_folder / name, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  fuzz::Require(static_cast<bool>(f), "the fuzzer writes its files");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // In memory where the system offers it.
  const std::filesystem::path shm = "/dev/shm";
  std::error_code ec;
  g_folder = (std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path()) /
             ("kolvane-fuzz-translation-" + std::to_string(getpid()));
  std::filesystem::create_directories(g_folder);
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(g_folder, ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const auto langid = static_cast<std::int16_t>(in.U16());
  const auto target = static_cast<std::int16_t>(in.U16());
  const std::string_view verb = in.Bytes(in.Byte());
  Write("trans.key", in.Bytes(in.U16()));
  Write("trans.txt", in.Rest());

  const service::TTranslationReader reader(g_folder);
  fuzz::Require(reader.FilesPresent(), "both files are there");
  try {
    const std::string text = reader.Translate(langid, target, verb);
    fuzz::Require(text.empty() || text.back() == '/', "a translation ends with its last \"/\"");
    fuzz::Require(text.size() <= 254, "a translation holds at most 254 characters");
    for (const std::int64_t offset : {std::int64_t{-1}, std::int64_t{0}, std::int64_t{langid}}) reader.ReadEntry(offset);
  } catch (const service::Error&) {
    fuzz::Require(false, "files that open never fail a translation");
  }
  return 0;
}
