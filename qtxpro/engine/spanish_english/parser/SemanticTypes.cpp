/*
 * Gives a noun or pronoun reading, or a clitic code, a one-byte semantic type and tells which
 * basic classes a type admits. A noun starts from its subcategory and is widened by its first
 * trait through the merge, which unites the bit sets of kConjunto and turns the result back into a
 * type number.
 */
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"

#include <array>

#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"

namespace parlino {

namespace {

// Each type as a set of bits: thing 1, concept 2, person 4.
constexpr std::array<uint8_t, 8> kConjunto{0, 1, 2, 4, 3, 7, 5, 6};

// Inverse lookup of kConjunto. The table holds all seven non-empty sets, so a union of valid types
// is found.
uint8_t TipoDeConjunto(uint8_t conjunto) {
  for (uint8_t t = 1; t < kConjunto.size(); ++t) {
    if (kConjunto[t] == conjunto) return t;
  }
  return 0;
}

}  // namespace

void CombinarTiposSemanticos(uint8_t& tipo, uint8_t otro) {
  if (tipo == 0) {
    tipo = otro;
    return;
  }
  if (otro == tipo_semantico::kCualquiera) {
    tipo = otro;
    return;
  }
  // Past this line both values lie in 1 to 7 and are valid indexes of kConjunto. Thing (1) with
  // person (3) gives bits 1 | 4 = 5, which is type 6.
  if (otro == 0 || otro > 7 || otro == tipo || tipo == tipo_semantico::kCualquiera || tipo > 7) return;
  tipo = TipoDeConjunto(static_cast<uint8_t>(kConjunto[tipo] | kConjunto[otro]));
}

uint8_t ObtenerTipoSemanticoDeLectura(const TRegGlobalEsp* e, int32_t palabra, int32_t lectura) {
  if (lectura < 0 || lectura > 255 || lectura >= ObtenerNumeroDeLecturas(e, palabra)) return 0;
  const auto r = static_cast<uint8_t>(lectura);
  auto es = [&](const char* forma) { return LecturaTieneFormaEspanola(e, palabra, r, forma); };
  const uint8_t sub = ObtenerSubcategoriaDeLectura(e, palabra, lectura);
  switch (ObtenerParteDeOracionDeLectura(e, palabra, lectura)) {
    case 5:  // pronoun
      // The neuter demonstratives name a thing or a situation, never a
      // person: "esto" as well as "eso" and "aquello".
      if (es("esto") || es("eso") || es("esos") || es("aquello") || es("ello") || es("algo"))
        return tipo_semantico::kCosaOConcepto;
      if (sub == 1 || sub == 2) return es("ellos") ? tipo_semantico::kCualquiera : tipo_semantico::kPersona;
      if (sub == 4 || sub == 5 || sub == 7) return tipo_semantico::kCualquiera;
      if (sub == 9) return tipo_semantico::kPersona;
      return tipo_semantico::kConcepto;
    case 7: {  // noun
      // Subcategories without a branch below keep person. The type is never 0 here, so the trait
      // merged at the end can widen it but not replace it.
      uint8_t tipo = tipo_semantico::kPersona;
      if (sub == 1) {
        tipo = tipo_semantico::kCosa;
      } else if (sub == 0 || sub == 2 || sub == 3) {
        tipo = tipo_semantico::kConcepto;
      } else if (sub == 4 || sub == 6) {
        tipo = tipo_semantico::kPersonaOCosa;
      }
      CombinarTiposSemanticos(tipo, ObtenerPrimerRasgoDeLectura(e, palabra, lectura));
      return tipo;
    }
    default:
      return 0;
  }
}

uint8_t TipoSemanticoDeClitico(const TRegGlobalEsp*, uint8_t clitico) {
  return clitico == 3 || (clitico >= 6 && clitico <= 11) ? 0 : tipo_semantico::kPersona;
}

// An open type (0) answers false to all three tests, so a caller for whom open should pass has to
// check for 0 itself.
bool TipoSemanticoAdmitePersona(uint8_t t) { return t == 3 || t == 5 || t == 6 || t == 7; }
bool TipoSemanticoAdmiteConcepto(uint8_t t) { return t == 2 || t == 4 || t == 5 || t == 7; }
bool TipoSemanticoAdmiteCosa(uint8_t t) { return t == 1 || t == 4 || t == 5 || t == 6; }

}  // namespace parlino
