// "be" as "ser" or "estar", adverbs before a gerund, candidate expressions by dictionary position
// and the small tests of the sense choice rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// "is"/"was" with its "ser" and "estar" senses; the word after it is given by the case.
int32_t Be(OracionDePrueba& o, const char* forma, uint8_t tiempo) {
  o.Estado()->PosicionSerOEstar = -1;  // as the analysis starts
  return o.Palabra(forma, {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Tiempo = tiempo,
                            .Persona = 3, .Numero = 1, .Ingles = "be"},
                           {.Letra = 'K', .Traduccion = "estar", .Subcategoria = 6, .Ingles = "be"}});
}

TEST(SerOEstar, ChosenByTheAdjectiveClassAndTheNextWord) {
  struct Caso {
    const char* forma;
    uint8_t tiempo;
    int32_t clase;
    const char* siguiente;
    AcepcionDePrueba lectura;
    bool confirmada;
    int32_t elegida;
    uint8_t tiempoFinal;
  };
  const Caso casos[] = {
      {"is", 1, 1, "dog", {.Letra = 'H'}, true, 1, 1},           // a class-1 adjective: estar
      {"is", 1, 8, "now", {.Letra = 'C'}, false, 0, 1},          // class 8, "now" after: ser
      {"is", 1, 8, "dog", {.Letra = 'H'}, true, 0, 1},           // class 8, a committed noun: ser
      {"is", 1, 8, "when", {.Letra = 'B', .Subcategoria = 2}, false, 1, 1},  // a clause may open
      {"is", 1, 8, "very", {.Letra = 'C', .Subcategoria = 4}, false, 0, 1},  // an adverb: ser
      {"was", 3, 1, "slowly", {.Letra = 'C', .Subcategoria = 3}, false, 1, 2},  // "estaba"
      {"was", 3, 8, "while", {.Letra = 'B', .Subcategoria = 2}, false, 1, 2},
      {"was", 3, 10, "red", {.Letra = 'A', .Subcategoria = 10}, false, 0, 2},  // "era rojo"
      {"was", 3, 8, "dog", {.Letra = 'H'}, true, 0, 3},          // no adjective: "fue"
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    const int32_t p = Be(o, c.forma, c.tiempo);
    o.Palabra(c.siguiente, {c.lectura});
    TRegGlobalIng* e = o.Estado();
    if (c.confirmada) {
      o.Confirmar(0, 'X', 0);
      o.Confirmar(1, c.lectura.Letra, 0);
      e->LetrasAsignadas[0] = '\0';  // "be" itself stays open
    }
    PonerMarcaDeClausulaAcepcion(e, p, 0, 1);  // an inverted clause fronts this verb
    ElegirSerOEstar(nullptr, e, p, c.clase);
    EXPECT_EQ(e->AcepcionElegida[p], c.elegida) << c.forma << " " << c.clase << " " << c.siguiente;
    const TRegAcepcion& r = o.Sentido(p, c.elegida);
    EXPECT_EQ(r.Tiempo, c.tiempoFinal) << c.forma << " " << c.siguiente;
    EXPECT_EQ(r.MarcaDeClausula, 1) << c.forma << " " << c.siguiente;
    EXPECT_EQ(r.Persona, 3);
    EXPECT_EQ(r.Numero, 1);
    EXPECT_EQ(e->PalabraFijada, p);
  }
}

TEST(SerOEstar, PinnedFixedOrOtherVerbsAreLeftAlone) {
  OracionDePrueba o;
  const int32_t p = Be(o, "is", 1);
  o.Palabra("tired", {{.Letra = 'A', .Subcategoria = 1}});
  TRegGlobalIng* e = o.Estado();
  ElegirSerOEstar(nullptr, e, p, 1);
  ASSERT_EQ(e->AcepcionElegida[p], 1);
  e->AcepcionElegida[p] = 0;
  ElegirSerOEstar(nullptr, e, p, 1);
  EXPECT_EQ(e->AcepcionElegida[p], 0) << "the word was pinned by the first call";

  OracionDePrueba fija;
  Be(fija, "is", 1);
  fija.Estado()->LetraLexica[0] = 'H';
  ElegirSerOEstar(nullptr, fija.Estado(), 0, 1);
  EXPECT_EQ(fija.Estado()->PalabraFijada, -1);

  OracionDePrueba otro;
  otro.Palabra("runs", {{.Letra = 'K', .Traduccion = "correr"}, {.Letra = 'K', .Traduccion = "estar"}});
  ElegirSerOEstar(nullptr, otro.Estado(), 0, 1);
  EXPECT_EQ(otro.Estado()->PalabraFijada, -1);
  EXPECT_EQ(otro.Estado()->AcepcionElegida[0], kSinAcepcion);
}

