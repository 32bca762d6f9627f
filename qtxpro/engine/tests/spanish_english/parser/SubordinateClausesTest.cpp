// Gerund, participle and subordinate clauses over the bundled dictionary:
// the non-personal clause choice, the clause rules of the verbs that take a
// "que" clause or govern an infinitive, the participle of a passive "ser",
// the governing verb's clitic read on its infinitive, and the trees of
// relative and passive sentences through the engine entry.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "qtxpro/engine/core/SentenceContext.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/entry/EngineEntry.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/ClauseBuildingChecks.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRulesTypes16To24.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRulesTypes25To37.h"
#include "qtxpro/engine/spanish_english/parser/ComplementCollector.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/parser/NonFiniteClauses.h"
#include "qtxpro/engine/spanish_english/parser/RelativeWordClauses.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/transfer/ContextPairs.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/tests/spanish_english/lexical/BundledLexicalFixture.h"
#include "testing/engine/DictionaryFixture.h"

namespace parlino {
namespace {

std::vector<uint8_t> Tipos(const TNodoEsp* n) {
  std::vector<uint8_t> v;
  for (const TNodoEsp* h = n->PrimerHijo; h != nullptr; h = h->Siguiente) v.push_back(h->Tipo);
  return v;
}

const TNodoEsp* Buscar(const TNodoEsp* n, uint8_t tipo) {
  for (; n != nullptr; n = n->Siguiente) {
    if (n->Tipo == tipo) return n;
    if (const TNodoEsp* h = Buscar(n->PrimerHijo, tipo)) return h;
  }
  return nullptr;
}

class Subordinadas : public prueba::PasadaLexicaEspanola {
 protected:
  void Oracion(const char* texto) {
    if (e_ != nullptr) LiberarTablasDeMemo(e_);
    Analizar(texto);
    CrearTablasDeMemo(e_);
  }
  void TearDown() override {
    LiberarListaDeNodos(e_, verbo_);
    LiberarListaDeNodos(e_, grupo_);
    if (e_ != nullptr) LiberarTablasDeMemo(e_);
    prueba::PasadaLexicaEspanola::TearDown();
  }
  // The clause context of a verb at word w read as a verb (its first verb
  // reading), for the pattern type.
  TContextoDeClausula Contexto(int32_t w, uint8_t tipo) {
    LiberarListaDeNodos(e_, verbo_);
    EXPECT_TRUE(PalabraPuedeSerCategoria(dic_->Contexto(), e_, w, 'J', 0));
    verbo_ = CrearNodoVerbo(e_, w, e_->LecturaSeleccionada, 0);
    TContextoDeClausula c;
    c.Contexto = dic_->Contexto();
    c.Estado = e_;
    c.TipoDeClausula = tipo;
    c.Verbo = verbo_;
    return c;
  }
  TNodoEsp* verbo_ = nullptr;
  TNodoEsp* grupo_ = nullptr;
};

// The gerund clause is of the first type that fits in the order 16, 20, 2,
// 14; only the answer counts in a test; a word that is no gerund or
// participle begins none.
TEST_F(Subordinadas, TheGerundClause) {
  Oracion("Vi a Juan comiendo una manzana.");
  uint8_t primera = 9;
  TNodoEsp* n = nullptr;
  ASSERT_TRUE(ReconocerClausulaNoPersonal(dic_->Contexto(), e_, 3, nullptr, 0, primera, 0, n, nullptr));
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->Tipo, nodo::kClausulaDeInfinitivo);
  EXPECT_EQ(n->TipoDePatron, 2);
  EXPECT_EQ(n->PalabraNucleo, 3);
  EXPECT_EQ(n->UltimaPalabra, 6);
  EXPECT_EQ(Tipos(n), (std::vector<uint8_t>{nodo::kVerbo, nodo::kGrupoDeComplementos}));
  EXPECT_EQ(primera, 0);
  LiberarListaDeNodos(e_, n);

