#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/phrases/NounPhraseEnd.h"
#include "qtxpro/engine/english_spanish/phrases/NounPhraseExtent.h"
#include "qtxpro/engine/english_spanish/phrases/NounPhraseRuleTree.h"
#include "qtxpro/engine/english_spanish/phrases/NounPhraseTransfer.h"
#include "testing/engine/CommittedWords.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::ConfirmarPrimeras;
using prueba::OracionDePrueba;

// The phrase end and the head as a test fixes them: the scanner ends the
// phrase at `gFin` (and may leave a verb pattern after it), the refinement
// settles the head at the phrase end or answers `gRespuestas` in turn.
int32_t gFin = 0;
bool gPatronVerbal = false;
bool gParticipio = false;
std::vector<int32_t> gRespuestas;

int32_t ExplorarFijo(TArchivosDiccionario*, TRegGlobalIng* e, TFraseNominal& f) {
  e->FinDeFraseNominal = gFin;
  f.Exploracion = gFin + 1;
  if (gPatronVerbal) {
    e->PatronVerbalTrasFrase = 1;
    f.PatronB = {'K'};
    f.AcepcionesB = {0};
  }
  return 1;
}

int32_t RefinarFijo(TArchivosDiccionario*, TRegGlobalIng* e, TFraseNominal& f, TEntradaDeRefinado) {
  if (!gRespuestas.empty()) {
    const int32_t r = gRespuestas.front();
    gRespuestas.erase(gRespuestas.begin());
    return r;
  }
  e->LongitudDeFraseNominal = e->FinDeFraseNominal - e->PalabraActual + 1;
  f.Nucleo = e->FinDeFraseNominal;
  f.AdverbiosYParticipio = gParticipio ? 1 : 0;
  return kFraseCerrada;
}

// Words 0 and 1 committed as the clause's subject pronoun and its verb, the
// parse at word 2.
TRegGlobalIng* TrasSujetoYVerbo(OracionDePrueba& o) {
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = 2;
  e->VerboDeClausula = 1;
  return e;
}

class NounPhrase : public ::testing::Test {
 protected:
  void TearDown() override {
    SustituirReglasDeFraseNominal(nullptr);
    gPatronVerbal = false;
    gParticipio = false;
    gRespuestas.clear();
  }
  void Fijar(int32_t fin) {
    gFin = fin;
    static constexpr TReglasDeFraseNominal kFijas{&ExplorarFijo, &RefinarFijo};
    SustituirReglasDeFraseNominal(&kFijas);
  }
  int32_t Arbol(TRegGlobalIng* e) {
    uint8_t a = 0;
    int32_t rango = 1;
    return ResolverFraseNominal(nullptr, e, 0, a, 0, rango);
  }
};

TEST_F(NounPhrase, ATitleTakesThePersonReadingOfTheName) {
  for (bool fijas : {true, false}) {
    if (fijas) Fijar(1);
    OracionDePrueba o;
    o.Palabra("Mr.", {{.Letra = 'A', .Traduccion = "se\xf1or", .Ingles = "Mr."}});
    o.Palabra("Brown", {{.Letra = 'H', .Traduccion = "marr\xf3n", .Subcategoria = 1},
                        {.Letra = 'H', .Traduccion = "Brown", .Subcategoria = 5}});
    o.Palabra("is", {{.Letra = 'K', .Tiempo = 1, .Ingles = "be"}});
    o.Confirmar(0, 'A', 0);
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 1;
    Arbol(e);
    SCOPED_TRACE(fijas ? "fixed end" : "scanned end");
    EXPECT_EQ(e->LetrasAsignadas[1], 'H');
    EXPECT_EQ(e->AcepcionElegida[1], 1);
    // The phrase ends at the name; "is" goes to the clause words after it.
    EXPECT_EQ(e->FinDeFraseNominal, 1);
    EXPECT_NE(e->LetrasAsignadas[2], 'H');
    SustituirReglasDeFraseNominal(nullptr);
  }
  // Without the title the common reading stays.
  OracionDePrueba o;
  o.Palabra("the", {{.Letra = 'I'}});
  o.Palabra("brown", {{.Letra = 'H', .Subcategoria = 1}, {.Letra = 'H', .Subcategoria = 5}});
  o.Confirmar(0, 'I', 0);
  o.Estado()->PalabraActual = 1;
  Arbol(o.Estado());
  EXPECT_EQ(o.Estado()->AcepcionElegida[1], 0);
}

TEST_F(NounPhrase, OneAfterANumberWordIsUno) {
  OracionDePrueba o;
  o.Palabra("room", {{.Letra = 'H', .Traduccion = "habitaci\xf3n"}});
  o.Palabra("number", {{.Letra = 'H', .Traduccion = "n\xfamero", .Ingles = "number"}});
  o.Palabra("one", {{.Letra = 'A', .Traduccion = "un", .Subcategoria = 8, .Ingles = "one"}});
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = 0;
  Arbol(e);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "HHA");
  EXPECT_STREQ(TextoDe(o.Sentido(2, 0).Traduccion), "uno");
  EXPECT_EQ(o.Sentido(1, 0).MarcaAdjunto, 1) << "number is an adjunct of room";
  EXPECT_EQ(e->FinDeFraseNominal, 1);
}

// The rule for a following adjective waits when the clause already says how
// the phrase closes: an inverted clause with its auxiliary, or an object
// before an infinitive whose last word is no verb.
TEST_F(NounPhrase, RoomNumberOneOnlyWhereTheClauseLeavesThePhraseOpen) {
  const struct {
    uint8_t invertido, auxiliar, objeto;
    const char* letras;
  } casos[] = {{0, 0, 0, "HHA"}, {1, 2, 0, "HH"}, {1, 1, 0, "HHA"}, {0, 0, 1, "HH"}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("room", {{.Letra = 'H'}});
    o.Palabra("number", {{.Letra = 'H', .Ingles = "number"}});
    o.Palabra("one", {{.Letra = 'A', .Subcategoria = 8, .Ingles = "one"}});
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 0;
    e->OrdenInvertido = c.invertido;
    e->ModoDeVerboAuxiliar = c.auxiliar;
    e->ObjetoEInfinitivo = c.objeto;
    Arbol(e);
    EXPECT_STREQ(e->LetrasAsignadas.Texto(), c.letras)
        << int(c.invertido) << int(c.auxiliar) << int(c.objeto);
  }
}

// After the rule for a following word has committed the phrase, a verb after
// it leads to the predicate step, a noun after a postponed subject answers
// 12; "team number one wins" keeps "number one" as an adjunct of the head.
TEST_F(NounPhrase, AfterTheFollowingWordRuleTheHeadLeadsToItsVerb) {
  {
    OracionDePrueba o;
    o.Palabra("team", {{.Letra = 'H', .Numero = 2,
                        .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 2; }}});
    o.Palabra("number one", {{.Letra = 'H', .Numero = 1, .Ingles = "number one",
                              .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 1; }}});
    o.Palabra("wins", {{.Letra = 'K', .Tiempo = 1}});
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 0;
    Arbol(e);
    EXPECT_EQ(o.Sentido(1, 0).MarcaAdjunto, 1);
    EXPECT_EQ(e->LetrasAsignadas[0], 'H');
    EXPECT_EQ(e->LetrasAsignadas[2], 'K') << "the predicate step commits the verb";
    EXPECT_EQ(e->NumeroConcordantePendiente, 2) << "team, not number one, is the head";
  }
  for (const bool pospuesto : {true, false}) {
    OracionDePrueba o;
    o.Palabra("room", {{.Letra = 'H'}});
    o.Palabra("number", {{.Letra = 'H', .Ingles = "number"}});
    o.Palabra("one", {{.Letra = 'A', .Subcategoria = 8, .Ingles = "one"}});
    o.Palabra("key", {{.Letra = 'H'}});
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 0;
    e->SujetoTrasVerbo = pospuesto ? 1 : 0;
    const int32_t codigo = Arbol(e);
    SCOPED_TRACE(pospuesto ? "postponed subject" : "subject first");
    EXPECT_EQ(codigo == 12, pospuesto);
    EXPECT_EQ(std::string(e->LetrasAsignadas.Texto()).substr(0, 3), "HHA");
  }
}

// "staff union meets, ...": the last word of the phrase, a verb of its own
// kind before a comma, is fixed as the verb when the word before agrees.
TEST_F(NounPhrase, ALastWordBeforeACommaIsReadAsTheVerb) {
  for (uint8_t requerido : {1, 2}) {
    OracionDePrueba o;
    o.Palabra("staff", {{.Letra = 'H'}});
    o.Palabra("union", {{.Letra = 'H', .Numero = 1,
                         .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 1; }}});
    o.Palabra("meets", {{.Letra = 'H'}, {.Letra = 'K', .Subcategoria = 8, .Tiempo = 1}});
    o.Palabra(",", {{.Letra = ','}});
    o.Palabra("they", {{.Letra = 'F'}});
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 0;
    e->NumeroRequerido = requerido;
    Arbol(e);
    EXPECT_EQ(e->LetraLexica[2], requerido == 1 ? 'K' : kLetraAbierta) << int(requerido);
  }
}

// The refinement hands the predicate step a phrase that ends at `gFin`, with
// the word after it as the verb group.
int32_t RefinarHastaElPredicado(TArchivosDiccionario*, TRegGlobalIng* e, TFraseNominal& f,
                                TEntradaDeRefinado) {
  e->FinDeFraseNominal = gFin;
  e->LongitudDeFraseNominal = gFin + 1;
  e->PalabraActual = gFin + 1;
  f.PatronA = {'K'};
  f.AcepcionesA = {1};
  return kPasoDePredicado;
}

// "the police patrol stops traffic": the word the predicate step took as the
// verb is the phrase's last noun when a verb that agrees with it follows; the
// phrase takes it back and the verb after it is the predicate's.
TEST_F(NounPhrase, ThePredicateStepGivesBackANounBeforeItsVerb) {
  for (bool verboTras : {true, false}) {
    gFin = 1;
    static constexpr TReglasDeFraseNominal kReglas{&ExplorarFijo, &RefinarHastaElPredicado};
    SustituirReglasDeFraseNominal(&kReglas);
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("police", {{.Letra = 'H', .Numero = 1}});
    o.Palabra("patrol", {{.Letra = 'H', .Numero = 1}, {.Letra = 'K', .Subcategoria = 8, .Tiempo = 1}});
    if (verboTras) {
      o.Palabra("stops", {{.Letra = 'K', .Subcategoria = 8, .Tiempo = 1, .Persona = 3, .Numero = 1}});
    } else {
      o.Palabra("traffic", {{.Letra = 'H', .Numero = 1}});
    }
    o.Confirmar(0, 'I', 0);
    o.Confirmar(1, 'H', 0);
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 1;
    e->SujetoDeClausula = 1;  // the tree, not the predicate step, closes the subject
    Arbol(e);
    EXPECT_STREQ(e->LetrasAsignadas.Texto(), verboTras ? "IHHK" : "IHK") << verboTras;
    EXPECT_EQ(e->FinDeFraseNominal, verboTras ? 2 : 1) << verboTras;
  }
}

// After the phrase: a verb and a participle the refinement found are
// committed as an adjective clause; the recorded restart word restarts the
// analysis as an inverted clause.
TEST_F(NounPhrase, WhatFollowsThePhraseInTheTree) {
  for (bool participio : {true, false}) {
    Fijar(0);
    gParticipio = participio;
    OracionDePrueba o;
    o.Palabra("letter", {{.Letra = 'H'}});
    o.Palabra("was", {{.Letra = 'K', .Tiempo = 3}});
    o.Palabra("written", {{.Letra = 'A', .Tiempo = 20}});
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 0;
    Arbol(e);
    // Without the participle the clause-word step after the phrase takes the verb alone.
    EXPECT_STREQ(e->LetrasAsignadas.Texto(), participio ? "HKA" : "HK");
    if (participio) {
      EXPECT_EQ(e->NivelesDeClausula[e->ProfundidadDeClausula - 1].MarcoDeClausula.Tipo, 10);
    }
    SustituirReglasDeFraseNominal(nullptr);
  }
  Fijar(0);
  OracionDePrueba o;
  o.Palabra("never", {{.Letra = 'H'}});
  o.Palabra("have", {{.Letra = 'K'}});
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = 0;
  e->PosicionDeReinicio = 1;
  EXPECT_EQ(Arbol(e), 6);
  EXPECT_EQ(e->OrdenInvertido, 1);
  EXPECT_EQ(e->PosicionDeReinicio, -1);
}

// "the man the woman loves": a phrase right after the pending span's start
// is the subject of a clause of its own, which opens there; elsewhere the
// complement step leaves the phrase alone.
TEST_F(NounPhrase, APhraseAfterThePendingSpanStartOpensAClauseOfItsOwn) {
  for (int32_t inicio : {0, -1}) {
    Fijar(0);
    OracionDePrueba o;
    o.Palabra("man", {{.Letra = 'H'}});
    o.Palabra("the", {{.Letra = 'D'}});
    o.Palabra("woman", {{.Letra = 'H'}});
    o.Palabra("loves", {{.Letra = 'K'}});
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 0;
    e->InicioDeTramoPendiente = inicio;
    const int32_t profundidad = e->ProfundidadDeClausula;
    const int32_t codigo = Arbol(e);
    if (inicio == 0) {
      EXPECT_EQ(codigo, 14);
      EXPECT_EQ(e->SiguienteAlSujeto, 1);
      EXPECT_EQ(e->SujetoDeClausula, 1);
      EXPECT_GT(e->ProfundidadDeClausula, profundidad);
    } else {
      EXPECT_NE(codigo, 14);
      EXPECT_NE(e->SiguienteAlSujeto, 1);
    }
    SustituirReglasDeFraseNominal(nullptr);
  }
}

