// Phrase tests on hand-built trees (time phrases, possessives, "su" in
// English) and the combination tests of the readings.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_english/parser/ReadingAccessors.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::LecturaDePrueba;
using prueba::OracionEspanolaDePrueba;

// Checks phrase predicates, clause scores and combination rules on trees and readings put together
// by hand, without running a recognizer. The leaf builders add a word to the one shared sentence
// and give the node that word's index, so a test reaches a reading through its node or by counting
// words from 0. The phrase builders then link the leaves under groups. A tree stored in raiz_ is
// freed by TearDown; a tree held in a local variable has to be freed by its test. The combination
// test at the end uses no tree, just the readings of two words.
class Frases : public ::testing::Test {
 protected:
  // raiz_ is the one pointer freed here, and it is still null in a test that builds no tree, such
  // as the possessive one. A test that frees raiz_ early has to store a new tree or null in it
  // before it ends.
  void TearDown() override { LiberarListaDeNodos(nullptr, raiz_); }

  // A word leaf of the kind over a new word with one reading.
  TNodoEsp* Hoja(uint8_t tipo, const std::string& palabra, LecturaDePrueba lectura) {
    TNodoEsp* h = CrearNodo(nullptr, tipo, 0);
    // Palabra appends to the sentence and returns the new word's index, so building the same leaf
    // twice makes two words. First and last word are equal because a leaf covers one word.
    h->PrimeraPalabra = h->UltimaPalabra = o_.Palabra(palabra, {lectura});
    h->LecturaElegida = 0;
    return h;
  }
  TNodoEsp* Nodo(uint8_t tipo, std::initializer_list<TNodoEsp*> hijos) {
    TNodoEsp* n = CrearNodo(nullptr, tipo, 0);
    // Siblings keep the order of the list, and C++ evaluates a braced list left to right, so
    // leaves built inside it also get rising word indexes.
    for (TNodoEsp* h : hijos) AgregarHijo(n, h);
    return n;
  }
  // A noun phrase over a noun group made of the leaves; the tree's root.
  TNodoEsp* FraseNominal(std::initializer_list<TNodoEsp*> hojas) {
    // Overwrites raiz_ without freeing it, so a test that calls this again frees the earlier tree
    // in between. The pointer is also returned to let the call stand inside an expectation.
    raiz_ = Nodo(nodo::kFraseNominal, {Nodo(nodo::kGrupoNominal, hojas)});
    return raiz_;
  }
  // The attribute matters to the time test: "lunes" with 3 makes a time phrase, with 0 it does
  // not.
  TNodoEsp* Nombre(const std::string& palabra, uint8_t rasgo = 3) {
    return Hoja(nodo::kSustantivo, palabra, {.Letra = 'H', .Subcategoria = 2, .RasgoDeSubcategoria = rasgo});
  }
  TNodoEsp* Articulo(const std::string& palabra) {
    return Hoja(nodo::kArticulo, palabra, {.Letra = 'I', .Subcategoria = 1});
  }
  // The tests below use subcategory 4 for possessives and 5 for "toda" and "otro"; the default 1
  // serves for adjectives that determine nothing, such as "larga".
  TNodoEsp* Adjetivo(const std::string& palabra, uint8_t subcategoria = 1) {
    return Hoja(nodo::kAdjetivo, palabra, {.Letra = 'A', .Subcategoria = subcategoria});
  }

  OracionEspanolaDePrueba o_;
  TNodoEsp* raiz_ = nullptr;
};

TEST_F(Frases, ATimeWordOrWeekdayMakesATimePhraseWhateverItsArticle) {
  EXPECT_EQ(EsFraseTemporal(o_.Estado(), FraseNominal({Articulo("el"), Nombre("lunes"), Adjetivo("pasado")})), 1);
  LiberarListaDeNodos(nullptr, raiz_);
  // The literal is cut after \xf1 because a hex escape takes in the hex digits that follow it, and
  // the "a" of "ana" is one.
  EXPECT_EQ(EsFraseTemporal(o_.Estado(), FraseNominal({Articulo("la"), Nombre("ma\xf1" "ana")})), 1);
  LiberarListaDeNodos(nullptr, raiz_);
  EXPECT_EQ(EsFraseTemporal(o_.Estado(), FraseNominal({Nombre("lunes", 0)})), 0) << "attribute not 3";
}

