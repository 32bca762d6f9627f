/*
 * Decides whether the words after a coordinator continue the object of a prepositional phrase, and
 * finds the noun group that does so. DecidirCoordinacion clears the output fields, runs one
 * TDecidir over the caller's block and then moves the position past what was accepted. Decidir
 * goes from quick refusals to fixed wordings, then to a new preposition, and last to the agreement
 * rules in Reglas. Those rules weigh the last member so far, the group after the coordinator and a
 * copy of the modified noun group, which is also tried as the subject of a clause starting after
 * the coordinator.
 */
#include "qtxpro/engine/spanish_english/lexical/CoordinationDecision.h"

#include <optional>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/PrepositionalPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NounGroupRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {

// Serves one decision: the clause answers it caches belong to a single position and block and are
// not reset, so another coordinator needs a new object.
class TDecidir {
 public:
  TDecidir(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t posicion, TDecisionDeCoordinacion& d)
      : ctx_(ctx), e_(e), p_(posicion), d_(d), n_(e), m_(e), clausula_(e), conN_(e) {}

  // The answer; `miembro_` holds the member handed out.
  int32_t Decidir() {
    if (d_.IndicadorDeDecision && d_.Coordinador == ',') return 0;
    // A comma can join members only if a conjunction reading of subcategory 1 comes later, as in
    // "de pan, queso y vino"; without one the phrase ends at the comma.
    if (d_.Coordinador == ',' && !HayConjuncionDespues()) return 0;
    if (d_.ModoClausula && EsComparativaDePreposicion(ctx_, e_, p_) == 0) return 0;
    TNodoEsp* mod = d_.Modificado;
    if (mod != nullptr && mod->Tipo != nodo::kFrasePreposicional && mod->Tipo != nodo::kFraseNominal &&
        mod->Tipo != nodo::kFrasePronominal) {
      return 0;
    }
    const bool clausulaPermitida = mod == nullptr || mod->Tipo == nodo::kFrasePreposicional;
    // Relative wordings such as "de pan y de lo que" or "y de lo cual" are accepted without
    // parsing. `miembro_` is still null here, so answer 1 can come with no noun group and the
    // caller has to allow for that. In the "lo que" case the word at p_ + 1 is not tested.
    if ((PalabraPuedeSerCategoriaConForma(ctx_, e_, p_ + 2, 'I', 0, {"lo"}) &&
         PalabraPuedeSerCategoriaConForma(ctx_, e_, p_ + 3, 'B', 0, {"que"})) ||
        (PalabraPuedeSerCategoria(ctx_, e_, p_ + 1, 'G', 0) &&
         PalabraPuedeSerCategoriaConForma(ctx_, e_, p_ + 2, 'F', 0, {"lo cual"}))) {
      return 1;
    }
    // Fills n_, which Reglas reads; it stays empty when nothing is modified or no noun group is
    // found in it.
    FraseModificada();
    m_.Reset(Grupo(p_ + 1));
    const uint8_t claseL = ClasificarDeterminacionDeFrase(ctx_, e_, d_.Ultimo);
    if (claseL != 4 && PalabraPuedeSerCategoria(ctx_, e_, p_ + 1, 'G', 0)) {
      // Saved before Grupo runs, because further category tests can overwrite the selection in the
      // shared state.
      const uint8_t lectura = e_->LecturaSeleccionada;
      // Without a noun group after the preposition nothing is written to the block, and the
      // decision falls through to the rules on m_.
      if (TNodoEsp* tras = Grupo(p_ + 2)) {
        miembro_ = tras;
        d_.PosicionDePreposicion = p_ + 1;
        d_.LetraDePreposicion = 'G';
        d_.LecturaDePreposicion = lectura;
        return 2;
      }
    }
    if (claseL == 4 || m_.get() == nullptr) return 0;
    const int32_t r = Reglas(clausulaPermitida, claseL);
    // Ownership passes to the caller on answer 1; on 0 the group stays with m_.
    if (r == 1) miembro_ = m_.Soltar();
    return r;
  }

  TNodoEsp* Miembro() { return miembro_; }

 private:
  bool HayConjuncionDespues() {
    // Ends because 'N' holds past the last word of the sentence.
    for (int32_t q = p_ + 1; !PalabraPuedeSerCategoria(ctx_, e_, q, 'N', 0); ++q) {
      if (PalabraPuedeSerCategoria(ctx_, e_, q, 'B', 1)) return true;
    }
    return false;
  }

