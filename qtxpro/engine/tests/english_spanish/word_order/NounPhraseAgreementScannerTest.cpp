/*
 * Runs ObtenerConcordanciaDeFraseNominal on short phrases and checks the person it returns, the
 * same person written through its argument, the gender and the index of the head word. Agregar
 * picks the senses of each token by its spelling. Slot 0 of the subject slots is filled
 * beforehand, because the call has to leave it as it found it.
 */
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/SenseRecords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

AcepcionDePrueba Nombre(uint8_t genero, uint8_t sub = 5) {
  return {.Letra = 'H', .Subcategoria = sub, .Genero = genero, .Numero = 1,
          .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 1; }};
}

// "her" gets a pronoun sense and a determiner sense, so the phrase decides: alone it is the head
// itself, while in "her house" the head is word 1. A word not listed, such as "quickly", gets
// letter C, which yields no person.
void Agregar(OracionDePrueba& o, const std::string& t) {
  if (t == "John" || t == "brother" || t == "house")
    o.Palabra(t, {Nombre(1)});
  else if (t == "Mary")
    o.Palabra(t, {Nombre(2)});
  else if (t == "and")
    o.Palabra(t, {{.Letra = 'B', .Subcategoria = 1}});
  else if (t == ",")
    o.Palabra(t, {{.Letra = ','}});
  else if (t == "I")
    o.Palabra(t, {{.Letra = 'F', .Subcategoria = 1, .Numero = 1}});
  else if (t == "my")
    o.Palabra(t, {{.Letra = 'A', .Subcategoria = 3}});
  else if (t == "her")
    o.Palabra(t, {{.Letra = 'F', .Subcategoria = 2, .Genero = 2}, {.Letra = 'A', .Subcategoria = 3}});
  else if (t == "me" || t == "you" || t == "us" || t == "them" || t == "it")
    o.Palabra(t, {{.Letra = 'F', .Subcategoria = 2}});
  else if (t == "'s")
    o.Palabra(t, {{.Letra = 'H'}});
  else
    o.Palabra(t, {{.Letra = 'C', .Subcategoria = 3}});
}

TEST(NounPhraseAgreementScanner, PersonGenderAndHead) {
  struct Caso {
    std::vector<std::string> palabras;
    uint8_t persona;
    int32_t genero;
    int32_t nucleo;
    uint8_t objeto = 0;  // object pronouns are read
  } casos[] = {
      {{"John", "and", "I"}, 4, 1, 2},
      {{"John", ",", "Mary"}, 3, 1, 0},  // a list joined by commas agrees with its first
      {{"Mary", ",", "John"}, 3, 2, 0},
      {{"my", "brother", "'s", "house"}, 3, 1, 3},
      {{"quickly"}, 0, 0, -5},
      {{"me"}, 0, 0, -5},
      {{"me"}, 1, 1, 0, 1},
      {{"her"}, 3, 2, 0, 1},
      {{"you"}, 2, 1, 0, 1},
      {{"it"}, 3, 1, 0, 1},
      {{"us"}, 4, 1, 0, 1},
      {{"them"}, 6, 1, 0, 1},
      {{"her", "house"}, 3, 1, 1, 1},  // a determiner before a noun phrase
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    std::string frase;
    for (const std::string& t : c.palabras) {
      Agregar(o, t);
      frase += t + " ";
    }
    TRegGlobalIng* e = o.Estado();
    TRanurasDeSujeto& r = e->RanurasDeSujeto;
    // Non-zero values are stored so that a slot cleared or overwritten and not restored shows up
    // below.
    r.PersonaDeSujeto[0] = 5;
    r.RasgoVerbalDeSujeto[0] = 5;
    r.GeneroDeSujeto[0] = 2;
    r.PersonaDeSujetoAlterna[0] = 6;
    r.PosicionDeSujeto[0] = 9;
    uint8_t persona = 99;
    int32_t genero = 0;
    // When nothing agrees, as with "quickly", gender and head keep these starting values, while
    // persona is overwritten with 0.
    int32_t nucleo = -5;
    EXPECT_EQ(ObtenerConcordanciaDeFraseNominal(nullptr, e, 0, persona, 0, 0, c.objeto, 0, 0,
                                                genero, nucleo),
              c.persona)
        << frase;
    EXPECT_EQ(persona, c.persona) << frase;
    EXPECT_EQ(genero, c.genero) << frase;
    EXPECT_EQ(nucleo, c.nucleo) << frase;
    EXPECT_EQ(r.PersonaDeSujeto[0], 5) << "slot 0 is put back: " << frase;
    EXPECT_EQ(r.RasgoVerbalDeSujeto[0], 5) << frase;
    EXPECT_EQ(r.GeneroDeSujeto[0], 2) << frase;
    EXPECT_EQ(r.PersonaDeSujetoAlterna[0], 6) << frase;
    EXPECT_EQ(r.PosicionDeSujeto[0], 9) << frase;
  }
}

}  // namespace
}  // namespace parlino
