/*
 * Runs four separate checks on clauses under construction; two read the tree, one rewrites it and
 * one parses ahead with temporary nodes. They share the sentence state: a category test leaves the
 * reading it picked in LecturaSeleccionada, so a caller that needs that reading copies it before
 * the next test. Null arguments and tree shapes that do not fit give 0 or false.
 * ConvertirPreposicionEnExpresion makes its changes only after its shape tests pass, so a false
 * answer leaves the tree as it was.
 */
#include "qtxpro/engine/spanish_english/parser/ClauseBuildingChecks.h"

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/AgreeingNounChoice.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NonFiniteClauses.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/WordClassTests.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {
constexpr uint8_t kSinLectura = 255;  // the selection no reading has
}  // namespace

uint8_t BuscarUltimaPalabraVerbalTrasNucleo(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* frase,
                                            int32_t tipo, uint8_t indicadorC, uint8_t indicadorD) {
  if (e == nullptr || frase == nullptr || frase->Tipo != nodo::kFraseNominal) return 0;
  const TNodoEsp* grupo = nullptr;
  // No break here: when the phrase holds several noun groups, the last one is kept.
  for (const TNodoEsp* h = frase->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kGrupoNominal) grupo = h;
  }
  if (grupo == nullptr) return 0;
  // A group without a noun leaves nombre null, so the numbering loop does not run and the answer
  // is 0.
  const TNodoEsp* nombre = grupo->PrimerHijo;
  while (nombre != nullptr && nombre->Tipo != nodo::kSustantivo) nombre = nombre->Siguiente;
  const uint8_t clase = static_cast<uint8_t>(ObtenerGrupoDeTipoDeClausula(tipo));
  uint8_t ordinal = 0;
  uint8_t ultimo = 0;
  for (const TNodoEsp* h = nombre; h != nullptr; h = h->Siguiente) {
    // Counted before the verb test, so a word that is skipped still uses up its number and the
    // answer stays a position among the siblings.
    ++ordinal;
    // Asked of every subject the clause builder reads, at words that are
    // mostly no verb: a word not decided as one and with no verb reading has
    // no reading to judge, and the test would only clear the selection.
    if (!PalabraPuedeTenerLetra(e, h->PrimeraPalabra, 'J')) {
      // Clears the selection by hand, so the state looks the same as if the skipped test had run.
      e->LecturaSeleccionada = kSinLectura;
      continue;
    }
    uint8_t persona = 0;
    uint8_t marca = 0;
    if (PuedeSerVerboConcordante(ctx, e, h->PrimeraPalabra, frase, clase, persona, marca, indicadorC != 0,
                                 indicadorD != 0, tipo, false, -1, false)) {
      // Overwritten at each match: with the noun at 1 and agreeing words at 2 and 4, the answer is
      // 4.
      ultimo = ordinal;
    }
  }
  return ultimo;
}

bool ConvertirPreposicionEnExpresion(TRegGlobalEsp* e, TNodoEsp*& clausula, TNodoEsp*&, uint8_t n) {
  if (e == nullptr || clausula == nullptr) return false;
  TNodoEsp* frase = BuscarFrasePronominalDeClausula(e, clausula);
  TNodoEsp* preposicion = frase == nullptr ? nullptr : frase->PrimerHijo;
  if (preposicion == nullptr || preposicion->Tipo != nodo::kPreposicion || preposicion->Siguiente == nullptr ||
      preposicion->Siguiente->Tipo != nodo::kGrupoNominal) {
    return false;
  }
  // Built before the phrase is shortened, because it starts at the phrase's old first word, which
  // is overwritten below.
  TNodoEsp* expresion = CrearNodoDeExpresion(e, frase->PrimeraPalabra, -1, 0, n + 1);
  InsertarHijoEnPosicion(clausula, expresion, 1);
  frase->PrimerHijo = preposicion->Siguiente;
  frase->PrimeraPalabra = frase->PrimerHijo->PrimeraPalabra;
  // The noun group, now the phrase's first child, still hangs on the preposition's sibling link.
  // Cut that link before freeing the list, or the group goes with it.
  preposicion->Siguiente = nullptr;
  preposicion->Padre = nullptr;
  LiberarListaDeNodos(e, preposicion);
  return true;
}

namespace {

// The end is exclusive: a node starting at word 5 with 3 words gives 8.
int32_t PosicionTrasNodo(const TNodoEsp* n) { return n->PrimeraPalabra + ContarPalabrasDeNodo(n); }

// Clause types whose verb may be the adjective-taking noun of a group read
// at the clause's first word.
bool TipoQueCedeAGrupoConAdjetivo(int32_t t) {
  return (t >= 2 && t <= 8) || t == 11 || t == 12 || t == 14 || t == 15 || t == 17 || (t >= 19 && t <= 21) ||
         t == 26 || t == 28 || t == 30 || t == 32 || t == 33;
}

}  // namespace

