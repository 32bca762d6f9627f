/*
 * Runs a sentence from raw text to translated text, in either direction between English and
 * Spanish. Text over the word limit is cut into pieces; each piece gets its own TSesionOracion
 * handle wrapping an English or Spanish state, and hands its context to the next. Handles are
 * either chained through Continuacion for later queries, or read through Resultados and freed one
 * at a time. Failures become result codes kept in the handle, so a text still comes back.
 * TerminarSesion must end a handle's life, since it frees the whole chain and leaves the context
 * for the next sentence.
 */
#include "qtxpro/engine/entry/EngineEntry.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

#include "common/DLLList.h"
#include "qtxpro/base/DatabaseFiles.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/lexical/EnglishLexicalAnalysis.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/phrases/OutputText.h"
#include "qtxpro/engine/english_spanish/word_order/AlternativeMeanings.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordOrder.h"
#include "qtxpro/engine/entry/ParseTransferDriver.h"
#include "qtxpro/engine/entry/SentencePieces.h"
#include "qtxpro/engine/entry/SessionStates.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishLexicalPass.h"
#include "qtxpro/engine/spanish_english/transfer/OutputAssembly.h"
#include "qtxpro/engine/spanish_english/transfer/PipelineSteps.h"

namespace parlino {

// Assigning a freshly built value returns the context to its defaults, so nothing carries over
// from an earlier sentence.
void InicializarContextoOracion(TContextoOracion& contexto) { contexto = TContextoOracion(); }

void LimpiarOpcionesDeAutor(TOpcionesDeAutor& opciones) { opciones.Bytes.fill(0); }

namespace {

// Replacement steps shared by the whole program, not kept per handle. A null member means the real
// step runs; TraducirIngles and ReanalizarSesion test each member on its own, so parse and word
// order can be replaced separately.
TPasosDePrueba gPasosDePrueba;

// The options of one call, as the entry hands them to each piece.
struct TOpcionesDeOracion {
  // 1 takes the English source pipeline, 0 the Spanish one. TraducirPorTramos folds every caller
  // value other than 1 to 0, so later tests need to compare with 1 only.
  uint8_t Direccion = 1;
  int32_t OpcionesDeAutor = 0;
  uint8_t Modo = 1;
  uint8_t PrimeraPalabraEsPropia = 0;
  uint8_t SustantivosSonPropios = 0;
  uint8_t PalabrasDeUsuarioPrimero = 0;
  uint8_t PalabrasSonPropias = 0;
  uint8_t NombresPropiosLiterales = 0;
  uint8_t PreferirSustantivos = 0;
  uint8_t OpcionDeFormacion = 0;
  uint8_t Sensibilidad = 0;
  // Passed by pointer to the state of each piece, so the same collection serves the whole sentence
  // and has to outlive the call.
  TColeccion* Formatos = nullptr;
  // Whether the handle lives on for word queries, which read the Spanish
  // state's alignment ranges; a handle read once and freed needs none.
  bool RangosParaConsultas = true;
};


// A TTira without a buffer reads as an empty string, so callers can use strlen or append the
// result without testing for null.
const char* TextoDe(const TTira& t) { return t.Data == nullptr ? "" : t.Data; }

// Code 160 is the no-break space in Latin-1. The cast is needed because char may be signed, in
// which case that byte would compare as -96 and never match.
bool EsBlanco(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || static_cast<unsigned char>(c) == 160;
}

// Appends a piece's text: a blank between the two unless either side already
// has white space there.
void UnirTramo(std::string& total, const std::string& parte) {
  // An empty piece adds nothing, not even the blank. Callers rely on the piece standing at the
  // very end of the total: its start is the total's size minus the piece's size.
  if (parte.empty()) return;
  if (!total.empty() && !EsBlanco(total.back()) && !EsBlanco(parte.front())) total += ' ';
  total += parte;
}

// Narrows an offset to 16 bits and answers -1, the mark for "no position", when it does not fit.
// 32767 passes unchanged, while 32768 gives -1 instead of wrapping to a negative offset.
int16_t Desplazamiento16(int64_t valor) {
  if (valor < 0 || valor > std::numeric_limits<int16_t>::max()) return -1;
  return static_cast<int16_t>(valor);
}

// Keeps a length within 1 to 65535: an empty text reports 1 and one of 70000 characters reports
// 65535. A caller therefore cannot tell an empty text by its length and has to look at the
// separate vacia flag.
uint16_t Longitud16(std::size_t largo) {
  if (largo == 0) return 1;
  return static_cast<uint16_t>(std::min<std::size_t>(largo, std::numeric_limits<uint16_t>::max()));
}

// Accepts a null list or one whose Registros is still null, which NuevaSesion needs when the
// second of its two allocations fails. The pointer is cleared, so a repeated call does nothing.
void LiberarListaDeAlternativas(TListaDeAlternativas*& lista) {
  if (lista == nullptr) return;
  TerminarListaDeBusqueda(lista->Registros);
  delete lista;
  lista = nullptr;
}

// What the two creators share: every choice "none", no items, a new
// alternatives list.
TSesionOracion* NuevaSesion(void* estado, uint8_t direccion, uint8_t tieneTokens,
                            int32_t opcionesDeAutor) {
  // The parentheses value-initialise the handle, so plain members not set below start at zero. The
  // choices need -1 explicitly because 0 would read as a real index.
  auto* s = new TSesionOracion();
  s->Estado = estado;
  s->Retraducir = 1;
  s->PalabraElegida = -1;
  s->Categorias.fill(-1);
  s->CategoriaElegida = -1;
  s->TraduccionAplicada = -1;
  s->AcepcionGuardada = -1;
  s->AlternativaElegida = -1;
  s->OpcionesDeAutor = TOpcionesDeAutor::DeEntero(opcionesDeAutor);
  s->TieneTokens = tieneTokens;
  s->Direccion = direccion;
  // If either allocation throws, the half-built handle is freed here but the state in Estado is
  // not: it still belongs to the caller, which releases it in its own catch block.
  try {
    s->ListaDeAlternativas = new TListaDeAlternativas();
    s->ListaDeAlternativas->Registros = new TDLLList(1, true, false, false);
  } catch (...) {
    LiberarListaDeAlternativas(s->ListaDeAlternativas);
    delete s;
    throw;
  }
  return s;
}

// The values of the adjectival options that the parse left in the state.
void TomarOpcionesAdjetivales(TSesionOracion* s) {
  // Called twice for a translated English piece: on creation, and again after the parse, because
  // the parse is what fills these values. A Spanish handle has no English state and is left as it
  // is.
  TRegGlobalIng* e = EstadoIngles(s);
  if (e == nullptr) return;
  if (e->OfreceAdjetival1 != 0) s->ValorAdjetival1 = e->ValorAdjetival1;
  // Three outcomes: 0 when IndicadorDePasada1 is off, 1 when it is on, and 2 when it is on and at
  // least one clause level has a frame of Tipo 1. Frames are not looked at while the indicator is
  // off.
  s->ValorAdjetival3 = 0;
  if (e->IndicadorDePasada1 != 0) {
    s->ValorAdjetival3 = 1;
    for (const TNivelDeClausula& nivel : e->NivelesDeClausula.v) {
      if (nivel.MarcoDeClausula.Tipo == 1) s->ValorAdjetival3 = 2;
    }
  }
}

void QuitarFichasFinales(TColeccion* fichas) {
  // The tokens split off the end come back as a separate collection that this routine owns, so it
  // is destroyed at once; the caller's list stays with what remains.
  TColeccion* finales = ApartarTokensFinales(fichas);
  DestruirListaDeTokens(finales);
}

// Frees one handle (not its continuation) with its state.
void LiberarSesion(TSesionOracion* s) {
  // The alternatives and translations go first, then the token lists, then the state that holds
  // those lists. The state has to be destroyed last because the list pointers are read from it.
  for (TItemAlternativa*& item : s->Alternativas) LiberarItemAlternativa(item);
  for (TItemTraduccion*& item : s->Traducciones) LiberarItemTraduccion(item);
  s->NumeroDeAlternativas = 0;
  s->NumeroDeTraducciones = 0;
  LiberarListaDeAlternativas(s->ListaDeAlternativas);
  // A handle holds an English state or a Spanish one, and each has its own destroyer. TieneTokens
  // is passed along so that the destroyer knows whether the piece got past tokenizing.
  if (TRegGlobalIng* e = EstadoIngles(s)) {
    DestruirListaDeTokens(e->ListaDeTokens);
    DestruirListaDeTokens(e->ListaDeTokens2);
    DestruirRegGlobalIng(e, s->TieneTokens);
  } else if (TRegGlobalEsp* esp = EstadoEspanol(s)) {
    DestruirListaDeTokens(esp->Fichas);
    DestruirListaDeTokens(esp->FichasDeTrabajo);
    LiberarRegGlobalEsp(esp, s->TieneTokens);
  }
  s->Estado = nullptr;
  delete s;
}

// The English pipeline of one piece over the handle's state; raises what the
// analysis raises, after recording the cycle guard's stop.
void TraducirIngles(TArchivosDiccionario* contexto, TSesionOracion* s, const char* texto,
                    char signoFinal, bool marcaA, const TOpcionesDeOracion& o) {
  // The options are copied into the state before any step runs, because the steps below receive
  // the state and not the whole option set.
  TRegGlobalIng* e = EstadoIngles(s);
  e->SustantivosSonPropios = o.SustantivosSonPropios;
  e->PrimeraPalabraEsPropia = o.PrimeraPalabraEsPropia;
  e->AjustarPorNivelDeUso = o.OpcionDeFormacion;
  e->PreferirSustantivos = o.PreferirSustantivos;
  e->NombresPropiosLiterales = o.NombresPropiosLiterales;
  e->PalabrasSonPropias = o.PalabrasSonPropias;
  e->PalabrasDeUsuarioPrimero = o.PalabrasDeUsuarioPrimero;
  e->ListaDeFormatos = o.Formatos;

  // The tokenizer also sets the sentence flags (question, exclamation, colon, final mark) directly
  // in the state. The argument 1 stands for English source; the Spanish pipeline passes 0 in the
  // same place.
  e->ListaDeTokens =
      SepararEnPalabras(contexto, texto, signoFinal, 1, e->EsPregunta, e->TerminaEnExclamacion,
                        e->TerminaEnDosPuntos, e->SignoFinal);
  // The lexical analysis takes two token lists, so a copy is made while the list is still whole,
  // and both are then cut at the end in the same way to stay parallel.
  e->ListaDeTokens2 = CopiarListaDeTokens(e->ListaDeTokens);
  QuitarFichasFinales(e->ListaDeTokens);
  QuitarFichasFinales(e->ListaDeTokens2);
  // Counted after the final tokens are removed, so a text made up only of those counts as having
  // no tokens. Later readers use this flag to skip the handle instead of reading tables that were
  // never filled.
  s->TieneTokens = e->ListaDeTokens2->Count > 0 ? 1 : 0;
  // The word tables are released and the position and clause depth reset before the lexical
  // analysis fills the tables anew.
  LiberarListasDePalabras(e->AcepcionesPorPalabra, e->LecturasPorPalabra);
  e->PalabraActual = 0;
  e->ProfundidadDeClausula = 0;
  if (s->TieneTokens == 0) {
    DestruirListaDeTokens(e->ListaDeTokens2);
    return;
  }

  const TOpcionesDeAutor autor = TOpcionesDeAutor::DeEntero(o.OpcionesDeAutor);
  AnalizarLexicoIngles(contexto, e, e->ListaDeTokens2, marcaA ? 1 : 0, o.PrimeraPalabraEsPropia,
                       o.OpcionDeFormacion, e->AcepcionesPorPalabra, e->LecturasPorPalabra,
                       e->ListaDeTokens, o.Sensibilidad,
                       autor.Bytes[TOpcionesDeAutor::kAutorSingular]);
  // The second list serves the lexical analysis only and is dropped here. ListaDeTokens stays with
  // the state until LiberarSesion.
  DestruirListaDeTokens(e->ListaDeTokens2);
  e->OpcionDeConstruccion = 0;
  e->AnalisisIniciado = 1;
  // Only the parse is covered by this catch. If the word order below raises the same exception, it
  // leaves this routine, SalidaParcial stays unset, and TraducirTramo records the failure.
  try {
    if (gPasosDePrueba.Analisis != nullptr) {
      gPasosDePrueba.Analisis(contexto, e);
    } else {
      int32_t palabra = 0;
      AnalizarYTransferirOracion(contexto, e, o.Modo, 0, 1, 0, 0, 0, 0, o.OpcionesDeAutor,
                                 palabra);
    }
  } catch (const ExcepcionDeCiclado&) {
    // The handle keeps what the parse reached, put in target order like a
    // complete parse. The stop left the query count at its limit: without a
    // fresh count the first category test of the word order would stop
    // again.
    s->CodigoDeFallo = kResultadoCiclado;
    // ConfirmarPalabrasNoAlcanzadas then deals with the words the stopped parse did not get to,
    // before the word order runs over the sentence.
    e->ContadorDeConsultas = 0;
    ConfirmarPalabrasNoAlcanzadas(contexto, e);
  }
  // Runs after a complete parse and after a stopped one alike; the 0 passed to the real step marks
  // a first translation, where ReanalizarSesion passes 1.
  if (gPasosDePrueba.Orden != nullptr) {
    gPasosDePrueba.Orden(contexto, e);
  } else {
    OrdenarPalabrasDestino(contexto, e, 0, o.Modo);
  }
  // Reached only when the word order itself did not fail: what it ordered
  // is the answer even after a stop.
  if (s->CodigoDeFallo == kResultadoCiclado) s->SalidaParcial = 1;
}

void TraducirEspanol(TArchivosDiccionario* contexto, TSesionOracion* s, const char* texto,
                     char signoFinal, const TOpcionesDeOracion& o, int32_t& resultado) {
  // Follows the same course as the English pipeline (options, tokens, lexical analysis, parse,
  // transfer), but with no catch of its own: whatever is raised here goes straight to the guard in
  // TraducirTramo.
  TRegGlobalEsp* e = EstadoEspanol(s);
  e->SustantivosSonPropios = o.SustantivosSonPropios;
  e->PrimeraPalabraEsPropia = o.PrimeraPalabraEsPropia;
  e->PreferirSustantivos = o.PreferirSustantivos;
  e->PropiosLiterales = o.NombresPropiosLiterales;
  e->PalabrasSonPropias = o.PalabrasSonPropias;
  e->PalabrasDeUsuarioPrimero = o.PalabrasDeUsuarioPrimero;
  e->ListaDePalabrasDelLlamador = o.Formatos;
  e->RevisarGramatica = 1;

  e->Fichas = SepararEnPalabras(contexto, texto, signoFinal, 0, e->Pregunta, e->Exclamacion,
                                e->DosPuntos, e->SignoFinal);
  // Copied before the final tokens are cut from both, as in the English pipeline. The working copy
  // is destroyed once the lexical analysis has used it.
  e->FichasDeTrabajo = CopiarListaDeTokens(e->Fichas);
  QuitarFichasFinales(e->Fichas);
  QuitarFichasFinales(e->FichasDeTrabajo);
  s->TieneTokens = e->FichasDeTrabajo->Count > 0 ? 1 : 0;
  e->TablaOriginal = nullptr;
  e->TablaActual = nullptr;
  e->InicioDeOracion = 1;
  const TOpcionesDeAutor autor = TOpcionesDeAutor::DeEntero(o.OpcionesDeAutor);
  // The author's gender and number come out of the packed option integer, which DeEntero spreads
  // into one byte per option.
  e->AutorMasculino = autor.Bytes[TOpcionesDeAutor::kAutorMasculino];
  e->AutorSingular = autor.Bytes[TOpcionesDeAutor::kAutorSingular];
  if (s->TieneTokens == 0) {
    DestruirListaDeTokens(e->FichasDeTrabajo);
    return;
  }
  AnalizarLexicoEspanol(contexto, e);
  DestruirListaDeTokens(e->FichasDeTrabajo);
  AnalizarOracionEspanola(contexto, e, 0);
  // The parse reports its trouble through a code and not an exception, so the transfer still runs
  // and the handle can hold both a translation and a code. The value goes to resultado, not to the
  // handle's CodigoDeFallo.
  resultado = e->CodigoDeError;
  // The fuller step is for handles kept for word queries. TraducirOracion reads each handle once
  // and frees it, so it asks for the plain transfer.
  if (o.RangosParaConsultas) {
    TransferirYGenerarIngles(contexto, e);
  } else {
    TransferirIngles(contexto, e);
  }
}

// Translates one piece into a new handle. Null only when the handle itself
// could not be allocated; every other failure is kept in the handle.
TSesionOracion* TraducirTramo(TArchivosDiccionario* contexto, const char* texto, char signoFinal,
                              const TOpcionesDeOracion& o, const TContextoOracion& anterior,
                              int32_t& resultado) {
  // The mark 'A' is a lexical marker and not punctuation. It is turned into a flag and the final
  // mark set to 0, so the tokenizer never receives it; only the English pipeline uses the flag.
  resultado = kResultadoCorrecto;
  const bool marcaA = signoFinal == 'A';
  if (marcaA) signoFinal = 0;

  // Declared outside the guarded block and captured by reference, so a handle already made
  // survives an exception in a later step and can carry the failure code and the original text.
  TSesionOracion* s = nullptr;
  const int32_t fallo = EjecutarProtegido([&] {
    if (o.Direccion == 1) {
      int32_t error = 0;
      // Ownership moves in steps: until CrearSesionIngles returns, the state belongs to this block
      // and the catch frees it; afterwards LiberarSesion does, so a later exception must not free
      // it here.
      TRegGlobalIng* e = CrearRegGlobalIng(0, anterior, o.PalabrasDeUsuarioPrimero, error);
      try {
        s = CrearSesionIngles(e, 1, 0, o.Modo, 0, o.OpcionesDeAutor);
      } catch (...) {
        DestruirRegGlobalIng(e, 0);
        throw;
      }
      // The source text is stored before the null state is reported. Even a piece whose state
      // could not be allocated then has a handle with its text, from which an answer can be given.
      s->TextoOriginal.AssignPChar(texto);
      if (e == nullptr) throw std::bad_alloc();
      TraducirIngles(contexto, s, texto, signoFinal, marcaA, o);
    } else {
      // The same order and ownership as in the English branch: state, handle, original text, and
      // only then the test for a null state.
      TRegGlobalEsp* e = CrearRegGlobalEsp(o.PalabrasDeUsuarioPrimero);
      try {
        s = CrearSesionEspanol(e, 0, 0, o.OpcionesDeAutor);
      } catch (...) {
        LiberarRegGlobalEsp(e, 0);
        throw;
      }
      s->TextoOriginal.AssignPChar(texto);
      if (e == nullptr) throw std::bad_alloc();
      TraducirEspanol(contexto, s, texto, signoFinal, o, resultado);
    }
  });
  // Reached when the handle could not be created; there is nowhere to keep a code, so it is given
  // through resultado.
  if (s == nullptr) {
    resultado = kResultadoSinMemoria;
    return nullptr;
  }
  // The first cause wins. If the parse was stopped by the cycle guard and the word order then
  // fails too, the handle keeps kResultadoCiclado instead of the second code.
  if (fallo != kResultadoCorrecto && s->CodigoDeFallo == kResultadoCorrecto)
    s->CodigoDeFallo = fallo;
  // Overwrites resultado only on a recorded failure, so a code that the Spanish parse left there
  // is kept when nothing was raised.
  if (s->CodigoDeFallo != kResultadoCorrecto) resultado = s->CodigoDeFallo;
  // The handle was created before the parse, so the values read then are out of date and have to
  // be taken again.
  TomarOpcionesAdjetivales(s);
  return s;
}

}  // namespace

// Gives the first and last character of each token, both inclusive, in the text that
// TextoFuenteDeTramo builds; the two loops must count blanks and placeholders alike. The tokens
// "the", "DUMMY", "cat" give 0-2, 4-3 and 5-7. The placeholder's end before its start marks an
// empty range, and it keeps its entry so that indexes still match the token list.
std::vector<TLimitesEnTexto> TramosDeFichas(const TSesionOracion* s) {
  std::vector<TLimitesEnTexto> tramos;
  TColeccion* fichas = FichasDeSesion(s);
  if (s == nullptr || s->TieneTokens == 0 || fichas == nullptr) return tramos;
  int32_t largo = 0;
  for (int32_t i = 0; i < fichas->Count; ++i) {
    const auto* f = static_cast<const TFicha*>(fichas->ObtenerEn(static_cast<uint16_t>(i)));
    if (i > 0) ++largo;
    const int32_t inicio = largo;
    if (f->Texto.CompareTextAnyApostrophe("DUMMY") != 0)
      largo += static_cast<int32_t>(std::strlen(TextoDe(f->Texto)));
    tramos.push_back({inicio, largo - 1});
  }
  return tramos;
}

namespace {

// The source text of one piece: its tokens joined by blanks, a "DUMMY"
// placeholder adding nothing but its blank.
std::string TextoFuenteDeTramo(const TSesionOracion* s) {
  // This text is rebuilt from the tokens and may differ from the original in spacing. A
  // placeholder between two words leaves two blanks in a row, which TramosDeFichas counts as well.
  std::string texto;
  TColeccion* fichas = FichasDeSesion(s);
  if (s == nullptr || s->TieneTokens == 0 || fichas == nullptr) return texto;
  for (int32_t i = 0; i < fichas->Count; ++i) {
    const auto* f = static_cast<const TFicha*>(fichas->ObtenerEn(static_cast<uint16_t>(i)));
    if (i > 0) texto += ' ';
    if (f->Texto.CompareTextAnyApostrophe("DUMMY") != 0) texto += TextoDe(f->Texto);
  }
  return texto;
}

// Builds the text from the state each time it is called; nothing is cached in the handle. The test
// for "the source is the answer" must come before the token test, or a piece that failed before
// its tokens were counted would give an empty text.
std::string TraduccionDeTramo(TArchivosDiccionario* contexto, TSesionOracion* s) {
  if (s == nullptr) return {};
  if (TraduccionEsTextoFuente(s)) return TextoDe(s->TextoOriginal);
  if (s->TieneTokens == 0) return {};
  TTira texto(100, 100);
  if (TRegGlobalIng* e = EstadoIngles(s)) {
    ConstruirTextoDeSalida(contexto, e, texto, s->Modo,
                           s->OpcionesDeAutor.Bytes[TOpcionesDeAutor::kTratamientoFormal]);
  } else if (TRegGlobalEsp* esp = EstadoEspanol(s)) {
    GenerarTextoIngles(contexto, esp, texto);
  }
  return TextoDe(texto);
}

// Moves a piece's alignments from positions within the piece to positions within the whole
// sentence. Source positions are shifted by InicioDeTramo and translated ones by
// inicioDeTraduccion: with a piece starting at 200, source 4-6 becomes 204-206.
void AnexarAlineacionDeTramo(TArchivosDiccionario* contexto, TSesionOracion* s,
                             int32_t inicioDeTraduccion,
                             std::vector<TAlineacionDePalabra>& alineacion) {
  std::array<int16_t, kMaxAlineaciones> inicios{};
  std::array<int16_t, kMaxAlineaciones> finales{};
  GenerarAlineacion(contexto, s, inicios, finales);
  for (TAlineacionDePalabra a : ObtenerAlineacionesDeTokens(s, inicios, finales)) {
    // Negative values mean "no position" and must not be shifted, or -1 plus 200 would turn into a
    // plausible 199. The sum is made in 64 bits so that it cannot overflow before Desplazamiento16
    // checks it.
    if (a.InicioFuente >= 0)
      a.InicioFuente = Desplazamiento16(int64_t{a.InicioFuente} + s->InicioDeTramo);
    if (a.FinFuente >= 0) a.FinFuente = Desplazamiento16(int64_t{a.FinFuente} + s->InicioDeTramo);
    if (a.InicioTraduccion >= 0 && a.FinTraduccion >= 0) {
      a.InicioTraduccion = Desplazamiento16(int64_t{a.InicioTraduccion} + inicioDeTraduccion);
      a.FinTraduccion = Desplazamiento16(int64_t{a.FinTraduccion} + inicioDeTraduccion);
    }
    // The translated range is kept whole or dropped whole. With a shift of 32760, the range 5-10
    // would become 32765 and -1, so both ends are set to -1.
    if (a.InicioTraduccion < 0 || a.FinTraduccion < 0) a.InicioTraduccion = a.FinTraduccion = -1;
    alineacion.push_back(a);
  }
}

// Everything TraducirOracion hands back, gathered piece by piece from the
// handles of a sentence, in their order.
class Resultados {
 public:
  // The two lists are held by reference and filled in place, so they must outlive this object. The
  // texts are gathered in its own strings and reach the caller only through Entregar.
  explicit Resultados(TArchivosDiccionario* contexto, std::vector<std::string>& noTraducidas,
                      std::vector<TAlineacionDePalabra>& alineacion, bool soloTextos)
      : contexto_(contexto), noTraducidas_(noTraducidas), alineacion_(alineacion), soloTextos_(soloTextos) {}

