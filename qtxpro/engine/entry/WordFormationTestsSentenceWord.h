// Word-formation tests and the sentence word list: part of the engine entry and English analysis.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>
#include <string>

#include "common/MiTira.h"
#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// When the character at the 1-based position is the double quote (34), the position lies more
// than one character after the lower bound, the character before it is a sentence sign and the
// one before that is not, the quote and that sign change places ("end." + quote becomes
// "end" + quote + "."). Anything else leaves the text as it is.
void AdelantarComillaDeCierre(std::string& texto, int32_t lowerBound, int32_t posicion);

// True when the text contains '-' or an en or em dash.
bool ContieneGuion(const char* texto);

// The first word of the text (up to a dash or blank) is a verb form: true
// when its de-conjugation gives entries; `forma` is 20 (participle, also a
// regular past), 21 (gerund) and so on, or 0.
bool FormaVerbalDePrimeraPalabra(TArchivosDiccionario* contexto, const char* texto,
                                 uint8_t& forma);
// At least 3 characters ending in "ed", ignoring case.
bool TerminaEnEd(const char* texto);
// The first word (up to a dash or blank) is an English preposition entry.
bool EmpiezaConPreposicion(TArchivosDiccionario* contexto, const char* texto,
                           uint8_t agregadasPrimero);
// The text has a dash or blank after its first character and its last word
// has entries through the de-conjugating lookup.
bool UltimaPalabraEnDiccionario(TArchivosDiccionario* contexto, const char* texto);

// The dictionary library's Femenizar and Pluralizar applied to a growable
// text: the text is copied into a buffer 20 bytes longer, changed there and
// stored back. Nothing changes while the library is not bound.
void FemenizarTira(TTira& texto, uint8_t conservarUltima, uint8_t unaMas, uint8_t categoria,
                   uint8_t pararTrasCambio, uint8_t formaDeArticulo, uint8_t simple);
void PluralizarTira(uint8_t ingles, TTira& texto, uint8_t categoria, uint8_t tipoPlural,
                    uint8_t unaMas, uint8_t pararTrasCambio, uint8_t formaDeArticulo,
                    uint8_t consonanteS);

// Removes the enclosing "[" ... "]" and the blanks around them, in place, when the text starts
// with "[" and ends with "]".
void QuitarCorchetes(const char*& texto);

}  // namespace parlino
