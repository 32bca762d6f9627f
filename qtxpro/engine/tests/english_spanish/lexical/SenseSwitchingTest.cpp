/*
 * Exercises the choice among a word's senses once that word is committed: switching by index, by
 * subcategory, by translation, by the presence of an object and by the object's subject field.
 * Each test builds a sentence word by word, commits some of the words, calls the switching
 * functions on the sentence state and reads back AcepcionElegida and the sense records. Words and
 * senses both count from 0. The steps inside a test build on each other, since a switch leaves
 * behind the state from which the next call starts.
 */
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"

#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseForSubject.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

// "they will ..." with "will" committed as a present verb.
void Will(OracionDePrueba& o) {
  o.Palabra("they", {{.Letra = 'F', .Subcategoria = 1}});
  // The order of the senses matters to the tests, which name them by index: 0 querer, 1 legar, 2
  // desear, 3 the noun voluntad. Legar starts as an infinitive without a person, so whatever it
  // shows after a switch came from the sense it replaced.
  o.Palabra("will", {{.Letra = 'K', .Traduccion = "querer", .Subcategoria = 1,
                      .Tiempo = tiempo::kPresente, .Persona = 6},
                     {.Letra = 'K', .Traduccion = "legar", .Subcategoria = 2,
                      .Tiempo = tiempo::kInfinitivo},
                     {.Letra = 'K', .Traduccion = "desear", .Subcategoria = 3,
                      .Tiempo = tiempo::kPresente},
                     {.Letra = 'H', .Traduccion = "voluntad", .Subcategoria = 2}});
  o.Palabra("it", {{.Letra = 'F', .Subcategoria = 2}});
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  o.Confirmar(2, 'F', 0);
}

TEST(SenseSwitching, AVerbSenseTakesOverTheCommittedTenseAndPerson) {
  OracionDePrueba o;
  Will(o);
  TRegGlobalIng* e = o.Estado();
  // The class goes on the outgoing sense 0 before the switch, so finding 4 on sense 1 afterwards
  // proves that it was carried over.
  o.Sentido(1, 0).ClaseDeComplemento1 = 4;
  EXPECT_TRUE(CambiarAcepcionDeIgualAlcance(nullptr, e, 1, 1));
  EXPECT_EQ(e->AcepcionElegida[1], 1);
  EXPECT_EQ(o.Sentido(1, 1).Tiempo, tiempo::kPresente) << "an infinitive takes the present";
  EXPECT_EQ(o.Sentido(1, 1).Persona, 6);
  EXPECT_EQ(o.Sentido(1, 1).ClaseDeComplemento1, 4);

  // Sense 1 is now the outgoing one. Its preterite must not reach sense 2, which keeps the present
  // it was declared with.
  o.Sentido(1, 1).Tiempo = tiempo::kPreterito;
  CambiarAcepcionElegida(nullptr, e, 1, 2, 0);
  EXPECT_EQ(o.Sentido(1, 2).Tiempo, tiempo::kPresente) << "a preterite is not handed over";
  // Sense 1 still holds the preterite set above. With the last argument at 1 it ends in the
  // present, the tense of the outgoing sense 2.
  CambiarAcepcionElegida(nullptr, e, 1, 1, 1);
  EXPECT_EQ(o.Sentido(1, 1).Tiempo, tiempo::kPresente) << "kept on request";

  // A word that is not a verb only changes its chosen sense.
  e->LetrasAsignadas[1] = 'H';
  // The person is zeroed first so that the check below would catch one carried over from a verb
  // sense.
  o.Sentido(1, 3).Persona = 0;
  CambiarAcepcionElegida(nullptr, e, 1, 3, 1);
  EXPECT_EQ(e->AcepcionElegida[1], 3);
  EXPECT_EQ(o.Sentido(1, 3).Persona, 0);
}

