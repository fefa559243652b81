// kolvane-cli: calls members of the verb class by name and prints the answers
// as UTF-8, one line each. Several calls may follow one another, so an option
// can be set before a conjugation:
//
//   kolvane-cli GetInflectionW cantar 1 0 0
//   kolvane-cli optLEsp_voseo 1 GetInflectionW cantar 1 4 2
//
// The answers come from the same service code as the COM server's; the data
// files are read from the folder of this program.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/state.h"
#include "service/codepage.h"
#include "service/error.h"
#include "service/linked_morpho.h"
#include "service/morpho.h"
#include "service/utf.h"
#include "service/verb.h"

namespace {

using service::Tverb;

// Arguments of one call, read in order where they stand on the command line
// (from `at` on): a command line of many calls is read once, not once per call.
class Args {
 public:
  // The words are held by reference and must outlive this object; member is kept for the error
  // messages only.
  Args(const std::vector<std::string_view>& words, std::size_t at, std::string_view member)
      : words_(words), member_(member), next_(at) {}

  std::u16string Text() { return service::Utf8ToUtf16(Next("text")); }
  // Takes the whole word or nothing: stoll stops at the first character that is no digit, so "12x"
  // gives used 2 of 3 and is refused. "3000000000" fits a long long but fails the 32-bit range.
  std::int32_t Int() {
    const std::string_view w = Next("integer");
    try {
      std::size_t used = 0;
      const long long v = std::stoll(std::string(w), &used);
      if (used == w.size() && v >= INT32_MIN && v <= INT32_MAX) return static_cast<std::int32_t>(v);
    } catch (const std::exception&) {
    }
    // Every refusal ends here, also an empty word or a number too long for stoll, whose own
    // exceptions are swallowed above to give one message.
    throw std::invalid_argument(std::string(member_) + ": \"" + std::string(w) + "\" is no 32-bit integer");
  }

  // Where the words after this call's arguments start.
  std::size_t next() const { return next_; }

 private:
  // Hands out the next word whatever it says. A member name standing where an argument is due is
  // taken as that argument, not as the start of a new call.
  std::string_view Next(const char* what) {
    if (next_ >= words_.size()) throw std::invalid_argument(std::string(member_) + ": missing " + what + " argument");
    return words_[next_++];
  }

