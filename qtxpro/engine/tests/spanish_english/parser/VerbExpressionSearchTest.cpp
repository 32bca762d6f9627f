// Multi-word verb expressions over the bundled dictionary: the expression
// search and its phrase cache, the expression readings the finder makes and
// who owns them, the pass-1 clause whose verb carries an expression; and
// the preposition of an opening pronoun phrase turned into an expression
// node, on a hand-built clause.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/ClauseBuildingChecks.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ConstituentBuilder.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/parser/MultiWordVerbExpressions.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/VerbExpressionSearch.h"
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/tests/spanish_english/lexical/BundledLexicalFixture.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::PasadaLexicaEspanola;

// Counts the dictionary searches of the expression search while it lives.
class ContadorDeBusquedas {
 public:
  ContadorDeBusquedas() {
    n_ = 0;
    palabra_ = DictionaryLibrary.BuscarPalabra;
    sinRecordar_ = DictionaryLibrary.BuscarPalabraSinRecordar;
    secuencial_ = DictionaryLibrary.BuscSeqDesde;
    binaria_ = DictionaryLibrary.BuscBinDesde;
    DictionaryLibrary.BuscarPalabra = [](auto... a) { return ++n_, palabra_(a...); };
    DictionaryLibrary.BuscarPalabraSinRecordar = [](auto... a) { return ++n_, sinRecordar_(a...); };
    DictionaryLibrary.BuscSeqDesde = [](auto... a) { return ++n_, secuencial_(a...); };
    DictionaryLibrary.BuscBinDesde = [](auto... a) { return ++n_, binaria_(a...); };
  }
  ~ContadorDeBusquedas() {
    DictionaryLibrary.BuscarPalabra = palabra_;
    DictionaryLibrary.BuscarPalabraSinRecordar = sinRecordar_;
    DictionaryLibrary.BuscSeqDesde = secuencial_;
    DictionaryLibrary.BuscBinDesde = binaria_;
  }
  int Busquedas() const { return n_; }

 private:
  static inline int n_ = 0;
  static inline decltype(DictionaryLibrary.BuscarPalabra) palabra_ = nullptr;
  static inline decltype(DictionaryLibrary.BuscarPalabraSinRecordar) sinRecordar_ = nullptr;
  static inline decltype(DictionaryLibrary.BuscSeqDesde) secuencial_ = nullptr;
  static inline decltype(DictionaryLibrary.BuscBinDesde) binaria_ = nullptr;
};

class ExpresionesVerbales : public PasadaLexicaEspanola {
 protected:
  int32_t LecturaVerbal(int32_t w) {
    for (int32_t r = 0; r < ObtenerNumeroDeLecturas(e_, w); ++r) {
      const TLecturaEsp* l = LecturaDePalabra(e_, w, r);
      if (l->ParteDeOracion == PartOfSpeech::Verb && l->LongitudDeExpresion == 0) return r;
    }
    return -1;
  }
  std::vector<std::string> Candidatas() {
    std::vector<std::string> v;
    for (int32_t k = 1; k <= e_->NumeroDeExpresiones; ++k) v.emplace_back(TextoDe(e_->Expresiones[k].TextoEspanol));
    return v;
  }
  TBusquedaDeExpresionVerbal Busqueda(int32_t w, int32_t segunda) {
    TBusquedaDeExpresionVerbal b;
    b.Palabra = w;
    b.Lectura = LecturaVerbal(w);
    b.Segunda = segunda;
    b.SoloEstaLectura = true;
    b.TextoDeVerbo = true;
    b.Clave = 20;
    return b;
  }
  // The pass-1 clause at the start of the sentence, of the first type that
  // gives one.
  TNodoEsp* ClausulaDePasada1() {
    CrearTablasDeMemo(e_);
    TArgumentosDeClausula a;
    a.Contexto = dic_->Contexto();
    a.Estado = e_;
    for (uint8_t tipo = 1; tipo <= 37; ++tipo) {
      TNodoEsp* c = nullptr;
      ConstruirClausulaDeTipo(a, 1, tipo, c);
      if (c != nullptr) return c;
    }
    return nullptr;
  }
};

