/*
 * Finishes one clause of the Spanish target order at a time. The dispatcher first disposes of any
 * preposition text left waiting in the clause's level record, then applies the coordination and
 * copula agreement steps, and last picks one word-order rule by the clause's type number. The
 * waiting text and its mark live in the shared sentence state and are cleared once handled, so a
 * second pass over the same clause finds nothing to place. Choosing the word that receives the
 * text relies on the source letters, the chosen senses and the end of the preceding clause.
 */
#include "qtxpro/engine/english_spanish/word_order/TargetClauseRules.h"

#include <string>

#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/phrases/RelativePronounOutput.h"
#include "qtxpro/engine/english_spanish/word_order/AdjectivePlacement.h"
#include "qtxpro/engine/english_spanish/word_order/ComparisonClauses.h"
#include "qtxpro/engine/english_spanish/word_order/CoordinatedModifiers.h"
#include "qtxpro/engine/english_spanish/word_order/CopulaPredicateAgreement.h"
#include "qtxpro/engine/english_spanish/word_order/DegreeArticleOrder.h"
#include "qtxpro/engine/english_spanish/word_order/NounGroupRule.h"
#include "qtxpro/engine/english_spanish/word_order/OfHowVerbFirst.h"
#include "qtxpro/engine/english_spanish/word_order/PossessiveOrder.h"
#include "qtxpro/engine/english_spanish/word_order/QuantityGroup.h"
#include "qtxpro/engine/english_spanish/word_order/TargetOrderQueries.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordWriters.h"
#include "qtxpro/engine/english_spanish/word_order/VerbFirstClause.h"

