/*
 * Recognizes a Spanish prepositional phrase starting at a given word and builds its tree node: an
 * optional comma, the preposition, one or more objects and the coordinators between them. A call
 * first looks in the sentence's memo, then fixes the reading of the preposition, then loops over
 * the objects, and at the end records success or failure in the memo. Category tests leave the
 * reading they matched in the shared LecturaSeleccionada, so it has to be copied before the next
 * test runs. Nodes stay owned by the recognizer object until they are attached or handed to the
 * caller. Two exported helpers serve the object search: one tries the clause patterns that may
 * follow a preposition in a fixed order, the other chooses between two readings of the words after
 * "lo que" or "lo cual".
 */
#include "qtxpro/engine/spanish_english/lexical/PrepositionalPhraseRecognizer.h"

#include <array>
#include <initializer_list>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/CoordinationDecision.h"
#include "qtxpro/engine/spanish_english/lexical/MultiWordReadingsUserChoice.h"
#include "qtxpro/engine/spanish_english/lexical/PhraseComplements.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/HeadNounModifiers.h"
#include "qtxpro/engine/spanish_english/parser/MemoLookups.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NonFiniteClauses.h"
#include "qtxpro/engine/spanish_english/parser/NounGroupRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/PronounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/RelativeWordClauses.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {
namespace {

// Memo numbers count from 1: RecordarEnMemo gets this 3 as it is, while TablaDeMemo subtracts 1
// and reads Memos[2]. Both must name the same table, or recorded results would not be found again.
constexpr uint8_t kMemoDePreposicional = 3;

// True for a multi-word reading whose Spanish form ends in " que". The space belongs to the test
// and makes up the 4 characters: a form such as "aunque", which ends in the same letters without a
// space, does not match.
bool TerminaEnQue(const TRegGlobalEsp* e, int32_t p, uint8_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, p, r);
  return l != nullptr && ObtenerLongitudDeExpresion(e, p, r) > 0 && TerminaFormaEspanolaDeLecturaEn(e, p, r, 4, " que");
}

class TFrasePreposicional {
 public:
  TFrasePreposicional(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p,
                      const TArgumentosDeFrasePreposicional& a)
      : ctx_(ctx), e_(e), a_(a), inicio_(p), pos_(p) {}
  // Frees whatever was not handed on. This works because the code that attaches or returns one of
  // these nodes sets the pointer to nil; a pointer left behind would free a node that the tree
  // still uses.
  ~TFrasePreposicional() {
    LiberarListaDeNodos(e_, siguienteGrupo_);
    LiberarListaDeNodos(e_, frase_);
    LiberarListaDeNodos(e_, preposicion_);
  }
  // A copy would hold the same node pointers and free them a second time, so copying is ruled out.
  TFrasePreposicional(const TFrasePreposicional&) = delete;
  TFrasePreposicional& operator=(const TFrasePreposicional&) = delete;

  bool Reconocer(TNodoEsp*& resultado) {
    resultado = nullptr;
    // An expression with "de" may have to be taken apart before any test, since the category tests
    // and the memo lookup below work on the words as they then stand.
    if (DebeDeshacerExpresionConDe(ctx_, e_, nullptr, pos_)) ServiciosDe(e_).DeshacerExpresionDePalabra(e_, pos_);
    // With a comma first, the preposition is looked for one word later, but inicio_ stays on the
    // comma. The memo entry and the node's first word therefore both include it.
    const bool coma = PalabraPuedeSerCategoria(ctx_, e_, pos_, ',', 0);
    if (!(coma ? Admitida(pos_ + 1) : Admitida(pos_))) return false;
    // A hit with a nil result is a remembered failure and answers false without trying again. The
    // lookup comes before the node is created, so a hit builds nothing.
    if (BuscarEnMemo3(e_, TablaDeMemo(), inicio_, Llamada(), resultado)) return resultado != nullptr;
    frase_ = CrearNodo(e_, nodo::kFrasePreposicional, 0);
    frase_->PrimeraPalabra = inicio_;
    if (coma) {
      // ", a Juan le gusta": the "a" opens a clause whose verb holds the
      // clitic the "a"-phrase doubles; it is no phrase after the comma.
      if (AbreClausulaConClitico(pos_ + 1)) return Terminar(false, resultado);
      empiezaConComa_ = true;
      AgregarHijo(frase_, CrearHojaDePalabra(e_, nodo::kComa, pos_, e_->LecturaSeleccionada));
      ++pos_;
    }
    // The order matters: Objeto relies on posPrep_, lecturaPrep_ and preposicion_, which
    // Preposicion sets, and on pos_ standing on the word after the preposition.
    const bool exito = Preposicion() && Objeto();
    return Terminar(exito, resultado);
  }

 private:
  TColeccion*& TablaDeMemo() { return e_->Memos[kMemoDePreposicional - 1]; }

  // Cheap tests made before the memo is consulted, so a refusal here is not recorded. "como"
  // passes in clause mode or when the caller asks for it with Como.
  bool Admitida(int32_t p) {
    if (!PalabraPuedeSerCategoria(ctx_, e_, p, 'G', 0)) return false;
    if (LecturaTieneFormaEspanola(e_, p, e_->LecturaSeleccionada, "como") && !a_.ModoClausula && !a_.Como)
      return false;
    // EsComparativaDePreposicion answers 0 when the word is one of its comparative forms. In
    // clause mode those forms, such as "tal como", are refused unless Comparacion is set.
    return !(a_.ModoClausula && !a_.Comparacion && EsComparativaDePreposicion(ctx_, e_, p) == 0);
  }

