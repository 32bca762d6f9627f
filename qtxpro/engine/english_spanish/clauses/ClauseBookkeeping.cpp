/*
 * Keeps the record of which clause and subject the analysis is in, and closes it down when a
 * clause ends. Opening a level resets the agreement values and moves NivelDeSujetoActual between 0
 * and 2; the slots of each level hold verb feature, person and gender in a working and a saved
 * set. TerminarClausula then steps the level back, finds the clause verb, applies agreement to
 * waiting words and clears the mode. The marking functions write role letters for each word from
 * the same level and flags, so they depend on the level being right when they are called.
 */
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/WordFormation.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"

namespace parlino {

namespace {

constexpr int32_t kCodigoSinPronombre = 20;

// The working and the saved set of a level can be cleared separately, because opening a first
// level over a plural subject drops only the saved one.
void LimpiarRanura(TRanurasDeSujeto& r, int32_t nivel, bool trabajo, bool guardada) {
  if (trabajo) {
    r.RasgoVerbalDeSujeto[nivel] = 0;
    r.PersonaDeSujeto[nivel] = 0;
    r.GeneroDeSujeto[nivel] = 0;
  }
  if (guardada) {
    r.RasgoVerbalDeSujetoAlterno[nivel] = 0;
    r.PersonaDeSujetoAlterna[nivel] = 0;
    r.GeneroDeSujetoAlterno[nivel] = 0;
  }
}

// The agreement a new subject starts from.
void ReiniciarConcordancia(TRegGlobalIng* e) {
  e->NumeroDeSustantivoPrincipal = 0;
  e->GeneroDeSustantivoPrincipal = 0;
  e->TipoDeSustantivoPrincipal = 0;
  e->ConcordanciaEsperada = 0;
  e->NumeroDeSujeto = 0;
  e->SujetoDeClausula = 0;
  e->SujetoPendiente = 0;
}

// Letters at or beyond the counted run of assigned categories are treated as absent, so callers
// can scan without meeting an unassigned position.
char Letra(const TRegGlobalIng* e, int32_t p) {
  const int32_t confirmadas = ContarCategoriasDesde(e->LetrasAsignadas, 0);
  return p >= 0 && p < confirmadas ? e->LetrasAsignadas[p] : '\0';
}

// The cast matters: toupper is undefined for a negative char.
char Mayuscula(char c, bool mayuscula) {
  return mayuscula ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
}

// 'S' when the reading passes and the level agrees with the subordinate-subject flag.
char MarcaDeSujeto(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t p, char letra) {
  // Inverted word order takes precedence over the level. Otherwise 'S' needs level 0 with the
  // subordinate flag off, or a higher level with it on.
  if (e->OrdenInvertido != 0) return 'P';
  const bool subordinado = e->NivelDeSujetoActual > 0;
  if (AdmiteLecturaAnteTimes(c, e, p, letra) && subordinado == (e->SujetoSubordinado != 0)) {
    return 'S';
  }
  return 's';
}

}  // namespace

// Returns true only if no mode was active before. An active mode is kept when `indicador` is 0;
// otherwise it is saved and replaced by the expected agreement. With none active, an expected
// agreement of 0 becomes mode 3.
bool ActivarModoDeClausula(TRegGlobalIng* e, uint8_t indicador) {
  bool nuevo = false;
  if (e->ModoDeClausula != 0) {
    if (indicador == 0) return false;
    e->ModoDeClausulaGuardado = e->ModoDeClausula;
    e->ModoDeClausula = e->ConcordanciaEsperada;
  } else {
    e->ModoDeClausula = e->ConcordanciaEsperada != 0 ? e->ConcordanciaEsperada : 3;
    nuevo = true;
  }
  e->NumeroDeClausula = e->ModoDeClausulaPendiente;
  // Comes last so that it overrides the value chosen above: an expected agreement of 1 with a
  // series count of 3 still ends as mode 2.
  if (e->SujetoPlural != 0 || (e->BanderaDeSerie != 0 && e->ContadorDeSerie > 2)) {
    e->ModoDeClausula = 2;
  }
  return nuevo;
}

void AbrirNivelDeSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  // 2 is the deepest level, so a third is never opened; a current word that can be 'N' does not
  // open one either.
  if (e->NivelDeSujetoActual > 1 || PuedeSerCategoria(contexto, e, e->PalabraActual, 'N', 0)) return;
  if (e->NivelDeSujetoActual == 0 && e->SujetoPlural != 0) {
    LimpiarRanura(e->RanurasDeSujeto, 0, false, true);
  }
  ReiniciarConcordancia(e);
  // From level 0 this gives level 1. At level 1 it goes to 2 only if a subject has been counted or
  // a "that" asked for its own level; otherwise level 1 is cleared and used again.
  if (e->ContadorDeSujetos > 0 || e->NivelDeSujetoActual == 0 || e->ThatEnNivelNuevo != 0) {
    ++e->NivelDeSujetoActual;
    e->SujetoTrasVerbo = 0;
    // The number the outer clause's verb required of its complement is not
    // asked of the new subject: "it is the place that many tourists visit".
    e->NumeroRequerido = 0;
  } else {
    LimpiarRanura(e->RanurasDeSujeto, 1, true, true);
  }
}

