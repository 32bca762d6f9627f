// Verb-reading clitic predicates and the clause node finders.
#include <gtest/gtest.h>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRuleTests.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

// Checks predicates over a single verb reading and finders over a clause tree. The predicates take
// a sentence state plus word and reading indices, both counted from 0, and run on sentences put
// together word by word. The finders run on a tree the fixture builds by hand, mostly with a null
// state since they need only the nodes. The last two tests join both halves: a verb node names its
// word in PrimeraPalabra and its reading in LecturaElegida, so sentence and tree must agree on
// those indices.
struct Clitico {
  const char* caso;
  uint8_t persona, tiempo, clitico1, clitico2;
  uint8_t sePronominal, seNoPronominal, pronominal;
  // Expected answers, in the order the loop asks for them. They are independent: "se ven"
  // satisfies the first two, "me voy" the last two, "te lo da" only the third.
  bool terceraConSimple, reflexivo, deObjeto;
};

TEST(CliticPredicates, ReadingsByPersonCliticsAndSe) {
  // Rows are filled by position, so a field added to or moved in the struct shifts every row. "te
  // lo da" reads 3, 1, 2, 8: person 3, tense 1, first clitic 2, second clitic 8, followed by the
  // three flags and the three answers.
  const Clitico casos[] = {
      {"lo ve: a simple third-person clitic", 3, 1, 3, 0, 0, 0, 0, true, false, false},
      {"se ven: person 6 with clitic 3", 6, 1, 3, 0, 0, 0, 0, true, true, false},
      {"me veo: the verb's own person", 1, 1, 1, 0, 0, 0, 0, false, true, false},
      {"te lo da: a second clitic", 3, 1, 2, 8, 0, 0, 0, false, false, true},
      {"velo: an imperative", 3, 9, 3, 0, 0, 0, 0, false, false, false},
      {"se va: a pronominal headword", 3, 1, 3, 0, 0, 0, 1, false, true, false},
      {"me voy: pronominal with another person", 3, 1, 1, 0, 0, 0, 1, false, true, true},
      {"se lo da: a non-pronominal se", 3, 1, 3, 8, 0, 1, 0, false, true, false},
      {"se vende: a pronominal se", 3, 1, 3, 0, 1, 0, 0, false, false, false},
      {"los ven: \"los\" is an object, not the plural's own", 6, 1, 6, 0, 0, 0, 0, false, false, false},
      {"nos vemos: the plural's own in the first person", 4, 1, 4, 0, 0, 0, 0, false, true, false},
  };
  for (const Clitico& c : casos) {
    // A new sentence for each row keeps the reading under test at word 0, reading 0.
    prueba::OracionEspanolaDePrueba o;
    o.Palabra("v", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "ver", .Tiempo = c.tiempo, .Persona = c.persona,
                     .Ajustar = [&](TLecturaEsp& l) {
                       l.Clitico1 = c.clitico1;
                       l.Clitico2 = c.clitico2;
                       l.SePronominal = c.sePronominal;
                       l.SeNoPronominal = c.seNoPronominal;
                       l.EsPronominal = c.pronominal;
                     }}});
    EXPECT_EQ(EsVerboTerceraPersonaConCliticoSimple(o.Estado(), 0, 0), c.terceraConSimple) << c.caso;
    EXPECT_EQ(EsVerboConCliticoReflexivo(o.Estado(), 0, 0), c.reflexivo) << c.caso;
    EXPECT_EQ(VerboTieneCliticoDeObjeto(o.Estado(), 0, 0), c.deObjeto) << c.caso;
  }
}

TEST(CliticPredicates, AnEnglishReflexiveTranslationNeedsAnIntransitiveClass) {
  prueba::OracionEspanolaDePrueba o;
  // The inner lambda captures its argument by value because the returned reading carries it beyond
  // this call, when the parameter no longer exists.
  auto lectura = [](uint8_t segundo) {
    return prueba::LecturaDePrueba{.Letra = 'J', .Tiempo = 1, .Persona = 3, .Ajustar = [segundo](TLecturaEsp& l) {
                                     l.Clitico1 = 3;
                                     l.SegundoRasgoDeTraduccion = 6;
                                     l.SegundoRasgo = segundo;
                                   }};
  };
  // The two readings differ only in SegundoRasgo, 1 against 7, so that field alone decides between
  // the two answers.
  o.Palabra("v", {lectura(1), lectura(7)});
  EXPECT_FALSE(EsVerboTerceraPersonaConCliticoSimple(o.Estado(), 0, 0));
  EXPECT_TRUE(EsVerboTerceraPersonaConCliticoSimple(o.Estado(), 0, 1));
  EXPECT_FALSE(EsVerboTerceraPersonaConCliticoSimple(o.Estado(), 0, 2)) << "out of range";
}

