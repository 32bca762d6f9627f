/*
 * Settles gender, number and sense for words whose Spanish form had to wait until the subject was
 * known. The sentence state carries everything between calls. PalabraMarcada works as a toggle:
 * one call of ConcordarPredicadoConSujeto marks a word and copies the subject's features to it,
 * and the next spreads those features to the pending words. The other two entry points work on
 * pending positions of their own, where -1 means that nothing waits. Category tests leave the
 * sense they found in AcepcionEncontrada, so it has to be read before the next test runs.
 */
#include "qtxpro/engine/english_spanish/clauses/PredicateAgreement.h"

#include <cstring>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"

namespace parlino {

namespace {

constexpr int32_t kSegmentoDeLista = 8;

bool EsMarcador(TRegGlobalIng* e, int32_t p) { return EsTextoDeTokenPalabra(e, p, "dummy"); }

// The subject of the marked word, or -1 when there is none to copy from. A placeholder reached
// in a list is opened again for the next pass.
int32_t BuscarSujeto(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t marcada) {
  // Outside a list segment the nearest word marked 'S' wins, and the scan starts at the marked
  // word itself.
  const int32_t segmento = ObtenerPosicionDeSegmentoPalabra(e, marcada);
  if (segmento < 0 || ObtenerClaseDeSegmentoPalabra(e, marcada) != kSegmentoDeLista) {
    for (int32_t v = marcada; v >= 0; --v) {
      if (e->FuncionDePalabra[v] == 'S') return v;
    }
    return -1;
  }
  const int32_t confirmadas = ContarCategoriasDesde(e->LetrasAsignadas, 0);
  int32_t v = e->InicioDeSegmento[segmento];
  // A segment that opens with 'A' gives its first 'H': with the letters A, A, H from the segment
  // start, v ends two words further on. With no 'H' at all v stops at the count of committed
  // words, and the placeholder test below then looks at that word.
  if (v >= 0 && v < confirmadas && e->LetrasAsignadas[v] == 'A') {
    while (v < confirmadas && e->LetrasAsignadas[v] != 'H') ++v;
  } else if (v >= 0 && v < confirmadas && e->LetrasAsignadas[v] == 'H') {
    // When the segment opens with 'H' the search moves to the words from the current one on. It
    // can end on the first word outside the list or one past kUltimaPalabra, which is why the
    // range is checked again before EsMarcador reads the word.
    v = e->PalabraActual;
    while (v <= kUltimaPalabra && ObtenerClaseDeSegmentoPalabra(e, v) == kSegmentoDeLista &&
           !EsMarcador(e, v)) {
      ++v;
    }
  }
  if (v >= 0 && v <= kUltimaPalabra && EsMarcador(e, v)) {
    // A blank letter and a pending sense undo the earlier choice for the placeholder. The word
    // before it is fixed as 'H' only if it can be both 'H' and 'M'.
    e->LetraLexica[v] = ' ';
    e->AcepcionPreseleccionada[v] = kAcepcionPendiente;
    if (PuedeSerCategoria(c, e, v - 1, 'H', 0) && PuedeSerCategoria(c, e, v - 1, 'M', 0)) {
      e->LetraLexica[v - 1] = 'H';
      e->AcepcionPreseleccionada[v - 1] = kAcepcionPendiente;
    }
    return -1;
  }
  // The position returned here need not be a subject, so the caller tests for 'S' before it copies
  // anything.
  return v;
}

// The restart at a bracket or a quote opens the clause of what follows on
// top of the clauses already read. Reopened at level 0 it took the place of
// the sentence's first clause, whose target rules then never ran: "The house
// is (big)." came out "El casa es (grande)." Level 0 is the fallback when
// there is nothing to stack on.
void ReiniciarEnNivelCero(TArchivosDiccionario* c, TRegGlobalIng* e) {
  // The depth is read before the restart and written back after it, so the new level is stacked on
  // the old depth whatever the restart leaves in the field.
  const int32_t profundidad = e->ProfundidadDeClausula;
  ReiniciarAnalisis(c, e, 1);
  e->ProfundidadDeClausula = profundidad > 0 ? profundidad : 0;
  if (profundidad > 0 && AbrirNivelDeClausula(c, e)) return;
  e->ProfundidadDeClausula = 0;
  AbrirNivelDeClausula(c, e);
}

void DarGeneroYNumero(TRegGlobalIng* e, int32_t p, uint8_t genero, uint8_t numero) {
  const int32_t s = e->AcepcionElegida[p];
  PonerGeneroAcepcion(e, p, s, genero);
  PonerNumeroAcepcion(e, p, s, numero);
}

}  // namespace

void ConcordarPredicadoConSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  if (e->PalabraMarcada == -1) {
    ReiniciarEnNivelCero(contexto, e);
    e->IndicadorDePasada2 = 1;
    // PalabraActual is read after the restart, so the mark depends on where the restart leaves it.
    // The mark stays set even when no subject is found, and the next call then spreads the
    // features the marked word already has.
    e->PalabraMarcada = e->PalabraActual - 1;
    const int32_t marcada = e->PalabraMarcada;
    const int32_t v = BuscarSujeto(contexto, e, marcada);
    if (v < 0 || e->FuncionDePalabra[v] != 'S') return;
    const int32_t s = e->AcepcionElegida[v];
    DarGeneroYNumero(e, marcada, ObtenerGeneroAcepcion(e, v, s), ObtenerNumeroAcepcion(e, v, s));
    return;
  }
  const int32_t m = e->PalabraMarcada;
  const int32_t s = e->AcepcionElegida[m];
  TTira texto(1, 32);
  ConcordarPalabrasPendientes(e, ObtenerGeneroAcepcion(e, m, s), ObtenerNumeroAcepcion(e, m, s),
                              texto);
  e->PalabraMarcada = -1;
  ReiniciarEnNivelCero(contexto, e);
}

