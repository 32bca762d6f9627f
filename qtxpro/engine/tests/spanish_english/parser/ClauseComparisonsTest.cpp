// Comparisons of two candidate clauses over the same words and the candidate
// choice rules that call them, on hand-built sentences.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/parser/ClauseCandidateChoice.h"
#include "qtxpro/engine/spanish_english/parser/ClauseComparisons.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::LecturaDePrueba;
using prueba::OracionEspanolaDePrueba;

using prueba::Hoja;

// A node over its children's words.
TNodoEsp* Con(TRegGlobalEsp* e, uint8_t tipo, std::vector<TNodoEsp*> hijos) {
  TNodoEsp* n = prueba::Con(e, tipo, hijos);
  if (!hijos.empty()) {
    n->PrimeraPalabra = hijos.front()->PrimeraPalabra;
    n->UltimaPalabra = hijos.back()->UltimaPalabra + 1;
  }
  return n;
}

// A clause of the pattern type whose verb is the word's reading.
TNodoEsp* Clausula(TRegGlobalEsp* e, uint8_t tipo, int32_t verbo, std::vector<TNodoEsp*> resto = {},
                   uint8_t lectura = 0) {
  std::vector<TNodoEsp*> hijos;
  if (verbo >= 0) hijos.push_back(Hoja(e, nodo::kVerbo, verbo, lectura));
  hijos.insert(hijos.end(), resto.begin(), resto.end());
  TNodoEsp* c = Con(e, nodo::kClausula, hijos);
  c->TipoDePatron = tipo;
  c->PalabraNucleo = verbo;
  c->LecturaNucleo = lectura;
  return c;
}

TNodoEsp* Frase(TRegGlobalEsp* e, uint8_t tipo, std::vector<TNodoEsp*> hijos, uint8_t semantico, uint8_t persona = 3) {
  TNodoEsp* f = Con(e, tipo, hijos);
  f->TipoSemantico = semantico;
  f->Persona = persona;
  return f;
}

struct Arboles {
  TRegGlobalEsp* e;
  std::vector<TNodoEsp*> nodos;
  ~Arboles() {
    for (TNodoEsp*& n : nodos) LiberarListaDeNodos(e, n);
  }
  TNodoEsp* operator()(TNodoEsp* n) {
    nodos.push_back(n);
    return n;
  }
};

LecturaDePrueba Verbo(const char* espanol, uint8_t segundoRasgo, uint8_t sub = 1, uint8_t persona = 3) {
  return {.Letra = 'J',
          .Subcategoria = sub,
          .Espanol = espanol,
          .Tiempo = 1,
          .Persona = persona,
          .Ajustar = [segundoRasgo](TLecturaEsp& l) { l.SegundoRasgo = segundoRasgo; }};
}

TEST(ComparacionDeClausulas, EqualTreesCompareKindsAndLeafReadings) {
  OracionEspanolaDePrueba o;
  o.Palabra("la", {{.Letra = 'I', .Subcategoria = 1}});
  o.Palabra("casa", {{.Letra = 'H'}, {.Letra = 'J'}});
  TRegGlobalEsp* e = o.Estado();
  Arboles a{e};
  auto grupo = [&](uint8_t lecturaNombre) {
    return a(Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kArticulo, 0), Hoja(e, nodo::kSustantivo, 1, lecturaNombre)}));
  };
  TNodoEsp* uno = grupo(0);
  TNodoEsp* otro = grupo(0);
  TNodoEsp* releido = grupo(1);
  TNodoEsp* corto = a(Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kArticulo, 0)}));
  TNodoEsp* hoja = a(Hoja(e, nodo::kGrupoNominal, 0));
  struct Caso {
    const char* nombre;
    const TNodoEsp* x;
    const TNodoEsp* y;
    bool iguales;
  };
  for (const Caso& c : {Caso{"two empty lists", nullptr, nullptr, true},
                        Caso{"empty against one", nullptr, uno, false},
                        Caso{"same shape and readings", uno, otro, true},
                        Caso{"same words read otherwise", uno, releido, false},
                        Caso{"a list against a longer one", corto->PrimerHijo, uno->PrimerHijo, false},
                        Caso{"a leaf against a node with children", hoja, corto, false}}) {
    EXPECT_EQ(ArbolesIguales(c.x, c.y), c.iguales) << c.nombre;
  }
}

