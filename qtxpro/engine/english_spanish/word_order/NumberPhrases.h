// English number words and phrases: the value of one number token, the
// Spanish cardinal of a digit string, and the number phrases the English
// lexical analysis reads as one word (twenty-one, two hundred and fifty,
// 3 million).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The translation subcategory of a number adjective.
inline constexpr uint8_t kSubcategoriaNumero = 8;

// The digits of a number phrase: positions 0..25 hold the number, in groups
// of three (units 23-25, thousands 20-22, millions 17-19, 10^9 14-16, 10^12
// 11-13); the rest is room.
using TCifras = std::array<char, 31>;
TCifras CifrasVacias();

// Deletes every ',' of the text.
void QuitarComas(std::string& texto);
// The value of one English number token (a figure, read without regard to
// the locale, or a number word); 0 when it is none. A figure that reads only
// without its commas loses them.
double ValorDeNumeroIngles(std::string& texto);
// The Spanish word of a digit as units (0), tens (1), hundreds (2) or the
// teens 11-19 (4); empty for '0', a non-digit or another kind.
std::string NombreDeCifra(char cifra, int32_t clase);
// The Spanish cardinal of the digit string; empty for 0.
std::string TextoDeCardinal(const TCifras& cifras);

// Gives result list of the text's entries of that part of speech ('M': verb entries of
// inflection tense 21), without entries of RasgoIngles2 13.
TDLLList* BuscarPalabraDeCategoria(TArchivosDiccionario* contexto, const char* texto, char letra,
                                   int32_t userwordsfirst);

// Gives true when the text's first adjective entry has a translation of subcategory 8, or,
// without adjective entries, the text is "million", "millions", "billion", "billions" or (with
// the flag) a number with separators. (Also called EsPalabraNumerica.)
bool EsPalabraDeNumero(TArchivosDiccionario* contexto, TRegGlobalIng* estado, const char* texto,
                       int32_t conCifras);

// Whether the tokens from `indice` spell a number (English number words and
// figures); when so fills `lista` with the number's senses and reports the
// last token used in `ultima`. (Also called LeerNumeroCompuesto.)
bool TraducirFraseNumerica(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t indice,
                           int32_t& ultima, TColeccion* fichas, TColeccion* lista, uint8_t signoA);

}  // namespace parlino