// The fixed words right after the verb; the answer is the span from the
// second position on.
TEST_F(ExpresionesVerbales, TheSearchFindsTheExpressionsThatFollowTheVerb) {
  struct Caso {
    const char* oracion;
    int32_t alcance;
    const char* expresion;
  };
  for (const Caso& c : {Caso{"Llevaron a cabo el plan.", 2, "llevar a cabo"},
                        Caso{"Echo de menos a mi madre.", 2, "echar de menos"}}) {
    Analizar(c.oracion);
    ASSERT_GE(LecturaVerbal(0), 0) << c.oracion;
    EXPECT_EQ(BuscarExpresionesVerbalesEnPosicion(dic_->Contexto(), e_, Busqueda(0, 1)), c.alcance) << c.oracion;
    const std::vector<std::string> v = Candidatas();
    EXPECT_NE(std::find(v.begin(), v.end(), c.expresion), v.end()) << c.oracion;
    LiberarTablasDeMemo(e_);
  }
}

// "mucho" or "demasiado" grading the noun of a verb-and-noun expression
// whose English is "be" and an adjective is passed over: the expression
// covers it and its English takes the degree. Other expressions are not
// looked for past the quantifier ("echar de menos": "miss").
TEST_F(ExpresionesVerbales, AQuantifierBeforeTheNounOfABeExpressionGradesIt) {
  struct Caso {
    const char* oracion;
    const char* espanol;  // null: no expression
    const char* ingles;
  };
  for (const Caso& c : {Caso{"Hace mucho fr\xEDo.", "hacer fr\xEDo", "be very cold"},
                        Caso{"Hace demasiado calor.", "hacer calor", "be too hot"},
                        Caso{"Tengo mucha hambre.", "tener hambre", "be very hungry"},
                        Caso{"Echo mucho de menos a mi madre.", nullptr, nullptr}}) {
    Analizar(c.oracion);
    ASSERT_GE(LecturaVerbal(0), 0) << c.oracion;
    TLecturasAdjuntas* adjuntas = nullptr;
    uint8_t lectura = 255;
    uint8_t longitud = 0;
    const bool hallada =
        BuscarExpresionDeVerbo(dic_->Contexto(), e_, 0, 1, nullptr, 0, 14, adjuntas, lectura, longitud, 0, 255);
    LiberarLecturasAdjuntas(e_, adjuntas);
    if (c.espanol == nullptr) {
      EXPECT_FALSE(hallada) << c.oracion;
    } else {
      ASSERT_TRUE(hallada) << c.oracion;
      EXPECT_EQ(longitud, 3) << c.oracion;
      const TLecturaEsp* l = LecturaDePalabra(e_, 0, lectura);
      ASSERT_NE(l, nullptr) << c.oracion;
      EXPECT_STREQ(TextoDe(l->FormaEspanola), c.espanol) << c.oracion;
      EXPECT_STREQ(TextoDe(l->FormaInglesa), c.ingles) << c.oracion;
      EXPECT_EQ(l->ValorEntero, 1) << c.oracion;
    }
    LiberarTablasDeMemo(e_);
  }
}

// Every expression found records where its words begin, a two-word one
// (span 1) too: the slot tests read that position right after the search.
TEST_F(ExpresionesVerbales, TheSearchRecordsTheContinuationOfATwoWordExpression) {
  struct Caso {
    const char* oracion;
    int32_t alcance;
    int32_t registrada;
  };
  for (const Caso& c : {Caso{"Tengo hambre.", 1, 1}, Caso{"Llevaron a cabo el plan.", 2, 1},
                        Caso{"Tengo un perro.", 0, -5}}) {
    Analizar(c.oracion);
    ASSERT_GE(LecturaVerbal(0), 0) << c.oracion;
    e_->ContinuacionDeExpresiones = -5;
    EXPECT_EQ(BuscarExpresionesVerbalesEnPosicion(dic_->Contexto(), e_, Busqueda(0, 1)), c.alcance) << c.oracion;
    EXPECT_EQ(e_->ContinuacionDeExpresiones, c.registrada) << c.oracion;
    LiberarTablasDeMemo(e_);
  }
}

