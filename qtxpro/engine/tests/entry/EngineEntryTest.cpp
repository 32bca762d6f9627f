#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/Cp1252.h"
#include "qtxpro/engine/core/CycleGuard.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/entry/EngineEntry.h"
#include "qtxpro/engine/entry/SentencePieces.h"
#include "qtxpro/engine/spanish_english/transfer/OutputAssembly.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

struct Resultado {
  int32_t codigo = -1;
  uint16_t longitudFuente = 0;
  uint16_t longitudTraduccion = 0;
  uint8_t vacia = 0;
  std::string fuente;
  std::string traduccion;
  std::vector<std::string> noTraducidas;
  int32_t numeroDeAlineaciones = -1;
  std::vector<TAlineacionDePalabra> alineacion;
  TContextoOracion contexto;
};

Resultado Traducir(const std::string& texto, uint8_t direccion = 1, char signo = '.',
                   std::vector<std::string> noTraducidasPrevias = {},
                   TArchivosDiccionario* contexto = nullptr, bool soloTextos = false) {
  Resultado r;
  r.noTraducidas = std::move(noTraducidasPrevias);
  r.contexto.Bytes = {9, 9, 9, 9, 9, 9, 9};
  TTira fuente;
  TTira traduccion;
  TraducirOracion(contexto, texto.c_str(), signo, direccion, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2,
                  r.contexto, r.codigo, r.longitudFuente, r.longitudTraduccion, r.vacia, fuente,
                  traduccion, r.noTraducidas, r.numeroDeAlineaciones, r.alineacion, nullptr,
                  soloTextos);
  r.fuente = fuente.Data == nullptr ? "<null>" : fuente.Data;
  r.traduccion = traduccion.Data == nullptr ? "<null>" : traduccion.Data;
  return r;
}

// As a user's document is translated: a single male author, "you" one person.
std::string TraducirComoUsuario(const std::string& texto, char signo, TArchivosDiccionario* contexto) {
  TOpcionesDeAutor autor;
  autor.Bytes[TOpcionesDeAutor::kAutorMasculino] = 1;
  autor.Bytes[TOpcionesDeAutor::kAutorSingular] = 1;
  TContextoOracion previo;
  previo.Bytes = {9, 9, 9, 9, 9, 9, 9};
  int32_t codigo = 0;
  uint16_t longitudFuente = 0;
  uint16_t longitudTraduccion = 0;
  int32_t alineaciones = 0;
  uint8_t vacia = 0;
  TTira fuente;
  TTira traduccion;
  std::vector<std::string> noTraducidas;
  std::vector<TAlineacionDePalabra> alineacion;
  TraducirOracion(contexto, texto.c_str(), signo, 1, autor.ComoEntero(), 1, 0, 0, 0, 0, 0, 0, 0,
                  2, previo, codigo, longitudFuente, longitudTraduccion, vacia, fuente, traduccion,
                  noTraducidas, alineaciones, alineacion, nullptr, false);
  return traduccion.Data == nullptr ? "<null>" : traduccion.Data;
}

struct CasoConSigno {
  const char* texto;
  char signo;
  const char* esperado;
};

// Each English sentence translated on the bundled dictionary against the
// Spanish expected, in the engine's single-byte encoding; as a user's document
// is translated when `comoUsuario`.
void EsperarTraducciones(const std::vector<CasoConSigno>& casos, bool comoUsuario) {
  prueba::DiccionarioDePrueba dic(prueba::DiccionarioDePrueba::Empaquetado());
  if (!dic.Abierto()) GTEST_SKIP() << "bundled dictionary not available";
  for (const CasoConSigno& c : casos) {
    const std::string traduccion =
        comoUsuario ? TraducirComoUsuario(c.texto, c.signo, dic.Contexto())
                    : Traducir(c.texto, 1, c.signo, {}, dic.Contexto()).traduccion;
    EXPECT_EQ(traduccion, c.esperado) << c.texto;
  }
}

// Statements, each ending in a full stop.
void EsperarTraducciones(std::initializer_list<std::pair<const char*, const char*>> casos,
                         bool comoUsuario = false) {
  std::vector<CasoConSigno> conSigno;
  for (const auto& [texto, esperado] : casos) conSigno.push_back({texto, '.', esperado});
  EsperarTraducciones(conSigno, comoUsuario);
}

std::string Palabras(int n) {
  std::string texto;
  for (int k = 1; k <= n; ++k) {
    if (k > 1) texto += ' ';
    texto += "word" + std::to_string(k);
  }
  return texto;
}

TSesionOracion* SesionSobre(OracionDePrueba& o, int32_t opcionesDeAutor = 0) {
  TRegGlobalIng* e = o.Soltar();
  TSesionOracion* s = CrearSesionIngles(e, 1, 1, 1, 0, opcionesDeAutor);
  s->TextoOriginal.AssignPChar("the source text");
  return s;
}

// A word of characters cp1252 cannot hold is one unknown word, not a run of
// question marks, and the source comes back with its characters.
TEST(EngineEntry, AWordOutsideCp1252StaysOneWordWithItsCharacters) {
  const std::string linea = "The house is big \xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4";
  const TTextoConAjenos entrada = Utf8ToCp1252ConAjenos(linea);
  const Resultado r = Traducir(entrada.Texto);
  ASSERT_EQ(r.numeroDeAlineaciones, 5);
  EXPECT_EQ(r.alineacion[4].InicioFuente, 17);
  EXPECT_EQ(r.alineacion[4].FinFuente, 19);
  EXPECT_EQ(Cp1252ToUtf8ConAjenos(r.fuente, entrada), linea);
}

// The entry's guard: the cycle guards raise above their budgets, and the
// guard turns every failure into its own code.
TEST(EngineEntry, CycleGuardsGiveCode25ThroughTheGuard) {
  OracionDePrueba o;
  TRegGlobalIng* e = o.Estado();
  auto confirmaciones = [&](int n) {
    e->ContadorDeConfirmaciones = 0;
    return EjecutarProtegido([&] {
      for (int k = 0; k < n; ++k) ContarConfirmacion(e);
    });
  };
  EXPECT_EQ(confirmaciones(5000), kResultadoCorrecto);
  EXPECT_EQ(confirmaciones(5001), kResultadoCiclado);

  auto consultas = [&](int n) {
    e->ContadorDeConsultas = 0;
    return EjecutarProtegido([&] {
      for (int k = 0; k < n; ++k) ContarConsulta(e);
    });
  };
  EXPECT_EQ(consultas(20000), kResultadoCorrecto);
  EXPECT_EQ(consultas(20001), kResultadoCiclado);

  EXPECT_EQ(EjecutarProtegido([] { throw std::bad_alloc(); }), kResultadoSinMemoria);
  EXPECT_EQ(EjecutarProtegido([] { throw std::out_of_range("x"); }), kResultadoFalloInterno);
  EXPECT_EQ(EjecutarProtegido([] { throw 7; }), kResultadoFalloInterno);
}

TEST(EngineEntry, BlankSentenceGivesAnEmptyTranslation) {
  for (const char* texto : {"", "   \t  ", "\r\n"}) {
    const Resultado r = Traducir(texto);
    EXPECT_EQ(r.codigo, kResultadoCorrecto) << texto;
    EXPECT_EQ(r.fuente, "");
    EXPECT_EQ(r.traduccion, "");
    EXPECT_EQ(r.longitudFuente, 1);
    EXPECT_EQ(r.longitudTraduccion, 1);
    EXPECT_EQ(r.vacia, 1);
    EXPECT_EQ(r.numeroDeAlineaciones, 0);
    EXPECT_TRUE(r.alineacion.empty());
    EXPECT_TRUE(r.noTraducidas.empty());
    EXPECT_EQ(r.contexto.Bytes, TContextoOracion().Bytes) << "the context is written back";
  }
}

