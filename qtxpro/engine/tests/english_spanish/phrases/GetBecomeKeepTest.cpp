/*
 * Checks how get, become, go, keep and have are re-translated from the words after them, and how a
 * verb takes gender and number from its referent. Each sentence is built by hand with "he" at word
 * 0, the verb at 1 and its complement from 2 on. A test adds its words, calls Listo to commit the
 * first two, adjusts the state where the case needs it and then runs the rule. The outcome is read
 * from that same shared state: the text of the verb's chosen sense, the current word, and what was
 * committed or left pending.
 */
#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/english_spanish/phrases/GetBecomeKeep.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;
using prueba::TextoTraducido;

// Tense defaults to 3, a past one; the have tests pass 1 for the present.
AcepcionDePrueba Verbo(const char* ingles, const char* traduccion, uint8_t tiempo = 3) {
  return {.Letra = 'K', .Traduccion = traduccion, .Tiempo = tiempo, .Persona = 3, .Ingles = ingles};
}

// "he" + the verb at word 1 (committed and the clause's verb), then the words
// after it; the current word is the one after the verb.
struct Caso {
  OracionDePrueba o;
  // The token is "verb" in every case, so the English verb is carried only by the Ingles field of
  // the senses passed in.
  Caso(std::initializer_list<AcepcionDePrueba> verbo) {
    o.Palabra("he", {{.Letra = 'F'}});
    o.Palabra("verb", verbo);
  }
  // Commits in order with sense 0 for both words, which leaves the current word at 2. The returned
  // state belongs to o, so it is valid only as long as this Caso.
  TRegGlobalIng* Listo() {
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    o.Estado()->VerboDeClausula = 1;
    return o.Estado();
  }
  // The verb is at word 1 here. resuelto is an output, written even when nothing changes.
  int32_t Traducir(uint8_t& resuelto, bool cualquierVerbo = false) {
    return TraducirGetBecomeKeep(nullptr, o.Estado(), 1, resuelto, cualquierVerbo);
  }
  // Reads whichever sense is chosen at the moment of the call, so it gives the first translation
  // before Traducir and the rule's choice after it. Inside Caso this name hides the free function
  // that builds a sense.
  std::string Verbo() { return TextoTraducido(o.Estado(), 1, o.Estado()->AcepcionElegida[1]); }
};

// Sense 0, "conseguir", is the one Listo commits, so any other text shows that the rule chose
// again. The array behind the list lives as long as this constant, so the tests can copy from it
// freely.
const std::initializer_list<AcepcionDePrueba> kGet = {
    Verbo("get", "conseguir"), Verbo("get", "poner"), Verbo("get", "ponerse"),
    Verbo("get", "llegar"),    Verbo("get", "llevar"), Verbo("get", "quedar")};

TEST(GetBecomeKeep, WithTheComplementDoneNothingChanges) {
  Caso c(kGet);
  c.o.Palabra("home", {{.Letra = 'C', .Traduccion = "casa", .Subcategoria = 1}});
  TRegGlobalIng* e = c.Listo();
  e->ComplementoCerrado = 1;
  // Starts at 9 so that the 0 expected below can only come from the call itself.
  uint8_t resuelto = 9;
  EXPECT_EQ(c.Traducir(resuelto), 0);
  EXPECT_EQ(resuelto, 0);
  EXPECT_EQ(c.Verbo(), "conseguir");
  EXPECT_EQ(e->PalabraActual, 2);
  EXPECT_EQ(e->GetHavePendiente, 0);
}

