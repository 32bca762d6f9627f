// Search by headword over the fixture databases: exact, prefix and wildcard
// searches, user entries, limits, the progress callback, the technical
// dictionaries, and damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "testing/FixtureDatabases.h"
#include "wordbank32/CacheDeBusquedas.h"
#include "wordbank32/BusquedaPorPalabra.h"
#include "wordbank32/IndiceDeAgregadas.h"
#include "wordbank32/Posiciones.h"
#include "wordbank32/RegistroEmpacado.h"
#include "wordbank32/Restricciones.h"
#include "wordbank32/tests/ContextoDePrueba.h"

namespace parlino {
namespace {

using test::ContextoDePrueba;

// Runs searches against contexts opened on fixture databases and compares the returned lists by
// headword or by position. The small helpers build the options, run the search and flatten the
// list, so most tests are a query and its expected titles. Expected values are either written out
// or computed by walking every headword of the file. Tests that need user entries add them through
// the context, and those on damaged files first alter a private copy of the database and only then
// open a context on it.
constexpr bool kIngles = true;
constexpr bool kEspanol = false;

// Keeps list order and repeated headwords, so comparing the result also checks order and number of
// entries. List indexes start at 0, unlike dictionary positions.
std::vector<std::string> Titulos(const TDLLList& lista) {
  std::vector<std::string> titulos;
  TRegistroPalabra r;
  for (std::int32_t i = 0; i < lista.Count(); ++i) {
    EXPECT_TRUE(lista.GetRecord(i, r));
    titulos.emplace_back(TextoDePalabra(r));
  }
  return titulos;
}

// Positions tell apart entries that share a headword, which titles cannot do. A position above the
// count of main records belongs to a user entry.
std::vector<std::int32_t> Posiciones(const TDLLList& lista) {
  std::vector<std::int32_t> posiciones;
  TRegistroPalabra r;
  for (std::int32_t i = 0; i < lista.Count(); ++i) {
    EXPECT_TRUE(lista.GetRecord(i, r));
    posiciones.push_back(r.Posicion);
  }
  return posiciones;
}

// For comparisons where order and repeated headwords do not matter: "casa" found twice counts
// once.
std::set<std::string> Distintos(const std::vector<std::string>& titulos) {
  return {titulos.begin(), titulos.end()};
}

// Sets the language alone and leaves the other options at their defaults; tests then change single
// fields of the returned copy.
OpcionesDeBusqueda Exacta(bool ingles) {
  OpcionesDeBusqueda o;
  o.ingles = ingles;
  return o;
}

// With todas false a headword that has several entries appears once in the result.
OpcionesDeBusqueda Prefijo(bool ingles, bool todas = false) {
  OpcionesDeBusqueda o;
  o.ingles = ingles;
  o.prefijo = true;
  o.todasLasEntradas = todas;
  return o;
}

// Each call has its own control without a callback. The titles are copied out as strings, so
// nothing returned depends on the list.
std::vector<std::string> Buscar(TArchivosDiccionario& contexto, std::string_view palabra,
                                const OpcionesDeBusqueda& opciones,
                                const TSearchOptions& restricciones = RestriccionesPorDefecto()) {
  TControlDeBusqueda control;
  return Titulos(*BuscarPalabra(contexto, palabra, opciones, control, restricciones));
}

TEST(BuscarPalabra, ExactWordsHonourTheAccentsWrittenInTheQuery) {
  ContextoDePrueba contexto(fixtures::SmallDatabase());
  struct Caso {
    bool ingles;
    const char* palabra;  // cp1252
    std::vector<std::string> esperados;
  };
  // An unaccented query also finds the accented spelling, so "el" gives both el and \xE9l, while
  // an accented query finds only the accented one. The letter \xF1 is not treated as an accented
  // n: "ano" does not find a\xF1o. Repeated titles are separate entries of one headword.
  const Caso casos[] = {
      {kEspanol, "casa", {"casa", "casa"}},
      {kEspanol, "CASA", {"casa", "casa"}},
      {kEspanol, "ano", {"ano"}},
      {kEspanol, "a\xF1o", {"a\xF1o"}},
      {kEspanol, "camion", {"cami\xF3n"}},
      {kEspanol, "cami\xF3n", {"cami\xF3n"}},
      {kEspanol, "el", {"el", "\xE9l"}},
      {kEspanol, "\xE9l", {"\xE9l"}},
      {kEspanol, "electromagn\xE9tico", {"electromagn\xE9tico"}},
      {kEspanol, "banco", {"banco", "banco", "banco"}},
      {kEspanol, "nada", {}},
      {kIngles, "cafe", {"cafe", "caf\xE9"}},
      {kIngles, "caf\xE9", {"caf\xE9"}},
      {kIngles, "o'clock", {"o'clock"}},
      {kIngles, "zzz", {}},
  };
  for (const Caso& caso : casos) {
    // Both settings of binaria must give the same entries in the same order.
    EXPECT_EQ(Buscar(*contexto, caso.palabra, Exacta(caso.ingles)), caso.esperados) << caso.palabra;
    OpcionesDeBusqueda secuencial = Exacta(caso.ingles);
    secuencial.binaria = true;
    EXPECT_EQ(Buscar(*contexto, caso.palabra, secuencial), caso.esperados) << caso.palabra;
  }
}

TEST(BuscarPalabra, PrefixKeepsOneEntryPerHeadwordUnlessAllAreAsked) {
  ContextoDePrueba contexto(fixtures::SmallDatabase());
  const std::vector<std::string> una = Buscar(*contexto, "ca", Prefijo(kEspanol));
  // The literal is split after \xF1 because a hex escape takes every hex digit that follows, and
  // the "a" would become part of it.
  EXPECT_EQ(una, (std::vector<std::string>{"cada", "caf\xE9", "cama", "camada", "camino",
                                           "cami\xF3n", "cana", "canon",
                                           "ca\xF1"
                                           "a",
                                           "ca\xF1\xF3n", "cara", "carrera", "casa"}));
  const std::vector<std::string> todas = Buscar(*contexto, "ca", Prefijo(kEspanol, true));
  EXPECT_EQ(std::count(todas.begin(), todas.end(), "casa"), 2);
  // Casa is the one headword here with a second entry: 13 titles become 14.
  EXPECT_EQ(todas.size(), una.size() + 1);

  OpcionesDeBusqueda binaria = Prefijo(kEspanol);
  binaria.binaria = true;
  // Compared as sets, since with binaria the list need not have the same order or number of
  // entries per headword.
  EXPECT_EQ(Distintos(Buscar(*contexto, "ca", binaria)), Distintos(una));
  EXPECT_EQ(Buscar(*contexto, "electromagn", Prefijo(kIngles)),
            std::vector<std::string>{"electromagnetic"})
      << "the other is specialised";
  // Enabling every technical dictionary lets the specialised entry through, so the same query now
  // gives two titles.
  contexto->TechnicalDictionaries.fill(1);
  EXPECT_EQ(Buscar(*contexto, "electromagn", Prefijo(kIngles)),
            (std::vector<std::string>{"electromagnetic", "electromagnetism"}));
}

TEST(BuscarPalabra, QuestionMarkMatchesExactlyOneCharacter) {
  ContextoDePrueba contexto(fixtures::SmallDatabase());
  const std::set<std::string> esperados = {"cada",
                                           "cama",
                                           "cana",
                                           "ca\xF1"
                                           "a",
                                           "cara",
                                           "casa"};
  // The pattern must give the same headwords with either setting. Camada starts with "ca" and ends
  // in "a" but is left out, because the mark stands for one character and not for a run of them.
  for (bool binaria : {false, true}) {
    OpcionesDeBusqueda opciones = Exacta(kEspanol);
    opciones.binaria = binaria;
    const std::vector<std::string> hallados = Buscar(*contexto, "ca?a", opciones);
    EXPECT_EQ(Distintos(hallados), esperados) << "binaria " << binaria;
    // A pattern search keeps every entry of a headword even though todasLasEntradas is not set.
    EXPECT_EQ(std::count(hallados.begin(), hallados.end(), "casa"), 2);
  }
  // With the mark in front there is no fixed beginning to narrow the search by.
  EXPECT_EQ(Distintos(Buscar(*contexto, "?asa", Exacta(kEspanol))), std::set<std::string>{"casa"});
}

TEST(BuscarPalabra, ContainAndFinishWithScanTheWholeFileOncePerHeadword) {
  ContextoDePrueba contexto(fixtures::SmallDatabase());
  const std::vector<std::string> todos = test::Titulos(*contexto, kEspanol);
  // Builds the expected list from all headwords in file order. Only neighbouring repeats are
  // dropped, which is enough while equal headwords stand together.
  const auto esperados = [&](auto cumple) {
    std::vector<std::string> r;
    for (const std::string& t : todos) {
      if (cumple(t) && (r.empty() || r.back() != t)) r.push_back(t);
    }
    return r;
  };
  TSearchOptions restricciones = RestriccionesPorDefecto();

  // The second argument is the text a headword must contain, the third the text it must end with.
  // The query word itself stays empty.
  PonerWildCard("\xF1", "", restricciones);
  const auto conEnie = Buscar(*contexto, "", Exacta(kEspanol), restricciones);
  EXPECT_EQ(conEnie, esperados([](const std::string& t) { return t.find('\xF1') != t.npos; }));
  // Without a lower bound the comparison above would also pass with two empty lists.
  EXPECT_GE(conEnie.size(), 5u);

  PonerWildCard("", "ero", restricciones);
  const auto enEro = Buscar(*contexto, "", Exacta(kEspanol), restricciones);
  EXPECT_EQ(enEro, esperados([](const std::string& t) { return t.ends_with("ero"); }));
  EXPECT_GE(enEro.size(), 3u);

  // Banco has three entries but must appear once.
  PonerWildCard("anc", "", restricciones);
  EXPECT_EQ(Buscar(*contexto, "", Exacta(kEspanol), restricciones),
            (std::vector<std::string>{"banco"}));

  // With neither text set, an empty query finds nothing rather than the whole dictionary.
  PonerWildCard("", "", restricciones);
  EXPECT_TRUE(Buscar(*contexto, "", Exacta(kEspanol), restricciones).empty());
}

TEST(BuscarPalabra, UserEntriesComeFirstOrLastAndJoinPrefixResultsInOrder) {
  ContextoDePrueba contexto(fixtures::SmallDatabase());
  // Main records take positions 1 to n, so the user entries added below must lie above n.
  const std::int32_t n = RegistrosPrincipales(*contexto, kEspanol);
  const std::int32_t casa = contexto.AgregarDeUsuario(kEspanol, "casa", 7);
  const std::int32_t zorro1 = contexto.AgregarDeUsuario(kEspanol, "zorro", 7);
  const std::int32_t camello = contexto.AgregarDeUsuario(kEspanol, "camello", 7);
  const std::int32_t zorro2 = contexto.AgregarDeUsuario(kEspanol, "zorro", 0);
  ASSERT_GT(casa, n);
  TControlDeBusqueda control;
  const TSearchOptions restricciones = RestriccionesPorDefecto();

  OpcionesDeBusqueda opciones = Exacta(kEspanol);
  // Only the place of the user entry changes with this option. The two main entries and the total
  // of three stay.
  opciones.agregadasPrimero = true;
  auto lista = BuscarPalabra(*contexto, "casa", opciones, control, restricciones);
  ASSERT_EQ(lista->Count(), 3);
  EXPECT_EQ(Posiciones(*lista).front(), casa);
  opciones.agregadasPrimero = false;
  lista = BuscarPalabra(*contexto, "casa", opciones, control, restricciones);
  ASSERT_EQ(lista->Count(), 3);
  EXPECT_EQ(Posiciones(*lista).back(), casa);

  // Only in the user file: both entries of the headword, through its chain.
  lista = BuscarPalabra(*contexto, "zorro", opciones, control, restricciones);
  EXPECT_EQ(Posiciones(*lista), (std::vector<std::int32_t>{zorro1, zorro2}));

  // Prefix results keep dictionary order with the user's word woven in.
  EXPECT_EQ(Buscar(*contexto, "cam", Prefijo(kEspanol)),
            (std::vector<std::string>{"cama", "camada", "camello", "camino", "cami\xF3n"}));
  // With binaria the list follows positions, and a user position is higher than every main one, so
  // camello moves from the middle to the end.
  OpcionesDeBusqueda binaria = Prefijo(kEspanol);
  binaria.binaria = true;
  lista = BuscarPalabra(*contexto, "cam", binaria, control, restricciones);
  EXPECT_EQ(Posiciones(*lista).back(), camello) << "a list in position order keeps it last";

  // The continuation searches of the engine see the user's entries too.
  auto desde = BuscBinDesde(*contexto, "casa", 1, Exacta(kEspanol), true, restricciones);
  ASSERT_NE(desde, nullptr);
  EXPECT_EQ(Posiciones(*desde).back(), casa);
  EXPECT_EQ(desde->Count(), 3);
  desde = BuscBinDesde(*contexto, "casa", 1, Exacta(kEspanol), false, restricciones);
  EXPECT_EQ(desde->Count(), 2);
}

TEST(BuscarPalabra, MaximoLimitsEveryKindOfSearch) {
  ContextoDePrueba contexto(fixtures::SmallDatabase());
  TSearchOptions conA = RestriccionesPorDefecto();
  PonerWildCard("a", "", conA);
  struct Caso {
    const char* palabra;
    OpcionesDeBusqueda opciones;
    const TSearchOptions* restricciones;
  };
  const TSearchOptions porDefecto = RestriccionesPorDefecto();
  OpcionesDeBusqueda prefijoBinario = Prefijo(kEspanol, true);
  prefijoBinario.binaria = true;
  // Every case has at least two matches, so the count must equal the limit exactly. The cases
  // cover an exact word, a prefix with both settings of binaria, a pattern and a scan for
  // contained text.
  const Caso casos[] = {{"banco", Exacta(kEspanol), &porDefecto},
                        {"ca", Prefijo(kEspanol, true), &porDefecto},
                        {"ca", prefijoBinario, &porDefecto},
                        {"ca?a", Exacta(kEspanol), &porDefecto},
                        {"", Exacta(kEspanol), &conA}};
  for (const Caso& caso : casos) {
    // Zero is a real limit that gives an empty list, not a way to ask for no limit.
    for (std::int32_t maximo : {0, 1, 2}) {
      OpcionesDeBusqueda opciones = caso.opciones;
      opciones.maximo = maximo;
      TControlDeBusqueda control;
      EXPECT_EQ(
          BuscarPalabra(*contexto, caso.palabra, opciones, control, *caso.restricciones)->Count(),
          maximo)
          << caso.palabra << " Maximo " << maximo;
    }
  }
}

// What the callback records between calls. With cancelarEn at 0 it never cancels, because llamadas
// is already 1 at the first comparison.
struct Seguimiento {
  int llamadas = 0;
  int cancelarEn = 0;
  std::int32_t ultimaActual = 0;
};

// The search hands back only the control, so the test reaches its own state through
// DatosDelLlamador, which must point to a live Seguimiento. The count goes up before it is
// compared, so cancelarEn = 5 cancels during the fifth call.
void SeguirYCancelar(TControlDeBusqueda* control) {
  auto* s = static_cast<Seguimiento*>(control->DatosDelLlamador);
  ++s->llamadas;
  s->ultimaActual = control->Actual;
  if (s->llamadas == s->cancelarEn) control->Cancelar = 1;
}

TEST(BuscarPalabra, TheCallbackFollowsAndCancelsLongScans) {
  ContextoDePrueba contexto(fixtures::GeneratedDatabase());
  const std::int32_t n = RegistrosPrincipales(*contexto, kEspanol);
  const TSearchOptions porDefecto = RestriccionesPorDefecto();

  // A prefix scan reports after every record.
  Seguimiento s{.cancelarEn = 5};
  TControlDeBusqueda control{
      .Cancelar = 1, .AtenderMensajes = SeguirYCancelar, .DatosDelLlamador = &s};
  auto lista = BuscarPalabra(*contexto, "b", Prefijo(kEspanol, true), control, porDefecto);
  EXPECT_EQ(s.llamadas, 5) << "Cancelar was cleared at the start, then set by the callback";
  // At most five, not exactly five: a record that is scanned and reported need not end up in the
  // list.
  EXPECT_LE(lista->Count(), 5);
  // The scan stops on the record that was cancelled. If Desde were 200, the five calls would
  // report 200 to 204.
  EXPECT_EQ(control.Actual, control.Desde + 4);

  // A whole-file scan reports after every block.
  TSearchOptions conA = porDefecto;
  PonerWildCard("a", "", conA);
  // Assigned in place, so the pointer kept in control still reaches the fresh counters. Cancelar
  // is still 1 from the search before and must be cleared again by the new one.
  s = Seguimiento{.cancelarEn = 0};
  lista = BuscarPalabra(*contexto, "", Exacta(kEspanol), control, conA);
  // Rounded up, since a last partial block is reported too. With 250 records in blocks of 100 it
  // would be (250 + 99) / 100 = 3 calls.
  EXPECT_EQ(s.llamadas, (n + kBloqueEspanol - 1) / kBloqueEspanol);
  EXPECT_EQ(control.Desde, 1);
  EXPECT_EQ(control.Hasta, n);
  EXPECT_EQ(s.ultimaActual, n);
  // The size of the full result, to compare with the cancelled scan below.
  const std::int32_t completa = lista->Count();

  s = Seguimiento{.cancelarEn = 1};
  lista = BuscarPalabra(*contexto, "", Exacta(kEspanol), control, conA);
  EXPECT_EQ(s.llamadas, 1);
  // The first report comes once a whole block is done, so the matches of that block are kept and
  // none lies beyond it.
  EXPECT_EQ(s.ultimaActual, kBloqueEspanol);
  EXPECT_GT(lista->Count(), 0);
  EXPECT_LT(lista->Count(), completa);
  for (std::int32_t p : Posiciones(*lista)) EXPECT_LE(p, kBloqueEspanol);

  // BusquedaMultiple reports per block as well.
  s = Seguimiento{.cancelarEn = 1};
  lista = BusquedaMultiple(*contexto, kEspanol, {"a"}, 0, control, porDefecto);
  EXPECT_EQ(s.llamadas, 1);
}

TEST(BuscarPalabra, SpecialisedEntriesNeedAnEnabledTechnicalDictionary) {
  ContextoDePrueba contexto(fixtures::SmallDatabase());
  // Product 20 covers field 4, 21 fields 8 and 11, 17 none: an entry
  // without a field passes with any of them.
  struct Caso {
    const char* palabra;  // level, field
    bool ninguno, con20, con21, con17;
  };
  // Car passes even with no product enabled, as its level is 0. Kernel is specialised but has no
  // field, so any one product is enough, while torque has a field that none of the products tried
  // here covers.
  const Caso casos[] = {{"car", true, true, true, true},           // 0, 0
                        {"compiler", false, true, false, false},   // 3, 4
                        {"plaintiff", false, false, true, false},  // 4, 11
                        {"mortgage", false, true, true, false},    // 3, 8
                        {"kernel", false, true, true, true},       // 3, none
                        {"torque", false, false, false, false}};   // 3, 15
  // The flags start at product 17, so product 20 sets index 3. All are cleared first so that one
  // product at a time is in force; 0 leaves none enabled.
  const auto habilitar = [&](int producto) {
    contexto->TechnicalDictionaries.fill(0);
    if (producto != 0) contexto->TechnicalDictionaries[static_cast<std::size_t>(producto - 17)] = 1;
  };
  for (const Caso& caso : casos) {
    const bool esperados[] = {caso.ninguno, caso.con20, caso.con21, caso.con17};
    const int productos[] = {0, 20, 21, 17};
    for (int i = 0; i < 4; ++i) {
      habilitar(productos[i]);
      EXPECT_EQ(Buscar(*contexto, caso.palabra, Exacta(kIngles)).size(), esperados[i] ? 1u : 0u)
          << caso.palabra << " with product " << productos[i];
    }
    habilitar(0);
    OpcionesDeBusqueda todas = Exacta(kIngles);
    // This filter type passes every entry, so even torque is found with no product enabled.
    todas.tipoDeFiltro = kFiltroTodos;
    EXPECT_EQ(Buscar(*contexto, caso.palabra, todas).size(), 1u) << caso.palabra;
  }
}

TEST(BuscarPalabra, ALookupIsRememberedUntilAUserFileOrAnOptionChanges) {
  ContextoDePrueba contexto(fixtures::SmallDatabase());
  const TSearchOptions r = RestriccionesPorDefecto();
  // Asks only whether a lookup is kept and does not run it, so the checks themselves add nothing
  // to what is remembered.
  const auto recordada = [&](const OpcionesDeBusqueda& o = Exacta(kEspanol),
                             const TSearchOptions& restricciones = RestriccionesPorDefecto()) {
    return BusquedaGuardada(*contexto, "casa", o, restricciones) != nullptr;
  };
  TControlDeBusqueda control;
  auto primera = BuscarPalabra(*contexto, "casa", Exacta(kEspanol), control, r);
  const std::vector<std::int32_t> posiciones = Posiciones(*primera);
  ASSERT_FALSE(posiciones.empty());
  EXPECT_TRUE(recordada());
  primera->Delete(0);  // the caller's list is its own copy
  EXPECT_EQ(Posiciones(*BuscarPalabra(*contexto, "casa", Exacta(kEspanol), control, r)),
            posiciones);

  // Lookups that differ in an option are not the same lookup.
  OpcionesDeBusqueda primero = Exacta(kEspanol);
  primero.agregadasPrimero = true;
  TSearchOptions soloVerbos = r;
  soloVerbos.PartsOfSpeech = 1 << 9;
  EXPECT_FALSE(recordada(primero));
  EXPECT_FALSE(recordada(Exacta(kEspanol), soloVerbos));
  // One flag is toggled and then toggled back, so that the check after the user's entry fails
  // because of that write and not because of a changed option.
  contexto->TechnicalDictionaries[0] ^= 1;
  EXPECT_FALSE(recordada());
  contexto->TechnicalDictionaries[0] ^= 1;

  // The program's own write is found by the next lookup.
  const std::int32_t casa = contexto.AgregarDeUsuario(kEspanol, "casa", 7);
  EXPECT_FALSE(recordada());
  std::vector<std::int32_t> conLaNueva = posiciones;
  // By default user entries follow the main ones, so the new position belongs at the end.
  conLaNueva.push_back(casa);
  EXPECT_EQ(Posiciones(*BuscarPalabra(*contexto, "casa", Exacta(kEspanol), control, r)),
            conLaNueva);

  // Another program's, once the user files are brought up to date.
  std::int32_t otra = 0;
  {
    // A second context on the same user folder plays the other program. It goes out of scope
    // before the first context refreshes its files.
    ContextoDePrueba otroPrograma(fixtures::SmallDatabase(), contexto.CarpetaDeUsuario());
    otra = otroPrograma.AgregarDeUsuario(kEspanol, "casa", 7);
  }
  ASSERT_TRUE(contexto.ActualizarArchivosDeUsuario());
  EXPECT_FALSE(recordada());
  conLaNueva.push_back(otra);
  EXPECT_EQ(Posiciones(*BuscarPalabra(*contexto, "casa", Exacta(kEspanol), control, r)),
            conLaNueva);
}

// The conjugation library's candidate infinitives are looked up this way:
// the same entries, user ones included, and nothing kept for them.
TEST(BuscarPalabra, ALookupWithoutRememberingFindsTheSameAndKeepsNothing) {
  ContextoDePrueba contexto(fixtures::SmallDatabase());
  const TSearchOptions r = RestriccionesPorDefecto();
  const std::int32_t deUsuario = contexto.AgregarDeUsuario(kEspanol, "casa", 7);
  TControlDeBusqueda control;
  // The order inside the loop matters. The search that keeps nothing runs first, for after
  // BuscarPalabra the lookup is remembered and the null check would fail.
  for (const char* palabra : {"casa", "casar", "noexiste"}) {
    SCOPED_TRACE(palabra);
    const std::vector<std::int32_t> sinRecordar =
        Posiciones(*BuscarPalabraSinRecordar(*contexto, palabra, Exacta(kEspanol), control, r));
    EXPECT_EQ(BusquedaGuardada(*contexto, palabra, Exacta(kEspanol), r), nullptr);
    EXPECT_EQ(sinRecordar, Posiciones(*BuscarPalabra(*contexto, palabra, Exacta(kEspanol), control, r)));
    EXPECT_NE(BusquedaGuardada(*contexto, palabra, Exacta(kEspanol), r), nullptr);
  }
  // By now "casa" is remembered from the loop, and the search must still give the user's entry
  // last.
  EXPECT_EQ(Posiciones(*BuscarPalabraSinRecordar(*contexto, "casa", Exacta(kEspanol), control, r))
                .back(),
            deUsuario);
}

// A program done with a long run lets every context's lookups go; the next
// lookup reads the files again and finds the same.
TEST(BuscarPalabra, ForgettingEveryLookupFindsTheSameAfresh) {
  ContextoDePrueba contexto(fixtures::SmallDatabase());
  const TSearchOptions r = RestriccionesPorDefecto();
  TControlDeBusqueda control;
  const std::vector<std::int32_t> posiciones =
      Posiciones(*BuscarPalabra(*contexto, "casa", Exacta(kEspanol), control, r));
  // Shows that something was kept; otherwise the null check after forgetting would prove nothing.
  ASSERT_NE(BusquedaGuardada(*contexto, "casa", Exacta(kEspanol), r), nullptr);

  OlvidarTodasLasBusquedas();
  EXPECT_EQ(BusquedaGuardada(*contexto, "casa", Exacta(kEspanol), r), nullptr);
  EXPECT_EQ(Posiciones(*BuscarPalabra(*contexto, "casa", Exacta(kEspanol), control, r)), posiciones);
  EXPECT_NE(BusquedaGuardada(*contexto, "casa", Exacta(kEspanol), r), nullptr);
}

TEST(BuscarPalabra, AContextOverStreamsThatCanChangeUnseenRemembersNothing) {
  ContextoDePrueba contexto(fixtures::SmallDatabase());
  // Replaced before the first search, so no earlier lookup can be left over. The search itself
  // must still work with this stream in place.
  contexto->uenglish = std::make_unique<FlujoEnMemoria>();
  const TSearchOptions r = RestriccionesPorDefecto();
  EXPECT_EQ(Buscar(*contexto, "car", Exacta(kIngles)).size(), 1u);
  EXPECT_EQ(BusquedaGuardada(*contexto, "car", Exacta(kIngles), r), nullptr);
}

TEST(BuscarPalabra, NarrowerSearches) {
  ContextoDePrueba contexto(fixtures::SmallDatabase());
  const TSearchOptions porDefecto = RestriccionesPorDefecto();
  const std::vector<std::string> titulos = test::Titulos(*contexto, kEspanol);
  // The distance from the start counts from 0 and positions from 1, hence the + 1: index 299 would
  // be position 300.
  const auto cuidar = static_cast<std::int32_t>(
      std::find(titulos.begin(), titulos.end(), "cuidar") - titulos.begin() + 1);

  // The first run of matches from a position: the expression after its
  // first word.
  auto lista = BuscSeqDesde(*contexto, "cuidar de", cuidar, 20, Exacta(kEspanol), porDefecto);
  EXPECT_EQ(Posiciones(*lista), std::vector<std::int32_t>{cuidar + 1});
  lista = BuscSeqDesde(*contexto, "cuidar", cuidar, 20, Prefijo(kEspanol, true), porDefecto);
  EXPECT_EQ(Titulos(*lista), (std::vector<std::string>{"cuidar", "cuidar de"}));
  // Position 0 lies before the first record and gives an empty list, not a null one.
  EXPECT_EQ(BuscSeqDesde(*contexto, "cuidar", 0, 20, Exacta(kEspanol), porDefecto)->Count(), 0);

  // The fourth argument narrows which entries count: 9 accepts tener but rejects casa, and 255
  // accepts casa. An empty word never exists, even with 255.
  EXPECT_TRUE(ExistePalabra(*contexto, "tener", kEspanol, 9, false, porDefecto));
  EXPECT_FALSE(ExistePalabra(*contexto, "casa", kEspanol, 9, false, porDefecto));
  EXPECT_TRUE(ExistePalabra(*contexto, "casa", kEspanol, 255, false, porDefecto));
  EXPECT_FALSE(ExistePalabra(*contexto, "", kEspanol, 255, false, porDefecto));
  // Unlike BuscSeqDesde above, this one returns null when there is nothing to search for, so
  // callers must test the pointer before using it.
  EXPECT_EQ(BuscBinDesde(*contexto, "", 1, Exacta(kEspanol), true, porDefecto), nullptr);

  TControlDeBusqueda control;
  // A headword qualifies with either piece of text, and one that has both still appears once, in
  // file order.
  lista = BusquedaMultiple(*contexto, kEspanol, {"\xF1", "rr"}, 0, control, porDefecto);
  std::vector<std::string> esperados;
  for (const std::string& t : titulos) {
    if ((t.find('\xF1') != t.npos || t.find("rr") != t.npos) &&
        (esperados.empty() || esperados.back() != t)) {
      esperados.push_back(t);
    }
  }
  EXPECT_EQ(Titulos(*lista), esperados);
}

TEST(ObtenerCombosDePalabra, TheTwoWordsAndFlagsOfARecord) {
  ContextoDePrueba contexto(fixtures::SmallDatabase());
  std::array<char, kBytesPalabraDeCombinacion> uno{};
  std::array<char, kBytesPalabraDeCombinacion> dos{};
  // The flags start as the opposite of what record 1 holds, so the call must be seen to set both.
  bool a = false;
  bool b = true;
  EXPECT_TRUE(ObtenerCombosDePalabra(*contexto, 1, uno, dos, a, b));
  EXPECT_EQ(std::string(uno.data()), "\x20\x45");  // codes 32, 69
  EXPECT_EQ(std::string(dos.data()), "\x05");
  EXPECT_TRUE(a);
  EXPECT_FALSE(b);

  // False here does not mean that nothing was written: the second word and the flags are still
  // those of record 2.
  EXPECT_FALSE(ObtenerCombosDePalabra(*contexto, 2, uno, dos, a, b)) << "empty first word";
  EXPECT_TRUE(a);
  EXPECT_EQ(std::string(dos.data()), "\x0A");

  // Two words of eight codes take 16 of the 17 bytes with no zero between them, so the outputs
  // need room for a terminator of their own.
  EXPECT_TRUE(ObtenerCombosDePalabra(*contexto, 3, uno, dos, a, b)) << "all 17 bytes used";
  EXPECT_EQ(std::string(uno.data()), "\x01\x02\x03\x04\x05\x06\x07\x08");
  EXPECT_EQ(std::string(dos.data()), "\x09\x0A\x0B\x0C\x0D\x0E\x0F\x10");
  EXPECT_FALSE(a);
  EXPECT_TRUE(b);

  // There is no record 99. The flags change from the values of record 3, so a failed read sets
  // them too.
  EXPECT_FALSE(ObtenerCombosDePalabra(*contexto, 99, uno, dos, a, b));
  EXPECT_TRUE(a);
  EXPECT_FALSE(b);
}

// --- Damaged databases -------------------------------------------------------

class BaseDanada : public ::testing::Test {
 protected:
  // Each test damages its own copy, which leaves the shared fixture intact for the others. The
  // files must be altered before a context is opened on them.
  void SetUp() override { test::CopiarCarpeta(fixtures::SmallDatabase(), carpeta_.Ruta()); }
  std::filesystem::path Archivo(const char* nombre) const { return carpeta_ / nombre; }
  // Cuts the file to its first bytes; a size above the current one would pad it with zeros
  // instead.
  void Recortar(const char* nombre, std::size_t bytes) {
    auto datos = test::LeerArchivo(Archivo(nombre));
    datos.resize(bytes);
    test::EscribirArchivo(Archivo(nombre), datos);
  }