// "bank loan rate rises": the span an earlier phrase left moves, shrinks or
// settles the phrase end; with no span and no flag nothing changes.
TEST(PendingSpan, TheSpanAnEarlierPhraseLeftSettlesThePhraseEnd) {
  struct Caso {
    const char* nombre;
    uint8_t primera, segunda;
    int32_t inicio, desde, hasta, extra, actual;
    char letraDeInicio;  // lexical letter of the span start ('X' open)
    int32_t respuesta, fin, inicioTras, hastaTras;
    uint8_t primeraTras, segundaTras;
  };
  const Caso casos[] = {
      {"no span", 0, 0, -1, -1, -1, -1, 0, 'X', 0, 0, -1, -1, 0, 0},
      {"first flag starts the span at the phrase", 1, 0, -1, -1, -1, -1, 0, 'X', 1, 0, 0, 2, 0, 0},
      {"extra end reached: the span is left to the next phrase", 0, 0, -1, -1, -1, 1, 0, 'X', 0, 2, -1, -1, 1, 1},
      {"extra end not reached", 0, 0, -1, -1, -1, 3, 0, 'X', 0, 0, -1, -1, 0, 0},
      {"a span start read as a verb is dropped", 1, 1, 1, 0, 2, -1, 0, 'K', 0, 0, -1, -1, 0, 0},
      {"first flag near the end: the span ends the phrase", 1, 1, 1, 0, 2, -1, 0, 'X', 1, 2, 2, 2, 1, 0},
      {"first flag further back: the span start advances", 1, 0, 0, 0, 2, -1, 0, 'X', 1, 1, 1, 2, 0, 0},
      {"second flag: the span moves back", 0, 1, 2, 0, 2, -1, 1, 'X', 1, 1, 1, 1, 0, 0},
      {"span inside the phrase without flags", 0, 0, 1, 0, 2, -1, 0, 'X', 1, 1, 1, 2, 0, 0},
      {"span before the phrase", 1, 1, 0, 0, 2, -1, 3, 'H', 0, 3, 0, 2, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionDePrueba o;
    o.Palabra("bank", {{.Letra = 'H'}});
    o.Palabra("loan", {{.Letra = 'H'}});
    o.Palabra("rate", {{.Letra = 'H'}});
    o.Palabra("rises", {{.Letra = 'K'}});
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = c.actual;
    e->FinDeFraseNominal = c.actual;
    e->PrimeraBanderaDeTramo = c.primera;
    e->SegundaBanderaDeTramo = c.segunda;
    e->InicioDeTramoPendiente = c.inicio;
    e->PrimeraDeTramoPendiente = c.desde;
    e->UltimaDeTramoPendiente = c.hasta;
    e->FinExtraPendiente = c.extra;
    e->LetraLexica[2] = 'H';
    e->AcepcionPreseleccionada[2] = kAcepcionPendiente;
    if (c.inicio >= 0) e->LetraLexica[c.inicio] = c.letraDeInicio;
    TFraseNominal f;
    f.Exploracion = c.actual + 1;
    EXPECT_EQ(AplicarTramoPendiente(nullptr, e, f), c.respuesta);
    EXPECT_EQ(e->FinDeFraseNominal, c.fin);
    EXPECT_EQ(e->InicioDeTramoPendiente, c.inicioTras);
    EXPECT_EQ(e->UltimaDeTramoPendiente, c.hastaTras);
    EXPECT_EQ(e->PrimeraBanderaDeTramo, c.primeraTras);
    EXPECT_EQ(e->SegundaBanderaDeTramo, c.segundaTras);
    EXPECT_EQ(e->FinExtraPendiente, -1);
  }
}

// "tired is the woman": the closed phrase's head gives the predicate waiting
// for it its gender; a gender the user gave the word of both genders goes to
// the head instead.
TEST(NounPhraseHead, ThePendingPredicateTakesTheHeadsGender) {
  for (const bool forzado : {false, true}) {
    SCOPED_TRACE(forzado ? "user's gender" : "head's gender");
    OracionDePrueba o;
    o.Palabra("tired", {{.Letra = 'A', .Genero = 1}});
    o.Palabra("is", {{.Letra = 'K', .Tiempo = 1}});
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("woman", {{.Letra = 'H', .Genero = 2, .Numero = 1}});
    o.Confirmar(0, 'A', 0);
    o.Confirmar(1, 'K', 0);
    o.Confirmar(2, 'I', 0);
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 3;
    e->FinDeFraseNominal = 3;
    e->VerboDeClausula = 1;
    e->VerboCopulativo = 1;
    e->PalabraPredicativaPendiente = 0;
    if (forzado) {
      e->FuenteDeGenero = 2;
      e->GeneroForzado[2] = 1;
    }
    TFraseNominal f;
    f.Exploracion = 4;
    EXPECT_EQ(RefinarFinDeFraseNominal(nullptr, e, f, TEntradaDeRefinado::kCierre), kFraseCerrada);
    EXPECT_EQ(f.Nucleo, 3);
    EXPECT_EQ(o.Sentido(0, 0).Genero, forzado ? 1 : 2);
    EXPECT_EQ(o.Sentido(3, 0).Genero, forzado ? 1 : 2);
  }
}

// "the number of cars is small": the noun a preposition governs inside the
// subject is no subject of the verb to come; a noun joined by "and" is.
TEST_F(NounPhrase, ANounAfterAPrepositionInsideTheSubjectIsNotRecordedAsTheSubject) {
  for (const bool preposicion : {true, false}) {
    Fijar(3);
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("number", {{.Letra = 'H', .Numero = 1}});
    o.Palabra(preposicion ? "of" : "and", {{.Letra = preposicion ? 'G' : 'B', .Subcategoria = 1}});
    o.Palabra("cars", {{.Letra = 'H', .Subcategoria = 1, .Numero = 2}});
    o.Confirmar(0, 'I', 0);
    o.Confirmar(1, 'H', 0);
    o.Confirmar(2, preposicion ? 'G' : 'B', 0);
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 3;
    DeterminarPersonaYNumeroDelSujeto(nullptr, e, 0, 1, 1, 1, 1, 0, -1, 0);
    Arbol(e);
    // The slot's combined person: "number" alone, or with "cars" joined to it.
    EXPECT_EQ(e->RanurasDeSujeto.PersonaDeSujeto[0], preposicion ? 3 : 6)
        << (preposicion ? "of" : "and");
    SustituirReglasDeFraseNominal(nullptr);
  }
}

// "on the roads and bridges, the snow is deep": the later member of a series that a
// clause-opening preposition governs is no subject either; inside the clause ("an array of
// galleries and museums that show") the member still records its number.
TEST_F(NounPhrase, ALaterMemberOfASeriesAfterAFrontedPrepositionIsNotTheSubject) {
  for (const bool abre : {true, false}) {
    OracionDePrueba o;
    if (!abre) o.Palabra("array", {{.Letra = 'H', .Numero = 1}});
    const int32_t g = abre ? 0 : 1;
    o.Palabra("on", {{.Letra = 'G'}});
    o.Palabra("roads", {{.Letra = 'H', .Subcategoria = 1, .Numero = 2}});
    o.Palabra("and", {{.Letra = 'B', .Subcategoria = 1}});
    o.Palabra("bridges", {{.Letra = 'H', .Subcategoria = 1, .Numero = 2}});
    if (!abre) o.Confirmar(0, 'H', 0);
    o.Confirmar(g, 'G', 0);
    o.Confirmar(g + 1, 'H', 0);
    o.Confirmar(g + 2, 'B', 0);
    TRegGlobalIng* e = o.Estado();
    Fijar(g + 3);
    e->InicioDeClausulaActual = 0;
    e->PalabraActual = g + 3;
    Arbol(e);
    // Recorded (any person) or left empty.
    EXPECT_EQ(e->RanurasDeSujeto.PersonaDeSujeto[0] != 0, !abre) << abre;
    SustituirReglasDeFraseNominal(nullptr);
  }
}

TEST_F(NounPhrase, APossessiveInsideThePhraseOpensKind23) {
  Fijar(2);
  OracionDePrueba o;
  o.Palabra("John", {{.Letra = 'H', .Subcategoria = 5}});
  o.Palabra("'s", {{.Letra = 'K', .Ingles = "'s"}});
  o.Palabra("car", {{.Letra = 'H'}});
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = 0;
  EXPECT_EQ(Arbol(e), 15);
  EXPECT_EQ(e->NivelesDeClausula[e->ProfundidadDeClausula].MarcoDeClausula.Tipo, 23);
  EXPECT_EQ(e->PalabraActual, 2);
  EXPECT_EQ(e->LetrasAsignadas[0], 'H');
}

TEST_F(NounPhrase, TheInfinitiveAfterACausativeVerb) {
  const struct {
    const char* causativo;
    const char* entrada;
    const char* traduccion;
    int32_t clase;
    int32_t marca;
    const char* texto;
  } casos[] = {{"have", "tener", "hacer", 29, -1, ""},
               {"help", "ayudar", "ayudar", 0, 1, "a"},
               {"make", "obligar", "obligar", 0, -1, ""}};
  for (const auto& c : casos) {
    Fijar(2);
    gPatronVerbal = true;
    OracionDePrueba o;
    o.Palabra("I", {{.Letra = 'F'}});
    o.Palabra(c.causativo, {{.Letra = 'K', .Traduccion = c.entrada, .Tiempo = 3, .Ingles = c.causativo}});
    o.Palabra("them", {{.Letra = 'H'}});
    o.Palabra("paint", {{.Letra = 'K', .Traduccion = "pintar", .Subcategoria = 1}});
    TRegGlobalIng* e = TrasSujetoYVerbo(o);
    e->VerboCopulativo = 1;
    e->PosicionVerboAnterior = -1;  // the causative verb is the one the infinitive displaces
    EXPECT_EQ(Arbol(e), 17) << c.causativo;
    EXPECT_EQ(e->VerboDeClausula, 3) << "the infinitive is the clause's verb";
    EXPECT_STREQ(TextoDe(o.Sentido(1, 0).Traduccion), c.traduccion) << c.causativo;
    EXPECT_EQ(o.Sentido(1, 0).NumeroTraduccion, c.clase) << c.causativo;
    EXPECT_EQ(e->Salidas[3].ClaseDeInsercion, c.marca) << c.causativo;
    EXPECT_STREQ(TextoDe(e->Salidas[3].TextoInsertado), c.texto) << c.causativo;
    SustituirReglasDeFraseNominal(nullptr);
  }
}

// "<w0> <w1> little <noun>" with "little" committed as an adjective and the
// parse at the noun; the clause has its subject.
TEST_F(NounPhrase, LittleBeforeAMassNounIsPoco) {
  const struct {
    const char* antes;
    char letraAntes;
    uint8_t subcategoria;
    const char* traduccion;
    uint8_t sub;
  } casos[] = {{"have", 'K', 1, "poco", 5},
               {"nice", 'A', 1, "peque\xf1o", 1},
               {"have", 'K', 8, "peque\xf1o", 1}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("we", {{.Letra = 'F'}});
    o.Palabra(c.antes, {{.Letra = c.letraAntes}});
    o.Palabra("little", {{.Letra = 'A', .Traduccion = "peque\xf1o", .Subcategoria = 1,
                          .Ingles = "little"}});
    o.Palabra("water", {{.Letra = 'H', .Traduccion = "agua", .Subcategoria = c.subcategoria}});
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, c.letraAntes, 0);
    o.Confirmar(2, 'A', 0);
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 3;
    e->SujetoDeClausula = 1;  // the tree, not the predicate step, closes the subject
    e->FinDeFraseNominal = 3;
    TransferirFraseNominal(nullptr, e, 0);
    EXPECT_STREQ(TextoDe(o.Sentido(2, 0).Traduccion), c.traduccion) << c.antes;
    EXPECT_EQ(o.Sentido(2, 0).Subcategoria, c.sub) << c.antes;
  }
}

// "aware that | dogs bite": a word between an adjective and the noun is read as an adjective
// of the noun, except the conjunction the clause rules committed there, which opens a clause.
TEST_F(NounPhrase, AConjunctionAfterAnAdjectiveIsNotReadAsTheNounsAdjective) {
  for (const char letra : {'B', 'C'}) {
    OracionDePrueba o;
    o.Palabra("be", {{.Letra = 'K'}});
    o.Palabra("aware", {{.Letra = 'A', .Traduccion = "consciente", .Subcategoria = 1}});
    o.Palabra("that", {{.Letra = letra, .Traduccion = "que", .Subcategoria = 2},
                       {.Letra = 'A', .Traduccion = "ese", .Subcategoria = 2}});
    o.Palabra("dogs", {{.Letra = 'H', .Traduccion = "perro", .Subcategoria = 6}});
    ConfirmarPrimeras(o, std::string("KA") + letra);
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 3;
    e->SujetoDeClausula = 1;
    e->FinDeFraseNominal = 3;
    TransferirFraseNominal(nullptr, e, 0);
    EXPECT_EQ(e->LetrasAsignadas[2], letra == 'B' ? 'B' : 'A') << letra;
  }
}

