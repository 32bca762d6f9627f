// The object of a causative or volitive verb read as the subject of a que-clause, on hand-built
// states.
#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/phrases/QueClauseObjectSubject.h"
#include "qtxpro/engine/english_spanish/word_order/SentenceReset.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

// "I <verb> him go": the verb committed, the object pronoun current and listed.
TRegGlobalIng* ObjetoEInfinitivo(OracionDePrueba& o, uint8_t atributo) {
  o.Palabra("I", {{.Letra = 'F', .Traduccion = "yo", .Subcategoria = 1, .Persona = 1}});
  o.Palabra("told", {{.Letra = 'K', .Traduccion = "decir", .Subcategoria = 1, .Tiempo = 3,
                      .Persona = 1, .Ingles = "tell",
                      .Ajustar = [atributo](TRegAcepcion& r) { r.AtributoIngles2 = atributo; }}});
  o.Palabra("him", {{.Letra = 'F', .Traduccion = "lo", .Subcategoria = 2, .Persona = 3,
                     .Ingles = "him"}});
  o.Palabra("go", {{.Letra = 'K', .Traduccion = "ir", .Subcategoria = 1, .Ingles = "go"}});
  ReiniciarAnalisisDeOracion(nullptr, o.Estado(), 1);
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = 2;
  e->VerboDeClausula = 1;
  e->ValorTheySelfTanto = 1;
  e->ListaDePosicionesA[1] = 2;
  return e;
}

// "I <verb> <word> ...": the subject, the verb and the word after it committed, the cursor on
// the fourth word.
TRegGlobalIng* TrasLaTercera(OracionDePrueba& o, char letra) {
  ReiniciarAnalisisDeOracion(nullptr, o.Estado(), 1);
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  o.Confirmar(2, letra, 0);
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = 3;
  e->VerboDeClausula = 1;
  return e;
}

TEST(QueClauseObjectSubject, InsideAVerbExpressionOrAModeTwoClauseALevelIsOpened) {
  for (const int32_t modo : {1, 2}) {
    SCOPED_TRACE(modo);
    OracionDePrueba o;
    TRegGlobalIng* e = ObjetoEInfinitivo(o, 2);
    e->ModoDeClausula = modo;
    const int32_t profundidad = e->ProfundidadDeClausula;
    EXPECT_EQ(AnalizarObjetoComoSujetoDeQue(nullptr, e, 2, 1), 4);
    EXPECT_EQ(e->ProfundidadDeClausula, profundidad + 1);
  }
}

TEST(QueClauseObjectSubject, AfterAVerbExpressionThatTookToTheClauseGoesOnWithoutALevel) {
  // "I listened to him sing": when a type-1 expression of the verb took the
  // "to" before the pronoun, the object is the expression's and the clause
  // goes on (0); otherwise the infinitive gets a clause level of its own (4).
  for (const bool expresion : {false, true}) {
    SCOPED_TRACE(expresion);
    OracionDePrueba o;
    o.Palabra("I", {{.Letra = 'F', .Traduccion = "yo", .Subcategoria = 1, .Persona = 1}});
    o.Palabra("listened", {{.Letra = 'K', .Traduccion = "escuchar", .Subcategoria = 1, .Tiempo = 3,
                            .Persona = 1, .Ingles = "listen"}});
    o.Palabra("to", {{.Letra = 'G', .Traduccion = "a", .Ingles = "to"}});
    o.Palabra("him", {{.Letra = 'F', .Traduccion = "lo", .Subcategoria = 2, .Persona = 3,
                       .Ingles = "him"}});
    o.Palabra("sing", {{.Letra = 'K', .Traduccion = "cantar", .Subcategoria = 1, .Ingles = "sing"}});
    TRegGlobalIng* e = TrasLaTercera(o, 'G');
    e->ExpresionTipo1EnTo = expresion ? 1 : 0;
    const int32_t profundidad = e->ProfundidadDeClausula;
    EXPECT_EQ(AnalizarObjetoComoSujetoDeQue(nullptr, e, 3, 1), expresion ? 0 : 4);
    EXPECT_EQ(e->ProfundidadDeClausula, profundidad + (expresion ? 0 : 1));
    EXPECT_EQ(e->ExpresionTipo1EnTo, 0);
  }
}

