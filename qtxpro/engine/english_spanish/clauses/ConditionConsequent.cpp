/*
 * Finds the word where the main clause of an "if" sentence begins and closes the condition there.
 * Each call of AnalizarThen makes a TThen, which first asks whether a "then" stands at or ahead of
 * the current word, and otherwise reads the subjects, verbs and complements around it. Those tests
 * yield a TDecision: go on, write "que" and restart the analysis, or close the condition in
 * Cerrar. The sentence state links the calls: PosicionDeThen remembers a "then" not yet reached,
 * and PosicionThen marks the consequent once begun. Cerrar may also call PonerSubjuntivo, which
 * shifts a verb's tense number.
 */
#include "qtxpro/engine/english_spanish/clauses/ConditionConsequent.h"

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/ConditionReader.h"
#include "qtxpro/engine/english_spanish/clauses/ConsequentStart.h"
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseForSubject.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/PredicateChains.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino {

// With restaurar at 0 the two flags move into the caller's bytes and are zeroed; any other value
// writes the bytes back. The restoring call therefore needs the same two variables that the saving
// call filled.
bool GuardarIndicadoresCondicionales(TRegGlobalIng* estado, uint8_t& subordinada,
                                     uint8_t& esperada, uint8_t restaurar) {
  if (restaurar == 0) {
    subordinada = estado->IndicadorThen;
    esperada = estado->ClausulaEsperada;
    estado->IndicadorThen = 0;
    estado->ClausulaEsperada = 0;
  } else {
    estado->IndicadorThen = subordinada;
    estado->ClausulaEsperada = esperada;
  }
  return true;
}

namespace {

// The subordinate-clause and clause-awaited flags are cleared while a subject is looked for and
// put back however the look ends.
class TSinIndicadoresCondicionales {
 public:
  explicit TSinIndicadoresCondicionales(TRegGlobalIng* e) : e_(e) {
    GuardarIndicadoresCondicionales(e_, subordinada_, esperada_, 0);
  }
  ~TSinIndicadoresCondicionales() {
    GuardarIndicadoresCondicionales(e_, subordinada_, esperada_, 1);
  }
  // A copy would hold the same saved bytes and write them back a second time when it ended,
  // possibly after the flags had changed.
  TSinIndicadoresCondicionales(const TSinIndicadoresCondicionales&) = delete;
  TSinIndicadoresCondicionales& operator=(const TSinIndicadoresCondicionales&) = delete;

 private:
  TRegGlobalIng* e_;
  uint8_t subordinada_ = 0;
  uint8_t esperada_ = 0;
};

// What a test at the current word decided: the answer is false; "que" was written before a
// that-clause (true, nothing closed); the consequent begins here unless a coordinating
// conjunction stands just before it; the consequent begins here whatever stands before it.
enum class TDecision : uint8_t { kNo, kQue, kConsecuente, kCerrar };

class TThen {
 public:
  TThen(TArchivosDiccionario* c, TRegGlobalIng* e, uint8_t que, int32_t& accion)
      : l_{{c, e}}, c_(c), e_(e), que_(que), accion_(accion) {}

  bool Analizar();

 private:
  // Read from the state at each use, since a commit can move the current word; a local p taken
  // earlier keeps the old position.
  int32_t P() const { return e_->PalabraActual; }
  int32_t V() const { return e_->VerboDeClausula; }
  bool Consecuente(int32_t verbo, int32_t q) const {
    return BuscarInicioDeConsecuente(c_, e_, verbo, q);
  }
  // A failed commit sets accion_ to 1, which lets the caller of AnalizarThen tell it from a plain
  // false, where accion stays 0.
  bool Confirmar(char letra, int32_t sentido) {
    e_->LetraPendiente = letra;
    e_->AcepcionPendiente = sentido;
    if (ConfirmarPalabraYAvanzar(c_, e_)) return true;
    accion_ = 1;
    return false;
  }
  void Anteponer(int32_t p, const char* texto) const {
    e_->Salidas[p].ClaseDeInsercion = 1;
    e_->Salidas[p].TextoInsertado.AssignPChar(texto);
  }
  bool BuscarThenAdelante();
  TDecision Pruebas();
  TDecision PosibleClausulaQue();
  TDecision SujetoSimple();
  TDecision SujetoConRelativa();
  bool CierraAntesDeConsecuente(int32_t fin) const;
  bool Cerrar();

  TLectorDeCondicion l_;
  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  // Nonzero lets Cerrar write "que" at PosicionDeQue; Pruebas zeroes it when the verb takes no
  // that-clause.
  uint8_t que_;
  int32_t& accion_;
};

// True means that "que" was written or the condition was closed. A "then" is looked for before
// IndicadorThen is consulted, so it closes the condition even with that flag at 0.
bool TThen::Analizar() {
  accion_ = 0;
  // Cerrar sets PosicionThen, so a condition already closed is not closed again at a later word.
  if (e_->PosicionThen >= 0) return false;
  const int32_t p = P();
  if (e_->PosicionDeThen == p) return Cerrar();
  if (e_->PosicionDeThen > p) return false;
  // The scan runs only while no position is known (-1). From word 4 with "then" at 9 it stores 9
  // and the next test returns false; at words 5 to 8 the stored position ends the call early, and
  // at 9 it closes the condition.
  if (e_->PosicionDeThen == -1 && BuscarThenAdelante()) return Cerrar();
  if (e_->PosicionDeThen > p) return false;
  if (e_->IndicadorThen == 0) return false;

  TDecision d = TDecision::kNo;
  if (l_.Es(p, 'C') && l_.Texto(p, "then")) {
    // The adverb itself is committed; the consequent begins at the next word.
    if (!Confirmar('C', e_->AcepcionEncontrada)) return false;
    d = TDecision::kConsecuente;
  } else {
    d = Pruebas();
  }
  if (d == TDecision::kQue) return true;
  if (d == TDecision::kNo) return false;
  // In "if he comes and she stays", a subject found at "she" follows "and", so it continues the
  // condition instead of opening the consequent.
  if (d == TDecision::kConsecuente && l_.Es(P() - 1, 'B', 1)) return false;
  return Cerrar();
}

// The scan ahead for a "then", up to the sentence's end or a bracket or bar sign; it records
// the "then" found. True when the current word is that "then".
bool TThen::BuscarThenAdelante() {
  const int32_t palabras = ContarPalabrasDeOracion(e_);
  for (int32_t q = P(); q < palabras; ++q) {
    if (l_.Es(q, 'N')) return false;
    if (l_.Es(q, 'C') && l_.Texto(q, "then")) {
      e_->PosicionDeThen = q;
      return q == P();
    }
  }
  return false;
}

TDecision TThen::Pruebas() {
  const int32_t p = P();
  const int32_t v = V();
  auto segunInicio = [&] {
    return e_->PosicionDeThen == p ? TDecision::kCerrar : TDecision::kNo;
  };
  if (ReconocerCondicionCoordinada(c_, e_, p)) return segunInicio();
  const bool coma = p > 0 && e_->LetrasAsignadas[p - 1] == ',';
  int32_t largo = 0;
  if (coma && v >= 0 && !l_.Serie(p - 1, 3, largo)) return TDecision::kCerrar;
  if (coma && v >= 0 && Consecuente(v, p - 1)) return segunInicio();
  int32_t cabeza = -1;
  // Subcategories above 7 are treated as taking no object, so a noun phrase right after such a
  // verb must belong to the consequent. SujetoSimple handles the verbs below 8, whose next noun
  // phrase may be their object.
  if (v >= 0 && ObtenerSubcategoriaAcepcion(e_, v, e_->AcepcionElegida[v]) > 7 &&
      !EsVerboConOracionQue(e_, v, e_->AcepcionElegida[v]) && v + 1 == p &&
      l_.Complemento(p, false, cabeza, true)) {
    que_ = 0;
    return TDecision::kCerrar;
  }
  if (v >= 0 && EsVerboConOracionQue(e_, v, e_->AcepcionElegida[v])) return PosibleClausulaQue();
  const TDecision d = SujetoSimple();
  return d;
}

// After the subject of a that-clause, whose verb group ends at `fin`: a consequent begins after
// the verb, its infinitive, its adjective phrase or its complements.
bool TThen::CierraAntesDeConsecuente(int32_t fin) const {
  // Each attempt starts the search just past what the verb can take. In "if you think he is right
  // he will come", counted from 0, fin is 4 ("is"), the adjective ends at 5 and the search starts
  // at 6.
  if (Consecuente(fin, fin + 1)) return true;
  int32_t largo = 0;
  if (l_.InfinitivoConTo(fin, largo)) return Consecuente(fin, fin + 1 + largo);
  int32_t adjetivo = -1;
  if (l_.Es(fin, 'K', 6) && l_.Adjetival(fin + 1, adjetivo)) return Consecuente(fin, adjetivo + 1);
  int32_t cabeza = -1;
  if (!l_.Complemento(fin + 1, true, cabeza)) return false;
  // A verb that takes an object and an infinitive may have a second complement, so the search is
  // tried after the first and then after the second.
  if (!l_.ObjetoEInfinitivo(fin)) return Consecuente(fin, cabeza + 1);
  if (Consecuente(fin, cabeza + 1)) return true;
  int32_t segunda = -1;
  return l_.Complemento(cabeza + 1, true, segunda) && Consecuente(fin, segunda + 1);
}

// The condition's verb takes a that-clause (*if you think he is right he will come*): a clause
// that closes before a consequent is the that-clause, and "que" goes before it.
TDecision TThen::PosibleClausulaQue() {
  const int32_t p = P();
  const bool conjuncion = l_.Es(p, 'B', 2);
  const int32_t sentidoConjuncion = e_->AcepcionEncontrada;
  const int32_t inicio = conjuncion ? p + 1 : p;
  int32_t fin = -1;
  bool extendido = false;
  // This reading counts only if a series or a complement carries it past its verb; otherwise the
  // plain reading below replaces fin.
  if (l_.Sujeto(5, inicio, fin, 0, 0, 1) && fin >= 0) {
    int32_t largo = 0;
    int32_t tras = fin + 1;
    if (l_.Serie(fin, 3, largo) && largo > 0) {
      fin += largo;
      extendido = true;
    } else if (BuscarFinDeComplemento(c_, e_, false, tras, 3, 0) && tras > fin + 1) {
      // The end found is one past the last word: with fin at 4 and tras moved to 7, fin becomes 6.
      fin = tras - 1;
      extendido = true;
    }
  }
  if (!extendido && !(l_.Sujeto(5, inicio, fin, 0, 0, 0) && fin >= 0)) return TDecision::kNo;
  BuscarPalabraAnterior(e_, p, 1);
  // With no consequent after it, this clause is itself the consequent.
  if (!CierraAntesDeConsecuente(fin)) return TDecision::kConsecuente;

  // The remembered "then" is carried across the restart, so later words still wait for it.
  const int32_t recordado = e_->PosicionDeThen;
  // The conjunction is committed first, so that "que" goes before the word after it.
  if (conjuncion && !Confirmar('B', sentidoConjuncion)) return TDecision::kNo;
  ReiniciarAnalisis(c_, e_, 1);
  e_->PosicionDeThen = recordado;
  Anteponer(P(), "que");
  e_->IndicadorThen2 = 0;
  return TDecision::kQue;
}

// A plain subject at the current word: does the consequent begin with it, or does the
// condition's clause go on?
TDecision TThen::SujetoSimple() {
  const int32_t p = P();
  const int32_t v = V();
  int32_t fin = -1;
  bool sujeto = false;
  {
    // The inner block ends the guard's life here, so the flags are back before the later tests
    // run.
    const TSinIndicadoresCondicionales sin(e_);
    sujeto = l_.Sujeto(5, p, fin, 0, 0, 0) && fin >= 0;
  }
  if (!sujeto) return SujetoConRelativa();
  const int32_t anterior = BuscarPalabraAnterior(e_, p, 1);
  int32_t cabeza = -1;
  // In "if he sees the man, she waits", p is 3, the complement ends at 4, the comma is 5 and a
  // subject starts at 6. "The man" is then the object of "sees", and the condition stays open.
  if (anterior == v && v >= 0 && ObtenerSubcategoriaAcepcion(e_, v, e_->AcepcionElegida[v]) < 8 &&
      l_.Complemento(p, true, cabeza) && l_.Es(cabeza + 1, ',')) {
    char letras[kMaxLetrasDePatronDeSondeo + 1] = {};
    uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};
    if (l_.Sujeto(5, cabeza + 2) ||
        ReconocerSerieDeVerbos(c_, e_, e_->CabezaDeComplemento + 1, 6, letras, sentidos)) {
      return TDecision::kNo;
    }
  }
  if (!l_.Comun(fin, 'K')) return TDecision::kConsecuente;
  // A consequent found after this subject's verb means that the subject still belongs to the
  // condition.
  if (Consecuente(fin, fin + 1)) return TDecision::kNo;
  int32_t largo = 0;
  int32_t adjetivo = -1;
  if (l_.InfinitivoConTo(fin, largo) || (l_.Es(fin, 'K', 6) && l_.Adjetival(fin + 1, adjetivo))) {
    return TDecision::kConsecuente;
  }
  if (l_.Complemento(fin + 1, true, cabeza)) {
    return l_.ObjetoEInfinitivo(fin) && Consecuente(fin, cabeza + 1) ? TDecision::kNo
                                                                     : TDecision::kConsecuente;
  }
  return l_.Mayor(fin, 'K', 7) ? TDecision::kConsecuente : TDecision::kNo;
}

// A subject read with the relative state set (*if he comes, the man who ...*).
TDecision TThen::SujetoConRelativa() {
  const int32_t p = P();
  int32_t fin = -1;
  bool sujeto = false;
  {
    const TSinIndicadoresCondicionales sin(e_);
    sujeto = l_.Sujeto(5, p, fin, 0, 0, 1) && fin >= 0;
  }
  if (!sujeto || !l_.Comun(fin, 'K')) return TDecision::kNo;
  int32_t n = fin + 1;
  SaltarDeterminanteYNombre(c_, e_, n);
  if (Consecuente(fin, n)) return TDecision::kNo;
  int32_t cabeza = -1;
  if (l_.ObjetoEInfinitivo(fin) && l_.Complemento(fin + 1, true, cabeza)) {
    n = cabeza + 1;
    SaltarDeterminanteYNombre(c_, e_, n);
    if (Consecuente(fin, n)) return TDecision::kNo;
  }
  int32_t largo = 0;
  int32_t tras = n;
  if (l_.Serie(n - 1, 3, largo) || BuscarFinDeComplemento(c_, e_, false, tras, 3, 0)) {
    return TDecision::kConsecuente;
  }
  return TDecision::kNo;
}

// The consequent begins at the current word: the condition is closed.
bool TThen::Cerrar() {
  const int32_t p = P();
  const int32_t v = V();
  const int32_t anterior = BuscarPalabraAnterior(e_, p, 1);
  // The verb stands directly before the consequent, so its sense is chosen again. This comes
  // before the tense is read below, because that reading uses the chosen sense.
  if (anterior == v && v >= 0 && e_->NivelDeSujetoActual == 0) {
    const int32_t clase = ObtenerClaseDeConjugacion(e_, v);
    ElegirAcepcionDeVerboParaComplemento(c_, e_, v, clase, 1, 0);
    ElegirAcepcionParaTipoDeSujeto(c_, e_, v, clase,
                                   e_->RanurasDeSujeto.TipoDeSujeto[e_->NivelDeSujetoActual], 0);
  }
  if (que_ != 0 && e_->PosicionDeQue >= 0) Anteponer(e_->PosicionDeQue, "que");
  MarcarGerundiosPendientes(e_);
  if (v >= 0 && e_->PosicionAdverbiosDeGrado >= 0) {
    const int32_t t = ObtenerTiempoVerbalAcepcion(e_, v, e_->AcepcionElegida[v]);
    int32_t fin = -1;
    // PonerSubjuntivo also sees PosicionAdverbiosDeGrado at 0 or more, so unless the tense is
    // forced, 2 and 3 both end as 8, and 11 and 12 as 17.
    if ((t == 2 || t == 3 || t == 11 || t == 12) && l_.Sujeto(5, p, fin, 0, 0, 1) && fin >= 0 &&
        (l_.Forma(fin, 'K', tiempo::kFuturo) || l_.Forma(fin, 'K', tiempo::kCondicional))) {
      PonerSubjuntivo(c_, e_, v, 1, e_->AcepcionElegida[v]);
    }
  }
  const bool trasThen = anterior >= 0 && l_.PrimerTexto(anterior, "then");
  const bool trasComa = anterior >= 0 && l_.PrimerTexto(anterior, ",");
  ReiniciarAnalisis(c_, e_, 1);
  e_->GeneroLlevado = 0;
  // Written after the restart, with p taken before it, so that these values stand for the next
  // call.
  e_->PosicionThen = p;
  e_->PosicionDeThen = -1;
  // After a comma the inserted word brings none of its own; elsewhere it supplies one.
  if (!trasThen && e_->IndicadorThen3 != 0) Anteponer(p, trasComa ? "entonces" : ", entonces");
  e_->IndicadorThen2 = 0;
  e_->IndicadorThen3 = 0;
  e_->ConsecuenteIniciado = 1;
  return true;
}

}  // namespace

