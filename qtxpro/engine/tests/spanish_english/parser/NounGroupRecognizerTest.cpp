// The noun-group recognizer on hand-built sentences: what it takes before the
// head, the heads it makes up itself, the article error and its memo. The
// head builder and the agreeing-noun test are fakes.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/MultiWordReadingsUserChoice.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/Agreement.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/parser/NounGroupRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"
#include "qtxpro/engine/spanish_english/transfer/PipelineSteps.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::LecturaDePrueba;
using prueba::OracionEspanolaDePrueba;

// A noun reading whose form agrees with the requirement.
bool NombreConcordante(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t p, uint8_t numero,
                       uint8_t genero) {
  if (!PalabraPuedeSerCategoria(contexto, e, p, 'H', 0)) return false;
  const uint8_t r = e->LecturaSeleccionada;
  return CumpleConcordancia(numero, genero, ObtenerNumeroDeFormaDeLectura(e, p, r),
                            ObtenerGeneroDeFormaDeLectura(e, p, r), 'H', 0, 1);
}

int llamadasAlNucleo = 0;

// The head builder: one noun node with the form's agreement.
uint8_t NucleoSimple(TArchivosDiccionario*, TRegGlobalEsp* e, int32_t& posicion,
                     TEstadoDeGrupoNominal& g) {
  ++llamadasAlNucleo;
  TNodoEsp* n = CrearHojaDePalabra(e, nodo::kSustantivo, posicion, g.LecturaNucleo);
  n->Persona = ObtenerNumeroDeFormaDeLectura(e, posicion, g.LecturaNucleo) == 2 ? 6 : 3;
  n->Genero = ObtenerGeneroDeFormaDeLectura(e, posicion, g.LecturaNucleo);
  n->TipoSemantico = 1;
  AgregarHijo(g.Grupo, n);
  ++posicion;
  g.Exito = true;
  return 1;
}

LecturaDePrueba Forma(char letra, uint8_t numero, uint8_t genero, uint8_t subcategoria = 1) {
  return {.Letra = letra, .Subcategoria = subcategoria, .GeneroDeForma = genero, .NumeroDeForma = numero};
}

using Palabras = std::vector<std::pair<const char*, LecturaDePrueba>>;

class GrupoNominal : public ::testing::Test {
 protected:
  void SetUp() override {
    servicios_ = ServiciosPorDefecto();
    servicios_.HaySustantivoConcordante = NombreConcordante;
    servicios_.ReconocerNucleoYModificadores = NucleoSimple;
    llamadasAlNucleo = 0;
  }
  TRegGlobalEsp* Oracion(const Palabras& palabras) {
    for (const auto& [texto, lectura] : palabras) o_.Palabra(texto, {lectura});
    o_.Estado()->Servicios = &servicios_;
    o_.Estado()->RevisarGramatica = 1;
    CrearTablasDeMemo(o_.Estado());
    return o_.Estado();
  }
  void TearDown() override {
    LiberarListaDeNodos(o_.Estado(), grupo_);
    LiberarTablasDeMemo(o_.Estado());
  }
  bool Reconocer(int32_t posicion, const TArgumentosDeGrupoNominal& a = {}) {
    LiberarListaDeNodos(o_.Estado(), grupo_);
    return ReconocerGrupoNominal(nullptr, o_.Estado(), posicion, a, grupo_, concordancia_);
  }
  std::vector<uint8_t> Hijos() const {
    std::vector<uint8_t> tipos;
    for (const TNodoEsp* h = grupo_->PrimerHijo; h != nullptr; h = h->Siguiente) tipos.push_back(h->Tipo);
    return tipos;
  }
  const TNodoEsp* Ultimo() const {
    const TNodoEsp* h = grupo_->PrimerHijo;
    while (h->Siguiente != nullptr) h = h->Siguiente;
    return h;
  }

  TServiciosDelAnalizador servicios_{};
  OracionEspanolaDePrueba o_;
  TNodoEsp* grupo_ = nullptr;
  TConcordanciaDeGrupo concordancia_;
};

const LecturaDePrueba kLos{.Letra = 'I', .Subcategoria = 1, .GeneroDeForma = 1, .NumeroDeForma = 2};
const LecturaDePrueba kEl{.Letra = 'I', .Subcategoria = 1, .GeneroDeForma = 1, .NumeroDeForma = 1};
const LecturaDePrueba kDe{.Letra = 'G', .Subcategoria = 1};

