// The Spanish parser's loop, its single-word nodes and bracket marks, and the
// transfer walk, on hand-built sentences with fake recognizers where a test
// needs one to succeed.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/ParserDriver.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"
#include "qtxpro/engine/spanish_english/transfer/TransferWalk.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::LecturaDePrueba;
using prueba::OracionEspanolaDePrueba;

// Shared plain noun reading. Several tests rely on its being no verb, so that a fake which looks
// for verbs passes over the word.
const LecturaDePrueba kNombre{.Letra = 'H', .Ingles = "house"};
// Shared reading for punctuation. It carries no English form, which matters for quotation marks: a
// closing mark is recognized through its English text, while brackets are told by their Spanish
// character.
const LecturaDePrueba kSigno{.Letra = 'E'};

using prueba::TiposDeHijos;

// ---- Word nodes and bracket marks -----------------------------------------

TEST(NodosDePalabra, AnUndecidedWordTakesTheNodeOfItsDefaultReading) {
  OracionEspanolaDePrueba o;
  // The default reading need not be the first one: the noun stands at index 0, yet the conjunction
  // at index 1 is expected. For "libro" below, the verb at index 0 wins over the noun.
  const int32_t pero = o.Palabra("pero", {kNombre, {.Letra = 'B', .Subcategoria = 1}});
  const int32_t parentesis = o.Palabra("(", {kSigno});
  // Same reading as the parenthesis above but no node is expected, so for signs the text of the
  // word decides. The driver test with "#" builds on this refusal.
  const int32_t almohadilla = o.Palabra("#", {kSigno});
  const int32_t libro =
      o.Palabra("libro", {{.Letra = 'J', .Espanol = "librar", .Tiempo = 1, .Persona = 1}, kNombre});
  struct Caso {
    int32_t palabra;
    bool creado;
    uint8_t tipo;
    uint8_t lectura;
  };
  for (const Caso& c : {Caso{pero, true, nodo::kConjuncion, 1}, Caso{parentesis, true, nodo::kSustantivo, 0},
                        Caso{almohadilla, false, 0, 0}, Caso{libro, true, nodo::kVerbo, 0}}) {
    // Starts at null so that the pointer check below can tell a refused word from a created node.
    TNodoEsp* n = nullptr;
    EXPECT_EQ(CrearNodoDePalabra(nullptr, o.Estado(), c.palabra, n), c.creado) << c.palabra;
    ASSERT_EQ(n != nullptr, c.creado);
    if (n == nullptr) continue;
    EXPECT_EQ(n->Tipo, c.tipo) << c.palabra;
    EXPECT_EQ(n->LecturaElegida, c.lectura) << c.palabra;
    EXPECT_EQ(n->PrimeraPalabra, c.palabra);
    EXPECT_EQ(n->UltimaPalabra, c.palabra);
    LiberarListaDeNodos(o.Estado(), n);
  }

  // Once decided, the chosen letter and reading hold.
  o.Decidir(libro, 'H', 1);
  // "libro" gave a verb with reading 0 in the loop; after the decision for letter 'H' and reading
  // 1 the same call must give the noun, so the decision outranks the default choice.
  TNodoEsp* n = nullptr;
  ASSERT_TRUE(CrearNodoDePalabra(nullptr, o.Estado(), libro, n));
  EXPECT_EQ(n->Tipo, nodo::kSustantivo);
  EXPECT_EQ(n->LecturaElegida, 1);
  LiberarListaDeNodos(o.Estado(), n);
}

TEST(NodosDePalabra, AfterAClauseAnUndecidedVerbThatCanBeAPrepositionIsOne) {
  OracionEspanolaDePrueba o;
  const int32_t para = o.Palabra(
      "para", {{.Letra = 'J', .Espanol = "parar", .Tiempo = 1, .Persona = 3}, {.Letra = 'G', .Ingles = "for"}});
  const int32_t libro =
      o.Palabra("libro", {{.Letra = 'J', .Espanol = "librar", .Tiempo = 1, .Persona = 1}, kNombre});
  struct Caso {
    int32_t palabra;
    bool trasClausula;
    uint8_t tipo;
    uint8_t lectura;
  };
  // The flag changes the outcome only where a 'G' reading exists: "para" goes from verb, reading
  // 0, to preposition, reading 1, while "libro" has no such reading and stays a verb even after a
  // clause.
  for (const Caso& c : {Caso{para, false, nodo::kVerbo, 0}, Caso{para, true, nodo::kPreposicion, 1},
                        Caso{libro, true, nodo::kVerbo, 0}}) {
    TNodoEsp* n = nullptr;
    ASSERT_TRUE(CrearNodoDePalabra(nullptr, o.Estado(), c.palabra, n, c.trasClausula));
    EXPECT_EQ(n->Tipo, c.tipo) << c.palabra << " " << c.trasClausula;
    EXPECT_EQ(n->LecturaElegida, c.lectura) << c.palabra << " " << c.trasClausula;
    LiberarListaDeNodos(o.Estado(), n);
  }
}

