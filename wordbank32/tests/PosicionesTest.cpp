// Entries by position, block reads and Rango over the fixture databases.
#include "wordbank32/Posiciones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/CaracteresEspanoles.h"
#include "common/FlujoDeDatos.h"
#include "common/MarcasDeUsuario.h"
#include "testing/FixtureDatabases.h"
#include "wordbank32/RegistroEmpacado.h"
#include "wordbank32/tests/ContextoDePrueba.h"

namespace parlino {
namespace {

using test::ContextoDePrueba;

// These name the language flag the calls take, where true selects English and false Spanish.
constexpr bool kIngles = true;
constexpr bool kEspanol = false;

// Positions 1 to n are main records and user entries continue from n + 1, so with one user entry
// the last valid position is n + 1.
TEST(Posiciones, MainAndUserPositionsAndTheirEnds) {
  ContextoDePrueba contexto(fixtures::SmallDatabase());
  const std::int32_t n = RegistrosPrincipales(*contexto, kEspanol);
  ASSERT_GT(n, 100);
  TRegistroPalabra r;

  ASSERT_TRUE(LeerPosicion(*contexto, kEspanol, n, r));
  EXPECT_EQ(r.Posicion, n);
  EXPECT_STREQ(r.Palabra, "yo");
  EXPECT_FALSE(LeerPosicion(*contexto, kEspanol, n + 1, r)) << "no user entry yet";

  // The entry's own number in the user file is 1, and its position is the main count plus that
  // number.
  const std::int32_t usuario = contexto.AgregarDeUsuario(kEspanol, "zorro", 7);
  EXPECT_EQ(usuario, n + 1);
  ASSERT_TRUE(LeerPosicion(*contexto, kEspanol, n + 1, r));
  EXPECT_STREQ(r.Palabra, "zorro");
  EXPECT_EQ(r.Posicion, n + 1);
  EXPECT_EQ(r.Repeticiones, 1);

  // Zero, a negative number and the first position past the one user entry bracket the valid range
  // on both sides.
  for (std::int32_t fuera : {0, -5, n + 2}) {
    // The fill makes the record dirty before each call. Without it, the later rounds would find a
    // record already cleared by the round before and prove nothing.
    std::memset(static_cast<void*>(&r), 0x33, sizeof r);
    EXPECT_FALSE(LeerPosicion(*contexto, kEspanol, fuera, r)) << fuera;
    EXPECT_EQ(r, TRegistroPalabra{}) << fuera;
  }

  // A headword of 16 characters comes with its continuation.
  bool largo = false;
  // The packed record holds 15 characters, so this match succeeds only if the final "o" was
  // fetched from the continuation.
  for (std::int32_t p = 1; p <= n && !largo; ++p) {
    ASSERT_TRUE(LeerPosicion(*contexto, kEspanol, p, r));
    largo = std::string_view(r.Palabra) == "electromagn\xE9tico";  // cp1252
  }
  EXPECT_TRUE(largo);
}

TEST(Posiciones, MainFilesAreNotWrittenAndUserFilesAppendOnly) {
  ContextoDePrueba contexto(fixtures::SmallDatabase());
  const std::int32_t n = RegistrosPrincipales(*contexto, kIngles);
  TRegistroPalabra r;
  // The record is read first and saved back unchanged, so the first refusal cannot come from its
  // contents.
  ASSERT_TRUE(LeerPosicion(*contexto, kIngles, 1, r));
  EXPECT_FALSE(GuardarPosicion(*contexto, kIngles, 1, r)) << "opened read only";
  // Nivel goes up to 7 in the packed form, so 8 is out of range.
  r.Nivel = 8;
  EXPECT_FALSE(GuardarPosicion(*contexto, kIngles, 1, r)) << "refused by the validator";

  std::strcpy(r.Palabra, "zebra");
  // The user file is still empty, so writing position n + 2 would leave n + 1 undefined. After n +
  // 1 is written the same call succeeds. The record still has Nivel 8, which shows that the packed
  // limit does not bind user records.
  EXPECT_FALSE(GuardarPosicion(*contexto, kIngles, n + 2, r)) << "a gap in the user file";
  EXPECT_TRUE(GuardarPosicion(*contexto, kIngles, n + 1, r));
  EXPECT_TRUE(GuardarPosicion(*contexto, kIngles, n + 2, r));
  EXPECT_TRUE(GuardarPosicion(*contexto, kIngles, n + 1, r)) << "rewriting in place";
  // Three successful saves leave two records, because the last one replaced n + 1 instead of
  // appending.
  EXPECT_EQ(ContarRegistros(contexto->uenglish.get(), kBytesRegistroDeUsuario), 2);
}

TEST(Posiciones, MarksOnABundledEntryAreRecordedBesideItAndReadBack) {
  ContextoDePrueba contexto(fixtures::SmallDatabase());
  // The marks stream gives a save on a main position somewhere to go, and the main file itself
  // stays unchanged.
  contexto->umarks = std::make_unique<FlujoEnMemoria>();
  TRegistroPalabra r;
  ASSERT_TRUE(LeerPosicion(*contexto, kIngles, 1, r));
  r.Enlace1 = 77;
  r.Rasgo6 = 3;
  EXPECT_TRUE(GuardarPosicion(*contexto, kIngles, 1, r));
  // A single save brings the stream to two mark lengths, and the refused save further down must
  // leave it there.
  EXPECT_EQ(contexto->umarks->Tamano(), 2 * static_cast<std::int64_t>(kBytesMarcaDeUsuario));
  TRegistroPalabra leido;
  ASSERT_TRUE(LeerPosicion(*contexto, kIngles, 1, leido));
  EXPECT_EQ(leido.Enlace1, 77);
  EXPECT_EQ(leido.Rasgo6, 3);
  // Position 1 exists in both languages, so a mark has to be tied to its language as well as to
  // its number.
  ASSERT_TRUE(LeerPosicion(*contexto, kEspanol, 1, leido));
  EXPECT_EQ(leido.Enlace1 == 77 && leido.Rasgo6 == 3, false) << "the other language";

  // The new Nivel differs from the stored one but stays within its limit, so the refusal comes
  // from changing an unmarked field and not from the range check.
  r.Nivel = static_cast<std::uint8_t>(r.Nivel == 0 ? 1 : 0);
  EXPECT_FALSE(GuardarPosicion(*contexto, kIngles, 1, r)) << "only the four fields are marked";
  EXPECT_EQ(contexto->umarks->Tamano(), 2 * static_cast<std::int64_t>(kBytesMarcaDeUsuario));
}

TEST(Posiciones, BlocksHoldAtMostOneReadAndNothingOutsideIt) {
  ContextoDePrueba contexto(fixtures::GeneratedDatabase());
  const std::int32_t n = RegistrosPrincipales(*contexto, kEspanol);
  ASSERT_GT(n, kBloqueEspanol);

  std::int32_t leidos = 0;
  // A count of -1 asks for as much as one read holds. The check that n exceeds kBloqueEspanol
  // ensures that the database does not end first.
  std::uint8_t* bloque = LeerBloqueDePosiciones(*contexto, kEspanol, 1, -1, leidos);
  ASSERT_NE(bloque, nullptr);
  EXPECT_EQ(leidos, kBloqueEspanol);
  TRegistroPalabra desdeBloque;
  TRegistroPalabra directo;
  // The block starts at position 1, so position 700 is its record at index 699. It must equal the
  // record read directly.
  ObtenerRegistroDePosiciones(*contexto, kEspanol, bloque, 700, 1, leidos, desdeBloque);
  ASSERT_TRUE(LeerPosicion(*contexto, kEspanol, 700, directo));
  EXPECT_EQ(desdeBloque, directo);
  // One past the block, before it, and past what was read though the
  // caller claims more.
  for (std::int32_t posicion : {leidos + 1, 0, leidos + 5}) {
    // The count passed is 10 too high, so leidos + 1 and leidos + 5 fall inside the claim. The
    // answer must rest on what the block really holds.
    ObtenerRegistroDePosiciones(*contexto, kEspanol, bloque, posicion, 1, leidos + 10, desdeBloque);
    EXPECT_EQ(desdeBloque, TRegistroPalabra{}) << posicion;
  }
  LiberarBloqueDePosiciones(bloque);

  // Positions n - 9 to n are 10 records, so a request for 5000 is cut to 10.
  bloque = LeerBloqueDePosiciones(*contexto, kEspanol, n - 9, 5000, leidos);
  EXPECT_EQ(leidos, 10) << "near the end, fewer";
  LiberarBloqueDePosiciones(bloque);
  EXPECT_EQ(LeerBloqueDePosiciones(*contexto, kEspanol, n + 1, 10, leidos), nullptr);
  EXPECT_EQ(leidos, 0);
  EXPECT_EQ(LeerBloqueDePosiciones(*contexto, kEspanol, 0, 10, leidos), nullptr);
  // Releasing a null block must be harmless, since a refused read returns null.
  LiberarBloqueDePosiciones(nullptr);
}

// Every headword lies inside the stretch Rango gives for it, exactly and by
// any prefix of it.
TEST(Rango, EveryHeadwordLiesInItsStretch) {
  ContextoDePrueba contexto(fixtures::GeneratedDatabase());
  for (bool ingles : {kEspanol, kIngles}) {
    const std::vector<std::string> titulos = test::Titulos(*contexto, ingles);
    const auto n = static_cast<std::int32_t>(titulos.size());
    ASSERT_GT(ingles ? contexto->EnglishIndex.size() : contexto->SpanishIndex.size(), 40u);
    for (std::int32_t p = 1; p <= n; ++p) {
      // Positions count from 1 and the vector from 0.
      const std::string& titulo = titulos[static_cast<std::size_t>(p - 1)];
      // A headword of three characters or fewer equals its own cut, so it is searched exactly both
      // times.
      for (const std::string& buscada : {titulo, titulo.substr(0, 3)}) {
        const bool prefijo = buscada.size() < titulo.size();
        std::int32_t primera = 0;
        std::int32_t ultima = 0;
        ASSERT_TRUE(Rango(*contexto, buscada, ingles, prefijo, primera, ultima));
        ASSERT_LE(primera, p) << buscada;
        ASSERT_GE(ultima, p) << buscada;
        ASSERT_GE(primera, 1);
        ASSERT_LE(ultima, n);
      }
    }
  }
}

TEST(Rango, WordsBeforeAndAfterEveryKeyAndLongWords) {
  ContextoDePrueba contexto(fixtures::GeneratedDatabase());
  const std::int32_t n = RegistrosPrincipales(*contexto, kIngles);
  const auto claves = static_cast<std::int32_t>(contexto->EnglishIndex.size());
  std::int32_t primera = 0;
  std::int32_t ultima = 0;

  // A word before the first key still gets the first stretch, because the bounds must be usable
  // record positions.
  ASSERT_TRUE(Rango(*contexto, "aaa", kIngles, false, primera, ultima));
  EXPECT_EQ(primera, 1);
  EXPECT_EQ(ultima, kRegistrosPorClave);

  // Key i, counted from 0, stands for record i * kRegistrosPorClave. With 41 keys the last stretch
  // would start at 40 * kRegistrosPorClave, and it runs to the last record.
  ASSERT_TRUE(Rango(*contexto, "zzzz", kIngles, false, primera, ultima));
  EXPECT_EQ(primera, (claves - 1) * kRegistrosPorClave);
  EXPECT_EQ(ultima, n);

  // Only the first 7 characters count.
  const std::string largo = test::Titulos(*contexto, kIngles)[0];
  // The headword must be long enough for the cut after 7 characters to drop real letters.
  ASSERT_GT(largo.size(), 8u);
  std::int32_t otraPrimera = 0;
  std::int32_t otraUltima = 0;
  ASSERT_TRUE(Rango(*contexto, largo, kIngles, false, primera, ultima));
  ASSERT_TRUE(
      Rango(*contexto, largo.substr(0, 7) + "zzzz", kIngles, false, otraPrimera, otraUltima));
  EXPECT_EQ(primera, otraPrimera);
  EXPECT_EQ(ultima, otraUltima);
}

// Keys compare as the main file is sorted: "No\xEBle" (e with diaeresis)
// sorts after "nov", so "nosotros" lies in the stretch of the key "nos".
TEST(Rango, KeysCompareInTheMainFilesOrder) {
  ContextoDePrueba contexto(fixtures::GeneratedDatabase());
  // The highest bound expected below is 4 * kRegistrosPorClave, so the main file must be long
  // enough not to cut it.
  ASSERT_GT(RegistrosPrincipales(*contexto, kEspanol), 5 * kRegistrosPorClave);
  std::vector<TClaveDeIndice> claves;
  for (const char* texto : {"a", "nos", "nov", "No\xEBle", "nub", "z"}) {
    // The key starts zeroed, so a short text such as "a" is padded with zeros.
    TClaveDeIndice clave{};
    std::copy_n(texto, std::strlen(texto), clave.begin());
    claves.push_back(clave);
  }
  contexto->SpanishIndex = claves;
  // Here desde is the index, from 0, of the last key that does not sort after the word.
  struct Caso {
    const char* palabra;
    std::int32_t desde;
  };
  // "novio" falls between "nov" and "No\xEBle", which gives 2. "No\xEBl" is a shorter beginning of
  // that key and also gives 2, while "No\xEBlle" sorts after it and gives 3. Plain byte order
  // would put the capital N before "a" and upset the search.
  for (const Caso& c : {Caso{"nosotros", 1}, Caso{"nosotras", 1}, Caso{"novio", 2},
                        Caso{"No\xEBl", 2}, Caso{"No\xEBlle", 3}}) {
    std::int32_t primera = 0;
    std::int32_t ultima = 0;
    ASSERT_TRUE(Rango(*contexto, c.palabra, kEspanol, false, primera, ultima));
    EXPECT_EQ(primera, c.desde * kRegistrosPorClave) << c.palabra;
    EXPECT_EQ(ultima, (c.desde + 1) * kRegistrosPorClave) << c.palabra;
  }
}

TEST(Rango, WithoutAMainFileItFailsWithOneAndOne) {
  TArchivosDiccionario vacio;
  // Both start at 0, so the expected 1 and 1 must have been set by the failing call.
  std::int32_t primera = 0;
  std::int32_t ultima = 0;
  EXPECT_FALSE(Rango(vacio, "casa", kEspanol, false, primera, ultima));
  EXPECT_EQ(primera, 1);
  EXPECT_EQ(ultima, 1);
}

// Extra records count from 1, so n is the last valid number and 0 is refused like n + 1.
TEST(Posiciones, ExtraRecordsWithinTheFileOnly) {
  ContextoDePrueba contexto(fixtures::SmallDatabase());
  const std::int32_t n = ContarRegistros(contexto->extra.get(), kBytesRegistroAuxiliar);
  ASSERT_GE(n, 3);
  std::array<std::uint8_t, kBytesRegistroAuxiliar> registro{};
  EXPECT_TRUE(ObtenerRegistroAuxiliar(*contexto, n, registro));
  EXPECT_FALSE(ObtenerRegistroAuxiliar(*contexto, n + 1, registro));
  EXPECT_FALSE(ObtenerRegistroAuxiliar(*contexto, 0, registro));
}

}  // namespace
}  // namespace parlino