TEST(EngineEntry, UnknownWordsComeBackAsTokens) {
  const Resultado r = Traducir("Zorblax   quibbled, glorp", 1, '.', {"earlier"});
  EXPECT_EQ(r.codigo, kResultadoCorrecto);
  EXPECT_EQ(r.fuente, "Zorblax quibbled , glorp");
  EXPECT_EQ(r.longitudFuente, r.fuente.size());
  ASSERT_EQ(r.numeroDeAlineaciones, 4);
  ASSERT_EQ(r.alineacion.size(), 4u);
  const int16_t fuentes[4][2] = {{0, 6}, {10, 17}, {18, 18}, {20, 24}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(r.alineacion[k].InicioFuente, fuentes[k][0]) << k;
    EXPECT_EQ(r.alineacion[k].FinFuente, fuentes[k][1]) << k;
  }
  ASSERT_FALSE(r.noTraducidas.empty());
  EXPECT_EQ(r.noTraducidas.front(), "earlier") << "the caller's list is appended to";
}

TEST(EngineEntry, LongSentenceIsTranslatedPieceByPieceWithNothingLost) {
  const std::string texto = Palabras(400);
  const Resultado r = Traducir(texto);
  EXPECT_EQ(r.codigo, kResultadoCorrecto);
  EXPECT_EQ(r.fuente, texto) << "every word reaches the engine";
  ASSERT_EQ(r.numeroDeAlineaciones, 400);
  ASSERT_EQ(r.alineacion.size(), 400u);
  std::size_t inicio = 0;
  for (int k = 0; k < 400; ++k) {
    const std::size_t largo = ("word" + std::to_string(k + 1)).size();
    EXPECT_EQ(r.alineacion[k].InicioFuente, static_cast<int16_t>(inicio)) << k;
    EXPECT_EQ(r.alineacion[k].FinFuente, static_cast<int16_t>(inicio + largo - 1)) << k;
    inicio += largo + 1;
  }
}

// Runs of signs cost time in step with their length: each of these took
// minutes or more when a nested stretch was parsed again at every level and
// pass, or a run of hyphens was copied once per hyphen.
TEST(EngineEntry, RunsOfSignsTranslate) {
  prueba::DiccionarioDePrueba dic(prueba::DiccionarioDePrueba::Empaquetado());
  if (!dic.Abierto()) GTEST_SKIP() << "bundled dictionary not available";
  const auto n = [](int veces, const std::string& trozo) {
    std::string s;
    for (int i = 0; i < veces; ++i) s += trozo;
    return s;
  };
  const struct {
    const char* caso;
    std::string texto;
    uint8_t direccion;
    const char* palabra;
  } casos[] = {
      {"12 nested parentheses", "El " + n(12, "(") + "perro" + n(12, ")") + " come carne", 0, "dog"},
      {"20 parentheses left open", "El perro " + n(20, "( ") + "come carne", 0, "dog"},
      {"12 nested guillemets", "Dijo " + n(12, "\xAB") + "el perro" + n(12, "\xBB"), 0, "dog"},
      {"4000 hyphens", "The house " + std::string(4000, '-') + " is big", 1, "casa"},
  };
  for (const auto& c : casos) {
    const Resultado r = Traducir(c.texto, c.direccion, '.', {}, dic.Contexto());
    EXPECT_NE(r.traduccion.find(c.palabra), std::string::npos) << c.caso << ": " << r.traduccion;
  }
}

// ", but" after a predicate adjective, before a clause of its own, is the
// conjunction "pero": the clause link step read it as the preposition
// "excepto" and the clause after it as its object. Without the comma the
// adjective rules already read it so.
TEST(EngineEntry, CommaButBeforeAClauseIsTheConjunction) {
  prueba::DiccionarioDePrueba dic(prueba::DiccionarioDePrueba::Empaquetado());
  if (!dic.Abierto()) GTEST_SKIP() << "bundled dictionary not available";
  for (const char* texto : {"He is old, but he works", "He is old, but works",
                            "He's English, but lives in India", "He is old but he works"}) {
    const Resultado r = Traducir(texto, 1, '.', {}, dic.Contexto());
    EXPECT_NE(r.traduccion.find("pero"), std::string::npos) << texto << ": " << r.traduccion;
    EXPECT_EQ(r.traduccion.find("excepto"), std::string::npos) << texto << ": " << r.traduccion;
  }
}

// The particle of a phrasal verb that its object splits from the verb is
// said by the verb's sense: it was also committed as an adverb of its own
// ("apagó la luz fuera"). An adverb that no expression takes stays.
TEST(EngineEntry, TheParticleOfASplitPhrasalVerbIsNotSaidTwice) {
  EsperarTraducciones({
      {"He turned the light off", "\xC9l apag\xF3 la luz"},
      {"He turned off the light", "\xC9l apag\xF3 la luz"},
      {"He turned the light off quickly", "\xC9l apag\xF3 la luz r\xE1pidamente"},
  });
}

// A noun of manner, place or time takes a clause without "that" that says
// how, where or when: Spanish writes the adjunct's relative ("en que",
// "donde"); a clause whose verb lacks its object keeps "que".
TEST(EngineEntry, ANounOfMannerPlaceOrTimeTakesTheRelativeOfItsAdjunct) {
  EsperarTraducciones({
      {"I like the way he talks", "Me gusta la manera en que \xE9l habla"},
      {"I know the place she lives", "Conozco el sitio donde ella vive"},
      {"I remember the day he came", "Recuerdo el d\xED" "a en que \xE9l vino"},
      {"I know the place she visited", "Conozco el sitio que ella visit\xF3"},
  });
}

// "work" said of a thing is "funcionar"; of a person, or of a subject of no
// known kind, "trabajar", also before a word that may be its object; in a
// clause inside another, its own subject decides.
TEST(EngineEntry, WorkOfAThingIsFuncionar) {
  EsperarTraducciones({
      {"The machine works", "La m\xE1quina funciona"},
      {"The computer does not work", "El ordenador no funciona"},
      {"My father works here", "Mi padre trabaja aqu\xED"},
      {"They worked all day", "Trabajaron todo el d\xED" "a"},
      {"He works more", "\xC9l trabaja m\xE1s"},
      // The subject of a clause inside another is its own, not the main one's.
      {"I know how the machine works", "S\xE9 c\xF3mo funciona la m\xE1quina"},
  });
}

// "could" parted from its verb by the question's subject is the conditional of
// "can", as the group "could swim" is; "can" keeps its present.
TEST(EngineEntry, CouldInAQuestionIsTheConditionalOfCan) {
  EsperarTraducciones({
      {"Could you help me", '?', "\xBFMe podr\xED" "as ayudar t\xFA"},
      {"Could he help me", '?', "\xBFMe podr\xED" "a ayudar \xE9l"},
      {"Couldn't you help me", '?', "\xBFNo me podr\xED" "as ayudar t\xFA"},
      {"What could he do", '?', "\xBFQu\xE9 podr\xED" "a hacer \xE9l"},
      {"Can you swim", '?', "\xBFPuedes nadar t\xFA"},
      {"I could swim", '.', "Podr\xED" "a nadar"},
  }, true);
}

