#include "service/unicode.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "engine/langids.h"
#include "engine/toolkit.h"
#include "service/codepage.h"

namespace service {
namespace {

// Two characters replaced together.
struct Pair {
  char first;
  char second;
  std::u16string_view out;
};

// When a single-character rule applies.
enum class When {
  Always,
  AfterH,          // only directly behind an "h" (Indo-European laryngeals)
  NotBeforeMark,   // not in front of "~" or "´" (rmy)
};

struct Single {
  char c;
  std::u16string_view out;
  When when = When::Always;
};

// A rule that joins a letter to the one after it ("xc>W").
struct Join {
  char lead;
  char next;
  char out;
};

// What a letter becomes where it stands alone: the letter whose single rule
// writes it (spelt), and what that writes (up to two characters; width 0: more);
// lead: a respelling rule begins with it.
struct Letter {
  char16_t out[2] = {};
  std::uint8_t width = 0;
  bool lead = false;
  char spelt = 0;
};

// The respelling as the scan does it: each letter alone (letters), and for each
// letter a rule begins with (leads), what a doubled one becomes (halved, 0:
// none), what one left over becomes (alone, 0: none), and whether rules join
// it to the letter after it (joined; the letters they join to: follows).
struct Respelling {
  static constexpr std::size_t kMaxJoins = 8;
  bool leads[256] = {};
  std::uint8_t halved[256] = {};
  std::uint8_t alone[256] = {};
  bool joined[256] = {};
  bool follows[256] = {};
  Letter letters[256] = {};
  Join joins[kMaxJoins] = {};
  std::size_t joinCount = 0;

