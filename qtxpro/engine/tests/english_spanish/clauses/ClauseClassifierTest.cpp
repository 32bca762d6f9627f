// The clause classifier and the pronoun-led clause on hand-built states, with
// the rules that feed the classifier's re-entries scripted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/MiTira.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseClassifier.h"
#include "qtxpro/engine/english_spanish/word_order/SentenceReset.h"
#include "qtxpro/engine/english_spanish/word_order/InitialWhat.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

void Empezar(TRegGlobalIng* e) {
  ReiniciarAnalisisDeOracion(nullptr, e, 1);
  e->ContadorDeConfirmaciones = 0;
}

// Scripted answers for the re-entry rules; each call is logged.
struct Guion {
  std::vector<int32_t> construccion;
  std::vector<int32_t> apostrofo;
  std::vector<int32_t> thatWhich;
  bool relativo = true;
  std::vector<std::string> llamadas;
  // Run inside the construction rules (to move the cursor, say).
  std::function<void(TRegGlobalIng*)> alConstruir;

  static int32_t Siguiente(std::vector<int32_t>& v) {
    if (v.empty()) return 0;
    const int32_t x = v.front();
    v.erase(v.begin());
    return x;
  }
  TLlamadasDelClasificador Llamadas() {
    TLlamadasDelClasificador l;
    l.ClasificarConstruccion = [this](TArchivosDiccionario*, TRegGlobalIng* e, uint8_t f) {
      llamadas.push_back("construccion " + std::to_string(f));
      if (alConstruir) alConstruir(e);
      return Siguiente(construccion);
    };
    l.AnalizarPronombreConApostrofoS = [this](TArchivosDiccionario*, TRegGlobalIng*) {
      llamadas.push_back("apostrofo");
      return Siguiente(apostrofo);
    };
    l.AplicarReglasThatWhichEverything = [this](TArchivosDiccionario*, TRegGlobalIng*) {
      llamadas.push_back("thatWhich");
      return Siguiente(thatWhich);
    };
    l.AdmiteRelativoTrasPronombre = [this](TArchivosDiccionario*, TRegGlobalIng*, int32_t,
                                           int32_t) { return relativo; };
    return l;
  }
};

int32_t Clasificar(TRegGlobalIng* e, uint8_t entrada, int32_t* inicial = nullptr) {
  int32_t a = 0;
  int32_t b = 0;
  int32_t s = 0;
  const int32_t r = ClasificarClausula(nullptr, e, entrada, a, b, s);
  if (inicial != nullptr) *inicial = s;
  return r;
}

std::string Insertado(TRegGlobalIng* e, int32_t w) {
  const TTira& t = e->Salidas[w].TextoInsertado;
  return t.Data == nullptr ? "" : t.Data;
}

// A noun the rules can do nothing with: the fallbacks end the call.
void SoloUnNombre(OracionDePrueba& o) {
  o.Palabra("milk", {{.Letra = 'H', .Traduccion = "leche", .Numero = 1}});
}

