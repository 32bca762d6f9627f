// The closing passes of the English parse on hand-built committed states.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/MiTira.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/phrases/EndParseVerbPasses.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

std::string Traduccion(TRegGlobalIng* e, int32_t w) { return prueba::TextoTraducido(e, w, 0); }

AcepcionDePrueba Pronombre(const char* traduccion) {
  return {.Letra = 'F', .Traduccion = traduccion, .Subcategoria = 1};
}

// A verb whose Spanish takes its subject as an indirect object.
AcepcionDePrueba Gustar(uint8_t numero = 0, uint8_t tiempoVerbal = tiempo::kPresente,
                        const char* ingles = "like") {
  return {.Letra = 'K',
          .Traduccion = "gustar",
          .Subcategoria = 1,
          .Tiempo = tiempoVerbal,
          .Persona = 1,
          .Numero = numero,
          .Ingles = ingles,
          .Ajustar = [](TRegAcepcion& r) { r.AtributoTraduccion2 = 7; }};
}

struct Palabra {
  const char* token;
  AcepcionDePrueba sentido;
};

// Every word committed with its letter and first sense.
void Construir(OracionDePrueba& o, const std::vector<Palabra>& palabras) {
  for (const Palabra& p : palabras) o.Palabra(p.token, {p.sentido});
  for (size_t i = 0; i < palabras.size(); ++i) {
    o.Confirmar(static_cast<int32_t>(i), palabras[i].sentido.Letra, 0);
  }
}

// "I like it": "a mí" before the verb, the verb in the third person, and
// the subject's person moved into the verb's complement class.
TEST(EndParseVerbPasses, SubjectOfALikeVerbBecomesItsObject) {
  struct Caso {
    const char* sujeto;
    const char* traduccion;
    uint8_t formal;
    const char* esperado;
  };
  const Caso casos[] = {
      {"I", "yo", 0, "a m\xED"},
      {"you", "t\xFA", 1, "a usted"},
      {"you", "t\xFA", 0, "a ti"},
      {"he", "\xE9l", 0, "a \xE9l"},
      {"you", "", 0, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.sujeto) + " " + c.esperado);
    OracionDePrueba o;
    Construir(o, {{c.sujeto, Pronombre(c.traduccion)}, {"like", Gustar()}, {"it", Pronombre("lo")}});
    TRegGlobalIng* e = o.Estado();
    e->TratamientoFormal = c.formal;
    AjustarPronombresTrasPreposicion(nullptr, e);
    EXPECT_EQ(Traduccion(e, 0), c.esperado);
    EXPECT_EQ(Traduccion(e, 2), "lo") << "a pronoun after the verb keeps its form";
    EXPECT_EQ(ObtenerPersonaAcepcion(e, 1, 0), 3);
    EXPECT_EQ(ObtenerClaseDeComplemento(e, 1, 0, 1), 1);
  }
}

