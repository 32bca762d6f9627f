// Subject levels, the clause's agreement mode, the end of a clause with its pending agreement,
// and predicate agreement with a subject found later.
#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/PredicateAgreement.h"
#include "qtxpro/engine/english_spanish/word_order/SentenceReset.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

std::string Traduccion(OracionDePrueba& o, int32_t i, int32_t j) {
  return o.Sentido(i, j).Traduccion.Data;
}

TEST(ClauseBookkeeping, SubjectLevelsStayWithinZeroToTwo) {
  OracionDePrueba o;
  o.Palabra("dog", {{.Letra = 'H'}});
  TRegGlobalIng* e = o.Estado();
  CerrarNivelDeSujeto(e);
  EXPECT_EQ(e->NivelDeSujetoActual, 0);
  AbrirNivelDeSujeto(nullptr, e);
  EXPECT_EQ(e->NivelDeSujetoActual, 1);
  // Level 1 without an open subject count only clears its slot.
  e->RanurasDeSujeto.PersonaDeSujeto[1] = 3;
  e->RanurasDeSujeto.PersonaDeSujetoAlterna[1] = 3;
  AbrirNivelDeSujeto(nullptr, e);
  EXPECT_EQ(e->NivelDeSujetoActual, 1);
  EXPECT_EQ(e->RanurasDeSujeto.PersonaDeSujeto[1], 0);
  EXPECT_EQ(e->RanurasDeSujeto.PersonaDeSujetoAlterna[1], 0);
  e->ContadorDeSujetos = 1;
  AbrirNivelDeSujeto(nullptr, e);
  EXPECT_EQ(e->NivelDeSujetoActual, 2);
  e->ConcordanciaEsperada = 2;
  AbrirNivelDeSujeto(nullptr, e);
  EXPECT_EQ(e->NivelDeSujetoActual, 2);
  EXPECT_EQ(e->ConcordanciaEsperada, 2) << "nothing is reset at level 2";
  // Outside the sentence the word is a sign: no level opens.
  e->NivelDeSujetoActual = 0;
  e->PalabraActual = 1;
  AbrirNivelDeSujeto(nullptr, e);
  EXPECT_EQ(e->NivelDeSujetoActual, 0);
}

// "it is the place that many tourists visit": the singular the linking verb
// asked of "the place" is not asked of the relative clause's subject; a level
// that only clears its slot keeps it.
TEST(ClauseBookkeeping, ANewSubjectLevelAsksNoNumberOfTheOuterClause) {
  OracionDePrueba o;
  o.Palabra("tourists", {{.Letra = 'H'}});
  TRegGlobalIng* e = o.Estado();
  e->NumeroRequerido = 1;
  AbrirNivelDeSujeto(nullptr, e);
  EXPECT_EQ(e->NivelDeSujetoActual, 1);
  EXPECT_EQ(e->NumeroRequerido, 0);
  e->NumeroRequerido = 2;
  AbrirNivelDeSujeto(nullptr, e);
  EXPECT_EQ(e->NivelDeSujetoActual, 1);
  EXPECT_EQ(e->NumeroRequerido, 2);
}

TEST(ClauseBookkeeping, ClauseModeIsTakenOnceUnlessAsked) {
  struct Caso {
    int32_t concordancia;
    uint8_t plural, serie;
    int32_t contador, modo;
  };
  const Caso casos[] = {{0, 0, 0, 0, 3}, {1, 0, 0, 0, 1}, {1, 1, 0, 0, 2},
                        {1, 0, 1, 3, 2}, {1, 0, 1, 2, 1}};
  for (const Caso& c : casos) {
    OracionDePrueba o;
    TRegGlobalIng* e = o.Estado();
    e->ConcordanciaEsperada = c.concordancia;
    e->SujetoPlural = c.plural;
    e->BanderaDeSerie = c.serie;
    e->ContadorDeSerie = c.contador;
    e->ModoDeClausulaPendiente = 7;
    EXPECT_TRUE(ActivarModoDeClausula(e, 0));
    EXPECT_EQ(e->ModoDeClausula, c.modo) << c.concordancia << int(c.plural) << c.contador;
    EXPECT_EQ(e->NumeroDeClausula, 7);
    e->ConcordanciaEsperada = 1;
    e->SujetoPlural = 0;
    e->BanderaDeSerie = 0;
    e->ModoDeClausulaPendiente = 9;
    EXPECT_FALSE(ActivarModoDeClausula(e, 0));
    EXPECT_EQ(e->ModoDeClausula, c.modo) << "a second call without the flag changes nothing";
    EXPECT_EQ(e->NumeroDeClausula, 7);
    EXPECT_FALSE(ActivarModoDeClausula(e, 1));
    EXPECT_EQ(e->ModoDeClausulaGuardado, c.modo);
    EXPECT_EQ(e->ModoDeClausula, 1);
    EXPECT_EQ(e->NumeroDeClausula, 9);
  }
}

