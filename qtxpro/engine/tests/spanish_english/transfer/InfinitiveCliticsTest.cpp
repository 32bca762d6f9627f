// The infinitive-clitic handlers, the doubling hide of an "a"-phrase and the
// reflexive clause path, on hand-built clauses.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/ReadingAccessors.h"
#include "qtxpro/engine/spanish_english/transfer/ClauseWordOrder.h"
#include "qtxpro/engine/spanish_english/transfer/InfinitiveClitics.h"
#include "qtxpro/engine/spanish_english/transfer/ReflexiveClausePath.h"
#include "qtxpro/engine/spanish_english/transfer/RelativeClauseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

class HandBuiltClauses : public ::testing::Test {
 protected:
  void TearDown() override { LiberarListaDeNodos(o_.Estado(), raiz_); }
  TNodoEsp* Hoja(uint8_t tipo, int32_t w) {
    TNodoEsp* n = CrearNodo(o_.Estado(), tipo, 0);
    n->PrimeraPalabra = n->UltimaPalabra = w;
    n->LecturaElegida = 0;
    return n;
  }
  TNodoEsp* Nodo(uint8_t tipo, std::initializer_list<TNodoEsp*> hijos, uint8_t patron = 0) {
    TNodoEsp* n = CrearNodo(o_.Estado(), tipo, 0);
    n->TipoDePatron = patron;
    for (TNodoEsp* h : hijos) AgregarHijo(n, h);
    return n;
  }
  TNodoEsp* Verbo(int32_t w) { return CrearNodoVerbo(o_.Estado(), w, 0, 1); }
  // "el libro" as an object phrase.
  TNodoEsp* Objeto(int32_t articulo) {
    return Nodo(nodo::kFrasePronominal,
                {Nodo(nodo::kGrupoNominal, {Hoja(nodo::kArticulo, articulo), Hoja(nodo::kSustantivo, articulo + 1)})});
  }
  // A noun phrase of a person: "María" (feminine) or "Juan".
  TNodoEsp* Persona(int32_t w, uint8_t genero) {
    TNodoEsp* s = Nodo(nodo::kFraseNominal, {Nodo(nodo::kGrupoNominal, {Hoja(nodo::kSustantivo, w)})});
    s->Persona = 3;
    s->Genero = genero;
    s->TipoSemantico = 3;
    return s;
  }
  static std::string Despues(const TNodoEsp* n) {
    while (n->PrimerHijo != nullptr) {
      n = n->PrimerHijo;
      while (n->Siguiente != nullptr) n = n->Siguiente;
    }
    return n->TextoDespues.Data != nullptr ? n->TextoDespues.Data : "";
  }
  bool CliticoResuelto(const TNodoEsp* v) {
    return ObtenerCliticoResueltoDeLectura(o_.Estado(), v->PrimeraPalabra, v->LecturaElegida) != 0;
  }

  prueba::OracionEspanolaDePrueba o_;
  TNodoEsp* raiz_ = nullptr;
};

using InfinitiveClitics = HandBuiltClauses;

// Each handler on its own clause: who gets the clitic, who the subject.
TEST_F(InfinitiveClitics, TheFourHandlers) {
  // 0 quiero/puso 1 lavarme/comprar 2 el 3 libro 4 María 5 Juan
  o_.Palabra("quiero", {{.Letra = 'J', .Espanol = "querer", .Ingles = "want", .Tiempo = 1, .Persona = 1}});
  o_.Palabra("lavarme", {{.Letra = 'J', .Subcategoria = 5, .Espanol = "lavar", .Ingles = "wash",
                          .Ajustar = [](TLecturaEsp& l) { l.Clitico1 = 1; }}});
  o_.Palabra("el", {{.Letra = 'I', .Subcategoria = 1, .Ingles = "the"}});
  o_.Palabra("libro", {{.Letra = 'H', .Subcategoria = 1, .Ingles = "book"}});
  o_.Palabra("María", {{.Letra = 'H', .Subcategoria = 5, .Ingles = "María", .Genero = 2}});
  o_.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5, .Ingles = "Juan", .Genero = 1}});

  {
    // "quiero lavarme": the infinitive's own clitic names the governing
    // verb's subject, which English states ("I want to wash").
    TNodoEsp* g = Verbo(0);
    TNodoEsp* v = Verbo(1);
    TNodoEsp* inf = Nodo(nodo::kClausulaInfinitiva, {v}, 2);
    raiz_ = Nodo(nodo::kClausula, {g, Nodo(nodo::kGrupoDeComplementos, {inf})}, 26);
    TransferirInfinitivaConCliticoPropio(o_.Estado(), raiz_, nullptr, nullptr, inf, g);
    EXPECT_EQ(g->SujetoPropio, 1);
    EXPECT_EQ(g->PronombreSujeto, 1);
    EXPECT_EQ(v->CliticoPrimero, 0);
    EXPECT_EQ(v->PersonaVerbo, 1);
    EXPECT_TRUE(CliticoResuelto(v));
    LiberarListaDeNodos(o_.Estado(), raiz_);
  }
  {
    // "María se puso a comprar el libro" seen as a reflexive governing verb
    // with a subject: the infinitive's object takes the reflexive of the
    // subject, said with its English pronoun ("herself").
    TNodoEsp* g = Verbo(0);
    g->CliticoPrimero = 3;
    g->PersonaVerbo = 3;
    TNodoEsp* pp = Objeto(2);
    TNodoEsp* inf = Nodo(nodo::kClausulaInfinitiva, {Verbo(1), pp}, 2);
    inf->PrimerHijo->CliticoPrimero = 0;
    TNodoEsp* s = Persona(4, 2);
    raiz_ = Nodo(nodo::kClausula, {s, g, inf}, 26);
    TransferirInfinitivaConCliticoReflexivo(o_.Estado(), raiz_, s, nullptr, inf, g);
    EXPECT_EQ(Despues(pp), "herself");
    EXPECT_EQ(g->CliticoPrimero, 0);
    LiberarListaDeNodos(o_.Estado(), raiz_);
  }
  {
    // The subject's clitic on the infinitive, seen from the governing clause
    // with "Juan" as subject: "himself" after the object; G keeps its clitics.
    TNodoEsp* g = Verbo(0);
    g->CliticoSegundo = 2;
    TNodoEsp* pp = Objeto(2);
    TNodoEsp* v = Verbo(1);
    v->CliticoPrimero = 3;
    TNodoEsp* inf = Nodo(nodo::kClausulaInfinitiva, {v, pp}, 2);
    raiz_ = Nodo(nodo::kClausula, {Persona(5, 1), g, inf}, 26);
    TransferirInfinitivaConCliticoDelSujeto(o_.Estado(), raiz_, g, nullptr, inf);
    EXPECT_EQ(Despues(pp), "himself");
    EXPECT_EQ(v->CliticoPrimero, 0);
    EXPECT_EQ(g->CliticoSegundo, 2);
    LiberarListaDeNodos(o_.Estado(), raiz_);
  }
  {
    // "lo quiero lavar": the clitic of the governing verb is the
    // infinitive's object, and so is its context.
    TNodoEsp* g = Verbo(0);
    g->CliticoPrimero = 3;
    TNodoEsp* contexto = Hoja(nodo::kSustantivo, 3);
    g->ContextoVerbal = contexto;
    TNodoEsp* v = Verbo(1);
    v->CliticoPrimero = 0;
    TNodoEsp* inf = Nodo(nodo::kClausulaInfinitiva, {v}, 2);
    raiz_ = Nodo(nodo::kClausula, {g, inf}, 26);
    TransferirInfinitivaConCliticoSimple(o_.Estado(), raiz_, g, nullptr, inf);
    EXPECT_EQ(g->CliticoPrimero, 0);
    EXPECT_EQ(v->CliticoPrimero, 3);
    EXPECT_EQ(v->ContextoVerbal, contexto);
    EXPECT_EQ(g->ContextoVerbal, nullptr);
  }
}

