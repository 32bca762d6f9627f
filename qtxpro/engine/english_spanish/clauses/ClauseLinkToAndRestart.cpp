// The clause link step's last rules: a preposition that starts a complement
// ("to" before an infinitive, "about" before a quantity, "upon" before a
// gerund), the word that is no preposition, the clause restart at a new
// subject, and the coordination pass.
#include <algorithm>
#include <cstring>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/AllBeforeRelative.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseLinkRules.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseLinkStep.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseStepReader.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseWithSubject.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/ConditionConsequent.h"
#include "qtxpro/engine/english_spanish/clauses/PartitiveOf.h"
#include "qtxpro/engine/english_spanish/clauses/QuestionTagsAndTimes.h"
#include "qtxpro/engine/english_spanish/clauses/SmallClauseTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbCompletionTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/WhoseAndApostropheS.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ConjunctionPreposition.h"
#include "qtxpro/engine/english_spanish/phrases/ObjectPronounRuns.h"
#include "qtxpro/engine/english_spanish/phrases/PendingAuxiliary.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseComplementDispatcher.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/ThatAndClauseClosing.h"
#include "qtxpro/engine/english_spanish/word_order/WhoseSelfStep.h"

namespace parlino {

namespace {

// Decides what the driver does at a word that may start a complement or a new clause, and answers
// with the driver's step code. Four entry functions at the end each build a short-lived rule
// object over the caller's analysis state and run one rule. The preposition rule ends in an
// infinitive, a confirmed preposition or the verb group after it; the rule for a word without
// preposition tries an infinitive and then falls into the clause restart. The restart ends in the
// coordination pass or in the new-subject rules. What one rule learns passes to the next through
// that shared state, so positions are read again after a call that can move the current word.
constexpr int32_t kPuntoDeReanalisis = 5;

// An object serves one call: its single field of its own starts false each time, and whatever must
// outlive the call is written to the shared state.
class TReglas : TLectorDeClausula {
 public:
  TReglas(TArchivosDiccionario* c, TRegGlobalIng* e) : TLectorDeClausula{{c, e}} {}

  // Tries the readings from the most specific to the most general. A reading that applies returns
  // its code at once; the rest reach TrasLaPreposicion with the word already handled. A
  // confirmation that fails gives 1.
  int32_t To() {
    const int32_t p = Actual();
    if (e->NuevoNivelDeSujeto == 0) {
      e->ComplementoIniciado = 1;
      e->ComplementoPreposicional = 1;
      e->SujetoSubordinado = 0;
    } else {
      e->ComplementoTrasSujeto = 1;
    }
    // A subject recorded as starting at this very word cannot stand once the word is read as a
    // preposition, so its start and both of its ends go back to -1, unset.
    if (p == e->InicioDeSujeto) e->InicioDeSujeto = e->FinDeConcordancia = e->FinDeSujeto = -1;
    if (EsPreposicionTo(c, e, p, -1) && !Es(p + 1, 'F', 2)) return ToAnteVerbo(p);
    // The test on p stands last so that the sense confirmed below is the one found for p and not
    // for the word after it.
    if ((Es(p + 1, 'N') || Es(p + 1, ',')) && Es(p, 'C')) {
      if (!Confirmar('C', e->AcepcionEncontrada)) return 1;
      return TrasLaPreposicion();
    }
    // Keeps the first "for": the position is written only while it is still -1.
    if (e->PosicionDeFor == -1 && EsTextoInglesAcepcion(e, p, e->AcepcionPendiente, "for")) {
      e->PosicionDeFor = p;
    }
    if (AnalizarConjuncionOPreposicion(c, e, p) == 1) return 1;
    if (Es(p, 'G')) {
      Pendiente('G', e->AcepcionEncontrada);
      int32_t fin = -1;
      // "about ten books": "aproximadamente". A verb that takes an object
      // ("have", "sell") reads the quantity as that object whatever the noun,
      // as the construction stage's "about" rule does; an intransitive one
      // ("talk about ten books") keeps the preposition.
      const int32_t v = Verbo();
      // The check for a verb comes first, because its letter and sense are read by position. A
      // subclass below 5 counts as taking an object.
      const bool conObjeto =
          v >= 0 && Asignada(v) == 'K' && ObtenerSubcategoriaAcepcion(e, v, Elegida(v)) < 5;
      // The phrase test must run before the last condition, since it fills in the phrase end that
      // the condition looks at.
      if (Es(p, 'C') && Texto(p, "about") && Es(p + 1, 'A', 8) && Frase(p + 1, fin, 1, 0) &&
          (Subclase(fin, 'H', 3) || conObjeto)) {
        // The tests above looked at other words, so the word's own preposition sense is found
        // again before it is confirmed.
        Es(p, 'C');
        Confirmar('C', e->AcepcionEncontrada);
        return 8;
      }
      if ((EsTextoInglesAcepcion(e, p, e->AcepcionPendiente, "upon") && Es(p + 1, 'M')) ||
          (Es(p + 1, 'M') && Es(p + 1, 'G'))) {
        // "upon arriving": "al llegar".
        const uint8_t al = BuscarAcepcionPorTraduccion(e, p, "al", 'G');
        // Without an "al" translation the pending sense stays as it was, and the word is still
        // confirmed with code 6.
        if (al != kSinAcepcion) e->AcepcionPendiente = al;
        if (!Confirmar()) return 1;
        return 6;
      }
      // The sense has to be chosen before the confirmation commits it; the partitive adjustment
      // then works on the committed word.
      ElegirDuranteAnteTramoDeTiempo(c, e, p);
      if (!Confirmar()) return 1;
      AjustarPartitivoConOf(c, e);
    }
    return TrasLaPreposicion();
  }

