// Spanish reading queries: every rule of the Spanish side reads and sets the
// fields of a word's readings through these. A reading is addressed by word
// position and reading index in the current word table; an address outside
// the table gives each query's stated default and leaves setters without
// effect. Queries marked "byte index" take the index as a byte (255, no
// reading chosen, is then simply out of range).
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/MiTira.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/EngineTypes.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"

namespace parlino {

// These two are inline: the rules ask for a word's readings tens of millions
// of times a run, and a call costs more than the look-up.

// Both read the slot straight after one bounds test: a list holds at most
// 65535 items (its count never passes its 16-bit slot count) and has its
// array whenever it holds any, which is all ObtenerEn's own tests add.

// The word's collection of readings in the current table; null out of range.
inline TColeccion* LecturasDePalabra(const TRegGlobalEsp* estado, int32_t palabra) {
  if (estado == nullptr) return nullptr;
  const TColeccion* tabla = estado->TablaActual;
  if (tabla == nullptr || static_cast<uint32_t>(palabra) >= static_cast<uint32_t>(tabla->Count)) return nullptr;
  return static_cast<TColeccion*>(tabla->Items[palabra]);
}
// The reading at (palabra, lectura) of the current word table; null out of
// range. Rules that only read use it; the queries below are the shared
// interface.
inline TLecturaEsp* LecturaDePalabra(const TRegGlobalEsp* estado, int32_t palabra,
                                     int32_t lectura) {
  const TColeccion* lecturas = LecturasDePalabra(estado, palabra);
  if (lecturas == nullptr || static_cast<uint32_t>(lectura) >= static_cast<uint32_t>(lecturas->Count)) {
    return nullptr;
  }
  return static_cast<TLecturaEsp*>(lecturas->Items[lectura]);
}
// Word positions of the current table.
int32_t ContarPalabrasDeTabla(const TRegGlobalEsp* estado);

// ---- Field getters (out of range: 0 unless said) --------------------------
// The ones the parser asks hundreds of thousands of times a thousand
// sentences are inline, as the two above.

// 255 out of range.
inline uint8_t ObtenerParteDeOracionDeLectura(const TRegGlobalEsp* estado, int32_t palabra,
                                              int32_t lectura) {
  const TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura);
  return l == nullptr ? 255 : l->ParteDeOracion;
}
inline uint8_t ObtenerSubcategoriaDeLectura(const TRegGlobalEsp* estado, int32_t palabra,
                                            int32_t lectura) {
  const TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura);
  return l == nullptr ? 0 : l->Subcategoria;
}
inline uint8_t ObtenerTiempoVerbalDeLectura(const TRegGlobalEsp* estado, int32_t palabra,
                                            int32_t lectura) {
  const TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura);
  return l == nullptr ? 0 : l->TiempoVerbal;
}
inline uint8_t ObtenerPersonaDeLectura(const TRegGlobalEsp* estado, int32_t palabra,
                                       int32_t lectura) {
  const TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura);
  return l == nullptr ? 0 : l->Persona;
}
inline uint8_t ObtenerGeneroDeLectura(const TRegGlobalEsp* estado, int32_t palabra,
                                      int32_t lectura) {
  const TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura);
  return l == nullptr ? 0 : l->Genero;
}
int32_t ObtenerNumeroDeLectura(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
uint8_t ObtenerGeneroDeFormaDeLectura(const TRegGlobalEsp* estado, int32_t palabra,
                                      int32_t lectura);
uint8_t ObtenerNumeroDeFormaDeLectura(const TRegGlobalEsp* estado, int32_t palabra,
                                      int32_t lectura);
uint8_t ObtenerNivelDeLectura(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
int32_t ObtenerCampoTematicoDeLectura(const TRegGlobalEsp* estado, int32_t palabra,
                                      int32_t lectura);
uint8_t ObtenerRasgoDeSubcategoriaDeLectura(const TRegGlobalEsp* estado, int32_t palabra,
                                            int32_t lectura);
uint8_t ObtenerPrimerRasgoDeLectura(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
uint8_t ObtenerSegundoRasgoDeLectura(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
uint8_t ObtenerSegundoRasgoDeTraduccionDeLectura(const TRegGlobalEsp* estado, int32_t palabra,
                                                 int32_t lectura);
uint8_t ObtenerNumeroDeTraduccionDeLectura(const TRegGlobalEsp* estado, int32_t palabra,
                                           int32_t lectura);
// First enclitic person * 20 + second; 0 none.
inline uint8_t ObtenerCliticosDeLectura(const TRegGlobalEsp* estado, int32_t palabra,
                                        int32_t lectura) {
  const TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura);
  return l == nullptr ? 0 : l->Cliticos;
}
// The first clitic code for selector 1, else the second.
inline uint8_t ObtenerCliticoDeLectura(const TRegGlobalEsp* estado, int32_t palabra,
                                       int32_t lectura, uint8_t selector) {
  const TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura);
  if (l == nullptr) return 0;
  return selector == 1 ? l->Clitico1 : l->Clitico2;
}
inline bool TieneSePronominalLectura(const TRegGlobalEsp* estado, int32_t palabra,
                                     int32_t lectura) {
  const TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura);
  return l != nullptr && l->SePronominal != 0;
}
inline bool TieneSeNoPronominalLectura(const TRegGlobalEsp* estado, int32_t palabra,
                                       int32_t lectura) {
  const TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura);
  return l != nullptr && l->SeNoPronominal != 0;
}
inline bool EsPronominalLectura(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura) {
  const TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura);
  return l != nullptr && l->EsPronominal != 0;
}
bool TieneMarcaDeArticuloLectura(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
uint8_t ObtenerGradoDiminutivoDeLectura(const TRegGlobalEsp* estado, int32_t palabra,
                                        int32_t lectura);
// Byte index. The -mente adverb mark: English output appends "ly".
uint8_t LlevaTerminacionLyLectura(const TRegGlobalEsp* estado, int32_t palabra, uint8_t lectura);
// Words after the first the reading's entry spans; -1 out of range.
inline int32_t ObtenerLongitudDeExpresion(const TRegGlobalEsp* estado, int32_t palabra,
                                          int32_t lectura) {
  const TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura);
  return l == nullptr ? -1 : l->LongitudDeExpresion;
}
// Byte index.
int32_t ObtenerValorEnteroDeLectura(const TRegGlobalEsp* estado, int32_t palabra, uint8_t lectura);
// The counter's low byte.
uint8_t ObtenerContadorDeLectura(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// -1 for readings not from the dictionary; 0 out of range.
int32_t ObtenerPosicionEspanolaDeLectura(const TRegGlobalEsp* estado, int32_t palabra,
                                         int32_t lectura);
// Length of the English form + 1.
int32_t ObtenerLongitudFormaInglesaDeLectura(const TRegGlobalEsp* estado, int32_t palabra,
                                             int32_t lectura);
// Byte index. Words of the English form.
int32_t ContarPalabrasDeFormaInglesa(const TRegGlobalEsp* estado, int32_t palabra,
                                     uint8_t lectura);
// The two word-combination lists: counts, bytes (at most `capacidad` each)
// and the two combination data bytes; all cleared first; false out of range.
bool ObtenerCombinacionesDeLectura(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                   uint8_t& dato1, uint8_t& dato2, int32_t& cuenta1,
                                   int32_t& cuenta2, uint8_t* lista1, uint8_t* lista2,
                                   int32_t capacidad);

// ---- Flag tests (false out of range) --------------------------------------

bool EsNegadaLectura(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// Flag n (1-8) of the Spanish record.
inline bool TieneIndicadorEspanolDeLectura(const TRegGlobalEsp* estado, int32_t palabra,
                                           int32_t lectura, int32_t n) {
  if (n < 1 || n > 8) return false;
  const TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura);
  return l != nullptr && l->IndicadoresEspanoles[static_cast<std::size_t>(n)] == 1;
}
// Flag n (1-8) of the translation.
bool TieneIndicadorInglesDeLectura(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                   int32_t n);
bool EsSubjuntivoLectura(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// Byte index. Engine-made and without an English entry.
bool EsLecturaCreadaSinTraduccion(const TRegGlobalEsp* estado, int32_t palabra, uint8_t lectura);
bool TieneRasgo7YCliticoOriginal(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// ---- Text queries ---------------------------------------------------------

// Into a caller's buffer of `capacidad` bytes (zero-terminated, cut to fit);
// empty out of range.
void CopiarFormaInglesaDeLectura(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                 char* destino, int32_t capacidad);
void CopiarFormaInglesaEnTira(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                              TTira& texto);
void CopiarTextoDeFichaDeLectura(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                 TTira& texto);
// The symbols the lexical pass removed before the word.
void CopiarTextoOriginalDePalabra(const TRegGlobalEsp* estado, int32_t palabra, TTira& texto);
// The Spanish form's first (last) n characters equal the text's, ignoring
// case.
bool EmpiezaFormaEspanolaDeLecturaCon(const TRegGlobalEsp* estado, int32_t palabra,
                                      int32_t lectura, int32_t n, const char* texto);
bool TerminaFormaEspanolaDeLecturaEn(const TRegGlobalEsp* estado, int32_t palabra,
                                     int32_t lectura, int32_t n, const char* texto);
bool TerminaFormaInglesaDeLecturaEn(const TRegGlobalEsp* estado, int32_t palabra,
                                    int32_t lectura, int32_t n, const char* texto);
bool FormaInglesaTieneOnes(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// The last word of the Spanish form is a Spanish preposition.
bool LecturaTerminaEnPreposicion(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// The last word of the English form is an English preposition in the
// dictionary; with `sinParticulas`, "out", "up", "down" and "in" do not
// count. (Also called TerminaFormaInglesaEnPalabra.)
bool FormaInglesaTerminaEnPreposicion(TArchivosDiccionario* contexto, const TRegGlobalEsp* estado,
                                      int32_t palabra, int32_t lectura, bool sinParticulas);
// The first word of the English form is an English preposition in the
// dictionary. (Also called ExistePrimeraPalabraInglesa.)
bool FormaInglesaEmpiezaConPreposicion(TArchivosDiccionario* contexto,
                                       const TRegGlobalEsp* estado, int32_t palabra,
                                       int32_t lectura);
// Byte index. a 1, para 2, de 3, en 5, por 6, que 7; anything else and out
// of range 2.
int32_t ObtenerCodigoDePreposicionDeLectura(const TRegGlobalEsp* estado, int32_t palabra,
                                            uint8_t lectura);
// Byte index.
bool LecturaEsEstarOLucir(const TRegGlobalEsp* estado, int32_t palabra, uint8_t lectura);
// Byte index. (Also called EsLibraOKilo.)
bool LecturaEsLibraOKilo(const TRegGlobalEsp* estado, int32_t palabra, uint8_t lectura);
bool EsVerboReciprocoLectura(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// Byte index. todo, toda, todos, todas.
bool EsTodoLectura(const TRegGlobalEsp* estado, int32_t palabra, uint8_t lectura);
// The word as written in its first reading is a letter code (A., 21st, B12,
// 3a; a lone letter only as the last word). (Also called EsCodigoDeLetra.)
bool EsCodigoAlfanumericoPalabra(const TRegGlobalEsp* estado, int32_t palabra);

// ---- Plain text tests -----------------------------------------------------

bool TextoEsEstarOLucir(const TTira& texto);
bool TextoPCharEsEstarOLucir(const char* texto);
// 7, 8 and 10 give 3; 9 and 11 give 6; other codes unchanged.
uint8_t PersonaVerbalDePronombre(uint8_t codigoDePronombre);

// ---- Setters (nothing out of range) ---------------------------------------

void PonerFormaInglesaDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                const char* texto);
// A preposition whose English form ends in " to" gets "not to" ("in order
// to" becomes "in order not to").
void AgregarNotToAFormaInglesa(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
void PonerTiempoVerbalDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                uint8_t tiempo);
void MarcarGerundioForzadoEnLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                    uint8_t valor);
void PonerSePronominalEnLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                uint8_t valor);
void PonerCliticoDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                           uint8_t selector, uint8_t codigo);
// (Also called PonerNegadaLectura.)
void PonerNegadaEnLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura, uint8_t valor);
void MarcarFormaInglesaRehechaEnLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                        uint8_t valor);
// The second passive mark: the English verb group comes out passive.
void MarcarSujetoResueltoEnLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                   uint8_t valor);
void PonerNumeroDeFormaDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                 uint8_t numero);

