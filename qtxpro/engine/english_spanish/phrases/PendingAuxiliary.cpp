/*
 * Settles a verb once the auxiliary parted from it has been waiting for it.
 * ContinuarClausulaRelativa switches on ModoDeVerboAuxiliar to mark the verb before the cursor,
 * then updates the clause progress, hands the auxiliary to ReabrirVerboPendiente in mode 1 and
 * from mode 3 up, copies the person and clears the mode. Everything is changed in place in the
 * shared sentence state, where a category probe leaves its sense in AcepcionEncontrada for the
 * lines after it. A result of 1 ends the sequence at once, with the remaining steps not run.
 */
#include "qtxpro/engine/english_spanish/phrases/PendingAuxiliary.h"

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestSteps.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/parse/VerbRules.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"

namespace parlino {
namespace {

int32_t Elegida(const TRegGlobalIng* e, int32_t p) { return e->AcepcionElegida[p]; }

// The old clause verb is saved before it is overwritten, because ReabrirVerboPendiente takes it
// back from PosicionVerboAnterior. With `copulativo` false the new verb is not registered as a
// copula.
void HacerVerboPrincipal(TRegGlobalIng* e, int32_t v, bool copulativo = true) {
  e->PosicionVerboAnterior = e->VerboDeClausula;
  e->VerboDeClausula = v;
  GuardarVerboAnterior(e);
  if (copulativo) RegistrarVerboCopulativo(e);
}

// Every present sense of the verb gets the same mark as its chosen one, so that a later choice
// of sense keeps the future or the modal reading.
template <typename Poner>
void EnCadaPresente(TRegGlobalIng* e, int32_t v, Poner poner) {
  // The chosen sense is marked whatever its tense, and the loop then skips it. Other senses are
  // tested just before their own mark, so a `poner` that changes the tense (as for "could") does
  // not hide the senses still to come.
  poner(Elegida(e, v));
  const int32_t n = ContarAcepciones(e, v);
  for (int32_t j = 0; j < n; ++j) {
    if (j != Elegida(e, v) && ObtenerCategoriaAcepcion(e, v, j) == kCategoriaVerbo &&
        EsAcepcionVerboEnPresente(e, v, j)) {
      poner(j);
    }
  }
}

}  // namespace

int32_t ContinuarClausulaRelativa(TArchivosDiccionario* contexto, TRegGlobalIng* e,
                                  uint8_t* cambiado) {
  uint8_t cambio = 0;
  if (cambiado != nullptr) *cambiado = 0;
  if (e == nullptr || e->PosicionAuxiliarDeRelativo == -1) return 0;
  const int32_t p = e->PosicionAuxiliarDeRelativo;
  // Fixed here because commits further down move PalabraActual. `sv` does not follow a later
  // change of sense, so steps that may come after one read Elegida again.
  const int32_t v = e->PalabraActual - 1;
  const int32_t sv = Elegida(e, v);
  const int32_t tiempoP = ObtenerTiempoVerbalAcepcion(e, p, Elegida(e, p));
  auto construccion = [&](uint8_t codigo) {
    EnCadaPresente(e, v, [&](int32_t j) { PonerCodigoDeConstruccionAcepcion(e, v, j, codigo); });
  };
  switch (e->ModoDeVerboAuxiliar) {
    case 1: {
      // Clearing the mode also skips the clause progress and the reopening below: the auxiliary
      // keeps its place as a word and `cambio` stays 0, though the person is still copied.
      const int32_t tv = ObtenerTiempoVerbalAcepcion(e, v, sv);
      if (tv == 0 || tv == 1) {
        // "has to": not a compound tense.
        e->ModoDeVerboAuxiliar = 0;
        break;
      }
      if (tiempoP == tiempo::kPreterito) {
        // "had he eaten": the past of have makes the pluperfect, as it does
        // inside a have-group ("había comido", not "hubo comido").
        PonerTiempoVerbalAcepcion(e, v, sv, tiempo::kImperfecto + tiempo::kTiempoCompuesto);
      } else if (tiempoP < 8) {
        // The preterite was taken out above; another tense below 8 moves up by 9, so 4 becomes 13.
        // Tense 9 becomes 10, and the rest leave the verb's tense as it was.
        PonerTiempoVerbalAcepcion(e, v, sv, static_cast<uint8_t>(tiempoP + 9));
      } else if (tiempoP == 9) {
        PonerTiempoVerbalAcepcion(e, v, sv, 10);
      }
      cambio = 1;
      break;
    }
    case 2: {
      ElegirSerOEstar(contexto, e, p, 1);
      if (e->LetrasAsignadas[v] == 'K' && EsGerundioAcepcion(e, v, sv) != 0) {
        cambio = 1;
        PonerTiempoVerbalAcepcion(e, v, sv, 21);
        HacerVerboPrincipal(e, v);
        // The nearest relative before the auxiliary ends the search, whether or not it is "whom";
        // "whom" gets the "a" that Spanish puts before a person as object.
        for (int32_t w = p - 1; w >= 0; --w) {
          if (e->LetrasAsignadas[w] == 'C' && ObtenerSubcategoriaAcepcion(e, w, Elegida(e, w)) == 5) {
            if (EsTextoInglesAcepcion(e, w, Elegida(e, w), "whom")) {
              e->Salidas[w].ClaseDeInsercion = 1;
              e->Salidas[w].TextoInsertado.AssignPChar("a");
            }
            break;
          }
        }
      } else if (PuedeSerCategoria(contexto, e, v, 'M', 0)) {
        // A word committed under another letter is turned into a verb when it has an 'M' sense.
        // The sense is switched first, so that tense 21 is written on the new one.
        cambio = 1;
        e->AcepcionElegida[v] = static_cast<uint8_t>(e->AcepcionEncontrada);
        e->LetrasAsignadas[v] = 'K';
        PonerTiempoVerbalAcepcion(e, v, Elegida(e, v), 21);
        HacerVerboPrincipal(e, v);
      }
      // Decided before the verb rules run; once it is 1, the later block that looks for a "that"
      // clause is passed over.
      if (e->ProgresoDeClausula != 1) {
        e->ProgresoDeClausula = e->NivelDeSujetoActual == 1 && e->SujetoDeClausula != 0 ? 1 : 3;
      }
      AplicarReglasDeVerbo(contexto, e, e->VerboDeClausula, 255);
      // "are you going" is said with the plain verb: "go" loses tense 21 for the tense and person
      // of "are", and the auxiliary is annulled so that it is not said too.
      if (EsTextoInglesAcepcion(e, v, Elegida(e, v), "go")) {
        cambio = 1;
        PonerTiempoVerbalAcepcion(e, v, Elegida(e, v), static_cast<uint8_t>(tiempoP));
        PonerPersonaAcepcion(e, v, Elegida(e, v),
                             static_cast<uint8_t>(ObtenerPersonaAcepcion(e, p, Elegida(e, p))));
        AnularCategoriaDePalabra(e, p);
      }
      break;
    }
    case 3:
      cambio = 1;
      // Tense 5 is kept and the clause verb is not replaced, but `cambio` is already 1 and the
      // auxiliary is still reopened below.
      if (ObtenerTiempoVerbalAcepcion(e, v, sv) == 5) break;
      if (tiempoP == 2 || tiempoP == 3) {
        PonerTiempoVerbalAcepcion(e, v, sv, static_cast<uint8_t>(tiempoP));
        HacerVerboPrincipal(e, v);
      }
      if (ObtenerModoDePersonaAcepcion(e, p, Elegida(e, p)) == 1) PonerModoDePersonaAcepcion(e, v, sv, 1);
      break;
    case 4:
      cambio = 1;
      PonerTiempoVerbalAcepcion(e, v, sv, static_cast<uint8_t>(tiempoP));
      HacerVerboPrincipal(e, v);
      break;
    case 5:
    case 6: {
      const uint8_t tiempo = e->ModoDeVerboAuxiliar == 5 ? 4 : 5;
      EnCadaPresente(e, v, [&](int32_t j) { PonerTiempoVerbalAcepcion(e, v, j, tiempo); });
      HacerVerboPrincipal(e, v);
      e->ParticipioPendiente = 0;
      cambio = 1;
      break;
    }
    case 8:
      // Mode 8 adds the auxiliary's inflection option to the chosen sense, then falls through so
      // that the other present senses get code 1 as well.
      PonerCodigoDeConstruccionAcepcion(e, v, sv, 1);
      PonerOpcionDeFlexion9Acepcion(e, v, sv, ObtenerOpcionDeFlexion9Acepcion(e, p, Elegida(e, p)));
      [[fallthrough]];
    case 7:
    case 9:
    case 10:
    case 11:
    case 12: {
      // could 5, can 1, should 3, must 2, may 4, might 6
      static constexpr uint8_t kCodigo[13] = {0, 0, 0, 0, 0, 0, 0, 5, 1, 3, 2, 4, 6};
      if (e->ModoDeVerboAuxiliar == 7) {
        // "could" parted from its verb ("Could you help me?") reads as the group
        // "could help" does: the verb in the past tense with the "could" code, which
        // the inflection says as the conditional "podrías ayudar"; left in the
        // present the code said the preterite "pudiste ayudar".
        EnCadaPresente(e, v, [&](int32_t j) {
          PonerCodigoDeConstruccionAcepcion(e, v, j, kCodigo[7]);
          PonerTiempoVerbalAcepcion(e, v, j, tiempo::kPreterito);
        });
      } else {
        construccion(kCodigo[e->ModoDeVerboAuxiliar]);
      }
      HacerVerboPrincipal(e, v);
      e->ParticipioPendiente = 0;
      cambio = 1;
      break;
    }
    default: break;
  }
  // Reported before the remaining steps, so the caller has it even when one of them returns 1.
  if (cambiado != nullptr) *cambiado = cambio;

  if (e->ModoDeVerboAuxiliar > 0) {
    const int32_t w = e->PalabraActual - 1;
    if (e->ProgresoDeClausula != 1) {
      if (e->NivelDeSujetoActual == 1 && e->SujetoDeClausula != 0) {
        e->ProgresoDeClausula = 1;
        const int32_t c = e->PalabraActual;
        char patron[9] = {};
        uint8_t sentidos[9] = {};
        int32_t forma = 0;
        // A "that" after the verb is committed together with the pattern following it, provided
        // one is recognized and not empty; otherwise the cursor stays where it is.
        if (PuedeSerCategoria(contexto, e, c, 'B', 2) &&
            EsTextoInglesAcepcion(e, c, e->AcepcionEncontrada, "that")) {
          // Copied so that the commit gets the sense of "that", whatever the next recognizer
          // finds.
          const int32_t that = e->AcepcionEncontrada;
          if (ReconocerSerieDeAdverbios(contexto, e, c, 0, 7, patron, sentidos, forma) && patron[0] != '\0') {
            e->LetraPendiente = 'B';
            e->AcepcionPendiente = that;
            const int32_t nivel = e->NivelDeSujetoActual;
            auto& r = e->RanurasDeSujeto;
            r.RasgoVerbalDeSujeto[nivel] = 3;
            r.PersonaDeSujeto[nivel] = 3;
            r.GeneroDeSujeto[nivel] = 1;
            r.RasgoVerbalDeSujetoAlterno[nivel] = 3;
            r.PersonaDeSujetoAlterna[nivel] = 3;
            r.GeneroDeSujetoAlterno[nivel] = 1;
            if (!ConfirmarPalabraYPatron(contexto, e, patron, sentidos)) return 1;
            if (ResolverVerboDeClausula(contexto, e, e->ModoDeClausula > 0 ? 1 : 0) == 1) return 1;
          }
        }
      } else {
        e->ProgresoDeClausula = 3;
      }
    }
    // Value 3 is dropped without a trace; another nonzero value stays and marks the verb.
    if (e->OrdenInvertido == 3) e->OrdenInvertido = 0;
    if (e->OrdenInvertido != 0) PonerMarcaDeClausulaAcepcion(e, w, Elegida(e, w), 1);
  }
  // Mode 2 is left out because its auxiliary stays in the sentence beside the verb, unless "go"
  // annulled it.
  if (e->ModoDeVerboAuxiliar == 1 || e->ModoDeVerboAuxiliar >= 3) {
    if (ReabrirVerboPendiente(contexto, e) == 1) return 1;
  }
  // An annulled auxiliary, with neither letter nor sense, has no person to give. A reopened one
  // passes by its kept sense.
  if (e->LetrasAsignadas[p] != ' ' || e->AcepcionElegida[p] != kSinAcepcion) {
    PonerPersonaAcepcion(e, v, Elegida(e, v), static_cast<uint8_t>(ObtenerPersonaAcepcion(e, p, Elegida(e, p))));
  }
  // Cleared after the tests above, which still need the mode.
  e->ModoDeVerboAuxiliar = 0;
  // The subject pronoun before the auxiliary is said again, except "it": Spanish leaves a
  // thing or an impersonal subject unsaid ("it's been a long day": "ha sido", never "él ha
  // sido"), as the pronoun step decided.
  for (int32_t w = p - 1; w >= 0; --w) {
    if (e->LetrasAsignadas[w] != 'F') continue;
    if (Elegida(e, w) == BuscarAcepcionSinEntradaInglesa(e, w) && !EsTextoInglesAcepcion(e, w, Elegida(e, w), "it") &&
        PuedeSerCategoria(contexto, e, w, 'F', 1)) {
      e->AcepcionElegida[w] = static_cast<uint8_t>(e->AcepcionEncontrada);
    }
    break;
  }
  // When the governed verb is itself "be" and the next word has an 'M' sense, that word is
  // committed as a verb in tense 21 and takes over as clause verb.
  const int32_t vs = e->VerboCopulativo;
  if (vs == e->VerboDeClausula && vs != -1 && EsTextoInglesAcepcion(e, vs, Elegida(e, vs), "be") &&
      PuedeSerCategoria(contexto, e, e->PalabraActual, 'M', 0)) {
    ElegirSerOEstar(contexto, e, vs, 1);
    e->LetraPendiente = 'K';
    e->AcepcionPendiente = e->AcepcionEncontrada;
    // Taken before the commit, which moves the cursor past this word.
    const int32_t g = e->PalabraActual;
    if (!ConfirmarPalabraYAvanzar(contexto, e)) return 1;
    PonerTiempoVerbalAcepcion(e, g, Elegida(e, g), 21);
    HacerVerboPrincipal(e, g, false);
  }
  return 0;
}

int32_t ReabrirVerboPendiente(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  if (e == nullptr) return 0;
  const int32_t p = e->PosicionAuxiliarDeRelativo;
  if (p < 0) return 0;
  // Saved before the annulment and put back after it: the copies at the end read the auxiliary's
  // features through this sense.
  const uint8_t j = e->AcepcionElegida[p];
  AnularCategoriaDePalabra(e, p);
  e->AcepcionElegida[p] = j;
  e->LetraLexica[p] = kLetraAbierta;
  // Applies when the governed verb did not take over, as in mode 1; after HacerVerboPrincipal the
  // clause verb is already another word.
  if (p == e->VerboDeClausula) e->VerboDeClausula = e->PosicionVerboAnterior;
  if (ResolverVerboDeClausula(contexto, e, 1) == 1) return 1;
  // Read after the resolution, which may have settled on another verb; with none there is nothing
  // to receive the features.
  const int32_t m = e->VerboDeClausula;
  if (m < 0) return 0;
  const int32_t k = Elegida(e, m);
  PonerGeneroAcepcion(e, m, k, ObtenerGeneroAcepcion(e, p, j));
  PonerNumeroAcepcion(e, m, k, ObtenerNumeroAcepcion(e, p, j));
  PonerNumeroConcordanciaAcepcion(e, m, k, static_cast<uint8_t>(ObtenerNumeroConcordanciaAcepcion(e, p, j)));
  PonerModoDePersonaAcepcion(e, m, k, ObtenerModoDePersonaAcepcion(e, p, j));
  PonerPalabraAsociadaAcepcion(e, m, k, ObtenerPalabraAsociadaAcepcion(e, p, j));
  return 0;
}

}  // namespace parlino
