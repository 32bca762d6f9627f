// The rule states of the English parse driver on hand-built states.
#include <gtest/gtest.h>

#include <string>

#include "common/MiTira.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/parse/ArticleOne.h"
#include "qtxpro/engine/english_spanish/parse/ClauseContinuation.h"
#include "qtxpro/engine/english_spanish/parse/DegreeBeforeAdjectives.h"
#include "qtxpro/engine/english_spanish/parse/HaveTener.h"
#include "qtxpro/engine/english_spanish/parse/InvertedConditionals.h"
#include "qtxpro/engine/english_spanish/parse/QuestionRules.h"
#include "qtxpro/engine/english_spanish/parse/ThereIsHaber.h"
#include "qtxpro/engine/english_spanish/phrases/AuxiliaryModalVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/SentenceReset.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

std::string Traduccion(TRegGlobalIng* e, int32_t w, int32_t j) {
  TTira t(1, 1);
  ObtenerTextoTraduccionAcepcion(e, w, j, t);
  return t.Data == nullptr ? "" : t.Data;
}

std::string Insertado(TRegGlobalIng* e, int32_t w) {
  const TTira& t = e->Salidas[w].TextoInsertado;
  return t.Data == nullptr ? "" : t.Data;
}

// The analysis as the driver starts it.
void Empezar(TRegGlobalIng* e) {
  ReiniciarAnalisisDeOracion(nullptr, e, 1);
  e->ContadorDeConfirmaciones = 0;
}

// "he waited ,": the opening of the clause-continuation cases.
void HeWaitedComa(OracionDePrueba& o, uint8_t personaDeHe) {
  o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xE9l", .Subcategoria = 1, .Persona = personaDeHe}});
  o.Palabra("waited", {{.Letra = 'K',
                        .Traduccion = "esperar",
                        .Subcategoria = 8,
                        .Tiempo = tiempo::kPreterito,
                        .Persona = 3}});
  o.Palabra(",", {{.Letra = ','}});
}

// The state after a subject and its verb: both words committed (the subject
// with the letter given), the clause's verb the second, the cursor on the
// third word.
TRegGlobalIng* TrasSujetoYVerbo(OracionDePrueba& o, char sujeto) {
  TRegGlobalIng* e = o.Estado();
  Empezar(e);
  o.Confirmar(0, sujeto, 0);
  o.Confirmar(1, 'K', 0);
  e->PalabraActual = 2;
  e->VerboDeClausula = 1;
  return e;
}

// The state after "he waited", the cursor on the comma, no embedded clause
// ending.
TRegGlobalIng* TrasHeWaited(OracionDePrueba& o) {
  TRegGlobalIng* e = TrasSujetoYVerbo(o, 'F');
  e->FinDeClausulaIncrustada = -1;
  return e;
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
  const int32_t niveles = e->ProfundidadDeClausula;
  EXPECT_EQ(TraducirThereIs(nullptr, e), 4);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "C,");
  EXPECT_EQ(e->ProfundidadDeClausula, niveles + 1);
}

// Right after a copula already committed, a lone adverb is its complement:
// a place adverb makes it "estar", a time adverb keeps "ser", and an adverb
// before an adjective leaves the choice to the adjective.
TEST(ThereIsHaber, AnAdverbRightAfterTheCopulaChoosesSerOrEstar) {
  struct Caso {
    const char* adverbio;
    uint8_t subcategoria;
    bool adjetivoDetras;
    const char* verbo;
  };
  const Caso casos[] = {
      {"here", 1, false, "estar"}, {"tomorrow", 2, false, "ser"}, {"highly", 1, true, "ser"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.adverbio);
    OracionDePrueba o;
    o.Palabra("man", {{.Letra = 'H', .Traduccion = "hombre"}});
    AcepcionDePrueba estar = Be(3, 1);
    estar.Traduccion = "estar";
    o.Palabra("is", {Be(3, 1), estar});
    o.Palabra(c.adverbio, {{.Letra = 'C', .Traduccion = "x", .Subcategoria = c.subcategoria}});
    if (c.adjetivoDetras) {
      o.Palabra("complex", {{.Letra = 'A', .Traduccion = "complejo", .Subcategoria = 8}});
    }
    TRegGlobalIng* e = TrasSujetoYVerbo(o, 'H');
    e->VerboCopulativo = 1;
    EXPECT_EQ(TraducirThereIs(nullptr, e), 4);
    EXPECT_EQ(e->LetrasAsignadas[2], 'C');
    EXPECT_EQ(Traduccion(e, 1, e->AcepcionElegida[1]), c.verbo);
  }
}

// After a noun subject this step commits a place adverb right after the
// verb: after go or get it takes the reading of destination ("fue a casa"),
// after any other verb the first place reading stands ("se qued\xF3 en casa").
TEST(ThereIsHaber, APlaceAfterGoOrGetIsADestination) {
  struct Caso {
    const char* verbo;
    const char* ingles;
    const char* esperado;
  };
  const Caso casos[] = {
      {"went", "go", "a casa"}, {"got", "get", "a casa"}, {"stayed", "stay", "en casa"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.verbo);
    OracionDePrueba o;
    o.Palabra("father", {{.Letra = 'H', .Traduccion = "padre"}});
    o.Palabra(c.verbo, {{.Letra = 'K',
                         .Traduccion = "x",
                         .Subcategoria = 11,
                         .Tiempo = tiempo::kPreterito,
                         .Persona = 3,
                         .Ingles = c.ingles}});
    o.Palabra("home", {{.Letra = 'C', .Traduccion = "en casa", .Subcategoria = 1},
                       {.Letra = 'C', .Traduccion = "a casa", .Subcategoria = 1}});
    TRegGlobalIng* e = TrasSujetoYVerbo(o, 'H');
    TraducirThereIs(nullptr, e);
    ASSERT_EQ(e->LetrasAsignadas[2], 'C');
    EXPECT_EQ(Traduccion(e, 2, e->AcepcionElegida[2]), c.esperado);
  }
}

