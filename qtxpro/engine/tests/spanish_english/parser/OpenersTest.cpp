// The statement and question openers on hand-built sentences, with the
// clause builder and recognizer replaced by fakes that say which clause
// begins where.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "qtxpro/engine/core/CycleGuard.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/QuestionOpener.h"
#include "qtxpro/engine/spanish_english/parser/StatementOpener.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::LecturaDePrueba;
using prueba::TiposDeHijos;

// What the fake builder does.
struct Fake {
  uint8_t tipo = 0;     // the one pattern type it builds (0 none)
  std::vector<uint8_t> tipos;            // or these types
  std::vector<uint8_t> implicitos;       // the types it marks implicit
  std::map<uint8_t, uint8_t> lecturas;   // the verb reading of a type (else 0)
  bool lanzar = false;  // it runs into the cycle guard
  int pedidos = 0;
  // How the clause it built was asked for (the preset phrases are gone
  // once the opener returns: only what they were is kept).
  uint8_t modoRelativo = 0;
  uint8_t tiempo = 255;
  int32_t palabraRelativa = -1;
  std::string texto;
  bool conSujeto = false;
  bool conAntecedente = false;
  uint8_t antecedenteTipo = 0;
  uint8_t antecedentePersona = 0;
  uint8_t antecedenteSemantico = 0;
  int32_t posicion = -1;  // where the clause it built starts
  int32_t grupo = 0;      // words of the noun group the group recognizer finds (0 none)
  int32_t frase = 0;              // words of the noun phrase the phrase recognizer finds (0 none)
  uint8_t reconocida = 0;         // the type of the clause the recognizer finds on its own (0 none)
  uint8_t lecturaReconocida = 0;  // and its verb reading
  int32_t preposicional = 0;      // words of the prepositional phrase found at any position (0 none)
};
Fake g;

bool Contiene(const std::vector<uint8_t>& v, uint8_t x) { return std::find(v.begin(), v.end(), x) != v.end(); }

TNodoEsp* ClausulaDeUnVerbo(TRegGlobalEsp* e, int32_t p, uint8_t tipo) {
  TNodoEsp* c = CrearNodo(e, nodo::kClausula, 0);
  c->TipoDePatron = tipo;
  c->PrimeraPalabra = p;
  c->UltimaPalabra = p + 1;
  c->Implicito = Contiene(g.implicitos, tipo) ? 1 : 0;
  const auto l = g.lecturas.find(tipo);
  AgregarHijo(c, CrearNodoVerbo(e, p, l != g.lecturas.end() ? l->second : 0, 0));
  return c;
}

bool Constructor(const TArgumentosDeClausula& a, uint8_t, uint8_t tipo, TNodoEsp*& c) {
  ++g.pedidos;
  if (g.lanzar) throw ExcepcionDeCiclado();
  c = tipo == g.tipo || Contiene(g.tipos, tipo) ? ClausulaDeUnVerbo(a.Estado, a.Posicion, tipo) : nullptr;
  if (c != nullptr) {
    g.posicion = a.Posicion;
    g.modoRelativo = a.ModoRelativo;
    g.tiempo = a.TiempoPedido;
    g.palabraRelativa = a.PalabraRelativa;
    g.conSujeto = a.SujetoDeContexto != nullptr;
    g.conAntecedente = a.Antecedente != nullptr;
    if (a.Antecedente != nullptr) {
      g.antecedenteTipo = a.Antecedente->Tipo;
      g.antecedentePersona = a.Antecedente->Persona;
      g.antecedenteSemantico = a.Antecedente->TipoSemantico;
    }
    g.texto = a.TextoDeComplemento != nullptr ? a.TextoDeComplemento : "";
  }
  return c != nullptr;
}
// The clause the recognizer builds on its own at the position, if any.
bool ClausulaPropia(TArchivosDiccionario*, TRegGlobalEsp* e, int32_t p, int32_t, TNodoEsp*, TNodoEsp*& r) {
  r = nullptr;
  if (g.reconocida == 0) return false;
  r = CrearNodo(e, nodo::kClausula, 0);
  r->TipoDePatron = g.reconocida;
  r->PrimeraPalabra = p;
  r->UltimaPalabra = p + 1;
  AgregarHijo(r, CrearNodoVerbo(e, p, g.lecturaReconocida, 0));
  return true;
}
// A noun phrase of `g.frase` words at the position.
bool FraseNominal(TArchivosDiccionario*, TRegGlobalEsp* e, int32_t p, int32_t, uint8_t, TNodoEsp*,
                  TNodoEsp*& r) {
  r = nullptr;
  if (g.frase == 0) return false;
  r = CrearNodo(e, nodo::kFraseNominal, 0);
  r->PrimeraPalabra = p;
  r->UltimaPalabra = p + g.frase;
  return true;
}
// A prepositional phrase of `g.preposicional` words at the position.
bool FrasePreposicional(TArchivosDiccionario*, TRegGlobalEsp* e, int32_t p, TNodoEsp*, bool, int32_t,
                        TNodoEsp*& r) {
  r = nullptr;
  if (g.preposicional == 0) return false;
  r = CrearNodo(e, nodo::kFrasePreposicional, 0);
  r->PrimeraPalabra = p;
  r->UltimaPalabra = p + g.preposicional;
  AgregarHijo(r, CrearNodo(e, nodo::kPreposicion, 0));
  r->PrimerHijo->PrimeraPalabra = p;
  r->PrimerHijo->UltimaPalabra = p + g.preposicional - 1;
  return true;
}
// A noun group of `g.grupo` words at the position.
bool GrupoNominal(TArchivosDiccionario*, TRegGlobalEsp* e, int32_t p, int32_t, TNodoEsp*& r) {
  r = nullptr;
  if (g.grupo == 0) return false;
  r = CrearNodo(e, nodo::kGrupoNominal, 0);
  r->PrimeraPalabra = p;
  r->UltimaPalabra = p + g.grupo;
  return true;
}