// Q's verb reading is pronominal: the verbs' second classification bytes and
// the pattern types decide.
TEST(ComparacionDeClausulas, PronominalVerbComparisonByClassAndType) {
  struct Caso {
    const char* nombre;
    uint8_t claseQ, claseP, tipoQ, tipoP;
    bool prefiereQ;
    // The types of the clauses that hold Q and P, when these are their
    // infinitive subclauses.
    uint8_t o2 = 0, o1 = 0;
  };
  for (const Caso& c : {Caso{"P's class below 8, Q's above 7", 9, 0, 8, 8, true},
                        Caso{"P's class below 8, Q 1-4 against an object type", 0, 0, 2, 3, true},
                        Caso{"both classes 0, types outside G6", 0, 0, 2, 1, false},
                        Caso{"Q's class below 8 against 8", 7, 8, 2, 8, false},
                        Caso{"P 10-12 and Q not", 8, 8, 2, 10, true},
                        Caso{"9 against 10, P of group A", 9, 10, 8, 1, false},
                        Caso{"9 against 10, P of neither group", 9, 10, 8, 6, true},
                        Caso{"10 against 9, Q of group B", 10, 9, 3, 8, true},
                        Caso{"8 against 11 with a type of C", 8, 11, 6, 14, true},
                        Caso{"8 against 11, Q 0-12 and P 13-15", 8, 11, 8, 14, false},
                        Caso{"8 against 8, Q of C and P not", 8, 8, 2, 8, true},
                        Caso{"8 against 8, P of C", 8, 8, 8, 2, false},
                        Caso{"9 twice, Q 0-12 and P 13-15 of the infinitive types", 9, 9, 8, 14, true},
                        Caso{"the same held by a type outside them", 9, 9, 8, 14, false, 5, 0},
                        Caso{"9 twice, held by group A and by 6", 9, 9, 8, 8, true, 1, 6},
                        Caso{"9 twice, held by group A and by 8", 9, 9, 8, 8, false, 1, 8}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("va", {Verbo("ir", c.claseQ)});
    o.Palabra("va", {Verbo("ir", c.claseP)});
    TRegGlobalEsp* e = o.Estado();
    Arboles a{e};
    TNodoEsp* q = a(Clausula(e, c.tipoQ, 0));
    TNodoEsp* p = a(Clausula(e, c.tipoP, 1));
    EXPECT_EQ(CompararClausulasConVerboPronominal(nullptr, e, q, p, c.o2, c.o1), c.prefiereQ) << c.nombre;
  }
}

// Patterns 3 and 4 with classes above 8: an object phrase that can be a
// person and is not opened by "a" decides.
TEST(ComparacionDeClausulas, ThreeAgainstFourByAPersonObjectWithoutA) {
  struct Caso {
    const char* nombre;
    uint8_t tipoFraseP;
    bool conA;
    uint8_t tipoFraseQ;
    bool prefiereQ;
  };
  for (const Caso& c : {Caso{"P's object a person without a", 3, false, 1, true},
                        Caso{"P's object a person with a", 3, true, 1, false},
                        Caso{"Q's object a person without a", 1, false, 3, false}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("ve", {Verbo("ver", 9)});
    o.Palabra("a", {{.Letra = 'G', .Espanol = "a"}});
    o.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5}});
    TRegGlobalEsp* e = o.Estado();
    Arboles a{e};
    auto objeto = [&](uint8_t tipo, bool conA) {
      std::vector<TNodoEsp*> hijos;
      if (conA) hijos.push_back(Hoja(e, nodo::kPreposicion, 1));
      hijos.push_back(Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kSustantivo, 2)}));
      return Frase(e, nodo::kFrasePronominal, hijos, tipo);
    };
    TNodoEsp* q = a(Clausula(e, 3, 0, {objeto(c.tipoFraseQ, false)}));
    TNodoEsp* p = a(Clausula(e, 4, 0, {objeto(c.tipoFraseP, c.conA)}));
    EXPECT_EQ(CompararClausulasConVerboPronominal(nullptr, e, q, p, 0, 0), c.prefiereQ) << c.nombre;
  }
}

