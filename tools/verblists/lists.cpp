// verblists lists: the generated verb lists of data/verbs (see main.cpp).
#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/listkit.h"
#include "engine/module.h"
#include "engine/pipeline.h"
#include "engine/toolkit.h"
#include "engine/verbdb.h"
#include "service/tense_trees.h"
#include "tools/rulegen/rule_database.h"
#include "tools/verblists/affix_dictionary.h"
#include "tools/verblists/common.h"
#include "tools/verblists/freedict.h"

namespace verblists {
namespace {

// Forms of one dictionary entry that must also be forms the engine makes of a
// candidate before the entry counts as naming that candidate as a verb: at
// least this many, and at least a quarter of the engine's forms.
constexpr int kEntryEvidence = 3;
// Entries a flag must stand on before it can mark a verb by itself.
constexpr int kFlagEvidence = 50;

// Folds the accented vowels of code page 1252 text, for comparing forms whose
// accent moved with a prefix (contén beside ten).
std::string Fold(const std::string& s) {
  std::string out;
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0xE0 && c <= 0xE5) out += 'a';
    else if (c >= 0xE8 && c <= 0xEB) out += 'e';
    else if (c >= 0xEC && c <= 0xEF) out += 'i';
    else if (c >= 0xF2 && c <= 0xF6) out += 'o';
    else if (c >= 0xF9 && c <= 0xFC) out += 'u';
    else out += ch;
  }
  return out;
}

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
  bool empty() const { return spellers_.empty() && words_.empty(); }
  void AddSpeller(const fs::path& base) {
    spellers_.push_back(
        std::make_unique<Hunspell>((base.string() + ".aff").c_str(), (base.string() + ".dic").c_str()));
    encodings_.push_back(spellers_.back()->get_dict_encoding());
  }
  void AddWord(const std::string& w) { words_.insert(w); }
  bool Accepts(const std::string& word) {
    if (const auto it = cache_.find(word); it != cache_.end()) return it->second;
    bool ok = words_.count(word) > 0;
    // A speller takes words in its dictionary's encoding; a word with a letter
    // that encoding lacks is none of its words.
    for (std::size_t i = 0; i < spellers_.size() && !ok; ++i) {
      std::string coded = word;
      if (encodings_[i] == "UTF-8" || verblists::Recode(word, "UTF-8", encodings_[i], coded)) ok = spellers_[i]->spell(coded);
    }
    cache_.emplace(word, ok);
    return ok;
  }

 private:
  std::vector<std::unique_ptr<Hunspell>> spellers_;
  std::vector<std::string> encodings_;
  std::set<std::string> words_;
  std::map<std::string, bool> cache_;
};

// The single words of the engine's forms of verb in the checked tenses, in the
// lexicon's spelling.
std::set<std::string> CheckedForms(const Language& l, const std::string& verb) {
  std::set<std::string> words;
  for (const int tense : l.tenses) {
    const std::string list =
        engine::InflectVerb(static_cast<std::uint8_t>(l.langid), static_cast<std::uint16_t>(tense), verb, false);
    const int cells = engine::SlashCount(list);
    const auto only = l.persons.find(tense);
    for (int c = 1; c <= cells; ++c) {
      if (only != l.persons.end() && only->second != c) continue;
      for (const std::string& alternative : Split(std::string(engine::SlashItemView(list, c)), ';')) {
        const std::string form = engine::StripMarks(alternative);
        if (form.empty() || form.find('_') != std::string::npos || form.find('\\') != std::string::npos) continue;
        // An imperative may carry its "!", which no lexicon spells.
        for (std::string w : Blanks(form)) {
          while (!w.empty() && w.back() == '!') w.pop_back();
          if (!w.empty()) words.insert(l.ToLexicon(w));
        }
      }
    }
  }
  return words;
}

// All forms of the checked tenses, cell by cell, for comparing two verbs.
std::vector<std::string> Conjugation(const Language& l, const std::string& verb) {
  std::vector<std::string> out;
  for (const int tense : l.tenses)
    out.push_back(
        engine::InflectVerb(static_cast<std::uint8_t>(l.langid), static_cast<std::uint16_t>(tense), verb, false));
  return out;
}

struct Verdict {
  int accepted = 0, checked = 0;
  std::vector<std::string> rejected;
  double Share() const { return checked == 0 ? 0.0 : static_cast<double>(accepted) / checked; }
};

Verdict Check(Lexicon& lexicon, const std::set<std::string>& forms) {
  Verdict v;
  for (const std::string& f : forms) {
    ++v.checked;
    if (lexicon.Accepts(f)) {
      ++v.accepted;
    } else {
      v.rejected.push_back(f);
    }
  }
  return v;
}

struct Candidate {
  bool evidence = false;   // a source names it as a verb
  bool marked = false;     // by the dictionary's own mark (field or flag), not by its forms alone
  std::set<std::string> sources;
  int type = 0;
  std::string base;        // the hand-made verb whose type it takes
  Verdict verdict;
};

