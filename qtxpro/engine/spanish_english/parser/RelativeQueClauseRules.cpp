/*
 * Decides whether a clause introduced by a relative word such as "que" can hang from a noun group,
 * and builds its node. Control runs from ReconocerClausulaRelativaConQue into a per-call object
 * that steps over the introducing words, asks the memo, checks that a finite verb follows and
 * gathers candidate clauses in two lists: relative word as subject, and as object or complement.
 * Only a subject candidate can be returned; the other list confirms or vetoes it, partly by
 * comparing how person-like two heads are. A separate rule extends a finished candidate by "que"
 * and a further clause. The word tests share LecturaSeleccionada in the global state, so a reading
 * must be saved before the next test.
 */
#include "qtxpro/engine/spanish_english/parser/RelativeQueClauseRules.h"

#include <initializer_list>
#include <vector>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/AgreeingNounChoice.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/EnglishVerbGroups.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/MemoLookups.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/ReadingAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"
#include "qtxpro/engine/spanish_english/transfer/ContextPairs.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {

// Memo kinds count from 1: the lookup takes the table at index 7 - 1 = 6, while RecordarEnMemo is
// given the kind itself.
constexpr uint8_t kMemoRelativaConQue = 7;
// Used below as "no reading taken" for the article and the introducing word; a leaf is built only
// when the variable holds something else.
constexpr uint8_t kSinPuntuacion = 255;

// Looks at the reading the last category test selected, so that test must have been made on the
// same word p just before; otherwise the index belongs to another word.
bool FormaSeleccionadaEs(const TRegGlobalEsp* e, int32_t p, std::initializer_list<const char*> formas) {
  for (const char* f : formas) {
    if (LecturaTieneFormaEspanola(e, p, e->LecturaSeleccionada, f)) return true;
  }
  return false;
}

// The order of the two tests matters: the first selects the reading whose form the second checks.
// On success LecturaSeleccionada is left on the "que" reading, which callers then save.
bool EsQue(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p) {
  return PalabraPuedeSerCategoria(ctx, e, p, 'B', 2) && FormaSeleccionadaEs(e, p, {"que"});
}

// The head word a personality score is read from: the first child of a
// noun or pronoun phrase when it is a leaf, else the first noun of the
// first noun group.
TNodoEsp* NucleoPuntuable(TNodoEsp* n) {
  if (n == nullptr) return nullptr;
  if (n->Tipo == nodo::kFraseNominal || n->Tipo == nodo::kFrasePronominal) {
    TNodoEsp* h = n->PrimerHijo;
    if (h == nullptr) return nullptr;
    if (h->Tipo == nodo::kPronombre || h->Tipo == nodo::kSustantivo) return h;
    // A first child that is not itself a pronoun or noun leaf is searched in turn, for instance a
    // noun group inside the phrase.
    n = h;
  }
  if (n->Tipo == nodo::kPronombre || n->Tipo == nodo::kSustantivo) return n;
  TNodoEsp* grupo = n->Tipo == nodo::kGrupoNominal ? n : BuscarGrupoNominalDeFrase(n);
  if (grupo == nullptr || grupo->Tipo != nodo::kGrupoNominal) return nullptr;
  return PrimeroDeTipo(grupo->PrimerHijo, nodo::kSustantivo);
}

// 255 means that no head could be scored; it is a marker and not a high score, so comparisons have
// to test for it.
uint8_t Personalidad(const TRegGlobalEsp* e, TNodoEsp* n) {
  const TNodoEsp* h = NucleoPuntuable(n);
  if (h == nullptr) return 255;
  if (h->Tipo == nodo::kPronombre) return PersonalidadDePronombre(e, h->PrimeraPalabra, h->LecturaElegida);
  return PersonalidadDeSustantivo(e, h->PrimeraPalabra, h->LecturaElegida);
}

