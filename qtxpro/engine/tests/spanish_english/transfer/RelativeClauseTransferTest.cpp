// The relative-clause transfer on hand-built relative clauses.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/transfer/ClauseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/RelativeClauseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

class RelativeClauseTransfer : public ::testing::Test {
 protected:
  void TearDown() override { LiberarListaDeNodos(o_.Estado(), raiz_); }
  TNodoEsp* Hoja(uint8_t tipo, int32_t w) {
    TNodoEsp* n = CrearNodo(o_.Estado(), tipo, 0);
    n->PrimeraPalabra = w;
    n->UltimaPalabra = w;
    n->LecturaElegida = 0;
    return n;
  }
  TNodoEsp* Nodo(uint8_t tipo, std::initializer_list<TNodoEsp*> hijos) {
    TNodoEsp* n = CrearNodo(o_.Estado(), tipo, 0);
    for (TNodoEsp* h : hijos) AgregarHijo(n, h);
    return n;
  }
  // A verb node of the relative mode (the relative word is one of its roles).
  TNodoEsp* Verbo(int32_t w, uint8_t persona) {
    TNodoEsp* v = CrearNodoVerbo(o_.Estado(), w, 0, 1);
    v->PersonaVerbo = persona;
    return v;
  }
  // The relative clause under a noun group of the semantic type; the test owns it.
  TNodoEsp* Relativa(uint8_t tipoDelAntecedente, std::initializer_list<TNodoEsp*> hijos) {
    TNodoEsp* relativa = Nodo(nodo::kClausulaRelativa, hijos);
    raiz_ = Nodo(nodo::kGrupoNominal, {relativa});
    raiz_->TipoSemantico = tipoDelAntecedente;
    return relativa;
  }
  void Transferir(TNodoEsp* relativa) { TransferirClausulaRelativa(nullptr, o_.Estado(), raiz_, relativa); }
  std::string Ingles(int32_t w) { return o_.Lectura(w, 0).FormaInglesa.Data; }

  prueba::OracionEspanolaDePrueba o_;
  TNodoEsp* raiz_ = nullptr;
};

// "la casa en la cual vivo", "el hombre con el cual hablo": English keeps the
// preposition before "which" or "whom"; when the verb carries the preposition
// as its companion word ("live in") the preposition is left to it and the
// relative is "that".
TEST_F(RelativeClauseTransfer, TheRelativeAfterAPreposition) {
  struct Caso {
    uint8_t tipoDelAntecedente;
    bool companera;
    const char* relativo;
    bool preposicionOculta;
  };
  const Caso casos[] = {
      {1, false, "which", false},
      {3, false, "whom", false},
      {1, true, "that", true},
      {3, true, "that", true},
  };
  for (const Caso& c : casos) {
    prueba::OracionEspanolaDePrueba o;
    o.Palabra("en", {{.Letra = 'G', .Ingles = "in"}});
    o.Palabra("la cual", {{.Letra = 'F', .Ingles = "which"}});
    o.Palabra("vivo", {{.Letra = 'J', .Espanol = "vivir", .Ingles = "live", .Tiempo = 1, .Persona = 1}});
    TNodoEsp* v = CrearNodoVerbo(o.Estado(), 2, 0, 1);
    v->PersonaVerbo = 1;
    if (c.companera) {
      v->PalabraCompanera = 0;
      v->LecturaCompanera = 0;
    }
    TNodoEsp* prep = CrearNodo(o.Estado(), nodo::kPreposicion, 0);
    prep->PrimeraPalabra = prep->UltimaPalabra = 0;
    prep->LecturaElegida = 0;
    TNodoEsp* pron = CrearNodo(o.Estado(), nodo::kPronombre, 0);
    pron->PrimeraPalabra = pron->UltimaPalabra = 1;
    pron->LecturaElegida = 0;
    TNodoEsp* clausula = CrearNodo(o.Estado(), nodo::kClausula, 0);
    clausula->TipoDePatron = 14;
    AgregarHijo(clausula, v);
    TNodoEsp* relativa = CrearNodo(o.Estado(), nodo::kClausulaRelativa, 0);
    for (TNodoEsp* h : {prep, pron, clausula}) AgregarHijo(relativa, h);
    TNodoEsp* grupo = CrearNodo(o.Estado(), nodo::kGrupoNominal, 0);
    grupo->TipoSemantico = c.tipoDelAntecedente;
    AgregarHijo(grupo, relativa);
    TransferirClausulaRelativa(nullptr, o.Estado(), grupo, relativa);
    EXPECT_EQ(std::string(o.Lectura(1, 0).FormaInglesa.Data), c.relativo) << c.tipoDelAntecedente << c.companera;
    EXPECT_EQ(prep->Oculto != 0, c.preposicionOculta);
    EXPECT_EQ(relativa->Transferido, 1);
    // The verb of the relative states its own subject ("I live in").
    EXPECT_EQ(v->SujetoPropio, 1);
    EXPECT_EQ(v->PronombreSujeto, 1);
    LiberarListaDeNodos(o.Estado(), grupo);
  }
}

