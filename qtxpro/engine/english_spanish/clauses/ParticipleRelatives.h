// Link mark, participle relatives and is/has senses: part of the English clause and complement
// rules.
#pragma once

#include <cstdint>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Gives a contracted "'s" at the position the verb senses of "is" (kind 1) or "has" (kind 2) from
// the dictionary, with the enclosure mark and the covered tokens of its first sense. Another kind
// or a position outside the sentence looks nothing up.
void AgregarAcepcionesDeIsOHas(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t posicion, int32_t tipo);

// Link mark (1 ends a coordinated run).
uint8_t ObtenerMarcaDeEnlaceAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// Sets the link-mark byte of the sense (the driver and the relative step write 1 on a comma that
// ends a that-clause without "that").
void PonerMarcaDeEnlaceAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                uint8_t valor);

// Reads the translation of sense a of word v again from its dictionary record; false (the sense
// unchanged) when the sense or its record is missing.
bool RecargarTraduccionAcepcion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t palabra, int32_t acepcion);

// A translation of more than one word whose participle ("-ado", "-ido", "-cho", "-to", "-so") is
// followed by a word that is no Spanish preposition ("dado vuelta").
bool TieneParticipioSinPreposicion(const TTira& texto);

// A past participle after a noun (target-order index t) said as a Spanish relative clause: the
// article and " que " or " que se " go before the reloaded translation, a final preposition
// moving before them ("al que se"); with `indicador` the relative at output index `salida` becomes
// "quien". True when the participle was rewritten.
bool PonerRelativoEnParticipio(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t indiceDestino, int32_t salida, uint8_t persona,
                               uint8_t genero, uint8_t indicador);

// A regular past participle right after a noun that heads a reduced relative clause ("the
// festival organised by the city was big", "a letter signed by the president", "the money spent
// on food was lost") is fixed to its participle reading before the parse: read as the preterite
// it is written the same as, it became the main verb of the clause. Only where the participle of
// a transitive verb is followed by an agent with "by" or a phrase with a preposition, and the
// sentence keeps a main verb elsewhere: after the complement, or before the noun phrase, after a
// preposition or a verb ("The city organised a festival" keeps its preterite).
void LeerParticipiosDeRelativoReducido(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// Word w is such a participle committed as the adjective right after its noun ("a man called |
// John"): the phrase after it is its own complement, not one more of the clause's verb.
bool EsParticipioTrasSuNombre(TRegGlobalIng* estado, int32_t w);

}  // namespace parlino
