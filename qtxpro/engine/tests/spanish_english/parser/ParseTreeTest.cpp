// Node accessors, finders and phrase tests of the Spanish parser on
// hand-built trees.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "qtxpro/engine/spanish_english/parser/ClauseRuleTests.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingTests.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

// Words are numbered from 0 in the order of the Palabra calls, and a leaf refers to its word by
// that number, so adding a word in the middle of a test shifts the indexes after it. Only the top
// node of a tree belongs in raices_; its children are reached through it.
class ParseTree : public ::testing::Test {
 protected:
  void TearDown() override {
    // Runs while o_ still exists, since the nodes are released through its state. The pointers are
    // taken by reference, so whatever the call does to its argument happens to the stored element.
    for (TNodoEsp*& n : raices_) LiberarListaDeNodos(o_.Estado(), n);
  }
  // A leaf of the kind for word w (reading 0).
  TNodoEsp* Hoja(uint8_t tipo, int32_t w) {
    TNodoEsp* n = CrearNodo(o_.Estado(), tipo, 0);
    // First and last word are equal, so a leaf spans one word: Hoja(nodo::kSustantivo, 4) covers
    // word 4 alone.
    n->PrimeraPalabra = w;
    n->UltimaPalabra = w;
    n->LecturaElegida = 0;
    return n;
  }
  // A constituent of the kind over the children, owned by the test.
  TNodoEsp* Nodo(uint8_t tipo, std::initializer_list<TNodoEsp*> hijos, bool raiz = false) {
    TNodoEsp* n = CrearNodo(o_.Estado(), tipo, 0);
    // Children are linked in list order, which the tests rely on when they step through PrimerHijo
    // and Siguiente.
    for (TNodoEsp* h : hijos) AgregarHijo(n, h);
    // Pass raiz only for a node that gets no parent. A child registered here as well would be
    // released twice, once by itself and once with its tree.
    if (raiz) raices_.push_back(n);
    return n;
  }
  prueba::OracionEspanolaDePrueba o_;
  std::vector<TNodoEsp*> raices_;
};

TEST_F(ParseTree, PersonalAComplement) {
  o_.Palabra("a", {{.Letra = 'G'}});
  o_.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5}});
  o_.Palabra("a", {{.Letra = 'G'}});
  o_.Palabra("la", {{.Letra = 'I', .Subcategoria = 1}});
  o_.Palabra("mesa", {{.Letra = 'H', .Subcategoria = 1}});
  TNodoEsp* juan = Nodo(nodo::kGrupoNominal, {Hoja(nodo::kSustantivo, 1)});
  // Set by hand, because no parser step has filled the node. Both phrases below open with the word
  // "a", so their different answers must come from the object: 3 here, 1 for the group of "mesa".
  juan->TipoSemantico = 3;
  TNodoEsp* aJuan = Nodo(nodo::kFrasePreposicional, {Hoja(nodo::kPreposicion, 0), juan}, true);
  TNodoEsp* mesa = Nodo(nodo::kGrupoNominal, {Hoja(nodo::kArticulo, 3), Hoja(nodo::kSustantivo, 4)});
  mesa->TipoSemantico = 1;
  TNodoEsp* aLaMesa = Nodo(nodo::kFrasePreposicional, {Hoja(nodo::kPreposicion, 2), mesa}, true);
  EXPECT_TRUE(EsComplementoConAPersonal(o_.Estado(), aJuan));
  EXPECT_FALSE(EsComplementoConAPersonal(o_.Estado(), aLaMesa));
  // The phrase refused just above does start with "a", so its refusal is not due to the
  // preposition.
  EXPECT_TRUE(EmpiezaConPreposicionA(o_.Estado(), aLaMesa));
  EXPECT_TRUE(EsNucleoNombrePropioDePersona(
      o_.Estado(), Nodo(nodo::kFraseNominal, {Nodo(nodo::kGrupoNominal, {Hoja(nodo::kSustantivo, 1)})}, true)));
  EXPECT_FALSE(EsNucleoNombrePropioDePersona(
      o_.Estado(), Nodo(nodo::kFraseNominal, {Nodo(nodo::kGrupoNominal, {Hoja(nodo::kSustantivo, 4)})}, true)));
  // Inside a noun group the phrase modifies the noun.
  TNodoEsp* grupo = Nodo(nodo::kGrupoNominal, {}, true);
  // The phrase is not registered as a root because grupo already owns it.
  AgregarHijo(grupo, Nodo(nodo::kFrasePreposicional, {Hoja(nodo::kPreposicion, 0), Nodo(nodo::kGrupoNominal, {Hoja(nodo::kSustantivo, 1)})}));
  // The path runs from the phrase to its preposition and on to the sibling noun group. That group
  // gets the same 3 as juan above, so what sets this case apart from the accepted one is the
  // enclosing noun group.
  grupo->PrimerHijo->PrimerHijo->Siguiente->TipoSemantico = 3;
  EXPECT_FALSE(EsComplementoConAPersonal(o_.Estado(), grupo->PrimerHijo));
}

