/*
 * Answers yes-or-no questions about the words around a clause verb and, in two functions, changes
 * the analysis state. The tests work from the sense lists, the committed letters, the role marks
 * and the chosen senses. One backward walk to "it" or "that" serves both the plain test and the
 * step that asks for the subjunctive. The inverted-conditional step copies the clause verb's
 * features before it blanks that verb, so it must run while the verb is still recorded.
 */
#include "qtxpro/engine/english_spanish/clauses/SmallClauseTests.h"

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseComplementStep.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"

namespace parlino {

namespace {

// Categories match the committed letters counted from 'A': 7 is 'H' and 10 is 'K'.
constexpr uint8_t kCategoriaNombre = 7;
constexpr uint8_t kCategoriaVerbo = 10;

bool EnOracion(TRegGlobalIng* e, int32_t p) { return p >= 0 && p < ContarPalabrasDeOracion(e); }

bool EsElegida(TRegGlobalIng* e, int32_t p, const char* texto) {
  return EsTextoInglesAcepcion(e, p, e->AcepcionElegida[p], texto);
}

// From `desde` back over committed adverbs, commas and copulative conjunctions (stopping at word
// 0): that word is "it" or "that".
bool ItOThatDesde(TRegGlobalIng* e, int32_t desde) {
  // With "it" at 0, a comma at 1 and an adverb at 2, starting from 2 passes both and compares word
  // 0. The loop never tests the letter of word 0, and a negative start fails the final check.
  int32_t p = desde;
  while (p > 0) {
    const char letra = e->LetrasAsignadas[p];
    const bool paso = letra == 'C' || letra == ',' ||
                      (letra == 'B' && ObtenerSubcategoriaAcepcion(e, p, e->AcepcionElegida[p]) == 1);
    if (!paso) break;
    --p;
  }
  return p >= 0 && (EsElegida(e, p, "it") || EsElegida(e, p, "that"));
}

}  // namespace

bool EsSoloNombrePropio(TRegGlobalIng* estado, int32_t palabra) {
  if (!EnOracion(estado, palabra)) return false;
  const int32_t n = ContarAcepciones(estado, palabra);
  // An empty list would otherwise fall through the loop and count as a proper noun.
  if (n == 0) return false;
  for (int32_t j = 0; j < n; ++j) {
    const TRegAcepcion* r = RegistroDeAcepcion(estado, palabra, j);
    if (r->Categoria != kCategoriaNombre || (r->Subcategoria != 4 && r->Subcategoria != 5)) {
      return false;
    }
  }
  return true;
}

bool TieneAcepcionVerbalDeSubcategoria(TRegGlobalIng* estado, int32_t palabra,
                                       int32_t subcategoria) {
  if (!EnOracion(estado, palabra)) return false;
  for (int32_t j = 0;; ++j) {
    const TRegAcepcion* r = RegistroDeAcepcion(estado, palabra, j);
    if (r == nullptr) return false;
    if (r->Categoria == kCategoriaVerbo && r->Subcategoria == subcategoria && r->PalabrasExtra == 0) {
      return true;
    }
  }
}

bool EsNombreConDemostrativo(TRegGlobalIng* estado, int32_t posicion) {
  TRegGlobalIng* e = estado;
  if (!EnOracion(e, posicion)) return false;
  int32_t p = posicion;
  // Words of any other letter, and nouns with another role mark, are passed over, so the noun
  // found may lie well before the position.
  while (p >= 0 && !(e->LetrasAsignadas[p] == 'H' &&
                     (e->FuncionDePalabra2[p] == 'H' || e->FuncionDePalabra2[p] == 'S'))) {
    --p;
  }
  if (p < 0) return false;
  while (p > 0 && (e->LetrasAsignadas[p - 1] == 'A' || e->LetrasAsignadas[p - 1] == 'H')) --p;
  // For letters A, A, H with the marked noun at 2, the run starts at 0 and that word is compared.
  // A run that opens with a noun fails.
  return e->LetrasAsignadas[p] == 'A' && (EsElegida(e, p, "this") || EsElegida(e, p, "that"));
}

bool HayItOThatAntes(TRegGlobalIng* estado, int32_t posicion, int32_t posicion2) {
  if (posicion != posicion2 || posicion <= 0 || !EnOracion(estado, posicion)) return false;
  return ItOThatDesde(estado, posicion - 1);
}

void MarcarVerboPronominalTrasItOThat(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  const int32_t v = estado->VerboDeClausula;
  // Word 0 has nothing before it to examine, so a verb there is refused like an unset one.
  if (v <= 0 || !EnOracion(estado, v)) return;
  if (!ItOThatDesde(estado, v - 1) || EsPronominalPrimeraAcepcion(estado, v) == 0) return;
  AjustarSubcategoriaDePalabra(contexto, estado, v, 11);
  estado->SubjuntivoPendiente = 1;
}

void PonerSiCondicional(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra,
                        int32_t acepcion) {
  TRegGlobalIng* e = estado;
  if (e->ValorVerboDeClausula3 != 3) return;
  if (!ReconocerAdverbiosYParticipio(contexto, e, palabra - 1, nullptr, nullptr, 6)) return;
  const int32_t v = e->VerboDeClausula;
  if (!EnOracion(e, v)) return;
  // The verb's chosen sense supplies the slots and the participle's person mode, so all of these
  // reads come before the verb is blanked.
  const int32_t sv = e->AcepcionElegida[v];
  const int32_t n = e->NivelDeSujetoActual;
  auto& r = e->RanurasDeSujeto;
  r.PersonaDeSujeto[n] = static_cast<uint8_t>(ObtenerPersonaAcepcion(e, v, sv));
  r.RasgoVerbalDeSujeto[n] = static_cast<uint8_t>(ObtenerRasgoVerbalAcepcion(e, v, sv));
  r.GeneroDeSujeto[n] = static_cast<uint8_t>(ObtenerGeneroAcepcion(e, v, sv));
  // The alternate slots get the same values, so both sets agree on the subject.
  r.PersonaDeSujetoAlterna[n] = r.PersonaDeSujeto[n];
  r.RasgoVerbalDeSujetoAlterno[n] = r.RasgoVerbalDeSujeto[n];
  r.GeneroDeSujetoAlterno[n] = r.GeneroDeSujeto[n];
  PonerModoDePersonaAcepcion(e, palabra, acepcion, ObtenerModoDePersonaAcepcion(e, v, sv));
  AnularCategoriaDePalabra(e, v);
  // The "si" the inverted clause put before the verb moves with it: left on
  // the blank verb it would keep the subject's word from opening the sentence.
  e->Salidas[v].TextoInsertado.AssignPChar("");
  if (EnOracion(e, v + 1)) {
    e->Salidas[v + 1].ClaseDeInsercion = 1;
    e->Salidas[v + 1].TextoInsertado.AssignPChar("si");
  }
  // With -1 recorded, a repeated call stops at the sentence test before it rewrites the slots.
  e->VerboDeClausula = -1;
  PonerTiempoVerbalAcepcion(e, palabra, acepcion, 16);
}

}  // namespace parlino
