// Semantic types of English words and antecedents, the verb sense chosen for a subject's type,
// and the verb agreement classes.
#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseForSubject.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// Builds a noun sense. The translation attribute has no field of its own here, so it is written
// into the finished record through the Ajustar hook. The lambda captures it by value, because the
// sense is used after this function has returned.
AcepcionDePrueba Nombre(uint8_t sub, uint8_t atributo = 0, uint8_t numero = 1, uint8_t genero = 1) {
  return {.Letra = 'H',
          .Subcategoria = sub,
          .Genero = genero,
          .Numero = numero,
          .Ajustar = [atributo](TRegAcepcion& r) { r.AtributoTraduccion1 = atributo; }};
}
// Passes neither person nor gender, so a test that expects one of these gets it from somewhere
// other than these arguments.
AcepcionDePrueba Pronombre(uint8_t sub, uint8_t numero = 1) {
  return {.Letra = 'F', .Subcategoria = sub, .Numero = numero};
}

TEST(SubjectTypes, NounsByClassAndTranslationAttribute) {
  struct Caso {
    uint8_t sub, atributo, tipo;
  };
  // Each row is class, attribute and expected type. With attribute 0 the class decides alone: 1
  // gives 1, 4 gives 6, 5 gives 3. An attribute is read together with the class: 1 leaves class 1
  // at type 1 but moves class 2 from type 2 to 4, and 3 gives type 6 for class 1 but 7 for class
  // 3. Attribute 9 leaves class 1 at its own type.
  const Caso casos[] = {{1, 0, 1}, {1, 1, 1}, {1, 2, 4}, {1, 3, 6}, {1, 5, 5}, {2, 0, 2},
                        {3, 3, 7}, {2, 1, 4}, {4, 0, 6}, {6, 2, 6}, {5, 0, 3}, {8, 1, 6},
                        {9, 2, 7}, {7, 3, 3}, {12, 0, 3}, {1, 9, 1}};
  OracionDePrueba o;
  // One word per row, in table order, so a word's index is also its row. Each word has a single
  // sense, which is why the query by sense and the query by word must agree below.
  for (const Caso& c : casos) o.Palabra("thing", {Nombre(c.sub, c.atributo)});
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(casos)); ++i) {
    const Caso& c = casos[i];
    EXPECT_EQ(ObtenerTipoSemanticoAcepcion(nullptr, o.Estado(), i, 0), c.tipo)
        << int(c.sub) << "/" << int(c.atributo);
    EXPECT_EQ(ObtenerTipoSemanticoDePalabra(nullptr, o.Estado(), i), c.tipo) << i;
  }
  // An index of -1, for the sense or for the word, must answer type 0.
  EXPECT_EQ(ObtenerTipoSemanticoAcepcion(nullptr, o.Estado(), 0, -1), 0);
  EXPECT_EQ(ObtenerTipoSemanticoDePalabra(nullptr, o.Estado(), -1), 0);
}

TEST(SubjectTypes, Pronouns) {
  OracionDePrueba o;
  o.Palabra("he", {Pronombre(1)});                   // 0: a person
  o.Palabra("all", {Pronombre(7)});                  // 1: "all" before "who"
  o.Palabra("who", {Pronombre(5)});                  // 2
  o.Palabra("all", {Pronombre(7)});                  // 3: "all" elsewhere
  o.Palabra("something", {Pronombre(7)});            // 4: indefinite
  o.Palabra("those", {Pronombre(4, 2)});             // 5: demonstrative before "who"
  o.Palabra("who", {Pronombre(5)});                  // 6
  o.Palabra("mine", {Pronombre(3)});                 // 7
  o.Palabra("run", {{.Letra = 'K', .Subcategoria = 1}});  // 8: no noun, no pronoun
  // 9-12: quantity adverbs stand for anything; another adverb of that class for nothing.
  for (const char* adverbio : {"more", "less", "a lot", "very"}) {
    // The four senses are identical, so only the English text can separate the first three, type
    // 5, from "very", type 0.
    o.Palabra(adverbio, {{.Letra = 'C', .Subcategoria = 6}});
  }
  // Indexed by word position, so a word added above shifts every later entry. The two "all" differ
  // only in what follows: 3 at position 1, before "who", and 5 at position 3.
  const int32_t esperados[] = {3, 3, 5, 5, 4, 3, 5, 5, 0, 5, 5, 5, 0};
  for (int32_t i = 0; i < 13; ++i) {
    EXPECT_EQ(ObtenerTipoSemanticoDePalabra(nullptr, o.Estado(), i), esperados[i]) << i;
  }
  // The query by sense takes no account of the next word: "all" before "who" gives 5 here against
  // 3 for the whole word, and "those" gives 4 against 3.
  EXPECT_EQ(ObtenerTipoSemanticoAcepcion(nullptr, o.Estado(), 1, 0), 5) << "the sense alone";
  EXPECT_EQ(ObtenerTipoSemanticoAcepcion(nullptr, o.Estado(), 5, 0), 4);
}

