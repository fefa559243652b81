// The entry points, identification, the auxiliary and the tenses that
// ConjugateTense assembles itself, run against recording modules.
#include "engine/pipeline.h"
#include "engine/postpass.h"

#include <gtest/gtest.h>

#include "engine/module.h"
#include "engine/tables.h"
#include "engine/toolkit.h"
#include "tests/engine/recorder.h"

namespace engine {
namespace {

using test::CallTag;
using test::Recorder;

// Options and the recorder's hooks outlive a single test. Both are reset before and after, so that
// an option set or an analysis installed by one test cannot change the answers of the next.
class Pipeline : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetOptions();
    Recorder::Reset();
  }
  void TearDown() override {
    ResetOptions();
    Recorder::Reset();
  }
  std::vector<std::string>& calls() { return Recorder::Calls(); }
};

// A module that records only what it is given to analyse.
std::vector<std::string>& Analysed() {
  // Static because the analysis lambdas capture nothing and can reach only static storage. It
  // therefore keeps its contents between tests and has to be cleared before use.
  static std::vector<std::string> v;
  return v;
}

// Three sources of a footnote number: "propio" has "F12" among its own rules and gets 12 although
// its type is 106; "tipo" has no own rules and falls back to those of type 106; "nada" has neither
// own rules nor a type and gets 0.
TEST_F(Pipeline, FootnoteIsTheVerbsOwnElseItsTypes) {
  const ScopedModuleOverride esp(1, &test::kRecordingModule);
  Recorder::Analysis() = [](std::uint8_t, std::string_view verb, VerbRecord& r) {
    r.Stem = verb;
    r.VerbType = verb == "nada" ? 0 : 106;
    if (verb == "propio") r.OwnRules = "2a/F12/";
  };
  EXPECT_EQ(FootnoteOf(1, "propio"), 12);
  EXPECT_EQ(FootnoteOf(1, "nada"), 0);
  EXPECT_EQ(VerbTypeOf(1, "nada"), 0);
  EXPECT_EQ(VerbTypeOf(1, "propio"), 106);
  if (TypeRules(1, 106).empty()) GTEST_SKIP() << "verb-type tables not built in yet";
  EXPECT_EQ(FootnoteOf(1, "tipo"), 1090);  // type 106 carries "F1090"
}

TEST_F(Pipeline, LangidsWithoutAModuleAndEmptyVerbsNeverReachAModule) {
  const ScopedModuleOverride esp(1, &test::kRecordingModule);
  int analysed = 0;
  // The hook captures nothing, so it reaches the local count through this static pointer, which
  // must be set before the first call that analyses a verb.
  static int* counter;
  counter = &analysed;
  Recorder::Analysis() = [](std::uint8_t, std::string_view verb, VerbRecord& r) {
    ++*counter;
    Recorder::DefaultAnalysis(1, verb, r);
  };
  EXPECT_EQ(InflectVerb(1, 0, "", false), "");
  EXPECT_EQ(VerbTypeOf(1, ""), 0);
  EXPECT_EQ(analysed, 0);
  for (int langid : {0, 19, 42, 43, 121, 255}) {
    EXPECT_EQ(InflectVerb(static_cast<std::uint8_t>(langid), 0, "verb", false), "");
    EXPECT_EQ(VerbTypeOf(static_cast<std::uint8_t>(langid), "verb"), 0);
    EXPECT_EQ(FootnoteOf(static_cast<std::uint8_t>(langid), "verb"), 0);
  }
  EXPECT_EQ(analysed, 0);
  // The counterpart to the zeros above: a real verb for a langid with a module is analysed exactly
  // once, which shows that the hook does count.
  EXPECT_EQ(InflectVerb(1, 0, "verb", false).empty(), false);
  EXPECT_EQ(analysed, 1);
}

