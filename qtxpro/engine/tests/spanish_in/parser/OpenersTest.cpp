// The statement and question openers on hand-built sentences, with the
// clause builder and recognizer replaced by fakes that say which clause
// begins where.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/CycleGuard.h"
#include "qtxpro/engine/english_out/TreeNodes.h"
#include "qtxpro/engine/spanish_in/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_in/parser/ClauseRecognizer.h"
#include "qtxpro/engine/spanish_in/parser/ParserServices.h"
#include "qtxpro/engine/spanish_in/parser/QuestionOpener.h"
#include "qtxpro/engine/spanish_in/parser/StatementOpener.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::LecturaDePrueba;
using prueba::TiposDeHijos;

// What the fake builder does.
struct Fake {
  uint8_t tipo = 0;     // the one pattern type it builds (0 none)
  bool lanzar = false;  // it runs into the cycle guard
  // Counts every call to the fake builder, including those that throw or build nothing.
  int pedidos = 0;
  // How the clause it built was asked for (the preset phrases are gone
  // once the opener returns: only what they were is kept).
  uint8_t modoRelativo = 0;
  // This 255, like the -1 of palabraRelativa, stays in place while no clause has been built.
  uint8_t tiempo = 255;
  int32_t palabraRelativa = -1;
  std::string texto;
  bool conSujeto = false;
  bool conAntecedente = false;
  uint8_t antecedenteTipo = 0;
  uint8_t antecedentePersona = 0;
  uint8_t antecedenteSemantico = 0;
};
// Global because the service table is given plain functions, which have no fixture to reach. SetUp
// resets it for each test.
Fake g;

// The word range is half open: a verb at word 1 gives a clause from 1 to 2, which is why the tests
// expect UltimaPalabra to be one past the last word.
TNodoEsp* ClausulaDeUnVerbo(TRegGlobalEsp* e, int32_t p, uint8_t tipo) {
  TNodoEsp* c = CrearNodo(e, nodo::kClausula, 0);
  c->TipoDePatron = tipo;
  c->PrimeraPalabra = p;
  c->UltimaPalabra = p + 1;
  AgregarHijo(c, CrearNodoVerbo(e, p, 0, 0));
  return c;
}

// Stands in for the clause builder. It writes c on each call that does not throw, with null when
// the requested type is not g.tipo, and returns true only with a node. The request is recorded
// only when a clause is built, so after several successes g describes the last one.
bool Constructor(const TArgumentosDeClausula& a, uint8_t, uint8_t tipo, TNodoEsp*& c) {
  ++g.pedidos;
  if (g.lanzar) throw ExcepcionDeCiclado();
  c = tipo == g.tipo ? ClausulaDeUnVerbo(a.Estado, a.Posicion, tipo) : nullptr;
  if (c != nullptr) {
    g.modoRelativo = a.ModoRelativo;
    g.tiempo = a.TiempoPedido;
    g.palabraRelativa = a.PalabraRelativa;
    g.conSujeto = a.SujetoDeContexto != nullptr;
    g.conAntecedente = a.Antecedente != nullptr;
    if (a.Antecedente != nullptr) {
      g.antecedenteTipo = a.Antecedente->Tipo;
      g.antecedentePersona = a.Antecedente->Persona;
      g.antecedenteSemantico = a.Antecedente->TipoSemantico;
    }
    // A std::string cannot be built from a null pointer, so a missing text is recorded as empty.
    g.texto = a.TextoDeComplemento != nullptr ? a.TextoDeComplemento : "";
  }
  return c != nullptr;
}
// Never recognizes a clause, so the clauses in these tests can come only from Constructor.
bool SinClausula(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, int32_t, TNodoEsp*, TNodoEsp*& r) {
  r = nullptr;
  return false;
}