TEST(ClauseBookkeeping, EndOfClauseFindsTheLastVerbAndClosesLevels) {
  OracionDePrueba o;
  o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1}});
  o.Palabra("saw", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 3}});
  o.Palabra("the", {{.Letra = 'I'}});
  o.Palabra("dog", {{.Letra = 'H'}});
  o.Palabra("and", {{.Letra = 'B', .Subcategoria = 1}});
  TRegGlobalIng* e = o.Estado();
  const char letras[] = "FKIH";
  for (int32_t i = 0; i < 4; ++i) o.Confirmar(i, letras[i], 0);
  e->PalabraActual = 4;
  e->NivelDeSujetoActual = 2;
  e->ThatEnNivelNuevo = 1;
  e->ModoDeClausula = 2;
  e->SujetoPlural = 1;
  e->PosicionDePreposicion = 3;
  e->PosicionClausula = -1;
  TTira texto(1, 16);
  TerminarClausula(nullptr, e, texto);
  EXPECT_EQ(e->VerboDeClausula, 1) << "three words back";
  EXPECT_EQ(e->NivelDeSujetoActual, 0);
  EXPECT_EQ(e->ThatEnNivelNuevo, 0);
  EXPECT_EQ(e->ModoDeClausula, 0);
  EXPECT_EQ(e->SujetoPlural, 0);
  EXPECT_EQ(e->PosicionDePreposicion, -1);
  // A recorded verb stays; one level is closed at a time.
  e->VerboDeClausula = 0;
  e->NivelDeSujetoActual = 2;
  TerminarClausula(nullptr, e, texto);
  EXPECT_EQ(e->VerboDeClausula, 0);
  EXPECT_EQ(e->NivelDeSujetoActual, 1);
}

// The end of a clause whose verb is not intransitive switches off the fixing of readings in the
// complement scans; after an intransitive verb it clears the pending subject instead.
TEST(ClauseBookkeeping, EndOfClauseByTheVerbsSubcategory) {
  struct Caso {
    uint8_t subcategoria;
    int32_t tipoDeClausula;
    uint8_t sinFijar;
    uint8_t sujetoPendiente;
  } casos[] = {{1, 0, 1, 1}, {6, 0, 1, 1}, {9, 0, 0, 0}, {9, 2, 1, 1}};
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F'}});
    o.Palabra("runs", {{.Letra = 'K', .Subcategoria = c.subcategoria, .Tiempo = 1}});
    TRegGlobalIng* e = o.Estado();
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    e->VerboDeClausula = 1;
    e->TipoDeClausula = c.tipoDeClausula;
    e->SujetoPendiente = 1;
    e->FinDeGrupoVerbal = 5;
    TTira texto(1, 16);
    TerminarClausula(nullptr, e, texto);
    SCOPED_TRACE(std::to_string(c.subcategoria) + " " + std::to_string(c.tipoDeClausula));
    EXPECT_EQ(e->IndicadorClausula6, c.sinFijar);
    EXPECT_EQ(e->SujetoPendiente, c.sujetoPendiente);
    EXPECT_EQ(e->FinDeGrupoVerbal, c.sinFijar != 0 ? -1 : 5);
    EXPECT_EQ(e->ModoDeClausula, 0);
  }
}