// After a comma a "que" relative is opened by "which", or "who" for a person
// (the head of a prepositional phrase is its noun group); without the comma
// it keeps "that", and a "que" another rule has said otherwise is left.
TEST_F(RelativeClauseTransfer, AQueRelativeAfterACommaIsWhichOrWho) {
  struct Caso {
    uint8_t tipoDelAntecedente;
    bool coma;
    bool enPreposicional;
    const char* ingles;
    const char* esperado;
  };
  const Caso casos[] = {
      {1, true, false, "that", "which"}, {3, true, false, "that", "who"},   {3, true, true, "that", "who"},
      {1, true, true, "that", "which"},  {1, false, false, "that", "that"}, {1, true, false, "what", "what"},
  };
  for (const Caso& c : casos) {
    prueba::OracionEspanolaDePrueba o;
    o.Palabra(",", {{.Letra = ',', .Ingles = ","}});
    o.Palabra("que", {{.Letra = 'B', .Subcategoria = 2, .Ingles = c.ingles}});
    o.Palabra("vive", {{.Letra = 'J', .Espanol = "vivir", .Ingles = "live", .Tiempo = 1, .Persona = 3}});
    auto hoja = [&](uint8_t tipo, int32_t w) {
      TNodoEsp* n = CrearNodo(o.Estado(), tipo, 0);
      n->PrimeraPalabra = n->UltimaPalabra = w;
      n->LecturaElegida = 0;
      return n;
    };
    TNodoEsp* clausula = CrearNodo(o.Estado(), nodo::kClausula, 0);
    AgregarHijo(clausula, CrearNodoVerbo(o.Estado(), 2, 0, 1));
    TNodoEsp* relativa = CrearNodo(o.Estado(), nodo::kClausulaRelativa, 0);
    AgregarHijo(relativa, hoja(nodo::kConjuncion, 1));
    AgregarHijo(relativa, clausula);
    TNodoEsp* grupo = CrearNodo(o.Estado(), nodo::kGrupoNominal, 0);
    grupo->TipoSemantico = c.tipoDelAntecedente;
    TNodoEsp* raiz = grupo;
    TNodoEsp* padre = grupo;
    if (c.enPreposicional) {
      raiz = padre = CrearNodo(o.Estado(), nodo::kFrasePreposicional, 0);
      AgregarHijo(padre, grupo);
    }
    if (c.coma) AgregarHijo(padre, hoja(nodo::kComa, 0));
    AgregarHijo(padre, relativa);
    DecirRelativasTrasComa(o.Estado(), raiz);
    EXPECT_EQ(std::string(o.Lectura(1, 0).FormaInglesa.Data), c.esperado)
        << int(c.tipoDelAntecedente) << c.coma << c.enPreposicional << c.ingles;
    LiberarListaDeNodos(o.Estado(), raiz);
  }
}