  EXPECT_TRUE(ReconocerClausulaNoPersonal(dic_->Contexto(), e_, 3, nullptr, 0, primera, kNoPersonalSoloPrueba, n,
                                          nullptr));
  EXPECT_EQ(n, nullptr);
  for (const auto& [p, indicadores] : {std::pair{3, kNoPersonalSinGerundio}, std::pair{0, 0}, std::pair{5, 0}}) {
    EXPECT_FALSE(ReconocerClausulaNoPersonal(dic_->Contexto(), e_, p, nullptr, 0, primera, indicadores, n, nullptr))
        << p;
    EXPECT_EQ(n, nullptr);
  }
}

// A participle after the phrase it qualifies: with that phrase as its
// antecedent the clause of pattern 8 stands for the one of pattern 2, the
// antecedent is its subject, and a participle that does not agree with it
// gives no such clause.
TEST_F(Subordinadas, TheParticipleClauseOfAnAntecedent) {
  for (const auto& [oracion, concuerda] :
       {std::pair{"Le\xed las cartas escritas por Juan.", true}, std::pair{"Le\xed las cartas escrito por Juan.", false}}) {
    Oracion(oracion);
    TNodoEsp* antecedente = CrearNodo(e_, nodo::kFraseNominal, 0);
    antecedente->PrimeraPalabra = 1;
    antecedente->UltimaPalabra = 3;
    antecedente->Persona = 6;
    antecedente->Genero = 2;
    antecedente->TipoSemantico = 1;
    uint8_t primera = 9;
    TNodoEsp* n = nullptr;
    EXPECT_EQ(ReconocerClausulaNoPersonal(dic_->Contexto(), e_, 3, antecedente, 0, primera, 0, n, nullptr),
              concuerda)
        << oracion;
    if (concuerda) {
      ASSERT_NE(n, nullptr);
      EXPECT_EQ(n->TipoDePatron, 8);
      EXPECT_EQ(n->PalabraNucleo, 3);
      EXPECT_EQ(n->UltimaPalabra, 6);
    } else {
      EXPECT_EQ(n, nullptr);
    }
    LiberarListaDeNodos(e_, n);
    // Without the antecedent the participle has no subject to agree with.
    EXPECT_FALSE(ReconocerClausulaNoPersonal(dic_->Contexto(), e_, 3, nullptr, 0, primera, 0, n, nullptr));
    EXPECT_EQ(n, nullptr);
    LiberarListaDeNodos(e_, antecedente);
  }
}

// "que" + clause after a verb of saying, with the person told before it;
// a verb that takes a que-clause fails without "que".
TEST_F(Subordinadas, TheQueClauseOfAVerbOfSaying) {
  Oracion("Dijo a Juan que ven\xED" "a.");
  TContextoDeClausula c = Contexto(0, 20);
  ASSERT_TRUE(CompletarClausulaTipos20a24(c, 1, grupo_));
  EXPECT_EQ(Tipos(grupo_), (std::vector<uint8_t>{nodo::kAConFraseNominal, nodo::kConjuncion, nodo::kClausula}));
  EXPECT_EQ(grupo_->UltimaPalabra, 5);
  LiberarListaDeNodos(e_, grupo_);
  grupo_ = nullptr;
  // Types 21 and 23 need a pronoun phrase of concept type before "que".
  c.TipoDeClausula = 21;
  EXPECT_FALSE(CompletarClausulaTipos20a24(c, 1, grupo_));
  EXPECT_EQ(grupo_, nullptr);

  Oracion("Dijo pan.");
  c = Contexto(0, 20);
  EXPECT_FALSE(CompletarClausulaTipos20a24(c, 1, grupo_));
}

// After a linking word other than "que" ("si", "cuando") the clause may
// have a subjunctive verb without a subject of its own; with no word before
// it, it may not.
TEST_F(Subordinadas, ASubjunctiveAfterALinkingWord) {
  for (const auto& [oracion, posicion, hay] :
       {std::tuple{"Si tuviera dinero.", 1, true}, std::tuple{"Cierra la puerta cuando salgas.", 4, true},
        std::tuple{"Tuviera dinero.", 0, false}}) {
    SCOPED_TRACE(oracion);
    Oracion(oracion);
    TArgumentosDeClausula a;
    a.Contexto = dic_->Contexto();
    a.Estado = e_;
    a.Posicion = posicion;
    a.Nivel = 1;
    TNodoEsp* n = nullptr;
    EXPECT_EQ(ReconocerClausulaEspanola(&a, n) && n != nullptr, hay);
    if (n != nullptr) {
      const TNodoEsp* verbo = Buscar(n->PrimerHijo, nodo::kVerbo);
      ASSERT_NE(verbo, nullptr);
      EXPECT_EQ(verbo->PrimeraPalabra, posicion);
    }
    LiberarListaDeNodos(e_, n);
  }
}

// A subjunctive without a subject of its own begins a clause only after the
// "que" of a verb that governs one (a context pair of types 20-24); there a
// subjunctive of the governing verb's person is read in the other one.
TEST_F(Subordinadas, ASubjectlessSubjunctiveNeedsAGoverningQueVerb) {
  const struct {
    const char* Oracion;
    uint8_t TipoDelPar;  // 0: no pair
    bool Hay;
    uint8_t Persona;
  } casos[] = {
      {"Quiero que estudies.", 0, false, 0},
      {"Quiero que estudies.", 2, false, 0},
      {"Quiero que estudies.", 20, true, 2},
      {"Quiero que venga.", 20, true, 3},
      {"Quiero que estudias.", 0, true, 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.Oracion) + " pair " + std::to_string(c.TipoDelPar));
    Oracion(c.Oracion);
    TContextoDeClausula contexto = Contexto(0, 20);
    TParDeContextoPropio par(e_, c.TipoDelPar == 0 ? nullptr
                                                     : CrearParDeContexto(e_, contexto.Verbo, nullptr, 0, c.TipoDelPar));
    TArgumentosDeClausula a;
    a.Contexto = dic_->Contexto();
    a.Estado = e_;
    a.Posicion = 2;
    a.Nivel = 1;
    a.Par = par.get();
    TNodoEsp* n = nullptr;
    EXPECT_EQ(ReconocerClausulaEspanola(&a, n) && n != nullptr, c.Hay);
    if (n != nullptr) {
      const TNodoEsp* verbo = Buscar(n->PrimerHijo, nodo::kVerbo);
      ASSERT_NE(verbo, nullptr);
      EXPECT_EQ(verbo->PrimeraPalabra, 2);
      EXPECT_EQ(verbo->PersonaVerbo, c.Persona);
    }
    LiberarListaDeNodos(e_, n);
  }
}