class StatementOpener : public ::testing::Test {
 protected:
  void SetUp() override {
    g = Fake{};
    servicios_ = ServiciosPorDefecto();
    servicios_.ConstruirClausulaDeTipo = Constructor;
    servicios_.ReconocerClausula = ClausulaPropia;
    servicios_.ReconocerGrupoNominal = GrupoNominal;
    servicios_.ReconocerFraseNominal = FraseNominal;
    servicios_.ReconocerFrasePreposicional = FrasePreposicional;
    o_.Estado()->Servicios = &servicios_;
  }
  void TearDown() override { LiberarListaDeNodos(o_.Estado(), r_); }
  bool Apertura(int32_t p = 0) { return ReconocerApertura(nullptr, o_.Estado(), p, 0, nullptr, r_); }
  uint8_t Tiempo(int32_t w, int32_t r) { return ObtenerTiempoVerbalDeLectura(o_.Estado(), w, r); }

  // "nunca" and a present subjunctive read by two verbs.
  void NuncaVengas() {
    o_.Palabra("nunca", {{.Letra = 'C', .Subcategoria = 3}});
    const auto subjuntivo = [](const char* verbo) {
      return LecturaDePrueba{.Letra = 'J', .Espanol = verbo, .Tiempo = 6, .Persona = 2,
                             .Ajustar = [](TLecturaEsp& l) { l.Guardados.TiempoVerbal = 6; }};
    };
    o_.Palabra("vengas", {subjuntivo("venir"), subjuntivo("vengar")});
  }

  prueba::OracionEspanolaDePrueba o_;
  TServiciosDelAnalizador servicios_{};
  TNodoEsp* r_ = nullptr;
};

TEST_F(StatementOpener, InfinitiveWithoutPreposition) {
  TRegGlobalEsp* e = o_.Estado();
  auto clausula = [&](std::vector<uint8_t> hijosDeInfinitiva, bool enGrupo) {
    TNodoEsp* inf = CrearNodo(e, nodo::kClausulaInfinitiva, 0);
    for (uint8_t t : hijosDeInfinitiva) AgregarHijo(inf, CrearNodo(e, t, 0));
    TNodoEsp* c = CrearNodo(e, nodo::kClausula, 0);
    AgregarHijo(c, CrearNodo(e, nodo::kVerbo, 0));
    if (enGrupo) {
      TNodoEsp* grupo = CrearNodo(e, nodo::kGrupoDeComplementos, 0);
      AgregarHijo(grupo, inf);
      AgregarHijo(c, grupo);
    } else {
      AgregarHijo(c, inf);
    }
    return c;
  };
  struct Caso {
    std::vector<uint8_t> infinitiva;
    bool enGrupo;
    bool esperado;
  };
  const Caso casos[] = {
      {{nodo::kVerbo}, false, true},                           // "quiero comer"
      {{nodo::kVerbo}, true, true},                            // inside the complement group
      {{nodo::kPreposicion, nodo::kVerbo}, false, false},      // "empiezo a comer"
      {{nodo::kVerbo, nodo::kPreposicion}, true, false},       // any preposition child counts
  };
  for (const Caso& c : casos) {
    TNodoEsp* n = clausula(c.infinitiva, c.enGrupo);
    EXPECT_EQ(TieneInfinitivoSinPreposicion(n), c.esperado) << c.infinitiva.size() << c.enGrupo;
    LiberarListaDeNodos(e, n);
  }
  TNodoEsp* sinInfinitiva = CrearNodo(e, nodo::kClausula, 0);
  EXPECT_FALSE(TieneInfinitivoSinPreposicion(sinInfinitiva));
  sinInfinitiva->Tipo = nodo::kClausulaRelativa;
  EXPECT_FALSE(TieneInfinitivoSinPreposicion(sinInfinitiva)) << "no clause";
  LiberarListaDeNodos(e, sinInfinitiva);
  EXPECT_FALSE(TieneInfinitivoSinPreposicion(nullptr));
}

