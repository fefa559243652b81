// Every member of the verb class with any arguments: text as any UTF-16 code
// units, integers of any value, against the data files beside the program and
// the evaluator linked in. A member may fail only as the class fails at its COM
// boundary (service::Error); any other exception is a finding, and so is an
// answer other than an unknown verb's to a text that can name no verb.
//
// Objects come and go as well, the library's folder moving between the data
// files and a folder without them: an object made beside the data files must
// find the database open, whatever objects made elsewhere found.
//
// Input: the member (1 byte; 16: objects come and go), three integers (4 bytes
// each, little-endian, signed: langid, then the member's second and third
// integer), then the text as UTF-16 code units (2 bytes each, little-endian).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/state.h"
#include "fuzz/fuzz_input.h"
#include "service/error.h"
#include "service/linked_morpho.h"
#include "service/verb.h"
#include "service/verb_text.h"
#include "tests/support/program_folder.h"

namespace {

std::unique_ptr<service::Tverb> g_verb;

std::int32_t Int32(fuzz::Input& in) {
  const std::uint32_t lo = in.U16();
  return static_cast<std::int32_t>(lo | std::uint32_t{in.U16()} << 16);
}

// Calls the member; false when it answered a text as it answers a verb it does
// not know ("", 0 or false), or took no text.
bool Call(service::Tverb& v, int member, std::int32_t a, std::int32_t b, std::int32_t c, std::u16string_view s) {
  switch (member) {
    case 0: return !v.GetInflectionW(s, a, b, c).empty();
    case 1: return !v.GetInfinitive(s, a).empty();
    case 2: return v.VerbExists(s, a);
    case 3: return v.GetVerbType(s, a) != 0;
    case 4: return !v.GetPronoun(s, a, b, c).empty();
    case 5: v.GetVerbsofsametype(a, b, c); break;
    case 6: return v.GetFootnote(s, a) != 0;
    case 7: v.GetVerbCount(a); break;
    case 8: v.GetVerb(a, b); break;
    case 9: v.GetLanguageName(a); break;
    case 10: return !v.GetTranslation(a, b, s).empty();
    case 11: v.GetTenseNames(a); break;
    case 12: return !v.GetInflection(s, a, b, c).empty();
    default: {
      // An option put, then a conjugation under it.
      const auto option = static_cast<engine::Option>(static_cast<std::uint32_t>(b) % engine::kOptionCount);
      v.PutOption(option, c);
      return !v.GetInflectionW(s, a, member, 0).empty();
    }
  }
  return false;
}

// Steps by bit: 1 releases the object in use first (the last one closes the
// database), 2 makes another object where there are no data files, 4 asks that
// one for the infinitives of the text. A new object beside the data files is
// then the one in use.
void ObjectsComeAndGo(std::uint32_t steps, std::int32_t langid, std::u16string_view s) {
  const std::filesystem::path data = kolvane_test::ProgramFolder();
  if (steps & 1) g_verb.reset();
  if (steps & 2) service::SetLibraryFolder(data / "no data files here");
  auto other = std::make_unique<service::Tverb>();
  service::SetLibraryFolder(data);
  g_verb = std::make_unique<service::Tverb>();
  fuzz::Require(g_verb->DataBaseisopen(), "an object made beside the data files finds the database open");
  if (steps & 4) other->GetInfinitive(s, langid);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  service::SetLibraryFolder(kolvane_test::ProgramFolder());
  service::SetMorphoFactory([] { return std::make_unique<service::LinkedMorpho>(); });
  g_verb = std::make_unique<service::Tverb>();
  fuzz::Require(g_verb->DataBaseisopen() && g_verb->MorphologyExists(), "the data files and the evaluator are there");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const int member = in.Byte() % 17;
  const std::int32_t a = Int32(in);
  const std::int32_t b = Int32(in);
  const std::int32_t c = Int32(in);
  std::u16string text;
  for (std::string_view rest = in.Rest(); rest.size() >= 2; rest.remove_prefix(2)) {
    text += static_cast<char16_t>(static_cast<unsigned char>(rest[0]) | static_cast<unsigned char>(rest[1]) << 8);
  }
  engine::ResetOptions();
  try {
    if (member == 16) {
      ObjectsComeAndGo(static_cast<std::uint32_t>(b), a, text);
      return 0;
    }
    const bool answered = Call(*g_verb, member, a, b, c, text);
    fuzz::Require(!answered || service::IsVerbText(text), "a text that names no verb is answered as an unknown verb");
  } catch (const service::Error&) {
    // An HRESULT with error info at the COM boundary.
  }
  return 0;
}
