#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/english_spanish/lexical/EnglishLexicalAnalysis.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/InvertedConditionals.h"
#include "qtxpro/engine/english_spanish/phrases/PronounSubject.h"
#include "qtxpro/engine/english_spanish/word_order/SentenceReset.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/TokenizedSentence.h"

namespace parlino {
namespace {

// The rule on a sentence fresh from the lexical analysis of the bundled
// dictionary, at word 0.
class PronounSubject : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(diccionario_.Abierto()); }

  TRegGlobalIng* Analizar(const std::string& texto) {
    oracion_ = std::make_unique<prueba::OracionTokenizada>(diccionario_.Contexto(), texto, '.');
    TRegGlobalIng* e = oracion_->Estado();
    AnalizarLexicoIngles(diccionario_.Contexto(), e, e->ListaDeTokens2, 0, 0, 0,
                         e->AcepcionesPorPalabra, e->LecturasPorPalabra, e->ListaDeTokens, 0, 0);
    return e;
  }

  prueba::DiccionarioDePrueba diccionario_{prueba::DiccionarioDePrueba::Carpeta(true)};
  std::unique_ptr<prueba::OracionTokenizada> oracion_;
};

TEST_F(PronounSubject, APronounAndItsVerbAreCommittedTogether) {
  const struct {
    const char* texto;
    const char* letras;
    int32_t tiempo;  // of the verb's chosen sense
  } casos[] = {
      {"I know", "FK", 1},
      {"he ran", "FK", 3},
      {"they will come", "FK", 4},
  };
  for (const auto& c : casos) {
    TRegGlobalIng* e = Analizar(c.texto);
    EXPECT_EQ(AnalizarTheySelfTanto(diccionario_.Contexto(), e), 1) << c.texto;
    EXPECT_STREQ(e->LetrasAsignadas.Texto(), c.letras) << c.texto;
    EXPECT_EQ(e->PalabraActual, 2) << c.texto;
    EXPECT_EQ(ObtenerTiempoVerbalAcepcion(e, 1, e->AcepcionElegida[1]), c.tiempo) << c.texto;
    EXPECT_EQ(e->ProgresoDeClausula, 3) << c.texto;
  }
}

// "Had I known": after the inverted "had" the participle is no finite verb
// series, yet the subject and the participle are taken together and the
// condition moves onto the participle.
TEST_F(PronounSubject, AfterAnInvertedHadTheParticipleBecomesTheConditionsVerb) {
  TRegGlobalIng* e = Analizar("had I known , I would have come");
  ReiniciarAnalisisDeOracion(diccionario_.Contexto(), e, 1);
  ASSERT_EQ(TraducirCondicionalInvertido(diccionario_.Contexto(), e), 0);
  ASSERT_STREQ(e->LetrasAsignadas.Texto(), "K");
  EXPECT_EQ(AnalizarTheySelfTanto(diccionario_.Contexto(), e), 1);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), " FK");
  EXPECT_EQ(ObtenerTiempoVerbalAcepcion(e, 2, e->AcepcionElegida[2]), 16);
  EXPECT_STREQ(e->Salidas[1].TextoInsertado.Data, "si");
  EXPECT_STREQ(e->Salidas[0].TextoInsertado.Data, "") << "the cleared had keeps no si";
  TTira yo(1, 1);
  ObtenerTextoTraduccionAcepcion(e, 1, e->AcepcionElegida[1], yo);
  EXPECT_STREQ(yo.Data, "") << "the subject pronoun is dropped";
}