// Kind[first-last rNN pNN](children): the reading and the verb's person
// show a clause read in another person or sense.
std::string Volcado(const TNodoEsp* n) {
  std::string t;
  for (; n != nullptr; n = n->Siguiente) {
    t += std::to_string(n->Tipo) + "[" + std::to_string(n->PrimeraPalabra) + "-" + std::to_string(n->UltimaPalabra) +
         " r" + std::to_string(n->LecturaElegida) + " p" + std::to_string(n->PersonaVerbo) + "]";
    if (n->PrimerHijo != nullptr) t += "(" + Volcado(n->PrimerHijo) + ")";
    if (n->Siguiente != nullptr) t += " ";
  }
  return t;
}

// The clause after "que" is built once for types 20, 22 and 24 in both
// passes and kept for all of them: after the others, each gets the clause
// a pair of its own pass and type gives on a sentence of its own (type 24
// reaches it only after an object).
TEST_F(Subordinadas, TheQueClauseKeptForOneTypeAndPassIsTheOneEachOwnPairGives) {
  const struct {
    const char* Oracion;
    int32_t Clausula;  // the word after "que"
  } casos[] = {{"Quiero que vengas conmigo.", 2}, {"Quiero que venga.", 2}, {"Dijo a Juan que ven\xED" "a.", 4},
               {"Creo que tienes raz\xF3n.", 2}};
  const std::pair<uint8_t, uint8_t> llamadas[] = {{1, 20}, {1, 22}, {0, 20}, {0, 22}};
  for (const auto& caso : casos) {
    std::vector<std::string> propias;
    for (const auto& [pasada, tipo] : llamadas) {
      Oracion(caso.Oracion);
      TContextoDeClausula c = Contexto(0, tipo);
      TParDeContextoPropio par(e_, CrearParDeContexto(e_, c.Verbo, nullptr, pasada, tipo));
      TArgumentosDeClausula a;
      a.Contexto = dic_->Contexto();
      a.Estado = e_;
      a.Posicion = caso.Clausula;
      a.Nivel = 1;
      a.Par = par.get();
      TNodoPropio n(e_);
      propias.push_back(ReconocerClausulaEspanola(&a, n.ref()) ? Volcado(n.get()) : "none");
    }
    EXPECT_NE(propias[0], "none") << caso.Oracion;
    Oracion(caso.Oracion);
    for (std::size_t i = 0; i < std::size(llamadas); ++i) {
      TContextoDeClausula c = Contexto(0, llamadas[i].second);
      c.Pasada = llamadas[i].first;
      std::string hallada = "none";
      if (CompletarClausulaTipos20a24(c, 1, grupo_)) {
        if (const TNodoEsp* clausula = Buscar(grupo_->PrimerHijo, nodo::kClausula)) {
          const TNodoEsp* sola = clausula->Siguiente;
          const_cast<TNodoEsp*>(clausula)->Siguiente = nullptr;
          hallada = Volcado(clausula);
          const_cast<TNodoEsp*>(clausula)->Siguiente = const_cast<TNodoEsp*>(sola);
        }
      }
      LiberarListaDeNodos(e_, grupo_);
      grupo_ = nullptr;
      EXPECT_EQ(hallada, propias[i]) << caso.Oracion << ", pass " << +llamadas[i].first << ", type "
                                     << +llamadas[i].second;
    }
  }
}

