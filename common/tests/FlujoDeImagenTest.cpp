// Database files served from memory: what the image holds after the file
// changes on disk, and what reaches the file when the program writes.
#include "common/FlujoDeImagen.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ArchivosDiccionario.h"
#include "common/FirmaDeArchivos.h"
#include "common/tests/WrongFiles.h"

namespace parlino {
namespace {

namespace fs = std::filesystem;
using Modo = FlujoDeImagen::Modo;

// Checks streams that answer reads from an image in memory, and the signature taken over a whole
// set of them. The helpers keep the two sides apart: one changes the file behind the stream's
// back, one reads the image through the stream, and one reads the file without it, so a test can
// tell which side moved. The later tests rest on each stream's identity and on a version that
// rises with writes, which let a kept signature be recognised as out of date.
class FlujoDeImagenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string patron = (fs::temp_directory_path() / "parlino-imagen-XXXXXX").string();
    ASSERT_NE(mkdtemp(patron.data()), nullptr);
    carpeta_ = patron;
  }
  void TearDown() override { fs::remove_all(carpeta_); }

  fs::path Escribir(const char* nombre, const std::string& bytes,
                    std::ios::openmode modo = std::ios::trunc) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the path is returned. The default mode replaces the contents; std::ios::app adds to
    // them.
    std::ofstream(carpeta_ / nombre, std::ios::binary | modo) << bytes;
    return carpeta_ / nombre;
  }
  static std::string Todo(FlujoDeDatos& flujo) {
    std::string s(static_cast<std::size_t>(flujo.Tamano()), '\0');
    std::span<std::uint8_t> destino(reinterpret_cast<std::uint8_t*>(s.data()), s.size());
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a string.
    EXPECT_TRUE(LeerExacto(flujo, 0, destino));
    return s;
  }
  // Opens the file separately, so it sees only what has really reached it. Called while the stream
  // under test is still open, it shows that a write does not wait for the stream to close.
  static std::string DelDisco(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

  fs::path carpeta_;
};

TEST_F(FlujoDeImagenTest, AReadOnlyImageIsTheFileAsOpenedWhateverHappensOnDisk) {
  const fs::path ruta = Escribir("english.dic", "abcdefgh");
  auto flujo = FlujoDeImagen::Abrir(ruta, Modo::kSoloLectura);
  ASSERT_NE(flujo, nullptr);
  EXPECT_EQ(flujo->Tamano(), 8);

  Escribir("english.dic", "xy");  // another program truncates and rewrites it
  std::array<std::uint8_t, 4> leidos{};
  EXPECT_EQ(flujo->LeerEn(6, leidos), 2) << "short only at the end of the image";
  EXPECT_EQ(leidos[0], 'g');
  EXPECT_EQ(flujo->LeerEn(8, leidos), 0);
  EXPECT_EQ(flujo->LeerEn(-1, leidos), -1);
  // False although the file now holds other bytes: a read-only image is never refreshed.
  EXPECT_FALSE(flujo->Actualizar());
  fs::remove(ruta);
  Escribir("english.dic", "a new file in its place");
  EXPECT_EQ(Todo(*flujo), "abcdefgh");

  const std::array<std::uint8_t, 1> uno{'z'};
  EXPECT_FALSE(flujo->EscribirEn(0, uno)) << "read only";
  EXPECT_EQ(Todo(*flujo), "abcdefgh");
}