TEST(NodosDePalabra, BracketsOpenAndCloseInPairs) {
  OracionEspanolaDePrueba o;
  struct Caso {
    const char* abre;
    const char* cierra;
    uint8_t codigo;
    bool cerrado;
  };
  // The code of an opening is its own character value, 40 for "(" and 150 for "\x96", and that
  // code is what the closing test later gets. "|" and "\x96" close themselves, "\x97" is not
  // closed by ")", and an ordinary word gives 0, which ")" does not close.
  for (const Caso& c : {Caso{"(", ")", 40, true}, Caso{"(", "-", 40, false}, Caso{"{", "}", 123, true},
                        Caso{"|", "|", 124, true}, Caso{"\x96", "\x96", 150, true},
                        Caso{"\x97", ")", 151, false}, Caso{"casa", ")", 0, false}}) {
    // Each round appends two more words to the same sentence, so the checks must use the returned
    // indices and not fixed positions.
    const int32_t a = o.Palabra(c.abre, {kSigno});
    const int32_t b = o.Palabra(c.cierra, {kSigno});
    EXPECT_EQ(ObtenerAperturaDeParentesis(o.Estado(), a), c.codigo) << c.abre;
    EXPECT_EQ(CierraParentesis(o.Estado(), b, c.codigo), c.cerrado) << c.abre << c.cierra;
  }
  // An opening quotation mark opens with its English form's first character;
  // any closing mark with an English form closes it.
  const int32_t abre = o.Palabra("\xab", {{.Letra = 'E', .Espanol = "\xab", .Ingles = "\""}});
  const int32_t cierra = o.Palabra("\xbb", {{.Letra = 'E', .Espanol = "\xbb", .Ingles = "\""}});
  const int32_t mudo = o.Palabra("\x94", {{.Letra = 'E', .Espanol = "\x94"}});
  EXPECT_EQ(ObtenerAperturaDeParentesis(o.Estado(), abre), '"');
  EXPECT_TRUE(CierraParentesis(o.Estado(), cierra, '"'));
  EXPECT_FALSE(CierraParentesis(o.Estado(), mudo, '"')) << "no English form";
  // A closing quotation mark must match the kind of opening as well: with the code of "(" it
  // closes nothing.
  EXPECT_FALSE(CierraParentesis(o.Estado(), cierra, '('));
}

// ---- The driver --------------------------------------------------------------

// Fakes see the test through these.
struct Registro {
  int32_t clausulas = 0;
  int32_t aperturas = 0;
  int32_t aperturasInterrogativas = 0;
  // Starts at -1, a level no test passes, so a continuation that was never tried cannot be
  // mistaken for one tried at level 0.
  int32_t nivelDeContinuacion = -1;
  int32_t deshechas = 0;
} g;

// Builds a clause over the words from desde up to but not including hasta, with a single verb leaf
// at desde. A leaf's last word is inclusive, unlike the clause's: ClausulaDe(e, 0, 1) gives a
// clause 0 to 1 holding a verb 0 to 0. Mixing up the two conventions would make the driver resume
// at the wrong word.
TNodoEsp* ClausulaDe(TRegGlobalEsp* estado, int32_t desde, int32_t hasta) {
  TNodoEsp* c = CrearNodo(estado, nodo::kClausula, 0);
  c->PrimeraPalabra = desde;
  c->UltimaPalabra = hasta;
  c->TipoDePatron = 1;
  TNodoEsp* v = CrearNodoVerbo(estado, desde, 0, 0);
  v->PrimeraPalabra = v->UltimaPalabra = desde;
  AgregarHijo(c, v);
  return c;
}

// A one-word clause at every word that can be a verb.
bool ClausulaEnVerbo(TArchivosDiccionario*, TRegGlobalEsp* estado, int32_t posicion, int32_t,
                     TNodoEsp*, TNodoEsp*& r) {
  // The fakes clear the result before declining, so the driver never sees a stale node next to a
  // false return.
  r = nullptr;
  // Asks about reading 0 alone, so a word whose verb reading comes later gets no clause from this
  // fake.
  if (ObtenerParteDeOracionDeLectura(estado, posicion, 0) != 9) return false;
  r = ClausulaDe(estado, posicion, posicion + 1);
  return true;
}

// Counts the trial and declines, so a test can prove which of the two openers the driver asked
// without changing the resulting tree.
bool Apertura(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, int32_t, TNodoEsp*, TNodoEsp*& r) {
  ++g.aperturas;
  r = nullptr;
  return false;
}

bool AperturaInterrogativa(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, int32_t, TNodoEsp*,
                           TNodoEsp*& r) {
  ++g.aperturasInterrogativas;
  r = nullptr;
  return false;
}

// Accepts whatever word it is offered, verb or not, and keeps the level of the latest call. That
// lets a noun after a coordinator become a clause, which ClausulaEnVerbo would refuse.
bool Continuacion(TArchivosDiccionario*, TRegGlobalEsp* estado, int32_t posicion, int32_t nivel,
                  TNodoEsp*, TNodoEsp*, TNodoEsp*& r) {
  g.nivelDeContinuacion = nivel;
  r = ClausulaDe(estado, posicion, posicion + 1);
  return true;
}

// Reports an undone expression but leaves the sentence as it was. A driver that trusted the return
// value alone would start over without end.
bool SiempreDeshecha(TRegGlobalEsp*, int32_t) {
  ++g.deshechas;
  return true;
}

class Analizador : public ::testing::Test {
 protected:
  void SetUp() override {
    // The record is global and outlives each test, so the counts of the previous test must be
    // wiped here.
    g = Registro{};
    servicios_ = ServiciosPorDefecto();
    // The driver's own steps: the phrase recognizers find nothing unless a
    // test gives one.
    servicios_.ReconocerFraseNominal = [](TArchivosDiccionario*, TRegGlobalEsp*, int32_t, int32_t,
                                          uint8_t, TNodoEsp*, TNodoEsp*& r) {
      r = nullptr;
      return false;
    };
    servicios_.ReconocerFrasePreposicional = [](TArchivosDiccionario*, TRegGlobalEsp*, int32_t,
                                                TNodoEsp*, bool, int32_t, TNodoEsp*& r) {
      r = nullptr;
      return false;
    };
    servicios_.ReconocerFraseAdverbial = [](TArchivosDiccionario*, TRegGlobalEsp*, int32_t, int32_t,
                                            TNodoEsp*& r) {
      r = nullptr;
      return false;
    };
    // The tables are created while the sentence is still empty; the tests add their words
    // afterwards and then call Analizar.
    CrearTablasDeMemo(o_.Estado());
  }
  void TearDown() override {
    // Runs with a null tree in the tests that keep their tree in a local variable. Tree and tables
    // are released here, while o_, whose state both calls need, is still alive.
    LiberarListaDeNodos(o_.Estado(), arbol_);
    LiberarTablasDeMemo(o_.Estado());
  }
  // Parses from word inicio into arbol_. cierre is the code of the opening mark whose partner
  // should end the stretch, 0 for a whole sentence, and nivel is the nesting depth. The state gets
  // a pointer to servicios_, not a copy, so the fakes a test installs are the ones used.
  bool Analizar(int32_t inicio = 0, uint8_t cierre = 0, int32_t nivel = 0) {
    o_.Estado()->Servicios = &servicios_;
    return ConstruirArbolDeAnalisis(nullptr, o_.Estado(), inicio, arbol_, cierre, nivel);
  }