// "Juan quiere quejarse": a pronominal infinitive with a subject keeps its
// clitics unless the governing verb carries a reflexive clitic (read from its
// reading), which hands the infinitive its second clitic as its first.
TEST_F(InfinitiveClitics, APronominalInfinitiveTakesItsSecondCliticOnlyUnderAReflexiveVerb) {
  for (const bool reflexivo : {false, true}) {
    SCOPED_TRACE(reflexivo ? "reflexive governing verb" : "plain governing verb");
    prueba::OracionEspanolaDePrueba o;
    o.Palabra("quiere", {{.Letra = 'J', .Espanol = "querer", .Ingles = "want", .Tiempo = 1, .Persona = 3,
                          .Ajustar = [reflexivo](TLecturaEsp& l) { l.EsPronominal = reflexivo ? 1 : 0; }}});
    o.Palabra("quejarse", {{.Letra = 'J', .Subcategoria = 8, .Espanol = "quejarse", .Ingles = "complain",
                            .Ajustar = [](TLecturaEsp& l) {
                              l.Clitico1 = 3;
                              l.EsPronominal = 1;
                            }}});
    o.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5, .Ingles = "Juan", .Genero = 1}});
    TNodoEsp* g = CrearNodoVerbo(o.Estado(), 0, 0, 1);
    g->PersonaVerbo = 3;
    g->CliticoSegundo = 5;
    TNodoEsp* v = CrearNodoVerbo(o.Estado(), 1, 0, 1);
    v->CliticoPrimero = 3;
    v->CliticoSegundo = 4;
    TNodoEsp* inf = CrearNodo(o.Estado(), nodo::kClausulaInfinitiva, 0);
    inf->TipoDePatron = 2;
    AgregarHijo(inf, v);
    TNodoEsp* s = CrearNodo(o.Estado(), nodo::kFraseNominal, 0);
    s->Persona = 3;
    TNodoEsp* clausula = CrearNodo(o.Estado(), nodo::kClausula, 0);
    clausula->TipoDePatron = 26;
    for (TNodoEsp* n : {s, g, inf}) AgregarHijo(clausula, n);
    TransferirInfinitivaConCliticoPropio(o.Estado(), clausula, s, nullptr, inf, g);
    EXPECT_EQ(v->CliticoPrimero, reflexivo ? 4 : 3);
    EXPECT_EQ(v->CliticoSegundo, 4);
    EXPECT_EQ(g->CliticoSegundo, 5);
    EXPECT_EQ(g->SujetoPropio, 0);
    LiberarListaDeNodos(o.Estado(), clausula);
  }
}

// Without the infinitive clause or its verb the handlers change nothing.
TEST_F(InfinitiveClitics, NothingWithoutTheInfinitive) {
  o_.Palabra("quiero", {{.Letra = 'J', .Espanol = "querer", .Ingles = "want", .Tiempo = 1, .Persona = 1}});
  TNodoEsp* g = Verbo(0);
  g->CliticoPrimero = 3;
  TNodoEsp* vacia = Nodo(nodo::kClausulaInfinitiva, {}, 2);
  raiz_ = Nodo(nodo::kClausula, {g, vacia}, 26);
  TransferirInfinitivaConCliticoSimple(o_.Estado(), raiz_, g, nullptr, vacia);
  TransferirInfinitivaConCliticoReflexivo(o_.Estado(), raiz_, nullptr, nullptr, nullptr, g);
  TransferirInfinitivaConCliticoPropio(o_.Estado(), raiz_, nullptr, nullptr, vacia, g);
  TransferirInfinitivaConCliticoDelSujeto(o_.Estado(), raiz_, g, nullptr, vacia);
  EXPECT_EQ(g->CliticoPrimero, 3);
  EXPECT_EQ(g->SujetoPropio, 0);
}

