/*
 * Resolves a verb whose clause was elided by leaning on the verb before it, and works out one
 * person class for a list of subjects. The first job sets the elided verb's tense and agreement
 * before it asks for the clause verb to be resolved, and puts the verb positions back if that
 * fails. The second combines the words of a stored list one by one.
 */
#include "qtxpro/engine/english_spanish/phrases/VerbEllipsis.h"

#include <algorithm>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"
#include "qtxpro/engine/english_spanish/clauses/PersonAccumulation.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"
#include "qtxpro/engine/english_spanish/word_order/ObjectInfinitiveVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino {

namespace {

constexpr uint8_t kPresente = 1;

bool EnOracion(const TRegGlobalIng* e, int32_t p) {
  return p >= 0 && p < ContarPalabrasDeOracion(e);
}

// The earlier verb passes its subject's agreement on unless it is a verb of
// telling, whose object, not its subject, the elided clause speaks of.
void HeredarConcordancia(TArchivosDiccionario* c, TRegGlobalIng* e) {
  // Gathers person, gender and number from the words strictly between the two verbs and stores
  // them in the current subject level, provided that level is 0 to 2.
  const int32_t causativo = e->PosicionVerboAnterior;
  const int32_t verbo = e->VerboDeClausula;
  if (!EnOracion(e, causativo)) return;
  const int32_t s = e->AcepcionElegida[causativo];
  if (EsVerboDeComunicacion(e, causativo, s) || ObtenerAtributo2InglesAcepcion(e, causativo, s) == 2) {
    return;
  }
  uint8_t persona = 0;
  uint8_t genero = 0;
  uint8_t numero = 0;
  int32_t primero = 0;
  int32_t ultimo = 0;
  AcumularPersonaDeSujetos(c, e, causativo + 1, verbo - 1, persona, genero, numero, primero, ultimo,
                           0, 0, "", AceptarTodo);
  const int32_t nivel = e->NivelDeSujetoActual;
  if (nivel < 0 || nivel > 2) return;
  e->RanurasDeSujeto.RasgoVerbalDeSujeto[nivel] = persona;
  e->RanurasDeSujeto.PersonaDeSujeto[nivel] = numero;
  e->RanurasDeSujeto.GeneroDeSujeto[nivel] = genero;
}

}  // namespace

int32_t AplicarElipsisDeVerboPrevio(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  if (e == nullptr || e->ElipsisPendiente == -1) return 0;
  BuscarPalabraAnterior(e, e->PalabraActual, 1);
  const int32_t verbo = e->VerboDeClausula;
  if (EnOracion(e, verbo)) PonerTiempoVerbalAcepcion(e, verbo, e->AcepcionElegida[verbo], kPresente);
  HeredarConcordancia(contexto, e);
  const int32_t causativo = e->PosicionVerboAnterior;
  // Marks the ellipsis for the resolver, so it has to be set before the call. A refusal clears it
  // and restores both verb positions before the earlier verb is saved again.
  e->PosicionElipsisDeVerboPrevio = verbo;
  if (e->NivelDeSujetoActual == 1) e->SujetoDeElipsis = 1;
  if (ResolverVerboDeClausula(contexto, e, 1) == 1) return 1;
  e->PosicionElipsisDeVerboPrevio = -1;
  e->PosicionVerboAnterior = causativo;
  e->VerboDeClausula = verbo;
  GuardarVerboAnterior(e);
  BuscarPalabraAnterior(e, e->PalabraActual, 1);
  return 0;
}

int32_t CalcularPersonaDeSujetos(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  if (e == nullptr) return 0;
  const uint8_t serie = e->BanderaDeSerie;
  // The flag is off while the words are combined and is restored afterwards; its old value still
  // decides the adjustment at the end.
  e->BanderaDeSerie = 0;
  int32_t clase = 0;
  int32_t numero = 0;
  const int32_t cuantas =
      std::clamp(e->ValorTheySelfTanto, 0, static_cast<int32_t>(e->ListaDePosicionesA.Ultimo()));
  for (int32_t k = 1; k <= cuantas; ++k) {
    const int32_t w = e->ListaDePosicionesA[k];
    // The list ends at the word right after the preposition, unless that word is the first entry.
    if (k > 1 && w == e->PosicionDePreposicion + 1) break;
    CombinarClaseDePronombre(contexto, e, w, -1, 0, clase, numero);
  }
  e->BanderaDeSerie = serie;
  // In a series, classes 1 to 3 become 4 to 6 (1 gives 4), anything above 6 is cut to 6, and 4 to
  // 6 stay. Class 0, where nothing was combined, is left at 0.
  if (serie != 0 && clase > 0) {
    if (clase <= 3) {
      clase += 3;
    } else if (clase > 6) {
      clase = 6;
    }
  }
  return clase;
}

}  // namespace parlino
