/*
 * Tests the path from a word's senses to a replacement sense picked by the user, against a small
 * test dictionary. LlenarListaDeAlternativas gathers the entries behind the senses,
 * LlenarItemsDeAlternativas turns one category of them into items, LlenarItemsDeTraduccion lists
 * an entry's translations, and AplicarAlternativaElegida makes the pick the word's sense, with
 * InsertarAcepcionElegida also tested directly. The fixture holds the list and item tables that
 * these steps fill and pass on, and collects the reported messages, so that tests can compare them
 * exactly, including their order. Texts with accents are written as single Latin-1 bytes.
 */
#include <gtest/gtest.h>

#include <array>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "common/DLLList.h"
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/word_order/AlternativeMeanings.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"

// Allocations without exceptions fail while this is set, so that a test can
// show what the routines do when memory runs out.
namespace {
// One flag per thread, so setting it leaves the allocations of other threads alone.
thread_local bool tFallarSinExcepcion = false;
}  // namespace

// Replaces the nothrow form for the whole test program, which is why it stands at global scope.
// Memory still comes from the ordinary operator new, so the usual delete matches it. The catch is
// needed because an exception leaving a noexcept function would end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (tFallarSinExcepcion) return nullptr;
  try {
    return ::operator new(size);
  } catch (...) {
    return nullptr;
  }
}

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

using TMensajes = std::vector<std::pair<std::string, std::string>>;

// Each test gets its own open dictionary, empty list and empty item tables. Messages go to
// mensajes_ instead of the user, so a test that expects silence checks that it is empty.
class AlternativeMeanings : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(diccionario_.Abierto());
    PonerInformeDeAlternativas(
        [this](const char* mensaje, const char* titulo) { mensajes_.emplace_back(mensaje, titulo); });
    lista_.Registros = new TDLLList(0, true, false, false);
  }
  void TearDown() override {
    // The report function holds a pointer to this fixture, so it is taken out before the fixture
    // goes away. Otherwise a later message would write into a destroyed object.
    PonerInformeDeAlternativas({});
    TerminarListaDeBusqueda(lista_.Registros);
    // Goes over all 41 slots, including those still null because no fill reached them.
    for (TItemAlternativa*& item : alternativas_) LiberarItemAlternativa(item);
    for (TItemTraduccion*& item : traducciones_) LiberarItemTraduccion(item);
  }
  TArchivosDiccionario* Ctx() { return diccionario_.Contexto(); }

  // The English entry of that headword and part of speech.
  TRegistroPalabra Entrada(const char* palabra, uint8_t parte) {
    // Returns the first entry with that part of speech. A headword such as "bank" has two noun
    // entries, and the second can't be reached this way.
    ListaDeBusqueda l(BuscarPalabraLista(Ctx(), 1, palabra, 0, 0, 0));
    TRegistroPalabra r;
    for (int32_t k = 0; l.lista != nullptr && k < l.lista->Count(); ++k) {
      if (l.lista->GetRecord(k, r) && r.ParteDeLaOracion == parte) return r;
    }
    // The function returns a record, so a fatal ASSERT can't be used here. The test is marked as
    // failed and goes on with an empty record.
    ADD_FAILURE() << palabra << " has no entry of part of speech " << int{parte};
    return {};
  }
  // A sense of that entry as the lexical analysis makes it.
  AcepcionDePrueba Sentido(const char* palabra, uint8_t parte, const std::string& traduccion,
                           char letra, uint8_t extra = 0) {
    // The entry's real position ties the sense to the dictionary. Senses that tests build from
    // bare text carry a negative position instead, such as -1 or -113.
    const TRegistroPalabra e = Entrada(palabra, parte);
    AcepcionDePrueba a{.Letra = letra, .Traduccion = traduccion, .PalabrasExtra = extra,
                       .Ingles = palabra, .PosicionInglesa = e.Posicion};
    return a;
  }
  // The headwords of the list's alternatives with their entries' categories.
  std::vector<std::pair<std::string, int>> Alternativas() {
    std::vector<std::pair<std::string, int>> v;
    for (int32_t k = 0; k < lista_.Registros->Count(); ++k) {
      TRegistroPalabra r;
      lista_.Registros->GetRecord(k, r);
      // Registros and Entradas run in parallel: index k names the same alternative in both.
      v.emplace_back(std::string(TextoDePalabra(r)), lista_.Entradas[static_cast<std::size_t>(k)].Categoria);
    }
    return v;
  }
  std::vector<std::string> Textos(int32_t n) {
    std::vector<std::string> v;
    // The items are followed without a null check, so n must be the count that the last fill
    // returned.
    for (int32_t k = 0; k < n; ++k) v.push_back(alternativas_[static_cast<std::size_t>(k)]->Texto);
    return v;
  }

  prueba::DiccionarioDePrueba diccionario_;
  TListaDeAlternativas lista_;
  // Reused from one fill to the next within a test. What is left at the end is released in
  // TearDown.
  std::array<TItemAlternativa*, 41> alternativas_{};
  std::array<TItemTraduccion*, 41> traducciones_{};
  TMensajes mensajes_;
};