// "we are all": the pronoun becomes "todos nosotros" and "all" says nothing.
// The complement scanner reads a lone "all" after a verb of subcategory 7 or
// less as a complement, which keeps it from being this adverb; the verb here
// is of a higher one.
TEST(ThereIsHaber, WeAreAll) {
  OracionDePrueba o;
  o.Palabra("we", {{.Letra = 'F', .Traduccion = "nosotros", .Subcategoria = 1}});
  AcepcionDePrueba are = Be(4, 2);
  are.Subcategoria = 11;
  o.Palabra("are", {are});
  o.Palabra("all", {{.Letra = 'C', .Traduccion = "todo", .Subcategoria = 1}});
  TRegGlobalIng* e = TrasSujetoYVerbo(o, 'F');
  TraducirThereIs(nullptr, e);
  EXPECT_EQ(Traduccion(e, 0, 0), "todos nosotros");
  EXPECT_EQ(Traduccion(e, 2, 0), "");
}

// "one" after an article: "Ãºnico" before a singular noun, never before a
// plural one.
TEST(ArticleOne, OneBeforeASingularNounIsUnico) {
  struct Caso {
    const char* nombre;
    uint8_t numero;
    int32_t resultado;
    char letra;
  };
  for (const Caso c : {Caso{"man", 1, 14, 'A'}, Caso{"men", 2, 0, '\0'}}) {
    SCOPED_TRACE(c.nombre);
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "el", .Subcategoria = 1}});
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
    EXPECT_EQ(e->LetrasAsignadas[0], 'I');
    EXPECT_EQ(e->ArticuloEnFrase, 1) << "the article is recorded for its noun phrase";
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
      o.Palabra("do", {{.Letra = 'K', .Traduccion = "hacer", .Tiempo = tiempo::kPresente}});
    }
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    o.Confirmar(0, 'I', 0);
    e->PalabraActual = 1;
    char letras[8] = {};
    uint8_t sentidos[8] = {};
    int32_t articulo = 0;
    EXPECT_EQ(TraducirUnicoMismo(nullptr, e, 1, letras, sentidos, articulo), c.resultado);
    EXPECT_EQ(Traduccion(e, 1, e->AcepcionElegida[1]), c.traduccion);
  }
}

// Degree words: "much" before a marked adjective is "mucho"; an adverb
// before "one" after an adjective is left to the comparative rules.
TEST(DegreeBeforeAdjectives, MuchAndOne) {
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
  EXPECT_EQ(TraducirGoodFirstMuch(nullptr, e, letras, sentidos), 1);
  EXPECT_EQ(e->PalabraActual, 0) << "nothing committed";
}

// A word that is an adjective and a degree adverb with no adjective after
// it: after an article or a determiner it is the phrase's adjective, left
// uncommitted to the noun-phrase rules ("the best book", "my best friend");
// elsewhere the degree adverb is committed ("it best").
TEST(DegreeBeforeAdjectives, AfterADeterminerTheAdjectiveReadingIsLeftOpen) {
  struct Caso {
    const char* antes;
    char letra;
    uint8_t subcategoria;
    bool abierta;
  };
  const Caso casos[] = {
      {"the", 'I', 1, true}, {"my", 'A', 4, true}, {"this", 'A', 2, true},
      {"it", 'F', 1, false}, {"red", 'A', 1, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.antes);
    OracionDePrueba o;
    o.Palabra(c.antes, {{.Letra = c.letra, .Traduccion = "x", .Subcategoria = c.subcategoria}});
    o.Palabra("best", {{.Letra = 'A', .Traduccion = "mejor", .Subcategoria = 11},
                       {.Letra = 'C', .Traduccion = "m\xE1s", .Subcategoria = 8}});
    o.Palabra("book", {{.Letra = 'H', .Traduccion = "libro", .Subcategoria = 1}});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    o.Confirmar(0, c.letra, 0);
    e->PalabraActual = 1;
    char letras[8] = {};
    uint8_t sentidos[8] = {};
    const int32_t r = TraducirGoodFirstMuch(nullptr, e, letras, sentidos);
    if (c.abierta) {
      EXPECT_EQ(r, 0);
      EXPECT_EQ(e->PalabraActual, 1) << "nothing committed";
      EXPECT_NE(e->LetraPendiente, 'C');
    } else {
      EXPECT_EQ(r, 1);
      EXPECT_EQ(e->LetrasAsignadas[1], 'C');
    }
  }
}

TEST(DegreeBeforeAdjectives, MostAfterTheOrAPossessiveJoinsItsAdjectiveAsItsSuperlative) {
  struct Caso {
    const char* antes;
    char letra;
    uint8_t subcategoria;
    const char* despues;
    char letraDespues;
    bool superlativo;
  };
  const Caso casos[] = {
      {"the", 'I', 1, "beautiful", 'A', true},
      {"his", 'A', 4, "beautiful", 'A', true},
      {"a", 'I', 2, "beautiful", 'A', false},   // "a most beautiful": not the superlative
      {"the", 'I', 1, "money", 'H', false},     // "the most money": no adjective to join
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.antes) + " most " + c.despues);
    OracionDePrueba o;
    o.Palabra(c.antes, {{.Letra = c.letra, .Traduccion = "x", .Subcategoria = c.subcategoria}});
    o.Palabra("most", {{.Letra = 'A', .Traduccion = "la mayor\xED" "a de", .Subcategoria = 3},
                       {.Letra = 'C', .Traduccion = "m\xE1s", .Subcategoria = 8},
                       {.Letra = 'F', .Traduccion = "la mayor\xED" "a", .Subcategoria = 7}});
    o.Palabra(c.despues, {{.Letra = c.letraDespues, .Traduccion = "bello", .Subcategoria = 11}});
    o.Palabra("city", {{.Letra = 'H', .Traduccion = "ciudad", .Subcategoria = 1}});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    o.Confirmar(0, c.letra, 0);
    e->PalabraActual = 1;
    char letras[8] = {};
    uint8_t sentidos[8] = {};
    EXPECT_EQ(TraducirGoodFirstMuch(nullptr, e, letras, sentidos), 0);
    const TRegAcepcion* adjetivo = RegistroDeAcepcion(e, 2, 0);
    ASSERT_NE(adjetivo, nullptr);
    if (c.superlativo) {
      EXPECT_EQ(e->PalabraActual, 2);
      EXPECT_EQ(e->LetrasAsignadas[1], ' ') << "\"most\" itself says nothing";
      EXPECT_STREQ(TextoDe(adjetivo->Traduccion), "m\xE1s bello");
    } else {
      EXPECT_EQ(e->PalabraActual, 1) << "nothing committed";
      EXPECT_STREQ(TextoDe(adjetivo->Traduccion), "bello");
    }
  }
}

