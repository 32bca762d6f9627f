/*
 * Looks up words and readings of the Spanish sentence: a tree node by counting words, the default
 * reading of a word, and the word that covers an original position. The position search ties the
 * reading queries together: it asks for the chosen reading, takes the default when the answer is
 * 255, and scans that reading's associated words. For readings 255 means none; a failed position
 * search gives -1.
 */
#include "qtxpro/engine/spanish_in/lexical/MultiWordReadingsUserChoice.h"

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/english_out/TreeNodes.h"
#include "qtxpro/engine/spanish_in/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_in/lexical/SpanishWordReadings.h"

namespace parlino {

// TODO(DeshacerExpresionesAdverbialesAntesDeDe): not built yet; answers "nothing decided".
void DeshacerExpresionesAdverbialesAntesDeDe(TArchivosDiccionario*, TRegGlobalEsp*) {}

// TODO(AplicarSignificadoElegido): not built yet; answers "nothing decided".
void AplicarSignificadoElegido(TArchivosDiccionario*, TRegGlobalEsp*, TColeccion*, int32_t, int32_t,
                               int32_t, const char*, int32_t, int32_t&, uint8_t&, uint8_t&) {}

// Walks depth first with n as one counter shared by the recursion levels, so words counted inside
// a subtree stay counted for the next sibling, and the caller's variable changes too. With plain
// words only, n = 2 skips two matches and returns the third.
TNodoEsp* BuscarNodoDePalabra(TNodoEsp* nodo, int32_t& n) {
  for (TNodoEsp* x = nodo; x != nullptr; x = x->Siguiente) {
    const bool palabra = nodo::EsHoja(x->Tipo) && x->Insertado == 0 && x->Implicito == 0;
    // A replaced word is inserted, yet it counts when it stands for a single word position.
    const bool repuesta = x->Tipo == nodo::kPalabraRepuesta && x->Insertado != 0 &&
                          x->PrimeraPalabra == x->UltimaPalabra;
    if (palabra || repuesta) {
      if (n == 0) return x;
      --n;
    } else if (x->Tipo == nodo::kExpresion) {
      if (n == 0) return x;
      n += x->PrimeraPalabra - x->UltimaPalabra;
      if (n < 0) return x;
    } else if (TNodoEsp* h = BuscarNodoDePalabra(x->PrimerHijo, n)) {
      return h;
    }
  }
  return nullptr;
}

uint8_t ObtenerLecturaPorDefecto(const TRegGlobalEsp* estado, int32_t palabra) {
  const TColeccion* lecturas = LecturasDePalabra(estado, palabra);
  if (lecturas == nullptr) return 255;
  const TLecturaEsp* primera = LecturaDeColeccion(lecturas, 0);
  const bool deshecha = primera != nullptr && primera->ExpresionDeshecha != 0;
  int32_t mejor = 255;
  int32_t longitudMejor = -1;
  // Stopping at 255 keeps the index within a byte and leaves 255 free to mean that no reading
  // qualified.
  for (int32_t r = 0; r < lecturas->Count && r < 255; ++r) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
    if (l == nullptr) continue;
    const int32_t longitud = l->LongitudDeExpresion;
    // Once the first reading is marked as undone, only readings of length 0 qualify and the first
    // of them wins.
    if (deshecha) {
      if (longitud == 0) return static_cast<uint8_t>(r);
      continue;
    }
    const bool verbal = l->ParteDeOracion == 9 || (l->ParteDeOracion == 0 && l->TiempoVerbal == 20);
    // The test is strict, so ties keep the earlier reading: non-verbal lengths 0, 2, 2 give index
    // 1. A verbal reading competes only with length 0.
    if (longitud > longitudMejor && (!verbal || longitud == 0)) {
      mejor = r;
      longitudMejor = longitud;
    }
  }
  return static_cast<uint8_t>(mejor);
}

int32_t BuscarPalabraQueCubrePosicion(TRegGlobalEsp* estado, int32_t posicionOriginal) {
  const int32_t palabras = ContarPalabrasDeTabla(estado);
  for (int32_t c = 0; c < palabras; ++c) {
    const TColeccion* lecturas = LecturasDePalabra(estado, c);
    if (lecturas == nullptr || lecturas->Count == 0) continue;
    int32_t r = ObtenerLecturaElegidaDePalabra(estado, c);
    if (r == 255) r = ObtenerLecturaPorDefecto(estado, c);
    // An index past the list, such as 255 when no default qualified, falls back to reading 0,
    // which exists because empty lists were skipped.
    if (r >= lecturas->Count) r = 0;
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
    if (l == nullptr) continue;
    for (int32_t p : l->PalabrasAsociadas) {
      if (p == kFinDeAsociadas) break;
      if (p == posicionOriginal) return c;
    }
  }
  return -1;
}

// TODO(CambiarLecturaDeExpresion): not built yet; answers "nothing decided".
bool CambiarLecturaDeExpresion(TRegGlobalEsp*, int32_t, int32_t, int32_t, uint8_t&) { return {}; }

// TODO(DeshacerExpresionDePalabra): not built yet; answers "nothing decided".
bool DeshacerExpresionDePalabra(TRegGlobalEsp*, int32_t) { return {}; }

// TODO(AplicarExpresionMasLarga): not built yet; answers "nothing decided".
bool AplicarExpresionMasLarga(TRegGlobalEsp*, int32_t) { return false; }

// TODO(LetraDeTipoDeNodo): not built yet; answers "nothing decided".
int32_t LetraDeTipoDeNodo(int32_t) { return {}; }

// TODO(ObtenerLecturaElegidaDePalabra): not built yet; answers "nothing decided".
int32_t ObtenerLecturaElegidaDePalabra(TRegGlobalEsp*, int32_t) { return 255; }

// TODO(ObtenerLetraDeNodoDePalabra): not built yet; answers "nothing decided".
int32_t ObtenerLetraDeNodoDePalabra(TRegGlobalEsp*, int32_t) { return {}; }

// Null gives null, and a node without children gives itself.
TNodoEsp* ObtenerPrimeraHoja(TNodoEsp* nodo) {
  while (nodo != nullptr && nodo->PrimerHijo != nullptr) nodo = nodo->PrimerHijo;
  return nodo;
}

// TODO(PonerLecturaElegidaDePalabra): not built yet; answers "nothing decided".
void PonerLecturaElegidaDePalabra(TRegGlobalEsp*, int32_t, int32_t) {}

}  // namespace parlino
