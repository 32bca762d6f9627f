#include "qtxpro/engine/english_spanish/parse/InvertedConditionals.h"

#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"
#include "qtxpro/engine/english_spanish/clauses/ConditionConsequent.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/ParseRuleSteps.h"
#include "qtxpro/engine/english_spanish/phrases/PredicateChains.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino {

namespace {

constexpr int32_t kFormaWere = 1;
constexpr int32_t kFormaHad = 3;

struct Condicional : PasosDeRegla {
  char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
  uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};
  int32_t ultima = -1;  // the pattern's last word
  int32_t persona = 0;
  int32_t numero = 0;
  int32_t genero = 0;
  int32_t nucleo = 0;

  // The agreement of the phrase after the verb group (an adverb may stand
  // between).
  void Concordancia() {
    persona = 0;
    if (Puede(ultima + 1, 'C')) persona = ConcordanciaEn(ultima + 2, numero, genero, nucleo);
    if (persona == 0) persona = ConcordanciaEn(ultima + 1, numero, genero, nucleo);
  }

  // "si" before the clause, the verb group committed, the subject recorded,
  // the verb made subjunctive and the clause marked as a condition. 1 when
  // the commit failed.
  int32_t FijarCondicion(int32_t forma) {
    Insertar(ultima, "si");
    if (!ConfirmarPatron(c, e, patron, sentidos)) return 1;
    const int32_t n = e->NivelDeSujetoActual;
    auto& r = e->RanurasDeSujeto;
    r.PersonaDeSujeto[n] = static_cast<uint8_t>(persona);
    r.PersonaDeSujetoAlterna[n] = static_cast<uint8_t>(persona);
    r.RasgoVerbalDeSujeto[n] = 0;
    r.RasgoVerbalDeSujetoAlterno[n] = 0;
    r.GeneroDeSujeto[n] = static_cast<uint8_t>(genero);
    r.GeneroDeSujetoAlterno[n] = static_cast<uint8_t>(genero);
    ResolverVerboDeClausula(c, e, 1);
    e->IndicadorDeContexto1 = 1;
    e->IndicadorDeContexto2 = 1;
    e->IndicadorThen2 = 1;
    e->IndicadorThen3 = 1;
    e->IndicadorRelativoOInterrogativo2 = 1;
    e->TipoDeClausula = 3;
    e->ValorVerboDeClausula3 = forma;
    const int32_t v = e->VerboDeClausula;
    if (v >= 0) {
      PonerSubjuntivo(c, e, v, 0, e->AcepcionElegida[v]);
      PonerNumeroAcepcion(e, v, e->AcepcionElegida[v], 0);
    }
    return 0;
  }

  int32_t ValorDe3() const { return e->ValorVerboDeClausula3; }

  // A verb pattern at the cursor that does not start with "there".
  bool Patron() {
    const int32_t p = Cursor();
    const int32_t n = SerieDesde(p, 3, 6, patron, sentidos);
    if (n == 0 || Texto(p, sentidos[0], "there")) return false;
    ultima = p + n - 1;
    return true;
  }
};

}  // namespace

int32_t TraducirCondicionalInvertido(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  if (estado == nullptr) return 0;
  Condicional r{{contexto, estado}};
  TRegGlobalIng* e = estado;
  if (e->ValorVerboDeClausula3 != 0 || e->OrdenInvertido != 0 || !r.Patron()) return 0;
  const int32_t p = r.Cursor();

  // "Were I rich": the condition with the verb's subjunctive.
  if (EsTextoDeTokenPalabra(e, r.ultima, "were") ||
      EsTextoDeTokenPalabra(e, r.ultima, "were not")) {
    r.Concordancia();
    if (r.persona <= 0) return 0;
    const int32_t resultado = r.FijarCondicion(kFormaWere);
    if (resultado == 0 && r.Puede(r.nucleo + 1, 'G')) {
      ElegirSerOEstar(contexto, e, e->VerboDeClausula, 1);
    }
    return resultado;
  }
  // "Should you need": "si" before the subject, "should" itself gone.
  if (r.Texto(p, 0, "should") && r.SujetoEn(p + 1, 1)) {
    ReiniciarAnalisis(contexto, e, 1);
    r.Insertar(p + 1, "si");
    ConfirmarPalabraSinCategoria(contexto, e);
    e->IndicadorThen2 = 1;
    return 0;
  }
  if (PuedeSerCategoriaConTiempoComparado(contexto, e, p, 'K', 3, 0) &&
      EsVerboConOracionQue(e, p, e->AcepcionEncontrada)) {
    int32_t palabra = p;
    ReconocerClausulaSubordinada(contexto, e, palabra, 0);
  }
  // "Had I known".
  if (r.ValorDe3() != 0 || !r.Patron()) return 0;
  if (!EsTextoDeTokenPalabra(e, r.ultima, "had") &&
      !EsTextoDeTokenPalabra(e, r.ultima, "had not")) {
    return 0;
  }
  r.Concordancia();
  if (r.persona <= 0) return 0;
  return r.FijarCondicion(kFormaHad);
}

}  // namespace parlino
