/*
 * Searches the words after a verb for a second verb that can carry the sentence on, trying several
 * readings of the words between. An adjective attribute comes first, then a complement, then a run
 * of adverbs and commas, and a reading that fails falls through to the next. The position comes
 * back through Hallado or, in the causative case, straight from a nested call of the exported
 * function. The least end can change on the way, so each recognizer object serves a single call.
 */
#include "qtxpro/engine/english_spanish/clauses/VerbAfterPredicate.h"

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/ObjectInfinitiveVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

constexpr int32_t kLetras = 6;

class TVerboTrasPredicado {
 public:
  TVerboTrasPredicado(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t minimo, int32_t numero)
      : c_(c), e_(e), minimo_(minimo), numero_(numero) {}

  bool Reconocer(int32_t verbo, int32_t& fin) {
    int32_t c = verbo;
    bool comoVerbo = false;
    if (Es(c, 'K', 6)) {
      int32_t atributo = -1;
      bool conAtributo = ReconocerFraseAdjetival(c_, e_, numero_, c + 1, atributo, false);
      if (!conAtributo && EsTextoInglesAcepcion(e_, c, 0, "be") &&
          PuedeSerCategoriaEnSubcategoriasComunes(c_, e_, c + 1, 'L')) {
        // "be asked to": a participle that takes an object and an infinitive is the verb.
        if (EsAcepcionVerboConObjetoEInfinitivo(e_, c + 1, e_->AcepcionEncontrada)) {
          // The search goes on from the participle instead of "be": with "be" at 4 and "asked" at
          // 5, the complement is looked for from 6. The flag skips the 'K' test below, so the
          // participle need not pass it.
          ++c;
          comoVerbo = true;
        } else {
          // Any other participle stands as a one-word attribute, and the verb is looked for after
          // it.
          atributo = c + 1;
          conAtributo = true;
        }
      }
      if (conAtributo) {
        if (Es(atributo + 1, ',')) ++atributo;
        int32_t v = -1;
        if (VerboConGrupo(atributo, numero_, 4, v)) return Hallado(v, fin);
        if (ComplementoConGrupo(atributo + 1, v)) return Hallado(v, fin);
        // Reached only when both searches after the attribute failed. For a participle the least
        // end becomes the next word, so the later readings, which start again from the verb,
        // cannot answer with the participle itself.
        if (PuedeSerCategoriaConTiempoComparado(c_, e_, atributo, 'A', tiempo::kParticipio, 0)) {
          minimo_ = atributo + 1;
        }
      }
    }
    if (comoVerbo || PuedeSerCategoriaEnSubcategoriasComunes(c_, e_, c, 'K')) {
      // Read at once, because a later category test may replace the recorded sense that the
      // causative test needs.
      const int32_t sentido = e_->AcepcionEncontrada;
      int32_t h = -1;
      if (Complemento(c + 1, h)) {
        int32_t v = -1;
        if (EsVerboCausativo(c_, e_, c, sentido)) {
          // The complement may have taken the following verb as its head. If a noun with its verb
          // is found from h - 2, the search starts one word earlier: with h at 7 it runs after 6,
          // so word 7 can itself be the verb.
          const int32_t desde = NombreConGrupo(h - 2, 2, true) ? h - 1 : h;
          // The verb after a causative's complement is sought with number 2 and must be a present
          // form. It is not the answer: the nested call looks past its own predicate with the
          // sentence's number, and if that fails the plain complement reading below still gets its
          // turn.
          if (VerboSigue(desde, 2, v) && v >= minimo_ && EsVerboEnPresente(c_, e_, v) &&
              Grupo(v, 4) && ReconocerVerboCopulativoConAtributo(c_, e_, v, v, fin, numero_) != 0) {
            return true;
          }
        }
        int32_t desde = NombreConGrupo(h - 2, numero_, false) ? h - 1 : h;
        if (Es(desde + 1, ',')) ++desde;
        if (VerboConGrupo(desde, numero_, 4, v)) return Hallado(v, fin);
        if (ComplementoConGrupo(desde + 1, v)) return Hallado(v, fin);
      }
    }
    // Adverbs and commas after the verb.
    int32_t q = c;
    // A word that is also a preposition with a complement after it ends the adverb run. After a
    // comma the run resumes only at an adverb that can be neither verb nor preposition. With the
    // verb at 3, an adverb at 4, a comma at 5 and such an adverb at 6, q stops at 6.
    while (true) {
      while (Es(q + 1, 'C') && !(Es(q + 1, 'G') && Complemento(q + 2))) ++q;
      if (!Es(q + 1, ',')) break;
      ++q;
      if (!(Es(q + 1, 'C') && !Es(q + 1, 'K') && !Es(q + 1, 'G'))) break;
    }
    int32_t v = -1;
    if (VerboConGrupo(q, numero_, 4, v)) return Hallado(v, fin);
    int32_t finDeExpresion = -1;
    // Measured from the verb c, not from q, and accepted on the least end alone, with no verb
    // group test of its own.
    if (BuscarFinDeExpresionVerbalConComplemento(c_, e_, numero_, c, q + 1, finDeExpresion) &&
        finDeExpresion >= minimo_) {
      return Hallado(finDeExpresion, fin);
    }
    if (ComplementoConGrupo(q + 1, v)) return Hallado(v, fin);
    return false;
  }

