/*
 * Reorders the target words of one noun group so that the head comes first and its modifiers
 * follow. A walk from right to left takes the first noun it meets as the head, makes the other
 * words agree and finds where the group begins. The quantity adjective, article and determiner are
 * then settled at that place, the head is moved there, and the modifiers behind it get their
 * prepositions.
 */
#include "qtxpro/engine/english_spanish/word_order/NounGroupRule.h"

#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/english_spanish/word_order/TargetAgreement.h"
#include "qtxpro/engine/english_spanish/word_order/TargetOrderQueries.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordOrder.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordWriters.h"

namespace parlino {

void OrdenarGrupoNominalDeClausula(TArchivosDiccionario* contexto, TRegGlobalIng* e,
                                   int32_t clausula) {
  const int32_t inicio = e->NivelesDeClausula[clausula].InicioDeClausula;
  const int32_t fin = FinDeClausulaDestino(e, clausula);
  if (!ClausulaEnDestino(e, inicio, fin)) return;
  auto concordar = [&](int32_t k, const TLecturaDestino& l) { ConcordarConLectura(contexto, e, k, l); };

  TLecturaDestino delNucleo;
  TLecturaDestino actual;
  int32_t nucleo = -1;
  int32_t ultimoNombre = -1;
  int32_t adjetivoDeCantidad = -1;
  // A word of letter 'I' just before the clause belongs to the group too, as it must agree with
  // the head.
  const int32_t limite = inicio > 0 && LetraDe(e, inicio - 1) == 'I' ? inicio - 1 : inicio;

  int32_t s = fin;
  for (; s >= limite; --s) {
    const char letra = LetraDe(e, s);
    if (letra == 'H') {
      actual = LeerLecturaDestino(e, s);
      ultimoNombre = s;
      if (nucleo < 0) {
        nucleo = s;
        delNucleo = actual;
      }
      concordar(s, actual);
    } else if (letra != 'A' && letra != 'I' && letra != ',' && !EsConjuncionCoordinante(e, s)) {
      // Steps back inside the group: s has to be its first place, not the foreign word before it.
      ++s;
      break;
    } else if (nucleo < 0) {
      continue;
    } else if (letra == 'I') {
      concordar(s, delNucleo);
      ++s;
      break;
    } else if (letra != 'A') {
      actual = delNucleo;
      // After a comma or conjunction, adjectives agree with the head again until another noun is
      // met.
      ultimoNombre = -1;
    } else if (ultimoNombre >= 0 && ultimoNombre != nucleo) {
      const int32_t sub = SubcategoriaDe(e, s);
      if (sub == 1 || sub == 10 || sub == 11) {
        // The coordinated noun keeps its own qualifying adjective after it.
        concordar(s, actual);
        MoverPalabraDestino(e, ultimoNombre, s);
        ultimoNombre = s;
      } else if (sub == 5) {
        // Held back until the walk ends, because it goes to the front of the group and agrees with
        // the head.
        adjetivoDeCantidad = s;
        ultimoNombre = -1;
      } else {
        concordar(s, actual);
        ultimoNombre = -1;
      }
    } else {
      concordar(s, delNucleo);
    }
  }
  if (nucleo < 0) return;
  // A walk that ran out leaves s one place before the limit.
  if (s < limite) s = limite;
  if (LetraDe(e, s) == ',') ++s;
  if (adjetivoDeCantidad >= 0) {
    MoverPalabraDestino(e, adjetivoDeCantidad, s);
    concordar(s, delNucleo);
    ++s;
  }
  // Unlike the adjective placement, the group asks for both: an article from
  // the head's order mark and its determiner from the order reference.
  const int32_t fuenteDelNucleo = OrigenDe(e, nucleo);
  const uint8_t marcaDeOrden = ObtenerMarcaDeOrdenPrimeraAcepcion(e, fuenteDelNucleo);
  if (marcaDeOrden == 1 || marcaDeOrden == 11) {
    FijarArticuloDePalabra(e, s, delNucleo.Numero, delNucleo.Genero);
  }
  const int32_t referencia = ObtenerReferenciaDeOrdenPrimeraAcepcion(e, fuenteDelNucleo);
  if (referencia >= 0) {
    FijarDeterminanteDePalabra(e, s, referencia, delNucleo.Numero, delNucleo.Genero);
  }
  // One adjective of these subcategories stays before the head.
  if (LetraDe(e, s) == 'A') {
    const int32_t sub = SubcategoriaDe(e, s);
    if (sub >= 2 && sub <= 9) ++s;
  }
  // The old place marks where the modifiers end after the move. For "dog food" at places 1 and 2,
  // "food" goes to 1 and "dog" to 2, so the loop looks at place 2.
  const int32_t lugarDelNucleo = nucleo;
  if (nucleo > s) MoverPalabraDestino(e, nucleo, s);
  ++s;
  const int32_t trasNucleo = s;
  for (int32_t k = s; k <= lugarDelNucleo; ++k) {
    if (LetraDe(e, k) != 'H') continue;
    const int32_t sub = SubcategoriaDe(e, k);
    if (sub == 4 || sub == 5) continue;
    if (ObtenerTiempoVerbalAcepcion(e, OrigenDe(e, k), SentidoDe(e, k)) == 21) continue;
    if (k <= 0 || LetraDe(e, k - 1) != 'A') {
      PonerPreposicionAntesDeNombre(e, k, 0, 0);
    } else {
      // The preposition must precede all the adjectives before the noun; the bound keeps the
      // search behind the head.
      int32_t a = k - 1;
      while (a - 1 >= trasNucleo && LetraDe(e, a - 1) == 'A') --a;
      PonerPreposicionAntes(e, a, 1, "de");
    }
  }
}

}  // namespace parlino
