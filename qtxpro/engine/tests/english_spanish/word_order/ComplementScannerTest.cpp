/*
 * Checks how the scanner finds the head of a complement after a verb and how it joins words that
 * are linked as a split expression. Sentences are built word by word, the parse state is set by
 * hand or by committing words, and one scanner call is made on it. The assertions then read the
 * return value, the output arguments and the fields left in the shared state, because a refused
 * call must leave the parse where it was. The fixtures StepBack and NewYork hold the two sentences
 * used by the step-back and joining cases, and Buscar wraps the long search call.
 */
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// The first sense has no link and the second has one, so the lookup has to pass over senses until
// it meets a link. The outputs start at 9, a value the link does not contain, which shows that
// each was written.
TEST(ComplementScanner, ExpressionLinkOfTheFirstLinkedSense) {
  OracionDePrueba o;
  o.Palabra("turned", {{.Letra = 'A'},
                       {.Letra = 'K', .Ajustar = [](TRegAcepcion& r) {
                          r.PosicionExpresion = 4711;
                          r.DatoExpresion3 = 2;
                          r.DatoExpresion2 = 7;
                          r.TipoDeEnlaceExpresion = 1;
                          r.DatoExpresion1 = 1;
                        }}});
  o.Palabra("off", {{.Letra = 'C'}});
  uint8_t largo = 9, clase = 9, plural = 9, tipo = 9;
  EXPECT_EQ(ObtenerEnlaceDeExpresion(o.Estado(), 0, largo, clase, plural, tipo), 4711);
  EXPECT_EQ(largo, 2);
  EXPECT_EQ(clase, 7);
  EXPECT_EQ(plural, 1);
  EXPECT_EQ(tipo, 1);
  // Position 1 is a word without a link, 2 is one past the last word and -1 is before the first.
  // They give the same -1, so a caller cannot tell them apart by the result.
  for (int32_t p : {1, 2, -1}) {
    largo = clase = plural = tipo = 9;
    EXPECT_EQ(ObtenerEnlaceDeExpresion(o.Estado(), p, largo, clase, plural, tipo), -1) << p;
    // Four outputs still holding 9 add up to 36.
    EXPECT_EQ(largo + clase + plural + tipo, 36) << "outputs untouched at " << p;
  }
}

// "the light off": "light" committed as a noun, the parse at "off".
struct StepBack {
  OracionDePrueba o;
  // The letter is committed as given, even one that "light" has no sense for, which is how the 'I'
  // case below is made. "off" stays uncommitted, so the current word is 2.
  StepBack(char letra) {
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("light", {{.Letra = 'A'}, {.Letra = 'H'}});
    o.Palabra("off", {{.Letra = 'C'}});
    o.Confirmar(0, 'I', 0);
    o.Confirmar(1, letra, 1);
  }
};

// Each row trips one condition. In the first, the restart word 2 equals the current word 2; the
// other two set it to 0 to get past that check. The last row has an acceptable noun and fails only
// because "light" carries no expression link.
TEST(ComplementScanner, StepBackChangesNothingUnlessTheRetryApplies) {
  struct Caso {
    char letra;
    int32_t reinicio;
    const char* por;
  } casos[] = {
      {'H', 2, "the current word is the last restart word"},
      {'I', 0, "the word before is neither an adjective nor a noun"},
      {'H', 0, "no split expression starts at the word before"},
  };
  for (const Caso& c : casos) {
    StepBack s(c.letra);
    TRegGlobalIng* e = s.o.Estado();
    e->PosicionDeReinicio = c.reinicio;
    // Copied into a string before the call, so the later comparison is with the letters as they
    // were and not with the live buffer.
    const std::string letras = e->LetrasAsignadas.Texto();
    EXPECT_FALSE(RetrocederPalabra(nullptr, e, 1)) << c.por;
    EXPECT_EQ(e->PalabraActual, 2) << c.por;
    EXPECT_EQ(std::string(e->LetrasAsignadas.Texto()), letras) << c.por;
    // Sense 1 is the one StepBack committed for "light"; a refused step must not drop that choice.
    EXPECT_EQ(e->AcepcionElegida[1], 1) << c.por;
  }
  // Nothing is committed here, so the current word is already 0.
  OracionDePrueba vacia;
  vacia.Palabra("off", {{.Letra = 'C'}});
  EXPECT_FALSE(RetrocederPalabra(nullptr, vacia.Estado(), 1)) << "no word before the first";
  EXPECT_EQ(vacia.Estado()->PalabraActual, 0);
}

