// The possessive rule and the English pronoun helpers on hand-built phrases.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/LibraryBinding.h"
#include "qtxpro/engine/spanish_english/transfer/Possessives.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionEspanolaDePrueba;

// Builds a node that spans the single word w and picks its reading 0. Words are numbered in the
// order of the Palabra calls, so a test must add them in the order its leaves expect.
TNodoEsp* Hoja(OracionEspanolaDePrueba& o, uint8_t tipo, int32_t w) {
  TNodoEsp* n = CrearNodo(o.Estado(), tipo, 0);
  n->PrimeraPalabra = n->UltimaPalabra = w;
  n->LecturaElegida = 0;
  return n;
}

// Appends the children in the order given, which becomes their sibling order. The tests then
// release a whole tree through its root.
TNodoEsp* Nodo(OracionEspanolaDePrueba& o, uint8_t tipo, std::initializer_list<TNodoEsp*> hijos) {
  TNodoEsp* n = CrearNodo(o.Estado(), tipo, 0);
  for (TNodoEsp* h : hijos) AgregarHijo(n, h);
  return n;
}

// Reads the English from the sentence's reading, not from a tree node, because the transfer
// rewrites the reading itself. A null text becomes "", since a std::string can't be built from a
// null pointer.
std::string Ingles(OracionEspanolaDePrueba& o, int32_t w) {
  const char* t = o.Lectura(w, 0).FormaInglesa.Data;
  return t == nullptr ? "" : t;
}

std::string Antes(const TNodoEsp* n) { return n->TextoAntes.Data == nullptr ? "" : n->TextoAntes.Data; }

// "su casa" with each possessor code and no owner phrase: the possessive
// stands for the article-like "su".
TEST(Posesivo, TheCodeChoosesThePossessiveWord) {
  // Several codes share a word: 2 and 5 give "your", 3 and 10 "his", and 6, 9 and 11 "their". The
  // mapping therefore can't be reversed from the English.
  const struct {
    uint8_t codigo;
    const char* ingles;
  } casos[] = {{1, "my"},  {2, "your"}, {3, "his"},   {4, "our"},   {5, "your"},  {6, "their"},
               {7, "her"}, {8, "its"},  {9, "their"}, {10, "his"}, {11, "their"}};
  for (const auto& c : casos) {
    OracionEspanolaDePrueba o;
    o.Palabra("su", {{.Letra = 'A', .Subcategoria = 4, .Ingles = "his"}});
    o.Palabra("casa", {{.Letra = 'H', .Ingles = "house"}});
    TNodoEsp* su = Hoja(o, nodo::kAdjetivo, 0);
    TNodoEsp* frase = Nodo(o, nodo::kFraseNominal, {Nodo(o, nodo::kGrupoNominal, {su, Hoja(o, nodo::kSustantivo, 1)})});
    // The determiner starts hidden, so the later check for 0 shows that the call brings it back as
    // well as changing its text.
    su->Oculto = 1;
    PonerPosesivo(o.Estado(), frase, c.codigo, false, nullptr);
    // The cast makes a failure print the code as a number; a uint8_t would be streamed as a
    // character.
    EXPECT_EQ(Ingles(o, 0), c.ingles) << int(c.codigo);
    EXPECT_EQ(su->Oculto, 0);
    LiberarListaDeNodos(o.Estado(), frase);
  }
}

