// The shared library as the program binds it: by name, at run time, with the
// database context and the dictionary library's routines.
#include <dlfcn.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "Ayudas.h"
#include "common/FlujoDeImagen.h"
#include "formbank32/Codigos.h"
#include "formbank32/ConjugacionInglesa.h"
#include "formbank32/FrasesEspanolas.h"
#include "formbank32/exports.h"

namespace parlino::formbank {
namespace {

using pruebas::C;
using pruebas::U;

// The library's callbacks receive no pointer to the fixture, so they reach the test dictionary
// through this global. They use it without a null check: it is valid only between SetUp and
// TearDown.
pruebas::DiccionarioDePrueba* gDiccionario = nullptr;

// Returns a new list that the receiver must end with TerminarBusquedaDePrueba. A word that is not
// found gives an empty list, not null.
TDLLList* BuscarPalabraDePrueba(TArchivosDiccionario*, bool ingles, const char* palabra, bool, bool, std::int32_t,
                                bool, bool, TControlDeBusqueda*, const TSearchOptions*, std::int32_t) {
  auto* lista = new TDLLList(0, true, false, false);
  for (const TRegistroPalabra& r : gDiccionario->Buscar(ingles, palabra)) lista->Insert(r);
  return lista;
}

// Frees the list made by BuscarPalabraDePrueba and clears the caller's pointer, so the receiver is
// not left holding a freed address.
bool TerminarBusquedaDePrueba(TDLLList** lista) {
  delete *lista;
  *lista = nullptr;
  return true;
}

// The record arrives through a double pointer but is written in place: *r must already point to a
// record owned by the caller.
bool LeerPosicionDePrueba(TArchivosDiccionario*, bool ingles, std::int32_t posicion, TRegistroPalabra** r) {
  return gDiccionario->Leer(ingles, posicion, **r);
}

// Changes only a final o, so "rojo" becomes "roja" and a text with any other ending stays as it
// is. The length test keeps n - 1 from wrapping around on an empty text.
void FemenizarDePrueba(char* texto, bool, bool, std::uint8_t, bool, std::uint8_t, bool) {
  std::size_t n = std::strlen(texto);
  if (n && texto[n - 1] == 'o') texto[n - 1] = 'a';
}

// Appends in place, so the caller's buffer needs room for one more byte. Run after
// FemenizarDePrueba, it completes rojo, roja, rojas.
void PluralizarDePrueba(bool, char* texto, std::uint8_t, std::uint8_t, bool, bool, std::uint8_t, bool) {
  std::strcat(texto, "s");
}

// Agreement routines whose answers no built-in rule gives.
void FemenizarMarcado(char* texto, bool, bool, std::uint8_t, bool, std::uint8_t, bool) { std::strcat(texto, "F"); }
// With FemenizarMarcado this leaves capital letters at the end of the text. Finding them in a
// result shows that the caller's routine ran and not a rule of the engine.
void PluralizarMarcado(bool, char* texto, std::uint8_t, std::uint8_t, bool, bool, std::uint8_t, bool) {
  std::strcat(texto, "P");
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> LeerBytes(const char* ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// The library is loaded once for the whole suite, while the dictionary and the context are new for
// each test. Whatever the library remembers between calls can therefore outlive one test's
// context, which is why some tests below replace the verb data on purpose.
class Exports : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // RTLD_NOW resolves function references at load time, so an undefined one fails here with a
    // dlerror text and not in the middle of a test. RTLD_LOCAL keeps the library's symbols from
    // serving libraries loaded later.
    biblioteca_ = dlopen(FORMBANK32_SO, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(biblioteca_, nullptr) << dlerror();
  }
  static void TearDownTestSuite() {
    // The teardown also runs when the load failed, hence the check.
    if (biblioteca_) dlclose(biblioteca_);
    biblioteca_ = nullptr;
  }
  void SetUp() override {
    gDiccionario = &dic_;
    // Each test gets its own in-memory copy of the verb file, so a test may replace, cut or drop
    // it without touching the others.
    contexto_.verbos = std::make_unique<FlujoEnMemoria>(LeerBytes(FORMBANK32_VERBOS_DIC), true);
  }
  // dic_ dies with the fixture, so the global must not keep its address.
  void TearDown() override { gDiccionario = nullptr; }

  // F is the function type taken from the header with decltype. The compiler checks the arguments
  // against that declaration, while the address comes from the library by name; nothing at run
  // time compares the two, so header and library must be built from the same signatures.
  template <typename F>
  F* Funcion(const char* nombre) {
    void* f = dlsym(biblioteca_, nombre);
    EXPECT_NE(f, nullptr) << nombre;
    return reinterpret_cast<F*>(f);
  }

  // One text of a 408-byte table.
  static std::string Forma(const char* tabla, int p) { return U(std::string(tabla + p * kBytesPorForma)); }

  static void* biblioteca_;
  pruebas::DiccionarioDePrueba dic_;
  TArchivosDiccionario contexto_;
};

void* Exports::biblioteca_ = nullptr;

// The names are looked up exactly as written, so each must be exported without C++ mangling. For
// the internal code, one mangled symbol, the Insert of TDLLList, stands as the sample that must
// not be found.
TEST_F(Exports, EveryBoundEntryPointAndNothingElse) {
  for (const char* nombre :
       {"DLLConjugar", "DLLDemeGerundio", "DLLDemeParticipio", "DLLConjugarIngles", "Gerundio", "DLLConjIng",
        "DLLDesconjugarEspanol", "DLLDebeProbarDesconjugar", "DLLVerboDeLasTablas", "DLLDesconjugarIngles", "DemeParticipioYPasado",
        "DLLObtenerListaIrregularidadesIngles", "DLLTerminarListaIrregularidadesIngles", "DLLBuscarConjugacion",
        "DLLTerminarBuscarConjugacion", "DescompactarDatosConjugacion"}) {
    EXPECT_NE(dlsym(biblioteca_, nombre), nullptr) << nombre;
  }
  // The code it links stays inside.
  EXPECT_EQ(dlsym(biblioteca_, "_ZN7parlino8TDLLList6InsertERKNS_16TRegistroPalabraE"), nullptr);
}

TEST_F(Exports, ConjugarFillsTheTableAndTheForms) {
  auto* conjugar = Funcion<decltype(DLLConjugar)>("DLLConjugar");
  char tabla[kBytesTablaDeFormas];
  // A fill without zero bytes makes untouched slots visible: an empty text in slot 0 or 7 passes
  // only if the library wrote its terminator there.
  std::memset(tabla, 0x7F, sizeof(tabla));
  char gerundio[256], participio[256];
  TRegistroPalabra verbo;
  std::strcpy(verbo.Palabra, "acostarse");
  // The tools' call: the record, its bytes, display on, formal off.
  conjugar(&contexto_, verbo.Palabra, 2, kPresente, 0, 0, 0, 1, tabla, 0, 0, 0, 0, 1, 0, 0, verbo.Palabra, 0, 0, 0,
           0, gerundio, 255, participio, 255, nullptr, nullptr);
  // Person p starts at byte p * 51, so person 5 is at byte 255. Persons 1 to 6 hold the forms, and
  // slots 0 and 7 stay empty in this tense.
  EXPECT_EQ(Forma(tabla, 0), "");
  EXPECT_EQ(Forma(tabla, 1), "me acuesto");
  EXPECT_EQ(Forma(tabla, 5), "os acostáis");
  EXPECT_EQ(Forma(tabla, 7), "");
  EXPECT_EQ(U(gerundio), "acostándose");
  EXPECT_EQ(std::string(participio), "acostado");
  // Every slot is zero-terminated within its 51 bytes.
  for (int p = 0; p < kFormasPorTabla; ++p) EXPECT_NE(std::memchr(tabla + p * 51, 0, 51), nullptr);
  // A capacity cuts the output; null outputs are skipped.
  conjugar(&contexto_, "cantar", 0, kPresente, 0, 0, 0, 0, nullptr, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, 0, 0, 0,
           gerundio, 4, nullptr, 0, nullptr, nullptr);
  // The capacity counts characters without the terminator: 4 cuts "cantando" to "cant" and a fifth
  // byte takes the zero. That is why the 256-byte buffers are passed with 255.
  EXPECT_STREQ(gerundio, "cant");
  // The engine's call for a participle: the text at byte 51.
  conjugar(&contexto_, "romper", 0, kParticipio, 0, 0, 0, 0, tabla, 0, 0, 0, 0, 0, 0, 0, "", 0, 0, 0, 0, gerundio,
           255, participio, 255, nullptr, nullptr);
  EXPECT_STREQ(tabla + 51, "roto");
  EXPECT_STREQ(tabla, "roto");  // also for a caller that reads person 0
  // Agreement through the dictionary library's routines: feminine subject, attribute 2 = 5.
  conjugar(&contexto_, "ponerse rojo", 34, kPresente, 0, 0, 5, 2, tabla, 0, 0, 0, 0, 0, 0, 0, "", 0, 5, 0, 0,
           gerundio, 255, participio, 255, FemenizarDePrueba, PluralizarDePrueba);
  // Person 1 is only made feminine, rojo to roja; person 6 is also made plural, roja to rojas. The
  // pronoun and the verb are left alone by both routines.
  EXPECT_EQ(Forma(tabla, 1), "me pongo roja");
  EXPECT_EQ(Forma(tabla, 6), "se ponen rojas");
}

TEST_F(Exports, EnglishFormsAndThePastOfACode) {
  auto* ingles = Funcion<decltype(DLLConjugarIngles)>("DLLConjugarIngles");
  auto* conjIng = Funcion<decltype(DLLConjIng)>("DLLConjIng");
  auto* demeParticipio = Funcion<decltype(DemeParticipioYPasado)>("DemeParticipioYPasado");
  // The code is read from the tables, so the test does not depend on the number that "go" has
  // there.
  std::uint16_t go = pruebas::Tablas().IrregularPorBase("go")->codigo;
  char tabla[kBytesTablaDeFormas];
  char gerundio[256], participio[256];
  ingles(&contexto_, "go", 1, kPreterito, go, 0, 0, tabla, 0, "", 0, 0, 0, 0, 0, gerundio, 255, participio, 255);
  EXPECT_EQ(Forma(tabla, 3), "went");
  EXPECT_STREQ(gerundio, "going");
  EXPECT_STREQ(participio, "gone");
  ingles(&contexto_, "go", 1, kParticipio, go, 0, 0, tabla, 0, "", 0, 0, 0, 0, 0, gerundio, 255, participio, 255);
  // As in Spanish, a participle asked for as the tense is read at byte 51, the slot of person 1.
  EXPECT_STREQ(tabla + 51, "gone");
  ingles(&contexto_, "go", 1, kPresente, go, 0, 0, tabla, 0, "", 0, 0, 1, 1, 1, gerundio, 255, participio, 255);
  // In a negative question the auxiliary takes the third person ending and the verb returns to its
  // base: "does he not go?", not "goes".
  EXPECT_EQ(Forma(tabla, 3), "does he not go?");

  // uno receives the form with its pronoun and dos the bare form, both for the one person asked.
  // trabajo receives the whole table, from which slot 1 is checked below.
  char uno[256], dos[256], trabajo[kBytesTablaDeFormas];
  conjIng(&contexto_, "go", 3, kPresente, go, 1, 0, 0, uno, dos, trabajo, 0, "", 0, gerundio, 255, participio, 255,
          0, 0, 0, 0);
  EXPECT_STREQ(dos, "goes");
  EXPECT_STREQ(uno, "he goes");
  EXPECT_EQ(Forma(trabajo, 1), "go");
  // The work table and both extra outputs may be null. The code is 0 here, yet the irregular "was"
  // is still found from the verb's own text.
  conjIng(&contexto_, "be", 0, kPreterito, 0, 1, 0, 0, uno, dos, nullptr, 0, "", 0, nullptr, 0, nullptr, 0, 0, 0, 0,
          0);
  EXPECT_STREQ(dos, "was");  // person 0 counts as the third

  char part[256], pasado[256];
  // This call takes only a code, no verb, and writes the participle first and the past second.
  demeParticipio(&contexto_, go, part, pasado);
  EXPECT_STREQ(part, "gone");
  EXPECT_STREQ(pasado, "went");
  // Code 0 and a code with no entry both give empty texts. The buffers still hold "gone" and
  // "went" from the call before, so an empty result shows that they were really overwritten.
  demeParticipio(&contexto_, 0, part, pasado);
  EXPECT_STREQ(part, "");
  demeParticipio(&contexto_, 1000, part, pasado);
  EXPECT_STREQ(pasado, "");
}

TEST_F(Exports, AnEnglishConjugationAskedAgainIsTheOneTheTablesGiveUntilVerbosDicChanges) {
  auto* ingles = Funcion<decltype(DLLConjugarIngles)>("DLLConjugarIngles");
  // One request, holding just the arguments that vary; the call below fixes the others.
  struct Pedido {
    const char* verbo;
    std::uint16_t codigo;
    std::uint8_t doblar, tiempo, interrogativo, negativo;
  };
  const std::uint16_t go = pruebas::Tablas().IrregularPorBase("go")->codigo;
  // Neighbours that differ in one thing only, each asked twice.
  const Pedido pedidos[] = {
      {"go", go, 0, kPresente, 0, 0},  {"go", go, 0, kPresente, 0, 1},  {"go", go, 0, kPresente, 1, 0},
      {"go", go, 0, kPresente, 1, 1},  {"go", go, 0, kPreterito, 0, 0}, {"go", 0, 0, kPreterito, 0, 0},
      {"go", go, 0, kGerundio, 0, 0},  {"go", go, 0, kParticipio, 0, 0}, {"go", go, 0, kFuturoPerfecto, 1, 0},
      {"lie", 0, 0, kPreterito, 0, 0}, {"star", 0, 0, kPreterito, 0, 0}, {"star", 0, 1, kPreterito, 0, 0},
      {"give up", 0, 0, kPresente, 0, 0}, {"take one's time", 0, 0, kPresente, 0, 0},
      {"give", 0, 0, kPresente, 0, 0}, {"", 0, 0, kPresente, 0, 0}};
  char tabla[kBytesTablaDeFormas];
  char gerundio[256], participio[256];
  // The expected answers come from an engine built directly on the same tables, outside the loaded
  // library. It is a parameter because the same comparison runs again after the tables change.
  const auto comprobar = [&](const ConjugadorIngles& fresco) {
    // The second round repeats each request after all its neighbours have been asked. An answer
    // remembered under too few of its arguments would come back as a neighbour's text.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
      for (const Pedido& p : pedidos) {
        SCOPED_TRACE(std::string(p.verbo) + " " + std::to_string(p.tiempo) + " " + std::to_string(vuelta));
        ConjugadorIngles::Opciones o;
        o.interrogativo = p.interrogativo != 0;
        o.negativo = p.negativo != 0;
        const TablaInglesa esperada = fresco.Conjugar(p.verbo, p.codigo, p.doblar != 0, p.tiempo, o);
        // Refilled before each call, so that a slot the library skips cannot pass with the text of
        // the previous request.
        std::memset(tabla, 0x7F, sizeof(tabla));
        ingles(&contexto_, p.verbo, 1, p.tiempo, p.codigo, p.doblar, 0, tabla, 0, "", 0, 0, p.interrogativo,
               p.negativo, 0, gerundio, 255, participio, 255);
        for (int f = 0; f < kFormasPorTabla; ++f) EXPECT_EQ(Forma(tabla, f), esperada.formas[f]) << f;
        EXPECT_EQ(std::string(gerundio), esperada.gerundio);
        EXPECT_EQ(std::string(participio), esperada.participio);
      }
    }
  };
  comprobar(ConjugadorIngles(pruebas::Tablas()));
  // With no entry in the tables, "blick" follows the regular rule. It is asked before the change
  // so that there is an earlier answer which would be wrong afterwards.
  ingles(&contexto_, "blick", 1, kPreterito, 0, 0, 0, tabla, 0, "", 0, 0, 0, 0, 0, gerundio, 255, participio, 255);
  EXPECT_EQ(Forma(tabla, 3), "blicked");

  // Another verbos.dic with one more irregular verb: what was kept from the
  // first is not given for the second.
  TablasDeConjugacion otras = pruebas::Tablas();
  std::string error;
  // After the number come the base, the past and the participle, as the two checks below show with
  // "black" and "blocken".
  ASSERT_TRUE(otras.LeerIrregularesIngleses("1000 blick black blocken\n", &error)) << error;
  // The new stream is built before the assignment frees the old one, so the two have different
  // addresses here. The next test covers the case where the address may be the same.
  contexto_.verbos = std::make_unique<FlujoEnMemoria>(otras.Escribir(), true);
  ingles(&contexto_, "blick", 1, kPreterito, 0, 0, 0, tabla, 0, "", 0, 0, 0, 0, 0, gerundio, 255, participio, 255);
  EXPECT_EQ(Forma(tabla, 3), "black");
  EXPECT_STREQ(participio, "blocken");
  comprobar(ConjugadorIngles(otras));
}

// The engine and what it remembers belong to one verbos.dic image: the file
// opened again, even of the same size and at the same address, is read anew.
TEST_F(Exports, AVerbosDicOpenedAgainIsReadAgain) {
  auto* ingles = Funcion<decltype(DLLConjugarIngles)>("DLLConjugarIngles");
  namespace fs = std::filesystem;
  // The process number in the name keeps test runs at the same time out of each other's folder.
  const fs::path carpeta = fs::temp_directory_path() / ("formbank32-verbos-" + std::to_string(::getpid()));
  fs::create_directories(carpeta);
  std::string error;
  // Starts from a fresh copy of the base tables each time, so two files differ only in the line
  // given. The size is returned so that the test can require it to be equal.
  const auto escribir = [&](const char* irregular) {
    TablasDeConjugacion t = pruebas::Tablas();
    EXPECT_TRUE(t.LeerIrregularesIngleses(irregular, &error)) << error;
    const std::vector<std::uint8_t> bytes = t.Escribir();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before anyone opens it.
    std::ofstream(carpeta / "verbos.dic", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes.size();
  };
  char tabla[kBytesTablaDeFormas];
  char gerundio[256], participio[256];
  const auto pasado = [&] {
    ingles(&contexto_, "blick", 1, kPreterito, 0, 0, 0, tabla, 0, "", 0, 0, 0, 0, 0, gerundio, 255, participio, 255);
    return Forma(tabla, 3);
  };
  const std::size_t primero = escribir("1000 blick black blocken\n");
  contexto_.verbos = FlujoDeImagen::Abrir(carpeta / "verbos.dic", FlujoDeImagen::Modo::kSoloLectura, &error);
  ASSERT_NE(contexto_.verbos, nullptr) << error;
  EXPECT_EQ(pasado(), "black");
  // Asked a second time so that an answer remembered by the library is also covered before the
  // file changes.
  EXPECT_EQ(pasado(), "black");

  // "black blocken" and "bleck blecken" have the same lengths, so the image keeps its size. The
  // check stops the test if that no longer holds, since it would then prove less.
  ASSERT_EQ(escribir("1000 blick bleck blecken\n"), primero);
  // Kept only to compare addresses; it is not followed after the reset.
  const void* antes = contexto_.verbos.get();
  // The old stream must be freed before the new one is opened. Assigning directly would keep both
  // alive for a moment, and the address could not be reused.
  contexto_.verbos.reset();
  contexto_.verbos = FlujoDeImagen::Abrir(carpeta / "verbos.dic", FlujoDeImagen::Modo::kSoloLectura, &error);
  ASSERT_NE(contexto_.verbos, nullptr) << error;
  // Most allocators hand the freed block straight back: the case the size
  // and the address alone would miss.
  if (contexto_.verbos.get() != antes) std::cout << "note: the new image is at another address\n";
  EXPECT_EQ(pasado(), "bleck");
  // The file is closed before its folder is removed.
  contexto_.verbos.reset();
  fs::remove_all(carpeta);
}

TEST_F(Exports, ASpanishConjugationAskedAgainIsTheOneTheTablesGive) {
  auto* conjugar = Funcion<decltype(DLLConjugar)>("DLLConjugar");
  // rutinas decides whether the agreement callbacks are passed or left null; the other fields go
  // to the call as they are.
  struct Pedido {
    const char* verbo;
    std::uint8_t clase, tiempo, rasgo7, subcategoria, genero, formal, interrogativo, negativo, paraMostrar,
        conOnes, atributo2;
    bool rutinas;
  };
  // Named strings, because the table below stores only their c_str pointers and they must live as
  // long as it does.
  const std::string acostarse = C("acostarse");
  const std::string averiguar = C("averiguar");
  // Neighbours that differ in one thing only, each asked twice.
  const Pedido pedidos[] = {
      {"cantar", 0, kPresente, 0, 0, 0, 0, 0, 0, 0, 0, 0, false},
      {"cantar", 0, kPresente, 0, 0, 0, 1, 0, 0, 0, 0, 0, false},
      {"cantar", 0, kPresente, 0, 0, 0, 0, 1, 0, 0, 0, 0, false},
      {"cantar", 0, kPresente, 0, 0, 0, 0, 0, 1, 0, 0, 0, false},
      {"cantar", 0, kPresente, 0, 0, 0, 0, 0, 0, 1, 0, 0, false},
      {"cantar", 0, kImperativo, 0, 0, 0, 0, 0, 1, 0, 0, 0, false},
      {"cantar", 0, kPreterito, 0, 0, 0, 0, 0, 0, 0, 0, 0, false},
      {"cantar", 0, kGerundio, 0, 0, 0, 0, 0, 0, 0, 0, 0, false},
      {acostarse.c_str(), 2, kPresente, 0, 0, 0, 0, 0, 0, 1, 0, 0, false},
      {acostarse.c_str(), 0, kPresente, 0, 0, 0, 0, 0, 0, 1, 0, 0, false},
      {averiguar.c_str(), 0, kPresente, 1, 0, 0, 0, 0, 0, 0, 0, 0, false},
      {averiguar.c_str(), 0, kPresente, 0, 0, 0, 0, 0, 0, 0, 0, 0, false},
      {"llover", 0, kPresente, 0, 3, 0, 0, 0, 0, 1, 0, 0, false},
      {"llover", 0, kPresente, 0, 0, 0, 0, 0, 0, 1, 0, 0, false},
      {"tomar su tiempo", 0, kPresente, 0, 0, 0, 0, 0, 0, 0, 1, 0, false},
      {"ponerse rojo", 34, kPresente, 0, 0, 2, 0, 0, 0, 0, 0, 5, true},
      {"ponerse rojo", 34, kPresente, 0, 0, 2, 0, 0, 0, 0, 0, 5, false},
      {"ponerse rojo", 34, kPresente, 0, 0, 0, 0, 0, 0, 0, 0, 5, true},
      {"gustar", 0, kPresente, 0, 0, 0, 0, 0, 0, 1, 0, 7, false}};
  char tabla[kBytesTablaDeFormas];
  char gerundio[256], participio[256];
  ConjugadorEspanol espanol(pruebas::Tablas());
  ConjugadorDeFrases fresco(espanol);
  // Adds the same F and P as FemenizarMarcado and PluralizarMarcado, so the directly built engine
  // and the library must agree letter by letter. The three "ponerse rojo" requests differ only in
  // gender or in having the routines at all.
  Concordancia deRutinas;
  deRutinas.femenino = [](std::string& t) { t += "F"; };
  deRutinas.plural = [](std::string& t) { t += "P"; };
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    for (const Pedido& p : pedidos) {
      SCOPED_TRACE(U(p.verbo) + " " + std::to_string(p.tiempo) + " " + std::to_string(vuelta));
      OpcionesDeConjugacion o;
      o.formal = p.formal != 0;
      o.interrogativo = p.interrogativo != 0;
      o.negativo = p.negativo != 0;
      o.paraMostrar = p.paraMostrar != 0;
      o.conOnes = p.conOnes != 0;
      // Gender 2 is the feminine; the requests with 0 leave the option off.
      o.femenino = p.genero == 2;
      o.hiato = p.rasgo7 != 0;
      o.subcategoria = p.subcategoria;
      o.atributo2 = p.atributo2;
      const TablaDeFormas esperada = fresco.Conjugar(p.verbo, p.clase, p.tiempo, o,
                                                     p.rutinas ? deRutinas : Concordancia{});
      std::memset(tabla, 0x7F, sizeof(tabla));
      // The arguments are positional and mostly small integers, so a swapped pair would still
      // compile. rasgo7 must match the hiato option above, and atributo2 comes after the empty
      // text, far from the other options.
      conjugar(&contexto_, p.verbo, p.clase, p.tiempo, p.rasgo7, p.subcategoria, 0, p.genero, tabla, 0, p.formal,
               p.interrogativo, p.negativo, p.paraMostrar, p.conOnes, 0, "", 0, p.atributo2, 0, 0, gerundio, 255,
               participio, 255, p.rutinas ? FemenizarMarcado : nullptr,
               p.rutinas ? PluralizarMarcado : nullptr);
      for (int f = 0; f < kFormasPorTabla; ++f) EXPECT_EQ(Forma(tabla, f), U(esperada.formas[f])) << f;
      EXPECT_EQ(U(gerundio), U(esperada.gerundio));
      EXPECT_EQ(U(participio), U(esperada.participio));
    }
  }
}

TEST_F(Exports, DeconjugationFillsTheBlockUpToTheEndMarker) {
  auto* espanol = Funcion<decltype(DLLDesconjugarEspanol)>("DLLDesconjugarEspanol");
  auto* ingles = Funcion<decltype(DLLDesconjugarIngles)>("DLLDesconjugarIngles");
  std::vector<TRegistroPalabra> bloque(kRegistrosPorBloque);
  // Marks each record so that a write beyond the end marker can be seen.
  for (TRegistroPalabra& r : bloque) r.Posicion = 77;
  std::string palabra = C("cantábamos");
  // The Spanish call takes the callbacks as read, search, end; the English one below takes search,
  // end, read.
  espanol(&contexto_, palabra.c_str(), bloque.data(), 1, 1, 1, 1, 1, 0, LeerPosicionDePrueba,
          BuscarPalabraDePrueba, TerminarBusquedaDePrueba);
  EXPECT_STREQ(bloque[0].Palabra, "cantar");
  EXPECT_EQ(bloque[0].Posicion, dic_.Posicion(false, "cantar"));
  // Flexion holds the tense first and then the person: "cantábamos" is the imperfect of person 4,
  // the first plural.
  EXPECT_EQ(bloque[0].Flexion[0], kImperfecto);
  EXPECT_EQ(bloque[0].Flexion[1], 4);
  // The end marker goes in the record after the last result, so one result uses two records of the
  // block.
  EXPECT_EQ(bloque[1].Posicion, kFinDeBloque);
  EXPECT_EQ(bloque[2].Posicion, 77);  // the rest is the caller's

  // The starting values differ from the expected answers, so each check shows that the library
  // wrote its output. The same variable serves for both auxiliary outputs.
  std::uint8_t cuantos = 9, tiempo = 9, persona = 9, aux = 247;
  bloque[0].Posicion = 77;
  ingles(&contexto_, "went", bloque.data(), &cuantos, &tiempo, &persona, &aux, &aux, 0, BuscarPalabraDePrueba,
         TerminarBusquedaDePrueba, LeerPosicionDePrueba);
  EXPECT_STREQ(bloque[0].Palabra, "go");
  EXPECT_EQ(bloque[0].Flexion[0], kPreterito);
  EXPECT_EQ(bloque[1].Posicion, kFinDeBloque);
  // The count leaves out the end marker. Person 0 goes with a form such as "went", which does not
  // tell one person from another.
  EXPECT_EQ(cuantos, 1);
  EXPECT_EQ(tiempo, kPreterito);
  EXPECT_EQ(persona, 0);
  EXPECT_EQ(aux, 1);

  // A word of the no-conjugation list is not de-conjugated.
  contexto_.NoConjugationList.Agregar("Went");
  ingles(&contexto_, "went", bloque.data(), &cuantos, &tiempo, &persona, &aux, &aux, 0, BuscarPalabraDePrueba,
         TerminarBusquedaDePrueba, LeerPosicionDePrueba);
  // An empty answer still writes the block, with the marker in the first record. A caller that
  // reads up to the marker needs no separate check of the count.
  EXPECT_EQ(bloque[0].Posicion, kFinDeBloque);
  EXPECT_EQ(cuantos, 0);

  // The irregular forms the context carries.
  std::int32_t redraw = dic_.Agregar(true, "redraw", 9);
  TIrregularFormRecord x;
  // Eleven characters padded with spaces and then the zero make the 12 bytes copied. The padding
  // does not count in the search, as plain "redrawn" finds the record.
  std::memcpy(x.FirstForm, "redrawn    ", 12);
  std::memcpy(x.SecondForm, "redrew     ", 12);
  // Links the forms to their base verb by its dictionary position; the result then carries the
  // word "redraw".
  x.BasePosition = redraw;
  contexto_.ExtraIrregularForms.push_back(x);
  ingles(&contexto_, "redrawn", bloque.data(), &cuantos, &tiempo, &persona, &aux, &aux, 0, BuscarPalabraDePrueba,
         TerminarBusquedaDePrueba, LeerPosicionDePrueba);
  EXPECT_STREQ(bloque[0].Palabra, "redraw");
  EXPECT_EQ(bloque[0].Flexion[0], kParticipio);
  // A record changed in place, the count the same, is read anew.
  std::memcpy(contexto_.ExtraIrregularForms.back().FirstForm, "redrox     ", 12);
  ingles(&contexto_, "redrox", bloque.data(), &cuantos, &tiempo, &persona, &aux, &aux, 0, BuscarPalabraDePrueba,
         TerminarBusquedaDePrueba, LeerPosicionDePrueba);
  ASSERT_EQ(cuantos, 1);
  EXPECT_EQ(bloque[0].Posicion, redraw);
  EXPECT_EQ(bloque[0].Flexion[0], kParticipio);

  auto* debe = Funcion<decltype(DLLDebeProbarDesconjugar)>("DLLDebeProbarDesconjugar");
  // A word is worth trying; a punctuation mark alone or a null text is not, and null is answered
  // with false.
  EXPECT_TRUE(debe(&contexto_, palabra.c_str()));
  EXPECT_FALSE(debe(&contexto_, ","));
  EXPECT_FALSE(debe(&contexto_, nullptr));
}

TEST_F(Exports, PackedConjugationValues) {
  auto* buscar = Funcion<decltype(DLLBuscarConjugacion)>("DLLBuscarConjugacion");
  auto* terminar = Funcion<decltype(DLLTerminarBuscarConjugacion)>("DLLTerminarBuscarConjugacion");
  auto* descompactar = Funcion<decltype(DescompactarDatosConjugacion)>("DescompactarDatosConjugacion");
  // Without the database's verbs in verbos.dic: an empty list, never null.
  TDLLList* lista = buscar(&contexto_, "cantaba");
  ASSERT_NE(lista, nullptr);
  EXPECT_EQ(lista->Count(), 0);
  // Ending the search frees the list and sets the caller's pointer to null.
  EXPECT_TRUE(terminar(&lista));
  EXPECT_EQ(lista, nullptr);

  TablasDeConjugacion t = pruebas::Tablas();
  std::string error;
  // Gives "cantar" the dictionary position 1234, which the packed values below must return.
  ASSERT_TRUE(t.LeerPosicionesDeVerbos("cantar\t1234\t0\n", &error));
  contexto_.verbos = std::make_unique<FlujoEnMemoria>(t.Escribir(), true);
  std::string palabra = C("cantábamos");
  lista = buscar(&contexto_, palabra.c_str());
  ASSERT_EQ(lista->Count(), 1);
  TRegistroPalabra r;
  ASSERT_TRUE(lista->GetRecord(0, r));
  // The low half, 0x04D2, is 1234, the position set above. The high half, 0x0820, carries the
  // tense and the person that DescompactarDatosConjugacion separates below.
  EXPECT_EQ(r.Posicion, 0x082004D2);
  EXPECT_STREQ(r.Palabra, "cantar");
  terminar(&lista);
  // c1 and c2 start at 9 so that the zeros expected later must have been written.
  std::uint8_t tiempo, persona, c1 = 9, c2 = 9, plural, femenino;
  std::int32_t posicion;
  descompactar(0x082004D2, &tiempo, &persona, &c1, &c2, &plural, &femenino, &posicion);
  EXPECT_EQ(tiempo, kImperfecto);
  EXPECT_EQ(persona, 4);
  EXPECT_EQ(c1, 0);
  EXPECT_EQ(c2, 0);
  EXPECT_EQ(posicion, 1234);
  // A participle form carries gender and number: "cantadas" comes back with both the plural and
  // the feminine flag set.
  lista = buscar(&contexto_, "cantadas");
  ASSERT_EQ(lista->Count(), 1);
  lista->GetRecord(0, r);
  descompactar(r.Posicion, &tiempo, &persona, &c1, &c2, &plural, &femenino, &posicion);
  EXPECT_EQ(tiempo, kParticipio);
  EXPECT_EQ(plural, 1);
  EXPECT_EQ(femenino, 1);
  terminar(&lista);
  // Each output may be null; the check is that the call returns.
  descompactar(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST_F(Exports, WithoutUsableDataEveryCallAnswersEmpty) {
  auto* conjugar = Funcion<decltype(DLLConjugar)>("DLLConjugar");
  auto* espanol = Funcion<decltype(DLLDesconjugarEspanol)>("DLLDesconjugarEspanol");
  auto* buscar = Funcion<decltype(DLLBuscarConjugacion)>("DLLBuscarConjugacion");
  auto* lista = Funcion<decltype(DLLObtenerListaIrregularidadesIngles)>("DLLObtenerListaIrregularidadesIngles");
  auto* terminarLista = Funcion<decltype(DLLTerminarListaIrregularidadesIngles)>("DLLTerminarListaIrregularidadesIngles");
  char tabla[kBytesTablaDeFormas];
  char gerundio[256] = "x";
  std::vector<TRegistroPalabra> bloque(kRegistrosPorBloque);
  // The same three calls run for a null context, for a context without a verb stream and for a cut
  // verb file. ASSERT_NE returns from the enclosing function, so the lambda must return void.
  auto probar = [&](TArchivosDiccionario* contexto) {
    std::memset(tabla, 0x7F, sizeof(tabla));
    conjugar(contexto, "cantar", 0, kPresente, 0, 0, 0, 0, tabla, 0, 0, 0, 0, 0, 0, 0, "", 0, 0, 0, 0, gerundio, 255,
             nullptr, 0, nullptr, nullptr);
    EXPECT_STREQ(tabla + 51, "");
    EXPECT_STREQ(gerundio, "");
    // The marker must replace this value even when there is no data, or the caller would read an
    // old record as a result.
    bloque[0].Posicion = 5;
    espanol(contexto, "cantaba", bloque.data(), 1, 0, 0, 0, 0, 0, LeerPosicionDePrueba, BuscarPalabraDePrueba,
            TerminarBusquedaDePrueba);
    EXPECT_EQ(bloque[0].Posicion, kFinDeBloque);
    TDLLList* l = buscar(contexto, "cantaba");
    ASSERT_NE(l, nullptr);
    delete l;
  };
  probar(nullptr);
  contexto_.verbos.reset();
  probar(&contexto_);
  std::vector<std::uint8_t> corrupto = LeerBytes(FORMBANK32_VERBOS_DIC);
  // Keeps the first third of the image, so the file begins as usual but ends too early.
  corrupto.resize(corrupto.size() / 3);
  contexto_.verbos = std::make_unique<FlujoEnMemoria>(corrupto, true);
  probar(&contexto_);
  TDLLList* irregulares = lista(&contexto_);
  ASSERT_NE(irregulares, nullptr);
  EXPECT_EQ(irregulares->Count(), 0);
  EXPECT_TRUE(terminarLista(&irregulares));
  // With the data back, the list holds every verb of the table.
  contexto_.verbos = std::make_unique<FlujoEnMemoria>(LeerBytes(FORMBANK32_VERBOS_DIC), true);
  irregulares = lista(&contexto_);
  EXPECT_EQ(irregulares->Count(), static_cast<std::int32_t>(pruebas::Tablas().Irregulares().size()));
  terminarLista(&irregulares);
}

// The capacity 63 again leaves the last byte of the 64 for the zero.
TEST_F(Exports, TheUnusedEntryPointsWork) {
  char salida[64];
  Funcion<decltype(DLLDemeGerundio)>("DLLDemeGerundio")(&contexto_, "acostarse", 2, salida, 63);
  EXPECT_EQ(U(salida), "acostándose");
  Funcion<decltype(DLLDemeParticipio)>("DLLDemeParticipio")(&contexto_, "hacer", 29, salida, 63);
  EXPECT_STREQ(salida, "hecho");
  // This is the English gerund, where the ie of "lie" turns into y before the ending.
  Funcion<decltype(Gerundio)>("Gerundio")(&contexto_, "lie", 0, 0, salida, 63);
  EXPECT_STREQ(salida, "lying");
}

}  // namespace
}  // namespace parlino::formbank

namespace parlino::formbank {
namespace {

using DesconjugarIngles = decltype(DLLDesconjugarIngles);
// The callback has no argument for the entry point, so the test stores it here before the outer
// call.
DesconjugarIngles* gDesconjugarAnidado = nullptr;
// Starts false, so the test also fails if the callback is never called.
bool gLlamadaAnidadaVacia = false;

// A dictionary callback that calls back into the library on the same thread,
// as a program's lookup routine might.
TDLLList* BuscarYVolverAEntrar(TArchivosDiccionario* contexto, bool ingles, const char* palabra, bool a, bool b,
                               std::int32_t c, bool d, bool e, TControlDeBusqueda* f, const TSearchOptions* g,
                               std::int32_t h) {
  // A block of its own, so the nested call cannot write over the results of the outer one.
  std::vector<TRegistroPalabra> bloque(kRegistrosPorBloque);
  std::uint8_t cuantos = 9, tiempo = 0, persona = 0, aux = 0;
  // The nested call passes the plain search routine, so even if it did search there would be no
  // further level of recursion.
  gDesconjugarAnidado(contexto, "went", bloque.data(), &cuantos, &tiempo, &persona, &aux, &aux, 0,
                      BuscarPalabraDePrueba, TerminarBusquedaDePrueba, LeerPosicionDePrueba);
  // cuantos started at 9, so a zero means that the library answered and answered empty. Each call
  // of the callback overwrites the flag, which therefore speaks for the last one.
  gLlamadaAnidadaVacia = cuantos == 0;
  // Then does the real search, so that the outer call has what it needs to finish.
  return BuscarPalabraDePrueba(contexto, ingles, palabra, a, b, c, d, e, f, g, h);
}

// Both levels ask for "went", a word with a known answer. The empty nested result therefore comes
// from the call being nested, not from the word. A deadlock would show as a test that never ends.
TEST_F(Exports, ACallbackThatCallsBackInGetsAnEmptyAnswerNotADeadlock) {
  gDesconjugarAnidado = Funcion<DesconjugarIngles>("DLLDesconjugarIngles");
  std::vector<TRegistroPalabra> bloque(kRegistrosPorBloque);
  std::uint8_t cuantos = 0, tiempo = 0, persona = 0, aux = 0;
  gDesconjugarAnidado(&contexto_, "went", bloque.data(), &cuantos, &tiempo, &persona, &aux, &aux, 0,
                      BuscarYVolverAEntrar, TerminarBusquedaDePrueba, LeerPosicionDePrueba);
  EXPECT_TRUE(gLlamadaAnidadaVacia);
  EXPECT_STREQ(bloque[0].Palabra, "go");  // the outer call still answers
  EXPECT_EQ(cuantos, 1);
}

}  // namespace
}  // namespace parlino::formbank
