#include "qtxpro/engine/english_spanish/phrases/ExclamativeHow.h"

#include <array>

#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseStepReader.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"

namespace parlino {
namespace {

// The short forms an adjective takes before a noun; standing alone after
// "qué" it needs the full one.
constexpr std::array<std::array<const char*, 2>, 4> kFormasPlenas = {{
    {"mal", "malo"}, {"buen", "bueno"}, {"primer", "primero"}, {"gran", "grande"}}};

void RestaurarFormaPlena(TRegGlobalIng* e, int32_t p, int32_t j) {
  TTira traduccion(1, 1);
  ObtenerTextoTraduccionAcepcion(e, p, j, traduccion);
  for (const auto& [corta, plena] : kFormasPlenas) {
    if (IgualesSinMayusculas(TextoDe(traduccion), corta)) {
      PonerTraduccionAcepcion(e, p, j, plena);
      return;
    }
  }
}

}  // namespace

int32_t TraducirQueAdjetivo(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  const TLectorDeClausula l{{contexto, e}};
  const int32_t how = l.Actual();
  if (e->TerminaEnExclamacion == 0 || !l.Es(how, 'C') || !l.Texto(how, "how")) return 0;
  const int32_t sentidoHow = e->AcepcionEncontrada;
  if (!l.Es(how + 1, 'A') || l.Frase(how + 2, 0, 0)) return 0;

  PonerTraduccionAcepcion(e, how, sentidoHow, "qu\xE9");
  if (!l.Confirmar('C', sentidoHow)) return 1;
  if (!l.Es(l.Actual(), 'A')) return 1;
  const int32_t adjetivo = l.Actual();
  const int32_t sentidoAdjetivo = e->AcepcionEncontrada;
  RestaurarFormaPlena(e, adjetivo, sentidoAdjetivo);
  if (!l.Confirmar('A', sentidoAdjetivo)) return 1;

  // Further adjectives joined by commas or "and": How kind and patient ...
  while (e->TerminaEnExclamacion != 0) {
    const int32_t p = l.Actual();
    int32_t sentido = 0;
    char separador = 0;
    if (l.Es(p, 'B', 1)) {
      separador = 'B';
      sentido = e->AcepcionEncontrada;
    } else if (l.Es(p, ',')) {
      separador = ',';
    }
    if (separador == 0 || !l.Es(p + 1, 'A')) break;
    if (!l.Confirmar(separador, sentido)) return 1;
    if (!l.Es(l.Actual(), 'A') || !l.Confirmar('A', e->AcepcionEncontrada)) return 1;
  }

  char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
  uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};
  if (e->TerminaEnExclamacion != 0 &&
      ProbarPatronDeCategoriasDesde(contexto, e, l.Actual() - 1, "IH", "00", 2, patron, sentidos)) {
    const int32_t articulo = l.Actual();
    if (!ConfirmarPatron(contexto, e, patron, sentidos)) return 1;
    // The article gives way to "qué" and the degree clause puts the noun
    // before the adjective: ¡Qué día tan bonito!
    PonerTraduccionAcepcion(e, articulo, sentidos[0], "qu\xE9");
    l.TipoDeNivel(6);
    return 3;
  }

  const int32_t p = l.Actual();
  uint8_t persona = 0;
  int32_t genero = 0;
  int32_t nucleo = -1;
  if (l.Sujeto(5, p) &&
      ObtenerConcordanciaDeFraseNominal(contexto, e, p, persona, 0, 0, 0, 0, 0, genero, nucleo) >
          0 &&
      persona > 0) {
    // The adjectives before the subject agree with it through the frame's
    // gender and number bytes (How kind you are: qué amable eres).
    TMarcoDeClausula& marco = e->NivelesDeClausula[e->ProfundidadDeClausula].MarcoDeClausula;
    marco.Dato7 = genero == 2 ? 2 : 1;
    marco.Dato8 = persona > 3 ? 2 : 1;
  }
  if (l.Es(p, 'N')) return 2;
  if (l.Es(p, ',')) l.Confirmar(',', e->AcepcionEncontrada);
  ReiniciarAnalisis(contexto, e, 1);
  return 1;
}

}  // namespace parlino