TEST(QueClauseObjectSubject, APersonObjectOfACommunicationVerbHeadsAQueClause) {
  // "I told the boy go" with a person subject slot: "que" before the infinitive and a clause
  // level for it (code 4). Another attribute writes nothing.
  for (const uint8_t atributo : {2, 0}) {
    SCOPED_TRACE(atributo);
    OracionDePrueba o;
    o.Palabra("I", {{.Letra = 'F', .Traduccion = "yo", .Subcategoria = 1, .Persona = 1}});
    o.Palabra("told", {{.Letra = 'K', .Traduccion = "decir", .Subcategoria = 1, .Tiempo = 3,
                        .Persona = 1, .Ingles = "tell",
                        .Ajustar = [atributo](TRegAcepcion& r) { r.AtributoIngles2 = atributo; }}});
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "el"}});
    o.Palabra("boy", {{.Letra = 'H', .Traduccion = "chico", .Subcategoria = 5, .Numero = 1}});
    o.Palabra("go", {{.Letra = 'K', .Traduccion = "ir", .Subcategoria = 1, .Ingles = "go"}});
    TRegGlobalIng* e = TrasLaTercera(o, 'I');
    e->RanurasDeSujeto.PersonaDeSujeto[0] = 3;
    const int32_t codigo = AnalizarObjetoComoSujetoDeQue(nullptr, e, 3, 1);
    const char* antes = e->Salidas[4].TextoInsertado.Data;
    if (atributo == 2) {
      EXPECT_EQ(codigo, 4);
      EXPECT_STREQ(antes, "que");
      EXPECT_EQ(e->ParticipioEnEspera, 1);
      EXPECT_EQ(e->IndicadorComplementoVerbal, 1);
    } else {
      EXPECT_TRUE(antes == nullptr || std::string(antes).empty());
    }
  }
}

TEST(QueClauseObjectSubject, AReReadObjectBeforeAnotherVerbStepsBackOverTheCommit) {
  // "I want John Smith go" (want: subcategory 2, that-clause code 1, no subclass 5): the object
  // is the que-clause's subject; the verb's commit is stepped back over with its confirmation
  // mark, and a participle may still read as the object's verb.
  OracionDePrueba o;
  o.Palabra("I", {{.Letra = 'F', .Traduccion = "yo", .Subcategoria = 1, .Persona = 1}});
  o.Palabra("want", {{.Letra = 'K', .Traduccion = "querer", .Subcategoria = 2, .Tiempo = 1,
                      .Persona = 1, .Ingles = "want",
                      .Ajustar = [](TRegAcepcion& r) { r.AtributoIngles2 = 1; }}});
  o.Palabra("John", {{.Letra = 'H', .Traduccion = "John", .Subcategoria = 5, .Numero = 1}});
  o.Palabra("Smith", {{.Letra = 'H', .Traduccion = "Smith", .Subcategoria = 5, .Numero = 1}});
  o.Palabra("go", {{.Letra = 'K', .Traduccion = "ir", .Subcategoria = 1, .Ingles = "go"}});
  o.Palabra(".", {{.Letra = '.'}});
  TRegGlobalIng* e = TrasLaTercera(o, 'H');
  e->RanurasDeSujeto.PersonaDeSujeto[e->NivelDeSujetoActual] = 3;
  e->IndicadorPalabraAbierta = 1;
  EXPECT_EQ(AnalizarObjetoComoSujetoDeQue(nullptr, e, 3, 1), 4);
  EXPECT_EQ(e->PalabraActual, 3);
  EXPECT_EQ(e->IndicadorPalabraAbierta, 1);
  EXPECT_EQ(e->ParticipioEnEspera, 1);
  EXPECT_EQ(e->OfertaDeParticipio, 1);
}

