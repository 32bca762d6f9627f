// The head of a noun group and what follows it, through the noun-group
// recognizer on hand-built sentences. The agreeing-noun test is a fake that
// compares the noun form with the requirement and lets unknown words agree.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "common/Cp1252.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/LibraryBinding.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/Agreement.h"
#include "qtxpro/engine/spanish_english/parser/HeadNounModifiers.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/parser/NounGroupRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/transfer/PipelineSteps.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/tests/spanish_english/lexical/BundledLexicalFixture.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::LecturaDePrueba;
using prueba::OracionEspanolaDePrueba;

bool NombreConcordante(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t p, uint8_t numero,
                       uint8_t genero) {
  if (!PalabraPuedeSerCategoria(contexto, e, p, 'H', 0)) return false;
  const uint8_t r = e->LecturaSeleccionada;
  // A word the dictionary does not know agrees with anything.
  if (ObtenerPosicionEspanolaDeLectura(e, p, r) == -1) return true;
  return CumpleConcordancia(numero, genero, ObtenerNumeroDeFormaDeLectura(e, p, r),
                            ObtenerGeneroDeFormaDeLectura(e, p, r), 'H', 0, 1);
}

LecturaDePrueba Forma(char letra, uint8_t numero, uint8_t genero, uint8_t subcategoria = 1) {
  return {.Letra = letra,
          .Subcategoria = subcategoria,
          .GeneroDeForma = genero,
          .NumeroDeForma = numero,
          .RasgoDeSubcategoria = 1};
}

LecturaDePrueba Mayuscula(LecturaDePrueba l) {
  l.Ajustar = [](TLecturaEsp& x) { x.ClaseDeMayusculas = 1; };
  return l;
}

const LecturaDePrueba kLa{.Letra = 'I', .Subcategoria = 1, .GeneroDeForma = 2, .NumeroDeForma = 1};
const LecturaDePrueba kLos{.Letra = 'I', .Subcategoria = 1, .GeneroDeForma = 1, .NumeroDeForma = 2};
const LecturaDePrueba kEl{.Letra = 'I', .Subcategoria = 1, .GeneroDeForma = 1, .NumeroDeForma = 1};
const LecturaDePrueba kY{.Letra = 'B', .Subcategoria = 1, .Espanol = "y"};
const LecturaDePrueba kVerbo{.Letra = 'J', .Tiempo = 1};

using Palabras = std::vector<std::pair<const char*, LecturaDePrueba>>;

// One recognition from the first word of a sentence of its own.
struct Resultado {
  bool Exito = false;
  std::vector<uint8_t> Hijos;
  int32_t Fin = -1;
  TConcordanciaDeGrupo Concordancia;
};

Resultado Reconocer(const Palabras& palabras) {
  TServiciosDelAnalizador servicios = ServiciosPorDefecto();
  servicios.HaySustantivoConcordante = NombreConcordante;
  OracionEspanolaDePrueba o;
  for (const auto& [texto, lectura] : palabras) o.Palabra(texto, {lectura});
  o.Estado()->Servicios = &servicios;
  CrearTablasDeMemo(o.Estado());
  Resultado r;
  TNodoEsp* grupo = nullptr;
  r.Exito = ReconocerGrupoNominal(nullptr, o.Estado(), 0, {}, grupo, r.Concordancia);
  if (grupo != nullptr) {
    for (const TNodoEsp* h = grupo->PrimerHijo; h != nullptr; h = h->Siguiente) r.Hijos.push_back(h->Tipo);
    r.Fin = grupo->UltimaPalabra;
  }
  LiberarListaDeNodos(o.Estado(), grupo);
  LiberarTablasDeMemo(o.Estado());
  return r;
}

constexpr uint8_t A = nodo::kAdjetivo;
constexpr uint8_t B = nodo::kConjuncion;
constexpr uint8_t H = nodo::kSustantivo;
constexpr uint8_t I = nodo::kArticulo;

