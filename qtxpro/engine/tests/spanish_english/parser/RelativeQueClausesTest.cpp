// Relative "que" clauses, relative heads and coordination inside a
// prepositional phrase over the bundled dictionary, and the head
// personality scores on hand-built readings.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/CoordinationDecision.h"
#include "qtxpro/engine/spanish_english/lexical/PhraseComplements.h"
#include "qtxpro/engine/spanish_english/lexical/PrepositionalPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRulesTypes1To4.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NounGroupRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/RelativeQueClauseRules.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"
#include "qtxpro/engine/spanish_english/transfer/PipelineSteps.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/tests/spanish_english/lexical/BundledLexicalFixture.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using Hijos = std::vector<std::pair<uint8_t, int32_t>>;  // kind, first word

Hijos HijosDe(const TNodoEsp* n) {
  Hijos v;
  for (const TNodoEsp* h = n == nullptr ? nullptr : n->PrimerHijo; h != nullptr; h = h->Siguiente) {
    v.emplace_back(h->Tipo, h->PrimeraPalabra);
  }
  return v;
}

// The first node of the kind in preorder below the node.
TNodoEsp* Primero(TNodoEsp* n, uint8_t tipo) {
  for (TNodoEsp* h = n == nullptr ? nullptr : n->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == tipo) return h;
    if (TNodoEsp* x = Primero(h, tipo)) return x;
  }
  return nullptr;
}

// "3[0-6](1[0-2] 25[2])": kind, first and last word, children; for failure messages.
std::string Volcado(const TNodoEsp* n) {
  std::string t;
  for (; n != nullptr; n = n->Siguiente) {
    t += std::to_string(n->Tipo) + "[" + std::to_string(n->PrimeraPalabra) + "-" + std::to_string(n->UltimaPalabra) +
         (n->TipoDePatron != 0 ? " t" + std::to_string(n->TipoDePatron) : "") + "]";
    if (n->PrimerHijo != nullptr) t += "(" + Volcado(n->PrimerHijo) + ")";
    if (n->Siguiente != nullptr) t += " ";
  }
  return t;
}

int Contar(const TNodoEsp* n, uint8_t tipo) {
  int k = 0;
  for (const TNodoEsp* h = n == nullptr ? nullptr : n->PrimerHijo; h != nullptr; h = h->Siguiente) {
    k += (h->Tipo == tipo ? 1 : 0) + Contar(h, tipo);
  }
  return k;
}

class RelativasConQue : public prueba::PasadaLexicaEspanola {
 protected:
  void Oracion(const char* texto) {
    if (e_ != nullptr) LiberarTablasDeMemo(e_);
    Analizar(texto);
    CrearTablasDeMemo(e_);
  }
  // The sentence parsed as the engine entry parses it; the tree stays in the state.
  TNodoEsp* Arbol(const char* texto) {
    Analizar(texto);
    AnalizarOracionEspanola(dic_->Contexto(), e_, true);
    return e_->ArbolDeAnalisis;
  }
  // The noun phrase over the noun group at the position.
  TNodoEsp* FraseNominal(int32_t p) {
    TArgumentosDeFraseNominal a;
    TNodoEsp* n = nullptr;
    if (!ReconocerFraseNominalEspanola(dic_->Contexto(), e_, p, n, a)) n = nullptr;
    return n;
  }
  void TearDown() override {
    if (e_ != nullptr) {
      LiberarListaDeNodos(e_, e_->ArbolDeAnalisis);
      LiberarTablasDeMemo(e_);
    }
    prueba::PasadaLexicaEspanola::TearDown();
  }
};

// The relative word stands for the subject of "vino" and for the object
// of "leí": the subject noun phrase holds the relative clause (kind 4:
// "que" and a clause whose verb is word 3 and that has no subject phrase of
// its own), and the main clause takes no second subject.
// The kind of the word-level node of word `w` (0 when none).
uint8_t TipoDeHojaEn(const TNodoEsp* n, int32_t w) {
  for (; n != nullptr; n = n->Siguiente) {
    if (n->Tipo >= nodo::kAdjetivo && n->Tipo <= nodo::kComa && n->PrimeraPalabra == w) return n->Tipo;
    if (const uint8_t t = TipoDeHojaEn(n->PrimerHijo, w)) return t;
  }
  return 0;
}

// A relative clause without a relative word does not open with its own verb
// read in the first person where that word can also be a preposition: in
// "los elementos como el calcio" the word "como" compares ("like the
// calcium"); it was "I eat" with an object, a relative clause of the noun.
TEST_F(RelativasConQue, NoRelativeWithoutARelativeWordOpensWithAFirstPersonOfALinkingWord) {
  const TNodoEsp* arbol = Arbol("Consideran metales a los elementos como el calcio.");
  EXPECT_EQ(TipoDeHojaEn(arbol, 5), nodo::kPreposicion);
  EXPECT_EQ(Contar(arbol, nodo::kClausulaRelativa), 0);
}

TEST_F(RelativasConQue, TheRelativeClauseHangsInTheSubjectPhrase) {
  for (const char* oracion : {"El hombre que vino ayer es mi padre.", "El libro que le\xed es bueno."}) {
    TNodoEsp* arbol = Arbol(oracion);
    SCOPED_TRACE(Volcado(arbol));
    TNodoEsp* principal = Primero(arbol, nodo::kClausula);
    ASSERT_NE(principal, nullptr);
    TNodoEsp* sujeto = Primero(principal, nodo::kFraseNominal);
    ASSERT_NE(sujeto, nullptr);
    EXPECT_EQ(sujeto->PrimeraPalabra, 0);
    TNodoEsp* relativa = Primero(sujeto, nodo::kClausulaRelativa);
    ASSERT_NE(relativa, nullptr);
    ASSERT_EQ(HijosDe(relativa), (Hijos{{nodo::kConjuncion, 2}, {nodo::kClausula, 3}}));
    TNodoEsp* clausula = relativa->PrimerHijo->Siguiente;
    const TNodoEsp* verbo = BuscarVerboDeClausula(clausula);
    ASSERT_NE(verbo, nullptr);
    EXPECT_EQ(verbo->PrimeraPalabra, 3);
    EXPECT_EQ(Primero(clausula, nodo::kFraseNominal), nullptr);
    EXPECT_EQ(Contar(principal, nodo::kFraseNominal) - Contar(sujeto, nodo::kFraseNominal), 1);
    LiberarListaDeNodos(e_, e_->ArbolDeAnalisis);
  }
}