TEST_F(StatementOpener, NuncaWithASubjunctiveIsANegativeImperative) {
  NuncaVengas();
  g.tipo = 8;
  ASSERT_TRUE(Apertura());
  EXPECT_EQ(TiposDeHijos(r_), (std::vector<uint8_t>{nodo::kAdverbio, nodo::kClausula}));
  EXPECT_EQ(r_->UltimaPalabra, 2);
  EXPECT_EQ(Tiempo(1, 0), 9);
  EXPECT_EQ(Tiempo(1, 1), 9);
  EXPECT_EQ(g.tiempo, 9) << "the builder is asked for an imperative";
}

TEST_F(StatementOpener, AFailedNuncaPutsTheSubjunctivesBackOnEveryWayOut) {
  NuncaVengas();
  ASSERT_FALSE(Apertura()) << "no clause";
  EXPECT_EQ(r_, nullptr);
  EXPECT_GT(g.pedidos, 0);
  EXPECT_EQ(Tiempo(1, 0), 6);
  EXPECT_EQ(Tiempo(1, 1), 6);

  g.lanzar = true;
  EXPECT_THROW(Apertura(), ExcepcionDeCiclado);
  EXPECT_EQ(Tiempo(1, 0), 6);
  EXPECT_EQ(Tiempo(1, 1), 6);
}

TEST_F(StatementOpener, ASubjunctiveWithoutNuncaIsNoImperative) {
  o_.Palabra("vengas", {{.Letra = 'J', .Espanol = "venir", .Tiempo = 6, .Persona = 2}});
  g.tipo = 8;
  EXPECT_FALSE(Apertura());
  EXPECT_EQ(g.pedidos, 0);
}

TEST_F(StatementOpener, ANamedSubjectAndACommaBeforeAnImperative) {
  o_.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5}});
  o_.Palabra(",", {{.Letra = ','}});
  o_.Palabra("venga", {{.Letra = 'J', .Espanol = "venir", .Tiempo = 9, .Persona = 3}});
  g.tipo = 8;
  ASSERT_TRUE(Apertura());
  EXPECT_EQ(TiposDeHijos(r_), (std::vector<uint8_t>{nodo::kSustantivo, nodo::kComa, nodo::kClausula}));
  EXPECT_EQ(r_->UltimaPalabra, 3);
}

TEST_F(StatementOpener, AClauseOfAnotherPersonThanTheSubjectIsRefused) {
  o_.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5}});
  o_.Palabra(",", {{.Letra = ','}});
  o_.Palabra("ven", {{.Letra = 'J', .Espanol = "venir", .Tiempo = 9, .Persona = 2}});
  g.tipo = 8;
  // "Juan" asks for a third-person verb: the pattern-8 candidate is dropped in both passes.
  EXPECT_FALSE(Apertura());
  EXPECT_EQ(r_, nullptr);
}

