/*
 * Decides whether the current English word is committed as a conjunction, preposition, adverb or
 * adjective, and returns a code that tells the caller where to go next. Control enters at a step
 * such as G and passes by tail calls through F and H towards K, P and Q. The steps share the turn
 * object v, which holds the subject and verb findings and the last pattern, and the sentence state
 * e. Category probes leave the matching sense in AcepcionEncontrada, so a step must make it
 * pending before another probe replaces it. A failed commit ends the turn with kNuevaVuelta.
 */
#include "qtxpro/engine/english_spanish/word_order/DegreeDispatcherSteps.h"

#include <algorithm>
#include <cstring>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"
#include "qtxpro/engine/english_spanish/clauses/ConsequentStart.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/clauses/EllipticalAuxiliary.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/SubjunctiveAfterConjunctions.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ConjunctionPunctuationStep.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseOpeners.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/DegreeAdverbs.h"
#include "qtxpro/engine/english_spanish/word_order/DerivedSenses.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/VerbGroupInflection.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

// ---- the turn's shared reading helpers

int32_t TVueltaDeGrado::W() const { return e->PalabraActual; }

// Steps probe neighbours such as w + 2 without checking the sentence limits, so a position out of
// range simply fails here. A match also sets AcepcionEncontrada, which is why some steps call Es
// as a bare statement: it selects a sense again after other probes have replaced it.
bool TVueltaDeGrado::Es(int32_t p, char letra, uint8_t sub) const {
  return p >= 0 && p <= kUltimaPalabra && PuedeSerCategoria(c, e, p, letra, sub);
}
bool TVueltaDeGrado::Mayor(int32_t p, char letra, uint8_t sub) const {
  return p >= 0 && p <= kUltimaPalabra && PuedeSerCategoriaConSubcategoriaMayor(c, e, p, letra, sub);
}
bool TVueltaDeGrado::Subclase(int32_t p, char letra, uint8_t clase) const {
  return p >= 0 && p <= kUltimaPalabra && PuedeSerCategoriaConSubclase(c, e, p, letra, clase);
}
bool TVueltaDeGrado::Forma(int32_t p, char letra, uint8_t forma) const {
  return p >= 0 && p <= kUltimaPalabra &&
         PuedeSerCategoriaConTiempoComparado(c, e, p, letra, forma, 0);
}
// Compares the sense that the last probe found, so it is meaningful only straight after a
// successful probe of the same position p.
bool TVueltaDeGrado::Hallado(int32_t p, const char* texto) const {
  return p >= 0 && EsTextoInglesAcepcion(e, p, e->AcepcionEncontrada, texto);
}
// Reads sense 0 of the word, whatever the last probe found, so unlike Hallado it can be called at
// any point.
bool TVueltaDeGrado::Primera(int32_t p, const char* texto) const {
  return p >= 0 && p <= kUltimaPalabra && EsTextoInglesAcepcion(e, p, 0, texto);
}
bool TVueltaDeGrado::PendienteEs(const char* texto) const {
  return EsTextoInglesAcepcion(e, W(), e->AcepcionPendiente, texto);
}
// Depends on the last probe, like Hallado. A positive count of extra words means that the found
// sense is a multiword expression.
bool TVueltaDeGrado::Extendida(int32_t p) const {
  return ObtenerPalabrasExtraAcepcion(e, p, e->AcepcionEncontrada) > 0;
}
void TVueltaDeGrado::Pendiente(char letra, int32_t acepcion) const {
  e->LetraPendiente = letra;
  e->AcepcionPendiente = static_cast<uint8_t>(acepcion);
}
void TVueltaDeGrado::PendienteHallada(char letra) const { Pendiente(letra, e->AcepcionEncontrada); }
bool TVueltaDeGrado::Confirmar() const { return ConfirmarPalabraYAvanzar(c, e); }
bool TVueltaDeGrado::ConfirmarComo(char letra) const {
  PendienteHallada(letra);
  return Confirmar();
}
// Commits the word together with whatever patron and sentidos hold now, so no other pattern or run
// probe may come between filling them and this call.
bool TVueltaDeGrado::ConfirmarConPatron() const {
  return ConfirmarPalabraYPatron(c, e, patron, sentidos);
}

