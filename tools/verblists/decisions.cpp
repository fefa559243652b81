/*
 * Makes the tool's decisions as functions of their arguments, with no state kept between calls.
 * One group reads rule strings to see whether a type suits a verb or a compound; another weighs
 * trials of conjugation types, where ExcuseLexiconGaps has to run before ChooseOption, which reads
 * the keyCells it sets. NonLemmas finds supposed verbs that are really forms of others, and the
 * last group joins and filters glossaries. The rule helpers return views into the caller's text,
 * which must outlive them.
 */
#include "tools/verblists/decisions.h"

#include <algorithm>
#include <tuple>

namespace verblists {
namespace {

// The entries of a rule string: split at each "/" outside braces.
std::vector<std::string_view> Entries(std::string_view rules) {
  std::vector<std::string_view> out;
  int depth = 0;
  std::size_t start = 0;
  // The loop runs one step past the end with a made-up "/", which closes the last entry.
  // "4a{a/b>c}/5" gives "4a{a/b>c}" and "5"; empty entries are dropped, and so is one whose brace
  // stays open.
  for (std::size_t i = 0; i <= rules.size(); ++i) {
    const char c = i < rules.size() ? rules[i] : '/';
    if (c == '{') ++depth;
    if (c == '}' && depth > 0) --depth;
    if (c == '/' && depth == 0) {
      if (i > start) out.push_back(rules.substr(start, i - start));
      start = i + 1;
    }
  }
  return out;
}

// The two texts of an entry's braces, "from>to"; false when it has none.
bool BracedTexts(std::string_view entry, std::string_view& from, std::string_view& to) {
  // Takes the first "{", the last "}" and the first ">" between them. "4a{>lese}" gives an empty
  // from and the to "lese", the shape PrefixWholeForms looks for.
  const auto open = entry.find('{');
  const auto close = entry.rfind('}');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return false;
  const std::string_view inside = entry.substr(open + 1, close - open - 1);
  const auto arrow = inside.find('>');
  if (arrow == std::string_view::npos) return false;
  from = inside.substr(0, arrow);
  to = inside.substr(arrow + 1);
  return true;
}

// The marks of engine text: irregular, spelling change, no such form, archaic.
bool HasMark(std::string_view s) { return s.find_first_of("*+_½") != std::string_view::npos; }

std::vector<std::string_view> Items(std::string_view text) {
  std::vector<std::string_view> out;
  for (std::size_t start = 0; start <= text.size();) {
    const auto slash = std::min(text.find('/', start), text.size());
    if (slash > start) out.push_back(text.substr(start, slash - start));
    start = slash + 1;
  }
  return out;
}

// A letter of code page 1252 text (the accented ones from À on).
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0xC0; }

}  // namespace

// The text before an entry's brace decides: a blank in it, or three or more characters that are
// all letters, makes it a note. "4a" has a digit and "ab" is too short, so neither counts.
bool IsNoteEntry(std::string_view entry) {
  for (const std::string_view item : Entries(entry)) {
    const std::string_view head = item.substr(0, item.find('{'));
    if (head.find(' ') != std::string_view::npos) return true;
    if (head.size() >= 3 && std::all_of(head.begin(), head.end(), IsLetter)) return true;
  }
  return false;
}

// Each unmarked text to be replaced must occur in the infinitive or be produced by another
// substitution. With "1{e>i}/2{i>a}" and "geben", e is in the verb and i is written by the first
// entry, so the type fits; "1{o>a}" does not. Rules without substitutions fit any verb.
bool TypeFits(std::string_view rules, std::string_view infinitive) {
  std::vector<std::pair<std::string_view, std::string_view>> substitutions;
  for (const std::string_view entry : Entries(rules)) {
    std::string_view from, to;
    if (BracedTexts(entry, from, to)) substitutions.emplace_back(from, to);
  }
  for (std::size_t i = 0; i < substitutions.size(); ++i) {
    for (const std::string_view item : Items(substitutions[i].first)) {
      if (HasMark(item) || infinitive.find(item) != std::string_view::npos) continue;
      bool written = false;
      // The writer must not need the item itself, which also rules out the substitution being
      // checked.
      for (std::size_t j = 0; j < substitutions.size() && !written; ++j)
        written = substitutions[j].first.find(item) == std::string_view::npos &&
                  substitutions[j].second.find(item) != std::string_view::npos;
      if (!written) return false;
    }
  }
  return true;
}

