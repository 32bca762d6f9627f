// The noun-group and noun-phrase transfer on hand-built trees: English order
// of the modifiers, "todos los", "como de".
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/transfer/NounGroupTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/NounPhraseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::LecturaDePrueba;
using prueba::OracionEspanolaDePrueba;

// Fixture for the transfer tests. googletest makes a new object for each test, so o_ and raiz_
// start fresh there, but the rounds of a loop inside one test share o_ and its words. The first
// two tests build a sentence of their own for each case instead. A test builds a tree bottom-up
// with Hoja and Nodo, runs one transfer function on it and then reads the nodes it kept pointers
// to.
class TransferenciaNominal : public ::testing::Test {
 protected:
  // Frees the tree left in raiz_ against the same sentence state that created its nodes. The
  // apposition tree and the "como con" tree are not freed by their tests and rely on this call.
  void TearDown() override { LiberarListaDeNodos(o_.Estado(), raiz_); }
  TNodoEsp* Hoja(uint8_t tipo, const std::string& palabra, const LecturaDePrueba& lectura) {
    TNodoEsp* h = CrearNodo(o_.Estado(), tipo, 0);
    h->PrimeraPalabra = h->UltimaPalabra = o_.Palabra(palabra, {lectura});
    h->LecturaElegida = 0;
    return h;
  }
  // Joins finished children under a new node in the order of the list, which stands for the
  // Spanish order. Each element goes straight to AgregarHijo with no null test, so a caller with
  // an optional child has to choose between two lists. Fields such as Persona, TipoSemantico and
  // MarcaDeFrase are not set here; a test that depends on them writes them afterwards.
  TNodoEsp* Nodo(uint8_t tipo, std::initializer_list<TNodoEsp*> hijos) {
    TNodoEsp* n = CrearNodo(o_.Estado(), tipo, 0);
    for (TNodoEsp* h : hijos) AgregarHijo(n, h);
    return n;
  }
  // Reads the English of the node's chosen reading, which is where the transfer writes its choice
  // of word. A missing reading or a null text becomes an empty string, since building a
  // std::string from a null pointer is undefined. Meant for leaves: it looks at the first word of
  // the node and does not go down to its children.
  std::string Ingles(const TNodoEsp* n) {
    const TLecturaEsp* l = LecturaDePalabra(o_.Estado(), n->PrimeraPalabra, n->LecturaElegida);
    return l == nullptr || l->FormaInglesa.Data == nullptr ? "" : l->FormaInglesa.Data;
  }
  // Lists the direct children by their Spanish form, because the transfer may rewrite the English
  // of a word while it moves it. It is static and takes the sentence as an argument so that tests
  // with a local sentence can use it too. The reading is used without a null test, so each child
  // has to be a leaf with a chosen reading; a group that holds a phrase is compared by node
  // pointers instead.
  static std::vector<std::string> Orden(const TNodoEsp* g, OracionEspanolaDePrueba& o) {
    std::vector<std::string> palabras;
    for (const TNodoEsp* h = g->PrimerHijo; h != nullptr; h = h->Siguiente) {
      const TLecturaEsp* l = LecturaDePalabra(o.Estado(), h->PrimeraPalabra, h->LecturaElegida);
      palabras.push_back(l->FormaEspanola.Data);
    }
    return palabras;
  }

  OracionEspanolaDePrueba o_;
  // Root of the tree under test, null until a test builds one. Freeing goes through the root and
  // not through saved leaves, because a transfer can hang a phrase under another parent inside the
  // same tree.
  TNodoEsp* raiz_ = nullptr;
};