// "las manos" with a definite article, a bare noun, an indefinite article
// with and without the plural flag, and code 0 (no possessor).
TEST(Posesivo, DeterminersAndThePluralFlag) {
  // The flag decides what happens after an indefinite: "una" with code 3 becomes "one of his" and
  // sets the noun's form number to 2 when it is true, but stays "a" when it is false. "uno de"
  // already reads "one of", so its text stays and the noun alone changes.
  const struct {
    const char* articulo;  // nullptr: the group is the noun alone
    uint8_t subcategoria;
    const char* inglesDelArticulo;
    uint8_t codigo;
    bool plural;
    const char* articuloDespues;
    const char* antesDelNombre;
    uint8_t numeroDelNombre;
  } casos[] = {
      {"las", 1, "the", 2, false, "your", "", 0},
      {nullptr, 0, "", 1, false, "", "my", 0},
      {"una", 2, "a", 3, true, "one of his", "", 2},
      {"dos", 2, "two", 1, true, "two of my", "", 2},
      {"una", 2, "a", 3, false, "a", "", 0},
      {"uno de", 2, "one of", 3, true, "one of", "", 2},
      {"las", 1, "the", 0, false, "the", "", 0},
  };
  for (const auto& c : casos) {
    OracionEspanolaDePrueba o;
    // Stays -1 for the row without an article, which keeps the article leaf and its text check out
    // of that case.
    int32_t wArticulo = -1;
    if (c.articulo != nullptr) {
      wArticulo = o.Palabra(c.articulo, {{.Letra = 'I', .Subcategoria = c.subcategoria, .Ingles = c.inglesDelArticulo}});
    }
    const int32_t wNombre = o.Palabra("casas", {{.Letra = 'H', .Ingles = "house"}});
    TNodoEsp* nombre = Hoja(o, nodo::kSustantivo, wNombre);
    // Set beforehand so that the bare-noun row can show it being cleared: "my" then goes in front
    // of the noun, which no longer opens the phrase.
    nombre->MarcaInicial = 1;
    TNodoEsp* grupo = Nodo(o, nodo::kGrupoNominal, {});
    if (wArticulo >= 0) AgregarHijo(grupo, Hoja(o, nodo::kArticulo, wArticulo));
    AgregarHijo(grupo, nombre);
    PonerPosesivo(o.Estado(), grupo, c.codigo, c.plural, nullptr);
    const std::string caso = std::string(c.articulo ? c.articulo : "-") + " " + std::to_string(c.codigo);
    if (wArticulo >= 0) {
      EXPECT_EQ(Ingles(o, wArticulo), c.articuloDespues) << caso;
    }
    EXPECT_EQ(Antes(nombre), c.antesDelNombre) << caso;
    EXPECT_EQ(o.Lectura(wNombre, 0).NumeroDeForma, c.numeroDelNombre) << caso;
    if (wArticulo < 0 && c.codigo != 0) {
      EXPECT_EQ(nombre->MarcaInicial, 0) << caso;
    }
    LiberarListaDeNodos(o.Estado(), grupo);
  }
}

// The owner phrase: "a ella" (a pronoun, a person, feminine) gives "her"
// and is not said; "a Juan" is said before the thing with the genitive mark
// ("Juan's car") and the article goes; a non-person pronoun gives "its".
TEST(Posesivo, TheOwnerPhrase) {
  // The semantic type matters as much as the code: "él" and "ello" both have code 3 and gender 1,
  // but type 3 gives "his" and type 1 gives "its". "ellos" changes the article to "their" while
  // its own phrase is still said.
  const struct {
    const char* dueno;
    char letra;
    uint8_t tipoSemantico;
    uint8_t genero;
    uint8_t codigo;
    const char* articulo;
    bool duenoOculto;
    bool duenoDelante;
  } casos[] = {
      {"ella", 'F', 3, 2, 7, "her", true, false},
      {"\xE9l", 'F', 3, 1, 3, "his", true, false},
      {"ello", 'F', 1, 1, 3, "its", true, false},
      {"ellos", 'F', 3, 1, 6, "their", false, false},
      {"Juan", 'H', 3, 1, 3, "the", false, true},
  };
  for (const auto& c : casos) {
    OracionEspanolaDePrueba o;
    o.Palabra("el", {{.Letra = 'I', .Subcategoria = 1, .Ingles = "the"}});
    o.Palabra("coche", {{.Letra = 'H', .Ingles = "car"}});
    o.Palabra("a", {{.Letra = 'G', .Ingles = "to"}});
    o.Palabra(c.dueno, {{.Letra = c.letra, .Ingles = c.dueno}});
    TNodoEsp* articulo = Hoja(o, nodo::kArticulo, 0);
    TNodoEsp* grupo = Nodo(o, nodo::kGrupoNominal, {articulo, Hoja(o, nodo::kSustantivo, 1)});
    TNodoEsp* frase = Nodo(o, nodo::kFrasePronominal, {grupo});
    TNodoEsp* a = Hoja(o, nodo::kPreposicion, 2);
    // A noun owner sits inside a noun group, while a pronoun is a bare leaf. The hiding check
    // below therefore looks at the nucleus and at its first child.
    TNodoEsp* nucleo = c.letra == 'H' ? Nodo(o, nodo::kGrupoNominal, {Hoja(o, nodo::kSustantivo, 3)})
                                       : Hoja(o, nodo::kPronombre, 3);
    TNodoEsp* conA = Nodo(o, nodo::kAConFraseNominal, {a, nucleo});
    conA->TipoSemantico = c.tipoSemantico;
    conA->Genero = c.genero;
    // The owner phrase starts as a sibling of the possessed phrase, so the "Juan" row has to move
    // it into another parent. It stays under this clause either way, and one release at the end
    // covers both outcomes.
    TNodoEsp* clausula = Nodo(o, nodo::kClausula, {frase, conA});
    PonerPosesivo(o.Estado(), frase, c.codigo, false, conA);
    EXPECT_EQ(Ingles(o, 0), c.articulo) << c.dueno;
    // The preposition goes both when the owner is dropped and when it moves to the front, since
    // "to" has no place in "Juan's car". In the "ellos" row it remains.
    EXPECT_EQ(a->Oculto != 0, c.duenoOculto || c.duenoDelante) << c.dueno;
    EXPECT_EQ(nucleo->Oculto != 0 || (nucleo->PrimerHijo && nucleo->PrimerHijo->Oculto), c.duenoOculto) << c.dueno;
    // Being the first child of the group puts the owner ahead of the article, which is hidden
    // rather than removed.
    EXPECT_EQ(conA->Padre == grupo && grupo->PrimerHijo == conA, c.duenoDelante) << c.dueno;
    if (c.duenoDelante) {
      EXPECT_NE(articulo->Oculto, 0);
      // The mark belongs on the noun leaf, not on the group around it.
      EXPECT_NE(nucleo->PrimerHijo->MarcaDeGenitivo, 0);
    }
    LiberarListaDeNodos(o.Estado(), clausula);
  }
}

