/*
 * Builds the infinitive clause below a governing verb or noun, and remembers each outcome past the
 * entry test in a memo table. ReconocerClausulaDeInfinitivo drives one Infinitiva object through a
 * fixed order: entry test, memo key, lookup and, on a miss, the build. The build moves a word
 * cursor over an optional object with "a", an introducer, the verb and its complements, then
 * settles the verb's reading against what was found. Reading tests report the reading they matched
 * through the shared sentence state, so the order of those tests matters.
 */
#include "qtxpro/engine/spanish_in/parser/NonFiniteClauses.h"

#include <array>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/english_out/TreeNodes.h"
#include "qtxpro/engine/spanish_in/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_in/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_in/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_in/parser/ClauseVerbChecks.h"
#include "qtxpro/engine/spanish_in/parser/ComplementCollector.h"
#include "qtxpro/engine/spanish_in/parser/ComplementGroupRecognizer.h"
#include "qtxpro/engine/spanish_in/parser/MemoLookups.h"
#include "qtxpro/engine/spanish_in/parser/MemoTables.h"
#include "qtxpro/engine/spanish_in/parser/MultiWordVerbExpressions.h"
#include "qtxpro/engine/spanish_in/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_in/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_in/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_in/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_in/parser/VerbReadingSelection.h"
#include "qtxpro/engine/spanish_in/parser/WordNodes.h"

namespace parlino {

namespace {

// Memo kinds count from 1, so kind 10 lives in slot 9 of the table array.
constexpr uint8_t kMemo = 10;
// Zero is a real tense code here, while the expression arguments default to -1, so the tense has
// to be set explicitly in every request.
constexpr uint8_t kInfinitivo = 0;


// One object serves one attempt at one position. Construir moves pos_ and does not put it back on
// failure, so a second attempt needs a new object.
class Infinitiva {
 public:
  Infinitiva(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p, const TArgumentosDeInfinitiva& a)
      : ctx_(ctx), e_(e), pos_(p), a_(a), sujeto_(a.Sujeto) {
    // Group 0 lifts the subcategory restriction, so in pass 1 the group test accepts the same
    // infinitives as the plain one.
    clase_ = a.Pasada == 1 ? 0 : static_cast<uint8_t>(ObtenerGrupoDeTipoDeClausula(a.TipoDeClausula));
    const TNodoEsp* v = a.VerboRector;
    // A governing verb that ends in a preposition of its own ("tratar de")
    // does not hand its subject down, unless that is "a" or "para".
    if (v != nullptr && LecturaTerminaEnPreposicion(e, v->PrimeraPalabra, v->LecturaElegida) &&
        !TerminaFormaEspanolaDeLecturaEn(e, v->PrimeraPalabra, v->LecturaElegida, 2, " a") &&
        !TerminaFormaEspanolaDeLecturaEn(e, v->PrimeraPalabra, v->LecturaElegida, 5, " para")) {
      sujeto_ = nullptr;
    }
  }

  // A cheap filter that builds nothing. It may let through words that Construir later rejects, but
  // whatever it refuses is never built or remembered.
  bool PuedeEmpezar() {
    const int32_t p = pos_;
    if (a_.ObjetoConA && PalabraPuedeSerCategoriaConForma(ctx_, e_, p, 'G', 0, {"a"})) return true;
    if (EsInfinitivoDelGrupo(p)) return true;
    const TNodoEsp* v = a_.VerboRector;
    // The clitic value carries a person in its multiples of 20: 65 / 20 gives 3 and matches person
    // 3. Person 0 is excluded first, because values below 20 also divide to 0 and would match it.
    if (v != nullptr && v->PersonaVerbo != 0 &&
        ObtenerCliticosDeLectura(e_, v->PrimeraPalabra, v->LecturaElegida) / 20 == v->PersonaVerbo) {
      return true;
    }
    if (PalabraPuedeSerCategoriaConForma(ctx_, e_, p, 'B', 2, {"que"}) && EsInfinitivo(p + 1)) return true;
    return PalabraPuedeSerCategoria(ctx_, e_, p, 'G', 0) && EsInfinitivo(p + 1);
  }

