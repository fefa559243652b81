#include "service/unicode.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "service/codepage.h"

namespace service {
namespace {

struct Case {
  int langid;
  const char* text;  // engine text, code page 1252
  std::u16string_view want;
};

TEST(ToUnicode, PlaceholderLettersOfEachLanguage) {
  const Case cases[] = {
      {5, "Sta", u"\u015Fta"},
      {5, "Tarå/", u"\u0163ar\u0103/"},
      {9, "am\"o", u"amo\u0301"},           // the stress mark moves behind its vowel
      {9, "\"", u"\u0301"},                  // a mark in the last place stays
      {23, "h:æfde", u"h\u01E3fde"},         // a long æ
      {18, "bäta", u"b\u0101ta"},
      {11, "?ïû", u"\u0294\u01D0\u01D4"},
      {14, "cxu", u"\u0109u"},
      {14, "xc", u"xc"},
      {14, "Cxu gxsxux", u"Cxu \u011D\u015D\u016D"},  // capitals are not converted
      {15, "hvhv", u"\u0195\u0195"},
      {17, "Ó", u"\u01EB\u0301"},
      {29, "w^y^a^", u"\u0175\u0177a^"},
      {31, "GIS", u"\u011F\u0131\u015F"},
      {47, "paanii", u"p\u0101n\u012B"},
      {49, "aaN", u"\u0101\u0303"},
      {50, "n2N", u"Nn\u0323"},               // the pair n2 gives N, a capital N gives n with a dot
      {50, "ngnjc", u"\u1E45\u00F1\u00E7"},
      {50, "nnng nnj", u"nn\u1E45 n\u00F1"},  // only the last n of a run joins the letter after it
      {50, "nnn2an2", u"NaN"},                  // a run of n in front of 2 goes whole
      {50, "aaaoon", u"a\u0101\u014Dn"},
      {65, "a~s´D", u"\u0103\u015B\u0398"},
      {65, "xD", u"x\u0398"},                 // D at the end
      {65, "D~", u"D~"},                       // a D in front of a mark stays
      {83, "a~i~e~", u"\u0103\u0304\u012D\u0304e~"},  // another letter keeps its "~"
      {83, "âû", u"\u0101\u016B"},
      {87, "ëü", u"\u0113\u016B"},
      {96, "a´´b´", u"asbz"},
      {96, "´´´ ´´´´", u"zs ss"},  // the pairs first, then the one left over
      {97, "h2ent", u"h\u2082ent"},
      {97, "2h3:DEw", u"2h\u2083-d\u02B0\u0113\u02B7"},
      {99, "àà kaa Bùù", u"\u0101\u0300 k\u0101 \u0253\u016B\u0300"},
      {99, "aaa aaaa", u"a\u0101 \u0101\u0101"},           // an odd run keeps its first letter
      {99, "àààaa", u"\u00E0\u0101\u0300\u0101"},
      {47, "iiiiiu", u"i\u012B\u012Bu"},
      {108, "EOÖ", u"\u025B\u0254\u0254\u030C"},
      {110, "u(h)S", u"u\u032Fh\u032E\u0161"},
      {110, "u", u"u"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToUnicode(c.langid, c.text), c.want) << "langid " << c.langid << " text " << c.text;
  }
}

// The cells of the Urdu native series are font codes: each byte the character
// of its number, "A", "E", "I", "N", "U" and "aa" included. Romanised cells of
// the same text, and the Hindi series, take the placeholder rules.
TEST(ToUnicode, UrduFontCodesByteForByte) {
  const Case cases[] = {
      {49, "\\\\AEINUwaaç", u"\\\\AEINUwaa\u00E7"},
      {49, "\\\\AN/\\\\/\\\\aa/", u"\\\\AN/\\\\/\\\\aa/"},
      {49, "/\\\\UN///\\\\M//", u"/\\\\UN///\\\\M//"},  // a pronoun column with empty cells
      {49, "aaN/\\\\aaN", u"\u0101\u0303/\\\\aaN"},
      {49, "a\\\\aa", u"a\\\\\u0101"},                    // the marker opens a cell or is no marker
      {47, "\\\\aaN/", u"\\\\\u0101\u0303/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToUnicode(c.langid, c.text), c.want) << "langid " << c.langid << " text " << c.text;
  }
}

// The respelling leaves a text over its bound as it is.
TEST(ToUnicode, DoubledLettersOfALongTextStayDoubled) {
  EXPECT_EQ(ToUnicode(99, std::string(4096, 'a')), std::u16string(2048, u'\u0101'));
  EXPECT_EQ(ToUnicode(99, std::string(4097, 'a')), std::u16string(4097, u'a'));
}

TEST(ToUnicode, OtherLanguagesUseCodePage1252AndLatin1RowsDoNot) {
  EXPECT_EQ(ToUnicode(1, "\x80"), u"\u20AC");
  EXPECT_EQ(ToUnicode(5, "\x80"), u"\u0080");
  EXPECT_EQ(ToUnicode(1, "cantó/"), u"cant\u00F3/");
  EXPECT_EQ(ToUnicode(65541, "Sta"), u"Sta");  // the langid is compared whole
  EXPECT_EQ(ToUnicode(1, std::string_view("ab\0cd", 5)), u"ab");
  for (int langid : {0, 1, 5, 9, 14, 50, 65, 96, 99, 110, 255}) EXPECT_EQ(ToUnicode(langid, ""), u"") << langid;
}

// A string of the caller's, as the COM server makes one: room for the most the
// answer takes, then cut to the answer.
struct CallersString final : WideAnswer {
  std::u16string text;
  int rooms = 0;
  char16_t* Room(std::size_t n) override {
    ++rooms;
    text.assign(n, u'\uFFFF');  // a character no answer holds
    return text.data();
  }
  void Keep(std::size_t m) override {
    EXPECT_LT(m, text.size());
    text.resize(m);
  }
};

TEST(ToUnicode, WrittenIntoTheCallersStringAsReturned) {
  using namespace std::string_view_literals;
  const std::pair<int, std::string_view> cases[] = {
      {1, "cantó/cantaste/cantó/cantamos/cantasteis/cantaron/"},
      {1, "œuvre/\x80/"},
      {1, "ab\0cd"sv},
      {1, ""},
      {5, "Sti/Stii/"},
      {49, "aaN/\\\\aaN"},
      {99, "aaa aaaa"},
      {0, "\0"sv},
  };
  for (const auto& [langid, text] : cases) {
    CallersString out;
    ToUnicode(langid, text, out);
    EXPECT_EQ(out.text, ToUnicode(langid, text)) << "langid " << langid << " text " << text;
    EXPECT_EQ(out.rooms, 1) << "langid " << langid << " text " << text;
  }
}

TEST(CodePage1252, WindowsTableBothWays) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::u16string wide = Cp1252ToWide(all);
  EXPECT_EQ(wide[0x80], u'\u20AC');
  EXPECT_EQ(wide[0x9C], u'\u0153');
  for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) EXPECT_EQ(wide[b], b) << b;
  EXPECT_EQ(WideToCp1252(wide), all);  // every byte comes back
  EXPECT_EQ(WideToCp1252(u"\u0080\u015F\u20AC\U0001F600"), "?\?\x80??");
}

TEST(CodePage1252, TextsOfAnyLengthWidenAsTheirBytesOneByOne) {
  // Runs of bytes are widened together: a byte of 0x80 to 0x9F (whose character
  // has another number) at every place of texts of every length up to two
  // rounds of two runs and a tail.
  const std::string letters = "ab\xE9z\xFF" "0 /";
  for (std::size_t length = 0; length <= 80; ++length) {
    for (std::size_t special = 0; special <= length; ++special) {
      std::string text;
      for (std::size_t i = 0; i < length; ++i) text += i == special ? '\x9C' : letters[i % letters.size()];
      std::u16string want;
      for (char c : text) want += Cp1252ToWide(std::string_view(&c, 1));
      EXPECT_EQ(Cp1252ToWide(text), want) << "length " << length << ", special byte at " << special;
    }
  }
}

TEST(CodePage1252, TextsOfAnyLengthNarrowAsTheirCharactersOneByOne) {
  // Runs of characters are narrowed together: at every place of texts of every
  // length up to three runs, a character whose byte has another number, one the
  // code page lacks (among them the edges of 0x80 to 0x9F), half of a surrogate
  // pair, and one just past the bytes.
  const std::u16string letters = u"ab\u00E9\u007F\u00A0\u00FF0 /";
  for (const char16_t special : {u'\u0153', u'\u0080', u'\u009F', u'\u015F', u'\xD83D', u'\u0100'}) {
    for (std::size_t length = 0; length <= 26; ++length) {
      for (std::size_t at = 0; at <= length; ++at) {
        std::u16string text;
        for (std::size_t i = 0; i < length; ++i) text += i == at ? special : letters[i % letters.size()];
        std::string want;
        for (const char16_t c : text) want += WideToCp1252(std::u16string_view(&c, 1));
        EXPECT_EQ(WideToCp1252(text), want) << "length " << length << ", " << int{special} << " at " << at;
        std::string kept(40, 'x');  // storage that held a longer text
        WideToCp1252(text, kept);
        EXPECT_EQ(kept, want) << "length " << length << ", " << int{special} << " at " << at << ", into kept storage";
      }
    }
  }
}

TEST(CodePage1252, TextsEndAtTheirFirstZeroByte) {
  // A zero byte at every place of texts of every length up to two rounds of
  // two runs and a tail, with a byte of 0x80 to 0x9F before or after it.
  const std::string letters = "ab\xE9z\x9C" "0 /";
  for (std::size_t length = 1; length <= 80; ++length) {
    for (std::size_t nul = 0; nul < length; ++nul) {
      std::string text;
      for (std::size_t i = 0; i < length; ++i) text += i == nul ? '\0' : letters[i % letters.size()];
      EXPECT_EQ(Cp1252ToWideUntilNul(text), Cp1252ToWide(text.substr(0, nul))) << "length " << length << ", zero at " << nul;
    }
    const std::string whole(length, 'e');
    EXPECT_EQ(Cp1252ToWideUntilNul(whole), Cp1252ToWide(whole));
  }
}

}  // namespace
}  // namespace service
