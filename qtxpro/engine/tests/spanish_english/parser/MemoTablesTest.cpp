// The recognizers' memo tables and the context pairs they summarize: what a
// lookup finds, that every hit is a private copy, and that nothing stored or
// refused is leaked (these tests also run under AddressSanitizer).
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/transfer/ContextPairs.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

// Fixture that gives each test its own sentence state, memo table and run counter. The table is
// freed before the state, because freeing it still takes the state as an argument.
class Memo : public ::testing::Test {
 protected:
  void SetUp() override {
    estado_ = CrearRegGlobalEsp(0);
    ASSERT_NE(estado_, nullptr);
    tabla_ = CrearTablaMemo();
  }
  void TearDown() override {
    LiberarTablaMemo(estado_, tabla_);
    LiberarRegGlobalEsp(estado_, 1);
  }

  // A noun phrase over words 2..4 holding a noun group, as a recognizer
  // would return it, with a following sibling.
  TNodoEsp* Resultado() {
    // The tree has a child, a text in that child and a sibling of the root, so a copy that drops
    // any of these levels shows up in the tests. The caller owns the whole list.
    TNodoEsp* frase = CrearNodo(estado_, nodo::kFraseNominal, 0);
    frase->PrimeraPalabra = 2;
    frase->UltimaPalabra = 5;
    TNodoEsp* grupo = CrearNodo(estado_, nodo::kGrupoNominal, 0);
    grupo->Texto1.AssignPChar("the");
    AgregarHijo(frase, grupo);
    frase->Siguiente = CrearNodo(estado_, nodo::kComa, 0);
    return frase;
  }

  // Runs the lookup-or-store protocol of a memoized recognizer once;
  // `veces` counts the runs of the recognizer itself.
  bool Reconocer(uint8_t tipo, int32_t posicion, const TLlamadaMemo& llamada, bool exito,
                 TNodoEsp*& salida) {
    // The lookup's return value says whether the call was found, not whether it succeeded. A
    // remembered failure is also a hit, with a null node, so success is read from `salida`.
    if (BuscarEnMemo(estado_, tabla_, tipo, posicion, llamada, nullptr, salida)) {
      return salida != nullptr;
    }
    // Only a miss gets this far, so a test tells a hit from a rerun by whether the counter moved.
    ++veces;
    salida = exito ? Resultado() : nullptr;
    TNodoEsp* copia = nullptr;
    // The table gets a copy and the caller keeps the original. Each side can then free its own
    // tree without touching the other's. After a failure there is no tree, and the null result
    // itself is what gets stored.
    CopiarArbol(estado_, salida, copia, true, nullptr);
    // The signature and the copy are both handed over here. Nothing in this helper frees them
    // afterwards, so storing has to take charge of both.
    GuardarEnMemo(estado_, tabla_, posicion, CrearFirmaMemo(estado_, tipo, posicion, llamada), tipo,
                  copia);
    return exito;
  }

  TRegGlobalEsp* estado_ = nullptr;
  TColeccion* tabla_ = nullptr;
  // Starts at zero in each test, since gtest builds a new fixture object for each one.
  int veces = 0;
};

TEST_F(Memo, AHitHandsOutAFreshCopyEachTime) {
  const std::array<uint8_t, 3> bytes{1, 0, 4};
  const TLlamadaMemo llamada{.Bytes = bytes};
  TNodoEsp* a = nullptr;
  // The first call misses, so `a` is the recognizer's own tree. `b` and `c` below come out of the
  // table.
  EXPECT_TRUE(Reconocer(1, 2, llamada, true, a));
  TNodoEsp* b = nullptr;
  EXPECT_TRUE(Reconocer(1, 2, llamada, true, b));
  EXPECT_EQ(veces, 1);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(b->UltimaPalabra, 5);
  ASSERT_NE(b->Siguiente, nullptr);  // siblings come along
  EXPECT_STREQ(b->PrimerHijo->Texto1.Data, "the");
  // Freeing `b` before the third lookup is deliberate. If the table had handed out its stored tree
  // instead of a copy, `c` would be built from freed memory.
  LiberarListaDeNodos(estado_, b);

  TNodoEsp* c = nullptr;
  EXPECT_TRUE(Reconocer(1, 2, llamada, true, c));
  EXPECT_EQ(veces, 1);
  ASSERT_NE(c, nullptr);
  EXPECT_STREQ(c->PrimerHijo->Texto1.Data, "the");
  LiberarListaDeNodos(estado_, a);
  LiberarListaDeNodos(estado_, c);
}

