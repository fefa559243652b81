// cp1252_cc: a compiler launcher that gives clang the engine's code page.
//
// Engine sources write their literals in UTF-8 and g++ turns them into code
// page 1252 (-fexec-charset=CP1252). Clang knows no execution character set
// but UTF-8; it does keep the bytes of a literal as they stand in the source.
// So for a compile that asks for -fexec-charset=CP1252 this launcher
//   1. preprocesses the source (writing the dependency file, if asked for),
//   2. rewrites the text of every plain narrow string and character literal of
//      the preprocessed unit from UTF-8 to code page 1252 (u8, u, U and L
//      literals stay as they are), and
//   3. compiles the rewritten unit.
// A character outside code page 1252 in a plain literal fails the compile, as
// it does with g++. Any other command runs unchanged.
//
// Usage (as CMake's compiler launcher): cp1252_cc <compiler> <arguments...>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/text/cp1252.h"

namespace {

constexpr std::string_view kCharsetFlag = "-fexec-charset=CP1252";

// Runs the command; its exit status (127 when it cannot be started).
int Run(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return 127;
  if (pid == 0) {
    execvp(argv[0], argv.data());
    std::perror(argv[0]);
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool IsIdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Rewrites the plain narrow literals of a preprocessed unit. Returns "" or the
// problem with a literal.
class LiteralRewriter {
 public:
  explicit LiteralRewriter(std::string_view unit) : in_(unit) {}

  std::string Rewrite(std::string& out) {
    out.reserve(in_.size());
    while (at_ < in_.size()) {
      const char c = in_[at_];
      if (IsIdentifierChar(c) || (c == '.' && at_ + 1 < in_.size() && IsDigit(in_[at_ + 1]))) {
        const std::string_view token = Token();
        out += token;
        if (!IsDigit(token[0]) && token[0] != '.' && at_ < in_.size() && (in_[at_] == '"' || in_[at_] == '\'')) {
          static const std::set<std::string_view> kPlain = {"R"};
          static const std::set<std::string_view> kPrefixed = {"L", "u", "U", "u8", "LR", "uR", "UR", "u8R"};
          if (kPlain.count(token) || kPrefixed.count(token)) {
            const bool raw = token.back() == 'R';
            if (!Literal(raw, kPlain.count(token) != 0, out)) return problem_;
          }
        }
        continue;
      }
      if (c == '"' || c == '\'') {
        if (!Literal(false, true, out)) return problem_;
        continue;
      }
      out += c;
      ++at_;
    }
    return {};
  }

 private:
  // An identifier or a preprocessing number (with its digit separators and
  // exponent signs), starting at at_.
  std::string_view Token() {
    const std::size_t start = at_;
    const bool number = IsDigit(in_[at_]) || in_[at_] == '.';
    while (at_ < in_.size()) {
      const char c = in_[at_];
      if (IsIdentifierChar(c)) {
        ++at_;
      } else if (number && c == '.') {
        ++at_;
      } else if (number && c == '\'' && at_ + 1 < in_.size() && IsIdentifierChar(in_[at_ + 1])) {
        ++at_;
      } else if (number && (c == '+' || c == '-') && std::string_view("eEpP").find(in_[at_ - 1]) != std::string_view::npos) {
        ++at_;
      } else {
        break;
      }
    }
    return in_.substr(start, at_ - start);
  }

  // The literal whose opening quote is at at_, copied to out; its text
  // converted when convert is set.
  bool Literal(bool raw, bool convert, std::string& out) {
    const std::size_t open = at_;
    std::size_t textStart, textEnd, close;
    if (raw) {
      const std::size_t paren = in_.find('(', open + 1);
      if (paren == std::string_view::npos) return Fail("unterminated raw string literal");
      const std::string end = ")" + std::string(in_.substr(open + 1, paren - open - 1)) + "\"";
      const std::size_t found = in_.find(end, paren + 1);
      if (found == std::string_view::npos) return Fail("unterminated raw string literal");
      textStart = paren + 1;
      textEnd = found;
      close = found + end.size();
    } else {
      const char quote = in_[open];
      std::size_t i = open + 1;
      while (i < in_.size() && in_[i] != quote && in_[i] != '\n') i += in_[i] == '\\' ? 2 : 1;
      if (i >= in_.size() || in_[i] != quote) {
        // Not a literal after all (a stray quote in a directive): copy it as it is.
        out += in_[open];
        ++at_;
        return true;
      }
      textStart = open + 1;
      textEnd = i;
      close = i + 1;
    }
    out += in_.substr(open, textStart - open);
    const std::string_view text = in_.substr(textStart, textEnd - textStart);
    if (convert) {
      // Only runs of non-ASCII bytes change; escapes and ASCII stay as written.
      for (std::size_t i = 0; i < text.size();) {
        std::size_t j = i;
        while (j < text.size() && static_cast<unsigned char>(text[j]) >= 0x80) ++j;
        if (j == i) {
          out += text[i++];
          continue;
        }
        std::string converted;
        const std::string problem = tools_text::Utf8ToCp1252(text.substr(i, j - i), converted);
        if (!problem.empty()) return Fail(problem + " in the literal " + std::string(in_.substr(open, close - open)));
        out += converted;
        i = j;
      }
    } else {
      out += text;
    }
    out += in_.substr(textEnd, close - textEnd);
    at_ = close;
    return true;
  }

  bool Fail(std::string problem) {
    problem_ = std::move(problem);
    return false;
  }

  std::string_view in_;
  std::size_t at_ = 0;
  std::string problem_;
};

// Options whose value is the next argument.
bool TakesValue(std::string_view a) {
  static const std::set<std::string_view> kWithValue = {"-o",      "-MF",        "-MT",       "-MQ",      "-x",
                                                       "-include", "-isystem",   "-iquote",   "-idirafter",
                                                       "-I",       "-D",         "-U",        "-Xclang",  "-target",
                                                       "-imacros", "-isysroot",  "--sysroot", "-arch"};
  return kWithValue.count(a) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: cp1252_cc <compiler> <arguments...>\n";
    return 2;
  }
  const std::vector<std::string> command(argv + 1, argv + argc);
  bool charset = false;
  bool compileOnly = false;
  std::string object, source;
  for (std::size_t i = 1; i < command.size(); ++i) {
    const std::string& a = command[i];
    if (a == kCharsetFlag) charset = true;
    if (a == "-c") compileOnly = true;
    if (a == "-o" && i + 1 < command.size()) object = command[i + 1];
    if (TakesValue(a)) {
      ++i;
    } else if (!a.empty() && a[0] != '-') {
      source = a;
    }
  }
  if (!charset) return Run(command);
  if (!compileOnly || object.empty() || source.empty()) {
    std::cerr << "cp1252_cc: " << kCharsetFlag << " is supported for one source compiled with -c -o only\n";
    return 2;
  }

  // 1. Preprocess, with the dependency file options as given.
  const std::string plain = object + ".utf8.ii";
  const std::string rewritten = object + ".cp1252.ii";
  std::vector<std::string> preprocess;
  std::vector<std::string> compile;
  for (std::size_t i = 0; i < command.size(); ++i) {
    const std::string& a = command[i];
    const bool valued = i > 0 && TakesValue(a) && i + 1 < command.size();
    if (a == kCharsetFlag || a == "-c" || a == "-o") {
      if (a == "-o") ++i;
      continue;
    }
    if (i > 0 && a == source) {
      preprocess.push_back(a);
      continue;
    }
    // The dependency file and the preprocessor's own options serve step 1 only.
    const bool preprocessOnly = a == "-MD" || a == "-MMD" || a == "-MF" || a == "-MT" || a == "-MQ" ||
                                a.starts_with("-I") || a.starts_with("-D") || a.starts_with("-U") ||
                                a.starts_with("-i") || a.starts_with("-finput-charset");
    preprocess.push_back(a);
    if (!preprocessOnly || i == 0) compile.push_back(a);
    if (valued) {
      preprocess.push_back(command[i + 1]);
      if (!preprocessOnly) compile.push_back(command[i + 1]);
      ++i;
    }
  }
  preprocess.insert(preprocess.end(), {"-E", "-o", plain});
  if (const int rc = Run(preprocess); rc != 0) return rc;

  // 2. Rewrite the literals.
  std::string unit;
  {
    std::ifstream in(plain, std::ios::binary);
    unit.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::remove(plain.c_str());
  std::string out;
  if (const std::string problem = LiteralRewriter(unit).Rewrite(out); !problem.empty()) {
    std::cerr << source << ": error: " << problem << "\n";
    return 1;
  }
  {
    std::ofstream o(rewritten, std::ios::binary);
    o << out;
    if (!o) {
      std::cerr << "cp1252_cc: cannot write " << rewritten << "\n";
      return 1;
    }
  }

  // 3. Compile the rewritten unit.
  compile.insert(compile.end(), {"-Wno-invalid-source-encoding", "-x", "c++-cpp-output", "-c", rewritten, "-o", object});
  const int rc = Run(compile);
  std::remove(rewritten.c_str());
  return rc;
}
