#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/MiTira.h"
#include "qtxpro/engine/core/CycleGuard.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SentenceContext.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/entry/EngineEntry.h"
#include "qtxpro/engine/entry/ParseTransferDriver.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;
using E = EstadoDelAnalisis;

// A rule table where every rule answers what the test scripts (0 once the
// script is used up) and every state entered is recorded. A hook may act on
// the state before a rule answers (commit words, set flags).
struct Guion {
  std::map<std::string, std::vector<int32_t>> respuestas;
  std::map<std::string, std::function<void(TRegGlobalIng*, int32_t llamada)>> antes;
  std::map<std::string, int32_t> llamadas;
  std::vector<std::pair<E, uint8_t>> estados;
  // The rule and call under watch, and how many states had been entered
  // when that call answered (0: never called).
  bool cierra = false;  // AnalizarThen closes the condition (true with nothing refused)
  std::string observada;
  int32_t llamadaObservada = 0;
  size_t disparo = 0;

  int32_t Responder(const std::string& regla, TRegGlobalIng* e) {
    const int32_t n = llamadas[regla]++;
    if (auto h = antes.find(regla); h != antes.end()) h->second(e, n);
    auto& lista = respuestas[regla];
    if (regla == observada && n == llamadaObservada) disparo = estados.size();
    return static_cast<size_t>(n) < lista.size() ? lista[n] : 0;
  }

  TReglasDelAnalisis Tabla() {
    TReglasDelAnalisis r;
    auto s = [this](const char* n) {
      return [this, n](TContexto*, TRegGlobalIng* e, auto&&...) { return Responder(n, e); };
    };
    auto b = [this](const char* n) {
      return [this, n](TContexto*, TRegGlobalIng* e, auto&&...) { return Responder(n, e) != 0; };
    };
    r.ClasificarVerboEnPalabra = s("ClasificarVerboEnPalabra");
    r.AnalizarNever = s("AnalizarNever");
    r.TraducirPreguntaWhat = s("TraducirPreguntaWhat");
    r.TraducirPreguntaQuienCual = s("TraducirPreguntaQuienCual");
    r.TraducirCondicionalInvertido = s("TraducirCondicionalInvertido");
    r.AnalizarVerboCausativo = s("AnalizarVerboCausativo");
    r.AnalizarThenMaybeNeither = s("AnalizarThenMaybeNeither");
    r.ClasificarComplementoVerbal = s("ClasificarComplementoVerbal");
    r.AnalizarAdverbiosDeGrado = s("AnalizarAdverbiosDeGrado");
    r.TraducirComplementoInfinitivo = s("TraducirComplementoInfinitivo");
    r.TraducirComplementoVerbal = s("TraducirComplementoVerbal");
    r.TraducirThereIs = s("TraducirThereIs");
    r.ClasificarClausula = s("ClasificarClausula");
    r.AnalizarTheySelfTanto = s("AnalizarTheySelfTanto");
    r.ConsumirPronombresObjeto = b("ConsumirPronombresObjeto");
    r.TraducirUnicoMismo = s("TraducirUnicoMismo");
    r.ExpandirExpresionDividida = b("ExpandirExpresionDividida");
    r.TraducirGoodFirstMuch = s("TraducirGoodFirstMuch");
    r.ClasificarComparativoPosesivo = s("ClasificarComparativoPosesivo");
    r.TransferirFraseNominal = s("TransferirFraseNominal");
    r.TraducirSoSuchThat = s("TraducirSoSuchThat");
    r.EsInversionConAdverbio = b("EsInversionConAdverbio");
    r.AplicarReglasThatWhichEverything = s("AplicarReglasThatWhichEverything");
    r.AnalizarRelativos = s("AnalizarRelativos");
    r.AnalizarPronombreRelativo = s("AnalizarPronombreRelativo");
    r.TerminarClausula = [this](TContexto*, TRegGlobalIng* e, TTira&) {
      Responder("TerminarClausula", e);
    };
    r.AnalizarRelativoOInterrogativo = s("AnalizarRelativoOInterrogativo");
    r.TraducirNeitherEitherThen = s("TraducirNeitherEitherThen");
    r.TraducirHaveTener = s("TraducirHaveTener");
    r.BuscarExpresionVerbal = s("BuscarExpresionVerbal");
    r.ClasificarConstruccionEnPalabra = s("ClasificarConstruccionEnPalabra");
    r.ColocarAdverbioDeFrecuencia = b("ColocarAdverbioDeFrecuencia");
    r.AnalizarThen = [this](TContexto*, TRegGlobalIng* e, uint8_t, int32_t& resultado) {
      resultado = Responder("AnalizarThen", e);
      return resultado != 0 || cierra;
    };
    r.AlEntrarEnEstado = [this](E estado, uint8_t modo) { estados.emplace_back(estado, modo); };
    return r;
  }

