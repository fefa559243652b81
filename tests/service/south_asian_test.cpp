// What a client receives of Hindi, Urdu and Tamil through the verb class: the
// romanised series with its long vowels and nasals in Unicode, the Hindi and
// Tamil native series as the same text behind the marker, and the Urdu one as
// the codes of its display font, one character for each byte.
#include <gtest/gtest.h>

#include "service/morpho.h"
#include "service/verb.h"
#include "tests/engine/verbdb_fixture.h"
#include "tests/service/temp_folder.h"

namespace service {
namespace {

class SouthAsianService : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetOptions();
    SetMorphoFactory(nullptr);
    folder_.Write("verb.db", engine::testing::BuildImage({
                                 {47, "bolnaa", 1, ""},
                                 {49, "bolnaa", 1, ""},
                                 {49, "lenaa", 13, ""},
                                 {50, "paTi", 61, ""},
                             }));
    SetLibraryFolder(folder_.path());
  }

  testing::TempFolder folder_;
};

TEST_F(SouthAsianService, UrduNativeSeriesReachesTheClientByteForByte) {
  Tverb v;
  // boltaa huuN: 5C 5C E7 F3 CC C7 20 42 4E BB CC 49.
  const std::u16string boltaaHuuN = u"\\\\\u00E7\u00F3\u00CC\u00C7 BN\u00BB\u00CCI";
  EXPECT_EQ(v.GetInflection(u"bolnaa", 49, 142, 1), boltaaHuuN);
  EXPECT_EQ(v.GetInflectionW(u"bolnaa", 49, 142, 1), boltaaHuuN);
  // tum: 5C 5C C1 F3 4D.
  EXPECT_EQ(v.GetPronoun(u"bolnaa", 49, 142, 5), u"\\\\\u00C1\u00F3M");
  // The whole list, and a pronoun column whose first cell is empty.
  const std::u16string whole = v.GetInflectionW(u"bolnaa", 49, 142, 0);
  EXPECT_EQ(whole.substr(0, boltaaHuuN.size() + 1), boltaaHuuN + u"/");
  EXPECT_EQ(v.GetPronoun(u"lenaa", 49, 151, 0), u"/\\\\\u00F3\u00CCM///\\\\\u00C1\u00F3M//");  // tuu, tum
  // The romanised series converts as Hindi's.
  EXPECT_EQ(v.GetInflectionW(u"bolnaa", 49, 42, 1), u"bolt\u0101 h\u016B\u0303");
}

TEST_F(SouthAsianService, HindiAndTamilNativeSeriesAreTheTransliteration) {
  Tverb v;
  EXPECT_EQ(v.GetInflectionW(u"bolnaa", 47, 42, 1), u"bolt\u0101 h\u016B\u0303");
  EXPECT_EQ(v.GetInflectionW(u"bolnaa", 47, 142, 1), u"\\\\bolt\u0101 h\u016B\u0303");
  EXPECT_EQ(v.GetPronoun(u"bolnaa", 47, 142, 1), u"\\\\mai\u0303");
  // Tamil keeps T and R as capitals; n2 becomes N.
  EXPECT_EQ(v.GetInflection(u"paTi", 50, 41, 1), u"paTikkiReen2");
  EXPECT_EQ(v.GetInflectionW(u"paTi", 50, 41, 1), u"paTikkiR\u0113N");
  EXPECT_EQ(v.GetInflectionW(u"paTi", 50, 141, 1), u"\\\\paTikkiR\u0113N");
}

}  // namespace
}  // namespace service
