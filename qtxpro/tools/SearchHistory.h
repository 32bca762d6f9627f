// The search history of a tool window: one log file per window, one
// fixed-size record per displayed search, read and written straight to the
// file. The four windows share the object and differ in their record layout.
//
// Records are little-endian. A word field is one length byte and 50
// characters (cp1252; bytes past the length are undefined); a length above
// 50 reads as 50, and a longer word is cut to 50 when it is written.
//
// "Dictionary.log", 86 bytes:
//   offset  size  field
//   0       51    word shown
//   51      4     part of speech chosen, int32 (0..9; 255 none)
//   55      4     meanings tab chosen, int32
//   59      16    general options (below)
//   75      11    dictionary options: ApplyRestrictions, StandardToolbar,
//                 ControlsToolbar, SearchToolbar, DisplayRootExpressions,
//                 DisplayRelatedExpressions, DisplayUserWordsFirst,
//                 DisplayMeaningDescriptors, DisplayTranslations,
//                 EnglishMeanings (bytes 0-9, 0 or 1), View (byte 10)
// "Conjugate.log", 87 bytes:
//   0       51    verb shown
//   51      4     meanings tab chosen, int32
//   55      4     tense list item chosen, int32
//   59      16    general options
//   75      12    conjugator options: ApplyRestrictions, StandardToolbar,
//                 ControlsToolbar, SearchToolbar, Negative, Interrogative,
//                 Formal, EnglishMeanings (bytes 0-7), InitialTense int32 (8)
// "Thesaurus.log", 79 bytes:
//   0       4     meanings tab chosen, int32
//   4       51    word shown
//   55      16    general options
//   71      8     thesaurus options: ApplyRestrictions, StandardToolbar,
//                 ControlsToolbar, SearchToolbar, DisplayMaximumSynonyms,
//                 DisplayColorCode, EnglishMeanings (bytes 0-6), View (7)
// "Expression Builder.log", 83 bytes:
//   0       51    word or phrase searched
//   51      16    general options
//   67      16    expression builder options: DisplayTranslations,
//                 UseInflections, MaximumPhrases, StandardToolbar,
//                 ControlsToolbar, SearchToolbar, ApplyRestrictions (bytes
//                 0-6), PhraseType (7), PartsOfSpeech uint16 (8), Levels
//                 uint16 (10), PhraseWords int32 (12)
// General options, 16 bytes: EnglishInterface, EnglishToSpanish, ShowHints,
// ShowShortcuts, ShowLogoAtStartup, ShowSpanishAccents (bytes 0-5), a
// reserved 0 (6), HintDelay int32 (7), LogoTime int32 (11), Windows (15).
//
// Example: the dictionary record of "casa", noun (7), tab 1 starts
// 04 'c' 'a' 's' 'a' … (46 undefined bytes) 07 00 00 00 01 00 00 00.
//
// Any other file name gives records of 1 byte. Two running copies of the
// program may share a log: every write takes an advisory lock on the file,
// so an insertion is never interleaved with another copy's write. Failed
// file operations are not reported: the history then records nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/Common_Ini.h"
#include "common/OptionSections.h"