TEST_F(GrupoNominal, ArticleAdjectivesAndHead) {
  Oracion({{"los", kLos}, {"grandes", Forma('A', 2, 0)}, {"y", {.Letra = 'B', .Subcategoria = 1}},
           {"bonitos", Forma('A', 2, 1)}, {"libros", Forma('H', 2, 1)}, {"caen", Forma('J', 0, 0)}});
  ASSERT_TRUE(Reconocer(0));
  EXPECT_EQ(Hijos(), (std::vector<uint8_t>{nodo::kArticulo, nodo::kAdjetivo, nodo::kConjuncion,
                                           nodo::kAdjetivo, nodo::kSustantivo}));
  EXPECT_EQ(grupo_->PrimeraPalabra, 0);
  EXPECT_EQ(grupo_->UltimaPalabra, 5);
  EXPECT_EQ(concordancia_.Persona, 6);
  EXPECT_EQ(concordancia_.Genero, 1);
  EXPECT_EQ(o_.Estado()->CodigoDeError, 0);
}

TEST_F(GrupoNominal, ASyntheticComparativeBeforeTheNounAfterElOrAPossessiveIsASuperlative) {
  auto comparativo = [](const char* espanol, const char* ingles) {
    LecturaDePrueba l = Forma('A', 1, 0, 11);
    l.Espanol = espanol;
    l.Ingles = ingles;
    return l;
  };
  const LecturaDePrueba kUn{.Letra = 'I', .Subcategoria = 2, .GeneroDeForma = 1, .NumeroDeForma = 1};
  const LecturaDePrueba kMi{.Letra = 'A', .Subcategoria = 4, .NumeroDeForma = 1};
  struct Caso {
    const char* caso;
    LecturaDePrueba determinante;
    const char* espanol;
    const char* ingles;
    const char* esperado;
  };
  const Caso casos[] = {
      {"el mayor", kEl, "mayor", "greater", "greatest"},
      {"el mejor", kEl, "mejor", "better", "best"},
      {"el peor", kEl, "peor", "worse", "worst"},
      {"mi mejor", kMi, "mejor", "better", "best"},
      {"un mejor compares", kUn, "mejor", "better", "better"},
      {"un mayor compares", kUn, "mayor", "greater", "greater"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    OracionEspanolaDePrueba o;
    o.Palabra("det", {c.determinante});
    // A second reading of the comparative, of another kind of noun, says it too.
    o.Palabra(c.espanol, {comparativo(c.espanol, c.ingles), comparativo(c.espanol, "other")});
    o.Palabra("productor", {Forma('H', 1, 1)});
    o.Estado()->Servicios = &servicios_;
    CrearTablasDeMemo(o.Estado());
    TNodoEsp* grupo = nullptr;
    TConcordanciaDeGrupo concordancia;
    ASSERT_TRUE(ReconocerGrupoNominal(nullptr, o.Estado(), 0, {}, grupo, concordancia));
    EXPECT_STREQ(LecturaDePalabra(o.Estado(), 1, 0)->FormaInglesa.Data, c.esperado);
    if (std::string(c.esperado) != c.ingles) {
      EXPECT_STREQ(LecturaDePalabra(o.Estado(), 1, 1)->FormaInglesa.Data, c.esperado);
    }
    LiberarListaDeNodos(o.Estado(), grupo);
    LiberarTablasDeMemo(o.Estado());
  }
}

TEST_F(GrupoNominal, DeterminersJoinedByAConjunction) {
  Oracion({{"los", kLos}, {"dos", Forma('A', 2, 0, 6)}, {"y", {.Letra = 'B', .Subcategoria = 1}},
           {"tres", Forma('A', 2, 0, 6)}, {"libros", Forma('H', 2, 1)}});
  ASSERT_TRUE(Reconocer(0));
  EXPECT_EQ(Hijos(), (std::vector<uint8_t>{nodo::kArticulo, nodo::kAdjetivo, nodo::kConjuncion,
                                           nodo::kAdjetivo, nodo::kSustantivo}));
  EXPECT_EQ(concordancia_.Persona, 6);
}

TEST_F(GrupoNominal, AQualifyingAdjectiveKeepsItsOwnReadingAfterTheLookAhead) {
  // "nuevas casas", where the word's first reading is a singular noun: the
  // tests after the adjective was found select that noun reading, yet the
  // group takes the adjective reading and agrees by it.
  o_.Palabra("nuevas", {Forma('H', 1, 1), Forma('A', 2, 2)});
  Oracion({{"casas", Forma('H', 2, 2)}});
  ASSERT_TRUE(Reconocer(0));
  EXPECT_EQ(Hijos(), (std::vector<uint8_t>{nodo::kAdjetivo, nodo::kSustantivo}));
  EXPECT_EQ(grupo_->PrimerHijo->LecturaElegida, 1);
  EXPECT_EQ(concordancia_.Persona, 6);
  EXPECT_EQ(concordancia_.Genero, 2);
}

TEST_F(GrupoNominal, HeadsWithoutAWordOfTheirOwn) {
  struct Caso {
    const char* caso;
    Palabras palabras;
    int32_t fin;
    int32_t palabraDelNucleo;
    uint8_t persona, genero, tipo;
    bool oculto;
  };
  const std::vector<Caso> casos = {
      {"todos los de Madrid",
       {{"todos los", Forma('A', 2, 1, 3)}, {"de", kDe}, {"Madrid", Forma('H', 1, 0, 4)}}, 1, 0, 6, 1, 5, false},
      {"el de la casa",
       {{"el", kEl}, {"de", kDe}, {"la", Forma('I', 1, 2)}, {"casa", Forma('H', 1, 2)}}, 1, 0, 3, 1, 5, false},
      {"el rojo", {{"el", kEl}, {"rojo", Forma('A', 1, 1)}}, 2, 1, 3, 1, 2, true},
  };
  for (const Caso& c : casos) {
    OracionEspanolaDePrueba o;
    for (const auto& [texto, lectura] : c.palabras) o.Palabra(texto, {lectura});
    o.Estado()->Servicios = &servicios_;
    TNodoEsp* g = nullptr;
    TConcordanciaDeGrupo a;
    ASSERT_TRUE(ReconocerGrupoNominal(nullptr, o.Estado(), 0, {}, g, a)) << c.caso;
    const TNodoEsp* nucleo = g->PrimerHijo;
    while (nucleo->Siguiente != nullptr) nucleo = nucleo->Siguiente;
    EXPECT_EQ(g->UltimaPalabra, c.fin) << c.caso;
    EXPECT_EQ(nucleo->Tipo, nodo::kSustantivo) << c.caso;
    EXPECT_EQ(nucleo->LecturaElegida, 255) << c.caso;
    EXPECT_EQ(nucleo->Insertado, 1) << c.caso;
    EXPECT_EQ(nucleo->Oculto, c.oculto ? 1 : 0) << c.caso;
    EXPECT_EQ(nucleo->PrimeraPalabra, c.palabraDelNucleo) << c.caso;
    EXPECT_EQ(a.Persona, c.persona) << c.caso;
    EXPECT_EQ(a.Genero, c.genero) << c.caso;
    EXPECT_EQ(a.TipoSemantico, c.tipo) << c.caso;
    EXPECT_EQ(llamadasAlNucleo, 0) << c.caso;
    LiberarListaDeNodos(o.Estado(), g);
  }
}

// "el ((perro)) come": the segment went behind the sentence, so the article
// meets the verb; it stands for the noun set apart, a head that writes
// nothing. Without the segment the article stays alone, and a noun after
// the segment ("la (pequeña) niña") is the head as ever.
TEST_F(GrupoNominal, AnArticleWhoseNounWasSetApartInASegment) {
  struct Caso {
    const char* caso;
    Palabras palabras;
    int32_t tramo;  // the word a segment stood before; -1 none
    std::vector<uint8_t> hijos;
    bool apartado;  // the head is the hidden one at the article
    uint8_t persona, genero;
  };
  const LecturaDePrueba comen = Forma('J', 0, 0);
  const LecturaDePrueba y{.Letra = 'B', .Subcategoria = 1};
  const std::vector<uint8_t> articuloYNucleo{nodo::kArticulo, nodo::kSustantivo};
  const std::vector<Caso> casos = {
      {"las ((perras)) comen", {{"las", Forma('I', 2, 2)}, {"comen", comen}}, 1, articuloYNucleo, true, 6, 2},
      {"las comen", {{"las", Forma('I', 2, 2)}, {"comen", comen}}, -1, {}, false, 0, 0},
      {"la (pequeña) niña", {{"la", Forma('I', 1, 2)}, {"niña", Forma('H', 1, 2)}}, 1, articuloYNucleo, false, 3, 2},
      // The coordinator joins another phrase, not a second article of this group.
      {"el ((perro)) y el (gato)", {{"el", kEl}, {"y", y}, {"el", kEl}, {"comen", comen}}, 1, articuloYNucleo, true,
       3, 1},
  };
  for (const Caso& c : casos) {
    OracionEspanolaDePrueba o;
    for (const auto& [texto, lectura] : c.palabras) o.Palabra(texto, {lectura});
    o.Estado()->Servicios = &servicios_;
    o.Estado()->NumeroDeTramos = c.tramo < 0 ? 0 : 1;
    o.Estado()->Tramos[0] = c.tramo;
    TNodoEsp* g = nullptr;
    TConcordanciaDeGrupo a;
    ASSERT_EQ(ReconocerGrupoNominal(nullptr, o.Estado(), 0, {}, g, a), !c.hijos.empty()) << c.caso;
    if (g == nullptr) continue;
    std::vector<uint8_t> hijos;
    const TNodoEsp* nucleo = nullptr;
    for (const TNodoEsp* h = g->PrimerHijo; h != nullptr; h = h->Siguiente) {
      hijos.push_back(h->Tipo);
      nucleo = h;
    }
    EXPECT_EQ(hijos, c.hijos) << c.caso;
    EXPECT_EQ(nucleo->Oculto, c.apartado ? 1 : 0) << c.caso;
    EXPECT_EQ(nucleo->PrimeraPalabra, c.apartado ? 0 : 1) << c.caso;
    EXPECT_EQ(g->UltimaPalabra, c.apartado ? 1 : 2) << c.caso;
    EXPECT_EQ(a.Persona, c.persona) << c.caso;
    EXPECT_EQ(a.Genero, c.genero) << c.caso;
    LiberarListaDeNodos(o.Estado(), g);
  }
}

TEST_F(GrupoNominal, AnArticleThatAgreesWithNothingAfterItIsTheSentencesError) {
  const LecturaDePrueba a{.Letra = 'G', .Subcategoria = 1};
  struct Caso {
    Palabras palabras;
    int32_t inicio;
    uint8_t codigo;
    std::string articulo;
  };
  const std::vector<Caso> casos = {
      {{{"las", Forma('I', 2, 2)}, {"árbol", Forma('H', 1, 1)}}, 0, 50, "las"},
      {{{"el", kEl}, {"mesa", Forma('H', 1, 2)}}, 0, 51, "el"},
      {{{"a", a}, {"el", kEl}, {"mesa", Forma('H', 1, 2)}}, 1, 0, ""},
      {{{"una", Forma('I', 1, 2, 2)}, {"mesas", Forma('H', 2, 2)}}, 0, 0, ""},
      {{{"las", Forma('I', 2, 2)}, {"canta", Forma('J', 0, 0)}}, 0, 0, ""},
  };
  for (const Caso& c : casos) {
    OracionEspanolaDePrueba o;
    for (const auto& [texto, lectura] : c.palabras) o.Palabra(texto, {lectura});
    o.Estado()->Servicios = &servicios_;
    o.Estado()->RevisarGramatica = 1;
    TNodoEsp* g = nullptr;
    TConcordanciaDeGrupo acuerdo;
    EXPECT_FALSE(ReconocerGrupoNominal(nullptr, o.Estado(), c.inicio, {}, g, acuerdo))
        << c.palabras[c.inicio].first << " " << c.palabras[c.inicio + 1].first;
    EXPECT_EQ(g, nullptr);
    EXPECT_EQ(acuerdo.Persona, 0);
    EXPECT_EQ(o.Estado()->CodigoDeError, c.codigo) << c.palabras[c.inicio + 1].first;
    if (c.codigo == 0) continue;
    const std::string& m = o.Estado()->MensajeDeError;
    const std::string cola = "\"" + c.articulo + "\"";
    EXPECT_EQ(m.rfind("Error gramatical de n\xfamero o g\xe9nero en el art\xed" "culo ", 0), 0u) << m;
    EXPECT_EQ(m.substr(m.size() - cola.size()), cola) << m;
    EXPECT_EQ(m.find("falta tilde") != std::string::npos, c.codigo == 51) << m;
    EXPECT_EQ(o.Estado()->PalabraDeError, c.inicio);
  }
}

TEST_F(GrupoNominal, ARepeatedCallIsAnsweredFromTheMemo) {
  Oracion({{"los", kLos}, {"libros", Forma('H', 2, 1)}, {"las", Forma('I', 2, 2)},
           {"árbol", Forma('H', 1, 1)}});
  ASSERT_TRUE(Reconocer(0));
  TNodoEsp* primero = grupo_;
  grupo_ = nullptr;
  ASSERT_TRUE(Reconocer(0));
  EXPECT_EQ(llamadasAlNucleo, 1);
  EXPECT_NE(grupo_, primero);
  EXPECT_EQ(Hijos(), (std::vector<uint8_t>{nodo::kArticulo, nodo::kSustantivo}));
  EXPECT_EQ(concordancia_.Persona, 6);
  LiberarListaDeNodos(o_.Estado(), primero);

  // Other arguments are another call.
  TArgumentosDeGrupoNominal soloNucleo;
  soloNucleo.SoloNucleo = true;
  ASSERT_TRUE(Reconocer(0, soloNucleo));
  EXPECT_EQ(llamadasAlNucleo, 2);

  // A remembered failure stays a failure, with nothing handed out.
  EXPECT_FALSE(Reconocer(2));
  o_.Estado()->CodigoDeError = 0;
  EXPECT_FALSE(Reconocer(2));
  EXPECT_EQ(o_.Estado()->CodigoDeError, 0) << "the steps did not run again";
  EXPECT_EQ(grupo_, nullptr);
  EXPECT_EQ(concordancia_.Persona, 0);

  // A test-only call hands out no tree but its agreement, the full call's,
  // from the memo as well; a remembered failure is its failure too.
  TArgumentosDeGrupoNominal prueba;
  prueba.SoloPrueba = true;
  ASSERT_TRUE(Reconocer(0, prueba));
  EXPECT_EQ(llamadasAlNucleo, 2) << "answered from the memo";
  EXPECT_EQ(grupo_, nullptr);
  EXPECT_EQ(concordancia_.Persona, 6);
  EXPECT_EQ(concordancia_.Genero, 1);
  EXPECT_FALSE(Reconocer(2, prueba));
  EXPECT_EQ(o_.Estado()->CodigoDeError, 0);
  EXPECT_EQ(concordancia_.Persona, 0);
}

// "sobre" that can be a preposition and "tanto" that can be an adverb open
// no group, though each can be the head too: not in a full call, not in a
// test, not when asked again; a caller that took the determiners already
// gets the head. The selection a refusal leaves is the tests'.
TEST_F(GrupoNominal, SobreAndTantoOpenNoGroupUnlessTheDeterminersAreTaken) {
  const LecturaDePrueba comoNombre = Forma('H', 1, 1);
  o_.Palabra("sobre", {comoNombre, {.Letra = 'G', .Subcategoria = 1, .Espanol = "sobre"}});
  o_.Palabra("tanto", {comoNombre, {.Letra = 'C', .Subcategoria = 1, .Espanol = "tanto"}});
  Oracion({{"tanto", {.Letra = 'H', .Espanol = "tanto", .GeneroDeForma = 1, .NumeroDeForma = 1}}});
  TRegGlobalEsp* e = o_.Estado();
  TArgumentosDeGrupoNominal prueba;
  prueba.SoloPrueba = true;
  for (const int32_t p : {0, 1}) {
    SCOPED_TRACE(p);
    for (int vez = 0; vez < 2; ++vez) {
      e->LecturaSeleccionada = 7;
      EXPECT_FALSE(Reconocer(p));
      EXPECT_EQ(grupo_, nullptr);
      EXPECT_EQ(e->LecturaSeleccionada, 1) << "the preposition or adverb reading the test found";
      EXPECT_FALSE(Reconocer(p, prueba));
    }
  }
  EXPECT_EQ(llamadasAlNucleo, 0);
  TArgumentosDeGrupoNominal sinDeterminantes;
  sinDeterminantes.SinDeterminantes = true;
  ASSERT_TRUE(Reconocer(0, sinDeterminantes));
  EXPECT_EQ(Hijos(), (std::vector<uint8_t>{nodo::kSustantivo}));
  // A word that is only the noun "tanto" opens its group.
  ASSERT_TRUE(Reconocer(2));
  EXPECT_EQ(Hijos(), (std::vector<uint8_t>{nodo::kSustantivo}));
}

TEST_F(GrupoNominal, ADeterminerThatCanBeTheHeadLeavesAnAlternative) {
  // "este libro": the group so far, "este", is kept aside with "libro" as
  // its head; a word that cannot be a noun keeps nothing.
  Oracion({{"este", Forma('A', 1, 1, 2)}, {"libro", Forma('H', 1, 1)}});
  TEstadoDeGrupoNominal g;
  g.Grupo = CrearNodo(o_.Estado(), nodo::kGrupoNominal, 0);
  g.Grupo->PrimeraPalabra = 0;
  EXPECT_FALSE(GuardarAlternativaConNucleo(nullptr, o_.Estado(), 0, g));
  ASSERT_TRUE(GuardarAlternativaConNucleo(nullptr, o_.Estado(), 1, g));
  ASSERT_NE(g.Alternativas, nullptr);
  const TNodoEsp* alternativa = g.Alternativas->Resultado;
  EXPECT_EQ(alternativa->UltimaPalabra, 2);
  ASSERT_NE(alternativa->PrimerHijo, nullptr);
  EXPECT_EQ(alternativa->PrimerHijo->Tipo, nodo::kSustantivo);
  EXPECT_EQ(g.Grupo->PrimerHijo, nullptr) << "the group itself is left as it was";
  LiberarListaDeNodos(o_.Estado(), g.Grupo);
  LiberarCadenaDeMemo(o_.Estado(), g.Alternativas);
}

TEST_F(GrupoNominal, WithNoAgreeingVerbAfterItTheGroupYieldsToAnAlternative) {
  // "este libro" after "yo": "este" can be the whole group ("éste") and then
  // "libro" reads "I free", which agrees with "yo".
  o_.Palabra("este", {Forma('A', 1, 1, 2), Forma('H', 1, 1)});
  o_.Palabra("libro", {Forma('H', 1, 1), {.Letra = 'J', .Subcategoria = 1, .Tiempo = 1, .Persona = 1}});
  Oracion({{"ahora", Forma('C', 0, 0)}});
  TNodoEsp* yo = CrearNodo(o_.Estado(), nodo::kFraseNominal, 0);
  yo->Persona = 1;
  TArgumentosDeGrupoNominal a;
  a.NodoDeVerbo = yo;
  ASSERT_TRUE(Reconocer(0, a));
  EXPECT_EQ(grupo_->UltimaPalabra, 2) << "without the choice the longest group stands";

  a.ComprobarVerbo = true;
  a.ElegirPorVerbo = true;
  ASSERT_TRUE(Reconocer(0, a));
  EXPECT_EQ(grupo_->UltimaPalabra, 1);
  EXPECT_EQ(Hijos(), (std::vector<uint8_t>{nodo::kSustantivo}));
  EXPECT_EQ(grupo_->PrimerHijo->PrimeraPalabra, 0);
  LiberarListaDeNodos(o_.Estado(), yo);
}

TEST_F(GrupoNominal, AnAgreeingVerbWithTheVerbFormMarkCountsAsNoVerbAfterTheGroup) {
  // "este libro como": "como" agrees with "yo"; with the mark on its reading
  // the group yields to "este" as above, without it the group stands.
  for (const uint8_t marca : {uint8_t{0}, uint8_t{1}}) {
    SCOPED_TRACE(int(marca));
    OracionEspanolaDePrueba o;
    o.Palabra("este", {Forma('A', 1, 1, 2), Forma('H', 1, 1)});
    o.Palabra("libro", {Forma('H', 1, 1), {.Letra = 'J', .Subcategoria = 1, .Tiempo = 1, .Persona = 1}});
    o.Palabra("como", {{.Letra = 'J', .Subcategoria = 1, .Tiempo = 1, .Persona = 1,
                        .Ajustar = [marca](TLecturaEsp& l) { l.MarcaDeVerbo = marca; }}});
    o.Estado()->Servicios = &servicios_;
    CrearTablasDeMemo(o.Estado());
    TNodoEsp* yo = CrearNodo(o.Estado(), nodo::kFraseNominal, 0);
    yo->Persona = 1;
    TArgumentosDeGrupoNominal a;
    a.NodoDeVerbo = yo;
    a.ComprobarVerbo = true;
    a.ElegirPorVerbo = true;
    TNodoEsp* grupo = nullptr;
    TConcordanciaDeGrupo c;
    ASSERT_TRUE(ReconocerGrupoNominal(nullptr, o.Estado(), 0, a, grupo, c));
    EXPECT_EQ(grupo->UltimaPalabra, marca != 0 ? 1 : 2);
    LiberarListaDeNodos(o.Estado(), grupo);
    LiberarListaDeNodos(o.Estado(), yo);
    LiberarTablasDeMemo(o.Estado());
  }
}

// A pronoun expression that cannot open a group is split for the try and
// given back when the group fails, also when the failure comes from the memo.
TEST_F(GrupoNominal, AFailureFromTheMemoGivesBackTheSplitExpression) {
  const LecturaDePrueba expresion{.Letra = 'F', .Subcategoria = 3, .Espanol = "cada cual", .PalabrasExtra = 1,
                                  .Ajustar = [](TLecturaEsp& l) { l.PalabrasAsociadas[1] = 1; }};
  o_.Palabra("cada", {Forma('A', 1, 0, 2), expresion});
  Oracion({{"cual", {.Letra = 'F', .Subcategoria = 3}}, {"duerme", Forma('J', 0, 0)}});
  TRegGlobalEsp* e = o_.Estado();
  uint8_t acortado = 0;
  ASSERT_TRUE(CambiarLecturaDeExpresion(e, 0, 1, 0, acortado));
  ASSERT_EQ(ContarPalabrasDeTabla(e), 2);
  for (const char* vez : {"first try", "from the memo"}) {
    SCOPED_TRACE(vez);
    EXPECT_FALSE(Reconocer(0));
    EXPECT_FALSE(EsExpresionDeshecha(e, 0));
    EXPECT_EQ(ContarPalabrasDeTabla(e), 2);
  }
}

TEST_F(GrupoNominal, TheNounPhrasesVerbFlagsReachItsGroup) {
  // The same words through the noun phrase: its flags 13 and 15 are the
  // group's first verb check and its choice by verb, with the governing verb.
  o_.Palabra("este", {Forma('A', 1, 1, 2), Forma('H', 1, 1)});
  o_.Palabra("libro", {Forma('H', 1, 1), {.Letra = 'J', .Subcategoria = 1, .Tiempo = 1, .Persona = 1}});
  Oracion({{"ahora", Forma('C', 0, 0)}});
  TNodoEsp* yo = CrearNodo(o_.Estado(), nodo::kFraseNominal, 0);
  yo->Persona = 1;
  struct Caso {
    uint8_t indicadores[3];
    int32_t fin;
  };
  for (const Caso& c : {Caso{{0, 0, 0}, 2}, Caso{{0, 0, 1}, 2}, Caso{{1, 0, 1}, 1}, Caso{{0, 1, 1}, 1}}) {
    TArgumentosDeFraseNominal a;
    a.ContextoC = yo;
    std::copy(std::begin(c.indicadores), std::end(c.indicadores), std::begin(a.Indicadores13a15));
    TNodoEsp* frase = nullptr;
    ASSERT_TRUE(ReconocerFraseNominalEspanola(nullptr, o_.Estado(), 0, frase, a));
    ASSERT_NE(frase, nullptr);
    ASSERT_NE(frase->PrimerHijo, nullptr);
    EXPECT_EQ(frase->PrimerHijo->UltimaPalabra, c.fin)
        << int(c.indicadores[0]) << int(c.indicadores[1]) << int(c.indicadores[2]);
    LiberarListaDeNodos(o_.Estado(), frase);
  }
  LiberarListaDeNodos(o_.Estado(), yo);
}

// ---- The article error after the parse -------------------------------------

// The noun phrase stands for a recognizer that first tries a wrong reading
// of the article (its group fails and blames the article), then the right
// one, whose group takes the article.
bool FraseConSegundaLectura(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t posicion,
                            int32_t, uint8_t, TNodoEsp*, TNodoEsp*& resultado) {
  TConcordanciaDeGrupo acuerdo;
  if (ReconocerGrupoNominal(contexto, e, posicion, {}, resultado, acuerdo)) return true;
  if (!PalabraPuedeSerCategoria(contexto, e, posicion, 'I', 0) ||
      !LecturaTieneFormaEspanola(e, posicion, e->LecturaSeleccionada, "las")) {
    return false;
  }
  // The reading that agrees: the group is built as the right reading gives it.
  TNodoEsp* g = CrearNodo(e, nodo::kGrupoNominal, 0);
  g->PrimeraPalabra = posicion;
  g->UltimaPalabra = posicion + 2;
  AgregarHijo(g, CrearHojaDePalabra(e, nodo::kArticulo, posicion, 0));
  AgregarHijo(g, CrearHojaDePalabra(e, nodo::kSustantivo, posicion + 1, 0));
  resultado = g;
  return true;
}

TEST(ErrorDeArticulo, StandsOnlyWhenTheTreeLeavesTheArticleOutsideEveryGroup) {
  TServiciosDelAnalizador servicios = ServiciosPorDefecto();
  servicios.HaySustantivoConcordante = NombreConcordante;
  servicios.ReconocerNucleoYModificadores = NucleoSimple;
  servicios.ReconocerFraseNominal = FraseConSegundaLectura;
  struct Caso {
    const char* articulo;
    uint8_t codigo;
  };
  for (const Caso& c : {Caso{"las", 0}, Caso{"les", 50}}) {
    OracionEspanolaDePrueba o;
    o.Palabra(c.articulo, {{.Letra = 'I', .Subcategoria = 1, .Espanol = c.articulo,
                            .GeneroDeForma = 1, .NumeroDeForma = 2}});
    o.Palabra("árbol", {Forma('H', 1, 1)});
    o.Estado()->Servicios = &servicios;
    o.Estado()->RevisarGramatica = 1;
    AnalizarOracionEspanola(nullptr, o.Estado(), true);
    EXPECT_EQ(o.Estado()->CodigoDeError, c.codigo) << c.articulo;
    EXPECT_EQ(o.Estado()->MensajeDeError.empty(), c.codigo == 0) << c.articulo;
    LiberarListaDeNodos(o.Estado(), o.Estado()->ArbolDeAnalisis);
  }
}

// Where a relative or subordinate clause may open after a phrase.
TEST(ClausulaSubordinada, OpensAtAConjunctionOrAPrepositionWithARelativeNeverAfterAComma) {
  const LecturaDePrueba que{.Letra = 'B', .Subcategoria = 2, .Espanol = "que"};
  const LecturaDePrueba casa{.Letra = 'H', .Subcategoria = 1};
  const LecturaDePrueba en{.Letra = 'G', .Espanol = "en"};
  const LecturaDePrueba la{.Letra = 'I', .Subcategoria = 1, .Espanol = "la"};
  const LecturaDePrueba coma{.Letra = 'E', .Espanol = ","};
  const LecturaDePrueba y{.Letra = 'B', .Subcategoria = 1, .Espanol = "y"};
  struct Caso {
    const char* nombre;
    std::vector<std::pair<const char*, LecturaDePrueba>> palabras;
    int32_t posicion;
    bool abre;
  };
  for (const Caso& c : {Caso{"casa que", {{"casa", casa}, {"que", que}}, 1, true},
                        Caso{"casa en la que", {{"casa", casa}, {"en", en}, {"la", la}, {"que", que}}, 1, true},
                        Caso{"casa en que", {{"casa", casa}, {"en", en}, {"que", que}}, 1, true},
                        Caso{"casa , que", {{"casa", casa}, {",", coma}, {"que", que}}, 2, false},
                        Caso{"casa y", {{"casa", casa}, {"y", y}}, 1, false},
                        Caso{"casa en la casa", {{"casa", casa}, {"en", en}, {"la", la}, {"casa", casa}}, 1, false}}) {
    SCOPED_TRACE(c.nombre);
    OracionEspanolaDePrueba o;
    for (const auto& [texto, lectura] : c.palabras) o.Palabra(texto, {lectura});
    EXPECT_EQ(EmpiezaClausulaSubordinada(nullptr, o.Estado(), c.posicion), c.abre);
  }
}

}  // namespace
}  // namespace parlino
