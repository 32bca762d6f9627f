// The conjugation library remembers de-conjugations per open dictionary; what
// it remembered must give way to every change of what the dictionary answers.
// Both built libraries are loaded by their paths, and the conjugation
// library finds its verbs through the dictionary library's entry points, as
// in the program.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "formbank32/exports.h"
#include "testing/FixtureDatabases.h"
#include "wordbank32/exports.h"
#include "wordbank32/tests/BibliotecaCargada.h"
#include "wordbank32/tests/ContextoDePrueba.h"

namespace parlino::test {
namespace {

constexpr bool kEspanol = false;
constexpr std::uint8_t kVerbo = 9;
constexpr int kRegistrosPorBloque = 50;

class DesconjugacionRecordada : public BibliotecaCargada {
 protected:
  void SetUp() override {
    BibliotecaCargada::SetUp();
    conjugacion_ = dlopen(FORMBANK32_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(conjugacion_, nullptr) << dlerror();
    desconjugar_ = reinterpret_cast<decltype(&::DLLDesconjugarEspanol)>(
        dlsym(conjugacion_, "DLLDesconjugarEspanol"));
    ASSERT_NE(desconjugar_, nullptr);
    olvidar_ = reinterpret_cast<decltype(&::OlvidarConjugacionesGuardadas)>(
        dlsym(conjugacion_, "OlvidarConjugacionesGuardadas"));
    ASSERT_NE(olvidar_, nullptr);
    buscar_ = Entrada<decltype(::BuscarPalabra)>("BuscarPalabra");
    terminar_ = Entrada<decltype(::TerminarBusqueda)>("TerminarBusqueda");
    leer_ = Entrada<decltype(::LeerPosicion)>("LeerPosicion");
  }
  void TearDown() override {
    if (conjugacion_ != nullptr) dlclose(conjugacion_);
    BibliotecaCargada::TearDown();
  }

  // The positions of the verb entries the form is a form of.
  std::vector<std::int32_t> Desconjugar(TArchivosDiccionario& contexto, const char* forma,
                                        bool agregadasPrimero = false) {
    std::vector<TRegistroPalabra> bloque(kRegistrosPorBloque);
    desconjugar_(&contexto, forma, bloque.data(), 1, 0, 0, 0, agregadasPrimero ? 1 : 0, 0, leer_,
                 buscar_, terminar_);
    std::vector<std::int32_t> posiciones;
    for (const TRegistroPalabra& r : bloque) {
      if (r.Posicion == -1) break;
      posiciones.push_back(r.Posicion);
    }
    return posiciones;
  }

  void* conjugacion_ = nullptr;
  decltype(&::DLLDesconjugarEspanol) desconjugar_ = nullptr;
  decltype(&::OlvidarConjugacionesGuardadas) olvidar_ = nullptr;
  decltype(&::BuscarPalabra) buscar_ = nullptr;
  decltype(&::TerminarBusqueda) terminar_ = nullptr;
  decltype(&::LeerPosicion) leer_ = nullptr;
};

TEST_F(DesconjugacionRecordada, TheProgramsOwnWriteAndAnotherProgramsAreFoundByTheNextCall) {
  auto contexto = std::make_unique<ContextoDePrueba>(fixtures::SmallDatabase());
  const std::vector<std::int32_t> hablar = Desconjugar(**contexto, "hablo");
  ASSERT_EQ(hablar.size(), 1u);
  EXPECT_EQ(Desconjugar(**contexto, "hablo"), hablar) << "the remembered answer";
  ASSERT_TRUE(Desconjugar(**contexto, "blorgo").empty());

  const std::int32_t blorgar = contexto->AgregarDeUsuario(kEspanol, "blorgar", kVerbo);
  EXPECT_EQ(Desconjugar(**contexto, "blorgo"), std::vector<std::int32_t>{blorgar});

  // A user entry of a verb the dictionary has: user words first or last is
  // another answer.
  const std::int32_t suya = contexto->AgregarDeUsuario(kEspanol, "hablar", kVerbo);
  EXPECT_EQ(Desconjugar(**contexto, "hablo"), (std::vector<std::int32_t>{hablar[0], suya}));
  EXPECT_EQ(Desconjugar(**contexto, "hablo", true), (std::vector<std::int32_t>{suya, hablar[0]}));
  EXPECT_EQ(Desconjugar(**contexto, "hablo"), (std::vector<std::int32_t>{hablar[0], suya}));

  // Another program's, once the user files are brought up to date.
  ASSERT_TRUE(Desconjugar(**contexto, "flarpo").empty());
  std::int32_t flarpar = 0;
  {
    ContextoDePrueba otroPrograma(fixtures::SmallDatabase(), contexto->CarpetaDeUsuario());
    flarpar = otroPrograma.AgregarDeUsuario(kEspanol, "flarpar", kVerbo);
  }
  ASSERT_TRUE(contexto->ActualizarArchivosDeUsuario());
  EXPECT_EQ(Desconjugar(**contexto, "flarpo"), std::vector<std::int32_t>{flarpar});

  // The dictionary opened again, with other user files: what the first one
  // answered is not the second one's answer, even at the same address.
  contexto.reset();
  contexto = std::make_unique<ContextoDePrueba>(fixtures::SmallDatabase());
  EXPECT_TRUE(Desconjugar(**contexto, "blorgo").empty());
  EXPECT_EQ(Desconjugar(**contexto, "hablo"), hablar);
}

// The analysis keeps the entries of the candidate infinitives it looked up
// for one word to answer the next: a verb the user adds is found for a
// form no call asked about yet, though its infinitive was looked up (and
// not found) for another form before.
TEST_F(DesconjugacionRecordada, ACandidateInfinitiveLookedUpBeforeAChangeIsLookedUpAgain) {
  auto contexto = std::make_unique<ContextoDePrueba>(fixtures::SmallDatabase());
  ASSERT_TRUE(Desconjugar(**contexto, "blorgan").empty());
  const std::int32_t blorgar = contexto->AgregarDeUsuario(kEspanol, "blorgar", kVerbo);
  EXPECT_EQ(Desconjugar(**contexto, "blorgas"), std::vector<std::int32_t>{blorgar});

  ASSERT_TRUE(Desconjugar(**contexto, "flarpan").empty());
  std::int32_t flarpar = 0;
  {
    ContextoDePrueba otroPrograma(fixtures::SmallDatabase(), contexto->CarpetaDeUsuario());
    flarpar = otroPrograma.AgregarDeUsuario(kEspanol, "flarpar", kVerbo);
  }
  ASSERT_TRUE(contexto->ActualizarArchivosDeUsuario());
  EXPECT_EQ(Desconjugar(**contexto, "flarpas"), std::vector<std::int32_t>{flarpar});

  // User words first or last asks the dictionary another question.
  const std::int32_t hablar = Desconjugar(**contexto, "hablo").at(0);
  const std::int32_t suya = contexto->AgregarDeUsuario(kEspanol, "hablar", kVerbo);
  EXPECT_EQ(Desconjugar(**contexto, "hablas"), (std::vector<std::int32_t>{hablar, suya}));
  EXPECT_EQ(Desconjugar(**contexto, "hablan", true), (std::vector<std::int32_t>{suya, hablar}));
}

// The lookups the library asks the dictionary for, counted.
decltype(&::BuscarPalabra) gBuscarContado = nullptr;
int gBusquedas = 0;
TDLLList* BuscarContando(TArchivosDiccionario* contexto, bool ingles, const char* palabra, bool prefijo,
                         bool todas, std::int32_t filtro, bool agregadasPrimero, bool binaria,
                         TControlDeBusqueda* control, const TSearchOptions* restricciones,
                         std::int32_t maximo) {
  ++gBusquedas;
  return gBuscarContado(contexto, ingles, palabra, prefijo, todas, filtro, agregadasPrimero, binaria,
                        control, restricciones, maximo);
}

// A program done with a long run lets the library's remembered analyses go:
// the next call asks the dictionary again and answers the same.
TEST_F(DesconjugacionRecordada, ForgettingWhatWasRememberedAsksTheDictionaryAgainForTheSameAnswer) {
  ContextoDePrueba contexto(fixtures::SmallDatabase());
  gBuscarContado = buscar_;
  buscar_ = &BuscarContando;
  gBusquedas = 0;
  const std::vector<std::int32_t> hablar = Desconjugar(*contexto, "hablo");
  ASSERT_EQ(hablar.size(), 1u);
  const int primeras = gBusquedas;
  ASSERT_GT(primeras, 0);
  EXPECT_EQ(Desconjugar(*contexto, "hablo"), hablar);
  EXPECT_EQ(gBusquedas, primeras) << "remembered until forgotten";

  olvidar_();
  EXPECT_EQ(Desconjugar(*contexto, "hablo"), hablar);
  EXPECT_EQ(gBusquedas, 2 * primeras) << "the same lookups as the first time";
  olvidar_();
  olvidar_();  // nothing remembered: nothing to let go
  EXPECT_EQ(Desconjugar(*contexto, "hablo"), hablar);
}

}  // namespace
}  // namespace parlino::test