  // Looks for an infinitive starting at the previous word and answers 13 when it is committed.
  // Otherwise it answers 0 for the word right after the verb and restarts the clause for the
  // others.
  int32_t InfinitivoSinPreposicion() {
    const int32_t p = Actual();
    auto& patrones = e->PatronesDeTrabajo;
    // These rows are work space shared through the state. Clearing them removes letters of an
    // earlier pattern and leaves a zero to end the text that strchr searches below.
    patrones[0].fill('\0');
    patrones[1].fill('\0');
    int32_t longitud = 0;
    std::span<char> letras(patrones[0].data(), patrones[0].size());
    // The second row is declared as characters but holds sense numbers, so the same storage is
    // viewed as bytes; entry i belongs to letter i of the first row.
    std::span<uint8_t> acepciones(reinterpret_cast<uint8_t*>(patrones[1].data()), patrones[1].size());
    if (p > 0 && ReconocerInfinitivoConTo(c, e, p - 1, acepciones, letras, longitud)) {
      // The infinitive is committed up to its "to".
      if (char* g = std::strchr(letras.data(), 'G')) *g = '\0';
      ConfirmarPatron(c, e, letras.data(), acepciones.data());
      return 13;
    }
    // The word right after the verb is where its object or its that-clause
    // stands ("She greeted us", "We want it", "Don't forget that there is"):
    // the driver's continuation reads it, not a new clause.
    if (Verbo() >= 0 && p == Verbo() + 1) return 0;
    // From here the restart is stricter: a conjunction opens a clause only if a subject follows
    // it, and a word that starts no subject ends with 0 instead of 1.
    sinPreposicion_ = true;
    return Reinicio();
  }