  int32_t Entradas(E estado) const {
    int32_t n = 0;
    for (const auto& [s, m] : estados) n += s == estado ? 1 : 0;
    return n;
  }
};

void Correr(TRegGlobalIng* e, Guion& g, uint8_t primeraPasada = 1, int32_t autor = 0x00000101) {
  SustitucionDeReglasDelAnalisis sustitucion(g.Tabla());
  int32_t seleccionada = -1;
  AnalizarYTransferirOracion(nullptr, e, 1, 0, primeraPasada, 0, 0, 0, 0, autor, seleccionada);
}

bool Confirmar(TRegGlobalIng* e, char letra) {
  e->LetraPendiente = letra;
  e->AcepcionPendiente = 0;
  return ConfirmarPalabraYAvanzar(nullptr, e);
}

std::string Traduccion(TRegGlobalIng* e, int32_t w, int32_t j) {
  TTira t(1, 1);
  ObtenerTextoTraduccionAcepcion(e, w, j, t);
  return t.Data == nullptr ? "" : t.Data;
}

// One sentence through the entry as the workbench translates it (masculine,
// singular author, informal address); its translation.
std::string TraducirConElDiccionario(prueba::DiccionarioDePrueba& diccionario, const char* texto,
                                     int32_t& codigo) {
  TContextoOracion contexto;
  uint16_t lf = 0;
  uint16_t lt = 0;
  uint8_t vacia = 0;
  TTira fuente;
  TTira traduccion;
  std::vector<std::string> noTraducidas;
  int32_t n = 0;
  std::vector<TAlineacionDePalabra> alineacion;
  TraducirOracion(diccionario.Contexto(), texto, '.', 1, 0x00000101, 1, 0, 0, 0, 0, 0, 0, 0, 2,
                  contexto, codigo, lf, lt, vacia, fuente, traduccion, noTraducidas, n, alineacion,
                  nullptr);
  return traduccion.Data == nullptr ? "" : traduccion.Data;
}

// "you and": a pronoun of subcategory 2 that a scripted clause start
// commits, then a conjunction at which the rest of the walk happens.
void TuY(OracionDePrueba& o) {
  o.Palabra("you", {{.Letra = 'F', .Traduccion = "t\xFA", .Subcategoria = 2}});
  o.Palabra("and", {{.Letra = 'B', .Traduccion = "y", .Subcategoria = 1}});
}

// The first clause start commits "you" and takes it as the clause's verb
// slot, so that the walk goes on at the second word and visits the verb
// state.
void EmpezarEnLaConjuncion(TRegGlobalIng* s, int32_t llamada) {
  if (llamada != 0) return;
  Confirmar(s, 'F');
  s->VerboDeClausula = 0;
}