  // A copy of the modified node's last noun group under a noun phrase of its span.
  void FraseModificada() {
    // A copy is used so that the clause trials work on a separate tree and the caller's modified
    // node keeps its own children. Span, person, gender and semantic type are set by hand because
    // the new phrase node is created without them.
    TNodoEsp* grupo = d_.Modificado == nullptr ? nullptr : BuscarUltimoGrupoNominal(d_.Modificado);
    if (grupo == nullptr) return;
    n_.Reset(CrearNodo(e_, nodo::kFraseNominal, 0));
    TNodoEsp* copia = nullptr;
    CopiarArbol(e_, grupo, copia, false, nullptr);
    AgregarHijo(n_.get(), copia);
    TNodoEsp* n = n_.get();
    n->PrimeraPalabra = grupo->PrimeraPalabra;
    n->UltimaPalabra = grupo->UltimaPalabra;
    n->Persona = grupo->Persona;
    n->Genero = grupo->Genero;
    n->TipoSemantico = grupo->TipoSemantico;
  }

  TNodoEsp* Grupo(int32_t p) {
    TArgumentosDeGrupoNominal g;
    g.Nivel = d_.Nivel;
    g.ModoRelativo = 2;
    g.TipoDeClausula = d_.TipoDeClausula;
    g.ContextoDeClausula = d_.Contexto;
    return ReconocerGrupoConConcordancia(ctx_, e_, p, g);
  }

  // Tries a clause from the word after the coordinator, with `sujeto` offered as its context
  // subject. The argument block is released on both the normal and the throwing path, and the
  // resulting tree, or null, belongs to the caller.
  TNodoEsp* Clausula(TNodoEsp* sujeto, uint8_t conservar) {
    TArgumentosDeClausula a;
    a.Contexto = ctx_;
    a.Estado = e_;
    a.Posicion = p_ + 1;
    a.NodoDeContexto = d_.Contexto;
    a.SujetoDeContexto = sujeto;
    a.ConservarSujetoDeContexto = conservar;
    a.Nivel = d_.Nivel;
    TArgumentosDeClausula* bloque = nullptr;
    CrearArgumentosDeClausula(a, bloque);
    TNodoPropio r(e_);
    try {
      ReconocerClausulaEspanola(bloque, r.ref());
    } catch (...) {
      LiberarArgumentosDeClausula(bloque);
      throw;
    }
    LiberarArgumentosDeClausula(bloque);
    return r.Soltar();
  }

  // The optional tells "not asked yet" from "no", so the clause is parsed at most once per
  // decision and a failed parse is remembered too. The tree stays in clausula_ because Reglas
  // reads its Implicito.
  bool SigueClausula() {
    if (!sigue_) {
      clausula_.Reset(Clausula(nullptr, 0));
      sigue_ = clausula_.get() != nullptr;
    }
    return *sigue_;
  }
  bool SigueClausulaConN() {
    if (!sigueConN_) {
      conN_.Reset(Clausula(n_.get(), 1));
      sigueConN_ = conN_.get() != nullptr;
    }
    return *sigueConN_;
  }
  // Not cached: Reglas asks it at one point only, and the tree is dropped once its existence is
  // known.
  bool SigueClausulaConNSinConservar() {
    TNodoPropio c(e_, Clausula(n_.get(), 0));
    return c.get() != nullptr;
  }