// "a él le gusta": the "a"-phrase says again what the clitic says when its
// pronoun is of the verb's person; of another person it stays.
TEST_F(InfinitiveClitics, TheDoublingAPhraseIsHiddenOnlyForTheVerbsPerson) {
  o_.Palabra("a", {{.Letra = 'G', .Ingles = "to"}});
  o_.Palabra("él", {{.Letra = 'F', .Subcategoria = 1, .Ingles = "he"}});
  for (const uint8_t persona : {3, 1}) {
    TNodoEsp* v = CrearNodo(o_.Estado(), nodo::kVerbo, 0);
    v->PersonaVerbo = persona;
    TNodoEsp* conA = Nodo(nodo::kAConFraseNominal, {Hoja(nodo::kPreposicion, 0), Hoja(nodo::kPronombre, 1)});
    TNodoEsp* frase = Nodo(nodo::kFrasePreposicional, {Hoja(nodo::kPreposicion, 0), Hoja(nodo::kPronombre, 1)});
    TNodoEsp* grupo = Nodo(nodo::kGrupoDeComplementos, {frase});
    OcultarDuplicadoConA(o_.Estado(), v, conA);
    OcultarDuplicadoConA(o_.Estado(), v, grupo);
    const uint8_t oculto = persona == 3 ? 1 : 0;
    EXPECT_EQ(conA->PrimerHijo->Oculto, oculto) << int(persona);
    EXPECT_EQ(conA->PrimerHijo->Siguiente->Oculto, oculto) << int(persona);
    EXPECT_EQ(frase->PrimerHijo->Oculto, oculto) << int(persona);
    EXPECT_EQ(frase->PrimerHijo->Siguiente->Oculto, oculto) << int(persona);
    for (TNodoEsp* n : {v, conA, grupo}) LiberarListaDeNodos(o_.Estado(), n);
  }
}

// "me alegro de verte": the governing verb is pronominal and its clitic was
// its own "se"; nothing climbed, so the infinitive keeps its own object
// clitic unresolved (never "seeing myself") and G states its subject.
TEST_F(InfinitiveClitics, APronominalGoverningVerbLeavesTheInfinitivesClitics) {
  o_.Palabra("alegro", {{.Letra = 'J', .Subcategoria = 8, .Espanol = "alegrarse", .Ingles = "be glad", .Tiempo = 1,
                         .Persona = 1, .Ajustar = [](TLecturaEsp& l) { l.EsPronominal = 1; }}});
  o_.Palabra("verte", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "ver", .Ingles = "see",
                        .Ajustar = [](TLecturaEsp& l) { l.Clitico1 = 2; }}});
  TNodoEsp* g = Verbo(0);
  g->PersonaVerbo = 1;
  TNodoEsp* v = Verbo(1);
  v->CliticoPrimero = 2;
  TNodoEsp* inf = Nodo(nodo::kClausulaInfinitiva, {v}, 2);
  raiz_ = Nodo(nodo::kClausula, {g, Nodo(nodo::kGrupoDeComplementos, {inf})}, 28);
  TransferirInfinitivaConCliticoReflexivo(o_.Estado(), raiz_, nullptr, nullptr, inf, g);
  EXPECT_EQ(v->CliticoPrimero, 2);
  EXPECT_FALSE(CliticoResuelto(v));
  EXPECT_EQ(g->SujetoPropio, 1);
  EXPECT_EQ(g->PronombreSujeto, 1);
}

// A subject, a verb with its reflexive clitic and an object, words 0, 1 and 2,
// through the reflexive path; gives the verb and the object.
class ReflexiveClausePath : public HandBuiltClauses {
 protected:
  std::pair<TNodoEsp*, TNodoEsp*> TransferirSujetoVerboYObjeto() {
    TNodoEsp* s = Persona(0, 2);
    TNodoEsp* v = Verbo(1);
    TNodoEsp* pp = Objeto(2);
    raiz_ = Nodo(nodo::kClausula, {s, v, pp}, 11);
    TRolesDeClausula r;
    for (TNodoEsp* n : {s, v, pp}) r.Registrar(n);
    r.Sujeto = s;
    r.Verbo = v;
    r.Pronombre1 = pp;
    r.CliticoAlRegistrar = 3;
    TransferirClausulaReflexiva(nullptr, o_.Estado(), nullptr, raiz_, r);
    return {v, pp};
  }
};

// "María se compró el libro": a reflexive verb with a subject and an object
// says the reflexive of the subject, "herself" for a woman.
TEST_F(ReflexiveClausePath, AFeminineSubjectGivesHerself) {
  o_.Palabra("María", {{.Letra = 'H', .Subcategoria = 5, .Ingles = "María", .Genero = 2}});
  o_.Palabra("se compró", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "comprar", .Ingles = "buy", .Tiempo = 3,
                            .Persona = 3, .Ajustar = [](TLecturaEsp& l) { l.Clitico1 = 3; }}});
  o_.Palabra("el", {{.Letra = 'I', .Subcategoria = 1, .Ingles = "the"}});
  o_.Palabra("libro", {{.Letra = 'H', .Subcategoria = 1, .Ingles = "book"}});
  const auto [v, pp] = TransferirSujetoVerboYObjeto();
  // The verb group says it, right after the verb ("bought herself the
  // book"), of the subject's person; nothing is written after the object.
  EXPECT_EQ(Despues(pp), "");
  EXPECT_NE(ObtenerCliticoResueltoDeLectura(o_.Estado(), 1, 0), 0);
  EXPECT_EQ(v->PersonaVerbo, 3);
  EXPECT_EQ(v->CliticoPrimero, 0);
}

// "María se dio cuenta del problema": the "se" belongs to the pronominal
// expression "darse cuenta de", whatever the plain verb's record says, so
// nothing reflexive follows the object.
TEST_F(ReflexiveClausePath, APronominalExpressionOwnsItsSe) {
  o_.Palabra("María", {{.Letra = 'H', .Subcategoria = 5, .Ingles = "María", .Genero = 2}});
  o_.Palabra("se dio", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "darse cuenta de", .Ingles = "realize",
                         .Tiempo = 3, .Persona = 3, .Ajustar = [](TLecturaEsp& l) {
                           l.Clitico1 = 3;
                           l.SeNoPronominal = 1;
                           l.LongitudDeExpresion = 2;
                         }}});
  o_.Palabra("el", {{.Letra = 'I', .Subcategoria = 1, .Ingles = "the"}});
  o_.Palabra("problema", {{.Letra = 'H', .Subcategoria = 2, .Ingles = "problem"}});
  const auto [v, pp] = TransferirSujetoVerboYObjeto();
  EXPECT_EQ(Despues(pp), "");
  EXPECT_EQ(v->CliticoPrimero, 0);
}

