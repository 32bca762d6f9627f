// Adjective phrases, predicative lists and the copular clause rules on
// hand-built Spanish sentences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/MultiWordReadingsUserChoice.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/AdjectivePhrases.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRulesTypes16To24.h"
#include "qtxpro/engine/spanish_english/parser/ConstituentBuilder.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::LecturaDePrueba;
using prueba::OracionEspanolaDePrueba;

std::vector<uint8_t> Hijos(const TNodoEsp* n) { return prueba::TiposDeHijos(n); }

// The words the tables below are made of. Adjectives are written singular
// masculine unless their token says otherwise; "grandes" is plural,
// "cansada" feminine, "posible" has no written number.
void Agregar(OracionEspanolaDePrueba& o, const std::string& t) {
  auto adjetivo = [&](uint8_t numero, uint8_t genero) {
    o.Palabra(t, {{.Letra = 'A', .Subcategoria = 1, .GeneroDeForma = genero, .NumeroDeForma = numero}});
  };
  if (t == "alto" || t == "fuerte") adjetivo(1, 1);
  else if (t == "grandes") adjetivo(2, 0);
  else if (t == "cansada") adjetivo(1, 2);
  else if (t == "posible") adjetivo(0, 0);
  else if (t == "m\xE1s" || t == "muy") o.Palabra(t, {{.Letra = 'C', .Subcategoria = 8}});
  else if (t == "lentamente" || t == "bien") o.Palabra(t, {{.Letra = 'C', .Subcategoria = 3}});
  else if (t == "d\xF3nde") o.Palabra(t, {{.Letra = 'C', .Subcategoria = 5}});
  else if (t == "que") o.Palabra(t, {{.Letra = 'G', .Espanol = "que"}});
  else if (t == "como") o.Palabra(t, {{.Letra = 'G', .Espanol = "como"}, {.Letra = 'C', .Subcategoria = 3}});
  else if (t == "y") o.Palabra(t, {{.Letra = 'B', .Subcategoria = 1}});
  else if (t == ",") o.Palabra(t, {{.Letra = ','}});
  else if (t == "es") o.Palabra(t, {{.Letra = 'J', .Subcategoria = 6, .Espanol = "ser", .Tiempo = 1, .Persona = 3}});
  else if (t == "tiene") o.Palabra(t, {{.Letra = 'J', .Subcategoria = 1, .Espanol = "tener", .Tiempo = 1, .Persona = 3}});
  else if (t == "Juan") o.Palabra(t, {{.Letra = 'H', .Subcategoria = 5, .GeneroDeForma = 1, .NumeroDeForma = 1}});
  else o.Palabra(t, {{.Letra = 'H', .Subcategoria = 1, .GeneroDeForma = 2, .NumeroDeForma = t.back() == 's' ? uint8_t{2} : uint8_t{1}}});
}

class FrasesAdjetivales : public ::testing::Test {
 protected:
  void Oracion(const std::vector<std::string>& palabras) {
    for (const std::string& p : palabras) Agregar(o_, p);
    CrearTablasDeMemo(o_.Estado());
  }
  void TearDown() override {
    LiberarListaDeNodos(o_.Estado(), n_);
    LiberarTablasDeMemo(o_.Estado());
  }
  OracionEspanolaDePrueba o_;
  TNodoEsp* n_ = nullptr;
};

TEST_F(FrasesAdjetivales, AdjectivePhrase) {
  struct Caso {
    std::vector<std::string> palabras;
    uint8_t persona;
    bool hay;
    std::vector<uint8_t> hijos;
    int32_t fin;
  };
  const std::vector<Caso> casos = {
      // The comparison takes "que" and the noun group after it.
      {{"m\xE1s", "alto", "que", "Juan", "y"}, 0, true,
       {nodo::kAdverbio, nodo::kAdjetivo, nodo::kPreposicion, nodo::kGrupoNominal}, 4},
      {{"alto", "y", "fuerte"}, 0, true, {nodo::kAdjetivo, nodo::kConjuncion, nodo::kAdjetivo}, 3},
      // A coordinator nothing follows is left outside.
      {{"alto", "y"}, 0, true, {nodo::kAdjetivo}, 1},
      // The adjective belongs to the noun group after it.
      {{"grandes", "casas"}, 0, false, {}, 0},
      // A plural person takes no singular form, an unmarked one it does.
      {{"alto"}, 6, false, {}, 0},
      {{"posible"}, 6, true, {nodo::kAdjetivo}, 1},
      {{"muy", "alto"}, 3, true, {nodo::kAdverbio, nodo::kAdjetivo}, 2},
  };
  for (const Caso& c : casos) {
    OracionEspanolaDePrueba o;
    for (const std::string& p : c.palabras) Agregar(o, p);
    CrearTablasDeMemo(o.Estado());
    TArgumentosDeFraseAdjetival a;
    a.Persona = c.persona;
    TNodoEsp* n = nullptr;
    EXPECT_EQ(ReconocerFraseAdjetivalEspanola(nullptr, o.Estado(), 0, a, n), c.hay) << c.palabras[0];
    EXPECT_EQ(Hijos(n), c.hijos) << c.palabras[0];
    if (n != nullptr) {
      EXPECT_EQ(n->Tipo, nodo::kComparacion);
      EXPECT_EQ(n->UltimaPalabra, c.fin) << c.palabras[0];
    }
    LiberarListaDeNodos(o.Estado(), n);
    LiberarTablasDeMemo(o.Estado());
  }
}