// Over every reading of the verb, a candidate takes person and tense from the
// caller's reading and its subcategory attribute from the reading it was
// found under.
TEST_F(ExpresionesVerbales, TheAttributeComesFromTheReadingTried) {
  Analizar("Llevaron a cabo el plan.");
  const int32_t r = LecturaVerbal(0);
  ASSERT_GE(r, 0);
  LecturaDePalabra(e_, 0, r)->RasgoDeSubcategoria = 7;
  TBusquedaDeExpresionVerbal b = Busqueda(0, 1);
  b.Lectura = 255;  // the caller names no reading of its own
  b.SoloEstaLectura = false;
  EXPECT_EQ(BuscarExpresionesVerbalesEnPosicion(dic_->Contexto(), e_, b), 2);
  ASSERT_GT(e_->NumeroDeExpresiones, 0);
  for (int32_t k = 1; k <= e_->NumeroDeExpresiones; ++k) {
    const TExpresionCandidataEsp& c = e_->Expresiones[k];
    if (c.LecturaVerbal != r) continue;
    EXPECT_EQ(c.Atributo, 7) << TextoDe(c.TextoEspanol);
    EXPECT_EQ(c.Persona, 0) << TextoDe(c.TextoEspanol);
  }
  LiberarTablasDeMemo(e_);
}

// The same question twice: the second answer comes from the phrase cache,
// candidates and flag bytes included, without a dictionary search; an
// extra text longer than the cache keeps never hits it.
TEST_F(ExpresionesVerbales, ARepeatedSearchIsAnsweredFromThePhraseCache) {
  Analizar("Llevaron a cabo el plan.");
  const int32_t primera = BuscarExpresionesVerbalesEnPosicion(dic_->Contexto(), e_, Busqueda(0, 1));
  ASSERT_GT(e_->NumeroDeExpresiones, 0);
  const TExpresionCandidataEsp antes = e_->Expresiones[1];
  e_->NumeroDeExpresiones = 0;
  {
    ContadorDeBusquedas contador;
    EXPECT_EQ(BuscarExpresionesVerbalesEnPosicion(dic_->Contexto(), e_, Busqueda(0, 1)), primera);
    EXPECT_EQ(contador.Busquedas(), 0);
    ASSERT_GT(e_->NumeroDeExpresiones, 0);
    EXPECT_EQ(e_->Expresiones[1].PosicionDeEntrada, antes.PosicionDeEntrada);
    EXPECT_EQ(e_->Expresiones[1].IndicadoresEspanoles, antes.IndicadoresEspanoles);
    EXPECT_EQ(TextoDe(e_->Expresiones[1].TextoIngles), std::string(TextoDe(antes.TextoIngles)));

    TBusquedaDeExpresionVerbal larga = Busqueda(0, 1);
    larga.PalabraExtra = 3;
    larga.TextoExtra = "abcdefghijklmnopq";
    BuscarExpresionesVerbalesEnPosicion(dic_->Contexto(), e_, larga);
    const int trasLaPrimera = contador.Busquedas();
    EXPECT_GT(trasLaPrimera, 0);
    // The searches the dictionary remembers are dropped (as the marks read
    // again drop them), so that what the phrase cache does not answer goes
    // to the dictionary again.
    ++dic_->Contexto()->MarcasDeUsuario.Version;
    BuscarExpresionesVerbalesEnPosicion(dic_->Contexto(), e_, larga);
    EXPECT_GT(contador.Busquedas(), trasLaPrimera);
  }
  LiberarTablasDeMemo(e_);
  EXPECT_EQ(e_->CacheDeFrases, nullptr);
}

