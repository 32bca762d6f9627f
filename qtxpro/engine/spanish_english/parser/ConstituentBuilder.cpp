#include "qtxpro/engine/spanish_english/parser/ConstituentBuilder.h"

#include <array>

#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/EnglishVerbGroups.h"
#include "qtxpro/engine/spanish_english/lexical/MultiWordReadingsUserChoice.h"
#include "qtxpro/engine/spanish_english/lexical/SmallReadingWordQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/AdjectivePhrases.h"
#include "qtxpro/engine/spanish_english/parser/ClauseBuildingChecks.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRuleTests.h"
#include "qtxpro/engine/spanish_english/parser/ClauseVerbChecks.h"
#include "qtxpro/engine/spanish_english/parser/ComplementCollector.h"
#include "qtxpro/engine/spanish_english/parser/ComplementGroupRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/EnglishSubjectsAuxiliaries.h"
#include "qtxpro/engine/spanish_english/parser/MultiWordVerbExpressions.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_english/parser/PronounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingSelection.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"
#include "qtxpro/engine/spanish_english/transfer/ContextPairs.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

namespace parlino {

namespace {

// The builder asks the predicative list at the start of every attempt of
// every clause type, mostly at a word where there is none, on a table that
// has not changed since the last time. The list keeps its answers for the
// parse, and its answer to such a question is the one kept: none, and the
// reading the test selected. A "none" given on an unchanged table (the same
// table, no collection or expression changed during the question) is
// remembered here under what it was given on, including the parse's kept
// lists, and given again without the question.

// What a "none" stands on: while all of it reads as it did, the list
// answers the same question the same way.
struct TSueloDeLista {
  const TRegGlobalEsp* Estado = nullptr;
  uint64_t Generacion = 0;
  const TColeccion* Tabla = nullptr;
  uint64_t Colecciones = 0;
  uint32_t Cambios = 0;

  bool operator==(const TSueloDeLista&) const = default;
};

TSueloDeLista SueloDe(const TRegGlobalEsp* e) {
  return {.Estado = e,
          .Generacion = e->GeneracionDeListas,
          .Tabla = e->TablaActual,
          .Colecciones = LeerCambiosDeColecciones(),
          .Cambios = e->CambiosDeExpresiones};
}

struct TListaVaciaRecordada {
  TSueloDeLista Suelo;
  int32_t Palabra = 0;
  int32_t Nivel = 0;
  uint8_t SeleccionadaAntes = 0;
  uint8_t SeleccionadaDespues = 0;
};
thread_local std::array<TListaVaciaRecordada, 64> listasVacias;

// The slot of a question. An attempt asks at one word with the selection
// the steps before it left, and those differ from type to type: with one
// slot a word, the "none"s of one word pushed each other out.
inline TListaVaciaRecordada& HuecoDeLista(int32_t posicion, uint8_t seleccionada, int32_t nivel) {
  const uint32_t h = static_cast<uint32_t>(posicion) * 31u + static_cast<uint32_t>(seleccionada) * 7u +
                     static_cast<uint32_t>(nivel) * 3u;
  return listasVacias[h % listasVacias.size()];
}

// A "none" kept for the question, given with the selection it left. Asked
// about a quarter of a million times a run and mostly answered here: the
// word and its selection are compared before the rest.
inline bool ListaVaciaRecordada(TRegGlobalEsp* e, int32_t posicion, int32_t nivel) {
  const TListaVaciaRecordada& r = HuecoDeLista(posicion, e->LecturaSeleccionada, nivel);
  if (e->Memos[0] == nullptr || r.Palabra != posicion || r.SeleccionadaAntes != e->LecturaSeleccionada ||
      r.Nivel != nivel || r.Suelo != SueloDe(e)) {
    return false;
  }
  e->LecturaSeleccionada = r.SeleccionadaDespues;
  return true;
}

// The question itself, and a "none" kept in the question's slot.
[[gnu::noinline]] void PreguntarListaAntesDelVerbo(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t posicion,
                                                   int32_t nivel, TNodoEsp*& salida) {
  TArgumentosDeListaDePredicativos lista;
  lista.Nivel = nivel;
  if (e->Memos[0] == nullptr) {
    ReconocerListaDePredicativos(ctx, e, posicion, lista, salida);
    return;
  }
  TListaVaciaRecordada pregunta{
      .Suelo = SueloDe(e), .Palabra = posicion, .Nivel = nivel, .SeleccionadaAntes = e->LecturaSeleccionada};
  const bool hallada = ReconocerListaDePredicativos(ctx, e, posicion, lista, salida);
  if (hallada || salida != nullptr || e->Memos[0] == nullptr || SueloDe(e) != pregunta.Suelo) return;
  pregunta.SeleccionadaDespues = e->LecturaSeleccionada;
  HuecoDeLista(posicion, pregunta.SeleccionadaAntes, nivel) = pregunta;
}

}  // namespace

void ListaDePredicativosAntesDelVerbo(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t posicion, int32_t nivel,
                                      TNodoEsp*& salida) {
  salida = nullptr;
  if (ListaVaciaRecordada(e, posicion, nivel)) return;
  PreguntarListaAntesDelVerbo(ctx, e, posicion, nivel, salida);
}

namespace {

constexpr uint8_t kCosa = 1 << 1;
constexpr uint8_t kConcepto = 1 << 2;
constexpr uint8_t kPersona = 1 << 3;
constexpr uint8_t kTodos = kCosa | kConcepto | kPersona;

uint8_t Bit(uint8_t tipo) { return static_cast<uint8_t>(1 << tipo); }


TNodoEsp* Copia(TRegGlobalEsp* e, const TNodoEsp* n) {
  TNodoEsp* c = nullptr;
  if (n != nullptr) CopiarArbol(e, n, c, false, nullptr);
  return c;
}

class Constructor {
 public:
  Constructor(const TArgumentosDeClausula& a, uint8_t pasada, uint8_t tipo, uint8_t tiempo)
      : a_(a), ctx_(a.Contexto), e_(a.Estado), pasada_(pasada), tipo_(tipo), tiempo_(tiempo),
        mejor_(a.Estado), sujetoEnCurso_(a.Estado), inicial_(a.Estado), trasPalabraRelativa_(TrasPalabraRelativa()),
        trasNexo_(TrasNexo()) {}

  bool Ejecutar(TNodoEsp*& salida) {
    salida = nullptr;
    bool ultimo = false;
    for (;;) {
      ultimo = Barrida();
      if (mejor_.get() == nullptr && (tipo_ == 2 || (tipo_ == 1 && a_.IndicadorDeReconocedor == 0)) &&
          !segundaBarrida_ && coordinacion_ != 2 && !(a_.ModoRelativo != 0 && a_.PalabraRelativa == -1)) {
        segundaBarrida_ = true;
        continue;
      }
      // A "como" in the subject that may join two subjects ("Juan como
      // MarÃ­a"): once read as a comparison without a clause, read it as "y".
      // The subject is new, so the sweep reads the verb's objects as a first
      // sweep does: in the second sweep's mode types 1 and 2 look only for
      // a clause coordinated after the verb, and "comen pan" lost its object.
      if (mejor_.get() == nullptr && coordinacion_ == 1) {
        coordinacion_ = 2;
        segundaBarrida_ = false;
        continue;
      }
      break;
    }
    salida = mejor_.Soltar();
    return ultimo && salida != nullptr;
  }