// The pattern is emptied before the probe and again on failure, so a failed run has length 0.
// Callers use the length as the distance from p to the verb that ends the run: with p = 4 and a
// pattern of two letters the verb is word 6.
bool TVueltaDeGrado::Serie(int32_t p, int32_t k, int32_t m, int32_t* largo) {
  patron[0] = '\0';
  int32_t forma = 0;
  const bool hay = p >= 0 && ReconocerSerieDeAdverbios(c, e, p, m, k, patron, sentidos, forma);
  if (!hay) patron[0] = '\0';
  if (largo != nullptr) *largo = static_cast<int32_t>(std::strlen(patron));
  return hay;
}
// Writes *fin in every case; it is -1 when p is out of range and the recognizer is not run.
bool TVueltaDeGrado::Frase(int32_t p, uint8_t d, uint8_t n, int32_t* fin) const {
  int32_t f = -1;
  const bool hay = p >= 0 && p <= kUltimaPalabra && ReconocerFraseNominal(c, e, p, p, f, d, n);
  if (fin != nullptr) *fin = f;
  return hay;
}
// Unlike Frase, an out-of-range p returns before *fin is written, so the caller must initialise
// it.
bool TVueltaDeGrado::Sujeto(uint8_t modo, int32_t p, int32_t* fin, int32_t numero) const {
  if (p < 0 || p > kUltimaPalabra) return false;
  int32_t f = -1;
  uint8_t predicado = 0;
  const bool hay = ReconocerSujeto(c, e, modo, 0, 0, f, predicado, p, numero, 0, 0);
  if (fin != nullptr) *fin = f;
  return hay;
}
bool TVueltaDeGrado::GrupoVerbal(int32_t p) const {
  return p >= 0 && p <= kUltimaPalabra && ReconocerGrupoVerbal(c, e, -1, p, 3, 0);
}
// Overwrites the pattern left by Serie or by an earlier Patron call. Take the run length before
// calling this.
bool TVueltaDeGrado::Patron(const char* letras, const char* digitos, int32_t k) {
  patron[0] = '\0';
  return ProbarPatronDeCategorias(c, e, letras, digitos, k, patron, sentidos);
}
int32_t TVueltaDeGrado::Anterior(int32_t p) const { return BuscarPalabraAnterior(e, p, 1); }
// Gives '\0' at the start of the sentence, so a test for equality with a letter fails there, while
// a test such as != 'G' succeeds.
char TVueltaDeGrado::LetraAnterior(int32_t p) const {
  const int32_t a = Anterior(p);
  return a >= 0 ? e->LetrasAsignadas[a] : '\0';
}
bool TVueltaDeGrado::Abierta(int32_t p, char letra) const {
  return p >= 0 && EsPalabraIndeterminada(e, p, letra);
}
// The mark is written only when a level was really opened. Writing it after a refusal would
// overwrite the mark of the level that was already current.
void TVueltaDeGrado::AbrirNivel(uint8_t marca) const {
  if (AbrirNivelDeClausula(c, e)) e->NivelesDeClausula[e->ProfundidadDeClausula].MarcaDeNivel = marca;
}
// Changes the pending sense but not the pending letter, so the caller must have set the matching
// letter before. When there is no such translation the pending sense stays as it was.
bool TVueltaDeGrado::ElegirPorTraduccion(int32_t p, const char* texto, char letra) const {
  const uint8_t s = BuscarAcepcionPorTraduccion(e, p, texto, letra);
  if (s == kSinAcepcion) return false;
  e->AcepcionPendiente = s;
  return true;
}
int32_t TVueltaDeGrado::InicioDeClausula() const {
  return e->NivelesDeClausula[e->ProfundidadDeClausula].InicioDeClausula;
}
// Used after a multiword entry has been joined or split and the analysis start restored. The
// caller must read the clause start before that change. With a start of 3, the result is 17 if the
// current word is 3 again and the restart position is at most 3; otherwise a new turn begins.
int32_t TVueltaDeGrado::TrasUnion(int32_t inicioDeClausula) const {
  RestaurarInicioDeAnalisis(c, e);
  return W() == inicioDeClausula && e->PosicionDeReinicio <= W() ? 17 : kNuevaVuelta;
}
// Person 0 in the first slot means that no subject is recorded yet, and this alone decides on
// which side of the subject the preposition is noted.
void TVueltaDeGrado::MarcarPreposicion() const {
  if (e->RanurasDeSujeto.PersonaDeSujeto[0] == 0) {
    e->PreposicionAntesDeSujeto = 1;
  } else {
    e->PreposicionTrasSujeto = 1;
  }
}
// Gives the word before w a new reading by writing the committed arrays directly, so the current
// position does not move. Nouns and words without a letter keep their reading, and so does "but".
// A subordinating reading wins over a prepositional one, which is tried only when exigirB2 is
// false.
void TVueltaDeGrado::RelectorAnterior(int32_t w, bool exigirB2) const {
  const int32_t a = Anterior(w);
  if (a < 0) return;
  const char letra = e->LetrasAsignadas[a];
  if (letra == '\0' || letra == ' ' || letra == 'H') return;
  if (!Primera(a, "but") && Es(a, 'B', 2)) {
    e->LetrasAsignadas[a] = 'B';
    e->AcepcionElegida[a] = static_cast<uint8_t>(e->AcepcionEncontrada);
  } else if (!exigirB2 && !Primera(a, "but") && Es(a, 'G')) {
    e->LetrasAsignadas[a] = 'G';
    e->AcepcionElegida[a] = static_cast<uint8_t>(e->AcepcionEncontrada);
  }
}
bool TVueltaDeGrado::AlsoSelfPlease(int32_t desde, int32_t hasta, uint8_t modo,
                                    int32_t& informe) {
  uint8_t movido = 0;
  TPatronCoordinado coordinado;
  informe = 0;
  const bool aplica = AplicarReglasAlsoSelfPlease(c, e, movido, modo, coordinado, informe, 1, 0,
                                                   desde, hasta);
  // The length is capped to leave room for the terminator in patron. The copy is made whether or
  // not the rule applied, so an earlier pattern in v is lost even when the result is false.
  const int32_t n = std::min<int32_t>(coordinado.Largo(), kMaxLetrasDePatronDeSondeo);
  std::memcpy(patron, coordinado.Letras, static_cast<std::size_t>(n));
  std::memcpy(sentidos, coordinado.Acepciones, static_cast<std::size_t>(n));
  patron[n] = '\0';
  return aplica;
}
bool TVueltaDeGrado::Complemento(int32_t p) const {
  uint8_t partido = 0;
  int32_t cabeza = 0;
  int32_t nucleo = 0;
  return p >= 0 && p <= kUltimaPalabra &&
         BuscarComplemento(c, e, partido, cabeza, nucleo, false, false, false, p, false);
}
// The mark from the "if" rule is held in a local while the analysis restarts and is stored only
// afterwards. A zero mark leaves SubjuntivoPendiente alone, so that it does not cancel what the
// subjunctive decision set above. finDeSujeto must already hold the end of the subject.
void TVueltaDeGrado::MarcarCondicional() const {
  if (e->DecidirSubjuntivo != 0) {
    uint8_t marca = e->SubjuntivoPendiente;
    DecidirSubjuntivoTrasConjuncion(c, e, finDeSujeto, marca);
    e->SubjuntivoPendiente = marca;
  }
  char marca = 0;
  MarcarCondicionalConIf(c, e, finDeSujeto, marca);
  ReiniciarAnalisis(c, e, 1);
  if (marca != 0) e->SubjuntivoPendiente = static_cast<uint8_t>(marca);
  e->IndicadorClausulaCondicional = 1;
}