// "que nadie conoce": under negation "nadie" is "anybody".
TEST_F(RelativeClauseTransfer, NadieUnderANegatedVerb) {
  o_.Palabra("que", {{.Letra = 'B', .Subcategoria = 2}});
  o_.Palabra("no", {{.Letra = 'C'}});
  o_.Palabra("conoce", {{.Letra = 'J', .Espanol = "conocer", .Ingles = "know", .Tiempo = 1, .Persona = 3,
                         .Ajustar = [](TLecturaEsp& l) { l.Negada = 1; }}});
  o_.Palabra("nadie", {{.Letra = 'F', .Ingles = "nobody"}});
  TNodoEsp* v = Verbo(2, 3);
  TNodoEsp* relativa =
      Relativa(3, {Hoja(nodo::kConjuncion, 0),
                   Nodo(nodo::kClausula, {v, Nodo(nodo::kFrasePronominal, {Hoja(nodo::kPronombre, 3)})})});
  Transferir(relativa);
  EXPECT_EQ(Ingles(3), "anybody");
}

// A subjunctive in a relative clause says what the antecedent is meant to
// be ("faldas que cubran", "pasajeros que tuvieran"): English says it in the
// indicative of the same time; the bare form read as an order or a plural.
TEST_F(RelativeClauseTransfer, ASubjunctiveIsSaidInTheIndicative) {
  struct Caso {
    uint8_t subjuntivo, indicativo;
  };
  for (const Caso& c : {Caso{6, 1}, Caso{7, 2}, Caso{8, 2}, Caso{15, 10}, Caso{16, 11}, Caso{1, 1}, Caso{3, 3}}) {
    SCOPED_TRACE(static_cast<int>(c.subjuntivo));
    prueba::OracionEspanolaDePrueba o;
    o.Palabra("que", {{.Letra = 'B', .Subcategoria = 2}});
    o.Palabra("cubran", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "cubrir", .Ingles = "cover",
                          .Tiempo = c.subjuntivo, .Persona = 6}});
    TNodoEsp* que = CrearNodo(o.Estado(), nodo::kConjuncion, 0);
    que->PrimeraPalabra = que->UltimaPalabra = 0;
    que->LecturaElegida = 0;
    TNodoEsp* clausula = CrearNodo(o.Estado(), nodo::kClausula, 0);
    AgregarHijo(clausula, CrearNodoVerbo(o.Estado(), 1, 0, 0));
    TNodoEsp* relativa = CrearNodo(o.Estado(), nodo::kClausulaRelativa, 0);
    AgregarHijo(relativa, que);
    AgregarHijo(relativa, clausula);
    TNodoEsp* grupo = CrearNodo(o.Estado(), nodo::kGrupoNominal, 0);
    AgregarHijo(grupo, relativa);
    TransferirClausulaRelativa(nullptr, o.Estado(), grupo, relativa);
    EXPECT_EQ(o.Lectura(1, 0).TiempoVerbal, c.indicativo);
    LiberarListaDeNodos(o.Estado(), grupo);
  }
}

