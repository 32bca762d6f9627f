// The clause transfer on hand-built trees: the English introducer of
// infinitive and "que"-clauses, the words that depend on the clause, and
// the English order (place adverbs, "gustar", participle clauses, the
// clauses that take "it").
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/transfer/ClauseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/ClauseWordOrder.h"
#include "qtxpro/engine/spanish_english/transfer/TransferWalk.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::Con;
using prueba::Hoja;

using prueba::LecturaDePrueba;
using prueba::OracionEspanolaDePrueba;

std::string Texto(const TTira& t) { return t.Data == nullptr ? "" : t.Data; }

std::string Ingles(TRegGlobalEsp* e, int32_t palabra) { return Texto(LecturaDePalabra(e, palabra, 0)->FormaInglesa); }

// The text after a phrase: that of its last leaf.
std::string TextoTras(TNodoEsp* n) {
  while (n->PrimerHijo != nullptr) n = BuscarUltimoHijo(n);
  return Texto(n->TextoDespues);
}

// Transfers the clause under a root of its own and frees the tree.
void TransferirYLiberar(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* clausula,
                        TNodoEsp* dueno = nullptr) {
  TNodoEsp* raiz = Con(e, nodo::kRaiz, {dueno != nullptr ? dueno : clausula});
  TransferirClausula(ctx, e, dueno != nullptr ? dueno : raiz, clausula);
  LiberarListaDeNodos(e, raiz);
}

LecturaDePrueba V(const char* espanol, uint8_t tiempo, uint8_t persona, uint8_t sub = 1, const char* ingles = "") {
  return {.Letra = 'J', .Subcategoria = sub, .Espanol = espanol, .Ingles = ingles, .Tiempo = tiempo,
          .Persona = persona};
}

// Only an adverb of place takes part in the order: it goes after the object
// ("aquí como pan" → "I eat bread here"); a time adverb stays before the
// verb ("siempre como pan", never "I eat bread always").
// "además" never moves (its form as the word tables write it, cp1252).
TEST(OrdenDeClausula, APlaceAdverbGoesAfterTheObjectATimeAdverbStays) {
  struct Caso {
    uint8_t sub;
    const char* espanol;
    bool mueve;
  };
  for (const Caso& k : {Caso{1, "aqu\xed", true}, Caso{2, "siempre", false}, Caso{1, "adem\xe1s", false}}) {
    const uint8_t sub = k.sub;
    OracionEspanolaDePrueba o;
    o.Palabra(k.espanol, {{.Letra = 'C', .Subcategoria = sub, .Espanol = k.espanol}});
    o.Palabra("como", {V("comer", 1, 1)});
    o.Palabra("pan", {{.Letra = 'H', .Subcategoria = 1}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* c = Con(e, nodo::kClausula,
                      {Con(e, nodo::kAdverbial, {Hoja(e, nodo::kAdverbio, 0)}), CrearNodoVerbo(e, 1, 0, 0),
                       Con(e, nodo::kFrasePronominal, {Hoja(e, nodo::kSustantivo, 2)})});
    c->TipoDePatron = 2;
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
    TransferirClausula(nullptr, e, raiz, c);
    const std::vector<uint8_t> esperado =
        k.mueve ? std::vector<uint8_t>{nodo::kVerbo, nodo::kFrasePronominal, nodo::kAdverbial}
                : std::vector<uint8_t>{nodo::kAdverbial, nodo::kVerbo, nodo::kFrasePronominal};
    EXPECT_EQ(prueba::TiposDeHijos(c), esperado) << k.espanol;
    LiberarListaDeNodos(e, raiz);
  }
}

// "me gusta el vino": the clitic is the English subject and the Spanish
// subject the object after the verb; "a Juan le gusta" puts Juan first.
TEST(OrdenDeClausula, GustarTakesItsEnglishSubjectFromTheClitic) {
  for (const bool conA : {false, true}) {
    OracionEspanolaDePrueba o;
    o.Palabra("a", {{.Letra = 'G', .Espanol = "a", .Ingles = "to"}});
    o.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5}});
    LecturaDePrueba gusta = V("gustar", 1, 3, 1, "like");
    gusta.Ajustar = [](TLecturaEsp& l) {
      l.Clitico1 = 1;
      l.SegundoRasgo = 7;
    };
    o.Palabra("gusta", {gusta});
    o.Palabra("vino", {{.Letra = 'H', .Subcategoria = 1}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* v = CrearNodoVerbo(e, 2, 0, 0);
    v->CliticoPrimero = 1;
    v->PersonaVerbo = 3;
    TNodoEsp* a = Con(e, nodo::kAConFraseNominal, {Hoja(e, nodo::kPreposicion, 0), Hoja(e, nodo::kSustantivo, 1)});
    a->Persona = 3;
    TNodoEsp* sujeto = Con(e, nodo::kFraseNominal, {Hoja(e, nodo::kSustantivo, 3)});
    TNodoEsp* c = conA ? Con(e, nodo::kClausula, {a, sujeto, v}) : Con(e, nodo::kClausula, {sujeto, v});
    if (!conA) LiberarListaDeNodos(e, a);
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
    TransferirClausula(nullptr, e, raiz, c);
    if (conA) {
      EXPECT_EQ(prueba::TiposDeHijos(c),
                (std::vector<uint8_t>{nodo::kAConFraseNominal, nodo::kVerbo, nodo::kFraseNominal}));
      EXPECT_EQ(a->PrimerHijo->Oculto, 1);
      EXPECT_EQ(v->SujetoPropio, 0);
      EXPECT_EQ(v->PersonaVerbo, 3);
    } else {
      EXPECT_EQ(prueba::TiposDeHijos(c), (std::vector<uint8_t>{nodo::kVerbo, nodo::kFraseNominal}));
      EXPECT_EQ(v->SujetoPropio, 1);
      EXPECT_EQ(v->PronombreSujeto, 1);
      EXPECT_EQ(v->PersonaVerbo, 1);
    }
    EXPECT_EQ(v->CliticoPrimero, 0);
    LiberarListaDeNodos(e, raiz);
  }
}

// A participle clause: its "por" reads "by" and its object is the English
// subject after "once" ("vendida la casa por Juan" → "once the house sold
// by Juan").
TEST(OrdenDeClausula, AParticipleClauseTakesByAndItsObjectAsSubject) {
  OracionEspanolaDePrueba o;
  o.Palabra("vendida", {V("vender", 20, 0)});
  o.Palabra("la", {{.Letra = 'I', .Subcategoria = 1}});
  o.Palabra("casa", {{.Letra = 'H', .Subcategoria = 1}});
  o.Palabra("por", {{.Letra = 'G', .Espanol = "por", .Ingles = "for"}});
  o.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5}});
  TRegGlobalEsp* e = o.Estado();
  TNodoEsp* v = CrearNodoVerbo(e, 0, 0, 0);
  TNodoEsp* objeto = Con(e, nodo::kFrasePronominal, {Hoja(e, nodo::kArticulo, 1), Hoja(e, nodo::kSustantivo, 2)});
  objeto->Persona = 3;
  TNodoEsp* c = Con(e, nodo::kClausulaDeInfinitivo,
                    {v, objeto,
                     Con(e, nodo::kFrasePreposicional,
                         {Hoja(e, nodo::kPreposicion, 3), Hoja(e, nodo::kSustantivo, 4)})});
  TNodoEsp* padre = Con(e, nodo::kClausula, {c});
  TransferirYLiberar(nullptr, e, c, padre);
  EXPECT_EQ(Ingles(e, 3), "by");
}

TEST(OrdenDeClausula, TheObjectOfAParticipleClauseGoesFirstAfterOnce) {
  OracionEspanolaDePrueba o;
  o.Palabra("vendida", {V("vender", 20, 0)});
  o.Palabra("casa", {{.Letra = 'H', .Subcategoria = 1}});
  TRegGlobalEsp* e = o.Estado();
  TNodoEsp* v = CrearNodoVerbo(e, 0, 0, 0);
  TNodoEsp* objeto = Con(e, nodo::kFrasePronominal, {Hoja(e, nodo::kSustantivo, 1)});
  objeto->Persona = 6;
  TNodoEsp* c = Con(e, nodo::kClausulaDeInfinitivo, {v, objeto});
  TNodoEsp* padre = Con(e, nodo::kClausula, {c});
  TNodoEsp* raiz = Con(e, nodo::kRaiz, {padre});
  TransferirClausula(nullptr, e, padre, c);
  EXPECT_EQ(c->PrimerHijo, objeto);
  EXPECT_EQ(Texto(objeto->PrimerHijo->TextoAntes), "once");
  EXPECT_EQ(v->PersonaVerbo, 6);
  LiberarListaDeNodos(e, raiz);
}

