/*
 * Writes person, gender and subject type into one sense of a verb form that has no subject of its
 * own, using the letters and senses already assigned to other words. One entry point copies them
 * from a source verb the caller names, after turning recorded coordinated objects into pronouns.
 * The other walks back from "be" to a possessive or, failing that pattern, takes the values of a
 * verb that shows a person or a tense. Both may also change the sentence state: the first its
 * series and causative flags, the second the subject type in slot 0.
 */
#include "qtxpro/engine/english_spanish/clauses/SecondVerbAgreement.h"

#include <algorithm>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/VerbEllipsis.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/VerbGroupInflection.h"

namespace parlino {

namespace {

constexpr uint8_t kSujetoAbstracto = 2;
constexpr uint8_t kSujetoPersona = 3;
constexpr uint8_t kPosesivo = 4;
constexpr uint8_t kSinValor = 255;

int32_t Elegida(const TRegGlobalIng* e, int32_t p) { return e->AcepcionElegida[p]; }

int32_t Sub(TRegGlobalIng* e, int32_t p) {
  return ObtenerSubcategoriaAcepcion(e, p, Elegida(e, p));
}

void DarConcordancia(TRegGlobalIng* e, int32_t d, int32_t c, int32_t persona, uint8_t genero) {
  // Person 255 means none is known, so the sense keeps the person it has; the gender is written in
  // either case.
  if (persona != kSinValor) PonerPersonaAcepcion(e, d, c, static_cast<uint8_t>(persona));
  PonerGeneroAcepcion(e, d, c, genero);
}

// Sense c of word d takes the person and gender of verb `persona`'s chosen
// sense and the subject type of verb `tipo`'s; so does the main subject slot.
void ConcordanciaDeVerbo(TRegGlobalIng* e, int32_t d, int32_t c, int32_t persona, int32_t tipo) {
  // The two verbs may differ: for an infinitive with a finite verb before it, the finite verb
  // gives person and gender while the infinitive gives the subject type.
  const int32_t sp = Elegida(e, persona);
  DarConcordancia(e, d, c, ObtenerPersonaAcepcion(e, persona, sp), ObtenerGeneroAcepcion(e, persona, sp));
  const int32_t t = ObtenerTipoDeSujetoAcepcion(e, tipo, Elegida(e, tipo));
  PonerTipoDeSujetoAcepcion(e, d, c, t);
  e->RanurasDeSujeto.TipoDeSujeto[0] = static_cast<uint8_t>(t);
}

// After a transitive verb and its infinitive, the objects recorded between
// them stand for the infinitive's subject: with a comma or "and" among them,
// or when there are several, each becomes an object pronoun with "a".
void ObjetosCoordinados(TArchivosDiccionario* c, TRegGlobalIng* e) {
  const int32_t pv = e->PosicionVerboAnterior;
  const int32_t cv = e->VerboDeClausula;
  auto& lista = e->ListaDePosicionesA;
  const int32_t ultima = e->PronombrePendienteRegistrado;
  if (ultima < 0) {
    e->ContadorDePronombresGuardado = 0;
  } else {
    if (e->ContadorDePronombresGuardado > 0) e->ValorTheySelfTanto = e->ContadorDePronombresGuardado;
    const int32_t primera = lista[1];
    // The list is dropped when it straddles the clause verb or ends no later than the previous
    // verb. With the previous verb at 2 and the clause verb at 5, objects from 3 to 4 are kept,
    // but objects from 3 to 7 are not.
    if ((primera > cv && ultima < cv) || (primera < cv && ultima > cv) || ultima <= pv) {
      e->ValorTheySelfTanto = 0;
    }
  }
  // The list is read from index 1 to n, so the count is capped at its last index.
  const int32_t n =
      std::min<int32_t>(e->ValorTheySelfTanto, static_cast<int32_t>(decltype(e->ListaDePosicionesA)::Ultimo()));
  if (n <= 0) return;
  bool unidos = false;
  if (ultima >= 0) {
    // The recorded last word closes the run, so a conjunction after the
    // only listed object still counts.
    const int32_t desde = std::max(lista[1], 0);
    const int32_t hasta = std::min(ultima, kUltimaPalabra);
    for (int32_t w = desde; w <= hasta && !unidos; ++w) {
      const char letra = e->LetrasAsignadas[w];
      unidos = letra == ',' || (letra == 'B' && Sub(e, w) == 1);
    }
  }
  if (unidos) e->BanderaDeSerie = 1;
  // A single object with no comma or "and" stays as it is; two or more are converted even without
  // one.
  if (!unidos && n <= 1) return;
  for (int32_t k = 1; k <= n; ++k) {
    const int32_t w = lista[k];
    if (w < 0 || w > kUltimaPalabra) continue;
    e->LetrasAsignadas[w] = 'F';
    // The pronoun sense of subcategory 2 is the one wanted; a word without it falls back to sense
    // 0.
    e->AcepcionElegida[w] =
        static_cast<uint8_t>(PuedeSerCategoria(c, e, w, 'F', 2) ? e->AcepcionEncontrada : 0);
    e->Salidas[w].ClaseDeInsercion = 1;
    e->Salidas[w].TextoInsertado.AssignPChar("a");
  }
  // The complement class is set only when the first object directly follows the previous verb and
  // that verb is not pronominal.
  if (BuscarPalabraAnterior(e, lista[1], 1) == pv && pv >= 0 &&
      !EsVerboPronominal(e, pv, Elegida(e, pv))) {
    PonerClaseDeComplemento(c, e, pv, Elegida(e, pv), 0, 1, CalcularPersonaDeSujetos(c, e), 1);
  }
}

}  // namespace

int32_t PropagarConcordanciaVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* e,
                                   int32_t verboFuente, int32_t destino, int32_t acepcionDestino) {
  if (e->ClausulaSubjuntiva != 0) {
    // When the ellipsis settles the clause, the return skips the flag resets at the end. Otherwise
    // a subjunctive clause only forgets its last verb, and no agreement is copied.
    if (AplicarElipsisDeVerboPrevio(contexto, e) == 1) return 1;
    e->UltimoVerbo = -1;
  } else {
    const int32_t pv = e->PosicionVerboAnterior;
    const int32_t cv = e->VerboDeClausula;
    if (pv >= 0 && cv >= 0 && ObtenerTiempoVerbalAcepcion(e, cv, Elegida(e, cv)) == 0 &&
        Sub(e, pv) < 6) {
      ObjetosCoordinados(contexto, e);
    }
    // A zero flag blocks the copy for this call only, because the end of the function sets it back
    // to 1; a caller that wants no copy must clear it before each call. A source "be" or a
    // pronominal destination also leaves the destination's agreement alone.
    if (verboFuente >= 0 && destino >= 0 && e->IndicadorVerboCausativo2 != 0 &&
        !EsVerboPronominal(e, destino, acepcionDestino) &&
        !EsTextoInglesAcepcion(e, verboFuente, Elegida(e, verboFuente), "be")) {
      const int32_t s = Elegida(e, verboFuente);
      DarConcordancia(e, destino, acepcionDestino, ObtenerPersonaAcepcion(e, verboFuente, s),
                      ObtenerGeneroAcepcion(e, verboFuente, s));
      PonerTipoDeSujetoAcepcion(e, destino, acepcionDestino,
                                ObtenerTipoDeSujetoAcepcion(e, verboFuente, s));
    }
  }
  e->IndicadorVerboCausativo2 = 1;
  e->InfinitivoConSujeto = 0;
  return 0;
}

