/*
 * Pins down the contract of a growable list of plain pointers with 16-bit indexes: bad indexes are
 * ignored or give null, order survives insertion and growth, and the items belong to the caller.
 * The list has a count, a limit and a growth step, and the tests watch how these change as items
 * come and go. A terminated list refuses items until it is created again.
 */
#include "qtxpro/engine/core/Colecciones.h"

#include <gtest/gtest.h>

#include <utility>

namespace parlino {
namespace {

TEST(TColeccion, ReadsOutOfRangeGiveNull) {
  int a = 1;
  TColeccion list(20, 5);
  list.Agregar(&a);
  EXPECT_EQ(list.ObtenerEn(0), &a);
  EXPECT_EQ(list.ObtenerEn(1), nullptr);  // index = Count
  // The cast turns -1 into 65535, so a negative index is just another one past the end.
  EXPECT_EQ(list.ObtenerEn(static_cast<uint16_t>(-1)), nullptr);

  int b = 2;
  list.PonerEn(1, &b);  // out of range: nothing
  list.BorrarEn(1);
  EXPECT_EQ(list.Count, 1);
  list.PonerEn(0, &b);
  EXPECT_EQ(list.ObtenerEn(0), &b);
}

TEST(TColeccion, InsertsInPlaceAndRefusesIndexesPastTheEnd) {
  int items[4] = {};
  TColeccion list(5, 2);
  list.Agregar(&items[0]);
  list.Agregar(&items[2]);
  list.InsertarEn(1, &items[1]);
  list.InsertarEn(0, &items[3]);
  // Count is 4 here, so index 5 is refused; index 4 would be the end itself. The order was built
  // as 0,2, then 0,1,2, then 3,0,1,2.
  list.InsertarEn(static_cast<uint16_t>(list.Count + 1), &items[0]);  // ignored
  ASSERT_EQ(list.Count, 4);
  EXPECT_EQ(list.ObtenerEn(0), &items[3]);
  EXPECT_EQ(list.ObtenerEn(1), &items[0]);
  EXPECT_EQ(list.ObtenerEn(2), &items[1]);
  EXPECT_EQ(list.ObtenerEn(3), &items[2]);

  list.BorrarEn(1);
  ASSERT_EQ(list.Count, 3);
  EXPECT_EQ(list.ObtenerEn(1), &items[1]);
  EXPECT_EQ(list.ObtenerEn(2), &items[2]);
}

TEST(TColeccion, GrowsByDeltaKeepingOrder) {
  int items[21] = {};
  TColeccion list(20, 5);
  for (int& item : items) list.Agregar(&item);
  EXPECT_EQ(list.Count, 21);
  // The 21st item overflows the limit of 20, and one step of 5 gives 25.
  EXPECT_EQ(list.Limit, 25);
  for (uint16_t i = 0; i < 21; ++i) EXPECT_EQ(list.ObtenerEn(i), &items[i]);
}

TEST(TColeccion, NeverFreesItsItems) {
  int* item = new int(7);
  {
    TColeccion list(1, 1);
    list.Agregar(item);
    list.BorrarEn(0);
    EXPECT_EQ(list.Count, 0);
    list.Agregar(item);
    list.Vaciar();
    EXPECT_EQ(list.Count, 0);
    // Emptying drops the items but keeps the room, so the next item needs no growth.
    EXPECT_EQ(list.Limit, 1);
    list.Agregar(item);
  }  // the list goes; the item stays
  EXPECT_EQ(*item, 7);
  delete item;
}

TEST(TColeccion, FindsByIdentityOnly) {
  // Equal values at different addresses: only the address counts, and a repeated item is found at
  // its first place.
  int a = 5, equal = 5;
  TColeccion list(2, 1);
  EXPECT_EQ(list.BuscarIndice(&a), -1);  // empty
  list.Agregar(&a);
  list.Agregar(&a);
  EXPECT_EQ(list.BuscarIndice(&a), 0);
  EXPECT_EQ(list.BuscarIndice(&equal), -1);
}

TEST(TColeccion, TerminatedOrZeroLimitListsAcceptNothing) {
  int a = 0;
  TColeccion list(3, 2);
  list.Agregar(&a);
  list.Terminar();
  EXPECT_EQ(list.Items, nullptr);
  EXPECT_EQ(list.Count, 0);
  EXPECT_EQ(list.Limit, 0);
  EXPECT_EQ(list.Delta, 0);
  list.Agregar(&a);
  EXPECT_EQ(list.Count, 0);
  EXPECT_EQ(list.BuscarIndice(&a), -1);

  TColeccion none(0, 5);
  none.Agregar(&a);
  EXPECT_EQ(none.Count, 0);
  EXPECT_EQ(none.Items, nullptr);

  list.Crear(1, 1);  // made again, it works
  list.Agregar(&a);
  EXPECT_EQ(list.Count, 1);
}

TEST(TColeccion, ZeroDeltaStillGrowsAndTheSixteenBitCeilingHolds) {
  int a = 0;
  // With a step of 0 the list must still gain a place, here from 1 to 2, or the second item would
  // be lost.
  TColeccion list(1, 0);
  list.Agregar(&a);
  list.Agregar(&a);
  EXPECT_EQ(list.Count, 2);
  EXPECT_EQ(list.Limit, 2);

  // The limit starts at 65533, and a step of 10 would pass 65535 and wrap in 16 bits. It stops at
  // 65535 instead, and the last 5 of the 65540 additions are ignored.
  TColeccion full(UINT16_MAX - 2, 10);
  for (int i = 0; i < UINT16_MAX + 5; ++i) full.Agregar(&a);
  EXPECT_EQ(full.Count, UINT16_MAX);
  EXPECT_EQ(full.Limit, UINT16_MAX);
  EXPECT_EQ(full.ObtenerEn(UINT16_MAX - 1), &a);
}

}  // namespace
}  // namespace parlino