// "He's tired.": the "'s" a rule read as "is" comes pinned on its "ser" sense; ser or estar is
// still open for it, and the pin moves to the sense chosen. Another word pinned on "ser" keeps it.
TEST(SerOEstar, AContractedIsPinnedOnSerStillTakesEstar) {
  for (const char* forma : {"'s", "is"}) {
    OracionDePrueba o;
    const int32_t p = Be(o, forma, 1);
    o.Palabra("tired", {{.Letra = 'A', .Subcategoria = 1}});
    TRegGlobalIng* e = o.Estado();
    e->LetraLexica[p] = 'K';
    e->AcepcionPreseleccionada[p] = 0;
    e->AcepcionElegida[p] = 0;
    ElegirSerOEstar(nullptr, e, p, 1);
    const bool contraido = std::string(forma) == "'s";
    EXPECT_EQ(e->AcepcionElegida[p], contraido ? 1 : 0) << forma;
    EXPECT_EQ(e->AcepcionPreseleccionada[p], contraido ? 1 : 0) << forma;
  }
}

TEST(SerOEstar, ReDecidingFromEstarToSerKeepsThePreterite) {
  // "were written": a first reading as estar made the preterite an imperfect; the
  // copula unpinned and chosen again as ser is "fueron", not "eran".
  OracionDePrueba o;
  const int32_t p = Be(o, "were", 3);
  o.Palabra("written", {{.Letra = 'A', .Subcategoria = 10, .Tiempo = 20}});
  TRegGlobalIng* e = o.Estado();
  ElegirSerOEstar(nullptr, e, p, 1);
  ASSERT_EQ(e->AcepcionElegida[p], 1);
  ASSERT_EQ(o.Sentido(p, 1).Tiempo, 2);
  e->PalabraFijada = -1;
  ElegirSerOEstar(nullptr, e, p, 10);
  ASSERT_EQ(e->AcepcionElegida[p], 0);
  EXPECT_EQ(o.Sentido(p, 0).Tiempo, 3);

  // A real imperfect read first as ser stays an imperfect the other way round.
  OracionDePrueba imperfecto;
  const int32_t q = Be(imperfecto, "was", 2);
  imperfecto.Palabra("big", {{.Letra = 'A', .Subcategoria = 11}});
  ElegirSerOEstar(nullptr, imperfecto.Estado(), q, 11);
  imperfecto.Estado()->PalabraFijada = -1;
  ElegirSerOEstar(nullptr, imperfecto.Estado(), q, 1);
  ASSERT_EQ(imperfecto.Estado()->AcepcionElegida[q], 1);
  EXPECT_EQ(imperfecto.Sentido(q, 1).Tiempo, 2);
}

TEST(SerOEstar, AnAdjectiveRightAfterTheClauseCopulaDecides) {
  struct Caso {
    uint8_t subcategoria;
    int32_t adjetivo;  // the committed adjective's place
    bool copulaDeClausula;
    int32_t elegida;   // kSinAcepcion: "be" left alone
  };
  const Caso casos[] = {
      {1, 1, true, 1},              // "is empty": a state, estar
      {11, 1, true, 0},             // "is red": ser
      {10, 1, true, 0},             // "is big": ser
      {1, 2, true, kSinAcepcion},   // "is very empty": not right after the copula
      {1, 1, false, kSinAcepcion},  // the copula is not the clause's verb
      {0, 1, true, kSinAcepcion},   // no subcategory says nothing
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    const int32_t p = Be(o, "is", 1);
    o.Palabra("empty", {{.Letra = 'A', .Subcategoria = c.subcategoria}});
    o.Palabra("empty", {{.Letra = 'A', .Subcategoria = c.subcategoria}});
    TRegGlobalIng* e = o.Estado();
    e->AcepcionElegida[p] = kSinAcepcion;
    e->LetrasAsignadas[c.adjetivo] = 'A';
    e->AcepcionElegida[c.adjetivo] = 0;
    e->VerboCopulativo = p;
    e->VerboDeClausula = c.copulaDeClausula ? p : -1;
    ElegirSerOEstarTrasAdjetivo(nullptr, e, c.adjetivo);
    EXPECT_EQ(e->AcepcionElegida[p], c.elegida)
        << int(c.subcategoria) << " at " << c.adjetivo << " " << c.copulaDeClausula;
  }
}

