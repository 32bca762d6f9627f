// Choosing a verb expression by what follows it, and fitting its object and subject, on
// hand-built states.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/phrases/ExpressionByComplement.h"
#include "qtxpro/engine/english_spanish/phrases/ExpressionObjectSubjectFit.h"
#include "qtxpro/engine/english_spanish/word_order/SentenceReset.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

struct Candidata {
  int32_t longitud = 2;
  uint8_t tipo = 0;
  uint8_t subcategoria = 1;
  uint8_t restriccion = 0;
  uint8_t atributo2 = 0;
  const char* ingles = "";
  const char* espanol = "";
  int32_t entrada = 0;
};

void Candidatas(TRegGlobalIng* e, std::initializer_list<Candidata> lista) {
  e->NumeroDeExpresiones = 0;
  for (const Candidata& c : lista) {
    TExpresionCandidata& x = e->ExpresionesCandidatas[++e->NumeroDeExpresiones];
    x.Longitud = c.longitud;
    x.TipoDeConstruccion = c.tipo;
    x.SubcategoriaTraduccion = c.subcategoria;
    x.RestriccionDeComplemento = c.restriccion;
    x.Atributo2 = c.atributo2;
    x.TextoIngles.AssignPChar(c.ingles);
    x.TextoEspanol.AssignPChar(c.espanol);
    x.PosicionDeEntrada = c.entrada;
  }
}

// The verb at 1 with its plain sense and the sense the lexical analysis made for the expression
// of entry `entrada` (the one an application reuses); words 0..actual-1 committed.
AcepcionDePrueba Verbo(const char* ingles, const char* traduccion, uint8_t tiempo = 3) {
  return {.Letra = 'K', .Traduccion = traduccion, .Subcategoria = 1, .Tiempo = tiempo,
          .Persona = 3, .Ingles = ingles};
}
AcepcionDePrueba Expresion(const char* ingles, const char* traduccion, int32_t entrada) {
  return {.Letra = 'K', .Traduccion = traduccion, .Subcategoria = 1, .Tiempo = 3, .Persona = 3,
          .PalabrasExtra = 1, .Ingles = ingles, .PosicionInglesa = entrada};
}

void EnElVerbo(OracionDePrueba& o, int32_t actual, int32_t inicio, const char* letras) {
  ReiniciarAnalisisDeOracion(nullptr, o.Estado(), 1);
  for (int32_t i = 0; letras[i] != '\0'; ++i) o.Confirmar(i, letras[i], 0);
  TRegGlobalIng* e = o.Estado();
  AcepcionDePalabra(e, 1, 0)->Registro().ValorAuxiliar = 1;
  e->PalabraActual = actual;
  e->VerboDeClausula = 1;
  e->PosicionExpresionesCandidatas = inicio;
  e->UltimaPosicionConExpresion = actual;
  e->ValorExpresionesCandidatas = 2;
  e->LongitudDeExpresionVerbal = 2;
}

TEST(ExpressionByComplement, APersonObjectBeforeTheParticleTakesThePersonalA) {
  // "He took his mother out" ("sacar"): the object before the expression's word is a person,
  // so the verb's output slot gets "a" after it; a thing gets nothing.
  for (const uint8_t subcategoria : {5, 1}) {
    SCOPED_TRACE(subcategoria);
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xe9l", .Subcategoria = 1, .Persona = 3}});
    o.Palabra("took", {Verbo("take", "tomar"), Expresion("take out", "sacar", 701)});
    o.Palabra("his", {{.Letra = 'A', .Traduccion = "su", .Subcategoria = 3}});
    o.Palabra("mother", {{.Letra = 'H', .Traduccion = "madre", .Subcategoria = subcategoria,
                          .Genero = 2, .Numero = 1}});
    o.Palabra("out", {{.Letra = 'C', .Traduccion = "fuera", .Ingles = "out"}});
    EnElVerbo(o, 4, 4, "FKAH");
    TRegGlobalIng* e = o.Estado();
    Candidatas(e, {{.ingles = "take out", .espanol = "sacar", .entrada = 701}});
    ElegirExpresionSegunComplemento(nullptr, e, 0, 0, 1, 0, 0, -1);
    EXPECT_EQ(e->AcepcionElegida[1], 1);
    const char* despues = TextoDe(e->Salidas[1].TextoDeSalida);
    EXPECT_STREQ(despues, subcategoria == 5 ? "a" : "");
  }
}