TEST_F(AlternativeMeanings, TheListTakesMultiwordSensesFirstAndEachEntryOnce) {
  OracionDePrueba o;
  // Both noun senses carry the position of the same "kick" entry, so together they give one
  // alternative. The verb phrase is the third sense but comes out first.
  const int32_t w = o.Palabra("kick", {Sentido("kick", PartOfSpeech::Noun, "patada", 'H'),
                                       Sentido("kick", PartOfSpeech::Noun, "puntapi\xE9", 'H'),
                                       Sentido("kick the bucket", PartOfSpeech::Verb, "estirar la pata",
                                               'J', 2)});
  // The phrase sense has 2 extra words, and these are the words it covers after "kick".
  o.Palabra("the", {{.Letra = 'I'}});
  o.Palabra("bucket", {{.Letra = 'H'}});
  LlenarListaDeAlternativas(Ctx(), o.Estado(), w, &lista_);
  // The noun sense gives no verb entry of its headword, even in the second pass.
  EXPECT_EQ(Alternativas(), (std::vector<std::pair<std::string, int>>{{"kick the bucket", 9},
                                                                      {"kick", 7}}));
  // These are flags and not counts: they show whether the list has an alternative of that
  // category.
  EXPECT_EQ(lista_.HayCategoria[PartOfSpeech::Verb], 1);
  EXPECT_EQ(lista_.HayCategoria[PartOfSpeech::Noun], 1);
  EXPECT_EQ(lista_.HayCategoria[PartOfSpeech::Adjective], 0);
  // Each alternative remembers the sense it came from.
  EXPECT_EQ(lista_.Entradas[1].Posicion, Entrada("kick", PartOfSpeech::Noun).Posicion);
}

TEST_F(AlternativeMeanings, AnAdjectiveSenseAlsoOffersTheNounEntryOfItsHeadword) {
  OracionDePrueba o;
  const int32_t w =
      o.Palabra("chemical", {Sentido("chemical", PartOfSpeech::Adjective, "qu\xEDmico", 'A')});
  LlenarListaDeAlternativas(Ctx(), o.Estado(), w, &lista_);
  // One adjective sense gives two alternatives here: category 7 for the noun entry and 0 for the
  // adjective. The noun comes first although the word itself has no noun sense.
  const TRegistroPalabra nombre = Entrada("chemical", PartOfSpeech::Noun);
  // In the order of the dictionary's entries.
  EXPECT_EQ(Alternativas(),
            (std::vector<std::pair<std::string, int>>{{"chemical", 7}, {"chemical", 0}}));
  EXPECT_EQ(lista_.Entradas[0].Posicion, nombre.Posicion) << "listed with its own position";
}

