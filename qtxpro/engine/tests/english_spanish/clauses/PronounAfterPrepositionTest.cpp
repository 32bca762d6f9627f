// Object pronouns after a preposition, "whose" and pronouns with "'s".
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/PronounAfterPreposition.h"
#include "qtxpro/engine/english_spanish/clauses/WhoseAndApostropheS.h"
#include "testing/engine/CommittedWords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

std::string Antes(TRegGlobalIng* e, int32_t w) {
  const char* t = e->Salidas[w].TextoInsertado.Data;
  return e->Salidas[w].ClaseDeInsercion == 1 && t != nullptr ? t : "";
}

// "with me", "with you", "between you and me", "for it".
TEST(PronounAfterPreposition, SpanishFormsByPreposition) {
  struct Caso {
    const char* preposicion;
    const char* pronombre;
    uint8_t formal;
    uint8_t escribir;
    const char* forma;
    const char* antes;
  };
  const Caso casos[] = {
      {"con", "me", 0, 1, "conmigo", ""},
      {"con", "you", 0, 1, "contigo", ""},
      {"con", "you", 1, 1, "con usted", ""},
      {"entre", "me", 0, 1, "yo", ""},
      {"entre", "you", 0, 1, "t\xFA", ""},
      {"seg\xFAn", "me", 0, 1, "yo", ""},
      {"para", "me", 0, 1, "m\xED", "para"},
      {"para", "me", 0, 0, "m\xED", ""},
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra("x", {{.Letra = 'G', .Traduccion = c.preposicion}});
    o.Palabra(c.pronombre, {{.Letra = 'F', .Traduccion = "m\xED", .Subcategoria = 2}});
    TRegGlobalIng* e = o.Estado();
    if (std::string(c.pronombre) == "you") PonerTraduccionAcepcion(e, 1, 0, "m\xED");
    e->TraduccionDePreposicion.AssignPChar(c.preposicion);
    e->TratamientoFormal = c.formal;
    TraducirPronombreTrasPreposicion(nullptr, e, 1, c.escribir, 0);
    const std::string etiqueta = std::string(c.preposicion) + " " + c.pronombre;
    EXPECT_EQ(prueba::TraduccionDeAcepcion(e, 1, 0), c.forma) << etiqueta;
    EXPECT_EQ(Antes(e, 1), c.antes) << etiqueta;
  }
}

TEST(PronounAfterPreposition, ItFollowsItsAntecedent) {
  // "The house is old; I paid for it": a feminine noun before "it" makes "ella"; nothing before
  // it makes "eso".
  for (const bool conAntecedente : {true, false}) {
    OracionDePrueba o;
    if (conAntecedente) {
      o.Palabra("house", {{.Letra = 'H', .Traduccion = "casa", .Subcategoria = 1, .Genero = 2,
                           .Numero = 1}});
    }
    const int32_t p = o.Palabra("for", {{.Letra = 'G', .Traduccion = "por"}});
    o.Palabra("it", {{.Letra = 'F', .Traduccion = "lo", .Subcategoria = 2}});
    prueba::ConfirmarPrimeras(o, conAntecedente ? "HG" : "G");
    TRegGlobalIng* e = o.Estado();
    e->TraduccionDePreposicion.AssignPChar("por");
    TraducirPronombreTrasPreposicion(nullptr, e, p + 1, 1, 0);
    const std::string forma = prueba::TraduccionDeAcepcion(e, p + 1, 0);
    if (conAntecedente) {
      EXPECT_EQ(forma, "ella");
      EXPECT_EQ(o.Sentido(p + 1, 0).Genero, 2);
    } else {
      EXPECT_EQ(forma, "eso");
    }
    EXPECT_EQ(Antes(e, p + 1), "por");
  }
}

TEST(PronounAfterPreposition, SmallTextAndSenseRoutines) {
  EXPECT_TRUE(TextoContieneOnes("to make up one's mind"));
  EXPECT_FALSE(TextoContieneOnes("to make up ones mind"));
  EXPECT_FALSE(TextoContieneOnes("ONE'S"));
  EXPECT_FALSE(TextoContieneOnes(nullptr));
  OracionDePrueba o;
  o.Palabra("sent", {{.Letra = 'A', .Tiempo = 20}});
  PonerMarcaParticipioAcepcion(o.Estado(), 0, 0, 1);
  PonerMarcaParticipioAcepcion(o.Estado(), 0, 3, 1);
  PonerMarcaParticipioAcepcion(o.Estado(), 4, 0, 1);
  EXPECT_EQ(o.Sentido(0, 0).MarcaDeParticipio, 1);
}