TEST_F(Frases, AnotherTimeNounNeedsToBeBareOrLedByTodo) {
  struct Caso {
    const char* caso;
    std::initializer_list<const char*> antes;
    const char* despues;
    uint8_t temporal;
  };
  for (const Caso& c : {Caso{"bare", {}, nullptr, 1}, Caso{"with an article", {"la"}, nullptr, 0},
                        Caso{"todo el", {"toda", "la"}, nullptr, 1}, Caso{"an adjective after", {}, "larga", 0}}) {
    std::initializer_list<TNodoEsp*> vacia{};
    raiz_ = FraseNominal(vacia);
    TNodoEsp* grupo = raiz_->PrimerHijo;
    for (const char* a : c.antes) {
      AgregarHijo(grupo, std::string(a) == "la" ? Articulo(a) : Adjetivo(a, 5));
    }
    AgregarHijo(grupo, Nombre("semana"));
    if (c.despues != nullptr) AgregarHijo(grupo, Adjetivo(c.despues));
    EXPECT_EQ(EsFraseTemporal(o_.Estado(), raiz_), c.temporal) << c.caso;
    // A complement group is looked at through its first child.
    TNodoEsp* complementos = Nodo(nodo::kGrupoDeComplementos, {});
    AgregarHijo(complementos, raiz_);
    // raiz_ moves up to the new parent, so the second check starts at the complement group and the
    // one free below releases both levels.
    raiz_ = complementos;
    EXPECT_EQ(EsFraseTemporal(o_.Estado(), raiz_), c.temporal) << c.caso;
    LiberarListaDeNodos(nullptr, raiz_);
  }
  // The loop has already freed the last tree; with null here TearDown is not handed it again.
  raiz_ = nullptr;
}

TEST_F(Frases, APossessiveMatchesItsOwnerCode) {
  const char* formas[] = {"mi", "tus", "su", "nuestras", "vuestro", "sus"};
  // These become words 0 to 5 in the order of formas, so the index i below serves for the word,
  // the form and the letter in aceptados.
  for (const char* f : formas) o_.Palabra(f, {{.Letra = 'A', .Subcategoria = 4}});
  struct Caso {
    uint8_t poseedor;
    const char* aceptados;  // one letter per form: y accepted
  };
  // Owner 5 has "nnynyy": "su" at 2, "vuestro" at 4 and "sus" at 5 are accepted, and owner 11
  // takes the same three. Owners 10 and 0 match none of the six forms.
  for (const Caso& c : {Caso{1, "ynnnnn"}, Caso{2, "nynnnn"}, Caso{3, "nnynny"}, Caso{4, "nnnynn"},
                        Caso{5, "nnynyy"}, Caso{11, "nnynyy"}, Caso{10, "nnnnnn"}, Caso{0, "nnnnnn"}}) {
    for (int i = 0; i < 6; ++i) {
      // The owner is printed through int{} because a uint8_t would go to the stream as a
      // character.
      EXPECT_EQ(CoincidePosesivoConPoseedor(o_.Estado(), i, 0, c.poseedor), c.aceptados[i] == 'y')
          << int{c.poseedor} << " " << formas[i];
    }
  }
}

