#include "languages/finnic/finnish_phonology.h"

#include <algorithm>
#include <array>

#include "engine/toolkit.h"
#include "languages/shared/rule_ops.h"

namespace taiv_Suo {
namespace {

constexpr int kWordCap = Word::capacity();

// The ending classifier, tried in order: ending, group, type. After it, a
// vowel + "ä" gives type 3 and a vowel + "a" type 2, both of group 1.
constexpr rule_ops::EndingClass kInfinitiveEndings[] = {
    {"rvota", 4, 45}, {"etä", 6, 18}, {"eta", 6, 17}, {"itä", 5, 14}, {"ita", 5, 13}, {"ätä", 4, 12},
    {"ata", 4, 11},   {"stä", 3, 9},  {"sta", 3, 8},  {"tä", 4, 12},  {"ta", 4, 11},  {"llä", 3, 5},
    {"lla", 3, 4},    {"nnä", 3, 7},  {"nna", 3, 6},  {"rrä", 3, 10}, {"rra", 3, 10}, {"dä", 2, 16},
    {"da", 2, 15},
};

// The first row of the classifier whose ending ends the word; nullptr when none
// does. The last two letters are compared first: most rows differ there.
const rule_ops::EndingClass* EndingRow(std::string_view word) {
  static_assert(std::ranges::all_of(kInfinitiveEndings, [](const auto& row) { return row.ending.size() >= 2; }));
  if (word.size() < 2) return nullptr;
  const char beforeLast = word[word.size() - 2];
  const char last = word.back();
  for (const auto& row : kInfinitiveEndings) {
    const std::string_view e = row.ending;
    if (e.back() == last && e[e.size() - 2] == beforeLast && engine::EndsWith(word, e)) return &row;
  }
  return nullptr;
}

// The three letters before the last that mark a word as no verb (kasida).
constexpr std::string_view kNoVerbGroups[] = {"sid", "lid", "ind", "säd", "sad", "isa", "isä"};
static_assert(std::ranges::all_of(kNoVerbGroups, [](std::string_view g) { return g.size() == 3; }));

// Gradation pairs, tried in this order; only the first whose from-text occurs
// in the word is considered.
struct GradePair {
  std::string_view from;
  std::string_view to;
  int before = 0;  // letters of from before its "-"
  int after = 0;   // and after it

  constexpr GradePair(std::string_view f, std::string_view t)
      : from(f), to(t), before(static_cast<int>(f.find('-'))), after(static_cast<int>(f.size() - f.find('-') - 1)) {}
};
// Strong to weak: ot-ta gives *o-ta (otan), lu-ke gives *lu-e (luen).
constexpr std::array<GradePair, 14> kWeakGrade{{
    {"k-k", "-k"},
    {"p-p", "-p"},
    {"t-t", "-t"},
    {"n-k", "n-g"},
    {"m-p", "m-m"},
    {"l-t", "l-l"},
    {"n-t", "n-n"},
    {"r-t", "r-r"},
    {"-t", "-d"},
    {"r-ke", "r-je"},
    {"-p", "-v"},
    {"l-ke", "l-je"},
    {"h-ke", "h-je"},
    {"-k", "-"},
}};
// Weak to strong: läm-met gives *läm-pet (lämpenee), hy-pät gives *hyp-pät.
constexpr std::array<GradePair, 14> kStrongGrade{{
    {"r-je", "r-ke"},
    {"h-je", "h-ke"},
    {"l-je", "l-ke"},
    {"n-g", "n-k"},
    {"m-m", "m-p"},
    {"l-l", "l-t"},
    {"n-n", "n-t"},
    {"r-r", "r-t"},
    {"-k", "k-k"},
    {"-p", "p-p"},
    {"-t", "t-t"},
    {"-d", "-t"},
    {"-v", "-p"},
    {"-", "-k"},
}};

// The toolkit's vowels (a table: the passes ask for every letter).
bool Vowel(char c) { return engine::IsVowel(c); }

// Every from-text holds one "-" (Letters::contains looks for them there).
constexpr bool OneBreakEach(const std::array<GradePair, 14>& pairs) {
  for (const GradePair& pair : pairs) {
    int breaks = 0;
    for (char c : pair.from) breaks += c == '-';
    if (breaks != 1) return false;
  }
  return true;
}
static_assert(OneBreakEach(kWeakGrade) && OneBreakEach(kStrongGrade));

bool IsHarmonicBack(char c) { return c == 'a' || c == 'u' || c == 'o'; }
bool IsHarmonicFront(char c) { return c == 'ä' || c == 'y' || c == 'ö'; }

// A word of at most 60 letters, worked on in place with 1-based reads that
// give 0 outside it. An insertion that would make it longer loses its last
// letter, as the capacity cuts it.
class Letters {
 public:
  explicit Letters(std::string_view s) : n_(static_cast<int>(std::min<std::size_t>(s.size(), kWordCap))) {
    engine::MoveChars(c_, s.data(), static_cast<std::size_t>(n_));
  }

