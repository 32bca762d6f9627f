// Verb reading tests and the preference between two verb readings.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

// Checks how a verb reading is picked for a word: first the pairwise preference of
// PreferirLecturaVerbal, then the functions that scan a word's readings or test an expression slot
// against subject, person, kind and tense. Tests build a sentence word by word, and words and
// readings are addressed by their index in the order they were added. The scanning functions
// answer with a bool, leave the chosen index in the state's LecturaSeleccionada (255 when they
// refuse) and hand back person and verb-group mark through references. That state lives as long as
// the sentence, so a step that decides a word or edits a reading affects the calls after it.
TEST(VerbReadingPreference, HaberUnderPatternTypeTwoPrefersTheDefectiveReading) {
  prueba::OracionEspanolaDePrueba o;
  // Two readings alike except for Subcategoria, 1 at index 0 and 3 at index 1, so the answers
  // below turn on the subcategory.
  o.Palabra("hay", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "haber", .Tiempo = 1, .Persona = 3},
                    {.Letra = 'J', .Subcategoria = 3, .Espanol = "haber", .Tiempo = 1, .Persona = 3}});
  TContextoDePreferencia x;
  x.TipoDeClausula = 2;
  // The arguments after the word are the candidate and then the current reading. Here candidate 1
  // (subcategory 3) displaces 0, and the swapped call must fail, or the result would depend on the
  // order of the readings.
  EXPECT_TRUE(PreferirLecturaVerbal(o.Estado(), 0, 1, 0, x));
  EXPECT_FALSE(PreferirLecturaVerbal(o.Estado(), 0, 0, 1, x));
  // 255 in the current place means no reading yet. Reading 0 has just lost to 1 and is still
  // accepted, so a scan can start from 255 and take its first candidate.
  EXPECT_TRUE(PreferirLecturaVerbal(o.Estado(), 0, 0, 255, x)) << "nothing selected yet";
}

TEST(VerbReadingPreference, ScoresDecideAndATieKeepsTheCurrentReading) {
  prueba::OracionEspanolaDePrueba o;
  // These readings differ in their English alone, so a score that separates indexes 0 and 1 must
  // come from the text "go to" against "go for".
  auto conPreposicion = [](const char* ingles) {
    return prueba::LecturaDePrueba{.Letra = 'J', .Subcategoria = 9, .Espanol = "ir a", .Ingles = ingles,
                                   .Tiempo = 1, .Persona = 3};
  };
  o.Palabra("va", {conPreposicion("go to"), conPreposicion("go for"),
                   {.Letra = 'J', .Subcategoria = 9, .Espanol = "ir", .Ingles = "go", .Tiempo = 1, .Persona = 3}});
  TContextoDePreferencia x;
  // A tie shows as false in both directions: a candidate has to score strictly higher to displace
  // the current reading.
  EXPECT_FALSE(PreferirLecturaVerbal(o.Estado(), 0, 1, 0, x)) << "a tie";
  EXPECT_FALSE(PreferirLecturaVerbal(o.Estado(), 0, 0, 1, x)) << "a tie";
  x.TipoDeClausula = 30;  // a prepositional complement counts, " to" adds 5
  // Under type 30 the order becomes 0, 1, 2: "go to" beats "go for" through its " to", and "go
  // for" still beats the plain "go", whose Spanish "ir" carries no preposition.
  EXPECT_TRUE(PreferirLecturaVerbal(o.Estado(), 0, 0, 1, x));
  EXPECT_FALSE(PreferirLecturaVerbal(o.Estado(), 0, 1, 0, x));
  EXPECT_TRUE(PreferirLecturaVerbal(o.Estado(), 0, 1, 2, x));
  // An imperative gives way unless the imperative is asked.
  o.Lectura(0, 2).TiempoVerbal = 9;
  // The type leaves 30, under which reading 1 already beat reading 2, so that the imperative just
  // set on reading 2 is what the next answers turn on.
  x.TipoDeClausula = 0;
  EXPECT_TRUE(PreferirLecturaVerbal(o.Estado(), 0, 1, 2, x));
  // The tense asked for now equals the tense of reading 2 (9), so the imperative no longer gives
  // way and stays as the current reading.
  x.TiempoPedido = 9;
  EXPECT_FALSE(PreferirLecturaVerbal(o.Estado(), 0, 1, 2, x));
}