TEST(NumeroCompatible, ByPersonCode) {
  OracionEspanolaDePrueba o;
  Agregar(o, "alto");
  Agregar(o, "grandes");
  Agregar(o, "posible");
  struct Caso {
    int32_t palabra;
    uint8_t persona;
    bool compatible;
  };
  for (const Caso& c : {Caso{0, 6, false}, Caso{2, 6, true}, Caso{0, 10, true}, Caso{1, 10, true},
                        Caso{1, 0, true}, Caso{1, 3, false}, Caso{0, 1, true}}) {
    EXPECT_EQ(EsNumeroCompatible(o.Estado(), c.palabra, c.persona, 0), c.compatible)
        << c.palabra << " " << int(c.persona);
  }
}

TEST_F(FrasesAdjetivales, PredicativeListOfAdverbsWithComo) {
  // "bien , lentamente como Juan": a comma right after a member is kept,
  // "como" + noun phrase follows its member; "como" itself is no member.
  // An interrogative adverb is an adverb of the list like any other.
  Oracion({"bien", ",", "lentamente", "como", "Juan", "d\xF3nde", "Juan"});
  TArgumentosDeListaDePredicativos a;
  ASSERT_TRUE(ReconocerListaDePredicativos(nullptr, o_.Estado(), 0, a, n_));
  EXPECT_EQ(n_->Tipo, nodo::kAdverbial);
  EXPECT_EQ(Hijos(n_), (std::vector<uint8_t>{nodo::kAdverbio, nodo::kComa, nodo::kAdverbio,
                                            nodo::kPreposicion, nodo::kGrupoNominal, nodo::kAdverbio}));
  EXPECT_EQ(n_->UltimaPalabra, 6);
  LiberarListaDeNodos(o_.Estado(), n_);
  EXPECT_FALSE(ReconocerListaDePredicativos(nullptr, o_.Estado(), 3, a, n_));
  EXPECT_TRUE(PuedeSerAdverbioDeModo(nullptr, o_.Estado(), 5));
}

TEST_F(FrasesAdjetivales, PredicativeListOfAdjectivesAfterSer) {
  Oracion({"es", "alto", "y", "bien"});
  TNodoEsp* verbo = CrearNodoVerbo(o_.Estado(), 0, 0, 0);
  TArgumentosDeListaDePredicativos a;
  a.Verbo = verbo;
  a.AdjetivosPermitidos = true;
  // A singular subject of "ser" takes the singular adjective; once an
  // adjective was taken, the adverb after "y" joins as one.
  verbo->PersonaVerbo = 3;
  ASSERT_TRUE(ReconocerListaDePredicativos(nullptr, o_.Estado(), 1, a, n_));
  EXPECT_EQ(Hijos(n_), (std::vector<uint8_t>{nodo::kAdjetivo, nodo::kConjuncion, nodo::kAdjetivo}));
  LiberarListaDeNodos(o_.Estado(), n_);
  // A plural one does not; without adjectives allowed nothing is taken.
  verbo->PersonaVerbo = 6;
  EXPECT_FALSE(ReconocerListaDePredicativos(nullptr, o_.Estado(), 1, a, n_));
  a.AdjetivosPermitidos = false;
  verbo->PersonaVerbo = 3;
  EXPECT_FALSE(ReconocerListaDePredicativos(nullptr, o_.Estado(), 1, a, n_));
  LiberarListaDeNodos(o_.Estado(), verbo);
}

