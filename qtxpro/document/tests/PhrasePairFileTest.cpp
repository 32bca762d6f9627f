/*
 * Checks that document options, phrase tables and period indexes survive the trip to bytes and
 * back, and that stale or damaged bytes are turned down. Tabla splits a text with the real
 * splitter, the writer's bytes are compared with kBytesDorados, and Leer sends intact or altered
 * bytes back through the reader. A period index that no longer matches its text drops that one
 * table, while bytes that do not parse drop both and leave complete options standing. The
 * PhrasePairFile fixture repeats the trip through real files in a folder of its own.
 */
#include "qtxpro/document/PhrasePairFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "testing/PipeWatchdog.h"

namespace parlino {
namespace {

// The first sentences differ by one character in length, so the periods fall at 12 and 22 here but
// at 11 and 21 in the translation. Swapped tables or indexes would therefore show up in the
// comparisons.
const std::string kOrigen = "Hello world. Good day.";
const std::string kTraduccion = "Hola mundo. Buen dia.";

// Options, both tables and both period indexes of the texts above.
const unsigned char kDorado[] = {
    0x00, 0x01, 0x01, 0x00, 0x02, 0x01, 0x03,                  // options
    0x02, 0x00, 0x16, 0x00, 0x00, 0x00,                        // source: 2 phrases, 22 characters
    0x01, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x00, 0x00,            //   starts 1, 14
    0x0B, 0x00, 0x00, 0x00, 0x15, 0x00, 0x00, 0x00,            //   ends 11, 21
    0x02, 0x00, 0x15, 0x00, 0x00, 0x00,                        // translation: 2 phrases, 21
    0x01, 0x00, 0x00, 0x00, 0x0D, 0x00, 0x00, 0x00,            //   starts 1, 13
    0x0A, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00,            //   ends 10, 20
    0x02, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x00, 0x16, 0x00, 0x00, 0x00,  // periods 12, 22
    0x02, 0x00, 0x00, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x15, 0x00, 0x00, 0x00,  // periods 11, 21
};
// Built from the array's range because a C string would end at the first byte, which is zero.
const std::string kBytesDorados(std::begin(kDorado), std::end(kDorado));

// Gender, style and topic differ from the values the reader falls back to, so options that were
// read can be told from options that were merely reset.
TOpcionesDeDocumento Opciones() {
  TOpcionesDeDocumento o;
  o.AuthorGender = TGenero::Feminine;
  o.Style = TEstilo::esGlossary;
  o.Mode = TDireccion::Informal;
  o.Topic = TTopico::toComputerInternet;
  return o;
}

// Using the real splitter ties the golden bytes to its offsets as well: a change in where it cuts
// the two texts fails the byte comparison.
PTablaDeFrases Tabla(const std::string& texto) {
  auto t = CrearTablaDeFrases();
  DividirEnFrases(nullptr, *t, texto, false, false, 1);
  return t;
}

struct Lectura {
  TOpcionesDeDocumento opciones;
  PTablaDeFrases origen = CrearTablaDeFrases();  // the reader must replace these
  PTablaDeFrases traduccion = CrearTablaDeFrases();
};

// Reads into a Lectura whose tables already exist, so a null table afterwards is the reader's
// doing. The default texts are the ones the golden bytes were made for; passing another text
// stands for a document edited since the save.
Lectura Leer(const std::string& bytes, const std::string& origen = kOrigen,
             const std::string& traduccion = kTraduccion) {
  Lectura l;
  // Keeps the options from starting out as plain defaults.
  l.opciones.Reservado = 9;
  LeerBytesDeArchivoDeFrases(bytes, l.opciones, l.origen, l.traduccion, origen, traduccion);
  return l;
}

class PhrasePairFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folder.
    // Tests within one process share the name one after another, which works because TearDown
    // empties it.
    carpeta_ = std::filesystem::temp_directory_path() / ("qtx-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta_);
  }
  void TearDown() override { std::filesystem::remove_all(carpeta_); }
  std::filesystem::path carpeta_;
};

TEST_F(PhrasePairFile, GoldenBytesOfATwoPhraseDocument) {
  auto a = Tabla(kOrigen);
  auto b = Tabla(kTraduccion);
  EXPECT_EQ(BytesDeArchivoDeFrases(Opciones(), a.get(), b.get(), kOrigen, kTraduccion), kBytesDorados);

  // The old file is written in a block of its own so that the stream is flushed and closed before
  // the save replaces it.
  const std::string nombre = (carpeta_ / "letter.rtf.qtx").string();
  { std::ofstream(nombre) << "an older, longer file that must go entirely"; }
  ASSERT_TRUE(GuardarArchivoDeFrases(Opciones(), a.get(), b.get(), kOrigen, kTraduccion, nombre));
  std::ifstream f(nombre, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), kBytesDorados);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta_), {}), 1);  // no temporary left

  TOpcionesDeDocumento o;
  PTablaDeFrases x, y;
  CargarArchivoDeFrases(o, x, y, kOrigen, kTraduccion, nombre);
  EXPECT_EQ(o, Opciones());
  ASSERT_TRUE(x && y);
  EXPECT_EQ(x->Cantidad, 2);
  EXPECT_EQ(x->Finales[1], 21);
  EXPECT_EQ(x->LongitudTotal, 22);
  EXPECT_EQ(y->Inicios[1], 13);
  EXPECT_EQ(y->LongitudTotal, 21);
}