// Q's verb carries a simple third-person clitic: the pattern ranges and the
// classes 2 and 7 decide before the complements are weighed.
TEST(ComparacionDeClausulas, ComplementComparisonByRangeAndClass) {
  struct Caso {
    const char* nombre;
    uint8_t claseQ, claseP, tipoQ, tipoP;
    uint8_t subQ, subP;
    bool prefiereQ;
  };
  for (const Caso& c : {Caso{"only Q of 25-37", 0, 0, 25, 2, 1, 1, true},
                        Caso{"only P of 25-37, Q not 20-24", 0, 0, 2, 25, 1, 1, false},
                        Caso{"only P of 25-37, Q 20-24 as long", 0, 0, 20, 25, 1, 1, true},
                        Caso{"class 7 twice, P not of C and Q of C", 7, 7, 2, 8, 1, 1, true},
                        Caso{"class 7 twice, both outside C and 10-12", 7, 7, 8, 9, 1, 1, false},
                        Caso{"class 2 twice, P of D and Q not", 2, 2, 9, 8, 1, 1, true},
                        Caso{"7 against 2 of D outside C, subcategories 8 and 1", 7, 2, 9, 8, 1, 8, false},
                        Caso{"7 against 2 with P's subcategory below 8", 7, 2, 9, 8, 1, 1, true},
                        Caso{"2 against 7 is the opposite", 2, 7, 9, 8, 1, 8, true},
                        Caso{"class 3 against 2", 3, 2, 9, 8, 1, 1, false},
                        Caso{"Q of group A against neither", 0, 0, 9, 5, 1, 1, true},
                        Caso{"both of group A, Q 10-12", 0, 0, 10, 9, 1, 1, true},
                        Caso{"P of group A, Q of group B", 0, 0, 5, 9, 1, 1, false}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("lo", {Verbo("ver", c.claseQ, c.subQ)});
    o.Palabra("lo", {Verbo("ver", c.claseP, c.subP)});
    TRegGlobalEsp* e = o.Estado();
    Arboles a{e};
    TNodoEsp* q = a(Clausula(e, c.tipoQ, 0));
    TNodoEsp* p = a(Clausula(e, c.tipoP, 1));
    EXPECT_EQ(CompararClausulasPorComplemento(nullptr, e, q, p), c.prefiereQ) << c.nombre;
  }
}

// "le pidio que viniera": a clause that stops at "que" (taken as the object)
// does not beat the que-clause that goes on to its verb; one that spans as
// many words is weighed as before.
TEST(ComparacionDeClausulas, AShorterClauseDoesNotBeatAQueClause) {
  for (const bool corta : {true, false}) {
    OracionEspanolaDePrueba o;
    o.Palabra("pidio", {Verbo("pedir", 0, 5)});
    o.Palabra("que", {{.Letra = 'F', .Subcategoria = 5, .Espanol = "que"}});
    o.Palabra("viniera", {Verbo("venir", 0, 11)});
    TRegGlobalEsp* e = o.Estado();
    Arboles a{e};
    TNodoEsp* q = a(Clausula(e, 15, 0, {Frase(e, nodo::kFrasePronominal, {Hoja(e, nodo::kPronombre, 1)}, 0)}));
    TNodoEsp* p = a(Clausula(e, 20, 0, {Hoja(e, nodo::kConjuncion, 1), Clausula(e, 14, 2)}));
    // Ends one past the last word: "pidio que" against "pidio que viniera".
    q->UltimaPalabra = corta ? 2 : 3;
    p->UltimaPalabra = 3;
    EXPECT_EQ(CompararClausulasPorComplemento(nullptr, e, q, p), !corta) << corta;
  }
}

// Two clauses of types 25 to 37 are weighed by their infinitive subclauses:
// the multi-word length of the infinitive when both are of 27/28/35/37, else
// which of them shares its subject with its subclause (a subclause of types
// 1-4, 6, 7 or 33 under 25, 26, 29-32, 34 or 36).
TEST(ComparacionDeClausulas, BothOfTypes25To37ByTheirSubclauses) {
  struct Caso {
    const char* nombre;
    uint8_t tipoQ, tipoP, subQ, subP;
    int32_t longitudQ, longitudP;
    bool prefiereQ;
  };
  for (const Caso& c : {Caso{"27 against 28, single words", 27, 28, 8, 8, 0, 0, true},
                        Caso{"28 against 27, single words", 28, 27, 8, 8, 0, 0, false},
                        Caso{"only Q's infinitive of several words", 28, 27, 8, 8, 1, 0, true},
                        Caso{"only P's infinitive of several words", 27, 28, 8, 8, 0, 1, false},
                        Caso{"27 against 25 sharing its subject", 27, 25, 8, 2, 0, 0, false},
                        Caso{"27 against 25 with a subject of its own", 27, 25, 8, 8, 0, 0, true},
                        Caso{"35 against 34 with a subject of its own", 35, 34, 8, 8, 0, 0, true},
                        Caso{"28 against 26 sharing its subject", 28, 26, 8, 1, 0, 0, false},
                        Caso{"25 sharing against 27", 25, 27, 1, 8, 0, 0, true},
                        Caso{"26 sharing against 27", 26, 27, 1, 8, 0, 0, false},
                        Caso{"29 sharing against 25 not", 29, 25, 1, 8, 0, 0, true},
                        Caso{"29 against 25, both sharing", 29, 25, 1, 1, 0, 0, false},
                        Caso{"26 sharing against 30 not", 26, 30, 1, 8, 0, 0, true}}) {
    OracionEspanolaDePrueba o;
    auto infinitivo = [](int32_t longitud) {
      LecturaDePrueba l{.Letra = 'J', .Subcategoria = 1, .Espanol = "ir", .Tiempo = 0};
      l.Ajustar = [longitud](TLecturaEsp& x) { x.LongitudDeExpresion = longitud; };
      return l;
    };
    o.Palabra("quiere", {Verbo("querer", 0)});
    o.Palabra("ir", {infinitivo(c.longitudQ)});
    o.Palabra("quiere", {Verbo("querer", 0)});
    o.Palabra("ir", {infinitivo(c.longitudP)});
    TRegGlobalEsp* e = o.Estado();
    Arboles a{e};
    auto subclausula = [e](int32_t palabra, uint8_t tipo) {
      TNodoEsp* s = Con(e, nodo::kClausulaInfinitiva, {Hoja(e, nodo::kVerbo, palabra, 0)});
      s->TipoDePatron = tipo;
      return s;
    };
    TNodoEsp* q = a(Clausula(e, c.tipoQ, 0, {subclausula(1, c.subQ)}));
    TNodoEsp* p = a(Clausula(e, c.tipoP, 2, {subclausula(3, c.subP)}));
    EXPECT_EQ(CompararClausulasPorComplemento(nullptr, e, q, p), c.prefiereQ) << c.nombre;
  }
}

// A definite phrase that can be a person outweighs an indefinite thing as
// the subject; an "a" phrase earns nothing from its person.
TEST(ComparacionDeClausulas, PhraseAsSubject) {
  OracionEspanolaDePrueba o;
  o.Palabra("el", {{.Letra = 'I', .Subcategoria = 1}});
  o.Palabra("hombre", {{.Letra = 'H', .Subcategoria = 8}});
  o.Palabra("una", {{.Letra = 'I', .Subcategoria = 2}});
  o.Palabra("mesa", {{.Letra = 'H', .Subcategoria = 1}});
  o.Palabra("a", {{.Letra = 'G', .Espanol = "a"}});
  TRegGlobalEsp* e = o.Estado();
  Arboles a{e};
  TNodoEsp* hombre = a(Frase(
      e, nodo::kFraseNominal,
      {Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kArticulo, 0), Hoja(e, nodo::kSustantivo, 1)})}, 3));
  TNodoEsp* mesa = a(Frase(
      e, nodo::kFraseNominal,
      {Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kArticulo, 2), Hoja(e, nodo::kSustantivo, 3)})}, 1));
  TNodoEsp* aHombre = a(Frase(e, nodo::kFrasePronominal,
                              {Hoja(e, nodo::kPreposicion, 4),
                               Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kArticulo, 0), Hoja(e, nodo::kSustantivo, 1)})},
                              3));
  // animacy +3, definite person +8
  EXPECT_EQ(PuntuarFraseComoSujeto(e, hombre, mesa), 11);
  // animacy -3, an indefinite thing +1, the definite person on the other side -8
  EXPECT_EQ(PuntuarFraseComoSujeto(e, mesa, hombre), -10);
  EXPECT_LT(PuntuarFraseComoSujeto(e, aHombre, mesa), PuntuarFraseComoSujeto(e, hombre, mesa));
}

