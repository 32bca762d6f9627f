// The coordinated continuation and its clitic-antecedent tests: hand-built
// verb nodes and phrases, and sentences over the bundled dictionary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/entry/EngineEntry.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/CoordinatedContinuation.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::TiposDeHijos;

// Two verbs: the previous one (word 0) and the new one with a clitic (word 1).
class ContinuationClitics : public ::testing::Test {
 protected:
  void Verbos(uint8_t subcategoriaPrevia, uint8_t rasgoPrevio, uint8_t generoPrevio, uint8_t generoNuevo) {
    o_.Palabra("ve", {{.Letra = 'J', .Subcategoria = subcategoriaPrevia, .Tiempo = 1, .Persona = 3, .Genero = generoPrevio,
                       .Ajustar = [rasgoPrevio](TLecturaEsp& l) { l.PrimerRasgo = rasgoPrevio; }}});
    o_.Palabra("lo", {{.Letra = 'J', .Subcategoria = 1, .Tiempo = 1, .Persona = 3, .Genero = generoNuevo}});
    previo_ = CrearNodoVerbo(o_.Estado(), 0, 0, 0);
    nuevo_ = CrearNodoVerbo(o_.Estado(), 1, 0, 0);
  }
  void TearDown() override {
    LiberarListaDeNodos(o_.Estado(), previo_);
    LiberarListaDeNodos(o_.Estado(), nuevo_);
    LiberarListaDeNodos(o_.Estado(), frase_);
  }
  TNodoEsp* Frase(uint8_t persona, uint8_t genero, uint8_t tipo) {
    LiberarListaDeNodos(o_.Estado(), frase_);
    frase_ = CrearNodo(o_.Estado(), nodo::kFraseNominal, 0);
    frase_->Persona = persona;
    frase_->Genero = genero;
    frase_->TipoSemantico = tipo;
    return frase_;
  }
  prueba::OracionEspanolaDePrueba o_;
  TNodoEsp* previo_ = nullptr;
  TNodoEsp* nuevo_ = nullptr;
  TNodoEsp* frase_ = nullptr;
};

// The previous verb's restriction (its first classification byte up to
// subcategory 7) and the new verb's (its gender byte) must be compatible;
// the pronoun that results is "it" unless the previous restriction admits a person.
TEST_F(ContinuationClitics, ConcordarCliticoConVerboOnTheRestrictionCodes) {
  struct Caso {
    uint8_t previa;
    uint8_t nueva;
    uint8_t clitico;
    bool esperado;
    uint8_t pronombre;
  };
  const Caso casos[] = {
      {0, 0, 3, true, 3},   // nothing restricted: a person is possible
      {1, 3, 3, true, 3},   // compatible pair, the previous admits a person
      {5, 1, 8, true, 8},   // physical only: "it"
      {3, 1, 7, true, 7},   // somebody, feminine clitic: "she"
      {2, 5, 3, false, 0},  // abstract and physical exclude each other
      {0, 2, 3, true, 8},   // an abstract clitic of an unrestricted verb: "it"
      {6, 6, 6, false, 0},  // a plural clitic of a singular verb
  };
  for (const Caso& c : casos) {
    prueba::OracionEspanolaDePrueba o;
    o.Palabra("ve", {{.Letra = 'J', .Subcategoria = 1, .Tiempo = 1, .Persona = 3,
                      .Ajustar = [p = c.previa](TLecturaEsp& l) { l.PrimerRasgo = p; }}});
    o.Palabra("lo", {{.Letra = 'J', .Subcategoria = 1, .Tiempo = 1, .Persona = 3, .Genero = c.nueva}});
    TNodoEsp* previo = CrearNodoVerbo(o.Estado(), 0, 0, 0);
    TNodoEsp* nuevo = CrearNodoVerbo(o.Estado(), 1, 0, 0);
    nuevo->CliticoPrimero = c.clitico;
    EXPECT_EQ(ConcordarCliticoConVerbo(o.Estado(), previo, nuevo), c.esperado) << int(c.previa) << int(c.nueva);
    if (c.esperado && c.pronombre != 0) {
      EXPECT_EQ(previo->PronombreSujeto, c.pronombre) << int(c.previa) << int(c.nueva);
      EXPECT_EQ(previo->SujetoFijado, 1);
      EXPECT_EQ(nuevo->CliticoPrimero, c.pronombre);
    }
    LiberarListaDeNodos(o.Estado(), previo);
    LiberarListaDeNodos(o.Estado(), nuevo);
  }
}

