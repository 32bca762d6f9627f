/*
 * Reads an article with the "one" or the gerund after it and sets the Spanish reading.
 * TraducirUnicoMismo works in two calls: the first, at the article, confirms it, leaves the number
 * of "one" in the state and tries "the one man" and "the running water"; the second, with modo 1,
 * starts past the article and reads "the same one" or "one" as a pronoun. The answers are step
 * codes for the caller: 0 when no reading applies, and 5 when a Confirmar fails, though 5 has
 * other uses too.
 */
#include "qtxpro/engine/english_spanish/parse/ArticleOne.h"

#include <span>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/parse/NounCommitRules.h"
#include "qtxpro/engine/english_spanish/parse/ParseRuleSteps.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseComplementDispatcher.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/ThatAndClauseClosing.h"

namespace parlino {

namespace {

// Puede leaves the sense it found in e->AcepcionEncontrada, where a later Puede can replace it, so
// a sense needed later is copied at once. patron and sentidos belong to the caller and must hold
// kMaxLetrasDePatronDeSondeo + 1 entries each. The methods are const but write to the parse state
// through e.
struct Uno : PasosDeRegla {
  char* patron;
  uint8_t* sentidos;

  // "the one man": "one" before a singular noun phrase.
  int32_t Unico() const {
    const int32_t p = Cursor();
    int32_t fin = -1;
    // With "one" at 4, the phrase is sought from 6 when a comma or a 'B' stands at 5, otherwise
    // from 5. Its last word, fin, must be a noun of number 1; -1 sends the caller on to Gerundio.
    const bool trasComa = (Puede(p + 1, ',') || Puede(p + 1, 'B', 1)) && FraseNominalEn(p + 2, fin);
    if (!trasComa && !FraseNominalEn(p + 1, fin)) return -1;
    if (!Puede(fin, 'H') || ObtenerNumeroAcepcion(e, fin, e->AcepcionEncontrada) != 1) return -1;
    const uint8_t nombre = e->AcepcionEncontrada;
    const bool adjetivoTras = Puede(fin + 1, 'A') &&
                              !PuedeSerCategoriaConTiempoComparado(c, e, fin + 1, 'A', 20, 0) &&
                              !PuedeSerCategoriaConTiempoComparado(c, e, fin + 1, 'K', 3, 0);
    const bool nombreTras =
        Puede(fin + 1, 'H') && (!Puede(fin, 'H') || ObtenerTipoPluralAcepcion(e, fin, nombre) != 2);
    // Only a phrase of one word right after "one" passes: with p at 4, fin must be 5. Nothing is
    // confirmed on this exit.
    if ((adjetivoTras || nombreTras) && fin <= p + 1) {
      e->IndicadorUnoComparativo = 1;
      return 3;
    }
    uint8_t j = BuscarAcepcionPorTraduccion(e, p, "\xFAnico", 'A');
    if (j == kSinAcepcion) {
      Puede(fin, 'H');
      j = e->AcepcionEncontrada;
    }
    return Confirmar('A', j) ? 14 : 5;
  }

  // "one" as a pronoun: "the one who", "the one to do", "the one in the box".
  int32_t Pronombre() const {
    int32_t p = Cursor();
    // Copies the number that the earlier call found for "one" to the article's chosen sense, so
    // the two agree.
    const int32_t articulo = BuscarPalabraAnterior(e, p, 1);
    if (articulo >= 0) {
      PonerNumeroAcepcion(e, articulo, e->AcepcionElegida[articulo],
                          static_cast<uint8_t>(e->ValorFinDeComplemento2));
    }
    Puede(p, 'F');
    const uint8_t j = e->AcepcionEncontrada;
    const int32_t v = e->VerboDeClausula;
    uint8_t genero = 1;
    // After a reset both fields are -1 and so equal; v >= 0 keeps that from counting as a copula
    // and -1 from being used as an index.
    if (e->VerboCopulativo == v && v >= 0) {
      genero = ObtenerGeneroAcepcion(e, v, e->AcepcionElegida[v]);
    } else {
      e->PosicionComplementoVerbal = p;
    }
    PonerGeneroAcepcion(e, p, j, genero);
    if (AdmiteLecturaAnteTimes(c, e, p, 'F')) {
      DeterminarPersonaYNumeroDelSujeto(c, e, e->NivelDeSujetoActual,
                                        ObtenerNumeroConcordanciaAcepcion(e, p, j), genero,
                                        ObtenerNumeroAcepcion(e, p, j), p, j, p, 0);
    }
    if (!Confirmar('F', j)) return 5;

    // Confirmar moves the cursor on, so the place of "one" is kept for setting its translation
    // once the next word is known.
    const int32_t uno = p;
    p = Cursor();
    if (!Puede(p, 'G')) {
      char serie[kMaxLetrasDePatronDeSondeo + 1] = {};
      uint8_t sentidosSerie[kMaxLetrasDePatronDeSondeo + 1] = {};
      if (SerieDesde(p, e->ModoDeClausula, 6, serie, sentidosSerie) == 0) {
        PonerTraduccionAcepcion(e, uno, j, "que");
        return Puede(p, 'B', 2) ? 15 : 2;
      }
      PonerGeneroAcepcion(e, uno, j, 0);
      std::memcpy(patron, serie, sizeof(serie));
      std::memcpy(sentidos, sentidosSerie, sizeof(sentidosSerie));
      if (e->IndicadorClausulaConAdjetivo6 != 0) {
        // Taken back: the clause-complement rules commit it with what follows.
        e->PalabraActual = uno;
        // Letter and sense are put aside before the letter is cut, which makes "one" pending again
        // with the cursor back on it.
        e->LetraPendiente = e->LetrasAsignadas[uno];
        e->AcepcionPendiente = e->AcepcionElegida[uno];
        e->LetrasAsignadas[uno] = '\0';
        const int32_t r = ClasificarComplementoDeClausula(
            c, e, std::span<char>(patron, kMaxLetrasDePatronDeSondeo + 1),
            std::span<uint8_t>(sentidos, kMaxLetrasDePatronDeSondeo + 1), 0, 0,
            kMaxLetrasDePatronDeSondeo);
        if (r >= 1 && r <= 14) return r;
        // 15 is already the answer for "que" before a 'B' above, so the classifier's 15 and 16
        // move up to 16 and 17.
        if (r == 15) return 16;
        if (r == 16) return 17;
        return Gerundio();
      }
      switch (CerrarClausulaCondicional(c, e, patron, 0, kMaxLetrasDePatronDeSondeo, sentidos)) {
        case 1: return 2;
        case 2: return 8;
        case 3: return 7;
        case 4: return 5;
        case 5: return 6;
        case 6: return 4;
        default: return Gerundio();
      }
    }
    if (Texto(p, 0, "to") && EsVerboEnPresente(c, e, p + 1)) {
      PonerTraduccionAcepcion(e, uno, j, "que debe");
      // -2 is neither a word position nor the -1 of a free entry.
      e->PreposicionesPendientes[0] = -2;
      e->PosicionVerboDeClausula11 = 0;
      ActivarModoDeClausula(e, 0);
      return 10;
    }
    PonerTraduccionAcepcion(e, uno, j, "que est\xE1");
    return 5;
  }