// A clause's verb with its reading, tolerant of a clause without a verb: a nil node gives word -1
// and reading 255, and the yes/no questions answer false without consulting the dictionary
// reading.
struct TVerbo {
  TRegGlobalEsp* e;
  TNodoEsp* n;
  int32_t Palabra() const { return n == nullptr ? -1 : n->PrimeraPalabra; }
  int32_t Lectura() const { return n == nullptr ? 255 : n->LecturaElegida; }
  uint8_t Sub() const { return ObtenerSubcategoriaDeLectura(e, Palabra(), Lectura()); }
  bool SePronominal() const { return n != nullptr && TieneSePronominalLectura(e, Palabra(), Lectura()); }
  bool Reflexivo() const { return n != nullptr && EsVerboConCliticoReflexivo(e, Palabra(), Lectura()); }
  bool Pronominal() const { return n != nullptr && EsPronominalLectura(e, Palabra(), Lectura()); }
  bool Lee(const char* forma) const {
    return n != nullptr && LecturaTieneFormaEspanola(e, Palabra(), static_cast<uint8_t>(Lectura()), forma);
  }
};

// The clause must exist, but its verb may be missing; TVerbo then carries a nil node.
TVerbo VerboDe(TRegGlobalEsp* e, TNodoEsp* clausula) { return {e, BuscarVerboDeClausula(clausula)}; }

bool EnTipos(int32_t t, std::initializer_list<int32_t> tipos) {
  for (int32_t x : tipos) {
    if (x == t) return true;
  }
  return false;
}

// The exclusion comes first, so a type it accepts is refused even when the range 2-8 or the list
// below names it. Types 9, 10 and 13, for example, are in neither and give false.
bool EsTipoC(int32_t t) {
  if (EsTipoDeClausula1a4o6o7o33(t)) return false;
  return (t >= 2 && t <= 8) || EnTipos(t, {11, 12, 14, 15, 17, 19, 20, 21, 26, 28, 30, 32, 33});
}

// The candidates of one call; every one still held is freed with the call.
class TListasDeCandidatos {
 public:
  // Keeps the state because the nodes are freed through it.
  explicit TListasDeCandidatos(TRegGlobalEsp* e) : e_(e) {}
  ~TListasDeCandidatos() {
    for (auto* lista : {&Uno, &Cero}) {
      for (TNodoEsp*& c : *lista) LiberarListaDeNodos(e_, c);
    }
  }
  // A copy would hold the same node pointers and free them a second time.
  TListasDeCandidatos(const TListasDeCandidatos&) = delete;
  TListasDeCandidatos& operator=(const TListasDeCandidatos&) = delete;

  // Takes the candidate out of its list (its slot becomes nil).
  TNodoEsp* Sacar(TNodoEsp* c) {
    if (c == nullptr) return nullptr;
    for (auto* lista : {&Uno, &Cero}) {
      for (TNodoEsp*& x : *lista) {
        if (x == c) {
          // The slot is emptied rather than erased, so the destructor no longer reaches a node
          // that now belongs to the caller. Loops that may run over the lists later therefore have
          // to allow for nil entries.
          x = nullptr;
          return c;
        }
      }
    }
    return nullptr;
  }
  // Frees the subject candidates at once. With this list empty Elegir gives nil, so emptying it
  // amounts to refusing the relative clause.
  void VaciarUno() {
    for (TNodoEsp*& c : Uno) LiberarListaDeNodos(e_, c);
    Uno.clear();
  }

  std::vector<TNodoEsp*> Uno;   // relative word as subject
  std::vector<TNodoEsp*> Cero;  // relative word as object or complement

 private:
  TRegGlobalEsp* e_;
};

// The work of one call. Reconocer drives it: Candidatos fills the lists, Elegir picks from them
// without taking ownership, and Sacar then moves the chosen clause out before the lists free the
// rest.
class TRelativaConQue {
 public:
  TRelativaConQue(TArchivosDiccionario* ctx, TRegGlobalEsp* e, const TArgumentosDeRelativaConQue& a)
      : ctx_(ctx), e_(e), a_(a), s_(ServiciosDe(e)), listas_(e) {}

