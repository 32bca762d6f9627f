// The clause link step at the words right after a clause verb: the end of a
// multiword verb expression, the passive "be" + participle ("se vendió"),
// particles and prepositions that belong to the verb, the candidate
// expressions a particle selects, and the adverbs, prepositions, commas and
// conjunctions after them.
#include <algorithm>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseLinkRules.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseLinkStep.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseStepReader.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/parse/RelativePronouns.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/phrases/ApplyVerbExpression.h"
#include "qtxpro/engine/english_spanish/phrases/CandidateVerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/CausativeVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/ComplementClassification.h"
#include "qtxpro/engine/english_spanish/phrases/ConjunctionPreposition.h"
#include "qtxpro/engine/english_spanish/phrases/ExpressionByComplement.h"
#include "qtxpro/engine/english_spanish/phrases/ObjectPronounRuns.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/ThatAndClauseClosing.h"

namespace parlino {

namespace {

// ExpresionDeParticula turns a candidate index outside 1 to 30 into 0 before it applies the
// expression.
constexpr int32_t kMaxExpresionesCandidatas = 30;
// Stands in for the participle option when there is no clause verb; Pasiva accepts it like 0, but
// still demands a verb.
constexpr uint8_t kSinOpcion = 255;

// Reads on from the current word after the clause verb and answers a code of the link step.
// Expresion measures the expression's end and may fall through to Pasiva, which goes on to
// Particulas. Particula and Construccion lead into Resto, whose last turn is decided by Final.
// Category tests leave the sense they found in AcepcionEncontrada, and the next step often reads
// it there, so the order of the tests inside a condition matters.
class TTrasElVerbo : TLectorDeClausula {
 public:
  TTrasElVerbo(TArchivosDiccionario* c, TRegGlobalIng* e, TComplementoDeExpresion x)
      : TLectorDeClausula{{c, e}}, x_(x), fin_(e->PalabraActual) {}

  // The end of a verb expression, then the passive and particle rules.
  int32_t Expresion() {
    const int32_t v = Verbo();
    const int32_t p = Actual();
    const int32_t largo = e->LongitudDeExpresionVerbal;
    if (v >= 0 && !HayComplemento(v + 1)) ElegirSerOEstar(c, e, v, 1);
    // The length counts the verb as its first word, so with the verb at p - 1 the last word is p +
    // largo - 2: for p = 5 and length 3 that is word 6.
    if (largo > 2 && !Es(p + largo - 2, 'G')) return Construccion();
    // Lengths 0 and 1 would give a position before the current word, so the end is held at p.
    fin_ = std::max(p + largo - 2, p);
    if (e->ClausulaEsperada != 0 && e->IndicadorClausulaCondicional == 0 &&
        e->IndicadorComplementoDeClausula == 0) {
      if (!Es(fin_ + 1, 'H')) return ExpresionLarga();
      e->PosicionClausulaCondicional3 = fin_ + 1;
      return largo > 1 ? Construccion() : Resto(0);
    }
    uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
    char letras[kMaxLetrasDePatronDeSondeo + 1] = {};
    int32_t longitud = 0;
    int32_t fin = fin_;
    // The complement's end is looked for only when no infinitive with "to" starts here; if either
    // test decides against a complement, the long expression rules take over.
    if (ReconocerInfinitivoConTo(c, e, fin_ - 1, acepciones, letras, longitud) ||
        !BuscarFinDeComplemento(c, e, true, fin, static_cast<uint8_t>(e->ModoDeClausula), 0)) {
      return ExpresionLarga();
    }
    // True when a preposition or conjunction, perhaps after a comma, follows the expression and
    // that next word cannot be a noun.
    const bool sigue = (Es(fin_ + 1, 'G') || Es(fin_ + 1, 'B') ||
                        (Es(fin_ + 1, ',') && (Es(fin_ + 2, 'G') || Es(fin_ + 2, 'B')))) &&
                       !Es(fin_ + 1, 'H');
    // Looks for words that can be a noun but not an adjective, stopping two short of the
    // complement's end. Without a continuation the first one answers; with one, the loop runs on,
    // so the last such position stays recorded and the long expression rules decide.
    for (int32_t i = fin_ + 1; i <= fin - 2; ++i) {
      if (!Es(i, 'H') || Es(i, 'A')) continue;
      e->PosicionClausulaCondicional3 = i;
      if (!sigue) return largo > 1 ? Construccion() : Resto(0);
    }
    return ExpresionLarga();
  }

