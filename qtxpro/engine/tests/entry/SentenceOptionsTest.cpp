/*
 * Checks the switches that change how an analysed sentence is translated. A switch writes its
 * override or mark into the sentence state behind the handle and asks for a re-translation. The
 * first fixture builds that state by hand and replaces the parse and ordering steps, so a test can
 * compare the marks and count the re-translations; the second runs the real steps over a test
 * dictionary and reads the resulting text. The tests select a word and a category before they call
 * a switch, since without a category the number and gender switches write nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/entry/EngineEntry.h"
#include "qtxpro/engine/entry/SentenceOptions.h"
#include "qtxpro/engine/entry/WordChoice.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::DiccionarioDePrueba;
using prueba::OracionDePrueba;

// Re-translations the options asked for. The stand-in parse applies the
// tense override to the verb's sense, as the real parse does, so that an
// option's next value reads what the last change made.
int gRetraducciones = 0;
void ParseQueAplicaElTiempo(TArchivosDiccionario*, TRegGlobalIng* e) {
  ++gRetraducciones;
  for (int32_t w = 0; w < ContarPalabrasDeOracion(e); ++w) {
    // Zero means no override, so the word keeps the tense it was built with; copying it would wipe
    // the tense of words nobody forced.
    if (e->TiempoForzado[w] == 0) continue;
    CambiarCampoDeAcepcion(e, w, AcepcionActualDePalabra(e, w),
                           [&](TRegAcepcion& r) { r.Tiempo = e->TiempoForzado[w]; });
  }
}
// Leaves the state alone, so what a test reads after a change comes from the switch itself or from
// the replaced parse.
void OrdenQueNoHaceNada(TArchivosDiccionario*, TRegGlobalIng*) {}

class SentenceOptions : public ::testing::Test {
 protected:
  void SetUp() override {
    gRetraducciones = 0;
    SustituirPasosDePrueba({ParseQueAplicaElTiempo, OrdenQueNoHaceNada});
  }
  void TearDown() override {
    // The replaced steps are set without naming a handle, so they would outlast this test; the
    // empty value drops them before another fixture needs the real parse.
    SustituirPasosDePrueba({});
    TContextoOracion c;
    TerminarSesion(s_, c);
  }
  // A handle over the built sentence with word `w` selected, as the window
  // leaves it after preparing the word's alternatives.
  TSesionOracion* Sobre(OracionDePrueba& o, int32_t w = 0) {
    // Soltar gives the built state to the handle, so the sentence must be complete, confirmed
    // senses included, before this call; later edits go through E().
    s_ = CrearSesionIngles(o.Soltar(), 1, 1, 1, 0, 0x0101);
    s_->PalabraElegida = w;
    // One category, then -1 in the unused places; index 0 below chooses it. A CategoriaElegida of
    // -1 means that nothing is selected.
    s_->Categorias = {7, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    s_->CategoriaElegida = 0;
    return s_;
  }
  // The handle stores its state untyped. This cast holds for English handles alone; a Spanish one
  // keeps a TRegGlobalEsp there.
  TRegGlobalIng* E() { return static_cast<TRegGlobalIng*>(s_->Estado); }
  uint8_t TiempoDelVerbo(int32_t w) {
    return RegistroDeAcepcion(E(), w, AcepcionActualDePalabra(E(), w))->Tiempo;
  }

  TSesionOracion* s_ = nullptr;
};

TEST_F(SentenceOptions, TheVerbSubjunctiveGoesOnAndOffByTheTense) {
  struct Caso {
    uint8_t tiempo;
    uint8_t guardado;
    int encendido;  // -1: no change
    int apagado;
  };
  // Tense 1 goes to 6 and back to 1, 5 to 8 and back, 14 to 17 and back. Tense 4 has no
  // subjunctive to offer: the search fails, both calls leave 4 in place and no re-translation is
  // asked for.
  for (const Caso c : {Caso{1, 1, 6, 1}, Caso{5, 5, 8, 5}, Caso{14, 14, 17, 14},
                       Caso{4, 4, -1, -1}}) {
    SCOPED_TRACE(static_cast<int>(c.tiempo));
    gRetraducciones = 0;
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F'}});
    o.Palabra("reads", {{.Letra = 'K', .Traduccion = "lee", .Tiempo = c.tiempo,
                         .Ajustar = [&](TRegAcepcion& r) { r.TiempoGuardado = c.guardado; }}});
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    Sobre(o, 1);
    int32_t w = -1;
    EXPECT_EQ(BuscarSubjuntivoEnFrase(s_, w), c.encendido >= 0);
    AlternarSubjuntivo(nullptr, s_, 1);
    // The tense is read from the chosen sense, where the replaced parse copies TiempoForzado.
    EXPECT_EQ(TiempoDelVerbo(1), c.encendido >= 0 ? c.encendido : c.tiempo);
    EXPECT_EQ(EsSubjuntivoPalabra(s_), c.encendido >= 0);
    AlternarSubjuntivo(nullptr, s_, 0);
    EXPECT_EQ(TiempoDelVerbo(1), c.apagado >= 0 ? c.apagado : c.tiempo);
    EXPECT_EQ(gRetraducciones, c.encendido >= 0 ? 2 : 0);
    TContextoOracion contexto;
    // Ended inside the loop because the next Sobre overwrites s_ and this handle would be lost.
    TerminarSesion(s_, contexto);
  }
}

// The present is offered only for an irregular past in -t ("put").
TEST_F(SentenceOptions, ThePresentNeedsAnIrregularPastInT) {
  for (const char* verbo : {"walked", "put"}) {
    SCOPED_TRACE(verbo);
    const bool enT = std::string(verbo) == "put";
    OracionDePrueba o;
    // Both words carry tense 3 and FormaVerbal 2, so what separates them is the word itself and
    // its headword, "put" or "walk".
    o.Palabra(verbo, {{.Letra = 'K', .Tiempo = 3, .Ingles = enT ? "put" : "walk",
                       .Ajustar = [](TRegAcepcion& r) { r.FormaVerbal = 2; }}});
    o.Confirmar(0, 'K', 0);
    Sobre(o);
    int32_t w = -1;
    EXPECT_TRUE(BuscarTiempoVerbalEnFrase(s_, w));
    EXPECT_EQ(ObtenerTiempoVerbalPalabra(s_), 3);
    const uint8_t antes = E()->TiempoForzado[0];
    PonerTiempoVerbal(nullptr, s_, 1);
    EXPECT_EQ(E()->TiempoForzado[0], enT ? 1 : antes);
    PonerTiempoVerbal(nullptr, s_, 2);
    EXPECT_EQ(E()->TiempoForzado[0], 2) << "the imperfect is always offered";
    TContextoOracion contexto;
    TerminarSesion(s_, contexto);
  }
}

TEST_F(SentenceOptions, TheAuthorsNumberReachesYouAndImperatives) {
  OracionDePrueba o;
  o.Palabra("you", {{.Letra = 'F'}});
  o.Palabra("open", {{.Letra = 'K', .Tiempo = 9, .Persona = 2}});
  o.Palabra("you", {{.Letra = 'F'}});
  for (int32_t w : {0, 2}) o.Confirmar(w, 'F', 0);
  o.Confirmar(1, 'K', 0);
  Sobre(o);
  EXPECT_TRUE(HayPronombreYouEnFrase(s_));
  // The argument 0 asks for a plural author: both "you" words get number 2 and the verb's person
  // goes from 2 to 5.
  PonerNumeroDelAutor(nullptr, s_, 0);
  EXPECT_EQ(E()->NumeroForzado[0], 2);
  EXPECT_EQ(E()->NumeroForzado[2], 2);
  // The replaced steps do not touch Persona, so this 5 was written by the call itself.
  EXPECT_EQ(RegistroDeAcepcion(E(), 1, 0)->Persona, 5);
  EXPECT_EQ(E()->AutorSingular, 0);
  EXPECT_EQ(s_->OpcionesDeAutor.Bytes[TOpcionesDeAutor::kAutorSingular], 0);
  EXPECT_EQ(gRetraducciones, 1);
}

// The news format lives in the handle, so every later re-translation sees it.
TEST_F(SentenceOptions, TheNewsFormatStaysForLaterRetranslations) {
  // Static because the lambda below captures nothing; cleared because a static survives when the
  // test is repeated in one process.
  static std::vector<int> estilos;
  estilos.clear();
  SustituirPasosDePrueba({[](TArchivosDiccionario*, TRegGlobalIng* e) {
                            estilos.push_back(e->EstiloNoticias);
                          },
                          OrdenQueNoHaceNada});
  OracionDePrueba o;
  o.Palabra("I", {{.Letra = 'F'}});
  o.Palabra("am", {{.Letra = 'K'}});
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  Sobre(o);
  PonerFormatoDeNoticias(nullptr, s_, 1);
  // This second change says nothing about the style, yet its re-translation must still see 1,
  // which gives the two entries {1, 1}.
  PonerGeneroDelAutor(nullptr, s_, 0);
  EXPECT_EQ(estilos, (std::vector<int>{1, 1}));
  EXPECT_TRUE(EsFormatoDeNoticias(s_));
  EXPECT_EQ(s_->OpcionesDeAutor.Bytes[TOpcionesDeAutor::kEstilo], 1);
  EXPECT_EQ(E()->GeneroForzado[0], 2) << "the author's gender reaches \"I\"";
  EXPECT_EQ(ObtenerAutorMasculino(s_), 0);
}

TEST_F(SentenceOptions, ImperativeAndAdjectivalChangesWriteTheirMarks) {
  OracionDePrueba o;
  o.Palabra("open", {{.Letra = 'K'}});
  o.Confirmar(0, 'K', 0);
  Sobre(o);
  int32_t w = -1;
  EXPECT_FALSE(BuscarImperativoEnFrase(s_, w));
  // Mode 3 is what makes the search succeed. Switching on turns the letter from K to X and the
  // mode from 3 to 2; switching off brings back K and 3, the state in which the search found the
  // verb.
  PonerModoImperativoPrimeraAcepcion(E(), 0, 3);
  ASSERT_TRUE(BuscarImperativoEnFrase(s_, w));
  PonerImperativo(nullptr, s_, 1);
  EXPECT_EQ(E()->LetraLexica[0], 'X');
  EXPECT_EQ(E()->AcepcionPreseleccionada[0], 255);
  EXPECT_EQ(RegistroDeAcepcion(E(), 0, 0)->ModoImperativo, 2);
  PonerImperativo(nullptr, s_, 0);
  EXPECT_EQ(E()->LetraLexica[0], 'K');
  EXPECT_EQ(E()->AcepcionPreseleccionada[0], 250);
  EXPECT_EQ(RegistroDeAcepcion(E(), 0, 0)->ModoImperativo, 3);

  E()->IndicadorDePasada1 = 1;
  EXPECT_TRUE(HayOpcionAdjetival3(s_));
  // The handle's value is 2 for on and 1 for off, and one of the two pass flags in the state is
  // set while the other is cleared: (1, 0), then (0, 1).
  PonerAdjetival3(nullptr, s_, 1);
  EXPECT_EQ((std::vector<int>{s_->ValorAdjetival3, E()->IndicadorDePasada2,
                              E()->IndicadorDePasada3}),
            (std::vector<int>{2, 1, 0}));
  PonerAdjetival3(nullptr, s_, 0);
  EXPECT_EQ((std::vector<int>{s_->ValorAdjetival3, E()->IndicadorDePasada2,
                              E()->IndicadorDePasada3}),
            (std::vector<int>{1, 0, 1}));
  EXPECT_FALSE(HayOpcionAdjetival1(s_)) << "no rule offers it yet";
  EXPECT_FALSE(HayOpcionFormatoDeNoticias(s_));
  EXPECT_FALSE(PuedeMoverFrase(s_));
}

TEST_F(SentenceOptions, TheProperNameReadingSwitchesEachTime) {
  OracionDePrueba o;
  o.Palabra("Bill", {{.Letra = 'H', .Traduccion = "factura"},
                     {.Letra = 'H', .Traduccion = "Bill", .Subcategoria = 5,
                      .PosicionTraduccion = -1,
                      .Ajustar = [](TRegAcepcion& r) { r.NombrePropio = 1; }}});
  o.Confirmar(0, 'H', 0);
  Sobre(o);
  // Now both senses carry NombrePropio, yet the check below is false while sense 0 is chosen, so
  // the mark alone does not make the current reading a proper name.
  CambiarCampoDeAcepcion(E(), 0, 0, [](TRegAcepcion& r) { r.NombrePropio = 1; });
  int32_t w = -1;
  ASSERT_TRUE(BuscarNombrePropioEnFrase(s_, w));
  EXPECT_FALSE(EsNombrePropioPalabra(s_));
  PonerNombrePropio(nullptr, s_);
  EXPECT_EQ(E()->AcepcionPreseleccionada[0], 1);
  // The call only preselects sense 1, and the replaced parse does not commit it. Without this line
  // the next call would still start from sense 0.
  E()->AcepcionElegida[0] = 1;  // what the parse commits
  EXPECT_TRUE(EsNombrePropioPalabra(s_));
  PonerNombrePropio(nullptr, s_);
  EXPECT_EQ(E()->AcepcionPreseleccionada[0], 0);
}

TEST_F(SentenceOptions, NothingActsWithoutASelectionOrOnASpanishHandle) {
  OracionDePrueba o;
  o.Palabra("you", {{.Letra = 'F'}});
  o.Confirmar(0, 'F', 0);
  Sobre(o);
  // The word stays selected; taking away the category is enough to make the searches fail and the
  // setters write nothing.
  s_->CategoriaElegida = -1;
  // Starts at 7 so that the -1 below proves that a failed search still writes its output.
  int32_t w = 7;
  EXPECT_FALSE(BuscarPalabraDeGeneroAmbiguo(s_, w));
  EXPECT_EQ(w, -1);
  EXPECT_FALSE(HayPronombreYouEnFrase(s_));
  PonerNumeroDelAutor(nullptr, s_, 0);
  PonerGeneroDeSustantivo(nullptr, s_, 0);
  EXPECT_EQ(E()->NumeroForzado[0], 0);
  EXPECT_EQ(E()->GeneroForzado[0], 0);
  EXPECT_EQ(DejarPalabraSinTraducir(nullptr, s_), -1);
  EXPECT_EQ(gRetraducciones, 0);
  PonerModoDeTraduccion(nullptr, s_, 0, 1);
  EXPECT_EQ(s_->Modo, 0) << "the mode needs only a handle";
  EXPECT_EQ(gRetraducciones, 1);

  EXPECT_FALSE(EsFormatoDeNoticias(nullptr));
  EXPECT_EQ(ObtenerAutorSingular(nullptr), 0);
  EXPECT_FALSE(BuscarHaveEnFrase(nullptr, w));
  PonerGeneroDelAutor(nullptr, nullptr, 0);
}

TEST_F(SentenceOptions, SpanishHandlesTakeOnlyTheAuthorRows) {
  int32_t resultado = 0;
  TSesionOracion* s = CrearSesionYTraducir(nullptr, "estoy cansado", '.', 0, 0x0101, 1, 0, 0, 0,
                                           0, 0, 0, 0, 2, TContextoOracion(), resultado, nullptr);
  // The selection is made by hand so that the refusals below come from the Spanish direction and
  // not from a missing choice.
  s->PalabraElegida = 0;
  s->CategoriaElegida = 0;
  auto* esp = static_cast<TRegGlobalEsp*>(s->Estado);
  EXPECT_TRUE(HayPrimeraPersonaEnFrase(s));
  PonerNumeroDelAutor(nullptr, s, 0);
  PonerGeneroDelAutor(nullptr, s, 0);
  EXPECT_EQ(esp->AutorSingular, 0);
  EXPECT_EQ(esp->AutorMasculino, 0);
  int32_t w = 7;
  EXPECT_FALSE(BuscarTiempoVerbalEnFrase(s, w));
  EXPECT_EQ(w, -1);
  EXPECT_FALSE(HayPronombreYouEnFrase(s));
  TContextoOracion c;
  TerminarSesion(s, c);
}

// Over the fixture dictionary: "bank" kept untranslated, and an idiom split
// into its words.
class SentenceOptionsOverTheDictionary : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(diccionario_.Abierto()); }
  // The handle goes into s_ for TearDown to end, so a test calls this once.
  TSesionOracion* Traducir(const char* texto) {
    int32_t resultado = 0;
    s_ = CrearSesionYTraducir(diccionario_.Contexto(), texto, '.', 1, 0x0101, 1, 0, 0, 0, 0, 0,
                              0, 0, 2, TContextoOracion(), resultado, nullptr);
    return s_;
  }
  void TearDown() override {
    TContextoOracion c;
    TerminarSesion(s_, c);
  }
  DiccionarioDePrueba diccionario_;
  TSesionOracion* s_ = nullptr;
};

TEST_F(SentenceOptionsOverTheDictionary, AWordKeptUntranslatedShowsItsOwnText) {
  Traducir("The bank is old");
  s_->PalabraElegida = 1;
  s_->CategoriaElegida = 0;
  auto* e = static_cast<TRegGlobalIng*>(s_->Estado);
  EXPECT_EQ(DejarPalabraSinTraducir(diccionario_.Contexto(), s_), 1);
  const TColeccion* acepciones = AcepcionesDePalabra(e, 1);
  // The untranslated reading is appended, so it is the last sense. Its token list holds source
  // token 1, "bank", and is closed by kSinToken.
  const TRegAcepcion* nueva = RegistroDeAcepcion(e, 1, acepciones->Count - 1);
  EXPECT_EQ(nueva->Subcategoria, 5);
  EXPECT_EQ(nueva->TokensCubiertos[0], 1);
  EXPECT_EQ(nueva->TokensCubiertos[1], kSinToken);
  EXPECT_EQ(e->LetraLexica[1], 'H');
  EXPECT_NE(TraduccionDeSesion(diccionario_.Contexto(), s_).find("bank"), std::string::npos)
      << TraduccionDeSesion(diccionario_.Contexto(), s_);
}

TEST_F(SentenceOptionsOverTheDictionary, ASplitIdiomGivesItsWordsBack) {
  Traducir("The ice cream is cold");
  auto* e = static_cast<TRegGlobalIng*>(s_->Estado);
  ASSERT_NE(TraduccionDeSesion(diccionario_.Contexto(), s_).find("helado"), std::string::npos);
  // The selection is on "The", word 0, while the idiom is found at word 1: the search goes over
  // the sentence and is not tied to the selected word.
  s_->PalabraElegida = 0;
  s_->CategoriaElegida = 0;
  int32_t w = -1;
  ASSERT_TRUE(BuscarModismoLiteralEnFrase(s_, w)) << "ice cream is read as one word";
  EXPECT_EQ(w, 1);
  SepararModismo(diccionario_.Contexto(), s_);
  const std::string traduccion = TraduccionDeSesion(diccionario_.Contexto(), s_);
  // A blank letter marks a word that another one absorbed; after the split "cream" must have a
  // letter of its own again.
  EXPECT_NE(e->LetrasAsignadas[2], ' ') << traduccion;
  EXPECT_NE(traduccion.find("crema"), std::string::npos) << traduccion;
  EXPECT_FALSE(BuscarModismoLiteralEnFrase(s_, w));
}

// A verb idiom split by the user stays split: the re-translation's verb
// rules do not join it again.
TEST_F(SentenceOptionsOverTheDictionary, ASplitVerbIdiomStaysSplit) {
  Traducir("He will kick the bucket");
  ASSERT_NE(TraduccionDeSesion(diccionario_.Contexto(), s_).find("estirar"), std::string::npos)
      << TraduccionDeSesion(diccionario_.Contexto(), s_);
  s_->PalabraElegida = 0;
  s_->CategoriaElegida = 0;
  int32_t w = -1;
  ASSERT_TRUE(BuscarModismoLiteralEnFrase(s_, w)) << "kick the bucket is read as one word";
  SepararModismo(diccionario_.Contexto(), s_);
  const std::string traduccion = TraduccionDeSesion(diccionario_.Contexto(), s_);
  // As an idiom the phrase gave "estirar"; read word by word it gives "patear" and "cubo".
  // Checking both sides shows that the idiom went and its words came back.
  EXPECT_EQ(traduccion.find("estirar"), std::string::npos) << traduccion;
  EXPECT_NE(traduccion.find("patear"), std::string::npos) << traduccion;
  EXPECT_NE(traduccion.find("cubo"), std::string::npos) << traduccion;
  EXPECT_FALSE(BuscarModismoLiteralEnFrase(s_, w));
}

}  // namespace
}  // namespace parlino
