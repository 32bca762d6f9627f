/*
 * Runs TraducirPronombreRelativo over short hand-built sentences and checks where the Spanish
 * preposition, article or "a" ends up. Words are added and committed first, then the clause levels
 * are filled in by hand, and the call comes last because it works on that state. Its results come
 * back as the returned flag, the level number written through a reference, and text left either on
 * the clause level or in the Salidas entry of a word.
 */
#include "qtxpro/engine/english_spanish/parse/RelativePronouns.h"

#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/SenseRecords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

// "the house in which he lives" / "the girl to whom he writes", with the
// relative clause as level 2 after the antecedent.
struct Relativa {
  OracionDePrueba o;
  // Words 0 to 3 are the article, the antecedent, the preposition and the relative, which is why
  // the first test expects 3 in PosicionPronombreRelativo. "he" at 4 is added but not committed.
  explicit Relativa(const char* nombre, uint8_t genero, const char* preposicion,
                    const char* traduccion) {
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra(nombre, {{.Letra = 'H', .Genero = genero, .Numero = 1}});
    o.Palabra(preposicion, {{.Letra = 'G', .Traduccion = traduccion}});
    o.Palabra("which", {{.Letra = 'F', .Traduccion = "que", .Subcategoria = 3}});
    o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1}});
    const char* letras = "IHGF";
    for (int32_t i = 0; i < 4; ++i) o.Confirmar(i, letras[i], 0);
    TRegGlobalIng* e = o.Estado();
    // Level 1 covers words 0 and 1; level 2, the deepest, starts at the preposition at 2 and has
    // no end yet.
    e->ProfundidadDeClausula = 2;
    e->NivelesDeClausula[1].InicioDeClausula = 0;
    e->NivelesDeClausula[1].FinDeClausula = 1;
    e->NivelesDeClausula[2].InicioDeClausula = 2;
    e->NivelesDeClausula[2].FinDeClausula = kFinDeClausulaAbierta;
  }
  std::string Texto(int32_t nivel) {
    // A std::string may not be built from a null pointer, so null Data reads as "". A check
    // against "" therefore cannot tell a missing text from an empty one.
    const TTira& t = o.Estado()->NivelesDeClausula[nivel].TextoDeNivel;
    return t.Data == nullptr ? "" : t.Data;
  }
};

TEST(RelativePronouns, PrepositionAndArticleAgreeWithTheAntecedent) {
  struct Caso {
    const char* nombre;
    uint8_t genero;
    const char* preposicion;
    const char* traduccion;
    uint8_t persona;
    const char* texto;
  } casos[] = {
      {"house", 2, "in", "en", 3, "en la"},
      {"book", 1, "in", "en", 3, "en el"},
      {"house", 2, "in", "en", 255, "en"},
  };
  for (const Caso& c : casos) {
    Relativa r(c.nombre, c.genero, c.preposicion, c.traduccion);
    TRegGlobalIng* e = r.o.Estado();
    // Starts at 0, so the 2 checked below must have been written by the call.
    int32_t nivel = 0;
    EXPECT_TRUE(TraducirPronombreRelativo(nullptr, e, 3, 0, c.persona, c.persona, 2, 0, nivel, 1));
    EXPECT_EQ(nivel, 2);
    EXPECT_EQ(r.Texto(2), c.texto) << c.nombre << " " << int{c.persona};
    EXPECT_EQ(e->PosicionPronombreRelativo, 3);
    // The mark is 1 in the third row too, although its text is "en" with no article.
    EXPECT_EQ(e->NivelesDeClausula[2].MarcoDeClausula.MarcaDeArticulo, 1);
  }
  Relativa r("girl", 2, "to", "hacia");
  int32_t nivel = 0;
  EXPECT_TRUE(TraducirPronombreRelativo(nullptr, r.o.Estado(), 3, 0, 3, 2, 2, 0, nivel, 0));
  // Checks only the start: "hacia" has to give way to "a" and a space, whatever follows.
  EXPECT_EQ(r.Texto(2).rfind("a ", 0), 0u) << r.Texto(2);
}