TEST_F(ParseTree, DePhrases) {
  o_.Palabra("de", {{.Letra = 'G'}});
  o_.Palabra("la", {{.Letra = 'I', .Subcategoria = 1}});
  o_.Palabra("casa", {{.Letra = 'H', .Subcategoria = 1}});
  o_.Palabra("de", {{.Letra = 'G'}});
  o_.Palabra("casas", {{.Letra = 'H', .Subcategoria = 1, .NumeroDeForma = 2}});
  o_.Palabra("de", {{.Letra = 'G'}});
  o_.Palabra("madera", {{.Letra = 'H', .Subcategoria = 1}});
  o_.Palabra("de", {{.Letra = 'G'}});
  o_.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5}});
  o_.Palabra("de", {{.Letra = 'G'}});
  o_.Palabra("profesor", {{.Letra = 'H', .Subcategoria = 7}});
  o_.Palabra("con", {{.Letra = 'G'}});
  o_.Palabra("unos", {{.Letra = 'I', .Subcategoria = 2}});
  o_.Palabra("estos", {{.Letra = 'A', .Subcategoria = 2}});
  o_.Palabra("buenos", {{.Letra = 'A', .Subcategoria = 1}});
  // The first argument is the word index of the preposition, not a count. The words need not be
  // adjacent or in order: frase(9, ...) with leaves 12 and 10 puts "unos" between "de" and
  // "profesor" although it was added last.
  auto frase = [&](int32_t de, std::initializer_list<TNodoEsp*> grupo) {
    return Nodo(nodo::kFrasePreposicional, {Hoja(nodo::kPreposicion, de), Nodo(nodo::kGrupoNominal, grupo)}, true);
  };
  TNodoEsp* deLaCasa = frase(0, {Hoja(nodo::kArticulo, 1), Hoja(nodo::kSustantivo, 2)});
  TNodoEsp* deCasas = frase(3, {Hoja(nodo::kSustantivo, 4)});
  EXPECT_TRUE(FrasePreposicionalDeterminada(nullptr, o_.Estado(), deLaCasa));
  EXPECT_FALSE(FrasePreposicionalDeterminada(nullptr, o_.Estado(), deCasas));
  // The same leaves as deLaCasa, built anew because a node can hang in only one tree. The extra
  // last child alone turns the answer from true to false.
  TNodoEsp* conCoordinador = frase(0, {Hoja(nodo::kArticulo, 1), Hoja(nodo::kSustantivo, 2)});
  AgregarHijo(conCoordinador, Hoja(nodo::kConjuncion, 11));
  EXPECT_FALSE(FrasePreposicionalDeterminada(nullptr, o_.Estado(), conCoordinador)) << "a coordinator at the end";

  // The object of the phrase as a noun phrase of its own.
  deLaCasa->PrimerHijo->Siguiente->UltimaPalabra = 3;
  TNodoEsp* objeto = CopiarObjetoDePreposicional(o_.Estado(), deLaCasa);
  // The caller owns the returned tree, so it is registered apart from deLaCasa. That is why its
  // child must be a different node: a shared one would be released with both roots.
  raices_.push_back(objeto);
  ASSERT_NE(objeto, nullptr);
  EXPECT_EQ(objeto->Tipo, nodo::kFraseNominal);
  EXPECT_EQ(objeto->PrimeraPalabra, 1);
  EXPECT_EQ(objeto->UltimaPalabra, 3);
  ASSERT_NE(objeto->PrimerHijo, nullptr);
  EXPECT_NE(objeto->PrimerHijo, deLaCasa->PrimerHijo->Siguiente) << "a copy";
  EXPECT_EQ(objeto->PrimerHijo->Siguiente, nullptr);
  // objeto is a noun phrase, not a prepositional one, and the answer for it is null.
  EXPECT_EQ(CopiarObjetoDePreposicional(o_.Estado(), objeto), nullptr);

  struct Caso {
    TNodoEsp* frase;
    uint8_t clase;
  };
  // The order matters, as determinantes below picks entries 5, 6 and 7 by index. Entries 3 and 5
  // share "de" and "profesor"; adding "unos" raises the class from 0 to 1, while "buenos" in entry
  // 7 leaves it at 0.
  const Caso casos[] = {
      {deCasas, 1},                                   // plural
      {frase(5, {Hoja(nodo::kSustantivo, 6)}), 2},    // a bare singular concrete noun
      {frase(7, {Hoja(nodo::kSustantivo, 8)}), 1},    // a person's name
      {frase(9, {Hoja(nodo::kSustantivo, 10)}), 0},   // a profession
      {frase(11, {Hoja(nodo::kSustantivo, 6)}), 0},   // "con" is no "de"
      // A determiner decides whatever the noun.
      {frase(9, {Hoja(nodo::kArticulo, 12), Hoja(nodo::kSustantivo, 10)}), 1},
      {frase(9, {Hoja(nodo::kAdjetivo, 13), Hoja(nodo::kSustantivo, 10)}), 1},
      {frase(9, {Hoja(nodo::kAdjetivo, 14), Hoja(nodo::kSustantivo, 10)}), 0},
  };
  // A failure prints the index of the preposition. Four cases use word 9, so that number alone
  // does not tell them apart.
  for (const Caso& c : casos) EXPECT_EQ(ClasificarFraseConDe(o_.Estado(), c.frase), c.clase) << c.frase->PrimerHijo->PrimeraPalabra;

  // The determiner itself: definite, indefinite, another one, none past a
  // qualifying adjective; a noun phrase answers for its group.
  const std::pair<TNodoEsp*, int32_t> determinantes[] = {
      {deLaCasa->PrimerHijo->Siguiente, 2},
      {casos[5].frase->PrimerHijo->Siguiente, 1},
      {casos[6].frase->PrimerHijo->Siguiente, 3},
      {casos[7].frase->PrimerHijo->Siguiente, 0},
      {Nodo(nodo::kFraseNominal, {Nodo(nodo::kGrupoNominal, {Hoja(nodo::kArticulo, 1), Hoja(nodo::kSustantivo, 2)})}, true), 2},
      {Nodo(nodo::kFrasePreposicional, {}, true), 0},
  };
  // "la" gives 2 both from the noun group itself and from a noun phrase around such a group. A
  // phrase without children gives 0.
  for (const auto& [n, tipo] : determinantes) EXPECT_EQ(ObtenerTipoDeDeterminanteDeFrase(o_.Estado(), n), tipo);
}

