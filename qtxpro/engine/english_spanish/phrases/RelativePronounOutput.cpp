/*
 * Works on the text inserted before a word, held in that word's Salidas slot: one function
 * rewrites a relative there in place for a personal antecedent, the other only tests for one.
 */
#include "qtxpro/engine/english_spanish/phrases/RelativePronounOutput.h"

#include <cstring>
#include <string>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"

namespace parlino {

void CambiarQueAQuien(TRegGlobalIng* estado, int32_t palabra) {
  TSalidaDePalabra& salida = estado->Salidas[palabra];
  const std::string t = TextoDe(salida.TextoInsertado);
  if (IgualesSinMayusculas(t.c_str(), "que")) {
    // Read before Marca is lowered to 1 below, since 4 or 5 is what selects "quienes".
    const bool plural = salida.Marca == 4 || salida.Marca == 5;
    salida.TextoInsertado.AssignPChar(plural ? "quienes" : "quien");
    if (salida.Marca > 1) salida.Marca = 1;
    return;
  }
  // "del que" must come before "el que", which it contains: otherwise "del que" would become
  // "dquien" instead of "de quien". Only the first form found is replaced; text with none stays
  // unchanged.
  for (const char* forma : {"del que", "el que", "al que", "la que", "los que", "las que"}) {
    const std::size_t p = t.find(forma);
    if (p == std::string::npos) continue;
    const std::string m = forma;
    std::string nuevo = t.substr(0, p);
    if (m == "del que") nuevo += "de ";
    if (m == "al que") nuevo += "a ";
    nuevo += (m == "los que" || m == "las que") ? "quienes" : "quien";
    nuevo += t.substr(p + m.size());
    salida.TextoInsertado.AssignString(nuevo);
    return;
  }
}

bool EsRelativoQueOQuien(TRegGlobalIng* estado, int32_t palabra) {
  const std::string t = TextoDe(estado->Salidas[palabra].TextoInsertado);
  for (const char* r : {"que", "quien", "quienes"}) {
    if (IgualesSinMayusculas(t.c_str(), r)) return true;
  }
  // The spaces keep words such as "porque" from matching.
  for (const char* r : {" que ", " quien ", " quienes "}) {
    if (t.find(r) != std::string::npos) return true;
  }
  for (const char* r : {"que ", "quien ", "quienes "}) {
    if (t.compare(0, std::strlen(r), r) == 0) return true;
  }
  for (const char* r : {" que", " quien", " quienes"}) {
    const std::size_t p = t.find(r);
    // With "con quienes", " quien" ends at 9 of 11 characters and fails; " quienes" then matches.
    if (p != std::string::npos && p + std::strlen(r) == t.size()) return true;
  }
  return false;
}

}  // namespace parlino