TEST_F(ContinuationClitics, ConcordarCliticoConVerboNeedsAThirdPersonAndAClitic) {
  Verbos(1, 0, 0, 0);
  EXPECT_FALSE(ConcordarCliticoConVerbo(o_.Estado(), previo_, nuevo_)) << "no clitic";
  nuevo_->CliticoPrimero = 6;
  previo_->PersonaVerbo = 6;
  EXPECT_TRUE(ConcordarCliticoConVerbo(o_.Estado(), previo_, nuevo_)) << "plural with plural";
  EXPECT_EQ(previo_->SujetoFijado, 0) << "nothing changed";
  previo_->PersonaVerbo = 1;
  EXPECT_FALSE(ConcordarCliticoConVerbo(o_.Estado(), previo_, nuevo_));
}

// The clitic's code and the phrase's person, gender and type; the code
// follows the antecedent's type once it is put.
TEST_F(ContinuationClitics, TheAntecedentOfAClitic) {
  Verbos(1, 0, 0, 0);
  struct Caso {
    uint8_t clitico;
    uint8_t persona, genero, tipo;
    bool compatible;
    uint8_t codigoFinal;
  };
  const Caso casos[] = {
      {8, 3, 1, 3, true, 3},   // "lo" for a man: "him"
      {8, 3, 1, 1, true, 8},   // "lo" for a thing: "it"
      {7, 3, 2, 3, true, 7},   // "la" for a woman: "her"
      {7, 3, 2, 1, true, 8},   // "la" for a thing: "it"
      {7, 3, 1, 3, false, 7},  // a feminine clitic, a masculine phrase
      {8, 3, 2, 1, false, 8},  // a masculine clitic, a feminine phrase
      {8, 6, 1, 1, false, 8},  // a singular clitic, a plural phrase
      {9, 6, 2, 1, true, 9},   // "las" for things
      {1, 1, 1, 3, false, 1},  // no third-person code
  };
  for (const Caso& c : casos) {
    nuevo_->CliticoPrimero = c.clitico;
    LiberarListaDeNodos(o_.Estado(), nuevo_->ContextoVerbal);
    TNodoEsp* f = Frase(c.persona, c.genero, c.tipo);
    EXPECT_EQ(AntecedenteDeCliticoEsCompatible(o_.Estado(), nuevo_, f), c.compatible) << int(c.clitico);
    EXPECT_EQ(PonerAntecedenteDeClitico(o_.Estado(), nuevo_, f), c.compatible) << int(c.clitico);
    EXPECT_EQ(nuevo_->ContextoVerbal != nullptr, c.compatible);
    EXPECT_EQ(nuevo_->CliticoPrimero, c.codigoFinal) << int(c.clitico);
  }
  EXPECT_FALSE(AntecedenteDeCliticoEsCompatible(o_.Estado(), nuevo_, nullptr));
  // Through another verb: the infinitive's clitic is read and adjusted, the copy goes to the first verb.
  LiberarListaDeNodos(o_.Estado(), previo_->ContextoVerbal);
  nuevo_->CliticoPrimero = 8;
  EXPECT_TRUE(PonerAntecedenteDeCliticoDeOtroVerbo(o_.Estado(), previo_, nuevo_, Frase(3, 1, 3)));
  EXPECT_NE(previo_->ContextoVerbal, nullptr);
  EXPECT_EQ(nuevo_->CliticoPrimero, 3);
}