// A definite singular thing whose noun can also name a person is re-read
// as one when the verb takes such a subject; the copy takes the phrase's
// place in the candidate (the old node is freed), or is freed itself.
TEST(ComparacionDeClausulas, SubjectReReadAsAPersonReplacesThePhrase) {
  struct Caso {
    const char* nombre;
    uint8_t restriccionDeSujeto;
    bool releida;
  };
  for (const Caso& c : {Caso{"the verb admits a person", 0, true}, Caso{"the verb wants a thing", 5, false}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("el", {{.Letra = 'I', .Subcategoria = 1}});
    o.Palabra("cura", {{.Letra = 'H', .Subcategoria = 1}, {.Letra = 'H', .Subcategoria = 8}});
    const uint8_t r = c.restriccionDeSujeto;
    o.Palabra("canta", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "cantar", .Tiempo = 1, .Persona = 3,
                         .Ajustar = [r](TLecturaEsp& l) { l.PrimerRasgo = r; }}});
    TRegGlobalEsp* e = o.Estado();
    Arboles a{e};
    TNodoEsp* sujeto = Frase(
        e, nodo::kFraseNominal,
        {Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kArticulo, 0), Hoja(e, nodo::kSustantivo, 1, 0)})}, 1);
    TNodoEsp* q = a(Clausula(e, 1, 2, {sujeto}));
    EXPECT_EQ(PuntuarSujetoYObjeto(nullptr, e, sujeto, nullptr, BuscarVerboDeClausula(q), nullptr, nullptr, nullptr),
              1)
        << c.nombre;
    TNodoEsp* ahora = BuscarFraseNominalDeClausula(q);
    ASSERT_NE(ahora, nullptr);
    EXPECT_EQ(ahora->Padre, q);
    EXPECT_EQ(ahora->PrimerHijo->PrimerHijo->Siguiente->LecturaElegida, c.releida ? 1 : 0) << c.nombre;
    EXPECT_EQ(ObtenerTipoSemanticoDeNodo(ahora), c.releida ? 3 : 1) << c.nombre;
  }
}

