// Spanish clauses: the builder's attempts, the verb checks, the complement
// group's memo, the candidate choice, the English auxiliaries and subject
// pronouns, and the clause transfer, on hand-built sentences; the analysis
// trees of two sentences through the engine entry over the bundled
// dictionary.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SentenceContext.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/entry/EngineEntry.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/AdjectivePhrases.h"
#include "qtxpro/engine/spanish_english/parser/ClauseCandidateChoice.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRuleTests.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRulesTypes1To4.h"
#include "qtxpro/engine/spanish_english/parser/ClauseVerbChecks.h"
#include "qtxpro/engine/spanish_english/parser/ComplementCollector.h"
#include "qtxpro/engine/spanish_english/parser/ComplementGroupRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ConstituentBuilder.h"
#include "qtxpro/engine/spanish_english/parser/EnglishSubjectsAuxiliaries.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/parser/ParserDriver.h"
#include "qtxpro/engine/spanish_english/parser/PronounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingSelection.h"
#include "qtxpro/engine/spanish_english/transfer/ClauseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::Con;
using prueba::Hoja;

using prueba::LecturaDePrueba;
using prueba::OracionEspanolaDePrueba;

std::vector<uint8_t> Hijos(const TNodoEsp* n) { return prueba::TiposDeHijos(n); }

std::string Texto(const TTira& t) { return t.Data == nullptr ? "" : t.Data; }

LecturaDePrueba Verbo(const char* espanol, uint8_t tiempo, uint8_t persona, uint8_t sub = 1) {
  return {.Letra = 'J', .Subcategoria = sub, .Espanol = espanol, .Tiempo = tiempo, .Persona = persona};
}

// What the complement collector gathers after the verb node in a clause of
// the given type, with `objetos` objects already taken.
struct Recogidos {
  bool hallados = false;
  uint8_t objetos = 0;
  TNodoEsp* contenedor = nullptr;
  TNodoEsp* conA = nullptr;
};

Recogidos RecogerComplementos(TRegGlobalEsp* e, TNodoEsp* verbo, uint8_t tipo, uint8_t objetos = 0) {
  TContextoDeClausula c;
  c.Estado = e;
  c.Verbo = verbo;
  c.TipoDeClausula = tipo;
  Recogidos r;
  r.objetos = objetos;
  r.hallados = ReconocerComplementosDeClausula(c, verbo->PrimeraPalabra + 1, r.objetos, 0, 0, 0, r.contenedor, r.conA);
  return r;
}

// A subject of semantic type 4 (thing or concept) is tried forced to
// concept, then to person, until all three types were covered.
TEST(ConstructorDeClausulas, SemanticTypesOfTheSubjectAreTriedInTurn) {
  struct Caso {
    uint8_t tipo;
    uint8_t forzadoInicial;
    std::vector<uint8_t> siguientes;
  };
  for (const Caso& c : {Caso{4, 2, {3}}, Caso{1, 1, {3, 2}}, Caso{3, 3, {1, 2}}, Caso{0, 0, {}},
                        Caso{5, 3, {}}, Caso{6, 3, {2}}}) {
    uint8_t cubiertos = 0;
    uint8_t forzado = 0;
    CubrirTipoSemantico(c.tipo, cubiertos, forzado);
    EXPECT_EQ(forzado, c.forzadoInicial) << int(c.tipo);
    std::vector<uint8_t> vistos;
    for (uint8_t f = SiguienteTipoForzado(forzado, cubiertos); f != 0; f = SiguienteTipoForzado(f, cubiertos))
      vistos.push_back(f);
    EXPECT_EQ(vistos, c.siguientes) << int(c.tipo);
  }
}

// Pass 1 wants a multi-word verb expression; a single-word verb gives none.
TEST(ConstructorDeClausulas, PassOneWithASingleWordVerbGivesNoClause) {
  OracionEspanolaDePrueba o;
  o.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5, .GeneroDeForma = 1, .NumeroDeForma = 1}});
  o.Palabra("duerme", {Verbo("dormir", 1, 3, 5)});
  CrearTablasDeMemo(o.Estado());
  TArgumentosDeClausula a;
  a.Estado = o.Estado();
  TNodoEsp* c = nullptr;
  EXPECT_FALSE(ConstruirClausulaDeTipo(a, 1, 1, c));
  EXPECT_EQ(c, nullptr);
  EXPECT_TRUE(ConstruirClausulaDeTipo(a, 0, 9, c) || ConstruirClausulaDeTipo(a, 0, 13, c));
  LiberarListaDeNodos(o.Estado(), c);
  LiberarTablasDeMemo(o.Estado());
}

