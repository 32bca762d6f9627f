// The conjugation library's part in a build: verb forms of similars.tsv are
// packed into its packed conjugation values, and verbos.dic lists the
// database's Spanish verbs so that the library's form lookup finds them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/Cp1252.h"
#include "common/FlujoDeDatos.h"
#include "dictionary/ConjugationLibrary.h"
#include "dictionary/DatabaseBuild.h"
#include "dictionary/tests/DatabaseFolder.h"
#include "formbank32/Codigos.h"
#include "formbank32/DatosConjugacion.h"
#include "formbank32/MotorDeConjugacion.h"

namespace parlino::builder {
namespace {

using test::DatabaseFolder;
using test::TempFolder;
using test::WriteText;

// Two entries of cantar (the first one's position is the verb's), a
// pronominal verb, a verb of its own class, verbs the library cannot look up
// by one word, and a noun.
const std::map<std::string, std::string> kSources = {
    {"english.tsv", "id\tPalabra\tParteDeLaOracion\nsing\tsing\tverb\n"},
    {"spanish.tsv",
     "id\tPalabra\tParteDeLaOracion\tNumero\n"
     "cantar\tcantar\tverb\t\ncantar2\tcantar\tverb\t\nacostarse\tacostarse\tverb\t2\n"
     "tener\ttener\tverb\t41\nechar de menos\techar de menos\tverb\t\nhay\thay\tverb\t\n"
     "canto\tcanto\tnoun\t\n"},
};

std::filesystem::path WriteSources(const TempFolder& folder, const std::string& similars) {
  const std::filesystem::path sources = folder / "src";
  std::filesystem::create_directory(sources);
  for (const auto& [name, text] : kSources) WriteText(sources / name, text);
  if (!similars.empty()) WriteText(sources / "similars.tsv", "kind\tkey\tvalue\n" + similars);
  return sources;
}

// A failed read is reported but does not stop the test, so the caller still gets the tables,
// whatever they then hold.
formbank::TablasDeConjugacion ReadVerbos(DatabaseFolder& db) {
  formbank::TablasDeConjugacion tables;
  FlujoEnMemoria file(db.File("verbos.dic"), true);
  std::string error;
  EXPECT_TRUE(tables.Leer(file, &error)) << error;
  return tables;
}

// The three rows put a verb form in the value, in the key and in both columns, so packing is
// checked on either side of a record. Each row has its own kind, which later tells the records
// apart.
TEST(ConjugationLibraryTest, SimilarVerbFormsArePackedWithTheVerbsPosition) {
  TempFolder folder;
  const auto sources = WriteSources(folder,
                                    "1\tcanto\tcantar/3/1/0/0/0/0\n"
                                    "2\tcantar/1/1/0/0/0/0\tcanto\n"
                                    "3\tcantar/20/0/0/0/1/1\ttener/21/0/0/0/0/0\n");
  Diagnostics diagnostics;
  ASSERT_TRUE(BuildDatabase(sources, folder / "db", test::BuildTreeOptions(), diagnostics))
      << diagnostics.Report();
  DatabaseFolder db(folder / "db");
  // cantar has two entries, so FindOne would fail here. Find returns positions in ascending order,
  // and its front is the lower one, the position the packed forms must carry.
  const int32_t cantar = db.Find(false, "cantar").front();
  const int32_t tener = db.FindOne(false, "tener");
  const uint32_t canto = static_cast<uint32_t>(db.FindOne(false, "canto"));

  const test::Bytes& similars = db.File("similars.dic");
  // A record is nine bytes: the key and the value as little-endian 32-bit numbers, then one byte
  // for the kind. Three rows therefore make 27 bytes.
  ASSERT_EQ(similars.size(), 3u * 9);
  // Indexing by kind keeps the checks independent of the order in which the builder writes the
  // records.
  std::map<uint8_t, std::pair<uint32_t, uint32_t>> byKind;
  for (size_t i = 0; i < similars.size(); i += 9)
    byKind[similars[i + 8]] = {test::U32At(similars, i), test::U32At(similars, i + 4)};
  struct Expected {
    uint32_t packed;
    uint8_t tense, person, plural, feminine;
    int32_t position;
  };
  // Each line follows one source form. For cantar/20/0/0/0/1/1 the tense is the participle, the
  // person is 0 and the last two numbers set plural and feminine, while the position comes from
  // the verb's name.
  const Expected forms[] = {
      {byKind[1].second, formbank::kPreterito, 1, 0, 0, cantar},
      {byKind[2].first, formbank::kPresente, 1, 0, 0, cantar},
      {byKind[3].first, formbank::kParticipio, 0, 1, 1, cantar},
      {byKind[3].second, formbank::kGerundio, 0, 0, 0, tener},
  };
  for (const Expected& f : forms) {
    SCOPED_TRACE(f.packed);
    const formbank::DatosConjugacion d = formbank::DescompactarDatos(static_cast<int32_t>(f.packed));
    EXPECT_EQ(d.tiempo, f.tense);
    EXPECT_EQ(d.persona, f.person);
    EXPECT_EQ(d.plural, f.plural);
    EXPECT_EQ(d.femenino, f.feminine);
    EXPECT_EQ(d.posicion, f.position);
  }
  // A plain word beside a verb form stays an unpacked entry position, in the value as well as in
  // the key.
  EXPECT_EQ(byKind[1].first, canto);
  EXPECT_EQ(byKind[2].second, canto);
  // The worked example of the packed layout: first plural (4) of the imperfect (2).
  EXPECT_EQ(ConjugationLibraryPacker()(SourceVerbForm{"x", 2, 4, {}}, 1234), 0x082004D2u);
}

TEST(ConjugationLibraryTest, VerbFormsThatCannotBePackedFailWithTheirPlace) {
  struct Case {
    std::string row;
    std::string expected;
  };
  // The place in a message is file, line and column: the form stands in column 3 for kind 1 and in
  // column 2 for kind 2. The first three rows carry a number that the packing rejects, such as 40
  // as the tense. The last names canto, which is in the sources only as a noun.
  const Case cases[] = {
      {"1\tcanto\tcantar/3/1/1/0/0/0\n", "similars.tsv:2:3: the verb form does not fit a packed conjugation value"},
      {"1\tcanto\tcantar/3/1/0/0/2/0\n", "similars.tsv:2:3: the verb form does not fit a packed conjugation value"},
      {"2\tcantar/40/1/0/0/0/0\tcanto\n", "similars.tsv:2:2: the verb form does not fit a packed conjugation value"},
      {"1\tcanto\tcanto/3/1/0/0/0/0\n", "similars.tsv:2:3: 'canto' is not a verb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    TempFolder folder;
    Diagnostics diagnostics;
    EXPECT_FALSE(BuildDatabase(WriteSources(folder, c.row), folder / "db", test::BuildTreeOptions(),
                               diagnostics));
    EXPECT_NE(diagnostics.Report().find(c.expected), std::string::npos) << diagnostics.Report();
    // A failed build must leave no database folder behind, not even a partial one.
    EXPECT_FALSE(std::filesystem::exists(folder / "db"));
  }
  // A builder without the library refuses verb forms outright.
  TempFolder folder;
  Diagnostics diagnostics;
  // This row is the one that packs in the first test, so the refusal can come only from the
  // default options, which lack what BuildTreeOptions sets.
  EXPECT_FALSE(BuildDatabase(WriteSources(folder, "1\tcanto\tcantar/3/1/0/0/0/0\n"), folder / "db",
                             BuildOptions{}, diagnostics));
  EXPECT_NE(diagnostics.Report().find("needs the conjugation library's packing"), std::string::npos);
}

TEST(ConjugationLibraryTest, VerbosListsTheDatabasesVerbsForTheFormLookup) {
  TempFolder folder;
  Diagnostics diagnostics;
  ASSERT_TRUE(BuildDatabase(WriteSources(folder, ""), folder / "db", test::BuildTreeOptions(), diagnostics))
      << diagnostics.Report();
  DatabaseFolder db(folder / "db");
  const int32_t cantar = db.Find(false, "cantar").front();
  const int32_t tener = db.FindOne(false, "tener");
  formbank::TablasDeConjugacion tables = ReadVerbos(db);
  // The list is ordered by verb and holds cantar once, with its first position. The phrase "echar
  // de menos", the form "hay" and the noun canto are left out, though the first two are marked as
  // verbs in the sources.
  const std::vector<std::pair<std::string, int32_t>> expected = {
      {"acostarse", db.FindOne(false, "acostarse")}, {"cantar", cantar}, {"tener", tener}};
  EXPECT_EQ(tables.PosicionesDeVerbos(), expected);
  // The class comes from the Numero column of spanish.tsv: 41 for tener and 2 for acostarse.
  EXPECT_EQ(tables.ClaseDePosicion(tener), 41);
  EXPECT_EQ(tables.ClaseDePosicion(db.FindOne(false, "acostarse")), 2);

  // The tables are moved into the engine, so checks on them have to come before this line.
  formbank::MotorDeConjugacion engine(std::move(tables));
  // The engine takes CP1252 text, in which the accented letter is one byte instead of the two it
  // has in UTF-8. The word "tuvo" below is plain ASCII and needs no conversion.
  const std::vector<formbank::DatosConjugacion> found = engine.BuscarConjugacion(Utf8ToCp1252("cantábamos"));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].posicion, cantar);
  EXPECT_EQ(found[0].tiempo, formbank::kImperfecto);
  EXPECT_EQ(found[0].persona, 4);
  const std::vector<formbank::DatosConjugacion> tuvo = engine.BuscarConjugacion("tuvo");
  ASSERT_EQ(tuvo.size(), 1u);
  EXPECT_EQ(tuvo[0].posicion, tener);

