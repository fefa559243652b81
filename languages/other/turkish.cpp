// Turkish (langid 31).
//
// The analyser leaves the infinitive without "mak" or "mek" in Stem (gel for
// gelmek, ara for aramak) and notes in ClassFlag whether it ended in "mek": 1
// gives the front letters of the vowel harmony, 0 the back ones. A verb the
// database lacks, or lists with type 0, takes the type its stem's last vowels
// call for (TurkishVerbType). A type's rule string holds "0v{>xyz}", the three
// vowels that the templates write as "1" (the two-way vowel a/e), "2" (the
// aorist's vowel) and "3" (the four-way vowel). The type's "1" and "3" stand
// only where nothing the form writes before them decides the harmony: right
// after a consonant-final stem (koş+tum, tut+tum) and after a stem vowel the
// tense drops (oyn+uyor, söyl+üyor). After a vowel the form writes, a suffix's
// (koşarım, yüzerim, koşar mıyım) or the stem's last where it stays (oynadım,
// oynayın, söyledim), they follow that vowel. The types of git-, et-, tat-
// and güt- hold "0a{v:t>*d}": the stem's last t becomes *d when the tense's
// first person begins with a vowel (gi*diyorum, but git+tim); ye- and de- have
// "0a{v:e>*i}" (y*iy+eceğim, but yemeyeceğim). A key of a group number and
// "a" ("5a{f>t}") would respell the stem in every tense of that group; the type
// table holds none today.
//
// Apart from the infinitive every tense is built from templates, one per
// person, kept in the ending list: tense t reads items (t - 1) * 6 + 1 to
// (t - 1) * 6 + 6 (AppendTemplate says how they are written). Tenses past the
// end of the list read empty templates and give the bare stem. Marks: "+" where
// a vowel-final stem meets its tense (ar+Iyorum, aray+acaGIm), "+t" for the
// past consonant after a voiceless stem end (yap+tIm), and the "*" that the
// type's respelling writes. G, I and S stand for ğ, ı and ş.
#include "languages/other/turkish.h"

#include <algorithm>
#include <array>

#include "engine/toolkit.h"
#include "languages/shared/frame.h"
#include "languages/shared/rule_ops.h"

using engine::SStr;
using engine::VerbRecord;

