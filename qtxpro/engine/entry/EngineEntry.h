// The engine entry: where a sentence enters the translation engine in either
// direction and where its results leave it. One call translates a sentence
// and returns a sentence handle that keeps the analysis alive for the
// interactive windows; TraducirOracion does the whole job for the document
// workbench and ends the handle itself.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/MiTira.h"
#include "qtxpro/engine/entry/EngineTypes.h"
#include "qtxpro/engine/entry/SentenceContext.h"

namespace parlino {

// Result codes of a translation.
inline constexpr int32_t kResultadoCorrecto = 0;
inline constexpr int32_t kResultadoSinMemoria = 1;
inline constexpr int32_t kResultadoCiclado = 25;

// Alignment entries per sentence and items of the interactive lists.
inline constexpr int kMaxAlineaciones = 300;
inline constexpr int kMaxItemsDeVentana = 41;

// One source token and its translation: inclusive offsets, -1 for none.
// Only the first token of a word carries its translation's offsets.
struct TAlineacionDePalabra {
  int16_t InicioFuente = -1;
  int16_t FinFuente = -1;
  int16_t InicioTraduccion = -1;
  int16_t FinTraduccion = -1;
};

// The sentence handle: one translated sentence held for the windows.
struct TSesionOracion {
  void* Estado = nullptr;  // TRegGlobalIng or TRegGlobalEsp, by Direccion
  uint8_t Retraducir = 1;
  uint8_t Modo = 1;  // 1 translation, 0 interpretation
  int32_t PalabraElegida = -1;
  std::array<int32_t, 11> Categorias{};
  int32_t CategoriaElegida = -1;
  int32_t TraduccionAplicada = -1;
  int32_t AcepcionGuardada = -1;
  int32_t AlternativaElegida = -1;
  uint8_t NumeroDeAlternativas = 0;
  uint8_t NumeroDeTraducciones = 0;
  uint8_t ValorAdjetival3 = 0;
  uint8_t ValorAdjetival1 = 0;
  TOpcionesDeAutor OpcionesDeAutor;
  std::array<TItemAlternativa*, kMaxItemsDeVentana> Alternativas{};
  std::array<TItemAlternativa*, kMaxItemsDeVentana> Traducciones{};
  uint8_t TieneTokens = 0;
  uint8_t Direccion = 1;  // 1 English source, 0 Spanish source
  uint8_t ModoDeCreacion = 0;
  TListaDeAlternativas* ListaDeAlternativas = nullptr;
};

// Translates one sentence and returns its handle (also for an empty
// sentence). `signoFinal` "A" marks the sentence for the lexical analysis
// and counts as no mark. `resultado`: 0, 25 when the English cycle guard
// stopped the sentence, or the Spanish grammar-error code.
TSesionOracion* CrearSesionYTraducir(TArchivosDiccionario* contexto, const char* texto,
                                     char signoFinal, uint8_t direccion, int32_t opcionesDeAutor,
                                     uint8_t modo, uint8_t primeraPalabraEsPropia,
                                     uint8_t sustantivosSonPropios,
                                     uint8_t palabrasDeUsuarioPrimero, uint8_t palabrasSonPropias,
                                     uint8_t nombresPropiosLiterales, uint8_t preferirSustantivos,
                                     uint8_t opcionDeFormacion, uint8_t sensibilidad,
                                     const TContextoOracion& contextoAnterior, int32_t& resultado,
                                     TColeccion* formatos);

// Translates one sentence for the workbench: the translation, the source
// text as the engine read it, the untranslated words (appended) and one
// alignment entry per source token. Nothing inside escapes: on a failure the
// source text comes back as the translation with a failure code.
void TraducirOracion(TArchivosDiccionario* contexto, const char* texto, char signoFinal,
                     uint8_t direccion, int32_t opcionesDeAutor, uint8_t modo,
                     uint8_t primeraPalabraEsPropia, uint8_t sustantivosSonPropios,
                     uint8_t palabrasDeUsuarioPrimero, uint8_t palabrasSonPropias,
                     uint8_t nombresPropiosLiterales, uint8_t preferirSustantivos,
                     uint8_t opcionDeFormacion, uint8_t sensibilidad,
                     TContextoOracion& contextoOracion, int32_t& resultado,
                     uint16_t& longitudFuente, uint16_t& longitudTraduccion, uint8_t& vacia,
                     TTira& textoFuente, TTira& traduccion, std::vector<std::string>& noTraducidas,
                     int32_t& numeroDeAlineaciones, std::vector<TAlineacionDePalabra>& alineacion,
                     TColeccion* formatos);

// Ends a handle (null does nothing) and writes the context for the next
// sentence.
void TerminarSesion(TSesionOracion*& sesion, TContextoOracion& contexto);

// The English or Spanish state of a handle (null for the other direction).
TRegGlobalIng* ObtenerRegGlobalIngDeSesion(TSesionOracion* sesion, uint8_t& direccion,
                                           uint8_t& modoDeCreacion);
TRegGlobalEsp* ObtenerRegGlobalEspDeSesion(TSesionOracion* sesion);

// Lengths of the source text (tokens joined by blanks) and of the
// translation; an empty text reports 1 and sets `vacia`.
void ObtenerLongitudesDeTextos(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                               uint16_t& longitudFuente, uint16_t& longitudTraduccion,
                               uint8_t& vacia);
// Copies each text into its buffer, at most its capacity characters.
void ObtenerTextosDeSesion(TArchivosDiccionario* contexto, TSesionOracion* sesion, char* fuente,
                           int32_t capacidadFuente, char* traduccion, int32_t capacidadTraduccion);

// Fills the translation's start and end offset per source word position
// (tables of 300, -1 none).
void GenerarAlineacion(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                       std::array<int16_t, kMaxAlineaciones>& inicios,
                       std::array<int16_t, kMaxAlineaciones>& finales);
int32_t ContarTokensDeSesion(TSesionOracion* sesion);
// The alignment entry of token i; the word's table entries are then cleared
// so that only its first token carries the translation.
void ObtenerAlineacionDeToken(TSesionOracion* sesion, int32_t i,
                              std::array<int16_t, kMaxAlineaciones>& inicios,
                              std::array<int16_t, kMaxAlineaciones>& finales,
                              TAlineacionDePalabra& alineacion);
// Entries of the state's raw lookup list.
int32_t ContarEntradasDeConsulta(TSesionOracion* sesion);
// Some sense or reading of lookup entry i comes from the dictionary.
bool EntradaHalladaEnDiccionario(TSesionOracion* sesion, int32_t i);
void ObtenerTextoDeTokenDeSesion(TSesionOracion* sesion, int32_t i, std::string& texto);

// Deletes a blank before a comma, scanning from the end; with `todos` clear
// only the last position is tested.
void QuitarEspaciosAntesDeComas(TTira& texto, bool todos);
// The windows call it for a code above 0; it does nothing.
void InformarErrorDeTraduccion(TSesionOracion* sesion, int32_t codigo);

}  // namespace parlino
