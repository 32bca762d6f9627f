// The subject recognizer's acceptance checks: a relative clause carried over to the main verb,
// verbs that are really particles, nouns read as the verb, participle and infinitive
// predicates, the mode's test of the verb, the fallbacks and the retries.
#include <array>
#include <span>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizerSteps.h"
#include "qtxpro/engine/english_spanish/clauses/VerbCompletionTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/word_order/ObjectInfinitiveVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino::sujeto {

namespace {
// Marks `respaldo_` as "fall back to `candidato_`". It is kept apart from -1, which means no
// fallback, and from values of 0 or more, which are word positions.
constexpr int32_t kRespaldoCandidato = -5;
}  // namespace

// The checks run in a fixed order on the end found so far and may move `fin_`, clear `hallado_` or
// send the search back. Whatever is left goes through Respaldo to PruebaDeModo, also when nothing
// was found, because an earlier candidate may still serve.
TPaso TReconocedorDeSujeto::Comprobar() {
  // A noun phrase that carries a relative clause: the end moves on to the main verb.
  if (relativo_ == 1) {
    bool abandonar = false;
    const TPaso paso = ComprobarRelativo(abandonar);
    if (paso != TPaso::kComprobar) return paso;
    // Giving up the relative reading restores the position and number the attempt began with. With
    // `repliegue_` set the words are scanned again as a plain subject; otherwise the remaining
    // checks run with nothing found, and Final can choose the next stage.
    if (abandonar) {
      hallado_ = false;
      relativo_ = 0;
      p_ = posicionDelIntento_;
      numero_ = numeroDelIntento_;
      tipoDeCoordinacion_ = 0;
      if (repliegue_) return TPaso::kBarrido;
    }
  }
  // A "verb" right after a word that can be the verb is an adverb or a preposition.
  if (hallado_ && Es(fin_ - 1, 'K') && !Texto(fin_, "like") &&
      (EnRango(fin_, 'C', 1, 2) ||
       (Mayor(fin_, 'C', 2) && !EsVerboParaSujeto(c_, e_, 0, fin_, nucleo_)) || Es(fin_, 'G'))) {
    hallado_ = false;
    fin_ = -1;
  }
  // A personal pronoun before a noun: the recognition starts again at the noun.
  if (!reintento_ && nucleo_ >= 0 && Es(nucleo_, 'F', 1)) {
    // The noun phrase is looked for at the verb already found, or right after the current word
    // when there is none.
    int32_t finDeFrase = -1;
    const bool frase = hallado_ ? FraseNominal(fin_, fin_, finDeFrase, 0, 0)
                                : FraseNominal(p_ + 1, p_ + 1, finDeFrase, 0, 0);
    if (frase) {
      int32_t nuevo = -1;
      for (int32_t x = finDeFrase; x <= kUltimaPalabra && Es(x, 'H'); ++x) {
        if (Mayor(x, 'H', 3)) {
          // With an end already found, the second of two such nouns is taken. If words 6 and 7
          // both pass the test, the new start is 7; without a found end it is 6.
          nuevo = hallado_ && Mayor(x + 1, 'H', 3) ? x + 1 : x;
          break;
        }
      }
      if (nuevo >= 0) {
        // `reintento_` blocks a second restart of this kind, and Nucleo copies it into the pronoun
        // flags of the next noun head. The end found so far is saved first, so that Respaldo can
        // return to it if the restart fails.
        reintento_ = true;
        if (hallado_) {
          finGuardado_ = fin_;
          candidatoGuardado_ = candidato_;
        }
        numero_ = numeroDeCoordinacion_;
        p_ = nuevo;
        return TPaso::kIntento;
      }
    }
  }
  // A noun read as the verb.
  bool nombreComoVerbo = false;
  if (hallado_ && e_->NuevoNivelDeSujeto == 0 && !pronombre1_ &&
      (e_->NivelDeSujetoActual == 0 || e_->SujetoSubordinado != 0) && Es(fin_, 'H')) {
    // The number, subcategory and rank are read straight after the noun test, while
    // AcepcionEncontrada still points to the noun sense. The lookups further down may move it.
    const uint8_t numero = ObtenerNumeroAcepcion(e_, fin_, e_->AcepcionEncontrada);
    const int32_t subcategoria = ObtenerSubcategoriaAcepcion(e_, fin_, e_->AcepcionEncontrada);
    const int32_t rangoNombre = ObtenerRangoAcepcion(e_, fin_, e_->AcepcionEncontrada);
    // Three cases count as a noun: a plural form, a word that fails the verb group test in modes 1
    // to 4, or a word after another noun when the caller fixed the number.
    nombreComoVerbo = numero == 2 || (modo_ >= 1 && modo_ <= 4 && !Grupo(fin_, 3, 0)) ||
                      (numeroDelLlamador_ != 0 && Es(fin_ - 1, 'H') && numero != 2);
    if (nombreComoVerbo) {
      if (personal_ && subcategoria != 1) return Respaldo();
      // The first such word becomes the candidate without a test. A later one replaces it only if
      // it passes the verb group test or the mode is 5.
      if (candidato_ < 0) {
        candidato_ = candidato1_ = fin_;
      } else if (Grupo(fin_) || modo_ == 5) {
        candidato_ = candidato2_ = fin_;
      }
      int32_t siguiente = -1;
      if (VerboSigue(fin_, 3, siguiente, 1) && Es(siguiente, 'K')) {
        const int32_t rangoSiguiente = ObtenerRangoAcepcion(e_, siguiente, e_->AcepcionEncontrada);
        if (Es(fin_, 'K')) {
          const int32_t rangoVerbo = ObtenerRangoAcepcion(e_, fin_, e_->AcepcionEncontrada);
          // The lower rank wins. Verb rank 2 against 3 for the next verb keeps this word as the
          // verb; at 3 against 3 it is kept only if its noun rank is above 3.
          if (rangoVerbo < rangoSiguiente || (rangoVerbo == rangoSiguiente && rangoVerbo < rangoNombre)) {
            return TPaso::kPruebaDeModo;
          }
        }
      }
      if ((Es(fin_ + 1, 'G') && Complemento(fin_ + 2)) || Es(fin_ + 1, 'H') || VerboSigue(fin_, 3)) {
        // A restart from here must lie beyond the start of the current attempt. Each one therefore
        // moves forward, and a noun cannot send the search back to itself.
        if (fin_ > posicionDelIntento_) {
          // The noun joins the subject and the search starts again from it.
          relativo_ = relativoDelLlamador_;
          numero_ = continuacion_ ? numeroDeCoordinacion_ : numeroDelLlamador_;
          p_ = fin_;
          // A plural conjunct or a plural conjunction met earlier would be lost at the restart, so
          // it is turned into number 2 unless the caller gave a number of its own.
          if (numeroDelLlamador_ == 0 && (conjuncionPlural_ || pluralVisto_)) numero_ = 2;
          return TPaso::kIntento;
        }
      }
      return Respaldo();
    }
  }
  // A participle or infinitive predicate. A proper noun takes no participle
  // right after it ("the letter Mary sent arrived": "sent" is Mary's verb).
  const bool verboDelNombrePropio =
      nucleo_ >= 0 && fin_ == nucleo_ + 1 && EnRango(nucleo_, 'H', 4, 5) && !Es(nucleo_, 'H', 1) &&
      Comunes(fin_, 'K') && !Es(fin_ - 1, ',');
  if (!nombreComoVerbo && !verboDelNombrePropio && hallado_ && !pronombre1_ && !v20_ && !v40_ &&
      ((e_->NivelDeSujetoActual == 0 && e_->NuevoNivelDeSujeto == 0) || e_->SujetoSubordinado != 0) &&
      ParticipioAdjetivo(fin_) && !Complemento(fin_ + 1) &&
      !ComprobarExpresionVerbal(c_, e_, fin_, fin_ + 1, 3, 0)) {
    // The candidate follows the same replacement rule as in the noun case, but `candidato1_` is
    // left as it was, since Final uses that field to turn a passed-over word into a noun.
    if (candidato_ < 0) {
      candidato_ = fin_;
    } else if (Grupo(fin_) || modo_ == 5) {
      candidato_ = candidato2_ = fin_;
    }
    int32_t verbo = -1;
    std::array<uint8_t, 11> acepciones{};
    std::array<char, 11> letras{};
    int32_t largo = 0;
    // The main verb is looked for after the participle. With the participle at word 2 and a verb
    // at word 4, `fin_` becomes 4 and a first `candidato_` stays 2. With `personal_` set,
    // PruebaDeModo may go back to 2 if 4 fails the mode's test.
    if (VerboSigue(fin_, numeroDeCoordinacion_, verbo)) {
      fin_ = verbo;
      respaldo_ = personal_ ? kRespaldoCandidato : -1;
    } else if (ReconocerInfinitivoConTo(c_, e_, fin_, std::span<uint8_t>(acepciones),
                                        std::span<char>(letras), largo) &&
               largo > 0) {
      int32_t finDeComplemento = -1;
      // The search starts behind the whole infinitive. With the participle at word 3 and a `largo`
      // of 2, words 4 and 5 are skipped and the complement is tried from word 6.
      if (FinDeComplemento(fin_ + largo + 1, numeroDeCoordinacion_, finDeComplemento)) {
        const int32_t x = finDeComplemento - 1;
        if ((!Es(x, 'H') && !Es(x, 'A')) || (Comunes(x, 'K') && Es(finDeComplemento, 'I'))) {
          fin_ = x;
          respaldo_ = kRespaldoCandidato;
          e_->ClaseDeComplementoMarcada = 2;
        } else if (personal_) {
          // With `personal_` set the participle stays the first choice and the doubtful position
          // is only a fallback for PruebaDeModo.
          respaldo_ = x;
        } else {
          fin_ = x;
          // The main verb now lies further on, so a candidate whose category is still open is
          // fixed as an adjective.
          if (candidato_ >= 0 && EsPalabraIndeterminada(e_, candidato_, 0)) FijarLetra(candidato_, 'A');
          e_->ClaseDeComplementoMarcada = 2;
        }
      } else {
        respaldo_ = -1;
      }
    } else {
      int32_t finDeComplemento = -1;
      // If no complement end is found here either, `fin_` stays on the participle, which is then
      // judged as the verb itself.
      if (FinDeComplemento(fin_ + 1, numeroDeCoordinacion_, finDeComplemento)) {
        fin_ = finDeComplemento - 1;
        respaldo_ = personal_ ? kRespaldoCandidato : -1;
      }
    }
  }
  return Respaldo();
}