// "que se le ocurrió a ella": a pronominal verb with the "se" mark and
// construction code 8 makes the "a"-phrase its English subject ("she"),
// before the verb; with a companion word the pronominal-verb handler
// decides, without one the relative clause's own rule, to the same effect.
TEST_F(RelativeClauseTransfer, APronominalVerbTakesTheAPhraseAsSubject) {
  for (const bool companera : {false, true}) {
    prueba::OracionEspanolaDePrueba o;
    o.Palabra("que", {{.Letra = 'B', .Subcategoria = 2}});
    o.Palabra("ocurri\xF3", {{.Letra = 'J', .Subcategoria = 8, .Espanol = "ocurrirse", .Ingles = "occur",
                               .Tiempo = 3, .Persona = 3, .Ajustar = [](TLecturaEsp& l) {
                                 l.SePronominal = 1;
                                 l.SegundoRasgo = 8;
                               }}});
    o.Palabra("a", {{.Letra = 'G', .Espanol = "a", .Ingles = "to"}});
    o.Palabra("ella", {{.Letra = 'F', .Subcategoria = 2, .Espanol = "ella", .Ingles = "her"}});
    o.Palabra("arriba", {{.Letra = 'C', .Ingles = "up"}});
    TNodoEsp* v = CrearNodoVerbo(o.Estado(), 1, 0, 1);
    v->PersonaVerbo = 3;
    v->MarcaDeVerbo = 1;
    v->CliticoPrimero = 3;
    if (companera) {
      v->PalabraCompanera = 4;
      v->LecturaCompanera = 0;
    }
    TNodoEsp* a = CrearNodo(o.Estado(), nodo::kPreposicion, 0);
    a->PrimeraPalabra = a->UltimaPalabra = 2;
    a->LecturaElegida = 0;
    TNodoEsp* ella = CrearNodo(o.Estado(), nodo::kPronombre, 0);
    ella->PrimeraPalabra = ella->UltimaPalabra = 3;
    ella->LecturaElegida = 0;
    TNodoEsp* conA = CrearNodo(o.Estado(), nodo::kAConFraseNominal, 0);
    AgregarHijo(conA, a);
    AgregarHijo(conA, ella);
    conA->Persona = 3;
    conA->Genero = 2;
    TNodoEsp* clausula = CrearNodo(o.Estado(), nodo::kClausula, 0);
    AgregarHijo(clausula, v);
    AgregarHijo(clausula, conA);
    TNodoEsp* que = CrearNodo(o.Estado(), nodo::kConjuncion, 0);
    que->PrimeraPalabra = que->UltimaPalabra = 0;
    que->LecturaElegida = 0;
    TNodoEsp* relativa = CrearNodo(o.Estado(), nodo::kClausulaRelativa, 0);
    AgregarHijo(relativa, que);
    AgregarHijo(relativa, clausula);
    TNodoEsp* grupo = CrearNodo(o.Estado(), nodo::kGrupoNominal, 0);
    grupo->TipoSemantico = 1;
    AgregarHijo(grupo, relativa);
    TransferirClausulaRelativa(nullptr, o.Estado(), grupo, relativa);
    EXPECT_EQ(clausula->PrimerHijo, conA) << companera;
    EXPECT_NE(a->Oculto, 0) << companera;
    EXPECT_EQ(std::string(o.Lectura(3, 0).FormaInglesa.Data), "she") << companera;
    EXPECT_EQ(v->SujetoPropio, 0) << companera;
    EXPECT_EQ(v->PersonaVerbo, 3) << companera;
    EXPECT_EQ(v->CliticoPrimero, 0) << companera;
    LiberarListaDeNodos(o.Estado(), grupo);
  }
}

// "(la mujer) que se lava las manos": a reflexive clitic and an object whose
// noun has a marked subject field: the antecedent's English pronoun is the
// possessor ("her hands").
TEST_F(RelativeClauseTransfer, AMarkedObjectTakesTheAntecedentsPossessive) {
  o_.Palabra("que", {{.Letra = 'B', .Subcategoria = 2}});
  o_.Palabra("lava", {{.Letra = 'J', .Subcategoria = 5, .Espanol = "lavarse", .Ingles = "wash", .Tiempo = 1,
                       .Persona = 3, .Ajustar = [](TLecturaEsp& l) {
                         l.EsPronominal = 1;
                         l.Clitico1 = 3;
                       }}});
  o_.Palabra("las", {{.Letra = 'I', .Subcategoria = 1, .Ingles = "the"}});
  o_.Palabra("manos", {{.Letra = 'H', .Ingles = "hand", .NumeroDeForma = 2,
                        .Ajustar = [](TLecturaEsp& l) { l.CampoTematico = 91; }}});
  o_.Palabra("mujer", {{.Letra = 'H', .Ingles = "woman"}});
  TNodoEsp* v = Verbo(1, 3);
  v->MarcaDeVerbo = 0;
  v->CliticoPrimero = 3;
  TNodoEsp* antecedente = Nodo(nodo::kFraseNominal, {Nodo(nodo::kGrupoNominal, {Hoja(nodo::kSustantivo, 4)})});
  antecedente->Persona = 3;
  antecedente->Genero = 2;
  antecedente->TipoSemantico = 3;
  PonerSujetoAntecedente(o_.Estado(), v, antecedente, 1);
  LiberarListaDeNodos(o_.Estado(), antecedente);
  TNodoEsp* objeto = Nodo(nodo::kFrasePronominal,
                          {Nodo(nodo::kGrupoNominal, {Hoja(nodo::kArticulo, 2), Hoja(nodo::kSustantivo, 3)})});
  TNodoEsp* relativa = Relativa(3, {Hoja(nodo::kConjuncion, 0), Nodo(nodo::kClausula, {v, objeto})});
  Transferir(relativa);
  EXPECT_EQ(Ingles(2), "her");
}