void LimpiarConcordanciaDelNivel(TRegGlobalIng* estado, int32_t nivel) {
  TRanurasDeSujeto& r = estado->RanurasDeSujeto;
  // The bounds of one slot table stand for all six, which are indexed by the same level.
  if (nivel < r.PersonaDeSujeto.Primero() || nivel > r.PersonaDeSujeto.Ultimo()) return;
  LimpiarRanura(r, nivel, true, true);
}

void CerrarNivelDeSujeto(TRegGlobalIng* e) {
  if (e->NivelDeSujetoActual > 0) --e->NivelDeSujetoActual;
}

void GuardarSujetoEnNivel(TRegGlobalIng* e, int32_t p, int32_t nivel) {
  // The word must already be committed, since its features are read from its chosen sense. Working
  // and saved slots get the same values.
  const int32_t s = e->AcepcionElegida[p];
  TRanurasDeSujeto& r = e->RanurasDeSujeto;
  r.RasgoVerbalDeSujeto[nivel] = r.RasgoVerbalDeSujetoAlterno[nivel] =
      static_cast<uint8_t>(ObtenerRasgoVerbalAcepcion(e, p, s));
  r.PersonaDeSujeto[nivel] = r.PersonaDeSujetoAlterna[nivel] =
      static_cast<uint8_t>(ObtenerPersonaAcepcion(e, p, s));
  r.GeneroDeSujeto[nivel] = r.GeneroDeSujetoAlterno[nivel] = ObtenerGeneroAcepcion(e, p, s);
}

// Returns 0 when the clause was opened and 1 when the word is no adjective or its commit was
// refused. In the latter cases the clause mode may already have been activated.
int32_t IniciarClausulaConAdjetivo(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  ActivarModoDeClausula(e, 0);
  if (!PuedeSerCategoria(contexto, e, e->PalabraActual, 'A', 0)) return 1;
  e->LetraPendiente = 'A';
  e->AcepcionPendiente = e->AcepcionEncontrada;
  if (!ConfirmarPalabraYAvanzar(contexto, e)) return 1;
  // The commit has moved PalabraActual, so the clause starts at the word after the adjective. The
  // level is opened from that word as well.
  e->InicioDeClausulaActual = e->PalabraActual;
  e->IndicadorClausulaConAdjetivo = 1;
  e->PosicionClausulaConAdjetivo = e->PalabraActual;
  e->PosicionClausulaConAdjetivo2 = -1;
  e->FinDeClausulaAdverbial = -1;
  AbrirNivelDeSujeto(contexto, e);
  e->LongitudDePatron = 0;
  e->InicioDeRangoVerbal = -1;
  e->PosicionVerbalEsperada = -1;
  e->SujetoSubordinado = 1;
  e->SujetoDeClausula = 0;
  return 0;
}

void ConcordarPalabrasPendientes(TRegGlobalIng* e, uint8_t genero, uint8_t numero, TTira& texto) {
  // The count is the state's, the list is a fixed table: never read past it.
  const int32_t cuantas = std::clamp(e->ValorTheySelfTanto, 0,
                                     static_cast<int32_t>(e->ListaDePosicionesA.Ultimo()));
  // Entries start at 1. The count is cleared after the loop, so the same words are not inflected a
  // second time.
  for (int32_t k = 1; k <= cuantas; ++k) {
    const int32_t w = e->ListaDePosicionesA[k];
    const int32_t s = e->AcepcionElegida[w];
    if (AcepcionDePalabra(e, w, s) == nullptr) continue;
    ObtenerTextoTraduccionAcepcion(e, w, s, texto);
    const uint8_t participio = ObtenerTiempoVerbalAcepcion(e, w, s) == 20 ? 1 : 0;
    const auto categoria = ObtenerCategoriaAcepcion(e, w, s);
    const auto generoTraduccion = static_cast<uint8_t>(ObtenerGeneroTraduccionAcepcion(e, w, s));
    // Feminine before plural, because the plural is built on the finished singular, as in "rojo",
    // "roja", "rojas".
    if (genero == 2) FemenizarTira(texto, 0, participio, categoria, generoTraduccion, 0, 0);
    if (numero == 2) PluralizarTira(0, texto, categoria, 0, participio, 0, generoTraduccion, 0);
    PonerTraduccionAcepcion(e, w, s, texto.Data);
  }
  e->ValorTheySelfTanto = 0;
}