  // The driver's resume entry: the passive and particle rules only.
  int32_t Pasiva() {
    if (e->ComprobacionPasiva != 0) {
      const int32_t v = Verbo();
      const int32_t p = Actual();
      // A conjunction that does not stand right after the verb skips the passive test and goes
      // straight to the particles.
      if (!Es(p, 'B') || v + 1 == p) {
        const uint8_t opcion = v >= 0 ? ObtenerOpcionParticipioPrimeraAcepcion(e, v) : kSinOpcion;
        // The participle must be the one word between "be" and the current word: with "be" at 2,
        // it stands at 3 and the current word is 4. Anything else restarts the clause.
        if (!((opcion == kSinOpcion || opcion == 0) && v >= 0 && TextoElegido(v, "be") &&
              v + 1 == p - 1)) {
          return ReiniciarClausulaDeEnlace(c, e);
        }
        // The participle may have been committed as an adjective or as a verb form. The matching
        // test also supplies the sense HacerPasiva receives, so no other category test may come
        // between.
        const bool participio = (Asignada(p - 1) == 'A' && Es(p - 1, 'L')) ||
                                (Asignada(p - 1) == 'K' && Forma(p - 1, 'K', 3));
        if (!participio) return ReiniciarClausulaDeEnlace(c, e);
        HacerPasiva(v, p - 1, e->AcepcionEncontrada);
      }
    }
    return Particulas();
  }

 private:
  // HacerPasiva measures these values again when the participle has an expression of its own.
  TComplementoDeExpresion x_;
  // The end of the verb expression; on the resume entry nothing measured
  // it, so it is the current word.
  int32_t fin_;
  // Also serves as an offset of 0 or 1 added to word positions, and tells Resto whether to commit
  // a further adverb.
  int32_t s_ = 0;  // an adverb stands between the verb and its particle
  // The last run of words recognised; Cierre reads it, so a successful Serie or SerieConGrupo has
  // to come first.
  TSerieVerbal serie_;

  // An adverb of subcategory 1 or 2 other than "in" and "on", which belong
  // to the verb.
  bool AdverbioSaltable(int32_t p) const {
    const bool adverbio = Es(p, 'C', 1) || Es(p, 'C', 2);
    return adverbio && !Texto(p, "in") && !Texto(p, "on");
  }
  // The verb group must begin right after the run: a run of 2 words from p = 6 puts it at 8.
  bool SerieConGrupo(int32_t p) {
    if (!Serie(p, e->ModoDeClausula, serie_)) return false;
    return GrupoVerbal(p + serie_.Largo, 3);
  }
  bool SerieAPresente(int32_t p) const {
    int32_t verbo = -1;
    return SerieAVerboEnPresente(p, verbo);
  }
  // Clears the word and cuts the letter string after it, keeping the
  // string as long as the words read so far.
  void Anular(int32_t w) const {
    // Callers may pass positions outside the sentence; they are ignored. The terminator goes to w
    // + 1, so the letter string needs room for one entry after the last word.
    if (w < 0 || w > kUltimaPalabra) return;
    AnularCategoriaDePalabra(e, w);
    e->LetrasAsignadas[w + 1] = '\0';
  }

  // Lets the complement choose the expression; a nonzero code is the answer. Otherwise a clause
  // with "but" gets its conjunction or preposition read first, where result 2 hands the word back
  // with 0, and Resto takes what remains.
  int32_t Construccion() {
    const int32_t r = CodigoDeConstruccionVerbal(
        ElegirExpresionSegunComplemento(c, e, 0, 0, 0, x_.Expresion, 0, x_.Cabeza));
    if (r != 0) return r;
    if (e->ClausulaConBut != 0) {
      const int32_t b = AnalizarConjuncionOPreposicion(c, e, Actual());
      if (b == 1) return 1;
      if (b == 2) return 0;
    }
    return Resto(0);
  }