// A verb that governs an infinitive keeps it as a subordinate clause; type
// 34 needs a noun phrase after the verb; the builder's relative-mode test
// that an infinitive of pattern 8 follows.
TEST_F(Subordinadas, AVerbThatGovernsAnInfinitive) {
  Oracion("Intento dormir.");
  TContextoDeClausula c = Contexto(0, 26);
  ASSERT_TRUE(CompletarClausulaTipos25a37(c, 1, grupo_));
  EXPECT_EQ(Tipos(grupo_), std::vector<uint8_t>{nodo::kClausulaInfinitiva});
  EXPECT_EQ(grupo_->UltimaPalabra, 2);
  LiberarListaDeNodos(e_, grupo_);
  grupo_ = nullptr;
  c.TipoDeClausula = 34;
  EXPECT_FALSE(CompletarClausulaTipos25a37(c, 1, grupo_));
  EXPECT_EQ(grupo_, nullptr);


  // "el libro que intento leer": the relative's gap is the object of the
  // infinitive that follows the verb.
  Oracion("El libro que intento leer.");
  (void)Contexto(3, 26);
  TNodoEsp* libro = CrearNodo(e_, nodo::kGrupoNominal, 0);
  libro->PrimeraPalabra = 0;
  libro->UltimaPalabra = 2;
  libro->Persona = 3;
  libro->TipoSemantico = 1;
  TArgumentosDeClausula a;
  a.Contexto = dic_->Contexto();
  a.Estado = e_;
  a.ModoRelativo = 1;
  a.Antecedente = libro;
  auto sigue = [&](int32_t p) {
    return PuedeSeguirInfinitivoDePatron8(dic_->Contexto(), e_, p, a, 3, verbo_->LecturaElegida, 1) ||
           PuedeSeguirInfinitivoDePatron8(dic_->Contexto(), e_, p, a, 3, verbo_->LecturaElegida, 0);
  };
  EXPECT_TRUE(sigue(4));
  EXPECT_FALSE(sigue(2));
  LiberarListaDeNodos(e_, libro);
}

// Type 19: "ser" + adjective + subordinate clause; without the clause the
// type fails, while type 17 stands on the adjective alone.
TEST_F(Subordinadas, TypeNineteenTakesItsSubordinateClause) {
  Oracion("Es f\xE1" "cil leer el libro.");
  TContextoDeClausula c = Contexto(0, 19);
  ASSERT_TRUE(CompletarClausulaTipos16_17_19(c, 1, grupo_));
  EXPECT_EQ(Tipos(grupo_).back(), nodo::kClausulaInfinitiva);
  LiberarListaDeNodos(e_, grupo_);
  grupo_ = nullptr;

  Oracion("Es f\xE1" "cil.");
  c = Contexto(0, 19);
  EXPECT_FALSE(CompletarClausulaTipos16_17_19(c, 1, grupo_));
  c.TipoDeClausula = 17;
  EXPECT_TRUE(CompletarClausulaTipos16_17_19(c, 1, grupo_));
}

// The governing verb's clitic read on its infinitive ("me quiero ir"): the
// pronominal readings are added with their attributes saved, and a
// re-translation takes the clitic and the "se" mark off the word's readings.
TEST_F(Subordinadas, TheInfinitiveTakesTheGoverningVerbsClitic) {
  Oracion("Me quiero ir.");
  const int32_t ir = 1;
  const int32_t antes = ObtenerNumeroDeLecturas(e_, ir);
  ASSERT_TRUE(PalabraPuedeSerCategoriaConTiempo(dic_->Contexto(), e_, ir, 'J', 0, 0, 0));
  const uint8_t lectura = e_->LecturaSeleccionada;
  TContextoDeClausula c = Contexto(0, 26);
  TomarCliticoDelRector(dic_->Contexto(), e_, ir, c.Verbo, 1, lectura, true);
  const int32_t despues = ObtenerNumeroDeLecturas(e_, ir);
  EXPECT_GT(despues, antes);
  for (int32_t r = 0; r < despues; ++r) {
    const TLecturaEsp* l = LecturaDePalabra(e_, ir, r);
    if (r >= antes) {
      EXPECT_EQ(l->Guardados.Clitico1, l->Clitico1) << r;
    } else if (l->ParteDeOracion == PartOfSpeech::Verb && l->TiempoVerbal == 0) {
      EXPECT_EQ(l->Clitico1, 1) << r;
      EXPECT_EQ(l->SePronominal, 1) << r;
    }
  }
  RestaurarRasgosOriginalesDeLecturas(e_, 0);
  const TLecturaEsp* original = LecturaDePalabra(e_, ir, lectura);
  EXPECT_EQ(original->Clitico1, 0);
  EXPECT_EQ(original->SePronominal, 0);
}