TEST(ClauseClassifier, ConstructionCodesBecomeDriverCodes) {
  struct Caso {
    int32_t codigo;
    int32_t respuesta;
  };
  const Caso casos[] = {{1, 4},   {2, 15},  {3, 14},  {4, 13},  {5, 6},   {6, 9},   {7, 3},
                        {8, 12},  {9, 8},   {10, 1},  {11, 7},  {12, 10}, {13, 16}, {14, 17},
                        {15, 5},  {16, 18}, {18, 11}, {19, 20}, {0, 0},   {21, 0},  {255, 0},
                        {-1, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    OracionDePrueba o;
    SoloUnNombre(o);
    Empezar(o.Estado());
    Guion g;
    g.construccion = {c.codigo};
    SustitucionDeLlamadasDelClasificador s(g.Llamadas());
    EXPECT_EQ(Clasificar(o.Estado(), 1), c.respuesta);
    EXPECT_EQ(g.llamadas.front(), "construccion 0");
  }
}

// A code the construction rules' table lacks falls to the last steps: inside
// a clause that waits for its subject or verb they answer 4.
TEST(ClauseClassifier, UnknownCodeInsideAWaitingClauseAnswersFour) {
  for (int32_t clase : {1, 3}) {
    OracionDePrueba o;
    SoloUnNombre(o);
    Empezar(o.Estado());
    o.Estado()->ClaseDeClausula = clase;
    Guion g;
    g.construccion = {0};
    SustitucionDeLlamadasDelClasificador s(g.Llamadas());
    EXPECT_EQ(Clasificar(o.Estado(), 1), 4);
  }
}

// Code 17 goes on to the pronoun rules in the same call; the other entry
// starts there.
TEST(ClauseClassifier, PronounEntryIsReachedInTheSameCall) {
  OracionDePrueba o;
  SoloUnNombre(o);
  Empezar(o.Estado());
  Guion g;
  g.construccion = {17};
  g.apostrofo = {1};
  SustitucionDeLlamadasDelClasificador s(g.Llamadas());
  EXPECT_EQ(Clasificar(o.Estado(), 1), 10);
  EXPECT_EQ(g.llamadas, (std::vector<std::string>{"construccion 0", "apostrofo"}));

  g.llamadas.clear();
  g.apostrofo = {3};
  EXPECT_EQ(Clasificar(o.Estado(), 0), 5);
  EXPECT_EQ(g.llamadas, (std::vector<std::string>{"apostrofo"}));
}

// Code 20 reaches the that/which rules, whose code 8 comes back to the
// construction rules with flag 0.
TEST(ClauseClassifier, ThatWhichCodesReenterTheConstructionRules) {
  OracionDePrueba o;
  SoloUnNombre(o);
  Empezar(o.Estado());
  Guion g;
  g.construccion = {20, 1};
  g.thatWhich = {8};
  SustitucionDeLlamadasDelClasificador s(g.Llamadas());
  EXPECT_EQ(Clasificar(o.Estado(), 1), 4);
  EXPECT_EQ(g.llamadas,
            (std::vector<std::string>{"construccion 0", "thatWhich", "construccion 0"}));
}

// No code of any rule reaches the driver as 2 or 19.
TEST(ClauseClassifier, NeverAnswersTwoOrNineteen) {
  for (int32_t codigo = 0; codigo <= 25; ++codigo) {
    for (int32_t regla = 0; regla <= 25; ++regla) {
      OracionDePrueba o;
      SoloUnNombre(o);
      Empezar(o.Estado());
      Guion g;
      g.construccion = {codigo, 0, 0};
      g.apostrofo = {regla};
      g.thatWhich = {regla};
      SustitucionDeLlamadasDelClasificador s(g.Llamadas());
      const int32_t r = Clasificar(o.Estado(), 1);
      EXPECT_NE(r, 2) << codigo << " " << regla;
      EXPECT_NE(r, 19) << codigo << " " << regla;
      EXPECT_GE(r, 0);
      EXPECT_LE(r, 22);
    }
  }
}

// 21 (go on at the current word) only when this call moved the cursor.
TEST(ClauseClassifier, AdvanceCodeOnlyAfterTheCursorMoved) {
  OracionDePrueba o;
  o.Palabra("so", {{.Letra = 'C', .Traduccion = "tan"}});
  SoloUnNombre(o);
  Empezar(o.Estado());
  Guion g;
  g.construccion = {0};
  g.alConstruir = [](TRegGlobalIng* e) { e->PalabraActual = 1; };
  SustitucionDeLlamadasDelClasificador s(g.Llamadas());
  EXPECT_EQ(Clasificar(o.Estado(), 1), 21);

  o.Estado()->ContadorDeSerie = 1;  // a coordination keeps the word
  o.Estado()->PalabraActual = 0;
  g.construccion = {0};
  EXPECT_EQ(Clasificar(o.Estado(), 1), 0);
}

// A possessive standing for a noun takes the article of its number and
// gender, once: a translation that has one gets none.
TEST(PronounLedClause, PossessiveTakesItsArticle) {
  struct Caso {
    const char* traduccion;
    uint8_t numero;
    uint8_t genero;
    const char* articulo;
  };
  const Caso casos[] = {
      {"suyas", 2, 2, "las"}, {"suyo", 1, 1, "el"},   {"suya", 1, 2, "la"},
      {"suyos", 2, 1, "los"}, {"suyo", 1, 0, "lo"},   {"suyos", 2, 0, "los"},
      {"suyo", 1, 3, "el"},   {"suyos", 2, 4, "los"}, {"suya", 3, 2, "la"},
      {"el m\xEDo", 1, 1, ""}, {"El m\xEDo", 1, 1, ""}, {"las suyas", 2, 2, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.traduccion) + " " + std::to_string(c.numero) + " " +
                 std::to_string(c.genero));
    OracionDePrueba o;
    o.Palabra("theirs", {{.Letra = 'F',
                          .Traduccion = c.traduccion,
                          .Subcategoria = 3,
                          .Genero = c.genero,
                          .Numero = c.numero}});
    o.Palabra("here", {{.Letra = 'C', .Traduccion = "aqu\xED"}});
    Empezar(o.Estado());
    Guion g;
    SustitucionDeLlamadasDelClasificador s(g.Llamadas());
    Clasificar(o.Estado(), 0);
    EXPECT_EQ(o.Estado()->LetrasAsignadas[0], 'F');
    EXPECT_EQ(o.Estado()->Salidas[0].ClaseDeInsercion, 1);
    EXPECT_EQ(Insertado(o.Estado(), 0), c.articulo);
  }
}