// What joins the group after its head, and where the group ends.
// The count of readings from a word on, which keys the answers a parse
// keeps: every word from the position to the end of the current table, none
// before it; a position before the first word counts the whole table.
TEST(NucleoDeGrupo, ReadingsFromAWordOn) {
  OracionEspanolaDePrueba o;
  o.Palabra("la", {{.Letra = 'I'}, {.Letra = 'F'}});
  o.Palabra("casa", {{.Letra = 'H'}, {.Letra = 'J'}, {.Letra = 'J'}});
  o.Palabra("roja", {{.Letra = 'A'}});
  TRegGlobalEsp* e = o.Estado();
  EXPECT_EQ(HuellaDeLecturasDesde(e, -1), HuellaDeLecturasDesde(e, 0));
  EXPECT_NE(HuellaDeLecturasDesde(e, 0), HuellaDeLecturasDesde(e, 1));
  EXPECT_EQ(HuellaDeLecturasDesde(e, 3), HuellaDeLecturasDesde(e, 9)) << "no word from there on";
  const uint32_t antes = HuellaDeLecturasDesde(e, 0);
  // A reading moved from one word to another leaves the sum of the counts
  // as it was; the print changes.
  auto* casa = static_cast<TColeccion*>(e->TablaActual->Items[1]);
  auto* roja = static_cast<TColeccion*>(e->TablaActual->Items[2]);
  void* movida = casa->Items[casa->Count - 1];
  casa->BorrarEn(casa->Count - 1);
  roja->Agregar(movida);
  EXPECT_NE(HuellaDeLecturasDesde(e, 0), antes);
  roja->BorrarEn(roja->Count - 1);
  casa->Agregar(movida);
  EXPECT_EQ(HuellaDeLecturasDesde(e, 0), antes);
  e->TablaActual->BorrarEn(1);
  EXPECT_NE(HuellaDeLecturasDesde(e, 0), antes) << "a word out of the current table no longer counts";
  EXPECT_EQ(HuellaDeLecturasDesde(nullptr, 0), 0u);
}

// The print is kept between asks while no list changes: after a change
// through each kind of writer the kept print equals one worked out afresh,
// at every position. The table here is the test's own (lists never own
// their items), put in the sentence's place while it runs.
TEST(NucleoDeGrupo, AKeptPrintIsTheOneAFreshWalkGivesAfterEveryKindOfChange) {
  OracionEspanolaDePrueba o;
  o.Palabra("la", {{.Letra = 'I'}});
  TRegGlobalEsp* e = o.Estado();
  TColeccion* propia = e->TablaActual;
  int lectura = 0;
  void* item = &lectura;
  TColeccion tabla(2, 2), a(2, 2), b(2, 2), c(2, 2), d(2, 2);
  a.Agregar(item);
  b.Agregar(item);
  b.Agregar(item);
  c.Agregar(item);
  c.Agregar(item);
  c.Agregar(item);
  tabla.Agregar(&a);
  tabla.Agregar(&b);
  tabla.Agregar(&c);
  e->TablaActual = &tabla;
  const auto comoUnaFresca = [&](const char* tras) {
    for (int32_t p = -1; p <= 4; ++p) {
      HuellaDeLecturasDesde(e, p);
      EXPECT_EQ(HuellaDeLecturasDesde(e, p), CalcularHuellaDeLecturasDesde(e->TablaActual, p))
          << tras << ", from word " << p;
    }
  };
  comoUnaFresca("nothing changed");
  const std::vector<std::pair<const char*, std::function<void()>>> cambios = {
      {"a reading added to a word", [&] { b.Agregar(item); }},
      {"a reading inserted first", [&] { a.InsertarEn(0, item); }},
      {"a reading taken away", [&] { c.BorrarEn(0); }},
      {"another list put in a word's slot", [&] { tabla.PonerEn(1, &d); }},
      {"a list emptied in place", [&] { a.Vaciar(); }},
      {"a word's list put back", [&] { tabla.PonerEn(1, &b); }},
      {"a list made anew", [&] { c.Crear(3, 1); }},
      {"a word added to the table", [&] { tabla.Agregar(&b); }},
      {"a word taken from the table", [&] { tabla.BorrarEn(0); }},
      {"a word's list freed", [&] { b.Terminar(); }},
  };
  for (const auto& [tras, cambio] : cambios) {
    const uint32_t antes = CalcularHuellaDeLecturasDesde(&tabla, 0);
    cambio();
    EXPECT_NE(CalcularHuellaDeLecturasDesde(&tabla, 0), antes) << tras << " changes the print";
    comoUnaFresca(tras);
  }
  // A table put in the current one's place and taken out again.
  TColeccion otra(2, 2);
  otra.Agregar(&d);
  e->TablaActual = &otra;
  comoUnaFresca("another table");
  e->TablaActual = &tabla;
  comoUnaFresca("the first table again");
  e->TablaActual = propia;
}

