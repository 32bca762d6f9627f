// The clause complement step with its callees scripted, "'s"/"has" before a participle, verb
// senses built from the dictionary, participle relatives and the is/has senses of "'s".
#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseComplementStep.h"
#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"
#include "testing/engine/CommittedWords.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// The "have" senses made here differ only in their Spanish translation, so the tests can tell
// which one was chosen by its text alone.
AcepcionDePrueba Have(const char* traduccion) {
  return {.Letra = 'K', .Traduccion = traduccion, .Subcategoria = 1, .Tiempo = 1, .Ingles = "have"};
}

// "He's got a car" / "it's done" / no participle: "tener", "ser", "haber" for "'s"; "been" has
// no passive, so "he's been here" is "has" with nothing after it.
TEST(ClauseComplementStep, ApostropheSBeforeAParticiple) {
  struct Caso {
    bool objeto;      // a noun phrase follows the participle
    int32_t participio;
    const char* verbo;
    // The first three cases omit this field and get "got"; only the last one overrides it, with
    // "been".
    const char* forma = "got";
  };
  // The participle is given as a word index: 2 is the word right after "'s", and -1 says there is
  // none. With "got" at 2, the noun phrase decides: "a car" present gives "tener", absent gives
  // "ser". "been" also has no object, yet expects "tener" rather than "ser".
  for (const Caso& c : {Caso{true, 2, "tener"}, Caso{false, 2, "ser"}, Caso{true, -1, "haber"},
                        Caso{false, 2, "tener", "been"}}) {
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1}});
    // The order fixes the sense indexes: 0 is "haber", 1 is "tener" and 2 is "ser". Two of the
    // three expected answers are therefore not the first sense, and taking sense 0 by default
    // would fail those cases.
    o.Palabra("'s", {Have("haber"), Have("tener"), {.Letra = 'K', .Traduccion = "ser", .Subcategoria = 5,
                                                     .Tiempo = 1, .Ingles = "be"}});
    o.Palabra(c.forma, {{.Letra = 'K', .Traduccion = "conseguido", .Subcategoria = 1, .Tiempo = 20}});
    if (c.objeto) {
      o.Palabra("a", {{.Letra = 'I', .Traduccion = "un", .Subcategoria = 2}});
      o.Palabra("car", {{.Letra = 'H', .Traduccion = "coche", .Subcategoria = 1, .Genero = 1,
                         .Numero = 1}});
    }
    prueba::ConfirmarPrimeras(o, "F");
    TRegGlobalIng* e = o.Estado();
    ElegirHaberTenerOSer(nullptr, e, 1, c.participio);
    EXPECT_EQ(e->LetraLexica[1], 'K') << c.verbo;
    EXPECT_EQ(prueba::TraduccionDeAcepcion(e, 1, e->AcepcionPreseleccionada[1]), c.verbo);
    // Converting to std::string makes this compare the text; comparing the two char pointers would
    // compare addresses. The flag must be 1 for "tener" and 0 for both "haber" and "ser".
    EXPECT_EQ(e->IndicadorHaberTenerOSer, std::string(c.verbo) == "tener" ? 1 : 0);
  }
}

