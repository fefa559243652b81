// What a thread keeps between requests (the verbs it identified last, the
// auxiliaries of compound tenses and their forms) never changes an answer: each
// call, made after requests that interleave verbs, languages, options and two
// verb databases, answers byte for byte what it answers on a thread of its own,
// which has kept nothing.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/listkit.h"
#include "engine/module.h"
#include "engine/pipeline.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "engine/verbdb.h"
#include "tests/engine/verbdb_fixture.h"

namespace engine {
namespace {

using testing::FixtureVerb;

// The answer of a call made on a new thread.
std::string Fresh(const std::function<std::string()>& call) {
  std::string answer;
  std::thread([&] { answer = call(); }).join();
  return answer;
}

// The same verbs as the shipped database lists them, but some typed otherwise,
// with own rules (another auxiliary, a footnote), and the auxiliaries left out,
// so that their types are guessed.
std::vector<FixtureVerb> OtherVerbs() {
  return {
      {1, "cantar", 4, ""},        {1, "comer", 5, "F7"},    {3, "aimer", 3, "E/F5"},   {3, "finir", 3, ""},
      {22, "machen", 4, "E"},      {22, "gehen", 4, ""},     {2, "falar", 14, "F3"},    {44, "essu", 1, ""},
      {44, "cantare", 0, ""},      {7, "témer", 88, ""},     {7, "cantar", 13, "F2"},
  };
}

struct Verb {
  std::uint8_t langid;
  const char* name;
};

// Verbs of both databases, words of neither, two spellings of one verb,
// verbs whose analysis leaves notes for the builders (Catalan, langid 44),
// verbs whose tenses 27 to 29 each take a cell of one list (Finnish, Seto),
// verbs of two auxiliaries whose participles every compound tense takes,
// verbs whose own rules name a prefix (German, Dutch), verbs whose
// imperative is read off their present (German, Dutch, Middle High German),
// and verbs whose dictionary form is read off their imperative (Irish).
constexpr Verb kVerbs[] = {
    {1, "cantar"}, {1, "comer"},     {1, "lavarse"}, {1, "xyzzy"},  {3, "aimer"},  {3, "se laver"}, {3, "finir"},
    {22, "machen"}, {22, "gehen"},   {22, "sich waschen"},           {2, "falar"},  {44, "essu"},     {44, "cantare"},
    {44, "timere"}, {7, "témer"},    {7, "cantar"},  {1, "cantar"},  {44, "essu"},  {11, "olõma"},    {11, "saama"},
    {10, "puhua"},  {11, "olõma"},   {24, "werken"}, {24, "lopen"},  {24, "opbellen"}, {10, "olla"},
    {22, "anfangen"}, {22, "verstehen"}, {22, "machen"}, {27, "haben"}, {27, "gân"}, {27, "wißßen"},
    {30, "bí"},     {30, "tabhair"}, {30, "glan"},
};

// Simple and compound tenses, the nominal forms, and the tenses that take one
// cell of the nominal forms (Finnish 26 to 28 each under several cases).
constexpr std::uint16_t kTenses[] = {0, 10, 4, 14, 1, 11, 5, 15, 7, 17, 20, 30, 21, 31, 22, 8, 26, 27, 28, 29};

struct OptionSet {
  const char* name;
  std::vector<std::pair<Option, int>> values;
};

void ExpectFresh(const Verb& v, std::uint16_t t, bool pronoun, const std::string& where) {
  const auto inflect = [&] { return InflectVerb(v.langid, t, v.name, pronoun); };
  EXPECT_EQ(inflect(), Fresh(inflect)) << where << " " << v.name << ", tense " << t << (pronoun ? ", pronouns" : "");
}

// Each verb with the one after it in the list, tense by tense, so that the
// requests take turns between two verbs.
void ExpectAnswersOfAFreshThread(const char* database, const OptionSet& options) {
  ResetOptions();
  for (const auto& [option, value] : options.values) SetOption(option, value);
  const std::string where = std::string(database) + ", " + options.name + ":";
  constexpr std::size_t n = std::size(kVerbs);
  for (std::size_t i = 0; i < n; ++i) {
    const Verb& v = kVerbs[i];
    const auto type = [&] { return std::to_string(VerbTypeOf(v.langid, v.name)); };
    const auto footnote = [&] { return std::to_string(FootnoteOf(v.langid, v.name)); };
    EXPECT_EQ(type(), Fresh(type)) << where << " type of " << v.name;
    EXPECT_EQ(footnote(), Fresh(footnote)) << where << " footnote of " << v.name;
    for (std::uint16_t t : kTenses) {
      for (const Verb& each : {v, kVerbs[(i + 1) % n]}) ExpectFresh(each, t, false, where);
      if (t == 0 || t == 10) ExpectFresh(v, t, true, where);
    }
  }
  ResetOptions();
}

TEST(IdentifyOnce, AnswersAsIfNothingWereKept) {
  const OptionSet sets[] = {
      {"no options", {}},
      {"ter and archaic forms", {{Option::optLPor_ter, 1}, {Option::OptLAll_archaism, 1}}},
      {"voseo", {{Option::optLEsp_voseo, 1}}},
  };
  const std::string shipped = (testing::ProgramFolder() / "verb.db").string();
  const std::string other = testing::BuildImage(OtherVerbs());
  const testing::TempFile otherFile(other);
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(OpenVerbDatabase(shipped), 0);
    for (const OptionSet& options : sets) ExpectAnswersOfAFreshThread("shipped verb.db", options);
    ASSERT_EQ(OpenVerbDatabase(otherFile.path()), 0);
    for (const OptionSet& options : sets) ExpectAnswersOfAFreshThread("other verb.db", options);
    ClearVerbDirectory();
    ExpectAnswersOfAFreshThread("other verb.db without its directory", sets[round]);
  }
  CloseVerbDatabase();
  ExpectAnswersOfAFreshThread("no verb.db", {"no options", {}});
}

// A verb's tenses start from what the thread made for the tense asked before,
// where both read the same rows (the present of each mood and the imperative):
// each request of a run, made on a thread that kept nothing before the run,
// answers what it answers alone.
TEST(IdentifyOnce, TensesAnswerAsIfAskedAlone) {
  struct Request {
    std::uint8_t langid;
    const char* verb;
    std::uint16_t tense;
  };
  const std::vector<std::vector<Request>> runs = {
      // haber lends its present to the compound tenses without hay
      {{1, "cantar", 10}, {1, "haber", 0}},
      {{1, "cantar", 10}, {1, "haber", 8}},
      {{1, "haber", 0}, {1, "cantar", 10}, {1, "haber", 1}, {1, "haber", 8}},
      // the rows of both moods, asked in every order
      {{1, "conocer", 1}, {1, "conocer", 0}, {1, "conocer", 8}},
      {{3, "s'asseoir", 8}, {3, "s'asseoir", 1}, {3, "s'asseoir", 0}, {3, "vouloir", 8}, {3, "vouloir", 1}},
      // the imperfect subjunctive is built on the passé simple's or preterite's
      // 3rd plural, the French imperfect shares its cells with the present
      // participle: in the order of a conjugation table, and across verbs
      {{3, "venir", 23}, {3, "venir", 2}, {3, "venir", 4}, {3, "venir", 3}, {3, "haïr", 23}, {3, "haïr", 4},
       {3, "haïr", 2}, {3, "haïr", 3}, {3, "croître", 4}, {3, "croître", 3}, {3, "luire", 4}, {3, "luire", 3},
       {3, "faillir", 23}, {3, "faillir", 2}, {3, "s'asseoir", 23}, {3, "s'asseoir", 2}, {3, "aimer", 4},
       {3, "finir", 3}, {3, "finir", 2}, {3, "aimer", 23}},
      {{1, "cantar", 4}, {1, "cantar", 3}, {1, "cantar", 6}, {1, "pedir", 4}, {1, "pedir", 6}, {1, "pedir", 3},
       {1, "ir", 4}, {1, "ser", 3}, {1, "decir", 4}, {1, "decir", 3}, {1, "leer", 4}, {1, "leer", 6},
       {1, "estar", 4}, {1, "cantar", 3}},
      // the persons an impersonal verb lacks, as its type's rules say, after
      // and before verbs of other types
      {{22, "erlöschen", 0}, {22, "machen", 0}, {22, "dünken", 0}, {22, "dünken", 2}, {22, "erlöschen", 2},
       {22, "schallen", 0}, {22, "machen", 2}, {3, "pleuvoir", 0}, {3, "aimer", 0}},
      // langid 55 makes its present once for both moods and the imperative
      {{55, "esser", 1}, {55, "esser", 8}, {55, "esser", 0}, {55, "tener", 8}, {55, "tener", 1}, {55, "aver", 0},
       {55, "conquerer", 8}, {55, "conquerer", 0}, {55, "cantar", 1}, {55, "anar", 8}},
  };
  ASSERT_EQ(OpenVerbDatabase((testing::ProgramFolder() / "verb.db").string()), 0);
  for (const auto& run : runs) {
    const std::vector<std::string> inRun = [&] {
      std::vector<std::string> answers;
      std::thread([&] {
        for (const Request& q : run) answers.push_back(InflectVerb(q.langid, q.tense, q.verb, false));
      }).join();
      return answers;
    }();
    for (std::size_t i = 0; i < run.size(); ++i) {
      const Request& q = run[i];
      EXPECT_EQ(inRun[i], Fresh([&] { return InflectVerb(q.langid, q.tense, q.verb, false); }))
          << q.verb << ", tense " << q.tense << ", request " << i + 1 << " of its run";
    }
  }
  CloseVerbDatabase();
}

// What the identifications are kept by rests on every analysis writing Stem
// before it reads it and never reading Footnote: a record that differs in
// these alone is analysed alike, for the auxiliaries and verbs of every language.
TEST(IdentifyOnce, AnalysesReadNeitherTheStemNorTheFootnoteTheyAreHanded) {
  ASSERT_EQ(OpenVerbDatabase((testing::ProgramFolder() / "verb.db").string()), 0);
  const RequestScope request;
  for (int l = 1; l < 256; ++l) {
    const auto langid = static_cast<std::uint8_t>(l);
    const LanguageModule* m = ModuleFor(langid);
    if (m == nullptr) continue;
    std::vector<std::string> verbs;
    for (int n = 1; n <= 2; ++n)
      if (const std::string aux = SlashItem(AuxiliaryVerbs(l), n); !aux.empty()) verbs.push_back(aux);
    if (verbs.empty() && !AuxiliaryVerbs(l).empty()) verbs.emplace_back(AuxiliaryVerbs(l));
    const int count = DbVerbCount(l);
    for (int n = 1; n <= count; n += 1 + count / 40) verbs.push_back(DbVerbName(l, n));
    for (const std::string& verb : verbs) {
      VerbRecord plain = FreshRecord(langid, verb);
      VerbRecord other = plain;
      other.Stem = "qzxqzxqzxqzx";
      other.Footnote = 4321;
      m->AnalyseVerb(langid, verb, plain);
      m->AnalyseVerb(langid, verb, other);
      EXPECT_EQ(other.Stem.view(), plain.Stem.view()) << l << " " << verb;
      EXPECT_EQ(other.VerbType, plain.VerbType) << l << " " << verb;
      EXPECT_EQ(other.OwnRules.view(), plain.OwnRules.view()) << l << " " << verb;
      EXPECT_EQ(other.AuxChoice, plain.AuxChoice) << l << " " << verb;
      EXPECT_EQ(other.ConjClass, plain.ConjClass) << l << " " << verb;
      EXPECT_EQ(other.ClassFlag, plain.ClassFlag) << l << " " << verb;
      EXPECT_EQ(other.Reflexive, plain.Reflexive) << l << " " << verb;
    }
  }
  CloseVerbDatabase();
}

}  // namespace
}  // namespace engine
