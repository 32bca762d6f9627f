// The English text of Spanish sentences: verb groups conjugated by the
// conjugation library, the text of single units, and the sentence text with
// its alignment, over hand-built readings and the fixture dictionary.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/MiTira.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/LibraryBinding.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/spanish_english/lexical/EnglishVerbGroups.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/lexical/VerbGroupTypes.h"
#include "qtxpro/engine/spanish_english/parser/ReadingAccessors.h"
#include "qtxpro/engine/spanish_english/transfer/OutputAssembly.h"
#include "qtxpro/engine/spanish_english/transfer/PipelineSteps.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/UnitText.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::LecturaDePrueba;
using prueba::OracionEspanolaDePrueba;

// Shared ground for the output tests: it opens the fixture dictionary for each test, binds the
// conjugation library once, and offers helpers that build small trees and return the text of one
// unit or of the whole sentence.
class SalidaInglesa : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The library handle is global, so an already bound library is left as it is. A failed binding
    // is not reported here but by the check in SetUp.
    if (ConjugationLibrary.Handle == nullptr) {
      BindLibrary(ConjugationLibrary, PARLINO_FORMBANK32_FOLDER, kConjugationLibraryFile, false);
    }
  }
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // dictionary or conjugation library.
    ASSERT_TRUE(diccionario_.Abierto());
    ASSERT_NE(ConjugationLibrary.Handle, nullptr);
  }
  TArchivosDiccionario* Contexto() { return diccionario_.Contexto(); }

  // A leaf of the transfer tree for a word and reading.
  static TNodoEsp* Hoja(TRegGlobalEsp* e, uint8_t tipo, int32_t palabra, uint8_t lectura = 0) {
    // First and last word are the same, so the leaf covers exactly one word; a test that needs a
    // wider span changes UltimaPalabra afterwards.
    TNodoEsp* n = CrearNodo(e, tipo, 0);
    n->PrimeraPalabra = palabra;
    n->UltimaPalabra = palabra;
    n->LecturaElegida = lectura;
    return n;
  }

  // The transfer tree of a said word 0 and a hidden word 1, which the state
  // owns; the hidden word's leaf, for its attached texts.
  static TNodoEsp* DichaYOculta(TRegGlobalEsp* e, uint8_t tipoDicha, uint8_t tipoOculta) {
    // The said leaf is added first, so the hidden one is the last unit of the sentence. Since the
    // root is handed to the state, a caller must not free it as well.
    TNodoEsp* raiz = CrearNodo(e, nodo::kRaiz, 0);
    AgregarHijo(raiz, Hoja(e, tipoDicha, 0));
    TNodoEsp* oculta = Hoja(e, tipoOculta, 1);
    oculta->Oculto = 1;
    AgregarHijo(raiz, oculta);
    e->ArbolDeTransferencia = raiz;
    return oculta;
  }
  std::string TextoDeOracion(TRegGlobalEsp* e) {
    TTira texto(1, 1);
    GenerarTextoIngles(Contexto(), e, texto);
    return texto.Data == nullptr ? "" : texto.Data;
  }

  // The third argument is the sentence's first unit. Passing the node itself makes it the opening
  // word, which gets the capital; passing another node shows the unit as it reads further on.
  std::string Unidad(OracionEspanolaDePrueba& o, TNodoEsp* n, TNodoEsp* primera) {
    TTira t(1, 1);
    GenerarTextoInglesDeNodo(Contexto(), o.Estado(), n, primera, t);
    return t.Data;
  }

  prueba::DiccionarioDePrueba diccionario_;
};

// One verb group: a verb word with the reading, a verb node of the person.
struct Grupo {
  const char* caso;
  LecturaDePrueba lectura;
  // Runs on the fresh verb node after its person and first clitic were cleared, so a case sets
  // only what it needs.
  std::function<void(TNodoEsp&)> nodo;
  const char* esperado;
  // The transfer marked the reading's clitic resolved.
  bool cliticoResuelto = false;
};

