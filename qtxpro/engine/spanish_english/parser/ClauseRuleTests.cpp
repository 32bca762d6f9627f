/*
 * Answers the small questions that clause rules ask about word readings and tree nodes. The tests
 * build on each other: those on plain text sit at the bottom, those on a reading fetch its Spanish
 * form and pass it down, and those on a verb node unpack its word, chosen reading and reference
 * word. Missing input, such as a null node or an unknown reading, gives false or code 0. The last
 * test differs in that it runs a recognizer and has to free the tree it gets.
 */
#include "qtxpro/engine/spanish_english/parser/ClauseRuleTests.h"

#include <cstring>

#include "common/MiTira.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

bool TiraTerminaEnQue(const char* texto) {
  if (texto == nullptr) return false;
  const std::size_t n = std::strlen(texto);
  // The length test keeps the offset from running below zero and refuses a bare " que". In "tener
  // que", 9 characters long, the comparison starts at offset 5 and matches; in "porque" it starts
  // at offset 2 with "rque" and fails.
  return n > 4 && CompararConApostrofos(texto + n - 4, " que") == 0;
}

bool TiraTerminaEnPreposicionOQue(const TRegGlobalEsp*, uint8_t subcategoria, const char* texto) {
  // Subcategories from 8 up are refused before the text is looked at, whatever it ends in.
  if (subcategoria >= 8 || texto == nullptr) return false;
  TTira t(1, 1);
  t.AssignPChar(texto);
  return TerminaEnPreposicion(t) || TiraTerminaEnQue(texto);
}

bool LecturaTerminaEnPreposicionOQue(const TRegGlobalEsp* e, int32_t palabra, int32_t lectura) {
  const TLecturaEsp* l = LecturaDePalabra(e, palabra, lectura);
  // A reading may exist without a Spanish form, hence the separate test of the data pointer.
  return l != nullptr && l->FormaEspanola.Data != nullptr &&
         TiraTerminaEnPreposicionOQue(e, l->Subcategoria, l->FormaEspanola.Data);
}

bool ExpresionTerminaAntesDe(const TRegGlobalEsp* e, int32_t palabra, int32_t referencia, int32_t posicion,
                             int32_t lectura) {
  if (referencia < 0) return false;
  const TLecturaEsp* l = LecturaDePalabra(e, palabra, lectura);
  if (l == nullptr || !TerminaEnPreposicion(l->FormaEspanola)) return false;
  // With the reference word at 5 and a counter of 2 the sum is 7, so only posicion 6 fits.
  return referencia + ObtenerContadorDeLectura(e, palabra, lectura) == posicion + 1;
}

bool ExpresionDeVerboTerminaAntesDe(TRegGlobalEsp* e, TNodoEsp* v, int32_t posicion) {
  // A verb without a reference word has no expression that could end before the position.
  if (v == nullptr || v->PalabraReferencia < 0) return false;
  return ExpresionTerminaAntesDe(e, v->PrimeraPalabra, v->PalabraReferencia, posicion, v->LecturaElegida);
}

bool EsComplementoConAPersonal(const TRegGlobalEsp* e, const TNodoEsp* n) {
  if (n == nullptr || (n->Tipo != nodo::kFraseNominal && n->Tipo != nodo::kFrasePreposicional &&
                       n->Tipo != nodo::kFrasePronominal)) {
    return false;
  }
  const TNodoEsp* a = n->PrimerHijo;
  if (a == nullptr || a->Tipo != nodo::kPreposicion || !LecturaTieneFormaEspanola(e, a->PrimeraPalabra, a->LecturaElegida, "a"))
    return false;
  // The noun group or pronoun must follow "a" directly; anything in between makes the answer
  // false.
  const TNodoEsp* s = a->Siguiente;
  if (s == nullptr || (s->Tipo != nodo::kGrupoNominal && s->Tipo != nodo::kPronombre)) return false;
  if (!TipoSemanticoAdmitePersona(s->TipoSemantico)) return false;
  // A prepositional phrase inside a noun group modifies the noun.
  return !(n->Tipo == nodo::kFrasePreposicional && n->Padre != nullptr && n->Padre->Tipo == nodo::kGrupoNominal);
}

uint8_t ObtenerCodigoDePreposicionDeClausula(const TRegGlobalEsp* e, const TNodoEsp* n) {
  if (n == nullptr || n->Tipo != nodo::kClausulaInfinitiva) return 0;
  const TNodoEsp* p = n->PrimerHijo;
  // Only the first child is examined, so a preposition later in the clause yields 0.
  if (p == nullptr || p->Tipo != nodo::kPreposicion) return 0;
  return ObtenerCodigoDePreposicionDeLectura(e, p->PrimeraPalabra, p->LecturaElegida);
}

bool VerboDeClausulaEsReflexivo(TRegGlobalEsp* e, TNodoEsp* n) {
  // The first verb child, of an infinitive clause or of any other clause.
  const TNodoEsp* v = n == nullptr ? nullptr : n->PrimerHijo;
  while (v != nullptr && v->Tipo != nodo::kVerbo) v = v->Siguiente;
  if (v == nullptr) return false;
  // Tense 9 is ruled out before the clitic is considered, so such a verb counts as not reflexive
  // even when its clitic would match.
  return ObtenerTiempoVerbalDeLectura(e, v->PrimeraPalabra, v->LecturaElegida) != 9 &&
         EsVerboConCliticoReflexivo(e, v->PrimeraPalabra, v->LecturaElegida);
}

bool EsExpresionSerEstarConAdjetivo(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t palabra,
                                    int32_t lectura) {
  // The reading is narrowed to 8 bits further down. Without this range check 256 would wrap to 0
  // and another reading would be consulted.
  if (lectura < 0 || lectura > 255) return false;
  if (ObtenerLongitudDeExpresion(e, palabra, lectura) <= 0 || ObtenerSubcategoriaDeLectura(e, palabra, lectura) <= 7)
    return false;
  if (!EmpiezaFormaEspanolaDeLecturaCon(e, palabra, lectura, 3, "ser") &&
      !EmpiezaFormaEspanolaDeLecturaCon(e, palabra, lectura, 5, "estar")) {
    return false;
  }
  // For these expressions the integer field of the reading is used as a word position, which is
  // then tested for category 'A'.
  const int32_t adjetivo = ObtenerValorEnteroDeLectura(e, palabra, static_cast<uint8_t>(lectura));
  return PalabraPuedeSerCategoria(contexto, e, adjetivo, 'A', 0);
}

bool EsExpresionVerbalSeguidaDePronombre(TArchivosDiccionario* contexto, TRegGlobalEsp* e,
                                         int32_t palabra, int32_t valorDeContexto, int32_t lectura) {
  // The two cheap tests on the reading come first, so the recognizer runs only for expressions
  // that qualify.
  if (ObtenerLongitudDeExpresion(e, palabra, lectura) <= 0 ||
      ObtenerSubcategoriaDeLectura(e, palabra, lectura) <= 7) {
    return false;
  }
  TNodoEsp* termino = nullptr;
  const bool hay = ServiciosDe(e).ReconocerTerminoDePreposicion(contexto, e, palabra + 1,
                                                                 valorDeContexto, termino);
  // Only the yes or no is wanted, so the recognized tree is released here before returning.
  LiberarListaDeNodos(e, termino);
  return hay;
}

}  // namespace parlino