// "he fixed cars stop": a verb right after the phrase goes to the complement
// dispatch; a subject already agreed with reopens its agreement there, the
// open value 10 beside the reset mark.
TEST_F(NounPhrase, TheComplementDispatchReopensASubjectAlreadyAgreedWith) {
  for (const bool visto : {true, false}) {
    SCOPED_TRACE(visto);
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F'}});
    o.Palabra("fixed", {{.Letra = 'K', .Tiempo = 3}});
    o.Palabra("cars", {{.Letra = 'H', .Traduccion = "coches", .Genero = 1, .Numero = 2}});
    o.Palabra("stop", {{.Letra = 'K', .Subcategoria = 11, .Tiempo = 1, .Persona = 6}});
    o.Palabra(".", {{.Letra = '.'}});
    TRegGlobalIng* e = TrasSujetoYVerbo(o);
    e->SujetoDeClausula = 1;
    e->FinDeFraseNominal = 2;
    e->ConcordanciasDeSujeto = 1;
    e->SujetoVisto = visto ? 1 : 0;
    TransferirFraseNominal(nullptr, e, 0);
    EXPECT_EQ(e->ConcordanciaAbierta, visto ? 10 : 0);
    EXPECT_EQ(e->MarcaDeReinicioDeConcordancia, visto ? 1 : 0);
  }
}

TEST_F(NounPhrase, ACompoundAfterTheSubjectIsCommittedByTheTransfer) {
  OracionDePrueba o;
  o.Palabra("he", {{.Letra = 'F'}});
  o.Palabra("fixed", {{.Letra = 'K', .Tiempo = 3}});
  o.Palabra("car", {{.Letra = 'H', .Traduccion = "coche", .Genero = 1, .Numero = 1}});
  o.Palabra("door", {{.Letra = 'H', .Traduccion = "puertas", .Genero = 2, .Numero = 2,
                      .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 2; }}});
  TRegGlobalIng* e = TrasSujetoYVerbo(o);
  e->SujetoDeClausula = 1;
  e->FinDeFraseNominal = 3;
  EXPECT_EQ(TransferirFraseNominal(nullptr, e, 0), 0);
  EXPECT_EQ(e->LetrasAsignadas[2], 'H');
  EXPECT_EQ(e->LetrasAsignadas[3], 'H');
  EXPECT_EQ(e->InicioDeFraseNominal, 2);
  EXPECT_EQ(e->LongitudDeFraseNominal, 2);
  EXPECT_EQ(e->NumeroPendiente, 2);
  EXPECT_EQ(e->GeneroPendiente, 2);
  EXPECT_EQ(e->NumeroConcordantePendiente, 2);
}

// The nouns at the phrase end that agree as the subject of a verb after them
// are trimmed off, and the verb group after the phrase is committed as the
// predicate; a phrase with no such verb keeps its end.
TEST_F(NounPhrase, ThePhraseEndsBeforeTheVerbOfItsOwnSubject) {
  const struct {
    const char* tercera;
    uint8_t subcategoria;  // of the verb reading; 0 none
    int32_t fin;
    const char* letras;
  } casos[] = {
      {"sleeps", 5, 1, "IHK"},  // an intransitive verb that is also a plural noun
      {"bites", 1, 1, "IHK"},   // a transitive one with no object after it
      {"food", 0, 2, "IHH"},    // no verb reading: the compound stays
  };
  for (const auto& caso : casos) {
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("dog", {{.Letra = 'H', .Numero = 1,
                       .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 1; }}});
    std::vector<AcepcionDePrueba> tercera = {{.Letra = 'H', .Numero = 2}};
    if (caso.subcategoria != 0) {
      tercera.insert(tercera.begin(), {.Letra = 'K', .Subcategoria = caso.subcategoria,
                                       .Tiempo = 1, .Persona = 3, .Numero = 1});
    }
    o.Palabra(caso.tercera, tercera);
    o.Confirmar(0, 'I', 0);
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 1;
    Arbol(e);
    SCOPED_TRACE(caso.tercera);
    EXPECT_EQ(e->FinDeFraseNominal, caso.fin);
    EXPECT_STREQ(e->LetrasAsignadas.Texto(), caso.letras);
  }
  // A two-word phrase whose last noun agrees with the number the clause
  // requires keeps that noun ("... the dog kennels", plural required).
  OracionDePrueba o;
  o.Palabra("the", {{.Letra = 'I'}});
  o.Palabra("dog", {{.Letra = 'H', .Numero = 1,
                     .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 1; }}});
  o.Palabra("kennels", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 1, .Persona = 3, .Numero = 1},
                        {.Letra = 'H', .Numero = 2,
                         .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 2; }}});
  o.Confirmar(0, 'I', 0);
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = 1;
  e->NumeroRequerido = 2;
  Arbol(e);
  EXPECT_EQ(e->FinDeFraseNominal, 2);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "IHH");
}

// A phrase that runs to the sentence's end leaves no letter to commit past it.
// "has the man gone", "the man gone": a past participle after the phrase is
// committed as its verb after an auxiliary of kind 1, or as its predicate in
// clause mode 3; with neither it is left to the rules after the phrase.
TEST_F(NounPhrase, AParticipleAfterThePhraseAfterAnAuxiliaryOrInClauseMode3) {
  const struct {
    uint8_t auxiliar, modo;
    bool confirmado;
  } casos[] = {{1, 0, true}, {0, 3, true}, {0, 0, false}};
  for (const auto& c : casos) {
    Fijar(1);
    OracionDePrueba o;
    o.Palabra("has", {{.Letra = 'K', .Tiempo = 1, .Ingles = "have"}});
    o.Palabra("man", {{.Letra = 'H', .Numero = 1}});
    o.Palabra("gone", {{.Letra = 'K', .Tiempo = 20}});
    o.Palabra(".", {{.Letra = ','}});
    o.Confirmar(0, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 1;
    e->ModoDeVerboAuxiliar = c.auxiliar;
    e->ModoDeClausula = c.modo;
    Arbol(e);
    EXPECT_EQ(e->LetrasAsignadas[2] == 'K', c.confirmado) << int(c.auxiliar) << int(c.modo);
    EXPECT_EQ(e->PalabraActual, c.confirmado ? 3 : 2) << int(c.auxiliar) << int(c.modo);
    SustituirReglasDeFraseNominal(nullptr);
  }
}

// "he has money, we stay": the tree commits the comma after the phrase; the word after it starts
// another clause and is left to the driver, not committed with the comma's letter.
TEST_F(NounPhrase, AfterACommaTheTreeCommittedTheNextWordIsLeftOpen) {
  Fijar(2);
  OracionDePrueba o;
  o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1, .Persona = 3}});
  o.Palabra("has", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 1, .Persona = 3, .Ingles = "have"}});
  o.Palabra("money", {{.Letra = 'H', .Traduccion = "dinero", .Subcategoria = 1, .Numero = 1}});
  o.Palabra(",", {{.Letra = ','}});
  o.Palabra("we", {{.Letra = 'F', .Subcategoria = 1, .Persona = 4, .Numero = 2}});
  o.Palabra("stay", {{.Letra = 'K', .Subcategoria = 9, .Tiempo = 1, .Persona = 4, .Numero = 2}});
  o.Palabra(".", {{.Letra = 'N'}});
  TRegGlobalIng* e = TrasSujetoYVerbo(o);
  EXPECT_EQ(TransferirFraseNominal(nullptr, e, 0), 0);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "FKH,");
  EXPECT_EQ(e->PalabraActual, 4);
}

TEST_F(NounPhrase, APhraseAtTheSentenceEndCommitsNothingPastIt) {
  for (bool fijas : {true, false}) {
    if (fijas) Fijar(2);
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("dog", {{.Letra = 'H'}});
    o.Palabra("kennels", {{.Letra = 'H', .Numero = 2}});
    o.Confirmar(0, 'I', 0);
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 1;
    TransferirFraseNominal(nullptr, e, 0);
    SCOPED_TRACE(fijas ? "fixed end" : "scanned end");
    EXPECT_STREQ(e->LetrasAsignadas.Texto(), "IHH");
    EXPECT_EQ(e->PalabraActual, 3);
    SustituirReglasDeFraseNominal(nullptr);
  }
}

// The tree commits the phrase and leaves its noun letter pending: the
// conjunction or preposition after it is no noun of the phrase, even when a
// noun follows it ("the number | of cars").
TEST_F(NounPhrase, TheWordAfterACommittedPhraseDoesNotTakeItsNounLetter) {
  const struct {
    const char* enlace;
    char letra;
    uint8_t sub;
    const char* sigue;
  } casos[] = {{"and", 'B', 1, "the"}, {"of", 'G', 0, "cars"}};
  for (const auto& c : casos) {
    Fijar(1);
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("man", {{.Letra = 'H'}});
    o.Palabra(c.enlace, {{.Letra = c.letra, .Subcategoria = c.sub}});
    o.Palabra(c.sigue, {{.Letra = c.sigue[0] == 't' ? 'I' : 'H'}});
    o.Palabra("woman", {{.Letra = 'H'}});
    o.Palabra("were", {{.Letra = 'K'}});
    o.Confirmar(0, 'I', 0);
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 1;
    TransferirFraseNominal(nullptr, e, 0);
    const std::string letras = e->LetrasAsignadas.Texto();
    ASSERT_GE(letras.size(), 2u) << c.enlace;
    EXPECT_EQ(letras.substr(0, 2), "IH") << c.enlace;
    if (letras.size() > 2) {
      EXPECT_NE(letras[2], 'H') << c.enlace;
    }
  }
}

// "a car | which was red": a verb after the word that follows the phrase does not make that
// word the phrase's head; the relative is left to the relative rules, not dispatched with the
// noun letter and the verb.
TEST_F(NounPhrase, AWordThatCannotBeANounIsNotDispatchedWithThePhrasesNounLetter) {
  Fijar(1);
  OracionDePrueba o;
  o.Palabra("the", {{.Letra = 'I'}});
  o.Palabra("car", {{.Letra = 'H', .Numero = 1}});
  o.Palabra("which", {{.Letra = 'B', .Traduccion = "que", .Subcategoria = 2, .Ingles = "which"}});
  o.Palabra("was", {{.Letra = 'K', .Subcategoria = 6, .Tiempo = 3, .Persona = 3, .Numero = 1,
                     .Ingles = "be"}});
  o.Palabra("red", {{.Letra = 'A', .Subcategoria = 1}});
  o.Confirmar(0, 'I', 0);
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = 1;
  TransferirFraseNominal(nullptr, e, 0);
  const std::string letras = e->LetrasAsignadas.Texto();
  ASSERT_GE(letras.size(), 2u);
  EXPECT_EQ(letras.substr(0, 2), "IH");
  EXPECT_EQ(letras.find('H', 2), std::string::npos) << letras;
  EXPECT_EQ(letras.find('K'), std::string::npos) << "the verb is left to the relative: " << letras;
}

TEST_F(NounPhrase, RestartsKeepThePerPhraseFieldsAndResetsClearThem) {
  const struct {
    int32_t continuando;
    std::vector<int32_t> respuestas;
    int32_t frases, complemento;
  } casos[] = {{1, {9}, 6, 7}, {0, {9}, 1, -1}, {1, {12, 9}, 7, 7}, {1, {18, 9}, 1, -1}};
  for (const auto& c : casos) {
    Fijar(0);
    gRespuestas = c.respuestas;
    OracionDePrueba o;
    o.Palabra("dogs", {{.Letra = 'H'}});
    o.Palabra("bark", {{.Letra = 'K'}});
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 0;
    e->NumeroDeFrasesNominales = 5;
    e->ComplementoDeNombre = 7;
    EXPECT_EQ(TransferirFraseNominal(nullptr, e, c.continuando), 2);
    EXPECT_EQ(e->NumeroDeFrasesNominales, c.frases) << c.respuestas.front();
    EXPECT_EQ(e->ComplementoDeNombre, c.complemento) << c.respuestas.front();
    SustituirReglasDeFraseNominal(nullptr);
  }
  OracionDePrueba o;
  o.Palabra("quickly", {{.Letra = 'C'}});
  o.Estado()->PalabraActual = 0;
  EXPECT_EQ(TransferirFraseNominal(nullptr, o.Estado(), 0), 0) << "no noun reading";
}

TEST_F(NounPhrase, NotRepeatsThePrepositionOfTheVerb) {
  for (uint8_t sinConjuncion : {0, 1}) {
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F'}});
    o.Palabra("relies", {{.Letra = 'K', .Traduccion = "conf\xed" "a en", .Tiempo = 1,
                          .PalabrasExtra = 1}});
    o.Palabra("not", {{.Letra = 'C', .Traduccion = "no", .Ingles = "not"}});
    o.Palabra("money", {{.Letra = 'H', .Traduccion = "dinero"}});
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 2;
    e->VerboDeClausula = 1;
    e->PosicionDePreposicion = -1;
    ASSERT_TRUE(RepetirPreposicionTrasNotAlso(nullptr, e, sinConjuncion));
    EXPECT_STREQ(TextoDe(e->Salidas[2].TextoInsertado), sinConjuncion ? "" : "y");
    EXPECT_STREQ(TextoDe(e->Salidas[2].TextoDeSalida), "en");
    EXPECT_EQ(e->LetrasAsignadas[2], 'C');
  }
  OracionDePrueba o;
  o.Palabra("he", {{.Letra = 'F'}});
  o.Palabra("sees", {{.Letra = 'K', .Traduccion = "ve", .Tiempo = 1}});
  o.Palabra("not", {{.Letra = 'C', .Ingles = "not"}});
  o.Palabra("money", {{.Letra = 'H'}});
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  o.Estado()->PalabraActual = 2;
  o.Estado()->VerboDeClausula = 1;
  o.Estado()->PosicionDePreposicion = -1;
  EXPECT_FALSE(RepetirPreposicionTrasNotAlso(nullptr, o.Estado(), 0)) << "no preposition to repeat";
}