void TerminarClausula(TArchivosDiccionario* contexto, TRegGlobalIng* e, TTira& texto) {
  // The marks of the clause.
  e->PosicionDePreposicion = -1;
  e->PosicionClausulaConAdjetivo = -1;
  e->IndicadorClausulaConAdjetivo = 0;
  e->SujetoDeClausula = 0;
  e->SujetoTrasVerbo = 0;
  e->ClaseDeClausula = 0;

  // Subject levels.
  const int32_t nivel = e->NivelDeSujetoActual;
  if (nivel > 0) CerrarNivelDeSujeto(e);
  if (e->ThatEnNivelNuevo != 0 && nivel == 2) {
    CerrarNivelDeSujeto(e);
    e->ThatEnNivelNuevo = 0;
  }

  // A complement may start where the clause ended.
  const int32_t actual = e->PalabraActual;
  // Reset to -1 at once so that an ended clause offers its complement position only one time.
  if (e->PosicionClausula >= 0 && e->PosicionClausula < actual) {
    e->PosicionClausula = -1;
    int32_t finDeFrase = 0;
    // A word that could also be an adverb still starts a complement if it can be an adjective with
    // a noun phrase after it. In the same way "all" is accepted although it can be a conjunction.
    const bool adjetivoConNombre =
        PuedeSerCategoria(contexto, e, actual, 'A', 0) &&
        ReconocerFraseNominal(contexto, e, actual + 1, actual + 1, finDeFrase, 1, 0);
    const bool noC = !PuedeSerCategoria(contexto, e, actual, 'C', 0) || adjetivoConNombre;
    const bool noB = !PuedeSerCategoria(contexto, e, actual, 'B', 0) ||
                     EsTextoDeTokenPalabra(e, actual, "all");
    if (noC && noB && !PuedeSerCategoria(contexto, e, actual, 'G', 0) &&
        !PuedeSerCategoria(contexto, e, actual, ',', 0) && e->SujetoSubordinado == 0 &&
        e->DentroDeSubordinada == 0) {
      e->PosicionComplementoDeClausula = actual;
    }
  }

  // The clause verb, when none was recorded, is the last committed verb.
  if (e->VerboDeClausula < 0) {
    // Scans backwards so that the nearest verb wins. If there is none, VerboDeClausula stays
    // negative and the verb-dependent part below is skipped.
    for (int32_t w = std::min(actual - 1, kUltimaPalabra); w >= 0; --w) {
      if (Letra(e, w) != 'K') continue;
      e->VerboDeClausula = w;
      GuardarVerboAnterior(e);
      RegistrarVerboCopulativo(e);
      break;
    }
  }

  // Words that wait for the subject's gender and number.
  const int32_t rector = e->PalabraQueConcuerda;
  // The governing word supplies gender and number. While a "that" level is still open, the list
  // must have a real position in its first entry.
  if (e->ValorTheySelfTanto > 0 && rector >= 0 &&
      (e->ThatEnNivelNuevo == 0 || e->ListaDePosicionesA[1] > 0)) {
    const int32_t s = e->AcepcionElegida[rector];
    ConcordarPalabrasPendientes(e, ObtenerGeneroAcepcion(e, rector, s),
                                ObtenerNumeroAcepcion(e, rector, s), texto);
  }

  // The clause's agreement mode ends with it.
  const int32_t v = e->VerboDeClausula;
  if (v >= 0) {
    // Subcategory 9 in a clause whose type is not 2 only drops the pending subject. Subcategories
    // up to 7, and 255 for none, take the other branch.
    const int32_t sub = ObtenerSubcategoriaAcepcion(e, v, e->AcepcionElegida[v]);
    if (sub > 7 && sub != 255 && e->TipoDeClausula != 2) {
      e->SujetoPendiente = 0;
    } else {
      // Once a clause has its verb, the complement scans that follow only look: they may no
      // longer fix a reading of the words the ended clause has read.
      e->IndicadorClausula6 = 1;
      e->FinDeGrupoVerbal = -1;
      if (sub == 6) e->FinDeFraseNominal = -1;
    }
  }
  // Cleared last, whether or not a verb was found, so the next clause starts without a mode.
  e->ModoDeClausula = 0;
  e->SujetoPlural = 0;
}

