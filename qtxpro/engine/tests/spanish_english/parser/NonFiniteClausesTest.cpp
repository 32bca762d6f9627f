// The infinitive clause on hand-built sentences, and the English of the
// preposition that introduces one after its verb.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/parser/NonFiniteClauses.h"
#include "qtxpro/engine/spanish_english/parser/RelativeWordClauses.h"
#include "qtxpro/engine/spanish_english/parser/WordClassTests.h"
#include "qtxpro/engine/spanish_english/transfer/ClauseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/tests/spanish_english/lexical/BundledLexicalFixture.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionEspanolaDePrueba;

std::string Texto(const TTira& t) { return t.Data == nullptr ? "" : t.Data; }

// "trabajo para comer pan"
void Oracion(OracionEspanolaDePrueba& o, const char* preposicion) {
  o.Palabra("trabajo", {{.Letra = 'J', .Subcategoria = 11, .Espanol = "trabajar", .Ingles = "work", .Tiempo = 1,
                         .Persona = 1}});
  o.Palabra(preposicion, {{.Letra = 'G', .Espanol = preposicion, .Ingles = "to"}});
  o.Palabra("comer", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "comer", .Ingles = "eat", .Tiempo = 0}});
  o.Palabra("pan", {{.Letra = 'H', .Subcategoria = 1, .GeneroDeForma = 1, .NumeroDeForma = 1}});
}

// The entry test of the infinitive clause, the small word-class tests and
// others run only the category tests that can answer yes: a test of any
// letter the word's letters leave out, or for a verb tense where no reading
// can answer, answers no and leaves the selected reading as it was, on every
// word of analysed sentences (and past the last), decided or undecided.
class LetrasDeCategoria : public prueba::PasadaLexicaEspanola {};

TEST_F(LetrasDeCategoria, ATestOfAnyOtherLetterAnswersNoAndChangesNothing) {
  for (const char* oracion : {"Una casa para comer.", "Quiero que vengas a comer pan.", "Juan une las piezas y sale.",
                              "Se lo dije a ella ayer por la tarde.", "Llegando tarde, vio el trabajo terminado."}) {
    SCOPED_TRACE(oracion);
    Analizar(oracion);
    const int32_t n = ContarPalabrasDeTabla(e_);
    for (const bool indecisas : {false, true}) {
      for (int32_t p = 0; p <= n; ++p) {
        if (indecisas && p < n) e_->LetraElegida[p] = 'X';
        const uint32_t letras = LetrasPosiblesDePalabra(e_, p);
        EXPECT_NE(letras, 0u) << p;
        for (char letra = 'A'; letra <= 'Z'; ++letra) {
          EXPECT_EQ(PalabraPuedeTenerLetra(e_, p, letra), (letras & LetraDeCategoria(letra)) != 0) << p << letra;
          if (letra == 'L' || letra == 'M' || (letras & LetraDeCategoria(letra)) != 0) continue;
          e_->LecturaSeleccionada = 77;
          EXPECT_FALSE(PalabraPuedeSerCategoria(dic_->Contexto(), e_, p, letra, 0)) << p << letra;
          EXPECT_FALSE(PalabraPuedeSerCategoriaConTiempo(dic_->Contexto(), e_, p, letra, 0, 0, 4)) << p << letra;
          EXPECT_FALSE(PalabraPuedeSerCategoriaConSubcategoriaEntre(dic_->Contexto(), e_, p, letra, 0, 255)) << p;
          EXPECT_FALSE(PalabraPuedeSerCategoriaConRasgoDeSubcategoria(dic_->Contexto(), e_, p, letra, 1)) << p;
          EXPECT_EQ(e_->LecturaSeleccionada, 77) << p << letra;
        }
        for (const uint8_t tiempo : {0, 20, 21}) {
          if (PuedeResponderTiempoVerbal(e_, p, tiempo)) continue;
          for (uint8_t clase = 0; clase <= 4; ++clase) {
            e_->LecturaSeleccionada = 77;
            EXPECT_FALSE(PalabraPuedeSerCategoriaConTiempo(dic_->Contexto(), e_, p, 'J', tiempo, 0, clase)) << p;
            EXPECT_EQ(e_->LecturaSeleccionada, 77) << p;
          }
        }
      }
    }
  }
  // The test has teeth: a noun is no preposition, a preposition is one; a
  // verb form is no infinitive, but "una" (of "unir") is weighed.
  Analizar("Una casa para comer.");
  EXPECT_EQ(LetrasPosiblesDePalabra(e_, 1) & LetraDeCategoria('G'), 0u);
  EXPECT_NE(LetrasPosiblesDePalabra(e_, 2) & LetraDeCategoria('G'), 0u);
  EXPECT_NE(LetrasPosiblesDePalabra(e_, 3) & LetraDeCategoria('J'), 0u);
  e_->LetraElegida[1] = 'X';
  EXPECT_FALSE(PuedeResponderInfinitivo(e_, 1));
  EXPECT_TRUE(PuedeResponderInfinitivo(e_, 3));
  e_->LetraElegida[0] = 'X';
  EXPECT_TRUE(PuedeResponderInfinitivo(e_, 0));
}