TEST_F(PhrasePairFile, WritingIntoAMissingFolderFailsWithTheCause) {
  auto a = Tabla(kOrigen);
  std::string causa;
  // The saver does not create the folder; it answers false and passes on the system's text for
  // ENOENT.
  EXPECT_FALSE(GuardarArchivoDeFrases(Opciones(), a.get(), a.get(), kOrigen, kOrigen,
                                      (carpeta_ / "missing" / "x.qtx").string(), &causa));
  EXPECT_EQ(causa, std::strerror(ENOENT));
}

TEST_F(PhrasePairFile, MissingFileGivesDefaultsAndNoTables) {
  TOpcionesDeDocumento o = Opciones();
  // Both tables exist before the call, so the nulls below prove that a missing file clears them
  // and resets the options.
  PTablaDeFrases x = CrearTablaDeFrases(), y = CrearTablaDeFrases();
  CargarArchivoDeFrases(o, x, y, kOrigen, kTraduccion, (carpeta_ / "none.qtx").string());
  EXPECT_EQ(o, TOpcionesDeDocumento{});
  EXPECT_FALSE(x || y);
}

// A pipe under the phrase-pair file's name is never waited on, and a file
// longer than the writer makes is not read: both count as no file, so the
// texts are split again.
TEST_F(PhrasePairFile, APipeOrAnOverlongFileCountsAsNoFile) {
  testing_support::PipeWatchdog pipe((carpeta_ / "d.txt.qtx").string());
  ASSERT_TRUE(pipe.Made());
  const std::filesystem::path largo = carpeta_ / "long.txt.qtx";
  {
    std::ofstream(largo) << kBytesDorados;
  }
  // The file still begins with the good bytes and is followed by zeros up to 1 GiB, so reading it
  // whole would count against the one-second limit below.
  std::filesystem::resize_file(largo, std::uintmax_t{1} << 30);  // sparse
  for (const std::string& nombre : {pipe.Path(), largo.string()}) {
    TOpcionesDeDocumento o = Opciones();
    PTablaDeFrases x = CrearTablaDeFrases(), y = CrearTablaDeFrases();
    const auto inicio = std::chrono::steady_clock::now();
    CargarArchivoDeFrases(o, x, y, kOrigen, kTraduccion, nombre);
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(1)) << nombre;
    EXPECT_EQ(o, TOpcionesDeDocumento{}) << nombre;
    EXPECT_FALSE(x || y) << nombre;
  }
  EXPECT_EQ(pipe.Releases(), 0);
}

TEST(PhrasePairBytes, WithoutBothTablesOnlyTheOptionsAreWritten) {
  auto a = Tabla(kOrigen);
  // One missing table is enough to leave out both tables and both period indexes; the seven option
  // bytes remain.
  EXPECT_EQ(BytesDeArchivoDeFrases(Opciones(), a.get(), nullptr, kOrigen, kTraduccion),
            kBytesDorados.substr(0, 7));
  // Read back, such a file gives no tables at all, not empty ones.
  auto l = Leer(kBytesDorados.substr(0, 7), "No period", "Ninguno");
  EXPECT_EQ(l.opciones, Opciones());
  EXPECT_FALSE(l.origen || l.traduccion);
}

TEST(PhrasePairBytes, AMovedPeriodDropsOnlyThatTable) {
  // The comma leaves one period, at 22, where the file recorded 12 and 22. The translation still
  // has its 11 and 21, so its table stays.
  auto l = Leer(kBytesDorados, "Hello world, Good day.");
  EXPECT_FALSE(l.origen);
  ASSERT_TRUE(l.traduccion);
  EXPECT_EQ(l.traduccion->Cantidad, 2);

  // A change that keeps every period in place goes unnoticed.
  l = Leer(kBytesDorados, "Jello world. Good day.", "Hola mundo. Buen dia!");
  EXPECT_TRUE(l.origen);
  EXPECT_FALSE(l.traduccion);
}

