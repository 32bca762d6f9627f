/*
 * Checks a list that holds either word records or integers, a choice fixed when it is created.
 * Sort key 0 keeps the order of insertion, while keys 1 and 2 let Insert find the place and test
 * for duplicates. Insert normally answers with the index of the new item, but InsertAt answers
 * with the count after the call, so an unchanged count means nothing was added. The helpers read a
 * list back by index until a read fails, and the tests compare that sequence, the count and the
 * capacity, which grows in tens.
 */
#include "common/DLLList.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <utility>
#include <vector>

namespace parlino {
namespace {

// A record with a headword of its own for every position, so only equal
// positions are duplicates unless a test says otherwise.
TRegistroPalabra Registro(std::int32_t posicion, std::uint8_t repeticiones = 0,
                          const char* palabra = nullptr) {
  TRegistroPalabra r;
  r.Posicion = posicion;
  r.Repeticiones = repeticiones;
  if (palabra != nullptr) {
    // snprintf cuts a long headword to the size of the array and still ends it with a zero.
    std::snprintf(r.Palabra, sizeof r.Palabra, "%s", palabra);
  } else {
    std::snprintf(r.Palabra, sizeof r.Palabra, "palabra%d", posicion);
  }
  return r;
}

// Relies on GetRecord returning false at the first index past the end; that is what ends the loop.
std::vector<std::int32_t> Posiciones(const TDLLList& lista) {
  std::vector<std::int32_t> v;
  TRegistroPalabra r;
  for (std::int32_t i = 0; lista.GetRecord(i, r); ++i) v.push_back(r.Posicion);
  return v;
}

// Pairs are (repeats, position), in list order.
std::vector<std::pair<int, int>> RepeticionesYPosiciones(const TDLLList& lista) {
  std::vector<std::pair<int, int>> v;
  TRegistroPalabra r;
  for (std::int32_t i = 0; lista.GetRecord(i, r); ++i) v.emplace_back(r.Repeticiones, r.Posicion);
  return v;
}

std::vector<std::int32_t> Enteros(const TDLLList& lista) {
  std::vector<std::int32_t> v;
  std::int32_t n = 0;
  for (std::int32_t i = 0; lista.GetInteger(i, n); ++i) v.push_back(n);
  return v;
}

TEST(TDLLList, CreationSetsFlagsFromArguments) {
  // The arguments are negative and the fields positive: noCount = true gives CountRepeats = false,
  // and noDuplicates = true gives AllowDuplicates = false.
  const TDLLList lista(2, /*noCount=*/true, /*integerItems=*/false, /*noDuplicates=*/true);
  EXPECT_EQ(lista.Count(), 0);
  EXPECT_EQ(lista.Capacity(), 10);
  EXPECT_TRUE(lista.Sorted);
  EXPECT_EQ(lista.SortKey, 2);
  EXPECT_FALSE(lista.CountRepeats);
  EXPECT_FALSE(lista.AllowDuplicates);
  EXPECT_TRUE(lista.RecordItems());
  // Key 0 is what makes a list unsorted.
  EXPECT_FALSE(TDLLList(0, false, true, false).Sorted);
}

TEST(TDLLList, UnsortedAppendsAndGrowsByTen) {
  TDLLList lista(0, false, false, true);
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(lista.Insert(Registro(5)), i);  // no duplicate test unsorted
    // The first ten items fit the starting capacity; the eleventh, at i = 10, brings it to 20.
    EXPECT_EQ(lista.Capacity(), i < 10 ? 10 : 20);
  }
  EXPECT_EQ(lista.Count(), 11);
}

TEST(TDLLList, KeyOneSortsByPosition) {
  TDLLList lista(1, false, false, false);
  // The record is stored in spite of this result, as the final order shows. A caller cannot take
  // kLlena from an empty sorted list as a refusal.
  EXPECT_EQ(lista.Insert(Registro(30)), TDLLList::kLlena);  // first item of a sorted list
  EXPECT_EQ(lista.Insert(Registro(10)), 0);
  EXPECT_EQ(lista.Insert(Registro(20)), 1);
  EXPECT_EQ(Posiciones(lista), (std::vector<std::int32_t>{10, 20, 30}));
}

TEST(TDLLList, RefusedDuplicateIsCountedWhereverItStands) {
  TDLLList lista(1, /*noCount=*/false, false, /*noDuplicates=*/true);
  for (const int p : {10, 20, 30}) lista.Insert(Registro(p));
  EXPECT_EQ(lista.Insert(Registro(20)), TDLLList::kDuplicado);
  EXPECT_EQ(lista.Insert(Registro(10)), TDLLList::kDuplicado);  // the first item
  // Each refused insert adds one to the stored record: 10 and 20 were offered again once, 30 was
  // not.
  EXPECT_EQ(RepeticionesYPosiciones(lista),
            (std::vector<std::pair<int, int>>{{1, 10}, {1, 20}, {0, 30}}));
}

// Two records can be duplicates by headword even though their positions, 3 and 8, differ. Case and
// accents do not count in that comparison.
TEST(TDLLList, EqualHeadwordIsADuplicateWhenCountingOrUnderKeyTwo) {
  struct Caso {
    std::uint8_t clave;
    bool noCount;
    bool noDuplicates;
    std::int32_t resultado;
  };
  const Caso casos[] = {
      {1, false, true, TDLLList::kDuplicado},  // counting repeats
      {2, true, true, TDLLList::kDuplicado},   // key 2 without counting
      {1, true, true, 1},                      // neither: stored
      {1, false, false, 1},                    // duplicates allowed: stored
  };
  for (const Caso& c : casos) {
    TDLLList lista(c.clave, c.noCount, false, c.noDuplicates);
    lista.Insert(Registro(3, 0, "cami\xF3n"));  // camión
    EXPECT_EQ(lista.Insert(Registro(8, 0, "CAMION")), c.resultado)
        << int(c.clave) << c.noCount << c.noDuplicates;
  }
}

TEST(TDLLList, KeyTwoPutsTheMostFoundFirstAndTiesByPosition) {
  TDLLList lista(2, true, false, true);
  lista.Insert(Registro(5, 1));
  lista.Insert(Registro(9, 3));
  lista.Insert(Registro(2, 3));
  // 2 and 9 both have 3 repeats, so the lower position goes first; 5 has one repeat and comes last
  // in spite of its lower position.
  EXPECT_EQ(RepeticionesYPosiciones(lista),
            (std::vector<std::pair<int, int>>{{3, 2}, {3, 9}, {1, 5}}));
}

// Which side of its twin a new record takes depends on whether the twin is the first item. The
// list goes from 10, 20 to 10, 10', 20 and then to 10, 10', 20', 20.
TEST(TDLLList, AllowedDuplicatesLandNextToTheirTwin) {
  TDLLList lista(1, true, false, false);
  lista.Insert(Registro(10));
  lista.Insert(Registro(20));
  TRegistroPalabra nuevo = Registro(10);
  nuevo.Nivel = 1;  // tells the new record from the old
  EXPECT_EQ(lista.Insert(nuevo), 1);  // after an equal first item
  nuevo = Registro(20);
  nuevo.Nivel = 1;
  EXPECT_EQ(lista.Insert(nuevo), 2);  // before an equal later item
  EXPECT_EQ(Posiciones(lista), (std::vector<std::int32_t>{10, 10, 20, 20}));
  TRegistroPalabra r;
  ASSERT_TRUE(lista.GetRecord(2, r));
  EXPECT_EQ(r.Nivel, 1);
}

TEST(TDLLList, CounterWrapsAfter255) {
  TDLLList lista(1, false, false, true);
  lista.Insert(Registro(1));
  // The counter is one byte and starts at its highest value, so the next refused duplicate takes
  // it from 255 to 0.
  lista.Insert(Registro(4, 255));
  EXPECT_EQ(lista.Insert(Registro(4)), TDLLList::kDuplicado);
  TRegistroPalabra r;
  ASSERT_TRUE(lista.GetRecord(1, r));
  EXPECT_EQ(r.Repeticiones, 0);
}

TEST(TDLLList, IntegerListsSortAndRefuseEqualValues) {
  TDLLList lista(1, false, true, true);
  for (const int n : {7, 3, 9}) lista.Insert(n);
  EXPECT_EQ(lista.Insert(7), TDLLList::kDuplicado);
  EXPECT_EQ(Enteros(lista), (std::vector<std::int32_t>{3, 7, 9}));

  // With duplicates allowed, equal integers are both kept, side by side.
  TDLLList conDuplicados(1, false, true, false);
  for (const int n : {7, 7, 3}) conDuplicados.Insert(n);
  EXPECT_EQ(Enteros(conDuplicados), (std::vector<std::int32_t>{3, 7, 7}));
}

// An item of the other kind never enters a list. Insert answers as for a duplicate, InsertAt with
// the unchanged count, and Replace does nothing.
TEST(TDLLList, WrongKindOfItemIsRefused) {
  TDLLList registros(0, false, false, false);
  TDLLList enteros(0, false, true, false);
  EXPECT_EQ(registros.Insert(5), TDLLList::kDuplicado);
  EXPECT_EQ(enteros.Insert(Registro(5)), TDLLList::kDuplicado);
  EXPECT_EQ(registros.InsertAt(0, 5), 0);
  EXPECT_EQ(enteros.InsertAt(0, Registro(5)), 0);
  enteros.Insert(5);
  TRegistroPalabra r;
  std::int32_t n = 0;
  EXPECT_FALSE(enteros.GetRecord(0, r));
  EXPECT_TRUE(enteros.GetInteger(0, n));
  enteros.Replace(0, Registro(6));
  EXPECT_EQ(Enteros(enteros), (std::vector<std::int32_t>{5}));
  EXPECT_EQ(registros.Count(), 0);
}

TEST(TDLLList, IndexedAccessStaysInRange) {
  TDLLList lista(0, false, false, false);
  lista.Insert(Registro(1));
  lista.Insert(Registro(2));
  EXPECT_EQ(lista.InsertAt(5, Registro(3)), 3);  // past the end: appends
  EXPECT_EQ(lista.InsertAt(0, Registro(4)), 4);
  // A negative index adds nothing, so the count stays 4, whereas an index past the end appends.
  EXPECT_EQ(lista.InsertAt(-1, Registro(5)), 4);
  EXPECT_EQ(Posiciones(lista), (std::vector<std::int32_t>{4, 1, 2, 3}));

  TRegistroPalabra r = Registro(99);
  EXPECT_FALSE(lista.GetRecord(-1, r));
  EXPECT_FALSE(lista.GetRecord(lista.Count(), r));
  EXPECT_EQ(r.Posicion, 99);  // untouched

  // Replace turns 4, 1, 2, 3 into 4, 11, 2, 3, and index 4 is already past the end. Once Delete(0)
  // has run, three items remain, so Delete(3) and Delete(-1) find nothing to remove.
  lista.Replace(1, Registro(11));
  lista.Replace(4, Registro(12));
  lista.Delete(0);
  lista.Delete(3);
  lista.Delete(-1);
  EXPECT_EQ(Posiciones(lista), (std::vector<std::int32_t>{11, 2, 3}));

  TDLLList ordenada(1, false, false, false);
  EXPECT_EQ(ordenada.InsertAt(0, Registro(1)), 0);  // sorted lists take no index
}

TEST(TDLLList, HoldsAtMost99999Items) {
  TDLLList lista(0, false, true, false);
  // ASSERT stops at the first wrong index, where EXPECT could report a failure for each of the
  // 99999 rounds.
  for (std::int32_t i = 0; i < TDLLList::kMaxItems; ++i) ASSERT_EQ(lista.Insert(i), i);
  EXPECT_EQ(lista.Insert(100000), TDLLList::kLlena);
  EXPECT_EQ(lista.InsertAt(0, 100000), TDLLList::kLlena);
  EXPECT_EQ(lista.Count(), 99999);
  // There is still room for one more item, so it is the limit on the count that refuses it, not
  // the capacity.
  EXPECT_EQ(lista.Capacity(), 100000);
  lista.Delete(0);
  // The removal leaves 99998 items, so the new one gets index 99998 and the list is full again.
  EXPECT_EQ(lista.Insert(5), 99998);

  lista.FreeItems();
  EXPECT_EQ(lista.Count(), 0);
  EXPECT_EQ(lista.Insert(1), 0);
}

// Adding in bulk must leave the same order, count and capacity as inserting one by one, whatever
// state the list was in.
TEST(TDLLList, ManyAtOnceAreStoredAsOneByOne) {
  // Lists in several states: new, partly filled, emptied, and with room
  // left behind by a removal.
  auto preparar = [](int estado, TDLLList& l) {
    if (estado >= 1)
      for (int i = 0; i < 13; ++i) l.Insert(Registro(100 + i));
    if (estado == 2) l.FreeItems();
    if (estado == 3) l.Delete(0);
  };
  for (int estado = 0; estado < 4; ++estado) {
    // The sizes sit around a growth step: with 13 items and room for 20, 6 leaves one place free,
    // 7 fills the list and 8 needs ten more.
    for (int n : {0, 1, 6, 7, 8, 17, 40}) {
      std::vector<TRegistroPalabra> nuevos;
      for (int i = 0; i < n; ++i) nuevos.push_back(Registro(i % 3));  // duplicates too
      TDLLList uno(0, true, false, false);
      TDLLList varios(0, true, false, false);
      TDLLList todos(0, true, false, false);
      TDLLList fuente(0, true, false, false);
      for (TDLLList* l : {&uno, &varios, &todos}) preparar(estado, *l);
      for (const TRegistroPalabra& r : nuevos) {
        uno.Insert(r);
        fuente.Insert(r);
      }
      // For n = 0 the vector is empty and data() may be null, so the call must cope with that and
      // return 0.
      EXPECT_EQ(varios.AgregarRegistros(nuevos.data(), n), n);
      EXPECT_EQ(todos.AgregarTodos(fuente), n);
      for (const TDLLList* l : {&varios, &todos}) {
        EXPECT_EQ(Posiciones(*l), Posiciones(uno)) << estado << " " << n;
        EXPECT_EQ(l->Count(), uno.Count()) << estado << " " << n;
        EXPECT_EQ(l->Capacity(), uno.Capacity()) << estado << " " << n;
      }
    }
  }

  // Integers too; a full list takes what fits; a sorted list or one of the
  // other kind takes none.
  TDLLList enteros(0, false, true, false);
  for (std::int32_t i = 0; i < TDLLList::kMaxItems - 3; ++i) ASSERT_EQ(enteros.Insert(i), i);
  TDLLList cinco(0, false, true, false);
  for (std::int32_t i = 0; i < 5; ++i) cinco.Insert(7 + i);
  // Three places are left, so 7, 8 and 9 go in and the last two are dropped. The result is the
  // number taken, not the number offered.
  EXPECT_EQ(enteros.AgregarTodos(cinco), 3);
  EXPECT_EQ(enteros.Count(), TDLLList::kMaxItems);
  EXPECT_EQ(enteros.Capacity(), 100000);
  EXPECT_EQ(Enteros(enteros).back(), 9);
  EXPECT_EQ(enteros.AgregarTodos(cinco), 0);

  const TRegistroPalabra uno = Registro(1);
  TDLLList ordenada(1, false, false, false);
  // Refused because appending a block would bypass the order a sorted list keeps.
  EXPECT_EQ(ordenada.AgregarRegistros(&uno, 1), 0);
  EXPECT_EQ(ordenada.Count(), 0);
  TDLLList registros(0, false, false, false);
  EXPECT_EQ(registros.AgregarTodos(cinco), 0);
  EXPECT_EQ(cinco.AgregarRegistros(&uno, 1), 0);
  // A list given itself as source adds nothing, so it does not grow while being read.
  EXPECT_EQ(cinco.AgregarTodos(cinco), 0);
  EXPECT_EQ(cinco.Count(), 5);
}

}  // namespace
}  // namespace parlino
