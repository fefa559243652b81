// Tense dispatch: a tense id becomes a tense-group dispatcher with the record's
// Mood and Compound set, a tense assembled from other tenses, or a call of the
// module's own builder for the language-specific tense numbers.
#include <initializer_list>
#include <utility>

#include "engine/dispatch.h"
#include "engine/langids.h"
#include "engine/langtable.h"
#include "engine/memo.h"
#include "engine/module.h"
#include "engine/pipeline.h"
#include "engine/postpass.h"
#include "engine/toolkit.h"

namespace engine {
namespace {

// How a langid serves the tense numbers 33 to 244 (Turkish also 31 and 32).
enum class Specific : std::uint8_t {
  None,                       // ""
  Infinitive,                 // the infinitive, whatever the number
  TurkishGroup,               // BuildGroupTense(group, variant, tense id)
  NativeScript,               // BuildTense(t - 40); above 100 the native-script series: t - 140, Compound 1
  Minus40,                    // BuildTense(t - 40)
  Minus100,                   // BuildTense(t - 100)
  Minus100Marked,             // BuildTense(t - 100), then MarkMissingTense with that number
  CompoundPresentParticiple,  // 33 only: the compound present participle
};

constexpr auto kSpecific = ByLang<Specific>()
                               .set({lang::Latin}, Specific::Infinitive)
                               .set({lang::Turkish}, Specific::TurkishGroup)
                               .set({lang::Hindi, lang::Urdu, lang::Tamil}, Specific::NativeScript)
                               .set({lang::rha, lang::Volapuk}, Specific::Minus40)
                               .set({lang::Tagalog, lang::IndoEuropean, lang::Albanian}, Specific::Minus100)
                               .set({lang::Hittite, lang::Mongolian}, Specific::Minus100Marked)
                               .set({lang::Osc}, Specific::CompoundPresentParticiple);

std::string Tense(const VerbRecord& r, int subTense) {
  const LanguageModule* m = ModuleFor(r.LangId);
  return m != nullptr && m->BuildTense != nullptr ? m->BuildTense(r, subTense) : std::string();
}

std::string LanguageSpecific(VerbRecord r, int t) {
  switch (kSpecific[r.LangId]) {
    case Specific::None:
      return {};
    case Specific::Infinitive:
      r.Mood = 0;
      r.Compound = 0;
      return ConjugateInfinitive(r);
    case Specific::TurkishGroup: {
      const LanguageModule* m = ModuleFor(r.LangId);
      if (m == nullptr || m->BuildGroupTense == nullptr) return {};
      return m->BuildGroupTense(r, (t - 31) / 4 + 1, (t - 31) % 4 + 1, t);
    }
    case Specific::NativeScript:
      r.Compound = t > 100 ? 1 : 0;
      return Tense(r, (t > 100 ? t - 100 : t) - 40);
    case Specific::Minus40:
      return Tense(r, t - 40);
    case Specific::Minus100:
      return Tense(r, t - 100);
    case Specific::Minus100Marked: {
      std::string out = Tense(r, t - 100);
      MarkMissingTenseIn(out, r.OwnRules, static_cast<std::uint8_t>(t - 100));
      return out;
    }
    case Specific::CompoundPresentParticiple:
      if (t != 33) return {};
      r.Mood = 0;
      r.Compound = 1;
      return ConjugatePresentParticiple(r);
  }
  return {};
}

// Six cells: head n, then the text, for n = 1 to 6 (heads a "/" list).
std::string Periphrastic(std::string_view heads, std::string_view text, std::string_view tail) {
  std::string& out = State().ResultText;
  out.clear();
  for (int n = 1; n <= 6; ++n) out.append(SlashItemView(heads, n)).append(text).append(tail).append("/");
  return out;
}

// Romanian periphrastic tenses (25 to 27).
std::string Romanian(VerbRecord r, std::uint16_t t) {
  r.Mood = t == 25 ? 1 : 0;
  r.Compound = 0;
  switch (t) {
    case 25: {
      const std::string subjunctive = StripMarks(ConjugatePresent(r));
      std::string& out = State().ResultText;
      out.clear();
      for (int n = 1; n <= 6; ++n) out.append("o så ").append(SlashItemView(subjunctive, n)).append("/");
      return out;
    }
    case 26: {
      const std::string participle = SlashItem(ConjugateParticiple(r, 0), 1);
      return Periphrastic("am/ai/are/avem/aveTi/au/", " så fi ", participle);
    }
    default: {
      std::string infinitive = SlashItem(ConjugateInfinitive(r), 1);
      Delete(infinitive, 1, 2);                      // "a "
      if (r.Reflexive != 0) Delete(infinitive, 1, 3);  // "se "
      return Periphrastic("oi/îi/a/om/îTi/or/", " ", infinitive);
    }
  }
}

// The module's builder of one cell of the nominal forms; nullptr where it has
// none, and the whole list is built for each cell asked for.
CellFn NominalCellBuilder(const VerbRecord& r) {
  const LanguageModule* m = ModuleFor(r.LangId);
  return m != nullptr ? m->BuildNominalCell : nullptr;
}

// A Finnish infinitive case list: for each (mood, case byte) one cell of the
// nominal forms built with that case.
std::string FinnishCases(VerbRecord r, Option option, std::initializer_list<std::pair<int, int>> steps, int cell) {
  std::string out;
  out.reserve(steps.size() * 24);  // a case form and its "/" each, mostly
  r.Compound = 0;
  const CellFn one = NominalCellBuilder(r);
  for (const auto& [mood, value] : steps) {
    const ScopedOption scoped(option, static_cast<std::uint8_t>(value));
    r.Mood = static_cast<std::uint8_t>(mood);
    if (one != nullptr)
      one(r, cell, out);
    else
      out.append(SlashItemView(ConjugatePersonalInfinitive(r), cell));
    out += '/';
  }
  // The nominal forms pass through the archaic filter alone, cell by cell.
  if (one != nullptr) FilterArchaicIn(out);
  return out;
}

// One cell of the nominal forms (M0 C0), closed with "/". The tenses that take
// a cell each are asked for one after the other: a module that cannot make one
// cell alone makes the forms once, and they are kept for the thread's next
// requests, as auxiliaries are.
std::string NominalCell(VerbRecord r, int cell) {
  r.Mood = 0;
  r.Compound = 0;
  if (const CellFn one = NominalCellBuilder(r)) {
    std::string out;
    one(r, cell, out);
    out += '/';
    FilterArchaicIn(out);
    return out;
  }
  static thread_local Memo<KeptForms, 4> memo;
  const std::string forms = FormsOf(memo, 0, r, [&] { return ConjugatePersonalInfinitive(r); });
  return SlashItem(forms, cell) + "/";
}

}  // namespace

std::string ConjugateTense(const VerbRecord& r, std::uint16_t tenseid) {
  const std::uint8_t langid = r.LangId;
  // The dispatcher's own copy of the record, made where it is handed over.
  const auto set = [&r](int mood, int compound) {
    VerbRecord copy = r;
    copy.Mood = static_cast<std::uint8_t>(mood);
    copy.Compound = static_cast<std::uint8_t>(compound);
    return copy;
  };

  switch (tenseid) {
    case 0: return ConjugatePresent(set(0, 0));
    case 1: return ConjugatePresent(set(1, 0));
    case 2: return ConjugatePast(set(0, 0));
    case 3: return ConjugatePast(set(1, 0));
    case 4: return langid == lang::Finnish ? ConjugateConditional(set(1, 0)) : ConjugatePreterite(set(0, 0));
    case 5: return ConjugateFuture(set(0, 0));
    case 6: return ConjugateFuture(set(1, 0));
    case 7: return ConjugateConditional(set(0, 0));
    case 8: return ConjugateImperative(set(0, 0));
    case 9: return langid == lang::Finnish ? ConjugateImperative(set(1, 0)) : ConjugatePluperfect(set(0, 0));
    case 10: return langid == lang::Portuguese ? ConjugatePreterite(set(0, 1)) : ConjugatePresent(set(0, 1));
    case 11: return langid == lang::Portuguese ? ConjugatePreterite(set(1, 1)) : ConjugatePresent(set(1, 1));
    case 12: return ConjugatePast(set(0, 1));
    case 13: return ConjugatePast(set(1, 1));
    case 14: return langid == lang::Finnish ? ConjugateConditional(set(1, 1)) : ConjugatePreterite(set(0, 1));
    case 15: return ConjugateFuture(set(0, 1));
    case 16: return ConjugateFuture(set(1, 1));
    case 17: return ConjugateConditional(set(0, 1));
    case 18:
      // Yiddish offers 18 as the imperative of its second series.
      if (langid == lang::Yiddish) return ConjugateImperative(set(0, 1));
      return ConjugatePersonalInfinitive(set(0, 0));
    case 19:
      switch (State().CurrentLangId) {
        case lang::Portuguese: case lang::Latin: return ConjugatePluperfect(set(0, 1));
        case lang::Finnish: return ConjugatePersonalInfinitive(set(1, 0));
        case lang::Osc: return ConjugateImperative(set(0, 1));
        default: return {};
      }
    case 20:
      if (langid == lang::Latin) {
        const LanguageModule* m = ModuleFor(langid);
        return m != nullptr && m->BuildDictionaryForm != nullptr ? m->BuildDictionaryForm(r) : std::string();
      }
      return ConjugateInfinitive(set(0, 0));
    case 21: return ConjugateGerund(set(0, 0));
    case 22:
      if (langid == lang::Finnish) {
        std::string out;
        out.reserve(96);  // six participles
        for (int mood : {0, 1})
          for (int kind : {1, 2, 3}) out += ConjugateParticiple(set(mood, r.Compound), kind);
        return out;
      }
      return ConjugateParticiple(set(0, 0), 0);
    case 23: return ConjugatePresentParticiple(set(0, 0));
    case 24:
      switch (langid) {
        case lang::Latin: return ConjugatePreterite(set(1, 0));
        case lang::Finnish: return ConjugateImperative(set(0, 1));
        default: return {};
      }
    case 25:
      switch (langid) {
        case lang::Spanish: {
          const ScopedOption variant(Option::EspPastSubjunctiveVariant, 0);
          return ConjugatePast(set(1, 0));
        }
        case lang::Romanian: return Romanian(r, tenseid);
        case lang::Latin: return ConjugatePluperfect(set(1, 0));
        case lang::Finnish: return ConjugateImperative(set(1, 1));
        default: return {};
      }
    case 26:
      switch (langid) {
        case lang::Spanish: {
          const ScopedOption variant(Option::EspPastSubjunctiveVariant, 3);
          return ConjugatePast(set(1, 0));
        }
        case lang::Romanian: return Romanian(r, tenseid);
        case lang::Latin: return ConjugatePreterite(set(1, 1));
        case lang::Finnish: return FinnishCases(r, Option::OptLSuo_2inf, {{0, 2}, {0, 7}, {1, 2}}, 2);
        default: return {};
      }
    case 27:
      switch (langid) {
        case lang::Spanish: {
          const ScopedOption variant(Option::EspPastSubjunctiveVariant, 0);
          return ConjugatePast(set(1, 1));
        }
        case lang::Romanian: return Romanian(r, tenseid);
        case lang::Latin: return ConjugatePluperfect(set(1, 1));
        case lang::Finnish:
          return FinnishCases(r, Option::OptLSuo_3inf, {{0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 7}}, 3);
        case lang::Seto: return NominalCell(r, 2);
        default: return {};
      }
    case 28:
      switch (langid) {
        case lang::Spanish: {
          const ScopedOption variant(Option::EspPastSubjunctiveVariant, 3);
          return ConjugatePast(set(1, 1));
        }
        case lang::Portuguese: return ConjugatePersonalInfinitive(set(0, 1));
        case lang::Latin: return ConjugateImperative(set(0, 1));
        case lang::Finnish: return FinnishCases(r, Option::OptLSuo_4inf, {{0, 1}, {0, 8}}, 4);
        case lang::Seto: return NominalCell(r, 3);
        default: return {};
      }
    case 29:
      switch (langid) {
        case lang::Finnish: return NominalCell(r, 5);
        case lang::Seto: return NominalCell(r, 4);
        default: return {};
      }
    case 30: return ConjugateInfinitive(set(0, 1));
    case 31:
      if (langid == lang::Turkish) return LanguageSpecific(r, tenseid);
      return ConjugateGerund(set(0, 1));
    case 32:
      if (langid == lang::Turkish) return LanguageSpecific(r, tenseid);
      if (langid == lang::Osc || langid == lang::Rsw || langid == lang::Yiddish)
        return ConjugateParticiple(set(0, 1), 0);
      return ConjugatePresentParticiple(set(0, 1));
    default:
      if (tenseid <= 244) return LanguageSpecific(r, tenseid);
      return {};
  }
}

}  // namespace engine
