// The Spanish lexical analysis: the sentence state's resets, engine-made and
// dictionary readings, and the lexical pass over the bundled dictionary.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "common/DLLList.h"
#include "common/Saneador.h"
#include "qtxpro/base/DatabaseFiles.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/spanish_english/lexical/CurrentWordTable.h"
#include "qtxpro/engine/spanish_english/lexical/MultiWordLookup.h"
#include "qtxpro/engine/spanish_english/lexical/NonVerbReadings.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishLexicalPass.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/lexical/TokenRules.h"
#include "qtxpro/engine/spanish_english/lexical/VerbFormLookup.h"
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_english/parser/ReadingAccessors.h"
#include "qtxpro/engine/tests/spanish_english/lexical/BundledLexicalFixture.h"
#include "testing/FixtureDatabases.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

std::string Texto(const TTira& t) { return t.Data == nullptr ? "" : t.Data; }

TEST(SpanishSentenceState, ResetsDropPendingChoicesAndFreeingTakesSharedTables) {
  prueba::OracionEspanolaDePrueba o;
  TRegGlobalEsp* e = o.Estado();
  for (int32_t p : {-1, 0, 120}) {
    EXPECT_EQ(e->LetraElegida[p], 'X') << p;
    EXPECT_EQ(e->LecturaElegida[p], 255) << p;
  }
  e->CodigoDeError = 50;
  o.Decidir(0, 'H', 250);
  o.Decidir(1, 'H', 245);
  o.Decidir(2, 'A', 3);
  e->LecturaElegida[3] = 250;  // undecided words are untouched
  ReiniciarRegGlobalEsp(e, 1);
  EXPECT_EQ(e->CodigoDeError, 0);
  EXPECT_EQ(e->LetraElegida[0], 'X');
  EXPECT_EQ(e->LecturaElegida[0], 250);
  EXPECT_EQ(e->LetraElegida[1], 'H');
  EXPECT_EQ(e->LecturaElegida[1], 250);
  EXPECT_EQ(e->LetraElegida[2], 'A');
  EXPECT_EQ(e->LecturaElegida[2], 3);
  EXPECT_EQ(e->LecturaElegida[3], 250);
  EXPECT_EQ(RegistrarEnAdmMem(e->AdmMem, e, 2), -1);
  QuitarDeAdmMem(e->AdmMem, -1, 2);
  QuitarDeAdmMem(e->AdmMem, 0, 2);

  // The current table shares the original table's collections, and a
  // merged current table lists fewer: each holder is freed once.
  o.Palabra("sin", {{.Letra = 'C', .PalabrasExtra = 1}, {.Letra = 'G'}});
  o.Palabra("embargo", {{.Letra = 'H'}});
  e->TablaActual->BorrarEn(1);
}

// A reset gives each candidate expression a new one's value, whatever it
// held (its texts keep their blocks).
TEST(SpanishSentenceState, AResetCandidateExpressionReadsAsNew) {
  prueba::OracionEspanolaDePrueba o;
  TRegGlobalEsp* e = o.Estado();
  static const char kGrado[] = "very";
  for (int32_t i : {1, kMaxExpresionesCandidatas}) {
    TExpresionCandidataEsp& x = e->Expresiones[i];
    x.LecturaVerbal = 4;
    x.PosicionDeEntrada = 77;
    x.Rasgos = {1, 2};
    x.IndicadoresIngleses[8] = 1;
    x.TextoEspanol.AssignPChar("hacer mucho calor durante todo el verano de aquel ano");
    x.TextoIngles.AssignPChar("be hot");
    x.LecturaExtra = 3;
    x.Grado = kGrado;
  }
  ReiniciarRegGlobalEsp(e, 1);
  const TExpresionCandidataEsp nueva;
  for (int32_t i = 1; i <= kMaxExpresionesCandidatas; ++i) {
    const TExpresionCandidataEsp& x = e->Expresiones[i];
    EXPECT_EQ(x.LecturaVerbal, nueva.LecturaVerbal) << i;
    EXPECT_EQ(x.PosicionDeEntrada, nueva.PosicionDeEntrada) << i;
    EXPECT_EQ(x.Rasgos, nueva.Rasgos) << i;
    EXPECT_EQ(x.IndicadoresIngleses, nueva.IndicadoresIngleses) << i;
    EXPECT_EQ(x.LecturaExtra, nueva.LecturaExtra) << i;
    EXPECT_EQ(x.Grado, nullptr) << i;
    for (const TTira* t : {&x.TextoEspanol, &x.TextoIngles}) {
      EXPECT_EQ(Texto(*t), "") << i;
      EXPECT_EQ(t->Capacity, 1) << i;
      EXPECT_EQ(t->Delta, 1) << i;
    }
  }
}

TEST(SpanishWordReadings, EngineMadeReadings) {
  struct Caso {
    const char* texto;
    uint8_t modo;
    uint8_t parte;
    const char* ingles;
    uint8_t parteHecha;
    uint8_t generoDeForma;
    uint8_t numeroDeForma;
  };
  const Caso casos[] = {
      {"1.500", 1, 0, "1,500", 0, 0, 2},
      {"3,5", 1, 0, "3.5", 0, 0, 2},
      {"una", 1, 0, "una", 0, 2, 1},
      {"una", 1, 5, "una", 5, 2, 1},
      // A number word that opens the sentence keeps its capital and is
      // still singular: "Uno de los ni\xF1os lleg\xF3" agrees with "lleg\xF3".
      {"Uno", 1, 5, "Uno", 5, 0, 1},
      {"Una", 1, 5, "Una", 5, 2, 1},
      {"Un", 1, 0, "Un", 0, 0, 1},
      {"Dos", 1, 5, "Dos", 5, 0, 2},
      {"x", 0, 255, "x", 7, 2, 1},
      {"datos", 0, 255, "datos", 7, 1, 2},
      {"informaci\xF3n", 0, 255, "information", 7, 2, 1},
  };
  for (const Caso& c : casos) {
    TColeccion lecturas(5, 2);
    CrearLecturaLiteral(nullptr, c.texto, tipo_ficha::kPalabra, c.modo, 6, c.parte, &lecturas);
    ASSERT_EQ(lecturas.Count, 1) << c.texto;
    const TLecturaEsp& l = *LecturaDeColeccion(&lecturas, 0);
    EXPECT_EQ(Texto(l.FormaInglesa), c.ingles) << c.texto;
    EXPECT_EQ(l.ParteDeOracion, c.parteHecha) << c.texto;
    EXPECT_EQ(l.GeneroDeForma, c.generoDeForma) << c.texto;
    EXPECT_EQ(l.NumeroDeForma, c.numeroDeForma) << c.texto;
    EXPECT_EQ(l.PosicionEspanola, -1);
    EXPECT_EQ(l.HechaPorElMotor, 1);
    LiberarLecturasDeColeccion(&lecturas);
  }
}

TEST(SpanishWordReadings, NumberTextGoesToNumberReadingsOnly) {
  TColeccion lecturas(5, 2);
  CrearLecturaLiteral(nullptr, "uno", tipo_ficha::kPalabra, 0, 8, 0, &lecturas);
  CrearLecturaLiteral(nullptr, "uno", tipo_ficha::kPalabra, 1, 5, 5, &lecturas);
  CrearLecturaLiteral(nullptr, "uno", tipo_ficha::kPalabra, 0, 1, 7, &lecturas);
  PonerNumeroEnLecturas(&lecturas, "one ");
  EXPECT_EQ(Texto(LecturaDeColeccion(&lecturas, 0)->FormaInglesa), "one ");
  EXPECT_EQ(LecturaDeColeccion(&lecturas, 0)->NumeroDeForma, 1) << "unmarked before";
  EXPECT_EQ(LecturaDeColeccion(&lecturas, 1)->NumeroDeForma, 1) << "already marked 1";
  EXPECT_EQ(Texto(LecturaDeColeccion(&lecturas, 2)->FormaInglesa), "uno") << "a noun keeps its form";
  LiberarLecturasDeColeccion(&lecturas);
}

TEST(SpanishWordReadings, ACopyOwnsItsTexts) {
  TLecturaEsp* holder = CrearLectura();
  holder->FormaInglesa.AssignPChar("house");
  TLecturaEsp copia;
  CopiarLectura(holder, copia);
  LiberarLectura(holder);
  EXPECT_EQ(Texto(copia.FormaInglesa), "house");
  CopiarLectura(nullptr, copia);
  GuardarLectura(nullptr, copia);
}