// "la capa se denomina corteza", "Apia se fund� en 1850": the "se" of a verb
// that is not pronominal is the passive one when its subject is a thing or a
// place, which do not act on themselves; a person or an animal keeps the
// reflexive ("Mar�a se compr� el libro": "herself").
TEST(ReflexiveClausePassive, AThingOrAPlaceTakesThePassive) {
  struct Caso {
    const char* sujeto;
    uint8_t subcategoria, tipo;
    bool pasiva;
  };
  for (const Caso& c : {Caso{"capa", 1, 1, true}, Caso{"palabra", 2, 2, true}, Caso{"Apia", 4, 6, true},
                        Caso{"Mar�a", 5, 3, false}, Caso{"gato", 6, 6, false}}) {
    prueba::OracionEspanolaDePrueba o;
    TRegGlobalEsp* e = o.Estado();
    o.Palabra(c.sujeto, {{.Letra = 'H', .Subcategoria = c.subcategoria, .Ingles = "x", .Genero = 2}});
    o.Palabra("se denomina", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "denominar", .Ingles = "call",
                               .Tiempo = 1, .Persona = 3, .Ajustar = [](TLecturaEsp& l) {
                                 l.Clitico1 = 3;
                                 l.SeNoPronominal = 1;
                               }}});
    o.Palabra("la", {{.Letra = 'I', .Subcategoria = 1, .Ingles = "the"}});
    o.Palabra("corteza", {{.Letra = 'H', .Subcategoria = 1, .Ingles = "crust"}});
    auto hoja = [&](uint8_t tipo, int32_t w) {
      TNodoEsp* n = CrearNodo(e, tipo, 0);
      n->PrimeraPalabra = n->UltimaPalabra = w;
      n->LecturaElegida = 0;
      return n;
    };
    auto nodo = [&](uint8_t tipo, std::initializer_list<TNodoEsp*> hijos) {
      TNodoEsp* n = CrearNodo(e, tipo, 0);
      for (TNodoEsp* h : hijos) AgregarHijo(n, h);
      return n;
    };
    TNodoEsp* s = nodo(nodo::kFraseNominal, {nodo(nodo::kGrupoNominal, {hoja(nodo::kSustantivo, 0)})});
    s->Persona = 3;
    s->Genero = 2;
    s->TipoSemantico = c.tipo;
    TNodoEsp* v = CrearNodoVerbo(e, 1, 0, 1);
    TNodoEsp* pp = nodo(nodo::kFrasePronominal,
                        {nodo(nodo::kGrupoNominal, {hoja(nodo::kArticulo, 2), hoja(nodo::kSustantivo, 3)})});
    TNodoEsp* clausula = nodo(nodo::kClausula, {s, v, pp});
    clausula->TipoDePatron = 11;
    TRolesDeClausula r;
    for (TNodoEsp* n : {s, v, pp}) r.Registrar(n);
    r.Sujeto = s;
    r.Verbo = v;
    r.Pronombre1 = pp;
    r.CliticoAlRegistrar = 3;
    TransferirClausulaReflexiva(nullptr, e, nullptr, clausula, r);
    const TNodoEsp* hojaFinal = pp->PrimerHijo->PrimerHijo->Siguiente;
    const std::string despues = hojaFinal->TextoDespues.Data != nullptr ? hojaFinal->TextoDespues.Data : "";
    // A person's reflexive is the verb group's, said right after the verb
    // ("bought himself a car"), never after the phrase that follows it.
    EXPECT_TRUE(despues.empty()) << c.sujeto << " " << despues;
    EXPECT_EQ(ObtenerCliticoResueltoDeLectura(e, 1, 0) != 0, !c.pasiva) << c.sujeto;
    EXPECT_EQ(LecturaDePalabra(e, 1, 0)->MarcaPasiva2 != 0, c.pasiva) << c.sujeto;
    EXPECT_EQ(v->CliticoPrimero, 0) << c.sujeto;
    LiberarListaDeNodos(e, clausula);
  }
}

// A clause without a subject whose verb (word 0) carries the "se" of a verb
// that is not pronominal ("se venden casas"), under a root that may hold a
// later clause. Gives the English subject the path chose: the object phrase
// moved before the verb, or the verb's own pronoun.
class SeWithoutASubject {
 public:
  SeWithoutASubject(const char* espanol, uint8_t persona) {
    o.Estado()->AutorMasculino = 1;  // an unknown third person is "he"
    o.Palabra("se V", {{.Letra = 'J', .Subcategoria = 1, .Espanol = espanol, .Ingles = "x", .Tiempo = 1,
                        .Persona = persona, .Ajustar = [](TLecturaEsp& l) {
                          l.Clitico1 = 3;
                          l.SeNoPronominal = 1;
                        }}});
  }
  ~SeWithoutASubject() { LiberarListaDeNodos(o.Estado(), raiz_); }
  SeWithoutASubject(const SeWithoutASubject&) = delete;
  SeWithoutASubject& operator=(const SeWithoutASubject&) = delete;