// A "que" relative after a comma says more of what its phrase names, in the
// subject, the object or a prepositional phrase: it hangs in that phrase
// after the comma, its verb takes the antecedent as its subject, and the
// comma that closes it goes with it, so that a subject still reaches its
// verb. Read as a parenthetical "que" clause it gave "The city, that she is
// very ancient, ..." and a subject cut from its verb ("..., they are here").
// A relative clause after a noun without article hangs in that noun's
// prepositional phrase when no other head takes it: the phrase of the
// clause's own verb ("en ciudades"), or the noun of "de" whose verb the
// phrase's head does not agree with ("un plato de proteinas que
// contienen"). Its verb has the noun for subject, no pronoun of its own.
// The head still goes first: "una casa de madera que compre" keeps the
// clause out of "de madera".
TEST_F(RelativasConQue, ARelativeAfterABareNounHangsInItsPrepositionalPhrase) {
  struct Caso {
    const char* oracion;
    int32_t preposicion;  // first word of the phrase that holds the clause; -1: none
    int32_t verbo;
  };
  for (const Caso& c : {Caso{"Vive en ciudades que tienen puertos.", 1, 4},
                        Caso{"Habl\xe9 con hombres que viv\xed" "an all\xed.", 1, 4},
                        Caso{"Com\xed un plato de prote\xed" "nas que contienen hierro.", 3, 6},
                        Caso{"Es una casa de madera que compr\xe9 ayer.", -1, 5}}) {
    TNodoEsp* arbol = Arbol(c.oracion);
    SCOPED_TRACE(std::string(c.oracion) + " " + Volcado(arbol));
    TNodoEsp* relativa = Primero(arbol, nodo::kClausulaRelativa);
    ASSERT_NE(relativa, nullptr);
    const TNodoEsp* frase = relativa->Padre;
    ASSERT_NE(frase, nullptr);
    if (c.preposicion >= 0) {
      EXPECT_EQ(frase->Tipo, nodo::kFrasePreposicional);
      EXPECT_EQ(frase->PrimeraPalabra, c.preposicion);
    } else {
      EXPECT_NE(frase->Tipo, nodo::kFrasePreposicional);
    }
    const TNodoEsp* verbo = BuscarVerboDeClausula(Primero(relativa, nodo::kClausula));
    ASSERT_NE(verbo, nullptr);
    EXPECT_EQ(verbo->PrimeraPalabra, c.verbo);
    EXPECT_EQ(Contar(arbol, nodo::kConstruccionConNexo), 0);
  }
}

TEST_F(RelativasConQue, ARelativeAfterACommaHangsInItsPhrase) {
  struct Caso {
    const char* oracion;
    int32_t coma;
    int32_t cierre;  // -1: the sentence ends with the clause
    int32_t verbo;
  };
  for (const Caso& c : {Caso{"La ciudad, que es muy antigua, tiene muchos museos.", 2, 7, 4},
                        Caso{"Vimos la pel\xed" "cula, que era muy larga.", 3, -1, 5},
                        Caso{"Habl\xe9 con los vecinos, que viven en el tercer piso.", 4, -1, 6}}) {
    TNodoEsp* arbol = Arbol(c.oracion);
    SCOPED_TRACE(Volcado(arbol));
    TNodoEsp* relativa = Primero(arbol, nodo::kClausulaRelativa);
    ASSERT_NE(relativa, nullptr);
    TNodoEsp* frase = relativa->Padre;
    ASSERT_NE(frase, nullptr);
    const TNodoEsp* previo = nullptr;
    for (const TNodoEsp* h = frase->PrimerHijo; h != relativa; h = h->Siguiente) previo = h;
    ASSERT_NE(previo, nullptr);
    EXPECT_EQ(previo->Tipo, nodo::kComa);
    EXPECT_EQ(previo->PrimeraPalabra, c.coma);
    EXPECT_EQ(relativa->PrimerHijo->Tipo, nodo::kConjuncion);
    const TNodoEsp* verbo = BuscarVerboDeClausula(Primero(relativa, nodo::kClausula));
    ASSERT_NE(verbo, nullptr);
    EXPECT_EQ(verbo->PrimeraPalabra, c.verbo);
    EXPECT_NE(verbo->SujetoAntecedente, nullptr);
    if (c.cierre >= 0) {
      EXPECT_EQ(relativa->Siguiente != nullptr ? relativa->Siguiente->Tipo : 0, nodo::kComa);
      TNodoEsp* principal = Primero(arbol, nodo::kClausula);
      ASSERT_NE(principal, nullptr);
      // The phrase runs past the closing comma and is the clause's one
      // noun phrase: its subject.
      EXPECT_EQ(frase->UltimaPalabra, c.cierre + 1);
      EXPECT_EQ(Contar(principal, nodo::kFraseNominal) - Contar(frase, nodo::kFraseNominal), 1);
    }
    LiberarListaDeNodos(e_, e_->ArbolDeAnalisis);
  }
}

