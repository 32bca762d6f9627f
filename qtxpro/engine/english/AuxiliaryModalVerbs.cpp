/*
 * Sorts a verb sense into a numbered auxiliary class, or -1, from its English text, tense, person
 * and construction code. A first gate rejects ordinary verbs, then the texts are tried one by one.
 */
#include "qtxpro/engine/english/AuxiliaryModalVerbs.h"

#include "qtxpro/engine/english/CategoryTest.h"
#include "qtxpro/engine/english/SenseAccessors.h"
#include "qtxpro/engine/entry/SenseQueries.h"

namespace parlino {

// TODO(AnalizarModalConWhomWhat): not built yet; answers "nothing decided".
int32_t AnalizarModalConWhomWhat(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

int32_t ObtenerClaseAuxiliar(TRegGlobalIng* estado, int32_t palabra, uint8_t acepcion) {
  if (estado == nullptr) return -1;
  auto es = [&](const char* t) { return EsTextoInglesAcepcion(estado, palabra, acepcion, t); };
  const int32_t tiempo = ObtenerTiempoVerbalAcepcion(estado, palabra, acepcion);
  const uint8_t construccion = ObtenerCodigoDeConstruccionAcepcion(estado, palabra, acepcion);
  // Complement 16 admits a sense whatever its text; otherwise "do" needs construction 0 and a
  // tense below 4.
  const bool paso = ObtenerComplementoAcepcion(estado, palabra, acepcion) == 16 || es("can") ||
                    (es("do") && construccion == 0 && tiempo < 4) || es("have") || es("be") ||
                    es("will") || es("shall") || es("must") || es("may") || es("might") ||
                    es("should");
  if (!paso) return -1;
  if (es("have")) return 1;
  if (es("be")) return 2;
  if (es("do")) {
    if (tiempo >= 10) return -1;
    // The condition groups as (tense 3 or person 3), so tense 3 gives 4 for any person, and tense
    // 1 with person 1 gives 3.
    return tiempo == 3 || ObtenerPersonaAcepcion(estado, palabra, acepcion) == 3 ? 4 : 3;
  }
  if (es("will") || es("shall")) return construccion == 129 ? 6 : 5;
  if (es("can")) return tiempo == 3 ? 7 : 8;
  if (es("should")) return 9;
  if (es("must")) return 10;
  if (es("may")) return 11;
  if (es("might")) return 12;
  // Reached by senses that complement 16 let in but whose text matches no class.
  return -1;
}

}  // namespace parlino