TEST(NucleoDeGrupo, PostModifiersAndWhereTheGroupEnds) {
  struct Caso {
    const char* nombre;
    Palabras palabras;
    std::vector<uint8_t> hijos;
    int32_t fin;
  };
  const std::vector<Caso> casos = {
      {"la casa blanca y roja",
       {{"la", kLa}, {"casa", Forma('H', 1, 2)}, {"blanca", Forma('A', 1, 2)}, {"y", kY},
        {"roja", Forma('A', 1, 2)}, {"cae", kVerbo}},
       {I, H, A, B, A},
       5},
      {"la casa blanca y el perro",
       {{"la", kLa}, {"casa", Forma('H', 1, 2)}, {"blanca", Forma('A', 1, 2)}, {"y", kY},
        {"el", kEl}, {"perro", Forma('H', 1, 1)}},
       {I, H, A},
       3},
      {"la casa blanca y (nothing joins)",
       {{"la", kLa}, {"casa", Forma('H', 1, 2)}, {"blanca", Forma('A', 1, 2)}, {"y", kY}, {"cae", kVerbo}},
       {I, H, A},
       3},
      {"la casa y (bare noun)",
       {{"la", kLa}, {"casa", Forma('H', 1, 2)}, {"y", kY}, {"cae", kVerbo}},
       {I, H},
       2},
      {"los libros blanca: the adjective disagrees",
       {{"los", kLos}, {"libros", Forma('H', 2, 1)}, {"blanca", Forma('A', 1, 2)}, {"cae", kVerbo}},
       {I, H},
       2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const Resultado r = Reconocer(c.palabras);
    ASSERT_TRUE(r.Exito);
    EXPECT_EQ(r.Hijos, c.hijos);
    EXPECT_EQ(r.Fin, c.fin);
  }
}

// An adjective after a bare name of a person says how the person is: it stays out of the group
// ("¿estaba Juan enojado?" is "was Juan angry?", not "was angry Juan?"), with a degree adverb
// before it too. After an article the name takes it, and so does a bare common noun.
TEST(NucleoDeGrupo, ABareNameOfAPersonTakesNoAdjectiveAfterIt) {
  struct Caso {
    const char* nombre;
    Palabras palabras;
    std::vector<uint8_t> hijos;
    int32_t fin;
  };
  const LecturaDePrueba juan = Mayuscula(Forma('H', 1, 1, 5));
  const std::vector<Caso> casos = {
      {"Juan enojado", {{"Juan", juan}, {"enojado", Forma('A', 1, 1)}}, {H}, 1},
      {"Juan muy enojado",
       {{"Juan", juan}, {"muy", Forma('C', 0, 0, 8)}, {"enojado", Forma('A', 1, 1)}},
       {H},
       1},
      {"el Juan enojado", {{"el", kEl}, {"Juan", juan}, {"enojado", Forma('A', 1, 1)}}, {I, H, A}, 3},
      {"gato negro", {{"gato", Forma('H', 1, 1)}, {"negro", Forma('A', 1, 1)}}, {H, A}, 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const Resultado r = Reconocer(c.palabras);
    ASSERT_TRUE(r.Exito);
    EXPECT_EQ(r.Hijos, c.hijos);
    EXPECT_EQ(r.Fin, c.fin);
  }
}

// A "de" phrase after "y" joins the head's modifiers; with the caller's flag
// not when it opens with a determined concept noun ("y de la idea").
TEST(NucleoDeGrupo, ADePhraseAfterYWithTheCallersFlag) {
  for (const auto& [indicador, fin] : {std::pair{uint8_t{0}, 6}, std::pair{uint8_t{1}, 2}}) {
    SCOPED_TRACE(int(indicador));
    TServiciosDelAnalizador servicios = ServiciosPorDefecto();
    servicios.HaySustantivoConcordante = NombreConcordante;
    OracionEspanolaDePrueba o;
    const LecturaDePrueba de{.Letra = 'G', .Espanol = "de"};
    for (const auto& [texto, lectura] : Palabras{{"libros", Forma('H', 2, 1)}, {"blancos", Forma('A', 2, 1)},
                                                 {"y", kY}, {"de", de}, {"la", kLa},
                                                 {"idea", Forma('H', 1, 2, 2)}}) {
      o.Palabra(texto, {lectura});
    }
    o.Estado()->Servicios = &servicios;
    CrearTablasDeMemo(o.Estado());
    TArgumentosDeGrupoNominal a;
    a.Indicador = indicador;
    TNodoEsp* grupo = nullptr;
    TConcordanciaDeGrupo c;
    EXPECT_TRUE(ReconocerGrupoNominal(nullptr, o.Estado(), 0, a, grupo, c));
    ASSERT_NE(grupo, nullptr);
    EXPECT_EQ(grupo->UltimaPalabra, fin);
    LiberarListaDeNodos(o.Estado(), grupo);
    LiberarTablasDeMemo(o.Estado());
  }
}

TEST(NucleoDeGrupo, HeadOnlyBuildsOneNodeAndAnswersZero) {
  OracionEspanolaDePrueba o;
  o.Palabra("casa", {Forma('H', 1, 2)});
  o.Palabra("blanca", {Forma('A', 1, 2)});
  TEstadoDeGrupoNominal g;
  g.Argumentos.SoloNucleo = true;
  g.Grupo = CrearNodo(o.Estado(), nodo::kGrupoNominal, 0);
  g.PalabraNucleo = 0;
  g.LecturaNucleo = 0;
  int32_t p = 0;
  EXPECT_EQ(ReconocerNucleoYModificadores(nullptr, o.Estado(), p, g), 0);
  EXPECT_EQ(p, 1);
  EXPECT_TRUE(g.Exito);
  ASSERT_NE(g.Grupo->PrimerHijo, nullptr);
  EXPECT_EQ(g.Grupo->PrimerHijo->Siguiente, nullptr);
  EXPECT_EQ(g.Grupo->Persona, 3);
  EXPECT_EQ(g.Grupo->Genero, 2);
  LiberarListaDeNodos(o.Estado(), g.Grupo);
}

// A head the dictionary does not know takes the article's number, and a
// capitalized unknown name after an article is a thing, not a person.
TEST(NucleoDeGrupo, UnknownHeadFollowsTheArticle) {
  LecturaDePrueba desconocida = Forma('H', 1, 1, 5);
  desconocida.PosicionEspanola = -1;
  const Resultado r = Reconocer({{"los", kLos}, {"Ferrari", desconocida}, {"cae", kVerbo}});
  ASSERT_TRUE(r.Exito);
  EXPECT_EQ(r.Concordancia.Persona, 6);
  EXPECT_EQ(r.Concordancia.TipoSemantico, 1);
}

// Only an article or a determiner makes the unknown name a thing: after a
// plain adjective it stays a person.
TEST(NucleoDeGrupo, AfterAnAdjectiveAnUnknownNameStaysAPerson) {
  LecturaDePrueba desconocida = Forma('H', 1, 1, 5);
  desconocida.PosicionEspanola = -1;
  const Resultado r = Reconocer({{"viejo", Forma('A', 1, 1)}, {"Ferrari", desconocida}, {"cae", kVerbo}});
  ASSERT_TRUE(r.Exito);
  EXPECT_EQ(r.Hijos, (std::vector<uint8_t>{A, H}));
  EXPECT_EQ(r.Concordancia.TipoSemantico, 3);
}

// "la casa muy bonita", where "bonita" reads a noun first: the degree
// adverb's node holds the adverb's own reading, the adjective its adjective
// reading, and the head carries the agreement mark.
TEST(NucleoDeGrupo, ADegreeAdverbAfterTheHeadKeepsItsOwnReading) {
  TServiciosDelAnalizador servicios = ServiciosPorDefecto();
  servicios.HaySustantivoConcordante = NombreConcordante;
  OracionEspanolaDePrueba o;
  o.Palabra("la", {kLa});
  o.Palabra("casa", {Forma('H', 1, 2)});
  o.Palabra("muy", {Forma('C', 0, 0, 8)});
  o.Palabra("bonita", {Forma('H', 1, 2), Forma('A', 1, 2)});
  o.Palabra("cae", {kVerbo});
  o.Estado()->Servicios = &servicios;
  CrearTablasDeMemo(o.Estado());
  TNodoEsp* grupo = nullptr;
  TConcordanciaDeGrupo c;
  ASSERT_TRUE(ReconocerGrupoNominal(nullptr, o.Estado(), 0, {}, grupo, c));
  std::vector<std::pair<uint8_t, uint8_t>> hijos;
  for (const TNodoEsp* h = grupo->PrimerHijo; h != nullptr; h = h->Siguiente) {
    hijos.emplace_back(h->Tipo, h->LecturaElegida);
  }
  EXPECT_EQ(hijos, (std::vector<std::pair<uint8_t, uint8_t>>{{I, 0}, {H, 0}, {nodo::kAdverbio, 0}, {A, 1}}));
  EXPECT_EQ(grupo->PrimerHijo->Siguiente->ConFraseNominal, 1);
  EXPECT_EQ(grupo->UltimaPalabra, 4);
  LiberarListaDeNodos(o.Estado(), grupo);
  LiberarTablasDeMemo(o.Estado());
}

// After an adjective, a word whose first adjective reading disagrees joins
// by its agreeing participle reading; a past participle followed by a
// preposition, with no clause of its own, is left out of the group.
TEST(NucleoDeGrupo, ParticiplesAfterTheHead) {
  struct Caso {
    const char* nombre;
    LecturaDePrueba primera, segunda;
    int32_t fin;
    uint8_t lectura;
  };
  LecturaDePrueba participio = Forma('A', 2, 2);
  participio.Tiempo = 20;
  LecturaDePrueba verbo = Forma('J', 2, 2);
  verbo.Tiempo = 20;
  const std::vector<Caso> casos = {
      {"las casas blancas pintadas", Forma('A', 1, 1), participio, 4, 1},
      {"las casas blancas pintadas de", Forma('A', 2, 2), verbo, 3, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    TServiciosDelAnalizador servicios = ServiciosPorDefecto();
    servicios.HaySustantivoConcordante = NombreConcordante;
    OracionEspanolaDePrueba o;
    o.Palabra("las", {{.Letra = 'I', .Subcategoria = 1, .GeneroDeForma = 2, .NumeroDeForma = 2}});
    o.Palabra("casas", {Forma('H', 2, 2)});
    o.Palabra("blancas", {Forma('A', 2, 2)});
    o.Palabra("pintadas", {c.primera, c.segunda});
    o.Palabra("de", {{.Letra = 'G', .Subcategoria = 1, .Espanol = "de"}});
    o.Estado()->Servicios = &servicios;
    CrearTablasDeMemo(o.Estado());
    TNodoEsp* grupo = nullptr;
    TConcordanciaDeGrupo acuerdo;
    ASSERT_TRUE(ReconocerGrupoNominal(nullptr, o.Estado(), 0, {}, grupo, acuerdo));
    EXPECT_EQ(grupo->UltimaPalabra, c.fin);
    const TNodoEsp* ultimo = grupo->PrimerHijo;
    while (ultimo->Siguiente != nullptr) ultimo = ultimo->Siguiente;
    EXPECT_EQ(ultimo->LecturaElegida, c.lectura);
    LiberarListaDeNodos(o.Estado(), grupo);
    LiberarTablasDeMemo(o.Estado());
  }
}

TEST(NucleoDeGrupo, TwoProperNamesKeepTheFirstAgreement) {
  const Resultado r =
      Reconocer({{"Juan", Forma('H', 1, 1, 5)}, {"PÃ©rez", Mayuscula(Forma('H', 2, 2, 5))}, {"cae", kVerbo}});
  ASSERT_TRUE(r.Exito);
  EXPECT_EQ(r.Hijos, (std::vector<uint8_t>{H, H}));
  EXPECT_EQ(r.Concordancia.Persona, 3);
  EXPECT_EQ(r.Concordancia.Genero, 1);
  // Written in small letters the next word is no name of the group ("Pedro lee").
  const Resultado minuscula =
      Reconocer({{"Pedro", Forma('H', 1, 1, 5)}, {"lee", Forma('H', 1, 1, 5)}, {"libros", Forma('H', 2, 1)}});
  ASSERT_TRUE(minuscula.Exito);
  EXPECT_EQ(minuscula.Hijos, (std::vector<uint8_t>{H}));
}

// A "de" + noun adjective ("de madera", wooden) is split when "y" and a bare
// noun follow it, which the "de" governs too ("una mesa de madera y
// hierro": a table of wood and iron); a noun phrase after "y", a second
// noun with a "de" of its own, or nothing after it keep the adjective.
class DeCoordinadoEnOraciones : public prueba::PasadaLexicaEspanola {};

TEST_F(DeCoordinadoEnOraciones, ADeAdjectiveBeforeYAndABareNounIsSplit) {
  struct Caso {
    const char* oracion;
    bool deshacer;
  };
  for (const Caso& k : {Caso{"Tengo una mesa de madera y hierro.", true},
                        Caso{"Es una caja de madera y cart\xf3n.", true},
                        Caso{"Tengo una mesa de madera y una silla.", false},
                        Caso{"Tengo una mesa de madera.", false},
                        Caso{"Es un escenario de fondo y narradora de una historia.", false}}) {
    TRegGlobalEsp* e = Analizar(k.oracion);
    int32_t p = 0;
    while (p < ContarPalabrasDeTabla(e) && !(PalabraPuedeSerCategoria(dic_->Contexto(), e, p, 'A', 0) &&
                                              ObtenerLongitudDeExpresion(e, p, e->LecturaSeleccionada) > 0)) {
      ++p;
    }
    ASSERT_LT(p, ContarPalabrasDeTabla(e)) << k.oracion;
    const uint8_t antes = e->LecturaSeleccionada;
    EXPECT_EQ(DebeDeshacerExpresionConDe(dic_->Contexto(), e, nullptr, p), k.deshacer) << k.oracion;
    EXPECT_EQ(e->LecturaSeleccionada, antes) << k.oracion;
  }
}

// A feminine noun that takes the masculine article ("el agua", "un hacha")
// makes one noun phrase with it, and the adjectives after it agree with the
// noun: the article stood alone and the noun was read as a verb ("El agua
// corre." gave "The water she runs"). So does a noun of both genders whose
// feminine is written as its masculine after "la" ("la periodista": "The the
// journalist").
class ArticuloMasculinoDeFemenino : public prueba::PasadaLexicaEspanola {
 protected:
  static void SetUpTestSuite() {
    PasadaLexicaEspanola::SetUpTestSuite();
    if (ConjugationLibrary.Handle == nullptr) {
      BindLibrary(ConjugationLibrary, PARLINO_FORMBANK32_FOLDER, kConjugationLibraryFile, false);
    }
  }
  static const TNodoEsp* PrimeraFraseNominal(const TNodoEsp* n) {
    for (; n != nullptr; n = n->Siguiente) {
      if (n->Tipo == nodo::kFraseNominal) return n;
      if (const TNodoEsp* f = PrimeraFraseNominal(n->PrimerHijo)) return f;
    }
    return nullptr;
  }
};

TEST_F(ArticuloMasculinoDeFemenino, TheArticleAndTheNounMakeOnePhrase) {
  ASSERT_NE(ConjugationLibrary.Handle, nullptr);
  struct Caso {
    const char* oracion;
    int32_t fin;  // the word after the phrase
  };
  for (const Caso& k : {Caso{"El agua corre.", 2}, Caso{"El agua fr\xed" "a corre.", 3},
                        Caso{"Un hacha grande cay\xf3.", 3}, Caso{"El alma es inmortal.", 2},
                        Caso{"La periodista habl\xf3.", 2}, Caso{"La estudiante alta lleg\xf3.", 3}}) {
    TRegGlobalEsp* e = Analizar(k.oracion);
    AnalizarOracionEspanola(dic_->Contexto(), e, false);
    const TNodoEsp* f = PrimeraFraseNominal(e->ArbolDeAnalisis);
    ASSERT_NE(f, nullptr) << k.oracion;
    EXPECT_EQ(f->PrimeraPalabra, 0) << k.oracion;
    EXPECT_EQ(f->UltimaPalabra, k.fin) << k.oracion;
  }
}

}  // namespace
}  // namespace parlino