TEST(CoordinatedContinuationNodes, GenderAndTypeAgreement) {
  prueba::OracionEspanolaDePrueba o;
  auto nodo = [&](uint8_t genero, uint8_t tipo) {
    TNodoEsp* n = CrearNodo(o.Estado(), nodo::kFraseNominal, 0);
    n->Genero = genero;
    n->TipoSemantico = tipo;
    return n;
  };
  TNodoEsp* a = nodo(0, 3);
  TNodoEsp* b = nodo(1, 7);
  TNodoEsp* c = nodo(2, 3);
  TNodoEsp* d = nodo(1, 1);
  EXPECT_TRUE(ConcuerdanGeneroYTipo(a, b)) << "0 counts as masculine";
  EXPECT_FALSE(ConcuerdanGeneroYTipo(a, c));
  EXPECT_FALSE(ConcuerdanGeneroYTipo(b, d)) << "a person and a thing";
  EXPECT_FALSE(ConcuerdanGeneroYTipo(a, nullptr));
  for (TNodoEsp* n : {a, b, c, d}) LiberarListaDeNodos(o.Estado(), n);
}

TEST(CoordinatedContinuationNodes, NothingFromTheFourthLevelOn) {
  prueba::OracionEspanolaDePrueba o;
  o.Palabra("come", {{.Letra = 'J', .Tiempo = 1, .Persona = 3}});
  TNodoEsp* anterior = CrearNodo(o.Estado(), nodo::kClausula, 0);
  AgregarHijo(anterior, CrearNodoVerbo(o.Estado(), 0, 0, 0));
  TNodoEsp* r = nullptr;
  EXPECT_FALSE(ReconocerContinuacionCoordinada(nullptr, o.Estado(), 0, 4, anterior, nullptr, r));
  EXPECT_EQ(r, nullptr);
  EXPECT_FALSE(ReconocerContinuacionCoordinada(nullptr, o.Estado(), 0, 1, nullptr, nullptr, r));
  LiberarListaDeNodos(o.Estado(), anterior);
}

// "come y quieren comer", with a builder that knows two clauses: at word 1
// "quieren" + an infinitive clause of type 2 (type 22), and at word 2, with
// a preset subject, "comer" alone (type 2).
int gConSujeto = 0;
bool ClausulasDeQuererComer(const TArgumentosDeClausula& a, uint8_t pasada, uint8_t tipo, TNodoEsp*& c) {
  c = nullptr;
  TRegGlobalEsp* e = a.Estado;
  auto clausula = [&](uint8_t clase, uint8_t patron, int32_t desde, int32_t hasta) {
    TNodoEsp* n = CrearNodo(e, clase, 0);
    n->TipoDePatron = patron;
    n->PrimeraPalabra = desde;
    n->UltimaPalabra = hasta;
    AgregarHijo(n, CrearNodoVerbo(e, desde, 0, 0));
    return n;
  };
  if (pasada != 0) return false;
  if (a.Posicion == 1 && tipo == 22 && a.SujetoDeContexto == nullptr) {
    c = clausula(nodo::kClausula, 22, 1, 3);
    AgregarHijo(c, clausula(nodo::kClausulaInfinitiva, 2, 2, 3));
  } else if (a.Posicion == 2 && tipo == 2 && a.SujetoDeContexto != nullptr) {
    ++gConSujeto;
    c = clausula(nodo::kClausula, 2, 2, 3);
  }
  return c != nullptr;
}

