// The complement group after a clause's verb: its memo (the governing
// pattern type in the signature, the fallback of types 1 and 2 on a failure
// stored for a like reading), the coordinated clause that makes types 1 and
// 2 give way, the passive's "por" read as "by" on the node alone, type 18's
// agent phrase, and a subject's "como" phrase read as a coordinator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/ComplementCollector.h"
#include "qtxpro/engine/spanish_english/parser/ComplementGroupRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserDriver.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/UnitText.h"
#include "qtxpro/engine/tests/spanish_english/lexical/BundledLexicalFixture.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::Con;
using prueba::Hoja;

using prueba::LecturaDePrueba;
using prueba::OracionEspanolaDePrueba;

std::string Texto(const TTira& t) { return t.Data == nullptr ? "" : t.Data; }

TNodoEsp* Buscar(TNodoEsp* n, uint8_t tipo, int32_t palabra) {
  for (; n != nullptr; n = n->Siguiente) {
    if (n->Tipo == tipo && n->PrimeraPalabra == palabra) return n;
    if (TNodoEsp* h = Buscar(n->PrimerHijo, tipo, palabra)) return h;
  }
  return nullptr;
}

// "lava ." with a reading that carries a pronominal "se" and one that does
// not; the memo holds the two for the same (like subcategory and codes).
class MemoDeComplementos : public ::testing::Test {
 protected:
  void SetUp() override {
    auto verbo = [](uint8_t se) {
      return LecturaDePrueba{.Letra = 'J', .Subcategoria = 1, .Espanol = "lavar", .Tiempo = 1, .Persona = 3,
                             .Ajustar = [se](TLecturaEsp& l) { l.SePronominal = se; }};
    };
    o_.Palabra("lava", {verbo(1), verbo(0)});
    o_.Palabra(".", {{.Letra = 'E'}});
    CrearTablasDeMemo(o_.Estado());
    verbo_ = CrearNodoVerbo(o_.Estado(), 0, 0, 0);
    c_.Estado = o_.Estado();
    c_.Verbo = verbo_;
  }
  void TearDown() override {
    LiberarListaDeNodos(o_.Estado(), verbo_);
    LiberarListaDeNodos(o_.Estado(), grupo_);
    LiberarTablasDeMemo(o_.Estado());
  }
  bool Reconocer() {
    LiberarListaDeNodos(o_.Estado(), grupo_);
    return ReconocerGrupoDeComplementos(c_, 1, grupo_);
  }
  // Entries remembered at the call's position: a hit adds none.
  int32_t Entradas() {
    const TPosicionMemo* p = BuscarEntradaDeMemoPorPosicion(o_.Estado()->Memos[3], 1);
    int32_t n = 0;
    for (const TEntradaMemo* x = p == nullptr ? nullptr : p->Entradas; x != nullptr; x = x->Siguiente) ++n;
    return n;
  }
  OracionEspanolaDePrueba o_;
  TContextoDeClausula c_;
  TNodoEsp* verbo_ = nullptr;
  TNodoEsp* grupo_ = nullptr;
};

// The "se" reading fails (no implicit object for it) and the failure is
// stored. The other reading meets that failure, which the memo holds for it
// too: it does not fail but goes on to its own implicit object, which is
// remembered and from then on found by both readings, each set back to the
// reading that found it.
TEST_F(MemoDeComplementos, AFailureOfALikeReadingLetsTypesOneAndTwoGoOnInFallbackMode) {
  c_.TipoDeClausula = 1;
  EXPECT_FALSE(Reconocer());
  EXPECT_FALSE(Reconocer());
  EXPECT_EQ(Entradas(), 1);
  verbo_->LecturaElegida = 1;
  c_.TipoDeClausula = 2;
  ASSERT_TRUE(Reconocer());
  EXPECT_EQ(grupo_->Implicito, 1);
  EXPECT_EQ(Entradas(), 2);
  verbo_->LecturaElegida = 0;
  ASSERT_TRUE(Reconocer());
  EXPECT_EQ(verbo_->LecturaElegida, 1);
  EXPECT_EQ(Entradas(), 2);
}