// The callees' answers as the caller sees them: the complement action as it is, the causative
// kinds, the get/become/keep answers and the closing of a condition through their tables.
TEST(ClauseComplementStep, CalleeAnswersMapToTheDriversCodes) {
  // A zero in a field means that callee has no answer. Each run below names just the fields it
  // needs, so the code that comes back can be traced to one callee.
  struct Guion {
    int32_t accion = 0, causativo = 0, getBecome = 0, cierre = 0;
    uint8_t indicador = 0;
  };
  // Builds a fresh three-word sentence on each call, so no state passes from one script to the
  // next. The second argument raises the causative mark, and the third picks an adjective
  // ("angry") or an adverb ("home") as the word after the verb.
  auto ejecutar = [](const Guion& g, bool causativoTrasAccion, bool adjetivo) {
    OracionDePrueba o;
    o.Palabra("she", {{.Letra = 'F', .Subcategoria = 1}});
    o.Palabra("got", {{.Letra = 'K', .Traduccion = "ponerse", .Subcategoria = 1, .Tiempo = 3,
                       .Ajustar = [](TRegAcepcion& r) { r.NumeroIngles = 1; }}});
    o.Palabra(adjetivo ? "angry" : "home",
              {{.Letra = adjetivo ? 'A' : 'C', .Traduccion = "x", .Subcategoria = 1}});
    prueba::ConfirmarPrimeras(o, "FK");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    e->UltimaPosicionConExpresion = -1;
    e->ClausulaEsperada = 1;
    // The lambdas capture the script by reference. That holds because the rules object is local
    // and the script outlives the call that uses it.
    TReglasDeComplementoDeClausula reglas;
    reglas.ObtenerAccionDeComplementoVerbal = [&](TArchivosDiccionario*, TRegGlobalIng* s) {
      // The mark is raised from inside the action callee, so the step has to read it after that
      // call returns; a value read earlier would still be unset.
      if (causativoTrasAccion) s->IndicadorVerboCausativo = 1;
      return g.accion;
    };
    reglas.AnalizarVerboCausativo = [&](TArchivosDiccionario*, TRegGlobalIng*, uint8_t) {
      return g.causativo;
    };
    reglas.TraducirGetBecomeKeep = [&](TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t,
                                       uint8_t& indicador) {
      // The flag goes back through a reference parameter, separately from the returned answer, and
      // the step needs both to settle answer 6.
      indicador = g.indicador;
      return g.getBecome;
    };
    reglas.CerrarClausulaCondicional = [&](TArchivosDiccionario*, TRegGlobalIng*, char*,
                                           int32_t, int32_t, uint8_t*) { return g.cierre; };
    const int32_t codigo = AnalizarComplementoDeClausula(nullptr, e, reglas);
    // Word 2 is the last of the three, and the recorded end must be there on every run, whichever
    // code is returned.
    EXPECT_EQ(e->FinDeClausulaRegistrado, 2);
    return codigo;
  };
  for (int32_t a = 1; a <= 14; ++a) EXPECT_EQ(ejecutar({.accion = a}, false, false), a);
  // Indexed by kind minus one: kind 1 becomes 6, kind 4 becomes 11 and kind 9 becomes 14. The
  // order is not monotonic, so a new kind needs its own entry.
  const int32_t causativos[] = {6, 7, 8, 11, 5, 3, 10, 12, 14};
  for (int32_t k = 1; k <= 9; ++k) {
    EXPECT_EQ(ejecutar({.causativo = k}, true, false), causativos[k - 1]) << k;
  }
  EXPECT_EQ(ejecutar({.causativo = 4}, false, false), 0);  // no causative mark: not asked
  // Same indexing as above: answer 1 becomes 3, and answer 5 becomes 7.
  const int32_t getBecome[] = {3, 4, 5, 9, 7};
  for (int32_t k = 1; k <= 5; ++k) {
    EXPECT_EQ(ejecutar({.getBecome = k}, false, true), getBecome[k - 1]) << k;
  }
  EXPECT_EQ(ejecutar({.getBecome = 5}, false, false), 0);  // no adjective after the verb
  // The get/become/keep rule's flag without a clause to close: 3.
  EXPECT_EQ(ejecutar({.getBecome = 6, .indicador = 1}, false, true), 3);
  // Answer 6 has no entry in the table; its code depends on the flag alone, 3 when set and 0 when
  // clear.
  EXPECT_EQ(ejecutar({.getBecome = 6}, false, true), 0);
}

// Three inputs must be refused with -1: dictionary position -1, word 5 in a one-word sentence, and
// word -1. The dictionary pointer is null, so the refusal cannot depend on reading an entry.
TEST(ClauseComplementStep, AVerbSenseFromNoDictionaryPositionAddsNothing) {
  OracionDePrueba o;
  o.Palabra("take", {{.Letra = 'K', .Traduccion = "tomar", .Subcategoria = 1}});
  TRegGlobalIng* e = o.Estado();
  TTira ingles(1, 1);
  ingles.AssignPChar("take off");
  EXPECT_EQ(AgregarAcepcionVerbalDesdeDiccionario(nullptr, e, 0, 0, -1, ingles, 2, 0, 0), -1);
  EXPECT_EQ(AgregarAcepcionVerbalDesdeDiccionario(nullptr, e, 5, 0, 10, ingles, 2, 0, 0), -1);
  EXPECT_EQ(AgregarAcepcionVerbalDesdeDiccionario(nullptr, e, -1, 0, 10, ingles, 2, 0, 0), -1);
  EXPECT_EQ(AcepcionesDePalabra(e, 0)->Count, 1);
}

