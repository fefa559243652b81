#include "engine/verbdb.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <thread>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "engine/verbdb_format.h"

namespace engine {
namespace {

namespace fmt = verbdb_format;

// A whole file mapped read-only. Others may read and write the file while it is
// mapped; every read below checks its bounds against the size seen at opening.
class FileMap {
 public:
  FileMap() = default;
  FileMap(const FileMap&) = delete;
  FileMap& operator=(const FileMap&) = delete;
  ~FileMap() { Close(); }

#ifdef _WIN32
  template <typename Char>
  bool Open(const Char* path) {
    Close();
    if constexpr (sizeof(Char) == 1) {
      file_ = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    } else {
      file_ = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    LARGE_INTEGER size;
    if (file_ == INVALID_HANDLE_VALUE || !GetFileSizeEx(file_, &size) || size.QuadPart <= 0 ||
        static_cast<std::uint64_t>(size.QuadPart) > SIZE_MAX) {
      Close();
      return false;
    }
    mapping_ = CreateFileMappingW(file_, nullptr, PAGE_READONLY, 0, 0, nullptr);
    const void* view = mapping_ ? MapViewOfFile(mapping_, FILE_MAP_READ, 0, 0, 0) : nullptr;
    if (!view) {
      Close();
      return false;
    }
    data_ = static_cast<const unsigned char*>(view);
    size_ = static_cast<std::uint64_t>(size.QuadPart);
    return true;
  }

  void Close() {
    if (data_) UnmapViewOfFile(data_);
    if (mapping_) CloseHandle(mapping_);
    if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
    data_ = nullptr;
    size_ = 0;
    mapping_ = nullptr;
    file_ = INVALID_HANDLE_VALUE;
  }
#else
  bool Open(const char* path) {
    Close();
    // Non-blocking, so that a FIFO at the path cannot hang the open.
    fd_ = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st;
    if (fd_ < 0 || fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 ||
        static_cast<std::uint64_t>(st.st_size) > SIZE_MAX) {
      Close();
      return false;
    }
    void* view = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd_, 0);
    if (view == MAP_FAILED) {
      Close();
      return false;
    }
    data_ = static_cast<const unsigned char*>(view);
    size_ = static_cast<std::uint64_t>(st.st_size);
    return true;
  }

  void Close() {
    if (data_) munmap(const_cast<unsigned char*>(data_), static_cast<std::size_t>(size_));
    if (fd_ >= 0) ::close(fd_);
    data_ = nullptr;
    size_ = 0;
    fd_ = -1;
  }
#endif

  const unsigned char* data() const { return data_; }
  std::uint64_t size() const { return size_; }

 private:
  const unsigned char* data_ = nullptr;
  std::uint64_t size_ = 0;
#ifdef _WIN32
  HANDLE file_ = INVALID_HANDLE_VALUE;
  HANDLE mapping_ = nullptr;
#else
  int fd_ = -1;
#endif
};

// The little-endian integers of a record.
int Int16At(const unsigned char* p) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | p[1] << 8)); }
std::int32_t Int32At(const unsigned char* p) {
  return static_cast<std::int32_t>(std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
                                   std::uint32_t{p[3]} << 24);
}

// One record, copied out of the file so that its fields are read once.
struct Record {
  unsigned char bytes[fmt::kMaxRecordSize];
  int recLen;

  std::string_view Name() const { return {reinterpret_cast<const char*>(bytes + 1), bytes[0]}; }
  int Type() const { return Int16At(bytes + recLen + fmt::kTypeOffset); }
  int More() const { return Int16At(bytes + recLen + fmt::kMoreOffset); }
  std::int32_t Link() const { return Int32At(bytes + recLen + fmt::kLinkOffset); }
};

constexpr int kDirectorySize = fmt::kMaxLangId + 1;
// A language whose verb records span more bytes than this is searched with
// the next probes fetched ahead.
constexpr std::int64_t kPrefetchSpan = 64 * 1024;

