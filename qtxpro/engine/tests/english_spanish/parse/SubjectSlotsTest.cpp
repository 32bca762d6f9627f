/*
 * Checks how a clause's subject is gathered in slots and read back.
 * DeterminarPersonaYNumeroDelSujeto takes one subject word per call and merges its person and
 * gender with what the slot holds; ObtenerDatosDeSujeto then reads the slot, and SujetoPlural
 * decides between the last word and the merged subject. Where words are merged, the slot starts
 * are first filled with -1 to mark them as empty. The other tests cover helpers that work from
 * committed letters, readings or clause bounds: pending adjectives, backward searches, clause
 * lookup and the check for a verb after the subject.
 */
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"

#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

uint8_t Persona(TRegGlobalIng* e, int32_t ranura) {
  return e->RanurasDeSujeto.PersonaDeSujeto[ranura];
}

// Records word p in slot 0 with gender 0, which is no gender. The number and the position each go
// in twice, so the subject is a single word.
void Registrar(TRegGlobalIng* e, int32_t p, int32_t numero = 1) {
  DeterminarPersonaYNumeroDelSujeto(nullptr, e, 0, numero, 0, numero, p, 0, p, 0);
}

// The pending list may hold pronouns and adjectives: only the words
// committed as adjectives change, each to its reading for the person set
// ("bastante" before it going along), and the list is emptied. A set no
// reading fits, or an entry outside the sentence, changes nothing.
TEST(SubjectSlots, PendingAdjectivesTakeTheReadingOfThePersonSet) {
  auto limpio = [](OracionDePrueba& o) {
    o.Palabra("made", {{.Letra = 'K', .Subcategoria = 1}});
    // The second reading fits set 3 as well, so if "them" keeps reading 0 it is because of its
    // committed 'F', not for want of a fitting reading.
    o.Palabra("them", {{.Letra = 'F', .Subcategoria = 1},
                       {.Letra = 'F', .Subcategoria = 2, .Complemento = 3}});
    // Only the first reading carries "bastante". Asking for set 3 moves the choice to reading 1,
    // and the text has to be copied there or it would be lost.
    o.Palabra("clean", {{.Letra = 'A', .Traduccion = "limpio", .Complemento = 2,
                         .Ajustar = [](TRegAcepcion& r) { r.TextoPrevio.AssignPChar("bastante"); }},
                        {.Letra = 'A', .Traduccion = "aseado", .NivelDeUso = 1, .Complemento = 3}});
    o.Confirmar(1, 'F', 0);
    o.Confirmar(2, 'A', 0);
    TRegGlobalIng* e = o.Estado();
    // The list is filled from index 1, and ValorTheySelfTanto = 3 is its count. Entry 2 is the one
    // outside the sentence; the adjective comes after it, so the walk must go on past a bad entry.
    e->ListaDePosicionesA[1] = 1;
    e->ListaDePosicionesA[2] = -1;
    e->ListaDePosicionesA[3] = 2;
    e->ValorTheySelfTanto = 3;
    return e;
  };
  {
    OracionDePrueba o;
    TRegGlobalIng* e = limpio(o);
    ConcordarAdjetivosPendientes(nullptr, e, 3);
    EXPECT_EQ(e->AcepcionElegida[2], 1);
    EXPECT_STREQ(o.Sentido(2, 1).TextoPrevio.Data, "bastante");
    EXPECT_EQ(e->AcepcionElegida[1], 0) << "a pronoun of the list stays as it is";
    EXPECT_EQ(e->ValorTheySelfTanto, 0);
  }
  {
    OracionDePrueba o;
    TRegGlobalIng* e = limpio(o);
    ConcordarAdjetivosPendientes(nullptr, e, 7);
    EXPECT_EQ(e->AcepcionElegida[2], 0) << "no reading fits set 7";
    EXPECT_EQ(o.Sentido(2, 1).TextoPrevio.Data[0], '\0');
    // The count drops to 0 even when no adjective was changed.
    EXPECT_EQ(e->ValorTheySelfTanto, 0);
  }
}