TEST(SenseSwitching, OnlyOpenCommittedWordsThatAreNotPinnedSwitch) {
  OracionDePrueba o;
  Will(o);
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(AjustarSubcategoriaDePalabra(nullptr, e, 1, 1)) << "already so";
  // Subcategory 3 belongs to desear, so the choice moves from sense 0 to sense 2. No sense of the
  // word has subcategory 7, and that request is refused without a switch.
  EXPECT_TRUE(AjustarSubcategoriaDePalabra(nullptr, e, 1, 3));
  EXPECT_EQ(e->AcepcionElegida[1], 2);
  EXPECT_FALSE(AjustarSubcategoriaDePalabra(nullptr, e, 1, 7));

  // Pinning compares the translation in any case, so "LEGAR" finds legar. It also switches to that
  // sense at once, from 2 to 1, and records the word in PalabraFijada.
  FijarAcepcionPorTraduccion(nullptr, e, 1, "LEGAR");
  EXPECT_EQ(e->PalabraFijada, 1);
  EXPECT_EQ(e->AcepcionElegida[1], 1);
  EXPECT_FALSE(AjustarSubcategoriaDePalabra(nullptr, e, 1, 3)) << "the pinned word";
  EXPECT_EQ(e->AcepcionElegida[1], 1);
  EXPECT_FALSE(CambiarAcepcionDeIgualAlcance(nullptr, e, 1, 0));
  // Querer is sense 0, yet the choice stays at 1: a word that is already pinned ignores a second
  // pin.
  FijarAcepcionPorTraduccion(nullptr, e, 1, "querer");
  EXPECT_EQ(e->AcepcionElegida[1], 1) << "pinned once";

  // Moving the parse position back to word 1 makes that word count as not yet committed, although
  // its letter is still in place.
  e->PalabraActual = 1;
  EXPECT_FALSE(ElegirAcepcionDeVerboParaComplemento(nullptr, e, 1, 1, 0, 0)) << "not committed";
  EXPECT_FALSE(CambiarAcepcionDeIgualAlcance(nullptr, e, 2, 0));
}

TEST(SenseSwitching, AVerbOfBothKindsKeepsItsSenseWithoutAnObject) {
  // "talk" read first as hablar (transitive and intransitive), then dialogar
  // (intransitive), then contar (transitive).
  OracionDePrueba o;
  o.Palabra("I", {{.Letra = 'F', .Subcategoria = 1}});
  // The three subcategories cover the three cases: 5 fits with or without an object, 11 without
  // one, 1 with one.
  o.Palabra("talk", {{.Letra = 'K', .Traduccion = "hablar", .Subcategoria = 5},
                     {.Letra = 'K', .Traduccion = "dialogar", .Subcategoria = 11},
                     {.Letra = 'K', .Traduccion = "contar", .Subcategoria = 1}});
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  // The argument after the word index tells whether the verb has an object: 0 in this call, 1 in
  // the next.
  EXPECT_TRUE(ElegirAcepcionDeVerboParaComplemento(nullptr, e, 1, 0, 1, 0));
  EXPECT_EQ(e->AcepcionElegida[1], 0) << "hablar fits without an object";
  EXPECT_TRUE(ElegirAcepcionDeVerboParaComplemento(nullptr, e, 1, 1, 1, 0));
  EXPECT_EQ(e->AcepcionElegida[1], 0) << "and with one";

  // Contar needs an object and there is none. Both hablar (0) and dialogar (1) would do, and the
  // earlier one in the list is taken.
  e->AcepcionElegida[1] = 2;
  EXPECT_TRUE(ElegirAcepcionDeVerboParaComplemento(nullptr, e, 1, 0, 1, 0));
  EXPECT_EQ(e->AcepcionElegida[1], 0) << "a transitive-only sense gives way to the first that fits";
}