// "de quien" after a person's phrase is a preposition and the relative, not
// the question's "whose": the clause hangs in the phrase with "de" and
// "quien" as its opening leaves. "quien" stands for a person only: after a
// thing the expression stays.
TEST_F(RelativasConQue, DeQuienAfterAPersonOpensARelativeClause) {
  struct Caso {
    const char* oracion;
    int32_t verbo;  // -1: no relative in the first phrase
  };
  for (const Caso& c : {Caso{"El hombre de quien habl\xe9 lleg\xf3 ayer.", 4},
                        Caso{"El amigo de quien te habl\xe9 lleg\xf3 ayer.", 4},
                        Caso{"El libro de quien vive aqu\xed es rojo.", -1}}) {
    TNodoEsp* arbol = Arbol(c.oracion);
    SCOPED_TRACE(Volcado(arbol));
    TNodoEsp* relativa = Primero(arbol, nodo::kClausulaRelativa);
    const bool enLaFrase = relativa != nullptr && relativa->Padre != nullptr && relativa->Padre->PrimeraPalabra == 0 &&
                           relativa->PrimeraPalabra == 2;
    ASSERT_EQ(enLaFrase, c.verbo >= 0);
    if (enLaFrase) {
      EXPECT_EQ(HijosDe(relativa), (Hijos{{nodo::kPreposicion, 2}, {nodo::kConjuncion, 3}, {nodo::kClausula, 4}}));
      const TNodoEsp* verbo = BuscarVerboDeClausula(Primero(relativa, nodo::kClausula));
      ASSERT_NE(verbo, nullptr);
      EXPECT_EQ(verbo->PrimeraPalabra, c.verbo);
    }
    LiberarListaDeNodos(e_, e_->ArbolDeAnalisis);
  }
}

// A relative whose gap is the subject may have a subjunctive verb, for an
// antecedent wished for or not yet known: the clause is built and hangs in
// the phrase of its antecedent, and the sentence is one clause. Refused, the
// relative fell apart into "que" read as a pronoun and the verb as an order
// ("skirts that, cover knees").
TEST_F(RelativasConQue, ASubjectGapRelativeTakesASubjunctiveVerb) {
  struct Caso {
    const char* oracion;
    int32_t verbo;
  };
  for (const Caso& c : {Caso{"Busco un libro que tenga fotos.", 4}, Caso{"Visten faldas que cubran las rodillas.", 3},
                        Caso{"Cualquier persona que est\xe9 cansada debe dormir.", 3}}) {
    TNodoEsp* arbol = Arbol(c.oracion);
    SCOPED_TRACE(Volcado(arbol));
    ASSERT_EQ(HijosDe(arbol), (Hijos{{nodo::kClausula, 0}}));
    TNodoEsp* relativa = Primero(arbol, nodo::kClausulaRelativa);
    ASSERT_NE(relativa, nullptr);
    const TNodoEsp* v = BuscarVerboDeClausula(Primero(relativa, nodo::kClausula));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->PrimeraPalabra, c.verbo);
    EXPECT_TRUE(EsSubjuntivoLectura(e_, v->PrimeraPalabra, v->LecturaElegida));
    LiberarListaDeNodos(e_, e_->ArbolDeAnalisis);
  }
}

// A relative that stands for a noun is a clause's subject with no governing
// verb to ask for it ("lo que dices" has its head only in the relative):
// the copula's clause opens with it and holds the attribute. Without it
// the subject was found only as the pronoun phrase of a clause without an
// attribute, which left "importante" outside and gave the verb a subject
// pronoun of its own ("What you say he is important").
TEST_F(RelativasConQue, ARelativeThatStandsForANounIsAClausesSubject) {
  for (const char* oracion : {"Lo que dices es importante.", "Lo que quiero es dormir."}) {
    TNodoEsp* arbol = Arbol(oracion);
    SCOPED_TRACE(Volcado(arbol));
    ASSERT_EQ(HijosDe(arbol), (Hijos{{nodo::kClausula, 0}}));
    TNodoEsp* sujeto = arbol->PrimerHijo->PrimerHijo;
    ASSERT_EQ(sujeto->Tipo, nodo::kFraseNominal);
    EXPECT_EQ(sujeto->UltimaPalabra, 3);
    ASSERT_NE(Primero(sujeto, nodo::kClausulaRelativa), nullptr);
    EXPECT_EQ(BuscarVerboDeClausula(arbol->PrimerHijo)->PrimeraPalabra, 3);
    LiberarListaDeNodos(e_, e_->ArbolDeAnalisis);
  }
}

// "el que venga": article, hidden head and "que" leaf, then a clause of the
// clause recognizer: relative kind 1, the head a concept (2). The kind is
// the group's mark that the noun-group transfer reads.
TEST_F(RelativasConQue, ElQueHeadsANounGroupOfKindOne) {
  Oracion("El que venga es bienvenido.");
  TArgumentosDeGrupoNominal a;
  a.ModoRelativo = 1;
  TNodoPropio grupo(e_, ReconocerGrupoConConcordancia(dic_->Contexto(), e_, 0, a));
  ASSERT_NE(grupo.get(), nullptr);
  SCOPED_TRACE(Volcado(grupo.get()));
  EXPECT_EQ(grupo.get()->MarcaDeFrase, 1);
  ASSERT_EQ(HijosDe(grupo.get()),
            (Hijos{{nodo::kArticulo, 0}, {nodo::kSustantivo, 0}, {nodo::kConjuncion, 1}, {nodo::kClausula, 2}}));
  const TNodoEsp* nucleo = grupo.get()->PrimerHijo->Siguiente;
  EXPECT_EQ(nucleo->Insertado, 1);
  EXPECT_EQ(nucleo->Oculto, 1);
  EXPECT_EQ(nucleo->Persona, 3);
  EXPECT_EQ(nucleo->Genero, 1);
  EXPECT_EQ(nucleo->TipoSemantico, 2);
  EXPECT_EQ(grupo.get()->UltimaPalabra, 3);
}