// The fallback's clause of types 20-24 whose infinitive clause is of a type
// that takes a subject continues the first clause; the infinitive clause is
// rebuilt with the first verb's object as its preset subject when there is
// one, and stays as found without one.
TEST(CoordinatedContinuationNodes, TheFallbackRebuildsTheInfinitiveClauseOfATypeTwentyToTwentyFourClause) {
  for (const bool conObjeto : {false, true}) {
    SCOPED_TRACE(conObjeto ? "with an object antecedent" : "without antecedents");
    prueba::OracionEspanolaDePrueba o;
    TServiciosDelAnalizador servicios = ServiciosPorDefecto();
    servicios.ConstruirClausulaDeTipo = ClausulasDeQuererComer;
    o.Estado()->Servicios = &servicios;
    o.Palabra("come", {{.Letra = 'J', .Espanol = "comer", .Tiempo = 1, .Persona = 3}});
    o.Palabra("quieren", {{.Letra = 'J', .Espanol = "querer", .Tiempo = 1, .Persona = 6}});
    o.Palabra("comer", {{.Letra = 'J', .Espanol = "comer", .Tiempo = 0}});
    TNodoEsp* anterior = CrearNodo(o.Estado(), nodo::kClausula, 0);
    TNodoEsp* v = CrearNodoVerbo(o.Estado(), 0, 0, 0);
    AgregarHijo(anterior, v);
    if (conObjeto) {
      TNodoEsp* objeto = CrearNodo(o.Estado(), nodo::kFraseNominal, 0);
      objeto->PrimeraPalabra = 0;
      objeto->UltimaPalabra = 1;
      objeto->Persona = 3;
      v->ObjetoAntecedente = objeto;
    }
    gConSujeto = 0;
    TNodoEsp* r = nullptr;
    ASSERT_TRUE(ReconocerContinuacionCoordinada(nullptr, o.Estado(), 1, 1, anterior, nullptr, r));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->TipoDePatron, 22);
    const std::vector<uint8_t> hijos{nodo::kVerbo, conObjeto ? nodo::kClausula : nodo::kClausulaInfinitiva};
    EXPECT_EQ(TiposDeHijos(r), hijos);
    EXPECT_EQ(gConSujeto, conObjeto ? 1 : 0);
    if (conObjeto) {
      const TNodoEsp* comer = BuscarVerboDeClausula(r->PrimerHijo->Siguiente);
      ASSERT_NE(comer, nullptr);
      ASSERT_NE(comer->SujetoAntecedente, nullptr);
      EXPECT_EQ(comer->SujetoAntecedente->PrimeraPalabra, 0);
    }
    LiberarListaDeNodos(o.Estado(), r);
    LiberarListaDeNodos(o.Estado(), anterior);
  }
}

// The elliptical clause's choice among the clause with the first clause's
// subject (C3), with its object (C4), or with neither, by a builder that
// knows one clause at word 1, read with a verb reading chosen per preset and
// with an adjective phrase when asked. The first clause's subject goes on
// unless the new verb refuses it as its subject ("come pan y bebe leche":
// the one who eats drinks).
struct TElipticas {
  const TNodoEsp* s3 = nullptr;
  bool sinC3 = false;  // no clause with the subject as preset
  uint8_t lecturaC3 = 0;
  uint8_t lecturaC4 = 0;
  bool adjetivo = false;
  uint8_t generoA = 0;
  uint8_t tipoA = 0;
};
TElipticas gE;
bool ClausulasElipticas(const TArgumentosDeClausula& a, uint8_t pasada, uint8_t tipo, TNodoEsp*& c) {
  c = nullptr;
  if (pasada != 0 || tipo != 8 || a.Posicion != 1) return false;
  if (gE.sinC3 && a.SujetoDeContexto != nullptr && a.SujetoDeContexto == gE.s3) return false;
  TRegGlobalEsp* e = a.Estado;
  const uint8_t lectura = a.SujetoDeContexto == nullptr || a.SujetoDeContexto == gE.s3 ? gE.lecturaC3 : gE.lecturaC4;
  c = CrearNodo(e, nodo::kClausula, 0);
  c->TipoDePatron = 8;
  c->PrimeraPalabra = 1;
  c->UltimaPalabra = 2;
  AgregarHijo(c, CrearNodoVerbo(e, 1, lectura, 0));
  if (gE.adjetivo) {
    TNodoEsp* grupo = CrearNodo(e, nodo::kGrupoDeComplementos, 0);
    TNodoEsp* adjetivo = CrearNodo(e, nodo::kComparacion, 0);
    adjetivo->Genero = gE.generoA;
    adjetivo->TipoSemantico = gE.tipoA;
    AgregarHijo(grupo, adjetivo);
    AgregarHijo(c, grupo);
  }
  return true;
}