// The choice among the kept candidates, first match wins: 17; 20 or 21; 26;
// 2 unless implicit beside a 14; 11 unless the 14 is pronominal; 14 unless
// the 8 is more usual; 8. The verb can only be an imperative, so the chosen
// clause is taken.
TEST_F(StatementOpener, TheChoiceAmongTheKeptCandidates) {
  const auto imperativo = [](uint8_t nivel, uint8_t sePronominal) {
    return LecturaDePrueba{.Letra = 'J', .Espanol = "venir", .Tiempo = 9, .Persona = 3,
                           .Ajustar = [=](TLecturaEsp& l) {
                             l.Nivel = nivel;
                             l.SePronominal = sePronominal;
                           }};
  };
  o_.Palabra("venga", {imperativo(1, 0), imperativo(1, 1), imperativo(3, 0)});
  struct Caso {
    const char* caso;
    std::vector<uint8_t> tipos;
    std::vector<uint8_t> implicitos;
    std::map<uint8_t, uint8_t> lecturas;
    uint8_t elegido;
  };
  const Caso casos[] = {
      {"17 first", {17, 20, 26, 2, 11, 14, 8}, {}, {}, 17},
      {"21 when 20 fails", {21, 26, 2}, {}, {}, 21},
      {"26 before 2", {26, 2}, {}, {}, 26},
      {"an implicit 2 gives way to 14", {2, 14}, {2}, {}, 14},
      {"an implicit 2 without a 14", {2, 11}, {2}, {}, 2},
      {"a pronominal 14 takes 11's place", {11, 14}, {}, {{14, 1}}, 14},
      {"11 before a plain 14", {11, 14}, {}, {}, 11},
      {"a more usual 8 takes 14's place", {14, 8}, {}, {{14, 2}}, 8},
      {"14 before an 8 as usual", {14, 8}, {}, {}, 14},
  };
  for (const Caso& c : casos) {
    g.tipos = c.tipos;
    g.implicitos = c.implicitos;
    g.lecturas = c.lecturas;
    LiberarListaDeNodos(o_.Estado(), r_);
    r_ = nullptr;
    ASSERT_TRUE(Apertura()) << c.caso;
    ASSERT_EQ(TiposDeHijos(r_), (std::vector<uint8_t>{nodo::kClausula})) << c.caso;
    EXPECT_EQ(r_->PrimerHijo->TipoDePatron, c.elegido) << c.caso;
  }
}

// With no subject, a verb word that can also be another tense: the person,
// the type, the clitics and the final "!" decide.
TEST_F(StatementOpener, AnImperativeThatCanBeAnotherTenseIsAcceptedByTheRules) {
  struct Caso {
    const char* caso;
    uint8_t persona;
    const char* verbo;
    uint8_t tipo;
    uint8_t cliticos;
    char signo;
    bool aceptado;
  };
  const Caso casos[] = {
      {"2nd person plural", 5, "venir", 2, 0, '.', true},
      {"1st person plural", 4, "venir", 2, 0, '.', true},
      {"1st person plural of ir", 4, "ir", 2, 0, '.', false},
      {"type 8", 3, "venir", 8, 0, '.', true},
      {"type 2", 3, "venir", 2, 0, '.', false},
      {"type 2 with clitics", 3, "venir", 2, 23, '.', true},
      {"type 2 before !", 3, "venir", 2, 0, '!', true},
  };
  for (const Caso& c : casos) {
    prueba::OracionEspanolaDePrueba o;
    o.Estado()->Servicios = &servicios_;
    o.Estado()->SignoFinal = c.signo;
    o.Palabra("v", {{.Letra = 'J', .Espanol = c.verbo, .Tiempo = 9, .Persona = c.persona,
                     .Ajustar = [&](TLecturaEsp& l) { l.Cliticos = c.cliticos; }},
                    {.Letra = 'J', .Espanol = c.verbo, .Tiempo = 1, .Persona = 3}});
    g = Fake{};
    g.tipo = c.tipo;
    TNodoEsp* r = nullptr;
    EXPECT_EQ(ReconocerApertura(nullptr, o.Estado(), 0, 0, nullptr, r), c.aceptado) << c.caso;
    LiberarListaDeNodos(o.Estado(), r);
  }
}

// "Por favor" before the verb, with or without a comma, or after the clause
// and a comma, makes a request of a verb that can also be a present: the
// clause a statement would refuse is taken.
TEST_F(StatementOpener, PorFavorMakesARequest) {
  struct Caso {
    std::vector<const char*> palabras;  // "v" the verb
    std::vector<uint8_t> hijos;         // none: refused
  };
  const Caso casos[] = {
      {{"por favor", ",", "v"}, {nodo::kAdverbio, nodo::kComa, nodo::kClausula}},
      {{"por favor", "v"}, {nodo::kAdverbio, nodo::kClausula}},
      {{"v", ",", "por favor"}, {nodo::kClausula}},
      {{"v", ",", "ya"}, {}},
  };
  for (const Caso& c : casos) {
    prueba::OracionEspanolaDePrueba o;
    o.Estado()->Servicios = &servicios_;
    std::string caso;
    for (const char* w : c.palabras) {
      caso += std::string(w) + " ";
      if (std::string(w) == "v") {
        o.Palabra("cierra", {{.Letra = 'J', .Espanol = "cerrar", .Tiempo = 9, .Persona = 2},
                             {.Letra = 'J', .Espanol = "cerrar", .Tiempo = 1, .Persona = 3}});
      } else if (std::string(w) == ",") {
        o.Palabra(",", {{.Letra = ','}});
      } else {
        o.Palabra(w, {{.Letra = 'C', .Subcategoria = 3, .Espanol = w}});
      }
    }
    g = Fake{};
    g.tipo = 2;
    TNodoEsp* r = nullptr;
    EXPECT_EQ(ReconocerApertura(nullptr, o.Estado(), 0, 0, nullptr, r), !c.hijos.empty()) << caso;
    if (r != nullptr) {
      EXPECT_EQ(TiposDeHijos(r), c.hijos) << caso;
    }
    LiberarListaDeNodos(o.Estado(), r);
  }
}

