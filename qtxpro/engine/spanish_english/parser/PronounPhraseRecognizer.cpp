/*
 * Recognizes a Spanish pronoun phrase from a given word: one or more members, each a noun group or
 * a pronoun, with an introducing preposition, commas or conjunctions between them, and complements
 * behind them. The entry function at the end asks the memo first; without an answer,
 * TFrasePronominal builds the tree, and Terminar files the outcome in the memo, failures included.
 * Its loop takes a member, adds its complements, holds a coordinator back and probes what follows
 * before going on. The free functions decide whether a coordinator continues the phrase or starts
 * a new clause. Word tests leave the matching reading in LecturaSeleccionada, so each result must
 * be used or saved before the next test.
 */
#include "qtxpro/engine/spanish_english/parser/PronounPhraseRecognizer.h"

#include <array>
#include <vector>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/AgreeingNounChoice.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/PhraseComplements.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRuleTests.h"
#include "qtxpro/engine/spanish_english/parser/CoordinatedContinuation.h"
#include "qtxpro/engine/spanish_english/parser/MemoLookups.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NounGroupRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/parser/WordClassTests.h"
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

namespace parlino {
namespace {

// Counted from 1: the lookup in the entry function subtracts 1 to index Memos, while
// TerminarFraseEnMemo receives the number as it is.
constexpr uint8_t kMemoDePronominal = 2;

// The clause recognizer at a word; with flag l and a context node C that
// carries no verb context yet, node C is the clause's context.
bool HayClausulaEn(TArchivosDiccionario* ctx, TRegGlobalEsp* e, const TArgumentosDeFrasePronominal& a,
                   int32_t p) {
  // Once ContextoC has an Anexo it is no longer offered, and the clause is tried with no context.
  const bool conC = a.IndicadorL && a.ContextoC != nullptr && a.ContextoC->Anexo == nullptr;
  TNodoEsp* clausula = nullptr;
  const bool hay = ServiciosDe(e).ReconocerClausula(ctx, e, p, a.Nivel + 1, conC ? a.ContextoC : nullptr, clausula) &&
                   clausula != nullptr;
  // Only the existence of a clause matters to the callers, so the tree is released at once.
  LiberarListaDeNodos(e, clausula);
  return hay;
}

bool EsPronombrePersonal(const TRegGlobalEsp* e, const TNodoEsp* n) {
  return n->Tipo == nodo::kPronombre && ObtenerSubcategoriaDeLectura(e, n->PrimeraPalabra, n->LecturaElegida) == 1;
}

bool EsConjuncionCopulativa(const TRegGlobalEsp* e, const TNodoEsp* n) {
  return n->Tipo == nodo::kConjuncion && ObtenerSubcategoriaDeLectura(e, n->PrimeraPalabra, n->LecturaElegida) == 1;
}

const TNodoEsp* NombreDeGrupo(const TNodoEsp* grupo) {
  const TNodoEsp* n = grupo->PrimerHijo;
  while (n != nullptr && n->Tipo != nodo::kSustantivo) n = n->Siguiente;
  return n;
}

// A noun group the governing verb takes: its noun has a reading the verb
// node accepts (no verb node: any).
bool GrupoCompatibleConVerbo(TArchivosDiccionario* ctx, TRegGlobalEsp* e, const TArgumentosDeFrasePronominal& a,
                             const TNodoEsp* grupo) {
  const TNodoEsp* nombre = NombreDeGrupo(grupo);
  return a.ContextoB == nullptr || nombre == nullptr ||
         BuscarLecturaCompatibleConNodo(ctx, e, nombre->PrimeraPalabra, 0, 0, a.ContextoB);
}

// In a phrase's child list, only these two kinds count as members; prepositions, adverbs,
// coordinators and complements stand between them.
bool EsMiembro(const TNodoEsp* n) { return n->Tipo == nodo::kGrupoNominal || n->Tipo == nodo::kPronombre; }

// The phrase a clause opens with, when it is a noun or pronoun phrase.
TNodoEsp* FraseInicialDeClausula(TNodoEsp* clausula) {
  TNodoEsp* f = clausula->PrimerHijo;
  return f != nullptr && (f->Tipo == nodo::kFraseNominal || f->Tipo == nodo::kFrasePronominal) ? f : nullptr;
}

// The core noun group at a word: the probes ask it with no relative mode.
TNodoEsp* Grupo(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p, int32_t nivel, TNodoEsp* contextoA,
                TNodoEsp* previo) {
  TArgumentosDeGrupoNominal g;
  g.Nivel = nivel;
  g.ContextoDeClausula = contextoA;
  g.ContextoPrevio = previo;
  return ReconocerGrupoConConcordancia(ctx, e, p, g);
}

// The memo call of a phrase, its arguments held in the arrays given.
TLlamadaMemo LlamadaDeFrasePronominal(const TArgumentosDeFrasePronominal& a, uint8_t consumioCoordinador,
                                      uint8_t directo, std::array<uint8_t, 13>& bytes,
                                      std::array<const TNodoEsp*, 3>& nodos) {
  // The lookup and the store both build their call here, which keeps the order of the fields the
  // same for both. An argument that changes the result has to be part of the call, or one call
  // could receive an answer made for another. ContextoA is not in it: the lookup passes it
  // separately.
  bytes = {a.Coordinar, consumioCoordinador, a.TipoDeClausula, a.IndicadorG, a.Derivados,
           a.IndicadorC, static_cast<uint8_t>(a.Nivel), directo, a.SinComplementos, a.IndicadorH,
           a.IndicadorL, a.IndicadorM, a.IndicadorO};
  nodos = {a.ContextoC, a.ContextoD, a.ContextoPrevio};
  TLlamadaMemo l;
  l.Bytes = bytes;
  l.Personales = nodos;
  l.Resumido = a.ContextoB;
  return l;
}

// Holds one recognition. It owns the phrase and a private copy of the previous context until
// Terminar gives the phrase away, and it serves a single call of Reconocer.
class TFrasePronominal {
 public:
  TFrasePronominal(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p,
                   const TArgumentosDeFrasePronominal& a)
      : ctx_(ctx), e_(e), a_(a), inicio_(p), pos_(p) {}
  ~TFrasePronominal() {
    // After a success frase_ is null, because Terminar has passed the tree to the caller; after a
    // failure the partial tree is released here.
    LiberarListaDeNodos(e_, frase_);
    LiberarListaDeNodos(e_, contexto_);
  }
  // A copy would hold the same two trees, and both destructors would release them.
  TFrasePronominal(const TFrasePronominal&) = delete;
  TFrasePronominal& operator=(const TFrasePronominal&) = delete;