TEST(ClausulaDeInfinitivo, ThePrepositionAndTheGoverningVerbsClitic) {
  struct Caso {
    int32_t posicion;
    uint8_t cliticoDelRector;
    bool hay;
    uint8_t primero;
  };
  for (const Caso& c : {Caso{1, 0, true, nodo::kPreposicion}, Caso{1, 3, false, 0}, Caso{2, 3, true, nodo::kVerbo},
                        Caso{3, 0, false, 0}}) {
    OracionEspanolaDePrueba o;
    Oracion(o, "para");
    TRegGlobalEsp* e = o.Estado();
    CrearTablasDeMemo(e);
    TNodoEsp* rector = CrearNodoVerbo(e, 0, 0, 0);
    rector->CliticoPrimero = c.cliticoDelRector;
    TArgumentosDeInfinitiva a;
    a.VerboRector = rector;
    TNodoEsp* clausula = nullptr;
    EXPECT_EQ(ReconocerClausulaDeInfinitivo(nullptr, e, c.posicion, a, clausula), c.hay) << c.posicion;
    if (clausula != nullptr) {
      EXPECT_EQ(clausula->Tipo, nodo::kClausulaInfinitiva);
      EXPECT_EQ(clausula->PrimerHijo->Tipo, c.primero) << c.posicion;
      EXPECT_EQ(clausula->PalabraNucleo, 2);
    }
    LiberarListaDeNodos(e, clausula);
    LiberarListaDeNodos(e, rector);
    LiberarTablasDeMemo(e);
  }
}

// Without an introducer the verb keeps the infinitive reading of the
// type's group (here the second: the first is of subcategory 9, outside
// group 1); a clause after "para" takes the infinitive of any subcategory.
TEST(ClausulaDeInfinitivo, TheInfiniteReadingOfTheGroupUnlessIntroduced) {
  for (const int32_t posicion : {1, 2}) {
    OracionEspanolaDePrueba o;
    o.Palabra("trabajo", {{.Letra = 'J', .Subcategoria = 11, .Espanol = "trabajar", .Ingles = "work", .Tiempo = 1,
                           .Persona = 1}});
    o.Palabra("para", {{.Letra = 'G', .Espanol = "para", .Ingles = "to"}});
    o.Palabra("comer", {{.Letra = 'J', .Subcategoria = 9, .Espanol = "comer", .Ingles = "eat", .Tiempo = 0},
                        {.Letra = 'J', .Subcategoria = 1, .Espanol = "comer", .Ingles = "eat", .Tiempo = 0}});
    TRegGlobalEsp* e = o.Estado();
    CrearTablasDeMemo(e);
    TNodoEsp* sujeto = CrearNodo(e, nodo::kFraseNominal, 0);
    sujeto->Persona = 1;
    TArgumentosDeInfinitiva a;
    a.TipoDeClausula = 1;
    a.Sujeto = sujeto;
    a.SinSeleccion = true;
    TNodoEsp* clausula = nullptr;
    ASSERT_TRUE(ReconocerClausulaDeInfinitivo(nullptr, e, posicion, a, clausula)) << posicion;
    EXPECT_EQ(clausula->PalabraNucleo, 2);
    EXPECT_EQ(clausula->LecturaNucleo, posicion == 2 ? 1 : 0) << posicion;
    LiberarListaDeNodos(e, clausula);
    LiberarListaDeNodos(e, sujeto);
    LiberarTablasDeMemo(e);
  }
}

