/*
 * Looks for the verb that closes an English subject beginning at a given word, and reports whether
 * there is one and where it ends. ReconocerSujeto builds a recognizer on the shared sentence
 * state, and Reconocer runs its steps, each of which names the next: openings, an optional
 * relative reading, the scan to a head, the words after it, and the checks. Text and number tests
 * read the sense in AcepcionEncontrada, so the order of lookups matters. Recognizers can nest,
 * which is why the destructor returns lent letters and the query counter.
 */
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizerSteps.h"
#include "qtxpro/engine/english_spanish/clauses/VerbAfterPredicate.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestInRange.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"

namespace parlino {

namespace sujeto {

namespace {
constexpr int32_t kLetrasDeSerie = 6;
}  // namespace

// The end and the predicate mark belong to the caller and are written through during the search.
// The query counter is saved here for the destructor.
TReconocedorDeSujeto::TReconocedorDeSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                           int32_t modo, uint8_t extender, uint8_t conjuncion,
                                           int32_t& fin, uint8_t& marcaDePredicado,
                                           int32_t inicio, int32_t numero, uint8_t relativo,
                                           uint8_t serie)
    : c_(contexto),
      e_(estado),
      fin_(fin),
      marcaDePredicado_(marcaDePredicado),
      consultas_(estado->ContadorDeConsultas),
      modo_(modo),
      extender_(extender),
      conjuncion_(conjuncion),
      serie_(serie),
      numeroDelLlamador_(numero),
      relativoDelLlamador_(relativo),
      inicio_(inicio),
      relativo_(relativo),
      numero_(numero) {
  e_->TipoDeGrupoVerbal = 0;
  e_->FinDeGrupoVerbal = -1;
  fin_ = -1;
  // The tens of the mode carry a variant and the units the mode proper: 32 gives `v30_` and mode
  // 2, 27 gives `v20_` and mode 7. The largest value is tested first, or 40 would be taken for the
  // +20 variant.
  if (modo_ >= 40) {
    v40_ = true;
    modo_ -= 40;
  } else if (modo_ >= 30) {
    v30_ = true;
    modo_ -= 30;
  } else if (modo_ >= 20) {
    v20_ = true;
    modo_ -= 20;
  }
  // Ten more selects verb group class 5 and allows a leading "that", which is skipped. Mode 18
  // becomes 8 with class 5, and group variant 2 follows from the 8.
  if (modo_ >= 10) {
    modo_ -= 10;
    claseDeGrupo_ = 5;
    if (PrimerTexto(inicio_, "that")) ++inicio_;
  }
  varianteDeGrupo_ = modo_ == 7 ? 1 : modo_ == 8 ? 2 : 0;
  numeroDelLlamador_ = numero;
  // Must come after the skip of "that", since the first attempt starts from `p_`.
  p_ = inicio_;
}

TReconocedorDeSujeto::~TReconocedorDeSujeto() {
  // Loans are returned last first, so a word lent twice ends with its oldest letter and sense.
  for (auto it = prestadas_.rbegin(); it != prestadas_.rend(); ++it) {
    e_->LetraLexica[it->p] = it->letra;
    e_->AcepcionPreseleccionada[it->p] = it->preseleccionada;
  }
  // The lookups made during the search leave no trace in the counter, whatever the result.
  e_->ContadorDeConsultas = consultas_;
}

// Control passes through the returned step alone; the data travel in the fields. Palabra serves
// two steps, and its argument tells whether a conjunction has just been read.
bool TReconocedorDeSujeto::Reconocer() {
  TPaso paso = TPaso::kIntento;
  while (paso != TPaso::kSalir) {
    switch (paso) {
      case TPaso::kIntento: paso = Intento(); break;
      case TPaso::kRelativo: paso = Relativo(); break;
      case TPaso::kBarrido: paso = Barrido(); break;
      case TPaso::kPalabra: paso = Palabra(false); break;
      case TPaso::kTrasConjuncion: paso = Palabra(true); break;
      case TPaso::kNucleo: paso = Nucleo(); break;
      case TPaso::kTurnos: paso = Turnos(); break;
      case TPaso::kFinDeBarrido: paso = FinDeBarrido(); break;
      case TPaso::kComprobar: paso = Comprobar(); break;
      case TPaso::kPruebaDeModo: paso = PruebaDeModo(); break;
      case TPaso::kFinal: paso = Final(); break;
      case TPaso::kSalir: break;
    }
  }
  return hallado_;
}

// ---- small tests ----

bool TReconocedorDeSujeto::Es(int32_t p, char letra, uint8_t sub) const {
  return PuedeSerCategoria(c_, e_, p, letra, sub);
}
bool TReconocedorDeSujeto::EnRango(int32_t p, char letra, int32_t minima, int32_t maxima) const {
  return PuedeSerCategoriaEnRango(c_, e_, p, letra, minima, maxima);
}
bool TReconocedorDeSujeto::Mayor(int32_t p, char letra, uint8_t sub) const {
  return PuedeSerCategoriaConSubcategoriaMayor(c_, e_, p, letra, sub);
}
bool TReconocedorDeSujeto::Comunes(int32_t p, char letra) const {
  return PuedeSerCategoriaEnSubcategoriasComunes(c_, e_, p, letra);
}
bool TReconocedorDeSujeto::ParticipioAdjetivo(int32_t p) const {
  return PuedeSerCategoriaConTiempoComparado(c_, e_, p, 'A', tiempo::kParticipio, 0);
}
// Compares the sense that the last lookup left in AcepcionEncontrada, so the result depends on the
// test made before it. PrimerTexto uses sense 0 and does not depend on that.
bool TReconocedorDeSujeto::Texto(int32_t p, const char* texto) const {
  return EsTextoInglesAcepcion(e_, p, e_->AcepcionEncontrada, texto);
}
bool TReconocedorDeSujeto::PrimerTexto(int32_t p, const char* texto) const {
  return EsTextoInglesAcepcion(e_, p, 0, texto);
}
bool TReconocedorDeSujeto::RelativoQue(int32_t p) const {
  return Es(p, 'B', 2) && (Texto(p, "that") || Texto(p, "which") || Texto(p, "who"));
}

// `x` is the word before the place where the search starts. `verbo` is overwritten even on
// failure, with a negative value, so a position found earlier does not survive a failed call.
bool TReconocedorDeSujeto::VerboSigue(int32_t x, int32_t numero, int32_t& verbo,
                                      int32_t maximo) const {
  verbo = BuscarVerboTrasAdverbios(c_, e_, x, numero, maximo);
  return verbo >= 0;
}
bool TReconocedorDeSujeto::VerboSigue(int32_t x, int32_t numero) const {
  int32_t verbo = -1;
  return VerboSigue(x, numero, verbo);
}

// Like VerboSigue, but the verb is sought behind a noun that follows `x`. It too overwrites
// `verbo` on failure.
bool TReconocedorDeSujeto::NombreYVerbo(int32_t x, int32_t numero, int32_t& verbo) const {
  verbo = BuscarVerboTrasSustantivo(c_, e_, x, numero, kLetrasDeSerie);
  return verbo >= 0;
}

bool TReconocedorDeSujeto::FraseNominal(int32_t inicio, int32_t p, int32_t& fin,
                                        uint8_t determinante, uint8_t numero) const {
  return ReconocerFraseNominal(c_, e_, inicio, p, fin, determinante, numero);
}
bool TReconocedorDeSujeto::FraseNominalSigue(int32_t p, uint8_t numero,
                                             uint8_t determinante) const {
  int32_t fin = -1;
  return FraseNominal(p + 1, p + 1, fin, determinante, numero);
}

bool TReconocedorDeSujeto::Grupo(int32_t p, int32_t clase, int32_t variante) const {
  return ReconocerGrupoVerbal(c_, e_, -1, p, static_cast<uint8_t>(clase), variante);
}
bool TReconocedorDeSujeto::Grupo(int32_t p) const {
  return Grupo(p, claseDeGrupo_, varianteDeGrupo_);
}

bool TReconocedorDeSujeto::Complemento(int32_t p, int32_t& ultimo) const {
  uint8_t partida = 0;
  int32_t cabeza1 = -1;
  int32_t cabeza2 = -1;
  if (!BuscarComplemento(c_, e_, partida, cabeza1, cabeza2, false, false, false, p, false)) {
    return false;
  }
  // The last head known marks the end: heads at 5 and 8 give 8, a single head at 5 gives 5, and
  // none gives `p` itself. On failure `ultimo` keeps its old value.
  ultimo = cabeza2 >= 0 ? cabeza2 : cabeza1 >= 0 ? cabeza1 : p;
  return true;
}
bool TReconocedorDeSujeto::Complemento(int32_t p) const {
  int32_t ultimo = -1;
  return Complemento(p, ultimo);
}

uint8_t TReconocedorDeSujeto::ConcordanciaDeFrase(int32_t p, int32_t& cabeza) const {
  uint8_t persona = 0;
  int32_t genero = 0;
  cabeza = -1;
  return ObtenerConcordanciaDeFraseNominal(c_, e_, p, persona, 0, 0, 0, 0, 0, genero, cabeza);
}

bool TReconocedorDeSujeto::FinDeComplemento(int32_t desde, int32_t numero, int32_t& fin) const {
  int32_t posicion = desde;
  // The search works on a copy of the position, so `fin` changes only on success.
  if (!BuscarFinDeComplemento(c_, e_, false, posicion, static_cast<uint8_t>(numero), 0)) {
    return false;
  }
  fin = posicion;
  return true;
}

// Under the +20 and +30 variants every conjunct names the same kind of thing: the first sets the
// coordination's type, the others must match it.
bool TReconocedorDeSujeto::ComprobarTipo(int32_t p) {
  // Outside the two variants any word passes and nothing is recorded.
  if (!v20_ && !v30_) return true;
  const int32_t tipo = ObtenerTipoSemanticoDePalabra(c_, e_, p);
  // The call changes state. A first word of type 4 sets the type, after which 4 passes and 7
  // fails. A first word of type 0 passes but leaves the type unset, so the next one sets it.
  if (tipoDeCoordinacion_ == 0) {
    tipoDeCoordinacion_ = tipo;
    return true;
  }
  return tipo == tipoDeCoordinacion_;
}

bool TReconocedorDeSujeto::EsYo(int32_t p) const { return Es(p, 'F', 1) && Texto(p, "I"); }

int32_t TReconocedorDeSujeto::NumeroDeConcordancia(int32_t p) const {
  const int32_t n = ObtenerNumeroConcordanciaAcepcion(e_, p, e_->AcepcionEncontrada);
  // 0 and 255 carry no usable number, so both become 3, the open number.
  return n == 0 || n == 255 ? 3 : n;
}

void TReconocedorDeSujeto::FijarLetra(int32_t p, char letra) {
  // Positions outside the sentence are ignored, so callers may pass a neighbour without a range
  // check.
  if (p < 0 || p > kUltimaPalabra) return;
  e_->LetraLexica[p] = letra;
  // A sense chosen under the former letter must not survive the change, so the choice is made
  // pending again.
  e_->AcepcionPreseleccionada[p] = kAcepcionPendiente;
}

// ---- the search up to the head ----

TPaso TReconocedorDeSujeto::Intento() {
  // 2 asks for the relative reading alone, 1 for that reading with a return to the plain one.
  // `repliegue_` keeps the difference after both have become 1.
  if (relativo_ == 2) {
    relativo_ = 1;
    repliegue_ = false;
  } else {
    repliegue_ = true;
  }
  // The flags of the attempt are cleared, but the candidates and the saved end are not: Respaldo
  // and Final use them after a restart.
  personal_ = pronombre1_ = pronombre2_ = posesivo_ = comaConjuncion_ = false;
  tipoDeCoordinacion_ = 0;
  etapa_ = 0;
  hallado_ = false;
  fin_ = -1;  // an end of an earlier attempt is no candidate of this one
  directo_ = true;
  // The number and position are noted before the scan changes them, so that giving up the relative
  // reading can restore both.
  numeroDelIntento_ = numero_;
  numeroRelativo_ = numero_;
  posicionDelIntento_ = p_;
  return Directos();
}

// Tries openings that need no scan, then steps over a leading adverbial. The position it leaves in
// `p_` is where the relative reading and the scan begin.
TPaso TReconocedorDeSujeto::Directos() {
  int32_t p = p_;
  int32_t verbo = -1;
  if (Es(p, 'M') && VerboSigue(p, 1, verbo)) {
    fin_ = verbo;
    hallado_ = true;
    return TPaso::kComprobar;
  }
  if (e_->NivelDeSujetoActual == 0 && Es(p, 'C') && Texto(p, "there") && VerboSigue(p, 3, verbo)) {
    int32_t cabeza = -1;
    // "there" needs a noun phrase after its verb. This case goes straight to Final, without the
    // checks or the mode test.
    if (ConcordanciaDeFrase(verbo + 1, cabeza) > 0) {
      fin_ = verbo;
      hallado_ = true;
      return TPaso::kFinal;
    }
  }
  // Leading adverbials.
  if (EnRango(p, 'C', 1, 3)) {
    // A word that can also open a prepositional phrase with a complement is not skipped as an
    // adverb.
    if (!(Es(p, 'G') && Complemento(p + 1))) ++p;
  } else if (Es(p, 'C', 8)) {
    ++p;
  } else if (BuscarAdverbioCompuestoConPreposicion(e_, p) == 255) {
    // 255 here means that no compound adverb starts at this word. An adverb between two commas is
    // then skipped whole: from word 1 the scan moves to word 4.
    if (Es(p, ',') && Es(p + 1, 'C') && Es(p + 2, ',')) p += 3;
  } else {
    ++p;
  }
  p_ = p;
  // A subject may begin with a conjunction or a comma only if the caller allows it. Otherwise the
  // attempt goes to the checks with nothing found.
  if (conjuncion_ == 0 && (Es(p, 'B', 1) || Es(p, ','))) return TPaso::kComprobar;
  if (Es(p, 'F') && Texto(p, "that") && VerboSigue(p, 1, verbo) && Grupo(verbo, 3, 0)) {
    fin_ = verbo;
    hallado_ = true;
    return TPaso::kComprobar;
  }
  // Catches a "there" that follows a skipped adverbial. Unlike the earlier case it asks for a verb
  // group and passes through the checks.
  if (Es(p, 'C') && Texto(p, "there") && VerboSigue(p, 3, verbo) && Grupo(verbo, 3, 0)) {
    fin_ = verbo;
    hallado_ = true;
    return TPaso::kComprobar;
  }
  return TPaso::kRelativo;
}

// Finds the noun that carries the relative clause and moves `p_` behind its pronoun, so that the
// scan reads the clause's own subject. In stage 2 the pronoun itself is that subject and the verb
// is sought at once.
TPaso TReconocedorDeSujeto::Relativo() {
  if (relativo_ != 1) return TPaso::kBarrido;
  int32_t cabeza = -1;
  const uint8_t persona = ConcordanciaDeFrase(p_, cabeza);
  // Without a noun phrase there is nothing to carry a clause, so the start of the attempt is
  // restored and the plain scan runs.
  if (persona == 0 || cabeza < p_) {
    relativo_ = 0;
    p_ = posicionDelIntento_;
    tipoDeCoordinacion_ = 0;
    numero_ = numeroDelIntento_;
    return TPaso::kBarrido;
  }
  // Agreement values 1 to 3 count as singular and higher ones as plural: 3 gives 1, 4 gives 2. A
  // number already known is kept.
  if (numeroRelativo_ == 0) numeroRelativo_ = persona <= 3 ? 1 : 2;
  nucleoRelativo_ = cabeza;
  int32_t p = cabeza + 1;
  bool pronombre = false;
  if (RelativoQue(p)) {
    ++p;
    pronombre = true;
  } else if (Es(p, 'G')) {
    int32_t finDeFrase = -1;
    // A prepositional phrase between the noun and its clause is skipped when a noun phrase
    // completes it.
    if (FraseNominal(p + 1, p + 1, finDeFrase, 0, 0)) p = finDeFrase + 1;
  }
  p_ = p;
  if (etapa_ != 2) return TPaso::kBarrido;
  if (!pronombre) return TPaso::kComprobar;
  // The relative pronoun is the subject of its own clause.
  numeroDeCoordinacion_ = 0;
  if (Es(cabeza, 'H') || Mayor(cabeza, 'F', 2)) numeroDeCoordinacion_ = NumeroDeConcordancia(cabeza);
  int32_t verbo = -1;
  // `p - 1` is the pronoun, so the verb is sought right after it, with the number of the noun
  // before the clause.
  if (!VerboSigue(p - 1, numeroDeCoordinacion_, verbo) || !Grupo(verbo, 3, 0)) {
    return TPaso::kComprobar;
  }
  fin_ = verbo;
  if (numero_ == 0) numero_ = numeroDeCoordinacion_;
  int32_t finDelPredicado = -1;
  // Only a linking verb with its attribute is accepted here. `fin_` stays on the verb, or moves to
  // the end of the predicate if the caller asked for extension.
  if (ReconocerVerboCopulativoConAtributo(c_, e_, verbo, verbo, finDelPredicado, numero_) != 0) {
    hallado_ = ComprobarTipo(cabeza);
    if (hallado_ && extender_ != 0) fin_ = finDelPredicado;
  } else {
    hallado_ = false;
  }
  return TPaso::kFinal;
}

TPaso TReconocedorDeSujeto::Barrido() {
  // The place where the conjunct starts tells Palabra whether a comma or conjunction stands
  // between conjuncts or merely opens one.
  inicioDeConjunto_ = p_;
  continuacion_ = false;
  bucleDeCoordinacion_ = true;
  marcaDePredicado_ = 0;
  numeroDeCoordinacion_ = 0;
  return TPaso::kPalabra;
}

// Reads on from `p_` until a word can be the head, passing determiners, adverbs and the links
// between conjuncts. Only the plain reading tests quantifier numbers and relative words, since a
// relative clause has been opened on purpose.
TPaso TReconocedorDeSujeto::Palabra(bool trasConjuncion) {
  const bool llano = relativo_ == 0;
  bool saltar = trasConjuncion;
  while (true) {
    const int32_t p = p_;
    if (!saltar) {
      if (v20_ && !continuacion_ && (Es(p, 'I') || Es(p, 'F') || EnRango(p, 'A', 2, 7))) {
        hallado_ = false;
        return TPaso::kFinal;
      }
      if (llano && (Es(p, 'A', 2) || Es(p, 'A', 5) || Es(p, 'A', 8))) {
        numeroDeCuantificador_ = ObtenerNumeroDeCuantificador(c_, e_, p, e_->AcepcionEncontrada);
      }
      // A conjunction counts only after the first word of the conjunct. Conjuncion moves `p_` past
      // it, and `saltar` keeps the next word from being tested as another conjunction.
      if (p > inicioDeConjunto_ && Es(p, 'B', 1) &&
          !EsNexoCoordinante(e_, p, e_->AcepcionEncontrada)) {
        const TPaso paso = Conjuncion();
        if (paso == TPaso::kTrasConjuncion) {
          saltar = true;
          continue;
        }
        if (paso == TPaso::kPalabra) continue;
        return paso;
      }
    }
    saltar = false;
    cuantificadorReciente_ = false;
    if (!conjuncionPlural_ && p == inicioDeConjunto_ && Es(p, 'G')) return TPaso::kComprobar;
    if (llano && !Es(p, 'G') && Es(p, 'B', 2) && !Es(p, 'A')) {
      // "what" passes if a singular verb follows it. "that" passes as a determiner, but not before
      // a plural noun, which it cannot determine, nor where a plural verb follows the next word.
      if (!(PrimerTexto(p, "what") && VerboSigue(p, 1))) {
        if (!PrimerTexto(p, "that")) return TPaso::kComprobar;
        if (VerboSigue(p + 1, 2)) return TPaso::kComprobar;
        if (Es(p + 1, 'H') && ObtenerNumeroAcepcion(e_, p + 1, e_->AcepcionEncontrada) == 2) {
          return TPaso::kComprobar;
        }
      }
    }
    // A comma between conjuncts of a series.
    if (p > inicioDeConjunto_ && Es(p, ',') && !EsNexoCoordinante(e_, p, e_->AcepcionEncontrada)) {
      directo_ = false;
      if (numeroDeCoordinacion_ == 2) pluralVisto_ = true;
      // A comma after a plural conjunction closes the series. Clearing the flag makes Turnos skip
      // its loop, and a number that came from the scan is dropped.
      if (conjuncionPlural_) {
        if (numeroDelIntento_ == 0) numero_ = 0;
        bucleDeCoordinacion_ = false;
      }
      comaConjuncion_ = false;
      ++p_;
      if (Es(p_, 'A') && Texto(p_, "that") && FraseNominalSigue(p_, 1, 1)) ++p_;
      continue;
    }
    if (llano && Es(p, 'A') && Texto(p, "that") && FraseNominalSigue(p, 1, 1)) {
      ++p_;
      continue;
    }
    if (Es(p, 'I')) {
      // "a" and "an" make the subject singular unless a number is already fixed.
      if (numero_ == 0 && numeroDelIntento_ == 0 && (Texto(p, "a") || Texto(p, "an"))) {
        numero_ = 1;
        numeroDeCuantificador_ = 1;
      }
      ++p_;
      continue;
    }
    if (Es(p, 'C') && !Es(p, 'C', 5)) {
      // An adverb that can also be a noun is skipped only if it stands before an adjective and the
      // words make up a noun phrase; otherwise it may be the head.
      bool pasa = !Es(p, 'H');
      if (!pasa && Es(p + 1, 'A')) {
        int32_t finDeFrase = -1;
        pasa = FraseNominal(p, p + 2, finDeFrase, 1, static_cast<uint8_t>(numeroDeCuantificador_));
      }
      if (pasa && (!Es(p, 'F') || Texto(p, "neither"))) {
        ++p_;
        continue;
      }
    }
    // Head candidates.
    if (!continuacion_ && Es(p, 'F', 1)) {
      nucleo_ = p;
      return TPaso::kNucleo;
    }
    if (Mayor(p, 'F', 2) || (continuacion_ && Es(p, 'F', 2))) {
      // A pronoun that can also be an adjective is no head when a noun phrase follows, because it
      // then determines that noun.
      if (!(Es(p, 'A') && FraseNominalSigue(p, 0, 1))) {
        nucleo_ = p;
        return TPaso::kNucleo;
      }
    }
    if (Es(p, 'H') && !Texto(p, "'s")) {
      nucleo_ = p;
      return TPaso::kNucleo;
    }
    // A quantifier.
    if (numero_ == 0 && numeroDelIntento_ == 0 && (Es(p, 'A', 2) || Es(p, 'A', 5) || Es(p, 'A', 8))) {
      // The sense is kept because the tests below move AcepcionEncontrada, and it is put back
      // before the scan goes on.
      const int32_t sentido = e_->AcepcionEncontrada;
      const int32_t cuantos = ObtenerNumeroDeCuantificador(c_, e_, p, sentido);
      // A plural conjunction goes before the number of the coordination, and that before the
      // quantifier's own. With no conjunction, an unset coordination and a quantifier of 2, the
      // nested search gets 2.
      const int32_t n = conjuncionPlural_ ? 2 : numeroDeCoordinacion_ != 0 ? numeroDeCoordinacion_ : cuantos;
      if (Es(p, 'F')) {
        int32_t fin = -1;
        // First the words after the quantifier are tried as a subject of their own. If they have
        // no verb, the quantifier stands alone as the head.
        if (ReconocerSujeto(c_, e_, modo_, extender_, conjuncion_, fin, marcaDePredicado_, p + 1, n,
                            relativo_, serie_)) {
          fin_ = fin;
          hallado_ = ComprobarTipo(p);
          return TPaso::kFinal;
        }
        nucleo_ = p;
        return TPaso::kNucleo;
      }
      e_->AcepcionEncontrada = sentido;
      numero_ = cuantos;
      cuantificadorReciente_ = true;
    }
    if (Es(p, 'C') && !Es(p, 'C', 5) && !Texto(p, "all")) {
      ++p_;
      // The skipped adverb does not belong to the conjunct, so its start moves along; otherwise a
      // following comma or conjunction would seem to stand between conjuncts.
      inicioDeConjunto_ = p_;
      continue;
    }
    int32_t finDeFrase = -1;
    const uint8_t numero = static_cast<uint8_t>(cuantificadorReciente_ ? numero_ : 0);
    // No single word served as head, so a whole noun phrase is tried, with the quantifier's number
    // only if it was read just now.
    if (!FraseNominal(p, p, finDeFrase, 0, numero)) return TPaso::kComprobar;
    nucleo_ = finDeFrase;
    int32_t verbo = -1;
    // The last word of the phrase may really be the verb. For a phrase over words 2 to 4 the
    // search starts after word 2; a verb behind noun 3 makes 3 the head.
    if (numero == 0 && finDeFrase > p && NombreYVerbo(finDeFrase - 2, numero_, verbo)) {
      nucleo_ = finDeFrase - 1;
    }
    return TPaso::kNucleo;
  }
}

// Settles which word of the noun group is the head and sets the flags that Turnos reads. `nucleo_`
// is stored before the last test, because Comprobar needs it even when the scan stops here.
TPaso TReconocedorDeSujeto::Nucleo() {
  int32_t h = nucleo_;
  if ((v20_ && !continuacion_ && (Es(h, 'I') || Es(h, 'F') || EnRango(h, 'A', 2, 7))) ||
      (v30_ && Es(h, 'F') && !ComprobarTipo(h))) {
    hallado_ = false;
    return TPaso::kFinal;
  }
  if (Es(h, 'H')) {
    // After a restart at a noun behind a personal pronoun, the noun head is treated as a pronoun.
    pronombre1_ = pronombre2_ = reintento_;
    const int32_t sub = ObtenerSubcategoriaAcepcion(e_, h, e_->AcepcionEncontrada);
    if (sub > 3 && sub != 9 && sub != 255) personal_ = true;
    int32_t avance = h;
    int32_t detenido = -1;
    if (ExtenderOrdinalesEnCifras(c_, e_, avance, true, false, detenido) && avance > h) h = avance;
    int32_t finDeFrase = -1;
    // The thing owned becomes the head: with "'s" at word 2 and a noun phrase ending at word 3,
    // `h` moves from 1 to 3. `posesivo_` lets Turnos read a further "'s" as a verb.
    if (PrimerTexto(h + 1, "'s") && FraseNominal(h + 2, h + 2, finDeFrase, 1, 0)) {
      h = finDeFrase;
      posesivo_ = true;
    }
    // After a run of names the common noun behind them is the head. With names at 1 and 2 and a
    // noun at 3, `h` becomes 3, or 2 if word 3 is preferred as a verb.
    if (EnRango(h, 'H', 4, 5)) {
      int32_t q = h;
      while (EnRango(q + 1, 'H', 4, 5)) ++q;
      uint8_t igual = 0;
      if (Es(q + 1, 'A', 8) && EnRango(q + 2, 'H', 1, 3)) {
        if (!(Es(q + 2, 'K') && PrefiereLecturaVerbal(c_, e_, 0, igual, q + 2))) h = q + 2;
      } else if (EnRango(q + 1, 'H', 1, 3)) {
        h = Es(q + 1, 'K') && PrefiereLecturaVerbal(c_, e_, 0, igual, q + 1) ? q : q + 1;
      }
    }
  } else {
    pronombre1_ = true;
    pronombre2_ = Es(h, 'F', 1);
    if (pronombre2_ && ObtenerTipoSemanticoAcepcion(c_, e_, h, e_->AcepcionEncontrada) == 3) {
      personal_ = true;
    }
  }
  nucleo_ = h;
  // A name or pronoun right after another noun or pronoun starts a subject of its own and cannot
  // prolong this one, so the scan stops and the checks decide.
  if (h != inicioDeConjunto_ && (Es(h - 1, 'H') || Es(h - 1, 'F'))) {
    if (EnRango(h, 'H', 4, 5) || Es(h, 'F') || (Es(h, 'A') && !Es(h, 'H') && !Es(h - 1, 'A'))) {
      return TPaso::kComprobar;
    }
  }
  return TPaso::kTurnos;
}

}  // namespace sujeto

bool ReconocerSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t modo,
                     uint8_t extender, uint8_t conjuncion, int32_t& fin, uint8_t& marcaDePredicado,
                     int32_t inicio, int32_t numero, uint8_t relativo, uint8_t serie) {
  // The end is set to -1 even when there is no sentence state. That case must return before the
  // recognizer is built, since its constructor reads the state at once.
  fin = -1;
  if (estado == nullptr) return false;
  sujeto::TReconocedorDeSujeto reconocedor(contexto, estado, modo, extender, conjuncion, fin,
                                            marcaDePredicado, inicio, numero, relativo, serie);
  return reconocedor.Reconocer();
}

}  // namespace parlino
