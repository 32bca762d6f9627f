#include "qtxpro/base/Favorites.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/ShortString.h"

namespace parlino {
namespace {

constexpr size_t kWordAt = 0;
constexpr size_t kWordWidth = 54;
constexpr size_t kCommentAt = 54;
constexpr size_t kCommentWidth = 256;
constexpr size_t kTagAt = 310;
constexpr size_t kPositionAt = 314;
constexpr size_t kLanguageAt = 318;

}  // namespace

TFavoritesFiles FavoritesFiles;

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

TFavoriteRecord DecodeFavorite(std::span<const uint8_t> bytes) {
  TFavoriteRecord record;
  record.Word = GetShortString(bytes.subspan(kWordAt, kWordWidth));
  record.Comment = GetShortString(bytes.subspan(kCommentAt, kCommentWidth));
  record.Tag = GetInt32(bytes, kTagAt);
  record.Position = GetInt32(bytes, kPositionAt);
  record.Language = bytes[kLanguageAt];
  return record;
}

void TFavoritesFiles::OpenFiles(const std::string& userDatabasesPath) {
  CloseFiles();
  const std::filesystem::path folder(userDatabasesPath);
  auto favorites = std::make_unique<RecordFile>(folder / kFavoritesFileName,
                                                RecordFile::Mode::Create, kFavoriteRecordSize,
                                                kMaxFavoritos);
  auto categories = std::make_unique<RecordFile>(
      folder / kFavoriteCategoriesFileName, RecordFile::Mode::Create, kFavoriteCategoryRecordSize,
      kMaxFavoritos);
  favorites_ = std::move(favorites);
  categories_ = std::move(categories);
}

void TFavoritesFiles::CloseFiles() {
  favorites_.reset();
  categories_.reset();
}

RecordFile& TFavoritesFiles::Favorites() const {
  if (!favorites_) throw RecordFileError("The favourites file is not open");
  return *favorites_;
}

void TFavoritesFiles::AddFavorite(std::string_view word, std::string_view comment, int32_t tag,
                                  int32_t position, uint8_t language) {
  RecordFile& file = Favorites();
  const TFavoriteRecord record{std::string(word.substr(0, kFavoriteWordCharacters)),
                               std::string(comment.substr(0, kFavoriteCommentCharacters)), tag,
                               position, language};
  file.Write(file.RecordCount(), EncodeFavorite(record));
}

void TFavoritesFiles::ClearFavorites() {
  // The old file stays open when the new one cannot be made.
  favorites_ = std::make_unique<RecordFile>(Favorites().Path(), RecordFile::Mode::Recreate,
                                            kFavoriteRecordSize, kMaxFavoritos);
}

void TFavoritesFiles::LoadFavorites(uint8_t language, TDLLList*& list) const {
  const RecordFile& file = Favorites();
  const TDictionaryLibrary& library = DictionaryLibrary;
  if (library.CrearListaDeBusqueda == nullptr || library.InsertarRegistroEnLista == nullptr ||
      library.InicializarRegistroPalabra == nullptr || library.TerminarBusqueda == nullptr) {
    throw RecordFileError("The dictionary library is not loaded");
  }
  list = library.CrearListaDeBusqueda(1, true, false, true);
  int32_t added = 0;
  try {
    std::array<uint8_t, kFavoriteRecordSize> bytes{};
    const int32_t count = file.RecordCount();
    for (int32_t i = 0; i < count; ++i) {
      file.Read(i, bytes);
      const TFavoriteRecord favorite = DecodeFavorite(bytes);
      if (favorite.Language != language) continue;
      TRegistroPalabra record;
      TRegistroPalabra* pointer = &record;
      library.InicializarRegistroPalabra(&pointer);
      const size_t length = std::min(favorite.Word.size(), kMaxCaracteresPalabra);
      std::memcpy(record.Palabra, favorite.Word.data(), length);
      record.Palabra[length] = '\0';
      record.Posicion = favorite.Position;
      library.InsertarRegistroEnLista(&list, &record, true, false);
      ++added;
    }
  } catch (...) {
    library.TerminarBusqueda(&list);
    list = nullptr;
    throw;
  }
  if (added == 0) {
    library.TerminarBusqueda(&list);
    list = nullptr;
  }
}

int32_t TFavoritesFiles::LastFavoriteIndex() const {
  return favorites_ ? favorites_->RecordCount() - 1 : -1;
}

TFavoriteRecord TFavoritesFiles::ReadFavorite(int32_t index) const {
  std::array<uint8_t, kFavoriteRecordSize> bytes{};
  Favorites().Read(index, bytes);
  return DecodeFavorite(bytes);
}

void TFavoritesFiles::WriteFavorite(int32_t index, const TFavoriteRecord& record) {
  Favorites().Write(index, EncodeFavorite(record));
}

void TFavoritesFiles::TruncateFavorites(int32_t count) { Favorites().Truncate(count); }

}  // namespace parlino