TEST(Posesivo, ThePronounHelpers) {
  // Gender 2 turns code 3 into 7, the code for "her" in the possessive table. Code 6 has no
  // feminine counterpart and comes back unchanged.
  EXPECT_EQ(PronombreConGenero(3, 2), 7);
  EXPECT_EQ(PronombreConGenero(3, 1), 3);
  EXPECT_EQ(PronombreConGenero(6, 2), 6);

  OracionEspanolaDePrueba o;
  o.Palabra("dicen", {{.Letra = 'J', .Persona = 6}});
  o.Palabra("rompe", {{.Letra = 'J', .Persona = 3, .Genero = 3}});
  o.Palabra("pasa", {{.Letra = 'J', .Persona = 3, .Genero = 1}});
  EXPECT_EQ(PronombreInglesDeLectura(o.Estado(), 0, 0), 6);
  // Persons 3 and 6 give their own code here, but a third person with gender 1 gives 8, the code
  // of "its".
  EXPECT_EQ(PronombreInglesDeLectura(o.Estado(), 1, 0), 3);
  EXPECT_EQ(PronombreInglesDeLectura(o.Estado(), 2, 0), 8);

  // "al director" made the subject: "the director"; "a aquél": "he".
  o.Palabra("al", {{.Letra = 'G', .Espanol = "al", .Ingles = "to the"}});
  o.Palabra("a", {{.Letra = 'G', .Espanol = "a", .Ingles = "to"}});
  o.Palabra("aqu\xE9l", {{.Letra = 'F', .Subcategoria = 2, .Ingles = "that one"}});
  // Words 0 to 2 are the verbs above, so these leaves start at 3. Having "al" and "a" in one
  // phrase checks both treatments in one call: "al" keeps its article as "the", and "a" is hidden.
  TNodoEsp* al = Hoja(o, nodo::kPreposicion, 3);
  TNodoEsp* a = Hoja(o, nodo::kPreposicion, 4);
  TNodoEsp* frase = Nodo(o, nodo::kAConFraseNominal, {al, a, Hoja(o, nodo::kPronombre, 5)});
  PrepararSujetoConA(o.Estado(), frase);
  EXPECT_EQ(Ingles(o, 3), "the");
  EXPECT_NE(a->Oculto, 0);
  EXPECT_EQ(Ingles(o, 5), "he");
  LiberarListaDeNodos(o.Estado(), frase);
}