// The infinitive reads with the pronominal "se" when it takes the governing
// verb's clitic ("me voy a sentar"): of a first clause found for it (types
// 8, 2, 11) and a gerund-type one (14), the first is kept only when the
// comparison of pronominal-verb clauses prefers it.
TEST_F(Subordinadas, APronominalInfinitiveKeepsTheClauseTheComparisonPrefers) {
  const struct {
    const char* Oracion;
    uint8_t Tipo;
    uint8_t Elegida;  // the pattern type of the subordinate clause kept
  } casos[] = {
      // Both clauses read "sentarse" (class 0, subcategory 8); the first
      // would need a verb below subcategory 8: the second is kept.
      {"Me voy a sentar.", 26, 14},
      // Type 8 reads "sentar" (subcategory 1) against type 14's "sentarse":
      // the first.
      {"Me voy a sentar.", 27, 8},
      // "fijarse" has class 14: a type of the first group against one of
      // the second, both among the types that take a complement: the first.
      {"Se va a fijar en el libro.", 26, 11},
      {"Se va a fijar en el libro.", 27, 8},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.Oracion) + " type " + std::to_string(c.Tipo));
    Oracion(c.Oracion);
    TContextoDeClausula contexto = Contexto(0, c.Tipo);
    ASSERT_TRUE(PalabraPuedeSerCategoriaConTiempo(dic_->Contexto(), e_, 2, 'J', 0, 0, 0));
    TomarCliticoDelRector(dic_->Contexto(), e_, 2, contexto.Verbo, 1, e_->LecturaSeleccionada, true);
    ASSERT_TRUE(CompletarClausulaTipos25a37(contexto, 2, grupo_));
    ASSERT_EQ(Tipos(grupo_), std::vector<uint8_t>{nodo::kClausulaInfinitiva});
    EXPECT_EQ(grupo_->PrimerHijo->TipoDePatron, c.Elegida);
    const TNodoEsp* verbo = Buscar(grupo_->PrimerHijo->PrimerHijo, nodo::kVerbo);
    ASSERT_NE(verbo, nullptr);
    EXPECT_TRUE(TieneSePronominalLectura(e_, verbo->PrimeraPalabra, verbo->LecturaElegida));
    LiberarListaDeNodos(e_, grupo_);
    grupo_ = nullptr;
  }
}

