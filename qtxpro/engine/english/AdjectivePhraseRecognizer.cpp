/*
 * Works out the grammatical number a quantifier reading gives its phrase: 1, 2, or 0 when
 * undecided. The sense's subcategory picks the test, and the next word can override a plural
 * numeral.
 */
#include "qtxpro/engine/english/AdjectivePhraseRecognizer.h"

#include "qtxpro/engine/english/CategoryTest.h"
#include "qtxpro/engine/english/SenseAccessors.h"
#include "qtxpro/engine/english/SenseWordAccessors.h"
#include "qtxpro/engine/entry/EnglishSentenceState.h"

namespace parlino {

uint8_t ObtenerNumeroDeCuantificador(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                     int32_t palabra, int32_t acepcion) {
  // PuedeSerCategoria has to run before AcepcionEncontrada is read, since the "percent" tests use
  // the sense it leaves there; the && keeps that order.
  switch (ObtenerSubcategoriaAcepcion(estado, palabra, acepcion)) {
    case 8:
      if (EsTextoInglesAcepcion(estado, palabra, acepcion, "one") ||
          EsTextoInglesAcepcion(estado, palabra, acepcion, "1"))
        return 1;
      // "ten percent of the water is": the percentage agrees as one amount.
      if (PuedeSerCategoria(contexto, estado, palabra + 1, 'H', 0) &&
          (EsTextoInglesAcepcion(estado, palabra + 1, estado->AcepcionEncontrada, "percent") ||
           EsTextoInglesAcepcion(estado, palabra + 1, estado->AcepcionEncontrada, "%")))
        return 1;
      // So "ten" alone gives 2, while "ten" before "percent" has already returned 1.
      return 2;
    case 2:
    case 5: {
      // 255 means no number is recorded, and callers get 0 for it.
      const uint8_t n = ObtenerNumeroAcepcion(estado, palabra, acepcion);
      return n == 255 ? 0 : n;
    }
    default:
      return 0;
  }
}

// TODO(ReconocerFraseAdjetival): not built yet; answers "nothing decided".
bool ReconocerFraseAdjetival(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, int32_t&,
                             bool) {
  return {};
}

}  // namespace parlino
