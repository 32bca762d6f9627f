/*
 * Decides whether a verb group starts at a word, going from the surest signs to the weakest: a
 * word that can only be a verb, an auxiliary, a linking verb with its adjective, a complement, an
 * adverb, and last "to" with a further group, for which it calls itself. The first test that
 * settles the matter ends the run. The kind and end of the group go into the sentence state, and
 * the sense behind the answer is left in AcepcionEncontrada, which the tests themselves keep
 * overwriting.
 */
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"

#include <span>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"

namespace parlino {

namespace {

// Forms that head a verb group whatever follows them.
constexpr const char* kAuxiliares[] = {"say", "do", "will", "can", "should", "could", "would"};
// These are accepted in every modo that reaches the test, while "have" and "be" are refused there
// in modo 4.
constexpr const char* kModales[] = {"must", "shall", "might"};

bool DiceAlguna(const TLector& l, int32_t p, std::span<const char* const> textos) {
  for (const char* t : textos) {
    if (l.Texto(p, t)) return true;
  }
  return false;
}

}  // namespace

bool ReconocerGrupoVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                          int32_t adverbswitch, int32_t posicion, uint8_t modo,
                          int32_t restriction) {
  if (estado == nullptr) return false;
  TRegGlobalIng* e = estado;
  const TLector l{contexto, e};
  const int32_t p = posicion;
  // Saved at once because the first category test replaces it; a word that can only be a verb
  // hands it back to the caller.
  const int32_t delLlamador = e->AcepcionEncontrada;
  e->TipoDeGrupoVerbal = 0;
  if (e->FinDeGrupoVerbal >= p) e->FinDeGrupoVerbal = -1;
  int32_t sentido = 0;
  bool hallado = false;
  bool conModo5 = false;
  // Must run right after the test that succeeded, since it takes the sense that test found. A
  // negative tipo leaves the kind at 0.
  auto acepta = [&](int32_t tipo) {
    if (tipo >= 0) e->TipoDeGrupoVerbal = static_cast<uint8_t>(tipo);
    sentido = e->AcepcionEncontrada;
    hallado = true;
  };

  do {
    if (modo == 5) {
      if (e->SujetoDeClausula != 0 && e->SujetoPendiente != 0) {
        hallado = true;
        break;
      }
      // Mode 5 goes on as 1 or 3 depending on the clause subject; conModo5 remembers it, as it
      // opens one more test in the complement step.
      modo = e->SujetoDeClausula != 0 ? 1 : 3;
      conModo5 = true;
    }
    // A word that can be nothing but a verb.
    if (modo != 4 && !l.Es(p, 'H') && !l.Es(p, 'A') && !l.Es(p, 'C') && !l.Forma(p, 'A', 20)) {
      sentido = delLlamador;
      hallado = true;
      break;
    }
    if (l.Es(p, 'K')) {
      if (DiceAlguna(l, p, kAuxiliares) ||
          (modo != 4 && (l.Texto(p, "have") || l.Texto(p, "be"))) || DiceAlguna(l, p, kModales)) {
        acepta(-1);
        break;
      }
    }
    if (l.PrimerTexto(p, "'s")) {
      hallado = true;
      break;
    }
    if (modo == 4) modo = 3;

    // A linking verb and its adjective phrase.
    if (restriction != 2 && l.Es(p, 'K', 6)) {
      sentido = e->AcepcionEncontrada;
      // Leaves with a negative answer but keeps the linking sense in sentido, so
      // AcepcionEncontrada still gets it.
      if (e->ProgresoDeClausula != 1 && l.Es(p + 1, 'N') && !l.Mayor(p, 'K', 7)) break;
      int32_t fin = 0;
      if (l.Adjetival(p + 1, fin)) {
        e->FinDeGrupoVerbal = fin;
        e->TipoDeGrupoVerbal = 3;
        hallado = true;
        break;
      }
    }

    // The complement.
    int32_t cabezaLista = -1;
    int32_t cabeza = -1;
    bool complemento = BuscarComplemento(contexto, e, e->ResultadoDeComplemento, cabezaLista, cabeza,
                                         false, false, false, p + 1, true);
    if (complemento && l.Es(p + 1, 'H') && l.Texto(p + 1, "may")) {
      // "may" then starts a clause of its own.
      uint8_t persona = 0;
      int32_t genero = 0;
      int32_t nucleo = -1;
      if (ObtenerConcordanciaDeFraseNominal(contexto, e, p + 2, persona, 0, 0, 0, 0, 0, genero,
                                            nucleo) > 0)
        complemento = false;
    }
    // Mode 1 comes in here even without a complement.
    if (modo == 1 || complemento) {
      e->FinDeGrupoVerbal = cabeza;
      if (e->SujetoPendiente != 0 && modo != 3) {
        if (l.Mayor(p, 'K', 6) || l.Es(p, 'K', 5)) acepta(1);
      } else if (restriction != 2 && l.Comun(p, 'K')) {
        acepta(1);
      } else if (conModo5 && restriction != 1 && (l.Mayor(p + 1, 'K', 7) || l.Mayor(p + 1, 'K', 5))) {
        acepta(2);
      }
    } else if (restriction != 1) {
      if (l.PrimerTexto(p, "be") ||
          (l.Es(p, 'K', 11) && ObtenerAtributo2TraduccionAcepcion(e, p, e->AcepcionEncontrada) != 5) ||
          l.EnRango(p, 'K', 8, 9) || l.Es(p, 'K', 5) || l.Es(p, 'K', 10) ||
          (l.Es(p, 'K', 11) && EsPronominalPrimeraAcepcion(e, p) != 0))
        acepta(2);
    }
    if (hallado) break;

    // A verb followed by an adverb.
    if (adverbswitch == -1 && restriction != 1 && l.Es(p + 1, 'C')) {
      const int32_t adverbio = e->AcepcionEncontrada;
      if (!l.EnRango(p + 1, 'C', 10, 11) && !PuedeSerPreposicionCompuesta(contexto, e, p + 1, adverbio)) {
        uint8_t partida = 0;
        int32_t otraLista = -1;
        int32_t otra = -1;
        if (!l.Es(p + 1, 'G') || !BuscarComplemento(contexto, e, partida, otraLista, otra, false,
                                                      false, false, p + 2, false)) {
          // Called for its effect, not its answer: the adverb tests moved AcepcionEncontrada, and
          // acepta needs the sense of the verb.
          l.Mayor(p, 'K', 4);
          acepta(2);
          break;
        }
      }
    }

    // Verb + "to" + verb group.
    int32_t q = p;
    while (l.Es(q + 1, 'C')) ++q;
    auto& patrones = e->PatronesDeTrabajo;
    int32_t largo = 0;
    if (ReconocerInfinitivoConTo(
            contexto, e, q,
            std::span(reinterpret_cast<uint8_t*>(patrones[1].data()), patrones[1].size()),
            patrones[0], largo) &&
        largo > 0 &&
        ((l.Comun(q, 'K') && ObtenerTipoPluralAcepcion(e, q, e->AcepcionEncontrada) < 2) ||
         HayExpresionCandidataTrasVerbo(contexto, e, q, q + 1, 2)) &&
        ReconocerGrupoVerbal(contexto, e, -1, q + largo, modo, 0)) {
      sentido = 0;
      hallado = true;
    }
  } while (false);

  e->AcepcionEncontrada = sentido;
  return hallado;
}

}  // namespace parlino