TEST_F(Pipeline, VerbIsTakenAsItsFirstThirtyCharacters) {
  const ScopedModuleOverride esp(1, &test::kRecordingModule);
  Analysed().clear();
  Recorder::Analysis() = [](std::uint8_t, std::string_view verb, VerbRecord& r) {
    Analysed().emplace_back(verb);
    r.Stem = "stem";  // the analysis rewrites the stem while it reads the verb
    r.VerbType = 1;
  };
  // 36 characters: the 26 letters and ten digits. The cut at 30 keeps the letters and "0123".
  // Three entry points are called once each, hence three recorded verbs.
  const std::string longVerb = "abcdefghijklmnopqrstuvwxyz0123456789";
  InflectVerb(1, 0, longVerb, false);
  VerbTypeOf(1, longVerb);
  FootnoteOf(1, longVerb);
  ASSERT_EQ(Analysed().size(), 3u);
  for (const std::string& v : Analysed()) EXPECT_EQ(v, longVerb.substr(0, 30));
}

TEST_F(Pipeline, TenseIdsPastTheLastGiveNothing) {
  for (int langid : test::kModuleLangIds) {
    const ScopedModuleOverride m(static_cast<std::uint8_t>(langid), &test::kRecordingModule);
    // 245 is the first id past the last one, 65535 the largest the parameter type can hold. 1000
    // would look like the valid id 232 if only its low byte were read.
    for (int t : {245, 246, 1000, 65535}) {
      EXPECT_EQ(InflectVerb(static_cast<std::uint8_t>(langid), static_cast<std::uint16_t>(t), "verb", false), "");
      EXPECT_EQ(InflectVerb(static_cast<std::uint8_t>(langid), static_cast<std::uint16_t>(t), "verb", true), "");
    }
  }
  EXPECT_TRUE(calls().empty());
}

TEST_F(Pipeline, EveryLangidAndTenseIdAnswersWithoutFault) {
  // Every slot filled, for all 256 langids (those without a module included).
  std::vector<std::unique_ptr<ScopedModuleOverride>> all;
  // The overrides are held in a vector so that all 256 stay in force together until the test ends.
  for (int langid = 0; langid < 256; ++langid)
    all.push_back(std::make_unique<ScopedModuleOverride>(static_cast<std::uint8_t>(langid), &test::kRecordingModule));
  for (int langid = 0; langid < 256; ++langid) {
    for (int t = 0; t <= 250; ++t) {
      const std::string forms = InflectVerb(static_cast<std::uint8_t>(langid), static_cast<std::uint16_t>(t), "v", false);
      const std::string column = InflectVerb(static_cast<std::uint8_t>(langid), static_cast<std::uint16_t>(t), "v", true);
      // Forms and pronoun column are shown side by side, so they must have the same number of
      // cells. Ids 245 to 250 give empty text for both, and the counts agree at 0.
      EXPECT_EQ(SlashCount(column), SlashCount(forms)) << langid << " " << t;
    }
    Recorder::Calls().clear();
  }
}

// --- auxiliaries -------------------------------------------------------------------

TEST_F(Pipeline, PortugueseAuxiliaryFollowsItsOption) {
  const ScopedModuleOverride por(2, &test::kRecordingModule);
  // Tests that call the inner routines directly open the request themselves and may then change
  // Opt(). Tests that go through InflectVerb set options beforehand with SetOption.
  const RequestScope request;
  VerbRecord r = FreshRecord(2, "falar");
  IdentifyVerb("falar", r);
  // LoadAuxiliary overwrites the record it is given with the auxiliary, so both option settings
  // start from a copy of the same identified verb.
  VerbRecord aux = r;
  LoadAuxiliary(aux);
  EXPECT_EQ(aux.Stem.view(), "haver");
  Opt().optLPor_ter = 1;
  aux = r;
  LoadAuxiliary(aux);
  EXPECT_EQ(aux.Stem.view(), "ter");
}