// Where the walk goes after one rule gives one answer: for each table a few
// answers, its default, and "if advanced" both ways. `preparar` sets what the
// rule's own state needs before it runs (at the question state, which the
// walk passes first).
TEST(ParseTransferDriver, EachRuleAnswerLeadsToItsTableState) {
  enum Preparar { kNada, kContexto, kInvertido, kVerboTrasPronombre };
  struct Caso {
    const char* regla;
    int32_t respuesta;
    E siguiente;
    int modo = -1;  // -1: the state has no mode byte
    Preparar preparar = kNada;
    bool avanza = false;  // the rule commits a word before it answers
    int32_t llamada = 0;  // which call of the rule answers
  };
  const Caso casos[] = {
      {"ClasificarVerboEnPalabra", 1, E::TheySelfTanto},
      {"ClasificarVerboEnPalabra", 4, E::Relativo, 0},
      {"ClasificarVerboEnPalabra", 6, E::PreguntaNueva},
      {"ClasificarVerboEnPalabra", 13, E::ComplementoInfinitivo, 1},
      {"ClasificarVerboEnPalabra", 14, E::SignoDeApertura},
      {"AnalizarNever", 3, E::Pregunta},
      {"AnalizarNever", 14, E::UnicoMismo, 0},
      {"AnalizarNever", 6, E::PreguntaNueva},
      {"TraducirPreguntaWhat", 10, E::ComplementoInfinitivo, 2},
      {"TraducirPreguntaWhat", 17, E::ComprobarReinicio},
      {"TraducirPreguntaWhat", 16, E::ReglasDeClausula},
      {"TraducirPreguntaQuienCual", 3, E::Relativo, 1, kInvertido},
      {"TraducirPreguntaQuienCual", 5, E::FraseNominal, -1, kInvertido},
      {"TraducirCondicionalInvertido", 1, E::SiguientePalabra},
      {"AnalizarVerboCausativo", 4, E::ComplementoInfinitivo, 2, kContexto},
      {"AnalizarVerboCausativo", 9, E::ComplementoInfinitivo, 4, kContexto},
      {"AnalizarThenMaybeNeither", 0, E::SiguientePalabra, -1, kContexto},
      {"AnalizarThenMaybeNeither", 1, E::CierreDeClausula, -1, kContexto},
      {"AnalizarThenMaybeNeither", 17, E::UnicoMismo, 0, kContexto},
      {"ClasificarComplementoVerbal", 6, E::ComplementoVerbal, -1, kVerboTrasPronombre},
      {"ClasificarComplementoVerbal", 13, E::ComplementoInfinitivo, 4, kVerboTrasPronombre},
      {"AnalizarAdverbiosDeGrado", 2, E::ThereIs},
      {"AnalizarAdverbiosDeGrado", 6, E::Relativo, 0},
      {"AnalizarAdverbiosDeGrado", 17, E::ComienzoDeClausula},
      {"AnalizarAdverbiosDeGrado", 99, E::ComplementoInfinitivo, 0},
      {"TraducirComplementoInfinitivo", 11, E::Adverbio},
      {"TraducirComplementoInfinitivo", 5, E::ComplementoVerbal},
      {"TraducirComplementoVerbal", 15, E::Adverbio},
      {"TraducirComplementoVerbal", 0, E::ThereIs},
      {"TraducirThereIs", 6, E::ComplementoInfinitivo, 4},
      {"TraducirThereIs", 0, E::ComprobarReinicio},
      {"ClasificarClausula", 2, E::Inversion},
      {"ClasificarClausula", 15, E::PronombreRelativo, 0},
      {"ClasificarClausula", 21, E::Adverbio},
      {"ClasificarClausula", 22, E::ReglasDeClausula},
      {"ClasificarClausula", 23, E::TheySelfTanto},
      {"AnalizarTheySelfTanto", 18, E::Inversion},
      {"AnalizarTheySelfTanto", 0, E::UnicoMismo, 0},
      {"TraducirUnicoMismo", 15, E::Inversion},
      {"TraducirUnicoMismo", 9, E::ExpresionYCantidad},
      {"TraducirGoodFirstMuch", 2, E::ComparativoPosesivo, 1},
      {"TraducirGoodFirstMuch", 3, E::UnicoMismo, 0},
      {"TraducirGoodFirstMuch", 1, E::ComparativoPosesivo, 0},
      {"ClasificarComparativoPosesivo", 16, E::UnicoMismo, 1},
      {"ClasificarComparativoPosesivo", 20, E::ComplementoInfinitivo, 0},
      {"ClasificarComparativoPosesivo", 3, E::FraseNominal},
      {"TransferirFraseNominal", 8, E::Relativo, 1},
      {"TransferirFraseNominal", 21, E::ReglasDeClausula},
      {"TraducirSoSuchThat", 13, E::FraseNominal},
      {"TraducirSoSuchThat", 0, E::Inversion},
      {"EsInversionConAdverbio", 1, E::ReglasDeClausula},
      {"AplicarReglasThatWhichEverything", 6, E::Gerundios},
      {"AplicarReglasThatWhichEverything", 0, E::Adverbio},
      {"AnalizarRelativos", 1, E::PronombreRelativo, 1},
      {"AnalizarRelativos", 21, E::ReglasDeClausula},
      {"AnalizarRelativos", 4, E::Relativo, 0, kNada, true},
      {"AnalizarRelativos", 4, E::PronombreRelativo, 0},
      {"AnalizarPronombreRelativo", 7, E::ClausulaNueva},
      {"AnalizarPronombreRelativo", 100, E::FinDeAnalisis},
      {"AnalizarPronombreRelativo", 4, E::Relativo, 0, kNada, true},
      {"TraducirHaveTener", 1, E::Relativo, 0, kNada, true},
      {"TraducirHaveTener", 1, E::TerminarClausula},
      {"TraducirHaveTener", 15, E::PronombreRelativo, 0},
      {"TraducirHaveTener", 11, E::TerminarClausula},
      {"AnalizarRelativoOInterrogativo", 2, E::Relativo, 0, kNada, true},
      {"AnalizarRelativoOInterrogativo", 2, E::NeitherEither},
      {"AnalizarRelativoOInterrogativo", 4, E::ReglasDeClausula},
      {"TraducirNeitherEitherThen", 17, E::Relativo, 2},
      {"TraducirNeitherEitherThen", 4, E::FinDeAnalisis},
      {"TraducirNeitherEitherThen", 4, E::Relativo, 0, kNada, true},
      {"ClasificarConstruccionEnPalabra", 2, E::Relativo, 0, kNada, true},
      {"ClasificarConstruccionEnPalabra", 8, E::VerboActual},
      // In the verb state the causative rules run twice: the second run's
      // default ends the step in the relative-or-question state.
      {"AnalizarVerboCausativo", 6, E::Relativo, 0, kNada, true},
      {"AnalizarVerboCausativo", 6, E::RelativoOInterrogativo, -1, kNada, false, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.regla) + " answers " + std::to_string(c.respuesta));
    OracionDePrueba o;
    if (c.preparar == kVerboTrasPronombre) {
      o.Palabra("you", {{.Letra = 'F', .Traduccion = "t\xFA", .Subcategoria = 2}});
      o.Palabra("run", {{.Letra = 'K', .Traduccion = "corres"}});
    } else {
      TuY(o);
    }
    TRegGlobalIng* e = o.Estado();
    Guion g;
    g.observada = c.regla;
    g.llamadaObservada = c.llamada;
    g.respuestas[c.regla].resize(c.llamada + 1);
    g.respuestas[c.regla][c.llamada] = c.respuesta;
    g.antes["ClasificarVerboEnPalabra"] = EmpezarEnLaConjuncion;
    g.antes["TraducirPreguntaWhat"] = [&c](TRegGlobalIng* s, int32_t n) {
      if (n != 0) return;
      if (c.preparar == kContexto || c.preparar == kVerboTrasPronombre) {
        s->IndicadorDeContexto1 = 1;
        s->UltimaPosicionConExpresion = -1;
      }
      if (c.preparar == kInvertido) s->OrdenInvertido = 2;
    };
    if (c.avanza) {
      g.antes[c.regla] = [&c](TRegGlobalIng* s, int32_t n) {
        if (n == c.llamada) Confirmar(s, 'B');
      };
    }
    Correr(e, g);
    ASSERT_GT(g.disparo, 0u) << "the rule was never reached";
    ASSERT_LT(g.disparo, g.estados.size());
    EXPECT_STREQ(NombreDeEstado(g.estados[g.disparo].first), NombreDeEstado(c.siguiente));
    if (c.modo >= 0) {
      EXPECT_EQ(g.estados[g.disparo].second, c.modo);
    }
  }
}

