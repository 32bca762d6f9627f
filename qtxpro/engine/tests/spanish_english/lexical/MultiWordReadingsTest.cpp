// Multi-word readings: a word switching between a single-word and a
// multi-word reading keeps the current table, the chosen arrays and the
// tree's word nodes in step.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/spanish_english/lexical/MultiWordReadingsUserChoice.h"
#include "qtxpro/engine/spanish_english/lexical/SmallReadingWordQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::LecturaDePrueba;
using prueba::OracionEspanolaDePrueba;

// Seven words; word 3 reads alone or as an expression over 3, 4 and 5.
void Oracion(OracionEspanolaDePrueba& o) {
  const LecturaDePrueba expresion{
      .Letra = 'C', .PalabrasExtra = 2, .Ajustar = [](TLecturaEsp& l) {
        l.PalabrasAsociadas[1] = 4;
        l.PalabrasAsociadas[2] = 5;
      }};
  for (int32_t p = 0; p < 7; ++p) {
    if (p == 3) o.Palabra("d", {{.Letra = 'C'}, expresion});
    else o.Palabra(std::string(1, static_cast<char>('a' + p)), {{.Letra = 'H'}});
  }
}

TEST(MultiWordReadings, SwitchingToAnExpressionAndBack) {
  OracionEspanolaDePrueba o;
  Oracion(o);
  TRegGlobalEsp* e = o.Estado();
  e->LetraElegida[6] = 'H';
  e->LecturaElegida[6] = 0;
  uint8_t acortado = 9;
  EXPECT_FALSE(CambiarLecturaDeExpresion(e, 3, 0, 0, acortado)) << "same span";
  EXPECT_EQ(acortado, 0);
  EXPECT_FALSE(CambiarLecturaDeExpresion(e, 9, 1, 0, acortado));

  // The memo signatures keep the original position: the word at 4 before
  // the switch is not the word at 4 after it.
  EXPECT_EQ(ObtenerPosicionInicialDePalabra(e, 4), 4);
  ASSERT_TRUE(CambiarLecturaDeExpresion(e, 3, 1, 0, acortado));
  EXPECT_EQ(ContarPalabrasDeTabla(e), 5);
  EXPECT_EQ(ObtenerPosicionInicialDePalabra(e, 4), 6);
  EXPECT_EQ(static_cast<void*>(LecturasDePalabra(e, 4)), e->TablaOriginal->ObtenerEn(6));
  EXPECT_EQ(e->LetraElegida[4], 'H');
  EXPECT_EQ(e->LecturaElegida[4], 0);

  // Undone: the single-word reading, positions 4 and 5 back as undecided.
  ASSERT_TRUE(DeshacerExpresionDePalabra(e, 3));
  EXPECT_TRUE(EsExpresionDeshecha(e, 3));
  EXPECT_EQ(ContarPalabrasDeTabla(e), 7);
  EXPECT_EQ(e->LetraElegida[4], 'X');
  EXPECT_EQ(e->LecturaElegida[5], 255);
  EXPECT_EQ(e->LetraElegida[6], 'H');
  EXPECT_FALSE(DeshacerExpresionDePalabra(e, 3)) << "already undone";

  ASSERT_TRUE(AplicarExpresionMasLarga(e, 3));
  EXPECT_FALSE(EsExpresionDeshecha(e, 3));
  EXPECT_EQ(ContarPalabrasDeTabla(e), 5);
}

// Undoing an expression brings back a word that itself swallows the next:
// the chosen letters move by the positions that really come back.
// The covering word of every original position at once answers what the
// search answers position by position, with the expression's reading in use
// and after the switch to its single-word reading.
TEST(MultiWordReadings, TheWordsCoveringEveryPositionAtOnce) {
  OracionEspanolaDePrueba o;
  Oracion(o);
  TRegGlobalEsp* e = o.Estado();
  const auto comparar = [&](const std::vector<int32_t>& esperado) {
    const std::vector<int32_t> cubre = PalabrasQueCubrenPosiciones(e, 8);
    EXPECT_EQ(cubre, esperado);
    for (int32_t p = 0; p < 8; ++p) {
      EXPECT_EQ(cubre[static_cast<std::size_t>(p)], BuscarPalabraQueCubrePosicion(e, p)) << p;
    }
  };
  comparar({0, 1, 2, 3, 3, 3, 6, -1});
  uint8_t acortado = 0;
  ASSERT_TRUE(CambiarLecturaDeExpresion(e, 3, 1, 0, acortado));
  comparar({0, 1, 2, 3, 3, 3, 4, -1});
  EXPECT_TRUE(PalabrasQueCubrenPosiciones(e, 0).empty());
  EXPECT_EQ(PalabrasQueCubrenPosiciones(e, 4), (std::vector<int32_t>{0, 1, 2, 3}));
}