// An infinitive that completes a noun becomes a gerund and a "para" after
// it is not said; one governed by "want to" stays an infinitive.
TEST(OrdenDeClausula, AnInfinitiveAfterANounBecomesAGerund) {
  for (const bool bajoNombre : {true, false}) {
    OracionEspanolaDePrueba o;
    o.Palabra("quiero", {V("querer", 1, 1, 1, "want to")});
    o.Palabra("salir", {V("salir", 0, 0)});
    o.Palabra("para", {{.Letra = 'G', .Espanol = "para"}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* para = Hoja(e, nodo::kPreposicion, 2);
    TNodoEsp* inf = Con(e, nodo::kClausulaInfinitiva, {CrearNodoVerbo(e, 1, 0, 0), para});
    TNodoEsp* dueno =
        bajoNombre ? Con(e, nodo::kFraseNominal, {Hoja(e, nodo::kSustantivo, 0), inf})
                   : Con(e, nodo::kClausula, {CrearNodoVerbo(e, 0, 0, 0), Con(e, nodo::kGrupoDeComplementos, {inf})});
    TransferirYLiberar(nullptr, e, inf, dueno);
    EXPECT_EQ(ObtenerTiempoVerbalDeLectura(e, 1, 0), bajoNombre ? 21 : 0) << bajoNombre;
  }
}

// A preposition before an infinitive makes it a gerund ("sin verte",
// "without seeing you"), but not the hidden one its governing verb asks for
// ("me alegro de verte", "I am glad to see you"): there the verb's English
// decides; outside a governing pattern a hidden one still does.
TEST(OrdenDeClausula, OnlyASaidPrepositionMakesTheInfinitiveAGerund) {
  struct Caso {
    uint8_t oculta;
    uint8_t patron;
    uint8_t tiempo;
  };
  for (const Caso& k : {Caso{1, 28, 0}, Caso{0, 28, 21}, Caso{1, 1, 21}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("alegro", {V("alegrarse", 1, 1, 8, "be glad")});
    o.Palabra("de", {{.Letra = 'G', .Espanol = "de", .Ingles = "of"}});
    o.Palabra("ver", {V("ver", 0, 0, 1, "see")});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* de = Hoja(e, nodo::kPreposicion, 1);
    de->Oculto = k.oculta;
    TNodoEsp* inf = Con(e, nodo::kClausulaInfinitiva, {de, CrearNodoVerbo(e, 2, 0, 0)});
    TNodoEsp* c = Con(e, nodo::kClausula, {CrearNodoVerbo(e, 0, 0, 0), Con(e, nodo::kGrupoDeComplementos, {inf})});
    c->TipoDePatron = k.patron;
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
    TransferirArbol(nullptr, e, raiz, inf);
    EXPECT_EQ(ObtenerTiempoVerbalDeLectura(e, 2, 0), k.tiempo) << int(k.oculta) << " " << int(k.patron);
    LiberarListaDeNodos(e, raiz);
  }
}

// An infinitive under its governing verb shares that verb's subject: its
// person, gender and type, by which its reflexive is said ("Mar�a quiere
// peinarse": "herself", not "itself").
TEST(OrdenDeClausula, AnInfinitiveTakesItsGoverningVerbsSubject) {
  OracionEspanolaDePrueba o;
  o.Palabra("quiere", {V("querer", 1, 3, 5, "want")});
  o.Palabra("peinarse", {V("peinar", 0, 0, 1, "comb")});
  TRegGlobalEsp* e = o.Estado();
  TNodoEsp* rector = CrearNodoVerbo(e, 0, 0, 0);
  rector->PersonaVerbo = 3;
  rector->Genero = 2;
  rector->TipoSemantico = 3;
  TNodoEsp* v = CrearNodoVerbo(e, 1, 0, 0);
  TNodoEsp* inf = Con(e, nodo::kClausulaInfinitiva, {v});
  TNodoEsp* c = Con(e, nodo::kClausula, {rector, Con(e, nodo::kGrupoDeComplementos, {inf})});
  TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
  TransferirClausula(nullptr, e, c, inf);
  EXPECT_EQ(v->PersonaVerbo, 3);
  EXPECT_EQ(v->Genero, 2);
  EXPECT_EQ(v->TipoSemantico, 3);
  LiberarListaDeNodos(e, raiz);
}

// The clause walks its constituents in order: an infinitive clause is only
// recorded, unless a walked constituent before it (a noun phrase) takes its
// following siblings along; the complement group is treated, not walked.
TEST(OrdenDeClausula, AnInfinitiveClauseIsWalkedOnlyAfterAWalkedConstituent) {
  for (const bool conSujeto : {false, true}) {
    OracionEspanolaDePrueba o;
    o.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5}});
    o.Palabra("sale", {V("salir", 1, 3)});
    o.Palabra("correr", {V("correr", 0, 0)});
    o.Palabra("pan", {{.Letra = 'H', .Subcategoria = 1}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* inf = Con(e, nodo::kClausulaInfinitiva, {CrearNodoVerbo(e, 2, 0, 0)});
    TNodoEsp* objeto = Con(e, nodo::kFraseNominal, {Hoja(e, nodo::kSustantivo, 3)});
    TNodoEsp* grupo = Con(e, nodo::kGrupoDeComplementos, {objeto});
    TNodoEsp* c = conSujeto ? Con(e, nodo::kClausula, {Con(e, nodo::kFraseNominal, {Hoja(e, nodo::kSustantivo, 0)}),
                                                       CrearNodoVerbo(e, 1, 0, 0), inf, grupo})
                            : Con(e, nodo::kClausula, {CrearNodoVerbo(e, 1, 0, 0), inf, grupo});
    c->TipoDePatron = 1;
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
    TransferirClausula(nullptr, e, raiz, c);
    EXPECT_EQ(inf->Transferido, conSujeto ? 1 : 0) << conSujeto;
    EXPECT_EQ(grupo->Transferido, 1);
    EXPECT_EQ(objeto->Transferido, 1);
    LiberarListaDeNodos(e, raiz);
  }
}

// Words that depend on the clause: "ningún" in a negated clause reads "a",
// Words that depend on the clause (forms in cp1252, as the lexical analysis
// stores them): "ningún" in a negated clause reads "a",
// "para sí" the reflexive of the verb's person.
TEST(OrdenDeClausula, NingunAndParaSi) {
  OracionEspanolaDePrueba o;
  o.Palabra("tomó", {V("tomar", 3, 3)});
  o.Palabra("ning\xFAn", {{.Letra = 'A', .Espanol = "ning\xFAn", .Ingles = "no"}});
  o.Palabra("libro", {{.Letra = 'H', .Subcategoria = 1}});
  o.Palabra("para s\xED", {{.Letra = 'C', .Espanol = "para s\xED"}});
  o.Lectura(0, 0).Negada = 1;
  TRegGlobalEsp* e = o.Estado();
  TNodoEsp* v = CrearNodoVerbo(e, 0, 0, 0);
  v->PersonaVerbo = 3;
  v->GeneroDeForma = 2;
  TNodoEsp* objeto = Con(e, nodo::kFrasePronominal,
                         {Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kAdjetivo, 1), Hoja(e, nodo::kSustantivo, 2)})});
  TransferirYLiberar(nullptr, e,
                     Con(e, nodo::kClausula, {v, objeto, Con(e, nodo::kAdverbial, {Hoja(e, nodo::kAdverbio, 3)})}));
  EXPECT_EQ(Ingles(e, 1), "a");
  EXPECT_EQ(Ingles(e, 3), "herself");
}

// A clitic of the verb's own person says nothing in English ("me lavo");
// another person's clitic, and a third person's own, stay.
TEST(OrdenDeClausula, ACliticOfTheVerbsOwnPersonIsDropped) {
  struct Caso {
    uint8_t persona;
    uint8_t clitico;
    uint8_t queda;
  };
  for (const Caso& k : {Caso{1, 1, 0}, Caso{1, 3, 3}, Caso{3, 3, 3}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("lavo", {V("lavar", 1, k.persona)});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* v = CrearNodoVerbo(e, 0, 0, 0);
    v->CliticoPrimero = k.clitico;
    TNodoEsp* c = Con(e, nodo::kClausula, {v});
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
    TransferirClausula(nullptr, e, raiz, c);
    EXPECT_EQ(v->CliticoPrimero, k.queda) << int(k.persona) << " " << int(k.clitico);
    LiberarListaDeNodos(e, raiz);
  }
}

// An imperative's clitic of its own person owns the part of the body the
// verb acts on ("l�vate las manos" is "wash your hands"); another
// object keeps its article, and the clitic is not said either way.
TEST(OrdenDeClausula, AnImperativesOwnCliticOwnsTheBodyPart) {
  for (const bool cuerpo : {true, false}) {
    OracionEspanolaDePrueba o;
    o.Palabra("l\xe1vate", {V("lavar", 9, 2, 1, "wash")});
    o.Palabra("las", {{.Letra = 'I', .Subcategoria = 1, .Espanol = "las", .Ingles = "the"}});
    LecturaDePrueba nombre{.Letra = 'H', .Subcategoria = 1, .Espanol = cuerpo ? "mano" : "plato"};
    if (cuerpo) nombre.Ajustar = [](TLecturaEsp& l) { l.CampoTematico = 91; };
    o.Palabra(cuerpo ? "manos" : "platos", {nombre});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* v = CrearNodoVerbo(e, 0, 0, 0);
    v->CliticoPrimero = 2;
    TNodoEsp* objeto = Con(e, nodo::kFrasePronominal,
                           {Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kArticulo, 1), Hoja(e, nodo::kSustantivo, 2)})});
    TNodoEsp* c = Con(e, nodo::kClausula, {v, objeto});
    c->TipoDePatron = 2;
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
    TransferirClausula(nullptr, e, raiz, c);
    EXPECT_EQ(Ingles(e, 1), cuerpo ? "your" : "the") << (cuerpo ? "manos" : "platos");
    EXPECT_EQ(v->CliticoPrimero, 0);
    LiberarListaDeNodos(e, raiz);
  }
}

