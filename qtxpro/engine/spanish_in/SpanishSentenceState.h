// The Spanish sentence state TRegGlobalEsp: the one record that carries a
// Spanish sentence through lexical analysis, parsing, transfer and English
// output. The engine entry creates it, fills in the options and the token
// lists, and frees it with the sentence handle.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "qtxpro/engine/entry/EngineTypes.h"
#include "qtxpro/engine/entry/EnglishSentenceState.h"

namespace parlino {

inline constexpr int kMaxTramosEsp = 51;
inline constexpr int kTablasDeMemo = 10;

// Created zero-filled by CrearRegGlobalEsp. Word positions are -1..120, as
// in the English state.
struct TRegGlobalEsp {
  uint8_t InicioDeOracion = 0;      // 1 while the word being read starts the sentence
  uint8_t MayusculasDeOracion = 0;  // 1 title case, 2 all capitals, 0 other
  TAdmMem* AdmMem = nullptr;
  uint8_t SustantivosSonPropios = 0;
  uint8_t PrimeraPalabraEsPropia = 0;
  uint8_t PreferirSustantivos = 0;
  uint8_t PropiosLiterales = 0;
  uint8_t PalabrasSonPropias = 0;
  uint8_t PalabrasDeUsuarioPrimero = 0;
  uint8_t CodigoDeError = 0;  // grammar-error code: 0 none, 50 or 51
  std::string MensajeDeError;
  uint8_t RevisarGramatica = 0;
  uint8_t AutorMasculino = 0;
  uint8_t Pregunta = 0;  // 2 for a closing "?"
  char SignoFinal = 0;
  uint8_t Exclamacion = 0;
  uint8_t TraduccionesDeUsuarioPrimero = 0;
  uint8_t DosPuntos = 0;
  // The source token list (TColeccion of TFicha), freed by the entry.
  TColeccion* Fichas = nullptr;
  // Original word table: per word a TColeccion of reading holders; it owns
  // them. The current table shares the per-word collections.
  TColeccion* TablaOriginal = nullptr;
  TColeccion* TablaActual = nullptr;
  // The working token list the lexical pass edits; the entry frees it after
  // the pass.
  TColeccion* FichasDeTrabajo = nullptr;
  TablaPorPalabra<char> LetraElegida;
  TablaPorPalabra<uint8_t> LecturaElegida;
  uint8_t LecturaSeleccionada = 0;
  uint8_t LecturaGuardada = 0;
  int32_t PalabrasAnalizadas = 0;
  char LetraDeEnlace = 0;
  int32_t ContinuacionDeExpresiones = 0;
  int32_t LongitudDeCandidatas = 0;
  int32_t BusquedaConPalabraExtra = 0;
  uint8_t ExpresionEncontrada = 0;
  TablaAcotada<TExpresionCandidata, kMaxExpresionesCandidatas, 1> Expresiones;
  int32_t NumeroDeExpresiones = 0;
  int32_t InicioDeExpresiones = 0;
  void* CacheDeFrases = nullptr;
  std::array<TColeccion*, kTablasDeMemo> Memos{};
  TNodoEsp* ArbolDeAnalisis = nullptr;
  TNodoEsp* ArbolDeTransferencia = nullptr;
  TColeccion* Alineacion = nullptr;
  int32_t PalabrasSinTramos = 0;
  uint8_t NumeroDeTramos = 0;
  uint8_t NumeroDeCitas = 0;
  TablaAcotada<int32_t, kMaxTramosEsp> Citas;
  TablaAcotada<int32_t, kMaxTramosEsp> Tramos;
  int32_t PalabrasRestantes = 0;
  uint8_t NumeroDeTramosColocados = 0;
  TablaAcotada<int32_t, kMaxTramosEsp> PosicionesDeTramos;
  // The caller's formatting list (not owned).
  TColeccion* ListaDePalabrasDelLlamador = nullptr;
};

// Allocates the state zero-filled and stores the byte that the state hands to its dictionary
// lookups. Null when no memory is left.
TRegGlobalEsp* CrearRegGlobalEsp(uint8_t palabrasDeUsuarioPrimero);

// Makes the ten memo tables (CrearTablaMemo ten times) and stores their references.
int32_t CrearTablasDeMemo(TRegGlobalEsp* estado);

// Frees the word tables with their readings, the expression texts, the two
// trees and the alignment list.
void LiberarContenidoRegGlobalEsp(TRegGlobalEsp* estado);

// Frees the state (its contents first when the flag is set) and clears the variable; nothing
// for null. The token lists are the entry's to free. (Also called DestruirRegGlobalEsp.)
void LiberarRegGlobalEsp(TRegGlobalEsp*& estado, uint8_t liberarTextos);

// Frees the ten memo tables (LiberarTablaMemo) and the phrase cache, leaving all eleven
// references nil.
void LiberarTablasDeMemo(TRegGlobalEsp* estado);

// Prepares the sentence state for a new parse: clears the grammar-error code and message, sets
// the word-span counter to 0, clears the transfer-tree and alignment-list references (without
// freeing them), resets the thirty candidate slots, and per word turns a ...
void ReiniciarRegGlobalEsp(TRegGlobalEsp* estado, uint8_t mode);

}  // namespace parlino