// At the recorded consequent start the per-word head asks the condition to close: a closed one
// starts its consequent as a clause of its own; otherwise the word goes to the question rules.
TEST(ParseTransferDriver, AConditionClosedAtTheWordStartsANewClauseThere) {
  for (const bool cierra : {true, false}) {
    OracionDePrueba o;
    TuY(o);
    TRegGlobalIng* e = o.Estado();
    Guion g;
    g.cierra = cierra;
    g.observada = "AnalizarThen";
    g.antes["ClasificarVerboEnPalabra"] = EmpezarEnLaConjuncion;
    // The inverted-conditional rule sends the walk to the head with the start at the word.
    g.respuestas["TraducirCondicionalInvertido"] = {1};
    g.antes["TraducirCondicionalInvertido"] = [](TRegGlobalIng* s, int32_t n) {
      if (n != 0) return;
      s->PosicionDeThen = s->PalabraActual;
      s->InicioDeClausulaActual = -1;  // not the clause's first word
    };
    Correr(e, g);
    ASSERT_GT(g.disparo, 0u) << cierra;
    ASSERT_LT(g.disparo, g.estados.size());
    EXPECT_STREQ(NombreDeEstado(g.estados[g.disparo].first),
                 NombreDeEstado(cierra ? E::ClausulaNueva : E::Pregunta))
        << cierra;
  }
}

