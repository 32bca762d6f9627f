// Object pronoun runs after a verb and their Spanish forms, on hand-built states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/english/ObjectPronounRuns.h"
#include "qtxpro/engine/english/ObjectPronounsAfterVerb.h"
#include "qtxpro/engine/entry/EnglishSentenceState.h"
#include "qtxpro/engine/entry/SenseRecords.h"
#include "qtxpro/engine/spanish_out/SentenceReset.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// An object pronoun is an 'F' sense with Subcategoria 2. Gender and number default to 1, so "him"
// and "it" need only the person, while "her" passes gender 2.
AcepcionDePrueba Objeto(const char* ingles, const char* traduccion, uint8_t persona,
                        uint8_t genero = 1, uint8_t numero = 1) {
  return {.Letra = 'F', .Traduccion = traduccion, .Subcategoria = 2, .Persona = persona,
          .Genero = genero, .Numero = numero, .Ingles = ingles};
}
// The same letter with Subcategoria 1 makes a subject pronoun, which is what tells "he" from "him"
// in the runs below.
AcepcionDePrueba Personal(const char* ingles, const char* traduccion, uint8_t persona) {
  return {.Letra = 'F', .Traduccion = traduccion, .Subcategoria = 1, .Persona = persona,
          .Numero = 1, .Ingles = ingles};
}

// "I <verb> ...": the subject and the verb committed, the cursor after the verb.
void TrasElVerbo(OracionDePrueba& o) {
  // The reset comes before the commits, so the call under test sees them. Words 0 and 1 must
  // already be in the sentence.
  ReiniciarAnalisisDeOracion(nullptr, o.Estado(), 1);
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  o.Estado()->PalabraActual = 2;
  o.Estado()->VerboDeClausula = 1;
}

// These two words take positions 0 and 1, so the words a test adds next start at 2, where
// TrasElVerbo leaves the cursor.
void SujetoYVerbo(OracionDePrueba& o, AcepcionDePrueba verbo) {
  o.Palabra("I", {Personal("I", "yo", 1)});
  o.Palabra("saw", {verbo});
}

AcepcionDePrueba Ver() {
  return {.Letra = 'K', .Traduccion = "ver", .Subcategoria = 1, .Tiempo = 3, .Persona = 1,
          .Ingles = "see"};
}

TEST(ObjectPronounRuns, ARunOfObjectPronounsIsCommittedOrRestored) {
  struct Palabra {
    const char* token;
    std::vector<AcepcionDePrueba> acepciones;
  };
  const AcepcionDePrueba y{.Letra = 'B', .Traduccion = "y", .Subcategoria = 1, .Ingles = "and"};
  const AcepcionDePrueba pero{.Letra = 'B', .Traduccion = "pero", .Subcategoria = 1,
                              .Ingles = "but"};
  // The cursor starts at 2. "him and her" commits three words and ends at 5; "him , but" commits
  // one and stops on the comma at 3. In "him and he said" the "him" alone would be a good object,
  // yet the result is all or nothing: no letters stay and the cursor is back at 2.
  const struct {
    const char* caso;
    std::vector<Palabra> palabras;
    bool consumido;
    const char* letras;  // committed after the verb
    int32_t actual;
  } casos[] = {
      {"her book: a possessive",
       {{"her", {Objeto("her", "la", 3, 2), {.Letra = 'A', .Ingles = "her"}}},
        {"book", {{.Letra = 'H', .Traduccion = "libro", .Subcategoria = 1, .Numero = 1}}}},
       false, "", 2},
      {"him and her",
       {{"him", {Objeto("him", "lo", 3)}}, {"and", {y}}, {"her", {Objeto("her", "la", 3, 2)}}},
       true, "FBF", 5},
      {"him, but: the run ends before the comma",
       {{"him", {Objeto("him", "lo", 3)}}, {",", {{.Letra = ','}}}, {"but", {pero}}},
       true, "F", 3},
      {"him and he said: a new clause, nothing kept",
       {{"him", {Objeto("him", "lo", 3)}}, {"and", {y}}, {"he", {Personal("he", "\xe9l", 3)}},
        {"said", {{.Letra = 'K', .Tiempo = 3, .Persona = 3, .Ingles = "say"}}}},
       false, "", 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    OracionDePrueba o;
    SujetoYVerbo(o, Ver());
    for (const auto& p : c.palabras) o.Palabra(p.token, p.acepciones);
    TrasElVerbo(o);
    TRegGlobalIng* e = o.Estado();
    // Starting from -1 shows that the call writes fallo itself, also when it consumes nothing.
    int32_t fallo = -1;
    EXPECT_EQ(ConsumirPronombresObjeto(nullptr, e, fallo), c.consumido);
    EXPECT_EQ(fallo, 0);
    // The letters form a terminated string, so reading from index 2 skips the subject and the verb
    // and leaves just the run.
    EXPECT_EQ(std::string(&e->LetrasAsignadas[2]), c.letras);
    EXPECT_EQ(e->PalabraActual, c.actual);
  }
}

TEST(ObjectPronounRuns, ItIsCommittedWithItsSubjectSense) {
  OracionDePrueba o;
  SujetoYVerbo(o, Ver());
  // The object sense comes first, so taking the first pronoun sense would give 0. The test expects
  // 1, the subject sense, with ObjetoTambienPersonal set beside it.
  o.Palabra("it", {Objeto("it", "lo", 3), Personal("it", "ello", 3)});
  TrasElVerbo(o);
  TRegGlobalIng* e = o.Estado();
  int32_t fallo = 0;
  EXPECT_TRUE(ConsumirPronombresObjeto(nullptr, e, fallo));
  EXPECT_EQ(e->LetrasAsignadas[2], 'F');
  EXPECT_EQ(e->AcepcionElegida[2], 1);
  EXPECT_EQ(e->ObjetoTambienPersonal, 1);
}

}  // namespace
}  // namespace parlino
