// Object pronoun runs after a verb and their Spanish forms, on hand-built states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/phrases/ObjectPronounRuns.h"
#include "qtxpro/engine/english_spanish/phrases/ObjectPronounsAfterVerb.h"
#include "qtxpro/engine/english_spanish/word_order/SentenceReset.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// Builds a pronoun sense with Subcategoria 2, the object form; Personal below builds the subject
// form with Subcategoria 1 and takes no gender. Gender and number default to 1, so a row passes
// them only when it needs something else: Objeto("her", "la", 3, 2) is feminine, Objeto("them",
// "los", 6, 1, 2) is plural.
AcepcionDePrueba Objeto(const char* ingles, const char* traduccion, uint8_t persona,
                        uint8_t genero = 1, uint8_t numero = 1) {
  return {.Letra = 'F', .Traduccion = traduccion, .Subcategoria = 2, .Persona = persona,
          .Genero = genero, .Numero = numero, .Ingles = ingles};
}
AcepcionDePrueba Personal(const char* ingles, const char* traduccion, uint8_t persona) {
  return {.Letra = 'F', .Traduccion = traduccion, .Subcategoria = 1, .Persona = persona,
          .Numero = 1, .Ingles = ingles};
}

// "I <verb> ...": the subject and the verb committed, the cursor after the verb.
void TrasElVerbo(OracionDePrueba& o) {
  // The reset comes first so that the commits, the cursor and the clause verb below are set on a
  // fresh analysis. The words themselves must already be in the sentence, because positions 0 and
  // 1 are committed here.
  ReiniciarAnalisisDeOracion(nullptr, o.Estado(), 1);
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  // Word 2 is the first one after the verb at 1. Tests that commit the pronouns themselves move
  // the cursor on afterwards, to 3 or 5.
  o.Estado()->PalabraActual = 2;
  o.Estado()->VerboDeClausula = 1;
}

// Fills positions 0 and 1, so whatever a test adds next starts at 2. The token is "saw" whichever
// verb is passed; a verb of saying or giving is told apart by its sense alone.
void SujetoYVerbo(OracionDePrueba& o, AcepcionDePrueba verbo) {
  o.Palabra("I", {Personal("I", "yo", 1)});
  o.Palabra("saw", {verbo});
}

AcepcionDePrueba Ver() {
  return {.Letra = 'K', .Traduccion = "ver", .Subcategoria = 1, .Tiempo = 3, .Persona = 1,
          .Ingles = "see"};
}

// Each row starts with the cursor at 2 and checks the result, the letters committed from there and
// the final cursor. When the run is refused, the state must look untouched: no letters and the
// cursor back at 2, even if part of the run could have been read as objects.
TEST(ObjectPronounRuns, ARunOfObjectPronounsIsCommittedOrRestored) {
  struct Palabra {
    const char* token;
    // The list order gives the sense index. A second sense is what makes a row ambiguous: "her"
    // with an 'A' sense can be a possessive, and "it" with a Personal sense can be the subject of
    // a new clause.
    std::vector<AcepcionDePrueba> acepciones;
  };
  const AcepcionDePrueba y{.Letra = 'B', .Traduccion = "y", .Subcategoria = 1, .Ingles = "and"};
  const AcepcionDePrueba pero{.Letra = 'B', .Traduccion = "pero", .Subcategoria = 1,
                              .Ingles = "but"};
  const struct {
    const char* caso;
    std::vector<Palabra> palabras;
    bool consumido;
    const char* letras;  // committed after the verb
    // Where the cursor must stand afterwards. "him and her" takes words 2, 3 and 4 and leaves it
    // at 5; "him, but" takes only word 2 and leaves it at 3, on the comma.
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
      {"it was: the subject of a clause of its own",
       {{"it", {Objeto("it", "lo", 3), Personal("it", "ello", 3)}},
        {"was", {{.Letra = 'K', .Tiempo = 3, .Persona = 3, .Ingles = "be"}}}},
       false, "", 2},
      {"it and her: the run goes on",
       {{"it", {Objeto("it", "lo", 3), Personal("it", "ello", 3)}}, {"and", {y}},
        {"her", {Objeto("her", "la", 3, 2)}}},
       true, "FBF", 5},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    OracionDePrueba o;
    SujetoYVerbo(o, Ver());
    for (const auto& p : c.palabras) o.Palabra(p.token, p.acepciones);
    TrasElVerbo(o);
    TRegGlobalIng* e = o.Estado();
    // Starts at -1 so that the check for 0 proves the call writes it, in the refused rows as well
    // as the accepted ones.
    int32_t fallo = -1;
    EXPECT_EQ(ConsumirPronombresObjeto(nullptr, e, fallo), c.consumido);
    EXPECT_EQ(fallo, 0);
    // Read as a C string from word 2, so it ends at the first word with no letter. An empty string
    // therefore means that word 2 itself was left uncommitted.
    EXPECT_EQ(std::string(&e->LetrasAsignadas[2]), c.letras);
    EXPECT_EQ(e->PalabraActual, c.actual);
  }
}