// The scan from the word after `actual`: its answer and the phrase end.
std::pair<int32_t, int32_t> Explorar(TRegGlobalIng* e, int32_t actual, int32_t how = -1) {
  e->PalabraActual = actual;
  TFraseNominal f;
  int32_t rango = 1;
  f.MejorRango = &rango;
  f.AdverbioHow = how;
  const int32_t r = BuscarFinDeFraseNominal(nullptr, e, f);
  return {r, e->FinDeFraseNominal};
}

TEST(NounPhraseExtent, LeftAfterThePhraseOfThereIsEndsItWithTheLeftFlag) {
  // "there are apples left", "are there apples left": the subject follows "be", so "left" says
  // what remains. Without "there" ("they are apples left") the rule does not apply.
  struct Caso {
    const char* primera;
    const char* segunda;
    int32_t verbo;
    bool sobrante;
  };
  const Caso casos[] = {
      {"there", "are", 1, true}, {"are", "there", 0, true}, {"they", "are", 1, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.primera) + " " + c.segunda);
    OracionDePrueba o;
    for (const char* w : {c.primera, c.segunda}) {
      const bool verbo = std::string(w) == "are";
      o.Palabra(w, {{.Letra = verbo ? 'K' : 'F', .Tiempo = static_cast<uint8_t>(verbo ? 1 : 0),
                     .Ingles = verbo ? "be" : w}});
    }
    o.Palabra("apples", {{.Letra = 'H', .Traduccion = "manzana"}});
    o.Palabra("left", {{.Letra = 'H', .Traduccion = "izquierda", .Ingles = "left"},
                       {.Letra = 'A', .Traduccion = "sobrante", .Ingles = "left"}});
    for (int32_t w = 0; w < 2; ++w) {
      const bool there = std::string(w == 0 ? c.primera : c.segunda) == "there";
      o.Confirmar(w, w == c.verbo ? 'K' : (there ? ' ' : 'F'), 0);
    }
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = c.verbo;
    e->PalabraActual = 2;
    TFraseNominal f;
    int32_t rango = 1;
    f.MejorRango = &rango;
    const int32_t r = BuscarFinDeFraseNominal(nullptr, e, f);
    EXPECT_EQ(f.Sobrante, c.sobrante ? 1 : 0);
    if (c.sobrante) {
      EXPECT_EQ(r, 1);
      EXPECT_EQ(e->FinDeFraseNominal, 2);
    }
  }
}

TEST(NounPhraseExtent, ThePhraseEndsBeforeWhatBeginsAConstructionOfItsOwn) {
  using P = std::pair<int32_t, int32_t>;
  {  // "saw the man Monday": a weekday after the object is an adjunct of time.
    OracionDePrueba o;
    o.Palabra("saw", {{.Letra = 'K', .Tiempo = 3}});
    o.Palabra("man", {{.Letra = 'H'}});
    o.Palabra("Monday", {{.Letra = 'H', .Ingles = "Monday",
                          .Ajustar = [](TRegAcepcion& r) { r.TipoPlural = 3; }}});
    o.Confirmar(0, 'K', 0);
    o.Estado()->VerboDeClausula = 0;
    EXPECT_EQ(Explorar(o.Estado(), 1), P(1, 1));
    EXPECT_EQ(o.Sentido(2, 0).MarcaDeOrden, 1) << "the weekday may move";
  }
  {  // "cat" and a word that is both a noun and a disjunctive conjunction.
    OracionDePrueba o;
    o.Palabra("cat", {{.Letra = 'H'}});
    o.Palabra("or", {{.Letra = 'B', .Subcategoria = 2}, {.Letra = 'H'}});
    o.Palabra("dog", {{.Letra = 'H'}});
    EXPECT_EQ(Explorar(o.Estado(), 0), P(1, 0));
  }
  // "bank loans money": a plural noun that can be a verb before a noun.
  for (uint8_t numero : {2, 1}) {
    OracionDePrueba o;
    o.Palabra("bank", {{.Letra = 'H'}});
    o.Palabra("loans", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 1},
                        {.Letra = 'H', .Numero = numero}});
    o.Palabra("money", {{.Letra = 'H'}});
    EXPECT_EQ(Explorar(o.Estado(), 0), numero == 2 ? P(5, 0) : P(0, 2)) << int(numero);
  }
  // After the verb, a word that is an adverb, a verb and a noun ends the
  // phrase as the predicate's verb when its adverb reading ranks first.
  for (uint8_t rangoNombre : {3, 0}) {
    OracionDePrueba o;
    o.Palabra("man", {{.Letra = 'H'}});
    o.Palabra("back", {{.Letra = 'C', .Subcategoria = 3, .NivelDeUso = 1},
                       {.Letra = 'K', .Subcategoria = 1, .Tiempo = 1},
                       {.Letra = 'H', .NivelDeUso = rangoNombre}});
    o.Estado()->SujetoTrasVerbo = 1;
    EXPECT_EQ(Explorar(o.Estado(), 0), rangoNombre == 3 ? P(1, 0) : P(0, 1)) << int(rangoNombre);
    EXPECT_EQ(o.Estado()->PredicadoTrasFrase, rangoNombre == 3 ? 1 : 0);
  }
  {  // "dog food cats eat dry biscuits": the phrase ends before "eat".
    OracionDePrueba o;
    o.Palabra("dog", {{.Letra = 'H'}});
    o.Palabra("food", {{.Letra = 'H'}});
    o.Palabra("cats", {{.Letra = 'H', .Numero = 2,
                        .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 2; }}});
    o.Palabra("eat", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 1}, {.Letra = 'H'}});
    o.Palabra("dry", {{.Letra = 'A', .Subcategoria = 1}, {.Letra = 'H'}});
    o.Palabra("biscuits", {{.Letra = 'H', .Numero = 2}});
    EXPECT_EQ(Explorar(o.Estado(), 0), P(5, 2));
  }
  // "house near the river": a noun that is also a preposition with its
  // complement ends the phrase; as a plain noun it stays in it.
  for (bool preposicion : {true, false}) {
    OracionDePrueba o;
    o.Palabra("house", {{.Letra = 'H'}});
    std::vector<AcepcionDePrueba> near = {{.Letra = 'H'}};
    if (preposicion) near.push_back({.Letra = 'G'});
    o.Palabra("near", near);
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("river", {{.Letra = 'H'}});
    EXPECT_EQ(Explorar(o.Estado(), 0), preposicion ? P(1, 0) : P(0, 1)) << preposicion;
  }
  // "dog barks loudly": the word that agrees as the verb before an adverb is
  // fixed as the verb; before a full stop it stays a noun of the phrase.
  for (bool adverbio : {true, false}) {
    OracionDePrueba o;
    o.Palabra("dog", {{.Letra = 'H', .Numero = 1,
                       .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 1; }}});
    o.Palabra("barks", {{.Letra = 'H', .Numero = 2},
                        {.Letra = 'K', .Subcategoria = 1, .Tiempo = 1, .Persona = 3, .Numero = 1}});
    o.Palabra(adverbio ? "loudly" : ".", {{.Letra = adverbio ? 'C' : ','}});
    EXPECT_EQ(Explorar(o.Estado(), 0), adverbio ? P(1, 0) : P(0, 1)) << adverbio;
    EXPECT_EQ(o.Estado()->LetraLexica[1], adverbio ? 'K' : kLetraAbierta);
  }
  // "the news does always change": "does" read as the plural of "doe"
  // before adverbs and a present verb ends the phrase; before a past verb it
  // stays.
  for (uint8_t tiempo : {1, 3}) {
    OracionDePrueba o;
    o.Palabra("news", {{.Letra = 'H'}});
    o.Palabra("does", {{.Letra = 'H', .Numero = 2, .Ingles = "doe"}});
    o.Palabra("always", {{.Letra = 'C', .Subcategoria = 3}});
    o.Palabra("change", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = tiempo}});
    const P r = Explorar(o.Estado(), 0);
    EXPECT_EQ(r.first == 1 && r.second == 0, tiempo == 1) << int(tiempo);
    EXPECT_EQ(o.Estado()->PredicadoTrasFrase, tiempo == 1 ? 1 : 0);
  }
  // "man here" ends at "man"; an adverb of manner only stops the scan.
  for (uint8_t sub : {1, 3}) {
    OracionDePrueba o;
    o.Palabra("man", {{.Letra = 'H'}});
    o.Palabra("here", {{.Letra = 'C', .Subcategoria = sub}});
    EXPECT_EQ(Explorar(o.Estado(), 0), P(sub == 1 ? 1 : 0, 0)) << int(sub);
  }
}

// Rounds that fix a verb after the phrase: an imperative after an expected
// subject, and a verb whose subject follows it after a prepositional phrase.
TEST(NounPhraseExtent, AVerbAfterThePhraseIsFixedByWhatFollowsIt) {
  using P = std::pair<int32_t, int32_t>;
  // "you people take the car": with a subject expected, "take" before its
  // complement is the verb; with none expected it stays in the phrase.
  for (uint8_t esperado : {1, 0}) {
    OracionDePrueba o;
    o.Palabra("people", {{.Letra = 'H', .Numero = 2}});
    o.Palabra("take", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 1}, {.Letra = 'H'}});
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("car", {{.Letra = 'H', .Numero = 1}});
    o.Estado()->SujetoEsperado = esperado;
    const P r = Explorar(o.Estado(), 0);
    EXPECT_EQ(r == P(1, 0), esperado == 1) << int(esperado);
    EXPECT_EQ(o.Estado()->LetraLexica[1], esperado == 1 ? 'K' : kLetraAbierta) << int(esperado);
  }
  // "on the table lies a book": after a preposition, "lies" agrees with the
  // phrase after it, which becomes the clause's subject; "lie" does not
  // agree, and without the preposition the phrase may be its subject.
  const struct {
    bool preposicion;
    uint8_t numeroDelVerbo;
    bool pospuesto;
  } casos[] = {{true, 1, true}, {true, 2, false}, {false, 1, false}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("on", {{.Letra = 'G'}});
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("table", {{.Letra = 'H', .Numero = 1}});
    o.Palabra("lies", {{.Letra = 'H', .Numero = 2},
                       {.Letra = 'K', .Subcategoria = 1, .Tiempo = 1, .Persona = 3,
                        .Numero = c.numeroDelVerbo}});
    o.Palabra("a", {{.Letra = 'I'}});
    o.Palabra("book", {{.Letra = 'H', .Persona = 3, .Numero = 1}});
    if (c.preposicion) o.Confirmar(0, 'G', 0);
    o.Confirmar(1, 'I', 0);
    TRegGlobalIng* e = o.Estado();
    const P r = Explorar(e, 2);
    EXPECT_EQ(r == P(1, 2), c.pospuesto) << c.preposicion << int(c.numeroDelVerbo);
    EXPECT_EQ(e->SujetoTrasVerbo, c.pospuesto ? 1 : 0);
    EXPECT_EQ(e->PosicionVerbalDeFrase, c.pospuesto ? 3 : -1);
    EXPECT_EQ(e->LetraLexica[3], c.pospuesto ? 'K' : kLetraAbierta);
  }
}

// The end refinement's loop from a scan that stopped at `exploracion`:
// its answer, the phrase end and the head.
std::tuple<int32_t, int32_t, int32_t> Refinar(TRegGlobalIng* e, int32_t actual, int32_t exploracion) {
  e->PalabraActual = actual;
  TFraseNominal f;
  int32_t rango = 1;
  f.MejorRango = &rango;
  f.Exploracion = exploracion;
  const int32_t r = RefinarFinDeFraseNominal(nullptr, e, f, TEntradaDeRefinado::kBucle);
  return {r, e->FinDeFraseNominal, f.Nucleo};
}

TRegAcepcion& ConNumero(TRegAcepcion& r, uint8_t n) {
  r.NumeroConcordancia = n;
  return r;
}

// "boy girl runs, John ...": a last word that is a plural noun and a common
// verb before a comma is weighed against the numbers of the words before it.
TEST(NounPhraseEnd, ALastWordBeforeACommaIsWeighedAgainstThePhrasesNumbers) {
  using R = std::tuple<int32_t, int32_t, char>;  // answer, phrase end, letter of "runs"
  const struct {
    uint8_t sujetoTrasVerbo, requerido;
    R esperado;
  } casos[] = {
      // The subject follows its verb: a required number of the last word
      // keeps the phrase; that of the first word closes the phrase one word
      // shorter as the subject (and the parse starts again).
      {1, 2, R(kFraseCerrada, 2, kLetraAbierta)},
      {1, 1, R(7, 1, kLetraAbierta)},
      // Otherwise "runs" is tried as the verb; with nothing after it to take
      // as a complement it is settled as a noun.
      {0, 1, R(kFraseCerrada, 2, 'H')},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("boy", {{.Letra = 'H', .Numero = 1, .Ajustar = [](TRegAcepcion& r) { ConNumero(r, 1); }}});
    o.Palabra("girl", {{.Letra = 'H', .Numero = 1, .Ajustar = [](TRegAcepcion& r) { ConNumero(r, 1); }}});
    o.Palabra("runs", {{.Letra = 'H', .Numero = 2, .Ajustar = [](TRegAcepcion& r) { ConNumero(r, 2); }},
                       {.Letra = 'K', .Subcategoria = 1, .Tiempo = 1, .Persona = 3, .Numero = 1}});
    o.Palabra(",", {{.Letra = ','}});
    o.Palabra("John", {{.Letra = 'H', .Subcategoria = 5}});
    TRegGlobalIng* e = o.Estado();
    e->SujetoTrasVerbo = c.sujetoTrasVerbo;
    e->NumeroRequerido = c.requerido;
    const auto [r, fin, nucleo] = Refinar(e, 0, 3);
    EXPECT_EQ(R(r, fin, e->LetraLexica[2]), c.esperado)
        << int(c.sujetoTrasVerbo) << int(c.requerido);
    if (r == 7) {
      EXPECT_EQ(e->LetrasAsignadas[1], 'H') << "the shorter phrase is committed";
    }
  }
}

