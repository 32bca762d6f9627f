// The noun-group and noun-phrase transfer on hand-built trees: English order
// of the modifiers, "todos los", "como de".
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "qtxpro/engine/english_out/NounGroupTransfer.h"
#include "qtxpro/engine/english_out/NounPhraseTransfer.h"
#include "qtxpro/engine/english_out/TreeNodes.h"
#include "qtxpro/engine/spanish_in/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_in/SpanishSentenceState.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::LecturaDePrueba;
using prueba::OracionEspanolaDePrueba;

// Builds small Spanish trees over one sentence, o_, and reads the result back from the readings.
// Nodes hold word positions, not text, so a node only makes sense together with the sentence its
// words were added to.
class TransferenciaNominal : public ::testing::Test {
 protected:
  void TearDown() override { LiberarListaDeNodos(o_.Estado(), raiz_); }
  // Adds the word to o_ with a single reading and makes a node that covers just that word.
  // LecturaElegida 0 points at that reading, which Ingles looks up later.
  TNodoEsp* Hoja(uint8_t tipo, const std::string& palabra, const LecturaDePrueba& lectura) {
    TNodoEsp* h = CrearNodo(o_.Estado(), tipo, 0);
    h->PrimeraPalabra = h->UltimaPalabra = o_.Palabra(palabra, {lectura});
    h->LecturaElegida = 0;
    return h;
  }
  // Children are appended in the order given. A braced list is evaluated from left to right, so
  // Hoja calls written inside it also add their words to o_ in reading order.
  TNodoEsp* Nodo(uint8_t tipo, std::initializer_list<TNodoEsp*> hijos) {
    TNodoEsp* n = CrearNodo(o_.Estado(), tipo, 0);
    for (TNodoEsp* h : hijos) AgregarHijo(n, h);
    return n;
  }
  // A missing reading or a null English text both count as empty, so a failed expectation shows ""
  // and does not crash.
  std::string Ingles(const TNodoEsp* n) {
    const TLecturaEsp* l = LecturaDePalabra(o_.Estado(), n->PrimeraPalabra, n->LecturaElegida);
    return l == nullptr || l->FormaInglesa.Data == nullptr ? "" : l->FormaInglesa.Data;
  }
  // Takes the sentence as a parameter because the table test builds a new one for each case. It
  // reads the Spanish forms, so the order is checked apart from any change to the English text.
  // Each child needs a chosen reading.
  static std::vector<std::string> Orden(const TNodoEsp* g, OracionEspanolaDePrueba& o) {
    std::vector<std::string> palabras;
    for (const TNodoEsp* h = g->PrimerHijo; h != nullptr; h = h->Siguiente) {
      const TLecturaEsp* l = LecturaDePalabra(o.Estado(), h->PrimeraPalabra, h->LecturaElegida);
      palabras.push_back(l->FormaEspanola.Data);
    }
    return palabras;
  }

  OracionEspanolaDePrueba o_;
  TNodoEsp* raiz_ = nullptr;
};