TEST_F(ParseTree, EnglishPronounOfANode) {
  o_.Palabra("ella", {{.Letra = 'F', .Subcategoria = 1}});
  struct Caso {
    uint8_t persona, genero, tipo, pronombre;
  };
  // The nodes have no children, so the pronoun has to come from the three fields. With persona 3
  // and genero 2, tipo 3 gives 7 but tipo 1 gives 8; genero 0 gives the same 3 as genero 1.
  for (const Caso& c : {Caso{3, 2, 3, 7}, Caso{3, 1, 3, 3}, Caso{3, 0, 3, 3}, Caso{3, 2, 1, 8}, Caso{4, 1, 3, 4}}) {
    TNodoEsp* n = Nodo(nodo::kFraseNominal, {}, true);
    n->Persona = c.persona;
    n->Genero = c.genero;
    n->TipoSemantico = c.tipo;
    // The casts matter: a uint8_t would be streamed as a character. The first case prints 323.
    EXPECT_EQ(ObtenerPronombreInglesDeNodo(o_.Estado(), n), c.pronombre) << int(c.persona) << int(c.genero) << int(c.tipo);
  }
  EXPECT_EQ(ObtenerPronombreInglesDeNodo(o_.Estado(), nullptr), 0);
}

TEST_F(ParseTree, FindersWalkToTheirConstituent) {
  o_.Palabra("el", {{.Letra = 'I', .Subcategoria = 1}});
  o_.Palabra("perro", {{.Letra = 'H', .Subcategoria = 6}});
  o_.Palabra("come", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "comer"}});
  TNodoEsp* sujeto = Nodo(nodo::kFraseNominal, {Nodo(nodo::kGrupoNominal, {Hoja(nodo::kArticulo, 0), Hoja(nodo::kSustantivo, 1)})});
  TNodoEsp* verbo = Hoja(nodo::kVerbo, 2);
  // The noun phrase lies one level down, inside the complement group, while the verb is a direct
  // child. The noun phrase finder therefore has to look below the clause's own children.
  TNodoEsp* clausula = Nodo(nodo::kClausula, {Nodo(nodo::kGrupoDeComplementos, {sujeto}), verbo}, true);
  EXPECT_EQ(BuscarVerboDeClausula(clausula), verbo);
  EXPECT_EQ(BuscarFraseNominalDeClausula(clausula), sujeto) << "inside the complement group";
  // A node that is no clause comes back unchanged, so a non-null result need not be a verb. An
  // empty clause gives null.
  EXPECT_EQ(BuscarVerboDeClausula(sujeto), sujeto);
  EXPECT_EQ(BuscarVerboDeClausula(Nodo(nodo::kClausula, {}, true)), nullptr);
  EXPECT_EQ(BuscarFraseNominalDeClausula(Nodo(nodo::kClausulaRelativa, {}, true)), nullptr);
  EXPECT_EQ(BuscarSustantivoDeFrase(sujeto)->PrimeraPalabra, 1);
  EXPECT_TRUE(ClausulaTieneVerboYComplementoSimple(clausula));
  EXPECT_TRUE(FraseTieneDeterminante(nullptr, o_.Estado(), sujeto));

  // The head a clitic of the verb stands for: exactly one phrase is given.
  int32_t lectura = 0;
  int32_t posicion = 0;
  EXPECT_TRUE(ObtenerNucleoDeReferencia(o_.Estado(), verbo, sujeto, 1, 1, 0, lectura, posicion, 0, nullptr));
  EXPECT_EQ(posicion, 1);
  EXPECT_EQ(lectura, 0);
  // Giving both phrases fails, and the failure overwrites the outputs of the earlier call with -1
  // and 255 instead of leaving 1 and 0.
  EXPECT_FALSE(ObtenerNucleoDeReferencia(o_.Estado(), verbo, sujeto, 1, 1, 0, lectura, posicion, 0, sujeto));
  EXPECT_EQ(posicion, -1);
  EXPECT_EQ(lectura, 255);
  // Success does not promise a head: the call returns true yet leaves posicion at -1, so a caller
  // has to check the position too.
  EXPECT_TRUE(ObtenerNucleoDeReferencia(o_.Estado(), verbo, sujeto, 1, 0, 0, lectura, posicion, 0, nullptr))
      << "the verb after the phrase";
  EXPECT_EQ(posicion, -1);
  // Set on reading 0 of word 2, the reading the verb leaf has chosen, and only after the finder
  // checks above have run.
  o_.Lectura(2, 0).SePronominal = 1;
  EXPECT_TRUE(VerboDeClausulaTieneSePronominal(o_.Estado(), clausula));
  EXPECT_FALSE(VerboDeClausulaTieneSePronominal(o_.Estado(), sujeto));
}