// With key "4a" and prefix "for", "4a{>lese}" becomes "4a{>forlese}". The brace must follow the
// key directly, so key "4" does not touch "4a{...}", and an entry with text before ">" is copied
// unchanged because it alters a form instead of giving it whole.
std::string PrefixWholeForms(std::string_view rules, std::string_view prefix, const std::vector<std::string>& keys) {
  std::string out;
  for (const std::string_view entry : Entries(rules)) {
    if (!out.empty()) out += '/';
    std::string_view from, to;
    const bool whole = std::any_of(keys.begin(), keys.end(), [&](const std::string& k) {
      return entry.rfind(k, 0) == 0 && entry.size() > k.size() && entry[k.size()] == '{';
    });
    if (whole && BracedTexts(entry, from, to) && from.empty()) {
      out += std::string(entry.substr(0, entry.find('{'))) + "{>" + std::string(prefix) + std::string(to) + "}";
    } else {
      out += entry;
    }
  }
  return out;
}

bool IsCompound(std::string_view beginning, std::string_view base, const std::set<std::string>& prefixes,
                const std::function<bool(const std::string&)>& isWord) {
  // With no prefixes listed nothing is checked here, not even that the beginning is non-empty.
  if (prefixes.empty()) return true;
  if (beginning.empty()) return false;
  // ends[i]: beginning[0, i) is prefixes one after the other.
  std::vector<bool> ends(beginning.size() + 1, false);
  ends[0] = true;
  // Positions are reached from left to right, so chains of prefixes are found however they
  // overlap: with "gjen" and "opp", "gjenopp" marks 4 and then 7, its full length.
  for (std::size_t i = 0; i < beginning.size(); ++i) {
    if (!ends[i]) continue;
    for (const std::string& p : prefixes)
      if (!p.empty() && beginning.substr(i, p.size()) == p) ends[i + p.size()] = true;
  }
  if (ends[beginning.size()]) return true;
  // Counts the bytes that start a UTF-8 letter, so "få" has two letters though it takes three
  // bytes. The minimum keeps short bases from making compounds with just any word.
  const auto letters = std::count_if(base.begin(), base.end(), [](char c) { return (c & 0xC0) != 0x80; });
  return letters >= 3 && isWord(std::string(beginning));
}

// Two things must hold. The entry has to name the candidate, as its own word or in an "al:" field,
// unless the readings don't ask for that; and it must not look like another part of speech. A verb
// flag outweighs a flag from the other set, and an entry with neither passes.
bool VerbReading(std::string_view candidate, std::string_view word, std::string_view fields,
                 const std::vector<std::string>& flags, const Readings& readings, bool candidateIsVerb) {
  bool named = !readings.ownWordsOnly || candidate == word;
  for (std::size_t at = 0; !named && at < fields.size();) {
    const std::size_t end = std::min(fields.find(' ', at), fields.size());
    const std::string_view field = fields.substr(at, end - at);
    named = field.size() == candidate.size() + 3 && field.substr(0, 3) == "al:" && field.substr(3) == candidate;
    at = end + 1;
  }
  const auto carries = [&](const std::set<std::string>& set) {
    return std::any_of(flags.begin(), flags.end(), [&](const std::string& f) { return set.count(f) > 0; });
  };
  return named && (candidateIsVerb || carries(readings.verb) || !carries(readings.other));
}

