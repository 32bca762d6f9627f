/*
 * Translates an imperative "let" by what follows it: no object pronoun, a pronoun that ends the
 * sentence, a first-person-plural proposal, or a pronoun with a governed verb. Each path commits
 * words from left to right through the shared sentence state, and each commit moves the current
 * word on, so marks on a word are written before its commit. The clause's main verb is kept in
 * VerboDeClausula and changes as the construction unfolds. The result is 0 when the word is not
 * such a "let", 5 when a commit fails, and 1 to 4 for how far the construction got.
 */
#include "qtxpro/engine/english_spanish/phrases/ImperativeLet.h"

#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseStepReader.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/parse/VerbRules.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino {
namespace {

class TLet {
 public:
  TLet(TArchivosDiccionario* c, TRegGlobalIng* e) : l_{{c, e}}, c_(c), e_(e) {}

  int32_t Traducir() {
    const int32_t w = l_.Actual();
    if (!PuedeSerImperativo(c_, e_, w) || !l_.Texto(w, "let")) return 0;
    // The sense is copied at once because later probes overwrite AcepcionEncontrada; every later
    // step on "let" uses this copy.
    a_ = static_cast<uint8_t>(e_->AcepcionEncontrada);
    e_->PosicionDeLet = w;
    int32_t reflexivo = 0;
    const uint8_t clase = ObtenerClasePronombreObjeto(c_, e_, w + 1, reflexivo);
    if (clase == 0) return SinPronombre();
    return ConPronombre(w, clase);
  }

 private:
  // Let John decide: "deja a John decidir".
  int32_t SinPronombre() {
    e_->ProgresoDeClausula = 3;
    e_->VerboTransitivo = 1;
    if (!ConfirmarLet()) return 5;
    // The commit has already moved the current word past "let", hence the minus one.
    HacerPrincipal(l_.Actual() - 1);
    MarcarFuncionDeVerbo(e_, e_->VerboDeClausula, 0);
    RegistrarVerboCopulativo(e_);
    e_->ConcordanciaEsperada = 2;
    int32_t fin = 0;
    const int32_t p = l_.Actual();
    if (l_.Frase(p, fin, 0, 0) && l_.Mayor(fin, 'H', 3)) {
      // "Let" is already committed, so the "a" of "deja a John" is added to its stored output,
      // found again through PosicionDeLet.
      TSalidaDePalabra& salida = e_->Salidas[e_->PosicionDeLet];
      salida.ClaseDeInsercion = 1;
      salida.TextoDeSalida.AssignPChar("a");
    }
    return 2;
  }

  int32_t ConPronombre(int32_t w, uint8_t clase) {
    e_->AcepcionPendiente = a_;
    // Let me.: the pronoun goes on "dejar" as its clitic.
    if (l_.Es(w + 2, 'N')) {
      if (!ConfirmarLet()) return 5;
      e_->VerboDeClausula = BuscarPalabraAnterior(e_, l_.Actual(), 1);
      GuardarVerboAnterior(e_);
      e_->AcepcionVerboDeClausula = a_;
      RegistrarVerboCopulativo(e_);
      AplicarReglasDeVerbo(c_, e_, e_->VerboDeClausula, 255);
      MarcarPronombreObjeto(c_, e_, l_.Actual(), 1, e_->VerboDeClausula, a_);
      return ConfirmarPalabraSinCategoria(c_, e_) ? 1 : 5;
    }

    // The negation shifts the verb by one: with "let" at word 0, "let us go" has its verb at 2 and
    // "let us not forget" at 3.
    const int32_t no = l_.Es(w + 2, 'C') && l_.Texto(w + 2, "not") ? 1 : 0;
    const int32_t v = w + 2 + no;
    if (EsVerboEnPresente(c_, e_, v)) {
      const auto b = static_cast<uint8_t>(e_->AcepcionEncontrada);
      if (ObtenerModoDePersonaAcepcion(e_, w, a_) != 1 && clase == 4) {
        if (!Nosotros(v, b, no != 0)) return 5;
      } else {
        if (!DejarHacer(w, v, b, no != 0)) return 5;
        return Despues(true, b);
      }
    } else {
      // With no present verb after the pronoun, only "let" is committed; the pronoun is still the
      // current word when Despues looks at it.
      if (!ConfirmarLet()) return 5;
      HacerPrincipal(l_.Actual() - 1);
      MarcarFuncionDeVerbo(e_, e_->VerboDeClausula, 0);
      RegistrarVerboCopulativo(e_);
      e_->ProgresoDeClausula = 3;
    }
    return Despues(false, 0);
  }

