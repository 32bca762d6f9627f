// Agreement carried to a verb with no subject of its own: from the possessive
// before an abstract subject, from another verb, and the coordinated objects
// that become pronoun objects with "a".
#include "qtxpro/engine/english_spanish/clauses/SecondVerbAgreement.h"

#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "testing/engine/CommittedWords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::ConfirmarPrimeras;
using prueba::OracionDePrueba;

// "<determiner> wish is to travel", committed up to "to".
void Deseo(OracionDePrueba& o, const std::string& determinante, uint8_t sub) {
  // Word positions are 0 the determiner, 1 "wish", 2 "is", 3 "to", 4 "travel". The tests pass 2 as
  // the verb and 4 as the infinitive.
  o.Palabra(determinante, {{.Letra = 'A', .Subcategoria = sub}});
  o.Palabra("wish", {{.Letra = 'H', .Traduccion = "deseo", .Subcategoria = 2}});
  o.Palabra("is", {{.Letra = 'K', .Traduccion = "ser", .Tiempo = 1, .Persona = 3, .Ingles = "be"}});
  o.Palabra("to", {{.Letra = 'G', .Traduccion = "a"}});
  o.Palabra("travel", {{.Letra = 'K', .Traduccion = "viajar", .Ingles = "travel"}});
  ConfirmarPrimeras(o, "AHKG");
  TRegGlobalIng* e = o.Estado();
  // These two settings supply what an earlier analysis would have found: word 1 is the subject,
  // and subject type 2 makes it an abstract one. The possessive is consulted only in that state.
  e->FuncionDePalabra2[1] = 'S';
  e->RanurasDeSujeto.TipoDeSujeto[0] = 2;
}

TEST(SecondVerbAgreement, ThePossessiveBeforeAnAbstractSubjectGivesTheInfinitiveItsPerson) {
  struct Caso {
    const char* determinante;
    uint8_t sub;
    int32_t persona;  // 0: left as it was
    uint8_t genero;
    int32_t tipo;
  };
  // The possessive's person goes to "travel": "my" gives 1, "our" 4, "their" 6. "her" and "his"
  // share person 3 and differ in gender, 2 against 1. "the" is no possessive, so person and type
  // stay 0.
  const Caso casos[] = {{"my", 4, 1, 1, 3},    {"your", 4, 2, 1, 3}, {"our", 4, 4, 1, 3},
                        {"their", 4, 6, 1, 3}, {"her", 4, 3, 2, 3},  {"his", 4, 3, 1, 3},
                        {"the", 1, 0, 1, 0}};
  for (const Caso& caso : casos) {
    OracionDePrueba o;
    Deseo(o, caso.determinante, caso.sub);
    TRegGlobalIng* e = o.Estado();
    TomarPersonaDePosesivo(nullptr, e, 2, 4, 0);
    EXPECT_EQ(ObtenerPersonaAcepcion(e, 4, 0), caso.persona) << caso.determinante;
    EXPECT_EQ(ObtenerGeneroAcepcion(e, 4, 0), caso.genero) << caso.determinante;
    EXPECT_EQ(ObtenerTipoDeSujetoAcepcion(e, 4, 0), caso.tipo) << caso.determinante;
    // The subject slot changes from 2 to 3 in every row, even for "the", where the infinitive
    // itself receives nothing.
    EXPECT_EQ(e->RanurasDeSujeto.TipoDeSujeto[0], 3) << caso.determinante;
  }
}

TEST(SecondVerbAgreement, WithoutAnAbstractSubjectTheInfinitiveTakesTheVerbsPerson) {
  OracionDePrueba o;
  Deseo(o, "my", 4);
  TRegGlobalIng* e = o.Estado();
  // Type 3 is not abstract, so "my" must be ignored: the infinitive gets person 3 from "is" and
  // not person 1 from the possessive.
  e->RanurasDeSujeto.TipoDeSujeto[0] = 3;
  // A subject type of 1 on the verb differs from the slot's 3, which shows that both the
  // infinitive and the slot take the verb's value.
  o.Sentido(2, 0).TipoSemanticoDeSujeto = 1;
  TomarPersonaDePosesivo(nullptr, e, 2, 4, 0);
  EXPECT_EQ(ObtenerPersonaAcepcion(e, 4, 0), 3);
  EXPECT_EQ(ObtenerTipoDeSujetoAcepcion(e, 4, 0), 1);
  EXPECT_EQ(e->RanurasDeSujeto.TipoDeSujeto[0], 1);
}