TEST_F(AlternativeMeanings, SensesBuiltFromTextStandForThemselvesUnderTheirOwnCategory) {
  OracionDePrueba o;
  const std::string larga = "una traducci\xF3n que pasa de los treinta caracteres";
  // The category of the first sense is 27 and is listed as 7, so the added 20 is dropped.
  std::vector<AcepcionDePrueba> sentidos{
      {.Letra = 'H', .Traduccion = larga, .PosicionInglesa = -113,
       .Ajustar = [](TRegAcepcion& r) { r.Categoria = PartOfSpeech::Noun + 20; }},
      {.Letra = 'K', .Traduccion = "cosa", .PosicionInglesa = -1}};
  // Further alternatives than the table holds are refused.
  for (int k = 0; k < 40; ++k) {
    // With the two senses above this makes 42, more than the table takes, so the count below stops
    // at kMaxAlternativas.
    sentidos.push_back({.Letra = 'C', .Traduccion = "t" + std::to_string(k), .PosicionInglesa = -1});
  }
  const int32_t w = o.Palabra("thing", sentidos);
  LlenarListaDeAlternativas(Ctx(), o.Estado(), w, &lista_);
  ASSERT_EQ(lista_.Registros->Count(), kMaxAlternativas);
  const auto v = Alternativas();
  // A record keeps 30 characters of the text. Here the cut falls right after "una traducción que
  // pasa de los".
  EXPECT_EQ(v[0], (std::pair<std::string, int>{larga.substr(0, 30), 7}));
  EXPECT_EQ(v[1], (std::pair<std::string, int>{"cosa", 9})) << "a conjugated verb counts as a verb";
  EXPECT_EQ(lista_.Entradas[0].Posicion, -113);
  EXPECT_EQ(lista_.HayCategoria[2], 1);
  EXPECT_EQ(lista_.HayCategoria[9], 1);

  // A refill starts afresh.
  OracionDePrueba otra;
  const int32_t x = otra.Palabra("kick", {Sentido("kick", PartOfSpeech::Noun, "patada", 'H')});
  LlenarListaDeAlternativas(Ctx(), otra.Estado(), x, &lista_);
  EXPECT_EQ(Alternativas().size(), 1u);
  // The verb flag was 1 after the first fill, so 0 shows that a refill clears the flags as well as
  // the records.
  EXPECT_EQ(lista_.HayCategoria[9], 0);
  // This sentence has one word, so position 5 is outside it. The list is emptied and doesn't keep
  // the alternatives of the earlier call.
  LlenarListaDeAlternativas(Ctx(), otra.Estado(), 5, &lista_);
  EXPECT_EQ(lista_.Registros->Count(), 0) << "a word outside the sentence has none";
}

TEST_F(AlternativeMeanings, ItemsShowTheEnglishMeaningOrTheFirstTranslation) {
  OracionDePrueba o;
  const int32_t w = o.Palabra(
      "kick", {Sentido("kick", PartOfSpeech::Noun, "patada", 'H'),
               Sentido("kick the bucket", PartOfSpeech::Verb, "estirar la pata", 'J', 2),
               {.Letra = 'H', .Traduccion = "", .PosicionInglesa = -1}});
  o.Palabra("the", {{.Letra = 'I'}});
  o.Palabra("bucket", {{.Letra = 'H'}});
  LlenarListaDeAlternativas(Ctx(), o.Estado(), w, &lista_);

  struct Caso {
    int32_t categoria;
    uint8_t sentido;
    std::vector<std::string> textos;
  };
  // With sentido 1 the items show the English headword, with 0 the translation. The sense with an
  // empty translation becomes "Null" in one and "Anulado" in the other, and a category without
  // alternatives gives no items.
  for (const Caso& c : {Caso{7, 1, {"kick", "Null"}}, Caso{7, 0, {"patada", "Anulado"}},
                        Caso{9, 1, {"kick the bucket"}}, Caso{0, 1, {}}}) {
    const int32_t n = LlenarItemsDeAlternativas(Ctx(), &lista_, c.categoria, alternativas_,
                                                c.sentido, 0, 1);
    EXPECT_EQ(Textos(n), c.textos) << "category " << c.categoria << " meaning " << int{c.sentido};
  }
  // The last fill (verbs) maps its one item to the alternative it shows.
  LlenarItemsDeAlternativas(Ctx(), &lista_, 9, alternativas_, 1, 0, 1);
  // The phrase stands first in the list, so item 0 of the verbs leads to entry 0. Item and entry
  // numbers differ in general: among the nouns, "kick" is item 0 but entry 1.
  EXPECT_EQ(lista_.ItemAEntrada[0], 0);
  EXPECT_EQ(alternativas_[0]->VariasPalabras, 1);
  EXPECT_EQ(alternativas_[1], nullptr) << "the items of the earlier fill were released";

  std::string texto;
  // With a limit of 5, "kick the bucket" comes out as "kick", without the space that is its fifth
  // character.
  ObtenerTextoItemAlternativa(alternativas_[0], texto, 5);
  EXPECT_EQ(texto, "kick");
  ObtenerTextoItemAlternativa(nullptr, texto, 5);
  EXPECT_EQ(texto, "kick") << "a null item changes nothing";
}