  // Reads a whole clause from the "a" one level deeper, just to look at its verb: the answer is
  // true when that verb has one of the two clitic patterns. The clause is freed either way, and
  // pos_ does not move.
  bool AbreClausulaConClitico(int32_t p) {
    if (!PalabraPuedeSerCategoriaConForma(ctx_, e_, p, 'G', 0, {"a", "al"})) return false;
    TNodoEsp* clausula = nullptr;
    const bool hay = ServiciosDe(e_).ReconocerClausula(ctx_, e_, p, a_.Nivel + 1, nullptr, clausula) &&
                     clausula != nullptr &&
                     (VerboDeClausulaTieneRasgo7YClitico(e_, clausula) ||
                      VerboDeClausulaTieneCliticoReflexivo(e_, clausula));
    LiberarListaDeNodos(e_, clausula);
    return hay;
  }

  // Builds the memo key, used with the same values for the lookup and for the recording. An
  // argument that changes the result has to be part of it; otherwise a result found under other
  // conditions would be returned. When one is added, the size of bytes_ (now 11) must grow with
  // it.
  TLlamadaMemo Llamada() {
    bytes_ = {0,
              a_.SinDecision,
              a_.TipoDeClausula,
              a_.ModoClausula,
              a_.Comparacion,
              a_.Como,
              a_.CoordinarSinPreposicion,
              a_.Relativo,
              a_.SinFraseNominal,
              static_cast<uint8_t>(a_.Nivel),
              a_.SinDecisionB};
    modificado_[0] = a_.Modificado;
    TLlamadaMemo l;
    l.Bytes = bytes_;
    l.Personales = modificado_;
    l.Resumido = a_.Contexto;
    return l;
  }

  // The one exit after the memo lookup, for success and failure alike, so that both outcomes are
  // recorded.
  bool Terminar(bool exito, TNodoEsp*& resultado) {
    if (exito) {
      // A coordinator still pending had no member after it, so the phrase ends before it. With "y"
      // at word 7 and nothing usable at 8, pos_ goes back to 7 and the caller finds the "y"
      // unread.
      if (coordinador_.Letra != 0) pos_ = coordinador_.Posicion;
      // A closing comma is taken only by a phrase that also opened with one. Otherwise it stays
      // for the caller.
      if (empiezaConComa_ && PalabraPuedeSerCategoria(ctx_, e_, pos_, ',', 0)) {
        AgregarHijo(frase_, CrearHojaDePalabra(e_, nodo::kComa, pos_, e_->LecturaSeleccionada));
        ++pos_;
      }
      // UltimaPalabra is the position after the last word, not the last word itself: "en la casa"
      // starting at word 4 gets 4 and 7. Other code here starts reading the next phrase directly
      // at this value.
      frase_->UltimaPalabra = pos_;
    }
    RecordarEnMemo(e_, kMemoDePreposicional, inicio_, Llamada(), exito ? frase_ : nullptr);
    if (!exito) return false;
    resultado = frase_;
    // The caller owns the node from here on; without the nil the destructor would free it.
    frase_ = nullptr;
    return true;
  }

