#include "qtxpro/engine/english_spanish/phrases/ConjunctionPreposition.h"

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseWithSubject.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/SubjunctiveAfterConjunctions.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"

namespace parlino {

namespace {

bool EnOracion(int32_t p) { return p >= 0 && p <= kUltimaPalabra; }

// The verb of the clause before the word: only inside a subordinate clause.
int32_t VerboAnterior(const TRegGlobalIng* e) {
  if (e->DentroDeSubordinada == 0) return -1;
  if (EnOracion(e->VerboDeClausula)) return e->VerboDeClausula;
  for (int32_t w = e->PalabraActual - 1; w >= 0; --w) {
    if (e->LetrasAsignadas[w] == 'K') return w;
  }
  return -1;
}

// Tenses that carry over to the clause after the conjunction: future, conditional, imperative,
// a verb construction, or the same tense as the clause's verb.
bool ConcuerdanTiempos(TRegGlobalIng* e, int32_t verbo, int32_t j, int32_t otro, int32_t k) {
  const int32_t tiempo = ObtenerTiempoVerbalAcepcion(e, verbo, j);
  if (tiempo == 4 || tiempo == 5 || tiempo == 9) return true;
  if (TieneCodigoDeConstruccionAcepcion(e, verbo, j)) return true;
  return EnOracion(otro) && k >= 0 && tiempo == ObtenerTiempoVerbalAcepcion(e, otro, k);
}

int32_t Preposicion(const TLector& l, TRegGlobalIng* e, int32_t p) {
  if (l.Es(p, 'G')) {
    e->LetraLexica[p] = 'G';
    e->AcepcionPreseleccionada[p] = kAcepcionPendiente;
  }
  return 2;
}

// Word p lies inside the verb expression whose candidates are still standing: they continue at
// the recorded position and span the longest candidate's length less the verb.
bool EnExpresionMedida(const TRegGlobalIng* e, int32_t p) {
  const int32_t largo = e->ValorExpresionesCandidatas;
  const int32_t inicio = e->PosicionExpresionesCandidatas;
  return largo > 1 && EnOracion(inicio) && p >= inicio && p <= inicio + largo - 2;
}

}  // namespace

int32_t AnalizarConjuncionOPreposicion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                       int32_t p) {
  TRegGlobalIng* e = estado;
  if (e == nullptr || !EnOracion(p)) return 0;
  const TLector l{contexto, e};
  const bool abierto = e->SujetoTrasVerbo != 0;
  uint8_t modo = abierto && (e->NivelDeSujetoActual == 0 || e->SujetoPendiente != 0) ? 2 : 1;
  if (!abierto && e->RanurasDeSujeto.PersonaDeSujeto[0] > 0) modo = 11;

  if (l.Es(p, 'G') && l.Texto(p, "but") && l.Es(p + 1, 'C') && l.Texto(p + 1, "not") &&
      l.Es(p, 'B', 2)) {
    e->LetraLexica[p] = 'B';
    e->AcepcionPreseleccionada[p] = static_cast<uint8_t>(e->AcepcionEncontrada);
    return 1;
  }

  if (!l.Es(p, 'B', 2) || !l.Es(p, 'G')) return 0;
  // The text is the preposition sense's, which the last test found.
  if (l.Texto(p, "for") || l.Texto(p, "but") || l.Es(p, 'C', 5)) return 0;
  // With no subject after it the word is a preposition ("after the war"), unless it is a word
  // of the verb expression still measured at the clause verb ("looks after the children"):
  // pinning it to the preposition would keep the expression from ever taking it.
  int32_t verboDeSujeto = -1;
  if (!l.Sujeto(modo, p + 1, verboDeSujeto)) {
    return EnExpresionMedida(e, p) ? 0 : Preposicion(l, e, p);
  }

  if (e->PalabraActual <= e->FinDeClausulaIncrustada || e->ConstruccionDeGrado != 0) return 2;

  auto preseleccionar = [&]() {
    e->LetraLexica[p] = 'B';
    e->AcepcionPreseleccionada[p] = kAcepcionPendiente;
    e->ValorExpresionesCandidatas = 0;
    return 2;
  };
  auto confirmar = [&]() {
    l.Es(p, 'B', 2);
    e->LetraPendiente = 'B';
    e->AcepcionPendiente = e->AcepcionEncontrada;
    const bool confirmada = ConfirmarPalabraYAvanzar(contexto, e);
    // The conjunction decides the mood of its clause as "when" does, before
    // the restart leaves the clause verb: "Llámame antes de que salgas",
    // "Te llamaré después de que llegue".
    uint8_t marca = e->SubjuntivoPendiente;
    if (confirmada && e->LetrasAsignadas[p] == 'B' &&
        ObtenerGeneroTraduccionAcepcion(e, p, e->AcepcionElegida[p]) == 1) {
      e->AcepcionPendiente = e->AcepcionElegida[p];
      DecidirSubjuntivoTrasConjuncion(contexto, e, verboDeSujeto, marca);
    }
    ReiniciarAnalisis(contexto, e, 1);
    if (marca != 0) e->SubjuntivoPendiente = marca;
  };

  const int32_t antes = VerboAnterior(e);
  if (antes >= 0) {
    if (p != e->PalabraActual) return preseleccionar();
    confirmar();
    const int32_t k = l.Es(verboDeSujeto, 'K') ? e->AcepcionEncontrada : -1;
    if (ConcuerdanTiempos(e, antes, e->AcepcionElegida[antes], verboDeSujeto, k)) {
      e->ParticipioPendiente = 1;
    }
    return 1;
  }

  int32_t r1 = -1;
  if (ReconocerClausulaConSujeto(contexto, e, e->NumeroDeSujeto, p + 1, r1, 1, 0) != 0) {
    ActivarModoDeClausula(e, 0);
    int32_t r2 = -1;
    ReconocerClausulaConSujeto(contexto, e, e->NumeroDeSujeto, p + 1, r2, 0, 0);
    if (EnOracion(r2)) {
      e->LetraLexica[r2] = 'K';
      e->AcepcionPreseleccionada[r2] = kAcepcionPendiente;
    }
    GuardarPuntoDeControl(e, 6);
    e->FinDeClausulaIncrustada = l.Es(r1 - 1, ',') ? r1 - 1 : r1;
    if (p != e->PalabraActual) return preseleccionar();
    confirmar();
    if (l.Es(r1, 'K')) {
      const int32_t j = e->AcepcionEncontrada;
      const int32_t k = EnOracion(r2) && l.Es(r2, 'K') ? e->AcepcionEncontrada : -1;
      if (ConcuerdanTiempos(e, r1, j, r2, k)) e->ParticipioPendiente = 1;
    }
    return 1;
  }

  return Preposicion(l, e, p);
}

}  // namespace parlino