// The signature's second pattern byte is the governing verb's type: calls
// of like types (6 and 8) share an entry, a call under another governing
// type does not, and one of types 10 to 12 does not take a stored type
// outside them under a governing type 36 or 37.
TEST_F(MemoDeComplementos, TheGoverningTypeIsTheSecondPatternByte) {
  struct Caso {
    uint8_t tipo;
    uint8_t rector;
    bool acierta;
  };
  c_.TipoDeClausula = 6;
  c_.TipoRector = 36;
  Reconocer();
  for (const Caso& k : {Caso{8, 36, true}, Caso{8, 0, false}, Caso{10, 36, false}, Caso{6, 36, true}}) {
    const int32_t antes = Entradas();
    c_.TipoDeClausula = k.tipo;
    c_.TipoRector = k.rector;
    Reconocer();
    EXPECT_EQ(Entradas() - antes, k.acierta ? 0 : 1) << int(k.tipo) << " " << int(k.rector);
  }
}

TEST(FraseConComo, FoundAndReadAsACoordinator) {
  OracionEspanolaDePrueba o;
  o.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5}});
  o.Palabra("como", {{.Letra = 'G', .Espanol = "como"}, {.Letra = 'B', .Subcategoria = 1, .Espanol = "como"}});
  o.Palabra("Ana", {{.Letra = 'H', .Subcategoria = 5}});
  o.Palabra("de", {{.Letra = 'G', .Espanol = "de"}});
  o.Palabra("Sevilla", {{.Letra = 'H', .Subcategoria = 4}});
  o.Palabra("como", {{.Letra = 'G', .Espanol = "como"}});
  TRegGlobalEsp* e = o.Estado();
  auto grupo = [&](int32_t w, uint8_t persona, uint8_t genero) {
    TNodoEsp* g = Con(e, nodo::kGrupoNominal, {Hoja(e, nodo::kSustantivo, w)});
    g->Persona = persona;
    g->Genero = genero;
    return g;
  };
  auto frase = [&](int32_t w, TNodoEsp* objeto) {
    TNodoEsp* f = Con(e, nodo::kFrasePreposicional, {Hoja(e, nodo::kPreposicion, w), objeto});
    f->PrimeraPalabra = w;
    f->UltimaPalabra = w + 2;
    return f;
  };
  auto tipos = [](const TNodoEsp* n) { return prueba::TiposDeHijos(n); };

  // "Juan de Sevilla como Ana": the "como" phrase is found past the "de" one
  // and gives way to a conjunction and the group it held; the phrase's
  // agreement becomes plural.
  TNodoEsp* np = Con(e, nodo::kFraseNominal, {grupo(0, 3, 1), frase(3, grupo(4, 3, 1)), frase(1, grupo(2, 3, 2))});
  np->Persona = 3;
  np->Genero = 1;
  TNodoEsp* como = BuscarFraseConComo(e, np);
  ASSERT_NE(como, nullptr);
  EXPECT_EQ(como->PrimeraPalabra, 1);
  EXPECT_EQ(BuscarFraseConComo(e, np->PrimerHijo), nullptr);
  ASSERT_TRUE(DeshacerComoEnCoordinacion(nullptr, e, np, como));
  EXPECT_EQ(tipos(np), (std::vector<uint8_t>{nodo::kGrupoNominal, nodo::kFrasePreposicional, nodo::kConjuncion,
                                             nodo::kGrupoNominal}));
  const TNodoEsp* conjuncion = np->PrimerHijo->Siguiente->Siguiente;
  EXPECT_EQ(conjuncion->PrimeraPalabra, 1);
  EXPECT_EQ(conjuncion->LecturaElegida, 1);
  EXPECT_EQ(conjuncion->Padre, np);
  EXPECT_EQ(conjuncion->Siguiente->Padre, np);
  EXPECT_EQ(conjuncion->Siguiente->Siguiente, nullptr);
  EXPECT_EQ(np->Persona, 6);
  EXPECT_EQ(np->Genero, 1);
  EXPECT_EQ(BuscarFraseConComo(e, np), nullptr);
  LiberarListaDeNodos(e, np);

  // As the first child the conjunction opens the phrase.
  np = Con(e, nodo::kFraseNominal, {frase(1, grupo(2, 3, 2))});
  ASSERT_TRUE(DeshacerComoEnCoordinacion(nullptr, e, np, BuscarFraseConComo(e, np)));
  EXPECT_EQ(tipos(np), (std::vector<uint8_t>{nodo::kConjuncion, nodo::kGrupoNominal}));
  LiberarListaDeNodos(e, np);

  // A "como" that cannot be a conjunction, or a phrase that is not the
  // noun phrase's child, leaves everything as it was.
  np = Con(e, nodo::kFraseNominal, {grupo(0, 3, 1), frase(5, grupo(2, 3, 2))});
  const uint8_t persona = np->Persona;
  TNodoEsp* ajena = frase(1, grupo(2, 3, 2));
  EXPECT_FALSE(DeshacerComoEnCoordinacion(nullptr, e, np, BuscarFraseConComo(e, np)));
  EXPECT_FALSE(DeshacerComoEnCoordinacion(nullptr, e, np, ajena));
  EXPECT_EQ(tipos(np), (std::vector<uint8_t>{nodo::kGrupoNominal, nodo::kFrasePreposicional}));
  EXPECT_EQ(np->Persona, persona);
  LiberarListaDeNodos(e, ajena);
  LiberarListaDeNodos(e, np);
}