  // Gathers what tells one call from another at the same position. The subject is sujeto_, after
  // the constructor may have dropped it, not the one passed in. Nivel takes no part. An argument
  // that changes the result must be added here, or the memo could answer for a different call. The
  // arrays are members so that they last as long as the object.
  TLlamadaMemo Llamada() {
    bytes_ = {a_.TipoDeClausula, a_.ModoRelativo, a_.IndicadorDeReconocedor, a_.Pasada,
              static_cast<uint8_t>(a_.ObjetoConA), a_.PronombreImplicito, static_cast<uint8_t>(a_.Reflexivo),
              static_cast<uint8_t>(a_.CualquierInfinitivo), a_.TipoRector, a_.IndicadorA, a_.IndicadorB};
    nodos_ = {sujeto_, a_.Antecedente};
    TLlamadaMemo l;
    l.Bytes = bytes_;
    l.Personales = nodos_;
    l.Resumido = a_.VerboRector;
    return l;
  }

  // The clause stays with its TNodoPropio owner until Soltar, so the early returns need no cleanup
  // of their own and leave salida nil.
  bool Construir(TNodoEsp*& salida) {
    salida = nullptr;
    TNodoPropio clausula(e_, CrearNodo(e_, nodo::kClausulaInfinitiva, 0));
    TNodoEsp* c = clausula.get();
    c->PrimeraPalabra = pos_;
    c->TipoDePatron = a_.TipoDeClausula;
    TNodoEsp* conA = nullptr;
    // If no noun phrase follows, this is not a failure: the cursor stays on "a", which Introductor
    // can still take. With "a Juan" at word 4, two words are counted and the cursor goes to 6.
    if (a_.ObjetoConA && PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_, 'G', 0, {"a"})) {
      TArgumentosDeFraseNominal f;
      f.Nivel = a_.Nivel;
      if (ReconocerFraseNominalEspanola(ctx_, e_, pos_, conA, f) && conA != nullptr) {
        conA->Tipo = nodo::kAConFraseNominal;
        pos_ += ContarPalabrasDeNodo(conA);
        AgregarHijoPartido(c, conA, nodo::kRelativaQuienComo);
      } else {
        conA = nullptr;
      }
    }
    // The implicit subject needs the governing verb's word, hence the nil test. It only serves as
    // context below and is not added as a child, so its owner keeps it until the method ends.
    const bool conImplicito = conA == nullptr && a_.PronombreImplicito != 0 && a_.VerboRector != nullptr;
    TNodoPropio implicito(e_, conImplicito ? CrearNodoSujetoImplicito(e_, a_.PronombreImplicito,
                                                                  a_.VerboRector->PrimeraPalabra, 255)
                                      : nullptr);
    // The order of preference is the object with "a", the implicit pronoun, then the antecedent.
    // The antecedent counts only when no pronoun code and no recognizer flag is set; otherwise the
    // context stays nil.
    TNodoEsp* contextoDeSujeto = conA;
    if (conImplicito) {
      contextoDeSujeto = implicito.get();
    } else if (conA == nullptr && a_.PronombreImplicito == 0 && a_.IndicadorDeReconocedor == 0) {
      contextoDeSujeto = a_.Antecedente;
    }
    // An infinitive of the right group needs no introducer. After an introducer any infinitive
    // will do, which is why the next line tests both ways.
    if (!EsInfinitivoDelGrupo(pos_) && !Introductor(c, conA != nullptr)) return false;
    if (!EsInfinitivo(pos_) && !EsInfinitivoDelGrupo(pos_)) return false;
    // Read straight after the tests, since a further reading test could replace the selected
    // reading.
    const uint8_t lectura = e_->LecturaSeleccionada;
    TNodoEsp* verbo = nullptr;
    if (a_.Pasada == 1) {
      TArgumentosDeVerboDeExpresion x;
      x.PosicionDelVerbo = pos_;
      x.Continuacion = pos_ + 1;
      x.ModoRelativo = a_.ModoRelativo;
      x.IndicadorDeReconocedor = a_.IndicadorDeReconocedor;
      x.Sujeto = sujeto_;
      x.TipoDeClausula = a_.TipoDeClausula;
      x.Pasada = 1;
      x.IndicadorF = a_.PronombreImplicito;
      x.IndicadorSe = a_.Reflexivo ? 1 : 0;
      x.TiempoPedido = kInfinitivo;
      x.Nivel = a_.Nivel;
      const int32_t inicio = pos_;
      // The call takes pos_ by reference, so a refusal restores it before the one-word verb node
      // is made below.
      if (!ReconocerVerboDeExpresion(ctx_, e_, x, c, verbo, pos_)) {
        verbo = nullptr;
        pos_ = inicio;
      }
    } else {
      TComprobacionDeVerbo cv;
      cv.Sujeto = sujeto_;
      cv.ModoRelativo = a_.ModoRelativo;
      cv.TipoDeClausula = a_.TipoDeClausula;
      cv.TiempoPedido = kInfinitivo;
      // Outside pass 1 the reading must fit the subject and clause type before a verb node is
      // created.
      if (!ComprobarVerboDeClausula(e_, pos_, lectura, cv)) return false;
    }
    if (verbo == nullptr) {
      verbo = CrearNodoVerbo(e_, pos_, lectura, 0);
      AgregarHijo(c, verbo);
      ++pos_;
    }
    TContextoDeClausula cc;
    cc.Contexto = ctx_;
    cc.Estado = e_;
    cc.Pasada = a_.Pasada;
    cc.TipoDeClausula = a_.TipoDeClausula;
    cc.Sujeto = contextoDeSujeto;
    cc.Verbo = verbo;
    // The conditional operator binds more loosely than ||, so any one of the three conditions
    // gives 1.
    cc.IndicadorA = a_.IndicadorA != 0 || a_.TipoRector == 36 || a_.TipoRector == 37 ? 1 : 0;
    cc.IndicadorB = a_.IndicadorB;
    cc.ModoRelativo = a_.ModoRelativo;
    cc.Nivel = a_.Nivel + 1;
    TNodoEsp* complemento = nullptr;
    bool hay = ReconocerGrupoDeComplementos(cc, pos_, complemento);
    // Type 2 gets a second try with IndicadorF set; other types fail at once.
    if (!hay && a_.TipoDeClausula == 2) {
      cc.IndicadorF = 1;
      hay = ReconocerGrupoDeComplementos(cc, pos_, complemento);
    }
    if (!hay) {
      LiberarListaDeNodos(e_, complemento);
      return false;
    }
    // UltimaPalabra is one past the last word: a complement from 6 to 8 covers words 6 and 7, and
    // the cursor goes to 8. An implicit complement, whose end lies before its start, is attached
    // without moving the cursor and marks the clause as implicit. Anything else is empty and
    // released.
    if (complemento != nullptr && complemento->PrimeraPalabra < complemento->UltimaPalabra) {
      pos_ = complemento->UltimaPalabra;
      AgregarHijo(c, complemento);
    } else if (complemento != nullptr && complemento->Implicito != 0 &&
               complemento->UltimaPalabra < complemento->PrimeraPalabra) {
      AgregarHijo(c, complemento);
      c->Implicito = 1;
    } else {
      LiberarListaDeNodos(e_, complemento);
    }
    // The reading is chosen last because these searches look through the clause's children, which
    // must already be attached.
    TEleccionDeVerbo el;
    el.Verbo = verbo;
    el.Sujeto = sujeto_;
    el.ComplementoConA = BuscarComplementoConA(c);
    if (EsTipoDeClausula25a37(a_.TipoDeClausula)) {
      el.Subordinada = BuscarSubclausulaTipo13(e_, c);
    } else {
      el.Objeto = BuscarFrasePronominalDeClausula(e_, c);
      if (el.Objeto == nullptr) el.Objeto = contextoDeSujeto;
    }
    el.TipoDeClausula = a_.TipoDeClausula;
    el.ModoRelativo = a_.ModoRelativo;
    el.IndicadorDeReconocedor = a_.IndicadorDeReconocedor;
    el.IndicadorVerbalB = 1;
    el.IndicadorVerbalC = 1;
    el.Reflexivo = EsVerboConCliticoReflexivo(e_, verbo->PrimeraPalabra, verbo->LecturaElegida);
    el.CliticoSimple = EsVerboTerceraPersonaConCliticoSimple(e_, verbo->PrimeraPalabra, verbo->LecturaElegida);
    el.Pasada = a_.Pasada;
    el.TiempoPedido = kInfinitivo;
    if (!ElegirLecturaVerbalPorTipo(ctx_, e_, el)) return false;
    // Copied after the choice, so that a reading it sets on the verb reaches the clause head too.
    c->PalabraNucleo = verbo->PrimeraPalabra;
    c->LecturaNucleo = verbo->LecturaElegida;
    c->UltimaPalabra = pos_;
    salida = clausula.Soltar();
    return true;
  }