// "where" after a verb of telling or asking opens a question clause as it does
// after a that-clause verb, with its verb first, in a statement or a question.
TEST(EngineEntry, WhereAfterAVerbOfTellingOrAskingAsksWhere) {
  EsperarTraducciones({
      {"Tell me where the station is", '.', "Dime d\xF3nde est\xE1 la estaci\xF3n"},
      {"Ask him where the station is", '.', "Preg\xFAntale d\xF3nde est\xE1 la estaci\xF3n"},
      {"I asked where the station was", '.', "Pregunt\xE9 d\xF3nde estaba la estaci\xF3n"},
      {"Do you know where the station is", '?', "\xBFSabes t\xFA d\xF3nde est\xE1 la estaci\xF3n"},
      {"Could you tell me where the station is", '?',
       "\xBFMe podr\xED" "as decir t\xFA d\xF3nde est\xE1 la estaci\xF3n"},
      // The object and infinitive keep their own reading.
      {"Tell him to go", '.', "Dile a \xE9l que vaya"},
  }, true);
}

// A relative "who" or "which" before its verb opens the relative clause there,
// as "that" does: the relative of a dative verb then takes "a" and the article.
TEST(EngineEntry, AWhoOrWhichRelativeOpensItsClauseAtItsVerb) {
  EsperarTraducciones({
      {"I met a girl who likes cats", "Conoc\xED a una chica a la que le gustan los gatos"},
      {"I know a man who likes dogs", "Conozco a un hombre al que le gustan los perros"},
      {"The man who lives here is my father", "El hombre que vive aqu\xED es mi padre"},
      {"I have a car which costs a lot", "Tengo un coche que cuesta mucho"},
  }, true);
}

// "it" before a contracted auxiliary stays unsaid once the participle the
// auxiliary governs is in ("it's been": "ha sido"), as it does before a
// full "has"; a person's pronoun is still said ("he's been": "él ha estado").
TEST(EngineEntry, ItBeforeAContractedAuxiliaryStaysUnsaid) {
  EsperarTraducciones({
      {"It's been a long day", "Ha sido un d\xED" "a largo"},
      {"It has been a long day", "Ha sido un d\xED" "a largo"},
      {"It's been raining", "Ha estado lloviendo"},
      {"He's been here", "\xC9l ha estado aqu\xED"},
      {"She's been ill", "Ella ha estado enferma"},
  });
}

// "yet" after "be" goes on the expression "be yet to" ("estar por"), after a
// pronoun and after a noun-phrase subject alike, as "about" goes on "be about
// to"; the conjunction "yet" and an adjective after "be" that starts an
// expression of its own ("be hot") are read as before.
TEST(EngineEntry, AnAdverbAfterTheVerbGoesOnItsVerbExpression) {
  EsperarTraducciones({
      {"It is yet to come", "Est\xE1 por venir"},
      {"The best is yet to come", "Lo mejor est\xE1 por venir"},
      {"It is small yet strong", "Es peque\xF1o pero fuerte"},
      {"The coffee is hot enough", "El caf\xE9 est\xE1 lo suficientemente caliente"},
  });
}

// "yet" at the end of the sentence joins nothing: the adverb "todav\xEDa",
// not the conjunction "sin embargo"; between two words it stays "pero".
TEST(EngineEntry, ASentenceFinalYetIsTheAdverb) {
  EsperarTraducciones({
      {"He hasn't gone yet", "\xC9l no se ha ido todav\xED" "a"},
      {"I haven't finished yet", "No he acabado todav\xED" "a"},
      {"It is small yet strong", "Es peque\xF1o pero fuerte"},
  });
}

// A perfect that ends its clause is "irse" ("has gone": "se ha ido"), also
// through a contracted auxiliary; a place after it keeps "ir".
TEST(EngineEntry, APerfectOfGoThatEndsItsClauseIsIrse) {
  EsperarTraducciones({
      {"That's gone", "Eso se ha ido"},
      {"They have gone", "Se han ido"},
      {"He had gone and I stayed", "\xC9l se hab\xED" "a ido y me qued\xE9"},
      {"He has gone home", "\xC9l ha ido a casa"},
      {"I go to school", "Voy a la escuela"},
  });
}

// After a question word "'s" is the verb "is", never the possessive mark the
// noun phrase swallows ("What's your name?" gave "¿Qué tu nombre?"): the
// contraction translates as the full form does.
TEST(EngineEntry, ApostropheSAfterAQuestionWordIsTheVerb) {
  prueba::DiccionarioDePrueba dic(prueba::DiccionarioDePrueba::Empaquetado());
  if (!dic.Abierto()) GTEST_SKIP() << "bundled dictionary not available";
  const std::pair<const char*, const char*> casos[] = {
      {"What's making the noise", "What is making the noise"},
      {"Who's your friend", "Who is your friend"},
      {"What's that", "What is that"},
      {"Who's coming", "Who is coming"},
  };
  for (const auto& [contraida, completa] : casos) {
    const std::string traduccion = Traducir(contraida, 1, '?', {}, dic.Contexto()).traduccion;
    EXPECT_EQ(traduccion, Traducir(completa, 1, '?', {}, dic.Contexto()).traduccion) << contraida;
    EXPECT_EQ(traduccion.find("'s"), std::string::npos) << contraida;
  }
  EXPECT_EQ(Traducir("What's making the noise", 1, '?', {}, dic.Contexto()).traduccion,
            "\xBFQu\xE9 hace el ruido");
}

// A participle after the head of a noun phrase keeps the preposition after it
// ("escrito el hombre", "tomadas la ciudad" lost "por" and "en": the phrase's
// pending adjective letter went to the preposition), and a regular participle
// there is no preterite where the sentence has its main verb elsewhere.
TEST(EngineEntry, AParticipleAfterItsNounKeepsItsComplement) {
  EsperarTraducciones({
      {"The book written by the man is good", "El libro escrito por el hombre es bueno"},
      {"The photos taken in the city are old", "Las fotos tomadas en la ciudad son viejas"},
      {"The house built by my father is big", "La casa construida por mi padre es grande"},
      {"I read a letter signed by the president", "Leo una carta firmada por el presidente"},
      {"The city organised a festival", "La ciudad organiz\xF3 un festival"},
  });
}

// "that" right after a noun and before a verb of the noun's number is the
// relative "que", also where the verb reads as a participle or follows an
// adverb ("Los perros tan ladrados" read it as the degree word of an
// adjective); the degree word before an adjective stays.
TEST(EngineEntry, ThatAfterANounBeforeItsVerbIsTheRelative) {
  EsperarTraducciones({
      {"The dogs that barked are hungry", "Los perros que ladraron tienen hambre"},
      {"The dogs that always bark are hungry", "Los perros que siempre ladran tienen hambre"},
      {"He lives in an environment that is not clean",
       "\xC9l vive en un entorno que no es limpio"},
      {"That man is tired", "Ese hombre est\xE1 cansado"},
  });
}

// "What" + "be" + a phrase made definite by "the" or a possessive asks which
// one: "cuál", "cuáles" with a plural verb. What a thing is keeps "qué": a
// bare or indefinite phrase, a demonstrative, a pronoun, and a phrase that is
// the subject of a verb after it.
TEST(EngineEntry, WhatBeforeBeAndADefinitePhraseIsCual) {
  EsperarTraducciones(
      {
          {"What is your name", '?', "\xBF" "Cu\xE1l es tu nombre"},
          {"What's your name", '?', "\xBF" "Cu\xE1l es tu nombre"},
          {"What are your plans", '?', "\xBF" "Cu\xE1les son tus planes"},
          {"What was the problem", '?', "\xBF" "Cu\xE1l fue el problema"},
          {"What is the capital of France", '?', "\xBF" "Cu\xE1l es la capital de Francia"},
          {"What is a noun", '?', "\xBFQu\xE9 es un sustantivo"},
          {"What is that noise", '?', "\xBFQu\xE9 es ese ruido"},
          {"What is it", '?', "\xBFQu\xE9 es eso"},
      },
      false);
  // A verb after the phrase: "what" is that verb's object, whatever else the
  // question's words become.
  prueba::DiccionarioDePrueba dic(prueba::DiccionarioDePrueba::Empaquetado());
  if (!dic.Abierto()) GTEST_SKIP() << "bundled dictionary not available";
  EXPECT_EQ(Traducir("What are the children eating", 1, '?', {}, dic.Contexto())
                .traduccion.rfind("\xBFQu\xE9 ", 0),
            0u);
}