// "le hizo lavar las manos a María": the infinitive names the owner of its
// object (indicator 4), the "a"-phrase a feminine person: the possessor goes
// before the thing with the genitive mark ("Mary's hands"), the article goes.
TEST_F(RelativeClauseTransfer, TheInfinitivesObjectTakesTheAPhrasesPossessive) {
  o_.Palabra("hizo", {{.Letra = 'J', .Espanol = "hacer", .Ingles = "make", .Tiempo = 3, .Persona = 3}});
  o_.Palabra("lavar", {{.Letra = 'J', .Subcategoria = 5, .Espanol = "lavar", .Ingles = "wash",
                        .Ajustar = [](TLecturaEsp& l) { l.IndicadoresEspanoles[4] = 1; }}});
  o_.Palabra("las", {{.Letra = 'I', .Subcategoria = 1, .Ingles = "the"}});
  o_.Palabra("manos", {{.Letra = 'H', .Ingles = "hand", .NumeroDeForma = 2}});
  o_.Palabra("a", {{.Letra = 'G', .Espanol = "a", .Ingles = "to"}});
  o_.Palabra("Mar\xED" "a", {{.Letra = 'H', .Ingles = "Mary"}});
  TNodoEsp* v = Verbo(0, 3);
  v->CliticoPrimero = 3;
  TNodoEsp* articulo = Hoja(nodo::kArticulo, 2);
  TNodoEsp* grupo = Nodo(nodo::kGrupoNominal, {articulo, Hoja(nodo::kSustantivo, 3)});
  TNodoEsp* infinitiva =
      Nodo(nodo::kClausulaInfinitiva, {Verbo(1, 3), Nodo(nodo::kFrasePronominal, {grupo})});
  TNodoEsp* maria = Hoja(nodo::kSustantivo, 5);
  TNodoEsp* conA = Nodo(nodo::kAConFraseNominal, {Hoja(nodo::kPreposicion, 4), Nodo(nodo::kGrupoNominal, {maria})});
  conA->Persona = 3;
  conA->Genero = 2;
  conA->TipoSemantico = 3;
  raiz_ = Nodo(nodo::kClausula, {v, infinitiva, conA});
  TransferirObjetoDeInfinitiva(o_.Estado(), raiz_, v, nullptr, conA, infinitiva);
  EXPECT_EQ(grupo->PrimerHijo, conA);
  EXPECT_NE(articulo->Oculto, 0);
  EXPECT_NE(maria->MarcaDeGenitivo, 0);
  EXPECT_EQ(v->CliticoPrimero, 0);
}