// A freed holder serves the next one made on the thread (under the address
// sanitizer a new block does): whatever the old reading held, texts grown
// past the short and medium blocks included, the holder made reads as a
// new one, and a copy taken before the free keeps its own texts.
TEST(SpanishWordReadings, AHolderMadeAfterAFreeReadsAsANewOne) {
  const TLecturaEsp nueva;
  const std::string larga(300, 'x');
  const std::string media(60, 'm');
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    TLecturaEsp* usada = CrearLectura();
    ASSERT_NE(usada, nullptr);
    usada->FormaEspanola.AssignPChar("casa");
    usada->FormaInglesa.AssignPChar(larga.c_str());
    usada->TextoDeFicha.AssignPChar(media.c_str());
    usada->TextoOriginal.AssignPChar("\xBF");
    usada->TextoAuxiliar.AssignPChar(media.c_str());
    usada->TextoDeRegla.AssignPChar(larga.c_str());
    usada->FormaInglesaGuardada.AssignPChar("house");
    usada->Combinacion1.assign(40, 7);
    usada->Combinacion2.assign(3, 9);
    usada->PalabrasAsociadas.fill(4);
    usada->IndicadoresIngleses.fill(1);
    usada->IndicadoresEspanoles.fill(1);
    usada->Guardados.TiempoVerbal = 5;
    usada->Guardados.SePronominal = 1;
    usada->PosicionEspanola = 812;
    usada->ParteDeOracion = PartOfSpeech::Verb;
    usada->DatoDeCombinacion1 = 0;
    usada->ValorEntero = 12;
    usada->IndiceElegido = 3;
    usada->VerboAcortado = 0;
    usada->CampoTematico = 44;
    usada->MarcaDeTramo = 2;
    usada->SignoDeApertura = '"';
    usada->SujetoEscrito = 3;
    TLecturaEsp copia;
    CopiarLectura(usada, copia);
    LiberarLectura(usada);

    TLecturaEsp* l = CrearLectura();
    ASSERT_NE(l, nullptr);
#ifndef PARLINO_CON_ASAN
    EXPECT_EQ(l, usada) << "the freed holder is the one made next";
#endif
    for (const TTira TLecturaEsp::*texto :
         {&TLecturaEsp::FormaEspanola, &TLecturaEsp::FormaInglesa, &TLecturaEsp::TextoDeFicha,
          &TLecturaEsp::TextoOriginal, &TLecturaEsp::TextoAuxiliar, &TLecturaEsp::TextoDeRegla,
          &TLecturaEsp::FormaInglesaGuardada}) {
      EXPECT_EQ(Texto(l->*texto), "");
      EXPECT_EQ((l->*texto).Capacity, (nueva.*texto).Capacity);
      EXPECT_EQ((l->*texto).Delta, (nueva.*texto).Delta);
    }
    EXPECT_TRUE(l->Combinacion1.empty());
    EXPECT_TRUE(l->Combinacion2.empty());
    EXPECT_EQ(l->PalabrasAsociadas, nueva.PalabrasAsociadas);
    EXPECT_EQ(l->IndicadoresIngleses, nueva.IndicadoresIngleses);
    EXPECT_EQ(l->IndicadoresEspanoles, nueva.IndicadoresEspanoles);
    EXPECT_EQ(l->Guardados.TiempoVerbal, 0);
    EXPECT_EQ(l->Guardados.SePronominal, 0);
    EXPECT_EQ(l->PosicionEspanola, nueva.PosicionEspanola);
    EXPECT_EQ(l->ParteDeOracion, nueva.ParteDeOracion);
    EXPECT_EQ(l->DatoDeCombinacion1, nueva.DatoDeCombinacion1);
    EXPECT_EQ(l->ValorEntero, nueva.ValorEntero);
    EXPECT_EQ(l->IndiceElegido, nueva.IndiceElegido);
    EXPECT_EQ(l->VerboAcortado, nueva.VerboAcortado);
    EXPECT_EQ(l->CampoTematico, nueva.CampoTematico);
    EXPECT_EQ(l->MarcaDeTramo, nueva.MarcaDeTramo);
    EXPECT_EQ(l->SignoDeApertura, nueva.SignoDeApertura);
    EXPECT_EQ(l->SujetoEscrito, nueva.SujetoEscrito);

    l->FormaEspanola.AssignPChar("otra");
    EXPECT_EQ(Texto(copia.FormaEspanola), "casa");
    EXPECT_EQ(Texto(copia.FormaInglesa), larga);
    EXPECT_EQ(Texto(copia.TextoDeFicha), media);
    EXPECT_EQ(copia.Combinacion1.size(), 40u);
    LiberarLectura(l);
  }
}

// The English-form preposition tests ask the English dictionary; with the
// flag a particle ("down", "in") at the end does not count.
TEST(SpanishReadingQueries, EnglishFormPrepositionsComeFromTheDictionary) {
  prueba::DiccionarioDePrueba dic(prueba::DiccionarioDePrueba::Empaquetado());
  ASSERT_TRUE(dic.Abierto());
  prueba::OracionEspanolaDePrueba o;
  for (const char* ingles : {"look down", "talk with", "give", "in order to", "down"})
    o.Palabra("x", {{.Letra = 'J', .Ingles = ingles}});
  struct Caso {
    int32_t palabra;
    bool termina, terminaSinParticulas, empieza;
  };
  for (const Caso& c : {Caso{0, true, false, false}, Caso{1, true, true, false}, Caso{2, false, false, false},
                        Caso{3, true, true, true}, Caso{4, true, false, true}}) {
    EXPECT_EQ(FormaInglesaTerminaEnPreposicion(dic.Contexto(), o.Estado(), c.palabra, 0, false), c.termina)
        << c.palabra;
    EXPECT_EQ(FormaInglesaTerminaEnPreposicion(dic.Contexto(), o.Estado(), c.palabra, 0, true),
              c.terminaSinParticulas)
        << c.palabra;
    EXPECT_EQ(FormaInglesaEmpiezaConPreposicion(dic.Contexto(), o.Estado(), c.palabra, 0), c.empieza)
        << c.palabra;
  }
  EXPECT_FALSE(FormaInglesaTerminaEnPreposicion(dic.Contexto(), o.Estado(), 5, 0, false));
}

class ReadingConstruction : public ::testing::Test {
 protected:
  // The fixture's verb "hablar" (speak) as a de-conjugated record.
  TRegistroPalabra Hablar(uint8_t tiempo, uint8_t persona) {
    TDLLList* lista = BuscarPalabraLista(dic_.Contexto(), 0, "hablar", 0, 0, 0);
    TRegistroPalabra r;
    EXPECT_TRUE(lista != nullptr && lista->Count() > 0 && lista->GetRecord(0, r));
    TerminarListaDeBusqueda(lista);
    r.Flexion[0] = tiempo;
    r.Flexion[1] = persona;
    return r;
  }
  std::vector<std::pair<uint8_t, uint8_t>> TiemposYPersonas(const TColeccion& lecturas) {
    std::vector<std::pair<uint8_t, uint8_t>> v;
    for (int32_t r = 0; r < lecturas.Count; ++r) {
      const TLecturaEsp* l = LecturaDeColeccion(&lecturas, r);
      v.emplace_back(l->TiempoVerbal, l->Persona);
    }
    return v;
  }
  prueba::DiccionarioDePrueba dic_;
  prueba::OracionEspanolaDePrueba oracion_;
};

TEST_F(ReadingConstruction, ASharedFirstAndThirdPersonFormGivesBoth) {
  ASSERT_TRUE(dic_.Abierto());
  std::vector<TRegistroPalabra> registros{Hablar(2, 1)};
  TColeccion lecturas(5, 2);
  ASSERT_TRUE(ConstruirLecturas(dic_.Contexto(), oracion_.Estado(), -1, false, false, 0, registros,
                                &lecturas, {}));
  EXPECT_EQ(TiemposYPersonas(lecturas), (std::vector<std::pair<uint8_t, uint8_t>>{{2, 3}, {2, 1}}));
  EXPECT_EQ(Texto(LecturaDeColeccion(&lecturas, 0)->FormaInglesa), "speak");
  LiberarLecturasDeColeccion(&lecturas);

  // With a "se" (code 200, or the clitic-50 "se" of a verb that is not
  // pronominal) the shared form reads as the third person only.
  for (uint8_t codigo : {200, 50}) {
    registros = {Hablar(2, 1)};
    registros[0].Flexion[2] = codigo;
    ASSERT_TRUE(ConstruirLecturas(dic_.Contexto(), oracion_.Estado(), -1, false, true, 0, registros,
                                  &lecturas, {}));
    EXPECT_EQ(TiemposYPersonas(lecturas), (std::vector<std::pair<uint8_t, uint8_t>>{{2, 3}}))
        << int{codigo};
    LiberarLecturasDeColeccion(&lecturas);
  }
  // A tense with a first-person form of its own keeps the record's person.
  registros = {Hablar(1, 1)};
  registros[0].Flexion[2] = 200;
  ASSERT_TRUE(ConstruirLecturas(dic_.Contexto(), oracion_.Estado(), -1, false, true, 0, registros,
                                &lecturas, {}));
  EXPECT_EQ(TiemposYPersonas(lecturas), (std::vector<std::pair<uint8_t, uint8_t>>{{1, 1}}));
  LiberarLecturasDeColeccion(&lecturas);
}

TEST_F(ReadingConstruction, ANegatedSubjunctiveAlsoReadsAsImperative) {
  ASSERT_TRUE(dic_.Abierto());
  std::vector<TRegistroPalabra> registros{Hablar(6, 2)};
  TGrupoVerbalDeLectura negado;
  negado.Negada = 1;
  TColeccion lecturas(5, 2);
  ASSERT_TRUE(ConstruirLecturas(dic_.Contexto(), oracion_.Estado(), -1, false, false, 0, registros,
                                &lecturas, negado));
  EXPECT_EQ(TiemposYPersonas(lecturas), (std::vector<std::pair<uint8_t, uint8_t>>{{6, 2}, {9, 2}}));
  EXPECT_EQ(LecturaDeColeccion(&lecturas, 1)->ParteDeOracion, 9);
  LiberarLecturasDeColeccion(&lecturas);

  // Not negated: no imperative.
  ASSERT_TRUE(ConstruirLecturas(dic_.Contexto(), oracion_.Estado(), -1, false, false, 0, registros,
                                &lecturas, {}));
  EXPECT_EQ(lecturas.Count, 1);
  LiberarLecturasDeColeccion(&lecturas);
}