// An imperative that can be no other tense but another part of speech goes
// to the last test: a pronoun before a clause of its own is refused, a word
// that cannot be a noun is taken, a noun before a clause of its own or with
// a verb of usage level 2 is refused, and a noun that starts a noun phrase
// of two or more words is refused.
TEST_F(StatementOpener, AnImperativeThatCanBeAnotherWordTakesTheLastTest) {
  struct Caso {
    const char* caso;
    char letra;
    uint8_t nivel;
    uint8_t reconocida;
    int32_t frase;
    bool aceptado;
  };
  const Caso casos[] = {
      {"a pronoun before a clause", 'F', 1, 8, 0, false},
      {"a pronoun", 'F', 1, 0, 0, true},
      {"an adjective before a clause", 'A', 1, 8, 0, true},
      {"a noun before a clause", 'H', 1, 8, 0, false},
      {"a noun with a rare verb", 'H', 2, 0, 0, false},
      {"a noun opening a two-word phrase", 'H', 1, 0, 2, false},
      {"a noun opening a one-word phrase", 'H', 1, 0, 1, true},
      {"a noun and nothing else", 'H', 1, 0, 0, true},
  };
  for (const Caso& c : casos) {
    prueba::OracionEspanolaDePrueba o;
    o.Estado()->Servicios = &servicios_;
    const uint8_t nivel = c.nivel;
    o.Palabra("v", {{.Letra = 'J', .Espanol = "venir", .Tiempo = 9, .Persona = 3,
                     .Ajustar = [nivel](TLecturaEsp& l) { l.Nivel = nivel; }},
                    {.Letra = c.letra}});
    g = Fake{};
    g.tipo = 8;
    g.reconocida = c.reconocida;
    g.frase = c.frase;
    TNodoEsp* r = nullptr;
    EXPECT_EQ(ReconocerApertura(nullptr, o.Estado(), 0, 0, nullptr, r), c.aceptado) << c.caso;
    LiberarListaDeNodos(o.Estado(), r);
  }
}

// A word that is both an imperative and a preposition ("Entre los animales
// hay perros", "Sobre la mesa hay un libro") is no imperative when the phrase
// it opens has a clause after it; with no clause after the phrase, or no
// phrase, the imperative stays ("Entre en la casa").
TEST_F(StatementOpener, APrepositionWhosePhraseAClauseFollowsIsNoImperative) {
  struct Caso {
    const char* caso;
    int32_t preposicional;
    uint8_t reconocida;
    bool aceptado;
  };
  const Caso casos[] = {
      {"a phrase with a clause after it", 3, 8, false},
      {"a phrase and no clause", 3, 0, true},
      {"no phrase", 0, 8, true},
  };
  for (const Caso& c : casos) {
    prueba::OracionEspanolaDePrueba o;
    o.Estado()->Servicios = &servicios_;
    o.Palabra("entre", {{.Letra = 'J', .Espanol = "entrar", .Tiempo = 9, .Persona = 3}, {.Letra = 'G'}});
    o.Palabra("los", {{.Letra = 'I', .Subcategoria = 1}});
    o.Palabra("animales", {{.Letra = 'H'}});
    o.Palabra("hay", {{.Letra = 'J', .Espanol = "haber", .Tiempo = 1, .Persona = 3}});
    g = Fake{};
    g.tipo = 8;
    g.preposicional = c.preposicional;
    g.reconocida = c.reconocida;
    TNodoEsp* r = nullptr;
    EXPECT_EQ(ReconocerApertura(nullptr, o.Estado(), 0, 0, nullptr, r), c.aceptado) << c.caso;
    LiberarListaDeNodos(o.Estado(), r);
  }
}