// "perros y gatos de la casa que ...": the finders and phrase tests that
// walk a coordinated noun phrase, a prepositional phrase and a relative
// clause.
TEST_F(ParseTree, CoordinatedPhrasesPrepositionsAndRelatives) {
  // Only "perros" gets a Nivel of 1; "gatos" keeps its default. The level expected below thus
  // shows which noun was read.
  o_.Palabra("perros", {{.Letra = 'H', .Subcategoria = 6, .Ajustar = [](TLecturaEsp& l) { l.Nivel = 1; }}});
  o_.Palabra("y", {{.Letra = 'B', .Subcategoria = 1, .Espanol = "y"}});
  o_.Palabra("gatos", {{.Letra = 'H', .Subcategoria = 6}});
  o_.Palabra("de", {{.Letra = 'G', .Espanol = "de"}});
  o_.Palabra("casa", {{.Letra = 'H', .Subcategoria = 1}});
  o_.Palabra("ella", {{.Letra = 'F', .Subcategoria = 1}});
  TNodoEsp* perros = Nodo(nodo::kGrupoNominal, {Hoja(nodo::kSustantivo, 0)});
  TNodoEsp* gatos = Nodo(nodo::kGrupoNominal, {Hoja(nodo::kSustantivo, 2)});
  TNodoEsp* frase = Nodo(nodo::kFraseNominal, {perros, Hoja(nodo::kConjuncion, 1), gatos}, true);
  EXPECT_TRUE(EsFraseNominalCoordinada(o_.Estado(), frase));
  EXPECT_EQ(BuscarUltimoGrupoNominal(frase), gatos);
  EXPECT_EQ(NivelDeNucleoDeFrase(o_.Estado(), frase), 1) << "the first noun of the first group";
  // A fresh group over word 0, because perros is already linked to its siblings in frase.
  TNodoEsp* sola = Nodo(nodo::kFraseNominal, {Nodo(nodo::kGrupoNominal, {Hoja(nodo::kSustantivo, 0)}),
                                              Hoja(nodo::kPronombre, 5)}, true);
  EXPECT_FALSE(EsFraseNominalCoordinada(o_.Estado(), sola));
  EXPECT_EQ(BuscarUltimoGrupoNominal(sola), nullptr) << "a pronoun after the group";
  EXPECT_EQ(NivelDeNucleoDeFrase(o_.Estado(), nullptr), 0);

  TNodoEsp* casa = Nodo(nodo::kGrupoNominal, {Hoja(nodo::kSustantivo, 4)});
  TNodoEsp* deLaCasa = Nodo(nodo::kFrasePreposicional, {Hoja(nodo::kPreposicion, 3), casa}, true);
  EXPECT_EQ(BuscarNucleoDeFrasePreposicional(deLaCasa), casa);
  EXPECT_EQ(BuscarNucleoDeFrasePreposicional(casa), casa) << "from the node itself on";
  // Both outputs start at 0, a valid word and reading, so the -1 and 255 expected below prove that
  // they are written even when nothing is found.
  int32_t posicion = 0;
  uint8_t lectura = 0;
  ObtenerPreposicionDeRelativa(deLaCasa, posicion, lectura);
  EXPECT_EQ(posicion, -1) << "no relative clause";
  EXPECT_EQ(lectura, 255);
  TNodoEsp* clausula = Nodo(nodo::kClausula, {Hoja(nodo::kVerbo, 5)});
  // The clause has only a verb leaf, so the mark of 1 expected below rests on this field and not
  // on a noun phrase child.
  clausula->ConFraseNominal = 1;
  TNodoEsp* relativa =
      Nodo(nodo::kClausulaRelativa, {Hoja(nodo::kPreposicion, 3), Hoja(nodo::kConjuncion, 4), clausula}, true);
  ObtenerPreposicionDeRelativa(relativa, posicion, lectura);
  EXPECT_EQ(posicion, 3);
  EXPECT_EQ(lectura, 0);
  EXPECT_EQ(ObtenerMarcaDeConcordanciaDeClausula(clausula), 1);
  // relativa contains the marked clause and still gives 0, so the mark is not searched for in the
  // children.
  EXPECT_EQ(ObtenerMarcaDeConcordanciaDeClausula(relativa), 0) << "only a clause or a root";
  TNodoEsp* raiz = Nodo(nodo::kRaiz, {Hoja(nodo::kComa, 1)}, true);
  EXPECT_EQ(ObtenerMarcaDeConcordanciaDeClausula(raiz), 0);

  // The reset of a node's content.
  TNodoEsp* n = Hoja(nodo::kVerbo, 2);
  n->Persona = 3;
  n->CampoTematico = 7;
  n->PalabraReferencia = 4;
  n->MarcaDeLista = 1;
  LimpiarContenidoDeNodo(n);
  EXPECT_EQ(n->Persona, 0);
  EXPECT_EQ(n->CampoTematico, 0);
  // Word fields are reset to -1 and not 0, because 0 is the index of the first word.
  EXPECT_EQ(n->PalabraReferencia, -1);
  EXPECT_EQ(n->PrimeraPalabra, -1);
  EXPECT_EQ(n->UltimaPalabra, -1);
  EXPECT_EQ(n->MarcaDeLista, 0);
  EXPECT_EQ(n->GeneroDeForma, 1) << "the one flag byte the reset sets to 1";
  LiberarListaDeNodos(o_.Estado(), n);
}