// "quiero que él venga" → "I want him to come": the "que" is not said, the
// subject takes its object form, the verb its infinitive, and "want that"
// loses "that"; an indicative clause keeps its tense.
TEST(OrdenDeClausula, AQueClauseAfterQuererBecomesAnInfinitive) {
  for (const uint8_t tiempo : {uint8_t{6}, uint8_t{1}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("quiero", {V("querer", 1, 1, 1, "want that")});
    o.Palabra("que", {{.Letra = 'B', .Espanol = "que"}});
    o.Palabra("él", {{.Letra = 'F', .Subcategoria = 1, .Espanol = "él", .Ingles = "he"}});
    o.Palabra("venga", {V("venir", tiempo, 3)});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* que = Hoja(e, nodo::kConjuncion, 1);
    TNodoEsp* sub = Con(e, nodo::kClausula,
                        {Con(e, nodo::kFraseNominal, {Hoja(e, nodo::kPronombre, 2)}), CrearNodoVerbo(e, 3, 0, 0)});
    TNodoEsp* c = Con(e, nodo::kClausula, {CrearNodoVerbo(e, 0, 0, 0), Con(e, nodo::kGrupoDeComplementos, {que, sub})});
    c->TipoDePatron = 20;
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
    TransferirClausula(nullptr, e, raiz, c);
    const bool subjuntivo = tiempo == 6;
    EXPECT_EQ(que->Oculto, 1);
    EXPECT_EQ(Ingles(e, 0), subjuntivo ? "want" : "want that");
    EXPECT_EQ(ObtenerTiempoVerbalDeLectura(e, 3, 0), subjuntivo ? 0 : 1);
    LiberarListaDeNodos(e, raiz);
  }
}

// A negated infinitive after a verb whose English ends in "to" puts the
// "not" before that "to": "decidió no ir" → "decided not to go".
TEST(OrdenDeClausula, ANegatedInfinitiveTakesNotToFromItsVerb) {
  prueba::DiccionarioDePrueba diccionario;
  ASSERT_TRUE(diccionario.Abierto());
  OracionEspanolaDePrueba o;
  o.Palabra("decidió", {V("decidir", 3, 3, 1, "decide to")});
  o.Palabra("ir", {V("ir", 0, 0, 1, "go")});
  o.Lectura(1, 0).Negada = 1;
  TRegGlobalEsp* e = o.Estado();
  TNodoEsp* inf = Con(e, nodo::kClausulaInfinitiva, {CrearNodoVerbo(e, 1, 0, 0)});
  TNodoEsp* c = Con(e, nodo::kClausula, {CrearNodoVerbo(e, 0, 0, 0), inf});
  c->TipoDePatron = 26;
  TransferirYLiberar(diccionario.Contexto(), e, c);
  EXPECT_EQ(Ingles(e, 0), "decide not to");
}

// "ir a" + infinitive in the present or the imperfect is what is about to
// happen: the verb group is the progressive ("is going to eat"); the
// preterite is a movement ("fue a comer", "went to eat"), and "ir" before a
// place keeps its plain form.
TEST(OrdenDeClausula, IrAPlusAnInfinitiveIsGoingTo) {
  prueba::DiccionarioDePrueba diccionario;
  ASSERT_TRUE(diccionario.Abierto());
  struct Caso {
    uint8_t tiempo;
    bool infinitivo;
    uint8_t progresivo;
  };
  for (const Caso& c : {Caso{1, true, 1}, Caso{2, true, 1}, Caso{3, true, 0}, Caso{1, false, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.tiempo) * 10 + c.infinitivo);
    OracionEspanolaDePrueba o;
    o.Palabra("va", {V("ir", c.tiempo, 3, 11, "go")});
    o.Palabra("a", {{.Letra = 'G', .Espanol = "a", .Ingles = "to"}});
    o.Palabra("comer", {c.infinitivo ? V("comer", 0, 0, 5, "eat")
                                     : LecturaDePrueba{.Letra = 'H', .Espanol = "playa", .Ingles = "beach"}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* tras = c.infinitivo ? Con(e, nodo::kClausulaInfinitiva,
                                        {Hoja(e, nodo::kPreposicion, 1), CrearNodoVerbo(e, 2, 0, 0)})
                                  : Con(e, nodo::kFrasePreposicional,
                                        {Hoja(e, nodo::kPreposicion, 1), Hoja(e, nodo::kSustantivo, 2)});
    TNodoEsp* c3 = Con(e, nodo::kClausula, {CrearNodoVerbo(e, 0, 0, 0), Con(e, nodo::kGrupoDeComplementos, {tras})});
    c3->TipoDePatron = 25;
    TransferirYLiberar(diccionario.Contexto(), e, c3);
    EXPECT_EQ(o.Lectura(0, 0).TieneGerundio, c.progresivo);
  }
}

// An imperfect going on when something happened ("cuando" + a preterite
// beside it) or while something else went on ("mientras") is the English
// progressive, when nothing but adverbs follows the verb and it is no copula;
// a habit ("cuando" + an imperfect), an object or "estar" keep the simple past.
TEST(OrdenDeClausula, AnImperfectGoingOnIsTheProgressive) {
  prueba::DiccionarioDePrueba diccionario;
  ASSERT_TRUE(diccionario.Abierto());
  const LecturaDePrueba kCuando{.Letra = 'B', .Subcategoria = 2, .Espanol = "cuando", .Ingles = "when"};
  const LecturaDePrueba kMientras{.Letra = 'B', .Subcategoria = 2, .Espanol = "mientras", .Ingles = "while"};
  struct Caso {
    const char* caso;
    LecturaDePrueba conjuncion;
    uint8_t tiempoDeLaOtra;  // the verb of the conjunction's clause
    const char* verbo;
    bool conObjeto;
    bool conjuncionDelante;  // the conjunction stands right before the imperfect's clause
    uint8_t progresivo;
  };
  const Caso casos[] = {
      {"cuando llegue, llovia", kCuando, 3, "llover", false, false, 1},
      {"cuando llegaba, llovia: a habit", kCuando, 2, "llover", false, false, 0},
      {"cuando llegue, leia un libro", kCuando, 3, "leer", true, false, 0},
      {"cuando llegue, estaba", kCuando, 3, "estar", false, false, 0},
      {"mientras comiamos", kMientras, 3, "comer", false, true, 1},
      {"cuando comiamos: a time, not a background", kCuando, 3, "comer", false, true, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    OracionEspanolaDePrueba o;
    o.Palabra("conjuncion", {c.conjuncion});
    o.Palabra("otra", {V("llegar", c.tiempoDeLaOtra, 1, 1, "arrive")});
    o.Palabra("imperfecto", {V(c.verbo, 2, 3, 1, "rain")});
    o.Palabra("objeto", {{.Letra = 'H', .Subcategoria = 1, .Espanol = "libro", .Ingles = "book"}});
    TRegGlobalEsp* e = o.Estado();
    std::vector<TNodoEsp*> hijos{CrearNodoVerbo(e, 2, 0, 0)};
    if (c.conObjeto) hijos.push_back(Con(e, nodo::kFraseNominal, {Hoja(e, nodo::kSustantivo, 3)}));
    TNodoEsp* imperfecto = Con(e, nodo::kClausula, hijos);
    imperfecto->TipoDePatron = 14;
    TNodoEsp* otra = Con(e, nodo::kClausula, {CrearNodoVerbo(e, 1, 0, 0)});
    TNodoEsp* raiz =
        c.conjuncionDelante
            ? Con(e, nodo::kRaiz, {Hoja(e, nodo::kConjuncion, 0), imperfecto, otra})
            : Con(e, nodo::kRaiz,
                  {Con(e, nodo::kConstruccionConNexo, {Hoja(e, nodo::kConjuncion, 0), otra}), imperfecto});
    TransferirClausula(diccionario.Contexto(), e, raiz, imperfecto);
    EXPECT_EQ(LecturaDePalabra(e, 2, 0)->TieneGerundio, c.progresivo);
    LiberarListaDeNodos(e, raiz);
  }
}

// Every infinitive clause after the verb is read against it, not only the
// last: after "insist on" both infinitives become gerunds.
TEST(OrdenDeClausula, EveryInfinitiveAfterTheVerbTakesItsIntroducer) {
  prueba::DiccionarioDePrueba diccionario;
  ASSERT_TRUE(diccionario.Abierto());
  OracionEspanolaDePrueba o;
  o.Palabra("insistió", {V("insistir", 3, 3, 1, "insist on")});
  o.Palabra("comer", {V("comer", 0, 0, 1, "eat")});
  o.Palabra("beber", {V("beber", 0, 0, 1, "drink")});
  TRegGlobalEsp* e = o.Estado();
  TNodoEsp* c = Con(e, nodo::kClausula,
                    {CrearNodoVerbo(e, 0, 0, 0), Con(e, nodo::kClausulaInfinitiva, {CrearNodoVerbo(e, 1, 0, 0)}),
                     Con(e, nodo::kClausulaInfinitiva, {CrearNodoVerbo(e, 2, 0, 0)})});
  c->TipoDePatron = 26;
  TransferirYLiberar(diccionario.Contexto(), e, c);
  EXPECT_EQ(ObtenerTiempoVerbalDeLectura(e, 1, 0), 21);
  EXPECT_EQ(ObtenerTiempoVerbalDeLectura(e, 2, 0), 21);
}

// "no hay agua" → "there is no water": a negated "haber" of "there" hands
// its negation to an object without a determiner; a determined one ("ningún
// problema", "any") leaves it on the verb.
TEST(OrdenDeClausula, ANegatedThereIsGivesItsNegationToABareObject) {
  for (const bool determinado : {false, true}) {
    OracionEspanolaDePrueba o;
    o.Palabra("hay", {{.Letra = 'J', .Subcategoria = 2, .Espanol = "haber", .Ingles = "be", .Tiempo = 1, .Persona = 3,
                       .Ajustar = [](TLecturaEsp& l) {
                         l.IndicadoresIngleses[1] = 1;
                         l.Negada = 1;
                       }}});
    o.Palabra("ning\xfan", {{.Letra = 'A', .Subcategoria = 2, .Espanol = "ning\xfan", .Ingles = "any"}});
    o.Palabra("agua", {{.Letra = 'H', .Subcategoria = 1, .Ingles = "water"}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* grupo = determinado ? Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kArticulo, 1), Hoja(e, nodo::kSustantivo, 2)})
                                  : Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kSustantivo, 2)});
    TNodoEsp* objeto = Con(e, nodo::kFrasePronominal, {grupo});
    TNodoEsp* v = CrearNodoVerbo(e, 0, 0, 0);
    v->PersonaVerbo = 3;
    TNodoEsp* c = Con(e, nodo::kClausula, {v, objeto});
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
    TransferirClausula(nullptr, e, raiz, c);
    EXPECT_EQ(v->SujetoThere, 1);
    EXPECT_EQ(LecturaDePalabra(e, 0, 0)->Negada, determinado ? 1 : 0) << determinado;
    EXPECT_EQ(Texto(objeto->PrimerHijo->PrimerHijo->TextoAntes), determinado ? "" : "no") << determinado;
    LiberarListaDeNodos(e, raiz);
  }
}

// "nada" and "nadie" after a negated "there is" carry the negation alone:
// "no hay nada" was "there is no anything", "no hay nada que ..." (a relative
// clause whose "que" hid the pronoun from the negated-clause reading) "there
// is no nothing that ...".
TEST(OrdenDeClausula, ANegatedThereIsBeforeNadaOrNadieSaysNothingOrNobody) {
  struct Caso {
    const char* pronombre;
    const char* ingles;
    bool relativa;
  };
  for (const Caso& k : {Caso{"nada", "nothing", false}, Caso{"nadie", "nobody", false},
                        Caso{"nada", "nothing", true}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("hay", {{.Letra = 'J', .Subcategoria = 2, .Espanol = "haber", .Ingles = "be", .Tiempo = 1, .Persona = 3,
                       .Ajustar = [](TLecturaEsp& l) {
                         l.IndicadoresIngleses[1] = 1;
                         l.Negada = 1;
                       }}});
    o.Palabra(k.pronombre, {{.Letra = 'F', .Subcategoria = 3, .Espanol = k.pronombre, .Ingles = k.ingles}});
    o.Palabra("que", {{.Letra = 'F', .Subcategoria = 5, .Espanol = "que", .Ingles = "that"}});
    TRegGlobalEsp* e = o.Estado();
    std::vector<TNodoEsp*> hijos{Hoja(e, nodo::kPronombre, 1)};
    if (k.relativa) hijos.push_back(Con(e, nodo::kClausula, {Hoja(e, nodo::kPronombre, 2)}));
    TNodoEsp* objeto = Con(e, nodo::kFrasePronominal, hijos);
    TNodoEsp* v = CrearNodoVerbo(e, 0, 0, 0);
    v->PersonaVerbo = 3;
    TNodoEsp* c = Con(e, nodo::kClausula, {v, objeto});
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
    TransferirClausula(nullptr, e, raiz, c);
    EXPECT_EQ(v->SujetoThere, 1);
    EXPECT_EQ(LecturaDePalabra(e, 0, 0)->Negada, 0) << k.pronombre;
    EXPECT_EQ(Texto(objeto->TextoAntes), "") << k.pronombre;
    EXPECT_EQ(Texto(objeto->PrimerHijo->TextoAntes), "") << k.pronombre;
    EXPECT_EQ(Ingles(e, 1), k.ingles) << k.pronombre << k.relativa;
    LiberarListaDeNodos(e, raiz);
  }
}

// "me fue bien" read "go for" with the subject "it": the verb takes its
// reading "be" and the clitic is said after the adverbial ("it was well for
// me"), also once the parse has decided the word for "go for", as it has by
// the time the clause is transferred.
TEST(OrdenDeClausula, GoForWithItBecomesBeForTheClitic) {
  for (const char letra : {'X', 'J'}) {
    OracionEspanolaDePrueba o;
    o.Palabra("bien", {{.Letra = 'C', .Subcategoria = 1, .Ingles = "well"}});
    o.Palabra("fue", {{.Letra = 'J', .Subcategoria = 2, .Espanol = "ir", .Ingles = "go for", .Tiempo = 3, .Persona = 3,
                       .Ajustar = [](TLecturaEsp& l) { l.PrimerRasgo = 2; }},
                      {.Letra = 'J', .Subcategoria = 6, .Espanol = "ser", .Ingles = "be", .Tiempo = 3, .Persona = 3}});
    o.Decidir(1, letra, 0);
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* bien = Hoja(e, nodo::kAdverbio, 0);
    TNodoEsp* v = CrearNodoVerbo(e, 1, 0, 0);
    v->PersonaVerbo = 3;
    v->CliticoPrimero = 1;
    TNodoEsp* c = Con(e, nodo::kClausula, {v, Con(e, nodo::kAdverbial, {bien})});
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
    TransferirClausula(nullptr, e, raiz, c);
    EXPECT_EQ(v->LecturaElegida, 1) << letra;
    EXPECT_EQ(v->PronombreSujeto, 8) << letra;
    EXPECT_EQ(v->CliticoPrimero, 0) << letra;
    EXPECT_EQ(Texto(bien->TextoDespues), "for me") << letra;
    LiberarListaDeNodos(e, raiz);
  }
}

// Cleft "ser" clauses take "it": "es por lo que…", "es lo que…" match,
// "es por la casa" does not.
TEST(OrdenDeClausula, CleftPatternsOfSer) {
  struct Caso {
    std::vector<const char*> palabras;
    bool coincide;
  };
  for (const Caso& k : {Caso{{"por", "lo", "que"}, true}, Caso{{"por", "la", "casa"}, false},
                        Caso{{"lo", "que"}, true}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("es", {V("ser", 1, 3, 6)});
    std::vector<TNodoEsp*> hijos;
    for (const char* p : k.palabras) {
      const int32_t w = o.Palabra(p, {{.Letra = 'B'}});
      hijos.push_back(Hoja(o.Estado(), nodo::kConjuncion, w));
    }
    TRegGlobalEsp* e = o.Estado();
    hijos.insert(hijos.begin(), CrearNodoVerbo(e, 0, 0, 0));
    TNodoEsp* c = Con(e, nodo::kClausula, hijos);
    bool alguno = false;
    for (int32_t p = 0; p < kPatronesDeHendidura; ++p) alguno = alguno || CoincidePatronDeHendidura(nullptr, e, p, c);
    EXPECT_EQ(alguno, k.coincide) << k.palabras[1];
    LiberarListaDeNodos(e, c);
  }
}

// The companion word of an expression goes after the object.
TEST(OrdenDeClausula, TheCompanionWordFollowsTheObject) {
  OracionEspanolaDePrueba o;
  o.Palabra("dio", {V("dar", 3, 3, 1, "take")});
  o.Palabra("paseo", {{.Letra = 'H', .Subcategoria = 1, .Ingles = "walk"}});
  o.Palabra("por", {{.Letra = 'G', .Ingles = "around"}});
  TRegGlobalEsp* e = o.Estado();
  TNodoEsp* v = CrearNodoVerbo(e, 0, 0, 0);
  v->PalabraCompanera = 2;
  v->LecturaCompanera = 0;
  TNodoEsp* objeto = Con(e, nodo::kFrasePronominal, {Hoja(e, nodo::kSustantivo, 1)});
  TNodoEsp* c = Con(e, nodo::kClausula, {v, objeto});
  TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
  TransferirClausula(nullptr, e, raiz, c);
  // The unit text puts the blank in front of it: "walk around".
  EXPECT_EQ(Texto(objeto->PrimerHijo->TextoDespues), "around");
  LiberarListaDeNodos(e, raiz);
}

// A verb node carries its reading's clitics ("lo veo" → "I see it"); the
// second clitic of a reading with an impersonal "se" is not taken.
TEST(OrdenDeClausula, AVerbNodeTakesItsReadingsClitics) {
  struct Caso {
    uint8_t c1;
    uint8_t c2;
    bool seNoPronominal;
    uint8_t primero;
    uint8_t segundo;
  };
  for (const Caso& k : {Caso{8, 0, false, 8, 0}, Caso{3, 8, false, 3, 8}, Caso{3, 1, true, 3, 0}}) {
    OracionEspanolaDePrueba o;
    LecturaDePrueba v = V("ver", 1, 1);
    v.Ajustar = [k](TLecturaEsp& l) {
      l.Clitico1 = k.c1;
      l.Clitico2 = k.c2;
      l.SeNoPronominal = k.seNoPronominal ? 1 : 0;
    };
    o.Palabra("veo", {v});
    TNodoEsp* n = CrearNodoVerbo(o.Estado(), 0, 0, 0);
    EXPECT_EQ(n->CliticoPrimero, k.primero) << int(k.c1) << " " << int(k.c2);
    EXPECT_EQ(n->CliticoSegundo, k.segundo) << int(k.c1) << " " << int(k.c2);
    LiberarListaDeNodos(o.Estado(), n);
  }
}

// An "a"-phrase doubled by the verb's clitic is said once, as the object:
// "le di un libro a Juan" → "I gave a book to Juan".
TEST(OrdenDeClausula, ACliticDoubledByAnAPhraseIsDropped) {
  OracionEspanolaDePrueba o;
  o.Palabra("di", {V("dar", 3, 1)});
  o.Palabra("libro", {{.Letra = 'H', .Subcategoria = 1}});
  o.Palabra("a", {{.Letra = 'G', .Espanol = "a", .Ingles = "to"}});
  o.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5}});
  TRegGlobalEsp* e = o.Estado();
  TNodoEsp* v = CrearNodoVerbo(e, 0, 0, 0);
  v->CliticoPrimero = 3;
  TNodoEsp* a = Con(e, nodo::kAConFraseNominal, {Hoja(e, nodo::kPreposicion, 2), Hoja(e, nodo::kSustantivo, 3)});
  a->TipoSemantico = 3;
  TNodoEsp* c = Con(e, nodo::kClausula, {v, Con(e, nodo::kFrasePronominal, {Hoja(e, nodo::kSustantivo, 1)}), a});
  TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
  TransferirClausula(nullptr, e, raiz, c);
  EXPECT_EQ(v->CliticoPrimero, 0);
  LiberarListaDeNodos(e, raiz);
}