// "This book is mine": after the copula the possessive stands for the
// subject and takes the gender and number the copula holds; a demonstrative
// or "it" subject keeps the neuter "lo" ("this is mine").
TEST(PronounLedClause, PossessiveAfterTheCopulaAgreesWithTheSubject) {
  struct Caso {
    const char* sujeto;
    char letra;
    uint8_t subcategoria;
    uint8_t genero;
    uint8_t numero;
    bool adverbio;  // "is not mine"
    const char* articulo;
  };
  const Caso casos[] = {
      {"book", 'H', 1, 1, 1, false, "el"}, {"car", 'H', 1, 2, 1, false, "la"},
      {"books", 'H', 1, 1, 2, false, "los"}, {"cars", 'H', 1, 2, 2, true, "las"},
      {"she", 'F', 1, 2, 1, false, "la"}, {"this", 'F', 4, 1, 1, false, "lo"},
      {"it", 'F', 1, 1, 1, false, "el"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sujeto);
    OracionDePrueba o;
    o.Palabra(c.sujeto, {{.Letra = c.letra, .Subcategoria = c.subcategoria}});
    o.Palabra("is", {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Tiempo = 1,
                      .Genero = c.genero, .Numero = c.numero, .Ingles = "be"}});
    if (c.adverbio) o.Palabra("not", {{.Letra = 'C', .Traduccion = "no", .Subcategoria = 9}});
    const int32_t w = o.Palabra("mine", {{.Letra = 'F', .Traduccion = "m\xEDo", .Subcategoria = 3,
                                          .Numero = 1}});
    Empezar(o.Estado());
    TRegGlobalIng* e = o.TrasSujetoYCopula(c.letra);
    if (c.adverbio) o.Confirmar(2, 'C', 0);
    Guion g;
    SustitucionDeLlamadasDelClasificador s(g.Llamadas());
    Clasificar(e, 0);
    EXPECT_EQ(e->LetrasAsignadas[w], 'F');
    EXPECT_EQ(Insertado(e, w), c.articulo);
  }
}

// "The house which he built is mine": with a relative clause between them the copula carries no
// subject's gender; the possessive takes it from the noun before the relative pronoun ("la
// mía"). Read from the word before the copula, it kept the neuter "lo mío".
TEST(PronounLedClause, PossessiveAfterARelativeClauseAgreesWithItsAntecedent) {
  OracionDePrueba o;
  o.Palabra("house", {{.Letra = 'H', .Subcategoria = 1, .Genero = 2, .Numero = 1}});
  o.Palabra("which", {{.Letra = 'B', .Traduccion = "que", .Subcategoria = 2, .Ingles = "which"}});
  o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1}});
  o.Palabra("built", {{.Letra = 'K', .Traduccion = "construir", .Subcategoria = 1, .Tiempo = 3}});
  o.Palabra("is", {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Tiempo = 1,
                    .Ingles = "be"}});
  const int32_t w = o.Palabra("mine", {{.Letra = 'F', .Traduccion = "mío", .Subcategoria = 3,
                                        .Numero = 1}});
  Empezar(o.Estado());
  for (int32_t i = 0; i < 5; ++i) o.Confirmar(i, o.Sentido(i, 0).Letra(), 0);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 4;
  e->VerboCopulativo = 4;
  e->PalabraActual = w;
  Guion g;
  SustitucionDeLlamadasDelClasificador s(g.Llamadas());
  Clasificar(e, 0);
  EXPECT_EQ(e->LetrasAsignadas[w], 'F');
  EXPECT_EQ(Insertado(e, w), "la");
}

