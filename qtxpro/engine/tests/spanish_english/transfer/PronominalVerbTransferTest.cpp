// The pronominal-verb handlers on hand-built clauses: the rows of the two
// tables by construction code, the companion word, the possessive rows and
// the infinitive twin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/LibraryBinding.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/transfer/PronominalVerbTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionEspanolaDePrueba;

// The verb reading that selects the row.
struct Verbo {
  uint8_t subcategoria = 8;
  uint8_t f = 0;
  uint8_t restriccion = 0;  // the gender byte
  uint8_t rasgo1 = 0;
  bool indicador4 = false;
  uint8_t clitico1 = 0;
  uint8_t clitico2 = 0;
};

// One hand-built clause over the fixture dictionary (for the conjugation of
// "happen").
struct Escena {
  Escena() { EXPECT_TRUE(diccionario_.Abierto()); }
  ~Escena() {
    if (clausula_ != nullptr) LiberarListaDeNodos(o_.Estado(), clausula_);
  }

  TNodoEsp* Hoja(uint8_t tipo, int32_t w) {
    TNodoEsp* n = CrearNodo(o_.Estado(), tipo, 0);
    n->PrimeraPalabra = n->UltimaPalabra = w;
    n->LecturaElegida = 0;
    return n;
  }
  TNodoEsp* Frase(uint8_t tipo, std::vector<TNodoEsp*> hijos, uint8_t persona = 3) {
    TNodoEsp* n = CrearNodo(o_.Estado(), tipo, 0);
    for (TNodoEsp* h : hijos) AgregarHijo(n, h);
    n->Persona = persona;
    n->TipoSemantico = 3;
    return n;
  }

  // The words: 0 "el", 1 "libro", 2 "a", 3 "María", 4 "Juan", 5 the verb,
  // 6 "up" (a companion word).
  void Palabras(const Verbo& v) {
    o_.Palabra("el", {{.Letra = 'I', .Subcategoria = 1, .Ingles = "the"}});
    o_.Palabra("libro", {{.Letra = 'H', .Ingles = "book"}});
    o_.Palabra("a", {{.Letra = 'G', .Espanol = "a", .Ingles = "to"}});
    o_.Palabra("Mar\xED" "a", {{.Letra = 'H', .Ingles = "Mary"}});
    o_.Palabra("Juan", {{.Letra = 'H', .Ingles = "John"}});
    o_.Palabra("pas\xF3", {{.Letra = 'J', .Subcategoria = v.subcategoria, .Ingles = "happen", .Tiempo = 3,
                            .Persona = 3, .Genero = v.restriccion, .Ajustar = [v](TLecturaEsp& l) {
                              l.SegundoRasgo = v.f;
                              l.PrimerRasgo = v.rasgo1;
                              l.SePronominal = 1;
                              l.IndicadoresEspanoles[4] = v.indicador4 ? 1 : 0;
                            }}});
    o_.Palabra("arriba", {{.Letra = 'C', .Ingles = "up"}});
  }

  // The clause in the order given: S the subject "Juan", P the object "el
  // libro", D the subject "el libro", C "a María" (a feminine person), V the
  // verb.
  void Clausula(const Verbo& v, const std::string& orden) {
    Palabras(v);
    clausula_ = CrearNodo(o_.Estado(), nodo::kClausula, 0);
    for (char c : orden) {
      TNodoEsp* n = nullptr;
      switch (c) {
        case 'S': n = s_ = Frase(nodo::kFraseNominal, {Frase(nodo::kGrupoNominal, {Hoja(nodo::kSustantivo, 4)})}); break;
        case 'P':
          n = p1_ = Frase(nodo::kFrasePronominal,
                          {Frase(nodo::kGrupoNominal, {Hoja(nodo::kArticulo, 0), Hoja(nodo::kSustantivo, 1)})});
          break;
        case 'D':
          n = s_ = Frase(nodo::kFraseNominal,
                         {Frase(nodo::kGrupoNominal, {Hoja(nodo::kArticulo, 0), Hoja(nodo::kSustantivo, 1)})});
          break;
        case 'C':
          n = c_ = Frase(nodo::kAConFraseNominal,
                         {Hoja(nodo::kPreposicion, 2), Frase(nodo::kGrupoNominal, {Hoja(nodo::kSustantivo, 3)})});
          c_->Genero = 2;
          break;
        default:
          n = v_ = CrearNodoVerbo(o_.Estado(), 5, 0, 0);
          v_->PersonaVerbo = 3;
          v_->SujetoPropio = 1;
          v_->CliticoPrimero = v.clitico1;
          v_->CliticoSegundo = v.clitico2;
          break;
      }
      AgregarHijo(clausula_, n);
      items_.push_back(n);
    }
  }