TEST(VerbReadingQueries, RestrictionTypeIdentifierAndInfinitiveWithSe) {
  prueba::OracionEspanolaDePrueba o;
  o.Palabra("permitir", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "permitir"}});
  // The first two readings share subcategory 9 and SegundoRasgo 10 and differ in their Spanish
  // form, yet only "ir" is accepted: the form counts as well as the class.
  o.Palabra("salir", {{.Letra = 'J', .Subcategoria = 9, .Espanol = "salir",
                       .Ajustar = [](TLecturaEsp& l) { l.SegundoRasgo = 10; }},
                      {.Letra = 'J', .Subcategoria = 9, .Espanol = "ir",
                       .Ajustar = [](TLecturaEsp& l) { l.SegundoRasgo = 10; }},
                      {.Letra = 'J', .Subcategoria = 1, .Espanol = "ver",
                       .Ajustar = [](TLecturaEsp& l) { l.SegundoRasgo = 7; }}});
  EXPECT_FALSE(VerboAdmiteInfinitivoConSe(o.Estado(), 0, 0));
  EXPECT_FALSE(VerboAdmiteInfinitivoConSe(o.Estado(), 1, 0));
  EXPECT_TRUE(VerboAdmiteInfinitivoConSe(o.Estado(), 1, 1));
  EXPECT_FALSE(VerboAdmiteInfinitivoConSe(o.Estado(), 1, 2));

  for (uint8_t codigo : {0, 1, 2, 3, 4, 5, 6, 7}) {
    o.Lectura(0, 0).Genero = codigo;
    // Indexed by the code stored in Genero: code 0 gives 5, code 4 gives 7, code 7 gives 0. Each
    // value from 0 to 7 occurs once, so two swapped entries would show up as failures.
    static constexpr uint8_t kTipos[8] = {5, 6, 2, 3, 7, 1, 4, 0};
    // The braces turn the code into an int, since a uint8_t would be streamed as a character.
    EXPECT_EQ(ObtenerTipoSemanticoDeRestriccion(o.Estado(), 0, 0), kTipos[codigo]) << int{codigo};
  }
  o.Lectura(0, 0).PosicionInglesa = 4711;
  EXPECT_EQ(ObtenerIdentificadorDeAcepcion(o.Estado(), 0, 0), 4711);
  // The word has one reading, so index 1 names none and the answer is -1 instead of an identifier.
  EXPECT_EQ(ObtenerIdentificadorDeAcepcion(o.Estado(), 0, 1), -1);
}

// Without an attribute the verb takes a prepositional complement by its flag,
// its form or its classification; asked with an attribute, the reading's
// subcategory attribute alone answers.
TEST(VerbReadingQueries, APrepositionalComplementByFormFlagOrAttribute) {
  prueba::OracionEspanolaDePrueba o;
  auto verbo = [](const char* forma, uint8_t atributo, bool indicador5) {
    return prueba::LecturaDePrueba{.Letra = 'J', .Subcategoria = 1, .Espanol = forma, .RasgoDeSubcategoria = atributo,
                                   .Ajustar = [indicador5](TLecturaEsp& l) { l.IndicadoresEspanoles[5] = indicador5 ? 1 : 0; }};
  };
  o.Palabra("v", {verbo("pensar en", 3, false), verbo("comer", 3, false), verbo("comer", 0, true),
                  verbo("salir", 0, false), verbo("comer", 0, false)});
  struct Caso {
    int32_t lectura, atributo;
    bool toma;
  };
  // Reading 1 has attribute 3 and no flag: it fails when asked with 0 and passes when asked with
  // 3. Reading 2 is the reverse, with the flag set but attribute 0. Reading 5 lies past the five
  // readings and gives false.
  for (const Caso& c : {Caso{0, 0, true}, Caso{0, 3, true}, Caso{0, 4, false}, Caso{1, 0, false}, Caso{1, 3, true},
                        Caso{2, 0, true}, Caso{2, 3, false}, Caso{3, 0, true}, Caso{4, 0, false}, Caso{5, 0, false}}) {
    EXPECT_EQ(EsVerboDeComplementoConPreposicion(o.Estado(), 0, c.lectura, c.atributo), c.toma)
        << c.lectura << " asked with " << c.atributo;
  }
}

