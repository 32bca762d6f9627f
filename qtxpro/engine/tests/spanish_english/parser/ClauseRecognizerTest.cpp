// The clause recognizer on hand-built sentences with a fake clause builder:
// its guards, which pattern types it asks for, which candidate wins, and its
// memo; and the finders of a clause's governed clause.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "qtxpro/engine/core/SentenceContext.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/entry/EngineEntry.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionEspanolaDePrueba;

// What the fake builder makes: the (pass, type) pairs it succeeds for, and
// the pass-1 candidates whose verb is a multi-word expression.
struct Constructor {
  // A pair not listed here is refused, so an empty set makes every attempt fail.
  std::set<std::pair<int, int>> Construye;
  bool VerboDeVariasPalabras = true;
  // Filled in request order, refused requests included, which lets a test see what was asked and
  // not just what was built.
  std::vector<std::pair<int, int>> Llamadas;
};
// Shared by the whole file because the fake builder receives no test object. SetUp resets it, so
// nothing carries over between tests.
Constructor constructor;

bool ConstruirFalso(const TArgumentosDeClausula& a, uint8_t pasada, uint8_t tipo,
                    TNodoEsp*& clausula) {
  // Logged before the refusal below, so a type that fails to build still counts as asked for.
  constructor.Llamadas.emplace_back(pasada, tipo);
  if (!constructor.Construye.contains({pasada, tipo})) return false;
  clausula = CrearNodo(a.Estado, nodo::kClausula, 0);
  clausula->TipoDePatron = tipo;
  clausula->PrimeraPalabra = a.Posicion;
  clausula->UltimaPalabra = a.Posicion + 1;
  TNodoEsp* verbo = CrearNodo(a.Estado, nodo::kVerbo, 0);
  verbo->PrimeraPalabra = verbo->UltimaPalabra = a.Posicion;
  // A reference to the following word marks the verb as a multi-word expression. Pass-0 verbs are
  // left without it whatever the setting.
  if (pasada == 1 && constructor.VerboDeVariasPalabras) verbo->PalabraReferencia = a.Posicion + 1;
  AgregarHijo(clausula, verbo);
  return true;
}

class Clausula : public ::testing::Test {
 protected:
  void SetUp() override {
    constructor = {};
    // Starts from the default services and replaces two of them. The copy belongs to the fixture,
    // so the replacements stay within one test.
    servicios_ = ServiciosPorDefecto();
    servicios_.ConstruirClausulaDeTipo = ConstruirFalso;
    // The fake candidates are told apart by the recognizer's own order only.
    servicios_.PreferirCandidatoDeClausula = [](TArchivosDiccionario*, TRegGlobalEsp*, TNodoEsp*, uint8_t,
                                                TNodoEsp*) { return false; };
    // Word 0 is a verb, word 1 a preposition and word 2 a sign; tests choose where a clause starts
    // by setting a_.Posicion to one of these.
    o_.Palabra("canta", {{.Letra = 'J', .Tiempo = 1, .Persona = 3}});
    o_.Palabra("en", {{.Letra = 'G'}});
    o_.Palabra("!", {{.Letra = 'E'}});
    // The state points at the fixture's own copy, so a test that later assigns another builder to
    // servicios_ needs no further call for it to take effect.
    o_.Estado()->Servicios = &servicios_;
    CrearTablasDeMemo(o_.Estado());
    a_.Estado = o_.Estado();
  }
  void TearDown() override {
    LiberarListaDeNodos(o_.Estado(), clausula_);
    LiberarTablasDeMemo(o_.Estado());
  }
  // Drops the last tree and log but keeps the memo. An empty log afterwards therefore means that a
  // guard or the memo answered; a test that wants a new build must change an argument or recreate
  // the memo tables.
  bool Reconocer() {
    LiberarListaDeNodos(o_.Estado(), clausula_);
    constructor.Llamadas.clear();
    return ReconocerClausulaEspanola(&a_, clausula_);
  }
  std::set<int> TiposPedidos(int pasada) const {
    std::set<int> tipos;
    for (const auto& [p, t] : constructor.Llamadas) {
      if (p == pasada) tipos.insert(t);
    }
    return tipos;
  }

  // Declared before o_, whose state points here; members are destroyed in reverse order, so the
  // services outlive the state.
  TServiciosDelAnalizador servicios_{};
  OracionEspanolaDePrueba o_;
  TArgumentosDeClausula a_;
  TNodoEsp* clausula_ = nullptr;
};