bool PrefiereGrupoNominalAClausula(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* clausula,
                                   TNodoEsp* grupo) {
  if (e == nullptr || clausula == nullptr || grupo == nullptr) return false;
  const int32_t tipo = clausula->TipoDePatron;
  const int32_t finClausula = PosicionTrasNodo(clausula);
  const int32_t finGrupo = PosicionTrasNodo(grupo);
  // With both ending at 8, an implicit clause of type 1 or 2 already gives way; one of types 10 to
  // 12 gives way only when the group ends at 9 or later.
  if (finGrupo >= finClausula && ((EsTipoDeClausula1a2(tipo) && clausula->Implicito != 0) ||
                                  (finClausula < finGrupo && EsTipoDeClausula10a12(tipo)))) {
    return true;
  }
  if (clausula->Tipo != nodo::kClausula || !TipoQueCedeAGrupoConAdjetivo(tipo)) return false;
  const TNodoEsp* v = BuscarVerboDeClausula(clausula);
  const TNodoEsp* n = grupo->PrimerHijo;
  if (v == nullptr || v->PalabraReferencia != -1 || n == nullptr || n->Tipo != nodo::kSustantivo ||
      v->Siguiente == nullptr) {
    return false;
  }
  TNodoEsp* construccion = v->Siguiente->PrimerHijo;
  if (construccion == nullptr) return false;
  // The node after the verb must open with an adverbial or with a phrase whose determiner type is
  // 0; any other opening keeps the clause.
  const bool sinDeterminante = (construccion->Tipo == nodo::kFraseNominal || construccion->Tipo == nodo::kFrasePronominal) &&
                               ObtenerTipoDeDeterminanteDeFrase(e, construccion) == 0;
  if (construccion->Tipo != nodo::kAdverbial && !sinDeterminante) return false;
  if (construccion->PrimerHijo == nullptr) return false;
  const int32_t a = construccion->PrimerHijo->PrimeraPalabra;
  if (!PalabraPuedeSerCategoria(ctx, e, a, 'A', 0)) return false;
  // Copied at once: the field is shared, and a later category test can overwrite it.
  const uint8_t adjetivo = e->LecturaSeleccionada;
  // Lower levels are more usual, so a verb at level 1 against a noun at level 2 keeps the clause.
  // Equal levels go on to the tests below.
  if (ObtenerNivelDeLectura(e, v->PrimeraPalabra, v->LecturaElegida) <
      ObtenerNivelDeLectura(e, n->PrimeraPalabra, n->LecturaElegida)) {
    return false;
  }
  const int32_t w = n->PrimeraPalabra;
  // A lambda, so the agreement search runs only after the cheaper condition before it has passed.
  const auto concuerda = [&] {
    return HaySustCompatibleNumGen(ctx, e, w, 'H', ObtenerNumeroDeFormaDeLectura(e, a, adjetivo),
                                   ObtenerGeneroDeFormaDeLectura(e, a, adjetivo), 0, 0, nullptr, 0, 0, 0, 0);
  };
  if (TerminaFormaEspanolaDeLecturaEn(e, w, n->LecturaElegida, 1, "a") && concuerda()) return true;
  if (TiposSemanticosCompatibles(ObtenerTipoSemanticoDeLectura(e, w, n->LecturaElegida),
                                 ObtenerGeneroDeLectura(e, a, adjetivo)) &&
      concuerda()) {
    return true;
  }
  // This route asks for no agreement: a verb of subcategory below 8, with no antecedent object and
  // outside types 10 to 12, is enough to take the group.
  if (ObtenerSubcategoriaDeLectura(e, v->PrimeraPalabra, v->LecturaElegida) < 8 && v->ObjetoAntecedente == nullptr &&
      !EsTipoDeClausula10a12(tipo)) {
    return true;
  }
  // For types without subject or object, a value of 2 or of 5 and more takes the group; 0, 1, 3
  // and 4 keep the clause.
  const uint8_t rasgo = ObtenerRasgoDeSubcategoriaDeLectura(e, a, adjetivo);
  return !EsTipoDeClausulaConSujetoUObjeto(tipo) && rasgo != 0 && rasgo != 1 && rasgo != 3 && rasgo != 4;
}

bool PuedeSeguirInfinitivoDePatron8(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t posicion,
                                    const TArgumentosDeClausula& a, int32_t palabra, uint8_t lectura,
                                    uint8_t pasada) {
  if (e == nullptr) return false;
  // The wrapper owns the temporary verb, and the arguments only borrow its pointer. The verb
  // therefore outlives the recognizer call and the freeing of the clause that may refer to it.
  TNodoPropio verbo(e, CrearNodoVerbo(e, palabra, lectura, 1));
  TArgumentosDeInfinitiva inf;
  inf.VerboRector = verbo.get();
  inf.TipoDeClausula = 8;
  inf.ModoRelativo = a.ModoRelativo;
  inf.IndicadorDeReconocedor = a.IndicadorDeReconocedor;
  inf.Antecedente = a.Antecedente;
  inf.Pasada = pasada;
  inf.Reflexivo = EsVerboConCliticoReflexivo(e, palabra, lectura);
  inf.Nivel = a.Nivel + 1;
  TNodoEsp* clausula = nullptr;
  const bool hay = ReconocerClausulaDeInfinitivo(ctx, e, posicion, inf, clausula) && clausula != nullptr;
  // The clause was built only to learn whether it exists, so it is released whatever the answer.
  LiberarListaDeNodos(e, clausula);
  return hay;
}

}  // namespace parlino