// Only a copulative verb (subcategory 6) with an adjective phrase or a
// participle clause that opens on a participle has a participle complement.
TEST(ComplementoDeParticipio, CopulaAndAParticipleOpeningTheComplement) {
  OracionEspanolaDePrueba o;
  o.Palabra("fue", {{.Letra = 'J', .Subcategoria = 6, .Espanol = "ser", .Tiempo = 3, .Persona = 3},
                    {.Letra = 'J', .Subcategoria = 1, .Espanol = "ir", .Tiempo = 3, .Persona = 3}});
  o.Palabra("abierta", {{.Letra = 'A', .Subcategoria = 1, .Espanol = "abierto", .Tiempo = 20}});
  o.Palabra("cerrada", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "cerrar", .Tiempo = 20}});
  o.Palabra("roja", {{.Letra = 'A', .Subcategoria = 1, .Espanol = "rojo"}});
  TRegGlobalEsp* e = o.Estado();
  struct Caso {
    uint8_t lecturaDeVerbo;
    uint8_t tipo;
    uint8_t hoja;
    int32_t palabra;
    bool participio;
  };
  for (const Caso& k : {Caso{0, nodo::kComparacion, nodo::kAdjetivo, 1, true},
                        Caso{0, nodo::kClausulaDeInfinitivo, nodo::kVerbo, 2, true},
                        Caso{0, nodo::kComparacion, nodo::kAdjetivo, 3, false},
                        Caso{1, nodo::kComparacion, nodo::kAdjetivo, 1, false},
                        Caso{0, nodo::kFrasePronominal, nodo::kAdjetivo, 1, false}}) {
    TNodoEsp* verbo = Hoja(e, nodo::kVerbo, 0, k.lecturaDeVerbo);
    TNodoEsp* grupo = Con(e, nodo::kGrupoDeComplementos, {Con(e, k.tipo, {Hoja(e, k.hoja, k.palabra)})});
    EXPECT_EQ(EsComplementoDeParticipio(nullptr, e, verbo, grupo), k.participio) << k.palabra << " " << int(k.tipo);
    LiberarListaDeNodos(e, grupo);
    LiberarListaDeNodos(e, verbo);
  }
}

class GrupoDeComplementosEnOraciones : public prueba::PasadaLexicaEspanola {
 protected:
  void Oracion(const char* texto) {
    if (e_ != nullptr) LiberarTablasDeMemo(e_);
    Analizar(texto);
    CrearTablasDeMemo(e_);
  }
  void TearDown() override {
    LiberarListaDeNodos(e_, verbo_);
    LiberarListaDeNodos(e_, grupo_);
    if (e_ != nullptr) LiberarTablasDeMemo(e_);
    prueba::PasadaLexicaEspanola::TearDown();
  }
  // The clause context of the verb at word w in its first verb reading of
  // that infinitive.
  TContextoDeClausula Contexto(int32_t w, uint8_t tipo, const char* infinitivo) {
    LiberarListaDeNodos(e_, verbo_);
    int32_t r = 0;
    while (r < ObtenerNumeroDeLecturas(e_, w) &&
           !(LecturaDePalabra(e_, w, r)->ParteDeOracion == PartOfSpeech::Verb &&
             Texto(LecturaDePalabra(e_, w, r)->FormaEspanola) == infinitivo)) {
      ++r;
    }
    EXPECT_LT(r, ObtenerNumeroDeLecturas(e_, w)) << infinitivo;
    verbo_ = CrearNodoVerbo(e_, w, static_cast<uint8_t>(r), 0);
    TContextoDeClausula c;
    c.Contexto = dic_->Contexto();
    c.Estado = e_;
    c.TipoDeClausula = tipo;
    c.Verbo = verbo_;
    return c;
  }
  std::string Ingles(TNodoEsp* n) {
    TTira t(1, 1);
    GenerarTextoInglesDeNodo(dic_->Contexto(), e_, n, nullptr, t);
    return Texto(t);
  }
  TNodoEsp* verbo_ = nullptr;
  TNodoEsp* grupo_ = nullptr;
};

