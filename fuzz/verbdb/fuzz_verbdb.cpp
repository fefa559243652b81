// The verb database reader over any file, with the lookup and the engine on top
// of it: every question the service asks of verb.db, and conjugations of the
// file's own verbs with their own rule texts.
//
// Input: langid (1 byte), a verb position (2 bytes, little-endian, signed), a
// tense id (2 bytes), the length of a word (1 byte) and the word, then the bytes
// of the file.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "engine/lookup.h"
#include "engine/pipeline.h"
#include "engine/verbdb.h"
#include "fuzz/fuzz_input.h"

namespace {

// The file lives in memory: a memfd, opened through its /proc path.
int g_file = -1;
std::string g_path;

void Rewrite(std::string_view bytes) {
  if (ftruncate(g_file, 0) != 0 || pwrite(g_file, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_file = memfd_create("verb.db", MFD_CLOEXEC);
  if (g_file < 0) std::abort();
  g_path = "/proc/self/fd/" + std::to_string(g_file);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const std::uint8_t langid = in.Byte();
  const auto n = static_cast<std::int16_t>(in.U16());
  const std::uint16_t tenseid = in.U16();
  const std::string_view word = in.Bytes(in.Byte());
  Rewrite(in.Rest());

  if (engine::OpenVerbDatabase(g_path) != 0) {
    fuzz::Require(engine::DbVerbCount(langid) == 0 && !engine::DbVerbExists(langid, word),
                  "a file that does not open answers as no database");
    return 0;
  }
  for (int l = 0; l <= 125; ++l) {
    engine::DbLanguageName(l);
    engine::DbVerbCount(l);
  }
  const int count = engine::DbVerbCount(langid);
  for (const int k : {-1, 0, 1, static_cast<int>(n), count, count + 1, 65536 + n}) {
    engine::SStr<engine::kRulesCap> rules;
    std::string name;
    int type = 0;
    engine::DbVerbEntry(langid, k, rules, name, type);
    engine::DbVerbName(langid, k);
    engine::DbVerbType(langid, k);
  }
  // The listing of the verbs of one type, as far as a short run goes.
  for (int i = 1; i <= count && i <= 64; ++i) engine::DbVerbType(langid, i);

  const bool exists = engine::DbVerbExists(langid, word);
  const std::string nearest = engine::DbNearestVerb(langid, word);
  fuzz::Require(!exists || nearest == word, "a verb of the database is its own nearest verb");
  engine::SStr<engine::kRulesCap> rules;
  engine::LookupVerbType(langid, word, "se", rules);

  // The engine on the file's verbs: their own rule texts drive the modules.
  const std::string verb = engine::DbVerbName(langid, n);
  // The walk over words in byte order, over whatever the file holds.
  std::string_view words[] = {verb, word};
  std::sort(std::begin(words), std::end(words));
  std::vector<std::size_t> found;
  engine::DbVerbsAmong(langid, words, found);
  for (const std::string_view v : {std::string_view(verb), word}) {
    engine::InflectVerb(langid, tenseid, v, false);
    engine::InflectVerb(langid, tenseid, v, true);
    engine::FootnoteOf(langid, v);
  }
  engine::CloseVerbDatabase();
  return 0;
}
