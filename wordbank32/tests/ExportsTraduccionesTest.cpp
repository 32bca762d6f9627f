// The translation, user-word and morphology entry points as the program
// reaches them, loaded by name from the built libwordbank32.so: how they take
// their arguments, what they hand out, and that no failure, not even an
// exception thrown by a database stream, gets past them.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "wordbank32/tests/BibliotecaCargada.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "common/Cp1252.h"
#include "testing/FixtureDatabases.h"
#include "wordbank32/Posiciones.h"
#include "wordbank32/exports.h"
#include "wordbank32/tests/ContextoDePrueba.h"
#include "wordbank32/tests/Entradas.h"

namespace parlino {
namespace {

using Lista = std::vector<std::string>;

using Biblioteca = test::BibliotecaCargada;

// The function's type comes from its declaration in exports.h and the symbol's name from the same
// token, so a call that does not fit the declaration fails to compile. decltype does not evaluate
// its operand, so naming the function here adds no link-time reference to it.
#define ENTRADA(nombre) Entrada<decltype(::nombre)>(#nombre)

TEST_F(Biblioteca, TranslationsAndTheirLists) {
  test::ContextoDePrueba contexto(fixtures::SmallDatabase());
  const std::int32_t home = test::PosicionDe(*contexto, true, "home");
  auto* sacar = ENTRADA(SacarTraducciones);
  auto* terminar = ENTRADA(TerminarTraduccion);
  TDLLList* lista = sacar(&*contexto, true, nullptr, home, false, false, false, nullptr, 0);
  EXPECT_EQ(test::Titulos(lista), (Lista{"hogar", "casa", "domicilio"}));
  // The entry takes the address of the pointer so that it can clear it. The second call therefore
  // passes a null list and still has to answer true.
  EXPECT_TRUE(terminar(&lista));
  EXPECT_EQ(lista, nullptr);
  EXPECT_TRUE(terminar(&lista)) << "null is accepted";

  // The engine names the entry as a one-record list and index -1.
  TDLLList entrada(0, true, false, false);
  TRegistroPalabra clave;
  clave.Posicion = home;
  entrada.Insert(clave);
  // The second of the three flags cuts the answer from the three titles above to the first one.
  // entrada stays the caller's: it is a local object, read as input and used again in the next
  // call.
  lista = sacar(&*contexto, true, &entrada, -1, false, true, false, nullptr, 0);
  EXPECT_EQ(test::Titulos(lista), (Lista{"hogar"}));
  terminar(&lista);
  lista = sacar(&*contexto, true, &entrada, 3, false, false, false, nullptr, 0);
  ASSERT_NE(lista, nullptr);
  EXPECT_EQ(lista->Count(), 0) << "no such item";
  terminar(&lista);

  EXPECT_STREQ(ENTRADA(ObtenerPrimeraTraduccion)(&*contexto, true, home, nullptr, 0), "hogar");
  EXPECT_EQ(ENTRADA(ObtenerNumeroPrimeraTraduccion)(&*contexto, true, home, nullptr, 0),
            test::PosicionDe(*contexto, false, "hogar"));

  auto* sinonimos = ENTRADA(SacarSinonimos);
  lista = sinonimos(&*contexto, true, nullptr, test::PosicionDe(*contexto, true, "house"), 20,
                    false, false, false, nullptr, 0);
  ASSERT_NE(lista, nullptr);
  EXPECT_EQ(lista->SortKey, 2);
  EXPECT_EQ(test::Titulos(lista), (Lista{"dwelling", "house"}));
  EXPECT_TRUE(ENTRADA(TerminarSinonimos)(&lista));

  TDLLList* espanoles = nullptr;
  TDLLList* ingleses = nullptr;
  // The lists come back through the two pointers, Spanish first, even though the word asked about
  // is English. The caller holds both until TerminarMasSinonimos clears them together.
  ENTRADA(SacarMasSinonimos)
  (&*contexto, true, test::PosicionDe(*contexto, true, "house"), 7, false, &espanoles, &ingleses,
   false, nullptr, 0);
  EXPECT_EQ(test::Titulos(espanoles), (Lista{"vivienda", "casa"}));
  EXPECT_EQ(test::Titulos(ingleses), (Lista{"dwelling", "house"}));
  EXPECT_TRUE(ENTRADA(TerminarMasSinonimos)(&espanoles, &ingleses));
  EXPECT_EQ(espanoles, nullptr);
  EXPECT_EQ(ingleses, nullptr);
  ENTRADA(SacarMasSinonimos)
  (&*contexto, true, 0, 7, false, &espanoles, &ingleses, false, nullptr, 0);
  EXPECT_EQ(espanoles, nullptr);
  EXPECT_EQ(ingleses, nullptr);
}

TEST_F(Biblioteca, UserWordsThroughTheEntryPoints) {
  test::ContextoDePrueba contexto(fixtures::SmallDatabase());
  TRegistroPalabra nueva;
  std::strcpy(nueva.Palabra, "ordenador");
  nueva.ParteDeLaOracion = 7;
  TRegistroPalabra* puntero = &nueva;
  auto* meter = ENTRADA(MeterAcepEspanol);
  // The record goes in as a pointer to a pointer, so there are two ways to pass nothing: a null
  // outer pointer, and an outer pointer to a null one. Both are tried below and answer 0, which
  // names no entry.
  const std::int32_t posicion = meter(&*contexto, &puntero, 0);
  EXPECT_EQ(posicion, RegistrosPrincipales(*contexto, false) + 1);
  EXPECT_EQ(std::string(nueva.Palabra), "ordenador") << "the caller's record stays as it was";
  EXPECT_EQ(meter(&*contexto, nullptr, 0), 0);
  TRegistroPalabra* nulo = nullptr;
  EXPECT_EQ(meter(&*contexto, &nulo, 0), 0);
  EXPECT_TRUE(ENTRADA(MeteTradu)(&*contexto, test::PosicionDe(*contexto, true, "car"), posicion));

  std::int32_t espanol = -1;
  std::int32_t ingles = -1;
  ENTRADA(ObtenerTamanoArchivosAgregados)(&*contexto, &espanol, &ingles);
  EXPECT_EQ(espanol, 1);
  EXPECT_EQ(ingles, 0);
  ENTRADA(ObtenerTamanoArchivosAgregadosSinOrden)(nullptr, &espanol, &ingles);
  EXPECT_EQ(espanol + ingles, 0);

  TDLLList* lista = ENTRADA(BuscarPalabraEnAgregados)(&*contexto, false, "orden", true);
  ASSERT_NE(lista, nullptr);
  EXPECT_EQ(lista->Count(), 1);
  ENTRADA(TerminarBusqueda)(&lista);

  TDLLList* propia = new TDLLList(1, true, false, true);
  EXPECT_EQ(ENTRADA(InsertarRegistroEnLista)(&propia, &nueva, true, false), -2) << "the first";
  // The -2 above was no refusal: the record went in, which is why the same record is now skipped
  // as already listed and answers -1. A missing list answers -1 too, so that value does not tell
  // the two cases apart.
  EXPECT_EQ(ENTRADA(InsertarRegistroEnLista)(&propia, &nueva, true, true), -1);
  EXPECT_EQ(ENTRADA(InsertarRegistroEnLista)(nullptr, &nueva, true, true), -1);
  EXPECT_EQ(ENTRADA(InsertarRegistroEnListaAt)(&propia, nullptr, 0, true), 0);
  delete propia;

  const std::int32_t car = test::PosicionDe(*contexto, true, "car");
  EXPECT_EQ(ENTRADA(BorrarTraduccionDePalabra)(&*contexto, true, car, 2), 1);
  ENTRADA(RecuperarTraduccionBorrada)(&*contexto, 1, 0);
  ENTRADA(RecuperarTraduccionBorrada)(nullptr, 1, 0);
  EXPECT_FALSE(ENTRADA(CrearArchivosAgregados)(nullptr, ".dic"));
}

TEST_F(Biblioteca, FormsAreWrittenInPlaceWithinTheRoomGiven) {
  auto* pluralizar = ENTRADA(Pluralizar);
  // The form is written over the word in the caller's buffer and may take up to 20 characters more
  // than the word, plus the closing zero. For luz that is 3 + 20 + 1 = 24 bytes of the 64.
  char texto[64] = "luz";
  pluralizar(false, texto, 7, 0, false, false, 0, false);
  EXPECT_STREQ(texto, "luces");
  std::strcpy(texto, "man of war");
  pluralizar(true, texto, 7, 0, false, false, 0, false);
  EXPECT_STREQ(texto, "men of war");
  // "la casa" changes only as a feminine noun with the masculine article.
  std::strcpy(texto, "la casa");
  pluralizar(false, texto, 7, 0, false, false, 4, false);
  EXPECT_STREQ(texto, "la casa");
  pluralizar(false, texto, 7, 0, false, false, 5, false);
  EXPECT_STREQ(texto, "las casas");
  pluralizar(false, nullptr, 7, 0, false, false, 0, false);

  // Eleven words that each grow by two: the form is cut to 20 more.
  const std::string frase = "papel papel papel papel papel papel papel papel papel papel papel";
  // The phrase has 65 characters, so the buffer has 65 + 20 + 1 + 8 = 94 bytes, the last eight of
  // them a guard. The full plural would take 87 characters; cut to 85, it has its closing zero at
  // index 85, and the guard starts at index 86.
  std::string buffer(frase.size() + 20 + 1 + 8, '#');
  std::memcpy(buffer.data(), frase.c_str(), frase.size() + 1);
  pluralizar(false, buffer.data(), 0, 0, false, false, 0, false);
  EXPECT_EQ(std::strlen(buffer.c_str()), frase.size() + 20);
  EXPECT_EQ(buffer.substr(frase.size() + 21), std::string(8, '#')) << "nothing past the room";

  auto* femenizar = ENTRADA(Femenizar);
  // The entry points take code page 1252 text, so á is the single byte E1; the result is turned
  // into UTF-8 just for the comparison.
  std::strcpy(texto, "el profesor alem\xE1n");
  femenizar(texto, false, false, 7, false, 5, false);
  EXPECT_EQ(Cp1252ToUtf8(texto), "la profesora alemana");

  test::ContextoDePrueba contexto(fixtures::SmallDatabase());
  char palabra[51] = "leaves";
  // The same array is input and output, so the entry must be done reading the word before it
  // overwrites it. The 51 bytes hold 50 characters and the closing zero.
  EXPECT_TRUE(ENTRADA(Despluralizar)(&*contexto, palabra, palabra, true, false, nullptr));
  EXPECT_STREQ(palabra, "leaf");
  std::strcpy(palabra, "profesora");
  EXPECT_TRUE(ENTRADA(Desfemenizar)(&*contexto, palabra, palabra, false, nullptr));
  EXPECT_STREQ(palabra, "profesor");
}

// A database stream that fails by throwing, as a damaged disk might make a
// stream of some other kind do.
class FlujoQueLanza final : public FlujoDeDatos {
 public:
  // The size throws as well as the reads and writes, so an entry point meets the exception
  // whichever of the three it tries first.
  std::int64_t Tamano() const override { throw std::runtime_error("disk"); }
  std::int64_t LeerEn(std::int64_t, std::span<std::uint8_t>) override {
    throw std::runtime_error("disk");
  }
  bool EscribirEn(std::int64_t, std::span<const std::uint8_t>) override {
    throw std::runtime_error("disk");
  }
};

TEST_F(Biblioteca, NoExceptionGetsPastAnEntryPoint) {
  TArchivosDiccionario contexto;
  // The loop goes over addresses because an initializer list copies its elements and a unique_ptr
  // cannot be copied.
  for (auto* flujo : {&contexto.spanish, &contexto.english, &contexto.refspa, &contexto.refeng,
                      &contexto.extend, &contexto.extra, &contexto.uspanish, &contexto.uenglish,
                      &contexto.urefer, &contexto.ubasese, &contexto.ubasesi}) {
    *flujo = std::make_unique<FlujoQueLanza>();
  }
  TArchivosDiccionario* c = &contexto;
  TDLLList* lista =
      ENTRADA(SacarTraducciones)(c, true, nullptr, 1, false, false, false, nullptr, 0);
  // After a throw the translation and synonym calls still hand out a list, and the caller has to
  // release it as after a success.
  ASSERT_NE(lista, nullptr);
  EXPECT_EQ(lista->Count(), 0);
  ENTRADA(TerminarTraduccion)(&lista);
  lista = ENTRADA(TraduccionesNuevas)(c, 1, true, false, false, nullptr);
  ASSERT_NE(lista, nullptr);
  ENTRADA(TerminarTraduccion)(&lista);
  lista = ENTRADA(SacarSinonimos)(c, false, nullptr, 1, 20, false, false, false, nullptr, 0);
  ASSERT_NE(lista, nullptr);
  ENTRADA(TerminarSinonimos)(&lista);
  TDLLList* a = nullptr;
  TDLLList* b = nullptr;
  ENTRADA(SacarMasSinonimos)(c, true, 1, 7, true, &a, &b, false, nullptr, 0);
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(b, nullptr);
  // Here a failure gives null and not an empty list, while the text call below gives an empty
  // string and not null. A caller has to test each kind of answer in its own way.
  EXPECT_EQ(ENTRADA(ObtenerFrasesIdiomaticas)(c, true, 1, true, nullptr, nullptr, -1), nullptr);
  EXPECT_STREQ(ENTRADA(ObtenerPrimeraTraduccion)(c, true, 1, nullptr, 0), "");
  EXPECT_EQ(ENTRADA(ObtenerNumeroPrimeraTraduccion)(c, true, 1, nullptr, 0), 0);
  ENTRADA(BuscarYGuardarMejorSinonimo)(c, true, 1, false, nullptr);
  TRegistroPalabra nueva;
  std::strcpy(nueva.Palabra, "x");
  TRegistroPalabra* puntero = &nueva;
  EXPECT_EQ(ENTRADA(MeterAcepIngles)(c, &puntero, 1), 0);
  EXPECT_FALSE(ENTRADA(MeteTradu)(c, 1, 1));
  EXPECT_EQ(ENTRADA(BuscarPalabraEnAgregados)(c, true, "x", false), nullptr);
  EXPECT_EQ(ENTRADA(ObtenerListaDePalabrasDeUsuario)(c, true), nullptr);
  // Both start at 5, so a call that failed without writing its outputs would be caught.
  std::int32_t n1 = 5;
  std::int32_t n2 = 5;
  ENTRADA(ObtenerTamanoArchivosAgregados)(c, &n1, &n2);
  EXPECT_EQ(n1 + n2, 0);
  EXPECT_EQ(ENTRADA(BorrarTraduccionDePalabra)(c, true, 1, 0), 0);
  ENTRADA(RecuperarTraduccionBorrada)(c, 1, 0);
  char palabra[51] = "leaves";
  EXPECT_FALSE(ENTRADA(Despluralizar)(c, palabra, palabra, true, false, nullptr));
  std::strcpy(palabra, "profesora");
  EXPECT_FALSE(ENTRADA(Desfemenizar)(c, palabra, palabra, false, nullptr));
}

}  // namespace
}  // namespace parlino