// A subject clause: "que venga es necesario" takes "it" when its verb is a
// present subjunctive and moves after the attribute; an indicative one
// reads "the fact that…".
TEST(OrdenDeClausula, ASubjectClauseTakesItOrTheFact) {
  for (const uint8_t tiempo : {uint8_t{6}, uint8_t{1}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("que", {{.Letra = 'B', .Espanol = "que"}});
    o.Palabra("venga", {V("venir", tiempo, 3)});
    o.Palabra("es", {V("ser", 1, 3, 6)});
    o.Palabra("necesario", {{.Letra = 'A', .Subcategoria = 1}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* que = Hoja(e, nodo::kConjuncion, 0);
    TNodoEsp* sujeto = Con(e, nodo::kFraseNominal, {que, Con(e, nodo::kClausula, {CrearNodoVerbo(e, 1, 0, 0)})});
    sujeto->MarcaDeFrase = 4;
    TNodoEsp* v = CrearNodoVerbo(e, 2, 0, 0);
    TNodoEsp* atributo = Con(e, nodo::kComparacion, {Hoja(e, nodo::kAdjetivo, 3)});
    TNodoEsp* c = Con(e, nodo::kClausula, {sujeto, v, Con(e, nodo::kGrupoDeComplementos, {atributo})});
    c->TipoDePatron = 16;
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
    TransferirClausula(nullptr, e, raiz, c);
    if (tiempo == 6) {
      EXPECT_EQ(v->SujetoPropio, 1);
      EXPECT_EQ(v->PronombreSujeto, 8);
      EXPECT_EQ(prueba::TiposDeHijos(c),
                (std::vector<uint8_t>{nodo::kVerbo, nodo::kGrupoDeComplementos, nodo::kFraseNominal}));
    } else {
      EXPECT_EQ(Texto(que->TextoAntes), "the fact");
    }
    LiberarListaDeNodos(e, raiz);
  }
}

// A verb read with a particle that belongs after its object ("recoger" →
// "pick up", translation number 2): "recogí el libro" → "I picked the book
// up"; without the number the form stays whole, and so does it in a
// question, whose object asked for stays in front ("¿qué libro recogiste?"
// → "what book did you pick up?", not "did you pick what book up?").
TEST(OrdenDeClausula, AParticleGoesAfterTheObject) {
  struct Caso {
    uint8_t numero;
    bool pregunta;
    const char* ingles;
    const char* particula;
  };
  for (const Caso& k : {Caso{2, false, "pick", " up"}, Caso{1, false, "pick up", ""}, Caso{2, true, "pick up", ""}}) {
    OracionEspanolaDePrueba o;
    LecturaDePrueba v = V("recoger", 3, 1, 1, "pick up");
    v.Ajustar = [&k](TLecturaEsp& l) { l.NumeroDeTraduccion = k.numero; };
    o.Palabra("recogí", {v});
    o.Palabra("libro", {{.Letra = 'H', .Subcategoria = 1}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* objeto = Con(e, nodo::kFrasePronominal, {Hoja(e, nodo::kSustantivo, 1)});
    TNodoEsp* verbo = CrearNodoVerbo(e, 0, 0, 0);
    TNodoEsp* c = k.pregunta ? Con(e, nodo::kClausula, {objeto, verbo}) : Con(e, nodo::kClausula, {verbo, objeto});
    c->Interrogativa = k.pregunta ? 1 : 0;
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
    TransferirClausula(nullptr, e, raiz, c);
    EXPECT_EQ(Ingles(e, 0), k.ingles) << int(k.numero) << k.pregunta;
    EXPECT_EQ(Texto(objeto->PrimerHijo->TextoDespues), k.particula) << int(k.numero) << k.pregunta;
    EXPECT_EQ(c->PrimerHijo == objeto, k.pregunta) << int(k.numero) << k.pregunta;
    LiberarListaDeNodos(e, raiz);
  }
}

// A clitic becomes an English object by what the verb's reading says: after
// an attribute with "to" ("me es fácil" → "easy to me"), or moved second
// without one; with "to" after the object of a verb of subcategory 2 ("le
// di el libro" → "the book to him") unless the object already has its "a";
// left for the verb group to write otherwise.
TEST(OrdenDeClausula, ACliticBecomesAnEnglishObject) {
  struct Caso {
    const char* nombre;
    uint8_t sub;
    uint8_t tipo;
    uint8_t clitico;
    uint8_t objeto;  // 0 none, 1 a noun phrase, 2 one that opens with "a", 3 an attribute
    const char* texto;
    uint8_t primero;
    uint8_t segundo;
    uint8_t pendiente;
  };
  for (const Caso& k : {Caso{"attribute", 6, 16, 1, 3, "to me", 0, 0, 0},
                        Caso{"no attribute", 6, 16, 1, 0, "", 0, 1, 0},
                        Caso{"to him", 2, 2, 3, 1, "to him", 0, 0, 0}, Caso{"own a", 2, 2, 3, 2, "", 0, 0, 0},
                        Caso{"object", 1, 2, 3, 1, "", 3, 0, 1}, Caso{"no object", 1, 2, 3, 0, "", 3, 0, 1}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("verbo", {V("dar", 3, 3, k.sub)});
    o.Palabra("a", {{.Letra = 'G', .Espanol = "a", .Ingles = "to"}});
    o.Palabra("libro", {{.Letra = 'H', .Subcategoria = 1}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* v = CrearNodoVerbo(e, 0, 0, 0);
    v->CliticoPrimero = k.clitico;
    TNodoEsp* c = Con(e, nodo::kClausula, {v});
    TNodoEsp* objeto = nullptr;
    if (k.objeto == 1) objeto = Con(e, nodo::kFrasePronominal, {Hoja(e, nodo::kSustantivo, 2)});
    if (k.objeto == 2) {
      objeto = Con(e, nodo::kFrasePronominal, {Hoja(e, nodo::kPreposicion, 1), Hoja(e, nodo::kSustantivo, 2)});
    }
    if (k.objeto == 3) objeto = Con(e, nodo::kComparacion, {Hoja(e, nodo::kAdjetivo, 2)});
    if (objeto != nullptr) AgregarHijo(c, objeto);
    c->TipoDePatron = k.tipo;
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
    TransferirClausula(nullptr, e, raiz, c);
    EXPECT_EQ(objeto != nullptr ? Texto(BuscarUltimoHijo(objeto)->TextoDespues) : "", k.texto) << k.nombre;
    EXPECT_EQ(v->CliticoPrimero, k.primero) << k.nombre;
    EXPECT_EQ(v->CliticoSegundo, k.segundo) << k.nombre;
    EXPECT_EQ(v->CliticoPendiente, k.pendiente) << k.nombre;
    LiberarListaDeNodos(e, raiz);
  }
}

// An "a"-phrase object of a verb whose particle follows the object:
// "recogí a Juan" → "I picked Juan up".
TEST(OrdenDeClausula, AParticleGoesAfterAnAPhrase) {
  OracionEspanolaDePrueba o;
  o.Palabra("a", {{.Letra = 'G', .Espanol = "a", .Ingles = "to"}});
  o.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5}});
  LecturaDePrueba recoger = V("recoger", 3, 1, 1, "pick up");
  recoger.Ajustar = [](TLecturaEsp& l) { l.NumeroDeTraduccion = 2; };
  o.Palabra("recogí", {recoger});
  TRegGlobalEsp* e = o.Estado();
  TNodoEsp* a = Con(e, nodo::kAConFraseNominal, {Hoja(e, nodo::kPreposicion, 0), Hoja(e, nodo::kSustantivo, 1)});
  TNodoEsp* c = Con(e, nodo::kClausula, {a, CrearNodoVerbo(e, 2, 0, 0)});
  TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
  TransferirClausula(nullptr, e, raiz, c);
  EXPECT_EQ(prueba::TiposDeHijos(c), (std::vector<uint8_t>{nodo::kVerbo, nodo::kAConFraseNominal}));
  EXPECT_EQ(Ingles(e, 2), "pick");
  EXPECT_EQ(Texto(a->PrimerHijo->Siguiente->TextoDespues), " up");
  EXPECT_EQ(a->PrimerHijo->Oculto, 1);
  LiberarListaDeNodos(e, raiz);
}

// A bare subject of things takes "the" ("perros ladran" → "the dogs
// bark"); a name, a word the dictionary does not know, and a noun phrase
// after the verb take none.
TEST(OrdenDeClausula, ABareSubjectOfThingsTakesThe) {
  struct Caso {
    const char* nombre;
    uint8_t sub;
    bool desconocida;
    bool detras;
    const char* texto;
  };
  for (const Caso& k : {Caso{"thing", 1, false, false, "the"}, Caso{"name", 5, false, false, ""},
                        Caso{"place name", 4, false, false, ""},
                        Caso{"unknown word", 6, true, false, ""}, Caso{"after the verb", 1, false, true, ""}}) {
    OracionEspanolaDePrueba o;
    LecturaDePrueba nombre{.Letra = 'H', .Subcategoria = k.sub};
    if (k.desconocida) nombre.Ajustar = [](TLecturaEsp& l) { l.HechaPorElMotor = 1; };
    o.Palabra("perros", {nombre});
    o.Palabra("ladran", {V("ladrar", 1, 6, 10)});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* hoja = Hoja(e, nodo::kSustantivo, 0);
    TNodoEsp* sujeto = Con(e, nodo::kFraseNominal, {Con(e, nodo::kGrupoNominal, {hoja})});
    sujeto->TipoSemantico = 1;
    TNodoEsp* v = CrearNodoVerbo(e, 1, 0, 0);
    TNodoEsp* c = k.detras ? Con(e, nodo::kClausula, {v, sujeto}) : Con(e, nodo::kClausula, {sujeto, v});
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
    TransferirClausula(nullptr, e, raiz, c);
    EXPECT_EQ(Texto(hoja->TextoAntes), k.texto) << k.nombre;
    LiberarListaDeNodos(e, raiz);
  }
}

// "le pedí que viniera" → "I asked him to come": the person of the main
// verb's clitic is the subject of the subjunctive, which becomes an
// infinitive; another person, or an indicative, keeps "that".
TEST(OrdenDeClausula, AQueClauseOfTheCliticsPersonBecomesAnInfinitive) {
  struct Caso {
    uint8_t clitico;
    uint8_t tiempo;
    uint8_t oculto;
    uint8_t tiempoFinal;
  };
  for (const Caso& k : {Caso{3, 6, 1, 0}, Caso{2, 6, 0, 6}, Caso{3, 1, 0, 1}}) {
    OracionEspanolaDePrueba o;
    LecturaDePrueba pedir = V("pedir", 3, 1, 1, "ask");
    pedir.Ajustar = [](TLecturaEsp& l) { l.NumeroDeTraduccion = 2; };
    o.Palabra("pedí", {pedir});
    o.Palabra("que", {{.Letra = 'B', .Espanol = "que"}});
    o.Palabra("viniera", {V("venir", k.tiempo, 3)});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* v = CrearNodoVerbo(e, 0, 0, 0);
    v->CliticoPrimero = k.clitico;
    TNodoEsp* que = Hoja(e, nodo::kConjuncion, 1);
    TNodoEsp* sub = Con(e, nodo::kClausula, {CrearNodoVerbo(e, 2, 0, 0)});
    TNodoEsp* c = Con(e, nodo::kClausula, {v, Con(e, nodo::kGrupoDeComplementos, {que, sub})});
    c->TipoDePatron = 20;
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
    TransferirClausula(nullptr, e, raiz, c);
    EXPECT_EQ(que->Oculto, k.oculto) << int(k.clitico) << " " << int(k.tiempo);
    EXPECT_EQ(ObtenerTiempoVerbalDeLectura(e, 2, 0), k.tiempoFinal) << int(k.clitico) << " " << int(k.tiempo);
    LiberarListaDeNodos(e, raiz);
  }
}

// English says an abstract noun in general without its article ("la vida es
// bella" → "life is beautiful"); for the object a mass noun or a plural
// counts too ("bebo el vino" → "I drink wine"). A concrete subject, an
// indefinite article, or a verb whose clitic pair ties the object to a
// person keep the article, as does an object told or given to the person
// a lone clitic names ("me dijo la verdad" -> "told me the truth"); a mass noun given to a person gets it back
// ("di el agua a Juan" → "I gave the water to Juan").
// A singular object noun of an idea that is not marked a mass noun is one
// English counts and keeps its article ("llevaron a cabo el plan" ->
// "carried out the plan"); a noun of feeling, a plural or a marked mass
// noun of an idea drops it.
TEST(OrdenDeClausula, AnAbstractNounDropsItsArticle) {
  struct Caso {
    const char* nombre;
    bool objeto;
    const char* articulo;
    uint8_t sub;
    uint8_t rasgo;
    uint8_t numero;
    uint8_t par;
    bool conA;
    uint8_t oculto;
    uint8_t clitico = 0;
  };
  for (const Caso& k : {Caso{"abstract subject", false, "la", 2, 0, 1, 0, false, 1},
                        Caso{"concrete subject", false, "la", 1, 0, 1, 0, false, 0},
                        Caso{"indefinite article", false, "una", 2, 0, 1, 0, false, 0},
                        Caso{"mass noun as subject", false, "el", 1, 2, 1, 0, false, 0},
                        Caso{"mass noun as object", true, "el", 1, 2, 1, 0, false, 1},
                        Caso{"plural object", true, "las", 1, 0, 2, 0, false, 1},
                        Caso{"singular concrete object", true, "la", 1, 0, 1, 0, false, 0},
                        Caso{"clitic pair", true, "el", 1, 2, 1, 23, false, 0},
                        Caso{"abstract object told to me", true, "la", 3, 0, 1, 0, false, 0, 1},
                        Caso{"feeling noun as object, no clitic", true, "la", 3, 0, 1, 0, false, 1},
                        Caso{"singular idea noun as object", true, "el", 2, 0, 1, 0, false, 0},
                        Caso{"plural idea noun as object", true, "los", 2, 0, 2, 0, false, 1},
                        Caso{"idea noun marked mass as object", true, "el", 2, 2, 1, 0, false, 1},
                        Caso{"mass noun given to a person", true, "el", 1, 2, 1, 0, true, 0}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("el", {{.Letra = 'I', .Subcategoria = uint8_t(k.articulo[0] == 'u' ? 2 : 1), .Espanol = k.articulo}});
    o.Palabra("vino", {{.Letra = 'H',
                        .Subcategoria = k.sub,
                        .NumeroDeForma = k.numero,
                        .RasgoDeSubcategoria = k.rasgo}});
    LecturaDePrueba verbo = V("ser", 1, 3, k.objeto ? 1 : 6);
    verbo.Ajustar = [&k](TLecturaEsp& l) {
      l.Cliticos = k.par;
      l.Clitico1 = k.clitico;
    };
    o.Palabra("es", {verbo});
    o.Palabra("a", {{.Letra = 'G', .Espanol = "a", .Ingles = "to"}});
    o.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* articulo = Hoja(e, nodo::kArticulo, 0);
    TNodoEsp* frase = Con(e, k.objeto ? nodo::kFrasePronominal : nodo::kFraseNominal,
                          {Con(e, nodo::kGrupoNominal, {articulo, Hoja(e, nodo::kSustantivo, 1)})});
    frase->Persona = 3;
    TNodoEsp* v = CrearNodoVerbo(e, 2, 0, 0);
    v->PersonaVerbo = 3;
    TNodoEsp* c = Con(e, nodo::kClausula, {frase, v});
    if (k.conA) {
      TNodoEsp* a = Con(e, nodo::kAConFraseNominal, {Hoja(e, nodo::kPreposicion, 3), Hoja(e, nodo::kSustantivo, 4)});
      a->Persona = 3;
      a->TipoSemantico = 3;
      AgregarHijo(c, a);
    }
    c->TipoDePatron = 2;
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
    TransferirClausula(nullptr, e, raiz, c);
    EXPECT_EQ(articulo->Oculto, k.oculto) << k.nombre;
    LiberarListaDeNodos(e, raiz);
  }
}

// "¿qué es?" asks for the attribute, so "ser" keeps no subject of its own
// and only the auxiliary goes before it; "qué" is the verb's antecedent
// object (alone or heading a pronoun phrase) or, for an infinitive pattern,
// the node right before the clause; "it" asks with the auxiliary of "he".
// "cuál", "estar" or another pattern keep the
// subject, which the question puts after the auxiliary, before the verb
// that the auxiliary hides ("¿está cansado?" → "is he tired?").
TEST(OrdenDeClausula, QueWithSerInAQuestionLeavesTheVerbWithoutSubject) {
  enum class Que { Antecedente, EnFrasePronominal, Hermano };
  struct Caso {
    const char* nombre;
    Que que;
    const char* forma;
    const char* verbo;
    uint8_t patron;
    uint8_t pronombre;
    const char* texto1;
    const char* antes;
  };
  for (const Caso& k : {Caso{"antecedent", Que::Antecedente, "qu\xe9", "ser", 2, 3, "", "is"},
                        Caso{"pronoun phrase", Que::EnFrasePronominal, "qu\xe9", "ser", 2, 3, "", "is"},
                        Caso{"it, asked as he", Que::Antecedente, "qu\xe9", "ser", 2, 8, "", "is"},
                        Caso{"sibling, pattern 25", Que::Hermano, "qu\xe9", "ser", 25, 3, "", "is"},
                        Caso{"sibling, pattern 2", Que::Hermano, "qu\xe9", "ser", 2, 3, "", "is he"},
                        Caso{"cual", Que::Antecedente, "cu\xe1l", "ser", 2, 3, "", "is he"},
                        Caso{"estar", Que::Antecedente, "qu\xe9", "estar", 2, 3, "", "is he"}}) {
    OracionEspanolaDePrueba o;
    o.Palabra(k.forma, {{.Letra = 'C', .Subcategoria = 5, .Espanol = k.forma, .Ingles = "what"}});
    o.Palabra("es", {V(k.verbo, 1, 3, 6, "be")});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* v = CrearNodoVerbo(e, 1, 0, 0);
    v->PersonaVerbo = 3;
    v->PronombreSujeto = k.pronombre;
    v->SujetoFijado = 1;
    TNodoEsp* c = Con(e, nodo::kClausula, {v});
    c->TipoDePatron = k.patron;
    c->Interrogativa = 1;
    TNodoEsp* que = Hoja(e, nodo::kAdverbio, 0);
    TNodoEsp* raiz = nullptr;
    if (k.que == Que::Hermano) {
      raiz = Con(e, nodo::kRaiz, {que, c});
    } else {
      raiz = Con(e, nodo::kRaiz, {c});
      if (k.que == Que::EnFrasePronominal) que = Con(e, nodo::kFrasePronominal, {que});
      PonerObjetoAntecedente(e, v, que);
      LiberarListaDeNodos(e, que);
    }
    TransferirClausula(nullptr, e, raiz, c);
    EXPECT_EQ(v->SujetoPropio, 0) << k.nombre;
    EXPECT_EQ(Texto(v->Texto1), k.texto1) << k.nombre;
    EXPECT_EQ(Texto(v->TextoAntes), k.antes) << k.nombre;
    LiberarListaDeNodos(e, raiz);
  }
}

// A question with an own subject and no subject phrase: a verb the
// auxiliary leaves visible takes it before its group ("¿quieres?" → "do you
// want?"); a "ser" or "estar" hidden behind its auxiliary takes the pronoun
// after it and keeps its negation ("¿no estabas enojado?" → "were you not
// angry?"), also when "qué" leaves it without a subject ("is not").
TEST(OrdenDeClausula, AQuestionPutsTheAuxiliaryBeforeTheVerbAndKeepsAHiddenVerbsNegation) {
  struct Caso {
    const char* nombre;
    const char* verbo;
    uint8_t tiempo;
    uint8_t pronombre;
    bool negada;
    bool que;
    uint8_t oculto;
    const char* antes;
  };
  for (const Caso& k : {Caso{"visible verb", "querer", 1, 2, false, false, 0, "do"},
                        Caso{"visible verb, negated", "querer", 1, 2, true, false, 0, "do"},
                        Caso{"estar", "estar", 2, 2, false, false, 1, "were you"},
                        Caso{"estar, negated", "estar", 2, 2, true, false, 1, "were you not"},
                        Caso{"ser, negated", "ser", 1, 3, true, false, 1, "is he not"},
                        Caso{"ser after qu\xe9, negated", "ser", 1, 3, true, true, 1, "is not"}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("qu\xe9", {{.Letra = 'C', .Subcategoria = 5, .Espanol = "qu\xe9", .Ingles = "what"}});
    LecturaDePrueba lectura = V(k.verbo, k.tiempo, k.pronombre, 1, "want");
    if (k.negada) lectura.Ajustar = [](TLecturaEsp& l) { l.Negada = 1; };
    o.Palabra("es", {lectura});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* v = CrearNodoVerbo(e, 1, 0, 0);
    v->PersonaVerbo = k.pronombre;
    v->PronombreSujeto = k.pronombre;
    v->SujetoFijado = 1;
    TNodoEsp* c = Con(e, nodo::kClausula, {v});
    c->TipoDePatron = 2;
    c->Interrogativa = 1;
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
    if (k.que) {
      TNodoEsp* que = Hoja(e, nodo::kAdverbio, 0);
      PonerObjetoAntecedente(e, v, que);
      LiberarListaDeNodos(e, que);
    }
    TransferirClausula(nullptr, e, raiz, c);
    EXPECT_EQ(v->Oculto, k.oculto) << k.nombre;
    EXPECT_EQ(Texto(v->Texto1), "") << k.nombre;
    EXPECT_EQ(Texto(v->TextoAntes), k.antes) << k.nombre;
    LiberarListaDeNodos(e, raiz);
  }
}

// A comparison clause without a subject takes it from the compared
// adjective: one that does not admit a person gives "it", a feminine one
// "she", any other "he"; outside the comparison patterns the adjective says
// nothing.
TEST(OrdenDeClausula, AComparisonAdjectiveChoosesTheEnglishSubject) {
  struct Caso {
    const char* nombre;
    uint8_t patron;
    uint8_t restriccion;  // the reading's Genero byte: 3 a person, 2 a concept
    uint8_t forma;
    uint8_t pronombre;
  };
  for (const Caso& k : {Caso{"person, feminine", 17, 3, 2, 7}, Caso{"person, masculine", 17, 3, 1, 3},
                        Caso{"no person", 16, 2, 2, 8}, Caso{"not a comparison pattern", 2, 2, 2, 3}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("alta", {{.Letra = 'B', .Subcategoria = 1, .Ingles = "tall", .Genero = k.restriccion,
                        .GeneroDeForma = k.forma}});
    o.Palabra("parece", {V("parecer", 1, 3, 6, "seem")});  // a copula: the author's sex leaves "he"
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* v = CrearNodoVerbo(e, 1, 0, 0);
    v->PersonaVerbo = 3;
    TNodoEsp* c = Con(e, nodo::kClausula, {v, Con(e, nodo::kComparacion, {Hoja(e, nodo::kAdjetivo, 0)})});
    c->TipoDePatron = k.patron;
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
    TransferirClausula(nullptr, e, raiz, c);
    EXPECT_EQ(v->SujetoPropio, 1) << k.nombre;
    EXPECT_EQ(v->PronombreSujeto, k.pronombre) << k.nombre;
    LiberarListaDeNodos(e, raiz);
  }
}

// A verb with no subject after "pero" (a comma allowed before it) shares the
// subject of the clause before: one that names a thing is "it" whatever the
// attribute's gender ("la casa es vieja pero es bonita" was "but she is
// beautiful"); a person keeps the pronoun the attribute gives.
TEST(OrdenDeClausula, AVerbAfterAConjunctionSharesAThingSubjectAsIt) {
  struct Caso {
    const char* nombre;
    uint8_t tipoDelSujeto;  // semantic type of the first clause's subject: 3 a person
    bool coma;
    uint8_t pronombre;
  };
  for (const Caso& k : {Caso{"a thing", 1, false, 8}, Caso{"a thing, a comma before pero", 1, true, 8},
                        Caso{"a person", 3, false, 7}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("la", {{.Letra = 'I', .Subcategoria = 1, .Espanol = "la", .Ingles = "the"}});
    o.Palabra("casa", {{.Letra = 'H', .Subcategoria = 1, .Ingles = "house"}});
    o.Palabra("es", {V("ser", 1, 3, 6, "be")});
    o.Palabra("vieja", {{.Letra = 'B', .Subcategoria = 1, .Ingles = "old", .GeneroDeForma = 2}});
    o.Palabra(",", {{.Letra = ','}});
    o.Palabra("pero", {{.Letra = 'B', .Subcategoria = 1, .Espanol = "pero", .Ingles = "but"}});
    o.Palabra("es", {V("ser", 1, 3, 6, "be")});
    o.Palabra("bonita", {{.Letra = 'B', .Subcategoria = 1, .Ingles = "beautiful", .Genero = 3,
                          .GeneroDeForma = 2}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* sujeto =
        Con(e, nodo::kFraseNominal,
            {Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kArticulo, 0), Hoja(e, nodo::kSustantivo, 1)})});
    sujeto->Persona = 3;
    sujeto->Genero = 2;
    sujeto->TipoSemantico = k.tipoDelSujeto;
    TNodoEsp* v1 = CrearNodoVerbo(e, 2, 0, 0);
    v1->PersonaVerbo = 3;
    TNodoEsp* primera =
        Con(e, nodo::kClausula, {sujeto, v1, Con(e, nodo::kComparacion, {Hoja(e, nodo::kAdjetivo, 3)})});
    TNodoEsp* v = CrearNodoVerbo(e, 6, 0, 0);
    v->PersonaVerbo = 3;
    TNodoEsp* segunda = Con(e, nodo::kClausula, {v, Con(e, nodo::kComparacion, {Hoja(e, nodo::kAdjetivo, 7)})});
    segunda->TipoDePatron = 17;
    std::vector<TNodoEsp*> hijos = {primera};
    if (k.coma) hijos.push_back(Hoja(e, nodo::kComa, 4));
    hijos.push_back(Hoja(e, nodo::kConjuncion, 5));
    hijos.push_back(segunda);
    TNodoEsp* raiz = Con(e, nodo::kRaiz, hijos);
    TransferirClausula(nullptr, e, raiz, segunda);
    EXPECT_EQ(v->SujetoPropio, 1) << k.nombre;
    EXPECT_EQ(v->PronombreSujeto, k.pronombre) << k.nombre;
    LiberarListaDeNodos(e, raiz);
  }
}

// A clitic with an object phrase and an "a"-phrase: a verb that names the
// possessor by its clitic says it in the object ("le lavé las manos a Juan"
// → "I washed Juan's hands"), not inside an infinitive; a verb of
// subcategory 2 takes the "a"-phrase after the object, "a" kept as "to"
// ("le di el libro a Juan" → "gave the book to Juan"); another verb makes a
// person its object and leaves a thing after a concrete object alone.
TEST(OrdenDeClausula, ACliticWithAnObjectAndAnAPhrase) {
  struct Caso {
    const char* nombre;
    uint8_t tipoDeClausula;
    bool indicador4;
    uint8_t sub;
    uint8_t tipoDeA;  // the "a"-phrase's semantic type: 3 a person, 1 a thing
    bool enElObjeto;  // the "a"-phrase said before the noun ("Juan's hands")
    bool aOculta;     // its "a" hidden: the phrase made an object
    bool conATrasObjeto;
  };
  for (const Caso& k : {Caso{"possessor", nodo::kClausula, true, 1, 3, true, true, false},
                        Caso{"inside an infinitive", nodo::kClausulaInfinitiva, true, 1, 3, false, true, false},
                        Caso{"subcategory 2", nodo::kClausula, false, 2, 3, false, false, true},
                        Caso{"a person", nodo::kClausula, false, 1, 3, false, true, false},
                        Caso{"a thing after a concrete object", nodo::kClausula, false, 1, 1, false, false, false}}) {
    OracionEspanolaDePrueba o;
    LecturaDePrueba v = V("lavar", 3, 1, k.sub, "wash");
    v.Ajustar = [&k](TLecturaEsp& l) { l.IndicadoresEspanoles[4] = k.indicador4 ? 1 : 0; };
    o.Palabra("lavé", {v});
    o.Palabra("a", {{.Letra = 'G', .Espanol = "a", .Ingles = "to"}});
    o.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5}});
    o.Palabra("las", {{.Letra = 'I', .Subcategoria = 1, .Espanol = "las", .Ingles = "the"}});
    o.Palabra("manos", {{.Letra = 'H', .Subcategoria = 1, .RasgoDeSubcategoria = 2}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* verbo = CrearNodoVerbo(e, 0, 0, 0);
    verbo->CliticoPrimero = 3;
    TNodoEsp* a = Con(e, nodo::kAConFraseNominal,
                      {Hoja(e, nodo::kPreposicion, 1), Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kSustantivo, 2)})});
    a->TipoSemantico = k.tipoDeA;
    a->Persona = 3;
    TNodoEsp* grupo = Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kArticulo, 3), Hoja(e, nodo::kSustantivo, 4)});
    TNodoEsp* objeto = Con(e, nodo::kFrasePronominal, {grupo});
    TNodoEsp* c = Con(e, k.tipoDeClausula, {verbo, a, objeto});
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
    TransferirClausula(nullptr, e, raiz, c);
    EXPECT_EQ(verbo->CliticoPrimero, 0) << k.nombre;
    EXPECT_EQ(a->Padre == grupo, k.enElObjeto) << k.nombre;
    EXPECT_EQ(a->PrimerHijo->Oculto == 1, k.aOculta) << k.nombre;
    EXPECT_EQ(objeto->Siguiente == a, k.conATrasObjeto) << k.nombre;
    LiberarListaDeNodos(e, raiz);
  }
}

// A clitic with an object phrase and no "a"-phrase: the possessor said in
// the object ("me lavó las manos" → "washed my hands"), or already said by
// its own possessive ("me rompió mi brazo"); a verb of subcategory 2 says
// the clitic with "to" after the object, or as the possessor of a pair;
// an expression whose English ends in a preposition says it with "to"
// ("look at"), and keeps the clitic when its translation number is 1; one
// that splits its particle writes it after an object with "a"; the rest is
// left for the verb group.
TEST(OrdenDeClausula, ACliticWithAnObjectAndNoAPhrase) {
  prueba::DiccionarioDePrueba diccionario;
  ASSERT_TRUE(diccionario.Abierto());
  struct Caso {
    const char* nombre;
    uint8_t sub;
    bool indicador4;
    uint8_t clitico;
    uint8_t par;
    const char* espanol;
    const char* ingles;
    uint8_t palabrasExtra;
    uint8_t numero;
    uint8_t objeto;  // 0 "las manos", 1 "mi brazo", 2 "a" + noun and a second object
    const char* determinante;
    const char* despues;
    uint8_t primero;
    uint8_t pendiente;
  };
  for (const Caso& k : {
           Caso{"possessor", 1, true, 1, 0, "lavar", "wash", 0, 0, 0, "my", "", 0, 0},
           Caso{"own possessive", 1, false, 1, 0, "romper", "break", 0, 0, 1, "", "", 0, 0},
           Caso{"subcategory 2", 2, false, 1, 0, "dar", "give", 0, 0, 0, "the", "to me", 0, 0},
           Caso{"subcategory 2 ending in a", 2, false, 3, 0, "dar a", "give", 0, 0, 0, "the", "", 0, 0},
           Caso{"subcategory 2, pair", 2, false, 3, 61, "dar", "give", 0, 0, 0, "the", "to him", 0, 0},
           Caso{"subcategory 2, pair, possessor", 2, true, 3, 61, "dar", "give", 0, 0, 0, "his", "", 0, 0},
           Caso{"ends in a preposition", 1, false, 1, 0, "mirar", "look at", 1, 0, 0, "the", "to me", 0, 0},
           Caso{"ends in a preposition, number 1", 1, false, 1, 0, "mirar", "look at", 1, 1, 0, "the", "to me", 1, 0},
           Caso{"particle after an a-object", 1, false, 1, 0, "guardar", "put away", 0, 2, 2, "", " away", 0, 0},
           Caso{"expression, pair", 1, false, 3, 61, "echar", "throw", 1, 0, 0, "the", "", 3, 1},
           Caso{"expression, clitic 1", 1, false, 1, 0, "echar", "throw", 1, 0, 0, "the", "", 1, 1}}) {
    OracionEspanolaDePrueba o;
    LecturaDePrueba v = V(k.espanol, 3, 3, k.sub, k.ingles);
    v.PalabrasExtra = k.palabrasExtra;
    v.Ajustar = [&k](TLecturaEsp& l) {
      l.IndicadoresEspanoles[4] = k.indicador4 ? 1 : 0;
      l.Cliticos = k.par;
      l.NumeroDeTraduccion = k.numero;
    };
    o.Palabra("verbo", {v});
    o.Palabra("las", {{.Letra = 'I', .Subcategoria = 1, .Espanol = "las", .Ingles = "the"}});
    o.Palabra("mi", {{.Letra = 'A', .Subcategoria = 4, .Espanol = "mi", .Ingles = "my"}});
    o.Palabra("a", {{.Letra = 'G', .Espanol = "a", .Ingles = "to"}});
    o.Palabra("manos", {{.Letra = 'H', .Subcategoria = 1}});
    o.Palabra("pan", {{.Letra = 'H', .Subcategoria = 1}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* verbo = CrearNodoVerbo(e, 0, 0, 0);
    verbo->CliticoPrimero = k.clitico;
    TNodoEsp* objeto = nullptr;
    if (k.objeto == 0) {
      objeto = Con(e, nodo::kFrasePronominal,
                   {Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kArticulo, 1), Hoja(e, nodo::kSustantivo, 4)})});
    } else if (k.objeto == 1) {
      objeto = Con(e, nodo::kFrasePronominal,
                   {Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kAdjetivo, 2), Hoja(e, nodo::kSustantivo, 4)})});
    } else {
      objeto = Con(e, nodo::kFrasePronominal,
                   {Hoja(e, nodo::kPreposicion, 3), Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kSustantivo, 4)})});
    }
    TNodoEsp* c = Con(e, nodo::kClausula, {verbo, objeto});
    if (k.objeto == 2) AgregarHijo(c, Con(e, nodo::kFrasePronominal, {Hoja(e, nodo::kSustantivo, 5)}));
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
    TransferirClausula(diccionario.Contexto(), e, raiz, c);
    if (k.objeto == 0) {
      EXPECT_EQ(Ingles(e, 1), k.determinante) << k.nombre;
    }
    EXPECT_EQ(TextoTras(objeto), k.despues) << k.nombre;
    EXPECT_EQ(verbo->CliticoPrimero, k.primero) << k.nombre;
    EXPECT_EQ(verbo->CliticoPendiente, k.pendiente) << k.nombre;
    LiberarListaDeNodos(e, raiz);
  }
}

