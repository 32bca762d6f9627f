/*
 * Checks how verb senses are read as participles, finite forms, base forms, imperatives or verbs
 * agreeing with a subject, and some small edits of senses and Spanish text. The participle tests
 * need the dictionary, because they compare a form's spelling with the participle conjugated from
 * the verb's irregular number; the others set tense, person and number by hand and pass no
 * dictionary. Most results are plain returns, but some functions also leave the sense they found
 * in the sentence state. Several tests change one field at a time and ask again, so a later
 * expectation depends on what earlier steps left set.
 */
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"

#include <gtest/gtest.h>

#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// A perfect tense is coded as its simple tense plus a fixed offset, here for the present perfect.
constexpr uint8_t kPresentePerfecto = tiempo::kPresente + tiempo::kTiempoCompuesto;

// Verb forms read with the irregular-verb numbers that the fixture
// dictionary gives their verbs, conjugated by the conjugation library.
class VerbForms : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running without a dictionary.
  void SetUp() override { ASSERT_TRUE(diccionario_.Abierto()); }
  TArchivosDiccionario* Contexto() { return diccionario_.Contexto(); }

  uint16_t NumeroIrregular(const char* verbo) {
    return prueba::EntradaInglesa(Contexto(), verbo, &TRegistroPalabra::RasgoIngles1).RasgoIngles1;
  }
  // A verb sense of the form of `verbo` with the verb's irregular number.
  AcepcionDePrueba Forma(const char* verbo, const char* forma, uint8_t t, uint8_t personaGuardada = 0) {
    const uint16_t numero = NumeroIrregular(verbo);
    // A 0 would mean that the entry gave no irregular number, and the spelling comparison would
    // have nothing to conjugate.
    EXPECT_NE(numero, 0) << verbo;
    // The lambda copies what it uses because it is returned inside the sense, after the locals are
    // gone. It also clears the HAVE choice to 0, the starting point that the participle test later
    // changes.
    return {.Letra = 'K', .Tiempo = t, .Ingles = forma, .Ajustar = [=](TRegAcepcion& r) {
              r.FormaVerbal = numero;
              r.OpcionTener = 0;
              r.Persona = personaGuardada;
            }};
  }

  prueba::DiccionarioDePrueba diccionario_;
};

TEST_F(VerbForms, AnIrregularPastIsAParticipleOnlyWhereItIsSpeltLikeIt) {
  OracionDePrueba o;
  o.Palabra("went", {Forma("go", "went", tiempo::kPreterito)});
  // Marked as a past although it is spelt as a participle. This separates the two influences:
  // "went" fails by spelling in both modes, while "gone" depends on the mode.
  o.Palabra("gone", {Forma("go", "gone", tiempo::kPreterito)});
  o.Palabra("made", {Forma("make", "made", tiempo::kPreterito)});
  TRegGlobalIng* e = o.Estado();
  const struct {
    int32_t palabra;
    uint8_t modo;
    // Word 1, "gone", fails in mode 1 and passes in mode 2, so the mode decides. Word 2, "made",
    // passes in mode 0 because its past and its participle are spelt alike.
    bool participio;
  } casos[] = {{0, 1, false}, {0, 2, false}, {1, 1, false}, {1, 2, true}, {2, 0, true}};
  for (const auto& c : casos) {
    EXPECT_EQ(PuedeSerParticipio(Contexto(), e, c.palabra, 0, c.modo), c.participio)
        << c.palabra << " mode " << int{c.modo};
  }
  // The participle letter: a past whose participle is spelt alike passes.
  EXPECT_FALSE(EsAcepcionAdmitidaComoVerbo(Contexto(), e, 'L', 0, 0));
  // The last two arguments are the sense and then the word, the reverse of the participle check
  // above: this is sense 0 of word 2, "made".
  EXPECT_TRUE(EsAcepcionAdmitidaComoVerbo(Contexto(), e, 'L', 0, 2));

  // Without a HAVE choice only a perfect tense reads as participle.
  o.Sentido(2, 0).OpcionTener = 255;
  EXPECT_FALSE(PuedeSerParticipio(Contexto(), e, 2, 0, 2));
  o.Sentido(2, 0).Tiempo = kPresentePerfecto;
  EXPECT_TRUE(PuedeSerParticipio(Contexto(), e, 2, 0, 2));
  // The tense is still the present perfect from the step before, so the change back to false comes
  // from the HAVE choice alone.
  o.Sentido(2, 0).OpcionTener = 1;
  EXPECT_FALSE(PuedeSerParticipio(Contexto(), e, 2, 0, 2));
}

