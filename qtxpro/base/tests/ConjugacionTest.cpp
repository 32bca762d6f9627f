// The program's calls into the conjugation library, through the bindings of
// the built libwordbank32.so and libformbank32.so over the fixture database:
// de-conjugation finds its verbs through the dictionary library's callbacks,
// and a verb phrase's words agree through its Femenizar and Pluralizar.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "common/tests/OptionsTestFolders.h"
#include "formbank32/exports.h"
#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/base/DatabaseFiles.h"
#include "qtxpro/base/DllProcs.h"
#include "testing/FixtureDatabases.h"

namespace parlino {
namespace {

// The binding's types are the conjugation library's own declarations, the
// callbacks' included: a call through a pointer of another type is
// undefined.
#define PARLINO_SAME_TYPE(name, ...) \
  static_assert(std::is_same_v<P##name, decltype(&::name)>, #name " differs");
// Each line compares a pointer type of the binding with the global function of the same name, so a
// changed signature on either side stops the build instead of corrupting a call at run time.
PARLINO_SAME_TYPE(DLLConjugar)
PARLINO_SAME_TYPE(DLLDemeGerundio)
PARLINO_SAME_TYPE(DLLDemeParticipio)
PARLINO_SAME_TYPE(DLLConjugarIngles)
PARLINO_SAME_TYPE(Gerundio)
PARLINO_SAME_TYPE(DLLConjIng)
PARLINO_SAME_TYPE(DLLDesconjugarEspanol)
PARLINO_SAME_TYPE(DLLDesconjugarIngles)
PARLINO_SAME_TYPE(DLLDebeProbarDesconjugar)
PARLINO_SAME_TYPE(DLLVerboDeLasTablas)
PARLINO_SAME_TYPE(DemeParticipioYPasado)
PARLINO_SAME_TYPE(DLLObtenerListaIrregularidadesIngles)
PARLINO_SAME_TYPE(DLLTerminarListaIrregularidadesIngles)
PARLINO_SAME_TYPE(DLLBuscarConjugacion)
PARLINO_SAME_TYPE(DLLTerminarBuscarConjugacion)
PARLINO_SAME_TYPE(DescompactarDatosConjugacion)
#undef PARLINO_SAME_TYPE
static_assert(std::is_same_v<PFemenizar, TFemenizar> && std::is_same_v<PPluralizar, TPluralizar> &&
              std::is_same_v<PLeerPosicion, TLeerPosicion> &&
              std::is_same_v<PTerminarBusqueda, TTerminarBusqueda>);

class Conjugacion : public OptionsFilesTest {
 protected:
  // The base class goes first because it provides root_. A failed ASSERT here keeps the test body
  // from running, so the tests can rely on both libraries and the open database.
  void SetUp() override {
    OptionsFilesTest::SetUp();
    ASSERT_TRUE(BindDictionaryLibrary(PARLINO_WORDBANK32_FOLDER));
    ASSERT_TRUE(BindConjugationLibrary(PARLINO_FORMBANK32_FOLDER));
    ASSERT_TRUE(OpenDatabaseFiles(fixtures::SmallDatabase().string() + "/",
                                  (root_ / "user").string() + "/", context_));
  }
  // Reverses SetUp: the files are closed while both libraries are still bound, and root_ is given
  // up last.
  void TearDown() override {
    CloseDatabaseFiles(context_);
    UnbindConjugationLibrary();
    UnbindDictionaryLibrary();
    OptionsFilesTest::TearDown();
  }

  TArchivosDiccionario context_;
  // Filled again by each call, so its results must be read before the next de-conjugation.
  TBloqueDeDesconjugacion bloque_;
};

TEST_F(Conjugacion, DeConjugatesThroughTheDictionaryCallbacks) {
  TOpcionesDesconjugacionEspanola opciones;
  const std::size_t espanoles = DesconjugarEspanol(&context_, "hablo", bloque_, opciones);
  // A form can have several readings, so only a minimum is required and the details are checked on
  // the first.
  ASSERT_GE(espanoles, 1u);
  EXPECT_STREQ(bloque_[0].Palabra, "hablar");
  EXPECT_GT(bloque_[0].Posicion, 0) << "an entry of the dictionary";
  EXPECT_EQ(bloque_[0].Flexion[0], 1) << "present";
  EXPECT_EQ(bloque_[0].Flexion[1], 1) << "first person";
  // The entry after the last result carries Posicion -1. With one result that is bloque_[1], and
  // callers can walk the block without knowing the count.
  EXPECT_EQ(bloque_[espanoles].Posicion, -1);

  TResumenDesconjugacionInglesa resumen;
  // The summary is optional: the call for "house" below leaves it out.
  const std::size_t ingleses = DesconjugarIngles(&context_, "went", bloque_, false, &resumen);
  ASSERT_GE(ingleses, 1u);
  EXPECT_STREQ(bloque_[0].Palabra, "go");
  EXPECT_EQ(bloque_[0].Flexion[0], 3) << "past";
  EXPECT_EQ(resumen.Registros, ingleses);
  EXPECT_EQ(DesconjugarIngles(&context_, "house", bloque_, false), 0u) << "no verb";

  EXPECT_TRUE(DebeProbarDesconjugar(&context_, "hablo"));
  EXPECT_FALSE(DebeProbarDesconjugar(&context_, "x7"));
}

TEST_F(Conjugacion, ConjugatesAndMakesThePhraseAgree) {
  TPeticionDeConjugacion tener;
  tener.Verbo = "tener";
  tener.Clase = 41;
  tener.Tiempo = 1;
  const TFormasConjugadas formas = Conjugar(&context_, tener);
  // Persons count from 1: 1 is "tengo", 3 is "tiene", and 4 in the phrase below is the "nos" form.
  // A number with no form, such as 8, gives an empty string.
  EXPECT_EQ(FormaDeTabla(formas.Tabla, 1), "tengo");
  EXPECT_EQ(FormaDeTabla(formas.Tabla, 3), "tiene");
  EXPECT_EQ(formas.Gerundio, "teniendo");
  EXPECT_EQ(formas.Participio, "tenido");
  EXPECT_EQ(FormaDeTabla(formas.Tabla, 8), "") << "no such person";

  // The words after the verb agree with the subject through the dictionary
  // library's Pluralizar and Femenizar.
  TPeticionDeConjugacion ponerse;
  ponerse.Verbo = "ponerse rojo";
  ponerse.Clase = 34;
  ponerse.Tiempo = 1;
  ponerse.Atributos[1] = 5;
  // Person 4 is plural, so "rojo" becomes "rojos" along with the verb.
  EXPECT_EQ(FormaDeTabla(Conjugar(&context_, ponerse).Tabla, 4), "nos ponemos rojos");
  // Only the gender changes between the two calls, so the step from "rojos" to "rojas" comes from
  // it alone.
  ponerse.Genero = 2;
  EXPECT_EQ(FormaDeTabla(Conjugar(&context_, ponerse).Tabla, 4), "nos ponemos rojas");
}

TEST_F(Conjugacion, EnglishFormsAndIrregularVerbs) {
  TPeticionDeConjugacionInglesa go;
  go.Verbo = "go";
  go.Tiempo = 3;
  // The same 4 passed to DemeParticipioYPasado below gives "gone" and "went", so it selects the
  // irregular forms of "go".
  go.RasgoIngles1 = 4;
  EXPECT_EQ(FormaDeTabla(ConjugarIngles(&context_, go).Tabla, 1), "went");
  go.Tiempo = 1;
  go.Persona = 3;
  const TFormaInglesa goes = ConjugarFormaInglesa(&context_, go);
  EXPECT_EQ(goes.Forma, "goes");
  EXPECT_EQ(goes.ConSujeto, "he goes");

  std::string participio;
  std::string pasado;
  // The participle comes out first and the past second. Both are plain strings, so swapped
  // arguments would compile and give the wrong forms.
  EXPECT_TRUE(DemeParticipioYPasado(&context_, 4, participio, pasado));
  EXPECT_EQ(participio, "gone");
  EXPECT_EQ(pasado, "went");
  EXPECT_FALSE(DemeParticipioYPasado(&context_, 0, participio, pasado)) << "code 0 is no verb";
}

TEST_F(Conjugacion, TheFormsOfTheDatabasesVerbsUnpack) {
  const std::vector<TRegistroPalabra> formas = BuscarConjugacion(&context_, "hablo");
  ASSERT_FALSE(formas.empty());
  EXPECT_STREQ(formas[0].Palabra, "hablar");
  // Posicion in these records is no plain dictionary position: it packs tense, person and the
  // verb's position together and must be unpacked before anything is read with it.
  const TDatosDeConjugacion datos = DescompactarDatosConjugacion(formas[0].Posicion);
  EXPECT_EQ(datos.Tiempo, 1);
  EXPECT_EQ(datos.Persona, 1);
  TRegistroPalabra hablar;
  // LeerPosicion takes the address of a pointer, which is set here to a record the test owns; the
  // word read is then found in that record.
  TRegistroPalabra* puntero = &hablar;
  ASSERT_TRUE(DictionaryLibrary.LeerPosicion(&context_, false, datos.PosicionEspanola, &puntero));
  EXPECT_STREQ(hablar.Palabra, "hablar");
  EXPECT_TRUE(BuscarConjugacion(&context_, "casa").empty());
}

TEST_F(Conjugacion, WithoutTheLibraryEveryOutputIsEmpty) {
  // Only this library goes away. The dictionary stays bound and its files open, so the empty
  // results below come from the missing conjugation library alone.
  UnbindConjugationLibrary();
  TOpcionesDesconjugacionEspanola opciones;
  EXPECT_EQ(DesconjugarEspanol(&context_, "hablo", bloque_, opciones), 0u);
  // The end mark is written even when there is no library, so a caller walking the block stops at
  // once instead of reading old results.
  EXPECT_EQ(bloque_[0].Posicion, -1);
  EXPECT_FALSE(DebeProbarDesconjugar(&context_, "hablo"));
  TPeticionDeConjugacion tener;
  tener.Verbo = "tener";
  EXPECT_EQ(FormaDeTabla(Conjugar(&context_, tener).Tabla, 1), "");
  EXPECT_TRUE(BuscarConjugacion(&context_, "hablo").empty());
  // Even a nonzero packed value unpacks to position 0 here, so callers get no position that looks
  // usable.
  EXPECT_EQ(DescompactarDatosConjugacion(12345).PosicionEspanola, 0);
}

}  // namespace
}  // namespace parlino