// A clause that opens with a pronoun phrase (types 6, 7 and 33) takes a
// person's name there only before a verb of subcategory 6 or of verb class
// 7; any other verb leaves the name to be the subject.
TEST(ConstructorDeClausulas, ANameOpeningAPronounPhraseClauseNeedsAVerbThatAllowsIt) {
  struct Caso {
    const char* nombre;
    uint8_t subcategoriaDelNombre;
    uint8_t subcategoriaDelVerbo;
    uint8_t claseDelVerbo;
    bool construida;
  };
  for (const Caso& c : {Caso{"name, plain verb", 5, 5, 0, false},
                        Caso{"name, class 7", 5, 5, 7, true}, Caso{"common noun", 1, 5, 0, true}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("Juan", {{.Letra = 'H', .Subcategoria = c.subcategoriaDelNombre, .GeneroDeForma = 1,
                        .NumeroDeForma = 1}});
    LecturaDePrueba verbo = Verbo("dormir", 1, 3, c.subcategoriaDelVerbo);
    const uint8_t clase = c.claseDelVerbo;
    verbo.Ajustar = [clase](TLecturaEsp& l) { l.SegundoRasgo = clase; };
    o.Palabra("duerme", {verbo});
    CrearTablasDeMemo(o.Estado());
    TArgumentosDeClausula a;
    a.Estado = o.Estado();
    TNodoEsp* clausula = nullptr;
    ConstruirClausulaDeTipo(a, 0, 6, clausula);
    EXPECT_EQ(clausula != nullptr, c.construida) << c.nombre;
    LiberarListaDeNodos(o.Estado(), clausula);
    LiberarTablasDeMemo(o.Estado());
  }
}

// The clitic check the reading choice gets: cleared for a reflexive verb
// in types 20 and 21 ("imaginarse" keeps it) and, in a relative clause
// with its relative word, for a reflexive verb of the third person in
// types 2 to 8, 11 and 12; every other clause keeps the block's.
TEST(ConstructorDeClausulas, TheCliticCheckIsClearedForAReflexiveVerbInTypes20And21AndInARelativeClause) {
  struct Caso {
    const char* nombre;
    const char* verbo;
    bool pronominal;
    uint8_t persona;
    uint8_t tipo;
    uint8_t modoRelativo;
    int32_t palabraRelativa;
    uint8_t revisarDelBloque;
    uint8_t revisar;
  };
  for (const Caso& k : {
           Caso{"type 20", "sentarse", true, 3, 20, 0, -1, 1, 0},
           Caso{"type 21, first person", "sentarse", true, 1, 21, 0, -1, 1, 0},
           Caso{"type 20, imaginarse", "imaginarse", true, 3, 20, 0, -1, 1, 1},
           Caso{"type 21, an imaginarse expression", "imaginarse que", true, 3, 21, 0, -1, 1, 1},
           Caso{"type 22", "sentarse", true, 3, 22, 0, -1, 1, 1},
           Caso{"type 20, no reflexive clitic", "comer", false, 3, 20, 0, -1, 1, 1},
           Caso{"relative, type 2", "sentarse", true, 3, 2, 1, 0, 1, 0},
           Caso{"relative, plural, type 8", "sentarse", true, 6, 8, 1, 0, 1, 0},
           Caso{"relative, type 11", "sentarse", true, 3, 11, 1, 0, 1, 0},
           Caso{"relative, plural, type 12", "sentarse", true, 6, 12, 1, 0, 1, 0},
           Caso{"relative, type 9", "sentarse", true, 3, 9, 1, 0, 1, 1},
           Caso{"relative, type 1", "sentarse", true, 3, 1, 1, 0, 1, 1},
           Caso{"relative, first person", "sentarse", true, 1, 2, 1, 0, 1, 1},
           Caso{"relative, no relative word", "sentarse", true, 3, 2, 1, -1, 1, 1},
           Caso{"relative word outside relative mode", "sentarse", true, 3, 2, 0, 0, 1, 1},
           Caso{"relative, no reflexive clitic", "comer", false, 3, 2, 1, 0, 1, 1},
           Caso{"the block's check clear", "comer", false, 3, 1, 0, -1, 0, 0},
       }) {
    OracionEspanolaDePrueba o;
    o.Palabra("que", {{.Letra = 'B', .Espanol = "que"}});
    LecturaDePrueba l = Verbo(k.verbo, 1, k.persona);
    const bool pronominal = k.pronominal;
    l.Ajustar = [pronominal](TLecturaEsp& x) { x.EsPronominal = pronominal ? 1 : 0; };
    o.Palabra("sienta", {l});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* verbo = CrearNodoVerbo(e, 1, 0, 0);
    verbo->PersonaVerbo = k.persona;
    TArgumentosDeClausula a;
    a.Estado = e;
    a.ModoRelativo = k.modoRelativo;
    a.PalabraRelativa = k.palabraRelativa;
    a.RevisarCliticos = k.revisarDelBloque;
    EXPECT_EQ(RevisionDeCliticosDeVerbo(e, a, verbo, k.tipo), k.revisar) << k.nombre;
    LiberarListaDeNodos(e, verbo);
  }
}

// Types 31 and 32 take only "permitir", "autorizar" and "salir"; the other
// types of the group never do.
TEST(VerbosDeClausula, PermitirAutorizarSalirBelongToTypes31And32) {
  struct Caso {
    const char* verbo;
    uint8_t tipo;
    bool acepta;
  };
  for (const Caso& c : {Caso{"permitir", 31, true}, Caso{"salir", 32, true}, Caso{"comer", 31, false},
                        Caso{"autorizar", 26, false}, Caso{"comer", 26, true}}) {
    OracionEspanolaDePrueba o;
    LecturaDePrueba l = Verbo(c.verbo, 1, 3);
    l.Ajustar = [](TLecturaEsp& x) { x.Clitico1 = 3; };  // "permitirlo", "comerlo"
    o.Palabra(c.verbo, {l});
    TNodoEsp* sujeto = CrearNodo(o.Estado(), nodo::kFraseNominal, 0);
    TComprobacionDeVerbo cv;
    cv.TipoDeClausula = c.tipo;
    cv.Sujeto = sujeto;
    EXPECT_EQ(ComprobarVerboDeClausula(o.Estado(), 0, 0, cv), c.acepta) << c.verbo << " " << int(c.tipo);
    LiberarListaDeNodos(o.Estado(), sujeto);
  }
}

// A clause of types 27, 28, 35 or 37 is built around its subordinate
// clause: without one the final check refuses it.
TEST(VerbosDeClausula, ATypeThatNeedsASubordinateClauseIsRefusedWithoutOne) {
  OracionEspanolaDePrueba o;
  o.Palabra("lo", {{.Letra = 'F', .Subcategoria = 1}});
  o.Palabra("dice", {Verbo("decir", 1, 3, 1)});
  o.Lectura(1, 0).Clitico1 = 3;
  TNodoEsp* clausula = Con(o.Estado(), nodo::kClausula, {Hoja(o.Estado(), nodo::kVerbo, 1)});
  clausula->TipoDePatron = 28;
  EXPECT_FALSE(ValidarClausulaCandidata(nullptr, o.Estado(), clausula, 0));
  clausula->TipoDePatron = 26;
  EXPECT_TRUE(ValidarClausulaCandidata(nullptr, o.Estado(), clausula, 0));
  LiberarListaDeNodos(o.Estado(), clausula);
}

// Types 25 to 37: a verb with a pronominal "se" that governs a clause is
// judged by the valence of the governed clause's verb, and refused when no
// governed clause stands in the clause.
TEST(VerbosDeClausula, ASeVerbOfGroupFiveIsJudgedByItsGovernedVerb) {
  struct Caso {
    int8_t rasgoDeRegido;  // -1: no governed clause
    uint8_t subDeRegido;
    bool acepta;
  };
  for (const Caso& c : {Caso{-1, 0, false}, Caso{9, 9, false}, Caso{0, 1, true}}) {
    OracionEspanolaDePrueba o;
    LecturaDePrueba verbo = Verbo("dejar", 1, 3);
    verbo.Ajustar = [](TLecturaEsp& x) { x.SePronominal = 1; };
    o.Palabra("deja", {verbo});
    LecturaDePrueba regido = Verbo("ver", 0, 0, c.subDeRegido);
    const int8_t rasgo = c.rasgoDeRegido;
    regido.Ajustar = [rasgo](TLecturaEsp& x) { x.SegundoRasgo = static_cast<uint8_t>(rasgo < 0 ? 0 : rasgo); };
    o.Palabra("ver", {regido});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* clausula = Con(e, nodo::kClausula, {Hoja(e, nodo::kVerbo, 0)});
    if (c.rasgoDeRegido >= 0) AgregarHijo(clausula, Con(e, nodo::kClausulaInfinitiva, {Hoja(e, nodo::kVerbo, 1)}));
    clausula->TipoDePatron = 26;
    EXPECT_EQ(ValidarClausulaCandidata(nullptr, e, clausula, 0), c.acepta) << int(c.rasgoDeRegido);
    LiberarListaDeNodos(e, clausula);
  }
}

// A verb with a clitic whose word is also a noun with an article mark
// ("pésame"): a clause with an object whose noun phrase opens, past an
// inserted noun, with a conjunction and a clause is refused; another type,
// or another opening, passes.
TEST(VerbosDeClausula, ANounWithArticleMarkBeforeAConjunctionAndAClause) {
  struct Caso {
    uint8_t tipo;
    uint8_t segundo;  // the kind after the inserted noun
    bool acepta;
  };
  for (const Caso& c : {Caso{5, nodo::kConjuncion, false}, Caso{2, nodo::kConjuncion, true},
                        Caso{5, nodo::kAdjetivo, true}}) {
    OracionEspanolaDePrueba o;
    LecturaDePrueba verbo = Verbo("pesar", 9, 2);
    verbo.Ajustar = [](TLecturaEsp& x) { x.Clitico1 = 1; };
    o.Palabra("pesame", {verbo, {.Letra = 'H', .Subcategoria = 2, .Espanol = "pesame",
                                 .Ajustar = [](TLecturaEsp& x) { x.MarcaDeArticulo = 1; }}});
    o.Palabra("que", {{.Letra = 'B', .Subcategoria = 2, .Espanol = "que"}});
    o.Palabra("venga", {Verbo("venir", 6, 3, 5)});
    TRegGlobalEsp* e = o.Estado();
    CrearTablasDeMemo(e);
    TNodoEsp* insertado = Hoja(e, nodo::kSustantivo, 1);
    insertado->Insertado = 1;
    TNodoEsp* frase = Con(e, nodo::kFraseNominal,
                          {Con(e, nodo::kGrupoNominal, {insertado, Hoja(e, c.segundo, 1),
                                                        Con(e, nodo::kClausula, {Hoja(e, nodo::kVerbo, 2)})})});
    TNodoEsp* clausula = Con(e, nodo::kClausula, {Hoja(e, nodo::kVerbo, 0), frase});
    clausula->TipoDePatron = c.tipo;
    EXPECT_EQ(ValidarClausulaCandidata(nullptr, e, clausula, 0), c.acepta) << int(c.tipo) << " " << int(c.segundo);
    LiberarListaDeNodos(e, clausula);
    LiberarTablasDeMemo(e);
  }
}

class GrupoDeComplementos : public ::testing::Test {
 protected:
  void SetUp() override {
    o_.Palabra("come", {Verbo("comer", 1, 3, 5), Verbo("comer", 1, 3, 9)});
    o_.Palabra(".", {{.Letra = 'E'}});
    CrearTablasDeMemo(o_.Estado());
    verbo_ = CrearNodoVerbo(o_.Estado(), 0, 0, 0);
    c_.Estado = o_.Estado();
    c_.Verbo = verbo_;
  }
  void TearDown() override {
    LiberarListaDeNodos(o_.Estado(), verbo_);
    LiberarListaDeNodos(o_.Estado(), grupo_);
    LiberarTablasDeMemo(o_.Estado());
  }
  bool Reconocer() {
    LiberarListaDeNodos(o_.Estado(), grupo_);
    return ReconocerGrupoDeComplementos(c_, 1, grupo_);
  }
  OracionEspanolaDePrueba o_;
  TContextoDeClausula c_;
  TNodoEsp* verbo_ = nullptr;
  TNodoEsp* grupo_ = nullptr;
};

// Type 0 has no clause rule: it fails, and the failure is remembered.
TEST_F(GrupoDeComplementos, TypeZeroFailsAfterStoringItsFailure) {
  c_.TipoDeClausula = 0;
  EXPECT_FALSE(Reconocer());
  EXPECT_NE(BuscarEntradaDeMemoPorPosicion(o_.Estado()->Memos[3], 1), nullptr);
}

// Nothing after a verb of type 1 or 2: a hidden implicit object stands in.
// A repeated call is answered from the memo and gives the verb node back
// the reading it had when the entry was stored.
TEST_F(GrupoDeComplementos, AVerbWithNoObjectGetsAHiddenImplicitOneAndTheMemoRestoresTheReading) {
  c_.TipoDeClausula = 1;
  ASSERT_TRUE(Reconocer());
  EXPECT_EQ(grupo_->Implicito, 1);
  EXPECT_EQ(grupo_->Oculto, 1);
  EXPECT_EQ(Hijos(grupo_), std::vector<uint8_t>{nodo::kFrasePronominal});
  EXPECT_LT(grupo_->UltimaPalabra, grupo_->PrimeraPalabra);
  verbo_->LecturaElegida = 1;
  ASSERT_TRUE(Reconocer());
  EXPECT_EQ(verbo_->LecturaElegida, 0);
}

// Two equal candidates keep the first; a single one is returned and its
// entry freed.
TEST(EleccionDeClausula, OneCandidateIsReturnedAndEqualOnesKeepTheFirst) {
  OracionEspanolaDePrueba o;
  o.Palabra("come", {Verbo("comer", 1, 3, 9)});
  TRegGlobalEsp* e = o.Estado();
  auto candidata = [&](uint8_t tipo) {
    TNodoEsp* c = Con(e, nodo::kClausula, {Hoja(e, nodo::kVerbo, 0)});
    c->TipoDePatron = tipo;
    return c;
  };
  TEntradaMemo* lista = nullptr;
  TNodoEsp* sola = candidata(6);
  AgregarEntradaMemo(lista, sola, 0, nullptr);
  TNodoEsp* elegida = ElegirMejorClausula(nullptr, e, lista);
  EXPECT_EQ(elegida, sola);
  EXPECT_EQ(lista, nullptr);
  LiberarListaDeNodos(e, elegida);

  TNodoEsp* segunda = candidata(6);
  TNodoEsp* primera = candidata(6);
  AgregarEntradaMemo(lista, segunda, 0, nullptr);
  AgregarEntradaMemo(lista, primera, 0, nullptr);
  elegida = ElegirMejorClausula(nullptr, e, lista);
  EXPECT_EQ(elegida, primera);
  LiberarListaDeNodos(e, elegida);

  // A candidate with an elided part loses against one without it.
  TNodoEsp* completa = candidata(6);
  TNodoEsp* elidida = candidata(8);
  elidida->Implicito = 1;
  EXPECT_TRUE(ClausulaEsPreferible(nullptr, e, completa, 0, elidida));
  EXPECT_FALSE(ClausulaEsPreferible(nullptr, e, elidida, 0, completa));
  LiberarListaDeNodos(e, completa);
  LiberarListaDeNodos(e, elidida);
}

// The auxiliaries an English verb group needs for a tense.
TEST(AuxiliaresIngleses, ByTenseSubjectAndProgressive) {
  struct Caso {
    const char* nombre;
    uint8_t tiempo;
    uint8_t sujeto;
    bool gerundio;
    const char* espanol;
    std::string primero;
    std::string segundo;
  };
  for (const Caso& c : {Caso{"progressive imperfect, I", 2, 1, true, "cantar", "was", ""},
                        Caso{"progressive imperfect, they", 2, 6, true, "cantar", "were", ""},
                        Caso{"future perfect", 13, 3, false, "cantar", "will", "have"},
                        Caso{"present, he", 1, 3, false, "tener", "does", ""},
                        Caso{"present of estar, you", 1, 2, false, "estar", "are", ""},
                        Caso{"preterite", 3, 2, false, "tener", "did", ""}}) {
    OracionEspanolaDePrueba o;
    LecturaDePrueba l = Verbo(c.espanol, c.tiempo, 3);
    const bool gerundio = c.gerundio;
    l.Ajustar = [gerundio](TLecturaEsp& x) { x.TieneGerundio = gerundio ? 1 : 0; };
    o.Palabra("v", {l});
    TNodoEsp* v = Hoja(o.Estado(), nodo::kVerbo, 0);
    v->PronombreSujeto = c.sujeto;
    std::string a;
    std::string b;
    ObtenerAuxiliaresIngleses(o.Estado(), v, a, b);
    EXPECT_EQ(a, c.primero) << c.nombre;
    EXPECT_EQ(b, c.segundo) << c.nombre;
    LiberarListaDeNodos(o.Estado(), v);
  }
}

// "deber" and "poder" groups take their modal; a progressive its form of
// "be"; a tense the modal does not cover falls to the plain auxiliaries.
TEST(AuxiliaresIngleses, ModalGroupsAndTheProgressive) {
  struct Caso {
    const char* nombre;
    uint8_t grupo;  // 3 poder, 4 deber
    uint8_t tiempo;
    uint8_t sujeto;
    bool gerundio;
    bool compuesta;
    const char* primero;
  };
  for (const Caso& c : {Caso{"deber, compound", 4, 1, 3, false, true, "should"},
                        Caso{"deber, present", 4, 1, 3, false, false, "must"},
                        Caso{"deber, preterite", 4, 3, 3, false, false, "should"},
                        Caso{"deber, future: plain", 4, 4, 3, false, false, "will"},
                        Caso{"poder, compound", 3, 1, 3, false, true, "may"},
                        Caso{"poder, present", 3, 1, 3, false, false, "can"},
                        Caso{"poder, compound tense", 3, 12, 3, false, false, "could"},
                        Caso{"poder, present subjunctive", 3, 6, 3, false, false, "may"},
                        Caso{"poder, infinitive: none", 3, 0, 3, false, false, ""},
                        Caso{"progressive present, I", 0, 1, 1, true, false, "am"},
                        Caso{"progressive present, they", 0, 1, 6, true, false, "are"},
                        Caso{"progressive present, he", 0, 1, 3, true, false, "is"},
                        Caso{"progressive future: plain", 0, 4, 3, true, false, "will"}}) {
    OracionEspanolaDePrueba o;
    LecturaDePrueba l = Verbo("cantar", c.tiempo, 3);
    l.Ajustar = [&c](TLecturaEsp& x) {
      x.TipoDeGrupoVerbal = c.grupo;
      x.TieneGerundio = c.gerundio ? 1 : 0;
      x.EsFormaCompuesta = c.compuesta ? 1 : 0;
    };
    o.Palabra("v", {l});
    TNodoEsp* v = Hoja(o.Estado(), nodo::kVerbo, 0);
    v->PronombreSujeto = c.sujeto;
    std::string a;
    std::string b;
    ObtenerAuxiliaresIngleses(o.Estado(), v, a, b);
    EXPECT_EQ(a, c.primero) << c.nombre;
    EXPECT_EQ(b, "") << c.nombre;
    LiberarListaDeNodos(o.Estado(), v);
  }
}

// The class of English verb group by the verb's group, tense and gerund.
TEST(AuxiliaresIngleses, TheClassOfTheEnglishVerbGroup) {
  struct Caso {
    const char* espanol;
    uint8_t grupo;
    uint8_t tiempo;
    bool gerundio;
    bool compuesta;
    uint8_t codigo;
    uint8_t oculto;
  };
  for (const Caso& c : {Caso{"poder", 3, 2, false, false, 1, 0}, Caso{"poder", 3, 12, false, false, 6, 0},
                        Caso{"poder", 3, 4, false, false, 3, 0}, Caso{"deber", 4, 5, false, false, 1, 0},
                        Caso{"deber", 4, 15, false, false, 7, 0}, Caso{"deber", 4, 0, false, false, 4, 0},
                        Caso{"cantar", 0, 3, true, false, 5, 0}, Caso{"cantar", 0, 4, true, false, 8, 0},
                        Caso{"cantar", 0, 13, false, false, 2, 0}, Caso{"cantar", 0, 0, false, false, 0, 0},
                        Caso{"cantar", 0, 20, false, false, 0, 0}, Caso{"ser", 0, 1, false, false, 0, 1},
                        Caso{"estar contento", 0, 1, false, true, 51, 0},
                        Caso{"estar contento", 0, 4, false, true, 1, 0}, Caso{"cantar", 0, 6, false, false, 1, 0}}) {
    OracionEspanolaDePrueba o;
    LecturaDePrueba l = Verbo(c.espanol, c.tiempo, 3);
    l.Ajustar = [&c](TLecturaEsp& x) {
      x.TipoDeGrupoVerbal = c.grupo;
      x.TieneGerundio = c.gerundio ? 1 : 0;
      x.EsFormaCompuesta = c.compuesta ? 1 : 0;
    };
    o.Palabra("v", {l});
    TNodoEsp* v = Hoja(o.Estado(), nodo::kVerbo, 0);
    v->CodigoVerbal = 99;
    ClasificarGrupoVerbalIngles(o.Estado(), v);
    EXPECT_EQ(v->CodigoVerbal, c.codigo) << c.espanol << " " << int{c.tiempo};
    EXPECT_EQ(v->Oculto, c.oculto) << c.espanol << " " << int{c.tiempo};
    LiberarListaDeNodos(o.Estado(), v);
  }
}

// A verb read as English "be" asks by inversion whatever its Spanish verb:
// "hace frio" read "be cold" gives "is it cold?", "was it cold?", with the
// "be" left to the auxiliary; "hacer" read "make" keeps "do".
TEST(AuxiliaresIngleses, AnEnglishBeVerbAsksByInversion) {
  struct Caso {
    const char* espanol;
    const char* ingles;
    uint8_t tiempo;
    const char* primero;
    uint8_t codigo;
    uint8_t oculto;
  };
  for (const Caso& c : {Caso{"hacer fr\xedo", "be cold", 1, "is", 51, 0},
                        Caso{"hacer fr\xedo", "be cold", 2, "was", 51, 0},
                        Caso{"hacer fr\xedo", "be cold", 4, "will", 1, 0},
                        Caso{"hacer fr\xedo", "be cold", 10, "has", 1, 0},
                        Caso{"quedar", "be", 3, "was", 0, 1},
                        Caso{"hacer", "make", 1, "does", 1, 0},
                        Caso{"hacer", "become", 1, "does", 1, 0}}) {
    OracionEspanolaDePrueba o;
    LecturaDePrueba l = Verbo(c.espanol, c.tiempo, 3);
    l.Ingles = c.ingles;
    o.Palabra("v", {l});
    TNodoEsp* v = Hoja(o.Estado(), nodo::kVerbo, 0);
    v->PronombreSujeto = 3;
    std::string a;
    std::string b;
    ObtenerAuxiliaresIngleses(o.Estado(), v, a, b);
    ClasificarGrupoVerbalIngles(o.Estado(), v);
    EXPECT_EQ(a, c.primero) << c.ingles << " " << int{c.tiempo};
    EXPECT_EQ(v->CodigoVerbal, c.codigo) << c.ingles << " " << int{c.tiempo};
    EXPECT_EQ(v->Oculto, c.oculto) << c.ingles << " " << int{c.tiempo};
    LiberarListaDeNodos(o.Estado(), v);
  }
}

// The rendering order of two clitic persons (first * 20 + second), and the
// object forms of the English subject pronouns.
TEST(AuxiliaresIngleses, CliticOrderAndObjectForms) {
  struct Caso {
    uint8_t f, s, personaVerbo, persona, primera, segunda;
  };
  for (const Caso& c : {Caso{3, 1, 0, 0, 3, 1}, Caso{2, 3, 0, 0, 3, 2}, Caso{1, 6, 0, 0, 6, 1},
                        Caso{2, 1, 3, 0, 2, 1}, Caso{2, 1, 2, 0, 1, 2}, Caso{1, 2, 0, 0, 2, 1},
                        Caso{1, 2, 0, 2, 1, 2}, Caso{1, 4, 0, 0, 1, 4}}) {
    TNodoEsp v{};
    v.PersonaVerbo = c.personaVerbo;
    v.Persona = c.persona;
    uint8_t primera = 0;
    uint8_t segunda = 0;
    SepararPersonasDeCliticos(&v, c.f * 20 + c.s, primera, segunda);
    EXPECT_EQ(std::make_pair(primera, segunda), std::make_pair(c.primera, c.segunda))
        << int{c.f} << "," << int{c.s} << " verb person " << int{c.personaVerbo} << " node person " << int{c.persona};
  }
  for (const auto& [sujeto, objeto] : {std::pair{"I", "me"}, std::pair{"he", "him"}, std::pair{"she", "her"},
                                       std::pair{"we", "us"}, std::pair{"they", "them"}, std::pair{"you", "you"},
                                       std::pair{"it", "it"}}) {
    std::string t = sujeto;
    PonerFormaObjetoDePronombre(t);
    EXPECT_EQ(t, objeto);
  }
}

// The subject pronoun from the verb alone: subcategory 10 turns its clitic
// into "it"; a verb whose restriction refuses a person, or of class 2, gets
// "it" (a non-pronominal "se" clitic with it, marked resolved); a feminine
// multi-word form gets "she".
TEST(PronombreSujeto, TheVerbAloneDecidesFirst) {
  struct Caso {
    const char* caso;
    uint8_t sub, segundoRasgo, genero, generoDeForma, clitico, seNoPronominal, compuesta;
    uint8_t pronombre, cliticoFinal, resuelto;
  };
  for (const Caso& c : {Caso{"subcategory 10", 10, 0, 0, 0, 3, 0, 0, 3, 8, 0},
                        Caso{"class 2", 1, 2, 0, 0, 0, 0, 0, 8, 0, 0},
                        Caso{"class 2, se", 1, 2, 0, 0, 3, 1, 0, 8, 8, 1},
                        Caso{"things only", 9, 0, 5, 0, 0, 0, 0, 8, 0, 0},
                        Caso{"a feminine compound form", 1, 0, 0, 2, 0, 0, 1, 7, 0, 0},
                        Caso{"a masculine compound form", 1, 0, 0, 1, 0, 0, 1, 3, 0, 0}}) {
    OracionEspanolaDePrueba o;
    LecturaDePrueba l = Verbo("cantar", 1, 3, c.sub);
    l.Genero = c.genero;
    l.GeneroDeForma = c.generoDeForma;
    l.Ajustar = [&c](TLecturaEsp& x) {
      x.SegundoRasgo = c.segundoRasgo;
      x.SeNoPronominal = c.seNoPronominal;
      x.EsFormaCompuesta = c.compuesta;
    };
    o.Palabra("v", {l});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* v = Hoja(e, nodo::kVerbo, 0);
    v->PronombreSujeto = 3;
    v->CliticoPrimero = c.clitico;
    TNodoEsp* clausula = Con(e, nodo::kClausula, {v});
    ElegirPronombreSujetoPorPredicado(e, clausula);
    EXPECT_EQ(v->PronombreSujeto, c.pronombre) << c.caso;
    EXPECT_EQ(v->CliticoPrimero, c.cliticoFinal) << c.caso;
    EXPECT_EQ(o.Lectura(0, 0).MarcaDeRegla, c.resuelto) << c.caso;
    LiberarListaDeNodos(e, clausula);
  }
}

// "estar" with an adjective of a person says who the unwritten subject is.
TEST(PronombreSujeto, EstarTakesItFromItsAdjective) {
  struct Caso {
    uint8_t genero;       // the adjective's written gender
    uint8_t restriccion;  // 0 admits a person, 5 only things
    uint8_t esperado;
  };
  for (const Caso& c : {Caso{2, 0, 7}, Caso{1, 0, 3}, Caso{2, 5, 8}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("est\xe1", {Verbo("estar", 1, 3, 6)});
    const uint8_t restriccion = c.restriccion;
    o.Palabra("cansada", {{.Letra = 'A', .Subcategoria = 1, .GeneroDeForma = c.genero,
                           .Ajustar = [restriccion](TLecturaEsp& x) { x.Genero = restriccion; }}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* v = Hoja(e, nodo::kVerbo, 0);
    v->PronombreSujeto = 3;
    TNodoEsp* clausula = Con(e, nodo::kClausula,
                             {v, Con(e, nodo::kGrupoDeComplementos,
                                     {Con(e, nodo::kComparacion, {Hoja(e, nodo::kAdjetivo, 1)})})});
    ElegirPronombreSujetoPorPredicado(e, clausula);
    EXPECT_EQ(v->PronombreSujeto, c.esperado) << int(c.genero) << " " << int(c.restriccion);
    LiberarListaDeNodos(e, clausula);
  }
}

class TransferenciaDeClausula : public ::testing::Test {
 protected:
  void TearDown() override { LiberarListaDeNodos(o_.Estado(), raiz_); }
  TNodoEsp* Raiz(TNodoEsp* clausula) {
    raiz_ = Con(o_.Estado(), nodo::kRaiz, {clausula});
    return clausula;
  }
  std::string Ingles(int32_t palabra) {
    const TLecturaEsp* l = LecturaDePalabra(o_.Estado(), palabra, 0);
    return l == nullptr ? "" : Texto(l->FormaInglesa);
  }
  OracionEspanolaDePrueba o_;
  TNodoEsp* raiz_ = nullptr;
};

// An object phrase before the verb ends after it, except in a question;
// a clause of more than seven constituents is transferred whole.
TEST_F(TransferenciaDeClausula, AnObjectBeforeTheVerbEndsAfterItExceptInAQuestion) {
  o_.Palabra("manzanas", {{.Letra = 'H', .Subcategoria = 1, .NumeroDeForma = 2}});
  o_.Palabra("come", {Verbo("comer", 1, 3)});
  for (const bool pregunta : {false, true}) {
    TRegGlobalEsp* e = o_.Estado();
    LiberarListaDeNodos(e, raiz_);
    TNodoEsp* objeto = Con(e, nodo::kFrasePronominal, {Hoja(e, nodo::kSustantivo, 0)});
    TNodoEsp* v = Hoja(e, nodo::kVerbo, 1);
    std::vector<TNodoEsp*> hijos{objeto, v};
    for (int i = 0; i < 7; ++i) hijos.push_back(Hoja(e, nodo::kComa, 1));
    TNodoEsp* c = Raiz(Con(e, nodo::kClausula, hijos));
    c->Interrogativa = pregunta ? 1 : 0;
    TransferirClausula(nullptr, e, raiz_, c);
    EXPECT_EQ(c->Transferido, 1);
    EXPECT_EQ(c->PrimerHijo, pregunta ? objeto : v) << pregunta;
    EXPECT_EQ(Hijos(c).size(), 9u);
  }
}

// "ya" reads "already" with a past verb; "nadie" reads "anybody" and "nada"
// "anything" in a negated clause.
TEST_F(TransferenciaDeClausula, YaWithAPastAndNadieInANegatedClause) {
  struct Caso {
    uint8_t tiempo;
    bool negada;
    std::string ya;
    std::string nadie;
    const char* pronombre = "nadie";
    const char* ingles = "nobody";
  };
  for (const Caso& c : {Caso{3, true, "already", "anybody"}, Caso{1, false, "now", "nobody"},
                        Caso{3, true, "already", "anything", "nada", "nothing"},
                        Caso{1, false, "now", "nothing", "nada", "nothing"}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("ya", {{.Letra = 'C', .Ingles = "now"}});
    LecturaDePrueba v = Verbo("ver", c.tiempo, 1);
    const bool negada = c.negada;
    v.Ajustar = [negada](TLecturaEsp& x) { x.Negada = negada ? 1 : 0; };
    o.Palabra("vi", {v});
    o.Palabra(c.pronombre, {{.Letra = 'F', .Subcategoria = 3, .Ingles = c.ingles}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* c3 = Con(e, nodo::kClausula,
                       {Con(e, nodo::kAdverbial, {Hoja(e, nodo::kAdverbio, 0)}), Hoja(e, nodo::kVerbo, 1),
                        Con(e, nodo::kFrasePronominal, {Hoja(e, nodo::kPronombre, 2)})});
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c3});
    TransferirClausula(nullptr, e, raiz, c3);
    EXPECT_EQ(Texto(LecturaDePalabra(e, 0, 0)->FormaInglesa), c.ya);
    EXPECT_EQ(Texto(LecturaDePalabra(e, 2, 0)->FormaInglesa), c.nadie);
    LiberarListaDeNodos(e, raiz);
  }
}

// "nunca" before the verb negates the clause for "nada" as "no" does: "nunca
// hago nada" was "I never do nothing"; with no negation "nada" stays.
TEST_F(TransferenciaDeClausula, NuncaBeforeTheVerbMakesNadaAnything) {
  struct Caso {
    const char* adverbio;
    bool enAdverbial;
    const char* nada;
  };
  for (const Caso& c : {Caso{"nunca", true, "anything"}, Caso{"nunca", false, "anything"},
                        Caso{"siempre", true, "nothing"}}) {
    OracionEspanolaDePrueba o;
    o.Palabra(c.adverbio, {{.Letra = 'C', .Espanol = c.adverbio, .Ingles = "never"}});
    o.Palabra("hago", {Verbo("hacer", 1, 1)});
    o.Palabra("nada", {{.Letra = 'F', .Subcategoria = 3, .Espanol = "nada", .Ingles = "nothing"}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* adverbio = Hoja(e, nodo::kAdverbio, 0);
    TNodoEsp* c3 = Con(e, nodo::kClausula,
                       {c.enAdverbial ? Con(e, nodo::kAdverbial, {adverbio}) : adverbio, Hoja(e, nodo::kVerbo, 1),
                        Con(e, nodo::kFrasePronominal, {Hoja(e, nodo::kPronombre, 2)})});
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c3});
    TransferirClausula(nullptr, e, raiz, c3);
    EXPECT_EQ(Texto(LecturaDePalabra(e, 2, 0)->FormaInglesa), c.nada) << c.adverbio << c.enAdverbial;
    LiberarListaDeNodos(e, raiz);
  }
}

// "nada" or "nadie" as the subject of a negated verb carries the negation
// in English: the verb gives up its "not" ("no pasa nada" is "nothing
// happens", not "nothing does not happen"); another subject leaves it.
TEST_F(TransferenciaDeClausula, ANegativeSubjectTakesTheVerbsNegation) {
  struct Caso {
    const char* sujeto;
    char letra;
    bool negadaTras;
  };
  for (const Caso& c : {Caso{"nada", 'F', false}, Caso{"nadie", 'F', false}, Caso{"Juan", 'N', true}}) {
    OracionEspanolaDePrueba o;
    o.Palabra(c.sujeto, {{.Letra = c.letra, .Subcategoria = 3, .Espanol = c.sujeto}});
    LecturaDePrueba v = Verbo("pasar", 1, 3);
    v.Ajustar = [](TLecturaEsp& x) { x.Negada = 1; };
    o.Palabra("pasa", {v});
    TRegGlobalEsp* e = o.Estado();
    const uint8_t hoja = c.letra == 'F' ? nodo::kPronombre : nodo::kSustantivo;
    TNodoEsp* c3 = Con(e, nodo::kClausula, {Con(e, nodo::kFraseNominal, {Hoja(e, hoja, 0)}), Hoja(e, nodo::kVerbo, 1)});
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c3});
    TransferirClausula(nullptr, e, raiz, c3);
    EXPECT_EQ(EsNegadaLectura(e, 1, 0), c.negadaTras) << c.sujeto;
    LiberarListaDeNodos(e, raiz);
  }
}

// A length of time after "por" or "durante" reads "for" ("trabaj\xf3 por tres
// horas": worked for three hours); a time the action falls in, with its
// article, keeps the preposition's own reading ("durante el d\xeda").
TEST_F(TransferenciaDeClausula, ALengthOfTimeAfterPorOrDuranteReadsFor) {
  struct Caso {
    const char* preposicion;
    const char* determinante;
    uint8_t letra;  // the determiner's node
    uint8_t subcategoria;
    const char* esperado;
  };
  for (const Caso& c : {Caso{"por", "tres", nodo::kAdjetivo, 8, "for"},
                        Caso{"durante", "muchas", nodo::kAdjetivo, 3, "for"},
                        Caso{"por", "unas", nodo::kArticulo, 1, "for"},
                        Caso{"durante", "las", nodo::kArticulo, 1, "during"},
                        Caso{"por", "estas", nodo::kAdjetivo, 3, "by"}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("trabaj\xf3", {Verbo("trabajar", 3, 3)});
    const std::string ingles = std::string(c.preposicion) == "por" ? "by" : "during";
    o.Palabra(c.preposicion, {{.Letra = 'G', .Espanol = c.preposicion, .Ingles = ingles}});
    const std::string espanol = std::string(c.determinante) == "muchas" ? "mucho" : c.determinante;
    o.Palabra(c.determinante, {{.Letra = c.letra == nodo::kArticulo ? 'I' : 'A', .Subcategoria = c.subcategoria,
                                .Espanol = espanol}});
    o.Palabra("horas", {{.Letra = 'H', .Subcategoria = 2, .Espanol = "hora", .NumeroDeForma = 2,
                         .RasgoDeSubcategoria = 3}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* c3 = Con(e, nodo::kClausula,
                       {Hoja(e, nodo::kVerbo, 0),
                        Con(e, nodo::kFrasePreposicional,
                            {Hoja(e, nodo::kPreposicion, 1),
                             Con(e, nodo::kGrupoNominal, {Hoja(e, c.letra, 2), Hoja(e, nodo::kSustantivo, 3)})})});
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c3});
    TransferirClausula(nullptr, e, raiz, c3);
    EXPECT_EQ(Texto(LecturaDePalabra(e, 1, 0)->FormaInglesa), c.esperado) << c.preposicion << " " << c.determinante;
    LiberarListaDeNodos(e, raiz);
  }
}

// "ning\xFAn" before the object's noun reads "a" in a negated clause; the
// Spanish forms are cp1252, as the lexical analysis stores them.
TEST_F(TransferenciaDeClausula, NingunBeforeTheNounOfANegatedClauseReadsA) {
  for (const bool negada : {true, false}) {
    OracionEspanolaDePrueba o;
    LecturaDePrueba v = Verbo("tener", 1, 1);
    v.Ajustar = [negada](TLecturaEsp& x) { x.Negada = negada ? 1 : 0; };
    o.Palabra("tengo", {v});
    o.Palabra("ning\xFAn", {{.Letra = 'A', .Espanol = "ning\xFAn", .Ingles = "no"}});
    o.Palabra("libro", {{.Letra = 'N', .Ingles = "book"}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* c = Con(e, nodo::kClausula,
                      {Hoja(e, nodo::kVerbo, 0),
                       Con(e, nodo::kFrasePronominal,
                           {Con(e, nodo::kGrupoNominal,
                                {Hoja(e, nodo::kAdjetivo, 1), Hoja(e, nodo::kSustantivo, 2)})})});
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
    TransferirClausula(nullptr, e, raiz, c);
    EXPECT_EQ(Texto(LecturaDePalabra(e, 1, 0)->FormaInglesa), negada ? "a" : "no");
    LiberarListaDeNodos(e, raiz);
  }
}

// Without a written subject the verb gets its English pronoun; "hay" with
// its "there" reading takes no pronoun and agrees with a plural object.
TEST_F(TransferenciaDeClausula, TheEnglishSubjectOfAVerbWithoutOne) {
  struct Caso {
    const char* verbo;
    uint8_t persona;
    bool there;
    uint8_t pronombre;
    uint8_t personaFinal;
  };
  for (const Caso& c : {Caso{"tener", 1, false, 1, 1}, Caso{"tener", 2, false, 2, 2},
                        Caso{"haber", 3, true, 0, 6}}) {
    OracionEspanolaDePrueba o;
    LecturaDePrueba v = Verbo(c.verbo, 1, c.persona);
    const bool there = c.there;
    v.Ajustar = [there](TLecturaEsp& x) { x.IndicadoresIngleses[1] = there ? 1 : 0; };
    o.Palabra("v", {v});
    o.Palabra("casas", {{.Letra = 'H', .Subcategoria = 1, .NumeroDeForma = 2}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* verbo = CrearNodoVerbo(e, 0, 0, 0);
    TNodoEsp* objeto = Con(e, nodo::kFrasePronominal, {Hoja(e, nodo::kSustantivo, 1)});
    objeto->Persona = 6;
    TNodoEsp* c3 = Con(e, nodo::kClausula, {verbo, objeto});
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c3});
    TransferirClausula(nullptr, e, raiz, c3);
    EXPECT_EQ(verbo->SujetoThere, c.there ? 1 : 0) << c.verbo;
    EXPECT_EQ(verbo->SujetoPropio, c.there ? 0 : 1) << c.verbo;
    if (!c.there) {
      EXPECT_EQ(verbo->PronombreSujeto, c.pronombre) << c.verbo;
    }
    EXPECT_EQ(verbo->PersonaVerbo, c.personaFinal) << c.verbo;
    LiberarListaDeNodos(e, raiz);
  }
}

// The analysis trees of a few sentences through the engine entry.
TEST(ArbolesDeClausula, SentencesThroughTheEntry) {
  prueba::DiccionarioDePrueba diccionario(prueba::DiccionarioDePrueba::Empaquetado());
  ASSERT_TRUE(diccionario.Abierto());
  struct Caso {
    const char* texto;
    uint8_t tipo;
    std::vector<uint8_t> hijos;
  };
  for (const Caso& c : {Caso{"Juan come una manzana", 1,
                             {nodo::kFraseNominal, nodo::kVerbo, nodo::kGrupoDeComplementos}},
                        Caso{"No tengo tiempo", 2, {nodo::kVerbo, nodo::kGrupoDeComplementos}},
                        // The adverb between the subject and its verb stays in the clause.
                        Caso{"Juan tambi\xe9n come pan", 1,
                             {nodo::kFraseNominal, nodo::kAdverbial, nodo::kVerbo, nodo::kGrupoDeComplementos}}}) {
    TContextoOracion anterior{};
    int32_t resultado = -1;
    TSesionOracion* s = CrearSesionYTraducir(diccionario.Contexto(), c.texto, 0, 0, 0, 1, 0, 0, 0, 0,
                                             0, 0, 0, 0, anterior, resultado, nullptr);
    ASSERT_NE(s, nullptr);
    TRegGlobalEsp* e = ObtenerRegGlobalEspDeSesion(s);
    ASSERT_NE(e, nullptr);
    const TNodoEsp* raiz = e->ArbolDeAnalisis;
    ASSERT_NE(raiz, nullptr);
    const std::vector<uint8_t> arriba = Hijos(raiz);
    ASSERT_EQ(arriba, std::vector<uint8_t>{nodo::kClausula}) << c.texto;
    const TNodoEsp* clausula = raiz->PrimerHijo;
    EXPECT_EQ(clausula->TipoDePatron, c.tipo) << c.texto;
    EXPECT_EQ(Hijos(clausula), c.hijos) << c.texto;
    const TNodoEsp* grupo = clausula->PrimerHijo;
    while (grupo->Siguiente != nullptr) grupo = grupo->Siguiente;
    EXPECT_EQ(Hijos(grupo), std::vector<uint8_t>{nodo::kFrasePronominal}) << c.texto;
    TContextoOracion siguiente{};
    TerminarSesion(s, siguiente);
  }
}

const TNodoEsp* BuscarVerboEn(const TNodoEsp* n, int32_t palabra) {
  for (; n != nullptr; n = n->Siguiente) {
    if (n->Tipo == nodo::kVerbo && n->PrimeraPalabra == palabra) return n;
    if (const TNodoEsp* v = BuscarVerboEn(n->PrimerHijo, palabra)) return v;
  }
  return nullptr;
}

// Types 1 and 2 asked again for a verb with nothing after it: the rule
// succeeds only when a clause is coordinated after it ("tiene y vende
// coches"), and its group then ends at the conjunction.
TEST(ArbolesDeClausula, TheRetryOfTypes1And2LooksForACoordinatedClause) {
  prueba::DiccionarioDePrueba diccionario(prueba::DiccionarioDePrueba::Empaquetado());
  ASSERT_TRUE(diccionario.Abierto());
  for (const auto& [texto, coordinada] :
       {std::pair{"Juan tiene y vende coches", true}, std::pair{"Juan tiene coches", false},
        std::pair{"Juan tiene y", false}}) {
    TContextoOracion anterior{};
    int32_t resultado = -1;
    TSesionOracion* s = CrearSesionYTraducir(diccionario.Contexto(), texto, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0,
                                             anterior, resultado, nullptr);
    ASSERT_NE(s, nullptr);
    TRegGlobalEsp* e = ObtenerRegGlobalEspDeSesion(s);
    ASSERT_NE(e, nullptr);
    const TNodoEsp* tiene = BuscarVerboEn(e->ArbolDeAnalisis, 1);
    ASSERT_NE(tiene, nullptr) << texto;
    TNodoEsp* verbo = CrearNodoVerbo(e, 1, tiene->LecturaElegida, 0);
    verbo->PersonaVerbo = 3;
    TContextoDeClausula c;
    c.Contexto = diccionario.Contexto();
    c.Estado = e;
    c.TipoDeClausula = 2;
    c.Verbo = verbo;
    c.Reintento = 1;
    TNodoEsp* grupo = nullptr;
    EXPECT_EQ(CompletarClausulaTipos1y2(c, 2, grupo), coordinada) << texto;
    if (coordinada) {
      ASSERT_NE(grupo, nullptr);
      EXPECT_EQ(grupo->UltimaPalabra, 2) << texto;
    } else {
      EXPECT_EQ(grupo, nullptr) << texto;
    }
    LiberarListaDeNodos(e, grupo);
    LiberarListaDeNodos(e, verbo);
    // The rule ran after the analysis had freed its tables: its phrase
    // cache goes with them.
    LiberarTablasDeMemo(e);
    TContextoOracion siguiente{};
    TerminarSesion(s, siguiente);
  }
}

// The builder's second sweep asks types 1 and 2 again with the retry: the
// verb before "y" keeps its subject in a type-1 clause that ends at the
// conjunction, instead of a clause that takes it for intransitive.
TEST(ArbolesDeClausula, TheSecondSweepRetriesTypes1And2BeforeACoordinatedClause) {
  prueba::DiccionarioDePrueba diccionario(prueba::DiccionarioDePrueba::Empaquetado());
  ASSERT_TRUE(diccionario.Abierto());
  TContextoOracion anterior{};
  int32_t resultado = -1;
  TSesionOracion* s = CrearSesionYTraducir(diccionario.Contexto(), "Juan compra y vende coches", 0, 0, 0, 1, 0, 0,
                                           0, 0, 0, 0, 0, 0, anterior, resultado, nullptr);
  ASSERT_NE(s, nullptr);
  TRegGlobalEsp* e = ObtenerRegGlobalEspDeSesion(s);
  ASSERT_NE(e, nullptr);
  ASSERT_NE(e->ArbolDeAnalisis, nullptr);
  const TNodoEsp* primera = e->ArbolDeAnalisis->PrimerHijo;
  ASSERT_NE(primera, nullptr);
  EXPECT_EQ(primera->Tipo, nodo::kClausula);
  EXPECT_EQ(primera->TipoDePatron, 1);
  EXPECT_EQ(primera->UltimaPalabra, 2);
  EXPECT_EQ(Hijos(primera), (std::vector<uint8_t>{nodo::kFraseNominal, nodo::kVerbo}));
  TContextoOracion siguiente{};
  TerminarSesion(s, siguiente);
}

// A "como" phrase in the subject: kept as a comparison while the verb agrees
// with the first member alone, read as "y" when it agrees only with both.
// The coordination sweep reads the verb's objects as a first sweep does, so
// a verb of type 1 or 2 keeps its object.
TEST(ArbolesDeClausula, AComoInTheSubjectJoinsItsMembersWhenOnlyBothAgree) {
  prueba::DiccionarioDePrueba diccionario(prueba::DiccionarioDePrueba::Empaquetado());
  ASSERT_TRUE(diccionario.Abierto());
  struct Caso {
    const char* texto;
    std::vector<uint8_t> sujeto;
    uint8_t persona;
  };
  for (const Caso& c :
       {Caso{"Juan como Mar\xed" "a comen pan", {nodo::kGrupoNominal, nodo::kConjuncion, nodo::kGrupoNominal}, 6},
        Caso{"el perro como el gato comen carne", {nodo::kGrupoNominal, nodo::kConjuncion, nodo::kGrupoNominal}, 6},
        Caso{"Juan como Mar\xed" "a come pan", {nodo::kGrupoNominal, nodo::kFrasePreposicional}, 3}}) {
    TContextoOracion anterior{};
    int32_t resultado = -1;
    TSesionOracion* s = CrearSesionYTraducir(diccionario.Contexto(), c.texto, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0,
                                             anterior, resultado, nullptr);
    ASSERT_NE(s, nullptr);
    TRegGlobalEsp* e = ObtenerRegGlobalEspDeSesion(s);
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->ArbolDeAnalisis, nullptr);
    ASSERT_EQ(Hijos(e->ArbolDeAnalisis), std::vector<uint8_t>{nodo::kClausula}) << c.texto;
    const TNodoEsp* clausula = e->ArbolDeAnalisis->PrimerHijo;
    EXPECT_EQ(Hijos(clausula), (std::vector<uint8_t>{nodo::kFraseNominal, nodo::kVerbo, nodo::kGrupoDeComplementos}))
        << c.texto;
    const TNodoEsp* sujeto = clausula->PrimerHijo;
    EXPECT_EQ(Hijos(sujeto), c.sujeto) << c.texto;
    EXPECT_EQ(sujeto->Persona, c.persona) << c.texto;
    const TNodoEsp* como = sujeto->PrimerHijo->Siguiente;
    ASSERT_NE(como, nullptr) << c.texto;
    // The coordinator says "and"; the comparison keeps its own reading.
    EXPECT_EQ(TextoDe(como->Texto1), std::string(c.persona == 6 ? "and" : "")) << c.texto;
    TContextoOracion siguiente{};
    TerminarSesion(s, siguiente);
  }
}

}  // namespace
}  // namespace parlino

namespace parlino {
namespace {

TNodoEsp* NodoVerbo(TRegGlobalEsp* e, int32_t palabra) {
  TNodoEsp* v = CrearNodoVerbo(e, palabra, 255, 0);
  v->PersonaVerbo = 3;
  return v;
}

// The verb reading by the group of the pattern type.
TEST(SeleccionDeLectura, ByGroup) {
  struct Caso {
    const char* nombre;
    std::vector<LecturaDePrueba> lecturas;
    uint8_t tipo;
    bool objeto;
    uint8_t indicadorC;
    bool elegida;
    uint8_t lectura;
    bool general = false;  // the general selector itself, with the object
  };
  const LecturaDePrueba ser = Verbo("ser", 1, 3, 6);
  const LecturaDePrueba comer = Verbo("comer", 1, 3, 1);
  LecturaDePrueba quererSe = Verbo("querer", 1, 3, 1);
  quererSe.Ajustar = [](TLecturaEsp& l) { l.SePronominal = 1; };
  LecturaDePrueba aPunto = Verbo("querer", 1, 3, 1);
  aPunto.Ingles = "be about to";
  for (const Caso& c : {
           Caso{"ser in group 4 fails without the alternative", {ser}, 20, false, 0, false, 0},
           Caso{"another verb in group 4 is kept", {comer}, 20, false, 0, true, 255},
           Caso{"a transitive verb in group 2 is found once the object type is cleared", {comer}, 13, true, 0, true, 0, true},
           Caso{"... and not when the object type may not be cleared", {comer}, 13, true, 1, false, 0, true},
           Caso{"an undecided querer with se reads be about to", {quererSe, aPunto}, 26, false, 0, true, 1},
       }) {
    OracionEspanolaDePrueba o;
    if (c.lecturas.size() == 1) {
      o.Palabra("v", {c.lecturas[0]});
    } else {
      o.Palabra("v", {c.lecturas[0], c.lecturas[1]});
    }
    o.Palabra("x", {{.Letra = 'H', .Subcategoria = 1, .GeneroDeForma = 1, .NumeroDeForma = 1}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* verbo = NodoVerbo(e, 0);
    verbo->LecturaElegida = 0;
    TNodoEsp* objeto = nullptr;
    if (c.objeto) {
      objeto = Con(e, nodo::kFrasePronominal, {Hoja(e, nodo::kSustantivo, 1)});
      objeto->TipoSemantico = 3;
    }
    TEleccionDeVerbo a;
    a.Verbo = verbo;
    a.Objeto = objeto;
    a.TipoDeClausula = c.tipo;
    a.IndicadorVerbalC = c.indicadorC;
    const bool elegida = c.general ? ElegirLecturaGeneral(nullptr, e, a) && e->LecturaSeleccionada == 0
                                   : ElegirLecturaVerbalPorTipo(nullptr, e, a);
    EXPECT_EQ(elegida, c.elegida) << c.nombre;
    if (elegida && c.lectura != 255 && !c.general) {
      EXPECT_EQ(verbo->LecturaElegida, c.lectura) << c.nombre;
    }
    LiberarListaDeNodos(e, verbo);
    LiberarListaDeNodos(e, objeto);
  }
}

// After "comí", "ayer" is a time phrase (kind 10) and "en casa" a
// prepositional phrase; a later identical call is answered from the memo.
TEST(Complementos, TimePhraseAndPrepositionalPhraseAfterTheVerb) {
  OracionEspanolaDePrueba o;
  o.Palabra("com\xed", {Verbo("comer", 3, 1, 5)});
  o.Palabra("ayer", {{.Letra = 'H', .Subcategoria = 1, .GeneroDeForma = 1, .NumeroDeForma = 1,
                      .RasgoDeSubcategoria = 3, .Ajustar = [](TLecturaEsp& l) { l.MarcaDeTiempo = 1; }}});
  o.Palabra("en", {{.Letra = 'G', .Espanol = "en"}});
  o.Palabra("casa", {{.Letra = 'H', .Subcategoria = 1, .GeneroDeForma = 2, .NumeroDeForma = 1}});
  TRegGlobalEsp* e = o.Estado();
  CrearTablasDeMemo(e);
  TNodoEsp* verbo = NodoVerbo(e, 0);
  verbo->LecturaElegida = 0;
  TContextoDeClausula c;
  c.Estado = e;
  c.Verbo = verbo;
  c.TipoDeClausula = 9;
  for (int vez = 0; vez < 2; ++vez) {
    uint8_t objetos = 0;
    TNodoEsp* contenedor = nullptr;
    TNodoEsp* conA = nullptr;
    ASSERT_TRUE(ReconocerComplementosDeClausula(c, 1, objetos, 0, 0, 0, contenedor, conA));
    EXPECT_EQ(Hijos(contenedor), (std::vector<uint8_t>{kFraseDeTiempo, nodo::kFrasePreposicional}));
    EXPECT_EQ(contenedor->UltimaPalabra, 4);
    EXPECT_EQ(e->AciertosDeMemoDeClausula, static_cast<uint32_t>(vez));
    LiberarListaDeNodos(e, contenedor);
  }
  LiberarListaDeNodos(e, verbo);
  LiberarTablasDeMemo(e);
}

// A collection that takes nothing fails in both passes, so its failure
// answers the other pass from the memo; what it took, or a failure after a
// re-examination that reads the pass, is worked out again in the other pass,
// and both answers are those of a fresh collection.
TEST(Complementos, AFailureAnswersBothPassesAndATakenListOnlyItsOwn) {
  struct Caso {
    const char* nombre;
    bool hay;  // a time phrase and a prepositional phrase after the verb
    uint8_t modo;
    uint8_t objetos;
    uint32_t aciertosTrasLaOtraPasada;
  };
  for (const Caso& caso : {Caso{"nothing after the verb", false, 1, 0, 1},
                           Caso{"nothing, re-examined after an object", false, 2, 1, 0},
                           Caso{"a time and a prepositional phrase", true, 1, 0, 0}}) {
    auto preparar = [&](OracionEspanolaDePrueba& o) {
      o.Palabra("com\xed", {Verbo("comer", 3, 1, 5)});
      if (caso.hay) {
        o.Palabra("ayer", {{.Letra = 'H', .Subcategoria = 1, .GeneroDeForma = 1, .NumeroDeForma = 1,
                            .RasgoDeSubcategoria = 3, .Ajustar = [](TLecturaEsp& l) { l.MarcaDeTiempo = 1; }}});
        o.Palabra("en", {{.Letra = 'G', .Espanol = "en"}});
        o.Palabra("casa", {{.Letra = 'H', .Subcategoria = 1, .GeneroDeForma = 2, .NumeroDeForma = 1}});
      } else {
        o.Palabra("y", {{.Letra = 'B', .Subcategoria = 1, .Espanol = "y"}});
      }
    };
    // One sentence of the case, its memo tables made, and the collection
    // asked in a pass: found, and what it took.
    struct Frase {
      OracionEspanolaDePrueba o;
      TRegGlobalEsp* e;
      TNodoEsp* verbo;
      TContextoDeClausula c;
      explicit Frase(const std::function<void(OracionEspanolaDePrueba&)>& preparar) {
        preparar(o);
        e = o.Estado();
        CrearTablasDeMemo(e);
        verbo = NodoVerbo(e, 0);
        verbo->LecturaElegida = 0;
        c.Estado = e;
        c.Verbo = verbo;
        c.TipoDeClausula = 9;
      }
      ~Frase() {
        LiberarListaDeNodos(e, verbo);
        LiberarTablasDeMemo(e);
      }
      std::pair<bool, std::vector<uint8_t>> Pedir(uint8_t pasada, uint8_t objetos, uint8_t modo) {
        c.Pasada = pasada;
        TNodoEsp* contenedor = nullptr;
        TNodoEsp* conA = nullptr;
        const bool hallados = ReconocerComplementosDeClausula(c, 1, objetos, modo, 0, 0, contenedor, conA);
        std::pair respuesta{hallados, Hijos(contenedor)};
        LiberarListaDeNodos(e, contenedor);
        return respuesta;
      }
    };
    auto fresca = [&](uint8_t pasada) { return Frase(preparar).Pedir(pasada, caso.objetos, caso.modo); };
    for (const uint8_t primera : {uint8_t{0}, uint8_t{1}}) {
      Frase f(preparar);
      for (const uint8_t pasada : {primera, static_cast<uint8_t>(1 - primera)}) {
        const auto respuesta = f.Pedir(pasada, caso.objetos, caso.modo);
        EXPECT_EQ(respuesta, fresca(pasada)) << caso.nombre << ", pass " << +pasada;
        EXPECT_EQ(respuesta.first, caso.hay) << caso.nombre;
      }
      EXPECT_EQ(f.e->AciertosDeMemoDeClausula, caso.aciertosTrasLaOtraPasada) << caso.nombre << ", first " << +primera;
    }
  }
}

// Types 20 to 24 tell no step of the collection their type but the verb's
// re-examination, which runs in the first pass after something was taken:
// elsewhere the first type's collection answers the other four from the
// memo, and every answer is that of a fresh collection of its own type.
TEST(Complementos, TypesTwentyToTwentyFourCollectAlikeButAfterAFirstPassTake) {
  struct Caso {
    const char* nombre;
    bool hay;  // a time phrase after the verb
    uint8_t pasada;
    uint32_t aciertos;
  };
  for (const Caso& caso : {Caso{"a time phrase, pass 0", true, 0, 4}, Caso{"a time phrase, pass 1", true, 1, 0},
                           Caso{"nothing, pass 0", false, 0, 4}, Caso{"nothing, pass 1", false, 1, 4}}) {
    struct Frase {
      OracionEspanolaDePrueba o;
      TRegGlobalEsp* e;
      TNodoEsp* verbo;
      explicit Frase(bool hay) {
        o.Palabra("com\xed", {Verbo("comer", 3, 1, 5)});
        if (hay) {
          o.Palabra("ayer", {{.Letra = 'H', .Subcategoria = 1, .GeneroDeForma = 1, .NumeroDeForma = 1,
                              .RasgoDeSubcategoria = 3, .Ajustar = [](TLecturaEsp& l) { l.MarcaDeTiempo = 1; }}});
        }
        o.Palabra("y", {{.Letra = 'B', .Subcategoria = 1, .Espanol = "y"}});
        e = o.Estado();
        CrearTablasDeMemo(e);
        verbo = NodoVerbo(e, 0);
        verbo->LecturaElegida = 0;
      }
      ~Frase() {
        LiberarListaDeNodos(e, verbo);
        LiberarTablasDeMemo(e);
      }
      std::pair<bool, std::vector<uint8_t>> Pedir(uint8_t tipo, uint8_t pasada) {
        TContextoDeClausula c;
        c.Estado = e;
        c.Verbo = verbo;
        c.TipoDeClausula = tipo;
        c.Pasada = pasada;
        uint8_t objetos = 0;
        TNodoEsp* contenedor = nullptr;
        TNodoEsp* conA = nullptr;
        const bool hallados = ReconocerComplementosDeClausula(c, 1, objetos, 1, 0, 0, contenedor, conA);
        std::pair respuesta{hallados, Hijos(contenedor)};
        LiberarListaDeNodos(e, contenedor);
        return respuesta;
      }
    };
    Frase f(caso.hay);
    for (uint8_t tipo = 20; tipo <= 24; ++tipo) {
      const auto respuesta = f.Pedir(tipo, caso.pasada);
      EXPECT_EQ(respuesta, Frase(caso.hay).Pedir(tipo, caso.pasada)) << caso.nombre << ", type " << +tipo;
      EXPECT_EQ(respuesta.first, caso.hay) << caso.nombre << ", type " << +tipo;
    }
    EXPECT_EQ(f.e->AciertosDeMemoDeClausula, caso.aciertos) << caso.nombre;
  }
}

// The object with "a" that the verb's clitic doubles: "le di un libro a
// Juan" takes "a Juan" as that object (kind 15, its "a" inside), where the
// phrase recognizer refused it for want of a relative clause after it and it
// became a prepositional phrase; the "se" of a verb's own is no such clitic,
// and its "a" stays a preposition ("se dirige a Juan").
TEST(Complementos, TheObjectWithAThatTheCliticDoubles) {
  for (const bool se : {false, true}) {
    OracionEspanolaDePrueba o;
    LecturaDePrueba verbo = Verbo(se ? "dirigir" : "dar", 3, se ? 3 : 1);
    verbo.Ajustar = [se](TLecturaEsp& l) {
      l.Clitico1 = 3;
      l.SeNoPronominal = se ? 1 : 0;
    };
    o.Palabra(se ? "dirigi\xf3" : "di", {verbo});
    o.Palabra("a", {{.Letra = 'G', .Espanol = "a"}});
    o.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5, .GeneroDeForma = 1, .NumeroDeForma = 1}});
    TRegGlobalEsp* e = o.Estado();
    CrearTablasDeMemo(e);
    TNodoEsp* v = NodoVerbo(e, 0);
    v->LecturaElegida = 0;
    v->CliticoPrimero = 3;
    auto [hallados, objetos, contenedor, conA] = RecogerComplementos(e, v, 2, 1);
    ASSERT_TRUE(hallados) << se;
    ASSERT_NE(contenedor->PrimerHijo, nullptr);
    const TNodoEsp* frase = contenedor->PrimerHijo;
    EXPECT_EQ(frase->Tipo, se ? nodo::kFrasePreposicional : nodo::kAConFraseNominal) << se;
    EXPECT_EQ(frase->PrimeraPalabra, 1);
    EXPECT_EQ(contenedor->UltimaPalabra, 3);
    EXPECT_EQ(objetos, se ? 1 : 2);
    LiberarListaDeNodos(e, contenedor);
    LiberarListaDeNodos(e, v);
    LiberarTablasDeMemo(e);
  }
}

// "lo vi a Juan", "los vi a los hombres": a lone direct-object clitic
// doubled by an "a" phrase of its number takes that phrase as its object
// (kind 15); of another number the phrase is no double and stays
// prepositional ("los vi a Juan").
TEST(Complementos, TheObjectWithAThatADirectObjectCliticDoubles) {
  struct Caso {
    uint8_t clitico;  // los 6, la 7, lo 8, las 9
    bool plural;
    bool objeto;
  };
  for (const Caso& k : {Caso{8, false, true}, Caso{7, false, true}, Caso{6, true, true}, Caso{9, true, true},
                        Caso{6, false, false}, Caso{8, true, false}}) {
    OracionEspanolaDePrueba o;
    LecturaDePrueba verbo = Verbo("ver", 3, 1);
    verbo.Ajustar = [&k](TLecturaEsp& l) { l.Clitico1 = k.clitico; };
    o.Palabra("vi", {verbo});
    o.Palabra("a", {{.Letra = 'G', .Espanol = "a"}});
    o.Palabra(k.plural ? "hombres" : "hombre",
              {{.Letra = 'H', .Subcategoria = 8, .Espanol = "hombre", .GeneroDeForma = 1,
                .NumeroDeForma = static_cast<uint8_t>(k.plural ? 2 : 1)}});
    TRegGlobalEsp* e = o.Estado();
    CrearTablasDeMemo(e);
    TNodoEsp* v = NodoVerbo(e, 0);
    v->LecturaElegida = 0;
    v->CliticoPrimero = k.clitico;
    auto [hay, objetos, contenedor, conA] = RecogerComplementos(e, v, 11);
    const bool objeto = hay && contenedor->PrimerHijo != nullptr &&
                        contenedor->PrimerHijo->Tipo == nodo::kAConFraseNominal &&
                        contenedor->PrimerHijo->PrimeraPalabra == 1;
    EXPECT_EQ(objeto, k.objeto) << int{k.clitico} << ' ' << k.plural;
    if (contenedor != nullptr) LiberarListaDeNodos(e, contenedor);
    LiberarListaDeNodos(e, v);
    LiberarTablasDeMemo(e);
  }
}

// "veo a un hombre": the object with "a" after a transitive verb is the
// clause's pronoun phrase (the personal "a" it starts with is no
// preposition of its own: as a prepositional phrase it read "I see to a
// man"); after an intransitive verb ("voy a la casa") "a" stays a
// preposition.
TEST(Complementos, TheObjectWithAOfATransitiveVerbIsAPronounPhrase) {
  for (const bool transitivo : {true, false}) {
    OracionEspanolaDePrueba o;
    o.Palabra(transitivo ? "veo" : "voy", {Verbo(transitivo ? "ver" : "ir", 1, 1, transitivo ? 1 : 11)});
    o.Palabra("a", {{.Letra = 'G', .Espanol = "a"}});
    o.Palabra("un", {{.Letra = 'I', .Subcategoria = 2, .Espanol = "un", .GeneroDeForma = 1, .NumeroDeForma = 1}});
    o.Palabra("hombre", {{.Letra = 'H', .Subcategoria = 8, .Espanol = "hombre", .GeneroDeForma = 1, .NumeroDeForma = 1}});
    TRegGlobalEsp* e = o.Estado();
    CrearTablasDeMemo(e);
    TNodoEsp* verbo = NodoVerbo(e, 0);
    verbo->LecturaElegida = 0;
    auto [hallados, objetos, contenedor, conA] = RecogerComplementos(e, verbo, 2);
    ASSERT_TRUE(hallados) << transitivo;
    EXPECT_EQ(Hijos(contenedor), std::vector<uint8_t>{transitivo ? nodo::kFrasePronominal : nodo::kFrasePreposicional})
        << transitivo;
    EXPECT_EQ(conA != nullptr, transitivo);
    EXPECT_EQ(objetos, transitivo ? 1 : 0);
    EXPECT_EQ(contenedor->UltimaPalabra, 4);
    LiberarListaDeNodos(e, contenedor);
    LiberarListaDeNodos(e, verbo);
    LiberarTablasDeMemo(e);
  }
}

// The personal "a" is read without the recognizer's check only after a verb
// that takes a direct object (subcategory 1 or 5), not read as a
// participle, not a noun after an article and without a "se" of its own,
// and only for a phrase naming a person: any other "a" phrase stays
// prepositional ("quiero emigrar a Australia" keeps its "to").
TEST(Complementos, WhenTheObjectWithAIsAPronounPhrase) {
  enum class Se { kNinguno, kPronominal, kSePronominal, kSeNoPronominal };
  struct Caso {
    const char* nombre;
    uint8_t subcategoria;
    uint8_t tiempo;
    Se se;
    bool trasArticulo;
    uint8_t subcategoriaDelNombre;
    bool pronominal;
  };
  for (const Caso& k : {
           Caso{"transitive, a person", 1, 1, Se::kNinguno, false, 8, true},
           Caso{"transitive and intransitive", 5, 1, Se::kNinguno, false, 8, true},
           Caso{"a thing", 1, 1, Se::kNinguno, false, 1, false},
           Caso{"a person or thing", 1, 1, Se::kNinguno, false, 6, false},
           Caso{"a participle", 1, 20, Se::kNinguno, false, 8, false},
           Caso{"after an article", 1, 1, Se::kNinguno, true, 8, false},
           Caso{"a pronominal headword", 1, 1, Se::kPronominal, false, 8, false},
           Caso{"a pronominal se", 1, 1, Se::kSePronominal, false, 8, false},
           Caso{"a se of its own", 1, 1, Se::kSeNoPronominal, false, 8, false},
       }) {
    OracionEspanolaDePrueba o;
    if (k.trasArticulo)
      o.Palabra("el", {{.Letra = 'I', .Subcategoria = 1, .Espanol = "el", .GeneroDeForma = 1, .NumeroDeForma = 1}});
    LecturaDePrueba l = Verbo("ver", k.tiempo, 1, k.subcategoria);
    const Se se = k.se;
    l.Ajustar = [se](TLecturaEsp& x) {
      x.EsPronominal = se == Se::kPronominal ? 1 : 0;
      x.SePronominal = se == Se::kSePronominal ? 1 : 0;
      x.SeNoPronominal = se == Se::kSeNoPronominal ? 1 : 0;
    };
    const int32_t v = o.Palabra("veo", {l});
    o.Palabra("a", {{.Letra = 'G', .Espanol = "a"}});
    o.Palabra("un", {{.Letra = 'I', .Subcategoria = 2, .Espanol = "un", .GeneroDeForma = 1, .NumeroDeForma = 1}});
    o.Palabra("hombre", {{.Letra = 'H', .Subcategoria = k.subcategoriaDelNombre, .Espanol = "hombre",
                          .GeneroDeForma = 1, .NumeroDeForma = 1}});
    TRegGlobalEsp* e = o.Estado();
    CrearTablasDeMemo(e);
    TNodoEsp* verbo = NodoVerbo(e, v);
    verbo->LecturaElegida = 0;
    auto [hallados, objetos, contenedor, conA] = RecogerComplementos(e, verbo, 2);
    ASSERT_TRUE(hallados) << k.nombre;
    EXPECT_EQ(Hijos(contenedor),
              std::vector<uint8_t>{k.pronominal ? nodo::kFrasePronominal : nodo::kFrasePreposicional})
        << k.nombre;
    EXPECT_EQ(conA != nullptr, k.pronominal) << k.nombre;
    LiberarListaDeNodos(e, contenedor);
    LiberarListaDeNodos(e, verbo);
    LiberarTablasDeMemo(e);
  }
}

// The pronoun phrase's memo keeps flag o apart: a phrase taken without the
// personal-"a" check is no answer for a call that keeps the check.
TEST(Complementos, APhraseTakenWithoutThePersonalACheckIsNoMemoAnswerWithIt) {
  OracionEspanolaDePrueba o;
  o.Palabra("veo", {Verbo("ver", 1, 1, 1)});
  o.Palabra("a", {{.Letra = 'G', .Espanol = "a"}});
  o.Palabra("un", {{.Letra = 'I', .Subcategoria = 2, .Espanol = "un", .GeneroDeForma = 1, .NumeroDeForma = 1}});
  o.Palabra("hombre", {{.Letra = 'H', .Subcategoria = 8, .Espanol = "hombre", .GeneroDeForma = 1, .NumeroDeForma = 1}});
  TRegGlobalEsp* e = o.Estado();
  CrearTablasDeMemo(e);
  for (const bool sinComprobar : {true, false, true}) {
    TArgumentosDeFrasePronominal a;
    a.IndicadorO = sinComprobar;
    uint8_t directo = 1;
    TNodoEsp* frase = nullptr;
    EXPECT_EQ(ReconocerFrasePronominalEspanola(nullptr, e, 1, directo, frase, a), sinComprobar);
    EXPECT_EQ(frase != nullptr, sinComprobar);
    if (frase != nullptr) LiberarListaDeNodos(e, frase);
  }
  LiberarTablasDeMemo(e);
}

// The stop test: a finite verb agreeing with subject A, or, when A finds
// none, with subject B; nothing without the flag or after a preposition.
TEST(Complementos, AVerbAgreeingWithEitherCandidateSubject) {
  struct Caso {
    uint8_t personaA, personaB;  // 0: no such subject
    uint8_t indicador;
    int32_t posicion;
    bool verbo;
  };
  for (const Caso& c : {Caso{1, 3, 1, 1, true}, Caso{3, 1, 1, 1, true}, Caso{1, 0, 1, 1, false},
                        Caso{0, 3, 1, 1, true}, Caso{1, 3, 0, 1, false}, Caso{3, 3, 1, 3, false}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("pan", {{.Letra = 'H', .Subcategoria = 1, .GeneroDeForma = 1, .NumeroDeForma = 1}});
    o.Palabra("come", {Verbo("comer", 1, 3, 1)});
    o.Palabra("con", {{.Letra = 'G', .Espanol = "con"}});
    o.Palabra("come", {Verbo("comer", 1, 3, 1)});
    TRegGlobalEsp* e = o.Estado();
    auto sujeto = [e](uint8_t persona) {
      TNodoEsp* n = persona == 0 ? nullptr : CrearNodo(e, nodo::kFraseNominal, 0);
      if (n != nullptr) n->Persona = persona;
      return n;
    };
    TNodoEsp* a = sujeto(c.personaA);
    TNodoEsp* b = sujeto(c.personaB);
    EXPECT_EQ(PosicionTieneVerboConcordante(nullptr, e, c.posicion, a, b, c.indicador), c.verbo)
        << int(c.personaA) << " " << int(c.personaB) << " " << int(c.indicador) << " " << c.posicion;
    LiberarListaDeNodos(e, a);
    LiberarListaDeNodos(e, b);
  }
}

// "su" after the verb belongs to the subject: "her" for a woman, "its" for
// a thing.
TEST_F(TransferenciaDeClausula, SuFollowsTheSubject) {
  struct Caso {
    uint8_t tipoSemantico;
    uint8_t genero;
    std::string esperado;
  };
  for (const Caso& c : {Caso{3, 2, "her"}, Caso{3, 1, "his"}, Caso{1, 1, "its"}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("Ana", {{.Letra = 'H', .Subcategoria = 5, .GeneroDeForma = 2, .NumeroDeForma = 1}});
    o.Palabra("lee", {Verbo("leer", 1, 3, 1)});
    o.Palabra("su", {{.Letra = 'A', .Subcategoria = 4, .Espanol = "su", .Ingles = "his"}});
    o.Palabra("libro", {{.Letra = 'H', .Subcategoria = 1, .GeneroDeForma = 1, .NumeroDeForma = 1}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* sujeto = Con(e, nodo::kFraseNominal, {Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kSustantivo, 0)})});
    sujeto->Persona = 3;
    sujeto->TipoSemantico = c.tipoSemantico;
    sujeto->Genero = c.genero;
    TNodoEsp* objeto = Con(e, nodo::kFrasePronominal,
                           {Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kAdjetivo, 2), Hoja(e, nodo::kSustantivo, 3)})});
    TNodoEsp* c3 = Con(e, nodo::kClausula,
                       {sujeto, CrearNodoVerbo(e, 1, 0, 0), Con(e, nodo::kGrupoDeComplementos, {objeto})});
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c3});
    TransferirClausula(nullptr, e, raiz, c3);
    EXPECT_EQ(Texto(LecturaDePalabra(e, 2, 0)->FormaInglesa), c.esperado) << int(c.tipoSemantico);
    LiberarListaDeNodos(e, raiz);
  }
}

}  // namespace
}  // namespace parlino

