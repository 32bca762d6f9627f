// Question tags after a comma and clock times after "at" or "by".
#include "qtxpro/engine/english_spanish/clauses/QuestionTagsAndTimes.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/engine/CommittedWords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::ConfirmarPrimeras;
using prueba::OracionDePrueba;
using prueba::TraduccionDeAcepcion;

// Data is null while no text has been set, and a std::string must not be built from null; mapping
// it to "" lets a test expect "no text" directly.
std::string Texto(const TTira& t) { return t.Data == nullptr ? "" : t.Data; }

// "He is(n't) here, is(n't) <pronoun>?" with the comma pending.
struct Etiqueta {
  bool clausulaNegada;
  bool etiquetaNegada;
  const char* pronombre;
  // Person of the tag's pronoun: 3 agrees with the clause's "is", 6 is "they" and does not.
  uint8_t persona;
};

// Word positions are fixed for the tests: 0 "He", 1 the clause's verb, 2 "here", 3 the comma, 4
// the tag's verb, 5 its pronoun, 6 the question mark. Adding a word before the comma would shift
// the indexes that the tests use.
TRegGlobalIng* ConEtiqueta(OracionDePrueba& o, const Etiqueta& t) {
  o.Palabra("He", {{.Letra = 'F', .Subcategoria = 1, .Persona = 3, .Numero = 1}});
  // The negation is also stored in the sense, as ModoDePersona 1, so the spelling "isn't" and the
  // sense data agree in each sentence built here.
  o.Palabra(t.clausulaNegada ? "isn't" : "is",
            {{.Letra = 'K', .Traduccion = "estar", .Tiempo = 1, .Persona = 3, .Numero = 1, .Ingles = "be",
              .Ajustar = [&](TRegAcepcion& r) { r.ModoDePersona = t.clausulaNegada ? 1 : 0; }}});
  o.Palabra("here", {{.Letra = 'C', .Traduccion = "aqu\xed", .Subcategoria = 1}});
  o.Palabra(",", {{.Letra = ','}});
  o.Palabra(t.etiquetaNegada ? "isn't" : "is",
            {{.Letra = 'K', .Traduccion = "estar", .Tiempo = 1, .Persona = 3, .Numero = 1, .Ingles = "be",
              .Ajustar = [&](TRegAcepcion& r) { r.ModoDePersona = t.etiquetaNegada ? 1 : 0; }}});
  // The number follows from the person: 6 gives plural (2), anything else singular (1).
  o.Palabra(t.pronombre, {{.Letra = 'F', .Subcategoria = 1, .Persona = t.persona,
                           .Numero = static_cast<uint8_t>(t.persona == 6 ? 2 : 1)}});
  o.Palabra("?", {{.Letra = 'N'}});
  // Only words 0 to 2 are committed. The comma stays pending through LetraPendiente and
  // AcepcionPendiente below, and the tag rule is expected to commit it itself.
  ConfirmarPrimeras(o, "FKC");
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 1;
  e->LetraPendiente = ',';
  e->AcepcionPendiente = 0;
  return e;
}

TEST(QuestionTags, AMirrorTagIsAnsweredByPolarity) {
  struct Caso {
    Etiqueta t;
    const char* texto;
  };
  // The answer word follows the tag's polarity, and "o" is put before it only when clause and tag
  // differ. "is ... isn't" gives "o no" and "isn't ... is" gives "o sí", while two affirmatives
  // give "sí" and two negatives "no". Accented letters are single Latin-1 bytes, \xed being í.
  const Caso casos[] = {{{false, true, "he", 3}, "o no"},
                        {{true, false, "he", 3}, "o s\xed"},
                        {{false, false, "he", 3}, "s\xed"},
                        {{true, true, "he", 3}, "no"}};
  for (const Caso& c : casos) {
    OracionDePrueba o;
    TRegGlobalIng* e = ConEtiqueta(o, c.t);
    EXPECT_EQ(TraducirPreguntaConfirmativa(nullptr, e, 4), 1) << c.texto;
    // The whole tag is rendered as output text on the comma, word 3, which is why the verb and
    // pronoun after it can lose their categories.
    EXPECT_EQ(Texto(e->Salidas[3].TextoDeSalida), c.texto);
    EXPECT_EQ(e->LetrasAsignadas[3], ',');
    EXPECT_EQ(e->LetrasAsignadas[4], ' ') << "the tag's verb goes without a category";
    EXPECT_EQ(e->LetrasAsignadas[5], ' ') << "and so does its pronoun";
  }
}

TEST(QuestionTags, ATagWhosePronounDoesNotMatchTheVerbIsNoMirror) {
  OracionDePrueba o;
  // The clause verb is third person singular but "they" is person 6, so although the polarity
  // would give "o no", nothing is written and the pronoun is not blanked.
  TRegGlobalIng* e = ConEtiqueta(o, {false, true, "they", 6});
  EXPECT_NE(TraducirPreguntaConfirmativa(nullptr, e, 4), 1);
  EXPECT_EQ(Texto(e->Salidas[3].TextoDeSalida), "");
  EXPECT_NE(e->LetrasAsignadas[5], ' ');
}

