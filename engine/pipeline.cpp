// The engine's entry points.
#include "engine/pipeline.h"

#include <utility>

#include "engine/module.h"

namespace engine {
namespace {

std::string InflectCore(std::uint8_t langid, std::uint16_t tenseid, std::string_view verb, bool pronoun) {
  VerbRecord r;
  IdentifyFreshRecord(langid, verb, r);
  if (r.VerbType == 0) return {};
  std::string forms = ConjugateTense(r, tenseid);
  if (!pronoun) return forms;
  return BuildPronouns(r, tenseid, forms);
}

}  // namespace

std::string InflectVerb(std::uint8_t langid, std::uint16_t tenseid, std::string_view verb, bool pronoun) {
  const RequestScope request;
  return InflectCore(langid, tenseid, verb, pronoun);
}

std::string_view InflectVerbText(std::uint8_t langid, std::uint16_t tenseid, std::string_view verb, bool pronoun) {
  const RequestScope request;
  std::string answer = InflectCore(langid, tenseid, verb, pronoun);
  EngineState& s = State();
  // The answer before has been read: its storage takes a later one, unless
  // the spare storage is larger.
  if (s.Answer.capacity() > s.SpareAnswer.capacity()) s.SpareAnswer = std::move(s.Answer);
  s.Answer = std::move(answer);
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
