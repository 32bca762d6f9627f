// The English output of a transfer tree: the junction repairs between unit
// texts, the alignment list and its bounds, and how output units are counted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/MiTira.h"
#include "qtxpro/engine/spanish_english/lexical/MultiWordReadingsUserChoice.h"
#include "qtxpro/engine/spanish_english/transfer/OutputAssembly.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {
namespace {

// Both units are edited in place. Only the last word of the first and the first word of the second
// matter: "was a" before "old man" becomes "was an". With nothing after it, "an" falls back to
// "a".
TEST(Junctions, ArticleAgreesAndARepeatedToIsWrittenOnce) {
  struct Caso {
    const char* actual;
    const char* siguiente;
    const char* actualDespues;
    const char* siguienteDespues;
    // True only when the second unit loses its leading "to"; a changed article alone still returns
    // false. "to " before "to" also loses its trailing space and leaves the second unit empty.
    bool quitado;
  } casos[] = {
      {"a", "apple", "an", "apple", false},
      {"an", "book", "a", "book", false},
      {"An", "book", "A", "book", false},
      {"buy an", "car", "buy a", "car", false},
      {"was a", "old man", "was an", "old man", false},
      {"a", "umbrella", "a", "umbrella", false},  // only a, e, i, o count
      {"a", "hour ago", "an", "hour ago", false},  // and an "h" not said
      {"was a", "honest man", "was an", "honest man", false},
      {"an", "house", "a", "house", false},
      {"a", "Apple", "a", "Apple", false},        // and only in lower case
      {"an", "", "a", "", false},
      {"want to", "to go", "want to", "go", true},
      {"to ", "to", "to", "", true},
      {"into", "to", "into", "to", false},
      {"  ", "to go", "  ", "to go", false},
  };
  for (const Caso& c : casos) {
    TTira a(1, 1);
    TTira b(1, 1);
    a.AssignPChar(c.actual);
    b.AssignPChar(c.siguiente);
    // The messages print the row's input strings, because this call may already have rewritten the
    // text in a and b.
    EXPECT_EQ(AjustarArticuloYToRepetido(nullptr, a, b), c.quitado) << c.actual << "|" << c.siguiente;
    EXPECT_STREQ(a.Data, c.actualDespues) << c.actual << "|" << c.siguiente;
    EXPECT_STREQ(b.Data, c.siguienteDespues) << c.actual << "|" << c.siguiente;
  }
}

TEST(AlignmentList, RangesAreKeptPerWordInOrderAndBounded) {
  TRangosDeAlineacion* lista = nullptr;
  EXPECT_TRUE(AgregarRangoDeAlineacion(lista, 5, 10, true, 14));
  EXPECT_TRUE(AgregarRangoDeAlineacion(lista, 2, 0, true, 3));
  // A start of -1 is accepted and takes a slot of its own, so the range 20 to 22 added next lands
  // in di[1], not di[0].
  EXPECT_TRUE(AgregarRangoDeAlineacion(lista, 5, -1, false, -1));
  EXPECT_TRUE(AgregarRangoDeAlineacion(lista, 5, 20, false, 22));
  ASSERT_NE(lista, nullptr);
  // Word 2 was added after word 5 yet comes first: the list is sorted by word, and further ranges
  // for a word join its existing entry.
  EXPECT_EQ(lista->Palabra, 2);
  EXPECT_EQ(lista->Siguiente->Palabra, 5);

  TTablaDeRangos fi, ff, di, df;
  ASSERT_TRUE(ObtenerRangosDeAlineacion(lista, 5, fi, ff, di, df));
  EXPECT_EQ(fi[0], 10);
  EXPECT_EQ(ff[0], 14);
  EXPECT_EQ(fi[1], -1);
  EXPECT_EQ(di[0], -1);
  // Here the -1 in di[0] is a stored range and the one in di[2] is the end mark, so a reader
  // stopping at the first -1 would miss 20 to 22.
  EXPECT_EQ(di[1], 20);
  EXPECT_EQ(df[1], 22);
  EXPECT_EQ(di[2], -1);

  // Before the failed lookup fi[0] is 7 and ff[0] is still 14, so the -1 values below show that a
  // word without an entry resets the tables.
  fi.fill(7);
  EXPECT_FALSE(ObtenerRangosDeAlineacion(lista, 3, fi, ff, di, df));
  EXPECT_EQ(fi[0], -1);
  EXPECT_EQ(ff[0], -1);
  EXPECT_EQ(di[0], -1);
  EXPECT_EQ(df[0], -1);

  // A 32nd range of one side is refused and the tables stay terminated.
  for (int i = 0; i < 30; ++i) EXPECT_TRUE(AgregarRangoDeAlineacion(lista, 2, i, true, i));
  EXPECT_FALSE(AgregarRangoDeAlineacion(lista, 2, 99, true, 99));
  // Each side has its own limit: with 31 ranges on the true side, the false side still takes one.
  EXPECT_TRUE(AgregarRangoDeAlineacion(lista, 2, 1, false, 1));
  ASSERT_TRUE(ObtenerRangosDeAlineacion(lista, 2, fi, ff, di, df));
  // Slot 0 holds the range 0 to 3 added at the start, so the loop's i = 29 sits in slot 30 and the
  // end mark takes slot 31.
  EXPECT_EQ(fi[30], 29);
  EXPECT_EQ(fi[31], -1);
  EXPECT_FALSE(AgregarRangoDeAlineacion(lista, 2, 40000, true, 40001));  // past an int16 offset

  LiberarAlineacion(lista);
  EXPECT_EQ(lista, nullptr);
}

TEST(OutputUnits, CountedOverWordsAndExpressionSpans) {
  // root [clause [verb 0, inserted noun, implicit pronoun, expression 1..3 [28, 28]],
  //       put-back word 4, comma 5]
  TNodoEsp* raiz = CrearNodo(nullptr, nodo::kRaiz, 0);
  TNodoEsp* clausula = CrearNodo(nullptr, nodo::kClausula, 0);
  AgregarHijo(raiz, clausula);
  auto hoja = [](uint8_t tipo, int32_t w) {
    TNodoEsp* n = CrearNodo(nullptr, tipo, 0);
    n->PrimeraPalabra = w;
    n->UltimaPalabra = w;
    return n;
  };
  TNodoEsp* verbo = hoja(nodo::kVerbo, 0);
  AgregarHijo(clausula, verbo);
  TNodoEsp* insertado = hoja(nodo::kSustantivo, 1);
  insertado->Insertado = 1;
  AgregarHijo(clausula, insertado);
  TNodoEsp* implicito = hoja(nodo::kPronombre, 0);
  implicito->Implicito = 1;
  AgregarHijo(clausula, implicito);
  TNodoEsp* expresion = CrearNodoDeExpresion(nullptr, 1, -1, 0, 3);
  AgregarHijo(clausula, expresion);
  TNodoEsp* repuesta = hoja(nodo::kPalabraRepuesta, 4);
  // Carries the same flag as the inserted noun but still takes a unit: for this node type the flag
  // does not hide the word.
  repuesta->Insertado = 1;
  AgregarHijo(raiz, repuesta);
  TNodoEsp* coma = hoja(nodo::kComa, 5);
  AgregarHijo(raiz, coma);

  // Indexed by unit, not by word. The inserted noun and the implicit pronoun take no unit, and the
  // expression takes two, for words 1 and 2, as its end 3 is exclusive. So the comma, word 5, is
  // unit 4.
  const TNodoEsp* esperado[] = {verbo, expresion, expresion, repuesta, coma, nullptr};
  const TUnidadesDeSalida unidades(raiz);
  for (int32_t n = 0; n < 6; ++n) {
    // The search gets its own copy, so n still names the same unit in the lookup and messages that
    // follow.
    int32_t k = n;
    EXPECT_EQ(BuscarNodoDePalabra(raiz, k), esperado[n]) << n;
    EXPECT_EQ(unidades.Unidad(n), esperado[n]) << n;
  }
  EXPECT_EQ(unidades.Unidad(-1), nullptr);
  EXPECT_EQ(ObtenerPrimeraHoja(raiz), verbo);
  EXPECT_EQ(ObtenerPrimeraHoja(nullptr), nullptr);
  LiberarListaDeNodos(nullptr, raiz);
}

TEST(OutputUnits, FoundAtOnceAsTheCountFindsEachInTurn) {
  // An expression of one word takes a unit and the word after it hides
  // behind it; one whose words run backwards gives units back to the count.
  auto hoja = [](uint8_t tipo, int32_t w) {
    TNodoEsp* n = CrearNodo(nullptr, tipo, 0);
    n->PrimeraPalabra = w;
    n->UltimaPalabra = w;
    return n;
  };
  // Sets the span directly and adds no child nodes, which lets a row hold an empty or backwards
  // span.
  auto expresion = [](int32_t primera, int32_t ultima) {
    TNodoEsp* n = CrearNodo(nullptr, nodo::kExpresion, 0);
    n->PrimeraPalabra = primera;
    n->UltimaPalabra = ultima;
    return n;
  };
  struct Caso {
    const char* nombre;
    // The nodes are created with the table and freed with their tree in the loop, so a row can be
    // used only once.
    std::vector<TNodoEsp*> nodos;
  } casos[] = {
      {"one-word expression", {hoja(nodo::kSustantivo, 0), expresion(1, 1), hoja(nodo::kVerbo, 2),
                               hoja(nodo::kComa, 3)}},
      {"backwards expression", {hoja(nodo::kSustantivo, 0), hoja(nodo::kVerbo, 1), expresion(4, 2),
                                hoja(nodo::kAdjetivo, 5), hoja(nodo::kComa, 6)}},
      {"nested clause", {hoja(nodo::kSustantivo, 0), CrearNodo(nullptr, nodo::kClausula, 0),
                         expresion(2, 5), hoja(nodo::kComa, 6)}},
      {"empty tree", {}},
  };
  for (Caso& c : casos) {
    TNodoEsp* raiz = CrearNodo(nullptr, nodo::kRaiz, 0);
    TNodoEsp* padre = raiz;
    for (TNodoEsp* n : c.nodos) {
      AgregarHijo(padre, n);
      // Changed after the clause is attached, so the clause hangs from the root and the row's
      // later nodes go inside it.
      if (n->Tipo == nodo::kClausula) padre = n;
    }
    const TUnidadesDeSalida unidades(raiz);
    // No row has more than five nodes, so running to 9 also compares both lookups on numbers
    // beyond the leaves. The counting search is the reference here and is not asked about -1.
    for (int32_t n = -1; n < 10; ++n) {
      int32_t k = n;
      EXPECT_EQ(unidades.Unidad(n), n < 0 ? nullptr : BuscarNodoDePalabra(raiz, k)) << c.nombre << " " << n;
    }
    LiberarListaDeNodos(nullptr, raiz);
  }
}

}  // namespace
}  // namespace parlino
