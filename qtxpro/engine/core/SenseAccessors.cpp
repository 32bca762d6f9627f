/*
 * Reads and changes single fields of the sense records held in the sentence state, and keeps that
 * state's pending-gerund list and its saved copy of the candidate expressions. Four macros
 * generate the plain one-field functions on top of LeerCampoDeAcepcion and CambiarCampoDeAcepcion,
 * which check both indexes; functions with extra rules are written out. Gerunds collect through
 * AgregarGerundioPendiente until MarcarGerundiosPendientes gives them their verb form and empties
 * the list. GuardarExpresionesCandidatas has to run before RestaurarExpresionesCandidatas, since
 * both work on one saved copy in the state.
 */
#include "qtxpro/engine/core/SenseAccessors.h"

#include <algorithm>
#include <cstring>

#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseQueries.h"

namespace parlino {

namespace {

// Entries of the pending-gerund list; its last index -1 means empty and -2
// blocked.
constexpr int32_t kUltimoGerundioPendiente = 20;

// The argument expresion may be any expression on the record r, not just a field name, which lets
// one getter divide its byte. The lambda captures nothing, so expresion can use r but not the
// function's own arguments.
#define PARLINO_GETTER(nombre, fuera, expresion)                                        \
  int32_t nombre(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {            \
    return LeerCampoDeAcepcion<int32_t>(estado, palabra, acepcion, fuera,               \
                                        [](const TRegAcepcion& r) { return expresion; }); \
  }

// The value is narrowed to one byte, so callers must stay within 0 to 255: 256 would be stored as
// 0 and -1 as 255. Here campo must be a bare field name, because it is pasted after "r.".
#define PARLINO_SETTER(nombre, campo)                                                      \
  void nombre(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion, int32_t valor) {   \
    CambiarCampoDeAcepcion(estado, palabra, acepcion,                                      \
                           [valor](TRegAcepcion& r) { r.campo = static_cast<uint8_t>(valor); }); \
  }

// Fixed on sense 0, so a word without senses answers fuera. Unlike PARLINO_GETTER, it takes a bare
// field name.
#define PARLINO_PRIMERA_GETTER(nombre, fuera, campo)                                      \
  int32_t nombre(TRegGlobalIng* estado, int32_t palabra) {                                \
    return LeerCampoDeAcepcion<int32_t>(estado, palabra, 0, fuera,                        \
                                        [](const TRegAcepcion& r) { return r.campo; });   \
  }

// Writes sense 0 with the same narrowing to one byte; on a word without senses the value is
// dropped silently.
#define PARLINO_PRIMERA_SETTER(nombre, campo)                                               \
  void nombre(TRegGlobalIng* estado, int32_t palabra, int32_t valor) {                      \
    CambiarCampoDeAcepcion(estado, palabra, 0,                                              \
                           [valor](TRegAcepcion& r) { r.campo = static_cast<uint8_t>(valor); }); \
  }


}  // namespace

int32_t ObtenerTiempoVerbalAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  // The word is checked here and not left to LeerCampoDeAcepcion, because TiempoForzado is indexed
  // with it before that call.
  if (palabra < 0 || palabra >= ContarPalabrasDeOracion(estado)) return 0;
  const uint8_t forzado = estado->TiempoForzado[palabra];
  // Any value but 255, 0 included, is returned without looking at acepcion, so a forced word
  // answers even for a sense that does not exist.
  if (forzado != 255) return forzado;
  return LeerCampoDeAcepcion<int32_t>(estado, palabra, acepcion, 0,
                                      [](const TRegAcepcion& r) { return r.Tiempo; });
}

// The two getters of TiempoGuardado differ just in their fallback: with 0 a missing sense looks
// like a stored 0, with -1 the caller can tell them apart. PersonaGuardada / 4 is an integer
// division that drops the remainder, so a byte of 14 gives 3.
PARLINO_GETTER(ObtenerTiempoVerbalGuardadoAcepcion, 0, r.TiempoGuardado)
PARLINO_GETTER(ObtenerTiempoGuardadoAcepcion, -1, r.TiempoGuardado)
PARLINO_GETTER(EsGerundioAcepcion, 0, r.DeGerundio)
PARLINO_GETTER(ObtenerTipoDeSujetoAcepcion, 0, r.TipoSemanticoDeSujeto)
PARLINO_GETTER(ObtenerCampoTematicoAcepcion, 0, r.CampoTematico)
PARLINO_GETTER(ObtenerPosicionTraduccionAcepcion, -1, r.PosicionTraduccion)
PARLINO_GETTER(ObtenerSignoAperturaAcepcion, ' ', r.SignoApertura)
PARLINO_GETTER(ObtenerSignoCierreAcepcion, ' ', r.SignoCierre)
PARLINO_GETTER(ObtenerSubcategoriaAcepcion, 255, r.Subcategoria)
PARLINO_GETTER(ObtenerMarcaEncierroAcepcion, 0, r.MarcaEncierro)
PARLINO_GETTER(ObtenerMarcaDeVerboAcepcion, 0, r.MarcaDeVerbo)
PARLINO_GETTER(ObtenerMarcaAdjuntoAcepcion, 0, r.MarcaAdjunto)
PARLINO_GETTER(ObtenerAtributo1TraduccionAcepcion, 0, r.AtributoTraduccion1)
PARLINO_GETTER(ObtenerAtributo2TraduccionAcepcion, 0, r.AtributoTraduccion2)
PARLINO_GETTER(ObtenerAtributo3TraduccionAcepcion, 0, r.AtributoTraduccion3)
PARLINO_GETTER(ObtenerAtributo4TraduccionAcepcion, 0, r.AtributoTraduccion4)
PARLINO_GETTER(ObtenerAtributo1InglesAcepcion, 0, r.AtributoIngles1)
PARLINO_GETTER(ObtenerAtributo2InglesAcepcion, 0, r.AtributoIngles2)
PARLINO_GETTER(ObtenerRangoAcepcion, 2, r.NivelDeUso)
PARLINO_GETTER(ObtenerContinuacionDeExpresionAcepcion, 0, r.AtributoIngles6)
PARLINO_GETTER(ObtenerLongitudExpresionAcepcion, 0, r.DatoExpresion3)
PARLINO_GETTER(ObtenerGeneroTraduccionAcepcion, 255, r.GeneroTraduccion)
PARLINO_GETTER(ObtenerPersonaGuardadaAcepcion, 255, r.PersonaGuardada / 4)
PARLINO_GETTER(ObtenerPersonaAcepcion, 255, r.Persona)
PARLINO_GETTER(ObtenerRasgoVerbalAcepcion, 255, r.RasgoVerbal)
PARLINO_GETTER(ObtenerAtributoTrasladableAcepcion, 0, r.AtributoTrasladable)
PARLINO_GETTER(ObtenerIndicadorReflexivoAcepcion, 0, r.IndicadorReflexivo)
PARLINO_GETTER(ObtenerMarcaObjetoReflexivoAcepcion, 0, r.MarcaObjetoReflexivo)
PARLINO_GETTER(ObtenerNumeroDeSujetoEspanolAcepcion, 0, r.NumeroDeSujetoEspanol)

bool TieneCodigoDeConstruccionAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  return LeerCampoDeAcepcion<bool>(estado, palabra, acepcion, false, [](const TRegAcepcion& r) {
    return r.CodigoDeConstruccion != 0;
  });
}