  // The recognition proper, once the memo has no answer for the call.
  bool Reconocer(uint8_t& directo, TNodoEsp*& resultado) {
    resultado = nullptr;
    frase_ = CrearNodo(e_, nodo::kFrasePronominal, 0);
    frase_->PrimeraPalabra = inicio_;
    // The context is copied because members are added to it during recognition, and the caller's
    // tree must stay as it was.
    if (a_.ContextoPrevio != nullptr) CopiarArbol(e_, a_.ContextoPrevio, contexto_, false, nullptr);
    Miembros();
    // A phrase that took a preposition on its own stands only if its last child is a relative
    // clause, unless IndicadorO lifts the condition. This also refuses a phrase that ends in a
    // preposition with no member after it. Groups that Preposicion returns as members do not set
    // posPreposicion_ and are not held to this.
    if (exito_ && posPreposicion_ >= 0 && !a_.IndicadorO) {
      const TNodoEsp* ultimo = BuscarUltimoHijo(frase_);
      if (ultimo != nullptr && ultimo->Tipo != nodo::kClausulaRelativa) exito_ = false;
    }
    directo = directo_;
    return Terminar(resultado);
  }

 private:
  TLlamadaMemo Llamada() { return LlamadaDeFrasePronominal(a_, consumioCoordinador_, directo_, bytes_, nodos_); }

  bool Terminar(TNodoEsp*& resultado) {
    // The memo is written before the result is handed out, and for failures too, so that the same
    // call need not be worked out again. A letter still in coordinador_ means that a coordinator
    // was accepted but no member followed it; pos_ then stands after that coordinator.
    TerminarFraseEnMemo(e_, kMemoDePronominal, inicio_, Llamada(), frase_, exito_,
                        coordinador_.Letra != 0, pos_);
    if (!exito_) return false;
    resultado = frase_;
    frase_ = nullptr;
    return true;
  }

  bool VerboEs(const char* forma) const {
    const TNodoEsp* b = a_.ContextoB;
    return b != nullptr && LecturaTieneFormaEspanola(e_, b->PrimeraPalabra, b->LecturaElegida, forma);
  }

  bool ConPreposicionInicial() const {
    return EsTipoDeClausulaConFrasePronominalInicial(a_.TipoDeClausula) && a_.IndicadorG == 1;
  }