TEST_F(FlujoDeImagenTest, WritesReachFileAndImageAndOtherProgramsChangesAreReadOnUpdate) {
  auto flujo = FlujoDeImagen::Abrir(carpeta_ / "uenglish.dic", Modo::kCrearSiFalta, nullptr, 12);
  ASSERT_NE(flujo, nullptr);
  EXPECT_EQ(flujo->Tamano(), 0);
  const std::uint64_t version = flujo->VersionDeImagen();

  const std::array<std::uint8_t, 4> datos{'1', '2', '3', '4'};
  EXPECT_FALSE(flujo->EscribirEn(1, datos)) << "past the end";
  EXPECT_TRUE(flujo->EscribirEn(0, datos));
  // Starts inside the image and ends beyond it: "1234" with "1234" laid over it from position 2
  // gives "121234".
  EXPECT_TRUE(flujo->EscribirEn(2, datos));
  EXPECT_FALSE(flujo->EscribirEn(10, datos)) << "past the end";
  // Position 6 is the current end, where an append is allowed, so only the limit of 12 given at
  // opening can refuse it: 6 + 7 = 13.
  EXPECT_FALSE(flujo->EscribirEn(6, std::array<std::uint8_t, 7>{})) << "past the file's limit";
  EXPECT_EQ(Todo(*flujo), "121234");
  EXPECT_EQ(DelDisco(carpeta_ / "uenglish.dic"), "121234");
  EXPECT_GT(flujo->VersionDeImagen(), version);

  // Another program appends: seen at the next update, not before.
  Escribir("uenglish.dic", "ab", std::ios::app);
  // The file already has 8 bytes; the size still comes from the image.
  EXPECT_EQ(flujo->Tamano(), 6);
  flujo->Actualizar();
  EXPECT_EQ(Todo(*flujo), "121234ab");
  const std::uint64_t leida = flujo->VersionDeImagen();
  EXPECT_FALSE(flujo->Actualizar()) << "nothing changed since";
  EXPECT_EQ(flujo->VersionDeImagen(), leida);

  // ... rewrites it shorter, then past the limit, which keeps the image.
  Escribir("uenglish.dic", "xyz");
  EXPECT_TRUE(flujo->Actualizar());
  EXPECT_EQ(Todo(*flujo), "xyz");
  // One byte over the limit of 12. The update reports false and leaves the last good image, "xyz",
  // whole.
  Escribir("uenglish.dic", std::string(13, 'w'));
  EXPECT_FALSE(flujo->Actualizar());
  EXPECT_EQ(Todo(*flujo), "xyz");
}

TEST_F(FlujoDeImagenTest, WhatIsNotARegularFileWithinItsLimitIsRefusedByName) {
  for (const test::WrongFile tipo : test::kWrongFiles) {
    const fs::path ruta = carpeta_ / "spanish.dic";
    ASSERT_TRUE(test::PutWrongFile(ruta, tipo)) << test::Name(tipo);
    // The mode that creates a missing file must refuse too, and not put a new file in place of
    // what it finds.
    for (const Modo modo : {Modo::kSoloLectura, Modo::kCrearSiFalta}) {
      std::string error;
      EXPECT_EQ(FlujoDeImagen::Abrir(ruta, modo, &error, 1 << 20), nullptr) << test::Name(tipo);
      EXPECT_NE(error.find("spanish.dic"), std::string::npos) << test::Name(tipo);
    }
  }
  std::string error;
  EXPECT_EQ(FlujoDeImagen::Abrir(carpeta_ / "falta.dic", Modo::kSoloLectura, &error), nullptr);
  EXPECT_NE(error.find("falta.dic"), std::string::npos);
}

TEST_F(FlujoDeImagenTest, EveryStreamHasItsOwnIdentity) {
  const fs::path ruta = Escribir("refspa.dic", "12345");
  auto primero = FlujoDeImagen::Abrir(ruta, Modo::kSoloLectura);
  ASSERT_NE(primero, nullptr);
  // Copied before the stream is destroyed, since the next one may be allocated at the same
  // address; an identity made from the address could then repeat.
  const std::uint64_t identidad = primero->IdentidadDeImagen();
  primero.reset();
  auto segundo = FlujoDeImagen::Abrir(ruta, Modo::kSoloLectura);
  ASSERT_NE(segundo, nullptr);
  EXPECT_NE(segundo->IdentidadDeImagen(), identidad) << "even at the same address";
}

