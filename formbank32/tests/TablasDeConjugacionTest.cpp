/*
 * Checks the conjugation tables in both their forms: the text tables, whose readers must name the
 * line at fault, and the binary verbos.dic, which must read back to identical bytes. The binary
 * tests start from the bytes that Escribir produces, then read them intact, cut short or altered.
 * The last test looks at the content itself, checking that the tables are complete and that known
 * verbs get their expected classes.
 */
#include <gtest/gtest.h>

#include "Ayudas.h"
#include "common/FlujoDeDatos.h"
#include "formbank32/ConjugacionEspanola.h"
#include "formbank32/TablasDeConjugacion.h"

namespace parlino::formbank {
namespace {

using pruebas::C;
using pruebas::Tablas;

// Uses new tables for each text, so an error such as "class defined twice" can only come from that
// text. It also fails the test if the text is accepted.
std::string ErrorDeModelos(std::string_view texto) {
  TablasDeConjugacion t;
  std::string error;
  EXPECT_FALSE(t.LeerModelosEspanoles(C(texto), &error)) << texto;
  return error;
}

TEST(TablasDeConjugacion, TextTablesReportTheLineAtFault) {
  EXPECT_EQ(ErrorDeModelos("clase 70 x"), "line 1: clase takes a number 0-63 and a name");
  EXPECT_EQ(ErrorDeModelos("clase 1 a\npresente RX| = = = = ="), "line 2: bad template RX|");
  EXPECT_EQ(ErrorDeModelos("clase 1 a\npresente tengo = = = = ="), "line 2: a model form needs a modelo line first");
  EXPECT_EQ(ErrorDeModelos("clase 1 a\npresente = = ="), "line 2: six templates expected");
  // Comments and blank lines are skipped but still counted, so the number matches what an editor
  // shows.
  EXPECT_EQ(ErrorDeModelos("# comment\n\nterminaciones xx"), "line 3: unknown group xx");
  EXPECT_EQ(ErrorDeModelos("presente o as a amos áis an"), "line 1: line outside terminaciones or clase");
  EXPECT_EQ(ErrorDeModelos("clase 1 a\nclase 1 b"), "line 2: class defined twice");
  // Any template other than "-" is refused for person 1 here, because the imperative has no such
  // form.
  EXPECT_EQ(ErrorDeModelos("clase 1 a\nimperativo tú = = = = ="), "line 2: no imperative in person 1");

  TablasDeConjugacion t;
  std::string error;
  // 64 is the first number past the class range 0-63.
  EXPECT_FALSE(t.LeerClasesDeVerbos("cantar 64\n", &error));
  EXPECT_EQ(error, "line 1: expected: infinitive class");
  EXPECT_FALSE(t.LeerIrregularesIngleses("1 go went gone\n1 be was been\n", &error));
  EXPECT_EQ(error, "line 2: code used twice");
  EXPECT_FALSE(t.LeerIrregularesIngleses("2 go went gone rare\n", &error));
  EXPECT_EQ(error, "line 1: unknown mark rare");
  EXPECT_FALSE(t.LeerPosicionesDeVerbos("cantar\tx\n", &error));
  EXPECT_EQ(error, "line 1: expected: infinitive TAB position [TAB class]");
}

TEST(TablasDeConjugacion, TemplatesParse) {
  // "AueB|" ends at the bar with an empty ending, yet conTerminacion is true: the bar itself is
  // what counts. "tuv|iste" has literal letters before the bar and so depends on a model verb.
  auto p = LeerPlantilla("AueB|");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->tipo, Plantilla::Tipo::Forma);
  EXPECT_TRUE(p->conTerminacion);
  EXPECT_TRUE(p->terminacion.empty());
  EXPECT_FALSE(p->deModelo);
  EXPECT_TRUE(p->terminaEnRaiz);
  p = LeerPlantilla("tuv|iste");
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->deModelo);
  EXPECT_EQ(p->terminacion, "iste");
  EXPECT_EQ(LeerPlantilla("=")->tipo, Plantilla::Tipo::Regular);
  EXPECT_EQ(LeerPlantilla("-")->tipo, Plantilla::Tipo::Ninguna);
  // A second bar, an unknown capital or an empty text gives no value at all, so callers must test
  // the result before using it.
  EXPECT_FALSE(LeerPlantilla("a|b|c"));
  EXPECT_FALSE(LeerPlantilla("Q"));
  EXPECT_FALSE(LeerPlantilla(""));
}

TEST(TablasDeConjugacion, FileReadsBackToTheSameTables) {
  std::vector<std::uint8_t> bytes = Tablas().Escribir();
  FlujoEnMemoria flujo(bytes, true);
  TablasDeConjugacion t;
  std::string error;
  ASSERT_TRUE(t.Leer(flujo, &error)) << error;
  // Comparing the rewritten bytes covers the whole content at once, and it needs Escribir to give
  // the same output for the same tables.
  EXPECT_EQ(t.Escribir(), bytes);
  // The build's verbos.dic is the text tables' file.
  auto archivo = FlujoDeArchivo::Abrir(FORMBANK32_VERBOS_DIC, FlujoDeArchivo::Modo::kSoloLectura);
  ASSERT_TRUE(archivo);
  TablasDeConjugacion construidas;
  ASSERT_TRUE(construidas.Leer(*archivo, &error)) << error;
  EXPECT_EQ(construidas.Escribir(), bytes);
}

