// The pronoun column: one cell for each cell of a tense's form list, holding the
// personal pronoun of that person, a label, or nothing.
#include <cstdio>

#include "engine/langids.h"
#include "engine/module.h"
#include "engine/pipeline.h"
#include "engine/tables.h"
#include "engine/toolkit.h"

namespace engine {
namespace {

// Two backslashes once the escapes are read. It serves both as a form cell to compare with and as
// a mark put in front of a pronoun.
constexpr std::string_view kScriptMarker = "\\\\";

// The native-script routine of the languages whose tenses 100 to 200 are a
// second series in their own script; null while the module lacks it.
ScriptFn NativeScript(std::uint8_t langid) {
  const LanguageModule* m = ModuleFor(langid);
  if (m == nullptr) return nullptr;
  // The chosen routine may itself be null even when the module exists, so callers must test the
  // result.
  return langid == lang::Urdu ? m->RomanToArabicScript : m->AddScriptMarker;
}

// Works directly in the shared FormSlots rather than in cells of its own, so whatever they held
// before is overwritten. It keeps a reference to the record and a view of the forms, and both must
// outlive it.
class Column {
 public:
  Column(const VerbRecord& r, std::uint16_t tenseid, std::string_view forms)
      : r_(r), t_(tenseid), forms_(forms), cells_(State().FormSlots) {}

  std::string Build() {
    // Reflexive serves as the row number in the pronoun table; row 0 is that of verbs that are not
    // reflexive.
    for (int p = 1; p <= 6; ++p) cells_[p] = Row(r_.Reflexive, p);
    // The slots are shared, so cells 7 and 8 could otherwise show text left by earlier work.
    cells_[7].clear();
    cells_[8].clear();
    // Tenses from 20 up start out empty; a language that wants pronouns there must fill them again
    // in Apply.
    if (t_ > 19) Clear(1, 6);
    Apply();
    // Counted before ResultText is cleared, so a forms view into that same string has been fully
    // read by then.
    const int n = SlashCount(forms_);
    std::string& out = State().ResultText;
    out.clear();
    // The answer has as many cells as the form list has slashes: three slashes give cells 1 to 3
    // even if more were filled, and cells past 8 come out empty.
    for (int p = 1; p <= n; ++p) out.append(p <= 8 ? cells_[p].view() : std::string_view()).append("/");
    return out;
  }

 private:
  std::string_view Row(int row, int person) const { return PronounItem(r_.LangId, row, person); }
  void Fill(int row, int from, int to) {
    for (int p = from; p <= to; ++p) cells_[p] = Row(row, p);
  }
  void FillVerbRow() { Fill(r_.Reflexive, 1, 6); }
  void Clear(int from, int to) {
    for (int p = from; p <= to; ++p) cells_[p].clear();
  }
  // Both ends are included.
  bool Between(int lo, int hi) const { return t_ >= lo && t_ <= hi; }
  // An empty list gives a null character, so callers can compare without a test of their own.
  char FirstLetter() const { return forms_.empty() ? '\0' : forms_.front(); }
  // Cells 1 to n := item p of a "/" list of labels.
  void Labels(std::string_view list, int n) {
    for (int p = 1; p <= n; ++p) cells_[p] = SlashItemView(list, p);
  }
  // The verb's pronoun where the form exists (Hindi, Urdu, Tamil, rha).
  void WhereFormExists() {
    for (int p = 1; p <= 6; ++p) cells_[p] = SlashItemView(forms_, p).empty() ? std::string_view() : Row(r_.Reflexive, p);
  }

  void Apply();