  // Must be called in sentence order, while the handle is alive. The piece's start is taken after
  // joining, so it includes the blank: "Hola." followed by "Luego" gives "Hola. Luego", 11 - 5 =
  // 6.
  void Agregar(TSesionOracion* s) {
    UnirTramo(fuente_, TextoFuenteDeTramo(s));
    const std::string parte = TraduccionDeTramo(contexto_, s);
    UnirTramo(destino_, parte);
    const auto inicio = static_cast<int32_t>(
        std::min<std::size_t>(destino_.size() - parte.size(), std::numeric_limits<int32_t>::max()));
    // With soloTextos the untranslated words and the alignment are left out, so both of the
    // caller's lists stay as they were on entry to this method.
    if (soloTextos_) return;
    ReunirPalabrasNoTraducidas(s, noTraducidas_);
    AnexarAlineacionDeTramo(contexto_, s, inicio, alineacion_);
  }

  // The lengths are bounded to 16 bits but the strings are handed over whole, so a very long text
  // can be longer than its reported length. An empty source or an empty translation is enough to
  // set vacia.
  void Entregar(uint16_t& longitudFuente, uint16_t& longitudTraduccion, uint8_t& vacia,
                TTira& textoFuente, TTira& traduccion) const {
    longitudFuente = Longitud16(fuente_.size());
    longitudTraduccion = Longitud16(destino_.size());
    vacia = fuente_.empty() || destino_.empty() ? 1 : 0;
    // One more than the text's length leaves room for the terminator; the limit keeps the value
    // within the signed 32-bit parameter.
    textoFuente.Init(static_cast<int32_t>(std::min<std::size_t>(fuente_.size() + 1,
                                                                std::numeric_limits<int32_t>::max())),
                     1);
    textoFuente.AssignString(fuente_);
    traduccion.Init(static_cast<int32_t>(std::min<std::size_t>(destino_.size() + 1,
                                                               std::numeric_limits<int32_t>::max())),
                    1);
    traduccion.AssignString(destino_);
  }