  // A gerund between an article and a noun reads as an adjective: "the
  // running water".
  int32_t Gerundio() const {
    const int32_t p = Cursor();
    // 'M' is tested last because the next line reads its sense. A word that can also be a noun or
    // an adjective is left to other rules with 0.
    if (Puede(p, 'H') || Puede(p, 'A') || !Puede(p + 1, 'H') || !Puede(p, 'M')) return 0;
    const uint8_t j = e->AcepcionEncontrada;
    if (EsVerboConOracionQue(e, p, j)) return 0;
    if (ExpandirExpresionDividida(c, e, 1) || ExpandirExpresionDividida(c, e, 2)) return 0;
    PonerOpcionAdjetivalPrimeraAcepcion(e, p, 1);
    e->NivelesDeClausula[e->ProfundidadDeClausula].MarcoDeClausula.Tipo = 3;
    // The gerund's sense becomes a present, third person singular, before it is confirmed as a
    // verb: "running" goes on as "runs" would.
    PonerTiempoVerbalAcepcion(e, p, j, tiempo::kPresente);
    PonerPersonaAcepcion(e, p, j, 3);
    PonerNumeroAcepcion(e, p, j, 1);
    return Confirmar('K', j) ? 14 : 5;
  }
};

}  // namespace

// Only a call with modo other than 1 writes posicionDeArticulo: -1, or the article's position once
// found. A modo 1 call relies on the ValorFinDeComplemento2 left by the earlier one.
int32_t TraducirUnicoMismo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t modo,
                           char* letras, uint8_t* acepciones, int32_t& posicionDeArticulo) {
  if (estado == nullptr) return 0;
  Uno r{{contexto, estado}, letras, acepciones};
  TRegGlobalIng* e = estado;
  if (modo != 1) {
    e->IndicadorUnoComparativo = 0;
    e->IndicadorHaveLeft = 0;
    posicionDeArticulo = -1;
    const int32_t p = r.Cursor();
    if (!r.Puede(p, 'I')) return 0;
    e->ValorThenMaybeNeither = r.Texto(p, 0, "a") || r.Texto(p, 0, "an") ? 1 : 0;
    posicionDeArticulo = p;
    r.Puede(p, 'I');
    if (!r.ConfirmarHallada('I')) return 5;
    e->IndicadorHaveLeft = 1;
    // The noun phrase the article opens now has one; the that/which step
    // asks this of a feeling noun before a clause.
    e->ArticuloEnFrase = 1;

    const int32_t q = r.Cursor();
    if (!r.Puede(q, 'H') || !r.TextoHallado(q, "one")) return r.Gerundio();
    const uint8_t j = e->AcepcionEncontrada;
    const uint8_t numero = ObtenerNumeroAcepcion(e, q, j);
    e->ValorFinDeComplemento2 = numero;
    e->ModoDeClausulaPendiente = ObtenerNumeroConcordanciaAcepcion(e, q, j);
    // A plural skips "the one man". When Unico answers -1 the cursor is still on q, and Gerundio
    // then answers 0 because q can be a noun, so "one" stays unconfirmed.
    if (numero != 2) {
      if (const int32_t resultado = r.Unico(); resultado >= 0) return resultado;
    }
    return r.Gerundio();
  }
  e->IndicadorUnoComparativo = 0;
  const int32_t p = r.Cursor();
  if (r.Puede(p + 1, ',') || r.Puede(p + 1, 'N')) {
    // "the same one": "el mismo".
    uint8_t j = BuscarAcepcionPorTraduccion(e, p, "mismo", 'H');
    if (j == kSinAcepcion) {
      r.Puede(p, 'H');
      j = e->AcepcionEncontrada;
    }
    if (!r.Confirmar('H', j)) return 5;
    // Confirmar has moved the cursor, so Cursor() - 1 is the word just confirmed.
    AjustarSustantivoPartitivo(contexto, e, r.Cursor() - 1, j, 1);
    return 2;
  }
  return r.Pronombre();
}

}  // namespace parlino