// The auxiliary class of a verb sense, by its English form and its codes.
TEST(AuxiliaryClass, ByFormTenseAndPerson) {
  struct Caso {
    const char* ingles;
    uint8_t tiempo;
    uint8_t persona;
    uint8_t construccion;
    int32_t clase;
  };
  const Caso casos[] = {
      {"have", 1, 1, 0, 1},   {"be", 1, 3, 0, 2},     {"'s", 1, 3, 0, 2},   {"do", 1, 1, 0, 3},
      {"do", 1, 3, 0, 4},     {"do", 3, 1, 0, 4},     {"do", 10, 3, 0, -1}, {"do", 1, 1, 7, -1},
      {"will", 4, 1, 0, 5},   {"will", 4, 1, 129, 6}, {"can", 3, 1, 0, 7},  {"can", 1, 1, 0, 8},
      {"might", 5, 1, 0, 12}, {"go", 1, 1, 0, -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.ingles) + " " + std::to_string(c.tiempo));
    OracionDePrueba o;
    o.Palabra(c.ingles, {{.Letra = 'K',
                          .Tiempo = c.tiempo,
                          .Persona = c.persona,
                          .CodigoDeConstruccion = c.construccion,
                          .Ingles = c.ingles}});
    EXPECT_EQ(ObtenerClaseAuxiliar(o.Estado(), 0, 0), c.clase);
  }
}

// "Which books are new?": plural books make "which" "cuÃ¡les".
TEST(QuestionRules, WhichBeforeAPluralNounIsCuales) {
  for (const uint8_t numero : {uint8_t{2}, uint8_t{1}}) {
    SCOPED_TRACE(int{numero});
    OracionDePrueba o;
    o.Palabra("which", {{.Letra = 'C', .Traduccion = "cu\xE1l", .Subcategoria = 5}});
    o.Palabra("books", {{.Letra = 'H', .Traduccion = "libros", .Numero = numero}});
    o.Palabra("are", {Be(6, 2)});
    o.Palabra("new", {{.Letra = 'A', .Traduccion = "nuevo"}});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    e->OrdenInvertido = 1;
    EXPECT_EQ(TraducirPreguntaQuienCual(nullptr, e), 4);
    EXPECT_EQ(e->LetrasAsignadas[0], 'C');
    EXPECT_EQ(Traduccion(e, 0, 0), numero == 2 ? "cu\xE1les" : "cu\xE1l");
  }
}

// After the question word an auxiliary that is also a noun ("does", the
// plural of "doe"; "will") is the inverted verb when a determiner opens the
// subject after it; read as a noun it joined the wh-phrase ("Cuántos
// ciervos esta camisa cuesta"). Before a verb it stays open: there it may
// be the noun ("How many does are there").
TEST(QuestionRules, AnAuxiliaryThatIsAlsoANounIsTheVerbBeforeADeterminedSubject) {
  struct Caso {
    const char* auxiliar;
    const char* ingles;
    AcepcionDePrueba siguiente;
    bool verbo;
  };
  const AcepcionDePrueba esta{.Letra = 'A', .Traduccion = "este", .Subcategoria = 2};
  const AcepcionDePrueba el{.Letra = 'I', .Traduccion = "el", .Subcategoria = 1};
  for (const Caso& c : {Caso{"does", "do", esta, true}, Caso{"will", "will", el, true},
                        Caso{"does", "do", Be(6, 2), false}}) {
    SCOPED_TRACE(std::string(c.auxiliar) + (c.verbo ? " before a subject" : " before a verb"));
    OracionDePrueba o;
    o.Palabra("when", {{.Letra = 'C', .Traduccion = "cu\xE1ndo", .Subcategoria = 5}});
    o.Palabra(c.auxiliar, {{.Letra = 'K', .Traduccion = "hacer", .Subcategoria = 1, .Tiempo = 1,
                            .Persona = 3, .Ingles = c.ingles},
                           {.Letra = 'H', .Traduccion = "ciervo", .Subcategoria = 6, .Numero = 2}});
    o.Palabra("this", {c.siguiente});
    o.Palabra("shirt", {{.Letra = 'H', .Traduccion = "camisa", .Subcategoria = 1}});
    o.Palabra("cost", {{.Letra = 'K', .Traduccion = "costar", .Subcategoria = 1, .Tiempo = 1}});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    e->OrdenInvertido = 1;
    TraducirPreguntaQuienCual(nullptr, e);
    EXPECT_EQ(e->LetrasAsignadas[0], 'C');
    EXPECT_EQ(e->LetraLexica[1], c.verbo ? 'K' : kLetraAbierta);
    if (c.verbo) {
      EXPECT_NE(e->LetrasAsignadas[1], 'H');
    }
  }
}

