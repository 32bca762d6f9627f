// Senses that come from no dictionary entry: the literal sense of a token
// kept as written (numbers, symbols, bracketed text, "o'clock", unknown
// words), the proper-name sense of a capitalised word, and the stem tests
// that let -able and -ly words borrow the senses of their stem.
#pragma once

#include <cstdint>
#include <string>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Appends one literal sense whose English form and translation are the text
// ("en punto" for "o'clock"). With `categoria` 255 a word (token kind 1) or
// "#" becomes a noun of `subcategoria` (-tion words get a -ción feminine
// translation); otherwise the sense takes `categoria` (13 for numbers). The
// last two arguments are not read. (Also called AgregarAcepcionDeTexto.)
void AgregarAcepcionLiteral(TRegGlobalIng* estado, const char* texto, TColeccion* lista,
                            uint8_t categoria, uint8_t tipoDeFicha, uint8_t subcategoria,
                            uint8_t reservado1 = 0, uint8_t reservado2 = 0);

// Appends a proper-name noun sense (subcategory 5; 1 for "%") when the word
// qualifies under `modoMayusculas` (0 all capitals, 1 initial capital);
// `indice` receives its place in the list, -1 when none was added.
bool AgregarAcepcionNombrePropio(TRegGlobalIng* estado, const char* palabra, TColeccion* lista,
                                 uint8_t modoMayusculas, int32_t& indice);

// Decides whether the word gets a proper-name sense, from its senses and its
// neighbours' texts (null for none), and fixes that sense's gender.
// `tituloAbierto`: the sentence is title-like.
void ComprobarNombrePropio(TRegGlobalIng* estado, TColeccion* lista, const char* palabra,
                           const char* textoAnterior, const char* textoSiguiente,
                           uint8_t tituloAbierto);

// A kinship word, or "saint", "dear", "company", "co", "institution",
// "institute", "system", "corporation", "corp".
bool EsTituloOEntidad(const char* palabra);
// A noun sense written with an initial capital whose subcategory is neither
// 4 nor 5.
bool TieneSustantivoConMayuscula(const TColeccion* lista);

// At least 5 characters ending in "able" whose stem is a dictionary verb, or
// whose stem ending in z, s or t is one with "e" added ("usable": "use").
bool EsAdjetivoEnAble(TArchivosDiccionario* contexto, const char* palabra, std::string& raiz,
                      uint8_t agregadasPrimero);
// At least 3 characters ending in "ly" whose stem is a dictionary word: the
// bare stem, else the adjective the suffix respelt ("basically": basic,
// "hungrily": hungry, "reliably": reliable).
bool EsAdverbioEnLy(TArchivosDiccionario* contexto, const char* palabra, std::string& raiz,
                    uint8_t agregadasPrimero);

}  // namespace parlino