TEST_F(Memo, AStoredFailureIsFoundAsAFailure) {
  const TLlamadaMemo llamada{};
  TNodoEsp* n = nullptr;
  EXPECT_FALSE(Reconocer(3, 0, llamada, false, n));
  // `n` starts out non-null so that the null found below can only have been written by the lookup.
  // The lookup overwrites the pointer without freeing what it held, so `basura` keeps the node
  // reachable for its release.
  n = CrearNodo(estado_, 1, 0);
  TNodoEsp* basura = n;
  EXPECT_TRUE(BuscarEnMemo(estado_, tabla_, 3, 0, llamada, nullptr, n));
  EXPECT_EQ(n, nullptr);
  LiberarListaDeNodos(estado_, basura);
  EXPECT_EQ(veces, 1);
}

TEST_F(Memo, OneDifferingArgumentMakesTwoEntries) {
  const std::array<uint8_t, 2> uno{1, 1};
  const std::array<uint8_t, 2> otro{1, 2};
  TNodoEsp* n = nullptr;
  Reconocer(8, 4, {.Bytes = uno}, true, n);
  LiberarListaDeNodos(estado_, n);
  // Same kind and position as the call above, but the second byte is 2 instead of 1. That is
  // enough for a miss, so the recognizer runs again and a second entry joins the list at position
  // 4.
  Reconocer(8, 4, {.Bytes = otro}, false, n);
  EXPECT_EQ(veces, 2);
  const TPosicionMemo* item = BuscarEntradaDeMemoPorPosicion(tabla_, 4);
  ASSERT_NE(item, nullptr);
  ASSERT_NE(item->Entradas, nullptr);
  // The head is the failure stored last, with a null result. The success stored first is behind
  // it.
  EXPECT_EQ(item->Entradas->Resultado, nullptr);  // newest first
  ASSERT_NE(item->Entradas->Siguiente, nullptr);
  EXPECT_NE(item->Entradas->Siguiente->Resultado, nullptr);

  // Another kind or another position is another call too.
  EXPECT_FALSE(BuscarEnMemo(estado_, tabla_, 1, 4, {.Bytes = uno}, nullptr, n));
  EXPECT_FALSE(BuscarEnMemo(estado_, tabla_, 8, 5, {.Bytes = uno}, nullptr, n));
}

TEST_F(Memo, AnEntryMadeBeforeWordsWereMergedIsNotReused) {
  TNodoEsp* n = nullptr;
  Reconocer(7, 6, {}, true, n);
  LiberarListaDeNodos(estado_, n);
  // As if the word at 6 now began at another original word.
  BuscarEntradaDeMemoPorPosicion(tabla_, 6)->Entradas->Firma->EstadoDePosicion += 1;
  // The lookup builds its comparison from the current sentence, where the word's state is
  // unchanged, while the stored signature is now one higher. The old entry no longer matches, and
  // the recognizer runs a second time.
  Reconocer(7, 6, {}, true, n);
  LiberarListaDeNodos(estado_, n);
  EXPECT_EQ(veces, 2);
}