  // Let's go, Let us not forget: the verb becomes a first-person-plural
  // imperative and "let" and the pronoun are left out.
  bool Nosotros(int32_t v, uint8_t b, bool no) {
    e_->VerboDeClausula = v;
    GuardarVerboAnterior(e_);
    e_->AcepcionVerboDeClausula = b;
    const int32_t silenciosas = no ? 3 : 2;
    // Commits "let", the pronoun and any "not" without a category. The current word must end up on
    // v, because the order mark and ConfirmarVerbo below act on the current word.
    for (int32_t i = 0; i < silenciosas; ++i) {
      if (!ConfirmarPalabraSinCategoria(c_, e_)) return false;
    }
    if (no) {
      PonerModoDePersonaAcepcion(e_, v, b, 1);
      PonerMarcaDeOrdenPrimeraAcepcion(e_, l_.Actual(), 10);
    }
    // Person 4 is the "we" form, as person 2 in ConfirmarLet is the "you" form.
    if (!ConfirmarVerbo(b, 4, tiempo::kImperativo)) return false;
    HacerPrincipal(v);
    RegistrarVerboCopulativo(e_);
    AplicarReglasDeVerbo(c_, e_, e_->VerboDeClausula, 255);
    e_->ProgresoDeClausula = 3;
    return true;
  }

  // Let me see: "déjame ver".
  bool DejarHacer(int32_t w, int32_t v, uint8_t b, bool no) {
    // "Let" is the clause verb until the pronoun is committed, so the pronoun is marked as the
    // object of "dejar" ("déjame") and not of the verb that follows. Only then does the governed
    // verb take over.
    e_->VerboDeClausula = w;
    GuardarVerboAnterior(e_);
    e_->AcepcionVerboDeClausula = a_;
    if (!ConfirmarLet()) return false;
    HacerPrincipal(w);
    RegistrarVerboCopulativo(e_);
    MarcarPronombreObjeto(c_, e_, l_.Actual(), 1, e_->VerboDeClausula, a_);
    if (!ConfirmarPalabraSinCategoria(c_, e_)) return false;
    // Let him not go: the negation stays with the verb it denies.
    if (no && !l_.ConfirmarComo('C')) return false;
    FijarVerboActual(c_, e_, v);
    e_->LetraPendiente = 'K';
    e_->AcepcionPendiente = b;
    // Only the person is set, with no tense, which is why this commit does not go through
    // ConfirmarVerbo.
    PonerPersonaAcepcion(e_, v, b, 1);
    if (!ConfirmarPalabraYAvanzar(c_, e_)) return false;
    e_->ProgresoDeClausula = 3;
    return true;
  }

  // An object pronoun after the verb is the verb's; the previous-word
  // lookup is run again on it.
  int32_t Despues(bool verboGobernado, uint8_t b) {
    // The pronoun is only recognised here, not committed: 3 reports one waiting at the current
    // word, 4 reports none. In "let me see it" the clause verb moves from "let" to "see", so that
    // "it" belongs to "see".
    const int32_t p = l_.Actual();
    int32_t reflexivo = 0;
    if (!l_.Es(p, 'F', 2) || ObtenerClasePronombreObjeto(c_, e_, p, reflexivo) == 0) return 4;
    const int32_t anterior = BuscarPalabraAnterior(e_, p, 1);
    if (verboGobernado) {
      e_->VerboDeClausula = anterior;
      GuardarVerboAnterior(e_);
      e_->AcepcionVerboDeClausula = b;
      RegistrarVerboCopulativo(e_);
    }
    return 3;
  }

  // Works on the current word, so the caller must have advanced to the verb first. Person and
  // tense go onto the sense before the commit, which takes that sense as pending with letter K.
  bool ConfirmarVerbo(uint8_t sentido, uint8_t persona, uint8_t tiempoVerbal) {
    const int32_t p = l_.Actual();
    PonerPersonaAcepcion(e_, p, sentido, persona);
    PonerTiempoVerbalAcepcion(e_, p, sentido, tiempoVerbal);
    e_->LetraPendiente = 'K';
    e_->AcepcionPendiente = sentido;
    return ConfirmarPalabraYAvanzar(c_, e_);
  }
  // "let" as a second-person imperative.
  bool ConfirmarLet() { return ConfirmarVerbo(a_, 2, tiempo::kImperativo); }
  void HacerPrincipal(int32_t p) {
    // The old clause verb has to be saved before the next line replaces it.
    e_->PosicionVerboAnterior = e_->VerboDeClausula;
    e_->VerboDeClausula = p;
    GuardarVerboAnterior(e_);
  }

  // Built on the same state as e_, so its Actual follows the commits made in this class.
  TLectorDeClausula l_;
  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  uint8_t a_ = 0;
};

}  // namespace

int32_t TraducirLet(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  return TLet(contexto, estado).Traducir();
}

}  // namespace parlino
