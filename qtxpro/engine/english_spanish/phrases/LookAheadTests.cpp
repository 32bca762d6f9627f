/*
 * Looks ahead in the sentence for a construction and answers whether it is there, committing no
 * word itself. One scan passes a complement and then tries subject after subject until a verb
 * group follows; the other walks on to the sentence's last word in search of a comparative. Both
 * lean on category tests that leave the matching sense in AcepcionEncontrada, so that field has to
 * be read before the next test runs.
 */
#include "qtxpro/engine/english_spanish/phrases/LookAheadTests.h"

#include <array>
#include <cstring>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

bool HaySujetoYVerboTrasComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* e,
                                    int32_t posicion) {
  if (e == nullptr) return false;
  uint8_t partido = 0;
  if (!BuscarComplemento(contexto, e, partido, e->CabezaDeListaDeComplemento, e->CabezaDeComplemento,
                         false, false, false, posicion, false)) {
    return PuedeSerCategoria(contexto, e, posicion, 'F', 1);
  }
  // Read once, before the subject recogniser runs, so that each retry tests its verb against the
  // same subject number.
  const int32_t numero = static_cast<uint8_t>(e->NumeroDeSujeto);
  // Each retry starts after the last subject, so the scan ends within the sentence.
  for (int32_t p = posicion; p >= 0 && p <= kUltimaPalabra;) {
    int32_t fin = -1;
    uint8_t marca = 0;
    // Asking for fin beyond p is what makes the loop advance: from p = 4 an answer of 6 becomes an
    // end of 5, and the next try starts at 6.
    if (!ReconocerSujeto(contexto, e, 5, 0, 0, fin, marca, p, 0, 0, 0) || fin <= p) return false;
    // The recogniser answers the position of the subject's verb; the subject ends before it.
    fin -= 1;
    if (!PuedeSerCategoriaEnSubcategoriasComunes(contexto, e, fin, 'K')) return false;
    // With SujetoTrasVerbo set, the subject is accepted without looking for a verb group after it.
    if (e->SujetoTrasVerbo != 0) return true;
    std::array<char, 7> letras{};
    std::array<uint8_t, 7> sentidos{};
    int32_t forma = 0;
    // The pattern has one letter for each word after the subject, so with the subject ending at 5
    // and two letters the verb group is tested at word 7.
    if (ReconocerSerieDeAdverbios(contexto, e, fin, numero, 6, letras.data(), sentidos.data(), forma) &&
        ReconocerGrupoVerbal(contexto, e, -1, fin + static_cast<int32_t>(strnlen(letras.data(), letras.size())), 3,
                             0)) {
      return true;
    }
    int32_t q = fin + 1;
    if (BuscarFinDeComplemento(contexto, e, false, q, static_cast<uint8_t>(numero), 0) &&
        ReconocerGrupoVerbal(contexto, e, -1, q - 1, 3, 0)) {
      return true;
    }
    p = fin + 1;
  }
  return false;
}

bool BuscarSegundoComparativo(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  if (e == nullptr) return false;
  const int32_t ultima = ContarPalabrasDeOracion(e) - 1;
  for (int32_t w = e->PalabraActual + 1; w <= ultima; ++w) {
    if (PuedeSerCategoria(contexto, e, w, 'I', 0) && EsTextoInglesAcepcion(e, w, e->AcepcionEncontrada, "the")) {
      if (PuedeSerCategoria(contexto, e, w + 1, 'A', 0)) {
        const int32_t j = e->AcepcionEncontrada;
        // The length test keeps out three-letter words such as "her", while "bigger" passes.
        const bool formaEnEr = TerminaAcepcionEn(e, w + 1, j, "er", 2) && ObtenerLargoAcepcion(e, w + 1, j) > 3;
        if (ObtenerTiempoVerbalAcepcion(e, w + 1, j) != 20 &&
            (formaEnEr || EsTextoInglesAcepcion(e, w + 1, 0, "more") || EsTextoInglesAcepcion(e, w + 1, 0, "less") ||
             ObtenerMarcaEspecialAcepcion(e, w + 1, j) > 0)) {
          e->SegundoComparativo = w;
          return true;
        }
      }
      // A "the" without a comparative after it goes straight to the next word; the conjunction
      // test below is not tried on it.
      continue;
    }
    if (PuedeSerCategoria(contexto, e, w, 'B', 2) && EsTextoInglesAcepcion(e, w, e->AcepcionEncontrada, "the more")) {
      e->SegundoComparativo = w;
      return true;
    }
  }
  return false;
}

}  // namespace parlino
