// Word selection and meaning choice for the interactive windows: selecting a
// word by a text offset or by position, moving between words, locating a
// word in both texts, listing the word's categories, meanings and
// translations, and applying the user's choice, which re-translates the
// sentence. Every routine works on one handle (one piece of a long
// sentence); without a handle it answers its neutral value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/RegistroPalabra.h"
#include "qtxpro/engine/core/EngineTypes.h"
#include "qtxpro/engine/english_spanish/phrases/GrammarRecord.h"
#include "qtxpro/engine/spanish_english/lexical/MultiWordReadingsUserChoice.h"

namespace parlino {

// The sense the windows show for word `palabra` of an English state: the
// chosen sense while the word is open ('X') or its preselection is 245 or
// 250, else the preselected one; 255 out of range. The verb form answers
// 255 unless the word's assigned letter (or its lexical letter) is 'K'.
uint8_t AcepcionActualDePalabra(const TRegGlobalIng* estado, int32_t palabra);
uint8_t AcepcionVerbalActualDePalabra(const TRegGlobalIng* estado, int32_t palabra);

// ---- Selection and navigation ----

// Selects the word at `desplazamiento` of the source text (tokens joined by
// blanks) or, with `enFuente` 0, of the translation as the entry's
// alignment rebuilds it. An offset with the top bit set takes the first
// token or unit. English: a position that finds no word leaves the
// selection; Spanish: it clears it (-1).
void ElegirPalabraPorPosicionDeTexto(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                                     uint32_t desplazamiento, uint8_t enFuente);
// Selects the word when the position is below the word count.
void ElegirPalabra(TSesionOracion* sesion, int32_t posicion);
// The selected word (-1 none; 0 without a handle).
int32_t ObtenerPalabraElegida(TSesionOracion* sesion);
// English: the committed words; Spanish: the words of the current table.
int16_t ContarPalabrasDeSesion(TSesionOracion* sesion);
// The next word after the selected one, skipping words absorbed into a verb;
// when the skip reaches the end, that verb with `conservarVerbo` 0, else -1.
// 0 without a handle.
int32_t BuscarPalabraSiguiente(TSesionOracion* sesion, uint8_t conservarVerbo);
// The word before the selected one, skipping words absorbed into a verb; a
// word absorbed into a non-verb gives that word; -1 before the start.
int32_t BuscarPalabraPrevia(TSesionOracion* sesion);
// Start and end offsets of each token of the word in the source text and of
// its unit in the translation. Each array receives at most its size - 1
// offsets and then -1; offsets beyond 16 bits are -1.
void ObtenerPosicionesDePalabraEnTextos(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                                        int32_t palabra, std::span<int16_t> iniciosDeFichas,
                                        std::span<int16_t> finesDeFichas,
                                        std::span<int16_t> iniciosDeTraduccion,
                                        std::span<int16_t> finesDeTraduccion);

// ---- Grammar data ----

// Clears the grammar record and, for an English source, fills it for the
// word (LlenarDatosGramaticales).
void ObtenerDatosGramaticalesDePalabra(TSesionOracion* sesion, int32_t palabra,
                                       TDatosGramaticales& datos);
// The noun forms the grammar window shows for word `palabra` of an English
// source, from its chosen sense: the English singular and plural
// (`ingles` 1), or the Spanish translation's masculine and feminine pairs;
// its number and gender, the word's overrides first. Every output is
// cleared first and stays empty and 0 for a Spanish source or a word out of
// range. (The window's name for it is ObtenerFormasDeSustantivo.)
void ObtenerFormasParaGramatica(TSesionOracion* sesion, uint8_t ingles, int32_t palabra,
                                std::string& singular, std::string& singularFemenino,
                                std::string& plural, std::string& pluralFemenino, uint8_t& numero,
                                uint8_t& genero);
// The verb forms the grammar window shows for word `palabra` of an English
// source: the chosen sense's person and tense, whether its form is an
// irregular one, whether it is impersonal (subcategory 3 or 10), and the
// conjugation of the English form (`ingles` 1) or of its Spanish
// translation in that tense; text p is the form of person p, each at most
// 50 characters. Every output is cleared first. (The window's name for it
// is ObtenerConjugacionDeVerbo.)
inline constexpr std::size_t kLongitudDeFormaVerbal = 50;
void ObtenerFormasVerbalesParaGramatica(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                                        uint8_t ingles, int32_t palabra, uint8_t& persona,
                                        uint8_t& tiempo, uint8_t& formaIrregular,
                                        uint8_t& impersonal, std::array<std::string, 8>& formas);

// ---- Categories, meanings and translations ----

// Fills the alternatives of the selected word and writes the category codes
// they cover into `categorias` (at most its size - 1, then -1; also kept in
// Categorias); answers the index of the word's own category (-1), which
// becomes CategoriaElegida.
int32_t PrepararAlternativasDePalabra(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                                      std::span<int16_t> categorias);
// The selected word's assigned letter - 'A'; 255 when blank or none.
uint8_t ObtenerCategoriaDePalabraElegida(TSesionOracion* sesion);
// Builds the meaning items of the current category (at most 41); answers
// and keeps their number. `mostrarSentido` 1: English meanings.
int32_t ConstruirAlternativasDeCategoria(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                                         uint8_t mostrarSentido);
uint8_t ContarAlternativas(TSesionOracion* sesion);
// The text of meaning item `indice` (at most `capacidad` characters), with
// `conTraduccion` its best synonym, subject field or headword; whether it is
// the meaning the word uses (it then becomes AlternativaElegida) and the
// item's multi-word flag. `campos` holds one bilingual name per subject
// field.
void ObtenerTextosDeAlternativa(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                                int32_t indice, uint8_t conTraduccion, uint8_t interfazInglesa,
                                std::string& texto, int32_t capacidad, uint8_t& actual,
                                uint8_t& marcaDeItem, const std::vector<std::string>& campos);
// Builds the translation items of the chosen meaning (at most 41).
int32_t ConstruirTraduccionesDeAlternativa(TArchivosDiccionario* contexto,
                                           TSesionOracion* sesion);
uint8_t ContarTraducciones(TSesionOracion* sesion);
// The text of translation item `indice` (at most `capacidad` characters),
// with `descriptor` followed by a descriptor in parentheses; `usada` when
// the word uses it (it then becomes TraduccionAplicada).
void ObtenerTextoDeTraduccion(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                              int32_t indice, std::string& texto, int32_t capacidad,
                              uint8_t& usada, uint8_t descriptor, uint8_t mejorSinonimo);
// Appends " (descriptor)" to `texto`: with `mejorSinonimo` the headword of
// the translation entry's best synonym, else the entry's first translation
// when it differs (ignoring case) from the meaning's headword.
void AgregarTraduccionEntreParentesis(TArchivosDiccionario* contexto,
                                      const TItemAlternativa* alternativa,
                                      const TItemTraduccion* traduccion, uint8_t sinUso,
                                      uint8_t mejorSinonimo, uint8_t direccion,
                                      std::string& texto, uint8_t palabrasDeUsuarioPrimero);
// The first translation of the item's entry, when it has one.
void ObtenerTraduccionDeItem(TArchivosDiccionario* contexto, const TItemAlternativa* item,
                             std::string& texto, uint8_t ingles,
                             uint8_t palabrasDeUsuarioPrimero);
// 1 English source, 0 Spanish (1 without a handle).
uint8_t ObtenerDireccionDeSesion(TSesionOracion* sesion);
// The retranslate flag (1 without a handle).
uint8_t PuedeRetraducirSesion(TSesionOracion* sesion);
void PonerRetraducir(TSesionOracion* sesion, uint8_t valor);
// False when the selected word has a proper-name sense without translation
// entry (true without a handle).
bool PalabraSinNombrePropio(TSesionOracion* sesion);
// Keeps the selected word's chosen sense as its preselected one (an adverb
// after a verb takes the adverb sense the category test finds).
void ConservarAcepcionElegida(TArchivosDiccionario* contexto, TSesionOracion* sesion);
// The selected word's chosen sense becomes AcepcionGuardada.
void RestaurarAcepcionGuardada(TSesionOracion* sesion);
// The Spanish counterpart of LlenarListaDeAlternativas.
void LlenarListaDeAlternativasEspanola(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                       int32_t palabra, TListaDeAlternativas* lista);

// ---- Applying a choice ----

// Makes tab `indice` the current category and rebuilds its meaning items.
void ElegirCategoriaDePalabra(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                              int32_t indice, uint8_t mostrarSentido);
// Makes meaning item `indice` the chosen one and rebuilds its translations.
void ElegirAlternativa(TArchivosDiccionario* contexto, TSesionOracion* sesion, int32_t indice);
// Applies translation item `indice` of the chosen meaning, or with 245 the
// current category with the word's chosen sense, and re-translates.
// `primera`: the word moved or its span changed; `segunda`: its span
// changed on the 245 path.
inline constexpr int32_t kConservarAcepcion = 245;
void ElegirTraduccionAlternativa(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                                 int32_t indice, uint8_t& primera, uint8_t& segunda);
// The 245 path's re-translation on letter `letra`: `movida` when the word's
// sense list moved to another position (`palabra` then follows it),
// `alcance` when the word's span changed.
void AplicarCategoriaElegida(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                             int32_t& palabra, char letra, uint8_t& movida, uint8_t& alcance);
void AplicarCategoriaElegidaEspanola(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                     int32_t& palabra, char letra);
// Makes translation `texto` (dictionary position `valor`) of alternative
// `registro` the word's sense and re-translates when it was applied, or when
// a new sense was made for it. Nothing happens while the handle's
// Retraducir is 0.
void AplicarTraduccionElegida(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                              const TRegistroPalabra& registro, int32_t& palabra,
                              int32_t indiceDeAlternativa, const char* texto, int32_t valor,
                              uint8_t& aplicada, uint8_t& segunda);
// The Spanish side: `elementos` gives, per alternative shown, the record it
// stands for with the part of speech and tense of the word's current reading.
void AplicarTraduccionElegidaEspanola(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                      TListaDeAlternativas* lista, const TTablaDeElementos& elementos,
                                      const TRegistroPalabra& registro, int32_t& palabra,
                                      int32_t indiceDeAlternativa, const char* texto,
                                      int32_t valor, uint8_t& aplicada, uint8_t& segunda);

}  // namespace parlino