// The governing verb's clitics move to the infinitive: with an "a"-phrase
// and a second clitic but no object phrase the "a"-phrase still follows the
// infinitive's verb; without one, an infinitive of subcategory 8 or more
// takes the clitic and leaves the governing verb its context.
TEST_F(RelativeClauseTransfer, TheInfinitiveTakesTheGoverningVerbsClitics) {
  o_.Palabra("quiso", {{.Letra = 'J', .Espanol = "querer", .Ingles = "want", .Tiempo = 3, .Persona = 3}});
  o_.Palabra("dar", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "dar", .Ingles = "give"}});
  o_.Palabra("a", {{.Letra = 'G', .Espanol = "a", .Ingles = "to"}});
  o_.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5, .Ingles = "John"}});
  o_.Palabra("ser", {{.Letra = 'J', .Subcategoria = 9, .Espanol = "ser", .Ingles = "be"}});
  {
    TNodoEsp* v = Verbo(0, 3);
    v->CliticoPrimero = 3;
    v->CliticoSegundo = 8;
    TNodoEsp* r = Verbo(1, 3);
    TNodoEsp* infinitiva = Nodo(nodo::kClausulaInfinitiva, {r});
    TNodoEsp* conA = Nodo(nodo::kAConFraseNominal, {Hoja(nodo::kPreposicion, 2), Nodo(nodo::kGrupoNominal, {Hoja(nodo::kSustantivo, 3)})});
    raiz_ = Nodo(nodo::kClausula, {v, conA, infinitiva});
    TransferirObjetoDeInfinitiva(o_.Estado(), raiz_, v, nullptr, conA, infinitiva);
    EXPECT_EQ(r->Siguiente, conA);
    EXPECT_EQ(r->CliticoPrimero, 8);
    EXPECT_EQ(v->CliticoPrimero, 0);
    LiberarListaDeNodos(o_.Estado(), raiz_);
  }
  {
    TNodoEsp* v = Verbo(0, 3);
    v->CliticoPrimero = 3;
    TNodoEsp* contexto = Hoja(nodo::kSustantivo, 3);
    v->ContextoVerbal = contexto;
    TNodoEsp* r = Verbo(4, 3);
    raiz_ = Nodo(nodo::kClausula, {v, Nodo(nodo::kClausulaInfinitiva, {r})});
    TransferirObjetoDeInfinitiva(o_.Estado(), raiz_, v, nullptr, nullptr, v->Siguiente);
    EXPECT_EQ(r->CliticoSegundo, 3);
    EXPECT_EQ(v->CliticoPrimero, 0);
    EXPECT_EQ(r->ContextoVerbal, nullptr);
    EXPECT_EQ(v->ContextoVerbal, contexto);
  }
}

// The rules see the first seven items of a clause: a verb met eighth is walked
// but takes no role, so it gets no subject of its own.
TEST_F(RelativeClauseTransfer, OnlyTheFirstSevenItemsTakeRoles) {
  o_.Palabra("lo", {{.Letra = 'F', .Ingles = "it"}});
  o_.Palabra("vi", {{.Letra = 'J', .Espanol = "ver", .Ingles = "see", .Tiempo = 3, .Persona = 1}});
  for (const int frases : {6, 7}) {
    TNodoEsp* clausula = Nodo(nodo::kClausula, {});
    for (int i = 0; i < frases; ++i) AgregarHijo(clausula, Nodo(nodo::kFrasePronominal, {Hoja(nodo::kPronombre, 0)}));
    TNodoEsp* v = Verbo(1, 1);
    AgregarHijo(clausula, v);
    TNodoEsp* relativa = Relativa(1, {clausula});
    Transferir(relativa);
    EXPECT_EQ(v->SujetoPropio, frases == 6 ? 1 : 0) << frases;
    LiberarListaDeNodos(o_.Estado(), raiz_);
  }
}

// "se vende a los niños" in a relative clause: a "se" verb of class 0 reads
// "they" and its "a"-phrase follows it.
TEST_F(RelativeClauseTransfer, AnImpersonalSeVerbTakesTheySubject) {
  o_.Palabra("a", {{.Letra = 'G', .Ingles = "to"}});
  o_.Palabra("ni\xf1os", {{.Letra = 'H', .Ingles = "children"}});
  o_.Palabra("vende", {{.Letra = 'J', .Espanol = "venderse", .Ingles = "sell", .Tiempo = 1, .Persona = 3,
                        .Ajustar = [](TLecturaEsp& l) { l.SePronominal = 1; }}});
  TNodoEsp* conA = Nodo(nodo::kAConFraseNominal, {Hoja(nodo::kPreposicion, 0), Hoja(nodo::kSustantivo, 1)});
  TNodoEsp* v = Verbo(2, 3);
  TNodoEsp* clausula = Nodo(nodo::kClausula, {conA, v});
  TNodoEsp* relativa = Relativa(1, {clausula});
  Transferir(relativa);
  EXPECT_EQ(v->SujetoPropio, 1);
  EXPECT_EQ(v->PronombreSujeto, 6);
  EXPECT_EQ(clausula->PrimerHijo, v) << "the a-phrase goes after the verb";
  EXPECT_EQ(v->Siguiente, conA);
}