TEST(TablasDeConjugacion, PositionsOfADatabaseTravelInTheFile) {
  // A copy, so that the added positions do not reach the tables the other tests use.
  TablasDeConjugacion t = Tablas();
  std::string error;
  // The class column is optional, and a carriage return at the line end must not spoil the number
  // before it. 800000 does not fit in 16 bits, so the file has to store positions wider than that.
  ASSERT_TRUE(t.LeerPosicionesDeVerbos("cantar\t12\nponer\t800000\t34\r\n", &error)) << error;
  FlujoEnMemoria flujo(t.Escribir(), true);
  TablasDeConjugacion leidas;
  ASSERT_TRUE(leidas.Leer(flujo, &error)) << error;
  EXPECT_EQ(leidas.PosicionDeVerbo("cantar"), 12);
  EXPECT_EQ(leidas.PosicionDeVerbo("poner"), 800000);
  EXPECT_EQ(leidas.ClaseDePosicion(800000), 34);
  // 0 means that the verb has no position.
  EXPECT_EQ(leidas.PosicionDeVerbo("comer"), 0);
}

TEST(TablasDeConjugacion, CorruptFilesFailWithAReason) {
  std::vector<std::uint8_t> bien = Tablas().Escribir();
  std::string error;
  // Reads the bytes into new tables and leaves the reason in the shared error, which the checks
  // after each call compare.
  auto leer = [&](std::vector<std::uint8_t> b) {
    FlujoEnMemoria f(std::move(b), true);
    TablasDeConjugacion t;
    bool ok = t.Leer(f, &error);
    // A failed read leaves nothing half-read behind.
    if (!ok) {
      EXPECT_EQ(t.Modelo(0), nullptr);
    }
    return ok;
  };
  // Every cut of the file fails, and none crashes.
  for (size_t n : {size_t{0}, size_t{15}, size_t{16}, size_t{17}, size_t{25}, size_t{26}, bien.size() / 2,
                   bien.size() - 1}) {
    // The first 16 bytes are the header and a record starts with 10 more before its first field,
    // so the cuts fall just before, at and just after these borders.
    EXPECT_FALSE(leer(std::vector<std::uint8_t>(bien.begin(), bien.begin() + n))) << n;
  }
  auto firma = bien;
  firma[0] = 'X';
  EXPECT_FALSE(leer(firma));
  EXPECT_EQ(error, "verbos.dic: signature is not PLVERBOS");
  auto version = bien;
  // The format version follows the 8 bytes of the signature.
  version[8] = 9;
  EXPECT_FALSE(leer(version));
  EXPECT_EQ(error, "verbos.dic: format version 9 unknown");
  auto cola = bien;
  // The reader must stop after the number of records in the header and report what is left over.
  cola.push_back(0);
  EXPECT_FALSE(leer(cola));
  EXPECT_EQ(error, "verbos.dic: 1 bytes after the last record");
  // The first record's field says 200 bytes, past the end of a short file.
  std::vector<std::uint8_t> largo(bien.begin(), bien.begin() + 16);
  // Bytes 12 to 15 hold the record count, lowest byte first. Setting it to 1 makes the record
  // added below the only one.
  largo[12] = 1;
  largo[13] = largo[14] = largo[15] = 0;
  // The length byte claims 200 but a single byte follows, so the reader must compare the length
  // with what remains before taking the field.
  largo.insert(largo.end(), {1, 1, 0, 0, 0, 0, 11, 0, 0, 0, 200, 'o'});
  EXPECT_FALSE(leer(largo));
  EXPECT_EQ(error, "verbos.dic: record 1 at byte 16: field length 200 past the end");
  // A record of a later kind is skipped; an ending of an impossible slot is not.
  auto nuevo = bien;
  nuevo.insert(nuevo.end(), {99, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 'x', 'y'});
  // The count must grow with the added record; otherwise its bytes would be reported as left over
  // after the last record, as in the case above.
  std::uint32_t n = nuevo[12] | (nuevo[13] << 8) | (nuevo[14] << 16) | (nuevo[15] << 24);
  ++n;
  for (int i = 0; i < 4; ++i) nuevo[12 + i] = static_cast<std::uint8_t>(n >> (8 * i));
  EXPECT_TRUE(leer(nuevo)) << error;
}

TEST(TablasDeConjugacion, TheRepositoryTablesAreComplete) {
  std::string error;
  EXPECT_TRUE(Tablas().Completa(&error)) << error;
  // The classes the rules fix.
  struct Fija {
    int clase;
    const char* verbo;
  } fijas[] = {{25, "ser"}, {28, "estar"}, {29, "hacer"}, {34, "ponerse"}, {37, "poder"}, {41, "tener"},
               {56, "haber"}, {0, "quedar"}, {0, "alcanzar"}, {0, "deber"}};
  ConjugadorEspanol c(Tablas());
  // The class is worked out from the infinitive alone. "alcanzar" belongs to class 0 although its
  // z changes to c in "alcance": a regular spelling change does not make a class of its own.
  for (const Fija& f : fijas) EXPECT_EQ(c.Clasificar(f.verbo), f.clase) << f.verbo;
  EXPECT_EQ(Tablas().IrregularPorBase("go")->pasados[0], "went");
  EXPECT_TRUE(Tablas().DoblaConsonante("prefer"));
}

}  // namespace
}  // namespace parlino::formbank