// "quiero a mi madre": the personal "a" before a person takes the record
// whose object is a person ("love"); a thing, an object without the "a",
// or two records alike leave the choice to the scores (a tie keeps "want").
TEST(VerbReadingPreference, ThePersonalABeforeAPersonTakesTheRecordForPersons) {
  prueba::OracionEspanolaDePrueba o;
  // Reading 0 is "want" and reading 1 is "love". They share subcategory, tense and person, and the
  // Genero of 3 on "love" marks the object it is meant for.
  o.Palabra("quiero", {{.Letra = 'J', .Subcategoria = 5, .Espanol = "querer", .Ingles = "want", .Tiempo = 1,
                        .Persona = 1},
                       {.Letra = 'J', .Subcategoria = 5, .Espanol = "querer", .Ingles = "love", .Tiempo = 1,
                        .Persona = 1, .Genero = 3}});
  o.Palabra("a", {{.Letra = 'G', .Espanol = "a", .Ingles = "to"}});
  // conA says whether the object gets the leaf for "a", tipoSemantico is 3 for a person and 1 for
  // a thing, and amar tells whether "love" must displace "want".
  struct Caso {
    const char* nombre;
    uint8_t tipoDeFrase;
    bool conA;
    uint8_t tipoSemantico;
    bool amar;
  };
  // The first two rows show that either node type for the "a" phrase will do. The third keeps the
  // "a" but makes the object a thing, and the fourth keeps the person but drops the "a": one
  // condition missing is enough to lose the preference.
  for (const Caso& c : {Caso{"a mi madre", nodo::kFrasePronominal, true, 3, true},
                        Caso{"a mi madre, once marked", nodo::kAConFraseNominal, true, 3, true},
                        Caso{"a la casa", nodo::kFrasePronominal, true, 1, false},
                        Caso{"mi madre", nodo::kFraseNominal, false, 3, false}}) {
    SCOPED_TRACE(c.nombre);
    // The object is built anew for each row. The context declared below holds a bare pointer to
    // it, so objeto has to outlive x, which the order of the declarations ensures.
    TNodoPropio objeto(o.Estado(), CrearNodo(o.Estado(), c.tipoDeFrase, 0));
    // The leaf points at word 1, the "a" added above, with its reading 0, so the preposition is
    // found through the tree and not merely from the neighbouring words.
    if (c.conA) AgregarHijo(objeto.get(), CrearHojaDePalabra(o.Estado(), nodo::kPreposicion, 1, 0));
    objeto.get()->TipoSemantico = c.tipoSemantico;
    TContextoDePreferencia x;
    x.TipoDeClausula = 2;
    x.Objeto = objeto.get();
    EXPECT_EQ(PreferirLecturaVerbal(o.Estado(), 0, 1, 0, x), c.amar);
    // "want" does not displace "love" in these rows. Where amar is false both directions answer
    // false, which makes those rows ties and not wins for "want".
    EXPECT_FALSE(PreferirLecturaVerbal(o.Estado(), 0, 0, 1, x));
  }
  // This edit comes after the loop because the rows there need reading 0 without the restriction.
  // With Genero 3 on both records, the same "a" and person no longer separate them.
  o.Lectura(0, 0).Genero = 3;  // both records for persons: nothing to choose
  TNodoPropio objeto(o.Estado(), CrearNodo(o.Estado(), nodo::kFrasePronominal, 0));
  AgregarHijo(objeto.get(), CrearHojaDePalabra(o.Estado(), nodo::kPreposicion, 1, 0));
  objeto.get()->TipoSemantico = 3;
  TContextoDePreferencia x;
  x.Objeto = objeto.get();
  EXPECT_FALSE(PreferirLecturaVerbal(o.Estado(), 0, 1, 0, x));
}