TEST_F(Clausula, GuardsComeBeforeTheMemo) {
  constructor.Construye = {{0, 1}};
  // A sign opens nothing; the preposition alone passes the guard.
  a_.Posicion = 2;
  // The builder would succeed for type 1, so false with an empty log shows that the guard refused
  // before any type was asked for.
  EXPECT_FALSE(Reconocer());
  EXPECT_TRUE(constructor.Llamadas.empty());
  a_.Posicion = 1;
  EXPECT_TRUE(Reconocer());

  // Too deep: refused at once and nothing kept, so level 3 still builds.
  a_.Posicion = 0;
  a_.Nivel = 4;
  EXPECT_FALSE(Reconocer());
  EXPECT_EQ(clausula_, nullptr);
  EXPECT_TRUE(constructor.Llamadas.empty());
  a_.Nivel = 3;
  ASSERT_TRUE(Reconocer());
  // The log tells a real build from a remembered answer: had the refusal at level 4 been stored,
  // the builder would not have run.
  EXPECT_FALSE(constructor.Llamadas.empty());
  EXPECT_EQ(clausula_->TipoDePatron, 1);
}

TEST_F(Clausula, WhichCandidateIsKept) {
  struct Caso {
    const char* caso;
    std::set<std::pair<int, int>> construye;
    // Gives the pass-1 verb its reference to a second word. The last two cases build the same
    // pairs and differ only here: with it type 1 wins, without it type 6 does.
    bool variasPalabras;
    int tipo;
  };
  for (const Caso& c : {
           // The preference service answers false throughout, so order decides: types 1 and 3 both
           // build in pass 0 and the later one, 3, is kept.
           Caso{"the last type of the pass", {{0, 1}, {0, 3}}, true, 3},
           Caso{"a pass-1 survivor beats pass 0", {{0, 1}, {0, 3}, {1, 5}}, true, 5},
           Caso{"an expression read as type 6 yields to a plain type-1 clause", {{0, 1}, {1, 6}}, true, 1},
           Caso{"likewise type 33 beside type 13", {{0, 13}, {1, 33}}, true, 13},
           Caso{"a one-word verb of pass 1 stays", {{0, 1}, {1, 6}}, false, 6},
       }) {
    // Every case makes the same call, so without new tables the memo would return the first case's
    // answer to the rest.
    LiberarTablasDeMemo(o_.Estado());
    CrearTablasDeMemo(o_.Estado());
    constructor.Construye = c.construye;
    constructor.VerboDeVariasPalabras = c.variasPalabras;
    ASSERT_TRUE(Reconocer()) << c.caso;
    EXPECT_EQ(clausula_->TipoDePatron, c.tipo) << c.caso;
  }
}

TEST_F(Clausula, ATypeIsNotBuiltBesideItsTwin) {
  // Every type succeeds in pass 0 and none in pass 1, so a type missing from the pass-0 log was
  // skipped because of an earlier success, not tried and refused.
  for (int t = 1; t <= kTiposDeClausula; ++t) constructor.Construye.insert({0, t});
  ASSERT_TRUE(Reconocer());
  const std::set<int> pedidos = TiposPedidos(0);
  // Type 4, for example, is skipped once type 2 has been built; the next test shows that pair
  // alone.
  for (int t : {4, 7, 8, 12, 15}) EXPECT_FALSE(pedidos.contains(t)) << t;
  for (int t : {1, 2, 3, 5, 6, 9, 10, 11, 13, 14, 16, 37}) EXPECT_TRUE(pedidos.contains(t)) << t;
  // Pass 1 built nothing, so each twin is asked there.
  EXPECT_TRUE(TiposPedidos(1).contains(7));
}

TEST_F(Clausula, TypeFourIsTriedBesideATypeTwoWithAnUnwrittenElement) {
  constructor.Construye = {{0, 2}};
  ASSERT_TRUE(Reconocer());
  EXPECT_FALSE(TiposPedidos(0).contains(4));

  // Same fake, but each clause it builds is marked Implicito. That mark is the one difference from
  // the first half, so it is what makes type 4 worth asking for.
  servicios_.ConstruirClausulaDeTipo = [](const TArgumentosDeClausula& a, uint8_t pasada,
                                          uint8_t tipo, TNodoEsp*& clausula) {
    const bool hecho = ConstruirFalso(a, pasada, tipo, clausula);
    if (hecho) clausula->Implicito = 1;
    return hecho;
  };
  // Were the arguments unchanged, the memo would answer, the log would stay empty and the check
  // for type 4 would fail.
  a_.ClaveA = 1;  // another call
  ASSERT_TRUE(Reconocer());
  EXPECT_TRUE(TiposPedidos(0).contains(4));
}