// The phrase cache goes with the state's contents also when no parse freed
// it: searches are made outside a parse too.
TEST_F(ExpresionesVerbales, ThePhraseCacheIsFreedWithTheState) {
  Analizar("Llevaron a cabo el plan.");
  BuscarExpresionesVerbalesEnPosicion(dic_->Contexto(), e_, Busqueda(0, 1));
  ASSERT_NE(e_->CacheDeFrases, nullptr);
  LiberarContenidoRegGlobalEsp(e_);
  EXPECT_EQ(e_->CacheDeFrases, nullptr);
}

// A word whose expression-start flag is clear is not searched, and the
// empty answer is cached.
TEST_F(ExpresionesVerbales, AWordThatCannotStartAnExpressionGetsNone) {
  Analizar("Llevaron a cabo el plan.");
  LecturaDePalabra(e_, 0, 0)->VerboAcortado = 0;
  EXPECT_EQ(BuscarExpresionesVerbalesEnPosicion(dic_->Contexto(), e_, Busqueda(0, 1)), 0);
  EXPECT_EQ(e_->NumeroDeExpresiones, 0);
  ASSERT_NE(e_->CacheDeFrases, nullptr);
  LiberarTablasDeMemo(e_);
}

// The finder makes the expression reading once; asked again it finds the
// reading it made. Its record names the word's own holders: releasing it
// leaves them in place (a copy owns new ones and frees them).
TEST_F(ExpresionesVerbales, TheFinderMakesTheExpressionReadingOnceAndOwnsNoHolder) {
  Analizar("Llevaron a cabo el plan.");
  const uint8_t antes = ObtenerNumeroDeLecturas(e_, 0);
  TLecturasAdjuntas* adjuntas = nullptr;
  uint8_t lectura = 255;
  uint8_t longitud = 0;
  ASSERT_TRUE(BuscarExpresionDeVerbo(dic_->Contexto(), e_, 0, 1, nullptr, 0, 3, adjuntas, lectura, longitud, 0, 255));
  EXPECT_EQ(longitud, 3);
  ASSERT_LT(lectura, ObtenerNumeroDeLecturas(e_, 0));
  const TLecturaEsp* l = LecturaDePalabra(e_, 0, lectura);
  EXPECT_STREQ(TextoDe(l->FormaEspanola), "llevar a cabo");
  EXPECT_EQ(l->ValorEntero, 1);
  EXPECT_EQ(l->Contador, 3);
  TLecturasAdjuntas* copia = CopiarLecturasAdjuntas(e_, adjuntas);
  LiberarLecturasAdjuntas(e_, adjuntas);
  LiberarLecturasAdjuntas(e_, copia);
  const uint8_t despues = ObtenerNumeroDeLecturas(e_, 0);
  EXPECT_GT(despues, antes);
  ASSERT_TRUE(BuscarExpresionDeVerbo(dic_->Contexto(), e_, 0, 1, nullptr, 0, 3, adjuntas, lectura, longitud, 0, 255));
  EXPECT_EQ(ObtenerNumeroDeLecturas(e_, 0), despues);
  LiberarLecturasAdjuntas(e_, adjuntas);
  LiberarTablasDeMemo(e_);
}