  OracionEspanolaDePrueba o_;
  TServiciosDelAnalizador servicios_{};
  TNodoEsp* arbol_ = nullptr;
};

TEST_F(Analizador, AnEmptySentenceGivesAnEmptyRoot) {
  // An empty sentence is a success with a childless root, not a failure, so callers can rely on a
  // root being there.
  ASSERT_TRUE(Analizar());
  ASSERT_NE(arbol_, nullptr);
  EXPECT_EQ(arbol_->Tipo, nodo::kRaiz);
  EXPECT_EQ(arbol_->PrimerHijo, nullptr);
  EXPECT_EQ(arbol_->UltimaPalabra, 0);
}

TEST_F(Analizador, WithNothingRecognizedEveryWordStandsAlone) {
  o_.Palabra("Juan", {kNombre});
  o_.Palabra("y", {{.Letra = 'B', .Subcategoria = 1}});
  o_.Palabra("come", {{.Letra = 'J', .Espanol = "comer", .Tiempo = 1, .Persona = 3}});
  o_.Palabra(",", {kSigno});
  o_.Palabra("hola", {{.Letra = 'D'}});
  // Counts the trial and passes it on to the default recognizer, so the number of passes can be
  // read off without altering what the parser finds.
  servicios_.ReconocerClausula = [](TArchivosDiccionario* c, TRegGlobalEsp* e, int32_t p, int32_t n,
                                    TNodoEsp* a, TNodoEsp*& r) {
    ++g.clausulas;
    return ServiciosPorDefecto().ReconocerClausula(c, e, p, n, a, r);
  };
  ASSERT_TRUE(Analizar());
  EXPECT_EQ(TiposDeHijos(arbol_), (std::vector<uint8_t>{nodo::kSustantivo, nodo::kConjuncion, nodo::kVerbo,
                                                        nodo::kComa, nodo::kInterjeccion}));
  // The root's last word is exclusive like a phrase's: five words, 0 to 4, give 5.
  EXPECT_EQ(arbol_->UltimaPalabra, 5);
  // A word waits three passes before it is taken alone; a coordinator ends
  // its pass at once; the end of the sentence is tried once.
  EXPECT_EQ(g.clausulas, 3 + 1 + 3 + 1 + 3 + 1);
}

// A one-word noun phrase at a word that reads as an interjection at least
// as commonly is left to the interjection step ("Gracias."); a more common
// noun stays the phrase.
TEST_F(Analizador, ALoneNounNoMoreCommonThanTheInterjectionGivesWay) {
  // Builds the full shape of a noun phrase, a noun inside a nominal group inside the phrase,
  // because the driver has to reach the noun to compare its reading with the interjection.
  servicios_.ReconocerFraseNominal = [](TArchivosDiccionario*, TRegGlobalEsp* e, int32_t p, int32_t, uint8_t,
                                        TNodoEsp*, TNodoEsp*& r) {
    r = nullptr;
    if (p != 0) return false;
    TNodoEsp* nombre = CrearNodo(e, nodo::kSustantivo, 0);
    nombre->PrimeraPalabra = nombre->UltimaPalabra = p;
    // Index 1 is the noun in the reading list of "gracias" below, where the interjection comes
    // first. The two must stay in step, or the comparison would be made against the wrong reading.
    nombre->LecturaElegida = 1;
    TNodoEsp* grupo = CrearNodo(e, nodo::kGrupoNominal, 0);
    grupo->PrimeraPalabra = p;
    grupo->UltimaPalabra = p + 1;
    AgregarHijo(grupo, nombre);
    r = CrearNodo(e, nodo::kFraseNominal, 0);
    r->PrimeraPalabra = p;
    r->UltimaPalabra = p + 1;
    AgregarHijo(r, grupo);
    return true;
  };
  // A lower level means a more common reading. With the noun at 1 and the interjection at 1 the
  // tie goes to the interjection; with the noun at 0 against 1 the noun phrase stays.
  for (const uint8_t nivelDelNombre : {uint8_t{1}, uint8_t{0}}) {
    SCOPED_TRACE(int(nivelDelNombre));
    LecturaDePrueba interjeccion{.Letra = 'D', .Ingles = "thank you"};
    LecturaDePrueba nombre{.Letra = 'H', .Ingles = "grace"};
    nombre.Ajustar = [nivelDelNombre](TLecturaEsp& l) { l.Nivel = nivelDelNombre; };
    interjeccion.Ajustar = [](TLecturaEsp& l) { l.Nivel = 1; };
    OracionEspanolaDePrueba o;
    o.Palabra("gracias", {interjeccion, nombre});
    // Each round parses its own sentence, so it needs its own memo tables and services; the
    // fixture's SetUp prepared only o_.
    CrearTablasDeMemo(o.Estado());
    o.Estado()->Servicios = &servicios_;
    TNodoEsp* arbol = nullptr;
    ASSERT_TRUE(ConstruirArbolDeAnalisis(nullptr, o.Estado(), 0, arbol, 0, 0));
    EXPECT_EQ(TiposDeHijos(arbol), std::vector<uint8_t>{nivelDelNombre == 1 ? nodo::kInterjeccion
                                                                            : nodo::kFraseNominal});
    LiberarListaDeNodos(o.Estado(), arbol);
    LiberarTablasDeMemo(o.Estado());
  }
}

