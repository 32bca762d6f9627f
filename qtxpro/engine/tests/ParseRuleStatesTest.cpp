// The rule states of the English parse driver on hand-built states.
#include <gtest/gtest.h>

#include <string>

#include "common/MiTira.h"
#include "qtxpro/engine/english/SenseAccessors.h"
#include "qtxpro/engine/entry/ArticleOne.h"
#include "qtxpro/engine/entry/DegreeBeforeAdjectives.h"
#include "qtxpro/engine/entry/InvertedConditionals.h"
#include "qtxpro/engine/entry/SenseRecords.h"
#include "qtxpro/engine/entry/ThereIsHaber.h"
#include "qtxpro/engine/entry/WordUtilities.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// Reads the translation of sense j through a temporary TTira. The return value is a copy, so it
// outlives the temporary, and a null text comes back as "".
std::string Traduccion(TRegGlobalIng* e, int32_t w, int32_t j) {
  TTira t(1, 1);
  ObtenerTextoTraduccionAcepcion(e, w, j, t);
  return t.Data == nullptr ? "" : t.Data;
}

// Reads the text inserted at the word's output slot, which is kept apart from the translation of
// its senses. The two helpers together show which of the two places a rule wrote to.
std::string Insertado(TRegGlobalIng* e, int32_t w) {
  const TTira& t = e->Salidas[w].TextoInsertado;
  return t.Data == nullptr ? "" : t.Data;
}

// The analysis as it stands at a clause start.
void Empezar(TRegGlobalIng* e) {
  // The tests call this once their words are in and before any Confirmar, so hand-made commits
  // come after the reset.
  ReiniciarAnalisis(nullptr, e, 1);
  e->ContadorDeConfirmaciones = 0;
}

AcepcionDePrueba There() { return {.Letra = 'C', .Traduccion = "all\xED", .Subcategoria = 1}; }
AcepcionDePrueba Be(uint8_t persona, uint8_t numero) {
  return {.Letra = 'K',
          .Traduccion = "ser",
          .Subcategoria = 6,
          .Tiempo = tiempo::kPresente,
          .Persona = persona,
          .Numero = numero,
          .Ingles = "be"};
}

// "there is no milk", "there are two dogs": haber in the present with its
// own form; "no" goes and negates it.
TEST(ThereIsHaber, ThereIsAndThereAreBecomeHay) {
  struct Caso {
    const char* verbo;
    uint8_t persona;
    const char* determinante;
    AcepcionDePrueba sentido;
    const char* hay;
    uint8_t modo;
    uint8_t personaFinal;
  };
  // "no" sets ModoDePersona to 1 and puts the negation into the inserted text; "two" leaves both
  // alone. The person of "be" is kept in each case, 3 or 6.
  const Caso casos[] = {
      {"is", 3, "no", {.Letra = 'A', .Traduccion = "ning\xFAn", .Subcategoria = 5}, "no hay", 1, 3},
      {"are",
       6,
       "two",
       {.Letra = 'A', .Traduccion = "dos", .Subcategoria = 8, .Numero = 2},
       "hay",
       0,
       6},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.verbo);
    OracionDePrueba o;
    o.Palabra("there", {There()});
    // Person 6 goes with number 2 and person 3 with number 1, so the number is worked out and not
    // listed in the table.
    o.Palabra(c.verbo, {Be(c.persona, c.persona == 6 ? 2 : 1)});
    o.Palabra(c.determinante, {c.sentido});
    o.Palabra("milk", {{.Letra = 'H', .Traduccion = "leche", .Numero = 1}});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    EXPECT_EQ(TraducirThereIs(nullptr, e), 1);
    EXPECT_EQ(e->LetrasAsignadas[0], ' ') << "haber has no word for there";
    EXPECT_EQ(e->LetrasAsignadas[1], 'K');
    EXPECT_EQ(Insertado(e, 1), c.hay);
    EXPECT_EQ(e->Salidas[1].ClaseDeInsercion, 1);
    // "hay" comes from the inserted text, so the verb's own translation has to be empty; otherwise
    // "ser" would be written as well.
    EXPECT_EQ(Traduccion(e, 1, 0), "");
    EXPECT_EQ(o.Sentido(1, 0).NumeroTraduccion, 56);
    EXPECT_EQ(o.Sentido(1, 0).ModoDePersona, c.modo);
    EXPECT_EQ(o.Sentido(1, 0).Persona, c.personaFinal);
    EXPECT_EQ(e->TipoDeClausula, 3);
  }
}

