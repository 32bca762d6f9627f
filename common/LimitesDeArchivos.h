// The largest size each file of a database or user folder may have: what its
// format can address, so that a damaged, foreign or sparse file is refused
// when it is opened instead of driving reads, scans or allocations of any
// size. Every reader opens through these limits (the program when it opens
// the database context, the dictionary library when it checks the
// checksums), and every writer stops before a file would pass its limit.
//
// Record files allow a trailing piece shorter than one record (damage that
// the readers ignore) on top of their records.
//
//   file                     record  records at most  why
//   spanish.dic english.dic  41 40   1,048,575        positions are 20 bits in links
//   extend.dic               35      1,048,575        Extension is 20 bits
//   refspa.dic refeng.dic    5       2,097,151 + 99   Traduccion is 21 bits, and the
//                                                     run of links after it
//   extra.dic                41      524,287          Combinaciones is 19 bits
//   indices.dic indexes.dic  8       20,972           one key per 50 main records
//   uspanish.dic uenglish.dic 84     65,535           user entries are named in 16 bits
//   ubasese.dic ubasesi.dic  58      65,535           one per user headword
//   urefer.dic               19      65,535           link numbers are 16 bits
//   uindexe.dic uindexi.dic  12      65,535           one per user entry
//   irreging.dic             30      65,535           stated cap (a few hundred in use)
//   Favorites.dic            319     99,999           what a result list can hold
//   FavoriteCategories.dic   101     99,999           the same
//   pending.dic              55      65,535           stated cap
//   summary.dic              -       4,234 bytes      its fixed layout
//   verbos.dic               -       64 MiB           stated cap (30 KB to a few MB)
//   text files (noconj.dic, fields.dic, the options file): 1 MiB, stated cap
#pragma once

#include <cstdint>
#include <string_view>

namespace parlino {

inline constexpr std::int64_t kMaxRegistrosPrincipales = (std::int64_t{1} << 20) - 1;
inline constexpr std::int64_t kMaxContinuaciones = (std::int64_t{1} << 20) - 1;
// The last entry's links are read in a run of up to 100 from its first.
inline constexpr std::int64_t kMaxEnlacesDeReferencia = (std::int64_t{1} << 21) - 1 + 99;
inline constexpr std::int64_t kMaxRegistrosAuxiliares = (std::int64_t{1} << 19) - 1;
inline constexpr std::int64_t kMaxClavesDeIndice = kMaxRegistrosPrincipales / 50 + 1;
inline constexpr std::int64_t kMaxRegistrosDeUsuario = 65535;
inline constexpr std::int64_t kMaxFormasIrregulares = 65535;
inline constexpr std::int64_t kMaxFavoritos = 99999;
inline constexpr std::int64_t kMaxPalabrasPendientes = 65535;
inline constexpr std::int64_t kMaxBytesDeVerbos = std::int64_t{64} << 20;
inline constexpr std::int64_t kMaxBytesDeTexto = std::int64_t{1} << 20;

// What a document pane opens. Each paragraph (a line of plain text) costs the
// pane about half a kilobyte and its share of every layout, and laying out
// one paragraph grows faster than its runs of different formats: a file
// within the byte cap could hold millions of either. A document past one of these is
// refused with its name and the limit. An HTML document is refused before it
// is read when it holds more tags than a document within both limits needs
// at most (each paragraph or run takes one).
inline constexpr std::int64_t kMaxParrafosDeDocumento = 100000;
inline constexpr std::int64_t kMaxTramosPorParrafo = 2000;
inline constexpr std::int64_t kMaxEtiquetasHtml = 2 * kMaxParrafosDeDocumento;

// The size in bytes of a file of at most `registros` records of `bytes`
// bytes each, with room for a trailing partial record.
constexpr std::int64_t TamanoMaximoDeRegistros(std::int64_t registros, std::int64_t bytes) {
  return registros * bytes + bytes - 1;
}

// The largest size of the database or user file named `nombre` ("spanish.dic",
// ...); -1 for a name this table does not know.
std::int64_t TamanoMaximoDeArchivo(std::string_view nombre);

}  // namespace parlino