  // A long expression ending in a preposition takes its words at once.
  int32_t ExpresionLarga() {
    const int32_t p = Actual();
    const int32_t largo = e->LongitudDeExpresionVerbal;
    int32_t serie = 0;
    // Applies from four words up, when the preposition ending the expression is followed by a word
    // of the listed kinds or by a run of words, and the current word has no N reading.
    if (largo > 3 && Es(fin_, 'G') && !Es(p, 'N') &&
        (Es(p + largo - 1, 'N') || Es(p + largo - 1, ',') || Es(p + largo - 1, 'G') ||
         Es(p + largo - 1, 'B') || Serie(p + largo - 2, e->ModoDeClausula, serie, 0))) {
      // For p = 4 and length 4 this clears words 5 and 6; Particula then clears word 4 and makes 7
      // the current word.
      for (int32_t w = p + 1; w <= p + largo - 2; ++w) Anular(w);
      return Particula(largo);
    }
    return Pasiva();
  }

  // "The house was sold": "se vendió".
  void HacerPasiva(int32_t v, int32_t w, int32_t s) {
    PonerOpcionParticipioPrimeraAcepcion(e, v, 0);
    // "be" loses its category and the participle takes over as the finite verb, so the clause
    // verb, the previous verb and the copula must all be updated below.
    AnularCategoriaDePalabra(e, v);
    e->LetrasAsignadas[w] = 'K';
    e->AcepcionElegida[w] = static_cast<uint8_t>(s);
    PonerPersonaAcepcion(e, w, s, 3);
    PonerTiempoVerbalAcepcion(e, w, s, 3);
    Anteponer(w, "se");
    e->VerboDeClausula = w;
    GuardarVerboAnterior(e);
    e->VerboCopulativo = -1;
    // The stored length belonged to "be", so the expression is looked up again from the
    // participle. When none is found x_ keeps its old values, which Particula reads only for
    // lengths above 1.
    e->LongitudDeExpresionVerbal = BuscarExpresionVerbal(c, e, w, w + 1);
    if (e->LongitudDeExpresionVerbal > 1) {
      MedirComplementoDeExpresion(c, e, 1, x_.Hallado, x_.Expresion, x_.Cabeza);
    }
    PonerGeneroAcepcion(e, w, s, e->RanurasDeSujeto.GeneroDeSujeto[0]);
  }

  // A particle or preposition after the verb, or the "to" rules.
  int32_t Particulas() {
    const int32_t p = Actual();
    // An adverb in either of the next two positions shifts the preposition looked for by one: with
    // p = 5, from word 6 to word 7.
    s_ = AdverbioSaltable(p + 1) || AdverbioSaltable(p + 2) ? 1 : 0;
    const int32_t q = p + 1 + s_;
    if (Es(q, 'G')) {
      // A word that can be both pronoun and conjunction does not count here, since it may be the
      // preposition's object.
      if (Es(q + 1, 'N') || Es(q + 1, ',') || Es(q + 1, 'G') || (!Es(q + 1, 'F') && Es(q + 1, 'B')) ||
          SerieConGrupo(q)) {
        // The count includes the verb: 2 takes the current word alone, 3 takes the next one as
        // well. A "to" before a present verb is left out, so that it can still open its
        // infinitive.
        const bool to = EsPreposicionTo(c, e, p + 1, -1) && SerieAPresente(p + 1);
        return Particula(to ? 2 : 3);
      }
    }
    // The two-word particle failed, so the offset is worked out afresh from the adjacent word
    // only; Particula and Resto both read it.
    s_ = AdverbioSaltable(p + 1) ? 1 : 0;
    if (Es(p, 'N')) return AplicarReglasDeTo(c, e);
    const int32_t r = p + 1 + s_;
    if (Es(r, 'N') || Es(r, ',') || Es(r, 'G') || (!Es(r, 'F') && Es(r, 'B')) || SerieConGrupo(p + s_)) {
      return Particula(2);
    }
    return AplicarReglasDeTo(c, e);
  }