// At the start of a sentence, "el que" before a clause without a subject of
// its own stands for the one who does it (head type 3) when the clause is
// in the indicative, or in the subjunctive before a future: "venga" is then
// the subjunctive of "venir", not the present of "vengar". A subjunctive
// before another main verb, or a verb of another person, stays a fact.
TEST_F(RelativasConQue, ElQueWithoutASubjectOfItsOwnIsAPerson) {
  struct Caso {
    const char* oracion;
    uint8_t tipo;
    bool subjuntivo;
  };
  for (const Caso& c : {Caso{"El que venga ser\xe1 bienvenido.", 3, true},
                        Caso{"El que canta es mi hermano.", 3, false},
                        Caso{"El que venga es bueno.", 2, false},
                        Caso{"El que no vengas me molesta.", 2, false},
                        Caso{"El que Juan venga es bueno.", 2, false}}) {
    SCOPED_TRACE(c.oracion);
    Oracion(c.oracion);
    TArgumentosDeGrupoNominal a;
    a.ModoRelativo = 1;
    TNodoPropio grupo(e_, ReconocerGrupoConConcordancia(dic_->Contexto(), e_, 0, a));
    ASSERT_NE(grupo.get(), nullptr);
    SCOPED_TRACE(Volcado(grupo.get()));
    EXPECT_EQ(grupo.get()->MarcaDeFrase, 1);
    EXPECT_EQ(grupo.get()->PrimerHijo->Siguiente->TipoSemantico, c.tipo);
    const TNodoEsp* v = BuscarVerboDeClausula(Primero(grupo.get(), nodo::kClausula));
    ASSERT_NE(v, nullptr);
    if (c.tipo == 3) {
      EXPECT_EQ(EsSubjuntivoLectura(e_, v->PrimeraPalabra, v->LecturaElegida), c.subjuntivo);
    }
  }
}

// "en la cual vivo": preposition, relative pronoun and hidden feminine
// head, then the clause; the head is "a place" (4) after "en".
TEST_F(RelativasConQue, APrepositionWithLaCualHeadsTheClause) {
  Oracion("La casa en la cual vivo es grande.");
  TArgumentosDeGrupoNominal a;
  a.ModoRelativo = 2;
  // "La casa" is one word of the table: "en" is word 1.
  TNodoPropio grupo(e_, ReconocerGrupoConConcordancia(dic_->Contexto(), e_, 1, a));
  ASSERT_NE(grupo.get(), nullptr);
  SCOPED_TRACE(Volcado(grupo.get()));
  ASSERT_EQ(HijosDe(grupo.get()), (Hijos{{nodo::kPreposicion, 1},
                                         {nodo::kPronombre, 2},
                                         {nodo::kSustantivo, 2},
                                         {nodo::kClausulaRelativa, 3}}));
  const TNodoEsp* nucleo = grupo.get()->PrimerHijo->Siguiente->Siguiente;
  EXPECT_EQ(nucleo->Insertado, 1);
  EXPECT_EQ(nucleo->Persona, 3);
  EXPECT_EQ(nucleo->Genero, 2);
  EXPECT_EQ(nucleo->TipoSemantico, 4);
  EXPECT_EQ(grupo.get()->UltimaPalabra, 4);
}

bool expresionDeshecha = false;
// Marks the expression undone, which is what the category tests look at.
bool DeshacerMarcando(TRegGlobalEsp* e, int32_t palabra) {
  expresionDeshecha = true;
  MarcarExpresionDeshecha(e, palabra, 1);
  return true;
}

// "que viene" read as one adjective after a head ("next"): split for a test,
// its "que" opens a relative clause about the head, so the noun group ends
// before it (taken as an adjective, it would end after it).
TEST_F(RelativasConQue, AnAdjectiveExpressionThatOpensARelativeClauseEndsTheNounGroup) {
  {
    Oracion("El hombre que viene es mi padre.");
    TServiciosDelAnalizador servicios = ServiciosPorDefecto();
    servicios.DeshacerExpresionDePalabra = DeshacerMarcando;
    e_->Servicios = &servicios;
    // The adjective expression is the word's first reading.
    TColeccion* lecturas = const_cast<TColeccion*>(LecturasDePalabra(e_, 2));
    TLecturaEsp* adjetivo = CrearLecturaComo(LecturaDeColeccion(lecturas, 0), 'A', 1, 0, 0);
    TLecturaEsp copia;
    CopiarLectura(adjetivo, copia);
    copia.FormaEspanola.AssignPChar("que viene");
    copia.LongitudDeExpresion = 1;
    copia.GeneroDeForma = 1;
    copia.NumeroDeForma = 1;
    GuardarLectura(adjetivo, copia);
    lecturas->InsertarEn(0, adjetivo);
    expresionDeshecha = false;
    TNodoEsp* grupo = nullptr;
    TConcordanciaDeGrupo c;
    ASSERT_TRUE(ReconocerGrupoNominal(dic_->Contexto(), e_, 0, {}, grupo, c));
    EXPECT_TRUE(expresionDeshecha);
    EXPECT_EQ(grupo->UltimaPalabra, 2) << Volcado(grupo);
    LiberarListaDeNodos(e_, grupo);
    e_->Servicios = nullptr;
  }
}

