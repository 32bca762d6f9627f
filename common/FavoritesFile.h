// The user's favourite words at the level of their files: "Favorites.dic"
// and "FavoriteCategories.dic" in the user databases folder, held open while
// a program works on them. The translator's tool windows add, list, count and
// clear favourites (Favorites.h adds the dictionary's list of them); the
// configuration center reviews them record by record.
//
// Favorites.dic: records of 319 bytes, no header, in the order added,
// little-endian:
//
//   offset  width  field     content
//   0       54     Word      length byte, then up to 53 cp1252 characters
//   54      256    Comment   length byte, then up to 255 characters
//   310     4      Tag       int32 from the caller (every caller writes 0)
//   314     4      Position  int32, the word's 1-based dictionary position
//   318     1      Language  1 an English word, 0 a Spanish word
//
// Example: "house" (English, position 812, no comment) is 05 'h' 'o' 'u' 's'
// 'e', zeros to byte 53; byte 54 is 0; bytes 310..313 are 0; bytes 314..317
// are 2C 03 00 00; byte 318 is 01.
//
// Damage: a length byte beyond its field reads as the whole field; a
// trailing piece shorter than a record is not read, and the next addition
// writes over it. FavoriteCategories.dic (records of 101 bytes) is created
// when missing and kept open, and nothing here reads or writes its records.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "common/RecordFile.h"

namespace parlino {

struct TFavoriteRecord {
  std::string Word;     // cp1252, at most 53 characters
  std::string Comment;  // cp1252, at most 255 characters
  int32_t Tag = 0;
  int32_t Position = 0;
  uint8_t Language = 0;

  bool operator==(const TFavoriteRecord&) const = default;
};

inline constexpr int32_t kFavoriteRecordSize = 319;
inline constexpr int32_t kFavoriteCategoryRecordSize = 101;
inline constexpr size_t kFavoriteWordCharacters = 53;
inline constexpr size_t kFavoriteCommentCharacters = 255;
inline constexpr const char* kFavoritesFileName = "Favorites.dic";
inline constexpr const char* kFavoriteCategoriesFileName = "FavoriteCategories.dic";

// The record's bytes, texts cut to their fields.
std::array<uint8_t, kFavoriteRecordSize> EncodeFavorite(const TFavoriteRecord& record);
// The record in `bytes` (kFavoriteRecordSize of them), length bytes clamped.
TFavoriteRecord DecodeFavorite(std::span<const uint8_t> bytes);

class TFavoriteRecordFiles {
 public:
  // Opens both files of `userDatabasesPath` for reading and writing,
  // creating each when missing. Throws RecordFileError; then nothing is open.
  void OpenFiles(const std::string& userDatabasesPath);
  void CloseFiles();
  bool IsOpen() const { return favorites_ != nullptr; }

  // Appends one record (word cut to 53 characters, comment to 255).
  void AddFavorite(std::string_view word, std::string_view comment, int32_t tag,
                   int32_t position, uint8_t language);
  // Recreates Favorites.dic empty and open.
  void ClearFavorites();
  // Records of Favorites.dic less one: -1 when empty or not open.
  int32_t LastFavoriteIndex() const;
  TFavoriteRecord ReadFavorite(int32_t index) const;
  // Writes record `index` (0 to the record count; the count appends).
  void WriteFavorite(int32_t index, const TFavoriteRecord& record);
  // Keeps the first `count` records.
  void TruncateFavorites(int32_t count);

 protected:
  // The open Favorites.dic; throws RecordFileError while it is closed.
  RecordFile& Favorites() const;

 private:
  std::unique_ptr<RecordFile> favorites_;
  std::unique_ptr<RecordFile> categories_;
};

}  // namespace parlino
