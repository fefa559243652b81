// verblists lists: the generated verb lists of data/verbs (see main.cpp).
#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include <unistd.h>

#include "engine/listkit.h"
#include "engine/module.h"
#include "engine/pipeline.h"
#include "engine/prefix.h"
#include "engine/tables.h"
#include "engine/toolkit.h"
#include "engine/verbdb.h"
#include "service/tense_trees.h"
#include "tools/rulegen/rule_database.h"
#include "tools/verblists/affix_dictionary.h"
#include "tools/verblists/common.h"
#include "tools/verblists/decisions.h"
#include "tools/verblists/freedict.h"

namespace verblists {
namespace {

// Entries a flag must stand on before it can mark a verb by itself.
constexpr int kFlagEvidence = 50;
// Rejected forms the review shows per verb.
constexpr std::size_t kShownRejected = 10;

// A verb.db of the verbs given, opened for the engine.
class TempDatabase {
 public:
  explicit TempDatabase(const verbdb::Source& source) {
    path_ = fs::temp_directory_path() / ("verblists-" + std::to_string(::getpid()) + "-" + std::to_string(next_++) + ".db");
    std::string image;
    std::vector<std::string> errors;
    if (!verbdb::BuildDatabase(source, 0, image, errors)) {
      for (const std::string& e : errors) std::cerr << "verblists: " << e << '\n';
      throw std::runtime_error("a verb database cannot be built");
    }
    std::ofstream(path_, std::ios::binary).write(image.data(), static_cast<std::streamsize>(image.size()));
  }
  ~TempDatabase() {
    if (open_ == this) {
      engine::CloseVerbDatabase();
      open_ = nullptr;
    }
    std::error_code ec;
    fs::remove(path_, ec);
  }
  void Open() {
    engine::OpenVerbDatabase(path_.string());
    open_ = this;
  }
  static void CloseAny() {
    engine::CloseVerbDatabase();
    open_ = nullptr;
  }

 private:
  fs::path path_;
  static inline int next_ = 0;
  static inline TempDatabase* open_ = nullptr;
};

// The lexicon a language's forms are checked against: spelling dictionaries or
// word lists.
class Lexicon {
 public:
  void AddSpeller(const fs::path& base) {
    spellers_.push_back(
        std::make_unique<Hunspell>((base.string() + ".aff").c_str(), (base.string() + ".dic").c_str()));
    encodings_.push_back(spellers_.back()->get_dict_encoding());
  }
  void AddWord(const std::string& w) { words_.insert(w); }
  bool Accepts(const std::string& word) {
    if (const auto it = accepted_.find(word); it != accepted_.end()) return it->second;
    bool ok = words_.count(word) > 0;
    for (std::size_t i = 0; i < spellers_.size() && !ok; ++i) {
      std::string coded;
      ok = Coded(i, word, coded) && spellers_[i]->spell(coded);
    }
    accepted_.emplace(word, ok);
    return ok;
  }
  // The entries the spellers derive word from (word itself when it is an
  // entry of its own); of a word list, the word when it holds it.
  const std::set<std::string>& Stems(const std::string& word) {
    if (const auto it = stems_.find(word); it != stems_.end()) return it->second;
    std::set<std::string> out;
    if (words_.count(word)) out.insert(word);
    for (std::size_t i = 0; i < spellers_.size(); ++i) {
      std::string coded;
      if (!Coded(i, word, coded)) continue;
      for (const std::string& s : spellers_[i]->stem(coded)) {
        std::string utf8 = s;
        if (encodings_[i] == "UTF-8" || verblists::Recode(s, encodings_[i], "UTF-8", utf8)) out.insert(utf8);
      }
    }
    return stems_.emplace(word, std::move(out)).first->second;
  }

 private:
  // A speller takes words in its dictionary's encoding; a word with a letter
  // that encoding lacks is none of its words.
  bool Coded(std::size_t i, const std::string& word, std::string& coded) const {
    coded = word;
    return encodings_[i] == "UTF-8" || verblists::Recode(word, "UTF-8", encodings_[i], coded);
  }