  // An introducing preposition; true when a group opened by it is the member.
  bool Preposicion(TNodoEsp*& miembro) {
    if (!PalabraPuedeSerCategoria(ctx_, e_, pos_, 'G', 0)) return false;
    // Saved because the group probes below run further word tests, which may select another
    // reading.
    const uint8_t r = e_->LecturaSeleccionada;
    const bool a = LecturaTieneFormaEspanola(e_, pos_, r, "a") || LecturaTieneFormaEspanola(e_, pos_, r, "al");
    // "a" and "al" may introduce a member at any time; another preposition needs the governing
    // verb "ser" or a clause type that opens with such a phrase together with IndicadorG equal to
    // 1.
    if (!a && !VerboEs("ser") && !ConPreposicionInicial()) return false;
    if (ConPreposicionInicial()) {
      TNodoEsp* g = Grupo(ctx_, e_, pos_ + 1, a_.Nivel, a_.ContextoA, contexto_);
      // A group of a single word is not enough here; the preposition then goes on to the tests
      // below. With two or more words, preposition and group become separate children. Since
      // aceptado_ stays false, the group adds nothing to the phrase's agreement and gets no
      // complements.
      if (ContarPalabrasDeNodo(g) > 1) {
        AgregarCoordinador();
        AgregarHijo(frase_, CrearHojaDePalabra(e_, nodo::kPreposicion, pos_, r));
        ++pos_;
        miembro = g;
        return true;
      }
      LiberarListaDeNodos(e_, g);
    }
    if (PalabraPuedeSerCategoria(ctx_, e_, pos_ + 1, 'I', 0) || PalabraPuedeSerCategoria(ctx_, e_, pos_ + 1, 'F', 0)) {
      // This probe starts at the preposition itself, not after it, so the group has to contain the
      // preposition. A result of one word would be no more than that first word, hence the minimum
      // of two.
      TNodoEsp* g = Grupo(ctx_, e_, pos_, a_.Nivel, a_.ContextoA, contexto_);
      if (ContarPalabrasDeNodo(g) > 1) {
        miembro = g;
        return true;
      }
      LiberarListaDeNodos(e_, g);
    }
    AgregarCoordinador();
    AgregarHijo(frase_, CrearHojaDePalabra(e_, nodo::kPreposicion, pos_, r));
    // The preposition is now in the phrase although its member is still unknown. Returning false
    // sends Miembros on to Miembro, which reads from the next word and, seeing this flag, takes
    // only what can be a person.
    preposicionTomada_ = true;
    posPreposicion_ = pos_;
    lecturaPreposicion_ = r;
    ++pos_;
    directo_ = 0;
    return false;
  }

  // A pending coordinator goes before the preposition or adverb that opens
  // the next member, not between them and the member.
  void AgregarCoordinador() {
    AgregarHijo(frase_, CrearNodoDeCoordinador(e_, coordinador_));
    coordinador_ = {};
  }

  TNodoEsp* Pronombre(uint8_t r) {
    TNodoEsp* n = CrearHojaDePalabra(e_, nodo::kPronombre, pos_, r);
    n->Genero = ObtenerGeneroDeFormaDeLectura(e_, pos_, r);
    // Number 2 gives person 6 and any other number gives 3, so a pronoun counts as third person
    // plural or singular.
    n->Persona = ObtenerNumeroDeFormaDeLectura(e_, pos_, r) == 2 ? 6 : 3;
    n->TipoSemantico = ObtenerTipoSemanticoDeLectura(e_, pos_, r);
    // After a lone preposition the pronoun must be able to mean a person. The test comes before
    // the agreement is accumulated, so a refused pronoun leaves no trace in the phrase.
    if (preposicionTomada_ && !TipoSemanticoAdmitePersona(n->TipoSemantico)) {
      LiberarListaDeNodos(e_, n);
      return nullptr;
    }
    AcumularConcordanciaDeCoordinacion(frase_, n->Persona, n->Genero, n->TipoSemantico, n->CampoTematico);
    aceptado_ = true;
    return n;
  }

  bool PronombreDeClase3a20() { return PalabraPuedeSerCategoriaConSubcategoriaEntre(ctx_, e_, pos_, 'F', 3, 20); }

  // The member's own group may open with a relative head ("lo que tienes"):
  // relative mode 2 (no bare "que"/"quien"), told whether a preposition was
  // just taken, with the governing verb.
  TNodoEsp* GrupoMiembro() {
    TArgumentosDeGrupoNominal g;
    g.Nivel = a_.Nivel;
    g.ModoRelativo = 2;
    g.Indicador = preposicionTomada_ ? 1 : 0;
    g.NodoDeVerbo = a_.ContextoB;
    g.ContextoDeClausula = a_.ContextoA;
    g.ContextoPrevio = contexto_;
    return ReconocerGrupoConConcordancia(ctx_, e_, pos_, g);
  }