 private:
  bool Barrida() {
    forzado_ = 0;
    cubiertos_ = 0;
    reparacion_ = 0;
    bool reparado = false;
    bool exito = false;
    for (;;) {
      TNodoEsp* clausula = nullptr;
      exito = Intento(clausula);
      if (exito && Aceptar(clausula)) return true;
      // A subject that swallowed the verb ("el hombre come pan" read with
      // "come" as a noun) is read again shorter, once.
      if (!exito && !reparado && reparacionPosible_ != 0) {
        reparado = true;
        reparacion_ = reparacionPosible_;
        mejor_.Reset();
        forzado_ = 0;
        cubiertos_ = 0;
        continue;
      }
      if (forzado_ == 0 || (cubiertos_ & kTodos) == kTodos) return exito;
      forzado_ = SiguienteTipoForzado(forzado_, cubiertos_);
      if (forzado_ == 0) return exito;
    }
  }

  // The best clause so far; true when the attempts end here.
  bool Aceptar(TNodoEsp* clausula) {
    if (NucleosDeClausulaSonComunes(e_, clausula)) {
      mejor_.Reset(clausula);
      return true;
    }
    if (mejor_.get() == nullptr || ClausulaTieneNucleosMasComunes(e_, clausula, mejor_.get())) {
      mejor_.Reset(clausula);
    } else {
      LiberarListaDeNodos(e_, clausula);
    }
    return false;
  }

  // The attempt's clause, made when a first constituent joins it: over
  // half of the attempts fail at the verb test with nothing in it.
  TNodoEsp* Clausula() {
    TNodoPropio& c = *clausulaEnCurso_;
    if (c.get() == nullptr) {
      c.Reset(CrearNodo(e_, nodo::kClausula, 0));
      c.get()->PrimeraPalabra = a_.Posicion;
      c.get()->TipoDePatron = tipo_;
    }
    return c.get();
  }
  // Its first constituent; nil while none joined it.
  TNodoEsp* PrimeroDeClausula() const {
    const TNodoEsp* c = clausulaEnCurso_->get();
    return c != nullptr ? c->PrimerHijo : nullptr;
  }

  // The predicative list at the position; a kept "none" is answered here
  // without a call (ListaDePredicativosAntesDelVerbo's two steps written in
  // line: through the call, the parse costs about 0.8% more).
  TNodoEsp* ListaAntesDelVerbo() {
    TNodoEsp* n = nullptr;
    if (!ListaVaciaRecordada(e_, pos_, a_.Nivel)) PreguntarListaAntesDelVerbo(ctx_, e_, pos_, a_.Nivel, n);
    return n;
  }

  void Agregar(TNodoEsp* n) {
    pos_ += ContarPalabrasDeNodo(n);
    AgregarHijo(Clausula(), n);
  }

  // An object introduced by "a" before the verb, once per attempt. Asked
  // first as a plain noun phrase, which lets an "a" phrase through only
  // with a relative clause after it ("A la mujer que vino ayer la
  // conozco"); when that declines, as a list of "a" members ("A Juan lo vi
  // ayer", "a Juan y a María"). The plain phrase is the object too: left
  // out, the subject step takes it and the verb loses its object.
  void ObjetoConA() {
    if (conATomado_ || !PalabraPuedeSerCategoria(ctx_, e_, pos_, 'G', 0) ||
        !LecturaTieneFormaEspanola(e_, pos_, e_->LecturaSeleccionada, "a")) {
      return;
    }
    TArgumentosDeFraseNominal f;
    f.Nivel = a_.Nivel;
    TNodoEsp* frase = nullptr;
    for (const bool lista : {false, true}) {
      f.ModoLista = lista;
      if (ReconocerFraseNominalEspanola(ctx_, e_, pos_, frase, f) && frase != nullptr) break;
      LiberarListaDeNodos(e_, frase);
    }
    if (frase == nullptr) return;
    frase->Tipo = nodo::kAConFraseNominal;
    pos_ += ContarPalabrasDeNodo(frase);
    AgregarHijoPartido(Clausula(), frase, nodo::kRelativaQuienComo);
    conATomado_ = true;
  }

  bool Sujeto() {
    TArgumentosDeFraseNominal f;
    f.Nivel = a_.Nivel;
    f.TipoDeClausula = tipo_;
    f.ContextoB = a_.NodoDeContextoB;
    f.Indicadores19a21[0] = forzado_;
    f.Indicadores19a21[1] = reparacion_;
    f.SujetoDeClausula = 1;
    // Most attempts with a subject of their own fail at the verb test, which
    // only reads it: a subject the memo holds is read in place and copied
    // into the clause once the test passes (PonerSujetoGuardado). A subject
    // that joins the context's, or that the "como" sweep edits, is copied
    // at once. (The memo's key leaves the context's subject out, so it is
    // not copied for the lookup.)
    const bool conservar = a_.ConservarSujetoDeContexto != 0;
    const TNodoEsp* guardado = nullptr;
    if ((conservar || !HaySujetoEnCurso()) && coordinacion_ != 2 &&
        ConsultarFraseNominalEnMemo(e_, pos_, f, guardado)) {
      if (guardado == nullptr) return SinSujeto();
      inicial_.Reset();
      CubrirTipoSemantico(ObtenerTipoSemanticoDeNodo(guardado), cubiertos_, forzado_);
      TNodoEsp* leido = const_cast<TNodoEsp*>(guardado);  // read only until it is copied
      if (!conservar) sujetoPorCopiar_ = leido;
      sujetoGuardado_ = guardado;
      pos_ += ContarPalabrasDeNodo(guardado);
      anteriorAlSujeto_ = ApartarLugarDeHijo(Clausula(), guardado);
      ComoEnSujeto(leido);
      reparacionPosible_ = BuscarUltimaPalabraVerbalTrasNucleo(ctx_, e_, leido, tipo_, a_.IndicadorVerbalB,
                                                               a_.IndicadorVerbalA);
      return true;
    }
    f.ContextoA = SujetoEnCurso();
    TNodoEsp* sujeto = nullptr;
    if (!ReconocerFraseNominalEspanola(ctx_, e_, pos_, sujeto, f) || sujeto == nullptr) return SinSujeto();
    inicial_.Reset();
    CubrirTipoSemantico(ObtenerTipoSemanticoDeNodo(sujeto), cubiertos_, forzado_);
    if (a_.ConservarSujetoDeContexto == 0) {
      if (!HaySujetoEnCurso()) {
        sujetoPorCopiar_ = sujeto;
      } else {
        CopiarHijosANodo(e_, sujeto, SujetoEnCurso());
      }
    }
    Agregar(sujeto);
    ComoEnSujeto(sujeto);
    reparacionPosible_ = BuscarUltimaPalabraVerbalTrasNucleo(ctx_, e_, sujeto, tipo_, a_.IndicadorVerbalB,
                                                             a_.IndicadorVerbalA);
    return true;
  }