// "have run" reads "run" as a participle: a present base form whose verb's
// participle is spelt the same; "runs" and a third person do not.
TEST_F(VerbForms, APresentFormIsAParticipleWhereTheVerbsParticipleMatches) {
  OracionDePrueba o;
  // Sense 0 is the one that fits. Each other sense breaks one condition: "runs" is spelt
  // differently, the third is in the third person, and the participle of "go" is "gone".
  o.Palabra("run", {Forma("run", "run", tiempo::kPresente, 1),
                    Forma("run", "runs", tiempo::kPresente, 1),
                    Forma("run", "run", tiempo::kPresente, 3),
                    Forma("go", "go", tiempo::kPresente, 1)});
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(EsAcepcionAdmitidaComoVerbo(Contexto(), e, 'L', 0, 0));
  EXPECT_FALSE(EsAcepcionAdmitidaComoVerbo(Contexto(), e, 'L', 1, 0));
  EXPECT_FALSE(EsAcepcionAdmitidaComoVerbo(Contexto(), e, 'L', 2, 0));
  EXPECT_FALSE(EsAcepcionAdmitidaComoVerbo(Contexto(), e, 'L', 3, 0));
}

TEST(VerbFormTests, FiniteFormsAndTheWasOfAPluralSubject) {
  OracionDePrueba o;
  o.Palabra("go", {{.Letra = 'K', .Tiempo = tiempo::kPresente}});
  o.Palabra("went", {{.Letra = 'K', .Tiempo = tiempo::kPreterito}});
  o.Palabra("was", {{.Letra = 'K', .Tiempo = tiempo::kPreterito, .Ingles = "be"}});
  o.Palabra("going", {{.Letra = 'K', .Tiempo = tiempo::kGerundio}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(EsTiempoFinito(e, 0, 0, 0));
  // Mode 1 turns away the present that mode 0 accepts, but still lets the past "went" through.
  EXPECT_FALSE(EsTiempoFinito(e, 0, 0, 1));
  EXPECT_TRUE(EsTiempoFinito(e, 1, 0, 1));
  EXPECT_FALSE(EsTiempoFinito(e, 3, 0, 1));
  // Lets the gerund that was just refused pass. It stays set for the rest of the test, so the
  // refusals of "was" below show that it does not override agreement with the subject.
  e->AdmiteFormasNoFinitas = 1;
  EXPECT_TRUE(EsTiempoFinito(e, 3, 0, 1));

  e->RanurasDeSujeto.PersonaDeSujeto[0] = 6;  // "they was"
  EXPECT_FALSE(EsTiempoFinito(e, 2, 0, 0));
  EXPECT_TRUE(EsTiempoFinito(e, 2, 0, 1)) << "only modes 0 and 2 look at the subject";
  // Mode 2 reads the second subject slot and mode 0 the first. Here slot 0 still holds the plural
  // 6, yet mode 2 passes because slot 1 holds 3.
  e->RanurasDeSujeto.PersonaDeSujeto[1] = 3;
  EXPECT_TRUE(EsTiempoFinito(e, 2, 0, 2));
  e->RanurasDeSujeto.PersonaDeSujeto[1] = 4;
  EXPECT_FALSE(EsTiempoFinito(e, 2, 0, 2));
  // The reverse case: slot 1 still holds 4, which mode 2 refused, but mode 0 looks only at slot 0.
  e->RanurasDeSujeto.PersonaDeSujeto[0] = 3;
  EXPECT_TRUE(EsTiempoFinito(e, 2, 0, 0));
}

TEST(VerbFormTests, PresentBaseForms) {
  OracionDePrueba o;
  o.Palabra("be", {{.Letra = 'K', .Tiempo = tiempo::kInfinitivo, .Ingles = "be"}});
  o.Palabra("been", {{.Letra = 'K', .Tiempo = kPresentePerfecto, .Ingles = "be"}});
  o.Palabra("is", {{.Letra = 'K', .Tiempo = tiempo::kPresente, .Ingles = "be"}});
  o.Palabra("goes", {{.Letra = 'K', .Tiempo = tiempo::kPresente, .Persona = 3}});
  o.Palabra("go", {{.Letra = 'K', .Tiempo = tiempo::kPresente}});
  TRegGlobalIng* e = o.Estado();
  // The word check and the two sense checks differ only at "been", a present perfect of "be": the
  // word passes and its sense does not. "is" and the third-person "goes" fail in all three.
  const struct {
    bool enPresente, acepcionEnPresente;
  } esperado[] = {{true, true}, {true, false}, {false, false}, {false, false}, {true, true}};
  for (int32_t p = 0; p < 5; ++p) {
    EXPECT_EQ(EsVerboEnPresente(nullptr, e, p), esperado[p].enPresente) << p;
    EXPECT_EQ(EsAcepcionVerboEnPresente(e, p, 0), esperado[p].acepcionEnPresente) << p;
    EXPECT_EQ(EsAcepcionVerboEnPresenteGuardado(e, p, 0), esperado[p].acepcionEnPresente) << p;
  }
}

// After "that" and its adverbs: a finite verb makes "that" the head of a
// clause ("that often happens"); an infinitive, a participle, a gerund or a
// participle that reads as an adjective ("that tired") leaves it a degree
// word.
TEST(VerbFormTests, AFiniteVerbAfterThat) {
  OracionDePrueba o;
  o.Palabra("happens", {{.Letra = 'K', .Tiempo = tiempo::kPresente, .Persona = 3}});
  o.Palabra("came", {{.Letra = 'K', .Tiempo = tiempo::kPreterito}});
  o.Palabra("running", {{.Letra = 'K', .Tiempo = tiempo::kGerundio}});
  o.Palabra("broken", {{.Letra = 'K', .Tiempo = tiempo::kParticipio}});
  o.Palabra("be", {{.Letra = 'K', .Tiempo = tiempo::kInfinitivo}});
  o.Palabra("table", {{.Letra = 'H'}});
  // The participle comes first, so the search has to go on to the past sense at index 1 instead of
  // stopping at the first verb sense.
  o.Palabra("came", {{.Letra = 'K', .Tiempo = tiempo::kParticipio},
                     {.Letra = 'K', .Tiempo = tiempo::kPreterito}});
  // Here going on would be wrong: a past sense follows, but the participle that reads as an
  // adjective decides first and the answer is false.
  o.Palabra("tired", {{.Letra = 'A', .Tiempo = tiempo::kParticipio},
                      {.Letra = 'K', .Tiempo = tiempo::kPreterito}});
  TRegGlobalIng* e = o.Estado();
  const bool esperado[] = {true, true, false, false, false, false, true, false};
  for (int32_t p = 0; p < 8; ++p) {
    EXPECT_EQ(AdmiteFraseTrasAdverbios(nullptr, e, p), esperado[p]) << p;
    if (p == 6) {
      EXPECT_EQ(e->AcepcionEncontrada, 1) << "the finite sense";
    }
  }
  EXPECT_FALSE(AdmiteFraseTrasAdverbios(nullptr, e, 8)) << "outside the sentence";
}

// The main verb committed with a sense that is no verb reading gets its verb
// sense back before its subcategory is read; a verb sense stays as it is.
TEST(VerbFormTests, TheMainVerbsFormIsAVerbReading) {
  OracionDePrueba o;
  o.Palabra("I", {{.Letra = 'F', .Subcategoria = 1}});
  o.Palabra("saw", {{.Letra = 'H', .Traduccion = "sierra"},
                    {.Letra = 'K', .Traduccion = "vi", .Subcategoria = 1, .Tiempo = tiempo::kPreterito}});
  o.Palabra("saw", {{.Letra = 'K', .Traduccion = "vi", .Tiempo = tiempo::kPreterito},
                    {.Letra = 'K', .Traduccion = "serr\xE9", .Tiempo = tiempo::kPreterito}});
  TRegGlobalIng* e = o.Estado();
  // Committed as a verb but with sense 0, the noun "sierra"; the check has to move the choice to
  // sense 1, "vi".
  o.Confirmar(1, 'K', 0);
  // Both senses of this word are verbs, so the choice of the second must survive and not fall back
  // to the first.
  o.Confirmar(2, 'K', 1);
  ComprobarFormaVerbal(nullptr, e, 1);
  EXPECT_EQ(e->AcepcionElegida[1], 1);
  ComprobarFormaVerbal(nullptr, e, 2);
  EXPECT_EQ(e->AcepcionElegida[2], 1) << "a verb sense is kept";
  // Position -1 and position 3, just past the last word, lie outside the sentence; the calls only
  // have to return.
  ComprobarFormaVerbal(nullptr, e, -1);
  ComprobarFormaVerbal(nullptr, e, 3);
}

TEST(VerbFormTests, Imperatives) {
  OracionDePrueba o;
  o.Palabra("go", {{.Letra = 'K'}});
  o.Palabra("home", {{.Letra = 'H'}});
  o.Palabra("be", {{.Letra = 'K', .Ingles = "be"}});
  o.Palabra("quiet", {{.Letra = 'A'}});
  o.Palabra("let", {{.Letra = 'K'}});
  o.Palabra("'s", {{.Letra = 'F', .Ingles = "'s"}});
  o.Palabra("goes", {{.Letra = 'K', .Persona = 3}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(PuedeSerImperativo(nullptr, e, 0));
  EXPECT_FALSE(PuedeSerImperativo(nullptr, e, 1)) << "no verb reading";
  // "be" is refused although it has a verb reading, and so is "goes" below because of its third
  // person.
  EXPECT_FALSE(PuedeSerImperativo(nullptr, e, 2));
  EXPECT_FALSE(PuedeSerImperativo(nullptr, e, 4)) << "before 's";
  EXPECT_FALSE(PuedeSerImperativo(nullptr, e, 6));
  // The same "go" that passed at the start is refused once its imperative mode is 2, so that field
  // alone can rule a sense out.
  o.Sentido(0, 0).ModoImperativo = 2;
  EXPECT_FALSE(PuedeSerImperativo(nullptr, e, 0));
}

TEST(VerbFormTests, TheVerbAfterTheSubjectAgreesInNumber) {
  OracionDePrueba o;
  o.Palabra("the", {{.Letra = 'I'}});
  o.Palabra("dogs", {{.Letra = 'H', .Numero = 2}});
  o.Palabra("run", {{.Letra = 'K', .Tiempo = tiempo::kPresente, .Numero = 2}});
  o.Palabra("ran", {{.Letra = 'K', .Tiempo = tiempo::kPreterito, .Numero = 1}});
  TRegGlobalIng* e = o.Estado();
  e->PosicionClausulaCondicional3 = -1;
  e->NumeroDeSujeto = 2;
  // The position given is that of the word before the verb: from "dogs" at 1 the verb tried is
  // "run" at 2. On success the sense found and the verb pass are left in the state.
  EXPECT_TRUE(BuscarVerboConcordante(nullptr, e, 1, 0));
  EXPECT_EQ(e->AcepcionEncontrada, 0);
  EXPECT_EQ(e->PasadaDeVerbo, 0);
  // Mode 1 asks for a singular, so the plural "run" fails even though the subject number in the
  // state is 2.
  EXPECT_FALSE(BuscarVerboConcordante(nullptr, e, 1, 1)) << "a singular subject";
  EXPECT_TRUE(BuscarVerboConcordante(nullptr, e, 1, 3));
  // From position 2 the verb tried is "ran". It is marked singular and the subject is plural, but
  // a past form is not held to the number.
  EXPECT_TRUE(BuscarVerboConcordante(nullptr, e, 2, 2)) << "a past agrees with any number";
  // With this limit at 4 the verb at 2 lies too early and is refused; setting the other limit to 2
  // below admits it again.
  e->PosicionClausulaReducida2 = 4;
  EXPECT_FALSE(BuscarVerboConcordante(nullptr, e, 1, 2)) << "before the clause's verb range";
  e->PosicionClausulaReducida3 = 2;
  EXPECT_TRUE(BuscarVerboConcordante(nullptr, e, 1, 2));
}

TEST(VerbFormTests, DefiniteArticleAfterAPreposition) {
  const struct {
    // Persons 3 and 6 stand for singular and plural. Genders 1, 2 and 0 give "el", "la" and "lo",
    // and in the plural both 1 and 0 give "los".
    uint8_t persona, genero;
    const char* texto;
    // "de" and "a" contract with "el" to "del" and "al", and a capital "A" comes out in lower
    // case. Other prepositions take the article as a separate word, and an unlisted person or
    // gender, such as 4, leaves the text as it was.
    const char* final;
  } casos[] = {{3, 1, "de", "del"},       {3, 1, "A", "al"},      {3, 1, "con", "con el"},
               {3, 2, "de", "de la"},     {3, 0, "de", "de lo"},  {6, 2, "de", "de las"},
               {6, 1, "para", "para los"}, {6, 0, "de", "de los"}, {3, 4, "de", "de"},
               {4, 1, "de", "de"}};
  for (const auto& c : casos) {
    // The text is edited in place, so each row starts with its own string.
    TTira t(1, 1);
    t.AssignPChar(c.texto);
    AgregarArticuloDefinido(c.persona, c.genero, t);
    EXPECT_STREQ(t.Data, c.final) << int{c.persona} << "," << int{c.genero} << " " << c.texto;
  }
}

TEST(VerbFormTests, SmallSenseOperations) {
  OracionDePrueba o;
  // The "se" is removed from the end of the first word in either case, and the rest of the phrase
  // is kept. A translation that is only "se" stays, since nothing would be left of it.
  o.Palabra("complain", {{.Letra = 'K', .Traduccion = "quejarse de"},
                         {.Letra = 'K', .Traduccion = "lavarSE"},
                         {.Letra = 'K', .Traduccion = "se"},
                         {.Letra = 'K', .Traduccion = "ir de compras"}});
  TRegGlobalIng* e = o.Estado();
  for (int32_t j = 0; j < 4; ++j) QuitarSeReflexivo(e, 0, j);
  EXPECT_STREQ(o.Sentido(0, 0).Traduccion.Data, "quejar de");
  EXPECT_STREQ(o.Sentido(0, 1).Traduccion.Data, "lavar");
  EXPECT_STREQ(o.Sentido(0, 2).Traduccion.Data, "se");
  EXPECT_STREQ(o.Sentido(0, 3).Traduccion.Data, "ir de compras");
  // A long translation is read and stored back whole.
  const std::string largo = "quejarse " + std::string(120, 'x');
  o.Sentido(0, 3).Traduccion.AssignString(largo);
  QuitarSeReflexivo(e, 0, 3);
  // "quejarse" has its "se" at characters 6 and 7, so the expected text joins the first six
  // characters to everything from character 8 on.
  EXPECT_EQ(std::string(o.Sentido(0, 3).Traduccion.Data), largo.substr(0, 6) + largo.substr(8));
  // Puts the phrase back after the long text. Sense 1 has been cut to "lavar" by now and serves as
  // the single-word case.
  o.Sentido(0, 3).Traduccion.AssignPChar("ir de compras");
  EXPECT_TRUE(EsTraduccionDeVariasPalabras(e, 0, 3));
  EXPECT_FALSE(EsTraduccionDeVariasPalabras(e, 0, 1));

  // The value 7 is passed to both setters, and each field has to read 3 afterwards.
  PonerPersonaAcepcion(e, 0, 0, 7);
  PonerRasgoVerbalAcepcion(e, 0, 0, 7);
  EXPECT_EQ(o.Sentido(0, 0).Persona, 3);
  EXPECT_EQ(o.Sentido(0, 0).RasgoVerbal, 3);
  // The word has senses 0 to 3, so sense 4 does not exist and the answer is 255. The next check
  // asks for word 1 of a one-word sentence and gets 0.
  EXPECT_EQ(ObtenerTipoDeCompuestoAcepcion(e, 0, 4), 255);
  EXPECT_EQ(ObtenerMarcaNumeroLibreAcepcion(e, 1, 0), 0);
  EXPECT_EQ(ObtenerPrimerTokenOriginal(e, 0), 0);
}

}  // namespace
}  // namespace parlino