TEST_F(Frases, SuIsTranslatedInNestedPhrasesButNotBelowANounGroupsChildren) {
  // [clause [np [group su casa]] [pp de [group su [np-in-group [group su]] padre]] [group tu perro]]
  TNodoEsp* suArriba = Adjetivo("su", 4);
  TNodoEsp* suAnidado = Adjetivo("su", 4);
  TNodoEsp* suDebajo = Adjetivo("sus", 4);
  TNodoEsp* tu = Adjetivo("tu", 4);
  // suDebajo is reached through a noun phrase that is itself a child of a noun group, and there
  // the translation has to stop. suAnidado sits directly in that group and is still translated.
  TNodoEsp* debajo = Nodo(nodo::kFraseNominal, {Nodo(nodo::kGrupoNominal, {suDebajo})});
  TNodoEsp* preposicional =
      Nodo(nodo::kFrasePreposicional,
           {Hoja(nodo::kPreposicion, "de", {.Letra = 'G'}),
            Nodo(nodo::kGrupoNominal, {suAnidado, debajo, Nombre("padre", 0)})});
  raiz_ = Nodo(nodo::kClausula, {Nodo(nodo::kFraseNominal, {Nodo(nodo::kGrupoNominal, {suArriba, Nombre("casa")})}),
                                 preposicional, Nodo(nodo::kGrupoNominal, {tu, Nombre("perro")})});
  // "x" goes into the four English forms first, so a reading that the translation skips can be
  // told from one that it wrote.
  for (TNodoEsp* h : {suArriba, suAnidado, suDebajo, tu}) o_.Lectura(h->PrimeraPalabra, 0).FormaInglesa.AssignPChar("x");
  EXPECT_TRUE(TieneSuOSus(o_.Estado(), raiz_));
  // Owner 2 gives "her". "tu" has the same subcategory as "su" but keeps its "x", so the word
  // itself decides as well.
  TraducirSuSegunPoseedor(o_.Estado(), raiz_, 2);
  EXPECT_STREQ(o_.Lectura(suArriba->PrimeraPalabra, 0).FormaInglesa.Data, "her");
  EXPECT_STREQ(o_.Lectura(suAnidado->PrimeraPalabra, 0).FormaInglesa.Data, "her");
  EXPECT_STREQ(o_.Lectura(suDebajo->PrimeraPalabra, 0).FormaInglesa.Data, "x");
  EXPECT_STREQ(o_.Lectura(tu->PrimeraPalabra, 0).FormaInglesa.Data, "x");
  // This pass finds "her" in the readings, not "x": an earlier translation does not block a new
  // one for another owner.
  TraducirSuSegunPoseedor(o_.Estado(), raiz_, 3);
  EXPECT_STREQ(o_.Lectura(suArriba->PrimeraPalabra, 0).FormaInglesa.Data, "its");
  // The node passed is the leaf "padre", the sibling after the nested phrase. The search does not
  // turn back to the "sus" before it.
  EXPECT_FALSE(TieneSuOSus(o_.Estado(), debajo->Siguiente)) << "nothing after the nested phrase";
}

TEST_F(Frases, DeterminationClassesOfNounGroupsAndPronouns) {
  // A bare common noun is 1, with an article 2 (the article makes it so); a
  // place name is always determined.
  raiz_ = Nodo(nodo::kGrupoNominal, {Nombre("agua")});
  EXPECT_EQ(ClasificarDeterminacionDeFrase(nullptr, o_.Estado(), raiz_), 1);
  TNodoEsp* conArticulo = Nodo(nodo::kGrupoNominal, {Articulo("el"), Nombre("agua")});
  EXPECT_EQ(ClasificarDeterminacionDeFrase(nullptr, o_.Estado(), conArticulo), 2);
  TNodoEsp* lugar = Nodo(nodo::kGrupoNominal,
                         {Hoja(nodo::kSustantivo, "Francia", {.Letra = 'H', .Subcategoria = 4})});
  EXPECT_EQ(ClasificarDeterminacionDeFrase(nullptr, o_.Estado(), lugar), 0);
  TNodoEsp* ellos = Hoja(nodo::kPronombre, "ellos", {.Letra = 'F', .Subcategoria = 1});
  EXPECT_EQ(ClasificarDeterminacionDeFrase(nullptr, o_.Estado(), ellos), 0);
  // A null node is accepted and has an answer of its own, 4, apart from the 0, 1 and 2 above.
  EXPECT_EQ(ClasificarDeterminacionDeFrase(nullptr, o_.Estado(), nullptr), 4);
  // These three were not hung under raiz_, so TearDown would not reach them.
  for (TNodoEsp* n : {conArticulo, lugar, ellos}) LiberarListaDeNodos(nullptr, n);
}

