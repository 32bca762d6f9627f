// Synonyms over the fixtures: ranked by how often they are reached, the best
// synonym as the dictionary builder stores it for every generated entry, the
// thesaurus's two lists, and the counting helper.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "testing/FixtureDatabases.h"
#include "wordbank32/PalabrasDeUsuario.h"
#include "wordbank32/Posiciones.h"
#include "wordbank32/Restricciones.h"
#include "wordbank32/Sinonimos.h"
#include "wordbank32/tests/ContextoDePrueba.h"
#include "wordbank32/tests/Entradas.h"

namespace parlino {
namespace {

using test::ContextoDePrueba;
using test::PosicionDe;
using test::Titulos;
using Lista = std::vector<std::string>;

// Follows entries to their translations and back again to gather synonyms, and checks their order,
// repeat counts and limits. Most tests share a fixture over the small database, where De returns
// the synonym list that Titulos and Cuentas then reduce to comparable values. Tests that need a
// user entry add it first and link it afterwards, because MeteTradu needs the position that
// AgregarAcepcion returns. The generated database serves to compare MejorSinonimo with the values
// stored in its entries, and the last test exercises the counting helper on lists built by hand.
constexpr bool kIngles = true;
constexpr bool kEspanol = false;
constexpr int kSustantivo = 7;

// Keeps the order of the list, so each count lines up with the title at the same index. A count is
// of repeats, not of visits: an entry reached once has 0, one reached twice has 1.
std::vector<int> Cuentas(const std::vector<TRegistroPalabra>& registros) {
  std::vector<int> cuentas;
  for (const TRegistroPalabra& r : registros) cuentas.push_back(r.Repeticiones);
  return cuentas;
}

class Sinonimos : public ::testing::Test {
 protected:
  // GoogleTest constructs the fixture anew for each test, so every test works with its own
  // context.
  Sinonimos() : contexto_(fixtures::SmallDatabase()) {}
  std::vector<TRegistroPalabra> De(bool ingles, std::int32_t posicion,
                                   std::int32_t limite = kLimiteCorto) {
    // The namespace is required: inside this class the bare name Sinonimos means the class itself,
    // not the function.
    return parlino::Sinonimos(*contexto_, ingles, posicion, limite, OpcionesDeTraduccion{},
                              RestriccionesPorDefecto());
  }
  ContextoDePrueba contexto_;
};

TEST_F(Sinonimos, TheMostReachedComeFirst) {
  // casa (house) -> house, dwelling; house -> casa, vivienda; dwelling ->
  // vivienda: vivienda is reached twice and goes before casa.
  const std::int32_t casa = PosicionDe(*contexto_, kEspanol, "casa", kSustantivo, 0);
  const auto deCasa = De(kEspanol, casa);
  EXPECT_EQ(Titulos(deCasa), (Lista{"vivienda", "casa"}));
  EXPECT_EQ(Cuentas(deCasa), (std::vector<int>{1, 0}));
  // The best synonym is returned as a position, here that of the first entry in the list above.
  EXPECT_EQ(MejorSinonimo(*contexto_, kEspanol, casa, false, RestriccionesPorDefecto()),
            PosicionDe(*contexto_, kEspanol, "vivienda"));
  // Ties go by position; the entry itself is among its synonyms.
  const std::int32_t house = PosicionDe(*contexto_, kIngles, "house");
  // casa and vivienda both lead back to house and dwelling, so each has one repeat and the
  // position decides.
  EXPECT_EQ(Titulos(De(kIngles, house)), (Lista{"dwelling", "house"}));
  // home is only ever reached back from its translations.
  const std::int32_t home = PosicionDe(*contexto_, kIngles, "home");
  EXPECT_EQ(Titulos(De(kIngles, home)), (Lista{"home"}));
  // An entry is not accepted as its own best synonym: home is alone in its list, so the answer is
  // 0, meaning none.
  EXPECT_EQ(MejorSinonimo(*contexto_, kIngles, home, false, RestriccionesPorDefecto()), 0);
  EXPECT_EQ(Titulos(De(kIngles, PosicionDe(*contexto_, kIngles, "shore"))), Lista{})
      << "no translations, no synonyms";
}

TEST_F(Sinonimos, AUserEntryIsCountedFromNothing) {
  // A user entry is read with the low byte of its record number in
  // Repeticiones (here 1): that is no repeat.
  TRegistroPalabra casita;
  std::strcpy(casita.Palabra, "casita");
  casita.ParteDeLaOracion = kSustantivo;
  const std::int32_t posicion = AgregarAcepcion(*contexto_, kEspanol, casita);
  // The English position goes first and the Spanish one second; both are plain integers, so
  // swapping them would still compile.
  ASSERT_TRUE(MeteTradu(*contexto_, PosicionDe(*contexto_, kIngles, "house"), posicion));
  const auto deCasa = De(kEspanol, PosicionDe(*contexto_, kEspanol, "casa", kSustantivo, 0));
  EXPECT_EQ(Titulos(deCasa), (Lista{"vivienda", "casa", "casita"}));
  // casita is reached once, through house. Had the 1 read from its record been kept, it would tie
  // with vivienda instead of showing 0.
  EXPECT_EQ(Cuentas(deCasa), (std::vector<int>{1, 0, 0}));
}

TEST_F(Sinonimos, TheLimitEndsTheGatheringBetweenTranslations) {
  const std::int32_t casa = PosicionDe(*contexto_, kEspanol, "casa", kSustantivo, 0);
  // A limit of 0 stops the search before the first translation.
  EXPECT_EQ(Titulos(De(kEspanol, casa, 0)), Lista{});
  // After house two entries were gathered: dwelling is not asked.
  EXPECT_EQ(Titulos(De(kEspanol, casa, 1)), (Lista{"casa", "vivienda"}));
}

TEST(MejorSinonimo, AsTheDictionaryBuilderStoresIt) {
  ContextoDePrueba contexto(fixtures::GeneratedDatabase());
  // The stored values are only comparable when the search runs with the same technical
  // dictionaries enabled.
  contexto->TechnicalDictionaries.fill(1);  // the builder's filter
  for (const bool ingles : {kIngles, kEspanol}) {
    const std::int32_t total = RegistrosPrincipales(*contexto, ingles);
    // A database with few or no entries would let the loop below pass without checking much.
    ASSERT_GT(total, 1000);
    int conSinonimo = 0;
    TRegistroPalabra r;
    // Positions start at 1 and the last one equals the total; 0 is left free to mean no entry.
    for (std::int32_t p = 1; p <= total; ++p) {
      ASSERT_TRUE(LeerPosicion(*contexto, ingles, p, r));
      EXPECT_EQ(MejorSinonimo(*contexto, ingles, p, false, RestriccionesPorDefecto()),
                r.MejorSinonimo)
          << (ingles ? "English " : "Spanish ") << p << " " << test::Titulo(r);
      // The comparison adds 1 for each entry with a stored synonym. If nearly all were 0, the
      // equality above would prove little, hence the minimum of a tenth: with 2000 entries, more
      // than 200.
      conSinonimo += r.MejorSinonimo != 0;
    }
    EXPECT_GT(conSinonimo, total / 10) << "the check compares real synonyms";
  }
}

TEST_F(Sinonimos, TheBestSynonymIsStoredInAUserEntry) {
  TRegistroPalabra sofa;
  std::strcpy(sofa.Palabra, "sof\xE1");
  sofa.ParteDeLaOracion = kSustantivo;
  // A leftover value, so that reading 0 later proves the call wrote its result even when it found
  // no synonym.
  sofa.MejorSinonimo = 7;
  const std::int32_t posicion = AgregarAcepcion(*contexto_, kEspanol, sofa);
  ASSERT_GT(posicion, 0);
  BuscarYGuardarMejorSinonimo(*contexto_, kEspanol, posicion, false, RestriccionesPorDefecto());
  TRegistroPalabra leida;
  ASSERT_TRUE(LeerPosicion(*contexto_, kEspanol, posicion, leida));
  EXPECT_EQ(leida.MejorSinonimo, 0) << "no translations";

  // sofá -> house -> casa, vivienda, sofá: all reached once, casa first.
  ASSERT_TRUE(MeteTradu(*contexto_, PosicionDe(*contexto_, kIngles, "house"), posicion));
  // The entry is searched again now that it has a link; the stored value does not follow new links
  // by itself.
  BuscarYGuardarMejorSinonimo(*contexto_, kEspanol, posicion, false, RestriccionesPorDefecto());
  ASSERT_TRUE(LeerPosicion(*contexto_, kEspanol, posicion, leida));
  EXPECT_EQ(leida.MejorSinonimo, PosicionDe(*contexto_, kEspanol, "casa", kSustantivo, 0));

  // A main entry's file is read only: nothing changes, nothing fails.
  const auto antes = test::LeerArchivo(fixtures::SmallDatabase() / "english.dic");
  BuscarYGuardarMejorSinonimo(*contexto_, kIngles, PosicionDe(*contexto_, kIngles, "house"), false,
                              RestriccionesPorDefecto());
  EXPECT_EQ(test::LeerArchivo(fixtures::SmallDatabase() / "english.dic"), antes);
}

TEST_F(Sinonimos, TheThesaurusListsCountTheWordsReachedFromTheSynonyms) {
  // Unwraps the result at once, which suits words known to be in the fixture; the missing entry at
  // the end of the test is asked for directly.
  const auto buscar = [&](bool ingles, const char* palabra, bool grande) {
    return MasSinonimos(*contexto_, ingles, PosicionDe(*contexto_, ingles, palabra), kSustantivo,
                        grande, OpcionesDeTraduccion{}, RestriccionesPorDefecto())
        .value();
  };
  // On this small fixture both values of the flag must give the same lists.
  for (const bool grande : {false, true}) {
    // house: its synonyms dwelling and house; their translations vivienda
    // (twice) and casa.
    const ResultadoDeMasSinonimos deHouse = buscar(kIngles, "house", grande);
    EXPECT_EQ(Titulos(deHouse.ingleses), (Lista{"dwelling", "house"}));
    EXPECT_EQ(Titulos(deHouse.espanoles), (Lista{"vivienda", "casa"}));
    EXPECT_EQ(Cuentas(deHouse.espanoles), (std::vector<int>{1, 0}));
    const ResultadoDeMasSinonimos deVivienda = buscar(kEspanol, "vivienda", grande);
    EXPECT_EQ(Titulos(deVivienda.espanoles), (Lista{"vivienda", "casa"}));
    // vivienda and casa each translate to house and dwelling, so both are reached twice and the
    // position orders them.
    EXPECT_EQ(Titulos(deVivienda.ingleses), (Lista{"dwelling", "house"}));
  }
  const ResultadoDeMasSinonimos verbos =
      MasSinonimos(*contexto_, kIngles, PosicionDe(*contexto_, kIngles, "house"), 9, false,
                   OpcionesDeTraduccion{}, RestriccionesPorDefecto())
          .value();
  // The part of speech, 9 here, restricts the translations gathered in the second step; the
  // synonyms in the entry's own language stay as they were for nouns.
  EXPECT_EQ(Titulos(verbos.ingleses), (Lista{"dwelling", "house"}));
  EXPECT_EQ(Titulos(verbos.espanoles), Lista{}) << "no verb among the synonyms";
  // A position without an entry gives no result at all, which differs from a result with two empty
  // lists.
  EXPECT_FALSE(MasSinonimos(*contexto_, kIngles, 100000, 7, false, OpcionesDeTraduccion{},
                            RestriccionesPorDefecto()))
      << "no such entry";
}

TEST(BuscarYContarEnLista, FindsByPositionAndCountsTheFirstRepeat) {
  TDLLList lista(0, false, false, true);
  TRegistroPalabra r;
  for (std::int32_t p : {5, 9}) {
    r.Posicion = p;
    lista.Insert(r);
  }
  std::int32_t contador = 0;
  r.Posicion = 9;
  // The return value is the index in the list, not the position: 9 was inserted second, so 1.
  EXPECT_EQ(BuscarYContarEnLista(lista, r, true, contador), 1);
  EXPECT_EQ(BuscarYContarEnLista(lista, r, true, contador), 1);
  EXPECT_EQ(contador, 1) << "only the first repeat of an item counts";
  ASSERT_TRUE(lista.GetRecord(1, r));
  EXPECT_EQ(r.Repeticiones, 2);
  // GetRecord has overwritten r, so the position to look for must be set again before each search.
  r.Posicion = 5;
  // With false the item is found but neither its repeats nor the counter change.
  EXPECT_EQ(BuscarYContarEnLista(lista, r, false, contador), 0);
  ASSERT_TRUE(lista.GetRecord(0, r));
  EXPECT_EQ(r.Repeticiones, 0);
  r.Posicion = 4;
  EXPECT_EQ(BuscarYContarEnLista(lista, r, true, contador), -1);

  TDLLList enteros(0, true, true, true);
  enteros.Insert(std::int32_t{4});
  // r still holds position 4 from the failed search above, which matches the integer at index 0.
  // Counting is requested, yet the counter stays at 1.
  EXPECT_EQ(BuscarYContarEnLista(enteros, r, true, contador), 0);
  EXPECT_EQ(contador, 1);
}

}  // namespace
}  // namespace parlino