// "The children leaving the room are mine": the gerund opened a relative
// clause ("que dejan la habitaci\xF3n"), so the noun before the copula is its
// object and the subject is the noun before the gerund ("los m\xEDos"); read
// from the copula, which carries no number past the clause, it gave "lo m\xEDo".
// A gerund with no "que" of its own leaves the copula's values.
TEST(PronounLedClause, PossessiveAfterAGerundsRelativeClauseAgreesWithTheNounBeforeIt) {
  struct Caso {
    bool relativa;
    bool adverbio;  // "the children quietly leaving": "que" before the adverb
  };
  for (const Caso caso : {Caso{true, false}, Caso{false, false}, Caso{true, true}}) {
    const bool relativa = caso.relativa;
    SCOPED_TRACE(relativa);
    SCOPED_TRACE(caso.adverbio);
    OracionDePrueba o;
    o.Palabra("children", {{.Letra = 'H', .Subcategoria = 8, .Genero = 1, .Numero = 2}});
    if (caso.adverbio) o.Palabra("quietly", {{.Letra = 'C', .Traduccion = "silenciosamente", .Subcategoria = 3}});
    o.Palabra("leaving", {{.Letra = 'K', .Traduccion = "dejar", .Subcategoria = 1, .Tiempo = 1}});
    o.Palabra("room", {{.Letra = 'H', .Subcategoria = 1, .Genero = 2, .Numero = 1}});
    o.Palabra("are", {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Tiempo = 1,
                       .Genero = 2, .Numero = 1, .Ingles = "be"}});
    const int32_t w = o.Palabra("mine", {{.Letra = 'F', .Traduccion = "m\xEDo", .Subcategoria = 3,
                                          .Numero = 1}});
    Empezar(o.Estado());
    for (int32_t i = 0; i < w; ++i) o.Confirmar(i, o.Sentido(i, 0).Letra(), 0);
    TRegGlobalIng* e = o.Estado();
    if (relativa) {
      e->Salidas[1].ClaseDeInsercion = 1;
      e->Salidas[1].TextoInsertado.AssignPChar("que");
    }
    e->VerboDeClausula = w - 1;
    e->VerboCopulativo = w - 1;
    e->PalabraActual = w;
    Guion g;
    SustitucionDeLlamadasDelClasificador s(g.Llamadas());
    Clasificar(e, 0);
    EXPECT_EQ(e->LetrasAsignadas[w], 'F');
    EXPECT_EQ(Insertado(e, w), relativa ? "los" : "la");
  }
}

// "one" after the copula takes the gender the state keeps for the clause verb, not the one on
// the verb's sense: a rule that cleared the kept gender leaves the pronoun as it was.
TEST(PronounLedClause, PronounTakesTheKeptGenderOfTheClauseVerb) {
  for (const int32_t guardado : {2, 0}) {
    SCOPED_TRACE(guardado);
    OracionDePrueba o;
    o.Palabra("she", {{.Letra = 'F', .Traduccion = "ella", .Subcategoria = 1, .Genero = 2}});
    o.Palabra("is", {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Tiempo = 1,
                      .Genero = 2, .Numero = 1, .Ingles = "be"}});
    const int32_t w = o.Palabra("one", {{.Letra = 'F', .Traduccion = "uno", .Subcategoria = 7,
                                         .Genero = 1, .Numero = 1, .Ingles = "one"}});
    Empezar(o.Estado());
    TRegGlobalIng* e = o.TrasSujetoYCopula('F');
    e->ValorThen = guardado;
    Guion g;
    SustitucionDeLlamadasDelClasificador s(g.Llamadas());
    Clasificar(e, 0);
    ASSERT_EQ(e->LetrasAsignadas[w], 'F');
    EXPECT_EQ(ObtenerGeneroAcepcion(e, w, e->AcepcionElegida[w]), guardado == 0 ? 1 : guardado);
  }
}

