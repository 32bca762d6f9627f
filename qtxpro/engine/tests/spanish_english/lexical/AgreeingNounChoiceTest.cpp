// Choosing the agreeing noun reading of a word on hand-built sentences: the
// letter check, the second pass for words the dictionary does not know,
// "pero", decided words and the verb that restricts its object.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/AgreeingNounChoice.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::LecturaDePrueba;
using prueba::OracionEspanolaDePrueba;

// Builds a noun reading, letter H, with the number first and the gender second, so Nombre(2, 2) is
// the plural feminine of "casas". The defaults stand for a noun the dictionary knows; the
// unknown-word case passes subcategory 0 and position -1 instead.
LecturaDePrueba Nombre(uint8_t numero, uint8_t genero, uint8_t subcategoria = 1,
                       int32_t posicion = 1) {
  return {.Letra = 'H', .Subcategoria = subcategoria, .GeneroDeForma = genero,
          .NumeroDeForma = numero, .PosicionEspanola = posicion};
}

// Number 1 and gender 1 match the Nombre(1, 1) given to "pero", so "el pero" is a pair that
// agrees.
const LecturaDePrueba kEl{.Letra = 'I', .Subcategoria = 1, .GeneroDeForma = 1, .NumeroDeForma = 1};
const LecturaDePrueba kVerbo{.Letra = 'J', .Subcategoria = 1, .Tiempo = 1, .Persona = 3};

using Oracion = std::function<void(OracionEspanolaDePrueba&)>;

// One row of the table: construir fills an empty sentence, the next four fields are what is asked
// of it, and the last two are the answer and the selection expected afterwards. A number and
// gender of 0 ask for no agreement, as in the row where "pero" opens the sentence.
struct Caso {
  const char* nombre;
  Oracion construir;
  int32_t posicion;
  char letra;
  uint8_t numero;
  uint8_t genero;
  bool esperado;
  // Index of the chosen reading, in the order the readings were handed to Palabra; 255 means none,
  // and each row that expects false expects it.
  uint8_t seleccionada;
};

TEST(LecturaNominalConcordante, LetterAgreementDecidedWordsAndPero) {
  const LecturaDePrueba pero{.Letra = 'B', .Subcategoria = 2};
  // The two "cura" rows ask the same question, H with number 1 and gender 1. Undecided, the word
  // passes over reading 0 (gender 2) and selects reading 1; once Decidir has fixed reading 0, that
  // one alone counts and the answer is false.
  const std::vector<Caso> casos = {
      {"a letter no reading has: false, nothing selected",
       [](auto& o) { o.Palabra("casa", {Nombre(1, 2)}); }, 0, 'F', 0, 0, false, 255},
      {"a known noun that disagrees in number",
       [](auto& o) { o.Palabra("casas", {Nombre(2, 2)}); }, 0, 'H', 1, 2, false, 255},
      {"an unknown noun agrees once the requirement is dropped",
       [](auto& o) { o.Palabra("xilos", {Nombre(2, 1, 0, -1)}); }, 0, 'H', 1, 2, true, 0},
      {"the agreeing reading of two",
       [](auto& o) { o.Palabra("cura", {Nombre(1, 2), Nombre(1, 1)}); }, 0, 'H', 1, 1, true, 1},
      {"a word decided as a noun answers by its chosen reading",
       [](auto& o) { o.Palabra("cura", {Nombre(1, 2), Nombre(1, 1)}); o.Decidir(0, 'H', 0); }, 0,
       'H', 1, 1, false, 255},
      {"a word decided with another letter",
       [](auto& o) { o.Palabra("casa", {kVerbo, Nombre(1, 2)}); o.Decidir(0, 'J', 0); }, 0, 'H',
       0, 0, false, 255},
      {"past the end of the sentence, letter N", [](auto& o) { o.Palabra("casa", {Nombre(1, 2)}); },
       1, 'N', 0, 0, true, 0},
      {"pero after a verb is the conjunction",
       [&](auto& o) { o.Palabra("come", {kVerbo}); o.Palabra("pero", {pero, Nombre(1, 1)}); }, 1,
       'H', 0, 0, false, 255},
      {"el pero reaches the noun test",
       [&](auto& o) { o.Palabra("el", {kEl}); o.Palabra("pero", {pero, Nombre(1, 1)}); }, 1, 'H',
       1, 1, true, 1},
      {"pero opening the sentence is examined as any word",
       [&](auto& o) { o.Palabra("pero", {pero, Nombre(1, 1)}); }, 0, 'H', 0, 0, true, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new sentence for each row, because the call leaves its selection in the sentence state and
    // the next row must not start from it.
    OracionEspanolaDePrueba o;
    c.construir(o);
    EXPECT_EQ(HaySustCompatibleNumGen(nullptr, o.Estado(), c.posicion, c.letra, c.numero, c.genero,
                                      0, 0, nullptr, 0, 0, 0, 0),
              c.esperado);
    // Checked after a false answer too: a refusal has to leave 255, not the last reading tried.
    EXPECT_EQ(o.Estado()->LecturaSeleccionada, c.seleccionada);
  }
}

// "banco" read as a thing (subcategory 1) and as a concept (2) after a verb
// whose object must be abstract (restriction 2 in its gender byte): the
// restriction ranks the candidates (kind 0), the verb's own test refuses the
// thing (kind 2), and without the verb the first reading stays.
TEST(LecturaNominalConcordante, VerbRestrictingItsObjectPicksTheAbstractReading) {
  // 0 and 2 are the kinds handed to the call. 255 is this loop's own mark for "no verb": the call
  // then gets a null node and kind 0, so it differs from the first pass in the node alone.
  for (const uint8_t tipo : {0, 2, 255}) {
    SCOPED_TRACE(static_cast<int>(tipo));
    OracionEspanolaDePrueba o;
    LecturaDePrueba verbo = kVerbo;
    // Set on a copy, since kVerbo is shared. This is Genero, where the restriction is read from,
    // and not GeneroDeForma, the field Nombre fills; its 2 matches the subcategory of the second
    // "banco" reading.
    verbo.Genero = 2;
    o.Palabra("estudia", {verbo});
    o.Palabra("banco", {Nombre(1, 1, 1), Nombre(1, 1, 2)});
    TNodoEsp* nodo = CrearNodoVerbo(o.Estado(), 0, 0, 0);
    EXPECT_TRUE(HaySustCompatibleNumGen(nullptr, o.Estado(), 1, 'H', 1, 1, 0, 0,
                                        tipo == 255 ? nullptr : nodo, 0, tipo == 255 ? 0 : tipo,
                                        1, 0));
    // Both readings agree in number and gender, so agreement cannot separate them: index 1 can
    // come only from the verb's restriction, and index 0 is the first reading kept.
    EXPECT_EQ(o.Estado()->LecturaSeleccionada, tipo == 255 ? 0 : 1);
    if (tipo == 2) {
      EXPECT_TRUE(BuscarLecturaCompatibleConNodo(nullptr, o.Estado(), 1, 0, 0, nodo));
      EXPECT_EQ(o.Estado()->LecturaSeleccionada, 1);
    }
    // The node is made in each pass, also when it is not handed over, so it is released in each
    // pass, while the sentence it was made from still exists. The checks above are EXPECT and not
    // ASSERT so that a failure still gets here.
    LiberarListaDeNodos(o.Estado(), nodo);
  }
}

}  // namespace
}  // namespace parlino