  TNodoEsp* Hoja(uint8_t tipo, int32_t w) { return prueba::Hoja(o.Estado(), tipo, w); }
  TNodoEsp* Con(uint8_t tipo, std::vector<TNodoEsp*> hijos) { return prueba::Con(o.Estado(), tipo, std::move(hijos)); }
  // An article and a noun (words w and w + 1), and any more nodes, as an
  // object phrase of the person and semantic type.
  TNodoEsp* Frase(int32_t w, uint8_t persona, uint8_t tipo, std::vector<TNodoEsp*> mas = {}) {
    std::vector<TNodoEsp*> hijos = {Hoja(nodo::kArticulo, w), Hoja(nodo::kSustantivo, w + 1)};
    hijos.insert(hijos.end(), mas.begin(), mas.end());
    TNodoEsp* f = Con(nodo::kFrasePronominal, {Con(nodo::kGrupoNominal, hijos)});
    f->Persona = persona;
    f->TipoSemantico = tipo;
    return f;
  }
  // The clause "se V P1 [P2] [otros]" and the later clause, transferred.
  std::string Transferir(TNodoEsp* p1, TNodoEsp* p2 = nullptr, std::vector<TNodoEsp*> otros = {},
                         TNodoEsp* posterior = nullptr) {
    v_ = CrearNodoVerbo(o.Estado(), 0, 0, 1);
    std::vector<TNodoEsp*> hijos = {v_};
    if (p1 != nullptr) hijos.push_back(p1);
    if (p2 != nullptr) hijos.push_back(p2);
    if (conA != nullptr) hijos.push_back(conA);
    TRolesDeClausula r;
    for (TNodoEsp* n : hijos) r.Registrar(n);
    hijos.insert(hijos.end(), otros.begin(), otros.end());
    TNodoEsp* clausula = Con(nodo::kClausula, hijos);
    clausula->TipoDePatron = 11;
    raiz_ = posterior != nullptr ? Con(nodo::kRaiz, {clausula, posterior}) : Con(nodo::kRaiz, {clausula});
    r.Verbo = v_;
    r.Pronombre1 = p1;
    r.Pronombre2 = p2;
    r.ConA = conA;
    r.CliticoAlRegistrar = 3;
    TransferirClausulaReflexiva(nullptr, o.Estado(), nullptr, clausula, r);
    if (v_->SujetoPropio == 0) return p1 != nullptr && clausula->PrimerHijo == p1 ? "the phrase" : "none";
    switch (v_->PronombreSujeto) {
      case 3: return "he";
      case 6: return "they";
      case 8: return "it";
      default: return std::to_string(v_->PronombreSujeto);
    }
  }
  const TNodoEsp* Verbo() const { return v_; }
  bool Pasiva() { return LecturaDePalabra(o.Estado(), 0, 0)->MarcaPasiva2 != 0; }

  prueba::OracionEspanolaDePrueba o;
  // An "a"-phrase after the verb, set before `Transferir`.
  TNodoEsp* conA = nullptr;

 private:
  TNodoEsp* raiz_ = nullptr;
  TNodoEsp* v_ = nullptr;
};

// "se venden casas": a plural verb agrees with its object phrase, which
// becomes the subject of the passive ("houses are sold"), as a singular's
// does. A phrase that can name people may be acted on by each other ("se
// llaman"), and one that holds a clause or runs over a comma is a misparsed
// span: those keep the verb's own "they".
TEST(ReflexiveClausePassive, APluralVerbTakesItsObjectPhraseAsSubject) {
  enum Mas : uint8_t { kNada, kComa, kNexo };
  struct Caso {
    const char* caso;
    uint8_t tipo;
    Mas mas;
    const char* sujeto;
  };
  for (const Caso& c : {Caso{"houses", 1, kNada, "the phrase"}, Caso{"people", 3, kNada, "they"},
                        Caso{"an open type", 5, kNada, "they"}, Caso{"a comma inside", 1, kComa, "they"},
                        Caso{"a clause inside", 1, kNexo, "they"}}) {
    SeWithoutASubject s("vender", 6);
    s.o.Palabra("las", {{.Letra = 'I', .Subcategoria = 1, .Ingles = "the"}});
    s.o.Palabra("casas", {{.Letra = 'H', .Subcategoria = 1, .Ingles = "houses"}});
    s.o.Palabra(",", {{.Letra = ','}});
    s.o.Palabra("cuando", {{.Letra = 'B', .Ingles = "when"}});
    std::vector<TNodoEsp*> mas;
    if (c.mas == kComa) mas = {s.Hoja(nodo::kComa, 3)};
    if (c.mas == kNexo) mas = {s.Con(nodo::kConstruccionConNexo, {s.Hoja(nodo::kConjuncion, 4)})};
    EXPECT_EQ(s.Transferir(s.Frase(1, 6, c.tipo, mas)), c.sujeto) << c.caso;
    EXPECT_EQ(s.Verbo()->PersonaVerbo, 6) << c.caso;
    EXPECT_EQ(s.Pasiva(), std::string(c.sujeto) == "the phrase") << c.caso;
  }
}

// "se pronuncian de otra forma", "como se escriben": with neither subject
// nor object phrase a plural verb's "se" is the passive, as the singular's
// is ("they are pronounced", "it is pronounced"), never "they pronounce
// themselves"; an "a"-phrase (a person acted on) keeps the verb's own
// subject.
TEST(ReflexiveClausePassive, APluralVerbWithoutAnObjectTakesThePassive) {
  struct Caso {
    uint8_t persona;
    bool conA;
    const char* sujeto;
    bool pasiva;
  };
  for (const Caso& c : {Caso{6, false, "they", true}, Caso{3, false, "it", true}, Caso{6, true, "they", false}}) {
    SeWithoutASubject s("pronunciar", c.persona);
    s.o.Palabra("a", {{.Letra = 'G', .Ingles = "to"}});
    s.o.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5, .Ingles = "Juan", .Genero = 1}});
    if (c.conA) s.conA = s.Con(nodo::kAConFraseNominal, {s.Hoja(nodo::kPreposicion, 1), s.Hoja(nodo::kSustantivo, 2)});
    const std::string sujeto = s.Transferir(nullptr);
    EXPECT_EQ(sujeto, c.sujeto) << int(c.persona) << c.conA;
    EXPECT_EQ(s.Pasiva(), c.pasiva) << int(c.persona) << c.conA;
    if (c.pasiva) {
      EXPECT_EQ(ObtenerCliticoResueltoDeLectura(s.o.Estado(), 0, 0), 0) << int(c.persona);
    }
  }
}

