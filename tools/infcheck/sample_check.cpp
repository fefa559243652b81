/*
 * Conjugates each given verb through the backend, asks the infinitive search for every distinct
 * form, and tallies how the answers treat that verb. Forms and verbs are compared in code page
 * 1252, while the search takes and returns UTF-16, so text is converted on the way in and out.
 * Writes conjugates in the other direction to test the names in crowded answers, and its results
 * are kept for the whole run of Check.
 */
#include "tools/infcheck/sample_check.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "engine/cell_forms.h"
#include "engine/listkit.h"
#include "service/backend.h"
#include "service/codepage.h"
#include "tools/rulegen/rule_database.h"

namespace infcheck {
namespace {

constexpr int kLastTenseId = 244;
constexpr std::string_view kCertain = "[100%]";

std::string Conjugated(std::int32_t langid, int tense, std::string_view verb) {
  return service::backend::InflectVerb(static_cast<std::uint8_t>(langid), static_cast<std::uint16_t>(tense), verb,
                                       false);
}

// Whether verb is the form or writes it in some tense.
bool Writes(std::int32_t langid, std::string_view verb, std::string_view form) {
  if (verb == form) return true;
  for (int tense = 0; tense <= kLastTenseId; ++tense) {
    const std::string forms = Conjugated(langid, tense, verb);
    for (int person = 1, cells = engine::SlashCount(forms); person <= cells; ++person)
      if (engine::CellHoldsForm(engine::SlashItemView(forms, person), form)) return true;
  }
  return false;
}

std::vector<std::string> Lines(const std::u16string& answer) {
  const std::string text = service::WideToCp1252(answer);
  std::vector<std::string> lines;
  // Only text closed by CR LF becomes a line: "a\r\nb\r\n" gives two, an empty answer none, and an
  // unclosed tail is dropped.
  for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

}  // namespace

Figures Check(service::Tverb& v, std::int32_t langid, const std::vector<std::string>& verbs) {
  Figures f;
  const std::vector<int> tenses = rulegen::TenseIds(service::backend::TenseNames(langid));
  // Writes may conjugate a verb in 245 tenses, so each pair is worked out once; langid is fixed
  // for the call and needs no place in the key.
  std::map<std::pair<std::string, std::string>, bool> writes;  // (verb, form) checked so far
  for (const std::string& verb : verbs) {
    ++f.verbs;
    const std::string line = verb + std::string(kCertain);
    // Emptied for each verb: a form shared by two verbs is asked again, since a different line is
    // expected.
    std::set<std::string> asked;
    for (const int tense : tenses) {
      const std::string forms = Conjugated(langid, tense, verb);
      for (int person = 1, cells = engine::SlashCount(forms); person <= cells; ++person) {
        for (std::string& form : rulegen::RuleForms(engine::SlashItemView(forms, person))) {
          if (!asked.insert(form).second) continue;
          Case c{verb, form, tense, person, Lines(v.GetInfinitive(service::Cp1252ToWide(form), langid)), 0};
          for (const std::string& l : c.lines) c.certain += l.ends_with(kCertain) ? 1 : 0;
          ++f.forms;
          // The whole line must match, so the verb at a lower percentage counts as missed; found
          // plus the size of missed equals forms.
          if (std::find(c.lines.begin(), c.lines.end(), line) == c.lines.end()) {
            f.missed.push_back(c);
          } else {
            ++f.found;
            if (c.lines.front() == line) {
              ++f.first;
            } else if (f.notFirst.size() < kNotFirstKept) {
              f.notFirst.push_back(c);
            }
          }
          if (c.certain > 5) {
            ++f.overFive;
            for (const std::string& l : c.lines) {
              if (!l.ends_with(kCertain)) continue;
              const std::string named = l.substr(0, l.size() - kCertain.size());
              // The false is a placeholder, replaced at once when the pair is new.
              const auto [known, added] = writes.try_emplace({named, form}, false);
              if (added) known->second = Writes(langid, named, form);
              // Counts lines, not answers: eight certain lines with three wrong names add 3 here
              // and 1 to overFive.
              if (!known->second) ++f.falseCertain;
            }
          }
          // The widest answers, each form once.
          const bool listed = std::any_of(f.widest.begin(), f.widest.end(), [&](const Case& w) { return w.form == form; });
          if (!listed && c.certain > 1) {
            f.widest.push_back(c);
            // Stable, so earlier cases win ties: with 9, 7, 6, 6, 4 kept, a new 6 pushes out the
            // 4, but a new 4 lands last and is dropped itself.
            std::stable_sort(f.widest.begin(), f.widest.end(),
                             [](const Case& a, const Case& b) { return a.certain > b.certain; });
            if (f.widest.size() > kWidestKept) f.widest.pop_back();
          }
        }
      }
    }
  }
  return f;
}

}  // namespace infcheck