// "city council workers strike": a common verb after the last noun, when
// the required number is that of the first word and not the last, closes
// the phrase before the last noun as the subject; otherwise the phrase
// keeps its end and the verb is the predicate's.
TEST(NounPhraseEnd, ANounAndItsVerbAfterThePhrase) {
  for (uint8_t requerido : {1, 2}) {
    OracionDePrueba o;
    o.Palabra("city", {{.Letra = 'H', .Numero = 1, .Ajustar = [](TRegAcepcion& r) { ConNumero(r, 1); }}});
    o.Palabra("council", {{.Letra = 'H', .Numero = 1, .Ajustar = [](TRegAcepcion& r) { ConNumero(r, 1); }}});
    o.Palabra("workers", {{.Letra = 'H', .Numero = 2, .Ajustar = [](TRegAcepcion& r) { ConNumero(r, 2); }}});
    o.Palabra("strike", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 1, .Numero = 2}});
    o.Palabra(".", {{.Letra = ','}});
    TRegGlobalIng* e = o.Estado();
    e->NumeroRequerido = requerido;
    const auto [r, fin, nucleo] = Refinar(e, 0, 3);
    if (requerido == 1) {
      EXPECT_EQ(r, 7);
      EXPECT_EQ(fin, 1);
      EXPECT_EQ(e->LetrasAsignadas[0], 'H');
    } else {
      EXPECT_EQ(r, kFraseCerrada);
      EXPECT_EQ(fin, 2);
      EXPECT_EQ(nucleo, 2);
      EXPECT_EQ(e->PredicadoTrasFrase, 1);
    }
  }
}

// "the book John wrote is good": a subject and its verb after a common noun
// close the phrase one word short; when that close leaves the phrase to end
// here, the shorter end holds and "John" is not taken back into it.
TEST(NounPhraseEnd, APhraseClosedShortKeepsItsShorterEnd) {
  OracionDePrueba o;
  o.Palabra("the", {{.Letra = 'I'}});
  o.Palabra("book", {{.Letra = 'H', .Numero = 1, .Ajustar = [](TRegAcepcion& r) { ConNumero(r, 1); }}});
  o.Palabra("John", {{.Letra = 'H', .Subcategoria = 5, .Numero = 1,
                      .Ajustar = [](TRegAcepcion& r) { ConNumero(r, 1); }}});
  o.Palabra("wrote", {{.Letra = 'K', .Subcategoria = 5, .Tiempo = 3, .Persona = 3, .Numero = 1}});
  o.Palabra("is", {{.Letra = 'K', .Subcategoria = 6, .Tiempo = 1, .Persona = 3, .Numero = 1,
                    .Ingles = "be"}});
  o.Palabra("good", {{.Letra = 'A', .Subcategoria = 10}});
  o.Confirmar(0, 'I', 0);
  TRegGlobalIng* e = o.Estado();
  e->NumeroRequerido = 1;
  e->LongitudDeFraseNominal = 2;
  const auto [r, fin, nucleo] = Refinar(e, 1, 3);
  EXPECT_EQ(r, kFraseCerrada);
  EXPECT_EQ(fin, 1);
  EXPECT_EQ(nucleo, 1);
}

// "the park covers 19,500 km": a number after a phrase whose last word is a present verb agreeing
// with the singular noun before it counts the noun after it: that word is fixed as the verb and
// the parse starts again (code 6). A word after the number that reads only as a verb ("... km
// are new") leaves the compound and the number to the phrase; one after "and" ("... km and is
// divided") is a second predicate and does not.
TEST(NounPhraseEnd, APresentVerbBeforeANumberIsNoCompoundHead) {
  for (const int caso : {0, 1, 2}) {
    SCOPED_TRACE(caso);
    const bool verboDespues = caso == 1;
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("park", {{.Letra = 'H', .Numero = 1, .Ajustar = [](TRegAcepcion& r) { ConNumero(r, 1); }}});
    o.Palabra("covers", {{.Letra = 'H', .Numero = 2, .Ajustar = [](TRegAcepcion& r) { ConNumero(r, 2); }},
                         {.Letra = 'K', .Subcategoria = 1, .Tiempo = 1, .Persona = 3, .Numero = 1}});
    o.Palabra("19,500", {{.Letra = 'A', .Subcategoria = 8, .Ingles = "19,500"}});
    o.Palabra("km", {{.Letra = 'H', .Numero = 2, .Ajustar = [](TRegAcepcion& r) { ConNumero(r, 2); }}});
    if (caso == 2) o.Palabra("and", {{.Letra = 'B', .Subcategoria = 1}});
    if (caso != 0) {
      o.Palabra("are", {{.Letra = 'K', .Subcategoria = 6, .Tiempo = 1, .Persona = 6, .Numero = 2,
                         .Ingles = "be"}});
    }
    o.Confirmar(0, 'I', 0);
    TRegGlobalIng* e = o.Estado();
    const auto [r, fin, nucleo] = Refinar(e, 1, 3);
    if (verboDespues) {
      EXPECT_NE(r, 6);
      EXPECT_NE(e->LetraLexica[2], 'K');
    } else {
      EXPECT_EQ(r, 6);
      EXPECT_EQ(e->LetraLexica[2], 'K');
      EXPECT_EQ(e->AcepcionPreseleccionada[2], kAcepcionPendiente);
    }
  }
}

// "the Alps cover a large area": after a plural proper name, a base-form verb before an article
// is the name's verb (fixed as one, and the parse starts again); after a singular name the word
// is left to the phrase.
TEST(NounPhraseEnd, ABaseVerbAfterAPluralNameBeforeAnArticleIsNoCompoundHead) {
  for (const uint8_t numero : {uint8_t{2}, uint8_t{1}}) {
    SCOPED_TRACE(+numero);
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("Alps", {{.Letra = 'H', .Subcategoria = 4, .Numero = numero}});
    o.Palabra("cover", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 1},
                        {.Letra = 'H', .Numero = 1, .Ajustar = [](TRegAcepcion& r) { ConNumero(r, 1); }}});
    o.Palabra("a", {{.Letra = 'I', .Subcategoria = 2}});
    o.Palabra("area", {{.Letra = 'H', .Numero = 1, .Ajustar = [](TRegAcepcion& r) { ConNumero(r, 1); }}});
    o.Confirmar(0, 'I', 0);
    TRegGlobalIng* e = o.Estado();
    const auto [r, fin, nucleo] = Refinar(e, 1, 3);
    if (numero == 2) {
      EXPECT_EQ(r, 6);
      EXPECT_EQ(e->LetraLexica[2], 'K');
    } else {
      EXPECT_NE(e->LetraLexica[2], 'K');
    }
  }
}

// "technology offers the solution": in a phrase that opens its clause, a present verb of the third
// person after a singular noun and before an article is that noun's verb (fixed as one, the parse
// starts again). After a plural noun, or with a verb committed before the phrase, where it may be
// an object compound ("we sent the city hosts a letter"), the word is left to the phrase.
TEST(NounPhraseEnd, AThirdPersonVerbAfterASingularSubjectBeforeAnArticleIsNoCompoundHead) {
  const struct {
    uint8_t numeroDelNombre;
    bool verboAntes;
    bool verbo;
  } casos[] = {{1, false, true}, {2, false, false}, {1, true, false}};
  for (const auto entrada : {TEntradaDeRefinado::kBucle, TEntradaDeRefinado::kCierre})
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << +c.numeroDelNombre << " " << c.verboAntes << " "
                                    << (entrada == TEntradaDeRefinado::kCierre));
    OracionDePrueba o;
    if (c.verboAntes) o.Palabra("sent", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 3}});
    const int32_t p = c.verboAntes ? 1 : 0;
    o.Palabra("the", {{.Letra = 'I'}});
    const uint8_t n = c.numeroDelNombre;
    o.Palabra("city", {{.Letra = 'H', .Numero = n, .Ajustar = [n](TRegAcepcion& r) { ConNumero(r, n); }}});
    o.Palabra("offers", {{.Letra = 'H', .Numero = 2, .Ajustar = [](TRegAcepcion& r) { ConNumero(r, 2); }},
                         {.Letra = 'K', .Subcategoria = 1, .Tiempo = 1, .Persona = 3, .Numero = 1}});
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("solution", {{.Letra = 'H', .Numero = 1, .Ajustar = [](TRegAcepcion& r) { ConNumero(r, 1); }}});
    if (c.verboAntes) o.Confirmar(0, 'K', 0);
    o.Confirmar(p, 'I', 0);
    TRegGlobalIng* e = o.Estado();
    int32_t r = 0;
    if (entrada == TEntradaDeRefinado::kBucle) {
      r = std::get<0>(Refinar(e, p + 1, p + 3));
    } else {
      // The scan closed the phrase at the verb word itself.
      e->PalabraActual = p + 1;
      e->FinDeFraseNominal = p + 2;
      TFraseNominal f;
      int32_t rango = 1;
      f.MejorRango = &rango;
      f.Exploracion = p + 2;
      r = RefinarFinDeFraseNominal(nullptr, e, f, entrada);
    }
    if (c.verbo) {
      EXPECT_EQ(r, 6);
      EXPECT_EQ(e->LetraLexica[p + 2], 'K');
      EXPECT_EQ(e->AcepcionPreseleccionada[p + 2], kAcepcionPendiente);
    } else {
      EXPECT_NE(e->LetraLexica[p + 2], 'K');
    }
  }
}

// "big John and Mary | sing": a coordinated phrase whose predicate verb was
// recorded goes back to the state saved where the phrase began; adjectives
// committed just before it are taken back too, "all" is not.
TEST(NounPhraseEnd, ACoordinatedPhraseWithItsVerbRecordedRestartsFromItsStart) {
  const struct {
    const char* adjetivo;
    bool guardado;
    int32_t respuesta, actual;
  } casos[] = {{"big", true, 7, 0}, {"all", true, 7, 1}, {"big", false, kFraseCerrada, 1}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra(c.adjetivo, {{.Letra = 'A'}});
    o.Palabra("John", {{.Letra = 'H', .Subcategoria = 5}});
    o.Palabra("and", {{.Letra = 'B', .Subcategoria = 1}});
    o.Palabra("Mary", {{.Letra = 'H', .Subcategoria = 5}});
    o.Palabra("sing", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 1, .Numero = 2}});
    o.Confirmar(0, 'A', 0);
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 1;
    if (c.guardado) GuardarPuntoDeControl(e, 1);
    e->FinDeFraseNominal = 3;
    e->LongitudDeCoordinacion = 3;
    e->PredicadoTrasFrase = 1;
    e->VerboPredicado = 4;
    e->InicioDeRanuraDeSujeto[6] = 1;
    TFraseNominal f;
    int32_t rango = 1;
    f.MejorRango = &rango;
    f.Exploracion = 4;
    EXPECT_EQ(RefinarFinDeFraseNominal(nullptr, e, f, TEntradaDeRefinado::kCierre), c.respuesta)
        << c.adjetivo << c.guardado;
    EXPECT_EQ(e->PalabraActual, c.actual) << c.adjetivo << c.guardado;
    EXPECT_EQ(e->ReinicioDeClausula, c.guardado ? 1 : 0);
    EXPECT_EQ(e->LongitudDeCoordinacion, c.guardado ? 3 : 0) << "the coordination is settled";
  }
}

// "the fact he left is clear": an abstract noun before a subject and its
// verb that is no predicate of the noun ends at once as the subject of the
// linking verb further on; a noun of another kind goes on with the scan.
TEST(NounPhraseExtent, AnAbstractNounBeforeAClauseIsTheSubjectOfTheLinkingVerb) {
  for (uint8_t sub : {3, 1}) {
    OracionDePrueba o;
    o.Palabra("fact", {{.Letra = 'H', .Subcategoria = sub, .Numero = 1}});
    o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1, .Numero = 1,
                      .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 1; }}});
    o.Palabra("left", {{.Letra = 'K', .Subcategoria = 9, .Tiempo = 3, .Persona = 3}});
    o.Palabra("is", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 1, .Persona = 3, .Numero = 1,
                      .Ingles = "be"}});
    o.Palabra("clear", {{.Letra = 'A', .Subcategoria = 1}});
    TRegGlobalIng* e = o.Estado();
    const bool abstracto = sub == 3;
    EXPECT_EQ(Explorar(e, 0), std::make_pair(abstracto ? 1 : 0, 0)) << int(sub);
    EXPECT_EQ(e->SujetoPendiente, abstracto ? 1 : 0);
    EXPECT_EQ(e->VerboCopulativo, abstracto ? 2 : -1);
    EXPECT_EQ(e->FinDeClausulaRegistrado, abstracto ? -3 : -1);
  }
}

