#include "qtxpro/engine/english_spanish/clauses/SubjunctiveAfterConjunctions.h"

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"

namespace parlino {

namespace {

// The tense of the clause verb's chosen sense, 0 without one. Read as a
// byte without sign: codes 128 to 255 count among the high tenses.
int32_t TiempoPrincipal(const TRegGlobalIng* e) {
  const int32_t v = e->VerboDeClausula;
  if (v < 0) return 0;
  return ObtenerTiempoVerbalAcepcion(const_cast<TRegGlobalIng*>(e), v, e->AcepcionElegida[v]) &
         0xFF;
}

// The tense of the verb reading of c, 0 when it has none.
int32_t TiempoSubordinado(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t palabra) {
  if (!PuedeSerCategoria(c, e, palabra, 'K', 0)) return 0;
  return ObtenerTiempoVerbalAcepcion(e, palabra, e->AcepcionEncontrada);
}

bool Presente(int32_t t) { return t == 1 || t == 10; }

// The previous verb asks for the subjunctive: a verb of wish or command.
bool VerboQuePideSubjuntivo(TRegGlobalIng* e, int32_t p) {
  const int32_t s = e->AcepcionElegida[p];
  const int32_t sub = ObtenerSubcategoriaAcepcion(e, p, s);
  const bool marcado = ObtenerAtributo2TraduccionAcepcion(e, p, s) == 7 || sub == 7 ||
                       (sub == 2 && ObtenerNumeroInglesAcepcion(e, p, s) == 1);
  if (marcado && ObtenerTipoPluralAcepcion(e, p, s) == 0) return true;
  return EsTextoInglesAcepcion(e, p, s, "want to");
}

}  // namespace

void DecidirSubjuntivoTrasConjuncion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                     int32_t palabra, uint8_t& valor) {
  TRegGlobalIng* e = estado;
  if (e == nullptr) return;
  const int32_t d = TiempoPrincipal(e);
  const int32_t t = TiempoSubordinado(contexto, e, palabra);
  const int32_t conjuncion = e->PalabraActual - 1;
  if (EsTextoInglesAcepcion(e, conjuncion, e->AcepcionPendiente, "unless") ||
      EsTextoInglesAcepcion(e, conjuncion, e->AcepcionPendiente, "before")) {
    // An imperative main verb looks ahead as a present does: "Llámame antes
    // de que salgas".
    if ((d == 2 || d >= 6) && d != 9) {
      e->SubjuntivoPendiente = 0;
    } else if (t == 1 || t == 3 || t == 10 || t == 12) {
      valor = 1;
      e->SubjuntivoPendiente = 1;
    } else {
      e->SubjuntivoPendiente = 0;
    }
    return;
  }
  // Every caller hands its working flag in and then writes it back over
  // SubjuntivoPendiente, so a subjunctive decided here must be raised in the
  // out byte as well, or "when I arrive" after a future loses it.
  // A time clause after an imperative speaks of what is still to come, as after a future:
  // "Espera hasta que venga", "Llámame cuando llegues".
  if ((d == 4 || d == 5 || d == 9) && Presente(t)) {
    valor = 1;
    e->SubjuntivoPendiente = 1;
    return;
  }
  e->SubjuntivoPendiente = 0;
  const int32_t p = e->PosicionVerboAnterior;
  const int32_t v = e->VerboDeClausula;
  const bool trasTo = d == 6 && v >= 1 && e->LetrasAsignadas[v - 1] == ' ' &&
                      EsTextoInglesAcepcion(e, v - 1, 0, "to");
  if (p >= 0 && (d == 0 || trasTo) && Presente(t) && VerboQuePideSubjuntivo(e, p)) {
    valor = 1;
    e->SubjuntivoPendiente = 1;
  }
}

bool EsFuturoConPresente(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra) {
  if (estado == nullptr) return false;
  const int32_t d = TiempoPrincipal(estado);
  return (d == 4 || d == 5) && Presente(TiempoSubordinado(contexto, estado, palabra));
}

}  // namespace parlino