// Candidate choice: Q's verb is reflexive through its dictionary "se" (with
// a clitic pair, Q has the person of its first clitic), P's is plain.
void PalabrasReflexivas(OracionEspanolaDePrueba& o, const std::string& inglesQ, uint8_t subQ, uint8_t cliticosQ,
                        const char* espanolP, uint8_t subP, uint8_t personaP) {
  o.Palabra("lava", {{.Letra = 'J',
                      .Subcategoria = subQ,
                      .Espanol = "lavarse",
                      .Ingles = inglesQ,
                      .Tiempo = 1,
                      .Persona = static_cast<uint8_t>(cliticosQ == 0 ? 3 : cliticosQ / 20),
                      .Ajustar = [cliticosQ](TLecturaEsp& l) {
                        l.EsPronominal = 1;
                        l.Cliticos = cliticosQ;
                      }}});
  o.Palabra("teme", {{.Letra = 'J', .Subcategoria = subP, .Espanol = espanolP, .Tiempo = 1, .Persona = personaP}});
}

// With a reflexive verb: Q of types 0-12 outside both groups against P of 13-15.
TEST(EleccionDeClausulaReflexiva, RuleForNeitherGroupWithAndWithoutTheFlag) {
  struct Caso {
    const char* nombre;
    uint8_t cliticosQ;
    const char* espanolP;
    uint8_t subQ, subP, personaP;
    bool sinBandera, conBandera;
  };
  for (const Caso& c : {
           Caso{"Q's first clitic is its own person", 2 * 20 + 0, "comer", 1, 1, 3, true, true},
           Caso{"P plain of subcategory 1", 0, "comer", 1, 1, 3, false, true},
           Caso{"P of subcategory 10, Q not", 0, "comer", 1, 10, 3, true, true},
           Caso{"both of subcategory 10", 0, "comer", 10, 10, 3, false, true},
           Caso{"P governs a que-clause in the third person", 0, "temer", 1, 8, 3, true, true},
           Caso{"the same verb in the first person", 0, "temer", 1, 8, 1, false, true},
           Caso{"P of subcategory 8 with a preposition", 0, "acordarse de", 1, 8, 3, true, true},
           Caso{"P of subcategory 8 without one", 0, "comer", 1, 8, 3, false, true},
       }) {
    OracionEspanolaDePrueba o;
    PalabrasReflexivas(o, "wash", c.subQ, c.cliticosQ, c.espanolP, c.subP, c.personaP);
    TRegGlobalEsp* e = o.Estado();
    Arboles a{e};
    TNodoEsp* q = a(Clausula(e, 8, 0));
    TNodoEsp* p = a(Clausula(e, 14, 1));
    EXPECT_EQ(ClausulaEsPreferible(nullptr, e, q, 0, p), c.sinBandera) << c.nombre;
    EXPECT_EQ(ClausulaEsPreferible(nullptr, e, q, 1, p), c.conBandera) << c.nombre;
  }
}

