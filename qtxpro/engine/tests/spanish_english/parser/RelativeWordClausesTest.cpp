// Relative-word clauses and attached constructions over the bundled
// dictionary: the leaves an opening leaves before the clause, the memo of
// the relative clause, the linking words and incidental constructions that
// are refused; and "cualquiera que" / "cualquier cosa que" read as one word.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/RelativeClauseWithAntecedent.h"
#include "qtxpro/engine/spanish_english/parser/RelativeWordClauses.h"
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/tests/spanish_english/lexical/BundledLexicalFixture.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using Hijos = std::vector<std::pair<uint8_t, int32_t>>;  // kind, first word

Hijos HijosDe(const TNodoEsp* n) {
  Hijos v;
  for (const TNodoEsp* h = n->PrimerHijo; h != nullptr; h = h->Siguiente) v.emplace_back(h->Tipo, h->PrimeraPalabra);
  return v;
}

class Relativas : public prueba::PasadaLexicaEspanola {
 protected:
  void Oracion(const char* texto) {
    if (e_ != nullptr) LiberarTablasDeMemo(e_);
    Analizar(texto);
    CrearTablasDeMemo(e_);
  }
  // A noun group of one noun or pronoun word: the antecedent.
  TNodoEsp* Antecedente(int32_t w) {
    int32_t r = 0;
    while (r < ObtenerNumeroDeLecturas(e_, w) && LecturaDePalabra(e_, w, r)->ParteDeOracion != PartOfSpeech::Noun &&
           LecturaDePalabra(e_, w, r)->ParteDeOracion != PartOfSpeech::Pronoun) {
      ++r;
    }
    TNodoEsp* g = CrearNodo(e_, nodo::kGrupoNominal, 0);
    g->PrimeraPalabra = w;
    g->UltimaPalabra = w + 1;
    AgregarHijo(g, CrearHojaDePalabra(e_, nodo::kSustantivo, w, static_cast<uint8_t>(r)));
    g->Persona = 3;
    return g;
  }
  bool Relativa(int32_t p, uint8_t requerida, int32_t antecedente, TNodoEsp*& n) {
    TNodoPropio a(e_, Antecedente(antecedente));
    return ReconocerClausulaRelativa(dic_->Contexto(), e_, p, requerida, 1, 0, n, nullptr, 255, -1, nullptr, a.get());
  }
  void TearDown() override {
    if (e_ != nullptr) LiberarTablasDeMemo(e_);
    prueba::PasadaLexicaEspanola::TearDown();
  }
};

// The opening's own words become leaves before the clause: a hidden
// preposition and article and the relative ("en la que vivo"); an
// opening whose clause does not fit gives nothing.
TEST_F(Relativas, TheOpeningLeavesComeBeforeTheClause) {
  Oracion("La casa en la que vivo es grande.");
  TNodoEsp* n = nullptr;
  ASSERT_TRUE(Relativa(1, 1, 0, n));
  EXPECT_EQ(n->Tipo, nodo::kClausulaRelativa);
  EXPECT_EQ(HijosDe(n), (Hijos{{nodo::kPreposicion, 1}, {nodo::kArticulo, 2}, {nodo::kConjuncion, 3}, {nodo::kClausula, 4}}));
  EXPECT_EQ(n->PrimerHijo->Oculto, 1);
  EXPECT_EQ(n->PrimerHijo->Siguiente->Oculto, 1);
  EXPECT_EQ(n->PrimerHijo->Siguiente->Siguiente->Oculto, 0);
  EXPECT_EQ(n->UltimaPalabra, 5);
  const TNodoEsp* verbo = n->PrimerHijo->Siguiente->Siguiente->Siguiente->PrimerHijo;
  ASSERT_NE(verbo, nullptr);
  EXPECT_EQ(verbo->PalabraCompanera, 1);  // "in" goes with the verb: "that I live in"
  LiberarListaDeNodos(e_, n);

  EXPECT_FALSE(Relativa(3, 1, 0, n));  // "que" before "vivo es grande" with the antecedent as object
  EXPECT_EQ(n, nullptr);
}