// An "a"-phrase is pronominal unless a noun group or a pronoun other than the
// personal ones speaks in it; any other node counts as pronominal.
TEST(Posesivo, PronominalOwnerPhrases) {
  OracionEspanolaDePrueba o;
  o.Palabra("nosotros", {{.Letra = 'F'}});
  o.Palabra("alguien", {{.Letra = 'F'}});
  o.Palabra("Juan", {{.Letra = 'H'}});
  // The readings of "nosotros" and "alguien" are built alike, so the word itself has to make the
  // difference between the two results.
  TNodoEsp* personal = Nodo(o, nodo::kAConFraseNominal, {Hoja(o, nodo::kPronombre, 0)});
  TNodoEsp* otro = Nodo(o, nodo::kAConFraseNominal, {Hoja(o, nodo::kPronombre, 1)});
  TNodoEsp* nombre = Nodo(o, nodo::kAConFraseNominal, {Nodo(o, nodo::kGrupoNominal, {Hoja(o, nodo::kSustantivo, 2)})});
  // Shares word 2 with the tree above but has its own nodes, so the two trees can be released
  // separately.
  TNodoEsp* noConA = Nodo(o, nodo::kFraseNominal, {Nodo(o, nodo::kGrupoNominal, {Hoja(o, nodo::kSustantivo, 2)})});
  EXPECT_TRUE(EsFraseConAPronominal(o.Estado(), personal));
  EXPECT_FALSE(EsFraseConAPronominal(o.Estado(), otro));
  EXPECT_FALSE(EsFraseConAPronominal(o.Estado(), nombre));
  EXPECT_TRUE(EsFraseConAPronominal(o.Estado(), noConA));
  for (TNodoEsp* n : {personal, otro, nombre, noConA}) LiberarListaDeNodos(o.Estado(), n);
}

// Hiding reaches the following siblings with OcultarArbol, only the
// descendants with OcultarDescendientes; a pronoun phrase is found among
// the siblings too.
TEST(Posesivo, HidingAndSearchingSubtrees) {
  OracionEspanolaDePrueba o;
  o.Palabra("x", {{.Letra = 'H'}});
  // Both leaves name word 0, yet they can be hidden independently because the flag lives on the
  // node.
  TNodoEsp* hoja1 = Hoja(o, nodo::kSustantivo, 0);
  TNodoEsp* hoja2 = Hoja(o, nodo::kSustantivo, 0);
  TNodoEsp* primero = Nodo(o, nodo::kFraseNominal, {hoja1});
  TNodoEsp* segundo = Nodo(o, nodo::kFrasePronominal, {hoja2});
  TNodoEsp* raiz = Nodo(o, nodo::kClausula, {primero, segundo});
  // The first phrase holds just a noun; the match comes from its next sibling. The leaf below it
  // has no sibling and finds nothing.
  EXPECT_TRUE(ContieneFrasePronominal(primero));
  EXPECT_FALSE(ContieneFrasePronominal(hoja1));
  // The narrower call has to come first. Hidden flags stay set, so after OcultarArbol the sibling
  // could no longer be checked as untouched.
  OcultarDescendientes(primero);
  EXPECT_EQ(primero->Oculto, 0);
  EXPECT_NE(hoja1->Oculto, 0);
  EXPECT_EQ(segundo->Oculto, 0);
  OcultarArbol(primero);
  EXPECT_NE(primero->Oculto, 0);
  EXPECT_NE(segundo->Oculto, 0);
  EXPECT_NE(hoja2->Oculto, 0);
  // The walk goes down and sideways from its starting node, never up to the parent.
  EXPECT_EQ(raiz->Oculto, 0);
  LiberarListaDeNodos(o.Estado(), raiz);
}

// "it happens", with " to " on request, in the tense of the reading.
TEST(Posesivo, TheHappenPrefix) {
  // The library handle is shared by the whole process, so it is bound only if an earlier test has
  // not done so.
  if (ConjugationLibrary.Handle == nullptr) {
    BindLibrary(ConjugationLibrary, PARLINO_FORMBANK32_FOLDER, kConjugationLibraryFile, false);
  }
  prueba::DiccionarioDePrueba diccionario;
  ASSERT_TRUE(diccionario.Abierto());
  OracionEspanolaDePrueba o;
  o.Palabra("pasa", {{.Letra = 'J', .Tiempo = 1, .Persona = 3}});
  o.Palabra("pas\xF3", {{.Letra = 'J', .Tiempo = 3, .Persona = 3}});
  std::string texto;
  // With the flag set the text ends in a space, ready for the object that follows.
  PrefijoHappenTo(diccionario.Contexto(), o.Estado(), 0, 0, true, texto);
  EXPECT_EQ(texto, "it happens to ");
  // The same string is passed again, and the exact match shows that the call replaces the earlier
  // text instead of adding to it.
  PrefijoHappenTo(diccionario.Contexto(), o.Estado(), 1, 0, false, texto);
  EXPECT_EQ(texto, "it happened");
}

}  // namespace
}  // namespace parlino