namespace taiv_tur {
namespace {

constexpr rule_ops::LanguageTables kTables{31, ""};

using Cell = SStr<engine::kCellCap>;
using Stem = SStr<engine::kStemCap>;

constexpr std::array<bool, 256> LetterSet(std::string_view letters) {
  std::array<bool, 256> set{};
  for (char c : letters) set[static_cast<unsigned char>(c)] = true;
  return set;
}

// The eight vowels; a stem ending in one takes a buffer letter or loses it at
// the seam (aray+acaGIm, ar+Iyorum).
constexpr std::string_view kVowels = "aIoueiöü";
constexpr auto kIsVowel = LetterSet(kVowels);
bool IsVowel(char c) { return kIsVowel[static_cast<unsigned char>(c)]; }

// Stem ends after which the past consonant is voiceless: yap+tIm, but geldim.
constexpr auto kIsVoiceless = LetterSet("Sfhkpstç");

// The letter each placeholder stands for after a "mak" (back) and a "mek"
// (front) infinitive: yapacaGIm, geleceGim.
struct Harmony {
  char placeholder;
  char back;
  char front;
};
constexpr Harmony kHarmony[] = {{'a', 'a', 'e'}, {'i', 'I', 'i'}, {'o', 'o', 'ö'}, {'u', 'u', 'ü'}};

// What a tense resolves once for the templates of all its persons.
struct Resolution {
  std::string_view vowels;  // the type's letters for "1", "2" and "3"
  bool front = false;       // the harmony's front letters
  std::string_view past;    // what "{d}" becomes; "" leaves it as written
  char kept = '\0';         // the stem's last vowel where the tense keeps it
};

// The two-way (a/e) and the four-way (ı/i/u/ü) vowel after a vowel: back or
// front, and for the four-way one rounded or not.
char TwoWayAfter(char vowel) { return std::string_view("eiöü").find(vowel) != std::string_view::npos ? 'e' : 'a'; }
char FourWayAfter(char vowel) {
  switch (vowel) {
    case 'a':
    case 'I': return 'I';
    case 'e':
    case 'i': return 'i';
    case 'o':
    case 'u': return 'u';
    default: return 'ü';
  }
}

// out += the template with its placeholders resolved: "2" by the type's
// aorist vowel; "1" and "3" by the type's vowels or, after a vowel of the
// suffix or the stem's kept last vowel, by that vowel's harmony (a digit is
// left out where the type has no vowels); "{a}", "{i}", "{o}" and "{u}" by
// their harmony letters, except that "{i}" after a vowel is that vowel's
// four-way vowel (koşsun mu?); and the template's last "{d}" by the past
// consonant. Everything else stands as written: blanks, "?", the placeholder
// letters G I S, and parentheses, which show letters a form may take
// ("3n(3z)": gelin, geliniz) and stay in the answer, or, with ";-", hold two
// forms that ExpandAlternation writes out.
void AppendTemplate(Cell& out, std::string_view tpl, const Resolution& how) {
  const std::size_t lastPast = how.past.empty() ? std::string_view::npos : engine::FindLast(tpl, "{d}");
  char before = how.kept;  // the last vowel written so far, '\0' for none
  const auto put = [&](char letter) {
    out += letter;
    if (IsVowel(letter)) before = letter;
  };
  for (std::size_t i = 0; i < tpl.size(); ++i) {
    const char c = tpl[i];
    if (c >= '1' && c <= '3') {
      const auto n = static_cast<std::size_t>(c - '1');
      if (n >= how.vowels.size()) continue;
      if (before == '\0' || c == '2')
        put(how.vowels[n]);
      else
        put(c == '1' ? TwoWayAfter(before) : FourWayAfter(before));
      continue;
    }
    if (c == '{' && i + 2 < tpl.size() && tpl[i + 2] == '}') {
      const char p = tpl[i + 1];
      if (i == lastPast) {
        out += how.past;
        i += 2;
        continue;
      }
      const Harmony* h = nullptr;
      for (const Harmony& row : kHarmony)
        if (row.placeholder == p) h = &row;
      if (h != nullptr) {
        put(p == 'i' && before != '\0' ? FourWayAfter(before) : how.front ? h->front : h->back);
        i += 2;
        continue;
      }
    }
    put(c);
  }
}

// The type's "0a{v:f>t}": a stem respelling before an ending that begins with a
// vowel.
struct VowelSeam {
  explicit VowelSeam(std::string_view rules)
      : rule(rule_ops::FindRule("0a", rules)), active(rule && rule.from.view().find("v:") != std::string_view::npos) {}
  // The respelling, when the ending (resolved) begins with a vowel: the text
  // after "v:" becomes the to-part.
  void ApplyBefore(Stem& stem, std::string_view ending) const {
    if (active && !ending.empty() && IsVowel(ending.front()))
      stem = engine::ReplaceLast(stem, rule.from.view().substr(2), rule.to);
  }

  rule_ops::Rule rule;
  bool active;
};

}  // namespace

SStr<2> LastVowels(std::string_view word) {
  word = word.substr(0, engine::kStemCap);
  SStr<2> found;
  for (std::size_t i = word.size(); i-- > 0 && found.size() < 2;)
    if (IsVowel(word[i])) found += word[i];
  if (found.size() == 1) found += ' ';
  return found;
}

int TurkishVerbType(const VerbRecord& r) {
  const std::string_view s = r.Stem.view().substr(0, static_cast<std::size_t>(std::max(r.Stem.size() - 3, 0)));
  const char last = engine::LastChar(s);
  switch (last) {
    case 'a': return 20;
    case 'I': return 21;
    case 'o': return 22;
    case 'u': return 23;
    case 'e': return 25;
    case 'i': return 26;
    case 'ö': return 27;
    case 'ü': return 28;
    default: break;
  }
  const SStr<2> vowels = LastVowels(s);
  if (vowels.empty()) return 0;
  const char before = vowels.at(2);
  const bool one = before == ' ';
  switch (vowels.at(1)) {
    case 'a': return one ? 10 : 11;
    case 'I': return !one && before == 'a' ? 11 : 10;
    case 'o': return one && last == 'l' ? 13 : 30;
    // tutmak: tutar; bulmak: bulur.
    case 'u': return one && std::string_view("mnstçyr").find(last) != std::string_view::npos ? 10 : 13;
    case 'e': return !one || last == 'l' || last == 'r' ? 16 : 15;
    case 'i': return !one || last == 'l' ? 16 : 15;
    case 'ö': return one && (last == 'l' || last == 'r') ? 18 : 31;
    case 'ü': return one ? 31 : 18;
    default: return 0;
  }
}

void ExpandAlternation(Cell& cell) {
  const std::string_view c = cell;
  const std::size_t open = c.find('(');
  const std::size_t or_ = c.find(";-");
  const std::size_t close = c.find(')');
  if (open == std::string_view::npos || or_ == std::string_view::npos || close == std::string_view::npos ||
      !(open < or_ && or_ < close))
    return;
  const std::string_view a = c.substr(0, open);
  const std::string_view b = c.substr(open + 1, or_ - open - 1);
  const std::string_view alt = c.substr(or_ + 2, close - or_ - 2);
  const std::string_view d = c.substr(close + 1);
  rule_ops::SetCell(cell, {a, b, d, ";", a, alt, d});
}

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  r.ConjClass = 0;
  r.VerbType = 0;
  r.Reflexive = 0;
  const bool front = engine::EndsWith(r.Stem, "mek");
  if (!front && !engine::EndsWith(r.Stem, "mak")) return;
  r.ClassFlag = front ? 1 : 0;
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  if (r.VerbType == 0 &&
      (engine::EndsWith(r.Stem, "armak") || engine::EndsWith(r.Stem, "anmak") || engine::EndsWith(r.Stem, "almak")))
    r.VerbType = 11;
  if (r.VerbType == 0 && r.Stem.size() > 3) r.VerbType = static_cast<std::uint8_t>(TurkishVerbType(r));
  if (r.VerbType > 0) r.Stem.cut(r.Stem.size() - 3);
}