// "want" (person 1, person type 3) or "is" before an infinitive.
TEST(SecondVerbAgreement, AnotherVerbPassesItsAgreementUnlessItIsBe) {
  for (const char* fuente : {"want", "be"}) {
    OracionDePrueba o;
    o.Palabra("I", {{.Letra = 'F', .Subcategoria = 2}});
    o.Palabra("x", {{.Letra = 'K', .Tiempo = 1, .Persona = 1, .Genero = 2, .Ingles = fuente,
                     .Ajustar = [](TRegAcepcion& r) { r.TipoSemanticoDeSujeto = 3; }}});
    o.Palabra("go", {{.Letra = 'K', .Ingles = "go"}});
    ConfirmarPrimeras(o, "FK");
    TRegGlobalIng* e = o.Estado();
    // This flag is used up by the call whether or not the agreement is passed, while the causative
    // one below must survive it.
    e->InfinitivoConSujeto = 1;
    e->IndicadorVerboCausativo2 = 1;  // as every restart of the analysis leaves it
    EXPECT_EQ(PropagarConcordanciaVerbal(nullptr, e, 1, 2, 0), 0);
    // "want" hands over person 1 and type 3; with "be" as the source both stay 0 on the
    // infinitive.
    const bool pasa = std::string(fuente) != "be";
    EXPECT_EQ(ObtenerPersonaAcepcion(e, 2, 0), pasa ? 1 : 0) << fuente;
    EXPECT_EQ(ObtenerTipoDeSujetoAcepcion(e, 2, 0), pasa ? 3 : 0) << fuente;
    EXPECT_EQ(e->InfinitivoConSujeto, 0);
    EXPECT_EQ(e->IndicadorVerboCausativo2, 1);
  }
}

// "asked John , Mary to come": objects 1 and 3 recorded after the verb at 0.
TEST(SecondVerbAgreement, CoordinatedObjectsBeforeTheInfinitiveBecomePronounObjects) {
  struct Caso {
    const char* entre;
    char letra;
    int32_t cuantos;
    bool convertidos;
  };
  // A comma or a conjunction between the two nouns makes them a series; with an article between
  // them they are left as nouns, although the count of 1 is the same as in the "and" row.
  const Caso casos[] = {{",", ',', 2, true}, {"and", 'B', 1, true}, {"the", 'I', 1, false}};
  for (const Caso& caso : casos) {
    OracionDePrueba o;
    o.Palabra("asked", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 3}});
    // The second sense, an object pronoun, is what the conversion switches to, so the expected
    // chosen sense is 1.
    o.Palabra("John", {{.Letra = 'H'}, {.Letra = 'F', .Subcategoria = 2}});
    o.Palabra(caso.entre, {{.Letra = caso.letra, .Subcategoria = 1}});
    o.Palabra("Mary", {{.Letra = 'H'}});
    o.Palabra("to", {{.Letra = 'G'}});
    o.Palabra("come", {{.Letra = 'K', .Ingles = "come"}});
    // Words 0 to 4 are committed; the infinitive at 5 is still open and is passed to the function
    // by position and sense.
    ConfirmarPrimeras(o, std::string("KH") + caso.letra + "HG");
    TRegGlobalIng* e = o.Estado();
    e->PosicionVerboAnterior = 0;
    e->VerboDeClausula = 5;
    // The recorded positions start at entry 1 of the list.
    e->ListaDePosicionesA[1] = 1;
    e->ListaDePosicionesA[2] = 3;
    e->ValorTheySelfTanto = caso.cuantos;
    e->PronombrePendienteRegistrado = 3;
    // With -1 there is no source verb to copy from, so this call exercises just the handling of
    // the objects.
    PropagarConcordanciaVerbal(nullptr, e, -1, 5, 0);
    EXPECT_EQ(e->LetrasAsignadas[1], caso.convertidos ? 'F' : 'H') << caso.entre;
    EXPECT_EQ(e->AcepcionElegida[1], caso.convertidos ? 1 : 0) << caso.entre;
    // TextoInsertado may hold a null Data when no "a" was inserted, hence the test before building
    // the string.
    EXPECT_EQ(std::string(e->Salidas[1].TextoInsertado.Data ? e->Salidas[1].TextoInsertado.Data : ""),
              caso.convertidos ? "a" : "")
        << caso.entre;
    EXPECT_EQ(e->BanderaDeSerie, caso.convertidos ? 1 : 0) << caso.entre;
  }
}

// "John" at 1 and "Mary" at 5 lie on either side of the clause verb at 3. Mary follows "come", so
// she cannot be joined with John as one series before the infinitive.
TEST(SecondVerbAgreement, ObjectsOnBothSidesOfTheClauseVerbAreNotItsSeries) {
  OracionDePrueba o;
  o.Palabra("asked", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 3}});
  o.Palabra("John", {{.Letra = 'H'}});
  o.Palabra("to", {{.Letra = 'G'}});
  o.Palabra("come", {{.Letra = 'K', .Ingles = "come"}});
  o.Palabra(",", {{.Letra = ','}});
  o.Palabra("Mary", {{.Letra = 'H'}});
  ConfirmarPrimeras(o, "KHGK,H");
  TRegGlobalIng* e = o.Estado();
  e->PosicionVerboAnterior = 0;
  e->VerboDeClausula = 3;
  e->ListaDePosicionesA[1] = 1;
  e->ListaDePosicionesA[2] = 5;
  e->ValorTheySelfTanto = 0;
  // The saved counter says 2 while the current one is 0. The current one must remain 0 afterwards,
  // and both nouns must keep their letter 'H'.
  e->ContadorDePronombresGuardado = 2;
  e->PronombrePendienteRegistrado = 5;
  PropagarConcordanciaVerbal(nullptr, e, -1, 3, 0);
  EXPECT_EQ(e->ValorTheySelfTanto, 0);
  EXPECT_EQ(e->LetrasAsignadas[1], 'H');
  EXPECT_EQ(e->LetrasAsignadas[5], 'H');
}

}  // namespace
}  // namespace parlino
