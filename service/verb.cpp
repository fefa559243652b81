#include "service/verb.h"

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "engine/listkit.h"
#include "service/backend.h"
#include "service/codepage.h"
#include "service/infinitives.h"
#include "service/lock.h"
#include "service/morpho.h"
#include "service/translation.h"
#include "service/unicode.h"
#include "service/verb_text.h"

namespace service {
namespace {

// What all objects of the process share; guarded by CallLock.
struct Shared {
  std::filesystem::path folder;
  MorphoFactory makeMorpho;
  int liveObjects = 0;
  int databaseResult = -1;
  std::unique_ptr<Tmorpho> morpho;  // the connected evaluator client, made on first use
  int queriesRunning = 0;           // evaluator queries under way (nested ones included)
};

Shared& Process() {
  static Shared shared;
  return shared;
}

std::u16string Widen(std::string_view s) { return Cp1252ToWide(s); }

// A verb or form argument as engine text; false when it names no verb (see
// verb_text.h), which the members answer as a verb they do not know. A text of
// the length of any verb is narrowed on the stack.
class VerbText {
 public:
  [[gnu::always_inline]] explicit VerbText(std::u16string_view s) {
    char* out = small_;
    if (s.size() > sizeof(small_)) {
      large_ = std::make_unique_for_overwrite<char[]>(s.size());
      out = large_.get();
    }
    text_ = {out, s.size()};
    named_ = NarrowVerbText(s, out);
  }
  VerbText(const VerbText&) = delete;
  VerbText& operator=(const VerbText&) = delete;

  explicit operator bool() const { return named_; }
  std::string_view operator*() const { return text_; }