TEST_F(Memo, TextsMatchWithoutCaseAndAbsentDiffersFromPresent) {
  TNodoEsp* n = nullptr;
  Reconocer(5, 1, {.Texto = "que"}, false, n);
  EXPECT_TRUE(BuscarEnMemo(estado_, tabla_, 5, 1, {.Texto = "QUE"}, nullptr, n));
  // The byte e9 is an accented e in code page 1252. Ignoring case does not make it equal to a
  // plain e.
  EXPECT_FALSE(BuscarEnMemo(estado_, tabla_, 5, 1, {.Texto = "qu\xe9"}, nullptr, n));
  EXPECT_FALSE(BuscarEnMemo(estado_, tabla_, 5, 1, {}, nullptr, n));

  // Kind 4 keeps a long text whole and ignores it for a call without one.
  const std::string largo = "una expresion muy larga de veras";
  // The two long texts share their first 27 characters and part only at "veras" against "otro". A
  // signature that cut the text any shorter would wrongly report a hit for the second one.
  Reconocer(4, 2, {.Texto = largo.c_str()}, false, n);
  EXPECT_TRUE(BuscarEnMemo(estado_, tabla_, 4, 2, {.Texto = largo.c_str()}, nullptr, n));
  EXPECT_FALSE(
      BuscarEnMemo(estado_, tabla_, 4, 2, {.Texto = "una expresion muy larga de otro"}, nullptr, n));
  // This is the opposite of kind 5 above, where a call without a text misses an entry that has
  // one.
  EXPECT_TRUE(BuscarEnMemo(estado_, tabla_, 4, 2, {}, nullptr, n));
}

TEST_F(Memo, ContextNodesAreComparedBySummary) {
  TNodoEsp* a = CrearNodo(estado_, nodo::kFraseNominal, 0);
  a->Persona = 3;
  a->Genero = 2;
  TNodoEsp* b = CrearNodo(estado_, nodo::kFraseNominal, 0);
  b->Persona = 3;
  b->Genero = 2;
  b->PrimeraPalabra = 9;  // other words, same agreement
  const TNodoEsp* conA[] = {a};
  const TNodoEsp* conB[] = {b};
  const TNodoEsp* sin[] = {nullptr};
  TNodoEsp* n = nullptr;
  Reconocer(2, 0, {.Personales = conA}, false, n);
  // `b` starts at word 9 and `a` does not, yet both have person 3 and gender 2, so the call made
  // with `a` answers for `b`. Changing the gender to 1 below is enough to lose the match.
  EXPECT_TRUE(BuscarEnMemo(estado_, tabla_, 2, 0, {.Personales = conB}, nullptr, n));
  EXPECT_FALSE(BuscarEnMemo(estado_, tabla_, 2, 0, {.Personales = sin}, nullptr, n));
  b->Genero = 1;
  EXPECT_FALSE(BuscarEnMemo(estado_, tabla_, 2, 0, {.Personales = conB}, nullptr, n));

  // A pair is compared by its first node's words and its second's agreement.
  TParDeContexto* par = CrearParDeContexto(estado_, a, b, 1, 0);
  Reconocer(6, 3, {.Par = par}, false, n);
  EXPECT_TRUE(BuscarEnMemo(estado_, tabla_, 6, 3, {.Par = par}, nullptr, n));
  EXPECT_FALSE(BuscarEnMemo(estado_, tabla_, 6, 3, {}, nullptr, n));
  // The two plain values of a pair count as well: raising the second from 0 to 1 turns the hit
  // above into a miss.
  par->Valor2 = 1;
  EXPECT_FALSE(BuscarEnMemo(estado_, tabla_, 6, 3, {.Par = par}, nullptr, n));
  // The pair holds copies of its nodes, so freeing it leaves `a` and `b` for this test to free.
  // The call also clears the pointer it is given.
  LiberarParDeContexto(estado_, par);
  EXPECT_EQ(par, nullptr);
  LiberarListaDeNodos(estado_, a);
  LiberarListaDeNodos(estado_, b);
}