TEST(ObjectPronounRuns, ItIsCommittedWithItsSubjectSense) {
  OracionDePrueba o;
  SujetoYVerbo(o, Ver());
  o.Palabra("it", {Objeto("it", "lo", 3), Personal("it", "ello", 3)});
  TrasElVerbo(o);
  TRegGlobalIng* e = o.Estado();
  int32_t fallo = 0;
  EXPECT_TRUE(ConsumirPronombresObjeto(nullptr, e, fallo));
  EXPECT_EQ(e->LetrasAsignadas[2], 'F');
  // Sense 0 is the object form "lo" and sense 1 the subject form "ello", in the order given above.
  // The run is accepted as an object, yet the sense chosen is the subject one, and
  // ObjetoTambienPersonal records that the word had both.
  EXPECT_EQ(e->AcepcionElegida[2], 1);
  EXPECT_EQ(e->ObjetoTambienPersonal, 1);
}


std::string Traduccion(TRegGlobalIng* e, int32_t w) {
  return prueba::TextoTraducido(e, w, e->AcepcionElegida[w]);
}
// A text that was never written has a null Data, and building a std::string from a null pointer is
// undefined, so it is read as empty.
std::string Texto(const TTira& t) { return t.Data == nullptr ? "" : t.Data; }

// "I <verb> of <pronoun>": the verb's sense spans "of"; the pronoun is the object list's only
// entry and the cursor stands after it.
TRegGlobalIng* TrasElObjeto(OracionDePrueba& o, AcepcionDePrueba verbo, AcepcionDePrueba pronombre,
                            const char* token) {
  // The word order fixes the indexes used below: subject 0, verb 1, "of" 2, pronoun 3.
  o.Palabra("I", {Personal("I", "yo", 1)});
  o.Palabra("dream", {verbo});
  o.Palabra("of", {{.Letra = 'G', .Traduccion = "de", .Ingles = "of"}});
  o.Palabra(token, {pronombre});
  ReiniciarAnalisisDeOracion(nullptr, o.Estado(), 1);
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  // The blank letter marks "of" as covered by the verb's sense, which has PalabrasExtra 1, so it
  // is not a preposition of its own.
  o.Confirmar(2, ' ', 0);
  o.Confirmar(3, 'F', 0);
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = 4;
  e->VerboDeClausula = 1;
  // This field is the number of entries in ListaDePosicionesA, whose entries start at index 1. One
  // entry, holding 3, means that the pronoun at word 3 is the only object.
  e->ValorTheySelfTanto = 1;
  e->ListaDePosicionesA[1] = 3;
  return e;
}

AcepcionDePrueba SonarCon() {
  // The literal is split after \xf1 because a hex escape takes in every hex digit that follows it;
  // joined up, the "a" of "ar" would become part of the character code.
  return {.Letra = 'K', .Traduccion = "so\xf1" "ar con", .Subcategoria = 1, .Tiempo = 1,
          .Persona = 1, .PalabrasExtra = 1, .Ingles = "dream of"};
}

TEST(ObjectPronounsAfterVerb, AFinalConTakesThePronounAfterIt) {
  // "I dream of me / you / him / them": "con" leaves the verb and joins the pronoun.
  const struct {
    const char* token;
    uint8_t genero;
    uint8_t formal;
    const char* traduccion;
    // The text expected before the pronoun. It is empty where the preposition is already inside
    // the pronoun's translation, as in "conmigo" or "con usted", and "con" where it stands as a
    // separate word.
    const char* antes;
  } casos[] = {
      {"me", 1, 0, "conmigo", ""},
      {"you", 1, 0, "contigo", ""},
      {"you", 1, 1, "con usted", ""},
      {"him", 1, 0, "lo", "con"},
      {"them", 1, 0, "ellos", "con"},
      {"them", 2, 0, "ellas", "con"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.token) + (c.formal != 0 ? " formal" : ""));
    OracionDePrueba o;
    // Each row gets the same person and the same starting translation "lo", so the differing
    // results can come only from the English token, the gender and the formal flag.
    TRegGlobalIng* e = TrasElObjeto(o, SonarCon(), Objeto(c.token, "lo", 3, c.genero), c.token);
    e->TratamientoFormal = c.formal;
    EXPECT_EQ(TraducirPronombresObjeto(nullptr, e), 0);
    EXPECT_EQ(Traduccion(e, 1), "so\xf1" "ar");
    EXPECT_EQ(Traduccion(e, 3), c.traduccion);
    EXPECT_EQ(Texto(e->Salidas[3].TextoInsertado), c.antes);
    // The insertion class is 1 in each row, including those whose inserted text is empty.
    EXPECT_EQ(e->Salidas[3].ClaseDeInsercion, 1);
    EXPECT_EQ(e->VerboConPreposicion, 1);
  }
}