namespace parlino {
namespace {

// "es" opening the sentence takes its English subject from what follows:
// an indefinite phrase of a man "he", of a thing "it", a pronoun "it"; the
// same "es" further in is left alone.
TEST(SujetoDeSer, AnOpeningEsTakesItsSubjectFromWhatFollows) {
  struct Caso {
    bool delante;  // a word before "es"
    char letra;
    uint8_t tipoSemantico;
    uint8_t esperado;
  };
  for (const Caso& c : {Caso{false, 'I', 3, 3}, Caso{false, 'I', 1, 8}, Caso{false, 'F', 3, 8},
                        Caso{true, 'F', 3, 3}}) {
    OracionEspanolaDePrueba o;
    if (c.delante) o.Palabra("pues", {{.Letra = 'B'}});
    const int32_t w = o.Palabra("es", {Verbo("ser", 1, 3, 6)});
    if (c.letra == 'I') {
      o.Palabra("un", {{.Letra = 'I', .Subcategoria = 2}});
    } else {
      o.Palabra("algo", {{.Letra = 'F', .Subcategoria = 3}});
    }
    o.Palabra("hombre", {{.Letra = 'H', .Subcategoria = 1, .GeneroDeForma = 1, .NumeroDeForma = 1}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* v = CrearNodoVerbo(e, w, 0, 0);
    TNodoEsp* frase =
        c.letra == 'I'
            ? Con(e, nodo::kFraseNominal,
                  {Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kArticulo, w + 1), Hoja(e, nodo::kSustantivo, w + 2)})})
            : Con(e, nodo::kFrasePronominal, {Hoja(e, nodo::kPronombre, w + 1)});
    frase->TipoSemantico = c.tipoSemantico;
    frase->Genero = 1;
    frase->Persona = 3;
    TNodoEsp* clausula = Con(e, nodo::kClausula, {v, Con(e, nodo::kGrupoDeComplementos, {frase})});
    clausula->TipoDePatron = 5;
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {clausula});
    TransferirClausula(nullptr, e, raiz, clausula);
    EXPECT_EQ(v->PronombreSujeto, c.esperado) << c.delante << c.letra << int(c.tipoSemantico);
    LiberarListaDeNodos(e, raiz);
  }
}