// "the New York office": "New" linked to the expression "New York", its
// multi-word sense listed before or after the one-word one.
struct NewYork {
  OracionDePrueba o;
  explicit NewYork(bool multipleFirst) {
    // The one-word sense carries the link. Its DatoExpresion3 of 2 is what the lookup hands back
    // as the length, matching the two words of "New York".
    const AcepcionDePrueba uno{.Letra = 'A', .Ajustar = [](TRegAcepcion& r) {
                                 r.NombrePropio = 1;
                                 r.PosicionExpresion = 4711;
                                 r.DatoExpresion3 = 2;
                                 r.DatoExpresion1 = 1;
                                 r.TipoDeEnlaceExpresion = 1;
                               }};
    // The multi-word sense has one extra word and no link of its own. Its token list starts empty,
    // so the tokens checked after the join must have been written by the join.
    const AcepcionDePrueba dos{.Letra = 'H', .PalabrasExtra = 1, .Ajustar = [](TRegAcepcion& r) {
                                 r.TokensCubiertos = TRegAcepcion::MakeTokensVacios();
                               }};
    o.Palabra("the", {{.Letra = 'I', .Subcategoria = 1}});
    // Fixed on its letter with no sense chosen: the senses are not rebuilt
    // from the dictionary, and the word is not read literally.
    o.Palabra("New", multipleFirst ? std::vector{dos, uno} : std::vector{uno, dos}, 'A',
              kAcepcionPendiente);
    o.Palabra("York", {{.Letra = 'H', .Ajustar = [](TRegAcepcion& r) { r.NombrePropio = 1; }}});
    o.Palabra("office", {{.Letra = 'H'}});
    o.Estado()->PermitirExpresiones = 1;
  }
};

// Both orders of the senses are run because the join walks the sense list and must find the
// multi-word sense on either side of the linked one.
TEST(ComplementScanner, ASplitExpressionJoinsTheWordsAndSpendsItsLinks) {
  for (bool multipleFirst : {true, false}) {
    NewYork n(multipleFirst);
    TRegGlobalIng* e = n.o.Estado();
    // The current word is put on "New" directly, without committing "the", since the join works
    // from the current word.
    e->PalabraActual = 1;
    ASSERT_TRUE(ExpandirExpresionDividida(nullptr, e, 255)) << multipleFirst;
    EXPECT_EQ(ContarPalabrasDeOracion(e), 3) << "York is joined to New";
    // Index of the multi-word sense: 0 when it is listed first, otherwise 1.
    const int32_t multiple = multipleFirst ? 0 : 1;
    const TRegAcepcion& junta = n.o.Sentido(1, multiple);
    // "New" is token 1 and "York" is token 2, so the list reads 1, 2 and then the end mark.
    EXPECT_EQ(junta.TokensCubiertos[0], 1) << "from the word's own token";
    EXPECT_EQ(junta.TokensCubiertos[1], 2);
    EXPECT_EQ(junta.TokensCubiertos[2], kSinToken);
    // The proper-name mark comes from a one-word sense met before.
    EXPECT_EQ(junta.NombrePropio, multipleFirst ? 0 : 1);
    // The link is cleared on both senses, not just on the one that carried it. The position
    // becomes -2, which differs from the -1 the lookup returns when there is no link, and a spent
    // link cannot start the same join again.
    for (int32_t j = 0; j < ContarAcepciones(e, 1); ++j) {
      EXPECT_EQ(n.o.Sentido(1, j).PosicionExpresion, -2) << multipleFirst << j;
      EXPECT_EQ(n.o.Sentido(1, j).TipoDeEnlaceExpresion, 0) << multipleFirst << j;
    }
  }
}