// a against b as unsigned bytes, a prefix first: the order of the verbs in the
// file (and of string_view::compare). By hand: names differ within a few bytes.
int CompareNames(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

bool IsAlternative(std::string_view name, std::span<const std::string_view> alternatives) {
  for (std::string_view a : alternatives)
    if (a.size() == name.size() && SameChars(a.data(), name.data(), a.size())) return true;
  return false;
}

struct Reader {
  FileMap file;
  int recLen = 0;
  int recordSize = 0;
  std::array<std::uint16_t, kDirectorySize> counts{};
  std::array<std::int32_t, kDirectorySize> firstRecords{};
  std::array<SStr<fmt::kLanguageNameCap>, kDirectorySize> names{};

  void ClearDirectory() {
    counts.fill(0);
    firstRecords.fill(0);
    for (auto& n : names) n.clear();
    places.fill({});
  }

  void Close() {
    file.Close();
    recLen = 0;
    recordSize = 0;
    ClearDirectory();
  }

  int Count(int langid) const { return langid >= 1 && langid <= fmt::kMaxLangId ? counts[langid] : 0; }

  // Where record k (from 0) starts in the file; nullptr when it does not lie
  // wholly inside the file.
  const unsigned char* RecordAt(std::int64_t k) const {
    if (!file.data() || k < 0) return nullptr;
    const auto size = static_cast<std::uint64_t>(recordSize);
    const std::uint64_t at = static_cast<std::uint64_t>(k) * size;
    if (at > file.size() || file.size() - at < size) return nullptr;
    return file.data() + at;
  }

  // Record k, copied. False when it lies outside the file or its name length
  // exceeds the name field: such a record is not readable.
  bool ReadRecord(std::int64_t k, Record& r) const {
    const unsigned char* p = RecordAt(k);
    if (!p) return false;
    std::memcpy(r.bytes, p, static_cast<std::size_t>(recordSize));
    r.recLen = recLen;
    return r.bytes[0] <= recLen;
  }

  // The record number of verb n (from 1) of the language; -1 when n is out of range.
  std::int64_t VerbRecord(int langid, int n) const {
    return n >= 1 && n <= Count(langid) ? std::int64_t{firstRecords[langid]} + n - 1 : -1;
  }

  bool ReadVerb(int langid, int n, Record& r) const { return ReadRecord(VerbRecord(langid, n), r); }

  // The Type and Link of verb n, each read once in place; false where ReadVerb
  // would fail. (A search needs no more of the record it finds.)
  bool VerbFields(int langid, int n, int& type, std::int32_t& link) const {
    const unsigned char* p = RecordAt(VerbRecord(langid, n));
    if (!p || p[0] > recLen) return false;
    type = Int16At(p + recLen + fmt::kTypeOffset);
    link = Int32At(p + recLen + fmt::kLinkOffset);
    return true;
  }

  // The name of verb n, read in place (the length is read once, so the view
  // stays inside the record whatever happens to the file meanwhile).
  bool VerbName(int langid, int n, std::string_view& name) const {
    const unsigned char* p = RecordAt(VerbRecord(langid, n));
    if (!p) return false;
    const int length = p[0];
    if (length > recLen) return false;
    name = {reinterpret_cast<const char*>(p + 1), static_cast<std::size_t>(length)};
    return true;
  }

  // A verb's own rule text, from its Link.
  SStr<fmt::kRuleTextCap> RuleText(std::int32_t link) const {
    SStr<fmt::kRuleTextCap> text;
    if (link >= fmt::kFootnoteLinkBase) {
      text = "F" + std::to_string(link - fmt::kFootnoteLinkBase);
    } else if (link > 0) {
      // The chain ends at a record with More 0, at the end of the file or at an
      // unreadable record; once the text is full nothing more can change it.
      Record r;
      for (std::int64_t k = link - 1; text.size() < text.capacity() && ReadRecord(k, r); ++k) {
        text += r.Name();
        if (r.More() == 0) break;
      }
    }
    return text;
  }

  void ReadDirectory() {
    Record r;
    for (std::int64_t k = 1; ReadRecord(k, r) && !r.Name().empty(); ++k) {
      const int langid = static_cast<unsigned char>(r.Name()[0]);
      if (langid < 1 || langid > fmt::kMaxLangId || r.More() < 0) continue;
      counts[langid] = static_cast<std::uint16_t>(r.More());
      firstRecords[langid] = r.Link();
      names[langid] = r.Name().substr(1);
    }
    for (int langid = 1; langid < kDirectorySize; ++langid) places[langid] = PlaceOf(langid);
  }

  struct Search {
    int found = 0;  // the matching verb, 0 when none
    int lo = 0;     // when none: the last verb that sorts before the word (0: none)
  };

  // Where the language's verbs lie: verb n (from 1) is record first + n - 1,
  // and the verbs lo to hi are the ones that lie wholly inside the file (the
  // records RecordAt finds).
  struct LanguageVerbs {
    const unsigned char* data = nullptr;
    std::int64_t first = 0;
    int size = 0;
    int lo = 1;
    int hi = 0;
    bool prefetch = false;  // whether fetching probes ahead pays (see PlaceOf)

    const unsigned char* At(int n) const {
      return n >= lo && n <= hi ? data + (first + n - 1) * static_cast<std::int64_t>(size) : nullptr;
    }
  };

  // Where each language's verbs lie, worked out when the directory is read
  // (the file's size and the directory do not change until it is read again).
  std::array<LanguageVerbs, kDirectorySize> places{};

  const LanguageVerbs& VerbsOf(int langid) const { return places[Count(langid) != 0 ? langid : 0]; }

  LanguageVerbs PlaceOf(int langid) const {
    LanguageVerbs v;
    const int count = Count(langid);
    if (!file.data() || recordSize <= 0 || count == 0) return v;
    const auto records = static_cast<std::int64_t>(file.size() / static_cast<std::uint64_t>(recordSize));
    v.data = file.data();
    v.first = firstRecords[langid];
    v.size = recordSize;
    v.lo = static_cast<int>(std::clamp<std::int64_t>(1 - v.first, 1, count + 1));
    v.hi = static_cast<int>(std::clamp<std::int64_t>(records - v.first, 0, count));
    // The records of a small list stay in the nearest caches; fetching ahead
    // would only cost instructions there.
    v.prefetch = static_cast<std::int64_t>(count) * recordSize > kPrefetchSpan;
    return v;
  }

  // The binary search over the language's verbs, steered by word; a probe
  // matches when its name is word or one of the alternatives. A probe that
  // cannot be read matches nothing and steers upwards.
  Search Find(int langid, std::string_view word, std::span<const std::string_view> alternatives) const {
    const LanguageVerbs& verbs = VerbsOf(langid);
    Search s;
    int hi = Count(langid) + 1;
    do {
      const int mid = (s.lo + hi) / 2;
      if (verbs.prefetch) {
        // The next probe is one of these two: fetch both while this one is compared.
        if (const unsigned char* next = verbs.At((s.lo + mid) / 2)) __builtin_prefetch(next);
        if (const unsigned char* next = verbs.At((mid + hi) / 2)) __builtin_prefetch(next);
      }
      const unsigned char* p = verbs.At(mid);
      const int length = p != nullptr ? p[0] : recLen + 1;  // read once, as in VerbName
      if (length <= recLen) {
        const std::string_view name(reinterpret_cast<const char*>(p + 1), static_cast<std::size_t>(length));
        const int order = CompareNames(word, name);
        if (order == 0 || IsAlternative(name, alternatives)) {
          s.found = mid;
          return s;
        }
        if (order < 0) {
          hi = mid;
          continue;
        }
      }
      s.lo = mid;
    } while (hi - s.lo > 1);
    return s;
  }

  // A word as the walk of DbVerbsAmong compares it: its first bytes (as many as a
  // name can hold) with zeros behind, so that it is read eight bytes at a step
  // as the names are.
  struct Padded {
    unsigned char bytes[fmt::kMaxRecLen + 8];  // read no further than eight bytes behind the word
    std::size_t size = 0;

    explicit Padded(std::string_view word) : size(word.size()) {
      const std::size_t n = std::min<std::size_t>(word.size(), fmt::kMaxRecLen);
      std::memcpy(bytes, word.data(), n);
      std::memset(bytes + n, 0, 8);
    }
  };

  // Verb n against word as CompareNames orders them; a verb that cannot be read
  // sorts before every word, as it steers Find upwards. A name is read eight
  // bytes at a step: behind its field lie the record's other fields.
  int Order(const LanguageVerbs& verbs, int n, const Padded& word) const {
    const unsigned char* p = verbs.At(n);
    const int length = p != nullptr ? p[0] : recLen + 1;  // read once, as in VerbName
    if (length > recLen) return -1;
    const auto size = static_cast<std::size_t>(length);
    const std::size_t common = std::min(size, word.size);
    for (std::size_t i = 0; i < common; i += 8) {
      std::uint64_t x, y;
      std::memcpy(&x, p + 1 + i, 8);
      std::memcpy(&y, word.bytes + i, 8);
      if constexpr (std::endian::native == std::endian::little) {
        x = __builtin_bswap64(x);
        y = __builtin_bswap64(y);
      }
      if (common - i < 8) {
        const std::uint64_t keep = ~(~std::uint64_t{0} >> (8 * (common - i)));
        x &= keep;
        y &= keep;
      }
      if (x != y) return x < y ? -1 : 1;
    }
    return size < word.size ? -1 : (size > word.size ? 1 : 0);
  }

  // The first of the verbs after verb lo that does not sort before word, given
  // that verb lo does (or is 0) and that none from hi on does; hi when there is
  // none before it. order is that verb against word, left as it was when none
  // is read.
  int FirstNotBefore(const LanguageVerbs& verbs, int lo, int hi, const Padded& word, int& order) const {
    while (hi - lo > 1) {
      const int mid = lo + (hi - lo) / 2;
      const int o = Order(verbs, mid, word);
      if (o < 0) {
        lo = mid;
      } else {
        hi = mid;
        order = o;
      }
    }
    return hi;
  }
};

// A readers-writer lock whose readers never write a cache line that readers
// on other threads write: every thread counts itself in and out in a slot of
// its own, so that queries on many threads at once do not slow each other
// down. A writer raises its flag and waits until every slot is empty; a reader
// that meets the flag steps back out and waits until the writer is done.
// (Meets the lock/unlock and lock_shared/unlock_shared of std::shared_mutex.)
// Every writer may change what queries answer, so each counts one generation.
class ReaderGate {
 public:
  void lock_shared() {
    std::atomic<int>& inside = Slot();
    for (;;) {
      inside.fetch_add(1, std::memory_order_seq_cst);
      if (!writing_.load(std::memory_order_seq_cst)) return;
      inside.fetch_sub(1, std::memory_order_seq_cst);
      while (writing_.load(std::memory_order_seq_cst)) std::this_thread::yield();
    }
  }
  void unlock_shared() { Slot().fetch_sub(1, std::memory_order_release); }

  void lock() {
    writers_.lock();
    writing_.store(true, std::memory_order_seq_cst);
    for (const auto& slot : slots_)
      while (slot.inside.load(std::memory_order_seq_cst) != 0) std::this_thread::yield();
    generation_.fetch_add(1, std::memory_order_seq_cst);
  }
  void unlock() {
    writing_.store(false, std::memory_order_seq_cst);
    writers_.unlock();
  }

  std::uint32_t generation() const { return generation_.load(std::memory_order_seq_cst); }

 private:
  static constexpr std::size_t kSlots = 64;  // threads beyond share slots, which stays correct
  struct alignas(64) CountSlot {
    std::atomic<int> inside{0};
  };

  std::atomic<int>& Slot() {
    static std::atomic<std::size_t> next{0};
    thread_local const std::size_t mine = next.fetch_add(1, std::memory_order_relaxed) % kSlots;
    return slots_[mine].inside;
  }

  CountSlot slots_[kSlots];
  std::atomic<bool> writing_{false};
  std::atomic<std::uint32_t> generation_{0};
  std::mutex writers_;
};

// The process-wide reader. Queries share the lock; open and close take it alone.
ReaderGate g_lock;
Reader g_reader;

template <typename Char>
int Open(const Char* path) {
  std::unique_lock lock(g_lock);
  Reader& r = g_reader;
  r.Close();
  if (!path || !r.file.Open(path)) return -1;
  const int byte6 = r.file.size() > fmt::kRecLenOffset ? r.file.data()[fmt::kRecLenOffset] : -1;
  if (byte6 < fmt::kRecLenBias || byte6 > fmt::kRecLenBias + fmt::kMaxRecLen) {
    r.Close();
    return -1;
  }
  r.recLen = byte6 - fmt::kRecLenBias;
  r.recordSize = r.recLen + fmt::kFixedFields;
  r.ReadDirectory();
  return 0;
}

}  // namespace