void TomarPersonaDePosesivo(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t v,
                            int32_t d, int32_t c) {
  if (d < 0 || d > kUltimaPalabra) return;
  TRanurasDeSujeto& ranuras = e->RanurasDeSujeto;
  // The subject type is read at the current level, limited to slots 0 to 2, but later written to
  // slot 0.
  const int32_t nivel = std::clamp(e->NivelDeSujetoActual, 0, 2);
  // In "my wish is to travel", v is 2, d is 4 and "to" stands at d - 1. All the conditions must
  // hold: an abstract subject, "be" without extra words, and "to" directly before the destination.
  const bool abstracto = ranuras.TipoDeSujeto[nivel] == kSujetoAbstracto && v >= 0 &&
                         EsTextoInglesAcepcion(e, v, Elegida(e, v), "be") &&
                         ObtenerPalabrasExtraAcepcion(e, v, Elegida(e, v)) == 0 && d > 0 &&
                         EsPreposicionTo(contexto, e, d - 1, Elegida(e, d - 1));
  if (abstracto) {
    // "my wish is to travel": the possessive before the subject noun, over
    // the qualifying adjectives, adverbs and coordinations between them.
    int32_t n = v - 1;
    while (n >= 0 && e->FuncionDePalabra2[n] != 'H' && e->FuncionDePalabra2[n] != 'S') --n;
    if (n >= 0 && ObtenerNivelDeSujetoPrimeraAcepcion(e, n) == 0 && e->LetrasAsignadas[n] == 'H') {
      int32_t j = n - 1;
      for (; j >= 0; --j) {
        const char letra = e->LetrasAsignadas[j];
        const int32_t sub = Sub(e, j);
        // Adjective subcategory 1 and those above 7, except 255, are stepped over; a possessive
        // has subcategory 4, so the walk stops on it.
        const bool salta = letra == 'C' || letra == ',' || (letra == 'B' && sub == 1) ||
                           (letra == 'A' && (sub == 1 || (sub > 7 && sub != kSinValor)));
        if (!salta) break;
      }
      if (j >= 0 && e->LetrasAsignadas[j] == 'A' && Sub(e, j) == kPosesivo) {
        const int32_t s = Elegida(e, j);
        // Person 3 stands for the remaining possessives, such as "his" and "its". For "my wish is
        // to travel" the noun is at 1 and "my" at 0, which gives person 1 and gender 1.
        int32_t persona = 3;
        if (EsTextoInglesAcepcion(e, j, s, "my")) persona = 1;
        if (EsTextoInglesAcepcion(e, j, s, "your")) persona = 2;
        if (EsTextoInglesAcepcion(e, j, s, "our")) persona = 4;
        if (EsTextoInglesAcepcion(e, j, s, "their")) persona = 6;
        const uint8_t genero = EsTextoInglesAcepcion(e, j, s, "her") ? 2 : 1;
        DarConcordancia(e, d, c, persona, genero);
        PonerTipoDeSujetoAcepcion(e, d, c, kSujetoPersona);
        ranuras.TipoDeSujeto[0] = kSujetoPersona;
        return;
      }
    }
    // Without a possessive the sense keeps its person. Returning here keeps the person of "be",
    // which agrees with the abstract noun, from reaching the infinitive.
    ranuras.TipoDeSujeto[0] = kSujetoPersona;
    PonerGeneroAcepcion(e, d, c, 1);
    return;
  }
  if (v < 0 || v > kUltimaPalabra) return;
  const int32_t sv = Elegida(e, v);
  // Only the nearest noun or pronoun mark between the verb and the destination counts. If the
  // verb's attribute is then 6 or 7, nothing is copied; with another value the search goes on.
  for (int32_t w = d - 1; w > v; --w) {
    if (e->FuncionDePalabra2[w] == 'H' || e->FuncionDePalabra2[w] == 'F') {
      const int32_t atributo = ObtenerAtributo2InglesAcepcion(e, v, sv);
      if (atributo == 6 || atributo == 7) return;
      break;
    }
  }
  const int32_t persona = ObtenerPersonaAcepcion(e, v, sv);
  if (persona != 0 && persona != kSinValor) {
    int32_t s = v;
    int32_t k = v - 1;
    while (k >= 0 && e->LetrasAsignadas[k] != 'K') --k;
    // The nearest earlier verb replaces v as the source in a series counted above 10, or when that
    // verb has subject level 1. A verb at word 0 is not used.
    if (k >= 1 && (e->ContadorDeSerie > 10 || ObtenerNivelDeSujetoPrimeraAcepcion(e, k) == 1)) s = k;
    ConcordanciaDeVerbo(e, d, c, s, s);
    return;
  }
  // A verb with no person is passed over for an earlier one only if its tense is 0; otherwise the
  // destination stays unchanged.
  if (ObtenerTiempoVerbalAcepcion(e, v, sv) != 0) return;
  for (int32_t k = v; k >= 1; --k) {
    // The scan starts at v itself, which has tense 0 and is therefore skipped, and stops at the
    // first verb with another tense. If there is none, nothing is written.
    if (e->LetrasAsignadas[k] != 'K' || ObtenerTiempoVerbalAcepcion(e, k, Elegida(e, k)) == 0) {
      continue;
    }
    ConcordanciaDeVerbo(e, d, c, k, v);
    return;
  }
}

}  // namespace parlino