  // The order matters: a saved point goes first because it replaces the current analysis, then the
  // rereading of marked words, the imperative, the pronoun before its noun, and last coordination
  // or a new subject. In the helpers -1 means "not my case", since 0 is a real answer.
  int32_t Reinicio() {
    e->MarcaDePatronDeClausula = -1;
    TPuntoDeControl& punto = e->PuntosDeControl[kPuntoDeReanalisis];
    if (punto.PalabraActual >= 0) {
      // Back to the saved point once: the slot is emptied before the
      // passive and particle rules run again.
      RestaurarPuntoDeControl(c, e, kPuntoDeReanalisis);
      VaciarPuntoDeControl(e->PuntosDeControl[kPuntoDeReanalisis]);
      // The position is read after the restore, which can change the current word; q is the word
      // after the restored one.
      const int32_t q = Actual() + 1;
      if (Es(q, 'K')) {
        const int32_t n = ContarAcepciones(e, q);
        for (int32_t j = 0; j < n; ++j) {
          // Senses with tense 0 become tense 1, so that the verb rules run again below do not meet
          // the same reading as the first time.
          if (ObtenerTiempoVerbalAcepcion(e, q, j) == 0) PonerTiempoVerbalAcepcion(e, q, j, 1);
        }
      }
      e->IndicadorVerboCausativo2 = 0;
      return AnalizarPalabrasTrasVerbo(c, e, 1, TComplementoDeExpresion{});
    }
    const int32_t p = Actual();
    // Walks back over the words before this one and turns marked words into C where that reading
    // is possible. The mark is removed either way, so a word is reread once; a word that cannot be
    // C keeps its letter.
    if (e->RelecturaDeAdverbios != 0) {
      for (int32_t i = std::min(p - 1, kUltimaPalabra); i >= 0; --i) {
        if (e->MarcaDeRelectura[i] == 0) continue;
        if (PuedeSerCategoriaSimple(e, i, 'C', 0) && Es(i, 'C')) {
          e->LetrasAsignadas[i] = 'C';
          e->AcepcionElegida[i] = static_cast<uint8_t>(e->AcepcionEncontrada);
        }
        e->MarcaDeRelectura[i] = 0;
      }
    }
    if (e->OracionImperativa != 0) {
      if (const int32_t r = Imperativa(p); r >= 0) return r;
    }
    if (e->ClaseDeClausula == 0 && p > 0 && Asignada(p - 1) == 'F' &&
        ObtenerSubcategoriaAcepcion(e, p - 1, Elegida(p - 1)) == 1 && e->NucleoDeSujeto > p - 1) {
      // The pronoun just before this word is matched to a subject head that stands at or after
      // this word, before the new clause level is opened.
      PronombreAnteSuNombre(p);
      AbrirNivelDeClausula(c, e);
      return 1;
    }
    // With a clause class set, the restart is only a coordination pass; the subject rules below
    // run with class 0.
    if (e->ClaseDeClausula != 0) return Coordinacion();
    if (const int32_t r = SujetoTrasComunicacion(p); r >= 0) return r;
    return NuevoSujeto(p);
  }

  // Drops the subject start and agreement end, then either applies the marked coordinations,
  // discards them or leaves them, depending on the series counter. The answer is 0 in each case,
  // so the driver goes on.
  int32_t Coordinacion() {
    e->InicioDeSujeto = -1;
    e->FinDeConcordancia = -1;
    // The entry point for this pass checks no range, so the position is capped here before it
    // bounds the loops over the per-word tables.
    const int32_t p = std::min(Actual(), kUltimaPalabra);
    // The threshold shifts when the marks take effect: 10 needs a counter of at least 22, 0 needs
    // 12, -1 needs 11 and -2, set for "all", needs 10.
    if (e->ContadorDeSerie > e->UmbralDeSerie + 11) {
      for (int32_t i = 0; i <= p; ++i) {
        if (e->MarcaDeCoordinacion[i] == 0 || !PuedeSerCategoriaSimple(e, i, 'B', 0)) continue;
        if (Es(i, 'B')) {
          e->LetrasAsignadas[i] = 'B';
          e->AcepcionElegida[i] = static_cast<uint8_t>(e->AcepcionEncontrada);
          PonerClaseConcordanciaAcepcion(e, i, e->AcepcionEncontrada, 6);
        } else {
          // A marked word that could be B but has no such sense at this point leaves diagnostic
          // code 12; the loop still handles the other words.
          e->CodigoDeDiagnostico = 12;
        }
      }
    } else if (e->ContadorDeSerie > 0 && e->ProfundidadDeClausula > 0 && p >= 0) {
      // Below the threshold, marks are discarded only inside a nested clause and with a series
      // under way; otherwise they wait for a later pass.
      for (int32_t i = 0; i <= p; ++i) e->MarcaDeCoordinacion[i] = 0;
    }
    e->ContadorDeSerie = 0;
    e->UmbralDeSerie = 0;
    return 0;
  }

