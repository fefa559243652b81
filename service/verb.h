// The verb class: every member of the Iverb interface, without COM.
//
// The COM server (com/conjugator) and the native command-line client both call
// this class, so they give the same answers. Text comes in and goes out as
// UTF-16; inside, it is code page 1252 engine text. A verb or form argument
// that cannot name a verb (a character the code page lacks, NUL, a character
// of the answers' notation: service/verb_text.h) is answered as a verb the
// library does not know: "", 0 or false.
//
// Process-wide, shared by all objects: the verb database (opened from the
// library's folder by the first live object, and by any object made while it
// is not open; closed by the last object), the evaluator client (connected by
// the first question of an object that needs it when none is, released by the
// last object) and the option bytes.
// Every member, construction and destruction hold one process-wide lock
// (CallLock). Failures leave a member as service::Error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/state.h"

namespace service {

class Tmorpho;
class WideAnswer;

// The folder of the library's data files (verb.db, trans.key, trans.txt): the
// folder of the DLL, or of the native client's executable. Set it before the
// first object is made.
void SetLibraryFolder(std::filesystem::path folder);

class Tverb {
 public:
  Tverb();
  ~Tverb();
  Tverb(const Tverb&) = delete;
  Tverb& operator=(const Tverb&) = delete;

  // One tense of a verb as a form list, or its cell personid when personid > 0
  // ("" beyond the last cell), converted by ToUnicode.
  std::u16string GetInflectionW(std::u16string_view verb, std::int32_t langid, std::int32_t tenseid,
                                std::int32_t personid);
  // The same answer written into out (see WideAnswer).
  void GetInflectionW(std::u16string_view verb, std::int32_t langid, std::int32_t tenseid, std::int32_t personid,
                      WideAnswer& out);
  // The candidate infinitives of an inflected form, each line followed by CR LF;
  // "" without an evaluator.
  std::u16string GetInfinitive(std::u16string_view inflected, std::int32_t langid);
  bool VerbExists(std::u16string_view verb, std::int32_t langid);
  std::int32_t GetVerbType(std::u16string_view verb, std::int32_t langid);
  // As GetInflectionW, for the column of personal pronouns.
  std::u16string GetPronoun(std::u16string_view verb, std::int32_t langid, std::int32_t tenseid,
                            std::int32_t personid);
  void GetPronoun(std::u16string_view verb, std::int32_t langid, std::int32_t tenseid, std::int32_t personid,
                  WideAnswer& out);
  // The verbs of the language stored with type typeid (sign ignored), separated
  // by ";"; at most count of them when count > 0.
  std::u16string GetVerbsofsametype(std::int32_t langid, std::int32_t typeid_, std::int32_t count);
  std::int32_t GetFootnote(std::u16string_view verb, std::int32_t langid);
  // The option properties: a flag stores 1 for any non-zero value, a number its
  // low byte. Changes the conjugations of every object.
  void PutOption(engine::Option option, std::int32_t value);
  std::int32_t GetVerbCount(std::int32_t langid);
  std::u16string GetVerb(std::int32_t langid, std::int32_t id);
  std::u16string GetLanguageName(std::int32_t langid);
  std::u16string GetTranslation(std::int32_t langid, std::int32_t LangId2, std::u16string_view verb);
  // Whether the database was open once this object was made.
  bool DataBaseisopen();
  std::u16string GetTenseNames(std::int32_t langid);
  // Whether the object reaches an evaluator; its first question for one (this
  // or GetInfinitive) connects the process's client when none is.
  bool MorphologyExists();
  // As GetInflectionW, widened with code page 1252 instead of ToUnicode.
  std::u16string GetInflection(std::u16string_view verb, std::int32_t langid, std::int32_t tenseid,
                               std::int32_t personid);

 private:
  // The process's evaluator client, connected when this object first needs
  // it; null when there is none.
  Tmorpho* Evaluator();

  int databaseResult_ = -1;  // what opening the database gave when the object was made; 0: open
  enum class Morphology { NotAsked, Available, Missing };
  Morphology morphology_ = Morphology::NotAsked;
};

}  // namespace service