// Types 1 and 2 with nothing after the verb take an implicit object, but
// give way when a clause coordinated after the verb takes over: the rule's
// success in that mode is dropped and the call fails. The verb keeps its own
// copy of the object the coordinated clause shares with it.
TEST_F(GrupoDeComplementosEnOraciones, ACoordinatedClauseMakesTypesOneAndTwoFail) {
  for (uint8_t tipo : {1, 2}) {
    Oracion("Juan tiene y vende coches.");
    EXPECT_FALSE(ReconocerGrupoDeComplementos(Contexto(1, tipo, "tener"), 2, grupo_)) << int(tipo);
    EXPECT_EQ(grupo_, nullptr);
    const TNodoEsp* compartida = verbo_->Anexo2;
    ASSERT_NE(compartida, nullptr) << int(tipo);
    EXPECT_EQ(compartida->Tipo, nodo::kFrasePronominal);
    EXPECT_EQ(compartida->PrimeraPalabra, 4);
    EXPECT_EQ(compartida->Padre, nullptr);
    EXPECT_EQ(compartida->UltimaPalabra, 5);
    Oracion("Juan tiene.");
    ASSERT_TRUE(ReconocerGrupoDeComplementos(Contexto(1, tipo, "tener"), 2, grupo_)) << int(tipo);
    EXPECT_EQ(grupo_->Implicito, 1);
    EXPECT_EQ(verbo_->Anexo2, nullptr);
    LiberarListaDeNodos(e_, grupo_);
    // After an infinitive only an infinitive clause is coordinated: the
    // finite clause after the comma leaves "comer" its implicit object.
    Oracion("Antes de comer, me lavo las manos.");
    ASSERT_TRUE(ReconocerGrupoDeComplementos(Contexto(1, tipo, "comer"), 2, grupo_)) << int(tipo);
    EXPECT_EQ(grupo_->Implicito, 1);
    LiberarListaDeNodos(e_, grupo_);
  }
}

// Flags F and G, which let a rule go on past a stray phrase, are part of
// what the memo tells calls apart: the tolerant call that follows a strict
// one gets what a fresh tolerant call gets, not the strict call's answer
// (the infinitive clause's retry of type 2 asks exactly so).
TEST_F(GrupoDeComplementosEnOraciones, TheTolerantCallIsNotAnsweredByTheStrictOne) {
  struct Caso {
    const char* oracion;
    int32_t verbo;
    uint8_t tipo;
    const char* infinitivo;
  };
  auto llamar = [&](const Caso& k, uint8_t f) {
    TContextoDeClausula c = Contexto(k.verbo, k.tipo, k.infinitivo);
    c.IndicadorF = f;
    LiberarListaDeNodos(e_, grupo_);
    const bool hay = ReconocerGrupoDeComplementos(c, k.verbo + 1, grupo_);
    return std::to_string(hay) + (grupo_ == nullptr ? "" : " " + Ingles(grupo_));
  };
  int distintos = 0;
  for (const Caso& k : {Caso{"Llega el tren.", 0, 6, "llegar"}, Caso{"Come el pan Juan.", 0, 6, "comer"},
                        Caso{"Vive Juan en Madrid.", 0, 6, "vivir"}, Caso{"Tiene un coche Juan.", 0, 1, "tener"},
                        Caso{"Compra pan el padre.", 0, 3, "comprar"}}) {
    Oracion(k.oracion);
    const std::string estricta = llamar(k, 0);
    Oracion(k.oracion);
    const std::string tolerante = llamar(k, 1);
    Oracion(k.oracion);
    llamar(k, 0);
    EXPECT_EQ(llamar(k, 1), tolerante) << k.oracion << " " << int{k.tipo};
    if (estricta != tolerante) ++distintos;
  }
  EXPECT_GT(distintos, 0) << "no case tells the two calls apart";
}