// A preposition and "quien", whose relative reading is a conjunction of
// the bundled dictionary: a hidden preposition, the relative word, then the
// clause, whose verb takes the preposition ("who I speak with").
TEST_F(Relativas, APrepositionAndQuienOpenTheClause) {
  Oracion("La mujer con quien hablo es mi madre.");
  TNodoEsp* n = nullptr;
  ASSERT_TRUE(Relativa(2, 1, 1, n));
  EXPECT_EQ(HijosDe(n), (Hijos{{nodo::kPreposicion, 2}, {nodo::kConjuncion, 3}, {nodo::kClausula, 4}}));
  EXPECT_EQ(n->PrimerHijo->Oculto, 1);
  EXPECT_EQ(n->UltimaPalabra, 5);
  LiberarListaDeNodos(e_, n);
}

// A relative clause takes a subjunctive that agrees with its antecedent
// only where the word has no indicative reading: "diste" is "dar" said to
// "t\xfa" (the book being its object), not "distar" with the book as
// subject; "venga" has none, and its subjunctive stays.
TEST_F(Relativas, AnIndicativeReadingOfTheVerbWordComesBeforeASubjunctive) {
  const struct {
    const char* Oracion;
    const char* Verbo;
    uint8_t Tiempo;
  } casos[] = {
      {"El libro que me diste es rojo.", "dar", 3},
      {"El hombre que venga hoy es mi padre.", "venir", 6},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Oracion);
    Oracion(c.Oracion);
    TNodoEsp* n = nullptr;
    ASSERT_TRUE(Relativa(2, 1, 1, n));
    TNodoPropio propia(e_, n);
    const TNodoEsp* verbo = BuscarVerboDeClausula(PrimeroDeTipo(n->PrimerHijo, nodo::kClausula));
    ASSERT_NE(verbo, nullptr);
    EXPECT_EQ(std::string(LecturaDePalabra(e_, verbo->PrimeraPalabra, verbo->LecturaElegida)->FormaEspanola.Data),
              c.Verbo);
    EXPECT_EQ(ObtenerTiempoDeNodo(e_, verbo), c.Tiempo);
  }
}

// With the relative word required and none there, nothing is remembered;
// any other call is, failure included, and the same call is answered from
// the memo.
TEST_F(Relativas, TheRelativeClauseIsRememberedFailureIncluded) {
  Oracion("La casa en la que vivo es grande.");
  TNodoEsp* n = nullptr;
  // "grande": no relative word, and no clause opens there.
  EXPECT_FALSE(Relativa(6, 1, 0, n));
  EXPECT_EQ(BuscarEntradaDeMemoPorPosicion(e_->Memos[8], 6), nullptr);
  EXPECT_FALSE(Relativa(6, 0, 0, n));
  EXPECT_NE(BuscarEntradaDeMemoPorPosicion(e_->Memos[8], 6), nullptr);
  ASSERT_TRUE(Relativa(1, 1, 0, n));
  const Hijos primera = HijosDe(n);
  LiberarListaDeNodos(e_, n);
  const TPosicionMemo* item = BuscarEntradaDeMemoPorPosicion(e_->Memos[8], 1);
  ASSERT_NE(item, nullptr);
  const TEntradaMemo* entrada = item->Entradas;
  ASSERT_TRUE(Relativa(1, 1, 0, n));
  EXPECT_EQ(HijosDe(n), primera);
  EXPECT_EQ(item->Entradas, entrada);  // no new entry: the memo answered
  LiberarListaDeNodos(e_, n);
}

// "pero" opens no linking-word construction, "porque" does; "con lo que"
// opens no incidental "que" clause; a construction after a comma stands
// between commas, and without the closing comma it is refused.
TEST_F(Relativas, LinkingWordsAndIncidentalConstructions) {
  Oracion("Juan vino pero Ana no vino porque llueve.");
  TNodoEsp* n = nullptr;
  EXPECT_FALSE(ReconocerConstruccionConNexo(dic_->Contexto(), e_, 2, 0, n, nullptr));
  EXPECT_EQ(n, nullptr);
  ASSERT_TRUE(ReconocerConstruccionConNexo(dic_->Contexto(), e_, 5, 0, n, nullptr));
  EXPECT_EQ(n->Tipo, nodo::kConstruccionConNexo);
  EXPECT_EQ(HijosDe(n), (Hijos{{nodo::kConjuncion, 5}, {nodo::kClausula, 6}}));
  EXPECT_EQ(n->UltimaPalabra, 7);
  LiberarListaDeNodos(e_, n);

  bool conQue = true;
  Oracion("Es todo con lo que cuento.");
  int32_t p = 2;
  if (ReconocerInciso(dic_->Contexto(), e_, p, true, 0, nullptr, conQue, n)) {
    EXPECT_NE(n->PrimerHijo->Tipo, nodo::kConjuncion);
    LiberarListaDeNodos(e_, n);
  }
  EXPECT_FALSE(conQue);

  Oracion("Juan, porque llueve, vino.");
  p = 1;
  ASSERT_TRUE(ReconocerInciso(dic_->Contexto(), e_, p, false, 0, nullptr, conQue, n));
  EXPECT_EQ(HijosDe(n), (Hijos{{nodo::kComa, 1}, {nodo::kConstruccionConNexo, 2}, {nodo::kComa, 4}}));
  EXPECT_EQ(p, 5);
  LiberarListaDeNodos(e_, n);

  Oracion("Juan, porque llueve vino.");
  p = 1;
  EXPECT_FALSE(ReconocerInciso(dic_->Contexto(), e_, p, false, 0, nullptr, conQue, n));
  EXPECT_EQ(p, 1);
}

