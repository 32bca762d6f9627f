// Word selection and meaning choice for the interactive windows: part of the engine entry and
// English analysis. Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qtxpro/engine/core/EngineTypes.h"
#include "qtxpro/engine/english/phrases/GrammarRecord.h"

namespace parlino {

// Handle; the previous selectable word, skipping continuations; -1 at the start. (Also called
// ObtenerPalabraAnterior.)
int32_t BuscarPalabraPrevia(TSesionOracion* sesion);

// Handle, flag; the next selectable word after the selected one, skipping words that continue a
// multi-word verb reading; -1 at the end. (Also called ObtenerPalabraSiguiente.)
int32_t BuscarPalabraSiguiente(TSesionOracion* sesion, uint8_t keepVerbFlag0);

// Context, handle; keeps the selected word's chosen sense as its preselected sense (no
// retranslation).
void ConservarAcepcionElegida(TArchivosDiccionario* contexto, TSesionOracion* sesion);

// Context, handle, meanings-language flag (1: meaning texts in the source language); builds the
// display items of the selected word's meanings of the current category (text, multi-word mark,
// word record; (Also called PrepararAcepcionesDeCategoria.)
void ConstruirAlternativasDeCategoria(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                                      uint8_t flagInt0);

// Context, handle; builds the translation items of the chosen meaning (at most 40) and returns
// their count. (Also called PrepararTraduccionesDeAcepcion.)
void ConstruirTraduccionesDeAlternativa(TArchivosDiccionario* contexto, TSesionOracion* sesion);

// Handle; the number of meaning items (0 without a selected word or category).
int32_t ContarAlternativas(TSesionOracion* sesion);

// Handle; the number of words of the sentence (0 without a handle).
int32_t ContarPalabrasDeSesion(TSesionOracion* sesion);

// Handle; the number of translation items of the chosen meaning (0 without a handle). (Also
// called ContarTraduccionesDeAcepcion.)
int32_t ContarTraducciones(TSesionOracion* sesion);

// Context, handle, meaning index; when valid, it becomes the chosen meaning and its translations
// are prepared (PrepararTraduccionesDeAcepcion).
int32_t ElegirAlternativa(TArchivosDiccionario* contexto, TSesionOracion* sesion, int32_t indice);

// Context, handle, category index, meanings-language flag; when the index is inside the list, it
// becomes the current category and its meanings are prepared (PrepararAcepcionesDeCategoria).
int32_t ElegirCategoriaDePalabra(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                                 int32_t tabIndex, uint8_t indicador);

// Handle, word index; selects it when it is below the word count.
int32_t ElegirPalabra(TSesionOracion* sesion, int32_t posicion);

// Context, handle, character position, flag (1 source text, 0 translation); selects the word
// whose text covers the position in the source text (tokens joined by blanks) or in the
// translation; an unmatched position leaves the selection (English).
int32_t ElegirPalabraPorPosicionDeTexto(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                                        char characterOffsetUint32, uint8_t sourceFlag);

// Context, handle, index, two flags out (words changed, categories to rebuild); 245 applies the
// current category's chosen sense to the selected word and retranslates; another index applies
// that translation of the chosen meaning and retranslates;
int32_t ElegirTraduccionAlternativa(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                                    int32_t index245KeepChosen, uint8_t& firstFlag,
                                    uint8_t& secondFlag);

// Handle; the category code (letter - "A") of the selected word, 255 when none.
int32_t ObtenerCategoriaDePalabraElegida(TSesionOracion* sesion);

// The engine entry's query for the syntax-control and grammar windows: clears the grammar record
// and, when the sentence held there is an English sentence state, fills it through
// LlenarDatosGramaticales.
void ObtenerDatosGramaticalesDePalabra(TSesionOracion* sesion, int32_t palabra,
                                       TDatosGramaticales& datos);

// Handle; 1 for an English sentence (English to Spanish), 0 for Spanish, 1 without a handle.
// (Also called EsSesionInglesa.)
int32_t ObtenerDireccionDeSesion(TSesionOracion* sesion);

// Handle, language flag (1 English forms), word index, gender (out), number (out), and four
// texts out (plural feminine, plural masculine, singular feminine, singular masculine); for
// English only the singular and plural texts are given. (Also called ObtenerFormasDeSustantivo.)
int32_t ObtenerFormasParaGramatica(TSesionOracion* sesion, uint8_t englishFlag, int32_t palabra,
                                   int32_t& thenSingular, int32_t feminineSingular, int32_t plural,
                                   int32_t femininePluralStrings, int32_t numero,
                                   uint8_t genderBytes);

// Context, handle, language flag (1 English), table of up to 8 texts of 51 bytes (out),
// impersonal (out), irregular (out), form code (out), person (out), word index; conjugates the
// verb of the word in that language and form. (Also called ObtenerConjugacionDeVerbo.)
int32_t ObtenerFormasVerbalesParaGramatica(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                                           uint8_t englishFlag, int32_t palabra,
                                           uint8_t& thenPerson, uint8_t tiempo, const char* texto,
                                           uint8_t subcategoryFlagBytes, int32_t eightStringsUp50);

// Handle; the selected word index (-1 none; 0 without a handle).
int32_t ObtenerPalabraElegida(TSesionOracion* sesion);

// Context, handle, word index, then four int16 arrays each with its maximum (30): start and end
// offsets of the word's spans in the source text and start and end of its span in the
// translation; each list ends with -1 (all -1 when the word has no span).
int32_t ObtenerPosicionesDePalabraEnTextos(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                                           int32_t palabra, int32_t thenFourArraysOrder,
                                           int32_t tokenEnds, int32_t translationStarts,
                                           int32_t translationEnds);

// Context, handle, translation index, other-language flag, descriptor flag, the current flag
// (out), maximum length, text (out); the translation's text, with the descriptor flag followed
// by a blank and a descriptor in parentheses when there is one;
int32_t ObtenerTextoDeTraduccion(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                                 int32_t indice, const char*& texto, int32_t capacity,
                                 uint8_t& usedFlag, uint8_t descriptorFlag,
                                 uint8_t bestSynonymFlag);

// Context, handle, meaning index, subject-field list, multi-word mark (out), the current-meaning
// flag (out), maximum length, text (out), English interface flag, meanings-language flag;
int32_t ObtenerTextosDeAlternativa(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                                   int32_t indice, uint8_t translationFlag,
                                   int32_t interfaceLanguage, const char*& texto,
                                   const char* texto2, uint8_t& currentMeaningFlag,
                                   uint8_t& itemFlag, std::vector<std::string>& lista);

// Handle; 1 when no reading of the selected word is a proper-noun reading (also without a
// handle).
bool PalabraSinNombrePropio(TSesionOracion* sesion);

// Handle, value; sets the retranslate flag. (Also called PonerRetraducirSesion.)
void PonerRetraducir(TSesionOracion* sesion, int32_t valor);

// Context, handle, int16 category list (out, ended by -1), current category index (out, -1
// none), maximum 30; builds the alternatives of the selected word and lists the category codes
// they cover (a conjugated verb counts as code 9);
void PrepararAlternativasDePalabra(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                                   TColeccion*& lista, int32_t& indice);

// Handle; its retranslate flag (1 without a handle).
bool PuedeRetraducirSesion(TSesionOracion* sesion);

}  // namespace parlino