// The step back lands on "New" at word 1. A reduced clause whose end is unset (-255) or lies on
// word 1 is closed, taking the depth from 2 to 1. One that ended earlier, at word 0, is kept and
// the depth stays 2.
TEST(ComplementScanner, AStepBackIntoASplitExpressionClosesTheReducedClauseOnIt) {
  struct Caso {
    int32_t fin;  // of the reduced clause opened on "New"
    int32_t profundidad;
  } casos[] = {{-255, 1}, {1, 1}, {0, 2}};
  for (const Caso& c : casos) {
    NewYork n(false);
    n.o.Confirmar(0, 'I', 0);
    // Sense 0 is the linked one-word sense, because the fixture was built with the multi-word
    // sense last.
    n.o.Confirmar(1, 'A', 0);
    n.o.AbrirNivel(0, 1);
    n.o.AbrirNivel(1, 20);
    TRegGlobalIng* e = n.o.Estado();
    e->NivelesDeClausula[2].FinDeClausula = c.fin;
    ASSERT_TRUE(RetrocederPalabra(nullptr, e, 1)) << c.fin;
    EXPECT_EQ(e->PalabraActual, 1) << c.fin;
    // The letters were "IA" after the two commits; the step back withdraws the one for "New".
    EXPECT_EQ(std::string(e->LetrasAsignadas.Texto()), "I") << c.fin;
    EXPECT_EQ(ContarPalabrasDeOracion(e), 3) << c.fin;
    EXPECT_EQ(e->ProfundidadDeClausula, c.profundidad) << c.fin;
    if (c.profundidad == 1) {
      // A closed level is also wiped, with kind 0 and end -255, so that the next level opened in
      // this slot does not inherit old values.
      EXPECT_EQ(e->NivelesDeClausula[2].MarcoDeClausula.Tipo, 0) << c.fin;
      EXPECT_EQ(e->NivelesDeClausula[2].FinDeClausula, -255) << c.fin;
    }
  }
}

// Return value and outputs of one search, gathered so that a test can run several searches and
// compare them.
struct Complemento {
  bool hallado;
  int32_t cabezaLista;
  int32_t cabeza;
  uint8_t partido;
};

Complemento Buscar(OracionDePrueba& o, int32_t inicio, bool lista) {
  // The starting values 99 and 9 are not expected in any case, so an output the search fails to
  // write shows up in the assertions. Mind the order: the call takes partido first, while the
  // struct keeps it last.
  Complemento c{false, 99, 99, 9};
  c.hallado = BuscarComplemento(nullptr, o.Estado(), c.partido, c.cabezaLista, c.cabeza, false,
                                false, false, inicio, lista);
  return c;
}

// Each block builds its own sentence and searches from the word after the verb.
TEST(ComplementScanner, HeadsOfComplements) {
  for (const char* adverbio : {"here", "there"}) {
    OracionDePrueba o;  // is here, was there: the adverb heads at once
    o.Palabra("is", {{.Letra = 'K', .Subcategoria = 6, .Ingles = "be"}});
    o.Palabra(adverbio, {{.Letra = 'C', .Subcategoria = 1}});
    const Complemento c = Buscar(o, 1, false);
    EXPECT_TRUE(c.hallado) << adverbio;
    EXPECT_EQ(c.cabeza, 1) << adverbio;
    EXPECT_EQ(c.cabezaLista, -1) << adverbio;
  }
  {
    // The search must go past the adverb at 1 and the article at 2 to reach the noun at 3.
    OracionDePrueba o;  // saw still the house
    o.Palabra("saw", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = tiempo::kPreterito}});
    o.Palabra("still", {{.Letra = 'C', .Subcategoria = 3}});
    o.Palabra("the", {{.Letra = 'I', .Subcategoria = 1}});
    o.Palabra("house", {{.Letra = 'H'}});
    o.Estado()->VerboDeClausula = 0;
    const Complemento c = Buscar(o, 1, false);
    EXPECT_TRUE(c.hallado);
    EXPECT_EQ(c.cabeza, 3);
  }
  {
    // The items stand at 1, 3 and 5, with the comma at 2 and "and" at 4. In list mode cabezaLista
    // gets the first item and cabeza the last.
    OracionDePrueba o;  // bought apples, pears and plums
    o.Palabra("bought", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = tiempo::kPreterito}});
    o.Palabra("apples", {{.Letra = 'H'}});
    o.Palabra(",", {{.Letra = ','}});
    o.Palabra("pears", {{.Letra = 'H'}});
    o.Palabra("and", {{.Letra = 'B', .Subcategoria = 1}});
    o.Palabra("plums", {{.Letra = 'H'}});
    const Complemento c = Buscar(o, 1, true);
    EXPECT_TRUE(c.hallado);
    EXPECT_EQ(c.cabezaLista, 1);
    EXPECT_EQ(c.cabeza, 5);
    const Complemento uno = Buscar(o, 1, false);
    EXPECT_EQ(uno.cabeza, 1) << "outside list mode the first item is the complement";
  }
  {
    // The search starts at 1, one past the only word. Even when it fails it writes its outputs:
    // both heads become -1 and partido 0.
    OracionDePrueba o;  // nothing after the verb
    o.Palabra("slept", {{.Letra = 'K', .Subcategoria = 9}});
    // An arbitrary marker. The search may use this field while it works, but a caller must find
    // its own value there afterwards.
    o.Estado()->PalabraAnterior = 42;
    const Complemento c = Buscar(o, 1, true);
    EXPECT_FALSE(c.hallado);
    EXPECT_EQ(c.cabeza, -1);
    EXPECT_EQ(c.cabezaLista, -1);
    EXPECT_EQ(c.partido, 0);
    EXPECT_EQ(o.Estado()->PalabraAnterior, 42) << "the previous-word result is put back";
  }
}