// "boys girls run races": while a coordination may reopen the subject, a noun
// and the verb that agrees with it early in the scan record the verb as the
// predicate's; without the flag the scan goes on.
TEST(NounPhraseExtent, AReopenedSubjectStopsBeforeANounAndItsVerb) {
  for (int32_t reapertura : {1, 0}) {
    OracionDePrueba o;
    o.Palabra("boys", {{.Letra = 'H', .Numero = 2}});
    o.Palabra("girls", {{.Letra = 'H', .Numero = 2,
                         .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 2; }}});
    o.Palabra("run", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 1, .Numero = 2},
                      {.Letra = 'H', .NivelDeUso = 5, .Numero = 1}});
    o.Palabra("races", {{.Letra = 'H', .Numero = 2}});
    TRegGlobalIng* e = o.Estado();
    e->MarcaDeReapertura = reapertura;
    const bool predicado = reapertura != 0;
    EXPECT_EQ(Explorar(e, 0) == std::make_pair(4, 1), predicado) << reapertura;
    EXPECT_EQ(e->VerboPredicado, predicado ? 2 : -1) << reapertura;
  }
}

// "made the boy paint the house", "made the boy feel": the verb after a
// causative verb's object is kept as the object's verb pattern, with its
// complement, or without one when it is above the common subcategories and
// fits the object; a common verb with nothing after it is not.
TEST(NounPhraseExtent, TheVerbAfterACausativeObjectIsKeptAsItsPattern) {
  const struct {
    const char* verbo;
    uint8_t sub;
    bool complemento, patron;
  } casos[] = {{"paint", 1, true, true}, {"feel", 5, false, true}, {"sleep", 1, false, false}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("made", {{.Letra = 'K', .Tiempo = 3, .Ingles = "make"}});
    o.Palabra("boy", {{.Letra = 'H', .Numero = 1}});
    o.Palabra(c.verbo, {{.Letra = 'K', .Subcategoria = c.sub, .Tiempo = 1}});
    if (c.complemento) o.Palabra("house", {{.Letra = 'H', .Numero = 1}});
    o.Palabra(".", {{.Letra = ','}});
    o.Confirmar(0, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 0;
    EXPECT_EQ(Explorar(e, 1), std::make_pair(c.patron ? 1 : 0, 1)) << c.verbo;
    EXPECT_EQ(e->PatronVerbalTrasFrase, c.patron ? 1 : 0) << c.verbo;
  }
}

// "made the boy always paint Sundays": after a run longer than its verb, a
// time noun heading the phrase that follows is marked free to move and the
// run is not kept as the object's verb pattern; after a one-word run the
// time noun is no object and stays unmarked, and another noun after a longer
// run is the object of the kept pattern.
TEST(NounPhraseExtent, ATimeNounAfterALongerRunOfTheCausativeObjectMayMove) {
  const struct {
    bool adverbio, tiempo;
    uint8_t patron;
    bool marca;
  } casos[] = {{true, true, 0, true}, {false, true, 0, false}, {true, false, 1, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.adverbio) + std::to_string(c.tiempo));
    OracionDePrueba o;
    o.Palabra("made", {{.Letra = 'K', .Tiempo = 3, .Ingles = "make"}});
    o.Palabra("boy", {{.Letra = 'H', .Numero = 1}});
    if (c.adverbio) o.Palabra("always", {{.Letra = 'C', .Subcategoria = 3}});
    o.Palabra("paint", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 1}});
    o.Palabra(c.tiempo ? "Sundays" : "houses",
              {{.Letra = 'H', .Numero = 2,
                .Ajustar = [&c](TRegAcepcion& r) { r.TipoPlural = c.tiempo ? 3 : 0; }}});
    o.Palabra(".", {{.Letra = ','}});
    o.Confirmar(0, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 0;
    Explorar(e, 1);
    EXPECT_EQ(e->FinDeFraseNominal, 1);
    EXPECT_EQ(e->PatronVerbalTrasFrase, c.patron);
    EXPECT_EQ(o.Sentido(c.adverbio ? 4 : 3, 0).MarcaDeOrden == 1, c.marca);
  }
}

// "made school garden plants grow": a word after the object that is also a
// noun, followed by a noun with a verb of its own, is no infinitive of the
// object; a causative verb after that noun, or a relative word before the
// main verb, leaves it the infinitive.
TEST(NounPhraseExtent, ANounAndItsVerbAfterTheRunMakeTheRunsVerbANoun) {
  const struct {
    uint8_t atributo;
    bool relativo;
    bool infinitivo;
  } casos[] = {{0, false, false}, {6, false, true}, {0, true, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.atributo) + std::to_string(c.relativo));
    OracionDePrueba o;
    o.Palabra("made", {{.Letra = 'K', .Tiempo = 3, .Ingles = "make"}});
    o.Palabra("school", {{.Letra = 'H', .Numero = 1}});
    o.Palabra("garden", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 1}, {.Letra = 'H', .Numero = 1}});
    o.Palabra("plants", {{.Letra = 'H', .Numero = 2}});
    o.Palabra("grow", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 1,
                        .Ajustar = [&c](TRegAcepcion& r) { r.AtributoIngles2 = c.atributo; }}});
    o.Palabra(".", {{.Letra = ','}});
    o.Confirmar(0, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 0;
    e->SujetoPendiente = c.relativo ? 1 : 0;
    Explorar(e, 1);
    EXPECT_EQ(e->FinDeFraseNominal == 1 && e->PatronVerbalTrasFrase == 1, c.infinitivo);
  }
}

// A word after the phrase that can be a plural noun, a verb of the common
// subcategories and an adverb, before a noun: its reading as the verb with
// that noun as object ends the phrase (5) before its adverb reading is tried.
TEST(NounPhraseExtent, ANounAndVerbAfterThePhraseComesBeforeItsAdverbReading) {
  OracionDePrueba o;
  o.Palabra("bank", {{.Letra = 'H'}});
  o.Palabra("loans", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 1},
                      {.Letra = 'H', .Numero = 2},
                      {.Letra = 'C', .Subcategoria = 3}});
  o.Palabra("money", {{.Letra = 'H'}});
  EXPECT_EQ(Explorar(o.Estado(), 0), std::make_pair(5, 0));
  EXPECT_EQ(o.Estado()->PredicadoTrasFrase, 0);
}

// "the news reports that he left ...": a phrase whose last word could be
// the verb of the word before keeps it when a clause with its own subject
// follows (its conjunction read as one, its verb recorded); before an adverb
// and a full stop, or before a comma and a clause ("the dog runs, we stay"),
// the last word is trimmed off as the verb.
TEST(NounPhraseEnd, AClauseOfItsOwnAfterThePhraseKeepsItsLastNoun) {
  enum class Tras { kQue, kComa, kAdverbio };
  struct Caso {
    Tras tras;
    int32_t fin;
    int32_t verbo;
    char letraTras;
  };
  for (const Caso& caso : {Caso{Tras::kQue, 1, 4, 'B'}, Caso{Tras::kComa, 0, 4, kLetraAbierta},
                           Caso{Tras::kAdverbio, 0, -1, kLetraAbierta}}) {
    OracionDePrueba o;
    o.Palabra("news", {{.Letra = 'H', .Numero = 1,
                        .Ajustar = [](TRegAcepcion& r) { ConNumero(r, 1); }}});
    o.Palabra("reports", {{.Letra = 'H', .Numero = 2, .Ajustar = [](TRegAcepcion& r) { ConNumero(r, 2); }},
                          {.Letra = 'K', .Subcategoria = 1, .Tiempo = 1, .Persona = 3, .Numero = 1}});
    if (caso.tras == Tras::kAdverbio) {
      o.Palabra("here", {{.Letra = 'C', .Subcategoria = 1}});
    } else {
      if (caso.tras == Tras::kQue) {
        o.Palabra("that", {{.Letra = 'B', .Subcategoria = 2}});
      } else {
        o.Palabra(",", {{.Letra = ','}});
      }
      o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1, .Numero = 1,
                        .Ajustar = [](TRegAcepcion& r) { ConNumero(r, 1); }}});
      o.Palabra("left", {{.Letra = 'K', .Subcategoria = 9, .Tiempo = 3, .Persona = 3}});
    }
    o.Palabra(".", {{.Letra = ','}});
    TRegGlobalIng* e = o.Estado();
    const auto [r, fin, nucleo] = Refinar(e, 0, 2);
    const int n = static_cast<int>(caso.tras);
    EXPECT_EQ(r, kFraseCerrada) << n;
    EXPECT_EQ(fin, caso.fin) << n;
    EXPECT_EQ(nucleo, fin) << n;
    EXPECT_EQ(e->PosicionVerbalDeFrase, caso.verbo) << n;
    EXPECT_EQ(e->LetraLexica[2], caso.letraTras) << n;
  }
}

// Under a degree construction a noun and its verb before another noun end
// the phrase before them ("so many dog cats eat fish that ..."); in clause
// mode 1 a word that can be an adjective with no noun after it ends it.
TEST(NounPhraseExtent, ADegreeConstructionOrAClauseModeEndsThePhrase) {
  using P = std::pair<int32_t, int32_t>;
  for (uint8_t grado : {1, 0}) {
    OracionDePrueba o;
    o.Palabra("dog", {{.Letra = 'H', .Numero = 1}});
    o.Palabra("cats", {{.Letra = 'H', .Numero = 2, .Ajustar = [](TRegAcepcion& r) { ConNumero(r, 2); }}});
    o.Palabra("eat", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 1, .Numero = 2},
                      {.Letra = 'H', .Numero = 1}});
    o.Palabra("fish", {{.Letra = 'H', .Numero = 1}});
    o.Estado()->ConstruccionDeGrado = grado;
    const P r = Explorar(o.Estado(), 0);
    EXPECT_EQ(r == P(5, 1), grado == 1) << int(grado) << " " << r.first << " " << r.second;
  }
  for (uint8_t modo : {1, 0}) {
    OracionDePrueba o;
    o.Palabra("man", {{.Letra = 'H', .Numero = 1}});
    o.Palabra("happy", {{.Letra = 'A', .Subcategoria = 1}, {.Letra = 'H', .NivelDeUso = 5}});
    o.Palabra(".", {{.Letra = ','}});
    o.Estado()->ModoDeClausula = modo;
    EXPECT_EQ(Explorar(o.Estado(), 0), modo == 1 ? P(1, 0) : P(0, 1)) << int(modo);
  }
}

// "saw the boy scout swim": the object of a verb that takes an object and an
// infinitive runs on until a word that reads as its verb; that word spends
// the flag, a plain noun leaves it for the next word and skips the noun's own
// tests (so "near" with its complement does not end the object).
TEST(NounPhraseExtent, TheObjectOfAnObjectAndInfinitiveVerbRunsToItsVerb) {
  using P = std::pair<int32_t, int32_t>;
  const struct {
    std::vector<AcepcionDePrueba> siguiente;
    uint8_t bandera;
  } casos[] = {
      {{{.Letra = 'K', .Subcategoria = 1, .Tiempo = 1, .Persona = 3, .Numero = 1}}, 0},
      {{{.Letra = 'H'}}, 1},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("boy", {{.Letra = 'H', .Numero = 1}});
    o.Palabra("scout", {{.Letra = 'H', .Numero = 1}});
    o.Palabra("swim", c.siguiente);
    o.Palabra(".", {{.Letra = ','}});
    o.Estado()->ObjetoEInfinitivo = 1;
    Explorar(o.Estado(), 0);
    EXPECT_EQ(o.Estado()->ObjetoEInfinitivo, c.bandera);
  }
  for (uint8_t bandera : {1, 0}) {
    OracionDePrueba o;
    o.Palabra("house", {{.Letra = 'H'}});
    o.Palabra("near", {{.Letra = 'H'}, {.Letra = 'G'}});
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("river", {{.Letra = 'H'}});
    o.Estado()->ObjetoEInfinitivo = bandera;
    EXPECT_EQ(Explorar(o.Estado(), 0) == P(1, 0), bandera == 0) << "object flag " << int(bandera);
  }
}

// What follows a noun announces a complement: a preposition with its
// complement, or a second noun that takes a complement of its own after a
// first one, whose position is kept.
TEST(NounPhraseExtent, ANounsComplementIsAnnounced) {
  {
    OracionDePrueba o;
    o.Palabra("house", {{.Letra = 'H'}});
    o.Palabra("near", {{.Letra = 'H'}, {.Letra = 'G'}});
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("river", {{.Letra = 'H'}});
    Explorar(o.Estado(), 0);
    EXPECT_EQ(o.Estado()->ComplementoNominal, 1);
  }
  const struct {
    uint8_t complemento1, complemento2;
    int32_t primera;
    uint8_t sigue;
  } casos[] = {{11, 11, 1, 1}, {0, 11, 2, 0}, {0, 0, -1, 0}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("price", {{.Letra = 'H'}});
    o.Palabra("rise", {{.Letra = 'H', .Complemento = c.complemento1}});
    o.Palabra("fear", {{.Letra = 'H', .Complemento = c.complemento2}});
    o.Palabra(".", {{.Letra = ','}});
    Explorar(o.Estado(), 0);
    EXPECT_EQ(o.Estado()->ComplementoDeNombre, c.primera) << int(c.complemento1) << int(c.complemento2);
    EXPECT_EQ(o.Estado()->ComplementoNominal, c.sigue) << int(c.complemento1) << int(c.complemento2);
  }
}