class StatementOpener : public ::testing::Test {
 protected:
  void SetUp() override {
    g = Fake{};
    // Starts from the default services and replaces just the two that deal with clauses. The table
    // is a fixture member because the sentence state keeps a pointer to it after SetUp returns.
    servicios_ = ServiciosPorDefecto();
    servicios_.ConstruirClausulaDeTipo = Constructor;
    servicios_.ReconocerClausula = SinClausula;
    o_.Estado()->Servicios = &servicios_;
  }
  // The nodes are released while the sentence state they were created on is still alive. r_ is
  // null here when no opening was built.
  void TearDown() override { LiberarListaDeNodos(o_.Estado(), r_); }
  bool Apertura(int32_t p = 0) { return ReconocerApertura(nullptr, o_.Estado(), p, 0, nullptr, r_); }
  uint8_t Tiempo(int32_t w, int32_t r) { return ObtenerTiempoVerbalDeLectura(o_.Estado(), w, r); }

  // "nunca" and a present subjunctive read by two verbs.
  void NuncaVengas() {
    o_.Palabra("nunca", {{.Letra = 'C', .Subcategoria = 3}});
    // The tense and its saved copy both start at 6, so a later 6 shows that a reading is back to
    // its first state. Two verbs share the form, so a change or a restoration that reaches only
    // reading 0 is caught by reading 1.
    const auto subjuntivo = [](const char* verbo) {
      return LecturaDePrueba{.Letra = 'J', .Espanol = verbo, .Tiempo = 6, .Persona = 2,
                             .Ajustar = [](TLecturaEsp& l) { l.Guardados.TiempoVerbal = 6; }};
    };
    o_.Palabra("vengas", {subjuntivo("venir"), subjuntivo("vengar")});
  }

  prueba::OracionEspanolaDePrueba o_;
  TServiciosDelAnalizador servicios_{};
  TNodoEsp* r_ = nullptr;
};

TEST_F(StatementOpener, InfinitiveWithoutPreposition) {
  TRegGlobalEsp* e = o_.Estado();
  // Builds a clause with a verb and an infinitive clause, attached either directly or through a
  // complement group. The caller frees the result.
  auto clausula = [&](std::vector<uint8_t> hijosDeInfinitiva, bool enGrupo) {
    TNodoEsp* inf = CrearNodo(e, nodo::kClausulaInfinitiva, 0);
    for (uint8_t t : hijosDeInfinitiva) AgregarHijo(inf, CrearNodo(e, t, 0));
    TNodoEsp* c = CrearNodo(e, nodo::kClausula, 0);
    AgregarHijo(c, CrearNodo(e, nodo::kVerbo, 0));
    if (enGrupo) {
      TNodoEsp* grupo = CrearNodo(e, nodo::kGrupoDeComplementos, 0);
      AgregarHijo(grupo, inf);
      AgregarHijo(c, grupo);
    } else {
      AgregarHijo(c, inf);
    }
    return c;
  };
  struct Caso {
    std::vector<uint8_t> infinitiva;
    bool enGrupo;
    bool esperado;
  };
  const Caso casos[] = {
      {{nodo::kVerbo}, false, true},                           // "quiero comer"
      {{nodo::kVerbo}, true, true},                            // inside the complement group
      {{nodo::kPreposicion, nodo::kVerbo}, false, false},      // "empiezo a comer"
      {{nodo::kVerbo, nodo::kPreposicion}, true, false},       // any preposition child counts
  };
  for (const Caso& c : casos) {
    TNodoEsp* n = clausula(c.infinitiva, c.enGrupo);
    EXPECT_EQ(TieneInfinitivoSinPreposicion(n), c.esperado) << c.infinitiva.size() << c.enGrupo;
    LiberarListaDeNodos(e, n);
  }
  TNodoEsp* sinInfinitiva = CrearNodo(e, nodo::kClausula, 0);
  EXPECT_FALSE(TieneInfinitivoSinPreposicion(sinInfinitiva));
  sinInfinitiva->Tipo = nodo::kClausulaRelativa;
  EXPECT_FALSE(TieneInfinitivoSinPreposicion(sinInfinitiva)) << "no clause";
  LiberarListaDeNodos(e, sinInfinitiva);
  EXPECT_FALSE(TieneInfinitivoSinPreposicion(nullptr));
}