TEST_F(Pipeline, AuxiliaryKeepsTheVerbsReflexiveMoodAndSeries) {
  const ScopedModuleOverride sve(21, &test::kRecordingModule);
  static std::uint8_t seenReflexive;
  Recorder::Analysis() = [](std::uint8_t l, std::string_view verb, VerbRecord& r) {
    // Read before the hook sets the field. It holds what the latest identification started with,
    // so after LoadAuxiliary it tells how "ha" was presented and no longer how "tvätta sig" was.
    seenReflexive = r.Reflexive;
    Recorder::DefaultAnalysis(l, verb, r);
    r.Reflexive = 1;
  };
  const RequestScope request;
  VerbRecord r = FreshRecord(21, "tvätta sig");
  IdentifyVerb(r.Stem, r);
  // Set after identification, as a tense would set them. Loading the auxiliary replaces the verb
  // but has to leave both, or the auxiliary would be conjugated in the wrong mood or series.
  r.Mood = 1;
  r.Compound = 1;
  LoadAuxiliary(r);
  EXPECT_EQ(r.Reflexive, 1);
  EXPECT_EQ(r.Mood, 1);
  EXPECT_EQ(r.Compound, 1);
  EXPECT_EQ(r.LangId, 21);
  if (AuxiliaryVerbs(21).empty()) GTEST_SKIP() << "auxiliary table not built in yet";
  EXPECT_EQ(r.Stem.view(), "ha");
  EXPECT_EQ(seenReflexive, 0);  // "ha" is identified as a plain verb
}

TEST_F(Pipeline, AuxiliaryByChoice) {
  const ScopedModuleOverride fra(3, &test::kRecordingModule);
  const ScopedModuleOverride ger(22, &test::kRecordingModule);
  const ScopedModuleOverride lat(9, &test::kRecordingModule);
  const RequestScope request;
  VerbRecord latin = FreshRecord(9, "amare");
  IdentifyVerb("amare", latin);
  const VerbRecord before = latin;
  LoadAuxiliary(latin);  // no auxiliary: nothing changes
  EXPECT_EQ(latin.Stem.view(), before.Stem.view());
  EXPECT_EQ(latin.VerbType, before.VerbType);
  if (AuxiliaryVerbs(3).empty()) GTEST_SKIP() << "auxiliary table not built in yet";
  // Only choice 2 selects "être"; 0, 1 and 3 all come out as "avoir". ClassFlag belongs to the
  // main verb and must survive the exchange of stems.
  for (int choice : {0, 1, 2, 3}) {
    VerbRecord r = FreshRecord(3, "aller");
    IdentifyVerb("aller", r);
    r.AuxChoice = static_cast<std::uint8_t>(choice);
    r.ClassFlag = 7;
    LoadAuxiliary(r);
    EXPECT_EQ(r.Stem.view(), choice == 2 ? "être" : "avoir") << choice;
    EXPECT_EQ(r.ClassFlag, 7);
  }
  // The test sets no AuxChoice for the German verb, so "sein" has to follow from the record as
  // identification left it.
  VerbRecord g = FreshRecord(22, "gehen2");
  IdentifyVerb("gehen2", g);
  g.ClassFlag = 5;
  LoadAuxiliary(g);
  EXPECT_EQ(g.Stem.view(), "sein");
  EXPECT_EQ(g.ClassFlag, 5);
}

// --- tenses ConjugateTense assembles or hands over -------------------------------------

struct Direct {
  int langid;
  int tenseid;
  // The complete log expected, in order. An empty list means that no module routine may run at
  // all.
  std::vector<std::string> calls;
};