  // The subject data come from the level below the current one.
  void DatosDeSujeto(uint8_t& persona, uint8_t& genero) const {
    int32_t inicio = -1;
    ObtenerDatosDeSujeto(e, persona, genero, e->NivelDeSujetoActual - 1, inicio);
  }
  // Translates the verb again with the word that governs its complement; -1 for word and sense
  // means that no such word is left.
  void TraducirConRegente(int32_t regente, int32_t acepcion, int32_t limpiar) const {
    const int32_t v = Verbo();
    uint8_t persona = 0;
    uint8_t genero = 0;
    DatosDeSujeto(persona, genero);
    int32_t nivel = -1;
    TraducirPronombreRelativo(c, e, v, Elegida(v), persona, genero, regente, acepcion, nivel, limpiar);
  }
  // The caller must have just tested the word as an adverb, because the sense stored is the last
  // one found. The word also stops counting as a preposition before a gerund.
  void ComoAdverbio(int32_t p) const {
    e->LetrasAsignadas[p] = 'C';
    e->AcepcionElegida[p] = static_cast<uint8_t>(e->AcepcionEncontrada);
    e->Salidas[p].Marca = 0;
    if (e->PreposicionAnteGerundio == p) e->PreposicionAnteGerundio = -1;
  }

  // The particle's k words from p.
  int32_t Particula(int32_t k) {
    const int32_t p = Actual();
    const int32_t v = Verbo();
    // k counts the verb too, so with p = 5 a k of 2 ends at word 5 and a k of 3 at word 6.
    const int32_t ultima = p + k - 2;
    AnularCategoriaDePalabra(e, ultima);
    AnularCategoriaDePalabra(e, p);
    e->LetrasAsignadas[ultima + 1] = '\0';
    const int32_t largo = e->LongitudDeExpresionVerbal;
    if (largo > 1) Descartar(p, v, largo);
    // Exactly one of the two measurements must hold; with both or neither, the candidate
    // expression is not applied.
    const bool unoSolo = (x_.Hallado != 0) != (x_.Expresion != 0);
    if (largo > 1 && v >= 0 && !TextoElegido(v, "be") && unoSolo) {
      ExpresionDeParticula(p, v, k, largo);
    } else if (k == 3) {
      if (Es(p + 1 + s_, 'G')) {
        TraducirConRegente(p + 1, e->AcepcionEncontrada, 0);
        // Tested after the translation, because this test replaces the sense that the translation
        // uses.
        if (Es(p, 'C')) ComoAdverbio(p);
      }
    } else {
      static constexpr const char* kParticulas[] = {"down", "up", "above", "outside", "out", "inside"};
      const bool particula = std::any_of(std::begin(kParticulas), std::end(kParticulas),
                                         [&](const char* t) { return PrimerTexto(p, t); });
      // The adverb test stands last so that its sense is the one ComoAdverbio stores.
      if ((Es(p, 'B', 2) || particula) && Es(p, 'C')) {
        ComoAdverbio(p);
      } else if (Es(p + s_, 'G')) {
        TraducirConRegente(p, e->AcepcionEncontrada, 0);
      }
    }
    // The words the particle took stand read, so the string reaches the
    // new current word.
    for (int32_t w = p; w <= ultima; ++w) {
      // Only empty letters are filled, so a 'C' just set by ComoAdverbio survives.
      if (e->LetrasAsignadas[w] == '\0') e->LetrasAsignadas[w] = ' ';
    }
    e->LetrasAsignadas[ultima + 1] = '\0';
    e->PalabraActual = ultima + 1;
    e->IndicadorVerboCausativo2 = 0;
    // The comma is committed only when the particle ended exactly at the expression's end. Its
    // test comes last so that the sense committed is the comma's.
    if ((Es(fin_ + 2, 'G') || Es(fin_ + 2, 'B')) && fin_ + 1 == Actual() && Es(fin_ + 1, ',')) {
      if (!Confirmar(',', e->AcepcionEncontrada)) return 1;
    }
    return Resto(s_);
  }