// Without "there" nothing moves: cursor and no-progress count as they were.
TEST(ThereIsHaber, WithoutThereNothingMoves) {
  OracionDePrueba o;
  o.Palabra("dogs", {{.Letra = 'H', .Traduccion = "perros"}});
  o.Palabra("bark", {{.Letra = 'K', .Traduccion = "ladrar"}});
  TRegGlobalIng* e = o.Estado();
  Empezar(e);
  // A value other than 0 makes both a reset and an increment visible after the call.
  e->PasesSinConfirmar = 2;
  EXPECT_EQ(TraducirThereIs(nullptr, e), 0);
  EXPECT_EQ(e->PalabraActual, 0);
  EXPECT_EQ(e->PasesSinConfirmar, 2);
}

// An adverb at a clause opening that is not "there" is committed and opens
// a clause level.
TEST(ThereIsHaber, ALoneAdverbOpensAClause) {
  OracionDePrueba o;
  o.Palabra("yesterday", {{.Letra = 'C', .Traduccion = "ayer", .Subcategoria = 3}});
  o.Palabra(",", {{.Letra = ','}});
  o.Palabra("dogs", {{.Letra = 'H', .Traduccion = "perros"}});
  TRegGlobalIng* e = o.Estado();
  Empezar(e);
  // The depth is read after the reset and compared with one level more, so the test does not
  // depend on the level a clause starts at.
  const int32_t niveles = e->ProfundidadDeClausula;
  EXPECT_EQ(TraducirThereIs(nullptr, e), 4);
  // The comma is committed along with the adverb, and the parse stops before "dogs".
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "C,");
  EXPECT_EQ(e->ProfundidadDeClausula, niveles + 1);
}

// "we are all": the pronoun becomes "todos nosotros" and "all" says nothing.
TEST(ThereIsHaber, WeAreAll) {
  OracionDePrueba o;
  o.Palabra("we", {{.Letra = 'F', .Traduccion = "nosotros", .Subcategoria = 1}});
  o.Palabra("are", {Be(4, 2)});
  o.Palabra("all", {{.Letra = 'C', .Traduccion = "todo", .Subcategoria = 1}});
  o.Palabra("here", {{.Letra = 'C', .Traduccion = "aqu\xED", .Subcategoria = 1}});
  TRegGlobalIng* e = o.Estado();
  Empezar(e);
  // This case starts inside a clause: pronoun and verb are committed by hand, the cursor is on
  // "all" and VerboDeClausula points at "are".
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  e->PalabraActual = 2;
  e->VerboDeClausula = 1;
  TraducirThereIs(nullptr, e);
  EXPECT_EQ(Traduccion(e, 0, 0), "todos nosotros");
  EXPECT_EQ(Traduccion(e, 2, 0), "");
}

// "one" after an article: "único" before a singular noun, never before a
// plural one.
TEST(ArticleOne, OneBeforeASingularNounIsUnico) {
  struct Caso {
    const char* nombre;
    uint8_t numero;
    int32_t resultado;
    char letra;
  };
  // The two rounds differ only in the noun's form and number. With number 1 the rule returns 14
  // and commits "one" as an adjective; with 2 it returns 0 and commits nothing after the article.
  for (const Caso c : {Caso{"man", 1, 14, 'A'}, Caso{"men", 2, 0, '\0'}}) {
    SCOPED_TRACE(c.nombre);
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "el", .Subcategoria = 1}});
    // The adjective is the second sense, so AcepcionElegida 1 proves that it was picked and not
    // just the first one.
    o.Palabra("one", {{.Letra = 'H', .Traduccion = "uno", .Numero = 1},
                      {.Letra = 'A', .Traduccion = "\xFAnico"}});
    o.Palabra(c.nombre, {{.Letra = 'H', .Traduccion = "hombre", .Numero = c.numero}});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    char letras[8] = {};
    uint8_t sentidos[8] = {};
    int32_t articulo = 0;
    EXPECT_EQ(TraducirUnicoMismo(nullptr, e, 0, letras, sentidos, articulo), c.resultado);
    EXPECT_EQ(articulo, 0);
    // The article is committed in both rounds, also when the rule then finds nothing to do for
    // "one".
    EXPECT_EQ(e->LetrasAsignadas[0], 'I');
    EXPECT_EQ(e->LetrasAsignadas[1], c.letra);
    if (c.letra == 'A') {
      EXPECT_EQ(e->AcepcionElegida[1], 1);
    }
  }
}

