/*
 * Checks the Spanish wording of cardinal numbers and the value read from one English number token,
 * each from a table run in a single loop. Digit strings go through a helper into the fixed array
 * that the wording code takes. A failing case prints its input, and EXPECT_EQ lets the rest of the
 * table run.
 */
#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/spanish_out/NumberPhrases.h"

namespace parlino {
namespace {

TCifras Cifras(const std::string& numero) {
  TCifras c = CifrasVacias();
  // Right-aligns the digits so that the last one lands in slot 25: "250" fills slots 23, 24 and
  // 25. A string of more than 26 characters would wrap the unsigned index.
  for (std::size_t k = 0; k < numero.size(); ++k) c[26 - numero.size() + k] = numero[k];
  return c;
}

TEST(Cardinals, SpanishTextOfADigitString) {
  const struct {
    const char* numero;
    const char* texto;
  } kCasos[] = {{"0", ""},
                {"10", "diez"},
                {"16", "diecis\xE9is"},
                {"21", "veintiuno"},
                {"22", "veintid\xF3s"},
                {"31", "treinta y uno"},
                {"100", "cien"},
                {"101", "ciento uno"},
                {"1000", "mil"},
                {"21000", "veinti\xFAn mil"},
                {"31000000", "treinta y un millones"},
                {"1000000", "un mill\xF3n"},
                {"2000000", "dos millones"},
                {"1001000", "un mill\xF3n mil"},
                // Spanish counts in the long scale: 10^9 is "mil millones".
                {"1000000000", "mil millones"},
                {"5000000000", "cinco mil millones"},
                {"21000000000", "veinti\xFAn mil millones"},
                {"101000000000", "ciento un mil millones"},
                {"1001000000", "mil un millones"},
                {"5003000000", "cinco mil tres millones"},
                {"1000001000", "mil millones mil"},
                {"1000000000000", "un bill\xF3n"},
                {"2001000000000", "dos billones mil millones"},
                {"250", "doscientos cincuenta"}};
  for (const auto& c : kCasos) EXPECT_EQ(TextoDeCardinal(Cifras(c.numero)), c.texto) << c.numero;
}

// The call may rewrite its argument, so the token is checked again afterwards: "1,250" gives 1250
// and comes back as "1250", while "hundreds" gives 0 and stays as written.
TEST(Cardinals, ValueOfOneEnglishToken) {
  const struct {
    const char* token;
    double valor;
    const char* despues;
  } kCasos[] = {{"Forty", 40, "Forty"},  {"hundreds", 0, "hundreds"}, {"1,250", 1250, "1250"},
                {"1.5", 1.5, "1.5"},     {"banana", 0, "banana"},     {"BILLION", 1e9, "BILLION"}};
  for (const auto& c : kCasos) {
    std::string t = c.token;
    EXPECT_EQ(ValorDeNumeroIngles(t), c.valor) << c.token;
    EXPECT_EQ(t, c.despues);
  }
}

}  // namespace
}  // namespace parlino