  // The clause chosen among the candidates, or nil for a failure.
  TNodoEsp* Elegir() {
    // Without a subject reading there is nothing to return, whatever the other list holds.
    if (listas_.Uno.empty()) return nullptr;
    if (listas_.Cero.empty()) return MejorDeUno();
    TNodoEsp* S = nullptr;
    TNodoEsp* O = nullptr;
    // From the object list the first fitting candidate counts. S has precedence over O for a type
    // that satisfies both predicates, since O excludes the types with an initial subject.
    for (TNodoEsp* c : listas_.Cero) {
      const int32_t t = c->TipoDePatron;
      if (S == nullptr && EsTipoDeClausulaConSujetoInicial(t)) S = c;
      if (O == nullptr && !EsTipoDeClausulaConSujetoInicial(t) && EsTipoDeClausulaConObjeto(t)) O = c;
    }
    TNodoEsp* A = nullptr;
    TNodoEsp* B = nullptr;
    TNodoEsp* C = nullptr;
    // Here the last fitting candidate counts, as each match overwrites the one before. One
    // candidate may fill several of A, B and C.
    for (TNodoEsp* c : listas_.Uno) {
      const int32_t t = c->TipoDePatron;
      if (EsTipoDeClausula1a4(t)) A = c;
      if (EsTipoDeClausulaConFrasePronominalInicial(t)) B = c;
      if (EsTipoC(t) && VerboDe(e_, c).Sub() >= 8) C = c;
    }
    if ((S != nullptr || O != nullptr) && (A != nullptr || B != nullptr)) {
      // A is preferred to B as the clause whose verb is examined. When only S was found, O is nil,
      // the check passes and the best subject candidate is taken.
      return ConFraseDeObjeto(O, A != nullptr ? A : B) ? MejorDeUno() : nullptr;
    }
    // With an initial-subject reading and neither A nor B, a subject reading survives only if the
    // verb of S reads "ser" and some C exists, that is, a type-C clause whose verb has subcategory
    // 8 or more.
    if (S != nullptr) return VerboDe(e_, S).Lee("ser") && C != nullptr ? MejorDeUno() : nullptr;
    // An object reading with no A or B to set against it rules the relative clause out.
    if (O != nullptr) return nullptr;
    // Uno is known to be non-empty here, so back() is valid. Only the last subject candidate is
    // asked about the reflexive clitic.
    if (A != nullptr || B != nullptr || !VerboDe(e_, listas_.Uno.back()).Reflexivo()) return MejorDeUno();
    return PorCliticoReflexivo();
  }

  bool Reconocer(int32_t posicion, TNodoEsp*& relativa) {
    relativa = nullptr;
    int32_t p = posicion;
    // Kept apart from p, which moves past the introducing words: the memo entry and the node's
    // first word both use the starting position.
    int32_t inicio = posicion;
    uint8_t lecturaArticulo = kSinPuntuacion;
    uint8_t lecturaNexo = kSinPuntuacion;
    if (a_.Introducida) {
      // "donde" is refused as an introducing word here, though it may pass the category test. The
      // reading has to be stored before any further test changes the selection.
      if (PalabraPuedeSerCategoria(ctx_, e_, p, 'B', 2) && !FormaSeleccionadaEs(e_, p, {"donde"})) {
        lecturaNexo = e_->LecturaSeleccionada;
        ++p;
      } else if (p > 0 && PalabraPuedeSerCategoria(ctx_, e_, p, 'I', 0) && TodoAntes(p) && EsQue(ctx_, e_, p + 1)) {
        // "todo lo que": the clause starts after "que", which the node
        // holds as its conjunction.
        PalabraPuedeSerCategoria(ctx_, e_, p, 'I', 0);
        lecturaArticulo = e_->LecturaSeleccionada;
        EsQue(ctx_, e_, p + 1);
        lecturaNexo = e_->LecturaSeleccionada;
        p += 2;
      } else {
        return false;
      }
    }
    // This refusal and the ones above return before the memo is touched, so they leave no entry
    // there.
    if (PalabraPuedeSerCategoriaConTiempo(ctx_, e_, p, 'J', 0, 0, 0) || PalabraPuedeSerCategoria(ctx_, e_, p, 'F', 1)) {
      return false;
    }

    const TLlamadaMemo llamada = Llamada();
    // A hit may hold nil, which is a remembered failure and returns false without building
    // candidates again.
    if (BuscarEnMemo7(e_, e_->Memos[kMemoRelativaConQue - 1], inicio, llamada, a_.NodoDeContexto, relativa)) {
      return relativa != nullptr;
    }

    TNodoPropio clausula(e_);
    {
      // The context pair exists only within this block. Bloque hands it to the clause builder
      // through par_, which is cleared before the pair goes away.
      TParDeContextoPropio par(e_, CrearParDeContexto(e_, a_.ContextoInicial, a_.FuenteDeConcordancia, 0, 0));
      par_ = par.get();
      // A test ahead of the builder: without a finite verb no clause type is tried and nil is
      // recorded as the result.
      if (SigueVerboFinito(p)) {
        Candidatos(p);
        // Elegir only points at a candidate; Sacar takes it out of its list so that it is not
        // freed along with the others.
        clausula.Reset(listas_.Sacar(Elegir()));
      }
      par_ = nullptr;
    }
    TNodoPropio n(e_);
    if (clausula.get() != nullptr) {
      if (TNodoEsp* verbo = BuscarVerboDeClausula(clausula.get())) PonerSujetoPropioDeNodo(verbo, 0);
      n.Reset(CrearNodo(e_, nodo::kClausulaRelativa, 0));
      n.get()->PrimeraPalabra = inicio;
      if (lecturaArticulo != kSinPuntuacion) {
        TNodoEsp* articulo = CrearHojaDePalabra(e_, nodo::kArticulo, inicio, lecturaArticulo);
        articulo->Oculto = 1;
        AgregarHijo(n.get(), articulo);
      }
      if (lecturaNexo != kSinPuntuacion) {
        // In both branches above p was left one past the introducing word, so p - 1 is that word.
        AgregarHijo(n.get(), CrearHojaDePalabra(e_, nodo::kConjuncion, p - 1, lecturaNexo));
      }
      // Read before Soltar on the next step gives the clause up to the new node.
      n.get()->UltimaPalabra = clausula.get()->UltimaPalabra;
      AgregarHijo(n.get(), clausula.Soltar());
    }
    // Failures are recorded too, with a nil node, so that the same question at this position is
    // answered by the lookup above.
    RecordarEnMemo(e_, kMemoRelativaConQue, inicio, llamada, n.get());
    relativa = n.Soltar();
    return relativa != nullptr;
  }