// The answers 0 of the tables that treat 0 as a result of their own or as
// their default, on the walk from an empty script.
TEST(ParseTransferDriver, AnUnscriptedWalkFollowsEveryDefaultToTheEnd) {
  OracionDePrueba o;
  TuY(o);
  TRegGlobalIng* e = o.Estado();
  Guion g;
  g.antes["ClasificarVerboEnPalabra"] = EmpezarEnLaConjuncion;
  Correr(e, g);
  std::vector<E> recorrido;
  for (const auto& [s, m] : g.estados) recorrido.push_back(s);
  const std::vector<E> esperado = {E::ComienzoDeClausula,
                                   E::SignoDeApertura,
                                   E::ClausulaNueva,
                                   E::PreguntaNueva,
                                   E::Pregunta,
                                   E::ReglasDeClausula,
                                   E::ComplementoInfinitivo,
                                   E::ComplementoVerbal,
                                   E::ThereIs,
                                   E::ComprobarReinicio,
                                   E::Clasificacion,
                                   E::TheySelfTanto,
                                   E::UnicoMismo,
                                   E::ExpresionYCantidad,
                                   E::ComparativoPosesivo,
                                   E::FraseNominal,
                                   E::Inversion,
                                   E::ThatWhichEverything,
                                   E::Adverbio,
                                   E::PalabraAbierta,
                                   E::Gerundios,
                                   E::Relativo,
                                   E::PronombreRelativo,
                                   E::TerminarClausula,
                                   E::CierreDeClausula,
                                   E::VerboActual,
                                   E::RelativoOInterrogativo,
                                   E::NeitherEither,
                                   E::FinDeAnalisis};
  ASSERT_EQ(recorrido.size(), esperado.size());
  for (size_t k = 0; k < esperado.size(); ++k) {
    EXPECT_STREQ(NombreDeEstado(recorrido[k]), NombreDeEstado(esperado[k])) << k;
  }
  // The mode bytes the default walk hands on.
  EXPECT_EQ(g.estados[6].second, 0);   // ComplementoInfinitivo(0)
  EXPECT_EQ(g.estados[10].second, 0);  // Clasificacion(0) from the restart check
  EXPECT_EQ(g.llamadas["AnalizarVerboCausativo"], 2) << "verb state steps 5 and 9";
}