// An opening of one verb that stands alone before a comma, whose word reads
// as an interjection at least as commonly, is left to the interjection step
// ("Perdone, ..." is "Excuse me, ..."); followed by more words it stays.
TEST_F(Analizador, ALoneVerbOpeningNoMoreCommonThanTheInterjectionGivesWay) {
  // Opens with a one-verb clause at word 0 and declines elsewhere, so what follows the opener is
  // left to the driver's other steps.
  servicios_.ReconocerApertura = [](TArchivosDiccionario*, TRegGlobalEsp* e, int32_t p, int32_t, TNodoEsp*,
                                    TNodoEsp*& r) {
    r = p == 0 ? ClausulaDe(e, 0, 1) : nullptr;
    return r != nullptr;
  };
  for (const bool sola : {true, false}) {
    SCOPED_TRACE(sola);
    LecturaDePrueba interjeccion{.Letra = 'D', .Ingles = "excuse me"};
    LecturaDePrueba verbo{.Letra = 'J', .Espanol = "perdonar", .Tiempo = 9, .Persona = 3};
    OracionEspanolaDePrueba o;
    o.Palabra("perdone", {verbo, interjeccion});
    // The second word is what the two rounds vary: a comma leaves the verb standing alone and the
    // interjection wins, while "usted" continues the sentence and the verb stays.
    o.Palabra(sola ? "," : "usted", {sola ? kSigno : LecturaDePrueba{.Letra = 'F'}});
    CrearTablasDeMemo(o.Estado());
    o.Estado()->Servicios = &servicios_;
    TNodoEsp* arbol = nullptr;
    ASSERT_TRUE(ConstruirArbolDeAnalisis(nullptr, o.Estado(), 0, arbol, 0, 0));
    ASSERT_NE(arbol->PrimerHijo, nullptr);
    // The opener hands its clause's children to the tree.
    EXPECT_EQ(arbol->PrimerHijo->Tipo, sola ? nodo::kInterjeccion : nodo::kVerbo);
    LiberarListaDeNodos(o.Estado(), arbol);
    LiberarTablasDeMemo(o.Estado());
  }
}

TEST_F(Analizador, AWordNoStepCanTakeEndsTheAnalysis) {
  o_.Palabra("#", {kSigno});
  o_.Palabra("casa", {kNombre});
  ASSERT_TRUE(Analizar());
  // The analysis still returns true. That it stopped early shows in the root's last word, 0, and
  // in "casa" not appearing in the tree, so the return value alone does not mean the sentence was
  // consumed.
  EXPECT_EQ(arbol_->PrimerHijo, nullptr);
  EXPECT_EQ(arbol_->UltimaPalabra, 0);
}

TEST_F(Analizador, AnUndoneExpressionThatChangesNothingIsNotUndoneForever) {
  o_.Palabra("sin embargo", {{.Letra = 'C', .PalabrasExtra = 1}, {.Letra = 'G', .Espanol = "sin"}});
  servicios_.DeshacerExpresionDePalabra = SiempreDeshecha;
  // Only the driver's own undoing is counted: no clause (whose adverb lists
  // ask the same question) is tried.
  servicios_.ReconocerClausula = [](TArchivosDiccionario*, TRegGlobalEsp*, int32_t, int32_t, TNodoEsp*,
                                    TNodoEsp*& c) {
    c = nullptr;
    return false;
  };
  ASSERT_TRUE(Analizar());
  // The second undoing brings back the state the first one left: the end.
  EXPECT_EQ(g.deshechas, 2);
  EXPECT_EQ(arbol_->PrimerHijo, nullptr);
}

// The prepositional-phrase trials, in order: position, with a verb of the
// last clause, after the clause was tried.
struct LlamadaDeFrasePreposicional {
  int32_t posicion;
  bool conVerbo;
  bool clausulaProbada;
  // Lets EXPECT_EQ compare the whole sequence at once, so an extra, missing or reordered trial
  // makes the test fail.
  bool operator==(const LlamadaDeFrasePreposicional&) const = default;
};
// Global because the fake that fills it captures nothing; a test must clear it before parsing.
std::vector<LlamadaDeFrasePreposicional> frasesPreposicionales;

