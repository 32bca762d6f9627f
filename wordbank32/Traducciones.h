// Translations of an entry: the entries of the other language reached through
// its dictionary links (refspa.dic, refeng.dic) and through the links the
// user added (urefer.dic, wordbank32/EnlacesDeTraduccion.h), filtered by the
// translation levels and the technical dictionaries, and the order in which
// they are listed: the first translation first, then the others by level.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "common/ArchivosDiccionario.h"
#include "common/RegistroPalabra.h"
#include "common/SearchOptions.h"

namespace parlino {

// Filter type that lists every translation, whatever its level.
inline constexpr std::int32_t kTodasLasTraducciones = 3;
// Levels a translation may have; one above is never listed in level order.
inline constexpr std::uint8_t kNivelMaximo = 7;

struct OpcionesDeTraduccion {
  // Stop at the first translation found.
  bool soloPrimera = false;
  // The user's translations before the dictionary's.
  bool agregadasPrimero = false;
  // kTodasLasTraducciones lists every dictionary link; any other value applies
  // the level and technical-dictionary test.
  std::int32_t tipoDeFiltro = 0;
};

// Reads entries by position for the translation routines, for the length of
// one call of the library. Such a call meets the same entries again and again
// (a synonym search reads the translations of every translation), so each is
// unpacked once and kept.
class LectorDeEntradas {
 public:
  explicit LectorDeEntradas(const TArchivosDiccionario& contexto);
  const TArchivosDiccionario& Contexto() const { return contexto_; }
  // Main records of the language (-1 when its file cannot be counted).
  std::int32_t Principales(bool ingles) const { return ingles ? ingles_ : espanol_; }
  // The entry at a position; false when it cannot be read.
  bool Leer(bool ingles, std::int32_t posicion, TRegistroPalabra& registro);

 private:
  const TArchivosDiccionario& contexto_;
  std::int32_t espanol_;
  std::int32_t ingles_;
  std::unordered_map<std::int64_t, std::optional<TRegistroPalabra>> leidas_;
};

// The entries reached along a user chain from link `cabeza`, translating
// from the chain's side into the other language (`haciaIngles`: from the
// Spanish side to the English one). A link marked deleted is skipped; the
// others are listed when their level is among the translation levels, and
// the head always. Each entry once, in chain order.
std::vector<TRegistroPalabra> TraduccionesNuevas(LectorDeEntradas& lector, std::int32_t cabeza,
                                                 bool haciaIngles, bool soloPrimera,
                                                 const TSearchOptions& restricciones);

// The translations of `entrada` (an entry of the language `ingles`) in the
// order they are built: for a main entry its dictionary links and the user's
// chain (user's first with agregadasPrimero), for a user entry its two user
// chains. Each entry once.
std::vector<TRegistroPalabra> TraduccionesDeEntrada(LectorDeEntradas& lector, bool ingles,
                                                    const TRegistroPalabra& entrada,
                                                    const OpcionesDeTraduccion& opciones,
                                                    const TSearchOptions& restricciones);

// The translations as they are listed: as built with soloPrimera or fewer
// than two; otherwise the first one, then the others grouped by level 0 to 7
// (in the built order within a level); a level above 7 is dropped. Empty
// when the entry cannot be read.
std::vector<TRegistroPalabra> SacarTraducciones(const TArchivosDiccionario& contexto, bool ingles,
                                                std::int32_t posicion,
                                                const OpcionesDeTraduccion& opciones,
                                                const TSearchOptions& restricciones);

// The first translation of the entry at `posicion` (user translations before
// the dictionary's), or nothing (a cleared record, false).
bool PrimeraTraduccion(const TArchivosDiccionario& contexto, bool ingles, std::int32_t posicion,
                       const TSearchOptions& restricciones, std::int32_t tipoDeFiltro,
                       TRegistroPalabra& traduccion);

// The position of the first translation of the entry at `posicion` (into
// the other language), 0 when there is none or on a failure.
std::int32_t ObtenerNumeroPrimeraTraduccion(const TArchivosDiccionario& contexto, bool ingles,
                                            std::int32_t posicion,
                                            const TSearchOptions& restricciones,
                                            std::int32_t tipoDeFiltro);

}  // namespace parlino
