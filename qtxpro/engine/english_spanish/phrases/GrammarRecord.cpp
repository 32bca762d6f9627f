#include "qtxpro/engine/english_spanish/phrases/GrammarRecord.h"

#include <cstring>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"

namespace parlino {
namespace {

// The role letters run from word 0 up to the first word without one.
int32_t LongitudDeFunciones(const TRegGlobalIng* e) {
  int32_t n = 0;
  while (n <= kUltimaPalabra && e->FuncionDePalabra[n] != '\0') ++n;
  return n;
}

// A coordinating conjunction or a comma joins two parts of the clause; its
// restart mark may have been left on a neighbour.
uint8_t MarcaDeUnion(TRegGlobalIng* e, int32_t i) {
  const int32_t j = e->AcepcionElegida[i];
  const bool conjuncion =
      e->LetrasAsignadas[i] == 'B' && ObtenerSubcategoriaAcepcion(e, i, j) == 1;
  if (!conjuncion && !EsTextoInglesAcepcion(e, i, j, ",")) return 0;
  int32_t a = ObtenerMarcaDeReinicioPrimeraAcepcion(e, i);
  if (a == 0 && i > 0) a = ObtenerMarcaDeReinicioPrimeraAcepcion(e, i - 1);
  // The word after is read only once it is committed itself.
  const auto confirmadas = static_cast<int32_t>(std::strlen(e->LetrasAsignadas.Texto()));
  if (a == 0 && i + 1 < confirmadas) a = ObtenerMarcaDeReinicioPrimeraAcepcion(e, i + 1);
  return static_cast<uint8_t>(a);
}

bool Es(char c, const char* letras) { return c != '\0' && std::strchr(letras, c) != nullptr; }

}  // namespace

void LlenarDatosGramaticales(TRegGlobalIng* e, int32_t i, TDatosGramaticales& d) {
  d.fill(0);
  if (e == nullptr || i < 0 || i >= LongitudDeFunciones(e)) return;
  d[9] = i == e->InicioDeTramoPendiente ? 1 : 0;
  d[10] = static_cast<uint8_t>(ObtenerNivelDeSujetoPrimeraAcepcion(e, i));
  d[8] = MarcaDeUnion(e, i);

  const char papel = e->FuncionDePalabra[i];
  d[0] = papel == 'S' || papel == 's' ? 1 : 0;
  d[1] = papel == 'P' || papel == 'p' ? 1 : 0;
  const char f = e->FuncionDePalabra2[i];
  d[2] = Es(f, "HS") ? 1 : 0;
  d[3] = Es(f, "hs") ? 1 : 0;
  d[4] = Es(f, "sahb") ? 1 : 0;
  d[5] = Es(f, "vV") ? 1 : 0;
  d[6] = f == 'D' ? 1 : 0;
  d[7] = Es(f, "hbHBv") ? 1 : 0;
}

}  // namespace parlino
