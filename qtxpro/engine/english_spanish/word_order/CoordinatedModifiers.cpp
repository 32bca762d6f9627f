/*
 * Makes the first part of a coordinated target clause agree with the noun that closes the clause.
 * The last 'B' word splits it: ColocarAdjetivosDeClausula handles what follows, and the walk here
 * inflects what precedes and sets articles where no determiner is in force.
 */
#include "qtxpro/engine/english_spanish/word_order/CoordinatedModifiers.h"

#include "qtxpro/engine/english_spanish/word_order/AdjectivePlacement.h"
#include "qtxpro/engine/english_spanish/word_order/TargetAgreement.h"
#include "qtxpro/engine/english_spanish/word_order/TargetOrderQueries.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordWriters.h"

namespace parlino {

void ConcordarCoordinacionConUltimoNombre(TArchivosDiccionario* contexto, TRegGlobalIng* e,
                                          int32_t clausula, uint8_t rerun, uint8_t& primera) {
  const int32_t inicio = e->NivelesDeClausula[clausula].InicioDeClausula;
  const int32_t fin = FinDeClausulaDestino(e, clausula);
  if (!ClausulaEnDestino(e, inicio, fin) || LetraDe(e, fin) != 'H') return;
  uint8_t numero = 1;
  uint8_t genero = 1;
  uint8_t masculino = 0;
  ObtenerGeneroNumeroDestino(e, fin, numero, genero, masculino);

  // Searching backwards makes the last 'B' the split; one at inicio itself is rejected, since no
  // first member would precede it.
  int32_t conjuncion = fin - 1;
  while (conjuncion > inicio && LetraDe(e, conjuncion) != 'B') --conjuncion;
  if (conjuncion <= inicio) return;

  ColocarAdjetivosDeClausula(contexto, e, clausula, conjuncion + 1, fin, 1, 0, rerun, primera);

  // A possessive-like pronoun just before the clause that may still be read
  // as an adjective ("his red and green cars") belongs to the first member.
  int32_t v = inicio < 0 ? 0 : inicio;
  if (v > 0 && LetraDe(e, v - 1) == 'F' && e->LetraLexica[v - 1] == kLetraAbierta &&
      PuedeSerCategoria(contexto, e, v - 1, 'A', 0)) {
    --v;
  }
  // Position of the determiner in force, -1 for none. With "his" at 0 and "red" at 1, v becomes 0,
  // "his" sets this to 0 and "red" gets no article.
  int32_t determinante = -1;
  for (int32_t r = v; r <= conjuncion; ++r) {
    switch (LetraDe(e, r)) {
      case 'I':
      case 'F':
        ConcordarPalabraDestino(contexto, e, r, numero, genero, masculino, 0);
        determinante = r;
        break;
      case 'A': {
        ConcordarPalabraDestino(contexto, e, r, numero, genero, masculino, 0);
        const int32_t sub = SubcategoriaDe(e, r);
        // Subcategories 2 to 5 and 7 to 9 count as determiners, so the test below already skips
        // the article on this same word.
        if (sub > 1 && sub < 10 && sub != 6) determinante = r;
        if (determinante == -1) FijarArticuloDePalabra(e, r, numero, genero);
        break;
      }
      // A noun is not inflected here; it closes its group, so a following adjective may take an
      // article again.
      case 'H':
        if (determinante == -1) FijarArticuloDePalabra(e, r, numero, genero);
        e->MarcasDeDestino4[r] = 1;
        determinante = -1;
        break;
      default:
        determinante = -1;
        break;
    }
  }
}

}  // namespace parlino