// What the fake type-2 candidate holds besides its verb.
int hijosDelTipo2 = 0;  // 1: two pronoun phrases; 2: a pronoun phrase and "a" + noun phrase

bool ConstruirTipo2ConHijos(const TArgumentosDeClausula& a, uint8_t pasada, uint8_t tipo,
                            TNodoEsp*& clausula) {
  if (!ConstruirFalso(a, pasada, tipo, clausula)) return false;
  // Points the verb at reading 0 of its word, the one whose subcategory the test changes. The verb
  // is still the only child here, so PrimerHijo is certain to be it.
  clausula->PrimerHijo->LecturaElegida = 0;
  AgregarHijo(clausula, CrearNodo(a.Estado, nodo::kFrasePronominal, 0));
  AgregarHijo(clausula, CrearNodo(a.Estado, hijosDelTipo2 == 1 ? nodo::kFrasePronominal
                                                              : nodo::kAConFraseNominal, 0));
  return true;
}

TEST_F(Clausula, TypeFourIsTriedBesideADoubleObjectTypeTwo) {
  servicios_.ConstruirClausulaDeTipo = ConstruirTipo2ConHijos;
  struct Caso {
    const char* caso;
    int hijos;
    uint8_t subcategoria;
    bool pideTipo4;
  };
  int llamada = 0;
  // The first two cases differ in the verb's subcategory alone, 1 against 0. The third keeps 0 and
  // still asks for type 4, so an "a" complement does not need subcategory 1.
  for (const Caso& c : {Caso{"two pronoun phrases of a subcategory-1 verb", 1, 1, true},
                        Caso{"two pronoun phrases of another verb", 1, 0, false},
                        Caso{"a pronoun phrase and an a-complement", 2, 0, true}}) {
    constructor.Construye = {{0, 2}};
    hijosDelTipo2 = c.hijos;
    o_.Lectura(0, 0).Subcategoria = c.subcategoria;
    // Gives the cases the keys 1, 2 and 3, so none is answered from the memo of the one before.
    a_.ClaveA = static_cast<uint8_t>(++llamada);  // another call each time
    ASSERT_TRUE(Reconocer()) << c.caso;
    EXPECT_EQ(TiposPedidos(0).contains(4), c.pideTipo4) << c.caso;
  }
}

TEST_F(Clausula, TheNounPhraseFiltersSplitTheTypes) {
  a_.SoloTiposConFraseNominal = 1;
  // The result is ignored: nothing can be built, and only the types asked for matter.
  Reconocer();
  for (int t : TiposPedidos(0)) EXPECT_TRUE(EsTipoDeClausulaConSujetoUObjeto(t)) << t;
  // Without this the loop above would pass on an empty log.
  EXPECT_FALSE(TiposPedidos(0).empty());
  a_.SoloTiposConFraseNominal = 0;
  // The opposite filter: type 3, which has an object, may be asked for only under the first one,
  // and type 2, which has neither subject nor object, only under this one.
  a_.SoloTiposSinFraseNominal = 1;
  Reconocer();
  for (int t : TiposPedidos(0)) EXPECT_FALSE(EsTipoDeClausulaConSujetoUObjeto(t)) << t;
  EXPECT_FALSE(TiposPedidos(0).empty());
}

TEST_F(Clausula, TheSameCallIsAnsweredFromTheMemo) {
  constructor.Construye = {{0, 3}};
  ASSERT_TRUE(Reconocer());
  // Reconocer has already freed the first tree when this call is made, so the memo has to hand out
  // a usable tree that does not depend on it.
  ASSERT_TRUE(Reconocer());
  EXPECT_TRUE(constructor.Llamadas.empty());
  EXPECT_EQ(clausula_->TipoDePatron, 3);

  // Test-only: the same answer, no tree.
  a_.SoloPrueba = 1;
  EXPECT_TRUE(Reconocer());
  EXPECT_EQ(clausula_, nullptr);
  a_.SoloPrueba = 0;

  // A remembered failure.
  a_.Posicion = 1;
  constructor.Construye.clear();
  EXPECT_FALSE(Reconocer());
  // The builder could now succeed at word 1, so a second false with an empty log can come only
  // from the remembered failure.
  constructor.Construye = {{0, 3}};
  EXPECT_FALSE(Reconocer());
  EXPECT_TRUE(constructor.Llamadas.empty());

  // Another argument is another call.
  a_.IndicadorVerbalB = 1;
  EXPECT_TRUE(Reconocer());
}