  const std::vector<std::string_view>& words_;
  std::string_view member_;
  std::size_t next_;
};

// The parameters text is for the usage listing alone. What a call really reads is decided by the
// Get and Put steps inside its function, so the two have to be changed together.
struct Member {
  std::string_view name;
  std::string_view parameters;
  std::function<std::string(Tverb&, Args&)> call;
  bool isOption = false;  // a property put: no answer to print
};

std::string Out(const std::u16string& s) { return service::Utf16ToUtf8(s); }
// The return type of the called member picks the overload, so a bool prints as a word and not as 1
// or 0.
std::string Out(bool b) { return b ? "true" : "false"; }
std::string Out(std::int32_t n) { return std::to_string(n); }

// Built on the first call and unchanged afterwards, so main may keep a pointer to an entry.
const std::vector<Member>& Members() {
  static const std::vector<Member> members = [] {
    // Where a call takes several arguments, they are read into locals first: C++ leaves the
    // evaluation order of function arguments open, while declarations run left to right. At most
    // one read stands inside the call itself, after the others are done.
    std::vector<Member> m = {
        {"GetInflectionW", "verb langid tenseid personid",
         [](Tverb& v, Args& a) { auto verb = a.Text(); auto l = a.Int(), t = a.Int(), p = a.Int(); return Out(v.GetInflectionW(verb, l, t, p)); }},
        {"GetInfinitive", "inflected langid",
         [](Tverb& v, Args& a) { auto w = a.Text(); return Out(v.GetInfinitive(w, a.Int())); }},
        {"VerbExists", "verb langid",
         [](Tverb& v, Args& a) { auto w = a.Text(); return Out(v.VerbExists(w, a.Int())); }},
        {"GetVerbType", "verb langid",
         [](Tverb& v, Args& a) { auto w = a.Text(); return Out(v.GetVerbType(w, a.Int())); }},
        {"GetPronoun", "verb langid tenseid personid",
         [](Tverb& v, Args& a) { auto verb = a.Text(); auto l = a.Int(), t = a.Int(), p = a.Int(); return Out(v.GetPronoun(verb, l, t, p)); }},
        {"GetVerbsofsametype", "langid typeid count",
         [](Tverb& v, Args& a) { auto l = a.Int(), t = a.Int(), c = a.Int(); return Out(v.GetVerbsofsametype(l, t, c)); }},
        {"GetFootnote", "verb langid",
         [](Tverb& v, Args& a) { auto w = a.Text(); return Out(v.GetFootnote(w, a.Int())); }},
        {"GetVerbCount", "langid", [](Tverb& v, Args& a) { return Out(v.GetVerbCount(a.Int())); }},
        {"GetVerb", "langid id", [](Tverb& v, Args& a) { auto l = a.Int(), id = a.Int(); return Out(v.GetVerb(l, id)); }},
        {"GetLanguageName", "langid", [](Tverb& v, Args& a) { return Out(v.GetLanguageName(a.Int())); }},
        {"GetTranslation", "langid LangId2 verb",
         [](Tverb& v, Args& a) { auto l = a.Int(), l2 = a.Int(); return Out(v.GetTranslation(l, l2, a.Text())); }},
        {"DataBaseisopen", "", [](Tverb& v, Args&) { return Out(v.DataBaseisopen()); }},
        {"GetTenseNames", "langid", [](Tverb& v, Args& a) { return Out(v.GetTenseNames(a.Int())); }},
        {"MorphologyExists", "", [](Tverb& v, Args&) { return Out(v.MorphologyExists()); }},
        {"GetInflection", "verb langid tenseid personid",
         [](Tverb& v, Args& a) { auto verb = a.Text(); auto l = a.Int(), t = a.Int(), p = a.Int(); return Out(v.GetInflection(verb, l, t, p)); }},
    };
    // Each option that is not internal becomes a member under its engine name, so a new one
    // appears here and in the usage listing without an entry of its own.
    for (int i = 0; i < engine::kOptionCount; ++i) {
      const auto option = static_cast<engine::Option>(i);
      if (engine::KindOf(option) == engine::OptionKind::Internal) continue;
      // The option is captured by value because the loop variable is gone when the function runs.
      m.push_back({engine::NameOf(option), "value", [option](Tverb& v, Args& a) {
                     v.PutOption(option, a.Int());
                     return std::string();
                   },
                   true});
    }
    return m;
  }();
  return members;
}

// The caller chooses the stream: requested help goes to standard output, a call without arguments
// to standard error.
void Usage(std::ostream& out) {
  out << "usage: kolvane-cli MEMBER [ARGUMENT...] [MEMBER [ARGUMENT...]]...\n"
         "Calls members of the verb class in order and prints each answer as UTF-8.\n"
         "Option properties print nothing; they apply to the calls after them.\n\nMembers:\n";
  for (const Member& m : Members()) out << "  " << m.name << (m.parameters.empty() ? "" : " ") << m.parameters << "\n";
}

// Follows the Linux link to the running executable, so the data folder does not depend on where
// the program is started. If the link cannot be read, the current folder is used instead.
std::filesystem::path ProgramFolder() {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : self.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  // Help is recognised as the first word only; further on it is looked up or read like any other
  // word.
  if (words.empty() || words[0] == "--help" || words[0] == "-h") {
    Usage(words.empty() ? std::cerr : std::cout);
    return words.empty() ? 2 : 0;
  }
  // The folder and the factory are set before the Tverb is made, so it never exists without them.
  service::SetLibraryFolder(ProgramFolder());
  service::SetMorphoFactory([] { return std::make_unique<service::LinkedMorpho>(); });
  // One object serves all calls of the command line, which is how an option put by one call
  // reaches the next.
  Tverb verb;
  std::size_t at = 0;
  try {
    // With "optLEsp_voseo 1 GetInflectionW cantar 1 4 2" the first pass takes words 0 and 1 and
    // leaves at on 2; the second takes the name at 2 and arguments 3 to 6, and at 7 the loop ends.
    while (at < words.size()) {
      const std::string_view name = words[at++];
      const Member* member = nullptr;
      for (const Member& m : Members()) {
        if (m.name == name) member = &m;
      }
      if (!member) throw std::invalid_argument("no member \"" + std::string(name) + "\" (see --help)");
      Args args(words, at, name);
      const std::string answer = member->call(verb, args);
      at = args.next();
      // An empty answer still prints its blank line, so each call that is no option leaves a trace
      // in the output; an answer that already ends in a newline gets no second one.
      if (!member->isOption) std::cout << answer << (answer.ends_with('\n') ? "" : "\n");
    }
  } catch (const service::Error& e) {
    // Answers of earlier calls are pushed out before the message, so they come first when both
    // streams share a terminal.
    std::cout.flush();
    char code[16];
    // The cast gives %X the unsigned value it expects; eight digits and the terminator fit the
    // buffer.
    std::snprintf(code, sizeof code, "%08X", static_cast<unsigned>(e.code()));
    std::cerr << "kolvane-cli: " << e.what() << " (0x" << code << ")\n";
    return 1;
  } catch (const std::invalid_argument& e) {
    std::cerr << "kolvane-cli: " << e.what() << "\n";
    // Exit code 2 stands for a command line that cannot be read, 1 for an error raised by the
    // service.
    return 2;
  }
  return 0;
}