 private:
  // Set when the restart reads a word that is no preposition: such a word
  // opens a clause only where one truly starts, and is otherwise handed back
  // unread, so that the driver's own continuation (the determiner "that", the
  // clause close) still reads it.
  bool sinPreposicion_ = false;

  int32_t Sub(int32_t p, int32_t j) const { return ObtenerSubcategoriaAcepcion(e, p, j); }
  // Writes the type and its copy together so that the two stay equal.
  void Tipo(int32_t tipo) const { e->TipoDeInfinitivo = e->TipoDeInfinitivoCopia = tipo; }

  // The answer is 13 whatever happens; what varies is the infinitive type left in the state. A
  // finite verb leaves the type alone, an unset type (-1) starts as 1, and the previous word's
  // letter may then replace it: H or F decides anew, A gives 2, others keep it.
  int32_t ToAnteVerbo(int32_t p) {
    if (e->VerboFinito != 0) return 13;
    if (e->TipoDeInfinitivo == -1) Tipo(1);
    const int32_t antes = BuscarPalabraAnterior(e, p, 1);
    const char letra = Asignada(antes);
    if (letra == 'H' || letra == 'F') {
      int32_t verbo = -1;
      if (e->SujetoSubordinado != 0) {
        Tipo(2);
      } else if (SerieAVerboEnPresente(p, verbo)) {
        // "a book to read it": the infinitive with its own object.
        int32_t segundo = -1;
        int32_t primero = -1;
        // The second test runs only when no complement starts right after the verb. Its two
        // position outputs are not used, just its yes or no.
        const bool objeto = HayComplemento(verbo + 1) ||
                            HayClausulaTrasExpresionVerbal(c, e, segundo, primero, verbo, verbo + 1, 0, 0);
        Tipo(Comun(verbo, 'K') && objeto ? 2 : 1);
      } else {
        Tipo(1);
      }
      e->MarcaDeInfinitivoConTo = -2;
      return 13;
    }
    if (letra == 'A') Tipo(2);
    return 13;
  }