  bool SinSujeto() {
    if (inicial_.get() == nullptr && PrimeroDeClausula() != nullptr) {
      inicial_.Reset(Copia(e_, PrimeroDeClausula()));
    }
    return EsTipoDeClausula16a19(tipo_) && SujetoTrasAdverbioNominal();
  }

  // The subject read from the memo, copied into the clause where it was
  // read: what the clause got since stays after it.
  void PonerSujetoGuardado() {
    if (sujetoGuardado_ == nullptr) return;
    TNodoEsp* copia = nullptr;
    CopiarArbol(e_, sujetoGuardado_, copia, true, nullptr);
    PonerHijoEnLugar(Clausula(), anteriorAlSujeto_, copia);
    if (sujetoPorCopiar_ == sujetoGuardado_) sujetoPorCopiar_ = copia;
    sujetoGuardado_ = nullptr;
    anteriorAlSujeto_ = nullptr;
  }

  // "como" after the first member of the subject: noted on the first sweep,
  // read as a coordinator on the sweep that follows a fruitless one.
  void ComoEnSujeto(TNodoEsp* sujeto) {
    if (!HaySujetoEnCurso() || coordinacion_ == 1) return;
    // Undoing the "como" edits the copy, so it is made first; finding and
    // judging it only read, and read the same in the subject not yet copied.
    TNodoEsp* curso = coordinacion_ == 2 ? SujetoEnCurso() : SujetoParaLeer();
    TNodoEsp* como = BuscarFraseConComo(e_, curso);
    if (como == nullptr) return;
    if (coordinacion_ == 0) {
      bool encontrado = false;
      if (BuscarHermanoAnterior(curso, como, encontrado) != nullptr &&
          PalabraPuedeSerCategoria(ctx_, e_, como->PrimeraPalabra, 'B', 0)) {
        coordinacion_ = 1;
      }
      return;
    }
    if (DeshacerComoEnCoordinacion(ctx_, e_, curso, como)) {
      if (TNodoEsp* enSujeto = BuscarFraseConComo(e_, sujeto)) DeshacerComoEnCoordinacion(ctx_, e_, sujeto, enSujeto);
    }
  }

  // A copula's subject read as a leading adverb that can be a noun
  // ("maÃ±ana es lunes"): the adverb gives its words back to the subject.
  bool SujetoTrasAdverbioNominal() {
    TNodoEsp* lista = PrimeroDeClausula();
    if (lista == nullptr || lista->Siguiente != nullptr || lista->Tipo != nodo::kAdverbial) return false;
    const TNodoEsp* adverbio = lista->PrimerHijo;
    if (adverbio == nullptr || adverbio->Tipo != nodo::kAdverbio) return false;
    const uint8_t sub = ObtenerSubcategoriaDeLectura(e_, adverbio->PrimeraPalabra, adverbio->LecturaElegida);
    if ((sub != 1 && sub != 2) || !PalabraPuedeSerCategoria(ctx_, e_, adverbio->PrimeraPalabra, 'H', 0)) {
      return false;
    }
    Clausula()->PrimerHijo = nullptr;
    lista->Padre = nullptr;
    TNodoPropio apartada(e_, lista);
    pos_ = lista->PrimeraPalabra;
    if (Sujeto()) return true;
    Agregar(apartada.Soltar());
    return false;
  }

  bool FraseInicial() {
    TArgumentosDeFrasePronominal f;
    f.Nivel = a_.Nivel;
    f.TipoDeClausula = tipo_;
    f.ContextoC = SujetoEnCurso();
    f.ContextoD = a_.NodoDeContexto;
    f.IndicadorC = tiempo_;
    uint8_t directo = 0;
    TNodoEsp* frase = nullptr;
    if (!ReconocerFrasePronominalEspanola(ctx_, e_, pos_, directo, frase, f) || frase == nullptr) {
      LiberarListaDeNodos(e_, frase);
      return pasada_ == 1 && FraseInicialDelContexto(f);
    }
    // "a quien echo de menos": the phrase's preposition may be the fixed
    // word of a multi-word verb.
    if (pasada_ == 1 && PalabraPuedeSerCategoria(ctx_, e_, pos_, 'G', 0)) continuacionAlternativa_ = pos_;
    fraseInicial_ = frase;
    Agregar(frase);
    return true;
  }

  // "A Juan, echo de menos": the phrase the sentence opened with, right
  // before the position, stands as the opening phrase, its preposition
  // the fixed word the multi-word verb may take.
  bool FraseInicialDelContexto(const TArgumentosDeFrasePronominal& f) {
    const TNodoEsp* raiz = a_.NodoDeContexto;
    TNodoEsp* hijo = raiz != nullptr && raiz->Tipo == nodo::kRaiz ? raiz->PrimerHijo : nullptr;
    if (hijo == nullptr || hijo->UltimaPalabra != pos_ ||
        (hijo->Tipo != nodo::kFrasePreposicional && hijo->Tipo != nodo::kConstruccionConNexo)) {
      return false;
    }
    const int32_t inicio = hijo->PrimeraPalabra;
    TNodoPropio frase(e_);
    if (hijo->Tipo == nodo::kConstruccionConNexo) {
      uint8_t directo = 0;
      if (!ReconocerFrasePronominalEspanola(ctx_, e_, inicio + 1, directo, frase.ref(), f)) frase.Reset();
    } else if (!CrearFrasePronominalDePreposicional(ctx_, e_, hijo, frase.ref())) {
      frase.Reset();
    }
    if (frase.get() == nullptr || ObtenerTipoDeDeterminanteDeFrase(e_, frase.get()) != 0 ||
        !PalabraPuedeSerCategoria(ctx_, e_, inicio, 'G', 0)) {
      return false;
    }
    continuacionAlternativa_ = inicio;
    InsertarHijoEnPosicion(frase.get(), CrearHojaDePalabra(e_, nodo::kPreposicion, inicio, e_->LecturaSeleccionada), 1);
    TNodoEsp* clausula = Clausula();
    if (frase.get()->PrimeraPalabra < clausula->PrimeraPalabra) clausula->PrimeraPalabra = frase.get()->PrimeraPalabra;
    fraseInicial_ = frase.get();
    AgregarHijo(clausula, frase.Soltar());
    return true;
  }

  // A bare person's name opening the phrase is more likely the subject: it
  // stays there only before a verb that takes its person in front (gustar).
  // After a preposition ("A María echo de menos") the name is marked as no
  // subject, and refusing it left "To María I miss".
  bool NombreDePersonaPermiteVerbo() {
    if (fraseInicial_ == nullptr) return true;
    TNodoEsp* n = fraseInicial_;
    if (n->Tipo == nodo::kFraseNominal || n->Tipo == nodo::kFrasePronominal) {
      if (n->PrimerHijo != nullptr && n->PrimerHijo->Tipo == nodo::kPreposicion) return true;
      TNodoEsp* g = BuscarGrupoNominalDeFrase(n);
      if (g != nullptr) n = g;
    }
    // The word leaf itself is asked, not a phrase searched from it: a leaf
    // holds no noun group, so the name would never be seen.
    const TNodoEsp* primero = n->PrimerHijo;
    if (primero == nullptr || primero->Tipo != nodo::kSustantivo ||
        ObtenerSubcategoriaDeLectura(e_, primero->PrimeraPalabra, primero->LecturaElegida) != 5) {
      return true;
    }
    return PalabraPuedeSerCategoria(ctx_, e_, pos_, 'J', 6) ||
           PalabraPuedeSerCategoriaConSegundoRasgo(ctx_, e_, pos_, 'J', 7);
  }

