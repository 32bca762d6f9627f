// The entry filters that every search and translation list passes its
// candidates through, and the restrictions record TSearchOptions that
// configures them: which filter a filter type chooses, the library's default
// restrictions, the wildcard parts, and the test of specialised entries
// against the technical dictionaries the user enabled.
#pragma once

#include <bitset>
#include <cstdint>
#include <string_view>

#include "common/ArchivosDiccionario.h"
#include "common/RegistroPalabra.h"
#include "common/SearchOptions.h"

namespace parlino {

// An entry filter: true when the entry may be listed. FiltrarWild may change
// the entry it is given (an English entry takes its first translation's
// Subcategoria).
using FiltroDeEntrada = bool (*)(const TArchivosDiccionario& contexto, bool ingles,
                                 TRegistroPalabra& registro, const TSearchOptions& restricciones);

inline constexpr std::int32_t kFiltroPorDefecto = 0;
inline constexpr std::int32_t kFiltroRestricciones = 1;
inline constexpr std::int32_t kFiltroVerbos = 2;
inline constexpr std::int32_t kFiltroTodos = 3;

// What the library uses when a caller passes no restrictions: every part of
// speech and level, no sub-kind, gender or number, words and phrases of any
// length, no wildcard.
TSearchOptions RestriccionesPorDefecto();

// The defaults as the search options window starts from them: like the
// library's, but gender and number -1; PhraseWords is left as it was.
void PonerRestriccionesDefault(TSearchOptions& restricciones);
// Contain and finish-with parts (each cut to 50 characters), the smallest
// length as the sum of both, and the wildcard flag when either is non-empty.
void PonerWildCard(std::string_view contiene, std::string_view terminaCon,
                   TSearchOptions& restricciones);
// Whether the record restricts anything beyond the library's defaults
// (number, phrase length, the start-with part and the wildcard flag are not
// considered).
bool HayRestricciones(const TSearchOptions& restricciones);

// The subject-field codes of a product's technical dictionary (products 17
// to 22; 1 and 23 the union of 20 to 22); empty for every other product.
const std::bitset<256>& CamposTecnicos(std::int32_t producto);

// Entries of level 3 and above are specialised: allowed only when an
// enabled technical dictionary covers their subject field (or they have
// none and any technical dictionary is enabled).
bool CategoriaPermitidaEnDiccionariosInstalados(const TArchivosDiccionario& contexto,
                                                const TRegistroPalabra& registro);

// Filter 0: the wildcard parts when the flag is set, then the technical
// dictionaries.
bool FiltroPorDefecto(const TArchivosDiccionario& contexto, bool ingles, TRegistroPalabra& registro,
                      const TSearchOptions& restricciones);
// Filter 2: verbs allowed by the technical dictionaries.
bool FiltroVerbos(const TArchivosDiccionario& contexto, bool ingles, TRegistroPalabra& registro,
                  const TSearchOptions& restricciones);
// Filter 3: every entry.
bool FiltroTodos(const TArchivosDiccionario& contexto, bool ingles, TRegistroPalabra& registro,
                 const TSearchOptions& restricciones);
// Filter 1: every restriction of the record, then as filter 0. Never throws:
// a failure rejects the entry.
bool FiltrarWild(const TArchivosDiccionario& contexto, bool ingles, TRegistroPalabra& registro,
                 const TSearchOptions& restricciones);

// Type 1 gives FiltrarWild when the record restricts anything (otherwise
// the default filter), 2 the verbs, 3 every entry, any other the default.
FiltroDeEntrada ElegirFiltro(std::int32_t tipoDeFiltro, const TSearchOptions& restricciones);

}  // namespace parlino