TEST(CoordinatedContinuationNodes, TheEllipticalClauseTakesTheSubjectOrTheObjectOfTheFirst) {
  struct Caso {
    const char* caso;
    const char* verbo;  // "estar": a copula
    uint8_t persona;    // of the new verb (the first is 3)
    bool s3, s4;
    uint8_t generoS3, generoS4;
    uint8_t lecturaC3, lecturaC4;  // 1 is pronominal
    bool adjetivo;
    uint8_t generoA, tipoA;
    bool continua;
    uint8_t antecedente;  // semantic type of the subject antecedent taken: 3 from S3, 1 from S4, 0 none
    uint8_t tipoDeSujeto;
    uint8_t pronombre;    // the English subject of both verbs (0: not set)
    uint8_t restriccion = 0;  // the new verb's subject restriction (5: things only)
  };
  const Caso casos[] = {
      {"the first clause's subject", "venir", 6, true, false, 1, 1, 0, 0, false, 0, 0, true, 3, 0, 0},
      {"its object, the subject not shared", "venir", 6, false, true, 1, 1, 0, 0, false, 0, 0, true, 1, 1, 0},
      {"both, a verb that admits the subject: the subject", "venir", 6, true, true, 1, 1, 0, 0, false, 0, 0, true, 3, 0, 0},
      {"both, a verb of things: the object", "venir", 6, true, true, 1, 1, 0, 0, false, 0, 0, true, 1, 1, 0, 5},
      {"both, only C3 pronominal: the subject", "venir", 6, true, true, 1, 1, 1, 0, false, 0, 0, true, 3, 0, 0},
      {"both pronominal, admitting the subject: the subject", "venir", 6, true, true, 1, 1, 1, 1, false, 0, 0, true, 3, 0, 0},
      {"both pronominal, a verb of things: the object", "venir", 6, true, true, 1, 1, 1, 1, false, 0, 0, true, 1, 1, 0, 5},
      {"a shared subject that no clause names", "venir", 3, false, false, 1, 1, 0, 0, false, 0, 0, false, 0, 0, 0},
      {"a copula agreeing with the subject", "estar", 6, true, true, 2, 2, 0, 0, true, 2, 3, true, 3, 3, 0},
      {"a copula agreeing with the object", "estar", 6, true, true, 1, 2, 0, 0, true, 2, 1, true, 1, 3, 0},
      {"a copula of a thing, shared subject", "estar", 3, false, false, 1, 1, 0, 0, true, 1, 1, true, 0, 0, 8},
      {"a copula agreeing with neither", "estar", 6, true, false, 1, 1, 0, 0, true, 2, 3, false, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    prueba::OracionEspanolaDePrueba o;
    TServiciosDelAnalizador servicios = ServiciosPorDefecto();
    servicios.ConstruirClausulaDeTipo = ClausulasElipticas;
    o.Estado()->Servicios = &servicios;
    o.Palabra("ve", {{.Letra = 'J', .Espanol = "ver", .Tiempo = 1, .Persona = 3}});
    o.Palabra("v", {{.Letra = 'J', .Espanol = c.verbo, .Tiempo = 1, .Persona = c.persona,
                     .Ajustar = [&c](TLecturaEsp& l) { l.PrimerRasgo = c.restriccion; }},
                    {.Letra = 'J', .Espanol = c.verbo, .Tiempo = 1, .Persona = c.persona,
                     .Ajustar = [&c](TLecturaEsp& l) {
                       l.SePronominal = 1;
                       l.PrimerRasgo = c.restriccion;
                     }}});
    TNodoEsp* anterior = CrearNodo(o.Estado(), nodo::kClausula, 0);
    TNodoEsp* v = CrearNodoVerbo(o.Estado(), 0, 0, 0);
    AgregarHijo(anterior, v);
    auto frase = [&](uint8_t genero, uint8_t tipo) {
      TNodoEsp* f = CrearNodo(o.Estado(), nodo::kFraseNominal, 0);
      f->PrimeraPalabra = 0;
      f->UltimaPalabra = 1;
      f->Persona = 3;
      f->Genero = genero;
      f->TipoSemantico = tipo;
      return f;
    };
    if (c.s3) v->SujetoAntecedente = frase(c.generoS3, 3);
    if (c.s4) v->ObjetoAntecedente = frase(c.generoS4, 1);
    gE = TElipticas{v->SujetoAntecedente, false, c.lecturaC3, c.lecturaC4, c.adjetivo, c.generoA, c.tipoA};
    TNodoEsp* r = nullptr;
    ASSERT_EQ(ReconocerContinuacionCoordinada(nullptr, o.Estado(), 1, 1, anterior, nullptr, r), c.continua);
    if (c.continua) {
      const TNodoEsp* w = BuscarVerboDeClausula(r);
      ASSERT_NE(w, nullptr);
      if (c.antecedente == 0) {
        EXPECT_EQ(w->SujetoAntecedente, nullptr);
      } else {
        ASSERT_NE(w->SujetoAntecedente, nullptr);
        EXPECT_EQ(w->SujetoAntecedente->TipoSemantico, c.antecedente);
        EXPECT_EQ(w->TipoDeSujeto, c.tipoDeSujeto);
      }
      if (c.pronombre != 0) {
        EXPECT_EQ(w->PronombreSujeto, c.pronombre);
        EXPECT_EQ(v->PronombreSujeto, c.pronombre);
        EXPECT_EQ(v->SujetoFijado, 1);
      }
    }
    LiberarListaDeNodos(o.Estado(), r);
    LiberarListaDeNodos(o.Estado(), anterior);
  }
}

// A new verb with a 3rd-person clitic ("lo"): the clitic's antecedent is
// the first clause's object or subject where person, number and gender fit;
// without the first clause's subject, the clitic agrees with its verb.
TEST(CoordinatedContinuationNodes, TheCliticOfTheEllipticalClauseFindsItsAntecedent) {
  struct Caso {
    const char* caso;
    bool s3;
    uint8_t personaS3;
    bool s4;
    uint8_t personaS4;
    bool sinC3;
    uint8_t antecedente;  // semantic type of the subject antecedent: 3 S3, 1 S4
    uint8_t contexto;     // semantic type of the clitic's antecedent: 3 S3, 1 S4, 0 none
    bool fijado;          // the first verb's English subject fixed by the clitic
  };
  const Caso casos[] = {
      {"C3, the object fits", true, 3, true, 3, false, 3, 1, false},
      {"C3, the object plural: C4 and the subject", true, 3, true, 6, false, 1, 3, false},
      {"no C3: C4 and the subject", true, 3, true, 3, true, 1, 3, false},
      {"no subject: C4 and the clitic agrees with the verb", false, 3, true, 6, false, 1, 0, true},
      {"the subject plural, no object: C3 alone", true, 6, false, 3, false, 3, 0, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    prueba::OracionEspanolaDePrueba o;
    TServiciosDelAnalizador servicios = ServiciosPorDefecto();
    servicios.ConstruirClausulaDeTipo = ClausulasElipticas;
    o.Estado()->Servicios = &servicios;
    o.Palabra("ve", {{.Letra = 'J', .Espanol = "ver", .Tiempo = 1, .Persona = 3}});
    o.Palabra("lo", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "tener", .Tiempo = 1, .Persona = 3,
                      .Ajustar = [](TLecturaEsp& l) { l.Clitico1 = 3; }}});
    TNodoEsp* anterior = CrearNodo(o.Estado(), nodo::kClausula, 0);
    TNodoEsp* v = CrearNodoVerbo(o.Estado(), 0, 0, 0);
    AgregarHijo(anterior, v);
    auto frase = [&](uint8_t persona, uint8_t tipo) {
      TNodoEsp* f = CrearNodo(o.Estado(), nodo::kFraseNominal, 0);
      f->PrimeraPalabra = 0;
      f->UltimaPalabra = 1;
      f->Persona = persona;
      f->Genero = 1;
      f->TipoSemantico = tipo;
      return f;
    };
    if (c.s3) v->SujetoAntecedente = frase(c.personaS3, 3);
    if (c.s4) v->ObjetoAntecedente = frase(c.personaS4, 1);
    gE = TElipticas{v->SujetoAntecedente, c.sinC3, 0, 0, false, 0, 0};
    TNodoEsp* r = nullptr;
    ASSERT_TRUE(ReconocerContinuacionCoordinada(nullptr, o.Estado(), 1, 1, anterior, nullptr, r));
    const TNodoEsp* w = BuscarVerboDeClausula(r);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->SujetoAntecedente, nullptr);
    EXPECT_EQ(w->SujetoAntecedente->TipoSemantico, c.antecedente);
    if (c.contexto == 0) {
      EXPECT_EQ(w->ContextoVerbal, nullptr);
    } else {
      ASSERT_NE(w->ContextoVerbal, nullptr);
      EXPECT_EQ(w->ContextoVerbal->TipoSemantico, c.contexto);
    }
    EXPECT_EQ(v->SujetoFijado, c.fijado ? 1 : 0);
    LiberarListaDeNodos(o.Estado(), r);
    LiberarListaDeNodos(o.Estado(), anterior);
  }
}