 private:
  char small_[64];
  std::unique_ptr<char[]> large_;
  std::string_view text_;
  bool named_ = false;
};

std::uint16_t Low16(std::int32_t v) { return static_cast<std::uint16_t>(v & 0xFFFF); }

// The forms (or pronouns) of one tense, or one cell of them, as the engine
// leaves them for the thread (backend::InflectVerbText); "" for a text that
// names no verb.
[[gnu::always_inline]] inline std::string_view Inflect(std::u16string_view verb, std::int32_t langid,
                                                      std::int32_t tenseid, std::int32_t personid, bool pronoun) {
  const VerbText text(verb);
  if (!text) return {};
  const std::string_view forms =
      backend::InflectVerbText(engine::NarrowLangId(langid), engine::NarrowTenseId(tenseid), *text, pronoun);
  if (personid > 0) return engine::SlashItemView(forms, personid);
  return forms;
}

}  // namespace

void SetLibraryFolder(std::filesystem::path folder) {
  CallLock lock;
  Process().folder = std::move(folder);
}

void SetMorphoFactory(MorphoFactory factory) {
  CallLock lock;
  Process().makeMorpho = std::move(factory);
}

Tverb::Tverb() {
  CallLock lock;
  Shared& p = Process();
  // The first object opens the database, and so does every object made while
  // it is not open (it was missing, held without sharing or unreadable when
  // last tried). Member calls never try: an object answers from what it found.
  if (p.liveObjects++ == 0 || p.databaseResult < 0) p.databaseResult = backend::OpenVerbDatabase(p.folder / "verb.db");
  databaseResult_ = p.databaseResult;
}

// Connecting costs milliseconds (looking for a running evaluator object, making
// one, entering it in the global interface table) that most objects never
// need, so an object connects on its first question that needs the evaluator
// and answers every later one from what it found then.
Tmorpho* Tverb::Evaluator() {
  Shared& p = Process();
  if (morphology_ == Morphology::NotAsked) {
    if (!p.morpho && p.makeMorpho) {
      try {
        std::unique_ptr<Tmorpho> client = p.makeMorpho();
        if (client) {
          client->SetLanguage(1);  // connects
          // While it connected, this thread may have served a call that
          // connected first: that client stays.
          if (!p.morpho) p.morpho = std::move(client);
        }
      } catch (...) {
        // No evaluator: the object works on without one.
      }
    }
    morphology_ = p.morpho ? Morphology::Available : Morphology::Missing;
  }
  return morphology_ == Morphology::Available ? p.morpho.get() : nullptr;
}

Tverb::~Tverb() {
  CallLock lock;
  Shared& p = Process();
  if (--p.liveObjects == 0) {
    p.morpho.reset();
    backend::CloseVerbDatabase();
    p.databaseResult = -1;
  }
}

std::u16string Tverb::GetInflectionW(std::u16string_view verb, std::int32_t langid, std::int32_t tenseid,
                                     std::int32_t personid) {
  CallLock lock;
  return ToUnicode(langid, Inflect(verb, langid, tenseid, personid, false));
}

void Tverb::GetInflectionW(std::u16string_view verb, std::int32_t langid, std::int32_t tenseid, std::int32_t personid,
                           WideAnswer& out) {
  CallLock lock;
  ToUnicode(langid, Inflect(verb, langid, tenseid, personid, false), out);
}

std::u16string Tverb::GetInfinitive(std::u16string_view inflected, std::int32_t langid) {
  CallLock lock;
  const VerbText word(inflected);
  if (!word) return {};
  Shared& p = Process();
  Tmorpho* morpho = Evaluator();
  if (!morpho) return {};
  // While the evaluator answers, a single-threaded apartment serves incoming
  // calls on this thread, inside this call. A query that starts inside another
  // asks a client of its own: on the shared one it would change the language
  // and the form of the query it interrupts.
  std::unique_ptr<Tmorpho> own;
  if (p.queriesRunning > 0) {
    own = p.makeMorpho ? p.makeMorpho() : nullptr;
    if (!own) return {};
    morpho = own.get();
  }
  struct Running {
    int& count;
    explicit Running(int& c) : count(++c) {}
    ~Running() { --count; }
  } running(p.queriesRunning);
  std::vector<std::string> lines;
  if (!FindInfinitives(*morpho, langid, *word, lines)) return {};
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return Widen(text);
}

bool Tverb::VerbExists(std::u16string_view verb, std::int32_t langid) {
  CallLock lock;
  const VerbText text(verb);
  return text && backend::DbVerbExists(langid, *text);
}

std::int32_t Tverb::GetVerbType(std::u16string_view verb, std::int32_t langid) {
  CallLock lock;
  const VerbText text(verb);
  return text ? backend::VerbTypeOf(engine::NarrowLangId(Low16(langid)), *text) : 0;
}

std::u16string Tverb::GetPronoun(std::u16string_view verb, std::int32_t langid, std::int32_t tenseid,
                                 std::int32_t personid) {
  CallLock lock;
  return ToUnicode(langid, Inflect(verb, langid, tenseid, personid, true));
}

void Tverb::GetPronoun(std::u16string_view verb, std::int32_t langid, std::int32_t tenseid, std::int32_t personid,
                       WideAnswer& out) {
  CallLock lock;
  ToUnicode(langid, Inflect(verb, langid, tenseid, personid, true), out);
}

std::u16string Tverb::GetVerbsofsametype(std::int32_t langid, std::int32_t typeid_, std::int32_t count) {
  CallLock lock;
  const int n = backend::DbVerbCount(langid);
  std::string list;
  int matches = 0;
  for (int i = 1; i <= n; ++i) {
    std::string name;
    int type = 0;
    if (!backend::DbVerbEntry(langid, i, name, type)) break;
    if (std::abs(type) != typeid_) continue;
    list += name + ";";
    if (count > 0 && ++matches >= count) break;
  }
  if (!list.empty()) list.pop_back();
  return Widen(list);
}

std::int32_t Tverb::GetFootnote(std::u16string_view verb, std::int32_t langid) {
  CallLock lock;
  const VerbText text(verb);
  return text ? backend::FootnoteOf(engine::NarrowLangId(langid), *text) : 0;
}

void Tverb::PutOption(engine::Option option, std::int32_t value) {
  CallLock lock;
  if (engine::KindOf(option) != engine::OptionKind::Internal) engine::SetOption(option, value);
}

std::int32_t Tverb::GetVerbCount(std::int32_t langid) {
  CallLock lock;
  return backend::DbVerbCount(langid);
}

std::u16string Tverb::GetVerb(std::int32_t langid, std::int32_t id) {
  CallLock lock;
  return Widen(backend::DbVerbName(langid, static_cast<std::int16_t>(Low16(id))));
}

std::u16string Tverb::GetLanguageName(std::int32_t langid) {
  CallLock lock;
  return Widen(backend::DbLanguageName(Low16(langid)));
}

std::u16string Tverb::GetTranslation(std::int32_t langid, std::int32_t LangId2, std::u16string_view verb) {
  CallLock lock;
  const VerbText text(verb);
  if (!text) return {};
  const TTranslationReader reader(Process().folder);
  if (!reader.FilesPresent()) return {};
  return Widen(reader.Translate(langid, LangId2, *text));
}

bool Tverb::DataBaseisopen() {
  CallLock lock;
  return databaseResult_ >= 0;
}

std::u16string Tverb::GetTenseNames(std::int32_t langid) {
  CallLock lock;
  return Widen(backend::TenseNames(Low16(langid)));
}

bool Tverb::MorphologyExists() {
  CallLock lock;
  return Evaluator() != nullptr;
}

std::u16string Tverb::GetInflection(std::u16string_view verb, std::int32_t langid, std::int32_t tenseid,
                                    std::int32_t personid) {
  CallLock lock;
  return Widen(Inflect(verb, langid, tenseid, personid, false));
}

}  // namespace service