TEST_F(Frases, AnAnimalIsItInEnglishWhateverItsSemanticType) {
  FraseNominal({Articulo("el"), Hoja(nodo::kSustantivo, "perro", {.Letra = 'H', .Subcategoria = 6})});
  // Person and semantic type are set by hand because no recognizer ran. They stay the same for
  // both pronoun checks, so the change in the answer comes from the noun's subcategory alone.
  raiz_->Persona = 3;
  raiz_->TipoSemantico = 3;
  EXPECT_TRUE(TieneNombreDeAnimal(o_.Estado(), raiz_));
  EXPECT_EQ(ObtenerPronombreInglesDeNodo(o_.Estado(), raiz_), 8);
  // The path goes from phrase to noun group to article, then to its sibling, the noun. The 8
  // written here is a subcategory and is unrelated to the pronoun code 8 expected above; in place
  // of 6 it turns the answer to 3.
  o_.Lectura(raiz_->PrimerHijo->PrimerHijo->Siguiente->PrimeraPalabra, 0).Subcategoria = 8;
  EXPECT_EQ(ObtenerPronombreInglesDeNodo(o_.Estado(), raiz_), 3) << "a person: he";
}

// A clause scores the mean of its noun and pronoun phrases' head levels
// (plus one above 2), half points kept: 1 against 1.5 is lower.
TEST_F(Frases, AClauseScoreKeepsTheHalfOfItsMean) {
  auto nombre = [&](const char* palabra, uint8_t nivel) {
    return Hoja(nodo::kSustantivo, palabra,
                {.Letra = 'H', .Subcategoria = 1, .Ajustar = [nivel](TLecturaEsp& l) { l.Nivel = nivel; }});
  };
  // A second level of 0 means that there is no pronoun phrase, so the mean is taken over one head.
  // It does not stand for a head of level 0.
  auto clausula = [&](uint8_t nominal, uint8_t pronominal) {
    TNodoEsp* c = Nodo(nodo::kClausula, {Nodo(nodo::kFraseNominal, {Nodo(nodo::kGrupoNominal, {nombre("casa", nominal)})})});
    if (pronominal != 0) {
      AgregarHijo(c, Nodo(nodo::kFrasePronominal, {Nodo(nodo::kGrupoNominal, {nombre("libro", pronominal)})}));
    }
    return c;
  };
  struct Caso {
    uint8_t a1, a2, b1, b2;
    bool menor;
  };
  // In the first row 1 stands against the mean of 1 and 2, which is 1.5; cut to a whole number the
  // two would tie and the answer would be false. In the fourth, 3 counts as 4, so 2 and 3 give 3
  // against 4 for the lone 3. Equal scores, as in the last row, are not lower.
  for (const Caso& c : {Caso{1, 0, 1, 2, true}, Caso{1, 2, 1, 0, false}, Caso{1, 2, 2, 0, true},
                        Caso{2, 3, 3, 0, true}, Caso{1, 0, 1, 0, false}}) {
    TNodoEsp* a = clausula(c.a1, c.a2);
    TNodoEsp* b = clausula(c.b1, c.b2);
    EXPECT_EQ(ClausulaTieneNucleosMasComunes(o_.Estado(), a, b), c.menor)
        << int{c.a1} << "," << int{c.a2} << " against " << int{c.b1} << "," << int{c.b2};
    LiberarListaDeNodos(nullptr, a);
    LiberarListaDeNodos(nullptr, b);
  }
}