// "he left the house / the book": "left" read salir (without an object), dejar, and salir de,
// filed under the subject field of places, in the preterite and as a participle.
void Left(OracionDePrueba& o, uint8_t campoDelObjeto) {
  constexpr uint8_t kLugares = 119;
  auto deLugar = [](TRegAcepcion& r) { r.CampoTematico = kLugares; };
  o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1}});
  o.Palabra("left", {{.Letra = 'K', .Traduccion = "salir", .Subcategoria = 11, .Tiempo = tiempo::kPreterito},
                     {.Letra = 'K', .Traduccion = "dejar", .Subcategoria = 1, .Tiempo = tiempo::kPreterito},
                     {.Letra = 'K', .Traduccion = "salir de", .Subcategoria = 1,
                      .Tiempo = tiempo::kPreterito, .Ajustar = deLugar},
                     {.Letra = 'K', .Traduccion = "salir de", .Subcategoria = 1,
                      .Tiempo = tiempo::kParticipio, .Ajustar = deLugar}});
  o.Palabra("the", {{.Letra = 'I', .Subcategoria = 1}});
  // The noun's subject field comes from the caller, which lets the same sentence serve for a
  // matching, an empty and a different field.
  o.Palabra("house", {{.Letra = 'H', .Traduccion = "casa", .Subcategoria = 1,
                       .Ajustar = [campoDelObjeto](TRegAcepcion& r) { r.CampoTematico = campoDelObjeto; }}});
  // Gives each sense a saved tense equal to its declared one. The bound of 4 must follow the
  // number of senses given to "left" above.
  for (int32_t j = 0; j < 4; ++j) o.Sentido(1, j).TiempoGuardado = o.Sentido(1, j).Tiempo;
  // The subject and the verb are committed, but "the house" stays open, so the object's field has
  // to be found on a noun that has no committed sense yet.
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  o.Estado()->Sensibilidad = 3;
}

TEST(SenseSwitching, ASenseOfASubjectFieldIsTakenOnlyWithAnObjectOfThatField) {
  // Field 119 equals that of "salir de" and moves the choice from 1 to 2. No field (0) and another
  // field (58) both leave it at dejar.
  struct Caso {
    uint8_t campoDelObjeto;
    bool cambia;
    uint8_t elegida;
  } casos[] = {{119, true, 2}, {0, false, 1}, {58, false, 1}};
  for (const Caso& c : casos) {
    OracionDePrueba o;
    Left(o, c.campoDelObjeto);
    TRegGlobalIng* e = o.Estado();
    // Salir (0) takes no object and gives way to the first sense that does, dejar (1), although
    // "salir de" has the same subcategory. The field chooser then starts from there.
    EXPECT_TRUE(ElegirAcepcionDeVerboParaComplemento(nullptr, e, 1, 1, 1, 0));
    EXPECT_EQ(e->AcepcionElegida[1], 1) << "with an object the plain chooser stops at dejar";
    EXPECT_EQ(ElegirAcepcionPorCampoDelObjeto(nullptr, e, 1, 3), c.cambia) << int{c.campoDelObjeto};
    EXPECT_EQ(e->AcepcionElegida[1], c.elegida);
    // Senses 2 and 3 are both "salir de" and differ in tense. The preterite one is taken, so the
    // verb's tense survives the switch.
    EXPECT_EQ(o.Sentido(1, e->AcepcionElegida[1]).Tiempo, tiempo::kPreterito);
    // The subject's type keeps the sense the object gave; without an object the field's sense goes.
    EXPECT_TRUE(ElegirAcepcionParaTipoDeSujeto(nullptr, e, 1, 0, 1, 1));
    EXPECT_EQ(e->AcepcionElegida[1], c.elegida);
    EXPECT_TRUE(ElegirAcepcionDeVerboParaComplemento(nullptr, e, 1, 0, 1, 0));
    EXPECT_EQ(e->AcepcionElegida[1], 0);
  }
  // The object's field is 119 in both sentences, so the refusal comes from what follows the
  // object: an adjective about it, or "to" with a person.
  for (const char* segundo : {"clean", "to"}) {  // "left the room clean", "left the house to her"
    OracionDePrueba o;
    Left(o, 119);
    if (std::string(segundo) == "to") {
      o.Palabra("to", {{.Letra = 'G', .Traduccion = "a"}});
      o.Palabra("her", {{.Letra = 'F', .Traduccion = "ella", .Subcategoria = 1}});
    } else {
      o.Palabra("clean", {{.Letra = 'A', .Traduccion = "limpio", .Subcategoria = 11}});
    }
    EXPECT_FALSE(ElegirAcepcionPorCampoDelObjeto(nullptr, o.Estado(), 1, 3)) << segundo;
  }
  OracionDePrueba o;  // a noun committed without the field
  Left(o, 119);
  o.Confirmar(2, 'I', 0);
  o.Confirmar(3, 'H', 0);
  // The field is removed from the noun's committed sense. The verb still has senses of field 119,
  // but the object no longer matches them.
  o.Sentido(3, 0).CampoTematico = 0;
  o.Estado()->AcepcionElegida[1] = 1;
  EXPECT_FALSE(ElegirAcepcionPorCampoDelObjeto(nullptr, o.Estado(), 1, 3));
  EXPECT_FALSE(ElegirAcepcionPorCampoDelObjeto(nullptr, o.Estado(), 1, 0)) << "no object before the verb";
}