TEST(ExpressionByComplement, AnAdverbThatCanBeANounAfterTheParticleBecomesItsObject) {
  // "He came back home": no intransitive candidate fits the subject, so the one preferring
  // subcategory 1 is applied and "home" is fixed as its noun object, placed as one.
  OracionDePrueba o;
  o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xe9l", .Subcategoria = 1, .Persona = 3}});
  o.Palabra("came", {Verbo("come", "venir"), Expresion("come back", "volver", 702)});
  o.Palabra("back", {{.Letra = 'C', .Traduccion = "atr\xe1s", .Ingles = "back"}});
  o.Palabra("home", {{.Letra = 'C', .Traduccion = "a casa", .Subcategoria = 6},
                     {.Letra = 'H', .Traduccion = "casa", .Subcategoria = 1, .Numero = 1}});
  EnElVerbo(o, 2, 2, "FK");
  TRegGlobalIng* e = o.Estado();
  Candidatas(e, {{.ingles = "come back", .espanol = "volver", .entrada = 702}});
  EXPECT_EQ(ElegirExpresionSegunComplemento(nullptr, e, 0, 0, 0, 0, 0, -1), 0);
  EXPECT_EQ(e->AcepcionElegida[1], 1);
  EXPECT_EQ(e->MarcaExpresionPreposicional, -2);
  EXPECT_EQ(e->LetraLexica[3], 'H');
  EXPECT_EQ(e->AcepcionPreseleccionada[3], 1);
  EXPECT_EQ(ObtenerMarcaDeOrdenPrimeraAcepcion(e, 3), 1);
}

TEST(ExpressionByComplement, AComparativeAfterTheExpressionTakesTheCandidateItPrefers) {
  // "It came off better": "better" is a comparative by its ending, so the candidate of the
  // comparative's preferred subcategory (11 before 9) is the one applied.
  OracionDePrueba o;
  o.Palabra("it", {{.Letra = 'F', .Traduccion = "ello", .Subcategoria = 1, .Persona = 3}});
  o.Palabra("came", {Verbo("come", "venir"), Expresion("come off", "desprenderse", 703),
                     Expresion("come off", "salir", 704)});
  o.Palabra("off", {{.Letra = 'C', .Traduccion = "fuera", .Ingles = "off"}});
  o.Palabra("better", {{.Letra = 'A', .Traduccion = "mejor", .Subcategoria = 1}});
  EnElVerbo(o, 2, 2, "FK");
  TRegGlobalIng* e = o.Estado();
  AcepcionDePalabra(e, 1, 0)->Registro().ValorAuxiliar = 2;  // the lexical analysis made "salir"
  Candidatas(e, {{.subcategoria = 9, .ingles = "come off", .espanol = "desprenderse", .entrada = 703},
                 {.subcategoria = 11, .ingles = "come off", .espanol = "salir", .entrada = 704}});
  ElegirExpresionSegunComplemento(nullptr, e, 0, 0, 0, 1, 0, -1);
  EXPECT_EQ(e->AcepcionElegida[1], 2);
}

TEST(ExpressionByComplement, AnExpressionWithItsObjectInsideNeedsNoIntransitiveTranslation) {
  // "He kicked the bucket": nothing follows the expression and its Spanish holds its own object,
  // so a transitive (or unclassified) translation is whole; one that awaits an object is not.
  const struct {
    const char* espanol;
    uint8_t subcategoria;
    int32_t elegida;
  } casos[] = {{"estirar la pata", 1, 1}, {"estirar la pata", 0, 1}, {"patear", 1, 0},
               {"tirar de", 1, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.espanol) + " " + std::to_string(c.subcategoria));
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xe9l", .Subcategoria = 1, .Persona = 3}});
    AcepcionDePrueba expresion = Expresion("kick the bucket", c.espanol, 705);
    expresion.PalabrasExtra = 2;
    o.Palabra("kicked", {Verbo("kick", "chutar"), expresion});
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "el", .Subcategoria = 1}});
    o.Palabra("bucket", {{.Letra = 'H', .Traduccion = "cubo", .Subcategoria = 1, .Numero = 1}});
    EnElVerbo(o, 2, 2, "FK");
    TRegGlobalIng* e = o.Estado();
    e->ValorExpresionesCandidatas = 3;
    e->LongitudDeExpresionVerbal = 3;
    Candidatas(e, {{.longitud = 3, .subcategoria = c.subcategoria, .ingles = "kick the bucket",
                    .espanol = c.espanol, .entrada = 705}});
    ElegirExpresionSegunComplemento(nullptr, e, 0, 0, 0, 0, 0, -1);
    EXPECT_EQ(e->AcepcionElegida[1], c.elegida);
  }
}

