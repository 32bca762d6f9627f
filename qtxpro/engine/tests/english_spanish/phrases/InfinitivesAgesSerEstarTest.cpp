#include "qtxpro/engine/english_spanish/phrases/InfinitivesAgesSerEstar.h"

#include <gtest/gtest.h>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/phrases/ConstructionDispatcher.h"
#include "qtxpro/engine/english_spanish/phrases/ExpressionEnd.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;
using prueba::TextoTraducido;

// The clause verb "be" at `v`, the parse at `actual`, with one candidate "be away" whose
// translation (of subcategory `subcategoria`) wants a person subject.
void BeAway(TRegGlobalIng* e, int32_t v, int32_t actual, uint8_t subcategoria) {
  e->VerboDeClausula = v;
  e->PalabraActual = actual;
  e->ValorExpresionesCandidatas = 2;
  e->PosicionExpresionesCandidatas = v + 1;
  e->NumeroDeExpresiones = 1;
  TExpresionCandidata& x = e->ExpresionesCandidatas[1];
  x.Longitud = 2;
  x.SubcategoriaTraduccion = subcategoria;
  x.RestriccionDeComplemento = 3;
  x.TextoIngles.AssignPChar("be away");
  x.TextoEspanol.AssignPChar("estar fuera");
}

TEST(InfinitivesAgesSerEstar, WithNoComplementTheSubjectIsReReadForTheOnlyFittingCandidate) {
  // "the nurse and the head are away", with a candidate of "be away" that wants a person
  // subject: "head", still open, is re-read as its person sense and the expression's end is
  // looked at again. The type and gender go to the verb's sense, or to the subject slot when the
  // complement reads as a subject. Subject words joined by a linking "and" are one subject;
  // otherwise all count, and one masculine word makes them masculine.
  struct Caso {
    bool enlace;         // "and" is marked as a link that stops the walk
    uint8_t generoJefe;  // the gender of the person sense of "head"
    bool comoSujeto;
    uint8_t genero;  // the gender written
  } casos[] = {{true, 1, false, 1}, {true, 2, true, 2}, {false, 2, false, 2}, {false, 1, true, 1}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(::testing::Message() << caso.enlace << +caso.generoJefe << caso.comoSujeto);
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("nurse", {{.Letra = 'H', .Subcategoria = 5, .Genero = 2, .Numero = 1}});
    o.Palabra("and", {{.Letra = 'B', .Subcategoria = 1,
                       .Ajustar = [](TRegAcepcion& r) { r.MarcaDeEnlace = 1; }}});
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("head", {{.Letra = 'H', .Traduccion = "cabeza", .Subcategoria = 2, .Genero = 2},
                       {.Letra = 'H', .Traduccion = "jefe", .Subcategoria = 5,
                        .Genero = caso.generoJefe}});
    o.Palabra("are", {{.Letra = 'K', .Subcategoria = 6, .Tiempo = 1, .Persona = 6, .Ingles = "be"}});
    o.Palabra("away", {{.Letra = 'C'}});
    o.Palabra(".", {{.Letra = '.'}});
    for (int32_t i = 0; i < 7; ++i) o.Confirmar(i, "IHBIHKC"[i], 0);
    TRegGlobalIng* e = o.Estado();
    e->FuncionDePalabra[1] = 'S';
    e->FuncionDePalabra[2] = caso.enlace ? 's' : ' ';
    e->FuncionDePalabra[4] = 'S';
    e->AcepcionPreseleccionada[4] = kAcepcionPendiente;
    // A complement read as a subject looks for candidates that take an object.
    BeAway(e, 5, 7, caso.comoSujeto ? 1 : 8);
    TLlamadaDeConstruccion llamada;
    llamada.SegundaClasificacion = true;
    llamada.ComplementoComoSujeto = caso.comoSujeto;
    llamada.PasoDeEntrada = kPasoSegundaMirada;
    const TSalidaDeEtapa salida = EtapaInfinitivoYSerOEstar(nullptr, e, llamada);
    ASSERT_EQ(salida.Seguir, TSeguirConstruccion::kSaltar);
    EXPECT_EQ(salida.Etapa, kEtapaFinDeExpresion);
    EXPECT_EQ(e->AcepcionElegida[4], 1);
    EXPECT_EQ(e->FuncionDePalabra[4], 'S');
    if (caso.comoSujeto) {
      EXPECT_EQ(e->RanurasDeSujeto.TipoDeSujeto[0], 3);
      EXPECT_EQ(e->RanurasDeSujeto.GeneroDeSujeto[0], caso.genero);
      EXPECT_EQ(e->RanurasDeSujeto.GeneroDeSujetoAlterno[0], caso.genero);
    } else {
      EXPECT_EQ(ObtenerTipoDeSujetoAcepcion(e, 5, 0), 3);
      EXPECT_EQ(ObtenerGeneroAcepcion(e, 5, 0), caso.genero);
    }
  }
}