// "Who are they?": a plural subject after "be" makes "who" "quiÃ©nes"; the
// verb is committed with the subject's person.
TEST(QuestionRules, WhoAreTheyIsQuienes) {
  OracionDePrueba o;
  o.Palabra("who", {{.Letra = 'C', .Traduccion = "qui\xE9n", .Subcategoria = 5}});
  o.Palabra("are", {Be(6, 2)});
  o.Palabra("they",
            {{.Letra = 'F', .Traduccion = "ellos", .Subcategoria = 1, .Persona = 6, .Numero = 2}});
  TRegGlobalIng* e = o.Estado();
  Empezar(e);
  e->OrdenInvertido = 1;
  EXPECT_EQ(TraducirPreguntaQuienCual(nullptr, e), 0);
  EXPECT_EQ(Traduccion(e, 0, 0), "qui\xE9nes");
  EXPECT_EQ(e->LetrasAsignadas[1], 'K');
  EXPECT_EQ(o.Sentido(1, 0).Persona, 6);
}

// "Is there a doctor?": the verb becomes haber, "there" says nothing.
TEST(QuestionRules, IsThereBecomesHay) {
  OracionDePrueba o;
  o.Palabra("is", {Be(3, 1)});
  o.Palabra("there", {There()});
  o.Palabra("a", {{.Letra = 'I', .Traduccion = "un", .Subcategoria = 2}});
  o.Palabra("doctor", {{.Letra = 'H',
                        .Traduccion = "m\xE9"
                                      "dico"}});
  TRegGlobalIng* e = o.Estado();
  Empezar(e);
  e->OrdenInvertido = 2;
  e->PosicionComplementoVerbal2 = -1;
  EXPECT_EQ(TraducirPreguntaQuienCual(nullptr, e), 0);
  EXPECT_EQ(e->PalabraActual, 2);
  EXPECT_EQ(e->LetrasAsignadas[0], 'K');
  EXPECT_EQ(e->LetrasAsignadas[1], ' ');
  EXPECT_EQ(Insertado(e, 0), "hay");
  EXPECT_EQ(e->VerboDeClausula, 0);
}

// "Whom did you see?": "a" goes before "whom"; after "be" it is "de"
// ("Whom is it from?" reads "de quién").
TEST(QuestionRules, WhomTakesAOrDe) {
  struct Caso {
    const char* auxiliar;
    const char* ingles;
    const char* insertado;
  };
  for (const Caso& c : {Caso{"did", "do", "a"}, Caso{"is", "be", "de"}}) {
    SCOPED_TRACE(c.auxiliar);
    OracionDePrueba o;
    o.Palabra("whom", {{.Letra = 'C', .Traduccion = "qui\xE9n", .Subcategoria = 5}});
    o.Palabra(c.auxiliar, {{.Letra = 'K',
                            .Traduccion = "hacer",
                            .Subcategoria = 6,
                            .Tiempo = tiempo::kPreterito,
                            .Persona = 3,
                            .Ingles = c.ingles}});
    o.Palabra("you", {{.Letra = 'F', .Traduccion = "t\xFA", .Subcategoria = 1, .Persona = 2, .Numero = 1}});
    o.Palabra("see", {{.Letra = 'K', .Traduccion = "ver", .Tiempo = tiempo::kPresente}});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    e->OrdenInvertido = 1;
    EXPECT_EQ(TraducirPreguntaQuienCual(nullptr, e), 0);
    EXPECT_EQ(e->LetrasAsignadas[0], 'C');
    EXPECT_EQ(e->LetrasAsignadas[1], 'K');
    EXPECT_EQ(Insertado(e, 0), c.insertado);
    EXPECT_EQ(o.Sentido(1, 0).Persona, 2) << "the auxiliary takes the subject's person";
  }
}

// "Who are there the boys?": with "the" after "there", "there" is the adverb, and the phrase
// after it gives the verb its person and "who" its number.
TEST(QuestionRules, ThereBeforeTheKeepsTheVerbAndAgreesWithThePhrase) {
  OracionDePrueba o;
  o.Palabra("who", {{.Letra = 'C', .Traduccion = "qui\xE9n", .Subcategoria = 5}});
  o.Palabra("are", {Be(3, 1)});
  o.Palabra("there", {There()});
  o.Palabra("the", {{.Letra = 'I', .Traduccion = "los", .Subcategoria = 1}});
  o.Palabra("boys", {{.Letra = 'H',
                      .Traduccion = "chicos",
                      .Subcategoria = 5,
                      .Numero = 2,
                      .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 2; }}});
  TRegGlobalIng* e = o.Estado();
  Empezar(e);
  e->OrdenInvertido = 1;
  e->PosicionComplementoVerbal2 = -1;
  EXPECT_EQ(TraducirPreguntaQuienCual(nullptr, e), 0);
  EXPECT_EQ(e->LetrasAsignadas[1], 'K');
  EXPECT_EQ(e->LetrasAsignadas[2], 'C');
  EXPECT_EQ(Insertado(e, 1), "") << "no haber";
  EXPECT_EQ(o.Sentido(1, 0).Persona, 6);
  EXPECT_EQ(Traduccion(e, 0, 0), "qui\xE9nes");
}

// "What time ...": "what" committed at a clause start; the clause-6 flag that the "what" steps
// clear comes back as it was when the question goes on inverted.
TEST(QuestionRules, WhatGivesTheClauseFlagBack) {
  OracionDePrueba o;
  o.Palabra("what", {{.Letra = 'C', .Traduccion = "qu\xE9", .Subcategoria = 5}});
  o.Palabra("time", {{.Letra = 'H', .Traduccion = "hora"}});
  TRegGlobalIng* e = o.Estado();
  Empezar(e);
  e->OrdenInvertido = 0;
  e->IndicadorClausula6 = 1;
  EXPECT_EQ(TraducirPreguntaWhat(nullptr, e), 16);
  EXPECT_EQ(e->LetrasAsignadas[0], 'C');
  EXPECT_EQ(e->OrdenInvertido, 1);
  EXPECT_EQ(e->IndicadorClausula6, 1);
}