namespace parlino {

// Removes at most one article and then returns. The contractions are tried first and lose only
// their last letter, so "del que" becomes "de que" and "al" becomes "a".
void QuitarArticuloDeTexto(TTira& texto) {
  std::string t = TextoDe(texto);
  // "del" and "al" are contractions only as whole words: "delante de" and
  // "alrededor de" carry no article to remove.
  auto empiezaConPalabra = [&t](const char* palabra, std::size_t n) {
    return t.size() >= n && CompararInicioConApostrofos(t.c_str(), palabra, static_cast<int32_t>(n)) == 0 &&
           (t.size() == n || t[n] == ' ');
  };
  if (empiezaConPalabra("del", 3)) {
    texto.AssignString(t.substr(0, 2) + t.substr(3));
    return;
  }
  if (empiezaConPalabra("al", 2)) {
    texto.AssignString(t.substr(0, 1) + t.substr(2));
    return;
  }
  // Each article carries its leading space, so one that opens the text is not matched. The end
  // test keeps " la" from cutting "con las" down to "con s": the character after the match is "s",
  // neither a space nor the end of the text.
  for (const std::string articulo : {" el", " los", " las", " la", " lo"}) {
    for (std::size_t p = t.find(articulo); p != std::string::npos; p = t.find(articulo, p + 1)) {
      const std::size_t fin = p + articulo.size();
      if (fin == t.size() || t[fin] == ' ') {
        texto.AssignString(t.substr(0, p) + t.substr(fin));
        return;
      }
    }
  }
}

// Looks for the antecedent in the nearest earlier clause whose start is not past its end, skipping
// empty ones. If the walk reaches clause 0, no antecedent is taken and the word stays as it is.
void PonerQuienSiAntecedentePersonal(TRegGlobalIng* e, int32_t clausula, int32_t palabra) {
  int32_t d = clausula - 1;
  while (d > 0 && e->NivelesDeClausula[d].InicioDeClausula > e->NivelesDeClausula[d].FinDeClausula) {
    --d;
  }
  // A word translated as plain "que" is left alone, even when the antecedent clause carries the
  // personal mark.
  if (EnOrdenDestino(e, palabra) &&
      EsTraduccionAcepcion(e, OrigenDe(e, palabra), SentidoDe(e, palabra), "que")) {
    return;
  }
  if (d > 0 && e->NivelesDeClausula[d].MarcaDeNivel != 0) CambiarQueAQuien(e, palabra);
}

namespace {

// The pending text of a relative clause: where it goes and what it becomes.
void ResolverTextoPendiente(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t clausula) {
  TNivelDeClausula& nivel = e->NivelesDeClausula[clausula];
  TTira& texto = nivel.TextoDeNivel;
  bool escribir = true;
  int32_t v = nivel.InicioDeClausula;
  const int32_t relativa = nivel.MarcoDeClausula.Posicion;
  auto terminar = [&]() {
    texto.AssignPChar("");
    nivel.MarcoDeClausula.MarcaDeArticulo = 0;
  };
  // A recorded position for the relative settles the matter: the text goes there with its article
  // intact, and none of the searches below run.
  if (relativa >= 0) {
    PonerPreposicionAntes(e, relativa, 1, TextoDe(texto));
    PonerQuienSiAntecedentePersonal(e, clausula, relativa);
    terminar();
    return;
  }
  // Used for a word ahead of the clause start. The article goes first, so a pending "del" is
  // written as "de".
  auto escribirAntes = [&](int32_t palabra) {
    QuitarArticuloDeTexto(texto);
    PonerPreposicionAntes(e, palabra, 1, TextoDe(texto));
    texto.AssignPChar("");
    nivel.MarcoDeClausula.MarcaDeArticulo = 0;
  };
  const auto subElegida = [e](int32_t w) {
    return ObtenerSubcategoriaAcepcion(e, w, e->AcepcionElegida[w]);
  };
  // Two layouts put the receiving 'C' word of subcategory 5 before the clause: two words back with
  // a blank letter between them, or directly before the start when the clause type is 24.
  if (v > 1 && e->LetrasAsignadas[v - 1] == ' ' && e->LetrasAsignadas[v - 2] == 'C' &&
      subElegida(v - 2) == 5) {
    escribirAntes(v - 2);
  } else if (v > 1 && nivel.MarcoDeClausula.Tipo == 24 && e->LetrasAsignadas[v - 1] == 'C' &&
             subElegida(v - 1) == 5) {
    escribirAntes(v - 1);
  } else if (v > 0 && InglesElegido(e, v - 1, "whom")) {
    escribirAntes(v - 1);
    // The number of the chosen sense decides the form: 2 gives "quienes", any other value "quien".
    const int32_t j = e->AcepcionElegida[v - 1];
    PonerTraduccionAcepcion(e, v - 1, j, ObtenerNumeroAcepcion(e, v - 1, j) == 2 ? "quienes" : "quien");
  } else if (PuedeSerCategoriaConSubcategoriaMayor(contexto, e, v, 'F', 2)) {
    QuitarArticuloDeTexto(texto);
  } else if (clausula > 1) {
    // With no receiving word found so far, the last word of the preceding clause is tested by its
    // first English sense. A "that", "who", "which" or "what" there becomes the place for the
    // text, and "what" also drops the article.
    const int32_t fin = e->NivelesDeClausula[clausula - 1].FinDeClausula;
    if (EsTextoInglesAcepcion(e, fin, 0, "that") || EsTextoInglesAcepcion(e, fin, 0, "who") ||
        EsTextoInglesAcepcion(e, fin, 0, "which")) {
      v = fin;
    } else if (EsTextoInglesAcepcion(e, fin, 0, "what")) {
      v = fin;
      QuitarArticuloDeTexto(texto);
    } else {
      // Without such a word the place stays at the clause start, and a text other than "a" is
      // written only if a relative stands there.
      escribir = EsRelativoQueOQuien(e, v);
    }
    // Steps back from a 'K' word to the 'F' just before it, so that the preposition precedes the
    // pair instead of splitting it.
    if (v > 0 && e->LetrasAsignadas[v] == 'K' && e->LetrasAsignadas[v - 1] == 'F') --v;
    if (e->LetrasAsignadas[v] == 'F' && InglesElegido(e, v, "they")) {
      e->AcepcionElegida[v] = 0;
      e->AcepcionesDestino[v] = 0;
    }
  }
  if (PuedeSerCategoria(contexto, e, v, 'I', 0) &&
      (v == 0 || (LetraDe(e, v - 1) != 'H' && LetraDe(e, v - 1) != 'F'))) {
    QuitarArticuloDeTexto(texto);
  }
  const std::string t = TextoDe(texto);
  if (!IgualesSinMayusculas(t.c_str(), "a")) {
    if (InglesDe(e, v, "all") && LetraDe(e, v) == 'B' &&
        IgualesSinMayusculas(TraduccionDe(e, v), "todo lo que")) {
      PonerTraduccionAcepcion(e, OrigenDe(e, v), SentidoDe(e, v), ("todo " + t + " lo que").c_str());
      escribir = false;
    }
    if (escribir) PonerPreposicionAntes(e, v, 1, t.c_str());
  } else {
    // A pending "a" is skipped when the translation is empty or already begins with "a ", which
    // avoids a doubled "a a quien". This branch does not consult the write flag.
    const std::string traduccion = TraduccionDe(e, v);
    if (!traduccion.empty() && CompararInicioConApostrofos(traduccion.c_str(), "a ", 2) != 0) {
      PonerPreposicionAntes(e, v, 1, t.c_str());
    }
  }
  // The check for "quien" uses the original clause start, not the place the search may have moved
  // to.
  PonerQuienSiAntecedentePersonal(e, clausula, nivel.InicioDeClausula);
  terminar();
}

}  // namespace

void AplicarReglasDeClausulaDestino(TArchivosDiccionario* contexto, TRegGlobalIng* e,
                                    int32_t clausula, uint8_t rerun, uint8_t& primeraClausula) {
  TNivelDeClausula& nivel = e->NivelesDeClausula[clausula];
  // Set on every call, even for a clause without a start, so an index from an earlier clause does
  // not linger. Zero means no pending text, which is why clause 0 never has any resolved.
  e->IndiceDeClausulaRelativa = nivel.MarcoDeClausula.MarcaDeArticulo != 0 ? clausula : 0;
  if (nivel.InicioDeClausula == -1) return;
  if (e->IndiceDeClausulaRelativa > 0) ResolverTextoPendiente(contexto, e, clausula);

  const int32_t inicio = nivel.InicioDeClausula;
  const int32_t fin =
      nivel.FinDeClausula == kFinDeClausulaAbierta ? ContarPalabrasDestino(e) - 1 : nivel.FinDeClausula;
  // Repeats the "a" after each comma and each "and" in the clause, as in "a Juan y a María". The
  // conjunction is recognised by the first sense of its source word, whatever sense was chosen.
  if (nivel.MarcoDeClausula.Dato2 != 0) {
    for (int32_t k = inicio; k <= fin && k <= kUltimaPalabra; ++k) {
      if (LetraDe(e, k) == ',' ||
          (LetraDe(e, k) == 'B' && EsTextoInglesAcepcion(e, OrigenDe(e, k), 0, "and"))) {
        PonerTextoDespues(e, k, 2, "a");
      }
    }
  }
  // Both recorded positions must be present, since a negative one means there is no pair to make
  // agree. Agreement is settled here, before the clause's own rule below can reorder words.
  const auto& copula = nivel.PosicionesDeNivel;
  if (copula[0] >= 0 && copula[1] >= 0) {
    ConcordarPredicadoDeCopula(contexto, e, clausula, copula[0], copula[1]);
  }
  ConcordarDemostrativoConNombrePredicativo(contexto, e, inicio, fin);
  // Types without a case pass through with no reordering. Several cases share the general
  // placement routine and differ only in its two flags: 1 and 0 for types 0 and 2, 0 and 0 for
  // type 5, 1 and 1 for types 7 and 8.
  switch (nivel.MarcoDeClausula.Tipo) {
    case 0:
    case 2:
      AplicarColocacionDeClausula(contexto, e, clausula, 1, 0, rerun, primeraClausula);
      break;
    case 1:
      OrdenarGrupoDeCantidad({contexto, e, clausula}, 0);
      break;
    case 3:
      OrdenarClausulaConVerboDelante(contexto, e, clausula, rerun, primeraClausula);
      break;
    case 5:
      AplicarColocacionDeClausula(contexto, e, clausula, 0, 0, rerun, primeraClausula);
      break;
    case 6:
      AdelantarArticuloDeGrado(contexto, e, clausula, rerun, primeraClausula);
      break;
    case 7:
      AplicarColocacionDeClausula(contexto, e, clausula, 1, 1, rerun, primeraClausula);
      break;
    case 8:
      // The order of the two calls matters in the combined cases: type 8 moves its "of" phrase
      // after the general placement, while types 22 and 24 do their own step first and let the
      // placement work on the result.
      AplicarColocacionDeClausula(contexto, e, clausula, 1, 1, rerun, primeraClausula);
      MoverFraseConOf(e, clausula);
      break;
    case 10:
      ColocarAdjetivosDeComparacion(contexto, e, clausula, rerun, 1, 0);
      break;
    case 13:
      ReordenarSeDiceQue(e, clausula);
      break;
    case 20:
      OrdenarGrupoNominalDeClausula(contexto, e, clausula);
      break;
    case 21:
      ConcordarCoordinacionConUltimoNombre(contexto, e, clausula, rerun, primeraClausula);
      break;
    case 22:
      OrdenarHowAdjetivo(contexto, e, clausula);
      AplicarColocacionDeClausula(contexto, e, clausula, 1, 0, rerun, primeraClausula);
      break;
    case 23:
      OrdenarPosesivo(contexto, e, clausula, rerun, primeraClausula);
      break;
    case 24:
      AdelantarVerboDeClausula(e, clausula);
      AplicarColocacionDeClausula(contexto, e, clausula, 1, 0, rerun, primeraClausula);
      break;
    case 25:
      OrdenarPosesivoConCantidad(contexto, e, clausula, rerun, primeraClausula);
      break;
    default:
      break;
  }
}

}  // namespace parlino