TEST(WhoseAndApostropheS, NounsWithANumber) {
  OracionDePrueba o;
  o.Palabra("price", {{.Letra = 'H', .Subcategoria = 2, .Numero = 1}});
  o.Palabra("rates", {{.Letra = 'H', .Subcategoria = 2, .Numero = 2}});
  o.Palabra("rose", {{.Letra = 'K', .Subcategoria = 9, .Tiempo = 3}});
  EXPECT_TRUE(HayNombreConNumero(nullptr, o.Estado(), 0, 2));
  EXPECT_TRUE(HayNombreConNumero(nullptr, o.Estado(), 0, 1));
  EXPECT_FALSE(HayNombreConNumero(nullptr, o.Estado(), 1, 1));
  EXPECT_FALSE(HayNombreConNumero(nullptr, o.Estado(), 2, 2));
}

TEST(WhoseAndApostropheS, APersonalPronounIsNoBusinessOfTheApostropheRule) {
  OracionDePrueba o;
  o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1}});
  o.Palabra("'s", {{.Letra = 'K', .Ingles = "'s"}});
  o.Palabra("gone", {{.Letra = 'L', .Subcategoria = 9, .Tiempo = 20}});
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = 0;
  EXPECT_EQ(AnalizarPronombreConApostrofoS(nullptr, e), 0);
  EXPECT_EQ(AcepcionesDePalabra(e, 1)->Count, 1);
  EXPECT_EQ(e->PalabraActual, 0);
}

// "Whose is this?" / "Whose are these?": "whose" and its verb committed, person 3 or 6.
TEST(WhoseAndApostropheS, WhoseWithItsVerb) {
  struct Caso {
    const char* verbo;
    uint8_t persona;
  };
  for (const Caso& c : {Caso{"is", 3}, Caso{"are", 6}}) {
    OracionDePrueba o;
    o.Palabra("whose", {{.Letra = 'F', .Traduccion = "de qui\xE9n", .Subcategoria = 6}});
    o.Palabra(c.verbo, {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = 5, .Tiempo = 1,
                         .Numero = static_cast<uint8_t>(c.persona == 3 ? 1 : 2), .Ingles = "be"}});
    o.Palabra("this", {{.Letra = 'F', .Traduccion = "esto", .Subcategoria = 4}});
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 0;
    std::array<char, 8> letras{};
    std::array<uint8_t, 8> sentidos{};
    EXPECT_EQ(AnalizarWhose(nullptr, e, letras.data(), sentidos.data(), 6), 1) << c.verbo;
    EXPECT_EQ(e->LetrasAsignadas[0], 'F') << c.verbo;
    EXPECT_EQ(e->LetrasAsignadas[1], 'K') << c.verbo;
    // The clause verb takes the person the slots were given.
    EXPECT_EQ(ObtenerPersonaAcepcion(e, 1, e->AcepcionElegida[1]), c.persona) << c.verbo;
  }
  // Not "whose": nothing.
  OracionDePrueba o;
  o.Palabra("who", {{.Letra = 'F', .Subcategoria = 6}});
  o.Palabra("is", {{.Letra = 'K', .Subcategoria = 5, .Tiempo = 1, .Ingles = "be"}});
  std::array<char, 8> letras{};
  std::array<uint8_t, 8> sentidos{};
  EXPECT_EQ(AnalizarWhose(nullptr, o.Estado(), letras.data(), sentidos.data(), 6), 0);
}