TEST_F(Pipeline, LanguageSpecificNumbersGoStraightToTheModule) {
  // Langid 31 splits the id into groups of four counted from 31: 146 - 31 = 115 = 28 * 4 + 3,
  // which is group 29, variant 4. The BuildTense rows take a base off the id. With base 40, 33
  // becomes -7, and the module receives the negative number unchanged. For langid 47 both 41 and
  // 141 ask for tense 1; what tells them apart is C, which is 1 for the latter.
  const Direct cases[] = {
      {31, 146, {"BuildGroupTense(v t200 M0F0C0 g29v4t146)"}},
      {31, 31, {"BuildGroupTense(v t200 M0F0C0 g1v1t31)"}},
      {31, 32, {"BuildGroupTense(v t200 M0F0C0 g1v2t32)"}},
      {47, 141, {"BuildTense(v t200 M0F0C1 s1)"}},
      {47, 41, {"BuildTense(v t200 M0F0C0 s1)"}},
      {49, 100, {"BuildTense(v t200 M0F0C0 s60)"}},
      {50, 244, {"BuildTense(v t200 M0F0C1 s104)"}},
      {47, 33, {"BuildTense(v t200 M0F0C0 s-7)"}},
      {56, 60, {"BuildTense(v t200 M0F0C0 s20)"}},
      {71, 33, {"BuildTense(v t200 M0F0C0 s-7)"}},
      {76, 150, {"BuildTense(v t200 M0F0C0 s50)"}},
      {97, 33, {"BuildTense(v t200 M0F0C0 s-67)"}},
      {103, 244, {"BuildTense(v t200 M0F0C0 s144)"}},
      {110, 105, {"BuildTense(v t200 M0F0C0 s5)"}},
      {120, 200, {"BuildTense(v t200 M0F0C0 s100)"}},
      {83, 33, {"BuildPresentParticiple(v t200 M0F0C1)"}},
      {83, 34, {}},
      {9, 100, {"BuildInfinitive(v t200 M0F0C0)"}},
      {9, 20, {"BuildDictionaryForm(v t200 M0F0C0)"}},
      {1, 33, {}},
      {2, 244, {}},
  };
  for (const Direct& c : cases) {
    // Installed for one case at a time, so a row sees only the override of its own langid.
    const ScopedModuleOverride m(static_cast<std::uint8_t>(c.langid), &test::kRecordingModule);
    calls().clear();
    InflectVerb(static_cast<std::uint8_t>(c.langid), static_cast<std::uint16_t>(c.tenseid), "v", false);
    EXPECT_EQ(calls(), c.calls) << c.langid << " " << c.tenseid;
  }
}

TEST_F(Pipeline, HittiteAndMongolianTensesPassTheMissingTenseRules) {
  Recorder::Analysis() = [](std::uint8_t l, std::string_view verb, VerbRecord& r) {
    Recorder::DefaultAnalysis(l, verb, r);
    // The rules name tenses 5 and 21, and these two languages are asked for 105 and 121: the
    // lookup uses the number left after taking off 100. Tense 106 is not listed, so its text still
    // begins with the "B" of the recorded routine's name.
    r.OwnRules = "y05/y21";
  };
  for (int langid : {110, 120}) {
    const ScopedModuleOverride m(static_cast<std::uint8_t>(langid), &test::kRecordingModule);
    const std::string forms = InflectVerb(static_cast<std::uint8_t>(langid), 105, "v", false);
    EXPECT_EQ(SlashCount(forms), 6);
    EXPECT_EQ(forms.front(), '_');
    EXPECT_EQ(SlashCount(InflectVerb(static_cast<std::uint8_t>(langid), 121, "v", false)), 1);
    EXPECT_EQ(InflectVerb(static_cast<std::uint8_t>(langid), 106, "v", false).front(), 'B');
  }
  // Other language-specific tenses go back without passes.
  const ScopedModuleOverride m(76, &test::kRecordingModule);
  EXPECT_EQ(SlashCount(InflectVerb(76, 105, "v", false)), 6);
  EXPECT_EQ(InflectVerb(76, 105, "v", false).front(), 'B');
}

TEST_F(Pipeline, LatinDictionaryFormComesBackAsItIs) {
  LanguageModule lat = test::kRecordingModule;
  // Text the passes would change: "½amasso" would be dropped as archaic, and "x" would be lost for
  // want of a closing "/". The "U" rule below would also put "_" before forms.
  lat.BuildDictionaryForm = [](VerbRecord) -> std::string { return "amo, amare;½amasso/x"; };
  const ScopedModuleOverride m(9, &lat);
  Recorder::Analysis() = [](std::uint8_t l, std::string_view verb, VerbRecord& r) {
    Recorder::DefaultAnalysis(l, verb, r);
    r.OwnRules = "y21/U";
  };
  EXPECT_EQ(InflectVerb(9, 20, "amare", false), "amo, amare;½amasso/x");
}