  TListasDeCandidatos& Listas() { return listas_; }

 private:
  bool TodoAntes(int32_t p) {
    // Reads the word at p - 1, so the caller must have checked p > 0.
    return PalabraPuedeSerCategoriaConSubcategoriaEntre(ctx_, e_, p - 1, 'F', 3, 20) &&
           FormaSeleccionadaEs(e_, p - 1, {"todo", "toda", "todos", "todas"});
  }

  TLlamadaMemo Llamada() {
    // The flags and nodes that tell this call from others at the same position. They are collected
    // in members, which outlive this method and serve both the lookup and the later recording.
    // Introducida must be among them, since the same position gives a different node with and
    // without an introducing word.
    bytes_ = {a_.IndicadorT, a_.IndicadorO, static_cast<uint8_t>(a_.IndicadorM), static_cast<uint8_t>(a_.IndicadorL),
              a_.IndicadorH, a_.IndicadorG, a_.IndicadorF, a_.IndicadorE, a_.IndicadorD,
              static_cast<uint8_t>(a_.Introducida)};
    nodos_ = {a_.Antecedente, a_.NodoB, a_.ContextoInicial, a_.FuenteDeConcordancia};
    TLlamadaMemo l;
    l.Bytes = bytes_;
    l.Personales = nodos_;
    l.Resumido = a_.ContextoDeComplemento;
    return l;
  }

  // A finite verb follows, after an "a" object or right away.
  bool SigueVerboFinito(int32_t p) {
    int32_t encontrada = -1;
    uint8_t persona = 0;
    uint8_t marca = 0;
    // For a clause that puts an "a" phrase before its verb. If no phrase or no verb after it is
    // found, the test below still tries the word at p itself.
    if (PalabraPuedeSerCategoria(ctx_, e_, p, 'G', 0) && FormaSeleccionadaEs(e_, p, {"a"})) {
      TArgumentosDeFraseNominal f;
      f.ModoLista = true;
      f.Coordinar = true;
      f.IndicadorU = 1;
      f.Indicadores19a21[2] = 2;
      f.Nivel = a_.Nivel;
      TNodoPropio frase(e_);
      // UltimaPalabra is the position just past the phrase, so the verb search starts there. The
      // phrase serves this test only and is released with its holder.
      if (ReconocerFraseNominalEspanola(ctx_, e_, p, frase.ref(), f) && frase.get() != nullptr &&
          BuscarVerboConcordanteEspanol(ctx_, e_, frase.get()->UltimaPalabra, encontrada, nullptr, 0, persona, marca,
                                        a_.IndicadorO != 0, false, 0, false, -1)) {
        return true;
      }
    }
    // A relative verb may be a subjunctive ("un libro que tenga fotos"); the
    // builder decides whether the word is one here.
    return BuscarVerboConcordanteEspanol(ctx_, e_, p, encontrada, nullptr, 0, persona, marca, true, false, 0, false,
                                         -1);
  }

