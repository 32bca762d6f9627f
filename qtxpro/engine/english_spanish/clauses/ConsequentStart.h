// Where the consequent of a condition begins (*if you see him, tell him*, *when it rains, we
// stay*): the search that decides and records that position ahead of time, so that the rule
// that closes a condition and the parse driver keep the condition's words and the consequent's
// apart, and the tests built on it.
//
// The recorded start is PosicionDeThen (-1 none). While the consequent mark (PosicionThen) is set,
// a consequent has already begun and these tests leave the recorded start as they found it.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// `palabra` is the word after the condition (possibly a comma), `verbo` the condition's verb (-1
// none). True when a consequent begins there (after "then", a subject, or a comma and an
// imperative the clause verb allows); the recorded start then holds where it begins.
bool BuscarInicioDeConsecuente(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t verbo, int32_t palabra);

// True when no noun phrase starts at the current word or none that runs into a consequent; the
// recorded start is always left as it was.
bool NoHayConsecuenteTrasFraseNominal(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// After the subject and verb group at the current word, false when a consequent begins after
// the verb, its adjective phrase, its infinitive or its complements (or when there is no subject);
// the question rule calls it for its effect on the recorded start.
bool NoHayConsecuenteTrasSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                uint8_t relativa);

// The condition at `palabra` is followed by further conditions joined by "and", "or" or commas,
// and then by a comma and a consequent; the joiners passed then get the link mark 1.
bool ReconocerCondicionCoordinada(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t palabra);

// With an imperative clause verb, whether a consequent may start at the imperative `palabra`
// after a chain of coordinated imperatives: false when a consequent follows that chain instead.
bool ConfirmarConsecuenteImperativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    int32_t palabra);

}  // namespace parlino