namespace parlino {

inline constexpr int32_t kHistoryWordLength = 50;

inline constexpr const char* kDictionaryLogName = "Dictionary.log";
inline constexpr const char* kConjugateLogName = "Conjugate.log";
inline constexpr const char* kThesaurusLogName = "Thesaurus.log";
inline constexpr const char* kExpressionBuilderLogName = "Expression Builder.log";

inline constexpr int32_t kDictionaryRecordSize = 86;
inline constexpr int32_t kConjugateRecordSize = 87;
inline constexpr int32_t kThesaurusRecordSize = 79;
inline constexpr int32_t kExpressionBuilderRecordSize = 83;

struct TDictionaryHistoryRecord {
  std::string Word;
  int32_t PartOfSpeech = 255;
  int32_t Tab = 0;
  TGeneralOptions General;
  TDictionaryOptions Options;
  bool operator==(const TDictionaryHistoryRecord&) const = default;
};

struct TConjugateHistoryRecord {
  std::string Word;
  int32_t Tab = 0;
  int32_t Tense = 0;
  TGeneralOptions General;
  TConjugateOptions Options;
  bool operator==(const TConjugateHistoryRecord&) const = default;
};

struct TThesaurusHistoryRecord {
  int32_t Tab = 0;
  std::string Word;
  TGeneralOptions General;
  TThesaurusOptions Options;
  bool operator==(const TThesaurusHistoryRecord&) const = default;
};

struct TExpressionBuilderHistoryRecord {
  std::string Word;
  TGeneralOptions General;
  TExpressionBuilderOptions Options;
  bool operator==(const TExpressionBuilderHistoryRecord&) const = default;
};

// Field by field, in the layouts above.
std::array<uint8_t, kDictionaryRecordSize> PackHistoryRecord(const TDictionaryHistoryRecord& r);
std::array<uint8_t, kConjugateRecordSize> PackHistoryRecord(const TConjugateHistoryRecord& r);
std::array<uint8_t, kThesaurusRecordSize> PackHistoryRecord(const TThesaurusHistoryRecord& r);
std::array<uint8_t, kExpressionBuilderRecordSize> PackHistoryRecord(
    const TExpressionBuilderHistoryRecord& r);
void UnpackHistoryRecord(const uint8_t* bytes, TDictionaryHistoryRecord& r);
void UnpackHistoryRecord(const uint8_t* bytes, TConjugateHistoryRecord& r);
void UnpackHistoryRecord(const uint8_t* bytes, TThesaurusHistoryRecord& r);
void UnpackHistoryRecord(const uint8_t* bytes, TExpressionBuilderHistoryRecord& r);

// The record size of a log by the name part of its path (exact, case
// sensitive); 1 for any other name.
int32_t HistoryRecordSize(std::string_view fileName);

// One entry of a history menu: the record's word and its index.
struct THistoryMenuItem {
  std::string Caption;
  int32_t Index = 0;
  bool operator==(const THistoryMenuItem&) const = default;
};

class THistory {
 public:
  THistory() = default;
  ~THistory();
  THistory(const THistory&) = delete;
  THistory& operator=(const THistory&) = delete;

  // The record that was current when the window opened (or the first one
  // added since, when the log was empty then); -1 none.
  int32_t StartIndex = -1;
  int32_t Current = -1;
  // Set by the window while it re-displays a record.
  bool Restoring = false;
  bool UpdateEnabled = true;
  // While above 0, Add records nothing.
  int32_t SuspendCount = 0;
  std::string FileName;

  // Opens (creating the folders and the file) the log and makes its last
  // record current. A length that is not a whole number of records loses
  // only its partial tail.
  void Init(const std::string& fileName);
  // Current -1; closes the file.
  void Done();
  void Suspend() { ++SuspendCount; }
  void Resume() {
    if (SuspendCount > 0) --SuspendCount;
  }
  void DisableUpdate() { UpdateEnabled = false; }
  void EnableUpdate() { UpdateEnabled = true; }

  int32_t RecordSize() const { return recordSize_; }
  // Records - 1 while "Keep Record of All Searches" is on; -1 when off.
  int32_t LastIndex() const;

  // `record` holds RecordSize() bytes. Add writes after the current record
  // (appending at the end, else inserting and moving the later records up
  // one place); false when off, suspended or not written.
  bool Add(const uint8_t* record);
  void UpdateCurrent(const uint8_t* record);
  bool ReadCurrent(uint8_t* record) const;
  bool ReadAt(uint8_t* record, int32_t index) const;
  // Empties the log, whatever the option says; Current and StartIndex -1.
  void Clear();

  // The same with a window's record; a record of another layout than the
  // log's is refused.
  template <class Record>
  bool Add(const Record& record) {
    const auto bytes = PackHistoryRecord(record);
    return Fits(bytes.size()) && Add(bytes.data());
  }
  template <class Record>
  void UpdateCurrent(const Record& record) {
    const auto bytes = PackHistoryRecord(record);
    if (Fits(bytes.size())) UpdateCurrent(bytes.data());
  }
  // The dictionary's record comes back with an empty word when nothing can
  // be read; the other layouts are left as they were.
  template <class Record>
  bool ReadCurrent(Record& record) const {
    return ReadRecord(record, Current, true);
  }
  template <class Record>
  bool ReadAt(Record& record, int32_t index) const {
    return ReadRecord(record, index, false);
  }

  // The word of record `index` ("" when it cannot be read).
  std::string WordAt(int32_t index) const;
  // The drop-down menu of the back (`back`) or forward button: the words
  // from the nearest record outwards, each caption once, at most 11.
  std::vector<THistoryMenuItem> MenuItems(bool back) const;

 private:
  bool Fits(std::size_t size) const { return static_cast<int32_t>(size) == recordSize_; }
  int32_t RecordCount() const;
  bool Read(uint8_t* record, int32_t index) const;
  template <class Record>
  bool ReadRecord(Record& record, int32_t index, bool current) const;

  int fd_ = -1;
  int32_t recordSize_ = 1;
};

}  // namespace parlino