TEST(SubjectSlots, PersonsOfOneSubjectCombine) {
  OracionDePrueba o;
  o.Palabra("the", {{.Letra = 'I'}});
  o.Palabra("dog", {{.Letra = 'H', .Subcategoria = 5, .Genero = 1}});
  o.Palabra("and", {{.Letra = 'B', .Subcategoria = 1}});
  o.Palabra("I", {{.Letra = 'F', .Subcategoria = 1, .Numero = 1}});
  o.Palabra("you", {{.Letra = 'F', .Subcategoria = 1, .Numero = 2}});
  o.Palabra("they all", {{.Letra = 'F', .Subcategoria = 9}});
  o.Palabra("some of us", {{.Letra = 'F', .Subcategoria = 6}});
  TRegGlobalIng* e = o.Estado();
  // -1 marks a slot without a start, so the first word recorded supplies it: 1 for "dog", not the
  // 0 of its article.
  e->RanurasDeSujeto.PosicionDeSujeto.Llenar(-1);
  Registrar(e, 1);
  EXPECT_EQ(Persona(e, 0), 3);
  EXPECT_EQ(e->RanurasDeSujeto.PosicionDeSujeto[0], 1);
  Registrar(e, 3);
  EXPECT_EQ(Persona(e, 0), 4) << "a third person and I";
  // The alternate holds the last word's own person, 1 for "I", while the main one holds the merged
  // 4.
  EXPECT_EQ(e->RanurasDeSujeto.PersonaDeSujetoAlterna[0], 1);
  EXPECT_EQ(e->RanurasDeSujeto.PosicionDeSujeto[0], 1) << "the start stays";

  struct Caso {
    int32_t palabra;
    uint8_t persona;
  } casos[] = {{4, 5}, {5, 6}, {6, 4}};
  for (const Caso& c : casos) {
    // Each row needs fresh slots, or its person would merge with the one before, as "dog" and "I"
    // did above. Registrar passes number 1 for all three, yet 5, 6 and 4 are expected, so the
    // person does not follow from that argument.
    e->RanurasDeSujeto = TRanurasDeSujeto();
    Registrar(e, c.palabra);
    EXPECT_EQ(Persona(e, 0), c.persona) << c.palabra;
  }
}

TEST(SubjectSlots, ANounOfALowSubcategoryHasThePersonOfItsNumber) {
  // "the houses were ...": a concrete or abstract noun is person 6 when
  // plural and keeps its gender; only a personal pronoun the subject list
  // does not hold reads as a masculine third person.
  struct Caso {
    const char* palabra;
    char letra;
    uint8_t subcategoria;
    int32_t numero;
    uint8_t persona;
    uint8_t genero;
  };
  // "houses" and "thee" both get number 2 and gender 2, but "thee" must end as person 3 and gender
  // 1: for it neither argument counts.
  for (const Caso& c : {Caso{"houses", 'H', 1, 2, 6, 2}, Caso{"house", 'H', 1, 1, 3, 2},
                        Caso{"ideas", 'H', 2, 2, 6, 2}, Caso{"thee", 'F', 1, 2, 3, 1}}) {
    OracionDePrueba o;
    o.Palabra(c.palabra, {{.Letra = c.letra, .Subcategoria = c.subcategoria, .Genero = 2}});
    TRegGlobalIng* e = o.Estado();
    e->RanurasDeSujeto.PosicionDeSujeto.Llenar(-1);
    DeterminarPersonaYNumeroDelSujeto(nullptr, e, 0, c.numero, 2, c.numero, 0, 0, 0, 0);
    EXPECT_EQ(Persona(e, 0), c.persona) << c.palabra;
    EXPECT_EQ(e->RanurasDeSujeto.GeneroDeSujeto[0], c.genero) << c.palabra;
  }
}