// Through the engine entry: a relative whose gap is the subject holds the
// clause of its verb, with the antecedent as that verb's subject and no
// subject phrase of its own, and the main clause keeps its verb; without
// "que" no relative is read. The passive "ser" takes a participle clause.
TEST(ArbolesDeSubordinadas, SentencesThroughTheEntry) {
  prueba::DiccionarioDePrueba diccionario(prueba::DiccionarioDePrueba::Empaquetado());
  ASSERT_TRUE(diccionario.Abierto());
  auto arbol = [&](const char* texto, auto comprobar) {
    TContextoOracion anterior{};
    int32_t resultado = -1;
    TSesionOracion* s = CrearSesionYTraducir(diccionario.Contexto(), texto, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0,
                                             anterior, resultado, nullptr);
    ASSERT_NE(s, nullptr);
    comprobar(ObtenerRegGlobalEspDeSesion(s)->ArbolDeAnalisis);
    TContextoOracion siguiente{};
    TerminarSesion(s, siguiente);
  };
  arbol("El hombre que vino ayer es mi padre", [](const TNodoEsp* raiz) {
    ASSERT_NE(raiz, nullptr);
    const TNodoEsp* principal = Buscar(raiz->PrimerHijo, nodo::kClausula);
    ASSERT_NE(principal, nullptr);
    ASSERT_EQ(principal->PrimerHijo->Tipo, nodo::kFraseNominal);
    const TNodoEsp* relativa = Buscar(principal->PrimerHijo->PrimerHijo, nodo::kClausulaRelativa);
    ASSERT_NE(relativa, nullptr);
    const TNodoEsp* clausula = Buscar(relativa->PrimerHijo, nodo::kClausula);
    ASSERT_NE(clausula, nullptr);
    EXPECT_EQ(Tipos(clausula).front(), nodo::kVerbo);
    EXPECT_EQ(clausula->PrimerHijo->PrimeraPalabra, 3);
    EXPECT_NE(clausula->PrimerHijo->SujetoAntecedente, nullptr);
    const TNodoEsp* verbo = Buscar(principal->PrimerHijo->Siguiente, nodo::kVerbo);
    ASSERT_NE(verbo, nullptr);
    EXPECT_EQ(verbo->PrimeraPalabra, 5);
  });
  // The subjunctive after "que" has no subject of its own: one clause of the
  // que-types holds the "que" leaf and the subordinate clause, whose verb
  // takes the other person.
  arbol("Quiero que estudies", [](const TNodoEsp* raiz) {
    ASSERT_NE(raiz, nullptr);
    const TNodoEsp* principal = Buscar(raiz->PrimerHijo, nodo::kClausula);
    ASSERT_NE(principal, nullptr);
    EXPECT_GE(principal->TipoDePatron, 20);
    EXPECT_LE(principal->TipoDePatron, 24);
    EXPECT_EQ(principal->UltimaPalabra, 3);
    EXPECT_EQ(Tipos(principal), (std::vector<uint8_t>{nodo::kVerbo, nodo::kGrupoDeComplementos}));
    const TNodoEsp* grupo = principal->PrimerHijo->Siguiente;
    EXPECT_EQ(Tipos(grupo), (std::vector<uint8_t>{nodo::kConjuncion, nodo::kClausula}));
    const TNodoEsp* subordinada = grupo->PrimerHijo->Siguiente;
    ASSERT_NE(subordinada, nullptr);
    const TNodoEsp* verbo = Buscar(subordinada->PrimerHijo, nodo::kVerbo);
    ASSERT_NE(verbo, nullptr);
    EXPECT_EQ(verbo->PrimeraPalabra, 2);
    EXPECT_EQ(Buscar(subordinada->PrimerHijo, nodo::kFraseNominal), nullptr);
  });
  // The object gap: the subject phrase holds the relative clause, whose
  // clause has the verb and no subject phrase; the main clause has no
  // second subject.
  arbol("El libro que le\xed es bueno", [](const TNodoEsp* raiz) {
    ASSERT_NE(raiz, nullptr);
    const TNodoEsp* principal = Buscar(raiz->PrimerHijo, nodo::kClausula);
    ASSERT_NE(principal, nullptr);
    const TNodoEsp* sujeto = principal->PrimerHijo;
    ASSERT_EQ(sujeto->Tipo, nodo::kFraseNominal);
    const TNodoEsp* relativa = Buscar(sujeto->PrimerHijo, nodo::kClausulaRelativa);
    ASSERT_NE(relativa, nullptr);
    const TNodoEsp* clausula = Buscar(relativa->PrimerHijo, nodo::kClausula);
    ASSERT_NE(clausula, nullptr);
    const TNodoEsp* leido = Buscar(clausula->PrimerHijo, nodo::kVerbo);
    ASSERT_NE(leido, nullptr);
    EXPECT_EQ(leido->PrimeraPalabra, 3);
    EXPECT_EQ(Buscar(clausula->PrimerHijo, nodo::kFraseNominal), nullptr);
    EXPECT_EQ(Buscar(sujeto->Siguiente, nodo::kFraseNominal), nullptr);
    const TNodoEsp* es = Buscar(sujeto->Siguiente, nodo::kVerbo);
    ASSERT_NE(es, nullptr);
    EXPECT_EQ(es->PrimeraPalabra, 4);
  });
  arbol("El hombre vino ayer", [](const TNodoEsp* raiz) {
    ASSERT_NE(raiz, nullptr);
    EXPECT_EQ(Buscar(raiz->PrimerHijo, nodo::kClausulaRelativa), nullptr);
  });
  arbol("La puerta fue abierta por el viento", [](const TNodoEsp* raiz) {
    ASSERT_NE(raiz, nullptr);
    const TNodoEsp* participio = Buscar(raiz->PrimerHijo, nodo::kClausulaDeInfinitivo);
    ASSERT_NE(participio, nullptr);
    EXPECT_EQ(participio->PalabraNucleo, 3);
  });
}

// An attribute of "ser" governs a finite clause with "que" whose verb may
// be a subjunctive without a subject of its own: one clause of type 19
// holds the attribute, the "que" leaf and the clause. The clause was lost
// and the sentence fell into fragments ("It is possible that, go back").
TEST(ArbolesDeSubordinadas, AnAttributeGovernsAFiniteQueClause) {
  prueba::DiccionarioDePrueba diccionario(prueba::DiccionarioDePrueba::Empaquetado());
  ASSERT_TRUE(diccionario.Abierto());
  struct Caso {
    const char* oracion;
    int32_t fin;  // the word after the clause
  };
  for (const Caso& c : {Caso{"Es posible que vuelva", 4}, Caso{"Es importante que comas bien", 5},
                        Caso{"Es necesario que estudies m\xe1s", 5}}) {
    SCOPED_TRACE(c.oracion);
    TContextoOracion anterior{};
    int32_t resultado = -1;
    TSesionOracion* s = CrearSesionYTraducir(diccionario.Contexto(), c.oracion, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0,
                                             anterior, resultado, nullptr);
    ASSERT_NE(s, nullptr);
    const TNodoEsp* raiz = ObtenerRegGlobalEspDeSesion(s)->ArbolDeAnalisis;
    ASSERT_NE(raiz, nullptr);
    const TNodoEsp* principal = raiz->PrimerHijo;
    ASSERT_NE(principal, nullptr);
    EXPECT_EQ(principal->Siguiente, nullptr);
    EXPECT_EQ(principal->TipoDePatron, 19);
    EXPECT_EQ(principal->UltimaPalabra, c.fin);
    const TNodoEsp* grupo = principal->PrimerHijo->Siguiente;
    ASSERT_NE(grupo, nullptr);
    // The attribute's phrase (kind 11), "que", the clause.
    EXPECT_EQ(Tipos(grupo), (std::vector<uint8_t>{nodo::kComparacion, nodo::kConjuncion, nodo::kClausula}));
    TContextoOracion siguiente{};
    TerminarSesion(s, siguiente);
  }
}