// What stands between the verb and the adverb decides: nothing or another adverb ("back") gives
// llegar, an object ("it") gives llevar. A preposition gives poner and is not taken, so the
// current word stays at 2.
TEST(GetBecomeKeep, GetFollowedByAPlaceAdverbOrAPreposition) {
  const struct {
    const char* caso;
    std::vector<std::pair<std::string, AcepcionDePrueba>> tras;
    const char* verbo;
    int32_t actual;  // the current word afterwards
  } casos[] = {
      {"he got home", {{"home", {.Letra = 'C', .Traduccion = "casa", .Subcategoria = 1}}}, "llegar", 3},
      {"he got back home",
       {{"back", {.Letra = 'C', .Traduccion = "atrás"}},
        {"home", {.Letra = 'C', .Traduccion = "casa", .Subcategoria = 1}}},
       "llegar", 4},
      {"he got it home",
       {{"it", {.Letra = 'F', .Traduccion = "lo"}},
        {"home", {.Letra = 'C', .Traduccion = "casa", .Subcategoria = 1}}},
       "llevar", 4},
      {"he got on the bus",
       {{"on", {.Letra = 'G', .Traduccion = "en"}},
        {"the", {.Letra = 'I', .Traduccion = "el"}},
        {"bus", {.Letra = 'H', .Traduccion = "autobús"}}},
       "poner", 2},
  };
  for (const auto& k : casos) {
    Caso c(kGet);
    for (const auto& [token, sentido] : k.tras) c.o.Palabra(token, std::vector<AcepcionDePrueba>{sentido});
    TRegGlobalIng* e = c.Listo();
    // The start is derived from the expected end. For "he got it home" the end is 4, so "home" at
    // 3 is the current word and "it" at 2 must be committed first; the other cases start at 2.
    const int32_t actual = k.actual == 4 ? 3 : 2;  // the adverb is the word looked at
    e->PalabraActual = actual;
    if (k.actual == 4) c.o.Confirmar(2, k.tras[0].second.Letra, 0);
    uint8_t resuelto = 0;
    EXPECT_EQ(c.Traducir(resuelto), 0) << k.caso;
    EXPECT_EQ(resuelto, 1) << k.caso;
    EXPECT_EQ(c.Verbo(), k.verbo) << k.caso;
    EXPECT_EQ(e->PalabraActual, k.actual) << k.caso;
    EXPECT_EQ(e->GetHavePendiente, 0) << k.caso;
    // Only a place adverb moves the current word on; in "he got on the bus" it stays at 2 and no
    // letter is checked.
    if (k.actual > actual) {
      EXPECT_EQ(e->LetrasAsignadas[actual], 'C') << k.caso;
    }
  }
}

TEST(GetBecomeKeep, GetTakesThePlaceAdverbsReadingOfDestination) {
  for (const bool conObjeto : {false, true}) {
    Caso c(kGet);
    if (conObjeto) c.o.Palabra("it", {{.Letra = 'F', .Traduccion = "lo"}});
    // Sense 0 has the right letter but the wrong text, and sense 1 the right text but a noun's
    // letter. Only sense 2 has both, so the index checked below shows that both count.
    c.o.Palabra("home", {{.Letra = 'C', .Traduccion = "en casa", .Subcategoria = 1},
                         {.Letra = 'H', .Traduccion = "a casa"},
                         {.Letra = 'C', .Traduccion = "a casa", .Subcategoria = 1}});
    TRegGlobalIng* e = c.Listo();
    const int32_t casa = conObjeto ? 3 : 2;
    if (conObjeto) {
      c.o.Confirmar(2, 'F', 0);
      e->PalabraActual = 3;
    }
    uint8_t resuelto = 0;
    EXPECT_EQ(c.Traducir(resuelto), 0);
    EXPECT_EQ(c.Verbo(), conObjeto ? "llevar" : "llegar");
    EXPECT_EQ(e->LetrasAsignadas[casa], 'C');
    EXPECT_EQ(e->AcepcionElegida[casa], 2) << "got " << (conObjeto ? "it " : "") << "home";
  }
}