  const VerbRecord& r_;
  const std::uint16_t t_;
  const std::string_view forms_;
  FormSlotArray& cells_;
};

// Adjusts the cells Build has prepared. A language without a case keeps them: the verb's own row
// below tense 20, nothing from there on.
void Column::Apply() {
  const Options& o = Opt();
  const bool notReflexive = r_.Reflexive == 0;
  switch (r_.LangId) {
    case lang::Spanish:
      if (o.optLEsp_voseo != 0 && t_ < 20 && notReflexive) cells_[2] = "vos";
      // Build has emptied these tenses, so the row is filled again and "vos" has to be set a
      // second time on top of it.
      if (Between(25, 28)) {
        FillVerbRow();
        if (o.optLEsp_voseo != 0 && notReflexive) cells_[2] = "vos";
      }
      // Must come last, since it overrules both "vos" and the row filled for tenses 25 to 28.
      if (o.optLEsp_pronoun == 0) Clear(1, 6);
      break;
    case lang::Portuguese:
      if (o.optLPor_pronoun == 0) Clear(1, 6);
      break;
    case lang::French:  // elision before a vowel or a mute "h"
      // Only the start of the first cell counts, because only cell 1 is elided: "aime" gives "j'",
      // and so does "habite" unless the verb is of VerbType 33.
      if (t_ < 9) {
        const std::string stripped = StripMarks(forms_);
        if (!stripped.empty() && IsVowel(stripped.front())) {
          cells_[1] = "j'";
        } else if (FirstLetter() == 'h' && r_.VerbType != 33) {
          cells_[1] = "j'";
        }
      }
      break;
    case lang::Latin:
      if (o.OptLLat_pronoun == 0) Clear(1, 6);
      break;
    case lang::Finnish:
      switch (t_) {
        case 1: case 3: case 4: case 6: case 9: case 11: case 13: case 14: case 16:
          Clear(1, 6);
          break;
        case 8:
          cells_[1].clear();
          // Wraps the pronoun already in the cell, which works because Build leaves tenses below
          // 20 filled.
          for (int p = 2; p <= 6; ++p) cells_[p] = "(" + cells_[p] + ")";
          break;
        case 24:
          for (int p = 1; p <= 6; ++p) {
            if (p == 3 || p == 6) {
              // Read from the table again, as Build has already emptied the cell for this tense.
              cells_[p] = std::string("(").append(Row(r_.Reflexive, p)).append(")");
            } else {
              cells_[p].clear();
            }
          }
          break;
        default:
          if (o.OptLSuo_pronoun == 0) Clear(1, 6);
          break;
      }
      if (t_ > 19 && t_ != 24) Clear(1, 6);
      break;
    case lang::Seto:
      if (t_ == 28) cells_[1] = "nud-part.";
      if (t_ == 29) cells_[1] = "tud-part.";
      break;
    case lang::Esperanto:  // the participle labels
      if (t_ == 22) Fill(1, 1, 6);
      break;
    case lang::Gothic:  // singular, dual, plural
      // Reaches cells 7 and 8, which the usual six persons leave empty, and takes row 0 whatever
      // Reflexive says.
      if (t_ < 20) Fill(0, 1, 8);
      break;
    case lang::OldSwedish:
      if (t_ == 9) Clear(1, 6);
      break;
    case lang::Swedish:
      if (o.OptLSve_archaism == 2) cells_[5] = "I";
      break;
    case lang::German:
    case lang::Danish:
      // Row 0 replaces the reflexive row, so a reflexive verb shows the plain pronouns here.
      if (t_ < 20) Fill(0, 1, 6);
      break;
    case lang::Dutch:  // impersonal verbs
      // An "I" anywhere in the verb's own rules is enough, in every tense. Cell 3 is also the one
      // MarkImpersonal keeps for that key.
      if (Pos('I', r_.OwnRules) > 0) {
        Clear(1, 6);
        cells_[3] = "het";
      }
      break;
    case lang::Welsh:
    case lang::Irish:
      if (t_ < 20) {
        Fill(0, 1, 7);
      } else {
        Clear(1, 7);
      }
      break;
    case lang::Turkish:
      // Puts back the pronouns Build removed from tense 20 up, leaving tense 20 itself empty.
      if (t_ != 20) FillVerbRow();
      break;
    case lang::hai:
      if (t_ == 0 || t_ == 2 || t_ == 4) {
        // The first letter of the first form picks the row for all six persons: row 0 before a
        // vowel, row 1 otherwise.
        Fill(IsVowel(FirstLetter()) ? 0 : 1, 1, 6);
      } else if (t_ == 10 || t_ == 15) {
        Fill(1, 1, 6);
      } else if (t_ == 7) {
        Fill(1, 1, 6);
        cells_[1] = "mwen";
      } else if (t_ != 8 && t_ != 20) {
        Fill(0, 1, 6);
      }
      break;
    case lang::stl:
      if (t_ == 8) {
        Clear(1, 6);
        cells_[5] = "ou";
      }
      break;
    case lang::mrt:
      if (t_ == 8) Clear(1, 6);
      break;
    case lang::pap:
      // Appended to the pronoun already there, not put in its place.
      if (t_ == 2) cells_[3] += "l";
      if (t_ == 8) Clear(1, 6);
      break;
    case lang::fcj:
      if (Between(0, 7) || Between(9, 19)) {
        // The choice is the reverse of that for hai: a vowel takes row 1.
        Fill(IsVowel(FirstLetter()) ? 1 : 0, 1, 6);
      } else if (t_ > 20) {
        Fill(0, 1, 6);
      }
      break;
    case lang::Jiwarli:  // clause forms
      if (t_ == 0) Labels("Usitative/Past/Present/Future/Imperative/Irrealis/", 6);
      // Eight labels, so cells 7 and 8 are used as well.
      if (t_ == 1) Labels("ImperfSS/ImperfDS/PerfSS/PerfDS/PurpSS/PurpDS/Intentive/Might/", 8);
      break;
    case lang::Hindi:
    case lang::Urdu:
    case lang::Tamil:
      // Three ranges follow: none below 41, pronouns beside existing forms up to 99, and native
      // script from 100 to 200. Above 200 the cells stay as Build emptied them.
      if (t_ < 41) {
        Clear(1, 6);
      } else if (t_ <= 99) {
        WhereFormExists();
      } else if (t_ <= 200) {
        const ScriptFn script = NativeScript(r_.LangId);
        for (int p = 1; p <= 6; ++p) {
          // A form cell holding the bare marker has no form to go with, so it gets no pronoun;
          // without a script routine the whole column stays empty.
          if (SlashItemView(forms_, p) == kScriptMarker || script == nullptr) {
            cells_[p].clear();
          } else {
            cells_[p] = script(Row(r_.Reflexive, p));
          }
        }
      }
      break;
    case lang::rha:
      if (Between(41, 99)) WhereFormExists();
      break;
    case lang::Wolof:
      Clear(1, 6);
      break;
    case lang::Osc:  // person labels, with the dual
      if (t_ < 20) Fill(0, 1, 8);
      break;
    case lang::Rsw:
      if (Between(10, 19))
        for (int p = 1; p <= 6; ++p) cells_[p] = std::string(kScriptMarker).append(cells_[p].view());
      break;
    case lang::Etruscan:
      if (t_ == 0) {
        Fill(0, 1, 6);
      } else if (t_ == 1) {
        cells_[1] = "Preterite";
      } else if (t_ == 2) {
        Fill(1, 1, 6);
      } else if (t_ == 8) {
        cells_[1] = "Imperative I";
        cells_[2] = "Imperative II";
      } else {
        cells_[1].clear();
      }
      break;
    case lang::Yiddish:  // tenses 10 to 19 are the second series
      if (t_ < 10) {
        Fill(0, 1, 6);
      } else if (t_ <= 19) {
        // Built from row 0 rather than from the cell, so a reflexive verb gets the same pronouns
        // in both series.
        for (int p = 1; p <= 6; ++p) cells_[p] = std::string(kScriptMarker).append(Row(0, p));
      }
      break;
    case lang::IndoEuropean:  // person labels
      // Needed because Build has emptied everything from tense 20 up.
      if (Between(100, 200)) Fill(0, 1, 6);
      break;
    case lang::Hausa:  // person labels
      if (t_ < 20) Fill(0, 1, 7);
      break;
    case lang::Mongolian:
      if (Between(101, 107)) {
        Fill(0, 1, 6);
      } else if (t_ == 108 || t_ == 110) {
        // Tense 108 gets "1." to "3." and tense 110 "1." to "8."; a single digit, the point and
        // the closing null fit easily in the buffer.
        for (int p = 1; p <= (t_ == 108 ? 3 : 8); ++p) {
          char label[8];
          std::snprintf(label, sizeof label, "%d.", p);
          cells_[p] = label;
        }
      }
      break;
    default:
      break;
  }
}

}  // namespace

// The record is taken by value and outlives the temporary Column that refers to it. The caller
// receives a copy, while ResultText keeps the same text until it is next overwritten.
std::string BuildPronouns(VerbRecord r, std::uint16_t tenseid, std::string_view forms) {
  return Column(r, tenseid, forms).Build();
}

}  // namespace engine