TEST_F(Pipeline, SpanishSubjunctiveVariantsSetTheVariantForOneCall) {
  LanguageModule esp = test::kRecordingModule;
  esp.BuildPreterite = [](VerbRecord r) -> std::string {
    // The stub writes the variant and the compound flag it sees into its answer, so the expected
    // text shows under which settings it was called.
    return "v" + std::to_string(Opt().EspPastSubjunctiveVariant) + "C" + std::to_string(r.Compound) + "/";
  };
  // Both routines share the stub, so the expectations hold whichever of the two a tense is routed
  // to.
  esp.BuildPast = esp.BuildPreterite;
  const ScopedModuleOverride m(1, &esp);
  SetOption(Option::EspPastSubjunctiveVariant, 5);
  // Tense 3 follows the user's option, 5. Tenses 25 and 26 replace it with 0 and 3 for their own
  // call, and 27 and 28 do the same for the auxiliary.
  EXPECT_EQ(InflectVerb(1, 3, "v", false), "v5C0/");
  EXPECT_EQ(InflectVerb(1, 25, "v", false), "v0C0/");
  EXPECT_EQ(InflectVerb(1, 26, "v", false), "v3C0/");
  // The compound variants compose the auxiliary's subjunctive with the participle.
  EXPECT_NE(InflectVerb(1, 27, "v", false).find("v0C1"), std::string::npos);
  EXPECT_NE(InflectVerb(1, 28, "v", false).find("v3C1"), std::string::npos);
  RequestScope request;
  // Still 5: the variants 0 and 3 did not outlast the calls that needed them.
  EXPECT_EQ(Opt().EspPastSubjunctiveVariant, 5);
}

TEST_F(Pipeline, SpanishArchaicCompoundFutureSubjunctive) {
  const ScopedModuleOverride esp(1, &test::kRecordingModule);
  // Taken before any option is set, to serve as the unmarked text for the last comparison.
  const std::string plain = InflectVerb(1, 16, "v", false);
  ASSERT_EQ(SlashCount(plain), 6);
  SetOption(Option::optLEsp_archaic, 1);
  // With the first option alone the forms are marked archaic and then filtered out, which leaves
  // six empty cells. With archaic forms wanted as well, the same cells come back with "½" in
  // front.
  EXPECT_EQ(InflectVerb(1, 16, "v", false), "//////");
  EXPECT_EQ(InflectVerb(1, 15, "v", false).find("½"), std::string::npos);  // the indicative stays
  SetOption(Option::OptLAll_archaism, 1);
  EXPECT_EQ(InflectVerb(1, 16, "v", false), MarkAllArchaic(plain));
}

TEST_F(Pipeline, RomanianPeriphrasticTenses) {
  LanguageModule rom = test::kRecordingModule;
  rom.BuildPresent = [](VerbRecord r) -> std::string {
    // Any mood but 1 answers "x/", so the expected text of tense 25 proves that mood 1 was asked
    // for. The "*" and "+" marks are there to show that this tense strips them, whereas tense 26
    // keeps the participle's "*".
    return r.Mood == 1 ? "*cânt/cânTi/+cânte/cântåm/cântaTi/+cânte/" : "x/";
  };
  rom.BuildParticiple = [](VerbRecord, int) -> std::string { return "*cântat/"; };
  rom.BuildInfinitive = [](VerbRecord r) -> std::string { return r.Reflexive ? "a se spåla/" : "a cânta/"; };
  const ScopedModuleOverride m(5, &rom);
  EXPECT_EQ(InflectVerb(5, 25, "cânta", false),
            "o så cânt/o så cânTi/o så cânte/o så cântåm/o så cântaTi/o så cânte/");
  EXPECT_EQ(InflectVerb(5, 26, "cânta", false),
            "am så fi *cântat/ai så fi *cântat/are så fi *cântat/avem så fi *cântat/aveTi så fi *cântat/au så fi *cântat/");
  // The infinitive loses its leading "a " before the auxiliary goes in front: "a cânta" gives "oi
  // cânta".
  EXPECT_EQ(InflectVerb(5, 27, "cânta", false), "oi cânta/îi cânta/a cânta/om cânta/îTi cânta/or cânta/");
  Recorder::Analysis() = [](std::uint8_t l, std::string_view verb, VerbRecord& r) {
    Recorder::DefaultAnalysis(l, verb, r);
    r.Reflexive = 1;
  };
  // For a reflexive verb five characters go, "a se ", so "a se spåla" leaves "spåla".
  EXPECT_EQ(InflectVerb(5, 27, "se spåla", false), "oi spåla/îi spåla/a spåla/om spåla/îTi spåla/or spåla/");
  // An infinitive shorter than what is cut off leaves nothing rather than failing.
  rom.BuildInfinitive = [](VerbRecord) -> std::string { return "a/"; };
  // The override points at rom, so the replaced routine takes effect at once. The verb is still
  // analysed as reflexive, and cutting five characters from "a" leaves an empty text behind each
  // auxiliary.
  EXPECT_EQ(InflectVerb(5, 27, "a", false), "oi /îi /a /om /îTi /or /");
}