namespace {


// Outside a subordinate clause the conjunction opens either the subject of a subordinate
// clause (after a noun, with a known subject number) or a fronted subordinate clause.
void AbrirSubordinada(TVueltaDeGrado& v, int32_t w, bool abrirSujeto) {
  TRegGlobalIng* e = v.e;
  // Both conditions are needed for a subject clause: a known subject number and a noun just
  // before. Step K passes abrirSujeto as true and also opens the subject level, whereas step P
  // passes false and only sets the flag.
  if (e->NumeroDeSujeto > 0 && v.LetraAnterior(w) == 'H') {
    e->SujetoSubordinado = 1;
    if (abrirSujeto) AbrirNivelDeSujeto(v.c, e);
  } else {
    e->SubordinadaInicial = 1;
  }
}

// Takes w explicitly because it is called after the commit, when W() no longer denotes the
// conjunction.
void RegistrarIf(TVueltaDeGrado& v, int32_t w) {
  if (v.Primera(w, "if")) v.e->PosicionAdverbiosDeGrado = w;
}

// The clause after the also-rule: 15 when it reported 1, otherwise `otro`; a restart when the
// clause verb was resolved.
int32_t CerrarTrasAlso(TVueltaDeGrado& v, int32_t informe, int32_t otro) {
  TRegGlobalIng* e = v.e;
  // VerboDeClausula is negative while the clause has no verb, so the position is checked before it
  // is used as an index.
  if (e->SubjuntivoPendiente != 0 && e->VerboDeClausula >= 0) {
    LimpiarMarcaSegunTiempo(e, e->VerboDeClausula);
  }
  if (ResolverVerboDeClausula(v.c, e, 0) == 1) return kNuevaVuelta;
  e->AdmiteFormasNoFinitas = 0;
  e->EstadoDeVerbo = 3;
  return informe == 1 ? 15 : otro;
}

int32_t PasoDeGradoJ(TVueltaDeGrado& v, int32_t w, int32_t n);

// Step F4: "as".
int32_t PasoDeGradoAs(TVueltaDeGrado& v, int32_t w) {
  TRegGlobalIng* e = v.e;
  const int32_t a = w;
  if (v.Primera(w + 1, "do") && v.Es(w + 1, 'K')) {
    // "as do most people": the subject after "do" agrees with it.
    v.Es(w, 'B');
    if (!v.ConfirmarComo('B')) return kNuevaVuelta;
    e->SubordinadaInicial = 1;
    v.Es(v.W(), 'K');
    if (!v.ConfirmarComo('K')) return kNuevaVuelta;
    uint8_t persona = 0;
    int32_t genero = 0;
    int32_t nucleo = -1;
    // After the two commits W() has moved past "do", so agreement is taken from the noun phrase
    // that follows. Person 0 means that none was found, and the subject slots then keep their
    // values.
    ObtenerConcordanciaDeFraseNominal(v.c, e, v.W(), persona, 0, 0, 0, 0, 1, genero, nucleo);
    if (persona != 0) {
      TRanurasDeSujeto& r = e->RanurasDeSujeto;
      const int32_t n = e->NivelDeSujetoActual;
      r.PersonaDeSujeto[n] = r.PersonaDeSujetoAlterna[n] = persona;
      r.RasgoVerbalDeSujeto[n] = r.RasgoVerbalDeSujetoAlterno[n] = persona;
      r.GeneroDeSujeto[n] = r.GeneroDeSujetoAlterno[n] = static_cast<uint8_t>(genero);
    }
    if (ResolverVerboDeClausula(v.c, e, 1) == 1) return kNuevaVuelta;
    if (e->VerboDeClausula >= 0) {
      PonerClaseDeComplemento(v.c, e, e->VerboDeClausula, e->AcepcionElegida[e->VerboDeClausula],
                              1, 8, 0, 0);
    }
    e->VerboDeReferencia = w + 1;
    e->VerboEnSubordinada = 1;
    e->DentroDeSubordinada = 1;
    e->EstadoDeVerbo = 3;
    return 6;
  }
  // With a clause after it, "as" is a conjunction. Inside a subordinate clause this repeats the
  // sequence of MarcarCondicional without its subjunctive decision, and then looks up the
  // conjunction sense again for the commit below.
  if (v.verboSigue) {
    if (e->DentroDeSubordinada != 0) {
      char marca = 0;
      MarcarCondicionalConIf(v.c, e, v.finDeSujeto, marca);
      ReiniciarAnalisis(v.c, e, 1);
      if (marca != 0) e->SubjuntivoPendiente = static_cast<uint8_t>(marca);
      e->IndicadorClausulaCondicional = 1;
      if (v.Es(w, 'B', 2)) v.PendienteHallada('B');
    } else if (e->NumeroDeSujeto < 1 || v.LetraAnterior(w) != 'H') {
      e->SubordinadaInicial = 1;
      e->ConjuncionEsIf = 0;
    } else {
      e->SujetoSubordinado = 1;
    }
  } else {
    // Without a subject and verb after it, "as" is taken as an adverb, and only if a run from it
    // ends in a verb group. The run length must be read from v.patron at once. Otherwise the step
    // returns 0 with nothing committed.
    if (!v.Serie(w, 6, 3) || !v.GrupoVerbal(w + static_cast<int32_t>(std::strlen(v.patron))) ||
        !v.Es(a, 'C')) {
      return 0;
    }
    v.PendienteHallada('C');
    // While the adverb reading is still open, the sense translated as "como" is preferred; if the
    // word has none, the sense found above stays pending.
    if (v.Abierta(a, 'C')) v.ElegirPorTraduccion(a, "como", 'C');
  }
  return v.Confirmar() ? 0 : kNuevaVuelta;
}

// Step J: the adverb-like word before its run commits; a participle after it may open an
// impersonal "se" clause.
int32_t PasoDeGradoJ(TVueltaDeGrado& v, int32_t w, int32_t n) {
  TRegGlobalIng* e = v.e;
  if (v.Es(w, 'M') && !v.Es(w + 1, 'H') && v.Serie(w, 5, 1)) {
    e->DecidirSubjuntivo = 0;
    return 9;
  }
  if (!v.Confirmar()) return kNuevaVuelta;
  if (EsTextoInglesAcepcion(e, w, e->AcepcionElegida[w], "if")) e->PosicionAdverbiosDeGrado = w;
  // The commit has advanced the position, so q is the word after the adverb. It must read both as
  // a participle and as a verb; the verb is probed last so that its sense is the one saved before
  // the next word is tested.
  const int32_t q = v.W();
  if (v.Forma(q, 'A', 20) && v.Es(q, 'K')) {
    const uint8_t s = static_cast<uint8_t>(e->AcepcionEncontrada);
    if (v.Es(q + 1, 'G') || v.Es(q + 1, 'D') || v.Es(q + 1, 'N') || v.Es(q + 1, ',') ||
        v.Es(q + 1, 'C')) {
      v.Pendiente('K', s);
      PonerPersonaAcepcion(e, q, s, 3);
      PonerTiempoVerbalAcepcion(e, q, s, 1);
      // The verb is set to third person for an impersonal clause with "se" written before it. A
      // verb that is already pronominal gets no extra pronoun.
      if (!EsVerboPronominal(e, q, s)) {
        e->Salidas[q].ClaseDeInsercion = 1;
        e->Salidas[q].TextoInsertado.AssignPChar("se");
      }
      if (v.Confirmar()) v.AbrirNivel(0);
      return kNuevaVuelta;
    }
  }
  // The verb ends the run at w + n, so this is the word after it: with w = 2 and n = 3 the verb is
  // word 5 and the test looks at word 6.
  const int32_t tras = w + n + 1;
  if (!v.Es(tras, 'H') && !v.Es(tras, 'C')) {
    e->IndicadorVerboDeClausula4 = 1;
    return 3;
  }
  return kNuevaVuelta;
}

}  // namespace

// ---- the named steps

int32_t PasoDeGradoG(TVueltaDeGrado& v) {
  // Step F is reached only on the adverb route and with a conjunction reading. Off that route step
  // H returns 0 at once, so the word is left untouched.
  if (v.rutaDeAdverbio && v.Es(v.W(), 'B')) {
    v.PendienteHallada('B');
    return PasoDeGradoF(v);
  }
  return PasoDeGradoH(v);
}

