// The English sentence of the transfer tree: the texts of its output units
// joined by blanks with the a/an and repeated-"to" repairs at each junction,
// the word alignment between the Spanish tokens and the English text, and
// the accessors through which the engine entry reads units and tokens.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

inline constexpr int32_t kRangosPorPalabra = 31;
using TTablaDeRangos = std::array<int16_t, kRangosPorPalabra + 1>;

// The ranges of one Spanish word: character offsets (0-based, end = last
// character) in the source text and in the English text; -1, -1 for a unit
// whose text is empty. One element per word that has a range, sorted by
// word; the sentence state owns the list.
struct TRangosDeAlineacion {
  int16_t Palabra = 0;
  uint8_t NumFuente = 0;
  uint8_t NumDestino = 0;
  std::array<int16_t, kRangosPorPalabra> InicioFuente{};
  std::array<int16_t, kRangosPorPalabra> FinFuente{};
  std::array<int16_t, kRangosPorPalabra> InicioDestino{};
  std::array<int16_t, kRangosPorPalabra> FinDestino{};
  TRangosDeAlineacion* Siguiente = nullptr;
};

// Whether two output units meet without a blank: after a blank or an
// opening bracket, or before a closing one or a unit that starts with its
// own blank (a hidden word's attached text: "and" " one").
bool UnenSinBlanco(char ultimoEscrito, char primeroQueSigue);

// The English sentence.
void GenerarTextoIngles(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TTira& texto);

// The alignment of every Spanish word with the source tokens and the English
// units it gave.
TRangosDeAlineacion* ArmarSalidaYAlineacion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado);

// Adds one range of the source (fuente) or English side to the word's
// element, made in its sorted place when missing. A word keeps at most 31
// ranges a side: a further one is refused (false).
bool AgregarRangoDeAlineacion(TRangosDeAlineacion*& lista, int32_t palabra, int32_t inicio,
                              bool fuente, int32_t fin);

// Frees the list and sets it to nil. (Also called LiberarListaDeAlineacion.)
void LiberarAlineacion(TRangosDeAlineacion*& lista);

// The word's ranges, each table ended by -1; false, with -1 first in all
// four, when the word has none. (Also called ObtenerPosicionesDeSalidaEspanola.)
bool ObtenerRangosDeAlineacion(const TRangosDeAlineacion* lista, int32_t palabra,
                               TTablaDeRangos& iniciosFuente, TTablaDeRangos& finesFuente,
                               TTablaDeRangos& iniciosDestino, TTablaDeRangos& finesDestino);

// The English text of output unit n; false, and no text, past the last.
bool GenerarPalabraDeSalida(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t n,
                            TTira& texto);

// The first Spanish word of output unit n; -1 when there is none.
int32_t ObtenerPalabraFuenteDeSalida(TRegGlobalEsp* estado, int32_t n);

// The transfer tree's output units in order and its first leaf that is
// said, found in one walk for a caller that asks for unit after unit:
// generating a unit's text moves no node and changes no node's kind, words
// or hidden mark, so the walk holds while the caller only generates. Unit
// n is the node BuscarNodoDePalabra finds for n.
class TUnidadesDeSalida {
 public:
  explicit TUnidadesDeSalida(TNodoEsp* arbol);
  // Null past the last unit and for a negative n.
  TNodoEsp* Unidad(int32_t n) const;
  TNodoEsp* PrimeraHojaDicha() const { return primeraDicha_; }

 private:
  void Indexar(TNodoEsp* nodo, int64_t& cursor);
  void Reclamar(int64_t desde, int64_t hasta, TNodoEsp* nodo);

  std::vector<TNodoEsp*> unidades_;
  TNodoEsp* primeraDicha_ = nullptr;
};

// The same two answers from the units found at once.
bool GenerarPalabraDeSalida(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                            const TUnidadesDeSalida& unidades, int32_t n, TTira& texto);
int32_t ObtenerPalabraFuenteDeSalida(const TUnidadesDeSalida& unidades, int32_t n);

// The text of source token i; empty out of range.
void ObtenerTextoDeToken(TRegGlobalEsp* estado, int32_t i, TTira& texto);

// The junction repair, in place on both texts: "a"/"an" agree with the next
// text's first letter (lower-case a, e, i, o only), and a "to" that ends the
// current text and begins the next is removed from the next; true when it
// was.
bool AjustarArticuloYToRepetido(TRegGlobalEsp* estado, TTira& actual, TTira& siguiente);

}  // namespace parlino