  // Returns the next member without attaching it or moving pos_ past it; Miembros does both. A
  // noun group is tried first, then an adverb of approximation with its pronoun, then a pronoun
  // alone. A group that is found but refused does not fall through to the later attempts, apart
  // from the two one-word cases handled inside.
  TNodoEsp* Miembro() {
    if (TNodoEsp* g = GrupoMiembro()) {
      // Taken now because the group may be released before the length is needed.
      const int32_t span = ContarPalabrasDeNodo(g);
      if (preposicionTomada_ && !TipoSemanticoAdmitePersona(g->TipoSemantico)) {
        LiberarListaDeNodos(e_, g);
        // A single word read as a group of things may still have a pronoun reading that can mean a
        // person; that reading is then used instead.
        if (span == 1 && PronombreDeClase3a20() &&
            TipoSemanticoAdmitePersona(ObtenerTipoSemanticoDeLectura(e_, pos_, e_->LecturaSeleccionada)))
          return Pronombre(e_->LecturaSeleccionada);
        return nullptr;
      }
      if (!preposicionTomada_) {
        const TNodoEsp* b = a_.ContextoB;
        const bool terminaEnPreposicion =
            b != nullptr && b->PalabraReferencia != -1 && LecturaTerminaEnPreposicion(e_, b->PrimeraPalabra, b->LecturaElegida);
        const bool verboAdmite = b != nullptr && (ObtenerSegundoRasgoDeLectura(e_, b->PrimeraPalabra, b->LecturaElegida) == 7 ||
                                                  ObtenerSubcategoriaDeLectura(e_, b->PrimeraPalabra, b->LecturaElegida) == 6);
        const bool nombrePropio = GrupoEsNombrePropioDePersona(e_, g);
        // A person's name without a preposition is refused as a member, as in "Juan" straight
        // after a verb that wants "a Juan". It is let through when the verb's reading ends in a
        // preposition, when the verb has one of the two features tested above, or when the clause
        // type opens with this phrase and there is no verb yet.
        if (!terminaEnPreposicion && !verboAdmite &&
            !(EsTipoDeClausulaConFrasePronominalInicial(a_.TipoDeClausula) && b == nullptr) && nombrePropio) {
          LiberarListaDeNodos(e_, g);
          return nullptr;
        }
        if (span == 1 && PalabraPuedeSerCategoria(ctx_, e_, pos_, 'C', 0)) {
          LiberarListaDeNodos(e_, g);
          if (PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_, 'F', 0, {"todo"})) return Pronombre(e_->LecturaSeleccionada);
          return nullptr;
        }
      }
      AcumularConcordanciaDeCoordinacion(frase_, g->Persona, g->Genero, g->TipoSemantico, g->CampoTematico);
      aceptado_ = true;
      return g;
    }
    if (PalabraPuedeSerCategoriaConSubcategoriaEntre(ctx_, e_, pos_ + 1, 'F', 5, 5) &&
        EsAdverbioDeAproximacion(ctx_, e_, pos_)) {
      // Repeated for its effect on LecturaSeleccionada: the tests in the condition looked at
      // another word and other categories. The call after the step to the next word does the same
      // for the pronoun.
      PalabraPuedeSerCategoria(ctx_, e_, pos_, 'C', 0);
      AgregarCoordinador();
      AgregarHijo(frase_, CrearHojaDePalabra(e_, nodo::kAdverbio, pos_, e_->LecturaSeleccionada));
      ++pos_;
      PalabraPuedeSerCategoriaConSubcategoriaEntre(ctx_, e_, pos_, 'F', 5, 5);
      return Pronombre(e_->LecturaSeleccionada);
    }
    if (PronombreDeClase3a20()) return Pronombre(e_->LecturaSeleccionada);
    if (a_.Derivados && PalabraPuedeSerCategoria(ctx_, e_, pos_, 'F', 2)) {
      // The form test on the next line can change LecturaSeleccionada, so the reading found first
      // is kept for the pronoun.
      const uint8_t r = e_->LecturaSeleccionada;
      if (!PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_, 'F', 2, {"lo", "la", "le", "los", "las", "les"}))
        return Pronombre(r);
    }
    return nullptr;
  }