TEST(QueClauseObjectSubject, AnObjectThatIsNoPersonStillGoesThroughTheQueChoice) {
  // "I want it to go" (want: subcategory 2, attribute 2): "it" is no person, so no "que" is
  // written before the verb, but the que-clause choice is still made.
  OracionDePrueba o;
  o.Palabra("I", {{.Letra = 'F', .Traduccion = "yo", .Subcategoria = 1, .Persona = 1}});
  o.Palabra("want", {{.Letra = 'K', .Traduccion = "querer", .Subcategoria = 2, .Tiempo = 1,
                      .Persona = 1, .Ingles = "want",
                      .Ajustar = [](TRegAcepcion& r) { r.AtributoIngles2 = 2; }}});
  o.Palabra("it", {{.Letra = 'F', .Traduccion = "lo", .Subcategoria = 2, .Persona = 3,
                    .Ingles = "it"}});
  o.Palabra("to", {{.Letra = 'G', .Traduccion = "a", .Ingles = "to"}});
  o.Palabra("go", {{.Letra = 'K', .Traduccion = "ir", .Subcategoria = 1, .Ingles = "go"}});
  o.Palabra(".", {{.Letra = '.'}});
  TRegGlobalIng* e = TrasLaTercera(o, 'F');
  AnalizarObjetoComoSujetoDeQue(nullptr, e, 3, 1);
  EXPECT_EQ(e->MarcaDeAnalisisCausativo, 1);
  EXPECT_GE(e->EleccionDeQue, 1);
  const char* antes = e->Salidas[4].TextoInsertado.Data;
  EXPECT_TRUE(antes == nullptr || std::string(antes).empty());
}

TEST(QueClauseObjectSubject, ToRightAfterTheCopulaIsCommittedWithItsVerb) {
  // "He is to go .": "to" right after the copula is committed with no category and the
  // infinitive after it with it (code 5); another word there ("was more like") is committed
  // alone, its run left to the later stages. Right after another verb, a clause level opens.
  const struct {
    const char* palabra;
    bool copula;
    int32_t codigo;
    int32_t actual;
  } casos[] = {{"to", true, 5, 4}, {"more", true, 5, 3}, {"to", false, 4, 2}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(caso.palabra) + (caso.copula ? " after the copula" : ""));
    const bool to = std::string(caso.palabra) == "to";
    OracionDePrueba o;
    o.Palabra("He", {{.Letra = 'F', .Traduccion = "él", .Subcategoria = 1, .Persona = 3}});
    o.Palabra("is", {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Tiempo = 1,
                      .Persona = 3, .Ingles = "be"}});
    if (to) {
      o.Palabra("to", {{.Letra = 'G', .Traduccion = "a", .Ingles = "to"}});
    } else {
      o.Palabra("more", {{.Letra = 'H', .Traduccion = "más", .Ingles = "more"}});
    }
    o.Palabra("go", {{.Letra = 'K', .Traduccion = "ir", .Subcategoria = 1, .Ingles = "go"}});
    o.Palabra(".", {{.Letra = '.'}});
    ReiniciarAnalisisDeOracion(nullptr, o.Estado(), 1);
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 2;
    e->VerboDeClausula = 1;
    e->VerboCopulativo = caso.copula ? 1 : -1;
    const int32_t profundidad = e->ProfundidadDeClausula;
    EXPECT_EQ(AnalizarObjetoComoSujetoDeQue(nullptr, e, 2, 1), caso.codigo);
    EXPECT_EQ(e->PalabraActual, caso.actual);
    EXPECT_EQ(e->LetrasAsignadas[3] == 'K', caso.actual == 4);
    if (!caso.copula) {
      EXPECT_EQ(e->ProfundidadDeClausula, profundidad + 1);
    }
  }
}

}  // namespace
}  // namespace parlino