  bool AntecedenteEsObjeto(const TNodoEsp* verbo) {
    if (a_.ModoRelativo == 0 || a_.IndicadorRelativo != 0 || !EsTipoDeClausula5o8o9(tipo_)) return false;
    const int32_t r = a_.PalabraRelativa;
    if (r == -1 || r == verbo->PalabraReferencia) return true;
    return r >= 0 && a_.Antecedente != nullptr && TipoSemanticoAdmitePersona(a_.Antecedente->TipoSemantico) &&
           PalabraPuedeSerCategoriaConForma(ctx_, e_, r, 'G', 0, {"a"});
  }

  // In a relative after "que", "quien" or "cual" without a relative word
  // position, a type with no subject or object phrase of its own and no
  // role for the antecedent elsewhere has its gap as the subject: the
  // antecedent. Without the relative word no clause is read as a relative.
  bool AntecedenteEsSujeto() const {
    return a_.ModoRelativo != 0 && a_.PalabraRelativa == -1 && a_.IndicadorRelativo == 0 &&
           a_.Antecedente != nullptr && !HaySujetoEnCurso() && trasPalabraRelativa_ &&
           !EsTipoDeClausulaConSujetoUObjeto(tipo_) && !EsTipoDeClausula5o8o9(tipo_) &&
           !EsTipoDeClausula20a24(tipo_) && !EsTipoDeClausula25a37(tipo_);
  }

  bool HaySujetoEnCurso() const { return sujetoPorCopiar_ != nullptr || sujetoEnCurso_.get() != nullptr; }
  TNodoEsp* SujetoEnCurso() {
    if (sujetoPorCopiar_ != nullptr) {
      sujetoEnCurso_.Reset(Copia(e_, sujetoPorCopiar_));
      sujetoPorCopiar_ = nullptr;
    }
    return sujetoEnCurso_.get();
  }
  // For a step that only reads the subject: the copy, or what it would
  // copy.
  TNodoEsp* SujetoParaLeer() const {
    return sujetoPorCopiar_ != nullptr ? sujetoPorCopiar_ : sujetoEnCurso_.get();
  }

  bool TrasPalabraRelativa() const {
    const int32_t p = a_.Posicion - 1;
    if (a_.ModoRelativo == 0 || p < 0) return false;
    const uint8_t seleccionada = e_->LecturaSeleccionada;
    const bool tras = PalabraPuedeSerCategoriaConForma(ctx_, e_, p, 'B', 0, {"que", "quien", "cual"}) ||
                      PalabraPuedeSerCategoriaConForma(ctx_, e_, p, 'F', 0, {"que", "quien", "cual"});
    e_->LecturaSeleccionada = seleccionada;
    return tras;
  }

  // The relative word stands for the subject: the antecedent is the clause's
  // subject ("faldas que cubran las rodillas").
  bool RelativaDeSujeto() const {
    return a_.IndicadorDeReconocedor != 0 && a_.Antecedente != nullptr && a_.SujetoDeContexto == a_.Antecedente;
  }

  // A relative clause may have a subjunctive verb, for an antecedent wished
  // for or not known ("el que venga"), but not where the word also reads as
  // an indicative that the subject does not agree with: that word has a
  // subject of its own. Allowed there, the subjunctive that agrees with the
  // antecedent made it the subject: "el libro que me diste" read "distar"
  // (the book that may be distant), not "dar" said to "tú".
  bool SubjuntivoEnRelativa(const TNodoEsp* sujeto) const {
    if (a_.ModoRelativo == 0 && !RelativaDeSujeto()) return false;
    const uint8_t persona = sujeto == nullptr ? 0 : ObtenerPersonaDeNodo(sujeto);
    if (persona == 0) return true;
    const uint8_t tipo = ObtenerTipoSemanticoDeNodo(sujeto);
    const int32_t n = ObtenerNumeroDeLecturas(e_, pos_);
    for (int32_t r = 0; r < n; ++r) {
      const TLecturaEsp* l = LecturaDePalabra(e_, pos_, r);
      if (l == nullptr || l->ParteDeOracion != PartOfSpeech::Verb) continue;
      const uint8_t t = l->TiempoVerbal;
      const bool indicativo = (t >= 1 && t <= 5) || (t >= 10 && t <= 14);
      if (indicativo && !ConcuerdaPersonaConVerbo(persona, tipo, l->Persona, l->SePronominal != 0, l->SegundoRasgo,
                                                  t, l->Clitico1, l->Subcategoria)) {
        return false;
      }
    }
    return true;
  }

  bool PruebaDeVerbo(uint8_t grupo, uint8_t& persona, uint8_t& marca) {
    const bool relativaSinPalabra =
        a_.ModoRelativo != 0 && a_.PalabraRelativa == -1 && a_.IndicadorRelativo == 0;
    if (!relativaSinPalabra &&
        PuedeSerVerboConcordante(ctx_, e_, pos_, SujetoParaLeer(), grupo, persona, marca,
                                 SubjuntivoEnRelativa(SujetoParaLeer()) || EsClausulaConQueRegida() || trasNexo_,
                                 false, tipo_, false,
                                 tiempo_ == 255 ? -1 : tiempo_, false)) {
      return true;
    }
    if (a_.ModoRelativo != 0 && (EsTipoDeClausula5o8o9(tipo_) || EsTipoDeClausula20a24(tipo_))) {
      TPeticionDeVerbo p;
      p.Sujeto = SujetoEnCurso();
      p.Objeto = a_.Antecedente;
      p.ClaseDeSubcategoria = grupo;
      p.TipoDeClausula = tipo_;
      p.Tiempo = tiempo_ == 255 ? -1 : tiempo_;
      return ElegirVerboConcordante(ctx_, e_, pos_, p, persona, marca);
    }
    if (a_.ModoRelativo != 0 && EsTipoDeClausula25a37(tipo_)) {
      // The verb governs the infinitive that the relative word's gap hangs on
      // ("el libro que intento leer"): an infinitive of pattern 8 must follow.
      TPeticionDeVerbo p;
      p.Sujeto = SujetoEnCurso();
      p.ClaseDeSubcategoria = grupo;
      p.TipoDeClausula = tipo_;
      p.Tiempo = tiempo_ == 255 ? -1 : tiempo_;
      if (!ElegirVerboConcordante(ctx_, e_, pos_, p, persona, marca)) return false;
      const uint8_t lectura = e_->LecturaSeleccionada;
      const bool sigue = PuedeSeguirInfinitivoDePatron8(ctx_, e_, pos_ + 1, a_, pos_, lectura, 1) ||
                         PuedeSeguirInfinitivoDePatron8(ctx_, e_, pos_ + 1, a_, pos_, lectura, 0);
      e_->LecturaSeleccionada = lectura;
      return sigue;
    }
    // A relative without a word of its own whose gap is the subject ("el
    // hombre que vino"): in a type with no subject or object phrase of its
    // own the antecedent is the subject the verb agrees with. Without this
    // no such clause had a verb test at all, and the relative fell to
    // readings that take the verb for a noun.
    if (relativaSinPalabra && AntecedenteEsSujeto()) {
      return PuedeSerVerboConcordante(ctx_, e_, pos_, a_.Antecedente, grupo, persona, marca,
                                      SubjuntivoEnRelativa(a_.Antecedente),
                                      false, tipo_, false, tiempo_ == 255 ? -1 : tiempo_, false);
    }
    return false;
  }

