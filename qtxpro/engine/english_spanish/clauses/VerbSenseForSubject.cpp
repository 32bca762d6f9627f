/*
 * Decides whether a verb sense fits its subject's type and looks for another sense when it does
 * not. AcepcionAdmiteTipoDeSujeto judges the chosen sense and changes nothing, while
 * ElegirAcepcionParaTipoDeSujeto may switch it when the word is still open as a verb. The two
 * preposition searches leave the chosen sense alone and hand their result back in
 * AcepcionEncontrada, which holds their answer only when they return true.
 */
#include "qtxpro/engine/english_spanish/clauses/VerbSenseForSubject.h"

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/VerbRules.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

constexpr uint8_t kCategoriaVerbo = 10;
constexpr int32_t kCualquiera = 255;
constexpr int32_t kPapelSujeto = 2;

// Types 0 and 5 ask nothing of the verb.
int32_t TipoParaPrueba(int32_t tipo) { return tipo == 0 || tipo == 5 ? kCualquiera : tipo; }

// Class 5 stays out of this range: PasaPrueba compares it by another field, and the other callers
// add it by hand.
bool Intransitiva(int32_t sub) { return sub >= 8 && sub <= 11; }

// Sense j of word p takes a subject of type t in the role, by its class.
bool PasaPrueba(TRegGlobalIng* e, int32_t p, int32_t j, bool transitiva, int32_t t, int32_t papel) {
  const int32_t sub = ObtenerSubcategoriaAcepcion(e, p, j);
  const int32_t complemento = ObtenerComplementoAcepcion(e, p, j);
  const int32_t rango = ObtenerRangoAcepcion(e, p, j);
  // Class 5 can pass on both sides: as a class below 8 it is compared here by its complement code,
  // and in an intransitive request by its first English attribute in the last return. Class 6
  // passes only here.
  if (transitiva) return sub < 8 && EsClaseDeComplementoCompatible(e, t, complemento, papel, rango);
  if (Intransitiva(sub)) return EsClaseDeComplementoCompatible(e, t, complemento, papel, rango);
  return sub == 5 &&
         EsClaseDeComplementoCompatible(e, t, ObtenerAtributo1InglesAcepcion(e, p, j), papel, rango);
}

bool SinOpcionTener(TRegGlobalIng* e, int32_t p) {
  int32_t a = 0;
  int32_t b = 0;
  // The two output arguments are required by the call and dropped; 0 and 255 both count as no
  // option.
  const int32_t opcion = ObtenerOpcionTenerPrimeraAcepcion(e, p, a, b);
  return opcion == 0 || opcion == 255;
}

// With the tense check on, a sense of tense `nuevo` may stand where the tense `anterior` was.
bool TiemposAdmitidos(TRegGlobalIng* e, int32_t p, int32_t anterior, int32_t j) {
  if (e->IndicadorReglasAlsoSelfPlease == 0) return true;
  const int32_t nuevo = ObtenerTiempoVerbalAcepcion(e, p, j);
  const int32_t guardado = ObtenerTiempoVerbalGuardadoAcepcion(e, p, j);
  if (SonTiemposCompatibles(anterior, nuevo, guardado)) return true;
  // A second chance for tenses the table refuses: with stored tense 3, a new tense 9 passes and 8
  // does not, provided the first sense has no such option.
  return guardado < 10 && nuevo > 8 && SinOpcionTener(e, p);
}

// The class by which two passing senses are compared.
int32_t ClaseDeComparacion(TRegGlobalIng* e, int32_t p, int32_t j) {
  // The 7 hides a class of 3, so a best sense with this attribute is not displaced by
  // PrefiereSubclaseNoTres.
  if (ObtenerAtributo2TraduccionAcepcion(e, p, j) == 7) return 7;
  return ObtenerSubcategoriaAcepcion(e, p, j);
}

bool AbiertaComoVerbo(TRegGlobalIng* e, int32_t p) {
  return EsPalabraIndeterminada(e, p, 'K') || EsPalabraIndeterminada(e, p, 'M');
}

// Records as found the first verb sense of the word that the test accepts, told whether its
// translation ends in a Spanish preposition.
template <typename Prueba>
bool BuscarVerboRegido(TRegGlobalIng* e, int32_t p, Prueba prueba) {
  const int32_t cuantas = ContarAcepciones(e, p);
  TTira traduccion(1, 16);
  for (int32_t j = 0; j < cuantas; ++j) {
    if (ObtenerCategoriaAcepcion(e, p, j) != kCategoriaVerbo) continue;
    ObtenerTextoTraduccionAcepcion(e, p, j, traduccion);
    if (prueba(j, TerminaEnPreposicion(traduccion))) {
      e->AcepcionEncontrada = j;
      return true;
    }
  }
  return false;
}

}  // namespace

bool AcepcionAdmiteTipoDeSujeto(TRegGlobalIng* estado, int32_t posicion, uint8_t transitive,
                                int32_t tipo) {
  TRegGlobalIng* e = estado;
  if (e == nullptr || posicion < 0) return false;
  const int32_t s = e->AcepcionElegida[posicion];
  if (ObtenerCategoriaAcepcion(e, posicion, s) != kCategoriaVerbo) return false;
  if (!PasaPrueba(e, posicion, s, transitive != 0, TipoParaPrueba(tipo), kPapelSujeto)) return false;
  if (e->IndicadorReglasAlsoSelfPlease == 0) return true;
  const int32_t actual = ObtenerTiempoVerbalAcepcion(e, posicion, s);
  const int32_t propio = ObtenerTiempoVerbalGuardadoAcepcion(e, posicion, s);
  // The chosen tense stands as both old and new, so this is the rule of TiemposAdmitidos for a
  // sense that replaces itself.
  if (SonTiemposCompatibles(actual, actual, propio)) return true;
  return propio < 10 && actual > 8 && SinOpcionTener(e, posicion);
}

bool ElegirAcepcionParaTipoDeSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    int32_t posicion, int32_t agreementClass, int32_t tipo,
                                    uint8_t transitive) {
  TRegGlobalIng* e = estado;
  if (e == nullptr) return false;
  // This comes before the range check, so with Sensibilidad 0 even a position out of range is
  // accepted. The test for posicion >= 0 keeps a negative position from matching a negative
  // VerboCopulativo.
  if ((posicion >= 0 && posicion == e->VerboCopulativo) || e->Sensibilidad == 0) return true;
  const int32_t p = posicion;
  if (p < 0 || p >= e->PalabraActual) return false;
  // A word no longer open cannot be switched, so its sense is only judged.
  if (!AbiertaComoVerbo(e, p)) return AcepcionAdmiteTipoDeSujeto(e, p, transitive, tipo);
  const char letra = e->LetrasAsignadas[p];
  if (letra != 'K' && letra != 'M') return false;

  // Span and tense are read from the sense chosen on entry; each candidate in the loops below is
  // measured against them.
  const int32_t elegida = e->AcepcionElegida[p];
  const int32_t alcance = ObtenerPalabrasExtraAcepcion(e, p, elegida);
  const int32_t tiempoElegido = ObtenerTiempoVerbalAcepcion(e, p, elegida);
  const int32_t t = TipoParaPrueba(tipo);
  const bool transitiva = transitive != 0;
  const int32_t cuantas = ContarAcepciones(e, p);
  // From Sensibilidad 3 up, role 1 gets a full pass over the senses before role 2, so a late sense
  // that fits role 1 beats an early one that fits only role 2. Below 3 only role 2 is tried.
  for (int32_t papel = e->Sensibilidad < 3 ? 2 : 1; papel <= 2; ++papel) {
    int32_t mejor = -1;
    for (int32_t j = 0; j < cuantas; ++j) {
      if (ObtenerCategoriaAcepcion(e, p, j) != kCategoriaVerbo ||
          ObtenerPalabrasExtraAcepcion(e, p, j) != alcance ||
          ConcuerdaVerboConSujeto(contexto, e, p, j, agreementClass) == 0) {
        continue;
      }
      // Class 6 is below 8 and could pass PasaPrueba, so it has to be dropped here.
      if (transitiva && ObtenerSubcategoriaAcepcion(e, p, j) == 6) continue;
      // The subject field of a sense is its object's (ElegirAcepcionPorCampoDelObjeto): the
      // subject's type keeps the verb within the field it was given.
      if (ObtenerCampoTematicoAcepcion(e, p, j) != ObtenerCampoTematicoAcepcion(e, p, elegida)) continue;
      if (!PasaPrueba(e, p, j, transitiva, t, papel)) continue;
      if (!TiemposAdmitidos(e, p, tiempoElegido, j)) continue;
      if (mejor < 0) {
        mejor = j;
        // An intransitive request keeps the first sense that passes. A transitive one reads on,
        // because a later sense may displace a best of class 3: with classes 3, 3, 1, 2 the third
        // sense wins and the fourth does not replace it.
        if (!transitiva) break;
      } else if (PrefiereSubclaseNoTres(ObtenerSubcategoriaAcepcion(e, p, j),
                                        ClaseDeComparacion(e, p, mejor))) {
        mejor = j;
      }
    }
    if (mejor >= 0) {
      if (mejor != elegida) CambiarAcepcionElegida(contexto, e, p, mejor, 1);
      return true;
    }
  }
  return false;
}

bool ElegirAcepcionVerbalConPreposicion(TRegGlobalIng* estado, int32_t palabra, uint8_t transitive,
                                        uint8_t preposition) {
  TRegGlobalIng* e = estado;
  if (e == nullptr || palabra < 0 || palabra >= e->PalabraActual || !AbiertaComoVerbo(e, palabra)) {
    return false;
  }
  return BuscarVerboRegido(e, palabra, [&](int32_t j, bool rige) {
    const int32_t sub = ObtenerSubcategoriaAcepcion(e, palabra, j);
    // Class 5 satisfies both requests. The preposition must match exactly: with the flag clear, a
    // translation such as "pensar en" is refused.
    const bool clase = transitive != 0 ? sub < 8 : Intransitiva(sub) || sub == 5;
    return clase && rige == (preposition != 0);
  });
}

bool ElegirAcepcionVerbalRegida(TRegGlobalIng* estado, int32_t palabra) {
  TRegGlobalIng* e = estado;
  if (e == nullptr || palabra < 0 || palabra >= e->PalabraActual || !AbiertaComoVerbo(e, palabra)) {
    return false;
  }
  const char letra = e->LetrasAsignadas[palabra];
  if (letra != 'K' && letra != 'M') return false;
  return BuscarVerboRegido(e, palabra, [&](int32_t j, bool rige) {
    const int32_t sub = ObtenerSubcategoriaAcepcion(e, palabra, j);
    // The complement code 3 bars the other classes below 8, but class 5 still enters by the last
    // term.
    const bool clase = (sub < 8 && ObtenerComplementoAcepcion(e, palabra, j) != 3) ||
                       Intransitiva(sub) || sub == 5;
    return rige && clase;
  });
}

// Two senses of class 3 give false, so the earlier one stays.
bool PrefiereSubclaseNoTres(int32_t nueva, int32_t mejor) { return mejor == 3 && nueva != 3; }

}  // namespace parlino