TEST(MultiWordReadings, AReturningWordThatSwallowsTheNextCountsOnce) {
  OracionEspanolaDePrueba o;
  for (int32_t p = 0; p < 7; ++p) {
    if (p == 3) {
      o.Palabra("d", {{.Letra = 'C'}, {.Letra = 'C', .PalabrasExtra = 2, .Ajustar = [](TLecturaEsp& l) {
                                          l.PalabrasAsociadas[1] = 4;
                                          l.PalabrasAsociadas[2] = 5;
                                        }}});
    } else if (p == 4) {
      o.Palabra("e", {{.Letra = 'H'}, {.Letra = 'H', .PalabrasExtra = 1, .Ajustar = [](TLecturaEsp& l) {
                                          l.PalabrasAsociadas[1] = 5;
                                        }}});
    } else {
      o.Palabra(std::string(1, static_cast<char>('a' + p)), {{.Letra = 'H'}});
    }
  }
  TRegGlobalEsp* e = o.Estado();
  // As the lexical pass leaves it: word 4 reads over word 5, which has no
  // position of its own; the last word is decided.
  e->TablaActual->BorrarEn(5);
  e->LetraElegida[5] = 'H';
  e->LecturaElegida[5] = 0;

  uint8_t acortado = 0;
  ASSERT_TRUE(CambiarLecturaDeExpresion(e, 3, 1, 0, acortado));
  ASSERT_EQ(ContarPalabrasDeTabla(e), 5);
  EXPECT_EQ(e->LetraElegida[4], 'H');

  ASSERT_TRUE(DeshacerExpresionDePalabra(e, 3));
  ASSERT_EQ(ContarPalabrasDeTabla(e), 6);
  EXPECT_EQ(static_cast<void*>(LecturasDePalabra(e, 5)), e->TablaOriginal->ObtenerEn(6));
  EXPECT_EQ(e->LetraElegida[4], 'X');
  EXPECT_EQ(e->LetraElegida[5], 'H');
  EXPECT_EQ(e->LecturaElegida[5], 0);
}

TEST(MultiWordReadings, TreeNodesFollowTheSwitch) {
  OracionEspanolaDePrueba o;
  Oracion(o);
  TRegGlobalEsp* e = o.Estado();
  TNodoEsp* raiz = CrearNodo(e, nodo::kClausula, 0);
  for (int32_t p = 0; p < 7; ++p) {
    TNodoEsp* h = CrearNodo(e, p == 3 ? nodo::kAdverbio : nodo::kSustantivo, 0);
    h->PrimeraPalabra = p;
    h->UltimaPalabra = p;
    h->LecturaElegida = 0;
    AgregarHijo(raiz, h);
  }
  e->ArbolDeAnalisis = raiz;
  uint8_t acortado = 0;
  ASSERT_TRUE(CambiarLecturaDeExpresion(e, 3, 1, 0, acortado));
  std::vector<int32_t> palabras;
  for (TNodoEsp* h = raiz->PrimerHijo; h != nullptr; h = h->Siguiente) palabras.push_back(h->PrimeraPalabra);
  EXPECT_EQ(palabras, (std::vector<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(ObtenerLecturaElegidaDePalabra(e, 3), 1);
  EXPECT_EQ(ObtenerLetraDeNodoDePalabra(e, 3), 'C');
  EXPECT_EQ(ObtenerLetraDeNodoDePalabra(e, 9), 0);

  // Back to one word: placeholders stand for the two uncovered words.
  MarcarExpresionDeshecha(e, 3, 1);
  ASSERT_TRUE(CambiarLecturaDeExpresion(e, 3, 0, 1, acortado));
  std::vector<int32_t> tipos;
  for (TNodoEsp* h = raiz->PrimerHijo; h != nullptr; h = h->Siguiente) tipos.push_back(h->Tipo);
  EXPECT_EQ(tipos, (std::vector<int32_t>{nodo::kSustantivo, nodo::kSustantivo, nodo::kSustantivo,
                                         nodo::kAdverbio, nodo::kPalabraRepuesta, nodo::kPalabraRepuesta}));
  e->ArbolDeAnalisis = nullptr;
  LiberarListaDeNodos(e, raiz);
}

}  // namespace
}  // namespace parlino

