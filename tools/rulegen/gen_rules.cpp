// gen_rules: derives the evaluator's suffix-rule database from this library's
// own conjugations and writes it as a C++ table and as a resource script.
//
//   gen_rules VERB_DB OUT.cpp OUT.rc
//
// Every verb of verb.db of each language with rules is conjugated in every
// tense of its language's tense-name tree; each single-word form of each person
// gives a rule (rule_database.h). A language whose module is not built yet has
// no rules: its index number equals the next one's.
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/listkit.h"
#include "engine/module.h"
#include "engine/pipeline.h"
#include "engine/verbdb.h"
#include "service/tense_trees.h"
#include "tools/rulegen/rule_database.h"

namespace {

std::vector<std::string> RulesOf(int langid) {
  const auto id = static_cast<std::uint8_t>(langid);
  rulegen::LanguageRules rules;
  const std::vector<int> tenses = rulegen::TenseIds(service::kTenseTrees[langid]);
  const int verbs = engine::DbVerbCount(langid);
  for (int n = 1; n <= verbs; ++n) {
    const std::string verb = engine::DbVerbName(langid, n);
    if (verb.empty()) continue;
    for (const int tense : tenses) {
      const std::string forms = engine::InflectVerb(id, static_cast<std::uint16_t>(tense), verb, false);
      const int cells = engine::SlashCount(forms);
      for (int person = 1; person <= cells; ++person)
        rules.AddCell(verb, tense, person, engine::SlashItemView(forms, person));
    }
  }
  return rules.Entries();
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
  if (argc != 4) {
    std::fprintf(stderr, "usage: gen_rules VERB_DB OUT.cpp OUT.rc\n");
    return 2;
  }
  if (engine::OpenVerbDatabase(argv[1]) != 0) {
    std::fprintf(stderr, "gen_rules: cannot read %s\n", argv[1]);
    return 1;
  }
  std::map<int, std::vector<std::string>> entries;
  for (const int langid : rulegen::kRuleLanguages) {
    if (engine::ModuleFor(static_cast<std::uint8_t>(langid)) == nullptr) continue;
    auto list = RulesOf(langid);
    if (!list.empty()) entries.emplace(langid, std::move(list));
  }
  engine::CloseVerbDatabase();
  const auto strings = rulegen::PackDatabase(entries);
  return WriteFile(argv[2], rulegen::CppTable(strings, "verb.db")) &&
                 WriteFile(argv[3], rulegen::ResourceScript(strings, "verb.db"))
             ? 0
             : 1;
}