  // The summary sums the file as written, with the verbs.
  EXPECT_NE(db.File("verbos.dic"), test::ReadBytes(test::LibraryVerbos()));
}

TEST(ConjugationLibraryTest, AVerbosThatIsNotTheLibrarysOwnIsRefused) {
  struct Case {
    std::string name;
    std::string expected;
  };
  TempFolder folder;
  const auto sources = WriteSources(folder, "");
  Diagnostics first;
  // This build has to succeed first, because its verbos.dic, already filled with verbs, is the
  // input of the first case below.
  ASSERT_TRUE(BuildDatabase(sources, folder / "db", test::BuildTreeOptions(), first)) << first.Report();
  WriteText(folder / "garbage.dic", "not verbs");
  const Case cases[] = {
      {"db/verbos.dic", "already lists the verbs of a database"},
      {"garbage.dic", "not the conjugation library's data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildOptions options = test::BuildTreeOptions();
    // Only the verbos path differs from the options that worked above, so it alone can cause the
    // failure.
    options.write.verbos = folder / c.name;
    Diagnostics diagnostics;
    EXPECT_FALSE(BuildDatabase(sources, folder / "other", options, diagnostics));
    EXPECT_NE(diagnostics.Report().find(c.expected), std::string::npos) << diagnostics.Report();
    EXPECT_FALSE(std::filesystem::exists(folder / "other"));
  }
}

}  // namespace
}  // namespace parlino::builder