// A lone 2nd-person singular verb is left to the clause recognizer when it
// builds a clause there and the verb is of a group, a compound or has a
// gerund, is of class 5 with a clause of types 25-37, of subcategory 3 or 6
// (or "estar"), or of class 7. The class-5 test's clause then weighs
// against pattern 2 by its verb's usage level.
TEST_F(StatementOpener, ALoneSecondPersonVerbIsLeftToTheClauseRecognizer) {
  struct Caso {
    const char* caso;
    uint8_t persona, sub, segundoRasgo, grupoVerbal;
    const char* espanol;
    uint8_t reconocida, lecturaReconocida;
    std::vector<uint8_t> tipos;
    bool abre;
    uint8_t elegido;
  };
  const Caso casos[] = {
      {"a verb group with a clause", 2, 1, 0, 3, "venir", 8, 0, {8}, false, 0},
      {"a verb group without a clause", 2, 1, 0, 3, "venir", 0, 0, {8}, true, 8},
      {"a verb group in the 3rd person", 3, 1, 0, 3, "venir", 8, 0, {8}, true, 8},
      {"class 5 with a clause of type 30", 2, 1, 5, 0, "venir", 30, 0, {8}, false, 0},
      {"class 5 with a clause of type 2, as usual as pattern 2", 2, 1, 5, 0, "venir", 2, 0, {2, 14}, true, 14},
      {"class 5 with a clause of type 2, less usual than pattern 2", 2, 1, 5, 0, "venir", 2, 1, {2, 14}, true, 2},
      {"subcategory 3 with a clause", 2, 3, 0, 0, "venir", 8, 0, {8}, false, 0},
      {"estar with a clause", 2, 1, 0, 0, "estar", 8, 0, {8}, false, 0},
      {"class 7 with a clause", 2, 1, 7, 0, "venir", 8, 0, {8}, false, 0},
      {"none of these", 2, 1, 0, 0, "venir", 8, 0, {8}, true, 8},
  };
  for (const Caso& c : casos) {
    prueba::OracionEspanolaDePrueba o;
    o.Estado()->Servicios = &servicios_;
    const auto lectura = [&c](uint8_t nivel) {
      return LecturaDePrueba{.Letra = 'J', .Subcategoria = c.sub, .Espanol = c.espanol, .Tiempo = 9,
                             .Persona = c.persona, .Ajustar = [&c, nivel](TLecturaEsp& l) {
                               l.SegundoRasgo = c.segundoRasgo;
                               l.TipoDeGrupoVerbal = c.grupoVerbal;
                               l.Nivel = nivel;
                             }};
    };
    o.Palabra("v", {lectura(1), lectura(3)});
    g = Fake{};
    g.tipos = c.tipos;
    g.reconocida = c.reconocida;
    g.lecturaReconocida = c.lecturaReconocida;
    TNodoEsp* r = nullptr;
    EXPECT_EQ(ReconocerApertura(nullptr, o.Estado(), 0, 0, nullptr, r), c.abre) << c.caso;
    if (c.abre && r != nullptr) {
      ASSERT_EQ(TiposDeHijos(r), (std::vector<uint8_t>{nodo::kClausula})) << c.caso;
      EXPECT_EQ(r->PrimerHijo->TipoDePatron, c.elegido) << c.caso;
    }
    LiberarListaDeNodos(o.Estado(), r);
  }
}

class QuestionOpener : public StatementOpener {
 protected:
  void SetUp() override {
    StatementOpener::SetUp();
    o_.Estado()->Pregunta = 2;
    g.tipo = 2;
  }
  bool Pregunta() { return ReconocerAperturaInterrogativa(nullptr, o_.Estado(), 0, 0, nullptr, r_); }
  const TNodoEsp* Clausula() const {
    const TNodoEsp* n = r_->PrimerHijo;
    while (n != nullptr && n->Tipo != nodo::kClausula) n = n->Siguiente;
    return n;
  }
};

