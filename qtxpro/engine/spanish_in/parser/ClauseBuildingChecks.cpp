/*
 * Holds two independent steps of clause building. One rewrites a finished clause in place, turning
 * the preposition of its pronominal phrase into an expression node; the other runs an infinitive
 * recognition purely as a test and discards the tree it produced.
 */
#include "qtxpro/engine/spanish_in/parser/ClauseBuildingChecks.h"

#include "qtxpro/engine/english_out/TreeNodes.h"
#include "qtxpro/engine/spanish_in/parser/ClauseRecognizer.h"
#include "qtxpro/engine/spanish_in/parser/NonFiniteClauses.h"
#include "qtxpro/engine/spanish_in/parser/VerbClausePredicates.h"

namespace parlino {

// TODO(BuscarUltimaPalabraVerbalTrasNucleo): not built yet; answers "nothing decided".
uint8_t BuscarUltimaPalabraVerbalTrasNucleo(TArchivosDiccionario*, TRegGlobalEsp*, TNodoEsp*, int32_t,
                                            uint8_t, uint8_t) {
  return {};
}

bool ConvertirPreposicionEnExpresion(TRegGlobalEsp* e, TNodoEsp*& clausula, TNodoEsp*&, uint8_t n) {
  if (e == nullptr || clausula == nullptr) return false;
  TNodoEsp* frase = BuscarFrasePronominalDeClausula(e, clausula);
  TNodoEsp* preposicion = frase == nullptr ? nullptr : frase->PrimerHijo;
  // The preposition must come first with a noun group right after it; any other shape leaves the
  // clause unchanged.
  if (preposicion == nullptr || preposicion->Tipo != nodo::kPreposicion || preposicion->Siguiente == nullptr ||
      preposicion->Siguiente->Tipo != nodo::kGrupoNominal) {
    return false;
  }
  // The expression takes the phrase's first word, so it must be created before that field moves
  // on. For a phrase over words 4 to 6 it gets 4, and the phrase then starts at its noun group.
  TNodoEsp* expresion = CrearNodoDeExpresion(e, frase->PrimeraPalabra, -1, 0, n + 1);
  InsertarHijoEnPosicion(clausula, expresion, 1);
  frase->PrimerHijo = preposicion->Siguiente;
  frase->PrimeraPalabra = frase->PrimerHijo->PrimeraPalabra;
  // Cutting the link first keeps the list release from also freeing the noun group, which now
  // belongs to the phrase.
  preposicion->Siguiente = nullptr;
  preposicion->Padre = nullptr;
  LiberarListaDeNodos(e, preposicion);
  return true;
}

// TODO(PrefiereGrupoNominalAClausula): not built yet; answers "nothing decided".
bool PrefiereGrupoNominalAClausula(TArchivosDiccionario*, TRegGlobalEsp*, TNodoEsp*, TNodoEsp*) {
  return {};
}

bool PuedeSeguirInfinitivoDePatron8(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t posicion,
                                    const TArgumentosDeClausula& a, int32_t palabra, uint8_t lectura,
                                    uint8_t pasada) {
  if (e == nullptr) return false;
  // This temporary node serves as the governing verb and is owned here, so it outlives the trial
  // clause freed below.
  TNodoPropio verbo(e, CrearNodoVerbo(e, palabra, lectura, 1));
  TArgumentosDeInfinitiva inf;
  inf.VerboRector = verbo.get();
  inf.TipoDeClausula = 8;
  inf.ModoRelativo = a.ModoRelativo;
  inf.IndicadorDeReconocedor = a.IndicadorDeReconocedor;
  inf.Antecedente = a.Antecedente;
  inf.Pasada = pasada;
  inf.Reflexivo = EsVerboConCliticoReflexivo(e, palabra, lectura);
  inf.Nivel = a.Nivel + 1;
  TNodoEsp* clausula = nullptr;
  const bool hay = ReconocerClausulaDeInfinitivo(ctx, e, posicion, inf, clausula) && clausula != nullptr;
  LiberarListaDeNodos(e, clausula);
  return hay;
}

}  // namespace parlino