// Runs its tests from the narrow cases to the general one, so their order matters. The subject
// probe in the middle sets sujetoSigue, finDeSujeto and verboSigue, which later tests here and
// steps H, K, P and Q rely on. Those fields keep their former values when the probe fails.
int32_t PasoDeGradoF(TVueltaDeGrado& v) {
  TRegGlobalIng* e = v.e;
  const int32_t w = v.W();
  // Inside a subordinate clause: an elliptic auxiliary or the also/self/please rule.
  if (e->DentroDeSubordinada != 0) {
    // These locals serve the auxiliary test alone. The pattern confirmed further down is v.patron,
    // which AlsoSelfPlease fills.
    char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
    uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};
    int32_t salida = 0;
    if (TraducirAuxiliarEliptico(v.c, e, patron, salida, sentidos) || salida == 1) return 0;
    int32_t informe = 0;
    const bool aplica = v.AlsoSelfPlease(w, e->VerboDeClausula, 0, informe);
    // A preposition reading before a possible noun overrides the rule even if it applied. Report 2
    // ends the turn here after the commit attempt; with another report the word goes on to the
    // general tests below.
    if ((v.Es(w, 'G') && v.Es(w + 1, 'H')) || !aplica) {
      e->AdmiteFormasNoFinitas = 0;
      if (informe == 2) return v.Confirmar() ? kNuevaVuelta : kNuevaVuelta;
    } else {
      if (!v.Confirmar()) return kNuevaVuelta;
      v.AbrirNivel(0);
      if (v.patron[0] != '\0' && !ConfirmarPatron(v.c, e, v.patron, v.sentidos)) return kNuevaVuelta;
      return CerrarTrasAlso(v, informe, 6);
    }
  }
  // If/while/when + participle: "estando".
  const bool participio =
      v.Forma(w + 1, 'A', 20) ||
      (e->LetraLexica[w + 1] == 'A' &&
       TerminaAcepcionEn(e, w + 1, e->AcepcionPreseleccionada[w + 1], "ed", 2));
  // In "if needed, call" the word after "if" is the participle and the next one is a comma, so the
  // conjunction receives a sense with "estando". A noun or gerund reading of the middle word rules
  // this out, because the phrase could then be something other than a bare participle.
  if (participio && (v.Es(w + 2, 'G') || v.Es(w + 2, 'B', 1) || v.Es(w + 2, ',')) &&
      !v.Es(w + 1, 'H') && !v.Es(w + 1, 'M') &&
      (v.Primera(w, "if") || v.Primera(w, "while") || v.Primera(w, "when"))) {
    const int32_t estando = AgregarAcepcionEstando(e, w);
    e->DecidirSubjuntivo = 0;
    if (estando >= 0 && estando != kSinAcepcion) {
      v.Pendiente('B', estando);
      if (!v.Confirmar()) return kNuevaVuelta;
    }
    e->SubordinadaInicial = 1;
    e->DentroDeSubordinada = 1;
    return 5;
  }
  // A subject after the word: where it ends, and whether a verb group follows it.
  int32_t fin = -1;
  if (v.Sujeto(1, w + 1, &fin)) {
    v.sujetoSigue = true;
    v.finDeSujeto = fin;
    v.verboSigue = v.GrupoVerbal(fin);
  }
  // "as".
  if (v.Es(w, 'B', 2) && v.Hallado(w, "as")) return PasoDeGradoAs(v, w);
  // An adverb run that ends in a verb.
  int32_t n = 0;
  if (!v.Es(w, 'C', 1) && !v.Es(w, 'C', 2) && v.Serie(w, 6, 3, &n) && v.GrupoVerbal(w + n)) {
    if (e->OrdenInvertido != 0) return v.Confirmar() ? 16 : kNuevaVuelta;
    // The verb's sense is the last entry of the run: with w = 4 and n = 2 the verb is word 6 and
    // its sense is sentidos[1]. The condition keeps the index at 0 when the run is empty.
    const int32_t t = ObtenerTiempoVerbalAcepcion(e, w + n, v.sentidos[n > 0 ? n - 1 : 0]);
    // Chooses between steps J and H. A longer run goes to J unless the word can be a preposition
    // whose noun phrase ends exactly at w + n and the noun reading is preferred. For a run of at
    // most one word, a tense above 1 goes to J; a lower one goes to H when a noun may follow or a
    // subject with its verb does.
    bool aJ = false;
    if (n > 1) {
      int32_t finFrase = -1;
      aJ = !(v.Es(w, 'G') && v.Frase(w + 1, 0, 1, &finFrase) && finFrase == w + n &&
             PrefiereLecturaNominal(v.c, e, w + 1, v.sentidos, v.patron));
    } else {
      aJ = !(t <= 1 && (v.Es(w + 1, 'H') || v.verboSigue));
    }
    if (aJ) return PasoDeGradoJ(v, w, n);
    return PasoDeGradoH(v);
  }
  // A word that is also a preposition goes on along the adverb route to the preposition step
  // ("For me to win": "for" stays a preposition for the purpose-clause rule), unless it joins
  // a clause of its own as a coordinating conjunction (", but she knows"). A conjunction with
  // a clause of its own after it is the conjunction step's ("than he does" writes its article
  // there); any other word commits as it is pending.
  if (v.Es(w, 'G') && !(v.verboSigue && v.Es(w, 'B', 1))) return PasoDeGradoH(v);
  if (v.verboSigue && v.Es(w, 'B', 2)) return PasoDeGradoK(v);
  // The last word of the sentence joins nothing to anything: a conjunction that can also be
  // an adverb is the adverb there ("he hasn't gone yet": "todavía", not "sin embargo").
  if (e->LetraPendiente == 'B' && w + 1 >= ContarPalabrasDeOracion(e) && v.Es(w, 'C')) {
    v.PendienteHallada('C');
  }
  return v.Confirmar() ? 0 : kNuevaVuelta;
}