bool AnalizarThen(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t que,
                  int32_t& accion) {
  return TThen(contexto, estado, que, accion).Analizar();
}

// Leaves the verb untouched when the state is null, the position is outside the sentence, the
// tense is forced (not 255) or the tense has no entry in the switch.
void PonerSubjuntivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                     uint8_t raiseFlag, int32_t acepcion) {
  TRegGlobalIng* e = estado;
  if (e == nullptr || posicion < 0 || posicion >= ContarPalabrasDeOracion(e)) return;
  if (e->TiempoForzado[posicion] != 255) return;
  int32_t t = ObtenerTiempoVerbalAcepcion(e, posicion, acepcion);
  // The shifts map 1, 2, 3 to 6, 7, 8 and 10, 11, 12 to 15, 16, 17, while 5 goes to 8 and 14 to
  // 17.
  switch (t) {
    case 5:
    case 14: t += 3; break;
    case 1:
    case 2:
    case 3:
    case 10:
    case 11:
    case 12: t += 5; break;
    default: return;
  }
  const int32_t clase = e->ValorVerboDeClausula3;
  // The past subjunctive of a condition; 8 and 17 are already the furthest.
  if (((clase == 1 && raiseFlag != 0) || clase == 2 || e->PosicionAdverbiosDeGrado >= 0) &&
      t != 8 && t != 17) {
    // For example, tense 1 becomes 6 above and 7 here.
    ++t;
  }
  PonerTiempoVerbalAcepcion(e, posicion, acepcion, static_cast<uint8_t>(t));
  // Steps back over words lettered 'C' to find a "to" with "no" or "not" before it. Stopping at 0
  // keeps the look at i - 1 inside the sentence.
  int32_t i = posicion - 1;
  while (i > 0 && e->LetrasAsignadas[i] == 'C') --i;
  if (i > 0 && EsPreposicionTo(contexto, e, i, e->AcepcionElegida[i]) &&
      e->LetrasAsignadas[i - 1] == ' ' &&
      (EsTextoInglesAcepcion(e, i - 1, 0, "no") || EsTextoInglesAcepcion(e, i - 1, 0, "not"))) {
    PonerModoDePersonaAcepcion(e, posicion, acepcion, 1);
  }
}

}  // namespace parlino