TEST_F(Pipeline, FinnishNominalFormsTakeOneCellPerCase) {
  LanguageModule suo = test::kRecordingModule;
  suo.BuildNominalForms = [](VerbRecord r) -> std::string {
    // Six cells, of which the second to fourth show the case option and mood they were built with.
    // One cell of the answer thus tells which call it was taken from.
    const Options& o = Opt();
    const std::string m = "m" + std::to_string(r.Mood);
    return "c1/2i" + std::to_string(o.OptLSuo_2inf) + m + "/3i" + std::to_string(o.OptLSuo_3inf) + m + "/4i" +
           std::to_string(o.OptLSuo_4inf) + m + "/c5" + m + "/c6/";
  };
  const ScopedModuleOverride m(10, &suo);
  // 9 is none of the case numbers that tenses 26 to 28 choose, so it cannot be mistaken for one of
  // theirs, and finding it again at the end shows that the options were restored.
  SetOption(Option::OptLSuo_2inf, 9);
  SetOption(Option::OptLSuo_3inf, 9);
  SetOption(Option::OptLSuo_4inf, 9);
  // Three calls, one per result cell: case 2, then case 7, then case 2 with mood 1. The second
  // cell of each answer is kept and the other five are thrown away.
  EXPECT_EQ(InflectVerb(10, 26, "puhua", false), "2i2m0/2i7m0/2i2m1/");
  EXPECT_EQ(InflectVerb(10, 27, "puhua", false), "3i2m0/3i3m0/3i4m0/3i5m0/3i6m0/3i7m0/3i7m1/");
  EXPECT_EQ(InflectVerb(10, 28, "puhua", false), "4i1m0/4i8m0/");
  EXPECT_EQ(InflectVerb(10, 29, "puhua", false), "c5m0/");
  // Tense 19 returns the whole list from a single call in mood 1, so here the user's own 9 shows
  // through in all three options.
  EXPECT_EQ(InflectVerb(10, 19, "puhua", false), "c1/2i9m1/3i9m1/4i9m1/c5m1/c6/");
  RequestScope request;
  EXPECT_EQ(Opt().OptLSuo_2inf, 9);
  EXPECT_EQ(Opt().OptLSuo_3inf, 9);
  EXPECT_EQ(Opt().OptLSuo_4inf, 9);
}

TEST_F(Pipeline, FinnishParticiplesAndSetoNominalCells) {
  const ScopedModuleOverride suo(10, &test::kRecordingModule);
  // Kinds 1 to 3 in mood 0, then the same three in mood 1: six calls, one cell each.
  EXPECT_EQ(InflectVerb(10, 22, "v", false),
            "BuildParticiple(v t200 M0F0C0 k1)/BuildParticiple(v t200 M0F0C0 k2)/BuildParticiple(v t200 M0F0C0 k3)/"
            "BuildParticiple(v t200 M1F0C0 k1)/BuildParticiple(v t200 M1F0C0 k2)/BuildParticiple(v t200 M1F0C0 k3)/");
  const ScopedModuleOverride set(11, &test::kRecordingModule);
  const std::string nominal = "BuildNominalForms(v t200 M0F0C0)";
  // The digit after the recorded call is the number of the cell taken. Tenses 28 and 22 both read
  // cell 3.
  EXPECT_EQ(InflectVerb(11, 27, "v", false), nominal + "2/");
  EXPECT_EQ(InflectVerb(11, 28, "v", false), nominal + "3/");
  EXPECT_EQ(InflectVerb(11, 29, "v", false), nominal + "4/");
  EXPECT_EQ(InflectVerb(11, 22, "v", false), nominal + "3/");
}

