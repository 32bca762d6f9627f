// The engine's character classes and the tests that decide, inside running
// text, whether a sign separates words and whether it ends a sentence. The
// tokenizer uses them to keep e-mail addresses, decimal numbers, paths and
// abbreviations inside one word; the document's sentence list uses them to
// cut a document into sentences and paragraphs.
//
// Most tests come in two forms. The string form reads a text with 1-based
// positions: the sign at `pos` and the lower bound `inicio`, before which
// nothing is read. The pointer form (name ending in EnTexto) reads a
// zero-terminated text from the pointer `inicio` on, the sign given by its
// address; the terminating zero is the end of the text. Tests that consult
// the dictionary take the database context and the language `idioma`
// (1 English, 0 Spanish).
#pragma once

#include <cstdint>
#include <string_view>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Upper case of a-z and á é í ñ ó ú ü; every other character unchanged.
char MayusculaEspanol(char c);
// Every character that is not a word character (A-Z, a-z, 0-9, "$", the
// other letters of cp1252: À-ÿ but × and ÷, Š š Œ œ Ž ž Ÿ, and the mark of a
// character cp1252 cannot hold, common/Cp1252.h); control characters are
// separators.
bool EsSeparadorDePalabra(char c);
// ! " . : ; ? ¡ ¿
bool EsSignoDeOracion(char c);
// a-z and á é í ñ ó ú.
bool EsMinuscula(char c);
// A-Z and Á É Í Ñ Ó Ú.
bool EsMayuscula(char c);
// CR or LF.
bool EsFinDeLinea(char c);

// Writes into `texto` the Spanish form of English word prefix `codigo`
// (1..40); `categoria` is the code of the sense's category (below 9: not a
// verb).
void ObtenerPrefijoEspanol(int32_t codigo, uint8_t categoria, TTira& texto);

// Whether the separator at the position cuts words (false inside an e-mail
// address, a number such as 1.5, 1,000 or 10:30, a path or an unknown pair
// such as km/h).
bool EsSignoDeCorte(TArchivosDiccionario* contexto, std::string_view texto, int32_t inicio,
                    int32_t pos, uint8_t idioma);
bool EsSignoDeCorteEnTexto(TArchivosDiccionario* contexto, const char* inicio, const char* signo,
                           uint8_t idioma);

// The slash at the position belongs to a path (name.ext/page, c:\dir\file).
bool EsBarraDeRuta(std::string_view texto, int32_t inicio, int32_t pos);
bool EsBarraDeRutaEnTexto(const char* inicio, const char* signo);
// The slash follows capitals and precedes a digit (ISO/9001).
bool EsBarraTrasSiglas(std::string_view texto, int32_t inicio, int32_t pos);
bool EsBarraTrasSiglasEnTexto(const char* inicio, const char* signo);
// Neither the word before the slash nor the word after it is an entry of the
// dictionary (km/h).
bool EsBarraEntreDesconocidas(TArchivosDiccionario* contexto, std::string_view texto,
                              int32_t inicio, int32_t pos, uint8_t idioma);
bool EsBarraEntreDesconocidasEnTexto(TArchivosDiccionario* contexto, const char* inicio,
                                     const char* signo, uint8_t idioma);

// Whether the sentence sign at the position ends a sentence ("Mr.",
// "Inc.", an ellipsis followed by a small letter, "XVI." do not).
bool EsFinDeOracion(TArchivosDiccionario* contexto, uint8_t idioma, std::string_view texto,
                    int32_t inicio, int32_t pos);
bool EsFinDeOracionEnTexto(TArchivosDiccionario* contexto, uint8_t idioma, const char* inicio,
                           const char* signo);
// The text holds a mark (. ? !) that ends a sentence.
bool ContieneFinDeOracion(TArchivosDiccionario* contexto, uint8_t idioma, const char* texto);

// The text before `pos` does not already end with a sentence end.
bool FaltaFinDeOracionAntes(TArchivosDiccionario* contexto, uint8_t idioma, std::string_view texto,
                            int32_t inicio, int32_t pos);
// After `pos` only cutting separators stand before a line break, and the
// next line starts with a capital.
bool LineaAcabaYSigueMayuscula(TArchivosDiccionario* contexto, std::string_view texto, int32_t pos,
                               uint8_t idioma);
// The line after the line-break character at `pos` starts with a capital.
bool SiguienteLineaEmpiezaConMayuscula(TArchivosDiccionario* contexto, std::string_view texto,
                                       int32_t pos, uint8_t idioma);
// The line break at `pos` ends a paragraph: the next line is indented or
// empty.
bool EsCorteDeParrafo(TArchivosDiccionario* contexto, std::string_view texto, int32_t pos,
                      uint8_t idioma);

// The word is an inflected Spanish verb form.
bool EsFormaVerbalEspanola(TArchivosDiccionario* contexto, const char* palabra);

}  // namespace parlino