// The rule's refusals before its memo: "donde" as the introducing word, an
// infinitive or a personal pronoun after "que". Any later outcome is
// remembered and answered from the memo.
TEST_F(RelativasConQue, EarlyRefusalsLeaveNoMemoEntry) {
  struct Caso {
    const char* Oracion;
    int32_t Posicion;
  };
  for (const Caso& c : {Caso{"La casa donde vivo es grande.", 1}, Caso{"Tengo algo que comer.", 2},
                        Caso{"El libro que yo le\xed es bueno.", 2}}) {
    SCOPED_TRACE(c.Oracion);
    Oracion(c.Oracion);
    TNodoEsp* n = nullptr;
    TArgumentosDeRelativaConQue q;
    EXPECT_FALSE(ReconocerClausulaRelativaConQue(dic_->Contexto(), e_, c.Posicion, q, n));
    EXPECT_EQ(n, nullptr);
    EXPECT_EQ(BuscarEntradaDeMemoPorPosicion(e_->Memos[6], c.Posicion), nullptr);
  }
  Oracion("El hombre que vino ayer es mi padre.");
  TNodoPropio antecedente(e_, FraseNominal(0));
  TArgumentosDeRelativaConQue q;
  q.Antecedente = antecedente.get();
  TNodoEsp* n = nullptr;
  ASSERT_TRUE(ReconocerClausulaRelativaConQue(dic_->Contexto(), e_, 2, q, n));
  EXPECT_EQ(HijosDe(n), (Hijos{{nodo::kConjuncion, 2}, {nodo::kClausula, 3}})) << Volcado(n);
  LiberarListaDeNodos(e_, n);
  const TPosicionMemo* item = BuscarEntradaDeMemoPorPosicion(e_->Memos[6], 2);
  ASSERT_NE(item, nullptr);
  const TEntradaMemo* entrada = item->Entradas;
  ASSERT_TRUE(ReconocerClausulaRelativaConQue(dic_->Contexto(), e_, 2, q, n));
  EXPECT_EQ(item->Entradas, entrada);
  LiberarListaDeNodos(e_, n);
}

// Types 21 and 23 only: without its base candidate the type is dealt with
// and nothing is built; any other type is left to the builder.
TEST_F(RelativasConQue, TheQueExtensionDealsOnlyWithTypes21And23) {
  Oracion("Creo que llueve.");
  TNodoEsp* n = nullptr;
  EXPECT_TRUE(ConstruirClausulaConQue(dic_->Contexto(), e_, 21, nullptr, nullptr, 0, 0, n));
  EXPECT_EQ(n, nullptr);
  EXPECT_TRUE(ConstruirClausulaConQue(dic_->Contexto(), e_, 23, nullptr, nullptr, 0, 0, n));
  EXPECT_FALSE(ConstruirClausulaConQue(dic_->Contexto(), e_, 24, nullptr, nullptr, 0, 0, n));
  EXPECT_EQ(n, nullptr);
}