// "it" or "they" after "the boy(s) saw": the clause's recorded noun is the antecedent unless it
// is a person and the pronoun is "it"; slots outside the sentence are passed over.
TEST(SubjectTypes, AntecedentOfItAndThey) {
  struct Caso {
    const char* pronombre;
    uint8_t numero, subDelNombre;
    int32_t tipo;
    uint8_t genero;
  };
  // When the antecedent is accepted, the answer is the noun's own type and its gender, 2. When it
  // is refused, "it" falls back to type 4 and "they" to type 5, both with gender 0.
  const Caso casos[] = {
      {"it", 1, 1, 1, 2},   // the box: a thing
      {"it", 1, 8, 4, 0},   // the boy: never a person for "it"
      {"it", 2, 1, 4, 0},   // the boxes: plural
      {"they", 2, 8, 3, 2},  // the girls
      {"they", 1, 1, 5, 0},  // the box: singular
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I', .Subcategoria = 1}});
    o.Palabra("noun", {Nombre(c.subDelNombre, 0, c.numero, 2)});
    o.Palabra("saw", {{.Letra = 'K', .Subcategoria = 1, .Persona = 3}});
    // The pronoun carries its own number, 1 for "it" and 2 for "they". The noun's number comes
    // from the row, so the two can disagree.
    const int32_t p = o.Palabra(c.pronombre, {Pronombre(1, std::string(c.pronombre) == "it" ? 1 : 2)});
    TRegGlobalIng* e = o.Estado();
    o.Confirmar(0, 'I', 0);
    o.Confirmar(1, 'H', 0);
    o.Confirmar(2, 'K', 0);
    // Both lists are emptied to -1 first, so that the slots set below are the only ones in use.
    // Slot 1 of the current list points at the noun, word 1. The 500 lies far beyond this
    // four-word sentence and must be skipped.
    e->VerbosActuales.Llenar(-1);
    e->VerbosPrevios.Llenar(-1);
    e->VerbosActuales[0] = 2;
    e->VerbosActuales[1] = 1;
    e->VerbosPrevios[1] = 500;
    // No row expects 9, so a 0 read back proves that the function wrote the gender even when it
    // found no antecedent.
    uint8_t genero = 9;
    EXPECT_EQ(ObtenerTipoDeAntecedente(nullptr, e, p, genero), c.tipo) << c.pronombre << " " << int(c.subDelNombre);
    EXPECT_EQ(genero, c.genero) << c.pronombre;
    // The general query must reach the same type for the pronoun as the antecedent lookup does.
    EXPECT_EQ(ObtenerTipoSemanticoDePalabra(nullptr, e, p), c.tipo) << c.pronombre;
  }
}

TEST(SubjectTypes, UnresolvedAntecedentFallsBackOnThePreviousSentence) {
  struct Caso {
    const char* pronombre;
    uint8_t tipoAnterior, personaAnterior, sensibilidad;
    int32_t tipo;
    uint8_t genero;
  };
  // The previous subject counts only when its type is known, its number fits the pronoun and the
  // check level is high enough. Person 3 is singular and 6 plural: "they" after type 3 with person
  // 6 gives type 3, but with person 3 it falls back to 5. The second and third rows differ only in
  // level, 3 against 2, and the lower one loses the antecedent.
  const Caso casos[] = {
      {"it", 255, 3, 3, 4, 0},  // no previous subject
      {"it", 1, 3, 3, 1, 2},    // a singular thing
      {"it", 1, 3, 2, 4, 0},    // semantic checks too low
      {"it", 3, 3, 3, 4, 0},    // a person
      {"they", 255, 6, 3, 5, 0},
      {"they", 3, 6, 3, 3, 2},
      {"they", 3, 3, 3, 5, 0},  // singular
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    // The pronoun is the whole sentence and both verb lists are empty, so there is no noun here to
    // find and only the previous context can answer.
    const int32_t p = o.Palabra(c.pronombre, {Pronombre(1)});
    TRegGlobalIng* e = o.Estado();
    e->VerbosActuales.Llenar(-1);
    e->VerbosPrevios.Llenar(-1);
    e->Sensibilidad = c.sensibilidad;
    auto& b = e->ContextoAnterior.Bytes;
    b[TContextoOracion::kTipoSemanticoDeSujeto] = c.tipoAnterior;
    b[TContextoOracion::kPersona] = c.personaAnterior;
    // Gender 2 is stored for every row, so an expected 0 shows that a refused subject does not
    // pass on its gender either.
    b[TContextoOracion::kGenero] = 2;
    uint8_t genero = 9;
    EXPECT_EQ(ObtenerTipoDeAntecedente(nullptr, e, p, genero), c.tipo)
        << c.pronombre << " " << int(c.tipoAnterior) << " " << int(c.sensibilidad);
    EXPECT_EQ(genero, c.genero);
  }
}