// Without an "a"-phrase the impersonal "se" verb keeps its clitic as the
// object: "(el libro) que se le dio" reads "that they gave him".
TEST_F(RelativeClauseTransfer, AnImpersonalSeVerbKeepsItsCliticAsTheObject) {
  o_.Palabra("dio", {{.Letra = 'J', .Espanol = "darse", .Ingles = "give", .Tiempo = 3, .Persona = 3,
                      .Ajustar = [](TLecturaEsp& l) { l.SePronominal = 1; }}});
  TNodoEsp* v = Verbo(0, 3);
  v->CliticoPrimero = 3;
  TNodoEsp* relativa = Relativa(1, {Nodo(nodo::kClausula, {v})});
  Transferir(relativa);
  EXPECT_EQ(v->PronombreSujeto, 6);
  EXPECT_EQ(v->CliticoPrimero, 0);
  EXPECT_EQ(v->CliticoSegundo, 3);
}

// A reflexive verb with neither a pronoun phrase nor a second clitic: its
// clitic is cleared and marked done, so that the verb group says the
// reflexive ("que se peina": "that combs himself"), but the "se" of a "-se"
// headword is the verb's own and is not said ("que se fue": irse, "that
// left", not "that left himself"); nor is the "se" of a verb whose
// antecedent is a thing, which cannot act on itself: that is the passive
// ("el libro que se vende": "that is sold", not "that sells itself").
TEST_F(RelativeClauseTransfer, OnlyAReflexiveCliticIsSaidWithoutAnObject) {
  struct Caso {
    const char* espanol;
    bool pronominal;
    uint8_t tipo;  // the antecedent's semantic type
    uint8_t resuelto;
    uint8_t pasiva;
  };
  for (const Caso& c : {Caso{"peinar", false, 3, 1, 0}, Caso{"irse", true, 3, 0, 0}, Caso{"vender", false, 1, 0, 1},
                        Caso{"vender", false, 0, 1, 0}}) {
    SCOPED_TRACE(c.espanol);
    prueba::OracionEspanolaDePrueba o;
    o.Palabra("fue", {{.Letra = 'J', .Subcategoria = 9, .Espanol = c.espanol, .Ingles = "go", .Tiempo = 3,
                       .Persona = 3, .Ajustar = [&](TLecturaEsp& l) {
                         l.EsPronominal = c.pronominal ? 1 : 0;
                         l.SeNoPronominal = c.pronominal ? 0 : 1;
                         l.Clitico1 = c.pronominal ? 0 : 3;
                       }}});
    TNodoEsp* v = CrearNodoVerbo(o.Estado(), 0, 0, 1);
    v->PersonaVerbo = 3;
    v->MarcaDeVerbo = 0;
    v->CliticoPrimero = c.pronominal ? 0 : 3;
    v->SujetoAntecedente = CrearNodo(o.Estado(), nodo::kFraseNominal, 0);
    v->SujetoAntecedente->TipoSemantico = c.tipo;
    v->SujetoAntecedente->Persona = 3;
    TNodoEsp* relativa = CrearNodo(o.Estado(), nodo::kClausulaRelativa, 0);
    TNodoEsp* clausula = CrearNodo(o.Estado(), nodo::kClausula, 0);
    AgregarHijo(clausula, v);
    AgregarHijo(relativa, clausula);
    TNodoEsp* grupo = CrearNodo(o.Estado(), nodo::kGrupoNominal, 0);
    grupo->TipoSemantico = 3;
    AgregarHijo(grupo, relativa);
    TransferirClausulaRelativa(nullptr, o.Estado(), grupo, relativa);
    EXPECT_EQ(v->CliticoPrimero, 0);
    EXPECT_EQ(o.Lectura(0, 0).MarcaDeRegla, c.resuelto);
    EXPECT_EQ(o.Lectura(0, 0).MarcaPasiva2, c.pasiva);
    LiberarListaDeNodos(o.Estado(), grupo);
  }
}