// Fallbacks on earlier candidates.
TPaso TReconocedorDeSujeto::Respaldo() {
  // The latest candidate comes before the end saved at the pronoun restart. The saved end is
  // cleared once used, so it serves a single time.
  if (!hallado_ && candidato_ >= 0 && candidato_ != fin_) {
    fin_ = candidato_;
    hallado_ = true;
  }
  if (!hallado_ && finGuardado_ >= 0) {
    fin_ = finGuardado_;
    candidato_ = candidatoGuardado_;
    finGuardado_ = -1;
    hallado_ = true;
  }
  return TPaso::kPruebaDeModo;
}

// The relative reading's part of the checks. Answers kComprobar to go on with the other checks
// (with `abandonar` set when the relative reading is given up).
TPaso TReconocedorDeSujeto::ComprobarRelativo(bool& abandonar) {
  // Without `extension` the searches below still have to find a main verb, but `fin_` stays on the
  // verb of the relative clause.
  const bool extension = extender_ != 0 || e_->Sensibilidad == 2 || modo_ > 0;
  int32_t verbo = -1;
  int32_t finDeComplemento = -1;
  if (hallado_) {
    // A verb that still lacks its object can have it in the noun before the clause. The main verb
    // must then follow directly, or after a complement; otherwise the relative reading is dropped.
    if (VerboConObjetoPendiente(c_, e_, fin_, 0, 0) == 1) {
      int32_t principal = fin_;
      int32_t ultimo = -1;
      // For a verb that takes an object and an infinitive, the search for the main verb starts
      // after that object.
      if (EsVerboConObjetoEInfinitivo(c_, e_, fin_) && Complemento(fin_ + 1, ultimo)) principal = ultimo;
      if (VerboSigue(principal, numeroRelativo_, verbo)) {
        if (extension) fin_ = verbo;
      } else if (FinDeComplemento(principal + 1, numeroRelativo_, finDeComplemento)) {
        if (extension) fin_ = finDeComplemento - 1;
      } else {
        abandonar = true;
      }
    } else if (!Es(fin_ + 1, 'G')) {
      abandonar = true;
    } else if (VerboSigue(fin_ + 1, numeroRelativo_, verbo)) {
      if (extension) fin_ = verbo;
    } else if (FinDeComplemento(fin_ + 2, numeroRelativo_, finDeComplemento)) {
      if (extension) fin_ = finDeComplemento - 1;
    } else {
      abandonar = true;
    }
    return TPaso::kComprobar;
  }
  // The pronoun is the subject of the relative clause.
  const int32_t pronombre = nucleoRelativo_ + 1;
  if (nucleoRelativo_ < 0 || !RelativoQue(pronombre) ||
      !VerboSigue(pronombre, numeroRelativo_, verbo)) {
    abandonar = true;
    return TPaso::kComprobar;
  }
  fin_ = verbo;
  const bool be = Texto(verbo, "be");
  int32_t finDelPredicado = -1;
  int32_t ultimo = -1;
  // The tests go from the common verb with a complement to "be" with an adjective phrase, then
  // "be" with a complement. The adjective test writes `finDelPredicado` itself, so its branch is
  // empty. A "be" with nothing after it gives up the reading.
  if (Comunes(verbo, 'K') && Complemento(verbo + 1, ultimo)) {
    finDelPredicado = ultimo;
  } else if (be && ReconocerFraseAdjetival(c_, e_, numeroRelativo_, verbo + 1, finDelPredicado, false)) {
  } else if (be && Complemento(verbo + 1, ultimo)) {
    finDelPredicado = ultimo;
  } else if (be) {
    abandonar = true;
    return TPaso::kComprobar;
  }
  const bool conPredicado = finDelPredicado >= 0;
  // In "the man who sold cars left", counted from 1, the head is 2, the relative verb 4 and the
  // predicate ends at 5. The search from 5 reaches 6, and `fin_` becomes 6 with `extension` or
  // stays 4 without it.
  const int32_t desde = conPredicado ? finDelPredicado : verbo;
  int32_t siguiente = -1;
  if (VerboSigue(desde, numeroRelativo_, siguiente)) {
    // A type that does not fit the coordination ends the checks at kFinal, without the mode test.
    hallado_ = ComprobarTipo(nucleoRelativo_);
    if (!hallado_) return TPaso::kFinal;
    if (extension) fin_ = siguiente;
    // A passive: "be" and a participle before the main verb.
    int32_t otro = -1;
    if (!conPredicado && be && ParticipioAdjetivo(siguiente) &&
        VerboSigue(siguiente, numeroRelativo_, otro) && extension) {
      fin_ = otro;
    }
    return TPaso::kComprobar;
  }
  if (FinDeComplemento(desde + 1, numeroRelativo_, finDeComplemento)) {
    hallado_ = true;
    if (extension) fin_ = finDeComplemento - 1;
    return TPaso::kComprobar;
  }
  abandonar = true;
  return TPaso::kComprobar;
}