// "one" reached after "the same" or "the": "mismo" at the end, "que",
// "que debe", "que est\xE1" before a relative, "to" + verb, a preposition.
TEST(ArticleOne, OneAsNounOrPronoun) {
  struct Caso {
    const char* siguiente;
    AcepcionDePrueba sentido;
    int32_t resultado;
    const char* traduccion;
  };
  // The first case has no next word, so "one" ends the sentence. In the others the class of the
  // next word decides: a relative gives "que", "to" with a verb gives "que debe" and a preposition
  // gives "que está".
  const Caso casos[] = {
      {nullptr, {}, 2, "mismo"},
      {"who", {.Letra = 'F', .Traduccion = "quien", .Subcategoria = 5}, 2, "que"},
      {"to", {.Letra = 'G', .Traduccion = "a"}, 10, "que debe"},
      {"in", {.Letra = 'G', .Traduccion = "en"}, 5, "que est\xE1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.traduccion);
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "el", .Subcategoria = 1}});
    o.Palabra("one", {{.Letra = 'H', .Traduccion = "uno"},
                      {.Letra = 'H', .Traduccion = "mismo"},
                      {.Letra = 'F', .Traduccion = "uno"}});
    if (c.siguiente != nullptr) {
      o.Palabra(c.siguiente, {c.sentido});
      // "do" is the verb that "to" needs for "que debe". It also follows "who" and "in", where the
      // result is set by the word before it.
      o.Palabra("do", {{.Letra = 'K', .Traduccion = "hacer", .Tiempo = tiempo::kPresente}});
    }
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    o.Confirmar(0, 'I', 0);
    // The article is already committed and the cursor is on "one", so the rule is called with 1
    // here, while the test above starts at the article with 0.
    e->PalabraActual = 1;
    char letras[8] = {};
    uint8_t sentidos[8] = {};
    int32_t articulo = 0;
    EXPECT_EQ(TraducirUnicoMismo(nullptr, e, 1, letras, sentidos, articulo), c.resultado);
    // The text is read through the chosen sense, so the test fixes the wording and leaves open
    // which sense of "one" carries it.
    EXPECT_EQ(Traduccion(e, 1, e->AcepcionElegida[1]), c.traduccion);
  }
}

// Degree words: "much" before a marked adjective is "mucho"; an adverb
// before "one" after an adjective is left to the comparative rules.
TEST(DegreeBeforeAdjectives, MuchAndOne) {
  // The round with mark 0 is the control: the words are the same and "much" keeps its "muy".
  for (const uint8_t marca : {uint8_t{1}, uint8_t{0}}) {
    SCOPED_TRACE(int{marca});
    OracionDePrueba o;
    o.Palabra("much", {{.Letra = 'C', .Traduccion = "muy", .Subcategoria = 8}});
    o.Palabra("better", {{.Letra = 'A', .Traduccion = "mejor", .Ajustar = [marca](TRegAcepcion& r) {
                            r.MarcaEspecial = marca;
                          }}});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    char letras[8] = {};
    uint8_t sentidos[8] = {};
    TraducirGoodFirstMuch(nullptr, e, letras, sentidos);
    EXPECT_EQ(Traduccion(e, 0, 0), marca != 0 ? "mucho" : "muy");
  }
  OracionDePrueba o;
  o.Palabra("only",
            {{.Letra = 'C', .Traduccion = "solo"}, {.Letra = 'A', .Traduccion = "\xFAnico"}});
  o.Palabra("one", {{.Letra = 'H', .Traduccion = "uno"}});
  TRegGlobalIng* e = o.Estado();
  Empezar(e);
  char letras[8] = {};
  uint8_t sentidos[8] = {};
  // A result of 1 does not mean that a word was consumed here; the cursor is still on "only". A
  // caller cannot take a result other than 0 as progress.
  EXPECT_EQ(TraducirGoodFirstMuch(nullptr, e, letras, sentidos), 1);
  EXPECT_EQ(e->PalabraActual, 0) << "nothing committed";
}

}  // namespace
}  // namespace parlino