// "ago" read inside the noun phrase of its length of time goes before it as
// "hace", as Spanish says it ("diez años hace" was the English order).
TEST(EngineEntry, AgoAfterALengthOfTimeIsHaceBeforeIt) {
  EsperarTraducciones({
      {"He came ten years ago", "\xC9l vino hace diez a\xF1os"},
      {"Ten years ago, he came", "Hace diez a\xF1os, \xE9l vino"},
      {"I saw him two days ago", "Le vi hace dos d\xED" "as"},
  });
}

// A "'s" read as "has" before a participle stays the perfect's auxiliary:
// the verb rules moved it to the copula when the participle also reads as
// an adjective ("Eso es sucedi\xF3").
TEST(EngineEntry, HasContractedBeforeAParticipleKeepsThePerfect) {
  EsperarTraducciones({
      {"That's happened", "Eso ha sucedido"},
      {"Everything's changed", "Todo ha cambiado"},
      {"That's been done", "Eso ha sido hecho"},
      {"She's arrived", "Ella ha llegado"},
  });
}

// After a fronted "never" the inverted auxiliary is read as in a question,
// and the verb it governs joins it; it was committed as a plain verb
// ("Nunca tiene yo ser all\xED").
TEST(EngineEntry, AnAuxiliaryAfterAFrontedNegativeAdverbJoinsItsVerb) {
  EsperarTraducciones({
      {"Never have I been there", "Nunca he estado yo all\xED"},
      {"Never did I see him", "Nunca le vi"},
      {"Never will I go there", "Nunca ir\xE9 all\xED"},
  });
}

// A multiword noun ("Nobel Prize") joins the words it covers when it is
// committed: the phrase ends on it, not on the word after it, which a noun
// reading made the head ("el hoy de premio Nobel", "lo premio Nobel ayer").
TEST(EngineEntry, AMultiwordNounEndsItsPhraseOnceItsWordsAreJoined) {
  EsperarTraducciones({
      {"He won the Nobel Prize today", "\xC9l gan\xF3 el premio Nobel hoy"},
      {"He won the Nobel Prize yesterday", "\xC9l gan\xF3 el premio Nobel ayer"},
      {"He won the Nobel Prize", "\xC9l gan\xF3 el premio Nobel"},
  });
}

// A noun phrase that ends the sentence is closed on its own head: no subject
// word past the last one is recorded (the engine trace would report it), and
// the subject recorded before keeps the verb's person.
TEST(EngineEntry, ASentenceFinalNounPhraseRecordsNoWordPastTheEnd) {
  prueba::DiccionarioDePrueba dic(prueba::DiccionarioDePrueba::Empaquetado());
  if (!dic.Abierto()) GTEST_SKIP() << "bundled dictionary not available";
  for (const char* texto : {"There are no dogs", "The dog sleeps in the garden",
                            "The island gives the city its name and is the main attraction"}) {
    ActivarTrazaDelMotor(true);
    testing::internal::CaptureStderr();
    const Resultado r = Traducir(texto, 1, '.', {}, dic.Contexto());
    const std::string traza = testing::internal::GetCapturedStderr();
    ActivarTrazaDelMotor(false);
    EXPECT_EQ(traza.find("fuera de rango"), std::string::npos) << texto << ": " << r.traduccion;
  }
}

// The translation keeps the source's brackets as they nest, with no blank
// just inside them, and each word's range in the translation still starts
// on the word; a word no reading knows comes back whole.
TEST(EngineEntry, BracketsAndUnknownWordsComeThroughWhole) {
  prueba::DiccionarioDePrueba dic(prueba::DiccionarioDePrueba::Empaquetado());
  if (!dic.Abierto()) GTEST_SKIP() << "bundled dictionary not available";
  const auto signos = [](const std::string& s) {
    std::string solo;
    for (char c : s) {
      if (c == '(' || c == ')') solo += c;
    }
    return solo;
  };
  const std::string largo(150, 'x');
  const struct {
    std::string texto;
    uint8_t direccion;
    std::string contiene;
  } casos[] = {
      {"((The house)) is big", 1, "((La casa)) es grande"},
      {"The house is (big)", 1, "La casa es (grande)"},
      {"The house (big (and old)) is here", 1, "(grande (y"},
      {"El libro (publicado en 2020) es bueno", 0, "(published in 2020)"},
      {"El ((perro)) come carne", 0, "((dog))"},
      {"La casa (grande (y vieja)) es bonita", 0, "(big (and old))"},
      {"El " + largo + " come", 0, " " + largo + " "},
  };
  for (const auto& c : casos) {
    const Resultado r = Traducir(c.texto, c.direccion, '.', {}, dic.Contexto());
    EXPECT_NE(r.traduccion.find(c.contiene), std::string::npos) << c.texto << ": " << r.traduccion;
    EXPECT_EQ(signos(r.traduccion), signos(c.texto)) << r.traduccion;
    for (const TAlineacionDePalabra& a : r.alineacion) {
      if (a.InicioTraduccion < 0) continue;
      ASSERT_LE(a.FinTraduccion, static_cast<int>(r.traduccion.size()) - 1) << r.traduccion;
      EXPECT_NE(r.traduccion[static_cast<std::size_t>(a.InicioTraduccion)], ' ') << r.traduccion;
    }
  }
}

TEST(EngineEntry, LongSentenceMakesAChainOfHandles) {
  const std::string texto = Palabras(300);
  int32_t resultado = -1;
  TSesionOracion* s = CrearSesionYTraducir(nullptr, texto.c_str(), '?', 1, 0, 1, 0, 0, 0, 0, 0, 0,
                                           0, 2, TContextoOracion(), resultado, nullptr);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(resultado, kResultadoCorrecto);
  int piezas = 0;
  int32_t tokens = 0;
  for (TSesionOracion* p = s; p != nullptr; p = p->Continuacion, ++piezas) {
    TRegGlobalIng* e = static_cast<TRegGlobalIng*>(p->Estado);
    EXPECT_LE(ContarTokensDeSesion(p), kMaxPalabrasPorOracion);
    EXPECT_EQ(texto.compare(static_cast<std::size_t>(p->InicioDeTramo), 4, "word"), 0);
    EXPECT_EQ(e->EsPregunta, p->Continuacion == nullptr ? 2 : 0)
        << "only the last piece ends with the sentence's mark";
    tokens += ContarTokensDeSesion(p);
  }
  EXPECT_EQ(piezas, 3);
  EXPECT_EQ(tokens, 300);
  EXPECT_EQ(TextoFuenteDeSesion(s), texto);
  TContextoOracion contexto;
  TerminarSesion(s, contexto);
  EXPECT_EQ(s, nullptr);
}