 private:
  TArchivosDiccionario* contexto_;
  std::vector<std::string>& noTraducidas_;
  std::vector<TAlineacionDePalabra>& alineacion_;
  bool soloTextos_;
  std::string fuente_;
  std::string destino_;
};

}  // namespace

// The new handle takes over the state once this returns; if it throws, the state is still the
// caller's. A null state is accepted, and the adjectival options are then left at their initial
// values.
TSesionOracion* CrearSesionIngles(TRegGlobalIng* estado, uint8_t direccion, uint8_t tieneTokens,
                                  uint8_t modo, uint8_t modoDeCreacion, int32_t opcionesDeAutor) {
  TSesionOracion* s = NuevaSesion(estado, direccion, tieneTokens, opcionesDeAutor);
  s->Modo = modo;
  s->ModoDeCreacion = modoDeCreacion;
  TomarOpcionesAdjetivales(s);
  return s;
}

// Spanish source has no mode to choose, so Modo is fixed at 1. ModoDeCreacion stays at the zero
// the handle starts with.
TSesionOracion* CrearSesionEspanol(TRegGlobalEsp* estado, uint8_t direccion, uint8_t tieneTokens,
                                   int32_t opcionesDeAutor) {
  TSesionOracion* s = NuevaSesion(estado, direccion, tieneTokens, opcionesDeAutor);
  s->Modo = 1;
  return s;
}

namespace {

// A piece's handle handed over as soon as it is made; the taker frees it and
// answers kResultadoCorrecto, or another code that ends the sentence.
using TomarTramo = std::function<int32_t(TSesionOracion*)>;

// Cuts the text and translates it piece by piece, in one of two ways. Without tomar, the handles
// are chained and the first is returned; with tomar, each handle is given away at once and null is
// returned. Since null can thus mean success, callers must look at fallida to recognise a failure.
// Text that fits in one piece is returned as a handle and never goes through tomar.
TSesionOracion* TraducirPorTramos(TArchivosDiccionario* contexto, const char* texto, char signoFinal,
                                  uint8_t direccion, int32_t opcionesDeAutor, uint8_t modo,
                                  uint8_t primeraPalabraEsPropia, uint8_t sustantivosSonPropios,
                                  uint8_t palabrasDeUsuarioPrimero, uint8_t palabrasSonPropias,
                                  uint8_t nombresPropiosLiterales, uint8_t preferirSustantivos,
                                  uint8_t opcionDeFormacion, uint8_t sensibilidad,
                                  const TContextoOracion& contextoAnterior, int32_t& resultado,
                                  TColeccion* formatos, const TomarTramo& tomar, bool& fallida,
                                  bool rangosParaConsultas) {
  resultado = kResultadoCorrecto;
  fallida = false;
  if (texto == nullptr) texto = "";
  TOpcionesDeOracion o;
  o.Direccion = direccion == 1 ? 1 : 0;
  o.OpcionesDeAutor = opcionesDeAutor;
  o.Modo = modo;
  o.PrimeraPalabraEsPropia = primeraPalabraEsPropia;
  o.SustantivosSonPropios = sustantivosSonPropios;
  o.PalabrasDeUsuarioPrimero = palabrasDeUsuarioPrimero;
  o.PalabrasSonPropias = palabrasSonPropias;
  o.NombresPropiosLiterales = nombresPropiosLiterales;
  o.PreferirSustantivos = preferirSustantivos;
  o.OpcionDeFormacion = opcionDeFormacion;
  o.Sensibilidad = sensibilidad;
  o.Formatos = formatos;
  o.RangosParaConsultas = rangosParaConsultas;
  const TContextoOracion contexto0 = contextoAnterior;
  // What another program added to the user's files is seen from the next
  // sentence on; the dictionary's own files never change under the program.
  if (contexto != nullptr) EjecutarProtegido([&] { RefreshUserFiles(*contexto); });

  std::vector<TTramoDeTexto> tramos;
  // If cutting fails, the text is treated as a single piece, so the translation is still
  // attempted.
  if (EjecutarProtegido([&] {
        tramos = DividirEnTramos(contexto, texto, o.Direccion, kMaxPalabrasPorOracion);
      }) != kResultadoCorrecto) {
    tramos.clear();
  }
  if (tramos.size() <= 1) {
    TSesionOracion* s = TraducirTramo(contexto, texto, signoFinal, o, contexto0, resultado);
    fallida = s == nullptr;
    return s;
  }

  // Piece by piece, each handing its context to the next as consecutive
  // sentences do. Only the last piece ends with the sentence's mark; the
  // lexical marker "A" holds for every piece.
  TSesionOracion* primera = nullptr;
  // The tail of the chain, kept so that a new handle is linked without walking from the first one.
  TSesionOracion* ultima = nullptr;
  // A running copy separate from the caller's object: in TraducirOracion, contextoAnterior refers
  // to the very context that the taker resets and rewrites after each piece.
  TContextoOracion contextoDelTramo = contexto0;
  for (std::size_t k = 0; k < tramos.size(); ++k) {
    const bool esUltimo = k + 1 == tramos.size();
    // Three pieces ending in '.' receive none, none and '.', while with 'A' each of the three
    // receives 'A'.
    const char signo = esUltimo || signoFinal == 'A' ? signoFinal : '\0';
    std::string parte;
    // Copying the piece's text can itself run out of memory, so it is guarded too; on failure no
    // handle is made and the branch for a null handle takes over.
    int32_t codigo = EjecutarProtegido([&] {
      parte.assign(texto + tramos[k].Inicio, static_cast<std::size_t>(tramos[k].Longitud));
    });
    TSesionOracion* s = nullptr;
    if (codigo == kResultadoCorrecto) {
      s = TraducirTramo(contexto, parte.c_str(), signo, o, contextoDelTramo, codigo);
    }
    if (s == nullptr) {
      // Not even a handle: what was made so far goes, and the caller gets
      // the failure (TraducirOracion then gives the whole text back).
      TContextoOracion descartado;
      // Frees the chain made so far. When pieces were being handed to tomar, primera is still null
      // and this does nothing but reset the local context.
      TerminarSesion(primera, descartado);
      resultado = codigo == kResultadoCorrecto ? kResultadoSinMemoria : codigo;
      fallida = true;
      return nullptr;
    }
    // Set before the handle is given away, because the taker uses it to shift the piece's source
    // positions.
    s->InicioDeTramo = tramos[k].Inicio;
    // Keeps the first code that is not kResultadoCorrecto. Later pieces are still translated, so
    // one failed piece does not end the sentence.
    if (resultado == kResultadoCorrecto) resultado = codigo;
    // The context has to be read before tomar runs, since the taker frees the handle. If reading
    // fails, the next piece starts from a neutral context instead of a half-written one.
    if (EjecutarProtegido([&] { EscribirContextoDeSesion(s, contextoDelTramo); }) !=
        kResultadoCorrecto) {
      InicializarContextoOracion(contextoDelTramo);
    }
    if (tomar) {
      // Each piece's state is as large as a whole sentence's: a run-on text
      // of hundreds of pieces keeps one at a time.
      if (const int32_t tomado = tomar(s); tomado != kResultadoCorrecto) {
        // The taker has already freed this piece, and no chain exists in this mode, so there is
        // nothing to release before leaving.
        resultado = tomado;
        fallida = true;
        return nullptr;
      }
      continue;
    }
    if (primera == nullptr) {
      primera = s;
    } else {
      ultima->Continuacion = s;
    }
    ultima = s;
  }
  // Null here, with fallida still false, means that tomar received all the pieces.
  return primera;
}

}  // namespace

// Returns the chained handles, with the alignment ranges that word queries need. The caller owns
// the chain and releases it through TerminarSesion; passing the empty function is what selects
// chaining.
TSesionOracion* CrearSesionYTraducir(TArchivosDiccionario* contexto, const char* texto,
                                     char signoFinal, uint8_t direccion, int32_t opcionesDeAutor,
                                     uint8_t modo, uint8_t primeraPalabraEsPropia,
                                     uint8_t sustantivosSonPropios,
                                     uint8_t palabrasDeUsuarioPrimero, uint8_t palabrasSonPropias,
                                     uint8_t nombresPropiosLiterales, uint8_t preferirSustantivos,
                                     uint8_t opcionDeFormacion, uint8_t sensibilidad,
                                     const TContextoOracion& contextoAnterior, int32_t& resultado,
                                     TColeccion* formatos) {
  bool fallida = false;
  return TraducirPorTramos(contexto, texto, signoFinal, direccion, opcionesDeAutor, modo,
                           primeraPalabraEsPropia, sustantivosSonPropios, palabrasDeUsuarioPrimero,
                           palabrasSonPropias, nombresPropiosLiterales, preferirSustantivos,
                           opcionDeFormacion, sensibilidad, contextoAnterior, resultado, formatos, {},
                           fallida, true);
}

// Starts from a neutral context and then adds what the English state offers. A null or Spanish
// handle leaves it neutral. The five features of the main verb are written only if its position is
// valid and both word tables exist; otherwise just the two indicators are filled.
void EscribirContextoDeSesion(TSesionOracion* sesion, TContextoOracion& contexto) {
  InicializarContextoOracion(contexto);
  TRegGlobalIng* e = EstadoIngles(sesion);
  if (e == nullptr) return;
  auto& b = contexto.Bytes;
  b[TContextoOracion::kIndicadorDeContexto1] = e->IndicadorDeContexto1;
  b[TContextoOracion::kIndicadorDeContexto2] = e->IndicadorDeContexto2;
  const int32_t p = e->PosicionVerboPrincipal;
  // Word positions count from 1, so 0 means that no main verb was found. The tables are null when
  // the piece stopped before its lexical analysis, and the accessors below would then have nothing
  // to read.
  if (p < 1 || p > kMaxPalabrasPorOracion || e->AcepcionesPorPalabra == nullptr ||
      e->LecturasPorPalabra == nullptr) {
    return;
  }
  // The features are read from the sense chosen for that word, so they reflect the parse's
  // decision and not the first dictionary sense.
  const int32_t j = e->AcepcionElegida[p];
  b[TContextoOracion::kRasgoVerbal] = static_cast<uint8_t>(ObtenerRasgoVerbalAcepcion(e, p, j));
  b[TContextoOracion::kPersona] = static_cast<uint8_t>(ObtenerPersonaAcepcion(e, p, j));
  b[TContextoOracion::kGenero] = ObtenerGeneroAcepcion(e, p, j);
  b[TContextoOracion::kTipoSemanticoDeSujeto] =
      static_cast<uint8_t>(ObtenerTipoDeSujetoAcepcion(e, p, j));
  b[TContextoOracion::kTiempo] = static_cast<uint8_t>(ObtenerTiempoVerbalAcepcion(e, p, j));
}

// Each piece rewrites the context in turn, so after a chain it holds what the last piece left. The
// caller's pointer is cleared first, and a null handle is accepted: it just gives a neutral
// context.
void TerminarSesion(TSesionOracion*& sesion, TContextoOracion& contexto) {
  InicializarContextoOracion(contexto);
  TSesionOracion* s = sesion;
  sesion = nullptr;
  while (s != nullptr) {
    // The link is taken out before LiberarSesion deletes the handle; reading it afterwards would
    // touch freed memory.
    TSesionOracion* siguiente = s->Continuacion;
    s->Continuacion = nullptr;
    if (EjecutarProtegido([&] { EscribirContextoDeSesion(s, contexto); }) != kResultadoCorrecto) {
      InicializarContextoOracion(contexto);
    }
    LiberarSesion(s);
    s = siguiente;
  }
}

// Translates and hands back plain results, keeping no handle. noTraducidas is appended to, while
// alineacion starts empty. A code in resultado does not by itself mean that the text was lost:
// after a cycle stop the partial translation is delivered along with the code. Only when nothing
// could be gathered does the source text come back as its own translation.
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
                     TColeccion* formatos, bool soloTextos) {
  if (texto == nullptr) texto = "";
  // Remembered so that a failure halfway can remove just the words this call added and keep those
  // the caller already had.
  const std::size_t noTraducidasAntes = noTraducidas.size();
  alineacion.clear();
  numeroDeAlineaciones = 0;
  Resultados resultados(contexto, noTraducidas, alineacion, soloTextos);
  // Set by the first piece taken. It tells the end of this routine that contextoOracion already
  // holds the last piece's context, which another TerminarSesion with a null handle would reset.
  bool porTramos = false;
  // A sentence cut into pieces gives each piece's results up as soon as it
  // is translated, and frees it before the next.
  const TomarTramo tomar = [&](TSesionOracion* tramo) {
    porTramos = true;
    // The outcome is saved first and the handle freed in either case, so a failure while reading
    // leaks nothing; the code then ends the sentence.
    const int32_t leido = EjecutarProtegido([&] { resultados.Agregar(tramo); });
    TerminarSesion(tramo, contextoOracion);
    return leido;
  };
  bool fallida = false;
  TSesionOracion* sesion = TraducirPorTramos(
      contexto, texto, signoFinal, direccion, opcionesDeAutor, modo, primeraPalabraEsPropia,
      sustantivosSonPropios, palabrasDeUsuarioPrimero, palabrasSonPropias, nombresPropiosLiterales,
      preferirSustantivos, opcionDeFormacion, sensibilidad, contextoOracion, resultado, formatos, tomar,
      fallida, false);
  int32_t fallo = kResultadoCorrecto;
  // A failure always needs a code to report; if none was set, lack of memory is given.
  if (fallida) {
    fallo = resultado != kResultadoCorrecto ? resultado : kResultadoSinMemoria;
  } else {
    // A handle is present here only for a text in one piece. After several pieces the results are
    // already gathered and only the delivery is left.
    fallo = EjecutarProtegido([&] {
      if (sesion != nullptr) resultados.Agregar(sesion);
      resultados.Entregar(longitudFuente, longitudTraduccion, vacia, textoFuente, traduccion);
    });
  }
  // The last piece taken already left its context behind.
  if (!porTramos || fallida) TerminarSesion(sesion, contextoOracion);
  if (fallo == kResultadoCorrecto) {
    numeroDeAlineaciones = static_cast<int32_t>(alineacion.size());
    return;
  }
  // Nothing could be read back: the sentence comes back as it was given, and
  // the caller's lists keep what they held.
  resultado = fallo;
  // Shrinks back to the earlier size; the min makes sure that resize can never add empty words.
  noTraducidas.resize(std::min(noTraducidas.size(), noTraducidasAntes));
  alineacion.clear();
  numeroDeAlineaciones = 0;
  const std::size_t largo = std::strlen(texto);
  longitudFuente = Longitud16(largo);
  longitudTraduccion = Longitud16(largo);
  vacia = largo == 0 ? 1 : 0;
  // Guarded because these assignments allocate as well. A failure at this point is dropped:
  // resultado already carries the original code.
  EjecutarProtegido([&] {
    textoFuente.Init(1, 1);
    traduccion.Init(1, 1);
    textoFuente.AssignPChar(texto);
    traduccion.AssignPChar(texto);
  });
}

