#include "qtxpro/engine/english_spanish/word_order/AdverbSeries.h"

#include <cstring>
#include <string>

#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/english_spanish/word_order/TargetOrderQueries.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordOrder.h"

namespace parlino {
namespace {

constexpr const char* kMente = "mente";
constexpr size_t kLargoMente = 5;

bool TerminaEnMente(const std::string& t) {
  return t.size() > kLargoMente && t.find(' ') == std::string::npos &&
         IgualesSinMayusculas(t.c_str() + t.size() - kLargoMente, kMente);
}

bool EsAdverbio(const TRegGlobalIng* e, int32_t k) {
  return EnOrdenDestino(e, k) && LetraDe(e, k) == 'C' && TraduccionDe(e, k)[0] != '\0';
}

bool EsAdverbioEnMente(const TRegGlobalIng* e, int32_t k) {
  return EsAdverbio(e, k) && TerminaEnMente(TraduccionDe(e, k));
}

// The last target word of the run of adverbs that starts at k, joined by commas and a
// conjunction before the last member, with one in -mente at least; k itself when there is no
// such run.
int32_t FinDeSerie(TRegGlobalIng* e, int32_t k) {
  int32_t fin = k;
  bool conConjuncion = false;
  bool mente = EsAdverbioEnMente(e, k);
  for (;;) {
    const bool coma = LetraDe(e, fin + 1) == ',';
    if ((!coma && !EsConjuncionCoordinante(e, fin + 1)) || !EsAdverbio(e, fin + 2)) break;
    conConjuncion = !coma;
    fin += 2;
    mente = mente || EsAdverbioEnMente(e, fin);
  }
  return conConjuncion && mente ? fin : k;
}

}  // namespace

void OrdenarSeriesDeAdverbiosEnMente(TRegGlobalIng* e) {
  for (int32_t k = 0; k < ContarPalabrasDestino(e); ++k) {
    if (!EsAdverbio(e, k)) continue;
    const int32_t fin = FinDeSerie(e, k);
    if (fin == k) continue;
    if (EsAdverbioEnMente(e, fin)) {
      for (int32_t m = k; m < fin; m += 2) {
        const std::string t = TraduccionDe(e, m);
        if (!TerminaEnMente(t)) continue;
        PonerTraduccionAcepcion(e, OrigenDe(e, m), SentidoDe(e, m),
                                t.substr(0, t.size() - kLargoMente).c_str());
      }
    }
    // A run right after a verb may close that verb's clause: only one that opens its own goes.
    int32_t verbo = fin + 1;
    if (LetraDe(e, verbo) != 'K' || (k > 0 && LetraDe(e, k - 1) == 'K')) {
      k = fin;
      continue;
    }
    while (LetraDe(e, verbo + 1) == 'K') ++verbo;
    for (int32_t m = k; m <= fin; ++m) MoverPalabraDestino(e, k, verbo);
    k = verbo;
  }
}

}  // namespace parlino