// "it is that much": "that" right after the verb, before an adverb, is
// settled as a pronoun or an adverb from the verb's readings.
TEST(ComplementScanner, ADemonstrativeAfterTheVerbGetsItsLetter) {
  // With both readings present the tie goes to 'F'. With one reading, 6 gives 'F' and 8 gives 'C';
  // the adjective sense of "that" is not picked in these cases.
  struct Caso {
    std::vector<uint8_t> subcategorias;  // the readings of "is"
    char letra;
  } casos[] = {
      {{6, 8}, 'F'},  // both patterns score alike: the pronoun
      {{8}, 'C'},     // no common reading
      {{6}, 'F'},     // no intransitive reading
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra("it", {{.Letra = 'F', .Subcategoria = 1}});
    if (c.subcategorias.size() == 2)
      o.Palabra("is", {{.Letra = 'K', .Subcategoria = 6}, {.Letra = 'K', .Subcategoria = 8}});
    else
      o.Palabra("is", {{.Letra = 'K', .Subcategoria = c.subcategorias[0]}});
    o.Palabra("that", {{.Letra = 'C', .Subcategoria = 6},
                       {.Letra = 'F', .Subcategoria = 4},
                       {.Letra = 'A', .Subcategoria = 2}});
    o.Palabra("much", {{.Letra = 'C', .Subcategoria = 3}});
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    // The search result is ignored on purpose; what matters is the letter it settles on the way.
    Buscar(o, 2, false);
    EXPECT_EQ(e->LetraLexica[2], c.letra) << c.subcategorias.size();
    // Only the letter is fixed. The sense stays pending, to be chosen later among those with that
    // letter.
    EXPECT_EQ(e->AcepcionPreseleccionada[2], kAcepcionPendiente);
  }
}

// Expressions are permitted and the link is present, so the refusal comes from the link itself.
// The sentence keeps its four words.
TEST(ComplementScanner, AnExpressionLinkThatCannotBeReadIsNotApplied) {
  OracionDePrueba o;  // turned the light off, linked to an entry no dictionary holds
  o.Palabra("turned", {{.Letra = 'K', .Subcategoria = 1, .Ajustar = [](TRegAcepcion& r) {
                          r.PosicionExpresion = 4711;
                          r.DatoExpresion3 = 2;
                          r.DatoExpresion1 = 1;
                        }}});
  o.Palabra("the", {{.Letra = 'I', .Subcategoria = 1}});
  o.Palabra("light", {{.Letra = 'H'}});
  o.Palabra("off", {{.Letra = 'C', .Subcategoria = 1}});
  TRegGlobalIng* e = o.Estado();
  e->PermitirExpresiones = 1;
  EXPECT_FALSE(ExpandirExpresionDividida(nullptr, e, 1));
  EXPECT_FALSE(ExpandirExpresionDividida(nullptr, e, 2)) << "a link of the other kind";
  EXPECT_EQ(ContarPalabrasDeOracion(e), 4);
}