  // The preposition word; false when the phrase cannot be one here.
  bool Preposicion() {
    posPrep_ = pos_;
    // A preposition reading of gender 4 is preferred. The second call is made for its side effect,
    // leaving the general preposition reading in LecturaSeleccionada; its answer is not needed,
    // because Admitida has already tested the category.
    if (!PalabraPuedeSerCategoriaConGenero(ctx_, e_, pos_, 'G', 4)) PalabraPuedeSerCategoria(ctx_, e_, pos_, 'G', 0);
    lecturaPrep_ = e_->LecturaSeleccionada;
    auto es = [&](const char* f) { return LecturaTieneFormaEspanola(e_, posPrep_, lecturaPrep_, f); };
    if (a_.Contexto != nullptr && a_.ModoClausula && !a_.Relativo && a_.TipoDeClausula == 18 && es("por"))
      return false;
    // Before "ser" no noun group may be tried, so the words are left to the pronoun and clause
    // attempts. The flag is not set back, and so also holds for later members looked for through
    // Grupo.
    if (PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_ + 1, 'J', 0, {"ser"})) grupoPermitido_ = false;
    // When the preposition word is "que", Grupo and Pronombre both answer nil, which leaves the
    // clause attempts. ObjetoClausula later picks the English form for this case.
    esQue_ = es("que");
    // "a" that opens a clause of its own ("a Juan le gusta"); after a noun
    // of feeling it says what is felt for ("el miedo a la muerte es
    // natural"), and the clause it seemed to open is the sentence's.
    if ((es("a") || es("al")) && !(a_.Contexto != nullptr && (a_.SinDecision || a_.SinDecisionB)) &&
        !(a_.Modificado != nullptr && NucleoEsNombreDeSentimiento(e_, a_.Modificado))) {
      TNodoEsp* clausula = nullptr;
      const bool abre = ServiciosDe(e_).ReconocerClausula(ctx_, e_, pos_, a_.Nivel + 1, nullptr, clausula);
      LiberarListaDeNodos(e_, clausula);
      if (abre) return false;
    }
    // This only asks whether "lo" or "lo cual" comes next. In relative mode such a continuation
    // skips the noun phrase test below, which could otherwise reject the preposition.
    const bool loQue = PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_ + 1, 'I', 0, {"lo"}) ||
                       PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_ + 1, 'F', 0, {"lo cual"});
    if (((!a_.ModoClausula && a_.Contexto == nullptr) || (a_.ModoClausula && a_.Relativo)) &&
        (!a_.Relativo || !loQue) && !a_.SinFraseNominal) {
      // A noun phrase at the preposition's own word: it is no preposition
      // here, unless after "como" a clause follows the phrase.
      TArgumentosDeFraseNominal prueba;
      // Without Como a yes or no is enough. With Como the phrase itself is needed, because the
      // clause is looked for at its UltimaPalabra.
      prueba.SoloPrueba = !a_.Como;
      prueba.Nivel = a_.Nivel + 1;
      TNodoPropio nominal(e_);
      if (ReconocerFraseNominalEspanola(ctx_, e_, pos_, nominal.ref(), prueba)) {
        if (!a_.Como || nominal.get() == nullptr) return false;
        TNodoEsp* clausula = nullptr;
        const bool sigue = ServiciosDe(e_).ReconocerClausula(ctx_, e_, nominal.get()->UltimaPalabra, a_.Nivel + 1,
                                                             nullptr, clausula);
        LiberarListaDeNodos(e_, clausula);
        if (!sigue) return false;
      }
    }
    // The leaf is kept aside, not attached. It goes into the phrase when an object has been found,
    // and a failed search leaves it to the destructor.
    preposicion_ = CrearHojaDePalabra(e_, nodo::kPreposicion, posPrep_, lecturaPrep_);
    ++pos_;
    return true;
  }

  // Attaches what stands before a member, in text order: the pending coordinator, then the
  // preposition. Clearing the coordinator tells Terminar that it was used; if it stayed set, the
  // phrase would be cut back to it. A member coordinated without its own preposition finds
  // preposicion_ nil and adds just the coordinator.
  void AgregarPreposicion() {
    AgregarHijo(frase_, CrearNodoDeCoordinador(e_, coordinador_));
    coordinador_ = {};
    if (preposicion_ != nullptr) {
      AgregarHijo(frase_, preposicion_);
      preposicion_ = nullptr;
    }
  }

  // Tries a noun group at pos_ without moving it. The caller owns the result and must either
  // attach it and advance by its word count, or free it.
  TNodoEsp* Grupo() {
    if (!grupoPermitido_ || esQue_) return nullptr;
    if (PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_ + 1, 'I', 0, {"lo"}) && PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_ + 2, 'B', 0, {"que"})) return nullptr;
    if (PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_ + 1, 'F', 0, {"lo cual"})) return nullptr;
    TArgumentosDeGrupoNominal g;
    g.Nivel = a_.Nivel + 1;
    g.ModoRelativo = 2;
    g.TipoDeClausula = a_.TipoDeClausula;
    g.ContextoDeClausula = a_.Contexto;
    return ReconocerGrupoConConcordancia(ctx_, e_, pos_, g);
  }

  // An adverb read as a multi-word expression may begin the object: its
  // words are taken apart for a noun group, and put back without one.
  TNodoEsp* GrupoTrasAdverbioDeExpresion() {
    if (!PalabraPuedeSerCategoria(ctx_, e_, pos_, 'C', 0) ||
        ObtenerLongitudDeExpresion(e_, pos_, e_->LecturaSeleccionada) <= 0) {
      return nullptr;
    }
    ServiciosDe(e_).DeshacerExpresionDePalabra(e_, pos_);
    TNodoEsp* grupo = Grupo();
    if (grupo == nullptr) AplicarExpresionMasLarga(e_, pos_);
    return grupo;
  }

  // Returns a leaf for a pronoun that can be the object by itself, without moving pos_. After
  // "como" a personal pronoun is accepted as well ("como yo").
  TNodoEsp* Pronombre() {
    if (esQue_) return nullptr;
    const bool trasComo = LecturaTieneFormaEspanola(e_, posPrep_, lecturaPrep_, "como");
    if (PalabraPuedeSerCategoriaConSubcategoriaEntre(ctx_, e_, pos_, 'F', 3, 20) ||
        (trasComo && PalabraPuedeSerCategoria(ctx_, e_, pos_, 'F', 1))) {
      const uint8_t r = e_->LecturaSeleccionada;
      // Relative words are kept out, because taking one as a complete object would cut it off from
      // its clause. They fall through to the clause and relative attempts in Objeto.
      bool excluido = TerminaEnQue(e_, pos_, r);
      for (const char* f : {"quien", "el cual", "la cual", "los cuales", "las cuales"}) {
        excluido = excluido || LecturaTieneFormaEspanola(e_, pos_, r, f);
      }
      if (!excluido) return CrearHojaDePalabra(e_, nodo::kPronombre, pos_, r);
    }
    if (PalabraPuedeSerCategoria(ctx_, e_, pos_, 'F', 2)) {
      // The reading is copied now because the tests on the next lines overwrite
      // LecturaSeleccionada.
      const uint8_t r = e_->LecturaSeleccionada;
      // A word that can also be an article, followed by "que" or "cual", begins a relative ("el
      // que", "la cual") and is not taken as a pronoun.
      const bool articuloAnte = PalabraPuedeSerCategoria(ctx_, e_, pos_, 'I', 0) &&
                                (PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_ + 1, 'B', 0, {"que"}) || PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_ + 1, 'C', 0, {"cual"}));
      if (!articuloAnte) return CrearHojaDePalabra(e_, nodo::kPronombre, pos_, r);
    }
    return nullptr;
  }

  // Each pass finds one member, and Continuacion decides whether another pass follows. The
  // attempts run from the more specific to the more general and the first to succeed wins, so
  // changing their order changes the analysis. For two members "en A y en B", the first pass
  // attaches "en" and A; if the decision answers 2, the second pass finds B ready in
  // siguienteGrupo_ and attaches "y", "en" and B.
  bool Objeto() {
    for (;;) {
      // In clause mode a clause is preferred to a noun group, except when the coordination
      // decision has already supplied the next group.
      if (a_.ModoClausula && siguienteGrupo_ == nullptr) {
        if (TNodoEsp* clausula = Clausula()) return ObjetoClausula(clausula);
      }
      if (ultimo_ == nullptr && AntesDePronombrePersonal()) return AElYClausula();
      TNodoEsp* grupo = siguienteGrupo_ != nullptr ? siguienteGrupo_ : Grupo();
      // The local variable now owns the group. If the member kept it too, the destructor would
      // free a node that is already in the tree.
      siguienteGrupo_ = nullptr;
      TNodoEsp* pronombre = grupo == nullptr ? Pronombre() : nullptr;
      if (grupo == nullptr && pronombre == nullptr) grupo = GrupoTrasAdverbioDeExpresion();
      if (grupo != nullptr) {
        // A multi-word preposition of gender 4 cannot stand before a noun group with that reading.
        // If the word also has a reading of gender 0, the phrase goes on with it and the leaf
        // already built is corrected; if not, the expression is taken apart and the phrase fails.
        if (PreposicionDeGenero4()) {
          if (!PalabraPuedeSerCategoriaConGenero(ctx_, e_, posPrep_, 'G', 0)) {
            LiberarListaDeNodos(e_, grupo);
            ServiciosDe(e_).DeshacerExpresionDePalabra(e_, posPrep_);
            return false;
          }
          lecturaPrep_ = e_->LecturaSeleccionada;
          if (preposicion_ != nullptr) preposicion_->LecturaElegida = lecturaPrep_;
        }
        // For the first object, "a el" with a clause wins over the plain group just found.
        // AElYClausula attaches nodes of its own, so the group is freed.
        if (ultimo_ == nullptr && AElYClausula()) {
          LiberarListaDeNodos(e_, grupo);
          return true;
        }
        AgregarPreposicion();
        pos_ += ContarPalabrasDeNodo(grupo);
        AgregarHijo(frase_, grupo);
        // Only the first member sets this type, and later coordination decisions receive it
        // unchanged.
        if (ultimo_ == nullptr) tipoDelPrimero_ = grupo->TipoSemantico;
        ultimo_ = grupo;
        // A bare noun asks the complement rule only for a relative clause right
        // after it, where the phrase is a complement of the clause: no noun
        // phrase around it can be its head ("Vive en ciudades que tienen puertos").
        const bool relativaDeNombreSolo = a_.ModoClausula && a_.Modificado == nullptr &&
                                          EmpiezaClausulaSubordinada(ctx_, e_, pos_);
        if (!a_.Relativo && (FrasePreposicionalDeterminada(ctx_, e_, frase_) || relativaDeNombreSolo)) {
          TArgumentosDeComplementos c;
          c.ContextoC = a_.Contexto;
          c.TipoDeClausula = a_.TipoDeClausula;
          c.Nivel = a_.Nivel + 1;
          TCoordinadorPendiente pendiente;
          // At a comma only a relative clause may extend the phrase, since the comma could also
          // coordinate the next member, which Continuacion examines. Elsewhere all complements are
          // tried. The local coordinator can be dropped, because the callee has already moved pos_
          // back onto it.
          if (!PalabraPuedeSerCategoria(ctx_, e_, pos_, ',', 0)) {
            ReconocerComplementosDePreposicion(ctx_, e_, pos_, pendiente, frase_, c);
          } else {
            ReconocerRelativaTrasComa(ctx_, e_, pos_, frase_, c);
          }
        }
        TNodoEsp* noPersonal = nullptr;
        // The clause is attached directly to the phrase, beside the object and after any
        // complements. It must be read before Continuacion, which expects pos_ on the word after
        // the whole member.
        if (ServiciosDe(e_).ReconocerClausulaNoPersonal(ctx_, e_, pos_, nullptr, a_.Nivel + 1, noPersonal) &&
            noPersonal != nullptr) {
          pos_ += ContarPalabrasDeNodo(noPersonal);
          AgregarHijo(frase_, noPersonal);
        } else {
          LiberarListaDeNodos(e_, noPersonal);
        }
        if (Continuacion(true)) continue;
        return true;
      }
      if (pronombre != nullptr) {
        if (PreposicionDeGenero4() && !PalabraPuedeSerCategoriaConGenero(ctx_, e_, posPrep_, 'G', 0)) {
          // "junto a él": the multi-word preposition does not take a pronoun; its words go back.
          LiberarListaDeNodos(e_, pronombre);
          ServiciosDe(e_).DeshacerExpresionDePalabra(e_, posPrep_);
          return false;
        }
        AgregarPreposicion();
        AgregarHijo(frase_, pronombre);
        ++pos_;
        if (ultimo_ == nullptr) tipoDelPrimero_ = pronombre->TipoSemantico;
        ultimo_ = pronombre;
        if (Continuacion(false)) continue;
        return true;
      }
      if (ArticuloYClausula()) return true;
      if (TNodoEsp* clausula = Clausula()) return ObjetoClausula(clausula);
      // Last resort, for a first object outside clause mode: the reading starts again from the
      // preposition itself.
      if (ultimo_ == nullptr && !a_.ModoClausula && RelativoEnLaPreposicion()) return true;
      // The object opened by the last coordinator was not found: the
      // coordinator stays outside the phrase.
      return ultimo_ != nullptr;
    }
  }

  // The article test comes last, so when this returns true LecturaSeleccionada holds the reading
  // of "el". AElYClausula copies it from there.
  bool EsAEl() {
    return LecturaTieneFormaEspanola(e_, posPrep_, lecturaPrep_, "a") &&
           PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_, 'I', 0, {"el"});
  }

  // "el yo" read as one noun after a preposition is taken apart; "a el" and
  // a personal pronoun: no noun group is tried there.
  bool AntesDePronombrePersonal() {
    if (PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_, 'H', 0, {"el yo"}) &&
        ObtenerLongitudDeExpresion(e_, pos_, e_->LecturaSeleccionada) > 0) {
      ServiciosDe(e_).DeshacerExpresionDePalabra(e_, pos_);
    }
    if (!LecturaTieneFormaEspanola(e_, posPrep_, lecturaPrep_, "a")) return false;
    return EsAEl() && PalabraPuedeSerCategoria(ctx_, e_, pos_ + 1, 'F', 1);
  }

  // "a el" + one or two noun phrases + the clause they belong to: the
  // article, the phrases (a second one, or the only one of a clause of
  // type 5 or 8, as the pronoun phrase of the clause's verb) and the clause.
  bool AElYClausula() {
    if (!EsAEl()) return false;
    const int32_t posArticulo = pos_;
    const uint8_t lecturaArticulo = e_->LecturaSeleccionada;
    TArgumentosDeFraseNominal f;
    // All the phrases and the clause are recognized before anything is attached. Each false return
    // therefore leaves frase_ and pos_ as they were, and the TNodoPropio holders free the trial
    // nodes.
    f.Nivel = a_.Nivel + 1;
    TNodoPropio primera(e_);
    if (!ReconocerFraseNominalEspanola(ctx_, e_, posArticulo + 1, primera.ref(), f) || primera.get() == nullptr)
      return false;
    TNodoPropio segunda(e_);
    TNodoPropio clausula(e_);
    // The end of a phrase is the start of what follows it. If the first phrase covers words 6 and
    // 7, fin is 8 and the clause is tried there; failing that, a second phrase is read from 8 and
    // the clause is tried after it.
    int32_t fin = primera.get()->UltimaPalabra;
    if (!ReconocerClausulaTrasPreposicion(ctx_, e_, fin, true, a_.Nivel + 1, a_.Contexto, clausula.ref())) {
      if (!ReconocerFraseNominalEspanola(ctx_, e_, fin, segunda.ref(), f) || segunda.get() == nullptr) return false;
      fin = segunda.get()->UltimaPalabra;
      if (!ReconocerClausulaTrasPreposicion(ctx_, e_, fin, true, a_.Nivel + 1, a_.Contexto, clausula.ref()))
        return false;
    }
    const uint8_t tipo = clausula.get()->TipoDePatron;
    TNodoPropio* objeto = segunda.get() != nullptr ? &segunda : (tipo == 5 || tipo == 8 ? &primera : nullptr);
    if (objeto != nullptr) {
      TArgumentosDeFrasePronominal p;
      p.ContextoB = BuscarVerboDeClausulaTipo13(e_, clausula.get());
      p.TipoDeClausula = tipo;
      p.Nivel = a_.Nivel + 1;
      uint8_t directo = 0;
      TNodoEsp* pronominal = nullptr;
      // The chosen phrase is read again from its first word, this time as a pronoun phrase
      // governed by the clause's verb. Without a verb or such a reading the whole construction is
      // given up, even though its parts were found.
      if (p.ContextoB == nullptr ||
          !ReconocerFrasePronominalEspanola(ctx_, e_, objeto->get()->PrimeraPalabra, directo, pronominal, p) ||
          pronominal == nullptr) {
        LiberarListaDeNodos(e_, pronominal);
        return false;
      }
      objeto->Reset(pronominal);
    }
    AgregarPreposicion();
    AgregarHijo(frase_, CrearHojaDePalabra(e_, nodo::kArticulo, posArticulo, lecturaArticulo));
    AgregarHijo(frase_, primera.Soltar());
    if (segunda.get() != nullptr) AgregarHijo(frase_, segunda.Soltar());
    // Taken while the holder still owns the clause; Soltar below passes it to the tree. ultimo_
    // only points to it.
    ultimo_ = clausula.get();
    pos_ = clausula.get()->UltimaPalabra;
    AgregarHijo(frase_, clausula.Soltar());
    return true;
  }

  // Outside a clause the relative heads may start at the preposition
  // itself ("en el cual vive"): the group's preposition, relative words,
  // implicit head and clause become the phrase's own children.
  bool RelativoEnLaPreposicion() {
    TArgumentosDeGrupoNominal g;
    g.Nivel = a_.Nivel + 1;
    g.ModoRelativo = 2;
    g.TipoDeClausula = a_.TipoDeClausula;
    g.ContextoDeClausula = a_.Contexto;
    // The group is read from posPrep_, not pos_, so that it includes the preposition. The checks
    // below make sure that its first child is that same word.
    TNodoPropio grupo(e_, ReconocerGrupoConConcordancia(ctx_, e_, posPrep_, g));
    TNodoEsp* cadena = grupo.get();
    if (cadena == nullptr || cadena->PrimerHijo == nullptr || cadena->PrimerHijo->Tipo != nodo::kPreposicion ||
        cadena->PrimerHijo->PrimeraPalabra != posPrep_) {
      return false;
    }
    const bool loQue = (PalabraPuedeSerCategoriaConForma(ctx_, e_, posPrep_ + 1, 'I', 0, {"lo"}) &&
                        PalabraPuedeSerCategoriaConForma(ctx_, e_, posPrep_ + 2, 'B', 0, {"que"})) ||
                       PalabraPuedeSerCategoriaConForma(ctx_, e_, posPrep_ + 1, 'F', 0, {"lo cual"});
    // Three steps from the first child reach the fourth, the place where ElegirRelativoLoQue
    // expects the old relative clause. Without one there, the group stays as it was recognized.
    const TNodoEsp* cuarto = cadena->PrimerHijo;
    for (int i = 0; i < 3 && cuarto != nullptr; ++i) cuarto = cuarto->Siguiente;
    if (loQue && cuarto != nullptr && cuarto->Tipo == nodo::kClausulaRelativa) {
      ElegirRelativoLoQue(ctx_, e_, posPrep_, a_.Nivel + 1, a_.Contexto, cadena);
    }
    // The group brings its own preposition leaf, so the one prepared earlier must not be attached
    // as well.
    LiberarListaDeNodos(e_, preposicion_);
    TNodoEsp* hijos = cadena->PrimerHijo;
    // Detaches the children before they move to the phrase. The group node is freed on return, and
    // would take its children with it if they were still linked.
    cadena->PrimerHijo = nullptr;
    AgregarHijo(frase_, hijos);
    for (ultimo_ = hijos; ultimo_->Siguiente != nullptr;) ultimo_ = ultimo_->Siguiente;
    // Read after the choice above, which may have changed where the group ends.
    pos_ = cadena->UltimaPalabra;
    return true;
  }

  // "a el" written apart before a clause ("a el que venga"): preposition,
  // article and clause.
  bool ArticuloYClausula() {
    if (!LecturaTieneFormaEspanola(e_, posPrep_, lecturaPrep_, "a") ||
        !PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_, 'I', 0, {"el"})) {
      return false;
    }
    const int32_t posArticulo = pos_;
    const uint8_t lecturaArticulo = e_->LecturaSeleccionada;
    // Clausula reads at pos_, so the position steps over the article first and is put back when no
    // clause follows.
    ++pos_;
    TNodoEsp* clausula = Clausula();
    if (clausula == nullptr) {
      pos_ = posArticulo;
      return false;
    }
    AgregarPreposicion();
    AgregarHijo(frase_, CrearHojaDePalabra(e_, nodo::kArticulo, posArticulo, lecturaArticulo));
    pos_ += ContarPalabrasDeNodo(clausula);
    AgregarHijo(frase_, clausula);
    ultimo_ = clausula;
    return true;
  }

  // "para comer", "sin saberlo", "de que venga": an extended try first.
  TNodoEsp* Clausula() {
    TNodoEsp* clausula = nullptr;
    if (ReconocerClausulaTrasPreposicion(ctx_, e_, pos_, true, a_.Nivel + 1, a_.Contexto, clausula) ||
        ReconocerClausulaTrasPreposicion(ctx_, e_, pos_, false, a_.Nivel + 1, a_.Contexto, clausula)) {
      return clausula;
    }
    return nullptr;
  }

  // Besides attaching the clause, this changes the English form in the word's reading, not in the
  // node, so the change is seen wherever that reading is used. "para" or "por" before a clause
  // becomes "in order". For another multi-word preposition the verb's English form is marked
  // instead, and a negated verb moves its negation to the preposition.
  bool ObjetoClausula(TNodoEsp* clausula) {
    AgregarPreposicion();
    auto es = [&](const char* f) { return LecturaTieneFormaEspanola(e_, posPrep_, lecturaPrep_, f); };
    if (es("para") || es("por")) {
      PonerFormaInglesaDeLectura(e_, posPrep_, lecturaPrep_, "in order");
    } else if (esQue_) {
      PonerFormaInglesaDeLectura(e_, posPrep_, lecturaPrep_, "that to");
    } else if (ObtenerLongitudDeExpresion(e_, posPrep_, lecturaPrep_) > 0) {
      if (const TNodoEsp* v = BuscarVerboDeClausulaTipo13(e_, clausula)) {
        MarcarFormaInglesaRehechaEnLectura(e_, v->PrimeraPalabra, v->LecturaElegida, 1);
        if (EsNegadaLectura(e_, v->PrimeraPalabra, v->LecturaElegida))
          AgregarNotToAFormaInglesa(e_, posPrep_, lecturaPrep_);
      }
    }
    pos_ += ContarPalabrasDeNodo(clausula);
    AgregarHijo(frase_, clausula);
    ultimo_ = clausula;
    // "para comer y beber": further clauses after a coordinator.
    for (;;) {
      const bool conjuncion = PalabraPuedeSerCategoria(ctx_, e_, pos_, 'B', 1);
      if (!conjuncion && !PalabraPuedeSerCategoria(ctx_, e_, pos_, ',', 0)) break;
      const TCoordinadorPendiente coordinador{conjuncion ? 'B' : ',', pos_, e_->LecturaSeleccionada};
      TNodoEsp* otra = nullptr;
      // Position and tree change only after the next clause is found, so a coordinator without one
      // stays outside. With "y" at word 6 and a clause of two words, pos_ becomes 6 + 1 + 2 = 9.
      if (!ReconocerClausulaTrasPreposicion(ctx_, e_, pos_ + 1, false, a_.Nivel + 2, a_.Contexto, otra)) break;
      AgregarHijo(frase_, CrearNodoDeCoordinador(e_, coordinador));
      pos_ += 1 + ContarPalabrasDeNodo(otra);
      AgregarHijo(frase_, otra);
    }
    return true;
  }

  bool PreposicionDeGenero4() {
    return ObtenerLongitudDeExpresion(e_, posPrep_, lecturaPrep_) > 0 &&
           ObtenerGeneroDeLectura(e_, posPrep_, lecturaPrep_) == 4;
  }

  // A coordinator after the object: true when another member follows.
  bool Continuacion(bool trasGrupo) {
    const bool conjuncion = PalabraPuedeSerCategoria(ctx_, e_, pos_, 'B', 1);
    if (!conjuncion && !PalabraPuedeSerCategoria(ctx_, e_, pos_, ',', 0)) return false;
    // Set as soon as a coordinator follows a group, before it is decided whether a member follows.
    // The marks remain even when the answer is no.
    if (trasGrupo && !a_.CoordinarSinPreposicion) frase_->MarcaDePreposicion1 = frase_->MarcaDePreposicion2 = 1;
    coordinador_ = {conjuncion ? 'B' : ',', pos_, e_->LecturaSeleccionada};
    // Here the coordinator is accepted without asking for a decision. If no object follows it,
    // Objeto still succeeds with the members it has and Terminar moves back onto the coordinator.
    if (a_.CoordinarSinPreposicion) {
      ++pos_;
      return true;
    }
    if (a_.SinDecision || a_.SinDecisionB) {
      coordinador_ = {};
      return false;
    }
    TDecisionDeCoordinacion d;
    d.ModoClausula = a_.ModoClausula;
    d.Nivel = a_.Nivel + 1;
    d.Contexto = a_.Contexto;
    d.TipoDeClausula = a_.TipoDeClausula;
    d.Modificado = a_.Modificado;
    d.Relativo = a_.Relativo;
    d.TipoSemanticoDelPrimero = tipoDelPrimero_;
    d.Ultimo = ultimo_;
    d.Coordinador = coordinador_.Letra;
    // The decision works on a copy of the position, which is taken over only when its answer is
    // not 0.
    int32_t p = pos_;
    const int32_t decision = DecidirCoordinacion(ctx_, e_, p, d);
    // The member an answer 1 recognized is looked for again after the
    // coordinator, where a pronoun or clause may stand as well.
    if (decision == 2) {
      // Answer 2 brings a member with its own preposition. The group is stored for the next pass,
      // and posPrep_ and lecturaPrep_ move to the new preposition, so the form tests from here on
      // look at that one.
      siguienteGrupo_ = d.Miembro;
      posPrep_ = d.PosicionDePreposicion;
      lecturaPrep_ = d.LecturaDePreposicion;
      preposicion_ = CrearHojaDePalabra(e_, nodo::kPreposicion, posPrep_, lecturaPrep_);
    } else {
      LiberarListaDeNodos(e_, d.Miembro);
    }
    if (decision == 0) {
      // Dropping the coordinator leaves nothing pending, and pos_ has not moved, so the phrase
      // ends before it.
      coordinador_ = {};
      return false;
    }
    pos_ = p;
    return true;
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
  // Held by reference: the caller's arguments must outlive this object, which they do in
  // ReconocerFrasePreposicional, where it lives for one call.
  const TArgumentosDeFrasePreposicional& a_;
  int32_t inicio_;
  // The next unread word. It moves forward as members are attached; inicio_ stays fixed as the key
  // for the memo.
  int32_t pos_;
  TNodoEsp* frase_ = nullptr;
  TNodoEsp* preposicion_ = nullptr;
  // The member attached last, owned by the tree. Nil means that no object has been found yet,
  // which several attempts require and which makes Objeto fail at the end.
  TNodoEsp* ultimo_ = nullptr;
  int32_t posPrep_ = -1;
  uint8_t lecturaPrep_ = 255;
  bool grupoPermitido_ = true;
  bool esQue_ = false;
  bool empiezaConComa_ = false;
  TCoordinadorPendiente coordinador_;
  std::array<uint8_t, 11> bytes_{};
  std::array<const TNodoEsp*, 1> modificado_{};
  // Answer 2 of the coordination decision: the next member's noun group.
  TNodoEsp* siguienteGrupo_ = nullptr;
  uint8_t tipoDelPrimero_ = 0;
};

}  // namespace

