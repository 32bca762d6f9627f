/*
 * Decides whether the words after a verb complete its clause, with one rule for the types that
 * need a noun phrase there and one for the types that do not. Both drive a TReglaDeClausula: they
 * collect complements from its position, accept once Parada holds, and otherwise look at the words
 * left over to see whether these speak against the pattern. Noun groups read only for such a look
 * are freed before the rule answers, while what is kept goes into the rule's group. Exits go
 * through Exito or Fallo, which settle what becomes of that group.
 */
#include "qtxpro/engine/spanish_english/parser/ClauseRulesTypes5To15.h"

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRulesTypes1To4.h"
#include "qtxpro/engine/spanish_english/parser/NounGroupRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_english/parser/PronounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingTests.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {

// Reads at a position given by the caller and leaves the rule's own position alone, which makes it
// fit for looking ahead. The caller owns the node; the agreement result is dropped.
TNodoEsp* GrupoNominalEn(const TContextoDeClausula& c, int32_t posicion) {
  TArgumentosDeGrupoNominal a;
  a.Nivel = c.Nivel;
  TConcordanciaDeGrupo concordancia;
  TNodoEsp* n = nullptr;
  if (!ReconocerGrupoNominal(c.Contexto, c.Estado, posicion, a, n, concordancia)) n = nullptr;
  return n;
}

// Narrower than the pronoun test in HayFraseNominalOPronombreEnPosicion: subcategory 2 passes
// there but not here.
bool PuedeSerPronombreNoPersonal(const TContextoDeClausula& c, int32_t posicion) {
  return PalabraPuedeSerCategoriaConSubcategoriaEntre(c.Contexto, c.Estado, posicion, 'F', 3, 20);
}

// Type 7 with a transitive verb whose expression's words were just taken:
// the pronoun phrase after them.
void PronombreDeTransitivo(TReglaDeClausula& r) {
  // Finding no pronoun phrase is not a failure; the rule goes on without one.
  const TNodoEsp* v = r.c.Verbo;
  if (r.c.TipoDeClausula != 7 || ObtenerSubcategoriaDeLectura(r.e, v->PrimeraPalabra, v->LecturaElegida) != 1) return;
  if (TNodoEsp* p = r.FrasePronominal(); p != nullptr) r.Agregar(p);
}

}  // namespace

// True can come with a nil `frase`, when only the pronoun test passed. A group that is found
// belongs to the caller.
bool HayFraseNominalOPronombreEnPosicion(const TContextoDeClausula& c, int32_t posicion,
                                         TNodoEsp*& frase) {
  frase = GrupoNominalEn(c, posicion);
  if (frase != nullptr) return true;
  return PalabraPuedeSerCategoriaConSubcategoriaMayorQue(c.Contexto, c.Estado, posicion, 'F', 1);
}

bool CompletarClausulaTipos5_7_12_15(const TContextoDeClausula& c, int32_t posicion,
                                     TNodoEsp*& salida) {
  TReglaDeClausula r(c, posicion);
  TNodoEsp* conA = nullptr;
  // The answer of Recoger is not used: what fails the rule is an "a"-phrase handed back in conA.
  r.Recoger(0, 1, 0, conA);
  if (conA != nullptr) return r.Fallo(salida);
  TNodoEsp* frase = nullptr;
  if (r.Parada()) {
    // The object stands between two agreeing verbs; a group-2 clause has its
    // group checked against the verb right after it.
    frase = r.FraseNominal(EsTipoDeClausula13a15(c.TipoDeClausula) ? 1 : 0);
    if (frase == nullptr) return r.Fallo(salida);
    // The phrase is not in the group yet, so the position moves past it just for the Parada test
    // and is put back before Agregar.
    const int32_t guardada = r.pos;
    r.pos += ContarPalabrasDeNodo(frase);
    const bool sigue = r.Parada();
    r.pos = guardada;
    if (!sigue) {
      LiberarListaDeNodos(r.e, frase);
      return r.Fallo(salida);
    }
  } else {
    const TNodoEsp* v = c.Verbo;
    // With reference word 4 and a count of 3, this holds only at position 6.
    if (c.Pasada == 1 && v->PalabraReferencia >= 0 &&
        v->PalabraReferencia + ObtenerContadorDeLectura(r.e, v->PrimeraPalabra, v->LecturaElegida) == r.pos + 1) {
      PronombreDeTransitivo(r);
    }
    if (r.ExpresionTerminaAqui()) return r.Fallo(salida);
    frase = r.FraseNominal();
    if (frase == nullptr) return r.Fallo(salida);
  }
  r.Agregar(frase);
  if (!r.reexaminado && c.Verbo->PalabraReferencia == -1 && r.Reexaminar()) PronombreDeTransitivo(r);
  r.Recoger(0, 0, 0, conA);
  if (conA != nullptr) return r.Fallo(salida);
  if (r.Parada()) return r.Exito(salida);
  // When set, a further noun group or pronoun left after the object does not fail the rule.
  const bool tolerante = c.IndicadorF != 0 || c.Pasada == 1;
  bool trasA = false;
  TNodoEsp* otra = nullptr;
  // The group after "a" is tried first. One found there counts against the clause even when it is
  // temporal, whereas a group directly at the position does so only when it is not.
  if (PalabraPuedeSerCategoriaConForma(r.ctx, r.e, r.pos, 'G', 0, {"a"})) {
    otra = GrupoNominalEn(c, r.pos + 1);
    trasA = otra != nullptr;
  }
  if (otra == nullptr) otra = GrupoNominalEn(c, r.pos);
  if (otra != nullptr && (trasA || EsFraseTemporal(r.e, otra) == 0)) {
    // Asked before the group is freed, as the test reads the node.
    const bool loQue = EsLoMasRelativo(r.e, otra) != 0;
    LiberarListaDeNodos(r.e, otra);
    if (loQue || tolerante) return r.Exito(salida);
    return r.Fallo(salida);
  }
  // Only a temporal group standing directly at the position gets here; it is kept as a time
  // phrase, and a pronoun phrase after it still fails a strict attempt.
  if (otra != nullptr) {
    otra->Tipo = kFraseDeTiempo;
    r.Agregar(otra);
    if (r.Parada()) return r.Exito(salida);
    if (!tolerante) {
      if (TNodoEsp* p = r.FrasePronominal(); p != nullptr) {
        LiberarListaDeNodos(r.e, p);
        return r.Fallo(salida);
      }
    }
    return r.Exito(salida);
  }
  if (!tolerante &&
      (PuedeSerPronombreNoPersonal(c, r.pos) ||
       (PalabraPuedeSerCategoriaConForma(r.ctx, r.e, r.pos, 'G', 0, {"a"}) &&
        PuedeSerPronombreNoPersonal(c, r.pos + 1)))) {
    return r.Fallo(salida);
  }
  return r.Exito(salida);
}

