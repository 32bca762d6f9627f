/*
 * Small accessors that reach a reading through its word and reading numbers and get or set one
 * field, plus a lookup from a current word to its place in the original table. They keep no state
 * of their own.
 */
#include "qtxpro/engine/spanish_in/lexical/SmallReadingWordQueries.h"

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_in/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_in/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_in/parser/ReadingTests.h"

namespace parlino {

// TODO(EsFormaVerbalCompuestaDeLectura): not built yet; answers "nothing decided".
int32_t EsFormaVerbalCompuestaDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(EsTiempoSubjuntivo): not built yet; answers "nothing decided".
bool EsTiempoSubjuntivo(uint8_t) { return {}; }

int32_t ObtenerPosicionInicialDePalabra(TRegGlobalEsp* estado, int32_t palabra) {
  TColeccion* lecturas = LecturasDePalabra(estado, palabra);
  if (lecturas == nullptr || estado->TablaOriginal == nullptr) return -1;
  // The search uses the list pointer itself, so it depends on both tables referring to the same
  // list object.
  return estado->TablaOriginal->BuscarIndice(lecturas);
}

int32_t ObtenerTipoDeGrupoVerbalDeLectura(TRegGlobalEsp* e, int32_t palabra, int32_t lectura) {
  const TLecturaEsp* l = LecturaDePalabra(e, palabra, lectura);
  return l != nullptr ? l->TipoDeGrupoVerbal : 0;
}

void PonerTipoDeGrupoVerbalDeLectura(TRegGlobalEsp* e, int32_t palabra, int32_t lectura, uint8_t tipo) {
  // A missing reading makes this a silent no-op; the caller gets no sign that nothing was stored.
  if (TLecturaEsp* l = LecturaDePalabra(e, palabra, lectura); l != nullptr) l->TipoDeGrupoVerbal = tipo;
}

bool TieneGerundioDeLectura(TRegGlobalEsp* e, int32_t palabra, int32_t lectura) {
  const TLecturaEsp* l = LecturaDePalabra(e, palabra, lectura);
  // A missing reading answers false, the same as a reading without the mark.
  return l != nullptr && l->TieneGerundio != 0;
}

}  // namespace parlino