TEST_F(ReadingConstruction, AParticipleAlsoReadsAsAnAdjective) {
  ASSERT_TRUE(dic_.Abierto());
  std::vector<TRegistroPalabra> registros{Hablar(20, 0)};
  TColeccion lecturas(5, 2);
  ASSERT_TRUE(ConstruirLecturas(dic_.Contexto(), oracion_.Estado(), -1, false, false, 0, registros,
                                &lecturas, {}));
  ASSERT_EQ(lecturas.Count, 2);
  const TLecturaEsp& adjetivo = *LecturaDeColeccion(&lecturas, 1);
  EXPECT_EQ(adjetivo.ParteDeOracion, PartOfSpeech::Adjective);
  EXPECT_EQ(adjetivo.Subcategoria, 11);
  EXPECT_EQ(Texto(adjetivo.FormaInglesa), "spoken");
  LiberarLecturasDeColeccion(&lecturas);
}

// A re-typed copy keeps the reading's forms and classes but not the marks
// that belong to the original: the combinations, the clitic pair, the rule
// and bracket marks and the verb-group mark.
TEST(SpanishWordReadings, ARetypedCopyDropsTheOriginalsMarks) {
  TLecturaEsp* origen = CrearLectura();
  origen->FormaEspanola.AssignPChar("la casa de campo");
  origen->FormaInglesa.AssignPChar("country house");
  origen->ParteDeOracion = PartOfSpeech::Noun;
  origen->Combinacion1 = {29, 32};
  origen->DatoDeCombinacion1 = 0;
  origen->Cliticos = 21;
  origen->MarcaDeVerbo = 1;
  origen->MarcaDeArticulo = 2;
  origen->MarcaDeTramo = 1;
  origen->SignoDeApertura = '"';
  origen->IndiceElegido = 3;
  TLecturaEsp* copia = CrearLecturaComo(origen, 'F', 5, 0, 2);
  ASSERT_NE(copia, nullptr);
  EXPECT_EQ(Texto(copia->FormaInglesa), "country house");
  EXPECT_EQ(copia->ParteDeOracion, PartOfSpeech::Pronoun);
  EXPECT_EQ(copia->Subcategoria, 5);
  EXPECT_EQ(copia->Genero, 2);
  EXPECT_EQ(copia->MarcaDeArticulo, 2);
  EXPECT_EQ(copia->IndiceElegido, 3);
  EXPECT_TRUE(copia->Combinacion1.empty());
  EXPECT_EQ(copia->DatoDeCombinacion1, 1);
  EXPECT_EQ(copia->Cliticos, 0);
  EXPECT_EQ(copia->MarcaDeVerbo, 0);
  EXPECT_EQ(copia->MarcaDeTramo, 0);
  EXPECT_EQ(copia->SignoDeApertura, 0);
  LiberarLectura(copia);
  LiberarLectura(origen);
}

TEST_F(ReadingConstruction, ARecordWithoutTranslationEndsTheConstruction) {
  ASSERT_TRUE(dic_.Abierto());
  std::vector<TRegistroPalabra> registros{prueba::Registro("inexistente", 9, 999999, 1, 3)};
  TColeccion lecturas(5, 2);
  EXPECT_FALSE(ConstruirLecturas(dic_.Contexto(), oracion_.Estado(), -1, false, false, 0,
                                 registros, &lecturas, {}));
  EXPECT_EQ(lecturas.Count, 0);
}

// The lexical pass over the bundled dictionary, as the engine entry runs it.
class SpanishLexicalPass : public prueba::PasadaLexicaEspanola {
 protected:
  std::vector<std::string> Palabras() {
    std::vector<std::string> v;
    for (int32_t p = 0; p < ContarPalabrasDeTabla(e_); ++p)
      v.push_back(Texto(LecturaDePalabra(e_, p, 0)->FormaEspanola));
    return v;
  }
  // The readings of word p as letter + subcategory.
  std::vector<std::string> Clases(int32_t p) {
    std::vector<std::string> v;
    for (int32_t r = 0; r < ObtenerNumeroDeLecturas(e_, p); ++r) {
      v.push_back(std::string(1, static_cast<char>('A' + ObtenerParteDeOracionDeLectura(e_, p, r))) +
                  std::to_string(ObtenerSubcategoriaDeLectura(e_, p, r)));
    }
    return v;
  }

};

TEST_F(SpanishLexicalPass, ConmigoSplitsInBothTokenLists) {
  ASSERT_TRUE(dic_->Abierto());
  Analizar("Vienes conmigo");
  const std::vector<std::string> esperadas{"Vienes", "con", "m\xED"};
  EXPECT_EQ(Fichas(e_->Fichas), esperadas);
  EXPECT_EQ(Fichas(e_->FichasDeTrabajo), esperadas);
  EXPECT_EQ(ContarPalabrasDeTabla(e_), 3);
}

TEST_F(SpanishLexicalPass, SentenceCapitalization) {
  ASSERT_TRUE(dic_->Abierto());
  EXPECT_EQ(Analizar("El Viaje de la Luna")->MayusculasDeOracion, 1);
  EXPECT_EQ(Analizar("EL VIAJE DE LA LUNA")->MayusculasDeOracion, 2);
  EXPECT_EQ(Analizar("El viaje de la luna")->MayusculasDeOracion, 0);
  EXPECT_EQ(Analizar("El Viaje")->MayusculasDeOracion, 0) << "two tokens";
}

// A hyphen joined to the word before it hands that word the symbols
// collected before the hyphen; with none it leaves the word's own symbols.
TEST_F(SpanishLexicalPass, AHyphenJoinedToAWordKeepsTheSymbolsBeforeIt) {
  ASSERT_TRUE(dic_->Abierto());
  Analizar("Es * franco-alem\xE1n");
  int32_t franco = -1;
  for (int32_t p = 0; p < ContarPalabrasDeTabla(e_); ++p) {
    if (Texto(LecturaDePalabra(e_, p, 0)->FormaEspanola).rfind("franco", 0) == 0) franco = p;
  }
  ASSERT_GE(franco, 0) << ::testing::PrintToString(Palabras());
  EXPECT_EQ(LecturaDePalabra(e_, franco, 0)->UnidaConGuion, 1);
  TTira texto(1, 1);
  CopiarTextoOriginalDePalabra(e_, franco, texto);
  EXPECT_EQ(Texto(texto), "*");
}

// The capitals filter of the dictionary readings compares a record with the
// word as written: a sentence's first word keeps its proper-noun entry.
TEST_F(SpanishLexicalPass, AProperNounOpeningTheSentenceKeepsItsEntry) {
  ASSERT_TRUE(dic_->Abierto());
  for (const char* oracion : {"Par\xEDs es grande", "Vive en Par\xEDs"}) {
    Analizar(oracion);
    const int32_t p = oracion[0] == 'P' ? 0 : 2;
    bool entrada = false;
    for (int32_t r = 0; r < ObtenerNumeroDeLecturas(e_, p); ++r) {
      const TLecturaEsp* l = LecturaDePalabra(e_, p, r);
      entrada = entrada || (l->ParteDeOracion == PartOfSpeech::Noun && l->HechaPorElMotor == 0 &&
                            Texto(l->FormaEspanola) == "Par\xEDs");
    }
    EXPECT_TRUE(entrada) << oracion;
  }
  // A word written in lower case takes no name's entry: "lee" is no "Lee".
  for (const char* oracion : {"Pedro lee libros", "Hoy Juan lee y escribe"}) {
    Analizar(oracion);
    for (int32_t p = 0; p < ContarPalabrasDeTabla(e_); ++p) {
      for (int32_t r = 0; r < ObtenerNumeroDeLecturas(e_, p); ++r) {
        const std::string forma = Texto(LecturaDePalabra(e_, p, r)->FormaEspanola);
        EXPECT_EQ(forma.find("Lee"), std::string::npos) << oracion << ": " << forma;
      }
    }
  }
}

// The suffix analysis reads only a word the dictionary lacks: "rico" is the
// adjective alone (the "ico" of a diminutive leads to "r\xEDo", a little
// river), while "librito" still reads a little "libro".
TEST_F(SpanishLexicalPass, OnlyAWordTheDictionaryLacksGetsSuffixReadings) {
  ASSERT_TRUE(dic_->Abierto());
  struct Caso {
    const char* oracion;
    int32_t palabra;
    const char* forma;  // the Spanish form of the suffix reading, or null
  };
  for (const Caso& c : {Caso{"Es rico", 1, nullptr}, Caso{"Vi un librito", 2, "libro"}}) {
    Analizar(c.oracion);
    std::string diminutivo;
    for (int32_t r = 0; r < ObtenerNumeroDeLecturas(e_, c.palabra); ++r) {
      const TLecturaEsp* l = LecturaDePalabra(e_, c.palabra, r);
      if (l->GradoDiminutivo != 0) diminutivo = Texto(l->FormaEspanola);
    }
    EXPECT_EQ(diminutivo, c.forma == nullptr ? "" : c.forma) << c.oracion;
  }
}