// After a verb that does not take it, "para" reads "in order to", "a"
// "to", "de" "from" with a gerund; the infinitive loses its own "to".
TEST(ClausulaDeInfinitivo, ThePrepositionInEnglish) {
  struct Caso {
    const char* preposicion;
    const char* ingles;
    uint8_t tiempo;
  };
  for (const Caso& c : {Caso{"para", "in order to", 0}, Caso{"a", "to", 0}, Caso{"de", "from", 21}}) {
    OracionEspanolaDePrueba o;
    Oracion(o, c.preposicion);
    TRegGlobalEsp* e = o.Estado();
    auto hoja = [e](uint8_t tipo, int32_t palabra) {
      TNodoEsp* n = CrearNodo(e, tipo, 0);
      n->PrimeraPalabra = n->UltimaPalabra = palabra;
      n->LecturaElegida = 0;
      return n;
    };
    TNodoEsp* infinitiva = CrearNodo(e, nodo::kClausulaInfinitiva, 0);
    AgregarHijo(infinitiva, hoja(nodo::kPreposicion, 1));
    AgregarHijo(infinitiva, hoja(nodo::kVerbo, 2));
    TNodoEsp* grupo = CrearNodo(e, nodo::kGrupoDeComplementos, 0);
    AgregarHijo(grupo, infinitiva);
    TNodoEsp* clausula = CrearNodo(e, nodo::kClausula, 0);
    clausula->TipoDePatron = 2;
    AgregarHijo(clausula, CrearNodoVerbo(e, 0, 0, 0));
    AgregarHijo(clausula, grupo);
    TNodoEsp* raiz = CrearNodo(e, nodo::kRaiz, 0);
    AgregarHijo(raiz, clausula);
    TransferirClausula(nullptr, e, raiz, clausula);
    EXPECT_EQ(Texto(LecturaDePalabra(e, 1, 0)->FormaInglesa), c.ingles) << c.preposicion;
    EXPECT_EQ(ObtenerTiempoVerbalDeLectura(e, 2, 0), c.tiempo) << c.preposicion;
    EXPECT_NE(LecturaDePalabra(e, 2, 0)->FormaInglesaRehecha, 0) << c.preposicion;
    LiberarListaDeNodos(e, raiz);
  }
}


// A participle agrees with its subject as an adjective would; a plural or
// gendered subject takes an unmarked form as masculine singular.
TEST(ClausulaDeParticipio, AgreementWithItsSubject) {
  struct Caso {
    uint8_t persona, genero;  // the subject's
    uint8_t generoDeForma, numeroDeForma;  // the participle's written form
    bool concuerda;
  };
  for (const Caso& c : {Caso{6, 2, 1, 1, false}, Caso{3, 2, 2, 1, true}, Caso{3, 2, 1, 1, false},
                        Caso{6, 1, 1, 2, true}, Caso{3, 0, 0, 0, true}, Caso{6, 1, 0, 0, false}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("abierto", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "abrir", .Ingles = "open", .Tiempo = 20,
                           .GeneroDeForma = c.generoDeForma, .NumeroDeForma = c.numeroDeForma}});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* clausula = CrearNodo(e, nodo::kClausulaDeInfinitivo, 0);
    TNodoEsp* verbo = CrearNodoVerbo(e, 0, 0, 0);
    AgregarHijo(clausula, verbo);
    EXPECT_FALSE(ConcuerdaParticipioConSujeto(e, clausula));
    TNodoEsp* sujeto = CrearNodo(e, nodo::kGrupoNominal, 0);
    sujeto->Persona = c.persona;
    sujeto->Genero = c.genero;
    verbo->ObjetoAntecedente = sujeto;
    EXPECT_EQ(ConcuerdaParticipioConSujeto(e, clausula), c.concuerda)
        << int{c.persona} << " " << int{c.genero} << " " << int{c.generoDeForma} << " " << int{c.numeroDeForma};
    LiberarListaDeNodos(e, clausula);
  }
}