TEST_F(ParseTree, AVerbExpressionResumedFurtherOn) {
  o_.Palabra("fija", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "fijarse en", .PalabrasExtra = 1,
                       .Ajustar = [](TLecturaEsp& l) { l.Contador = 2; }}});
  TNodoEsp* verbo = Nodo(nodo::kVerbo, {}, true);
  // Nodo, unlike Hoja, sets neither word nor reading, so both are filled in here. They lead to the
  // reading of "fija" with its extra word.
  verbo->PrimeraPalabra = 0;
  verbo->LecturaElegida = 0;
  verbo->PalabraReferencia = 5;
  // With the reference at word 5, only position 6 is accepted: 5 is too early and 7 too late. The
  // sentence has a single word, so these positions are compared as numbers and no word stands
  // there.
  for (int32_t p : {5, 6, 7}) EXPECT_EQ(ExpresionDeVerboTerminaAntesDe(o_.Estado(), verbo, p), p == 6) << p;
  verbo->PalabraReferencia = -1;
  // With the reference at -1, position 6, accepted a moment ago, is refused. A null node is
  // refused as well.
  EXPECT_FALSE(ExpresionDeVerboTerminaAntesDe(o_.Estado(), verbo, 6));
  EXPECT_FALSE(ExpresionDeVerboTerminaAntesDe(o_.Estado(), nullptr, 6));
}

}  // namespace
}  // namespace parlino