TEST_F(StatementOpener, NuncaWithASubjunctiveIsANegativeImperative) {
  NuncaVengas();
  // The fake builds nothing unless the opener asks for pattern type 8.
  g.tipo = 8;
  ASSERT_TRUE(Apertura());
  EXPECT_EQ(TiposDeHijos(r_), (std::vector<uint8_t>{nodo::kAdverbio, nodo::kClausula}));
  EXPECT_EQ(r_->UltimaPalabra, 2);
  EXPECT_EQ(Tiempo(1, 0), 9);
  // The second reading must change as well, although the fake clause uses only reading 0.
  EXPECT_EQ(Tiempo(1, 1), 9);
  EXPECT_EQ(g.tiempo, 9) << "the builder is asked for an imperative";
}

TEST_F(StatementOpener, AFailedNuncaPutsTheSubjunctivesBackOnEveryWayOut) {
  NuncaVengas();
  // g.tipo is still 0 here, so the builder is asked but gives no clause. The check on g.pedidos
  // proves that an attempt was made, without which unchanged tenses would mean nothing.
  ASSERT_FALSE(Apertura()) << "no clause";
  EXPECT_EQ(r_, nullptr);
  EXPECT_GT(g.pedidos, 0);
  EXPECT_EQ(Tiempo(1, 0), 6);
  EXPECT_EQ(Tiempo(1, 1), 6);

  // Now the builder leaves by an exception, so the normal return path of the opener is not
  // reached. The tenses must be put back while the exception passes through.
  g.lanzar = true;
  EXPECT_THROW(Apertura(), ExcepcionDeCiclado);
  EXPECT_EQ(Tiempo(1, 0), 6);
  EXPECT_EQ(Tiempo(1, 1), 6);
}

TEST_F(StatementOpener, ASubjunctiveWithoutNuncaIsNoImperative) {
  o_.Palabra("vengas", {{.Letra = 'J', .Espanol = "venir", .Tiempo = 6, .Persona = 2}});
  g.tipo = 8;
  EXPECT_FALSE(Apertura());
  // The fake would have built a type 8 clause, so zero requests show that the opener gave up
  // before asking for one.
  EXPECT_EQ(g.pedidos, 0);
}

TEST_F(StatementOpener, ANamedSubjectAndACommaBeforeAnImperative) {
  o_.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5}});
  o_.Palabra(",", {{.Letra = ','}});
  o_.Palabra("venga", {{.Letra = 'J', .Espanol = "venir", .Tiempo = 9, .Persona = 3}});
  g.tipo = 8;
  ASSERT_TRUE(Apertura());
  // The words are numbered 0 to 2. The comma keeps its own node, and the clause begins at 2 and
  // ends at 3, which becomes the end of the whole opening.
  EXPECT_EQ(TiposDeHijos(r_), (std::vector<uint8_t>{nodo::kSustantivo, nodo::kComa, nodo::kClausula}));
  EXPECT_EQ(r_->UltimaPalabra, 3);
}

TEST_F(StatementOpener, AClauseOfAnotherPersonThanTheSubjectIsRefused) {
  o_.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5}});
  o_.Palabra(",", {{.Letra = ','}});
  // The layout is that of the accepted sentence above, but the verb reading has person 2 instead
  // of 3.
  o_.Palabra("ven", {{.Letra = 'J', .Espanol = "venir", .Tiempo = 9, .Persona = 2}});
  g.tipo = 8;
  // "Juan" asks for a third-person verb: the pattern-8 candidate is dropped in both passes.
  EXPECT_FALSE(Apertura());
  EXPECT_EQ(r_, nullptr);
}

class QuestionOpener : public StatementOpener {
 protected:
  void SetUp() override {
    // The base SetUp must run first: it resets g, which would wipe out a type set earlier.
    StatementOpener::SetUp();
    o_.Estado()->Pregunta = 2;
    g.tipo = 2;
  }
  bool Pregunta() { return ReconocerAperturaInterrogativa(nullptr, o_.Estado(), 0, 0, nullptr, r_); }
  // Reads r_ without a null check, so call it only after Pregunta has succeeded. It returns null
  // when the opening has no clause among its direct children.
  const TNodoEsp* Clausula() const {
    const TNodoEsp* n = r_->PrimerHijo;
    while (n != nullptr && n->Tipo != nodo::kClausula) n = n->Siguiente;
    return n;
  }
};