  // Arguments common to both passes, plus the one difference between them: with `sujeto` the
  // antecedent is supplied as the clause's subject, otherwise relative mode is switched on. To be
  // called while par_ is set.
  TArgumentosDeClausula Bloque(int32_t p, bool sujeto) const {
    TArgumentosDeClausula b;
    b.Contexto = ctx_;
    b.Estado = e_;
    b.Posicion = p;
    b.NodoDeContexto = a_.NodoDeContexto;
    b.NodoDeContextoB = a_.NodoB;
    b.Antecedente = a_.Antecedente;
    b.ContextoInicial = a_.ContextoInicial;
    b.FuenteDeConcordancia = a_.FuenteDeConcordancia;
    b.ContextoDeComplemento = a_.ContextoDeComplemento;
    b.IndicadorVerbalA = a_.IndicadorO;
    b.Par = par_;
    b.Nivel = a_.Nivel;
    if (sujeto) {
      // The relative word stands for the subject.
      b.SujetoDeContexto = a_.Antecedente;
      b.ConservarSujetoDeContexto = 1;
      b.IndicadorDeReconocedor = 1;
    } else {
      b.ModoRelativo = 1;
    }
    return b;
  }

  // The candidates: the relative word as subject, then as object or complement.
  void Candidatos(int32_t p) {
    const TArgumentosDeClausula primera = Bloque(p, true);
    for (uint8_t tipo = 1; tipo <= kTiposDeClausula; ++tipo) {
      if (!EsTipoDeClausulaDePrimeraPasada(tipo)) continue;
      TNodoEsp* c = nullptr;
      bool tratado = false;
      // Types are tried in ascending order, so a type-2 clause is already in the list when 21
      // wants to extend it. If the rule reports the type as dealt with, the general builder is not
      // asked, even when no clause came out.
      if (tipo == 21) {
        tratado = s_.ConstruirClausulaConQue(ctx_, e_, tipo, nullptr, UltimoTipo2(), 0, a_.Nivel, c);
      }
      if (!tratado) s_.ConstruirClausulaDeTipo(primera, 0, tipo, c);
      if (c == nullptr) continue;
      const TVerbo v = VerboDe(e_, c);
      // A type-2 clause whose verb has pronominal "se" is kept only if the reading's second trait
      // is 15; types accepted by the 10-12 test are dropped with such a verb in any case. The
      // clause is in no list yet, so it must be freed here.
      if ((tipo == 2 && v.SePronominal() && ObtenerSegundoRasgoDeLectura(e_, v.Palabra(), v.Lectura()) != 15) ||
          (EsTipoDeClausula10a12(tipo) && v.SePronominal())) {
        LiberarListaDeNodos(e_, c);
        continue;
      }
      listas_.Uno.push_back(c);
    }
    // Elegir would fail anyway without subject candidates, so the second pass is spared.
    if (listas_.Uno.empty()) return;
    const TArgumentosDeClausula segunda = Bloque(p, false);
    for (uint8_t tipo = 1; tipo <= kTiposDeClausula; ++tipo) {
      if (EsTipoDeClausulaDePrimeraPasada(tipo)) continue;
      TNodoEsp* c = nullptr;
      // Offered as written; that rule deals with 21 and 23 only, so the
      // builder builds type 24 as every other type.
      bool tratado = false;
      if (tipo == 24) tratado = s_.ConstruirClausulaConQue(ctx_, e_, tipo, UltimoTipo1(), nullptr, 0, a_.Nivel, c);
      if (!tratado) s_.ConstruirClausulaDeTipo(segunda, 0, tipo, c);
      if (c == nullptr) continue;
      listas_.Cero.push_back(c);
      // A type-1 clause in this pass vetoes the relative: the subject list is emptied and Elegir
      // then returns nil. As 1 is the first type tried here, no other type of this pass has been
      // built by then.
      if (tipo == 1) {
        listas_.VaciarUno();
        return;
      }
    }
  }

