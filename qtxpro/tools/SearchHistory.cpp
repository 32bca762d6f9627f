/*
 * Turns search records into fixed-size byte blocks and keeps them in a log file addressed by
 * record index. A window's record goes through PackHistoryRecord and a Writer to Add or
 * UpdateCurrent, and comes back through ReadRecord, a Reader and UnpackHistoryRecord. The number
 * of records is worked out from the file length whenever it is needed, so what another running
 * copy writes is counted. Init has to open the log first; until then, and after Done, the
 * descriptor is -1 and nothing is read or written.
 */
#include "qtxpro/tools/SearchHistory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <type_traits>

#include "qtxpro/base/Common_Structures.h"

namespace parlino {
namespace {

bool KeepRecord() { return CommonToolOptions.KeepSearchRecord; }

// Writes fields one after another into a record.
class Writer {
 public:
  explicit Writer(uint8_t* out) : out_(out) {}
  void Byte(uint8_t v) { out_[at_++] = v; }
  void Flag(bool v) { Byte(v ? 1 : 0); }
  void Int16(uint16_t v) {
    Byte(static_cast<uint8_t>(v));
    Byte(static_cast<uint8_t>(v >> 8));
  }
  void Int32(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<uint8_t>(u >> shift));
  }
  // Takes 51 bytes whatever the word's length, which keeps the later fields at fixed offsets.
  // "casa" becomes 04, four characters and 46 zeros; a word of 60 characters becomes a length of
  // 50 and its first 50 characters.
  void Word(std::string_view word) {
    const auto length = std::min<std::size_t>(word.size(), kHistoryWordLength);
    Byte(static_cast<uint8_t>(length));
    std::memcpy(out_ + at_, word.data(), length);
    std::memset(out_ + at_ + length, 0, kHistoryWordLength - length);
    at_ += kHistoryWordLength;
  }
  void General(const TGeneralOptions& g) {
    Flag(g.EnglishInterface);
    Flag(g.EnglishToSpanish);
    Flag(g.ShowHints);
    Flag(g.ShowShortcuts);
    Flag(g.ShowLogoAtStartup);
    Flag(g.ShowSpanishAccents);
    Byte(0);
    Int32(g.HintDelay);
    Int32(g.LogoTime);
    Byte(g.Windows);
  }

 private:
  uint8_t* out_;
  std::size_t at_ = 0;
};

// Counterpart of Writer: the fields must be taken in the order they were written, since the cursor
// alone decides the offsets. The buffer's size is left to the caller.
class Reader {
 public:
  explicit Reader(const uint8_t* in) : in_(in) {}
  uint8_t Byte() { return in_[at_++]; }
  bool Flag() { return Byte() != 0; }
  uint16_t Int16() {
    // The low byte is read in its own statement because the operands of | have no fixed order: two
    // Byte calls in one expression could swap the bytes.
    const uint16_t low = Byte();
    return static_cast<uint16_t>(low | (Byte() << 8));
  }
  int32_t Int32() {
    uint32_t u = 0;
    for (int shift = 0; shift < 32; shift += 8) u |= static_cast<uint32_t>(Byte()) << shift;
    return static_cast<int32_t>(u);
  }
  std::string Word() {
    const auto length = std::min<std::size_t>(Byte(), kHistoryWordLength);
    std::string word(reinterpret_cast<const char*>(in_ + at_), length);
    // Advances by the full 50 characters, not by `length`; otherwise the field after a short word
    // would be read from its padding.
    at_ += kHistoryWordLength;
    return word;
  }
  void General(TGeneralOptions& g) {
    g.EnglishInterface = Flag();
    g.EnglishToSpanish = Flag();
    g.ShowHints = Flag();
    g.ShowShortcuts = Flag();
    g.ShowLogoAtStartup = Flag();
    g.ShowSpanishAccents = Flag();
    Byte();
    g.HintDelay = Int32();
    g.LogoTime = Int32();
    g.Windows = Byte();
  }

