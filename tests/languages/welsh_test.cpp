// Welsh: the diacritic marks directly, every tense through the engine's entry
// point on a small fixture database, the verb list of data/verbs, and the
// impersonal cell and pronoun column as a client of the verb class sees them.
#include "languages/celtic/welsh.h"

#include <gtest/gtest.h>

#include "tests/languages/language_fixture.h"

namespace welsh_test {

using engine::testing::FixtureVerb;

constexpr std::uint8_t kWel = 29;

TEST(WelshDiacriticMarks, AVowelBeforeItsMarkTakesTheAccentEveryOtherMarkGoes) {
  const struct {
    const char* list;
    const char* want;
  } cases[] = {
      {"cre%wn/cre%wch/", "crë+wn/crë+wch/"},
      {"can%wn/", "canwn/"},  // no e before the mark
      {"clo~n(t)/", "clô+n(t)/"},
      {"cre~n/clo%i/", "cren/cloi/"},  // each mark after its own vowel only
      {"o%~/", "ô+/"},                 // the dropped "%" brings o and "~" together
      {"ee%%/", "eë+/"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(conj_wel::ApplyDiacriticMarks(c.list), c.want) << c.list;
}

const std::vector<FixtureVerb> kVerbs = {
    {29, "bod", 70, ""},
    {29, "glanhau", 30, ""},
    {29, "mynd", 73, ""},
    {29, "dod", 75, ""},
    {29, "yfed", 2, "0a{ed>}"},
    // Own rules of every kind the builders read.
    {29, "dysgu", 2, "1m{dysg>/ais/}/1M{dysg>//ws/}/1n{dysg>wyf/}/1N{dysg>/ech/}"},
    {29, "prynu", 2, "2m{pryn>//ws/}/2n{as>///+/}/2M{pryn>/est/}"},
    {29, "edrych", 2, "3m{edrych>//i/}/3M{edrych>/et/}/3n{ai>//ei/}/3C{wn>n}"},
    {29, "ateb", 2, "4m{ateb>//oedd/}/4n{asen>/////+/}"},
    {29, "helpu", 2, "6b{>x//ied/}/6m{help>////iwch/}/6M{help>//////ier/}"},
    {29, "darllen", 2, "0b{>darllain}/7a{>darllenedig}/7b{>darllenadwy}"},
    // A present without its impersonal form, an imperfect missing altogether.
    {29, "canu", 1, "z01{>1111110}/y03"},
};

class Welsh : public language_test::LanguageTest<Welsh, kWel> {
 public:
  static const std::vector<FixtureVerb>& Verbs() { return kVerbs; }
};

TEST_F(Welsh, GuessedAndListedTypes) {
  ExpectForms({
      // Not listed: type 1 by the guess, the u cut off and put back.
      {"creu", 0, "crea(f)/crei/crea/crë+wn/crë+wch/crean(t)/crë+ir/"},
      {"creu", 20, "creu/"},
      {"creu", 22, "creadwy/"},
      {"glanhau", 0, "glanha(f)/glan+hei/glanha/glanhawn/glan+hewch/glan+hân(t)/glan+heir/"},
      {"glanhau", 20, "glanhau/"},
      {"glanhau", 22, "glanhaol/"},
      // bod's imperfect indicative adds the old forms; its subjunctive does not
      // (and spells byydent as its type does: the verb list mends it).
      {"bod", 2,
       "byddwn;*oeddwn/byddit;*oeddit;*oeddet/byddai;(yd)oedd*/byddem;oeddem*/byddech;oeddech*/"
       "bydden(t);oeddyn*t;oeddent*/byddid;oeddid*/"},
      {"bod", 3, "bawn*;byddwn*/bait*;byddit*/b(ydd)ai*/baem*;byddem*/baech*;byddech*/baent*;byydent*/byddid*/"},
      // cloi (type 33 by the guess): "~" before n(t) puts a circumflex on the o.
      {"cloi", 0, "clo(f)/cloi/clo/clown/clowch/clô+n(t)/cloir/"},
  });
}

TEST_F(Welsh, SevenCellsInEveryFiniteTenseNoCompoundTenses) {
  ExpectForms({
      {"creu", 1, "crewy(f)/creych/creo/creom/creoch/creon(t)/creer/"},
      {"creu", 2, "crë+wn/crë+it/creai/creem/creech/creen(t)/crë+id/"},
      {"creu", 3, "crë+wn/crë+it/creai/creem/creech/creen(t)/crë+id/"},
      {"creu", 4, "creais/creaist/creodd/creasom/creasoch/creasan(t)/crewyd/"},
      {"creu", 9, "creaswn/creasit/creasai/creasem/creasech/creasen(t)/creasid/"},
      // The imperative: no 1sg; the 2sg is the present 3sg.
      {"creu", 8, "/crea/creed/crë+wn/crë+wch/creen(t)/creer/"},
      {"bod", 8, "/bydd/b*ydded/b*yddwn/b*yddwch/b*ydden(t)/b*ydder/"},
      // Whole person forms in place of the endings.
      {"mynd", 0, "*af/*ei/*â/*awn/*ewch/*ânt/*eir/"},
      {"mynd", 8, "/*â/*aed/*awn/*awch/*aen(t)/*aer/"},
      {"dod", 4, "d*euthum/d*aethost/d*aeth/d*aethom/d*aethoch/d*aethont/d*aethpwyd/"},
      {"creu", 5, ""},
      {"creu", 7, ""},
      {"creu", 10, ""},
      {"creu", 14, ""},
      {"creu", 19, ""},
      {"creu", 21, ""},
      {"creu", 23, ""},
      {"creu", 30, ""},
  });
}

TEST_F(Welsh, AFinalVowelWithoutACuttingRuleIsCutOffAndPutBack) {
  engine::VerbRecord r = Analysed("creu");
  EXPECT_EQ(r.Stem.view(), "cre");
  EXPECT_EQ(r.OwnRules.view(), "/0a{u>}");
  r = Analysed("glanhau");  // the type cuts: nothing appended
  EXPECT_EQ(r.Stem.view(), "glan");
  EXPECT_EQ(r.OwnRules.view(), "");
  r = Analysed("yfed");  // an own rule cuts
  EXPECT_EQ(r.Stem.view(), "yf");
  ExpectForms({{"yfed", 0, "yfa(f)/yfi/yf+/yfwn/yfwch/yfan(t)/yfir/"}, {"yfed", 20, "yfed/"}});
}

TEST_F(Welsh, OwnRulesReplaceAddOrChangeTheListedPersons) {
  ExpectForms({
      {"dysgu", 0, "dysga(f)/dysgais/dysg+;dysgws/dysgwn/dysgwch/dysgan(t)/dysgir/"},
      {"dysgu", 1, "dysgwyf/dysgych;dysgech/dysgo/dysgom/dysgoch/dysgon(t)/dysger/"},
      {"prynu", 4, "prynais/prynaist;prynest/prynodd;prynws/pryn+om/prynasoch/prynasan(t)/prynwyd/"},
      {"edrych", 2, "edrychwn/edrychit;edrychet/edrychi/edrychem/edrychech/edrychen(t)/edrychid/"},
      // The subjunctive's own changes, then every cell again with its change.
      {"edrych", 3,
       "edrychwn;edrychn/edrychit;edrychit/edrychei;edrychei/edrychem;edrychem/edrychech;edrychech/"
       "edrychen(t);edrychen(t)/edrychid;edrychid/"},
      {"ateb", 9, "atebaswn/atebasit/atebasai;ateboedd/atebasem/atebasech/ateb+(t)/atebasid/"},
      // The 1sg stays empty whatever the rules give it.
      {"helpu", 8, "/help+/helped;helpied/helpwn/helpiwch/helpen(t)/helper;helpier/"},
      {"darllen", 20, "darllen;darllain/"},
      {"darllen", 22, "darllenedig;darllenadwy/"},
  });
}

TEST_F(Welsh, MissingTenseMarksKeepTheImpersonalCell) {
  ExpectForms({
      {"canu", 0, "cana(f)/cani/cana/canwn/canwch/canan(t)/_canir/"},
      {"canu", 2, "_canwn/_canit/_canai/_canem/_canech/_canen(t)/_canid/"},
  });
}

TEST_F(Welsh, VerbsInIanGoAsTheVerbsInAn) {
  // The guess gives type 34, which has no rules of its own.
  ExpectForms({{"sgrechian", 0, "sgrechia(f)/sgrechii/sgrechia/sgrechiwn/sgrechiwch/sgrechian(t)/sgrechiir/"},
               {"sgrechian", 20, "sgrechian/"}});
  EXPECT_EQ(engine::VerbTypeOf(kWel, "sgrechian"), 34);
}

// The verb list of data/verbs: the irregular verbs conjugate as their types say,
// with the own rules that mend their types.
class WelshVerbList : public language_test::BuiltVerbsTest<WelshVerbList, kWel> {};

TEST_F(WelshVerbList, IrregularVerbsConjugate) {
  ExpectForms({
      {"bod", 1, "bwy(f)/bych/bo/bôm/boch/bôn(t)/bydder/"},
      {"bod", 3, "bawn*;byddwn*/bait*;byddit*/b(ydd)ai*/baem*;byddem*/baech*;byddech*/baent*;byddent*/byddid*/"},
      {"bod", 4, "bûm*/buost*/bu*/buom*/buoch*/buant*;buont*/buwyd*/"},
      {"gwybod", 2, "gwy*ddwn/gwy*ddit/gwy*ddai/gwy*ddem/gwy*ddech/gwy*dden(t)/gwy*ddid/"},
      {"adnabod", 0, "adnabydda(f)/adnabyddi/adnabydd/adnabyddwn/adnabyddwch/adnabyddan(t)/adnabyddir/"},
      {"mynd", 2, "*awn/*ait/*âi/*aem/*aech/*aen(t)/*eid/"},
      {"mynd", 8, "/*dos/*aed/*awn/*ewch/*aen(t)/*aer/"},
      {"fynd", 4, "*euthum/*aethost/*aeth/*aethom/*aethoch/*aethont/*aethpwyd/"},
      {"gwneud", 0, "gwn*af/gwn*ei/gwn*a/gwn*awn/gwn*ewch/gwn*ânt/gwn*eir/"},
      {"dod", 8, "/*tyrd/d*eued/d*euwn/d*euwch/d*euen(t)/d*euer/"},
      // aros: its type loses the imperfect's endings, the list gives them.
      {"aros", 0, "a+rhosa(f)/a+rhosi/er*ys+/a+rhoswn/a+rhoswch/a+rhosan(t)/a+rhosir/"},
      {"aros", 2, "a+rhoswn/a+rhosit/a+rhosai/a+rhosem/a+rhosech/a+rhosen(t)/a+rhosid/"},
      {"agor", 0, "agora(f)/agori/eg*yr+/agorwn/agorwch/agoran(t)/agorir/"},
      {"agor", 8, "/agor/agored/agorwn/agorwch/agoren(t)/agorer/"},
      {"cysgu", 0, "cysga(f)/cysgi/c*wsg+/cysgwn/cysgwch/cysgan(t)/cysgir/"},
      {"casáu", 0, "cas+â(f)/cas+éi/casá/casáwn/cas+éwch/cas+ân(t)/cas+éir/"},
      {"cyfarfod", 4, "cyfarf*ûm/cyfarf*uost/cyfarf*u/cyfarf*uom/cyfarf*uoch/cyfarf*uan(t)/cyfarf*uwyd/"},
  });
}

// Forms a speaker would reject, and the forms that replaced them.
TEST_F(WelshVerbList, VerbsConjugateAsSpeakersSayThem) {
  ExpectMended({
      // A stem in w takes an ending in w with one w.
      {"clywed", 0, 4, "clywwn", "clyw+n"},
      {"clywed", 0, 5, "clywwch", "clyw+ch"},
      {"clywed", 1, 1, "clywwy(f)", "clyw+y(f)"},
      {"clywed", 4, 7, "clywwyd", "clyw+yd"},
      {"clywed", 8, 5, "clywwch", "clyw+ch"},
      {"gwybod", 3, 1, "gwbyddwn", "gwy*byddwn"},
  });
}

// Through the verb class, over a database of its own beside the library.
class WelshThroughTheService : public language_test::VerbClassTest<WelshThroughTheService> {
 public:
  static const std::vector<FixtureVerb>& Verbs() {
    // dysgu as type 25, whose 3sg present writes y^.
    static const std::vector<FixtureVerb> verbs = {{29, "dysgu", 25, ""}};
    return verbs;
  }
};

TEST_F(WelshThroughTheService, ImpersonalCellPronounsAndUnicode) {
  service::Tverb v;
  EXPECT_EQ(v.GetInflectionW(u"creu", kWel, 0, 7), u"cr\u00EB+ir");
  EXPECT_EQ(v.GetInflectionW(u"creu", kWel, 0, 8), u"");
  EXPECT_EQ(v.GetPronoun(u"creu", kWel, 0, 7), u"Impers.");
  EXPECT_EQ(v.GetPronoun(u"creu", kWel, 2, 0), u"1 sg./2 sg./3 sg./1 pl./2 pl./3 pl./Impers./");
  EXPECT_EQ(v.GetPronoun(u"creu", kWel, 20, 0), u"/");
  EXPECT_EQ(v.GetInflectionW(u"dysgu", kWel, 0, 3), u"d*\u0177sg+");
}

}  // namespace welsh_test