// An agent noun the dictionary lacks is read through its verb, with the
// gender and number its ending writes: "El arreglador" agrees with "el"
// only as a masculine singular noun, and "-dora", "-dores" reach the verb too.
TEST_F(SpanishLexicalPass, AnAgentNounTakesTheGenderAndNumberOfItsEnding) {
  ASSERT_TRUE(dic_->Abierto());
  struct Caso {
    const char* oracion;
    const char* ingles;
    uint8_t genero;
    uint8_t numero;
  };
  for (const Caso& c : {Caso{"El arreglador", "fixer", 1, 1}, Caso{"La arregladora", "fixer", 2, 1},
                        Caso{"Los arregladores", "fixer", 1, 2}, Caso{"Las arregladoras", "fixer", 2, 2}}) {
    Analizar(c.oracion);
    const TLecturaEsp* agente = nullptr;
    for (int32_t r = 0; r < ObtenerNumeroDeLecturas(e_, 1); ++r) {
      const TLecturaEsp* l = LecturaDePalabra(e_, 1, r);
      if (l->MarcaAgente != 0) agente = l;
    }
    ASSERT_NE(agente, nullptr) << c.oracion;
    EXPECT_EQ(agente->ParteDeOracion, 7) << c.oracion;
    EXPECT_EQ(Texto(agente->FormaInglesa), c.ingles) << c.oracion;
    EXPECT_EQ(agente->GeneroDeForma, c.genero) << c.oracion;
    EXPECT_EQ(agente->NumeroDeForma, c.numero) << c.oracion;
  }
}

// A prefix written apart reads the next word with it, and that reading spans
// both words: the next word is not read again on its own ("He is terrorist
// antiterrorist"). A prefix joined to its word spans nothing more.
TEST_F(SpanishLexicalPass, APrefixWrittenApartSpansTheWordItJoins) {
  ASSERT_TRUE(dic_->Abierto());
  struct Caso {
    const char* oracion;
    uint8_t longitud;
  };
  for (const Caso& c : {Caso{"Es anti terrorista", 1}}) {
    Analizar(c.oracion);
    int prefijadas = 0;
    for (int32_t r = 0; r < ObtenerNumeroDeLecturas(e_, 1); ++r) {
      const TLecturaEsp* l = LecturaDePalabra(e_, 1, r);
      if (l->IndicePrefijo != 10) continue;
      ++prefijadas;
      EXPECT_EQ(Texto(l->FormaEspanola), "terrorista") << c.oracion;
      EXPECT_EQ(l->LongitudDeExpresion, c.longitud) << c.oracion;
    }
    EXPECT_GT(prefijadas, 0) << c.oracion;
  }
  // A word the dictionary knows whole is not split: "antiterrorista" is
  // "anti-terrorist", and "probable" is "likely", never "pro" + "bable".
  for (const char* oracion : {"Es antiterrorista", "Es probable"}) {
    Analizar(oracion);
    ASSERT_GT(ObtenerNumeroDeLecturas(e_, 1), 0) << oracion;
    for (int32_t r = 0; r < ObtenerNumeroDeLecturas(e_, 1); ++r)
      EXPECT_EQ(LecturaDePalabra(e_, 1, r)->IndicePrefijo, 0) << oracion;
  }
  // "auto" is a word of its own (a car): it reads as itself, not as a prefix
  // of "japon\xE9s" ("an autoJapanese").
  Analizar("Tiene un auto japon\xE9s");
  for (int32_t r = 0; r < ObtenerNumeroDeLecturas(e_, 2); ++r)
    EXPECT_EQ(LecturaDePalabra(e_, 2, r)->IndicePrefijo, 0) << r;
}

// A feminine plural whose masculine plural is an entry of its own reads as
// that entry first ("muchas": "muchos", many), not only through its
// singular ("mucho", much); a plain feminine plural keeps its singular.
TEST_F(SpanishLexicalPass, AFemininePluralReadsItsMasculinePluralEntryFirst) {
  ASSERT_TRUE(dic_->Abierto());
  struct Caso {
    const char* oracion;
    const char* forma;
  };
  for (const Caso& c : {Caso{"Hay muchas casas", "muchos"}, Caso{"Hay pocas casas", "pocos"},
                        Caso{"Son altas casas", "alto"}}) {
    Analizar(c.oracion);
    ASSERT_GT(ObtenerNumeroDeLecturas(e_, 1), 0) << c.oracion;
    const TLecturaEsp* l = LecturaDePalabra(e_, 1, 0);
    EXPECT_EQ(Texto(l->FormaEspanola), c.forma) << c.oracion;
    EXPECT_EQ(l->GeneroDeForma, 2) << c.oracion;
  }
}

TEST_F(SpanishLexicalPass, NumbersGetACardinalAndANumeralReading) {
  ASSERT_TRUE(dic_->Abierto());
  Analizar("Son 1.500 libros");
  EXPECT_EQ(Clases(1), (std::vector<std::string>{"A8", "F5"}));
  EXPECT_EQ(Texto(LecturaDePalabra(e_, 1, 0)->FormaInglesa), "1,500");
  EXPECT_EQ(Texto(LecturaDePalabra(e_, 1, 1)->FormaInglesa), "1,500");
}

// Thousands grouped with a blank are one number; the source token keeps
// the blank. A group of other than three digits, or two blanks, stays apart.
TEST_F(SpanishLexicalPass, ThousandsGroupedWithABlankAreOneNumber) {
  ASSERT_TRUE(dic_->Abierto());
  struct Caso {
    const char* oracion;
    int32_t palabras;
    const char* ingles;  // of word 1
    const char* fuente;  // source token 1
  } casos[] = {
      {"Son 10 000 libros", 3, "10,000", "10 000"},
      {"Son 3 500 000 libros", 3, "3,500,000", "3 500 000"},
      {"Son 10 00 libros", 4, "10", "10"},
      {"Son 1939 200 libros", 4, "1939", "1939"},
      {"Son 10  000 libros", 4, "10", "10"},
  };
  for (const Caso& c : casos) {
    Analizar(c.oracion);
    EXPECT_EQ(ContarPalabrasDeTabla(e_), c.palabras) << c.oracion;
    EXPECT_EQ(Texto(LecturaDePalabra(e_, 1, 0)->FormaInglesa), c.ingles) << c.oracion;
    EXPECT_EQ(Fichas(e_->Fichas)[1], c.fuente) << c.oracion;
  }
}

TEST_F(SpanishLexicalPass, DatesAreJoinedIntoOneTimeWord) {
  ASSERT_TRUE(dic_->Abierto());
  Analizar("Vino el 31 de diciembre de 2005");
  ASSERT_EQ(ContarPalabrasDeTabla(e_), 3);
  const TLecturaEsp* fecha = LecturaDePalabra(e_, 2, 0);
  EXPECT_EQ(Texto(fecha->FormaInglesa), "December 31, 2005");
  EXPECT_EQ(Texto(fecha->FormaEspanola), "31 de diciembre de 2005");
  EXPECT_EQ(fecha->MarcaDeTiempo, 1);
  EXPECT_EQ(fecha->RasgoDeSubcategoria, 3);
  EXPECT_EQ(Fichas(e_->Fichas).back(), "31 de diciembre de 2005") << "the source keeps the date";

  Analizar("Vino el 32 de diciembre");
  EXPECT_EQ(ContarPalabrasDeTabla(e_), 5);

  // A "de" after the month with no year after it stays a word of its own.
  Analizar("Vino el 5 de mayo de Juan");
  ASSERT_EQ(ContarPalabrasDeTabla(e_), 5);
  EXPECT_EQ(Texto(LecturaDePalabra(e_, 2, 0)->FormaEspanola), "5 de mayo");
  EXPECT_EQ(Fichas(e_->Fichas)[3], "de");

  // A run of signs goes once into the text kept before the next word.
  Analizar("Vino ** Juan");
  ASSERT_EQ(ContarPalabrasDeTabla(e_), 2);
  EXPECT_EQ(Texto(LecturaDePalabra(e_, 1, 0)->TextoOriginal), "**");
}

TEST_F(SpanishLexicalPass, QuotesAreRemovedAndTheQuotedWordsMarked) {
  ASSERT_TRUE(dic_->Abierto());
  Analizar("Dijo \"hola\" ayer");
  EXPECT_EQ(Palabras(), (std::vector<std::string>{"decir", "hola", "ayer"}));
  EXPECT_EQ(Fichas(e_->Fichas), (std::vector<std::string>{"Dijo", "hola", "ayer"}));
  const TLecturaEsp* hola = LecturaDePalabra(e_, 1, 0);
  EXPECT_EQ(hola->MarcaDeTramo, 1);
  EXPECT_EQ(hola->SignoDeApertura, '"');
  EXPECT_EQ(hola->SignoDeCierre, '"');
  EXPECT_EQ(LecturaDePalabra(e_, 0, 0)->MarcaDeTramo, 0);
}