// A subordinate clause after a clause's verb takes over the clause's
// antecedent, recognizer flag and context node B: with no pronoun code the
// infinitive's subject context is the antecedent, and in a relative clause
// of types 5, 8 and 9 its object. Left behind, an infinitive inside a
// relative clause knew nothing of the word the relative stands for.
TEST(ClausulaDeInfinitivo, TheClausesAntecedentReachesTheSubordinateAfterItsVerb) {
  OracionEspanolaDePrueba o;
  TRegGlobalEsp* e = o.Estado();
  TNodoEsp* antecedente = CrearNodo(e, nodo::kGrupoNominal, 0);
  TNodoEsp* contextoB = CrearNodo(e, nodo::kFraseNominal, 0);
  TContextoDeClausula c;
  c.Estado = e;
  c.TipoDeClausula = 25;
  c.ModoRelativo = 1;
  c.Antecedente = antecedente;
  c.IndicadorDeReconocedor = 1;
  c.ContextoB = contextoB;
  for (const uint8_t tipo : {uint8_t{2}, uint8_t{14}, uint8_t{16}, uint8_t{20}}) {
    const TArgumentosDeInfinitiva a = ArgumentosDeSubordinada(c, tipo, 1);
    EXPECT_EQ(a.Antecedente, antecedente) << int{tipo};
    EXPECT_EQ(a.IndicadorDeReconocedor, 1) << int{tipo};
    EXPECT_EQ(a.ContextoB, contextoB) << int{tipo};
    EXPECT_EQ(a.ModoRelativo, 1) << int{tipo};
    EXPECT_EQ(a.TipoRector, 25) << int{tipo};
  }
  LiberarListaDeNodos(e, antecedente);
  LiberarListaDeNodos(e, contextoB);
}

// The entry test of any infinitive is false only where every request of
// every subordinate type and sweep fails at its own entry, and it leaves the
// selected reading as each of them does: "que" and a preposition before an
// infinitive, an infinitive of a subcategory outside group 1, and "a" with
// the "a" option pass; a noun, a finite verb and a lone "a" do not.
TEST(ClausulaDeInfinitivo, TheEntryTestOfAnyInfinitiveFailsOnlyWhereEveryRequestFails) {
  OracionEspanolaDePrueba o;
  o.Palabra("trabajo", {{.Letra = 'J', .Subcategoria = 11, .Espanol = "trabajar", .Ingles = "work", .Tiempo = 1,
                         .Persona = 1}});
  o.Palabra("que", {{.Letra = 'B', .Subcategoria = 2, .Espanol = "que", .Ingles = "that"}});
  o.Palabra("comer", {{.Letra = 'J', .Subcategoria = 9, .Espanol = "comer", .Ingles = "eat", .Tiempo = 0}});
  o.Palabra("para", {{.Letra = 'G', .Espanol = "para", .Ingles = "to"}});
  o.Palabra("beber", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "beber", .Ingles = "drink", .Tiempo = 0}});
  o.Palabra("pan", {{.Letra = 'H', .Subcategoria = 1, .GeneroDeForma = 1, .NumeroDeForma = 1}});
  o.Palabra("a", {{.Letra = 'G', .Espanol = "a", .Ingles = "to"}});
  o.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5, .GeneroDeForma = 1, .NumeroDeForma = 1}});
  TRegGlobalEsp* e = o.Estado();
  CrearTablasDeMemo(e);
  TNodoEsp* rector = CrearNodoVerbo(e, 0, 0, 0);
  constexpr uint8_t kAntes = 200;
  for (int32_t p = 0; p <= 7; ++p) {
    for (const bool conA : {false, true}) {
      TArgumentosDeInfinitiva a;
      a.VerboRector = rector;
      a.ObjetoConA = conA;
      e->LecturaSeleccionada = kAntes;
      const bool puede = PuedeEmpezarClausulaDeInfinitivo(nullptr, e, p, a);
      const bool esperado = (p >= 1 && p <= 4) || (p == 6 && conA);
      EXPECT_EQ(puede, esperado) << p << " " << conA;
      if (puede) continue;
      const uint8_t dejada = e->LecturaSeleccionada;
      for (const uint8_t tipo : {2, 8, 11, 14, 15, 16, 20}) {
        for (const uint8_t barrida : {0, 1}) {
          a.TipoDeClausula = tipo;
          a.Pasada = barrida;
          e->LecturaSeleccionada = kAntes;
          TNodoEsp* clausula = nullptr;
          EXPECT_FALSE(ReconocerClausulaDeInfinitivo(nullptr, e, p, a, clausula)) << p << " " << int{tipo};
          EXPECT_EQ(e->LecturaSeleccionada, dejada) << p << " " << int{tipo} << " " << int{barrida};
          LiberarListaDeNodos(e, clausula);
        }
      }
    }
  }
  LiberarListaDeNodos(e, rector);
  LiberarTablasDeMemo(e);
}

