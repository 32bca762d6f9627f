// Sense-list queries of the lexical analysis: part of the Spanish word order, agreement and further
// English rules. Only what other parts of the engine call is declared so far; each routine answers
// "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Gives index of the first sense of word a with the letter ('J': conjugated verb with tense and
// person below 2; 'M': conjugated verb of tense 21) and subcategory; -1 none.
int32_t BuscarAcepcionDeCategoria(int32_t senseLists, int32_t palabra, char letra,
                                  int32_t subcategory1);

// The same with a subcategory above the value.
int32_t BuscarAcepcionDeCategoriaMayor();

// Gives index of the first sense whose English form is the text, or -1 (the callers ask for
// "'s", "other", "long", "short", "old").
int32_t BuscarAcepcionPorTexto(int32_t perWordSenseLists, int32_t palabra, const char* texto);

// Gives index of a conjugated-verb sense of plural type 3, or of plural type 1 with one of
// "lament", "regret", "expect", "insinuate", "long", "plan", "despise", "justify", "condemn",
// "imagine", or "see", "mean", spanning no further words; -1 none. (Also called
// BuscarVerboDeClaseSubordinante.)
int32_t BuscarAcepcionVerboDeOracion(int32_t senseLists, int32_t palabra);

// Sets the kind of the hyphen compound formed by the words first..last from the categories of
// their readings: 0 when they form no recognised pattern, otherwise one of 1 to 8 (for example 8
// for a noun followed by a participle, 2 for adverbs followed by ... (Also called
// ClasificarCompuestoConGuion.)
void ClasificarSegmento(int32_t lists, int32_t& codigo, int32_t last, int32_t first);

// Gives false when the word's first noun sense has number 2, or number 1 and the next text is
// not "than" and the previous word's senses forbid a numeral reading; true otherwise. (Also
// called PermiteNumeral.)
bool ComprobarSustantivoAnteSiguiente(TArchivosDiccionario* contexto, TColeccion* lista,
                                      TColeccion* lista2, uint8_t option, const char* texto);

// .40, the index of the entry of PrefijosIngleses that equals the text, 0 none. (Also called
// EsPrefijoIngles.)
int32_t IndicePrefijo(const char* texto);

// .40, the index of the first entry of PrefijosIngleses with which the text begins, 0 none (the
// table order decides: "extra" before "ex", "retro" before "re", "under" before "un"). (Also
// called BuscarPrefijoIngles.)
int32_t IndicePrefijoInicial(const char* texto);

// False when the opening word has a reading "'s", "'m", "'ll", "'d" or another contraction piece
// (the quote is an apostrophe), or when a multiword reading of some word before the closing word
// spans up to or past it; true otherwise. (Also called EncierroEsValido.)
bool NingunaExpresionLlegaA(int32_t perWordSenseLists, int32_t closingWordIndex,
                            int32_t openingWordIndex);

// Gives the list has a sense of category A (respectively C). (Also called TieneAdjetivo.)
int32_t TieneAcepcionAdjetivo(TColeccion* lista);

// Gives the list has a sense of category A (respectively C). (Also called TieneAdverbio.)
int32_t TieneAcepcionAdverbio(TColeccion* lista);

// Some sense of word a carries the hyphen mark.
bool TieneAcepcionConGuion(int32_t senseLists, int32_t palabra);

// Gives the list has a noun sense of subcategory 4 or 5. (Also called
// TieneNombreDeLugarOPersona.)
int32_t TieneAcepcionNombrePropio(TColeccion* lista);

}  // namespace parlino