  int size() const { return n_; }
  std::string_view view() const { return {c_, static_cast<std::size_t>(n_)}; }
  char at(int i) const { return i >= 1 && i <= n_ ? c_[i - 1] : '\0'; }
  bool vowelAt(int i) const { return Vowel(at(i)); }
  bool consonantAt(int i) const {
    const char c = at(i);
    return c != '\0' && !Vowel(c);
  }

  // text before position i (below 1: at the front; past the end: appended).
  void insert(int i, std::string_view text) {
    i = std::clamp(i, 1, n_ + 1);
    const int len = static_cast<int>(text.size());
    const int kept = std::min(n_ - (i - 1), kWordCap - (i - 1) - len);  // letters after i that still fit
    if (kept > 0) engine::MoveChars(c_ + i - 1 + len, c_ + i - 1, static_cast<std::size_t>(kept));
    const int put = std::min(len, kWordCap - (i - 1));
    if (put > 0) engine::MoveChars(c_ + i - 1, text.data(), static_cast<std::size_t>(put));
    n_ = std::min(kWordCap, n_ + len);
  }
  void erase(int i, int count) {
    if (i < 1 || i > n_ || count <= 0) return;
    count = std::min(count, n_ - i + 1);
    engine::MoveChars(c_ + i - 1, c_ + i - 1 + count, static_cast<std::size_t>(n_ - i + 1 - count));
    n_ -= count;
  }
  // Where the breaks stand (offsets from 0), in order.
  struct Breaks {
    int at[kWordCap];
    int count = 0;
  };
  Breaks breakOffsets() const {
    Breaks b;
    for (int i = 0; i < n_; ++i)
      if (c_[i] == '-') b.at[b.count++] = i;
    return b;
  }
  // Whether a gradation pair's from-text occurs: each holds one "-", so it is
  // looked for at the breaks only.
  bool contains(const GradePair& pair, const Breaks& breaks) const {
    for (int k = 0; k < breaks.count; ++k) {
      const int i = breaks.at[k];
      if (i >= pair.before && i + pair.after < n_ &&
          engine::SameChars(c_ + i - pair.before, pair.from.data(), pair.from.size()))
        return true;
    }
    return false;
  }
  // "*" + ReplaceLast(word, from, to): a gradation pair applied.
  void applyPair(const GradePair& pair) {
    const std::size_t at = engine::FindLast(view(), pair.from);
    if (at != std::string_view::npos) {
      erase(static_cast<int>(at) + 1, static_cast<int>(pair.from.size()));
      insert(static_cast<int>(at) + 1, pair.to);
    }
    insert(1, "*");
  }

  void syllabify();
  void keepLastBreak() {
    int last = n_ - 1;
    while (last >= 0 && c_[last] != '-') --last;
    int out = 0;
    for (int i = 0; i < n_; ++i)
      if (c_[i] != '-' || i == last) c_[out++] = c_[i];
    n_ = out;
  }
  void removeBreaks() {
    int out = 0;
    for (int i = 0; i < n_; ++i)
      if (c_[i] != '-') c_[out++] = c_[i];
    n_ = out;
  }
  void weakGrade();
  void strongGrade(int type, int group);

