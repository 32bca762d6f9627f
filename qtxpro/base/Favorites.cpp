/*
 * Builds the dictionary library's list of favourites by reading the open record file from first to
 * last, keeping the records of one language and handing each to the library as a word record.
 */
#include "qtxpro/base/Favorites.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "qtxpro/base/DllProcs.h"

namespace parlino {

TFavoritesFiles FavoritesFiles;

void TFavoritesFiles::LoadFavorites(uint8_t language, TDLLList*& list) const {
  const RecordFile& file = Favorites();
  const TDictionaryLibrary& library = DictionaryLibrary;
  // These four slots are all that the method calls, so they are checked before there is a list to
  // release.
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
    // A failed read or decode would otherwise leak the half-built list; the caller gets null along
    // with the exception.
    library.TerminarBusqueda(&list);
    list = nullptr;
    throw;
  }
  if (added == 0) {
    library.TerminarBusqueda(&list);
    list = nullptr;
  }
}

}  // namespace parlino