// "is closed" is a state (estar); "was closed by John" is the passive (ser):
// a state adjective that is also a participle reads as the participle's
// class 11 before its agent.
TEST(SerOEstar, AStateParticipleBeforeItsAgentIsThePassive) {
  const struct {
    const char* tras;       // the word after the adjective
    bool participio;        // the adjective word also reads as a participle
    uint8_t subcategoria;
    int32_t clase;
  } casos[] = {
      {"by", true, 1, 11},    // "closed by John": ser
      {"now", true, 1, 1},    // no agent: estar
      {"by", false, 1, 1},    // "tired by nine": no participle reading
      {"by", true, 10, 10},   // not a state adjective: its own class
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    std::vector<AcepcionDePrueba> sentidos = {{.Letra = 'A', .Subcategoria = c.subcategoria}};
    if (c.participio) sentidos.push_back({.Letra = 'A', .Subcategoria = 11, .Tiempo = 20});
    o.Palabra("closed", sentidos);
    o.Palabra(c.tras, {{.Letra = 'G'}});
    TRegGlobalIng* e = o.Estado();
    e->AcepcionEncontrada = 0;
    EXPECT_EQ(ClaseDePredicadoParaSerOEstar(nullptr, e, 0, c.subcategoria), c.clase) << c.tras;
    EXPECT_EQ(e->AcepcionEncontrada, 0) << "the found sense is left as it was";
  }
}

TEST(AdverbsBeforeGerund, RunsOfAdverbsWithCommasAndConjunctions) {
  AcepcionDePrueba adverbio{.Letra = 'C', .Subcategoria = 1, .Complemento = 2};
  AcepcionDePrueba gerundio{.Letra = 'K', .Tiempo = 21,
                            .Ajustar = [](TRegAcepcion& r) { r.DeGerundio = 1; }};
  AcepcionDePrueba coma{.Letra = ','};
  struct Caso {
    std::string palabras;
    int32_t limite;
    bool esperado;
    std::string letras;
  };
  const Caso casos[] = {
      {"x quickly , quietly leaving", 6, true, "C,CK"},
      {"x quickly , quietly leaving", 2, true, "C,"},
      {"x quickly leaving", 6, true, "CK"},
      {"x quickly , quietly", 6, false, ""},
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    std::string palabra;
    for (std::size_t i = 0, j; i <= c.palabras.size(); i = j + 1) {
      j = c.palabras.find(' ', i);
      if (j == std::string::npos) j = c.palabras.size();
      palabra = c.palabras.substr(i, j - i);
      if (palabra == "x") o.Palabra(palabra, {{.Letra = 'H'}});
      else if (palabra == ",") o.Palabra(palabra, {coma});
      else if (palabra == "leaving") o.Palabra(palabra, {gerundio});
      else o.Palabra(palabra, {adverbio});
    }
    TRegGlobalIng* e = o.Estado();
    e->InicioDeRangoVerbal = 0;
    char letras[16] = "zzz";
    uint8_t acepciones[16] = {};
    EXPECT_EQ(ReconocerAdverbiosAntesDeVerbo(nullptr, e, 0, c.limite, letras, acepciones), c.esperado)
        << c.palabras;
    EXPECT_EQ(std::string(letras), c.letras) << c.palabras;
    EXPECT_EQ(e->LongitudDePatron, static_cast<int32_t>(c.letras.size()));
  }
}