// "He sings, nor does he dance": the clause inverted after "nor" is no question; its
// pronoun keeps its sense, whether it repeats the subject before it or not.
TEST_F(PronounSubject, TheSubjectPronounAfterAnInvertedNorIsSaid) {
  const struct {
    const char* segundo;
    const char* traduccion;
  } casos[] = {{"he", "\xe9l"}, {"she", "ella"}};
  for (const auto& c : casos) {
    TRegGlobalIng* e = Analizar(std::string("he sings , nor does ") + c.segundo + " dance");
    ReiniciarAnalisisDeOracion(diccionario_.Contexto(), e, 1);
    for (int32_t p = 0; p < 5; ++p) e->AcepcionElegida[p] = 0;
    e->LetrasAsignadas[0] = 'F';
    e->FuncionDePalabra[0] = 'S';
    e->LetrasAsignadas[1] = 'K';
    e->LetrasAsignadas[2] = ',';
    e->LetrasAsignadas[3] = 'B';
    e->LetrasAsignadas[4] = 'K';
    e->PalabraActual = 5;
    e->OrdenInvertido = 1;
    AnalizarTheySelfTanto(diccionario_.Contexto(), e);
    ASSERT_EQ(e->LetrasAsignadas[5], 'F') << c.segundo;
    TTira texto(1, 1);
    ObtenerTextoTraduccionAcepcion(e, 5, e->AcepcionElegida[5], texto);
    EXPECT_STREQ(texto.Data, c.traduccion) << c.segundo;
  }
}

// "Is he tired?", "Is it open?": with the copula before its subject, the
// word after the pronoun (past adverbs) is left to be read as the copula's
// adjective instead of being committed with the pronoun as its verb; a
// gerund stays the verb of the progressive. The copula is the clause's verb
// already, or still the pending auxiliary when an adverb follows.
TEST_F(PronounSubject, AfterAnInvertedCopulaTheNextWordIsItsAdjective) {
  const struct {
    const char* texto;
    int32_t adjetivo;  // its position, -1 none
    bool auxiliarPendiente;
  } casos[] = {{"is he tired", 2, false},
               {"is it open", 2, false},
               {"is it always open", 3, true},
               {"is he running", -1, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    TRegGlobalIng* e = Analizar(c.texto);
    e->LetraPendiente = 'K';
    e->AcepcionPendiente = 0;
    ASSERT_TRUE(ConfirmarPalabraYAvanzar(diccionario_.Contexto(), e));
    if (c.auxiliarPendiente) {
      e->PosicionAuxiliarDeRelativo = 0;
      e->ModoDeVerboAuxiliar = 2;
    } else {
      e->VerboDeClausula = 0;
      e->VerboCopulativo = 0;
    }
    e->OrdenInvertido = 2;
    AnalizarTheySelfTanto(diccionario_.Contexto(), e);
    EXPECT_EQ(e->LetrasAsignadas[1], 'F');
    const int32_t ultima = c.adjetivo >= 0 ? c.adjetivo : 2;
    EXPECT_EQ(e->LetraLexica[ultima] == 'A', c.adjetivo >= 0);
    if (c.adjetivo >= 0) {
      EXPECT_NE(e->LetrasAsignadas[ultima], 'K') << "not the pronoun's verb";
    }
  }
}

TEST_F(PronounSubject, NoPersonalPronounLeavesTheSentenceAsItWas) {
  TRegGlobalIng* e = Analizar("dogs run");
  EXPECT_EQ(AnalizarTheySelfTanto(diccionario_.Contexto(), e), 0);
  EXPECT_EQ(e->PalabraActual, 0);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "");
}

TEST_F(PronounSubject, ItAndYouArePositionsForTheLaterRules) {
  TRegGlobalIng* e = Analizar("it rains");
  AnalizarTheySelfTanto(diccionario_.Contexto(), e);
  EXPECT_EQ(e->PosicionItTheyWe, 0);
  e = Analizar("you speak");
  AnalizarTheySelfTanto(diccionario_.Contexto(), e);
  EXPECT_EQ(e->PosicionDeYou, 0);
  EXPECT_EQ(e->PosicionItTheyWe, -1);
}