TEST(InfinitivesAgesSerEstar, TheSubjectWalkNeverCountsTheSentencesFirstWord) {
  // "head is away" with the same person candidate: "head" opens the sentence, so no subject
  // word is found and nothing is re-read.
  OracionDePrueba o;
  o.Palabra("head", {{.Letra = 'H', .Traduccion = "cabeza", .Subcategoria = 2, .Genero = 2},
                     {.Letra = 'H', .Traduccion = "jefe", .Subcategoria = 5, .Genero = 1}});
  o.Palabra("is", {{.Letra = 'K', .Subcategoria = 6, .Tiempo = 1, .Persona = 3, .Ingles = "be"}});
  o.Palabra("away", {{.Letra = 'C'}});
  o.Palabra(".", {{.Letra = '.'}});
  for (int32_t i = 0; i < 3; ++i) o.Confirmar(i, "HKC"[i], 0);
  TRegGlobalIng* e = o.Estado();
  e->FuncionDePalabra[0] = 'S';
  e->AcepcionPreseleccionada[0] = kAcepcionPendiente;
  BeAway(e, 1, 3, 8);
  TLlamadaDeConstruccion llamada;
  llamada.SegundaClasificacion = true;
  llamada.PasoDeEntrada = kPasoSegundaMirada;
  const TSalidaDeEtapa salida = EtapaInfinitivoYSerOEstar(nullptr, e, llamada);
  EXPECT_FALSE(salida.Seguir == TSeguirConstruccion::kSaltar && salida.Etapa == kEtapaFinDeExpresion);
  EXPECT_EQ(e->AcepcionElegida[0], 0);
}

TEST(InfinitivesAgesSerEstar, AnAdverbTakenAfterBeChoosesSerOrEstarByItsSubcategory) {
  // "she is there now": once the adverbs after "be" are taken, the last one chooses: a place or
  // time adverb (subcategory 1 or 2) estar, a manner adverb (3) estar only when no complement
  // follows, any other ser. Time adverbs tell this step from the choice made when no adverb is
  // taken, which gives them ser.
  struct Caso {
    uint8_t subcategoria;
    const char* verbo;
  } casos[] = {{1, "estar"}, {2, "estar"}, {3, "estar"}, {4, "ser"}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(+caso.subcategoria);
    OracionDePrueba o;
    o.Palabra("she", {{.Letra = 'F', .Traduccion = "ella", .Subcategoria = 1}});
    o.Palabra("is", {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Tiempo = 1,
                      .Persona = 3, .Ingles = "be"},
                     {.Letra = 'K', .Traduccion = "estar", .Subcategoria = 6, .Tiempo = 1,
                      .Persona = 3, .Ingles = "be"}});
    o.Palabra("now", {{.Letra = 'C', .Traduccion = "ahora", .Subcategoria = caso.subcategoria}});
    o.Palabra(".", {{.Letra = '.'}});
    TRegGlobalIng* e = o.TrasSujetoYCopula('F');
    TLlamadaDeConstruccion llamada;
    llamada.PasoDeEntrada = kPasoSegundaMirada;
    EtapaInfinitivoYSerOEstar(nullptr, e, llamada);
    EXPECT_EQ(e->LetrasAsignadas[2], 'C') << "the adverb is taken";
    EXPECT_EQ(TextoTraducido(e, 1, e->AcepcionElegida[1]), caso.verbo);
  }
}

TEST(InfinitivesAgesSerEstar, AMannerAdverbBeforeAPredicateLeavesTheChoiceToIt) {
  // "it is widely used", "it is usually open", "she is well": a manner
  // adverb with no complement after it chooses estar only when it is the
  // predicate itself; before an adjective or participle that one decides (a
  // participle of a passive ser, a state adjective estar).
  struct Caso {
    const char* nombre;
    bool adjetivo;
    uint8_t subAdjetivo;
    uint8_t tiempo;
    const char* verbo;
  } casos[] = {{"it is widely used", true, 11, 20, "ser"},
               {"it is usually open", true, 1, 0, "estar"},
               {"she is well", false, 0, 0, "estar"}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    OracionDePrueba o;
    o.Palabra("it", {{.Letra = 'F', .Traduccion = "ello", .Subcategoria = 1}});
    o.Palabra("is", {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Tiempo = 1,
                      .Persona = 3, .Ingles = "be"},
                     {.Letra = 'K', .Traduccion = "estar", .Subcategoria = 6, .Tiempo = 1,
                      .Persona = 3, .Ingles = "be"}});
    o.Palabra("widely", {{.Letra = 'C', .Traduccion = "ampliamente", .Subcategoria = 3}});
    if (caso.adjetivo) {
      o.Palabra("used", {{.Letra = 'A', .Traduccion = "usado", .Subcategoria = caso.subAdjetivo,
                          .Tiempo = caso.tiempo}});
    }
    o.Palabra(".", {{.Letra = '.'}});
    TRegGlobalIng* e = o.TrasSujetoYCopula('F');
    e->PalabraFijada = -1;
    e->PosicionSerOEstar = -1;
    TLlamadaDeConstruccion llamada;
    llamada.PasoDeEntrada = kPasoSegundaMirada;
    EtapaInfinitivoYSerOEstar(nullptr, e, llamada);
    EXPECT_EQ(TextoTraducido(e, 1, e->AcepcionElegida[1]), caso.verbo);
  }
}