// The prepositional phrase after "un plato": "de pan y queso" is one
// object of two members behind one preposition, "de pan y de carne" two
// members each with its own.
TEST_F(RelativasConQue, CoordinatedMembersOfAPrepositionalObject) {
  struct Caso {
    const char* Oracion;
    Hijos Esperados;
  };
  const Caso casos[] = {
      {"Tengo un plato de pan y queso.",
       {{nodo::kPreposicion, 3}, {nodo::kGrupoNominal, 4}, {nodo::kConjuncion, 5}, {nodo::kGrupoNominal, 6}}},
      {"Tengo un plato de pan y de carne.",
       {{nodo::kPreposicion, 3},
        {nodo::kGrupoNominal, 4},
        {nodo::kConjuncion, 5},
        {nodo::kPreposicion, 6},
        {nodo::kGrupoNominal, 7}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Oracion);
    Oracion(c.Oracion);
    TNodoPropio modificado(e_, FraseNominal(1));
    TArgumentosDeFrasePreposicional a;
    a.Modificado = modificado.get();
    TNodoEsp* n = nullptr;
    ASSERT_TRUE(ReconocerFrasePreposicional(dic_->Contexto(), e_, 3, a, n));
    EXPECT_EQ(HijosDe(n), c.Esperados) << Volcado(n);
    LiberarListaDeNodos(e_, n);
  }
}

// The decision on its own: a comma with no "y" or "o" later ends the
// phrase, and so does any comma with the decision flag; "de pan y queso"
// gives 1 with the member after "y"; "de pan y de carne" 2 with the new
// preposition; a last member that is no noun group never continues.
TEST_F(RelativasConQue, TheCoordinationDecision) {
  struct Caso {
    const char* Oracion;
    char Letra;
    bool Indicador;
    bool ConGrupo;
    int32_t Respuesta;
    int32_t Posicion;
    bool ConMiembro;
  };
  for (const Caso& c : {Caso{"Tengo un plato de pan, grande.", ',', false, true, 0, 5, false},
                        Caso{"Tengo un plato de pan, carne y queso.", ',', true, true, 0, 5, false},
                        Caso{"Tengo un plato de pan y queso.", 'B', false, true, 1, 6, true},
                        Caso{"Tengo un plato de pan y de carne.", 'B', false, true, 2, 7, true},
                        Caso{"Tengo un plato de pan y queso.", 'B', false, false, 0, 5, false}}) {
    SCOPED_TRACE(c.Oracion);
    Oracion(c.Oracion);
    TNodoPropio modificado(e_, FraseNominal(1));
    TArgumentosDeGrupoNominal g;
    TNodoPropio ultimo(e_, c.ConGrupo ? ReconocerGrupoConConcordancia(dic_->Contexto(), e_, 4, g)
                                      : CrearNodo(e_, nodo::kFrasePronominal, 0));
    TDecisionDeCoordinacion d;
    d.IndicadorDeDecision = c.Indicador;
    d.Modificado = modificado.get();
    d.Ultimo = ultimo.get();
    d.TipoSemanticoDelPrimero = ultimo.get() != nullptr ? ultimo.get()->TipoSemantico : 0;
    d.Coordinador = c.Letra;
    d.Nivel = 1;
    int32_t p = 5;
    EXPECT_EQ(DecidirCoordinacion(dic_->Contexto(), e_, p, d), c.Respuesta);
    EXPECT_EQ(p, c.Posicion);
    TNodoPropio miembro(e_, d.Miembro);
    EXPECT_EQ(miembro.get() != nullptr, c.ConMiembro);
    if (c.Respuesta == 2) {
      EXPECT_EQ(d.PosicionDePreposicion, 6);
      EXPECT_EQ(d.LetraDePreposicion, 'G');
    }
  }
}

// The type-4 rule asked straight after the verb at word 0 with the verb's
// first reading. A transitive verb ("poner", subcategory 1) takes a second
// pronoun phrase before the noun phrase; with nothing after it, that
// second phrase is the noun phrase. "ser" takes one pronoun phrase and
// the noun phrase, and the clause ends there.
class ClausulaTipo4 : public RelativasConQue {
 protected:
  TNodoEsp* Completar(const char* texto) {
    Oracion(texto);
    EXPECT_TRUE(PalabraPuedeSerCategoria(dic_->Contexto(), e_, 0, 'J', 0)) << texto;
    TNodoPropio verbo(e_, CrearNodoVerbo(e_, 0, e_->LecturaSeleccionada, 0));
    verbo.get()->PersonaVerbo = 1;
    TContextoDeClausula c;
    c.Contexto = dic_->Contexto();
    c.Estado = e_;
    c.TipoDeClausula = 4;
    c.Verbo = verbo.get();
    TNodoEsp* grupo = nullptr;
    if (!CompletarClausulaTipo4(c, 1, grupo)) {
      LiberarListaDeNodos(e_, grupo);
      grupo = nullptr;
    }
    return grupo;
  }
};

TEST_F(ClausulaTipo4, ATransitiveVerbTakesASecondPronounPhrase) {
  const struct {
    const char* Texto;
    Hijos Esperados;
    int32_t Fin;
  } casos[] = {
      {"Pongo el libro la mesa el perro",
       {{nodo::kFrasePronominal, 1}, {nodo::kFrasePronominal, 3}, {nodo::kFraseNominal, 5}},
       7},
      {"Pongo el libro la mesa", {{nodo::kFrasePronominal, 1}, {nodo::kFraseNominal, 3}}, 5},
      {"Soy el libro la mesa el perro", {{nodo::kFrasePronominal, 1}, {nodo::kFraseNominal, 3}}, 5},
  };
  for (const auto& c : casos) {
    TNodoPropio grupo(e_, Completar(c.Texto));
    ASSERT_NE(grupo.get(), nullptr) << c.Texto;
    EXPECT_EQ(HijosDe(grupo.get()), c.Esperados) << c.Texto << ": " << Volcado(grupo.get());
    EXPECT_EQ(grupo.get()->UltimaPalabra, c.Fin) << c.Texto;
  }
}

// The type-4 rule's hand-over over a remembered phrase that holds the
// type-2 infinitive clause "comer <phrase>" (words 4 to 6) and the phrase
// found after it (word 7 on): the found phrase takes the infinitive's
// pronoun phrase when that one names a more person-like head, and a noun
// phrase read where the old one began is to be appended instead.
TEST_F(ClausulaTipo4, AMorePersonalSubordinatePhraseGivesWayToTheFoundPhrase) {
  const struct {
    const char* Texto;
    bool Cambia;
  } casos[] = {
      {"Veo el deseo de comer el ni\xf1o la manzana", true},
      {"Veo el deseo de comer la manzana el ni\xf1o", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Texto);
    Oracion(c.Texto);
    ASSERT_TRUE(PalabraPuedeSerCategoria(dic_->Contexto(), e_, 0, 'J', 0));
    TNodoPropio verbo(e_, CrearNodoVerbo(e_, 0, e_->LecturaSeleccionada, 0));
    TContextoDeClausula contexto;
    contexto.Contexto = dic_->Contexto();
    contexto.Estado = e_;
    contexto.TipoDeClausula = 4;
    contexto.Verbo = verbo.get();
    TNodoPropio recordada(e_, FraseNominal(4));
    ASSERT_NE(recordada.get(), nullptr);
    TNodoEsp* subordinada = Primero(recordada.get(), nodo::kClausulaInfinitiva);
    ASSERT_NE(subordinada, nullptr) << Volcado(recordada.get());
    ASSERT_EQ(subordinada->TipoDePatron, 2) << Volcado(recordada.get());
    TNodoPropio encontrada(e_, FraseNominal(7));
    ASSERT_NE(encontrada.get(), nullptr);
    TNodoEsp* frase = encontrada.get();
    TReglaDeClausula regla(contexto, 7);
    TNodoPropio nueva(e_, FraseMasPersonalDeSubordinada(regla, recordada.get(), frase));
    SCOPED_TRACE(Volcado(recordada.get()));
    if (!c.Cambia) {
      EXPECT_EQ(nueva.get(), nullptr);
      EXPECT_EQ(Primero(subordinada, nodo::kFrasePronominal)->PrimeraPalabra, 5);
      continue;
    }
    encontrada.Soltar();  // now a child of the subordinate clause
    ASSERT_NE(nueva.get(), nullptr);
    EXPECT_EQ(nueva.get()->Tipo, nodo::kFraseNominal);
    EXPECT_EQ(nueva.get()->PrimeraPalabra, 5);
    EXPECT_EQ(Primero(subordinada, nodo::kFrasePronominal), frase);
    EXPECT_EQ(frase->PrimeraPalabra, 7);
    EXPECT_EQ(Contar(subordinada, nodo::kFrasePronominal), 1);
  }
}

// The personality scores: a person-admitting pronoun 100, a thing 45;
// "grupo" 100 whatever its subcategory; nouns by subcategory; an article
// reading 60 for "lo"; a phrase without a head 255, which never compares
// as more person-like.
TEST(PersonalidadDeNucleos, ScoresAndComparison) {
  prueba::OracionEspanolaDePrueba o;
  o.Palabra("grupo", {{.Letra = 'H', .Subcategoria = 2, .Espanol = "grupo"}});
  o.Palabra("hombre", {{.Letra = 'H', .Subcategoria = 8, .Espanol = "hombre"}});
  o.Palabra("mesa", {{.Letra = 'H', .Subcategoria = 1, .Espanol = "mesa"}});
  o.Palabra("idea", {{.Letra = 'H', .Subcategoria = 2, .Espanol = "idea"}});
  o.Palabra("perro", {{.Letra = 'H', .Subcategoria = 6, .Espanol = "perro"}});
  o.Palabra("lo", {{.Letra = 'I', .Subcategoria = 1, .Espanol = "lo"}});
  TRegGlobalEsp* e = o.Estado();
  EXPECT_EQ(PersonalidadDeSustantivo(e, 0, 0), 100);
  EXPECT_EQ(PersonalidadDeSustantivo(e, 1, 0), 100);
  EXPECT_EQ(PersonalidadDeSustantivo(e, 2, 0), 50);
  EXPECT_EQ(PersonalidadDeSustantivo(e, 3, 0), 10);
  EXPECT_EQ(PersonalidadDeSustantivo(e, 4, 0), 90);
  EXPECT_EQ(PersonalidadDeSustantivo(e, 5, 0), 60);
  EXPECT_EQ(PersonalidadDeSustantivo(e, 9, 0), 255);

  auto frase = [&](int32_t w) {
    TNodoEsp* f = CrearNodo(e, nodo::kFraseNominal, 0);
    TNodoEsp* g = CrearNodo(e, nodo::kGrupoNominal, 0);
    AgregarHijo(g, CrearHojaDePalabra(e, nodo::kSustantivo, w, 0));
    AgregarHijo(f, g);
    return f;
  };
  TNodoPropio hombre(e, frase(1));
  TNodoPropio mesa(e, frase(2));
  TNodoPropio vacia(e, CrearNodo(e, nodo::kFraseNominal, 0));
  int32_t iguales = 0;
  EXPECT_TRUE(CompararPersonalidadDeNucleos(e, hombre.get(), mesa.get(), iguales));
  EXPECT_EQ(iguales, 0);
  EXPECT_FALSE(CompararPersonalidadDeNucleos(e, mesa.get(), hombre.get(), iguales));
  EXPECT_FALSE(CompararPersonalidadDeNucleos(e, hombre.get(), hombre.get(), iguales));
  EXPECT_EQ(iguales, 1);
  EXPECT_FALSE(CompararPersonalidadDeNucleos(e, vacia.get(), mesa.get(), iguales));
}

// A relative-word result and a "que" result over the same words: the
// relative one wins with a reflexive verb in a clause of type 26, with a
// reference word only its verb has (third person with one clitic, a thing
// as head), and, when both end at the same word, with a multi-word verb
// against a single-word one, also after a person as head when the
// relative clause has no noun phrase for the combination test.
TEST(RelativaOQue, TheRelativeWordResultWinsOnlyWhereTheRulesSay) {
  prueba::OracionEspanolaDePrueba o;
  o.Palabra("hombre", {{.Letra = 'H', .Subcategoria = 8, .Espanol = "hombre"}});
  o.Palabra("que", {{.Letra = 'B', .Subcategoria = 2, .Espanol = "que"}});
  auto verbo = [](uint8_t persona, std::function<void(TLecturaEsp&)> f) {
    return prueba::LecturaDePrueba{.Letra = 'J', .Subcategoria = 1, .Espanol = "echar", .Tiempo = 1,
                                   .Persona = persona, .Ajustar = std::move(f)};
  };
  enum : uint8_t { kSimple, kMultipalabra, kReflexivo, kCliticoMultipalabra, kClitico };
  o.Palabra("echo", {verbo(1, nullptr), verbo(1, [](TLecturaEsp& l) { l.LongitudDeExpresion = 1; }),
                     verbo(1, [](TLecturaEsp& l) { l.EsPronominal = 1; }),
                     verbo(3, [](TLecturaEsp& l) { l.Clitico1 = 3; l.LongitudDeExpresion = 1; }),
                     verbo(3, [](TLecturaEsp& l) { l.Clitico1 = 3; })});
  o.Palabra("hoy", {{.Letra = 'C', .Subcategoria = 1, .Espanol = "hoy"}});
  TRegGlobalEsp* e = o.Estado();
  auto resultado = [&](uint8_t tipo, uint8_t lectura, int32_t fin, int32_t referencia) {
    TNodoEsp* v = CrearNodoVerbo(e, 2, lectura, 0);
    v->PalabraReferencia = referencia;
    TNodoEsp* c = CrearNodo(e, nodo::kClausula, 0);
    c->TipoDePatron = tipo;
    c->PrimeraPalabra = 2;
    AgregarHijo(c, v);
    c->UltimaPalabra = fin;
    TNodoEsp* r = CrearNodo(e, nodo::kClausulaRelativa, 0);
    AgregarHijo(r, CrearHojaDePalabra(e, nodo::kConjuncion, 1, 0));
    AgregarHijo(r, c);
    r->PrimeraPalabra = 1;
    r->UltimaPalabra = fin;
    return r;
  };
  struct Lado {
    uint8_t Tipo, Lectura;
    int32_t Fin = 3, Referencia = -1;
  };
  struct Caso {
    const char* Que;
    Lado R, K;
    uint8_t CabezaQue;  // semantic type of the "que" result's head
    bool GanaRelativa;
  } casos[] = {
      {"multi-word against single-word verb", {9, kMultipalabra}, {9, kSimple}, 3, true},
      {"two single-word verbs", {9, kSimple}, {9, kSimple}, 3, false},
      {"the relative clause ends later", {9, kMultipalabra, 4}, {9, kSimple}, 3, false},
      {"type 26 with a reflexive verb", {26, kReflexivo}, {9, kSimple}, 1, true},
      {"type 26 without one", {26, kSimple}, {9, kSimple}, 1, false},
      {"clitic verb, person head, no noun phrase to test", {9, kCliticoMultipalabra}, {9, kSimple}, 3, true},
      {"clitic verb, thing head, reference word only in R", {9, kClitico, 3, 3}, {9, kSimple}, 1, true},
      {"clitic verb, thing head, reference word only in K", {9, kClitico}, {9, kSimple, 3, 3}, 1, false},
  };
  for (const Caso& c : casos) {
    TNodoPropio cabeza(e, CrearHojaDePalabra(e, nodo::kSustantivo, 0, 0));
    cabeza.get()->TipoSemantico = c.CabezaQue;
    TNodoPropio relativa(e, resultado(c.R.Tipo, c.R.Lectura, c.R.Fin, c.R.Referencia));
    TNodoPropio conQue(e, resultado(c.K.Tipo, c.K.Lectura, c.K.Fin, c.K.Referencia));
    EXPECT_EQ(PrefiereRelativaAQue(nullptr, e, relativa.get(), cabeza.get(), conQue.get(), cabeza.get()),
              c.GanaRelativa)
        << c.Que;
  }
}

}  // namespace
// After a personal "a" that the phrase's caller read, the "que" rule is
// asked against the phrase (flag m clear), never against its noun group as
// if it were a prepositional phrase's (flag m set).
TEST_F(RelativasConQue, AfterAPersonalAOnlyThePhraseHeadsTheQueClause) {
  Oracion("Vi a una mujer que vino.");
  TNodoPropio frase(e_, FraseNominal(1));
  ASSERT_NE(frase.get(), nullptr);
  std::vector<int> m;
  for (int32_t p = 0; p < 8; ++p) {
    const TPosicionMemo* item = BuscarEntradaDeMemoPorPosicion(e_->Memos[6], p);
    for (const TEntradaMemo* x = item == nullptr ? nullptr : item->Entradas; x != nullptr; x = x->Siguiente) {
      m.push_back(p * 10 + x->Firma->Bytes[2]);
    }
  }
  EXPECT_EQ(m, std::vector<int>{40}) << Volcado(frase.get());
}