bool TieneAtributoIndexadoTraduccionAcepcion(TRegGlobalIng* estado, int32_t palabra,
                                             int32_t acepcion, int32_t indice) {
  // The index is used as it stands, without subtracting 1, so entries 1 to 8 can be read and entry
  // 0 cannot.
  if (indice < 1 || indice > 8) return false;
  return LeerCampoDeAcepcion<bool>(estado, palabra, acepcion, false, [indice](const TRegAcepcion& r) {
    // Only the value 1 counts as set; a stored 2 answers false.
    return r.IndicadoresTraduccion[static_cast<std::size_t>(indice)] == 1;
  });
}

bool TieneAtributoIndexadoInglesAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                         int32_t indice) {
  const TRegAcepcion* r = RegistroDeAcepcion(estado, palabra, acepcion);
  if (r == nullptr) return false;
  // The degree words answer every flag: the comparative rules treat them alike.
  for (const char* grado : {"less", "more", "a lot"}) {
    // The whole text has to match, in any case: "More" does, "more than" does not.
    if (IgualesSinMayusculas(TextoDe(r->TextoIngles), grado)) return true;
  }
  // The index range is tested only here, after the degree words, so "more" answers true even for
  // an indice of 0 or 9. For other texts the range test must stay ahead of the array read.
  return indice >= 1 && indice <= 8 && r->IndicadoresIngles[static_cast<std::size_t>(indice)] == 1;
}