// The verbs of wanting are present-tense main verbs.
TEST(QuestionRules, AVerbOfWantingIsAPresentMainVerb) {
  OracionDePrueba o;
  o.Palabra("want", {{.Letra = 'K', .Traduccion = "querer", .Tiempo = tiempo::kPresente},
                     {.Letra = 'H', .Traduccion = "necesidad"}});
  o.Palabra(
      "wanted",
      {{.Letra = 'K', .Traduccion = "querer", .Tiempo = tiempo::kPreterito, .Ingles = "want"}});
  o.Palabra("do", {{.Letra = 'K', .Traduccion = "hacer", .Tiempo = tiempo::kPresente}});
  o.Palabra("walk", {{.Letra = 'K', .Traduccion = "caminar", .Tiempo = tiempo::kPresente},
                     {.Letra = 'H', .Traduccion = "paseo"}});
  TRegGlobalIng* e = o.Estado();
  Empezar(e);
  EXPECT_TRUE(EsVerboDeVoluntad(nullptr, e, 0, 0));
  EXPECT_FALSE(EsVerboDeVoluntad(nullptr, e, 1, 0));
  EXPECT_FALSE(EsVerboDeVoluntad(nullptr, e, 2, 0)) << "an auxiliary";
  EXPECT_FALSE(EsVerboDeVoluntad(nullptr, e, 3, 0)) << "a noun too, and not on the list";
}

// "have" + participle read as possession: "tener" goes before the verb in
// the subject's person, the usted form with formal address.
TEST(HaveTener, HavePlusParticipleTakesTener) {
  prueba::DiccionarioDePrueba diccionario;
  ASSERT_TRUE(diccionario.Abierto());
  struct Caso {
    uint8_t formal;
    const char* tener;
  };
  for (const Caso c : {Caso{0, "tienes,"}, Caso{1, "tiene,"}}) {
    SCOPED_TRACE(c.tener);
    OracionDePrueba o;
    o.Palabra("you", {{.Letra = 'F', .Traduccion = "t\xFA", .Subcategoria = 1, .Persona = 2}});
    o.Palabra(
        "have",
        {{.Letra = 'K', .Traduccion = "pintar", .Tiempo = 10, .Persona = 2, .Ingles = "paint"}});
    o.Palabra("it", {{.Letra = 'F', .Traduccion = "lo", .Subcategoria = 2}});
    TRegGlobalIng* e = TrasSujetoYVerbo(o, 'F');
    e->TipoDeClausula = 1;
    e->PasesSinConfirmar = 0;
    e->TratamientoFormal = c.formal;
    TraducirHaveTener(diccionario.Contexto(), e);
    EXPECT_EQ(Insertado(e, 1), c.tener);
    EXPECT_EQ(o.Sentido(1, 0).Tiempo, tiempo::kPreterito);
    EXPECT_EQ(e->TipoDeClausula, 2);
  }
}

// The reader's choice 1 for "be" + participle makes the participle the
// clause verb.
TEST(HaveTener, BeWithParticipleChoiceMakesTheParticipleTheVerb) {
  OracionDePrueba o;
  o.Palabra("it", {{.Letra = 'F', .Traduccion = "ello", .Subcategoria = 1}});
  o.Palabra("is", {{.Letra = 'K',
                    .Traduccion = "ser",
                    .Subcategoria = 6,
                    .Tiempo = 1,
                    .Persona = 3,
                    .Ingles = "be",
                    .Ajustar = [](TRegAcepcion& r) { r.OpcionParticipio = 1; }}});
  o.Palabra("closed", {{.Letra = 'A', .Traduccion = "cerrado"},
                       {.Letra = 'K', .Traduccion = "cerrar", .Tiempo = tiempo::kPreterito}});
  o.Palabra("now", {{.Letra = 'C', .Traduccion = "ahora"}});
  TRegGlobalIng* e = o.Estado();
  Empezar(e);
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  o.Confirmar(2, 'A', 0);
  e->PalabraActual = 3;
  e->VerboDeClausula = 1;
  e->VerboCopulativo = 1;
  e->TipoDeClausula = 1;
  e->PasesSinConfirmar = 5;
  TraducirHaveTener(nullptr, e);
  EXPECT_EQ(e->LetrasAsignadas[2], 'K');
  EXPECT_EQ(e->AcepcionElegida[2], 1);
  EXPECT_EQ(e->VerboDeClausula, 2);
  EXPECT_EQ(e->PosicionVerboAnterior, 1);
}

// "you have painted, sold ...": the verb groups after tener are committed joined by the comma,
// which links them as a conjunction would.
TEST(HaveTener, ACommaJoinsTheVerbGroupsAfterTener) {
  prueba::DiccionarioDePrueba diccionario;
  ASSERT_TRUE(diccionario.Abierto());
  OracionDePrueba o;
  o.Palabra("you", {{.Letra = 'F', .Traduccion = "t\xFA", .Subcategoria = 1, .Persona = 2}});
  o.Palabra("have",
            {{.Letra = 'K', .Traduccion = "pintar", .Tiempo = 10, .Persona = 2, .Ingles = "paint"}});
  o.Palabra(",", {{.Letra = ','}});
  o.Palabra("sold", {{.Letra = 'K',
                      .Traduccion = "vender",
                      .Subcategoria = 1,
                      .Tiempo = tiempo::kPreterito,
                      .Persona = 2}});
  TRegGlobalIng* e = TrasSujetoYVerbo(o, 'F');
  e->TipoDeClausula = 1;
  e->PasesSinConfirmar = 0;
  TraducirHaveTener(diccionario.Contexto(), e);
  EXPECT_EQ(e->LetrasAsignadas[2], 'B');
  EXPECT_EQ(e->LetrasAsignadas[3], 'K');
}