  void Transferir() {
    TransferirPronominal(diccionario_.Contexto(), o_.Estado(), v_, 0, static_cast<int32_t>(items_.size()),
                         items_.data(), clausula_, c_, nullptr, p1_, s_);
  }

  static std::string Texto(const TTira& t) { return t.Data == nullptr ? "" : t.Data; }
  static TNodoEsp* Primera(TNodoEsp* n) {
    while (n->PrimerHijo != nullptr) n = n->PrimerHijo;
    return n;
  }
  static TNodoEsp* Ultima(TNodoEsp* n) {
    while (n->PrimerHijo != nullptr) {
      n = n->PrimerHijo;
      while (n->Siguiente != nullptr) n = n->Siguiente;
    }
    return n;
  }
  // The clause's constituents in order, each with the texts its leaves
  // carry: "it happened C that V".
  std::string Orden() const {
    std::string t;
    for (TNodoEsp* n = clausula_->PrimerHijo; n != nullptr; n = n->Siguiente) {
      const std::string antes = Texto(Primera(n)->TextoAntes);
      const std::string despues = Texto(Ultima(n)->TextoDespues);
      const char letra = n == v_ ? 'V' : n == s_ ? 'S' : n == p1_ ? 'P' : 'C';
      if (!t.empty()) t += ' ';
      if (!antes.empty()) t += antes + ' ';
      t += letra;
      if (!despues.empty()) t += ' ' + despues;
    }
    return t;
  }

  prueba::DiccionarioDePrueba diccionario_;
  OracionEspanolaDePrueba o_;
  TNodoEsp* clausula_ = nullptr;
  TNodoEsp* v_ = nullptr;
  TNodoEsp* s_ = nullptr;
  TNodoEsp* p1_ = nullptr;
  TNodoEsp* c_ = nullptr;
  std::vector<TNodoEsp*> items_;
};

class PronominalTransfer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (ConjugationLibrary.Handle == nullptr) {
      BindLibrary(ConjugationLibrary, PARLINO_FORMBANK32_FOLDER, kConjugationLibraryFile, false);
    }
  }
};

// One row of a table: the reading, the clause before, and after it the
// order with its texts, the English subject (own, code, person) and the
// clitics left.
struct Fila {
  const char* nombre;
  Verbo verbo;
  const char* antes;
  const char* despues;
  uint8_t propio;
  uint8_t pronombre;
  uint8_t persona;
  uint8_t clitico1;
  uint8_t clitico2;
};

void Comprobar(const Fila& f, TNodoEsp* v, const std::string& orden) {
  EXPECT_EQ(orden, f.despues) << f.nombre;
  EXPECT_EQ(v->SujetoPropio, f.propio) << f.nombre;
  EXPECT_EQ(v->PronombreSujeto, f.pronombre) << f.nombre;
  EXPECT_EQ(v->PersonaVerbo, f.persona) << f.nombre;
  EXPECT_EQ(v->CliticoPrimero, f.clitico1) << f.nombre;
  EXPECT_EQ(v->CliticoSegundo, f.clitico2) << f.nombre;
}