TEST_F(Memo, StoringWithoutTablesKeepsNothing) {
  TNodoEsp* nodo = Resultado();
  TParDeContexto* par = CrearParDeContexto(estado_, nodo, nodo, 2, 3);
  const TLlamadaMemo llamada{.Texto = "de", .Par = par, .Copiado = nodo};
  TColeccion* sinTabla = nullptr;
  for (uint8_t tipo : {4, 5, 1}) {
    TNodoEsp* copia = nullptr;
    CopiarArbol(estado_, nodo, copia, true, nullptr);
    // With no table to keep them, the signature and the copied tree must be released by the store
    // call itself. The test has no pointer to the signature and never frees `copia`, so a leak
    // would show only under the sanitizer.
    GuardarEnMemo(estado_, sinTabla, 0, CrearFirmaMemo(estado_, tipo, 0, llamada), tipo, copia);
  }
  TNodoEsp* n = nullptr;
  EXPECT_FALSE(BuscarEnMemo(estado_, sinTabla, 4, 0, llamada, nullptr, n));
  // Storing does not create a table on demand; the null pointer stays null.
  EXPECT_EQ(sinTabla, nullptr);
  LiberarParDeContexto(estado_, par);
  LiberarListaDeNodos(estado_, nodo);
}

// Each position finds its own entries, in whatever order positions come and
// wherever they lie (word positions, a key past them, a negative one).
TEST_F(Memo, EveryPositionFindsItsOwnEntries) {
  const int32_t posiciones[] = {7, 0, 130, 127, -1, 128, 3, 500, 126};
  for (const int32_t p : posiciones) {
    // The position is also stored as the call's only integer, so an entry filed under the wrong
    // position can be recognized by its content.
    const std::array<int32_t, 1> clave{p};
    TNodoEsp* n = nullptr;
    EXPECT_FALSE(Reconocer(10, p, {.Enteros = clave}, false, n)) << p;
  }
  EXPECT_EQ(veces, 9);
  for (const int32_t p : posiciones) {
    const TPosicionMemo* item = BuscarEntradaDeMemoPorPosicion(tabla_, p);
    ASSERT_NE(item, nullptr) << p;
    EXPECT_EQ(item->Posicion, p);
    ASSERT_NE(item->Entradas, nullptr);
    EXPECT_EQ(item->Entradas->Firma->Enteros[0], p);
    // A second entry here would mean that two positions share one list.
    EXPECT_EQ(item->Entradas->Siguiente, nullptr);
  }
  // Each of these lies right beside a stored position, such as 129 between 128 and 130. The search
  // must match exactly and not settle for a neighbour.
  for (const int32_t p : {1, 2, 125, 129, -2, 499}) EXPECT_EQ(BuscarEntradaDeMemoPorPosicion(tabla_, p), nullptr) << p;
}