// ", which" after a subordinate clause, with a verb after it, is "lo cual";
// the analysis starts the new clause again.
TEST(ClauseContinuation, WhichAfterACommaIsLoCual) {
  OracionDePrueba o;
  o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xE9l", .Subcategoria = 1}});
  o.Palabra("left", {{.Letra = 'K', .Traduccion = "salir", .Tiempo = tiempo::kPreterito}});
  o.Palabra(",", {{.Letra = ','}});
  // The rule asks for a pronoun subcategory above 6 (a relative of kind 9).
  o.Palabra("which", {{.Letra = 'F', .Traduccion = "que", .Subcategoria = 9}});
  o.Palabra("is", {Be(3, 1)});
  o.Palabra("sad", {{.Letra = 'A', .Traduccion = "triste"}});
  TRegGlobalIng* e = TrasSujetoYVerbo(o, 'F');
  e->IndicadorDeContexto2 = 1;
  e->FinDeClausulaIncrustada = -1;
  int32_t coma = 0;
  int32_t fin = 0;
  int32_t reglas = 0;
  EXPECT_EQ(AnalizarRelativos(nullptr, e, coma, fin, reglas, 2), 3);
  EXPECT_EQ(coma, 2);
  EXPECT_EQ(Traduccion(e, 3, 0), "lo cual");
  EXPECT_EQ(e->LetraLexica[3], 'F');
}

// A question tag after a plain clause ("he is here, is he?"): no inverted
// order stands before it, yet the tag rule reads it and the comma carries
// the answer.
TEST(ClauseContinuation, AQuestionTagAfterAPlainClauseIsRead) {
  OracionDePrueba o;
  o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xE9l", .Subcategoria = 1, .Persona = 3}});
  o.Palabra("is", {Be(3, 1)});
  o.Palabra("here", {{.Letra = 'C', .Traduccion = "aqu\xED", .Subcategoria = 1}});
  o.Palabra(",", {{.Letra = ','}});
  o.Palabra("is", {Be(3, 1)});
  o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xE9l", .Subcategoria = 1, .Persona = 3}});
  TRegGlobalIng* e = o.Estado();
  Empezar(e);
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  o.Confirmar(2, 'C', 0);
  e->PalabraActual = 3;
  e->VerboDeClausula = 1;
  e->OrdenInvertido = 0;
  e->FinDeClausulaIncrustada = -1;
  int32_t coma = 0;
  int32_t fin = 0;
  int32_t reglas = 0;
  EXPECT_EQ(AnalizarRelativos(nullptr, e, coma, fin, reglas, 2), 3);
  EXPECT_STREQ(e->Salidas[3].TextoDeSalida.Data, "s\xED");
  EXPECT_EQ(e->LetrasAsignadas[4], ' ');
  EXPECT_EQ(e->LetrasAsignadas[5], ' ');
}

// A relative clause without its pronoun ("the book you gave me"): "que"
// goes before it and "you" is "ustedes", with a plural verb. The step ends
// at a word that is no comma.
TEST(ClauseContinuation, ARelativeClauseWithoutItsPronounGetsQue) {
  OracionDePrueba o;
  o.Palabra("the", {{.Letra = 'I', .Traduccion = "el", .Subcategoria = 1}});
  o.Palabra("book", {{.Letra = 'H', .Traduccion = "libro"}});
  o.Palabra("you", {{.Letra = 'F', .Traduccion = "t\xFA", .Subcategoria = 1}});
  o.Palabra("gave", {{.Letra = 'K',
                      .Traduccion = "dar",
                      .Subcategoria = 1,
                      .Tiempo = tiempo::kPreterito,
                      .Persona = 2}});
  o.Palabra("me", {{.Letra = 'F', .Traduccion = "me", .Subcategoria = 1}});
  TRegGlobalIng* e = o.Estado();
  Empezar(e);
  const char letras[] = "IHFK";
  for (int32_t k = 0; k < 4; ++k) o.Confirmar(k, letras[k], 0);
  e->PalabraActual = 4;
  e->VerboDeClausula = 3;
  e->TipoDeClausula = 1;
  e->ValorThenMaybeNeither5 = 5;
  e->IndicadorDeContexto2 = 1;
  e->PosicionComplementoVerbal3 = -1;
  e->FinDeClausulaIncrustada = -1;
  e->MarcaDeConstruccion[1] = 1;
  e->IndicadorComplementoVerbal4 = 1;
  int32_t coma = 0;
  int32_t fin = 0;
  int32_t reglas = 0;
  EXPECT_EQ(AnalizarRelativos(nullptr, e, coma, fin, reglas, 0), 0);
  EXPECT_EQ(Insertado(e, 1), "que");
  EXPECT_EQ(Traduccion(e, 2, 0), "ustedes");
  EXPECT_EQ(o.Sentido(2, 0).Numero, 2);
  EXPECT_EQ(o.Sentido(3, 0).Persona, 6);
  EXPECT_EQ(e->IndicadorComplementoVerbal4, 0);
  EXPECT_EQ(e->PosicionRelativoOInterrogativo4, -1);
}

// A finished clause with "are" or "were": its verb and its subject are
// plural ("the sheep are"), except "you", which keeps "tú"; "is", a first
// person subject and the subjunctive "were" ("were I rich") change nothing.
TEST(ClauseContinuation, APluralBeMakesItsSubjectPlural) {
  struct Caso {
    const char* sujeto;
    char letra;
    const char* verbo;
    uint8_t tiempo;
    uint8_t personaDelSujeto;
    uint8_t numeroFinal;
    uint8_t personaFinal;
  };
  const Caso casos[] = {
      {"sheep", 'H', "are", tiempo::kPresente, 0, 2, 6},
      {"you", 'F', "are", tiempo::kPresente, 0, 1, 6},
      {"sheep", 'H', "is", tiempo::kPresente, 0, 1, 3},
      {"I", 'F', "were", tiempo::kPreterito, 1, 1, 3},
      {"sheep", 'H', "were", 8, 0, 1, 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.sujeto) + " " + c.verbo);
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "el", .Subcategoria = 1}});
    o.Palabra(c.sujeto, {{.Letra = c.letra, .Traduccion = "oveja", .Subcategoria = 1, .Numero = 1}});
    AcepcionDePrueba be = Be(3, 1);
    be.Tiempo = c.tiempo;
    o.Palabra(c.verbo, {be});
    o.Palabra("white", {{.Letra = 'A', .Traduccion = "blanco"}});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    const char letras[] = {'I', c.letra, 'K'};
    for (int32_t k = 0; k < 3; ++k) o.Confirmar(k, letras[k], 0);
    e->PalabraActual = 3;
    e->VerboDeClausula = 2;
    e->TipoDeClausula = 2;
    e->FinDeClausulaIncrustada = -1;
    e->RanurasDeSujeto.PosicionDeSujeto[0] = 1;
    e->RanurasDeSujeto.PersonaDeSujeto[0] = c.personaDelSujeto;
    int32_t coma = 0;
    int32_t fin = 0;
    int32_t reglas = 0;
    EXPECT_EQ(AnalizarRelativos(nullptr, e, coma, fin, reglas, 0), 0);
    EXPECT_EQ(o.Sentido(1, 0).Numero, c.numeroFinal);
    EXPECT_EQ(o.Sentido(2, 0).Persona, c.personaFinal);
  }
}

