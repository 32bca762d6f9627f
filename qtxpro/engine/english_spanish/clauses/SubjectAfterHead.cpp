// The subject recognizer from the head on: the conjunct's number, the verb after the subject,
// appositions, "'s", prepositional complements, further conjuncts and conjunctions.
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizerSteps.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/PredicateChains.h"
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino::sujeto {

namespace {

// Compares the word as it stands in the sentence, because the sense text of the same verb is
// tested as "be".
bool EsAm(TRegGlobalIng* e, int32_t p) { return EsTextoDeTokenPalabra(e, p, "am"); }

}  // namespace

// Starts at the head and lets `q` move right over whatever still belongs to the subject, testing
// for a verb at each turn. A verb leads to Comprobar; when nothing more can be attached, `ultimo_`
// tells FinDeBarrido where the subject stopped.
TPaso TReconocedorDeSujeto::Turnos() {
  const int32_t h = nucleo_;
  int32_t q = h;  // the last word taken into the subject
  bool primero = true;
  // Palabra clears this flag at a comma after a plural conjunction. The loop is then skipped and
  // FinDeBarrido goes on from the head alone.
  while (bucleDeCoordinacion_) {
    // Later turns only lengthen the same conjunct, so the number worked out in the first turn must
    // not be computed again.
    if (!primero) continuacion_ = true;
    primero = false;
    if (!continuacion_) {
      if (EsYo(h)) yo_ = true;
      if ((v20_ || v30_) && Es(h, 'H') && !Es(h + 1, 'H') && !ComprobarTipo(h)) {
        hallado_ = false;
        return TPaso::kFinal;
      }
      // A number fixed by the caller, an article, a quantifier or a conjunction goes before the
      // head's own. "I" and "you" get 2 because they take the plain verb form, as plurals do.
      if (numero_ != 0) {
        numeroDeCoordinacion_ = numero_;
      } else if (Es(h, 'H')) {
        numeroDeCoordinacion_ = NumeroDeConcordancia(h);
      } else if (Es(h, 'F', 1) || Mayor(h, 'F', 2)) {
        numeroDeCoordinacion_ = Texto(h, "I") || Texto(h, "you") ? 2 : NumeroDeConcordancia(h);
      }
    }
    // Words that may follow the head.
    if (Es(q + 1, 'C', 12) || (Es(q + 1, 'C') && (Texto(q + 1, "too") || Texto(q + 1, "also")))) {
      personal_ = true;
      ++q;
    } else if (e_->LetraLexica[q + 1] == 'A' && ParticipioAdjetivo(q + 1)) {
      ++q;
    }
    int32_t verbo = -1;
    // A comma may part the subject from its verb. It is accepted if no noun phrase starts after
    // it, or if the verb reading is backed by an article, adjective or pronoun behind the verb.
    // Setting `directo_` then opens the verb search below.
    if (!directo_ && Es(q + 1, ',') && VerboSigue(q + 1, numeroDeCoordinacion_, verbo) &&
        Grupo(verbo, 4, 0)) {
      const bool sinFrase = !FraseNominalSigue(q + 1, 0, 0);
      if (sinFrase || (Comunes(verbo, 'K') && (Es(verbo + 1, 'I') || EnRango(verbo + 1, 'A', 2, 7) ||
                                               Mayor(verbo + 1, 'F', 1)))) {
        ++q;
        directo_ = true;
      }
    }
    ultimo_ = q;
    // The verb after the subject.
    if (directo_ || serie_ != 0 || comaConjuncion_) {
      bool conNombre = false;
      bool hay = false;
      // The searches go from strict to loose: a verb right after the subject, one after a comma,
      // then one behind a further noun. The order matters because a looser search could pass over
      // a nearer verb.
      if (!comaConjuncion_ && VerboSigue(q, numeroDeCoordinacion_, verbo)) hay = true;
      if (!hay && continuacion_ && (comaConjuncion_ || serie_ != 0) && Es(q + 1, ',') &&
          VerboSigue(q + 1, numeroDeCoordinacion_, verbo)) {
        hay = true;
      }
      if (!hay && !comaConjuncion_ && !personal_ && !pronombre1_ && !pronombre2_ &&
          NombreYVerbo(q, numero_, verbo)) {
        hay = conNombre = true;
      }
      // Covers a pronoun with a noun beside it, as in "we teachers know". The noun belongs to the
      // pronoun, and the verb is sought behind it.
      if (!hay && !comaConjuncion_ && pronombre1_ &&
          (Texto(h, "we") || Texto(h, "us") || Texto(h, "you") || Texto(h, "they") ||
           PrimerTexto(h, "we") || PrimerTexto(h, "us") || PrimerTexto(h, "you") ||
           PrimerTexto(h, "they")) &&
          Mayor(q + 1, 'H', 3) && NombreYVerbo(q, 0, verbo)) {
        hay = conNombre = true;
      }
      if (hay) {
        fin_ = verbo;
        if ((serie_ != 0 || continuacion_ || comaConjuncion_) && Es(fin_ + 1, ',')) ++fin_;
        int32_t finDeFrase = -1;
        // "like" may be a preposition instead of the verb. The end moves past its noun phrase only
        // if the word reached there passes the verb test of the current reading or the mode is 5.
        if (Es(fin_, 'G') && Texto(fin_, "like") &&
            BuscarFinDeFraseNominalYComplemento(c_, e_, fin_ + 1, 0, 0, 0,
                                                static_cast<uint8_t>(numeroDeCoordinacion_),
                                                finDeFrase)) {
          if (((relativo_ == 1 || modo_ == 6) && modo_ != 8 && Comunes(finDeFrase, 'K')) ||
              (relativo_ == 0 && (Grupo(finDeFrase, 3, 0) || modo_ == 5))) {
            fin_ = finDeFrase;
          }
        }
        if (EsAm(e_, fin_) && !(yo_ && !conjuncionPlural_)) {
          hallado_ = false;
          return TPaso::kComprobar;
        }
        if (PrimerTexto(fin_, "be")) {
          int32_t finDePredicado = -1;
          if (BuscarFinDePredicado(c_, e_, fin_, finDePredicado) == 0) marcaDePredicado_ = 1;
        }
        // When the verb was found behind a further noun, it is that noun whose type must fit the
        // coordination.
        hallado_ = !conNombre || ComprobarTipo(q + 1);
        return TPaso::kComprobar;
      }
    }
    // A noun after the head noun starts a subject of its own.
    if ((directo_ || serie_ != 0) && !pronombre1_ && !Es(q + 1, 'F') && Es(h, 'H') &&
        Es(q + 1, 'H') && !Es(q + 1, 'B')) {
      int32_t fin = -1;
      // The nested search writes to a local end, so a failure leaves `fin_` as it was. The
      // predicate mark is shared with it and may change.
      if (ReconocerSujeto(c_, e_, 0, 0, conjuncion_, fin, marcaDePredicado_, q + 1, numero_,
                          relativo_, serie_)) {
        fin_ = fin;
        hallado_ = ComprobarTipo(q + 1);
        return TPaso::kComprobar;
      }
    }
    // "'s" after the head: a verb before an adjective phrase or a complement.
    {
      int32_t s = -1;
      // "'s" counts as a verb only after a singular subject. When it follows one more noun, `q`
      // first moves onto that noun.
      if (PrimerTexto(q + 1, "'s") && numeroDeCoordinacion_ == 1) {
        s = q + 1;
      } else if (Es(q + 1, 'H') && PrimerTexto(q + 2, "'s") && numeroDeCoordinacion_ == 1) {
        ++q;
        s = q + 1;
      }
      if (s >= 0) {
        int32_t finDeFrase = -1;
        // In "he's ready" the pronoun is word 1 and "'s" word 2, so `fin_` becomes 2. After a
        // noun, an adjective phrase or a complement that is no noun phrase must follow, unless a
        // possessive was already used in this subject.
        const bool verbal =
            Es(q, 'F', 1) ||
            ReconocerFraseAdjetival(c_, e_, numeroDeCoordinacion_, s + 1, finDeFrase, false) ||
            (!FraseNominalSigue(s, 0, 0) && Complemento(s + 1)) || posesivo_;
        if (verbal) {
          fin_ = s;
          hallado_ = true;
          return TPaso::kComprobar;
        }
      }
    }
    // "am" after the head.
    if (directo_ || serie_ != 0) {
      // The search uses number 3, the value NumeroDeConcordancia gives when the number is open, so
      // that "am" is not ruled out before the test for "I".
      const bool hay = pronombre1_ ? VerboSigue(q, 3, verbo) : NombreYVerbo(q, 3, verbo);
      if (hay && EsAm(e_, verbo) && (numero_ == 1 || (yo_ && !conjuncionPlural_))) {
        fin_ = verbo;
        if (PrimerTexto(fin_, "be")) {
          int32_t finDePredicado = -1;
          if (BuscarFinDePredicado(c_, e_, fin_, finDePredicado) == 0) marcaDePredicado_ = 1;
        }
        hallado_ = true;
        return TPaso::kComprobar;
      }
    }
    if (Es(q + 1, ',') && Es(q + 2, 'G') && EnRango(q + 3, 'C', 1, 50) &&
        ObtenerPalabrasExtraAcepcion(e_, q + 3, e_->AcepcionEncontrada) > 0) {
      if (numeroDeCoordinacion_ == 2) pluralVisto_ = true;
      // Steps over the comma, the preposition and the adverb: with `q` at 4, the next turn starts
      // from 7.
      q += 3;
      continue;
    }
    if (Es(q + 1, ',') && Es(q + 2, 'G') && !Texto(q + 2, "but")) {
      int32_t largo = 0;
      int32_t cantidad = 0;
      // Looks for a chain of predicates between two commas. With `q` at 2 and a `largo` of 3, the
      // chain covers words 4 to 6, word 7 must be a comma, and the verb is sought after it.
      if (BuscarCadenaDePredicados(c_, e_, 1, largo, cantidad, numeroDeCoordinacion_, 0, q + 2) &&
          Es(q + 2 + largo, ',') && VerboSigue(q + 2 + largo, numeroDeCoordinacion_, verbo)) {
        fin_ = verbo;
        hallado_ = true;
        return TPaso::kComprobar;
      }
      int32_t fin = -1;
      if (!(inicio_ > 0 && Es(inicio_ - 1, 'G') && Es(q + 2, 'B', 2) &&
            ReconocerSujeto(c_, e_, 1, extender_, conjuncion_, fin, marcaDePredicado_, q + 3,
                            numero_, relativo_, serie_))) {
        if (numeroDeCoordinacion_ == 2) pluralVisto_ = true;
        // Only the comma is taken into the subject, so the next turn meets the preposition
        // directly after `q`.
        ++q;
        continue;
      }
    }
    if (Es(q + 1, ',') && Es(q + 2, 'C') && Texto(q + 2, "not")) {
      if (numeroDeCoordinacion_ == 2) pluralVisto_ = true;
      // The number of the first part is fixed before the contrasted one is read: in "the man, not
      // the boys, is", the verb still agrees with "man". `comaConjuncion_` lets Turnos accept the
      // verb after the second comma.
      numero_ = numeroDeCoordinacion_;
      comaConjuncion_ = true;
      continuacion_ = true;
      p_ = q + 3;
      return TPaso::kPalabra;
    }
    if (Es(q + 1, ',') && Es(q + 2, 'C') && !Es(q + 2, 'B')) {
      if (numeroDeCoordinacion_ == 2) pluralVisto_ = true;
      q += 2;
      continue;
    }
    break;
  }
  ultimo_ = q;
  return TPaso::kFinDeBarrido;
}

// Runs when no verb followed the subject as read so far. It tries an apposition, a prepositional
// complement, another conjunct and at last a relative clause; the first three send the scan on
// through Palabra, so a new case must respect this order.
TPaso TReconocedorDeSujeto::FinDeBarrido() {
  const int32_t q = ultimo_;
  const int32_t h = nucleo_;
  int32_t finDeFrase = -1;
  // An apposition needs at least two words. With `q` at 2 and a phrase over words 4 to 6, the scan
  // goes on at word 6 as a continuation, so the number of the first noun is kept.
  if (Es(q + 1, ',') && FraseNominal(q + 2, q + 2, finDeFrase, 0, 0) && finDeFrase > q + 2 &&
      PuedeSerCategoriaConSubclase(c_, e_, finDeFrase, 'H', 3)) {
    if (numeroDeCoordinacion_ == 2) pluralVisto_ = true;
    p_ = finDeFrase;
    continuacion_ = true;
    return TPaso::kPalabra;
  }
  // A prepositional complement, or "to" and a present verb.
  int32_t largoTo = 0;
  bool conTo = false;
  if (EsPreposicionTo(c_, e_, q + 1, -1)) {
    const int32_t verbo = BuscarVerboTrasAdverbios(c_, e_, q + 1, 2, 6);
    // The distance from "to" to its verb, adverbs included: "to" at word 4 and the verb at 5 give
    // 1. It is used only when `conTo` is true, so a failed search does no harm.
    largoTo = verbo - (q + 1);
    conTo = verbo >= 0 && EsVerboEnPresente(c_, e_, verbo);
  }
  if ((Es(q + 1, 'G') && Complemento(q + 2)) || conTo) {
    bool sigue = true;
    // In the plain reading a head that is neither noun nor such a pronoun takes a complement only
    // as a participle behind one, as in "the letter sent to her".
    if (relativo_ == 0 && !Es(h, 'H') && !Mayor(h, 'F', 2)) {
      sigue = ParticipioAdjetivo(h) && (Es(h - 1, 'H') || Mayor(h - 1, 'F', 2));
    }
    if (sigue) {
      if (conTo) {
        int32_t p = q + 1 + largoTo;
        int32_t verbo = -1;
        // In "to be" with a participle, the search for the main verb starts from the participle.
        if (PrimerTexto(p, "be") && VerboSigue(p, numeroDeCoordinacion_, verbo) &&
            ParticipioAdjetivo(verbo)) {
          p = verbo;
        }
        if (VerboSigue(p, numeroDeCoordinacion_, verbo)) {
          fin_ = verbo;
          hallado_ = ComprobarTipo(h);
          return TPaso::kComprobar;
        }
      }
      continuacion_ = true;
      // The complement has determiners of its own, so the quantifier number of the subject must
      // not be applied to them.
      numeroDeCuantificador_ = 0;
      p_ = q + 2;
      return TPaso::kPalabra;
    }
  }
  const int32_t siguiente = q + 1;
  const bool enlace = Es(siguiente, ',') || Es(siguiente, 'B', 1);
  // `p_` stays on the comma or conjunction itself, since Palabra handles both and sets the number
  // and series flags there.
  if (enlace && !EsNexoCoordinante(e_, siguiente, e_->AcepcionEncontrada) &&
      !(Es(siguiente + 1, 'B', 1) && Texto(siguiente + 1, "but"))) {
    if (numeroDeCoordinacion_ == 2) pluralVisto_ = true;
    p_ = siguiente;
    return TPaso::kPalabra;
  }
  // The scan ends: a noun phrase followed by a relative word is read again as one that carries
  // a relative clause.
  if (etapa_ == 0 && relativo_ == 0 && RelativoQue(siguiente)) {
    // Stage 1 reads the conjunct again with a relative clause. `repliegue_` is off so that a
    // failure reaches Final, which opens stage 2, and a stage other than 0 keeps this branch from
    // being taken again.
    etapa_ = 1;
    relativo_ = 1;
    repliegue_ = false;
    p_ = inicioDeConjunto_;
    return TPaso::kRelativo;
  }
  hallado_ = false;
  return TPaso::kComprobar;
}

// Palabra calls this with `p_` on the conjunction. kTrasConjuncion tells it to go on with the next
// word without testing for a conjunction; the other answers resume the scan normally, name a head
// or end it.
TPaso TReconocedorDeSujeto::Conjuncion() {
  const int32_t c = p_;
  const bool negativa = Texto(c, "nor") || Texto(c, "neither") || Texto(c, "seldom") ||
                        Texto(c, "very seldom");
  const bool plus = Texto(c, "plus");
  const bool but = Texto(c, "but");
  const bool nor = Texto(c, "nor");
  const bool and_ = Texto(c, "and");
  const int32_t v = e_->VerboDeClausula;
  // After a clause verb, a negative conjunction starts no further conjunct, except where that verb
  // takes a "that" clause and its person mode is 0.
  if (negativa && v >= 0) {
    const int32_t s = e_->AcepcionElegida[v];
    if (!(EsVerboConOracionQue(e_, v, s) && ObtenerModoDePersonaAcepcion(e_, v, s) == 0)) {
      hallado_ = false;
      return TPaso::kComprobar;
    }
  }
  // With a comma before the conjunction and the clause verb already behind, the conjunct is marked
  // as set off by commas. Turnos then seeks the verb only after a closing comma.
  if (Es(c - 1, ',') && v != -1 && v < inicioDeConjunto_) {
    comaConjuncion_ = true;
  } else {
    directo_ = true;
  }
  bucleDeCoordinacion_ = true;
  const int32_t p = c + 1;
  p_ = p;
  if (v20_ && !continuacion_ && (Es(p, 'I') || Es(p, 'F') || EnRango(p, 'A', 2, 7))) {
    hallado_ = false;
    return TPaso::kFinal;
  }
  // In "the man and the boy were" the first conjunct is complete at "and", so `numero_` becomes 2
  // and the plural verb fits. A singular subject that was already continued gets 3, the open
  // number. "plus" leaves the number alone.
  if (continuacion_) {
    if (numeroDeCoordinacion_ == 1) numeroDeCoordinacion_ = 3;
  } else if (numeroDelIntento_ == 0 && !plus) {
    numero_ = 2;
  }
  conjuncionPlural_ = true;
  // "but" and "and not" set one part against the other, so they do not count as a plural
  // conjunction.
  if (!nor && (but || (and_ && PrimerTexto(p, "not")))) conjuncionPlural_ = false;

  // The word can stand alone as a pronoun or go with the noun phrase after it. Both readings are
  // tried below, but only at the top subject level and outside a relative reading.
  if (Es(p, 'F') && Es(p, 'A') && FraseNominalSigue(p, 1, 1)) {
    const int32_t w = p;
    p_ = w + 1;
    if (e_->NivelDeSujetoActual > 0 || relativo_ != 0) return TPaso::kPalabra;
    if (!Es(w, 'F')) return TPaso::kPalabra;
    int32_t finDeFrase = -1;
    FraseNominal(w + 1, w + 1, finDeFrase, 1, 1);
    const bool prestada = e_->LetraLexica[w] == kLetraAbierta;
    if (prestada) {
      // An open letter is lent as a pronoun for the tests. The old values are recorded first, so
      // that the destructor puts them back even if the search leaves early.
      prestadas_.push_back({w, e_->LetraLexica[w], e_->AcepcionPreseleccionada[w]});
      FijarLetra(w, 'F');
    }
    // Ends the loan at once by restoring the old letter and sense. `conservar` drops the record
    // instead, so that the destructor does not undo a reading that was accepted.
    auto devolver = [&]() {
      if (!prestada) return;
      for (auto it = prestadas_.rbegin(); it != prestadas_.rend(); ++it) {
        if (it->p != w) continue;
        e_->LetraLexica[w] = it->letra;
        e_->AcepcionPreseleccionada[w] = it->preseleccionada;
        prestadas_.erase(std::next(it).base());
        break;
      }
    };
    auto conservar = [&]() {
      if (!prestada) return;
      for (auto it = prestadas_.rbegin(); it != prestadas_.rend(); ++it) {
        if (it->p != w) continue;
        prestadas_.erase(std::next(it).base());
        break;
      }
    };
    int32_t fin = -1;
    // Asks whether a plural subject starting at the end of the noun phrase finds its verb. If it
    // does, the word is normally an adjective of that phrase.
    const bool anidado = ReconocerSujeto(c_, e_, 2, 0, 0, fin, marcaDePredicado_, finDeFrase, 2, 0, 0);
    int32_t verbo = -1;
    if (anidado && fin > finDeFrase) {
      uint8_t igual = 0;
      // The pronoun reading still wins if a verb right after the word is preferred to its noun
      // reading and the end found further on can be an adverb.
      if (VerboSigue(w, 2, verbo) && Grupo(verbo, 3, 0) &&
          PrefiereLecturaVerbal(c_, e_, 0, igual, verbo) && Es(fin, 'C')) {
        conservar();
        FijarLetra(verbo, 'K');
        nucleo_ = w;
        return TPaso::kNucleo;
      }
      conservar();
      FijarLetra(fin, 'K');
      FijarLetra(w, 'A');
      return TPaso::kPalabra;
    }
    // With no verb beyond the phrase, a verb right after the word makes the word a pronoun head.
    // If that fails too, the loan is returned and the scan goes on undecided.
    if (!anidado && VerboSigue(w, 2, verbo) && Grupo(verbo, 3, 0)) {
      conservar();
      FijarLetra(verbo, 'K');
      nucleo_ = w;
      return TPaso::kNucleo;
    }
    devolver();
    return TPaso::kPalabra;
  }
  return TPaso::kTrasConjuncion;
}

}  // namespace parlino::sujeto