// A clitic without an object phrase: a pair with a third person leaves
// that person for the verb group (pending for an expression of subcategory
// 5, or for any verb of subcategory 1); with an "a"-phrase the clitic that
// doubles it goes ("le escribí a Juan" → "I wrote Juan"), except a "le"
// before "lo"/"la", which then takes its place and leaves the phrase its
// "to" ("se lo di a Juan" → "I gave it to Juan", not "gave it Juan").
TEST(OrdenDeClausula, ACliticWithoutAnObjectPhrase) {
  struct Caso {
    const char* nombre;
    uint8_t persona;
    uint8_t sub;
    uint8_t clitico;  // also on the reading for the third-person verb
    uint8_t segundo;
    uint8_t par;
    uint8_t palabrasExtra;
    bool conA;
    uint8_t primero;
    uint8_t segundoTras;
    uint8_t pendiente;
    bool aOculta;
  };
  for (const Caso& k : {Caso{"pair, expression of subcategory 5", 1, 5, 2, 0, 61, 1, false, 3, 0, 1, false},
                        Caso{"pair, single word of subcategory 5", 1, 5, 2, 0, 61, 0, false, 3, 0, 0, false},
                        Caso{"pair, subcategory 1", 1, 1, 2, 0, 61, 0, false, 3, 0, 1, false},
                        Caso{"third-person verb with a simple clitic", 3, 1, 1, 0, 0, 0, true, 0, 0, 0, true},
                        Caso{"le before la", 1, 1, 3, 7, 0, 0, true, 7, 0, 0, false},
                        Caso{"le", 1, 1, 3, 0, 0, 0, true, 0, 0, 0, true},
                        Caso{"te, subcategory 1", 1, 1, 2, 0, 0, 0, true, 0, 0, 1, true}}) {
    OracionEspanolaDePrueba o;
    LecturaDePrueba v = V("escribir", 3, k.persona, k.sub, "write");
    v.PalabrasExtra = k.palabrasExtra;
    v.Ajustar = [&k](TLecturaEsp& l) {
      l.Cliticos = k.par;
      if (k.persona == 3) l.Clitico1 = k.clitico;
    };
    o.Palabra("verbo", {v});
    o.Palabra("a", {{.Letra = 'G', .Espanol = "a", .Ingles = "to"}});
    o.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* verbo = CrearNodoVerbo(e, 0, 0, 0);
    verbo->CliticoPrimero = k.clitico;
    verbo->CliticoSegundo = k.segundo;
    TNodoEsp* c = Con(e, nodo::kClausula, {verbo});
    TNodoEsp* a = nullptr;
    if (k.conA) {
      a = Con(e, nodo::kAConFraseNominal, {Hoja(e, nodo::kPreposicion, 1), Hoja(e, nodo::kSustantivo, 2)});
      a->TipoSemantico = 3;
      AgregarHijo(c, a);
    }
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
    TransferirClausula(nullptr, e, raiz, c);
    EXPECT_EQ(verbo->CliticoPrimero, k.primero) << k.nombre;
    EXPECT_EQ(verbo->CliticoSegundo, k.segundoTras) << k.nombre;
    EXPECT_EQ(verbo->CliticoPendiente, k.pendiente) << k.nombre;
    if (a != nullptr) {
      EXPECT_EQ(a->PrimerHijo->Oculto == 1, k.aOculta) << k.nombre;
    }
    LiberarListaDeNodos(e, raiz);
  }
}

