/*
 * Checks rules that record facts about a clause in the shared state: verb slots, checkpoints, and
 * the marks left by greeting, noun adjunct, predicate, comparative, pronoun and adjective rules.
 * Each test calls one rule directly, so whatever state it depends on is set by hand first. Many
 * cases check a refusal, where the outputs must keep their earlier values: 255 in MarcaDeOrden
 * means the sense was not marked, and -1 means an empty verb slot or an unset frame position.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

// Copies the slots into a std::array so that one comparison covers all four in order.
std::array<int32_t, 4> Ranuras(const TablaAcotada<int32_t, 4>& t) {
  return {t.v[0], t.v[1], t.v[2], t.v[3]};
}

// The current slots move as a block to the previous ones, and the clause verb starts a new block
// with three empty slots. Only one earlier block is kept: the second call replaces 5, 6, 7, 8 with
// 9, -1, -1, -1, so an extra call loses the verbs saved before.
TEST(EnglishRuleBookkeeping, SavingThePreviousVerbTwiceLeavesOnlyTheClauseVerb) {
  OracionDePrueba o;
  TRegGlobalIng* e = o.Estado();
  e->VerbosActuales.v = {5, 6, 7, 8};
  e->VerboDeClausula = 9;
  GuardarVerboAnterior(e);
  EXPECT_EQ(Ranuras(e->VerbosPrevios), (std::array<int32_t, 4>{5, 6, 7, 8}));
  EXPECT_EQ(Ranuras(e->VerbosActuales), (std::array<int32_t, 4>{9, -1, -1, -1}));
  GuardarVerboAnterior(e);
  EXPECT_EQ(Ranuras(e->VerbosPrevios), (std::array<int32_t, 4>{9, -1, -1, -1}));
}

// "... that he wanted to think about going": each later verb of a
// subordinate clause takes the free slot its preposition decides.
TEST(EnglishRuleBookkeeping, SecondaryVerbsFillTheirSlotsOnlyInsideASubordinateClause) {
  OracionDePrueba o;
  o.Palabra("thought", {{.Letra = 'K', .Traduccion = "pensar en"}});
  o.Palabra("going", {{.Letra = 'M'}});
  o.Palabra("wanted", {{.Letra = 'K', .Traduccion = "querer"}});
  o.Palabra("sing", {{.Letra = 'K'}});
  // Commits every word on sense 0, so that the preceding verb has a chosen translation, such as
  // "pensar en", for the rule to consult.
  for (int32_t w = 0; w < 4; ++w) o.Confirmar(w, o.Sentido(w, 0).Letra(), 0);
  TRegGlobalIng* e = o.Estado();
  e->VerbosActuales.v = {0, -1, -1, -1};
  e->VerboDeClausula = 2;
  GuardarVerboSecundario(e, 3);
  EXPECT_EQ(Ranuras(e->VerbosActuales), (std::array<int32_t, 4>{0, -1, -1, -1}))
      << "outside a subordinate clause";

  e->DentroDeSubordinada = 1;
  // The rows run in order on one state, so each expected result is the starting point of the next
  // row. In the third row the preposition comes from the translation "pensar en", as the flag is
  // 0. In the last row slots 2 and 3 hold 1 and 3: the 3 moves down over the 1, and the new verb 1
  // takes slot 3, giving 0, 3, 3, 1.
  const struct {
    int32_t verbo, anterior;
    uint8_t preposicion;
    std::array<int32_t, 4> ranuras;
  } pasos[] = {
      {3, 2, 0, {0, 3, -1, -1}},   // querer: no preposition, second slot
      {3, 2, 0, {0, 3, -1, -1}},   // the second slot is taken: nothing
      {1, 0, 0, {0, 3, 1, -1}},    // "pensar en": third slot
      {3, 2, 1, {0, 3, 1, 3}},     // after a preposition: fourth slot
      {1, 2, 1, {0, 3, 3, 1}},     // both taken: the old fourth moves to the third
  };
  for (const auto& p : pasos) {
    e->VerboDeClausula = p.anterior;
    e->PreposicionTrasSujeto = p.preposicion;
    GuardarVerboSecundario(e, p.verbo);
    EXPECT_EQ(Ranuras(e->VerbosActuales), p.ranuras) << p.verbo << " after " << p.anterior;
  }
}

TEST(EnglishRuleBookkeeping, CopyingACheckpointIsDeepAndIgnoresSlotsOutsideTheTable) {
  OracionDePrueba o;
  TRegGlobalIng* e = o.Estado();
  TPuntoDeControl& uno = e->PuntosDeControl[1];
  uno.PalabraActual = 4;
  uno.LetrasAsignadas[3] = 'H';
  // An entry far into the table shows that the copy is not limited to the few words at the start.
  uno.AcepcionElegida[120] = 2;
  uno.MarcoDeClausula.Tipo = 20;
  CopiarPuntoDeControl(e, 1, 2);
  // Changing the source after the copy shows that the two checkpoints share no storage; slot 2
  // must keep 'H' and 2.
  uno.LetrasAsignadas[3] = 'K';
  uno.AcepcionElegida[120] = 7;
  const TPuntoDeControl& dos = e->PuntosDeControl[2];
  EXPECT_EQ(dos.PalabraActual, 4);
  EXPECT_EQ(dos.LetrasAsignadas[3], 'H');
  EXPECT_EQ(dos.AcepcionElegida[120], 2);
  EXPECT_EQ(dos.MarcoDeClausula.Tipo, 20);

  // kPuntosDeControl is one past the last slot. A bad destination or a bad source makes the call
  // do nothing, so slot 2 still holds the 4 from the valid copy.
  CopiarPuntoDeControl(e, 1, kPuntosDeControl);
  CopiarPuntoDeControl(e, -1, 2);
  CopiarPuntoDeControl(e, kPuntosDeControl, 2);
  EXPECT_EQ(e->PuntosDeControl[2].PalabraActual, 4) << "a slot outside the table is no source";
}

TEST(EnglishRuleBookkeeping, HelloMarksAKinshipNounButHandlesAnyNounPhrase) {
  const struct {
    const char* nombre;
    bool marca;
  } casos[] = {{"aunt", true}, {"John", false}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("Hello", {{.Letra = 'D', .Traduccion = "hola"}});
    o.Palabra(c.nombre, {{.Letra = 'H', .Subcategoria = uint8_t(c.marca ? 1 : 5)}});
    if (c.marca) o.Palabra("Mary", {{.Letra = 'H', .Subcategoria = 5}});
    o.Palabra("!", {{.Letra = ','}});
    EXPECT_TRUE(AnalizarSaludoHello(nullptr, o.Estado(), 0)) << c.nombre;
    // The return value and the mark are separate: "John" is handled too, yet only "aunt" receives
    // mark 0.
    EXPECT_EQ(o.Sentido(1, 0).MarcaDeOrden, c.marca ? 0 : 255) << c.nombre;
  }
  // Another word with the same letter 'D' is refused, and the noun after it stays unmarked.
  OracionDePrueba o;
  o.Palabra("Goodbye", {{.Letra = 'D'}});
  o.Palabra("aunt", {{.Letra = 'H', .Subcategoria = 1}});
  EXPECT_FALSE(AnalizarSaludoHello(nullptr, o.Estado(), 0));
  EXPECT_EQ(o.Sentido(1, 0).MarcaDeOrden, 255);
}

// "the computer shops": "computer" modifies the head; a singular head
// whose plural type is not 2 takes no adjunct, nor does a head that itself
// continues the run of such nouns.
TEST(EnglishRuleBookkeeping, NounAdjunctsNeedAPluralOrUncountableHead) {
  // The first row passes because the head is plural, the second because a singular head has plural
  // type 2. The next two are singular with types 0 and 3. The last is plural but shares
  // subcategory 6 with "computer", so it counts as part of the run and not as its head.
  const struct {
    uint8_t numero, tipoPlural, subcategoria;
    bool marca;
  } casos[] = {{2, 0, 2, true}, {1, 2, 2, true}, {1, 0, 2, false}, {1, 3, 2, false},
               {2, 0, 6, false}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("computer", {{.Letra = 'H', .Subcategoria = 6, .Numero = 1}});
    o.Palabra("shops", {{.Letra = 'H', .Subcategoria = c.subcategoria, .Numero = c.numero,
                         .Ajustar = [&c](TRegAcepcion& r) {
                           r.NumeroConcordancia = c.numero;
                           r.TipoPlural = c.tipoPlural;
                         }}});
    TRegGlobalIng* e = o.Estado();
    EXPECT_EQ(MarcarSustantivoAdjunto(nullptr, e, 2, 3), c.marca) << int(c.numero);
    EXPECT_EQ(o.Sentido(2, 0).MarcaDeOrden, c.marca ? 1 : 255);
    // On success the frame of clause level 0 records position 1, the index of "computer", while
    // the mark goes on the head at word 2.
    EXPECT_EQ(e->NivelesDeClausula[0].MarcoDeClausula.Posicion, c.marca ? 1 : -1);
  }
}

TEST(EnglishRuleBookkeeping, APredicateWithoutAPhraseLeavesTheStateAlone) {
  OracionDePrueba o;
  o.Palabra("it", {{.Letra = 'F'}});
  o.Palabra("is", {{.Letra = 'K'}});
  o.Palabra("ran", {{.Letra = 'K', .Tiempo = 3}});
  TRegGlobalIng* e = o.Estado();
  // The 7 here and the -5 below are arbitrary starting values that expose any write. Since a
  // result of 0 leaves the output argument untouched, a caller must test the result before using
  // it.
  e->PosicionFinDePredicado = 7;
  int32_t fin = -5;
  EXPECT_EQ(BuscarFinDePredicado(nullptr, e, 1, fin), 0);
  EXPECT_EQ(fin, -5);
  EXPECT_EQ(e->PosicionFinDePredicado, 7);
}

// "more cats than", "more water than": the head's noun class against the
// class the word asks for chooses "que" or "de".
TEST(EnglishRuleBookkeeping, TheHeadClassChoosesDeOrQue) {
  // "de" is chosen when the head's class is strictly below the one needed: 1 against 3 gives "de",
  // while an equal 3 against 3 gives "que". Tiempo changes along with the text, to 1 for "que" and
  // 0 for "de".
  const struct {
    uint8_t requerida, subcategoriaDelNucleo;
    const char* texto;
    uint8_t tiempo;
  } casos[] = {
      {1, 1, "que", 1},  // needs 3, head class 3
      {1, 3, "de", 0},   // needs 3, head class 1
      {4, 9, "que", 1},  // needs 0; an unknown class (255) is never below
      {0, 6, "que", 1},  // no requirement: needs 4, head class 4 is not below
      {0, 3, "de", 0},   // no requirement: needs 4, head class 1
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    auto compuesto = [&c](TRegAcepcion& r) {
      r.TipoDeCompuesto = 10;
      r.ClaseDeNombreRequerida = c.requerida;
    };
    // Only the first sense carries the compound type and the required class; the second has the
    // same translation and serves as the control.
    o.Palabra("more", {{.Letra = 'A', .Traduccion = "m\xe1s", .Ajustar = compuesto},
                       {.Letra = 'C', .Traduccion = "m\xe1s"}});
    o.Palabra("cats", {{.Letra = 'H', .Subcategoria = c.subcategoriaDelNucleo, .Numero = 2}});
    o.Palabra("than", {{.Letra = 'B', .Traduccion = "que"}});
    ElegirDeOQueTrasPalabra(nullptr, o.Estado());
    EXPECT_STREQ(o.Sentido(0, 0).TextoPrevio.Data, c.texto)
        << int(c.requerida) << "/" << int(c.subcategoriaDelNucleo);
    EXPECT_EQ(o.Sentido(0, 0).Tiempo, c.tiempo);
    // Text that was never set may have a null pointer, which EXPECT_STREQ treats as different from
    // "", so it is mapped to an empty string first.
    EXPECT_STREQ(o.Sentido(0, 1).TextoPrevio.Data == nullptr ? "" : o.Sentido(0, 1).TextoPrevio.Data,
                 "")
        << "a sense of another kind keeps its text";
  }
}

TEST(EnglishRuleBookkeeping, AClauseOpeningPronounWaitsAsTheSubject) {
  const struct {
    const char* siguiente;
    char letra;
    bool aislado;
  } casos[] = {{"came", 'K', false}, {".", ',', true}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("who", {{.Letra = 'F', .Subcategoria = 9}});
    o.Palabra(c.siguiente, {{.Letra = c.letra}});
    TRegGlobalIng* e = o.Estado();
    // Set beforehand so that the 0 expected below proves that the rule clears it.
    e->PreposicionAntesDeSujeto = 1;
    PrepararPronombreDeClausula(nullptr, e, 0);
    EXPECT_EQ(e->LetraPendiente, 'F');
    EXPECT_EQ(e->SujetoSubordinado, 1);
    EXPECT_EQ(e->OrdenInvertidoPendiente, 1);
    EXPECT_EQ(e->PreposicionAntesDeSujeto, 0);
    // A verb after "who" leaves it unisolated; punctuation sets both the entry for its word and
    // the flag for the whole sentence.
    EXPECT_EQ(e->PronombreAislado[0], c.aislado ? 1 : 0) << c.siguiente;
    EXPECT_EQ(e->HayPronombreAislado, c.aislado ? 1 : 0) << c.siguiente;
  }
}

TEST(EnglishRuleBookkeeping, AnAdjectiveSeriesClosedByAndBeforeANounIsCoordinated) {
  OracionDePrueba o;
  o.Palabra("red", {{.Letra = 'A', .Subcategoria = 11}});
  o.Palabra("and", {{.Letra = 'B', .Subcategoria = 1}});
  o.Palabra("blue", {{.Letra = 'A', .Subcategoria = 1}});
  o.Palabra("cars", {{.Letra = 'H', .Numero = 2}});
  TRegGlobalIng* e = o.Estado();
  // The starting 5 must be overwritten with 0, the index of the first adjective in the series.
  int32_t inicio = 5;
  BuscarAdjetivosCoordinados(nullptr, e, 0, inicio);
  EXPECT_EQ(inicio, 0);
  EXPECT_EQ(e->AdjetivosCoordinados, 1);
  EXPECT_EQ(e->SerieCoordinada, 1);
  // The members count as equal although their subcategories are 11 and 1.
  EXPECT_EQ(e->MiembrosIguales, 1);
}

}  // namespace
}  // namespace parlino