// With a null handle the two output values are not touched, so the caller must not read them then.
// A Spanish handle fills them but still returns null.
TRegGlobalIng* ObtenerRegGlobalIngDeSesion(TSesionOracion* sesion, uint8_t& direccion,
                                           uint8_t& modoDeCreacion) {
  if (sesion == nullptr) return nullptr;
  direccion = sesion->Direccion;
  modoDeCreacion = sesion->ModoDeCreacion;
  return EstadoIngles(sesion);
}

TRegGlobalEsp* ObtenerRegGlobalEspDeSesion(TSesionOracion* sesion) { return EstadoEspanol(sesion); }

// Joins the pieces by the same blank rule as the translation, so positions from TramosDeFichas are
// valid within one piece only and need that piece's start added.
std::string TextoFuenteDeSesion(TSesionOracion* sesion) {
  std::string texto;
  for (TSesionOracion* s = sesion; s != nullptr; s = s->Continuacion) {
    UnirTramo(texto, TextoFuenteDeTramo(s));
  }
  return texto;
}

// Gives both joined texts and, for each handle in the chain, where its part begins. The two
// position lists run parallel to the chain: entry k belongs to handle k, and an empty part still
// gets an entry, equal to the text's size at that moment.
void ObtenerTextosDeCadena(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                           std::string& fuente, std::string& traduccion,
                           std::vector<int32_t>& iniciosFuente,
                           std::vector<int32_t>& iniciosTraduccion) {
  fuente.clear();
  traduccion.clear();
  iniciosFuente.clear();
  iniciosTraduccion.clear();
  for (TSesionOracion* s = sesion; s != nullptr; s = s->Continuacion) {
    const std::string parteFuente = TextoFuenteDeTramo(s);
    UnirTramo(fuente, parteFuente);
    iniciosFuente.push_back(static_cast<int32_t>(fuente.size() - parteFuente.size()));
    const std::string parte = TraduccionDeTramo(contexto, s);
    UnirTramo(traduccion, parte);
    iniciosTraduccion.push_back(static_cast<int32_t>(traduccion.size() - parte.size()));
  }
}