namespace parlino {
namespace {

TEST(UserMeaningChoice, TheReadingOfThePickedTranslationIsChosen) {
  struct Caso {
    const char* nombre;
    int32_t posicionInglesa;
    const char* texto;
    uint8_t subcategoria;
    uint8_t lectura;
    const char* ingles;
  };
  const Caso casos[] = {
      {"the second translation", 10, "shore", 1, 1, "shore"},
      {"a name takes the text", 10, "Shore Inc.", 5, 1, "Shore Inc."},
      {"a name keeps its form for Anulado", 10, "Anulado", 5, 1, "shore"},
  };
  for (const Caso& c : casos) {
    prueba::OracionEspanolaDePrueba o;
    const auto en = [](int32_t pos) { return [pos](TLecturaEsp& l) { l.PosicionInglesa = pos; }; };
    o.Palabra("banco", {{.Letra = 'H', .Subcategoria = c.subcategoria, .Ingles = "bank", .PosicionEspanola = 5,
                         .Ajustar = en(9)},
                        {.Letra = 'H', .Subcategoria = c.subcategoria, .Ingles = "shore", .PosicionEspanola = 5,
                         .Ajustar = en(10)}});
    TRegGlobalEsp* e = o.Estado();
    const uint8_t ranuras[] = {0};
    const TElementoDeSesion items[] = {{5, 7, 0}};
    TRegistroPalabra registro;
    registro.Posicion = 5;
    registro.ParteDeLaOracion = 7;
    int32_t hallada = 9;
    uint8_t acortado = 9;
    uint8_t indicador = 9;
    AplicarSignificadoElegido(nullptr, e, {ranuras, items}, registro, 0, 0, c.texto, c.posicionInglesa, hallada,
                              acortado, indicador);
    EXPECT_EQ(hallada, 1) << c.nombre;
    EXPECT_EQ(indicador, 1) << c.nombre;
    EXPECT_EQ(e->LetraElegida[0], 'H') << c.nombre;
    EXPECT_EQ(e->LecturaElegida[0], c.lectura) << c.nombre;
    EXPECT_TRUE(EsExpresionDeshecha(e, 0)) << c.nombre << ": a single-word choice";
    EXPECT_STREQ(TextoDe(LecturaDePalabra(e, 0, c.lectura)->FormaInglesa), c.ingles) << c.nombre;
  }

  // A record no reading stands for is read anew from the dictionary; the
  // window's text names no common noun ("Anulado" least of all).
  {
    prueba::OracionEspanolaDePrueba o;
    o.Palabra("banco", {{.Letra = 'H', .Subcategoria = 1, .Ingles = "bank", .PosicionEspanola = 5}});
    const uint8_t ranuras[] = {0};
    const TElementoDeSesion items[] = {{5, 7, 0}};
    TRegistroPalabra registro;
    std::strcpy(registro.Palabra, "banco");
    registro.Posicion = 6;
    registro.ParteDeLaOracion = 7;
    int32_t hallada = 0;
    uint8_t acortado = 0;
    uint8_t indicador = 0;
    AplicarSignificadoElegido(nullptr, o.Estado(), {ranuras, items}, registro, 0, 0, "Anulado", 11, hallada,
                              acortado, indicador);
    ASSERT_EQ(ObtenerNumeroDeLecturas(o.Estado(), 0), 2);
    EXPECT_EQ(o.Estado()->LecturaElegida[0], 1);
    EXPECT_STRNE(TextoDe(LecturaDePalabra(o.Estado(), 0, 1)->FormaInglesa), "Anulado");
  }

  // A word outside the table: nothing but the flags.
  prueba::OracionEspanolaDePrueba o;
  int32_t hallada = 0;
  uint8_t acortado = 9;
  uint8_t indicador = 0;
  AplicarSignificadoElegido(nullptr, o.Estado(), {}, TRegistroPalabra{}, 3, 0, "x", 1, hallada, acortado,
                            indicador);
  EXPECT_EQ(hallada, 1);
  EXPECT_EQ(acortado, 0);
  EXPECT_EQ(indicador, 1);
}

}  // namespace
}  // namespace parlino