  // After a pending coordinator: whether the next member may be taken.
  bool Continuar() {
    const TServiciosDelAnalizador& s = ServiciosDe(e_);
    // pos_ is already past the comma, so the aside is tried one word back, at the comma itself. If
    // the comma opens an aside, it does not join members.
    if (coordinador_.Letra == ',' && (a_.IndicadorL || a_.IndicadorM)) {
      TNodoEsp* inciso = nullptr;
      const bool hay = s.ReconocerInciso(ctx_, e_, pos_ - 1, a_.Nivel, inciso) && inciso != nullptr;
      LiberarListaDeNodos(e_, inciso);
      if (hay) return false;
    }
    const bool preposicionales =
        a_.ContextoB != nullptr && ExpresionDeVerboTerminaAntesDe(e_, a_.ContextoB, pos_);
    TNodoEsp* termino = nullptr;
    const bool hayTermino = ReconocerTerminoDePreposicion(ctx_, e_, pos_, preposicionales, a_.Nivel, termino);
    LiberarListaDeNodos(e_, termino);
    if (!hayTermino || PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_, 'C', 0, {"luego", "entonces"})) return false;
    TNodoEsp* clausula = nullptr;
    const bool hayClausula = s.ReconocerClausula(ctx_, e_, pos_, a_.Nivel + 1, nullptr, clausula) && clausula != nullptr;
    TNodoEsp* grupo = nullptr;
    bool sigue = true;
    // If a clause can start here, the coordinator may be joining clauses and not members. A clause
    // with an implicit part, or a lone verb that can equally be a noun, is weak evidence: a noun
    // group at the same place then wins. Otherwise the two functions for conjunction and comma
    // decide.
    if (hayClausula) {
      const bool implicita = (clausula->TipoDePatron == 1 || clausula->TipoDePatron == 2) && clausula->Implicito != 0;
      const bool soloVerbo = ContarPalabrasDeNodo(clausula) == 1 && EsClausulaDeSoloVerbo(e_, clausula);
      if (implicita || soloVerbo) grupo = Grupo(ctx_, e_, pos_, a_.Nivel + 1, a_.ContextoA, contexto_);
      if (grupo == nullptr) {
        // The return below does not reach the release further down, so the clause is handed to an
        // owner here.
        TNodoPropio probada(e_, clausula);
        return coordinador_.Letra == 'B' ? ContinuaCoordinacionTrasY(ctx_, e_, a_, clausula, frase_)
                                         : ContinuaCoordinacionTrasComa(ctx_, e_, a_, clausula);
      }
    } else {
      // The clause attempt above had no context. With ContextoC as its context a clause may still
      // be found, and then the coordinator belongs to that clause.
      if (ClausulaConContextoC(ctx_, e_, a_, pos_)) return false;
      grupo = Grupo(ctx_, e_, pos_, a_.Nivel + 1, a_.ContextoA, contexto_);
    }
    LiberarListaDeNodos(e_, clausula);
    // Without a group the answer stays true: the next word may be a pronoun, which Miembro will
    // judge. A group is turned down only when there is a verb node and the noun has no reading
    // that suits it.
    if (sigue && grupo != nullptr && a_.ContextoB != nullptr) {
      const TNodoEsp* nombre = grupo->PrimerHijo;
      while (nombre != nullptr && nombre->Tipo != nodo::kSustantivo) nombre = nombre->Siguiente;
      if (nombre != nullptr && !BuscarLecturaCompatibleConNodo(ctx_, e_, nombre->PrimeraPalabra, 0, 0, a_.ContextoB))
        sigue = false;
    }
    LiberarListaDeNodos(e_, grupo);
    return sigue;
  }

  // One round per member. For "pan y vino" at words 5 to 7, "pan" moves pos_ to 6, "y" is held and
  // pos_ becomes 7; if Continuar agrees, "y" and "vino" are attached and pos_ becomes 8. If it
  // refuses, pos_ returns to 6 and "y" is left to the caller.
  void Miembros() {
    for (;;) {
      preposicionTomada_ = false;
      aceptado_ = false;
      TNodoEsp* miembro = nullptr;
      if (!Preposicion(miembro)) miembro = Miembro();
      if (miembro == nullptr) return;
      // One member is enough: when a later round finds none, what was gathered before still
      // counts, subject to the preposition check in Reconocer.
      exito_ = true;
      AgregarCoordinador();
      AgregarHijo(frase_, miembro);
      // The context must hold the member before Complementos runs, because Argumentos passes
      // contexto_ to the complement recognizers. The next member's group is read against it as
      // well.
      AcumularMiembroEnContexto(e_, contexto_, miembro);
      PonerAnexo(e_, contexto_, a_.ContextoB);
      pos_ += ContarPalabrasDeNodo(miembro);
      Complementos();
      if (!a_.Coordinar) return;
      const bool conjuncion = PalabraPuedeSerCategoria(ctx_, e_, pos_, 'B', 1);
      if (!conjuncion && !PalabraPuedeSerCategoria(ctx_, e_, pos_, ',', 0)) return;
      coordinador_ = {conjuncion ? 'B' : ',', pos_, e_->LecturaSeleccionada};
      // Stays 1 even if the coordinator is given back, and becomes part of the call under which
      // the phrase is stored.
      consumioCoordinador_ = 1;
      ++pos_;
      if (!Continuar()) {
        --pos_;
        coordinador_ = {};
        return;
      }
    }
  }

  // A group taken with the preposition before it is no accepted member and
  // takes no complements.
  void Complementos() {
    if (!aceptado_ || a_.SinComplementos) return;
    // In these clause types a following "que" is not taken as the start of a complement; the
    // phrase ends before it.
    if (EsTipoDeClausula20a24(a_.TipoDeClausula) && PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_, 'B', 0, {"que"}))
      return;
    const bool coma = PalabraPuedeSerCategoria(ctx_, e_, pos_, ',', 0);
    // After a comma or a person's name only the relative clause after a comma is tried, not the
    // prepositional complements. If it is found, no non-personal clause is looked for.
    if (coma || EsNucleoNombrePropioDePersona(e_, frase_)) {
      if (ReconocerRelativaTrasComa(ctx_, e_, pos_, frase_, Argumentos())) return;
    } else {
      // Separate from coordinador_, which joins the members of this phrase; a coordinator among
      // the complements must not mix with it.
      TCoordinadorPendiente pendiente;
      ReconocerComplementosDePreposicion(ctx_, e_, pos_, pendiente, frase_, Argumentos());
    }
    TNodoEsp* noPersonal = nullptr;
    if (ServiciosDe(e_).ReconocerClausulaNoPersonal(ctx_, e_, pos_, frase_, a_.Nivel, noPersonal) && noPersonal != nullptr) {
      pos_ += ContarPalabrasDeNodo(noPersonal);
      AgregarHijo(frase_, noPersonal);
    } else {
      LiberarListaDeNodos(e_, noPersonal);
    }
  }

  TArgumentosDeComplementos Argumentos() const {
    TArgumentosDeComplementos c;
    c.ContextoA = a_.ContextoA;
    c.ContextoDeMiembros = contexto_;
    c.IndicadorL = a_.IndicadorL;
    c.IndicadorH = a_.IndicadorH != 0;
    c.ContextoB = a_.ContextoB;
    c.ContextoC = a_.ContextoC;
    c.ContextoD = a_.ContextoD;
    c.TipoDeClausula = a_.TipoDeClausula;
    c.IndicadorG = a_.IndicadorG;
    c.Nivel = a_.Nivel;
    // The preposition fields are filled only when a preposition was taken on its own; otherwise
    // they keep their defaults.
    if (posPreposicion_ >= 0) {
      c.PosicionDePreposicion = posPreposicion_;
      c.LecturaDePreposicion = lecturaPreposicion_;
      const TLecturaEsp* l = LecturaDePalabra(e_, posPreposicion_, lecturaPreposicion_);
      if (l != nullptr && l->FormaEspanola.Data != nullptr) c.FormaDePreposicion = l->FormaEspanola.Data;
    }
    return c;
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
  // A reference, so the caller's arguments must outlive this object; the entry function guarantees
  // it by using the object only within its own call.
  const TArgumentosDeFrasePronominal& a_;
  int32_t inicio_;
  // The next word to be read.
  int32_t pos_;
  TNodoEsp* frase_ = nullptr;
  TNodoEsp* contexto_ = nullptr;
  // The coordinator read but not yet attached; Letra 0 means there is none.
  TCoordinadorPendiente coordinador_;
  bool exito_ = false;
  // Reset for each member, unlike posPreposicion_, which keeps the last preposition taken for the
  // whole phrase.
  bool preposicionTomada_ = false;
  bool aceptado_ = false;
  int32_t posPreposicion_ = -1;
  uint8_t lecturaPreposicion_ = 255;
  // Starts at 1 and drops to 0 for good once a preposition is taken on its own.
  uint8_t directo_ = 1;
  uint8_t consumioCoordinador_ = 0;
  // Sized to the call's arguments, so that building a call allocates nothing.
  std::array<uint8_t, 13> bytes_{};
  std::array<const TNodoEsp*, 3> nodos_{};
};

}  // namespace