  void Descartar(int32_t p, int32_t v, int32_t largo) const {
    const int32_t desplazamiento = e->NivelesDeClausula[e->ProfundidadDeClausula].MarcoDeClausula.Dato2;
    // Decides whether the stored value, less the clause frame's offset, lies one past the verb:
    // verb 4, offset 2 and value 7 give 1. The two cases discard different sets of candidates.
    if (e->ValorExpresionVerbal - v - desplazamiento == 1) {
      uint8_t partido = 0;
      int32_t lista = -1;
      int32_t h = -1;
      // At subject level 1 the flag is set without a search; at other levels a complement has to
      // start right after the expression.
      const int32_t f = e->NivelDeSujetoActual == 1 ||
                                BuscarComplemento(c, e, partido, lista, h, false, true, false,
                                                  p + largo - 1, false)
                            ? 1
                            : 0;
      DescartarExpresionesCandidatas(e, 2, largo, 0, f);
      DescartarExpresionesCandidatas(e, 1, largo, 0, 0);
    } else {
      DescartarExpresionesCandidatas(e, 3, largo, 1, 0);
      if (x_.Cabeza > -1) {
        DescartarExpresionesCandidatas(e, 0, largo, 1, 0);
        DescartarExpresionesCandidatas(e, 2, largo, 1, 1);
      } else {
        DescartarExpresionesCandidatas(e, 1, largo, 1, 0);
      }
    }
  }

  // The candidate expression the particle selects, by the subject's type.
  void ExpresionDeParticula(int32_t p, int32_t v, int32_t k, int32_t largo) {
    int32_t indice = 0;
    const uint8_t tipo = e->RanurasDeSujeto.TipoDeSujeto[0];
    // Index 0 is used when the subject has no type or no candidate fits its class.
    if (tipo > 0 && !BuscarExpresionCandidataPorClase(e, k, tipo, indice)) indice = 0;
    if (indice < 1 || indice > kMaxExpresionesCandidatas) indice = 0;
    int32_t acepcion = -1;
    // The expression covers the whole particle, so all k words go into it and no preposition is
    // left to translate.
    if (largo >= k) {
      if (AplicarExpresionCandidataAlVerbo(c, e, v, p, k, indice, acepcion)) {
        TraducirConRegente(-1, -1, 1);
        // Length 0 marks the expression as used up, so later rules do not take it for one still
        // waiting.
        e->LongitudDeExpresionVerbal = 0;
      } else {
        // A failure is only recorded as a diagnostic; Particula still moves past the words.
        e->CodigoDeDiagnostico = 6;
      }
      return;
    }
    // The expression is shorter than the particle. With k = 3 and length 2, word p belongs to the
    // expression and word p + 1 must be a preposition, translated on its own.
    if (AplicarExpresionCandidataAlVerbo(c, e, v, p, largo, indice, acepcion)) {
      if (Es(p + k - 2, 'G')) {
        TraducirConRegente(p + k - 2, e->AcepcionEncontrada, 1);
      } else {
        e->CodigoDeDiagnostico = 24;
      }
      e->LongitudDeExpresionVerbal = 0;
    } else {
      e->CodigoDeDiagnostico = 6;
    }
  }

  // Adverbs, prepositions and commas after the verb. Every turn commits a
  // word or answers.
  int32_t Resto(int32_t s) {
    for (int32_t vuelta = 0; vuelta <= kUltimaPalabra + 1; ++vuelta) {
      const int32_t p = Actual();
      if (p > kUltimaPalabra) return 1;
      const bool abierta = e->ClausulaEsperada == 0 || e->IndicadorComplementoDeClausula != 0;
      if (Es(p, 'C')) {
        // The adverb sense is set aside before the probes below, which may change the last sense
        // found; Confirmar without arguments then commits it.
        Pendiente('C', e->AcepcionEncontrada);
        if (abierta && SerieConGrupo(p)) {
          if (!Confirmar()) return 1;
          return Cierre();
        }
        char letras[kMaxLetrasDePatronDeSondeo + 1] = {};
        uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
        // The adverb is committed when neither an adverb run before a verb nor a complement
        // follows. Otherwise the word is tried as a preposition, and if it is not one it stays
        // uncommitted.
        if (!ReconocerAdverbiosAntesDeVerbo(c, e, p, 0, letras, acepciones) && !HayComplemento(p + 1)) {
          if (!Confirmar()) return 1;
        } else if (Es(p, 'G')) {
          if (!Confirmar('G', e->AcepcionEncontrada)) return 1;
          e->ComplementoIniciado = 1;
          e->ComplementoPreposicional = 1;
          int32_t fallo = 0;
          ConsumirPronombresObjeto(c, e, fallo);
          if (fallo == 1) return 1;
        }
      } else if (Es(p, 'G')) {
        if (!Confirmar('G', e->AcepcionEncontrada)) return 1;
        e->ComplementoIniciado = 1;
        e->ComplementoPreposicional = 1;
        int32_t fallo = 0;
        const bool hallados = ConsumirPronombresObjeto(c, e, fallo);
        if (fallo == 1) return 1;
        // The conjunction and preposition rules run only when no object pronoun was taken after
        // the preposition.
        if (!hallados && AnalizarConjuncionOPreposicion(c, e, Actual()) == 1) return 1;
      }
      // Read again because the rules above may have moved past one or more words.
      const int32_t q = Actual();
      if (s == 1 && (Es(q, 'C', 1) || Es(q, 'C', 2))) {
        if (!Confirmar('C', e->AcepcionEncontrada)) return 1;
        continue;
      }
      return Final(q, abierta);
    }
    return 1;
  }