 private:
  bool EsInfinitivo(int32_t p) { return PalabraPuedeSerCategoriaConTiempo(ctx_, e_, p, 'J', kInfinitivo, 0, 0); }
  bool EsInfinitivoDelGrupo(int32_t p) {
    return PalabraPuedeSerCategoriaConTiempo(ctx_, e_, p, 'J', kInfinitivo, 0, a_.CualquierInfinitivo ? 0 : clase_);
  }

  // "que" or a preposition before the infinitive; a preposition the
  // governing verb takes itself writes no English of its own.
  bool Introductor(TNodoEsp* c, bool conA) {
    TNodoEsp* n = nullptr;
    if (PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_, 'B', 2, {"que"}) && EsInfinitivo(pos_ + 1)) {
      // Repeated because the infinitive test on the next word came in between, and
      // LecturaSeleccionada must again be that of "que".
      PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_, 'B', 2, {"que"});
      n = CrearHojaDePalabra(e_, nodo::kConjuncion, pos_, e_->LecturaSeleccionada);
      n->Oculto = 1;
    } else if (PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_, 'G', 0, {"a", "para", "de", "en", "por"}) &&
               EsInfinitivo(pos_ + 1)) {
      PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_, 'G', 0, {"a", "para", "de", "en", "por"});
      const uint8_t lectura = e_->LecturaSeleccionada;
      n = CrearHojaDePalabra(e_, nodo::kPreposicion, pos_, lectura);
      const TNodoEsp* v = a_.VerboRector;
      const auto codigo = static_cast<uint8_t>(ObtenerCodigoDePreposicionDeLectura(e_, pos_, lectura));
      // "por" is hidden even without a governing verb; the other prepositions only when that verb
      // takes them.
      if ((v != nullptr && PalabraPuedeSerCategoriaConRasgoDeSubcategoria(ctx_, e_, v->PrimeraPalabra, 'J', codigo)) ||
          LecturaTieneFormaEspanola(e_, pos_, lectura, "por")) {
        n->Oculto = 1;
      }
    } else {
      return false;
    }
    AgregarHijo(c, n);
    ++pos_;
    // The governing verb's clitic belongs to the infinitive only without an
    // introducer.
    return a_.VerboRector == nullptr || a_.VerboRector->CliticoPrimero == 0 || conA;
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
  int32_t pos_;
  // Held by reference: the arguments must outlive the object.
  const TArgumentosDeInfinitiva& a_;
  TNodoEsp* sujeto_;
  uint8_t clase_ = 0;
  std::array<uint8_t, 11> bytes_{};
  std::array<const TNodoEsp*, 2> nodos_{};
};

}  // namespace

