/*
 * Feeds small hand-built English sentences to TraducirMedidasYEdad and checks how ages, distances,
 * amounts and counted nouns are read and put into Spanish. A test adds words with their senses to
 * an OracionDePrueba, commits the words before the number with Confirmar where there are some,
 * sets the clause fields of the shared TRegGlobalIng state, and then makes the call at the number.
 * The outcome is read in three places: the return code, the state (letters assigned, current word,
 * pending agreement, output slots), and the word senses, which the call may rewrite or extend. A
 * refusal shows as a current word that has not moved or as letters that were not assigned.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/phrases/MeasuresQuantitiesAges.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;
using prueba::TextoTraducido;

// Marks a word as part of a hyphenated compound. In "five-year-old boy" it is applied to the first
// three words and not to "boy", so the marked run ends before the noun it describes.
const auto kGuion = [](TRegAcepcion& r) {
  r.ConGuion = 1;
  r.ClaseDeSegmento = 7;
};

// Keeps the buffers and variables that the call works with, with defaults that suit most tests. It
// has to stay an aggregate: tests override single members by name, as in {.clase = 5} or
// {.concordante = 0}, and a constructor would stop those from compiling.
struct Llamada {
  std::array<char, 8> letras{};
  std::array<uint8_t, 8> acepciones{};
  int32_t concordante = -1;
  int32_t clase = 8;
  // The number (or quantity word) at word c, pending as an adjective.
  int32_t En(TRegGlobalIng* e, int32_t c, uint8_t desdeAdjetivo = 0) {
    // The starting word is not an argument of the call; it travels in the state together with the
    // pending letter and sense. All three must therefore be set before the call, and the pending
    // sense is the word's first one, index 0.
    e->PalabraActual = c;
    e->LetraPendiente = 'A';
    e->AcepcionPendiente = 0;
    return TraducirMedidasYEdad(nullptr, e, letras, desdeAdjetivo, concordante, clase, 7, acepciones);
  }
};

// The depth is the index of the innermost level, so the loop includes it: with a depth of 1,
// levels 0 and 1 are examined. Outer levels count too, because the level of type 1 need not be the
// innermost one when the call returns.
bool HayNivelDeCantidad(TRegGlobalIng* e) {
  for (int32_t d = 0; d <= e->ProfundidadDeClausula; ++d) {
    if (e->NivelesDeClausula[d].MarcoDeClausula.Tipo == 1) return true;
  }
  return false;
}

// The words after "some" and "all" are the same "years old" that makes an age after a number, so
// the refusal must come from the first word. Subcategory 5 is given both in the sense and as
// clase, to keep the two in step. Besides the 0 returned, the current word and the required number
// must be left as they were.
TEST(MeasuresQuantitiesAges, SomeAndAllAreNotMeasures) {
  for (const char* palabra : {"some", "all"}) {
    OracionDePrueba o;
    o.Palabra(palabra, {{.Letra = 'A', .Subcategoria = 5}});
    o.Palabra("years", {{.Letra = 'H', .Numero = 2}});
    o.Palabra("old", {{.Letra = 'A', .Subcategoria = 1}});
    Llamada l{.clase = 5};
    EXPECT_EQ(l.En(o.Estado(), 0), 0) << palabra;
    EXPECT_EQ(o.Estado()->PalabraActual, 0);
    EXPECT_EQ(o.Estado()->NumeroRequerido, 0);
  }
}

TEST(MeasuresQuantitiesAges, AnAgeAfterBeGivesTenerAndEdad) {
  OracionDePrueba o;
  o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xe9l", .Subcategoria = 2}});
  o.Palabra("is", {{.Letra = 'K', .Traduccion = "ser", .Tiempo = 1, .Persona = 3, .Ingles = "be"}});
  o.Palabra("ten", {{.Letra = 'A', .Traduccion = "diez", .Subcategoria = 8}});
  o.Palabra("years", {{.Letra = 'H', .Traduccion = "a\xf1o", .Numero = 2}});
  o.Palabra("old", {{.Letra = 'A', .Traduccion = "viejo", .Subcategoria = 1}});
  // The subject and the verb are committed first because the call starts at word 2 and has to find
  // the verb behind it, through the index 1 stored in the clause fields below.
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 1;
  e->VerboCopulativo = 1;
  Llamada l;
  EXPECT_EQ(l.En(e, 2), 9);
  // "old" keeps the letter A even though its chosen translation becomes "edad". The translation is
  // looked up through AcepcionElegida, since the sense chosen need not be the one the test
  // supplied.
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "FKAHA");
  EXPECT_EQ(TextoTraducido(e, 4, e->AcepcionElegida[4]), "edad");
  EXPECT_EQ(TextoTraducido(e, 1, e->AcepcionElegida[1]), "tener");
  EXPECT_EQ(o.Sentido(1, 0).NumeroTraduccion, 41);
  EXPECT_EQ(o.Sentido(3, 0).Numero, 2);
  EXPECT_TRUE(HayNivelDeCantidad(e));
  EXPECT_EQ(e->MedidaOfrecida, 1);
  // The user refused the measure reading: the number is left to the caller.
  OracionDePrueba o2;
  // This sentence has no subject, so the indexes are one lower than above: the verb is word 0, the
  // number word 1 and "old" word 3. With MedidaRehusada set before the call, the current word
  // stays at 1 and "old" keeps "viejo".
  o2.Palabra("is", {{.Letra = 'K', .Tiempo = 1, .Persona = 3, .Ingles = "be"}});
  o2.Palabra("ten", {{.Letra = 'A', .Subcategoria = 8}});
  o2.Palabra("years", {{.Letra = 'H', .Numero = 2}});
  o2.Palabra("old", {{.Letra = 'A', .Traduccion = "viejo", .Subcategoria = 1}});
  o2.Confirmar(0, 'K', 0);
  o2.Estado()->VerboDeClausula = 0;
  o2.Estado()->VerboCopulativo = 0;
  o2.Estado()->MedidaRehusada = 1;
  Llamada l2;
  EXPECT_EQ(l2.En(o2.Estado(), 1), 13);
  EXPECT_EQ(o2.Estado()->PalabraActual, 1);
  EXPECT_EQ(TextoTraducido(o2.Estado(), 3, 0), "viejo");
}

TEST(MeasuresQuantitiesAges, ADistanceAfterTheVerbWritesABeforeTheNumber) {
  // "is ten miles away", "lives ten miles away": "a" after the verb, the
  // number and its measure committed, "away" left blank; only the linking
  // verb takes ser or estar. After another verb the noun must be a measure
  // ("threw ten balls away" keeps its object) and "from" alone is no
  // distance ("walked ten miles from").
  struct Caso {
    // The form in the sentence and its base form are given separately: verbo is the word's text,
    // ingles goes into the sense's Ingles field.
    const char* verbo;
    const char* ingles;
    bool copulativo;
    const char* nombre;
    bool medida;
    const char* tras;
    bool aplica;
  };
  // The ':' in the thematic field is what sets a measure noun apart here. "miles" gets it; "balls"
  // gets an empty adjuster and goes without it.
  const auto conCampo = [](TRegAcepcion& r) { r.CampoTematico = ':'; };
  for (const Caso& caso : {Caso{"is", "be", true, "miles", true, "away", true},
                           Caso{"lives", "live", false, "miles", true, "away", true},
                           Caso{"is", "be", true, "miles", true, "from", true},
                           Caso{"walked", "walk", false, "miles", true, "from", false},
                           Caso{"threw", "throw", false, "balls", false, "away", false}}) {
    SCOPED_TRACE(std::string(caso.verbo) + " ten " + caso.nombre + " " + caso.tras);
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xe9l", .Subcategoria = 2}});
    o.Palabra(caso.verbo, {{.Letra = 'K', .Traduccion = caso.copulativo ? "ser" : "vivir", .Subcategoria = 9,
                            .Tiempo = 1, .Persona = 3, .Ingles = caso.ingles}});
    o.Palabra("ten", {{.Letra = 'A', .Traduccion = "diez", .Subcategoria = 8}});
    // The Spanish noun is "milla" even in the row with "balls". This does no harm, because no
    // assertion reads the noun's translation.
    o.Palabra(caso.nombre, {{.Letra = 'H', .Traduccion = "milla", .Numero = 2,
                             .Ajustar = caso.medida ? std::function<void(TRegAcepcion&)>(conCampo) : nullptr}});
    if (std::string(caso.tras) == "away") {
      o.Palabra("away", {{.Letra = 'C', .Traduccion = "fuera", .Ingles = "away"}});
    } else {
      o.Palabra("from", {{.Letra = 'G', .Traduccion = "de", .Ingles = "from"}});
    }
    o.Palabra("here", {{.Letra = 'C', .Traduccion = "aqu\xed"}});
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    // A row with an ordinary verb still has a clause verb at word 1, but -1 says that it is not a
    // linking verb. That difference alone separates "is ten miles from", which applies, from
    // "walked ten miles from", which does not.
    e->VerboCopulativo = caso.copulativo ? 1 : -1;
    Llamada l;
    const int32_t r = l.En(e, 2);
    // The "a" is expected in the output text of the verb, word 1, and not as text inserted before
    // the number. The check comes before the continue so that refused rows also prove that nothing
    // was written there.
    EXPECT_EQ(std::string(TextoDe(e->Salidas[1].TextoDeSalida)), caso.aplica ? "a" : "");
    if (!caso.aplica) continue;
    EXPECT_EQ(r, 9);
    // Words 2 to 4, the number, the noun and "away" or "from", have been consumed, so the next
    // word is "here" at 5.
    EXPECT_EQ(e->PalabraActual, 5);
    // Comparing four letters leaves open which letter the word after the noun receives.
    EXPECT_EQ(std::string(e->LetrasAsignadas.Texto()).substr(0, 4), "FKAH");
    EXPECT_TRUE(HayNivelDeCantidad(e));
    EXPECT_STREQ(TextoDe(e->Salidas[2].TextoInsertado), "") << "no de before the number";
    if (!caso.copulativo) {
      EXPECT_EQ(TextoTraducido(e, 1, e->AcepcionElegida[1]), "vivir");
    }
  }
}

TEST(MeasuresQuantitiesAges, AHyphenatedAgeWritesDeBeforeTheAdjective) {
  OracionDePrueba o;
  o.Palabra("a", {{.Letra = 'I', .Traduccion = "un"}});
  o.Palabra("five", {{.Letra = 'A', .Traduccion = "cinco", .Subcategoria = 8, .Ajustar = kGuion}});
  // The noun is singular, as English writes it inside the compound. The call has to change the
  // sense itself to plural, since Spanish needs "cinco años".
  o.Palabra("year", {{.Letra = 'H', .Traduccion = "a\xf1o", .Numero = 1, .Ajustar = kGuion}});
  o.Palabra("old", {{.Letra = 'A', .Traduccion = "viejo", .Subcategoria = 1, .Ajustar = kGuion}});
  o.Palabra("boy", {{.Letra = 'H', .Traduccion = "ni\xf1o", .Numero = 1}});
  o.Confirmar(0, 'I', 0);
  TRegGlobalIng* e = o.Estado();
  Llamada l;
  EXPECT_EQ(l.En(e, 1), 5);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "IAHA");
  EXPECT_STREQ(TextoDe(e->Salidas[3].TextoInsertado), "de");
  EXPECT_EQ(e->Salidas[3].ClaseDeInsercion, 1);
  EXPECT_EQ(e->Salidas[3].Marca, 0) << "no de-contraction on top of the inserted de";
  EXPECT_EQ(o.Sentido(2, 0).Numero, 2) << "years after five";
}

// In both rows "two more" is committed as a pair, and the noun is left for later. The return code
// depends on what follows: 14 when the noun comes next, 3 when an adjective such as "large" stands
// between.
TEST(MeasuresQuantitiesAges, MoreAfterANumberIsCommittedWithIt) {
  struct Caso {
    bool adjetivo;
    int32_t esperado;
  };
  for (const Caso& caso : {Caso{false, 14}, Caso{true, 3}}) {
    OracionDePrueba o;
    o.Palabra("two", {{.Letra = 'A', .Traduccion = "dos", .Subcategoria = 8}});
    o.Palabra("more", {{.Letra = 'A', .Traduccion = "m\xe1s", .Ingles = "more"}});
    if (caso.adjetivo) o.Palabra("large", {{.Letra = 'A', .Traduccion = "grande", .Subcategoria = 1}});
    o.Palabra("books", {{.Letra = 'H', .Traduccion = "libro", .Numero = 2}});
    TRegGlobalIng* e = o.Estado();
    Llamada l;
    SCOPED_TRACE(caso.adjetivo ? "two more large books" : "two more books");
    EXPECT_EQ(l.En(e, 0), caso.esperado);
    EXPECT_STREQ(e->LetrasAsignadas.Texto(), "AA");
    // The sense of "more" is rewritten in place: the test gives it neither a subcategory nor an
    // ordinal mark, and both are set after the call.
    EXPECT_EQ(o.Sentido(1, 0).Subcategoria, 11);
    EXPECT_EQ(o.Sentido(1, 0).MarcaOrdinal, 1);
  }
}

TEST(MeasuresQuantitiesAges, ANumberWithAVerbOfItsOwnBecomesANoun) {
  // "two is enough" reads the number as a noun; "two books are" counts the
  // books and leaves the number to the caller.
  struct Caso {
    bool conNombre;
    int32_t esperado;
  };
  for (const Caso& caso : {Caso{false, 14}, Caso{true, 13}}) {
    OracionDePrueba o;
    o.Palabra("two", {{.Letra = 'A', .Traduccion = "dos", .Subcategoria = 8}});
    if (caso.conNombre) o.Palabra("books", {{.Letra = 'H', .Traduccion = "libro", .Numero = 2}});
    // The casts are needed because a conditional yields an int that is not a constant, and braces
    // do not allow such a value to be narrowed. Person 6 with number 2 goes with "are", person 3
    // with number 1 with "is".
    o.Palabra(caso.conNombre ? "are" : "is",
              {{.Letra = 'K', .Traduccion = "ser", .Tiempo = 1, .Persona = uint8_t(caso.conNombre ? 6 : 3),
                .Numero = uint8_t(caso.conNombre ? 2 : 1), .Ingles = "be"}});
    o.Palabra("enough", {{.Letra = 'C', .Traduccion = "bastante", .Subcategoria = 2}});
    TRegGlobalIng* e = o.Estado();
    SCOPED_TRACE(caso.conNombre ? "two books are enough" : "two is enough");
    Llamada l;
    EXPECT_EQ(l.En(e, 0), caso.esperado);
    // The noun reading is added as a second sense at index 1, beside the adjective at index 0.
    // With "books" present the number keeps its single sense.
    EXPECT_EQ(ContarAcepciones(e, 0), caso.conNombre ? 1 : 2);
    if (!caso.conNombre) {
      EXPECT_EQ(o.Sentido(0, 1).Letra(), 'H');
    }
    EXPECT_EQ(e->PalabraActual, 0) << "nothing committed";
  }
}

TEST(MeasuresQuantitiesAges, LeftAfterTheCountedNounIsNoUnitOfAnAmount) {
  // "two apples left" counts apples; "left" reads like the singular unit of "two apples" but is
  // no unit, so nothing is committed as an amount.
  OracionDePrueba o;
  o.Palabra("two", {{.Letra = 'A', .Traduccion = "dos", .Subcategoria = 8}});
  o.Palabra("apples", {{.Letra = 'H', .Traduccion = "manzana", .Numero = 2}});
  o.Palabra("left", {{.Letra = 'H', .Traduccion = "izquierda", .Numero = 1, .Ingles = "left"}});
  TRegGlobalIng* e = o.Estado();
  Llamada ll;
  // The exact code is left open; 14 is excluded because it is what a committed amount returns, as
  // in "three million dollars". The empty letter string then shows that no word was assigned.
  EXPECT_NE(ll.En(e, 0), 14);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "");
}

TEST(MeasuresQuantitiesAges, AMeasureBeforeAVerbGroupAgreesWithWhatTheGroupLeadsTo) {
  // "the boys five years old run ...": the measure closes before the verb;
  // its agreement comes from the noun phrase after the verb, else from the
  // number the phrase requires, else from the verb's own person.
  struct Caso {
    const char* que;
    bool conFrase;
    int32_t requerido;
    uint8_t personaDelVerbo;
    int32_t numero;
    int32_t genero;
  };
  // The rows follow the order of precedence. In the first, "the shop" gives singular feminine (1,
  // 2) although "boys" is plural masculine and the verb has person 6. In the last two only the
  // verb's person differs: 6 gives plural, 3 gives singular. Without a phrase after the verb the
  // gender stays 1, that of "boys".
  for (const Caso& caso : {Caso{"noun phrase after the verb", true, 0, 6, 1, 2},
                           Caso{"required number", false, 2, 6, 2, 1},
                           Caso{"verb person, plural", false, 0, 6, 2, 1},
                           Caso{"verb person, singular", false, 0, 3, 1, 1}}) {
    SCOPED_TRACE(caso.que);
    OracionDePrueba o;
    o.Palabra("boys", {{.Letra = 'H', .Traduccion = "chico", .Genero = 1, .Numero = 2}});
    o.Palabra("five", {{.Letra = 'A', .Traduccion = "cinco", .Subcategoria = 8}});
    o.Palabra("years", {{.Letra = 'H', .Traduccion = "a\xf1o", .Numero = 2}});
    o.Palabra("old", {{.Letra = 'A', .Traduccion = "viejo", .Subcategoria = 1}});
    o.Palabra("run", {{.Letra = 'K', .Traduccion = "dirigir", .Tiempo = 1, .Persona = caso.personaDelVerbo,
                       .Ingles = "run"}});
    if (caso.conFrase) {
      o.Palabra("the", {{.Letra = 'I', .Traduccion = "la", .Genero = 2, .Numero = 1}});
      o.Palabra("shop", {{.Letra = 'H', .Traduccion = "tienda", .Genero = 2, .Numero = 1}});
    }
    o.Palabra(".", {{.Letra = 'N'}});
    o.Confirmar(0, 'H', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = -1;
    e->VerboCopulativo = 4;
    e->SujetoDeClausula = 0;
    e->NumeroRequerido = caso.requerido;
    // Word 0, "boys", is named as the word to agree with. That is why the result is checked twice
    // below: in the pending fields of the state and in the sense of "boys", which is overwritten.
    Llamada l{.concordante = 0};
    l.En(e, 1);
    // The verb "run" is committed along with the measure, while the noun phrase after it has only
    // been looked at and gets no letters.
    EXPECT_STREQ(e->LetrasAsignadas.Texto(), "HAHAK");
    EXPECT_EQ(e->NumeroPendiente, caso.numero);
    EXPECT_EQ(e->NumeroConcordantePendiente, caso.numero);
    EXPECT_EQ(e->GeneroPendiente, caso.genero);
    EXPECT_EQ(o.Sentido(0, 0).Numero, caso.numero);
    EXPECT_EQ(o.Sentido(0, 0).Genero, caso.genero);
  }
}

TEST(MeasuresQuantitiesAges, AnAmountFollowedByASubjectOnlyCountsOutsideAnExpectingClause) {
  // "three million dollars he paid": with the clause waiting for its
  // subject the words are left to the clause rules; otherwise they are one
  // amount.
  for (const bool esperaSujeto : {false, true}) {
    OracionDePrueba o;
    o.Palabra("three", {{.Letra = 'A', .Traduccion = "tres", .Subcategoria = 8}});
    o.Palabra("million", {{.Letra = 'H', .Traduccion = "mill\xf3n", .Numero = 1}});
    o.Palabra("dollars", {{.Letra = 'H', .Traduccion = "d\xf3lar", .Numero = 2,
                           .Ajustar = [](TRegAcepcion& r) { r.CampoTematico = ':'; }}});
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xe9l", .Subcategoria = 1, .Numero = 1,
                      .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 1; }}});
    o.Palabra("paid", {{.Letra = 'K', .Traduccion = "pagar", .Subcategoria = 9, .Tiempo = 3, .Persona = 3,
                        .Ingles = "pay"}});
    TRegGlobalIng* e = o.Estado();
    // This flag is the sole difference between the two runs. With it set, no letters may be
    // assigned; without it, the three words of the amount become "AHH" and "he paid" stays open.
    e->SujetoEsperado = esperaSujeto ? 1 : 0;
    Llamada l;
    const int32_t r = l.En(e, 0);
    SCOPED_TRACE(esperaSujeto);
    if (esperaSujeto) {
      EXPECT_NE(r, 14);
      EXPECT_STREQ(e->LetrasAsignadas.Texto(), "");
    } else {
      EXPECT_EQ(r, 14);
      EXPECT_STREQ(e->LetrasAsignadas.Texto(), "AHH");
    }
  }
}

TEST(MeasuresQuantitiesAges, TheCallersPatternBufferIsNeverWrittenPastItsSize) {
  // "three million dollars" with a buffer of two letters: the pattern is cut.
  OracionDePrueba o;
  o.Palabra("three", {{.Letra = 'A', .Traduccion = "tres", .Subcategoria = 8}});
  o.Palabra("million", {{.Letra = 'H', .Traduccion = "mill\xf3n", .Numero = 1}});
  o.Palabra("dollars", {{.Letra = 'H', .Traduccion = "d\xf3lar", .Numero = 2,
                         .Ajustar = [](TRegAcepcion& r) { r.CampoTematico = ':'; }}});
  TRegGlobalIng* e = o.Estado();
  // Room for two letters and the terminator. The '#' filler makes a terminator written by the call
  // distinguishable from the initial content.
  std::array<char, 3> letras{'#', '#', '#'};
  std::array<uint8_t, 2> acepciones{77, 77};
  int32_t concordante = -1;
  int32_t clase = 8;
  // Llamada is bypassed because its buffers have a fixed size of eight, so the pending letter and
  // sense are set by hand. The current word is not set, which relies on a new sentence starting at
  // word 0.
  e->LetraPendiente = 'A';
  e->AcepcionPendiente = 0;
  const int32_t r = TraducirMedidasYEdad(nullptr, e, letras, 0, concordante, clase, 7, acepciones);
  EXPECT_EQ(r, 14);
  EXPECT_EQ(letras[2], '\0');
  // Cutting the pattern affects the caller's copy alone: the sentence state still receives the
  // letters of all three words.
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "AHH");
}

}  // namespace
}  // namespace parlino
