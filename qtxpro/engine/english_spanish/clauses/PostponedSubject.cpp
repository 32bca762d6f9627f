#include "qtxpro/engine/english_spanish/clauses/PostponedSubject.h"

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"

namespace parlino {

namespace {

// The verb group ending at `palabra` has a relative pronoun for its subject:
// "who", "which" or "that" committed right before it (adverbs and auxiliaries
// between them) and standing after its antecedent.
bool TieneRelativoPorSujeto(TRegGlobalIng* e, int32_t palabra) {
  int32_t p = palabra - 1;
  while (p >= 0 && (e->LetrasAsignadas[p] == 'K' || e->LetrasAsignadas[p] == 'C')) --p;
  if (p < 1 || e->LetrasAsignadas[p] != 'B') return false;
  const char antecedente = e->LetrasAsignadas[p - 1];
  if (antecedente != 'H' && antecedente != 'F') return false;
  const int32_t s = e->AcepcionElegida[p];
  return EsTextoInglesAcepcion(e, p, s, "who") || EsTextoInglesAcepcion(e, p, s, "which") ||
         EsTextoInglesAcepcion(e, p, s, "that");
}

}  // namespace

int32_t ProbarSujetoTrasVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t palabra, int32_t posicion, uint8_t indicador) {
  if (palabra < 0 || posicion <= palabra) return 0;
  // A relative clause has its subject before the verb: the noun phrase after
  // it is its object ("the man who has a car is rich"), and the verb after
  // that belongs to the main clause.
  if (TieneRelativoPorSujeto(estado, palabra)) return 0;
  int32_t fin = -1;
  uint8_t marca = 0;
  const bool sujeto =
      ReconocerSujeto(contexto, estado, 1, 0, 0, fin, marca, palabra + 1, 0, indicador, 0);
  return sujeto && fin == posicion ? 1 : 0;
}

}  // namespace parlino