// Tells whether a one-verb clause could as well be a noun. Higher levels are less usual, so the
// verb reading must be no more usual than the noun reading: verb 3 against noun 2 gives true, verb
// 1 against noun 2 gives false, and equal levels give true.
bool EsClausulaDeSoloVerbo(TRegGlobalEsp* e, TNodoEsp* n) {
  if (n == nullptr || n->Tipo != nodo::kClausula) return false;
  const TNodoEsp* v = n->PrimerHijo;
  if (v == nullptr || v->Tipo != nodo::kVerbo || v->Siguiente != nullptr) return false;
  if (v->CliticoPrimero < 6 || v->CliticoPrimero > 9) return false;
  if (!PalabraPuedeSerSustantivoConMarca(e, v->PrimeraPalabra)) return false;
  const uint8_t nombre = e->LecturaSeleccionada;
  return ObtenerNivelDeLecturaONormal(e, v->PrimeraPalabra, v->LecturaElegida) >=
         ObtenerNivelDeLecturaONormal(e, v->PrimeraPalabra, nombre);
}

bool ClausulaConContextoC(TArchivosDiccionario* ctx, TRegGlobalEsp* e, const TArgumentosDeFrasePronominal& a,
                          int32_t posicion) {
  // Repeats the condition inside HayClausulaEn on purpose: without it that function would fall
  // back to a clause with no context, which Continuar has already tried.
  return e != nullptr && a.IndicadorL && a.ContextoC != nullptr && a.ContextoC->Anexo == nullptr &&
         HayClausulaEn(ctx, e, a, posicion);
}