// "María lee y escribe": the continuation takes the first clause's subject
// as the preset subject of its verb, so English states no second subject.
TEST(CoordinatedContinuationSentences, AnEllipticalClauseSharesTheSubject) {
  prueba::DiccionarioDePrueba diccionario(prueba::DiccionarioDePrueba::Empaquetado());
  ASSERT_TRUE(diccionario.Abierto());
  TContextoOracion anterior{};
  int32_t resultado = -1;
  TSesionOracion* s = CrearSesionYTraducir(diccionario.Contexto(), "Mar\xed" "a lee y escribe", 0, 0, 0, 1, 0, 0, 0,
                                           0, 0, 0, 0, 0, anterior, resultado, nullptr);
  ASSERT_NE(s, nullptr);
  TRegGlobalEsp* e = ObtenerRegGlobalEspDeSesion(s);
  ASSERT_NE(e, nullptr);
  const TNodoEsp* raiz = e->ArbolDeAnalisis;
  ASSERT_EQ(TiposDeHijos(raiz), (std::vector<uint8_t>{nodo::kClausula, nodo::kConjuncion, nodo::kClausula}));
  const TNodoEsp* segunda = raiz->PrimerHijo->Siguiente->Siguiente;
  const TNodoEsp* escribe = BuscarVerboDeClausula(const_cast<TNodoEsp*>(segunda));
  ASSERT_NE(escribe, nullptr);
  ASSERT_NE(escribe->SujetoAntecedente, nullptr);
  EXPECT_EQ(escribe->SujetoAntecedente->PrimeraPalabra, 0);
  EXPECT_EQ(BuscarFraseNominalDeClausula(const_cast<TNodoEsp*>(segunda)), nullptr);
  TContextoOracion siguiente{};
  TerminarSesion(s, siguiente);
}

// A long run of imperatives after commas: each continuation searches the rest
// of the sentence for a further continuation one level deeper; the levels
// bound that search and the sentence finishes.
TEST(CoordinatedContinuationSentences, ALongRunOfCoordinatedImperativesFinishes) {
  prueba::DiccionarioDePrueba diccionario(prueba::DiccionarioDePrueba::Empaquetado());
  ASSERT_TRUE(diccionario.Abierto());
  std::string texto = "Ven";
  for (int i = 0; i < 12; ++i) {
    for (const char* v : {"come", "bebe", "canta", "lee", "escribe", "duerme", "trabaja", "estudia", "habla", "ven"}) {
      texto += i % 2 == 0 ? ", " : " y ";
      texto += v;
    }
  }
  TContextoOracion anterior{};
  int32_t resultado = -1;
  TSesionOracion* s = CrearSesionYTraducir(diccionario.Contexto(), texto.c_str(), 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0,
                                           0, anterior, resultado, nullptr);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(resultado == 0 || resultado == 25) << resultado;
  TContextoOracion siguiente{};
  TerminarSesion(s, siguiente);
}

}  // namespace
}  // namespace parlino