// Applies the mode's own demands to the found verb. A failed end can be replaced by the fallback
// in `respaldo_`, which is cleared when used, so the loop runs at most twice. Mode 5 has no test
// of the verb group here.
TPaso TReconocedorDeSujeto::PruebaDeModo() {
  const bool aplica = e_->Sensibilidad > 1 || modo_ > 0;
  if (!hallado_ || !aplica) return TPaso::kFinal;
  while (true) {
    if (modo_ == 6) return ModoSeis();
    if (modo_ == 7) {
      hallado_ = Comunes(fin_, 'K');
    } else if (modo_ == 8) {
      hallado_ = Mayor(fin_, 'K', 7) || Mayor(fin_, 'K', 5);
    } else if (modo_ <= 4) {
      const int32_t verboDeClausula = e_->VerboDeClausula;
      // The verb under test stands in as the clause's verb while the group test runs. The old
      // value must come back afterwards, because other steps read -1 as "no clause verb yet".
      if (verboDeClausula == -1) e_->VerboDeClausula = fin_;
      hallado_ = Grupo(fin_);
      e_->VerboDeClausula = verboDeClausula;
      if ((modo_ == 1 || modo_ == 2) && verboDeClausula >= 0 && verboDeClausula == inicio_ - 1 &&
          !(numeroDeCuantificador_ != 0 && !ParticipioAdjetivo(fin_)) &&
          (!personal_ || continuacion_)) {
        const int32_t s = e_->AcepcionElegida[verboDeClausula];
        // A clause verb right before the subject that takes a "that" clause turns mode 1 or 2 into
        // mode 3. With the subject at word 4, this concerns a clause verb at word 3.
        if (EsVerboConOracionQue(e_, verboDeClausula, s) && Comunes(verboDeClausula, 'K')) {
          modo_ = 3;
          modoReducido_ = true;
        }
      }
    }
    if (hallado_) {
      uint8_t igual = 0;
      if (Es(fin_, 'H')) {
        // For a word that can also be a noun, mode 2 accepts a tie between the two readings, while
        // mode 3 wants the verb reading to win outright.
        if (modo_ == 2) {
          hallado_ = PrefiereLecturaVerbal(c_, e_, 3, igual, fin_) || igual != 0;
        } else if (modo_ == 3) {
          hallado_ = PrefiereLecturaVerbal(c_, e_, 3, igual, fin_);
        }
      } else if (modo_ >= 1 && modo_ <= 4 && Es(fin_, 'A') && !pronombre2_ &&
                 ParticipioAdjetivo(fin_) && !Complemento(fin_ + 1) &&
                 !ComprobarExpresionVerbal(c_, e_, fin_, fin_ + 1, 3, 0)) {
        hallado_ = !CompararRangoAdjetivoParticipio(c_, e_, fin_, personal_ ? 1 : 0, 20);
      }
    }
    if (!hallado_) {
      if (respaldo_ == kRespaldoCandidato && candidato_ >= 0) {
        fin_ = candidato_;
        respaldo_ = -1;
        hallado_ = true;
        continue;
      }
      if (respaldo_ >= 0) {
        fin_ = respaldo_;
        respaldo_ = -1;
        hallado_ = true;
        continue;
      }
      return TPaso::kFinal;
    }
    // The longer reading passed, so the participle kept as fallback is no longer needed as the
    // verb and is fixed as an adjective if still open.
    if (respaldo_ == kRespaldoCandidato && candidato_ >= 0 &&
        EsPalabraIndeterminada(e_, candidato_, 0)) {
      FijarLetra(candidato_, 'A');
    }
    return TPaso::kFinal;
  }
}