// "me caso": the clause whose only object is the verb's own reflexive clitic
// ("casar" + "me", "marry myself") yields to the clause of the pronominal
// verb the dictionary gives the same word ("casarse", "get married"); with
// an object phrase of its own the reflexive clause is another matter. The
// third person's "se" reads types 8 and 9 as well ("se casó": "he got
// married", not "he was married").
TEST(EleccionDeClausulaReflexiva, ThePronominalVerbOfTheWordBeatsItsReflexiveClitic) {
  for (const auto& [tipoReflexivo, conObjeto] :
       std::vector<std::pair<uint8_t, bool>>{{11, false}, {11, true}, {8, false}, {9, false}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("caso", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "casar", .Ingles = "marry", .Tiempo = 1,
                        .Persona = 1, .Ajustar = [](TLecturaEsp& l) { l.Clitico1 = 1; }},
                       {.Letra = 'J', .Subcategoria = 8, .Espanol = "casarse", .Ingles = "get married", .Tiempo = 1,
                        .Persona = 1, .Ajustar = [](TLecturaEsp& l) { l.EsPronominal = 1; }}});
    o.Palabra("hijo", {{.Letra = 'H', .Subcategoria = 8}});
    TRegGlobalEsp* e = o.Estado();
    Arboles a{e};
    TNodoEsp* pronominal = a(Clausula(e, 14, 0, {}, 1));
    std::vector<TNodoEsp*> objeto;
    if (conObjeto) objeto.push_back(Frase(e, nodo::kFrasePronominal, {Hoja(e, nodo::kSustantivo, 1)}, 3));
    TNodoEsp* reflexiva = a(Clausula(e, tipoReflexivo, 0, objeto, 0));
    EXPECT_EQ(ClausulaEsPreferible(nullptr, e, pronominal, 0, reflexiva), !conObjeto)
        << int(tipoReflexivo) << " " << conObjeto;
    EXPECT_EQ(ClausulaEsPreferible(nullptr, e, reflexiva, 0, pronominal), conObjeto)
        << int(tipoReflexivo) << " " << conObjeto;
  }
}

// With a reflexive verb and P of group B: a verb read with "one's" needs an object that says whose.
TEST(EleccionDeClausulaReflexiva, OnesNeedsADeterminedObject) {
  for (const auto& [ingles, preferida] : std::vector<std::pair<std::string, bool>>{{"wash one's hands", false},
                                                                                  {"wash", true}}) {
    OracionEspanolaDePrueba o;
    PalabrasReflexivas(o, ingles, 1, 0, "comer", 1, 3);
    TRegGlobalEsp* e = o.Estado();
    Arboles a{e};
    // P's subject is a thing, so the person rule does not decide first.
    TNodoEsp* q = a(Clausula(e, 2, 0));
    TNodoEsp* p = a(Clausula(e, 3, 1, {Frase(e, nodo::kFraseNominal, {Hoja(e, nodo::kSustantivo, 1)}, 1)}));
    EXPECT_EQ(ClausulaEsPreferible(nullptr, e, q, 0, p), preferida) << ingles;
  }
}

// Both of group A with a reflexive verb, the challenger having lost its verb: no counter to weigh, and
// no crash.
TEST(EleccionDeClausulaReflexiva, GroupARuleWithoutTheChallengersVerb) {
  OracionEspanolaDePrueba o;
  PalabrasReflexivas(o, "wash", 1, 0, "comer", 1, 3);
  TRegGlobalEsp* e = o.Estado();
  Arboles a{e};
  TNodoEsp* p = a(Clausula(e, 9, 0));
  BuscarVerboDeClausula(p)->PalabraReferencia = 0;
  TNodoEsp* q = a(Clausula(e, 1, -1));
  EXPECT_TRUE(ClausulaEsPreferible(nullptr, e, q, 0, p));
}