// An adverb that can also be an adjective before a noun phrase starts the complement that follows
// the clause ("... | very big red cars"): the phrase may open with further adjectives.
TEST(ClauseBookkeeping, EndOfClauseRecordsWhereAComplementStarts) {
  for (const bool frase : {true, false}) {
    OracionDePrueba o;
    o.Palabra("ran", {{.Letra = 'K', .Subcategoria = 9, .Tiempo = 3}});
    o.Palabra("far", {{.Letra = 'C', .Subcategoria = 1}, {.Letra = 'A', .Subcategoria = 1}});
    o.Palabra("red", {{.Letra = 'A', .Subcategoria = 1}});
    if (frase) o.Palabra("cars", {{.Letra = 'H', .Numero = 2}});
    TRegGlobalIng* e = o.Estado();
    o.Confirmar(0, 'K', 0);
    e->VerboDeClausula = 0;
    e->PosicionClausula = 0;
    e->PosicionComplementoDeClausula = -1;
    TTira texto(1, 16);
    TerminarClausula(nullptr, e, texto);
    EXPECT_EQ(e->PosicionClausula, -1);
    EXPECT_EQ(e->PosicionComplementoDeClausula, frase ? 1 : -1) << frase;
  }
}

TEST(ClauseBookkeeping, RoleLetters) {
  struct Caso {
    char letra;
    int32_t nivel;
    uint8_t invertido;
    char papel, sujeto;
  };
  const Caso casos[] = {{'F', 0, 0, 's', 's'}, {'F', 1, 0, 'h', 's'}, {'A', 0, 0, 'a', 's'},
                        {'G', 2, 0, 'b', 's'}, {'F', 0, 1, 's', 'P'}, {'H', 0, 0, 'a', 's'},
                        {'H', 1, 1, 'b', 'P'}};
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra("word", {{.Letra = c.letra}});
    TRegGlobalIng* e = o.Estado();
    e->NivelDeSujetoActual = c.nivel;
    e->OrdenInvertido = c.invertido;
    e->PreposicionAntesDeSujeto = 1;  // the "times" guard refuses: lower-case roles
    MarcarFuncionDePalabra(nullptr, e, 0, c.letra, 0);
    EXPECT_EQ(e->FuncionDePalabra2[0], c.papel) << c.letra << c.nivel;
    EXPECT_EQ(e->FuncionDePalabra[0], c.sujeto) << c.letra << c.nivel;
  }
  OracionDePrueba o;
  o.Palabra("runs", {{.Letra = 'K'}});
  TRegGlobalIng* e = o.Estado();
  MarcarFuncionDePalabra(nullptr, e, 0, 'K', 0);
  EXPECT_EQ(e->FuncionDePalabra2[0], '\0') << "a verb is marked by its own rule";
  MarcarFuncionDeVerbo(e, 0, 0);
  EXPECT_EQ(e->FuncionDePalabra2[0], 'V');
  EXPECT_EQ(e->FuncionDePalabra[0], 'P');
  e->NivelDeSujetoActual = 1;
  MarcarFuncionDeVerbo(e, 0, 1);
  EXPECT_EQ(e->FuncionDePalabra2[0], 'v');
  EXPECT_EQ(e->FuncionDePalabra[0], 's');
}

TEST(ClauseBookkeeping, PersonalPronounCommit) {
  OracionDePrueba o;
  o.Palabra("he", {{.Letra = 'H'}, {.Letra = 'F', .Subcategoria = 1}});
  o.Palabra("dog", {{.Letra = 'H'}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(ConfirmarPronombrePersonal(nullptr, e), 0);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "F");
  EXPECT_EQ(e->AcepcionElegida[0], 1);
  EXPECT_EQ(ConfirmarPronombrePersonal(nullptr, e), 0);
  EXPECT_EQ(e->CodigoDeDiagnostico, 20);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "F");
}