// "el sistema se utiliza ...": a comparison gives the verb a subject of its
// own ("se siente cansado": "he feels tired") only when it is the clause's;
// one inside the object phrase or in a later clause leaves the passive.
TEST(ReflexiveClausePassive, OnlyTheClausesOwnComparisonGivesTheVerbASubject) {
  enum Donde : uint8_t { kEnLaFrase, kEnLaClausulaSiguiente, kEnLaClausula };
  struct Caso {
    const char* caso;
    Donde donde;
    const char* sujeto;
  };
  for (const Caso& c : {Caso{"in the object phrase", kEnLaFrase, "the phrase"},
                        Caso{"in a later clause", kEnLaClausulaSiguiente, "the phrase"},
                        Caso{"in the clause", kEnLaClausula, "he"}}) {
    SeWithoutASubject s("utilizar", 3);
    s.o.Palabra("el", {{.Letra = 'I', .Subcategoria = 1, .Ingles = "the"}});
    s.o.Palabra("sistema", {{.Letra = 'H', .Subcategoria = 1, .Ingles = "system"}});
    s.o.Palabra("cansado", {{.Letra = 'A', .Subcategoria = 1, .Ingles = "tired"}});
    TNodoEsp* comparacion = s.Con(nodo::kComparacion, {s.Hoja(nodo::kAdjetivo, 3)});
    std::vector<TNodoEsp*> enLaFrase, enLaClausula;
    TNodoEsp* posterior = nullptr;
    if (c.donde == kEnLaFrase) enLaFrase = {comparacion};
    if (c.donde == kEnLaClausula) enLaClausula = {comparacion};
    if (c.donde == kEnLaClausulaSiguiente) posterior = s.Con(nodo::kClausula, {comparacion});
    const std::string sujeto = s.Transferir(s.Frase(1, 3, 1, enLaFrase), nullptr, enLaClausula, posterior);
    EXPECT_EQ(sujeto, c.sujeto) << c.caso;
  }
}

// "se sostiene que es rico", for a verb with no "que" entry of its own: the
// "que" (a conjunction, or the word alone read as a pronoun with the
// that-clause's subject after it as a second phrase) stays after the passive
// and English says "it" ("it is held that he is rich"). A second phrase after
// a plain object still gives the verb its own subject.
TEST(ReflexiveClausePassive, AThatClauseAfterSeTakesIt) {
  enum Que : uint8_t { kConjuncion, kPronombreYFrase, kObjetoYFrase };
  struct Caso {
    const char* caso;
    Que que;
    const char* sujeto;
  };
  for (const Caso& c : {Caso{"conjunction", kConjuncion, "it"}, Caso{"pronoun", kPronombreYFrase, "it"},
                        Caso{"a plain object", kObjetoYFrase, "he"}}) {
    SeWithoutASubject s("sostener", 3);
    s.o.Palabra("que", {{.Letra = c.que == kConjuncion ? 'B' : 'F', .Ingles = "that"}});
    s.o.Palabra("el", {{.Letra = 'I', .Subcategoria = 1, .Ingles = "the"}});
    s.o.Palabra("agua", {{.Letra = 'H', .Subcategoria = 1, .Ingles = "water"}});
    s.o.Palabra("hierve", {{.Letra = 'J', .Subcategoria = 11, .Espanol = "hervir", .Ingles = "boil", .Tiempo = 1,
                            .Persona = 3}});
    s.o.Palabra("el", {{.Letra = 'I', .Subcategoria = 1, .Ingles = "the"}});
    s.o.Palabra("vaso", {{.Letra = 'H', .Subcategoria = 1, .Ingles = "glass"}});
    TNodoEsp* p1 = nullptr;
    TNodoEsp* p2 = nullptr;
    switch (c.que) {
      case kConjuncion:
        p1 = s.Con(nodo::kConstruccionConNexo,
                   {s.Hoja(nodo::kConjuncion, 1),
                    s.Con(nodo::kClausula, {s.Frase(2, 3, 1), CrearNodoVerbo(s.o.Estado(), 4, 0, 1)})});
        break;
      case kPronombreYFrase:
        p1 = s.Con(nodo::kFrasePronominal, {s.Hoja(nodo::kPronombre, 1)});
        p2 = s.Frase(2, 3, 1);
        break;
      case kObjetoYFrase:
        p1 = s.Frase(5, 3, 1);
        p2 = s.Frase(2, 3, 1);
        break;
    }
    p1->Persona = 3;
    EXPECT_EQ(s.Transferir(p1, p2), c.sujeto) << c.caso;
    if (c.que != kObjetoYFrase) {
      EXPECT_TRUE(s.Pasiva()) << c.caso;
      EXPECT_EQ(s.Verbo()->Siguiente, p1) << c.caso;
    }
  }
}

// A shared subject and no object: the clitic is the subject's and the verb
// takes the person of the subject's English pronoun, never the code itself
// ("she" is 7, which the English verb group read as the first person).
TEST_F(ReflexiveClausePath, TheVerbTakesThePersonOfItsSharedSubject) {
  struct Caso {
    uint8_t genero;
    uint8_t persona;
    uint8_t pronombre;
    uint8_t personaVerbo;
  };
  const Caso casos[] = {{2, 3, 7, 3}, {1, 3, 3, 3}, {1, 6, 6, 6}};
  for (const Caso& c : casos) {
    prueba::OracionEspanolaDePrueba o;
    o.Estado()->AutorMasculino = 1;
    o.Palabra("ella", {{.Letra = 'H', .Subcategoria = 5, .Ingles = "Ana", .Genero = c.genero}});
    o.Palabra("se peina", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "peinar", .Ingles = "comb", .Tiempo = 1,
                            .Persona = c.persona, .Ajustar = [](TLecturaEsp& l) { l.Clitico1 = 3; }}});
    TNodoEsp* antecedente = CrearNodo(o.Estado(), nodo::kFraseNominal, 0);
    antecedente->Persona = c.persona;
    antecedente->Genero = c.genero;
    antecedente->TipoSemantico = 3;
    TNodoEsp* v = CrearNodoVerbo(o.Estado(), 1, 0, 1);
    v->SujetoAntecedente = antecedente;
    TNodoEsp* clausula = CrearNodo(o.Estado(), nodo::kClausula, 0);
    clausula->TipoDePatron = 14;
    AgregarHijo(clausula, v);
    TRolesDeClausula r;
    r.Registrar(v);
    r.Verbo = v;
    TransferirClausulaReflexiva(nullptr, o.Estado(), nullptr, clausula, r);
    EXPECT_EQ(v->SujetoPropio, 1) << int(c.genero);
    EXPECT_EQ(v->PronombreSujeto, c.pronombre) << int(c.genero);
    EXPECT_EQ(v->PersonaVerbo, c.personaVerbo) << int(c.genero);
    EXPECT_NE(ObtenerCliticoResueltoDeLectura(o.Estado(), 1, 0), 0);
    LiberarListaDeNodos(o.Estado(), clausula);
  }
}