bool ExisteAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  return RegistroDeAcepcion(estado, palabra, acepcion) != nullptr;
}

void ObtenerTextoTraduccionAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                    TTira& texto) {
  if (const TRegAcepcion* r = RegistroDeAcepcion(estado, palabra, acepcion)) {
    // A sense whose translation holds no block assigns "", while a missing sense leaves the old
    // content of texto. A caller that reuses a buffer has to allow for both.
    texto.AssignPChar(TextoDe(r->Traduccion));
  }
}

void ObtenerTraduccionGuardadaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                       TTira& texto) {
  if (const TRegAcepcion* r = RegistroDeAcepcion(estado, palabra, acepcion)) {
    texto.AssignPChar(TextoDe(r->TraduccionGuardada));
  }
}

// The macro's getters return int32_t; this one returns uint8_t and so is written out.
uint8_t EsPronominalPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra) {
  return LeerCampoDeAcepcion<uint8_t>(estado, palabra, 0, 0,
                                      [](const TRegAcepcion& r) { return r.Pronominal; });
}
PARLINO_PRIMERA_GETTER(ObtenerNivelDeSujetoPrimeraAcepcion, 0, NivelDeSujeto)
PARLINO_PRIMERA_GETTER(ObtenerMarcaDeReinicioPrimeraAcepcion, 0, MarcaDeReinicio)
PARLINO_PRIMERA_GETTER(ObtenerMarcaDeCliticoPrimeraAcepcion, 0, MarcaDeClitico)
PARLINO_PRIMERA_GETTER(ObtenerMarcaTraduccionFijaPrimeraAcepcion, 0, SinDiccionario)

int32_t ObtenerOpcionTenerPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra,
                                          int32_t& companero1, int32_t& companero2) {
  const TRegAcepcion* r = RegistroDeAcepcion(estado, palabra, 0);
  // Returns before the outs are written, so a caller that reads them after a 255 sees its own
  // earlier values.
  if (r == nullptr) return 255;
  companero1 = r->OpcionTener2;
  companero2 = r->OpcionTener3;
  return r->OpcionTener;
}

PARLINO_SETTER(PonerTipoDeSujetoAcepcion, TipoSemanticoDeSujeto)
PARLINO_SETTER(PonerMarcaDeVerboAcepcion, MarcaDeVerbo)
PARLINO_SETTER(PonerMarcaAdjuntoAcepcion, MarcaAdjunto)
PARLINO_SETTER(PonerAtributoTrasladableAcepcion, AtributoTrasladable)
PARLINO_SETTER(PonerMarcaObjetoReflexivoAcepcion, MarcaObjetoReflexivo)
PARLINO_SETTER(PonerNumeroDeSujetoEspanolAcepcion, NumeroDeSujetoEspanol)
PARLINO_PRIMERA_SETTER(PonerPronominalPrimeraAcepcion, Pronominal)
PARLINO_PRIMERA_SETTER(PonerOpcionProgresivoPrimeraAcepcion, OpcionDeBe)
PARLINO_PRIMERA_SETTER(PonerNivelDeSujetoPrimeraAcepcion, NivelDeSujeto)
PARLINO_PRIMERA_SETTER(PonerMarcaDeReinicioPrimeraAcepcion, MarcaDeReinicio)
PARLINO_PRIMERA_SETTER(PonerMarcaDeCliticoPrimeraAcepcion, MarcaDeClitico)

