/*
 * Pins the text that ConjugadorDeFrases builds for whole Spanish phrases: a verb with its
 * reflexive, extra pronouns, negation and trailing words. Most tests go through Filas, which runs
 * one conjugation and returns the six person forms in order, so a test can compare a whole row or
 * pick one person. The options passed with the verb decide how the phrase is built, and several
 * tests run the same verb with and without them to fix the default. The last test covers
 * AnalizarVerbo, which splits a phrase into infinitive, pronouns and remainder.
 */
#include <gtest/gtest.h>

#include "Ayudas.h"
#include "formbank32/Codigos.h"
#include "formbank32/FrasesEspanolas.h"

namespace parlino::formbank {
namespace {

using pruebas::C;
using pruebas::Tablas;
using pruebas::U;

class FrasesEspanolas : public ::testing::Test {
 protected:
  // Person p lands at index p - 1, because formas is read from 1 to 6 and the vector starts at 0.
  // So [0] is the first person singular and [4] the second person plural.
  std::vector<std::string> Filas(std::string_view verbo, int clase, int tiempo, OpcionesDeConjugacion o = {},
                                 const Concordancia& concordancia = {}) {
    TablaDeFormas t = frases_.Conjugar(C(verbo), clase, tiempo, o, concordancia);
    std::vector<std::string> r;
    for (int p = 1; p <= 6; ++p) r.push_back(U(t.formas[p]));
    return r;
  }
  // Must be declared before frases_, which is constructed from it; members initialize in
  // declaration order.
  ConjugadorEspanol c_{Tablas()};
  ConjugadorDeFrases frases_{c_};
};

using V = std::vector<std::string>;

TEST_F(FrasesEspanolas, PronominalVerbsPlaceTheirReflexive) {
  EXPECT_EQ(Filas("acostarse", 2, kPresente), (V{"me acuesto", "te acuestas", "se acuesta", "nos acostamos",
                                                  "os acostáis", "se acuestan"}));
  // Person 1 has no imperative and comes back empty. The affirmative forms carry the pronoun at
  // the end: "acostemos" loses its s before "nos", and "acostad" its d before "os".
  EXPECT_EQ(Filas("acostarse", 2, kImperativo),
            (V{"", "acuéstate", "acuéstese", "acostémonos", "acostaos", "acuéstense"}));
  // Two exceptions to the pattern of "acostarse": person 4 builds on "vamos", giving "vámonos",
  // and person 5 keeps the d in "idos".
  EXPECT_EQ(Filas("irse", 21, kImperativo), (V{"", "vete", "váyase", "vámonos", "idos", "váyanse"}));
  TablaDeFormas t = frases_.Conjugar("acostarse", 2, kGerundio, {});
  // The gerundio field carries the third person "se", while the formas entry for the same call
  // stays bare.
  EXPECT_EQ(U(t.gerundio), "acostándose");
  EXPECT_EQ(t.participio, "acostado");
  // The engine joins the reflexive of its own person to the gerund.
  EXPECT_EQ(t.formas[1], "acostando");
  EXPECT_EQ(frases_.Conjugar("acostarse", 2, kInfinitivo, {}).formas[1], "acostarse");
  // The fixed "las" follows the reflexive in both positions: before the verb as "me las", and
  // after the imperative as "telas", where the longer word needs a written accent.
  EXPECT_EQ(Filas("arreglárselas", 0, kPresente)[0], "me las arreglo");
  EXPECT_EQ(Filas("arreglárselas", 0, kImperativo)[1], "arréglatelas");
}

TEST_F(FrasesEspanolas, NegativeInterrogativeAndFormal) {
  OpcionesDeConjugacion negativo;
  negativo.negativo = true;
  // Under negation the imperative switches to subjunctive forms and the pronoun moves in front:
  // "acuéstate" becomes "no te acuestes".
  EXPECT_EQ(Filas("acostarse", 2, kImperativo, negativo),
            (V{"", "no te acuestes", "no se acueste", "no nos acostemos", "no os acostéis", "no se acuesten"}));
  EXPECT_EQ(Filas("cantar", 0, kPreteritoPerfecto, negativo)[0], "no he cantado");
  OpcionesDeConjugacion pregunta;
  pregunta.interrogativo = true;
  // Only a closing question mark is added, with no opening one.
  EXPECT_EQ(Filas("cantar", 0, kPresente, pregunta)[2], "canta?");
  EXPECT_EQ(Filas("cantar", 0, kImperativo, pregunta)[1], "canta");  // never a question
  OpcionesDeConjugacion formal;
  formal.formal = true;
  // Formal address gives persons 2 and 5 the third person verb and pronoun, so index 1 equals
  // index 2 and index 4 equals index 5.
  EXPECT_EQ(Filas("acostarse", 2, kPresente, formal),
            (V{"me acuesto", "se acuesta", "se acuesta", "nos acostamos", "se acuestan", "se acuestan"}));
  EXPECT_EQ(Filas("cantar", 0, kImperativo, formal)[1], "cante");
}

TEST_F(FrasesEspanolas, MultiWordTranslationsAgree) {
  OpcionesDeConjugacion adjetivo;
  // With this value the word after the verb agrees with the subject. Without routines in
  // Concordancia a built-in rule does it: "rojo" becomes "rojos" in persons 4 to 6, and "rojas"
  // once femenino is set.
  adjetivo.atributo2 = 5;
  EXPECT_EQ(Filas("ponerse rojo", 34, kPresente, adjetivo),
            (V{"me pongo rojo", "te pones rojo", "se pone rojo", "nos ponemos rojos", "os ponéis rojos",
               "se ponen rojos"}));
  adjetivo.femenino = true;
  EXPECT_EQ(Filas("ponerse rojo", 34, kPresente, adjetivo)[3], "nos ponemos rojas");
  // The dictionary library's routines make the agreement when given.
  Concordancia c;
  // The brackets make the calls and their order visible: the feminine runs first and the plural
  // wraps its result, giving "[p:[f:feliz]]".
  c.femenino = [](std::string& s) { s = "[f:" + s + "]"; };
  c.plural = [](std::string& s) { s = "[p:" + s + "]"; };
  EXPECT_EQ(Filas("ponerse feliz", 34, kPresente, adjetivo, c)[4], "os ponéis [p:[f:feliz]]");
  // With no agreement option the remainder is carried over unchanged, in the imperative too.
  EXPECT_EQ(Filas("echar de menos", 0, kPreterito)[0], "eché de menos");
  EXPECT_EQ(Filas("echar de menos", 0, kImperativo)[1], "echa de menos");
  OpcionesDeConjugacion ones;
  ones.conOnes = true;
  // conOnes replaces "su" with the possessive of each person. Its number follows the thing
  // possessed, not the subject, hence "nuestra palabra" here but "nuestros libros" below.
  EXPECT_EQ(Filas("cumplir su palabra", 0, kPresente, ones),
            (V{"cumplo mi palabra", "cumples tu palabra", "cumple su palabra", "cumplimos nuestra palabra",
               "cumplís vuestra palabra", "cumplen su palabra"}));
  EXPECT_EQ(Filas("perder sus libros", 1, kPresente, ones)[3], "perdemos nuestros libros");
  EXPECT_EQ(Filas("cumplir su palabra", 0, kPresente)[0], "cumplo su palabra");
}

TEST_F(FrasesEspanolas, ConjugatorDisplayOptions) {
  OpcionesDeConjugacion dativo;
  dativo.paraMostrar = true;
  dativo.atributo2 = 7;
  // The verb stays in the third person singular and the dative pronoun alone tells the persons
  // apart.
  EXPECT_EQ(Filas("gustar", 0, kPresente, dativo), (V{"me gusta", "te gusta", "le gusta", "nos gusta", "os gusta",
                                                      "les gusta"}));
  EXPECT_EQ(Filas("gustar", 0, kPresente)[0], "gusto");  // the engine places the dative itself
  OpcionesDeConjugacion impersonal;
  impersonal.paraMostrar = true;
  impersonal.subcategoria = 3;
  // An impersonal verb keeps only persons 3 and 6 for display; the others are empty, not missing,
  // so the row still has six entries.
  EXPECT_EQ(Filas("llover", 2, kPresente, impersonal), (V{"", "", "llueve", "", "", "llueven"}));
  EXPECT_EQ(Filas("llover", 2, kPresente)[0], "lluevo");
  OpcionesDeConjugacion mostrar;
  mostrar.paraMostrar = true;
  // A leading "no" in the headword is put back only for display. Without paraMostrar it is dropped
  // and "hago caso" remains.
  EXPECT_EQ(Filas("no hacer caso", 29, kPresente, mostrar)[0], "no hago caso");
  EXPECT_EQ(Filas("no hacer caso", 29, kPresente)[0], "hago caso");
}

TEST_F(FrasesEspanolas, TextThatIsNoVerbComesBackAsItIs) {
  // When no infinitive is found, the input itself fills the person forms. An empty input therefore
  // gives empty forms.
  TablaDeFormas t = frases_.Conjugar("mesa", 0, kPresente, {});
  EXPECT_EQ(t.formas[1], "mesa");
  EXPECT_EQ(t.formas[6], "mesa");
  EXPECT_EQ(frases_.Conjugar("", 0, kPresente, {}).formas[1], "");
  // Tenses outside the scale give nothing.
  EXPECT_EQ(frases_.Conjugar("cantar", 0, 19, {}).formas[1], "");
}

// The same v is reused for successive calls, so each success must overwrite the fields: "ser" has
// to clear the pronominal flag that the earlier verbs set.
TEST(AnalizarVerbo, SplitsInfinitiveAndPronouns) {
  ConjugadorDeFrases::Verbo v;
  // The capital is lowered, and the accent goes with the pronouns that required it, leaving
  // "arreglar". The remainder keeps its leading space, so it can be appended directly to a
  // conjugated form.
  ASSERT_TRUE(ConjugadorDeFrases::AnalizarVerbo(C("Arreglárselas bien"), v));
  EXPECT_EQ(v.infinitivo, "arreglar");
  EXPECT_TRUE(v.pronominal);
  EXPECT_EQ(v.pronombres, "las");
  EXPECT_EQ(v.resto, " bien");
  ASSERT_TRUE(ConjugadorDeFrases::AnalizarVerbo(C("oírse"), v));
  // This accent belongs to the infinitive itself and must survive the removal of "se".
  EXPECT_EQ(U(v.infinitivo), "oír");
  ASSERT_TRUE(ConjugadorDeFrases::AnalizarVerbo("ser", v));
  EXPECT_EQ(v.infinitivo, "ser");
  EXPECT_FALSE(v.pronominal);
  EXPECT_FALSE(ConjugadorDeFrases::AnalizarVerbo("mesa", v));
}

}  // namespace
}  // namespace parlino::formbank