TEST(QuestionTags, NoAuxiliaryNoTag) {
  OracionDePrueba o;
  o.Palabra(",", {{.Letra = ','}});
  o.Palabra("John", {{.Letra = 'H', .Subcategoria = 4}});
  EXPECT_EQ(TraducirPreguntaConfirmativa(nullptr, o.Estado(), 1), 0);
}

// "at <number> <next> ..." with "at" committed and the number current.
TEST(ClockTimes, TimesAfterAtOrBy) {
  // The first three fields build the sentence, segundoNumero adds "five" after it, and the last
  // two hold the expected Spanish for words 0 and 2.
  struct Caso {
    const char* preposicion;
    const char* siguiente;
    char letraSiguiente;
    bool segundoNumero;
    const char* textoPreposicion;  // "" when the rule does not apply
    const char* textoSiguiente;
  };
  const Caso casos[] = {
      {"at", "o'clock", 'C', false, "a las", ""},
      {"by", ".", 'N', false, "a las", ""},
      {"at", "past", 'A', true, "a las", "pasadas las"},
      {"at", "after", 'G', true, "a las", "despu\xe9s de las"},
      {"at", "people", 'H', false, "", ""},
      {"near", ".", 'N', false, "", ""},
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra(c.preposicion, {{.Letra = 'G', .Traduccion = "en"}});
    o.Palabra("ten", {{.Letra = 'A', .Traduccion = "diez", .Subcategoria = 8}});
    o.Palabra(c.siguiente, {{.Letra = c.letraSiguiente, .Traduccion = "x", .Subcategoria = 1}});
    if (c.segundoNumero) o.Palabra("five", {{.Letra = 'A', .Traduccion = "cinco", .Subcategoria = 8}});
    o.Palabra("!", {{.Letra = 'N'}});
    // Committing just the preposition leaves the number at word 1 as the current word, which is
    // where the rule starts.
    ConfirmarPrimeras(o, "G");
    TRegGlobalIng* e = o.Estado();
    // The return value is 0 whether or not the rule applies, so success has to be read from the
    // committed letters and translations.
    EXPECT_EQ(TraducirHoraTrasPreposicion(nullptr, e), 0) << c.siguiente;
    const bool aplica = std::string(c.textoPreposicion) != "";
    // '\0' means the number is still uncommitted and is left to the rest of the analysis.
    EXPECT_EQ(e->LetrasAsignadas[1], aplica ? 'A' : '\0') << c.siguiente;
    if (aplica) {
      EXPECT_EQ(TraduccionDeAcepcion(e, 0, 0), c.textoPreposicion) << c.siguiente;
    }
    // For "at ten past five" the linking word takes the article along, "pasadas las", and the rule
    // runs on through word 3. Without a second number it stops after word 1, so the following
    // "o'clock" or period is still to be analysed.
    if (c.segundoNumero) {
      EXPECT_EQ(TraduccionDeAcepcion(e, 2, e->AcepcionElegida[2]), c.textoSiguiente);
      EXPECT_EQ(e->LetrasAsignadas[3], 'A') << "the second number is committed";
    } else if (aplica) {
      EXPECT_EQ(e->PalabraActual, 2) << "the time ends at the number";
    }
  }
}

// "at five o'clock" with multiword senses on: the joined noun shadows the
// number's cardinal reading and "o'clock" has no word of its own, so the
// time is the joined noun; "one o'clock" takes the singular article.
TEST(ClockTimes, TheJoinedOClockNounIsTheTime) {
  struct Caso {
    const char* numero;
    const char* hora;
    uint8_t numeroDeHora;
    const char* textoPreposicion;
  };
  const Caso casos[] = {
      {"five", "cinco en punto", 2, "a las"},
      {"one", "una en punto", 1, "a la"},
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra("at", {{.Letra = 'G', .Traduccion = "en"}});
    // Sense 0 is the plain cardinal and sense 1 the joined noun, whose PalabrasExtra of 1 covers
    // the next word. The order matters because the test expects sense 1 to be chosen although the
    // cardinal comes first.
    o.Palabra(c.numero,
              {{.Letra = 'A', .Traduccion = "x", .Subcategoria = 8},
               {.Letra = 'H', .Traduccion = c.hora, .Subcategoria = 2, .Numero = c.numeroDeHora,
                .PalabrasExtra = 1, .Ingles = std::string(c.numero) + " o'clock",
                .Ajustar = [](TRegAcepcion& r) { r.ExpresionNumerica = 1; }}});
    o.Palabra("o'clock", {{.Letra = 'C', .Traduccion = "en punto"}});
    o.Absorber(2);
    o.Palabra("!", {{.Letra = 'N'}});
    ConfirmarPrimeras(o, "G");
    TRegGlobalIng* e = o.Estado();
    // Multiword senses depend on this switch, so it is set before the rule runs.
    e->PermitirExpresiones = 1;
    EXPECT_EQ(TraducirHoraTrasPreposicion(nullptr, e), 0) << c.numero;
    // The article follows the noun's own number: 2 for "cinco en punto" gives "a las", 1 for "una
    // en punto" gives "a la".
    EXPECT_EQ(TraduccionDeAcepcion(e, 0, 0), c.textoPreposicion) << c.numero;
    EXPECT_EQ(e->LetrasAsignadas[1], 'H') << c.numero;
    EXPECT_EQ(e->AcepcionElegida[1], 1) << c.numero;
  }
}

}  // namespace
}  // namespace parlino
