#include <gtest/gtest.h>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/english_spanish/phrases/NounPhrasePossessiveParticiple.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

AcepcionDePrueba Gerundio(const char* traduccion) {
  return {.Letra = 'K', .Traduccion = traduccion, .Tiempo = 21,
          .Ajustar = [](TRegAcepcion& r) { r.DeGerundio = 1; }};
}

// "'s" with no verb reading, as the lexical analysis leaves a possessive.
const AcepcionDePrueba kPosesivo{.Letra = 'I', .Traduccion = "de", .Ingles = "'s"};

uint8_t TipoDeClausula(TRegGlobalIng* e) {
  return e->NivelesDeClausula[e->ProfundidadDeClausula].MarcoDeClausula.Tipo;
}

TEST(PossessiveAfterHead, ANounAfterTheApostropheSClosesAPossessive) {
  for (uint8_t tipo : {0, 1}) {
    OracionDePrueba o;
    o.Palabra("John", {{.Letra = 'H', .Traduccion = "John", .Subcategoria = 5}});
    o.Palabra("'s", {kPosesivo});
    o.Palabra("car", {{.Letra = 'H', .Traduccion = "coche", .Numero = 1}});
    TRegGlobalIng* e = o.Estado();
    e->NivelesDeClausula[e->ProfundidadDeClausula].MarcoDeClausula.Tipo = tipo;
    EXPECT_EQ(AnalizarPosesivoTrasNucleo(nullptr, e), 7);
    EXPECT_EQ(TipoDeClausula(e), tipo == 0 ? 23 : 25);
    EXPECT_EQ(e->LetrasAsignadas[0], 'H');
    EXPECT_EQ(e->LetrasAsignadas[1], ' ') << "the apostrophe s is committed without a letter";
    EXPECT_EQ(e->PalabraActual, 2);
    EXPECT_EQ(o.Sentido(0, 0).MarcaAdjunto, 1);
  }
}

