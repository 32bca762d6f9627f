/*
 * Checks how a verb's multiword expressions are gathered from the dictionary, pruned, chosen and
 * finally written into the sentence. A search fills a one-based list in the sentence state and
 * records the length it found there; filters, removals and choosers work on that same list and
 * length, and applying an expression spends them. The search tests read a real fixture dictionary,
 * while the later ones fill the list by hand and mostly pass a null dictionary context. Because
 * the list, its count and its current length are separate fields of shared state, many checks look
 * at how they stand together after a call. Positions are word indexes from 0, and -1 stands for no
 * position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/RegistroPalabra.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/phrases/ApplyVerbExpression.h"
#include "qtxpro/engine/english_spanish/phrases/CandidateVerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// The Spanish and English texts of the candidates, in order.
std::vector<std::string> Candidatas(const TRegGlobalIng* e) {
  std::vector<std::string> v;
  // Slot 0 is not part of the list: the first candidate is at 1 and the count is also the index of
  // the last one, so the bound is inclusive.
  for (int32_t n = 1; n <= e->NumeroDeExpresiones; ++n) {
    const TExpresionCandidata& x = e->ExpresionesCandidatas[n];
    v.push_back(std::string(TextoDe(x.TextoIngles)) + "=" + TextoDe(x.TextoEspanol) + "/" +
                std::to_string(x.Longitud));
  }
  return v;
}

// Gives the search tests an open dictionary and two helpers: one builds a verb sense tied to its
// real dictionary entry, the other lays out a sentence and runs the search from its verb. A test
// that adds several expression senses or checks joined words builds its sentence itself and uses
// only the first helper.
class VerbExpressionSearch : public ::testing::Test {
 protected:
  // A verb sense read from the dictionary entry of `base` that starts
  // expressions, as the lexical analysis would make it.
  AcepcionDePrueba Verbo(const char* base, uint8_t persona, uint8_t tiempo) {
    const TRegistroPalabra r = prueba::EntradaInglesa(ctx(), base, &TRegistroPalabra::Rasgo6);
    // The value is copied out of the entry and captured by value because the adjusting function
    // runs when the word is added to the sentence, after this function has returned and its local
    // entry is gone.
    const uint8_t clase = r.Rasgo6;
    return {.Letra = 'K',
            .Tiempo = tiempo,
            .Persona = persona,
            .Ingles = base,
            .PosicionInglesa = r.Posicion,
            .Ajustar = [clase](TRegAcepcion& s) { s.AtributoIngles6 = clase; }};
  }
  // Words: a subject, the verb, then the rest, each with one sense of the
  // letter given; the parse stands at the verb.
  int32_t Buscar(OracionDePrueba& o, const char* sujeto, const AcepcionDePrueba& verbo,
                 const char* token, std::initializer_list<std::pair<const char*, char>> resto) {
    o.Palabra(sujeto, {{.Letra = 'F'}});
    // The subject takes index 0, so the verb lands at 1 and the search begins at 2, the first word
    // that could continue an expression.
    const int32_t v = o.Palabra(token, {verbo});
    for (const auto& [t, letra] : resto) o.Palabra(t, {{.Letra = letra}});
    o.Estado()->PalabraActual = v;
    return BuscarExpresionVerbal(ctx(), o.Estado(), v, v + 1);
  }
  TArchivosDiccionario* ctx() { return d_.Contexto(); }

  prueba::DiccionarioDePrueba d_;
};

TEST_F(VerbExpressionSearch, PossessivesAndReflexivesAreGeneralisedOnlyWhenTheyAgree) {
  ASSERT_TRUE(d_.Abierto());
  const struct {
    const char* sujeto;
    const char* base;
    const char* token;
    uint8_t persona, tiempo;
    std::initializer_list<std::pair<const char*, char>> resto;
    int32_t longitud;
    std::vector<std::string> candidatas;
  } casos[] = {
      {"I", "make", "make", 1, 1, {{"up", 'C'}, {"my", 'A'}, {"mind", 'H'}}, 4,
       {"make up one's mind=decidirse/4"}},
      {"to", "make", "make", 0, 0, {{"up", 'C'}, {"your", 'A'}, {"mind", 'H'}}, 4,
       {"make up one's mind=decidirse/4"}},
      {"he", "make", "made", 3, 3, {{"up", 'C'}, {"their", 'A'}, {"mind", 'H'}}, 0, {}},
      {"he", "pride", "prides", 3, 1, {{"himself", 'F'}, {"on", 'G'}}, 3,
       {"pride oneself on=enorgullecerse de/3"}},
      {"they", "pride", "pride", 6, 1, {{"himself", 'F'}, {"on", 'G'}}, 0, {}},
      {"I", "take", "take", 1, 1, {{"care", 'H'}, {"of", 'G'}}, 3,
       {"take care=tener cuidado/2", "take care of=cuidar/3"}},
      // "take care about" is an entry no search offers.
      {"I", "take", "take", 1, 1, {{"care", 'H'}, {"about", 'G'}}, 2,
       {"take care=tener cuidado/2"}},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    const int32_t largo = Buscar(o, c.sujeto, Verbo(c.base, c.persona, c.tiempo), c.token, c.resto);
    SCOPED_TRACE(std::string(c.sujeto) + " " + c.token);
    EXPECT_EQ(largo, c.longitud);
    EXPECT_EQ(Candidatas(o.Estado()), c.candidatas);
    // The candidate rules prune and choose on this length, not on the caller's copy.
    EXPECT_EQ(o.Estado()->ValorExpresionesCandidatas, c.longitud);
    // This field holds the position of the verb searched, not a length; it is 1 in every row
    // because the subject is word 0.
    EXPECT_EQ(o.Estado()->ValorExpresionVerbal, 1);
    // The start position is checked only for expressions of two words or more, since a shorter
    // result does not set it.
    if (largo > 1) {
      EXPECT_EQ(o.Estado()->PosicionExpresionesCandidatas, 2);
    }
  }
}

// A skipped search returns 0 but leaves the old list in place, so a caller has to rely on the
// returned length and not on the candidate count. The verb position is still recorded, even when
// it is -1.
TEST_F(VerbExpressionSearch, SkippedSearchesKeepThePreviousCandidates) {
  const struct {
    const char* caso;
    int32_t verbo;
    void (*preparar)(TRegGlobalIng*);
  } casos[] = {
      {"no verb", -1, [](TRegGlobalIng*) {}},
      {"the be of a there-is clause", 1, [](TRegGlobalIng* e) { e->BeSinExpresion = 1; }},
      {"clause mode 2", 1, [](TRegGlobalIng* e) { e->ModoDeClausula = 2; }},
      {"a fixed literal reading", 1,
       [](TRegGlobalIng* e) { AcepcionDePalabra(e, 1, 0)->Registro().LecturaLiteral = 2; }},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("I", {{.Letra = 'F'}});
    o.Palabra("take", {Verbo("take", 1, 1)});
    o.Palabra("care", {{.Letra = 'H'}});
    TRegGlobalIng* e = o.Estado();
    // One candidate is planted by hand so that a search which cleared the list before deciding to
    // skip would show up as a count of 0.
    e->NumeroDeExpresiones = 1;
    e->ExpresionesCandidatas[1].TextoIngles.AssignPChar("previous");
    c.preparar(e);
    EXPECT_EQ(BuscarExpresionVerbal(ctx(), e, c.verbo, c.verbo + 1), 0) << c.caso;
    EXPECT_EQ(e->NumeroDeExpresiones, 1) << c.caso;
    EXPECT_EQ(e->ValorExpresionVerbal, c.verbo) << c.caso;
  }
}

TEST_F(VerbExpressionSearch, TheListHoldsThirtyCandidatesAndEachEntryOnce) {
  // The loop below calls this library function through its pointer directly, so the pointer has to
  // be checked before anything else.
  ASSERT_NE(DictionaryLibrary.LeerPosicion, nullptr);
  OracionDePrueba o;
  o.Palabra("x", {{.Letra = 'K'}});
  TRegGlobalIng* e = o.Estado();
  int32_t elegibles = 0;
  // The condition lets the loop go on until one entry more than the list can hold has been
  // offered: with a capacity of 30, the thirty-first eligible entry is the one that must be
  // refused.
  for (int32_t p = 1; p < 400 && elegibles <= kMaxExpresionesCandidatas; ++p) {
    TRegistroPalabra r;
    TRegistroPalabra traduccion;
    TRegistroPalabra* destino = &r;
    if (!DictionaryLibrary.LeerPosicion(ctx(), true, p, &destino) || r.Palabra[0] == '\0') break;
    // Entries without a usable translation are passed over and not counted, so that a refusal by
    // the registering call can only come from the limit or from a repeated entry.
    if (!SacarPrimeraTraduccionDeEntradaInglesa(ctx(), p, 9, traduccion, 1, 0)) continue;
    ++elegibles;
    TDatosDeCandidata d{.PosicionDeEntrada = p, .Longitud = 2, .TextoIngles = r.Palabra};
    EXPECT_EQ(RegistrarExpresionCandidata(ctx(), e, d), elegibles <= kMaxExpresionesCandidatas)
        << r.Palabra;
    // The repeat is tried after the first entry, while the list still has plenty of room, so the
    // refusal can only be due to the duplicate.
    if (elegibles == 1) {
      EXPECT_FALSE(RegistrarExpresionCandidata(ctx(), e, d)) << "twice";
    }
  }
  // Without this guard a small dictionary would end the loop early and the test would pass without
  // having reached the limit.
  ASSERT_GT(elegibles, kMaxExpresionesCandidatas) << "the fixture needs more translated entries";
  EXPECT_EQ(e->NumeroDeExpresiones, kMaxExpresionesCandidatas);
  // The slot just past the last candidate must still be zero: the refused entry may not be written
  // there even though the count stays right.
  EXPECT_EQ(e->ExpresionesCandidatas[kMaxExpresionesCandidatas + 1].PosicionDeEntrada, 0);
}

// A search that finds no expression of two words or more splits again the
// word after the verb that it joined to its multiword reading.
TEST_F(VerbExpressionSearch, ASearchWithoutAnExpressionSplitsTheWordsItJoined) {
  OracionDePrueba o;
  o.Palabra("I", {{.Letra = 'F'}});
  const int32_t v = o.Palabra("take", {Verbo("take", 1, 1)});
  // The second sense covers one extra word, "from", which is the join the search can make while it
  // looks for an expression. The search must leave neither the join in the list nor that longer
  // sense chosen.
  const int32_t c = o.Palabra("apart", {{.Letra = 'C', .Traduccion = "aparte"},
                                        {.Letra = 'G', .Traduccion = "aparte de", .PalabrasExtra = 1}});
  o.Palabra("from", {{.Letra = 'G', .Traduccion = "de"}});
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = v;
  EXPECT_LE(BuscarExpresionVerbal(ctx(), e, v, c), 1);
  EXPECT_EQ(e->NumeroDePalabrasUnidas, 0);
  EXPECT_EQ(ObtenerPalabrasExtraAcepcion(e, c, e->AcepcionElegida[c]), 0)
      << "apart reads as one word again";
}

// Right after the clause verb, a noun through which one of the verb's expressions goes on
// ("takes care") belongs to the expression; a noun that goes on none ("takes apples"), a
// word that cannot be a noun and a noun further on do not.
TEST_F(VerbExpressionSearch, ANounAfterTheClauseVerbMayGoOnItsExpression) {
  const struct {
    const char* palabra;
    char letra;
    int32_t distancia;
    bool esperado;
  } casos[] = {
      {"care", 'H', 1, true},
      {"apples", 'H', 1, false},
      {"care", 'C', 1, false},
      {"care", 'H', 2, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.palabra) + " " + c.letra + " " + std::to_string(c.distancia));
    OracionDePrueba o;
    o.Palabra("I", {{.Letra = 'F'}});
    const int32_t v = o.Palabra("take", {Verbo("take", 1, 1)});
    // The extra adverb moves the noun from right after the verb to two words after it, which alone
    // turns the expected answer for "care" from true to false.
    if (c.distancia == 2) o.Palabra("often", {{.Letra = 'C'}});
    const int32_t p = o.Palabra(c.palabra, {{.Letra = c.letra}});
    o.Palabra("of", {{.Letra = 'G', .Traduccion = "de"}});
    TRegGlobalIng* e = o.Estado();
    // Here the parse stands at the noun, not at the verb; the verb is found through the clause
    // verb field, so both have to be set before the call.
    e->PalabraActual = p;
    e->VerboDeClausula = v;
    EXPECT_EQ(SustantivoDeExpresionVerbal(ctx(), e, p), c.esperado);
  }
}

// The verb has a plain sense and a second one that the lexical analysis made for "take care". The
// search offers that second sense as a candidate without matching the words again, and takes its
// length from the sense itself.
TEST_F(VerbExpressionSearch, AnExpressionOfTheLexicalAnalysisOfOneWordCountsAsNone) {
  OracionDePrueba o;
  o.Palabra("I", {{.Letra = 'F'}});
  AcepcionDePrueba tomar = Verbo("take", 1, 1);
  AcepcionDePrueba cuidar = Verbo("take", 1, 1);
  cuidar.PalabrasExtra = 1;
  cuidar.Traduccion = "tener cuidado";
  cuidar.PosicionInglesa =
      prueba::EntradaInglesa(ctx(), "take care", &TRegistroPalabra::ParteDeLaOracion).Posicion;
  const int32_t v = o.Palabra("take", {tomar, cuidar});
  o.Palabra("care", {{.Letra = 'H'}});
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = v;
  // The plain sense holds the index of the expression sense, here 1; this link is how the search
  // gets from the one to the other.
  AcepcionDePalabra(e, v, 0)->Registro().ValorAuxiliar = 1;
  const struct {
    uint8_t longitud;
    // A stored length of 0 is raised to 1, and 1 stays 1; neither counts as an expression that
    // covers further words. Only 2 gives a start position.
    int32_t esperado;
  } casos[] = {{0, 1}, {1, 1}, {2, 2}};
  for (const auto& c : casos) {
    AcepcionDePalabra(e, v, 1)->Registro().DatoExpresion3 = c.longitud;
    // The position is reset on each round because all three rows share one sentence, and a value
    // left by one search would hide whether the next one set it.
    e->PosicionExpresionesCandidatas = -1;
    EXPECT_EQ(BuscarExpresionVerbal(ctx(), e, v, v + 1), c.esperado);
    // One candidate is expected after every round, so each search has to start the list afresh
    // instead of adding to what the previous one left.
    EXPECT_EQ(Candidatas(e), std::vector<std::string>{"take care=tener cuidado/" +
                                                      std::to_string(c.esperado)});
    EXPECT_EQ(e->PosicionExpresionesCandidatas, c.esperado > 1 ? v + 1 : -1);
  }
}

// Three candidates with translation subcategories 3, 1 and 10 go in. For a verb of person 1, 2, 4
// or 5 only the one with 1 remains; for persons 3 and 6, and for person 0, all three stay in their
// order.
TEST(VerbExpressions, PersonFilterDropsThirdPersonOnlyTranslations) {
  const struct {
    uint8_t persona;
    std::vector<uint8_t> quedan;
  } casos[] = {{1, {1}}, {2, {1}}, {4, {1}}, {5, {1}},
               {3, {3, 1, 10}}, {6, {3, 1, 10}}, {0, {3, 1, 10}}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("x", {{.Letra = 'K', .Persona = c.persona}});
    o.Confirmar(0, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 1;
    for (uint8_t s : {3, 1, 10}) {
      e->ExpresionesCandidatas[++e->NumeroDeExpresiones].SubcategoriaTraduccion = s;
    }
    e->ValorExpresionesCandidatas = 5;
    FiltrarExpresionesPorPersona(nullptr, e, 0);
    std::vector<uint8_t> quedan;
    for (int32_t n = 1; n <= e->NumeroDeExpresiones; ++n) {
      quedan.push_back(e->ExpresionesCandidatas[n].SubcategoriaTraduccion);
    }
    EXPECT_EQ(quedan, c.quedan) << int(c.persona);
  }
  // Whatever emptied the list, no candidate length is left behind.
  OracionDePrueba o;
  // The list is empty from the start here, so the filter has nothing to remove, yet it must still
  // clear the stale length 5; otherwise later steps would look for candidates of a length that no
  // longer exists.
  o.Palabra("x", {{.Letra = 'K', .Persona = 1}});
  o.Estado()->ValorExpresionesCandidatas = 5;
  FiltrarExpresionesPorPersona(nullptr, o.Estado(), 0);
  EXPECT_EQ(o.Estado()->ValorExpresionesCandidatas, 0);
}

// The text must end where a word of the entry ends. "take care" fails against "take cares" because
// a letter follows, while "one" passes against "one's" since the apostrophe is a boundary. Case is
// ignored and a hyphen matches a space, an empty text is a prefix, and a text longer than the
// entry is not.
TEST(VerbExpressions, PrefixStopsAtAWordBoundary) {
  const struct {
    const char* texto;
    const char* entrada;
    bool prefijo;
  } casos[] = {
      {"take care", "take care of", true},  {"take care", "take cares", false},
      {"take care", "take care", true},     {"one", "one's", true},
      {"well-", "well-known", true},        {"take care of", "take care", false},
      {"TAKE-care", "take care of", true},  {"", "take", true},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(EsPrefijoDeExpresion(c.texto, c.entrada), c.prefijo)
        << c.texto << " / " << c.entrada;
  }
}

TEST(VerbExpressions, UndoingJoinsMarksTheEntriesAfterTheLimit) {
  OracionDePrueba o;
  for (int32_t k = 0; k < 8; ++k) o.Palabra("w", {{.Letra = 'H'}});
  TRegGlobalIng* e = o.Estado();
  e->NumeroDePalabrasUnidas = 3;
  e->PalabrasUnidas[0] = 3;
  e->PalabrasUnidas[1] = 5;
  e->PalabrasUnidas[2] = 7;
  e->ValorExpresionesCandidatas = 4;
  // With limit 4, the join at position 3 stays and those at 5 and 7 become -1 in place. The count
  // stays 3, so code that walks the joins must expect -1 among them. The candidate length is left
  // alone.
  DeshacerUnionesDeExpresion(nullptr, e, 4);
  EXPECT_EQ(e->NumeroDePalabrasUnidas, 3);
  EXPECT_EQ(e->PalabrasUnidas[0], 3);
  EXPECT_EQ(e->PalabrasUnidas[1], -1);
  EXPECT_EQ(e->PalabrasUnidas[2], -1);
  EXPECT_EQ(e->ValorExpresionesCandidatas, 4);
  // A limit of -1 drops every join: the count itself goes to 0, and the candidate length is
  // cleared with it.
  DeshacerUnionesDeExpresion(nullptr, e, -1);
  EXPECT_EQ(e->NumeroDePalabrasUnidas, 0);
  EXPECT_EQ(e->ValorExpresionesCandidatas, 0);
}

// Candidates by length, subcategory, construction type, second attribute,
// English and Spanish text.
struct Candidata {
  int32_t longitud;
  uint8_t subcategoria = 1;
  uint8_t tipo = 0;
  uint8_t atributo2 = 0;
  const char* ingles = "x";
  const char* espanol = "x";
  uint8_t restriccion = 0;
  uint8_t atributo1 = 0;
};

// Replaces the list but writes only the fields named here. The entry position keeps its old value,
// and so does the current candidate length, so tests that need either one must set it after this
// call or check a function that recomputes it.
void Llenar(TRegGlobalIng* e, std::initializer_list<Candidata> lista) {
  e->NumeroDeExpresiones = 0;
  for (const Candidata& c : lista) {
    TExpresionCandidata& x = e->ExpresionesCandidatas[++e->NumeroDeExpresiones];
    x.Longitud = c.longitud;
    x.SubcategoriaTraduccion = c.subcategoria;
    x.TipoDeConstruccion = c.tipo;
    x.Atributo2 = c.atributo2;
    x.Atributo1 = c.atributo1;
    x.RestriccionDeComplemento = c.restriccion;
    x.TextoIngles.AssignPChar(c.ingles);
    x.TextoEspanol.AssignPChar(c.espanol);
  }
}

std::vector<int32_t> Longitudes(const TRegGlobalIng* e) {
  std::vector<int32_t> v;
  for (int32_t n = 1; n <= e->NumeroDeExpresiones; ++n) v.push_back(e->ExpresionesCandidatas[n].Longitud);
  return v;
}

TEST(CandidateVerbExpressions, SearchesFindTheFirstCandidateOfTheLength) {
  OracionDePrueba o;
  TRegGlobalIng* e = o.Estado();
  Llenar(e, {{.longitud = 2, .subcategoria = 9, .espanol = "cuidar de"},
             {.longitud = 3, .subcategoria = 5, .tipo = 2, .espanol = "ocuparse de"},
             {.longitud = 3, .subcategoria = 1, .tipo = 1, .atributo2 = 14, .espanol = "cuidar"},
             {.longitud = 3, .subcategoria = 10, .tipo = 2, .espanol = "bastar"}});
  // The start value -7 cannot be a candidate number, so it shows whether a search wrote to its out
  // argument.
  int32_t n = -7;
  EXPECT_FALSE(BuscarExpresionPorSubcategoria(e, 4, 5, n));
  EXPECT_EQ(n, -7) << "nothing found leaves the out argument";
  using Busqueda = bool (*)(TRegGlobalIng*, int32_t&);
  // The functions take different arguments, so each is wrapped in a lambda without captures, which
  // converts to one plain pointer type and lets a single table drive them. Three of the four
  // candidates have length 3, so the expected number shows which condition decided: "no
  // preposition, type 2" passes over number 2, "ocuparse de", and gives number 4, "bastar".
  const struct {
    const char* caso;
    Busqueda buscar;
    int32_t numero;
  } casos[] = {
      {"translation", [](TRegGlobalIng* x, int32_t& m) { return BuscarExpresionPorTraduccion(x, 3, "CUIDAR", m); }, 3},
      {"subcategory 5", [](TRegGlobalIng* x, int32_t& m) { return BuscarExpresionPorSubcategoria(x, 3, 5, m); }, 2},
      {"construction 1", [](TRegGlobalIng* x, int32_t& m) { return BuscarExpresionPorConstruccion(x, 3, 1, m); }, 3},
      {"construction 2, object group", [](TRegGlobalIng* x, int32_t& m) { return BuscarExpresionPorConstruccionYGrupo(x, 3, 2, 1, m); }, 2},
      {"construction 2, other group", [](TRegGlobalIng* x, int32_t& m) { return BuscarExpresionPorConstruccionYGrupo(x, 3, 2, 0, m); }, 2},
      {"attribute 14", [](TRegGlobalIng* x, int32_t& m) { return BuscarExpresionCandidata(x, 3, 14, m); }, 3},
      {"class byte 2", [](TRegGlobalIng* x, int32_t& m) { return BuscarExpresionCandidataPorClase(x, 3, 2, m); }, 2},
      {"class byte 1", [](TRegGlobalIng* x, int32_t& m) { return BuscarExpresionCandidataPorClase(x, 3, 1, m); }, 3},
      {"preposition, object group", [](TRegGlobalIng* x, int32_t& m) { return BuscarExpresionConPreposicion(x, 3, 1, m); }, 2},
      {"preposition, length 2", [](TRegGlobalIng* x, int32_t& m) { return BuscarExpresionConPreposicion(x, 2, 0, m); }, 1},
      {"ends in a preposition", [](TRegGlobalIng* x, int32_t& m) { return BuscarExpresionAcabadaEnPreposicion(x, 3, m); }, 2},
      {"no preposition, type 1", [](TRegGlobalIng* x, int32_t& m) { return BuscarExpresionSinPreposicion(x, 3, 1, m); }, 3},
      {"no preposition, type 2", [](TRegGlobalIng* x, int32_t& m) { return BuscarExpresionSinPreposicion(x, 3, 2, m); }, 4},
      {"another construction, low", [](TRegGlobalIng* x, int32_t& m) { return BuscarExpresionDeOtraConstruccion(x, 3, 2, 1, m); }, 3},
      {"another construction, high", [](TRegGlobalIng* x, int32_t& m) { return BuscarExpresionDeOtraConstruccion(x, 3, 1, 0, m); }, 4},
      {"preferred, type 1", [](TRegGlobalIng* x, int32_t& m) { return BuscarExpresionPorSubcategoriaPreferida(x, 3, 1, m); }, 3},
      {"preferred, type 2", [](TRegGlobalIng* x, int32_t& m) { return BuscarExpresionPorSubcategoriaPreferida(x, 3, 2, m); }, 4},
  };
  for (const auto& c : casos) {
    int32_t m = -7;
    EXPECT_TRUE(c.buscar(e, m)) << c.caso;
    EXPECT_EQ(m, c.numero) << c.caso;
  }
  EXPECT_FALSE(BuscarExpresionSinPreposicion(e, 3, 3, n));
  EXPECT_FALSE(BuscarExpresionCandidataPorClase(e, 3, 3, n)) << "no candidate of class byte 3";
  // Candidate 2 has class byte 2 but length 3; length and class must match in the same candidate.
  EXPECT_FALSE(BuscarExpresionCandidataPorClase(e, 2, 2, n)) << "one of the class, another length";
  EXPECT_FALSE(BuscarExpresionPorSubcategoriaPreferida(e, 3, 4, n));
  EXPECT_EQ(e->CodigoDeDiagnostico, 7);
}

// At sensitivity 3 or more the strict pass goes through the whole list before the lenient one
// begins, so candidate 2, which fits exactly, wins over candidate 1, which comes first but fits
// only leniently. At sensitivity 0 the lenient test is used at once and the first candidate is
// taken.
TEST(CandidateVerbExpressions, TheStrictPassRunsFirstOnlyAtHighSensitivity) {
  const struct {
    uint8_t sensibilidad;
    int32_t unaPasada;
    bool hallada;
    int32_t numero;
  } casos[] = {{0, 0, true, 1}, {0, 1, true, 1}, {3, 0, true, 2}, {4, 1, true, 2}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    TRegGlobalIng* e = o.Estado();
    e->Sensibilidad = c.sensibilidad;
    // Class 1 fits a demand of 6 only in the lenient pass, a demand of 1 in both.
    Llenar(e, {{.longitud = 3, .restriccion = 6}, {.longitud = 3, .restriccion = 1}});
    int32_t n = 0;
    EXPECT_EQ(ElegirExpresionCandidata(e, 3, 1, 1, c.unaPasada, n), c.hallada);
    EXPECT_EQ(n, c.numero) << int(c.sensibilidad) << " " << c.unaPasada;
  }
  OracionDePrueba o;
  TRegGlobalIng* e = o.Estado();
  e->Sensibilidad = 3;
  Llenar(e, {{.longitud = 3, .restriccion = 6}});
  int32_t n = 0;
  // The only candidate demands 6, which class 1 satisfies just in the lenient pass; asking for a
  // single pass at sensitivity 3 means that pass is not reached.
  EXPECT_FALSE(ElegirExpresionCandidata(e, 3, 1, 1, 1, n)) << "single pass stops after pass 1";
  EXPECT_TRUE(ElegirExpresionCandidata(e, 3, 5, 1, 1, n)) << "class 5 is any class";
  // Subcategory 5 is in both groups; without the object flag it is tested
  // against its first attribute.
  Llenar(e, {{.longitud = 2, .subcategoria = 5, .restriccion = 9, .atributo1 = 1}});
  // With the object flag, the demand 9 is compared with class 1 and fails even though both passes
  // are allowed. Without it, the first attribute, 1, is compared instead and fits.
  EXPECT_TRUE(ElegirExpresionCandidata(e, 2, 1, 1, 0, n) == false);
  EXPECT_TRUE(ElegirExpresionCandidata(e, 2, 1, 0, 0, n));
  EXPECT_TRUE(ElegirExpresionCandidataConAtributo(e, 2, 0, 0, 0, 0, n));
  EXPECT_FALSE(ElegirExpresionCandidataConAtributo(e, 2, 0, 14, 0, 0, n));
  EXPECT_FALSE(ElegirExpresionCandidataConPreposicion(e, 2, 0, 0, n));
}

TEST(CandidateVerbExpressions, RemovalsKeepTheExceptionsAndRecomputeTheLength) {
  OracionDePrueba o;
  TRegGlobalIng* e = o.Estado();
  Llenar(e, {{.longitud = 3, .tipo = 1, .ingles = "go on"},
             {.longitud = 3, .tipo = 1, .ingles = "get to"},
             {.longitud = 3, .tipo = 1, .ingles = "go off"},
             {.longitud = 3, .tipo = 1, .ingles = "go out"},
             {.longitud = 2, .tipo = 1},
             {.longitud = 4, .tipo = 2}});
  // Of the four candidates with construction 1 and length 3, the fourth argument spares "get to"
  // while the three "go" expressions leave. The survivors close up, so "get to" moves from number
  // 2 to 1 and any candidate number kept from before a removal is stale.
  DescartarExpresionesCandidatas(e, 1, 3, 1, 0);
  EXPECT_EQ(Longitudes(e), (std::vector<int32_t>{3, 2, 4}));
  EXPECT_STREQ(TextoDe(e->ExpresionesCandidatas[1].TextoIngles), "get to");
  EXPECT_EQ(e->ValorExpresionesCandidatas, 3);
  // The same removal with the fourth argument at 0 takes "get to" as well. The current length then
  // falls to 2, although a candidate of length 4 is still listed.
  DescartarExpresionesCandidatas(e, 1, 3, 0, 0);
  EXPECT_EQ(Longitudes(e), (std::vector<int32_t>{2, 4}));
  EXPECT_EQ(e->ValorExpresionesCandidatas, 2) << "the longest left not above 3";

  Llenar(e, {{.longitud = 3, .subcategoria = 5, .tipo = 2}, {.longitud = 3, .tipo = 2, .atributo2 = 14}});
  DescartarExpresionesCandidatasSalvoAtributo14(e, 2, 3, 0, 0);
  EXPECT_EQ(e->NumeroDeExpresiones, 2) << "subcategory 5 and attribute 14 stay";
  // The plain removal with its last argument at 1 takes both candidates that the previous call
  // spared; with the list empty, the length becomes 0.
  DescartarExpresionesCandidatas(e, 2, 3, 0, 1);
  EXPECT_EQ(e->NumeroDeExpresiones, 0);
  EXPECT_EQ(e->ValorExpresionesCandidatas, 0);

  Llenar(e, {{.longitud = 3, .subcategoria = 6}, {.longitud = 3, .subcategoria = 7},
             {.longitud = 2, .subcategoria = 9}});
  // The boundary lies between 6 and 7: at length 3, subcategory 6 stays and 7 goes. Subcategory 9
  // also stays because its length is 2.
  EXPECT_TRUE(DescartarExpresionesDeSubcategoriaMayor(e, 3));
  EXPECT_EQ(Longitudes(e), (std::vector<int32_t>{3, 2}));
  EXPECT_EQ(e->ValorExpresionesCandidatas, 3);
  // The group removal takes the remaining candidate of length 3. The next two calls look at length
  // 2 and find nothing to take, since that candidate has neither attribute 14 nor construction 2.
  DescartarExpresionesPorGrupo(e, 3, 1);
  DescartarExpresionesDeAtributo14(e, 2);
  DescartarExpresionesDeConstruccion2(e, 2);
  EXPECT_EQ(Longitudes(e), (std::vector<int32_t>{2}));
  // An empty list gives false, but the stale length is still brought to 0.
  Llenar(e, {});
  e->ValorExpresionesCandidatas = 4;
  EXPECT_FALSE(DescartarExpresionesDeSubcategoriaMayor(e, 3));
  EXPECT_EQ(e->ValorExpresionesCandidatas, 0);
}

// Right after the verb only the infinitive expressions of class 1 go: the
// class also marks phrasal verbs, which dropped there gave "He gave up the
// habit" → "Él impartió arriba del hábito".
TEST(CandidateVerbExpressions, APhrasalVerbRightAfterItsVerbIsNoInfinitiveExpression) {
  OracionDePrueba o;
  TRegGlobalIng* e = o.Estado();
  Llenar(e, {{.longitud = 2, .tipo = 1, .ingles = "give up"},
             {.longitud = 2, .tipo = 1, .ingles = "get to"},
             {.longitud = 2, .tipo = 1, .ingles = "set about"},
             {.longitud = 2, .tipo = 1, .ingles = "point out"},
             {.longitud = 2, .tipo = 3, .ingles = "look after"},
             {.longitud = 3, .tipo = 1, .ingles = "give in to"}});
  // Only the given length is touched: "give in to" has length 3 and does not end in a particle, so
  // it goes, and the longest length left is 2.
  DescartarExpresionesConInfinitivoTrasVerbo(e, 3);
  EXPECT_EQ(Longitudes(e), (std::vector<int32_t>{2, 2, 2, 2, 2}));
  EXPECT_EQ(e->ValorExpresionesCandidatas, 2);
  // At length 2, "get to" and "set about" go. "give up" and "point out" are saved by their final
  // particle, and "look after" by its construction type 3, which this removal does not cover.
  DescartarExpresionesConInfinitivoTrasVerbo(e, 2);
  ASSERT_EQ(e->NumeroDeExpresiones, 3);
  EXPECT_STREQ(TextoDe(e->ExpresionesCandidatas[1].TextoIngles), "give up");
  EXPECT_STREQ(TextoDe(e->ExpresionesCandidatas[2].TextoIngles), "point out");
  EXPECT_STREQ(TextoDe(e->ExpresionesCandidatas[3].TextoIngles), "look after");
  const struct {
    const char* texto;
    bool particula;
  } casos[] = {{"give up", true},   {"turn off", true},   {"give back", true}, {"get to", false},
               {"give", false},     {"give upon", false}, {"", false},         {nullptr, false}};
  // The particle has to be a whole last word with another word before it: "give upon" fails
  // although it contains "up", and "give" alone fails. Empty and null texts give false.
  for (const auto& c : casos) {
    EXPECT_EQ(TerminaEnParticula(c.texto), c.particula) << (c.texto ? c.texto : "null");
  }
}

TEST(CandidateVerbExpressions, ReducingTakesTheFirstOfTheNextShorterLength) {
  OracionDePrueba o;
  TRegGlobalIng* e = o.Estado();
  Llenar(e, {{.longitud = 4}, {.longitud = 3, .ingles = "first"}, {.longitud = 3}, {.longitud = 2}});
  e->ValorExpresionesCandidatas = 4;
  // Each call steps down by length, not by candidate: from 4 to 3, then past both candidates of
  // length 3 to 2. When nothing shorter is left the call returns false and sets the length to 0,
  // which tells the caller that no expression remains.
  EXPECT_TRUE(ReducirExpresionCandidata(nullptr, e));
  EXPECT_EQ(e->ValorExpresionesCandidatas, 3);
  EXPECT_TRUE(ReducirExpresionCandidata(nullptr, e));
  EXPECT_EQ(e->ValorExpresionesCandidatas, 2);
  EXPECT_FALSE(ReducirExpresionCandidata(nullptr, e));
  EXPECT_EQ(e->ValorExpresionesCandidatas, 0);
  Llenar(e, {});
  // A stale length over an empty list ends the same way, with false and 0.
  e->ValorExpresionesCandidatas = 3;
  EXPECT_FALSE(ReducirExpresionCandidata(nullptr, e));
  EXPECT_EQ(e->ValorExpresionesCandidatas, 0);
}

// "<pronoun> are all here" with the verb's expression sense made by the
// lexical analysis (entry 77) and one candidate of that entry.
struct FraseConBe {
  OracionDePrueba o;
  explicit FraseConBe(const char* pronombre, int32_t longitud = 2) {
    o.Palabra(pronombre, {{.Letra = 'F', .Traduccion = pronombre}});
    o.Palabra("are", {{.Letra = 'K', .Traduccion = "estar", .Tiempo = 1, .Ingles = "be"},
                      {.Letra = 'K', .Traduccion = "estar aqu\xed", .Tiempo = 1, .Ingles = "be here",
                       .PosicionInglesa = 77}});
    o.Palabra("all", {{.Letra = 'C', .Traduccion = "todo", .Ingles = "all"}});
    o.Palabra("here", {{.Letra = 'C', .Traduccion = "aqu\xed"}});
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    o.Confirmar(2, 'C', 0);
    TRegGlobalIng* e = o.Estado();
    // The parse stands at "here", word 3, not right after the verb: "all" lies between them and is
    // not part of the expression, whose two words are "are" and "here".
    e->PalabraActual = 3;
    // Links the plain sense of "are" to its sense 1, the ready-made expression, so applying it can
    // reuse that sense without a dictionary.
    AcepcionDePalabra(e, 1, 0)->Registro().ValorAuxiliar = 1;
    e->VerboDeClausula = 1;
    e->PosicionExpresionesCandidatas = 3;
    e->ValorExpresionesCandidatas = longitud;
    Llenar(e, {{.longitud = longitud}});
    // Set after the list is filled because the filling helper does not write it. The value must
    // equal the entry position of sense 1, since this match ties the candidate to that sense.
    e->ExpresionesCandidatas[1].PosicionDeEntrada = 77;
  }
};

TEST(ApplyVerbExpression, WeYouTheyBeAllBecomeTodosWithThePronoun) {
  const struct {
    const char* pronombre;
    const char* traduccion;
    const char* all;
  } casos[] = {{"we", "todos nosotros", ""},
               {"you", "todos ustedes", ""},
               {"they", "todos ellos", ""},
               {"he", "he", "todo"}};
  for (const auto& c : casos) {
    FraseConBe f(c.pronombre);
    TRegGlobalIng* e = f.o.Estado();
    int32_t aplicada = 0;
    int32_t acepcion = 0;
    EXPECT_EQ(AplicarExpresionVerbal(nullptr, e, 0, 0, aplicada, acepcion, 1), 0);
    EXPECT_EQ(aplicada, 1) << c.pronombre;
    EXPECT_EQ(acepcion, 1) << "the sense the lexical analysis made is reused";
    EXPECT_EQ(e->AcepcionElegida[1], 1);
    // The last argument of the call, 1 here, ends up as this mark on the chosen sense; the next
    // test passes 0 and finds 0.
    EXPECT_EQ(AcepcionDePalabra(e, 1, 1)->Registro().MarcaDeExpresion, 1);
    EXPECT_STREQ(TextoDe(f.o.Sentido(0, 0).Traduccion), c.traduccion);
    EXPECT_STREQ(TextoDe(f.o.Sentido(2, 0).Traduccion), c.all);
    // "here" is absorbed and the parse moves past it.
    EXPECT_EQ(e->LetrasAsignadas[3], ' ');
    EXPECT_EQ(e->PalabraActual, 4);
    EXPECT_EQ(e->ValorExpresionesCandidatas, 0);
    EXPECT_EQ(e->ComplementoCerrado, 1);
  }
}

TEST(ApplyVerbExpression, CandidateChoiceAndWhatIsAbsorbed) {
  {
    // A forced number above the count is ignored; length 1 absorbs nothing.
    FraseConBe f("we", 1);
    TRegGlobalIng* e = f.o.Estado();
    int32_t aplicada = 0;
    int32_t acepcion = 0;
    // Number 5 is forced with only one candidate listed, so the choice falls back on the normal
    // search. The length counts the verb itself, so with length 1 the parse stays at word 3 and
    // "all" keeps its letter.
    AplicarExpresionVerbal(nullptr, e, 5, 0, aplicada, acepcion, 0);
    EXPECT_EQ(aplicada, 1);
    EXPECT_EQ(e->PalabraActual, 3);
    EXPECT_EQ(e->LetrasAsignadas[2], 'C');
    EXPECT_EQ(AcepcionDePalabra(e, 1, 1)->Registro().MarcaDeExpresion, 0);
  }
  {
    // No candidate within the limit: nothing applied, diagnostic 6.
    FraseConBe f("we", 2);
    TRegGlobalIng* e = f.o.Estado();
    // The current length stays 2 while the only candidate now has length 3, so it is too long to
    // be chosen.
    e->ExpresionesCandidatas[1].Longitud = 3;
    // A start value other than 0 or 1 shows that the call itself writes 0 when it fails; the sense
    // number becomes 255, which stands for none.
    int32_t aplicada = 7;
    int32_t acepcion = 0;
    AplicarExpresionVerbal(nullptr, e, 0, 0, aplicada, acepcion, 0);
    EXPECT_EQ(aplicada, 0);
    EXPECT_EQ(acepcion, 255);
    EXPECT_EQ(e->CodigoDeDiagnostico, 6);
    EXPECT_EQ(e->AcepcionElegida[1], 0);
  }
}

TEST(ApplyVerbExpression, TheTokensOfANewSenseMustFitItsList) {
  OracionDePrueba o;
  o.Palabra("take", {{.Letra = 'K'}, {.Letra = 'K'}});
  o.Confirmar(0, 'K', 0);
  // Twenty further words make the sentence longer than the longest range tried, so the refusal
  // below comes from the size of the token list and not from the end of the sentence.
  for (int32_t k = 0; k < 20; ++k) o.Palabra("w", {{.Letra = 'H'}});
  TRegGlobalIng* e = o.Estado();
  ASSERT_TRUE(CubrirPalabrasDeExpresion(e, 0, 1, 1, 3));
  const auto& tokens = o.Sentido(0, 1).TokensCubiertos;
  // The verb's own position comes first, then words 1 to 3, and 255 marks the end.
  EXPECT_EQ(std::vector<int32_t>(tokens.begin(), tokens.begin() + 5),
            (std::vector<int32_t>{0, 1, 2, 3, 255}));
  EXPECT_TRUE(CubrirPalabrasDeExpresion(e, 0, 1, 1, 15)) << "sixteen tokens fit";
  // Word 0 and words 1 to 15 fill sixteen places, so the last one holds a token and not the end
  // mark; a reader must also stop at the size of the list.
  EXPECT_EQ(o.Sentido(0, 1).TokensCubiertos[15], 15);
  // The size is checked before anything is written, so a refused range leaves the sixteen earlier
  // tokens intact.
  EXPECT_FALSE(CubrirPalabrasDeExpresion(e, 0, 1, 1, 16)) << "seventeen do not";
  EXPECT_EQ(o.Sentido(0, 1).TokensCubiertos[15], 15) << "and the sense is left as it was";
}

}  // namespace
}  // namespace parlino