// A subject of its own after the phrase's last noun, or at it, ends the
// phrase before that subject ("the dog food John buys", "the book John
// wrote"); a common noun that the phrase can take in as one more noun of its
// compound starts none ("the staff union meets", "dog food cats eat").
TEST(NounPhraseExtent, ASubjectOfItsOwnEndsThePhraseButACompoundStaysWhole) {
  const AcepcionDePrueba comun{.Letra = 'H', .Subcategoria = 1, .Persona = 3, .Numero = 1,
                               .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 1; }};
  const AcepcionDePrueba propio{.Letra = 'H', .Subcategoria = 5, .Persona = 3, .Numero = 1,
                                .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 1; }};
  const AcepcionDePrueba verbo{.Letra = 'K', .Subcategoria = 11, .Tiempo = 3, .Persona = 3};
  const struct {
    const char* caso;
    std::vector<std::pair<std::string, AcepcionDePrueba>> palabras;
    int32_t fin;  // -1: the phrase is not ended before a subject
  } casos[] = {
      {"dog food John buys", {{"dog", comun}, {"food", comun}, {"John", propio}, {"bought", verbo}}, 1},
      {"book John wrote", {{"book", comun}, {"John", propio}, {"wrote", verbo}}, 0},
      {"book John Smith wrote",
       {{"book", comun}, {"John", propio}, {"Smith", propio}, {"wrote", verbo}}, 0},
      {"staff union met", {{"staff", comun}, {"union", comun}, {"met", verbo}}, -1},
      {"city council workers struck",
       {{"city", comun}, {"council", comun}, {"workers", comun}, {"struck", verbo}}, -1},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    for (const auto& [token, acepcion] : c.palabras) o.Palabra(token, {acepcion});
    o.Palabra(".", {{.Letra = ','}});
    TRegGlobalIng* e = o.Estado();
    const auto [r, fin] = Explorar(e, 0);
    const bool cerrada = r == 1 && e->ClaseDeContinuacion == 1;
    EXPECT_EQ(cerrada, c.fin >= 0) << c.caso << " " << r << " " << fin;
    if (c.fin >= 0) {
      EXPECT_EQ(fin, c.fin) << c.caso;
      EXPECT_EQ(e->SujetoEsperado, 1) << c.caso;
    }
  }
}

// "the cake I made is good": a pronoun subject, which is no noun, ends the
// phrase at its last noun when its verb can take an object, has none, and the
// phrase's own verb follows (or, after the main verb, the clause ends); so does
// a subject that starts with an article ("I know the man the woman loves").
TEST(NounPhraseExtent, APronounSubjectWhoseVerbLacksItsObjectEndsThePhrase) {
  const AcepcionDePrueba is{.Letra = 'K', .Subcategoria = 6, .Tiempo = 1, .Persona = 3,
                            .Numero = 1, .Ingles = "be"};
  const struct {
    const char* caso;
    uint8_t subcategoria;  // of "made": 1 transitive, 11 intransitive
    std::vector<std::pair<std::string, AcepcionDePrueba>> despues;
    int32_t verboPrincipal;
    bool cerrada;
    bool articulo = false;  // "the woman" for "I"
  } casos[] = {
      {"cake I made is good", 1, {{"is", is}, {"good", {.Letra = 'A', .Subcategoria = 10}}}, -1, true},
      {"cake I made bread", 1, {{"bread", {.Letra = 'H'}}}, -1, false},
      {"cake I slept is good", 11, {{"is", is}, {"good", {.Letra = 'A', .Subcategoria = 10}}}, -1, false},
      {"ate | cake I made", 1, {}, 0, true},
      {"cake I made (sentence start)", 1, {}, -1, false},
      {"knew | man the woman loved", 1, {}, 0, true, true},
      {"knew | man the woman slept", 11, {}, 0, false, true},
      {"man the woman loved is good", 1, {{"is", is}, {"good", {.Letra = 'A', .Subcategoria = 10}}}, -1, true, true},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    if (c.verboPrincipal >= 0) o.Palabra("ate", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 3}});
    o.Palabra("cake", {{.Letra = 'H'}});
    if (c.articulo) {
      o.Palabra("the", {{.Letra = 'I', .Subcategoria = 1}});
      o.Palabra("woman", {{.Letra = 'H', .Subcategoria = 5}});
    } else {
      o.Palabra("I", {{.Letra = 'F', .Subcategoria = 1, .Ingles = "I"}});
    }
    o.Palabra("made", {{.Letra = 'K', .Subcategoria = c.subcategoria, .Tiempo = 3}});
    for (const auto& [token, acepcion] : c.despues) o.Palabra(token, {acepcion});
    TRegGlobalIng* e = o.Estado();
    if (c.verboPrincipal >= 0) o.Confirmar(0, 'K', 0);
    e->VerboDeClausula = c.verboPrincipal;
    const int32_t actual = c.verboPrincipal + 1;
    const auto [r, fin] = Explorar(e, actual);
    EXPECT_EQ(r == 1 && e->ClaseDeContinuacion == 1, c.cerrada) << c.caso << " " << r;
    EXPECT_EQ(fin, actual) << c.caso;
  }
}

// "the book John wrote is good": a proper noun that starts a subject of its
// own, whose verb can take an object, has none and is followed by the
// phrase's own verb group, ends the phrase before it; the noun-and-verb test
// would have read "John wrote" as the phrase's predicate.
TEST(NounPhraseExtent, AProperNounSubjectBeforeThePhrasesVerbEndsThePhrase) {
  OracionDePrueba o;
  o.Palabra("book", {{.Letra = 'H', .Subcategoria = 1, .Persona = 3, .Numero = 1,
                      .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 1; }}});
  o.Palabra("John", {{.Letra = 'H', .Subcategoria = 5, .Persona = 3, .Numero = 1,
                      .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 1; }}});
  o.Palabra("wrote", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 3, .Persona = 3}});
  o.Palabra("is", {{.Letra = 'K', .Subcategoria = 6, .Tiempo = 1, .Persona = 3, .Numero = 1,
                    .Ingles = "be"}});
  o.Palabra("good", {{.Letra = 'A', .Subcategoria = 10}});
  o.Palabra(".", {{.Letra = ','}});
  TRegGlobalIng* e = o.Estado();
  const auto [r, fin] = Explorar(e, 0);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(fin, 0);
  EXPECT_EQ(e->ClaseDeContinuacion, 1);
  EXPECT_EQ(e->SujetoEsperado, 1);
  EXPECT_EQ(e->VerboPredicado, -1);
}

// "the food cats like tastes good": a noun and its verb after the phrase's
// noun, with a verb group after them that fits the phrase as subject, record
// the predicate and hand the end to the refinement; a verb group that does
// not fit the phrase ("boys girls run races") leaves the scan going.
TEST(NounPhraseExtent, ANounAndItsVerbBeforeAVerbGroupOfThePhrase) {
  for (uint8_t numero : {1, 2}) {
    OracionDePrueba o;
    o.Palabra("food", {{.Letra = 'H', .Persona = 3, .Numero = 1,
                        .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 1; }}});
    o.Palabra("cats", {{.Letra = 'H', .Subcategoria = 6, .Persona = 6, .Numero = 2,
                        .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 2; }}});
    o.Palabra("like", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 1, .Numero = 2},
                       {.Letra = 'G', .NivelDeUso = 5}});
    o.Palabra("tastes", {{.Letra = 'K', .Subcategoria = 11, .Tiempo = 1, .Persona = 3, .Numero = numero},
                         {.Letra = 'H', .NivelDeUso = 5, .Numero = 2}});
    o.Palabra("good", {{.Letra = 'A', .Subcategoria = 1}});
    o.Palabra(".", {{.Letra = ','}});
    TRegGlobalIng* e = o.Estado();
    const bool concuerda = numero == 1;
    const auto r = Explorar(e, 0);
    EXPECT_EQ(r == std::make_pair(4, 1), concuerda) << int(numero) << " " << r.first << " " << r.second;
    EXPECT_EQ(e->VerboPredicado, concuerda ? 1 : -1) << int(numero);
  }
}

// "in the old garden, there grows a tree": after a phrase governed by a
// preposition, a comma, "there" and a verb that agrees with the phrase after
// it make that phrase the verb's subject; without the preposition the phrase
// may be the verb's own subject and the scan stops undecided at the comma.
TEST(NounPhraseExtent, ThereAndAVerbWithItsSubjectAfterAPrepositionalPhrase) {
  for (bool preposicion : {true, false}) {
    OracionDePrueba o;
    o.Palabra("in", {{.Letra = 'G'}});
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("old", {{.Letra = 'A', .Subcategoria = 1}, {.Letra = 'H', .NivelDeUso = 5}});
    o.Palabra("garden", {{.Letra = 'H', .Numero = 1}});
    o.Palabra(",", {{.Letra = ','}});
    o.Palabra("there", {{.Letra = 'C', .Subcategoria = 1}});
    o.Palabra("grows", {{.Letra = 'K', .Subcategoria = 11, .Tiempo = 1, .Persona = 3, .Numero = 1}});
    o.Palabra("a", {{.Letra = 'I'}});
    o.Palabra("tree", {{.Letra = 'H', .Persona = 3, .Numero = 1}});
    o.Palabra(".", {{.Letra = ','}});
    if (preposicion) o.Confirmar(0, 'G', 0);
    o.Confirmar(1, 'I', 0);
    TRegGlobalIng* e = o.Estado();
    const auto r = Explorar(e, 2);
    EXPECT_EQ(r, std::make_pair(preposicion ? 1 : 0, 3)) << preposicion;
    EXPECT_EQ(e->PosicionVerbalDeFrase, preposicion ? 6 : -1) << preposicion;
    EXPECT_EQ(e->SujetoTrasVerbo, preposicion ? 1 : 0) << preposicion;
  }
}

// "near the water tanks .": after a preposition, a last word that could be a
// verb but takes no subject after it leaves the phrase settled where the
// scan stops; an ordinary phrase stops undecided for the refinement.
TEST(NounPhraseExtent, APrepositionalPhraseWhoseVerbTookNoSubjectIsSettled) {
  for (bool preposicion : {true, false}) {
    OracionDePrueba o;
    o.Palabra("near", {{.Letra = 'G'}});
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("water", {{.Letra = 'H', .Numero = 1}});
    o.Palabra("tanks", {{.Letra = 'H', .Numero = 2},
                        {.Letra = 'K', .Subcategoria = 1, .Tiempo = 1, .Persona = 3, .Numero = 1}});
    o.Palabra(".", {{.Letra = ','}});
    if (preposicion) o.Confirmar(0, 'G', 0);
    o.Confirmar(1, 'I', 0);
    EXPECT_EQ(Explorar(o.Estado(), 2), std::make_pair(preposicion ? 1 : 0, 3)) << preposicion;
  }
}

TEST(NounPhraseExtent, HowManyAgreesWithAMasculinePluralNoun) {
  const struct {
    uint8_t genero, numero;
    const char* adverbio;
  } casos[] = {{1, 2, "cu\xe1ntos"}, {2, 2, "cu\xe1ntas"}, {1, 1, "cu\xe1ntas"}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("how many", {{.Letra = 'C', .Traduccion = "cu\xe1ntas", .Subcategoria = 5}});
    o.Palabra("books", {{.Letra = 'H', .Genero = c.genero, .Numero = c.numero}});
    o.Palabra("do", {{.Letra = 'K', .Tiempo = 1, .Ingles = "do"}});
    o.Palabra("you", {{.Letra = 'F'}});
    o.Palabra("have", {{.Letra = 'K'}});
    o.Confirmar(0, 'C', 0);
    o.Estado()->OrdenInvertido = 1;
    EXPECT_EQ(Explorar(o.Estado(), 1, 0), (std::pair<int32_t, int32_t>(1, 1)));
    EXPECT_STREQ(TextoDe(o.Sentido(0, 0).Traduccion), c.adverbio) << int(c.genero) << int(c.numero);
  }
}

// The head by proper-noun rank, through the real scanner and refinement.
TEST_F(NounPhrase, AProperNounInThePhraseChoosesTheHead) {
  {  // "river Thames": the common noun before the name is the head.
    OracionDePrueba o;
    o.Palabra("river", {{.Letra = 'H', .Traduccion = "r\xedo", .Genero = 1, .Numero = 1}});
    o.Palabra("Thames", {{.Letra = 'H', .Traduccion = "T\xe1mesis", .Subcategoria = 4,
                          .Genero = 2, .Numero = 1}});
    o.Estado()->PalabraActual = 0;
    Arbol(o.Estado());
    EXPECT_EQ(o.Estado()->GeneroPendiente, 1);
    EXPECT_EQ(o.Estado()->FinDeFraseNominal, 1);
  }
  {  // "Mary Smith rose": the phrase ends at the name before a past verb.
    OracionDePrueba o;
    o.Palabra("Mary", {{.Letra = 'H', .Subcategoria = 5, .Genero = 2, .Numero = 1}});
    o.Palabra("Smith", {{.Letra = 'H', .Subcategoria = 5, .Genero = 3, .Numero = 1}});
    o.Palabra("rose", {{.Letra = 'H', .Traduccion = "rosa"}, {.Letra = 'K', .Tiempo = 3}});
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 0;
    uint8_t a = 0;
    int32_t rango = 3;
    ResolverFraseNominal(nullptr, e, 0, a, 0, rango);
    EXPECT_EQ(e->FinDeFraseNominal, 1);
    EXPECT_NE(e->LetrasAsignadas[2], 'H') << "rose is left for the verb";
    EXPECT_EQ(e->GeneroPendiente, 2) << "Mary is the head";
  }
}