// "como pan": the clause of "como" (the present of "comer") is attached;
// the clause found at "pan" sends the driver back to read "como" as a
// preposition. The pass then goes on where it was, and the verb of the
// clause that the cut freed is no longer offered to what follows.
TEST_F(Analizador, AComoReadAgainAsAPrepositionGoesOnInTheSamePass) {
  o_.Palabra("como", {{.Letra = 'J', .Espanol = "comer", .Tiempo = 1, .Persona = 1},
                      {.Letra = 'B', .Espanol = "como"},
                      {.Letra = 'G', .Espanol = "como"}});
  o_.Palabra("pan", {kNombre});
  frasesPreposicionales.clear();
  servicios_.ReconocerClausula = [](TArchivosDiccionario*, TRegGlobalEsp* e, int32_t p, int32_t, TNodoEsp*,
                                    TNodoEsp*& r) {
    r = nullptr;
    // Positions 0 and 1 are the two words; position 2 is the end of the sentence, where the driver
    // still makes a trial and must get nothing.
    if (p > 1) return false;
    r = ClausulaDe(e, p, p + 1);
    r->TipoDePatron = 8;
    return true;
  };
  // This check and the nominal group recognizer are pinned to a negative answer, so that neither
  // influences whether the clauses are kept or "como" is read again.
  servicios_.EsClausulaDeVerboSoloNominal = [](TArchivosDiccionario*, TRegGlobalEsp*, TNodoEsp*) { return false; };
  servicios_.ReconocerGrupoNominal = [](TArchivosDiccionario*, TRegGlobalEsp*, int32_t, int32_t, TNodoEsp*& r) {
    r = nullptr;
    return false;
  };
  servicios_.ReconocerFrasePreposicional = [](TArchivosDiccionario*, TRegGlobalEsp*, int32_t p, TNodoEsp* verbo,
                                              bool probada, int32_t, TNodoEsp*& r) {
    frasesPreposicionales.push_back({p, verbo != nullptr, probada});
    r = nullptr;
    return false;
  };
  ASSERT_TRUE(Analizar());
  // "como" ends up in a prepositional phrase although its clause had been attached first: the cut
  // removed that clause, and only the one at "pan" remains.
  EXPECT_EQ(TiposDeHijos(arbol_), (std::vector<uint8_t>{nodo::kFrasePreposicional, nodo::kClausula}));
  // The second trial is at position 1 with a verb, because the clause of "como" had just been
  // attached. After the cut the position is 1 again, but the verb flag is false in the three
  // trials that follow: had it stayed true, they would have been offered a node that no longer
  // exists. A verb appears again at position 2, from the clause at "pan".
  const std::vector<LlamadaDeFrasePreposicional> esperadas = {
      {0, false, false}, {1, true, true},                     // the first pass: "como" a verb
      {1, false, false}, {1, false, true}, {1, false, true},   // the cut, "como" a preposition, the same pass
      {1, false, false}, {2, true, true},                     // the clause at "pan"
      {2, false, false},                                      // the end of the sentence
  };
  EXPECT_EQ(frasesPreposicionales, esperadas);
}

// An implicit clause found at "uno de" is dropped: the words go to the later
// steps of the pass; a clause that is not implicit stays.
TEST_F(Analizador, AnImplicitClauseAtUnoDeIsDropped) {
  o_.Palabra("uno", {{.Letra = 'F', .Subcategoria = 4, .Espanol = "uno"}});
  o_.Palabra("de", {{.Letra = 'G', .Espanol = "de"}});
  servicios_.ReconocerGrupoNominal = [](TArchivosDiccionario*, TRegGlobalEsp*, int32_t, int32_t, TNodoEsp*& r) {
    r = nullptr;
    return false;
  };
  for (const uint8_t implicito : {uint8_t{1}, uint8_t{0}}) {
    SCOPED_TRACE(int{implicito});
    // The fake captures nothing, so it reads the value of the current round through a static
    // variable, which it can use without a capture.
    static uint8_t marca;
    marca = implicito;
    servicios_.ReconocerClausula = [](TArchivosDiccionario*, TRegGlobalEsp* e, int32_t p, int32_t, TNodoEsp*,
                                      TNodoEsp*& r) {
      r = nullptr;
      if (p != 0) return false;
      // Covers both words, 0 and 1, so dropping the clause hands back "uno" as well as "de".
      r = ClausulaDe(e, 0, 2);
      r->TipoDePatron = 8;
      r->Implicito = marca;
      return true;
    };
    // The second round parses the same sentence. The old tree has to go and the memo tables have
    // to be new, or results remembered from the implicit clause could answer for the one that is
    // not.
    LiberarListaDeNodos(o_.Estado(), arbol_);
    LiberarTablasDeMemo(o_.Estado());
    CrearTablasDeMemo(o_.Estado());
    ASSERT_TRUE(Analizar());
    // Checks only whether the first child is a clause. What the later steps make of the two words
    // once the clause is dropped is left open.
    EXPECT_EQ(arbol_->PrimerHijo != nullptr && arbol_->PrimerHijo->Tipo == nodo::kClausula, implicito == 0);
  }
}

// The head of a clause's subject phrase that is no person decides whether
// "como" before the clause is a preposition.
TEST(NucleoNoPersonal, ByTheCombinationsOfTheNounOrThePronounsType) {
  OracionEspanolaDePrueba o;
  // Adds a noun whose reading carries the given combinations. The list is captured by value, so
  // the adjustment does not depend on the parameter still being alive when it runs.
  auto nombre = [&](std::vector<uint8_t> combinaciones) {
    return o.Palabra("n", {{.Letra = 'H', .Subcategoria = 1, .Ajustar = [combinaciones](TLecturaEsp& l) {
                              l.Combinacion1 = combinaciones;
                            }}});
  };
  const int32_t lugar = nombre({5, 32});
  const int32_t persona = nombre({29, 69});
  const int32_t nada = nombre({});
  const int32_t ella = o.Palabra("ella", {{.Letra = 'F', .Subcategoria = 1, .Espanol = "ella"}});
  const int32_t esto = o.Palabra("esto", {{.Letra = 'F', .Subcategoria = 3, .Espanol = "esto"}});
  struct Caso {
    const char* nombre;
    int32_t palabra;
    bool grupo;
    bool noPersonal;
  };
  // The order of the combinations counts: {5, 32} meets 32 without a 29 before it and is no
  // person, {29, 69} meets 29 first and is one. An empty list is not taken as proof of a
  // non-person. For pronouns the subcategory decides: 1 gives false, 3 gives true.
  for (const Caso& c : {Caso{"a 32 before any 29", lugar, true, true}, Caso{"a 29 first", persona, true, false},
                        Caso{"no combinations", nada, true, false}, Caso{"a personal pronoun", ella, false, false},
                        Caso{"a pronoun of a concept", esto, false, true}}) {
    SCOPED_TRACE(c.nombre);
    TNodoEsp* hoja = prueba::Hoja(o.Estado(), c.grupo ? nodo::kSustantivo : nodo::kPronombre, c.palabra);
    // A noun sits one level deeper than a pronoun: it is wrapped in a nominal group, while the
    // pronoun hangs directly under the phrase. Both paths to the head are exercised this way.
    TNodoEsp* frase = prueba::Con(o.Estado(), nodo::kFrasePronominal,
                                  {c.grupo ? prueba::Con(o.Estado(), nodo::kGrupoNominal, {hoja}) : hoja});
    EXPECT_EQ(NucleoDeFraseNoPersonal(o.Estado(), frase), c.noPersonal);
    LiberarListaDeNodos(o.Estado(), frase);
  }
  // The comma leaf points at the word "lugar", whose combinations would answer true for a noun, so
  // the false result comes from the type of the leaf.
  TNodoEsp* coma = prueba::Con(o.Estado(), nodo::kFrasePronominal, {prueba::Hoja(o.Estado(), nodo::kComa, lugar)});
  EXPECT_FALSE(NucleoDeFraseNoPersonal(o.Estado(), coma));
  LiberarListaDeNodos(o.Estado(), coma);
  EXPECT_FALSE(NucleoDeFraseNoPersonal(o.Estado(), nullptr));
}