// A "que" clause that agrees with the phrase, not with the noun of the
// determined prepositional phrase before it, goes into the phrase; so after
// a personal "a" the caller read.
TEST_F(RelativasConQue, AClauseHeadedByThePhraseGoesIntoThePhrase) {
  for (const char* t : {"Vi las fotos de la casa que me gustan.", "Conozco a los hijos de la mujer que vinieron."}) {
    SCOPED_TRACE(t);
    Oracion(t);
    TNodoPropio frase(e_, FraseNominal(1));
    ASSERT_NE(frase.get(), nullptr);
    const TNodoEsp* relativa = Primero(frase.get(), nodo::kClausulaRelativa);
    ASSERT_NE(relativa, nullptr) << Volcado(frase.get());
    EXPECT_EQ(relativa->Padre, frase.get()) << Volcado(frase.get());
  }
}

// ---- The choice between the two candidate lists on hand-built readings ----

// The fake builder: which types it builds in each list and with which verb
// reading of word 1.
struct ConstructorDeRelativas {
  std::vector<std::pair<uint8_t, uint8_t>> Uno;   // type, verb reading: relative word as subject
  std::vector<std::pair<uint8_t, uint8_t>> Cero;  // as object or complement
};
ConstructorDeRelativas relativas;

bool ConstruirRelativaFalsa(const TArgumentosDeClausula& a, uint8_t, uint8_t tipo, TNodoEsp*& clausula) {
  for (const auto& [t, lectura] : a.ModoRelativo != 0 ? relativas.Cero : relativas.Uno) {
    if (t != tipo) continue;
    clausula = CrearNodo(a.Estado, nodo::kClausula, 0);
    clausula->TipoDePatron = tipo;
    clausula->PrimeraPalabra = a.Posicion;
    clausula->UltimaPalabra = a.Posicion + 1;
    AgregarHijo(clausula, prueba::Hoja(a.Estado, nodo::kVerbo, a.Posicion, lectura));
    return true;
  }
  return false;
}