// Forgives a trial its one failed key cell when the lexicon seems to lack that form for everyone.
// No rival may pass the cell, and the trial's forms there must equal those of its rivals or those
// of the guess. A guess index out of range counts as no guess.
void ExcuseLexiconGaps(std::vector<Trial>& trials, std::size_t guess) {
  const auto formsOf = [](const Trial& t, const CellId& cell) -> const std::string* {
    for (const auto& [c, forms] : t.keyForms)
      if (c == cell) return &forms;
    return nullptr;
  };
  std::vector<std::size_t> excused;
  for (std::size_t i = 0; i < trials.size(); ++i) {
    const Trial& t = trials[i];
    if (!t.tried || t.keyFailures != 1) continue;
    const std::string* mine = formsOf(t, t.failed);
    if (!mine) continue;
    // Every option that passes the other key cells fails this one too.
    bool allFail = true, agree = true;
    for (const Trial& other : trials) {
      // Rivals are trials with no failure, or with a single failure in the same cell; the others
      // say nothing about this gap.
      if (!other.tried || other.keyFailures > 1 || (other.keyFailures == 1 && other.failed != t.failed)) continue;
      const std::string* theirs = formsOf(other, t.failed);
      allFail = allFail && other.keyFailures == 1;
      agree = agree && theirs != nullptr && *theirs == *mine;
    }
    const std::string* guessed = guess < trials.size() ? formsOf(trials[guess], t.failed) : nullptr;
    if (allFail && (agree || (guessed && *guessed == *mine))) excused.push_back(i);
  }
  // keyFailures stays 1, so an excused trial can still be told from one that passed.
  for (const std::size_t i : excused) trials[i].keyCells = true;
}

// Returns the index of the chosen option, or -1 when none qualifies.
int ChooseOption(const std::vector<Option>& options, const std::vector<Trial>& trials, const Ties& ties, double least) {
  const auto commonness = [&](int type) {
    if (!ties.commonness) return 0;
    const auto it = ties.commonness->find(type);
    return it == ties.commonness->end() ? 0 : it->second;
  };
  // Larger is better, field by field.
  const auto key = [&](std::size_t i) {
    // Fields are compared in order, so a later one matters only when those before it are equal.
    // Rank and type are negated because lower values win. The division relies on qualifies having
    // checked that checked is above 0.
    const Option& o = options[i];
    return std::make_tuple(trials[i].accepted * 1.0 / trials[i].checked, o.type == ties.guess, trials[i].distinct,
                           ties.base != 0 && o.type == ties.base, commonness(o.type), -o.rank, -o.type);
  };
  const auto qualifies = [&](std::size_t i) {
    const Trial& t = trials[i];
    return t.tried && t.keyCells && t.checked > 0 && t.Share() >= least;
  };
  int best = -1, bestOfBase = -1;
  for (std::size_t i = 0; i < options.size() && i < trials.size(); ++i) {
    if (!qualifies(i)) continue;
    if (best < 0 || key(i) > key(static_cast<std::size_t>(best))) best = static_cast<int>(i);
    if (options[i].fromBase && (bestOfBase < 0 || key(i) > key(static_cast<std::size_t>(bestOfBase))))
      bestOfBase = static_cast<int>(i);
  }
  // An option taken from the base verb wins even with a lower key if its distinct count is at most
  // one behind: 4 against 5 is enough, 3 against 5 is not.
  if (bestOfBase >= 0 &&
      trials[static_cast<std::size_t>(bestOfBase)].distinct + 1 >= trials[static_cast<std::size_t>(best)].distinct)
    return bestOfBase;
  return best;
}

