// Candidate expressions by length and subject class, a verb read as its
// participle through the conjugation library, and the subject-fitting
// measure, also where it decides whether a clause starts.
#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/english_spanish/phrases/PredicateChains.h"
#include "qtxpro/engine/english_spanish/phrases/VerbAsAdjective.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

void Candidata(TRegGlobalIng* e, int32_t k, int32_t longitud, uint8_t restriccion,
               uint8_t subcategoria) {
  TExpresionCandidata& x = e->ExpresionesCandidatas[k];
  x.Longitud = longitud;
  x.RestriccionDeComplemento = restriccion;
  x.SubcategoriaTraduccion = subcategoria;
  e->NumeroDeExpresiones = std::max(e->NumeroDeExpresiones, k);
}

TEST(VerbAsAdjective, CandidateByLengthAndSubjectClass) {
  struct Caso {
    int32_t largo, clase;
    uint8_t sensibilidad;
    bool hallada;
    int32_t indice;
  };
  // 1: two words for persons; 2: three words, translation subcategory 9; 3: three words for
  // things; 4: three words for concepts.
  const Caso casos[] = {
      {3, 2, 0, true, 3},  {3, 3, 0, true, 4},   {3, 0, 0, true, 3},  {3, 5, 0, true, 3},
      {2, 1, 0, true, 1},  {2, 2, 3, false, -1}, {4, 0, 0, false, -1},
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    TRegGlobalIng* e = o.Estado();
    Candidata(e, 1, 2, 1, 3);
    Candidata(e, 2, 3, 2, 9);
    Candidata(e, 3, 3, 2, 2);
    Candidata(e, 4, 3, 3, 2);
    e->Sensibilidad = c.sensibilidad;
    int32_t indice = -1;
    uint8_t indicador = 9;
    EXPECT_EQ(BuscarCandidataPorLongitud(e, c.largo, indice, indicador, c.clase), c.hallada)
        << c.largo << "/" << c.clase;
    EXPECT_EQ(indice, c.indice) << c.largo << "/" << c.clase;
    EXPECT_EQ(indicador, 0);
  }
}

// "a broken window": the verb's expression (entry 77) is the sense the lexical
// analysis made, with one candidate of length 1.
struct VentanaRota {
  OracionDePrueba o;
  VentanaRota() {
    o.Palabra("a", {{.Letra = 'I', .Traduccion = "un"}});
    o.Palabra("broken", {{.Letra = 'K', .Traduccion = "romper", .Tiempo = 3, .Ingles = "break",
                          .PosicionInglesa = 77,
                          .Ajustar = [](TRegAcepcion& r) {
                            r.NumeroTraduccion = 16;
                            r.ValorAuxiliar = 0;  // the expression sense is this one
                          }}});
    o.Palabra("window", {{.Letra = 'H', .Traduccion = "ventana", .Genero = 2}});
    o.Confirmar(0, 'I', 0);
    TRegGlobalIng* e = o.Estado();
    e->AcepcionElegida[1] = 0;
    e->PalabraActual = 2;
    TExpresionCandidata& x = e->ExpresionesCandidatas[1];
    x.AcepcionVerbal = 0;
    x.PosicionDeEntrada = 77;
    x.Longitud = 1;
    e->NumeroDeExpresiones = 1;
    e->PosicionExpresionesCandidatas = 2;
    e->LongitudDeExpresionVerbal = 1;
    e->ExpresionCandidataElegida = 1;
  }
};

TEST(VerbAsAdjective, AVerbBecomesItsParticipleAdjective) {
  prueba::DiccionarioDePrueba diccionario;
  ASSERT_TRUE(diccionario.Abierto());
  VentanaRota f;
  TRegGlobalIng* e = f.o.Estado();
  e->VerboDeClausula = 0;
  int32_t aplicada = 0;
  EXPECT_EQ(ConvertirVerboEnAdjetivo(diccionario.Contexto(), e, 1, 0, aplicada, 0), -1);
  EXPECT_EQ(aplicada, 1);
  EXPECT_EQ(e->LetrasAsignadas[1], 'A');
  const TRegAcepcion& r = f.o.Sentido(1, 0);
  EXPECT_STREQ(TextoDe(r.Traduccion), "roto");
  EXPECT_EQ(r.Categoria, 0);
  EXPECT_EQ(r.Subcategoria, 11);
  EXPECT_EQ(r.Tiempo, 20);
  EXPECT_EQ(e->VerboDeClausula, 0) << "the clause verb comes back";
}

TEST(VerbAsAdjective, NoParticipleFromTheLibraryLeavesTheVerb) {
  VentanaRota f;
  TRegGlobalIng* e = f.o.Estado();
  int32_t aplicada = 0;
  ConvertirVerboEnAdjetivo(nullptr, e, 1, 0, aplicada, 0);
  EXPECT_EQ(aplicada, 1);
  EXPECT_STREQ(TextoDe(f.o.Sentido(1, 0).Traduccion), "romper") << "never an empty translation";
  EXPECT_NE(e->LetrasAsignadas[1], 'A');
}