bool ReconocerClausulaDeInfinitivo(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t posicion,
                                   const TArgumentosDeInfinitiva& a, TNodoEsp*& salida) {
  salida = nullptr;
  if (e == nullptr) return false;
  Infinitiva inf(ctx, e, posicion, a);
  if (!inf.PuedeEmpezar()) return false;
  const TLlamadaMemo llamada = inf.Llamada();
  TColeccion*& tabla = e->Memos[kMemo - 1];
  // A remembered nil is a known failure, so a hit can also answer false.
  if (BuscarEnMemo10(e, tabla, posicion, llamada, nullptr, salida)) return salida != nullptr;
  TFirmaMemo* firma = CrearFirmaMemo(e, kMemo, posicion, llamada);
  const bool hecha = inf.Construir(salida);
  TNodoEsp* copia = nullptr;
  // The caller gets the built tree and the memo a separate copy, so later changes to one do not
  // reach the other. A failed build stores nil.
  if (hecha) CopiarArbol(e, salida, copia, false, nullptr);
  GuardarEnMemo(e, tabla, posicion, firma, kMemo, copia);
  return hecha;
}

// TODO(ReconocerClausulaDeGerundio): not built yet; answers "nothing decided".
bool ReconocerClausulaDeGerundio(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, int32_t, uint8_t,
                                 int32_t, int32_t&) {
  return {};
}

// TODO(ReconocerClausulaDeParticipio): not built yet; answers "nothing decided".
bool ReconocerClausulaDeParticipio(int32_t) { return {}; }

}  // namespace parlino