// Tables, entries and signatures freed at a sentence's end serve the next
// sentence: what is made again reads as new whatever the freed one held.
TEST_F(Memo, RecordsMadeAgainAfterAFullTableIsFreedReadAsNew) {
  TNodoEsp* nodo = Resultado();
  TParDeContexto* par = CrearParDeContexto(estado_, nodo, nodo, 2, 3);
  const std::string largo = "un texto de complemento bastante largo";
  const std::array<uint8_t, 18> bytes{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
  const std::array<int32_t, 1> enteros{7};
  const TNodoEsp* personales[] = {nodo, nodo, nodo, nodo, nodo};
  // Every field of the call is filled, and with 18 bytes where an empty call's signature has 10,
  // so anything left over in a reused record would be visible in the checks at the end.
  const TLlamadaMemo llena{.Bytes = bytes, .Enteros = enteros, .Texto = largo.c_str(),
                           .Personales = personales, .Resumido = nodo, .Par = par, .Copiado = nodo};
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    for (int32_t posicion = 0; posicion < 60; ++posicion) {
      TNodoEsp* n = nullptr;
      Reconocer(4, posicion, llena, true, n);
      LiberarListaDeNodos(estado_, n);
    }
    LiberarTablaMemo(estado_, tabla_);
    EXPECT_EQ(tabla_, nullptr);
    tabla_ = CrearTablaMemo();
    ASSERT_NE(tabla_, nullptr);
    EXPECT_EQ(tabla_->Count, 0);
    EXPECT_EQ(BuscarEntradaDeMemoPorPosicion(tabla_, 0), nullptr);
  }
  // Two rounds of 60 positions make 120 runs, so no call in the second round was answered from the
  // table freed after the first.
  EXPECT_EQ(veces, 120);

  TNodoEsp* n = nullptr;
  // An empty call of another kind now takes its records after the full ones were freed. Each field
  // checked below must hold its default, not a value from the earlier calls.
  EXPECT_FALSE(Reconocer(7, 3, {}, false, n));
  const TPosicionMemo* item = BuscarEntradaDeMemoPorPosicion(tabla_, 3);
  ASSERT_NE(item, nullptr);
  ASSERT_NE(item->Entradas, nullptr);
  EXPECT_EQ(item->Entradas->Siguiente, nullptr);
  EXPECT_EQ(item->Entradas->Resultado, nullptr);
  const TFirmaMemo& f = *item->Entradas->Firma;
  EXPECT_EQ(f.Tipo, 7);
  EXPECT_EQ(f.Bytes.size(), 10u);
  for (uint8_t b : f.Bytes) EXPECT_EQ(b, 0);
  EXPECT_TRUE(f.Enteros.empty());
  EXPECT_FALSE(f.HayTexto);
  EXPECT_TRUE(f.Texto.empty());
  EXPECT_EQ(f.Contexto, nullptr);
  EXPECT_FALSE(f.HayCopiado);
  EXPECT_EQ(f.Copiado.LecturaElegida, 0);
  EXPECT_EQ(f.Copiado.PalabraReferencia, 0);
  EXPECT_EQ(f.Nodo, ResumenDeNodo());
  for (const ResumenPersonal& r : f.Personales) EXPECT_EQ(r, ResumenPersonal());
  EXPECT_TRUE(BuscarEnMemo(estado_, tabla_, 7, 3, {}, nullptr, n));
  // The full byte list of nines must not match the ten zeros of the empty call.
  EXPECT_FALSE(BuscarEnMemo(estado_, tabla_, 7, 3, {.Bytes = bytes}, nullptr, n));
  LiberarParDeContexto(estado_, par);
  LiberarListaDeNodos(estado_, nodo);
}