AcepcionDePrueba His(uint8_t sub, char letra) {
  return {.Letra = letra, .Traduccion = "suyo", .Subcategoria = sub, .Numero = 1, .Ingles = "his"};
}

// "his work pays": "his" before a noun phrase stays a determiner.
TEST(PronounLedClause, HisBeforeANounPhraseIsNoPronoun) {
  OracionDePrueba o;
  o.Palabra("his", {His(3, 'F'), His(2, 'A')});
  o.Palabra("work", {{.Letra = 'H', .Traduccion = "trabajo", .Numero = 1},
                     {.Letra = 'K', .Traduccion = "trabajar", .Tiempo = 1, .Numero = 2}});
  o.Palabra("pays", {{.Letra = 'K', .Traduccion = "pagar", .Tiempo = 1, .Persona = 3, .Numero = 1}});
  Empezar(o.Estado());
  Guion g;
  SustitucionDeLlamadasDelClasificador s(g.Llamadas());
  EXPECT_EQ(Clasificar(o.Estado(), 0), 10);
  EXPECT_EQ(o.Estado()->PalabraActual, 0) << "nothing committed";
}

AcepcionDePrueba Be(const char* token) {
  const bool plural = std::string(token) == "were" || std::string(token) == "are";
  return {.Letra = 'K',
          .Traduccion = "ser",
          .Subcategoria = 6,
          .Tiempo = 1,
          .Persona = static_cast<uint8_t>(plural ? 6 : 3),
          .Numero = static_cast<uint8_t>(plural ? 2 : 1),
          .Ingles = "be"};
}

// "who" takes its number from the form of "be" after it, whatever the
// dictionary says of "who".
TEST(PronounLedClause, WhoTakesTheNumberOfBe) {
  struct Caso {
    const char* token;
    uint8_t numero;
    uint8_t persona;
  };
  for (const Caso& c : {Caso{"were", 2, 6}, Caso{"are", 2, 6}, Caso{"is", 1, 3},
                        Caso{"was", 1, 3}}) {
    SCOPED_TRACE(c.token);
    OracionDePrueba o;
    o.Palabra("who", {{.Letra = 'F', .Traduccion = "que", .Subcategoria = 7, .Numero = 1}});
    o.Palabra(c.token, {Be(c.token)});
    o.Palabra("here", {{.Letra = 'C', .Traduccion = "aqu\xED"}});
    Empezar(o.Estado());
    Guion g;
    SustitucionDeLlamadasDelClasificador s(g.Llamadas());
    Clasificar(o.Estado(), 0);
    TRegGlobalIng* e = o.Estado();
    EXPECT_EQ(o.Sentido(0, 0).Numero, c.numero);
    EXPECT_EQ(e->NumeroDeSujeto, c.numero);
    EXPECT_EQ(e->RanurasDeSujeto.PersonaDeSujeto[0], c.persona);
    EXPECT_EQ(e->RanurasDeSujeto.RasgoVerbalDeSujeto[0], c.persona);
  }
}

// "this May": a demonstrative before a month is read as its adjective.
TEST(PronounLedClause, DemonstrativeBeforeAMonthIsAnAdjective) {
  for (const char* mes : {"may", "march"}) {
    OracionDePrueba o;
    o.Palabra("this", {{.Letra = 'F', .Traduccion = "esto", .Subcategoria = 5},
                       {.Letra = 'A', .Traduccion = "este", .Subcategoria = 5}});
    o.Palabra(mes, {{.Letra = 'H', .Traduccion = "mes", .Numero = 1}});
    Empezar(o.Estado());
    Guion g;
    SustitucionDeLlamadasDelClasificador s(g.Llamadas());
    EXPECT_EQ(Clasificar(o.Estado(), 0), 10) << mes;
  }
}