TEST_F(Pipeline, ParticipleUsesItsOwnMissingTenseNumber) {
  const ScopedModuleOverride esp(1, &test::kRecordingModule);
  Recorder::Analysis() = [](std::uint8_t l, std::string_view verb, VerbRecord& r) {
    Recorder::DefaultAnalysis(l, verb, r);
    // Tense 22 is checked against number 23 in the rules: "y23" marks the participle with "_",
    // while "y22" leaves it alone.
    r.OwnRules = verb == "a" ? "y23" : "y22";
  };
  EXPECT_EQ(InflectVerb(1, 22, "a", false), "_BuildParticiple(a t200 M0F0C0 k0)/");
  EXPECT_EQ(InflectVerb(1, 22, "b", false), "BuildParticiple(b t200 M0F0C0 k0)/");
}

// --- pronoun column --------------------------------------------------------------------

TEST_F(Pipeline, PronounColumnLabelsAndCellCount) {
  const RequestScope request;
  VerbRecord mon = FreshRecord(120, "v");
  // The number of cells in the forms sets the length of the column; the forms themselves are
  // arbitrary letters here.
  EXPECT_EQ(BuildPronouns(mon, 108, "a/b/c/"), "1./2./3./");
  EXPECT_EQ(BuildPronouns(mon, 110, "a/b/c/d/e/f/g/h/"), "1./2./3./4./5./6./7./8./");
  VerbRecord jiw = FreshRecord(46, "v");
  EXPECT_EQ(BuildPronouns(jiw, 0, "a/b/c/d/e/f/"), "Usitative/Past/Present/Future/Imperative/Irrealis/");
  EXPECT_EQ(BuildPronouns(jiw, 1, "1/2/3/4/5/6/7/8/"),
            "ImperfSS/ImperfDS/PerfSS/PerfDS/PurpSS/PurpDS/Intentive/Might/");
  EXPECT_EQ(BuildPronouns(jiw, 1, "1/"), "ImperfSS/");  // one cell of forms, one cell of column
  VerbRecord etr = FreshRecord(91, "v");
  EXPECT_EQ(BuildPronouns(etr, 8, "a/b/"), "Imperative I/Imperative II/");
  EXPECT_EQ(BuildPronouns(etr, 1, "a/"), "Preterite/");
  VerbRecord plain = FreshRecord(4, "v");
  // No label applies, but the cell is still closed, so that the column keeps step with the forms.
  EXPECT_EQ(BuildPronouns(plain, 22, "a/"), "/");
  EXPECT_EQ(BuildPronouns(plain, 0, ""), "");
  // More cells than the column has: the rest are empty.
  EXPECT_EQ(BuildPronouns(mon, 110, "1/2/3/4/5/6/7/8/9/10/"), "1./2./3./4./5./6./7./8.///");
}

TEST_F(Pipeline, NativeScriptPronounsOnlyWhereTheFormExists) {
  const ScopedModuleOverride hin(47, &test::kRecordingModule);
  const ScopedModuleOverride urd(49, &test::kRecordingModule);
  const RequestScope request;
  const std::string p = std::string(PronounItem(47, 0, 1));
  VerbRecord r = FreshRecord(47, "v");
  // Two backslashes open a cell in native script. The third cell has nothing behind them, so it
  // counts as a missing form and gets no pronoun.
  const std::string column = BuildPronouns(r, 141, "\\\\a/\\\\b/\\\\/\\\\d/\\\\e/\\\\f/");
  EXPECT_EQ(SlashItem(column, 3), "");
  EXPECT_EQ(SlashItem(column, 1), "\\\\" + p);
  EXPECT_EQ(SlashCount(column), 6);
  // The same rule for plain cells: the third and fourth are empty, and so are their pronouns.
  EXPECT_EQ(BuildPronouns(r, 41, "a/b///e/f/"),
            std::string(PronounItem(47, 0, 1)) + "/" + std::string(PronounItem(47, 0, 2)) + "///" +
                std::string(PronounItem(47, 0, 5)) + "/" + std::string(PronounItem(47, 0, 6)) + "/");
  EXPECT_EQ(BuildPronouns(r, 40, "a/b/c/d/e/f/"), "//////");
  VerbRecord u = FreshRecord(49, "v");
  // Langid 49 puts "ar:" between the backslashes and the pronoun.
  EXPECT_EQ(SlashItem(BuildPronouns(u, 150, "x/y/z/"), 2), "\\\\ar:" + std::string(PronounItem(49, 0, 2)));
  // Without the module's script routine the column stays empty.
  const ScopedModuleOverride tam(50, nullptr);
  VerbRecord t = FreshRecord(50, "v");
  EXPECT_EQ(BuildPronouns(t, 150, "x/y/"), "//");
}