// A call's node against the summaries kept: the word, then the reading,
// then the reading's fields (a current entry gender 0 passes when lenient);
// and the agreement summary, field by field.
TEST(MemoSummaries, ANodeAgainstTheSummariesKept) {
  prueba::OracionEspanolaDePrueba o;
  // Readings 0 and 1 are equal in their fields, reading 2 differs in gender, and reading 3 has
  // gender 0. Together they cover each way the comparison below can turn out.
  o.Palabra("casa", {{.Subcategoria = 5, .Genero = 2},
                     {.Subcategoria = 5, .Genero = 2},
                     {.Subcategoria = 5, .Genero = 1},
                     {.Subcategoria = 5, .Genero = 0}});
  o.Palabra("roja", {{.Letra = 'A'}});
  TRegGlobalEsp* e = o.Estado();
  TNodoEsp* n = CrearNodo(e, nodo::kGrupoNominal, 0);
  n->PrimeraPalabra = 0;
  n->LecturaElegida = 0;
  ResumenDeNodo guardado;
  ResumirNodoDeLectura(e, n, guardado);
  struct Caso {
    int32_t Palabra;
    uint8_t Lectura;
    bool Indulgente;
    bool Coincide;
  };
  // The summary kept is of word 0, reading 0, with gender 2. Reading 1 matches because its fields
  // are the same. Reading 2 has gender 1 and fails even when lenient, while reading 3, with gender
  // 0, passes only when lenient. Word 1 fails whatever the leniency.
  for (const Caso& c : {Caso{0, 0, false, true}, Caso{0, 1, false, true}, Caso{0, 2, true, false},
                        Caso{0, 3, false, false}, Caso{0, 3, true, true}, Caso{1, 0, true, false}}) {
    n->PrimeraPalabra = c.Palabra;
    n->LecturaElegida = c.Lectura;
    EXPECT_EQ(CoincideResumenDeNodo(e, n, guardado, c.Indulgente), c.Coincide)
        << c.Palabra << " " << int{c.Lectura} << " " << c.Indulgente;
  }
  // A missing node matches only an empty summary, and a present node never matches an empty one,
  // even when lenient.
  EXPECT_FALSE(CoincideResumenDeNodo(e, nullptr, guardado, true));
  EXPECT_FALSE(CoincideResumenDeNodo(e, n, ResumenDeNodo(), true));
  EXPECT_TRUE(CoincideResumenDeNodo(e, nullptr, ResumenDeNodo(), false));

  n->Persona = 3;
  n->Genero = 2;
  n->TipoSemantico = 1;
  ResumenPersonal personal;
  ResumirPersonaGeneroYTipo(n, personal);
  EXPECT_TRUE(CoincidePersonaGeneroYTipo(n, personal));
  EXPECT_FALSE(CoincidePersonaGeneroYTipo(nullptr, personal));
  EXPECT_FALSE(CoincidePersonaGeneroYTipo(n, ResumenPersonal()));
  EXPECT_TRUE(CoincidePersonaGeneroYTipo(nullptr, ResumenPersonal()));
  // One field at a time is set to 0 and then restored, so each failed match is due to that field
  // alone. The values 3, 2 and 1 set above are all nonzero, so the change always makes a
  // difference.
  for (uint8_t TCamposDeNodo::*campo : {&TCamposDeNodo::Persona, &TCamposDeNodo::Genero,
                                        &TCamposDeNodo::TipoSemantico}) {
    const uint8_t antes = n->*campo;
    n->*campo = 0;
    EXPECT_FALSE(CoincidePersonaGeneroYTipo(n, personal));
    n->*campo = antes;
  }
  LiberarListaDeNodos(e, n);
}

TEST(ContextPairs, CopiesAndSummaries) {
  TParDeContexto* nada = nullptr;
  LiberarParDeContexto(nullptr, nada);  // nothing to free

  TNodoEsp* segundo = CrearNodo(nullptr, nodo::kGrupoNominal, 0);
  segundo->Persona = 6;
  segundo->TipoSemantico = 3;
  // The first context is null and stays null in the pair; the second is copied, as the differing
  // pointer below shows.
  TParDeContexto* par = CrearParDeContexto(nullptr, nullptr, segundo, 4, 5);
  EXPECT_EQ(par->Contexto1, nullptr);
  ASSERT_NE(par->Contexto2, nullptr);
  EXPECT_NE(par->Contexto2, segundo);
  TResumenDeContexto* r =
      CrearResumenDeContexto(nullptr, par->Contexto1, par->Contexto2, par->Valor1, par->Valor2);
  EXPECT_EQ(r->Resumen1.Presente, 0);
  // The leading 1 marks a node as present, followed by person 6, the gender left at 0 and semantic
  // type 3. The null first context gives a summary marked 0 instead.
  EXPECT_EQ(r->Resumen2, (ResumenPersonal{1, 6, 0, 3}));
  EXPECT_EQ(r->Valor1, 4);
  EXPECT_EQ(r->Valor2, 5);
  // The summary is released with a plain delete, while the pair goes through its own function
  // because it also owns a copied node. `segundo` was never handed over, so it is freed
  // separately.
  delete r;
  LiberarParDeContexto(nullptr, par);
  LiberarListaDeNodos(nullptr, segundo);
}

}  // namespace
}  // namespace parlino
