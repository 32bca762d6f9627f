// The file-backed stream the database context reads and writes through.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <string>

#include "common/FlujoDeDatos.h"

namespace parlino {
namespace {

namespace fs = std::filesystem;

// Checks a file stream that reads and writes at explicit positions, using real files in a
// temporary folder made for each test and removed with its contents afterwards. The single test is
// one sequence: openings that must fail, then writes and short reads on a new file, then a
// read-only opening that finds the bytes those writes left.
class FlujoDeArchivoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X's in place, so the pattern must be a writable string; afterwards
    // it holds the folder's real name.
    std::string patron = (fs::temp_directory_path() / "parlino-flujo-XXXXXX").string();
    ASSERT_NE(mkdtemp(patron.data()), nullptr);
    carpeta_ = patron;
  }
  void TearDown() override { fs::remove_all(carpeta_); }
  fs::path carpeta_;
};

TEST_F(FlujoDeArchivoTest, ReadsAndWritesByPositionWithinTheFile) {
  using Modo = FlujoDeArchivo::Modo;
  std::string error;
  EXPECT_EQ(FlujoDeArchivo::Abrir(carpeta_ / "falta.dic", Modo::kSoloLectura, &error), nullptr);
  EXPECT_NE(error.find("falta.dic"), std::string::npos);
  EXPECT_EQ(FlujoDeArchivo::Abrir(carpeta_ / "falta.dic", Modo::kLecturaEscritura), nullptr);
  EXPECT_EQ(FlujoDeArchivo::Abrir(carpeta_, Modo::kSoloLectura), nullptr) << "a folder";

  auto flujo = FlujoDeArchivo::Abrir(carpeta_ / "nuevo.dic", Modo::kCrearSiFalta);
  ASSERT_NE(flujo, nullptr);
  EXPECT_EQ(flujo->Tamano(), 0);
  const std::array<std::uint8_t, 4> datos{1, 2, 3, 4};
  EXPECT_FALSE(flujo->EscribirEn(1, datos)) << "past the end";
  EXPECT_TRUE(flujo->EscribirEn(0, datos));
  EXPECT_TRUE(flujo->EscribirEn(4, datos)) << "appends";
  // Overwrites bytes 2 to 5 without growing the file: 1 2 3 4 1 2 3 4 becomes 1 2 1 2 3 4 3 4.
  EXPECT_TRUE(flujo->EscribirEn(2, datos));
  EXPECT_EQ(flujo->Tamano(), 8);

  std::array<std::uint8_t, 6> leidos{};
  EXPECT_EQ(flujo->LeerEn(4, leidos), 4) << "short at the end";
  EXPECT_EQ(leidos[0], 3);
  EXPECT_EQ(flujo->LeerEn(8, leidos), 0);
  EXPECT_EQ(flujo->LeerEn(-1, leidos), -1);
  EXPECT_FALSE(LeerExacto(*flujo, 4, leidos));
  flujo.reset();

  auto soloLectura = FlujoDeArchivo::Abrir(carpeta_ / "nuevo.dic", Modo::kSoloLectura);
  ASSERT_NE(soloLectura, nullptr);
  EXPECT_FALSE(soloLectura->EscribirEn(0, datos));
  std::array<std::uint8_t, 8> todo{};
  ASSERT_TRUE(LeerExacto(*soloLectura, 0, todo));
  EXPECT_EQ(todo, (std::array<std::uint8_t, 8>{1, 2, 1, 2, 3, 4, 3, 4}));
}

}  // namespace
}  // namespace parlino
