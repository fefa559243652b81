// The engine's entry points with any verb, langid, tense id, person id and
// pronoun switch, under any two option bytes, against the verb.db beside the
// program; and the reading of each cell of the answer into forms.
//
// Input: langid (1 byte), tense id (2 bytes, little-endian), person id (1 byte,
// signed), switches (1 byte: bit 0 the pronoun column), two options as an
// (option number, value) byte pair each, then the verb.
#include <cstdint>
#include <string>

#include "engine/cell_forms.h"
#include "engine/listkit.h"
#include "engine/pipeline.h"
#include "engine/state.h"
#include "engine/verbdb.h"
#include "fuzz/fuzz_input.h"
#include "tests/support/program_folder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::OpenVerbDatabase((kolvane_test::ProgramFolder() / "verb.db").string());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const std::uint8_t langid = in.Byte();
  const std::uint16_t tenseid = in.U16();
  const auto personid = static_cast<std::int8_t>(in.Byte());
  const bool pronoun = (in.Byte() & 1) != 0;
  engine::ResetOptions();
  for (int k = 0; k < 2; ++k) {
    const int option = in.Byte() % engine::kOptionCount;
    engine::SetOption(static_cast<engine::Option>(option), in.Byte());
  }
  const std::string_view verb = in.Rest();

  const std::string forms = engine::InflectVerb(langid, tenseid, verb, pronoun);
  // Nothing of one request may reach the next.
  fuzz::Require(engine::InflectVerb(langid, tenseid, verb, pronoun) == forms, "the same request answers the same");
  if (personid > 0) engine::SlashItem(forms, personid);
  // The forms read from a cell, as the infinitive search reads them.
  for (int p = 1, cells = engine::SlashCount(forms); p <= cells; ++p) {
    const std::string_view cell = engine::SlashItemView(forms, p);
    for (const engine::CellForm& f : engine::CellForms(cell))
      fuzz::Require(engine::CellHoldsForm(cell, f.text), "a cell holds every form read from it");
  }
  const std::uint8_t type = engine::VerbTypeOf(langid, verb);
  const int footnote = engine::FootnoteOf(langid, verb);
  fuzz::Require(type != 0 || footnote == 0, "a word that is no verb has no footnote");
  fuzz::Require(type != 0 || engine::InflectVerb(langid, tenseid, verb, !pronoun).empty(),
                "a word that is no verb has no forms");
  engine::ResetOptions();
  return 0;
}