TEST(SubjectTypes, SubjectMarkAndAntecedentPersonAndGender) {
  OracionDePrueba o;
  o.Palabra("she", {Pronombre(1)});
  o.Palabra("girls", {Nombre(8, 0, 2, 2)});
  o.Palabra("in", {{.Letra = 'G'}});
  o.Palabra("of", {{.Letra = 'G'}});
  o.Palabra("them", {Pronombre(1, 2)});
  o.Palabra("they", {Pronombre(1, 2)});
  TRegGlobalIng* e = o.Estado();
  for (const auto& [p, l] : {std::pair{0, 'F'}, {1, 'H'}, {2, 'G'}, {3, 'G'}, {4, 'F'}, {5, 'F'}}) {
    o.Confirmar(p, l, 0);
  }
  int32_t persona = 0, genero = 0;
  ObtenerPersonaYGeneroDeAntecedente(e, 0, persona, genero);
  EXPECT_EQ(persona, 3);
  EXPECT_EQ(genero, 2);
  // The word before "they" is "them", not a preposition, so the pronoun answers for itself: plural
  // person 6 with gender 1.
  ObtenerPersonaYGeneroDeAntecedente(e, 5, persona, genero);
  EXPECT_EQ(persona, 6);
  EXPECT_EQ(genero, 1);
  ObtenerPersonaYGeneroDeAntecedente(e, 4, persona, genero);  // behind two prepositions: "girls"
  EXPECT_EQ(persona, 6);
  EXPECT_EQ(genero, 2);

  // Leaves an 'S' on "she", word 0, and a 'P' on "in", word 2, for the backward searches below.
  e->FuncionDePalabra[0] = 'S';
  e->FuncionDePalabra[2] = 'P';
  int32_t hallada = -1;
  // The search starts to the left of the given word. If it looked at word 2 itself, the 'P' there
  // would stop it before it reached the 'S' at 0.
  EXPECT_TRUE(BuscarMarcaDeSujetoAnterior(e, 2, hallada));
  EXPECT_EQ(hallada, 0);
  EXPECT_FALSE(BuscarMarcaDeSujetoAnterior(e, 4, hallada)) << "a 'P' stops the search";
  // Nothing stands to the left of word 0, and its own 'S' does not count.
  EXPECT_FALSE(BuscarMarcaDeSujetoAnterior(e, 0, hallada));
}

// "run": a class-3 sense first, then a class-1 one; both take a person subject.
void VerboDeDosSentidos(OracionDePrueba& o) {
  o.Palabra("John", {Nombre(5)});
  // Sense 0 is class 3 and sense 1 class 1, both with complement 1; sense 2 is class 9 with
  // complement 2. The tests below rely on this order.
  o.Palabra("runs", {{.Letra = 'K', .Subcategoria = 3, .Persona = 3, .Complemento = 1},
                     {.Letra = 'K', .Subcategoria = 1, .Persona = 3, .Complemento = 1},
                     {.Letra = 'K', .Subcategoria = 9, .Persona = 3, .Complemento = 2}});
  o.Palabra(".", {{.Letra = ','}});
  o.Confirmar(0, 'H', 0);
  // The verb starts on sense 2, so an answer of 1 shows that the sense was replaced. Where 2 is
  // expected, the returned value carries the result.
  o.Confirmar(1, 'K', 2);
}

