// The search, position and information entry points as the program reaches
// them: loaded by name from the built libwordbank32.so.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "wordbank32/tests/BibliotecaCargada.h"

#include <cstring>
#include <string>

#include "testing/FixtureDatabases.h"
#include "wordbank32/Posiciones.h"
#include "wordbank32/exports.h"
#include "wordbank32/tests/ContextoDePrueba.h"

namespace parlino {
namespace {

// Calls the library through pointers looked up once per test. Contar is public because the search
// callback reaches it through a pointer to this fixture, which protected access would not allow.
class ExportsDeBusqueda : public test::BibliotecaCargada {
 public:
  void SetUp() override {
    BibliotecaCargada::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so without this check the
    // lookups would go on after the failure.
    if (HasFatalFailure()) return;
    buscar_ = Entrada<decltype(::BuscarPalabra)>("BuscarPalabra");
    terminar_ = Entrada<decltype(::TerminarBusqueda)>("TerminarBusqueda");
  }
  // Searches and frees the list; its count.
  std::int32_t Contar(TArchivosDiccionario* contexto, const char* palabra, bool prefijo,
                      TControlDeBusqueda* control) {
    // A refused search still gives a list, an empty one, so 0 means refused or nothing found and
    // -1 means no list at all. The list has to go back through TerminarBusqueda, which also sets
    // the caller's pointer to null.
    TDLLList* lista =
        buscar_(contexto, false, palabra, prefijo, true, 0, false, false, control, nullptr, -1);
    EXPECT_NE(lista, nullptr);
    if (lista == nullptr) return -1;
    const std::int32_t n = lista->Count();
    EXPECT_TRUE(terminar_(&lista));
    EXPECT_EQ(lista, nullptr);
    return n;
  }

  decltype(::BuscarPalabra)* buscar_ = nullptr;
  decltype(::TerminarBusqueda)* terminar_ = nullptr;
};

// Carries the test's state into the callback, which captures nothing and gets it through
// DatosDelLlamador.
struct Reentrada {
  ExportsDeBusqueda* prueba;
  TArchivosDiccionario* contexto;
  TArchivosDiccionario* otro;
  // Contar returns a count or -1, so -2 can only mean that the callback has not run yet.
  std::int32_t mismo = -2;
  std::int32_t ajeno = -2;
  bool leyo = false;
  decltype(::LeerPosicion)* leer = nullptr;
};

TEST_F(ExportsDeBusqueda, ASearchStartedFromTheCallbackOnTheSameContextIsRefused) {
  test::ContextoDePrueba contexto(fixtures::SmallDatabase());
  test::ContextoDePrueba otro(fixtures::SmallDatabase());
  Reentrada r{this, &*contexto, &*otro};
  r.leer = Entrada<decltype(::LeerPosicion)>("LeerPosicion");
  TControlDeBusqueda control;
  control.DatosDelLlamador = &r;
  control.AtenderMensajes = [](TControlDeBusqueda* c) {
    auto* datos = static_cast<Reentrada*>(c->DatosDelLlamador);
    // The callback may run many times in one search; only its first run makes the nested calls.
    // Those pass a null control, so they cannot enter the callback again.
    if (datos->mismo != -2) return;
    datos->mismo = datos->prueba->Contar(datos->contexto, "casa", false, nullptr);
    datos->ajeno = datos->prueba->Contar(datos->otro, "casa", false, nullptr);
    TRegistroPalabra registro;
    TRegistroPalabra* puntero = &registro;
    datos->leyo = datos->leer(datos->contexto, false, 1, &puntero);
  };
  EXPECT_GT(Contar(&*contexto, "ca", true, &control), 5);
  EXPECT_EQ(r.mismo, 0) << "refused inside the running search";
  EXPECT_EQ(r.ajeno, 2) << "another context is free";
  EXPECT_TRUE(r.leyo) << "reading a position is not a search";
  // The outer search has to lower this flag when it ends. The last call then checks that the
  // context serves again, with the same count of 2 that the other context gave.
  EXPECT_FALSE(contexto->BusquedaEnCurso);
  EXPECT_EQ(Contar(&*contexto, "casa", false, nullptr), 2) << "and served again afterwards";
}

TEST_F(ExportsDeBusqueda, NullArgumentsGiveTheFailureResults) {
  EXPECT_EQ(Contar(nullptr, "casa", false, nullptr), 0);
  test::ContextoDePrueba contexto(fixtures::SmallDatabase());
  EXPECT_EQ(Contar(&*contexto, nullptr, false, nullptr), 0);

  auto* rango = Entrada<decltype(::Rango)>("Rango");
  // Both start at 0 so that the 1s checked below must have been written by the call.
  std::int32_t primera = 0;
  std::int32_t ultima = 0;
  EXPECT_FALSE(rango(nullptr, "casa", false, false, &primera, &ultima));
  EXPECT_EQ(primera, 1);
  EXPECT_EQ(ultima, 1);

  auto* leerBloque = Entrada<decltype(::LeerPosiciones)>("LeerPosiciones");
  auto* terminarBloque = Entrada<decltype(::TerminarPosiciones)>("TerminarPosiciones");
  // Starts as some non-null address, so the null check shows that the call itself cleared the
  // pointer. Positions count from 1, so a read from 0 gives no records.
  std::uint8_t* bloque = reinterpret_cast<std::uint8_t*>(&primera);
  EXPECT_EQ(leerBloque(&*contexto, false, 0, 10, &bloque), 0);
  EXPECT_EQ(bloque, nullptr);
  // -1 reads the whole (small) file.
  EXPECT_EQ(leerBloque(&*contexto, false, 1, -1, &bloque), RegistrosPrincipales(*contexto, false));
  terminarBloque(bloque);
  terminarBloque(nullptr);

  auto* informacion =
      Entrada<decltype(::ObtenerInformacionBaseDeDatos)>("ObtenerInformacionBaseDeDatos");
  TInformacionBaseDeDatos info;
  EXPECT_FALSE(informacion(nullptr, &info));
  EXPECT_FALSE(informacion(fixtures::SmallDatabase().c_str(), nullptr));
  EXPECT_TRUE(informacion((fixtures::SmallDatabase().string() + "/").c_str(), &info));

  auto* comodin = Entrada<decltype(::PonerWildCard)>("PonerWildCard");
  TSearchOptions restricciones;
  // 3 characters before the wildcard and 2 after it give a length of 5. The same structure is used
  // again below, so its zeros show that a null part resets what this call stored.
  comodin("abc", "de", &restricciones);
  EXPECT_EQ(restricciones.WildcardLength, 5);
  comodin(nullptr, "de", &restricciones);
  EXPECT_EQ(restricciones.WildcardLength, 0);
  EXPECT_EQ(restricciones.Wildcards, 0);
  comodin("abc", "de", nullptr);
}

}  // namespace
}  // namespace parlino
