// The database information file summary.dic of the fixture databases.
#include "wordbank32/ArchivoDeInformacion.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "testing/FixtureDatabases.h"
#include "wordbank32/Posiciones.h"
#include "wordbank32/tests/ContextoDePrueba.h"

namespace parlino {
namespace {

namespace fs = std::filesystem;

// Reads summary.dic into a TInformacionBaseDeDatos and uses that struct as the reference for the
// rest: checksum comparison, entry counts per product and writing back. The counts are checked
// against a full walk of both languages, the checksums against files altered in a temporary copy.
// Failing reads are checked by what they leave in the caller's struct.
TEST(ArchivoDeInformacion, CountsPerSubjectFieldOfTheFixture) {
  TInformacionBaseDeDatos info;
  ASSERT_TRUE(ObtenerInformacionBaseDeDatos(fixtures::SmallDatabase(), info));
  EXPECT_EQ(info.VersionMayor, 1);
  EXPECT_EQ(info.VersionMenor, 0);
  EXPECT_GT(info.FechaDeLanzamiento, 45000.0);  // 2024
  EXPECT_TRUE(CheckSumsCoinciden(fixtures::SmallDatabase(), info));

  // Product 21 covers fields 8 and 11: count the entries with them.
  test::ContextoDePrueba contexto(fixtures::SmallDatabase());
  std::int32_t esperados[2] = {0, 0};
  for (bool ingles : {true, false}) {
    TRegistroPalabra r;
    // Positions start at 1, and the loop ends at the first position that cannot be read.
    for (std::int32_t p = 1; LeerPosicion(*contexto, ingles, p, r); ++p) {
      if (r.CampoTematico == 8 || r.CampoTematico == 11) ++esperados[ingles ? 0 : 1];
    }
  }
  ASSERT_GT(esperados[0], 0);
  std::int32_t cuenta1 = -1;
  std::int32_t cuenta2 = -1;
  // The third argument receives the Spanish count and the fourth the English one, so cuenta2
  // stands before cuenta1.
  GetNumberOfEntriesFromDictionary(info, 21, cuenta2, cuenta1);
  EXPECT_EQ(cuenta1, esperados[0]);
  EXPECT_EQ(cuenta2, esperados[1]);
  // The counts were above zero or -1 before, so the zeros prove that the call writes both outputs.
  GetNumberOfEntriesFromDictionary(info, 18, cuenta2, cuenta1);
  EXPECT_EQ(cuenta1, 0);
  EXPECT_EQ(cuenta2, 0);
}

TEST(ArchivoDeInformacion, ChangedMissingAndTruncatedFiles) {
  test::CarpetaTemporal carpeta;
  test::CopiarCarpeta(fixtures::SmallDatabase(), carpeta.Ruta());
  TInformacionBaseDeDatos info;
  ASSERT_TRUE(ObtenerInformacionBaseDeDatos(carpeta.Ruta(), info));

  auto refspa = test::LeerArchivo(carpeta / "refspa.dic");
  refspa[3] ^= 0x01;
  test::EscribirArchivo(carpeta / "refspa.dic", refspa);
  EXPECT_FALSE(CheckSumsCoinciden(carpeta.Ruta(), info));
  // Flipping the same bit again restores the byte, so the match must come back.
  refspa[3] ^= 0x01;
  test::EscribirArchivo(carpeta / "refspa.dic", refspa);
  EXPECT_TRUE(CheckSumsCoinciden(carpeta.Ruta(), info));
  fs::remove(carpeta / "extra.dic");
  EXPECT_FALSE(CheckSumsCoinciden(carpeta.Ruta(), info));

  // Written back, it reads the same, unread bytes included.
  info.Reservado2186[100] = 0x77;
  ASSERT_TRUE(CrearArchivoInformacionBaseDeDatos(carpeta.Ruta(), info));
  TInformacionBaseDeDatos leida;
  ASSERT_TRUE(ObtenerInformacionBaseDeDatos(carpeta.Ruta(), leida));
  EXPECT_EQ(leida, info);

  auto resumen = test::LeerArchivo(carpeta / "summary.dic");
  // One byte short of the full record must already count as unreadable.
  resumen.resize(kBytesInformacionBaseDeDatos - 1);
  test::EscribirArchivo(carpeta / "summary.dic", resumen);
  TInformacionBaseDeDatos intacta;
  // The 9 is a marker: a failed read must leave the caller's struct as it was.
  intacta.VersionMayor = 9;
  EXPECT_FALSE(ObtenerInformacionBaseDeDatos(carpeta.Ruta(), intacta));
  EXPECT_EQ(intacta.VersionMayor, 9);
  fs::remove(carpeta / "summary.dic");
  EXPECT_FALSE(ObtenerInformacionBaseDeDatos(carpeta.Ruta(), intacta));
  EXPECT_EQ(intacta.VersionMayor, 9);
}

// A dictionary installed read only: the reading runs as a user who may not
// write there (the test drops root for the call when it has it).
TEST(ArchivoDeInformacion, ReadsAFileItMayNotWrite) {
  test::CarpetaTemporal carpeta;
  fs::copy_file(fixtures::SmallDatabase() / "summary.dic", carpeta / "summary.dic");
  ASSERT_EQ(chmod(carpeta.Ruta().c_str(), 0755), 0);
  ASSERT_EQ(chmod((carpeta / "summary.dic").c_str(), 0444), 0);
  const bool raiz = geteuid() == 0;
  constexpr uid_t kNadie = 65534;
  // Permission bits do not hold root back. Only the effective user changes, so root can be taken
  // back before the expectations run.
  if (raiz) {
    ASSERT_EQ(seteuid(kNadie), 0);
  }
  TInformacionBaseDeDatos info;
  const bool leida = ObtenerInformacionBaseDeDatos(carpeta.Ruta(), info);
  if (raiz) {
    ASSERT_EQ(seteuid(0), 0);
  }
  EXPECT_TRUE(leida);
  EXPECT_EQ(info.VersionMayor, 1);
}

}  // namespace
}  // namespace parlino