TEST(ObjectPronounsAfterVerb, AnEmptyListChangesNothing) {
  OracionDePrueba o;
  TRegGlobalIng* e = TrasElObjeto(o, SonarCon(), Objeto("you", "te", 2), "you");
  // Only the count is cleared; entry 1 still points to the pronoun. The count alone must decide
  // that there is nothing to do, so the verb keeps its "con" and the pronoun its "te".
  e->ValorTheySelfTanto = 0;
  EXPECT_EQ(TraducirPronombresObjeto(nullptr, e), 0);
  EXPECT_EQ(Traduccion(e, 1), "so\xf1" "ar con");
  EXPECT_EQ(Traduccion(e, 3), "te");
}

TEST(ObjectPronounsAfterVerb, SelfPronounsOfAnEmphaticVerbTakeMismoOrMisma) {
  const struct {
    const char* token;
    const char* traduccion;
    const char* despues;
  } casos[] = {{"himself", "\xe9l", "mismo"}, {"herself", "ella", "misma"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.token);
    OracionDePrueba o;
    AcepcionDePrueba verbo = SonarCon();
    // Both rows keep the default gender 1, so "ella" and "misma" have to come from the token
    // "herself", not from the sense's gender.
    TRegGlobalIng* e = TrasElObjeto(o, verbo, Objeto(c.token, "se", 3), c.token);
    e->VerboConAtributo7 = 1;
    AplicarPronombresMismo(nullptr, e);
    EXPECT_EQ(Traduccion(e, 3), c.traduccion);
    // "mismo" goes in TextoDeSalida, the text after the word, whereas the "con" of the earlier
    // test goes in TextoInsertado, before it.
    EXPECT_EQ(Texto(e->Salidas[3].TextoDeSalida), c.despues);
    // The list is left empty, and an empty list is what makes TraducirPronombresObjeto change
    // nothing.
    EXPECT_EQ(e->ValorTheySelfTanto, 0);
  }
}

// "I saw it": the pronoun right after the verb becomes the verb's clitic, in its accusative form
// unless it is the indirect object: a further complement after it, or a verb of saying. An
// indirect "her" also stays as a pronoun ("le dije a ella").
TEST(ObjectPronounsAfterVerb, TheCliticIsDativeOnlyForAnIndirectObject) {
  const AcepcionDePrueba decir{.Letra = 'K', .Traduccion = "decir", .Subcategoria = 1,
                               .Tiempo = 3, .Persona = 1, .Ingles = "tell"};
  const AcepcionDePrueba dar{.Letra = 'K', .Traduccion = "dar", .Subcategoria = 1, .Tiempo = 3,
                             .Persona = 1, .Ingles = "give"};
  const AcepcionDePrueba libro{.Letra = 'H', .Traduccion = "libro", .Subcategoria = 1,
                               .Numero = 1, .Ingles = "book"};
  const struct {
    const char* nombre;
    AcepcionDePrueba verbo;
    const char* token;
    uint8_t genero;
    bool complemento;
    // The class expected on the verb: 8 for a direct "it", 7 for a direct "her", and 3 for either
    // one as indirect object.
    uint8_t clase;
    // A blank letter means that the verb has absorbed the pronoun as its clitic; 'F' means that it
    // also stays as a word of its own, which here happens only with the indirect "her".
    char letra;
  } casos[] = {
      {"saw it", Ver(), "it", 1, false, 8, ' '},
      {"saw her", Ver(), "her", 2, false, 7, ' '},
      {"told her", decir, "her", 2, false, 3, 'F'},
      {"gave her a book", dar, "her", 2, true, 3, 'F'},
      {"gave it a book", dar, "it", 1, true, 3, ' '},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionDePrueba o;
    SujetoYVerbo(o, c.verbo);
    o.Palabra(c.token, {Objeto(c.token, "lo", 3, c.genero)});
    // The noun goes in at 3 and pushes the full stop to 4. With the cursor at 3, the word found
    // there, "book" or ".", is what tells "gave it a book" from "saw it".
    if (c.complemento) o.Palabra("book", {libro});
    o.Palabra(".", {{.Letra = '.'}});
    TrasElVerbo(o);
    o.Confirmar(2, 'F', 0);
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 3;
    e->ValorTheySelfTanto = 1;
    e->ListaDePosicionesA[1] = 2;
    EXPECT_EQ(TraducirPronombresObjeto(nullptr, e), 0);
    EXPECT_EQ(RegistroDeAcepcion(e, 1, e->AcepcionElegida[1])->ClaseDeComplemento1, c.clase);
    EXPECT_EQ(e->LetrasAsignadas[2], c.letra);
  }
}

