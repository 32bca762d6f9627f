// The user's files are shared with other programs: what another program adds
// to them reaches the engine from the next sentence it translates on.
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "qtxpro/base/DatabaseFiles.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "testing/engine/DictionaryFixture.h"
#include "tools/SentenceLines.h"

namespace parlino {
namespace {

namespace fs = std::filesystem;

// Gives -1 when the search yields no list at all, so a failed lookup can't pass for the 0 of a
// word that isn't there.
int32_t Entradas(TArchivosDiccionario& contexto, const char* palabra) {
  ListaDeBusqueda lista(BuscarPalabraLista(&contexto, 1, palabra, 0, 0, 0));
  return lista.lista == nullptr ? -1 : lista.lista->Count();
}

TEST(UserFiles, AWordAnotherProgramAddsIsFoundFromTheNextSentenceOn) {
  prueba::DiccionarioDePrueba enlazado(PARLINO_BUNDLED_DATABASE);  // binds the libraries
  ASSERT_TRUE(enlazado.Abierto());
  std::string patron = (fs::temp_directory_path() / "parlino-compartidos-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so patron names the real folder only after this call;
  // usuario and the final remove_all both depend on that.
  ASSERT_NE(mkdtemp(patron.data()), nullptr);
  const std::string usuario = patron + "/";
  const std::string base = std::string(PARLINO_BUNDLED_DATABASE) + "/";
  TArchivosDiccionario programa;
  TArchivosDiccionario otro;
  ASSERT_TRUE(OpenDatabaseFiles(base, usuario, programa));
  ASSERT_TRUE(OpenDatabaseFiles(base, usuario, otro));

  EXPECT_EQ(Entradas(programa, "zorblat"), 0);
  TRegistroPalabra registro;
  std::strcpy(registro.Palabra, "zorblat");
  registro.ParteDeLaOracion = 7;
  TRegistroPalabra* puntero = &registro;
  // otro writes into the same user folder that programa has open. User positions follow the main
  // file's, so the new entry's position must exceed the record count.
  ASSERT_GT(DictionaryLibrary.MeterAcepIngles(&otro, &puntero, 0), programa.EnglishRecordCount);
  EXPECT_EQ(Entradas(programa, "zorblat"), 0) << "within the sentence under way";

  const OracionDeEntrada oracion = LeerOracionDeLinea("The house is red.");
  TContextoOracion contexto{};
  OracionTraducida salida;
  // Only the start of a sentence on programa matters here: the text doesn't contain zorblat, and
  // salida goes unchecked.
  TraducirOracionDeEntrada(&programa, oracion, 1, 1, contexto, salida);
  EXPECT_EQ(Entradas(programa, "zorblat"), 1) << "after the next sentence started";

  CloseDatabaseFiles(otro);
  CloseDatabaseFiles(programa);
  fs::remove_all(patron);
}

}  // namespace
}  // namespace parlino