// Right after the clause's own verb, a pronoun or an article that starts no verb pattern ("gave
// me", "kicked the bucket") goes to the verb's construction rules (0), where its expressions are
// sought; another word goes on with the clause's own steps.
TEST(ClauseContinuation, APronounOrArticleAfterTheClauseVerbGoesToItsConstructionRules) {
  const struct {
    const char* palabra;
    AcepcionDePrueba acepcion;
    int32_t resultado;
  } casos[] = {
      {"me", {.Letra = 'F', .Traduccion = "me", .Subcategoria = 2}, 0},
      {"the", {.Letra = 'I', .Traduccion = "el", .Subcategoria = 1}, 0},
      {"today", {.Letra = 'C', .Traduccion = "hoy", .Subcategoria = 1}, 3},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.palabra);
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xE9l", .Subcategoria = 1}});
    o.Palabra("gave", {{.Letra = 'K',
                        .Traduccion = "dar",
                        .Subcategoria = 1,
                        .Tiempo = tiempo::kPreterito,
                        .Persona = 3}});
    o.Palabra(c.palabra, {c.acepcion});
    TRegGlobalIng* e = TrasSujetoYVerbo(o, 'F');
    e->TipoDeClausula = 0;
    e->FinDeClausulaIncrustada = -1;
    int32_t coma = 0;
    int32_t fin = 0;
    int32_t reglas = 0;
    EXPECT_EQ(AnalizarRelativos(nullptr, e, coma, fin, reglas, 1), c.resultado);
  }
}

// A bare infinitive right after a clause verb "help" goes to the verb's construction rules
// (0), which read it as the verb's complement ("ayudar a mejorar"); after another verb it goes
// on with the clause's own steps. An adverb the verb group left after "help" ("can also help
// improve") may stand between.
TEST(ClauseContinuation, ABareInfinitiveAfterHelpGoesToItsConstructionRules) {
  const struct {
    const char* verbo;
    bool adverbio;
    bool esperado;
  } casos[] = {{"help", false, true}, {"want", false, false}, {"help", true, true},
               {"want", true, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.verbo) + (c.adverbio ? " also" : ""));
    OracionDePrueba o;
    o.Palabra("tools", {{.Letra = 'H', .Traduccion = "herramienta", .Subcategoria = 1, .Numero = 2}});
    o.Palabra(c.verbo, {{.Letra = 'K',
                         .Traduccion = "ayudar",
                         .Subcategoria = 1,
                         .Tiempo = tiempo::kPresente,
                         .Persona = 6,
                         .Ingles = c.verbo}});
    if (c.adverbio) o.Palabra("also", {{.Letra = 'C', .Traduccion = "tambi\xE9n", .Subcategoria = 3}});
    o.Palabra("improve", {{.Letra = 'K',
                           .Traduccion = "mejorar",
                           .Subcategoria = 5,
                           .Tiempo = tiempo::kPresente,
                           .Ingles = "improve"}});
    o.Palabra("it", {{.Letra = 'F', .Traduccion = "lo", .Subcategoria = 1}});
    TRegGlobalIng* e = TrasSujetoYVerbo(o, 'H');
    if (c.adverbio) {
      o.Confirmar(2, 'C', 0);
      e->PalabraActual = 3;
    }
    e->TipoDeClausula = 0;
    e->FinDeClausulaIncrustada = -1;
    int32_t coma = 0;
    int32_t fin = 0;
    int32_t reglas = 0;
    EXPECT_EQ(AnalizarRelativos(nullptr, e, coma, fin, reglas, 1) == 0, c.esperado);
  }
}

// After a comma in a relative or interrogative clause, a noun followed by "to" + infinitive
// ("the man to see") leaves the comma to the "please" step; without the open relative, or when
// a clause verb follows the noun, the words after the comma may start a clause of their own
// (which marks the clause as awaiting its subject's verb).
TEST(ClauseContinuation, AnInfinitiveAfterANounInARelativeClauseOpensNoClause) {
  const struct {
    const char* nombre;
    const char* tras;
    AcepcionDePrueba acepcionTras;
    uint8_t relativa;
    uint8_t adjetiva4;
    uint8_t esperado;
  } casos[] = {
      {"man", "to", {.Letra = 'G', .Traduccion = "a", .Ingles = "to"}, 1, 0, 0},
      {"man", "to", {.Letra = 'G', .Traduccion = "a", .Ingles = "to"}, 0, 0, 1},
      {"man", "to", {.Letra = 'G', .Traduccion = "a", .Ingles = "to"}, 1, 1, 0},
      {"men", "saw", {.Letra = 'K', .Traduccion = "ver", .Subcategoria = 1,
                      .Tiempo = tiempo::kPreterito, .Persona = 6}, 1, 0, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tras) + " " + std::to_string(c.relativa) +
                 std::to_string(c.adjetiva4));
    OracionDePrueba o;
    HeWaitedComa(o, 0);
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "el", .Subcategoria = 1}});
    o.Palabra(c.nombre, {{.Letra = 'H', .Traduccion = "hombre", .Subcategoria = 5, .Numero = 1}});
    o.Palabra(c.tras, {c.acepcionTras});
    o.Palabra("see", {{.Letra = 'K', .Traduccion = "ver", .Subcategoria = 1}});
    o.Palabra("it", {{.Letra = 'F', .Traduccion = "lo", .Subcategoria = 1}});
    TRegGlobalIng* e = TrasHeWaited(o);
    e->IndicadorDeContexto2 = 1;
    e->IndicadorRelativoOInterrogativo2 = c.relativa;
    e->IndicadorClausulaConAdjetivo4 = c.adjetiva4;
    e->IndicadorThenMaybeNeither2 = 0;
    int32_t coma = 0;
    int32_t fin = 0;
    int32_t reglas = 0;
    EXPECT_EQ(AnalizarRelativos(nullptr, e, coma, fin, reglas, 2), 3);
    EXPECT_EQ(e->IndicadorThenMaybeNeither2, c.esperado);
  }
}