  const Join* JoinOf(char lead, char next) const {
    for (std::size_t k = 0; k < joinCount; ++k) {
      if (joins[k].lead == lead && joins[k].next == next) return &joins[k];
    }
    return nullptr;
  }
};

// What the scan looks up for each letter, worked out once from a row's rules:
// the character the letter becomes wherever it stands (the one character of
// its rule, or its own), or 0 where it needs a look at the rules (a pair starts
// with it, its rule writes more than one character or looks at the neighbours,
// the stress pass moves it, or the respelling begins with it; and the letter 0
// itself); the row's last single rule of the letter (1 + its place, 0: none);
// what that rule writes wherever it stands (or the letter itself) and how many
// characters (3: more than the two kept); and the most characters one letter
// can become. A row whose respelling the scan can do in the same pass
// (respelledInScan) keeps it in respelling.
struct Lookup {
  char16_t to[256] = {};
  std::uint8_t lastSingle[256] = {};
  char16_t single[256][2] = {};
  std::uint8_t singleWidth[256] = {};
  bool pairSecond[256] = {};  // the letters a pair ends in
  std::size_t widest = 1;
  Respelling respelling;
  bool respelledInScan = false;
};

// The respelling as a single left-to-right pass, when that gives what the
// rules give one after the other (each replacing its last occurrence first).
// Each rule turns one or two letters into one, and the first letter it reads
// is its lead x:
// - "xx>Y" leaves of a run of x one x in front when the run is odd, then a Y
//   for every pair;
// - "x>Z", alone or after the lead's "xx>Y", turns every x left into Z;
// - "xc>W" (c another letter, the follower) turns the last x of a run in front
//   of c, and the c, into W. Where W is c itself, each step brings c behind
//   the next x, so the whole run goes and c stays ("n2>2": "nn2" gives "2").
// A lead has either halving rules, in that order, or joining rules, each
// once; other mixes hang on the order of the rules. Then the pass is exact
// when no rule makes or breaks what another reads: no lead is a follower, no
// rule writes a lead or a follower (but a rule that removes runs writes its own
// follower), and such a follower follows no other lead, which the removal
// could bring in front of it. A run of x then meets its own rules as it stood
// in the text, with the letter that stood after it. The scan must convert each
// respelled letter on its own (no pairs, no conditions, no stress pass) so
// that it need not see the respelled text.
void RespellingOf(std::string_view rewrite, bool contextFree, Lookup& l) {
  if (rewrite.empty() || !contextFree) return;
  Respelling r;
  bool written[256] = {};
  std::uint8_t followerCount[256] = {};
  engine::SStr<engine::kCellCap> from, to;
  for (std::size_t start = 0; start < rewrite.size();) {
    const auto end = std::min(rewrite.find('/', start), rewrite.size());
    const std::string_view item = rewrite.substr(start, end - start);
    start = end + 1;
    // An entry that is no rule, or replaces nothing, is passed over by the
    // respelling too.
    if (!engine::GetRule("v", item, from, to) || from.empty()) continue;
    const std::string_view f = from.view(), t = to.view();
    if (f.size() > 2 || t.size() != 1 || t[0] == '\0' || f.find('\0') != std::string_view::npos) return;
    const auto x = static_cast<unsigned char>(f[0]);
    const auto y = static_cast<unsigned char>(t[0]);
    r.leads[x] = true;
    if (f.size() == 2 && f[1] != f[0]) {
      const auto c = static_cast<unsigned char>(f[1]);
      if (r.halved[x] || r.alone[x] || r.joinCount == Respelling::kMaxJoins || r.JoinOf(f[0], f[1])) return;
      r.joins[r.joinCount++] = {f[0], f[1], t[0]};
      r.joined[x] = true;
      r.follows[c] = true;
      ++followerCount[c];
      if (y != c) written[y] = true;
      continue;
    }
    std::uint8_t& kind = f.size() == 2 ? r.halved[x] : r.alone[x];
    if (kind || r.alone[x] || r.joined[x]) return;
    kind = y;
    written[y] = true;
  }
  for (std::size_t k = 0; k < r.joinCount; ++k) {
    const Join& j = r.joins[k];
    if (j.out == j.next && followerCount[static_cast<unsigned char>(j.next)] > 1) return;
  }
  for (int b = 0; b < 256; ++b) {
    if ((r.leads[b] && r.follows[b]) || (written[b] && (r.leads[b] || r.follows[b]))) return;
  }
  for (int b = 0; b < 256; ++b) {
    const auto spelt = static_cast<unsigned char>(r.alone[b] ? r.alone[b] : b);
    const bool wide = l.singleWidth[spelt] > 2;
    r.letters[b] = {{l.single[spelt][0], l.single[spelt][1]},
                    static_cast<std::uint8_t>(wide ? 0 : l.singleWidth[spelt]),
                    r.leads[b],
                    static_cast<char>(spelt)};
  }
  for (int b = 0; b < 256; ++b) {
    if (r.leads[b]) l.to[b] = 0;
  }
  l.respelling = r;
  l.respelledInScan = true;
}

Lookup LookupOf(std::string_view rewrite, std::span<const Pair> pairs, std::span<const Single> singles,
                bool stressPass) {
  Lookup l;
  for (int b = 0; b < 256; ++b) {
    l.to[b] = l.single[b][0] = static_cast<char16_t>(b);
    l.singleWidth[b] = 1;
  }
  for (std::size_t k = 0; k < singles.size(); ++k) {
    l.lastSingle[static_cast<unsigned char>(singles[k].c)] = static_cast<std::uint8_t>(k + 1);
    l.widest = std::max(l.widest, singles[k].out.size());
  }
  for (int b = 0; b < 256; ++b) {
    if (!l.lastSingle[b]) continue;
    // The last rule of a letter is the one that counts where it applies.
    const Single& s = singles[l.lastSingle[b] - 1];
    l.singleWidth[b] = static_cast<std::uint8_t>(std::min<std::size_t>(s.out.size(), 3));
    std::copy_n(s.out.begin(), std::min<std::size_t>(s.out.size(), 2), l.single[b]);
    l.to[b] = s.when == When::Always && s.out.size() == 1 ? s.out[0] : u'\0';
  }
  for (const Pair& p : pairs) {
    l.to[static_cast<unsigned char>(p.first)] = 0;
    l.pairSecond[static_cast<unsigned char>(p.second)] = true;
    l.widest = std::max(l.widest, (p.out.size() + 1) / 2);
  }
  if (stressPass) l.to[static_cast<unsigned char>('"')] = l.to[static_cast<unsigned char>(':')] = 0;
  RespellingOf(rewrite, pairs.empty() && !stressPass &&
                            std::all_of(singles.begin(), singles.end(),
                                        [](const Single& s) { return s.when == When::Always; }),
               l);
  return l;
}

// One language's conversion: an optional respelling of the whole text, the
// stress pass of the languages that write a stress mark in front of its vowel,
// then a left-to-right scan (pairs first).
struct Row {
  std::string_view rewrite{};
  bool stressPass = false;
  std::span<const Pair> pairs{};
  std::span<const Single> singles{};
  Lookup lookup = LookupOf(rewrite, pairs, singles, stressPass);
};

constexpr Single kRomanian[] = {{'S', u"\u015F"}, {'T', u"\u0163"}, {'å', u"\u0103"}};

constexpr Single kStressed[] = {{'"', u"\u0301"},  {'Æ', u"\u01E3"}, {'ä', u"\u0101"}, {'ë', u"\u0113"},
                                {'ï', u"\u012B"}, {'ö', u"\u014D"}, {'ü', u"\u016B"}};

constexpr Single kSeto[] = {
    {'?', u"\u0294"}, {'ê', u"\u011B"}, {'ï', u"\u01D0"}, {'û', u"\u01D4"}, {'ÿ', u"\u01DA"}};

constexpr Pair kEsperanto[] = {{'c', 'x', u"\u0109"}, {'g', 'x', u"\u011D"}, {'h', 'x', u"\u0125"},
                               {'j', 'x', u"\u0135"}, {'s', 'x', u"\u015D"}, {'u', 'x', u"\u016D"}};

constexpr Pair kGothic[] = {{'h', 'v', u"\u0195"}};

constexpr Single kOldNorse[] = {{'O', u"\u01EB"}, {'Ó', u"\u01EB\u0301"}};

constexpr Pair kWelsh[] = {{'w', '^', u"\u0175"}, {'y', '^', u"\u0177"}};

constexpr Single kTurkish[] = {{'G', u"\u011F"}, {'I', u"\u0131"}, {'S', u"\u015F"}};

constexpr Single kHindi[] = {{'A', u"\u0101"}, {'E', u"\u0113"}, {'I', u"\u012B"},
                             {'U', u"\u016B"}, {'N', u"\u0303"}, {'w', u"\u0323"}};

constexpr Single kTamil[] = {{'A', u"\u0101"},  {'E', u"\u0113"},  {'I', u"\u012B"},  {'O', u"\u014D"},
                             {'U', u"\u016B"},  {'G', u"\u1E45"},  {'ñ', u"\u00F1"},  {'2', u"N"},
                             {'N', u"n\u0323"}, {'L', u"l\u0323"}, {'d', u"d\u0323"}, {'z', u"z\u0323"},
                             {'c', u"\u00E7"}};

constexpr Pair kRmyPairs[] = {{'a', '~', u"\u0103"}, {'e', '~', u"\u0115"}, {'o', '~', u"\u014F"},
                              {'Z', '´', u"\u0225"}, {'c', '´', u"\u0107"}, {'s', '´', u"\u015B"},
                              {'z', '´', u"\u017A"}};
constexpr Single kRmySingles[] = {{'D', u"\u0398", When::NotBeforeMark}};

constexpr Pair kOscPairs[] = {{'a', '~', u"\u0103\u0304"}, {'i', '~', u"\u012D\u0304"}};
constexpr Single kOscSingles[] = {
    {'â', u"\u0101"}, {'ê', u"\u0113"}, {'î', u"\u012B"}, {'ô', u"\u014D"}, {'û', u"\u016B"}};

constexpr Single kUmlautMacrons[] = {
    {'ä', u"\u0101"}, {'ë', u"\u0113"}, {'ï', u"\u012B"}, {'ö', u"\u014D"}, {'ü', u"\u016B"}};

constexpr Single kIndoEuropean[] = {{':', u"-"},
                                    {'1', u"\u2081", When::AfterH},
                                    {'2', u"\u2082", When::AfterH},
                                    {'3', u"\u2083", When::AfterH},
                                    {'D', u"d\u02B0"},
                                    {'E', u"\u0113"},
                                    {'w', u"\u02B7"}};

// A doubled grave vowel is long with a low tone: the long vowel and a
// combining grave accent.
constexpr Single kHausa[] = {{'A', u"\u0101"},       {'E', u"\u0113"},       {'I', u"\u012B"},
                             {'O', u"\u014D"},       {'U', u"\u016B"},       {'À', u"\u0101\u0300"},
                             {'È', u"\u0113\u0300"}, {'Ì', u"\u012B\u0300"}, {'Ò', u"\u014D\u0300"},
                             {'Ù', u"\u016B\u0300"}, {'B', u"\u0253"},       {'D', u"\u0257"},
                             {'K', u"\u0199"}};

constexpr Single kLingala[] = {{'E', u"\u025B"}, {'O', u"\u0254"}, {'Ö', u"\u0254\u030C"}};

constexpr Pair kHittitePairs[] = {{'u', '(', u"u\u032F"}, {'h', ')', u"h\u032E"}};
constexpr Single kHittiteSingles[] = {{'S', u"\u0161"}, {'ä', u"\u0101"}, {'ë', u"\u0113"},
                                      {'ï', u"\u012B"}, {'ö', u"\u014D"}, {'ü', u"\u016B"}};

// Which row a langid converts by (None: code page 1252).
enum class RowKind : std::uint8_t {
  None, Romanian, Stressed, Seto, Esperanto, Gothic, OldNorse, Welsh, Turkish, Hindi, Tamil, rmy, Osc, Rsw,
  Yiddish, IndoEuropean, Hausa, Lingala, Hittite, Count
};

constexpr RowKind KindOf(std::int32_t langid) {
  switch (langid) {
    case lang::Romanian: return RowKind::Romanian;
    case lang::Latin: case lang::OldSwedish: case lang::OldEnglish: return RowKind::Stressed;
    case lang::Seto: return RowKind::Seto;
    case lang::Esperanto: return RowKind::Esperanto;
    case lang::Gothic: return RowKind::Gothic;
    case lang::OldNorse: return RowKind::OldNorse;
    case lang::Welsh: return RowKind::Welsh;
    case lang::Turkish: return RowKind::Turkish;
    case lang::Hindi: case lang::Urdu: return RowKind::Hindi;
    case lang::Tamil: return RowKind::Tamil;
    case lang::rmy: return RowKind::rmy;
    case lang::Osc: return RowKind::Osc;
    case lang::Rsw: return RowKind::Rsw;
    case lang::Yiddish: return RowKind::Yiddish;
    case lang::IndoEuropean: return RowKind::IndoEuropean;
    case lang::Hausa: return RowKind::Hausa;
    case lang::Lingala: return RowKind::Lingala;
    case lang::Hittite: return RowKind::Hittite;
    default: return RowKind::None;
  }
}

// ToUnicode sends exactly the langids with a row here.
static_assert([] {
  for (int id = -1; id <= 0x1FF; ++id) {
    if ((KindOf(id) != RowKind::None) != HasPlaceholderLetters(id)) return false;
  }
  return true;
}());

const Row* RowOfKind(RowKind kind) {
  static const Row romanian{.singles = kRomanian};
  static const Row stressed{.stressPass = true, .singles = kStressed};
  static const Row seto{.singles = kSeto};
  static const Row esperanto{.pairs = kEsperanto};
  static const Row gothic{.pairs = kGothic};
  static const Row oldNorse{.singles = kOldNorse};
  static const Row welsh{.pairs = kWelsh};
  static const Row turkish{.singles = kTurkish};
  static const Row hindi{.rewrite = "v{aa>A}/v{ee>E}/v{ii>I}/v{uu>U}/", .singles = kHindi};
  static const Row tamil{.rewrite = "v{aa>A}/v{ee>E}/v{ii>I}/v{oo>O}/v{uu>U}/v{ng>G}/v{nj>ñ}/v{n2>2}/",
                         .singles = kTamil};
  static const Row rmy{.pairs = kRmyPairs, .singles = kRmySingles};
  static const Row osc{.pairs = kOscPairs, .singles = kOscSingles};
  static const Row rsw{.singles = kUmlautMacrons};
  static const Row yiddish{.rewrite = "v{´´>s}/v{´>z}/"};
  static const Row indoEuropean{.singles = kIndoEuropean};
  static const Row hausa{
      .rewrite = "v{àà>À}/v{èè>È}/v{ìì>Ì}/v{òò>Ò}/v{ùù>Ù}/v{aa>A}/v{ee>E}/v{ii>I}/v{oo>O}/v{uu>U}/",
      .singles = kHausa};
  static const Row lingala{.singles = kLingala};
  static const Row hittite{.pairs = kHittitePairs, .singles = kHittiteSingles};
  static const Row* const rows[] = {nullptr, &romanian, &stressed, &seto, &esperanto, &gothic, &oldNorse,
                                    &welsh, &turkish, &hindi, &tamil, &rmy, &osc, &rsw, &yiddish,
                                    &indoEuropean, &hausa, &lingala, &hittite};
  static_assert(std::size(rows) == static_cast<std::size_t>(RowKind::Count));
  return rows[static_cast<std::size_t>(kind)];
}

bool Applies(const Single& s, std::string_view t, std::size_t i) {
  switch (s.when) {
    case When::Always: return true;
    case When::AfterH: return i > 0 && t[i - 1] == 'h';
    case When::NotBeforeMark: return i + 1 >= t.size() || (t[i + 1] != '~' && t[i + 1] != '´');
  }
  return false;
}

// The stress pass goes with the scan, letter by letter: it never looks at more
// than two letters, and the rows that have it convert single letters wherever
// they stand.
static_assert(std::all_of(std::begin(kStressed), std::end(kStressed),
                          [](const Single& s) { return s.when == When::Always; }));

// A letter by its single rule, wherever it stands (inline: a call on every
// letter would keep the output pointer out of the registers).
[[gnu::always_inline]] inline void Put(const Row& row, char16_t*& out, char c) {
  const Lookup& l = row.lookup;
  const auto b = static_cast<unsigned char>(c);
  if (l.singleWidth[b] <= 2) {
    out[0] = l.single[b][0];
    out[1] = l.single[b][1];
    out += l.singleWidth[b];
  } else {
    const std::u16string_view s = row.singles[l.lastSingle[b] - 1].out;
    out = std::copy(s.begin(), s.end(), out);
  }
}

// The answer is written into room for the longest replacement of every letter
// (and one more character, which a letter of one may write over), and cut to
// what was written.
std::u16string Room(const Row& row, std::string_view t) {
  return std::u16string(t.size() * row.lookup.widest + 1, u'\0');
}

std::u16string Scan(const Row& row, std::string_view t) {
  const Lookup& l = row.lookup;
  std::u16string r = Room(row, t);
  char16_t* out = r.data();
  const auto put = [&](char c) { Put(row, out, c); };
  const std::size_t n = t.size();
  for (std::size_t i = 0; i < n;) {
    // The letters that need no rule, as many as come in a row.
    while (i < n) {
      const char16_t to = l.to[static_cast<unsigned char>(t[i])];
      if (!to) break;
      *out++ = to;
      ++i;
    }
    if (i == n) break;
    const char c = t[i];
    const auto b = static_cast<unsigned char>(c);
    if (row.stressPass && i + 1 < t.size()) {
      // The stress mark moves behind the letter it marks; ":" in front of "æ"
      // (a long æ) becomes "Æ".
      if (c == '"') {
        put(t[i + 1]);
        put('"');
        i += 2;
        continue;
      }
      if (c == ':' && t[i + 1] == 'æ') {
        put('Æ');
        i += 2;
        continue;
      }
    }
    const Pair* pair = nullptr;
    // Most letters that begin a pair stand before a letter that ends none.
    if (i + 1 < t.size() && l.pairSecond[static_cast<unsigned char>(t[i + 1])]) {
      for (const Pair& p : row.pairs) {
        if (p.first == c && p.second == t[i + 1]) pair = &p;
      }
    }
    if (pair) {
      out = std::copy(pair->out.begin(), pair->out.end(), out);
      i += 2;
      continue;
    }
    const Single* single = l.lastSingle[b] ? &row.singles[l.lastSingle[b] - 1] : nullptr;
    if (single && !Applies(*single, t, i)) {
      // An earlier rule of the letter may apply where the last does not.
      single = nullptr;
      for (const Single& s : row.singles) {
        if (s.c == c && Applies(s, t, i)) single = &s;
      }
    }
    if (single) {
      out = std::copy(single->out.begin(), single->out.end(), out);
    } else {
      *out++ = b;
    }
    ++i;
  }
  r.resize(static_cast<std::size_t>(out - r.data()));
  return r;
}

// A row whose respelling the scan does converts every other letter on its own
// (see RespellingOf).
std::u16string ScanRespelled(const Row& row, std::string_view t) {
  const Respelling& rs = row.lookup.respelling;
  std::u16string r = Room(row, t);
  char16_t* out = r.data();
  const auto put = [&](char c) { Put(row, out, c); };
  const auto write = [&](const Letter e) {
    if (e.width) {
      out[0] = e.out[0];
      out[1] = e.out[1];
      out += e.width;
    } else {
      put(e.spelt);
    }
  };
  const std::size_t n = t.size();
  for (std::size_t i = 0; i < n;) {
    // The letters that need no rule, as many as come in a row.
    while (i < n) {
      const char16_t to = row.lookup.to[static_cast<unsigned char>(t[i])];
      if (!to) break;
      *out++ = to;
      ++i;
    }
    if (i == n) break;
    const char c = t[i];
    const auto b = static_cast<unsigned char>(c);
    // Most letters stand alone: neither doubled nor before a letter that rules
    // join to theirs.
    const Letter& e = rs.letters[b];
    if (!e.lead || i + 1 == n || (t[i + 1] != c && !rs.follows[static_cast<unsigned char>(t[i + 1])])) {
      write(e);
      ++i;
      continue;
    }
    // Then a letter doubled once.
    if (rs.halved[b] && t[i + 1] == c && (i + 2 == n || t[i + 2] != c)) {
      write(rs.letters[rs.halved[b]]);
      i += 2;
      continue;
    }
    // The run of the letter, and the letter after it, as the rules leave them.
    std::size_t run = 1;
    while (i + run < n && t[i + run] == c) ++run;
    i += run;
    if (rs.joined[b]) {
      const Join* join = i < n ? rs.JoinOf(c, t[i]) : nullptr;
      if (join && join->out == join->next) continue;  // the run goes, the letter after it stays
      if (join) {
        --run;
        ++i;
      }
      for (; run > 0; --run) put(c);
      if (join) put(join->out);
      continue;
    }
    const char left = rs.alone[b] ? static_cast<char>(rs.alone[b]) : c;
    if (!rs.halved[b]) {
      for (; run > 0; --run) put(left);
      continue;
    }
    if (run % 2) put(left);
    for (std::size_t k = run / 2; k > 0; --k) put(static_cast<char>(rs.halved[b]));
  }
  r.resize(static_cast<std::size_t>(out - r.data()));
  return r;
}

std::u16string Convert(const Row& row, std::string_view text) {
  if (row.rewrite.empty()) return Scan(row, text);
  if (row.lookup.respelledInScan && text.size() <= engine::kVRulesMaxLength) return ScanRespelled(row, text);
  return Scan(row, engine::ApplyVRules(text, row.rewrite));
}

// The Urdu native series holds the codes of a display font, not romanised
// text: a cell that begins with the series marker reaches the client byte for
// byte, each code the character of its number. The other cells (the romanised
// series, an empty pronoun cell) take the placeholder rules.
constexpr std::string_view kSeriesMarker = "\\\\";

std::u16string ConvertUrdu(const Row& row, std::string_view text) {
  static const Row glyphCodes{};
  std::u16string r;
  r.reserve(text.size());
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t slash = std::min(text.find('/', start), text.size());
    const std::string_view cell = text.substr(start, slash - start);
    r += engine::StartsWith(cell, kSeriesMarker) ? Scan(glyphCodes, cell) : Convert(row, cell);
    if (slash < text.size()) r += u'/';
    start = slash + 1;
  }
  return r;
}

}  // namespace

namespace {

std::u16string ByRow(const Row& row, std::int32_t langid, std::string_view text) {
  if (langid == lang::Urdu && text.find(kSeriesMarker) != std::string_view::npos) return ConvertUrdu(row, text);
  return Convert(row, text);
}

}  // namespace

std::u16string ToUnicodeByRow(std::int32_t langid, std::string_view text) {
  const Row* row = RowOfKind(KindOf(langid));
  return row ? ByRow(*row, langid, text) : Cp1252ToWideUntilNul(text);
}

void ToUnicode(std::int32_t langid, std::string_view text, WideAnswer& out) {
  if (HasPlaceholderLetters(langid)) {
    const std::u16string wide = ToUnicodeByRow(langid, text);
    std::copy(wide.begin(), wide.end(), out.Room(wide.size()));
    return;
  }
  const std::size_t n = Cp1252ToWideUntilNul(text, out.Room(text.size()));
  if (n < text.size()) out.Keep(n);
}

}  // namespace service