// "Whose car is this?" committed as the parse leaves it (whose as the determiner, the pronoun
// after "be" closing the question): "de quién" and the verb go before "whose", which takes the
// pronoun's determiner forms; the verb and the pronoun are left unsaid. Adverbs may follow the
// pronoun; a predicate or another word after the pronoun leaves the reading alone.
TEST(WhoseAndApostropheS, AnOwnerQuestionIsSaidWithDeQuienAndADemonstrative) {
  struct Caso {
    const char* nombre;
    uint8_t numero;
    const char* verbo;
    uint8_t tiempo;
    const char* pronombre;
    char letraFinal;
    const char* detras;  // a word after the pronoun, or nullptr
    const char* antes;   // the text before "whose" afterwards ("" untouched)
    int32_t clase;       // the determiner class "whose" gets (-1 untouched)
  };
  const Caso casos[] = {
      {"car", 1, "is", 1, "this", 'F', nullptr, "de qui\xE9n es", 9},
      {"cars", 2, "are", 1, "these", 'F', nullptr, "de qui\xE9n son", 9},
      {"car", 1, "was", 3, "that", 'F', nullptr, "de qui\xE9n era", 8},
      {"shoes", 2, "were", 2, "those", 'F', nullptr, "de qui\xE9n eran", 8},
      {"car", 1, "is", 1, "it", 'F', nullptr, "de qui\xE9n es", 0},
      {"car", 1, "is", 1, "this", 'F', ",", "de qui\xE9n es", 9},
      {"car", 1, "is", 1, "red", 'A', nullptr, "", -1},
      {"car", 1, "is", 1, "this", 'F', "one", "", -1},
      {"turn", 1, "is", 1, "it", 'F', "now", "de qui\xE9n es", 0},
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra("whose", {{.Letra = 'A', .Traduccion = "cuyo", .Subcategoria = 4}});
    o.Palabra(c.nombre, {{.Letra = 'H', .Traduccion = "coche", .Subcategoria = 1, .Numero = c.numero}});
    o.Palabra(c.verbo, {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Tiempo = c.tiempo,
                         .Ingles = "be"}});
    o.Palabra(c.pronombre, {{.Letra = c.letraFinal, .Traduccion = "esto", .Subcategoria = 4}});
    std::string letras = std::string("AHK") + c.letraFinal;
    if (c.detras != nullptr) {
      const char letra = c.detras[0] == ',' ? ',' : c.detras[0] == 'o' ? 'H' : 'C';
      o.Palabra(c.detras, {{.Letra = letra}});
      letras += letra;
    }
    prueba::ConfirmarPrimeras(o, letras);
    TRegGlobalIng* e = o.Estado();
    e->Salidas[0].ClaseDeInsercion = 1;
    e->Salidas[0].TextoInsertado.AssignPChar("qui\xE9n es aquel");
    DecirPreguntaPorElDueno(e);
    const std::string caso = std::string(c.nombre) + " " + c.verbo + " " + c.pronombre;
    if (c.clase < 0) {
      EXPECT_EQ(Antes(e, 0), "qui\xE9n es aquel") << caso;
      EXPECT_EQ(prueba::TraduccionDeAcepcion(e, 0, 0), "cuyo") << caso;
      EXPECT_EQ(e->LetrasAsignadas[2], 'K') << caso;
      EXPECT_EQ(e->LetrasAsignadas[3], c.letraFinal) << caso;
      continue;
    }
    EXPECT_EQ(Antes(e, 0), c.antes) << caso;
    EXPECT_EQ(AcepcionDePalabra(e, 0, 0)->Registro().ClaseConcordancia, c.clase) << caso;
    EXPECT_EQ(e->LetrasAsignadas[0], 'A') << caso;
    EXPECT_EQ(e->LetrasAsignadas[1], 'H') << caso;
    EXPECT_EQ(e->LetrasAsignadas[2], ' ') << caso;
    EXPECT_EQ(e->LetrasAsignadas[3], ' ') << caso;
  }
}