// Subcategory 8 or more (intransitive readings).
TEST_F(PronominalTransfer, IntransitiveRows) {
  const Fila filas[] = {
      // "S before V" and "subj S"; H1 of the clitic ("me") on the subject.
      {"S, F 0", {.f = 0, .clitico1 = 1}, "VS", "it happened to me that S V", 0, 0, 3, 0, 0},
      {"S, F 11", {.f = 11, .clitico1 = 2}, "VS", "it happened to you that S V", 0, 0, 3, 0, 0},
      // The dative code's object form already says "to".
      {"S, F 0, dative", {.f = 0, .clitico1 = 10}, "VS", "it happened to him that S V", 0, 0, 3, 0, 0},
      {"S, F 8", {.f = 8, .clitico1 = 1}, "VS", "S V", 1, 0, 3, 0, 0},
      {"S and C, F 14", {.f = 14, .clitico1 = 1}, "CVS", "S V C", 1, 0, 3, 0, 0},
      // F 10 without the indicator counts as 11: H0 on C, C before S.
      {"S and C, F 10", {.f = 10, .clitico1 = 3}, "VSC", "it happened C that S V", 0, 0, 3, 0, 0},
      // The dative clitic of a verb that admits a person is the English subject.
      {"neither, F 0, person", {.f = 0, .restriccion = 3, .clitico1 = 1}, "V", "V", 1, 1, 1, 0, 0},
      {"neither, F 8", {.f = 8, .clitico1 = 4, .clitico2 = 3}, "V", "V", 1, 4, 4, 0, 3},
      {"C, F 8", {.f = 8, .clitico1 = 3}, "VC", "C V", 0, 0, 3, 0, 0},
      // A code that no row names leaves everything.
      {"S, F 5", {.f = 5, .clitico1 = 1}, "VS", "V S", 1, 0, 3, 1, 0},
      {"neither, F 12", {.f = 12, .clitico1 = 1}, "V", "V", 1, 0, 3, 1, 0},
  };
  for (const Fila& f : filas) {
    Escena t;
    t.Clausula(f.verbo, f.antes);
    t.Transferir();
    Comprobar(f, t.v_, t.Orden());
  }
}

// Subcategory 7 or less.
TEST_F(PronominalTransfer, TransitiveRows) {
  const Fila filas[] = {
      // "they" and the "a"-phrase as the object after the verb; its "a" is hidden.
      {"C, F 0, feature 1", {.subcategoria = 2, .f = 0, .rasgo1 = 1}, "CV", "V C", 1, 6, 6, 0, 0},
      // Any other first feature: H0 and "that" around the "a"-phrase, before the verb.
      {"C, F 0, feature 2", {.subcategoria = 2, .f = 0, .restriccion = 3, .rasgo1 = 2}, "VC", "it happened C that V", 1,
       6, 6, 3, 0},
      {"P1, F 8", {.subcategoria = 2, .f = 8, .clitico1 = 1}, "PV", "V P", 1, 1, 1, 0, 0},
      {"P1, F 12", {.subcategoria = 2, .f = 12, .clitico2 = 2}, "VP", "P V", 0, 0, 3, 2, 0},
      {"neither, F 12", {.subcategoria = 2, .f = 12, .clitico2 = 3}, "V", "V", 1, 3, 3, 3, 0},
      {"neither, F 9, person", {.subcategoria = 3, .f = 9, .restriccion = 3, .clitico1 = 1}, "V", "V", 1, 1, 1, 0, 0},
      {"C, F 15 with S", {.subcategoria = 2, .f = 15, .restriccion = 1, .clitico2 = 4}, "VSC", "it happened C that S V", 0,
       0, 3, 4, 0},
      {"P1 and C, F 14", {.subcategoria = 2, .f = 14, .clitico1 = 1}, "VPC", "V P C", 1, 0, 3, 1, 0},
  };
  for (const Fila& f : filas) {
    Escena t;
    t.Clausula(f.verbo, f.antes);
    t.Transferir();
    Comprobar(f, t.v_, t.Orden());
  }
}

