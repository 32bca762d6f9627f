/*
 * Resets the shared clause state when a relative clause opens before its subject is known, and
 * picks the Spanish form of "cual" from the person and gender of an antecedent.
 */
#include "qtxpro/engine/english_spanish/clauses/ClauseStepReader.h"

#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"

namespace parlino {

void AbrirClausulaRelativaSinSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  e->SujetoSubordinado = 1;
  e->ClausulaRelativa = 1;
  e->InicioDeSujeto = -1;
  e->FinDeConcordancia = -1;
  e->IndicadorDePasada2 = 0;
  e->SujetoRelativo = 1;
  AbrirNivelDeSujeto(contexto, e);
  e->InformeDeClausula = 0;
  e->SegundoSujeto = -1;
  e->PatronRelativo = 1;
  e->ComplementoIniciado = 0;
  e->SujetoPluralSubordinado = 0;
  e->VerboFinito = 0;
  e->NuevoNivelDeSujeto = 1;
}

const char* RelativoCualPara(TRegGlobalIng* e, int32_t antecedente) {
  // These defaults give "el cual" if the lookup leaves them untouched; person 6 with gender 2
  // gives "las cuales".
  int32_t persona = 3;
  int32_t genero = 0;
  ObtenerPersonaYGeneroDeAntecedente(e, antecedente, persona, genero);
  if (persona > 3) return genero == 2 ? "las cuales" : "los cuales";
  return genero == 2 ? "la cual" : "el cual";
}

}  // namespace parlino