TEST(InfinitivesAgesSerEstar, AnAdjectiveTakenAfterBeChoosesNotTheWordAfterIt) {
  // "it is big, but ...": the adjective is committed and the current word is
  // "but", which can be a preposition; a preposition after "be" gives estar
  // ("is in the house"), but here the adjective decides.
  OracionDePrueba o;
  o.Palabra("it", {{.Letra = 'F', .Traduccion = "ello", .Subcategoria = 1}});
  o.Palabra("is", {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Tiempo = 1,
                    .Persona = 3, .Ingles = "be"},
                   {.Letra = 'K', .Traduccion = "estar", .Subcategoria = 6, .Tiempo = 1,
                    .Persona = 3, .Ingles = "be"}});
  o.Palabra("big", {{.Letra = 'A', .Traduccion = "grande", .Subcategoria = 11}});
  o.Palabra("but", {{.Letra = 'B', .Traduccion = "pero", .Subcategoria = 1},
                    {.Letra = 'G', .Traduccion = "excepto"}});
  o.Palabra(".", {{.Letra = '.'}});
  TRegGlobalIng* e = o.TrasSujetoYCopula('F');
  e->LetrasAsignadas[2] = 'A';
  e->AcepcionElegida[2] = 0;
  e->PalabraActual = 3;
  e->PalabraFijada = -1;
  e->PosicionSerOEstar = -1;
  TLlamadaDeConstruccion llamada;
  llamada.PasoDeEntrada = kPasoSegundaMirada;
  EtapaInfinitivoYSerOEstar(nullptr, e, llamada);
  EXPECT_EQ(TextoTraducido(e, 1, e->AcepcionElegida[1]), "ser");
}

TEST(InfinitivesAgesSerEstar, AQuestionChoosesByTheAdjectiveAfterItsSubject) {
  // "is the door open?", "is your door open?": the copula stands before its
  // subject, so the predicate adjective after the noun phrase chooses, not
  // the article or possessive the phrase starts with (a possessive reads as
  // an adjective of subcategory 4, which would give ser). A state adjective
  // (1) gives estar, a qualifying one with ser (11) ser; a statement keeps
  // the word right after the copula.
  struct Caso {
    const char* nombre;
    const char* determinante;
    uint8_t subDeterminante;
    uint8_t subAdjetivo;
    uint8_t pregunta;
    const char* verbo;
  } casos[] = {{"is the door open?", "the", 0, 1, 2, "estar"},
               {"is your door open?", "your", 4, 1, 2, "estar"},
               {"is the door new?", "the", 0, 11, 2, "ser"},
               {"no question: is your door open", "your", 4, 1, 0, "ser"}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    OracionDePrueba o;
    o.Palabra("is", {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Tiempo = 1,
                      .Persona = 3, .Ingles = "be"},
                     {.Letra = 'K', .Traduccion = "estar", .Subcategoria = 6, .Tiempo = 1,
                      .Persona = 3, .Ingles = "be"}});
    if (caso.subDeterminante == 0) {
      o.Palabra(caso.determinante, {{.Letra = 'I', .Traduccion = "la", .Subcategoria = 1}});
    } else {
      o.Palabra(caso.determinante, {{.Letra = 'A', .Traduccion = "tu", .Subcategoria = caso.subDeterminante}});
    }
    o.Palabra("door", {{.Letra = 'H', .Traduccion = "puerta", .Subcategoria = 1, .Genero = 2, .Numero = 1}});
    o.Palabra("open", {{.Letra = 'A', .Traduccion = "abierto", .Subcategoria = caso.subAdjetivo}});
    o.Palabra("?", {{.Letra = '.'}});
    o.Confirmar(0, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 0;
    e->VerboCopulativo = 0;
    e->PalabraActual = 1;
    e->EsPregunta = caso.pregunta;
    // Nothing has pinned the copula yet.
    e->PalabraFijada = -1;
    e->PosicionSerOEstar = -1;
    TLlamadaDeConstruccion llamada;
    llamada.PasoDeEntrada = kPasoSegundaMirada;
    EtapaInfinitivoYSerOEstar(nullptr, e, llamada);
    EXPECT_EQ(TextoTraducido(e, 0, e->AcepcionElegida[0]), caso.verbo);
  }
}

}  // namespace
}  // namespace parlino