  // The clause opens right after a linking word ("si tuviera", "cuando
  // salgas", "aunque llueva"), whose clause may have a subjunctive verb:
  // refused there, the verb stood alone and the clause was lost ("If had
  // money"). "o" and "u" share the subcategory but only join two clauses,
  // and the verb after them is no subjunctive ("o para el niño"); a
  // "que" takes one only from the verb that governs it, as the context pair
  // says.
  bool TrasNexo() const {
    const int32_t p = a_.Posicion - 1;
    if (p < 0) return false;
    const uint8_t seleccionada = e_->LecturaSeleccionada;
    const bool nexo = PalabraPuedeSerCategoriaConSubcategoriaEntre(ctx_, e_, p, 'B', 2, 10) &&
                      !LecturaTieneFormaEspanola(e_, p, e_->LecturaSeleccionada, "o") &&
                      !LecturaTieneFormaEspanola(e_, p, e_->LecturaSeleccionada, "u") &&
                      !LecturaTieneFormaEspanola(e_, p, e_->LecturaSeleccionada, "que");
    e_->LecturaSeleccionada = seleccionada;
    return nexo;
  }

  // The clause after the "que" of a verb that governs one ("quiero que
  // estudies"), or of an attribute of "ser" ("es posible que venga"), may
  // have a subjunctive verb without a subject of its own; the person swap
  // below is written for the verb's clause alone.
  bool EsClausulaConQueRegida() const {
    const TParDeContexto* par = a_.Par;
    return par != nullptr && par->Contexto1 != nullptr &&
           ((par->Valor2 >= 20 && par->Valor2 <= 24) || par->Valor2 == kParDeAtributoConQue);
  }

  // "quiero que venga": the subjunctive after a verb of the same person is
  // read in the other one (the same subject would take an infinitive).
  void PersonaDeSubjuntivo(uint8_t grupo, uint8_t& persona) {
    const TParDeContexto* par = a_.Par;
    if ((persona != 1 && persona != 3) || par == nullptr || par->Valor2 < 20 || par->Valor2 > 24 ||
        par->Contexto1 == nullptr || HaySujetoEnCurso() || a_.ModoRelativo != 0 ||
        ObtenerPersonaDeLectura(e_, par->Contexto1->PrimeraPalabra, par->Contexto1->LecturaElegida) != persona ||
        !EsTiempoSubjuntivo(ObtenerTiempoVerbalDeLectura(e_, pos_, e_->LecturaSeleccionada))) {
      return;
    }
    const uint8_t otra = persona == 1 ? 3 : 1;
    const uint8_t anterior = e_->LecturaSeleccionada;
    TNodoPropio sujeto(e_, CrearNodoSujetoImplicito(e_, otra, pos_, 255));
    sujeto.get()->Persona = otra;
    sujeto.get()->Genero = 1;
    sujeto.get()->TipoSemantico = 0;
    uint8_t marca = 0;
    if (PuedeSerVerboConcordante(ctx_, e_, pos_, sujeto.get(), grupo, persona, marca, true, false, tipo_, false,
                                 tiempo_ == 255 ? -1 : tiempo_, false)) {
      persona = otra;
    } else {
      e_->LecturaSeleccionada = anterior;
    }
  }

  // A lone qualifying adjective after the verb is its attribute, not an
  // object read as a noun ("estaba enferma" is no "was the patient").
  bool AdjetivoSolo(const TNodoEsp* frase) const {
    if (ContarPalabrasDeNodo(frase) != 1) return false;
    const int32_t w = frase->PrimeraPalabra;
    const uint8_t r = ObtenerLecturaPorDefecto(e_, w);
    if (ObtenerParteDeOracionDeLectura(e_, w, r) != PartOfSpeech::Adjective) return false;
    const uint8_t sub = ObtenerSubcategoriaDeLectura(e_, w, r);
    return sub < 2 || sub > 7;
  }

  // The multi-word verb step at the next word, then at the alternative
  // continuation; true when it made and appended the verb node.
  bool VerboDeExpresion(TNodoEsp* c, TNodoEsp*& verbo) {
    TArgumentosDeVerboDeExpresion x;
    x.PosicionDelVerbo = pos_;
    x.Continuacion = pos_ + 1;
    x.PalabraRelativa = a_.PalabraRelativa;
    x.LecturaRelativa = a_.LecturaRelativa;
    x.ModoRelativo = a_.ModoRelativo;
    x.IndicadorDeReconocedor = a_.IndicadorDeReconocedor;
    x.IndicadorRelativo = a_.IndicadorRelativo;
    x.Sujeto = SujetoEnCurso();
    x.IndicadorVerbalA = a_.IndicadorVerbalA;
    x.IndicadorVerbalB = a_.IndicadorVerbalB;
    x.TipoDeClausula = tipo_;
    x.Pasada = pasada_;
    x.ContextoB = a_.NodoDeContextoB;
    x.FuenteDeConcordancia = a_.FuenteDeConcordancia;
    x.TiempoPedido = tiempo_ == 255 ? -1 : tiempo_;
    x.Nivel = a_.Nivel;
    const int32_t inicio = pos_;
    TNodoEsp* clausula = c;
    if (ReconocerVerboDeExpresion(ctx_, e_, x, clausula, verbo, pos_)) return true;
    verbo = nullptr;
    pos_ = inicio;
    if (continuacionAlternativa_ < 0) return false;
    x.Continuacion = continuacionAlternativa_;
    if (ReconocerVerboDeExpresion(ctx_, e_, x, clausula, verbo, pos_)) return true;
    verbo = nullptr;
    pos_ = inicio;
    return false;
  }

  // The verb as one word with the reading the verb tests selected.
  bool VerboSimple(TNodoEsp* c, uint8_t lectura, uint8_t marca, TNodoEsp*& verbo) {
    if (pasada_ == 1 && marca == 0 && EsTipoDeClausulaConSujetoInicial(tipo_) && !HaySujetoEnCurso()) {
      return false;
    }
    TComprobacionDeVerbo cv;
    cv.Sujeto = SujetoParaLeer();  // asked only whether there is one
    cv.PalabraRelativa = a_.PalabraRelativa;
    cv.ModoRelativo = a_.ModoRelativo;
    cv.IndicadorRelativo = a_.IndicadorRelativo;
    cv.IndicadorDeSujeto = marca;
    cv.TipoDeClausula = tipo_;
    cv.TiempoPedido = tiempo_;
    cv.Pasada = pasada_;
    if (!ComprobarVerboDeClausula(e_, pos_, lectura, cv)) return false;
    verbo = CrearNodoVerbo(e_, pos_, lectura, a_.ModoRelativo);
    if (a_.PalabraRelativa != -1) {
      verbo->PalabraCompanera = a_.PalabraRelativa;
      verbo->LecturaCompanera = a_.LecturaRelativa;
    }
    verbo->Referencia = SujetoEnCurso();
    c->PalabraNucleo = pos_;
    c->LecturaNucleo = lectura;
    AgregarHijo(c, verbo);
    ++pos_;
    return true;
  }