// "Â¿QuÃ© quieres?": the interrogative stands for the missing object.
TEST_F(QuestionOpener, AnInterrogativeObjectIsTheClausesFirstPresetPhrase) {
  o_.Palabra("qu\xe9", {{.Letra = 'C', .Subcategoria = 5}});
  o_.Palabra("quieres", {{.Letra = 'J', .Espanol = "querer", .Tiempo = 1, .Persona = 2}});
  ASSERT_TRUE(Pregunta());
  EXPECT_EQ(TiposDeHijos(r_), (std::vector<uint8_t>{nodo::kAdverbio, nodo::kClausula}));
  EXPECT_EQ(r_->UltimaPalabra, 2);
  EXPECT_EQ(Clausula()->Interrogativa, 1);
  EXPECT_EQ(g.modoRelativo, 1);
  ASSERT_TRUE(g.conAntecedente);
  EXPECT_EQ(g.antecedenteTipo, nodo::kFrasePronominal);
  EXPECT_EQ(g.antecedentePersona, 3);
  EXPECT_FALSE(g.conSujeto);
}

// "Â¿QuiÃ©n vino?": the interrogative is the subject; the clause is no question of its own.
TEST_F(QuestionOpener, QuienIsTheClausesSecondPresetPhrase) {
  o_.Palabra("qui\xe9n", {{.Letra = 'C', .Subcategoria = 5}});
  o_.Palabra("vino", {{.Letra = 'J', .Espanol = "venir", .Tiempo = 3, .Persona = 3}});
  ASSERT_TRUE(Pregunta());
  EXPECT_EQ(TiposDeHijos(r_), (std::vector<uint8_t>{nodo::kAdverbio, nodo::kClausula}));
  EXPECT_EQ(Clausula()->Interrogativa, 0);
  EXPECT_TRUE(g.conSujeto);
  EXPECT_FALSE(g.conAntecedente);
}

// "Â¿Con quiÃ©n vives?": the preposition is hidden before the interrogative and
// handed to the clause as its governing preposition, which the verb keeps as
// its companion word ("Who do you live with?").
TEST_F(QuestionOpener, APrepositionBeforeTheInterrogativeGovernsTheClause) {
  o_.Palabra("con", {{.Letra = 'G'}});
  o_.Palabra("qui\xe9n", {{.Letra = 'C', .Subcategoria = 5}});
  o_.Palabra("vives", {{.Letra = 'J', .Espanol = "vivir", .Tiempo = 1, .Persona = 2}});
  ASSERT_TRUE(Pregunta());
  EXPECT_EQ(TiposDeHijos(r_), (std::vector<uint8_t>{nodo::kPreposicion, nodo::kAdverbio, nodo::kClausula}));
  EXPECT_EQ(r_->PrimerHijo->Oculto, 1);
  EXPECT_EQ(r_->UltimaPalabra, 3);
  EXPECT_EQ(Clausula()->Interrogativa, 1);
  EXPECT_EQ(g.palabraRelativa, 0);
  EXPECT_EQ(g.texto, "con");
  ASSERT_TRUE(g.conAntecedente);
  EXPECT_EQ(g.antecedenteSemantico, 3) << "a person";
}

// "¿Qué libro rojo lees?", "¿A qué ciudad grande fuiste?": the noun group
// the interrogative determines stands before the clause, which starts after
// the whole group.
TEST_F(QuestionOpener, TheClauseFollowsTheWholeNounGroup) {
  struct Caso {
    std::vector<const char*> palabras;  // the interrogative, or a preposition and it, first
    int32_t grupo;
    std::vector<uint8_t> hijos;
    int32_t clausula;
  };
  const Caso casos[] = {
      {{"qu\xe9", "libro", "rojo", "lees"}, 2, {nodo::kAdverbio, nodo::kGrupoNominal, nodo::kClausula}, 3},
      {{"qu\xe9", "libro", "lees"}, 1, {nodo::kAdverbio, nodo::kGrupoNominal, nodo::kClausula}, 2},
      {{"a", "qu\xe9", "ciudad", "grande", "fuiste"},
       2,
       {nodo::kPreposicion, nodo::kAdverbio, nodo::kGrupoNominal, nodo::kClausula},
       4},
  };
  for (const Caso& c : casos) {
    prueba::OracionEspanolaDePrueba o;
    o.Estado()->Servicios = &servicios_;
    o.Estado()->Pregunta = 2;
    for (const char* const& w : c.palabras) {
      const std::string palabra = w;
      if (palabra == "a") {
        o.Palabra(w, {{.Letra = 'G'}});
      } else if (palabra == "qu\xe9") {
        o.Palabra(w, {{.Letra = 'C', .Subcategoria = 5}});
      } else if (&w == &c.palabras.back()) {
        o.Palabra(w, {{.Letra = 'J', .Espanol = "leer", .Tiempo = 1, .Persona = 2}});
      } else {
        o.Palabra(w, {{.Letra = 'H'}});
      }
    }
    g.grupo = c.grupo;
    g.posicion = -1;
    TNodoEsp* r = nullptr;
    ASSERT_TRUE(ReconocerAperturaInterrogativa(nullptr, o.Estado(), 0, 0, nullptr, r)) << c.palabras[1];
    EXPECT_EQ(TiposDeHijos(r), c.hijos) << c.palabras[1];
    EXPECT_EQ(g.posicion, c.clausula) << c.palabras[1];
    EXPECT_EQ(r->UltimaPalabra, static_cast<int32_t>(c.palabras.size())) << c.palabras[1];
    LiberarListaDeNodos(o.Estado(), r);
  }
}