// "he"/"she" after a conjunction keeps its sense, also when the nearest
// subject before it is the same pronoun (a repeated "\xe9l" is no fault).
TEST_F(PronounSubject, HeOrSheAfterAConjunctionKeepsItsSense) {
  const struct {
    const char* texto;
    char sujeto;   // the letter committed on word 0, the clause's subject
    bool callado;  // word 3 takes the sense without an entry
  } casos[] = {
      {"he knows that he sleeps", 'F', false},
      {"she knows that she sleeps", 'F', false},
      {"he knows that she sleeps", 'F', false},
      {"she knows that he sleeps", 'F', false},
      {"John knows that he sleeps", 'H', false},
  };
  for (const auto& c : casos) {
    TRegGlobalIng* e = Analizar(c.texto);
    e->LetrasAsignadas[0] = c.sujeto;
    e->LetrasAsignadas[1] = 'K';
    e->LetrasAsignadas[2] = 'B';
    e->AcepcionElegida[0] = 0;
    e->FuncionDePalabra[0] = 'S';
    e->FuncionDePalabra[1] = 'P';
    e->PalabraActual = 3;
    int32_t acepcion = 0;
    AjustarAcepcionDePronombre(diccionario_.Contexto(), e, 3, false, acepcion);
    TTira texto(1, 1);
    ObtenerTextoTraduccionAcepcion(e, 3, acepcion, texto);
    EXPECT_EQ(texto.Data[0] == '\0', c.callado) << c.texto << ": " << texto.Data;
  }
  // Without the conjunction the pronoun is no clause opener and stays.
  TRegGlobalIng* e = Analizar("he knows he sleeps");
  e->LetrasAsignadas[0] = 'F';
  e->LetrasAsignadas[1] = 'K';
  e->FuncionDePalabra[0] = 'S';
  e->PalabraActual = 2;
  int32_t acepcion = 0;
  AjustarAcepcionDePronombre(diccionario_.Contexto(), e, 2, false, acepcion);
  EXPECT_EQ(acepcion, 0);
}

// "the more you eat, the more you want": under the comparison flag any subject
// pronoun takes its sense without an entry (goes unsaid); without the flag
// "you" keeps its sense and "we" goes unsaid as ever.
TEST_F(PronounSubject, UnderTheComparisonFlagTheSubjectPronounGoesUnsaid) {
  const struct {
    const char* texto;
    uint8_t comparativa;
    bool callado;
  } casos[] = {
      {"the more you eat", 1, true},
      {"the more he eats", 1, true},
      {"the more you eat", 0, false},
      {"the more we eat", 0, true},
  };
  for (const auto& c : casos) {
    TRegGlobalIng* e = Analizar(c.texto);
    e->LetrasAsignadas[0] = 'I';
    e->LetrasAsignadas[1] = 'A';
    e->PalabraActual = 2;
    e->OracionComparativa = c.comparativa;
    int32_t acepcion = 0;
    AjustarAcepcionDePronombre(diccionario_.Contexto(), e, 2, false, acepcion);
    TTira texto(1, 1);
    ObtenerTextoTraduccionAcepcion(e, 2, acepcion, texto);
    EXPECT_EQ(texto.Data[0] == '\0', c.callado) << c.texto << " " << int(c.comparativa);
  }
}