// Coordinated noun groups of one class at most 1 make a coordinated
// prepositional phrase; one noun group is never coordinated, whatever else
// the phrase holds.
TEST_F(Frases, APrepositionalPhraseIsCoordinatedByItsNounGroupsClasses) {
  // These are builders and not ready nodes because a node holds the link to its next sibling and
  // so fits in one list at a time; a phrase with two "de" needs two leaves.
  auto de = [&] { return Hoja(nodo::kPreposicion, "de", {.Letra = 'G'}); };
  auto y = [&] { return Hoja(nodo::kConjuncion, "y", {.Letra = 'B', .Subcategoria = 1}); };
  auto desnudo = [&](const char* n) { return Nodo(nodo::kGrupoNominal, {Nombre(n)}); };
  auto conArticulo = [&](const char* n) { return Nodo(nodo::kGrupoNominal, {Articulo("el"), Nombre(n)}); };
  struct Caso {
    const char* caso;
    TNodoEsp* frase;
    bool coordinada;
  };
  // Two bare groups are of class 1 and 1, so "de pan y queso" is coordinated. An article makes a
  // group class 2, and one such member beside a bare one is enough to refuse the phrase, as in "de
  // pan y del queso".
  const Caso casos[] = {
      {"de pan y queso", Nodo(nodo::kFrasePreposicional, {de(), desnudo("pan"), y(), desnudo("queso")}), true},
      {"del pan y del queso",
       Nodo(nodo::kFrasePreposicional, {de(), conArticulo("pan"), y(), de(), conArticulo("queso")}), false},
      {"de pan y del queso", Nodo(nodo::kFrasePreposicional, {de(), desnudo("pan"), y(), conArticulo("queso")}),
       false},
      {"del pan que compro",
       Nodo(nodo::kFrasePreposicional, {de(), conArticulo("pan"), Nodo(nodo::kClausulaRelativa, {})}), true},
      {"not a prepositional phrase", Nodo(nodo::kFraseNominal, {desnudo("pan")}), false},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(EsFrasePreposicionalCoordinada(nullptr, o_.Estado(), c.frase), c.coordinada) << c.caso;
    // The row keeps its old pointer after this free, so c.frase must not be used again.
    TNodoEsp* frase = c.frase;
    LiberarListaDeNodos(nullptr, frase);
  }
}