TEST(PredicateAgreement, GenderAndNumberOfTheSubject) {
  struct Caso {
    int32_t numero;
    uint8_t personaVerbo, personaFinal;
  };
  const Caso casos[] = {{2, 2, 5}, {1, 2, 2}, {2, 3, 3}};
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra("you", {{.Letra = 'F'}});
    o.Palabra("are", {{.Letra = 'K', .Subcategoria = 6, .Persona = c.personaVerbo}});
    o.Palabra("tired", {{.Letra = 'A'}});
    TRegGlobalIng* e = o.Estado();
    for (int32_t i = 0; i < 3; ++i) o.Confirmar(i, "FKA"[i], 0);
    e->PalabraPredicativaPendiente = -1;
    e->PalabraConcordanteMarcada = 2;
    e->VerboDeClausula = 1;
    e->VerboCopulativo = 1;
    PonerGeneroYNumeroDeSujeto(e, c.numero, 2);
    EXPECT_EQ(o.Sentido(1, 0).Persona, c.personaFinal) << c.numero << int(c.personaVerbo);
    EXPECT_EQ(o.Sentido(2, 0).Genero, 2);
    EXPECT_EQ(o.Sentido(2, 0).Numero, c.numero);
    EXPECT_EQ(e->PalabraConcordanteMarcada, -1);
  }
  // Without a linking clause verb nor a coordinated one nothing is given.
  OracionDePrueba o;
  o.Palabra("tired", {{.Letra = 'A'}});
  TRegGlobalIng* e = o.Estado();
  o.Confirmar(0, 'A', 0);
  e->PalabraPredicativaPendiente = -1;
  e->PalabraConcordanteMarcada = 0;
  e->VerboDeClausula = -1;
  e->VerboCopulativo = -1;
  e->PosicionVerboCoordinado = -1;
  PonerGeneroYNumeroDeSujeto(e, 2, 2);
  EXPECT_EQ(o.Sentido(0, 0).Genero, 0);
  EXPECT_EQ(e->PalabraConcordanteMarcada, 0);
}

// "the ... said was broken": the word read as the clause verb turns out to be an adjective.
TEST(PredicateAgreement, PendingWordReadAsAdjective) {
  OracionDePrueba o;
  o.Palabra("he", {{.Letra = 'F'}});
  o.Palabra("went", {{.Letra = 'K'}});
  o.Palabra("cars", {{.Letra = 'H'}});
  o.Palabra("broken",
            {{.Letra = 'K', .Tiempo = 20},
             {.Letra = 'A', .Traduccion = "que no funciona", .Subcategoria = 2, .Tiempo = 20},
             {.Letra = 'A', .Traduccion = "roto", .Subcategoria = 1, .NivelDeUso = 3}});
  TRegGlobalIng* e = o.Estado();
  for (int32_t i = 0; i < 4; ++i) o.Confirmar(i, "FKHK"[i], 0);
  e->FuncionDePalabra2[3] = 'V';
  e->FuncionDePalabra[3] = 'P';
  e->VerboDeClausula = 3;
  e->PosicionVerboAnterior = 1;
  e->PosicionDeNucleo = -1;
  e->PalabraAdjetivaPendiente = 3;
  LeerComoAdjetivoPalabraPendiente(nullptr, e, 0);
  EXPECT_EQ(e->VerboDeClausula, 1);
  EXPECT_EQ(e->LetrasAsignadas[3], 'A');
  EXPECT_EQ(e->FuncionDePalabra2[3], 'a');
  EXPECT_EQ(e->FuncionDePalabra[3], 's');
  EXPECT_EQ(e->AcepcionElegida[3], 2) << "a two-word participial translation loses";
  EXPECT_EQ(e->PalabraAdjetivaPendiente, -1);
  // Nothing pending: nothing changes.
  LeerComoAdjetivoPalabraPendiente(nullptr, e, 1);
  EXPECT_EQ(e->VerboDeClausula, 1);
}

// "That's good.": after the sentence reset no word waits to be re-read as an
// adjective, so the pronoun at word 0 keeps its reading when the clause verb is settled.
TEST(PredicateAgreement, TheResetLeavesNoPendingAdjectiveWord) {
  OracionDePrueba o;
  o.Palabra("that", {{.Letra = 'F', .Traduccion = "eso", .Subcategoria = 4},
                     {.Letra = 'A', .Traduccion = "ese", .Subcategoria = 2}});
  o.Palabra("is", {{.Letra = 'K'}});
  TRegGlobalIng* e = o.Estado();
  ReiniciarAnalisisDeOracion(nullptr, e, 1);
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  EXPECT_EQ(e->PalabraAdjetivaPendiente, -1);
  LeerComoAdjetivoPalabraPendiente(nullptr, e, 0);
  EXPECT_EQ(e->LetrasAsignadas[0], 'F');
  EXPECT_EQ(e->AcepcionElegida[0], 0);
}