// An infinitive subject of "ser" + attribute goes after the attribute, and
// the verb takes "it": "jugar es divertido" → "it is fun to play".
TEST(SujetoDeSer, AnInfinitiveSubjectGoesAfterTheAttribute) {
  OracionEspanolaDePrueba o;
  o.Palabra("jugar", {Verbo("jugar", 0, 0)});
  o.Palabra("es", {Verbo("ser", 1, 3, 6)});
  o.Palabra("divertido", {{.Letra = 'A', .Subcategoria = 1}});
  TRegGlobalEsp* e = o.Estado();
  TNodoEsp* sujeto = Con(e, nodo::kFraseNominal, {Con(e, nodo::kClausulaInfinitiva, {Hoja(e, nodo::kVerbo, 0)})});
  TNodoEsp* v = CrearNodoVerbo(e, 1, 0, 0);
  TNodoEsp* grupo = Con(e, nodo::kGrupoDeComplementos, {Con(e, nodo::kComparacion, {Hoja(e, nodo::kAdjetivo, 2)})});
  TNodoEsp* clausula = Con(e, nodo::kClausula, {sujeto, v, grupo});
  clausula->TipoDePatron = 16;
  TNodoEsp* raiz = Con(e, nodo::kRaiz, {clausula});
  TransferirClausula(nullptr, e, raiz, clausula);
  EXPECT_EQ(Hijos(clausula), (std::vector<uint8_t>{nodo::kVerbo, nodo::kGrupoDeComplementos, nodo::kFraseNominal}));
  EXPECT_EQ(v->PronombreSujeto, 8);
  EXPECT_EQ(v->SujetoPropio, 1);
  LiberarListaDeNodos(e, raiz);
}