// A determined phrase agreeing with an owner: without the flag every noun
// group needs a determiner (an article, an adjective or the owner's
// possessive); with it a definite article counts, none is needed and an
// undetermined adjective fails. "a" + noun phrase takes no pronoun before a
// group and a coordinator only after a pronoun or a person's name.
TEST_F(Frases, DeterminedPhrasesOfAnOwner) {
  auto posesivo = [&](const char* p) { return Adjetivo(p, 4); };
  auto un = [&] { return Hoja(nodo::kArticulo, "un", {.Letra = 'I', .Subcategoria = 2}); };
  auto a = [&] { return Hoja(nodo::kPreposicion, "a", {.Letra = 'G'}); };
  // A person's name (subcategory 5) needs no determiner: "a Juan" is accepted without the flag,
  // where a bare "libro" is refused.
  auto juan = [&] { return Hoja(nodo::kSustantivo, "Juan", {.Letra = 'H', .Subcategoria = 5}); };
  auto el = [&] { return Hoja(nodo::kPronombre, "\xe9l", {.Letra = 'F', .Subcategoria = 1}); };
  auto y = [&] { return Hoja(nodo::kConjuncion, "y", {.Letra = 'B', .Subcategoria = 1}); };
  auto grupo = [&](std::initializer_list<TNodoEsp*> h) { return Nodo(nodo::kGrupoNominal, h); };
  struct Caso {
    const char* caso;
    TNodoEsp* frase;
    uint8_t poseedor;
    bool estricto;
    bool determinada;
  };
  // The phrases are built before the first check, so their words share one sentence. Owner 3
  // stands in each row; it accepts "su" and refuses "mi". The two "libro" rows show the flag:
  // refused without it, accepted with it. "a Juan y a él" passes, while "a él y Juan" fails
  // because a pronoun comes before the group.
  const Caso casos[] = {
      {"el libro", Nodo(nodo::kFraseNominal, {grupo({Articulo("el"), Nombre("libro")})}), 3, false, true},
      {"libro", Nodo(nodo::kFraseNominal, {grupo({Nombre("libro")})}), 3, false, false},
      {"libro, strict", Nodo(nodo::kFraseNominal, {grupo({Nombre("libro")})}), 3, true, true},
      {"un libro, strict: no determiner needed", Nodo(nodo::kFraseNominal, {grupo({un(), Nombre("libro")})}), 3, true,
       true},
      {"un libro", Nodo(nodo::kFraseNominal, {grupo({un(), Nombre("libro")})}), 3, false, true},
      {"su libro of owner 3", Nodo(nodo::kFraseNominal, {grupo({posesivo("su"), Nombre("libro")})}), 3, false, true},
      {"mi libro of owner 3", Nodo(nodo::kFraseNominal, {grupo({posesivo("mi"), Nombre("libro")})}), 3, false, false},
      {"otro libro, strict", Nodo(nodo::kFraseNominal, {grupo({Adjetivo("otro", 5), Nombre("libro")})}), 3, true,
       false},
      {"a Juan", Nodo(nodo::kAConFraseNominal, {a(), grupo({juan()})}), 3, false, true},
      {"a Juan y a él", Nodo(nodo::kAConFraseNominal, {a(), grupo({juan()}), y(), a(), el()}), 3, false, true},
      {"a él y Juan", Nodo(nodo::kAConFraseNominal, {a(), el(), y(), grupo({juan()})}), 3, false, false},
      {"a el libro y", Nodo(nodo::kAConFraseNominal, {a(), grupo({Articulo("el"), Nombre("libro")}), y()}), 3, false,
       false},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(EsFraseDeterminadaCompatible(o_.Estado(), c.frase, c.poseedor, c.estricto), c.determinada) << c.caso;
    TNodoEsp* frase = c.frase;
    LiberarListaDeNodos(nullptr, frase);
  }
  // A group with a definite article and nothing undetermined.
  TNodoEsp* definido = grupo({Articulo("los"), Adjetivo("grandes"), Nombre("libros")});
  // The article alone is not enough: "otros" with subcategory 5 makes the group fail, while
  // "grandes" with subcategory 1 does not.
  TNodoEsp* otro = grupo({Articulo("los"), Adjetivo("otros", 5), Nombre("libros")});
  TNodoEsp* suyo = grupo({posesivo("sus"), Nombre("libros")});
  EXPECT_TRUE(EsGrupoConArticuloDefinido(o_.Estado(), definido));
  EXPECT_FALSE(EsGrupoConArticuloDefinido(o_.Estado(), otro));
  // A possessive does not stand in for the article here, though it counts as a determiner in the
  // owner test above.
  EXPECT_FALSE(EsGrupoConArticuloDefinido(o_.Estado(), suyo));
  for (TNodoEsp* n : {definido, otro, suyo}) LiberarListaDeNodos(nullptr, n);
}