void PonerGeneroYNumeroDeSujeto(TRegGlobalIng* e, int32_t numero, uint8_t genero) {
  const bool copulaEsVerbo = e->VerboCopulativo >= 0 && e->VerboCopulativo == e->VerboDeClausula;
  const bool coordinado =
      e->PosicionVerboCoordinado >= 0 && e->ContadorDeSerie == 2 && e->BanderaDeSerie != 0;
  const int32_t p = e->PalabraPredicativaPendiente;
  // A pending predicate word goes first and receives only the gender, as does the first 'K' at or
  // after it. It stops being pending even if neither verb condition holds, and the marked word is
  // left for a later call.
  if (p >= 0) {
    if (copulaEsVerbo || coordinado) {
      PonerGeneroAcepcion(e, p, e->AcepcionElegida[p], genero);
      const int32_t confirmadas = ContarCategoriasDesde(e->LetrasAsignadas, 0);
      for (int32_t w = p; w < confirmadas; ++w) {
        if (e->LetrasAsignadas[w] != 'K') continue;
        PonerGeneroAcepcion(e, w, e->AcepcionElegida[w], genero);
        break;
      }
    }
    e->PalabraPredicativaPendiente = -1;
    return;
  }
  const int32_t m = e->PalabraConcordanteMarcada;
  if (m == -1) return;
  int32_t q = -1;
  if (copulaEsVerbo) {
    q = e->VerboCopulativo;
  } else if (coordinado) {
    q = e->PosicionVerboCoordinado;
  } else {
    // Without a linking or coordinated verb the mark is kept, so a later call can still settle the
    // word.
    return;
  }
  const auto n = static_cast<uint8_t>(numero);
  DarGeneroYNumero(e, m, genero, n);
  DarGeneroYNumero(e, q, genero, n);
  const int32_t s = e->AcepcionElegida[q];
  if (n == 2 && ObtenerPersonaAcepcion(e, q, s) == 2) PonerPersonaAcepcion(e, q, s, 5);
  e->PalabraConcordanteMarcada = -1;
}

int32_t LeerComoAdjetivoPalabraPendiente(TArchivosDiccionario* contexto, TRegGlobalIng* e,
                                         uint8_t indicador) {
  const int32_t p = e->PalabraAdjetivaPendiente;
  // The second test leaves the sense that is stored below. A word that fails either test stays
  // pending.
  if (p == -1 || !PuedeSerCategoriaSimple(e, p, 'A', 0) ||
      !PuedeSerCategoria(contexto, e, p, 'A', 0)) {
    return 0;
  }
  if (indicador != 0) GuardarSujetoEnNivel(e, p, e->NivelDeSujetoActual);
  e->LetrasAsignadas[p] = 'A';
  e->AcepcionElegida[p] = static_cast<uint8_t>(e->AcepcionEncontrada);

  // The word stops being the clause verb here. The noun head before it is opened and read again as
  // 'H', and the function letters of the former verb are replaced before the previous verb takes
  // its place.
  if (p == e->VerboDeClausula) {
    const int32_t nucleo = e->PosicionDeNucleo;
    if (nucleo >= 0 && nucleo < p) {
      e->AcepcionPreseleccionada[nucleo] = kAcepcionPendiente;
      if (PuedeSerCategoria(contexto, e, nucleo, 'H', 0)) {
        e->AcepcionPreseleccionada[nucleo] = static_cast<uint8_t>(e->AcepcionEncontrada);
        e->AcepcionElegida[nucleo] = static_cast<uint8_t>(e->AcepcionEncontrada);
      }
    }
    if (e->FuncionDePalabra2[p] == 'V') e->FuncionDePalabra2[p] = 'a';
    if (e->FuncionDePalabra2[p] == 'v') e->FuncionDePalabra2[p] = 'b';
    if (e->FuncionDePalabra[p] == 'P') e->FuncionDePalabra[p] = 's';
    e->VerboDeClausula = e->PosicionVerboAnterior;
  }

  // A participial reading wins unless a plain adjective reading is preferred to it.
  int32_t d = -1;
  if (PuedeSerCategoria(contexto, e, p, 'A', 1)) d = e->AcepcionEncontrada;
  int32_t f = -1;
  if (PuedeSerCategoriaConTiempoComparado(contexto, e, p, 'A', tiempo::kParticipio, 0)) {
    f = e->AcepcionEncontrada;
    // A participle translated by several words gives way as soon as there is a plain adjective
    // sense.
    if (d >= 0 && EsTraduccionDeVariasPalabras(e, p, f)) f = -1;
  }
  int32_t elegida = -1;
  // For example, a participle of rank 1 wins over any plain sense; one of rank 3 wins over a plain
  // sense of rank 3 but loses to one of rank 2. If neither was found, the sense stored above
  // stays.
  if (f >= 0 && (d < 0 || ObtenerRangoAcepcion(e, p, f) < 2 ||
                 ObtenerRangoAcepcion(e, p, d) == ObtenerRangoAcepcion(e, p, f))) {
    elegida = f;
  } else if (d >= 0) {
    elegida = d;
  }
  if (elegida >= 0) e->AcepcionElegida[p] = static_cast<uint8_t>(elegida);
  e->PalabraAdjetivaPendiente = -1;
  return 0;
}

}  // namespace parlino