// A collection answered from the memo gives what the collection gave: its
// container, the objects it counted and its pronoun phrase with "a".
TEST_F(GrupoDeComplementosEnOraciones, ARememberedCollectionGivesItsObjectsAndPhraseWithA) {
  Oracion("Veo a Juan.");
  TContextoDeClausula c = Contexto(0, 1, "ver");
  struct Coleccion {
    bool hay;
    uint8_t objetos;
    int32_t conA;  // first word, -1 none
    std::string ingles;
  };
  auto recoger = [&] {
    uint8_t objetos = 0;
    TNodoEsp* contenedor = nullptr;
    TNodoEsp* conA = nullptr;
    const bool hay = ReconocerComplementosDeClausula(c, 1, objetos, 0, 0, 0, contenedor, conA);
    Coleccion r{hay, objetos, conA == nullptr ? -1 : conA->PrimeraPalabra,
                contenedor == nullptr ? "" : Ingles(contenedor)};
    LiberarListaDeNodos(e_, contenedor);
    return r;
  };
  const uint32_t antes = e_->AciertosDeMemo[6];
  const Coleccion nueva = recoger();
  ASSERT_TRUE(nueva.hay);
  ASSERT_EQ(nueva.objetos, 1);
  ASSERT_EQ(nueva.conA, 1);
  const Coleccion recordada = recoger();
  EXPECT_EQ(e_->AciertosDeMemo[6], antes + 1) << "the second collection is the memo's";
  EXPECT_TRUE(recordada.hay);
  EXPECT_EQ(recordada.objetos, nueva.objetos);
  EXPECT_EQ(recordada.conA, nueva.conA);
  EXPECT_EQ(recordada.ingles, nueva.ingles);
}

// The passive's participle complement: a "por" among its phrases, also
// one nested in another phrase, reads "by", on its node.
TEST_F(GrupoDeComplementosEnOraciones, ThePassivesPorReadsBy) {
  struct Caso {
    const char* oracion;
    int32_t por;
  };
  for (const Caso& k : {Caso{"La puerta fue abierta por el viento.", 4},
                        Caso{"La puerta fue abierta con la llave por el viento.", 7}}) {
    Oracion(k.oracion);
    bool visto = false;
    bool anidado = false;
    for (uint8_t tipo : {16, 17, 19}) {
      TContextoDeClausula c = Contexto(2, tipo, "ser");
      LiberarListaDeNodos(e_, grupo_);
      if (!ReconocerGrupoDeComplementos(c, 3, grupo_) || grupo_ == nullptr ||
          !EsComplementoDeParticipio(dic_->Contexto(), e_, verbo_, grupo_)) {
        continue;
      }
      visto = true;
      TNodoEsp* agente = Buscar(grupo_, nodo::kPreposicion, k.por);
      ASSERT_NE(agente, nullptr) << k.oracion << " " << int(tipo);
      int32_t hondura = 0;
      for (TNodoEsp* x = agente->Padre; x != nullptr && x != grupo_; x = x->Padre) ++hondura;
      anidado = anidado || hondura > 1;
      EXPECT_EQ(Texto(agente->Texto1), "by") << k.oracion << " " << int(tipo);
      EXPECT_EQ(Ingles(agente), "by") << k.oracion << " " << int(tipo);
    }
    EXPECT_TRUE(visto) << k.oracion;
    EXPECT_TRUE(anidado) << k.oracion;
  }
}