// No progress at a word: after 3 passes the walk stops returning to the
// clause start; after 5 it skips the degree-adverb rules and ends.
TEST(ParseTransferDriver, PassesWithoutACommitSwitchRulesOff) {
  OracionDePrueba o;
  TuY(o);
  TRegGlobalIng* e = o.Estado();
  Guion g;
  g.antes["ClasificarVerboEnPalabra"] = EmpezarEnLaConjuncion;
  g.respuestas["AnalizarAdverbiosDeGrado"] = std::vector<int32_t>(50, 19);
  g.respuestas["ClasificarClausula"] = std::vector<int32_t>(50, 3);
  Correr(e, g);
  EXPECT_EQ(g.Entradas(E::ComienzoDeClausula), 4);
  EXPECT_EQ(g.llamadas["AnalizarAdverbiosDeGrado"], 6);
  EXPECT_EQ(e->PasesSinConfirmar, 6);
  EXPECT_EQ(g.estados.back().first, E::FinDeAnalisis);
}

// Glossary style: each clause start is read by the question rules, with no
// verb and clause type 3.
TEST(ParseTransferDriver, GlossaryStyleGoesStraightToTheQuestionRules) {
  OracionDePrueba o;
  TuY(o);
  TRegGlobalIng* e = o.Estado();
  Guion g;
  int32_t verbo = 0;
  int32_t tipo = 0;
  g.antes["TraducirPreguntaWhat"] = [&](TRegGlobalIng* s, int32_t n) {
    if (n == 0) {
      verbo = s->VerboDeClausula;
      tipo = s->TipoDeClausula;
    }
  };
  TOpcionesDeAutor autor{{1, 1, 0, 2}};
  Correr(e, g, 1, autor.ComoEntero());
  ASSERT_GE(g.estados.size(), 2u);
  EXPECT_EQ(g.estados[1].first, E::Pregunta);
  EXPECT_EQ(g.llamadas["ClasificarVerboEnPalabra"], 0);
  EXPECT_EQ(verbo, -1);
  EXPECT_EQ(tipo, 3);
}