// "the man and the woman": a masculine member makes the coordination
// masculine whichever member comes last; two feminine ones stay feminine, and
// a member of no gender (a number) leaves the gender to the others.
TEST(SubjectSlots, AMasculineMemberMakesTheCoordinationMasculine) {
  struct Caso {
    uint8_t primero;
    uint8_t segundo;
    uint8_t combinado;
  };
  for (const Caso& c : {Caso{1, 2, 1}, Caso{2, 1, 1}, Caso{2, 2, 2}, Caso{0, 2, 2}}) {
    OracionDePrueba o;
    o.Palabra("first", {{.Letra = 'H', .Subcategoria = 5, .Genero = c.primero}});
    o.Palabra("and", {{.Letra = 'B', .Subcategoria = 1}});
    o.Palabra("second", {{.Letra = 'H', .Subcategoria = 5, .Genero = c.segundo}});
    TRegGlobalIng* e = o.Estado();
    e->RanurasDeSujeto.PosicionDeSujeto.Llenar(-1);
    DeterminarPersonaYNumeroDelSujeto(nullptr, e, 0, 1, c.primero, 1, 0, 0, 0, 0);
    // Same slot, word 2 instead of 0, so this call merges with the one above. For {2, 1} the slot
    // holds 2 and then turns to 1; for {0, 2} the first call leaves no gender and the second gives
    // 2.
    DeterminarPersonaYNumeroDelSujeto(nullptr, e, 0, 1, c.segundo, 1, 2, 0, 2, 0);
    // Without this flag the read below would give the person of the last word alone, 3, instead of
    // 6.
    e->SujetoPlural = 1;
    uint8_t persona = 0;
    uint8_t genero = 0;
    int32_t inicio = 0;
    ObtenerDatosDeSujeto(e, persona, genero, 0, inicio);
    EXPECT_EQ(persona, 6) << int{c.primero} << int{c.segundo};
    EXPECT_EQ(genero, c.combinado) << int{c.primero} << int{c.segundo};
  }
}

TEST(SubjectSlots, ReadingASlotFollowsTheCoordinationFlag) {
  OracionDePrueba o;
  o.Palabra("she", {{.Letra = 'F', .Subcategoria = 1}});
  o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1}});
  TRegGlobalIng* e = o.Estado();
  e->RanurasDeSujeto.PosicionDeSujeto.Llenar(-1);
  Registrar(e, 0);
  Registrar(e, 1);
  uint8_t persona = 0;
  uint8_t genero = 0;
  int32_t inicio = 0;
  // A negative slot reads as slot 0. With the flag unset the two singular words do not add up, so
  // the person is 3.
  ObtenerDatosDeSujeto(e, persona, genero, -3, inicio);
  EXPECT_EQ(persona, 3) << "the last word recorded";
  EXPECT_EQ(inicio, 0);
  e->SujetoPlural = 1;
  ObtenerDatosDeSujeto(e, persona, genero, 0, inicio);
  EXPECT_EQ(persona, 6);
  // A slot past the end, unlike a negative one, gives person 0 and start -1.
  ObtenerDatosDeSujeto(e, persona, genero, 3, inicio);
  EXPECT_EQ(persona, 0);
  EXPECT_EQ(inicio, -1);
}

TEST(SubjectSlots, WordsOutOfRangeLeaveTheSlotAndReachTheTrace) {
  OracionDePrueba o;
  o.Palabra("dogs", {{.Letra = 'H', .Subcategoria = 5}});
  TRegGlobalIng* e = o.Estado();
  Registrar(e, 0, 2);
  // The trace goes to stderr, so it has to be on and captured before the two bad calls. It is
  // switched off again afterwards because the setting would outlast this test.
  ActivarTrazaDelMotor(true);
  testing::internal::CaptureStderr();
  Registrar(e, 9);
  // The words are in range here; the 4 is the argument rejected, and the trace has to name it.
  DeterminarPersonaYNumeroDelSujeto(nullptr, e, 0, 1, 0, 1, 0, 4, 0, 0);
  const std::string traza = testing::internal::GetCapturedStderr();
  ActivarTrazaDelMotor(false);
  EXPECT_NE(traza.find("Palabra fuera de rango"), std::string::npos);
  EXPECT_NE(traza.find("fuera de rango (4)"), std::string::npos);
  // The slot keeps every value: the last person the verb reads included.
  EXPECT_EQ(Persona(e, 0), 6);
  // Both rejected calls passed number 1. Had either been recorded, the alternate would hold 3 for
  // a singular noun instead of the 6 of "dogs".
  EXPECT_EQ(e->RanurasDeSujeto.PersonaDeSujetoAlterna[0], 6);
  EXPECT_EQ(e->RanurasDeSujeto.RasgoVerbalDeSujetoAlterno[0], 6);
  // Slots 3 and -1 do not exist. Nothing is checked after these calls: they only have to return
  // without touching memory outside the slots.
  DeterminarPersonaYNumeroDelSujeto(nullptr, e, 3, 1, 0, 1, 0, 0, 0, 0);
  DeterminarPersonaYNumeroDelSujeto(nullptr, e, -1, 1, 0, 1, 0, 0, 0, 0);
}

