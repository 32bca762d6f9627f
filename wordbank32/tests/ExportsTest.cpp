// The entry points as the program reaches them: loaded by name from the
// built libwordbank32.so, with C linkage.
#include "wordbank32/exports.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "wordbank32/tests/BibliotecaCargada.h"

#include <cstring>
#include <memory>

#include "wordbank32/RegistroEmpacado.h"

namespace parlino {
namespace {

using Exports = test::BibliotecaCargada;

TEST_F(Exports, InicializarRegistroPalabraClearsThroughTheCallersPointer) {
  auto* inicializar = Entrada<decltype(InicializarRegistroPalabra)>("InicializarRegistroPalabra");
  ASSERT_NE(inicializar, nullptr);
  TRegistroPalabra r;
  // Fills the record with a non-zero byte so that the loop below proves each byte was cleared,
  // padding included, which a field-by-field comparison would miss.
  std::memset(static_cast<void*>(&r), 0x5C, sizeof r);
  TRegistroPalabra* puntero = &r;
  inicializar(&puntero);
  EXPECT_EQ(puntero, &r);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&r);
  for (std::size_t i = 0; i < sizeof r; ++i) ASSERT_EQ(bytes[i], 0) << i;

  // Null is tried at both levels: a pointer that holds null, which must stay null, and no pointer
  // at all.
  TRegistroPalabra* nulo = nullptr;
  inicializar(&nulo);
  inicializar(nullptr);
  EXPECT_EQ(nulo, nullptr);
}

TEST_F(Exports, DescomprimirUnpacksBothLanguages) {
  auto* espanol =
      Entrada<decltype(DLLDescomprimirRegistroEspanol)>("DLLDescomprimirRegistroEspanol");
  auto* ingles = Entrada<decltype(DLLDescomprimirRegistroIngles)>("DLLDescomprimirRegistroIngles");
  ASSERT_NE(espanol, nullptr);
  ASSERT_NE(ingles, nullptr);

  // Extension counts from 1, so 1 names the only record in the in-memory extend.dic. The
  // continuation is packed from the same r as the main record, so the two halves belong together
  // when they are unpacked.
  TRegistroPalabra r;
  std::strcpy(r.Palabra, "internacionalizacion");
  r.Extension = 1;
  r.Traduccion = 42;
  r.Genero = 2;
  RegistroDeContinuacion continuacion{};
  EmpacarContinuacion(r, continuacion);
  TArchivosDiccionario contexto;
  contexto.extend = std::make_unique<FlujoEnMemoria>(
      std::vector<std::uint8_t>(continuacion.begin(), continuacion.end()), true);

  RegistroEmpacadoEspanol es{};
  ASSERT_TRUE(EmpacarRegistroEspanol(r, es));
  TRegistroPalabra leido;
  // A leftover value, so the comparison with r fails unless unpacking resets the field.
  leido.Posicion = 9;
  ASSERT_TRUE(espanol(&contexto, es.data(), &leido));
  EXPECT_EQ(leido, r);  // Posicion back to 0 as well

  RegistroEmpacadoIngles en{};
  ASSERT_TRUE(EmpacarRegistroIngles(r, en));
  // leido still holds Genero 2 from the Spanish call, so the 0 below shows that this call cleared
  // it.
  ASSERT_TRUE(ingles(&contexto, en.data(), &leido));
  EXPECT_STREQ(leido.Palabra, "internacionalizacion");
  EXPECT_EQ(leido.Genero, 0);  // not an English field

  // A continuation index past extend.dic, and null arguments: false and a
  // cleared record, never a crash.
  r.Extension = 2;
  // Packing accepts the index 2; it is unpacking that fails, since extend.dic holds one record.
  ASSERT_TRUE(EmpacarRegistroEspanol(r, es));
  EXPECT_FALSE(espanol(&contexto, es.data(), &leido));
  EXPECT_EQ(leido, TRegistroPalabra{});
  // The failed call before this left the record clear, so it is dirtied again; otherwise the next
  // comparison would pass even if nothing were cleared.
  leido.Nivel = 3;
  EXPECT_FALSE(ingles(nullptr, en.data(), &leido));
  EXPECT_EQ(leido, TRegistroPalabra{});
  EXPECT_FALSE(ingles(&contexto, nullptr, &leido));
  EXPECT_FALSE(ingles(&contexto, en.data(), nullptr));
}

}  // namespace
}  // namespace parlino
