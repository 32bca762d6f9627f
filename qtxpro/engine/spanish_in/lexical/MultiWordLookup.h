// Multi-word dictionary lookup: the dictionary's expressions ("a pesar de",
// "sin embargo") found at a word and turned into readings of that word.
// The search for an expression is not built yet and finds nothing; the
// reading construction of a looked-up text is.
#pragma once

#include <cstdint>
#include <string>

#include "qtxpro/engine/core/EngineTypes.h"
#include "qtxpro/engine/spanish_in/lexical/NonVerbReadings.h"

namespace parlino {

// The longest expression the tokens after a word spell: its text, its
// further word count and its written-form marks. False when none.
bool BuscarExpresionMultipalabra(TArchivosDiccionario* contexto, const char* palabra,
                                 int32_t posicion, int32_t claseDeExpresion,
                                 const TColeccion* fichas, int32_t siguiente, std::string& expresion,
                                 int32_t& palabras, bool admitirVerbos, uint8_t agregadasPrimero,
                                 bool& plural, bool& femenino);

// Looks the text up and has the entries that stay made into readings of the
// word at `palabra` (see NonVerbReadings.h for `opciones`: marks, span,
// capitals). In expression mode relative and linking expressions are
// dropped, and noun or adjective expressions whose first word stands alone
// in the dictionary are set aside in a note unless the context asks for
// them. `codigoDeSufijo` and `banderasDeSufijo` filter a text reached by
// suffix stripping. True when readings were made.
bool CrearLecturasDeExpresion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                              const char* texto, int32_t palabra, TColeccion* lecturas,
                              bool modoExpresion, uint8_t codigoDeSufijo, uint8_t banderasDeSufijo,
                              const TOpcionesDeCategoria& opciones);

}  // namespace parlino