// In the first pass a verb that did not grow right after itself may grow
// after its object: the expression's words follow the object and the clause
// after them belongs to the verb ("dar a entender que"). Not in pass 0.
TEST_F(Subordinadas, AVerbGrowsAfterItsObjectBeforeItsClause) {
  Oracion("Dio eso a entender que ven\xED" "a.");
  TContextoDeClausula c = Contexto(0, 24);
  c.Pasada = 1;
  ASSERT_TRUE(CompletarClausulaTipos20a24(c, 1, grupo_));
  EXPECT_EQ(Tipos(grupo_), (std::vector<uint8_t>{nodo::kFraseNominal, nodo::kExpresion, nodo::kClausula}));
  EXPECT_EQ(grupo_->UltimaPalabra, 6);
  EXPECT_EQ(verbo_->PalabraReferencia, 2);
  LiberarListaDeNodos(e_, grupo_);
  grupo_ = nullptr;

  Oracion("Dio eso a entender que ven\xED" "a.");
  c = Contexto(0, 24);
  EXPECT_FALSE(CompletarClausulaTipos20a24(c, 1, grupo_));
  EXPECT_EQ(verbo_->PalabraReferencia, -1);
}

// Over the small fixture lexicon, whose "tener miedo" and "dar a entender"
// have no "que" of their own; "entender" has no entry there, so "a entender"
// is no prepositional phrase that the object could take in.
class SubordinadasSinQue : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { dic_ = new prueba::DiccionarioDePrueba(); }
  static void TearDownTestSuite() {
    delete dic_;
    dic_ = nullptr;
  }
  void Oracion(const char* texto) {
    Liberar();
    e_ = CrearRegGlobalEsp(0);
    e_->Fichas = SepararEnPalabras(dic_->Contexto(), texto, '.', 0, e_->Pregunta, e_->Exclamacion, e_->DosPuntos,
                                   e_->SignoFinal);
    TColeccion* finales = ApartarTokensFinales(e_->Fichas);
    DestruirListaDeTokens(finales);
    e_->FichasDeTrabajo = CopiarListaDeTokens(e_->Fichas);
    AnalizarLexicoEspanol(dic_->Contexto(), e_);
    CrearTablasDeMemo(e_);
  }
  void Liberar() {
    LiberarListaDeNodos(e_, grupo_);
    grupo_ = nullptr;
    LiberarListaDeNodos(e_, verbo_);
    verbo_ = nullptr;
    if (e_ == nullptr) return;
    LiberarTablasDeMemo(e_);
    DestruirListaDeTokens(e_->Fichas);
    DestruirListaDeTokens(e_->FichasDeTrabajo);
    LiberarRegGlobalEsp(e_, 1);
    e_ = nullptr;
  }
  void TearDown() override { Liberar(); }
  TContextoDeClausula Contexto(int32_t w, uint8_t tipo, uint8_t pasada) {
    EXPECT_TRUE(PalabraPuedeSerCategoria(dic_->Contexto(), e_, w, 'J', 0));
    verbo_ = CrearNodoVerbo(e_, w, e_->LecturaSeleccionada, 0);
    TContextoDeClausula c;
    c.Contexto = dic_->Contexto();
    c.Estado = e_;
    c.TipoDeClausula = tipo;
    c.Verbo = verbo_;
    c.Pasada = pasada;
    return c;
  }
  static inline prueba::DiccionarioDePrueba* dic_ = nullptr;
  TRegGlobalEsp* e_ = nullptr;
  TNodoEsp* verbo_ = nullptr;
  TNodoEsp* grupo_ = nullptr;
};

