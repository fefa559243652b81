// The sample check of the infinitive search: every form of one word that some
// verbs write in the tenses of their language's tree is asked of GetInfinitive,
// and the answer is weighed against the verb it came from.
//
// An answer finds the verb when it holds the verb's line at "[100%]", and names
// it first when that line comes first. A line at "[100%]" claims a certainty:
// where an answer holds more than five, each verb it names is checked to write
// the form in some tense (0 to 244) of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "service/verb.h"

namespace infcheck {

// A form as asked, with the verb, tense id and person it was written for (the
// first where the verb writes it more than once) and what the search answered.
struct Case {
  std::string verb;
  std::string form;
  int tense = 0;
  int person = 0;
  std::vector<std::string> lines;  // of the answer, code page 1252
  int certain = 0;                 // lines at "[100%]"
};

struct Figures {
  int verbs = 0;
  long forms = 0;  // each verb's forms, each once
  long found = 0;
  long first = 0;
  long overFive = 0;        // answers with more than five lines at "[100%]"
  long falseCertain = 0;    // lines at "[100%]" of those naming a verb that does not write the form
  std::vector<Case> missed;    // answers without the verb's line
  std::vector<Case> notFirst;  // ... with it, but not first (the first kNotFirstKept)
  std::vector<Case> widest;    // the answers with the most lines at "[100%]", most first (kWidestKept)
};

inline constexpr std::size_t kNotFirstKept = 20;
inline constexpr std::size_t kWidestKept = 5;

// The forms of one word the verbs of language langid write in the tense ids of
// its tree, each asked of v.GetInfinitive.
Figures Check(service::Tverb& v, std::int32_t langid, const std::vector<std::string>& verbs);

}  // namespace infcheck