TEST_F(NounPhrase, APossessivePronounAfterThePhraseIsCommittedWithIt) {
  OracionDePrueba o;
  o.Palabra("he", {{.Letra = 'F'}});
  o.Palabra("is", {{.Letra = 'K', .Tiempo = 1}});
  o.Palabra("friend", {{.Letra = 'H', .Traduccion = "amigo"}});
  o.Palabra("of his", {{.Letra = 'F', .Traduccion = "suyo", .Subcategoria = 3,
                        .Ingles = "of his"}});
  o.Palabra(".", {{.Letra = ','}});
  TRegGlobalIng* e = TrasSujetoYVerbo(o);
  e->SujetoDeClausula = 1;
  e->FinDeFraseNominal = 2;
  TransferirFraseNominal(nullptr, e, 0);
  EXPECT_EQ(e->LetrasAsignadas[3], 'F');
  EXPECT_EQ(e->NivelesDeClausula[e->ProfundidadDeClausula].MarcoDeClausula.Tipo, 7);
}

// "when reading the book, she saw John": the phrase that ends before the
// subject of the next clause starts that clause again once; the object of
// its verb is a later phrase and keeps the verb that awaits a personal "a".
TEST_F(NounPhrase, APhraseEndedBeforeASubjectRestartsTheClauseOnlyOnce) {
  Fijar(0);
  OracionDePrueba o;
  o.Palabra("book", {{.Letra = 'H', .Subcategoria = 1, .Numero = 1}});
  o.Palabra(",", {{.Letra = ','}});
  o.Palabra("she", {{.Letra = 'F', .Subcategoria = 1}});
  o.Palabra("saw", {{.Letra = 'K', .Traduccion = "ver", .Subcategoria = 1, .Tiempo = 3}});
  o.Palabra("John", {{.Letra = 'H', .Subcategoria = 5, .Numero = 1}});
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = 0;
  e->ClaseDeContinuacion = 1;
  Arbol(e);
  ASSERT_EQ(e->LetrasAsignadas[1], ',');
  o.Confirmar(2, 'F', 0);
  o.Confirmar(3, 'K', 0);
  e->VerboDeClausula = 3;
  e->PalabraActual = 4;
  Fijar(4);
  Arbol(e);
  ASSERT_EQ(e->LetrasAsignadas[4], 'H');
  ASSERT_GE(e->PosicionThenMaybeNeither, 0) << "the verb is no longer awaiting its object";
  EXPECT_EQ(e->VerbosDeObjeto[e->PosicionThenMaybeNeither], 3);
}

// "will the children go": after the subject of an inverted clause the verb
// that agrees with it is committed with the phrase's last word and the
// complement starter takes over; otherwise the complement dispatcher does.
TEST_F(NounPhrase, TheVerbOfAnInvertedClauseIsCommittedAfterItsSubject) {
  for (uint8_t auxiliar : {3, 0}) {
    OracionDePrueba o;
    o.Palabra("will", {{.Letra = 'K', .Tiempo = 4}});
    o.Palabra("children", {{.Letra = 'H', .Numero = 2,
                            .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 2; }}});
    o.Palabra("go", {{.Letra = 'K', .Tiempo = 1}});
    o.Confirmar(0, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 1;
    e->SujetoDeClausula = 1;  // the tree, not the predicate step, closes the subject
    e->OrdenInvertido = 1;
    e->ModoDeVerboAuxiliar = auxiliar;
    e->FinDeFraseNominal = 1;
    TransferirFraseNominal(nullptr, e, 0);
    EXPECT_EQ(e->LetrasAsignadas[2], 'K');
    EXPECT_EQ(e->VerboDeClausula, 2);
    EXPECT_EQ(e->EstadoDeVerbo, auxiliar == 3 ? 3 : 0) << "the complement starter ran";
  }
}

// "we let him dogs they run": the object of an object-and-infinitive verb
// is done with; a subject right after the phrase takes the clause back from
// the one already found, which then follows its verb.
TEST_F(NounPhrase, ASubjectAfterTheObjectOfAnObjectAndInfinitiveVerbFollowsItsVerb) {
  for (bool sujetoTras : {true, false}) {
    Fijar(3);
    OracionDePrueba o;
    o.Palabra("we", {{.Letra = 'F', .Subcategoria = 1}});
    o.Palabra("let", {{.Letra = 'K', .Tiempo = 1}});
    o.Palabra("him", {{.Letra = 'F', .Subcategoria = 2}});
    o.Palabra("dogs", {{.Letra = 'H', .Numero = 2}});
    if (sujetoTras) {
      o.Palabra("they", {{.Letra = 'F', .Subcategoria = 1, .Numero = 2}});
    } else {
      o.Palabra("quickly", {{.Letra = 'C', .Subcategoria = 3}});
    }
    o.Palabra("run", {{.Letra = 'K', .Tiempo = 1, .Numero = 2}});
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    o.Confirmar(2, 'F', 0);
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 3;
    e->VerboDeClausula = 1;
    e->ObjetoEInfinitivo = 1;
    e->SujetoDeClausula = 1;
    e->SiguienteAlSujeto = 1;
    TransferirFraseNominal(nullptr, e, 0);
    SCOPED_TRACE(sujetoTras ? "a subject after the phrase" : "an adverb after the phrase");
    EXPECT_EQ(e->ObjetoEInfinitivo, 0);
    EXPECT_EQ(e->ObjetoEInfinitivoHecho, 1);
    EXPECT_EQ(e->SujetoTrasVerbo, sujetoTras ? 1 : 0);
    EXPECT_EQ(e->SiguienteAlSujeto, sujetoTras ? -1 : 1);
    SustituirReglasDeFraseNominal(nullptr);
  }
}

// "John's best": an adjective after "'s" with no phrase after it heads the
// phrase as a noun added from it.
TEST_F(NounPhrase, APossessiveBeforeBestGivesBestANounReading) {
  OracionDePrueba o;
  o.Palabra("John", {{.Letra = 'H', .Subcategoria = 5}});
  o.Palabra("'s", {{.Letra = 'F', .Ingles = "'s"}});
  o.Palabra("best", {{.Letra = 'A', .Traduccion = "mejor", .Subcategoria = 1, .Ingles = "best"}});
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = 0;
  const int32_t antes = ContarAcepciones(e, 2);
  EXPECT_EQ(TransferirFraseNominal(nullptr, e, 0), 7);
  ASSERT_EQ(ContarAcepciones(e, 2), antes + 1);
  EXPECT_EQ(o.Sentido(2, antes).Categoria, 'H' - 'A');
  EXPECT_EQ(o.Sentido(2, antes).Numero, 1);
}

TEST(NounPhraseTransfer, CommaOrConjunctionInRange) {
  OracionDePrueba o;
  o.Palabra("a", {{.Letra = 'H'}});
  o.Palabra(",", {{.Letra = ','}});
  o.Palabra("b", {{.Letra = 'H'}});
  o.Palabra("and", {{.Letra = 'B', .Subcategoria = 1}});
  o.Palabra("or", {{.Letra = 'B', .Subcategoria = 2}});
  for (int32_t k = 0; k < 5; ++k) o.Confirmar(k, k == 1 ? ',' : k >= 3 ? 'B' : 'H', 0);
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(HayComaOConjuncionEnRango(e, 0, 2));
  EXPECT_FALSE(HayComaOConjuncionEnRango(e, 2, 2));
  EXPECT_TRUE(HayComaOConjuncionEnRango(e, 3, 4));
  EXPECT_FALSE(HayComaOConjuncionEnRango(e, 4, 4)) << "a disjunctive conjunction";
  EXPECT_FALSE(HayComaOConjuncionEnRango(e, 2, 0));
}

// "made the garden hose leak": a concrete noun before a run word that is also
// a noun and reads no better as a verb makes a compound with it, so the run
// is no infinitive of the object; a verb reading ranked first, or an object
// that is no concrete noun, leaves the run the object's infinitive.
TEST(NounPhraseExtent, AConcreteNounBeforeANounReadingOfTheRunMakesACompound) {
  const struct {
    uint8_t subObjeto;
    uint8_t rangoVerbo;
    bool infinitivo;
  } casos[] = {{1, 2, false}, {1, 0, true}, {2, 2, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.subObjeto) + std::to_string(c.rangoVerbo));
    OracionDePrueba o;
    o.Palabra("made", {{.Letra = 'K', .Tiempo = 3, .Ingles = "make"}});
    o.Palabra("garden", {{.Letra = 'H', .Subcategoria = c.subObjeto, .Numero = 1}});
    o.Palabra("hose", {{.Letra = 'K', .Subcategoria = 1, .NivelDeUso = c.rangoVerbo, .Tiempo = 1},
                       {.Letra = 'H', .Subcategoria = 1, .NivelDeUso = 1, .Numero = 1}});
    o.Palabra("water", {{.Letra = 'H', .Numero = 1}});
    o.Palabra(".", {{.Letra = ','}});
    o.Confirmar(0, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 0;
    Explorar(e, 1);
    EXPECT_EQ(e->FinDeFraseNominal == 1 && e->PatronVerbalTrasFrase == 1, c.infinitivo);
  }
}

// "the man's running": the "'s" before a gerund gets the senses of "is"; a
// noun after the gerund makes it that noun's participle ("the man's running
// shoes") unless the gerund is a verb that takes the noun as its object ("the
// man's eating apples").
TEST(NounPhraseExtent, ApostropheSBeforeAGerundIsIsUnlessTheGerundQualifiesANoun) {
  prueba::DiccionarioDePrueba dic(prueba::DiccionarioDePrueba::Empaquetado());
  ASSERT_TRUE(dic.Abierto());
  const struct {
    const char* gerundio;
    uint8_t sub;
    const char* nombre;
    bool is;
  } casos[] = {{"running", 11, nullptr, true},
               {"running", 11, "shoes", false},
               {"eating", 1, "apples", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.gerundio) + " " + (c.nombre ? c.nombre : ""));
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "el"}});
    o.Palabra("man", {{.Letra = 'H', .Traduccion = "hombre", .Subcategoria = 8, .Numero = 1}});
    o.Palabra("'s", {{.Letra = 'I', .Traduccion = "de", .Ingles = "'s"}});
    o.Palabra(c.gerundio, {{.Letra = 'K', .Subcategoria = c.sub, .Tiempo = 21,
                            .Ajustar = [](TRegAcepcion& r) { r.DeGerundio = 1; }}});
    if (c.nombre != nullptr) o.Palabra(c.nombre, {{.Letra = 'H', .Numero = 2}});
    o.Palabra(".", {{.Letra = ','}});
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 0;
    TFraseNominal f;
    int32_t rango = 1;
    f.MejorRango = &rango;
    BuscarFinDeFraseNominal(dic.Contexto(), e, f);
    EXPECT_EQ(AcepcionesDePalabra(e, 2)->Count > 1, c.is);
  }
}

// "he fixed the old car that he sold": a phrase of more than one word may take
// a complement of its own; after a communication verb a that-clause with its
// subject ("he told the old man that he left") is that verb's, not the phrase's.
TEST(NounPhraseEnd, APhraseMayTakeAComplementUnlessACommunicationVerbsClauseFollows) {
  for (const bool comunicacion : {false, true}) {
    SCOPED_TRACE(comunicacion);
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1, .Persona = 3}});
    o.Palabra(comunicacion ? "told" : "fixed",
              {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 3, .Ingles = comunicacion ? "tell" : "fix"}});
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("old", {{.Letra = 'A', .Subcategoria = 1}});
    o.Palabra(comunicacion ? "man" : "car", {{.Letra = 'H', .Subcategoria = 1, .Numero = 1}});
    o.Palabra("that", {{.Letra = 'B', .Subcategoria = 2, .Ingles = "that"}});
    o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1, .Persona = 3}});
    o.Palabra(comunicacion ? "left" : "sold", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 3, .Persona = 3}});
    o.Palabra(".", {{.Letra = '.'}});
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 2;
    e->VerboDeClausula = 1;
    e->FinDeFraseNominal = 4;
    e->LongitudDeFraseNominal = 3;
    TFraseNominal f;
    f.Exploracion = 5;
    RefinarFinDeFraseNominal(nullptr, e, f, TEntradaDeRefinado::kCierre);
    EXPECT_EQ(e->FraseConComplemento, comunicacion ? 0 : 1);
  }
}

}  // namespace
}  // namespace parlino

namespace parlino {
namespace {

// A collective that agrees in the plural but is singular in Spanish is not counted: after a
// plural number "people" takes its plural sense ("tres personas", not "tres gente"); with no
// number asked for, or a singular one, the first sense stays.
TEST(NounSenseByNumber, ACountedCollectiveTakesItsPluralSense) {
  for (const int32_t numero : {2, 1}) {
    prueba::OracionDePrueba o;
    o.Palabra("people", {{.Letra = 'H', .Traduccion = "gente", .Numero = 1,
                          .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 2; }},
                         {.Letra = 'H', .Traduccion = "personas", .Numero = 2,
                          .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 2; }}});
    int32_t acepcion = 0;
    ElegirAcepcionNominalConNumero(o.Estado(), 0, numero, acepcion);
    EXPECT_EQ(acepcion, numero == 2 ? 1 : 0) << numero;
  }
}

}  // namespace
}  // namespace parlino
