/*
 * Parses the stretch of an English sentence where a subordinate clause starts: clauses after a
 * written or omitted "that", relative clauses opened by "that", "which" or "who" with or without a
 * comma, and runs of nouns that must stop before their verb. The entry points probe ahead from the
 * current word first, then confirm words, which moves the current word on, and then restart the
 * analysis, open a clause level or hand a decision back. They share the sentence state, where each
 * category test leaves the sense it found, so a sense needed later is copied before the next test.
 * Results that report a failed confirmation are kept apart from those that mean no such clause was
 * recognized.
 */
#include "qtxpro/engine/english_spanish/clauses/ThatClauses.h"

#include <array>
#include <cstring>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/NounCommitRules.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/SubjectNumberReflexive.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/CoordinatedSubjects.h"
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino {

namespace {

// The adverb-and-verb run after a position, with its pattern.
struct Serie {
  // One letter per word of the run, ended by a zero, so the text length is also the distance from
  // the start position to the verb.
  std::array<char, 8> patron{};
  // Parallel to the pattern. Entries at or past `largo` may be left from an earlier search, since
  // only the pattern is cleared.
  std::array<uint8_t, 8> sentidos{};
  int32_t largo = 0;

  // The run starts at p + 1, so -1 is a valid p and probes from the first word, while the last
  // word is refused because nothing follows it. `largo` goes back to 0 first, so a failed search
  // leaves no old length behind.
  bool Desde(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t p, int32_t numero) {
    int32_t posterior = 0;
    patron.fill('\0');
    largo = 0;
    if (p < -1 || p >= kUltimaPalabra ||
        !ReconocerSerieDeAdverbios(c, e, p, numero, 6, patron.data(), sentidos.data(), posterior)) {
      return false;
    }
    largo = static_cast<int32_t>(std::strlen(patron.data()));
    return largo > 0;
  }
  // The verb that ends the run after p, and its sense.
  int32_t Verbo(int32_t p) const { return p + largo; }
  // Needs a successful Desde before it: with `largo` 0 the index would wrap around.
  uint8_t SentidoDelVerbo() const { return sentidos[static_cast<std::size_t>(largo - 1)]; }
};

// Bounds-checked shorthand over the state. The methods are const, yet the tests still write to the
// state: after Es returns true, AcepcionEncontrada holds the matching sense until another test
// replaces it.
class Lector {
 public:
  Lector(TArchivosDiccionario* c, TRegGlobalIng* e) : c_(c), e_(e) {}
  // The range check lets callers ask about the word before the first or after the last and simply
  // get false.
  bool Es(int32_t p, char letra, uint8_t sub = 0) const {
    return p >= 0 && p <= kUltimaPalabra && PuedeSerCategoria(c_, e_, p, letra, sub);
  }
  bool Texto(int32_t p, int32_t j, const char* t) const {
    return p >= 0 && EsTextoInglesAcepcion(e_, p, j, t);
  }
  bool Relativo(int32_t p, int32_t j) const {
    return Texto(p, j, "that") || Texto(p, j, "which") || Texto(p, j, "who");
  }
  // Gives a zero letter outside the sentence, so looking at the word before position 0 matches no
  // category.
  char Letra(int32_t p) const { return p < 0 || p > kUltimaPalabra ? '\0' : e_->LetrasAsignadas[p]; }
  int32_t Elegida(int32_t p) const { return p < 0 ? 0 : e_->AcepcionElegida[p]; }
  // Succeeds only if the phrase's end was really set at or after p; `fin` starts at -1 so that an
  // untouched value fails.
  bool Frase(int32_t p, int32_t& fin) const {
    fin = -1;
    return p >= 0 && p <= kUltimaPalabra && ReconocerFraseNominal(c_, e_, p, p, fin, 0, 0) && fin >= p;
  }
  // Fixes the rest of the recognizer's call: no extension to the predicate's end, a start at a
  // conjunction or comma allowed, subject number undetermined, no comma series. `fin` receives the
  // verb's position and must be -1 on entry.
  bool Sujeto(int32_t modo, int32_t inicio, int32_t& fin, uint8_t relativo = 0) const {
    uint8_t marca = 0;
    fin = -1;
    return inicio >= 0 && inicio <= kUltimaPalabra &&
           ReconocerSujeto(c_, e_, modo, 0, 1, fin, marca, inicio, 0, relativo, 0);
  }
  // The commit takes its letter and sense from the two pending fields, so both are set first. On
  // false, callers stop at once and report it, since the current word can no longer be relied on
  // to have advanced.
  bool Confirmar(char letra, int32_t sentido) const {
    e_->LetraPendiente = letra;
    e_->AcepcionPendiente = sentido;
    return ConfirmarPalabraYAvanzar(c_, e_);
  }

 private:
  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
};

// Number 1 pairs only with 1, and every other main number, 0 included, pairs only with 2. A
// subordinate number of 0 or 3 therefore never agrees.
bool Concuerdan(int32_t principal, int32_t subordinado) {
  return (principal == 1 && subordinado == 1) || (principal != 1 && subordinado == 2);
}

}  // namespace

// False with `valor` 0 means no subject was recognized and nothing was confirmed; false with
// `valor` 1 means that confirming "that" failed. The subject is probed before "that" is confirmed,
// so a refusal leaves the word unread.
bool AnalizarClausulaConThat(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t carry,
                             uint8_t fromVerbFlag, int32_t& valor) {
  TRegGlobalIng* e = estado;
  const Lector l(contexto, e);
  valor = 0;
  const int32_t actual = e->PalabraActual;
  bool nuevoThat = false;
  bool conThat = false;
  int32_t sentidoThat = 0;
  int32_t inicio = actual;
  if (l.Es(actual, 'B', 2) && l.Texto(actual, e->AcepcionEncontrada, "that")) {
    nuevoThat = conThat = true;
    // Copied now because the subject search below runs category tests that record other senses.
    sentidoThat = e->AcepcionEncontrada;
    // "that" is not confirmed yet, so the subject is looked for one word further on than the
    // current word.
    inicio = actual + 1;
  } else if (l.Letra(actual - 1) == 'B' &&
             ObtenerSubcategoriaAcepcion(e, actual - 1, l.Elegida(actual - 1)) != 1) {
    // The word before was already read as 'B', so there is nothing to confirm and the subject
    // starts at the current word.
    conThat = true;
  }
  int32_t verbo = -1;
  if (!l.Sujeto(5, inicio, verbo)) return false;
  if (nuevoThat && !l.Confirmar('B', sentidoThat)) {
    valor = 1;
    return false;
  }

  const int32_t v = e->VerboDeClausula;
  int32_t numeroSub = l.Es(verbo, 'K') ? ObtenerNumeroAcepcion(e, verbo, e->AcepcionEncontrada) : 0;
  // A verb form that shows no number takes it from the pronoun: "they" gives 2 and "it" gives 1.
  // Other subjects stay at 0, which agrees with nothing and so drops the carried gender below.
  if (numeroSub == 0) {
    if (l.Texto(inicio, 0, "they")) numeroSub = 2;
    if (l.Texto(inicio, 0, "it")) numeroSub = 1;
  }
  // With `carry` the gender is always rewritten, to the main subject's or to -1. Without it, the
  // gender is only cleared on disagreement, and an agreeing clause keeps the value it had.
  if (carry != 0) {
    int32_t numero = 0;
    int32_t genero = 0;
    if (fromVerbFlag != 0 && v >= 0) {
      numero = ObtenerNumeroAcepcion(e, v, l.Elegida(v));
      genero = ObtenerGeneroAcepcion(e, v, l.Elegida(v));
    } else {
      // Person 3 counts as number 1 and any other person as 2. With person 3 in the slot and a
      // subordinate verb of number 1, the slot's gender is carried; with number 2 it becomes -1.
      numero = e->RanurasDeSujeto.PersonaDeSujeto[0] == 3 ? 1 : 2;
      genero = e->RanurasDeSujeto.GeneroDeSujeto[0];
    }
    e->GeneroLlevado = Concuerdan(numero, numeroSub) ? genero : -1;
  } else if (v >= 0 && !Concuerdan(ObtenerNumeroAcepcion(e, v, l.Elegida(v)), numeroSub)) {
    e->GeneroLlevado = -1;
  }
  ReiniciarAnalisis(contexto, e, 1);
  // Marks where a clause with no "that" of its own begins; when the word was read as 'B' the
  // position is left as it was.
  if (!conThat) e->PosicionDeQue = e->PalabraActual;
  return true;
}

// Returns true when a verb run follows the pronoun directly, even if the numbers disagree and the
// subject slots stay unchanged. `valor` is 1 only when confirming the pronoun failed.
bool AnalizarRelativoThatWhich(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t& valor) {
  TRegGlobalIng* e = estado;
  const Lector l(contexto, e);
  valor = 0;
  const int32_t actual = e->PalabraActual;
  int32_t r = -1;
  int32_t sentido = 0;
  if (l.Es(actual, 'B', 2) && l.Relativo(actual, e->AcepcionEncontrada)) {
    r = actual;
    sentido = e->AcepcionEncontrada;
  } else if (l.Letra(actual - 1) == 'B' && l.Relativo(actual - 1, l.Elegida(actual - 1))) {
    // This pronoun is already confirmed; r then differs from the current word, which skips the
    // confirmation below.
    r = actual - 1;
  }
  if (r < 0) return false;
  Serie serie;
  if (!serie.Desde(contexto, e, r, 3)) return false;
  if (r == actual && !l.Confirmar('B', sentido)) {
    valor = 1;
    return false;
  }
  const int32_t v = e->VerboDeClausula;
  if (v >= 0) {
    const int32_t numeroV = ObtenerNumeroAcepcion(e, v, l.Elegida(v));
    const int32_t numeroR =
        ObtenerNumeroAcepcion(e, serie.Verbo(r), serie.SentidoDelVerbo());
    // A relative verb without number (0) is accepted for a main verb of number 2 but not for one
    // of number 1. Person and gender go to both the main and the alternate slot so that the two
    // stay equal.
    if (numeroV == numeroR || (numeroV == 2 && numeroR == 0)) {
      const auto persona = static_cast<uint8_t>(ObtenerPersonaAcepcion(e, v, l.Elegida(v)));
      const uint8_t genero = ObtenerGeneroAcepcion(e, v, l.Elegida(v));
      TRanurasDeSujeto& s = e->RanurasDeSujeto;
      s.PersonaDeSujeto[0] = s.PersonaDeSujetoAlterna[0] = persona;
      s.GeneroDeSujeto[0] = s.GeneroDeSujetoAlterno[0] = genero;
    }
  }
  return true;
}

// Returns 0, 1 or 2. A failed confirmation also returns 0, so callers must look at `fallo` before
// trusting the decision. Decision 0 moves the state back to the starting word, whereas 1 and 2
// leave the comma and conjunction confirmed.
int32_t DecidirRelativoTrasComa(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                uint8_t relativoPermitido, int32_t& fallo) {
  TRegGlobalIng* e = estado;
  const Lector l(contexto, e);
  fallo = 0;
  const int32_t inicio = e->PalabraActual;
  // Saved before anything is confirmed, because decision 0 has to put it back.
  const int32_t contador = e->ContadorDeConfirmaciones;
  auto confirmar = [&](char letra, int32_t sentido) {
    if (l.Confirmar(letra, sentido)) return true;
    fallo = 1;
    return false;
  };
  if (l.Es(e->PalabraActual, ',') && !confirmar(',', e->AcepcionEncontrada)) return 0;
  const int32_t p = e->PalabraActual;
  if (l.Es(p, 'C') && !l.Relativo(p, e->AcepcionEncontrada)) {
    int32_t sentido = e->AcepcionEncontrada;
    // A subcategory 8 reading of the conjunction wins over the first sense found; if there is
    // none, the sense saved above stands.
    if (l.Es(p, 'C', 8)) sentido = e->AcepcionEncontrada;
    if (!confirmar('C', sentido)) return 0;
    if (l.Es(e->PalabraActual, ',') && !confirmar(',', e->AcepcionEncontrada)) return 0;
  }

  const int32_t w = e->PalabraActual;
  const int32_t v = e->VerboDeClausula;
  int32_t decision = 0;
  int32_t fin = -1;
  Serie serie;
  if (v >= 0 && l.Texto(w, 0, "that") && EsVerboConOracionQue(e, v, l.Elegida(v)) &&
      l.Sujeto(1, w + 1, fin, 1)) {
    // The clause reading is now certain, so the letter is fixed while the sense is left to be
    // chosen later.
    e->LetraLexica[w] = 'B';
    e->AcepcionPreseleccionada[w] = kAcepcionPendiente;
    decision = 2;
  } else if (l.Relativo(w, 0) && serie.Desde(contexto, e, w, 2) &&
             (ObtenerPersonaAcepcion(e, serie.Verbo(w), serie.SentidoDelVerbo()) != 3 ||
              ObtenerTiempoVerbalAcepcion(e, serie.Verbo(w), serie.SentidoDelVerbo()) > 1)) {
    // Classes other than 1 and 2 keep the initial 0 and so undo the confirmations.
    const int32_t clase = e->ClaseDeExploracionDeComplemento;
    if (clase == 2) {
      decision = 2;
    } else if (clase == 1) {
      Serie singular;
      int32_t f = -1;
      // With the pronoun at word 5: a run found with number 1 gives 0; failing that, a noun phrase
      // starting at word 6 gives 1, and no phrase gives 2.
      decision = singular.Desde(contexto, e, w, 1) ? 0 : (l.Frase(w + 1, f) ? 1 : 2);
    }
  } else {
    decision = relativoPermitido == 0 ? 2 : 0;
  }
  if (decision == 0) {
    e->ContadorDeConfirmaciones = contador;
    e->LetrasAsignadas[inicio] = '\0';
    e->PalabraActual = inicio;
  }
  return decision;
}

// Returns 0 when no relative was taken up, 1 when a confirmation failed or the analysis was
// restarted without opening a clause here, 2 when the decision was 2, and 3 when a clause level
// was opened.
int32_t AnalizarRelativoTrasComa(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 const char*, uint8_t relativeAllowed, TColeccion*) {
  TRegGlobalIng* e = estado;
  const Lector l(contexto, e);
  const int32_t actual = e->PalabraActual;
  char pendiente = ' ';
  int32_t sentido = 0;
  if (l.Es(actual, ',')) {
    pendiente = ',';
    sentido = e->AcepcionEncontrada;
  } else if (l.Es(actual, 'B', 1)) {
    pendiente = 'B';
    sentido = e->AcepcionEncontrada;
  }
  e->LetraPendiente = ' ';
  if (!(l.Es(actual + 1, 'B', 2) && l.Relativo(actual + 1, e->AcepcionEncontrada))) return 0;
  // Without a comma or 'B' word in front, this whole step is skipped and only the noun phrase at
  // the current word is tested.
  if (pendiente != ' ') {
    if (!l.Confirmar(pendiente, sentido)) return 1;
    int32_t fallo = 0;
    const int32_t decision = DecidirRelativoTrasComa(contexto, e, relativeAllowed, fallo);
    if (fallo != 0) return 1;
    if (decision == 2) return 2;
    ReiniciarAnalisis(contexto, e, 1);
    // Decision 0 ends here after the restart; decision 1 goes on, and the phrase test then uses
    // the current word as the restart left it.
    if (decision != 1) return 1;
  }
  int32_t fin = -1;
  if (l.Frase(e->PalabraActual, fin)) {
    AbrirNivelDeClausula(contexto, e);
    return 3;
  }
  return 0;
}

namespace {

// The run of nouns from the current word and where its verb-taking head is.
class SustantivosAntesDeVerbo {
 public:
  SustantivosAntesDeVerbo(TArchivosDiccionario* c, TRegGlobalIng* e)
      : c_(c), e_(e), l_(c, e), p_(e->PalabraActual) {}

  // Takes the widest run first, then walks its end back to the longest one that Acepta allows. If
  // none is accepted, the widest end stands. Returns 1 when a confirmation failed or the
  // coordination rules took over, otherwise 0.
  int32_t Delimitar() {
    const int32_t ultimo = UltimoNombre();
    e_->FinDeFraseNominal = ultimo;
    int32_t x = ultimo;
    for (int32_t candidato = ultimo; candidato >= p_; --candidato) {
      if (Acepta(candidato)) {
        x = candidato;
        break;
      }
    }
    e_->InicioDeFraseNominal = p_;
    // With p_ at 3 and x at 5 the length is 3 and there are 2 modifiers, words 3 and 4.
    e_->LongitudDeFraseNominal = x - p_ + 1;
    int32_t modificadores = x - p_;
    while (e_->PalabraActual < x) {
      const int32_t w = e_->PalabraActual;
      if (!l_.Es(w, 'H')) break;
      if (!l_.Confirmar('H', e_->AcepcionEncontrada)) return 1;
    }
    // The last modifier and the head may be one dictionary expression split in two ("ice
    // cream"): the head is then the joined word one place back.
    if (e_->PalabraActual == x && x > p_ && AdmiteExpresionEnPalabraAnterior(c_, e_) &&
        RetrocederPalabra(c_, e_, 2)) {
      // In the 3 to 5 example the head becomes word 4, the length 2 and the modifiers 1, so all
      // three values must change together.
      x = e_->PalabraActual;
      --e_->LongitudDeFraseNominal;
      --modificadores;
    }
    if (modificadores > 0) {
      // The sense stored below is that of whichever test succeeded, so nothing may query the word
      // in between. The first word was confirmed as 'H' and is relettered here.
      if (l_.Es(p_, 'A', 1) || PuedeSerCategoriaConSubcategoriaMayor(c_, e_, p_, 'A', 7)) {
        e_->LetrasAsignadas[p_] = 'A';
        e_->AcepcionElegida[p_] = static_cast<uint8_t>(e_->AcepcionEncontrada);
      }
      MarcarSustantivoAdjunto(c_, e_, x, modificadores);
    }
    if (l_.Es(x, 'H')) {
      const int32_t sentido = e_->AcepcionEncontrada;
      // The head is left pending, not confirmed; its number and agreement are published for the
      // verb that follows.
      e_->LetraPendiente = 'H';
      e_->AcepcionPendiente = sentido;
      AjustarSustantivoPartitivo(c_, e_, x, sentido, 1);
      e_->NumeroDeSustantivoPrincipal = ObtenerNumeroAcepcion(e_, x, sentido);
      e_->ConcordanciaEsperada = ObtenerNumeroConcordanciaAcepcion(e_, x, sentido);
    }
    return RevisarSujetoCoordinado();
  }

 private:
  // A head noun that names no person may close a coordinated subject that ends at a reduced
  // clause; the coordination rules may then re-read it as part of an expression.
  int32_t RevisarSujetoCoordinado() {
    const int32_t d = e_->ProfundidadDeClausula;
    if (d >= 0 && d <= kMaxProfundidadDeClausula && e_->NivelesDeClausula[d].MarcaDeNivel != 0) {
      return 0;
    }
    const int32_t cabeza = e_->PalabraActual;
    // The coordination rules are run with the current word just past the head. If they answer 1
    // the position stays as they left it; otherwise the head becomes current again with its letter
    // cleared.
    e_->PalabraActual = cabeza + 1;
    if (e_->PalabraActual >= e_->PosicionClausulaReducida &&
        ConcordarSujetoCoordinado(c_, e_) == 1) {
      return 1;
    }
    e_->PalabraActual = cabeza;
    e_->LetrasAsignadas[cabeza] = '\0';
    return 0;
  }

  // A pronominal verb read at x after a noun and its verb ("the boys the teacher sits down")
  // whose dictionary expression reaches on refuses x as the end of the run.
  bool ExpresionReflexivaEn(int32_t x) {
    if (!l_.Es(x, 'K') || ObtenerIndicadorReflexivoAcepcion(e_, x, e_->AcepcionEncontrada) == 0) {
      return false;
    }
    std::array<char, 8> patron{};
    std::array<uint8_t, 8> sentidos{};
    int32_t posterior = 0;
    // The pattern is sought from x - 1 on, hence the need for two words before x.
    if (x < 2 || !ReconocerSustantivoYVerbo(c_, e_, x - 2, e_->ConcordanciaEsperada, 6,
                                            patron.data(), sentidos.data(), posterior)) {
      return false;
    }
    // An expression longer than 2 words refuses x outright. One of exactly 2 refuses it only if no
    // complement end is found from x + 2, and a shorter one never does.
    const int32_t largo = BuscarExpresionVerbal(c_, e_, x, x + 1);
    if (largo > 2) return true;
    int32_t fin = x + 2;
    return largo == 2 &&
           !BuscarFinDeComplemento(c_, e_, false, fin,
                                   static_cast<uint8_t>(e_->ClaseDeExploracionDeComplemento), 0);
  }

  // The first word is taken untested, so the run always has at least one word. If
  // ComplementoNominal is already set, it has exactly that one.
  int32_t UltimoNombre() {
    int32_t fin = p_;
    for (int32_t w = p_ + 1; w <= kUltimaPalabra && l_.Es(w, 'H'); ++w) {
      if (e_->ComplementoNominal != 0) break;
      // Inside a relative clause a verb that starts no plural run is the relative's own verb.
      Serie plural;
      if (e_->ClausulaRelativa != 0 && e_->CodigoDeRelativo > 0 && l_.Es(w, 'K') &&
          !plural.Desde(c_, e_, w - 1, 2)) {
        break;
      }
      int32_t f = -1;
      if (l_.Es(w, 'K') && EsVerboConOracionQue(e_, w, e_->AcepcionEncontrada) &&
          l_.Sujeto(1, w + 1, f)) {
        break;
      }
      // The loop has already tested 'H', but the 'K' tests since then may have replaced the
      // recorded sense; asking again brings back the noun's.
      if (l_.Es(w, 'H') && e_->ClausulaEsperada == 0) {
        const uint8_t codigo = static_cast<uint8_t>(
            ObtenerClaseDeComplemento(e_, w, e_->AcepcionEncontrada, 1));
        // The noun that sets this still belongs to the run; the check at the top of the loop stops
        // at the next word.
        if (codigo == 12 || (codigo == 11 && !l_.Es(w + 1, 'H', 5))) e_->ComplementoNominal = 1;
      }
      fin = w;
    }
    return fin;
  }

  // The run may end at x: the noun at x has an agreeing verb after it that closes a clause.
  bool Acepta(int32_t x) {
    std::array<char, 8> patron{};
    std::array<uint8_t, 8> sentidos{};
    int32_t posterior = 0;
    // Starting from x - 1 makes the noun at x the first letter of the pattern. With x at 5 and a
    // pattern of 3 letters, the verb is at 7.
    if (!ReconocerSustantivoYVerbo(c_, e_, x - 1, e_->ConcordanciaEsperada, 6, patron.data(),
                                   sentidos.data(), posterior)) {
      return false;
    }
    const int32_t n = static_cast<int32_t>(std::strlen(patron.data()));
    const int32_t verbo = x + n - 1;
    if (n <= 0) return false;
    const bool incrustada = e_->DentroDeSubordinada != 0 || e_->ClausulaRelativa != 0;
    // A run of several nouns needs a common verb or a clause context, and "be" is accepted only
    // inside an embedded clause. A single noun instead needs an end of predicate after its verb.
    if (x > p_) {
      const bool comun = PuedeSerCategoriaEnSubcategoriasComunes(c_, e_, verbo, 'K');
      if (!(comun || incrustada || e_->IndicadorComplementoDeClausula != 0)) return false;
      if (l_.Texto(verbo, sentidos[static_cast<std::size_t>(n - 1)], "be") && !incrustada) return false;
      if (ExpresionReflexivaEn(x)) return false;
    } else {
      int32_t fin = -1;
      if (BuscarFinDePredicado(c_, e_, verbo + 1, fin) == 0) return false;
    }
    // The noun-phrase rules record the word before the phrase they hand over; when that is
    // the word right before the run, the run is theirs and any agreeing verb ends it.
    const bool previaDeFrase = p_ > 0 && e_->PalabraAnterior == p_ - 1;
    if (e_->IndicadorComplementoDeClausula == 0 && (e_->ClausulaEsperada != 0 || previaDeFrase)) {
      return true;
    }
    Serie serie;
    const int32_t clase = e_->ClaseDeExploracionDeComplemento;
    if (serie.Desde(c_, e_, verbo, clase) &&
        ReconocerGrupoVerbal(c_, e_, -1, serie.Verbo(verbo), 0, 0)) {
      return true;
    }
    int32_t fin = verbo + 1;
    if (BuscarFinDeComplemento(c_, e_, false, fin, static_cast<uint8_t>(clase), 0)) return true;
    int32_t finExpresion = -1;
    if (BuscarFinDeExpresionVerbalConComplemento(c_, e_, clase, verbo, verbo + 1, finExpresion)) {
      return true;
    }
    if (incrustada && !serie.Desde(c_, e_, verbo, clase)) return true;
    // "the people in the house who ...": a preposition or demonstrative and a noun phrase with a
    // verb after one of its nouns.
    int32_t s = verbo + 1;
    const bool demostrativo = l_.Es(s, 'A', 2);
    if (!demostrativo && !l_.Es(s, 'G')) return false;
    ++s;
    if (l_.Es(s, 'I')) ++s;
    int32_t finFrase = -1;
    if (!l_.Frase(s, finFrase)) return false;
    // After a demonstrative, the phrase's last word must be a noun of plural type 3; after a 'G'
    // word any phrase will do.
    if (demostrativo && !(l_.Es(finFrase, 'H') &&
                          ObtenerTipoPluralAcepcion(e_, finFrase, e_->AcepcionEncontrada) == 3)) {
      return false;
    }
    for (int32_t w = s; w <= finFrase; ++w) {
      if (l_.Es(w, 'H') && serie.Desde(c_, e_, w, clase)) {
        // The first noun with a verb run after it decides, and that verb's position is recorded
        // for the relative clause.
        e_->VerboDeRelativo = serie.Verbo(w);
        return true;
      }
    }
    return false;
  }

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  Lector l_;
  int32_t p_;
};

}  // namespace

// A new object for each call, because the start of the run is taken from the current word on
// construction and must not move while words are confirmed.
int32_t DelimitarSustantivosAntesDeVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         const char*, TColeccion*) {
  return SustantivosAntesDeVerbo(contexto, estado).Delimitar();
}

}  // namespace parlino