#undef PARLINO_GETTER
#undef PARLINO_SETTER
#undef PARLINO_PRIMERA_GETTER
#undef PARLINO_PRIMERA_SETTER

void QuitarDeFinalTraduccionAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  TRegAcepcion* r = RegistroDeAcepcionParaCambiar(estado, palabra, acepcion);
  if (r == nullptr) return;
  const char* t = TextoDe(r->Traduccion);
  const std::size_t n = std::strlen(t);
  // The test n > 3 keeps a translation that is just " de" from becoming empty, and keeps t + n - 3
  // inside the text. With "cerca de", n is 8, the last three characters match and the first 5,
  // "cerca", remain. One call cuts one ending.
  if (n > 3 && IgualesSinMayusculas(t + n - 3, " de")) {
    // The temporary string copies the kept part first, because t points into the very buffer that
    // AssignString is about to change.
    r->Traduccion.AssignString(std::string(t, n - 3));
  }
}

bool EsGerundioPendiente(TRegGlobalIng* estado, int32_t palabra) {
  // The cap limits the scan to entries 0 to 20. The values -1 and -2 pass through min unchanged,
  // and then the loop does not run.
  const int32_t ultimo = std::min(estado->UltimaPalabraPendiente, kUltimoGerundioPendiente);
  for (int32_t k = 0; k <= ultimo; ++k) {
    if (estado->PalabrasPendientes[k] == palabra) return true;
  }
  return false;
}

void AgregarGerundioPendiente(TRegGlobalIng* estado, int32_t palabra) {
  int32_t& ultimo = estado->UltimaPalabraPendiente;
  // A list the complement rules blocked (-2) takes nothing until it is emptied.
  if (ultimo < -1) return;
  // An empty list at -1 gives 0, and a last index of 4 gives 5. Duplicates are not looked for, so
  // a word added twice takes two entries.
  const int32_t siguiente = ultimo < 0 ? 0 : ultimo + 1;
  // This test has to come before ultimo changes: ultimo is a reference into the state and would
  // otherwise be left pointing past the table.
  if (siguiente >= static_cast<int32_t>(estado->PalabrasPendientes.v.size())) return;
  ultimo = siguiente;
  estado->PalabrasPendientes[ultimo] = palabra;
}

void MarcarGerundiosPendientes(TRegGlobalIng* estado) {
  const int32_t ultimo = std::min(estado->UltimaPalabraPendiente, kUltimoGerundioPendiente);
  for (int32_t k = 0; k <= ultimo; ++k) {
    const int32_t p = estado->PalabrasPendientes[k];
    // The word indexes AcepcionElegida directly, so the list must hold only valid word indexes.
    // The code goes to the sense chosen at this moment, not to the one chosen when the word was
    // added.
    PonerTiempoVerbalAcepcion(estado, p, estado->AcepcionElegida[p], tiempo::kGerundio);
  }
  // Without this reset the next call would mark the same words again.
  estado->UltimaPalabraPendiente = -1;
}

void GuardarExpresionesCandidatas(TRegGlobalIng* estado) {
  // There is one saved set, so a second save overwrites the first and trials cannot be nested.
  estado->ExpresionesCandidatasGuardadas = estado->ExpresionesCandidatas;
  // RestaurarExpresionesCandidatas reads these four back by position, so the order must change in
  // both places together.
  estado->ContadoresDeExpresionesGuardados = {
      estado->NumeroDeExpresiones, estado->PosicionExpresionesCandidatas,
      estado->ValorExpresionVerbal, estado->ValorExpresionesCandidatas};
}

void RestaurarExpresionesCandidatas(TRegGlobalIng* estado) {
  // Copies back and leaves the saved set as it was, so one save can serve several restores.
  estado->ExpresionesCandidatas = estado->ExpresionesCandidatasGuardadas;
  const auto& c = estado->ContadoresDeExpresionesGuardados;
  estado->NumeroDeExpresiones = c[0];
  estado->PosicionExpresionesCandidatas = c[1];
  estado->ValorExpresionVerbal = c[2];
  estado->ValorExpresionesCandidatas = c[3];
}

}  // namespace parlino