  int32_t Reglas(bool clausulaPermitida, uint8_t claseL) {
    TNodoEsp* L = d_.Ultimo;
    TNodoEsp* M = m_.get();
    TNodoEsp* N = n_.get();
    const uint8_t claseM = ClasificarDeterminacionDeFrase(ctx_, e_, M);
    // Class 0 needs no more than equal classes; for other classes the head features must match
    // too.
    const bool mismaClase = claseL == claseM && (claseL == 0 || ObtenerRasgoDeNucleo(e_, L) == ObtenerRasgoDeNucleo(e_, M));
    const int32_t detL = ObtenerTipoDeDeterminanteDeFrase(e_, L);
    const int32_t detM = ObtenerTipoDeDeterminanteDeFrase(e_, M);
    // Type 3 clashes with nothing: types 1 and 2 clash, while 1 and 3 do not.
    const bool choque = detL != detM && detL != 3 && detM != 3;
    const uint8_t s1 = d_.TipoSemanticoDelPrimero;
    const bool compatibles = mismaClase && !choque && s1 != 3;
    const uint8_t semN = ObtenerTipoSemanticoDeNodo(N);
    const uint8_t semM = ObtenerTipoSemanticoDeNodo(M);
    const uint8_t genN = ObtenerGeneroDeNodo(N);
    const uint8_t genM = ObtenerGeneroDeNodo(M);
    const uint8_t personaN = ObtenerPersonaDeNodo(N);

    // When a clause is allowed and one does follow, it settles the matter alone: the group is a
    // member only if that clause is marked Implicito.
    if (clausulaPermitida && SigueClausula()) return clausula_.get()->Implicito != 0 ? 1 : 0;
    if (personaN >= 1 && personaN <= 3) {
      if (SigueClausulaConN()) return d_.Relativo ? 0 : 1;
      if (SigueClausulaConNSinConservar()) return 0;
      if (semN == semM) return s1 == semM && compatibles ? 1 : 0;
      return 1;
    }
    // From here on conN_ holds a tree whenever this test is passed, which the gender rules below
    // depend on.
    if (!SigueClausulaConN()) {
      if (semN == semM) return s1 == semM && compatibles && !SigueClausula() ? 1 : 0;
      return !SigueClausula() && (s1 == semM || compatibles) ? 1 : 0;
    }
    const uint8_t A = ObtenerGeneroDeAtributo(ctx_, e_, conN_.get());
    const bool relativa = d_.Relativo && SigueClausula();
    // With differing classes the attribute's gender must point to the last member. For example,
    // genders 1 for N and 2 for M, with 2 for both the attribute and L, give 1; an attribute
    // gender of 0 gives 0.
    if (claseL != claseM) return genN != genM && A != 0 && A == ObtenerGeneroDeNodo(L) ? 1 : 0;
    if (claseL == 1) return ObtenerRasgoDeNucleo(e_, L) == ObtenerRasgoDeNucleo(e_, M) && !relativa ? 1 : 0;
    if (semN != semM) {
      if (genN == genM) return relativa ? 0 : 1;
      // A known attribute gender decides by matching the modified phrase: the clause then speaks
      // of that phrase, and the group after the coordinator is left to the object.
      if (A != 0) return genN == A && !relativa ? 1 : 0;
      return relativa ? 0 : 1;
    }
    if (s1 == semM) {
      if (genN == genM) return compatibles && !relativa ? 1 : 0;
      if (A != 0) return genN == A && !relativa ? 1 : 0;
      return compatibles && !relativa ? 1 : 0;
    }
    // Here M has the semantic type of N but not that of the first member, so equal genders leave
    // nothing in favour of joining, and a matching attribute gender is required.
    if (genN == genM) return 0;
    return A != 0 && genN == A && !relativa ? 1 : 0;
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
  int32_t p_;
  TDecisionDeCoordinacion& d_;
  TNodoPropio n_;  // the modified noun phrase
  TNodoPropio m_;  // the noun group after the coordinator
  TNodoPropio clausula_;  // the clause right after the coordinator
  TNodoPropio conN_;
  std::optional<bool> sigue_;
  std::optional<bool> sigueConN_;
  TNodoEsp* miembro_ = nullptr;
};

}  // namespace

// `posicion` enters at the coordinator. From 5, answer 1 leaves it at 6, on the member, and answer
// 2 at 7, past the preposition. The output fields are reset before the null check, so they are
// defined on answer 0 as well.
int32_t DecidirCoordinacion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t& posicion,
                            TDecisionDeCoordinacion& decision) {
  decision.Miembro = nullptr;
  decision.PosicionDePreposicion = -1;
  decision.LetraDePreposicion = 0;
  decision.LecturaDePreposicion = 255;
  if (estado == nullptr) return 0;
  TDecidir d(contexto, estado, posicion, decision);
  const int32_t r = d.Decidir();
  decision.Miembro = d.Miembro();
  if (r == 1) {
    decision.Coordinador = 0;
    posicion += 1;
  } else if (r == 2) {
    posicion += 2;
  }
  return r;
}

}  // namespace parlino