TEST(RelativePronouns, NoLevelOrNothingToWrite) {
  Relativa r("house", 2, "in", "en");
  TRegGlobalIng* e = r.o.Estado();
  e->NivelesDeClausula[2].TextoDeNivel.AssignPChar("viejo");
  int32_t nivel = 0;
  // Split off the pronoun's own translation: "que" holds no preposition.
  EXPECT_FALSE(TraducirPronombreRelativo(nullptr, e, 3, 0, 3, 2, -1, 0, nivel, 0));
  EXPECT_EQ(r.Texto(2), "viejo");
  // Same arguments but the last: with 0 the old text stayed, with 1 it is cleared although there
  // is nothing to write.
  EXPECT_FALSE(TraducirPronombreRelativo(nullptr, e, 3, 0, 3, 2, -1, 0, nivel, 1));
  EXPECT_EQ(r.Texto(2), "");
  EXPECT_EQ(nivel, 2);

  e->ProfundidadDeClausula = 0;
  // Put back because the call above cleared it. The last argument is 1 again, so its survival
  // shows that clearing needs a level.
  e->NivelesDeClausula[2].TextoDeNivel.AssignPChar("viejo");
  EXPECT_FALSE(TraducirPronombreRelativo(nullptr, e, 3, 0, 3, 2, 2, 0, nivel, 1));
  EXPECT_EQ(nivel, -1);
  EXPECT_EQ(r.Texto(2), "viejo") << "no level, nothing touched";
}

TEST(RelativePronouns, ObjectUseGetsAPersonalA) {
  Relativa r("girl", 2, "whom", "que");
  TRegGlobalIng* e = r.o.Estado();
  r.o.Palabra("we", {{.Letra = 'F', .Subcategoria = 1}});
  // Takes back the 'G' the fixture committed, so that "whom" no longer stands as a preposition.
  e->LetrasAsignadas[2] = ' ';
  e->NivelesDeClausula[2].InicioDeClausula = 2;
  int32_t nivel = 0;
  // False does not mean that nothing was done: the "a" goes to Salidas[2], not to the level's
  // text.
  EXPECT_FALSE(TraducirPronombreRelativo(nullptr, e, 3, 0, 3, 2, -2, 0, nivel, 0));
  EXPECT_EQ(e->Salidas[2].ClaseDeInsercion, 1);
  EXPECT_STREQ(e->Salidas[2].TextoInsertado.Data, "a");
}

// "a man that likes dogs": the relative subject of a "gustar" verb is its
// dative, so the "a" and the antecedent's article go before the relative,
// not after it ("que a le gustan").
TEST(RelativePronouns, TheSubjectOfADativeVerbTakesAAndTheArticle) {
  for (const auto& [genero, texto] : {std::pair<uint8_t, const char*>{1, "al"}, {2, "a la"}}) {
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("man", {{.Letra = 'H', .Genero = genero, .Numero = 1}});
    o.Palabra("that", {{.Letra = 'B', .Traduccion = "que", .Ingles = "that"}});
    o.Palabra("likes", {{.Letra = 'K', .Tiempo = 1}});
    const char* letras = "IHBK";
    for (int32_t i = 0; i < 4; ++i) o.Confirmar(i, letras[i], 0);
    TRegGlobalIng* e = o.Estado();
    e->ProfundidadDeClausula = 2;
    e->NivelesDeClausula[1].InicioDeClausula = 0;
    e->NivelesDeClausula[1].FinDeClausula = 1;
    // Level 2 starts at the verb, so "that" at 2 lies in neither level.
    e->NivelesDeClausula[2].InicioDeClausula = 3;
    e->NivelesDeClausula[2].FinDeClausula = kFinDeClausulaAbierta;
    int32_t nivel = 0;
    TraducirPronombreRelativo(nullptr, e, 3, 0, 1, 1, -2, 0, nivel, 0);
    EXPECT_STREQ(e->Salidas[2].TextoInsertado.Data, texto) << int{genero};
    EXPECT_TRUE(e->Salidas[3].TextoInsertado.Data == nullptr || e->Salidas[3].TextoInsertado.Data[0] == '\0')
        << "no \"a\" after the relative";
  }
}

}  // namespace
}  // namespace parlino