TEST(SubjectSlots, ClauseOfAPositionAndBackwardSearches) {
  OracionDePrueba o;
  for (const char* t : {"John", "'s", "very", "old", "and", "tired", "dog", "sleeps"}) {
    o.Palabra(t, {{.Letra = 'H'}});
  }
  TRegGlobalIng* e = o.Estado();
  const char* letras = "HFCABAHK";
  // The readings are all 'H', so the letters committed here are what tells the adjectives and the
  // verb apart.
  for (int32_t i = 0; i < 8; ++i) o.Confirmar(i, letras[i], 0);
  EXPECT_EQ(BuscarGenitivoAnterior(e, 6), 1);
  // The searches begin before the given word: "'s" at 1 does not find itself, nor does the
  // adjective "old" at 3 below.
  EXPECT_EQ(BuscarGenitivoAnterior(e, 1), -1);
  EXPECT_EQ(BuscarAdjetivoAnterior(e, 6), 5);
  // The search also leaves its result in PalabraAnterior, which a caller must expect to change.
  EXPECT_EQ(e->PalabraAnterior, 5);
  EXPECT_EQ(BuscarAdjetivoAnterior(e, 3), -1);
  PonerGeneroDeVerboSiguiente(e, 2, 2);
  // The verb is "sleeps" at 7, the first 'K' onward; the gender is written on its reading, not in
  // a subject slot.
  EXPECT_EQ(o.Sentido(7, 0).Genero, 2);

  e->ProfundidadDeClausula = 2;
  e->NivelesDeClausula[1] = {.InicioDeClausula = 0, .FinDeClausula = 3};
  e->NivelesDeClausula[2] = {.InicioDeClausula = 4, .FinDeClausula = kFinDeClausulaAbierta};
  EXPECT_EQ(BuscarClausulaDePosicion(e, 2), 1);
  // Position 60 is far past the eight words, but an open clause has no upper bound.
  EXPECT_EQ(BuscarClausulaDePosicion(e, 60), 2) << "an open clause";
  // Depth 500 is far beyond the two levels filled in; the lookup has to answer -1 rather than
  // follow it.
  e->ProfundidadDeClausula = 500;
  EXPECT_EQ(BuscarClausulaDePosicion(e, -4), -1);
}

TEST(SubjectSlots, AVerbAfterTheSubject) {
  OracionDePrueba o;
  o.Palabra("he", {{.Letra = 'F'}});
  o.Palabra("runs", {{.Letra = 'K', .Persona = 3}, {.Letra = 'H', .Numero = 2}});
  o.Palabra("fast", {{.Letra = 'C'}});
  TRegGlobalIng* e = o.Estado();
  // The position given is the subject's, and the word after it is tested. Nothing is committed, so
  // all its readings count: "runs" passes with number 1 as a verb of person 3.
  EXPECT_TRUE(PuedeSerVerboTrasSujeto(nullptr, e, 0, 1, 0));
  EXPECT_TRUE(PuedeSerVerboTrasSujeto(nullptr, e, 0, 2, 0)) << "the noun reading agrees";
  // From word 1 the next word is "fast", whose one reading is 'C'.
  EXPECT_FALSE(PuedeSerVerboTrasSujeto(nullptr, e, 1, 1, 0)) << "no verb reading";
}

}  // namespace
}  // namespace parlino