// The answer is inverted: 0 when the word is one of these comparative prepositions, 1 when it is
// not. The forms are compared in a single-byte encoding, where \xed is the accented i of the first
// form.
int32_t EsComparativaDePreposicion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t p) {
  return PalabraPuedeSerCategoriaConForma(contexto, estado, p, 'G', 0,
            {"as\xed como", "tal como", "tal como en", "al igual que", "al igual que con"})
             ? 0
             : 1;
}

// Tries clause types at the position in a fixed order and returns the first that fits: 20; if
// extended, 4 and 3; if there is also a context node, 1, 5, 8 and 13; then 2; then 11, 16 and 14.
// A type placed earlier hides the later ones. On success the caller owns the clause; on failure it
// is nil.
bool ReconocerClausulaTrasPreposicion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                                      bool extendida, int32_t nivel, TNodoEsp* nodoDeContexto,
                                      TNodoEsp*& clausula) {
  clausula = nullptr;
  if (estado == nullptr) return false;
  // One attempt with one type. clausula is written only on success, so a failed attempt leaves its
  // earlier value, and a rejected node is freed here.
  auto probar = [&](uint8_t tipo) {
    TArgumentosDeInfinitiva a;
    a.VerboRector = nodoDeContexto;
    a.TipoDeClausula = tipo;
    a.Nivel = nivel;
    TNodoEsp* c = nullptr;
    if (ReconocerClausulaDeInfinitivo(contexto, estado, posicion, a, c) && c != nullptr) {
      clausula = c;
      return true;
    }
    LiberarListaDeNodos(estado, c);
    return false;
  };
  // A clause of type 8 counts only when the context node's words can be its
  // object ("lo vi para darlo").
  auto probarTipo8 = [&] {
    if (!probar(8)) return false;
    TArgumentosDeFrasePronominal a;
    a.ContextoB = BuscarVerboDeClausulaTipo13(estado, clausula);
    a.TipoDeClausula = 8;
    a.Nivel = nivel;
    uint8_t directo = 0;
    TNodoEsp* objeto = nullptr;
    // Only the possibility counts, so the pronoun phrase is freed at once. nodoDeContexto is used
    // without a nil test, because the condition that calls this has checked it first.
    const bool hay = a.ContextoB != nullptr && nodoDeContexto->PrimeraPalabra >= 0 &&
                     ReconocerFrasePronominalEspanola(contexto, estado, nodoDeContexto->PrimeraPalabra, directo,
                                                      objeto, a) &&
                     objeto != nullptr;
    LiberarListaDeNodos(estado, objeto);
    if (hay) return true;
    // The clause had been accepted by probar; it is withdrawn so that the next type starts with
    // nothing held.
    LiberarListaDeNodos(estado, clausula);
    clausula = nullptr;
    return false;
  };
  if (probar(20)) return true;
  if (extendida && (probar(4) || probar(3))) return true;
  if (extendida && nodoDeContexto != nullptr && (probar(1) || probar(5) || probarTipo8() || probar(13))) return true;
  if (probar(2)) {
    // A type-2 clause that took its noun phrase is complete: the object
    // (15) or plain (14) reduced pattern says it better when one is found.
    if (ObtenerMarcaDeConcordanciaDeNodo(clausula) == 0) return true;
    // The type-2 clause is set aside while the reduced patterns are tried, 15 only in an extended
    // call. It is freed if one of them succeeds and put back otherwise, so a type-2 result is
    // never lost.
    TNodoEsp* tipo2 = clausula;
    clausula = nullptr;
    if ((extendida && probar(15)) || probar(14)) {
      LiberarListaDeNodos(estado, tipo2);
    } else {
      clausula = tipo2;
    }
    return true;
  }
  return probar(11) || probar(16) || probar(14);
}