 private:
  const uint8_t* in_;
  std::size_t at_ = 0;
};

// An advisory lock on the whole log for the span of one write.
class FileLock {
 public:
  // A signal can cut the wait short, hence the repeat on EINTR. Do not nest two locks on one
  // descriptor: the inner destructor would release the lock for the outer one as well.
  explicit FileLock(int fd) : fd_(fd) {
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~FileLock() { ::flock(fd_, LOCK_UN); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_;
};

// pread may deliver fewer bytes than asked, so the loop goes on from where it stopped. Reaching
// the end of the file early counts as failure, which is how Read refuses an index past the last
// record.
bool ReadExactly(int fd, uint8_t* out, std::size_t size, off_t at) {
  while (size > 0) {
    const ssize_t n = ::pread(fd, out, size, at);
    if (n <= 0) {
      if (n < 0 && errno == EINTR) continue;
      return false;
    }
    out += n;
    at += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Writing at the end of the file extends it, which is how Add appends. A failure midway leaves the
// bytes already written; Init cuts such a partial tail off at the next opening.
bool WriteExactly(int fd, const uint8_t* in, std::size_t size, off_t at) {
  while (size > 0) {
    const ssize_t n = ::pwrite(fd, in, size, at);
    if (n <= 0) {
      if (n < 0 && errno == EINTR) continue;
      return false;
    }
    in += n;
    at += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

int64_t FileLength(int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 ? static_cast<int64_t>(status.st_size) : 0;
}

}  // namespace

std::array<uint8_t, kDictionaryRecordSize> PackHistoryRecord(const TDictionaryHistoryRecord& r) {
  std::array<uint8_t, kDictionaryRecordSize> bytes{};
  Writer w(bytes.data());
  w.Word(r.Word);
  w.Int32(r.PartOfSpeech);
  w.Int32(r.Tab);
  w.General(r.General);
  const TDictionaryOptions& o = r.Options;
  // This order is the file layout and must match the list in UnpackHistoryRecord. The sum is 51 +
  // 4 + 4 + 16 + 10 + 1 = 86, the array's size, so another flag needs a larger record size too.
  for (bool flag : {o.ApplyRestrictions, o.StandardToolbar, o.ControlsToolbar, o.SearchToolbar,
                    o.DisplayRootExpressions, o.DisplayRelatedExpressions,
                    o.DisplayUserWordsFirst, o.DisplayMeaningDescriptors, o.DisplayTranslations,
                    o.EnglishMeanings})
    w.Flag(flag);
  w.Byte(o.View);
  return bytes;
}

std::array<uint8_t, kConjugateRecordSize> PackHistoryRecord(const TConjugateHistoryRecord& r) {
  std::array<uint8_t, kConjugateRecordSize> bytes{};
  Writer w(bytes.data());
  w.Word(r.Word);
  w.Int32(r.Tab);
  w.Int32(r.Tense);
  w.General(r.General);
  const TConjugateOptions& o = r.Options;
  for (bool flag : {o.ApplyRestrictions, o.StandardToolbar, o.ControlsToolbar, o.SearchToolbar,
                    o.Negative, o.Interrogative, o.Formal, o.EnglishMeanings})
    w.Flag(flag);
  w.Int32(o.InitialTense);
  return bytes;
}

std::array<uint8_t, kThesaurusRecordSize> PackHistoryRecord(const TThesaurusHistoryRecord& r) {
  std::array<uint8_t, kThesaurusRecordSize> bytes{};
  Writer w(bytes.data());
  // Here the tab comes before the word; WordAt skips these 4 bytes when it reads the word of a
  // thesaurus record.
  w.Int32(r.Tab);
  w.Word(r.Word);
  w.General(r.General);
  const TThesaurusOptions& o = r.Options;
  for (bool flag : {o.ApplyRestrictions, o.StandardToolbar, o.ControlsToolbar, o.SearchToolbar,
                    o.DisplayMaximumSynonyms, o.DisplayColorCode, o.EnglishMeanings})
    w.Flag(flag);
  w.Byte(o.View);
  return bytes;
}

std::array<uint8_t, kExpressionBuilderRecordSize> PackHistoryRecord(
    const TExpressionBuilderHistoryRecord& r) {
  std::array<uint8_t, kExpressionBuilderRecordSize> bytes{};
  Writer w(bytes.data());
  w.Word(r.Word);
  w.General(r.General);
  const TExpressionBuilderOptions& o = r.Options;
  for (bool flag : {o.DisplayTranslations, o.UseInflections, o.MaximumPhrases, o.StandardToolbar,
                    o.ControlsToolbar, o.SearchToolbar, o.ApplyRestrictions})
    w.Flag(flag);
  w.Byte(o.PhraseType);
  w.Int16(o.PartsOfSpeech);
  w.Int16(o.Levels);
  w.Int32(o.PhraseWords);
  return bytes;
}

void UnpackHistoryRecord(const uint8_t* bytes, TDictionaryHistoryRecord& r) {
  Reader in(bytes);
  r.Word = in.Word();
  r.PartOfSpeech = in.Int32();
  r.Tab = in.Int32();
  in.General(r.General);
  TDictionaryOptions& o = r.Options;
  for (bool* flag : {&o.ApplyRestrictions, &o.StandardToolbar, &o.ControlsToolbar,
                     &o.SearchToolbar, &o.DisplayRootExpressions, &o.DisplayRelatedExpressions,
                     &o.DisplayUserWordsFirst, &o.DisplayMeaningDescriptors,
                     &o.DisplayTranslations, &o.EnglishMeanings})
    *flag = in.Flag();
  o.View = in.Byte();
}

void UnpackHistoryRecord(const uint8_t* bytes, TConjugateHistoryRecord& r) {
  Reader in(bytes);
  r.Word = in.Word();
  r.Tab = in.Int32();
  r.Tense = in.Int32();
  in.General(r.General);
  TConjugateOptions& o = r.Options;
  for (bool* flag : {&o.ApplyRestrictions, &o.StandardToolbar, &o.ControlsToolbar,
                     &o.SearchToolbar, &o.Negative, &o.Interrogative, &o.Formal,
                     &o.EnglishMeanings})
    *flag = in.Flag();
  o.InitialTense = in.Int32();
}

void UnpackHistoryRecord(const uint8_t* bytes, TThesaurusHistoryRecord& r) {
  Reader in(bytes);
  r.Tab = in.Int32();
  r.Word = in.Word();
  in.General(r.General);
  TThesaurusOptions& o = r.Options;
  for (bool* flag : {&o.ApplyRestrictions, &o.StandardToolbar, &o.ControlsToolbar,
                     &o.SearchToolbar, &o.DisplayMaximumSynonyms, &o.DisplayColorCode,
                     &o.EnglishMeanings})
    *flag = in.Flag();
  o.View = in.Byte();
}

void UnpackHistoryRecord(const uint8_t* bytes, TExpressionBuilderHistoryRecord& r) {
  Reader in(bytes);
  r.Word = in.Word();
  in.General(r.General);
  TExpressionBuilderOptions& o = r.Options;
  for (bool* flag : {&o.DisplayTranslations, &o.UseInflections, &o.MaximumPhrases,
                     &o.StandardToolbar, &o.ControlsToolbar, &o.SearchToolbar,
                     &o.ApplyRestrictions})
    *flag = in.Flag();
  o.PhraseType = in.Byte();
  o.PartsOfSpeech = in.Int16();
  o.Levels = in.Int16();
  o.PhraseWords = in.Int32();
}

int32_t HistoryRecordSize(std::string_view fileName) {
  const auto slash = fileName.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? fileName
                                                                : fileName.substr(slash + 1);
  if (name == kDictionaryLogName) return kDictionaryRecordSize;
  if (name == kConjugateLogName) return kConjugateRecordSize;
  if (name == kThesaurusLogName) return kThesaurusRecordSize;
  if (name == kExpressionBuilderLogName) return kExpressionBuilderRecordSize;
  // Not 0, because Init and RecordCount divide by the record size.
  return 1;
}

THistory::~THistory() {
  if (fd_ >= 0) ::close(fd_);
}

void THistory::Init(const std::string& fileName) {
  Done();
  UpdateEnabled = true;
  Restoring = false;
  FileName = fileName;
  recordSize_ = HistoryRecordSize(fileName);
  std::error_code ignored;
  const std::filesystem::path folder = std::filesystem::path(fileName).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  fd_ = ::open(fileName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  Current = -1;
  if (fd_ >= 0) {
    // The lock is taken before measuring: without it, another copy's half-finished write could
    // look like a torn tail and be cut off.
    FileLock lock(fd_);
    const int64_t length = FileLength(fd_);
    // A torn write of another copy (or a foreign file) leaves a partial
    // record at the end: the whole records before it are kept.
    if (length % recordSize_ != 0) {
      if (::ftruncate(fd_, length - length % recordSize_) != 0) {
        ::close(fd_);
        fd_ = -1;
      }
    }
    Current = RecordCount() - 1;
  }
  StartIndex = Current;
  SuspendCount = 0;
}

void THistory::Done() {
  Current = -1;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

int32_t THistory::RecordCount() const {
  if (fd_ < 0) return 0;
  return static_cast<int32_t>(FileLength(fd_) / recordSize_);
}

int32_t THistory::LastIndex() const { return KeepRecord() ? RecordCount() - 1 : -1; }

bool THistory::Read(uint8_t* record, int32_t index) const {
  return fd_ >= 0 && index >= 0 &&
         ReadExactly(fd_, record, static_cast<std::size_t>(recordSize_),
                     static_cast<off_t>(index) * recordSize_);
}

bool THistory::Add(const uint8_t* record) {
  if (!KeepRecord()) return false;
  bool added = false;
  if (SuspendCount == 0 && fd_ >= 0) {
    FileLock lock(fd_);
    // Counted under the lock, because another copy may have added or cleared records since Current
    // was set.
    const int32_t count = RecordCount();
    const auto size = static_cast<std::size_t>(recordSize_);
    // With no current record, or with the last one current, the record is appended. A Current
    // beyond the end, after another copy emptied the log, also lands here and gets its new index
    // from `count`.
    if (Current < 0 || Current >= count - 1) {
      added = WriteExactly(fd_, record, size, static_cast<off_t>(count) * recordSize_);
      if (added) Current = count;
    } else {
      // The forward part moves up one place as one block, written after the
      // new record.
      const int32_t at = Current + 1;
      // With 5 records and Current 1, `at` is 2 and the block holds 4 records: the new one, then
      // the old 2, 3 and 4. Written at 2, it makes 6 records.
      std::vector<uint8_t> block(size * static_cast<std::size_t>(count - at + 1));
      std::memcpy(block.data(), record, size);
      // The later records are read completely before writing begins, so a failed read leaves the
      // file as it was.
      if (ReadExactly(fd_, block.data() + size, block.size() - size,
                      static_cast<off_t>(at) * recordSize_) &&
          WriteExactly(fd_, block.data(), block.size(), static_cast<off_t>(at) * recordSize_)) {
        Current = at;
        added = true;
      }
    }
  }
  if (StartIndex == -1) StartIndex = Current;
  return added;
}

void THistory::UpdateCurrent(const uint8_t* record) {
  if (Current < 0 || !UpdateEnabled || !KeepRecord() || fd_ < 0) return;
  FileLock lock(fd_);
  // Checked again under the lock, because another copy may have emptied the log; writing at the
  // old index would then leave a gap of zero bytes before the record.
  if (Current < RecordCount())
    WriteExactly(fd_, record, static_cast<std::size_t>(recordSize_),
                 static_cast<off_t>(Current) * recordSize_);
}

bool THistory::ReadCurrent(uint8_t* record) const {
  return Current >= 0 && KeepRecord() && Read(record, Current);
}

bool THistory::ReadAt(uint8_t* record, int32_t index) const {
  // LastIndex is -1 while the option is off, so this range test also refuses the read then.
  return index >= 0 && index <= LastIndex() && Read(record, index);
}

// The file stays open, so the next Add writes record 0 of the emptied log and, with StartIndex at
// -1, makes it the starting record.
void THistory::Clear() {
  if (fd_ >= 0) {
    FileLock lock(fd_);
    if (::ftruncate(fd_, 0) != 0) {
      // Nothing to report: the history keeps what it had.
    }
  }
  Current = -1;
  StartIndex = -1;
}

template <class Record>
bool THistory::ReadRecord(Record& record, int32_t index, bool current) const {
  std::vector<uint8_t> bytes(static_cast<std::size_t>(recordSize_));
  // Packing serves here to learn the layout's size, so a record of another layout is refused
  // before the file is read. Unpacking it would otherwise take wrong fields or run past the
  // buffer.
  const bool read = Fits(PackHistoryRecord(record).size()) &&
                    (current ? ReadCurrent(bytes.data()) : ReadAt(bytes.data(), index));
  if (read) {
    UnpackHistoryRecord(bytes.data(), record);
  } else if constexpr (std::is_same_v<Record, TDictionaryHistoryRecord>) {
    if (current) record.Word.clear();
  }
  return read;
}

// The header's inline ReadCurrent and ReadAt call this template, whose body is in this file, so a
// new record type needs an instantiation here to link.
template bool THistory::ReadRecord(TDictionaryHistoryRecord&, int32_t, bool) const;
template bool THistory::ReadRecord(TConjugateHistoryRecord&, int32_t, bool) const;
template bool THistory::ReadRecord(TThesaurusHistoryRecord&, int32_t, bool) const;
template bool THistory::ReadRecord(TExpressionBuilderHistoryRecord&, int32_t, bool) const;

std::string THistory::WordAt(int32_t index) const {
  std::vector<uint8_t> bytes(static_cast<std::size_t>(recordSize_));
  // 51 is the length byte plus 50 characters; a log with 1-byte records has no word to read.
  if (recordSize_ < 51 || !ReadAt(bytes.data(), index)) return {};
  Reader in(bytes.data() + (recordSize_ == kThesaurusRecordSize ? 4 : 0));
  return in.Word();
}

std::vector<THistoryMenuItem> THistory::MenuItems(bool back) const {
  std::vector<THistoryMenuItem> items;
  const int32_t last = LastIndex();
  const int32_t step = back ? -1 : 1;
  // The size test comes before the push, so 10 entries still admit an eleventh. With Current 5 and
  // `last` 8, back visits 4, 3, 2, 1, 0 and forward visits 6, 7, 8. While the option is off `last`
  // is -1 and the loop does not start.
  for (int32_t i = Current + step; i >= 0 && i <= last && items.size() <= 10; i += step) {
    std::string word = WordAt(i);
    const bool shown = std::any_of(items.begin(), items.end(),
                                   [&](const THistoryMenuItem& item) { return item.Caption == word; });
    // A repeated word is skipped and uses up no place; the entry kept is the one nearest Current,
    // with its index.
    if (!shown) items.push_back({std::move(word), i});
  }
  return items;
}

}  // namespace parlino