// A clause of type 14 takes an infinitive with no object. Without an
// introducer, an infinitive whose readings are all intransitive begins one
// only when one of them is of a pronominal verb ("quedarme": "quedar" with
// the object "me", or "quedarse"), and the reading choice then takes that
// one; a verb with no pronominal reading, or a clause of type 2, is left
// out as before, unless the request asks for an infinitive of any
// subcategory (after "me hizo").
TEST(ClausulaDeInfinitivo, APronominalInfinitiveBeginsAClauseWithoutObject) {
  struct Caso {
    bool pronominal;
    uint8_t tipo;
    bool cualquiera;
    bool hay;
  };
  for (const Caso& c : {Caso{true, 14, false, true}, Caso{false, 14, false, false}, Caso{true, 2, false, false},
                        Caso{false, 14, true, true}}) {
    SCOPED_TRACE(::testing::Message() << c.pronominal << " " << int{c.tipo} << " " << c.cualquiera);
    OracionEspanolaDePrueba o;
    o.Palabra("prefiero", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "preferir", .Ingles = "prefer", .Tiempo = 1,
                            .Persona = 1}});
    const auto conMe = [](TLecturaEsp& l) { l.Clitico1 = 1; };
    const auto pronominal = [](TLecturaEsp& l) { l.EsPronominal = 1; };
    if (c.pronominal) {
      o.Palabra("quedarme", {{.Letra = 'J', .Subcategoria = 11, .Espanol = "quedar", .Ingles = "remain", .Ajustar = conMe},
                             {.Letra = 'J', .Subcategoria = 8, .Espanol = "quedarse", .Ingles = "stay", .Persona = 1,
                              .Ajustar = pronominal}});
    } else {
      o.Palabra("quedarme", {{.Letra = 'J', .Subcategoria = 11, .Espanol = "quedar", .Ingles = "remain", .Ajustar = conMe}});
    }
    TRegGlobalEsp* e = o.Estado();
    CrearTablasDeMemo(e);
    TNodoEsp* rector = CrearNodoVerbo(e, 0, 0, 0);
    TArgumentosDeInfinitiva a;
    a.VerboRector = rector;
    a.TipoDeClausula = c.tipo;
    a.Pasada = 0;
    a.RevisarCliticos = 1;
    a.CualquierInfinitivo = c.cualquiera;
    TNodoEsp* clausula = nullptr;
    EXPECT_EQ(ReconocerClausulaDeInfinitivo(nullptr, e, 1, a, clausula), c.hay);
    if (clausula != nullptr) {
      EXPECT_EQ(clausula->PalabraNucleo, 1);
      EXPECT_EQ(clausula->LecturaNucleo, c.pronominal ? 1 : 0);
    }
    LiberarListaDeNodos(e, clausula);
    LiberarListaDeNodos(e, rector);
    LiberarTablasDeMemo(e);
  }
}

}  // namespace
// An infinitive of both uses ("dormir", subcategory 5) begins a clause of
// type 14 right after its governing verb ("intento dormir"); further on,
// with a preposition between ("por abrir"), the group's entry test still
// refuses it.
TEST(ClausulaDeInfinitivo, AnInfinitiveOfBothUsesBeginsAClauseRightAfterItsVerb) {
  for (const bool contiguo : {true, false}) {
    SCOPED_TRACE(contiguo);
    OracionEspanolaDePrueba o;
    o.Palabra("intento", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "intentar", .Ingles = "try", .Tiempo = 1,
                           .Persona = 1}});
    if (!contiguo) o.Palabra("por", {{.Letra = 'G', .Espanol = "por", .Ingles = "by"}});
    o.Palabra("dormir", {{.Letra = 'J', .Subcategoria = 5, .Espanol = "dormir", .Ingles = "sleep"}});
    TRegGlobalEsp* e = o.Estado();
    CrearTablasDeMemo(e);
    TNodoEsp* rector = CrearNodoVerbo(e, 0, 0, 0);
    TArgumentosDeInfinitiva a;
    a.VerboRector = rector;
    a.TipoDeClausula = 14;
    a.Pasada = 0;
    a.RevisarCliticos = 1;
    TNodoEsp* clausula = nullptr;
    const int32_t dormir = contiguo ? 1 : 2;
    EXPECT_EQ(ReconocerClausulaDeInfinitivo(nullptr, e, dormir, a, clausula), contiguo);
    if (clausula != nullptr) {
      EXPECT_EQ(clausula->PalabraNucleo, dormir);
    }
    LiberarListaDeNodos(e, clausula);
    LiberarListaDeNodos(e, rector);
    LiberarTablasDeMemo(e);
  }
}

}  // namespace parlino