TEST(CandidateExpressions, ThirdPersonKindAfterAPersonalSubject) {
  struct Caso {
    const char* sujeto;
    AcepcionDePrueba lectura;
    char letra;
    bool tomada;
  };
  const Caso casos[] = {
      {"he", {.Letra = 'F', .Subcategoria = 1}, 'F', false},
      {"rain", {.Letra = 'H', .Subcategoria = 1}, 'H', true},
      {"John", {.Letra = 'H', .Subcategoria = 5}, 'H', false},
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra(c.sujeto, {c.lectura});
    o.Palabra("runs", {{.Letra = 'K', .Persona = 3}});
    TRegGlobalIng* e = o.Estado();
    o.Confirmar(0, c.letra, 0);
    o.Confirmar(1, 'K', 0);
    e->VerboDeClausula = 1;
    e->NumeroDeExpresiones = 2;
    e->ExpresionesCandidatas[1].PosicionDeEntrada = 77;
    e->ExpresionesCandidatas[1].TipoDeConstruccion = 8;
    e->ExpresionesCandidatas[1].TextoEspanol.AssignPChar("parece");  // no "que"
    e->ExpresionesCandidatas[2].PosicionDeEntrada = 77;
    e->ExpresionesCandidatas[2].TipoDeConstruccion = 10;
    e->ExpresionesCandidatas[2].TextoEspanol.AssignPChar("resulta que");
    int32_t numero = -1;
    EXPECT_EQ(BuscarExpresionCandidataPorPosicion(e, 77, numero), c.tomada) << c.sujeto;
    EXPECT_EQ(numero, c.tomada ? 2 : -1) << c.sujeto;
    e->NumeroDeExpresiones = 1000;  // a count beyond the table reads only the table
    EXPECT_FALSE(BuscarExpresionCandidataPorPosicion(e, 78, numero));
  }
}

TEST(VerbSenseChoice, BeWithAPersonalAdjectiveAndPronounTests) {
  OracionDePrueba o;
  o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1}, {.Letra = 'F', .Subcategoria = 3}});
  o.Palabra("is", {{.Letra = 'K', .Subcategoria = 6, .Ingles = "be",
                    .Ajustar = [](TRegAcepcion& r) { r.TipoSemanticoDeSujeto = 3; }}});
  o.Palabra("happy", {{.Letra = 'A', .Subcategoria = 1}});
  o.Palabra("big", {{.Letra = 'A', .Subcategoria = 8}});
  TRegGlobalIng* e = o.Estado();
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  EXPECT_TRUE(EsBeConAdjetivoDePersona(nullptr, e, 1, 2));
  EXPECT_FALSE(EsBeConAdjetivoDePersona(nullptr, e, 1, 3));
  EXPECT_FALSE(EsBeConAdjetivoDePersona(nullptr, e, 0, 2)) << "not \"be\"";
  EXPECT_TRUE(EsPronombreNoPosesivo(e, 0, 0));
  e->AcepcionElegida[0] = 1;
  EXPECT_FALSE(EsPronombreNoPosesivo(e, 0, 0)) << "possessive";
  EXPECT_FALSE(EsPronombreNoPosesivo(e, 1, 0));
}

// A committed verb moves to the sense of the same span whose second
// translation attribute is the one asked for; a word without such a sense
// keeps its sense.
TEST(VerbSenseChoice, TheSecondTranslationAttributeSwitchesTheSense) {
  auto verbo = [](uint8_t atributo, uint8_t extra = 0) {
    return AcepcionDePrueba{.Letra = 'K', .PalabrasExtra = extra, .Ajustar = [atributo](TRegAcepcion& r) {
                              r.AtributoTraduccion2 = atributo;
                            }};
  };
  const struct {
    const char* caso;
    std::vector<AcepcionDePrueba> acepciones;
    bool resultado;
    int32_t elegida;
  } casos[] = {
      {"switches past a noun", {verbo(0), {.Letra = 'H'}, verbo(5)}, true, 2},
      {"already has it", {verbo(5), verbo(0)}, true, 0},
      {"no sense has it", {verbo(0), verbo(3)}, false, 0},
      {"only a longer sense has it", {verbo(0), verbo(5, 1)}, false, 0},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1}});
    o.Palabra("worried", c.acepciones);
    o.Palabra("and", {{.Letra = 'B', .Subcategoria = 1}});
    o.Palabra("about", {{.Letra = 'G'}});
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 2;
    EXPECT_EQ(AjustarAtributo2DePalabra(nullptr, e, 1, 'K', 5), c.resultado) << c.caso;
    EXPECT_EQ(e->AcepcionElegida[1], c.elegida) << c.caso;
  }
}

}  // namespace
}  // namespace parlino