 private:
  bool Es(int32_t p, char letra, uint8_t sub = 0) const {
    return PuedeSerCategoria(c_, e_, p, letra, sub);
  }
  bool Grupo(int32_t p, int32_t clase) const {
    return ReconocerGrupoVerbal(c_, e_, -1, p, static_cast<uint8_t>(clase), 0);
  }
  bool VerboSigue(int32_t x, int32_t numero, int32_t& verbo) const {
    verbo = BuscarVerboTrasAdverbios(c_, e_, x, numero, kLetras);
    return verbo >= 0;
  }
  // A verb after x, at the least end or later, with a verb group of the kind at it.
  bool VerboConGrupo(int32_t x, int32_t numero, int32_t clase, int32_t& verbo) const {
    return VerboSigue(x, numero, verbo) && verbo >= minimo_ && Grupo(verbo, clase);
  }
  // A noun with an agreeing verb after x, the verb at the least end or later with a verb group
  // of kind 4 (and a present form when asked).
  bool NombreConGrupo(int32_t x, int32_t numero, bool presente) const {
    const int32_t v = BuscarVerboTrasSustantivo(c_, e_, x, numero, kLetras);
    return v >= 0 && v >= minimo_ && (!presente || EsVerboEnPresente(c_, e_, v)) && Grupo(v, 4);
  }
  bool Complemento(int32_t p, int32_t& cabeza) const {
    // A match without a head is refused, since the caller counts positions back and forth from it.
    uint8_t partida = 0;
    int32_t cabeza2 = -1;
    cabeza = -1;
    return BuscarComplemento(c_, e_, partida, cabeza, cabeza2, false, false, false, p, true) &&
           cabeza >= 0;
  }
  bool Complemento(int32_t p) const {
    int32_t cabeza = -1;
    return Complemento(p, cabeza);
  }
  // The end of a complement from p, with a verb group of kind 3 on the word before that end.
  bool ComplementoConGrupo(int32_t p, int32_t& verbo) const {
    int32_t posicion = p;
    if (!BuscarFinDeComplemento(c_, e_, false, posicion, static_cast<uint8_t>(numero_), 0)) {
      return false;
    }
    // The scanner leaves the position after the verb: an end at 9 means the verb is word 8.
    verbo = posicion - 1;
    return verbo >= minimo_ && Grupo(verbo, 3);
  }
  static bool Hallado(int32_t v, int32_t& fin) {
    fin = v;
    return true;
  }

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  int32_t minimo_;
  int32_t numero_;
};

}  // namespace

int32_t ReconocerVerboCopulativoConAtributo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                            int32_t posicionVerbo, int32_t leastEnd, int32_t& fin,
                                            int32_t numero) {
  if (estado == nullptr || posicionVerbo < 0) return 0;
  // A local result keeps a failed nested call from leaving a position in the outer search's `fin`.
  int32_t hallado = -1;
  if (!TVerboTrasPredicado(contexto, estado, leastEnd, numero).Reconocer(posicionVerbo, hallado)) {
    return 0;
  }
  fin = hallado;
  return 1;
}

}  // namespace parlino
