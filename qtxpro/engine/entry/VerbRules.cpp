/*
 * Tests whether a verb's readings fit its subject or complement by comparing small semantic type
 * codes, and looks for another reading when the chosen one does not fit. For subjects,
 * VerboAdmiteSujetosPrevios walks back through the sentence and tries each subject's current type,
 * then lets ReinterpretarSujetoParaVerbo try the noun under other types. For complements, the
 * verb's readings are scanned against one compatibility table. Besides the bool, answers travel
 * through the shared sentence state: AcepcionEncontrada holds the reading found last, so a further
 * search can replace it.
 */
#include "qtxpro/engine/entry/VerbRules.h"

#include "qtxpro/engine/english/CategoryTest.h"
#include "qtxpro/engine/english/CategoryTestInRange.h"
#include "qtxpro/engine/english/PurposeClausesVerbAgreementClasses.h"
#include "qtxpro/engine/english/SemanticTypes.h"
#include "qtxpro/engine/english/SenseAccessors.h"
#include "qtxpro/engine/english/VerbSenseForSubject.h"
#include "qtxpro/engine/entry/AttributeCategoryTests.h"
#include "qtxpro/engine/entry/EnglishSentenceState.h"
#include "qtxpro/engine/entry/PatternProbes.h"
#include "qtxpro/engine/entry/SenseAccess.h"
#include "qtxpro/engine/entry/SenseQueries.h"
#include "qtxpro/engine/entry/SenseSwitching.h"
#include "qtxpro/engine/spanish_out/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/spanish_out/WordPredicates.h"

namespace parlino {

namespace {

constexpr uint8_t kCategoriaDeVerbo = 10;

// A semantic type as the subject rules take it: 6 reads as 3.
int32_t TipoDeSujetoDe(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t w) {
  const int32_t tipo = ObtenerTipoSemanticoDePalabra(c, e, w);
  return tipo == 6 ? 3 : tipo;
}

bool AceptaTipo(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t verbo, int32_t modo,
                int32_t tipo, int32_t clase) {
  return ElegirAcepcionParaTipoDeSujeto(c, e, verbo, clase, tipo, static_cast<uint8_t>(modo));
}

}  // namespace

// The value 3 matches everything: 3 against 1 is true, 1 against 2 is false.
bool CoincidenValoresOAmbos(int32_t a, int32_t b) { return a == b || a == 3 || b == 3; }

// Role 1 is the stricter test and refuses rango 2 even for the wildcard type 255; role 2 ignores
// rango. Type 1 with class 6 therefore fails in role 1 but passes in role 2. Other roles give
// false.
bool EsClaseDeComplementoCompatible(TRegGlobalIng*, int32_t tipo, int32_t clase, int32_t papel,
                                    int32_t rango) {
  if (papel == 1) {
    const bool encaja = tipo == 255 || tipo == clase || (tipo == 1 && clase == 5) ||
                        (tipo == 4 && clase != 3);
    return encaja && rango != 2;
  }
  if (papel != 2) return false;
  if (tipo == 255 || tipo == clase || clase == 0) return true;
  switch (tipo) {
    case 1:
      return clase == 5 || clase == 6;
    case 2:
      return clase == 4 || clase == 6;
    case 3:
      return clase == 1 || clase == 4;
    case 4:
      return clase != 3;
    case 5:
      return true;
    case 6:
      return clase != 2;
    case 7:
      return clase != 5;
    default:
      return false;
  }
}

bool BuscarAcepcionVerbalParaComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         int32_t p, int32_t conObjeto, int32_t tipo,
                                         int32_t clase) {
  TRegGlobalIng* e = estado;
  // Types 0 and 5 become the wildcard, so the class comparison below can then fail only on rango
  // 2.
  if (tipo == 0 || tipo == 5) tipo = 255;
  // With none of the three letters undecided, the answer comes from the subject-type test alone
  // and clase plays no part.
  if (!EsPalabraIndeterminada(e, p, 'K') && !EsPalabraIndeterminada(e, p, 'M') &&
      !EsPalabraIndeterminada(e, p, 'L')) {
    return AcepcionAdmiteTipoDeSujeto(e, p, static_cast<uint8_t>(conObjeto), tipo);
  }
  const TRegAcepcion* elegida = RegistroDeAcepcion(e, p, e->AcepcionElegida[p]);
  for (int32_t j = 0; j < ContarAcepciones(e, p); ++j) {
    const TRegAcepcion& r = *RegistroDeAcepcion(e, p, j);
    if (r.Categoria != kCategoriaDeVerbo || ConcuerdaVerboConSujeto(contexto, e, p, j, clase) == 0) {
      continue;
    }
    const int32_t rango = ObtenerRangoAcepcion(e, p, j);
    bool encaja = false;
    // The two cases test opposite subcategories. Subcategory 9 passes untested with an object but
    // needs a compatible Complemento without one; subcategory 3 is the reverse. Without an object,
    // 5 is checked against AtributoIngles1 instead.
    if (conObjeto != 0) {
      encaja = r.Subcategoria > 7 || r.Subcategoria == 6 ||
               EsClaseDeComplementoCompatible(e, tipo, r.Complemento, 1, rango);
    } else {
      encaja = (r.Subcategoria < 8 || r.Subcategoria > 11 ||
                EsClaseDeComplementoCompatible(e, tipo, r.Complemento, 1, rango)) &&
               (r.Subcategoria != 5 ||
                EsClaseDeComplementoCompatible(e, tipo, r.AtributoIngles1, 1, rango));
    }
    // With this flag set, the tense must also suit the chosen reading, so a missing chosen reading
    // rejects every candidate.
    if (encaja && e->IndicadorReglasAlsoSelfPlease != 0) {
      int32_t c1 = 0;
      int32_t c2 = 0;
      encaja = elegida != nullptr &&
               (SonTiemposCompatibles(elegida->Tiempo, r.Tiempo, r.TiempoGuardado) ||
                (elegida->Tiempo < 10 && r.Tiempo >= 9 &&
                 ObtenerOpcionTenerPrimeraAcepcion(e, p, c1, c2) == 0));
    }
    if (!encaja) continue;
    // The first fitting reading wins; only its index is recorded, and AcepcionElegida is not
    // assigned here.
    e->AcepcionEncontrada = j;
    return true;
  }
  return false;
}

bool ReinterpretarSujetoParaVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t v, int32_t n, int32_t modo, int32_t clase) {
  TRegGlobalIng* e = estado;
  const int32_t g = TipoDeSujetoDe(contexto, e, n);
  struct Prueba {
    int32_t excluido;
    int32_t minima, maxima;
    int32_t tipo;
  } pruebas[] = {{2, 2, 3, 2}, {3, 4, 255, 3}, {1, 1, 1, 1}};
  // The noun's present type is skipped. A noun of type 6 counts as 3, so it is tried as type 2,
  // then as type 1.
  for (const Prueba& prueba : pruebas) {
    if (g == prueba.excluido) continue;
    if (!PuedeSerCategoriaEnRango(contexto, e, n, 'H', prueba.minima, prueba.maxima)) continue;
    if (!AceptaTipo(contexto, e, v, modo, prueba.tipo, clase)) continue;
    // The noun test again, so that AcepcionEncontrada holds the new reading.
    return PuedeSerCategoriaEnRango(contexto, e, n, 'H', prueba.minima, prueba.maxima);
  }
  return false;
}

// Subjects are checked from inicio - 1 down to word 1, stopping at a coordinating link, a 'P' word
// or the restart position. With no subject in that stretch the answer is true.
bool VerboAdmiteSujetosPrevios(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t v, int32_t inicio, int32_t modo, int32_t clase) {
  TRegGlobalIng* e = estado;
  if (v < 0 || v > kUltimaPalabra) return false;
  for (int32_t w = (inicio > kMaxPalabrasPorOracion ? kMaxPalabrasPorOracion : inicio) - 1; w >= 1;
       --w) {
    const char papel = e->FuncionDePalabra[w];
    if (papel == 'S') {
      if (w == e->PosicionDeReinicio) break;
      const uint8_t guardada = e->AcepcionElegida[v];
      const bool acepta =
          AceptaTipo(contexto, e, v, modo, TipoDeSujetoDe(contexto, e, w), clase) ||
          ReinterpretarSujetoParaVerbo(contexto, e, v, w, modo, clase);
      if (!acepta) return false;
      // Restores the verb's reading so that the next subject back is tested from the same starting
      // point.
      e->AcepcionElegida[v] = guardada;
    } else if ((papel == 's' && EsNexoCoordinante(e, w, e->AcepcionElegida[w])) || papel == 'P') {
      break;
    }
  }
  return true;
}

bool MarcarPronombreObjeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t p,
                           int32_t papel, int32_t verbo, int32_t acepcion) {
  if (!PuedeSerCategoria(contexto, estado, p, 'F', 0)) return false;
  int32_t reflexivo = 0;
  const uint8_t clase = ObtenerClasePronombreObjeto(contexto, estado, p, reflexivo);
  // A complement class already stored is kept; the result still reports that the pronoun has a
  // class, not that one was written.
  if (clase > 0 && ObtenerClaseDeComplemento(estado, verbo, acepcion, papel) == 0) {
    PonerClaseDeComplemento(contexto, estado, verbo, acepcion, papel, clase, 1, 0);
  }
  return clase > 0;
}

// TODO(AplicarReglasDeVerbo): not built yet; answers "nothing decided".
void AplicarReglasDeVerbo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) {}

}  // namespace parlino