// The author's gender reaches "I" and "we" on the first pass only.
TEST(ParseTransferDriver, ANonMasculineAuthorMakesIAndWeFeminineOnTheFirstPass) {
  struct Caso {
    uint8_t masculino;
    uint8_t primeraPasada;
    uint8_t genero;
  };
  for (const Caso c : {Caso{0, 1, 2}, Caso{1, 1, 0}, Caso{0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << int{c.masculino} << int{c.primeraPasada});
    OracionDePrueba o;
    o.Palabra("I", {{.Letra = 'F', .Traduccion = "yo", .Subcategoria = 1}});
    o.Palabra("and", {{.Letra = 'B', .Traduccion = "y", .Subcategoria = 1}});
    o.Palabra("we", {{.Letra = 'F', .Traduccion = "nosotros", .Subcategoria = 1}});
    o.Palabra("you", {{.Letra = 'F', .Traduccion = "t\xFA", .Subcategoria = 1}});
    TRegGlobalIng* e = o.Estado();
    Guion g;
    Correr(e, g, c.primeraPasada, TOpcionesDeAutor{{c.masculino, 1, 0, 0}}.ComoEntero());
    EXPECT_EQ(o.Sentido(0, 0).Genero, c.genero);
    EXPECT_EQ(o.Sentido(2, 0).Genero, c.genero);
    EXPECT_EQ(o.Sentido(3, 0).Genero, 0) << "only I and we";
  }
}

// An opening sign at a clause start is committed with its own character
// before the clause is classified.
TEST(ParseTransferDriver, AnOpeningSignIsCommittedWithItsOwnLetter) {
  for (const char* signo : {"(", "{", "-", "\x97", "^"}) {
    SCOPED_TRACE(signo);
    OracionDePrueba o;
    o.Palabra(signo, {{.Letra = 'N'}});
    o.Palabra("dogs", {{.Letra = 'H', .Traduccion = "perros"}});
    TRegGlobalIng* e = o.Estado();
    Guion g;
    int32_t cursor = -1;
    g.antes["AnalizarNever"] = [&](TRegGlobalIng* s, int32_t n) {
      if (n == 0) cursor = s->PalabraActual;
    };
    Correr(e, g);
    EXPECT_EQ(e->LetrasAsignadas[0], signo[0]);
    EXPECT_EQ(cursor, 1);
  }
}

// "ago" after a noun: "hace" goes before the word after the clause verb and
// "ago" itself is committed without a category; "back" is "de regreso".
TEST(ParseTransferDriver, AgoAndBackAsAdverbs) {
  {
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xE9l", .Subcategoria = 1}});
    o.Palabra("left", {{.Letra = 'K', .Traduccion = "sali\xF3"}});
    o.Palabra("two", {{.Letra = 'A', .Traduccion = "dos"}});
    o.Palabra("days", {{.Letra = 'H', .Traduccion = "d\xEDos"}});
    o.Palabra("ago", {{.Letra = 'C', .Traduccion = "hace"}});
    TRegGlobalIng* e = o.Estado();
    Guion g;
    g.antes["ClasificarVerboEnPalabra"] = [](TRegGlobalIng* s, int32_t n) {
      if (n != 0) return;
      for (char letra : {'F', 'K', 'A', 'H'}) Confirmar(s, letra);
      s->VerboDeClausula = 1;
    };
    Correr(e, g);
    EXPECT_EQ(e->LetrasAsignadas[4], ' ');
    EXPECT_EQ(e->Salidas[2].ClaseDeInsercion, 1);
    EXPECT_STREQ(e->Salidas[2].TextoInsertado.Data, "hace");
  }
  {
    OracionDePrueba o;
    o.Palabra("come", {{.Letra = 'K', .Traduccion = "ven"}});
    o.Palabra("back", {{.Letra = 'C', .Traduccion = "atr\xE1s"}});
    TRegGlobalIng* e = o.Estado();
    Guion g;
    g.antes["ClasificarVerboEnPalabra"] = [](TRegGlobalIng* s, int32_t n) {
      if (n != 0) return;
      Confirmar(s, 'K');
      s->VerboDeClausula = 0;
    };
    Correr(e, g);
    EXPECT_EQ(e->LetrasAsignadas[1], 'C');
    EXPECT_EQ(Traduccion(e, 1, 0), "de regreso");
  }
}

// After an imperative verb the head commits an interjection ("go, thank
// you") and goes on to the questions; a commit the word refuses (it has an
// untried longer reading, so the analysis went back) sends the walk straight
// back to the head, which re-examines the word where the analysis now stands.
TEST(ParseTransferDriver, TheHeadCommitsAnInterjectionAfterAnImperativeUnlessRefused) {
  struct Caso {
    bool lecturaMasLarga;
    char letra;
    E siguiente;
  };
  for (const Caso c : {Caso{false, 'D', E::Pregunta}, Caso{true, '\0', E::SiguientePalabra}}) {
    SCOPED_TRACE(c.lecturaMasLarga);
    OracionDePrueba o;
    o.Palabra("go", {{.Letra = 'K', .Traduccion = "ve", .Tiempo = 9}});
    std::vector<prueba::AcepcionDePrueba> gracias{{.Letra = 'D', .Traduccion = "gracias"}};
    if (c.lecturaMasLarga) {
      gracias.push_back({.Letra = 'D', .Traduccion = "gracias", .PalabrasExtra = 1});
    }
    o.Palabra("thank", gracias);
    o.Palabra("you", {{.Letra = 'F', .Traduccion = "t\xFA", .Subcategoria = 2}});
    TRegGlobalIng* e = o.Estado();
    // Multiword readings off: the category test finds the one-word
    // interjection while the word still has its longer reading.
    e->PermitirExpresiones = 0;
    Guion g;
    g.antes["ClasificarVerboEnPalabra"] = [](TRegGlobalIng* s, int32_t n) {
      if (n != 0) return;
      Confirmar(s, 'K');
      s->VerboDeClausula = 0;
    };
    g.respuestas["ClasificarVerboEnPalabra"] = {3};
    g.respuestas["TraducirPreguntaWhat"] = {5};
    g.observada = "TraducirPreguntaWhat";
    g.llamadaObservada = 0;
    Correr(e, g);
    // The state entered after the head's first visit.
    ASSERT_GT(g.estados.size(), g.disparo + 1);
    ASSERT_EQ(g.estados[g.disparo].first, E::SiguientePalabra);
    EXPECT_EQ(g.estados[g.disparo + 1].first, c.siguiente);
    if (c.letra != '\0') {
      EXPECT_EQ(e->LetrasAsignadas[1], c.letra);
    }
    EXPECT_EQ(e->ReintentoDeExpresion[1], c.lecturaMasLarga ? 1 : 0);
  }
}

// The windows run the driver again and again on one state: each run has the
// whole budget of the cycle guards, so the same run gives the same result.
TEST(ParseTransferDriver, RerunsOnOneStateGiveTheSameResult) {
  OracionDePrueba o;
  for (int k = 0; k < 20; ++k) {
    o.Palabra("word" + std::to_string(k), {{.Letra = 'H', .Traduccion = "palabra"}});
  }
  TRegGlobalIng* e = o.Estado();
  Guion g;
  // A rule that commits one word per visit and then sends the walk on.
  g.antes["TraducirPreguntaWhat"] = [](TRegGlobalIng* s, int32_t) {
    if (s->PalabraActual < 20) Confirmar(s, 'H');
  };
  std::string primera;
  for (int vez = 0; vez < 300; ++vez) {
    g.llamadas.clear();
    g.respuestas["TraducirPreguntaWhat"] = std::vector<int32_t>(20, 5);
    ASSERT_NO_THROW(Correr(e, g, vez == 0 ? 1 : 0)) << "run " << vez;
    const std::string letras = e->LetrasAsignadas.Texto();
    if (vez == 0) primera = letras;
    ASSERT_EQ(letras, primera) << "run " << vez;
  }
  EXPECT_EQ(primera, std::string(20, 'H'));
}

// A rule that never lets the walk advance ends in the cycle guard; through
// the entry that is code 25 with the ordered output of what was committed,
// the same output a run that ends there normally gives.
TEST(ParseTransferDriver, ARuleThatNeverAdvancesEndsInCode25WithWhatWasCommitted) {
  prueba::DiccionarioDePrueba diccionario(prueba::DiccionarioDePrueba::Empaquetado());
  ASSERT_TRUE(diccionario.Abierto());
  auto traducir = [&](bool sinFin, int32_t& codigo) {
    Guion g;
    g.antes["ClasificarVerboEnPalabra"] = [](TRegGlobalIng* s, int32_t n) {
      if (n == 0 && PuedeSerCategoria(nullptr, s, 0, 'I', 0)) {
        s->LetraPendiente = 'I';
        s->AcepcionPendiente = s->AcepcionEncontrada;
        ConfirmarPalabraYAvanzar(nullptr, s);
      }
    };
    // The verb-complement rule hands the word back to the clause rules for
    // ever.
    if (sinFin) g.respuestas["TraducirComplementoVerbal"] = std::vector<int32_t>(100000, 18);
    SustitucionDeReglasDelAnalisis sustitucion(g.Tabla());
    return TraducirConElDiccionario(diccionario, "The dog sleeps", codigo);
  };
  int32_t codigo = -1;
  const std::string completa = traducir(false, codigo);
  EXPECT_EQ(codigo, kResultadoCorrecto);
  const std::string parada = traducir(true, codigo);
  EXPECT_EQ(codigo, kResultadoCiclado);
  // What was committed comes first; the words after the stop follow it.
  EXPECT_EQ(parada.rfind(completa, 0), 0u) << parada;
  EXPECT_NE(parada.find("perro"), std::string::npos) << parada;
  EXPECT_NE(parada, "The dog sleeps") << "not the source text";
}

// Through the entry with the engine's own rules: "there is no" gives "no
// hay", and a word that writes nothing leaves no blank at the end.
TEST(ParseTransferDriver, ThereIsNoThroughTheEntry) {
  prueba::DiccionarioDePrueba diccionario(prueba::DiccionarioDePrueba::Empaquetado());
  ASSERT_TRUE(diccionario.Abierto());
  int32_t codigo = -1;
  const std::string t = TraducirConElDiccionario(diccionario, "There is no milk", codigo);
  EXPECT_EQ(codigo, kResultadoCorrecto);

  EXPECT_EQ(t.rfind("No hay", 0), 0u) << t;
  EXPECT_NE(t.back(), ' ') << t;
}

}  // namespace
}  // namespace parlino