// The two changes made to the holder's own reading.
// Cuts the last n characters of the English form; nothing for n < 0 or
// longer than the form.
void RecortarFormaInglesaDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                   int32_t n);
// Deletes the first "one's" of the English form.
void QuitarOnesDeFormaInglesa(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// ---- Word-level marks (kept in the word's first reading) ------------------

// Only the upper bound of the position is tested.
inline uint8_t ObtenerNumeroDeLecturas(const TRegGlobalEsp* estado, int32_t palabra) {
  const TColeccion* lecturas = LecturasDePalabra(estado, palabra);
  return lecturas == nullptr ? 0 : static_cast<uint8_t>(lecturas->Count);
}
void MarcarExpresionDeshecha(TRegGlobalEsp* estado, int32_t palabra, uint8_t valor);
inline bool EsExpresionDeshecha(const TRegGlobalEsp* estado, int32_t palabra) {
  const TLecturaEsp* l = LecturaDePalabra(estado, palabra, 0);
  return l != nullptr && l->ExpresionDeshecha != 0;
}
// The same mark in the original word table.
bool EsExpresionDeshechaOriginal(const TRegGlobalEsp* estado, int32_t palabra);
void PonerMarcaVerboAcortado(TRegGlobalEsp* estado, int32_t palabra, uint8_t valor);
void MarcarIndiceElegidoEnLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t indice);
// 255 out of range.
int32_t ObtenerIndiceElegidoDeLectura(const TRegGlobalEsp* estado, int32_t palabra);

// ---- Node marks for the transfer -------------------------------------------

// The node's first-word mark ("the" goes before its English); false for nil.
bool TieneMarcaInicialNodo(TNodoEsp* nodo);
// Sets the first-word mark of the node's leftmost leaf; nothing for nil.
void PonerMarcaInicialEnPrimeraHoja(TNodoEsp* nodo, uint8_t valor);

}  // namespace parlino
