#include "qtxpro/engine/core/EnglishSentenceState.h"

#include <gtest/gtest.h>

#include <cstring>

#include "qtxpro/engine/core/TextUtilities.h"

namespace parlino {
namespace {

TEST(EnglishSentenceState, CreationStoresItsArgumentsAndZeroes) {
  TContextoOracion contexto;
  contexto.Bytes = {1, 2, 3, 4, 5, 6, 7};
  int32_t error = 0;
  TRegGlobalIng* e = CrearRegGlobalIng(0, contexto, 1, error);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(e->ContadorDeConsultas, 0);
  EXPECT_EQ(e->ContadorDeConfirmaciones, 0);
  EXPECT_EQ(e->PalabrasDeUsuarioPrimero, 1);
  EXPECT_EQ(e->ContextoAnterior.Bytes, contexto.Bytes);
  EXPECT_EQ(e->PalabraActual, 0);
  EXPECT_EQ(e->LetraLexica[5], 0);
  EXPECT_EQ(e->AcepcionElegida[-1], 0);
  EXPECT_EQ(e->AcepcionesPorPalabra, nullptr);
  DestruirRegGlobalIng(e, 0);
  EXPECT_EQ(e, nullptr);
}

TEST(EnglishSentenceState, TablesAreBounded) {
  int32_t error = 0;
  TRegGlobalIng* e = CrearRegGlobalIng(0, TContextoOracion(), 0, error);
  e->LetraLexica[-1] = 'A';
  e->LetraLexica[120] = 'B';
  e->LetraLexica[121] = 'C';  // outside: dropped
  e->LetraLexica[-2] = 'D';   // outside: dropped
  e->LetraLexica[100000] = 'E';
  EXPECT_EQ(e->LetraLexica[-1], 'A');
  EXPECT_EQ(e->LetraLexica[120], 'B');
  EXPECT_EQ(e->LetraLexica[121], 0);
  EXPECT_EQ(e->LetraLexica[-2], 0);
  EXPECT_EQ(e->PreposicionesPendientes[11], 0);
  e->PreposicionesPendientes[11] = 5;
  EXPECT_EQ(e->PreposicionesPendientes[11], 0);
  e->ExpresionesCandidatas[0].Longitud = 9;  // entries are numbered from 1
  e->ExpresionesCandidatas[31].Longitud = 9;
  EXPECT_EQ(e->ExpresionesCandidatas[1].Longitud, 0);
  EXPECT_EQ(e->ExpresionesCandidatas[30].Longitud, 0);
  e->Salidas[500].TextoDeSalida.AssignPChar("lost");
  EXPECT_STREQ(e->Salidas[500].TextoDeSalida.Data, "");
  DestruirRegGlobalIng(e, 1);
}

TEST(EnglishSentenceState, AssignedLettersReadAsAStringFromPositionZero) {
  int32_t error = 0;
  TRegGlobalIng* e = CrearRegGlobalIng(0, TContextoOracion(), 0, error);
  e->LetrasAsignadas[-1] = 'Z';
  e->LetrasAsignadas[0] = 'I';
  e->LetrasAsignadas[1] = 'H';
  e->LetrasAsignadas[2] = 'K';
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "IHK");
  EXPECT_EQ(ContarCategoriasDesde(e->LetrasAsignadas, 0), 3);
  EXPECT_EQ(ContarCategoriasDesde(e->LetrasAsignadas, 2), 1);
  for (int32_t p = 0; p <= kUltimaPalabra + 5; ++p) e->LetrasAsignadas[p] = 'H';
  EXPECT_EQ(std::strlen(e->LetrasAsignadas.Texto()),
            static_cast<std::size_t>(kMaxPalabrasPorOracion))
      << "a full sentence still ends in a terminator";
  DestruirRegGlobalIng(e, 1);
}

}  // namespace
}  // namespace parlino
