// The engine's entry points.
#include "engine/pipeline.h"

#include <utility>

#include "engine/module.h"

namespace engine {
namespace {

// Inline: both entry points are a request scope around it.
[[gnu::always_inline]] inline std::string InflectCore(std::uint8_t langid, std::uint16_t tenseid, std::string_view verb,
                                                      bool pronoun) {
  VerbRecord fresh;
  int footnote;
  const VerbRecord& r = IdentifyFresh(langid, verb, fresh, footnote);
  if (r.VerbType == 0) return {};
  if (!pronoun) return ConjugateTense(r, tenseid);
  // The conjugation identifies auxiliaries only, not fresh records: r stays.
  std::string forms = ConjugateTense(r, tenseid);
  return BuildPronouns(r, tenseid, forms);
}

}  // namespace

std::string InflectVerb(std::uint8_t langid, std::uint16_t tenseid, std::string_view verb, bool pronoun) {
  const RequestScope request;
  return InflectCore(langid, tenseid, verb, pronoun);
}

std::string_view InflectVerbText(std::uint8_t langid, std::uint16_t tenseid, std::string_view verb, bool pronoun) {
  const RequestScope request;
  EngineState& s = State();
  s.AnswerRead = true;
  // Made in the storage of the answer before, which it takes back; or, when
  // short, made in place and copied there.
  s.Answer = InflectCore(langid, tenseid, verb, pronoun);
  s.AnswerRead = false;
  return s.Answer;
}

std::uint8_t VerbTypeOf(std::uint8_t langid, std::string_view verb) {
  const RequestScope request;
  if (!HasLanguageModule(langid)) {
    FreshRecord(langid, verb);  // CurrentLangId, as for every langid
    return 0;
  }
  VerbRecord r;
  IdentifyFreshRecord(langid, verb, r);
  return r.VerbType;
}

int FootnoteOf(std::uint8_t langid, std::string_view verb) {
  const RequestScope request;
  VerbRecord r;
  return IdentifyFreshRecord(langid, verb, r);
}

}  // namespace engine