TEST_F(SpanishLexicalPass, BracketedSegmentsMoveBehindTheMainSentence) {
  ASSERT_TRUE(dic_->Abierto());
  Analizar("El coche (rojo) corre");
  EXPECT_EQ(Palabras(), (std::vector<std::string>{"el", "coche", "correr", "(", "rojo", ")"}));
  EXPECT_EQ(e_->PalabrasSinTramos, 3);
  EXPECT_EQ(e_->NumeroDeTramos, 1);
  EXPECT_EQ(e_->Tramos[0], 2);
  EXPECT_EQ(e_->PosicionesDeTramos[0], 3);

  Analizar("El coche (rojo corre");
  EXPECT_EQ(Palabras(), (std::vector<std::string>{"el", "coche", "(", "rojo", "correr"}))
      << "an unclosed parenthesis leaves the sentence as it is";
  EXPECT_EQ(e_->NumeroDeTramos, 0);
}

TEST_F(SpanishLexicalPass, SegmentsBeyondTheTableStayInPlace) {
  ASSERT_TRUE(dic_->Abierto());
  std::string texto = "Hay";
  for (int k = 0; k < 52; ++k) texto += " (x)";
  Analizar(texto.c_str());
  EXPECT_EQ(e_->NumeroDeTramos, kMaxTramosEsp);
  EXPECT_EQ(e_->PalabrasSinTramos, 4) << "the word before and the 52nd segment";
  EXPECT_EQ(ContarPalabrasDeTabla(e_), 1 + 52 * 3);
}

TEST_F(SpanishLexicalPass, ExpressionModeDropsRelativeAndLinkingEntries) {
  ASSERT_TRUE(dic_->Abierto());
  Analizar("Es");
  TOpcionesDeCategoria o;
  o.LongitudDeExpresion = 1;
  TColeccion lecturas(5, 2);
  EXPECT_FALSE(CrearLecturasDeExpresion(dic_->Contexto(), e_, "lo que", 1, &lecturas, true, 0, 0, o));
  EXPECT_TRUE(CrearLecturasDeExpresion(dic_->Contexto(), e_, "lo que", 1, &lecturas, false, 0, 0, o));
  LiberarLecturasDeColeccion(&lecturas);
  ASSERT_TRUE(CrearLecturasDeExpresion(dic_->Contexto(), e_, "sin embargo", 1, &lecturas, true, 0, 0, o));
  for (int32_t r = 0; r < lecturas.Count; ++r) {
    EXPECT_EQ(LecturaDeColeccion(&lecturas, r)->LongitudDeExpresion, 1);
    EXPECT_EQ(LecturaDeColeccion(&lecturas, r)->PalabrasAsociadas[0], 1);
  }
  LiberarLecturasDeColeccion(&lecturas);
}

// A language's name in the plural names its people (a noun of persons,
// its English its own plural: "los franceses", "the French"); a day or a
// month, an abstract noun with a capitalised English too, is a time noun
// and keeps its reading ("los domingos", "Sundays", not "the Sunday").
TEST_F(SpanishLexicalPass, APluralLanguageNameNamesItsPeopleButADayStaysATimeNoun) {
  ASSERT_TRUE(dic_->Abierto());
  struct Caso {
    const char* oracion;
    const char* nombre;
    uint8_t subcategoria;
  };
  for (const Caso& c : {Caso{"los franceses", "franc\xE9s", 8}, Caso{"el franc\xE9s", "franc\xE9s", 2},
                        Caso{"los domingos", "domingo", 2}, Caso{"los s\xE1" "bados", "s\xE1" "bado", 2}}) {
    Analizar(c.oracion);
    const TLecturaEsp* nombre = nullptr;
    for (int32_t r = 0; r < ObtenerNumeroDeLecturas(e_, 1); ++r) {
      const TLecturaEsp* l = LecturaDePalabra(e_, 1, r);
      if (l->ParteDeOracion == PartOfSpeech::Noun && Texto(l->FormaEspanola) == c.nombre) nombre = l;
    }
    ASSERT_NE(nombre, nullptr) << c.oracion;
    EXPECT_EQ(nombre->Subcategoria, c.subcategoria) << c.oracion;
  }
}

// An entry with no English (made for the other direction) gives no reading
// when another entry of the word has one: the noun "mismo" printed nothing
// ("Yo mismo lo hice." gave "I did it."), the feminine "campo" a bare article.
// A word whose entries all lack English keeps them, and a pronoun keeps its
// reading whatever its entry says, as the transfer writes its English.
TEST_F(SpanishLexicalPass, AnEntryWithoutEnglishGivesWayToOneWithEnglish) {
  ASSERT_TRUE(dic_->Abierto());
  Analizar("Es");
  const TOpcionesDeCategoria o;
  struct Caso {
    const char* palabra;
    std::vector<std::string> clases;  // part-of-speech letter + subcategory
  };
  for (const Caso& c : std::vector<Caso>{{"mismo", {"A5"}},
                                         {"campo", {"H1"}},
                                         {"como", {"B4", "G0"}},
                                         {"\xE9l", {"F1", "F2"}}}) {
    TColeccion lecturas(5, 2);
    ASSERT_TRUE(CrearLecturasDeExpresion(dic_->Contexto(), e_, c.palabra, 0, &lecturas, false, 0, 0, o))
        << c.palabra;
    std::vector<std::string> clases;
    for (int32_t r = 0; r < lecturas.Count; ++r) {
      const TLecturaEsp* l = LecturaDeColeccion(&lecturas, r);
      clases.push_back(std::string(1, static_cast<char>('A' + l->ParteDeOracion)) +
                       std::to_string(l->Subcategoria));
      if (l->ParteDeOracion != PartOfSpeech::Pronoun) {
        EXPECT_NE(Texto(l->FormaInglesa), "") << c.palabra;
      }
    }
    EXPECT_EQ(clases, c.clases) << c.palabra;
    LiberarLecturasDeColeccion(&lecturas);
  }

  // With no translated entry beside it the entry is still read.
  TColeccion lecturas(5, 2);
  ASSERT_TRUE(ConstruirLecturasDeCategoria(dic_->Contexto(), e_, "inexistente",
                                           {prueba::Registro("inexistente", PartOfSpeech::Noun, 999999)},
                                           &lecturas, 0, o));
  ASSERT_EQ(lecturas.Count, 1);
  EXPECT_EQ(Texto(LecturaDeColeccion(&lecturas, 0)->FormaInglesa), "");
  LiberarLecturasDeColeccion(&lecturas);
}

// The entry without English gives way only to a translated entry the
// caller's filters let through, and only when the readings are filtered:
// "mismo" read as a noun only (after a prefix) keeps its noun; read
// unfiltered it keeps every entry.
TEST_F(SpanishLexicalPass, AnEntryWithoutEnglishGivesWayOnlyToAnEntryTheFiltersKeep) {
  ASSERT_TRUE(dic_->Abierto());
  Analizar("Es");
  struct Caso {
    const char* nombre;
    TOpcionesDeCategoria opciones;
    std::vector<std::string> partes;  // part-of-speech letters, in order
  };
  TOpcionesDeCategoria soloNombres;
  soloNombres.IndicePrefijo = 1;
  TOpcionesDeCategoria sinFiltro;
  sinFiltro.SinFiltro = true;
  for (const Caso& c : std::vector<Caso>{{"filtered", {}, {"A"}},
                                         {"nouns only", soloNombres, {"H"}},
                                         {"unfiltered", sinFiltro, {"A", "H"}}}) {
    TColeccion lecturas(5, 2);
    ASSERT_TRUE(CrearLecturasDeExpresion(dic_->Contexto(), e_, "mismo", 0, &lecturas, false, 0, 0, c.opciones))
        << c.nombre;
    std::vector<std::string> partes;
    for (int32_t r = 0; r < lecturas.Count; ++r) {
      partes.push_back(std::string(1, static_cast<char>('A' + LecturaDeColeccion(&lecturas, r)->ParteDeOracion)));
    }
    EXPECT_EQ(partes, c.partes) << c.nombre;
    LiberarLecturasDeColeccion(&lecturas);
  }
}

// A hyphen chain whose first word reads over more words than the chain
// holds is passed over as far as that reading reaches: a bracket inside
// opens no segment.
TEST(SpanishCurrentWordTable, AHyphenChainIsPassedOverAsFarAsItsExpressionReaches) {
  for (const uint8_t alcance : {0, 2}) {
    prueba::OracionEspanolaDePrueba o;
    o.Palabra("a", {{.Letra = 'H', .PalabrasExtra = alcance,
                     .Ajustar = [](TLecturaEsp& l) { l.UnidaConGuion = 1; }}});
    for (const char* w : {"b", "(", "c", ")", "d"}) o.Palabra(w, {{.Letra = 'H'}});
    TRegGlobalEsp* e = o.Estado();
    delete e->TablaActual;
    e->TablaActual = nullptr;
    SegmentarOracion(e);
    EXPECT_EQ(e->NumeroDeTramos, alcance == 0 ? 1 : 0) << static_cast<int>(alcance);
  }
}

TEST(SpanishCurrentWordTable, CoveredPositionsStopAtSixteen) {
  prueba::OracionEspanolaDePrueba o;
  o.Palabra("a", {{.Letra = 'C', .PalabrasExtra = 30}});
  for (int k = 0; k < 30; ++k) o.Palabra("b", {{}});
  AsignarPosicionesCubiertas(o.Estado());
  const TLecturaEsp& l = o.Lectura(0, 0);
  for (int32_t k = 0; k < kPalabrasAsociadas; ++k) EXPECT_EQ(l.PalabrasAsociadas[static_cast<std::size_t>(k)], k);
  EXPECT_EQ(o.Lectura(1, 0).PalabrasAsociadas[1], kFinDeAsociadas);
}