TEST_F(AlternativeMeanings, TranslationItemsListEveryTranslationOfTheEntry) {
  const TRegistroPalabra chemical = Entrada("chemical", PartOfSpeech::Noun);
  ASSERT_EQ(LlenarItemsDeTraduccion(Ctx(), chemical, traducciones_, 1, 0), 1);
  EXPECT_EQ(traducciones_[0]->Texto, "qu\xEDmico");
  EXPECT_GT(traducciones_[0]->Posicion, 0);

  // A record with a negative position has no dictionary entry. Its Palabra is taken as the
  // translation, and the item keeps the position as it is.
  TRegistroPalabra libre;
  libre.Posicion = -113;
  std::string texto = "cosa";
  // Copies the four letters without a terminator, so the text ends only because the rest of
  // Palabra is already zero.
  std::copy(texto.begin(), texto.end(), libre.Palabra);
  ASSERT_EQ(LlenarItemsDeTraduccion(Ctx(), libre, traducciones_, 1, 0), 1);
  EXPECT_EQ(traducciones_[0]->Texto, "cosa");
  EXPECT_EQ(traducciones_[0]->Posicion, -113);
  libre.Palabra[0] = '\0';
  ASSERT_EQ(LlenarItemsDeTraduccion(Ctx(), libre, traducciones_, 1, 0), 1);
  EXPECT_EQ(traducciones_[0]->Texto, "Anulado");
}

TEST_F(AlternativeMeanings, AProperNounTranslationAddsTheEntrysOwnHeadwordOnce) {
  // This test needs the packed dictionary, so it opens a second one beside the fixture's and
  // passes that context to each call.
  prueba::DiccionarioDePrueba empaquetado(prueba::DiccionarioDePrueba::Empaquetado());
  ASSERT_TRUE(empaquetado.Abierto());
  ListaDeBusqueda l(BuscarPalabraLista(empaquetado.Contexto(), 1, "Juan", 0, 0, 0));
  TRegistroPalabra juan;
  ASSERT_TRUE(l.lista != nullptr && l.lista->GetRecord(0, juan));
  const int32_t n = LlenarItemsDeTraduccion(empaquetado.Contexto(), juan, traducciones_, 1, 0);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(traducciones_[1]->Texto, "Juan");
  // The added headword takes the same position as the first translation, so position alone doesn't
  // tell the two items apart; their texts do.
  EXPECT_EQ(traducciones_[1]->Posicion, traducciones_[0]->Posicion);
  // Items beyond the caller's table are refused.
  EXPECT_EQ(LlenarItemsDeTraduccion(empaquetado.Contexto(), juan,
                                    std::span(traducciones_).first(1), 1, 0),
            1);
}

// A word whose first sense carries `ajustar`, the sense a pick replaces.
struct CasoDeInsercion {
  const char* nombre;
  // entrada and parte choose the dictionary entry that is picked, and texto is the translation
  // picked from it. ajustar and letra shape the old sense, which decides the form and category
  // expected in esperado and categoria.
  const char* entrada;
  uint8_t parte;
  const char* texto;
  std::function<void(TRegAcepcion&)> ajustar;
  char letra;
  std::string esperado;
  uint8_t categoria;
};

