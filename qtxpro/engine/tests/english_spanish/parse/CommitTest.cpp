/*
 * Checks the step at which the parse commits a word: the letter and sense are recorded, the
 * position advances and the counters are updated, or the commit is refused and the analysis goes
 * back to its checkpoint. The usual path sets the pending letter and sense on the state and then
 * calls ConfirmarPalabraYAvanzar. Other tests follow the changes a commit makes to translations
 * and to the next word, and commits of several words from a pattern of letters. Consecutive
 * commits in a test depend on the position and letters left by the earlier ones.
 */
#include "qtxpro/engine/english_spanish/parse/Commit.h"

#include <cstring>
#include <string>
#include <gtest/gtest.h>

#include "common/MiTira.h"
#include "qtxpro/engine/core/CycleGuard.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

// The parse as it stands at a clause start: the restart checkpoint saved.
void EmpezarAnalisis(TRegGlobalIng* e) {
  // A refused commit returns to this checkpoint, so tests that expect a restart must call this
  // first. The counter is zeroed afterwards to let them count their own commits from 0.
  ReiniciarAnalisis(nullptr, e, 1);
  e->ContadorDeConfirmaciones = 0;
}

// Takes no position: the word committed is the one at PalabraActual. The pending pair is set anew
// on each call, also when the same commit is tried again after a restart.
bool Confirmar(TRegGlobalIng* e, char letra, int32_t acepcion) {
  e->LetraPendiente = letra;
  e->AcepcionPendiente = acepcion;
  return ConfirmarPalabraYAvanzar(nullptr, e);
}

std::string Traduccion(TRegGlobalIng* e, int32_t w, int32_t j) {
  TTira t(1, 1);
  // The text object may hold a null pointer, which a std::string cannot be built from, so it is
  // turned into an empty string.
  ObtenerTextoTraduccionAcepcion(e, w, j, t);
  return t.Data == nullptr ? "" : t.Data;
}

// "ice cream parlor" as one noun, "ice" alone as another.
void Helado(OracionDePrueba& o) {
  // Sense 1 covers three words (itself and two extra); the others cover one. The literal is split
  // after the hex escape because the "a" that follows is a hex digit and would be read as part of
  // it.
  o.Palabra("ice", {{.Letra = 'H', .Traduccion = "hielo"},
                    {.Letra = 'H', .Traduccion = "helader\xED" "a", .PalabrasExtra = 2,
                     .Ingles = "ice cream parlor"},
                    {.Letra = 'A', .Traduccion = "helado", .Tiempo = tiempo::kParticipio},
                    {.Letra = 'K', .Traduccion = "helar"}});
  o.Palabra("cream", {{.Letra = 'H'}});
  o.Palabra("parlor", {{.Letra = 'H'}});
}

TEST(Commit, ABlankCommitNeverRestartsAndCountsOnce) {
  OracionDePrueba o;
  Helado(o);
  TRegGlobalIng* e = o.Estado();
  EmpezarAnalisis(e);
  // Both counters start above 0 so that their reset by the commit can be seen.
  e->ContadorDeConsultas = 40;
  e->PasesSinConfirmar = 3;
  // A pending letter of 0 is stored as a blank. The word has no sense 7; sense 0 is recorded
  // instead.
  EXPECT_TRUE(Confirmar(e, 0, 7));
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), " ");
  EXPECT_EQ(e->AcepcionElegida[0], 0);
  EXPECT_EQ(e->PalabraActual, 1);
  EXPECT_EQ(e->ContadorDeConsultas, 0);
  EXPECT_EQ(e->PasesSinConfirmar, 0);
  EXPECT_EQ(e->ContadorDeConfirmaciones, 1);
  EXPECT_EQ(e->ReintentoDeExpresion[0], 0);
}

TEST(Commit, AShorterReadingRestartsTheAnalysisOnceAWord) {
  OracionDePrueba o;
  Helado(o);
  TRegGlobalIng* e = o.Estado();
  EmpezarAnalisis(e);
  // "Hielo" covers one word while another noun sense covers three, so the first try is refused and
  // everything goes back to word 0. The mark in ReintentoDeExpresion is what lets the same commit
  // pass the second time; without it the analysis would restart forever.
  EXPECT_FALSE(Confirmar(e, 'H', 0));
  EXPECT_EQ(e->ReintentoDeExpresion[0], 1);
  EXPECT_EQ(e->PalabraActual, 0);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "");
  EXPECT_EQ(e->AcepcionElegida[0], kSinAcepcion) << "nothing committed";

  EXPECT_TRUE(Confirmar(e, 'H', 0));
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "H");
  EXPECT_EQ(e->AcepcionElegida[0], 0);
  EXPECT_EQ(e->PalabraActual, 1);
}

