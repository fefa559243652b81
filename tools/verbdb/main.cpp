// verbdb: builds verb.db from the verb lists of data/verbs.
//
//   verbdb [--name-capacity N] --out FILE SOURCE...
//
// A SOURCE is a folder, whose languages.tsv is the language list and whose
// other *.tsv files are verb lists, or a single .tsv file (a file named
// languages.tsv is a language list). Problems go to standard error, one line
// each, and the exit status is 1; FILE is then left as it was.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/verbdb/writer.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage = "usage: verbdb [--name-capacity N] --out FILE SOURCE...\n";

bool ReadFile(const fs::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return !in.bad();
}

void ParseFile(const fs::path& path, verbdb::Source& source, std::vector<std::string>& errors) {
  std::string text;
  if (!ReadFile(path, text)) {
    errors.push_back(path.string() + ": cannot be read");
    return;
  }
  if (path.filename() == "languages.tsv") {
    verbdb::ParseLanguageList(text, path.string(), source, errors);
  } else {
    verbdb::ParseVerbList(text, path.string(), source, errors);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string out;
  int capacity = 0;
  std::vector<fs::path> sources;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg == "--name-capacity" && i + 1 < argc) {
      try {
        capacity = std::stoi(argv[++i]);
      } catch (...) {
        capacity = -1;
      }
      if (capacity < 1) {
        std::cerr << "verbdb: --name-capacity takes a number from 1 to 188\n";
        return 2;
      }
    } else if (!arg.empty() && arg[0] == '-') {
      std::cerr << kUsage;
      return 2;
    } else {
      sources.emplace_back(arg);
    }
  }
  if (out.empty() || sources.empty()) {
    std::cerr << kUsage;
    return 2;
  }

  verbdb::Source source;
  std::vector<std::string> errors;
  for (const fs::path& s : sources) {
    std::error_code ec;
    if (fs::is_directory(s, ec)) {
      std::vector<fs::path> files;
      for (const auto& entry : fs::directory_iterator(s, ec)) {
        if (entry.path().extension() == ".tsv" && entry.is_regular_file(ec)) files.push_back(entry.path());
      }
      std::sort(files.begin(), files.end());  // messages in a stable order
      for (const fs::path& f : files) ParseFile(f, source, errors);
    } else if (fs::is_regular_file(s, ec)) {
      ParseFile(s, source, errors);
    } else {
      errors.push_back(s.string() + ": no such file or folder");
    }
  }

  std::string image;
  if (errors.empty()) verbdb::BuildDatabase(source, capacity, image, errors);
  if (!errors.empty()) {
    for (const std::string& e : errors) std::cerr << "verbdb: " << e << '\n';
    return 1;
  }

  // Written beside the target and renamed over it, so that a failed run never
  // leaves half a database behind.
  const fs::path target(out);
  fs::path temp = target;
  temp += ".part";
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    file.write(image.data(), static_cast<std::streamsize>(image.size()));
    if (!file.flush()) {
      std::cerr << "verbdb: " << temp.string() << ": cannot be written\n";
      return 1;
    }
  }
  std::error_code ec;
  fs::rename(temp, target, ec);
  if (ec) {
    std::cerr << "verbdb: " << target.string() << ": " << ec.message() << '\n';
    fs::remove(temp, ec);
    return 1;
  }
  return 0;
}
