// The engine entry: where a sentence enters the translation engine in either
// direction and where its results leave it. One call translates a sentence
// and returns a sentence handle that keeps the analysis alive for the
// interactive windows; TraducirOracion does the whole job for the document
// workbench and ends the handle itself.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "common/MiTira.h"
#include "qtxpro/engine/core/CycleGuard.h"
#include "qtxpro/engine/core/EngineTypes.h"
#include "qtxpro/engine/core/SentenceContext.h"

namespace parlino {

// Result codes of a translation. A Spanish source also returns the grammar
// codes of its state (50, 51), which are no failure. The failure codes stop
// the sentence, and its source text comes back as its translation.
inline constexpr int32_t kResultadoCorrecto = 0;
inline constexpr int32_t kResultadoSinMemoria = 1;
inline constexpr int32_t kResultadoCiclado = 25;
inline constexpr int32_t kResultadoFalloInterno = 26;  // any other failure inside the engine

// Runs `paso` and answers kResultadoCorrecto, or the failure code of what
// it raised. Nothing passes through it.
template <typename F>
int32_t EjecutarProtegido(F&& paso) noexcept {
  try {
    paso();
    return kResultadoCorrecto;
  } catch (const ExcepcionDeCiclado&) {
    return kResultadoCiclado;
  } catch (const std::bad_alloc&) {
    return kResultadoSinMemoria;
  } catch (...) {
    return kResultadoFalloInterno;
  }
}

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
  std::array<TItemTraduccion*, kMaxItemsDeVentana> Traducciones{};
  uint8_t TieneTokens = 0;
  uint8_t Direccion = 1;  // 1 English source, 0 Spanish source
  uint8_t ModoDeCreacion = 0;
  TListaDeAlternativas* ListaDeAlternativas = nullptr;

  // The text this handle translated, as the caller gave it (a piece of it
  // when the sentence was cut), kept so that a failed sentence can give it
  // back.
  TTira TextoOriginal{1, 1};
  // 0, or the failure code that stopped the sentence (kResultadoCiclado,
  // kResultadoSinMemoria, kResultadoFalloInterno). While it is set the
  // translation of the handle is its TextoOriginal and each token aligns
  // with itself, except after a cycle-guard stop whose partial analysis was
  // put in target order (SalidaParcial): that output and its alignment are
  // the answer. A re-translation of the handle that completes clears both.
  int32_t CodigoDeFallo = 0;
  uint8_t SalidaParcial = 0;
  // A sentence longer than the engine's tables is translated in pieces, one
  // handle each: the handle of the next piece (owned), and where this piece
  // starts in the caller's text. The windows work on the first piece; the
  // text readers and TerminarSesion take the whole chain.
  TSesionOracion* Continuacion = nullptr;
  int32_t InicioDeTramo = 0;
};

// Whether the handle's translation is its own source text: after any
// failure but a cycle-guard stop whose partial output was put in order.
inline bool TraduccionEsTextoFuente(const TSesionOracion* sesion) {
  return sesion->CodigoDeFallo != kResultadoCorrecto && sesion->SalidaParcial == 0;
}

// Test seam: stand-ins for the English parse and for the word-order stage
// that follows it, so that tests can make either raise. Null members use
// the engine's own stage; the default value restores both.
struct TPasosDePrueba {
  void (*Analisis)(TArchivosDiccionario*, TRegGlobalIng*) = nullptr;
  void (*Orden)(TArchivosDiccionario*, TRegGlobalIng*) = nullptr;
};
void SustituirPasosDePrueba(const TPasosDePrueba& pasos);

// The windows' re-translation of an English handle's own piece: every sense
// gets its snapshot back, the parse runs again with the four re-analysis
// choices (`palabra` is the selected word, which the parse may move), and
// the target word order follows. A cycle-guard stop is kept as the entry
// keeps it (code 25 and the partial output in target order); a run that
// completes clears the handle's failure code. Anything else raised passes
// to the caller.
void ReanalizarSesion(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t eleccion1,
                      uint8_t eleccion2, uint8_t eleccion3, uint8_t eleccion4,
                      int32_t& palabra);

// Translates one sentence and returns its handle (also for an empty
// sentence; null only when not even the handle could be allocated).
// `signoFinal` "A" marks the sentence for the lexical analysis and counts as
// no mark. `resultado`: 0, a failure code (the handle then gives the source
// text as the translation), or the Spanish grammar-error code. A sentence of
// more words than the engine's tables hold is cut into pieces that are
// translated one after the other, each handing its context to the next.
// Nothing raised inside passes to the caller.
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
// text as the engine read it (its tokens joined by blanks), the untranslated
// words (appended to the caller's list) and one alignment entry per source
// token (the list is cleared first). Offsets of the alignment are into
// `texto` and into the translation; -1 where nothing aligns or an offset
// does not fit in 16 bits. The lengths are clamped to 65535; the texts are
// whole. Nothing raised inside passes to the caller: on a failure the code
// says which, the translation is the source text, and the caller's list of
// untranslated words keeps what it held before the call. With `soloTextos`
// the untranslated words and the alignment are not gathered: the caller's
// list keeps what it held and the alignment comes back empty; the texts,
// lengths and code are the same.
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
                     TColeccion* formatos, bool soloTextos = false);