// The subject pronoun goes before "casi", "ya", "nunca"... that open the
// clause ("we almost arrived"), not before other adverbs.
TEST(SujetoDeSer, TheSubjectGoesBeforeALeadingCasi) {
  for (const char* adverbio : {"casi", "bien"}) {
    OracionEspanolaDePrueba o;
    o.Palabra(adverbio, {{.Letra = 'C', .Subcategoria = 3}});
    o.Palabra("llegamos", {Verbo("llegar", 3, 4, 11)});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* a = Hoja(e, nodo::kAdverbio, 0);
    TNodoEsp* v = CrearNodoVerbo(e, 1, 0, 0);
    TNodoEsp* clausula = Con(e, nodo::kClausula, {Con(e, nodo::kAdverbial, {a}), v});
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {clausula});
    TransferirClausula(nullptr, e, raiz, clausula);
    const bool casi = std::string(adverbio) == "casi";
    EXPECT_EQ(Texto(a->TextoAntes), casi ? "we" : "") << adverbio;
    EXPECT_EQ(v->SujetoPropio, casi ? 0 : 1) << adverbio;
    LiberarListaDeNodos(e, raiz);
  }
}

// A subject shared with another clause is said again only for a verb whose
// subject kind asks for it; "encima" after a verb read "put on" is hidden.
TEST(SujetoDeSer, ASharedSubjectAndEncima) {
  for (const uint8_t tipoDeSujeto : {uint8_t{1}, uint8_t{0}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("puso", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "poner", .Ingles = "put on", .Tiempo = 3,
                        .Persona = 3}});
    o.Palabra("encima", {{.Letra = 'C', .Subcategoria = 1}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* v = CrearNodoVerbo(e, 0, 0, 0);
    v->TipoDeSujeto = tipoDeSujeto;
    v->SujetoAntecedente = Con(e, nodo::kFraseNominal, {Hoja(e, nodo::kSustantivo, 0)});
    v->SujetoAntecedente->Persona = 3;
    v->SujetoAntecedente->TipoSemantico = 3;
    v->SujetoAntecedente->Genero = 2;
    TNodoEsp* encima = Hoja(e, nodo::kAdverbio, 1);
    TNodoEsp* clausula =
        Con(e, nodo::kClausula, {v, Con(e, nodo::kGrupoDeComplementos, {Con(e, nodo::kAdverbial, {encima})})});
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {clausula});
    TransferirClausula(nullptr, e, raiz, clausula);
    EXPECT_EQ(v->SujetoPropio, tipoDeSujeto == 1 ? 1 : 0);
    if (tipoDeSujeto == 1) {
      EXPECT_EQ(v->PronombreSujeto, 7);
    }
    EXPECT_EQ(encima->Oculto, 1);
    LiberarListaDeNodos(e, raiz);
  }
}

}  // namespace
}  // namespace parlino