  int32_t Final(int32_t p, bool abierta) {
    // The run is measured from the comma itself, which is then committed before Cierre closes with
    // the rest.
    if (Serie(p, e->ModoDeClausula, serie_) && Es(p, ',')) {
      if (!Confirmar(',', e->AcepcionEncontrada)) return 1;
      return Cierre();
    }
    // Here the run starts at the word already read, so nothing has to be committed before closing.
    if (abierta && SerieConGrupo(p - 1)) return Cierre();
    // The "to" is already behind the current word. Before a present verb the level's text is
    // emptied and the answer is 15; before an object pronoun the causative rules may decide.
    if (p > 0 && EsPreposicionTo(c, e, p - 1, Elegida(p - 1))) {
      if (SerieAPresente(p - 1)) {
        e->NivelesDeClausula[e->ProfundidadDeClausula].TextoDeNivel.AssignPChar("");
        return 15;
      }
      int32_t reflexivo = 0;
      if (Es(p, 'F', 2) && ObtenerClasePronombreObjeto(c, e, p, reflexivo) > 0) {
        if (const int32_t r = CodigoDeVerboCausativo(AnalizarVerboCausativo(c, e, 1)); r != 0) return r;
      }
    }
    // The causative rules can move the current word even when they answer 0, so p is not reused.
    const int32_t q = Actual();
    if (Es(q, ',')) {
      // A comma after the verb ends the clause mode.
      if (!Confirmar(',', e->AcepcionEncontrada)) return 1;
      e->ClaseDeClausula = 0;
      e->ModoDeClausula = 0;
      return 1;
    }
    if (Es(q, 'B', 1)) {
      if (!Confirmar('B', e->AcepcionEncontrada)) return 1;
      if (!Es(Actual() + 1, 'G')) e->BanderaDeSerie = 1;
      // Unlike the comma above, a coordinating conjunction resets the clause class but leaves the
      // clause mode as it was.
      e->ClaseDeClausula = 0;
    }
    return 1;
  }

  // The first word of the run is already committed, so one less is passed on: a run of 3 leaves 2.
  // The maximum keeps an empty run from giving -1. The result becomes a step code, for example 2
  // becomes 11.
  int32_t Cierre() {
    return CodigoDeCierreCondicional(
        CerrarClausulaCondicional(c, e, serie_.Letras, 0, std::max(serie_.Largo - 1, 0), serie_.Acepciones));
  }
};

}  // namespace

// A current word outside the sentence answers 1 before anything is read. Each call builds a new
// object, so between calls only the engine state carries anything over.
int32_t AnalizarPalabrasTrasVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  uint8_t pasiva, TComplementoDeExpresion complemento) {
  if (estado->PalabraActual < 0 || estado->PalabraActual > kUltimaPalabra) return 1;
  TTrasElVerbo paso(contexto, estado, complemento);
  return pasiva != 0 ? paso.Pasiva() : paso.Expresion();
}

}  // namespace parlino