// The old sense decides what the picked entry turns into. The verb "work" with "trabajar" replaces
// a noun sense marked as agent, so it is inserted as the noun "trabajador"; with MarcaAble on an
// adjective sense, "lavar" becomes "lavable".
TEST_F(AlternativeMeanings, APickedEntryBecomesASenseOfTheOldSensesKind) {
  const std::vector<CasoDeInsercion> casos{
      {"verb read as agent noun", "work", PartOfSpeech::Verb, "trabajar",
       [](TRegAcepcion& r) { r.MarcaAgente = 1; }, 'H', "trabajador", PartOfSpeech::Noun},
      {"verb read as -able adjective", "wash", PartOfSpeech::Verb, "lavar",
       [](TRegAcepcion& r) { r.MarcaAble = 1; }, 'A', "lavable", PartOfSpeech::Adjective},
      {"noun with its picked translation", "chemical", PartOfSpeech::Noun, "qu\xEDmica",
       [](TRegAcepcion&) {}, 'H', "qu\xEDmica", PartOfSpeech::Noun},
      {"conjugated verb keeps tense and person", "kick", PartOfSpeech::Verb, "patear",
       [](TRegAcepcion& r) {
         r.Tiempo = 3;
         r.Persona = 3;
       },
       'K', "patear", 10},
  };
  for (const CasoDeInsercion& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionDePrueba o;
    o.Palabra("word", {{.Letra = c.letra, .Traduccion = "viejo", .PosicionInglesa = -1,
                        .Ajustar = c.ajustar}});
    TColeccion* acepciones = AcepcionesDePalabra(o.Estado(), 0);
    const TRegistroPalabra e = Entrada(c.entrada, c.parte);
    // Returns the index of the new sense, or -1 on failure. It is at least 1 because the old sense
    // keeps index 0.
    const int32_t j =
        InsertarAcepcionElegida(Ctx(), o.Estado(), acepciones, 1, 0, c.texto, -1, e, 0);
    ASSERT_GE(j, 1);
    const TRegAcepcion& r = o.Sentido(0, j);
    EXPECT_EQ(prueba::TextoTraducido(o.Estado(), 0, j), c.esperado);
    EXPECT_EQ(r.Categoria, c.categoria);
    EXPECT_EQ(TextoDe(r.TraduccionGuardada), c.esperado) << "the new sense is snapshotted";
    if (c.categoria == 10) {
      EXPECT_EQ(r.Tiempo, 3);
      EXPECT_EQ(r.Persona, 3);
      // An entry may bring in more than one sense, so each one after the old sense has to be a
      // conjugated verb.
      for (int32_t k = 1; k < acepciones->Count; ++k) EXPECT_EQ(o.Sentido(0, k).Categoria, 10);
    }
    EXPECT_EQ(o.Sentido(0, 0).Traduccion.Data, std::string("viejo")) << "the old sense stays";
  }
  EXPECT_TRUE(mensajes_.empty());
}

TEST_F(AlternativeMeanings, EachFailureReachesTheReportOnce) {
  const std::string sinParte = "No encontr\xF3 la Parte de Oraci\xF3n correcta";
  const std::string sinInsercion = "No pudo insertar la nueva acepci\xF3n";
  const std::string noDiccionario = "Buscando palabra no diccionario en lista";
  const std::string noHallada = "Seleccion\xF3 una palabra que no est\xE1 en las acepciones";

  OracionDePrueba o;
  // The letter is 'A' although the entry is a noun. This mismatch makes the noun senses of
  // "bucket" unfit to replace it in the calls below.
  const int32_t w = o.Palabra("kick", {Sentido("kick", PartOfSpeech::Noun, "patada", 'A')});
  TColeccion* acepciones = AcepcionesDePalabra(o.Estado(), w);

  // An adjective sense cannot be replaced by the senses of a noun entry.
  EXPECT_EQ(InsertarAcepcionElegida(Ctx(), o.Estado(), acepciones, 1, 0, "cubo", -1,
                                    Entrada("bucket", PartOfSpeech::Noun), 0),
            -1);
  EXPECT_EQ(mensajes_, (TMensajes{{sinParte, "Error"}}));
  mensajes_.clear();

  TRegistroPalabra perdido = Entrada("bucket", PartOfSpeech::Noun);
  // No entry stands at this position, so the insertion itself fails and gives a different message
  // from the mismatch above.
  perdido.Posicion = 99999;
  EXPECT_EQ(InsertarAcepcionElegida(Ctx(), o.Estado(), acepciones, 1, 0, "x", -1, perdido, 0), -1);
  EXPECT_EQ(mensajes_, (TMensajes{{sinInsercion, "Error"}}));

  TRegistroPalabra libre;
  libre.Posicion = -1;
  libre.Palabra[0] = 'x';
  const TRegistroPalabra ajena = Entrada("bucket", PartOfSpeech::Noun);
  struct Caso {
    TRegistroPalabra registro;
    bool silencioso;
    TMensajes esperados;
  };
  // With this value in RasgoIngles2 the "not among the senses" message is left out even when the
  // call isn't quiet.
  TRegistroPalabra clase13 = ajena;
  clase13.RasgoIngles2 = 13;
  for (const Caso& c : {Caso{libre, false, {{noDiccionario, "Error"}}}, Caso{libre, true, {}},
                        Caso{ajena, false, {{noHallada, "Error"}}}, Caso{ajena, true, {}},
                        Caso{clase13, false, {}}}) {
    mensajes_.clear();
    int32_t palabra = w;
    const TResultadoDeAlternativa res = AplicarAlternativaElegida(
        Ctx(), o.Estado(), lista_, c.silencioso, -1, "cubo", 0, palabra, c.registro);
    EXPECT_EQ(res.Hallada, 0);
    // A noun entry cannot stand for the adjective sense the word falls back to.
    TMensajes esperados = c.esperados;
    // Quiet mode holds back the first message only. A record with a real position still goes on to
    // the insertion, whose failure is reported in each case: ajena gives noHallada and then
    // sinParte when not quiet, and sinParte alone when quiet. The record at -1 never gets that
    // far.
    if (c.registro.Posicion > 0) esperados.emplace_back(sinParte, "Error");
    EXPECT_EQ(mensajes_, esperados) << TextoDePalabra(c.registro) << " quiet " << c.silencioso;
  }

  mensajes_.clear();
  // The flag is already on while Entrada looks up the argument, so that lookup must not depend on
  // a nothrow allocation. It is switched off right after the call, before the checks and before
  // any later test on this thread.
  tFallarSinExcepcion = true;
  const int32_t n = LlenarItemsDeTraduccion(Ctx(), Entrada("chemical", PartOfSpeech::Noun),
                                            traducciones_, 1, 0);
  tFallarSinExcepcion = false;
  EXPECT_EQ(n, 0);
  EXPECT_EQ(mensajes_, (TMensajes{{"Falta memoria 6", "error"}}));
}