TEST(GetBecomeKeep, BecomeTakesPonerseOnceTheComplementRulesTookTheWords) {
  // "he became rich enough": with a ponerse sense it is chosen; without one the chosen sense is
  // written as ponerse, conjugation class 34.
  for (const bool conPonerse : {true, false}) {
    Caso c = conPonerse ? Caso({Verbo("become", "llegar a ser"), Verbo("become", "ponerse")})
                        : Caso({Verbo("become", "llegar a ser")});
    c.o.Palabra("rich", {{.Letra = 'A', .Traduccion = "rico", .Subcategoria = 1}});
    c.o.Palabra("enough", {{.Letra = 'C', .Traduccion = "bastante", .Complemento = 1, .Ingles = "enough"}});
    TRegGlobalIng* e = c.Listo();
    e->PalabraActual = 2;
    uint8_t resuelto = 0;
    c.Traducir(resuelto);
    EXPECT_EQ(resuelto, 1) << conPonerse;
    EXPECT_EQ(c.Verbo(), "ponerse") << conPonerse;
    EXPECT_EQ(e->AcepcionElegida[1], conPonerse ? 1 : 0);
    // A ponerse sense that already exists keeps its own class, 0; the 34 appears only when the
    // chosen sense is overwritten.
    EXPECT_EQ(c.o.Sentido(1, e->AcepcionElegida[1]).NumeroTraduccion, conPonerse ? 0 : 34);
  }
}

TEST(GetBecomeKeep, GoLeavesThePlaceAdverbOpenFixedToItsReadingOfDestination) {
  Caso c({Verbo("go", "ir")});
  c.o.Palabra("home", {{.Letra = 'C', .Traduccion = "en casa", .Subcategoria = 1},
                       {.Letra = 'C', .Traduccion = "a casa", .Subcategoria = 1}});
  TRegGlobalIng* e = c.Listo();
  uint8_t resuelto = 0;
  EXPECT_EQ(c.Traducir(resuelto), 0);
  EXPECT_EQ(resuelto, 0);
  EXPECT_EQ(e->PalabraActual, 2) << "go commits nothing";
  // The adverb is fixed by letter and sense without being committed, so a later step still takes
  // it, but with "a casa" (sense 1) and not "en casa" (sense 0).
  EXPECT_EQ(e->LetraLexica[2], 'C');
  EXPECT_EQ(e->AcepcionPreseleccionada[2], 1);
}

TEST(GetBecomeKeep, KeepPlusGerundIsContinuar) {
  Caso c({Verbo("keep", "mantener"), Verbo("keep", "continuar")});
  c.o.Palabra("singing", {{.Letra = 'K', .Traduccion = "cantar", .Tiempo = 21,
                           .Ajustar = [](TRegAcepcion& r) { r.DeGerundio = 1; }}});
  TRegGlobalIng* e = c.Listo();
  uint8_t resuelto = 0;
  EXPECT_EQ(c.Traducir(resuelto), 4);
  EXPECT_EQ(c.Verbo(), "continuar");
  EXPECT_EQ(e->LetraPendiente, 'K');
  // Looks the sense up through the pending index, so the check does not depend on where that sense
  // stands in the word.
  EXPECT_EQ(c.o.Sentido(2, e->AcepcionPendiente).Tiempo, 21);
  EXPECT_EQ(e->PalabraActual, 2) << "the gerund is left pending, not committed";
}

// The word has only a tener sense, so "cortar" can come only from the participle at 3. Both tenses
// take that participle and end at 4; the verb's text and resuelto tell them apart.
TEST(GetBecomeKeep, HavePlusParticipleIsCausativeOutsideThePresent) {
  for (const uint8_t tiempo : {1, 3}) {
    Caso c({Verbo("have", "tener", tiempo)});
    c.o.Palabra("hair", {{.Letra = 'H', .Traduccion = "pelo"}});
    c.o.Palabra("cut", {{.Letra = 'K', .Traduccion = "cortar", .Tiempo = 20}});
    TRegGlobalIng* e = c.Listo();
    c.o.Confirmar(2, 'H', 0);
    uint8_t resuelto = 0;
    EXPECT_EQ(c.Traducir(resuelto), 0);
    const bool causativo = tiempo != 1;
    EXPECT_EQ(resuelto, causativo ? 1 : 0) << int{tiempo};
    EXPECT_EQ(c.Verbo(), causativo ? "cortar" : "tener") << int{tiempo};
    EXPECT_EQ(e->PalabraActual, 4) << int{tiempo};
  }
}

