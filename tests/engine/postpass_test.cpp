#include "engine/postpass.h"

#include <gtest/gtest.h>

#include "engine/state.h"

namespace engine {
namespace {

// Every case runs inside a request with all options 0 unless it sets some.
class PostPass : public ::testing::Test {
 protected:
  void SetUp() override { ResetOptions(); }
  void TearDown() override { ResetOptions(); }
  RequestScope request_;
};

constexpr std::string_view kHaber = "he/has/ha/hemos/habéis/han/";

TEST_F(PostPass, PlainStyleJoinsEachAuxiliaryCellWithTheParticiple) {
  EXPECT_EQ(ComposeCompoundTense(kHaber, "", "cantado/", 1, 1, 0),
            "he cantado/has cantado/ha cantado/hemos cantado/habéis cantado/han cantado/");
  // An auxiliary cell keeps its alternatives; the participle follows the last one.
  EXPECT_EQ(ComposeCompoundTense("*hube;habe/", "", "+*dicho/", 1, 1, 0), "hube;habe dicho/");
  // Marks are stripped and archaic participles dropped unless archaic participles are wanted.
  EXPECT_EQ(ComposeCompoundTense("he/", "", "cantado;½cantao/", 16, 1, 0), "he cantado/");
  Opt().OptLAll_ArchaicParticiples = 1;
  EXPECT_EQ(ComposeCompoundTense("he/", "", "cantado;½cantao/", 16, 1, 0), "he cantado;cantao/");
  EXPECT_EQ(ComposeCompoundTense("", "", "cantado/", 1, 1, 0), "");
}

TEST_F(PostPass, ParticipleWithoutItsClosingSlashStillClosesEveryCell) {
  Opt().OptLAll_ArchaicParticiples = 1;  // the participle reaches the styles as given
  EXPECT_EQ(ComposeCompoundTense("he/has/", "", "cantado", 1, 1, 0), "he cantado/has cantado/");
}

TEST_F(PostPass, AVerbWithoutAParticipleHasNoCompoundTense) {
  // The auxiliary alone (has, will have) is no form of the verb, whatever the style.
  EXPECT_EQ(ComposeCompoundTense("he/has/", "", "", 1, 1, 0), "");
  EXPECT_EQ(ComposeCompoundTense("have/have/has/", "", "/", 20, 1, 0), "");
  EXPECT_EQ(ComposeCompoundTense("werde haben/wirst haben/", "x", "/", 22, 1, 0), "");
  EXPECT_EQ(ComposeCompoundTense("olen/olet/on/", "", "/", 10, 1, 0), "");
}

TEST_F(PostPass, ArgumentsMayLieInTheResultText) {
  std::string& rt = State().ResultText;
  rt = "he/has/";
  EXPECT_EQ(ComposeCompoundTense(rt, "", "cantado;½cantao/", 1, 1, 0), "he cantado/has cantado/");
  rt = "cantado;½cantao/";
  EXPECT_EQ(ComposeCompoundTense("he/has/", "", rt, 1, 1, 0), "he cantado/has cantado/");
  rt = "a;½b/c/";
  EXPECT_EQ(FilterArchaic(rt), "a/c/");
  rt = "a;b/";
  EXPECT_EQ(MarkAllArchaic(rt), "½a;½b/");
}

TEST_F(PostPass, AnAuxiliarysArchaicFormBesideOthersStaysArchaic) {
  // Left out unless archaic forms are wanted: the participle follows the cell's
  // last form, which the filter after the composition would take out with it.
  EXPECT_EQ(ComposeCompoundTense("hei/*heis;½haveis/", "", "falado/", 2, 1, 0), "hei falado/heis falado/");
  // A cell of archaic forms only goes in unmarked: the compound is archaic as a
  // whole, and its caller says so.
  EXPECT_EQ(ComposeCompoundTense("½hubiere;½hubiese/", "", "sido/", 1, 1, 0), "hubiere;hubiese sido/");
  Opt().OptLAll_archaism = 1;
  EXPECT_EQ(ComposeCompoundTense("hei/*heis;½haveis/", "", "falado/", 2, 1, 0), "hei falado/heis;½haveis falado/");
  EXPECT_EQ(FilterArchaic("hei falado/heis;½haveis falado/"), "hei falado/heis;½haveis falado/");
}

TEST_F(PostPass, PortugueseArchaicOptionMarksTheFifthCell) {
  Opt().optLPor_archaic = 1;
  EXPECT_EQ(ComposeCompoundTense("a/b/c/d/e/f/", "", "p/", 2, 1, 0), "a p/b p/c p/d p/½e p/f p/");
  EXPECT_EQ(ComposeCompoundTense("a/b/c/d/e/f/", "", "p/", 1, 1, 0), "a p/b p/c p/d p/e p/f p/");
}

TEST_F(PostPass, RomanceAgreementWithTheSecondAuxiliary) {
  constexpr std::string_view etre = "suis/es/est/sommes/êtes/sont/";
  EXPECT_EQ(ComposeCompoundTense(etre, "", "allé/", 3, 2, 0),
            "suis allé/es allé/est allé/sommes allés/êtes allés/sont allés/");
  EXPECT_EQ(ComposeCompoundTense(etre, "", "allé/", 8, 2, 0),
            "suis allé/es allé/est allé/sommes allés/êtes allés/sont allés/");
  EXPECT_EQ(ComposeCompoundTense(etre, "", "allé/", 3, 1, 0),
            "suis allé/es allé/est allé/sommes allé/êtes allé/sont allé/");
  EXPECT_EQ(ComposeCompoundTense(etre, "", "allé/", 7, 2, 0),
            "suis allé/es allé/est allé/sommes allé/êtes allé/sont allé/");
  EXPECT_EQ(ComposeCompoundTense("sono/sei/è/siamo/siete/sono/", "", "andato/", 4, 2, 0),
            "sono andato/sei andato/è andato/siamo andati/siete andati/sono andati/");
  EXPECT_EQ(ComposeCompoundTense("ho/hai/ha/abbiamo/avete/hanno/", "", "parlato/", 4, 1, 0),
            "ho parlato/hai parlato/ha parlato/abbiamo parlato/avete parlato/hanno parlato/");
}

TEST_F(PostPass, FinnishStyleUsesThePluralParticipleFromTheFourthPerson) {
  constexpr std::string_view olla = "olen/olet/on/olemme/olette/ovat/";
  EXPECT_EQ(ComposeCompoundTense(olla, "", "puhunut;sanonut/", 10, 0, 0),
            "olen puhunut;sanonut/olet puhunut;sanonut/on puhunut;sanonut/"
            "olemme puhuneet;sanoneet/olette puhuneet;sanoneet/ovat puhuneet;sanoneet/");
  // Passive (Mood 1): only the first two cells.
  EXPECT_EQ(ComposeCompoundTense(olla, "", "puhuttu/", 10, 0, 1), "olen puhuttu/olet puhuttu/////");
  // Imperative perfect: persons 3 and 6 only.
  EXPECT_EQ(ComposeCompoundTense("/olkoon/olkoon/olkaamme/olkaa/olkoot/", "36", "puhunut/", 10, 0, 0),
            "//olkoon puhunut///olkoot puhuneet/");
  // An alternative too short to have a last-but-one letter keeps it.
  EXPECT_EQ(ComposeCompoundTense(olla, "", "t;e/", 10, 0, 0), "olen t;e/olet t;e/on t;e/olemme t;ee/olette t;ee/ovat t;ee/");
}

TEST_F(PostPass, GermanTypeStylesMoveTheAuxiliaryInfinitiveToTheEnd) {
  EXPECT_EQ(ComposeCompoundTense("werde sein/wirst sein/wird sein/werden sein/werdet sein/werden sein/", "x",
                                 "gegangen/", 22, 2, 0),
            "werde gegangen sein/wirst gegangen sein/wird gegangen sein/werden gegangen sein/"
            "werdet gegangen sein/werden gegangen sein/");
  EXPECT_EQ(ComposeCompoundTense("werde haben/wirst haben/", "x", "gemacht/", 22, 1, 0),
            "werde gemacht haben/wirst gemacht haben/");
  EXPECT_EQ(ComposeCompoundTense("sein/", "x", "gegangen/", 22, 2, 0), "gegangen sein/");
  EXPECT_EQ(ComposeCompoundTense("zal zijn/", "x", "gegaan/", 24, 2, 0), "zal gegaan zijn/");
  EXPECT_EQ(ComposeCompoundTense("sal hê/", "x", "gemaak/", 67, 1, 0), "sal gemaak hê/");
  // Without the hint every cell ends in a blank before its "/".
  EXPECT_EQ(ComposeCompoundTense("habe/hast/", "", "gemacht/", 22, 1, 0), "habe gemacht /hast gemacht /");
}

// Each composition reads its own auxiliary's forms, hint and style, whatever
// was composed on the thread before: the same forms with and without the hint
// and in another style, runs of blanks kept as one and none in front, marks of
// either side left out.
TEST_F(PostPass, GermanTypeStylesComposeEachCellFromItsOwnPieces) {
  struct Case {
    std::string_view aux, hint, participle;
    std::uint8_t style;
    std::string_view composed;
  };
  constexpr Case kCases[] = {
      {"werde haben/wirst haben/", "x", "gemacht/", 22, "werde gemacht haben/wirst gemacht haben/"},
      {"werde haben/wirst haben/", "", "gemacht/", 22, "werde haben gemacht /wirst haben gemacht /"},
      {"werde haben/wirst haben/", "x", "gemacht/", 24, "werde haben gemacht hebben/wirst haben gemacht hebben/"},
      {"werde haben/wirst haben/", "x", "gesagt/", 22, "werde gesagt haben/wirst gesagt haben/"},
      {" *ben  sein/ist sein/", "x", "  ge+gangen  /", 22, "ben gegangen sein/ist gegangen sein/"},
      {"  /zal  zijn/", "x", "ge*weest/", 24, "geweest hebben/zal zijn geweest hebben/"},
      {"werde haben/wirst haben/", "x", "gemacht/", 22, "werde gemacht haben/wirst gemacht haben/"},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(ComposeCompoundTense(c.aux, c.hint, c.participle, c.style, 1, 0), c.composed)
        << c.aux << " + " << c.participle << ", hint " << c.hint << ", style " << int{c.style};
}

TEST_F(PostPass, StylesWithoutARuleGiveNothing) {
  for (int style : {0, 5, 9, 14, 15, 18, 23, 27, 56, 75, 255})
    EXPECT_EQ(ComposeCompoundTense(kHaber, "", "p/", static_cast<std::uint8_t>(style), 1, 0), "") << style;
}

TEST_F(PostPass, ImpersonalVerbsLackTheirPersons) {
  constexpr std::string_view list = "a/b;c/d/e/f/g/h/";
  EXPECT_EQ(MarkImpersonal("U", "", list), "_a/_b;_c/d/_e/_f/g/_h/");
  EXPECT_EQ(MarkImpersonal("", "2a/I", list), "_a/_b;_c/d/_e/_f/_g/_h/");
  EXPECT_EQ(MarkImpersonal("I", "U", list), MarkImpersonal("U", "", list));  // "U" wins
  EXPECT_EQ(MarkImpersonal("2I/F3", "1U5", list), list);                   // keys only at an entry's start
  EXPECT_EQ(MarkImpersonal("U", "", "\\\\x/y/z/"), "\\\\_x/_y/z/");
  // With the dual (cells 4 and 5) the 3rd plural is cell 8.
  EXPECT_EQ(MarkImpersonal("U", "", "a/b/c/d/e/f/g/h/"), "_a/_b/c/_d/_e/_f/_g/h/");
}

TEST_F(PostPass, MissingTenseKeepsTheDual) {
  constexpr std::string_view eight = "a/b/c/d/e/f/g/h/";
  EXPECT_EQ(MarkMissingTense("y05", 5, eight), "_a/_b/_c/_d/_e/_f/_g/_h/");
  // Digits 4 to 6 are the plural, cells 6 to 8; the dual follows the 1st and 2nd plural.
  EXPECT_EQ(MarkMissingTense("z05{>111011}", 5, eight), "a/b/c/_d/e/_f/g/h/");
  EXPECT_EQ(MarkMissingTense("z05{>111110}", 5, eight), "a/b/c/d/e/f/g/_h/");
  EXPECT_EQ(MarkMissingTense("z05{>011111}", 5, eight), "_a/b/c/d/e/f/g/h/");
}

TEST_F(PostPass, MissingTenseKeepsExactlyTheCountedCells) {
  constexpr std::string_view six = "a/b/c/d/e/f/";
  EXPECT_EQ(MarkMissingTense("y22", 22, six), "_a/");
  EXPECT_EQ(MarkMissingTense("y22", 23, six), six);
  // A seventh (impersonal) cell is kept and masked by the seventh digit.
  EXPECT_EQ(MarkMissingTense("y05", 5, "a/b;c/d/e/f/g/h/"), "_a/_b;_c/_d/_e/_f/_g/_h/");
  EXPECT_EQ(MarkMissingTense("z05{>1111110}", 5, "a/b/c/d/e/f/g/"), "a/b/c/d/e/f/_g/");
  EXPECT_EQ(MarkMissingTense("z05{>110111}", 5, "a/b/c/d/e/f/g/"), "a/b/_c/d/e/f/g/");
  EXPECT_EQ(MarkMissingTense("y05", 5, "a/b/"), "_a/_b/////");
  EXPECT_EQ(MarkMissingTense("2a/z01{>110111}", 1, six), "a/b/_c/d/e/f/");
  EXPECT_EQ(MarkMissingTense("z01{>00}", 1, six), "_a/_b/c/d/e/f/");  // a short mask leaves the rest
  // "Y": only the tenses it lists exist.
  EXPECT_EQ(MarkMissingTense("Y05/Y06", 1, six), "_a/_b/_c/_d/_e/_f/");
  EXPECT_EQ(MarkMissingTense("Y05/Y01", 1, six), six);
  EXPECT_EQ(MarkMissingTense("Y", 1, six), "_a/_b/_c/_d/_e/_f/");
  EXPECT_EQ(MarkMissingTense("y01", 1, ""), "");
  EXPECT_EQ(MarkMissingTense("1y01", 1, six), six);
  // A tense number counts by its low byte, as the record keeps it.
  EXPECT_EQ(MarkMissingTense("y04", static_cast<std::uint8_t>(4 + 256), six), "_a/_b/_c/_d/_e/_f/");
}

TEST_F(PostPass, ArchaicFormsAreDroppedUnlessWanted) {
  EXPECT_EQ(FilterArchaic("a;½b/½c/d½;e/f"), "a//e/");
  EXPECT_EQ(MarkAllArchaic("a;b//c/"), "½a;½b/½/½c/");
  EXPECT_EQ(FilterArchaic(MarkAllArchaic("a;b//c/")), "///");
  Opt().OptLAll_archaism = 1;
  EXPECT_EQ(FilterArchaic("a;½b/½c/d½;e/f"), "a;½b/½c/d½;e/");
  EXPECT_EQ(State().ResultText, "a;½b/½c/d½;e/");
}

TEST_F(PostPass, InPlaceFormsAnswerAsThePasses) {
  const std::string_view lists[] = {"a;½b/½c/d/", "a/b/c/d/e/f/g/", "x", "", "a/b/c"};
  for (std::string_view l : lists) {
    std::string s(l);
    FilterArchaicIn(s);
    EXPECT_EQ(s, FilterArchaic(l)) << l;
    s = l;
    MarkImpersonalIn(s, "U", "");
    EXPECT_EQ(s, MarkImpersonal("U", "", l)) << l;
    s = l;
    MarkMissingTenseIn(s, "z03{>101}", 3);
    EXPECT_EQ(s, MarkMissingTense("z03{>101}", 3, l)) << l;
  }
}

}  // namespace
}  // namespace engine
