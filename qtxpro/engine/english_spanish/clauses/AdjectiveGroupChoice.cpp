// The adjective group's choice of the adjective reading: against a noun reading (by rank and the
// subject's class), against a past verb after a condition, as an adverb right after the verb, and
// after a linking verb with "that"/"so" after it or as the participle of a that-clause verb.
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/WordFormation.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveGroupRules.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino {

namespace {

// The noun reading y of p wins over its adjective reading z by rank for the subject's class.
bool GanaElNombre(const TGrupoAdjetivo& g, int32_t p, int32_t z, int32_t y) {
  TRegGlobalIng* e = g.e;
  const bool peor = ObtenerRangoAcepcion(e, p, z) > ObtenerRangoAcepcion(e, p, y);
  const int32_t sub = ObtenerSubcategoriaAcepcion(e, p, y);
  switch (e->RanurasDeSujeto.TipoDeSujeto[0]) {
    case 2: return peor;
    case 3: return (sub == 3 || sub == 7 || sub == 8) && peor;
    case 1: return sub == 1 && peor;
    default: return false;
  }
}

// The sense of a that-clause verb's participle after a linking verb: the plain adjective when the
// participle's translation has several words or ranks worse.
int32_t SentidoDeParticipio(const TGrupoAdjetivo& g, int32_t p) {
  TRegGlobalIng* e = g.e;
  g.l.Forma(p, 'A', 20);
  const int32_t x20 = e->AcepcionEncontrada;
  if (!g.l.Forma(p, 'A', 0)) return x20;
  const int32_t x0 = e->AcepcionEncontrada;
  if (EsTraduccionDeVariasPalabras(e, p, x20)) return x0;
  const int32_t r20 = ObtenerRangoAcepcion(e, p, x20);
  if (r20 < 2 || r20 == ObtenerRangoAcepcion(e, p, x0)) return x20;
  return x0;
}

}  // namespace

TPuntoDelGrupo ElegirLecturaAdjetiva(TGrupoAdjetivo& g) {
  TRegGlobalIng* e = g.e;
  const TLectorDeClausula& l = g.l;
  const int32_t p = g.P();
  if (!l.Es(p, 'A')) return TPuntoDelGrupo::kPronombre;
  const int32_t z = e->AcepcionEncontrada;

  // Noun readings that win at once, then by rank.
  if (l.Es(p, 'H', 2)) {
    if (ObtenerTipoPluralAcepcion(e, p, e->AcepcionEncontrada) == 3 || l.EnRango(p, 'H', 4, 5)) {
      return TPuntoDelGrupo::kCierre;
    }
  }
  bool conGuion = false;
  if (l.Es(p, 'H')) {
    const int32_t y = e->AcepcionEncontrada;
    TTira ingles{1, 1};
    ObtenerTextoInglesAcepcion(e, p, z, ingles);
    conGuion = ContieneGuion(ingles.Data != nullptr ? ingles.Data : "");
    if (!conGuion && GanaElNombre(g, p, z, y)) return TPuntoDelGrupo::kCierre;
  }
  if (!conGuion) {
    // A past verb after a condition and its comma.
    if (e->IndicadorClausulaCondicional != 0 && l.Asignada(p - 1) == ',' &&
        l.Forma(p, 'K', 2, -1) && ObtenerPersonaAcepcion(e, p, e->AcepcionEncontrada) != 3) {
      return TPuntoDelGrupo::kCierre;
    }
    // An adverb right after the verb.
    const int32_t v = g.V();
    if (p == v + 1 && l.EnRango(p, 'C', 1, 2)) {
      const int32_t t = e->AcepcionEncontrada;
      if (!g.Complemento(p + 1)) {
        if (!g.Confirmar('C', t)) return g.Fallo();
        g.r = 1;
        if (l.TextoElegido(v, "be")) ElegirSerOEstar(g.c, e, v, 1);
        return TPuntoDelGrupo::kCierre;
      }
      if (l.Es(p, 'G')) return TPuntoDelGrupo::kCierre;
    }
  }

  g.AgregarAdjetivo(p);
  if (g.a < 0) g.a = p;
  const int32_t v = g.V();
  if (g.Copula() != v) return TPuntoDelGrupo::kGenerales;

  // "that" or "so" after the adjective.
  if ((l.PrimerTexto(p + 1, "that") || l.PrimerTexto(p + 1, "so")) && l.Es(p + 1, 'C')) {
    const uint8_t df = g.grado;
    const bool participio = l.Forma(p, 'A', 20);
    const int32_t x20 = e->AcepcionEncontrada;
    const bool fijada = e->LetraLexica[p] == 'A' && e->AcepcionPreseleccionada[p] != 250;
    if ((participio || fijada) && l.Es(p + 2, 'A')) {
      if (!g.Confirmar('A', participio ? x20 : e->AcepcionPreseleccionada[p])) return g.Fallo();
      g.r = 1;
      return TPuntoDelGrupo::kCierre;
    }
    if (!g.ConfirmarComo('A')) return g.Fallo();
    ElegirSerOEstar(g.c, e, v, ObtenerSubcategoriaAcepcion(e, p, l.Elegida(p)));
    g.r = 1;
    if (l.Es(g.P(), 'B') && !g.ConfirmarComo('B')) return g.Fallo();
    if (df != 0 && v > 0 && l.PrimerTexto(v - 1, "it")) e->ClausulaSubjuntiva = 1;
    return TPuntoDelGrupo::kCierre;
  }
  // The participle of a verb taking a that-clause.
  if (l.Es(p + 1, ',') || l.Es(p + 1, 'B', 1) || !l.Forma(p, 'A', 20) ||
      !EsVerboConOracionQue(e, p, e->AcepcionEncontrada)) {
    return TPuntoDelGrupo::kGenerales;
  }
  g.r = 1;
  if (l.Es(p + 1, 'M')) return TPuntoDelGrupo::kBucleDeParticipio;
  l.Pendiente('A', SentidoDeParticipio(g, p));
  if (l.Es(p + 1, 'H')) {
    int32_t fin = -1;
    const bool sigue = (EsBeConAdjetivoDePersona(g.c, e, g.v, p) &&
                        l.Sujeto(1, p + 1, fin, 1, 1, 1)) ||
                       l.Es(p + 1, 'C') || l.Es(p + 1, 'A');
    if (!sigue) {
      g.r = 0;
      return TPuntoDelGrupo::kCierre;
    }
  }
  if (!l.Confirmar()) return g.Fallo();
  const int32_t q = g.P();
  if (l.Es(q, 'A') && l.Es(q + 1, 'M')) {
    AbrirNivelDeClausula(g.c, e);
    return TPuntoDelGrupo::kBucleDeParticipio;
  }
  if (l.Es(q, 'B', 2) || l.Es(q, 'G')) return TPuntoDelGrupo::kCierre;
  if (l.Es(q, 'F')) return TPuntoDelGrupo::kPasoFinal;
  if ((l.Es(q + 1, ',') || l.Es(q + 1, 'N') || l.Es(q + 1, 'G') || l.Es(q + 1, 'B')) &&
      l.Es(q, 'C')) {
    return TPuntoDelGrupo::kBucleDeAdverbio;
  }
  return TPuntoDelGrupo::kCierre;
}

TPuntoDelGrupo BucleDeParticipio(TGrupoAdjetivo& g) {
  TRegGlobalIng* e = g.e;
  const int32_t p = g.P();
  if (!g.l.Forma(p, 'A', 20)) g.l.Es(p, 'A');
  if (!g.Confirmar('A', e->AcepcionEncontrada)) return g.Fallo();
  e->GerundioRequerido = 1;
  g.ReglaDeIt();
  return TPuntoDelGrupo::kCierre;
}

TPuntoDelGrupo BucleDeAdverbio(TGrupoAdjetivo& g) {
  const TLectorDeClausula& l = g.l;
  do {
    if (!g.ConfirmarComo('C')) return g.Fallo();
    const int32_t q = g.P();
    char letras[kMaxLetrasDePatronDeSondeo + 1] = {};
    uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};
    if (l.Es(q, 'G') && ReconocerAdverbiosAntesDeVerbo(g.c, g.e, q, 6, letras, sentidos)) {
      AbrirNivelDeClausula(g.c, g.e);
      return TPuntoDelGrupo::kCierre;
    }
  } while (l.Es(g.P(), 'C'));
  return TPuntoDelGrupo::kPasoFinal;
}

TPuntoDelGrupo PasoFinalDeParticipio(TGrupoAdjetivo& g) {
  AbrirNivelDeClausula(g.c, g.e);
  if (!g.l.Frase(g.P(), 0, 0)) return g.DeNuevo(g.s);
  return TPuntoDelGrupo::kCierre;
}

}  // namespace parlino
