// Word-formation tests: the stems of derived words (comparatives and
// superlatives, -less, -ness, agent nouns), tests on the first or last word
// of a text, and small text operations (brackets, dashes, a closing quote
// moved before the sentence sign) that the English lexical analysis uses
// once the plain lookups have failed.
#pragma once

#include <cstdint>
#include <string>

#include "common/MiTira.h"

#include "qtxpro/engine/core/EngineTypes.h"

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

// The first non-blank character is "[" and the last non-blank one "]".
bool EstaEntreCorchetes(const char* texto);
// When EstaEntreCorchetes holds, removes in place the "[" with the blanks
// around it and the "]" with the blanks before it.
void QuitarCorchetes(TTira& texto);

// Comparative, superlative or -less stem: `codigo` 2 for -est, 1 for -er (4
// after "less"), 3 for -less, 0 when no ending matched; true when the stem
// (left in `raiz`) is a dictionary word.
bool BuscarRaizDeComparativo(TArchivosDiccionario* contexto, uint8_t agregadasPrimero,
                             const char* palabra, std::string& raiz, int32_t& codigo,
                             const TColeccion* fichas, int32_t indice);
// -ness / -nesses noun whose stem (final i read as y) is an English adjective.
bool EsSustantivoEnNess(TArchivosDiccionario* contexto, const char* palabra, std::string& raiz,
                        uint8_t& plural, uint8_t agregadasPrimero);
// Agent noun in -tor / -r (and their plurals) whose stem is, or is taken to
// be, a verb; the stem is left in `raiz`.
bool EsSustantivoAgente(TArchivosDiccionario* contexto, const char* palabra, std::string& raiz,
                        uint8_t& plural, uint8_t agregadasPrimero);
// The character before the last word is a blank and the whole text is an
// English noun entry.
bool EsSustantivoCompuestoConEspacio(TArchivosDiccionario* contexto, const char* texto);

// A new list (never null) of the dictionary entries whose inflected forms
// match the word, with tense and person in Flexion; empty for words of
// fewer than 2 or of 100 and more characters, and for a text of 50 or more
// characters with blanks other than one trailing blank. (Also called
// BuscarEntradasInglesas.)
TDLLList* BuscarConDesconjugacion(TArchivosDiccionario* contexto, const char* palabra,
                                  uint8_t agregadasPrimero);

}  // namespace parlino