// Between commas after a noun, "como" with no subject of its own is the
// preposition of what it compares ("such as"), not the present of "comer":
// "Algunos animales, como los elefantes, se acercan." said "I eat the
// elephants". A clause with its own verb after "como" stays a clause.
TEST_F(Relativas, ComoBetweenCommasComparesRatherThanEats) {
  Oracion("Algunos animales, como los elefantes, se acercan.");
  TNodoEsp* n = nullptr;
  bool conQue = false;
  int32_t p = 2;
  ASSERT_TRUE(ReconocerInciso(dic_->Contexto(), e_, p, false, 0, nullptr, conQue, n));
  EXPECT_EQ(HijosDe(n), (Hijos{{nodo::kComa, 2}, {nodo::kFrasePreposicional, 3}, {nodo::kComa, 6}}));
  EXPECT_EQ(p, 7);
  LiberarListaDeNodos(e_, n);

  Oracion("Los ni\xF1os, como dije, son felices.");
  p = 2;
  ASSERT_TRUE(ReconocerInciso(dic_->Contexto(), e_, p, false, 0, nullptr, conQue, n));
  EXPECT_NE(HijosDe(n)[1].first, nodo::kFrasePreposicional);
  LiberarListaDeNodos(e_, n);
}

// A consecutive "luego" links only to a clause before it: after one it opens
// the construction; opening the sentence or after "y" it is left to its
// adverb reading; a consecutive linking word that is no adverb ("así
// que") opens it there too.
TEST_F(Relativas, ConsecutiveLuegoNeedsAClauseBeforeIt) {
  struct Caso {
    const char* oracion;
    int32_t posicion;
    bool construccion;
  };
  for (const Caso& c : {Caso{"Pienso luego existo.", 1, true}, Caso{"Luego se fue.", 0, false},
                        Caso{"Comi\xf3 y luego se fue.", 2, false},
                        Caso{"As\xed que se fue.", 0, true}}) {
    SCOPED_TRACE(c.oracion);
    Oracion(c.oracion);
    TNodoEsp* n = nullptr;
    EXPECT_EQ(ReconocerConstruccionConNexo(dic_->Contexto(), e_, c.posicion, 0, n, nullptr), c.construccion);
    EXPECT_EQ(n != nullptr, c.construccion);
    LiberarListaDeNodos(e_, n);
  }
}

// A second relative clause after a coordinator, with the head as its
// antecedent: "que Ana ley\xf3" has its own subject, so the head becomes the
// object of its verb; the relative word is a leaf before the clause.
TEST_F(Relativas, TheHeadIsTheObjectOfARelativeClauseWithItsOwnSubject) {
  Oracion("El libro que Juan compr\xf3 y que Ana ley\xf3 es rojo.");
  TNodoPropio cabeza(e_, Antecedente(1));
  TNodoEsp* n = nullptr;
  ASSERT_TRUE(ReconocerContinuacionDeRelativa(dic_->Contexto(), e_, 6, 1, n, -1, 255, cabeza.get(), nullptr));
  TNodoPropio propia(e_, n);
  EXPECT_EQ(n->Tipo, nodo::kClausulaRelativa);
  EXPECT_EQ(HijosDe(n), (Hijos{{nodo::kConjuncion, 6}, {nodo::kClausula, 7}}));
  EXPECT_EQ(n->PrimerHijo->MarcaDeVerbo, 1);
  EXPECT_EQ(n->UltimaPalabra, 9);
  const TNodoEsp* verbo = BuscarVerboDeClausula(n->PrimerHijo->Siguiente);
  ASSERT_NE(verbo, nullptr);
  ASSERT_NE(verbo->ObjetoAntecedente, nullptr);
  EXPECT_EQ(verbo->ObjetoAntecedente->PrimeraPalabra, 1);
  EXPECT_TRUE(n->PrimerHijo->Siguiente->TipoDePatron == 9 || n->PrimerHijo->Siguiente->TipoDePatron == 5)
      << int(n->PrimerHijo->Siguiente->TipoDePatron);
}