// An expression that holds its own object takes the "a"-phrase as that
// object right after the verb, before the rest of its English: "echarle
// una mano a Juan" → "give Juan a hand".
TEST(OrdenDeClausula, AnExpressionWithItsOwnObjectTakesTheAPhraseAfterTheVerb) {
  prueba::DiccionarioDePrueba diccionario;
  ASSERT_TRUE(diccionario.Abierto());
  OracionEspanolaDePrueba o;
  o.Palabra("a", {{.Letra = 'G', .Espanol = "a", .Ingles = "to"}});
  o.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5}});
  LecturaDePrueba echar = V("echar una mano", 3, 3, 10, "give a hand");
  echar.PalabrasExtra = 2;
  echar.Ajustar = [](TLecturaEsp& l) { l.Clitico1 = 3; };
  o.Palabra("echó", {echar});
  TRegGlobalEsp* e = o.Estado();
  TNodoEsp* a = Con(e, nodo::kAConFraseNominal, {Hoja(e, nodo::kPreposicion, 0), Hoja(e, nodo::kSustantivo, 1)});
  a->TipoSemantico = 3;
  TNodoEsp* verbo = CrearNodoVerbo(e, 2, 0, 0);
  TNodoEsp* c = Con(e, nodo::kClausula, {a, verbo});
  TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
  TransferirClausula(diccionario.Contexto(), e, raiz, c);
  EXPECT_EQ(prueba::TiposDeHijos(c), (std::vector<uint8_t>{nodo::kVerbo, nodo::kAConFraseNominal}));
  EXPECT_EQ(Ingles(e, 2), "give");
  EXPECT_EQ(TextoTras(a), " a hand");
  EXPECT_EQ(a->PrimerHijo->Oculto, 1);
  EXPECT_EQ(verbo->CliticoPrimero, 0);
  LiberarListaDeNodos(e, raiz);
}