TEST(SenseSwitching, TenseCompatibility) {
  // Each row is previous tense, new tense, saved tense. Tense 6 followed by 0 is refused with
  // nothing saved and accepted when 21 was saved. The relation has a direction: 9 to 1 is
  // accepted, 1 to 9 is not.
  struct Caso {
    int32_t anterior, nuevo, guardado;
    bool esperado;
  } casos[] = {{1, 0, 0, true},  {4, 0, 0, true},  {6, 0, 0, false}, {6, 0, 21, true},
               {3, 1, 0, false}, {9, 1, 0, true},  {7, 2, 0, true},  {12, 3, 0, true},
               {15, 2, 0, false}, {3, 20, 0, true}, {2, 5, 0, true},  {5, 5, 0, true},
               {0, 21, 0, true}, {21, 0, 0, true}, {1, 9, 0, false}};
  for (const Caso& c : casos) {
    EXPECT_EQ(SonTiemposCompatibles(c.anterior, c.nuevo, c.guardado), c.esperado)
        << c.anterior << "->" << c.nuevo;
  }
}

TEST(SenseSwitching, ComplementClassesAndTheCliticMark) {
  OracionDePrueba o;
  Will(o);
  TRegGlobalIng* e = o.Estado();
  // The kind 6 is stored translated, as 11. The last argument is the clitic mark, which is read
  // back from the word's first sense.
  PonerClaseDeComplemento(nullptr, e, 1, 0, 2, 6, 2, 1);
  EXPECT_EQ(o.Sentido(1, 0).ClaseDeComplemento2, 11) << "kind 6 mapped";
  EXPECT_EQ(ObtenerMarcaDeCliticoPrimeraAcepcion(e, 1), 1);
  // The word has four senses, so sense 9 does not exist. The mark changes to 0 all the same,
  // because it is kept on the first sense whatever sense the call names.
  PonerClaseDeComplemento(nullptr, e, 1, 9, 1, 1, 1, 0);
  EXPECT_EQ(ObtenerMarcaDeCliticoPrimeraAcepcion(e, 1), 0) << "also with a sense out of range";
  // The sentence has three words, so word 7 is out of range, as sense 9 is in the last call.
  // Nothing can be read back there; the calls just have to return.
  PonerClaseDeComplemento(nullptr, e, 7, 0, 1, 1, 2, 0);
  PonerTercerComplementoAcepcion(e, 1, 2, 5);
  EXPECT_EQ(o.Sentido(1, 2).ClaseDeComplemento3, 5);
  PonerTercerComplementoAcepcion(e, 1, 9, 5);
}

}  // namespace
}  // namespace parlino
