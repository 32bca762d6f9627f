// The synonym search's fast lists against the result list they stand in for:
// random insertions of entries whose headwords collide under the dictionary
// collation (case, accents, ñ against n, "-" as a blank, the "?" wildcard)
// must leave the same entries, in the same order, with the same counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "common/DLLList.h"
#include "wordbank32/ListasDeSinonimos.h"

namespace parlino {
namespace {

// The titles are code page 1252 bytes. Some literals are split because a hexadecimal escape takes
// in every hexadecimal digit after it: without the split, the a that follows F1 would become part
// of the escape. In the escape of E1 before sa no split is needed, as s is no such digit.
const char* const kTitulos[] = {"casa",
                                "Casa",
                                "c\xE1sa",
                                "ca\xF1"
                                "a",
                                "cana",
                                "CA\xD1"
                                "A",
                                "ca-na",
                                "ca na",
                                "a\xF1o",
                                "ano",
                                "x",
                                "y",
                                "casas"};
// A wildcard can match titles that differ from each other, as ca?a does casa and cana, so which
// entry it collides with can depend on the order of insertion.
const char* const kComodines[] = {"ca?a", "?"};

// Each position has one headword in a trial, so the position is enough to tell which entry stands
// where; the counts are compared beside it.
struct Resultado {
  std::vector<std::int32_t> posiciones;
  std::vector<int> cuentas;
  bool operator==(const Resultado&) const = default;
};

Resultado De(const std::vector<TRegistroPalabra>& items) {
  Resultado r;
  for (const TRegistroPalabra& x : items) {
    r.posiciones.push_back(x.Posicion);
    r.cuentas.push_back(x.Repeticiones);
  }
  return r;
}

Resultado De(const TDLLList& lista) {
  std::vector<TRegistroPalabra> items;
  TRegistroPalabra x;
  for (std::int32_t i = 0; i < lista.Count(); ++i) {
    lista.GetRecord(i, x);
    items.push_back(x);
  }
  return De(items);
}

// Entries of positions 1 to `posiciones`, each with its own headword.
std::vector<TRegistroPalabra> Entradas(std::mt19937& azar, int posiciones, bool comodines) {
  std::vector<TRegistroPalabra> entradas(static_cast<std::size_t>(posiciones));
  for (int p = 0; p < posiciones; ++p) {
    const bool comodin = comodines && azar() % 40 == 0;
    const char* titulo = comodin ? kComodines[azar() % std::size(kComodines)]
                                 : kTitulos[azar() % std::size(kTitulos)];
    std::strcpy(entradas[static_cast<std::size_t>(p)].Palabra, titulo);
    entradas[static_cast<std::size_t>(p)].Posicion = p + 1;
  }
  return entradas;
}

TEST(ListasDeSinonimos, TheGatheringIsTheCountingListSortedByPosition) {
  std::mt19937 azar(20240611);
  for (int prueba = 0; prueba < 400; ++prueba) {
    // Every fourth trial, 3, 7 and so on, may hold wildcards, which makes 100 of the 400. The
    // others check the plain collation by itself.
    const bool comodines = prueba % 4 == 3;
    const std::vector<TRegistroPalabra> entradas =
        Entradas(azar, 5 + static_cast<int>(azar() % 200), comodines);
    TDLLList lista(1, /*noCount=*/false, /*integerItems=*/false, /*noDuplicates=*/true);
    ReunionPorPosicion reunion;
    const int inserciones = static_cast<int>(azar() % 400);
    for (int i = 0; i < inserciones; ++i) {
      TRegistroPalabra x = entradas[azar() % entradas.size()];
      x.Repeticiones = static_cast<std::uint8_t>(azar() % 3);
      const std::int32_t antes = lista.Count();
      lista.Insert(x);
      // The return value must say whether the entry was new, which for the list is seen from its
      // growing. Checking at each step names the first insertion where the two part, not just a
      // different end result.
      ASSERT_EQ(reunion.Insertar(x), lista.Count() > antes) << "trial " << prueba << " step " << i;
    }
    ASSERT_EQ(De(reunion.Items()), De(lista)) << "trial " << prueba;
  }
}

TEST(ListasDeSinonimos, TheRankingIsTheListSortedByRepeats) {
  std::mt19937 azar(77);
  for (int prueba = 0; prueba < 400; ++prueba) {
    const bool comodines = prueba % 4 == 3;
    std::vector<TRegistroPalabra> entradas =
        Entradas(azar, 1 + static_cast<int>(azar() % 300), comodines);
    // Entradas gives the entries in position order, so they are shuffled to keep the input from
    // being sorted already. The cut that follows leaves from none to all of them, the empty list
    // included.
    std::shuffle(entradas.begin(), entradas.end(), azar);
    entradas.resize(azar() % (entradas.size() + 1));
    // Six possible counts over up to 300 entries make many ties, so the order among equal counts
    // is tested as well.
    for (TRegistroPalabra& x : entradas) x.Repeticiones = static_cast<std::uint8_t>(azar() % 6);
    TDLLList lista(2, /*noCount=*/true, /*integerItems=*/false, /*noDuplicates=*/true);
    for (const TRegistroPalabra& x : entradas) lista.Insert(x);
    ASSERT_EQ(De(ClasificarPorRepeticiones(entradas)), De(lista)) << "trial " << prueba;
  }
}

}  // namespace
}  // namespace parlino