  std::vector<std::unique_ptr<Hunspell>> spellers_;
  std::vector<std::string> encodings_;
  std::set<std::string> words_;
  std::unordered_map<std::string, bool> accepted_;
  std::unordered_map<std::string, std::set<std::string>> stems_;
};

// The words of a form list's cell that the lexicon is asked about, each with
// the spellings under which it counts: the letters in each of their lexicon
// spellings ("ß" also as "ss"), optional letters with and without ("trat(e)st").
// A form that does not exist ("_"), a native-script series and a label in
// parentheses are no words; an imperative's "!" is left out. A finite form
// with its separable prefix behind ("pinnte an" of anpinnen) counts as the
// subordinate clause writes it too ("anpinnte"): the lexicon may know a
// compound's base only with its prefix, or the other way round. An imperative
// has no such form.
std::vector<std::vector<std::string>> CellWords(const Language& l, const std::string& verb, int tense,
                                                std::string_view cell) {
  std::vector<std::vector<std::string>> words;
  for (const std::string& alternative : Split(std::string(cell), ';')) {
    const std::string form = engine::StripMarks(alternative);
    if (form.empty() || form.find('_') != std::string::npos || form.find('\\') != std::string::npos) continue;
    std::vector<std::vector<std::string>> written;  // per word, its written forms
    const std::vector<std::string> parts = Blanks(form);
    if ((l.langid == 22 || l.langid == 24) && tense != 8 && parts.size() == 2 && parts[1].size() < verb.size() &&
        verb.compare(0, parts[1].size(), parts[1]) == 0) {
      written.push_back({parts[1] + parts[0], parts[0]});
    } else {
      for (const std::string& p : parts) written.push_back({p});
    }
    for (std::vector<std::string>& ws : written) {
      std::vector<std::string> full;
      for (std::string w : ws) {
        while (!w.empty() && w.back() == '!') w.pop_back();
        if (w.empty() || (w.front() == '(' && w.back() == ')')) continue;
        if (const auto open = w.find('('), close = w.find(')'); open != std::string::npos && close > open) {
          full.push_back(w.substr(0, open) + w.substr(open + 1, close - open - 1) + w.substr(close + 1));
          full.push_back(w.substr(0, open) + w.substr(close + 1));
        } else {
          full.push_back(w);
        }
      }
      if (full.empty()) continue;
      std::vector<std::string> spellings;
      for (const std::string& x : full) {
        const std::string first = l.ToLexicon(x);
        spellings.push_back(first);
        for (const Language::Letter& letter : l.letters) {
          if (letter.both || letter.lexicon.size() < 2 || first.find(letter.lexicon[0]) == std::string::npos) continue;
          for (std::size_t k = 1; k < letter.lexicon.size(); ++k) {
            std::string other = first;
            for (std::size_t at = 0; (at = other.find(letter.lexicon[0], at)) != std::string::npos;) {
              other.replace(at, letter.lexicon[0].size(), letter.lexicon[k]);
              at += letter.lexicon[k].size();
            }
            spellings.push_back(other);
          }
        }
      }
      words.push_back(std::move(spellings));
    }
  }
  return words;
}

// The tenses conjugated for a verb: the checked tenses and those of the key
// cells.
std::vector<int> TensesToConjugate(const Language& l) {
  std::vector<int> tenses = l.tenses;
  for (const auto& [tense, cell] : l.keyCells)
    if (std::find(tenses.begin(), tenses.end(), tense) == tenses.end()) tenses.push_back(tense);
  return tenses;
}

std::string Inflect(const Language& l, int tense, const std::string& verb) {
  return engine::InflectVerb(static_cast<std::uint8_t>(l.langid), static_cast<std::uint16_t>(tense), verb, false);
}

// What the lexicon makes of a verb's forms as the open database lists it.
struct Outcome {
  Trial trial;
  int keyAccepted = 0, keyChecked = 0;
  std::vector<std::string> rejected;     // the forms it rejects, those of the key cells first
  std::set<std::pair<int, int>> filled;  // the cells asked about (tense, cell)
};

// Cells counted per tense at most (the longest form lists have eight).
constexpr int kMostCells = 8;

// Asks the lexicon about every key cell (stopping at the first rejected one
// unless full) and every cell of the checked tenses. A cell that another way of
// listing the verb filled (expected) and this one leaves empty counts as
// rejected: a type that writes fewer forms is no better for it.
Outcome Try(const Language& l, const std::set<std::pair<int, int>>& unasked, Lexicon& lexicon, const std::string& verb,
            bool full, const std::set<std::pair<int, int>>& expected = {}) {
  Outcome o;
  o.trial.tried = true;
  std::map<int, std::string> lists;
  const auto list = [&](int tense) -> const std::string& {
    auto it = lists.find(tense);
    if (it == lists.end()) it = lists.emplace(tense, Inflect(l, tense, verb)).first;
    return it->second;
  };
  // Whether the lexicon accepts every word of the cell; the rejected ones noted.
  const auto cellAccepted = [&](int tense, std::string_view cell, bool& any) {
    bool all = true;
    any = false;
    for (const auto& spellings : CellWords(l, verb, tense, cell)) {
      any = true;
      if (std::none_of(spellings.begin(), spellings.end(), [&](const std::string& s) { return lexicon.Accepts(s); })) {
        all = false;
        if (std::find(o.rejected.begin(), o.rejected.end(), spellings.front()) == o.rejected.end())
          o.rejected.push_back(spellings.front());
      }
    }
    return all;
  };
  for (const auto& [tense, only] : l.keyCells) {
    const std::string& forms = list(tense);
    for (int c = 1; c <= kMostCells; ++c) {
      if ((only != 0 && only != c) || unasked.count({tense, c})) continue;
      bool any = false;
      const std::string_view cell = engine::SlashItemView(forms, c);
      const bool accepted = cellAccepted(tense, cell, any) && any;
      if (!any && !expected.count({tense, c})) continue;
      ++o.keyChecked;
      o.trial.keyForms.emplace_back(CellId{tense, c}, engine::StripMarks(cell));
      o.trial.irregular = o.trial.irregular || cell.find('*') != std::string_view::npos;
      if (accepted) {
        ++o.keyAccepted;
      } else {
        if (++o.trial.keyFailures == 1) o.trial.failed = {tense, c};
        if (o.trial.keyFailures > 1 && !full) {
          o.trial.keyForms.clear();
          return o;
        }
      }
    }
  }
  o.trial.keyCells = o.keyChecked > 0 && o.keyAccepted == o.keyChecked;
  // Key cells accepted on forms other than the infinitive.
  for (const auto& [cell, forms] : o.trial.keyForms) {
    if (o.trial.keyFailures == 1 && cell == o.trial.failed) continue;
    const auto alternatives = Split(forms, ';');
    o.trial.distinct += std::any_of(alternatives.begin(), alternatives.end(), [&](const std::string& a) { return a == verb; }) ? 0 : 1;
  }
  if (o.trial.keyFailures > 1) o.trial.keyForms.clear();
  if ((o.keyChecked == 0 || o.trial.keyFailures > 1) && !full) return o;
  for (const int tense : l.tenses) {
    const std::string& forms = list(tense);
    const auto only = l.persons.find(tense);
    for (int c = 1; c <= kMostCells; ++c) {
      if ((only != l.persons.end() && only->second != c) || unasked.count({tense, c})) continue;
      bool any = false;
      const bool accepted = cellAccepted(tense, engine::SlashItemView(forms, c), any) && any;
      if (any) o.filled.insert({tense, c});
      if (!any && !expected.count({tense, c})) continue;
      ++o.trial.checked;
      if (accepted) ++o.trial.accepted;
    }
  }
  return o;
}

// The cells whose forms the lexicon lacks for most hand-made verbs (the
// second persons of the German present subjunctive): a gap of the lexicon, so
// no verb is judged by them.
std::set<std::pair<int, int>> UnaskedCells(const Language& l, Lexicon& lexicon, const std::set<std::string>& listed) {
  std::map<std::pair<int, int>, std::pair<int, int>> seen;  // cell -> verbs with forms there, verbs with all accepted
  for (const std::string& verb : listed) {
    for (const int tense : TensesToConjugate(l)) {
      const std::string forms = Inflect(l, tense, verb);
      const int cells = engine::SlashCount(forms);
      for (int c = 1; c <= cells; ++c) {
        const auto words = CellWords(l, verb, tense, engine::SlashItemView(forms, c));
        if (words.empty()) continue;
        auto& [with, accepted] = seen[{tense, c}];
        ++with;
        accepted += std::all_of(words.begin(), words.end(), [&](const std::vector<std::string>& spellings) {
          return std::any_of(spellings.begin(), spellings.end(), [&](const std::string& w) { return lexicon.Accepts(w); });
        });
      }
    }
  }
  std::set<std::pair<int, int>> unasked;
  for (const auto& [cell, counts] : seen)
    if (2 * counts.second < counts.first) unasked.insert(cell);
  return unasked;
}

// The single words of a verb's forms in the checked tenses (first spellings).
std::set<std::string> CheckedForms(const Language& l, const std::string& verb) {
  std::set<std::string> words;
  for (const int tense : l.tenses) {
    const std::string forms = Inflect(l, tense, verb);
    const int cells = engine::SlashCount(forms);
    const auto only = l.persons.find(tense);
    for (int c = 1; c <= cells; ++c) {
      if (only != l.persons.end() && only->second != c) continue;
      for (const auto& spellings : CellWords(l, verb, tense, engine::SlashItemView(forms, c))) words.insert(spellings.front());
    }
  }
  return words;
}

// All forms of the checked tenses and key cells, for comparing two verbs.
std::vector<std::string> Conjugation(const Language& l, const std::string& verb) {
  std::vector<std::string> out;
  for (const int tense : TensesToConjugate(l)) out.push_back(Inflect(l, tense, verb));
  return out;
}

struct Candidate {
  bool evidence = false;   // a source names it as a verb
  bool marked = false;     // by the dictionary's own mark (field or flag), not by its forms alone
  std::set<std::string> sources;
  int guess = 0;           // the type the language gives it unlisted
  std::string base;        // the listed verb it is a compound of (the longest), "" when none
  int baseType = 0;
  std::vector<Option> options;
  std::vector<Trial> trials;
  int chosen = -1;         // the option listed, -1 when none qualifies
  Outcome review;          // the guess's outcome, for the review list
};

std::string FileCode(const Language& l) {
  char number[8];
  std::snprintf(number, sizeof number, "%03d", l.langid);
  return std::string(number) + "_" + l.code;
}

std::vector<int> DefaultTenses(int langid) {
  std::vector<int> tenses;
  for (const int t : rulegen::TenseIds(service::kTenseTrees[langid]))
    if (t <= 5 || t == 7 || t == 8 || t == 21 || t == 22) tenses.push_back(t);
  return tenses;
}

// The key cells where sources.tsv names none: the singular of the present,
// the first person of the preterite (else of the past), the participle and the
// singular imperative, as far as the tense tree has them.
std::vector<std::pair<int, int>> DefaultKeyCells(int langid) {
  const std::vector<int> tree = rulegen::TenseIds(service::kTenseTrees[langid]);
  const auto has = [&](int t) { return std::find(tree.begin(), tree.end(), t) != tree.end(); };
  std::vector<std::pair<int, int>> cells;
  if (has(0)) cells.insert(cells.end(), {{0, 1}, {0, 2}, {0, 3}});
  if (has(4)) cells.push_back({4, 1});
  else if (has(2)) cells.push_back({2, 1});
  if (has(22)) cells.push_back({22, 0});
  if (has(8)) cells.push_back({8, 2});
  return cells;
}

// The type of the evidence-type line whose endings the word (UTF-8) has, 0 when
// none.
int EvidenceType(const Language& l, const std::string& word) {
  for (const Language::EvidenceType& t : l.evidenceTypes)
    for (const std::string& end : t.endings)
      if (EndsWith(word, end) && word.size() > end.size()) return t.type;
  return 0;
}

// The verb's prefix codes as the lookup would append them ("" for a language
// without prefixes).
std::string PrefixCodes(int langid, const std::string& verb) {
  if (langid == 22) return engine::GermanPrefixCodes(0, verb);
  if (langid == 24) return engine::DutchPrefixCodes(verb);
  return {};
}

// A base's own rules for a compound: without what says how the base itself
// begins ("N", prefix codes), which the compound's prefix replaces.
std::string RulesForCompound(const std::string& rules) {
  std::string out;
  for (const std::string& entry : Split(rules, '/')) {
    if (entry.empty() || entry == "N" || entry.rfind("0c", 0) == 0 || entry.rfind("0d", 0) == 0 ||
        entry.rfind("0e", 0) == 0)
      continue;
    out += (out.empty() ? "" : "/") + entry;
  }
  return out;
}

void AddOption(std::vector<Option>& options, Option o) {
  for (Option& x : options) {
    if (x.type == o.type && x.rules == o.rules) {
      x.fromBase = x.fromBase || o.fromBase;
      x.rank = std::min(x.rank, o.rank);
      return;
    }
  }
  options.push_back(std::move(o));
}

// Option ranks: listed variants from 0 up, then no own rules, then the rest.
constexpr int kRankPlain = 1000;
constexpr int kRankOther = 2000;

// Candidates listed beside the hand-made verbs in one trial database: a
// language holds at most 32,767 verbs.
constexpr std::size_t kCandidatesPerDatabase = 30000;

// Tries the options of the candidates not tried yet, round by round: round k
// lists each candidate with its k-th untried option beside the hand-made
// verbs. The guess (option 0) is asked in full: the review shows what it gives.
void TryOptions(const Language& l, const std::set<std::pair<int, int>>& unasked, Lexicon& lexicon,
                const verbdb::Source& handMade, std::map<std::string, Candidate>& candidates) {
  std::vector<std::map<std::string, std::vector<std::size_t>>> batches(1);
  for (auto& [e, c] : candidates) {
    c.trials.resize(c.options.size());
    std::vector<std::size_t> untried;
    for (std::size_t i = 0; i < c.options.size(); ++i)
      if (!c.trials[i].tried) untried.push_back(i);
    if (untried.empty()) continue;
    if (batches.back().size() == kCandidatesPerDatabase) batches.emplace_back();
    batches.back().emplace(e, std::move(untried));
  }
  for (const auto& batch : batches) {
    std::size_t rounds = 0;
    for (const auto& [e, indices] : batch) rounds = std::max(rounds, indices.size());
    for (std::size_t k = 0; k < rounds; ++k) {
      verbdb::Source round = handMade;
      for (const auto& [e, indices] : batch) {
        if (k >= indices.size()) continue;
        const Option& o = candidates.at(e).options[indices[k]];
        round.verbs.push_back({l.langid, e, o.type, o.rules, "trial"});
      }
      TempDatabase db(round);
      db.Open();
      for (const auto& [e, indices] : batch) {
        if (k >= indices.size()) continue;
        Candidate& c = candidates.at(e);
        Outcome o = Try(l, unasked, lexicon, e, indices[k] == 0, c.review.filled);
        c.trials[indices[k]] = o.trial;
        if (indices[k] == 0) c.review = std::move(o);
      }
    }
  }
}

}  // namespace

int BuildLists(const Paths& paths, const Config& config, const std::set<int>& only) {
  verbdb::Source handMade;
  if (!ReadVerbLists(paths, false, handMade)) return 1;
  TempDatabase db0(handMade);
  db0.Open();
  int status = 0;

  for (const Language& configured : config.languages) {
    if (!only.empty() && !only.count(configured.langid)) continue;
    const auto started = std::chrono::steady_clock::now();
    Language l = configured;
    const auto id = static_cast<std::uint8_t>(l.langid);
    if (engine::ModuleFor(id) == nullptr) {
      std::cerr << "verblists: langid " << l.langid << " has no module yet; skipped\n";
      continue;
    }
    if (l.tenses.empty()) l.tenses = DefaultTenses(l.langid);
    if (l.keyCells.empty()) l.keyCells = DefaultKeyCells(l.langid);
    db0.Open();

    std::set<std::string> listed;  // engine text
    std::map<std::string, const verbdb::Verb*> hand;
    for (const verbdb::Verb& v : handMade.verbs) {
      if (v.langid != l.langid) continue;
      listed.insert(v.name);
      hand[v.name] = &v;
    }

    // Candidates and the evidence that they are verbs.
    Lexicon lexicon;
    std::map<std::string, Candidate> candidates;
    std::map<std::string, std::set<std::string>> formsAlone;  // forms with no verb of the same name in the database
    const auto consider = [&](const std::string& word, const std::string& source) -> Candidate* {
      std::string e;
      if (!IsWordOfLetters(word) || !l.FromLexicon(word, e) || listed.count(e)) return nullptr;
      if (!l.endings.empty() && std::none_of(l.endings.begin(), l.endings.end(), [&](const std::string& end) {
            return EndsWith(word, end) && word.size() > end.size();
          }))
        return nullptr;
      Candidate& c = candidates[e];
      c.sources.insert(source);
      return &c;
    };
    // The words every hand-made verb's forms hold (the auxiliaries of the
    // future, werde, würde) are no forms of one verb more than another.
    std::set<std::string> everyVerbs;
    for (auto h = listed.begin(); h != listed.end(); ++h) {
      std::set<std::string> words = CheckedForms(l, *h), kept;
      if (h == listed.begin()) everyVerbs = std::move(words);
      std::set_intersection(everyVerbs.begin(), everyVerbs.end(), words.begin(), words.end(),
                            std::inserter(kept, kept.end()));
      if (h != listed.begin()) everyVerbs = std::move(kept);
    }
    const auto formsOf = [&](const std::string& e) -> const std::set<std::string>& {
      auto it = formsAlone.find(e);
      if (it == formsAlone.end()) {
        std::set<std::string> forms = CheckedForms(l, e);
        for (const std::string& w : everyVerbs) forms.erase(w);
        it = formsAlone.emplace(e, std::move(forms)).first;
      }
      return it->second;
    };
    // The compounds that the module conjugates as their base with the
    // beginning written before every form (afse: afså, afset): after the
    // language's prefixes, or a word before a base of three letters or more;
    // after any beginning where the language names no prefixes. German and
    // Dutch go by their prefix codes below. Another beginning makes no
    // compound, though the lexicon's compounding accepts the base's forms
    // behind it: dejse is no compound of se (dejså).
    std::set<std::string> solidPrefixes;
    if (l.langid != 22 && l.langid != 24)
      for (const auto& [p, kind] : l.prefixes) solidPrefixes.insert(p);
    // A word makes a compound of a hand-made verb only: the generated ones hold
    // words that are mostly other parts of speech (bare), so a word before them
    // is often no compound (åpenbare).
    const auto isCompound = [&](const std::string& beginning, const std::string& base, bool handMadeBase) {
      return IsCompound(l.ToLexicon(beginning), l.ToLexicon(base), solidPrefixes,
                        [&](const std::string& w) { return handMadeBase && lexicon.Accepts(w); });
    };
    // The hand-made verb with a type of its own that e is a compound of (its
    // longest ending that is one, after a beginning of two letters or more),
    // "" when none.
    const auto handBaseOf = [&](const std::string& e) -> std::string {
      for (std::size_t cut = 2; cut + 2 <= e.size(); ++cut) {
        const auto base = hand.find(e.substr(cut));
        if (base != hand.end() && !isCompound(e.substr(0, cut), base->first, true)) continue;
        if (base != hand.end() && base->second->type != 0) return base->first;
      }
      return {};
    };
    // The forms a compound would have if it went as its base.
    const auto formsAsBase = [&](const std::string& e) {
      std::set<std::string> forms;
      const std::string base = handBaseOf(e);
      if (base.empty()) return forms;
      const std::string prefix = l.ToLexicon(e.substr(0, e.size() - base.size()));
      for (const std::string& w : formsOf(base)) forms.insert(prefix + w);
      return forms;
    };
    std::map<std::string, std::vector<FreedictEntry>> dictionaries;
    std::map<std::string, std::string> editions;
    const auto dictionary = [&](const std::string& pair) -> const std::vector<FreedictEntry>& {
      auto it = dictionaries.find(pair);
      if (it == dictionaries.end()) {
        std::vector<FreedictEntry> entries;
        std::string error;
        if (!ReadFreedict(paths.Dictionary(pair).string(), entries, editions[pair], error))
          std::cerr << "verblists: " << error << '\n';
        it = dictionaries.emplace(pair, std::move(entries)).first;
      }
      return it->second;
    };

    for (const Source& s : l.sources) {
      if (s.kind == "hunspell") {
        // "hunspell:fr_FR/po:v": entries whose fields hold "po:v" are verbs.
        const std::string name = s.name.substr(0, s.name.find('/'));
        const std::string marker = s.name.find('/') == std::string::npos ? "" : s.name.substr(s.name.find('/') + 1);
        // "po:v": the key of the dictionary's part-of-speech field, "po:".
        const bool byField = !marker.empty() && marker != "*" && marker[0] != '+';
        const std::size_t keyEnd = marker.find_first_of(":=");
        const std::string posKey = keyEnd == std::string::npos ? marker : marker.substr(0, keyEnd + 1);
        const fs::path base = paths.hunspell / name;
        AffixDictionary dic;
        std::string error;
        if (!dic.Read(base.string(), error)) {
          std::cerr << "verblists: " << error << '\n';
          status = 1;
          continue;
        }
        lexicon.AddSpeller(base);
        // The forms of the entries with an ending of an evidence-type line
        // under that type, each listed so beside the hand-made verbs.
        std::map<std::string, std::set<std::string>> formsAsType;
        if (!l.evidenceTypes.empty()) {
          verbdb::Source typed = handMade;
          std::set<std::string> names;
          for (const DictionaryEntry& entry : dic.entries()) {
            std::string e;
            const int type = EvidenceType(l, entry.word);
            if (type == 0 || !IsWordOfLetters(entry.word) || !l.FromLexicon(entry.word, e) || listed.count(e) ||
                !names.insert(e).second)
              continue;
            typed.verbs.push_back({l.langid, e, type, "", "trial"});
          }
          TempDatabase db(typed);
          db.Open();
          for (const std::string& e : names) {
            std::set<std::string> forms = CheckedForms(l, e);
            for (const std::string& w : everyVerbs) forms.erase(w);
            formsAsType.emplace(e, std::move(forms));
          }
          db0.Open();
        }
        const auto typedForms = [&](const std::string& e) {
          const auto it = formsAsType.find(e);
          return it == formsAsType.end() ? std::set<std::string>{} : it->second;
        };
        const auto mayEnd = [&](const std::string& w) {
          return l.endings.empty() ||
                 std::any_of(l.endings.begin(), l.endings.end(), [&](const std::string& e) { return EndsWith(w, e); });
        };
        // The words whose own entry carries a flag only a verb's carries.
        std::set<std::string> verbEntries;
        for (const DictionaryEntry& entry : dic.entries())
          if (std::any_of(entry.flags.begin(), entry.flags.end(), [&](const std::string& f) { return l.readings.verb.count(f); }))
            verbEntries.insert(entry.word);
        // An entry names a candidate as a verb when the forms its flags make
        // hold several of the candidate's forms. Dictionaries that keep the
        // irregular forms as entries of their own give the irregular verbs'
        // infinitives no such forms; those count by their flags: a flag that
        // mostly stands on entries named as verbs marks a verb.
        std::map<std::string, std::pair<int, int>> flagUse;  // flag -> entries with a verb, all entries
        std::vector<std::pair<const DictionaryEntry*, Candidate*>> unproven;
        for (const DictionaryEntry& entry : dic.entries()) {
          const std::set<std::string> forms = dic.Expand(entry, l.prefixRules);
          for (const std::string& f : forms) {
            if (!mayEnd(f)) continue;
            Candidate* c = consider(f, "hunspell:" + name);
            if (!c) continue;
            std::string e;
            l.FromLexicon(f, e);
            // "/*": the dictionary holds the inflected forms as entries of
            // their own, so every entry with an infinitive's ending is a
            // candidate and the check of its forms alone decides.
            // "/+FLAG": the entries that carry FLAG are infinitives.
            bool verb = marker == "*"   ? f == entry.word
                        : marker[0] == '+' ? f == entry.word && std::find(entry.flags.begin(), entry.flags.end(),
                                                                          marker.substr(1)) != entry.flags.end()
                                           : !marker.empty() && entry.fields.find(marker) != std::string::npos;
            c->marked = c->marked || verb;
            // An entry that the dictionary tags as another part of speech (a
            // noun, an adjective), by a field or by the flags of its rules,
            // says nothing of a verb, whatever its forms.
            if (byField && !verb && entry.fields.find(posKey) != std::string::npos) continue;
            if (l.hasReadings && !verb &&
                !VerbReading(f, entry.word, entry.fields, entry.flags, l.readings, verbEntries.count(f) > 0))
              continue;
            for (const std::set<std::string>& engineForms : {formsOf(e), formsAsBase(e), typedForms(e)}) {
              int shared = 0;
              for (const std::string& w : engineForms)
                if (w != f && forms.count(w)) ++shared;
              verb = verb || (shared >= l.entryEvidence && shared * 4 >= static_cast<int>(engineForms.size()));
            }
            c->evidence = c->evidence || verb;
            if (f != entry.word) continue;
            for (const std::string& flag : entry.flags) {
              auto& [verbs, all] = flagUse[flag];
              verbs += verb ? 1 : 0;
              ++all;
            }
            if (!verb) unproven.emplace_back(&entry, c);
          }
        }
        for (const auto& [entry, c] : unproven) {
          for (const std::string& flag : entry->flags) {
            const auto [verbs, all] = flagUse[flag];
            if (all >= kFlagEvidence && verbs * 10 >= all * 9) {
              c->evidence = true;
            }
          }
        }
      } else if (s.kind == "freedict") {
        const auto langs = Split(s.name, '-');
        for (const FreedictEntry& entry : dictionary(s.name)) {
          if (!IsVerbPos(entry.pos)) continue;
          if (langs[0] == l.iso) {
            if (Candidate* c = consider(entry.headword, "freedict:" + s.name)) c->evidence = true;
          } else {
            for (const std::string& t : entry.translations)
              if (Candidate* c = consider(t, "freedict:" + s.name)) c->evidence = true;
          }
        }
      } else if (s.kind == "words") {
        const auto langs = Split(s.name, '-');
        for (const FreedictEntry& entry : dictionary(s.name)) {
          if (langs[0] == l.iso) {
            if (IsWordOfLetters(entry.headword)) lexicon.AddWord(entry.headword);
            for (const std::string& f : entry.forms)
              if (IsWordOfLetters(f)) lexicon.AddWord(f);
          } else {
            for (const std::string& t : entry.translations)
              if (IsWordOfLetters(t)) lexicon.AddWord(t);
          }
        }
      }
    }
    for (auto it = candidates.begin(); it != candidates.end();) it = it->second.evidence ? std::next(it) : candidates.erase(it);
    // Where the dictionary marks its infinitives, a candidate named by its
    // forms alone that is a form of a marked or hand-made infinitive is that
    // form (Dutch antwoordden of antwoorden).
    if (std::any_of(candidates.begin(), candidates.end(), [](const auto& ec) { return ec.second.marked; })) {
      std::set<std::string> formsOfMarked;
      const auto add = [&](const std::string& e) {
        for (const std::string& w : formsOf(e))
          if (w != l.ToLexicon(e)) formsOfMarked.insert(w);
      };
      for (const auto& [e, c] : candidates)
        if (c.marked) add(e);
      for (const std::string& h : listed) add(h);
      for (auto it = candidates.begin(); it != candidates.end();)
        it = !it->second.marked && formsOfMarked.count(l.ToLexicon(it->first)) ? candidates.erase(it) : std::next(it);
    }
    std::cerr << "verblists: langid " << l.langid << ": " << candidates.size() << " candidates named as verbs\n";

    // Verbs that the hand-made list already answers for (through an entry with
    // a reflexive affix, or a prefix the module strips to find its base) must
    // conjugate as before once they are listed themselves.
    std::map<std::string, std::vector<std::string>> answered;
    for (const auto& [e, c] : candidates) answered[e] = Conjugation(l, e);
    TempDatabase::CloseAny();
    for (auto it = answered.begin(); it != answered.end();)
      it = Conjugation(l, it->first) != it->second ? std::next(it) : answered.erase(it);
    db0.Open();

    const std::set<std::pair<int, int>> unasked = UnaskedCells(l, lexicon, listed);
    std::string unaskedNames;
    for (const auto& [tense, cell] : unasked) unaskedNames += " " + std::to_string(tense) + "." + std::to_string(cell);

    // How common each type is: the hand-made verbs' types and the guesses.
    std::map<int, int> commonness;
    for (const auto& [e, v] : hand) ++commonness[v->type < 0 ? -v->type : v->type];
    for (auto& [e, c] : candidates) {
      c.guess = engine::VerbTypeOf(id, e);
      // The type whose forms name the verbs of an ending is their guess too.
      if (const int type = EvidenceType(l, ToUtf8(e)); type != 0) c.guess = type;
      ++commonness[c.guess];
    }
    // The types of the language's table, without its notes.
    std::vector<std::pair<int, std::string>> types;
    for (int t = 1; t < 256; ++t) {
      const std::string_view rules = engine::TypeRules(l.langid, t);
      if (!rules.empty() && !IsNoteEntry(rules)) types.emplace_back(t, std::string(rules));
    }
    int fixedType = 0;  // "type:N": the module gives every verb that type
    for (const Source& s : l.sources)
      if (s.kind == "type") fixedType = std::stoi(s.name);

    // The ways of listing each candidate: the guess first, then each type that
    // may fit it (each also with "N" where the lookup would read a prefix), the
    // variants of sources.tsv, and its base's type with the base's prefix
    // handling.
    struct Base {
      int type;
      std::string rules;
    };
    const auto addBaseOptions = [&](const std::string& e, Candidate& c, const std::map<std::string, Base>& bases,
                                    bool handMade) {
      for (std::size_t cut = 2; cut + 2 <= e.size(); ++cut) {
        const auto b = bases.find(e.substr(cut));
        if (b == bases.end() || b->second.type == 0) continue;
        const std::string prefix = e.substr(0, cut);
        if (l.langid == 22 || l.langid == 24) {
          // How the prefix goes: as sources.tsv says, else as the lookup's
          // list says; another beginning is no prefix.
          const std::string codes = PrefixCodes(l.langid, e);
          char kind = codes.rfind("/0c{>" + prefix + "}", 0) == 0   ? 'S'
                      : codes.rfind("/0d{>" + prefix + "}", 0) == 0 ? 'I'
                                                                    : 0;
          if (const auto it = l.prefixes.find(ToUtf8(prefix)); it != l.prefixes.end()) kind = it->second;
          if (kind == 0) continue;
          if (c.base.empty()) {
            c.base = b->first;
            c.baseType = b->second.type;
          }
          const std::string rest = RulesForCompound(b->second.rules);
          const std::string tail = rest.empty() ? "" : "/" + rest;
          // A separable reading ranks first: where both readings' forms are
          // words (the inseparable umarbeitet is also the subordinate
          // clause's present), only the separable one's participle
          // (umgearbeitet) is.
          if (kind != 'I') AddOption(c.options, {b->second.type, "0c{>" + prefix + "}" + tail, kRankOther, true});
          if (kind != 'S') AddOption(c.options, {b->second.type, "0d{>" + prefix + "}" + tail, kRankOther + 1, true});
          AddOption(c.options, {b->second.type, rest, rest.empty() ? kRankPlain : kRankOther, true});
        } else {
          if (!isCompound(prefix, b->first, handMade)) continue;
          // Where the beginnings are known, the longest base is the one
          // (belegge of legge, not bel+egge).
          if (!solidPrefixes.empty() && c.base.size() > b->first.size()) return;
          if (c.base.empty()) {
            c.base = b->first;
            c.baseType = b->second.type;
          }
          AddOption(c.options, {b->second.type, PrefixWholeForms(b->second.rules, prefix, l.wholeForms),
                                b->second.rules.empty() ? kRankPlain : kRankOther, true});
          if (!solidPrefixes.empty()) return;
        }
      }
    };
    std::map<std::string, Base> handBases;
    for (const auto& [e, v] : hand) handBases[e] = {v->type < 0 ? -v->type : v->type, v->rules};
    for (auto& [e, c] : candidates) {
      if (fixedType != 0) {
        c.options.push_back({fixedType, "", kRankPlain, false});
        continue;
      }
      c.options.push_back({c.guess, "", kRankPlain, false});
      const bool prefixed = !PrefixCodes(l.langid, e).empty();
      if (prefixed) AddOption(c.options, {c.guess, "N", kRankOther, false});
      const std::string word = ToUtf8(e);
      for (const auto& [t, rules] : types) {
        if (!TypeFits(rules, e)) continue;
        if (const auto only = l.typeEndings.find(t); only != l.typeEndings.end() &&
            std::none_of(only->second.begin(), only->second.end(), [&](const std::string& end) { return EndsWith(word, end); }))
          continue;
        AddOption(c.options, {t, "", kRankPlain, false});
        if (prefixed) AddOption(c.options, {t, "N", kRankOther, false});
      }
      // Variants for the longest ending that has any.
      std::size_t longest = 0;
      for (const Language::Variant& v : l.variants)
        if (EndsWith(word, v.ending) && word.size() > v.ending.size()) longest = std::max(longest, v.ending.size());
      int rank = 0;
      for (const Language::Variant& v : l.variants) {
        if (longest == 0 || v.ending.size() != longest || !EndsWith(word, v.ending)) continue;
        std::string rule = v.rule, engineRule;
        for (std::size_t at; (at = rule.find('~')) != std::string::npos;) rule.replace(at, 1, word.substr(0, word.size() - longest));
        if (tools_text::Utf8ToCp1252(rule, engineRule).empty()) AddOption(c.options, {c.guess, engineRule, rank++, false});
      }
      addBaseOptions(e, c, handBases, true);
    }

    // Each candidate under each of its options; the one the lexicon accepts
    // best is listed. Then the compounds of the verbs so listed: for the
    // candidates that found no option, and where the language names the
    // beginnings of its compounds, for every candidate (gentage as tage:
    // gentog, though the lexicon has the weak gentagede too).
    TryOptions(l, unasked, lexicon, handMade, candidates);
    const auto choose = [&](Candidate& c) {
      const auto base = std::find_if(c.options.begin(), c.options.end(), [](const Option& o) { return o.fromBase; });
      ExcuseLexiconGaps(c.trials, base == c.options.end() ? 0 : static_cast<std::size_t>(base - c.options.begin()));
      const Ties ties{c.guess, c.baseType, &commonness};
      c.chosen = ChooseOption(c.options, c.trials, ties, l.share);
    };
    for (auto& [e, c] : candidates) choose(c);
    {
      std::map<std::string, Base> generatedBases;
      for (const auto& [e, c] : candidates)
        if (c.chosen >= 0) generatedBases[e] = {c.options[c.chosen].type, c.options[c.chosen].rules};
      const auto fromBase = [](const Candidate& c) {
        return std::count_if(c.options.begin(), c.options.end(), [](const Option& o) { return o.fromBase; });
      };
      std::set<std::string> again;
      for (auto& [e, c] : candidates) {
        if (c.chosen >= 0 && solidPrefixes.empty()) continue;
        const std::size_t had = c.options.size();
        const auto hadFromBase = fromBase(c);
        addBaseOptions(e, c, generatedBases, false);
        if (c.options.size() > had || fromBase(c) > hadFromBase) again.insert(e);
      }
      if (!again.empty()) {
        TryOptions(l, unasked, lexicon, handMade, candidates);
        for (const std::string& e : again) choose(candidates.at(e));
      }
      db0.Open();
    }

    // The lists.
    std::vector<std::pair<std::string, const Candidate*>> accepted, review;
    for (const auto& [e, c] : candidates) (c.chosen >= 0 ? accepted : review).emplace_back(e, &c);
    const auto optionOf = [](const Candidate* c) -> const Option& { return c->options[c->chosen]; };
    const auto sourceWith = [&](const std::vector<std::pair<std::string, const Candidate*>>& verbs) {
      verbdb::Source s = handMade;
      for (const auto& [e, c] : verbs) s.verbs.push_back({l.langid, e, optionOf(c).type, optionOf(c).rules, "generated"});
      return s;
    };

    // No infinitives: forms of other verbs.
    std::map<std::string, std::string> nonLemmas;
    {
      TempDatabase db(sourceWith(accepted));
      db.Open();
      FormsOf forms;
      std::set<std::string> droppable;
      std::map<std::string, std::string> engineName;
      const auto add = [&](const std::string& e) {
        const std::string word = l.ToLexicon(e);
        std::set<std::string> fs = CheckedForms(l, e);
        fs.erase(word);
        forms[word] = std::move(fs);
        engineName[word] = e;
      };
      for (const std::string& h : listed) add(h);
      for (const auto& [e, c] : accepted) {
        add(e);
        droppable.insert(l.ToLexicon(e));
      }
      for (const auto& [word, of] : NonLemmas(forms, droppable, [&](const std::string& w) { return lexicon.Stems(w); }))
        nonLemmas[engineName[word]] = engineName[of];
      db0.Open();
      accepted.erase(std::remove_if(accepted.begin(), accepted.end(), [&](const auto& ec) { return nonLemmas.count(ec.first); }),
                     accepted.end());
    }

    // Nothing hand-made may conjugate differently with the new verbs beside it,
    // nor may a verb that the hand-made list answered for.
    std::map<std::string, std::vector<std::string>> before;
    for (const std::string& h : listed) before[h] = Conjugation(l, h);
    int changed = 0;
    for (int pass = 0; pass < 2; ++pass) {
      TempDatabase db2(sourceWith(accepted));
      db2.Open();
      const auto kept = std::remove_if(accepted.begin(), accepted.end(), [&](const auto& ec) {
        const auto it = answered.find(ec.first);
        return it != answered.end() && Conjugation(l, ec.first) != it->second;
      });
      changed += static_cast<int>(accepted.end() - kept);
      accepted.erase(kept, accepted.end());
      if (pass == 0) continue;
      for (const std::string& h : listed) {
        if (Conjugation(l, h) != before[h]) {
          std::cerr << "verblists: langid " << l.langid << ": the hand-made verb " << ToUtf8(h)
                    << " conjugates differently beside the generated ones\n";
          status = 1;
        }
      }
    }
    db0.Open();

    // The list as it was, for the summary: its size, how its verbs' types
    // change, and how many of their key cells the lexicon accepts.
    const fs::path out = paths.Verbs() / (FileCode(l) + ".generated.tsv");
    verbdb::Source old;
    {
      std::vector<std::string> errors;
      std::ifstream in(out, std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      verbdb::ParseVerbList(text.str(), out.string(), old, errors);
    }
    std::map<std::string, std::pair<int, std::string>> oldTypes;  // as the lookup typed them, own rules
    // The share of the key cells of the verbs named whose forms the lexicon
    // accepts, with the hand-made verbs and those given in the database.
    const auto keyShare = [&](const std::vector<verbdb::Verb>& verbs, const std::vector<std::string>& names) {
      verbdb::Source s = handMade;
      s.verbs.insert(s.verbs.end(), verbs.begin(), verbs.end());
      TempDatabase db(s);
      db.Open();
      long accepted = 0, checked = 0;
      for (const std::string& v : names) {
        const Outcome o = Try(l, unasked, lexicon, v, true);
        accepted += o.keyAccepted;
        checked += o.keyChecked;
      }
      db0.Open();
      return checked ? 100.0 * accepted / checked : 0.0;
    };
    const double handShare = keyShare({}, std::vector<std::string>(listed.begin(), listed.end()));
    // A verb the hand-made list has taken since is no longer the old list's.
    old.verbs.erase(std::remove_if(old.verbs.begin(), old.verbs.end(),
                                   [&](const verbdb::Verb& v) { return listed.count(v.name) > 0; }),
                    old.verbs.end());
    std::vector<std::string> oldNames;
    for (const verbdb::Verb& v : old.verbs) oldNames.push_back(v.name);
    const double oldShare = keyShare(old.verbs, oldNames);
    {
      verbdb::Source was = handMade;
      was.verbs.insert(was.verbs.end(), old.verbs.begin(), old.verbs.end());
      TempDatabase db(was);
      db.Open();
      for (const verbdb::Verb& v : old.verbs) oldTypes[v.name] = {engine::VerbTypeOf(id, v.name), v.rules};
      db0.Open();
    }
    std::vector<verbdb::Verb> now;
    std::vector<std::string> newNames;
    for (const auto& [e, c] : accepted) {
      now.push_back({l.langid, e, optionOf(c).type, optionOf(c).rules, "generated"});
      newNames.push_back(e);
    }
    const double newShare = keyShare(now, newNames);

    std::string sourceNames;
    for (const Source& s : l.sources) sourceNames += " " + s.kind + ":" + s.name;
    std::ofstream list(out, std::ios::binary);
    list << "# Generated by tools/verblists from" << sourceNames << "; do not edit.\n"
         << "# Columns as in " << FileCode(l) << ".tsv, the hand-made list, which is the authority:\n"
         << "# a verb listed there is not listed here. Each verb has the type (and own rules)\n"
         << "# whose forms the lexicon accepts best.\n";
    int typeChanged = 0, byBase = 0;
    for (const auto& [e, c] : accepted) {
      const Option& o = optionOf(c);
      list << l.langid << '\t' << ToUtf8(e) << '\t' << o.type;
      if (!o.rules.empty()) list << '\t' << ToUtf8(o.rules);
      list << '\n';
      if (const auto was = oldTypes.find(e); was != oldTypes.end() && was->second != std::pair{o.type, o.rules})
        ++typeChanged;
      if (o.fromBase) ++byBase;
    }

    fs::create_directories(paths.Verbs() / "review");
    std::ofstream rev(paths.Verbs() / "review" / (FileCode(l) + ".tsv"), std::ios::binary);
    rev << "# Verbs that a source names but that are not listed, generated by tools/verblists;\n"
        << "# not in verb.db. A verb found right goes into the hand-made list with its type.\n"
        << "# Columns: infinitive, then either the share of checked cells the lexicon accepts\n"
        << "# with the type its ending gives and the forms it rejects (those of the cells that\n"
        << "# tell the types apart first; no type has them all accepted and " << l.share << " of the\n"
        << "# cells), or \"-\" and the listed verb whose form it is.\n";
    // A dictionary read whole ("/*") offers every word; the review shows only
    // those that conjugate at least half right, the rest are no verbs.
    const bool wholeDictionary =
        std::any_of(l.sources.begin(), l.sources.end(), [](const Source& s) { return EndsWith(s.name, "/*"); });
    std::map<std::string, std::string> reviewLines;
    for (const auto& [e, c] : review) {
      const Trial& t = c->review.trial;
      if (wholeDictionary && t.Share() < 0.5) continue;
      char share[16];
      std::snprintf(share, sizeof share, "%.2f", t.Share());
      std::string line = std::string(share) + '\t';
      for (std::size_t k = 0; k < c->review.rejected.size() && k < kShownRejected; ++k)
        line += (k ? " " : "") + c->review.rejected[k];
      reviewLines[ToUtf8(e)] = line;
    }
    for (const auto& [e, of] : nonLemmas) reviewLines[ToUtf8(e)] = "-\t" + ToUtf8(of);
    for (const auto& [e, line] : reviewLines) rev << e << '\t' << line << '\n';

    // Summary of the run.
    std::printf("langid %d %s: hand-made %zu, candidates %zu, listed %zu (before %zu; type or own rules changed %d; %d compounds"
                " typed by base), no infinitives %zu, review %zu, left out as answered by the hand-made list %d;"
                " key cells accepted: hand-made %.1f%%, listed before %.1f%%, listed now %.1f%%; cells not asked:%s\n",
                l.langid, l.code.c_str(), listed.size(), candidates.size(), accepted.size(), old.verbs.size(), typeChanged,
                byBase, nonLemmas.size(), review.size(), changed,
                handShare, oldShare, newShare, unaskedNames.empty() ? " none" : unaskedNames.c_str());
    std::fflush(stdout);
    std::cerr << "verblists: langid " << l.langid << " took "
              << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count()
              << " s\n";
  }
  return status;
}

}  // namespace verblists
