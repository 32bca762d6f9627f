/*
 * Looks for a clause with its own subject: it asks the subject recognizer for a subject and its
 * verb, then tests whether a predicate follows and another verb after it. While this goes on, a
 * word that could be a noun may be turned into a verb in the shared sentence state, and a scoped
 * holder gives its letter and sense back on return. The search runs at most twice, the second time
 * with the word behind the predicate lent as a verb. Read the end only when the answer is 1, since
 * a subject opened by "that" can set it before a later failure.
 */
#include "qtxpro/engine/english_spanish/clauses/ClauseWithSubject.h"

#include <array>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/VerbAfterPredicate.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"

namespace parlino {

namespace {

constexpr uint8_t kGrupoConComplemento = 1;

// Up to two words read as verbs for the moment, with their letters kept to be put back.
class TLetrasPrestadas {
 public:
  explicit TLetrasPrestadas(TRegGlobalIng* e) : e_(e) {}
  ~TLetrasPrestadas() {
    // Undone in reverse, so a word lent twice gets its first letter back: if word 5 was 'H', the
    // second loan saved 'K', which is written first and then replaced by 'H'.
    for (int32_t k = cuantas_ - 1; k >= 0; --k) {
      const TPrestada& w = prestadas_[static_cast<std::size_t>(k)];
      e_->LetraLexica[w.p] = w.letra;
      e_->AcepcionPreseleccionada[w.p] = w.preseleccionada;
    }
  }
  TLetrasPrestadas(const TLetrasPrestadas&) = delete;
  TLetrasPrestadas& operator=(const TLetrasPrestadas&) = delete;

  void ComoVerbo(int32_t p) {
    // A full store leaves the word unchanged, because a change that was not saved could not be
    // undone.
    if (cuantas_ >= static_cast<int32_t>(prestadas_.size())) return;
    prestadas_[static_cast<std::size_t>(cuantas_++)] = {p, e_->LetraLexica[p],
                                                        e_->AcepcionPreseleccionada[p]};
    e_->LetraLexica[p] = 'K';
    e_->AcepcionPreseleccionada[p] = kAcepcionPendiente;
  }

 private:
  struct TPrestada {
    int32_t p = -1;
    char letra = 0;
    uint8_t preseleccionada = 0;
  };
  TRegGlobalIng* e_;
  std::array<TPrestada, 2> prestadas_{};
  int32_t cuantas_ = 0;
};

}  // namespace

int32_t ReconocerClausulaConSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t numero, int32_t inicio, int32_t& fin, uint8_t keepFlag,
                                   uint8_t modeFlag) {
  TRegGlobalIng* e = estado;
  if (e == nullptr) return 0;
  auto es = [&](int32_t p, char letra, uint8_t sub = 0) {
    return PuedeSerCategoria(contexto, e, p, letra, sub);
  };
  if (es(inicio, 'B', 1) || es(inicio, ',')) return 0;
  int32_t p = inicio;
  uint8_t marca = 0;
  // If "that" can open a subject itself, the search below starts on it; otherwise it is skipped as
  // a mere opener.
  if (es(p, 'B', 2) && EsTextoInglesAcepcion(e, p, e->AcepcionEncontrada, "that")) {
    int32_t finDeSujeto = -1;
    if (ReconocerSujeto(contexto, e, 1, 0, 0, finDeSujeto, marca, p, 0, 0, 0)) {
      fin = finDeSujeto;
    } else {
      ++p;
    }
  }
  const int32_t modo = modeFlag != 0 || e->SujetoSubordinado != 0 ? 1 : 6;
  if (e->IndicadorComplementoVerbal != 0) {
    int32_t finDeSujeto = -1;
    if (!ReconocerSujeto(contexto, e, modo, 0, 0, finDeSujeto, marca, p, 0, 0, 0)) return 0;
    fin = finDeSujeto;
    return 1;
  }
  TLetrasPrestadas prestadas(e);
  bool reintento = false;
  bool hallada = false;
  int32_t finDeSujeto = -1;
  while (ReconocerSujeto(contexto, e, modo, 0, 1, finDeSujeto, marca, p, 0, 0, 0)) {
    // A recognized subject with its verb is a clause; what follows its predicate only moves
    // the end.
    hallada = true;
    // With a complement inside the verb group the predicate starts after that group: group end 7
    // gives 8. Otherwise it starts after the subject's end.
    const int32_t desde = e->TipoDeGrupoVerbal == kGrupoConComplemento && e->FinDeGrupoVerbal >= 0
                              ? e->FinDeGrupoVerbal + 1
                              : finDeSujeto + 1;
    fin = finDeSujeto;
    if (e->ClausulaEsperada != 0) break;
    if (keepFlag != 0 && e->SujetoRelativo != 0 &&
        BuscarVerboTrasAdverbios(contexto, e, finDeSujeto - 1, numero, 6) < 0) {
      break;
    }
    if (!reintento && es(finDeSujeto, 'H')) prestadas.ComoVerbo(finDeSujeto);
    int32_t finDelPredicado = -1;
    if (ReconocerVerboCopulativoConAtributo(contexto, e, finDeSujeto, desde, finDelPredicado,
                                            numero) == 0) {
      break;
    }
    if (!reintento && es(finDelPredicado, 'H')) {
      // The word after the predicate reads as a noun too: it is taken as the verb and the
      // subject is sought again.
      prestadas.ComoVerbo(finDelPredicado);
      reintento = true;
      // If the second search fails, hallada and fin keep the result of the first pass, so the
      // answer is still 1.
      continue;
    }
    if (keepFlag == 0) fin = finDelPredicado;
    break;
  }
  return hallada ? 1 : 0;
}

}  // namespace parlino
