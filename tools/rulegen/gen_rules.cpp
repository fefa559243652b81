// gen_rules: derives the evaluator's suffix-rule database from this library's
// own conjugations and writes it as a C++ table and as a resource script.
//
//   gen_rules VERB_DB OUT.cpp OUT.rc [--report]
//
// Every verb of verb.db of each language with rules is conjugated in every
// tense its language writes: the tenses of its tense-name tree, and each other
// tense id up to 244 in which verbs write forms of one word that neither the
// tree's tenses nor a lower id write for them. So the Spanish subjunctive in -se
// (26), outside the tree, gives rules, while Latin's ids above 40, which repeat
// its infinitive, give none. A tense writes such forms for most verbs; an id in
// which fewer than one verb in a hundred does is passed over: German 30 writes a
// lone "haben" for the one verb whose participle is archaic only (dingen), the
// auxiliary of a compound infinitive without its participle. Each form of one
// word gives a rule
// (rule_database.h). A language whose module is not built yet has no rules: its
// index number equals the next one's. --report prints, for each language, the
// ids outside its tree that give rules and its number of entries.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/listkit.h"
#include "engine/module.h"
#include "engine/pipeline.h"
#include "engine/verbdb.h"
#include "service/tense_trees.h"
#include "tools/rulegen/rule_database.h"

namespace {

constexpr int kLastTenseId = 244;

struct LanguageOutput {
  std::vector<std::string> entries;
  std::vector<int> outsideTree;  // the ids outside the tree that give rules
};

LanguageOutput RulesOf(int langid) {
  const auto id = static_cast<std::uint8_t>(langid);
  std::vector<int> tenses = rulegen::TenseIds(service::kTenseTrees[langid]);
  const std::size_t inTree = tenses.size();
  for (int tense = 0; tense <= kLastTenseId; ++tense)
    if (std::find(tenses.begin(), tenses.end(), tense) == tenses.end()) tenses.push_back(tense);
  // The forms of an id outside the tree wait until every verb has shown
  // whether the id writes anything new.
  struct Form {
    std::string verb;
    int person;
    std::string text;
  };
  std::map<int, std::vector<Form>> outside;
  std::map<int, int> verbsWithNewForms;
  rulegen::LanguageRules rules;
  const int verbs = engine::DbVerbCount(langid);
  for (int n = 1; n <= verbs; ++n) {
    const std::string verb = engine::DbVerbName(langid, n);
    if (verb.empty()) continue;
    std::set<std::string> written;
    std::set<int> newForms;
    for (std::size_t i = 0; i < tenses.size(); ++i) {
      const int tense = tenses[i];
      const std::string forms = engine::InflectVerb(id, static_cast<std::uint16_t>(tense), verb, false);
      const int cells = engine::SlashCount(forms);
      for (int person = 1; person <= cells; ++person) {
        for (std::string& form : rulegen::RuleForms(engine::SlashItemView(forms, person))) {
          if (i < inTree) {
            rules.AddForm(verb, tense, person, form);
          } else {
            if (!written.count(form)) newForms.insert(tense);
            outside[tense].push_back({verb, person, form});
          }
          written.insert(std::move(form));
        }
      }
    }
    for (const int tense : newForms) ++verbsWithNewForms[tense];
  }
  LanguageOutput out;
  for (const auto& [tense, count] : verbsWithNewForms) {
    if (count * 100 < verbs) continue;
    for (const Form& f : outside[tense]) rules.AddForm(f.verb, tense, f.person, f.text);
    out.outsideTree.push_back(tense);
  }
  out.entries = rules.Entries();
  return out;
}

bool WriteFile(const char* path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) std::fprintf(stderr, "gen_rules: cannot write %s\n", path);
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  const bool report = argc == 5 && std::strcmp(argv[4], "--report") == 0;
  if (argc != 4 && !report) {
    std::fprintf(stderr, "usage: gen_rules VERB_DB OUT.cpp OUT.rc [--report]\n");
    return 2;
  }
  if (engine::OpenVerbDatabase(argv[1]) != 0) {
    std::fprintf(stderr, "gen_rules: cannot read %s\n", argv[1]);
    return 1;
  }
  // The languages are independent: each thread takes the next one (the engine
  // keeps one state per thread, and the database is read-only).
  std::vector<int> languages;
  for (const int langid : rulegen::kRuleLanguages)
    if (engine::ModuleFor(static_cast<std::uint8_t>(langid)) != nullptr) languages.push_back(langid);
  std::vector<LanguageOutput> outputs(languages.size());
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> threads(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  for (auto& thread : threads)
    thread = std::thread([&] {
      for (std::size_t i; (i = next++) < languages.size();) outputs[i] = RulesOf(languages[i]);
    });
  for (auto& thread : threads) thread.join();
  engine::CloseVerbDatabase();
  std::map<int, std::vector<std::string>> entries;
  for (std::size_t i = 0; i < languages.size(); ++i) {
    if (report) {
      std::printf("%d\t%zu entries\toutside the tree:", languages[i], outputs[i].entries.size());
      for (const int tense : outputs[i].outsideTree) std::printf(" %d", tense);
      std::printf("\n");
    }
    if (!outputs[i].entries.empty()) entries.emplace(languages[i], std::move(outputs[i].entries));
  }
  const auto strings = rulegen::PackDatabase(entries);
  return WriteFile(argv[2], rulegen::CppTable(strings, "verb.db")) &&
                 WriteFile(argv[3], rulegen::ResourceScript(strings, "verb.db"))
             ? 0
             : 1;
}