int OpenVerbDatabase(std::string_view path) {
  // A path with a NUL in it would name some other file.
  const std::string name(path);
  return Open(path.find('\0') == std::string_view::npos ? name.c_str() : nullptr);
}

#ifdef _WIN32
int OpenVerbDatabase(const wchar_t* path) { return Open(path); }
#endif

void CloseVerbDatabase() {
  std::unique_lock lock(g_lock);
  g_reader.Close();
}

void ClearVerbDirectory() {
  std::unique_lock lock(g_lock);
  g_reader.ClearDirectory();
}

std::uint32_t DbGeneration() { return g_lock.generation(); }

std::string DbLanguageName(int langid) {
  std::shared_lock lock(g_lock);
  return langid >= 1 && langid <= fmt::kMaxLangId ? g_reader.names[langid].str() : std::string();
}

int DbVerbCount(int langid) {
  std::shared_lock lock(g_lock);
  return g_reader.Count(langid);
}

bool DbVerbEntry(int langid, int n, SStr<kRulesCap>& rules, std::string& name, int& type) {
  std::shared_lock lock(g_lock);
  Record r;
  if (!g_reader.ReadVerb(langid, static_cast<std::int16_t>(n & 0xFFFF), r)) {
    name.clear();
    return false;
  }
  name = r.Name();
  rules = g_reader.RuleText(r.Link());
  type = r.Type();
  return true;
}

