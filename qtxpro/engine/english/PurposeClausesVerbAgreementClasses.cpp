/*
 * Tests whether a verb sense fits an agreement class, and works out the class of a word's chosen
 * sense. The test is a chain of accepting conditions on person, tense and neighbouring words: the
 * first match returns 1, and falling through them all returns 0. The class lookup starts from the
 * person and refines third person by tense, stored person and clause frame.
 */
#include "qtxpro/engine/english/PurposeClausesVerbAgreementClasses.h"

#include "qtxpro/engine/english/CategoryTest.h"
#include "qtxpro/engine/english/SenseAccessors.h"
#include "qtxpro/engine/english/VerbFormTests.h"
#include "qtxpro/engine/entry/EnglishSentenceState.h"
#include "qtxpro/engine/entry/PatternProbes.h"
#include "qtxpro/engine/entry/SenseRecords.h"
#include "qtxpro/engine/entry/SubjectSlots.h"
#include "qtxpro/engine/spanish_out/SenseTests.h"

namespace parlino {

namespace {

// Clause frame type that gives class 0 to a third-person present that would otherwise get 2.
constexpr int32_t kMarcoDeClaseCero = 13;

// The word before c reads as a preposition or is "by": committed words by their letter and
// chosen sense, later ones (or one committed blank) by what they can be.
bool PreposicionAntes(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t palabra) {
  // Needs palabra of at least 1, since p indexes the arrays unchecked; the caller tests this
  // first.
  const int32_t p = palabra - 1;
  const char letra = e->LetrasAsignadas[p];
  if (p < e->PalabraActual) {
    if (letra == 'G' || EsTextoInglesAcepcion(e, p, e->AcepcionElegida[p], "by")) return true;
    // Any other letter on a committed word is final, so its possible categories are not consulted.
    return (letra == ' ' || letra == '\0') && PuedeSerCategoria(c, e, p, 'G', 0);
  }
  return PuedeSerCategoria(c, e, p, 'G', 0);
}

}  // namespace

int32_t ConcuerdaVerboConSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t palabra, int32_t acepcion, int32_t clase) {
  TRegGlobalIng* e = estado;
  // Class 0 fits even with a null state or a missing sense, so this must precede the next check.
  if (clase == 0) return 1;
  if (e == nullptr || !ExisteAcepcion(e, palabra, acepcion)) return 0;
  const int32_t t = ObtenerTiempoVerbalAcepcion(e, palabra, acepcion);
  const int32_t guardado = ObtenerTiempoVerbalGuardadoAcepcion(e, palabra, acepcion);
  const int32_t persona = ObtenerPersonaAcepcion(e, palabra, acepcion);
  const int32_t personaGuardada = ObtenerPersonaGuardadaAcepcion(e, palabra, acepcion);
  if ((persona == 3 && clase == 1) || (persona != 3 && clase == 2)) return 1;
  if (clase == 10 && t == tiempo::kPresente && personaGuardada != 3) return 1;
  // Relies on the numeric order of the tense codes: every code from kParticipio upward is
  // accepted, so renumbering them changes the result.
  if (t == tiempo::kImperativo || t >= tiempo::kParticipio) return 1;
  // An infinitive made from an -ing word agrees unless a preposition governs it.
  if (t == tiempo::kInfinitivo && guardado == tiempo::kGerundio &&
      (palabra <= 0 || !PreposicionAntes(contexto, e, palabra))) {
    return 1;
  }
  if (EsTiempoFinito(e, palabra, acepcion, static_cast<uint8_t>(clase))) return 1;
  if (TieneCodigoDeConstruccionAcepcion(e, palabra, acepcion)) return 1;
  if (EsTextoInglesAcepcion(e, palabra, acepcion, "be") && t == tiempo::kInfinitivo &&
      !EsPreposicionTo(contexto, e, palabra - 1, -1)) {
    return 1;
  }
  if (clase == 1 && (EsTextoInglesAcepcion(e, palabra, acepcion, "need") ||
                     EsTextoInglesAcepcion(e, palabra, acepcion, "dare")) &&
      SigueFormaBaseTrasVerbo(contexto, e, palabra)) {
    return 1;
  }
  return 0;
}

// TODO(HayNombreAntesDelVerbo): not built yet; answers "nothing decided".
bool HayNombreAntesDelVerbo(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return {}; }

int32_t ObtenerClaseDeConjugacion(TRegGlobalIng* estado, int32_t palabra) {
  // Invalid input gives 0 here, but 2 in the function called below.
  if (estado == nullptr || palabra < 0) return 0;
  const int32_t persona = ObtenerPersonaAcepcion(estado, palabra, estado->AcepcionElegida[palabra]);
  return ObtenerClaseDeConjugacionConPersona(estado, persona, palabra);
}

int32_t ObtenerClaseDeConjugacionConPersona(TRegGlobalIng* estado, int32_t persona,
                                            int32_t palabra) {
  if (persona != 3) return 2;
  if (estado == nullptr || palabra < 0) return 2;
  const int32_t s = estado->AcepcionElegida[palabra];
  if (ObtenerTiempoVerbalAcepcion(estado, palabra, s) != tiempo::kPresente) return 1;
  int32_t guardada = ObtenerPersonaGuardadaAcepcion(estado, palabra, s);
  // A gerund with no stored person counts as third person, so it gets class 1 and skips the clause
  // check.
  if (guardada == 0 && ObtenerTiempoVerbalGuardadoAcepcion(estado, palabra, s) == tiempo::kGerundio) {
    guardada = 3;
  }
  if (guardada == 3) return 1;
  if (guardada == 0) {
    // A negative level means no clause was found, and the class stays 2.
    const int32_t nivel = BuscarClausulaDePosicion(estado, palabra);
    if (nivel >= 0 && estado->NivelesDeClausula[nivel].MarcoDeClausula.Tipo == kMarcoDeClaseCero) {
      return 0;
    }
  }
  return 2;
}

// TODO(TraducirPropositoConFor): not built yet; answers "nothing decided".
bool TraducirPropositoConFor(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return {}; }

}  // namespace parlino