// The link sits on "light" at 2, ahead of the current word 1. Trying it must not leave the parse
// at 2 or change the committed letters, and "light" is still returned as an ordinary head.
TEST(ComplementScanner, ATriedExpressionLeavesTheParsePositionAlone) {
  OracionDePrueba o;  // turned | the light off, "light" linked to an entry that cannot be read
  o.Palabra("turned", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = tiempo::kPreterito}});
  o.Palabra("the", {{.Letra = 'I', .Subcategoria = 1}});
  o.Palabra("light", {{.Letra = 'H', .Ajustar = [](TRegAcepcion& r) {
                         r.PosicionExpresion = 4711;
                         r.DatoExpresion3 = 2;
                         r.DatoExpresion2 = 0;
                         r.DatoExpresion1 = 1;
                       }}});
  o.Palabra("off", {{.Letra = 'C', .Subcategoria = 1}});
  o.Confirmar(0, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 0;
  e->PermitirExpresiones = 1;
  const Complemento c = Buscar(o, 2, false);
  EXPECT_TRUE(c.hallado);
  EXPECT_EQ(c.cabeza, 2);
  EXPECT_EQ(e->PalabraActual, 1);
  EXPECT_EQ(std::string(e->LetrasAsignadas.Texto()), "K");
}


TEST(ComplementScanner, AnOrdinalInFiguresAnAdjectiveAndANoun) {
  // Builds "1st big prize" or "1st prize", which differ only in the adjective that the extension
  // depends on.
  auto oracion = [](OracionDePrueba& o, bool adjetivo) {
    o.Palabra("1st", {{.Letra = 'A', .Ajustar = [](TRegAcepcion& r) { r.MarcaOrdinal = 1; }}});
    if (adjetivo) o.Palabra("big", {{.Letra = 'A', .Subcategoria = 1}});
    o.Palabra("prize", {{.Letra = 'H', .Numero = 1, .Ajustar = [](TRegAcepcion& r) {
                           r.NumeroConcordancia = 1;
                         }}});
  };
  {
    OracionDePrueba o;
    oracion(o, true);
    // The position goes in on the ordinal at 0 and comes out on the noun at 2.
    int32_t p = 0;
    int32_t parado = 9;
    EXPECT_TRUE(ExtenderOrdinalesEnCifras(nullptr, o.Estado(), p, true, false, parado));
    EXPECT_EQ(p, 2);
    EXPECT_EQ(parado, 0);
    EXPECT_EQ(o.Estado()->PalabraActual, 0) << "nothing committed";
    // Reset because the first call moved it to 2. This time the words are committed: the ordinal
    // and the adjective give "AA", and the noun is left as the current word.
    p = 0;
    EXPECT_TRUE(ExtenderOrdinalesEnCifras(nullptr, o.Estado(), p, true, true, parado));
    EXPECT_EQ(p, 2);
    EXPECT_EQ(o.Estado()->PalabraActual, 2);
    EXPECT_EQ(std::string(o.Estado()->LetrasAsignadas.Texto()), "AA");
  }
  OracionDePrueba o;  // no adjective between the ordinal and the noun
  oracion(o, false);
  int32_t p = 0;
  int32_t parado = 0;
  EXPECT_FALSE(ExtenderOrdinalesEnCifras(nullptr, o.Estado(), p, true, false, parado));
  EXPECT_EQ(p, 0);
}


// The end starts on "stone" at 0. Without a pending span it runs through "wall" to "garden" at 2,
// and with a span starting at 1 it stops there. "Monday" stops it at once, so "garden" is not
// reached, yet the call still returns true: callers must look at the end, not at the result.
TEST(ComplementScanner, NounCompoundsExtendTheEnd) {
  struct Caso {
    const char* segunda;
    uint8_t tipoPlural;
    int32_t tramo;  // pending span start
    int32_t fin;
  } casos[] = {
      {"wall", 0, -1, 2},
      {"wall", 0, 1, 1},    // the span the number rules keep
      {"Monday", 3, -1, 0}, // a weekday is no part of the compound
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra("stone", {{.Letra = 'H'}});
    o.Palabra(c.segunda, {{.Letra = 'H', .Ajustar = [&c](TRegAcepcion& r) {
                             r.TipoPlural = c.tipoPlural;
                           }}});
    o.Palabra("garden", {{.Letra = 'H'}});
    o.Estado()->InicioDeTramoPendiente = c.tramo;
    int32_t fin = 0;
    EXPECT_TRUE(ExtenderSustantivosCompuestos(nullptr, o.Estado(), fin));
    EXPECT_EQ(fin, c.fin) << c.segunda << " " << c.tramo;
  }
}

}  // namespace
}  // namespace parlino