// Without reflexive verbs, both of group A: a relative reading of type 16 yields to a clause whose object is
// "preposition + article + que ...", except after "en" when the relative
// verb names no reference word.
TEST(EleccionDeClausula, RelativeHeadWithPrepositionAgainstType16) {
  struct Caso {
    const char* preposicion;
    int32_t referencia;
    bool prefiereQ;
  };
  for (const Caso& c : {Caso{"con", -1, true}, Caso{"en", -1, false}, Caso{"en", 0, true}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("habla", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "hablar", .Tiempo = 1, .Persona = 3}});
    o.Palabra(c.preposicion, {{.Letra = 'G'}});
    o.Palabra("el", {{.Letra = 'I', .Subcategoria = 1}});
    o.Palabra("que", {{.Letra = 'B', .Espanol = "que"}});
    o.Palabra("vivo", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "vivir", .Tiempo = 1, .Persona = 1}});
    TRegGlobalEsp* e = o.Estado();
    Arboles a{e};
    TNodoEsp* nombre = Hoja(e, nodo::kSustantivo, 2);
    nombre->Insertado = 1;
    TNodoEsp* verbo = Hoja(e, nodo::kVerbo, 4);
    verbo->PalabraReferencia = c.referencia;
    TNodoEsp* relativa = Con(e, nodo::kClausulaRelativa, {Hoja(e, nodo::kConjuncion, 3), Con(e, nodo::kClausula, {verbo})});
    TNodoEsp* grupo =
        Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kPreposicion, 1), Hoja(e, nodo::kArticulo, 2), nombre, relativa});
    TNodoEsp* q = a(Clausula(e, 1, 0, {Frase(e, nodo::kFrasePronominal, {grupo}, 1)}));
    TNodoEsp* p = a(Clausula(e, 16, 0));
    EXPECT_EQ(ClausulaEsPreferible(nullptr, e, q, 0, p), c.prefiereQ) << c.preposicion << " " << c.referencia;
  }
}

// The choice among candidates held in memo entries: a subject-first clause
// against the fronted-object reading of the same words. Its subject is
// re-read as a person inside the entry's tree (or the copy is dropped), the
// winner leaves its entry, and the chain with the loser is freed.
TEST(EleccionDeClausula, ReReadingInsideTheCandidateChain) {
  for (const auto& [restriccion, releida] : std::vector<std::pair<uint8_t, bool>>{{0, true}, {5, false}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("el", {{.Letra = 'I', .Subcategoria = 1}});
    o.Palabra("cura", {{.Letra = 'H', .Subcategoria = 1}, {.Letra = 'H', .Subcategoria = 8}});
    const uint8_t r = restriccion;
    o.Palabra("canta", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "cantar", .Tiempo = 1, .Persona = 3,
                         .Ajustar = [r](TLecturaEsp& l) { l.PrimerRasgo = r; }}});
    TRegGlobalEsp* e = o.Estado();
    auto elCura = [&] { return Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kArticulo, 0), Hoja(e, nodo::kSustantivo, 1)}); };
    TNodoEsp* sujetoPrimero = Clausula(e, 1, 2, {Frase(e, nodo::kFraseNominal, {elCura()}, 1)});
    TNodoEsp* objetoDelante = Clausula(e, 7, 2, {Frase(e, nodo::kFrasePronominal, {elCura()}, 1)});
    TEntradaMemo* cadena = nullptr;
    AgregarEntradaMemo(cadena, sujetoPrimero, 0, nullptr);
    AgregarEntradaMemo(cadena, objetoDelante, 0, nullptr);
    TNodoEsp* elegida = ElegirMejorClausula(nullptr, e, cadena);
    EXPECT_EQ(cadena, nullptr);
    ASSERT_EQ(elegida, sujetoPrimero) << int(restriccion);
    const TNodoEsp* sujeto = BuscarFraseNominalDeClausula(elegida);
    ASSERT_NE(sujeto, nullptr);
    EXPECT_EQ(sujeto->PrimerHijo->PrimerHijo->Siguiente->LecturaElegida, releida ? 1 : 0) << int(restriccion);
    LiberarListaDeNodos(e, elegida);
  }
}

}  // namespace
}  // namespace parlino
