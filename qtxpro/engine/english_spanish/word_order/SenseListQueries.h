// Sense-list queries of the English lexical analysis: small read-only
// questions asked of a word's candidate senses (or of the per-word lists of
// the sentence) while the words are being built, the English prefix table
// lookups, the segment kind of a hyphen compound, and the ordering of a
// dictionary result list by part of speech.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Index of the first sense of word `palabra` of the per-word lists whose
// letter is `letra` ('J': conjugated verb of tense and person below 2; 'M':
// conjugated verb of tense 21) with that subcategory (255 any); -1 none.
int32_t BuscarAcepcionDeCategoria(const TColeccion* listas, int32_t palabra, char letra,
                                  uint8_t subcategoria);
// The same with a subcategory above `cota`.
int32_t BuscarAcepcionDeCategoriaMayor(const TColeccion* listas, int32_t palabra, char letra,
                                       uint8_t cota);
// The first sense written all in capitals; -1 none.
int32_t BuscarAcepcionEnMayusculas(const TColeccion* listas, int32_t palabra);

// Index of the first sense whose English form is the text (any apostrophe
// form; for "," a comma-like punctuation), or -1.
int32_t BuscarAcepcionPorTexto(const TColeccion* listas, int32_t palabra, const char* texto);

// A single-word conjugated-verb sense of plural type 3, or of plural type 1
// with one of "lament", "regret", "expect", "insinuate", "long", "plan",
// "despise", "justify", "condemn", "imagine", or "see"/"mean"; -1 none.
// (Also called BuscarVerboDeClaseSubordinante.)
int32_t BuscarAcepcionVerboDeOracion(const TColeccion* listas, int32_t palabra);

// The segment kind (0 none, 1 to 8) of the hyphen compound of the words
// primera..ultima. (Also called ClasificarCompuestoConGuion.)
void ClasificarSegmento(const TColeccion* listas, int32_t& codigo, int32_t ultima,
                        int32_t primera);

// Whether a numeral may follow the word of `lista`: false when its first noun
// sense is plural (Numero 2), or singular and `siguiente` (the next word's
// senses) shows no verb other than "feel" and no article that makes the next
// text a number word; true otherwise. (Also called PermiteNumeral.)
bool ComprobarSustantivoAnteSiguiente(TArchivosDiccionario* contexto, const TColeccion* lista,
                                      const TColeccion* siguiente, uint8_t opcion,
                                      const char* textoSiguiente);

// 1..40, the entry of PrefijosIngleses that equals the text, 0 none. (Also
// called EsPrefijoIngles.)
int32_t IndicePrefijo(const char* texto);
// 1..40, the first entry of PrefijosIngleses the text begins with, 0 none
// (the table order decides: "under" before "un"). (Also called
// BuscarPrefijoIngles.)
int32_t IndicePrefijoInicial(const char* texto);

// False when the opening word has a contraction reading ("'s", "'m", "'ll",
// "'d", "'re": the quote was an apostrophe), or when a multiword reading of
// a word before the closing word reaches it; true otherwise. (Also called
// EncierroEsValido.)
bool NingunaExpresionLlegaA(const TColeccion* listas, int32_t cierre, int32_t apertura);

// The list has an adjective (respectively adverb) sense. (Also called
// TieneAdjetivo, TieneAdverbio.)
bool TieneAcepcionAdjetivo(const TColeccion* lista);
bool TieneAcepcionAdverbio(const TColeccion* lista);
// Some sense of word `palabra` carries the hyphen mark.
bool TieneAcepcionConGuion(const TColeccion* listas, int32_t palabra);
// The list has a noun sense of subcategory 4 or 5. (Also called
// TieneNombreDeLugarOPersona.)
bool TieneAcepcionNombrePropio(const TColeccion* lista);

// Sorts a list of word records by part of speech, ascending, by selection.
void OrdenarResultadosPorCategoria(TDLLList* lista);

}  // namespace parlino