// A clause "V [pronoun phrase @1] [verb @2, reference 3] [group: adverb, pronoun @4]
// [group: adverb phrase 2] [infinitive clause]".
class ClauseFinders : public ::testing::Test {
 protected:
  // The new node belongs to the tree as soon as it is attached, so the returned pointer is only
  // borrowed. A node made without a word keeps -1 as its first word.
  TNodoEsp* Hijo(TNodoEsp* padre, uint8_t tipo, int32_t primera = -1) {
    TNodoEsp* n = CrearNodo(nullptr, tipo, 0);
    n->PrimeraPalabra = primera;
    AgregarHijo(padre, n);
    return n;
  }
  void SetUp() override {
    clausula_ = CrearNodo(nullptr, nodo::kClausula, 0);
    antes_ = Hijo(clausula_, nodo::kFrasePronominal, 1);
    verbo_ = Hijo(clausula_, nodo::kVerbo, 2);
    // Reference word 3 lies between the pronoun phrases at words 1 and 4, so a finder that took
    // the first phrase would give the wrong one.
    verbo_->PalabraReferencia = 3;
    TNodoEsp* grupo = Hijo(clausula_, nodo::kGrupoDeComplementos);
    adverbio_ = Hijo(grupo, nodo::kAdverbial);
    despues_ = Hijo(grupo, nodo::kFrasePronominal, 4);
    TNodoEsp* grupo2 = Hijo(clausula_, nodo::kGrupoDeComplementos);
    Hijo(grupo2, nodo::kAdverbial);
    sub_ = Hijo(grupo2, nodo::kClausula);
    infinitiva_ = Hijo(clausula_, nodo::kClausulaInfinitiva);
    Hijo(infinitiva_, nodo::kPreposicion, 6);
    infVerbo_ = Hijo(infinitiva_, nodo::kVerbo, 7);
  }
  // Freeing the root releases the whole tree; the other members point into it and must not be
  // freed separately.
  void TearDown() override { LiberarListaDeNodos(nullptr, clausula_); }

  TNodoEsp* clausula_ = nullptr;
  TNodoEsp* antes_ = nullptr;
  TNodoEsp* verbo_ = nullptr;
  TNodoEsp* adverbio_ = nullptr;
  TNodoEsp* despues_ = nullptr;
  TNodoEsp* sub_ = nullptr;
  TNodoEsp* infinitiva_ = nullptr;
  TNodoEsp* infVerbo_ = nullptr;
};

TEST_F(ClauseFinders, ThePronounPhraseAfterTheVerbsReferenceWord) {
  EXPECT_EQ(BuscarFrasePronominalDeClausula(nullptr, clausula_), despues_);
  // With -1 the phrase at word 1 already comes after the reference, so the first one is returned.
  verbo_->PalabraReferencia = -1;
  EXPECT_EQ(BuscarFrasePronominalDeClausula(nullptr, clausula_), antes_);
  verbo_->PalabraReferencia = 9;  // none after it: the last one
  EXPECT_EQ(BuscarFrasePronominalDeClausula(nullptr, clausula_), despues_);
  // The phrase starting at word 1 is passed over, which leaves the one at word 4.
  EXPECT_EQ(BuscarFrasePronominalDistintaDe(nullptr, clausula_, 1), despues_);
  EXPECT_EQ(BuscarFrasePronominalDeClausula(nullptr, nullptr), nullptr);
}

TEST_F(ClauseFinders, GroupsSubclausesAndInfinitiveParts) {
  EXPECT_EQ(BuscarFraseAdverbialDeGrupo(nullptr, clausula_), adverbio_);
  EXPECT_EQ(BuscarClausulaEnGrupo(nullptr, clausula_), sub_) << "found in the second group";
  EXPECT_EQ(BuscarSubclausulaTipo13(nullptr, clausula_), infinitiva_);
  EXPECT_EQ(BuscarVerboDeClausulaTipo13(nullptr, infinitiva_), infVerbo_);
  // This clause does have a verb child, so the null answer comes from the clause's own kind.
  EXPECT_EQ(BuscarVerboDeClausulaTipo13(nullptr, clausula_), nullptr) << "not a kind-13 clause";
  EXPECT_EQ(BuscarPreposicionDeClausulaTipo13(nullptr, infinitiva_)->PrimeraPalabra, 6);
}