// "su" after the verb takes its English from the subject: also after a
// verb of subcategory 8 or more ("María vive en su casa" → "her house", the
// dictionary's "his" before), "its" for an animal, and in a phrase after the
// complement group too; a plural subject says "their" ("María y Juan viven
// en su casa").
TEST(OrdenDeClausula, SuAfterTheVerbFollowsTheSubject) {
  struct Caso {
    const char* nombre;
    uint8_t sub;
    uint8_t nombreDelSujeto;  // the subject noun's subcategory: 5 a person's name, 6 an animal
    uint8_t persona;
    bool trasElGrupo;  // "su" in a phrase after the complement group
    const char* ingles;
  };
  for (const Caso& k : {Caso{"intransitive", 11, 5, 3, false, "her"}, Caso{"transitive", 1, 5, 3, false, "her"},
                        Caso{"an animal", 1, 6, 3, false, "its"}, Caso{"after the group", 1, 5, 3, true, "her"},
                        Caso{"plural subject", 11, 5, 6, false, "their"}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("María", {{.Letra = 'H', .Subcategoria = k.nombreDelSujeto, .GeneroDeForma = 2}});
    o.Palabra("vive", {V("vivir", 1, k.persona, k.sub, "live")});
    o.Palabra("en", {{.Letra = 'G', .Espanol = "en", .Ingles = "in"}});
    o.Palabra("su", {{.Letra = 'A', .Subcategoria = 4, .Espanol = "su", .Ingles = "his"}});
    o.Palabra("casa", {{.Letra = 'H', .Subcategoria = 1}});
    o.Palabra("pan", {{.Letra = 'H', .Subcategoria = 1}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* sujeto = Con(e, nodo::kFraseNominal, {Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kSustantivo, 0)})});
    sujeto->Persona = k.persona;
    sujeto->TipoSemantico = 3;
    sujeto->Genero = 2;
    TNodoEsp* enSuCasa = Con(e, nodo::kFrasePreposicional,
                             {Hoja(e, nodo::kPreposicion, 2),
                              Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kAdjetivo, 3), Hoja(e, nodo::kSustantivo, 4)})});
    TNodoEsp* grupo = Con(e, nodo::kGrupoDeComplementos,
                          {k.trasElGrupo ? Con(e, nodo::kFrasePronominal,
                                               {Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kSustantivo, 5)})})
                                         : enSuCasa});
    TNodoEsp* c = Con(e, nodo::kClausula, {sujeto, CrearNodoVerbo(e, 1, 0, 0), grupo});
    if (k.trasElGrupo) AgregarHijo(c, enSuCasa);
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
    TransferirClausula(nullptr, e, raiz, c);
    EXPECT_EQ(Ingles(e, 3), k.ingles) << k.nombre;
    LiberarListaDeNodos(e, raiz);
  }
}

