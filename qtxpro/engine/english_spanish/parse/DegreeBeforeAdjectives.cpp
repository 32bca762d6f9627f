#include "qtxpro/engine/english_spanish/parse/DegreeBeforeAdjectives.h"

#include <string>

#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/ParseRuleSteps.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"

namespace parlino {

namespace {

struct Grado : PasosDeRegla {
  char* patron;
  uint8_t* sentidos;
  uint8_t pendiente = 0;  // the adverb's sense

  // The words after the cursor read as the letters; the pattern keeps at
  // most `maximo` of them, so that with 0 only the adverb is committed.
  bool Patron(const char* letras, const char* digitos, int32_t maximo) const {
    patron[0] = '\0';
    return ProbarPatronDeCategorias(c, e, letras, digitos, maximo, patron, sentidos);
  }
  bool ConfirmarAdverbio() const { return Confirmar('C', pendiente); }
  bool ConfirmarConPatron() const {
    e->LetraPendiente = 'C';
    e->AcepcionPendiente = pendiente;
    return ConfirmarPalabraYPatron(c, e, patron, sentidos);
  }
};

// An article, or a determiner: an adjective reading of subcategory 2 to 5
// (demonstrative, quantity, possessive, undetermined).
bool TrasDeterminante(TRegGlobalIng* e, int32_t w) {
  if (w < 0) return false;
  const char letra = e->LetrasAsignadas[w];
  if (letra == 'I') return true;
  if (letra != 'A') return false;
  const uint8_t sub = ObtenerSubcategoriaAcepcion(e, w, e->AcepcionElegida[w]);
  return sub >= 2 && sub <= 5;
}

// "the most beautiful city", "his most famous books": after the definite article or a possessive,
// "most" before a qualifying adjective is the degree word of its superlative, not the quantity
// "la mayor\xEDa de". It joins the adjective as "m\xE1s", as the forms in -est carry it, so that
// the adjective follows its noun with it ("la ciudad m\xE1s bella"), and is itself committed with
// no category.
bool UnirMostAlAdjetivo(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t p) {
  if (!EsTextoInglesAcepcion(e, p, 0, "most") || p + 1 > kUltimaPalabra) return false;
  const int32_t w = BuscarPalabraAnterior(e, p, 1);
  if (w < 0 || w != p - 1) return false;
  const char letra = e->LetrasAsignadas[w];
  const uint8_t subAntes = ObtenerSubcategoriaAcepcion(e, w, e->AcepcionElegida[w]);
  const bool articulo = letra == 'I' && EsTextoInglesAcepcion(e, w, e->AcepcionElegida[w], "the");
  const bool posesivo = (letra == 'A' && subAntes == 4) || (letra == 'F' && subAntes == 3);
  if (!articulo && !posesivo) return false;
  if (!PuedeSerCategoria(c, e, p + 1, 'A', 0)) return false;
  const uint8_t sub = ObtenerSubcategoriaAcepcion(e, p + 1, e->AcepcionEncontrada);
  if (sub != 1 && sub != 10 && sub != 11) return false;
  TColeccion* sentidos = AcepcionesDePalabra(e, p + 1);
  if (sentidos == nullptr) return false;
  for (int32_t j = 0; j < sentidos->Count; ++j) {
    const TRegAcepcion* r = RegistroDeAcepcion(e, p + 1, j);
    if (r == nullptr || r->Categoria != 0) continue;
    const std::string t = TextoDe(r->Traduccion);
    if (t.rfind("m\xE1s ", 0) == 0 || t.rfind("menos ", 0) == 0) continue;
    PonerTraduccionAcepcion(e, p + 1, j, ("m\xE1s " + t).c_str());
  }
  return true;
}

}  // namespace

int32_t TraducirGoodFirstMuch(TArchivosDiccionario* contexto, TRegGlobalIng* estado, char* letras,
                              uint8_t* acepciones) {
  if (estado == nullptr) return 0;
  Grado r{{contexto, estado}, letras, acepciones};
  TRegGlobalIng* e = estado;
  int32_t p = 0;
  for (;;) {
    p = r.Cursor();
    if (UnirMostAlAdjetivo(contexto, e, p)) return ConfirmarPalabraSinCategoria(contexto, e) ? 0 : 4;
    if (r.Puede(p, 'F') || !r.Puede(p, 'C')) return 0;
    const char letraAntes = e->LetraPendiente;
    const uint8_t acepcionAntes = e->AcepcionPendiente;
    r.pendiente = e->AcepcionEncontrada;
    e->LetraPendiente = 'C';
    e->AcepcionPendiente = r.pendiente;
    // "the only one": the comparative rules take the adverb with "one".
    if (r.Puede(p, 'A') && r.Texto(p + 1, 0, "one")) return 1;
    // A degree adverb before a gerund and a noun.
    if (!r.Puede(p + 1, 'A') && r.Puede(p, 'C', 8) && r.Patron("MH", "00", 1)) {
      const bool hh = r.Patron("HH", "00", 1);
      return hh && r.Puede(p, 'A') && !EsPalabraConGuion(e, p) ? 1 : 2;
    }
    // "good" before a noun phrase is the adjective.
    if (r.Puede(p, 'A') && r.TextoHallado(p, "good") && !r.Puede(p + 1, 'M') &&
        r.FraseNominalEn(p + 1)) {
      r.Puede(p, 'A');
      return r.ConfirmarHallada('A') ? 1 : 4;
    }
    // Adverb + participle + noun: "a well known writer".
    if (r.FraseNominalEn(p + 2) &&
        PuedeSerCategoriaConTiempoComparado(contexto, e, p + 1, 'A', 20, 0) &&
        !r.Texto(p, 0, "first")) {
      if (!r.ConfirmarAdverbio()) return 4;
      AjustarSubclaseDePalabra(contexto, e, p, 1);
      if (!r.Puede(r.Cursor(), 'A') || !r.ConfirmarHallada('A')) return 4;
      const int32_t q = r.Cursor();
      if (r.Puede(q, 'B', 1)) {
        if (!r.ConfirmarHallada('B')) return 4;
      } else if (r.Puede(q, ',')) {
        if (!r.ConfirmarHallada(',')) return 4;
      }
      continue;
    }
    if (!PuedeSerAdverbioDeSubclaseBasica(contexto, e, p)) break;
    r.pendiente = e->AcepcionEncontrada;
    if (r.Puede(p + 1, 'A')) {
      const uint8_t adjetivo = e->AcepcionEncontrada;
      if (r.Texto(p, r.pendiente, "much") && ObtenerMarcaEspecialAcepcion(e, p + 1, adjetivo) > 0) {
        PonerTraduccionAcepcion(e, p, r.pendiente, "mucho");
      } else if (r.Puede(p, 'A') && r.TextoHallado(p, "little") && r.FraseNominalEn(p + 1)) {
        return 1;
      }
    }
    int32_t fin = 0;
    if (r.Puede(p, 'A') && (r.Puede(p + 1, ',') || r.Puede(p + 1, 'B', 1)) &&
        r.FraseNominalEn(p, fin) && fin > p + 2) {
      return 1;
    }
    // Runs committed whole: adverb, comma, adverb; adverb and adjective ...
    if (r.Patron(",C", "00", 1) || r.Patron("BC", "10", 1) || r.Patron("CA", "00", 0) ||
        r.Patron("AB", "01", 2) || r.Patron("A,", "00", 2)) {
      if (!r.ConfirmarConPatron()) return 4;
      continue;
    }
    // "good" as "buen".
    if (((r.Puede(p + 1, 'H') && r.Puede(p, 'A')) || r.Patron("AH", "00", 0)) &&
        r.Texto(p, 0, "good")) {
      uint8_t j = BuscarAcepcionPorTraduccion(e, p, "buen", 'A');
      if (j == kSinAcepcion) {
        r.Puede(p, 'A');
        j = e->AcepcionEncontrada;
      }
      return r.Confirmar('A', j) ? 1 : 4;
    }
    if (!r.Patron("A", "0", 0) || r.Texto(p + 1, 0, "that")) {
      r.patron[0] = '\0';
      const int32_t w = BuscarPalabraAnterior(e, p, 1);
      // Right after an article or a determiner, a word that is an adjective
      // as well as a degree adverb modifies no adjective here: it is the
      // adjective of the phrase ("the best book", "a pretty girl", "the
      // best" alone), left to the noun-phrase rules.
      if (r.Puede(p, 'A') && TrasDeterminante(e, w)) {
        e->LetraPendiente = letraAntes;
        e->AcepcionPendiente = acepcionAntes;
        return 0;
      }
      if (ObtenerPalabrasExtraAcepcion(e, p, r.pendiente) > 0 && (w < 0 || r.LetraDe(w) != 'K') &&
          !(r.Puede(p, 'A') && r.Puede(p + 1, 'H')) &&
          UnirExpresionDePalabraAbierta(contexto, e, p)) {
        RestaurarInicioDeAnalisis(contexto, e);
        return 4;
      }
      const bool about =
          r.Texto(p, 0, "about") && (r.Puede(p + 1, 'A', 8) || r.Puede(p + 1, 'A', 5));
      if (about || (!r.Puede(p, 'G') &&
                    (!r.Puede(p, 'A') || !EsPalabraConGuion(e, p) || !r.Puede(p + 1, 'H')))) {
        return r.ConfirmarConPatron() ? 1 : 4;
      }
    }
    const int32_t v = e->VerboDeClausula;
    if (!r.Puede(p + 1, 'C') || v < 0 || v == e->VerboCopulativo || r.FraseNominalEn(p + 1)) break;
    if (!r.ConfirmarAdverbio()) return 4;
  }
  // After the run: a negation is placed by the verb it negates.
  if (ObtenerSubcategoriaAcepcion(e, p, r.pendiente) != 9) return 0;
  if (e->OrdenInvertido != 0 && r.Texto(p, r.pendiente, "not")) {
    const int32_t v = e->PosicionComplementoVerbal2;
    if (v >= 0) PonerModoDePersonaAcepcion(e, v, e->AcepcionElegida[v], 1);
    if (!ConfirmarPalabraSinCategoria(contexto, e)) return 4;
    PonerMarcaDeOrdenPrimeraAcepcion(e, r.Cursor(), 10);
    return 0;
  }
  if (!r.ConfirmarAdverbio() || r.Puede(r.Cursor(), 'F')) return 4;
  return 0;
}

}  // namespace parlino