// An adjective right after the verb's continuation preposition is no
// member; asked again in the same parse with the verb's continuation moved,
// the list follows it.
TEST_F(FrasesAdjetivales, PredicativeListAfterTheVerbsContinuation) {
  Oracion({"tiene", "Juan", "alto"});
  TNodoEsp* verbo = CrearNodoVerbo(o_.Estado(), 0, 0, 0);
  TArgumentosDeListaDePredicativos a;
  a.Verbo = verbo;
  a.AdjetivosPermitidos = true;
  for (const int32_t continuacion : {-1, 1, -1}) {
    SCOPED_TRACE(continuacion);
    verbo->PalabraReferencia = continuacion;
    EXPECT_EQ(ReconocerListaDePredicativos(nullptr, o_.Estado(), 2, a, n_), continuacion == -1);
    LiberarListaDeNodos(o_.Estado(), n_);
  }
  LiberarListaDeNodos(o_.Estado(), verbo);
}

// "en casa de Juan": the adverb "en casa" opens a longer prepositional
// phrase, so it is split and ends the list; when the phrase goes no further
// than the expression, the expression is joined again and is the member.
int32_t finDelTermino = 0;

TEST(ListaDePredicativos, AMultiWordMemberThatHidesAPrepositionalPhrase) {
  TServiciosDelAnalizador servicios = ServiciosPorDefecto();
  servicios.ReconocerFrasePreposicional = [](TArchivosDiccionario*, TRegGlobalEsp* e, int32_t p, TNodoEsp*, bool,
                                             int32_t, TNodoEsp*& r) {
    r = CrearNodo(e, nodo::kFrasePreposicional, 0);
    r->PrimeraPalabra = p;
    TNodoEsp* preposicion = CrearNodo(e, nodo::kPreposicion, 0);
    preposicion->PrimeraPalabra = preposicion->UltimaPalabra = p;
    AgregarHijo(r, preposicion);
    TNodoEsp* grupo = CrearNodo(e, nodo::kGrupoNominal, 0);
    grupo->PrimeraPalabra = p + 1;
    grupo->UltimaPalabra = finDelTermino;
    AgregarHijo(r, grupo);
    r->UltimaPalabra = finDelTermino;
    return true;
  };
  for (const int32_t fin : {4, 2}) {
    SCOPED_TRACE(fin);
    finDelTermino = fin;
    OracionEspanolaDePrueba o;
    TRegGlobalEsp* e = o.Estado();
    e->Servicios = &servicios;
    const LecturaDePrueba expresion{.Letra = 'C', .Subcategoria = 3, .Espanol = "en casa", .PalabrasExtra = 1,
                                    .Ajustar = [](TLecturaEsp& l) { l.PalabrasAsociadas[1] = 1; }};
    o.Palabra("en", {{.Letra = 'G', .Espanol = "en"}, expresion});
    o.Palabra("casa", {{.Letra = 'H', .Subcategoria = 1}});
    o.Palabra("de", {{.Letra = 'G', .Espanol = "de"}});
    o.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5}});
    uint8_t acortado = 0;
    ASSERT_TRUE(CambiarLecturaDeExpresion(e, 0, 1, 0, acortado));
    ASSERT_EQ(ContarPalabrasDeTabla(e), 3);
    CrearTablasDeMemo(e);
    TNodoEsp* lista = nullptr;
    const bool oculta = fin == 4;
    EXPECT_EQ(ReconocerListaDePredicativos(nullptr, e, 0, {}, lista), !oculta);
    EXPECT_EQ(ContarPalabrasDeTabla(e), oculta ? 4 : 3);
    if (!oculta) {
      ASSERT_NE(lista, nullptr);
      EXPECT_EQ(Hijos(lista), std::vector<uint8_t>{nodo::kAdverbio});
      EXPECT_EQ(ObtenerLongitudDeExpresion(e, 0, lista->PrimerHijo->LecturaElegida), 1);
    }
    LiberarListaDeNodos(e, lista);
    LiberarTablasDeMemo(e);
  }
}