TEST_F(Analizador, AQuestionUsesTheQuestionOpenerAndMarksItsLastClause) {
  o_.Palabra("Juan", {kNombre});
  o_.Palabra("come", {{.Letra = 'J', .Espanol = "comer", .Tiempo = 1, .Persona = 3}});
  o_.Palabra("y", {{.Letra = 'B', .Subcategoria = 1}});
  // A noun on purpose: ClausulaEnVerbo declines it, so the second clause can come only from the
  // coordinated continuation.
  o_.Palabra("bebe", {kNombre});
  servicios_.ReconocerClausula = ClausulaEnVerbo;
  servicios_.ReconocerApertura = Apertura;
  servicios_.ReconocerAperturaInterrogativa = AperturaInterrogativa;
  servicios_.ReconocerContinuacionCoordinada = Continuacion;
  o_.Estado()->Pregunta = 2;
  // Starts at level 2, which is why the continuation is expected to be called with 3.
  ASSERT_TRUE(Analizar(0, 0, 2));
  EXPECT_EQ(TiposDeHijos(arbol_), (std::vector<uint8_t>{nodo::kSustantivo, nodo::kClausula,
                                                        nodo::kConjuncion, nodo::kClausula}));
  EXPECT_EQ(g.aperturas, 0);
  EXPECT_GT(g.aperturasInterrogativas, 0);
  EXPECT_EQ(g.nivelDeContinuacion, 3) << "one level deeper than the sentence";
  // The children are noun, clause, conjunction, clause, so the first clause is the second child
  // and the last one lies two siblings further on.
  const TNodoEsp* primera = arbol_->PrimerHijo->Siguiente;
  const TNodoEsp* ultima = primera->Siguiente->Siguiente;
  EXPECT_EQ(primera->Interrogativa, 0);
  EXPECT_EQ(ultima->Interrogativa, 1);
}

TEST_F(Analizador, ABracketedStretchIsParsedApartAndAnUnclosedOneFails) {
  o_.Palabra("(", {kSigno});
  o_.Palabra("rojo", {{.Letra = 'A'}});
  o_.Palabra(")", {kSigno});
  o_.Palabra("corre", {{.Letra = 'J', .Espanol = "correr", .Tiempo = 1, .Persona = 3}});
  ASSERT_TRUE(Analizar());
  EXPECT_EQ(TiposDeHijos(arbol_), (std::vector<uint8_t>{nodo::kSegmento, nodo::kVerbo}));
  const TNodoEsp* segmento = arbol_->PrimerHijo;
  // The bracket marks stay inside the segment as noun nodes, the type CrearNodoDePalabra gives
  // them. The segment covers words 0 to 2 and ends at 3, where the outer parse goes on with
  // "corre".
  EXPECT_EQ(TiposDeHijos(segmento),
            (std::vector<uint8_t>{nodo::kSustantivo, nodo::kAdjetivo, nodo::kSustantivo}));
  EXPECT_EQ(segmento->PrimeraPalabra, 0);
  EXPECT_EQ(segmento->UltimaPalabra, 3);
  EXPECT_EQ(arbol_->UltimaPalabra, 4);
  LiberarListaDeNodos(o_.Estado(), arbol_);

  // Read from inside, the stretch that never closes gives nothing, and the
  // outer memo tables are back in place.
  OracionEspanolaDePrueba abierta;
  abierta.Palabra("(", {kSigno});
  abierta.Palabra("rojo", {{.Letra = 'A'}});
  CrearTablasDeMemo(abierta.Estado());
  // Remembered so that the failing inner parse can be shown to restore it. If the inner tables
  // stayed in place, the outer parse would go on with results that belong to the bracketed
  // stretch.
  const auto memos = abierta.Estado()->Memos;
  // A non-null value that points at nothing, to prove that the driver overwrites the result on
  // failure. It must never be dereferenced or released.
  TNodoEsp* interior = reinterpret_cast<TNodoEsp*>(1);
  // Starts at word 1, just past the mark, and passes the code of the opening, from which
  // CierraParentesis tells the matching close. The sentence runs out before one is found, so the
  // call fails, whereas the end of the sentence is a normal end when the code is 0.
  EXPECT_FALSE(ConstruirArbolDeAnalisis(nullptr, abierta.Estado(), 1, interior, '(', 1));
  EXPECT_EQ(interior, nullptr);
  EXPECT_EQ(abierta.Estado()->Memos, memos);
  LiberarTablasDeMemo(abierta.Estado());
}

// ---- The transfer walk -------------------------------------------------------