TEST(EngineEntry, ClosingMarkAIsALexicalMarkerNotAMark) {
  for (char signo : {'A', '?', '!', ':'}) {
    int32_t resultado = -1;
    TSesionOracion* s = CrearSesionYTraducir(nullptr, "Is it", signo, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0,
                                             2, TContextoOracion(), resultado, nullptr);
    ASSERT_NE(s, nullptr);
    uint8_t direccion = 9, modo = 9;
    TRegGlobalIng* e = ObtenerRegGlobalIngDeSesion(s, direccion, modo);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(direccion, 1);
    EXPECT_EQ(e->SignoFinal, signo == 'A' ? '\0' : signo);
    EXPECT_EQ(e->EsPregunta, signo == '?' ? 2 : 0);
    EXPECT_EQ(e->TerminaEnExclamacion, signo == '!' ? 1 : 0);
    EXPECT_EQ(e->TerminaEnDosPuntos, signo == ':' ? 1 : 0);
    EXPECT_EQ(s->TieneTokens, 1);
    EXPECT_EQ(s->Retraducir, 1);
    EXPECT_EQ(s->PalabraElegida, -1);
    ASSERT_NE(s->ListaDeAlternativas, nullptr);
    TContextoOracion contexto;
    TerminarSesion(s, contexto);
  }
}

TEST(EngineEntry, SpanishSourceKeepsItsTokensAndTheInitialContext) {
  const Resultado r = Traducir("del libro", 0);
  EXPECT_EQ(r.codigo, kResultadoCorrecto);
  EXPECT_EQ(r.fuente, "de el libro");
  ASSERT_EQ(r.numeroDeAlineaciones, 3);
  EXPECT_EQ(r.alineacion[1].InicioFuente, 1);
  EXPECT_EQ(r.alineacion[1].FinFuente, 2);
  EXPECT_EQ(r.contexto.Bytes, TContextoOracion().Bytes);

  int32_t resultado = -1;
  TSesionOracion* s = CrearSesionYTraducir(nullptr, "hola", '!', 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 2,
                                           TContextoOracion(), resultado, nullptr);
  ASSERT_NE(s, nullptr);
  TRegGlobalEsp* e = ObtenerRegGlobalEspDeSesion(s);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(s->Modo, 1) << "a Spanish source is always translated";
  EXPECT_EQ(e->Exclamacion, 1);
  EXPECT_EQ(e->AutorMasculino, 1);
  EXPECT_EQ(e->RevisarGramatica, 1);
  EXPECT_EQ(e->TraduccionesDeUsuarioPrimero, 1);
  EXPECT_EQ(e->FichasDeTrabajo, nullptr) << "the working tokens are freed after the lexical pass";
  uint8_t direccion = 9, modo = 9;
  EXPECT_EQ(ObtenerRegGlobalIngDeSesion(s, direccion, modo), nullptr);
  EXPECT_EQ(direccion, 0);
  TContextoOracion contexto;
  TerminarSesion(s, contexto);
}