// A word still pending as an adjective, then a comma, "and" and a participle ("he waited,
// and tired ..."): a reduced clause whose level opens at the word after the comma. The clause
// mode is the agreement of the participle's run, not a word position: as a position it opened
// the level at the sentence's second word, and the run agreed with no number at all.
TEST(ClauseContinuation, AReducedClauseAfterTheCommaOpensItsLevelAtTheCursor) {
  OracionDePrueba o;
  HeWaitedComa(o, 3);
  o.Palabra("and", {{.Letra = 'B', .Traduccion = "y", .Subcategoria = 1}});
  o.Palabra("tired", {{.Letra = 'A', .Traduccion = "cansado", .Subcategoria = 1,
                       .Tiempo = tiempo::kParticipio},
                      {.Letra = 'K', .Traduccion = "cansar", .Subcategoria = 1,
                       .Tiempo = tiempo::kParticipio, .Numero = 1, .Ingles = "tire"},
                      {.Letra = 'K', .Traduccion = "cansar", .Subcategoria = 1,
                       .Tiempo = tiempo::kPreterito, .Persona = 3, .Numero = 1, .Ingles = "tire"}});
  TRegGlobalIng* e = TrasHeWaited(o);
  e->TipoDeClausula = 2;
  e->IndicadorComplementoDeClausula3 = 1;
  e->ModoDeClausula = 1;
  e->PalabraAdjetivaPendiente = 1;
  e->PosicionClausulaReducida2 = 4;
  const int32_t profundidad = e->ProfundidadDeClausula;
  int32_t coma = 0;
  int32_t fin = 0;
  int32_t reglas = 0;
  EXPECT_EQ(AnalizarRelativos(nullptr, e, coma, fin, reglas, 2), 11);
  ASSERT_EQ(e->ProfundidadDeClausula, profundidad + 1);
  EXPECT_EQ(e->NivelesDeClausula[profundidad].MarcoDeClausula.Tipo, 10);
  EXPECT_EQ(e->NivelesDeClausula[profundidad + 1].InicioDeClausula, 3);
  EXPECT_EQ(e->LetraLexica[4], 'K');
}

// "Were I rich": "si" before the verb, the verb group committed, the clause
// marked as a condition. A pattern that starts with "there" is left alone.
TEST(InvertedConditionals, WereOpensACondition) {
  {
    OracionDePrueba o;
    o.Palabra("were", {{.Letra = 'K',
                        .Traduccion = "ser",
                        .Subcategoria = 6,
                        .Tiempo = tiempo::kImperfecto,
                        .Persona = 1,
                        .Ingles = "be"}});
    o.Palabra("I",
              {{.Letra = 'F', .Traduccion = "yo", .Subcategoria = 1, .Persona = 1, .Numero = 1}});
    o.Palabra("rich", {{.Letra = 'A', .Traduccion = "rico"}});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    EXPECT_EQ(TraducirCondicionalInvertido(nullptr, e), 0);
    EXPECT_EQ(Insertado(e, 0), "si");
    EXPECT_EQ(e->LetrasAsignadas[0], 'K');
    EXPECT_EQ(e->TipoDeClausula, 3);
    EXPECT_EQ(e->ValorVerboDeClausula3, 1);
    EXPECT_EQ(e->IndicadorThen2, 1);
  }
  {
    // "Should you want help": "si" before the subject, "should" says nothing.
    OracionDePrueba o;
    o.Palabra("should", {{.Letra = 'K',
                          .Traduccion = "deber",
                          .Subcategoria = 6,
                          .Tiempo = tiempo::kCondicional,
                          .Ingles = "should"}});
    // "you" agrees with the plural verb forms, as the dictionary has it.
    o.Palabra("you", {{.Letra = 'F',
                       .Traduccion = "t\xFA",
                       .Subcategoria = 1,
                       .Persona = 2,
                       .Numero = 1,
                       .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 2; }}});
    o.Palabra("want", {{.Letra = 'K',
                        .Traduccion = "querer",
                        .Subcategoria = 1,
                        .Tiempo = tiempo::kPresente,
                        .Numero = 2}});
    o.Palabra("help", {{.Letra = 'H', .Traduccion = "ayuda", .Numero = 1}});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    EXPECT_EQ(TraducirCondicionalInvertido(nullptr, e), 0);
    EXPECT_EQ(Insertado(e, 1), "si");
    EXPECT_EQ(e->PalabraActual, 1);
    EXPECT_EQ(e->LetrasAsignadas[0], ' ');
    EXPECT_EQ(e->IndicadorThen2, 1);
  }
  {
    OracionDePrueba o;
    o.Palabra("there", {There()});
    o.Palabra("were", {Be(6, 2)});
    o.Palabra("dogs", {{.Letra = 'H', .Traduccion = "perros", .Numero = 2}});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    EXPECT_EQ(TraducirCondicionalInvertido(nullptr, e), 0);
    EXPECT_EQ(e->PalabraActual, 0);
    EXPECT_EQ(Insertado(e, 0), "");
  }
}

}  // namespace
}  // namespace parlino
