// Words the user chose to add to the dictionary later: "pending.dic" in the
// user databases folder ("User Databases Path" of FileLocations). Each
// operation opens and closes the file itself; nothing is kept between calls.
//
// pending.dic: records of 55 bytes, no header, in the order added:
//
//   offset  width  field     content
//   0       1      Language  1 an English word, 0 a Spanish word
//   1       54     Word      length byte, then up to 53 cp1252 characters
//
// Example: the Spanish word "casa" is 00 04 'c' 'a' 's' 'a' and 50 zeros.
//
// Damage: a length byte beyond its field reads as the whole field; a
// trailing piece shorter than a record is not read, and the next addition
// or deletion writes over it or cuts it off.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace parlino {

struct TPendingWord {
  uint8_t Language = 0;
  std::string Word;  // cp1252, at most 53 characters
};

inline constexpr int32_t kPendingWordRecordSize = 55;
inline constexpr size_t kPendingWordCharacters = 53;
inline constexpr const char* kPendingWordsFileName = "pending.dic";

// "User Databases Path" + "pending.dic".
std::filesystem::path PendingWordsFile();

// Appends (language, word cut to 53 characters) unless the word is already
// pending for that language; creates the file when missing.
void AddPendingWord(uint8_t language, std::string_view word);
// Removes record `index` (from 0, over both languages); later records move
// down one place. Nothing when the file is missing or there is no such record.
void DeletePendingWord(int32_t index);
// The words of `language` in file order; empty when the file is missing.
std::vector<std::string> GetPendingWords(uint8_t language);
// The index of `word` in GetPendingWords(language), compared without regard
// to case (Spanish letters included), or -1.
int32_t IndexOfPendingWord(uint8_t language, std::string_view word);
bool IsPendingWord(uint8_t language, std::string_view word);
// The record number (from 0, over both languages, as DeletePendingWord
// takes it) of `word` with `language`, compared as IndexOfPendingWord
// compares; -1 when it is not pending.
int32_t PendingRecordOf(uint8_t language, std::string_view word);
// Records of both languages; 0 when the file is missing.
int32_t GetPendingWordCount();

// Input and output failures other than a missing file throw RecordFileError.

}  // namespace parlino