TEST(PossessiveAfterHead, AGerundWithItsVerbRestartsThePhraseAfterThePossessive) {
  OracionDePrueba o;
  o.Palabra("Mary", {{.Letra = 'H', .Traduccion = "Mary", .Subcategoria = 5}});
  o.Palabra("'s", {kPosesivo});
  o.Palabra("singing", {{.Letra = 'H', .Traduccion = "canto", .Numero = 1}, Gerundio("cantar")});
  o.Palabra("pleased", {{.Letra = 'K', .Traduccion = "complacer", .Tiempo = 3, .Persona = 3}});
  o.Palabra("them", {{.Letra = 'F', .Traduccion = "ellos", .Subcategoria = 2}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(AnalizarPosesivoTrasNucleo(nullptr, e), kEtapaReinicia);
  EXPECT_EQ(TipoDeClausula(e), 23);
  EXPECT_EQ(e->PalabraActual, 2);
  EXPECT_STREQ(TextoDe(e->Salidas[0].TextoInsertado), "") << "no one-who reading without a subject after";
}

TEST(PossessiveAfterHead, AdverbsAndAParticipleMakeTheApostropheSAVerbAndGoOn) {
  OracionDePrueba o;
  o.Palabra("John", {{.Letra = 'H', .Traduccion = "John", .Subcategoria = 5}});
  o.Palabra("'s", {kPosesivo});
  o.Palabra("already", {{.Letra = 'C', .Traduccion = "ya"}});
  o.Palabra("gone", {{.Letra = 'K', .Traduccion = "ir", .Tiempo = 20}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(AnalizarPosesivoTrasNucleo(nullptr, e), kEtapaSigue);
  EXPECT_EQ(e->PalabraActual, 0);
  EXPECT_EQ(TipoDeClausula(e), 0);
}

TEST(PossessiveAfterHead, OnlyAnOpenApostropheSWithoutAVerbReadingApplies) {
  OracionDePrueba o;
  o.Palabra("John", {{.Letra = 'H', .Subcategoria = 5}});
  o.Palabra("'s", {{.Letra = 'K', .Traduccion = "ser", .Tiempo = 1, .Ingles = "be"}});
  o.Palabra("car", {{.Letra = 'H'}});
  EXPECT_EQ(AnalizarPosesivoTrasNucleo(nullptr, o.Estado()), kEtapaSigue);
  EXPECT_EQ(o.Estado()->PalabraActual, 0);
}

TEST(ParticipleNextToHead, AGerundBeforeAPersonNounIsAPresentVerbOfAClauseAboutIt) {
  OracionDePrueba o;
  o.Palabra("working", {{.Letra = 'H', .Traduccion = "trabajo"}, Gerundio("trabajar")});
  o.Palabra("people", {{.Letra = 'H', .Traduccion = "gente", .Subcategoria = 6, .Numero = 2}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(AnalizarParticipioJuntoAlNucleo(nullptr, e, 0), kEtapaReinicia);
  EXPECT_EQ(e->LetrasAsignadas[0], 'K');
  const TRegAcepcion& g = o.Sentido(0, e->AcepcionElegida[0]);
  EXPECT_EQ(g.Tiempo, 1);
  EXPECT_EQ(g.Persona, 3);
  EXPECT_EQ(g.Numero, 1);
  EXPECT_EQ(TipoDeClausula(e), 3);
  // After an adjective the gerund stays with the noun.
  OracionDePrueba o2;
  o2.Palabra("hard", {{.Letra = 'A'}});
  o2.Palabra("working", {{.Letra = 'H'}, Gerundio("trabajar")});
  o2.Palabra("people", {{.Letra = 'H', .Subcategoria = 6, .Numero = 2}});
  o2.Confirmar(0, 'A', 0);
  o2.Estado()->PalabraActual = 1;
  AnalizarParticipioJuntoAlNucleo(nullptr, o2.Estado(), 0);
  EXPECT_EQ(o2.Estado()->PalabraActual, 1);
  EXPECT_EQ(TipoDeClausula(o2.Estado()), 0);
}

// "shops selling fresh bread" where the sentence asks for the plural: the
// gerund is the verb of a relative clause about the noun before it, with the
// noun phrase after it as its object ("tiendas que venden pan fresco"); the
// verb takes the noun's number.
TEST(ParticipleNextToHead, AGerundAgreeingWithTheNounBeforeItOpensItsRelativeClause) {
  struct Caso {
    uint8_t requerido, numeroAntes, numeroDespues, persona;
  };
  for (const Caso& caso : {Caso{2, 2, 1, 6}, Caso{1, 1, 2, 3}}) {
    SCOPED_TRACE(static_cast<int>(caso.requerido));
    OracionDePrueba o;
    o.Palabra("shops", {{.Letra = 'H', .Traduccion = "tienda", .Subcategoria = 1, .Numero = caso.numeroAntes}});
    o.Palabra("selling", {{.Letra = 'K', .Traduccion = "vender", .Subcategoria = 5, .Tiempo = 21,
                           .Ajustar = [](TRegAcepcion& r) { r.DeGerundio = 1; }}});
    o.Palabra("fresh", {{.Letra = 'A', .Traduccion = "fresco", .Subcategoria = 1}});
    o.Palabra("bread", {{.Letra = 'H', .Traduccion = "pan", .Subcategoria = 1, .Numero = caso.numeroDespues}});
    TRegGlobalIng* e = o.Estado();
    e->NumeroRequerido = caso.requerido;
    const int32_t nivel = e->ProfundidadDeClausula;
    EXPECT_EQ(AnalizarParticipioJuntoAlNucleo(nullptr, e, 0), 7);
    EXPECT_EQ(e->LetrasAsignadas[0], 'H');
    EXPECT_EQ(o.Sentido(0, e->AcepcionElegida[0]).MarcaAdjunto, 1) << "the noun heads its phrase";
    ASSERT_EQ(e->ProfundidadDeClausula, nivel + 1) << "the clause opens at the gerund";
    EXPECT_EQ(e->NivelesDeClausula[nivel + 1].InicioDeClausula, 1);
    EXPECT_EQ(e->NivelesDeClausula[nivel].MarcoDeClausula.Tipo, 10);
    EXPECT_EQ(TipoDeClausula(e), 0) << "no verb-first order: the phrase after the gerund is its object";
    EXPECT_EQ(e->LetrasAsignadas[1], 'K');
    const TRegAcepcion& g = o.Sentido(1, e->AcepcionElegida[1]);
    EXPECT_EQ(g.Tiempo, 1);
    EXPECT_EQ(g.Persona, caso.persona);
    EXPECT_STREQ(TextoDe(e->Salidas[1].TextoInsertado), "que");
    EXPECT_EQ(e->PalabraActual, 2);
  }
}

// "The children leaving the room cry": no number is asked for, but the verb
// after the phrase agrees with the noun before the gerund and not with the
// one after it, so that noun heads the subject and the gerund is the verb of
// a relative clause about it.
TEST(ParticipleNextToHead, AVerbAgreeingWithTheNounBeforeTheGerundMakesItsRelativeClause) {
  OracionDePrueba o;
  o.Palabra("children", {{.Letra = 'H', .Traduccion = "niño", .Subcategoria = 8, .Numero = 2}});
  o.Palabra("leaving", {{.Letra = 'K', .Traduccion = "dejar", .Subcategoria = 5, .Tiempo = 21,
                         .Ajustar = [](TRegAcepcion& r) { r.DeGerundio = 1; }}});
  o.Palabra("rooms", {{.Letra = 'H', .Traduccion = "habitación", .Subcategoria = 1, .Numero = 1}});
  o.Palabra("cry", {{.Letra = 'K', .Traduccion = "llorar", .Subcategoria = 11, .Tiempo = 1, .Persona = 6,
                     .Numero = 2}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(AnalizarParticipioJuntoAlNucleo(nullptr, e, 0), 7);
  EXPECT_EQ(e->LetrasAsignadas[1], 'K');
  EXPECT_EQ(o.Sentido(1, e->AcepcionElegida[1]).Persona, 6);
  EXPECT_STREQ(TextoDe(e->Salidas[1].TextoInsertado), "que");
}

// "The man selling fresh bread is here": the numbers are alike and none is
// asked for. A phrase after the gerund that opens with a word that cannot be
// a noun is its object, so the noun before it heads a relative clause; a bare
// noun after it ("the floor cleaning robot") leaves the step undecided.
TEST(ParticipleNextToHead, AlikeNumbersAndAPhraseOpeningWithANonNounMakeTheRelativeClause) {
  struct Caso {
    char letra;
    bool relativa;
  };
  for (const Caso& caso : {Caso{'A', true}, Caso{'H', false}}) {
    SCOPED_TRACE(caso.letra);
    OracionDePrueba o;
    o.Palabra("man", {{.Letra = 'H', .Traduccion = "hombre", .Subcategoria = 8, .Numero = 1}});
    o.Palabra("selling", {{.Letra = 'K', .Traduccion = "vender", .Subcategoria = 5, .Tiempo = 21,
                           .Ajustar = [](TRegAcepcion& r) { r.DeGerundio = 1; }}});
    o.Palabra("fresh", {{.Letra = caso.letra, .Traduccion = "fresco", .Subcategoria = 1, .Numero = 1}});
    o.Palabra("bread", {{.Letra = 'H', .Traduccion = "pan", .Subcategoria = 1, .Numero = 1}});
    TRegGlobalIng* e = o.Estado();
    const int32_t nivel = e->ProfundidadDeClausula;
    const int32_t r = AnalizarParticipioJuntoAlNucleo(nullptr, e, 0);
    if (caso.relativa) {
      EXPECT_EQ(r, 7);
      ASSERT_EQ(e->ProfundidadDeClausula, nivel + 1);
      EXPECT_EQ(e->LetrasAsignadas[1], 'K');
      EXPECT_EQ(o.Sentido(1, e->AcepcionElegida[1]).Persona, 3);
      EXPECT_STREQ(TextoDe(e->Salidas[1].TextoInsertado), "que");
    } else {
      EXPECT_EQ(e->ProfundidadDeClausula, nivel);
      EXPECT_STREQ(TextoDe(e->Salidas[1].TextoInsertado), "");
    }
  }
}

// "The children quietly leaving the room are mine": an adverb between the
// subject noun and the gerund ends the noun's phrase; the gerund opens the
// relative clause with the adverb in it and "que" before both. After the
// clause's verb ("I saw the children quietly leaving") the step stays out.
TEST(ParticipleNextToHead, AnAdverbBetweenTheSubjectNounAndItsGerundOpensTheRelativeClause) {
  for (const int32_t verbo : {-1, 0}) {
    SCOPED_TRACE(verbo);
    OracionDePrueba o;
    o.Palabra("children", {{.Letra = 'H', .Traduccion = "ni\xF1o", .Subcategoria = 8, .Numero = 2}});
    o.Palabra("quietly", {{.Letra = 'C', .Traduccion = "silenciosamente", .Subcategoria = 3}});
    o.Palabra("leaving", {{.Letra = 'K', .Traduccion = "salir", .Subcategoria = 5, .Tiempo = 21,
                           .Ajustar = [](TRegAcepcion& r) { r.DeGerundio = 1; }}});
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "la", .Subcategoria = 1}});
    o.Palabra("room", {{.Letra = 'H', .Traduccion = "habitaci\xF3n", .Subcategoria = 1, .Numero = 1}});
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = verbo;
    const int32_t nivel = e->ProfundidadDeClausula;
    const int32_t r = AnalizarParticipioJuntoAlNucleo(nullptr, e, 0);
    if (verbo < 0) {
      EXPECT_EQ(r, 7);
      ASSERT_EQ(e->ProfundidadDeClausula, nivel + 1);
      EXPECT_EQ(e->NivelesDeClausula[e->ProfundidadDeClausula].InicioDeClausula, 1)
          << "the adverb opens the clause";
      EXPECT_EQ(e->LetrasAsignadas[1], 'C');
      EXPECT_EQ(e->LetrasAsignadas[2], 'K');
      EXPECT_EQ(o.Sentido(2, e->AcepcionElegida[2]).Persona, 6);
      EXPECT_STREQ(TextoDe(e->Salidas[1].TextoInsertado), "que");
      EXPECT_STREQ(TextoDe(e->Salidas[2].TextoInsertado), "");
    } else {
      EXPECT_EQ(e->ProfundidadDeClausula, nivel);
      EXPECT_STREQ(TextoDe(e->Salidas[1].TextoInsertado), "");
    }
  }
}

}  // namespace
}  // namespace parlino