std::string DbVerbName(int langid, int n) {
  std::shared_lock lock(g_lock);
  std::string_view name;
  return g_reader.VerbName(langid, static_cast<std::int16_t>(n & 0xFFFF), name) ? std::string(name)
                                                                                : std::string();
}

int DbVerbType(int langid, int n) {
  std::shared_lock lock(g_lock);
  Record r;
  return g_reader.ReadVerb(langid, static_cast<std::int16_t>(n & 0xFFFF), r) ? r.Type() : 0;
}

bool DbVerbExists(int langid, std::string_view word) {
  if (word.empty()) return false;
  std::shared_lock lock(g_lock);
  return g_reader.Find(langid, word, {}).found != 0;
}

std::string DbNearestVerb(int langid, std::string_view word) {
  if (word.empty()) return {};
  std::shared_lock lock(g_lock);
  const Reader::Search s = g_reader.Find(langid, word, {});
  std::string_view name;
  return g_reader.VerbName(langid, s.found ? s.found : s.lo + 1, name) ? std::string(name) : std::string();
}

void DbVerbsAmong(int langid, std::span<const std::string_view> words, std::vector<std::size_t>& found) {
  std::shared_lock lock(g_lock);
  const Reader& r = g_reader;
  const Reader::LanguageVerbs& verbs = r.VerbsOf(langid);
  const int end = r.Count(langid) + 1;
  int next = 0;  // the verb the last search ended at: those before it sort before every word still to come
  std::string_view nextName;  // its name, when it has one that can be read
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i].empty()) continue;
    // Most words of a list lie before the verb the last search ended at, where
    // one comparison answers.
    if (nextName.data() != nullptr) {
      const int before = CompareNames(words[i], nextName);
      if (before == 0) found.push_back(i);
      if (before <= 0) continue;
    }
    const Reader::Padded word(words[i]);
    int order = 1;
    if (next == 0) {
      next = r.FirstNotBefore(verbs, 0, end, word, order);
    } else {
      // Leaps of 1, 2, 4, ... verbs from the last one until one does not sort
      // before the word, then a binary search within the last leap.
      int lo = next - 1;
      int step = 1;
      while (lo + step < end && (order = r.Order(verbs, lo + step, word)) < 0) {
        lo += step;
        step *= 2;
      }
      if (lo + step >= end) order = 1;
      next = r.FirstNotBefore(verbs, lo, std::min(lo + step, end), word, order);
    }
    if (next < end && order == 0) found.push_back(i);
    nextName = {};
    if (const unsigned char* p = verbs.At(next)) {
      const int length = p[0];  // read once, as in VerbName
      if (length <= r.recLen) nextName = {reinterpret_cast<const char*>(p + 1), static_cast<std::size_t>(length)};
    }
  }
}