// The caches check the signature they keep in place; the check answers as
// making the signature anew and comparing would, whatever changed.
TEST_F(FlujoDeImagenTest, ASignatureKeptIsTheContextsOwnUntilSomethingItCoversChanges) {
  const fs::path principal = Escribir("spanish.dic", "abcd");
  auto abrir = [&](const char* nombre) {
    return FlujoDeImagen::Abrir(carpeta_ / nombre, Modo::kCrearSiFalta);
  };
  TArchivosDiccionario c;
  const std::array<std::uint8_t, 2> datos{'x', 'y'};
  // The cases run in order on the same context and their changes add up: "a file closed" closes
  // the umarks stream that the case before it opened, and the last case leaves in place the stream
  // used after the loop. Reordering them can turn a change into no change.
  const struct {
    const char* cambio;
    std::function<void()> hacer;
  } casos[] = {
      {"nothing", [] {}},
      {"a write to a user file", [&] { ASSERT_TRUE(c.uspanish->EscribirEn(0, datos)); }},
      {"a main file opened again", [&] { c.spanish = FlujoDeImagen::Abrir(principal, Modo::kSoloLectura); }},
      {"a file in an empty slot", [&] { c.umarks = abrir("umarks.dic"); }},
      {"a file closed", [&] { c.umarks.reset(); }},
      {"a user file closed", [&] { c.uenglish.reset(); }},
      {"a technical dictionary enabled", [&] { c.TechnicalDictionaries[3] = 1; }},
      {"the marks read again", [&] { ++c.MarcasDeUsuario.Version; }},
      {"a stream that is no image", [&] { c.extra = FlujoDeArchivo::Abrir(principal, Modo::kSoloLectura); }},
  };
  c.spanish = FlujoDeImagen::Abrir(principal, Modo::kSoloLectura);
  c.uspanish = abrir("uspanish.dic");
  c.uenglish = abrir("uenglish.dic");
  for (const auto& caso : casos) {
    TFirmaDeArchivos guardada;
    const bool antes = FirmaDeArchivos(c, guardada);
    caso.hacer();
    TFirmaDeArchivos ahora;
    // True only if both signatures could be taken and they are equal. In the last case the new one
    // cannot be taken, so the kept one must not pass either.
    const bool comoNueva = FirmaDeArchivos(c, ahora) && antes && ahora == guardada;
    EXPECT_EQ(FirmaSigueIgual(c, guardada), comoNueva) << caso.cambio;
    // Ties the expected answer to the table: without it, two functions that both missed a change
    // would still agree with each other.
    EXPECT_EQ(comoNueva, std::string(caso.cambio) == "nothing") << caso.cambio;
  }
  TFirmaDeArchivos guardada;
  EXPECT_FALSE(FirmaDeArchivos(c, guardada));
  EXPECT_FALSE(FirmaSigueIgual(c, guardada)) << "nothing read through a stream that is no image is kept";
}

// A stream that is no image, put in a slot that was empty when the
// signature was taken, changes it in every kind of slot: a main file, and
// a user file, whose version is read with its identity.
TEST_F(FlujoDeImagenTest, AStreamThatIsNoImageInAnEmptySlotChangesTheSignature) {
  using Ranura = std::unique_ptr<FlujoDeDatos> TArchivosDiccionario::*;
  const struct {
    const char* ranura;
    Ranura miembro;
  } casos[] = {
      {"refeng.dic", &TArchivosDiccionario::refeng},
      {"uspanish.dic", &TArchivosDiccionario::uspanish},
      {"umarks.dic", &TArchivosDiccionario::umarks},
  };
  for (const auto& caso : casos) {
    // A fresh context for each case, so the slot under test is empty when the signature is taken.
    TArchivosDiccionario c;
    c.spanish = FlujoDeImagen::Abrir(Escribir("spanish.dic", "abcd"), Modo::kSoloLectura);
    c.uenglish = FlujoDeImagen::Abrir(carpeta_ / "uenglish.dic", Modo::kCrearSiFalta);
    TFirmaDeArchivos guardada;
    // An empty slot does not prevent a signature; only a stream that is no image does. Both checks
    // must hold first, or the failure expected below would prove nothing about the new stream.
    ASSERT_TRUE(FirmaDeArchivos(c, guardada)) << caso.ranura;
    ASSERT_TRUE(FirmaSigueIgual(c, guardada)) << caso.ranura;
    c.*caso.miembro = std::make_unique<FlujoEnMemoria>(std::vector<std::uint8_t>{1, 2});
    EXPECT_FALSE(FirmaSigueIgual(c, guardada)) << caso.ranura;
  }
}

}  // namespace
}  // namespace parlino