  // The time, the object pronouns and the relative continuation after the
  // preposition.
  int32_t TrasLaPreposicion() {
    // The time reading comes before the object pronouns, and either can end the step with 1. The
    // position is taken only after both, as they may consume words.
    if (TraducirHoraTrasPreposicion(c, e) == 1) return 1;
    int32_t fallo = 0;
    if (!ConsumirPronombresObjeto(c, e, fallo) || fallo == 1) return 1;
    const int32_t p = Actual();
    const int32_t modo = e->ModoDeClausula;
    TSerieVerbal s;
    if (e->ClaseAuxiliarAntepuesta == 1 && e->NivelDeSujetoActual == 1 && Serie(p - 1, modo, s)) {
      const int32_t letras = static_cast<int32_t>(std::strlen(s.Letras));
      // The group is asked for from the word before it. With p = 4 and a length of 2 it covers
      // words 4 and 5, so the last word is 5 and the words after it start at 6.
      const int32_t ultima = p - 1 + s.Largo;
      const int32_t sentido = letras > 0 ? s.Acepciones[letras - 1] : 0;
      const int32_t tiempo = ObtenerTiempoVerbalAcepcion(e, ultima, sentido);
      bool sigue = (tiempo == 3 || tiempo == 8) && ObtenerFormaVerbalAcepcion(e, ultima, sentido) == 0;
      if (sigue) {
        const int32_t n = p + s.Largo;
        int32_t largo = 0;
        int32_t fin = -1;
        int32_t posicion = n;
        // The group counts only if something continues it: another verb group, a verb expression
        // with its complement, or a complement. The first that is found settles it.
        sigue = Serie(n - 1, modo, largo, 5) ||
                BuscarFinDeExpresionVerbalConComplemento(c, e, modo, n - 1, n, fin) ||
                BuscarFinDeComplemento(c, e, true, posicion, static_cast<uint8_t>(modo), 0);
      }
      if (sigue) {
        if (!ConfirmarPatron(c, e, s.Letras, s.Acepciones)) return 1;
        if (ContinuarClausulaRelativa(c, e) == 1) return 1;
        const int32_t r = IniciarClasificacionDeComplemento(c, e, static_cast<uint8_t>(e->NivelDeSujetoActual));
        // Only codes 1 to 16 are passed on; 0 or a higher code lets the rules below continue from
        // the new position.
        if (r != 0 && r <= 16) return CodigoDeClasificacionDeComplemento(r);
      }
      // Cleared whenever this branch gives no answer, so that the same fronted auxiliary does not
      // send a later call through it again.
      e->ClaseAuxiliarAntepuesta = 0;
    }
    const int32_t q = Actual();
    if (e->NuevoNivelDeSujeto != 0) {
      if (!Serie(q - 1, modo, s)) return 20;
      // The group is read first, then the step goes back one word: word q - 1 becomes current
      // again, its letter and sense become pending and its assigned letter is emptied, so the
      // complement rule sees it as not yet committed.
      e->PalabraActual = q - 1;
      e->LetraPendiente = e->LetrasAsignadas[q - 1];
      e->AcepcionPendiente = e->AcepcionElegida[q - 1];
      e->LetrasAsignadas[q - 1] = '\0';
      return CodigoDeComplementoDeClausula(ClasificarComplementoDeClausula(
          c, e, std::span<char>(s.Letras), std::span<uint8_t>(s.Acepciones), 0, 0,
          static_cast<int32_t>(std::strlen(s.Letras))));
    }
    // A word that may also be a participle is not accepted on its tense 0 form alone; it needs a
    // participle phrase in the words that follow.
    if ((Forma(q, 'A', 0) && !Forma(q, 'A', tiempo::kParticipio)) ||
        (Forma(q, 'A', tiempo::kParticipio) && ComprobarFraseDeParticipio(c, e, q + 1, modo))) {
      // One place more than the longest pattern keeps room for the closing zero, and both buffers
      // start empty.
      char letras[kMaxLetrasDePatronDeSondeo + 1] = {};
      uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
      if (const int32_t r = CodigoDeWhoseSelf(AnalizarWhoseSelf(c, e, 0, letras, acepciones)); r != 0) {
        return r;
      }
    }
    // The position is read again instead of reusing q, because the rule above may have moved it
    // even when it answered 0.
    if (!Serie(Actual() - 1, modo, s)) return 20;
    // The last index counts from 0: a length of 3 gives 2, and an empty group gives 0 instead of
    // -1.
    return CodigoDeCierreCondicional(
        CerrarClausulaCondicional(c, e, s.Letras, 0, std::max(s.Largo - 1, 0), s.Acepciones));
  }