std::string TraduccionDeSesion(TArchivosDiccionario* contexto, TSesionOracion* sesion) {
  std::string texto;
  for (TSesionOracion* s = sesion; s != nullptr; s = s->Continuacion) {
    UnirTramo(texto, TraduccionDeTramo(contexto, s));
  }
  return texto;
}

// Builds both complete texts just to measure them. The lengths leave out the terminator, so a
// buffer for ObtenerTextosDeSesion needs one byte more.
void ObtenerLongitudesDeTextos(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                               uint16_t& longitudFuente, uint16_t& longitudTraduccion,
                               uint8_t& vacia) {
  const std::string fuente = TextoFuenteDeSesion(sesion);
  const std::string destino = TraduccionDeSesion(contexto, sesion);
  longitudFuente = Longitud16(fuente.size());
  longitudTraduccion = Longitud16(destino.size());
  vacia = fuente.empty() || destino.empty() ? 1 : 0;
}

void ObtenerTextosDeSesion(TArchivosDiccionario* contexto, TSesionOracion* sesion, char* fuente,
                           int32_t capacidadFuente, char* traduccion, int32_t capacidadTraduccion) {
  // The capacity counts the terminator, and a text that does not fit is cut: "Buenos" into 5 bytes
  // gives "Buen". A null buffer or a capacity of 0 or less skips that text, so a caller can ask
  // for just one of the two.
  auto copiar = [](const std::string& texto, char* destino, int32_t capacidad) {
    if (destino == nullptr || capacidad <= 0) return;
    const std::size_t n = std::min(texto.size(), static_cast<std::size_t>(capacidad - 1));
    std::memcpy(destino, texto.data(), n);
    destino[n] = '\0';
  };
  copiar(TextoFuenteDeSesion(sesion), fuente, capacidadFuente);
  copiar(TraduccionDeSesion(contexto, sesion), traduccion, capacidadTraduccion);
}