TEST_F(SalidaInglesa, VerbGroups) {
  // The person is captured by value because the returned function runs long after this call has
  // ended.
  auto persona = [](uint8_t p) { return [p](TNodoEsp& n) { n.PersonaVerbo = p; }; };
  // With a subject of its own the group says the pronoun too: code 7 with person 3 gives "she
  // goes", while the cases built with "persona" say the verb alone, as in "went".
  auto conSujeto = [](uint8_t p, uint8_t codigo) {
    return [p, codigo](TNodoEsp& n) {
      n.PersonaVerbo = p;
      n.SujetoPropio = 1;
      n.PronombreSujeto = codigo;
    };
  };
  auto soler = [](TLecturaEsp& l) { l.TipoDeGrupoVerbal = 5; };
  auto solerNegado = [](TLecturaEsp& l) {
    l.TipoDeGrupoVerbal = 5;
    l.Negada = 1;
  };
  auto otraVez = [](TLecturaEsp& l) { l.TipoDeGrupoVerbal = grupo_verbal::kOtraVez; };
  // This group also needs the compound mark, and its cases use tenses 10 and 11: 10 gives "has
  // just left", 11 gives "had just seen it".
  auto recienHecho = [](TLecturaEsp& l) {
    l.TipoDeGrupoVerbal = grupo_verbal::kRecienHecho;
    l.EsFormaCompuesta = 1;
  };
  auto dejarDe = [](TLecturaEsp& l) { l.TipoDeGrupoVerbal = grupo_verbal::kDejarDe; };
  // Each row is said on its own, so the rows can be moved or extended freely. As object clitics
  // the codes read 1 "me", 3 "him", 7 "her" and 8 "it"; as subjects 1 is "I", 2 is "you" and 7 is
  // "she".
  const Grupo casos[] = {
      {"present", {.Letra = 'J', .Ingles = "go", .Tiempo = 1, .Persona = 3}, conSujeto(3, 7),
       "she goes"},
      {"imperfect, the simple past", {.Letra = 'J', .Ingles = "go", .Tiempo = 2, .Persona = 3},
       persona(3), "went"},
      {"imperfect with a third-person object clitic",
       {.Letra = 'J', .Ingles = "see", .Tiempo = 2, .Persona = 3},
       [](TNodoEsp& n) {
         n.PersonaVerbo = 3;
         n.CliticoPrimero = 7;
       },
       "saw her"},
      {"preterite", {.Letra = 'J', .Ingles = "go", .Tiempo = 3, .Persona = 3}, persona(3), "went"},
      {"future", {.Letra = 'J', .Ingles = "go", .Tiempo = 4, .Persona = 1}, persona(1),
       "will go"},
      {"pluperfect", {.Letra = 'J', .Ingles = "go", .Tiempo = 11, .Persona = 3}, persona(3),
       "had gone"},
      {"imperfect with an object clitic reads as a past",
       {.Letra = 'J', .Ingles = "see", .Tiempo = 2, .Persona = 1},
       [](TNodoEsp& n) {
         // The reading and the node are both first person, but no subject is marked as the group's
         // own, so the text has no "I".
         n.PersonaVerbo = 1;
         n.CliticoPrimero = 3;
       },
       "saw him"},
      {"infinitive", {.Letra = 'J', .Ingles = "go"}, persona(0), "to go"},
      {"negated infinitive",
       {.Letra = 'J', .Ingles = "go", .Ajustar = [](TLecturaEsp& l) { l.Negada = 1; }},
       persona(0), "not to go"},
      {"a negated infinitive under a modal says not once",
       {.Letra = 'J', .Ingles = "go", .Ajustar = [](TLecturaEsp& l) { l.Negada = 1; }},
       [](TNodoEsp& n) { n.CodigoVerbal = 1; }, "not to go"},
      {"one's follows the person", {.Letra = 'J', .Ingles = "take one's time"}, persona(1),
       "to take my time"},
      {"poder conditional, passive",
       {.Letra = 'J',
        .Ingles = "do",
        .Tiempo = 5,
        .Ajustar =
            [](TLecturaEsp& l) {
              // The passive changes the modal as well as the verb: the conditional of this group
              // is "could be done" here, but "would be able to go" in the active case that
              // follows.
              l.TipoDeGrupoVerbal = 3;
              l.MarcaPasiva2 = 1;
            }},
       persona(3), "could be done"},
      {"poder conditional",
       {.Letra = 'J', .Ingles = "go", .Tiempo = 5,
        .Ajustar = [](TLecturaEsp& l) { l.TipoDeGrupoVerbal = 3; }},
       persona(3), "would be able to go"},
      {"deber preterite",
       {.Letra = 'J', .Ingles = "go", .Tiempo = 3,
        .Ajustar = [](TLecturaEsp& l) { l.TipoDeGrupoVerbal = 4; }},
       persona(3), "should have gone"},
      {"deber present, negated",
       {.Letra = 'J',
        .Ingles = "go",
        .Tiempo = 1,
        .Ajustar =
            [](TLecturaEsp& l) {
              // The negation stands behind the modal without a "do": "must not go". Under "soler"
              // the present needs the auxiliary instead, "does not usually go".
              l.TipoDeGrupoVerbal = 4;
              l.Negada = 1;
            }},
       persona(3), "must not go"},
      {"the object follows the verb under poder",
       {.Letra = 'J', .Ingles = "see", .Tiempo = 1,
        .Ajustar = [](TLecturaEsp& l) { l.TipoDeGrupoVerbal = 3; }},
       [](TNodoEsp& n) {
         // The pronoun must land behind the main verb and not behind the modal: "can see it", not
         // "can it see".
         n.PersonaVerbo = 3;
         n.CliticoPrimero = 8;
       },
       "can see it"},
      {"the object follows the participle of a compound infinitive under poder",
       {.Letra = 'J', .Ingles = "see", .Tiempo = 1,
        .Ajustar =
            [](TLecturaEsp& l) {
              // Type 3 with the compound mark turns "can" into "may have" plus participle, and the
              // object then goes behind the participle "seen".
              l.TipoDeGrupoVerbal = 3;
              l.EsFormaCompuesta = 1;
            }},
       [](TNodoEsp& n) {
         n.PersonaVerbo = 3;
         n.CliticoPrimero = 8;
       },
       "may have seen it"},
      {"soler present", {.Letra = 'J', .Ingles = "go", .Tiempo = 1, .Persona = 3, .Ajustar = soler},
       persona(3), "usually goes"},
      {"soler present, negated",
       {.Letra = 'J', .Ingles = "go", .Tiempo = 1, .Persona = 3, .Ajustar = solerNegado},
       persona(3), "does not usually go"},
      {"soler imperfect", {.Letra = 'J', .Ingles = "go", .Tiempo = 2, .Persona = 3, .Ajustar = soler},
       persona(3), "used to go"},
      {"soler imperfect, negated",
       {.Letra = 'J', .Ingles = "go", .Tiempo = 2, .Persona = 6, .Ajustar = solerNegado},
       persona(6), "did not use to go"},
      {"soler future", {.Letra = 'J', .Ingles = "go", .Tiempo = 4, .Persona = 3, .Ajustar = soler},
       persona(3), "will usually go"},
      {"soler present with an object",
       {.Letra = 'J', .Ingles = "see", .Tiempo = 1, .Persona = 3, .Ajustar = soler},
       [](TNodoEsp& n) {
         n.PersonaVerbo = 3;
         n.CliticoPrimero = 8;
       },
       "usually sees it"},
      {"soler imperfect with a first-person object",
       {.Letra = 'J', .Ingles = "see", .Tiempo = 2, .Persona = 3, .Ajustar = soler},
       [](TNodoEsp& n) {
         // In the imperfect the group starts with "used to", and the object still follows the main
         // verb, "used to see me".
         n.PersonaVerbo = 3;
         n.CliticoPrimero = 1;
       },
       "used to see me"},
      {"soler passive",
       {.Letra = 'J', .Ingles = "accept", .Tiempo = 1, .Persona = 6,
        .Ajustar =
            [](TLecturaEsp& l) {
              // The adverb stands between "be" and the participle, "are usually accepted", whereas
              // in the active it comes before the verb, "usually goes".
              l.TipoDeGrupoVerbal = 5;
              l.MarcaPasiva2 = 1;
            }},
       persona(6), "are usually accepted"},
      {"soler under a question's auxiliary",
       {.Letra = 'J', .Ingles = "go", .Tiempo = 1, .Persona = 3, .Ajustar = soler},
       [](TNodoEsp& n) {
         // With this code the finite forms come out bare, because the auxiliary carries tense and
         // person: "usually go" for a third person, without the -s.
         n.PersonaVerbo = 3;
         n.CodigoVerbal = 1;
       },
       "usually go"},
      {"soler imperfect under a question's auxiliary",
       {.Letra = 'J', .Ingles = "go", .Tiempo = 2, .Persona = 3, .Ajustar = soler},
       [](TNodoEsp& n) {
         // The same holds for the past: "used to go" loses its -d and reads "use to go", as it
         // must behind "did".
         n.PersonaVerbo = 3;
         n.CodigoVerbal = 1;
       },
       "use to go"},
      // The periphrases: "volver a" says the verb again, "acabar de" (read
      // into the perfect tenses) just done, "dejar de" stopped.
      {"volver a, preterite with an object",
       {.Letra = 'J', .Ingles = "call", .Tiempo = 3, .Persona = 3, .Ajustar = otraVez},
       [](TNodoEsp& n) {
         // The object comes between the verb and the adverb: "called me again", not "called again
         // me".
         n.PersonaVerbo = 3;
         n.CliticoPrimero = 1;
       },
       "called me again"},
      {"volver a, negated future",
       {.Letra = 'J', .Ingles = "go", .Tiempo = 4, .Persona = 1,
        .Ajustar = [&](TLecturaEsp& l) { otraVez(l); l.Negada = 1; }},
       persona(1), "will not go again"},
      {"acabar de, present",
       {.Letra = 'J', .Ingles = "leave", .Tiempo = 10, .Persona = 3, .Ajustar = recienHecho},
       persona(3), "has just left"},
      {"acabar de, imperfect with an object",
       {.Letra = 'J', .Ingles = "see", .Tiempo = 11, .Persona = 1, .Ajustar = recienHecho},
       [](TNodoEsp& n) {
         // "Just" goes between the auxiliary and the participle, and the object after the
         // participle: "had just seen it".
         n.PersonaVerbo = 1;
         n.CliticoPrimero = 8;
       },
       "had just seen it"},
      {"acabar de under a question's auxiliary",
       {.Letra = 'J', .Ingles = "say", .Tiempo = 10, .Persona = 2, .Ajustar = recienHecho},
       [](TNodoEsp& n) {
         // Under the auxiliary the "has" or "have" is dropped and the verb falls back to the past
         // form, so tense 10 reads "just said".
         n.PersonaVerbo = 2;
         n.CodigoVerbal = 1;
       },
       "just said"},
      {"dejar de, preterite with an object",
       {.Letra = 'J', .Ingles = "call", .Tiempo = 3, .Persona = 3, .Ajustar = dejarDe},
       [](TNodoEsp& n) {
         // The clitic belongs to the second verb, so it follows the -ing form: "stopped calling
         // her".
         n.PersonaVerbo = 3;
         n.CliticoPrimero = 7;
       },
       "stopped calling her"},
      {"dejar de, negated present",
       {.Letra = 'J', .Ingles = "be", .Tiempo = 1, .Persona = 3,
        .Ajustar = [&](TLecturaEsp& l) { dejarDe(l); l.Negada = 1; }},
       persona(3), "does not stop being"},
      {"dejar de, infinitive",
       {.Letra = 'J', .Ingles = "smoke", .Ajustar = dejarDe}, persona(0), "to stop smoking"},
      {"first-person-plural imperative", {.Letra = 'J', .Ingles = "go", .Tiempo = 9, .Persona = 4},
       persona(4), "Let's go"},
      {"third-person imperative", {.Letra = 'J', .Ingles = "go", .Tiempo = 9, .Persona = 3},
       persona(3), "go"},
      {"particle after the object",
       {.Letra = 'J', .Ingles = "give up",
        .Ajustar = [](TLecturaEsp& l) { l.NumeroDeTraduccion = 1; }},
       [](TNodoEsp& n) { n.CliticoPrimero = 8; }, "to give it up"},
      {"a reflexive under an English modal keeps the node's person",
       {.Letra = 'J', .Ingles = "wash"},
       [](TNodoEsp& n) {
         // The reading carries no person, so person 3 and gender 2 from the node are what make the
         // reflexive "herself". No clitic is set on the node here; the pronoun rests on the mark
         // set for resolved clitics.
         n.PersonaVerbo = 3;
         n.Genero = 2;
         n.TipoSemantico = 3;
         n.CodigoVerbal = 1;
       },
       "to wash herself", true},
      {"a resolved reflexive clitic is said after the verb",
       {.Letra = 'J', .Ingles = "wash", .Tiempo = 1, .Persona = 1},
       conSujeto(1, 1), "I wash myself", true},
      {"a resolved clitic kept as a pronoun code names the reflexive",
       {.Letra = 'J', .Ingles = "wash"},
       persona(8), "to wash itself", true},
      {"a merely pronominal reading writes no reflexive",
       {.Letra = 'J', .Ingles = "get married", .Tiempo = 1, .Persona = 2,
        .Ajustar = [](TLecturaEsp& l) { l.EsPronominal = 1; }},
       conSujeto(2, 2), "you get married"},
      {"a second clitic with a resolved reflexive first one",
       {.Letra = 'J', .Ingles = "give", .Tiempo = 3, .Persona = 3},
       [](TNodoEsp& n) {
         // The second clitic, 8, is said first as the direct object, and the first one follows
         // with "to". As the clitic is marked resolved, that one is a reflexive: "gave it to
         // himself".
         n.PersonaVerbo = 3;
         n.CliticoPrimero = 3;
         n.CliticoSegundo = 8;
         n.TipoSemantico = 3;
       },
       "gave it to himself", true},
      {"a pronominal reading says its first clitic as an object",
       {.Letra = 'J', .Ingles = "give", .Tiempo = 3, .Persona = 3,
        .Ajustar = [](TLecturaEsp& l) { l.EsPronominal = 1; }},
       [](TNodoEsp& n) {
         // The node is the same as in the case above. Only the reading differs: pronominal, and
         // its clitic not marked as resolved, so clitic 3 is the plain object "him".
         n.PersonaVerbo = 3;
         n.CliticoPrimero = 3;
         n.CliticoSegundo = 8;
         n.TipoSemantico = 3;
       },
       "gave it to him"},
      {"an impersonal passive without a pronoun code is a third person \"it\"",
       {.Letra = 'J', .Ingles = "sell", .Tiempo = 1, .Ajustar = [](TLecturaEsp& l) { l.MarcaPasiva1 = 1; }},
       conSujeto(0, 0), "it is sold"},
      {"a verb without an object of its own says the clitic in its English object's slot",
       {.Letra = 'J', .Subcategoria = 11, .Ingles = "give a hand", .Tiempo = 1, .Persona = 3,
        .Ajustar = [](TLecturaEsp& l) { l.Clitico1 = 3; }},
       [](TNodoEsp& n) {
         // The clitic is set on the node and, as Clitico1, on the reading. With "give a hand" it
         // slips in before the English object: "gives him a hand".
         n.PersonaVerbo = 3;
         n.CliticoPrimero = 3;
       },
       "gives him a hand"},
      {"without an English object the clitic goes last with \"to\"",
       {.Letra = 'J', .Subcategoria = 11, .Ingles = "happen", .Tiempo = 3, .Persona = 3,
        .Ajustar = [](TLecturaEsp& l) { l.Clitico1 = 3; }},
       [](TNodoEsp& n) {
         // "Happen" brings no object that could follow the pronoun, so the same clitic is said as
         // "to him" at the end of the group.
         n.PersonaVerbo = 3;
         n.CliticoPrimero = 3;
       },
       "happened to him"},
      {"progressive", {.Letra = 'J', .Ingles = "go", .Tiempo = 1,
                       .Ajustar = [](TLecturaEsp& l) { l.TieneGerundio = 1; }},
       persona(6), "are going"},
  };
  for (const Grupo& c : casos) {
    // Every case gets a new sentence, so no mark left on a reading or node can reach the next one.
    OracionEspanolaDePrueba o;
    o.Palabra("verbo", {c.lectura});
    TNodoEsp* v = CrearNodoVerbo(o.Estado(), 0, 0, 0);
    // Person and first clitic are reset whatever the node was created with, so the expected text
    // depends on them only as far as the case sets them.
    v->PersonaVerbo = 0;
    v->CliticoPrimero = 0;
    c.nodo(*v);
    // The mark goes on reading 0 of word 0, the one the verb node was made for, and must be set
    // before the group is generated.
    if (c.cliticoResuelto) MarcarCliticoResueltoEnLectura(o.Estado(), 0, 0, 1);
    TTira t(1, 1);
    GenerarGrupoVerbalIngles(Contexto(), o.Estado(), v, false, t);
    EXPECT_STREQ(t.Data, c.esperado) << c.caso;
    // This node never becomes part of the state's tree, so the test has to free it itself, and
    // before the sentence goes away.
    LiberarListaDeNodos(o.Estado(), v);
  }
}

