// Recognizer memo tables: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Gives TPosicionMemo or nil when the table is nil or has no item with that key.
int32_t BuscarEntradaDeMemoPorPosicion(TColeccion* lista, int32_t posicion);

// The first int32 of the record is the word position; context nodes are stored as summaries
// (TResumenDeContexto for the node compared by node summary, the 32-bit person/gender/type
// summary for the others).
int32_t CrearFirmaMemo1(TRegGlobalEsp* estado, int32_t firstWordResult,
                        TArchivosDiccionario* contexto);

// Gives new kind-10 signature record built the same way.
int32_t CrearFirmaMemo10(TRegGlobalEsp* estado, int32_t posicion, int32_t valor);

// The first int32 of the record is the word position; context nodes are stored as summaries
// (TResumenDeContexto for the node compared by node summary, the 32-bit person/gender/type
// summary for the others).
int32_t CrearFirmaMemo2(TRegGlobalEsp* estado, int32_t firstWordResult,
                        TArchivosDiccionario* contexto);

// The memo key of a prepositional-phrase call, built the same way.
int32_t CrearFirmaMemo3(TRegGlobalEsp* estado, int32_t posicion, int32_t valor);

// Gives new kind-5 signature record whose first field is the position (with the index of the
// word in the original word table, the scalar and byte arguments, a private copy of the text,
// summaries of the context nodes and of the context pair).
int32_t CrearFirmaMemo5(TRegGlobalEsp* estado, int32_t posicion, int32_t valor, const char* texto,
                        TArchivosDiccionario* contexto, TArchivosDiccionario* contexto2);

// Gives a new kind-6 signature record whose first field is the start position.
int32_t CrearFirmaMemo6(TRegGlobalEsp* estado, int32_t posicionInicial, int32_t tipoDePatron,
                        TArchivosDiccionario* contexto, TArchivosDiccionario* contexto2);

// The first int32 of the record is the word position; context nodes are stored as summaries
// (TResumenDeContexto for the node compared by node summary, the 32-bit person/gender/type
// summary for the others).
int32_t CrearFirmaMemo7(TRegGlobalEsp* estado, int32_t firstWordResult,
                        TArchivosDiccionario* contexto);

// The memo key of a noun-group call: the position, the word's index in the original word table,
// the flag and byte arguments, and summaries of the context nodes.
int32_t CrearFirmaMemo8(TRegGlobalEsp* estado, int32_t posicion, int32_t nounGroupRecognizerS);

// A TColeccion of TPosicionMemo items (limit 50, growth step 10).
TColeccion* CrearTablaMemo();

// Finds or adds the position item and pushes a new entry at the head of its chain; without a
// table both the signature and the copy are released.
void GuardarEnMemo(TRegGlobalEsp* estado, TColeccion*& lista, int32_t posicion, int32_t signature,
                   int32_t tipo, int32_t resultCopy);

// Frees a chain of entries with their signatures and subtrees; sets the head to nil.
void LiberarCadenaDeMemo(TRegGlobalEsp* estado, int32_t& chainHead);

// Frees every position item with its chain of TEntradaMemo (signatures and stored subtrees),
// then the table, and sets the variable to nil.
void LiberarTablaMemo(TRegGlobalEsp* estado, TColeccion*& lista);

}  // namespace parlino