// Tries the adverb reading against what follows: another adverb, a comma or conjunction, a noun
// phrase, and then a verb. What none of these settles goes to step P with the adverb sense
// pending.
int32_t PasoDeGradoH(TVueltaDeGrado& v) {
  TRegGlobalIng* e = v.e;
  if (!v.rutaDeAdverbio) return 0;
  const int32_t w = v.W();
  // 1.
  if (v.Es(w, 'C', 5) || v.Es(w, 'C', 9) || !v.Es(w, 'C')) return PasoDeGradoK(v);
  v.PendienteHallada('C');
  // Kept in a local because later branches may make other readings pending. They put this sense
  // back before they commit the word as an adverb.
  const uint8_t pendiente = e->AcepcionPendiente;
  // A preposition before adverbs.
  if (v.Es(w, 'G') && !v.Primera(w, "but") && !v.Primera(w, "when")) {
    // Hallado reads the sense that the adverb probe just before it found. "there" does not count
    // as an adverb here when a run starting at it is recognised, since it may then introduce a
    // verb.
    const bool adverbio = (v.Es(w + 1, 'C', 1) && (!v.Hallado(w + 1, "there") || !v.Serie(w + 1, 0, 3))) ||
                          v.Es(w + 1, 'C', 2);
    // A noun reading followed by "'s" is a possessor, so the preposition governs a noun phrase and
    // this adverb branch is skipped.
    if (adverbio && !(v.Es(w + 1, 'H') && v.Primera(w + 2, "'s"))) {
      if (!v.ConfirmarComo('G')) return kNuevaVuelta;
      e->PreposicionAntesDeSujeto = 1;
      const int32_t q = v.W();
      if (v.Es(q, 'C', 1) || v.Es(q, 'C', 2)) {
        if (!v.ConfirmarComo('C')) return kNuevaVuelta;
      }
      if (!v.Sujeto(1, v.W())) return PasoDeGradoM(v, 0);
      ReiniciarAnalisis(v.c, e, 1);
      return kNuevaVuelta;
    }
    if ((PuedeSerCategoriaSinTipo(v.c, e, w + 1, 'C', 1) || v.Es(w + 1, 'C', 8)) && !v.verboSigue) {
      v.Es(w, 'G');
      if (v.ConfirmarComo('G')) {
        v.MarcarPreposicion();
        e->DecidirSubjuntivo = 0;
      }
      return kNuevaVuelta;
    }
    v.Pendiente('C', pendiente);
  }
  // A comma or a conjunction after the adverb.
  if (v.Patron(",", "0", 1) || (!v.Patron("C", "0", 0) && v.Patron("B", "1", 1))) {
    if (v.Es(w, 'A') && v.Es(w, 'C') && !v.Subclase(w, 'C', 1) && !v.Es(w, 'C', 8)) return 0;
    if (v.PendienteEs("a little")) return PasoDeGradoC(v);
    if (v.Es(w, 'H') && v.Es(w, 'C') && v.Sujeto(1, w + 2, nullptr, 2)) return 5;
    if (v.Es(w, 'C')) {
      // Read before the commit, because it depends on the sense found by the last probe. When a
      // multiword adverb is followed by a coordinating conjunction and another adverb, all three
      // are committed in one turn and the pair stays together.
      const bool extendida = v.Extendida(w);
      if (!v.ConfirmarComo('C')) return kNuevaVuelta;
      e->DecidirSubjuntivo = 0;
      const int32_t q = v.W();
      if (extendida && v.Es(q + 1, 'C') && v.Es(q, 'B', 1) && v.ConfirmarComo('B')) {
        v.Es(v.W(), 'C');
        v.ConfirmarComo('C');
      }
      return kNuevaVuelta;
    }
    if (!v.Es(w, 'B')) {
      if (v.Es(w, 'A')) return v.Es(w + 1, 'B', 1) ? 0 : PasoDeGradoN(v);
      if (!v.ConfirmarConPatron()) return kNuevaVuelta;
      v.AbrirNivel(0);
      int32_t informe = 0;
      // The word has already been committed here, so the rule is applied from the word before the
      // new position.
      if (e->DentroDeSubordinada != 0 && v.AlsoSelfPlease(v.Anterior(v.W()), e->VerboDeClausula, 0, informe)) {
        v.AbrirNivel(0);
        if (v.patron[0] != '\0' && !ConfirmarPatron(v.c, e, v.patron, v.sentidos)) {
          return kNuevaVuelta;
        }
        const int32_t r = CerrarTrasAlso(v, informe, 14);
        if (r != kNuevaVuelta) return r;
      } else if (informe == 2) {
        e->AdmiteFormasNoFinitas = 0;
      } else if (e->DentroDeSubordinada != 0) {
        e->AdmiteFormasNoFinitas = 0;
        return PasoDeGradoM(v, 6);
      }
      return kNuevaVuelta;
    }
    return v.ConfirmarComo('B') ? kNuevaVuelta : kNuevaVuelta;
  }
  // 4-5. Steps N and C.
  if (v.PendienteEs("a little")) return PasoDeGradoC(v);
  // A multiword adverb before a noun phrase.
  if (v.Es(w, 'C') && v.Extendida(w) && !v.Sujeto(1, w + 1) && !v.Es(w, 'G') &&
      !v.Es(w + 1, 'G') && !v.Es(w + 1, 'M') && v.Frase(w + 1, 0, 1)) {
    const int32_t inicio = v.InicioDeClausula();
    if (UnirExpresionDePalabraAbierta(v.c, e, w)) return v.TrasUnion(inicio);
  }
  // An adverb before a verb.
  int32_t n = 0;
  v.Pendiente('C', pendiente);
  if (v.Serie(w, 5, 3, &n) && (!v.Es(w, 'G') || !v.Es(w + 1, 'H'))) {
    // The verb position is computed now because the noun and verb test below receives n and may
    // change it.
    const int32_t verbo = w + n;
    const int32_t p = ObtenerPersonaAcepcion(e, verbo, v.sentidos[n > 0 ? n - 1 : 0]);
    const int32_t sub = ObtenerSubcategoriaAcepcion(e, w, pendiente);
    // Adverbs of subcategory 1 or 2 may stand before an inverted verb. Where no subject and verb
    // follow, subcategory 2 with verb person 1 commits and gives 13, while person 3 gives 2 with
    // the word uncommitted. Subcategory 1 gives 2 for any person.
    if ((sub == 1 || sub == 2) &&
        (e->VerboEnSubordinada == 0 || e->ClaseDeSujeto == 2 ||
         (v.Primera(w, "there") && v.Primera(verbo, "be")))) {
      if (e->ClaseDeSujeto == 2 || !v.verboSigue) {
        if (p > 1 || sub == 1) return 2;
        return v.Confirmar() ? 13 : kNuevaVuelta;
      }
      return PasoDeGradoP(v);
    }
    if (v.Es(w, 'C') && v.Extendida(w)) {
      const int32_t inicio = v.InicioDeClausula();
      if (UnirExpresionDePalabraAbierta(v.c, e, w)) return v.TrasUnion(inicio);
    }
    if (!v.Es(verbo, 'C') && !v.Es(w, 'M')) {
      const bool c11 = v.Es(w, 'C', 11);
      // For subcategory 11 with a verb person of 2 or more, except "only", the adverb goes
      // straight to step O if no noun and verb can be read from the next word or from this one.
      // The remaining words get the narrower test for person 1 with no clause verb yet.
      if (!c11 || p < 2 || EsTextoInglesAcepcion(e, w, pendiente, "only")) {
        if ((v.Es(w, 'C', 10) || v.Es(w, 'C', 11)) && p == 1 && e->VerboDeClausula == -1 &&
            !ReconocerSustantivoYVerbo(v.c, e, w, 3, 0, v.patron, v.sentidos, n)) {
          v.Pendiente('C', pendiente);
          return v.Confirmar() ? 13 : kNuevaVuelta;
        }
      } else {
        v.Pendiente('C', pendiente);
        int32_t forma = 0;
        char patron[kMaxLetrasDePatronDeSondeo + 2] = {};
        uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 2] = {};
        if ((!v.Es(w + 1, 'H') ||
             !ReconocerSustantivoYVerbo(v.c, e, w + 1, 3, 0, patron, sentidos, forma)) &&
            !ReconocerSustantivoYVerbo(v.c, e, w, 3, 0, patron, sentidos, forma)) {
          return PasoDeGradoO(v);
        }
      }
      if (v.Es(w, 'H')) return 8;
      // A verb position that could also be a noun or an adjective is too ambiguous to decide here,
      // so the word falls through to step P.
      if (!v.Es(verbo, 'H') && !v.Es(verbo, 'A')) {
        v.Pendiente('C', pendiente);
        return PasoDeGradoO(v);
      }
    }
  }
  v.Pendiente('C', pendiente);
  return PasoDeGradoP(v);
}