TPaso TReconocedorDeSujeto::Final() {
  if (hallado_) {
    const int32_t n = candidato1_;
    // An undecided first candidate that lies before the accepted verb belongs to the subject and
    // becomes a noun. A causative verb, or a verb reading followed by an adverb, keeps its letter
    // open.
    if (n >= 0 && n < fin_ && candidato_ >= 0 && candidato_ != fin_ &&
        EsPalabraIndeterminada(e_, n, 'H')) {
      const bool causativo = Es(n, 'K') && EsVerboCausativo(c_, e_, n, e_->AcepcionEncontrada);
      const bool antesDeAdverbio = Es(n, 'K') && Es(n + 1, 'C');
      if (!causativo && !antesDeAdverbio) FijarLetra(n, 'H');
    }
    return TPaso::kSalir;
  }
  // The second relative stage reads the pronoun as the subject of its clause. It enters at
  // kRelativo and not at kIntento, which would set `etapa_` back to 0 and let the stages repeat.
  if (etapa_ == 1) {
    etapa_ = 2;
    relativo_ = 1;
    repliegue_ = false;
    p_ = inicio_;
    return TPaso::kRelativo;
  }
  if (candidato_ >= 0 && candidato_ != fin_) {
    // The candidate is cleared as it is taken, so a failure in the mode test cannot lead back here
    // with the same one.
    fin_ = candidato_;
    candidato_ = -1;
    hallado_ = true;
    return TPaso::kPruebaDeModo;
  }
  if (modo_ < 5 && inicio_ > 0 && Es(inicio_ - 1, 'B', 2) && !Es(inicio_ - 1, 'G') &&
      !Es(inicio_ - 1, 'C', 5)) {
    // The last resort is a new attempt from the start in mode 5, where later candidates need no
    // group test. The condition on `modo_` keeps it from happening twice.
    modo_ = 5;
    relativo_ = relativoDelLlamador_;
    numero_ = numeroDelLlamador_;
    p_ = inicio_;
    return TPaso::kIntento;
  }
  return TPaso::kSalir;
}

