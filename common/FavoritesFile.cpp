/*
 * Converts favourite words to and from fixed 319-byte records and keeps them in an open record
 * file. EncodeFavorite and DecodeFavorite share the offsets below, so both directions agree on the
 * layout. Record access passes through Favorites(), which throws until OpenFiles has succeeded;
 * LastFavoriteIndex answers -1 instead, so callers can ask for it first and loop safely over
 * nothing.
 */
#include "common/FavoritesFile.h"

#include <algorithm>
#include <filesystem>

#include "common/ShortString.h"

namespace parlino {
namespace {

// Each field starts where the one before it ends: 0 + 54 = 54, 54 + 256 = 310, then 314 and 318,
// and the last byte makes 319, kFavoriteRecordSize. Changing a width shifts the later fields and
// makes existing files unreadable.
constexpr size_t kWordAt = 0;
constexpr size_t kWordWidth = 54;
constexpr size_t kCommentAt = 54;
constexpr size_t kCommentWidth = 256;
constexpr size_t kTagAt = 310;
constexpr size_t kPositionAt = 314;
constexpr size_t kLanguageAt = 318;

}  // namespace

std::array<uint8_t, kFavoriteRecordSize> EncodeFavorite(const TFavoriteRecord& record) {
  std::array<uint8_t, kFavoriteRecordSize> bytes{};
  const std::span<uint8_t> all(bytes);
  PutShortString(all.subspan(kWordAt, kWordWidth), record.Word);
  PutShortString(all.subspan(kCommentAt, kCommentWidth), record.Comment);
  PutInt32(all, kTagAt, record.Tag);
  PutInt32(all, kPositionAt, record.Position);
  bytes[kLanguageAt] = record.Language;
  return bytes;
}

// `bytes` must hold a full record: neither subspan nor the index of the last byte checks its
// bounds.
TFavoriteRecord DecodeFavorite(std::span<const uint8_t> bytes) {
  TFavoriteRecord record;
  record.Word = GetShortString(bytes.subspan(kWordAt, kWordWidth));
  record.Comment = GetShortString(bytes.subspan(kCommentAt, kCommentWidth));
  record.Tag = GetInt32(bytes, kTagAt);
  record.Position = GetInt32(bytes, kPositionAt);
  record.Language = bytes[kLanguageAt];
  return record;
}

void TFavoriteRecordFiles::OpenFiles(const std::string& userDatabasesPath) {
  CloseFiles();
  const std::filesystem::path folder(userDatabasesPath);
  // Both files are opened into locals before either member is set. If the second throws, the first
  // is closed on the way out and both members stay null.
  auto favorites = std::make_unique<RecordFile>(folder / kFavoritesFileName,
                                                RecordFile::Mode::Create, kFavoriteRecordSize,
                                                kMaxFavoritos);
  auto categories = std::make_unique<RecordFile>(
      folder / kFavoriteCategoriesFileName, RecordFile::Mode::Create, kFavoriteCategoryRecordSize,
      kMaxFavoritos);
  favorites_ = std::move(favorites);
  categories_ = std::move(categories);
}

void TFavoriteRecordFiles::CloseFiles() {
  favorites_.reset();
  categories_.reset();
}

RecordFile& TFavoriteRecordFiles::Favorites() const {
  if (!favorites_) throw RecordFileError("The favourites file is not open");
  return *favorites_;
}

void TFavoriteRecordFiles::AddFavorite(std::string_view word, std::string_view comment, int32_t tag,
                                  int32_t position, uint8_t language) {
  RecordFile& file = Favorites();
  const TFavoriteRecord record{std::string(word.substr(0, kFavoriteWordCharacters)),
                               std::string(comment.substr(0, kFavoriteCommentCharacters)), tag,
                               position, language};
  // The record count is one past the last index, so with three records (0 to 2) this writes record
  // 3.
  file.Write(file.RecordCount(), EncodeFavorite(record));
}

void TFavoriteRecordFiles::ClearFavorites() {
  // The old file stays open when the new one cannot be made.
  favorites_ = std::make_unique<RecordFile>(Favorites().Path(), RecordFile::Mode::Recreate,
                                            kFavoriteRecordSize, kMaxFavoritos);
}

int32_t TFavoriteRecordFiles::LastFavoriteIndex() const {
  // An empty file gives 0 - 1 = -1, the same answer as a closed one.
  return favorites_ ? favorites_->RecordCount() - 1 : -1;
}

TFavoriteRecord TFavoriteRecordFiles::ReadFavorite(int32_t index) const {
  std::array<uint8_t, kFavoriteRecordSize> bytes{};
  Favorites().Read(index, bytes);
  return DecodeFavorite(bytes);
}

void TFavoriteRecordFiles::WriteFavorite(int32_t index, const TFavoriteRecord& record) {
  Favorites().Write(index, EncodeFavorite(record));
}

void TFavoriteRecordFiles::TruncateFavorites(int32_t count) { Favorites().Truncate(count); }

}  // namespace parlino