TEST_F(TransferenciaNominal, ModifiersAfterTheNounMoveBeforeItAParticipleStays) {
  const LecturaDePrueba adjetivo{.Letra = 'A', .Subcategoria = 1, .Ingles = "black"};
  // Besides its English word, this reading differs from adjetivo only in Tiempo 20, which makes it
  // the participle of the third case.
  const LecturaDePrueba participio{.Letra = 'A', .Subcategoria = 1, .Ingles = "sold", .Tiempo = 20};
  struct Caso {
    const char* nombre;
    std::vector<std::pair<uint8_t, std::pair<const char*, LecturaDePrueba>>> hijos;
    std::vector<std::string> orden;
  };
  // In the second case the joined adjectives move as one block and keep their own order, so "casa"
  // goes from index 1 to index 4. In the third, "negra" would move if it stood alone, as "negro"
  // does in the first, but it comes after the participle and stays with it.
  const std::vector<Caso> casos = {
      {"el perro negro",
       {{nodo::kArticulo, {"el", {.Letra = 'I', .Subcategoria = 1}}},
        {nodo::kSustantivo, {"perro", {.Letra = 'H', .Subcategoria = 1}}},
        {nodo::kAdjetivo, {"negro", adjetivo}}},
       {"el", "negro", "perro"}},
      {"la casa blanca y roja",
       {{nodo::kArticulo, {"la", {.Letra = 'I', .Subcategoria = 1}}},
        {nodo::kSustantivo, {"casa", {.Letra = 'H', .Subcategoria = 1}}},
        {nodo::kAdjetivo, {"blanca", adjetivo}},
        {nodo::kConjuncion, {"y", {.Letra = 'B', .Subcategoria = 1}}},
        {nodo::kAdjetivo, {"roja", adjetivo}}},
       {"la", "blanca", "y", "roja", "casa"}},
      {"la casa vendida negra: the participle and what follows stay",
       {{nodo::kArticulo, {"la", {.Letra = 'I', .Subcategoria = 1}}},
        {nodo::kSustantivo, {"casa", {.Letra = 'H', .Subcategoria = 1}}},
        {nodo::kAdjetivo, {"vendida", participio}},
        {nodo::kAdjetivo, {"negra", adjetivo}}},
       {"la", "casa", "vendida", "negra"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionEspanolaDePrueba o;
    TNodoEsp* grupo = CrearNodo(o.Estado(), nodo::kGrupoNominal, 0);
    for (const auto& [tipo, palabra] : c.hijos) {
      TNodoEsp* h = CrearNodo(o.Estado(), tipo, 0);
      h->PrimeraPalabra = h->UltimaPalabra = o.Palabra(palabra.first, {palabra.second});
      h->LecturaElegida = 0;
      AgregarHijo(grupo, h);
    }
    TransferirGrupoNominal(nullptr, o.Estado(), nullptr, 0, grupo);
    EXPECT_EQ(Orden(grupo, o), c.orden);
    // The tree belongs to this round's own sentence and raiz_ never points to it, so TearDown
    // would not free it.
    LiberarListaDeNodos(o.Estado(), grupo);
  }
}

// "todos los niños": "all" in a noun phrase, "all of the" in an "a"-phrase.
TEST_F(TransferenciaNominal, TodosLosIsAllOrAllOfThe) {
  // Node type and mode change together, so the two rounds do not show which of them decides the
  // wording.
  for (const auto& [tipo, modo, ingles] :
       {std::tuple{nodo::kFraseNominal, 0, "all"}, std::tuple{nodo::kAConFraseNominal, 2, "all of the"}}) {
    // The reading starts as "all the", which is neither expected result, so both rounds prove that
    // the transfer rewrote it.
    TNodoEsp* todos = Hoja(nodo::kAdjetivo, "todos los", {.Letra = 'A', .Espanol = "todos los", .Ingles = "all the"});
    raiz_ = Nodo(tipo, {Nodo(nodo::kGrupoNominal, {todos, Hoja(nodo::kSustantivo, "ni\xf1os", {.Letra = 'H'})})});
    TransferirFraseNominalEsp(nullptr, o_.Estado(), nullptr, raiz_, static_cast<uint8_t>(modo));
    EXPECT_EQ(Ingles(todos), ingles);
    // The next round overwrites raiz_, and this tree would then be out of reach.
    LiberarListaDeNodos(o_.Estado(), raiz_);
  }
}

// "como de madera": "as if made out of wood", the "de" hidden; "como con": "as if".
TEST_F(TransferenciaNominal, ComoDeGivesAsIfMadeOutOf) {
  TNodoEsp* como = Hoja(nodo::kPreposicion, "como", {.Letra = 'G', .Ingles = "like"});
  TNodoEsp* de = Hoja(nodo::kPreposicion, "de", {.Letra = 'G', .Ingles = "of"});
  TNodoEsp* grupo = Nodo(nodo::kGrupoNominal,
                         {Hoja(nodo::kSustantivo, "madera", {.Letra = 'H', .Subcategoria = 1, .RasgoDeSubcategoria = 2})});
  // The group gets its semantic type by hand, because the test calls the prepositional transfer
  // directly on a tree it built itself.
  grupo->TipoSemantico = 1;
  raiz_ = Nodo(nodo::kFrasePreposicional, {como, de, grupo});
  TransferirFrasePreposicional(nullptr, o_.Estado(), nullptr, raiz_);
  EXPECT_EQ(Ingles(como), "as if made out of");
  // "as if made out of" already ends in "of"; a visible "de" would give "as if made out of of
  // wood".
  EXPECT_EQ(de->Oculto, 1);
  LiberarListaDeNodos(o_.Estado(), raiz_);

  // The old nodes are gone, so "como" is built again. It becomes a new word further on in o_, with
  // its English back at "like".
  como = Hoja(nodo::kPreposicion, "como", {.Letra = 'G', .Ingles = "like"});
  raiz_ = Nodo(nodo::kFrasePreposicional, {como, Hoja(nodo::kPreposicion, "con", {.Letra = 'G', .Ingles = "with"})});
  TransferirFrasePreposicional(nullptr, o_.Estado(), nullptr, raiz_);
  EXPECT_EQ(Ingles(como), "as if");
}

}  // namespace
}  // namespace parlino
