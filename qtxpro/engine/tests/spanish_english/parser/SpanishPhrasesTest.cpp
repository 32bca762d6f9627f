// Noun phrases, prepositional phrases and the complements after a phrase on
// hand-built sentences, through the real noun-group recognizer.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/PrepositionalPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/parser/NounGroupRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserDriver.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/PronounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "testing/engine/LongSpanishPhrase.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::LecturaDePrueba;
using prueba::OracionEspanolaDePrueba;
using Palabras = std::vector<std::pair<std::string, LecturaDePrueba>>;

LecturaDePrueba Nombre(uint8_t numero, uint8_t genero, uint8_t subcategoria = 1) {
  return {.Letra = 'H', .Subcategoria = subcategoria, .GeneroDeForma = genero, .NumeroDeForma = numero};
}
LecturaDePrueba Pronombre(const char* forma) { return {.Letra = 'F', .Subcategoria = 1, .Espanol = forma}; }
LecturaDePrueba Articulo(uint8_t numero, uint8_t genero, uint8_t subcategoria = 1) {
  return {.Letra = 'I', .Subcategoria = subcategoria, .GeneroDeForma = genero, .NumeroDeForma = numero};
}
LecturaDePrueba Determinante(uint8_t numero, uint8_t genero) {
  return {.Letra = 'A', .Subcategoria = 2, .GeneroDeForma = genero, .NumeroDeForma = numero};
}
LecturaDePrueba Preposicion(const char* forma) { return {.Letra = 'G', .Espanol = forma}; }

const LecturaDePrueba kY{.Letra = 'B', .Subcategoria = 1, .Espanol = "y"};
const LecturaDePrueba kVerbo{.Letra = 'J', .Subcategoria = 9, .Tiempo = 1, .Persona = 3};
// A plural verb: "María duermen" is no clause, so the coordination goes on.
const LecturaDePrueba kVerboPlural{.Letra = 'J', .Subcategoria = 9, .Tiempo = 1, .Persona = 6};
const LecturaDePrueba kComa{.Letra = 'E', .Espanol = ","};
const LecturaDePrueba kLuego{.Letra = 'C', .Espanol = "luego"};

constexpr uint8_t N = nodo::kGrupoNominal;
constexpr uint8_t B = nodo::kConjuncion;
constexpr uint8_t G = nodo::kPreposicion;
constexpr uint8_t P = nodo::kFrasePreposicional;
constexpr uint8_t C = nodo::kComa;
constexpr uint8_t F = nodo::kPronombre;

std::vector<uint8_t> Hijos(const TNodoEsp* n) {
  std::vector<uint8_t> tipos;
  for (const TNodoEsp* h = n != nullptr ? n->PrimerHijo : nullptr; h != nullptr; h = h->Siguiente)
    tipos.push_back(h->Tipo);
  return tipos;
}

class FrasesEspanolas : public ::testing::Test {
 protected:
  void TearDown() override {
    LiberarListaDeNodos(o_.Estado(), frase_);
    LiberarTablasDeMemo(o_.Estado());
  }
  void Oracion(const Palabras& palabras) {
    for (const auto& [texto, lectura] : palabras) o_.Palabra(texto, {lectura});
    CrearTablasDeMemo(o_.Estado());
  }
  bool FraseNominal(const TArgumentosDeFraseNominal& a = {}, int32_t p = 0) {
    LiberarListaDeNodos(o_.Estado(), frase_);
    return ReconocerFraseNominalEspanola(nullptr, o_.Estado(), p, frase_, a);
  }

  OracionEspanolaDePrueba o_;
  TNodoEsp* frase_ = nullptr;
};