TEST(Commit, VerbsAndParticipleAdjectivesNeverRestart) {
  // The verb and the participle adjective cover a single word but are exempt from the restart. The
  // noun sense 1 is the longest reading itself, so it has nothing to give way to.
  struct Caso {
    char letra;
    int32_t acepcion;
  } casos[] = {{'K', 3}, {'A', 2}, {'H', 1}};
  for (const Caso& c : casos) {
    OracionDePrueba o;
    Helado(o);
    TRegGlobalIng* e = o.Estado();
    EmpezarAnalisis(e);
    EXPECT_TRUE(Confirmar(e, c.letra, c.acepcion)) << c.letra;
    EXPECT_EQ(e->ReintentoDeExpresion[0], 0) << c.letra;
  }
}

TEST(Commit, TheCommitAfterFiveThousandRaises) {
  OracionDePrueba o;
  o.Palabra("yes", {{.Letra = 'C'}});
  o.Palabra("yes", {{.Letra = 'C'}});
  TRegGlobalIng* e = o.Estado();
  // One below the limit: the next commit reaches it and still passes, and the one after it raises.
  e->ContadorDeConfirmaciones = kMaxConfirmaciones - 1;
  EXPECT_TRUE(Confirmar(e, 'C', 0));
  EXPECT_THROW(Confirmar(e, 'C', 0), ExcepcionDeCiclado);
  e->ContadorDeConfirmaciones = kMaxConfirmaciones;
  // Back to the first word, so that there is a word to commit and the exception can come from the
  // counter. The pattern call obeys the same limit.
  e->PalabraActual = 0;
  const uint8_t sentidos[] = {0};
  EXPECT_THROW(ConfirmarPalabraYPatron(nullptr, e, "C", sentidos), ExcepcionDeCiclado);
}

// "time" counted is the feminine "vez" (cardinals, ordinals, "another"); after any
// other adjective it stays "tiempo" ("algún tiempo").
TEST(Commit, TimeCountedIsVez) {
  // "Another" and "some" share subcategory 5, so the English word has to tell them apart; "first"
  // has subcategory 9.
  struct Caso {
    const char* adjetivo;
    uint8_t subcategoria;
    const char* esperado;
  } const casos[] = {
      {"another", 5, "vez"}, {"first", 9, "vez"}, {"some", 5, "tiempo"}, {"good", 1, "tiempo"}};
  for (const Caso& caso : casos) {
    OracionDePrueba o;
    o.Palabra(caso.adjetivo,
              {{.Letra = 'A', .Subcategoria = caso.subcategoria, .Ingles = caso.adjetivo}});
    // The noun starts as masculine tiempo (gender 1). Replacing the translation must also change
    // the gender to 2, or later agreement would be wrong.
    o.Palabra("time", {{.Letra = 'H', .Traduccion = "tiempo", .Genero = 1}});
    TRegGlobalIng* e = o.Estado();
    o.Confirmar(0, 'A', 0);
    ASSERT_TRUE(Confirmar(e, 'H', 0));
    EXPECT_EQ(Traduccion(e, 1, 0), caso.esperado) << caso.adjetivo;
    if (std::string(caso.esperado) == "vez") {
      EXPECT_EQ(ObtenerGeneroAcepcion(e, 1, 0), 2) << caso.adjetivo;
    }
  }
}

TEST(Commit, WordAdjustmentsAtCommit) {
  OracionDePrueba o;
  o.Palabra("another", {{.Letra = 'A', .Subcategoria = 8}});
  o.Palabra("good", {{.Letra = 'A', .Subcategoria = 1}});
  o.Palabra("time", {{.Letra = 'H', .Traduccion = "tiempo"}});
  o.Palabra("in", {{.Letra = 'G', .Traduccion = "en"}});
  o.Palabra("it", {{.Letra = 'F', .Traduccion = "lo", .Subcategoria = 1}});
  o.Palabra("time", {{.Letra = 'H', .Traduccion = "tiempo"}});
  TRegGlobalIng* e = o.Estado();
  o.Confirmar(0, 'A', 0);
  o.Confirmar(1, 'A', 0);
  ASSERT_TRUE(Confirmar(e, 'H', 0));
  EXPECT_EQ(Traduccion(e, 2, 0), "vez") << "over the whole run of adjectives";

  // The verb complement position is set to a real value so that its reset to -1 by the preposition
  // can be seen.
  e->VerboCopulativo = 0;
  e->PosicionComplementoVerbal = 1;
  ASSERT_TRUE(Confirmar(e, 'G', 0));
  EXPECT_EQ(e->PosicionDePreposicion, 3);
  EXPECT_STREQ(e->TraduccionDePreposicion.Data, "en");
  EXPECT_EQ(e->PosicionComplementoVerbal, -1);

  ASSERT_TRUE(Confirmar(e, 'F', 0));
  EXPECT_EQ(Traduccion(e, 4, 0), "eso") << "no antecedent found";
  ASSERT_TRUE(Confirmar(e, 'H', 0));
  EXPECT_EQ(Traduccion(e, 5, 0), "tiempo") << "no adjective before";
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "AAHGFH");
}