namespace parlino {
namespace {

// Types 10 to 12: a clitic of the agreement source's person and gender
// takes the source's English pronoun and a copy of the source as its
// antecedent; another clitic, or another type, keeps its own and gets none.
TEST(ConstructorDeClausulas, ACliticMatchingTheAgreementSourceTakesItsPronoun) {
  struct Caso {
    uint8_t tipo;
    uint8_t clitico;
    uint8_t persona;
    uint8_t genero;
    uint8_t tipoSemantico;
    uint8_t esperado;
    bool antecedente;
  };
  for (const Caso& c : {Caso{10, 7, 3, 2, 1, 8, true}, Caso{11, 3, 3, 1, 3, 3, true},
                        Caso{12, 6, 6, 1, 1, 6, true}, Caso{10, 7, 3, 1, 1, 7, false},
                        Caso{10, 8, 3, 2, 1, 8, false}, Caso{9, 3, 3, 1, 1, 3, false}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("tengo", {Verbo("tener", 1, 1)});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* v = CrearNodoVerbo(e, 0, 0, 0);
    v->CliticoPrimero = c.clitico;
    TNodoEsp* fuente = CrearNodo(e, nodo::kFraseNominal, 0);
    fuente->Persona = c.persona;
    fuente->Genero = c.genero;
    fuente->TipoSemantico = c.tipoSemantico;
    ConcordarCliticoConFuente(e, v, fuente, c.tipo);
    EXPECT_EQ(v->CliticoPrimero, c.esperado) << int(c.tipo) << " " << int(c.clitico) << " " << int(c.genero);
    ASSERT_EQ(v->ContextoVerbal != nullptr, c.antecedente) << int(c.tipo) << " " << int(c.clitico);
    if (c.antecedente) {
      EXPECT_NE(v->ContextoVerbal, fuente);
      EXPECT_EQ(v->ContextoVerbal->Persona, c.persona);
      EXPECT_EQ(v->ContextoVerbal->Genero, c.genero);
    }
    LiberarListaDeNodos(e, v);
    LiberarListaDeNodos(e, fuente);
  }
}

// The verb takes its subject's gender, except that with the context's
// subject kept a ser/estar expression with an adjective takes the
// adjective's written gender ("estar harta de" after a masculine subject
// node stays feminine); any other expression, or the subject not kept,
// keeps the subject's.
TEST(ConstructorDeClausulas, ASerEstarExpressionWithTheContextSubjectTakesTheAdjectivesGender) {
  struct Caso {
    uint8_t lectura;
    bool conservar;
    uint8_t esperado;
  };
  for (const Caso& c : {Caso{0, true, 2}, Caso{0, false, 1}, Caso{1, true, 1}, Caso{2, true, 1}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("estaba", {{.Letra = 'J', .Subcategoria = 9, .Espanol = "estar harto de", .PalabrasExtra = 2,
                            .Ajustar = [](TLecturaEsp& l) { l.ValorEntero = 1; }},
                           {.Letra = 'J', .Subcategoria = 9, .Espanol = "tener ganas de", .PalabrasExtra = 2,
                            .Ajustar = [](TLecturaEsp& l) { l.ValorEntero = 1; }},
                           Verbo("estar", 1, 3, 6)});
    o.Palabra("harta", {{.Letra = 'A', .Subcategoria = 1, .Espanol = "harto", .GeneroDeForma = 2}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* v = CrearNodoVerbo(e, 0, c.lectura, 0);
    v->PalabraReferencia = 1;
    TNodoEsp* sujeto = CrearNodo(e, nodo::kFraseNominal, 0);
    sujeto->Genero = 1;
    e->LecturaSeleccionada = 7;
    EXPECT_EQ(GeneroDeVerboPorSujeto(nullptr, e, v, sujeto, c.conservar), c.esperado)
        << int(c.lectura) << " " << c.conservar;
    EXPECT_EQ(e->LecturaSeleccionada, 7) << "the selected reading is put back";
    EXPECT_EQ(EsExpresionSerEstarConAdjetivo(nullptr, e, 0, c.lectura), c.lectura == 0) << int(c.lectura);
    LiberarListaDeNodos(e, v);
    LiberarListaDeNodos(e, sujeto);
  }
}

// The list an attempt asks before its verb is the one the list test gives,
// asked again and again on one table, and again after the table changed
// under a "none" it gave: a comma that ends the sentence is no list; with
// an adverb after it, it opens one. The selected reading is the one the
// test leaves, whatever reading was selected before.
TEST(ListaAntesDelVerbo, TheListTheListTestGivesOnTheTableAsItIsNow) {
  OracionEspanolaDePrueba o;
  TRegGlobalEsp* e = o.Estado();
  o.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5}});
  o.Palabra(",", {{.Letra = ','}});
  struct Respuesta {
    std::vector<uint8_t> hijos;
    uint8_t seleccionada;
    bool operator==(const Respuesta&) const = default;
  };
  auto fresca = [e](int32_t p, uint8_t antes) {
    TNodoEsp* n = nullptr;
    const TColeccion* memo = e->Memos[0];
    e->Memos[0] = nullptr;  // asked with nothing kept
    e->LecturaSeleccionada = antes;
    TArgumentosDeListaDePredicativos a;
    a.Nivel = 1;
    ReconocerListaDePredicativos(nullptr, e, p, a, n);
    e->Memos[0] = const_cast<TColeccion*>(memo);
    Respuesta r{prueba::TiposDeHijos(n), e->LecturaSeleccionada};
    LiberarListaDeNodos(e, n);
    return r;
  };
  auto antesDelVerbo = [e](int32_t p, uint8_t antes) {
    TNodoEsp* n = nullptr;
    e->LecturaSeleccionada = antes;
    ListaDePredicativosAntesDelVerbo(nullptr, e, p, 1, n);
    Respuesta r{prueba::TiposDeHijos(n), e->LecturaSeleccionada};
    LiberarListaDeNodos(e, n);
    return r;
  };
  CrearTablasDeMemo(e);
  for (int vez = 0; vez < 3; ++vez) {
    for (const int32_t p : {0, 1}) {
      // Several selections at one word, each kept "none" in its own slot.
      for (const uint8_t antes : {0, 7, 3, 255}) {
        SCOPED_TRACE(testing::Message() << "vez " << vez << ", palabra " << p << ", antes " << int{antes});
        const Respuesta esperada = fresca(p, antes);
        EXPECT_TRUE(esperada.hijos.empty());
        EXPECT_EQ(antesDelVerbo(p, antes), esperada);
      }
    }
  }
  o.Palabra("claramente", {{.Letra = 'C', .Subcategoria = 3}});
  const Respuesta conAdverbio = fresca(1, 7);
  ASSERT_FALSE(conAdverbio.hijos.empty());
  EXPECT_EQ(antesDelVerbo(1, 7), conAdverbio);
  // A new parse over the same table keeps nothing of the last one.
  LiberarTablasDeMemo(e);
  CrearTablasDeMemo(e);
  EXPECT_EQ(antesDelVerbo(1, 7), conAdverbio);
  EXPECT_EQ(antesDelVerbo(0, 7), fresca(0, 7));
  LiberarTablasDeMemo(e);
}

}  // namespace
}  // namespace parlino