// "el vaso se cay�": a verb that takes no object (subcategory 8 and above)
// has none for its "se" to be, so nothing reflexive is said ("the glass
// fell"); a transitive verb keeps the reflexive ("Juan se lava": "washes
// himself").
TEST(ReflexiveClauseIntransitive, TheSeOfAVerbWithoutAnObjectSaysNothing) {
  struct Caso {
    uint8_t subcategoria;
    bool reflexivo;
  };
  for (const Caso& c : {Caso{11, false}, Caso{8, false}, Caso{1, true}, Caso{5, true}}) {
    prueba::OracionEspanolaDePrueba o;
    TRegGlobalEsp* e = o.Estado();
    o.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5, .Ingles = "Juan", .Genero = 1}});
    o.Palabra("se cay\xf3", {{.Letra = 'J', .Subcategoria = c.subcategoria, .Espanol = "caer", .Ingles = "fall",
                              .Tiempo = 3, .Persona = 3, .Ajustar = [](TLecturaEsp& l) {
                                l.Clitico1 = 3;
                                l.SeNoPronominal = 1;
                              }}});
    TNodoEsp* s = CrearNodo(e, nodo::kFraseNominal, 0);
    s->Persona = 3;
    s->Genero = 1;
    s->TipoSemantico = 3;
    TNodoEsp* v = CrearNodoVerbo(e, 1, 0, 1);
    TNodoEsp* clausula = CrearNodo(e, nodo::kClausula, 0);
    clausula->TipoDePatron = 1;
    AgregarHijo(clausula, s);
    AgregarHijo(clausula, v);
    TRolesDeClausula r;
    r.Registrar(s);
    r.Registrar(v);
    r.Sujeto = s;
    r.Verbo = v;
    r.CliticoAlRegistrar = 3;
    TransferirClausulaReflexiva(nullptr, e, nullptr, clausula, r);
    EXPECT_EQ(ObtenerCliticoResueltoDeLectura(e, 1, 0) != 0, c.reflexivo) << int(c.subcategoria);
    if (!c.reflexivo) {
      EXPECT_EQ(v->CliticoPrimero, 0) << int(c.subcategoria);
    }
    LiberarListaDeNodos(e, clausula);
  }
}

// A pronominal verb ("-se" headword) without a subject of its own takes the
// English pronoun of the subject it shares.
TEST_F(ReflexiveClausePath, APronominalVerbTakesItsSharedSubject) {
  o_.Palabra("se lava", {{.Letra = 'J', .Subcategoria = 8, .Espanol = "lavarse", .Ingles = "wash one's",
                          .Tiempo = 1, .Persona = 3, .Ajustar = [](TLecturaEsp& l) {
                            l.Clitico1 = 3;
                            l.EsPronominal = 1;
                          }}});
  TNodoEsp* antecedente = Persona(0, 2);
  TNodoEsp* v = Verbo(0);
  v->SujetoAntecedente = antecedente;
  raiz_ = Nodo(nodo::kClausula, {v}, 14);
  TRolesDeClausula r;
  r.Registrar(v);
  r.Verbo = v;
  TransferirClausulaReflexiva(nullptr, o_.Estado(), nullptr, raiz_, r);
  EXPECT_EQ(v->SujetoPropio, 1);
  EXPECT_EQ(v->PronombreSujeto, 7);
}

// "Me lavo las manos": the possessive flag of the fixture's "lavarse" makes
// the clitic's person the owner of what is washed ("I wash my hands"); the
// reading without it drops the clitic and leaves the article as it was.
TEST_F(ReflexiveClausePath, ThePossessiveFlagOfLavarse) {
  prueba::DiccionarioDePrueba diccionario;
  ASSERT_TRUE(diccionario.Abierto());
  const TRegistroPalabra lavarse = prueba::EntradaEspanola(diccionario.Contexto(), "lavarse", 9);
  ASSERT_NE(lavarse.Indicadores & 8, 0);
  for (const bool conIndicador : {true, false}) {
    SCOPED_TRACE(conIndicador ? "with the flag" : "without it");
    prueba::OracionEspanolaDePrueba o;
    const uint8_t indicador = conIndicador ? (lavarse.Indicadores >> 3) & 1 : 0;
    o.Palabra("me lavo", {{.Letra = 'J', .Subcategoria = lavarse.Subcategoria, .Espanol = "lavarse",
                           .Ingles = "wash", .Tiempo = 1, .Persona = 1, .Ajustar = [indicador](TLecturaEsp& l) {
                             l.Clitico1 = 1;
                             l.EsPronominal = 1;
                             l.IndicadoresEspanoles[4] = indicador;
                           }}});
    o.Palabra("las", {{.Letra = 'I', .Subcategoria = 1, .Ingles = "the"}});
    o.Palabra("manos", {{.Letra = 'H', .Subcategoria = 1, .Ingles = "hands"}});
    auto hoja = [&o](uint8_t tipo, int32_t w) {
      TNodoEsp* n = CrearNodo(o.Estado(), tipo, 0);
      n->PrimeraPalabra = n->UltimaPalabra = w;
      n->LecturaElegida = 0;
      return n;
    };
    TNodoEsp* v = CrearNodoVerbo(o.Estado(), 0, 0, 1);
    v->PersonaVerbo = 1;
    v->CliticoPrimero = 1;
    TNodoEsp* grupo = CrearNodo(o.Estado(), nodo::kGrupoNominal, 0);
    AgregarHijo(grupo, hoja(nodo::kArticulo, 1));
    AgregarHijo(grupo, hoja(nodo::kSustantivo, 2));
    TNodoEsp* pp = CrearNodo(o.Estado(), nodo::kFrasePronominal, 0);
    AgregarHijo(pp, grupo);
    TNodoEsp* clausula = CrearNodo(o.Estado(), nodo::kClausula, 0);
    clausula->TipoDePatron = 11;
    AgregarHijo(clausula, v);
    AgregarHijo(clausula, pp);
    TRolesDeClausula r;
    for (TNodoEsp* n : {v, pp}) r.Registrar(n);
    r.Verbo = v;
    r.Pronombre1 = pp;
    r.CliticoAlRegistrar = 1;
    TransferirClausulaReflexiva(nullptr, o.Estado(), nullptr, clausula, r);
    const TTira& articulo = o.Lectura(1, 0).FormaInglesa;
    EXPECT_EQ(std::string(articulo.Data != nullptr ? articulo.Data : ""), conIndicador ? "my" : "the");
    if (!conIndicador) {
      EXPECT_EQ(v->CliticoPrimero, 0);
    }
    LiberarListaDeNodos(o.Estado(), clausula);
  }
}