  // The complement group after the verb: 1 taken (or nothing needed), -1 the
  // recognizer found none, 0 the clause fails for another reason.
  int8_t Complemento(TNodoEsp* c, TNodoEsp* verbo, uint8_t grupo, int32_t posicionDeVerbo) {
    TContextoDeClausula cc;
    cc.Contexto = ctx_;
    cc.Estado = e_;
    cc.Pasada = pasada_;
    cc.TipoDeClausula = tipo_;
    cc.Sujeto = SujetoEnCurso();
    cc.Verbo = verbo;
    cc.FrasePronominalInicial = fraseInicial_;
    cc.SujetoA = SujetoEnCurso();
    cc.SujetoB = fraseInicial_;
    cc.IndicadorA = a_.IndicadorDeComplementoA;
    cc.IndicadorB = a_.IndicadorDeComplementoB;
    cc.ModoRelativo = a_.ModoRelativo;
    cc.IndicadorRelativo = a_.IndicadorRelativo;
    cc.PalabraRelativa = a_.PalabraRelativa;
    cc.Antecedente = a_.Antecedente;
    cc.IndicadorDeReconocedor = a_.IndicadorDeReconocedor;
    cc.ContextoB = a_.NodoDeContextoB;
    cc.Par = a_.Par;
    cc.Nivel = a_.Nivel;
    // Types 1 and 2 that found no clause in the first sweep look, in the
    // second, for a clause coordinated after the verb ("tiene y vende").
    cc.Reintento = segundaBarrida_ && (tipo_ == 1 || tipo_ == 2) ? 1 : 0;
    TNodoEsp* complemento = nullptr;
    verbo->Referencia = SujetoEnCurso();
    const bool completo = ReconocerGrupoDeComplementos(cc, pos_, complemento);
    verbo->Referencia = nullptr;
    if (!completo) {
      LiberarListaDeNodos(e_, complemento);
      return -1;
    }
    if (complemento != nullptr && complemento->PrimeraPalabra < complemento->UltimaPalabra) {
      pos_ = complemento->UltimaPalabra;
      AgregarHijo(c, complemento);
      if (complemento->Implicito != 0) c->Implicito = 1;
      if (EsTipoDeClausulaConObjeto(tipo_)) {
        TNodoEsp* frase = BuscarFraseNominalDirecta(c);
        if (frase == nullptr && EsTipoDeClausula25a37(tipo_)) {
          frase = BuscarFraseNominalDirecta(BuscarSubclausulaTipo13(e_, c));
        }
        if (frase == nullptr || AdjetivoSolo(frase)) return 0;
        if (pasada_ == 0) {
          uint8_t p2 = 0;
          uint8_t m2 = 0;
          if (!PuedeSerVerboConcordante(ctx_, e_, posicionDeVerbo, frase, grupo, p2, m2, true, false,
                                        tipo_, false, -1, false)) {
            return 0;
          }
          verbo->LecturaElegida = e_->LecturaSeleccionada;
          c->LecturaNucleo = e_->LecturaSeleccionada;
        }
      }
    } else if (complemento != nullptr && complemento->Implicito != 0) {
      if (complemento->UltimaPalabra >= complemento->PrimeraPalabra) pos_ = complemento->UltimaPalabra;
      AgregarHijo(c, complemento);
      c->Implicito = 1;
    } else {
      LiberarListaDeNodos(e_, complemento);
    }
    return 1;
  }