// "both came": the agreement is plural and the subject a third person plural
// before anything else is decided.
TEST(PronounLedClause, BothMakesTheAgreementPlural) {
  OracionDePrueba o;
  o.Palabra("both", {{.Letra = 'F', .Traduccion = "ambos", .Subcategoria = 9, .Numero = 2},
                     {.Letra = 'A', .Traduccion = "ambos", .Subcategoria = 8, .Numero = 2}});
  o.Palabra("came", {{.Letra = 'K', .Traduccion = "venir", .Tiempo = 3, .Persona = 6, .Numero = 2}});
  Empezar(o.Estado());
  Guion g;
  SustitucionDeLlamadasDelClasificador s(g.Llamadas());
  Clasificar(o.Estado(), 0);
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(e->ModoDeClausula, 2);
  const int32_t lv = e->NivelDeSujetoActual;
  EXPECT_EQ(e->RanurasDeSujeto.PersonaDeSujeto[lv], 6);
  EXPECT_EQ(e->RanurasDeSujeto.RasgoVerbalDeSujeto[lv], 6);
  EXPECT_EQ(e->LetrasAsignadas[0], 'A');
}

// The number a determiner asks of its noun phrase: "one" singular, "some"
// either.
TEST(PronounLedClause, DeterminerNumberOfOneAndSome) {
  struct Caso {
    const char* palabra;
    int32_t numero;
  };
  for (const Caso& c : {Caso{"one", 1}, Caso{"some", 0}}) {
    SCOPED_TRACE(c.palabra);
    OracionDePrueba o;
    o.Palabra(c.palabra, {{.Letra = 'F', .Traduccion = "uno", .Subcategoria = 9},
                          {.Letra = 'A', .Traduccion = "un", .Subcategoria = 2}});
    o.Palabra("dog", {{.Letra = 'H', .Traduccion = "perro", .Numero = 1}});
    o.Palabra("barks", {{.Letra = 'K', .Traduccion = "ladrar", .Tiempo = 1, .Persona = 3, .Numero = 1}});
    Empezar(o.Estado());
    Guion g;
    SustitucionDeLlamadasDelClasificador s(g.Llamadas());
    Clasificar(o.Estado(), 0);
    EXPECT_EQ(o.Estado()->NumeroDeDeterminante, c.numero);
  }
}

// "All" and "all" take the same path.
TEST(PronounLedClause, CapitalAllIsAll) {
  std::vector<std::string> caminos;
  for (const char* palabra : {"All", "all"}) {
    OracionDePrueba o;
    o.Palabra(palabra, {{.Letra = 'F', .Traduccion = "todo", .Subcategoria = 9, .Ingles = palabra},
                        {.Letra = 'A', .Traduccion = "todo", .Subcategoria = 8, .Ingles = palabra}});
    o.Palabra("came", {{.Letra = 'K', .Traduccion = "venir", .Tiempo = 3, .Persona = 6, .Numero = 2}});
    Empezar(o.Estado());
    Guion g;
    SustitucionDeLlamadasDelClasificador s(g.Llamadas());
    const int32_t r = Clasificar(o.Estado(), 0);
    std::string camino = std::to_string(r) + " " + o.Estado()->LetrasAsignadas.Texto();
    for (const std::string& l : g.llamadas) camino += " " + l;
    caminos.push_back(camino);
  }
  EXPECT_EQ(caminos[0], caminos[1]);
}

// "us all" after a verb: an object of the first person plural (kind 4);
// "you all" and "them all" of the second and third (kind 5). Without the
// relative test nothing is marked.
TEST(PronounLedClause, UsAllYouAllThemAllMarkTheVerb) {
  struct Caso {
    const char* objeto;
    bool relativo;
    uint8_t clase;
  };
  const Caso casos[] = {{"us all", true, 4},
                        {"you all", true, 5},
                        {"them all", true, 5},
                        {"us all", false, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.objeto);
    OracionDePrueba o;
    o.Palabra("love", {{.Letra = 'K', .Traduccion = "amar", .Subcategoria = 1, .Tiempo = 1}});
    o.Palabra(c.objeto, {{.Letra = 'F',
                          .Traduccion = "todos",
                          .Subcategoria = 9,
                          .Numero = 2,
                          .Ingles = c.objeto}});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    o.Confirmar(0, 'K', 0);
    e->PalabraActual = 1;
    e->VerboDeClausula = 0;
    Guion g;
    g.relativo = c.relativo;
    SustitucionDeLlamadasDelClasificador s(g.Llamadas());
    Clasificar(e, 0);
    EXPECT_EQ(o.Sentido(0, 0).ClaseDeComplemento1, c.clase);
    EXPECT_EQ(e->NumeroDeUnionesDeClausula, c.relativo ? 1 : 0);
    if (c.relativo) {
      EXPECT_EQ(e->VerbosDeUnion[1], 0);
      EXPECT_EQ(e->PersonasDeUnion[1], 6);
    }
  }
}

