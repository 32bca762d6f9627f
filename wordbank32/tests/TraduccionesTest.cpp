// Translations of entries over the hand-made fixture: the dictionary's links
// in level order with the first translation first, the level and
// technical-dictionary filter, and the links the user adds, which live in
// the user folder and survive the program's restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/FlujoDeDatos.h"
#include "testing/FixtureDatabases.h"
#include "wordbank32/EnlacesDeTraduccion.h"
#include "wordbank32/PalabrasDeUsuario.h"
#include "wordbank32/Posiciones.h"
#include "wordbank32/Restricciones.h"
#include "wordbank32/Traducciones.h"
#include "wordbank32/tests/ContextoDePrueba.h"
#include "wordbank32/tests/Entradas.h"

namespace parlino {
namespace {

using test::ContextoDePrueba;
using test::PosicionDe;
using test::Titulos;
using Lista = std::vector<std::string>;

// Lists the translations of fixture entries and checks their order, the level and technical
// filters, and the links a user adds, deletes or restores. Traducir looks up a word's position,
// gets its translations and reduces them to titles, so a test compares plain lists. MeteTradu
// appends numbered links to the user's file, and each link belongs to two chains, one for its
// English entry and one for its Spanish entry. Several tests therefore depend on the order in
// which links are added, since it decides their numbers and which one heads a chain.
constexpr bool kIngles = true;
constexpr bool kEspanol = false;

OpcionesDeTraduccion Opciones(bool soloPrimera = false, bool agregadasPrimero = false,
                              std::int32_t tipoDeFiltro = 0) {
  // The values are matched by order, and the two flags are both bool, so exchanging them would
  // compile and change the meaning.
  return {soloPrimera, agregadasPrimero, tipoDeFiltro};
}

TSearchOptions SoloNiveles(std::uint16_t niveles) {
  TSearchOptions r = RestriccionesPorDefecto();
  r.TranslationLevels = niveles;
  return r;
}

// The bit is one above the level: level 0 gives 2 and level 5 gives 64. Forgetting the shift would
// select the level below.
constexpr std::uint16_t Nivel(int n) { return static_cast<std::uint16_t>(1 << (n + 1)); }

Lista Traducir(const TArchivosDiccionario& contexto, bool ingles, std::string_view palabra,
               const OpcionesDeTraduccion& opciones = Opciones(),
               const TSearchOptions& restricciones = RestriccionesPorDefecto()) {
  return Titulos(SacarTraducciones(contexto, ingles, PosicionDe(contexto, ingles, palabra),
                                   opciones, restricciones));
}

class Traducciones : public ::testing::Test {
 protected:
  Traducciones() : contexto_(fixtures::SmallDatabase()) {}
  ContextoDePrueba contexto_;
};

TEST_F(Traducciones, TheFirstTranslationComesFirstThenTheOthersByLevel) {
  // home: hogar (level 2, its first translation), casa (0), domicilio (1).
  EXPECT_EQ(Traducir(*contexto_, kIngles, "home"), (Lista{"hogar", "casa", "domicilio"}));
  EXPECT_EQ(Traducir(*contexto_, kIngles, "home", Opciones(true)), (Lista{"hogar"}));
  EXPECT_EQ(Traducir(*contexto_, kEspanol, "vivienda"), (Lista{"house", "dwelling"}));
  EXPECT_EQ(Traducir(*contexto_, kIngles, "bucket"), (Lista{"cubo"}));
  EXPECT_EQ(Traducir(*contexto_, kIngles, "shore"), Lista{}) << "shore has no link of its own";

  TRegistroPalabra primera;
  // Fills the whole record, including its position, which the number returned by the next function
  // must equal.
  ASSERT_TRUE(PrimeraTraduccion(*contexto_, kIngles, PosicionDe(*contexto_, kIngles, "home"),
                                RestriccionesPorDefecto(), 0, primera));
  EXPECT_EQ(test::Titulo(primera), "hogar");
  EXPECT_EQ(
      ObtenerNumeroPrimeraTraduccion(*contexto_, kIngles, PosicionDe(*contexto_, kIngles, "home"),
                                     RestriccionesPorDefecto(), 0),
      primera.Posicion);
  // Position 0 names no entry, and the answer is 0 as well, not an error.
  EXPECT_EQ(ObtenerNumeroPrimeraTraduccion(*contexto_, kIngles, 0, RestriccionesPorDefecto(), 0),
            0);
}

TEST_F(Traducciones, TheLevelAndTechnicalTestsKeepAtLeastTheFirstTranslation) {
  // Only level 0: domicilio (1) and hogar (2) fail; casa passes.
  EXPECT_EQ(Traducir(*contexto_, kIngles, "home", Opciones(), SoloNiveles(Nivel(0))),
            (Lista{"casa"}));
  // Only level 5: every link fails and the first one stays.
  EXPECT_EQ(Traducir(*contexto_, kIngles, "home", Opciones(), SoloNiveles(Nivel(5))),
            (Lista{"hogar"}));
  // The same level mask that left only hogar above has no effect with this filter type.
  EXPECT_EQ(Traducir(*contexto_, kIngles, "home", Opciones(false, false, 3), SoloNiveles(Nivel(5))),
            (Lista{"hogar", "casa", "domicilio"}))
      << "filter type 3 lists every translation";
  // compilador is specialised (level 3, field 4): kept only as the fallback
  // while no technical dictionary is enabled, listed with them.
  EXPECT_EQ(Traducir(*contexto_, kIngles, "compiler"), (Lista{"compilador"}));
  contexto_->TechnicalDictionaries.fill(1);
  EXPECT_EQ(Traducir(*contexto_, kIngles, "compiler"), (Lista{"compilador"}));
}

TEST_F(Traducciones, ALinkAddedToMainEntriesSurvivesARestart) {
  // Declared before both contexts, so it is destroyed after them and the folder outlasts the first
  // one.
  test::CarpetaTemporal usuario;
  const auto english = test::LeerArchivo(fixtures::SmallDatabase() / "english.dic");
  const auto spanish = test::LeerArchivo(fixtures::SmallDatabase() / "spanish.dic");
  {
    // The inner block destroys this context before the next one opens the folder, which plays the
    // part of closing the program. What the second context finds must come from the files.
    ContextoDePrueba antes(fixtures::SmallDatabase(), usuario.Ruta());
    ASSERT_TRUE(MeteTradu(*antes, PosicionDe(*antes, kIngles, "dog"),
                          PosicionDe(*antes, kEspanol, "gato")));
    EXPECT_EQ(Traducir(*antes, kIngles, "dog"), (Lista{"perro", "gato"}));
  }
  ContextoDePrueba despues(fixtures::SmallDatabase(), usuario.Ruta());
  EXPECT_EQ(Traducir(*despues, kIngles, "dog"), (Lista{"perro", "gato"}));
  // The second flag moves the user's translations ahead of the dictionary's own.
  EXPECT_EQ(Traducir(*despues, kIngles, "dog", Opciones(false, true)), (Lista{"gato", "perro"}));
  // Asking for the first translation alone gives gato even without that flag, although the full
  // list begins with perro.
  EXPECT_EQ(Traducir(*despues, kIngles, "dog", Opciones(true)), (Lista{"gato"}))
      << "the user's translation is the first one";
  // One call to MeteTradu serves both directions: the link is also found from the Spanish entry.
  EXPECT_EQ(Traducir(*despues, kEspanol, "gato"), (Lista{"cat", "dog"}));
  // The dictionary's files were never written: the link lives in urefer.dic.
  EXPECT_EQ(test::LeerArchivo(fixtures::SmallDatabase() / "english.dic"), english);
  EXPECT_EQ(test::LeerArchivo(fixtures::SmallDatabase() / "spanish.dic"), spanish);
  EXPECT_EQ(ContarEnlacesDeUsuario(*despues), 1);

  // More links of the same entries chain after the first.
  ASSERT_TRUE(MeteTradu(*despues, PosicionDe(*despues, kIngles, "dog"),
                        PosicionDe(*despues, kEspanol, "lobo")));
  // The third link shares gato with the first one, while the second shares dog with it. So dog's
  // chain runs 1, 2 and gato's runs 1, 3, and the two must not mix.
  ASSERT_TRUE(MeteTradu(*despues, PosicionDe(*despues, kIngles, "wolf"),
                        PosicionDe(*despues, kEspanol, "gato")));
  EXPECT_EQ(Traducir(*despues, kIngles, "dog"), (Lista{"perro", "gato", "lobo"}));
  EXPECT_EQ(Traducir(*despues, kEspanol, "gato"), (Lista{"cat", "dog", "wolf"}));
}

TEST_F(Traducciones, MainEntriesFindLinksAddedThroughAnotherContextOrAnotherUserFolder) {
  test::CarpetaTemporal usuario;
  ContextoDePrueba programa(fixtures::SmallDatabase(), usuario.Ruta());
  ContextoDePrueba otro(fixtures::SmallDatabase(), usuario.Ruta());
  // Reading before the link exists makes sure that this context has already seen dog without user
  // links, so the later result shows that the update took effect.
  EXPECT_EQ(Traducir(*programa, kIngles, "dog"), (Lista{"perro"}));
  // The link is written through the other context, into the folder that both share.
  ASSERT_TRUE(MeteTradu(*otro, PosicionDe(*otro, kIngles, "dog"),
                        PosicionDe(*otro, kEspanol, "gato")));
  EXPECT_TRUE(programa.ActualizarArchivosDeUsuario()) << "the program's next sentence";
  EXPECT_EQ(Traducir(*programa, kIngles, "dog"), (Lista{"perro", "gato"}));
  EXPECT_EQ(Traducir(*programa, kEspanol, "gato"), (Lista{"cat", "dog"}));

  // The same number of links in another folder: only its own are listed.
  test::CarpetaTemporal otraCarpeta;
  // Replaces the open link file with a new one in another folder, while the dictionary and the
  // rest of the context stay the same.
  programa->urefer =
      FlujoDeArchivo::Abrir(otraCarpeta / "urefer.dic", FlujoDeArchivo::Modo::kCrearSiFalta);
  ASSERT_NE(programa->urefer, nullptr);
  EnlaceDeUsuario enlace;
  enlace.Espanol = PosicionDe(*programa, kEspanol, "lobo");
  enlace.Ingles = PosicionDe(*programa, kIngles, "cat");
  // Written directly as link 1, without MeteTradu. Old and new file now hold one link each, so
  // their number alone cannot show that the file changed.
  ASSERT_TRUE(EscribirEnlaceDeUsuario(*programa, 1, enlace));
  EXPECT_EQ(Traducir(*programa, kIngles, "dog"), (Lista{"perro"}));
  // The link is found from cat although nothing was recorded in cat's own entry, which belongs to
  // a read-only file.
  EXPECT_EQ(Traducir(*programa, kIngles, "cat"), (Lista{"gato", "lobo"}));
}

TEST_F(Traducciones, UserLinksAreFilteredByLevelExceptTheHeadOfTheChain) {
  const std::int32_t dog = PosicionDe(*contexto_, kIngles, "dog");
  const std::int32_t cat = PosicionDe(*contexto_, kIngles, "cat");
  // The order of these three calls matters: hogar must head cat's chain as link 1, but come second
  // in dog's chain, after gato as link 2.
  ASSERT_TRUE(MeteTradu(*contexto_, cat, PosicionDe(*contexto_, kEspanol, "hogar")));  // level 2
  ASSERT_TRUE(MeteTradu(*contexto_, dog, PosicionDe(*contexto_, kEspanol, "gato")));
  ASSERT_TRUE(MeteTradu(*contexto_, dog, PosicionDe(*contexto_, kEspanol, "hogar")));
  const TSearchOptions nivel0 = SoloNiveles(Nivel(0));
  // hogar has level 2 and fails the mask as the second link of dog; gato has level 0 and passes.
  EXPECT_EQ(Traducir(*contexto_, kIngles, "dog", Opciones(), nivel0), (Lista{"perro", "gato"}));
  EXPECT_EQ(Traducir(*contexto_, kIngles, "cat", Opciones(), nivel0), (Lista{"gato", "hogar"}))
      << "hogar heads cat's chain";
  LectorDeEntradas lector(*contexto_);
  // Starts from link number 2, dog with gato. The language here is that of the entries to list,
  // whereas in Traducir it is that of the entry asked about.
  EXPECT_EQ(Titulos(TraduccionesNuevas(lector, 2, kIngles, false, nivel0)), (Lista{"dog"}))
      << "from gato's side";
}

TEST_F(Traducciones, ADeletedLinkIsNotListedUntilItIsRestored) {
  const std::int32_t dog = PosicionDe(*contexto_, kIngles, "dog");
  ASSERT_TRUE(MeteTradu(*contexto_, dog, PosicionDe(*contexto_, kEspanol, "gato")));
  ASSERT_TRUE(MeteTradu(*contexto_, dog, PosicionDe(*contexto_, kEspanol, "lobo")));
  // The last argument is an index in the translation list, from 0. The result is the number of the
  // deleted link, or 0 when nothing was deleted.
  EXPECT_EQ(BorrarTraduccionDePalabra(*contexto_, kIngles, dog, 0), 0)
      << "perro is the dictionary's own link";
  EXPECT_EQ(BorrarTraduccionDePalabra(*contexto_, kIngles, dog, 1), 1);
  EXPECT_EQ(Traducir(*contexto_, kIngles, "dog"), (Lista{"perro", "lobo"}))
      << "a deleted head is dropped too";
  // The deletion holds in both directions: gato no longer lists dog either.
  EXPECT_EQ(Traducir(*contexto_, kEspanol, "gato"), (Lista{"cat"}));
  // Indexes shift after a deletion but link numbers do not: lobo has moved to index 1 and is still
  // link 2.
  EXPECT_EQ(BorrarTraduccionDePalabra(*contexto_, kIngles, dog, 1), 2) << "lobo is now the 2nd";
  // Index 1 is now past the end of the list, which has perro alone, so nothing is deleted.
  EXPECT_EQ(BorrarTraduccionDePalabra(*contexto_, kIngles, dog, 1), 0);
  EXPECT_EQ(Traducir(*contexto_, kIngles, "dog"), (Lista{"perro"}));
  // Takes the link number, not the index. Link 1 brings back gato, while lobo stays deleted as
  // link 2.
  EXPECT_TRUE(RecuperarTraduccionBorrada(*contexto_, 1, 0));
  EXPECT_EQ(Traducir(*contexto_, kIngles, "dog"), (Lista{"perro", "gato"}));
  EXPECT_FALSE(RecuperarTraduccionBorrada(*contexto_, 3, 0)) << "no such link";
}

TEST_F(Traducciones, DamagedChainsEndTheWalk) {
  // A chain whose links name each other goes round: the walk stops.
  const std::int32_t dog = PosicionDe(*contexto_, kIngles, "dog");
  ASSERT_TRUE(MeteTradu(*contexto_, dog, PosicionDe(*contexto_, kEspanol, "gato")));
  ASSERT_TRUE(MeteTradu(*contexto_, dog, PosicionDe(*contexto_, kEspanol, "lobo")));
  EnlaceDeUsuario segundo;
  // Reads the stored link first, so that writing it back changes the next link alone and keeps its
  // other fields.
  ASSERT_TRUE(LeerEnlaceDeUsuario(*contexto_, 2, segundo));
  // Link 1 already leads to 2, so this closes the circle 1, 2, 1. Each translation must still be
  // listed once.
  segundo.SiguienteIngles = 1;
  ASSERT_TRUE(EscribirEnlaceDeUsuario(*contexto_, 2, segundo));
  EXPECT_EQ(Traducir(*contexto_, kIngles, "dog"), (Lista{"perro", "gato", "lobo"}));
  // A link that names a position past the files is skipped.
  segundo.SiguienteIngles = 0;
  segundo.Espanol = 99999;
  ASSERT_TRUE(EscribirEnlaceDeUsuario(*contexto_, 2, segundo));
  EXPECT_EQ(Traducir(*contexto_, kIngles, "dog"), (Lista{"perro", "gato"}));
}

// Two positions of 20 bits fill 40 bits, exactly 5 bytes, so the highest position that fits is
// 0xFFFFF, or 1048575.
TEST(EnlaceDeReferencia, PacksTwentyBitPositions) {
  const EnlaceDeReferencia enlace{0xABCDE, 0x12345};
  const auto bytes = CodificarEnlace(enlace);
  // The first four bytes are the number 0xABCDE123 with its low byte first: the 20 bits of 0xABCDE
  // on top, then 0x123, the upper 12 bits of 0x12345. The fifth byte holds the remaining 0x45.
  // Byte 0xE1 is shared, with half a byte from each position.
  EXPECT_EQ(bytes, (std::array<std::uint8_t, 5>{0x23, 0xE1, 0xCD, 0xAB, 0x45}));
  // Decoding must join 0x123 and 0x45 again; the digits within each position all differ, so a
  // misplaced half byte would show.
  const EnlaceDeReferencia leido = DecodificarEnlace(bytes);
  EXPECT_EQ(leido.Espanol, enlace.Espanol);
  EXPECT_EQ(leido.Ingles, enlace.Ingles);
}

}  // namespace
}  // namespace parlino