// "usted" and "ustedes" are the English "you", so their "su" is "your"
// ("Ustedes viven en su casa" kept the dictionary's "his"); the "su" of a
// sentence with "t�" is someone else's and keeps it.
TEST(OrdenDeClausula, SuOfUstedIsYour) {
  struct Caso {
    const char* pronombre;
    uint8_t persona;  // the pronoun's English person; its verb's is the third
    const char* ingles;
  };
  for (const Caso& k : {Caso{"usted", 2, "your"}, Caso{"ustedes", 5, "your"}, Caso{"t\xfa", 2, "his"}}) {
    OracionEspanolaDePrueba o;
    o.Palabra(k.pronombre, {{.Letra = 'F', .Subcategoria = 1, .Espanol = k.pronombre, .Ingles = "you"}});
    o.Palabra("viven", {V("vivir", 1, k.persona == 5 ? 6 : 3, 11, "live")});
    o.Palabra("en", {{.Letra = 'G', .Espanol = "en", .Ingles = "in"}});
    o.Palabra("su", {{.Letra = 'A', .Subcategoria = 4, .Espanol = "su", .Ingles = "his"}});
    o.Palabra("casa", {{.Letra = 'H', .Subcategoria = 1}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* sujeto = Con(e, nodo::kFraseNominal, {Hoja(e, nodo::kPronombre, 0)});
    sujeto->Persona = k.persona;
    sujeto->TipoSemantico = 3;
    TNodoEsp* grupo = Con(e, nodo::kGrupoDeComplementos,
                          {Con(e, nodo::kFrasePreposicional,
                               {Hoja(e, nodo::kPreposicion, 2),
                                Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kAdjetivo, 3), Hoja(e, nodo::kSustantivo, 4)})})});
    TNodoEsp* c = Con(e, nodo::kClausula, {sujeto, CrearNodoVerbo(e, 1, 0, 0), grupo});
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
    TransferirClausula(nullptr, e, raiz, c);
    EXPECT_EQ(Ingles(e, 3), k.ingles) << k.pronombre;
    LiberarListaDeNodos(e, raiz);
  }
}

// "arrive" does not take "to": the "a" of the place reached reads "in" before
// a place name and "at" before any other place ("llegaron a un acuerdo",
// "they arrived at an agreement"), "al" reads "at the"; "a" after another
// verb, before a time phrase or before an elided noun ("a las diez") keeps
// "to".
TEST(OrdenDeClausula, TheAOfThePlaceReachedAfterArrive) {
  struct Caso {
    const char* verbo;
    const char* prep;
    uint8_t sub;
    bool tiempo;
    bool elidido;
    const char* ingles;
  };
  for (const Caso& k : {Caso{"arrive", "a", 4, false, false, "in"}, Caso{"arrive", "a", 1, false, false, "at"},
                        Caso{"arrive", "al", 1, false, false, "at the"}, Caso{"go", "a", 1, false, false, "to"},
                        Caso{"arrive", "a", 1, true, false, "to"}, Caso{"arrive", "a", 1, false, true, "to"}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("lleg\xf3", {V("llegar", 3, 3, 1, k.verbo)});
    o.Palabra(k.prep, {{.Letra = 'G', .Espanol = k.prep, .Ingles = k.prep == std::string("al") ? "to the" : "to"}});
    LecturaDePrueba nombre{.Letra = 'H', .Subcategoria = k.sub};
    if (k.tiempo) nombre.Ajustar = [](TLecturaEsp& l) { l.MarcaDeTiempo = 1; };
    o.Palabra("sitio", {nombre});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* sitio = Hoja(e, nodo::kSustantivo, 2);
    if (k.elidido) sitio->LecturaElegida = 255;
    TNodoEsp* frase =
        Con(e, nodo::kFrasePreposicional, {Hoja(e, nodo::kPreposicion, 1), Con(e, nodo::kGrupoNominal, {sitio})});
    TNodoEsp* c = Con(e, nodo::kClausula, {CrearNodoVerbo(e, 0, 0, 0), frase});
    TransferirYLiberar(nullptr, e, c);
    EXPECT_EQ(Ingles(e, 1), k.ingles) << k.verbo << " " << k.prep << " " << int{k.sub} << k.tiempo << k.elidido;
  }
}

// A present with "desde hace" + a length after it is what has gone on up to
// now: the present perfect. Another tense, or another preposition, stays.
TEST(OrdenDeClausula, APresentWithDesdeHaceIsThePresentPerfect) {
  struct Caso {
    uint8_t tiempo;
    const char* prep;
    uint8_t esperado;
  };
  for (const Caso& k : {Caso{1, "desde hace", 10}, Caso{3, "desde hace", 3}, Caso{1, "desde", 1}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("vivo", {V("vivir", k.tiempo, 1, 1, "live")});
    o.Palabra(k.prep, {{.Letra = 'G', .Espanol = k.prep, .Ingles = "for"}});
    o.Palabra("a\xf1os", {{.Letra = 'H', .Ingles = "year", .RasgoDeSubcategoria = 3}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* frase = Con(e, nodo::kFrasePreposicional,
                          {Hoja(e, nodo::kPreposicion, 1), Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kSustantivo, 2)})});
    TNodoEsp* c = Con(e, nodo::kClausula, {CrearNodoVerbo(e, 0, 0, 0), frase});
    TransferirYLiberar(nullptr, e, c);
    EXPECT_EQ(o.Lectura(0, 0).TiempoVerbal, k.esperado) << k.prep << " " << int{k.tiempo};
  }
}

// After a verb that takes a "that" clause (say, know, think: translation
// number 3) "sobre" names the topic, "about"; after another verb it keeps
// its place reading "on".
TEST(OrdenDeClausula, SobreAfterAVerbOfSayingOrKnowingIsAbout) {
  for (const auto& [numero, ingles] : {std::pair<uint8_t, const char*>{3, "about"}, {0, "on"}}) {
    OracionEspanolaDePrueba o;
    LecturaDePrueba verbo = V("saber", 1, 2, 1, "know");
    verbo.Ajustar = [numero](TLecturaEsp& l) { l.NumeroDeTraduccion = numero; };
    o.Palabra("sabes", {verbo});
    o.Palabra("sobre", {{.Letra = 'G', .Espanol = "sobre", .Ingles = "on"}});
    o.Palabra("historia", {{.Letra = 'H', .Subcategoria = 1}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* frase = Con(e, nodo::kFrasePreposicional,
                          {Hoja(e, nodo::kPreposicion, 1), Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kSustantivo, 2)})});
    TNodoEsp* c = Con(e, nodo::kClausula, {CrearNodoVerbo(e, 0, 0, 0), frase});
    TransferirYLiberar(nullptr, e, c);
    EXPECT_EQ(Ingles(e, 1), ingles) << int{numero};
  }
}


// "there" agrees with the plural after it in every finite tense of "haber",
// the subjunctive and the compound tenses too ("que haya problemas" is
// "that there are problems", "ha habido problemas" "there have been").
TEST(OrdenDeClausula, ThereAgreesWithAPluralObjectInEveryFiniteTense) {
  for (const uint8_t t : {uint8_t{1}, uint8_t{4}, uint8_t{6}, uint8_t{7}, uint8_t{10}}) {
    for (const uint8_t persona : {uint8_t{3}, uint8_t{6}}) {
      OracionEspanolaDePrueba o;
      o.Palabra("haya", {{.Letra = 'J', .Subcategoria = 3, .Espanol = "haber", .Ingles = "be", .Tiempo = t,
                          .Persona = 3, .Ajustar = [](TLecturaEsp& l) { l.IndicadoresIngleses[1] = 1; }}});
      o.Palabra("problemas", {{.Letra = 'H', .Subcategoria = 2, .Ingles = "problems"}});
      TRegGlobalEsp* e = o.Estado();
      TNodoEsp* objeto = Con(e, nodo::kFrasePronominal, {Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kSustantivo, 1)})});
      objeto->Persona = persona;
      TNodoEsp* v = CrearNodoVerbo(e, 0, 0, 0);
      v->PersonaVerbo = 3;
      TNodoEsp* c = Con(e, nodo::kClausula, {v, objeto});
      TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
      TransferirClausula(nullptr, e, raiz, c);
      EXPECT_EQ(v->SujetoThere, 1);
      EXPECT_EQ(v->PersonaVerbo, persona) << int{t};
      LiberarListaDeNodos(e, raiz);
    }
  }
}

// A verb followed at once by "a" or "de" and the infinitive of an impersonal
// verb has the weather for its subject: "empez� a llover" is "it began to
// rain". Another infinitive, or another preposition, keeps the person.
TEST(OrdenDeClausula, AVerbBeforeTheInfinitiveOfAnImpersonalVerbSaysIt) {
  struct Caso {
    const char* preposicion;
    uint8_t sub;  // the infinitive's subcategory: 10 impersonal
    bool it;
  };
  for (const Caso& k : {Caso{"a", 10, true}, Caso{"de", 10, true}, Caso{"a", 1, false}, Caso{"con", 10, false}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("empez\xf3", {V("empezar", 3, 3, 1, "begin")});
    o.Palabra(k.preposicion, {{.Letra = 'G', .Espanol = k.preposicion, .Ingles = "to"}});
    o.Palabra("llover", {V("llover", 0, 0, k.sub, "rain")});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* v = CrearNodoVerbo(e, 0, 0, 0);
    v->PersonaVerbo = 3;
    TNodoEsp* c = Con(e, nodo::kClausula, {v});
    TNodoEsp* infinitivo = Con(e, nodo::kFraseNominal, {CrearNodoVerbo(e, 2, 0, 0)});
    TNodoEsp* raiz = Con(e, nodo::kRaiz, {c, Hoja(e, nodo::kPreposicion, 1), infinitivo});
    TransferirClausula(nullptr, e, raiz, c);
    constexpr uint8_t kIt = 8;
    EXPECT_EQ(v->PronombreSujeto == kIt, k.it) << k.preposicion << " " << int{k.sub};
    LiberarListaDeNodos(e, raiz);
  }
}


// An infinitive subject said after the attribute of "ser" ("es posible
// ganar") stays an infinitive in its place, and the verb says "it": "it is
// possible to win", not "is possible winning". Before the verb ("ganar es
// posible") the infinitive phrase is no subject after the attribute.
TEST(OrdenDeClausula, AnInfinitiveSubjectAfterTheAttributeIsSaidAfterIt) {
  OracionEspanolaDePrueba o;
  o.Palabra("es", {V("ser", 1, 3, 6, "be")});
  o.Palabra("posible", {{.Letra = 'A', .Subcategoria = 1, .Ingles = "possible"}});
  o.Palabra("ganar", {V("ganar", 0, 0, 1, "win")});
  TRegGlobalEsp* e = o.Estado();
  TNodoEsp* v = CrearNodoVerbo(e, 0, 0, 0);
  v->PersonaVerbo = 3;
  TNodoEsp* infinitiva = Con(e, nodo::kClausulaInfinitiva, {CrearNodoVerbo(e, 2, 0, 0)});
  TNodoEsp* sujeto = Con(e, nodo::kFraseNominal, {infinitiva});
  sujeto->Persona = 3;
  TNodoEsp* grupo = Con(e, nodo::kGrupoDeComplementos, {Con(e, nodo::kComparacion, {Hoja(e, nodo::kAdjetivo, 1)}), sujeto});
  TNodoEsp* c = Con(e, nodo::kClausula, {v, grupo});
  c->TipoDePatron = 17;
  TNodoEsp* raiz = Con(e, nodo::kRaiz, {c});
  TransferirClausula(nullptr, e, raiz, c);
  TransferirClausula(nullptr, e, raiz, infinitiva);
  EXPECT_EQ(v->SujetoPropio, 1);
  EXPECT_EQ(v->PronombreSujeto, 8);
  EXPECT_EQ(LecturaDePalabra(e, 2, 0)->TiempoVerbal, 0);
  LiberarListaDeNodos(e, raiz);
}

}  // namespace
}  // namespace parlino
