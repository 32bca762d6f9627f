/*
 * Holds the table of file names and their largest sizes in bytes, and the lookup that searches it.
 * Most entries turn a record count and a record length into bytes at compile time, and the rest
 * are plain byte caps. The table is constant, so lookups share no changing state and need no
 * setup.
 */
#include "common/LimitesDeArchivos.h"

namespace parlino {
namespace {

struct Limite {
  std::string_view nombre;
  std::int64_t bytes;
};

// Record files get one byte less than a further whole record: spanish.dic may reach 1,048,575 * 41
// + 40 = 42,991,615 bytes. The second argument must stay equal to the record length of that file's
// format.
constexpr Limite kLimites[] = {
    {"spanish.dic", TamanoMaximoDeRegistros(kMaxRegistrosPrincipales, 41)},
    {"english.dic", TamanoMaximoDeRegistros(kMaxRegistrosPrincipales, 40)},
    {"extend.dic", TamanoMaximoDeRegistros(kMaxContinuaciones, 35)},
    {"refspa.dic", TamanoMaximoDeRegistros(kMaxEnlacesDeReferencia, 5)},
    {"refeng.dic", TamanoMaximoDeRegistros(kMaxEnlacesDeReferencia, 5)},
    {"extra.dic", TamanoMaximoDeRegistros(kMaxRegistrosAuxiliares, 41)},
    {"verbos.dic", kMaxBytesDeVerbos},
    {"indices.dic", TamanoMaximoDeRegistros(kMaxClavesDeIndice, 8)},
    {"indexes.dic", TamanoMaximoDeRegistros(kMaxClavesDeIndice, 8)},
    {"irreging.dic", TamanoMaximoDeRegistros(kMaxFormasIrregulares, 30)},
    {"summary.dic", 4234},
    {"noconj.dic", kMaxBytesDeTexto},
    {"fields.dic", kMaxBytesDeTexto},
    {"uspanish.dic", TamanoMaximoDeRegistros(kMaxRegistrosDeUsuario, 84)},
    {"uenglish.dic", TamanoMaximoDeRegistros(kMaxRegistrosDeUsuario, 84)},
    {"ubasese.dic", TamanoMaximoDeRegistros(kMaxRegistrosDeUsuario, 58)},
    {"ubasesi.dic", TamanoMaximoDeRegistros(kMaxRegistrosDeUsuario, 58)},
    {"urefer.dic", TamanoMaximoDeRegistros(kMaxRegistrosDeUsuario, 19)},
    {"umarks.dic", TamanoMaximoDeRegistros(kMaxRegistrosDeUsuario, 40)},
    {"uindexe.dic", TamanoMaximoDeRegistros(kMaxRegistrosDeUsuario, 12)},
    {"uindexi.dic", TamanoMaximoDeRegistros(kMaxRegistrosDeUsuario, 12)},
    {"Favorites.dic", TamanoMaximoDeRegistros(kMaxFavoritos, 319)},
    {"FavoriteCategories.dic", TamanoMaximoDeRegistros(kMaxFavoritos, 101)},
    {"pending.dic", TamanoMaximoDeRegistros(kMaxPalabrasPendientes, 55)},
};

}  // namespace

std::int64_t TamanoMaximoDeArchivo(std::string_view nombre) {
  for (const Limite& l : kLimites) {
    // The match is exact, case included, so "favorites.dic" or a name with a folder before it
    // finds nothing.
    if (l.nombre == nombre) return l.bytes;
  }
  return -1;
}

}  // namespace parlino
