// The noun group in English order: what follows the noun in Spanish moves in
// front of it ("la casa blanca" -> "the white house") unless it must stay
// after it (a participle: "la casa vendida ayer"), with the group's clauses
// handed to their transfers.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// `modo` 1 joins the words put before the head with hyphens (a noun
// complement moved in front of its noun).
void TransferirGrupoNominal(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* dueno,
                            uint8_t modo, TNodoEsp* grupo);

// The adjective stays after its noun: a participle, or an adjective whose
// English form is not a word of its own in the English dictionary.
bool EsAdjetivoPosnominalFijo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                              const TNodoEsp* nodo);

// The reading's hyphen mark (the word is written with "-" after it); 0 out of range.
uint8_t ObtenerMarcaDeGuionDeLectura(const TRegGlobalEsp* estado, int32_t palabra,
                                     int32_t lectura);
void PonerMarcaDeGuionDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                uint8_t valor);

// Splits the leading determiners off the reading's multi-word English form
// ("the dog" -> "dog", with "the" in `separado`); true when something was
// split or the form was cut to its noun.
bool SepararDeterminantesDeFormaInglesa(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                        int32_t palabra, TTira& separado, int32_t lectura);

// "lo que dijo": the clause's verb names its own subject unless one was
// carried to it.
void SujetoPropioSinAntecedente(TNodoEsp* clausula);


uint8_t ObtenerMarcaDeGenitivo(const TNodoEsp* nodo);
void PonerMarcaDeGenitivo(TNodoEsp* nodo, uint8_t valor);

}  // namespace parlino