// "so that man ...": after a conjunction of subcategory 2, "that" before a noun phrase waits to
// be read as an adjective; before a verb it stays open.
TEST(Commit, ThatAfterASubordinatingConjunctionWaitsAsAnAdjective) {
  // Only "so" is committed. The effect appears on word 1, still open: before a noun it is preset
  // to 'A' with its sense pending, before a verb it keeps the open letter and no sense.
  for (char siguiente : {'H', 'K'}) {
    OracionDePrueba o;
    o.Palabra("so", {{.Letra = 'B', .Subcategoria = 2}});
    o.Palabra("that", {{.Letra = 'B', .Subcategoria = 2}, {.Letra = 'A', .Subcategoria = 4}});
    o.Palabra("man", {{.Letra = siguiente}});
    o.Palabra("ran", {{.Letra = 'K', .Tiempo = 3}});
    TRegGlobalIng* e = o.Estado();
    EmpezarAnalisis(e);
    ASSERT_TRUE(Confirmar(e, 'B', 0));
    SCOPED_TRACE(siguiente);
    EXPECT_EQ(e->LetraLexica[1], siguiente == 'H' ? 'A' : kLetraAbierta);
    EXPECT_EQ(e->AcepcionPreseleccionada[1], siguiente == 'H' ? kAcepcionPendiente : kSinAcepcion);
  }
}

TEST(Commit, PatternsCommitOnlyTheWordsTheSentenceHas) {
  OracionDePrueba o;
  o.Palabra("very", {{.Letra = 'C'}});
  o.Palabra("quickly", {{.Letra = 'C'}});
  o.Palabra("ran", {{.Letra = 'K', .Tiempo = tiempo::kPreterito}});
  TRegGlobalIng* e = o.Estado();
  e->LetraPendiente = 'C';
  e->AcepcionPendiente = 0;
  const uint8_t sentidos[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  // The pending letter commits "very", and the pattern starts at the word after it: C for
  // "quickly", K for "ran". The six letters left over find no word and are dropped.
  EXPECT_TRUE(ConfirmarPalabraYPatron(nullptr, e, "CKKKKKKK", sentidos));
  EXPECT_EQ(e->PalabraActual, 3);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "CCK");
  EXPECT_EQ(e->ContadorDeConfirmaciones, 1) << "one call, one count";

  OracionDePrueba o2;
  o2.Palabra("so", {{.Letra = 'C'}});
  o2.Palabra("far", {{.Letra = 'C'}});
  TRegGlobalIng* e2 = o2.Estado();
  // This variant has no pending word, so the pattern starts at the current position.
  EXPECT_TRUE(ConfirmarPatron(nullptr, e2, "CC", sentidos));
  EXPECT_EQ(e2->PalabraActual, 2);
  EXPECT_STREQ(e2->LetrasAsignadas.Texto(), "CC");
  // With the sentence used up the call still succeeds, and neither the position nor the letters
  // change.
  EXPECT_TRUE(ConfirmarPatron(nullptr, e2, "C", sentidos));
  EXPECT_EQ(e2->PalabraActual, 2) << "no word left";
  EXPECT_EQ(std::strlen(e2->LetrasAsignadas.Texto()), 2u);
}

TEST(Commit, TakingAWordBackAndACommitWithoutCategory) {
  OracionDePrueba o;
  o.Palabra("well", {{.Letra = 'C'}});
  o.Palabra("done", {{.Letra = 'A'}});
  TRegGlobalIng* e = o.Estado();
  // A value other than the default, to show that the commit without a category sets it back to -1.
  e->Salidas[0].ClaseDeInsercion = 1;
  EXPECT_TRUE(ConfirmarPalabraSinCategoria(nullptr, e));
  EXPECT_EQ(e->Salidas[0].ClaseDeInsercion, -1);
  EXPECT_TRUE(Confirmar(e, 'A', 0));
  // Taking a word back blanks its letter and clears its sense but leaves the position at 2. An
  // index of -1 changes nothing.
  AnularCategoriaDePalabra(e, 1);
  AnularCategoriaDePalabra(e, -1);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "  ");
  EXPECT_EQ(e->AcepcionElegida[1], kSinAcepcion);
  EXPECT_EQ(e->PalabraActual, 2);
}

}  // namespace
}  // namespace parlino