bool DbVerbsBeginningWith(int langid, std::string_view prefix, std::size_t most,
                          const std::function<void(std::string_view)>& each) {
  if (prefix.empty()) return false;
  std::shared_lock lock(g_lock);
  const Reader& r = g_reader;
  const Reader::LanguageVerbs& verbs = r.VerbsOf(langid);
  const int end = r.Count(langid) + 1;
  int order = 1;
  // The verbs that begin with prefix follow one another from the first that
  // does not sort before it; an unreadable one among them is passed over.
  const int first = r.FirstNotBefore(verbs, 0, end, Reader::Padded(prefix), order);
  std::string_view name;
  // There are more when the verb `most` places on begins so too.
  if (most < static_cast<std::size_t>(end - first) && r.VerbName(langid, first + static_cast<int>(most), name) &&
      name.starts_with(prefix)) {
    return false;
  }
  int last = first;
  for (; last < end; ++last) {
    if (r.VerbName(langid, last, name) && !name.starts_with(prefix)) break;
    if (static_cast<std::size_t>(last - first) == most) return false;
  }
  for (int n = first; n < last; ++n)
    if (r.VerbName(langid, n, name)) each(name);
  return true;
}

bool DbFindVerb(int langid, std::string_view verb, std::span<const std::string_view> alternatives,
                SStr<kRulesCap>& rules, int& type) {
  std::shared_lock lock(g_lock);
  const Reader::Search s = g_reader.Find(langid, verb, alternatives);
  std::int32_t link;
  if (!s.found || !g_reader.VerbFields(langid, s.found, type, link)) return false;
  if (link == 0) {
    rules.clear();  // no own rules, as most verbs
  } else {
    rules = g_reader.RuleText(link);
  }
  return true;
}

}  // namespace engine