// Coordinated members merge their person; the phrase ends before a
// coordinator nothing joins, or at once without coordination.
TEST_F(FrasesEspanolas, CoordinatedMembersAndWhereThePhraseEnds) {
  struct Caso {
    const char* nombre;
    Palabras palabras;
    bool coordinar;
    std::vector<uint8_t> hijos;
    int32_t fin;
    uint8_t persona;
  };
  const std::vector<Caso> casos = {
      {"Juan y María", {{"Juan", Nombre(1, 1, 5)}, {"y", kY}, {"María", Nombre(1, 2, 5)}, {"duermen", kVerboPlural}},
       true, {N, B, N}, 3, 6},
      {"yo y tú", {{"yo", Pronombre("yo")}, {"y", kY}, {"t\xfa", Pronombre("t\xfa")}}, true, {F, B, F}, 3, 4},
      {"tú y él", {{"t\xfa", Pronombre("t\xfa")}, {"y", kY}, {"\xe9l", Pronombre("\xe9l")}}, true, {F, B, F}, 3, 5},
      {"Juan y María without coordination",
       {{"Juan", Nombre(1, 1, 5)}, {"y", kY}, {"María", Nombre(1, 2, 5)}}, false, {N}, 1, 3},
      {"Juan y luego: the coordinator is given back",
       {{"Juan", Nombre(1, 1, 5)}, {"y", kY}, {"luego", kLuego}, {"duerme", kVerbo}}, true, {N}, 1, 3},
      {"lo is never a member", {{"lo", Pronombre("lo")}, {"duerme", kVerbo}}, true, {}, -1, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionEspanolaDePrueba o;
    for (const auto& [texto, lectura] : c.palabras) o.Palabra(texto, {lectura});
    CrearTablasDeMemo(o.Estado());
    TArgumentosDeFraseNominal a;
    a.Coordinar = c.coordinar;
    TNodoEsp* frase = nullptr;
    EXPECT_EQ(ReconocerFraseNominalEspanola(nullptr, o.Estado(), 0, frase, a), c.fin >= 0);
    EXPECT_EQ(Hijos(frase), c.hijos);
    if (frase != nullptr) {
      EXPECT_EQ(frase->UltimaPalabra, c.fin);
      EXPECT_EQ(frase->Persona, c.persona);
    }
    LiberarListaDeNodos(o.Estado(), frase);
    LiberarTablasDeMemo(o.Estado());
  }
}

// After a coordinator, a clause with a subject of its own ends the phrase
// unless it stands as well with the members so far as its subject.
TEST_F(FrasesEspanolas, AClauseAfterTheCoordinatorIsProbedAgainWithTheMembersSoFar) {
  struct Caso {
    const char* nombre;
    bool marca;            // the first probe's clause has its own subject
    bool conMiembros;      // the second probe succeeds
    std::vector<uint8_t> hijos;
    int32_t fin;
  };
  static bool conMiembros = false;
  static bool marca = false;
  static int sujetos = 0;
  TServiciosDelAnalizador servicios = ServiciosPorDefecto();
  servicios.ReconocerClausulaTrasCoordinador = [](TArchivosDiccionario*, TRegGlobalEsp* e, int32_t p, int32_t,
                                                  TNodoEsp*, TNodoEsp*, TNodoEsp* sujeto, TNodoEsp*& c) {
    c = nullptr;
    if (p != 2) return false;
    if (sujeto != nullptr) {
      ++sujetos;
      if (sujeto->Persona != 3 || !conMiembros) return false;
    }
    c = CrearNodo(e, nodo::kClausula, 0);
    c->ConFraseNominal = marca ? 1 : 0;
    return true;
  };
  for (const Caso& c : {Caso{"no subject of its own: the phrase goes on", false, false, {N, B, N}, 3},
                        Caso{"its own subject, not with the members: ends", true, false, {N}, 1},
                        Caso{"its own subject, also with the members: goes on", true, true, {N, B, N}, 3}}) {
    SCOPED_TRACE(c.nombre);
    marca = c.marca;
    conMiembros = c.conMiembros;
    sujetos = 0;
    OracionEspanolaDePrueba o;
    o.Estado()->Servicios = &servicios;
    for (const auto& [texto, lectura] :
         Palabras{{"Juan", Nombre(1, 1, 5)}, {"y", kY}, {"Mar�a", Nombre(1, 2, 5)}, {"duermen", kVerboPlural}}) {
      o.Palabra(texto, {lectura});
    }
    CrearTablasDeMemo(o.Estado());
    TNodoEsp* frase = nullptr;
    ASSERT_TRUE(ReconocerFraseNominalEspanola(nullptr, o.Estado(), 0, frase, {}));
    EXPECT_EQ(Hijos(frase), c.hijos);
    EXPECT_EQ(frase->UltimaPalabra, c.fin);
    EXPECT_EQ(sujetos, c.marca ? 1 : 0) << "the second probe runs only after a clause with its own subject";
    LiberarListaDeNodos(o.Estado(), frase);
    LiberarTablasDeMemo(o.Estado());
  }
}

TEST_F(FrasesEspanolas, ListModeTakesAnABeforeEveryMember) {
  Oracion({{"a", Preposicion("a")}, {"Juan", Nombre(1, 1, 5)}, {"y", kY}, {"a", Preposicion("a")},
           {"María", Nombre(1, 2, 5)}, {"y", kY}, {"Pedro", Nombre(1, 1, 5)}});
  TArgumentosDeFraseNominal lista;
  lista.ModoLista = true;
  ASSERT_TRUE(FraseNominal(lista));
  // Without its own "a" the third name is not a member.
  EXPECT_EQ(Hijos(frase_), (std::vector<uint8_t>{G, N, B, G, N}));
  EXPECT_EQ(frase_->UltimaPalabra, 5);
  // Outside list mode a personal "a" with no relative clause after it is no phrase.
  EXPECT_FALSE(FraseNominal());
}

// After an "a" in list mode, an object clitic that can also be an article
// opens the noun group ("a los perros"); only a pronoun of its own ("a
// ellos") is a pronoun member.
TEST(FrasesEspanolasEnLista, AnObjectCliticAfterAIsNoPronounMember) {
  struct Caso {
    const char* forma;
    bool articulo;  // the word can also be an article
    std::vector<uint8_t> hijos;
    int32_t fin;
  };
  for (const Caso& c : {Caso{"los", true, {G, N}, 3}, Caso{"ellos", false, {G, F}, 2}}) {
    SCOPED_TRACE(c.forma);
    OracionEspanolaDePrueba o;
    o.Palabra("a", {Preposicion("a")});
    if (c.articulo) {
      o.Palabra(c.forma, {Pronombre(c.forma), Articulo(2, 1)});
    } else {
      o.Palabra(c.forma, {Pronombre(c.forma)});
    }
    o.Palabra("perros", {Nombre(2, 1)});
    CrearTablasDeMemo(o.Estado());
    TArgumentosDeFraseNominal lista;
    lista.ModoLista = true;
    TNodoEsp* frase = nullptr;
    ASSERT_TRUE(ReconocerFraseNominalEspanola(nullptr, o.Estado(), 0, frase, lista));
    EXPECT_EQ(Hijos(frase), c.hijos);
    EXPECT_EQ(frase->UltimaPalabra, c.fin);
    LiberarListaDeNodos(o.Estado(), frase);
    LiberarTablasDeMemo(o.Estado());
  }
}

TEST_F(FrasesEspanolas, DeterminerTypeOfThePhrase) {
  const std::vector<std::pair<LecturaDePrueba, int32_t>> casos = {
      {Articulo(2, 1, 1), 2}, {Articulo(2, 1, 2), 1}, {Determinante(2, 1), 3}};
  for (const auto& [determinante, tipo] : casos) {
    SCOPED_TRACE(tipo);
    OracionEspanolaDePrueba o;
    o.Palabra("los", {determinante});
    o.Palabra("perros", {Nombre(2, 1)});
    TNodoEsp* frase = nullptr;
    ASSERT_TRUE(ReconocerFraseNominalEspanola(nullptr, o.Estado(), 0, frase, {}));
    EXPECT_EQ(ObtenerTipoDeDeterminanteDeFrase(o.Estado(), frase), tipo);
    LiberarListaDeNodos(o.Estado(), frase);
  }
  Oracion({{"perros", Nombre(2, 1)}});
  ASSERT_TRUE(FraseNominal());
  EXPECT_EQ(ObtenerTipoDeDeterminanteDeFrase(o_.Estado(), frase_), 0);
}

// A repeated call is answered from the memo, in test-only mode too, even
// after the words changed under it.
TEST_F(FrasesEspanolas, ARepeatedCallIsAnsweredFromTheMemo) {
  Oracion({{"Juan", Nombre(1, 1, 5)}, {"y", kY}, {"María", Nombre(1, 2, 5)}});
  TArgumentosDeFraseNominal prueba;
  prueba.SoloPrueba = true;
  ASSERT_TRUE(FraseNominal(prueba));
  EXPECT_EQ(frase_, nullptr);
  o_.Decidir(2, 'J', 0);
  ASSERT_TRUE(FraseNominal());
  EXPECT_EQ(Hijos(frase_), (std::vector<uint8_t>{N, B, N}));
}

// A phrase answered from the memo hangs on the caller's context node A,
// whichever of the two phrase recognizers is asked.
TEST_F(FrasesEspanolas, AMemoCopyTakesContextNodeAAsItsParent) {
  Oracion({{"la", Articulo(1, 2)}, {"casa", Nombre(1, 2)}});
  TNodoPropio contexto(o_.Estado(), CrearNodo(o_.Estado(), nodo::kClausula, 0));
  TArgumentosDeFraseNominal a;
  a.ContextoA = contexto.get();
  ASSERT_TRUE(FraseNominal(a));
  ASSERT_TRUE(FraseNominal(a));
  EXPECT_EQ(frase_->Padre, contexto.get());
  TArgumentosDeFrasePronominal b;
  b.ContextoA = contexto.get();
  uint8_t directo = 0;
  for (int vez = 0; vez < 2; ++vez) {
    LiberarListaDeNodos(o_.Estado(), frase_);
    ASSERT_TRUE(ReconocerFrasePronominalEspanola(nullptr, o_.Estado(), 0, directo, frase_, b));
  }
  EXPECT_EQ(frase_->Padre, contexto.get());
}

// The driver's two calls of the noun phrase: at the start of a pass members
// are coordinated, after "como" they are not; the analysis root is the
// phrase's context node A.
TEST_F(FrasesEspanolas, TheDriversNounPhraseCalls) {
  Oracion({{"Juan", Nombre(1, 1, 5)}, {"y", kY}, {"Maria", Nombre(1, 2, 5)}});
  TNodoPropio raiz(o_.Estado(), CrearNodo(o_.Estado(), nodo::kRaiz, 0));
  const auto& s = ServiciosPorDefecto();
  for (const uint8_t llamada : {uint8_t{2}, uint8_t{1}, uint8_t{1}}) {
    LiberarListaDeNodos(o_.Estado(), frase_);
    ASSERT_TRUE(s.ReconocerFraseNominal(nullptr, o_.Estado(), 0, 0, llamada, raiz.get(), frase_));
    EXPECT_EQ(Hijos(frase_), llamada == 2 ? (std::vector<uint8_t>{N, B, N}) : std::vector<uint8_t>{N});
  }
  EXPECT_EQ(frase_->Padre, raiz.get()) << "a memo copy";
}

// What follows a noun phrase: a phrase after a determined one nests in it,
// after an undetermined one it stays beside it; "a" and "para" + a person
// end the complements.
TEST_F(FrasesEspanolas, ComplementsNestAfterADeterminedPhrase) {
  const LecturaDePrueba de = Preposicion("de");
  struct Caso {
    const char* nombre;
    Palabras palabras;
    std::vector<uint8_t> hijos;
    std::vector<uint8_t> nietos;  // of the first prepositional phrase
  };
  const std::vector<Caso> casos = {
      {"la casa de la madre de Juan",
       {{"la", Articulo(1, 2)}, {"casa", Nombre(1, 2)}, {"de", de}, {"la", Articulo(1, 2)},
        {"madre", Nombre(1, 2, 5)}, {"de", de}, {"Juan", Nombre(1, 1, 5)}},
       {N, P},
       {G, N, P}},
      {"una casa de madera de pino",
       {{"una", Articulo(1, 2, 2)}, {"casa", Nombre(1, 2)}, {"de", de}, {"madera", Nombre(1, 2)},
        {"de", de}, {"pino", Nombre(1, 1)}},
       {N, P, P},
       {G, N}},
      {"la casa a Pedro",
       {{"la", Articulo(1, 2)}, {"casa", Nombre(1, 2)}, {"a", Preposicion("a")}, {"Pedro", Nombre(1, 1, 5)}},
       {N},
       {}},
      {"la casa para él",
       {{"la", Articulo(1, 2)}, {"casa", Nombre(1, 2)}, {"para", Preposicion("para")},
        {"\xe9l", {.Letra = 'F', .Subcategoria = 2, .Espanol = "\xe9l"}}},
       {N},
       {}},
      {"la casa para la casa",
       {{"la", Articulo(1, 2)}, {"casa", Nombre(1, 2)}, {"para", Preposicion("para")},
        {"la", Articulo(1, 2)}, {"casa", Nombre(1, 2)}},
       {N, P},
       {G, N}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionEspanolaDePrueba o;
    for (const auto& [texto, lectura] : c.palabras) o.Palabra(texto, {lectura});
    CrearTablasDeMemo(o.Estado());
    TNodoEsp* frase = nullptr;
    ASSERT_TRUE(ReconocerFraseNominalEspanola(nullptr, o.Estado(), 0, frase, {}));
    EXPECT_EQ(Hijos(frase), c.hijos);
    const TNodoEsp* primera = frase->PrimerHijo->Siguiente;
    EXPECT_EQ(Hijos(primera), c.nietos);
    LiberarListaDeNodos(o.Estado(), frase);
    LiberarTablasDeMemo(o.Estado());
  }
}

TEST_F(FrasesEspanolas, ALeadingCommaKeepsTheClosingOne) {
  Oracion({{",", kComa}, {"a", Preposicion("a")}, {"Juan", Nombre(1, 1, 5)}, {",", kComa}, {"duerme", kVerbo}});
  TNodoEsp* frase = nullptr;
  ASSERT_TRUE(ReconocerFrasePreposicional(nullptr, o_.Estado(), 0, {}, frase));
  EXPECT_EQ(Hijos(frase), (std::vector<uint8_t>{C, G, N, C}));
  EXPECT_EQ(frase->UltimaPalabra, 4);
  LiberarListaDeNodos(o_.Estado(), frase);
}

// After a leading comma, an "a" that opens a clause whose verb carries its
// own clitic (", a Juan me veo") is no phrase; a clause without the clitic
// lets the phrase stand for a caller with a context node that takes it.
TEST_F(FrasesEspanolas, ALeadingCommaBeforeAClauseWithItsOwnClitic) {
  TServiciosDelAnalizador servicios = ServiciosPorDefecto();
  servicios.ReconocerClausula = [](TArchivosDiccionario*, TRegGlobalEsp* e, int32_t p, int32_t, TNodoEsp*,
                                   TNodoEsp*& c) {
    c = nullptr;
    if (p != 1) return false;
    c = CrearNodo(e, nodo::kClausula, 0);
    AgregarHijo(c, CrearNodoVerbo(e, 4, 0, 0));
    return true;
  };
  for (const auto& [clitico, segunda] : {std::pair{uint8_t{1}, false}, std::pair{uint8_t{0}, false},
                                         std::pair{uint8_t{1}, true}, std::pair{uint8_t{0}, true}}) {
    SCOPED_TRACE(int(clitico));
    SCOPED_TRACE(segunda ? "the second no-decision flag" : "the first no-decision flag");
    OracionEspanolaDePrueba o;
    o.Estado()->Servicios = &servicios;
    LecturaDePrueba veo{.Letra = 'J', .Subcategoria = 1, .Tiempo = 1, .Persona = 1};
    veo.Ajustar = [c = clitico](TLecturaEsp& l) { l.Clitico1 = c; };
    for (const auto& [texto, lectura] :
         Palabras{{",", kComa}, {"a", Preposicion("a")}, {"Juan", Nombre(1, 1, 5)}, {"me", Pronombre("me")},
                  {"veo", veo}}) {
      o.Palabra(texto, {lectura});
    }
    CrearTablasDeMemo(o.Estado());
    TNodoEsp* contexto = CrearNodo(o.Estado(), nodo::kClausula, 0);
    TArgumentosDeFrasePreposicional a;
    a.Contexto = contexto;
    a.SinDecision = !segunda;
    a.SinDecisionB = segunda;
    TNodoEsp* frase = nullptr;
    EXPECT_EQ(ReconocerFrasePreposicional(nullptr, o.Estado(), 0, a, frase), clitico == 0);
    EXPECT_EQ(frase == nullptr, clitico != 0);
    LiberarListaDeNodos(o.Estado(), frase);
    LiberarListaDeNodos(o.Estado(), contexto);
    LiberarTablasDeMemo(o.Estado());
  }
}

// An infinitive after the preposition is its object: "para" reads
// "in order" before it, and a second infinitive after "y" joins the phrase.
TEST_F(FrasesEspanolas, AnInfinitiveClauseIsThePrepositionsObject) {
  const LecturaDePrueba infinitivo{.Letra = 'J', .Subcategoria = 1, .Ingles = "eat"};
  for (const auto& [preposicion, ingles] : {std::pair{"para", "in order"}, std::pair{"sin", "without"}}) {
    SCOPED_TRACE(preposicion);
    OracionEspanolaDePrueba o;
    for (const auto& [texto, lectura] :
         Palabras{{preposicion, {.Letra = 'G', .Espanol = preposicion, .Ingles = "for"}}, {"comer", infinitivo},
                  {"y", kY}, {"beber", infinitivo}}) {
      o.Palabra(texto, {lectura});
    }
    if (std::string(preposicion) == "sin") o.Lectura(0, 0).FormaInglesa.AssignPChar("without");
    CrearTablasDeMemo(o.Estado());
    TNodoEsp* frase = nullptr;
    ASSERT_TRUE(ReconocerFrasePreposicional(nullptr, o.Estado(), 0, {}, frase));
    EXPECT_EQ(Hijos(frase), (std::vector<uint8_t>{G, nodo::kClausulaInfinitiva, B, nodo::kClausulaInfinitiva}));
    EXPECT_STREQ(LecturaDePalabra(o.Estado(), 0, 0)->FormaInglesa.Data, ingles);
    LiberarListaDeNodos(o.Estado(), frase);
    LiberarTablasDeMemo(o.Estado());
  }
}

// An infinitive is first a clause member, before any noun reading of it;
// with clause members refused it is a bare verb member (a concept, third
// person); clause members are coordinated even where noun-phrase members
// are not.
TEST_F(FrasesEspanolas, InfinitiveMembers) {
  const LecturaDePrueba infinitivo{.Letra = 'J', .Subcategoria = 1, .Ingles = "sing"};
  struct Caso {
    const char* nombre;
    int32_t inicio;
    bool coordinar, sinClausulas;
    std::vector<uint8_t> hijos;
  };
  const std::vector<Caso> casos = {
      {"cantar y bailar", 0, true, false, {nodo::kClausulaInfinitiva, B, nodo::kClausulaInfinitiva}},
      {"cantar y bailar, no coordination", 0, false, false,
       {nodo::kClausulaInfinitiva, B, nodo::kClausulaInfinitiva}},
      {"cantar, no clause members: its noun reading", 0, false, true, {N}},
      {"bailar, no clause members", 2, false, true, {nodo::kVerbo}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionEspanolaDePrueba o;
    o.Palabra("cantar", {Nombre(1, 1), infinitivo});
    o.Palabra("y", {kY});
    o.Palabra("bailar", {infinitivo});
    CrearTablasDeMemo(o.Estado());
    TArgumentosDeFraseNominal a;
    a.Coordinar = c.coordinar;
    a.SinClausulas = c.sinClausulas;
    TNodoEsp* frase = nullptr;
    ASSERT_TRUE(ReconocerFraseNominalEspanola(nullptr, o.Estado(), c.inicio, frase, a));
    EXPECT_EQ(Hijos(frase), c.hijos);
    const TNodoEsp* miembro = frase->PrimerHijo;
    EXPECT_EQ(miembro->Persona, 3);
    EXPECT_EQ(miembro->Genero, 1);
    EXPECT_EQ(miembro->TipoSemantico, c.hijos.front() == N ? 1 : 2);
    LiberarListaDeNodos(o.Estado(), frase);
    LiberarTablasDeMemo(o.Estado());
  }
}

int deshechasElYo = 0;
bool ContarDeshechas(TRegGlobalEsp*, int32_t) {
  ++deshechasElYo;
  return false;
}

// "el yo" read as one noun is taken apart after any preposition, not only
// after "a".
TEST_F(FrasesEspanolas, ElYoIsTakenApartAfterAnyPreposition) {
  TServiciosDelAnalizador servicios = ServiciosPorDefecto();
  servicios.DeshacerExpresionDePalabra = ContarDeshechas;
  for (const char* preposicion : {"a", "de"}) {
    SCOPED_TRACE(preposicion);
    OracionEspanolaDePrueba o;
    o.Palabra(preposicion, {Preposicion(preposicion)});
    LecturaDePrueba elYo = Nombre(1, 1);
    elYo.Espanol = "el yo";
    elYo.PalabrasExtra = 1;
    o.Palabra("el", {elYo});
    o.Palabra("yo", {Pronombre("yo")});
    o.Estado()->Servicios = &servicios;
    CrearTablasDeMemo(o.Estado());
    deshechasElYo = 0;
    TNodoEsp* frase = nullptr;
    ReconocerFrasePreposicional(nullptr, o.Estado(), 0, {}, frase);
    EXPECT_EQ(deshechasElYo, 1);
    LiberarListaDeNodos(o.Estado(), frase);
    LiberarTablasDeMemo(o.Estado());
  }
}

// In a clause, the member after a coordinator is looked for as the first
// one was: a clause first ("con pan y comer", "comer" also a noun).
TEST_F(FrasesEspanolas, InAClauseTheNextMemberMayBeAClause) {
  const LecturaDePrueba infinitivo{.Letra = 'J', .Subcategoria = 1, .Ingles = "eat"};
  for (const bool modoClausula : {false, true}) {
    SCOPED_TRACE(modoClausula);
    OracionEspanolaDePrueba o;
    o.Palabra("con", {Preposicion("con")});
    o.Palabra("pan", {Nombre(1, 1)});
    o.Palabra("y", {kY});
    o.Palabra("comer", {Nombre(1, 1), infinitivo});
    CrearTablasDeMemo(o.Estado());
    TArgumentosDeFrasePreposicional a;
    a.ModoClausula = modoClausula;
    TNodoEsp* frase = nullptr;
    ASSERT_TRUE(ReconocerFrasePreposicional(nullptr, o.Estado(), 0, a, frase));
    EXPECT_EQ(Hijos(frase), (std::vector<uint8_t>{G, N, B, modoClausula ? nodo::kClausulaInfinitiva : N}));
    EXPECT_EQ(frase->UltimaPalabra, 4);
    LiberarListaDeNodos(o.Estado(), frase);
    LiberarTablasDeMemo(o.Estado());
  }
}

// "a el" written apart before an infinitive: preposition, article, clause.
TEST_F(FrasesEspanolas, AnArticleBeforeAnInfinitiveAfterA) {
  Oracion({{"a", Preposicion("a")},
           {"el", Articulo(1, 1)},
           {"comer", {.Letra = 'J', .Subcategoria = 1, .Ingles = "eat"}}});
  TNodoEsp* frase = nullptr;
  ASSERT_TRUE(ReconocerFrasePreposicional(nullptr, o_.Estado(), 0, {}, frase));
  EXPECT_EQ(Hijos(frase), (std::vector<uint8_t>{G, nodo::kArticulo, nodo::kClausulaInfinitiva}));
  EXPECT_EQ(frase->UltimaPalabra, 3);
  LiberarListaDeNodos(o_.Estado(), frase);
}

// An adverb read as a multi-word expression after the preposition ("con
// cuidado extremo" as one adverb): its words are taken apart, and the noun
// group that then starts there is the object.
TEST_F(FrasesEspanolas, AnAdverbExpressionIsTakenApartForANounGroup) {
  static int32_t deshecha = -1;
  // The split leaves a noun reading; a split that cannot be made leaves the
  // adverb.
  const auto separar = [](TRegGlobalEsp* e, int32_t palabra) {
    deshecha = palabra;
    TLecturaEsp* l = LecturaDePalabra(e, palabra, 0);
    l->ParteDeOracion = static_cast<uint8_t>('H' - 'A');
    l->Subcategoria = 1;
    l->LongitudDeExpresion = 0;
    return true;
  };
  const auto noSepara = [](TRegGlobalEsp*, int32_t palabra) {
    deshecha = palabra;
    return false;
  };
  for (const bool separa : {true, false}) {
    SCOPED_TRACE(separa);
    TServiciosDelAnalizador servicios = ServiciosPorDefecto();
    if (separa) {
      servicios.DeshacerExpresionDePalabra = separar;
    } else {
      servicios.DeshacerExpresionDePalabra = noSepara;
    }
    deshecha = -1;
    OracionEspanolaDePrueba o;
    o.Estado()->Servicios = &servicios;
    o.Palabra("con", {Preposicion("con")});
    o.Palabra("cuidado", {{.Letra = 'C', .Espanol = "cuidado extremo", .PalabrasExtra = 1}});
    o.Palabra("extremo", {{.Letra = 'C'}});
    CrearTablasDeMemo(o.Estado());
    TNodoEsp* frase = nullptr;
    EXPECT_EQ(ReconocerFrasePreposicional(nullptr, o.Estado(), 0, {}, frase), separa);
    EXPECT_EQ(deshecha, 1);
    if (separa) {
      EXPECT_EQ(Hijos(frase), (std::vector<uint8_t>{G, N}));
    }
    LiberarListaDeNodos(o.Estado(), frase);
    LiberarTablasDeMemo(o.Estado());
  }
}

// "a el" written apart with a noun phrase and the infinitive clause it
// belongs to: article, phrase and clause stand in the phrase; without the
// clause "el" is an ordinary article, and before a personal pronoun nothing
// else is tried.
TEST_F(FrasesEspanolas, AnArticleNounPhraseAndClauseAfterA) {
  const LecturaDePrueba comer{.Letra = 'J', .Subcategoria = 1, .Ingles = "eat"};
  const LecturaDePrueba yo{.Letra = 'F', .Subcategoria = 1, .Espanol = "yo"};
  const LecturaDePrueba a = Preposicion("a");
  const LecturaDePrueba el = Articulo(1, 1);
  constexpr uint8_t I = nodo::kArticulo;
  constexpr uint8_t NP = nodo::kFraseNominal;
  constexpr uint8_t CL = nodo::kClausulaInfinitiva;
  struct Caso {
    const char* nombre;
    Palabras palabras;
    std::vector<uint8_t> hijos;  // empty: no phrase
    int32_t fin;
  };
  const std::vector<Caso> casos = {
      {"a el Juan comer", {{"a", a}, {"el", el}, {"Juan", Nombre(1, 1, 5)}, {"comer", comer}}, {G, I, NP, CL}, 4},
      {"a el Juan", {{"a", a}, {"el", el}, {"Juan", Nombre(1, 1, 5)}}, {G, N}, 3},
      // The second phrase is no pronoun phrase of the clause's verb: the
      // article reading stands.
      {"a el Juan Pedro comer",
       {{"a", a}, {"el", el}, {"Juan", Nombre(1, 1, 5)}, {"Pedro", Nombre(1, 1, 5)}, {"comer", comer}}, {G, N}, 3},
      {"a el yo comer", {{"a", a}, {"el", el}, {"yo", yo}, {"comer", comer}}, {G, I, NP, CL}, 4},
      {"a el yo", {{"a", a}, {"el", el}, {"yo", yo}}, {}, -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionEspanolaDePrueba o;
    for (const auto& [texto, lectura] : c.palabras) o.Palabra(texto, {lectura});
    CrearTablasDeMemo(o.Estado());
    TNodoEsp* frase = nullptr;
    EXPECT_EQ(ReconocerFrasePreposicional(nullptr, o.Estado(), 0, {}, frase), !c.hijos.empty());
    EXPECT_EQ(Hijos(frase), c.hijos);
    if (frase != nullptr) {
      EXPECT_EQ(frase->UltimaPalabra, c.fin);
    }
    LiberarListaDeNodos(o.Estado(), frase);
    LiberarTablasDeMemo(o.Estado());
  }
}

// A type-2 infinitive clause that carries the complete mark gives way to a
// reduced-clause reading of the same words; without the mark it stays.
TEST_F(FrasesEspanolas, ACompleteTypeTwoClauseIsReadAgain) {
  for (const bool completa : {false, true}) {
    SCOPED_TRACE(completa);
    OracionEspanolaDePrueba o;
    // Readings for the plain (group 1) and the reduced (group 2) patterns.
    o.Palabra("comer", {{.Letra = 'J', .Subcategoria = 1, .Ingles = "eat"},
                        {.Letra = 'J', .Subcategoria = 9, .Ingles = "eat"}});
    CrearTablasDeMemo(o.Estado());
    TNodoEsp* clausula = nullptr;
    ASSERT_TRUE(ReconocerClausulaTrasPreposicion(nullptr, o.Estado(), 0, false, 1, nullptr, clausula));
    ASSERT_EQ(clausula->TipoDePatron, 2);
    LiberarListaDeNodos(o.Estado(), clausula);
    if (completa) {
      // The remembered clause is what a later call gets back.
      TPosicionMemo* memo = BuscarEntradaDeMemoPorPosicion(o.Estado()->Memos[9], 0);
      ASSERT_NE(memo, nullptr);
      for (TEntradaMemo* m = memo->Entradas; m != nullptr; m = m->Siguiente) {
        if (m->Resultado != nullptr && m->Resultado->TipoDePatron == 2) m->Resultado->ConFraseNominal = 1;
      }
    }
    ASSERT_TRUE(ReconocerClausulaTrasPreposicion(nullptr, o.Estado(), 0, false, 1, nullptr, clausula));
    EXPECT_EQ(clausula->TipoDePatron, completa ? 14 : 2);
    LiberarListaDeNodos(o.Estado(), clausula);
    LiberarTablasDeMemo(o.Estado());
  }
}

// Relative heads that start at the preposition itself ("en el cual vive",
// "de lo que dijo"): their nodes become the phrase's own children; after
// "lo que" / "lo cual" a plain clause one word further on takes the
// relative clause's place (after its "que"), when there is one.
TEST_F(FrasesEspanolas, ARelativeHeadAtThePreposition) {
  static int32_t clausulaEn = -1;
  TServiciosDelAnalizador servicios = ServiciosPorDefecto();
  // The head: preposition, relative word(s), implicit head, relative clause
  // of "que" or "cual" and the verb.
  servicios.ReconocerRelativoConPreposicion = [](TArchivosDiccionario*, TRegGlobalEsp* e, int32_t& p,
                                                 TEstadoDeGrupoNominal& g) {
    if (LecturaDePalabra(e, p, 0)->ParteDeOracion != 'G' - 'A') return false;
    const int32_t n = ContarPalabrasDeTabla(e);
    AgregarHijo(g.Grupo, CrearHojaDePalabra(e, nodo::kPreposicion, p, 0));
    const bool loQue = n == 4;
    AgregarHijo(g.Grupo, CrearHojaDePalabra(e, loQue ? nodo::kArticulo : nodo::kPronombre, p + 1, 0));
    TNodoEsp* cabeza = CrearNodo(e, nodo::kSustantivo, 0);
    cabeza->Implicito = 1;
    AgregarHijo(g.Grupo, cabeza);
    TNodoEsp* relativa = CrearNodo(e, nodo::kClausulaRelativa, 0);
    relativa->PrimeraPalabra = loQue ? p + 2 : p + 1;
    if (loQue) AgregarHijo(relativa, CrearHojaDePalabra(e, nodo::kConjuncion, p + 2, 0));
    AgregarHijo(relativa, CrearNodoVerbo(e, n - 1, 0, 0));
    relativa->UltimaPalabra = n;
    AgregarHijo(g.Grupo, relativa);
    p = n;
    return true;
  };
  servicios.ReconocerClausula = [](TArchivosDiccionario*, TRegGlobalEsp* e, int32_t p, int32_t, TNodoEsp*,
                                   TNodoEsp*& c) {
    c = nullptr;
    if (p != clausulaEn) return false;
    c = CrearNodo(e, nodo::kClausula, 0);
    c->PrimeraPalabra = p;
    AgregarHijo(c, CrearNodoVerbo(e, p, 0, 0));
    c->UltimaPalabra = p + 1;
    return true;
  };
  const LecturaDePrueba dijo{.Letra = 'J', .Subcategoria = 1, .Tiempo = 3, .Persona = 3};
  const LecturaDePrueba que{.Letra = 'B', .Subcategoria = 2, .Espanol = "que"};
  const Palabras enElCual{{"en", Preposicion("en")},
                          {"el cual", {.Letra = 'F', .Subcategoria = 5, .Espanol = "el cual"}},
                          {"vive", dijo}};
  const Palabras deLoQue{
      {"de", Preposicion("de")}, {"lo", {.Letra = 'I', .Espanol = "lo"}}, {"que", que}, {"dijo", dijo}};
  const Palabras deLoCual{{"de", Preposicion("de")},
                          {"lo cual", {.Letra = 'F', .Subcategoria = 1, .Espanol = "lo cual"}},
                          {"dijo", dijo}};
  constexpr uint8_t R = nodo::kClausulaRelativa;
  constexpr uint8_t H = nodo::kSustantivo;
  struct Caso {
    const char* nombre;
    Palabras palabras;
    int32_t clausulaEn;
    std::vector<uint8_t> hijos;
    uint8_t cuarto;                   // kind of the fourth child
    std::vector<uint8_t> hijosDelCuarto;
  };
  const std::vector<Caso> casos = {
      {"en el cual vive", enElCual, -1, {G, F, H, R}, R, {nodo::kVerbo}},
      {"de lo que dijo, a plain clause", deLoQue, 3, {G, nodo::kArticulo, H, R}, R, {B, nodo::kClausula}},
      {"de lo que dijo, none", deLoQue, -1, {G, nodo::kArticulo, H, R}, R, {B, nodo::kVerbo}},
      {"de lo cual dijo, a plain clause", deLoCual, 2, {G, F, H, nodo::kClausula}, nodo::kClausula, {nodo::kVerbo}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    clausulaEn = c.clausulaEn;
    OracionEspanolaDePrueba o;
    o.Estado()->Servicios = &servicios;
    for (const auto& [texto, lectura] : c.palabras) o.Palabra(texto, {lectura});
    CrearTablasDeMemo(o.Estado());
    TNodoEsp* contexto = CrearNodo(o.Estado(), nodo::kClausula, 0);
    TArgumentosDeFrasePreposicional a;
    a.Contexto = contexto;
    TNodoEsp* frase = nullptr;
    ASSERT_TRUE(ReconocerFrasePreposicional(nullptr, o.Estado(), 0, a, frase));
    EXPECT_EQ(Hijos(frase), c.hijos);
    const TNodoEsp* cuarto = frase->PrimerHijo->Siguiente->Siguiente->Siguiente;
    EXPECT_EQ(cuarto->Tipo, c.cuarto);
    EXPECT_EQ(Hijos(cuarto), c.hijosDelCuarto);
    EXPECT_EQ(frase->UltimaPalabra, static_cast<int32_t>(c.palabras.size()));
    LiberarListaDeNodos(o.Estado(), frase);
    LiberarListaDeNodos(o.Estado(), contexto);
    LiberarTablasDeMemo(o.Estado());
  }
}

// A multi-word preposition whose entry rules out a pronoun or a noun group:
// its words go back unless another reading of it stands in.
TEST_F(FrasesEspanolas, AMultiWordPrepositionThatTakesNoObjectIsUndone) {
  static int32_t deshecha = -1;
  TServiciosDelAnalizador servicios = ServiciosPorDefecto();
  servicios.DeshacerExpresionDePalabra = [](TRegGlobalEsp*, int32_t palabra) {
    deshecha = palabra;
    return true;
  };
  const LecturaDePrueba expresion{.Letra = 'G', .Espanol = "junto a", .Genero = 4, .PalabrasExtra = 1};
  const LecturaDePrueba simple{.Letra = 'G', .Espanol = "junto a", .PalabrasExtra = 1};
  struct Caso {
    const char* nombre;
    std::vector<LecturaDePrueba> preposicion;
    LecturaDePrueba objeto;
    bool exito;
  };
  for (const Caso& c : {Caso{"pronoun", {expresion}, {.Letra = 'F', .Subcategoria = 2, .Espanol = "\xe9l"}, false},
                        Caso{"noun group", {expresion}, Nombre(1, 1, 5), false},
                        Caso{"noun group, plain reading too", {expresion, simple}, Nombre(1, 1, 5), true}}) {
    SCOPED_TRACE(c.nombre);
    deshecha = -1;
    OracionEspanolaDePrueba o;
    o.Estado()->Servicios = &servicios;
    if (c.preposicion.size() == 1) {
      o.Palabra("junto a", {c.preposicion[0]});
    } else {
      o.Palabra("junto a", {c.preposicion[0], c.preposicion[1]});
    }
    o.Palabra("Juan", {c.objeto});
    CrearTablasDeMemo(o.Estado());
    TNodoEsp* frase = nullptr;
    EXPECT_EQ(ReconocerFrasePreposicional(nullptr, o.Estado(), 0, {}, frase), c.exito);
    EXPECT_EQ(deshecha, c.exito ? -1 : 0);
    if (c.exito) {
      EXPECT_EQ(frase->PrimerHijo->LecturaElegida, 1);
    }
    LiberarListaDeNodos(o.Estado(), frase);
    LiberarTablasDeMemo(o.Estado());
  }
}

// A "mismo" agreeing with the member right after it stresses it and
// carries the English reflexive of the member; one that does not agree, or
// follows a time word ("hoy mismo"), is left to the rest of the sentence.
TEST_F(FrasesEspanolas, AnEmphaticMismoAfterTheMember) {
  auto mismo = [](uint8_t numero, uint8_t genero) {
    return LecturaDePrueba{.Letra = 'A', .Subcategoria = 2, .Espanol = "mismo", .GeneroDeForma = genero,
                           .NumeroDeForma = numero};
  };
  const LecturaDePrueba hoy{.Letra = 'H', .Subcategoria = 3, .Espanol = "hoy", .RasgoDeSubcategoria = 3,
                            .Ajustar = [](TLecturaEsp& l) { l.MarcaDeTiempo = 1; }};
  constexpr uint8_t A = nodo::kAdjetivo;
  struct Caso {
    const char* nombre;
    Palabras palabras;
    std::vector<uint8_t> hijos;
    const char* ingles;
  };
  const std::vector<Caso> casos = {
      {"yo mismo", {{"yo", Pronombre("yo")}, {"mismo", mismo(1, 1)}}, {F, A}, "myself"},
      {"yo misma", {{"yo", Pronombre("yo")}, {"misma", mismo(1, 2)}}, {F, A}, "myself"},
      {"ella misma", {{"ella", Pronombre("ella")}, {"misma", mismo(1, 2)}}, {F, A}, "herself"},
      {"ellos mismos", {{"ellos", Pronombre("ellos")}, {"mismos", mismo(2, 1)}}, {F, A}, "themselves"},
      {"usted mismo", {{"usted", Pronombre("usted")}, {"mismo", mismo(1, 1)}}, {F, A}, "yourself"},
      {"Juan mismo", {{"Juan", Nombre(1, 1, 5)}, {"mismo", mismo(1, 1)}}, {N, A}, "himself"},
      {"la casa misma", {{"la", Articulo(1, 2)}, {"casa", Nombre(1, 2)}, {"misma", mismo(1, 2)}}, {N, A}, "itself"},
      {"\xe9l misma: the gender differs", {{"\xe9l", Pronombre("\xe9l")}, {"misma", mismo(1, 2)}}, {F}, nullptr},
      {"ellos mismo: the number differs", {{"ellos", Pronombre("ellos")}, {"mismo", mismo(1, 1)}}, {F}, nullptr},
      {"hoy mismo", {{"hoy", hoy}, {"mismo", mismo(1, 1)}}, {N}, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionEspanolaDePrueba o;
    for (const auto& [texto, lectura] : c.palabras) o.Palabra(texto, {lectura});
    CrearTablasDeMemo(o.Estado());
    TNodoEsp* frase = nullptr;
    ASSERT_TRUE(ReconocerFraseNominalEspanola(nullptr, o.Estado(), 0, frase, {}));
    EXPECT_EQ(Hijos(frase), c.hijos);
    const TNodoEsp* ultimo = frase->PrimerHijo;
    while (ultimo->Siguiente != nullptr) ultimo = ultimo->Siguiente;
    if (c.ingles != nullptr) {
      EXPECT_STREQ(ultimo->Texto1.Data, c.ingles);
      EXPECT_EQ(frase->UltimaPalabra, static_cast<int32_t>(c.palabras.size()));
    }
    LiberarListaDeNodos(o.Estado(), frase);
    LiberarTablasDeMemo(o.Estado());
  }
}

// The complement after a verb: a personal "a" makes the phrase indirect and
// needs a relative clause after it unless the caller waives that; "lo" is
// never a member; "casi quien" takes the adverb before the relative.
TEST_F(FrasesEspanolas, PronounPhrases) {
  const LecturaDePrueba casi{.Letra = 'C', .Espanol = "casi"};
  const LecturaDePrueba quien{.Letra = 'F', .Subcategoria = 5, .Espanol = "quien"};
  struct Caso {
    const char* nombre;
    Palabras palabras;
    bool indicadorO;
    std::vector<uint8_t> hijos;
    uint8_t directo;
  };
  const std::vector<Caso> casos = {
      {"a Juan, waived", {{"a", Preposicion("a")}, {"Juan", Nombre(1, 1, 5)}}, true, {G, N}, 0},
      {"a Juan", {{"a", Preposicion("a")}, {"Juan", Nombre(1, 1, 5)}}, false, {}, 1},
      {"lo", {{"lo", {.Letra = 'F', .Subcategoria = 2, .Espanol = "lo"}}}, true, {}, 1},
      {"casi quien", {{"casi", casi}, {"quien", quien}}, true, {nodo::kAdverbio, F}, 1},
      {"la casa y luego", {{"la", Articulo(1, 2)}, {"casa", Nombre(1, 2)}, {"y", kY}, {"luego", kLuego}}, true, {N}, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionEspanolaDePrueba o;
    for (const auto& [texto, lectura] : c.palabras) o.Palabra(texto, {lectura});
    CrearTablasDeMemo(o.Estado());
    TArgumentosDeFrasePronominal a;
    a.IndicadorO = c.indicadorO;
    a.Derivados = true;
    uint8_t directo = 9;
    TNodoEsp* frase = nullptr;
    EXPECT_EQ(ReconocerFrasePronominalEspanola(nullptr, o.Estado(), 0, directo, frase, a), !c.hijos.empty());
    EXPECT_EQ(Hijos(frase), c.hijos);
    if (frase != nullptr) {
      EXPECT_EQ(directo, c.directo);
      EXPECT_EQ(frase->Tipo, nodo::kFrasePronominal);
    }
    LiberarListaDeNodos(o.Estado(), frase);
    LiberarTablasDeMemo(o.Estado());
  }
}

// A pronoun member adds its agreement to the phrase, and a coordinator goes
// before the adverb that opens the next member: "a Juan y casi quien".
TEST_F(FrasesEspanolas, APronounMemberAfterACoordinator) {
  Oracion({{"a", Preposicion("a")},
           {"Juan", Nombre(1, 1, 5)},
           {"y", kY},
           {"casi", {.Letra = 'C', .Espanol = "casi"}},
           {"quien", {.Letra = 'F', .Subcategoria = 5, .Espanol = "quien"}}});
  TArgumentosDeFrasePronominal a;
  a.IndicadorO = true;
  uint8_t directo = 9;
  ASSERT_TRUE(ReconocerFrasePronominalEspanola(nullptr, o_.Estado(), 0, directo, frase_, a));
  EXPECT_EQ(Hijos(frase_), (std::vector<uint8_t>{G, N, B, nodo::kAdverbio, F}));
  EXPECT_EQ(frase_->Persona, 6);
  EXPECT_EQ(frase_->UltimaPalabra, 5);
}

// With a pattern whose pronoun phrase opens the clause, a preposition may
// open the next member: the coordinator stays before it ("Juan y de la
// casa"; "de" also reads as a pronoun here, so that a term follows "y").
TEST_F(FrasesEspanolas, APrepositionOpeningTheNextMemberFollowsTheCoordinator) {
  o_.Palabra("Juan", {Nombre(1, 1, 5)});
  o_.Palabra("y", {kY});
  o_.Palabra("de", {Preposicion("de"), {.Letra = 'F', .Subcategoria = 3, .Espanol = "de"}});
  Oracion({{"la", Articulo(1, 2)}, {"casa", Nombre(1, 2)}});
  TArgumentosDeFrasePronominal a;
  a.TipoDeClausula = 6;
  a.IndicadorG = 1;
  uint8_t directo = 9;
  ASSERT_TRUE(ReconocerFrasePronominalEspanola(nullptr, o_.Estado(), 0, directo, frase_, a));
  EXPECT_EQ(Hijos(frase_), (std::vector<uint8_t>{N, B, G, N}));
  EXPECT_EQ(directo, 1);
}

// The member's own group is asked in relative mode 2 and told whether a
// preposition was taken; a group that takes the preposition with it (a
// relative head at "a") is no accepted member and takes no complements.
TEST_F(FrasesEspanolas, TheMembersGroupAndItsComplements) {
  static std::vector<std::pair<int32_t, int32_t>> modos;
  static std::vector<int32_t> noPersonales;
  TServiciosDelAnalizador servicios = ServiciosPorDefecto();
  servicios.ReconocerRelativoSustantivado = [](TArchivosDiccionario*, TRegGlobalEsp*, int32_t& p, uint8_t&,
                                               TEstadoDeGrupoNominal& g) {
    modos.emplace_back(p, g.Argumentos.ModoRelativo * 10 + g.Argumentos.Indicador);
    return false;
  };
  servicios.ReconocerRelativoConPreposicion = [](TArchivosDiccionario*, TRegGlobalEsp* e, int32_t& p,
                                                 TEstadoDeGrupoNominal& g) {
    if (LecturaDePalabra(e, p, 0)->ParteDeOracion != 'G' - 'A' || ContarPalabrasDeTabla(e) != 4) return false;
    AgregarHijo(g.Grupo, CrearHojaDePalabra(e, nodo::kPreposicion, p, 0));
    AgregarHijo(g.Grupo, CrearHojaDePalabra(e, nodo::kArticulo, p + 1, 0));
    TNodoEsp* cabeza = CrearNodo(e, nodo::kSustantivo, 0);
    cabeza->Implicito = 1;
    AgregarHijo(g.Grupo, cabeza);
    p += 2;
    return true;
  };
  servicios.ReconocerClausulaNoPersonal = [](TArchivosDiccionario*, TRegGlobalEsp*, int32_t p, TNodoEsp*,
                                             int32_t, TNodoEsp*& r) {
    r = nullptr;
    noPersonales.push_back(p);
    return false;
  };
  const LecturaDePrueba que{.Letra = 'B', .Subcategoria = 2, .Espanol = "que"};
  const LecturaDePrueba vino{.Letra = 'J', .Subcategoria = 9, .Tiempo = 3, .Persona = 3};
  struct Caso {
    const char* nombre;
    Palabras palabras;
    std::vector<std::pair<int32_t, int32_t>> modos;  // position, mode * 10 + preposition taken
    std::vector<int32_t> noPersonales;
  };
  const std::vector<Caso> casos = {
      {"casa", {{"casa", Nombre(1, 2)}}, {{0, 20}}, {1}},
      {"a Juan", {{"a", Preposicion("a")}, {"Juan", Nombre(1, 1, 5)}}, {{1, 21}}, {2}},
      {"a la que vino", {{"a", Preposicion("a")}, {"la", Articulo(1, 2)}, {"que", que}, {"vino", vino}}, {}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    modos.clear();
    noPersonales.clear();
    OracionEspanolaDePrueba o;
    for (const auto& [texto, lectura] : c.palabras) o.Palabra(texto, {lectura});
    o.Estado()->Servicios = &servicios;
    CrearTablasDeMemo(o.Estado());
    TArgumentosDeFrasePronominal a;
    a.IndicadorO = true;
    a.Coordinar = false;
    uint8_t directo = 9;
    TNodoEsp* frase = nullptr;
    EXPECT_TRUE(ReconocerFrasePronominalEspanola(nullptr, o.Estado(), 0, directo, frase, a));
    EXPECT_EQ(modos, c.modos);
    EXPECT_EQ(noPersonales, c.noPersonales);
    LiberarListaDeNodos(o.Estado(), frase);
    LiberarTablasDeMemo(o.Estado());
    o.Estado()->Servicios = nullptr;
  }
}

// After a coordinator, a clause found at the next word: the words before
// "comen" in "veo perros y gatos comen" (a clause opens at "gatos") let the
// phrase go on, a clause whose first phrase holds no "y" ends it after "y",
// and a personal pronoun ends it after a comma.
int32_t clausulaEn = -1;

TNodoEsp* Palabra(TRegGlobalEsp* e, uint8_t tipo, int32_t p) {
  TNodoEsp* n = CrearNodo(e, tipo, 0);
  n->PrimeraPalabra = n->UltimaPalabra = p;
  n->LecturaElegida = 0;
  return n;
}

TEST(ContinuacionDeFrasePronominal, AClauseAfterTheCoordinator) {
  TServiciosDelAnalizador servicios = ServiciosPorDefecto();
  servicios.ReconocerClausula = [](TArchivosDiccionario*, TRegGlobalEsp* e, int32_t p, int32_t, TNodoEsp*,
                                   TNodoEsp*& c) {
    c = p == clausulaEn ? CrearNodo(e, nodo::kClausula, 0) : nullptr;
    return c != nullptr;
  };
  struct Caso {
    const char* nombre;
    char coordinador;
    std::vector<uint8_t> frase;  // the clause's first phrase, from word 1 on
    int32_t clausulaEn;
    bool sigue;
  };
  constexpr uint8_t V = nodo::kVerbo;
  const std::vector<Caso> casos = {
      {"y: perros y gatos, a clause at gatos", 'y', {N, B, N}, 3, true},
      {"y: perros y gatos, no clause at gatos", 'y', {N, B, N}, -1, false},
      {"y: no conjunction in the phrase", 'y', {N}, 1, false},
      {"y: a personal pronoun first", 'y', {F, B, N}, 3, false},
      {"comma: perros y gatos, a clause at gatos", ',', {N, B, N}, 3, true},
      {"comma: a personal pronoun", ',', {F}, 1, false},
      {"comma: a personal pronoun before the y", ',', {N, F, B, N}, 4, false},
      {"comma: the scan meets the verb", ',', {N, B, N, V}, 3, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionEspanolaDePrueba o;
    TRegGlobalEsp* e = o.Estado();
    e->Servicios = &servicios;
    clausulaEn = c.clausulaEn;
    o.Palabra("veo", {kVerbo});
    for (size_t i = 0; i < c.frase.size(); ++i) {
      if (c.frase[i] == N) o.Palabra("perros", {Nombre(2, 1)});
      else if (c.frase[i] == B) o.Palabra("y", {kY});
      else if (c.frase[i] == F) o.Palabra("ellos", {Pronombre("ellos")});
      else o.Palabra("comen", {kVerboPlural});
    }
    CrearTablasDeMemo(e);
    TNodoEsp* inicial = CrearNodo(e, nodo::kFraseNominal, 0);
    for (size_t i = 0; i < c.frase.size(); ++i) {
      const int32_t p = static_cast<int32_t>(i) + 1;
      TNodoEsp* h = Palabra(e, c.frase[i], p);
      if (c.frase[i] == N) {
        h->UltimaPalabra = p + 1;
        AgregarHijo(h, Palabra(e, nodo::kSustantivo, p));
      }
      AgregarHijo(inicial, h);
    }
    TNodoEsp* clausula = CrearNodo(e, nodo::kClausula, 0);
    AgregarHijo(clausula, inicial);
    TNodoEsp* hastaAhora = CrearNodo(e, nodo::kFrasePronominal, 0);
    TArgumentosDeFrasePronominal a;
    const bool sigue = c.coordinador == 'y' ? ContinuaCoordinacionTrasY(nullptr, e, a, clausula, hastaAhora)
                                            : ContinuaCoordinacionTrasComa(nullptr, e, a, clausula);
    EXPECT_EQ(sigue, c.sigue);
    EXPECT_TRUE(ContinuaCoordinacionTrasY(nullptr, e, a, nullptr, hastaAhora)) << "no clause";
    LiberarListaDeNodos(e, clausula);
    LiberarListaDeNodos(e, hastaAhora);
    LiberarTablasDeMemo(e);
  }
}

// With flag l and a context node C that has no verb context, a clause
// that opens at the word with node C as its context ends the phrase.
TEST(ContinuacionDeFrasePronominal, FlagLProbesAClauseWithContextC) {
  TServiciosDelAnalizador servicios = ServiciosPorDefecto();
  servicios.ReconocerClausula = [](TArchivosDiccionario*, TRegGlobalEsp* e, int32_t, int32_t, TNodoEsp* contexto,
                                   TNodoEsp*& c) {
    c = contexto != nullptr ? CrearNodo(e, nodo::kClausula, 0) : nullptr;
    return c != nullptr;
  };
  OracionEspanolaDePrueba o;
  TRegGlobalEsp* e = o.Estado();
  e->Servicios = &servicios;
  o.Palabra("perros", {Nombre(2, 1)});
  CrearTablasDeMemo(e);
  TNodoEsp* c = CrearNodo(e, nodo::kFraseNominal, 0);
  TArgumentosDeFrasePronominal a;
  a.ContextoC = c;
  EXPECT_FALSE(ClausulaConContextoC(nullptr, e, a, 0)) << "without flag l";
  a.IndicadorL = true;
  EXPECT_TRUE(ClausulaConContextoC(nullptr, e, a, 0));
  c->Anexo = CrearNodo(e, nodo::kVerbo, 0);
  EXPECT_FALSE(ClausulaConContextoC(nullptr, e, a, 0)) << "C carries a verb context";
  LiberarListaDeNodos(e, c);
  LiberarTablasDeMemo(e);
}

// What may follow a preposition: adverbs are passed over; "ellos" counts
// only where prepositional pronouns are allowed; "el que" without a node.
TEST_F(FrasesEspanolas, TermOfAPreposition) {
  Oracion({{"muy", {.Letra = 'C', .Espanol = "muy"}}, {"ellos", Pronombre("ellos")}, {"el", Articulo(1, 1)},
           {"que", {.Letra = 'B', .Subcategoria = 2, .Espanol = "que"}}});
  TNodoEsp* termino = nullptr;
  EXPECT_FALSE(ReconocerTerminoDePreposicion(nullptr, o_.Estado(), 0, false, 0, termino));
  EXPECT_TRUE(ReconocerTerminoDePreposicion(nullptr, o_.Estado(), 0, true, 0, termino));
  EXPECT_EQ(termino, nullptr);
  EXPECT_TRUE(ReconocerTerminoDePreposicion(nullptr, o_.Estado(), 2, false, 0, termino));
  EXPECT_EQ(termino, nullptr);
}

// A full sentence of chained "de" phrases, "y" and commas: the recognizers
// that call one another finish, every trial tree is freed (the sanitizer
// build checks for leaks) and the parse covers every word.
TEST_F(FrasesEspanolas, ALongChainOfDePhrasesFinishes) {
  prueba::FraseLargaDeDe(o_);
  CrearTablasDeMemo(o_.Estado());
  ASSERT_TRUE(FraseNominal());
  EXPECT_GT(frase_->UltimaPalabra, 7);
  TNodoEsp* arbol = nullptr;
  ASSERT_TRUE(ConstruirArbolDeAnalisis(nullptr, o_.Estado(), 0, arbol, 0, 0));
  EXPECT_EQ(arbol->UltimaPalabra, 120);
  LiberarListaDeNodos(o_.Estado(), arbol);
}

}  // namespace
}  // namespace parlino