  // A member, so the folder outlives the contexts that the test bodies open on it.
  test::CarpetaTemporal carpeta_;
};

TEST_F(BaseDanada, APartialLastRecordIsNeverRead) {
  const auto tamano = test::LeerArchivo(Archivo("spanish.dic")).size();
  auto datos = test::LeerArchivo(Archivo("spanish.dic"));
  // Seven bytes are less than one record, so the whole division below still gives the original
  // count.
  datos.insert(datos.end(), 7, 0x5A);
  test::EscribirArchivo(Archivo("spanish.dic"), datos);
  ContextoDePrueba contexto(carpeta_.Ruta());
  const auto n = static_cast<std::int32_t>(tamano / kBytesEmpacadoEspanol);
  EXPECT_EQ(RegistrosPrincipales(*contexto, kEspanol), n);
  EXPECT_EQ(Buscar(*contexto, "yo", Exacta(kEspanol)), std::vector<std::string>{"yo"});
  EXPECT_EQ(Buscar(*contexto, "y", Prefijo(kEspanol)), (std::vector<std::string>{"y", "yo"}));
  TRegistroPalabra r;
  EXPECT_FALSE(LeerPosicion(*contexto, kEspanol, n + 1, r));
}

TEST_F(BaseDanada, ATruncatedMainFileGivesEmptyResultsPastItsEnd) {
  // Records take 41 bytes: 4120 bytes hold 100 whole ones and 20 bytes of the next, which must not
  // count.
  Recortar("spanish.dic", 41 * 100 + 20);
  ContextoDePrueba contexto(carpeta_.Ruta());
  EXPECT_EQ(RegistrosPrincipales(*contexto, kEspanol), 100);
  // The index file is unchanged and can still lead past record 100. Such searches end empty, while
  // casa lies within the records that remain.
  EXPECT_TRUE(Buscar(*contexto, "yo", Exacta(kEspanol)).empty());
  EXPECT_TRUE(Buscar(*contexto, "y", Prefijo(kEspanol)).empty());
  EXPECT_EQ(Buscar(*contexto, "casa", Exacta(kEspanol)).size(), 2u);
}

TEST_F(BaseDanada, IndexKeysPastTheEndGiveAnEmptyStretch) {
  auto indice = test::LeerArchivo(Archivo("indices.dic"));
  // The extra keys stand for stretches of records that the main file does not have. Each is padded
  // with zeros to the full key size.
  for (const char* clave : {"x", "y", "zzzz", "zzzz", "zzzz", "zzzz", "zzzz", "zzzz"}) {
    std::array<std::uint8_t, kBytesClaveDeIndice> bytes{};
    std::memcpy(bytes.data(), clave, std::strlen(clave));
    indice.insert(indice.end(), bytes.begin(), bytes.end());
  }
  test::EscribirArchivo(Archivo("indices.dic"), indice);
  ContextoDePrueba contexto(carpeta_.Ruta());
  std::int32_t primera = 0;
  std::int32_t ultima = 0;
  ASSERT_TRUE(Rango(*contexto, "zzzz", kEspanol, false, primera, ultima));
  // Rango succeeds, yet the first position lies after the last. Callers must take that as an empty
  // stretch.
  EXPECT_GT(primera, ultima);
  EXPECT_TRUE(Buscar(*contexto, "zzzz", Exacta(kEspanol)).empty());
  EXPECT_TRUE(Buscar(*contexto, "zz", Prefijo(kEspanol)).empty());
  // The added "y" key now sends this word past the end too, though its record is still in the
  // file. Keys further forward are untouched, so casa is still found.
  EXPECT_TRUE(Buscar(*contexto, "yo", Exacta(kEspanol)).empty());
  EXPECT_EQ(Buscar(*contexto, "casa", Exacta(kEspanol)).size(), 2u);
}

TEST_F(BaseDanada, GarbageIndexesAndContinuationsEndEverySearch) {
  // The fixed seed gives the same garbage on every run, so a failure can be repeated.
  std::mt19937 azar(7);
  std::vector<std::uint8_t> basura(403);
  for (auto& b : basura) b = static_cast<std::uint8_t>(azar());
  test::EscribirArchivo(Archivo("indices.dic"), basura);
  // Emptied, so no record can read its continuation.
  test::EscribirArchivo(Archivo("extend.dic"), {});
  ContextoDePrueba contexto(carpeta_.Ruta());
  for (const char* palabra : {"casa", "yo", "a", "ca?a", "electromagn\xE9tico", "\xFF\xFF"}) {
    for (const OpcionesDeBusqueda& opciones : {Exacta(kEspanol), Prefijo(kEspanol)}) {
      Buscar(*contexto, palabra, opciones);  // ends, whatever it finds
    }
  }
  // A record whose continuation is missing fails the search that meets it.
  EXPECT_TRUE(Buscar(*contexto, "electromagn\xE9tico", Exacta(kEspanol)).empty());
}

TEST_F(BaseDanada, AUserChainThatLoopsEnds) {
  ContextoDePrueba contexto(carpeta_.Ruta());
  const std::int32_t posicion = contexto.AgregarDeUsuario(kEspanol, "zorro", 7);
  TRegistroPalabra r;
  ASSERT_TRUE(LeerPosicion(*contexto, kEspanol, posicion, r));
  r.ConAgregadas = 1;
  r.SiguienteDeUsuario = 1;  // itself
  ASSERT_TRUE(GuardarPosicion(*contexto, kEspanol, posicion, r));
  // The entry is listed once although its chain leads back to itself; following the chain without
  // a bound would never end.
  EXPECT_EQ(Buscar(*contexto, "zorro", Exacta(kEspanol)), std::vector<std::string>{"zorro"});

  // An index record naming a position past the user file is passed over.
  std::array<std::uint8_t, kBytesIndiceDeAgregadas> registro{};
  std::memcpy(registro.data(), "zzz", 3);
  // The position follows the word in the record, and with both bytes at 0xFF it is far beyond the
  // single user entry.
  registro[kBytesPalabraDeIndice] = 0xFF;
  registro[kBytesPalabraDeIndice + 1] = 0xFF;
  // Written at the current end of the stream, which appends the record without touching the
  // existing ones.
  ASSERT_TRUE(contexto->ubasese->EscribirEn(contexto->ubasese->Tamano(), registro));
  EXPECT_TRUE(Buscar(*contexto, "zzz", Exacta(kEspanol)).empty());
}

}  // namespace
}  // namespace parlino
