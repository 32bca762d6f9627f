/*
 * Settles where a noun phrase ends and which word is its head. On the loop entry the end is first
 * moved to the word before the scan position, and a following adjective can make the phrase be
 * committed word by word at once. Otherwise the phrase is closed from its bounds alone, without
 * committing. Both paths work on the shared sentence state; kFraseCerrada means the head index is
 * in the caller's phrase record, any other result is a step code.
 */
#include "qtxpro/engine/english/NounPhraseEnd.h"

#include "qtxpro/engine/english/CategoryTest.h"
#include "qtxpro/engine/english/ClauseStack.h"
#include "qtxpro/engine/english/NounPhraseRuleTree.h"
#include "qtxpro/engine/english/SenseAccessors.h"
#include "qtxpro/engine/english/SenseWordAccessors.h"
#include "qtxpro/engine/entry/Commit.h"
#include "qtxpro/engine/entry/EnglishSentenceState.h"
#include "qtxpro/engine/entry/NounCommitRules.h"
#include "qtxpro/engine/entry/SenseQueries.h"

namespace parlino {
namespace {

constexpr uint8_t kClausulaPosesiva = 23;
constexpr uint8_t kAdjetivoConSer = 8;

bool EsPalabraDeNumero(TRegGlobalIng* e, int32_t p, int32_t j) {
  for (const char* t : {"number", "numeral", "size", "#", "No."}) {
    if (EsTextoInglesAcepcion(e, p, j, t)) return true;
  }
  return false;
}

class TRefinado {
 public:
  TRefinado(TArchivosDiccionario* ctx, TRegGlobalIng* e, TFraseNominal& f)
      : ctx_(ctx), e_(e), f_(f) {}
  int32_t Refinar(TEntradaDeRefinado entrada);

 private:
  // "room number one": the phrase before a following adjective is committed
  // here. -1 when the rule does not apply, -2 when it did, else a step code.
  int32_t AdjetivoQueSigue();
  int32_t Cerrar();