TEST(ExpressionByComplement, ACopulaEndingInAPrepositionTakesTheVerbAfterIt) {
  // "We are about to eat": the copula "estar a punto de" takes the infinitive after its
  // preposition; a copula that ends in its own verb ("llegar a ser") is left to the later steps.
  const struct {
    const char* espanol;
    int32_t elegida;
  } casos[] = {{"estar a punto de", 1}, {"llegar a ser", 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.espanol);
    OracionDePrueba o;
    o.Palabra("we", {{.Letra = 'F', .Traduccion = "nosotros", .Subcategoria = 1, .Persona = 4}});
    AcepcionDePrueba ser = Verbo("be", "ser", 1);
    ser.Subcategoria = 6;
    ser.Persona = 4;
    AcepcionDePrueba expresion = Expresion("be about to", c.espanol, 706);
    expresion.Subcategoria = 6;
    expresion.Tiempo = 1;
    expresion.Persona = 4;
    expresion.PalabrasExtra = 2;
    o.Palabra("are", {ser, expresion});
    o.Palabra("about", {{.Letra = 'G', .Traduccion = "sobre", .Ingles = "about"}});
    o.Palabra("to", {{.Letra = 'G', .Traduccion = "a", .Ingles = "to"}});
    o.Palabra("eat", {{.Letra = 'K', .Traduccion = "comer", .Subcategoria = 5, .Ingles = "eat"}});
    EnElVerbo(o, 2, 2, "FK");
    TRegGlobalIng* e = o.Estado();
    e->ValorExpresionesCandidatas = 3;
    e->LongitudDeExpresionVerbal = 3;
    Candidatas(e, {{.longitud = 3, .subcategoria = 6, .atributo2 = 14, .ingles = "be about to",
                    .espanol = c.espanol, .entrada = 706}});
    ElegirExpresionSegunComplemento(nullptr, e, 0, 0, 0, 0, 0, -1);
    EXPECT_EQ(e->AcepcionElegida[1], c.elegida);
  }
}

TEST(ExpressionByComplement, APhrasalVerbSplitByItsObjectIsKept) {
  // "He turned the light off": class 1 also marks a phrasal verb whose object stands before its
  // particle, so at the particle "turn off" stays; an infinitive expression there goes.
  const struct {
    const char* ingles;
    int32_t elegida;
  } casos[] = {{"turn off", 1}, {"turn to", 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ingles);
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xe9l", .Subcategoria = 1, .Persona = 3}});
    o.Palabra("turned", {Verbo("turn", "girar"), Expresion(c.ingles, "apagar", 707)});
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "la", .Subcategoria = 1}});
    o.Palabra("light", {{.Letra = 'H', .Traduccion = "luz", .Subcategoria = 1, .Genero = 2,
                         .Numero = 1}});
    o.Palabra("off", {{.Letra = 'C', .Traduccion = "fuera", .Ingles = "off"}});
    EnElVerbo(o, 4, 4, "FKIH");
    TRegGlobalIng* e = o.Estado();
    Candidatas(e, {{.tipo = 1, .ingles = c.ingles, .espanol = "apagar", .entrada = 707}});
    ElegirExpresionSegunComplemento(nullptr, e, 0, 0, 0, 0, 0, -1);
    EXPECT_EQ(e->AcepcionElegida[1], c.elegida);
  }
}

TEST(ExpressionObjectSubjectFit, AnObjectOfTwoClassesIsReReadOnceForEach) {
  // An object with an abstract and a person sense, and candidates for both classes: each
  // re-reading is made once, so the remedies run out instead of swinging for ever.
  OracionDePrueba o;
  o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1, .Persona = 3}});
  o.Palabra("called", {Verbo("call", "llamar")});
  o.Palabra("up", {{.Letra = 'C', .Ingles = "up"}});
  o.Palabra("head", {{.Letra = 'H', .Traduccion = "cabeza", .Subcategoria = 2},
                     {.Letra = 'H', .Traduccion = "jefe", .Subcategoria = 5}});
  EnElVerbo(o, 2, 2, "FK");
  TRegGlobalIng* e = o.Estado();
  Candidatas(e, {{.restriccion = 2, .espanol = "evocar"}, {.restriccion = 3, .espanol = "llamar"}});
  TRelecturasHechas hechas;
  int32_t comoSujeto = 0;
  int32_t medido = 1;
  int32_t objeto = 3;
  int32_t remedios = 0;
  while (remedios < 10 &&
         AjustarObjetoYSujetoDeExpresion(nullptr, e, comoSujeto, medido, objeto, &hechas) == 1) {
    ++remedios;
  }
  EXPECT_LE(remedios, 2);
  EXPECT_EQ(e->LetraLexica[3], 'H');
}