// The member kept whole is remembered for the parse: a later list over the
// same table takes it without asking for the phrase again; a change of the
// table, or a new parse, asks again. The list is the same every time.
TEST(ListaDePredicativos, AKeptMemberIsNotTestedAgainOnTheSameTable) {
  static int32_t preguntas = 0;
  TServiciosDelAnalizador servicios = ServiciosPorDefecto();
  servicios.ReconocerFrasePreposicional = [](TArchivosDiccionario*, TRegGlobalEsp* e, int32_t p, TNodoEsp*, bool,
                                             int32_t, TNodoEsp*& r) {
    ++preguntas;
    r = CrearNodo(e, nodo::kFrasePreposicional, 0);
    r->PrimeraPalabra = p;
    TNodoEsp* preposicion = CrearNodo(e, nodo::kPreposicion, 0);
    preposicion->PrimeraPalabra = preposicion->UltimaPalabra = p;
    AgregarHijo(r, preposicion);
    TNodoEsp* grupo = CrearNodo(e, nodo::kGrupoNominal, 0);
    grupo->PrimeraPalabra = p + 1;
    grupo->UltimaPalabra = 2;
    AgregarHijo(r, grupo);
    r->UltimaPalabra = 2;
    return true;
  };
  OracionEspanolaDePrueba o;
  TRegGlobalEsp* e = o.Estado();
  e->Servicios = &servicios;
  o.Palabra("en", {{.Letra = 'G', .Espanol = "en"},
                   {.Letra = 'C', .Subcategoria = 3, .Espanol = "en casa", .PalabrasExtra = 1,
                    .Ajustar = [](TLecturaEsp& l) { l.PalabrasAsociadas[1] = 1; }}});
  o.Palabra("casa", {{.Letra = 'H', .Subcategoria = 1}});
  o.Palabra("de", {{.Letra = 'G', .Espanol = "de"}});
  uint8_t acortado = 0;
  ASSERT_TRUE(CambiarLecturaDeExpresion(e, 0, 1, 0, acortado));
  CrearTablasDeMemo(e);
  auto lista = [e] {
    TNodoEsp* n = nullptr;
    EXPECT_TRUE(ReconocerListaDePredicativos(nullptr, e, 0, {}, n));
    EXPECT_NE(n, nullptr);
    const bool miembro = n != nullptr && Hijos(n) == std::vector<uint8_t>{nodo::kAdverbio} &&
                         ObtenerLongitudDeExpresion(e, 0, n->PrimerHijo->LecturaElegida) == 1;
    LiberarListaDeNodos(e, n);
    EXPECT_EQ(ContarPalabrasDeTabla(e), 2);
    return miembro;
  };
  preguntas = 0;
  EXPECT_TRUE(lista());
  EXPECT_EQ(preguntas, 1);
  EXPECT_TRUE(lista());
  EXPECT_EQ(preguntas, 1);
  // The expression undone and joined again elsewhere: the table may differ.
  ASSERT_TRUE(CambiarLecturaDeExpresion(e, 0, 0, 1, acortado));
  ASSERT_TRUE(CambiarLecturaDeExpresion(e, 0, 1, 0, acortado));
  EXPECT_TRUE(lista());
  EXPECT_EQ(preguntas, 2);
  // A new parse of the sentence forgets what the last one kept.
  LiberarTablasDeMemo(e);
  CrearTablasDeMemo(e);
  EXPECT_TRUE(lista());
  EXPECT_EQ(preguntas, 3);
  LiberarTablasDeMemo(e);
}

// A list asked during a parse is kept for it: asked again on the
// same table it is the list a fresh test gives, and it leaves the selected
// reading as a fresh test leaves it (a failed test leaves the one it found).
// A reading taken away from the words from the position on asks again.
TEST(ListaDePredicativos, AListKeptForTheParseIsTheOneAFreshTestGives) {
  OracionEspanolaDePrueba o;
  TRegGlobalEsp* e = o.Estado();
  o.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5}});
  o.Palabra("lentamente", {{.Letra = 'H', .Subcategoria = 1}, {.Letra = 'C', .Subcategoria = 3}});
  o.Palabra("claramente", {{.Letra = 'C', .Subcategoria = 3}});
  struct Respuesta {
    bool hay;
    std::vector<uint8_t> hijos;
    int32_t fin;
    uint8_t seleccionada;
    bool operator==(const Respuesta&) const = default;
  };
  auto preguntar = [e](int32_t p, uint8_t antes) {
    e->LecturaSeleccionada = antes;
    TNodoEsp* n = nullptr;
    const bool hay = ReconocerListaDePredicativos(nullptr, e, p, {}, n);
    Respuesta r{hay, Hijos(n), n != nullptr ? n->UltimaPalabra : -1, e->LecturaSeleccionada};
    LiberarListaDeNodos(e, n);
    return r;
  };
  // Without memo tables nothing is kept: these are the fresh answers.
  std::vector<Respuesta> frescas;
  for (int32_t p = 0; p < 3; ++p) {
    for (const uint8_t antes : {0, 7}) frescas.push_back(preguntar(p, antes));
  }
  ASSERT_FALSE(frescas[0].hay);
  ASSERT_EQ(frescas[1].seleccionada, 7);
  ASSERT_EQ(frescas[2].hijos, (std::vector<uint8_t>{nodo::kAdverbio, nodo::kAdverbio}));
  CrearTablasDeMemo(e);
  // Asked from the last word back first, then forward: what was kept for
  // each word is found whatever order the words were asked in.
  for (int vez = 0; vez < 2; ++vez) {
    for (int32_t k = 0; k < 3; ++k) {
      const int32_t p = vez == 0 ? 2 - k : k;
      std::size_t i = static_cast<std::size_t>(p) * 2;
      for (const uint8_t antes : {0, 7}) {
        SCOPED_TRACE(testing::Message() << "vez " << vez << ", palabra " << p << ", antes " << int{antes});
        EXPECT_EQ(preguntar(p, antes), frescas[i++]);
      }
    }
  }
  EXPECT_EQ(e->ListasDePredicativos.size(), frescas.size()) << "each question kept once";
  // The same word asked right before and right after its readings change:
  // the question asked last is not taken for the new one.
  EXPECT_EQ(preguntar(1, 0), frescas[2]);
  RecortarLecturasDesde(e, 1, 0);
  EXPECT_FALSE(preguntar(1, 0).hay);
  EXPECT_EQ(preguntar(2, 0), frescas[4]);
  LiberarTablasDeMemo(e);
}