TEST_F(Pipeline, PronounColumnsFromTheLists) {
  if (PronounItem(1, 0, 1).empty()) GTEST_SKIP() << "pronoun lists not built in yet";
  const ScopedModuleOverride esp(1, &test::kRecordingModule);
  const ScopedModuleOverride suo(10, &test::kRecordingModule);
  const ScopedModuleOverride ned(24, &test::kRecordingModule);
  // Without its option the Spanish column has six empty cells, not an empty text. The option for
  // "vos" then changes the second cell alone.
  EXPECT_EQ(InflectVerb(1, 0, "cantar", true), "//////");
  SetOption(Option::optLEsp_pronoun, 1);
  EXPECT_EQ(InflectVerb(1, 0, "cantar", true), "yo/tú/él/nosotros/vosotros/ellos/");
  EXPECT_EQ(InflectVerb(1, 25, "cantar", true), "yo/tú/él/nosotros/vosotros/ellos/");
  EXPECT_EQ(InflectVerb(1, 20, "cantar", true), "/");
  SetOption(Option::optLEsp_voseo, 1);
  EXPECT_EQ(InflectVerb(1, 0, "cantar", true), "yo/vos/él/nosotros/vosotros/ellos/");
  Recorder::Analysis() = [](std::uint8_t l, std::string_view verb, VerbRecord& r) {
    Recorder::DefaultAnalysis(l, verb, r);
    r.Reflexive = 1;
  };
  // For a reflexive verb the reflexive pronouns take the place of the subject pronouns.
  EXPECT_EQ(InflectVerb(1, 0, "lavarse", true), "me/te/se/nos/os/se/");
  // Drops the reflexive analysis, which would otherwise apply to the Finnish verb too.
  Recorder::Reset();
  // Tense 8 has no first person, and tense 24 has pronouns in the third and sixth cells only.
  EXPECT_EQ(InflectVerb(10, 8, "puhua", true), "/(sinä)/(hän)/(me)/(te)/(he)/");
  EXPECT_EQ(InflectVerb(10, 24, "puhua", true), "//(hän)///(he)/");
  EXPECT_EQ(InflectVerb(10, 1, "puhua", true), "//////");
  EXPECT_EQ(InflectVerb(10, 0, "puhua", true), "//////");
  Recorder::Analysis() = [](std::uint8_t l, std::string_view verb, VerbRecord& r) {
    Recorder::DefaultAnalysis(l, verb, r);
    r.OwnRules = "I";
  };
  // Rule "I" makes the verb impersonal, so just the third cell has a pronoun.
  EXPECT_EQ(InflectVerb(24, 0, "regenen", true), "//het////");
}

TEST_F(Pipeline, FrenchElision) {
  if (PronounItem(3, 0, 1).empty()) GTEST_SKIP() << "pronoun lists not built in yet";
  const RequestScope request;
  VerbRecord r = FreshRecord(3, "v");
  r.VerbType = 1;
  // The "*" mark is skipped when looking for the first letter, so "*aime" still elides.
  EXPECT_EQ(BuildPronouns(r, 0, "*aime/aimes/aime/aimons/aimez/aiment/"), "j'/tu/il/ns/vs/ils/");
  EXPECT_EQ(BuildPronouns(r, 0, "habite/b/c/d/e/f/"), "j'/tu/il/ns/vs/ils/");
  r.VerbType = 33;
  // "h" alone does not decide: "habite" with type 1 takes "j'", while "hais" with type 33 keeps
  // "je".
  EXPECT_EQ(BuildPronouns(r, 0, "hais/b/c/d/e/f/"), "je/tu/il/ns/vs/ils/");
  r.Reflexive = 1;
  EXPECT_EQ(BuildPronouns(r, 0, "lave/b/c/d/e/f/"), "me/te/se/ns/vs/se/");
}

}  // namespace
}  // namespace engine