// Periods in place do not vouch for the offsets: a table that reaches past
// its text is refused alone, whatever its numbers, and the text is split
// again.
TEST(PhrasePairBytes, ATableReachingPastItsTextIsDropped) {
  // The source table's total length at byte 9, its second end at byte 25.
  auto conLongitudYFin = [](uint32_t longitud, uint32_t fin) {
    std::string b = kBytesDorados;
    for (int k = 0; k < 4; ++k) {
      // Lowest byte first, as the file stores its integers.
      b[9 + static_cast<std::size_t>(k)] = static_cast<char>(longitud >> (8 * k));
      b[25 + static_cast<std::size_t>(k)] = static_cast<char>(fin >> (8 * k));
    }
    return b;
  };
  // In the first case the length is 23 over a text of 22 characters. In the last, the end lies
  // inside the stated length but far past the text, so checking the table against itself is not
  // enough.
  for (const std::string& bytes : {conLongitudYFin(23, 21), conLongitudYFin(0x7FFFFFFF, 0x7FFFFFFF),
                                   conLongitudYFin(0x7FFFFFF0, 0x40000000)}) {
    auto l = Leer(bytes);
    EXPECT_FALSE(l.origen);
    ASSERT_TRUE(l.traduccion);
    EXPECT_EQ(l.traduccion->Cantidad, 2);
  }
  // A table that ends short of its text is one the splitter could have made
  // before text without a period was added.
  EXPECT_TRUE(Leer(kBytesDorados, kOrigen + " And more").origen);
}

TEST(PhrasePairBytes, DamagedFilesGiveNoTables) {
  // Overwrites four bytes at an offset: 13 and 17 hold the source table's starts, 51 and 63 the
  // counts of the two period indexes. A count of 3 at 63 needs twelve bytes where eight are left.
  auto conEntero = [](std::size_t desde, uint32_t v) {
    std::string b = kBytesDorados;
    for (int k = 0; k < 4; ++k) b[desde + static_cast<std::size_t>(k)] = static_cast<char>(v >> (8 * k));
    return b;
  };
  const struct {
    const char* caso;
    std::string bytes;
  } casos[] = {
      {"period count of 200000", conEntero(51, 200000)},
      {"negative period count", conEntero(51, 0xFFFFFFFFu)},
      {"period count beyond the bytes left", conEntero(63, 3)},
      {"cut inside the source table", kBytesDorados.substr(0, 20)},
      {"cut inside the translation table", kBytesDorados.substr(0, 40)},
      {"cut inside the last index", kBytesDorados.substr(0, kBytesDorados.size() - 1)},
      {"a byte too many", kBytesDorados + '\0'},
      {"phrase starting beyond the text", conEntero(17, 30)},
      {"phrases out of order", conEntero(13, 15)},
      {"phrase count beyond the bytes left", kBytesDorados.substr(0, 7) + "\xFF\xFF\x16\0\0\0"},
  };
  // A start of 30 in a table of length 22 contradicts the table itself, so both tables go, unlike
  // a table that merely disagrees with its text. The options come before the damage and are kept.
  for (const auto& c : casos) {
    auto l = Leer(c.bytes);
    EXPECT_FALSE(l.origen) << c.caso;
    EXPECT_FALSE(l.traduccion) << c.caso;
    EXPECT_EQ(l.opciones, Opciones()) << c.caso;
  }
}

TEST(PhrasePairBytes, IncompleteOrUnknownOptionsTakeTheirDefaults) {
  // Five of the seven option bytes are not used in part: all options take their defaults.
  auto l = Leer(kBytesDorados.substr(0, 5));
  EXPECT_EQ(l.opciones, TOpcionesDeDocumento{});
  EXPECT_FALSE(l.origen || l.traduccion);

  // The length is given because the first byte is zero. Unknown values such as 5, 9 and 0x63 fall
  // back one by one, while the valid 1s beside them survive as Plural and Informal.
  l = Leer(std::string("\0\x07\x05\x01\x09\x01\x63", 7));
  EXPECT_EQ(l.opciones.EnglishText, 1);
  EXPECT_EQ(l.opciones.AuthorGender, TGenero::Masculine);
  EXPECT_EQ(l.opciones.AuthorNumber, TNumero::Plural);
  EXPECT_EQ(l.opciones.Style, TEstilo::esNormal);
  EXPECT_EQ(l.opciones.Mode, TDireccion::Informal);
  EXPECT_EQ(l.opciones.Topic, TTopico::toNone);
}

TEST(PeriodIndex, RecordsAtMostTheLimit) {
  TIndiceDePuntos indice;
  ConstruirIndiceDePuntos(std::string(kMaximoDePuntos + 5, '.'), indice);
  EXPECT_EQ(indice.Cantidad, kMaximoDePuntos);
  // Positions count from 1, so the last one kept equals the limit: the first periods are recorded
  // and the five beyond are dropped.
  EXPECT_EQ(indice.Posiciones.back(), kMaximoDePuntos);
  TIndiceDePuntos ninguno;
  ConstruirIndiceDePuntos("no period", ninguno);
  EXPECT_TRUE(IndicesDePuntosIguales(TIndiceDePuntos{}, ninguno));
  LiberarIndiceDePuntos(indice);
  EXPECT_EQ(indice.Cantidad, 0);
}

}  // namespace
}  // namespace parlino