// Sets no pending reading of its own: when the word cannot be a noun, it commits what the caller
// left pending.
int32_t PasoDeGradoN(TVueltaDeGrado& v) {
  const int32_t w = v.W();
  if (!v.Es(w + 1, 'N')) return 0;
  if (v.Es(w, 'H')) return 8;
  return v.Confirmar() ? 6 : kNuevaVuelta;
}

int32_t PasoDeGradoC(TVueltaDeGrado& v) {
  TRegGlobalIng* e = v.e;
  const int32_t w = v.W();
  if (!v.Es(w, 'A')) return 0;
  const bool extendida = v.Extendida(w);
  const bool sigue = v.Es(w + 1, 'H') || v.Es(w + 1, ',') || v.Es(w + 1, 'B', 1) ||
                     v.Es(w + 1, 'A', 1) || v.Es(w + 1, 'A', 11) || v.Es(w + 1, 'A', 10);
  // Moves over a chain of adjectives so that the "a little" test below sees the noun after it.
  // With w = 2, an adjective at 3, a comma at 4 and a suitable adjective at 5, fin goes from 2 to
  // 3 and then to 5.
  int32_t fin = w;
  if (extendida && sigue) {
    e->FinDeClausulaAdverbial = -1;
    for (int32_t vuelta = 0; vuelta <= kUltimaPalabra; ++vuelta) {
      if (v.Es(fin + 1, 'A')) {
        ++fin;
      } else if ((v.Es(fin + 1, ',') || v.Es(fin + 1, 'B', 1)) &&
                 (v.Es(fin + 2, 'A', 1) || v.Es(fin + 2, 'A', 11) || v.Es(fin + 2, 'A', 10))) {
        fin += 2;
      } else {
        break;
      }
    }
  }
  // The probes above have replaced the found sense, so the adjective sense is selected again
  // before it is compared with "a little".
  v.Es(w, 'A');
  const uint8_t s = static_cast<uint8_t>(e->AcepcionEncontrada);
  // Plural type 2 is refused because the split applies to a quantity of something, as in "a little
  // water". The type is read from the noun sense that the probe just found.
  auto NombreNoPlural = [&](int32_t p) {
    return v.Es(p, 'H') && ObtenerTipoPluralAcepcion(e, p, e->AcepcionEncontrada) != 2;
  };
  if (EsTextoInglesAcepcion(e, w, s, "a little") &&
      (NombreNoPlural(fin + 1) || (fin > w && NombreNoPlural(fin)))) {
    // "a little water": the quantity reads better as its separate words.
    const int32_t inicio = v.InicioDeClausula();
    if (UnirExpresionDePalabraAbierta(v.c, e, w)) return v.TrasUnion(inicio);
  }
  return PasoDeGradoB(v);
}

// Starts one word back because its callers have already committed and moved on. A run found there
// continues at 3; otherwise a new turn begins. The probe replaces v.patron.
int32_t PasoDeGradoM(TVueltaDeGrado& v, int32_t conservar) {
  return v.Serie(v.W() - 1, conservar, v.e->NumeroDeSujeto) ? 3 : kNuevaVuelta;
}

// Commits the pending reading as it stands, so the caller must have chosen it. Step B, by
// contrast, selects the adjective sense itself.
int32_t PasoDeGradoO(TVueltaDeGrado& v) { return v.Confirmar() ? 3 : kNuevaVuelta; }

int32_t PasoDeGradoB(TVueltaDeGrado& v) {
  const int32_t w = v.W();
  if (!v.Es(w, 'A')) return kNuevaVuelta;
  return v.ConfirmarComo('A') ? 5 : kNuevaVuelta;
}