// Compares the order of the children only, not their English. In "la casa blanca y roja" the
// conjunction travels with the two adjectives, giving "la blanca y roja casa"; left behind, it
// would join an adjective to the noun.
TEST_F(TransferenciaNominal, ModifiersAfterTheNounMoveBeforeItAParticipleStays) {
  const LecturaDePrueba adjetivo{.Letra = 'A', .Subcategoria = 1, .Ingles = "black"};
  // Apart from its English this reading differs from the adjective just in Tiempo = 20. That is
  // enough to keep "vendida" behind the noun and to hold back the plain adjective "negra" after
  // it. The same reading used for "detallada" does move, because a degree word stands before it.
  const LecturaDePrueba participio{.Letra = 'A', .Subcategoria = 1, .Ingles = "sold", .Tiempo = 20};
  struct Caso {
    const char* nombre;
    // Children in Spanish order: the node type, then the word and its one reading.
    std::vector<std::pair<uint8_t, std::pair<const char*, LecturaDePrueba>>> hijos;
    // Expected order after the transfer, in Spanish forms as Orden returns them.
    std::vector<std::string> orden;
  };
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
      {"la informacion mas detallada: a graded participle moves with its degree word",
       {{nodo::kArticulo, {"la", {.Letra = 'I', .Subcategoria = 1}}},
        {nodo::kSustantivo, {"informacion", {.Letra = 'H', .Subcategoria = 2}}},
        {nodo::kAdverbio, {"m·s", {.Letra = 'C', .Espanol = "m·s", .Ingles = "more"}}},
        {nodo::kAdjetivo, {"detallada", participio}}},
       {"la", "m·s", "detallada", "informacion"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A sentence for each case keeps the word numbers of one group apart from those of the next.
    // Hoja cannot be used here, since it writes its words into o_, so the loop below repeats its
    // steps on the local sentence.
    OracionEspanolaDePrueba o;
    TNodoEsp* grupo = CrearNodo(o.Estado(), nodo::kGrupoNominal, 0);
    for (const auto& [tipo, palabra] : c.hijos) {
      TNodoEsp* h = CrearNodo(o.Estado(), tipo, 0);
      h->PrimeraPalabra = h->UltimaPalabra = o.Palabra(palabra.first, {palabra.second});
      h->LecturaElegida = 0;
      AgregarHijo(grupo, h);
    }
    // The first and third arguments are null and the fourth is 0, here and in the other calls on a
    // group, so the results rest on the sentence state and the tree that the test built.
    TransferirGrupoNominal(nullptr, o.Estado(), nullptr, 0, grupo);
    EXPECT_EQ(Orden(grupo, o), c.orden);
    LiberarListaDeNodos(o.Estado(), grupo);
  }
}

// "m·s" before a moved adjective is the superlative after a definite article
// or a possessive, the comparative otherwise.
TEST_F(TransferenciaNominal, MasAfterADeterminedNounIsTheSuperlative) {
  const LecturaDePrueba mas{.Letra = 'C', .Espanol = "m·s", .Ingles = "more"};
  const LecturaDePrueba menos{.Letra = 'C', .Espanol = "menos", .Ingles = "less"};
  struct Caso {
    const char* nombre;
    // Letter and subcategory together tell the determiners apart: 'I' with 1 is the definite
    // article and with 2 the indefinite one, 'A' with 4 is the possessive and with 2 the
    // demonstrative. The same subcategory 2 therefore appears under both letters, and neither
    // field is enough alone.
    LecturaDePrueba determinante;
    LecturaDePrueba grado;
    const char* ingles;
  };
  // "el" ('I', 1) and "mis" ('A', 4) turn "more" into "most", and "el" turns "less" into "least"
  // in the same way. "un" ('I', 2) and "estos" ('A', 2) leave "more" as the reading had it.
  const std::vector<Caso> casos = {
      {"el libro m·s caro", {.Letra = 'I', .Subcategoria = 1}, mas, "most"},
      {"mis libros m·s caros", {.Letra = 'A', .Subcategoria = 4}, mas, "most"},
      {"el libro menos caro", {.Letra = 'I', .Subcategoria = 1}, menos, "least"},
      {"un libro m·s caro", {.Letra = 'I', .Subcategoria = 2}, mas, "more"},
      {"estos libros m·s caros", {.Letra = 'A', .Subcategoria = 2}, mas, "more"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionEspanolaDePrueba o;
    TNodoEsp* grupo = CrearNodo(o.Estado(), nodo::kGrupoNominal, 0);
    TNodoEsp* grado = nullptr;
    // Builds determiner, noun, degree word and adjective in Spanish order. The node type of the
    // determiner follows from its letter: 'I' gives an article node, any other letter an adjective
    // node, which is how "mis" and "estos" come in. "expensive" is an adjective that takes no
    // "-est", so the degree word has to be said.
    for (const auto& [tipo, lectura] : std::vector<std::pair<uint8_t, LecturaDePrueba>>{
             {c.determinante.Letra == 'I' ? nodo::kArticulo : nodo::kAdjetivo, c.determinante},
             {nodo::kSustantivo, {.Letra = 'H', .Subcategoria = 1}},
             {nodo::kAdverbio, c.grado},
             {nodo::kAdjetivo, {.Letra = 'A', .Subcategoria = 1, .Ingles = "expensive"}}}) {
      TNodoEsp* h = CrearNodo(o.Estado(), tipo, 0);
      // Each word is spelled "x", so the degree word can be recognised only by its reading or its
      // node type, not by the text of the sentence.
      h->PrimeraPalabra = h->UltimaPalabra = o.Palabra("x", {lectura});
      h->LecturaElegida = 0;
      AgregarHijo(grupo, h);
      // The pointer is kept because the transfer moves the degree word in front of the noun, and
      // its place among the children no longer finds it.
      if (tipo == nodo::kAdverbio) grado = h;
    }
    TransferirGrupoNominal(nullptr, o.Estado(), nullptr, 0, grupo);
    const TLecturaEsp* l = LecturaDePalabra(o.Estado(), grado->PrimeraPalabra, 0);
    EXPECT_STREQ(l->FormaInglesa.Data, c.ingles);
    LiberarListaDeNodos(o.Estado(), grupo);
  }
}

// A short adjective forms the superlative with "-est", and "m·s" is then
// not said: "el edificio m·s alto" is "the tallest building"; a long one,
// a participle and an adjective that does not grade take "most".
TEST_F(TransferenciaNominal, AShortAdjectiveTakesEstInTheSuperlative) {
  // Adjective, expected English, and whether "-est" is formed. "big" doubles its last consonant
  // but "cool", with two vowels before it, does not; "large" takes just "-st"; "dry" and "happy"
  // turn "y" into "i"; "good" is irregular. The rows with false keep their text and leave the
  // degree to "most", among them the short words "real" and "bored".
  const std::vector<std::tuple<const char*, const char*, bool>> casos = {
      {"tall", "tallest", true},      {"big", "biggest", true},        {"large", "largest", true},
      {"cool", "coolest", true},      {"dry", "driest", true},         {"happy", "happiest", true},
      {"good", "best", true},         {"expensive", "expensive", false}, {"bored", "bored", false},
      {"real", "real", false},        {"simple", "simple", false},     {"well known", "well known", false},
  };
  for (const auto& [adjetivo, esperado, est] : casos) {
    SCOPED_TRACE(adjetivo);
    TNodoEsp* mas = Hoja(nodo::kAdverbio, "m·s", {.Letra = 'C', .Espanol = "m·s", .Ingles = "more"});
    TNodoEsp* adj = Hoja(nodo::kAdjetivo, "adjetivo", {.Letra = 'A', .Subcategoria = 1, .Ingles = adjetivo});
    raiz_ = Nodo(nodo::kGrupoNominal, {Hoja(nodo::kArticulo, "el", {.Letra = 'I', .Subcategoria = 1, .Ingles = "the"}),
                                       Hoja(nodo::kSustantivo, "edificio", {.Letra = 'H', .Subcategoria = 1, .Ingles = "building"}),
                                       mas, adj});
    TransferirGrupoNominal(nullptr, o_.Estado(), nullptr, 0, raiz_);
    EXPECT_EQ(Ingles(adj), esperado);
    // The degree word reads "most" in both outcomes. What keeps "most tallest" from being said is
    // the Oculto flag checked next, so a change that tests the English of this word alone would
    // miss the difference.
    EXPECT_EQ(Ingles(mas), "most");
    EXPECT_EQ(mas->Oculto, est ? 1 : 0);
    LiberarListaDeNodos(o_.Estado(), raiz_);
    raiz_ = nullptr;
  }
  // "los ejemplos m·s claros y recientes": "most" grades both adjectives.
  TNodoEsp* mas = Hoja(nodo::kAdverbio, "m·s", {.Letra = 'C', .Espanol = "m·s", .Ingles = "more"});
  TNodoEsp* claros = Hoja(nodo::kAdjetivo, "claros", {.Letra = 'A', .Subcategoria = 1, .Ingles = "clear"});
  raiz_ = Nodo(nodo::kGrupoNominal, {Hoja(nodo::kArticulo, "los", {.Letra = 'I', .Subcategoria = 1, .Ingles = "the"}),
                                     Hoja(nodo::kSustantivo, "ejemplos", {.Letra = 'H', .Subcategoria = 2, .Ingles = "example"}),
                                     mas, claros, Hoja(nodo::kConjuncion, "y", {.Letra = 'B', .Ingles = "and"}),
                                     Hoja(nodo::kAdjetivo, "recientes", {.Letra = 'A', .Subcategoria = 1, .Ingles = "recent"})});
  TransferirGrupoNominal(nullptr, o_.Estado(), nullptr, 0, raiz_);
  // "clear" is a short adjective, but "the clearest and recent examples" would leave "recent"
  // without a degree. With a second adjective joined by "y" the word stays as it is and "most"
  // stays visible in front of both.
  EXPECT_EQ(Ingles(claros), "clear");
  EXPECT_EQ(Ingles(mas), "most");
  EXPECT_EQ(mas->Oculto, 0);
  LiberarListaDeNodos(o_.Estado(), raiz_);
  raiz_ = nullptr;
}

// "la m·s bella", a noun left out after the adjective: "m·s" read as an
// adjective is the superlative too; the "the" of an article carried by the
// noun's reading goes to the adjective when "m·s" is not said ("las casas
// m·s altas": "the tallest houses").
TEST_F(TransferenciaNominal, TheSuperlativeBeforeANounLeftOutOrWithTheArticleInTheNoun) {
  // Here the degree word is an adjective node with an 'A' reading, where the other tests use an
  // adverb node with a 'C' reading. Both forms have to lead to the superlative.
  TNodoEsp* mas = Hoja(nodo::kAdjetivo, "m·s", {.Letra = 'A', .Espanol = "m·s", .Ingles = "more"});
  TNodoEsp* bella = Hoja(nodo::kAdjetivo, "bella", {.Letra = 'A', .Subcategoria = 1, .Ingles = "beautiful"});
  TNodoEsp* nombre = Hoja(nodo::kSustantivo, "bella", {.Letra = 'H'});
  // A noun left out is still a node in the group, with a reading that has no English, and Oculto
  // keeps it from being said. The adjective is thus followed by its noun in the tree although the
  // sentence ends with the adjective.
  nombre->Oculto = 1;
  raiz_ = Nodo(nodo::kGrupoNominal,
               {Hoja(nodo::kArticulo, "la", {.Letra = 'I', .Subcategoria = 1, .Ingles = "the"}), mas, bella, nombre});
  TransferirGrupoNominal(nullptr, o_.Estado(), nullptr, 0, raiz_);
  EXPECT_EQ(Ingles(mas), "most");
  LiberarListaDeNodos(o_.Estado(), raiz_);

  // This group has no article node: the noun's own reading carries the article in MarcaDeArticulo.
  // Ajustar is used to set that field directly on the TLecturaEsp.
  TNodoEsp* casas = Hoja(nodo::kSustantivo, "casas",
                         {.Letra = 'H', .Subcategoria = 1, .Ingles = "house", .NumeroDeForma = 2,
                          .Ajustar = [](TLecturaEsp& l) { l.MarcaDeArticulo = 1; }});
  mas = Hoja(nodo::kAdverbio, "m·s", {.Letra = 'C', .Espanol = "m·s", .Ingles = "more"});
  TNodoEsp* altas = Hoja(nodo::kAdjetivo, "altas", {.Letra = 'A', .Subcategoria = 1, .Ingles = "tall"});
  raiz_ = Nodo(nodo::kGrupoNominal, {casas, mas, altas});
  TransferirGrupoNominal(nullptr, o_.Estado(), nullptr, 0, raiz_);
  EXPECT_EQ(Ingles(altas), "tallest");
  EXPECT_EQ(mas->Oculto, 1);
  // The mark for "the" has to sit on the first word that is said. After the move the order is
  // "m·s", "altas", "casas"; "m·s" is hidden because "tallest" already holds the degree, so the
  // mark belongs to "altas" and must not stay on the hidden word.
  EXPECT_EQ(altas->MarcaInicial, 1);
  EXPECT_EQ(mas->MarcaInicial, 0);
  LiberarListaDeNodos(o_.Estado(), raiz_);
  raiz_ = nullptr;
}

// A determined "de" phrase or a place after a superlative says where the
// noun stands out, "in" ("the tallest building in the world"); a determined
// plural is the set, "of"; a person still owns ("Juan's most interesting
// book").
TEST_F(TransferenciaNominal, ADePhraseAfterASuperlativeIsItsScope) {
  // One row for each kind of "de" phrase: "world" is a determined singular and reads "in"; "Spain"
  // has no article, but subcategory 4 marks a place and also reads "in"; "three" is a determined
  // plural and keeps "of"; "Juan", with subcategory 5, is a person and takes the genitive.
  struct Caso {
    const char* caso;
    bool determinado;
    LecturaDePrueba nombre;
    const char* de;
    bool genitivo;
  } casos[] = {
      {"el edificio mas alto del mundo", true, {.Letra = 'H', .Subcategoria = 1, .Ingles = "world"}, "in", false},
      {"el edificio mas alto de Espana", false, {.Letra = 'H', .Subcategoria = 4, .Ingles = "Spain"}, "in", false},
      {"el edificio mas alto de los tres", true,
       {.Letra = 'H', .Subcategoria = 1, .Ingles = "three", .NumeroDeForma = 2}, "of", false},
      {"el edificio mas alto de Juan", false, {.Letra = 'H', .Subcategoria = 5, .Ingles = "Juan"}, "of", true},
  };
  for (const Caso& c : casos) {
    TNodoEsp* de = Hoja(nodo::kPreposicion, "de", {.Letra = 'G', .Ingles = "of"});
    TNodoEsp* nombre = Hoja(nodo::kSustantivo, "nombre", c.nombre);
    // The plural is written in three places: the form number of the reading, the Persona of the
    // noun node and, further down, the Persona of its group. The tree is built by hand, so nothing
    // carries the number up from the word to the group.
    if (c.nombre.NumeroDeForma == 2) nombre->Persona = 6;
    TNodoEsp* grupoDe = c.determinado
                            ? Nodo(nodo::kGrupoNominal,
                                   {Hoja(nodo::kArticulo, "el", {.Letra = 'I', .Subcategoria = 1, .Ingles = "the"}), nombre})
                            : Nodo(nodo::kGrupoNominal, {nombre});
    if (c.nombre.NumeroDeForma == 2) grupoDe->Persona = 6;
    TNodoEsp* complemento = Nodo(nodo::kFrasePreposicional, {de, grupoDe});
    TNodoEsp* grupo = Nodo(nodo::kGrupoNominal,
                           {Hoja(nodo::kArticulo, "el", {.Letra = 'I', .Subcategoria = 1, .Ingles = "the"}),
                            Hoja(nodo::kSustantivo, "edificio", {.Letra = 'H', .Subcategoria = 1, .Ingles = "building"}),
                            Hoja(nodo::kAdverbio, "m·s", {.Letra = 'C', .Espanol = "m·s", .Ingles = "more"}),
                            Hoja(nodo::kAdjetivo, "alto", {.Letra = 'A', .Subcategoria = 1, .Ingles = "tall"})});
    raiz_ = Nodo(nodo::kFraseNominal, {grupo, complemento});
    // The call is made on the phrase and not on the group, because the "de" phrase is a sibling of
    // the group and both have to be seen to decide between scope and owner.
    TransferirFraseNominalEsp(nullptr, o_.Estado(), nullptr, raiz_, 0);
    EXPECT_EQ(Ingles(de), c.de) << c.caso;
    EXPECT_EQ(nombre->MarcaDeGenitivo, c.genitivo ? 1 : 0) << c.caso;
    // An owner is moved out of the phrase and into the group, so that it can stand before the
    // noun; a scope stays a child of the phrase and follows it. For "Juan" the preposition still
    // reads "of", since its text is not what changes there.
    EXPECT_EQ(complemento->Padre, c.genitivo ? grupo : raiz_) << c.caso;
    LiberarListaDeNodos(o_.Estado(), raiz_);
    raiz_ = nullptr;
  }
}

// "entre el 24 de agosto y ...": a date says no article in English.
TEST_F(TransferenciaNominal, ADateTakesNoArticle) {
  // Both rounds use the same words and the same English, "August 24". Just MarcaDeTiempo differs,
  // so the article must be hidden because of that mark and not because the word begins with a
  // number.
  for (const bool fecha : {true, false}) {
    TNodoEsp* el = Hoja(nodo::kArticulo, "el", {.Letra = 'I', .Subcategoria = 1, .Ingles = "the"});
    raiz_ = Nodo(nodo::kGrupoNominal,
                 {el, Hoja(nodo::kSustantivo, "24 de agosto",
                           {.Letra = 'H', .Ingles = "August 24",
                            .Ajustar = [fecha](TLecturaEsp& l) { l.MarcaDeTiempo = fecha ? 1 : 0; }})});
    TransferirGrupoNominal(nullptr, o_.Estado(), nullptr, 0, raiz_);
    EXPECT_EQ(el->Oculto, fecha ? 1 : 0) << fecha;
    LiberarListaDeNodos(o_.Estado(), raiz_);
    raiz_ = nullptr;
  }
}

// A prepositional phrase inside the group is a noun complement: its
// preposition is not said and it goes before the noun ("wood house"); a
// comma with no adjective after it ends the modifiers, so an apposition
// stays behind the noun ("the African world, Henry Louis Gates").
TEST_F(TransferenciaNominal, AComplementInTheGroupGoesBeforeTheNounAnAppositionStays) {
  TNodoEsp* de = Hoja(nodo::kPreposicion, "de", {.Letra = 'G', .Espanol = "de", .Ingles = "of"});
  TNodoEsp* complemento =
      Nodo(nodo::kFrasePreposicional, {de, Nodo(nodo::kGrupoNominal, {Hoja(nodo::kSustantivo, "madera", {.Letra = 'H', .Espanol = "madera"})})});
  TNodoEsp* casa = Hoja(nodo::kSustantivo, "casa", {.Letra = 'H', .Subcategoria = 1, .Espanol = "casa"});
  raiz_ = Nodo(nodo::kGrupoNominal, {casa, complemento});
  TransferirGrupoNominal(nullptr, o_.Estado(), nullptr, 0, raiz_);
  // Compared by pointer, because the complement is an inner node with children of its own and has
  // no reading that Orden could show. The expected result is the whole phrase first and then the
  // noun, with "de" silent inside it.
  EXPECT_EQ(raiz_->PrimerHijo, complemento);
  EXPECT_EQ(complemento->Siguiente, casa);
  EXPECT_EQ(de->Oculto, 1);
  LiberarListaDeNodos(o_.Estado(), raiz_);

  const LecturaDePrueba adjetivo{.Letra = 'A', .Subcategoria = 1, .Espanol = "africano", .Ingles = "African"};
  TNodoEsp* mundo = Hoja(nodo::kSustantivo, "mundo", {.Letra = 'H', .Subcategoria = 1, .Espanol = "mundo"});
  TNodoEsp* africano = Hoja(nodo::kAdjetivo, "africano", adjetivo);
  TNodoEsp* coma = Hoja(nodo::kComa, ",", {.Letra = ',', .Espanol = ","});
  TNodoEsp* henry = Hoja(nodo::kSustantivo, "Henry", {.Letra = 'H', .Subcategoria = 5, .Espanol = "Henry"});
  raiz_ = Nodo(nodo::kGrupoNominal, {mundo, africano, coma, henry});
  TransferirGrupoNominal(nullptr, o_.Estado(), nullptr, 0, raiz_);
  // The adjective passes the noun, while the comma and "Henry" keep their places. If the search
  // for modifiers went on past the comma, the name could end up in front of "mundo" as well.
  EXPECT_EQ(Orden(raiz_, o_), (std::vector<std::string>{"africano", "mundo", ",", "Henry"}));
}

// "todos los ni√±os": "all" in a noun phrase, "all of the" in an "a"-phrase.
TEST_F(TransferenciaNominal, TodosLosIsAllOrAllOfThe) {
  // Node type, mode passed to the transfer, and expected English. The type and the mode change
  // together, so these two rows do not show which of them brings "all of the".
  for (const auto& [tipo, modo, ingles] :
       {std::tuple{nodo::kFraseNominal, 0, "all"}, std::tuple{nodo::kAConFraseNominal, 2, "all of the"}}) {
    TNodoEsp* todos = Hoja(nodo::kAdjetivo, "todos los", {.Letra = 'A', .Espanol = "todos los", .Ingles = "all the"});
    raiz_ = Nodo(tipo, {Nodo(nodo::kGrupoNominal, {todos, Hoja(nodo::kSustantivo, "ni\xf1os", {.Letra = 'H'})})});
    TransferirFraseNominalEsp(nullptr, o_.Estado(), nullptr, raiz_, static_cast<uint8_t>(modo));
    EXPECT_EQ(Ingles(todos), ingles);
    LiberarListaDeNodos(o_.Estado(), raiz_);
  }
}

// After "de" a set that "todos" gives with nothing to restrict it is meant in
// general: "la raÌz de todos los males" is "of all evils", whether the
// lexical pass joined the article or not, in a phrase of the clause or in a
// noun's complement. A set a "de" phrase restricts, one after another
// preposition and one whose noun was supplied keep "all the".
TEST_F(TransferenciaNominal, TodosLosAfterDeIsAllForAnUnrestrictedSet) {
  // Rows three and five differ from the first, "all", by one fact each: the preposition "para",
  // and a supplied noun. The fourth adds a "de" phrase that restricts the set and also goes
  // through the coordinated function. The second shows that a separate article and the coordinated
  // function still give "all".
  struct Caso {
    const char* caso;
    const char* preposicion;
    bool juntos;
    bool complemento;
    bool insertado;
    bool coordinada;
    const char* ingles;
  };
  for (const Caso& c : {Caso{"de todos los males", "de", true, false, false, false, "all"},
                        Caso{"de todas + las guerras, a noun's complement", "de", false, false, false, true, "all"},
                        Caso{"para todos los hombres", "para", true, false, false, false, "all the"},
                        Caso{"de todos los rincones del globo", "de", true, true, false, true, "all the"},
                        Caso{"de todos los (supplied noun)", "de", true, false, true, false, "all the"}}) {
    SCOPED_TRACE(c.caso);
    TNodoEsp* todos = Hoja(nodo::kAdjetivo, c.juntos ? "todos los" : "todas",
                           {.Letra = 'A', .Espanol = c.juntos ? "todos los" : "todas", .Ingles = "all the"});
    TNodoEsp* los = c.juntos ? nullptr : Hoja(nodo::kArticulo, "las", {.Letra = 'I', .Espanol = "las", .Ingles = "the"});
    TNodoEsp* nombre = Hoja(nodo::kSustantivo, "males", {.Letra = 'H', .Subcategoria = 2, .Espanol = "mal", .Ingles = "evil"});
    nombre->Insertado = c.insertado ? 1 : 0;
    TNodoEsp* grupo = c.juntos ? Nodo(nodo::kGrupoNominal, {todos, nombre}) : Nodo(nodo::kGrupoNominal, {todos, los, nombre});
    // Nodo leaves this field alone, so the test fills it in for the group.
    grupo->TipoSemantico = 2;
    // The English is "of" for "para" as well, so the row with "para" can keep "all the" only if
    // the preposition is told by its Spanish side.
    TNodoEsp* prep = Hoja(nodo::kPreposicion, c.preposicion, {.Letra = 'G', .Espanol = c.preposicion, .Ingles = "of"});
    raiz_ = Nodo(nodo::kFrasePreposicional, {prep, grupo});
    if (c.complemento) {
      AgregarHijo(raiz_, Nodo(nodo::kFrasePreposicional,
                              {Hoja(nodo::kPreposicion, "de", {.Letra = 'G', .Espanol = "de", .Ingles = "of"})}));
    }
    // Two entry points have to agree on the rule: the coordinated function, used for a noun's
    // complement, and the plain one, used for a phrase of the clause.
    if (c.coordinada) {
      TransferirFrasePreposicionalCoordinada(nullptr, o_.Estado(), raiz_, false, false, 0, false);
    } else {
      TransferirFrasePreposicional(nullptr, o_.Estado(), nullptr, raiz_);
    }
    EXPECT_EQ(Ingles(todos), c.ingles);
    if (los != nullptr) {
      // Just one row has a separate article, and it expects "all", so "las" must be hidden there.
      // Left visible, it would bring back the "the" that the reading of "todas" has given up.
      EXPECT_EQ(los->Oculto, std::string(c.ingles) == "all" ? 1 : 0);
    }
    LiberarListaDeNodos(o_.Estado(), raiz_);
  }
}

// A time phrase of "todos los"/"todas las" says how often: "every" and one
// noun with no article, whether the lexical pass joined the article or not.
TEST_F(TransferenciaNominal, TodosLosInATimePhraseIsEvery) {
  for (const bool juntos : {true, false}) {
    SCOPED_TRACE(juntos ? "todas las" : "todas + las");
    TNodoEsp* todas = Hoja(nodo::kAdjetivo, juntos ? "todas las" : "todas",
                           {.Letra = 'A', .Espanol = juntos ? "todas las" : "todas", .Ingles = "all the"});
    TNodoEsp* las = juntos ? nullptr : Hoja(nodo::kArticulo, "las", {.Letra = 'I', .Espanol = "las", .Ingles = "the"});
    // The literal is split after \xf1 because a hex escape takes in all the hex digits that follow
    // it: written in one piece, the "a" of "ana" would become part of the escape. "ni\xf1os" needs
    // no split, since "o" is not a hex digit.
    LecturaDePrueba plural{.Letra = 'H', .Subcategoria = 2, .Espanol = "ma\xf1" "ana", .Ingles = "morning"};
    plural.Ajustar = [](TLecturaEsp& l) { l.NumeroDeForma = 2; };
    TNodoEsp* mananas = Hoja(nodo::kSustantivo, "ma\xf1" "anas", plural);
    // The time phrase holds its words directly, with no noun group between, so the transfer of the
    // phrase has to find "todas", the article and the noun among its own children.
    raiz_ = juntos ? Nodo(nodo::kComoPronominal, {todas, mananas}) : Nodo(nodo::kComoPronominal, {todas, las, mananas});
    TransferirFraseNominalEsp(nullptr, o_.Estado(), nullptr, raiz_, 3);
    EXPECT_EQ(Ingles(todas), "every");
    if (las != nullptr) {
      EXPECT_EQ(las->Oculto, 1);
    }
    // The reading starts with form number 2. "every" takes a singular, so the transfer has to
    // change the noun as well as the quantifier: "every morning" and not "every mornings".
    EXPECT_EQ(ObtenerNumeroDeFormaDeLectura(o_.Estado(), mananas->PrimeraPalabra, mananas->LecturaElegida), 1);
    LiberarListaDeNodos(o_.Estado(), raiz_);
  }
}

// A time phrase of a definite article and a weekday or a date says "on"
// without the article ("vino el lunes": "came on Monday"); another time
// noun keeps its article.
TEST_F(TransferenciaNominal, ADayOrADateAsATimePhraseTakesOn) {
  struct Caso {
    const char* nombre;
    bool fecha;
    bool on;
  };
  // "lunes" carries no date mark and still takes "on", so a weekday is known by its word. "31 de
  // diciembre" takes it through MarcaDeTiempo. "tarde" has neither and keeps its article.
  for (const Caso& c : {Caso{"lunes", false, true}, Caso{"31 de diciembre", true, true}, Caso{"tarde", false, false}}) {
    SCOPED_TRACE(c.nombre);
    TNodoEsp* el = Hoja(nodo::kArticulo, "el", {.Letra = 'I', .Subcategoria = 1, .Espanol = "el", .Ingles = "the"});
    LecturaDePrueba dia{.Letra = 'H', .Subcategoria = 2, .Espanol = c.nombre};
    // Copied to a local so that the lambda holds the value itself and does not depend on c.
    const bool fecha = c.fecha;
    dia.Ajustar = [fecha](TLecturaEsp& l) { l.MarcaDeTiempo = fecha ? 1 : 0; };
    TNodoEsp* nombre = Hoja(nodo::kSustantivo, c.nombre, dia);
    raiz_ = Nodo(nodo::kComoPronominal, {el, nombre});
    TransferirFraseNominalEsp(nullptr, o_.Estado(), nullptr, raiz_, 3);
    EXPECT_EQ(el->Oculto, c.on ? 1 : 0);
    // "on" has no node of its own: it is text set before the noun, while the article is hidden.
    // TextoAntes may have a null pointer when nothing was added, and that is read as an empty
    // string here.
    EXPECT_EQ(std::string(nombre->TextoAntes.Data != nullptr ? nombre->TextoAntes.Data : ""), c.on ? "on" : "");
    LiberarListaDeNodos(o_.Estado(), raiz_);
  }
}

// After "de" a concept's definite article is the generic one English leaves
// out ("the study of economy"); an indefinite one counts and stays ("the seal
// of a company").
TEST_F(TransferenciaNominal, AfterDeAConceptLosesOnlyItsDefiniteArticle) {
  struct Caso {
    const char* articulo;
    uint8_t subcategoria;
    bool oculto;
  };
  // Both rows use the same noun and the same group type, so the difference comes from the article:
  // subcategory 1 is hidden, and 2 stays and is said as "a".
  for (const Caso& c : {Caso{"la", 1, true}, Caso{"una", 2, false}}) {
    SCOPED_TRACE(c.articulo);
    TNodoEsp* articulo = Hoja(nodo::kArticulo, c.articulo,
                              {.Letra = 'I', .Subcategoria = c.subcategoria, .Espanol = c.articulo,
                               .Ingles = c.oculto ? "the" : "a"});
    TNodoEsp* grupo = Nodo(nodo::kGrupoNominal,
                           {articulo, Hoja(nodo::kSustantivo, "empresa", {.Letra = 'H', .Subcategoria = 2,
                                                                          .Espanol = "empresa", .Ingles = "company"})});
    grupo->TipoSemantico = 2;
    TNodoEsp* de = Hoja(nodo::kPreposicion, "de", {.Letra = 'G', .Espanol = "de", .Ingles = "of"});
    raiz_ = Nodo(nodo::kFrasePreposicional, {de, grupo});
    TransferirFrasePreposicional(nullptr, o_.Estado(), nullptr, raiz_);
    EXPECT_EQ(articulo->Oculto, c.oculto ? 1 : 0);
    LiberarListaDeNodos(o_.Estado(), raiz_);
    raiz_ = nullptr;
  }
}

// "como de madera": "as if made out of wood", the "de" hidden; "como con": "as if".
TEST_F(TransferenciaNominal, ComoDeGivesAsIfMadeOutOf) {
  TNodoEsp* como = Hoja(nodo::kPreposicion, "como", {.Letra = 'G', .Ingles = "like"});
  TNodoEsp* de = Hoja(nodo::kPreposicion, "de", {.Letra = 'G', .Ingles = "of"});
  TNodoEsp* grupo = Nodo(nodo::kGrupoNominal,
                         {Hoja(nodo::kSustantivo, "madera", {.Letra = 'H', .Subcategoria = 1, .RasgoDeSubcategoria = 2})});
  grupo->TipoSemantico = 1;
  // The two prepositions are siblings in one phrase, followed by the noun group, so "como" is read
  // together with the word after it.
  raiz_ = Nodo(nodo::kFrasePreposicional, {como, de, grupo});
  TransferirFrasePreposicional(nullptr, o_.Estado(), nullptr, raiz_);
  EXPECT_EQ(Ingles(como), "as if made out of");
  // The new text of "como" already ends in "of". With "de" still visible the phrase would say
  // "made out of of wood".
  EXPECT_EQ(de->Oculto, 1);
  LiberarListaDeNodos(o_.Estado(), raiz_);

  como = Hoja(nodo::kPreposicion, "como", {.Letra = 'G', .Ingles = "like"});
  raiz_ = Nodo(nodo::kFrasePreposicional, {como, Hoja(nodo::kPreposicion, "con", {.Letra = 'G', .Ingles = "with"})});
  TransferirFrasePreposicional(nullptr, o_.Estado(), nullptr, raiz_);
  EXPECT_EQ(Ingles(como), "as if");
}

// A group whose noun was left out: the article stands for it.
TEST_F(TransferenciaNominal, AnArticleStandsForTheNounLeftOut) {
  const LecturaDePrueba articulo{.Letra = 'I', .Subcategoria = 1, .Ingles = "the"};
  struct Caso {
    const char* nombre;
    uint8_t marca;
    const char* todo;  // a leading "todo"/"todos" adjective, or nil
    const char* articulo;
    // Whether "que" hangs inside a relative clause or directly in the group. In the row that has
    // the clause the article itself reads "what", so "que" must be hidden or the result would be
    // "what that".
    bool relativaConQue;
    const char* inglesDeTodo;
    const char* inglesDelArticulo;
    const char* despues;
    bool articuloOculto;
  };
  for (const Caso& c : {Caso{"el que venga", 1, nullptr, "el", false, "", "the", "fact", false},
                        Caso{"los de Juan", 2, nullptr, "los", false, "", "the", "ones", false},
                        Caso{"lo que dijo", 2, nullptr, "lo", true, "", "what", "", false},
                        Caso{"todos los que", 5, "todos", "los", false, "All", "the", "ones", false},
                        Caso{"todo lo que", 6, "todo", "lo", false, "all that", "the", "", true},
                        Caso{"todo el que", 5, "todo", "el", false, "Every which one", "the", "", true}}) {
    SCOPED_TRACE(c.nombre);
    TNodoEsp* todo = c.todo != nullptr ? Hoja(nodo::kAdjetivo, c.todo, {.Letra = 'A', .Ingles = "all"}) : nullptr;
    TNodoEsp* art = Hoja(nodo::kArticulo, c.articulo, articulo);
    TNodoEsp* oculto = Hoja(nodo::kSustantivo, c.articulo, {.Letra = 'H'});
    oculto->Oculto = 1;
    TNodoEsp* que = Hoja(nodo::kConjuncion, "que", {.Letra = 'B', .Subcategoria = 2, .Ingles = "that"});
    TNodoEsp* grupo = CrearNodo(o_.Estado(), nodo::kGrupoNominal, 0);
    if (todo != nullptr) AgregarHijo(grupo, todo);
    AgregarHijo(grupo, art);
    AgregarHijo(grupo, oculto);
    AgregarHijo(grupo, c.relativaConQue ? Nodo(nodo::kClausulaRelativa, {que}) : que);
    grupo->MarcaDeFrase = c.marca;
    raiz_ = grupo;
    TransferirGrupoNominal(nullptr, o_.Estado(), nullptr, 0, grupo);
    if (todo != nullptr) {
      EXPECT_EQ(Ingles(todo), c.inglesDeTodo);
    }
    EXPECT_EQ(Ingles(art), c.inglesDelArticulo);
    // EXPECT_STREQ treats a null pointer and an empty string as different, so in the rows with no
    // following text the article still needs a valid empty string in TextoDespues.
    EXPECT_STREQ(art->TextoDespues.Data, c.despues);
    EXPECT_EQ(art->Oculto, c.articuloOculto ? 1 : 0);
    if (c.relativaConQue) {
      EXPECT_EQ(que->Oculto, 1);
    }
    LiberarListaDeNodos(o_.Estado(), raiz_);
  }
}

// "de lo que", "con los que": the preposition is hidden, the article reads
// "what" or "the one(s)" and the relative's first word follows it.
TEST_F(TransferenciaNominal, APrepositionBeforeAHeadlessRelative) {
  // Article, person of the group, English of the article, whether it is hidden, and English of
  // "que". Persona 6 gives "the ones" and 3 gives "the one". For "lo" it is "que" that reads
  // "what" and the article that is hidden, the reverse of "lo que dijo" without a preposition,
  // where the article reads "what" and "que" is hidden.
  for (const auto& [articulo, persona, inglesArticulo, oculto, inglesQue] :
       {std::tuple{"lo", 3, "the", true, "what"}, std::tuple{"los", 6, "the ones", false, "that"},
        std::tuple{"el", 3, "the one", false, "that"}}) {
    SCOPED_TRACE(articulo);
    TNodoEsp* prep = Hoja(nodo::kPreposicion, "de", {.Letra = 'G', .Ingles = "of"});
    TNodoEsp* art = Hoja(nodo::kArticulo, articulo, {.Letra = 'I', .Subcategoria = 1, .Ingles = "the"});
    TNodoEsp* nombre = Hoja(nodo::kSustantivo, articulo, {.Letra = 'H'});
    nombre->Oculto = 1;
    TNodoEsp* que = Hoja(nodo::kConjuncion, "que", {.Letra = 'B', .Subcategoria = 2, .Ingles = "that"});
    // The preposition is the first child of the noun group itself here, not of a prepositional
    // phrase around it, which is why the group transfer is the one that hides it.
    raiz_ = Nodo(nodo::kGrupoNominal, {prep, art, nombre, Nodo(nodo::kClausulaRelativa, {que})});
    raiz_->Persona = static_cast<uint8_t>(persona);
    TransferirGrupoNominal(nullptr, o_.Estado(), nullptr, 0, raiz_);
    EXPECT_EQ(prep->Oculto, 1);
    EXPECT_EQ(art->Oculto, oculto ? 1 : 0);
    EXPECT_EQ(Ingles(art), inglesArticulo);
    EXPECT_EQ(Ingles(que), inglesQue);
    LiberarListaDeNodos(o_.Estado(), raiz_);
  }
}

// An infinitive clause after a preposition: a gerund unless the
// preposition is "para", "por" or reads "to"; "al" + infinitive reads "when"
// with the article hidden.
TEST_F(TransferenciaNominal, AnInfinitiveClauseAfterAPreposition) {
  struct Caso {
    const char* preposicion;
    const char* ingles;
    bool articuloEl;
    uint8_t tiempo;
  };
  // "before" makes the verb a gerund, 21: "before leaving". "for" and "in order to" leave it at 0,
  // since the infinitive follows them. "a" reads "to" as well, but with the article after it the
  // verb is expected to be 21, so the case of "al" has to win over the rule for "to".
  for (const Caso& c : {Caso{"antes de", "before", false, 21}, Caso{"para", "for", false, 0},
                        Caso{"con tal de", "in order to", false, 0}, Caso{"a", "to", true, 21}}) {
    SCOPED_TRACE(c.preposicion);
    TNodoEsp* prep = Hoja(nodo::kPreposicion, c.preposicion, {.Letra = 'G', .Ingles = c.ingles});
    TNodoEsp* articulo = c.articuloEl ? Hoja(nodo::kArticulo, "el", {.Letra = 'I', .Subcategoria = 1, .Ingles = "the"}) : nullptr;
    TNodoEsp* verbo = Hoja(nodo::kVerbo, "salir", {.Letra = 'J', .Ingles = "leave"});
    TNodoEsp* clausula = Nodo(nodo::kClausulaInfinitiva, {verbo});
    raiz_ = CrearNodo(o_.Estado(), nodo::kFrasePreposicional, 0);
    AgregarHijo(raiz_, prep);
    if (articulo != nullptr) AgregarHijo(raiz_, articulo);
    AgregarHijo(raiz_, clausula);
    TransferirFrasePreposicional(nullptr, o_.Estado(), nullptr, raiz_);
    EXPECT_EQ(LecturaDePalabra(o_.Estado(), verbo->PrimeraPalabra, 0)->TiempoVerbal, c.tiempo);
    if (articulo != nullptr) {
      EXPECT_EQ(articulo->Oculto, 1);
      // With "al" the verb is also marked in SujetoPropio, which the test does not look at for the
      // other prepositions.
      EXPECT_EQ(verbo->SujetoPropio, 1);
    }
    LiberarListaDeNodos(o_.Estado(), raiz_);
  }
}

// "los de la casa": the supplied noun becomes "ones" after the article and
// the "de" reads "belonging to"; before a place name it reads "from" ("los
// de Madrid", "the ones from Madrid").
TEST_F(TransferenciaNominal, ANounLeftOutBeforeDeBecomesOnes) {
  for (const auto& [palabra, sub, ingles] : {std::tuple<const char*, uint8_t, const char*>{"casa", 1, "belonging to"},
                                             {"Madrid", 4, "from"}}) {
    SCOPED_TRACE(palabra);
    TNodoEsp* los = Hoja(nodo::kArticulo, "los", {.Letra = 'I', .Subcategoria = 1, .Ingles = "the"});
    TNodoEsp* nombre = Hoja(nodo::kSustantivo, "los", {.Letra = 'H'});
    // Insertado says that the noun was supplied, Oculto that it is not said, and Persona 6 that it
    // is plural. MarcaDeFrase is not set in this tree, so "ones" has to come from these facts
    // about the noun and not from a mark on the group.
    nombre->Insertado = 1;
    nombre->Oculto = 1;
    nombre->Persona = 6;
    TNodoEsp* de = Hoja(nodo::kPreposicion, "de", {.Letra = 'G', .Ingles = "of"});
    raiz_ = Nodo(nodo::kFraseNominal,
                 {Nodo(nodo::kGrupoNominal, {los, nombre}),
                  Nodo(nodo::kFrasePreposicional,
                       {de, Nodo(nodo::kGrupoNominal, {Hoja(nodo::kSustantivo, palabra, {.Letra = 'H', .Subcategoria = sub})})})});
    TransferirFraseNominalEsp(nullptr, o_.Estado(), nullptr, raiz_, 0);
    // "ones" is attached after the article and not written on the noun, because the noun node is
    // hidden and its text would not be said.
    EXPECT_STREQ(los->TextoDespues.Data, "ones");
    EXPECT_EQ(Ingles(de), ingles);
    LiberarListaDeNodos(o_.Estado(), raiz_);
    raiz_ = nullptr;
  }
}

// A "de" phrase whose coordinated groups are determined differently is not
// one complement of the noun: "la casa de Juan y Maria" takes the genitive,
// "la casa de Juan y del vecino" is left to the walk, "of" and all.
TEST_F(TransferenciaNominal, OnlyACoordinatedDePhraseIsTreatedAsAComplement) {
  // The two rounds differ in the second group alone: a bare name like "Juan" in the first, a noun
  // with its own article in the second. Treated as one complement, the mixed pair would put "'s"
  // on owners that are determined in different ways.
  for (const bool mezclada : {false, true}) {
    const LecturaDePrueba persona{.Letra = 'H', .Subcategoria = 5};
    TNodoEsp* de = Hoja(nodo::kPreposicion, "de", {.Letra = 'G', .Ingles = "of"});
    TNodoEsp* segundo =
        mezclada ? Nodo(nodo::kGrupoNominal,
                        {Hoja(nodo::kArticulo, "el", {.Letra = 'I', .Subcategoria = 1, .Ingles = "the"}),
                         Hoja(nodo::kSustantivo, "vecino", {.Letra = 'H', .Subcategoria = 1, .Ingles = "neighbour"})})
                 : Nodo(nodo::kGrupoNominal, {Hoja(nodo::kSustantivo, "Maria", persona)});
    TNodoEsp* complemento =
        Nodo(nodo::kFrasePreposicional, {de, Nodo(nodo::kGrupoNominal, {Hoja(nodo::kSustantivo, "Juan", persona)}),
                                         Hoja(nodo::kConjuncion, "y", {.Letra = 'B', .Ingles = "and"}), segundo});
    TNodoEsp* grupo = Nodo(nodo::kGrupoNominal, {Hoja(nodo::kSustantivo, "casa", {.Letra = 'H', .Ingles = "house"})});
    raiz_ = Nodo(nodo::kFraseNominal, {grupo, complemento});
    TransferirFraseNominalEsp(nullptr, o_.Estado(), nullptr, raiz_, 0);
    EXPECT_EQ(de->Oculto, mezclada ? 0 : 1) << mezclada;
    // The parent tells which way was taken: under the group the whole coordinated phrase stands
    // before "house" as its owner, under the root it still follows the noun with a visible "of".
    EXPECT_EQ(complemento->Padre, mezclada ? raiz_ : grupo) << mezclada;
    LiberarListaDeNodos(o_.Estado(), raiz_);
  }
}

// Who owns with "'s": a person, an animal or a body of people; a thing, an
// idea or a place stays after the head with "of", as does an owner with
// words of its own after it, and a word no dictionary knows.
TEST_F(TransferenciaNominal, OnlyAnAnimateOwnerTakesTheGenitive) {
  const LecturaDePrueba articulo{.Letra = 'I', .Subcategoria = 1, .Ingles = "the"};
  // Makes the reading look like that of an unknown word: made by the engine and with no English
  // position. "flombos" has the same subcategory 6 as "insect", yet it must not take the genitive.
  const auto desconocida = [](TLecturaEsp& l) {
    l.HechaPorElMotor = 1;
    l.PosicionInglesa = -1;
  };
  // The kind of owner decides first: 1, 2 and 4 keep "of", while 5, 6 and 8 can own. Subcategory 9
  // goes both ways, "traffic" without an article keeping "of" and "government" with one taking the
  // genitive. A further "de" phrase after the owner blocks it even for "army" and "Juan", because
  // "'s" would be cut off from the end of the owner's phrase.
  struct Caso {
    const char* caso;
    bool determinado;
    LecturaDePrueba poseedor;
    bool conComplemento;
    bool genitivo;
  } casos[] = {
      {"el fin de la guerra", true, {.Letra = 'H', .Subcategoria = 2, .Ingles = "war"}, false, false},
      {"la puerta de la casa", true, {.Letra = 'H', .Subcategoria = 1, .Ingles = "house"}, false, false},
      {"las calles de las ciudades", true,
       {.Letra = 'H', .Subcategoria = 1, .Ingles = "city", .NumeroDeForma = 2}, false, false},
      {"la isla de Francia", false, {.Letra = 'H', .Subcategoria = 4, .Ingles = "France"}, false, false},
      {"los ojos de los insectos", true,
       {.Letra = 'H', .Subcategoria = 6, .Ingles = "insect", .NumeroDeForma = 2}, false, true},
      {"la casa del padre", true, {.Letra = 'H', .Subcategoria = 8, .Ingles = "father"}, false, true},
      {"el libro de Juan", false, {.Letra = 'H', .Subcategoria = 5, .Ingles = "Juan"}, false, true},
      {"el flujo de trafico", false, {.Letra = 'H', .Subcategoria = 9, .Ingles = "traffic"}, false, false},
      {"la sede del gobierno", true, {.Letra = 'H', .Subcategoria = 9, .Ingles = "government"}, false, true},
      {"el ataque del ejercito de la union", true, {.Letra = 'H', .Subcategoria = 9, .Ingles = "army"}, true, false},
      {"el libro de Juan de Madrid", false, {.Letra = 'H', .Subcategoria = 5, .Ingles = "Juan"}, true, false},
      {"el sabor de flombos", false,
       {.Letra = 'H', .Subcategoria = 6, .Ingles = "flombos", .Ajustar = desconocida}, false, false},
  };
  for (const Caso& c : casos) {
    TNodoEsp* de = Hoja(nodo::kPreposicion, "de", {.Letra = 'G', .Ingles = "of"});
    TNodoEsp* poseedor = Hoja(nodo::kSustantivo, "poseedor", c.poseedor);
    TNodoEsp* grupoPoseedor = c.determinado ? Nodo(nodo::kGrupoNominal, {Hoja(nodo::kArticulo, "la", articulo), poseedor})
                                            : Nodo(nodo::kGrupoNominal, {poseedor});
    TNodoEsp* complemento = Nodo(nodo::kFrasePreposicional, {de, grupoPoseedor});
    if (c.conComplemento) {
      AgregarHijo(complemento,
                  Nodo(nodo::kFrasePreposicional,
                       {Hoja(nodo::kPreposicion, "de", {.Letra = 'G', .Ingles = "of"}),
                        Nodo(nodo::kGrupoNominal, {Hoja(nodo::kSustantivo, "Madrid", {.Letra = 'H', .Subcategoria = 4})})}));
    }
    TNodoEsp* el = Hoja(nodo::kArticulo, "el", articulo);
    TNodoEsp* grupo = Nodo(nodo::kGrupoNominal, {el,
                                                 Hoja(nodo::kSustantivo, "nucleo", {.Letra = 'H', .Subcategoria = 1, .Ingles = "end"})});
    raiz_ = Nodo(nodo::kFraseNominal, {grupo, complemento});
    TransferirFraseNominalEsp(nullptr, o_.Estado(), nullptr, raiz_, 0);
    // One expected value drives four checks that have to change together: the phrase moves into
    // the group, "de" is silent, the owner carries the genitive mark and the article of the head
    // is hidden. A phrase moved without the other three would come out half translated.
    EXPECT_EQ(complemento->Padre, c.genitivo ? grupo : raiz_) << c.caso;
    EXPECT_EQ(de->Oculto, c.genitivo ? 1 : 0) << c.caso;
    EXPECT_EQ(poseedor->MarcaDeGenitivo, c.genitivo ? 1 : 0) << c.caso;
    EXPECT_EQ(el->Oculto, c.genitivo ? 1 : 0) << c.caso;  // "the war's end", "the end of the war"
    LiberarListaDeNodos(o_.Estado(), raiz_);
    raiz_ = nullptr;
  }
}

// Before a group led by an adjective the complement without a determiner
// goes after the adjective ("todos los libros de Juan": "all Juan's
// books"); one with a determiner, or a group led by its noun, goes first.
TEST_F(TransferenciaNominal, AComplementMovesPastALeadingAdjectiveOnlyWithoutADeterminer) {
  struct Caso {
    const char* caso;
    bool adjetivo;
    bool determinado;
    // Expected order, with the complement shown by its preposition "de".
    std::vector<std::string> orden;
  } casos[] = {
      {"todos los libros de Juan", true, false, {"todos los", "de", "libros"}},
      {"todos los libros de los ninos", true, true, {"de", "todos los", "libros"}},
      {"libros de Juan", false, false, {"de", "libros"}},
  };
  for (const Caso& c : casos) {
    TNodoEsp* grupo = c.adjetivo
                          ? Nodo(nodo::kGrupoNominal,
                                 {Hoja(nodo::kAdjetivo, "todos los", {.Letra = 'A', .Subcategoria = 1, .Ingles = "all"}),
                                  Hoja(nodo::kSustantivo, "libros", {.Letra = 'H', .Ingles = "book"})})
                          : Nodo(nodo::kGrupoNominal, {Hoja(nodo::kSustantivo, "libros", {.Letra = 'H', .Ingles = "book"})});
    TNodoEsp* cabeza = c.determinado
                           ? Nodo(nodo::kGrupoNominal,
                                  {Hoja(nodo::kArticulo, "los", {.Letra = 'I', .Subcategoria = 1, .Ingles = "the"}),
                                   Hoja(nodo::kSustantivo, "ninos", {.Letra = 'H', .Ingles = "child"})})
                           : Nodo(nodo::kGrupoNominal, {Hoja(nodo::kSustantivo, "Juan", {.Letra = 'H', .Subcategoria = 4})});
    TNodoEsp* complemento =
        Nodo(nodo::kFrasePreposicional, {Hoja(nodo::kPreposicion, "de", {.Letra = 'G', .Ingles = "of"}), cabeza});
    raiz_ = Nodo(nodo::kFraseNominal, {grupo, complemento});
    // Tests the move by itself, without the transfer around it, so nothing is checked about hiding
    // "de" or marking the genitive. The last argument is the group's first child at the time of
    // the call, the adjective where the group has one and otherwise the noun.
    AnteponerComplemento(o_.Estado(), grupo, complemento, raiz_, grupo->PrimerHijo);
    std::vector<std::string> orden;
    for (const TNodoEsp* h = grupo->PrimerHijo; h != nullptr; h = h->Siguiente) {
      // The complement is an inner node, so its first leaf stands for it; the other children are
      // leaves already.
      const TNodoEsp* hoja = h->Tipo == nodo::kFrasePreposicional ? h->PrimerHijo : h;
      orden.push_back(LecturaDePalabra(o_.Estado(), hoja->PrimeraPalabra, 0)->FormaEspanola.Data);
    }
    EXPECT_EQ(orden, c.orden) << c.caso;
    EXPECT_EQ(complemento->Padre, grupo) << c.caso;
    // The complement was the sibling after the group. Once moved it must be gone from that list,
    // since a node that hangs in two places would be reached twice when the tree is walked or
    // freed.
    EXPECT_EQ(raiz_->PrimerHijo->Siguiente, nullptr) << c.caso;
    LiberarListaDeNodos(o_.Estado(), raiz_);
  }
}

}  // namespace
}  // namespace parlino