// A verb that heads no expression where its clause goes on is asked again
// under every clause type: the empty answer kept for the parse leaves the
// state exactly as the full finder does over the same phrase cache, asks
// the dictionary nothing, and stands only while the readings it read do.
TEST_F(ExpresionesVerbales, AnEmptyAnswerKeptForTheParseIsTheOneTheFullFinderGives) {
  struct Caso {
    const char* oracion;
    int32_t verbo;
    int32_t continuacion;
  };
  for (const Caso& c : {Caso{"Comieron el pan.", 0, 1}, Caso{"El pan que comieron.", 3, 1}}) {
    SCOPED_TRACE(c.oracion);
    Analizar(c.oracion);
    struct Estado {
      int32_t expresiones, longitud, continuacion, lecturas;
      uint8_t seleccionada;
      bool operator==(const Estado&) const = default;
    };
    auto preguntar = [&](bool& hallada) {
      e_->NumeroDeExpresiones = 3;
      e_->LongitudDeCandidatas = 42;
      e_->ContinuacionDeExpresiones = 99;
      e_->LecturaSeleccionada = 7;
      TLecturasAdjuntas* adjuntas = nullptr;
      uint8_t lectura = 0;
      uint8_t longitud = 0;
      hallada = BuscarExpresionDeVerbo(dic_->Contexto(), e_, c.verbo, c.continuacion, nullptr, 0, 3, adjuntas,
                                       lectura, longitud, 0, 255);
      EXPECT_EQ(adjuntas, nullptr);
      EXPECT_EQ(lectura, 255);
      EXPECT_EQ(longitud, 0);
      LiberarLecturasAdjuntas(e_, adjuntas);
      return Estado{e_->NumeroDeExpresiones, e_->LongitudDeCandidatas, e_->ContinuacionDeExpresiones,
                    ObtenerNumeroDeLecturas(e_, c.verbo), e_->LecturaSeleccionada};
    };
    auto guardadas = [&] { return static_cast<TCacheDeFrases*>(e_->CacheDeFrases)->VerbosSinExpresion.size(); };
    bool hallada = true;
    preguntar(hallada);
    ASSERT_FALSE(hallada);
    ASSERT_NE(e_->CacheDeFrases, nullptr);
    ASSERT_EQ(guardadas(), 1u);
    Estado guardada{};
    {
      ContadorDeBusquedas contador;
      guardada = preguntar(hallada);
      EXPECT_FALSE(hallada);
      EXPECT_EQ(contador.Busquedas(), 0);
    }
    EXPECT_EQ(guardadas(), 1u);
    EXPECT_EQ(guardada.continuacion, c.continuacion < c.verbo ? c.continuacion : 99);
    static_cast<TCacheDeFrases*>(e_->CacheDeFrases)->VerbosSinExpresion.clear();
    EXPECT_EQ(preguntar(hallada), guardada);
    EXPECT_FALSE(hallada);
    EXPECT_EQ(guardadas(), 1u);

    // The verb's readings read with a pronominal "se" now: the finder asks
    // another search, and keeps a second answer.
    for (int32_t r = 0; r < ObtenerNumeroDeLecturas(e_, c.verbo); ++r) LecturaDePalabra(e_, c.verbo, r)->SePronominal = 1;
    {
      ContadorDeBusquedas contador;
      preguntar(hallada);
      EXPECT_GT(contador.Busquedas(), 0);
    }
    EXPECT_EQ(guardadas(), 2u);
    LiberarTablasDeMemo(e_);
  }
}

// Pass 1 builds the clause whose verb carries "llevar a cabo", with a
// hidden expression node for "a cabo".
TEST_F(ExpresionesVerbales, PassOneBuildsTheClauseOfAMultiWordVerb) {
  Analizar("Llevaron a cabo el plan.");
  TNodoEsp* c = ClausulaDePasada1();
  ASSERT_NE(c, nullptr);
  const TNodoEsp* verbo = PrimeroDeTipo(c->PrimerHijo, nodo::kVerbo);
  ASSERT_NE(verbo, nullptr);
  EXPECT_EQ(verbo->PalabraReferencia, 1);
  EXPECT_STREQ(TextoDe(LecturaDePalabra(e_, 0, verbo->LecturaElegida)->FormaEspanola), "llevar a cabo");
  const TNodoEsp* expresion = PrimeroDeTipo(c->PrimerHijo, nodo::kExpresion);
  ASSERT_NE(expresion, nullptr);
  EXPECT_EQ(expresion->PrimeraPalabra, 1);
  EXPECT_EQ(ContarPalabrasDeNodo(expresion), 2);
  LiberarListaDeNodos(e_, c);
  LiberarTablasDeMemo(e_);
}