// Maps each dropped verb to the verb it belongs to. Only verbs in droppable are tested, though any
// verb in forms can be the one they are dropped for.
std::map<std::string, std::string> NonLemmas(const FormsOf& forms, const std::set<std::string>& droppable,
                                             const StemsOf& stems) {
  // Which verbs write each form, sorted.
  std::map<std::string, std::vector<const std::string*>> writers;
  // The binary search below needs each list in order of the verbs' text, which holds as long as
  // forms is walked in that order. The lists point at the keys of forms.
  for (const auto& [verb, fs] : forms)
    for (const std::string& f : fs) writers[f].push_back(&verb);
  const auto writes = [&](const std::string& f, const std::string& verb) {
    const auto it = writers.find(f);
    return it != writers.end() && std::binary_search(it->second.begin(), it->second.end(), &verb,
                                                     [](const std::string* a, const std::string* b) { return *a < *b; });
  };

  std::map<std::string, std::string> out;
  for (const std::string& v : droppable) {
    const auto own = forms.find(v);
    // Skipping verbs without forms also ensures that rarest is set before it is dereferenced.
    if (own == forms.end() || own->second.empty()) continue;
    const std::set<std::string>& fs = own->second;

    // A form of another verb, derived by the lexicon from that verb's entry.
    const std::set<std::string> vStems = stems(v);
    // If the lexicon gives "hears" the stem "hear" and the verb hear writes "hears", then hears is
    // dropped for hear. A verb that is its own stem goes straight to the second test.
    if (!vStems.count(v)) {
      if (const auto w = writers.find(v); w != writers.end()) {
        for (const std::string* other : w->second) {
          if (*other == v) continue;
          std::set<std::string> otherStems = stems(*other);
          otherStems.insert(*other);
          if (std::any_of(vStems.begin(), vStems.end(), [&](const std::string& s) { return otherStems.count(s); })) {
            out.emplace(v, *other);
            break;
          }
        }
      }
      if (out.count(v)) continue;
    }

    // A verb all of whose forms another verb writes: the verbs that write its
    // rarest form, kept while they write each of the others.
    const std::string* rarest = nullptr;
    // A verb that writes all of v's forms must write this one too, so starting from the shortest
    // list leaves the fewest candidates to check.
    for (const std::string& f : fs)
      if (!rarest || writers[f].size() < writers[*rarest].size()) rarest = &f;
    std::vector<const std::string*> common;
    for (const std::string* other : writers[*rarest])
      if (*other != v && std::all_of(fs.begin(), fs.end(), [&](const std::string& f) { return writes(f, *other); }))
        common.push_back(other);
    for (const std::string* other : common) {
      bool derivedFromV = false, namesOther = false;
      for (const std::string& f : fs) {
        const std::set<std::string> s = stems(f);
        derivedFromV = derivedFromV || s.count(v);
        namesOther = namesOther || s.count(*other);
      }
      // Two verbs with the same forms: the one the lexicon derives them from
      // is the infinitive; where it derives them from both, the longer one
      // (the shorter is a stem some dictionaries give them from: us of use).
      const bool drop = forms.at(*other) == fs
                            ? namesOther && (!derivedFromV || other->size() > v.size())
                            : !derivedFromV;
      // Of two verbs with equal forms this never drops both: either the lexicon derives forms from
      // just one, which stays, or from both, and then the longer stays. At equal length both are
      // kept.
      if (drop) {
        out.emplace(v, *other);
        break;
      }
    }
  }
  return out;
}

// Support for a word already present is summed; a new word goes to the end, so the order of first
// appearance is kept.
void AddRendering(Renderings& r, const std::string& word, int support) {
  for (auto& [w, n] : r) {
    if (w == word) {
      n += support;
      return;
    }
  }
  r.emplace_back(word, support);
}

Glossary ThroughPivot(const Glossary& xToP, const Glossary& pToY) {
  Glossary out;
  for (const auto& [w, pivots] : xToP) {
    // Supports multiply along a path and add up over pivots: pivots of weight 2 and 1 that lead to
    // the same word with 3 and 1 give it 2 * 3 + 1 * 1 = 7.
    Renderings through;
    for (const auto& [e, n] : pivots)
      if (const auto it = pToY.find(e); it != pToY.end())
        for (const auto& [t, m] : it->second) AddRendering(through, t, n * m);
    int best = 0;
    for (const auto& [t, n] : through) best = std::max(best, n);
    // Keeps renderings with at least half the best support: against 7, a support of 4 stays (8 >=
    // 7) and 3 goes (6 < 7). A word with no path through the pivot gets no entry in the result.
    for (const auto& [t, n] : through)
      if (2 * n >= best) AddRendering(out[w], t, n);
  }
  return out;
}

// A rendering survives if the back glossary lists the source word among its own renderings. The
// support kept is the forward one; the strength of the way back plays no part.
Glossary ConfirmedBothWays(const Glossary& forward, const Glossary& back) {
  Glossary out;
  for (const auto& [w, r] : forward) {
    for (const auto& [t, n] : r) {
      const auto it = back.find(t);
      if (it == back.end()) continue;
      // Before C++20 a lambda cannot capture a structured binding, hence the plain reference to w.
      const std::string& source = w;
      if (std::any_of(it->second.begin(), it->second.end(), [&](const auto& b) { return b.first == source; }))
        AddRendering(out[w], t, n);
    }
  }
  return out;
}

}  // namespace verblists