TEST_F(SpanishLexicalPass, PossessiveFormsAndCombinationCodesComeFromTheDictionary) {
  ASSERT_TRUE(dic_->Abierto());
  Analizar("Nuestras mesas");
  const std::vector<std::string> nuestras = Clases(0);
  const auto posesivo = std::find(nuestras.begin(), nuestras.end(), "A4");
  ASSERT_NE(posesivo, nuestras.end());
  const int32_t r = static_cast<int32_t>(posesivo - nuestras.begin());
  EXPECT_TRUE(CoincidePosesivoConPoseedor(e_, 0, r, 4));
  EXPECT_FALSE(CoincidePosesivoConPoseedor(e_, 0, r, 3));
  EXPECT_EQ(ObtenerNumeroDeFormaDeLectura(e_, 0, r), 2);
  for (uint8_t codigo : {29, 32, 69}) EXPECT_TRUE(TieneCombinacion(e_, 1, 0, codigo)) << int{codigo};
  EXPECT_FALSE(TieneCombinacion(e_, 1, 0, 10));
}

TEST_F(SpanishLexicalPass, ClosedClassReadings) {
  ASSERT_TRUE(dic_->Abierto());
  Analizar("Hoy la puerta tiene tres o un perro");
  // "hoy": the adverb, then its time-noun reading.
  ASSERT_GE(ObtenerNumeroDeLecturas(e_, 0), 2);
  EXPECT_EQ(ObtenerParteDeOracionDeLectura(e_, 0, 0), 2);
  EXPECT_EQ(ObtenerParteDeOracionDeLectura(e_, 0, 1), 7);
  EXPECT_EQ(ObtenerRasgoDeSubcategoriaDeLectura(e_, 0, 1), 3);
  // "la" as an article: written feminine singular.
  const std::vector<std::string> la = Clases(1);
  const auto articulo = std::find(la.begin(), la.end(), "I1");
  ASSERT_NE(articulo, la.end());
  const int32_t r = static_cast<int32_t>(articulo - la.begin());
  EXPECT_EQ(ObtenerGeneroDeFormaDeLectura(e_, 1, r), 2);
  EXPECT_EQ(ObtenerNumeroDeFormaDeLectura(e_, 1, r), 1);
  // A cardinal also reads as a numeral pronoun; "un" does not.
  const std::vector<std::string> tres = Clases(4);
  EXPECT_NE(std::find(tres.begin(), tres.end(), "F5"), tres.end());
  const auto cardinal = std::find(tres.begin(), tres.end(), "A8");
  ASSERT_NE(cardinal, tres.end());
  EXPECT_EQ(ObtenerNumeroDeFormaDeLectura(e_, 4, static_cast<int32_t>(cardinal - tres.begin())), 2);
  const std::vector<std::string> un = Clases(6);
  EXPECT_EQ(std::find(un.begin(), un.end(), "F5"), un.end());
  // Every word has a reading.
  for (int32_t p = 0; p < ContarPalabrasDeTabla(e_); ++p) EXPECT_GE(ObtenerNumeroDeLecturas(e_, p), 1);
}

TEST(SpanishTokenRules, Table) {
  EXPECT_EQ(NumeroDeMes("setiembre"), 13);
  EXPECT_STREQ(NombreInglesDeMes(13), "September");
  EXPECT_EQ(NumeroDeMes("lunes"), 0);

  bool unir = false;
  std::string resto;
  prueba::OracionEspanolaDePrueba o;
  o.Palabra("anti", {{}});
  o.Palabra("terrorista", {{}});
  EXPECT_EQ(SepararPrefijo(o.Estado(), 0, "anti", unir, resto), 10);
  EXPECT_TRUE(unir);
  EXPECT_EQ(resto, "terrorista");
  EXPECT_EQ(SepararPrefijo(o.Estado(), 0, "poco", unir, resto), 0);
  EXPECT_EQ(SepararPrefijo(o.Estado(), 1, "sobremesa", unir, resto), 16);
  EXPECT_FALSE(unir);
  EXPECT_EQ(resto, "mesa");

  std::string base;
  EXPECT_TRUE(QuitarMente("r\xE1pidamente", base));
  EXPECT_EQ(base, "r\xE1pida");
  EXPECT_FALSE(QuitarMente("mente", base));

  bool femenino = false;
  bool plural = false;
  EXPECT_TRUE(QuitarSufijoDor("trabajadoras", femenino, plural, base));
  EXPECT_EQ(base, "trabajar");
  EXPECT_TRUE(femenino && plural);
  EXPECT_FALSE(QuitarSufijoDor("dor", femenino, plural, base));
}

// A verb reading of word p with that Spanish form, or null.
const TLecturaEsp* LecturaVerbal(TRegGlobalEsp* e, int32_t p, const char* forma) {
  for (int32_t r = 0; r < ObtenerNumeroDeLecturas(e, p); ++r) {
    const TLecturaEsp* l = LecturaDePalabra(e, p, r);
    if (l->ParteDeOracion == 9 && Texto(l->FormaEspanola) == forma) return l;
  }
  return nullptr;
}

TEST_F(SpanishLexicalPass, VerbGroupsBecomeOneWord) {
  ASSERT_TRUE(dic_->Abierto());
  struct Caso {
    const char* oracion;
    const char* palabra;  // the merged first word
    const char* verbo;
    uint8_t tiempo, persona, grupo, compuesta, gerundio, negada, clitico1;
  };
  const Caso casos[] = {
      {"no lo s\xE9", "no lo s\xE9", "saber", 1, 1, 0, 0, 0, 1, 8},
      {"hay", "hay", "haber", 1, 3, 0, 0, 0, 0, 0},
      {"he cantado", "he cantado", "cantar", 10, 1, 0, 1, 0, 0, 0},
      {"est\xE1 cantando", "est\xE1 cantando", "cantar", 1, 3, 0, 0, 1, 0, 0},
      {"puede venir", "puede venir", "venir", 1, 3, 3, 0, 0, 0, 0},
      // A compound infinitive after the modal: the modal's tense, compound.
      {"puede haber visto", "puede haber visto", "ver", 1, 3, 3, 1, 0, 0, 0},
      // "soler": the habit of the infinitive's verb, in soler's tense.
      {"suele venir", "suele venir", "venir", 1, 3, 5, 0, 0, 0, 0},
      {"no sol\xED" "an venir", "no sol\xED" "an venir", "venir", 2, 6, 5, 0, 0, 1, 0},
      // The periphrases with a preposition: the infinitive's verb in the
      // periphrasis verb's tense; "acabar de" in the present or the
      // imperfect is the perfect tense of the verb just done.
      {"volvi\xF3 a llamar", "volvi\xF3 a llamar", "llamar", 3, 3, 6, 0, 0, 0, 0},
      {"lo vuelve a intentar", "lo vuelve a intentar", "intentar", 1, 3, 6, 0, 0, 0, 8},
      {"ha vuelto a llover", "ha vuelto a llover", "llover", 10, 3, 6, 1, 0, 0, 0},
      {"acabo de comer", "acabo de comer", "comer", 10, 1, 7, 1, 0, 0, 0},
      {"acababan de salir", "acababan de salir", "salir", 11, 6, 7, 1, 0, 0, 0},
      {"dej\xF3 de llover", "dej\xF3 de llover", "llover", 3, 3, 8, 0, 0, 0, 0},
      {"no deja de hablar", "no deja de hablar", "hablar", 1, 3, 8, 0, 0, 1, 0},
  };
  for (const Caso& c : casos) {
    Analizar(c.oracion);
    ASSERT_EQ(Fichas(e_->Fichas)[0], c.palabra) << c.oracion;
    const TLecturaEsp* l = LecturaVerbal(e_, 0, c.verbo);
    ASSERT_NE(l, nullptr) << c.oracion;
    EXPECT_EQ(l->TiempoVerbal, c.tiempo) << c.oracion;
    EXPECT_EQ(l->Persona, c.persona) << c.oracion;
    EXPECT_EQ(l->TipoDeGrupoVerbal, c.grupo) << c.oracion;
    EXPECT_EQ(l->EsFormaCompuesta, c.compuesta) << c.oracion;
    EXPECT_EQ(l->TieneGerundio, c.gerundio) << c.oracion;
    EXPECT_EQ(l->Negada, c.negada) << c.oracion;
    EXPECT_EQ(l->Clitico1, c.clitico1) << c.oracion;
  }
}


