// Number phrases in the lexical analysis: part of the Spanish word order, agreement and further
// English rules. Only what other parts of the engine call is declared so far; each routine answers
// "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Gives result list of the text's entries of that part of speech ('M': verb entries of
// inflection tense 21), without entries of RasgoIngles2 13.
TDLLList* BuscarPalabraDeCategoria(TArchivosDiccionario* contexto, const char* texto, char letra,
                                   int32_t userwordsfirst);

// Gives true when the text's first adjective entry has a translation of subcategory 8, or,
// without adjective entries, the text is "million", "millions", "billion", "billions" or (with
// the flag) a number with separators. (Also called EsPalabraNumerica.)
bool EsPalabraDeNumero(TArchivosDiccionario* contexto, TRegGlobalIng* estado, const char* texto,
                       int32_t allowfigures);

// Gives true when the tokens from index spell a number (English number words and figures); it
// fills the word's sense list and reports the last token used. (Also called
// LeerNumeroCompuesto.)
bool TraducirFraseNumerica(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                           int32_t firstTokenIndex, int32_t& last, int32_t tokens,
                           uint8_t* acepciones, int32_t twoOptionBytesPassed);

}  // namespace parlino