  // In an imperative sentence: the consequent, a comma or a new subject.
  int32_t Imperativa(int32_t p) {
    if (e->IndicadorClausulaCondicional != 0) {
      int32_t accion = 0;
      if (AnalizarThen(c, e, 1, accion) || accion == 1) return 1;
    }
    if (Es(p, ',')) {
      // The restart comes first, so the comma's sense has to be found again before it is
      // confirmed. The clause level opens only if that succeeds, but the answer is 1 both ways.
      ReiniciarAnalisis(c, e, 1);
      Es(p, ',');
      if (Confirmar(',', e->AcepcionEncontrada)) AbrirNivelDeClausula(c, e);
      return 1;
    }
    if (Sujeto(1, p)) {
      // These flags are saved because the restart may reset them. The first two are put back; the
      // third only decides whether the subject start is recorded at p.
      const uint8_t condicional = e->IndicadorClausulaCondicional;
      const uint8_t entonces = e->IndicadorThen3;
      const uint8_t complemento = e->IndicadorComplementoVerbal;
      ReiniciarAnalisis(c, e, 1);
      e->IndicadorClausulaCondicional = condicional;
      e->IndicadorThen3 = entonces;
      e->SujetoReiniciado = 1;
      e->NuevoNivelDeSujeto = 1;
      if (complemento != 0) e->InicioDeSujeto = p;
      e->FinDeSujeto = p;
      AbrirNivelDeSujeto(c, e);
      AbrirNivelDeClausula(c, e);
      return 1;
    }
    return -1;
  }

  // "they ... the women": the pronoun takes the number and gender of the
  // noun it stands for.
  void PronombreAnteSuNombre(int32_t p) const {
    const int32_t w = e->NucleoDeSujeto;
    // A head that cannot be a noun changes nothing; otherwise the sense found here supplies the
    // number, agreement and gender below.
    if (!Es(w, 'H')) return;
    const int32_t s = e->AcepcionEncontrada;
    const int32_t f = p - 1;
    const int32_t sf = Elegida(f);
    TRanurasDeSujeto& r = e->RanurasDeSujeto;
    // The level is held within 0 to 2 before it indexes the subject slots.
    const int32_t nivel = std::clamp(e->NivelDeSujetoActual, 0, 2);
    if (ObtenerNumeroAcepcion(e, w, s) == 2) {
      // Only a slot holding 2 moves, and it moves to 5; other persons stay as they are. The
      // pronoun's own sense gets number 2 regardless of the slots.
      if (r.PersonaDeSujeto[nivel] == 2) r.PersonaDeSujeto[nivel] = 5;
      if (r.PersonaDeSujetoAlterna[nivel] == 2) r.PersonaDeSujetoAlterna[nivel] = 5;
      PonerNumeroAcepcion(e, f, sf, 2);
    }
    if (ObtenerNumeroConcordanciaAcepcion(e, w, s) == 2) {
      if (r.RasgoVerbalDeSujeto[nivel] == 2) r.RasgoVerbalDeSujeto[nivel] = 5;
      if (r.RasgoVerbalDeSujetoAlterno[nivel] == 2) r.RasgoVerbalDeSujetoAlterno[nivel] = 5;
      PonerNumeroConcordanciaAcepcion(e, f, sf, 2);
    }
    if (ObtenerGeneroAcepcion(e, w, s) == 2) {
      PonerGeneroAcepcion(e, f, sf, 2);
      // Unlike person and agreement, gender overwrites both slots without looking at their old
      // value.
      r.GeneroDeSujeto[nivel] = r.GeneroDeSujetoAlterno[nivel] = 2;
    }
  }

  // "he said the man ...": the subject of a clause after a reporting verb.
  int32_t SujetoTrasComunicacion(int32_t p) {
    if (e->IndicadorComplementoVerbal == 0) return -1;
    int32_t x = -1;
    if (!Sujeto(1, p, x, 1, 0, 1, 0, 0)) return -1;
    const int32_t nucleo = e->PosicionDeNucleo;
    // The noun head must be the word just before p, as with head 2 and p = 3; a head at word 0 or
    // unset is refused.
    if (nucleo <= 0 || p != nucleo + 1) return -1;
    const int32_t v = Verbo();
    const bool cabeza = Sub(nucleo, Elegida(nucleo)) == 3 ||
                        (Mayor(nucleo, 'H', 3) && v >= 0 && EsVerboDeComunicacion(e, v, Elegida(v)));
    if (!cabeza || VerboConObjetoPendiente(c, e, x, 1, 0) != 0) return -1;
    // The subject end and the subjunctive flag are written after the restart so that it cannot
    // undo them.
    ReiniciarAnalisis(c, e, 1);
    e->FinDeSujeto = p;
    e->ClausulaSubjuntiva = 0;
    return 1;
  }

