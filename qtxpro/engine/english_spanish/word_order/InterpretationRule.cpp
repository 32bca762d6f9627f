#include "qtxpro/engine/english_spanish/word_order/InterpretationRule.h"

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/TargetOrderQueries.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordOrder.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordWriters.h"

namespace parlino {
namespace {

bool EsNombre(TRegGlobalIng* e, int32_t k) { return LetraDe(e, k) == 'H'; }

// A modifier read "of the": a singular common noun that is no gerund
// ("swimming pool": pool of swimming) and is not hyphenated.
bool LlevaArticulo(TRegGlobalIng* e, int32_t w, int32_t j) {
  return ObtenerNumeroAcepcion(e, w, j) != 2 && ObtenerTipoPluralAcepcion(e, w, j) != 2 &&
         !(ObtenerSubcategoriaAcepcion(e, w, j) == 4 || ObtenerSubcategoriaAcepcion(e, w, j) == 5) &&
         !EsPalabraConGuion(e, w) && !TerminaAcepcionEn(e, w, e->AcepcionElegida[w], "g", 1);
}

// Modifiers d .. h-1 and head h, in target places.
void ReescribirCompuesto(TRegGlobalIng* e, int32_t d, int32_t h) {
  const bool propio = EsNombrePropioDe(e, h);
  if (!propio) MoverPalabraDestino(e, h, d);
  // The modifiers end in reverse order after the head: handle door car.
  int32_t j = propio ? d - 1 : d;
  const int32_t fin = propio ? h - 1 : h;
  int32_t limite = fin;
  while (j < fin && j < limite && EsNombre(e, fin)) {
    const bool nombrePropio = EsNombrePropioDe(e, fin);
    MoverPalabraDestino(e, fin, j + 1);
    if (j + 1 == fin || nombrePropio) {
      --limite;
    } else {
      ++j;
    }
  }
  for (int32_t r = d + 1; r <= h; ++r) {
    const int32_t w = OrigenDe(e, r);
    const int32_t s = SentidoDe(e, r);
    if (LlevaArticulo(e, w, s)) {
      // The link goes before the modifier's own place: written before the
      // place numbered by its source word it lands before another word once
      // the run is reordered.
      PonerPreposicionAntes(e, r, 1, " of the ");
    } else if (!(EsNombrePropioDe(e, r) && w > 0 && e->LetrasAsignadas[w - 1] == 'H')) {
      PonerPreposicionAntes(e, r, 1, " of ");
    }
  }
}

}  // namespace

void AplicarReglasDeInterpretacion(TRegGlobalIng* e, int32_t clausula) {
  if (e == nullptr || clausula < 0 || clausula > kMaxProfundidadDeClausula) return;
  const TNivelDeClausula& nivel = e->NivelesDeClausula[clausula];
  const uint8_t tipo = nivel.MarcoDeClausula.Tipo;
  if (tipo == 20 || tipo == 3) return;
  const int32_t inicio = nivel.InicioDeClausula;
  const int32_t n = ContarPalabrasDestino(e);
  const int32_t fin = nivel.FinDeClausula == -255 ? n - 1 : nivel.FinDeClausula;
  if (tipo == 1) {
    for (int32_t k = inicio; k >= 0 && k < fin && k < n && LetraDe(e, k) != '\0'; ++k) {
      if (LetraDe(e, k) == 'A') {
        PonerTextoDespues(e, inicio, 0, "-");
        return;
      }
    }
    return;
  }
  // Every place the walk hands on must lie in the target order.
  if (inicio < 0 || fin < inicio || fin >= n) return;

  int32_t h = -1;
  int32_t d = -1;
  for (int32_t i = fin; i >= inicio - 1; --i) {
    const bool dentro = i >= inicio;
    const bool nombre = dentro && EsNombre(e, i);
    const bool nucleo = nombre && TieneMarcaAdjuntoDe(e, i);
    if (nombre && !nucleo) {
      if (h >= 0) d = i;
      continue;
    }
    if (h >= 0 && d >= 0) ReescribirCompuesto(e, d, h);
    if (!dentro) break;
    d = -1;
    h = nucleo ? i : -1;
  }
}

}  // namespace parlino