// A join beyond the table is dropped and the clause goes on.
TEST(PronounLedClause, JoinsBeyondTheTableAreDropped) {
  OracionDePrueba o;
  o.Palabra("love", {{.Letra = 'K', .Traduccion = "amar", .Subcategoria = 1, .Tiempo = 1}});
  o.Palabra("us all", {{.Letra = 'F', .Traduccion = "todos", .Subcategoria = 9, .Numero = 2}});
  TRegGlobalIng* e = o.Estado();
  Empezar(e);
  o.Confirmar(0, 'K', 0);
  e->PalabraActual = 1;
  e->VerboDeClausula = 0;
  e->NumeroDeUnionesDeClausula = TRegGlobalIng::kMaxUnionesDeClausula;
  Guion g;
  SustitucionDeLlamadasDelClasificador s(g.Llamadas());
  Clasificar(e, 0);
  EXPECT_EQ(e->NumeroDeUnionesDeClausula, TRegGlobalIng::kMaxUnionesDeClausula);
  EXPECT_EQ(e->LetrasAsignadas[1], 'F');
}

// "nothing", "nobody" or "none" after the clause verb gives the verb person
// mode 1, unless the verb is the negated one.
TEST(PronounLedClause, NothingNobodyNoneMarkTheVerbsPersonMode) {
  const struct {
    const char* pronombre;
    int32_t negacion;
    uint8_t modo;
  } casos[] = {{"nothing", -1, 1}, {"nobody", -1, 1}, {"none", -1, 1},
               {"nothing", 0, 0},  {"something", -1, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.pronombre) + " " + std::to_string(c.negacion));
    OracionDePrueba o;
    o.Palabra("see", {{.Letra = 'K', .Traduccion = "ver", .Subcategoria = 1, .Tiempo = 1}});
    o.Palabra(c.pronombre, {{.Letra = 'F', .Traduccion = "nada", .Subcategoria = 7, .Numero = 1}});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    o.Confirmar(0, 'K', 0);
    e->PalabraActual = 1;
    e->VerboDeClausula = 0;
    e->PosicionDeNegacion = c.negacion;
    Guion g;
    SustitucionDeLlamadasDelClasificador s(g.Llamadas());
    Clasificar(e, 0);
    EXPECT_EQ(e->LetrasAsignadas[1], 'F');
    EXPECT_EQ(o.Sentido(0, 0).ModoDePersona, c.modo);
  }
}

// A pronoun subject in -ing ("everything", in any case) marks a gerund subject, unless a
// subject level was just opened for it; "ing" is no ending of a word that is only "ing".
TEST(PronounLedClause, AnIngPronounMarksAGerundSubject) {
  const struct {
    const char* ingles;
    uint8_t abierto;
    uint8_t gerundio;
  } casos[] = {{"everything", 0, 1}, {"EVERYTHING", 0, 1}, {"everything", 1, 0},
               {"ing", 0, 0},        {"this", 0, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.ingles) + " " + std::to_string(c.abierto));
    OracionDePrueba o;
    o.Palabra(c.ingles, {{.Letra = 'F', .Traduccion = "todo", .Subcategoria = 7, .Numero = 1,
                          .Ingles = c.ingles}});
    o.Palabra("changed", {{.Letra = 'K', .Traduccion = "cambiar", .Tiempo = 3, .Persona = 3,
                           .Numero = 1}});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    e->NuevoNivelDeSujeto = c.abierto;
    Guion g;
    SustitucionDeLlamadasDelClasificador s(g.Llamadas());
    Clasificar(e, 0);
    EXPECT_EQ(e->SujetoGerundio, c.gerundio);
  }
}