  bool All(int32_t p) const { return Es(p, 'A') && Texto(p, "all"); }

  int32_t NuevoSujeto(int32_t p) {
    // Inside a subordinate subject the test runs in mode 1, elsewhere in mode 6.
    const int32_t modo = e->SujetoSubordinado != 0 ? 1 : 6;
    int32_t x = -1;
    const bool sujeto = Sujeto(static_cast<uint8_t>(modo), p, x) || Es(p, 'F', 1);
    if (sujeto) {
      e->IndicadorDePasada2 = 0;
      // With a finite verb already found, a noun followed by a participle or a singular noun at x,
      // with no complement after it, opens a clause level instead of a subject level.
      if (e->VerboFinito != 0 && e->PosicionDeCuantificador != p - 1 && !HayComplemento(x + 1) &&
          Es(x - 1, 'H', 1)) {
        // The number is read at once, because the tests on x that follow replace the sense found
        // for the word before it.
        const int32_t numero = ObtenerNumeroAcepcion(e, x - 1, e->AcepcionEncontrada);
        const bool participio = Comun(x, 'K') && Forma(x, 'A', tiempo::kParticipio);
        const bool nombre = Es(x, 'H') && numero == 1 && ObtenerRangoAcepcion(e, x, e->AcepcionEncontrada) < 2;
        if (participio || nombre) {
          e->ContadorDeSerie = 0;
          AbrirNivelDeClausula(c, e);
          return All(p) ? 8 : 1;
        }
      }
      if (e->ReglaDeCuantificador == 0 && Es(p, 'A') && Es(p, 'F') && Texto(p, "all")) {
        // An "all" that can be both A and F returns before a subject level is opened; -1 lets the
        // coordination pass apply from a counter of 11.
        e->UmbralDeSerie = -1;
        return 1;
      }
      // A kept subject level is reused, not opened twice; the flag is cleared at the end of
      // Conjunciones.
      if (e->NivelDeSujetoConservado == 0) AbrirNivelDeSujeto(c, e);
      e->SujetoRelativo = 0;
      e->PatronRelativo = 0;
      e->NumeroDeDeterminante = 0;
    }
    int32_t y = -1;
    if (e->IndicadorComplementoDeClausula != 0 && Sujeto(1, p, y)) {
      int32_t largo = 0;
      // The complement search starts after the first subject end, so n must be taken before x is
      // replaced by the end found in mode 1.
      int32_t n = x + 1;
      x = y;
      if (!Serie(x, e->ModoDeClausula, largo) &&
          !BuscarFinDeComplemento(c, e, true, n, static_cast<uint8_t>(e->ModoDeClausula), 0)) {
        const int32_t v = Verbo();
        const uint8_t clase = v >= 0 ? ObtenerClaseDeComplemento(e, v, Elegida(v), 1) : 0;
        // Before "be", a verb of complement class 3 or 6 keeps the current analysis and only
        // returns to subject level 0; other cases restart it.
        if (Serie(x - 1, 1, largo, 0) && PrimerTexto(x, "be") && v >= 0 && (clase == 3 || clase == 6)) {
          e->NivelDeSujetoActual = 0;
          return 1;
        }
        ReiniciarAnalisis(c, e, 1);
        return 1;
      }
    }
    return Conjunciones(p, sujeto);
  }