// Reads the words after the preposition again in two ways, as a relative clause with the given
// head and as a plain clause, and puts the better one in place of the group's fourth child. If
// neither is found, or the group has fewer than four children, the tree stays unchanged.
void ElegirRelativoLoQue(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicionDePreposicion,
                         int32_t nivel, TNodoEsp* nodoDeContexto, TNodoEsp* cadena) {
  if (estado == nullptr || cadena == nullptr) return;
  TNodoEsp* cabeza = cadena->PrimerHijo;
  for (int i = 0; i < 2 && cabeza != nullptr; ++i) cabeza = cabeza->Siguiente;
  TNodoEsp* anterior = cabeza != nullptr ? cabeza->Siguiente : nullptr;
  if (anterior == nullptr) return;
  const int32_t p = posicionDePreposicion;
  const bool loQue = PalabraPuedeSerCategoriaConForma(contexto, estado, p + 1, 'I', 0, {"lo"}) &&
                     PalabraPuedeSerCategoriaConForma(contexto, estado, p + 2, 'B', 0, {"que"});
  // "lo que" is two words and "lo cual" is one. With the preposition at word 5, the relative
  // reading starts at 7 for "lo que" and at 6 for "lo cual", and the plain clause one word later,
  // at 8 or 7.
  const int32_t inicioRelativa = loQue ? p + 2 : p + 1;
  TNodoPropio relativa(estado);
  // When a comma stands before the preposition, the relative reading is not tried and only the
  // plain clause can replace the old one.
  if (!PalabraPuedeSerCategoria(contexto, estado, p - 1, ',', 0)) {
    TTira preposicion{1, 1};
    const uint8_t lecturaPrep = cadena->PrimerHijo->LecturaElegida;
    CopiarFormaEspanolaDeLectura(estado, p, lecturaPrep, preposicion);
    if (!ReconocerClausulaRelativa(contexto, estado, inicioRelativa, 0, nivel, 0, relativa.ref(), preposicion.Data,
                                   lecturaPrep, p, nodoDeContexto, cabeza)) {
      relativa.Reset();
    }
  }
  TNodoPropio simple(estado);
  if (!ServiciosDe(estado).ReconocerClausula(contexto, estado, inicioRelativa + 1, nivel, nullptr, simple.ref()))
    simple.Reset();
  if (relativa.get() == nullptr && simple.get() == nullptr) return;
  bool ganaSimple = relativa.get() == nullptr;
  if (!ganaSimple && simple.get() != nullptr) {
    const TNodoEsp* vs = BuscarVerboDeClausula(simple.get());
    const TNodoEsp* vr = BuscarVerboDeClausula(relativa.get());
    // With both readings found, a plain-clause verb of subcategory above 7 wins only if its level
    // is strictly lower than that of the relative clause's verb, so a tie goes to the relative.
    // For other verbs the plain clause needs a pronoun phrase whose end differs from its start, or
    // a verb with a reflexive clitic.
    if (vs != nullptr && ObtenerSubcategoriaDeLectura(estado, vs->PrimeraPalabra, vs->LecturaElegida) > 7) {
      ganaSimple = vr != nullptr && ObtenerNivelDeLecturaONormal(estado, vs->PrimeraPalabra, vs->LecturaElegida) <
                                        ObtenerNivelDeLecturaONormal(estado, vr->PrimeraPalabra, vr->LecturaElegida);
    } else {
      const TNodoEsp* pronominal = BuscarFrasePronominalDeClausula(estado, simple.get());
      ganaSimple = (pronominal != nullptr && pronominal->UltimaPalabra != pronominal->PrimeraPalabra) ||
                   (vs != nullptr && EsVerboConCliticoReflexivo(estado, vs->PrimeraPalabra, vs->LecturaElegida));
    }
  }
  TNodoEsp* que = anterior->PrimerHijo;
  while (loQue && que != nullptr && que->PrimeraPalabra != p + 2) que = que->Siguiente;
  int32_t fin = 0;
  if (ganaSimple && loQue && que != nullptr) {
    // The plain clause goes after the "que" of the old relative clause.
    fin = simple.get()->UltimaPalabra;
    LiberarDesde(estado, anterior->PrimerHijo, que);
    AgregarHijo(anterior, simple.Soltar());
    anterior->UltimaPalabra = fin;
  } else {
    // The whole old clause is replaced here, also when the plain clause wins but there is no "que"
    // leaf to keep, as with "lo cual". The end is read first, while the new node is at hand.
    TNodoEsp* nueva = ganaSimple ? simple.Soltar() : relativa.Soltar();
    fin = nueva->UltimaPalabra;
    nueva->Padre = cadena;
    ReemplazarNodo(estado, cadena, anterior, nueva);
  }
  // The group's end must follow the clause that won: RelativoEnLaPreposicion continues reading at
  // this position.
  cadena->UltimaPalabra = fin;
}

// On success the caller owns resultado; on failure it is nil, and the recognizer object frees its
// partial nodes when it goes out of scope.
bool ReconocerFrasePreposicional(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                 int32_t posicion, const TArgumentosDeFrasePreposicional& argumentos,
                                 TNodoEsp*& resultado) {
  resultado = nullptr;
  if (estado == nullptr) return false;
  TFrasePreposicional frase(contexto, estado, posicion, argumentos);
  return frase.Reconocer(resultado);
}

}  // namespace parlino
