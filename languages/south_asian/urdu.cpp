// Urdu (langid 49).
//
// Urdu verbs are written in the romanisation of Hindi, and the analysis, the
// infinitive and the 26 periphrastic sub-tenses are Hindi's (the South Asian
// kit) with the Urdu type table, whose keys mean what the Hindi ones mean: Stem
// is the infinitive without "naa", "5a", "8a", "11a" and "12a" respell it for
// the perfect, the subjunctive and future, and the imperatives.
//
// The native series is Urdu script in the codes of an 8-bit display font,
// made in three steps. Letters become codes: a consonant its code (an
// aspirate, a capital, takes the code of h behind it: B 4A C7), a vowel after
// a consonant its short code, a vowel elsewhere the code of its carrier letter
// too; "N" behind a vowel is the nasal E7. Each word is then shaped: its first
// letter takes its initial form (the code below), its last its final form, and
// a letter behind one that does not join to the left (42, 6A, CB, CC, E7) its
// initial form again. Last, the words are joined and the bytes reversed, since
// the font is drawn left to right.
#include "languages/south_asian/urdu.h"

#include <array>
#include <cstdint>

#include "engine/text.h"
#include "languages/shared/frame.h"

namespace taiv_urd {
namespace {

using engine::VerbRecord;

// Up to two codes of the font.
struct Codes {
  std::uint8_t count = 0;
  std::array<std::uint8_t, 2> bytes{};
};
constexpr Codes C(int a) { return {1, {static_cast<std::uint8_t>(a), 0}}; }
constexpr Codes C(int a, int b) { return {2, {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)}}; }

// A consonant letter, alone (second 0) or with the letter it takes along
// ("kh" the x of xuub, "tw" the retroflex t).
struct Consonant {
  char letter;
  char second;
  Codes codes;
};
constexpr Consonant kConsonants[] = {
    {'b', 0, C(0x4A)},   {'B', 0, C(0x4A, 0xC7)}, {'p', 0, C(0x83)},   {'P', 0, C(0x83, 0xC7)},
    {'m', 0, C(0xC0)},   {'M', 0, C(0xC0, 0xC8)}, {'n', 0, C(0xC4)},   {'N', 0, C(0xC4, 0xC8)},
    {'l', 0, C(0xBC)},   {'L', 0, C(0xBC, 0xC8)}, {'t', 0, C(0x4E)},   {'t', 'w', C(0x91)},
    {'T', 0, C(0x4E, 0xC7)}, {'T', 'w', C(0x91, 0xC7)}, {'d', 0, C(0x66)}, {'d', 'w', C(0x94)},
    {'D', 0, C(0x66, 0xC7)}, {'D', 'w', C(0x94, 0xC7)}, {'c', 0, C(0x87)}, {'C', 0, C(0x87, 0xC7)},
    {'j', 0, C(0x56)},   {'J', 0, C(0x56, 0xC7)}, {'k', 0, C(0xB8)},   {'k', 'h', C(0x62)},
    {'K', 0, C(0xB8, 0xC7)}, {'g', 0, C(0x8D)},   {'g', 'h', C(0xAC)}, {'G', 0, C(0x8D, 0xC7)},
    {'q', 0, C(0xB4)},   {'f', 0, C(0xB0)},       {'x', 0, C(0x62)},   {'h', 0, C(0xC8)},
    {'s', 0, C(0x6E)},   {'s', 'h', C(0x72)},     {'z', 0, C(0x68)},   {'z', 'h', C(0x8B)},
    {'r', 0, C(0x6A)},   {'r', 'w', C(0x95)},     {'R', 'w', C(0x95, 0xC7)},
    {'v', 0, C(0xCC)},   {'y', 0, C(0xCE)},
};

// For each letter the row of its consonant alone and of its two-letter form;
// -1 where it has none ("R" is a consonant only with its "w").
struct ConsonantRows {
  std::array<std::int8_t, 256> alone;
  std::array<std::int8_t, 256> pair;
};
constexpr ConsonantRows kConsonantRows = [] {
  ConsonantRows rows{};
  rows.alone.fill(-1);
  rows.pair.fill(-1);
  for (std::size_t i = 0; i < std::size(kConsonants); ++i) {
    const auto letter = static_cast<unsigned char>(kConsonants[i].letter);
    (kConsonants[i].second == 0 ? rows.alone : rows.pair)[letter] = static_cast<std::int8_t>(i);
  }
  return rows;
}();

// A vowel: its letters and its codes after a consonant, at the very start of
// the text (on its carrier letter) and elsewhere. Doubled vowels come before
// the pairs they begin ("aa" before "ai"), pairs before single letters. A long
// "ee" and "oo" are written as "e" and "o" (*hoveeN, hoo).
struct Vowel {
  std::string_view letters;
  Codes afterConsonant;
  Codes atStart;
  Codes elsewhere;
};
constexpr Vowel kVowels[] = {
    {"aa", C(0x42), C(0x46), C(0x42)},
    {"ii", C(0xCE), C(0x46, 0xCE), C(0xCE)},
    {"uu", C(0xCC, 0xF3), C(0x46, 0xCC), C(0xCC, 0xF3)},
    {"ee", C(0xCE), C(0x46, 0xCE), C(0xCE)},
    {"oo", C(0xCC), C(0x46, 0xCC), C(0xCC)},
    {"ai", C(0xCE), C(0x46, 0xCE), C(0xCE)},
    {"au", C(0xCC, 0xF3), C(0x46, 0xCC), C(0xCC, 0xF3)},
    {"a", C(0xF2), C(0x42), C(0xF2)},
    {"e", C(0xCE), C(0x46, 0xCE), C(0xCE)},
    {"i", C(0xF8), C(0x42, 0xF8), C(0xF8)},
    {"o", C(0xCC), C(0x46, 0xCC), C(0xCC)},
    {"u", C(0xF3), C(0x42, 0xF3), C(0xF3)},
};

constexpr std::uint8_t kNasal = 0xE7;       // "N" behind a vowel
constexpr std::uint8_t kUnknown = '?';      // a letter outside the tables
constexpr std::size_t kStackText = 255;     // texts up to this long convert on the stack

bool IsVowelLetter(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// The vowel row at the start of rest (which begins with a vowel letter).
const Vowel& VowelAt(std::string_view rest) {
  for (const Vowel& v : kVowels)
    if (engine::StartsWith(rest, v.letters)) return v;
  return kVowels[std::size(kVowels) - 1];  // not reached: every vowel letter has a row
}

// Bytes that are no letters: shaping passes them by.
bool IsMarkByte(std::uint8_t b) { return b == '*' || b == '+' || b == ';' || b == kUnknown; }
// Letters that do not join the letter after them.
bool JoinsNotLeft(std::uint8_t b) { return b == 0x42 || b == 0x6A || b == 0xCB || b == 0xCC || b == 0xE7; }
// Letters whose form stays behind such a letter.
bool KeepsFormBehind(std::uint8_t b) {
  return b == 0xE7 || b == 0x42 || b == 0x46 || b == 0xCC || b == 0xCE || b == 0xF3 || b == 0xF8;
}

class Writer {
 public:
  explicit Writer(std::uint8_t* out) : out_(out) {}
  void Put(std::uint8_t b) { out_[n_++] = b; }
  void Put(const Codes& c) {
    for (int i = 0; i < c.count; ++i) Put(c.bytes[static_cast<std::size_t>(i)]);
  }
  std::size_t size() const { return n_; }

 private:
  std::uint8_t* out_;
  std::size_t n_ = 0;
};

// Letters to codes, with a blank behind the text; out has room for two bytes
// a character and two more.
std::size_t Letters(std::string_view text, std::uint8_t* out) {
  Writer w(out);
  const std::size_t end = text.size() + 1;
  const auto at = [&](std::size_t i) { return i < text.size() ? text[i] : ' '; };
  for (std::size_t i = 0; i < end;) {
    const char c = at(i);
    if (c == ' ' || c == '*' || c == '+' || c == ';') {
      w.Put(static_cast<std::uint8_t>(c));
      ++i;
      continue;
    }
    const auto letter = static_cast<unsigned char>(c);
    std::int8_t row = kConsonantRows.pair[letter];
    if (row >= 0 && at(i + 1) == kConsonants[row].second) {
      i += 2;
    } else if ((row = kConsonantRows.alone[letter]) >= 0) {
      i += 1;
    }
    if (row >= 0) {
      w.Put(kConsonants[row].codes);
      if (IsVowelLetter(at(i))) {
        const Vowel& v = VowelAt(text.substr(i));
        w.Put(v.afterConsonant);
        i += v.letters.size();
        if (at(i) == 'N') {
          w.Put(kNasal);
          ++i;
        }
      }
      continue;
    }
    if (IsVowelLetter(c)) {
      const Vowel& v = VowelAt(text.substr(i));
      w.Put(i == 0 ? v.atStart : v.elsewhere);
      i += v.letters.size();
      continue;
    }
    w.Put(kUnknown);
    ++i;
  }
  return w.size();
}

// The forms of the letters of one word for their places; returns the word's
// new length (two codes may become one).
std::size_t Shape(std::uint8_t* word, std::size_t len) {
  // Initial form.
  for (std::size_t k = 0; k < len; ++k) {
    if (word[k] == '*' || word[k] == '+') continue;
    if (!IsMarkByte(word[k])) --word[k];
    break;
  }
  // Final form.
  if (len > 1) {
    std::uint8_t& last = word[len - 1];
    switch (last) {
      case 0xCC: case 0x42: case 0xE7:
        break;
      case 0xC4:
        last = 0xE7;
        break;
      case 0xC8:  // n and h end a word as one letter
        if (word[len - 2] == 0xC4) {
          word[len - 2] = 0xE7;
          --len;
        } else {
          last = 0xC9;
        }
        break;
      case 0xCE:
        last = 0xCA;
        break;
      default:
        if (!IsMarkByte(last)) ++last;
        break;
    }
  }
  // Behind a letter that does not join, a letter starts anew.
  for (std::size_t i = 0; i + 1 < len; ++i) {
    if (!JoinsNotLeft(word[i])) continue;
    std::uint8_t& next = word[i + 1];
    if (KeepsFormBehind(next) || IsMarkByte(next)) continue;
    if (next == 0xF2) {
      if (i + 2 < len && word[i + 2] == 0xC8) {
        // The short a and h become one letter, at their last place in the word.
        std::size_t j = len - 2;
        while (!(word[j] == 0xF2 && word[j + 1] == 0xC8)) --j;
        word[j] = 0xCA;
        engine::MoveChars(reinterpret_cast<char*>(word + j + 1), reinterpret_cast<const char*>(word + j + 2),
                          len - j - 2);
        --len;
      }
      continue;
    }
    --next;
  }
  return len;
}

// The series of text into out (room for two bytes a character and four more),
// work a scratch of the same room; returns its length.
std::size_t Convert(std::string_view text, std::uint8_t* work, char* out) {
  const std::size_t n = Letters(text, work);
  // The words, shaped and moved together with one blank between them.
  std::size_t joined = 0;
  for (std::size_t i = 0; i < n;) {
    if (work[i] == ' ') {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < n && work[end] != ' ') ++end;
    if (joined > 0) work[joined++] = ' ';
    engine::MoveChars(reinterpret_cast<char*>(work + joined), reinterpret_cast<const char*>(work + i), end - i);
    joined += Shape(work + joined, end - i);
    i = end;
  }
  out[0] = '\\';
  out[1] = '\\';
  for (std::size_t k = 0; k < joined; ++k) out[2 + k] = static_cast<char>(work[joined - 1 - k]);
  return 2 + joined;
}

constexpr south_asian::Language kUrdu{{49, ""}, RomanToArabicScript};

}  // namespace

std::string RomanToArabicScript(std::string_view text) {
  if (text.size() <= kStackText) {
    std::uint8_t work[2 * kStackText + 4];
    char out[2 * kStackText + 4];
    return std::string(out, Convert(text, work, out));
  }
  std::string work(2 * text.size() + 4, '\0');
  std::string out(work.size(), '\0');
  out.resize(Convert(text, reinterpret_cast<std::uint8_t*>(work.data()), out.data()));
  return out;
}

std::string ApplyStemRule(std::string_view stem, int n, int type) {
  return south_asian::ApplyStemRule(kUrdu, stem, n, type);
}

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = rule_ops::Bind<south_asian::AnalyseVerb, kUrdu>,
    .BuildInfinitive = rule_ops::Bind<south_asian::BuildInfinitive, kUrdu>,
    // Sub-tenses 1 to 26 (tense ids 41 to 66, with Compound 1 the Urdu-script
    // series of 141 to 166).
    .BuildTense = rule_ops::Bind<south_asian::BuildTense, kUrdu>,
    .RomanToArabicScript = RomanToArabicScript,
};

}  // namespace taiv_urd
