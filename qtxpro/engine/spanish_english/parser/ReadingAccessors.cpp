/*
 * Reads and writes single fields of a word's reading, and decides from two readings' combination
 * lists whether the words go together. The accessors look the reading up by word and index through
 * LecturaDePalabra and take a null result as the out-of-range case. The two setters write into the
 * sentence state itself, so getters and rules that run later see the change. The combination tests
 * set the governing word's two lists against the second list of the other word.
 */
#include "qtxpro/engine/spanish_english/parser/ReadingAccessors.h"

#include <algorithm>
#include <vector>

#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"

namespace parlino {

namespace {

// An empty list on either side shares nothing and gives false; callers that want empty lists to
// pass must test for them first.
bool Comparten(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  return std::any_of(a.begin(), a.end(),
                     [&](uint8_t c) { return std::find(b.begin(), b.end(), c) != b.end(); });
}

}  // namespace

uint8_t ObtenerPrefijoDeLectura(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura) {
  const TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura);
  return l == nullptr ? 0 : l->IndicePrefijo;
}

uint8_t ObtenerDatoDeTraduccionDeLectura(const TRegGlobalEsp* estado, int32_t palabra,
                                         int32_t lectura) {
  const TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura);
  return l == nullptr ? 0 : l->ClaseDeTraduccion;
}

void PonerPalabrasAsociadasDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                     const std::array<int32_t, 16>& posiciones) {
  if (TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura)) {
    // All 16 slots are overwritten, those after the 255 that ends the list included, so nothing of
    // an earlier list stays behind.
    std::copy(posiciones.begin(), posiciones.end(), l->PalabrasAsociadas.begin());
  }
}

void MarcarCliticoResueltoEnLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                    uint8_t valor) {
  if (TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura)) l->MarcaDeRegla = valor;
}

uint8_t ObtenerCliticoResueltoDeLectura(const TRegGlobalEsp* estado, int32_t palabra,
                                        int32_t lectura) {
  const TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura);
  return l == nullptr ? 0 : l->MarcaDeRegla;
}

bool TieneCombinacion(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                      uint8_t codigo) {
  const TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura);
  return l != nullptr &&
         std::find(l->Combinacion2.begin(), l->Combinacion2.end(), codigo) != l->Combinacion2.end();
}

bool CombinacionesNoCoinciden(const TRegGlobalEsp* estado, int32_t palabra1, int32_t lectura1,
                              int32_t lectura2, int32_t palabra2) {
  const TLecturaEsp* a = LecturaDePalabra(estado, palabra1, lectura1);
  if (a == nullptr || a->DatoDeCombinacion1 == 0) return false;
  const TLecturaEsp* b = LecturaDePalabra(estado, palabra2, lectura2);
  // A missing second reading counts as a mismatch. With lists {3, 5} and {5, 8} the shared 5 makes
  // the answer false.
  return b == nullptr || !Comparten(a->Combinacion1, b->Combinacion2);
}

bool CombinacionesAdmitenComplemento(const TRegGlobalEsp* estado, int32_t palabra1, int32_t lectura1,
                                     bool comprobarVacias, bool forzar, uint8_t esperado,
                                     int32_t lectura2, int32_t palabra2) {
  if (!forzar && !EsVerboTerceraPersonaConCliticoSimple(estado, palabra1, lectura1)) return true;
  // A missing governing reading reads as one with no combinations, like
  // every other query out of range.
  static const TLecturaEsp kSinLectura = [] {
    // Both bytes are zeroed so that a missing reading takes the first branch below when esperado
    // is 0.
    TLecturaEsp l;
    l.DatoDeCombinacion1 = 0;
    l.DatoDeCombinacion2 = 0;
    return l;
  }();
  const TLecturaEsp* leida = LecturaDePalabra(estado, palabra1, lectura1);
  const TLecturaEsp* a = leida != nullptr ? leida : &kSinLectura;
  if (a->SegundoRasgo == 2 || a->SegundoRasgo == 7 || a->SegundoRasgo == 12) return true;
  static const std::vector<uint8_t> kVacia;
  const TLecturaEsp* b = LecturaDePalabra(estado, palabra2, lectura2);
  const std::vector<uint8_t>& b2 = b != nullptr ? b->Combinacion2 : kVacia;
  if (comprobarVacias && (b2.empty() || (a->Combinacion1.empty() && a->Combinacion2.empty()))) {
    return false;
  }
  // In this branch an empty list counts as agreement, while in the one below it refuses. With
  // Combinacion2 {4}, Combinacion1 {7} and b2 {4, 7}, the 4 agrees but the shared 7 still refuses.
  if (esperado == a->DatoDeCombinacion2) {
    const bool si = a->Combinacion2.empty() || b2.empty() || Comparten(a->Combinacion2, b2);
    return si && !Comparten(a->Combinacion1, b2);
  }
  return Comparten(a->Combinacion1, b2) && !Comparten(a->Combinacion2, b2);
}

}  // namespace parlino