TEST(VerbSenseForSubject, ChoosesASenseThatFitsTheSubject) {
  {
    OracionDePrueba o;  // transitive: a class other than 3 wins over an earlier class-3 sense
    VerboDeDosSentidos(o);
    o.Estado()->Sensibilidad = 3;
    // The last two arguments are the subject's type and 1 for a transitive reading or 0 for an
    // intransitive one.
    EXPECT_TRUE(ElegirAcepcionParaTipoDeSujeto(nullptr, o.Estado(), 1, 1, 3, 1));
    EXPECT_EQ(o.Estado()->AcepcionElegida[1], 1);
  }
  {
    OracionDePrueba o;  // intransitive: the first sense of classes 8 to 11 that fits
    VerboDeDosSentidos(o);
    o.Estado()->Sensibilidad = 3;
    // Sense 2 is the only one in classes 8 to 11, so the intransitive search has no other
    // candidate: type 3 is refused and type 2 accepted.
    EXPECT_FALSE(ElegirAcepcionParaTipoDeSujeto(nullptr, o.Estado(), 1, 1, 3, 0))
        << "an abstract-subject sense takes no person";
    EXPECT_TRUE(ElegirAcepcionParaTipoDeSujeto(nullptr, o.Estado(), 1, 1, 2, 0));
    EXPECT_EQ(o.Estado()->AcepcionElegida[1], 2);
  }
  {
    OracionDePrueba o;  // semantic checks off: every sense is accepted as it stands
    VerboDeDosSentidos(o);
    o.Estado()->Sensibilidad = 0;
    // The same call that is refused at level 3 in the block above.
    EXPECT_TRUE(ElegirAcepcionParaTipoDeSujeto(nullptr, o.Estado(), 1, 1, 3, 0));
    EXPECT_EQ(o.Estado()->AcepcionElegida[1], 2);
  }
  {
    OracionDePrueba o;  // the clause's linking verb is never replaced
    VerboDeDosSentidos(o);
    o.Estado()->Sensibilidad = 3;
    // Names word 1 as the linking verb. The call is the one that moved the choice to sense 1 in
    // the first block; here the answer is still true but sense 2 stays.
    o.Estado()->VerboCopulativo = 1;
    EXPECT_TRUE(ElegirAcepcionParaTipoDeSujeto(nullptr, o.Estado(), 1, 1, 3, 1));
    EXPECT_EQ(o.Estado()->AcepcionElegida[1], 2);
  }
  {
    OracionDePrueba o;  // a word no longer open only answers for its sense
    VerboDeDosSentidos(o);
    o.Estado()->Sensibilidad = 3;
    // A lexical letter together with a preselected sense closes the word. Only sense 2 is then
    // asked, so the answer turns on the subject's type alone.
    o.Estado()->LetraLexica[1] = 'K';
    o.Estado()->AcepcionPreseleccionada[1] = 2;
    EXPECT_FALSE(ElegirAcepcionParaTipoDeSujeto(nullptr, o.Estado(), 1, 1, 3, 0));
    EXPECT_TRUE(ElegirAcepcionParaTipoDeSujeto(nullptr, o.Estado(), 1, 1, 2, 0));
    EXPECT_EQ(o.Estado()->AcepcionElegida[1], 2);
  }
  // The preference needs 3 as the second argument and another class as the first.
  EXPECT_TRUE(PrefiereSubclaseNoTres(1, 3));
  EXPECT_FALSE(PrefiereSubclaseNoTres(3, 3));
  EXPECT_FALSE(PrefiereSubclaseNoTres(1, 2));
}

TEST(VerbSenseForSubject, SensesThatGovernAPreposition) {
  OracionDePrueba o;  // it depends
  o.Palabra("it", {Pronombre(1)});
  // Senses 1, 2 and 3 have translations ending in a preposition and sense 0 has not. Only sense 1
  // is of class 9, the intransitive one; the others are class 1.
  o.Palabra("depends", {{.Letra = 'K', .Traduccion = "mantener", .Subcategoria = 1},
                        {.Letra = 'K', .Traduccion = "depender de", .Subcategoria = 9},
                        {.Letra = 'K', .Traduccion = "contar con", .Subcategoria = 1, .Complemento = 3},
                        {.Letra = 'K', .Traduccion = "fiarse de", .Subcategoria = 1}});
  TRegGlobalIng* e = o.Estado();
  // Makes "depends", word 1, the word just before the current one, which the search requires.
  e->PalabraActual = 2;
  struct Caso {
    uint8_t transitivo, preposicion;
    int32_t hallada;
  };
  // Intransitive with a preposition finds sense 1, and transitive without one finds sense 0.
  // Transitive with one finds 2, which precedes 3. Intransitive without one finds nothing, because
  // the only class 9 sense has "de".
  for (const Caso& c : {Caso{0, 1, 1}, Caso{1, 0, 0}, Caso{1, 1, 2}, Caso{0, 0, -1}}) {
    // Cleared for each row, so that a sense found by the previous row cannot pass for this one's
    // result.
    e->AcepcionEncontrada = -1;
    EXPECT_EQ(ElegirAcepcionVerbalConPreposicion(e, 1, c.transitivo, c.preposicion), c.hallada >= 0);
    if (c.hallada >= 0) {
      EXPECT_EQ(e->AcepcionEncontrada, c.hallada) << int(c.transitivo) << int(c.preposicion);
    }
  }
  EXPECT_FALSE(ElegirAcepcionVerbalRegida(e, 1)) << "not assigned as a verb";
  o.Confirmar(1, 'K', 0);
  EXPECT_TRUE(ElegirAcepcionVerbalRegida(e, 1));
  EXPECT_EQ(e->AcepcionEncontrada, 1);
  EXPECT_EQ(e->AcepcionElegida[1], 0) << "found, not chosen";
  EXPECT_FALSE(ElegirAcepcionVerbalConPreposicion(e, 2, 0, 1)) << "not before the current word";
}