// A verb that grows after its object, or after a phrase of time that
// follows it, into an expression with no "que" of its own, before a clause
// with or without a "que": the clause begins where the expression ends, after
// the conjunction node when there is one. Not in pass 0.
TEST_F(SubordinadasSinQue, AVerbGrowsAfterItsObjectIntoAClauseWithoutQue) {
  using T = std::vector<uint8_t>;
  struct Caso {
    const char* oracion;
    T tipos;
    int32_t continuacion, clausula, fin;
  };
  for (const Caso& k : {
           Caso{"Tiene eso miedo deseo comer.", T{nodo::kFraseNominal, nodo::kExpresion, nodo::kClausula}, 2, 3, 5},
           Caso{"Tiene eso lunes miedo deseo comer.",
                T{nodo::kFraseNominal, kFraseDeTiempo, nodo::kExpresion, nodo::kClausula}, 3, 4, 6},
           Caso{"Tiene eso lunes miedo que deseo comer.",
                T{nodo::kFraseNominal, kFraseDeTiempo, nodo::kExpresion, nodo::kConjuncion, nodo::kClausula}, 3, 5, 7},
       }) {
    Oracion(k.oracion);
    TContextoDeClausula c = Contexto(0, 24, 1);
    ASSERT_TRUE(CompletarClausulaTipos20a24(c, 1, grupo_)) << k.oracion;
    EXPECT_EQ(Tipos(grupo_), k.tipos) << k.oracion;
    EXPECT_EQ(verbo_->PalabraReferencia, k.continuacion) << k.oracion;
    EXPECT_EQ(BuscarUltimoHijo(grupo_)->PrimeraPalabra, k.clausula) << k.oracion;
    EXPECT_EQ(grupo_->UltimaPalabra, k.fin) << k.oracion;

    Oracion(k.oracion);
    c = Contexto(0, 24, 0);
    EXPECT_FALSE(CompletarClausulaTipos20a24(c, 1, grupo_)) << k.oracion;
    EXPECT_EQ(grupo_, nullptr);
    EXPECT_EQ(verbo_->PalabraReferencia, -1);
  }
}

// "dar a entender" ends in a verb: it governs no clause, and the noun of
// feeling after it ("deseo") does not make it govern one.
TEST_F(SubordinadasSinQue, AnExpressionEndingInNoNounOfFeelingDoesNotGrowBeforeAClause) {
  Oracion("Da eso a entender deseo comer.");
  TContextoDeClausula c = Contexto(0, 24, 1);
  EXPECT_FALSE(CompletarClausulaTipos20a24(c, 1, grupo_));
  EXPECT_EQ(grupo_, nullptr);
  EXPECT_EQ(verbo_->PalabraReferencia, -1);
}

// Types 21 and 23 after the person told: a phrase of time is taken, then
// the pronoun phrase of concept type, "que" and the clause. In the first
// pass a verb that grows after the phrase of time goes to the clause step,
// which these types leave without their pronoun phrase: the rule fails, with
// the verb grown (type 20 takes its clause there). Without a pronoun phrase
// after the phrase of time the rule fails too.
TEST_F(SubordinadasSinQue, APhraseOfTimeBeforeThePronounPhraseOfTypes21And23) {
  using T = std::vector<uint8_t>;
  const T conPronombre{nodo::kAConFraseNominal, kFraseDeTiempo, nodo::kFrasePronominal, nodo::kConjuncion,
                       nodo::kClausula};
  struct Caso {
    const char* oracion;
    uint8_t tipo, pasada;
    bool exito;
    T tipos;
    int32_t fin;  // the word after the group
    int32_t continuacion;
  };
  const char* deseo = "Expresa a Bill lunes deseo que Bill come.";
  for (const Caso& k : {
           Caso{deseo, 21, 0, true, conPronombre, 8, -1},
           Caso{deseo, 23, 0, true, conPronombre, 8, -1},
           Caso{deseo, 21, 1, false, T{}, 0, 4},
           Caso{deseo, 20, 1, true,
                T{nodo::kAConFraseNominal, kFraseDeTiempo, nodo::kExpresion, nodo::kConjuncion, nodo::kClausula}, 8,
                4},
           Caso{"Expresa a Bill lunes el hecho que Bill come.", 21, 1, true, conPronombre, 9, -1},
           Caso{"Expresa a Bill lunes.", 21, 0, false, T{}, 0, -1},
           Caso{"Expresa a Bill lunes.", 21, 1, false, T{}, 0, -1},
       }) {
    SCOPED_TRACE(testing::Message() << k.oracion << " type " << int{k.tipo} << " pass " << int{k.pasada});
    Oracion(k.oracion);
    TContextoDeClausula c = Contexto(0, k.tipo, k.pasada);
    EXPECT_EQ(CompletarClausulaTipos20a24(c, 1, grupo_), k.exito);
    if (k.exito) {
      ASSERT_NE(grupo_, nullptr);
      EXPECT_EQ(Tipos(grupo_), k.tipos);
      EXPECT_EQ(grupo_->UltimaPalabra, k.fin);
    } else {
      EXPECT_EQ(grupo_, nullptr);
    }
    EXPECT_EQ(verbo_->PalabraReferencia, k.continuacion);
  }
}

}  // namespace
}  // namespace parlino