// The early answers and the scores, each on a pair of readings of one word:
// is reading 0 preferred to reading 1?
TEST(VerbReadingPreference, EarlyAnswersAndScores) {
  using Ajuste = std::function<void(TLecturaEsp&)>;
  // candidata adjusts reading 0, actual adjusts reading 1, and contexto fills in the request.
  // prefiere is the expected answer to whether 0 displaces 1.
  struct Caso {
    const char* nombre;
    Ajuste candidata;
    Ajuste actual;
    std::function<void(TContextoDePreferencia&)> contexto;
    bool prefiere;
  };
  // Leaves a reading as the loop below builds it, so a row using it for one side shows the effect
  // of the other side's change alone.
  auto nada = [](TLecturaEsp&) {};
  // Neighbouring rows often differ in one field to mark where a rule stops. With type 22, Clitico1
  // 3 and number 2 the candidate wins; with SeNoPronominal added to the same reading it does not.
  // Likewise SegundoRasgoDeTraduccion 6 wins in type 28 but not in type 26.
  const Caso casos[] = {
      {"types 20-21: a defective third person", [](TLecturaEsp& l) { l.Subcategoria = 3; }, nada,
       [](TContextoDePreferencia& x) { x.TipoDeClausula = 20; }, true},
      {"types 20-24: the translation number 2 with a clitic",
       [](TLecturaEsp& l) { l.Clitico1 = 3; l.NumeroDeTraduccion = 2; }, nada,
       [](TContextoDePreferencia& x) { x.TipoDeClausula = 22; }, true},
      {"types 20-24: an impersonal \"se\" names nobody told (\"se dice que\")",
       [](TLecturaEsp& l) { l.Clitico1 = 3; l.NumeroDeTraduccion = 2; l.SeNoPronominal = 1; }, nada,
       [](TContextoDePreferencia& x) { x.TipoDeClausula = 22; }, false},
      {"types 20-24: the current reading's number 2", [](TLecturaEsp& l) { l.Clitico1 = 3; },
       [](TLecturaEsp& l) { l.NumeroDeTraduccion = 2; }, [](TContextoDePreferencia& x) { x.TipoDeClausula = 22; },
       false},
      {"other types: a lone person clitic (\"me dijo el secreto\") takes number 2",
       [](TLecturaEsp& l) { l.Clitico1 = 1; l.NumeroDeTraduccion = 2; }, nada,
       [](TContextoDePreferencia& x) { x.TipoDeClausula = 11; }, true},
      {"other types: \"lo\" is the thing said, not the person told",
       [](TLecturaEsp& l) { l.Clitico1 = 8; l.NumeroDeTraduccion = 2; }, nada,
       [](TContextoDePreferencia& x) { x.TipoDeClausula = 11; }, false},
      {"other types: \"me lo\" keeps the current reading (\"said it to me\")",
       [](TLecturaEsp& l) { l.Clitico1 = 1; l.Clitico2 = 8; l.NumeroDeTraduccion = 2; }, nada,
       [](TContextoDePreferencia& x) { x.TipoDeClausula = 11; }, false},
      {"a transitive reading wanted", [](TLecturaEsp& l) { l.Subcategoria = 1; }, nada,
       [](TContextoDePreferencia& x) { x.SubcategoriaBuscada = 1; }, true},
      {"the object's type admitted", [](TLecturaEsp& l) { l.Subcategoria = 1; l.Genero = 3; },
       [](TLecturaEsp& l) { l.Subcategoria = 1; l.Genero = 5; }, [](TContextoDePreferencia& x) { x.TipoDeObjeto = 3; },
       true},
      {"the subject field equal against another group", [](TLecturaEsp& l) { l.CampoTematico = 3; },
       [](TLecturaEsp& l) { l.CampoTematico = 10; }, [](TContextoDePreferencia& x) { x.CampoDeSujeto = 3; }, true},
      {"no subject field against another group: both count as another group",
       [](TLecturaEsp& l) { l.CampoTematico = 0; }, [](TLecturaEsp& l) { l.CampoTematico = 10; },
       [](TContextoDePreferencia& x) { x.CampoDeSujeto = 3; }, false},
      {"the pronominal preference", [](TLecturaEsp& l) { l.SePronominal = 1; }, nada,
       [](TContextoDePreferencia& x) { x.PreferenciaPronominal = true; }, true},
      {"a pronominal headword", [](TLecturaEsp& l) { l.EsPronominal = 1; }, nada, [](TContextoDePreferencia&) {},
       true},
      {"a pronominal headword in types 25-37", [](TLecturaEsp& l) { l.EsPronominal = 1; }, nada,
       [](TContextoDePreferencia& x) { x.TipoDeClausula = 30; }, false},
      {"types 27, 28, 35, 37: an English verb taking a bare infinitive (\"me hizo llorar\": made)",
       [](TLecturaEsp& l) { l.SegundoRasgoDeTraduccion = 6; }, nada,
       [](TContextoDePreferencia& x) { x.TipoDeClausula = 28; }, true},
      {"types 27, 28, 35, 37: \"let\" as well", [](TLecturaEsp& l) { l.SegundoRasgoDeTraduccion = 7; }, nada,
       [](TContextoDePreferencia& x) { x.TipoDeClausula = 37; }, true},
      {"other types 25-37 keep the current reading (\"quiero comer\")",
       [](TLecturaEsp& l) { l.SegundoRasgoDeTraduccion = 6; }, nada,
       [](TContextoDePreferencia& x) { x.TipoDeClausula = 26; }, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    prueba::OracionEspanolaDePrueba o;
    // Before the adjustments the readings differ just in the headword. In the row on the object's
    // type, for example, Genero becomes 3 and 5 against a TipoDeObjeto of 3, so the candidate fits
    // the object and the current reading does not.
    o.Palabra("x", {{.Letra = 'J', .Subcategoria = 9, .Espanol = "a", .Tiempo = 1, .Persona = 3, .Ajustar = c.candidata},
                    {.Letra = 'J', .Subcategoria = 9, .Espanol = "b", .Tiempo = 1, .Persona = 3, .Ajustar = c.actual}});
    TContextoDePreferencia x;
    // The context starts from its defaults and a row sets at most one field, so an answer can be
    // traced to that field and to the adjusted readings.
    c.contexto(x);
    // False here covers a tie as well as a loss: either way the current reading 1 is kept.
    EXPECT_EQ(PreferirLecturaVerbal(o.Estado(), 0, 0, 1, x), c.prefiere);
  }
}

TEST(VerbReadingTests, AnImperativeExtendedByAPronominalReadingIsSkipped) {
  prueba::OracionEspanolaDePrueba o;
  // Index 0 is the imperative of "ir", index 1 the same imperative as the pronominal "irse", and
  // index 2 the present of "ver".
  o.Palabra("ve", {{.Letra = 'J', .Subcategoria = 9, .Espanol = "ir", .Tiempo = 9, .Persona = 2},
                   {.Letra = 'J', .Subcategoria = 9, .Espanol = "irse", .Tiempo = 9, .Persona = 2,
                    .Ajustar = [](TLecturaEsp& l) { l.EsPronominal = 1; }},
                   {.Letra = 'J', .Subcategoria = 1, .Espanol = "ver", .Tiempo = 1, .Persona = 3}});
  uint8_t persona = 0;
  // Starts at a value the function should not leave behind, so the check for 0 further down proves
  // that marca was written.
  uint8_t marca = 9;
  // The last number is the tense asked for: 9 asks for the imperative, while -1 in the later calls
  // accepts finite tenses other than the imperative.
  ASSERT_TRUE(PuedeSerVerboConcordante(nullptr, o.Estado(), 0, nullptr, 0, persona, marca, false, false, 0,
                                       false, 9, false));
  EXPECT_EQ(o.Estado()->LecturaSeleccionada, 1);
  // The person comes from the selected reading, since no subject node was passed.
  EXPECT_EQ(persona, 2);
  EXPECT_EQ(marca, 0);
  // Any finite tense: the present of ver; an imperative is never taken unasked.
  ASSERT_TRUE(PuedeSerVerboConcordante(nullptr, o.Estado(), 0, nullptr, 0, persona, marca, false, false, 0,
                                       false, -1, false));
  EXPECT_EQ(o.Estado()->LecturaSeleccionada, 2);
  // Kind 2 (intransitive and the like) leaves only the imperatives.
  EXPECT_FALSE(PuedeSerVerboConcordante(nullptr, o.Estado(), 0, nullptr, 2, persona, marca, false, false, 0,
                                        false, -1, false));
  // A refusal writes 255 over the 2 left by the call before, so a caller cannot mistake an old
  // selection for a new one. Reading 2 fails on its subcategory 1, and the other two fit the kind
  // but are imperatives nobody asked for.
  EXPECT_EQ(o.Estado()->LecturaSeleccionada, 255);
  // A word decided with another letter is no verb.
  o.Decidir(0, 'H', 0);
  // The word was decided as a noun just before this, and the step stands last because the decision
  // holds for later calls on this sentence.
  EXPECT_FALSE(PuedeSerVerboConcordante(nullptr, o.Estado(), 0, nullptr, 0, persona, marca, false, false, 0,
                                        false, -1, false));
}

TEST(VerbReadingTests, ReadingsAgainstPersonAndRestriction) {
  prueba::OracionEspanolaDePrueba o;
  // hablaba: first and third person alike; its subject must be a person.
  o.Palabra("hablaba", {{.Letra = 'J', .Subcategoria = 9, .Espanol = "hablar", .Tiempo = 2, .Persona = 1,
                         .Genero = 3}});
  // The arguments after the reading are person, semantic type of the subject, and kind. The
  // reading is stored with person 1 and passes for 3 because the imperfect has one form for both.
  EXPECT_TRUE(LecturaCumpleTipoPersonaYRestriccion(o.Estado(), 0, 0, 3, 3, 2));
  EXPECT_FALSE(LecturaCumpleTipoPersonaYRestriccion(o.Estado(), 0, 0, 3, 1, 2)) << "a thing does not speak";
  // Kind 1 wants a transitive reading, and this one has subcategory 9. Kind 2 in the call above
  // accepts it with the same person and type.
  EXPECT_FALSE(LecturaCumpleTipoPersonaYRestriccion(o.Estado(), 0, 0, 3, 3, 1)) << "not transitive";
  // The sharing of forms covers persons 1 and 3 and goes no further: person 4 is refused.
  EXPECT_FALSE(LecturaCumpleTipoPersonaYRestriccion(o.Estado(), 0, 0, 4, 3, 2));
  int32_t lectura = 0;
  // This variant gets no reading index. It searches the word's readings and writes the one found
  // into lectura.
  EXPECT_TRUE(PuedeSerVerboConPersonaYRestriccion(nullptr, o.Estado(), 0, lectura, 3, 3));
  EXPECT_EQ(lectura, 0);
  EXPECT_FALSE(PuedeSerVerboConPersonaYRestriccion(nullptr, o.Estado(), 0, lectura, 5, 3));
  // The failed search replaces the 0 found before with 255, the same mark for no reading that
  // LecturaSeleccionada uses.
  EXPECT_EQ(lectura, 255);
  // The two calls differ in the bool near the end alone. With it set, this one-word reading is
  // refused.
  EXPECT_TRUE(LecturaVerbalCumpleTipo(nullptr, o.Estado(), 0, 0, 3, 3, 0, false, 0));
  EXPECT_FALSE(LecturaVerbalCumpleTipo(nullptr, o.Estado(), 0, 0, 3, 3, 0, true, 0));
}

// An impersonal verb (subcategory 10) has no subject: the phrase after
// "llueve" is its complement ("llueve mucho" was "much rains"), while any
// other verb agrees with it.
TEST(VerbReadingTests, AnImpersonalVerbTakesNoSubject) {
  // 10 and 11 give readings that are otherwise identical, so a different answer can only come from
  // the impersonal subcategory.
  for (const uint8_t sub : {uint8_t{10}, uint8_t{11}}) {
    SCOPED_TRACE(sub);
    prueba::OracionEspanolaDePrueba o;
    o.Palabra("llueve", {{.Letra = 'J', .Subcategoria = sub, .Espanol = "llover", .Tiempo = 1, .Persona = 3}});
    o.Palabra("mucho", {{.Letra = 'F', .Espanol = "mucho"}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* frase = prueba::Con(e, nodo::kFraseNominal, {prueba::Hoja(e, nodo::kPronombre, 1)});
    // The phrase has the verb's own person, 3. The refusal for subcategory 10 therefore cannot be
    // a failed agreement.
    frase->Persona = 3;
    uint8_t persona = 0;
    uint8_t marca = 0;
    // Without a subject both subcategories pass, which shows that the impersonal verb is refused
    // for the phrase and not for itself.
    EXPECT_TRUE(PuedeSerVerboConcordante(nullptr, e, 0, nullptr, 0, persona, marca, false, false, 0, false, -1,
                                         false));
    EXPECT_EQ(PuedeSerVerboConcordante(nullptr, e, 0, frase, 0, persona, marca, false, false, 0, false, -1, false),
              sub != 10);
    // The best-reading choice gets its subject through the request instead of an argument, and
    // must reach the same verdict as the direct test.
    TPeticionDeVerbo q;
    q.Sujeto = frase;
    EXPECT_EQ(ElegirVerboConcordante(nullptr, e, 0, q, persona, marca), sub != 10);
    // The phrase was never hung under a root, so it is released by itself, and only after the last
    // call that reads it through q.
    LiberarListaDeNodos(e, frase);
  }
}

TEST(VerbReadingTests, ExpressionSlotsAgainstKindPersonAndRestriction) {
  prueba::OracionEspanolaDePrueba o;
  o.Palabra("echa", {{.Letra = 'J', .Espanol = "echar", .Tiempo = 1, .Persona = 3}});
  TRegGlobalEsp* e = o.Estado();
  // Fills a slot of the state's expression table by hand in place of a dictionary search. The
  // reference it returns lets a caller change one more field, as is done for slot 3.
  auto ranura = [&](int32_t i, uint8_t sub, uint8_t rasgo, uint8_t genero, int32_t alcance,
                    const char* texto) -> TExpresionCandidataEsp& {
    TExpresionCandidataEsp& c = e->Expresiones[i];
    c.Subcategoria = sub;
    c.Rasgos[0] = rasgo;
    c.Genero = genero;
    c.Persona = 3;
    c.Tiempo = 1;
    // Alcance counts the words after the first: "echar de menos" has three words and gets 2,
    // "echar a" has two and gets 1. The rows below match it against longitud.
    c.Alcance = alcance;
    c.TextoEspanol.AssignPChar(texto);
    return c;
  };
  // "echar de menos": intransitive-like (9), a person's verb; "echar a": 2,
  // anything as subject; slot 3 was found for another word's reading.
  ranura(1, 9, 0, 3, 2, "echar de menos");
  ranura(2, 2, 0, 0, 1, "echar a");
  // Slot 3 repeats slot 2 except for LecturaVerbal, so its refusal below is a matter of which
  // reading it belongs to.
  ranura(3, 2, 0, 0, 1, "echar a").LecturaVerbal = 4;
  // Slots are counted from 1 here: with a count of 3, slot 3 is still looked at and slot 4 lies
  // beyond the end.
  e->NumeroDeExpresiones = 3;
  struct Caso {
    const char* caso;
    int32_t longitud;
    uint8_t persona, tipo, clase;
    int32_t ranura;
    bool cumple;
  };
  // The first row fits slot 1, and the next four change one argument of it at a time: length 2 to
  // 1, type 3 to 1, person 3 to 4, kind 2 to 1. The remaining rows turn to slots 2, 3 and 4.
  for (const Caso& c : {
           Caso{"fits", 2, 3, 3, 2, 1, true},
           Caso{"another length", 1, 3, 3, 2, 1, false},
           Caso{"a thing as a person's subject", 2, 3, 1, 2, 1, false},
           Caso{"another person", 2, 4, 3, 2, 1, false},
           Caso{"not transitive", 2, 3, 3, 1, 1, false},
           Caso{"transitive, any subject", 1, 3, 1, 1, 2, true},
           Caso{"ends in a preposition", 1, 3, 3, 5, 2, true},
           Caso{"another word's slot", 1, 3, 3, 1, 3, false},
           Caso{"past the count", 1, 3, 3, 1, 4, false},
       }) {
    EXPECT_EQ(RanuraCumpleTipoPersonaYRestriccion(nullptr, e, c.longitud, c.persona, c.tipo, c.clase, 0,
                                                  c.ranura, 1),
              c.cumple)
        << c.caso;
  }
  // Set after the loop because it changes slot 2. The call below repeats the row "ends in a
  // preposition", which passed, and the indicator alone turns it into a refusal.
  e->Expresiones[2].IndicadoresEspanoles[5] = 1;
  EXPECT_FALSE(RanuraCumpleTipoPersonaYRestriccion(nullptr, e, 1, 3, 3, 5, 0, 2, 1));

  // The restriction alone, by kind 0 any, 1 below 8, 2 above 7 or 5.
  EXPECT_TRUE(RanuraCumpleRestriccion(e, 3, 0, 0, 1));
  // Slot 1 wants a person (Genero 3), so a subject of type 1 fails even under kind 0, which puts
  // no demand on the subcategory.
  EXPECT_FALSE(RanuraCumpleRestriccion(e, 1, 0, 0, 1));
  // Slot 1 has subcategory 9: not below 8 as kind 1 wants, but above 7 as kind 2 wants, so the
  // answer flips between this line and the next.
  EXPECT_FALSE(RanuraCumpleRestriccion(e, 3, 1, 0, 1));
  EXPECT_TRUE(RanuraCumpleRestriccion(e, 3, 2, 0, 1));
  EXPECT_FALSE(RanuraCumpleRestriccion(e, 3, 3, 0, 1));
  // Slot 2 has Genero 0, which admits a thing, and its subcategory 2 is below 8. Slot 3 has the
  // same values and still fails in the next line through its LecturaVerbal.
  EXPECT_TRUE(RanuraCumpleRestriccion(e, 1, 1, 0, 2));
  EXPECT_FALSE(RanuraCumpleRestriccion(e, 1, 1, 0, 3));
}

// Kind 4 on a slot: an expression whose own last word can be a noun of
// feeling governs a "que" clause; the word after the expression does not
// count. The number byte is the translation's number (byte 106).
TEST(VerbReadingTests, AnExpressionSlotGovernsAQueClauseByItsOwnLastWord) {
  prueba::OracionEspanolaDePrueba o;
  o.Palabra("tiene", {{.Letra = 'J', .Espanol = "tener", .Tiempo = 1, .Persona = 3}});
  o.Palabra("miedo", {{.Letra = 'H', .Subcategoria = 3}});
  o.Palabra("a", {{.Letra = 'G'}});
  o.Palabra("entender", {{.Letra = 'J', .Tiempo = 0}});
  o.Palabra("deseo", {{.Letra = 'H', .Subcategoria = 3}});
  TRegGlobalEsp* e = o.Estado();
  // Rewrites slot 1 for each row. Assigning a fresh TExpresionCandidataEsp first keeps bytes of
  // the previous row, such as a number 3, from leaking into the next.
  auto ranura = [&](const char* texto, int32_t palabras, uint8_t numero, uint8_t clase) {
    TExpresionCandidataEsp& c = e->Expresiones[1];
    c = TExpresionCandidataEsp();
    c.Subcategoria = 1;
    c.Persona = 3;
    c.Tiempo = 1;
    c.Alcance = palabras - 1;
    c.Palabras = palabras;
    // The last two rows put the same 3 into one of these two bytes in turn. Only
    // SegundaClaseInglesa makes the expression govern the clause.
    c.SegundaClaseInglesa = numero;
    c.ClaseInglesa = clase;
    c.TextoEspanol.AssignPChar(texto);
    e->NumeroDeExpresiones = 1;
  };
  struct Caso {
    const char* caso;
    const char* texto;
    int32_t palabras, continuacion;
    uint8_t numero, clase;
    bool rige;
  };
  // The rows fit a continuacion that is the position of the expression's second word, so its last
  // word stands at continuacion + palabras - 2. For "tener miedo" that is 1 + 2 - 2 = 1, the noun
  // "miedo". For "tener a entender" it is 2 + 3 - 2 = 3, the verb "entender"; looking one word too
  // far would find "deseo" at 4 and wrongly accept. A single word has no continuation and passes
  // -1.
  for (const Caso& c : {
           Caso{"ends in a noun of feeling", "tener miedo", 2, 1, 0, 0, true},
           Caso{"ends in a verb, a noun of feeling after it", "tener a entender", 3, 2, 0, 0, false},
           Caso{"one word, translation number 3", "temor", 1, -1, 3, 0, true},
           Caso{"one word, byte 105 at 3", "temor", 1, -1, 0, 3, false},
       }) {
    ranura(c.texto, c.palabras, c.numero, c.clase);
    // The length passed is palabras - 1, the same value stored in Alcance, so the length cannot be
    // the cause of a refusal here.
    EXPECT_EQ(RanuraCumpleTipoPersonaYRestriccion(nullptr, e, c.palabras - 1, 3, 0, 4, 0, 1, c.continuacion),
              c.rige)
        << c.caso;
  }
}

TEST(VerbReadingTests, ChoosingTheBestVerbReading) {
  prueba::OracionEspanolaDePrueba o;
  // Indexes 0 and 1 differ in subcategory alone, 5 against 9, and index 2 is the imperative with
  // person 2.
  o.Palabra("anda", {{.Letra = 'J', .Subcategoria = 5, .Espanol = "andar", .Tiempo = 1, .Persona = 3},
                     {.Letra = 'J', .Subcategoria = 9, .Espanol = "andar", .Tiempo = 1, .Persona = 3},
                     {.Letra = 'J', .Subcategoria = 9, .Espanol = "andar", .Tiempo = 9, .Persona = 2}});
  uint8_t persona = 0;
  uint8_t marca = 0;
  TPeticionDeVerbo q;
  ASSERT_TRUE(ElegirVerboConcordante(nullptr, o.Estado(), 0, q, persona, marca));
  EXPECT_EQ(o.Estado()->LecturaSeleccionada, 1) << "a reading of subcategory 5 gives way";
  EXPECT_EQ(persona, 3);
  // Asking for tense 9 leaves the imperative as the one reading that fits, although reading 1 won
  // without that request.
  q.Tiempo = 9;
  ASSERT_TRUE(ElegirVerboConcordante(nullptr, o.Estado(), 0, q, persona, marca));
  EXPECT_EQ(o.Estado()->LecturaSeleccionada, 2);
  // The tense goes back to unrestricted so that the refusal comes from Multipalabra: none of the
  // three readings spans more than one word.
  q.Tiempo = -1;
  q.Multipalabra = true;
  EXPECT_FALSE(ElegirVerboConcordante(nullptr, o.Estado(), 0, q, persona, marca));
}

// A reading of subcategory 5 gives way to another reading of its own verb
// ("alegro": alegrarse), not to another verb of the same form ("creo").
TEST(VerbReadingTests, ASubcategory5ReadingGivesWayOnlyWithinItsOwnVerb) {
  struct Caso {
    const char* otro;
    int32_t elegida;
  };
  // "creerse" counts as the same verb as "creer" and takes over with index 1. "crear" is another
  // verb, and "creer en", with its preposition, does not count either, so both leave the
  // subcategory 5 reading selected.
  for (const Caso& c : {Caso{"crear", 0}, Caso{"creerse", 1}, Caso{"creer en", 0}}) {
    SCOPED_TRACE(c.otro);
    prueba::OracionEspanolaDePrueba o;
    o.Palabra("creo", {{.Letra = 'J', .Subcategoria = 5, .Espanol = "creer", .Tiempo = 1, .Persona = 1},
                       {.Letra = 'J', .Subcategoria = 8, .Espanol = c.otro, .Tiempo = 1, .Persona = 1}});
    uint8_t persona = 0;
    uint8_t marca = 0;
    TPeticionDeVerbo q;
    ASSERT_TRUE(ElegirVerboConcordante(nullptr, o.Estado(), 0, q, persona, marca));
    EXPECT_EQ(o.Estado()->LecturaSeleccionada, c.elegida);
    // Runs the direct test on the same word, since both ways of selecting a reading have to apply
    // the rule alike.
    ASSERT_TRUE(PuedeSerVerboConcordante(nullptr, o.Estado(), 0, nullptr, 0, persona, marca, false, false, 0,
                                         false, -1, false));
    EXPECT_EQ(o.Estado()->LecturaSeleccionada, c.elegida);
  }
}

TEST(VerbReadingTests, OpinionVerbsWithQue) {
  prueba::OracionEspanolaDePrueba o;
  // The pairs show what decides. "esperar" passes as "hope" and fails as "wait", so the English
  // matters. "decir" as "tell" fails bare and passes with Clitico1 8. "creer que" passes with the
  // "que" in its own headword.
  o.Palabra("x", {{.Letra = 'J', .Espanol = "esperar", .Ingles = "hope"},
                  {.Letra = 'J', .Espanol = "esperar", .Ingles = "wait"},
                  {.Letra = 'J', .Espanol = "decir", .Ingles = "tell"},
                  {.Letra = 'J', .Espanol = "decir", .Ingles = "tell", .Ajustar = [](TLecturaEsp& l) { l.Clitico1 = 8; }},
                  {.Letra = 'J', .Espanol = "creer que", .Ingles = "believe"},
                  {.Letra = 'J', .Espanol = "permitir", .Ingles = "allow"}});
  const bool esperados[] = {true, false, false, true, true, false};
  for (int32_t r = 0; r < 6; ++r) EXPECT_EQ(EsVerboDeOpinionConQue(nullptr, o.Estado(), 0, r), esperados[r]) << r;
  // Index 5 is "permitir" and index 0 is "esperar", both from the list above.
  EXPECT_TRUE(EsPermitirAutorizarOSalir(o.Estado(), 0, 5));
  EXPECT_FALSE(EsPermitirAutorizarOSalir(o.Estado(), 0, 0));
}

TEST(VerbReadingTests, TextsEndingInAPrepositionOrQue) {
  // "pensar EN" is here to show that upper and lower case count the same.
  for (const char* t : {"ir a", "pensar EN", "tratar de", "antes que", "trabajar para"})
    EXPECT_TRUE(TextoTerminaEnPreposicionOQue(t)) << t;
  // The ending needs a word before it: "que", " que" and " a" are refused although they consist of
  // the very words looked for, while "antes que" above passes.
  for (const char* t : {" a", "que", " que", "ir", "casa"}) EXPECT_FALSE(TextoTerminaEnPreposicionOQue(t)) << t;
}


TEST(VerbReadingPreference, TheExpressionsCombinationsScoreAVerbWithOneClitic) {
  prueba::OracionEspanolaDePrueba o;
  // Builds readings with the same clitic and a single code in Combinacion1, so the code is the one
  // thing that tells them apart.
  auto conLista = [](uint8_t codigo) {
    return prueba::LecturaDePrueba{.Letra = 'J', .Subcategoria = 1, .Espanol = "comer", .Tiempo = 1,
                                   .Persona = 3, .Ajustar = [codigo](TLecturaEsp& l) {
                                     l.Clitico1 = 3;
                                     l.Combinacion1 = {codigo};
                                   }};
  };
  o.Palabra("lo come", {conLista(32), conLista(99)});
  // The word at index 1 stands for the expression. Its Combinacion2 holds 32, which matches the
  // code of reading 0 and not the 99 of reading 1.
  o.Palabra("pan", {{.Letra = 'H', .Ajustar = [](TLecturaEsp& l) { l.Combinacion2 = {32}; }}});
  TContextoDePreferencia x;
  x.TipoDeClausula = 2;
  EXPECT_FALSE(PreferirLecturaVerbal(o.Estado(), 0, 0, 1, x)) << "no expression: a tie";
  // The context now names word 1 and its reading 0 as the expression. With them set, the shared
  // code 32 breaks the tie of the call above in favour of reading 0.
  x.PosicionDeExpresion = 1;
  x.ValorDeExpresion = 0;
  EXPECT_TRUE(PreferirLecturaVerbal(o.Estado(), 0, 0, 1, x));
  EXPECT_FALSE(PreferirLecturaVerbal(o.Estado(), 0, 1, 0, x));
}

// The verb tests keep a word's first verb readings in place and the rest
// apart: a word with more of them is judged through all of them.
TEST(VerbReadingTests, AWordWithManyVerbReadingsIsJudgedThroughAllOfThem) {
  prueba::OracionEspanolaDePrueba o;
  const prueba::LecturaDePrueba i{.Letra = 'J', .Subcategoria = 1, .Espanol = "comer", .Tiempo = 0,
                                  .Persona = 3};
  prueba::LecturaDePrueba f = i;
  f.Tiempo = 1;
  // Nineteen infinitives, which no finite test takes, then the present.
  o.Palabra("come", {i, i, i, i, i, i, i, i, i, i, i, i, i, i, i, i, i, i, i, f});
  uint8_t persona = 0;
  uint8_t marca = 0;
  ASSERT_TRUE(PuedeSerVerboConcordante(nullptr, o.Estado(), 0, nullptr, 0, persona, marca, false, false, 0,
                                       false, -1, false));
  // The nineteen infinitives fill indexes 0 to 18, so the present is at 19. A scan that stopped at
  // the readings kept in place would miss it and answer 255.
  EXPECT_EQ(o.Estado()->LecturaSeleccionada, 19);
  TPeticionDeVerbo q;
  // The best-reading choice scans separately from the direct test, so it is checked on the long
  // list too.
  ASSERT_TRUE(ElegirVerboConcordante(nullptr, o.Estado(), 0, q, persona, marca));
  EXPECT_EQ(o.Estado()->LecturaSeleccionada, 19);
}

TEST(VerbReadingTests, UnderTheExpressionPreferenceAVerbGroupReadingPasses) {
  prueba::OracionEspanolaDePrueba o;
  // A noun expression over the word turns the preference on: the one-word
  // verb reading is refused, the verb-group reading (mark set) stays.
  o.Palabra("ha comido", {{.Letra = 'H', .Espanol = "ha comido algo", .PalabrasExtra = 1},
                          {.Letra = 'J', .Subcategoria = 1, .Espanol = "comer", .Tiempo = 1, .Persona = 3},
                          {.Letra = 'J', .Subcategoria = 1, .Espanol = "comer", .Tiempo = 10, .Persona = 3,
                           .Ajustar = [](TLecturaEsp& l) { l.MarcaDeVerbo = 1; }}});
  uint8_t persona = 0;
  uint8_t marca = 0;
  ASSERT_TRUE(PuedeSerVerboConcordante(nullptr, o.Estado(), 0, nullptr, 0, persona, marca, false, false, 0,
                                       false, -1, false));
  // Index 1 agrees with the same person and would come first in the list, so the answer 2 shows
  // that the preference has refused it.
  EXPECT_EQ(o.Estado()->LecturaSeleccionada, 2);
  // The mark handed back is the MarcaDeVerbo of the selected reading; in the test with "ve" above
  // the same argument comes back as 0.
  EXPECT_EQ(marca, 1);
  TPeticionDeVerbo q;
  ASSERT_TRUE(ElegirVerboConcordante(nullptr, o.Estado(), 0, q, persona, marca));
  EXPECT_EQ(o.Estado()->LecturaSeleccionada, 2);
}

// A word whose verb forms start with neither p nor u meets no context veto,
// and its readings are gathered in one walk; forms starting with u go
// through the veto's walk ("usar" is never vetoed). Both walks answer alike.
TEST(VerbReadingTests, TheWalkWithoutVetoAnswersAsTheVetoWalk) {
  using Oracion = prueba::OracionEspanolaDePrueba;
  using prueba::LecturaDePrueba;
  const LecturaDePrueba nombre{.Letra = 'H', .Espanol = "x"};
  // A noun reading with an extra word is what turns the expression preference on in the cases
  // below.
  const LecturaDePrueba expresionNominal{.Letra = 'H', .Espanol = "x y", .PalabrasExtra = 1};
  const LecturaDePrueba deshecha{.Letra = 'H', .Espanol = "x", .Ajustar = [](TLecturaEsp& l) { l.ExpresionDeshecha = 1; }};
  // It also spans an extra word, but as an adjective with tense 20 it must not turn the preference
  // on.
  const LecturaDePrueba participio{.Letra = 'A', .Espanol = "x y", .Tiempo = 20, .PalabrasExtra = 1};
  // A verb reading of the form f: tense, person, words spanned, verb-group mark.
  auto v = [](const std::string& f, uint8_t tiempo, uint8_t persona, uint8_t longitud = 0, uint8_t marca = 0) {
    // The form is a parameter because the whole table is run twice, with "comer" and with "usar",
    // and must otherwise hold identical readings.
    return LecturaDePrueba{.Letra = 'J', .Subcategoria = 9, .Espanol = f, .Tiempo = tiempo, .Persona = persona,
                           .PalabrasExtra = longitud,
                           .Ajustar = [marca](TLecturaEsp& l) { l.MarcaDeVerbo = marca; }};
  };
  using Palabra = std::function<int32_t(Oracion&, const std::string&)>;
  // Each entry adds its own word and returns that word's position, which the loop passes on to the
  // verb test.
  const struct {
    const char* nombre;
    Palabra palabra;
  } casos[] = {
      {"no verb reading", [&](Oracion& o, const std::string&) { return o.Palabra("x", {nombre}); }},
      {"one verb reading among others",
       [&](Oracion& o, const std::string& f) { return o.Palabra("x", {nombre, v(f, 1, 3), participio}); }},
      {"the preference keeps the verb-group and multi-word readings",
       [&](Oracion& o, const std::string& f) {
         // With the preference on, index 1 is the plain reading to be refused, index 2 stays for
         // its verb-group mark and index 3 for its extra word.
         return o.Palabra("x", {expresionNominal, v(f, 1, 3), v(f, 1, 3, 0, 1), v(f, 1, 3, 1)});
       }},
      {"the preference and no verb reading it keeps",
       [&](Oracion& o, const std::string& f) { return o.Palabra("x", {expresionNominal, v(f, 1, 3), v(f, 2, 3)}); }},
      {"an undone expression refuses the multi-word reading",
       [&](Oracion& o, const std::string& f) { return o.Palabra("x", {deshecha, v(f, 1, 3, 1), v(f, 1, 3)}); }},
      {"a participle adjective expression turns no preference on",
       [&](Oracion& o, const std::string& f) { return o.Palabra("x", {participio, v(f, 1, 3)}); }},
      {"a subjunctive, an imperative and a plural",
       [&](Oracion& o, const std::string& f) { return o.Palabra("x", {v(f, 6, 3), v(f, 9, 2), v(f, 1, 6)}); }},
      {"more readings than kept in place", [&](Oracion& o, const std::string& f) {
         const LecturaDePrueba i = v(f, 0, 3);
         // The finite readings stand behind a long run of infinitives, plural before singular, so
         // that a subject of person 6 or 3 has to pick a different one from the far end.
         return o.Palabra("x", {i, i, i, i, i, i, i, i, i, i, i, i, i, i, i, i, i, i, v(f, 1, 6), v(f, 1, 3)});
       }},
  };
  struct Respuesta {
    bool puede = false;
    uint8_t seleccionada = 0;
    uint8_t persona = 0;
    uint8_t marca = 0;
    // The defaulted comparison covers the four fields, so a field added to Respuesta joins the
    // check by itself.
    bool operator==(const Respuesta&) const = default;
  };
  for (const auto& c : casos) {
    // 0 stands for no subject at all, in which case a null node is passed. 3 and 6 test agreement
    // with a singular and a plural subject.
    for (const uint8_t personaDelSujeto : {0, 3, 6}) {
      Respuesta respuestas[2];
      // The first form takes the single walk and the second, starting with u, the walk with the
      // veto.
      const char* formas[2] = {"comer", "usar"};
      for (int k = 0; k < 2; ++k) {
        // A new sentence for each form keeps the selection left by the first walk out of the
        // second.
        Oracion o;
        const int32_t w = c.palabra(o, formas[k]);
        TNodoEsp* sujeto = nullptr;
        if (personaDelSujeto != 0) {
          sujeto = CrearNodo(o.Estado(), nodo::kFraseNominal, 0);
          sujeto->Persona = personaDelSujeto;
        }
        Respuesta& r = respuestas[k];
        r.puede = PuedeSerVerboConcordante(nullptr, o.Estado(), w, sujeto, 0, r.persona, r.marca, true, false, 0,
                                           false, -1, false);
        // The selection has to be copied out here, since the sentence that holds it ends with this
        // round of the loop.
        r.seleccionada = o.Estado()->LecturaSeleccionada;
        LiberarListaDeNodos(o.Estado(), sujeto);
      }
      EXPECT_EQ(respuestas[0], respuestas[1]) << c.nombre << ", subject person " << int{personaDelSujeto};
      // Ties the bool to the selection: true goes with an index and false with 255. Checking the
      // first answer is enough once the two are known to be equal.
      EXPECT_EQ(respuestas[0].puede, respuestas[0].seleccionada != 255) << c.nombre;
    }
  }
}

TEST(VerbReadingTests, DecidedWordsByKindAndTense) {
  prueba::OracionEspanolaDePrueba o;
  o.Palabra("parece", {{.Letra = 'J', .Subcategoria = 6, .Espanol = "parecer", .Tiempo = 1, .Persona = 3}});
  o.Palabra("es", {{.Letra = 'J', .Subcategoria = 6, .Espanol = "ser", .Tiempo = 1, .Persona = 3}});
  o.Palabra("comer", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "comer", .Tiempo = 0}});
  uint8_t persona = 0;
  uint8_t marca = 0;
  auto puede = [&](int32_t p, uint8_t clase) {
    return PuedeSerVerboConcordante(nullptr, o.Estado(), p, nullptr, clase, persona, marca, false, false, 0,
                                    false, -1, false);
  };
  // Kind 4 on a decided word: a ser-like verb of subcategory 6 passes, "ser"
  // itself does not.
  o.Decidir(0, 'J', 0);
  o.Decidir(1, 'J', 0);
  EXPECT_TRUE(puede(0, 4));
  EXPECT_FALSE(puede(1, 4));
  // The decided "ser" passes under kind 1, so the refusal just above is due to kind 4 and not to
  // the word having been decided.
  EXPECT_TRUE(puede(1, 1));
  // The best-reading choice takes an infinitive only for an undecided word
  // asked for one.
  TPeticionDeVerbo q;
  q.Tiempo = 0;
  // The infinitive at word 2 is accepted while undecided. The same request after Decidir fails, so
  // the order of these steps is the point of the check.
  EXPECT_TRUE(ElegirVerboConcordante(nullptr, o.Estado(), 2, q, persona, marca));
  o.Decidir(2, 'J', 0);
  EXPECT_FALSE(ElegirVerboConcordante(nullptr, o.Estado(), 2, q, persona, marca));
}

TEST(VerbReadingTests, ASubjectHeadedByTodosBindsOnlyTheBestReadingChoice) {
  prueba::OracionEspanolaDePrueba o;
  o.Palabra("todos", {{.Letra = 'F', .Espanol = "todos"}});
  o.Palabra("come", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "comer", .Tiempo = 1, .Persona = 3}});
  TNodoEsp* sujeto = prueba::Con(o.Estado(), nodo::kFraseNominal, {prueba::Hoja(o.Estado(), nodo::kPronombre, 0)});
  // Plural on purpose: person 6 cannot agree with the verb's person 3, so a function that heeds
  // this subject has to refuse.
  sujeto->Persona = 6;
  uint8_t persona = 0;
  uint8_t marca = 0;
  EXPECT_TRUE(PuedeSerVerboConcordante(nullptr, o.Estado(), 1, sujeto, 0, persona, marca, false, false, 0, false,
                                       -1, false));
  EXPECT_EQ(persona, 3) << "no subject: the reading's person";
  TPeticionDeVerbo q;
  q.Sujeto = sujeto;
  // The best-reading choice does hold the verb to the plural subject, so the same word that has
  // just passed is refused.
  EXPECT_FALSE(ElegirVerboConcordante(nullptr, o.Estado(), 1, q, persona, marca));
  LiberarListaDeNodos(o.Estado(), sujeto);
}

}  // namespace
}  // namespace parlino