TEST_F(AlternativeMeanings, ApplyingAPickMakesItTheWordsSense) {
  OracionDePrueba o;
  const int32_t w = o.Palabra("bank", {Sentido("bank", PartOfSpeech::Noun, "banco", 'H')});
  o.Palabra("closes", {{.Letra = 'K', .Traduccion = "cerrar"}});
  LlenarListaDeAlternativas(Ctx(), o.Estado(), w, &lista_);
  const int32_t n = LlenarItemsDeAlternativas(Ctx(), &lista_, 7, alternativas_, 1, 0, 1);
  ASSERT_EQ(n, 2) << "bank has two noun entries";
  // The second entry (the river bank) is no sense of the word yet: its pick is
  // built from the sense its alternative came from.
  const TRegistroPalabra orilla = alternativas_[1]->Registro;
  // The item table now holds the translations of the river bank. Their position and text, together
  // with the entry's record, make up the pick applied below.
  ASSERT_EQ(LlenarItemsDeTraduccion(Ctx(), orilla, traducciones_, 1, 0), 1);
  int32_t palabra = w;
  const TResultadoDeAlternativa res =
      AplicarAlternativaElegida(Ctx(), o.Estado(), lista_, false, traducciones_[0]->Posicion,
                                traducciones_[0]->Texto.c_str(), 1, palabra, orilla);
  EXPECT_EQ(res.Hallada, 1);
  EXPECT_EQ(res.Reiniciar, 1);
  EXPECT_EQ(res.AlcanceCambiado, 0);
  // Sense 0 is still "banco". The new sense is added behind it at index 1 and marked as the one
  // chosen for the word.
  const int32_t j = o.Estado()->AcepcionPreseleccionada[w];
  ASSERT_EQ(j, 1);
  EXPECT_EQ(prueba::TextoTraducido(o.Estado(), w, j), "orilla");
  EXPECT_EQ(o.Estado()->LetraLexica[w], 'H');
  EXPECT_TRUE(mensajes_.empty());

  // Picking it again finds the sense made the first time.
  const TResultadoDeAlternativa otra =
      AplicarAlternativaElegida(Ctx(), o.Estado(), lista_, false, traducciones_[0]->Posicion,
                                traducciones_[0]->Texto.c_str(), 1, palabra, orilla);
  EXPECT_EQ(otra.Hallada, 1);
  // Still two senses, "banco" and "orilla": the second pick reused index 1 and added nothing.
  EXPECT_EQ(AcepcionesDePalabra(o.Estado(), w)->Count, 2);
}

}  // namespace
}  // namespace parlino