  // The last list-1 candidate of type 2, unless one of type 3 or above follows it.
  TNodoEsp* UltimoTipo2() const {
    TNodoEsp* r = nullptr;
    for (TNodoEsp* c : listas_.Uno) {
      if (c->TipoDePatron == 2) {
        r = c;
      } else if (c->TipoDePatron >= 3) {
        r = nullptr;
      }
    }
    return r;
  }
  TNodoEsp* UltimoTipo1() const {
    TNodoEsp* r = nullptr;
    for (TNodoEsp* c : listas_.Cero) {
      if (c->TipoDePatron == 1) r = c;
    }
    return r;
  }

  TNodoEsp* MejorDeUno() {
    TNodoEsp* mejor = nullptr;
    for (TNodoEsp* c : listas_.Uno) {
      if (c == nullptr) continue;
      // The first candidate stays unless the service prefers a later one to it, so list order
      // settles the cases where it states no preference.
      if (mejor == nullptr || s_.PreferirCandidatoDeClausula(ctx_, e_, c, 1, mejor)) mejor = c;
    }
    return mejor;
  }

  // With an object or subject reading beside a subject reading: the
  // object's noun phrase against the antecedent.
  bool ConFraseDeObjeto(TNodoEsp* O, TNodoEsp* AoB) {
    // True lets the subject reading stand. It stands at once when there is no object phrase, or
    // when that phrase has neither a determiner nor a person's proper name as its head.
    TNodoEsp* N = O == nullptr ? nullptr : BuscarFraseNominalDeClausula(O);
    if (N == nullptr) return true;
    if (!FraseTieneDeterminante(ctx_, e_, N) && !EsNucleoNombrePropioDePersona(e_, N)) return true;
    TNodoEsp* ant = a_.Antecedente;
    const bool antPersona = ant != nullptr && TipoSemanticoAdmitePersona(ObtenerTipoSemanticoDeNodo(ant));
    int32_t iguales = 0;
    if (TipoSemanticoAdmitePersona(ObtenerTipoSemanticoDeNodo(N))) {
      // The object can be a person but the antecedent is not one. An implicit antecedent may still
      // pass if the verb of the subject reading restricts its subject to a class that admits
      // persons.
      if (!antPersona &&
          !TipoSemanticoAdmitePersona(ClaseDeRestriccionDeNucleoImplicito(e_, ant, BuscarVerboDeClausula(AoB)))) {
        return false;
      }
      // Antecedent 100 against object 50 passes; 50 against 100 fails on the next line. With equal
      // scores, such as 100 and 100, only the verbs tested by EsTenerOContratar let the reading
      // stand.
      if (CompararPersonalidadDeNucleos(e_, ant, N, iguales)) return true;
      if (iguales == 0) return false;
      const TVerbo v = VerboDe(e_, AoB);
      return EsTenerOContratar(e_, v.Palabra(), v.Lectura());
    }
    if (antPersona) return true;
    // With no person on either side a tie is enough: 50 against 50 passes, 45 against 50 does not.
    return CompararPersonalidadDeNucleos(e_, ant, N, iguales) || iguales != 0;
  }