class Recorrido : public ::testing::Test {
 protected:
  void SetUp() override {
    servicios_ = ServiciosPorDefecto();
    // Takes the person straight from the reading, so a test can pair any pronoun with any person.
    // The default derives it from the subcategory and the Spanish form, as the PersonaDePronombre
    // test shows. A word without a reading gives 0.
    servicios_.PersonaDePronombre = [](TRegGlobalEsp* e, int32_t w, int32_t r) -> uint8_t {
      const TLecturaEsp* l = LecturaDePalabra(e, w, r);
      return l == nullptr ? 0 : l->Persona;
    };
    o_.Estado()->Servicios = &servicios_;
  }
  void TearDown() override { LiberarListaDeNodos(o_.Estado(), raiz_); }

  // Each call also appends its word to the sentence, so word indices follow the order in which
  // leaves are built, not their place in the tree. Calling it twice with the same text makes two
  // separate words.
  TNodoEsp* Hoja(uint8_t tipo, const std::string& palabra, LecturaDePrueba lectura) {
    TNodoEsp* h = tipo == nodo::kVerbo ? CrearNodoVerbo(o_.Estado(), o_.Palabra(palabra, {lectura}), 0, 0)
                                       : CrearNodo(o_.Estado(), tipo, 0);
    if (tipo != nodo::kVerbo) h->PrimeraPalabra = o_.Palabra(palabra, {lectura});
    h->UltimaPalabra = h->PrimeraPalabra;
    h->LecturaElegida = 0;
    return h;
  }
  TNodoEsp* Nodo(uint8_t tipo, std::initializer_list<TNodoEsp*> hijos) {
    TNodoEsp* n = CrearNodo(o_.Estado(), tipo, 0);
    for (TNodoEsp* h : hijos) AgregarHijo(n, h);
    if (n->PrimerHijo != nullptr) {
      n->PrimeraPalabra = n->PrimerHijo->PrimeraPalabra;
      const TNodoEsp* u = n->PrimerHijo;
      while (u->Siguiente != nullptr) u = u->Siguiente;
      // Turns the last child's end into the exclusive end of a phrase. Types from kAdjetivo up are
      // leaves with an inclusive end, so a leaf at word 2 gives 3; a phrase that already ends at 3
      // stays 3. This depends on the numeric order of the node types.
      n->UltimaPalabra = u->Tipo >= nodo::kAdjetivo ? u->UltimaPalabra + 1 : u->UltimaPalabra;
    }
    return n;
  }
  // The word is "cantad" whatever tense and person are asked for; the transfer tests work from the
  // reading's numbers. In these tests 9 is the imperative, 1 the present, 0 the infinitive. The
  // person is set on the node too, since a hand-built verb has no parser to fill it in.
  TNodoEsp* Verbo(uint8_t tiempo, uint8_t persona) {
    TNodoEsp* v = Hoja(nodo::kVerbo, "cantad", {.Letra = 'J', .Tiempo = tiempo, .Persona = persona});
    v->PersonaVerbo = persona;
    return v;
  }
  void Transferir() { TransferirArbol(nullptr, o_.Estado(), raiz_, raiz_); }
  // Nodes without added text hold a null pointer; reading it as an empty string lets the tests
  // compare "no comma" with "".
  static std::string Despues(const TNodoEsp* n) {
    return n->TextoDespues.Data == nullptr ? "" : n->TextoDespues.Data;
  }

  OracionEspanolaDePrueba o_;
  TServiciosDelAnalizador servicios_{};
  TNodoEsp* raiz_ = nullptr;
};

TEST_F(Recorrido, TheAddresseeOfAnImperativeGetsItsComma) {
  struct Caso {
    const char* caso;
    const char* palabra;
    uint8_t subcategoria;
    uint8_t persona;
    uint8_t personaDelVerbo;
    bool coma;
  };
  // Personal pronouns must fit the verb: person 4 goes with verb person 4 but not 1, and person 5
  // also goes with 4 but not 2. "alguien", of another subcategory, has person 0 and a verb of
  // person 2 and still gets its comma, so the agreement is not asked of it.
  for (const Caso& c : {Caso{"nosotros, verb of person 4", "nosotros", 1, 4, 4, true},
                        Caso{"nosotros, verb of person 1", "nosotros", 1, 4, 1, false},
                        Caso{"vosotros, verb of person 4", "vosotros", 1, 5, 4, true},
                        Caso{"vosotros, verb of person 2", "vosotros", 1, 5, 2, false},
                        Caso{"another pronoun", "alguien", 7, 0, 2, true}}) {
    TNodoEsp* p = Hoja(nodo::kPronombre, c.palabra, {.Letra = 'F', .Subcategoria = c.subcategoria, .Persona = c.persona});
    raiz_ = Nodo(nodo::kRaiz, {p, Nodo(nodo::kClausula, {Verbo(9, c.personaDelVerbo)})});
    Transferir();
    EXPECT_EQ(Despues(p), c.coma ? "," : "") << c.caso;
    LiberarListaDeNodos(o_.Estado(), raiz_);
  }
}

TEST(PersonaDePronombre, APronounDerivedFromAPersonalOneIsReadFromItsOwnTable) {
  // "ti" is no personal pronoun of its own: read as one it would be third person.
  OracionEspanolaDePrueba o;
  const int32_t ti = o.Palabra("ti", {{.Letra = 'F', .Subcategoria = 2, .Espanol = "ti"}});
  const int32_t nosotros = o.Palabra("nosotros", {{.Letra = 'F', .Subcategoria = 1, .Espanol = "nosotros"}});
  const int32_t mi = o.Palabra("mi", {{.Letra = 'F', .Subcategoria = 1, .Espanol = "m\xed"}});
  // Taken from the defaults, not from the Recorrido fixture, which replaces this very function.
  const auto persona = ServiciosPorDefecto().PersonaDePronombre;
  // Subcategory 2 leads to the other table, where "ti" is person 2. Subcategory 1 uses the
  // personal table, which gives 4 for "nosotros" and 3 for a form it does not single out, such as
  // the one below.
  EXPECT_EQ(persona(o.Estado(), ti, 0), 2);
  EXPECT_EQ(persona(o.Estado(), nosotros, 0), 4);
  EXPECT_EQ(persona(o.Estado(), mi, 0), 3) << "\"m\xed\" read as a personal pronoun";
}