// The relative clause with antecedent called directly. With a companion
// word and no relative word (mode N) the verb takes the companion word and
// the clause "that"; each pattern group leaves its own marks. The same words
// under the caller's flag H (mode K) hand the builder no companion word, so
// the subject-verb patterns do not fit there.
TEST_F(Relativas, ACompanionWordWithoutARelativeWordMarksTheClauseByItsPatternGroup) {
  struct Caso {
    const char* texto;
    bool h;
    bool reconoce;
    uint8_t patron, marca, propio;
    int32_t ultima;
  };
  for (const Caso& c : {Caso{"La mesa en que Juan pone el libro.", false, true, 1, 0, 0, 8},
                        Caso{"La mesa en que Juan come.", false, true, 13, 0, 0, 6},
                        Caso{"La mesa en que pongo el libro.", false, true, 2, 2, 1, 7},
                        Caso{"La mesa en que como.", false, true, 14, 1, 1, 5},
                        Caso{"La mesa en que Juan pone el libro.", true, false, 0, 0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.texto << " H=" << c.h);
    Oracion(c.texto);
    TNodoPropio a(e_, Antecedente(1));
    TRelativaConAntecedente arg;
    arg.Nivel = 1;
    arg.H = c.h;
    arg.Antecedente = a.get();
    arg.Texto = "en";
    arg.Palabra = 2;
    arg.Lectura = 0;
    TNodoPropio n(e_);
    ASSERT_EQ(ReconocerRelativaConAntecedente(dic_->Contexto(), e_, 4, arg, n.ref()), c.reconoce);
    if (!c.reconoce) continue;
    EXPECT_EQ(n.get()->UltimaPalabra, c.ultima);
    const TNodoEsp* clausula = n.get()->PrimerHijo;
    ASSERT_EQ(HijosDe(n.get()), (Hijos{{nodo::kClausula, 4}}));
    EXPECT_EQ(clausula->TipoDePatron, c.patron);
    EXPECT_EQ(clausula->MarcaRelativa, c.marca);
    EXPECT_EQ(clausula->ConThat, 1);
    const TNodoEsp* verbo = BuscarVerboDeClausula(n.get()->PrimerHijo);
    ASSERT_NE(verbo, nullptr);
    EXPECT_EQ(verbo->PalabraCompanera, 2);
    EXPECT_EQ(verbo->SujetoPropio, c.propio);
  }
}

// Without a relative word after a comma, an imperative reading of the first
// word keeps the clause only when a coordinated relative clause follows
// (after any later conjunction, not only the first) and the governing verb
// is not a future before a present; without a governing verb the comma does
// not matter.
TEST_F(Relativas, AnImperativeAfterACommaNeedsACoordinatedRelativeClause) {
  struct Caso {
    const char* texto;
    bool rector;
    bool reconoce;
  };
  for (const Caso& c : {Caso{"Vi el libro, lee el texto.", false, true},
                        Caso{"Vi el libro, lee el texto.", true, false},
                        Caso{"Vi el libro, lee el texto y Juan compr\xf3.", true, true},
                        Caso{"Vi el libro, lee el texto y, y Juan compr\xf3.", true, true},
                        Caso{"Ver\xe9 el libro, lee el texto y Juan compr\xf3.", true, false}}) {
    SCOPED_TRACE(testing::Message() << c.texto << " V0=" << c.rector);
    Oracion(c.texto);
    TNodoPropio a(e_, Antecedente(2));
    TNodoPropio v0(e_, c.rector ? CrearHojaDePalabra(e_, nodo::kVerbo, 0, 0) : nullptr);
    TRelativaConAntecedente arg;
    arg.Nivel = 1;
    arg.Antecedente = a.get();
    arg.VerboRector = v0.get();
    TNodoPropio n(e_);
    ASSERT_EQ(ReconocerRelativaConAntecedente(dic_->Contexto(), e_, 4, arg, n.ref()), c.reconoce);
    if (!c.reconoce) continue;
    // "lee el texto": the text reads the book.
    EXPECT_EQ(n.get()->UltimaPalabra, 7);
    const TNodoEsp* verbo = BuscarVerboDeClausula(n.get()->PrimerHijo);
    ASSERT_NE(verbo, nullptr);
    ASSERT_NE(verbo->ObjetoAntecedente, nullptr);
    EXPECT_EQ(verbo->ObjetoAntecedente->PrimeraPalabra, 2);
  }
}

// A builder for a relative clause without a relative word after a companion
// word ("... en canta"): pattern 2 with the head as its subject, read with
// a classified pronominal verb (reading 1), and pattern 14 alone, read with
// a plain one (reading 0).
bool PatronesDeCanta(const TArgumentosDeClausula& a, uint8_t pasada, uint8_t tipo, TNodoEsp*& c) {
  c = nullptr;
  if (pasada != 0) return false;
  uint8_t lectura = 255;
  if (tipo == 2 && a.Antecedente != nullptr && a.TextoDeComplemento == nullptr) lectura = 1;
  if (tipo == 14 && a.Antecedente == nullptr) lectura = 0;
  if (lectura == 255) return false;
  c = CrearNodo(a.Estado, nodo::kClausula, 0);
  c->TipoDePatron = tipo;
  c->PrimeraPalabra = a.Posicion;
  c->UltimaPalabra = a.Posicion + 1;
  AgregarHijo(c, CrearNodoVerbo(a.Estado, a.Posicion, lectura, 0));
  return true;
}

// With a companion word and no relative word, a clause of pattern 14 alone
// makes the head-as-subject clause (pattern 2, marked) go before the
// classified pronominal verbs are weighed, so the plain pattern 14 is kept
// although the other's verb is a classified pronominal one.
TEST(RelativaConAntecedente, ModeNDropsTheHeadAsSubjectBeforeWeighingPronominalVerbs) {
  prueba::OracionEspanolaDePrueba o;
  TServiciosDelAnalizador servicios = ServiciosPorDefecto();
  servicios.ConstruirClausulaDeTipo = PatronesDeCanta;
  o.Estado()->Servicios = &servicios;
  o.Palabra("canta", {{.Letra = 'J', .Espanol = "cantar", .Tiempo = 1, .Persona = 3},
                      {.Letra = 'J', .Espanol = "cantarse", .Tiempo = 1, .Persona = 3, .Ajustar = [](TLecturaEsp& l) {
                         l.SePronominal = 1;
                         l.SegundoRasgo = 3;
                       }}});
  TNodoPropio antecedente(o.Estado(), CrearNodo(o.Estado(), nodo::kGrupoNominal, 0));
  TRelativaConAntecedente arg;
  arg.Nivel = 1;
  arg.Antecedente = antecedente.get();
  arg.Texto = "en";
  arg.Palabra = 5;
  arg.Lectura = 0;
  TNodoPropio n(o.Estado());
  ASSERT_TRUE(ReconocerRelativaConAntecedente(nullptr, o.Estado(), 0, arg, n.ref()));
  ASSERT_NE(n.get()->PrimerHijo, nullptr);
  EXPECT_EQ(n.get()->PrimerHijo->TipoDePatron, 14);
  EXPECT_EQ(n.get()->PrimerHijo->MarcaRelativa, 1);
}

TEST(CualquieraQue, PersonGenderAndTypeOfEachForm) {
  struct Caso {
    const char* forma;
    bool es;
    uint8_t persona, genero, tipo;
  };
  for (const Caso& c : {Caso{"cualquier cosa que", true, 3, 2, 1}, Caso{"cualquiera que", true, 3, 0, 5},
                        Caso{"que", false, 0, 0, 0}}) {
    prueba::OracionEspanolaDePrueba o;
    o.Palabra(c.forma, {{.Letra = 'F', .Espanol = c.forma}});
    TRegGlobalEsp* e = o.Estado();
    EXPECT_EQ(EsCualquieraQue(e, 0, 0), c.es) << c.forma;
    TNodoEsp* g = CrearGrupoCualquieraQue(e, 0, 0);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Tipo, nodo::kGrupoNominal);
    ASSERT_NE(g->PrimerHijo, nullptr);
    EXPECT_EQ(g->PrimerHijo->Tipo, nodo::kSustantivo);
    EXPECT_EQ(g->Persona, c.persona) << c.forma;
    EXPECT_EQ(g->Genero, c.genero) << c.forma;
    EXPECT_EQ(g->TipoSemantico, c.tipo) << c.forma;
    LiberarListaDeNodos(e, g);
  }
}

}  // namespace
}  // namespace parlino