// Mode 6 settles the matter alone: each path leaves through kSalir, so neither Final nor its
// retries run.
TPaso TReconocedorDeSujeto::ModoSeis() {
  hallado_ = VerboConComplementoCompleto(c_, e_, fin_, 1, 0);
  if (hallado_) return TPaso::kSalir;
  if (e_->IndicadorComplementoVerbal == 0 &&
      PuedeSerCategoriaConTiempoComparado(c_, e_, fin_, 'K', 9, 1)) {
    const int32_t s = e_->AcepcionEncontrada;
    const int32_t tiempo = ObtenerTiempoVerbalAcepcion(e_, fin_, s);
    int32_t a = 0, b = 0;
    const int32_t opcion = ObtenerOpcionTenerPrimeraAcepcion(e_, fin_, a, b);
    // Tenses 10 to 19 are stored as 1 to 10, so tense 12 is kept as 3. An option already set,
    // other than 0 or 255, is left as it is.
    if (tiempo >= 10 && tiempo <= 19 && (opcion == 0 || opcion == 255)) {
      PonerOpcionTenerPrimeraAcepcion(e_, fin_, 0,
                                      static_cast<uint8_t>(ObtenerPersonaAcepcion(e_, fin_, s)),
                                      static_cast<uint8_t>(tiempo - 9));
      hallado_ = true;
      return TPaso::kSalir;
    }
  }
  int32_t verbo = -1;
  // The end moves over a noun to the next verb until one lacks its object. Asking for a verb
  // beyond `fin_` makes each turn advance and ends the loop.
  while (NombreYVerbo(fin_ - 1, 0, verbo) && verbo > fin_) {
    fin_ = verbo;
    if (VerboConObjetoPendiente(c_, e_, fin_, 0, 0) == 1) {
      hallado_ = true;
      return TPaso::kSalir;
    }
  }
  if (candidato_ >= 0 && candidato_ != fin_) {
    fin_ = candidato_;
    hallado_ = VerboConObjetoPendiente(c_, e_, fin_, 0, 0) == 1;
  }
  return TPaso::kSalir;
}

}  // namespace parlino::sujeto