// A sentence translated and freed at once makes no word ranges for later
// queries; its translation and token alignment are a kept handle's, and the
// kept handle still answers word ranges.
TEST(EngineEntry, ASpanishSentenceReadOnceGivesWhatAKeptHandleGives) {
  prueba::DiccionarioDePrueba dic(prueba::DiccionarioDePrueba::Empaquetado());
  ASSERT_TRUE(dic.Abierto());
  for (const char* texto : {"El perro come la carne", "Juan no ha visto a su hermana",
                            "La casa que compramos es grande", "Los ni\xf1os fueron al parque"}) {
    SCOPED_TRACE(texto);
    const Resultado r = Traducir(texto, 0, '.', {}, dic.Contexto());
    ASSERT_EQ(r.codigo, kResultadoCorrecto);

    TContextoOracion anterior;
    anterior.Bytes = {9, 9, 9, 9, 9, 9, 9};
    int32_t resultado = -1;
    TSesionOracion* s = CrearSesionYTraducir(dic.Contexto(), texto, '.', 0, 0, 1, 0, 0, 0, 0, 0, 0, 0,
                                             2, anterior, resultado, nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(TraduccionDeSesion(dic.Contexto(), s), r.traduccion);
    std::array<int16_t, kMaxAlineaciones> inicios{};
    std::array<int16_t, kMaxAlineaciones> finales{};
    GenerarAlineacion(dic.Contexto(), s, inicios, finales);
    const std::vector<TAlineacionDePalabra> alineacion = ObtenerAlineacionesDeTokens(s, inicios, finales);
    ASSERT_EQ(alineacion.size(), r.alineacion.size());
    for (std::size_t i = 0; i < alineacion.size(); ++i) {
      EXPECT_EQ(alineacion[i].InicioTraduccion, r.alineacion[i].InicioTraduccion) << i;
      EXPECT_EQ(alineacion[i].FinTraduccion, r.alineacion[i].FinTraduccion) << i;
    }
    TTablaDeRangos a{}, b{}, c{}, d{};
    EXPECT_TRUE(ObtenerRangosDeAlineacion(ObtenerRegGlobalEspDeSesion(s)->Alineacion, 0, a, b, c, d));
    EXPECT_EQ(a[0], 0);
    TContextoOracion despues;
    TerminarSesion(s, despues);
  }
}

// A caller that reads the texts alone gets the same texts, lengths, code and
// context, and neither untranslated words nor alignment.
TEST(EngineEntry, TheTextsAloneAreTheTextsOfAFullAnswer) {
  prueba::DiccionarioDePrueba dic(prueba::DiccionarioDePrueba::Empaquetado());
  ASSERT_TRUE(dic.Abierto());
  const struct {
    const char* texto;
    uint8_t direccion;
  } casos[] = {{"Juan no ha visto a su hermana", 0}, {"Los zorblaxes viven", 0},
               {"The dog is in the house", 1}, {"I like the zorblax", 1}, {"", 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const Resultado todo = Traducir(c.texto, c.direccion, '.', {"antes"}, dic.Contexto());
    const Resultado textos = Traducir(c.texto, c.direccion, '.', {"antes"}, dic.Contexto(), true);
    EXPECT_EQ(textos.codigo, todo.codigo);
    EXPECT_EQ(textos.traduccion, todo.traduccion);
    EXPECT_EQ(textos.fuente, todo.fuente);
    EXPECT_EQ(textos.longitudFuente, todo.longitudFuente);
    EXPECT_EQ(textos.longitudTraduccion, todo.longitudTraduccion);
    EXPECT_EQ(textos.vacia, todo.vacia);
    EXPECT_EQ(textos.contexto.Bytes, todo.contexto.Bytes);
    EXPECT_EQ(textos.noTraducidas, std::vector<std::string>{"antes"});
    EXPECT_EQ(textos.numeroDeAlineaciones, 0);
    EXPECT_TRUE(textos.alineacion.empty());
  }
  // A long text cut into pieces, too.
  const Resultado todo = Traducir(Palabras(300), 1, '.', {}, dic.Contexto());
  const Resultado textos = Traducir(Palabras(300), 1, '.', {}, dic.Contexto(), true);
  EXPECT_EQ(textos.traduccion, todo.traduccion);
  EXPECT_GT(todo.numeroDeAlineaciones, 0);
  EXPECT_EQ(textos.numeroDeAlineaciones, 0);
}

TEST(EngineEntry, UntranslatedWordsAreTheTokensWithoutDictionarySenses) {
  OracionDePrueba o;
  o.Palabra("dog", {{.Letra = 'H', .Traduccion = "perro"}});
  o.Palabra("Zorblax", {{.Letra = 'H', .PosicionInglesa = -1}});
  o.Palabra("#", {{.Letra = 'H', .PosicionInglesa = -1}});
  o.Palabra("DUMMY", {{.Letra = 'H', .PosicionInglesa = -1}});
  o.Palabra(std::string(70, 'x'), {{.Letra = 'H', .PosicionInglesa = -113}});
  o.Palabra("run", {{.Letra = 'H', .PosicionInglesa = -1}, {.Letra = 'K', .PosicionInglesa = 8}});
  // A hyphen compound stands for its parts, which are words of their own.
  o.Palabra("gap-year", {{.Letra = 'A', .PosicionInglesa = -1, .Ajustar = [](TRegAcepcion& r) {
                            r.MarcaDeSegmento = 1;
                            r.ClaseDeSegmento = 4;
                          }}});
  // The possessive ending, with either apostrophe, is read by the possessive rules.
  o.Palabra("'s", {{.Letra = 'H', .PosicionInglesa = -1}});
  o.Palabra("\x92s", {{.Letra = 'H', .PosicionInglesa = -1}});
  TSesionOracion* s = SesionSobre(o);

  std::vector<std::string> lista;
  ReunirPalabrasNoTraducidas(s, lista);
  EXPECT_EQ(lista, (std::vector<std::string>{"Zorblax", std::string(53, 'x')}));
  EXPECT_EQ(TextoFuenteDeSesion(s), "dog Zorblax #  " + std::string(70, 'x') + " run gap-year 's \x92s")
      << "DUMMY adds nothing but its blank";
  std::string token;
  ObtenerTextoDeTokenDeSesion(s, 1, token);
  EXPECT_EQ(token, "Zorblax");
  ObtenerTextoDeTokenDeSesion(s, 99, token);
  EXPECT_EQ(token, "");
  EXPECT_FALSE(EntradaHalladaEnDiccionario(s, -1));
  TContextoOracion contexto;
  TerminarSesion(s, contexto);
}

// Tokens no entry reads that are still no untranslated words: figures the
// number rules write, unit symbols after a figure, small-letter particles
// inside a capitalised name. Out of those places the same letters are words.
TEST(EngineEntry, FiguresUnitsAndNameParticlesAreNotUntranslated) {
  struct Caso {
    const char* anterior;
    const char* palabra;
    const char* siguiente;
    bool pasa;
  };
  const Caso casos[] = {
      {"the", "16th", "century", true},
      {"the", "1850s", ".", false},  // its "s" stays as written
      {"by", "20%", ".", true},
      {"4892", "m", "Mount", true},
      {"35-40", "mph", "(", false},  // not a figure before it
      {"40", "mph", "(", true},
      {"7:30", "h", ".", true},
      {"3850", "km2", "y", true},
      {"a", "m", "b", false},
      {"Vasco", "da", "Gama", true},
      {"Daru", "l-", "Badya", true},
      {"Saint-Georges", "de", "l'Oyapock", false},  // the next word opens in a small letter
      {"de", "l'Oyapock", ",", true},
      {"de", "d\x92" "Artagnan", ",", true},
      {"the", "da", "Gama", false},
      {"Vasco", "da", "gama", false},
      {"Vasco", "zorb", "Gama", false},
      {"the", "l'oyapock", ",", false},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(EsPalabraQueSePasaTalCual(c.palabra, c.anterior, c.siguiente), c.pasa)
        << c.anterior << " " << c.palabra << " " << c.siguiente;
  }

  OracionDePrueba o;
  o.Palabra("Vasco", {{.Letra = 'H', .PosicionInglesa = -1}});
  o.Palabra("da", {{.Letra = 'H', .PosicionInglesa = -1}});
  o.Palabra("Gama", {{.Letra = 'H', .PosicionInglesa = -1}});
  o.Palabra("ran", {{.Letra = 'K', .PosicionInglesa = 8}});
  o.Palabra("40", {{.Letra = 'A', .PosicionInglesa = -1}});
  o.Palabra("km", {{.Letra = 'H', .PosicionInglesa = -1}});
  o.Palabra("da", {{.Letra = 'H', .PosicionInglesa = -1}});
  TSesionOracion* s = SesionSobre(o);
  std::vector<std::string> lista;
  ReunirPalabrasNoTraducidas(s, lista);
  EXPECT_EQ(lista, (std::vector<std::string>{"Vasco", "Gama", "da"}));
  TContextoOracion contexto;
  TerminarSesion(s, contexto);
}

// A Spanish multi-word reading joins its words in the current table; the
// list still follows the tokens, so the word after the expression is not
// reported as unknown ("menudo" of "a menudo" was).
TEST(EngineEntry, SpanishUntranslatedWordsFollowTheOriginalTable) {
  prueba::DiccionarioDePrueba dic;
  ASSERT_TRUE(dic.Abierto());
  const Resultado r = Traducir("Juan viene a menudo", 0, '.', {}, dic.Contexto());
  EXPECT_EQ(r.codigo, kResultadoCorrecto);
  EXPECT_EQ(r.noTraducidas, (std::vector<std::string>{"Juan", "viene"}))
      << "words the fixture lacks are listed, the expression's words are not";
}

// A number written in words is read by rule and carries its English text,
// and the later words of an expression are read through it: neither is an
// unknown word. A word the dictionary lacks still is.
TEST(EngineEntry, SpanishNumberWordsAndExpressionWordsAreNotListedAsUntranslated) {
  prueba::DiccionarioDePrueba dic(prueba::DiccionarioDePrueba::Empaquetado());
  ASSERT_TRUE(dic.Abierto());
  const struct {
    const char* texto;
    std::vector<std::string> noTraducidas;
  } casos[] = {
      {"Tengo dos perros", {}},
      {"Vinieron doscientos hombres", {}},
      {"Pas\xf3 a trav\xe9s de la puerta", {}},
      {"No obstante, vino", {}},
      // A plural that moves the written accent is read from its singular.
      {"Los j\xf3venes y los franceses comen", {}},
      {"Los zorblaxes viven", {"zorblaxes"}},
  };
  for (const auto& c : casos) {
    const Resultado r = Traducir(c.texto, 0, '.', {}, dic.Contexto());
    EXPECT_EQ(r.noTraducidas, c.noTraducidas) << c.texto << " -> " << r.traduccion;
  }
}

// A language's name in the plural names its people, who keep the article
// and the nationality's form; the language itself stays a bare noun.
TEST(EngineEntry, ALanguagesNameInThePluralNamesItsPeople) {
  prueba::DiccionarioDePrueba dic(prueba::DiccionarioDePrueba::Empaquetado());
  ASSERT_TRUE(dic.Abierto());
  const struct {
    const char* texto;
    const char* ingles;
  } casos[] = {
      {"Los franceses comen", "The French eat"},
      {"Los ingleses comen", "The English eat"},
      {"Los japoneses comen", "The Japanese eat"},
      {"El franc\xe9s es dif\xed" "cil", "French is difficult"},
  };
  for (const auto& c : casos) {
    const Resultado r = Traducir(c.texto, 0, '.', {}, dic.Contexto());
    EXPECT_EQ(r.traduccion, c.ingles) << c.texto;
  }
}

TEST(EngineEntry, AFailedSentenceGivesItsSourceTextBack) {
  OracionDePrueba o;
  o.Palabra("the", {{.Letra = 'I', .Traduccion = "el"}});
  o.Palabra("source", {{.Letra = 'H', .Traduccion = "fuente"}});
  o.Palabra("text", {{.Letra = 'H', .Traduccion = "texto"}});
  TSesionOracion* s = SesionSobre(o);
  s->CodigoDeFallo = kResultadoCiclado;

  EXPECT_EQ(TraduccionDeSesion(nullptr, s), "the source text");
  uint16_t lf = 0, lt = 0;
  uint8_t vacia = 9;
  ObtenerLongitudesDeTextos(nullptr, s, lf, lt, vacia);
  EXPECT_EQ(lt, 15);
  EXPECT_EQ(vacia, 0);
  char fuente[8];
  char traduccion[64];
  ObtenerTextosDeSesion(nullptr, s, fuente, sizeof fuente, traduccion, sizeof traduccion);
  EXPECT_STREQ(fuente, "the sou") << "at most capacity - 1 characters";
  EXPECT_STREQ(traduccion, "the source text");

  // Each token aligns with itself in the returned text.
  std::array<int16_t, kMaxAlineaciones> inicios{};
  std::array<int16_t, kMaxAlineaciones> finales{};
  GenerarAlineacion(nullptr, s, inicios, finales);
  TAlineacionDePalabra a;
  ObtenerAlineacionDeToken(s, 1, inicios, finales, a);
  EXPECT_EQ(a.InicioFuente, 4);
  EXPECT_EQ(a.FinFuente, 9);
  EXPECT_EQ(a.InicioTraduccion, 4);
  EXPECT_EQ(a.FinTraduccion, 9);
  ObtenerAlineacionDeToken(s, 3, inicios, finales, a);
  EXPECT_EQ(a.InicioFuente, -1) << "no such token";
  TContextoOracion contexto;
  TerminarSesion(s, contexto);
}

// Stand-in stages for the entry's test seam.
struct PasosObservados {
  bool ordenCorrio = false;
  int32_t consultasAlOrdenar = -1;
};
PasosObservados gObservados;

void AnalisisQueSeCicla(TArchivosDiccionario*, TRegGlobalIng* e) {
  e->IndicadorDeContexto1 = 5;  // something the parse reached before the stop
  e->ContadorDeConsultas = kMaxConsultas;
  ContarConsulta(e);
}
void AnalisisQueFalla(TArchivosDiccionario*, TRegGlobalIng*) { throw std::out_of_range("x"); }
void AnalisisSinMemoria(TArchivosDiccionario*, TRegGlobalIng*) { throw std::bad_alloc(); }
void OrdenQueObserva(TArchivosDiccionario*, TRegGlobalIng* e) {
  gObservados.ordenCorrio = true;
  gObservados.consultasAlOrdenar = e->ContadorDeConsultas;
  ContarConsulta(e);  // a category test of the word order must not stop again
}
void OrdenQueFalla(TArchivosDiccionario* c, TRegGlobalIng* e) {
  OrdenQueObserva(c, e);
  throw std::out_of_range("x");
}

// A cycle-guard stop keeps the ordered partial analysis as the answer; every
// other failure, and a word order that itself fails, gives the source text.
TEST(EngineEntry, ACycleGuardStopKeepsWhatTheAnalysisReached) {
  struct Caso {
    const char* nombre;
    TPasosDePrueba pasos;
    int32_t codigo;
    bool ordenCorre;
    bool textoFuente;
  };
  const Caso casos[] = {
      {"stop", {AnalisisQueSeCicla, OrdenQueObserva}, kResultadoCiclado, true, false},
      {"stop, then the order fails", {AnalisisQueSeCicla, OrdenQueFalla}, kResultadoCiclado, true,
       true},
      {"internal failure", {AnalisisQueFalla, OrdenQueObserva}, kResultadoFalloInterno, false,
       true},
      {"no memory", {AnalisisSinMemoria, OrdenQueObserva}, kResultadoSinMemoria, false, true},
      {"order fails alone", {nullptr, OrdenQueFalla}, kResultadoFalloInterno, true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    gObservados = {};
    SustituirPasosDePrueba(c.pasos);
    const Resultado r = Traducir("the source text");
    SustituirPasosDePrueba({});

    EXPECT_EQ(r.codigo, c.codigo);
    EXPECT_EQ(gObservados.ordenCorrio, c.ordenCorre);
    if (c.ordenCorre && c.pasos.Analisis != nullptr) {
      EXPECT_EQ(gObservados.consultasAlOrdenar, 0) << "the query count starts afresh";
    }
    ASSERT_EQ(r.alineacion.size(), 3u);
    const TAlineacionDePalabra& source = r.alineacion[1];
    EXPECT_EQ(source.InicioFuente, 4);
    if (c.textoFuente) {
      EXPECT_EQ(r.traduccion, "the source text");
      EXPECT_EQ(source.InicioTraduccion, 4) << "each token aligns with itself";
    } else {
      // The output stages give nothing yet for words no rule translated;
      // what matters is that the source text does not replace them.
      EXPECT_NE(r.traduccion, "the source text");
      EXPECT_EQ(source.InicioTraduccion, -1);
      EXPECT_EQ(r.contexto.Bytes[TContextoOracion::kIndicadorDeContexto1], 5)
          << "the handle keeps the state the parse reached";
    }
  }
}

// After a stop the words the parse never reached are still translated, each
// after what was reached and aligned with its own token; they were dropped
// ("He has the most challenging driving conditions." gave "Él tiene el.").
TEST(EngineEntry, AStopStillTranslatesTheWordsThatWereNotReached) {
  prueba::DiccionarioDePrueba dic(prueba::DiccionarioDePrueba::Empaquetado());
  if (!dic.Abierto()) GTEST_SKIP() << "bundled dictionary not available";
  const TPasosDePrueba casos[] = {
      {[](TArchivosDiccionario*, TRegGlobalIng*) { throw ExcepcionDeCiclado(); }, nullptr},
      {[](TArchivosDiccionario*, TRegGlobalIng* e) {
         e->LetrasAsignadas[0] = 'I';  // "the", reached before the stop
         e->LetrasAsignadas[1] = '\0';
         e->AcepcionElegida[0] = 0;
         throw ExcepcionDeCiclado();
       },
       nullptr},
  };
  for (const TPasosDePrueba& pasos : casos) {
    SustituirPasosDePrueba(pasos);
    const Resultado r = Traducir("the house is big", 1, '.', {}, dic.Contexto());
    SustituirPasosDePrueba({});
    EXPECT_EQ(r.codigo, kResultadoCiclado);
    EXPECT_NE(r.traduccion.find("es grande"), std::string::npos) << r.traduccion;
    ASSERT_EQ(r.alineacion.size(), 4u) << r.traduccion;
    int32_t previo = -1;
    for (const TAlineacionDePalabra& a : r.alineacion) {
      EXPECT_GT(a.InicioTraduccion, previo) << r.traduccion << ": token at " << a.InicioFuente;
      previo = a.InicioTraduccion;
    }
  }
}

// A comparison whose "than" the subordinate-clause rules leave a preposition goes on past it:
// the conjunction step ended the parse there and every word after it was lost with result 0
// ("We sold more than we bought." kept only its first three words).
TEST(EngineEntry, AComparisonIsTranslatedPastItsThan) {
  prueba::DiccionarioDePrueba dic(prueba::DiccionarioDePrueba::Empaquetado());
  if (!dic.Abierto()) GTEST_SKIP() << "bundled dictionary not available";
  const std::pair<const char*, const char*> casos[] = {
      {"We sold more than we bought", "compramos"},
      {"He drinks more than 3 times as much water", "veces"},
  };
  for (const auto& [texto, esperado] : casos) {
    const Resultado r = Traducir(texto, 1, '.', {}, dic.Contexto());
    EXPECT_EQ(r.codigo, 0) << texto;
    EXPECT_NE(r.traduccion.find(esperado), std::string::npos) << texto << ": " << r.traduccion;
    ASSERT_FALSE(r.alineacion.empty()) << texto;
    EXPECT_GE(r.alineacion.back().InicioTraduccion, 0) << texto << ": the last word is lost";
  }
}

// The handle takes the adjectival options over from the parse's state.
TEST(EngineEntry, TheHandleTakesTheAdjectivalOptionsFromTheState) {
  struct Caso {
    uint8_t ofrece1, valor1, pasada1, marco;
    uint8_t esperado1, esperado3;
  };
  const Caso casos[] = {
      {0, 7, 0, 0, 0, 0},  // adjectival 1 not offered: its value stays out
      {1, 7, 0, 0, 7, 0},
      {1, 7, 1, 0, 7, 1},  // adjectival 3 offered, off
      {0, 0, 1, 1, 0, 2},  // a clause frame of kind 1 turns adjectival 3 on
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra("read", {{.Letra = 'K'}});
    TRegGlobalIng* e = o.Estado();
    e->OfreceAdjetival1 = c.ofrece1;
    e->ValorAdjetival1 = c.valor1;
    e->IndicadorDePasada1 = c.pasada1;
    e->NivelesDeClausula[1].MarcoDeClausula.Tipo = c.marco;
    TSesionOracion* s = SesionSobre(o);
    EXPECT_EQ(s->ValorAdjetival1, c.esperado1) << int{c.ofrece1} << ' ' << int{c.valor1};
    EXPECT_EQ(s->ValorAdjetival3, c.esperado3) << int{c.pasada1} << ' ' << int{c.marco};
    TContextoOracion contexto;
    TerminarSesion(s, contexto);
  }
}

TEST(EngineEntry, OnlyTheFirstTokenOfAWordCarriesItsTranslation) {
  OracionDePrueba o;
  o.Palabra("look", {{.Letra = 'K', .Traduccion = "cuidar", .PalabrasExtra = 1}});
  o.Palabra("after", {{.Letra = 'G'}});
  o.Palabra("it", {{.Letra = 'F'}});
  o.Confirmar(0, 'K', 0);
  TSesionOracion* s = SesionSobre(o);
  std::array<int16_t, kMaxAlineaciones> inicios;
  std::array<int16_t, kMaxAlineaciones> finales;
  inicios.fill(-1);
  finales.fill(-1);
  inicios[0] = 0;
  finales[0] = 5;
  ASSERT_EQ(ContarTokensDeSesion(s), 3);
  const int16_t esperado[3][4] = {{0, 3, 0, 5}, {5, 9, -1, -1}, {11, 12, -1, -1}};
  const auto comparar = [&](const TAlineacionDePalabra& a, int32_t i) {
    EXPECT_EQ(a.InicioFuente, esperado[i][0]) << i;
    EXPECT_EQ(a.FinFuente, esperado[i][1]) << i;
    EXPECT_EQ(a.InicioTraduccion, esperado[i][2]) << i;
    EXPECT_EQ(a.FinTraduccion, esperado[i][3]) << i;
  };
  for (int32_t i = 0; i < 3; ++i) {
    TAlineacionDePalabra a;
    ObtenerAlineacionDeToken(s, i, inicios, finales, a);
    comparar(a, i);
  }
  // All tokens at once give the same entries.
  inicios[0] = 0;
  finales[0] = 5;
  const std::vector<TAlineacionDePalabra> todas = ObtenerAlineacionesDeTokens(s, inicios, finales);
  ASSERT_EQ(todas.size(), 3u);
  for (int32_t i = 0; i < 3; ++i) comparar(todas[static_cast<std::size_t>(i)], i);
  TContextoOracion contexto;
  TerminarSesion(s, contexto);
}

TEST(EngineEntry, TheContextCarriesTheSentenceIndicators) {
  OracionDePrueba o;
  o.Palabra("I", {{.Letra = 'F'}});
  o.Palabra("ran", {{.Letra = 'K', .Tiempo = tiempo::kPreterito}});
  TRegGlobalIng* e = o.Estado();
  e->IndicadorDeContexto1 = 3;
  e->IndicadorDeContexto2 = 4;
  e->PosicionVerboPrincipal = 0;  // position 0 never passes its verb on
  TSesionOracion* s = SesionSobre(o);
  TContextoOracion contexto;
  TerminarSesion(s, contexto);
  EXPECT_EQ(contexto.Bytes, (std::array<uint8_t, 7>{3, 4, 255, 255, 255, 255, 255}));

  TContextoOracion sinSesion;
  sinSesion.Bytes[0] = 7;
  TerminarSesion(s, sinSesion);
  EXPECT_EQ(sinSesion.Bytes, TContextoOracion().Bytes);
}

TEST(EngineEntry, BlanksBeforeCommasAreRemoved) {
  struct Caso {
    const char* texto;
    bool todos;
    const char* esperado;
  };
  for (const Caso& c : {Caso{"a ,", false, "a,"}, Caso{"a , b ,", false, "a , b,"},
                        Caso{"a , b ,", true, "a, b,"}, Caso{"a   ,", true, "a,"},
                        Caso{" ,", true, ","}, Caso{"a, b", true, "a, b"}, Caso{"", true, ""}}) {
    TTira t(1, 1);
    t.AssignPChar(c.texto);
    QuitarEspaciosAntesDeComas(t, c.todos);
    EXPECT_STREQ(t.Data, c.esperado) << c.texto << " todos=" << c.todos;
  }
}

// Piece boundaries: every piece within the tables, the pieces covering the
// text byte for byte.
std::vector<std::string> Tramos(const std::string& texto, int32_t maxPalabras) {
  std::vector<std::string> partes;
  std::size_t cubierto = 0;
  for (const TTramoDeTexto& t : DividirEnTramos(nullptr, texto.c_str(), 1, maxPalabras)) {
    EXPECT_EQ(static_cast<std::size_t>(t.Inicio), cubierto);
    partes.push_back(
        texto.substr(static_cast<std::size_t>(t.Inicio), static_cast<std::size_t>(t.Longitud)));
    cubierto += static_cast<std::size_t>(t.Longitud);
  }
  EXPECT_EQ(cubierto, texto.size());
  return partes;
}

TEST(SentencePieces, CutsAfterWhiteSpacePreferablyAfterAClauseMark) {
  EXPECT_EQ(Tramos("", 4), (std::vector<std::string>{""}));
  EXPECT_EQ(Tramos("a b c d", 4), (std::vector<std::string>{"a b c d"}));
  EXPECT_EQ(Tramos("a b c d e f", 4), (std::vector<std::string>{"a b c d ", "e f"}));
  // "b ," is three words; the cut after the comma keeps the clause whole.
  EXPECT_EQ(Tramos("a b, c d e f", 5), (std::vector<std::string>{"a b, ", "c d e f"}));
  EXPECT_EQ(Tramos("a; b c d e", 4), (std::vector<std::string>{"a; ", "b c d e"}));
  // No white space: between two tokens.
  EXPECT_EQ(Tramos("a,b,c,d,e", 4), (std::vector<std::string>{"a,b,", "c,d,", "e"}));
  // An amount counts twice: the lexical analysis adds a word after it.
  EXPECT_EQ(Tramos("a $5 b c", 4), (std::vector<std::string>{"a $5 b ", "c"}));
}

TEST(SentencePieces, AVeryLongTextStaysWithinTheOffsetsOfAPiece) {
  const std::string sinBlancos(40000, 'x');
  const std::vector<std::string> partes = Tramos(sinBlancos, kMaxPalabrasPorOracion);
  EXPECT_EQ(partes.size(), 3u);
  for (const std::string& p : partes)
    EXPECT_LE(p.size(), static_cast<std::size_t>(kMaxBytesPorTramo));

  const std::string largo = Palabras(5000);
  for (const std::string& p : Tramos(largo, kMaxPalabrasPorOracion)) {
    EXPECT_LE(p.size(), static_cast<std::size_t>(kMaxBytesPorTramo));
    EXPECT_NE(p.front(), ' ');
  }
}

}  // namespace
}  // namespace parlino