// "A Mar\xeda echo de menos": in pass 1 the phrase the sentence opened with,
// right before the position, stands as the opening phrase with its
// preposition as a word leaf at its head, whether it was read as a
// prepositional phrase or as a construction with a linking word. Pass 0 has
// no such fallback, and a phrase with a determiner is not taken.
TEST_F(ExpresionesVerbales, PassOneTakesTheOpeningPhraseFromTheSentenceStart) {
  struct Caso {
    const char* texto;
    uint8_t tipoDelHijo;
    uint8_t pasada;
    bool construye;
  };
  for (const Caso& c : {Caso{"A Mar\xed" "a echo de menos.", nodo::kFrasePreposicional, 1, true},
                        Caso{"A Mar\xed" "a echo de menos.", nodo::kConstruccionConNexo, 1, true},
                        Caso{"A Mar\xed" "a echo de menos.", nodo::kFrasePreposicional, 0, false},
                        Caso{"A la madre echo de menos.", nodo::kFrasePreposicional, 1, false}}) {
    SCOPED_TRACE(testing::Message() << c.texto << " kind " << int(c.tipoDelHijo) << " pass " << int(c.pasada));
    Analizar(c.texto);
    CrearTablasDeMemo(e_);
    const int32_t nucleo = std::string(c.texto).find(" la ") != std::string::npos ? 2 : 1;
    TNodoPropio raiz(e_, CrearNodo(e_, nodo::kRaiz, 0));
    TNodoEsp* frase = CrearNodo(e_, c.tipoDelHijo, 0);
    frase->PrimeraPalabra = 0;
    frase->UltimaPalabra = nucleo + 1;
    AgregarHijo(frase, CrearHojaDePalabra(e_, nodo::kPreposicion, 0, 0));
    TNodoEsp* grupo = CrearNodo(e_, nodo::kGrupoNominal, 0);
    grupo->PrimeraPalabra = 1;
    grupo->UltimaPalabra = nucleo + 1;
    if (nucleo == 2) AgregarHijo(grupo, CrearHojaDePalabra(e_, nodo::kArticulo, 1, 0));
    AgregarHijo(grupo, CrearHojaDePalabra(e_, nodo::kSustantivo, nucleo, 0));
    AgregarHijo(frase, grupo);
    AgregarHijo(raiz.get(), frase);
    TArgumentosDeClausula a;
    a.Contexto = dic_->Contexto();
    a.Estado = e_;
    a.Posicion = nucleo + 1;
    a.NodoDeContexto = raiz.get();
    TNodoPropio clausula(e_);
    EXPECT_EQ(ConstruirClausulaDeTipo(a, c.pasada, 6, clausula.ref()), c.construye);
    if (c.construye) {
      ASSERT_NE(clausula.get(), nullptr);
      EXPECT_EQ(clausula.get()->PrimeraPalabra, 0);
      const TNodoEsp* inicial = clausula.get()->PrimerHijo;
      ASSERT_NE(inicial, nullptr);
      EXPECT_EQ(inicial->Tipo, nodo::kFrasePronominal);
      ASSERT_NE(inicial->PrimerHijo, nullptr);
      EXPECT_EQ(inicial->PrimerHijo->Tipo, nodo::kPreposicion);
      EXPECT_EQ(inicial->PrimerHijo->PrimeraPalabra, 0);
      const TNodoEsp* verbo = PrimeroDeTipo(clausula.get()->PrimerHijo, nodo::kVerbo);
      ASSERT_NE(verbo, nullptr);
      EXPECT_STREQ(TextoDe(LecturaDePalabra(e_, 2, verbo->LecturaElegida)->FormaEspanola), "echar de menos");
    }
    clausula.Reset();
    raiz.Reset();
    LiberarTablasDeMemo(e_);
  }
}

// "que" right after the expression opens a que-clause: the pass-1 clause of
// the multi-word verb is refused for the types that take none.
TEST_F(ExpresionesVerbales, AMultiWordVerbFollowedByQueGivesNoPassOneClause) {
  Analizar("Echo de menos que cantes.");
  TNodoEsp* c = ClausulaDePasada1();
  if (c != nullptr) {
    EXPECT_TRUE(EsTipoDeClausula20a24(c->TipoDePatron)) << int(c->TipoDePatron);
  }
  LiberarListaDeNodos(e_, c);
  LiberarTablasDeMemo(e_);
}

