#include "service/translation.h"

#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

#include "service/error.h"

namespace service {
namespace {

constexpr int kMaxWidth = 254;  // a key of W + 1 bytes fits a 255-byte buffer
constexpr int kTextRead = 255;  // one length byte and up to 254 bytes of text

std::ifstream OpenForReading(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) throw Error(u"Cannot open file " + path.u16string());
  return f;
}

// Up to count bytes at offset; fewer at the end of the file.
std::string ReadAt(std::ifstream& f, std::int64_t offset, std::size_t count) {
  std::string buf(count, '\0');
  f.clear();
  if (offset < 0 || !f.seekg(offset)) return {};
  f.read(buf.data(), static_cast<std::streamsize>(count));
  buf.resize(static_cast<std::size_t>(f.gcount()));
  return buf;
}

int Int16At(std::string_view b, std::size_t at) {
  return static_cast<std::int16_t>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}

std::int32_t Int32At(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(b[at + k]);
  return static_cast<std::int32_t>(v);
}

struct KeyRecord {
  std::string key;
  int target = 0;
  std::int32_t textOffset = 0;
};

// The records of an open index.
class Index {
 public:
  explicit Index(std::ifstream& f) : f_(f) {
    f_.seekg(0, std::ios::end);
    const std::int64_t size = f_.tellg();
    const std::string head = ReadAt(f_, 0, 2);
    if (head.size() < 2) return;
    width_ = Int16At(head, 0);
    if (width_ < 0 || width_ > kMaxWidth) return;  // also keeps W + 8 above 0
    records_ = size / (width_ + 8);
  }

  // Records 1 to Count() - 1 hold keys; fewer than two records hold none.
  std::int64_t Count() const { return records_; }

  // Record n; nothing when it cannot be read whole.
  std::optional<KeyRecord> Read(std::int64_t n) const {
    const std::size_t size = static_cast<std::size_t>(width_) + 8;
    const std::string b = ReadAt(f_, n * static_cast<std::int64_t>(size), size);
    if (b.size() < size) return std::nullopt;
    // The length byte may claim more than the key field holds.
    const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(b[0]), width_ + 1);
    return KeyRecord{b.substr(1, length), Int16At(b, width_ + 2), Int32At(b, width_ + 4)};
  }

  bool KeyIs(std::int64_t n, std::string_view key) const {
    const auto r = Read(n);
    return r && r->key == key;
  }

 private:
  std::ifstream& f_;
  int width_ = -1;
  std::int64_t records_ = 0;
};

// Byte order, unsigned; a prefix sorts first.
int CompareKeys(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The record holding key, found by halving records 1 to count - 1; 0 when none.
std::int64_t Find(const Index& index, std::string_view key) {
  std::int64_t lo = 1;
  std::int64_t hi = index.Count();
  do {
    const std::int64_t mid = (lo + hi) / 2;
    const auto r = index.Read(mid);
    if (!r) return 0;
    const int c = CompareKeys(key, r->key);
    if (c == 0) return mid;
    (c < 0 ? hi : lo) = mid;
  } while (hi - lo > 1);
  return (hi - lo == 1 && index.KeyIs(lo, key)) ? lo : 0;
}

}  // namespace

TTranslationReader::TTranslationReader(std::filesystem::path folder) : folder_(std::move(folder)) {
  // A folder of that name is no file.
  const auto isFile = [this](const char* name) {
    std::error_code ec;
    const auto status = std::filesystem::status(folder_ / name, ec);
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
  };
  filesPresent_ = isFile("trans.key") && isFile("trans.txt");
}

std::string TTranslationReader::Translate(std::int32_t langid, std::int32_t LangId2, std::string_view verb) const {
  std::string key;
  key += static_cast<char>(langid / 256);
  key += static_cast<char>(langid % 256);
  key += verb;

  std::ifstream f = OpenForReading(folder_ / "trans.key");
  const Index index(f);
  if (index.Count() < 2) return {};
  std::int64_t n = Find(index, key);
  if (n == 0) return {};
  while (n > 1 && index.KeyIs(n - 1, key)) --n;
  for (; n < index.Count(); ++n) {
    const auto r = index.Read(n);
    if (!r || r->key != key) return {};
    if (r->target == LangId2) return ReadEntry(r->textOffset);
  }
  return {};
}

std::string TTranslationReader::ReadEntry(std::int64_t offset) const {
  std::ifstream f = OpenForReading(folder_ / "trans.txt");
  const std::string b = ReadAt(f, offset, kTextRead);
  if (b.empty()) return {};
  // The length byte may claim more than the file still holds.
  const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(b[0]), b.size() - 1);
  const std::string_view text = std::string_view(b).substr(1, length);
  const auto slash = text.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(text.substr(0, slash + 1));
}

}  // namespace service