// A subject pronoun after the verb it inverts with is read as in the plain
// order: "you" keeps its sense ("\xbfPuedes t\xfa nadar?").
TEST_F(PronounSubject, ASubjectAfterItsInvertedVerbIsReadAsInThePlainOrder) {
  const struct {
    const char* texto;
    bool invertida;
    uint8_t formal;
    bool callado;  // the pronoun takes the sense without an entry
  } casos[] = {
      {"can you swim", true, 0, false},
      {"can we swim", true, 0, true},
      {"can he swim", true, 0, false},
      {"can you swim", true, 1, false},
      {"are you and I friends", true, 0, false},
      {"can you swim", false, 0, false},
  };
  for (const auto& c : casos) {
    TRegGlobalIng* e = Analizar(c.texto);
    e->LetrasAsignadas[0] = 'K';
    e->AcepcionElegida[0] = 0;
    e->PalabraActual = 1;
    e->OrdenInvertido = c.invertida ? 2 : 0;
    e->EsPregunta = c.invertida ? 2 : 0;
    e->TratamientoFormal = c.formal;
    AnalizarTheySelfTanto(diccionario_.Contexto(), e);
    ASSERT_EQ(e->LetrasAsignadas[1], 'F') << c.texto;
    TTira texto(1, 1);
    ObtenerTextoTraduccionAcepcion(e, 1, e->AcepcionElegida[1], texto);
    EXPECT_EQ(texto.Data[0] == '\0', c.callado) << c.texto << " formal " << int{c.formal} << ": "
                                                << texto.Data;
  }
  // "he" after its inverted verb keeps its sense, also when it repeats the subject.
  for (const char* sujeto : {"he", "she"}) {
    TRegGlobalIng* e = Analizar(std::string(sujeto) + " sleeps nor does he dance");
    e->LetrasAsignadas[0] = 'F';
    e->LetrasAsignadas[1] = 'K';
    e->LetrasAsignadas[2] = 'B';
    e->LetrasAsignadas[3] = 'K';
    e->AcepcionElegida[0] = 0;
    e->FuncionDePalabra[0] = 'S';
    e->PalabraActual = 4;
    e->OrdenInvertido = 1;
    AnalizarTheySelfTanto(diccionario_.Contexto(), e);
    ASSERT_EQ(e->LetrasAsignadas[4], 'F') << sujeto;
    TTira texto(1, 1);
    ObtenerTextoTraduccionAcepcion(e, 4, e->AcepcionElegida[4], texto);
    EXPECT_NE(texto.Data[0], '\0') << sujeto;
  }
}

// "have you seen him": the pronoun alone matches no finite series, and the
// participle after it is committed as the verb at the commit stage.
TEST_F(PronounSubject, AfterAnInvertedHaveTheParticipleIsCommittedWithThePronoun) {
  TRegGlobalIng* e = Analizar("have you seen him");
  e->LetrasAsignadas[0] = 'K';
  e->AcepcionElegida[0] = 0;
  e->PalabraActual = 1;
  e->OrdenInvertido = 2;
  e->EsPregunta = 2;
  e->ModoDeVerboAuxiliar = 1;
  AnalizarTheySelfTanto(diccionario_.Contexto(), e);
  ASSERT_EQ(e->LetrasAsignadas[1], 'F');
  EXPECT_EQ(e->LetrasAsignadas[2], 'K');
  EXPECT_EQ(ObtenerTiempoVerbalAcepcion(e, 2, e->AcepcionElegida[2]), 20);
}

// "Were I rich": the pronoun has no verb after it, and keeps its sense
// ("Si fuese yo rico").
TEST_F(PronounSubject, TheSubjectOfAnInvertedWereIsSaid) {
  TRegGlobalIng* e = Analizar("were I rich , I would buy a house");
  ReiniciarAnalisisDeOracion(diccionario_.Contexto(), e, 1);
  ASSERT_EQ(TraducirCondicionalInvertido(diccionario_.Contexto(), e), 0);
  ASSERT_STREQ(e->LetrasAsignadas.Texto(), "K");
  AnalizarTheySelfTanto(diccionario_.Contexto(), e);
  ASSERT_EQ(e->LetrasAsignadas[1], 'F');
  TTira yo(1, 1);
  ObtenerTextoTraduccionAcepcion(e, 1, e->AcepcionElegida[1], yo);
  EXPECT_STREQ(yo.Data, "yo");
}

// The head of a subject phrase after a pronoun: a noun of a subcategory
// above 3 at the end of a run of nouns; none after a verb.
TEST_F(PronounSubject, SubjectHeadIsTheLastNounOfTheRun) {
  TRegGlobalIng* e = Analizar("we students came");
  EXPECT_TRUE(RegistrarNucleoDeSujeto(diccionario_.Contexto(), e, 1, 2));
  EXPECT_EQ(e->NucleoDeSujeto, 1);
  e = Analizar("we came");
  EXPECT_FALSE(RegistrarNucleoDeSujeto(diccionario_.Contexto(), e, 1, 1));
  EXPECT_EQ(e->NucleoDeSujeto, -1);
}

}  // namespace
}  // namespace parlino