TEST_F(FrasesAdjetivales, CopularClauseRules) {
  Oracion({"es", "muy", "alto", "como", "Juan", "tiene", "casas"});
  TRegGlobalEsp* e = o_.Estado();
  struct Caso {
    int32_t verbo;
    uint8_t tipo;
    bool hay;
    std::vector<uint8_t> hijos;
  };
  const std::vector<Caso> casos = {
      // The attribute with its "como" comparison.
      {0, 17, true, {nodo::kComparacion, nodo::kPreposicion, nodo::kGrupoNominal}},
      {0, 16, true, {nodo::kComparacion, nodo::kPreposicion, nodo::kGrupoNominal}},
      // Type 19 needs a subordinate clause after the attribute.
      {0, 19, false, {}},
      // Type 18 without an adjective phrase fails though a noun phrase follows.
      {5, 18, false, {}},
  };
  for (const Caso& c : casos) {
    TNodoEsp* verbo = CrearNodoVerbo(e, c.verbo, 0, 0);
    TContextoDeClausula cc;
    cc.Estado = e;
    cc.Verbo = verbo;
    cc.TipoDeClausula = c.tipo;
    TNodoEsp* grupo = nullptr;
    const bool hay = c.tipo == 18 ? CompletarClausulaTipo18(cc, c.verbo + 1, grupo)
                                  : CompletarClausulaTipos16_17_19(cc, c.verbo + 1, grupo);
    EXPECT_EQ(hay, c.hay) << int(c.tipo);
    EXPECT_EQ(Hijos(grupo), c.hijos) << int(c.tipo);
    if (grupo != nullptr) {
      EXPECT_EQ(grupo->UltimaPalabra, 5);
    }
    LiberarListaDeNodos(e, grupo);
    LiberarListaDeNodos(e, verbo);
  }
}

// A copula's subject first read as a leading adverb of place or time that
// can be a noun is read again as the subject; an adverb of manner is not.
TEST(ConstructorDeClausulas, ACopulasSubjectReadAsAnAdverbIsReadAgain) {
  for (const uint8_t sub : {uint8_t{2}, uint8_t{3}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("ma\xF1" "ana", {{.Letra = 'C', .Subcategoria = sub},
                             {.Letra = 'H', .Subcategoria = 1, .GeneroDeForma = 2, .NumeroDeForma = 1}});
    Agregar(o, "es");
    Agregar(o, "alto");
    CrearTablasDeMemo(o.Estado());
    TArgumentosDeClausula a;
    a.Estado = o.Estado();
    TNodoEsp* c = nullptr;
    const bool hay = ConstruirClausulaDeTipo(a, 0, 16, c);
    EXPECT_EQ(hay, sub == 2) << int(sub);
    EXPECT_EQ(Hijos(c), sub == 2 ? (std::vector<uint8_t>{nodo::kFraseNominal, nodo::kVerbo, nodo::kGrupoDeComplementos})
                                 : std::vector<uint8_t>{})
        << int(sub);
    LiberarListaDeNodos(o.Estado(), c);
    LiberarTablasDeMemo(o.Estado());
  }
}

}  // namespace
}  // namespace parlino