TEST_F(ClauseFinders, AnAdverbPhraseOfASecondComplementGroupIsNotFound) {
  // Only the first complement group is searched.
  LiberarListaDeNodos(nullptr, adverbio_->PrimerHijo);
  // Changing the kind leaves the first group without an adverb phrase while the second still has
  // one, so null shows that the search does not go on to it.
  adverbio_->Tipo = nodo::kFraseNominal;
  EXPECT_EQ(BuscarFraseAdverbialDeGrupo(nullptr, clausula_), nullptr);
}

TEST_F(ClauseFinders, AReflexiveVerbChildOfAnyClause) {
  prueba::OracionEspanolaDePrueba o;
  // Seven fillers take words 0 to 6, which puts "me lavo" at word 7, where the infinitive's verb
  // node already points.
  for (int i = 0; i < 7; ++i) o.Palabra("x", {{.Letra = 'C'}});
  o.Palabra("me lavo", {{.Letra = 'J', .Espanol = "lavar", .Tiempo = 1, .Persona = 1,
                         .Ajustar = [](TLecturaEsp& l) { l.Clitico1 = 1; }}});
  infVerbo_->LecturaElegida = 0;
  // Both verb nodes now share one reading, so the tense change below affects either clause.
  verbo_->PrimeraPalabra = 7;
  verbo_->LecturaElegida = 0;
  EXPECT_TRUE(VerboDeClausulaEsReflexivo(o.Estado(), infinitiva_));
  EXPECT_TRUE(VerboDeClausulaEsReflexivo(o.Estado(), clausula_));
  o.Lectura(7, 0).TiempoVerbal = 9;
  EXPECT_FALSE(VerboDeClausulaEsReflexivo(o.Estado(), clausula_)) << "an imperative";
  EXPECT_FALSE(VerboDeClausulaEsReflexivo(o.Estado(), adverbio_)) << "no verb child";
}

TEST_F(ClauseFinders, TheInfinitivesCliticAgainstTheGoverningVerb) {
  prueba::OracionEspanolaDePrueba o;
  for (int i = 0; i < 7; ++i) o.Palabra("x", {{.Letra = 'C'}});
  // Word 7 gets two readings: the first has a clitic and is not pronominal, the second is
  // pronominal with no clitic set. Choosing between them swaps the answers of the two predicates.
  o.Palabra("verle", {{.Letra = 'J', .Espanol = "ver", .Ajustar = [](TLecturaEsp& l) { l.Clitico1 = 3; }},
                      {.Letra = 'J', .Espanol = "irse", .Ajustar = [](TLecturaEsp& l) { l.EsPronominal = 1; }}});
  o.Palabra("quiere", {{.Letra = 'J', .Espanol = "querer", .Tiempo = 1, .Persona = 3}});
  verbo_->PrimeraPalabra = 8;
  verbo_->LecturaElegida = 0;
  // The person is set on the node as well as in the reading, as the two are separate fields.
  verbo_->PersonaVerbo = 3;
  infVerbo_->LecturaElegida = 0;
  EXPECT_TRUE(EsCliticoDeVerboEnInfinitivo(o.Estado(), verbo_, infinitiva_));
  EXPECT_FALSE(EsCliticoDeInfinitivoDelSujeto(o.Estado(), verbo_, infinitiva_));
  infVerbo_->LecturaElegida = 1;
  EXPECT_FALSE(EsCliticoDeVerboEnInfinitivo(o.Estado(), verbo_, infinitiva_));
  EXPECT_TRUE(EsCliticoDeInfinitivoDelSujeto(o.Estado(), verbo_, infinitiva_));
  // The infinitive is unchanged here; a first clitic on the governing verb's node is enough to
  // turn the answer to false.
  verbo_->CliticoPrimero = 3;
  EXPECT_FALSE(EsCliticoDeInfinitivoDelSujeto(o.Estado(), verbo_, infinitiva_));
}

}  // namespace
}  // namespace parlino