// The fixture's pronominal verbs carry the codes that choose the rows: each
// reading takes the subcategory, construction code, restriction, first
// feature and possessive flag of its verb's entry ("se me rompió el libro":
// "my book broke").
TEST_F(PronominalTransfer, TheFixtureVerbsChooseTheirRows) {
  prueba::DiccionarioDePrueba diccionario;
  ASSERT_TRUE(diccionario.Abierto());
  struct Caso {
    const char* entrada;
    uint8_t f;
    bool sinIndicador;  // the entry's possessive flag taken off
    Fila fila;
    const char* articulo;  // the English of "el" after the handler
  };
  const Caso casos[] = {
      {"irse", 0, false, {"neither, F 0, person", {.clitico1 = 1}, "V", "V", 1, 1, 1, 0, 0}, "the"},
      {"rendirse", 0, false, {"neither, F 0, person", {.clitico1 = 3}, "V", "V", 1, 3, 3, 0, 0}, "the"},
      {"atreverse", 8, false, {"S, F 8", {.clitico1 = 3}, "VS", "S V", 1, 0, 3, 0, 0}, "the"},
      {"romperse", 9, false, {"P1, F 9, determined", {.clitico1 = 1}, "VP", "P V", 0, 0, 3, 0, 0}, "my"},
      {"dormirse", 10, false, {"S, F 10, determined", {.clitico1 = 1}, "VD", "S V", 1, 0, 3, 0, 0}, "my"},
      {"dormirse", 10, true, {"S, F 10 as 11", {.clitico1 = 1}, "VD", "it happened to me that S V", 0, 0, 3, 0, 0},
       "the"},
      {"ocurrirse", 11, false, {"S, F 11", {.clitico1 = 2}, "VS", "it happened to you that S V", 0, 0, 3, 0, 0}, "the"},
      {"figurarse", 12, false, {"P1, F 12", {.clitico2 = 2}, "VP", "P V", 0, 0, 3, 2, 0}, "the"},
      {"fijarse", 14, false, {"S and C, F 14", {.clitico1 = 1}, "CVS", "S V C", 1, 0, 3, 0, 0}, "the"},
      {"antojarse", 15, false, {"P1, F 15, determined", {.clitico1 = 1}, "VP", "V P", 1, 3, 3, 0, 0}, "my"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.entrada) + (c.sinIndicador ? " without its flag" : ""));
    const TRegistroPalabra r = prueba::EntradaEspanola(diccionario.Contexto(), c.entrada, 9);
    ASSERT_NE(r.Palabra[0], 0);
    EXPECT_EQ(r.Rasgo2, c.f);
    Fila f = c.fila;
    f.verbo.subcategoria = r.Subcategoria;
    f.verbo.f = r.Rasgo2;
    f.verbo.restriccion = r.Genero;
    f.verbo.rasgo1 = r.Rasgo1;
    f.verbo.indicador4 = !c.sinIndicador && (r.Indicadores & 8) != 0;
    Escena t;
    t.Clausula(f.verbo, f.antes);
    t.Transferir();
    Comprobar(f, t.v_, t.Orden());
    const TTira& articulo = t.o_.Lectura(0, 0).FormaInglesa;
    EXPECT_EQ(std::string(articulo.Data != nullptr ? articulo.Data : ""), c.articulo);
  }
}

// P1 and C, F 9, with an object that is no determined phrase: P1 becomes
// the subject and C, H0 around it, goes before P1 only when it follows the
// verb.
TEST_F(PronominalTransfer, AnAPhraseGoesBeforeTheNewSubjectOnlyFromBehindTheVerb) {
  for (const auto& [antes, despues] : {std::pair{"PCV", "P it happened C that V"}, std::pair{"PVC", "it happened C that P V"}}) {
    Escena t;
    t.Clausula({.subcategoria = 2, .f = 9, .clitico1 = 1}, antes);
    t.p1_->PrimerHijo->PrimerHijo->Tipo = nodo::kConjuncion;  // no determiner a phrase test accepts
    t.Transferir();
    EXPECT_EQ(t.Orden(), despues) << antes;
    EXPECT_EQ(t.v_->SujetoPropio, 0);
    EXPECT_EQ(t.v_->CliticoPrimero, 0);
  }
}