int32_t PasoDeGradoP(TVueltaDeGrado& v) {
  TRegGlobalIng* e = v.e;
  const int32_t w = v.W();
  // False only before a preposition other than "to" or a fitting "of", and then only if the word
  // is no coordinating conjunction. The preposition probe is repeated for each alternative because
  // the test of w replaces the found sense that the next comparison needs.
  const bool caso = !v.Es(w + 1, 'G') || v.Es(w, 'B', 1) ||
                    (v.Es(w + 1, 'G') && v.Hallado(w + 1, "of") && v.Es(w, 'A', 9)) ||
                    (v.Es(w + 1, 'G') && EsPreposicionTo(v.c, e, w + 1, e->AcepcionEncontrada));
  if (!caso) {
    // Not before another preposition: the word opens a clause.
    const int32_t a = v.Anterior(w);
    // The word before is the copula, so the choice between ser and estar is made before this word
    // is committed.
    if (a >= 0 && a == e->VerboCopulativo) ElegirSerOEstar(v.c, e, a, 1);
    if (!v.Confirmar()) return kNuevaVuelta;
    v.AbrirNivel(0);
    if (v.Es(v.W(), 'B')) {
      e->PosicionDeConjuncion = v.W();
      GuardarPuntoDeControl(e, 3);
    }
    e->SubjuntivoPendiente = 1;
    return kNuevaVuelta;
  }
  const char previa = v.LetraAnterior(w);
  const int32_t a = v.Anterior(w);
  const bool trasComo = a >= 0 && (v.Primera(a, "as") || v.Primera(a, "like"));
  // A preposition directly after another is not accepted, except after "as" or "like", whatever
  // their committed letter. The category probe stands last so that the pending sense taken next is
  // the prepositional one.
  if ((w == 0 || previa != 'G' || trasComo) && v.Es(w, 'G')) {
    v.PendienteHallada('G');
    if (v.Primera(w, "about") && v.Es(w, 'C') &&
        (v.Es(w + 1, 'A', 5) || v.Es(w + 1, 'A', 8)) && v.Sujeto(5, w + 1)) {
      return 7;
    }
    if (e->ConservarFinDeClausula == 0) e->FinDeClausulaAdverbial = -1;
    bool p2 = false;
    // A preposition needs something to govern. If nothing suitable follows, joining a multiword
    // adverb at w + 1 may still produce a noun phrase. Failing that, the word is committed as a
    // conjunction or an adverb if it can be one, and otherwise as a preposition.
    if (!v.Frase(w + 1, 0, 1) && !v.Complemento(w + 1) && !v.Es(w + 1, 'F')) {
      if (v.Es(w + 1, 'C') && v.Extendida(w + 1) && UnirExpresionDePalabraAbierta(v.c, e, w + 1)) {
        p2 = v.Frase(w + 1, 0, 1) || v.Es(w + 1, 'F');
      }
      if (!p2) {
        if (v.Es(w, 'B') && e->OrdenInvertido == 0) {
          v.PendienteHallada('B');
          if (v.Primera(w, "before")) e->SubjuntivoPendiente = 1;
        } else if (v.Es(w, 'C')) {
          v.PendienteHallada('C');
        }
        if (!v.Confirmar()) return kNuevaVuelta;
        if (!v.Es(v.W(), 'A') && !v.Es(v.W(), 'C')) v.AbrirNivel(0);
        return kNuevaVuelta;
      }
    }
    // P2.
    if (v.Es(w, 'B', 2)) {
      if (v.verboSigue && v.Sujeto(2, w + 1)) return PasoDeGradoQ(v);
      e->PosicionDeConjuncion = w;
      GuardarPuntoDeControl(e, 3);
    }
    if (v.Es(w + 1, 'F', 2) && !v.Primera(w, "when")) return 4;
    if (v.Es(w + 1, 'A', 8) && v.Primera(w, "by")) return 4;
    // Selects the preposition sense again, since the conjunction probe above replaced it.
    v.Es(w, 'G');
    v.PendienteHallada('G');
    if (!v.Confirmar()) return kNuevaVuelta;
    // A preposition that opens the clause has no subject before it: its noun phrase is no
    // subject, and the subject after the phrase must still fix the verb's person and number
    // ("In the city, the dogs bark": "ladran", not "ladra").
    if (w != 0 && w != e->InicioDeClausulaActual) e->PreposicionTrasSujeto = 1;
    if (v.Es(v.W(), 'M')) {
      e->GerundioTrasNexo = 1;
      return 9;
    }
    // "when" was committed above as a preposition. Its reading is changed to a conjunction
    // directly in the arrays, because the position has already moved on and a second commit would
    // act on the next word.
    if (v.Primera(w, "when") && v.Es(w, 'B')) {
      e->LetrasAsignadas[w] = 'B';
      e->AcepcionElegida[w] = static_cast<uint8_t>(e->AcepcionEncontrada);
      if (e->DentroDeSubordinada == 0) {
        e->SubordinadaInicial = 1;
        e->ConjuncionEsIf = 0;
      } else if (v.verboSigue) {
        v.RelectorAnterior(w, false);
        v.MarcarCondicional();
      }
    }
    return kNuevaVuelta;
  }
  if (v.Patron("B", "0", 0) || (v.Patron("C", "0", 0) && !v.Primera(w, "no"))) {
    if (!v.Confirmar()) return kNuevaVuelta;
    AjustarSubclaseDePalabra(v.c, e, w, 1);
    if (v.Es(w + 2, 'A')) return kNuevaVuelta;
    if (!v.Es(w + 2, 'C')) v.AbrirNivel(0);
    return kNuevaVuelta;
  }
  // A conjunction with its own clause is committed first, and the word before it is reread only
  // afterwards. The flags then depend on whether the analysis is already inside a subordinate
  // clause.
  if (v.verboSigue && v.Es(w, 'B', 2)) {
    e->PosicionDeComparativo = w;
    v.PendienteHallada('B');
    if (v.Primera(w, "if")) e->ConjuncionEsIf = 1;
    if (!v.Confirmar()) return kNuevaVuelta;
    v.RelectorAnterior(w, false);
    // "all that" acts as the subject itself, so it opens a subject level and needs a subject
    // number of at least 1 even when none was recorded.
    if (EsTextoInglesAcepcion(e, w, e->AcepcionElegida[w], "all that")) {
      e->SujetoSubordinado = 1;
      AbrirNivelDeSujeto(v.c, e);
      if (e->NumeroDeSujeto == 0) e->NumeroDeSujeto = 1;
      return kNuevaVuelta;
    }
    if (e->DentroDeSubordinada != 0) {
      v.MarcarCondicional();
    } else {
      AbrirSubordinada(v, w, false);
    }
    RegistrarIf(v, w);
    // Step K reads W() again, so it examines the word after the committed conjunction, not w.
    return PasoDeGradoK(v);
  }
  if (v.Es(w, 'A')) {
    v.PendienteHallada('A');
    if (v.Primera(w, "no")) {
      if (!v.Confirmar()) return kNuevaVuelta;
      return v.Es(v.W(), 'C') ? 7 : 5;
    }
    // The returns of 7 from here on leave the adjective reading pending and uncommitted; only "no"
    // above is committed before 7 is returned.
    if (v.Frase(w, 0, 1)) return 7;
    int32_t fin = -1;
    if (v.Es(w, 'C', 6) && ReconocerFraseAdjetival(v.c, e, -1, w + 1, fin, false)) return 7;
    if (v.Es(w, 'A', 9) && v.Es(w + 1, 'G')) return 7;
    // An adjective closing a clause after "be" is its predicate ("The road
    // is long": "larga", not the adverb "mucho tiempo").
    if (v.Es(w, 'C') && !EsFinalTrasBe(v.c, e, w)) {
      if (!v.ConfirmarComo('C')) return kNuevaVuelta;
      if (!v.Es(v.W(), 'A') && !v.Es(v.W(), 'C')) v.AbrirNivel(0);
      return kNuevaVuelta;
    }
  }
  return PasoDeGradoK(v);
}