// "Juan se lo dio a María": in pattern types 13 to 15 a non-pronominal "se"
// is no reflexive of the verb and its clitic goes; other types keep it for
// the later rules, here the clitic-resolved mark of a verb with a subject.
TEST_F(ReflexiveClausePath, ANonPronominalSeIsDroppedOnlyInTypes13To15) {
  const struct {
    uint8_t patron;
    bool seNoPronominal;
    uint8_t clitico;
  } casos[] = {{13, true, 0}, {14, true, 0}, {15, true, 0}, {11, true, 3}, {16, true, 3}, {14, false, 3}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << int(c.patron) << " " << c.seNoPronominal);
    prueba::OracionEspanolaDePrueba o;
    o.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5, .Ingles = "Juan", .Genero = 1}});
    const bool se = c.seNoPronominal;
    o.Palabra("se dio", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "dar", .Ingles = "give", .Tiempo = 3,
                          .Persona = 3, .Ajustar = [se](TLecturaEsp& l) {
                            l.Clitico1 = 3;
                            l.SeNoPronominal = se ? 1 : 0;
                          }}});
    o.Palabra("a", {{.Letra = 'E', .Subcategoria = 1, .Espanol = "a", .Ingles = "to"}});
    o.Palabra("María", {{.Letra = 'H', .Subcategoria = 5, .Ingles = "María", .Genero = 2}});
    TNodoEsp* s = CrearNodo(o.Estado(), nodo::kFraseNominal, 0);
    s->PrimeraPalabra = s->UltimaPalabra = 0;
    s->Persona = 3;
    s->Genero = 1;
    s->TipoSemantico = 3;
    TNodoEsp* v = CrearNodoVerbo(o.Estado(), 1, 0, 1);
    v->PersonaVerbo = 3;
    v->CliticoPrimero = 3;
    TNodoEsp* conA = CrearNodo(o.Estado(), nodo::kAConFraseNominal, 0);
    conA->PrimeraPalabra = 2;
    conA->UltimaPalabra = 3;
    TNodoEsp* clausula = CrearNodo(o.Estado(), nodo::kClausula, 0);
    clausula->TipoDePatron = c.patron;
    for (TNodoEsp* n : {s, v, conA}) AgregarHijo(clausula, n);
    TRolesDeClausula r;
    for (TNodoEsp* n : {s, v, conA}) r.Registrar(n);
    r.Sujeto = s;
    r.Verbo = v;
    r.ConA = conA;
    r.CliticoAlRegistrar = 3;
    TransferirClausulaReflexiva(nullptr, o.Estado(), clausula, clausula, r);
    EXPECT_EQ(v->CliticoPrimero, c.clitico);
    LiberarListaDeNodos(o.Estado(), clausula);
  }
}

// A relative clause whose verb carries a reflexive clitic and governs an
// infinitive ("que me puse a cantar") hands both to the reflexive handler:
// the governing verb states its subject and the clitic is settled.
TEST_F(ReflexiveClausePath, ARelativeClauseReachesTheReflexiveHandler) {
  o_.Palabra("que", {{.Letra = 'B', .Subcategoria = 2, .Ingles = "that"}});
  o_.Palabra("me puse", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "poner", .Ingles = "start", .Tiempo = 3,
                          .Persona = 1, .Ajustar = [](TLecturaEsp& l) { l.Clitico1 = 1; }}});
  o_.Palabra("cantar", {{.Letra = 'J', .Subcategoria = 11, .Espanol = "cantar", .Ingles = "sing"}});
  TNodoEsp* v = Verbo(1);
  v->MarcaDeVerbo = 0;
  TNodoEsp* cantar = Verbo(2);
  TNodoEsp* relativa = Nodo(nodo::kClausulaRelativa,
                            {Hoja(nodo::kConjuncion, 0),
                             Nodo(nodo::kClausula,
                                  {v, Nodo(nodo::kGrupoDeComplementos, {Nodo(nodo::kClausulaInfinitiva, {cantar}, 2)})},
                                  26)});
  raiz_ = Nodo(nodo::kGrupoNominal, {relativa});
  raiz_->TipoSemantico = 3;
  TransferirClausulaRelativa(nullptr, o_.Estado(), raiz_, relativa);
  EXPECT_EQ(v->SujetoPropio, 1);
  EXPECT_EQ(v->PronombreSujeto, 1);
  EXPECT_EQ(v->CliticoPrimero, 0);
}

}  // namespace
}  // namespace parlino
