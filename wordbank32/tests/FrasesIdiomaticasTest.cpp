// The idiomatic phrases of a word: its two chains walked over the hand-made
// fixture, the limits, the filter, cancelling, and damaged chains.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "testing/FixtureDatabases.h"
#include "wordbank32/FrasesIdiomaticas.h"
#include "wordbank32/Posiciones.h"
#include "wordbank32/RegistroEmpacado.h"
#include "wordbank32/Restricciones.h"
#include "wordbank32/tests/ContextoDePrueba.h"
#include "wordbank32/tests/Entradas.h"

namespace parlino {
namespace {

using test::PosicionDe;
using Lista = std::vector<std::string>;

constexpr bool kIngles = true;
constexpr bool kEspanol = false;

// The test framework builds a new fixture object for each test, so a callback or a cancel flag set
// in control_ by one test is gone in the next.
class FrasesIdiomaticas : public ::testing::Test {
 protected:
  FrasesIdiomaticas() : contexto_(fixtures::SmallDatabase()) {}
  // The defaults ask for the whole chain: a maximo of -1 sets no limit, and with filtrada false
  // the restrictions in r are not applied.
  std::unique_ptr<TDLLList> De(bool ingles, std::int32_t posicion, std::int32_t maximo = -1,
                               bool filtrada = false,
                               const TSearchOptions& r = RestriccionesPorDefecto()) {
    return ObtenerFrasesIdiomaticas(*contexto_, ingles, posicion, filtrada, control_, r, maximo);
  }
  Lista Frases(bool ingles, std::string_view palabra, int parte = -1) {
    auto lista = De(ingles, PosicionDe(*contexto_, ingles, palabra, parte));
    EXPECT_NE(lista, nullptr) << palabra;
    return test::Titulos(lista.get());
  }
  test::ContextoDePrueba contexto_;
  TControlDeBusqueda control_;
};

TEST_F(FrasesIdiomaticas, BothChainsAreWalkedAndSortedByPosition) {
  EXPECT_EQ(Frases(kIngles, "go"), (Lista{"go on", "go out"}));
  EXPECT_EQ(Frases(kIngles, "make"), (Lista{"make up", "make up one's mind"}));
  // Every entry of the head word starts the same chain.
  EXPECT_EQ(Frases(kIngles, "kick", 9), (Lista{"kick the bucket"}));
  EXPECT_EQ(Frases(kIngles, "kick", 7), (Lista{"kick the bucket"}));
  EXPECT_EQ(Frases(kEspanol, "estirar"), (Lista{"estirar la pata"}));
  EXPECT_EQ(Frases(kIngles, "dog"), Lista{}) << "no chain";
  const auto lista = De(kIngles, PosicionDe(*contexto_, kIngles, "go"));
  EXPECT_EQ(lista->SortKey, 1);
}

// Null is a different answer from an empty list. A word without phrases, such as dog, gives an
// empty list; an entry that is itself a phrase or a hyphenated compound, or a position outside the
// files, gives null.
TEST_F(FrasesIdiomaticas, PhrasesAndMissingWordsGiveNoList) {
  EXPECT_EQ(De(kIngles, PosicionDe(*contexto_, kIngles, "go on")), nullptr);
  EXPECT_EQ(De(kIngles, PosicionDe(*contexto_, kIngles, "well-known")), nullptr);
  EXPECT_EQ(De(kIngles, -1), nullptr);
  EXPECT_EQ(De(kIngles, 0), nullptr);
  EXPECT_EQ(De(kIngles, 100000), nullptr);
}

TEST_F(FrasesIdiomaticas, TheWalkStopsAtTheLimitOrWhenCancelled) {
  const std::int32_t go = PosicionDe(*contexto_, kIngles, "go");
  EXPECT_EQ(De(kIngles, go, 1)->Count(), 1);
  // A limit of 0 is a real limit and gives an empty list; it does not mean unlimited, as -1 does.
  EXPECT_EQ(De(kIngles, go, 0)->Count(), 0);
  int llamadas = 0;
  control_.DatosDelLlamador = &llamadas;
  // The lambda captures nothing and reaches its counter through DatosDelLlamador. It cancels the
  // first time it is called, and the one phrase found by then is kept, where the full walk of go
  // gives two.
  control_.AtenderMensajes = [](TControlDeBusqueda* c) {
    ++*static_cast<int*>(c->DatosDelLlamador);
    c->Cancelar = 1;
  };
  EXPECT_EQ(De(kIngles, go)->Count(), 1);
  EXPECT_EQ(llamadas, 1);
}

TEST_F(FrasesIdiomaticas, TheFilterLeavesOutWhatTheRestrictionsReject) {
  TSearchOptions soloNombres = RestriccionesPorDefecto();
  // The mask has one bit for each part of speech, numbered as in the records: 1 << 7 is 128, which
  // lets through part 7, the noun, and nothing else.
  soloNombres.PartsOfSpeech = 1 << 7;
  const std::int32_t kick = PosicionDe(*contexto_, kIngles, "kick", 9);
  EXPECT_EQ(De(kIngles, kick, -1, true, soloNombres)->Count(), 0) << "kick the bucket is a verb";
  EXPECT_EQ(De(kIngles, kick, -1, false, soloNombres)->Count(), 1);
}

TEST_F(FrasesIdiomaticas, AChainThatGoesRoundEnds) {
  // A user entry whose chain names itself.
  TRegistroPalabra bucle;
  std::strcpy(bucle.Palabra, "zorp");
  const std::int32_t posicion = RegistrosPrincipales(*contexto_, kIngles) + 1;
  // The entry goes in as the first user record, just past the main ones, and its link leads back
  // to that same position. The walk lists it on the first visit and must end on the second, or it
  // would never return.
  bucle.Enlace1 = posicion;
  ASSERT_TRUE(GuardarPosicion(*contexto_, kIngles, posicion, bucle));
  const auto lista = De(kIngles, posicion);
  ASSERT_NE(lista, nullptr);
  EXPECT_EQ(lista->Count(), 1) << "each phrase once";
}

}  // namespace
}  // namespace parlino