// "de menos" after the verb continues "echar de menos" when an object
// follows the expression; not in pass 0, and the verb keeps its reading.
TEST_F(ExpresionesVerbales, APhraseContinuesTheVerbsExpressionOnlyInPassOne) {
  Analizar("Echo de menos el mar.");
  CrearTablasDeMemo(e_);
  const int32_t r = LecturaVerbal(0);
  ASSERT_GE(r, 0);
  TNodoEsp* verbo = CrearHojaDePalabra(e_, nodo::kVerbo, 0, static_cast<uint8_t>(r));
  TNodoEsp* frase = CrearNodo(e_, nodo::kFrasePreposicional, 0);
  frase->PrimeraPalabra = 1;
  frase->UltimaPalabra = 3;
  for (uint8_t pasada : {uint8_t{0}, uint8_t{1}}) {
    TContinuacionDeExpresion c;
    c.Pasada = pasada;
    c.TipoDeClausula = 5;
    c.Verbo = verbo;
    c.Frase = frase;
    EXPECT_EQ(ContinuaExpresionDeVerbo(dic_->Contexto(), e_, 1, c), pasada == 1) << int(pasada);
    EXPECT_EQ(verbo->LecturaElegida, r);
  }
  LiberarListaDeNodos(e_, frase);
  LiberarListaDeNodos(e_, verbo);
  LiberarTablasDeMemo(e_);
}

// A past participle that heads "llevar a cabo" gets a participial reading
// whose English is the expression's past participle; a participle that
// heads none gets nothing.
TEST_F(ExpresionesVerbales, AParticipleHeadingAnExpressionGetsItsParticipialReading) {
  Analizar("El plan llevado a cabo fue bueno.");
  CrearTablasDeMemo(e_);
  int32_t r = -1;
  for (int32_t k = 0; k < ObtenerNumeroDeLecturas(e_, 2); ++k) {
    const TLecturaEsp* l = LecturaDePalabra(e_, 2, k);
    if (l->ParteDeOracion == PartOfSpeech::Verb && l->TiempoVerbal == 20 && l->LongitudDeExpresion == 0) r = k;
  }
  ASSERT_GE(r, 0);
  uint8_t nueva = 255;
  uint8_t longitud = 0;
  ASSERT_TRUE(AgregarLecturaAdjetivalDeExpresion(dic_->Contexto(), e_, 2, static_cast<uint8_t>(r), 3, nueva, longitud));
  EXPECT_EQ(longitud, 3);
  ASSERT_EQ(nueva, ObtenerNumeroDeLecturas(e_, 2) - 1);
  const TLecturaEsp* l = LecturaDePalabra(e_, 2, nueva);
  EXPECT_EQ(l->Subcategoria, 11);
  EXPECT_STREQ(TextoDe(l->FormaEspanola), "llevar a cabo");
  EXPECT_STREQ(TextoDe(l->FormaInglesa), "carried out");
  EXPECT_EQ(l->Persona, 0);
  LiberarTablasDeMemo(e_);

  Analizar("El plan llevado ayer fue bueno.");
  CrearTablasDeMemo(e_);
  EXPECT_FALSE(AgregarLecturaAdjetivalDeExpresion(dic_->Contexto(), e_, 2, static_cast<uint8_t>(r), 3, nueva, longitud));
  EXPECT_EQ(nueva, 255);
  LiberarTablasDeMemo(e_);
}