// Judges a clause found right after a conjunction; true means that its first member still belongs
// to the phrase so far. After "pan y", a clause opening with "vino y Juan" lets "vino" join "pan"
// if another clause can start at "Juan". A clause opening with "Juan" alone has no further
// conjunction, so "y" joins clauses.
bool ContinuaCoordinacionTrasY(TArchivosDiccionario* ctx, TRegGlobalEsp* e, const TArgumentosDeFrasePronominal& a,
                               TNodoEsp* clausula, TNodoEsp* fraseHastaAhora) {
  if (clausula == nullptr) return true;
  TNodoEsp* inicial = FraseInicialDeClausula(clausula);
  if (inicial == nullptr) return false;
  const TNodoEsp* primero = nullptr;
  const TNodoEsp* segundo = nullptr;
  bool conjuncion = false;
  for (const TNodoEsp* h = inicial->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (EsConjuncionCopulativa(e, h)) conjuncion = true;
    if (!EsMiembro(h)) continue;
    if (primero == nullptr) {
      primero = h;
    } else if (segundo == nullptr) {
      segundo = h;
    }
  }
  if (!conjuncion || primero == nullptr) return false;
  if (segundo != nullptr && !HayClausulaEn(ctx, e, a, segundo->PrimeraPalabra)) return false;
  if (primero->Tipo == nodo::kPronombre) {
    // A personal pronoun is taken as the new clause's own opening, not as a further member.
    if (EsPronombrePersonal(e, primero)) return false;
  } else {
    if (!GrupoCompatibleConVerbo(ctx, e, a, primero)) return false;
    const int32_t antes = ObtenerTipoDeDeterminanteDeFrase(e, fraseHastaAhora);
    const int32_t ahora = ObtenerTipoDeDeterminanteDeFrase(e, const_cast<TNodoEsp*>(primero));
    // Both members need the same kind of determiner, with 3 agreeing with any: 1 and 2 end the
    // coordination, 1 and 3 do not.
    if (antes != ahora && antes != 3 && ahora != 3) return false;
    if (GrupoEsNombrePropioDePersona(e, primero)) return false;
  }
  if (EsTipoDeClausula10a12(clausula->TipoDePatron)) {
    TNodoEsp* verbo = BuscarVerboDeClausula(clausula);
    // If the verb has no object clitic and the phrase so far would suit as its antecedent, the
    // clause is kept apart from the phrase.
    if (verbo != nullptr && !VerboTieneCliticoDeObjeto(e, verbo->PrimeraPalabra, verbo->LecturaElegida) &&
        AntecedenteDeCliticoEsCompatible(e, verbo, fraseHastaAhora)) {
      return false;
    }
  }
  return true;
}