// What the verb agrees with: a plural reading takes the third plural,
// "like to" stays singular; a recorded complement class is swapped with the
// person; an imperative is no such verb and the pronouns stay.
TEST(EndParseVerbPasses, PersonOfTheLikeVerb) {
  struct Caso {
    const char* nombre;
    AcepcionDePrueba verbo;
    uint8_t clase;
    int32_t persona;
    const char* pronombre;
  };
  AcepcionDePrueba conClase = Gustar();
  const Caso casos[] = {
      {"plural", Gustar(2), 0, 6, "a m\xED"},
      {"like to", Gustar(2, tiempo::kPresente, "like to"), 0, 3, "a m\xED"},
      {"class", conClase, 6, 6, "a m\xED"},
      {"imperative", Gustar(0, tiempo::kImperativo), 0, 1, "yo"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionDePrueba o;
    Construir(o, {{"I", Pronombre("yo")}, {"like", c.verbo}, {"apples", {.Letra = 'H'}}});
    TRegGlobalIng* e = o.Estado();
    if (c.clase != 0) o.Sentido(1, 0).ClaseDeComplemento1 = c.clase;
    AjustarPronombresTrasPreposicion(nullptr, e);
    EXPECT_EQ(ObtenerPersonaAcepcion(e, 1, 0), c.persona);
    EXPECT_EQ(Traduccion(e, 0), c.pronombre);
    if (c.clase != 0) {
      EXPECT_EQ(ObtenerClaseDeComplemento(e, 1, 0, 1), 1);
    }
  }
}

// Runs the pass over the words, "to" at word 3 and the pronoun at word 4,
// with `despues` after them: the verb's complement `numero` takes `clase`
// and both words fall silent, or, with `clase` 0, nothing changes.
void EsperarDativo(OracionDePrueba& o, std::vector<Palabra> palabras, const std::vector<Palabra>& despues,
                   int32_t verbo, int32_t numero, uint8_t clase) {
  palabras.insert(palabras.end(), despues.begin(), despues.end());
  Construir(o, palabras);
  TRegGlobalIng* e = o.Estado();
  AjustarPronombresTrasPreposicion(nullptr, e);
  EXPECT_EQ(ObtenerClaseDeComplemento(e, verbo, 0, numero), clase);
  EXPECT_EQ(e->LetrasAsignadas[3], clase != 0 ? ' ' : 'G');
  EXPECT_EQ(e->LetrasAsignadas[4], clase != 0 ? ' ' : 'F');
}

// "The prize was given to him": a person pronoun after a passive's "be" +
// participle + "to" becomes the dative clitic of "be", and the "to" and the
// pronoun say nothing more; "it", a -self form, a pronoun with more
// coordinated after it and a plain adjective keep "a" + the strong form.
TEST(EndParseVerbPasses, PersonAfterAPassivesToIsTheDativeOfBe) {
  struct Caso {
    const char* pronombre;
    uint8_t tiempoDelParticipio;
    std::vector<Palabra> despues;
    uint8_t clase;  // of "be" after the pass; 0 none
  };
  const AcepcionDePrueba y = {.Letra = 'B', .Traduccion = "y", .Subcategoria = 1};
  const Caso casos[] = {
      {"him", tiempo::kParticipio, {}, 3},
      {"her", tiempo::kParticipio, {}, 3},
      {"them", tiempo::kParticipio, {}, 11},
      {"me", tiempo::kParticipio, {}, 1},
      {"it", tiempo::kParticipio, {}, 0},
      {"himself", tiempo::kParticipio, {}, 0},
      {"him", tiempo::kParticipio, {{"and", y}}, 0},
      {"him", 0, {}, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.pronombre) + " " + std::to_string(c.despues.size()) + " " +
                 std::to_string(c.tiempoDelParticipio));
    OracionDePrueba o;
    std::vector<Palabra> palabras = {
        {"prize", {.Letra = 'H', .Traduccion = "premio"}},
        {"was", {.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Tiempo = 3, .Ingles = "be"}},
        {"given", {.Letra = 'A', .Traduccion = "dado", .Tiempo = c.tiempoDelParticipio}},
        {"to", {.Letra = 'G', .Traduccion = "a"}},
        {c.pronombre, {.Letra = 'F', .Traduccion = "\xE9l", .Subcategoria = 2}},
    };
    EsperarDativo(o, std::move(palabras), c.despues, 1, 1, c.clase);
  }
}

// "He gave the book to him": a person pronoun after a verb, its noun object and "to" becomes the
// verb's dative clitic ("le dio el libro"), the "to" and the pronoun saying nothing more; "it", a
// pronoun with more coordinated after it and a verb whose translation ends in a preposition keep
// "a" + the strong form.
TEST(EndParseVerbPasses, PersonAfterANounObjectAndToIsTheVerbsDative) {
  struct Caso {
    const char* pronombre;
    const char* verbo;
    std::vector<Palabra> despues;
    uint8_t clase;  // the verb's second complement class after the pass; 0 none
  };
  const AcepcionDePrueba y = {.Letra = 'B', .Traduccion = "y", .Subcategoria = 1};
  const Caso casos[] = {
      {"him", "dar", {}, 3},
      {"her", "dar", {}, 3},
      {"them", "dar", {}, 11},
      {"me", "dar", {}, 1},
      {"it", "dar", {}, 0},
      {"him", "dar", {{"and", y}}, 0},
      {"him", "hablar de", {}, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.pronombre) + " " + c.verbo + " " + std::to_string(c.despues.size()));
    OracionDePrueba o;
    std::vector<Palabra> palabras = {
        {"gave", {.Letra = 'K', .Traduccion = c.verbo, .Subcategoria = 1, .Tiempo = 3}},
        {"the", {.Letra = 'I', .Traduccion = "el"}},
        {"book", {.Letra = 'H', .Traduccion = "libro"}},
        {"to", {.Letra = 'G', .Traduccion = "a"}},
        {c.pronombre, {.Letra = 'F', .Traduccion = "\xE9l", .Subcategoria = 2}},
    };
    EsperarDativo(o, std::move(palabras), c.despues, 0, 2, c.clase);
  }
}