  // No subject or object reading and a reflexive clitic on the last subject
  // reading: the first kind of reflexive reading found decides.
  TNodoEsp* PorCliticoReflexivo() {
    struct TRasgos {
      bool Reflexivo, Pronominal, Menor8, Mayor7o5, Tipo;
    };
    auto rasgos = [&](TNodoEsp* c) {
      TVerbo v = VerboDe(e_, c);
      int32_t tipo = c->TipoDePatron;
      // For these types the features come from the embedded type-13 clause, when there is one:
      // both its type and its verb replace those of the outer clause.
      if (EsTipoDeClausula25a37(tipo)) {
        if (TNodoEsp* sub = BuscarSubclausulaTipo13(e_, c)) {
          tipo = sub->TipoDePatron;
          v = {e_, BuscarVerboDeClausulaTipo13(e_, sub)};
        }
      }
      const uint8_t s = v.Sub();
      // The two subcategory ranges overlap at 5, which satisfies both; 8 and above satisfy only
      // the second, and 0-4, 6 and 7 only the first.
      return TRasgos{v.Reflexivo(), v.Pronominal(), s < 8, s > 7 || s == 5, EsTipoDeClausula1a4o6o7o33(tipo)};
    };
    auto primero = [&](const std::vector<TNodoEsp*>& lista, auto&& clase) -> TNodoEsp* {
      TNodoEsp* r = nullptr;
      for (TNodoEsp* c : lista) {
        if (c == nullptr || !clase(rasgos(c))) continue;
        // The first match is kept, except that a later one accepted by the 25-37 test displaces a
        // match that is not.
        if (r == nullptr || (EsTipoDeClausula25a37(c->TipoDePatron) && !EsTipoDeClausula25a37(r->TipoDePatron))) r = c;
      }
      return r;
    };
    auto k1 = [](const TRasgos& r) { return r.Reflexivo && r.Pronominal && r.Menor8 && r.Tipo; };
    auto k2 = [](const TRasgos& r) { return r.Reflexivo && !r.Pronominal && r.Menor8 && r.Tipo; };
    auto k3 = [](const TRasgos& r) { return r.Reflexivo && r.Pronominal && r.Mayor7o5; };
    auto k5 = [](const TRasgos& r) { return r.Reflexivo && !r.Pronominal && r.Mayor7o5; };
    // The order is the rule. Subject readings of kinds k1, k2 and k3 win outright; after them a k1
    // or k2 reading in the object list refuses the relative; k5 counts only if that did not
    // happen.
    if (TNodoEsp* c = primero(listas_.Uno, k1)) return c;
    if (TNodoEsp* c = primero(listas_.Uno, k2)) return c;
    if (TNodoEsp* c = primero(listas_.Uno, k3)) return c;
    if (primero(listas_.Cero, k1) != nullptr || primero(listas_.Cero, k2) != nullptr) return nullptr;
    return primero(listas_.Uno, k5);
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
  // Held by reference, so the caller's arguments must outlive this object.
  const TArgumentosDeRelativaConQue& a_;
  const TServiciosDelAnalizador& s_;
  TListasDeCandidatos listas_;
  const TParDeContexto* par_ = nullptr;
  std::vector<uint8_t> bytes_;
  std::vector<const TNodoEsp*> nodos_;
};

}  // namespace

uint8_t PersonalidadDePronombre(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura) {
  const uint8_t tipo = ObtenerTipoSemanticoDeLectura(estado, palabra, lectura);
  // Tested before the thing class, so a type that admits both scores 100.
  if (TipoSemanticoAdmitePersona(tipo)) return 100;
  if (TipoSemanticoAdmiteCosa(tipo)) return 45;
  return 10;
}

uint8_t PersonalidadDeSustantivo(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura) {
  if (LecturaDePalabra(estado, palabra, lectura) == nullptr) return 255;
  const auto l = static_cast<uint8_t>(lectura);
  // These two nouns score as persons whatever their subcategory. The literal is Latin-1 and split
  // before the last "a", because a hexadecimal escape would otherwise take that letter as one more
  // digit.
  if (LecturaTieneFormaEspanola(estado, palabra, l, "compa\xf1\xed" "a") || LecturaTieneFormaEspanola(estado, palabra, l, "grupo")) {
    return 100;
  }
  if (ObtenerParteDeOracionDeLectura(estado, palabra, lectura) == 8) {
    // Among readings of part of speech 8, "lo" is set apart with 60: below a person, yet above the
    // 45-55 of subcategory 1.
    return LecturaTieneFormaEspanola(estado, palabra, l, "lo") ? 60 : 100;
  }
  switch (ObtenerSubcategoriaDeLectura(estado, palabra, lectura)) {
    case 1: {
      // Combination 21 lowers the score to 45 and combination 10 raises it to 55; with both it is
      // 50 again.
      int32_t s = 50;
      if (TieneCombinacion(estado, palabra, lectura, 21)) s -= 5;
      if (TieneCombinacion(estado, palabra, lectura, 10)) s += 5;
      return static_cast<uint8_t>(s);
    }
    case 2:
    case 3:
      return 10;
    case 4:
      return 5;
    case 5:
    case 7:
    case 8:
      return 100;
    case 6:
      return 90;
    case 9:
      return 95;
    default:
      return 255;
  }
}

bool CompararPersonalidadDeNucleos(TRegGlobalEsp* estado, TNodoEsp* p, TNodoEsp* q, int32_t& iguales) {
  const uint8_t sp = Personalidad(estado, p);
  const uint8_t sq = Personalidad(estado, q);
  // Set on every call, also when neither head has a score: 255 and 255 give `iguales` 1 and the
  // result false. An unscored Q cannot be below P, so it gives false as well.
  iguales = sp == sq ? 1 : 0;
  return sp != 255 && sq < sp;
}

