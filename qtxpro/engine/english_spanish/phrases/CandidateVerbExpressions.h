// Questions and pruning over the candidate verb expressions that the last
// search left in the sentence state (entries 1..NumeroDeExpresiones). Every
// operation works on the candidates of one length L, normally the working
// length `ValorExpresionesCandidatas`, and names a candidate by its 1-based
// number; a search writes its out argument only when it finds one.
//
// Two groups of translation subcategories recur: with the object flag set,
// subcategories below 8; with it clear, above 7 or exactly 5.
#pragma once

#include <cstdint>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

bool BuscarExpresionPorTraduccion(TRegGlobalIng* estado, int32_t l, const char* texto,
                                  int32_t& numero);
bool BuscarExpresionPorSubcategoria(TRegGlobalIng* estado, int32_t l, int32_t codigo,
                                    int32_t& numero);
bool BuscarExpresionPorRestriccion(TRegGlobalIng* estado, int32_t l, int32_t codigo,
                                   int32_t& numero);
bool BuscarExpresionPorConstruccion(TRegGlobalIng* estado, int32_t l, int32_t tipo,
                                    int32_t& numero);
bool BuscarExpresionPorConstruccionYGrupo(TRegGlobalIng* estado, int32_t l, int32_t tipo,
                                          uint8_t objectFlag, int32_t& numero);
// By second attribute (the callers ask for 14).
bool BuscarExpresionCandidata(TRegGlobalIng* estado, int32_t l, int32_t valor, int32_t& numero);
// By first class byte: the entry's number byte, kept as the candidate's construction type.
inline bool BuscarExpresionCandidataPorClase(TRegGlobalIng* estado, int32_t l, uint8_t clase,
                                             int32_t& numero) {
  return BuscarExpresionPorConstruccion(estado, l, clase, numero);
}
// Entry flag k (1..8) set.
bool BuscarExpresionConMarca(TRegGlobalIng* estado, int32_t l, int32_t k, int32_t& numero);
// In the group, with a Spanish text ending in a preposition.
bool BuscarExpresionConPreposicion(TRegGlobalIng* estado, int32_t l, uint8_t objectFlag,
                                   int32_t& numero);
bool BuscarExpresionAcabadaEnPreposicion(TRegGlobalIng* estado, int32_t l, int32_t& numero);
// The first candidate of length L whose Spanish text holds its own complement
// ("estirar la pata", "hacer la compra"): several words, the last neither a
// preposition nor "que", so nothing after it is awaited.
bool BuscarExpresionConComplementoPropio(TRegGlobalIng* estado, int32_t l, int32_t& numero);
// The first candidate of length L and second attribute 14 whose Spanish is a
// copula ending in a preposition ("be about to": "estar a punto de"): it takes
// the infinitive after its preposition, not an attribute.
bool BuscarCopulaAcabadaEnPreposicion(TRegGlobalIng* estado, int32_t l, int32_t& numero);
// No final preposition; subcategory 1, 2 or 5 for type 1, 8 to 11, 5 or 3 for
// type 2; any other type finds nothing.
bool BuscarExpresionSinPreposicion(TRegGlobalIng* estado, int32_t l, int32_t tipo,
                                   int32_t& numero);
// Another construction type; subcategory below 6 with the flag, above 5
// without.
bool BuscarExpresionDeOtraConstruccion(TRegGlobalIng* estado, int32_t l, int32_t tipoExcluido,
                                       uint8_t flag, int32_t& numero);
// Type 1 prefers subcategory 1, then 2, then 5; type 2 prefers 11, 10, 9, 8,
// 5, 3. Any other type leaves diagnostic code 7.
bool BuscarExpresionPorSubcategoriaPreferida(TRegGlobalIng* estado, int32_t l, int32_t tipo,
                                             int32_t& numero);

// The first candidate whose demand accepts the complement class (0 and 5
// mean any): with the object flag, group A against the complement
// restriction; without, group B against it, or subcategory 5 against the
// first attribute. The strict pass runs first when Sensitivity is above 2.
bool ElegirExpresionCandidata(TRegGlobalIng* estado, int32_t l, int32_t complementClass,
                              uint8_t objectFlag, int32_t singlePass, int32_t& valor);
bool ElegirExpresionCandidataConAtributo(TRegGlobalIng* estado, int32_t l,
                                         int32_t complementClass, int32_t atributo,
                                         uint8_t objectFlag, int32_t singlePass,
                                         int32_t& valor);
bool ElegirExpresionCandidataConPreposicion(TRegGlobalIng* estado, int32_t l,
                                            int32_t complementClass, uint8_t objectFlag,
                                            int32_t& valor);

// Removes the candidates of length L and that construction type, except, for
// type 2, those of subcategory 5 (unless `alsoSubcategory5`) and, for type 1,
// "get to" when `keepGet`; the working length becomes the longest left not
// above L.
void DescartarExpresionesCandidatas(TRegGlobalIng* estado, int32_t tipo, int32_t l, int32_t keepGet,
                                    int32_t alsoSubcategory5);
// The candidates of length L and construction type 1 right after the verb,
// where the class byte's 1 marks both an expression taking an infinitive and
// a phrasal verb whose object may stand before its particle: only the first
// go; a phrasal verb whose particle follows its verb stays ("gave up the
// habit").
void DescartarExpresionesConInfinitivoTrasVerbo(TRegGlobalIng* estado, int32_t l);
// Whether an expression's English text ends in an adverb particle ("give up",
// "turn off").
bool TerminaEnParticula(const char* textoIngles);
// The same, never removing a candidate of second attribute 14.
void DescartarExpresionesCandidatasSalvoAtributo14(TRegGlobalIng* estado, int32_t tipo, int32_t l,
                                                   int32_t keepGet, int32_t alsoSubcategory5);
void DescartarExpresionesPorGrupo(TRegGlobalIng* estado, int32_t l, uint8_t objectFlag);
void DescartarExpresionesDeAtributo14(TRegGlobalIng* estado, int32_t l);
void DescartarExpresionesDeConstruccion2(TRegGlobalIng* estado, int32_t l);
// True when a candidate of subcategory above 6 was removed.
bool DescartarExpresionesDeSubcategoriaMayor(TRegGlobalIng* estado, int32_t l);

// Removes candidate n; the later ones move down by one.
void QuitarExpresionCandidata(TRegGlobalIng* estado, int32_t n);

// Steps the working length down to the next shorter candidate; false when
// there is none.
bool ReducirExpresionCandidata(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
