/*
 * Checks four separate parsing rules on sentences built by hand: deducing a subject's number from
 * its verb, marking a pronominal verb, refusing to re-read an adjective, and trimming a phrase
 * before a verb. Each case adds its words with their senses, commits the readings the rule expects
 * to find settled, and sets the remaining state fields directly. Words have to be added before
 * they are committed, because a commit names a word position and a letter. The outcome is then
 * read from the sense record, the returned decision or a cursor passed by reference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/english_spanish/phrases/SubjectNumberReflexive.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// [article] noun verb: the noun committed as the subject, the verb after it.
struct Sujeto {
  // Without the article the noun is word 0 instead of word 1, so the test uses the positions
  // returned by the builder.
  bool articulo;
  uint8_t numero;        // the noun's number before the rule
  uint8_t concordancia;  // its agreement number (0 or 3 open)
  const char* verbo;
  uint8_t tiempo;
  uint8_t numeroEsperado;
  uint8_t concordanciaEsperada;
};

// The result is written into the noun's own sense. With "were", number 0 and agreement 3 both
// become 2; with "was", a noun already at number 2 keeps it and only its agreement turns to 1.
// Agreement 1 is not open, so "were" changes nothing there.
TEST(SubjectNumber, AnOpenNounTakesTheNumberItsVerbShows) {
  const std::vector<Sujeto> casos = {
      {true, 0, 3, "were", 2, 2, 2},   {true, 0, 3, "was", 2, 1, 1},
      {false, 0, 3, "were", 2, 2, 2},  {true, 0, 0, "are", 1, 2, 2},
      {true, 2, 3, "was", 2, 2, 1},    // number 2 already: only the agreement
      {true, 1, 1, "were", 2, 1, 1},   // a noun of fixed number keeps it
      {true, 0, 3, "graze", 1, 2, 2},  // present, not third person
  };
  for (const Sujeto& caso : casos) {
    OracionDePrueba o;
    if (caso.articulo) o.Palabra("the", {{.Letra = 'I'}});
    const int32_t n =
        o.Palabra("sheep", {{.Letra = 'H', .Traduccion = "oveja", .Numero = caso.numero,
                             .Ajustar = [&](TRegAcepcion& r) { r.NumeroConcordancia = caso.concordancia; }}});
    // The forms of "be" carry person 0, and "was" and "were" have identical senses here, so only
    // the word's spelling can tell singular from plural. "graze" shows its plural through person 6
    // in tense 1.
    const bool be = std::string(caso.verbo) != "graze";
    const int32_t v = o.Palabra(caso.verbo, {{.Letra = 'K', .Tiempo = caso.tiempo, .Persona = static_cast<uint8_t>(be ? 0 : 6),
                                              .Ingles = be ? "be" : "graze"}});
    if (caso.articulo) o.Confirmar(0, 'I', 0);
    o.Confirmar(n, 'H', 0);
    o.Confirmar(v, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    // The commit is given only the letter 'H'; the subject role is set separately.
    e->FuncionDePalabra[n] = 'S';
    DeducirNumeroDelSujeto(e, v);
    SCOPED_TRACE(std::string(caso.articulo ? "the sheep " : "sheep ") + caso.verbo);
    EXPECT_EQ(o.Sentido(n, 0).Numero, caso.numeroEsperado);
    EXPECT_EQ(o.Sentido(n, 0).NumeroConcordancia, caso.concordanciaEsperada);
  }
}

// The mark is construction code 200 on the verb's sense. Both "himself" and "herself" prevent it
// after "she", so the gender of the pronoun need not match the subject.
TEST(ReflexiveVerb, AThirdPersonPronominalVerbIsMarkedUnlessASelfObjectFollows) {
  struct Caso {
    const char* siguiente;
    bool marcado;
  };
  for (const Caso& caso : {Caso{"himself", false}, Caso{"herself", false}, Caso{"yourself", true},
                           Caso{"oneself", true}, Caso{"often", true}}) {
    OracionDePrueba o;
    o.Palabra("she", {{.Letra = 'F', .Traduccion = "ella", .Subcategoria = 2}});
    o.Palabra("complains", {{.Letra = 'K', .Traduccion = "quejarse", .Subcategoria = 1, .Tiempo = 1,
                             .Persona = 3, .Ajustar = [](TRegAcepcion& r) {
                               r.Pronominal = 1;
                               r.AtributoIngles1 = 3;
                             }}});
    // The self pronouns share one sense, so the rule has to tell "himself" from "yourself" by the
    // word itself. This word is left uncommitted, as the rule looks ahead of the verb.
    const bool pronombre = std::string(caso.siguiente) != "often";
    o.Palabra(caso.siguiente, {{.Letra = pronombre ? 'F' : 'C', .Subcategoria = 2}});
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    e->FinDeFraseNominal = 0;
    AjustarVerboConReflexivo(nullptr, e);
    SCOPED_TRACE(caso.siguiente);
    EXPECT_EQ(o.Sentido(1, 0).CodigoDeConstruccion, caso.marcado ? 200 : 0);
  }
}

TEST(ExpressionGuard, TheSecondAdjectiveOfAPairIsNeverReRead) {
  for (bool par : {true, false}) {
    OracionDePrueba o;
    if (par) {
      o.Palabra("big", {{.Letra = 'A'}});
      o.Palabra("and", {{.Letra = 'B', .Subcategoria = 1}});
    } else {
      o.Palabra("the", {{.Letra = 'I'}});
      o.Palabra("very", {{.Letra = 'C'}});
    }
    // "red" carries the same expression data in both runs, so the differing answer comes from the
    // words before it: "big and" refuses the re-reading, "the very" admits it.
    o.Palabra("red", {{.Letra = 'A', .Ajustar = [](TRegAcepcion& r) {
                         r.PosicionExpresion = 5;
                         r.DatoExpresion1 = 2;
                       }}});
    o.Palabra("car", {{.Letra = 'H'}});
    o.Confirmar(0, par ? 'A' : 'I', 0);
    o.Confirmar(1, par ? 'B' : 'C', 0);
    o.Confirmar(2, 'A', 0);
    TRegGlobalIng* e = o.Estado();
    e->SujetoDeClausula = 1;
    EXPECT_EQ(AdmiteExpresionEnPalabraAnterior(nullptr, e), !par);
  }
}

// "saw the man women see fancy, warm ...": under a postponed subject a word
// before the noun of a noun-verb pattern that cannot head the phrase moves the
// cursor back, unless the word after the pattern opens an adjective pair (an
// adjective, a comma or "and", an adjective), which belongs to the phrase
// after the verb.
TEST(PhraseTrim, AnAdjectivePairAfterTheNounAndItsVerbKeepsTheCursor) {
  for (const bool par : {false, true}) {
    SCOPED_TRACE(par ? "fancy, warm" : "fancy.");
    OracionDePrueba o;
    o.Palabra("saw", {{.Letra = 'K', .Tiempo = 3, .Persona = 3, .Ingles = "see"}});
    o.Palabra("man", {{.Letra = 'H', .Numero = 1,
                       .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 1; }}});
    o.Palabra("women", {{.Letra = 'H', .Numero = 2,
                         .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 2; }}});
    o.Palabra("see", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 1, .Persona = 6}});
    // The noun reading comes first and the adjective second, so the pair must be recognised from a
    // reading that is not the first.
    o.Palabra("fancy", {{.Letra = 'H', .Numero = 2,
                         .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 2; }},
                        {.Letra = 'A', .Subcategoria = 1}});
    if (par) {
      o.Palabra(",", {{.Letra = ','}});
      o.Palabra("warm", {{.Letra = 'A', .Subcategoria = 1}});
    }
    o.Palabra(".", {{.Letra = '.'}});
    o.Confirmar(0, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 1;
    e->VerboDeClausula = 0;
    e->SujetoTrasVerbo = 1;
    // Requiring number 2 rules out "man", whose agreement is 1, while "women" fits with 2.
    e->NumeroRequerido = 2;
    e->FinDeFraseNominal = 2;
    int32_t longitud = 2;
    // Eight entries match the longer sentence, which has eight words counting the comma and the
    // full stop.
    std::vector<uint8_t> acepciones(8);
    std::vector<char> letras(8);
    int32_t atributo = 0;
    int32_t cursor = 1;
    RecortarFraseAntesDeVerbo(nullptr, e, longitud, acepciones, letras, 1, atributo, -1, cursor, 3);
    // Only whether the cursor left word 1 is checked, not where it went.
    EXPECT_EQ(cursor == 1, par);
  }
}

}  // namespace
}  // namespace parlino