// "dónde"/"cómo" keep the clause they colour only with "ser"; any other
// interrogative, or another verb, takes the clause after it without a preset
// phrase. After a preposition the interrogative governs the clause with it
// ("a dónde" as a place), and "a" with another interrogative fails.
TEST_F(QuestionOpener, PlaceMannerAndPrepositionInterrogatives) {
  struct Caso {
    const char* caso;
    const char* preposicion;  // nullptr: none
    const char* interrogativo;
    const char* verbo;
    bool abre;
    bool conAntecedente;
    uint8_t modoRelativo;
    const char* texto;
    uint8_t semantico;
  };
  const Caso casos[] = {
      {"donde + ser", nullptr, "d\xf3nde", "ser", true, true, 0, "", 0},
      {"donde + another verb", nullptr, "d\xf3nde", "vivir", true, false, 0, "", 0},
      {"como + ser", nullptr, "c\xf3mo", "ser", true, true, 0, "", 0},
      {"cuando", nullptr, "cu\xe1ndo", "venir", true, false, 0, "", 0},
      {"a donde", "a", "d\xf3nde", "ir", true, true, 1, "a", 1},
      {"a como", "a", "c\xf3mo", "ir", false, false, 0, "", 0},
      {"para que", "para", "qu\xe9", "venir", true, true, 1, "para", 0},
  };
  for (const Caso& c : casos) {
    prueba::OracionEspanolaDePrueba o;
    o.Estado()->Servicios = &servicios_;
    o.Estado()->Pregunta = 2;
    if (c.preposicion != nullptr) o.Palabra(c.preposicion, {{.Letra = 'G'}});
    o.Palabra(c.interrogativo, {{.Letra = 'C', .Subcategoria = 5}});
    o.Palabra("v", {{.Letra = 'J', .Espanol = c.verbo, .Tiempo = 1, .Persona = 2}});
    g = Fake{};
    g.tipo = 2;
    TNodoEsp* r = nullptr;
    ASSERT_EQ(ReconocerAperturaInterrogativa(nullptr, o.Estado(), 0, 0, nullptr, r), c.abre) << c.caso;
    if (!c.abre) continue;
    const std::vector<uint8_t> hijos =
        c.preposicion != nullptr ? std::vector<uint8_t>{nodo::kPreposicion, nodo::kAdverbio, nodo::kClausula}
                                 : std::vector<uint8_t>{nodo::kAdverbio, nodo::kClausula};
    EXPECT_EQ(TiposDeHijos(r), hijos) << c.caso;
    const TNodoEsp* clausula = r->PrimerHijo;
    while (clausula->Siguiente != nullptr) clausula = clausula->Siguiente;
    EXPECT_EQ(clausula->Interrogativa, 1) << c.caso;
    EXPECT_EQ(g.conAntecedente, c.conAntecedente) << c.caso;
    EXPECT_EQ(g.modoRelativo, c.modoRelativo) << c.caso;
    EXPECT_EQ(g.texto, c.texto) << c.caso;
    if (c.conAntecedente) {
      EXPECT_EQ(g.antecedenteSemantico, c.semantico) << c.caso;
    }
    LiberarListaDeNodos(o.Estado(), r);
  }
}

TEST_F(QuestionOpener, NoClauseAfterTheInterrogativeFails) {
  o_.Palabra("qu\xe9", {{.Letra = 'C', .Subcategoria = 5}});
  o_.Palabra("quieres", {{.Letra = 'J', .Espanol = "querer", .Tiempo = 1, .Persona = 2}});
  g.tipo = 0;
  EXPECT_FALSE(Pregunta());
  EXPECT_EQ(r_, nullptr);
  o_.Palabra("a", {{.Letra = 'G'}});
  EXPECT_FALSE(ReconocerAperturaInterrogativa(nullptr, o_.Estado(), 2, 0, nullptr, r_)) << "no interrogative";
}

}  // namespace
}  // namespace parlino