// ---- The pattern types' groups and classes ---------------------------------

// Each class against its members among types 0 to 38; types outside 1 to 37
// fall in group 1 and, but for 0 in 0a12, in no class.
TEST(TiposDeClausula, GroupsAndClasses) {
  using Predicado = bool (*)(int32_t);
  // The broad classes fit together: 11 types with an initial subject and 12 with an object give
  // the 23 of the "subject or object" class, and the 14 with neither complete the 37. A type moved
  // in one of these sets has to move in the others.
  const std::vector<std::pair<Predicado, std::set<int32_t>>> clases = {
      {EsTipoDeClausulaConSujetoInicial, {1, 9, 10, 13, 16, 22, 23, 25, 27, 29, 31}},
      {EsTipoDeClausulaConFrasePronominalInicial, {6, 7, 33}},
      {EsTipoDeClausulaConObjeto, {3, 4, 5, 7, 12, 15, 18, 24, 34, 35, 36, 37}},
      {EsTipoDeClausulaConSujetoUObjeto,
       {1, 3, 4, 5, 7, 9, 10, 12, 13, 15, 16, 18, 22, 23, 24, 25, 27, 29, 31, 34, 35, 36, 37}},
      {EsTipoDeClausulaSinSujetoNiObjeto, {2, 6, 8, 11, 14, 17, 19, 20, 21, 26, 28, 30, 32, 33}},
      {EsTipoDeClausulaSinSujetoNiObjetoOConObjetoDeGrupo1o2,
       {2, 3, 4, 5, 6, 7, 8, 11, 12, 14, 15, 17, 19, 20, 21, 26, 28, 30, 32, 33}},
      {EsTipoDeClausula8o11o14o17o19a21o26, {8, 11, 14, 17, 19, 20, 21, 26}},
      {EsTipoDeClausula0a12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {EsTipoDeClausula1a12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {EsTipoDeClausula1a2, {1, 2}},
      {EsTipoDeClausula1a4, {1, 2, 3, 4}},
      {EsTipoDeClausula1a4o6o7o33, {1, 2, 3, 4, 6, 7, 33}},
      {EsTipoDeClausula3, {3}},
      {EsTipoDeClausula4, {4}},
      {EsTipoDeClausula18, {18}},
      {EsTipoDeClausula19, {19}},
      {EsTipoDeClausula26, {26}},
      {EsTipoDeClausula5o7o12o15, {5, 7, 12, 15}},
      {EsTipoDeClausula5o8o9, {5, 8, 9}},
      {EsTipoDeClausula6o8a11o13o14, {6, 8, 9, 10, 11, 13, 14}},
      {EsTipoDeClausula10a12, {10, 11, 12}},
      {EsTipoDeClausula13a15, {13, 14, 15}},
      {EsTipoDeClausula16a19, {16, 17, 18, 19}},
      {EsTipoDeClausula20a24, {20, 21, 22, 23, 24}},
      {EsTipoDeClausula21o23, {21, 23}},
      {EsTipoDeClausula25a37, {25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37}},
      {EsTipoDeClausula26o28o30o33, {26, 28, 30, 33}},
      {EsTipoDeClausula27a32o35o37, {27, 28, 29, 30, 31, 32, 35, 37}},
      {EsTipoDeClausula27o28o35o37, {27, 28, 35, 37}},
      {EsTipoDeClausula31a32, {31, 32}},
      {EsTipoDeClausula34a37, {34, 35, 36, 37}},
      {EsTipoDeClausula34a35, {34, 35}},
      {EsTipoDeClausula36a37, {36, 37}},
      {EsTipoDeClausulaImpar25a31, {25, 27, 29, 31}},
      {EsTipoDeClausulaImpar25a31o34a37, {25, 27, 29, 31, 34, 35, 36, 37}},
  };
  // Beyond the types too: the sets are kept as masks of 64 bits, and 255
  // stands for "any" in some callers' bytes.
  std::vector<int32_t> tipos = {-1, 255, 1000};
  // Going past 63 matters for 64-bit masks: if the shift count wrapped, type 65 would be taken for
  // type 1, as 65 - 64 = 1.
  for (int32_t t = 0; t <= 70; ++t) tipos.push_back(t);
  for (std::size_t k = 0; k < clases.size(); ++k) {
    for (const int32_t t : tipos) {
      EXPECT_EQ(clases[k].first(t), clases[k].second.contains(t)) << "class " << k << ", type " << t;
    }
  }
  struct Grupo {
    int32_t desde, hasta, grupo;
  };
  // Bounds are inclusive. The first five ranges cover 0 to 37 without a gap; the last two check
  // that values on either side fall back to group 1.
  for (const Grupo& g : {Grupo{0, 12, 1}, Grupo{13, 15, 2}, Grupo{16, 19, 3}, Grupo{20, 24, 4}, Grupo{25, 37, 5},
                         Grupo{38, 40, 1}, Grupo{-3, -1, 1}}) {
    for (int32_t t = g.desde; t <= g.hasta; ++t) EXPECT_EQ(ObtenerGrupoDeTipoDeClausula(t), g.grupo) << t;
  }
}

TEST(ClausePatternPredicates, TheRulesOpeningCheckAnswersTrueAndTouchesNothing) {
  OracionEspanolaDePrueba o;
  TRegGlobalEsp* e = o.Estado();
  TNodoEsp* n = CrearNodo(e, nodo::kClausula, 0);
  // Values other than zero, so that a check which cleared or rewrote the node would be noticed
  // below.
  n->TipoDePatron = 5;
  n->PrimeraPalabra = 1;
  EXPECT_TRUE(ComprobarInicioDeClausula(e, 1, n, "x", 5, 1, 0, 0, 0));
  // Null pointers and a negative position must give the same answer, so the check cannot depend on
  // reading its arguments.
  EXPECT_TRUE(ComprobarInicioDeClausula(nullptr, -1, nullptr, nullptr, 0, 0, 0, 0, 0));
  EXPECT_EQ(n->TipoDePatron, 5);
  EXPECT_EQ(n->PrimeraPalabra, 1);
  EXPECT_EQ(n->PrimerHijo, nullptr);
  LiberarListaDeNodos(e, n);
}

// ---- A clause's governed clause --------------------------------------------

TEST(ClausulaRegida, ItsSubjectAndNounPhrase) {
  OracionEspanolaDePrueba o;
  TRegGlobalEsp* e = o.Estado();
  auto clausula = [&](uint8_t tipoDeNodo, uint8_t patron) {
    TNodoEsp* c = CrearNodo(e, tipoDeNodo, 0);
    c->TipoDePatron = patron;
    return c;
  };
  struct Caso {
    uint8_t patron;
    uint8_t patronRegida;  // 0: no governed clause
    bool regidaEnGrupo;    // inside a complement group
    bool simple;
  };
  // Both patterns count. A governed type 1 is simple under 25 but not under 10, and 29 fails with
  // a governed 5. Type 33 qualifies with no governed clause at all, while 26 does not.
  for (const Caso& c : {Caso{33, 0, false, true}, Caso{25, 1, false, true}, Caso{36, 33, true, true},
                        Caso{29, 5, false, false}, Caso{10, 1, false, false}, Caso{26, 0, false, false}}) {
    TNodoEsp* principal = clausula(nodo::kClausula, c.patron);
    // Present in every case, so for patterns 25 and 36 the finder must pass over this nearer
    // phrase and return the governed clause's.
    TNodoEsp* propia = CrearNodo(e, nodo::kFrasePronominal, 0);
    AgregarHijo(principal, propia);
    TNodoEsp* deRegida = nullptr;
    if (c.patronRegida != 0) {
      TNodoEsp* regida = clausula(nodo::kClausulaInfinitiva, c.patronRegida);
      deRegida = CrearNodo(e, nodo::kFrasePronominal, 0);
      AgregarHijo(regida, deRegida);
      AgregarHijo(regida, CrearNodo(e, nodo::kFraseNominal, 0));
      if (c.regidaEnGrupo) {
        // Puts the governed clause one level deeper, so a search among the main clause's direct
        // children alone would miss it.
        TNodoEsp* grupo = CrearNodo(e, nodo::kGrupoDeComplementos, 0);
        AgregarHijo(grupo, regida);
        AgregarHijo(principal, grupo);
      } else {
        AgregarHijo(principal, regida);
      }
    }
    EXPECT_EQ(TieneClausulaRegidaDeTipoSimple(e, principal), c.simple) << int{c.patron};
    // Pattern 33 gives its own phrase, 25 and 36 the governed clause's, and the cases that are not
    // simple give none.
    const TNodoEsp* esperada = !c.simple ? nullptr : c.patron == 33 ? propia : deRegida;
    EXPECT_EQ(BuscarFrasePronominalDeClausulaRegida(e, principal), esperada) << int{c.patron};
    // The clause has no noun phrase of its own: its governed clause's, if any.
    const TNodoEsp* nominal = BuscarFraseNominalDeClausulaORegida(e, principal);
    // This finder does not ask for a simple type: 29 and 10 have a governed clause that is not
    // simple and still yield its noun phrase.
    EXPECT_EQ(nominal != nullptr, c.patronRegida != 0) << int{c.patron};
    LiberarListaDeNodos(e, principal);
  }
  EXPECT_FALSE(TieneClausulaRegidaDeTipoSimple(e, nullptr));
  EXPECT_EQ(BuscarFraseNominalDeClausulaORegida(e, nullptr), nullptr);
}

// A clause asked for with no clitic check named may take a pronominal
// verb's reading: "se va" is "irse", "me voy" too, and the lone verb of
// "rendirse" (its only reading) gets a clause at all; a plain verb keeps its
// reading. Over the fixture dictionary, through the engine entry.
TEST(ClausulaDeLaOracion, TakesThePronominalReadingOfItsVerb) {
  prueba::DiccionarioDePrueba diccionario;
  ASSERT_TRUE(diccionario.Abierto());
  struct Caso {
    const char* texto;
    // The word where the verb node must start: 0 in "Se va", although "va" is written second, and
    // 1 in "Juan come pan".
    int32_t verbo;
    const char* lectura;
  };
  // \xf3 is the single Latin-1 byte for an accented o, so the text goes in as one byte per letter,
  // not as UTF-8. The last case is the control, a plain verb that must keep its reading.
  for (const Caso& c : {Caso{"Se va", 0, "irse"}, Caso{"Me voy", 0, "irse"}, Caso{"Se rindi\xf3", 0, "rendirse"},
                        Caso{"Juan come pan", 1, "comer"}}) {
    SCOPED_TRACE(c.texto);
    TContextoOracion anterior{};
    int32_t resultado = -1;
    TSesionOracion* s = CrearSesionYTraducir(diccionario.Contexto(), c.texto, '.', 0, 0, 1, 0, 0, 0, 0, 0, 0, 0,
                                             0, anterior, resultado, nullptr);
    ASSERT_NE(s, nullptr);
    const TRegGlobalEsp* e = ObtenerRegGlobalEspDeSesion(s);
    // A missing tree becomes a null clause, so the search below is skipped and the assertion
    // reports it instead of a crash.
    const TNodoEsp* clausula = e->ArbolDeAnalisis == nullptr ? nullptr : e->ArbolDeAnalisis->PrimerHijo;
    while (clausula != nullptr && clausula->Tipo != nodo::kClausula) clausula = clausula->Siguiente;
    ASSERT_NE(clausula, nullptr);
    const TNodoEsp* verbo = clausula->PrimerHijo;
    while (verbo != nullptr && verbo->Tipo != nodo::kVerbo) verbo = verbo->Siguiente;
    ASSERT_NE(verbo, nullptr);
    EXPECT_EQ(verbo->PrimeraPalabra, c.verbo);
    // LecturaElegida is the reading the parser settled on; its Spanish form is what tells "irse"
    // from plain "ir".
    const TLecturaEsp* l = LecturaDePalabra(e, verbo->PrimeraPalabra, verbo->LecturaElegida);
    ASSERT_NE(l, nullptr);
    EXPECT_STREQ(l->FormaEspanola.Data, c.lectura);
    TContextoOracion siguiente{};
    // The tree and the reading were reached through the session, so it is ended only after the
    // last check on them.
    TerminarSesion(s, siguiente);
  }
}

}  // namespace
}  // namespace parlino