  int32_t Conjunciones(int32_t p, bool sujeto) {
    const char antes = Asignada(p - 1);
    if (Es(p, 'B', 2)) {
      if (e->NuevoNivelDeSujeto != 0) e->NumeroDeSujeto = 0;
      if (e->PosicionClausulaReducida == -1 && e->NuevoNivelDeSujeto == 0) {
        // "for" right after a noun or pronoun, with no verb complement open, is left as a
        // preposition and opens no subordinate clause.
        const bool forTrasNombre = Texto(p, "for") && e->IndicadorComplementoVerbal == 0 && p > 0 &&
                                   (antes == 'F' || antes == 'H');
        // "that name", "which to choose": no clause follows the word.
        const bool clausula = !sinPreposicion_ || Sujeto(2, p + 1);
        if (!forTrasNombre && clausula) {
          // This path returns early, so the series threshold and the kept-level flag below are
          // left untouched.
          e->SujetoSubordinado = 1;
          e->NuevoNivelDeSujeto = 1;
          AbrirNivelDeSujeto(c, e);
          return 1;
        }
      }
    } else if (sujeto && e->PosicionDeClausulaCerrada == -1 && antes != 'A' && antes != 'C' &&
               e->NivelDeSujetoConservado == 0) {
      if (e->ClausulaDeAdjetivo == 0 && e->IndicadorClausulaCondicional != 0) {
        int32_t accion = 0;
        if (AnalizarThen(c, e, 1, accion) || accion == 1) return 1;
        e->FinDeSujeto = p;
        e->InicioDeSujeto = -1;
        e->ModoDeClausula = 0;
        TRanurasDeSujeto& r = e->RanurasDeSujeto;
        // Only the slots of level 0 are emptied: the consequent starts a new main subject and must
        // not inherit the condition's person, agreement or gender.
        r.RasgoVerbalDeSujeto[0] = r.PersonaDeSujeto[0] = r.GeneroDeSujeto[0] = 0;
        r.RasgoVerbalDeSujetoAlterno[0] = r.PersonaDeSujetoAlterna[0] = r.GeneroDeSujetoAlterno[0] = 0;
        e->ClausulaEsperada = 0;
      } else if (e->ClausulaDeAdjetivo == 0) {
        const bool relativa = antes == 'B' && Sub(p - 1, Elegida(p - 1)) == 2;
        if (e->IndicadorRelativoOInterrogativo == 0 && !relativa) {
          int32_t fin = -1;
          // After a name with a demonstrative, p becomes the subject start only if a clause with a
          // subject is recognised there; if not, it is kept as a pending target.
          if (!EsNombreConDemostrativo(e, p - 1) ||
              ReconocerClausulaConSujeto(c, e, e->ModoDeClausula, p, fin, 1, 0) != 0) {
            e->InicioDeSujeto = p;
          } else {
            e->DestinoPendiente = p;
          }
        }
      }
      e->NuevoNivelDeSujeto = 1;
    }
    // "all" as the subject start lets the coordination pass apply sooner.
    e->UmbralDeSerie = All(p) ? -2 : 10;
    e->NivelDeSujetoConservado = 0;
    // Answers 0 only for a word that came in without a preposition and starts no subject, which
    // leaves it to the driver; otherwise 1.
    return sinPreposicion_ && !sujeto ? 0 : 1;
  }
};

}  // namespace

// A position outside the sentence tables answers 1 before a rule can index them.
int32_t AplicarReglasDeTo(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  if (estado->PalabraActual < 0 || estado->PalabraActual > kUltimaPalabra) return 1;
  return TReglas(contexto, estado).To();
}

// Here a position out of range answers 0, the same as a word this rule leaves to the driver, and
// not 1 as in the preposition and restart entries.
int32_t AplicarInfinitivoSinPreposicion(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  if (estado->PalabraActual < 0 || estado->PalabraActual > kUltimaPalabra) return 0;
  return TReglas(contexto, estado).InfinitivoSinPreposicion();
}

int32_t ReiniciarClausulaDeEnlace(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  if (estado->PalabraActual < 0 || estado->PalabraActual > kUltimaPalabra) return 1;
  return TReglas(contexto, estado).Reinicio();
}

int32_t AplicarPasadaDeCoordinacion(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  return TReglas(contexto, estado).Coordinacion();
}

}  // namespace parlino