// Takes effect for later translations and reanalyses throughout the program, not for one handle,
// and stays until the next call.
void SustituirPasosDePrueba(const TPasosDePrueba& pasos) { gPasosDePrueba = pasos; }

// Parses an English handle again with the caller's choices, without repeating tokens or lexical
// analysis. It works on this one handle and does not follow Continuacion. Spanish handles and
// those without tokens are left alone, which also leaves palabra unchanged.
void ReanalizarSesion(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t eleccion1,
                      uint8_t eleccion2, uint8_t eleccion3, uint8_t eleccion4,
                      int32_t& palabra) {
  TRegGlobalIng* e = EstadoIngles(sesion);
  if (e == nullptr || sesion->TieneTokens == 0) return;
  // The state still holds the previous parse's decisions. Going back to snapshot 0 before parsing
  // lets the new choices start from the beginning and not on top of the old result.
  RestaurarInstantaneasDesde(e, 0);
  bool detenido = false;
  try {
    if (gPasosDePrueba.Analisis != nullptr) {
      gPasosDePrueba.Analisis(contexto, e);
    } else {
      // Uses the construction option kept in the state, where the first translation passes 0, and
      // the author options saved in the handle, packed again into one integer.
      AnalizarYTransferirOracion(contexto, e, sesion->Modo, e->OpcionDeConstruccion, 0, eleccion1,
                                 eleccion2, eleccion3, eleccion4,
                                 sesion->OpcionesDeAutor.ComoEntero(), palabra);
    }
  } catch (const ExcepcionDeCiclado&) {
    // As in the first translation: the word order runs on what the parse
    // reached, with a fresh query count.
    detenido = true;
    e->ContadorDeConsultas = 0;
    ConfirmarPalabrasNoAlcanzadas(contexto, e);
  }
  if (gPasosDePrueba.Orden != nullptr) {
    gPasosDePrueba.Orden(contexto, e);
  } else {
    OrdenarPalabrasDestino(contexto, e, 1, sesion->Modo);
  }
  // The code of the earlier run is replaced, so a handle that was stopped before becomes correct
  // if this run completes. Other exceptions leave before this point, and the old code then
  // remains.
  sesion->CodigoDeFallo = detenido ? kResultadoCiclado : kResultadoCorrecto;
  sesion->SalidaParcial = detenido ? 1 : 0;
}

}  // namespace parlino