TEST(ExpressionObjectSubjectFit, BeIsNotMeasuredAndAShortExpressionIsNotShortened) {
  OracionDePrueba o;
  o.Palabra("it", {{.Letra = 'F', .Subcategoria = 1, .Persona = 3}});
  o.Palabra("is", {Verbo("be", "ser", 1)});
  o.Palabra("up", {{.Letra = 'C', .Ingles = "up"}});
  EnElVerbo(o, 2, 2, "FK");
  TRegGlobalIng* e = o.Estado();
  Candidatas(e, {{.espanol = "estar levantado"}});
  int32_t comoSujeto = 0;
  int32_t medido = 0;
  int32_t objeto = -1;
  EXPECT_EQ(AjustarObjetoYSujetoDeExpresion(nullptr, e, comoSujeto, medido, objeto), 0);
  EXPECT_EQ(medido, 0);
  EXPECT_EQ(e->ValorExpresionesCandidatas, 2);
}

TEST(ExpressionObjectSubjectFit, ASubjectOfTwoWordsIsFeminineOnlyWhenBothAre) {
  const struct {
    uint8_t primero;
    uint8_t segundo;
    uint8_t genero;
  } casos[] = {{2, 2, 2}, {2, 1, 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.primero) * 10 + c.segundo);
    OracionDePrueba o;
    o.Palabra("girl", {{.Letra = 'H', .Subcategoria = 1, .Genero = c.primero, .Numero = 1}});
    o.Palabra("head", {{.Letra = 'H', .Subcategoria = 1, .Genero = c.segundo, .Numero = 1},
                       {.Letra = 'H', .Subcategoria = 5, .Genero = c.segundo, .Numero = 1}});
    o.Palabra("left", {Verbo("leave", "salir")});
    o.Palabra("early", {{.Letra = 'C', .Ingles = "early"}});
    ReiniciarAnalisisDeOracion(nullptr, o.Estado(), 1);
    o.Confirmar(0, 'H', 0);
    TRegGlobalIng* e = o.Estado();
    e->FuncionDePalabra[0] = 'S';
    e->FuncionDePalabra[1] = 'S';
    e->PalabraActual = 1;
    e->VerboDeClausula = 2;
    e->ValorExpresionesCandidatas = 2;
    e->AcepcionElegida[2] = 0;
    Candidatas(e, {{.subcategoria = 8, .restriccion = 3, .espanol = "marcharse"}});
    int32_t comoSujeto = 0;
    int32_t medido = 1;
    int32_t objeto = -1;
    EXPECT_EQ(AjustarObjetoYSujetoDeExpresion(nullptr, e, comoSujeto, medido, objeto), 1);
    EXPECT_EQ(e->AcepcionElegida[1], 1);
    EXPECT_EQ(ObtenerGeneroAcepcion(e, 2, e->AcepcionElegida[2]), c.genero);
  }
}

// The re-read subject head goes through every rule of a head noun, wherever
// it stands in the sentence (its adjunct mark is the head mark, 1).
TEST(ExpressionObjectSubject, TheReReadSubjectHeadIsAHeadWhereverItStands) {
  for (const int32_t delante : {0, 2}) {
    SCOPED_TRACE(delante);
    OracionDePrueba o;
    for (int32_t k = 0; k < delante; ++k) o.Palabra("very", {{.Letra = 'C'}});
    const int32_t cabeza = delante;
    o.Palabra("head", {{.Letra = 'H', .Subcategoria = 1, .Numero = 1},
                       {.Letra = 'H', .Subcategoria = 5, .Numero = 1}});
    o.Palabra("left", {Verbo("leave", "salir")});
    ReiniciarAnalisisDeOracion(nullptr, o.Estado(), 1);
    TRegGlobalIng* e = o.Estado();
    e->FuncionDePalabra[cabeza] = 'S';
    e->PalabraActual = cabeza + 1;
    e->VerboDeClausula = cabeza + 1;
    e->ValorExpresionesCandidatas = 2;
    e->AcepcionElegida[cabeza + 1] = 0;
    Candidatas(e, {{.subcategoria = 8, .restriccion = 3, .espanol = "marcharse"}});
    int32_t comoSujeto = 0;
    int32_t medido = 1;
    int32_t objeto = -1;
    EXPECT_EQ(AjustarObjetoYSujetoDeExpresion(nullptr, e, comoSujeto, medido, objeto), 1);
    EXPECT_EQ(e->AcepcionElegida[cabeza], 1);
    EXPECT_EQ(o.Sentido(cabeza, 1).MarcaAdjunto, 1);
  }
}

}  // namespace
}  // namespace parlino