// Ends a handle with its pieces (null does nothing), writes the context for
// the next sentence (that of the last piece) and sets the variable to null.
void TerminarSesion(TSesionOracion*& sesion, TContextoOracion& contexto);

// Allocate a handle over a sentence state; the handle then owns the state.
// CrearSesionYTraducir calls them.
TSesionOracion* CrearSesionIngles(TRegGlobalIng* estado, uint8_t direccion, uint8_t tieneTokens,
                                  uint8_t modo, uint8_t modoDeCreacion, int32_t opcionesDeAutor);
TSesionOracion* CrearSesionEspanol(TRegGlobalEsp* estado, uint8_t direccion, uint8_t tieneTokens,
                                   int32_t opcionesDeAutor);
// The context that the handle's sentence hands to the next one: its two
// context flags and its main verb's subject type, gender, person, verb byte
// and tense (initial values for a Spanish source).
void EscribirContextoDeSesion(TSesionOracion* sesion, TContextoOracion& contexto);

// The English or Spanish state of a handle (null for the other direction).
TRegGlobalIng* ObtenerRegGlobalIngDeSesion(TSesionOracion* sesion, uint8_t& direccion,
                                           uint8_t& modoDeCreacion);
TRegGlobalEsp* ObtenerRegGlobalEspDeSesion(TSesionOracion* sesion);

// Lengths of the source text (tokens joined by blanks) and of the
// translation of the whole chain, clamped to 65535; an empty text reports 1
// and sets `vacia`.
void ObtenerLongitudesDeTextos(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                               uint16_t& longitudFuente, uint16_t& longitudTraduccion,
                               uint8_t& vacia);
// Copies each text of the whole chain into its buffer: at most capacity - 1
// characters and the terminating zero (null buffers are skipped).
void ObtenerTextosDeSesion(TArchivosDiccionario* contexto, TSesionOracion* sesion, char* fuente,
                           int32_t capacidadFuente, char* traduccion, int32_t capacidadTraduccion);

// The source text and the translation of the whole chain. Pieces are
// joined by a blank; a piece that kept its white space is joined as it is.
std::string TextoFuenteDeSesion(TSesionOracion* sesion);
std::string TraduccionDeSesion(TArchivosDiccionario* contexto, TSesionOracion* sesion);

// Both texts of the whole chain with where each piece starts in them.
void ObtenerTextosDeCadena(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                           std::string& fuente, std::string& traduccion,
                           std::vector<int32_t>& iniciosFuente,
                           std::vector<int32_t>& iniciosTraduccion);

// The functions below read the handle's own piece only.

// One stretch of a rebuilt text: first and last offset (inclusive).
struct TLimitesEnTexto {
  int32_t Inicio = -1;
  int32_t Fin = -1;
};
// Where each source token lies in the piece's source text (its tokens joined
// by blanks); a placeholder token has an empty stretch (Fin = Inicio - 1).
std::vector<TLimitesEnTexto> TramosDeFichas(const TSesionOracion* sesion);
// Walks the piece's translation unit by unit as GenerarAlineacion rebuilds
// it: `unidad(palabra, tramo)` for every unit that writes text, with its
// source word and its stretch; the walk stops when it answers false.
void RecorrerUnidadesDeTraduccion(
    TArchivosDiccionario* contexto, TSesionOracion* sesion,
    const std::function<bool(int32_t palabra, const TLimitesEnTexto& tramo)>& unidad);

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
// Every token's alignment entry in order, as ObtenerAlineacionDeToken gives
// them one token after the other.
std::vector<TAlineacionDePalabra> ObtenerAlineacionesDeTokens(TSesionOracion* sesion,
                                                              std::array<int16_t, kMaxAlineaciones>& inicios,
                                                              std::array<int16_t, kMaxAlineaciones>& finales);
// Entries of the state's raw lookup list.
int32_t ContarEntradasDeConsulta(TSesionOracion* sesion);
// Some sense or reading of lookup entry i comes from the dictionary.
bool EntradaHalladaEnDiccionario(TSesionOracion* sesion, int32_t i);
// A token that is no untranslated word although no entry reads it: a figure,
// a unit symbol after a figure, a small-letter particle inside a capitalised
// name. Its neighbouring tokens' texts are given.
bool EsPalabraQueSePasaTalCual(const std::string& palabra, const std::string& anterior,
                               const std::string& siguiente);
void ObtenerTextoDeTokenDeSesion(TSesionOracion* sesion, int32_t i, std::string& texto);
// Appends to `lista` the words of the handle's piece that were not found in
// the dictionary: each cut to 53 characters; single signs and the "DUMMY"
// placeholder never appear.
void ReunirPalabrasNoTraducidas(TSesionOracion* sesion, std::vector<std::string>& lista);

// Deletes a blank before a comma, scanning from the end; with `todos` clear
// only the last position is tested.
void QuitarEspaciosAntesDeComas(TTira& texto, bool todos);
// The windows call it for a code above 0; it does nothing.
void InformarErrorDeTraduccion(TSesionOracion* sesion, int32_t codigo);

}  // namespace parlino
