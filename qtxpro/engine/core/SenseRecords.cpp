/*
 * Freezes a sense's current inflection codes and two of its texts into the record's own saved
 * fields, replacing any earlier snapshot.
 */
#include "qtxpro/engine/core/SenseRecords.h"

namespace parlino {

void TomarInstantaneaAcepcion(TRegAcepcion& r) {
  r.TiempoGuardado = r.Tiempo;
  // Plural feminine, 2 and 2, packs to 34; Genero must stay below 16.
  r.NumeroGeneroGuardado = static_cast<uint8_t>(r.Numero * 16 + r.Genero);
  r.PersonaGuardada = static_cast<uint8_t>(r.Persona * 4 + r.ModoDePersona);
  r.CodigoDeConstruccionGuardado = r.CodigoDeConstruccion;
  r.NumeroTraduccionGuardado = r.NumeroTraduccion;
  r.SubcategoriaGuardada = r.Subcategoria;
  r.NumeroInglesGuardado = r.NumeroIngles;
  r.ComplementoGuardado = r.Complemento;
  r.TraduccionGuardada = r.Traduccion;
  r.TextoAdicionalGuardado = r.TextoAdicional;
}

}  // namespace parlino
