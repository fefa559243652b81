// The decisions of verblists that need no lexicon: which types may fit a verb,
// which way of listing it the lexicon's answers choose, which candidates are no
// infinitives, which translations through the pivot language hold.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tools/verblists/decisions.h"

namespace verblists {
namespace {

TEST(VerblistsTypes, NotesAreNoRuleStrings) {
  const struct {
    const char* entry;
    bool note;
  } cases[] = {
      {"supiini", true},
      {"2e lisää loppuun", true},
      {"free", true},
      {"1p4/3p6/4a{>+tt}", false},
      {"E/0d{in>}/3a{se>*war}", false},
      {"1a{y>+ie}/2e{y>+ied}", false},
      {"\"a\"/0v{>aaI}", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsNoteEntry(c.entry), c.note) << c.entry;
}

TEST(VerblistsTypes, ATypeFitsWhereTheTextsItReplacesOccur) {
  // German types of the engine's table, and others of its notation.
  const char* sprechen = "1p1/1q8/1b{e>*i}/5p3/4c{e>o*}/4a{>en}/3a{e>*a}/3p18/3c{a>ä}/3q8";
  const char* hauen = "F22002/1p3/1q8/4a{>*en}/3a{au>*ieb}/3p19/3q8/3f{>te/test/te/ten/tet/ten/}/5c{e>+}";
  const char* weak = "1p4/1q8/4a{>t}/3a{>t}/3b{>e}/3p5/3q8";
  const char* persons = "1g{b/b/b/>+f/+f/+f/}";
  const struct {
    const char* rules;
    const char* infinitive;
    bool fits;
  } cases[] = {
      // The "a" of 3c is the one 3a writes: sterben has none of its own.
      {sprechen, "sterben", true},
      {hauen, "sterben", false},
      {hauen, "hauen", true},
      {weak, "sterben", true},
      // Its own replacement does not count (wake's "ake" is in "aked").
      {"2g{ake>aked/*oke/}/3g{ake>aked/*oken/*oke/}", "hear", false},
      {"2g{ake>aked/*oke/}/3g{ake>aked/*oken/*oke/}", "wake", true},
      // A text with a mark applies to a form made on the way.
      {"3e{+t>}/1p4", "lesa", true},
      {persons, "giban", true},
      {persons, "nima", false},
  };
  for (const auto& c : cases) EXPECT_EQ(TypeFits(c.rules, c.infinitive), c.fits) << c.rules << " " << c.infinitive;
}

TEST(VerblistsTypes, ACompoundTakesItsBasesWholeFormsWithItsPrefix) {
  const std::vector<std::string> whole{"4a"};
  const struct {
    const char* rules;
    const char* prefix;
    std::vector<std::string> keys;
    const char* compound;
  } cases[] = {
      // Nynorsk leve: the participle levd is written whole, the past changes.
      {"4a{>levd}", "opp", whole, "4a{>opplevd}"},
      {"1q{er>}/3a{e>*a}/4a{>v*alt}", "ut", whole, "1q{er>}/3a{e>*a}/4a{>utv*alt}"},
      // A change of the stem, and a key that gives no whole form, stay.
      {"3a{e>*a}/4a{e>*o}", "for", whole, "3a{e>*a}/4a{e>*o}"},
      {"4ab{>x}/4a", "for", whole, "4ab{>x}/4a"},
      {"4a{>levd}", "opp", {}, "4a{>levd}"},
      {"", "opp", whole, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PrefixWholeForms(c.rules, c.prefix, c.keys), c.compound) << c.rules;
}

TEST(VerblistsTypes, ACompoundBeginsWithPrefixesOrAWordBeforeALongerBase) {
  const std::set<std::string> danish{"af", "for", "bi", "forbi", "gen", "ind", "op", "på"};
  const std::set<std::string> words{"dej", "bak", "råd", "hus", "fingerkys"};
  const auto isWord = [&](const std::string& w) { return words.count(w) > 0; };
  const struct {
    const char* beginning;
    const char* base;
    bool compound;
  } cases[] = {
      {"af", "se", true},
      {"forbi", "se", true},
      {"genind", "sætte", true},  // two prefixes
      {"på", "se", true},
      {"dej", "se", false},  // a word before a base of two letters: dejse is weak
      {"bak", "se", false},
      {"råd", "slå", true},  // before one of three
      {"hus", "holde", true},
      {"st", "række", false},  // neither
      {"afx", "se", false},
      {"", "se", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsCompound(c.beginning, c.base, danish, isWord), c.compound) << c.beginning << "+" << c.base;
  // A language that names no prefixes takes any beginning.
  EXPECT_TRUE(IsCompound("ahornb", "lade", {}, isWord));
}

// A trial that passes every key cell, with the share accepted/checked.
Trial Passing(int accepted, int checked, int distinct = 0) {
  Trial t;
  t.tried = true;
  t.keyCells = true;
  t.accepted = accepted;
  t.checked = checked;
  t.distinct = distinct;
  return t;
}

Trial Failing(int failures, CellId failed = {22, 1}) {
  Trial t;
  t.tried = true;
  t.keyFailures = failures;
  t.failed = failed;
  t.accepted = 30;
  t.checked = 31;
  return t;
}

TEST(VerblistsTypes, TheOptionTheLexiconAcceptsBestIsChosenTiesAsTheRulesSay) {
  const std::map<int, int> commonness{{4, 900}, {13, 2}, {44, 3}};
  const struct {
    const char* what;
    std::vector<Option> options;
    std::vector<Trial> trials;
    Ties ties;
    int chosen;
  } cases[] = {
      {"the best share", {{4, ""}, {13, ""}}, {Passing(30, 36), Passing(35, 36)}, {4, 0, &commonness}, 1},
      {"key cells first", {{4, ""}, {13, ""}}, {Passing(30, 36), Failing(1)}, {4, 0, &commonness}, -1},
      {"a tie goes to the guess", {{13, ""}, {4, ""}}, {Passing(36, 36), Passing(36, 36)}, {4, 0, &commonness}, 1},
      {"then to forms of their own", {{44, ""}, {13, ""}}, {Passing(31, 31, 4), Passing(31, 31, 5)}, {4, 0, &commonness}, 1},
      {"then to the base's type", {{13, ""}, {44, ""}}, {Passing(31, 31), Passing(31, 31)}, {4, 44, &commonness}, 1},
      {"then to the commoner type", {{13, ""}, {44, ""}}, {Passing(31, 31), Passing(31, 31)}, {4, 0, &commonness}, 1},
      {"then to the rank of the own rules",
       {{105, "0d{>um}", 2001}, {105, "0c{>um}", 2000}},
       {Passing(31, 31), Passing(31, 31)},
       {105, 0, &commonness},
       1},
      {"none below the least share", {{4, ""}}, {Passing(29, 31)}, {4, 0, &commonness}, -1},
      // behouden: the guess's behoud is a word too, houden's behield is the past.
      {"a compound goes as its base",
       {{37, ""}, {16, "0d{>be}", 2001, true}},
       {Passing(31, 31, 6), Passing(30, 31, 5)},
       {37, 16, &commonness},
       1},
      {"unless the base's forms are more often the infinitive (acquit, not as quit)",
       {{10, ""}, {17, "", 1000, true}},
       {Passing(31, 31, 3), Passing(31, 31, 1)},
       {10, 17, &commonness},
       0},
      {"nor when they fall short", {{37, ""}, {16, "0d{>be}", 2001, true}}, {Passing(31, 31, 3), Passing(29, 31, 3)},
       {37, 16, &commonness}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ChooseOption(c.options, c.trials, c.ties, 0.95), c.chosen) << c.what;
}

Trial WithKeyForms(Trial t, const std::string& participle) {
  t.keyForms = {{{0, 1}, "nasche"}, {{2, 1}, "naschte"}, {{22, 1}, participle}};
  return t;
}

TEST(VerblistsTypes, AKeyCellTheLexiconKnowsForNoOptionIsExcusedForTheGuesssForms) {
  // naschen: the dictionary has naschte but neither genascht nor genaschen.
  std::vector<Trial> trials{WithKeyForms(Failing(1), "genascht"), WithKeyForms(Failing(1), "genaschen"),
                            WithKeyForms(Failing(2), "genuschen")};
  ExcuseLexiconGaps(trials, 0);
  EXPECT_TRUE(trials[0].keyCells);
  EXPECT_FALSE(trials[1].keyCells);
  EXPECT_FALSE(trials[2].keyCells);

  // An option that passes the other key cells has its participle accepted:
  // the lexicon does tell them apart.
  std::vector<Trial> told{WithKeyForms(Failing(1), "geumarbeitet"), WithKeyForms(Passing(31, 31), "umgearbeitet")};
  ExcuseLexiconGaps(told, 0);
  EXPECT_FALSE(told[0].keyCells);

  // An option that fails elsewhere is no competitor (gepatzt of a type that
  // gives petzst).
  std::vector<Trial> apart{WithKeyForms(Failing(1), "gepetzt"), WithKeyForms(Failing(1, {0, 2}), "gepatzt")};
  ExcuseLexiconGaps(apart, 0);
  EXPECT_TRUE(apart[0].keyCells);
  EXPECT_FALSE(apart[1].keyCells);
}

TEST(VerblistsLemmas, FormsOfAnotherVerbAreNoInfinitives) {
  // Forms besides the infinitive, as the library writes them.
  const FormsOf forms{
      {"use", {"uses", "used", "using"}},
      {"us", {"uses", "used", "using"}},
      {"please", {"pleases", "pleased", "pleasing"}},
      {"pleas", {"pleased", "pleasing"}},
      {"find", {"finds", "found", "finding"}},
      {"found", {"founds", "founded", "founding"}},
      {"kleden", {"kleed", "kleedt", "kleedde", "kleedden", "gekleed"}},
      {"kleedden", {"kleedd", "kleeddt", "kleeddde", "gekleedd"}},
      {"vaar", {"vaart", "voer"}},
      {"vare", {"vaart", "voer"}},
  };
  const std::map<std::string, std::set<std::string>> lexicon{
      {"uses", {"use"}}, {"used", {"use", "us"}}, {"using", {"use", "us"}}, {"us", {"u"}},
      {"pleased", {"please"}}, {"pleasing", {"please"}},
      {"found", {"found"}}, {"kleedden", {"kleed"}}, {"kleden", {"kleden", "kleed"}},
  };
  const StemsOf stems = [&](const std::string& w) {
    const auto it = lexicon.find(w);
    return it == lexicon.end() ? std::set<std::string>{w} : it->second;
  };
  const auto dropped = NonLemmas(forms, {"us", "found", "kleedden", "use", "pleas", "please", "vaar", "vare"}, stems);
  EXPECT_EQ(dropped, (std::map<std::string, std::string>{{"us", "use"}, {"pleas", "please"}, {"kleedden", "kleden"}}));
}

TEST(VerblistsLemmas, ANounsOrAnAdjectivesEntryNamesNoVerb) {
  // Danish: 2, 4 and 11 write a noun's definite singular and plural (billedet,
  // billeder); 1, 20, 21, 22 a verb's past, present, imperative and passive.
  const Readings danish{{"2", "4", "11"}, {"1", "20", "21", "22"}, true};
  struct Case {
    const char* candidate;
    const char* word;
    const char* fields;
    std::vector<std::string> flags;
    bool verb;
  };
  const Case cases[] = {
      {"dømme", "dømme", "", {"20", "21", "22", "79", "39", "31"}, true},
      {"bedømme", "bedømme", "", {"20", "21", "22", "79", "39"}, true},
      {"fryse", "fryse", "al:fryser al:frøs", {"31"}, true},  // a strong verb: its forms are spelled out
      // The infinitive spelled out under another word.
      {"betvinge", "bevinge", "al:betvinge al:betvinger al:betvang", {}, true},
      {"betvinger", "bevinge", "al:betvinge", {}, false},
      {"billede", "billede", "", {"10", "4", "11", "39", "55"}, false},
      {"omdømme", "omdømme", "", {"10", "4", "11", "39", "31"}, false},
      {"køkkenhave", "køkkenhave", "", {"10", "11", "2", "39", "31"}, false},
      {"ahornblade", "ahornblad", "", {"4", "10", "5", "39"}, false},
      {"foretagende", "foretage", "", {"1", "21", "22"}, false},  // a participle
  };
  for (const Case& c : cases)
    EXPECT_EQ(VerbReading(c.candidate, c.word, c.fields, c.flags, danish, false), c.verb) << c.candidate << " of " << c.word;
  // Norwegian: X writes an adjective's comparative (sentralere), S a verb's
  // present participle; any form of an entry may name a verb.
  const Readings norwegian{{"X"}, {"S"}, false};
  EXPECT_FALSE(VerbReading("sentrale", "sentral", "", {"A", "E", "V", "W", "X"}, norwegian, false));
  EXPECT_TRUE(VerbReading("ønske", "ønsk", "", {"B", "E", "V", "W"}, norwegian, false));
  EXPECT_TRUE(VerbReading("rå", "rå", "", {"C", "E", "S", "V", "X"}, norwegian, false));  // adjective and verb
  EXPECT_TRUE(VerbReading("brygge", "brygg", "", {"A", "V", "X"}, norwegian, true));     // brygge has its own
}

// Spanish and Danish through English, as the dictionaries give them: an entry
// of the word's own dictionary weighs 2, one of the other direction read
// backwards 1. "comprar" has no entry of its own: the English entries buy and
// take list it; "take" lists three Danish verbs.
const Glossary kSpanishToEnglish{
    {"comprar", {{"buy", 1}, {"take", 1}}},
    {"tomar", {{"take", 2}, {"get", 1}}},
    {"aceptar", {{"accept", 2}, {"take", 1}}},
    {"nadar", {{"swim", 2}, {"float", 2}}},
    {"hacer", {{"do", 2}, {"make", 2}}},
};
const Glossary kEnglishToSpanish{
    {"buy", {{"comprar", 3}}},
    {"take", {{"tomar", 4}, {"aceptar", 3}, {"comprar", 1}}},
    {"get", {{"tomar", 1}, {"obtener", 2}}},
    {"accept", {{"aceptar", 4}}},
    {"receive", {{"recibir", 2}, {"aceptar", 1}}},
    {"swim", {{"nadar", 2}}},
    {"float", {{"nadar", 2}, {"flotar", 2}}},
    {"do", {{"hacer", 2}}},
    {"make", {{"hacer", 2}, {"fabricar", 1}}},
    {"play", {{"jugar", 2}, {"tocar", 2}}},
};
const Glossary kDanishToEnglish{
    {"købe", {{"buy", 2}}},
    {"tage", {{"take", 2}, {"get", 2}}},
    {"acceptere", {{"accept", 2}, {"receive", 2}, {"take", 2}}},
    {"svømme", {{"swim", 2}, {"float", 2}}},
    {"gøre", {{"do", 2}, {"make", 2}}},
    {"lege", {{"play", 2}}},
};
const Glossary kEnglishToDanish{
    {"buy", {{"købe", 1}}},
    {"take", {{"tage", 1}, {"acceptere", 1}}},
    {"get", {{"tage", 1}}},
    {"accept", {{"acceptere", 1}}},
    {"receive", {{"acceptere", 1}}},
    {"swim", {{"svømme", 1}}},
    {"float", {{"svømme", 1}}},
    {"do", {{"gøre", 1}}},
    {"make", {{"gøre", 1}}},
    {"play", {{"lege", 1}}},
};

TEST(VerblistsTranslations, ThroughThePivotTheStrongestPathsAreKept) {
  const Glossary through = ThroughPivot(kSpanishToEnglish, kEnglishToDanish);
  // comprar: buy 1x1 and take 1x1 to tage and acceptere alike.
  EXPECT_EQ(through.at("comprar"), (Renderings{{"købe", 1}, {"tage", 1}, {"acceptere", 1}}));
  // tomar: take 2x1 to both, get 1x1 to tage: acceptere weighs 2 of tage's 3.
  EXPECT_EQ(through.at("tomar"), (Renderings{{"tage", 3}, {"acceptere", 2}}));
  // aceptar: accept 2x1 and take 1x1 to acceptere; tage 1 of 3 is cut.
  EXPECT_EQ(through.at("aceptar"), (Renderings{{"acceptere", 3}}));
}

TEST(VerblistsTranslations, ATranslationThroughThePivotIsKeptWhereTheWayBackLeadsToTheSource) {
  const Glossary kept = ConfirmedBothWays(ThroughPivot(kSpanishToEnglish, kEnglishToDanish),
                                          ThroughPivot(kDanishToEnglish, kEnglishToSpanish));
  const std::map<std::string, Renderings> expected{
      // acceptere leads back to aceptar (accept, receive, take) and tomar
      // (take), tage to tomar (take, get), each far more strongly than to
      // comprar (take alone).
      {"comprar", {{"købe", 1}}},
      {"tomar", {{"tage", 3}, {"acceptere", 2}}},
      {"aceptar", {{"acceptere", 3}}},
      // The way back through the same glosses as the way forward confirms
      // what nothing else outweighs (svømme leads to flotar half as strongly).
      {"nadar", {{"svømme", 4}}},
      {"hacer", {{"gøre", 4}}},
  };
  EXPECT_EQ(kept, expected);
  // Nothing comes back from a target the other side does not gloss.
  EXPECT_TRUE(ConfirmedBothWays(ThroughPivot(kSpanishToEnglish, kEnglishToDanish), {}).empty());
}

}  // namespace
}  // namespace verblists