// The same decision after a comma, where the clause should open with the rest of a list. After
// "pan,", a clause opening with "vino y queso" continues the list only if "vino" and "queso" suit
// the verb and a clause can also start at "queso".
bool ContinuaCoordinacionTrasComa(TArchivosDiccionario* ctx, TRegGlobalEsp* e, const TArgumentosDeFrasePronominal& a,
                                  TNodoEsp* clausula) {
  if (clausula == nullptr) return true;
  TNodoEsp* inicial = FraseInicialDeClausula(clausula);
  if (inicial == nullptr) return false;
  const TNodoEsp* h = inicial->PrimerHijo;
  // Before the first conjunction every noun group must suit the verb.
  for (; h != nullptr && !EsConjuncionCopulativa(e, h); h = h->Siguiente) {
    if (EsPronombrePersonal(e, h)) return false;
    if (h->Tipo == nodo::kGrupoNominal && !GrupoCompatibleConVerbo(ctx, e, a, h)) return false;
  }
  const TNodoEsp* ultimo = nullptr;
  if (h != nullptr) {
    // The conjunction's next noun group as well.
    for (h = h->Siguiente; h != nullptr && h->Tipo != nodo::kGrupoNominal; h = h->Siguiente) {
      if (EsPronombrePersonal(e, h)) return false;
    }
    if (h != nullptr) {
      if (!GrupoCompatibleConVerbo(ctx, e, a, h)) return false;
      // Moves on to the last member before another conjunction or a verb; the clause that follows
      // the list has to be able to start there.
      ultimo = h;
      for (h = h->Siguiente; h != nullptr && !EsConjuncionCopulativa(e, h) && h->Tipo != nodo::kVerbo;
           h = h->Siguiente) {
        if (EsMiembro(h)) ultimo = h;
      }
    }
  }
  if (h != nullptr && h->Tipo == nodo::kVerbo) return false;
  const TNodoEsp* donde = ultimo != nullptr ? ultimo : (h != nullptr ? h->Siguiente : nullptr);
  // With no conjunction in the opening phrase, or no noun group after it, there is no place to
  // test and the comma does not continue the phrase.
  return donde != nullptr && HayClausulaEn(ctx, e, a, donde->PrimeraPalabra);
}

// Checks whether something that can follow a preposition starts at p, passing over leading
// adverbs. Only a noun group fills resultado; the pronoun and article plus "que" cases return true
// with it null, so callers must go by the return value.
bool ReconocerTerminoDePreposicion(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p,
                                   bool preposicionales, int32_t nivel, TNodoEsp*& resultado) {
  resultado = nullptr;
  if (e == nullptr) return false;
  for (;; ++p) {
    if (TNodoEsp* g = Grupo(ctx, e, p, nivel, nullptr, nullptr)) {
      resultado = CrearNodo(e, nodo::kFrasePronominal, 0);
      resultado->PrimeraPalabra = p;
      resultado->UltimaPalabra = p + ContarPalabrasDeNodo(g);
      AgregarHijo(resultado, g);
      return true;
    }
    if (PalabraPuedeSerCategoriaConSubcategoriaEntre(ctx, e, p, 'F', 3, 20)) return true;
    if (PalabraPuedeSerCategoria(ctx, e, p, 'I', 0) && PalabraPuedeSerCategoriaConForma(ctx, e, p + 1, 'B', 0, {"que"}))
      return true;
    // These stressed pronouns count only when the caller says so; Continuar does when the verb's
    // expression ends before this word. The accented letters are written as single Latin-1 bytes,
    // \xed for í and \xe9 for é.
    if (preposicionales && (PalabraPuedeSerCategoriaConForma(ctx, e, p, 'F', 2, {"m\xed", "t\xed", "ti"}) ||
                            PalabraPuedeSerCategoriaConForma(ctx, e, p, 'F', 1,
                                                             {"\xe9l", "ella", "eso", "esa", "nosotros", "vosotros",
                                                              "ellos", "ellas"}))) {
      return true;
    }
    // An adverb moves the search one word on; any other word that matched nothing above ends it.
    if (!PalabraPuedeSerCategoria(ctx, e, p, 'C', 0)) return false;
  }
}

bool ReconocerFrasePronominalEspanola(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                      int32_t posicion, uint8_t& directo, TNodoEsp*& resultado,
                                      const TArgumentosDeFrasePronominal& argumentos) {
  resultado = nullptr;
  directo = 1;
  if (estado == nullptr) return false;
  // The memo is asked before a recognition is set up, with the call the
  // recognition would ask first (nothing consumed yet, direct).
  std::array<uint8_t, 13> bytes;
  std::array<const TNodoEsp*, 3> nodos;
  if (BuscarEnMemo2(estado, estado->Memos[kMemoDePronominal - 1], posicion,
                    LlamadaDeFrasePronominal(argumentos, 0, 1, bytes, nodos), argumentos.ContextoA, resultado,
                    directo)) {
    // A hit with a null tree is a remembered failure, so it answers false without a new attempt.
    return resultado != nullptr;
  }
  TFrasePronominal frase(contexto, estado, posicion, argumentos);
  return frase.Reconocer(directo, resultado);
}

}  // namespace parlino