// Settles a subordinating conjunction. A word that cannot be a preposition is committed here. One
// that can be either stays a preposition unless a subject and verb follow, in which case step Q
// takes it as a conjunction.
int32_t PasoDeGradoK(TVueltaDeGrado& v) {
  TRegGlobalIng* e = v.e;
  const int32_t w = v.W();
  const bool preposicion = v.Es(w, 'G');
  const bool esFor = v.Primera(w, "for");
  uint8_t modo = preposicion ? (esFor ? 3 : 2) : 1;
  // Inside a subordinate clause the subject mode moves up by 30, so "for" as a preposition uses 33
  // instead of 3.
  if (e->DentroDeSubordinada != 0) modo = static_cast<uint8_t>(modo + 30);
  // 1.
  if (!v.Es(w, 'B', 2)) return 0;
  if (v.Hallado(w, "unless") || v.Hallado(w, "before")) e->SubjuntivoPendiente = 1;
  v.PendienteHallada('B');
  // Saved because the call below works on the same sentence state; the conjunction is made pending
  // again from this copy afterwards.
  const uint8_t conjuncion = e->AcepcionPendiente;
  // 2.
  switch (IniciarClausulaIfWhen(v.c, e)) {
    case 1: return 9;
    case 2: return kNuevaVuelta;
    default: break;
  }
  v.Pendiente('B', conjuncion);
  auto FinDeSujetoComoVerbo = [&] {
    // Only a word whose reading is still open is changed. Fixing the word at the end of the
    // subject as a verb keeps the clause from being parsed without one.
    if (v.finDeSujeto >= 0 && e->LetraLexica[v.finDeSujeto] == kLetraAbierta) {
      e->LetraLexica[v.finDeSujeto] = 'K';
      e->AcepcionPreseleccionada[v.finDeSujeto] = kAcepcionPendiente;
    }
  };
  // A conjunction that is no preposition.
  if (!preposicion) {
    // A word that is also an adverb counts as a conjunction only if a subject follows it.
    // Otherwise the step returns 0 without committing.
    if (v.Es(w, 'C') && !v.Es(w, 'C', 5)) {
      if (!v.sujetoSigue || !v.Sujeto(modo, w + 1)) return 0;
    }
    v.Pendiente('B', conjuncion);
    if (v.PendienteEs("than") && w > 0 && v.verboSigue) {
      FinDeSujetoComoVerbo();
      const char previa = v.LetraAnterior(w);
      const TRanurasDeSujeto& r = e->RanurasDeSujeto;
      const uint8_t persona = r.PersonaDeSujeto[0];
      const char* texto = "que lo";
      // The article agrees with the recorded subject: feminine with person 3 gives "que la", and
      // feminine with a person above 3 gives "que las". After an adjective or adverb, or with no
      // known person, the neutral "que lo" stays.
      if (previa != 'A' && previa != 'C' && persona != 0) {
        const bool femenino = r.GeneroDeSujeto[0] == 2;
        const bool plural = persona > 3;
        texto = femenino ? (plural ? "que las" : "que la") : (plural ? "que los" : "que el");
      }
      e->Salidas[w].ClaseDeInsercion = 1;
      e->Salidas[w].TextoInsertado.AssignPChar(texto);
    }
    if (v.Primera(w, "if")) e->ConjuncionEsIf = 1;
    if (e->LetraLexica[w] == kLetraAbierta && !v.verboSigue &&
        ObtenerPalabrasExtraAcepcion(e, w, conjuncion) > 0) {
      const int32_t inicio = v.InicioDeClausula();
      if (UnirExpresionDePalabraAbierta(v.c, e, w)) return v.TrasUnion(inicio);
      v.Pendiente('B', conjuncion);
    }
    if (!v.Confirmar()) return kNuevaVuelta;
    FinDeSujetoComoVerbo();
    // Comes after the commit, when the current word is settled as a conjunction, and so uses the
    // saved w to find the word before it.
    v.RelectorAnterior(w, false);
    if (e->DentroDeSubordinada != 0) {
      if (v.verboSigue) v.MarcarCondicional();
    } else {
      AbrirSubordinada(v, w, true);
      // Relative state 1: the subject may carry a relative clause or be a plain one (2 would
      // refuse "if I had money, ..." and no consequent start would be recorded).
      if (NoHayConsecuenteTrasSujeto(v.c, e, 1) && e->InicioDeConsecuente >= v.W()) {
        e->SubordinadaInicial = 0;
      }
    }
    RegistrarIf(v, w);
    e->FinDeClausulaAdverbial = -1;
    return kNuevaVuelta;
  }
  // A preposition that may also be a conjunction.
  v.Es(w, 'G');
  const uint8_t g = static_cast<uint8_t>(e->AcepcionEncontrada);
  if (v.Es(w, 'M') && !v.Es(w + 1, 'H') && v.Serie(w, 5, 1)) return 9;
  const char previa = v.LetraAnterior(w);
  // "for" after a noun or a word with letter 'F' remains a preposition even when a clause follows,
  // provided that the analysis is outside a subordinate clause and has no restart position of 1 or
  // more.
  const bool forSuelto = EsTextoInglesAcepcion(e, w, g, "for") && e->DentroDeSubordinada == 0 &&
                         e->PosicionDeReinicio < 1 && (previa == 'F' || previa == 'H');
  if (!v.verboSigue || forSuelto || !v.Sujeto(modo, w + 1)) {
    if (esFor) e->PosicionDeConjuncion = w;
    GuardarPuntoDeControl(e, 3);
    v.Pendiente('G', g);
    if (v.Primera(w, "when") && v.Es(w + 1, 'F', 1) && e->OrdenInvertido == 0 && v.Es(w, 'B')) {
      v.PendienteHallada('B');
    } else {
      v.MarcarPreposicion();
      // Written only while negative, so later prepositions do not replace the position of the
      // first "for".
      if (esFor && e->PosicionDeFor < 0) e->PosicionDeFor = w;
      if (e->PosicionDeConjuncion < 0 && !EsTextoInglesAcepcion(e, w, g, "for") &&
          v.rutaDeAdverbio) {
        e->DecidirSubjuntivo = 1;
      }
      if (v.Es(w + 1, 'F', 2)) return 4;
      v.Pendiente('G', g);
    }
    if (v.Confirmar()) e->FinDeClausulaAdverbial = -1;
    return kNuevaVuelta;
  }
  return PasoDeGradoQ(v);
}

int32_t PasoDeGradoQ(TVueltaDeGrado& v) {
  TRegGlobalIng* e = v.e;
  const int32_t w = v.W();
  // Marks the end of the subject as a verb before the conjunction is committed. Unlike step K, it
  // leaves the preselected sense unchanged.
  if (v.finDeSujeto >= 0 && e->LetraLexica[v.finDeSujeto] == kLetraAbierta) {
    e->LetraLexica[v.finDeSujeto] = 'K';
  }
  if (!v.Es(w, 'B')) return 0;
  const bool but = v.Hallado(w, "but");
  if (v.Hallado(w, "before")) e->SubjuntivoPendiente = 1;
  // "but", "for" and "since" do not request a subjunctive decision. The texts are compared with
  // the found sense, so these tests must stay between the conjunction probe and the next category
  // probe.
  if (!but && !v.Hallado(w, "for") && !v.Hallado(w, "since")) e->DecidirSubjuntivo = 1;
  v.PendienteHallada('B');
  if (v.Primera(w, "if")) e->ConjuncionEsIf = 1;
  if (!v.Confirmar()) return kNuevaVuelta;
  const int32_t a = v.Anterior(w);
  // The word before the conjunction is reread as a preposition when it can be one. The arrays are
  // written directly because that word was committed earlier.
  if (a >= 0 && e->LetrasAsignadas[a] != ' ' && v.Es(a, 'G')) {
    e->LetrasAsignadas[a] = 'G';
    e->AcepcionElegida[a] = static_cast<uint8_t>(e->AcepcionEncontrada);
  }
  if (e->DentroDeSubordinada != 0) {
    v.MarcarCondicional();
    e->PosicionDeConjuncion = -1;
    return 0;
  }
  // After the main clause the conjunction decides the mood of its own
  // clause as inside a subordinate one: "Esperaré hasta que venga".
  if (e->DecidirSubjuntivo != 0 && e->VerboDeClausula >= 0 && v.finDeSujeto >= 0 &&
      ObtenerGeneroTraduccionAcepcion(e, w, e->AcepcionElegida[w]) == 1) {
    uint8_t marca = e->SubjuntivoPendiente;
    DecidirSubjuntivoTrasConjuncion(v.c, e, v.finDeSujeto, marca);
    e->SubjuntivoPendiente = marca;
  }
  // After a noun with a known subject number the clause belongs to the subject; otherwise it
  // counts as a fronted subordinate clause. "but" sets neither flag in that second case, since it
  // links clauses without subordinating one.
  if (e->NumeroDeSujeto > 0 && v.LetraAnterior(w) == 'H') {
    e->SujetoSubordinado = 1;
  } else if (!but) {
    e->SubordinadaInicial = 1;
  }
  // The conjunction is now resolved, so its remembered position is cleared; step K treats a
  // negative value as no conjunction waiting.
  e->PosicionDeConjuncion = -1;
  return 0;
}

}  // namespace parlino
