// Multi-word dictionary lookup: the dictionary's expressions ("a pesar de",
// "sin embargo") found at a word and turned into readings of that word.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qtxpro/engine/core/EngineTypes.h"
#include "qtxpro/engine/spanish_english/lexical/NonVerbReadings.h"

namespace parlino {

// The longest word a search starts from; a longer one finds nothing.
inline constexpr size_t kMaxPalabraDeExpresion = 100;
// Expression class that asks the search to look the word up first.
inline constexpr int32_t kBuscarPalabraPrimero = -5;

// What one search leaves its caller besides the expression: the "," tokens
// passed over inside it.
struct TResultadoDeExpresion {
  int32_t ComasSaltadas = 0;
};
void LimpiarResultadoDeExpresion(TResultadoDeExpresion& resultado);

// The longest expression the tokens from `siguiente` on complete after the
// word: its text, its further word count (commas passed over included) and
// its written-form marks, which are only ever set. `posicion` and
// `claseDeExpresion` are the word's entry's (kBuscarPalabraPrimero to look
// it up). False when none.
bool BuscarExpresionMultipalabra(TArchivosDiccionario* contexto, const char* palabra,
                                 int32_t posicion, int32_t claseDeExpresion,
                                 const TColeccion* fichas, int32_t siguiente, std::string& expresion,
                                 int32_t& palabras, bool admitirVerbos, uint8_t agregadasPrimero,
                                 bool& plural, bool& femenino,
                                 TResultadoDeExpresion* resultado = nullptr);

// The records of a search for the headwords from entry `posicion` on that
// an expression of class `clase` continues with (1 sequential, twenty
// records; 2 binary; 3 binary with the user's entries; any other: none),
// `prefijo` as the search takes it; the searches themselves are remembered
// (core/DictionaryWrappers.h).
std::vector<TRegistroPalabra> RegistrosDesdePosicion(TArchivosDiccionario* contexto,
                                                     const char* texto, int32_t clase,
                                                     int32_t posicion, uint8_t prefijo);

// The singular (`plural`) or else the masculine form the dictionary gives
// for a Spanish text, remembered per thread for the dictionary it was read
// from (core/DictionaryMemo.h); false, and `forma` empty, when it gives none.
bool FormaBaseEspanola(TArchivosDiccionario* contexto, const char* texto, bool plural,
                       bool agregadasPrimero, std::string& forma);

// The first "de el" ("a el") that is whole words becomes "del" ("al"); at
// most one per call. "de ella" stays as it is. A capital "De el" ("A el")
// keeps its capital: "Del" ("Al").
void ContraerDeElAEl(std::string& texto);

// The expression starts the sentence (the original word table is still
// empty) and is a noun followed by an adjective, both in the dictionary.
bool EsSustantivoMasAdjetivoInicial(TArchivosDiccionario* contexto, const char* texto,
                                    const TColeccion* tablaOriginal);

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