// A clause that still waits for its subject or verb (clause kind 1 or 3),
// after its pronoun: a comma or "and" re-enters the construction rules with
// flag 1; "that" + subject goes to the that/which rules, whose codes outside
// their table answer 4; a preposition that starts no to-infinitive answers 4.
TEST(PronounLedClause, AClauseWaitingForItsVerbAfterThePronoun) {
  const struct {
    AcepcionDePrueba siguiente;
    const char* texto;
    std::vector<int32_t> thatWhich;
    int32_t resultado;
    const char* llamada;
  } casos[] = {
      {{.Letra = ',', .Ingles = ","}, ",", {}, -1, "construccion 1"},
      {{.Letra = 'B', .Traduccion = "y", .Subcategoria = 1}, "and", {}, -1, "construccion 1"},
      {{.Letra = 'B', .Traduccion = "que", .Subcategoria = 2}, "that", {0}, 4, "thatWhich"},
      {{.Letra = 'B', .Traduccion = "que", .Subcategoria = 2}, "that", {17}, 4, "thatWhich"},
      {{.Letra = 'B', .Traduccion = "que", .Subcategoria = 2}, "that", {5}, 9, "thatWhich"},
      {{.Letra = 'G', .Traduccion = "en"}, "in", {}, 4, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + " " + c.llamada);
    OracionDePrueba o;
    o.Palabra("see", {{.Letra = 'K', .Traduccion = "ver", .Subcategoria = 1, .Tiempo = 1}});
    o.Palabra("something", {{.Letra = 'F', .Traduccion = "algo", .Subcategoria = 7, .Numero = 1}});
    o.Palabra(c.texto, {c.siguiente});
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xe9l", .Subcategoria = 1, .Persona = 3,
                      .Numero = 1}});
    o.Palabra("comes", {{.Letra = 'K', .Traduccion = "viene", .Tiempo = 1, .Persona = 3,
                         .Numero = 1}});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    o.Confirmar(0, 'K', 0);
    e->PalabraActual = 1;
    e->VerboDeClausula = 0;
    e->ClaseDeClausula = 1;
    e->ModoDeClausula = 1;
    Guion g;
    g.thatWhich = c.thatWhich;
    SustitucionDeLlamadasDelClasificador s(g.Llamadas());
    const int32_t r = Clasificar(e, 0);
    EXPECT_EQ(e->LetrasAsignadas[1], 'F');
    if (c.resultado >= 0) {
      EXPECT_EQ(r, c.resultado);
      EXPECT_EQ(e->ModoDeClausula, 0);
    }
    bool llamada = std::string(c.llamada).empty();
    for (const std::string& l : g.llamadas) llamada = llamada || l == c.llamada;
    EXPECT_TRUE(llamada);
    if (std::string(c.llamada) == "thatWhich") {
      EXPECT_EQ(e->ClaseDeClausula, 0);
      EXPECT_EQ(e->ClausulaSubjuntiva, 0);
    }
  }
}

// A clause-opening "What" waits as a pronoun, or as an adverb before an
// adverb or a preposition ("What about ...").
TEST(MarcarWhatInicial, PendingPronounOrAdverb) {
  struct Caso {
    AcepcionDePrueba siguiente;
    char letra;
    int32_t acepcion;
  };
  const Caso casos[] = {{{.Letra = 'H', .Traduccion = "hora"}, 'F', 0},
                        {{.Letra = 'G', .Traduccion = "sobre"}, 'C', 1},
                        {{.Letra = 'C', .Traduccion = "m\xE1s"}, 'C', 1}};
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra("What", {{.Letra = 'F', .Traduccion = "qu\xE9", .Subcategoria = 5},
                       {.Letra = 'C', .Traduccion = "qu\xE9", .Subcategoria = 5}});
    o.Palabra("next", {c.siguiente});
    Empezar(o.Estado());
    MarcarWhatInicial(nullptr, o.Estado(), 0);
    EXPECT_EQ(o.Estado()->LetraPendiente, c.letra) << c.siguiente.Traduccion;
    EXPECT_EQ(o.Estado()->AcepcionPendiente, c.acepcion);
  }
}

}  // namespace
}  // namespace parlino