TEST(VerbAgreementClasses, VerbAgreesWithClass) {
  OracionDePrueba o;
  o.Palabra("go", {{.Letra = 'K', .Subcategoria = 9, .Tiempo = tiempo::kPresente}});
  o.Palabra("goes", {{.Letra = 'K', .Subcategoria = 9, .Tiempo = tiempo::kPresente, .Persona = 3}});
  o.Palabra("went", {{.Letra = 'K', .Subcategoria = 9, .Tiempo = tiempo::kPreterito}});
  o.Palabra("need", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = tiempo::kPresente}});
  o.Palabra("go", {{.Letra = 'K', .Subcategoria = 9, .Tiempo = tiempo::kPresente, .Numero = 2}});
  o.Palabra("go!", {{.Letra = 'K', .Subcategoria = 9, .Tiempo = tiempo::kImperativo}});
  TRegGlobalIng* e = o.Estado();
  struct Caso {
    int32_t palabra, clase, resultado;
  };
  // Rows are word, class and result. Class 1 takes "goes" but not the bare "go", and class 2 the
  // reverse. "went", the imperative and the class 1 verb "need" pass for class 1 without a person
  // of 3. Classes 0 and 10 accept the bare "go".
  const Caso casos[] = {{0, 1, 0}, {1, 1, 1}, {0, 0, 1}, {0, 2, 1}, {1, 2, 0},
                        {2, 1, 1}, {3, 1, 1}, {5, 1, 1}, {0, 10, 1}};
  for (const Caso& c : casos) {
    EXPECT_EQ(ConcuerdaVerboConSujeto(nullptr, e, c.palabra, 0, c.clase), c.resultado)
        << c.palabra << " class " << c.clase;
  }
  // The word has one sense, so sense 7 must be answered with 0 and not read.
  EXPECT_EQ(ConcuerdaVerboConSujeto(nullptr, e, 0, 7, 1), 0) << "no such sense";
}

TEST(VerbAgreementClasses, ClassOfTheChosenSense) {
  OracionDePrueba o;
  o.Palabra("goes", {{.Letra = 'K', .Tiempo = tiempo::kPresente, .Persona = 3}});
  o.Palabra("go", {{.Letra = 'K', .Tiempo = tiempo::kPresente, .Persona = 1}});
  o.Palabra("went", {{.Letra = 'K', .Tiempo = tiempo::kPreterito, .Persona = 3}});
  o.Palabra("go", {{.Letra = 'K', .Tiempo = tiempo::kPresente, .Persona = 3,
                    .Ajustar = [](TRegAcepcion& r) { r.PersonaGuardada = 0; }}});
  TRegGlobalIng* e = o.Estado();
  for (int32_t i = 0; i < 4; ++i) o.Confirmar(i, 'K', 0);
  // Set to 0 again after the commits, so the value is certain when the class is read. The answer
  // of 2 below, despite a Persona of 3, shows that the saved person counts.
  o.Sentido(3, 0).PersonaGuardada = 0;
  EXPECT_EQ(ObtenerClaseDeConjugacion(e, -1), 0);
  EXPECT_EQ(ObtenerClaseDeConjugacion(e, 0), 1) << "a third-person present";
  EXPECT_EQ(ObtenerClaseDeConjugacion(e, 1), 2);
  EXPECT_EQ(ObtenerClaseDeConjugacion(e, 2), 1);
  EXPECT_EQ(ObtenerClaseDeConjugacion(e, 3), 2);
  // Opens a level of kind 13 at word 3 and ends it there, so the word lies inside it. Its class
  // drops from 2 to 0.
  o.AbrirNivel(3, 13);
  e->NivelesDeClausula[1].FinDeClausula = 3;
  EXPECT_EQ(ObtenerClaseDeConjugacion(e, 3), 0) << "inside a clause of frame kind 13";
}

}  // namespace
}  // namespace parlino