// "¿Qué quieres?": the interrogative stands for the missing object.
TEST_F(QuestionOpener, AnInterrogativeObjectIsTheClausesFirstPresetPhrase) {
  o_.Palabra("qu\xe9", {{.Letra = 'C', .Subcategoria = 5}});
  o_.Palabra("quieres", {{.Letra = 'J', .Espanol = "querer", .Tiempo = 1, .Persona = 2}});
  ASSERT_TRUE(Pregunta());
  EXPECT_EQ(TiposDeHijos(r_), (std::vector<uint8_t>{nodo::kAdverbio, nodo::kClausula}));
  EXPECT_EQ(r_->UltimaPalabra, 2);
  EXPECT_EQ(Clausula()->Interrogativa, 1);
  EXPECT_EQ(g.modoRelativo, 1);
  // Asserted first, because without an antecedent the recorded type and person would just be their
  // starting zeros.
  ASSERT_TRUE(g.conAntecedente);
  EXPECT_EQ(g.antecedenteTipo, nodo::kFrasePronominal);
  EXPECT_EQ(g.antecedentePersona, 3);
  EXPECT_FALSE(g.conSujeto);
}

// "¿Quién vino?": the interrogative is the subject; the clause is no question of its own.
TEST_F(QuestionOpener, QuienIsTheClausesSecondPresetPhrase) {
  o_.Palabra("qui\xe9n", {{.Letra = 'C', .Subcategoria = 5}});
  o_.Palabra("vino", {{.Letra = 'J', .Espanol = "venir", .Tiempo = 3, .Persona = 3}});
  ASSERT_TRUE(Pregunta());
  EXPECT_EQ(TiposDeHijos(r_), (std::vector<uint8_t>{nodo::kAdverbio, nodo::kClausula}));
  EXPECT_EQ(Clausula()->Interrogativa, 0);
  // The roles are the reverse of the object question: the phrase arrives as SujetoDeContexto and
  // the antecedent stays null.
  EXPECT_TRUE(g.conSujeto);
  EXPECT_FALSE(g.conAntecedente);
}

// "¿Con quién vives?": the preposition is hidden before the interrogative and
// handed to the clause as its governing preposition, which the verb keeps as
// its companion word ("Who do you live with?").
TEST_F(QuestionOpener, APrepositionBeforeTheInterrogativeGovernsTheClause) {
  o_.Palabra("con", {{.Letra = 'G'}});
  o_.Palabra("qui\xe9n", {{.Letra = 'C', .Subcategoria = 5}});
  o_.Palabra("vives", {{.Letra = 'J', .Espanol = "vivir", .Tiempo = 1, .Persona = 2}});
  ASSERT_TRUE(Pregunta());
  EXPECT_EQ(TiposDeHijos(r_), (std::vector<uint8_t>{nodo::kPreposicion, nodo::kAdverbio, nodo::kClausula}));
  // The preposition stays in the tree as the first child and is only marked hidden.
  EXPECT_EQ(r_->PrimerHijo->Oculto, 1);
  EXPECT_EQ(r_->UltimaPalabra, 3);
  EXPECT_EQ(Clausula()->Interrogativa, 1);
  // 0 is the position of "con" itself, and differs from the -1 that would remain if nothing had
  // been recorded.
  EXPECT_EQ(g.palabraRelativa, 0);
  EXPECT_EQ(g.texto, "con");
  ASSERT_TRUE(g.conAntecedente);
  EXPECT_EQ(g.antecedenteSemantico, 3) << "a person";
}

TEST_F(QuestionOpener, NoClauseAfterTheInterrogativeFails) {
  o_.Palabra("qu\xe9", {{.Letra = 'C', .Subcategoria = 5}});
  o_.Palabra("quieres", {{.Letra = 'J', .Espanol = "querer", .Tiempo = 1, .Persona = 2}});
  // Overrides the type 2 from SetUp, so the fake refuses the patterns the opener asks for.
  g.tipo = 0;
  EXPECT_FALSE(Pregunta());
  EXPECT_EQ(r_, nullptr);
  // The new word lands at position 2, and the second call starts there: a preposition with no
  // interrogative after it.
  o_.Palabra("a", {{.Letra = 'G'}});
  EXPECT_FALSE(ReconocerAperturaInterrogativa(nullptr, o_.Estado(), 2, 0, nullptr, r_)) << "no interrogative";
}

}  // namespace
}  // namespace parlino