TEST(VerbAsAdjective, KeepingTheTenseOnlySetsTheLetter) {
  VentanaRota f;
  TRegGlobalIng* e = f.o.Estado();
  int32_t aplicada = 0;
  ConvertirVerboEnAdjetivo(nullptr, e, 1, 1, aplicada, 0);
  EXPECT_EQ(e->LetrasAsignadas[1], 'A');
  EXPECT_EQ(f.o.Sentido(1, 0).Tiempo, 3);
  EXPECT_STREQ(TextoDe(f.o.Sentido(1, 0).Traduccion), "romper");
}

// "<subject> can take off": the fixture's "take off" asks for a subject of
// class 2 (restriction 2, kept at Sensitivity 3).
class SubjectFittingExpression : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(d_.Abierto()); }
  TArchivosDiccionario* ctx() { return d_.Contexto(); }
  prueba::DiccionarioDePrueba d_;
};

TEST_F(SubjectFittingExpression, KeptOnlyWhenACandidateFitsTheSubject) {
  struct Caso {
    const char* caso;
    uint8_t claseDeSujeto;
    bool otraLectura;  // the subject noun also has a sense of class 2
    int32_t longitud;
    uint8_t preseleccionada;
  };
  const Caso casos[] = {
      {"the subject's class fits", 2, false, 1, kSinAcepcion},
      {"no candidate fits and no other reading", 1, false, 0, kSinAcepcion},
      {"the subject noun is re-read with its class-2 sense", 1, true, 1, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    OracionDePrueba o;
    const TRegistroPalabra take = prueba::EntradaInglesa(ctx(), "take", &TRegistroPalabra::Rasgo6);
    if (c.otraLectura) {
      o.Palabra("plane", {{.Letra = 'H', .Traduccion = "piloto", .Subcategoria = 7},
                          {.Letra = 'H', .Traduccion = "avi\xf3n", .Subcategoria = 2}});
    } else {
      o.Palabra("plane", {{.Letra = 'H', .Traduccion = "piloto", .Subcategoria = 7}});
    }
    o.Palabra("can", {{.Letra = 'K', .Traduccion = "poder", .Tiempo = 1}});
    o.Palabra("take", {{.Letra = 'K', .Traduccion = "tomar", .Tiempo = 0, .Ingles = "take",
                        .PosicionInglesa = take.Posicion,
                        .Ajustar = [&](TRegAcepcion& r) { r.AtributoIngles6 = take.Rasgo6; }}});
    o.Palabra("off", {{.Letra = 'C'}});
    o.Confirmar(0, 'H', 0);
    o.Confirmar(1, 'K', 0);
    o.Confirmar(2, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->FuncionDePalabra[0] = 'S';
    e->Sensibilidad = 3;
    e->RanurasDeSujeto.TipoDeSujeto[0] = c.claseDeSujeto;
    uint8_t indicador = 9;
    MedirExpresionDeSujeto(ctx(), e, 2, indicador);
    EXPECT_EQ(e->LongitudDeExpresionVerbal, 2);
    EXPECT_EQ(e->ValorExpresionDeSujeto, c.longitud);
    EXPECT_EQ(e->AcepcionPreseleccionada[0], c.preseleccionada);
    if (c.preseleccionada != kSinAcepcion) {
      EXPECT_EQ(e->LetraLexica[0], 'H');
      EXPECT_EQ(e->AcepcionElegida[0], c.preseleccionada);
      EXPECT_EQ(e->PosicionExpresionDeSujeto, 0);
    }
  }
}

// ", take over the machines": the fixture's "take over" asks for a subject of class 2. The
// expression after an imperative-looking verb stands only when one of its candidates suits the
// subject's class; then the clause starts, its subject after the expression.
TEST_F(SubjectFittingExpression, AClauseAfterAnImperativeLookingVerbNeedsAFittingSubject) {
  struct Caso {
    const char* caso;
    const char* nombre;
    uint8_t claseDelNombre;
    int32_t resultado;
  };
  const Caso casos[] = {
      {"the subject's class fits the expression", "machines", 2, 1},
      {"no candidate fits the subject", "pilots", 7, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    OracionDePrueba o;
    const TRegistroPalabra take = prueba::EntradaInglesa(ctx(), "take", &TRegistroPalabra::Rasgo6);
    o.Palabra(",", {{.Letra = ','}});
    // Number 1 is the Spanish conjugation class the sense carries: it lets the verb agree with
    // the third-person subject a class-2 noun gives.
    o.Palabra("take", {{.Letra = 'K', .Traduccion = "tomar", .Tiempo = 1, .Numero = 1,
                        .Ingles = "take", .PosicionInglesa = take.Posicion,
                        .Ajustar = [&](TRegAcepcion& r) { r.AtributoIngles6 = take.Rasgo6; }}});
    o.Palabra("over", {{.Letra = 'C'}});
    o.Palabra(c.nombre, {{.Letra = 'H', .Traduccion = c.nombre, .Subcategoria = c.claseDelNombre,
                          .Numero = 2}});
    TRegGlobalIng* e = o.Estado();
    e->FinDeClausulaIncrustada = -1;
    e->Sensibilidad = 3;
    int32_t p = 0;
    EXPECT_EQ(ReconocerClausulaSubordinada(ctx(), e, p, 1), c.resultado);
  }
}

}  // namespace
}  // namespace parlino