// "no lo sé": a neuter "lo" after a verb whose English entry takes only a
// concept as object and a that-clause ("know") is left unsaid, unless
// something follows the verb ("lo sé de memoria": "know it by heart"); "la",
// "conocer"'s "know" (a thing or a person) and other verbs keep the pronoun.
TEST_F(SalidaInglesa, ANeuterLoAfterAVerbOfKnowingIsLeftUnsaid) {
  // The pair clase and numero stands for the kind of English entry: 2 and 3 for the "know" that
  // can drop its object, 1 and 0 for the "know" that keeps it.
  struct Caso {
    const char* caso;
    const char* ingles;
    uint8_t clase;
    uint8_t numero;
    uint8_t clitico;
    bool algoDetras;
    const char* esperado;
  };
  for (const Caso& c : {Caso{"know, lo", "know", 2, 3, 8, false, "know"},
                        Caso{"know, lo with a complement after", "know", 2, 3, 8, true, "know it"},
                        Caso{"know, la", "know", 2, 3, 7, false, "know her"},
                        Caso{"know of a thing or a person", "know", 1, 0, 8, false, "know it"},
                        Caso{"a verb of another class", "buy", 0, 0, 8, false, "buy it"}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("verbo", {{.Letra = 'J', .Ingles = c.ingles, .Tiempo = 1, .Persona = 1,
                         .Ajustar = [&c](TLecturaEsp& l) {
                           l.ClaseDeTraduccion = c.clase;
                           l.NumeroDeTraduccion = c.numero;
                         }}});
    // The adverb is in the word table in all five cases, yet it counts as something after the verb
    // only when its leaf is linked behind the verb node. The table alone does not keep the "it".
    o.Palabra("bien", {{.Letra = 'C', .Ingles = "well"}});
    TNodoEsp* v = CrearNodoVerbo(o.Estado(), 0, 0, 0);
    v->PersonaVerbo = 1;
    v->CliticoPrimero = c.clitico;
    // The leaf becomes the verb's sibling, so freeing the list from the verb node releases both.
    if (c.algoDetras) v->Siguiente = Hoja(o.Estado(), nodo::kAdverbio, 1);
    TTira t(1, 1);
    GenerarGrupoVerbalIngles(Contexto(), o.Estado(), v, true, t);
    EXPECT_STREQ(t.Data, c.esperado) << c.caso;
    LiberarListaDeNodos(o.Estado(), v);
  }
}

// An object pronoun goes right after the verb word, behind a skipped
// auxiliary, or after the group ("to" when it may not follow the verb).
TEST(ObjetoEnGrupoVerbal, PlacesTheObjectAfterTheVerbWord) {
  // The fields mirror the arguments of the call below; what is not listed here is fixed there for
  // all cases.
  struct Caso {
    const char* grupo;
    bool colocacion;
    uint8_t particula;
    uint8_t tiempo;
    uint8_t subcategoria;
    const char* esperado;
  };
  // In the third case tense 4 makes the search pass over "will", and particle value 1 puts the
  // pronoun between verb and particle: "he will give it up". With value 3 in the last case verb
  // and particle stay together, and the pronoun comes after "up".
  for (const Caso& c : {Caso{"he gives", true, 0, 1, 9, "he gives it"},
                        Caso{"he gives", false, 0, 1, 9, "he gives to it"},
                        Caso{"he will give up", false, 1, 4, 1, "he will give it up"},
                        Caso{"he gives up", false, 3, 1, 1, "he gives up it"}}) {
    std::string texto = c.grupo;
    // The text is changed in place, so it has to be a copy of the case's literal. No dictionary
    // context is passed, which is why this test does without the fixture.
    ColocarObjetoEnGrupoVerbal(nullptr, texto, "it", c.colocacion, false, c.particula, false, c.tiempo, false,
                               c.subcategoria, 3);
    EXPECT_EQ(texto, c.esperado) << c.grupo;
  }
}

TEST_F(SalidaInglesa, AOneShotCodeDropsTheLeadingBe) {
  OracionEspanolaDePrueba o;
  o.Palabra("feliz", {{.Letra = 'J', .Ingles = "be happy"}});
  TNodoEsp* v = CrearNodoVerbo(o.Estado(), 0, 0, 0);
  // Code 51 takes the leading "be" off "be happy", and the infinitive's "to" is still put in
  // front, which leaves "to happy".
  v->CodigoVerbal = 51;
  TTira t(1, 1);
  GenerarGrupoVerbalIngles(Contexto(), o.Estado(), v, false, t);
  EXPECT_STREQ(t.Data, "to happy");
  // Generating the text must leave the code on the node.
  EXPECT_EQ(v->CodigoVerbal, 51);
  // Out of range: nothing.
  v->LecturaElegida = 7;
  // The word has a single reading, so index 7 points at none. The buffer still holds "to happy"
  // from the call before; the empty result shows that it is cleared and not just left alone.
  GenerarGrupoVerbalIngles(Contexto(), o.Estado(), v, false, t);
  EXPECT_STREQ(t.Data, "");
  LiberarListaDeNodos(o.Estado(), v);
}

TEST_F(SalidaInglesa, TheTextOfOneUnit) {
  // One unit of each kind, with the mark on its reading that changes the text: negation, the -ly
  // ending, number, prefix, diminutive or the word's own text in place of a missing translation.
  struct Caso {
    const char* caso;
    uint8_t tipo;
    LecturaDePrueba lectura;
    const char* esperado;
  } casos[] = {
      {"negated to-phrase", nodo::kPreposicion,
       {.Letra = 'G', .Ingles = "in order to", .Ajustar = [](TLecturaEsp& l) { l.Negada = 1; }},
       "in order not to"},
      {"negated to", nodo::kPreposicion,
       {.Letra = 'G', .Ingles = "to", .Ajustar = [](TLecturaEsp& l) { l.Negada = 1; }},
       "not to"},
      {"into is no to", nodo::kPreposicion,
       {.Letra = 'G', .Ingles = "into", .Ajustar = [](TLecturaEsp& l) { l.Negada = 1; }},
       "into"},
      {"negated como", nodo::kConjuncion,
       {.Letra = 'B', .Espanol = "como", .Ingles = "as",
        .Ajustar = [](TLecturaEsp& l) { l.Negada = 1; }},
       "not as"},
      {"ly", nodo::kAdverbio,
       {.Letra = 'C', .Ingles = "quick", .Ajustar = [](TLecturaEsp& l) { l.MarcaMente = 1; }},
       "quickly"},
      {"ly on the first word", nodo::kAdverbio,
       {.Letra = 'C', .Ingles = "quick and", .Ajustar = [](TLecturaEsp& l) { l.MarcaMente = 1; }},
       "quickly and"},
      {"plural noun", nodo::kSustantivo, {.Letra = 'H', .Ingles = "house", .NumeroDeForma = 2},
       "houses"},
      {"plural entry stays", nodo::kSustantivo,
       {.Letra = 'H', .Ingles = "scissors", .Numero = 2, .NumeroDeForma = 2}, "scissors"},
      {"prefix", nodo::kSustantivo,
       {.Letra = 'H', .Ingles = "market", .Ajustar = [](TLecturaEsp& l) { l.IndicePrefijo = 27; }},
       "supermarket"},
      {"diminutive", nodo::kSustantivo,
       {.Letra = 'H', .Ingles = "house", .Ajustar = [](TLecturaEsp& l) { l.GradoDiminutivo = 2; }},
       "little house"},
      {"untranslated word", nodo::kSustantivo,
       {.Letra = 'H', .Ingles = "[...]",
        .Ajustar = [](TLecturaEsp& l) { l.TextoDeFicha.AssignPChar("Zubizarreta"); }},
       "Zubizarreta"},
  };
  for (const Caso& c : casos) {
    OracionEspanolaDePrueba o;
    // A word in front keeps the unit under test from being the first of the sentence; otherwise it
    // would be said with a capital.
    o.Palabra("antes", {{.Letra = 'C', .Ingles = "before"}});
    o.Palabra("palabra", {c.lectura});
    TNodoEsp* primera = Hoja(o.Estado(), nodo::kAdverbio, 0);
    TNodoEsp* n = Hoja(o.Estado(), c.tipo, 1);
    primera->Siguiente = n;
    EXPECT_EQ(Unidad(o, n, primera), c.esperado) << c.caso;
    // The unit is linked behind the first leaf, so freeing from there releases both.
    LiberarListaDeNodos(o.Estado(), primera);
  }
}

TEST_F(SalidaInglesa, MarksCapitalsAndAttachedTexts) {
  OracionEspanolaDePrueba o;
  // The literal is split because 'd' is a hexadecimal digit: written in one piece it would be read
  // as part of the escape. The same split is needed wherever a letter from a to f follows such an
  // escape.
  o.Palabra("hacer", {{.Letra = 'J', .Ingles = "\xbf" "do"}});
  o.Palabra("dijo", {{.Letra = 'C', .Ingles = "said"}});
  o.Palabra("s\xed", {{.Letra = 'C', .Ingles = "yes",
                       .Ajustar = [](TLecturaEsp& l) { l.MarcaDeTramo = 2; }}});
  o.Palabra("B.", {{.Letra = 'H', .Ingles = "b."}});
  o.Palabra("perro", {{.Letra = 'H', .Ingles = "dog"}});
  o.Lectura(4, 0).TextoDeRegla.AssignPChar("too");  // a rule's trailing text
  TRegGlobalEsp* e = o.Estado();
  TNodoEsp* raiz = CrearNodo(e, nodo::kRaiz, 0);
  TNodoEsp* a = Hoja(e, nodo::kAdverbio, 0);
  TNodoEsp* b = Hoja(e, nodo::kAdverbio, 1);
  TNodoEsp* c = Hoja(e, nodo::kAdverbio, 2);
  TNodoEsp* d = Hoja(e, nodo::kSustantivo, 3);
  TNodoEsp* f = Hoja(e, nodo::kSustantivo, 4);
  // The leaves are linked as siblings before any text is made, because a unit's text can depend on
  // its neighbours, as with the quoted word below.
  for (TNodoEsp* n : {a, b, c, d, f}) AgregarHijo(raiz, n);

  // The mark in front is kept and the capital goes on the first letter behind it.
  EXPECT_EQ(Unidad(o, a, a), "\xbf" "Do");
  EXPECT_EQ(Unidad(o, c, a), "Yes");  // quoted speech opens after an unquoted word
  // The leaf is passed as its own first unit, so a capital would be due; the "b." shows the
  // exception.
  EXPECT_EQ(Unidad(o, d, d), "b.");   // a letter code keeps its case
  f->MarcaDeGenitivo = 1;
  // The parts come in a fixed order: the text before, the word, the genitive mark and then the
  // rule's trailing text.
  f->TextoAntes.AssignPChar("of");
  EXPECT_EQ(Unidad(o, f, a), "of dog's too");
  // A hidden leaf does not say its own word: "said" is gone and only the attached text remains,
  // with the blank that parts it from the unit before.
  b->Oculto = 1;
  b->TextoDespues.AssignPChar("of");
  EXPECT_EQ(Unidad(o, b, a), " of");
  a->Oculto = 1;  // a hidden first word: its text before opens the sentence
  a->TextoAntes.AssignPChar("is he");
  // As the first unit it takes no blank in front, and the capital goes to the attached text. The
  // blank behind it is there for the unit that follows.
  EXPECT_EQ(Unidad(o, a, a), "Is he ");
  e->ArbolDeTransferencia = raiz;  // freed with the state
}

// The genitive mark: "'s", or the apostrophe alone after a plural in -s
// ("the insects' eyes"); a singular in -s keeps "'s".
TEST_F(SalidaInglesa, TheGenitiveOfAPluralInSIsTheApostropheAlone) {
  // The last two cases reach the plural in different ways: "house" is inflected to "houses", while
  // "scissors" is already plural in its entry. The bare apostrophe must follow both.
  struct Caso {
    LecturaDePrueba lectura;
    const char* esperado;
  } casos[] = {
      {{.Letra = 'H', .Ingles = "dog"}, "dog's"},
      {{.Letra = 'H', .Ingles = "James"}, "James's"},
      {{.Letra = 'H', .Ingles = "house", .NumeroDeForma = 2}, "houses'"},
      {{.Letra = 'H', .Ingles = "scissors", .Numero = 2, .NumeroDeForma = 2}, "scissors'"},
  };
  for (const Caso& c : casos) {
    OracionEspanolaDePrueba o;
    o.Palabra("antes", {{.Letra = 'C', .Ingles = "before"}});
    o.Palabra("palabra", {c.lectura});
    TNodoEsp* primera = Hoja(o.Estado(), nodo::kAdverbio, 0);
    TNodoEsp* n = Hoja(o.Estado(), nodo::kSustantivo, 1);
    // The mark goes on the node and not on the reading, and it is applied to the inflected word:
    // "house" becomes "houses" and then "houses'".
    n->MarcaDeGenitivo = 1;
    primera->Siguiente = n;
    EXPECT_EQ(Unidad(o, n, primera), c.esperado);
    LiberarListaDeNodos(o.Estado(), primera);
  }
}

// The lexical pass takes the quotation marks out of the word table; the
// first word of a quoted run as said opens it again and the last closes it,
// also when the English order is not the Spanish one.
TEST_F(SalidaInglesa, QuotedWordsKeepTheirMarks) {
  // The signs are stored with the reading of each quoted word, not just at the ends of the run, so
  // whichever word is said first can open it. They are captured by value because the adjusting
  // function runs after this lambda has returned.
  auto citada = [](const char* ingles, char apertura, char cierre) {
    return LecturaDePrueba{.Letra = 'C', .Ingles = ingles, .Ajustar = [=](TLecturaEsp& l) {
                             l.MarcaDeTramo = 1;
                             l.SignoDeApertura = apertura;
                             l.SignoDeCierre = cierre;
                           }};
  };
  OracionEspanolaDePrueba o;
  o.Palabra("dijo", {{.Letra = 'C', .Ingles = "said"}});
  o.Palabra("equipo", {citada("team", '\xab', '\xbb')});
  o.Palabra("invisible", {citada("invisible", '\xab', '\xbb')});
  o.Palabra("hola", {citada("hello", '"', '"')});
  TRegGlobalEsp* e = o.Estado();
  TNodoEsp* raiz = CrearNodo(e, nodo::kRaiz, 0);
  e->ArbolDeTransferencia = raiz;  // freed with the state
  std::vector<TNodoEsp*> hojas;
  // Word 2 is said before word 1, so the opening sign has to move to "invisible" and the closing
  // one to "team", although "equipo" comes first in Spanish.
  for (const int32_t p : {0, 2, 1, 3}) {  // "invisible team" in English order
    hojas.push_back(Hoja(e, nodo::kAdverbio, p));
    AgregarHijo(raiz, hojas.back());
  }
  EXPECT_EQ(Unidad(o, hojas[0], hojas[0]), "Said");
  EXPECT_EQ(Unidad(o, hojas[1], hojas[0]), "\xab" "invisible");
  EXPECT_EQ(Unidad(o, hojas[2], hojas[0]), "team\xbb");
  // It stands right behind the other quoted words, but its signs differ, so it is a run of its
  // own. Being both first and last word of that run, it gets both marks.
  EXPECT_EQ(Unidad(o, hojas[3], hojas[0]), "\"hello\"");  // a run of another mark
}

TEST_F(SalidaInglesa, SentenceTextAndAlignment) {
  OracionEspanolaDePrueba o;
  o.Palabra("El", {{.Letra = 'I', .Ingles = "a"}});
  // A word with an empty translation sits between the article and the noun, to test that both the
  // article repair and the alignment cope with a unit without text.
  o.Palabra("DUMMY", {{.Letra = 'H', .Ingles = ""}});
  o.Palabra("perro", {{.Letra = 'H', .Ingles = "apple"}});
  TRegGlobalEsp* e = o.Estado();
  TNodoEsp* raiz = CrearNodo(e, nodo::kRaiz, 0);
  AgregarHijo(raiz, Hoja(e, nodo::kArticulo, 0));
  AgregarHijo(raiz, Hoja(e, nodo::kSustantivo, 1));
  AgregarHijo(raiz, Hoja(e, nodo::kSustantivo, 2));
  e->ArbolDeTransferencia = raiz;

  TTira texto(1, 1);
  // The article's reading is "a"; the repair turns it into "an" before the vowel of "apple", and
  // as the first word it gets the capital.
  GenerarTextoIngles(Contexto(), e, texto);
  EXPECT_STREQ(texto.Data, "An apple");  // the empty unit does not stop the repair

  e->Alineacion = ArmarSalidaYAlineacion(Contexto(), e);
  TTablaDeRangos fi, ff, di, df;
  // The check is fatal because the tables are read right after it; without an entry for the word
  // there would be nothing valid to compare.
  ASSERT_TRUE(ObtenerRangosDeAlineacion(e->Alineacion, 0, fi, ff, di, df));
  // Both ends are inclusive, fi and ff for the Spanish text, di and df for the English. "El" has
  // two letters and so runs from 0 to 1.
  EXPECT_EQ(fi[0], 0);
  EXPECT_EQ(ff[0], 1);
  EXPECT_EQ(di[0], 0);  // "A": the alignment pass met the empty unit first
  EXPECT_EQ(df[0], 0);
  ASSERT_TRUE(ObtenerRangosDeAlineacion(e->Alineacion, 1, fi, ff, di, df));
  // An end below the start marks an empty range. "El" ends at 1, a blank follows at 2, the empty
  // word would start at 3 and so ends at 2; after its blank "perro" runs from 4 to 8.
  EXPECT_EQ(fi[0], 3);  // DUMMY keeps only its blank
  EXPECT_EQ(ff[0], 2);
  EXPECT_EQ(di[0], -1);  // its unit is empty
  EXPECT_EQ(df[0], -1);
  ASSERT_TRUE(ObtenerRangosDeAlineacion(e->Alineacion, 2, fi, ff, di, df));
  EXPECT_EQ(fi[0], 4);
  EXPECT_EQ(ff[0], 8);
  // The empty unit adds neither letters nor a blank to the English: "A" is at 0, the blank at 1
  // and "apple" from 2 to 6.
  EXPECT_EQ(di[0], 2);
  EXPECT_EQ(df[0], 6);

  // Three output words are numbered 0 to 2, so 3 is the first index out of range: the lookup gives
  // -1 and the generator returns false.
  EXPECT_EQ(ObtenerPalabraFuenteDeSalida(e, 2), 2);
  EXPECT_EQ(ObtenerPalabraFuenteDeSalida(e, 3), -1);
  EXPECT_FALSE(GenerarPalabraDeSalida(Contexto(), e, 3, texto));
  // The text of a token is the Spanish word, not its translation, and it replaces what the buffer
  // held before.
  ObtenerTextoDeToken(e, 2, texto);
  EXPECT_STREQ(texto.Data, "perro");
}

// A hidden word whose attached text stands for it (" one") joins the
// sentence with its own blank only: "and one", never "and  one".
TEST_F(SalidaInglesa, AHiddenWordsAttachedTextTakesOneBlank) {
  OracionEspanolaDePrueba o;
  o.Palabra("y", {{.Letra = 'B', .Ingles = "and"}});
  o.Palabra("el", {{.Letra = 'I', .Ingles = "the"}});
  TRegGlobalEsp* e = o.Estado();
  // The article's "the" must not be said, since its node is hidden; the attached "one" takes its
  // place.
  DichaYOculta(e, nodo::kConjuncion, nodo::kArticulo)->TextoDespues.AssignPChar("one");
  EXPECT_EQ(TextoDeOracion(e), "And one");
  e->Alineacion = ArmarSalidaYAlineacion(Contexto(), e);
  TTablaDeRangos fi, ff, di, df;
  ASSERT_TRUE(ObtenerRangosDeAlineacion(e->Alineacion, 1, fi, ff, di, df));
  // In "And one" the conjunction covers 0 to 2, so the hidden word's range starts with the blank
  // at 3 and ends with the "e" at 6.
  EXPECT_EQ(di[0], 3);  // the unit's own blank
  EXPECT_EQ(df[0], 6);
}

// A hidden last word whose text before it stands for it ("is ") leaves no
// blank at the end of the sentence, where the closing mark follows.
TEST_F(SalidaInglesa, AHiddenLastWordLeavesNoBlankAtTheEnd) {
  OracionEspanolaDePrueba o;
  o.Palabra("qu\xE9", {{.Letra = 'C', .Ingles = "what"}});
  o.Palabra("es", {{.Letra = 'J', .Ingles = "be"}});
  TRegGlobalEsp* e = o.Estado();
  // A text before a hidden word normally brings a blank behind it, as in "Is he "; here no unit
  // follows, so that blank has to go.
  DichaYOculta(e, nodo::kPronombre, nodo::kVerbo)->TextoAntes.AssignPChar("is");
  EXPECT_EQ(TextoDeOracion(e), "What is");
}

TEST_F(SalidaInglesa, ASegmentAtAMergedWordGoesBeforeThatWordsNode) {
  OracionEspanolaDePrueba o;
  // The reading claims one extra word and names it by its position, 1. That link is what still
  // leads from the position of "menudo" to word 0 once its own entry is gone.
  o.Palabra("a", {{.Letra = 'C', .Ingles = "often", .PalabrasExtra = 1,
                   .Ajustar = [](TLecturaEsp& l) { l.PalabrasAsociadas[1] = 1; }}});
  o.Palabra("menudo", {{.Letra = 'H', .Ingles = "small"}});
  o.Palabra("come", {{.Letra = 'J', .Ingles = "eat"}});
  o.Palabra("(", {{.Letra = 'H', .Ingles = "("}});
  TRegGlobalEsp* e = o.Estado();
  // Deleting entry 1 moves "come" from 2 to 1 and the bracket from 3 to 2, and the leaves below
  // use these new positions.
  e->TablaActual->BorrarEn(1);  // "a menudo" is one word now
  e->NumeroDeTramos = 1;
  // The segment is recorded at 1, the old position of "menudo". In the shortened table 1 is
  // "come", so taking the number as it stands would lead to the verb's node.
  e->Tramos[0] = 1;
  TNodoEsp* raiz = CrearNodo(e, nodo::kRaiz, 0);
  AgregarHijo(raiz, Hoja(e, nodo::kVerbo, 1));
  AgregarHijo(raiz, Hoja(e, nodo::kAdverbio, 0));
  // The segment starts out as the last child, behind the adverb that holds the merged words, so
  // the pass has to move it to get it in front.
  AgregarHijo(raiz, Hoja(e, nodo::kSegmento, 2));
  // The leaf helper makes one-word units, so the segment's end is widened by hand to cover 2 to 3.
  raiz->PrimerHijo->Siguiente->Siguiente->UltimaPalabra = 3;
  e->ArbolDeTransferencia = raiz;
  RestaurarSegmentos(e);
  // Joining the child types in sibling order lets one comparison check the order and also that no
  // child was lost or doubled.
  std::string tipos;
  for (const TNodoEsp* n = raiz->PrimerHijo; n != nullptr; n = n->Siguiente) {
    tipos += std::to_string(n->Tipo) + " ";
  }
  EXPECT_EQ(tipos, "25 16 19 ");
}

}  // namespace
}  // namespace parlino
