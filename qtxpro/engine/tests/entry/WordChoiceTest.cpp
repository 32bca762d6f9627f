/*
 * Checks the path a user takes through a word's alternatives: a word is selected by index or by
 * text offset, its categories are prepared, the meanings of a category are listed, one meaning is
 * chosen, and one of its translations is applied, which re-translates the sentence. The stages
 * leave their results in the session handle for the next one, so the calls have to come in that
 * order. Sentences are translated over the test dictionary, or built by hand where a test needs
 * exact senses. The rest covers word positions, stepping between words, stopped re-translations,
 * null handles and the forms shown in the grammar window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/DLLList.h"
#include "qtxpro/engine/core/CycleGuard.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/english_spanish/word_order/AlternativeMeanings.h"
#include "qtxpro/engine/entry/EngineEntry.h"
#include "qtxpro/engine/entry/SentenceOptions.h"
#include "qtxpro/engine/entry/WordChoice.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::DiccionarioDePrueba;
using prueba::OracionDePrueba;

// A handle over a translated sentence, ended with the test.
struct Sesion {
  TSesionOracion* s = nullptr;
  Sesion(TArchivosDiccionario* contexto, const char* texto, uint8_t direccion = 1) {
    int32_t resultado = 0;
    s = CrearSesionYTraducir(contexto, texto, '.', direccion, 0x0101, 1, 0, 0, 0, 0, 0, 0, 0, 2,
                             TContextoOracion(), resultado, nullptr);
  }
  // Takes the state out of the builder, so the sentence must be finished before this and is
  // changed only through e() afterwards.
  explicit Sesion(OracionDePrueba& o) { s = CrearSesionIngles(o.Soltar(), 1, 1, 1, 0, 0x0101); }
  // Ends the handle on leaving the scope, also when an ASSERT returns early. One Sesion owns one
  // handle, so it must not be copied.
  ~Sesion() {
    TContextoOracion c;
    TerminarSesion(s, c);
  }
  // Valid for a session with direction 1; with direction 0 the source is Spanish and the state has
  // another type.
  TRegGlobalIng* e() const { return static_cast<TRegGlobalIng*>(s->Estado); }
};

class WordChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(diccionario_.Abierto());
    // The callback holds this fixture's address, so TearDown has to clear it before the fixture is
    // destroyed.
    PonerInformeDeAlternativas([this](const char* m, const char*) { mensajes_.push_back(m); });
  }
  void TearDown() override {
    PonerInformeDeAlternativas({});
    // Some tests replace the parse; dropping the replacement lets the next test translate its
    // sentence for real.
    SustituirPasosDePrueba({});
  }
  TArchivosDiccionario* Ctx() { return diccionario_.Contexto(); }

  // The word whose source token is `token`, selected as a click on it.
  void Clic(TSesionOracion* s, const std::string& token) {
    const std::string fuente = TextoFuenteDeSesion(s);
    // Finds the first match, even inside a longer word, so the token has to be unambiguous from
    // the start of the sentence.
    const std::size_t p = fuente.find(token);
    ASSERT_NE(p, std::string::npos) << token << " in " << fuente;
    ElegirPalabraPorPosicionDeTexto(Ctx(), s, static_cast<uint32_t>(p), 1);
  }
  // The meaning items of the selected word's own category.
  std::vector<std::string> Significados(TSesionOracion* s, uint8_t inglesas) {
    std::array<int16_t, 12> categorias{};
    // Preparing comes first because the listing below works on the categories it leaves in the
    // handle. With inglesas at 1 the items are headwords such as "shore", with 0 translations such
    // as "orilla".
    PrepararAlternativasDePalabra(Ctx(), s, categorias);
    const int32_t n = ConstruirAlternativasDeCategoria(Ctx(), s, inglesas);
    std::vector<std::string> v;
    for (int32_t i = 0; i < n; ++i) {
      std::string t;
      uint8_t actual = 0;
      uint8_t marca = 0;
      ObtenerTextosDeAlternativa(Ctx(), s, i, inglesas, 1, t, 100, actual, marca, {});
      v.push_back(t);
    }
    return v;
  }
  int32_t Indice(const std::vector<std::string>& v, const std::string& t) {
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (v[i] == t) return static_cast<int32_t>(i);
    }
    // Not a fatal failure: the test is marked as failed but goes on with -1.
    ADD_FAILURE() << t << " is not listed";
    return -1;
  }
  // Lists the translations of the meaning last given to ElegirAlternativa, so that call comes
  // first. A descriptor of 1 asks for the reading back in parentheses where there is one to show.
  std::vector<std::string> Traducciones(TSesionOracion* s, uint8_t descriptor = 0,
                                        uint8_t sinonimo = 0) {
    std::vector<std::string> v;
    for (int32_t i = 0; i < ContarTraducciones(s); ++i) {
      std::string t;
      uint8_t usada = 0;
      ObtenerTextoDeTraduccion(Ctx(), s, i, t, 100, usada, descriptor, sinonimo);
      v.push_back(t);
    }
    return v;
  }

  DiccionarioDePrueba diccionario_;
  std::vector<std::string> mensajes_;
};

TEST_F(WordChoice, AnOffsetSelectsTheWordOfTheTokenAfterIt) {
  Sesion bank(Ctx(), "The bank is old");
  ASSERT_NE(bank.s, nullptr);
  ElegirPalabraPorPosicionDeTexto(Ctx(), bank.s, 3, 1);  // the blank after "The"
  EXPECT_EQ(ObtenerPalabraElegida(bank.s), 1);
  // Offset 9 falls on "is", which is word 2, so getting word 0 shows that the position bits do not
  // count once the top bit is set.
  ElegirPalabraPorPosicionDeTexto(Ctx(), bank.s, 0x80000000u | 9, 1);
  EXPECT_EQ(ObtenerPalabraElegida(bank.s), 0) << "the top bit takes the first token";
  ElegirPalabra(bank.s, 2);
  ElegirPalabraPorPosicionDeTexto(Ctx(), bank.s, 500, 1);
  EXPECT_EQ(ObtenerPalabraElegida(bank.s), 2) << "past the English text nothing changes";
  ElegirPalabra(bank.s, 99);
  EXPECT_EQ(ObtenerPalabraElegida(bank.s), 2);

  Sesion carta(Ctx(), "Leo la carta", 0);
  ElegirPalabra(carta.s, 0);
  // Unlike the English case above, an offset past the end gives -1 here and does not keep word 0.
  ElegirPalabraPorPosicionDeTexto(Ctx(), carta.s, 200, 1);
  EXPECT_EQ(ObtenerPalabraElegida(carta.s), -1) << "past the Spanish text the selection clears";
}

// Each word's offsets in both texts, fed back, select the word itself.
TEST_F(WordChoice, EveryWordIsFoundAgainByItsOwnOffsets) {
  for (const char* texto : {"The bank is old", "The teacher kicks the bucket",
                            "The old man walked along the bank of the river",
                            "I like the teacher", "The dog is in the house"}) {
    SCOPED_TRACE(texto);
    Sesion sesion(Ctx(), texto);
    const int32_t n = ContarPalabrasDeOracion(sesion.e());
    for (int32_t w = 0; w < n; ++w) {
      // A blank letter marks a word that another one absorbed, so it cannot be selected by itself.
      if (sesion.e()->LetrasAsignadas[w] == ' ') continue;
      std::array<int16_t, 30> a{}, b{}, c{}, d{};
      ObtenerPosicionesDePalabraEnTextos(Ctx(), sesion.s, w, a, b, c, d);
      ASSERT_GE(a[0], 0) << "word " << w;
      // Moves the selection away first; otherwise a lookup that changes nothing could pass on the
      // selection left by an earlier step.
      ElegirPalabra(sesion.s, 0);
      // b[0] is the last character of the word's first token, so the lookup must accept an offset
      // inside a token and not only at its start.
      ElegirPalabraPorPosicionDeTexto(Ctx(), sesion.s, static_cast<uint32_t>(b[0]), 1);
      EXPECT_EQ(ObtenerPalabraElegida(sesion.s), w) << "source, word " << w;
      if (c[0] < 0) continue;  // no unit of its own
      ElegirPalabra(sesion.s, 0);
      ElegirPalabraPorPosicionDeTexto(Ctx(), sesion.s, static_cast<uint32_t>(c[0]), 0);
      EXPECT_EQ(ObtenerPalabraElegida(sesion.s), w) << "translation, word " << w;
    }
  }
}

// A multiword sense covers more tokens than a small array holds: the arrays
// are filled up to their size - 1 and closed, nothing written past them.
TEST_F(WordChoice, PositionsOfAMultiwordSenseStayWithinTheArrays) {
  OracionDePrueba o;
  o.Palabra("kick", {{.Letra = 'K', .Traduccion = "estirar la pata", .PalabrasExtra = 2}}, 'K');
  o.Palabra("the", {{.Letra = 'I', .Traduccion = "el"}});
  o.Palabra("bucket", {{.Letra = 'H', .Traduccion = "cubo"}});
  o.Confirmar(0, 'K', 0);
  o.Absorber(1);
  o.Absorber(1);
  Sesion sesion(o);

  std::array<int16_t, 30> a{}, b{}, c{}, d{};
  ObtenerPosicionesDePalabraEnTextos(Ctx(), sesion.s, 0, a, b, c, d);
  // Pairs of start and inclusive end: "kick" is 0 to 3, "the" 5 to 7, "bucket" 9 to 14, then -1
  // closes both lists.
  EXPECT_EQ((std::vector<int16_t>{a[0], b[0], a[1], b[1], a[2], b[2], a[3], b[3]}),
            (std::vector<int16_t>{0, 3, 5, 7, 9, 14, -1, -1}));
  EXPECT_EQ((std::vector<int16_t>{c[0], d[0], c[1], d[1]}), (std::vector<int16_t>(4, -1)))
      << "no unit of its own in the translation";

  // The 7s show which cells were written. A span of 3 over pa has room for the starts 0 and 5 and
  // the end mark, so the third token is dropped and the fourth cell keeps its 7.
  std::array<int16_t, 4> pa{7, 7, 7, 7}, pb{7, 7, 7, 7}, pc{7, 7, 7, 7}, pd{7, 7, 7, 7};
  ObtenerPosicionesDePalabraEnTextos(Ctx(), sesion.s, 0, std::span(pa).first(3),
                                     std::span(pb).first(3), std::span(pc).first(1),
                                     std::span(pd).first(1));
  EXPECT_EQ((std::vector<int16_t>{pa[0], pa[1], pa[2], pa[3]}),
            (std::vector<int16_t>{0, 5, -1, 7}));
  EXPECT_EQ(pb[2], -1);
  EXPECT_EQ(pc[0], -1) << "an array of one holds only the end mark";
  EXPECT_EQ(pc[1], 7);

  // A negative word index gives empty lists. The arrays a and b still held offsets from the first
  // call, so their marks are newly written here.
  ObtenerPosicionesDePalabraEnTextos(Ctx(), sesion.s, -1, a, b, c, d);
  EXPECT_EQ((std::vector<int16_t>{a[0], b[0], c[0], d[0]}), (std::vector<int16_t>(4, -1)));
}

TEST_F(WordChoice, NavigationSkipsWordsAVerbAbsorbed) {
  OracionDePrueba o;
  o.Palabra("they", {{.Letra = 'F'}});
  o.Palabra("kick", {{.Letra = 'K', .PalabrasExtra = 2}});
  o.Palabra("the", {{.Letra = 'I'}});
  o.Palabra("bucket", {{.Letra = 'H'}});
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  Sesion sesion(o);
  TRegGlobalIng* e = sesion.e();
  // Blank letters make "the" and "bucket" part of the verb while they stay in the sentence, which
  // is the case that stepping must skip.
  e->LetrasAsignadas[2] = ' ';
  e->LetrasAsignadas[3] = ' ';

  ElegirPalabra(sesion.s, 0);
  EXPECT_EQ(BuscarPalabraSiguiente(sesion.s, 0), 1);
  ElegirPalabra(sesion.s, 1);
  // From word 1 only absorbed words follow. With 0 the answer is then the current word, with 1 it
  // is -1.
  EXPECT_EQ(BuscarPalabraSiguiente(sesion.s, 0), 1) << "the end is reached inside the verb";
  EXPECT_EQ(BuscarPalabraSiguiente(sesion.s, 1), -1);
  EXPECT_EQ(BuscarPalabraPrevia(sesion.s), 0);
  ElegirPalabra(sesion.s, 0);
  EXPECT_EQ(BuscarPalabraPrevia(sesion.s), -1);
  EXPECT_EQ(BuscarPalabraSiguiente(nullptr, 0), 0);
}

TEST_F(WordChoice, AMeaningWithoutAHeadwordIsNamedNotBlank) {
  Sesion o(Ctx(), "I have a red car.");
  ASSERT_NE(o.s, nullptr);
  Clic(o.s, "I ");
  const std::vector<std::string> meanings = Significados(o.s, 1);
  ASSERT_FALSE(meanings.empty());
  for (const std::string& m : meanings) EXPECT_FALSE(m.empty());
  // "Null" is literal text, not a null pointer: it is what the list shows for the meaning that has
  // no headword.
  EXPECT_NE(std::find(meanings.begin(), meanings.end(), "Null"), meanings.end());
}

TEST_F(WordChoice, BankListsItsMeaningsAndTheirTranslations) {
  Sesion sesion(Ctx(), "The bank is old");
  ElegirPalabra(sesion.s, 1);
  std::array<int16_t, 12> categorias{};
  // Returns 0 here and -1 without a handle. The output list is closed by -1, so "bank" has
  // category 7 alone, and the handle keeps that category for the calls that follow.
  EXPECT_EQ(PrepararAlternativasDePalabra(Ctx(), sesion.s, categorias), 0);
  EXPECT_EQ(categorias[0], 7);
  EXPECT_EQ(categorias[1], -1);
  EXPECT_EQ(sesion.s->Categorias[0], 7);

  const std::vector<std::string> ingles = Significados(sesion.s, 1);
  EXPECT_EQ(ingles, (std::vector<std::string>{"bank", "shore"}));
  EXPECT_EQ(Significados(sesion.s, 0), (std::vector<std::string>{"banco", "orilla"}));

  // The index was found in the English list, though the Spanish one was built last. It still fits
  // because both name the meanings in the same order: "bank" with "banco", "shore" with "orilla".
  ElegirAlternativa(Ctx(), sesion.s, Indice(ingles, "shore"));
  EXPECT_EQ(Traducciones(sesion.s), (std::vector<std::string>{"orilla"}));
  // "orilla" reads back first as "bank", the meaning's own headword: no
  // descriptor.
  EXPECT_EQ(Traducciones(sesion.s, 1), (std::vector<std::string>{"orilla"}));
}

// A descriptor is the translation's first translation back, only when it is
// not the meaning's headword; with the best-synonym flag, the synonym.
TEST_F(WordChoice, ADescriptorNamesWhatTheTranslationReadsBackAs) {
  TItemTraduccion orilla;
  orilla.Texto = "orilla";
  {
    ListaDeBusqueda l(BuscarPalabraLista(Ctx(), 0, "orilla", 0, 0, 0));
    TRegistroPalabra r;
    ASSERT_TRUE(l.lista != nullptr && l.lista->GetRecord(0, r));
    orilla.Posicion = r.Posicion;
  }
  struct Caso {
    const char* titulo;
    uint8_t sinonimo;
    const char* esperado;
  };
  // "orilla" reads back as "bank". Under the title "shore" that differs and is added in
  // parentheses; under "BANK" it is the same word, letter case aside, so nothing is added. Both
  // rows leave the synonym flag at 0.
  for (const Caso& c : {Caso{"shore", 0, "orilla (bank)"}, Caso{"BANK", 0, "orilla"}}) {
    TItemAlternativa alternativa;
    std::copy_n(c.titulo, std::strlen(c.titulo), alternativa.Registro.Palabra);
    std::string texto = "orilla";
    AgregarTraduccionEntreParentesis(Ctx(), &alternativa, &orilla, 0, c.sinonimo, 1, texto, 0);
    EXPECT_EQ(texto, c.esperado) << c.titulo;
  }
}

TEST_F(WordChoice, ChoosingATranslationRetranslatesWithIt) {
  Sesion sesion(Ctx(), "The bank is old");
  Clic(sesion.s, "bank");
  const std::vector<std::string> ingles = Significados(sesion.s, 1);
  ElegirAlternativa(Ctx(), sesion.s, Indice(ingles, "shore"));
  ASSERT_EQ(ContarTraducciones(sesion.s), 1);
  uint8_t primera = 9;
  uint8_t segunda = 9;
  ElegirTraduccionAlternativa(Ctx(), sesion.s, 0, primera, segunda);
  EXPECT_NE(TraduccionDeSesion(Ctx(), sesion.s).find("orilla"), std::string::npos)
      << TraduccionDeSesion(Ctx(), sesion.s);
  EXPECT_EQ(sesion.s->TraduccionAplicada, 0);
}

// An adjective's second translation, chosen, re-translates with it.
TEST_F(WordChoice, TheSecondTranslationOfLightIsUsedWhenChosen) {
  Sesion sesion(Ctx(), "The book is light");
  // The sentence must start with "ligero", or finding "claro" at the end would not show that the
  // choice did anything.
  ASSERT_NE(TraduccionDeSesion(Ctx(), sesion.s).find("ligero"), std::string::npos)
      << TraduccionDeSesion(Ctx(), sesion.s);
  Clic(sesion.s, "light");
  const std::vector<std::string> ingles = Significados(sesion.s, 1);
  ElegirAlternativa(Ctx(), sesion.s, Indice(ingles, "light"));
  ASSERT_EQ(Traducciones(sesion.s), (std::vector<std::string>{"ligero", "claro"}));
  uint8_t primera = 9;
  uint8_t segunda = 9;
  // Index 1 in {"ligero", "claro"} is "claro"; the sentence must gain it and lose "ligero".
  ElegirTraduccionAlternativa(Ctx(), sesion.s, 1, primera, segunda);
  const std::string traduccion = TraduccionDeSesion(Ctx(), sesion.s);
  EXPECT_NE(traduccion.find("claro"), std::string::npos) << traduccion;
  EXPECT_EQ(traduccion.find("ligero"), std::string::npos) << traduccion;
}

// Keeping the chosen sense re-translates once and clears Retraducir, so the
// next change only writes its override until the window sets it again.
TEST_F(WordChoice, KeepingTheChosenSenseRetranslatesOnce) {
  static int analisis = 0;
  Sesion sesion(Ctx(), "The bank is old");
  analisis = 0;
  // The sentence was translated with the real parse first; replacing it only now means that the
  // counter sees later re-translations alone.
  SustituirPasosDePrueba({[](TArchivosDiccionario*, TRegGlobalIng*) { ++analisis; }, nullptr});
  ElegirPalabra(sesion.s, 1);
  std::array<int16_t, 12> categorias{};
  PrepararAlternativasDePalabra(Ctx(), sesion.s, categorias);
  uint8_t primera = 9;
  uint8_t segunda = 9;
  // kConservarAcepcion goes where a translation index would. No meaning list was built for it: it
  // keeps the sense the word already has, whose index ends up in AcepcionGuardada.
  ElegirTraduccionAlternativa(Ctx(), sesion.s, kConservarAcepcion, primera, segunda);
  EXPECT_EQ(analisis, 1);
  EXPECT_EQ(PuedeRetraducirSesion(sesion.s), 0);
  EXPECT_EQ(sesion.s->AcepcionGuardada, sesion.e()->AcepcionElegida[1]);

  // The override is written at once, 2 for the argument 0, but the count stays at 1. After
  // PonerRetraducir the same call takes it to 2.
  PonerGeneroDeSustantivo(Ctx(), sesion.s, 0);
  EXPECT_EQ(sesion.e()->GeneroForzado[1], 2);
  EXPECT_EQ(analisis, 1) << "no re-translation while Retraducir is 0";
  PonerRetraducir(sesion.s, 1);
  PonerGeneroDeSustantivo(Ctx(), sesion.s, 0);
  EXPECT_EQ(analisis, 2);
}

// A pick that matches none of the word's senses gets a new sense, which is
// chosen; the translation must then show it, although the pick reports
// that it was not found.
TEST_F(WordChoice, APickOutsideTheSensesIsInsertedAndShown) {
  Sesion sesion(Ctx(), "The bank is old");
  ElegirPalabra(sesion.s, 1);
  std::array<int16_t, 12> categorias{};
  PrepararAlternativasDePalabra(Ctx(), sesion.s, categorias);
  // The entry of a different noun, so that it matches no sense of "bank".
  const TRegistroPalabra registro =
      prueba::EntradaInglesa(Ctx(), "teacher", &TRegistroPalabra::ParteDeLaOracion);
  // Counted before the call, because the inserted sense shows as a longer list while aplicada
  // still reports 0.
  const int32_t antes = AcepcionesDePalabra(sesion.e(), 1)->Count;
  int32_t w = 1;
  uint8_t aplicada = 9;
  uint8_t segunda = 9;
  AplicarTraduccionElegida(Ctx(), sesion.s, registro, w, -1, "profesor", registro.Traduccion,
                           aplicada, segunda);
  EXPECT_EQ(aplicada, 0);
  ASSERT_GT(AcepcionesDePalabra(sesion.e(), w)->Count, antes);
  EXPECT_NE(TraduccionDeSesion(Ctx(), sesion.s).find("profesor"), std::string::npos)
      << TraduccionDeSesion(Ctx(), sesion.s);
}

// A re-translation the cycle guard stops keeps the partial output in target
// order and code 25; a completed one clears it; anything else raised passes
// to the caller (the analysis over the handle catches it).
TEST_F(WordChoice, AStoppedRetranslationKeepsItsPartialOutput) {
  static bool ordenada = false;
  Sesion sesion(Ctx(), "The bank is old");
  ElegirPalabra(sesion.s, 1);
  std::array<int16_t, 12> categorias{};
  // The gender call does nothing without a chosen category, so the word is prepared first.
  PrepararAlternativasDePalabra(Ctx(), sesion.s, categorias);

  ordenada = false;
  // The parse throws before it finishes, and the ordering step must run all the same; ordenada
  // records that it did.
  SustituirPasosDePrueba({[](TArchivosDiccionario*, TRegGlobalIng*) { throw ExcepcionDeCiclado(); },
                          [](TArchivosDiccionario*, TRegGlobalIng*) { ordenada = true; }});
  PonerGeneroDeSustantivo(Ctx(), sesion.s, 0);
  EXPECT_TRUE(ordenada);
  EXPECT_EQ(sesion.s->CodigoDeFallo, kResultadoCiclado);
  EXPECT_EQ(sesion.s->SalidaParcial, 1);

  // A parse that finishes must wipe the code and the partial mark left by the previous call, or an
  // old failure would be reported for a complete result.
  SustituirPasosDePrueba({[](TArchivosDiccionario*, TRegGlobalIng*) {}, nullptr});
  PonerGeneroDeSustantivo(Ctx(), sesion.s, 1);
  EXPECT_EQ(sesion.s->CodigoDeFallo, kResultadoCorrecto);
  EXPECT_EQ(sesion.s->SalidaParcial, 0);

  SustituirPasosDePrueba({[](TArchivosDiccionario*, TRegGlobalIng*) {
                            throw std::runtime_error("parse");
                          },
                          nullptr});
  EXPECT_THROW(PonerGeneroDeSustantivo(Ctx(), sesion.s, 0), std::runtime_error);
}

TEST_F(WordChoice, WithoutAHandleEveryQueryIsNeutral) {
  EXPECT_EQ(ObtenerPalabraElegida(nullptr), 0);
  EXPECT_EQ(ContarPalabrasDeSesion(nullptr), 0);
  // Neutral does not always mean zero: the direction and Retraducir answer 1, and the category
  // answers 255.
  EXPECT_EQ(ObtenerDireccionDeSesion(nullptr), 1);
  EXPECT_EQ(PuedeRetraducirSesion(nullptr), 1);
  EXPECT_EQ(ObtenerCategoriaDePalabraElegida(nullptr), 255);
  EXPECT_TRUE(PalabraSinNombrePropio(nullptr));
  EXPECT_EQ(ContarAlternativas(nullptr), 0);
  EXPECT_EQ(ContarTraducciones(nullptr), 0);
  // Filled with 5 so that the -1 proves the list is closed even when the call fails; a caller
  // reading up to the mark then finds no categories.
  std::array<int16_t, 3> c{5, 5, 5};
  EXPECT_EQ(PrepararAlternativasDePalabra(Ctx(), nullptr, c), -1);
  EXPECT_EQ(c[0], -1);
}

// The noun forms of the grammar window over hand-built senses: one word per
// row, its sense chosen, the forms asked in English and in Spanish.
TEST_F(WordChoice, NounFormsFollowTheChosenSenseAndTheOverrides) {
  struct Fila {
    const char* nombre;
    AcepcionDePrueba acepcion;
    uint8_t generoForzado;
    uint8_t ingles;
    std::array<std::string, 4> formas;  // singular, fem. singular, plural, fem. plural
    uint8_t numero;
    uint8_t genero;
  };
  // The sense as the rules left it: its translation inflected ("X" here),
  // the dictionary's form kept in TraduccionGuardada.
  auto traduccion = [](const char* guardada, uint8_t genero, uint8_t subcategoria = 0,
                       uint8_t numeroIngles = 0) {
    // Captures by copy, since the returned function runs after the parameters of this one are
    // gone.
    return [=](TRegAcepcion& r) {
      r.Traduccion.AssignPChar(guardada);
      r.GeneroTraduccion = genero;
      r.Subcategoria = subcategoria;
      r.NumeroIngles = numeroIngles;
      r.Categoria = 7;
    };
  };
  // In the first row the override 2 wins over the sense's gender 1. In the Spanish rows
  // GeneroTraduccion picks the cells: 2 fills the feminine pair with "casa" and "casas", 4 fills
  // all four for "profesor". Subcategory 5 leaves the plural of "Londres" empty, and English
  // number 2 does the same for "news".
  const std::vector<Fila> filas = {
      {"gender override, own number", {.Genero = 1, .Numero = 1, .Ingles = "house"}, 2, 1,
       {"house", "", "houses", ""}, 1, 2},
      {"houses in English", {.Genero = 2, .Numero = 2, .Ingles = "house",
                             .Ajustar = traduccion("casa", 2)}, 0, 1,
       {"house", "", "houses", ""}, 2, 2},
      {"casa: a feminine noun fills the feminine pair",
       {.Genero = 2, .Numero = 2, .Ingles = "house", .Ajustar = traduccion("casa", 2)}, 0, 0,
       {"", "casa", "", "casas"}, 2, 2},
      {"teacher: both genders",
       {.Genero = 1, .Numero = 1, .Ingles = "teacher", .Ajustar = traduccion("profesor", 4)}, 0,
       0, {"profesor", "profesora", "profesores", "profesoras"}, 1, 1},
      {"a proper name has its singular only",
       {.Numero = 1, .Ingles = "London", .Ajustar = traduccion("Londres", 1, 5)}, 0, 0,
       {"Londres", "", "", ""}, 1, 0},
      {"English number 2: no plural",
       {.Numero = 1, .Ingles = "news", .Ajustar = traduccion("noticia", 2, 0, 2)}, 0, 1,
       {"news", "", "", ""}, 1, 0},
  };
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.nombre);
    OracionDePrueba o;
    o.Palabra(f.acepcion.Ingles, {f.acepcion});
    o.Confirmar(0, 'H', 0);
    if (f.generoForzado != 0) o.Forzar(0, 255, f.generoForzado, 0);
    // Overwrites the inflected translation; an "X" in the result would mean that the forms were
    // built from it and not from the kept dictionary form.
    o.Sentido(0, 0).Traduccion.AssignPChar("X");
    Sesion sesion(o);
    // "x" and 9 are start values that no row expects, so an output left unwritten is caught.
    std::array<std::string, 4> formas{"x", "x", "x", "x"};
    uint8_t numero = 9;
    uint8_t genero = 9;
    ObtenerFormasParaGramatica(sesion.s, f.ingles, 0, formas[0], formas[1], formas[2], formas[3],
                               numero, genero);
    EXPECT_EQ(formas, f.formas);
    EXPECT_EQ(numero, f.numero);
    EXPECT_EQ(genero, f.genero);
  }
}

TEST_F(WordChoice, FormsOfASpanishSourceOrAWordOutOfRangeAreEmpty) {
  auto vacias = [&](TSesionOracion* s, int32_t w) {
    std::array<std::string, 4> n{"x", "x", "x", "x"};
    uint8_t numero = 9, genero = 9;
    ObtenerFormasParaGramatica(s, 0, w, n[0], n[1], n[2], n[3], numero, genero);
    EXPECT_EQ(n, (std::array<std::string, 4>{}));
    EXPECT_EQ(numero + genero, 0);
    uint8_t persona = 9, tiempo = 9, irregular = 9, impersonal = 9;
    std::array<std::string, 8> v;
    v.fill("x");
    ObtenerFormasVerbalesParaGramatica(Ctx(), s, 1, w, persona, tiempo, irregular, impersonal, v);
    EXPECT_EQ(v, (std::array<std::string, 8>{}));
    EXPECT_EQ(persona + tiempo + irregular + impersonal, 0);
  };
  // Word 2, "carta", exists, so the empty answer is due to the Spanish source. The calls after it
  // try an index too high, a negative one and no handle.
  Sesion carta(Ctx(), "Leo la carta", 0);
  vacias(carta.s, 2);
  Sesion casa(Ctx(), "The house is old");
  vacias(casa.s, 99);
  vacias(casa.s, -1);
  vacias(nullptr, 0);
}

TEST_F(WordChoice, VerbFormsConjugateTheSenseInItsTense) {
  OracionDePrueba o;
  o.Palabra("she", {{.Letra = 'F'}});
  o.Palabra("speaks", {{.Letra = 'K', .Traduccion = "hablar", .Subcategoria = 0, .Tiempo = 1,
                        .Persona = 3, .Ingles = "speak"}});
  o.Palabra("rains", {{.Letra = 'K', .Traduccion = "llover", .Subcategoria = 3, .Tiempo = 4,
                       .Persona = 3, .Ingles = "rain"}});
  // The rules inflect the translation; the dictionary's form stays kept.
  o.Sentido(1, 0).Traduccion.AssignPChar("habla");
  o.Sentido(2, 0).Traduccion.AssignPChar("llovera");
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  o.Confirmar(2, 'K', 0);
  Sesion sesion(o);
  uint8_t persona = 0, tiempo = 0, irregular = 9, impersonal = 9;
  std::array<std::string, 8> f;
  ObtenerFormasVerbalesParaGramatica(Ctx(), sesion.s, 1, 1, persona, tiempo, irregular,
                                     impersonal, f);
  EXPECT_EQ(persona, 3);
  EXPECT_EQ(tiempo, 1);
  EXPECT_EQ(irregular, 0);
  EXPECT_EQ(impersonal, 0);
  // Cells 1 to 6 are the persons, and 0 and 7 stay empty, so the person returned is also the index
  // of the form in use: 3 gives "speaks".
  EXPECT_EQ(f, (std::array<std::string, 8>{"", "speak", "speak", "speaks", "speak", "speak",
                                           "speak", ""}));
  ObtenerFormasVerbalesParaGramatica(Ctx(), sesion.s, 0, 1, persona, tiempo, irregular,
                                     impersonal, f);
  // The accented a is the single byte 0xE1, as in Latin-1, and not the two bytes of UTF-8.
  EXPECT_EQ(f, (std::array<std::string, 8>{"", "hablo", "hablas", "habla", "hablamos",
                                           "habl\xE1is", "hablan", ""}));
  // Word 2 is "rains": tense 4 turns its headword "rain" into "will rain" for person 3.
  ObtenerFormasVerbalesParaGramatica(Ctx(), sesion.s, 1, 2, persona, tiempo, irregular,
                                     impersonal, f);
  EXPECT_EQ(impersonal, 1) << "subcategory 3";
  EXPECT_EQ(tiempo, 4);
  EXPECT_EQ(f[3], "will rain");
}

}  // namespace
}  // namespace parlino