TEST_F(SpanishLexicalPass, VerbGroupEdges) {
  ASSERT_TRUE(dic_->Abierto());
  // The "se" of the infinitive is cut and marks the readings.
  Analizar("debe irse");
  ASSERT_EQ(Fichas(e_->Fichas)[0], "debe irse");
  const TLecturaEsp* irse = LecturaVerbal(e_, 0, "irse");
  ASSERT_NE(irse, nullptr);
  EXPECT_EQ(irse->TipoDeGrupoVerbal, 4);
  EXPECT_EQ(irse->Persona, 3);
  if (const TLecturaEsp* ir = LecturaVerbal(e_, 0, "ir")) {
    EXPECT_EQ(ir->SeNoPronominal, 1);
  }

  // A periphrasis verb with a clitic of its own, with no infinitive after
  // its preposition, or "acabar de" out of the present and the imperfect
  // or negated, stays a word of its own.
  for (const char* oracion : {"d\xE9jame de llamar", "volvi\xF3 a casa", "acab\xF3 de comer",
                              "no acabo de entender"}) {
    Analizar(oracion);
    const std::vector<std::string> fichas = Fichas(e_->Fichas);
    EXPECT_EQ(std::count_if(fichas.begin(), fichas.end(),
                            [](const std::string& f) { return f.find(" de ") != std::string::npos ||
                                                              f.find(" a ") != std::string::npos; }),
              0)
        << oracion;
  }

  // An estar expression is no progressive.
  for (const char* oracion : {"est\xE1 de acuerdo", "est\xE1 volvi\xE9ndose"}) {
    Analizar(oracion);
    EXPECT_EQ(Fichas(e_->Fichas)[0], "est\xE1") << oracion;
    for (int32_t r = 0; r < ObtenerNumeroDeLecturas(e_, 0); ++r)
      EXPECT_EQ(LecturaDePalabra(e_, 0, r)->TieneGerundio, 0) << oracion;
  }

  // A clitic and a verb may also be an article and a noun.
  Analizar("la casa");
  ASSERT_EQ(Fichas(e_->Fichas)[0], "la casa");
  const TLecturaEsp* casar = LecturaVerbal(e_, 0, "casar");
  ASSERT_NE(casar, nullptr);
  EXPECT_EQ(casar->Clitico1, 7);
  bool nombre = false;
  for (int32_t r = 0; r < ObtenerNumeroDeLecturas(e_, 0); ++r) {
    const TLecturaEsp* l = LecturaDePalabra(e_, 0, r);
    nombre = nombre || (l->ParteDeOracion == 7 && Texto(l->FormaEspanola) == "casa" && l->MarcaDeArticulo == 2);
  }
  EXPECT_TRUE(nombre);

  // The gerund of haber with its written accent keeps its enclitic, and
  // only the participle after it joins the group: "visto" is also the
  // present of "vestir" (I dress), which is no compound gerund.
  Analizar("se fue habi\xE9ndolo visto");
  const std::vector<std::string> fichas = Fichas(e_->Fichas);
  const auto grupo = std::find(fichas.begin(), fichas.end(), "habi\xE9ndolo visto");
  ASSERT_NE(grupo, fichas.end());
  const int32_t g = static_cast<int32_t>(grupo - fichas.begin());
  const TLecturaEsp* ver = LecturaVerbal(e_, g, "ver");
  ASSERT_NE(ver, nullptr);
  EXPECT_EQ(ver->TiempoVerbal, 21);
  EXPECT_TRUE(ver->Clitico1 == 8 || ver->Clitico2 == 8);
  EXPECT_EQ(LecturaVerbal(e_, g, "vestir"), nullptr);

  // A capital opening the sentence still finds haber's enclitics.
  Analizar("Habi\xE9ndolo hecho, se fue");
  ASSERT_EQ(Fichas(e_->Fichas)[0], "Habi\xE9ndolo hecho");
  const TLecturaEsp* hacer = LecturaVerbal(e_, 0, "hacer");
  ASSERT_NE(hacer, nullptr);
  EXPECT_EQ(hacer->TiempoVerbal, 21);
  EXPECT_TRUE(hacer->Clitico1 == 8 || hacer->Clitico2 == 8);

  // A chain that fails after an inner adverb keeps the adverb a word of its
  // own and the verb in the group (which then moves behind the adverb).
  Analizar("No casi est\xE1 bien");
  EXPECT_EQ(Fichas(e_->Fichas), (std::vector<std::string>{"casi", "No est\xE1", "bien"}));
  const TLecturaEsp* estar = LecturaVerbal(e_, 1, "estar");
  ASSERT_NE(estar, nullptr);
  EXPECT_EQ(estar->PalabrasAntes, 1);
  EXPECT_EQ(estar->Negada, 1);

  // Inner adverbs alone before a verb join nothing to it: every word stays
  // in place with its own readings, the participle's adjective too.
  for (const char* oracion : {"Juan casi come pan", "est\xE1 casi listo"}) {
    Analizar(oracion);
    ASSERT_EQ(Fichas(e_->Fichas)[1], "casi") << oracion;
    EXPECT_EQ(Clases(1), (std::vector<std::string>{"C8"})) << oracion;
    EXPECT_GT(ObtenerNumeroDeLecturas(e_, 2), 0) << oracion;
  }
  const std::vector<std::string> listo = Clases(2);
  EXPECT_TRUE(std::any_of(listo.begin(), listo.end(), [](const std::string& c) { return c[0] == 'A'; }));

  // The lookup folds capitals, accented ones too, and refuses other texts.
  for (const char* t : {"CANT\xC9", "Cant\xE9"}) {
    const std::vector<TRegistroPalabra> v = RegistrosDeFormaEspanola(dic_->Contexto(), t, 1, 0);
    ASSERT_FALSE(v.empty()) << t;
    EXPECT_STREQ(v.front().Palabra, "cantar");
    EXPECT_EQ(v.front().Flexion[flexion::kTiempo], 3);
  }
  const std::string largo(100, 'a');
  for (const char* t : {"c", "cant3", "cant'e", largo.c_str()}) {
    TDLLList* lista = BuscarFormaEspanola(dic_->Contexto(), t, 1, 0);
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->Count(), 0) << t;
    TerminarListaDeBusqueda(lista);
  }
}

// "resultar" before an adjective or a participle, past degree adverbs, is
// the copula in its own tense and person (with its clitic and in a compound
// or a modal's group); before a noun or a preposition it stays itself.
TEST_F(SpanishLexicalPass, ResultarBeforeAnAdjectiveIsTheCopula) {
  ASSERT_TRUE(dic_->Abierto());
  struct Caso {
    const char* oracion;
    const char* verbo;  // the verb's token
    bool copula;
    uint8_t tiempo, persona;
  };
  const Caso casos[] = {
      {"el examen result\xF3 f\xE1" "cil", "result\xF3", true, 3, 3},
      {"resultan f\xE1" "ciles de digerir", "resultan", true, 1, 6},
      {"resultar\xED" "an m\xE1s eficientes", "resultar\xED" "an", true, 5, 6},
      {"resulta relativamente inaccesible", "resulta", true, 1, 3},
      {"result\xF3 herido", "result\xF3", true, 3, 3},
      {"le resultar\xE1 sencillo", "le resultar\xE1", true, 4, 3},
      {"ha resultado caro", "ha resultado", true, 10, 3},
      {"el plan result\xF3 un fracaso", "result\xF3", false, 3, 3},
      {"la guerra result\xF3 en muertes", "result\xF3", false, 3, 3},
      {"resulta que llueve", "resulta", false, 1, 3},
  };
  for (const Caso& c : casos) {
    Analizar(c.oracion);
    const std::vector<std::string> fichas = Fichas(e_->Fichas);
    const auto f = std::find(fichas.begin(), fichas.end(), c.verbo);
    ASSERT_NE(f, fichas.end()) << c.oracion;
    const int32_t p = static_cast<int32_t>(f - fichas.begin());
    const TLecturaEsp* ser = LecturaVerbal(e_, p, "ser");
    EXPECT_EQ(ser != nullptr, c.copula) << c.oracion;
    EXPECT_EQ(LecturaVerbal(e_, p, "resultar") == nullptr, c.copula) << c.oracion;
    const TLecturaEsp* l = c.copula ? ser : LecturaVerbal(e_, p, "resultar");
    if (l == nullptr || !c.copula) continue;
    EXPECT_EQ(l->TiempoVerbal, c.tiempo) << c.oracion;
    EXPECT_EQ(l->Persona, c.persona) << c.oracion;
  }
  Analizar("le resultar\xE1 sencillo");
  const TLecturaEsp* conLe = LecturaVerbal(e_, 0, "ser");
  ASSERT_NE(conLe, nullptr);
  EXPECT_TRUE(conLe->Clitico1 != 0 || conLe->Clitico2 != 0);
}

// After an adverb of doubt opening the clause (a subject and "no" may
// follow it) a present subjunctive is read as the present indicative; with no
// subject written the shared first person gives way to the third. Another
// clause or the subjunctive elsewhere keeps it.
TEST_F(SpanishLexicalPass, ASubjunctiveAfterAnAdverbOfDoubtIsTheIndicative) {
  ASSERT_TRUE(dic_->Abierto());
  struct Caso {
    const char* oracion;
    const char* verbo;
    uint8_t tiempo;
    bool primeraPersona;  // a first-person reading is left
  };
  const Caso casos[] = {
      {"quiz\xE1s sea imposible", "ser", 1, false},
      {"tal vez venga pronto", "venir", 1, false},
      {"quiz\xE1 no lo sepa", "saber", 1, false},
      {"quiz\xE1s haya llegado", "llegar", 10, false},
      {"quiz\xE1s yo sea el culpable", "ser", 1, true},
      {"quiz\xE1s tu hermano tenga raz\xF3n", "tener", 1, true},
      // The subjunctive that a clause of its own asks for stays.
      {"quiz\xE1s piensa que venga", "venir", 6, true},
      {"es posible que venga", "venir", 6, true},
  };
  for (const Caso& c : casos) {
    Analizar(c.oracion);
    // The verb's word ("tal vez" is one word of the reading table).
    int32_t p = 0;
    while (p < ContarPalabrasDeTabla(e_) && LecturaVerbal(e_, p, c.verbo) == nullptr) ++p;
    const TLecturaEsp* l = LecturaVerbal(e_, p, c.verbo);
    ASSERT_NE(l, nullptr) << c.oracion;
    EXPECT_EQ(l->TiempoVerbal, c.tiempo) << c.oracion;
    bool primera = false;
    for (int32_t r = 0; r < ObtenerNumeroDeLecturas(e_, p); ++r) {
      const TLecturaEsp* o = LecturaDePalabra(e_, p, r);
      primera = primera || (o->ParteDeOracion == 9 && Texto(o->FormaEspanola) == c.verbo && o->Persona == 1);
    }
    EXPECT_EQ(primera, c.primeraPersona) << c.oracion;
  }
}