 private:
  char c_[kWordCap];
  int n_;
};

// Inserting "-" never moves the letters left of it, so each pass walks from
// the right end to the left; n is the length when the pass begins.
void Letters::syllabify() {
  // The loops read positions 1 to n only (offsets from 0 below); the letters
  // a test reads lie left of any break it inserts.
  const auto consonant = [this](int offset) { return c_[offset] != '\0' && !Vowel(c_[offset]); };
  // Between two consonants; a pair at either end of the word stays whole.
  for (int i = n_ - 1; i >= 3; --i)
    if (consonant(i - 1) && consonant(i - 2)) insert(i, "-");
  // Before a consonant that follows a vowel, unless a break follows it.
  for (int i = n_ - 1; i >= 2; --i)
    if (consonant(i - 1) && Vowel(c_[i - 2]) && c_[i] != '-') insert(i, "-");
  // Between two different vowels that end the word.
  if (vowelAt(n_) && vowelAt(n_ - 1) && at(n_) != at(n_ - 1)) insert(n_, "-");
  // After the middle one of three vowels.
  for (int i = n_ - 1; i >= 2; --i)
    if (Vowel(c_[i - 2]) && Vowel(c_[i - 1]) && Vowel(c_[i])) insert(i + 1, "-");
}

void Letters::weakGrade() {
  const Breaks breaks = breakOffsets();
  if (breaks.count == 0) return;  // every pair holds a break
  const char before = at(breaks.at[0]);  // the letter before the first break
  for (std::size_t k = 0; k < kWeakGrade.size(); ++k) {
    const GradePair& pair = kWeakGrade[k];
    if (!contains(pair, breaks)) continue;
    if (k == 8 && !(Vowel(before) || before == 'h')) return;  // -t: after a vowel or h only
    if (k == 13 && !(before != '\0' && !IsGradationConsonant(before) && before != 's')) return;  // -k: not after k, p, t, s
    applyPair(pair);
    return;
  }
}

void Letters::strongGrade(int type, int group) {
  if (type == 21 || type == 30 || (type >= 34 && type <= 40)) return;
  if (rule_ops::IsOneOf(type, {22, 25, 32, 33, 48, 51})) {
    insert(n_ - 1, "*k");
    return;
  }
  if (type == 31) {
    insert(n_, "*k");
    return;
  }
  const Breaks breaks = breakOffsets();
  if (breaks.count == 0) return;  // every pair holds a break
  const char before = at(breaks.at[0]);  // the letter before the first break
  for (std::size_t k = 0; k < kStrongGrade.size(); ++k) {
    const GradePair& pair = kStrongGrade[k];
    if (!contains(pair, breaks)) continue;
    if (k == 8 && !Vowel(before)) return;                       // -k: after a vowel only
    if (k == 10 && !(before != '\0' && before != 's')) return;  // -t: not after s
    if (k == 12 && !((group != 3 && type != 28 && before != '\0' && before != 'r') || type == 45)) return;  // -v
    if (k == 13) return;  // "-" alone never
    applyPair(pair);
    return;
  }
}

}  // namespace

bool IsConsonant(char c) { return c != '\0' && !engine::IsVowel(c); }
bool IsGradationConsonant(char c) { return c == 'k' || c == 'p' || c == 't'; }

char FirstVowel(std::string_view s) {
  for (char c : s)
    if (engine::IsVowel(c)) return c;
  return '\0';
}

int FinnishVerbType(std::string_view infinitive, std::uint8_t& front, int& type) {
  const std::string_view word = infinitive.substr(0, kWordCap);
  const Letters s(word);
  const int n = s.size();
  int group = 0;
  type = 0;
  if (const auto* row = EndingRow(word)) {
    group = row->cls;
    type = row->flag;
  } else if ((s.at(n) == 'ä' || s.at(n) == 'a') && s.vowelAt(n - 1)) {
    group = 1;
    type = s.at(n) == 'ä' ? 3 : 2;
  }

  // The letters before the ending refine the type; the group stays.
  const auto isOneOf = [](char c, std::string_view letters) {
    return c != '\0' && letters.find(c) != std::string_view::npos;
  };
  switch (type) {
    case 2:
    case 3:  // antaa, kieltää: t > s in the imperfect
      if ((engine::EndsWith(word, "taa") || engine::EndsWith(word, "tää")) && isOneOf(s.at(n - 3), "nrl"))
        type = 19;
      break;
    case 4:
    case 5:  // arvostella: no gradation (but ommella: ompelen)
      if ((s.at(n - 3) == 'i' && s.vowelAt(n - 4)) ||
          (s.at(n - 3) == 'e' && IsGradationConsonant(s.at(n - 4)) && s.consonantAt(n - 5)))
        type = 34;
      break;
    case 8:  // juosta
      if (s.at(n - 4) == 'u' && s.at(n - 3) == 'o') type = 31;
      break;
    case 9:  // syöstä, piestä
      if ((s.at(n - 4) == 'y' && s.at(n - 3) == 'ö') || (s.at(n - 4) == 'i' && s.at(n - 3) == 'e')) type = 31;
      break;
    case 11:
    case 12:  // maata: a k in the present (makaan); lastata: no gradation
      if ((s.vowelAt(n - 2) && s.vowelAt(n - 3)) || (s.at(n - 3) == 'k' && isOneOf(s.at(n - 4), "nrl")))
        type = 22;
      else if (IsGradationConsonant(s.at(n - 3)) && s.at(n - 4) == 's')
        type = 35;
      break;
    case 17:
    case 18:
      if (s.vowelAt(n - 3) && s.vowelAt(n - 4)) type = 22;
      break;
    default:
      break;
  }
  if (type == 12 && s.at(n - 3) == 'l' && s.vowelAt(n - 4)) type = 22;  // hylätä
  front = s.at(n) == 'ä' ? 1 : 0;
  return group;
}

bool HarmonyMismatch(std::string_view infinitive, int classFlag) {
  const std::string_view word = infinitive.substr(0, kWordCap);
  if (word.size() >= 4) {
    const std::string_view before = word.substr(word.size() - 4, 3);
    for (std::string_view group : kNoVerbGroups)
      if (engine::SameChars(before.data(), group.data(), 3)) return true;
  }
  // The last harmonic vowel before the final letter decides.
  for (std::size_t i = word.size() >= 1 ? word.size() - 1 : 0; i-- > 0;) {
    if (IsHarmonicBack(word[i])) return classFlag == 1;
    if (IsHarmonicFront(word[i])) return classFlag == 0;
  }
  return false;
}

Word Syllabify(std::string_view s) {
  Letters w(s);
  w.syllabify();
  return w.view();
}

Word RemoveSyllableBreaks(std::string_view s) {
  Letters w(s);
  w.removeBreaks();
  return w.view();
}

Word KeepLastSyllableBreak(std::string_view s) {
  Letters w(s);
  w.keepLastBreak();
  return w.view();
}

int SyllableCount(std::string_view s) {
  int count = 1;
  for (char c : s) count += c == '-';
  return count;
}

Word WeakGrade(std::string_view s) {
  Letters w(s);
  w.weakGrade();
  return w.view();
}

Word StrongGrade(std::string_view s, int type, int group) {
  Letters w(s);
  w.strongGrade(type, group);
  return w.view();
}

engine::SStr<engine::kCellCap> WeakGradeStep(std::string_view s) {
  Letters w(s);
  w.syllabify();
  w.keepLastBreak();
  w.weakGrade();
  w.removeBreaks();
  return w.view();
}

engine::SStr<engine::kCellCap> StrongGradeStep(std::string_view s, int type, int group) {
  Letters w(s);
  w.syllabify();
  w.keepLastBreak();
  w.strongGrade(type, group);
  w.removeBreaks();
  return w.view();
}

}  // namespace taiv_Suo