uint8_t ClaseDeRestriccionDeNucleoImplicito(TRegGlobalEsp* estado, TNodoEsp* nodo, TNodoEsp* verbo) {
  const TNodoEsp* h = NucleoPuntuable(nodo);
  // Only an inserted head whose semantic type is still 0 takes its class from the verb; any other
  // head, or a missing verb, gives 0.
  if (h == nullptr || h->Insertado == 0 || h->TipoSemantico != 0 || verbo == nullptr) return 0;
  return ClaseDeRestriccionDeVerbo(estado, verbo->PrimeraPalabra, verbo->LecturaElegida);
}

// Splits the types between the two passes of Candidatos: those listed are tried with the relative
// word as subject, the rest as object or complement, so each type is built in one pass only.
// Moving a type changes which list its clause enters and thereby the choice in Elegir.
bool EsTipoDeClausulaDePrimeraPasada(int32_t tipo) {
  return EnTipos(tipo, {2, 6, 11, 14, 17, 18, 19, 20, 21, 26, 28});
}

bool ReconocerClausulaRelativaConQue(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                                     const TArgumentosDeRelativaConQue& argumentos, TNodoEsp*& relativa) {
  relativa = nullptr;
  if (estado == nullptr) return false;
  TRelativaConQue r(contexto, estado, argumentos);
  return r.Reconocer(posicion, relativa);
}

bool ConstruirClausulaConQue(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, uint8_t tipo,
                             TNodoEsp* tipo1, TNodoEsp* tipo2, uint8_t indicador, int32_t nivel,
                             TNodoEsp*& clausula) {
  clausula = nullptr;
  TNodoEsp* base = nullptr;
  // Each type extends one kind of base: 23 a type-1 clause, 21 a type-2 clause. False tells the
  // caller to use its general builder instead.
  if (tipo == 23) {
    base = tipo1;
  } else if (tipo == 21) {
    base = tipo2;
  } else {
    return false;
  }
  // True with a nil clause: the type is settled and has no candidate. The same answer is given
  // below when the base has no suitable pronoun phrase or no clause follows "que".
  if (base == nullptr) return true;
  const TNodoEsp* fp = BuscarFrasePronominalDeClausula(estado, base);
  if (fp == nullptr || fp->Implicito != 0 || fp->TipoSemantico != 2) return true;
  // UltimaPalabra is one past the clause. For a base that ends at word 5 it is 6, so "que" is
  // looked for at 6 and the further clause is read from 7.
  const int32_t que = base->UltimaPalabra;
  if (!EsQue(contexto, estado, que)) return false;
  // Saved now, because recognizing the clause that follows runs tests of its own on the shared
  // selection.
  const uint8_t lecturaQue = estado->LecturaSeleccionada;
  TArgumentosDeClausula b;
  b.Contexto = contexto;
  b.Estado = estado;
  b.Posicion = que + 1;
  b.IndicadorDeReconocedor = indicador;
  b.Nivel = nivel;
  TNodoPropio sub(estado);
  if (!ReconocerClausulaEspanola(&b, sub.ref()) || sub.get() == nullptr) return true;
  TNodoPropio copia(estado);
  // The extension is made on a copy, since the base remains a candidate in its own right and still
  // belongs to the caller.
  CopiarArbol(estado, base, copia.ref(), false, base->Padre);
  // Searched again because `fp` points into the base's tree, not into the copy.
  TNodoEsp* fpCopia = BuscarFrasePronominalDeClausula(estado, copia.get());
  if (fpCopia == nullptr || fpCopia->Padre == nullptr) return true;
  TNodoEsp* padre = fpCopia->Padre;
  const int32_t fin = sub.get()->UltimaPalabra;
  // "que" and the clause become children of the pronoun phrase's parent, in that order. The new
  // end is then set on that parent and on the root of the copy, so that both cover the added
  // words.
  AgregarHijo(padre, CrearHojaDePalabra(estado, nodo::kConjuncion, que, lecturaQue));
  AgregarHijo(padre, sub.Soltar());
  padre->UltimaPalabra = fin;
  copia.get()->UltimaPalabra = fin;
  copia.get()->TipoDePatron = tipo;
  clausula = copia.Soltar();
  return true;
}

}  // namespace parlino