// The forms of a text are remembered for the dictionary they were read from:
// a verb added by the program itself, or by another program once the user
// files are brought up to date, is found for its forms at the next lookup,
// and a dictionary opened again answers for itself.
TEST(VerbFormLookup, AVerbAddedHereOrElsewhereIsFoundForItsFormsAtTheNextLookup) {
  prueba::DiccionarioDePrueba enlace;  // binds the libraries
  ASSERT_TRUE(enlace.Abierto());
  std::string patron = (std::filesystem::temp_directory_path() / "parlino-formas-XXXXXX").string();
  ASSERT_NE(mkdtemp(patron.data()), nullptr);
  const std::string base = fixtures::SmallDatabase().string() + "/";
  const std::string usuario = patron + "/";
  TArchivosDiccionario aqui;
  TArchivosDiccionario otro;
  ASSERT_TRUE(OpenDatabaseFiles(base, usuario, aqui));
  ASSERT_TRUE(OpenDatabaseFiles(base, usuario, otro));
  auto infinitivos = [](TArchivosDiccionario& c, const char* forma) {
    std::vector<std::string> v;
    for (const TRegistroPalabra& r : RegistrosDeFormaEspanola(&c, forma, 1, 0)) v.push_back(r.Palabra);
    return v;
  };
  auto agregarVerbo = [](TArchivosDiccionario& c, const char* infinitivo) {
    TRegistroPalabra r;
    std::strncpy(r.Palabra, infinitivo, kMaxCaracteresPalabra);
    r.ParteDeLaOracion = PartOfSpeech::Verb;
    TRegistroPalabra* puntero = &r;
    return DictionaryLibrary.MeterAcepEspanol(&c, &puntero, 0) > 0;
  };
  const std::vector<std::string> blorgar{"blorgar"};
  const std::vector<std::string> flarpar{"flarpar"};

  for (int vez = 0; vez < 2; ++vez) EXPECT_TRUE(infinitivos(aqui, "blorgo").empty()) << vez;
  ASSERT_TRUE(agregarVerbo(aqui, "blorgar"));
  EXPECT_EQ(infinitivos(aqui, "blorgo"), blorgar);

  EXPECT_TRUE(infinitivos(aqui, "flarpo").empty());
  ASSERT_TRUE(agregarVerbo(otro, "flarpar"));
  EXPECT_TRUE(RefreshUserFiles(aqui));
  EXPECT_EQ(infinitivos(aqui, "flarpo"), flarpar);

  CloseDatabaseFiles(aqui);
  std::string otroPatron = (std::filesystem::temp_directory_path() / "parlino-formas-XXXXXX").string();
  ASSERT_NE(mkdtemp(otroPatron.data()), nullptr);
  ASSERT_TRUE(OpenDatabaseFiles(base, otroPatron + "/", aqui));
  EXPECT_TRUE(infinitivos(aqui, "blorgo").empty());
  CloseDatabaseFiles(aqui);
  CloseDatabaseFiles(otro);
  std::error_code ignorado;
  std::filesystem::remove_all(patron, ignorado);
  std::filesystem::remove_all(otroPatron, ignorado);
}

// "se" with a verb written with its accent: the preterite only (the
// accent-tolerant lookup read "lav\xF3" as the present "lavo" too, "I wash"),
// and after "se me" the "me" once, as the first clitic with the se flag (the
// lookup's own second code named it again: "se me olvid\xF3", "I forgot to me").
TEST_F(SpanishLexicalPass, SeMeAndAWrittenAccent) {
  ASSERT_TRUE(dic_->Abierto());
  for (const char* oracion : {"se lav\xF3", "se me lav\xF3"}) {
    Analizar(oracion);
    ASSERT_EQ(Fichas(e_->Fichas)[0], oracion);
    bool alguna = false;
    for (int32_t r = 0; r < ObtenerNumeroDeLecturas(e_, 0); ++r) {
      const TLecturaEsp* l = LecturaDePalabra(e_, 0, r);
      if (l->ParteDeOracion != 9) continue;
      alguna = true;
      EXPECT_EQ(l->TiempoVerbal, 3) << oracion << " " << Texto(l->FormaEspanola);
      EXPECT_EQ(l->Persona, 3) << oracion << " " << Texto(l->FormaEspanola);
    }
    EXPECT_TRUE(alguna) << oracion;
  }
  const TLecturaEsp* lavar = LecturaVerbal(e_, 0, "lavar");
  ASSERT_NE(lavar, nullptr);
  EXPECT_EQ(lavar->Clitico1, 1);
  EXPECT_EQ(lavar->Clitico2, 0);
  EXPECT_EQ(lavar->SePronominal, 1);
}

// "se" with an indirect clitic: the verb keeps that clitic as its first and
// no second one, whether the clitic is a first or second person ("se nos")
// or a third ("se le", "se les"), which the lookup of the group also named
// as a second code ("se le olvid\xF3" would say the pronoun twice).
TEST_F(SpanishLexicalPass, SeWithAnIndirectCliticNamesItOnce) {
  ASSERT_TRUE(dic_->Abierto());
  struct Caso {
    const char* oracion;
    uint8_t clitico;
  };
  for (const Caso& c : {Caso{"se nos olvid\xF3", 4}, Caso{"se le olvid\xF3", 3}, Caso{"se les olvid\xF3", 11}}) {
    Analizar(c.oracion);
    const TLecturaEsp* olvidar = LecturaVerbal(e_, 0, "olvidar");
    ASSERT_NE(olvidar, nullptr) << c.oracion;
    EXPECT_EQ(olvidar->Clitico1, c.clitico) << c.oracion;
    EXPECT_EQ(olvidar->Clitico2, 0) << c.oracion;
    EXPECT_EQ(olvidar->SePronominal, 1) << c.oracion;
  }
}

// "se" before a compound tense is the passive or impersonal "se" of the
// participle's verb, as before a simple tense: the lookup of "se me ha" that
// finds haber is no pronoun of the sentence ("se ha perdido" read "se me ha
// perdido", "they have lost me"). A written "se me" keeps its "me".
TEST_F(SpanishLexicalPass, SeBeforeHaberNamesNoOtherPronoun) {
  ASSERT_TRUE(dic_->Abierto());
  struct Caso {
    const char* oracion;
    const char* verbo;
    uint8_t tiempo, persona;
  };
  for (const Caso& c : {Caso{"se ha vendido", "vender", 10, 3}, Caso{"se han vendido", "vender", 10, 6},
                        Caso{"se hab\xED" "a perdido", "perder", 11, 3}, Caso{"se vendi\xF3", "vender", 3, 3}}) {
    Analizar(c.oracion);
    ASSERT_EQ(Fichas(e_->Fichas)[0], c.oracion);
    const TLecturaEsp* l = LecturaVerbal(e_, 0, c.verbo);
    ASSERT_NE(l, nullptr) << c.oracion;
    EXPECT_EQ(l->TiempoVerbal, c.tiempo) << c.oracion;
    EXPECT_EQ(l->Persona, c.persona) << c.oracion;
    EXPECT_EQ(l->Clitico1, 3) << c.oracion;
    EXPECT_EQ(l->SeNoPronominal, 1) << c.oracion;
    EXPECT_EQ(l->SePronominal, 0) << c.oracion;
  }
  // With the "me" written, the pronominal verb's compound forms come too,
  // as its simple ones do ("se me olvid\xF3", "I forgot").
  Analizar("se me ha olvidado");
  for (const char* verbo : {"olvidar", "olvidarse"}) {
    const TLecturaEsp* l = LecturaVerbal(e_, 0, verbo);
    ASSERT_NE(l, nullptr) << verbo;
    EXPECT_EQ(l->TiempoVerbal, 10) << verbo;
    EXPECT_EQ(l->Clitico1, 1) << verbo;
    EXPECT_EQ(l->SePronominal, 1) << verbo;
  }
}

// The merged group of a negated verb begins with its own "no", which is
// not doubled before the expression search.
TEST_F(SpanishLexicalPass, ANegatedVerbGroupCanBeginAnExpression) {
  ASSERT_TRUE(dic_->Abierto());
  Analizar("no hay tiempo como el presente");
  ASSERT_EQ(Fichas(e_->Fichas)[0], "no hay");
  bool expresion = false;
  for (int32_t r = 0; r < ObtenerNumeroDeLecturas(e_, 0); ++r) {
    const TLecturaEsp* l = LecturaDePalabra(e_, 0, r);
    expresion = expresion || (Texto(l->FormaEspanola) == "no hay tiempo como el presente" &&
                              l->LongitudDeExpresion == 4);
  }
  EXPECT_TRUE(expresion);
}

}  // namespace
}  // namespace parlino