std::string BuildInfinitive(VerbRecord r) { return rule_ops::Cat({r.Stem, r.ClassFlag == 1 ? "mek/" : "mak/"}); }

std::string BuildTense(VerbRecord r, int group, int /*variant*/, int tenseId) {
  const std::string_view rules = kTables.TypeRules(r.VerbType);
  const rule_ops::Rule vowels = rule_ops::FindRule("0v", rules);
  const int base = (tenseId - 1) * 6;
  const auto item = [&](int person) { return kTables.SuffixItem(base + person).substr(0, engine::kCellCap); };
  Stem& stem = r.Stem;

  if (const auto respell = rule_ops::FindRule(rule_ops::SubTenseKey(group, 'a'), rules)) stem = respell.ApplyTo(stem);

  // The first person's marker sets the seam of the whole tense: "{v-}" drops a
  // stem's last vowel, "{vy}" puts a y behind it; a consonant-final stem stays
  // as it is.
  std::string_view first = item(1);
  char kept = IsVowel(engine::LastChar(stem)) ? engine::LastChar(stem) : '\0';
  if (const std::size_t marker = first.find("{v"); marker != std::string_view::npos) {
    if (kept != '\0') {
      const char letter = engine::At(first, static_cast<int>(marker) + 3);
      if (letter == '-') {
        stem.cut(stem.size() - 1);
        kept = '\0';
      } else if (letter != '\0') {
        stem += letter;
      }
      stem += '+';
    }
    if (const std::size_t end = first.find('}'); end != std::string_view::npos) first.remove_prefix(end + 1);
  }

  Resolution how{vowels.to.view().substr(0, 3), r.ClassFlag == 1, {}, kept};
  if (first.find("{d}") != std::string_view::npos)
    how.past = kIsVoiceless[static_cast<unsigned char>(engine::LastChar(stem))] ? "+t" : "d";

  Cell head;
  AppendTemplate(head, first, how);
  const VowelSeam seam(rules);
  seam.ApplyBefore(stem, head);

  rule_ops::Cells cells;
  cells[1] = stem;
  cells[1] += head;
  for (int person = 2; person <= 6; ++person) {
    cells[person] = stem;
    AppendTemplate(cells[person], item(person), how);
  }

  switch (tenseId) {
    case 51: {
      // The 2nd plural is built as if it began the tense: the empty first
      // person leaves the stem untouched, and would leave a vowel-final stem
      // without its y (araIn) and git- without its respelling (gitin).
      Stem own = stem;
      Cell ending;
      AppendTemplate(ending, item(5), how);
      if (IsVowel(engine::LastChar(own))) {
        own += 'y';
        own += '+';
      }
      seam.ApplyBefore(own, ending);
      rule_ops::SetCell(cells[5], {own, ending});
      [[fallthrough]];
    }
    case 53:
      cells[1].clear();
      cells[4].clear();
      break;
    case 52:
    case 54:
      for (int person : {1, 2, 4, 5}) cells[person].clear();
      break;
    default:
      break;
  }

  for (int person = 1; person <= 6; ++person)
    if (cells[person].view().find(";-") != std::string_view::npos) ExpandAlternation(cells[person]);
  return rule_ops::JoinCells(cells, 6);
}

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildInfinitive = BuildInfinitive,
    .BuildGroupTense = BuildTense,
};

}  // namespace taiv_tur