// The preposition that opens a clause's pronoun phrase becomes an
// expression node first in the clause; a phrase that opens with its noun
// group is left alone.
TEST(PreposicionEnExpresion, ThePrepositionOfTheOpeningPhraseBecomesAnExpressionNode) {
  for (bool conPreposicion : {true, false}) {
    prueba::OracionEspanolaDePrueba o;
    o.Palabra("a", {{.Letra = 'G', .Espanol = "a"}});
    o.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5}});
    o.Palabra("echo", {{.Letra = 'J', .Espanol = "echar", .Tiempo = 1, .Persona = 1}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* clausula = CrearNodo(e, nodo::kClausula, 0);
    TNodoEsp* frase = CrearNodo(e, nodo::kFrasePronominal, 0);
    const int32_t inicio = conPreposicion ? 0 : 1;
    frase->PrimeraPalabra = inicio;
    frase->UltimaPalabra = 2;
    if (conPreposicion) {
      TNodoEsp* p = CrearNodo(e, nodo::kPreposicion, 0);
      p->PrimeraPalabra = p->UltimaPalabra = 0;
      AgregarHijo(frase, p);
    }
    TNodoEsp* grupo = CrearNodo(e, nodo::kGrupoNominal, 0);
    grupo->PrimeraPalabra = 1;
    grupo->UltimaPalabra = 2;
    AgregarHijo(frase, grupo);
    AgregarHijo(clausula, frase);
    TNodoEsp* otro = nullptr;
    EXPECT_EQ(ConvertirPreposicionEnExpresion(e, clausula, otro, 1), conPreposicion);
    if (conPreposicion) {
      ASSERT_EQ(clausula->PrimerHijo->Tipo, nodo::kExpresion);
      EXPECT_EQ(clausula->PrimerHijo->PrimeraPalabra, 0);
      EXPECT_EQ(frase->PrimerHijo, grupo);
      EXPECT_EQ(frase->PrimeraPalabra, 1);
    } else {
      EXPECT_EQ(clausula->PrimerHijo, frase);
    }
    LiberarListaDeNodos(e, clausula);
  }
}

// The object with "a" before the verb: asked as a plain noun phrase first
// (it lets an "a" phrase through only with a relative clause after it),
// then, when that declines, as a list of "a" members; what either gives is
// the clause's kind-15 object, also after the subject. Every clause the
// builder makes at the position, of any type and pass, shows the object
// with the span the case gives (first word, position after it), or none.
TEST_F(ExpresionesVerbales, AnObjectWithABeforeTheVerbIsAPlainPhraseElseAList) {
  struct Caso {
    const char* texto;
    int32_t primera;  // -1: no object with "a"
    int32_t ultima;
    bool lista;  // from the list mode: its "a" is not hidden
  };
  for (const Caso& c : {Caso{"A Juan lo vi ayer.", 0, 2, true},
                        Caso{"Juan a Mar\xED" "a la quiere.", 1, 3, true},
                        Caso{"A la mujer que vino ayer la conozco.", 0, 6, false},
                        Caso{"Lo vi ayer.", -1, -1, false}}) {
    Analizar(c.texto);
    CrearTablasDeMemo(e_);
    TArgumentosDeClausula a;
    a.Contexto = dic_->Contexto();
    a.Estado = e_;
    a.Posicion = 0;
    int32_t vistos = 0;
    for (uint8_t pasada : {uint8_t{0}, uint8_t{1}}) {
      for (uint8_t tipo = 1; tipo <= kTiposDeClausula; ++tipo) {
        TNodoPropio clausula(e_);
        ConstruirClausulaDeTipo(a, pasada, tipo, clausula.ref());
        if (clausula.get() == nullptr) continue;
        for (const TNodoEsp* h = clausula.get()->PrimerHijo; h != nullptr; h = h->Siguiente) {
          if (h->Tipo != nodo::kAConFraseNominal) continue;
          ++vistos;
          EXPECT_EQ(h->PrimeraPalabra, c.primera) << c.texto << " type " << int(tipo);
          EXPECT_EQ(h->UltimaPalabra, c.ultima) << c.texto << " type " << int(tipo);
          ASSERT_NE(h->PrimerHijo, nullptr) << c.texto;
          EXPECT_EQ(h->PrimerHijo->Tipo, nodo::kPreposicion) << c.texto;
          EXPECT_EQ(h->PrimerHijo->Oculto == 0, c.lista) << c.texto;
        }
      }
    }
    EXPECT_EQ(vistos > 0, c.primera >= 0) << c.texto;
    LiberarTablasDeMemo(e_);
  }
}

}  // namespace
}  // namespace parlino