// "I told it to her": with the indirect object a pronoun of its own after "to", the first pronoun
// is the direct object even after a verb of saying ("lo", not "le"), and the second keeps its
// gender and number, so the verb group can write "se lo dije a ella", "se lo envió a ellos".
TEST(ObjectPronounsAfterVerb, APronounAfterToIsTheIndirectObjectAndKeepsItsClass) {
  const AcepcionDePrueba decir{.Letra = 'K', .Traduccion = "decir", .Subcategoria = 1,
                               .Tiempo = 3, .Persona = 1, .Ingles = "tell"};
  const AcepcionDePrueba enviar{.Letra = 'K', .Traduccion = "enviar", .Subcategoria = 1,
                                .Tiempo = 3, .Persona = 1, .Ingles = "send"};
  const struct {
    const char* nombre;
    AcepcionDePrueba verbo;
    const char* segundo;
    AcepcionDePrueba pronombre;
    // The class of the second pronoun: feminine "her" gives 7, while the other rows give the
    // person of their sense, 6 for "them", 4 for "us" and 3 for "him".
    uint8_t clase2;
  } casos[] = {
      {"told it to her", decir, "her", Objeto("her", "la", 3, 2), 7},
      {"sent it to them", enviar, "them", Objeto("them", "los", 6, 1, 2), 6},
      {"told it to us", decir, "us", Personal("us", "nos", 4), 4},
      {"sent it to him", enviar, "him", Objeto("him", "lo", 3), 3},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionDePrueba o;
    SujetoYVerbo(o, c.verbo);
    o.Palabra("it", {Objeto("it", "lo", 3)});
    o.Palabra("to", {{.Letra = 'G', .Traduccion = "a", .Ingles = "to"}});
    o.Palabra(c.segundo, {c.pronombre});
    o.Palabra(".", {{.Letra = '.'}});
    TrasElVerbo(o);
    o.Confirmar(2, 'F', 0);
    o.Confirmar(3, 'G', 0);
    o.Confirmar(4, 'F', 0);
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 5;
    // The preposition at 3 lies between the two listed pronouns, 2 and 4, which is how the second
    // one comes to stand after "to".
    e->PosicionDePreposicion = 3;
    e->ValorTheySelfTanto = 2;
    e->ListaDePosicionesA[1] = 2;
    e->ListaDePosicionesA[2] = 4;
    EXPECT_EQ(TraducirPronombresObjeto(nullptr, e), 0);
    const TRegAcepcion* v = RegistroDeAcepcion(e, 1, e->AcepcionElegida[1]);
    // Class 8 holds for the "decir" rows too, although the same verb directly followed by "her"
    // gives 3 in the previous test.
    EXPECT_EQ(v->ClaseDeComplemento1, 8);
    EXPECT_EQ(v->ClaseDeComplemento2, c.clase2);
  }
}

// "I like it / him": what is liked is the Spanish subject; "it" goes unsaid ("me gusta"), a person
// keeps the pronoun of its class ("me gusta él").
TEST(ObjectPronounsAfterVerb, ItLikedIsAnUnsaidSubject) {
  const struct {
    const char* token;
    const char* traduccion;
  } casos[] = {{"it", ""}, {"him", "\xe9l"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.token);
    OracionDePrueba o;
    // The sentence is still built on "dream of"; the flag set next, not the verb's text, selects
    // the treatment of a liked thing. "him" enters as "lo" and must come out as the subject form.
    TRegGlobalIng* e = TrasElObjeto(o, SonarCon(), Objeto(c.token, "lo", 3), c.token);
    e->VerboConAtributo7 = 1;
    AplicarPronombresMismo(nullptr, e);
    EXPECT_EQ(Traduccion(e, 3), c.traduccion);
  }
}

}  // namespace
}  // namespace parlino