// Neither list-0 candidate has a subject or an object: a subject reading of
// types 1-4 is enough, whatever the clitics of the last subject reading.
TEST(RelativaConQueElegida, WithoutSubjectOrObjectReadingsATypeOneToFourCandidateSucceeds) {
  prueba::OracionEspanolaDePrueba o;
  o.Palabra("que", {{.Letra = 'B', .Subcategoria = 2, .Espanol = "que"}});
  o.Palabra("come", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "comer", .Tiempo = 1, .Persona = 3},
                     {.Letra = 'J', .Subcategoria = 1, .Espanol = "comer", .Tiempo = 1, .Persona = 1,
                      .Ajustar = [](TLecturaEsp& l) { l.Clitico1 = 1; }}});
  o.Palabra(".", {{.Letra = 'E', .Espanol = "."}});
  TServiciosDelAnalizador servicios = ServiciosPorDefecto();
  servicios.ConstruirClausulaDeTipo = ConstruirRelativaFalsa;
  servicios.PreferirCandidatoDeClausula = [](TArchivosDiccionario*, TRegGlobalEsp*, TNodoEsp*, uint8_t, TNodoEsp*) {
    return false;
  };
  o.Estado()->Servicios = &servicios;
  struct Caso {
    const char* nombre;
    ConstructorDeRelativas construye;
    int32_t tipo;  // of the clause taken; 0: failure
  };
  const Caso casos[] = {
      {"type 2 beside a reflexive type 14", {{{2, 0}, {14, 1}}, {{8, 0}}}, 2},
      {"the reflexive type 14 alone", {{{14, 1}}, {{8, 0}}}, 0},
      {"no reflexive clitic on the last", {{{14, 0}}, {{8, 0}}}, 14},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    relativas = c.construye;
    CrearTablasDeMemo(o.Estado());
    TArgumentosDeRelativaConQue q;
    TNodoEsp* n = nullptr;
    EXPECT_EQ(ReconocerClausulaRelativaConQue(nullptr, o.Estado(), 0, q, n), c.tipo != 0);
    TNodoEsp* clausula = n == nullptr ? nullptr : BuscarUltimoHijo(n);
    EXPECT_EQ(clausula == nullptr ? 0 : clausula->TipoDePatron, c.tipo);
    LiberarListaDeNodos(o.Estado(), n);
    LiberarTablasDeMemo(o.Estado());
  }
}

}  // namespace parlino