  // One attempt; true with the clause.
  bool Intento(TNodoEsp*& salida) {
    salida = nullptr;
    pos_ = a_.Posicion;
    conATomado_ = false;
    fraseInicial_ = nullptr;
    continuacionAlternativa_ = -1;
    TNodoPropio clausula(e_);
    clausulaEnCurso_ = &clausula;
    sujetoGuardado_ = nullptr;
    anteriorAlSujeto_ = nullptr;
    // The context's subject is copied as a found one is, once a step needs
    // the copy: the attempts that fail at the verb test only read it. (The
    // last attempt's found subject stood in its clause, freed with it.)
    sujetoEnCurso_.Reset();
    sujetoPorCopiar_ = a_.SujetoDeContexto;
    reparacionPosible_ = 0;
    verboProbado_ = false;
    inicial_.Reset();

    if (TNodoEsp* n = ListaAntesDelVerbo(); n != nullptr) Agregar(n);
    ObjetoConA();
    if (segundaBarrida_ && a_.ModoRelativo == 0 && !EsTipoDeClausula1a4(tipo_)) return false;
    if (EsTipoDeClausulaConSujetoInicial(tipo_) && Sujeto()) ObjetoConA();
    if (EsTipoDeClausulaConFrasePronominalInicial(tipo_)) {
      PonerSujetoGuardado();
      if (!FraseInicial()) return false;
      ObjetoConA();
    }

    // The verb, after an adverb phrase between the subject and it ("Juan
    // también come"); a phrase at a word that can be the verb waits until
    // the word has failed as the verb.
    const uint8_t grupo = pasada_ == 1 ? 0 : static_cast<uint8_t>(ObtenerGrupoDeTipoDeClausula(tipo_));
    uint8_t persona = 0;
    uint8_t marca = 0;
    TNodoPropio apartada(e_, nullptr);
    for (;;) {
      TNodoEsp* previo = apartada.Soltar();
      if (previo == nullptr) previo = ListaAntesDelVerbo();
      if (previo != nullptr) {
        if (!verboProbado_ && PalabraPuedeSerCategoria(ctx_, e_, pos_, 'J', 0)) {
          apartada.Reset(previo);
        } else {
          Agregar(previo);
          ObjetoConA();
        }
      }
      if (a_.ModoRelativo != 0 && a_.PalabraRelativa == -1 && a_.IndicadorRelativo == 0 && grupo == 2 &&
          !AntecedenteEsSujeto()) {
        return false;
      }
      if (PruebaDeVerbo(grupo, persona, marca)) break;
      if (apartada.get() == nullptr) return false;
      verboProbado_ = true;
    }
    PonerSujetoGuardado();
    PersonaDeSubjuntivo(grupo, persona);
    if (EsTipoDeClausulaConFrasePronominalInicial(tipo_) && !NombreDePersonaPermiteVerbo()) return false;
    const uint8_t lectura = e_->LecturaSeleccionada;
    const int32_t posicionDeVerbo = pos_;
    TNodoEsp* c = Clausula();
    TNodoEsp* verbo = nullptr;
    bool multipalabra = pasada_ == 1 && VerboDeExpresion(c, verbo);
    if (!multipalabra && !VerboSimple(c, lectura, marca, verbo)) return false;

    // What follows the verb; after a multi-word verb whose complement fails,
    // the verb is tried again as a single word.
    for (;;) {
      const int8_t r = Complemento(c, verbo, grupo, posicionDeVerbo);
      if (r > 0) break;
      if (r == 0 || !multipalabra) return false;
      multipalabra = false;
      QuitarVerboDeClausula(e_, c, verbo);
      pos_ = posicionDeVerbo;
      e_->LecturaSeleccionada = lectura;
      if (!VerboSimple(c, lectura, marca, verbo)) return false;
    }

    // A multi-word verb whose last word is followed by "que" is the start of
    // a que-clause, except for the types that take one.
    if (pasada_ == 1 && verbo->PalabraReferencia >= 0 && !EsTipoDeClausula20a24(tipo_)) {
      const int32_t cubiertas = ObtenerContadorDeLectura(e_, verbo->PrimeraPalabra, verbo->LecturaElegida);
      const int32_t q = verbo->PalabraReferencia + cubiertas - 1;
      const uint8_t seleccionada = e_->LecturaSeleccionada;
      const bool que = PalabraPuedeSerCategoria(ctx_, e_, q, 'B', 0) &&
                       LecturaTieneFormaEspanola(e_, q, e_->LecturaSeleccionada, "que");
      e_->LecturaSeleccionada = seleccionada;
      if (que) return false;
    }

    ConcordarCliticoConFuente(e_, verbo, a_.FuenteDeConcordancia, tipo_);

    // Roles.
    TNodoEsp* objeto = nullptr;
    TNodoEsp* subordinada = nullptr;
    TNodoEsp* conA = nullptr;
    if (AntecedenteEsObjeto(verbo)) {
      // "el libro que leí": the relative word, and so its antecedent, is the object.
      objeto = a_.Antecedente;
      conA = BuscarComplementoConA(c);
    } else if (EsTipoDeClausula25a37(tipo_)) {
      subordinada = BuscarSubclausulaTipo13(e_, c);
    } else {
      conA = BuscarComplementoConA(c);
      objeto = BuscarFrasePronominalDeClausula(e_, c);
      if (objeto == nullptr) objeto = inicial_.get();
      // "Juan tiene y vende coches": the object the verb shares with the
      // coordinated clause is the one its reading must take.
      if (objeto == nullptr) objeto = verbo->Anexo2;
    }

    // The subject's features on the verb.
    TNodoEsp* sujeto = HaySujetoEnCurso() ? SujetoEnCurso() : BuscarFraseNominalDeClausula(c);
    if (sujeto != nullptr) {
      verbo->TipoSemantico = ObtenerTipoSemanticoDeNodo(sujeto);
      verbo->Genero = GeneroDeVerboPorSujeto(ctx_, e_, verbo, sujeto, a_.ConservarSujetoDeContexto != 0);
      const TNodoEsp* primero = sujeto->PrimerHijo;
      const bool todos = primero != nullptr && primero->Tipo == nodo::kPronombre &&
                         (LecturaTieneFormaEspanola(e_, primero->PrimeraPalabra, primero->LecturaElegida, "todos") ||
                          LecturaTieneFormaEspanola(e_, primero->PrimeraPalabra, primero->LecturaElegida, "todas"));
      if (!todos || verbo->PersonaVerbo == 0) verbo->PersonaVerbo = ObtenerPersonaDeNodo(sujeto);
    } else if (EsTipoDeClausula16a19(tipo_)) {
      TNodoEsp* grupoDeComplementos = PrimeroDeTipo(c->PrimerHijo, nodo::kGrupoDeComplementos);
      if (grupoDeComplementos != nullptr && grupoDeComplementos->PrimerHijo != nullptr &&
          grupoDeComplementos->PrimerHijo->Tipo == nodo::kComparacion) {
        uint8_t genero = 0;
        int32_t tipoSemantico = 0;
        ObtenerGeneroYTipoDeAdjetivo(e_, grupoDeComplementos->PrimerHijo, genero, tipoSemantico);
        verbo->Genero = genero;
        verbo->TipoSemantico = static_cast<uint8_t>(tipoSemantico);
      }
    }

    const uint8_t revisar = RevisionDeCliticosDeVerbo(e_, a_, verbo, tipo_);
    const int32_t w = verbo->PrimeraPalabra;
    const bool reflexivo = EsVerboConCliticoReflexivo(e_, w, verbo->LecturaElegida);
    TEleccionDeVerbo el;
    el.Verbo = verbo;
    el.Sujeto = sujeto;
    el.Objeto = objeto;
    el.Subordinada = subordinada;
    el.ComplementoConA = conA;
    el.TipoDeClausula = tipo_;
    el.ModoRelativo = a_.ModoRelativo;
    el.IndicadorDeReconocedor = a_.IndicadorDeReconocedor;
    el.IndicadorVerbalA = a_.IndicadorVerbalA;
    el.IndicadorVerbalB = a_.IndicadorVerbalB;
    el.IndicadorVerbalC = a_.IndicadorVerbalC;
    el.IndicadorVerbalD = a_.IndicadorVerbalD;
    el.RevisarCliticos = revisar;
    el.Reflexivo = reflexivo;
    el.CliticoSimple = EsVerboTerceraPersonaConCliticoSimple(e_, w, verbo->LecturaElegida);
    el.Pasada = pasada_;
    el.Continuacion = verbo->PalabraReferencia;
    el.TiempoPedido = tiempo_;
    if (!ElegirLecturaVerbalPorTipo(ctx_, e_, el)) return false;
    c->LecturaNucleo = verbo->LecturaElegida;

    // Refused after all.
    const uint8_t r = verbo->LecturaElegida;
    if (grupo == 1 && TieneSePronominalLectura(e_, w, r) && EsTipoDeClausulaConSujetoUObjeto(tipo_) &&
        ObtenerSegundoRasgoDeLectura(e_, w, r) != 15) {
      return false;
    }
    if (a_.IndicadorDeReconocedor != 0 && grupo == 1 && EsTipoDeClausulaConFrasePronominalInicial(tipo_) &&
        ObtenerSubcategoriaDeLectura(e_, w, r) == 6) {
      return false;
    }
    if (pasada_ == 1 && verbo->PalabraReferencia < 0) return false;
    c->UltimaPalabra = pos_;
    if (!ValidarClausulaCandidata(ctx_, e_, c, pasada_)) return false;
    if (a_.MarcarSujetoPropio != 0 && EsTipoDeClausulaSinSujetoNiObjetoOConObjetoDeGrupo1o2(tipo_)) {
      PonerSujetoPropioDeNodo(verbo, ObtenerMarcaDeConcordanciaDeClausula(c) != 0 ? 0 : 1);
      ElegirPronombreSujetoPorPredicado(e_, c);
    }
    // The gap is the subject: English writes none of its own ("the man that
    // came").
    if (AntecedenteEsSujeto()) PonerSujetoAntecedente(e_, verbo, a_.Antecedente, 1);
    salida = clausula.Soltar();
    return true;
  }