// Two rows name the companion word ("as F 11, then companion V"): it is
// said once, and the clause order does not say it again.
TEST_F(PronominalTransfer, TheCompanionWordIsSaidOnce) {
  Escena t;
  t.Clausula({.f = 10, .clitico1 = 1}, "VS");
  t.v_->PalabraCompanera = 6;
  t.v_->LecturaCompanera = 0;
  t.Transferir();
  EXPECT_EQ(t.Orden(), "it happened to me that S V up");
  EXPECT_EQ(t.v_->PalabraCompanera, -1);
}

// With the possessive indicator the clitic's person becomes the object's
// possessor: "se le cayó el libro a María" → "Mary dropped her book".
TEST_F(PronominalTransfer, PossessiveRows) {
  Escena t;
  t.Clausula({.subcategoria = 2, .f = 8, .indicador4 = true, .clitico1 = 3}, "VPC");
  t.Transferir();
  EXPECT_EQ(t.Orden(), "C V P");
  EXPECT_EQ(std::string(t.o_.Lectura(0, 0).FormaInglesa.Data), "her");
  EXPECT_EQ(t.v_->SujetoPropio, 0);
}

// The twin: the infinitive's reading chooses the row, the main verb takes
// the subject and loses its clitics; a main verb that is not of that kind
// goes to the plain handler with its own reading.
TEST_F(PronominalTransfer, TheInfinitiveTwin) {
  for (const bool conSe : {true, false}) {
    Escena t;
    t.Palabras({.f = 9, .restriccion = 3});
    t.o_.Palabra("quiere", {{.Letra = 'J', .Subcategoria = conSe ? uint8_t{1} : uint8_t{8}, .Ingles = "want",
                             .Tiempo = 1, .Persona = conSe ? uint8_t{3} : uint8_t{1}, .Ajustar = [conSe](TLecturaEsp& l) {
                               l.SegundoRasgo = conSe ? 0 : 8;
                             }}});
    TNodoEsp* vi = CrearNodoVerbo(t.o_.Estado(), 5, 0, 0);
    vi->CliticoPrimero = 1;
    TNodoEsp* v = CrearNodoVerbo(t.o_.Estado(), 7, 0, 0);
    v->PersonaVerbo = 3;
    v->CliticoPrimero = 3;
    TNodoEsp* infinitiva = CrearNodo(t.o_.Estado(), nodo::kClausulaInfinitiva, 0);
    AgregarHijo(infinitiva, vi);
    t.clausula_ = CrearNodo(t.o_.Estado(), nodo::kClausula, 0);
    AgregarHijo(t.clausula_, v);
    AgregarHijo(t.clausula_, infinitiva);
    TNodoEsp* items[] = {v, infinitiva};
    TransferirPronominalConInfinitiva(t.diccionario_.Contexto(), t.o_.Estado(), v, 25, 2, items, t.clausula_,
                                      infinitiva, nullptr, nullptr, nullptr, nullptr, vi);
    if (conSe) {
      // F 9 counts as 0: a person-admitting reading makes "me" the subject "I".
      EXPECT_EQ(v->SujetoPropio, 1);
      EXPECT_EQ(v->PronombreSujeto, 1);
      EXPECT_EQ(v->PersonaVerbo, 1);
      EXPECT_EQ(vi->CliticoPrimero, 0);
      EXPECT_EQ(v->CliticoPrimero, 0);
    } else {
      // The main verb's own reading (F 8, table I, no roles): "own k" of its clitic.
      EXPECT_EQ(v->MarcaDeLista, 1);
      EXPECT_EQ(v->PronombreSujeto, 3);
      EXPECT_EQ(vi->CliticoPrimero, 1);
    }
  }
}

}  // namespace
}  // namespace parlino