// "I have my hair cut" in the present is no causative: the participle after
// the object is read as the object's adjective and closes a clause of kind 10.
TEST(GetBecomeKeep, APresentHaveTakesTheParticipleAfterItsObjectAsAnAdjective) {
  Caso c({Verbo("have", "tener", 1)});
  c.o.Palabra("hair", {{.Letra = 'H', .Traduccion = "pelo"}});
  c.o.Palabra("cut", {{.Letra = 'K', .Traduccion = "cortar", .Tiempo = 20}});
  TRegGlobalIng* e = c.Listo();
  c.o.Confirmar(2, 'H', 0);
  // Saved before the call because the new clause is written at the old depth and the depth then
  // grows by one.
  const int32_t profundidad = e->ProfundidadDeClausula;
  uint8_t resuelto = 0;
  EXPECT_EQ(c.Traducir(resuelto), 0);
  EXPECT_EQ(e->LetrasAsignadas[3], 'A');
  EXPECT_EQ(e->NivelesDeClausula[profundidad].MarcoDeClausula.Tipo, 10);
  EXPECT_EQ(e->ProfundidadDeClausula, profundidad + 1);
  EXPECT_EQ(e->GetHavePendiente, 1);
}

TEST(GetBecomeKeep, AnyOtherVerbIsLeftAloneWithoutTheFlag) {
  Caso c({Verbo("sing", "cantar")});
  c.o.Palabra("well", {{.Letra = 'C', .Traduccion = "bien"}});
  TRegGlobalIng* e = c.Listo();
  uint8_t resuelto = 0;
  EXPECT_EQ(c.Traducir(resuelto), 0);
  EXPECT_EQ(resuelto, 0);
  EXPECT_EQ(e->PalabraActual, 2);
  EXPECT_EQ(c.Verbo(), "cantar");
}

// The subject's gender is 2 in every row, so a result of 1 shows that the class or the
// coordination overrode it. In the last row "cats" gives number 2 and the subject gives gender 2.
TEST(GetBecomeKeep, TheReferentGivesTheVerbGenderAndNumber) {
  const struct {
    uint8_t clase;
    bool serie;
    bool nombreAntes;
    uint8_t genero, numero;
  } casos[] = {
      {7, false, false, 2, 1},  // no noun before: class 7 is feminine singular
      {9, false, false, 1, 2},  // class 9 masculine plural
      {9, true, false, 1, 2},
      {1, true, false, 1, 2},   // a coordination is plural
      {1, false, true, 2, 2},   // the noun before gives the number, the subject the gender
  };
  for (const auto& k : casos) {
    Caso c({Verbo("make", "hacer")});
    c.o.Palabra("cats", {{.Letra = 'H', .Traduccion = "gatos", .Numero = 2}});
    c.o.Palabra("happy", {{.Letra = 'A', .Traduccion = "feliz"}});
    TRegGlobalIng* e = c.Listo();
    c.o.Sentido(1, 0).ClaseDeComplemento1 = k.clase;
    e->BanderaDeSerie = k.serie ? 1 : 0;
    e->RanurasDeSujeto.GeneroDeSujeto[0] = 2;
    // Without this commit "cats" is not yet a noun of the parse, so the rows marked false have no
    // noun before word 3.
    if (k.nombreAntes) c.o.Confirmar(2, 'H', 0);
    PonerGeneroYNumeroDeReferente(e, 3, 1);
    EXPECT_EQ(c.o.Sentido(1, 0).Genero, k.genero) << int{k.clase};
    EXPECT_EQ(c.o.Sentido(1, 0).Numero, k.numero) << int{k.clase};
  }
}

}  // namespace
}  // namespace parlino