TEST(RelativeClauseTransferClitics, SecondCliticOfAReflexiveReading) {
  struct Caso {
    uint8_t persona;
    uint8_t par;  // first * 20 + second
    bool esperado;
    int32_t segundo;
  };
  const Caso casos[] = {
      {1, 1 * 20 + 3, true, 3},  // "me lo": the first clitic is the verb's own person
      {3, 3 * 20 + 0, true, 0},
      {1, 2 * 20 + 1, true, 2},  // "te me" of a first-person verb
      {2, 1 * 20 + 3, false, -1},
      {1, 0, false, -1},         // no clitics
  };
  for (const Caso& c : casos) {
    prueba::OracionEspanolaDePrueba o;
    const uint8_t par = c.par;
    o.Palabra("da", {{.Letra = 'J', .Tiempo = 1, .Persona = c.persona, .Ajustar = [par](TLecturaEsp& l) { l.Cliticos = par; }}});
    int32_t segundo = -1;
    EXPECT_EQ(ObtenerSegundoCliticoSiReflexivo(o.Estado(), 0, 0, segundo), c.esperado) << int(c.par);
    EXPECT_EQ(segundo, c.segundo) << int(c.par);
  }
  int32_t nada = -1;
  prueba::OracionEspanolaDePrueba vacia;
  EXPECT_FALSE(ObtenerSegundoCliticoSiReflexivo(vacia.Estado(), 4, 0, nada));
}

// "conscientes de que hay": "de" + the pronoun "que" before a clause is the clause's "that";
// before anything else, or with another preposition, the phrase keeps its words.
TEST(DeQueBeforeAClause, SaysThatAndHidesDe) {
  struct Caso {
    const char* preposicion;
    uint8_t siguiente;
    bool esperado;
  };
  const Caso casos[] = {{"de", nodo::kClausula, true}, {"de", nodo::kFraseNominal, false}, {"en", nodo::kClausula, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.preposicion) + " " + std::to_string(c.siguiente));
    prueba::OracionEspanolaDePrueba o;
    o.Palabra(c.preposicion, {{.Letra = 'G', .Ingles = "of"}});
    o.Palabra("que", {{.Letra = 'F', .Ingles = "what"}});
    o.Palabra("hay", {{.Letra = 'J', .Espanol = "haber", .Ingles = "be", .Tiempo = 1, .Persona = 3}});
    auto hoja = [&](uint8_t tipo, int32_t w) {
      TNodoEsp* n = CrearNodo(o.Estado(), tipo, 0);
      n->PrimeraPalabra = n->UltimaPalabra = w;
      n->LecturaElegida = 0;
      return n;
    };
    TNodoEsp* raiz = CrearNodo(o.Estado(), nodo::kRaiz, 0);
    TNodoEsp* frase = CrearNodo(o.Estado(), nodo::kFrasePreposicional, 0);
    TNodoEsp* de = hoja(nodo::kPreposicion, 0);
    AgregarHijo(frase, de);
    AgregarHijo(frase, hoja(nodo::kPronombre, 1));
    AgregarHijo(raiz, frase);
    TNodoEsp* despues = CrearNodo(o.Estado(), c.siguiente, 0);
    AgregarHijo(despues, CrearNodoVerbo(o.Estado(), 2, 0, 1));
    AgregarHijo(raiz, despues);
    DecirDeQueAnteClausula(o.Estado(), raiz);
    EXPECT_EQ(de->Oculto != 0, c.esperado);
    EXPECT_EQ(std::string(o.Lectura(1, 0).FormaInglesa.Data), c.esperado ? "that" : "what");
    LiberarListaDeNodos(o.Estado(), raiz);
  }
}

}  // namespace
}  // namespace parlino