  const TArgumentosDeClausula& a_;
  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
  uint8_t pasada_;
  uint8_t tipo_;
  uint8_t tiempo_;
  TNodoPropio mejor_;
  // The subject the clause's later steps read: a copy of the context's
  // subject, with the found subject's members added, or of the subject
  // found. Most attempts fail at the verb test, which reads only the
  // subject's person, type and first word, so that copy is made when a step
  // needs more or may change it: until then `sujetoPorCopiar_` is the
  // context's subject or the found subject in the clause (or in the memo,
  // not yet copied), which nothing changes meanwhile but its links to its
  // parent and siblings, and a copy never takes those.
  TNodoPropio sujetoEnCurso_;
  TNodoEsp* sujetoPorCopiar_ = nullptr;
  // A subject read from the memo and not yet copied (the memo's own node),
  // and the clause's child it goes after (nil: first).
  const TNodoEsp* sujetoGuardado_ = nullptr;
  TNodoEsp* anteriorAlSujeto_ = nullptr;
  TNodoPropio inicial_;
  // The clause of the attempt under way (Intento's own; nil inside until a
  // constituent joins it).
  TNodoPropio* clausulaEnCurso_ = nullptr;
  bool trasPalabraRelativa_ = false;
  bool trasNexo_ = false;
  TNodoEsp* fraseInicial_ = nullptr;
  // Where a multi-word verb's fixed words may stand before it (-1 none).
  int32_t continuacionAlternativa_ = -1;
  int32_t pos_ = 0;
  bool conATomado_ = false;
  bool segundaBarrida_ = false;
  // The subject's repair code for the noun-phrase recognizer (0 none).
  uint8_t reparacion_ = 0;
  // The repair the last subject found would take if its attempt fails,
  // judged when it is found: a failed attempt frees the subject with its
  // clause, and a copy kept for this alone cost most of a long parse.
  uint8_t reparacionPosible_ = 0;
  // The word after an adverb phrase was tried as the verb in this attempt.
  bool verboProbado_ = false;
  // 0 no "como" seen, 1 one that may coordinate, 2 read as a coordinator.
  uint8_t coordinacion_ = 0;
  uint8_t forzado_ = 0;
  uint8_t cubiertos_ = 0;
};

}  // namespace

void CubrirTipoSemantico(uint8_t s, uint8_t& cubiertos, uint8_t& forzado) {
  auto forzar = [&](uint8_t t) {
    if (forzado == 0) forzado = t;
  };
  switch (s) {
    case 0: cubiertos |= kTodos; break;
    case 1:
    case 2:
    case 3:
      cubiertos |= (cubiertos & Bit(s)) != 0 ? kTodos : Bit(s);
      forzar(s);
      break;
    case 4: cubiertos |= kCosa | kConcepto; forzar(2); break;
    case 5: cubiertos |= kTodos; forzar(3); break;
    case 6: cubiertos |= kCosa | kPersona; forzar(3); break;
    case 7: cubiertos |= kConcepto | kPersona; forzar(3); break;
    default: break;
  }
}

uint8_t SiguienteTipoForzado(uint8_t forzado, uint8_t& cubiertos) {
  if ((cubiertos & kTodos) == kTodos || forzado == 0) return 0;
  uint8_t siguiente = 0;
  switch (forzado) {
    case 1: siguiente = (cubiertos & kPersona) != 0 ? 2 : 3; break;
    case 2: siguiente = (cubiertos & kPersona) != 0 ? 1 : 3; break;
    default: siguiente = (cubiertos & kCosa) != 0 ? 2 : 1; break;
  }
  cubiertos |= Bit(siguiente);
  return siguiente;
}

void ConcordarCliticoConFuente(TRegGlobalEsp* e, TNodoEsp* verbo, TNodoEsp* fuente, uint8_t tipo) {
  if (verbo == nullptr || fuente == nullptr || tipo < 10 || tipo > 12) return;
  const uint8_t c = verbo->CliticoPrimero;
  const uint8_t p = ObtenerPersonaDeNodo(fuente);
  const uint8_t g = ObtenerGeneroDeNodo(fuente);
  if ((p == 3 && ((c == 7 && g == 2) || ((c == 3 || c == 8) && g == 1))) || (p == 6 && c == 6)) {
    PonerContextoVerbal(e, verbo, fuente);
    verbo->CliticoPrimero = ObtenerPronombreInglesDeNodo(e, fuente);
  }
}

uint8_t RevisionDeCliticosDeVerbo(TRegGlobalEsp* e, const TArgumentosDeClausula& a, const TNodoEsp* verbo,
                                  uint8_t tipo) {
  const int32_t w = verbo->PrimeraPalabra;
  const bool reflexivo = EsVerboConCliticoReflexivo(e, w, verbo->LecturaElegida);
  if (reflexivo && (tipo == 20 || tipo == 21) && !EsImaginarse(e, w, verbo->LecturaElegida)) return 0;
  if (a.ModoRelativo != 0 && a.PalabraRelativa != -1 && reflexivo &&
      (verbo->PersonaVerbo == 3 || verbo->PersonaVerbo == 6) &&
      ((tipo >= 2 && tipo <= 8) || tipo == 11 || tipo == 12)) {
    return 0;
  }
  return a.RevisarCliticos;
}

uint8_t GeneroDeVerboPorSujeto(TArchivosDiccionario* contexto, TRegGlobalEsp* e, const TNodoEsp* verbo,
                               const TNodoEsp* sujeto, bool conservarSujeto) {
  const uint8_t genero = ObtenerGeneroDeNodo(sujeto);
  if (!conservarSujeto || verbo == nullptr || verbo->PalabraReferencia < 0) return genero;
  const uint8_t seleccionada = e->LecturaSeleccionada;
  uint8_t resultado = genero;
  const int32_t adjetivo = verbo->PalabraReferencia;
  if (EsExpresionSerEstarConAdjetivo(contexto, e, verbo->PrimeraPalabra, verbo->LecturaElegida) &&
      PalabraPuedeSerCategoria(contexto, e, adjetivo, 'A', 0)) {
    resultado = ObtenerGeneroDeFormaDeLectura(e, adjetivo, e->LecturaSeleccionada);
  }
  e->LecturaSeleccionada = seleccionada;
  return resultado;
}

bool ConstruirClausulaDeTipoEnTiempo(const TArgumentosDeClausula& a, uint8_t pasada, uint8_t tipo,
                                     uint8_t tiempo, TNodoEsp*& clausula) {
  clausula = nullptr;
  if (a.Estado == nullptr || tipo == 0) return false;
  ++a.Estado->ClausulasConstruidas;
  a.Estado->ExpresionEncontrada = 0;
  Constructor c(a, pasada, tipo, tiempo);
  return c.Ejecutar(clausula);
}

bool ConstruirClausulaDeTipo(const TArgumentosDeClausula& a, uint8_t pasada, uint8_t tipo,
                             TNodoEsp*& clausula) {
  return ConstruirClausulaDeTipoEnTiempo(a, pasada, tipo, a.TiempoPedido, clausula);
}

bool QuitarVerboDeClausula(TRegGlobalEsp* e, TNodoEsp* clausula, TNodoEsp*& verbo) {
  if (clausula == nullptr || verbo == nullptr) return false;
  bool encontrado = false;
  TNodoEsp* previo = BuscarHermanoAnterior(clausula, verbo, encontrado);
  if (!encontrado) return false;
  if (previo != nullptr) {
    previo->Siguiente = nullptr;
  } else {
    clausula->PrimerHijo = nullptr;
  }
  LiberarListaDeNodos(e, verbo);
  verbo = nullptr;
  return true;
}

}  // namespace parlino