// Type 18's agent: a "por" phrase that the object's noun phrase left
// ("por abrir") joins a participle complement, reads "by" and moves the
// complement's end past it. Under a reading that is no copula the
// complement is no participle complement and stays as it was.
TEST_F(GrupoDeComplementosEnOraciones, TypeEighteensAgentJoinsAParticipleComplement) {
  struct Caso {
    const char* infinitivo;
    bool agente;
  };
  for (const Caso& k : {Caso{"ser", true}, Caso{"ir", false}}) {
    Oracion("Fue abierta la puerta por abrir.");
    ASSERT_TRUE(ReconocerGrupoDeComplementos(Contexto(0, 18, k.infinitivo), 1, grupo_)) << k.infinitivo;
    TNodoEsp* ultimo = grupo_->PrimerHijo;
    while (ultimo->Siguiente != nullptr) ultimo = ultimo->Siguiente;
    EXPECT_EQ(ultimo->Tipo == nodo::kFrasePreposicional, k.agente) << k.infinitivo;
    EXPECT_EQ(grupo_->UltimaPalabra, k.agente ? 6 : 4) << k.infinitivo;
    TNodoEsp* por = Buscar(grupo_, nodo::kPreposicion, 4);
    EXPECT_EQ(por != nullptr, k.agente) << k.infinitivo;
    if (por != nullptr) {
      EXPECT_EQ(Ingles(por), "by");
    }
    LiberarListaDeNodos(e_, grupo_);
    grupo_ = nullptr;
  }
}

// A noun of feeling keeps the "a" phrase after it as what is felt for
// ("el miedo a la muerte"); another noun leaves it to the verb, and so does
// a noun of feeling before a person ("la sorpresa a muchos").
TEST_F(GrupoDeComplementosEnOraciones, ANounOfFeelingKeepsItsAPhrase) {
  struct Caso {
    const char* oracion;
    int32_t fin;  // one past the noun phrase's last word
  };
  for (const Caso& k : {Caso{"El amor al dinero es la ra\xedz.", 5}, Caso{"El miedo a la muerte es natural.", 5},
                        Caso{"El viaje a Madrid fue largo.", 2}, Caso{"La sorpresa a muchos fue grande.", 2}}) {
    Oracion(k.oracion);
    TArgumentosDeFraseNominal a;
    TNodoEsp* n = nullptr;
    ASSERT_TRUE(ReconocerFraseNominalEspanola(dic_->Contexto(), e_, 0, n, a)) << k.oracion;
    ASSERT_NE(n, nullptr) << k.oracion;
    EXPECT_EQ(n->UltimaPalabra, k.fin) << k.oracion;
    LiberarListaDeNodos(e_, n);
  }
}

// A sentence that opens with "hace" and a length of time says when
// ("Hace dos años." "Two years ago."): the parse takes the two as a time
// phrase before any clause; "hace" with "que" after the length, or with no
// length after it (a length counts its time noun and says nothing else of
// it), stays the verb of a clause.
TEST_F(GrupoDeComplementosEnOraciones, AnOpeningHaceWithALengthIsATimePhrase) {
  struct Caso {
    const char* oracion;
    int32_t fin;  // the time phrase's end; -1 when the sentence opens with a clause
  };
  for (const Caso& k : {Caso{"Hace mucho tiempo.", 2}, Caso{"Hace dos a\xf1os.", 3},
                        Caso{"Hace dos a\xf1os, viv\xed" "a en Madrid.", 3},
                        Caso{"Hace dos a\xf1os que vivo aqu\xed.", -1}, Caso{"Hace fr\xedo.", -1},
                        // "mucho fr\xedo hoy" ends in a time noun but is no length
                        Caso{"Hace mucho fr\xedo hoy.", -1}}) {
    Oracion(k.oracion);
    TNodoEsp* arbol = nullptr;
    ASSERT_TRUE(ConstruirArbolDeAnalisis(dic_->Contexto(), e_, 0, arbol, 0, 0)) << k.oracion;
    const TNodoEsp* primero = arbol->PrimerHijo;
    ASSERT_NE(primero, nullptr) << k.oracion;
    if (k.fin < 0) {
      EXPECT_EQ(primero->Tipo, nodo::kClausula) << k.oracion;
    } else {
      ASSERT_EQ(primero->Tipo, kFraseDeTiempo) << k.oracion;
      EXPECT_EQ(primero->UltimaPalabra, k.fin) << k.oracion;
      // English order: the length, then "hace" (ago).
      ASSERT_NE(primero->PrimerHijo, nullptr) << k.oracion;
      EXPECT_EQ(primero->PrimerHijo->PrimeraPalabra, 1) << k.oracion;
    }
    LiberarListaDeNodos(e_, arbol);
  }
}

