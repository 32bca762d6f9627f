// Determiner and class-3 noun, the clause after a comma, a predicate chain
// that does not start, and a reduced clause opening its level.
#include <gtest/gtest.h>

#include "qtxpro/engine/english_spanish/phrases/PredicateChains.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

TEST(PredicateChains, DeterminerAndClassThreeNoun) {
  const struct {
    uint8_t tipoPlural;
    bool salta;
    int32_t p;
  } casos[] = {{3, true, 2}, {1, false, 0}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "la"}});
    o.Palabra("week", {{.Letra = 'H', .Traduccion = "semana",
                        .Ajustar = [&](TRegAcepcion& r) { r.TipoPlural = c.tipoPlural; }}});
    o.Palabra("ended", {{.Letra = 'K', .Tiempo = 3}});
    int32_t p = 0;
    EXPECT_EQ(SaltarDeterminanteYNombre(nullptr, o.Estado(), p), c.salta) << int(c.tipoPlural);
    EXPECT_EQ(p, c.p);
  }
}

TEST(PredicateChains, CommaThenThereIsIsNotThisRule) {
  OracionDePrueba o;
  o.Palabra(",", {{.Letra = ','}});
  o.Palabra("there", {{.Letra = 'C', .Subcategoria = 1, .Ingles = "there"}});
  o.Palabra("is", {{.Letra = 'K', .Traduccion = "ser", .Tiempo = 1, .Persona = 3,
                    .Ingles = "be"}});
  o.Palabra("a", {{.Letra = 'I'}});
  o.Palabra("man", {{.Letra = 'H', .Subcategoria = 7}});
  TRegGlobalIng* e = o.Estado();
  e->FinDeClausulaIncrustada = -1;
  int32_t p = 0;
  EXPECT_EQ(ReconocerClausulaSubordinada(nullptr, e, p, 0), 2);
  // The same while the subject already follows its verb: refused outright.
  e->SujetoTrasVerbo = 1;
  p = 0;
  EXPECT_EQ(ReconocerClausulaSubordinada(nullptr, e, p, 0), 0);
}

// "men broken the window": a participle read as an adjective right after a noun belongs to the
// noun's phrase; after a comma the same verb starts a clause with its subject after it.
TEST(PredicateChains, AParticipleRightAfterANounStartsNoClause) {
  struct Caso {
    const char* antes;
    char letra;
    int32_t resultado;
  } casos[] = {{"men", 'H', 0}, {",", ',', 1}};
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra(c.antes, {{.Letra = c.letra, .Traduccion = "hombres"}});
    o.Palabra("broken", {{.Letra = 'K', .Traduccion = "romper", .Subcategoria = 1, .Tiempo = 3,
                          .Ingles = "break"},
                         {.Letra = 'A', .Traduccion = "roto", .Tiempo = 20}});
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "la"}});
    o.Palabra("window", {{.Letra = 'H', .Traduccion = "ventana", .Numero = 1}});
    TRegGlobalIng* e = o.Estado();
    e->FinDeClausulaIncrustada = -1;
    int32_t p = 1;
    EXPECT_EQ(ReconocerClausulaSubordinada(nullptr, e, p, 0), c.resultado) << c.antes;
  }
}

TEST(PredicateChains, NoChainStartsAtAPastParticiple) {
  OracionDePrueba o;
  o.Palabra("toys", {{.Letra = 'H', .Traduccion = "juguetes"}});
  o.Palabra("made", {{.Letra = 'K', .Traduccion = "hacer", .Tiempo = 3}});
  o.Palabra("here", {{.Letra = 'C', .Traduccion = "aqu\xed", .Subcategoria = 1}});
  int32_t fin = 5;
  int32_t cantidad = 5;
  EXPECT_FALSE(BuscarCadenaDePredicados(nullptr, o.Estado(), 0, fin, cantidad, 3, 0, 1));
  EXPECT_EQ(fin, -1);
  EXPECT_EQ(cantidad, 0);
}

// "the man in the car drove": from "in", a prepositional phrase and the verb
// that agrees with it.
class ReducedClause : public ::testing::Test {
 protected:
  void SetUp() override {
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "el"}});
    o.Palabra("man", {{.Letra = 'H', .Traduccion = "hombre", .Subcategoria = 7, .Numero = 1}});
    o.Palabra("in", {{.Letra = 'G', .Traduccion = "en"}});
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "el"}});
    o.Palabra("car", {{.Letra = 'H', .Traduccion = "coche", .Numero = 1}});
    o.Palabra("drove", {{.Letra = 'K', .Traduccion = "conducir", .Tiempo = 3, .Persona = 3}});
    o.AbrirNivel(0, 0);
  }
  OracionDePrueba o;
};

TEST_F(ReducedClause, TheCallingLevelBecomesKindTenAndANewLevelOpens) {
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = 2;
  ASSERT_EQ(e->ProfundidadDeClausula, 1);
  EXPECT_TRUE(ReconocerClausulaReducida(nullptr, e, 2, 3, 2));
  EXPECT_EQ(e->NivelesDeClausula[1].MarcoDeClausula.Tipo, 10);
  EXPECT_EQ(e->ProfundidadDeClausula, 2);
  EXPECT_EQ(e->NivelesDeClausula[2].InicioDeClausula, 2);
  EXPECT_EQ(e->LetraLexica[5], 'K');
  EXPECT_EQ(e->AcepcionPreseleccionada[5], kAcepcionPendiente);
  EXPECT_EQ(e->LimiteDeSujeto, 5);
}

TEST_F(ReducedClause, AFullClauseStackStillAnswersAndStaysWhole) {
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = 2;
  e->ProfundidadDeClausula = kMaxProfundidadDeClausula;
  EXPECT_TRUE(ReconocerClausulaReducida(nullptr, e, 2, 3, 2));
  EXPECT_EQ(e->ProfundidadDeClausula, kMaxProfundidadDeClausula);
  EXPECT_EQ(e->NivelesDeClausula[kMaxProfundidadDeClausula].MarcoDeClausula.Tipo, 10);
}

}  // namespace
}  // namespace parlino