// The Spanish forms come from the dictionary library.
class PendingAgreement : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(diccionario_.Abierto()); }
  prueba::DiccionarioDePrueba diccionario_;
};

// "tired were the girls": the pending words take the subject's gender, then its number.
TEST_F(PendingAgreement, FeminineThenPluralAtTheEndOfTheClause) {
  struct Caso {
    uint8_t genero, numero;
    const char* esperado;
  };
  const Caso casos[] = {{2, 2, "cansadas"}, {2, 1, "cansada"}, {1, 2, "cansados"}, {1, 1, "cansado"}};
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra("tired", {{.Letra = 'A', .Traduccion = "cansado"}});
    o.Palabra("were", {{.Letra = 'K', .Subcategoria = 6}});
    o.Palabra("girls", {{.Letra = 'H', .Traduccion = "chica", .Genero = c.genero, .Numero = c.numero}});
    TRegGlobalIng* e = o.Estado();
    for (int32_t i = 0; i < 3; ++i) o.Confirmar(i, "AKH"[i], 0);
    e->PalabraActual = 3;
    e->ValorTheySelfTanto = 1;
    e->ListaDePosicionesA[1] = 0;
    e->PalabraQueConcuerda = 2;
    TTira texto(1, 4);
    TerminarClausula(nullptr, e, texto);
    EXPECT_EQ(Traduccion(o, 0, 0), c.esperado);
    EXPECT_EQ(e->ValorTheySelfTanto, 0);
  }
}

// A count beyond the list is read only as far as the list goes.
TEST_F(PendingAgreement, CountBeyondTheList) {
  OracionDePrueba o;
  o.Palabra("tired", {{.Letra = 'A', .Traduccion = "cansado"}});
  o.Palabra("girls", {{.Letra = 'H', .Genero = 2, .Numero = 2}});
  TRegGlobalIng* e = o.Estado();
  o.Confirmar(0, 'A', 0);
  o.Confirmar(1, 'H', 0);
  e->ListaDePosicionesA.Llenar(0);
  e->ValorTheySelfTanto = 100000;
  TTira texto(1, 4);
  ConcordarPalabrasPendientes(e, 2, 2, texto);
  EXPECT_EQ(Traduccion(o, 0, 0), "cansadas") << "the same word listed again is left as it is";
  EXPECT_EQ(e->ValorTheySelfTanto, 0);
}

// "tired were the girls" with the predicate marked: at the subject side the marked word takes the
// subject's gender and number, and then hands them to its pending words.
TEST_F(PendingAgreement, MarkedPredicateBeforeAFemininePluralSubject) {
  OracionDePrueba o;
  o.Palabra("tired", {{.Letra = 'A', .Traduccion = "cansado"}});
  o.Palabra("were", {{.Letra = 'K', .Subcategoria = 6}});
  o.Palabra("girls", {{.Letra = 'H', .Traduccion = "chica", .Genero = 2, .Numero = 2}});
  o.Palabra("very", {{.Letra = 'C'}});
  TRegGlobalIng* e = o.Estado();
  for (int32_t i = 0; i < 3; ++i) o.Confirmar(i, "KKH"[i], 0);
  e->FuncionDePalabra[2] = 'S';
  e->PalabraMarcada = -1;
  e->PalabraActual = 3;
  ConcordarPredicadoConSujeto(diccionario_.Contexto(), e);
  EXPECT_EQ(e->PalabraMarcada, 2);
  EXPECT_EQ(o.Sentido(2, 0).Genero, 2);
  // The marked word now governs the pending ones.
  e->ValorTheySelfTanto = 1;
  e->ListaDePosicionesA[1] = 0;
  ConcordarPredicadoConSujeto(diccionario_.Contexto(), e);
  EXPECT_EQ(Traduccion(o, 0, 0), "cansadas");
  EXPECT_EQ(e->PalabraMarcada, -1);
  EXPECT_EQ(e->ValorTheySelfTanto, 0);
}

}  // namespace
}  // namespace parlino