// "hace" read as a time word takes the length of time after it, said
// before it in English; a noun that is no length of time stays out.
TEST_F(GrupoDeComplementosEnOraciones, HaceTakesTheLengthOfTimeAfterIt) {
  struct Caso {
    const char* oracion;
    int32_t fin;  // the time phrase's end; 2 when it is "hace" alone
  };
  for (const Caso& k : {Caso{"Lleg\xf3 hace una semana.", 4}, Caso{"Lleg\xf3 hace dos d\xed" "as.", 4},
                        Caso{"Lleg\xf3 hace mucho tiempo.", 3}, Caso{"Lleg\xf3 hace el perro.", 2},
                        Caso{"Lleg\xf3 hace aproximadamente dos a\xf1os.", 5}}) {
    Oracion(k.oracion);
    TContextoDeClausula c = Contexto(0, 14, "llegar");
    uint8_t objetos = 0;
    TNodoEsp* contenedor = nullptr;
    TNodoEsp* conA = nullptr;
    ASSERT_TRUE(ReconocerComplementosDeClausula(c, 1, objetos, 0, 0, 0, contenedor, conA)) << k.oracion;
    const TNodoEsp* tiempo = contenedor->PrimerHijo;
    ASSERT_EQ(tiempo->Tipo, kFraseDeTiempo) << k.oracion;
    EXPECT_EQ(tiempo->PrimeraPalabra, 1) << k.oracion;
    EXPECT_EQ(tiempo->UltimaPalabra, k.fin) << k.oracion;
    // English order: the length, then "hace" (ago).
    const TNodoEsp* medida = tiempo->PrimerHijo;
    if (k.fin > 2) {
      EXPECT_EQ(medida->PrimeraPalabra, 2) << k.oracion;
      ASSERT_NE(medida->Siguiente, nullptr) << k.oracion;
      EXPECT_EQ(medida->Siguiente->PrimeraPalabra, 1) << k.oracion;
      EXPECT_EQ(medida->Siguiente->Siguiente, nullptr) << k.oracion;
    } else {
      EXPECT_EQ(medida->PrimeraPalabra, 1) << k.oracion;
      EXPECT_EQ(medida->Siguiente, nullptr) << k.oracion;
    }
    LiberarListaDeNodos(e_, contenedor);
  }
}

// Two candidates at one position read the same "por" (the same reading):
// the losing passive one as its agent, the winning one as a plain
// preposition. The winner keeps the reading's own English.
TEST(PorComoBy, OnlyTheCandidateThatReadTheAgentSaysBy) {
  OracionEspanolaDePrueba o;
  o.Palabra("abierta", {{.Letra = 'A', .Subcategoria = 1, .Espanol = "abierto", .Ingles = "open", .Tiempo = 20}});
  o.Palabra("por", {{.Letra = 'G', .Espanol = "por", .Ingles = "for"}});
  o.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5, .Ingles = "Juan"}});
  TRegGlobalEsp* e = o.Estado();
  auto agente = [&] {
    return Con(e, nodo::kFrasePreposicional,
               {Hoja(e, nodo::kPreposicion, 1), Con(e, nodo::kFraseNominal, {Hoja(e, nodo::kSustantivo, 2)})});
  };
  TNodoEsp* perdedora = Con(e, nodo::kGrupoDeComplementos,
                            {Con(e, nodo::kComparacion, {Hoja(e, nodo::kAdjetivo, 0)}), agente()});
  TNodoEsp* ganadora = agente();
  TraducirPorComoBy(e, perdedora->PrimerHijo->Siguiente);
  auto ingles = [&](TNodoEsp* n) {
    TTira t(1, 1);
    GenerarTextoInglesDeNodo(nullptr, e, n, nullptr, t);
    return Texto(t);
  };
  EXPECT_EQ(ingles(Buscar(perdedora, nodo::kPreposicion, 1)), "by");
  EXPECT_EQ(ingles(Buscar(ganadora, nodo::kPreposicion, 1)), "for");
  EXPECT_EQ(Texto(LecturaDePalabra(e, 1, 0)->FormaInglesa), "for");
  LiberarListaDeNodos(e, perdedora);
  LiberarListaDeNodos(e, ganadora);
}

}  // namespace
}  // namespace parlino