// "Whose book did you take?" as the whose rule leaves it ("es" after "whose", "que" before "do"
// read as a verb): "do" is left unsaid, the verb takes its tense and the subject's person, and
// "que" opens the clause at its first shown word. A negative "didn't", a subject this pass does
// not know and an intransitive verb ("like", "gustar") keep the reading.
TEST(WhoseAndApostropheS, WhoseBeforeDoMakesARelativeClauseWithTheVerbInDosTense) {
  struct Caso {
    const char* hacer;
    uint8_t tiempo;
    std::vector<std::pair<const char*, char>> sujeto;
    int32_t persona;   // the verb's person afterwards (0: untouched)
    int32_t conQue;    // the word that gets "que"
    uint8_t subcategoriaDelVerbo = 1;
  };
  const Caso casos[] = {
      {"did", 3, {{"you", 'F'}}, 2, 4},
      {"does", 1, {{"she", 'F'}}, 3, 4},
      {"did", 3, {{"they", 'F'}}, 6, 4},
      {"did", 3, {{"Mary", 'H'}}, 3, 3},
      {"did", 3, {{"the", 'I'}, {"men", 'H'}}, 6, 3},
      {"didn't", 3, {{"you", 'F'}}, 0, 2},
      {"did", 3, {{"somebody", 'F'}}, 0, 2},
      {"did", 3, {{"you", 'F'}}, 0, 2, 11},
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra("whose", {{.Letra = 'F', .Traduccion = "de qui\xE9n", .Subcategoria = 6}});
    o.Palabra("book", {{.Letra = 'H', .Traduccion = "libro", .Subcategoria = 1, .Numero = 1}});
    o.Palabra(c.hacer, {{.Letra = 'K', .Traduccion = "hacer", .Subcategoria = 1, .Tiempo = c.tiempo,
                         .Ingles = "do"}});
    std::string letras = "FHK";
    for (const auto& [token, letra] : c.sujeto) {
      const uint8_t numero = std::string(token) == "men" ? 2 : 1;
      o.Palabra(token, {{.Letra = letra, .Subcategoria = 1, .Numero = numero}});
      letras += letra;
    }
    const int32_t verbo = o.Palabra("take", {{.Letra = 'K', .Traduccion = "tomar", .Subcategoria = c.subcategoriaDelVerbo}});
    letras += 'K';
    prueba::ConfirmarPrimeras(o, letras);
    TRegGlobalIng* e = o.Estado();
    e->Salidas[0].ClaseDeInsercion = 2;
    e->Salidas[0].TextoDeSalida.AssignPChar("es");
    e->Salidas[2].ClaseDeInsercion = 1;
    e->Salidas[2].TextoInsertado.AssignPChar("que");
    DecirObjetoDeWhoseConDo(e);
    const std::string caso = std::string(c.hacer) + " " + c.sujeto.back().first;
    EXPECT_EQ(Antes(e, c.conQue), "que") << caso;
    if (c.persona == 0) {
      EXPECT_EQ(e->LetrasAsignadas[2], 'K') << caso;
      EXPECT_EQ(ObtenerPersonaAcepcion(e, verbo, 0), 0) << caso;
      continue;
    }
    EXPECT_EQ(e->LetrasAsignadas[2], ' ') << caso;
    EXPECT_EQ(ObtenerPersonaAcepcion(e, verbo, 0), c.persona) << caso;
    EXPECT_EQ(ObtenerTiempoVerbalAcepcion(e, verbo, 0), c.tiempo) << caso;
    // A pronoun subject is left unsaid; a noun stays.
    EXPECT_EQ(e->LetrasAsignadas[3], c.conQue == verbo ? ' ' : c.sujeto.front().second) << caso;
  }
  // "Whose books do you want?" with "whose" committed as the determiner "cuyo": "de quién son"
  // goes before it and it becomes the article.
  OracionDePrueba o;
  o.Palabra("whose", {{.Letra = 'A', .Traduccion = "cuyo", .Subcategoria = 4}});
  o.Palabra("books", {{.Letra = 'H', .Traduccion = "libro", .Subcategoria = 1, .Numero = 2}});
  o.Palabra("do", {{.Letra = 'K', .Traduccion = "hacer", .Subcategoria = 1, .Tiempo = 1, .Ingles = "do"}});
  o.Palabra("you", {{.Letra = 'F', .Subcategoria = 1}});
  o.Palabra("want", {{.Letra = 'K', .Traduccion = "querer", .Subcategoria = 1}});
  prueba::ConfirmarPrimeras(o, "AHKFK");
  TRegGlobalIng* e = o.Estado();
  DecirObjetoDeWhoseConDo(e);
  EXPECT_EQ(Antes(e, 0), "de qui\xE9n son");
  EXPECT_EQ(AcepcionDePalabra(e, 0, 0)->Registro().ClaseConcordancia, 0);
  EXPECT_EQ(Antes(e, 4), "que");
  EXPECT_EQ(ObtenerPersonaAcepcion(e, 4, 0), 2);
}

// A long run of nouns, commas and "and" after a participle: the probe ends.
TEST(WhoseAndApostropheS, ParticiplePhraseProbeOnlyMovesRight) {
  OracionDePrueba o;
  o.Palabra("made", {{.Letra = 'A', .Subcategoria = 1, .Tiempo = 20}});
  o.Palabra("of", {{.Letra = 'G', .Traduccion = "de"}});
  for (int32_t i = 0; i < 39; ++i) {
    o.Palabra("wood", {{.Letra = 'H', .Subcategoria = 1, .Numero = 1}});
    o.Palabra(",", {{.Letra = ','}});
    o.Palabra("and", {{.Letra = 'B', .Traduccion = "y", .Subcategoria = 1}});
  }
  o.Palabra("stone", {{.Letra = 'H', .Subcategoria = 1, .Numero = 1}});
  for (const int32_t x : {1, 2, 60, 120}) {
    ComprobarFraseDeParticipio(nullptr, o.Estado(), x, 0);
  }
  EXPECT_FALSE(ComprobarFraseDeParticipio(nullptr, o.Estado(), -1, 0));
  EXPECT_FALSE(ComprobarFraseDeParticipio(nullptr, o.Estado(), 121, 0));
}

}  // namespace
}  // namespace parlino