bool CompletarClausulaTipos6_8a11_13_14(const TContextoDeClausula& c, int32_t posicion,
                                         TNodoEsp*& salida) {
  TReglaDeClausula r(c, posicion);
  TNodoEsp* v = c.Verbo;
  // Comes before the subcategory is read and PalabraReferencia is tested again, so both see the
  // verb as it stands after any growth.
  if (v->PalabraReferencia == -1) r.Reexaminar();
  const uint8_t sub = ObtenerSubcategoriaDeLectura(r.e, v->PrimeraPalabra, v->LecturaElegida);
  if (c.TipoDeClausula == 6 && v->PalabraReferencia >= 0 && sub == 1) {
    if (TNodoEsp* p = r.FrasePronominal(); p != nullptr) r.Agregar(p);
  }
  TNodoEsp* conA = nullptr;
  r.Recoger(0, 0, 0, conA);
  if (conA != nullptr) return r.Fallo(salida);
  if (r.Parada()) return r.Exito(salida);
  if (c.IndicadorF != 0 || c.IndicadorG != 0) return r.Exito(salida);
  TNodoEsp* prueba = nullptr;
  if (HayFraseNominalOPronombreEnPosicion(c, r.pos, prueba)) {
    LiberarListaDeNodos(r.e, prueba);
    TNodoEsp* frase = r.FraseNominal();
    // Reached when the look-ahead passed but no noun phrase can be read, as with a lone pronoun;
    // the preposition test below is then skipped.
    if (frase == nullptr) return r.Exito(salida);
    if (EsFraseTemporal(r.e, frase) == 0) {
      // A subject placed after the verb belongs to another pattern.
      uint8_t persona = 0;
      uint8_t marca = 0;
      // Only the yes or no of the agreement test is wanted, so the selected reading is put back
      // afterwards.
      const uint8_t guardada = r.e->LecturaSeleccionada;
      const bool concuerda = PuedeSerVerboConcordante(
          r.ctx, r.e, v->PrimeraPalabra, frase, static_cast<uint8_t>(ObtenerGrupoDeTipoDeClausula(c.TipoDeClausula)),
          persona, marca, true, false, c.TipoDeClausula, false, -1, false);
      r.e->LecturaSeleccionada = guardada;
      LiberarListaDeNodos(r.e, frase);
      if (concuerda) return r.Fallo(salida);
    } else {
      LiberarListaDeNodos(r.e, frase);
    }
  }
  TNodoEsp* termino = nullptr;
  if (ReconocerTerminoDePreposicion(r.ctx, r.e, r.pos, r.ExpresionTerminaAqui(), c.Nivel, termino) &&
      termino != nullptr) {
    const bool loQue = EsLoMasRelativo(r.e, termino) != 0;
    LiberarListaDeNodos(r.e, termino);
    if (EsPronominalLectura(r.e, v->PrimeraPalabra, v->LecturaElegida) &&
        PalabraPuedeSerCategoriaConForma(r.ctx, r.e, r.pos, 'F', 0, {"uno mismo"})) {
      TNodoEsp* inciso = CrearNodo(r.e, nodo::kRelativaQuienComo, 0);
      // At position 8 the hidden phrase spans words 8 and 9, and the pronoun inside it covers only
      // word 8, with the reading selected at that point.
      inciso->PrimeraPalabra = r.pos;
      inciso->UltimaPalabra = r.pos + 1;
      inciso->Oculto = 1;
      TNodoEsp* pronombre = CrearNodo(r.e, nodo::kPronombre, 0);
      pronombre->PrimeraPalabra = pronombre->UltimaPalabra = r.pos;
      pronombre->LecturaElegida = r.e->LecturaSeleccionada;
      pronombre->Oculto = 1;
      AgregarHijo(inciso, pronombre);
      AgregarHijo(r.Grupo(), inciso);
      r.pos += 1;
      return r.Exito(salida);
    }
    // Any other preposition term left over fails the rule, unless EsLoMasRelativo accepted it.
    if (loQue) return r.Exito(salida);
    return r.Fallo(salida);
  }
  return r.Exito(salida);
}

}  // namespace parlino