TEST(CombinationTests, ListsAndTheComplementRule) {
  OracionEspanolaDePrueba o;
  // The returned editor captures by value, because it runs after con has returned and needs its
  // own copies of the two lists.
  auto con = [](uint8_t dato1, uint8_t dato2, std::vector<uint8_t> lista1, std::vector<uint8_t> lista2) {
    return [=](TLecturaEsp& l) {
      l.DatoDeCombinacion1 = dato1;
      l.DatoDeCombinacion2 = dato2;
      l.Combinacion1 = lista1;
      l.Combinacion2 = lista2;
    };
  };
  // Word 0 is the governing verb and word 1 its complement. The codes in the complement's list 2
  // are compared with the verb's lists: for verb reading 0, 32 is in list 1, 69 in list 2 and 5 in
  // neither.
  o.Palabra("come", {{.Letra = 'J', .Tiempo = 1, .Persona = 3, .Ajustar = con(1, 2, {29, 32}, {69})},
                     {.Letra = 'J', .Tiempo = 1, .Persona = 3, .Ajustar = con(0, 0, {29}, {})}});
  o.Palabra("pan", {{.Letra = 'H', .Ajustar = con(1, 1, {}, {32, 69})},
                    {.Letra = 'H', .Ajustar = con(1, 1, {}, {})},
                    {.Letra = 'H', .Ajustar = con(1, 1, {}, {5})},
                    {.Letra = 'H', .Ajustar = con(1, 1, {}, {32})}});
  EXPECT_TRUE(TieneCombinacion(o.Estado(), 1, 0, 69));
  EXPECT_FALSE(TieneCombinacion(o.Estado(), 1, 0, 29));
  // An empty list holds no code, the extremes 0 and 255 included, so it does not act as a
  // wildcard.
  for (uint8_t codigo : {0, 5, 32, 255}) EXPECT_FALSE(TieneCombinacion(o.Estado(), 1, 1, codigo)) << "empty list";

  // The last two arguments are the complement's reading and then its word, the reverse of the
  // verb's pair. True means a mismatch: {32, 69} shares a code with the verb and gives false, {5}
  // shares none and gives true.
  EXPECT_FALSE(CombinacionesNoCoinciden(o.Estado(), 0, 0, 0, 1)) << "32 is shared";
  EXPECT_TRUE(CombinacionesNoCoinciden(o.Estado(), 0, 0, 2, 1));
  // Verb reading 1, with both combination bytes 0 and list 2 empty, counts as declaring nothing,
  // so even {29} against {5} is no mismatch.
  EXPECT_FALSE(CombinacionesNoCoinciden(o.Estado(), 0, 1, 2, 1)) << "no combinations declared";

  // Without a simple third-person clitic only the force flag applies the lists.
  EXPECT_TRUE(CombinacionesAdmitenComplemento(o.Estado(), 0, 0, true, false, 0, 1, 1));
  // From here on verb reading 0 has a third-person clitic, and the later checks on it depend on
  // that. The call just made is repeated and turns from true to false: the lists now apply, and
  // the first flag refuses an empty list 2.
  o.Lectura(0, 0).Clitico1 = 3;
  EXPECT_FALSE(CombinacionesAdmitenComplemento(o.Estado(), 0, 0, true, false, 0, 1, 1)) << "empty list 2";
  EXPECT_TRUE(CombinacionesAdmitenComplemento(o.Estado(), 0, 0, false, false, 0, 3, 1)) << "32 in list 1 only";
  // With expected byte 0 the complement has to meet the verb's list 1 and miss its list 2. {32}
  // did so above, {32, 69} meets both, and {5} on the next line meets neither.
  EXPECT_FALSE(CombinacionesAdmitenComplemento(o.Estado(), 0, 0, false, false, 0, 0, 1)) << "69 in list 2 too";
  EXPECT_FALSE(CombinacionesAdmitenComplemento(o.Estado(), 0, 0, false, false, 0, 2, 1));
  // The expected 2 equals the verb's combination byte 2, so list 2 is the one to meet. 69 meets
  // it, but 32 also meets list 1, and that refuses the complement.
  EXPECT_FALSE(CombinacionesAdmitenComplemento(o.Estado(), 0, 0, false, false, 2, 0, 1))
      << "the expected byte picks list 2, and list 1 also meets it";
  // Reading 1 was not given the clitic, so the force flag is what brings the lists into play.
  EXPECT_TRUE(CombinacionesAdmitenComplemento(o.Estado(), 0, 1, false, true, 0, 0, 1)) << "forced";

  // A governing reading that does not exist has no combinations: forced, it
  // is refused by the empty-list check and by the lists, and admitted when
  // the expected byte meets its combination byte 2 (0).
  EXPECT_FALSE(CombinacionesAdmitenComplemento(o.Estado(), 0, 9, true, true, 0, 0, 1));
  EXPECT_TRUE(CombinacionesAdmitenComplemento(o.Estado(), 0, 9, false, true, 0, 0, 1));
  EXPECT_FALSE(CombinacionesAdmitenComplemento(o.Estado(), 0, 9, false, true, 2, 0, 1));
  // Word 7 does not exist, so it has no clitic either, and without the force flag the lists are
  // not applied. The expected byte 2, refused on the line before, then makes no difference.
  EXPECT_TRUE(CombinacionesAdmitenComplemento(o.Estado(), 7, 0, false, false, 2, 0, 1)) << "not forced";
}

}  // namespace
}  // namespace parlino