  TArchivosDiccionario* ctx_;
  TRegGlobalIng* e_;
  TFraseNominal& f_;
};

int32_t TRefinado::AdjetivoQueSigue() {
  const int32_t s = f_.Exploracion;
  if (!PuedeSerCategoria(ctx_, e_, s, 'A', kAdjetivoConSer)) return -1;
  // Nothing is committed yet, so answering -1 here hands Cerrar an untouched phrase.
  if (PuedeSerCategoria(ctx_, e_, s + 1, 'H', 0) && PuedeSerCategoria(ctx_, e_, s + 2, 'A', 0)) {
    return -1;
  }
  // Both bounds are copied first because each commit below moves PalabraActual.
  const int32_t inicio = e_->PalabraActual;
  const int32_t fin = e_->FinDeFraseNominal;
  for (int32_t p = inicio; p <= fin; ++p) {
    if (EsTextoInglesAcepcion(e_, p, 0, "'s")) {
      // Uses the sense chosen for the word before the "'s", so that word must already have been
      // committed.
      PonerMarcaAdjuntoAcepcion(e_, p - 1, e_->AcepcionElegida[p - 1], 1);
      if (!ConfirmarPalabraSinCategoria(ctx_, e_)) return 6;
      e_->NivelesDeClausula[e_->ProfundidadDeClausula].MarcoDeClausula.Tipo = kClausulaPosesiva;
      return 15;
    }
    if (!PuedeSerCategoria(ctx_, e_, p, 'H', 0)) continue;
    e_->LetraPendiente = 'H';
    // The category test just made leaves its matching sense in AcepcionEncontrada; another test in
    // between would replace it.
    e_->AcepcionPendiente = e_->AcepcionEncontrada;
    if (!ConfirmarPalabraYAvanzar(ctx_, e_)) return 6;
  }
  if (!PuedeSerCategoria(ctx_, e_, e_->PalabraActual, 'A', kAdjetivoConSer)) return -1;
  const int32_t adjetivo = e_->PalabraActual;
  const int32_t sentidoAdjetivo = e_->AcepcionEncontrada;
  e_->LetraPendiente = 'A';
  e_->AcepcionPendiente = sentidoAdjetivo;
  if (!ConfirmarPalabraYAvanzar(ctx_, e_)) return 6;
  f_.Nucleo = fin;
  // With "room" at 4, "number" at 5 and "one" at 6, fin is 5 and the head steps back to 4. A
  // number word standing alone stays the head.
  if (fin > inicio && EsPalabraDeNumero(e_, fin, e_->AcepcionElegida[fin])) {
    PonerMarcaAdjuntoAcepcion(e_, fin, e_->AcepcionElegida[fin], 1);
    --f_.Nucleo;
    if (EsTextoInglesAcepcion(e_, adjetivo, sentidoAdjetivo, "one")) {
      PonerTraduccionAcepcion(e_, adjetivo, sentidoAdjetivo, "uno");
    }
  }
  const int32_t nucleo = f_.Nucleo;
  int32_t pendiente = e_->AcepcionElegida[nucleo];
  if (e_->NumeroRequerido != 0) {
    ElegirAcepcionNominalConNumero(e_, nucleo, e_->NumeroRequerido, pendiente);
    e_->AcepcionElegida[nucleo] = static_cast<uint8_t>(pendiente);
  }
  // The adjective was the last word committed, so the pending fields are loaded again from the
  // head.
  e_->AcepcionPendiente = pendiente;
  e_->NumeroPendiente = ObtenerNumeroAcepcion(e_, nucleo, pendiente);
  e_->NumeroConcordantePendiente = ObtenerNumeroConcordanciaAcepcion(e_, nucleo, pendiente);
  e_->GeneroPendiente = ObtenerGeneroAcepcion(e_, nucleo, pendiente);
  AjustarSustantivoPartitivo(ctx_, e_, nucleo, pendiente, 1);
  return -2;
}

int32_t TRefinado::Cerrar() {
  const int32_t c = e_->PalabraActual;
  int32_t& fin = e_->FinDeFraseNominal;
  // The length still counts a final "'s" that the head skips: from word 3 to a "'s" at 6 the
  // length is 4 and the head 5.
  e_->LongitudDeFraseNominal = fin - c + 1;
  int32_t nucleo = fin;
  if (EsTextoInglesAcepcion(e_, nucleo, 0, "'s")) --nucleo;
  if (nucleo > c && EsTextoInglesAcepcion(e_, nucleo, 0, "[...]")) --nucleo;
  // A head inside quotes opened after the current word goes back to the last
  // word outside them.
  const int32_t marca = ObtenerMarcaEncierroAcepcion(e_, c, 0);
  while (nucleo > c && ObtenerMarcaEncierroAcepcion(e_, nucleo, 0) != marca) --nucleo;
  f_.Nucleo = nucleo;
  return kFraseCerrada;
}

int32_t TRefinado::Refinar(TEntradaDeRefinado entrada) {
  if (entrada == TEntradaDeRefinado::kBucle) {
    e_->FinDeFraseNominal = f_.Exploracion - 1;
    const int32_t adjetivo = AdjetivoQueSigue();
    // The head and pending fields are already set here, and Cerrar would recompute the head from
    // the moved cursor.
    if (adjetivo == -2) return kFraseCerrada;
    if (adjetivo >= 0) return adjetivo;
  }
  return Cerrar();
}

}  // namespace

int32_t RefinarFinDeFraseNominal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 TFraseNominal& frase, TEntradaDeRefinado entrada) {
  return TRefinado(contexto, estado, frase).Refinar(entrada);
}

bool HayConjuncionCopulativaEntre(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t a,
                                  int32_t b) {
  // Both ends count, and a range with a greater than b gives false.
  for (int32_t w = a; w <= b; ++w) {
    if (PuedeSerCategoria(contexto, estado, w, 'B', 1)) return true;
  }
  return false;
}

}  // namespace parlino