// Whether verb's forms, every cell, are the base's with the prefix in front.
bool FormsFollowBase(const std::vector<std::string>& verb, const std::vector<std::string>& base,
                     const std::string& prefix) {
  for (std::size_t t = 0; t < verb.size(); ++t) {
    const int cells = engine::SlashCount(verb[t]);
    if (cells != engine::SlashCount(base[t])) return false;
    for (int c = 1; c <= cells; ++c) {
      const auto v = Split(engine::StripMarks(engine::SlashItemView(verb[t], c)), ';');
      const auto b = Split(engine::StripMarks(engine::SlashItemView(base[t], c)), ';');
      if (v.size() != b.size()) return false;
      for (std::size_t k = 0; k < v.size(); ++k) {
        if (b[k].find('_') != std::string::npos && v[k].find('_') != std::string::npos) continue;
        if (Fold(v[k]) != Fold(prefix + b[k])) return false;
      }
    }
  }
  return true;
}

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

}  // namespace

int BuildLists(const Paths& paths, const Config& config, const std::set<int>& only) {
  verbdb::Source handMade;
  if (!ReadVerbLists(paths, false, handMade)) return 1;
  TempDatabase db0(handMade);
  db0.Open();
  int status = 0;

  for (const Language& configured : config.languages) {
    if (!only.empty() && !only.count(configured.langid)) continue;
    Language l = configured;
    const auto id = static_cast<std::uint8_t>(l.langid);
    if (engine::ModuleFor(id) == nullptr) {
      std::cerr << "verblists: langid " << l.langid << " has no module yet; skipped\n";
      continue;
    }
    if (l.tenses.empty()) l.tenses = DefaultTenses(l.langid);
    db0.Open();

    std::set<std::string> listed;  // engine text
    std::map<std::string, int> handTypes;
    for (const verbdb::Verb& v : handMade.verbs) {
      if (v.langid != l.langid) continue;
      listed.insert(v.name);
      handTypes[v.name] = v.type < 0 ? -v.type : v.type;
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
    const auto formsOf = [&](const std::string& e) -> const std::set<std::string>& {
      auto it = formsAlone.find(e);
      if (it == formsAlone.end()) it = formsAlone.emplace(e, CheckedForms(l, e)).first;
      return it->second;
    };
    // The hand-made irregular verb that e is a compound of (its longest
    // ending that is one, after a prefix of two letters or more), "" when none.
    const auto baseOf = [&](const std::string& e) -> std::string {
      for (std::size_t cut = 2; cut + 2 <= e.size(); ++cut) {
        const auto base = handTypes.find(e.substr(cut));
        if (base != handTypes.end() && base->second != 0) return base->first;
      }
      return {};
    };
    // The forms a compound would have if it went as its base.
    const auto formsAsBase = [&](const std::string& e) {
      std::set<std::string> forms;
      const std::string base = baseOf(e);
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
        const fs::path base = paths.hunspell / name;
        AffixDictionary dic;
        std::string error;
        if (!dic.Read(base.string(), error)) {
          std::cerr << "verblists: " << error << '\n';
          status = 1;
          continue;
        }
        lexicon.AddSpeller(base);
        const auto mayEnd = [&](const std::string& w) {
          return l.endings.empty() ||
                 std::any_of(l.endings.begin(), l.endings.end(), [&](const std::string& e) { return EndsWith(w, e); });
        };
        // An entry names a candidate as a verb when the forms its flags make
        // hold several of the candidate's forms. Dictionaries that keep the
        // irregular forms as entries of their own give the irregular verbs'
        // infinitives no such forms; those count by their flags: a flag that
        // mostly stands on entries named as verbs marks a verb.
        std::map<std::string, std::pair<int, int>> flagUse;  // flag -> entries with a verb, all entries
        std::vector<std::pair<const DictionaryEntry*, Candidate*>> unproven;
        for (const DictionaryEntry& entry : dic.entries()) {
          const std::set<std::string> forms = dic.Expand(entry);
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
            for (const std::set<std::string>& engineForms : {formsOf(e), formsAsBase(e)}) {
              int shared = 0;
              for (const std::string& w : engineForms)
                if (w != f && forms.count(w)) ++shared;
              verb = verb || (shared >= kEntryEvidence && shared * 4 >= static_cast<int>(engineForms.size()));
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
            if (all >= kFlagEvidence && verbs * 10 >= all * 9) c->evidence = true;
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

    // Compounds of hand-made irregular verbs.
    std::map<std::string, std::string> prefixOf;
    for (auto& [e, c] : candidates) {
      c.base = baseOf(e);
      if (c.base.empty()) continue;
      c.type = handTypes[c.base];
      prefixOf[e] = e.substr(0, e.size() - c.base.size());
    }
    verbdb::Source trial = handMade;
    for (const auto& [e, c] : candidates)
      if (c.type != 0) trial.verbs.push_back({l.langid, e, c.type, "", "trial"});
    {
      TempDatabase db1(trial);
      db1.Open();
      std::map<std::string, std::pair<std::vector<std::string>, std::set<std::string>>> typed;
      for (const auto& [e, c] : candidates)
        if (c.type != 0) typed[e] = {Conjugation(l, e), CheckedForms(l, e)};
      db0.Open();
      for (auto& [e, c] : candidates) {
        if (c.type == 0) continue;
        const auto& [cells, forms] = typed[e];
        const bool follows = FormsFollowBase(cells, Conjugation(l, c.base), prefixOf[e]);
        const Verdict asBase = Check(lexicon, forms), asZero = Check(lexicon, formsOf(e));
        if (!follows || asBase.Share() < asZero.Share()) {
          c.type = 0;
          c.base.clear();
        } else {
          c.verdict = asBase;
        }
      }
    }
    for (auto& [e, c] : candidates)
      if (c.type == 0) c.verdict = Check(lexicon, formsOf(e));
    // "type:N": the module gives every verb of the language that type, and
    // lists it so (Esperanto 1); the forms are the same.
    for (const Source& s : l.sources)
      if (s.kind == "type")
        for (auto& [e, c] : candidates)
          if (c.type == 0) c.type = std::stoi(s.name);

    // The lists.
    std::vector<std::pair<std::string, const Candidate*>> accepted, review;
    for (const auto& [e, c] : candidates) (c.verdict.Share() >= l.share ? accepted : review).emplace_back(e, &c);

    // Nothing hand-made may conjugate differently with the new verbs beside it,
    // nor may a verb that the hand-made list answered for.
    std::map<std::string, std::vector<std::string>> before;
    for (const std::string& h : listed) before[h] = Conjugation(l, h);
    int changed = 0;
    for (int pass = 0; pass < 2; ++pass) {
      verbdb::Source final = handMade;
      for (const auto& [e, c] : accepted) final.verbs.push_back({l.langid, e, c->type, "", "generated"});
      TempDatabase db2(final);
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

    std::string sourceNames;
    for (const Source& s : l.sources) sourceNames += " " + s.kind + ":" + s.name;
    const fs::path out = paths.Verbs() / (FileCode(l) + ".generated.tsv");
    std::ofstream list(out, std::ios::binary);
    list << "# Generated by tools/verblists from" << sourceNames << "; do not edit.\n"
         << "# Columns as in " << FileCode(l) << ".tsv, the hand-made list, which is the authority:\n"
         << "# a verb listed there is not listed here. Type 0 leaves the verb to the ending\n"
         << "# rules; a compound of a hand-made irregular verb takes its type.\n";
    for (const auto& [e, c] : accepted) list << l.langid << '\t' << ToUtf8(e) << '\t' << c->type << '\n';

    fs::create_directories(paths.Verbs() / "review");
    std::ofstream rev(paths.Verbs() / "review" / (FileCode(l) + ".tsv"), std::ios::binary);
    rev << "# Verbs that a source names but whose forms the lexicon does not accept well\n"
        << "# enough (share below " << l.share << "), generated by tools/verblists; not in verb.db.\n"
        << "# A verb found right goes into the hand-made list with its type.\n"
        << "# Columns: infinitive, share of forms accepted, the rejected forms (first ten).\n";
    // A dictionary read whole ("/*") offers every word; the review shows only
    // those that conjugate at least half right, the rest are no verbs.
    const bool wholeDictionary =
        std::any_of(l.sources.begin(), l.sources.end(), [](const Source& s) { return EndsWith(s.name, "/*"); });
    for (const auto& [e, c] : review) {
      if (wholeDictionary && c->verdict.Share() < 0.5) continue;
      char share[16];
      std::snprintf(share, sizeof share, "%.2f", c->verdict.Share());
      rev << ToUtf8(e) << '\t' << share << '\t';
      for (std::size_t k = 0; k < c->verdict.rejected.size() && k < 10; ++k) rev << (k ? " " : "") << c->verdict.rejected[k];
      rev << '\n';
    }

    // Summary of the run.
    long accepted_forms = 0, checked_forms = 0;
    int compounds = 0;
    for (const auto& [e, c] : accepted) {
      accepted_forms += c->verdict.accepted;
      checked_forms += c->verdict.checked;
      if (!c->base.empty()) ++compounds;
    }
    std::printf("langid %d %s: hand-made %zu, candidates %zu, listed %zu (%d compounds typed by base), review %zu,"
                " left out as answered by the hand-made list %d, forms accepted %.1f%%, verbs accepted %.1f%%\n",
                l.langid, l.code.c_str(), listed.size(), candidates.size(), accepted.size(), compounds, review.size(), changed,
                checked_forms ? 100.0 * accepted_forms / checked_forms : 0.0,
                candidates.empty() ? 0.0 : 100.0 * accepted.size() / candidates.size());
    std::fflush(stdout);
  }
  return status;
}

}  // namespace verblists