// A position that reads no verb entry falls back on the headword's last verb entry.
TEST(ClauseComplementStep, AVerbSenseFromTheHeadwordsEntry) {
  prueba::DiccionarioDePrueba dic;
  ASSERT_TRUE(dic.Abierto());
  OracionDePrueba o;
  o.Palabra("has", {{.Letra = 'K', .Traduccion = "tiene", .Subcategoria = 1, .Tiempo = 1,
                     .Persona = 3, .Ingles = "has"}});
  o.Confirmar(0, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  TTira ingles(1, 1);
  ingles.AssignPChar("have");
  // The result is the index of the new sense. "tiene" already holds index 0, so the added one is
  // 1.
  const int32_t j = AgregarAcepcionVerbalDesdeDiccionario(dic.Contexto(), e, 0, 0, 0, ingles, 1, 0, 0);
  // Fatal on purpose: the checks below read sense 1, which exists only if the call added it.
  ASSERT_EQ(j, 1);
  const TRegAcepcion& r = o.Sentido(0, 1);
  EXPECT_EQ(r.Letra(), 'K');
  EXPECT_STREQ(r.TextoIngles.Data, "have");
  EXPECT_NE(std::string(r.Traduccion.Data), "");
  EXPECT_EQ(r.Persona, 3);
  EXPECT_EQ(r.PalabrasExtra, 0);
  EXPECT_EQ(o.Sentido(0, 0).Traduccion.Data, std::string("tiene"));  // the old sense stays
  // A headword without a verb entry adds nothing.
  ingles.AssignPChar("the");
  EXPECT_EQ(AgregarAcepcionVerbalDesdeDiccionario(dic.Contexto(), e, 0, 0, 0, ingles, 1, 0, 0), -1);
  // Still the two senses from before, so the failed lookup left no half-built sense behind.
  EXPECT_EQ(AcepcionesDePalabra(e, 0)->Count, 2);
}

TEST(ParticipleRelatives, ParticipleFollowedByAWordThatIsNoPreposition) {
  struct Caso {
    const char* texto;
    bool esperado;
  };
  // Only the word straight after the participle counts: "puesto de moda" fails on "de" although
  // "moda" follows. A lone participle and an empty string give false because there is no second
  // word to judge.
  const Caso casos[] = {{"dado vuelta", true},  {"metido a", false},
                        {"hecho", false},       {"puesto de moda", false},
                        {"visto bueno", true},  {"", false},          {"ido con", false}};
  for (const Caso& c : casos) {
    TTira t(1, 1);
    t.AssignPChar(c.texto);
    EXPECT_EQ(TieneParticipioSinPreposicion(t), c.esperado) << c.texto;
  }
}

// "the book sent to him": "enviado a" becomes "al que se enviado"... the preposition moves before
// the relative and joins the article; a pronominal verb gets " que " only.
TEST(ParticipleRelatives, ParticipleAfterANounBecomesARelativeClause) {
  struct Caso {
    const char* traduccion;
    uint8_t numeroIngles;
    uint8_t persona, genero;
    bool cambia;
    const char* previo;
    const char* resto;
  };
  // Person 3 gives a singular article and 6 a plural one; gender 1 is masculine and 2 feminine.
  // "a" plus "el" contracts to "al" and "de" plus "el" to "del", while "a las" stays apart. "dado
  // vuelta" has no preposition to move, so it keeps both words and takes "a".
  const Caso casos[] = {
      {"enviado a", 0, 3, 1, true, "al que se ", "enviado"},
      {"enviado a", 0, 6, 2, true, "a las que se ", "enviado"},
      {"dado vuelta", 0, 3, 2, true, "a la que se ", "dado vuelta"},
      {"quejado de", 0, 3, 1, true, "del que se ", "quejado"},
      {"enviado a", 1, 3, 1, false, "", "enviado a"},  // English number 1
      {"enviado", 0, 3, 1, false, "", "enviado"},      // one word, no preposition
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra("book", {{.Letra = 'H', .Traduccion = "libro", .Subcategoria = 1}});
    o.Palabra("sent", {{.Letra = 'A', .Traduccion = c.traduccion, .Subcategoria = 1, .Tiempo = 20,
                        .PosicionTraduccion = -1,
                        .Ajustar = [&](TRegAcepcion& r) { r.NumeroIngles = c.numeroIngles; }}});
    prueba::ConfirmarPrimeras(o, "HA");
    TRegGlobalIng* e = o.Estado();
    // An identity mapping, so index 1 in the call below refers to "sent" on both sides.
    e->OrigenDeDestino[0] = 0;
    e->OrigenDeDestino[1] = 1;
    EXPECT_EQ(PonerRelativoEnParticipio(nullptr, e, 1, 1, c.persona, c.genero, 0), c.cambia)
        << c.traduccion;
    const TRegAcepcion& r = o.Sentido(1, 0);
    // Building a std::string from a null pointer is undefined, so an unset prefix is read as empty
    // text.
    EXPECT_EQ(std::string(r.TextoPrevio.Data == nullptr ? "" : r.TextoPrevio.Data), c.previo)
        << c.traduccion;
    EXPECT_EQ(std::string(r.Traduccion.Data), c.resto) << c.traduccion;
    EXPECT_EQ(r.MarcaDeParticipio, c.cambia ? 1 : 0);
  }
  // A verb translated with "se": no second "se".
  OracionDePrueba o;
  o.Palabra("book", {{.Letra = 'H', .Traduccion = "libro", .Subcategoria = 1}});
  o.Palabra("gone", {{.Letra = 'A', .Traduccion = "marchadose de", .Subcategoria = 1, .Tiempo = 20,
                      .PosicionTraduccion = -1}});
  prueba::ConfirmarPrimeras(o, "HA");
  o.Estado()->OrigenDeDestino[1] = 1;
  // Person 3 and gender 1 give "del", as for "quejado de" above, but the prefix ends at "que ".
  EXPECT_TRUE(PonerRelativoEnParticipio(nullptr, o.Estado(), 1, 1, 3, 1, 0));
  EXPECT_STREQ(o.Sentido(1, 0).TextoPrevio.Data, "del que ");
}

TEST(ParticipleRelatives, IsOrHasSensesForApostropheS) {
  prueba::DiccionarioDePrueba dic(prueba::DiccionarioDePrueba::Empaquetado());
  ASSERT_TRUE(dic.Abierto());
  OracionDePrueba o;
  o.Palabra("that", {{.Letra = 'F', .Subcategoria = 4}});
  // The enclosing mark is set to 1 on the original sense so that the loop below can see whether
  // the added senses carry it too.
  o.Palabra("'s", {{.Letra = 'K', .Traduccion = "", .Ingles = "'s",
                    .Ajustar = [](TRegAcepcion& r) { r.MarcaEncierro = 1; }}});
  TRegGlobalIng* e = o.Estado();
  AgregarAcepcionesDeIsOHas(dic.Contexto(), e, 1, 3);  // no such kind: nothing looked up
  AgregarAcepcionesDeIsOHas(dic.Contexto(), e, 7, 1);  // outside the sentence
  EXPECT_EQ(AcepcionesDePalabra(e, 1)->Count, 1);
  AgregarAcepcionesDeIsOHas(dic.Contexto(), e, 1, 1);
  const int32_t n = AcepcionesDePalabra(e, 1)->Count;
  // Without at least one added sense the loop would check nothing and the test would pass empty.
  ASSERT_GT(n, 1);
  // Starts at 1 because sense 0 is the original "'s"; each added sense must match its first
  // covered token and its mark.
  for (int32_t j = 1; j < n; ++j) {
    const TRegAcepcion& r = o.Sentido(1, j);
    EXPECT_EQ(r.Letra(), 'K') << j;
    EXPECT_EQ(r.TokensCubiertos[0], o.Sentido(1, 0).TokensCubiertos[0]) << j;
    EXPECT_EQ(r.MarcaEncierro, 1) << j;
  }
}

}  // namespace
}  // namespace parlino