TEST_F(Recorrido, NoCommaOutsideTheRootAfterACommaOrWithoutAnImperative) {
  // A noun phrase that already ends in a comma.
  TNodoEsp* juan = Hoja(nodo::kSustantivo, "Juan", kNombre);
  // The comma is the phrase's last child, so the addressee is already set off; a second comma
  // after "Juan" would double it.
  TNodoEsp* frase = Nodo(nodo::kFraseNominal, {juan, Hoja(nodo::kComa, ",", kSigno)});
  raiz_ = Nodo(nodo::kRaiz, {frase, Nodo(nodo::kClausula, {Verbo(9, 2)})});
  Transferir();
  EXPECT_EQ(Despues(juan), "");
  LiberarListaDeNodos(o_.Estado(), raiz_);

  TNodoEsp* maria = Hoja(nodo::kSustantivo, "María", kNombre);
  raiz_ = Nodo(nodo::kRaiz, {Nodo(nodo::kFraseNominal, {maria}), Nodo(nodo::kClausula, {Verbo(1, 3)})});
  Transferir();
  EXPECT_EQ(Despues(maria), "") << "not an imperative";
  LiberarListaDeNodos(o_.Estado(), raiz_);

  TNodoEsp* ana = Hoja(nodo::kSustantivo, "Ana", kNombre);
  // The phrase and the imperative are neighbours exactly as in the cases that get a comma, but
  // their parent is an adverbial, which isolates the condition on the root.
  raiz_ = Nodo(nodo::kRaiz, {Nodo(nodo::kAdverbial, {Nodo(nodo::kFraseNominal, {ana}),
                                                     Nodo(nodo::kClausula, {Verbo(9, 2)})})});
  Transferir();
  EXPECT_EQ(Despues(ana), "") << "not under the root";
}

TEST_F(Recorrido, AnInfinitiveAfterAPrepositionBecomesAGerundUnlessItReadsTo) {
  struct Caso {
    const char* preposicion;
    const char* ingles;
    uint8_t tiempo;
  };
  // The English text alone does not decide: "para" and "por" are given "for" and "by" and still
  // keep the infinitive. "a" and "con tal de" keep it with English forms that end in "to". Only
  // "sin" turns tense 0 into 21, the gerund.
  for (const Caso& c : {Caso{"sin", "without", 21}, Caso{"para", "for", 0}, Caso{"por", "by", 0},
                        Caso{"a", "to", 0}, Caso{"con tal de", "in order to", 0}}) {
    TNodoEsp* verbo = Verbo(0, 0);
    raiz_ = Nodo(nodo::kRaiz, {Nodo(nodo::kFrasePreposicional,
                                    {Hoja(nodo::kPreposicion, c.preposicion, {.Letra = 'G', .Ingles = c.ingles}), verbo})});
    Transferir();
    // The change is looked up in the word's reading, not in the node, because the transfer
    // rewrites the reading itself. Each round adds a new verb word, so an earlier rewrite cannot
    // leak into the next case.
    const TLecturaEsp* l = LecturaDePalabra(o_.Estado(), verbo->PrimeraPalabra, 0);
    EXPECT_EQ(l->TiempoVerbal, c.tiempo) << c.preposicion;
    EXPECT_EQ(l->GerundioForzado, c.tiempo == 21 ? 1 : 0) << c.preposicion;
    LiberarListaDeNodos(o_.Estado(), raiz_);
  }
}

TEST_F(Recorrido, AShortClauseMovesInFrontOfAPrepositionalPhrase) {
  auto frase = [this] { return Nodo(nodo::kFrasePreposicional, {Hoja(nodo::kPreposicion, "en", {.Letra = 'G'})}); };
  auto corta = [this] { return Nodo(nodo::kClausula, {Verbo(1, 3)}); };

  // Two short clauses after the phrase: it ends up after both.
  TNodoEsp* en = frase();
  TNodoEsp* a = corta();
  TNodoEsp* b = corta();
  raiz_ = Nodo(nodo::kRaiz, {en, a, b});
  Transferir();
  // Moving both clauses must keep their own order: en, a, b becomes a, b, en and not b, a, en.
  EXPECT_EQ(raiz_->PrimerHijo, a);
  EXPECT_EQ(a->Siguiente, b);
  EXPECT_EQ(b->Siguiente, en);
  LiberarListaDeNodos(o_.Estado(), raiz_);

  // Inside a clause the moved clause opens the clause's own children.
  en = frase();
  a = corta();
  TNodoEsp* exterior = Nodo(nodo::kClausula, {en, a});
  raiz_ = Nodo(nodo::kRaiz, {exterior});
  Transferir();
  // The clause moves to the front of its parent's children and not to the front of the root, so
  // the outer clause's first-child link has to be updated.
  EXPECT_EQ(exterior->PrimerHijo, a);
  EXPECT_EQ(a->Siguiente, en);
  LiberarListaDeNodos(o_.Estado(), raiz_);

  // A complement group with a noun phrase and another constituent is not short.
  en = frase();
  // One verb plus a complement group of two constituents, a noun phrase and a prepositional
  // phrase. That is enough to make the clause too long to move, so the phrase before it stays
  // first.
  TNodoEsp* larga = Nodo(nodo::kClausula, {Verbo(1, 3), Nodo(nodo::kGrupoDeComplementos,
                                                              {Nodo(nodo::kFraseNominal, {Hoja(nodo::kSustantivo, "pan", kNombre)}),
                                                               frase()})});
  raiz_ = Nodo(nodo::kRaiz, {en, larga});
  Transferir();
  EXPECT_EQ(raiz_->PrimerHijo, en);
}

}  // namespace
}  // namespace parlino
