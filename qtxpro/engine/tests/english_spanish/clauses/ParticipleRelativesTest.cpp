#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// The readings a word of the cases below gets from its spelling: a small
// lexicon, enough for the participle to find its noun, its complement and
// the sentence's other verb. A regular "-ed" verb has a preterite and a
// participle; the second number is its verb subcategory (11 intransitive).
std::vector<AcepcionDePrueba> Lecturas(const std::string& w) {
  auto regular = [](uint8_t sub) {
    return std::vector<AcepcionDePrueba>{{.Letra = 'K', .Subcategoria = sub, .Tiempo = 3},
                                         {.Letra = 'A', .Subcategoria = 11, .Tiempo = 20}};
  };
  if (w == "the" || w == "a") return {{.Letra = 'I', .Subcategoria = 1}};
  if (w == "by" || w == "in" || w == "on") return {{.Letra = 'G'}};
  if (w == "was") return {{.Letra = 'K', .Subcategoria = 6, .Tiempo = 3}};
  if (w == "big") return {{.Letra = 'A', .Subcategoria = 1}};
  if (w == "he" || w == "him") return {{.Letra = 'F', .Subcategoria = 1}};
  if (w == "and") return {{.Letra = 'B', .Subcategoria = 1}};
  if (w == "organised" || w == "signed") return regular(5);
  if (w == "worked") return regular(11);
  if (w == "reading") return {{.Letra = 'K', .Tiempo = 21}, {.Letra = 'H'}};
  if (w == "read") return {{.Letra = 'K', .Subcategoria = 5, .Tiempo = 1}};
  if (w == "called" || w == "watched") return regular(1);
  if (w == "lasted") return regular(11);
  if (w == "goes") {
    return {{.Letra = 'K', .Subcategoria = 11, .Tiempo = 1, .Persona = 3, .Numero = 1}};
  }
  if (w == "go") {
    return {{.Letra = 'K', .Subcategoria = 11, .Tiempo = 1}, {.Letra = 'J', .Subcategoria = 11}};
  }
  if (w == "heard") {
    auto lecturas = regular(1);
    // English class 3: the verb takes a that-clause.
    lecturas[0].Ajustar = [](TRegAcepcion& r) { r.NumeroIngles = 3; };
    return lecturas;
  }
  if (w == "which") return {{.Letra = 'B', .Subcategoria = 2}};
  if (w == "mine") return {{.Letra = 'F', .Subcategoria = 3}};
  if (w == "of") return {{.Letra = 'G'}};
  if (w == "men") return {{.Letra = 'H', .Subcategoria = 1, .Numero = 2}};
  return {{.Letra = 'H', .Subcategoria = 1}};
}

// The position of the participle is the word after the first noun the case
// names with a star ("festival*").
struct Caso {
  const char* oracion;
  bool participio;
};

TEST(ParticipleRelatives, ARegularParticipleAfterANounIsFixedWhereTheSentenceKeepsAMainVerb) {
  const Caso casos[] = {
      // An agent and a main verb after it; a preposition's phrase likewise.
      {"the festival* organised by the city was big", true},
      {"the money* organised on food was big", true},
      // The noun phrase is the object of a verb or of a preposition before it.
      {"he read a letter* signed by the president", true},
      {"he was in a house* organised in the city", true},
      // The verb of the clause: an object, no agent, or no other verb.
      {"the city* organised a festival", false},
      {"the city* organised by the river", false},
      // An intransitive verb has no passive participle.
      {"the man* worked by the door and the city was big", false},
      {"he was in a house* worked in the city", false},
      // "by" + gerund says the means.
      {"the man* organised by reading the plan was big", false},
      // Another subject between: "and" ends the phrase before the verb.
      {"the city* organised on monday and he was big", false},
      // A noun phrase after the participle: a verb after it, or a verb or preposition before.
      {"the man* called john was big", true},
      {"a friend of mine* called john was big", true},
      {"he was in a house* called the mill", true},
      {"the man* called john", false},
      // The later verb may be the preterite's own: after a bare name as its subject, a bare
      // infinitive, a relative's verb, a that-clause's verb, or one that cannot agree with the
      // noun before the participle.
      {"tom* watched mary goes", false},
      {"the men* watched the man go", false},
      {"the city* watched the festival which lasted", false},
      {"the girl* heard the man was big", false},
      {"the men* called john was big", false},
  };
  for (const Caso& caso : casos) {
    OracionDePrueba o;
    std::istringstream palabras(caso.oracion);
    std::string w;
    int32_t participio = -1;
    for (int32_t i = 0; palabras >> w; ++i) {
      if (w.back() == '*') {
        w.pop_back();
        participio = i + 1;
      }
      o.Palabra(w, Lecturas(w));
    }
    ASSERT_GE(participio, 1) << caso.oracion;
    TRegGlobalIng* e = o.Estado();
    LeerParticipiosDeRelativoReducido(nullptr, e);
    if (caso.participio) {
      EXPECT_EQ(e->LetraLexica[participio], 'A') << caso.oracion;
      EXPECT_EQ(e->AcepcionPreseleccionada[participio], 1) << caso.oracion;
    } else {
      EXPECT_EQ(e->LetraLexica[participio], kLetraAbierta) << caso.oracion;
    }
  }
}

}  // namespace
}  // namespace parlino