// A verb's final preposition goes when nothing follows for it to govern,
// but stays before a place adverb; a verb at the end, or one without a
// final preposition, is left alone.
TEST(EndParseVerbPasses, FinalPrepositionOfAVerb) {
  struct Caso {
    const char* nombre;
    const char* traduccion;
    std::vector<Palabra> despues;
    const char* esperado;
  };
  const AcepcionDePrueba aqui = {.Letra = 'C', .Traduccion = "aqu\xED", .Subcategoria = 1};
  const AcepcionDePrueba luego = {.Letra = 'C', .Traduccion = "luego", .Subcategoria = 3};
  const AcepcionDePrueba coma = {.Letra = ','};
  const Caso casos[] = {
      {"place adverb", "acordarse de", {{"here", aqui}}, "acordarse de"},
      {"other adverb", "acordarse de", {{"later", luego}}, "acordarse"},
      {"comma", "acordarse de", {{",", coma}}, "acordarse"},
      {"at the end", "acordarse de", {}, "acordarse de"},
      {"no preposition", "recordar", {{",", coma}}, "recordar"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionDePrueba o;
    std::vector<Palabra> palabras = {{"remember", {.Letra = 'K', .Traduccion = c.traduccion}}};
    palabras.insert(palabras.end(), c.despues.begin(), c.despues.end());
    Construir(o, palabras);
    QuitarPreposicionFinalDeVerbos(nullptr, o.Estado());
    EXPECT_EQ(Traduccion(o.Estado(), 0), c.esperado);
  }
}

// "She is aware that ...": the that-clause after the predicate adjective of a linking verb
// with a subject of its own reads "de que"; after "it" the clause is the subject, after "so"
// it is a result, a participle is left to its verb, and another verb keeps "que".
TEST(EndParseVerbPasses, ThatAfterAPredicateAdjectiveReadsDeQue) {
  struct Caso {
    const char* nombre;
    std::vector<Palabra> palabras;  // "that" follows them
    const char* esperado;
  };
  const AcepcionDePrueba ser = {.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Tiempo = 1, .Ingles = "be"};
  const AcepcionDePrueba ella = {.Letra = 'F', .Traduccion = "ella", .Subcategoria = 1};
  const AcepcionDePrueba ello = {.Letra = 'F', .Traduccion = "", .Subcategoria = 1, .Ingles = "it"};
  const AcepcionDePrueba consciente = {.Letra = 'A', .Traduccion = "consciente", .Subcategoria = 1};
  const AcepcionDePrueba muy = {.Letra = 'C', .Traduccion = "muy", .Subcategoria = 8, .Ingles = "very"};
  const AcepcionDePrueba tan = {.Letra = 'C', .Traduccion = "tan", .Subcategoria = 6, .Ingles = "so"};
  const Caso casos[] = {
      {"subject", {{"she", ella}, {"is", ser}, {"aware", consciente}}, "de que"},
      {"degree adverb", {{"she", ella}, {"is", ser}, {"very", muy}, {"aware", consciente}}, "de que"},
      {"imperative", {{"be", ser}, {"aware", consciente}}, "de que"},
      {"it", {{"it", ello}, {"is", ser}, {"true", {.Letra = 'A', .Traduccion = "cierto"}}}, "que"},
      {"so", {{"she", ella}, {"is", ser}, {"so", tan}, {"tired", {.Letra = 'A', .Traduccion = "cansado"}}}, "que"},
      {"participle", {{"she", ella}, {"was", ser}, {"told", {.Letra = 'A', .Traduccion = "dicho", .Tiempo = tiempo::kParticipio}}}, "que"},
      {"other verb", {{"she", ella}, {"found", {.Letra = 'K', .Traduccion = "encontrar", .Subcategoria = 1, .Tiempo = 3}}, {"it", ello}, {"odd", {.Letra = 'A', .Traduccion = "raro"}}}, "que"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionDePrueba o;
    std::vector<Palabra> palabras = c.palabras;
    palabras.push_back({"that", {.Letra = 'B', .Traduccion = "que", .Subcategoria = 2}});
    palabras.push_back({"dogs", {.Letra = 'H', .Traduccion = "perro"}});
    Construir(o, palabras);
    DecirDeQueTrasAtributo(o.Estado());
    EXPECT_EQ(Traduccion(o.Estado(), static_cast<int32_t>(c.palabras.size())), c.esperado);
  }
}

// "while" + an -ing verb without a subject of its own: the verb is made finite with the main
// clause's person and number, present after a present and imperfect after a past, and a
// gerund joined by "and" goes with it; a noun "while" loses its letter, any other conjunction
// or a verb with its own subject is left alone.
TEST(EndParseVerbPasses, AGerundAfterWhileTakesTheMainClauseSubject) {
  const auto verbo = [](const char* traduccion, uint8_t tiempoVerbal, uint8_t persona,
                        uint8_t numero) {
    return AcepcionDePrueba{.Letra = 'K', .Traduccion = traduccion, .Subcategoria = 5,
                            .Tiempo = tiempoVerbal, .Persona = persona, .Numero = numero};
  };
  const auto gerundio = [](const char* traduccion, uint8_t tiempoVerbal) {
    return AcepcionDePrueba{.Letra = 'K', .Traduccion = traduccion, .Subcategoria = 5,
                            .Tiempo = tiempoVerbal,
                            .Ajustar = [](TRegAcepcion& r) { r.DeGerundio = 1; }};
  };
  const AcepcionDePrueba mientras = {.Letra = 'B', .Traduccion = "mientras", .Subcategoria = 2,
                                     .Ingles = "while"};
  const AcepcionDePrueba y = {.Letra = 'B', .Traduccion = "y", .Subcategoria = 1, .Ingles = "and"};
  struct Caso {
    const char* nombre;
    std::vector<Palabra> palabras;
    int32_t gerundio;
    uint8_t tiempo, persona, numero;
  };
  const Caso casos[] = {
      {"present", {{"she", Pronombre("ella")}, {"reads", verbo("leer", 1, 3, 1)}, {"while", mientras},
                   {"eating", gerundio("comer", tiempo::kInfinitivo)}}, 3, tiempo::kPresente, 3, 1},
      {"past", {{"they", Pronombre("")}, {"smiled", verbo("sonre\xEDr", 3, 6, 2)}, {"while", mientras},
                {"sitting", gerundio("sentarse", tiempo::kGerundio)}}, 3, tiempo::kImperfecto, 6, 2},
      {"fronted", {{"while", mientras}, {"leaving", gerundio("salir", tiempo::kInfinitivo)},
                   {",", {.Letra = ','}}, {"we", Pronombre("nosotros")}, {"sang", verbo("cantar", 3, 4, 2)}},
       1, tiempo::kImperfecto, 4, 2},
      {"joined by and", {{"you", Pronombre("t\xFA")}, {"visit", verbo("visitar", 1, 2, 1)}, {"while", mientras},
                         {"returning", gerundio("regresar", tiempo::kInfinitivo)}, {"and", y},
                         {"sleeping", gerundio("dormir", tiempo::kInfinitivo)}}, 5, tiempo::kPresente, 2, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionDePrueba o;
    Construir(o, c.palabras);
    TRegGlobalIng* e = o.Estado();
    ConjugarGerundioTrasWhile(e);
    EXPECT_EQ(ObtenerTiempoVerbalAcepcion(e, c.gerundio, 0), c.tiempo);
    EXPECT_EQ(ObtenerPersonaAcepcion(e, c.gerundio, 0), c.persona);
    EXPECT_EQ(ObtenerNumeroAcepcion(e, c.gerundio, 0), c.numero);
  }
  // Read as the noun, "while" took an article before it ("el mientras regresar").
  {
    OracionDePrueba o;
    AcepcionDePrueba nombre = mientras;
    nombre.Letra = 'H';
    Construir(o, {{"we", Pronombre("nosotros")}, {"stay", verbo("quedar", 1, 4, 2)}, {"while", nombre},
                  {"returning", gerundio("regresar", tiempo::kInfinitivo)}});
    ConjugarGerundioTrasWhile(o.Estado());
    EXPECT_EQ(o.Estado()->LetrasAsignadas[2], 'B');
    EXPECT_EQ(ObtenerTiempoVerbalAcepcion(o.Estado(), 3, 0), tiempo::kPresente);
  }
  // "when leaving" ("al salir") and a verb with a subject of its own are not touched.
  {
    OracionDePrueba o;
    Construir(o, {{"she", Pronombre("ella")}, {"smiled", verbo("sonre\xEDr", 3, 3, 1)},
                  {"when", {.Letra = 'G', .Traduccion = "al", .Ingles = "when"}},
                  {"leaving", gerundio("salir", tiempo::kInfinitivo)}, {"while", mientras},
                  {"we", Pronombre("nosotros")}, {"sang", verbo("cantar", 3, 4, 2)}});
    ConjugarGerundioTrasWhile(o.Estado());
    EXPECT_EQ(ObtenerTiempoVerbalAcepcion(o.Estado(), 3, 0), tiempo::kInfinitivo);
    EXPECT_EQ(ObtenerTiempoVerbalAcepcion(o.Estado(), 6, 0), tiempo::kPreterito);
    EXPECT_EQ(ObtenerPersonaAcepcion(o.Estado(), 6, 0), 4);
  }
}

}  // namespace
}  // namespace parlino