void MarcarFuncionDeSustantivo(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t p,
                               int32_t acepcion) {
  const bool adjunto = ObtenerMarcaAdjuntoAcepcion(e, p, acepcion) != 0;
  const bool raiz = e->NivelDeSujetoActual == 0;
  // 's' or 'h' for an adjunct noun, 'a' or 'b' for others, the first of each pair at the root
  // level. The letter becomes a capital if the word passes the reading test, made as 'F' only for
  // a non-adjunct at the root.
  const char papel = adjunto ? (raiz ? 's' : 'h') : (raiz ? 'a' : 'b');
  const char prueba = (!raiz || adjunto) ? 'H' : 'F';
  e->FuncionDePalabra2[p] = Mayuscula(papel, AdmiteLecturaAnteTimes(contexto, e, p, prueba));
  e->FuncionDePalabra[p] = MarcaDeSujeto(contexto, e, p, 'H');
}

void MarcarFuncionDePalabra(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t p,
                            char letra, int32_t acepcion) {
  if (letra == 'H') {
    MarcarFuncionDeSustantivo(contexto, e, p, acepcion);
    return;
  }
  // Verbs get their marks from MarcarFuncionDeVerbo, so nothing is written for them here.
  if (letra == 'K') return;
  const bool raiz = e->NivelDeSujetoActual == 0;
  const char papel = letra == 'F' ? (raiz ? 's' : 'h') : (raiz ? 'a' : 'b');
  e->FuncionDePalabra2[p] = Mayuscula(papel, AdmiteLecturaAnteTimes(contexto, e, p, 'F'));
  e->FuncionDePalabra[p] = letra == 'F' ? MarcaDeSujeto(contexto, e, p, 'F')
                                        : (e->OrdenInvertido != 0 ? 'P' : 's');
}

void MarcarFuncionDeVerbo(TRegGlobalIng* e, int32_t p, uint8_t indicador) {
  // While non-finite forms are allowed, the verb gets no mark and earlier values stay.
  if (e->AdmiteFormasNoFinitas != 0) return;
  const bool raiz = e->NivelDeSujetoActual == 0;
  e->FuncionDePalabra2[p] = raiz ? 'V' : 'v';
  if (e->OrdenInvertido != 0) {
    e->FuncionDePalabra[p] = 'P';
  } else if (indicador != 0) {
    e->FuncionDePalabra[p] = e->SujetoDeClausula != 0 ? 'S' : 's';
  } else {
    e->FuncionDePalabra[p] = raiz ? 'P' : 's';
  }
}

void LimpiarMarcaSegunTiempo(TRegGlobalIng* e, int32_t p) {
  const int32_t t = ObtenerTiempoVerbalAcepcion(e, p, e->AcepcionElegida[p]);
  // A chosen tense of 5 to 8 or 14 to 17 keeps the pending subjunctive; any other, such as 9,
  // cancels it.
  if ((t >= 5 && t <= 8) || (t >= 14 && t <= 17)) return;
  e->SubjuntivoPendiente = 0;
}

int32_t ConfirmarPronombrePersonal(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  // Subcategory 2 is tried before 1, and the one that matches leaves its sense for the commit.
  // Finding neither returns 0 with a diagnostic code; 1 is returned only for a refused commit.
  if (!PuedeSerCategoria(contexto, e, e->PalabraActual, 'F', 2) &&
      !PuedeSerCategoria(contexto, e, e->PalabraActual, 'F', 1)) {
    e->CodigoDeDiagnostico = kCodigoSinPronombre;
    return 0;
  }
  e->LetraPendiente = 'F';
  e->AcepcionPendiente = e->AcepcionEncontrada;
  return ConfirmarPalabraYAvanzar(contexto, e) ? 0 : 1;
}

bool MantieneModoDeClausula(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return true; }

}  // namespace parlino
