/*
 * Holds the general test of whether a word can take a letter and subcategory, its variant by
 * thematic field, and checks on English sense texts and sentence tokens. The general test hands
 * its rules and a predicate to ProbarCategoria; text checks can then read the sense it leaves in
 * AcepcionEncontrada. MarcarSustantivosComunes works later in the process, on letters already
 * assigned and senses already chosen.
 */
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"

#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestSteps.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"

namespace parlino {

namespace {

// Unlike the rule sets of the attribute tests, this one counts the query and allows the participle
// fold, so replacing a call to PuedeSerCategoria with one of those can change both the count and
// the answer.
constexpr TReglasDeCategoria kReglasDeLaPrueba{
    .contarConsulta = true,
    .guarda = TGuardaDeSustantivos::kSinEntrada,
    .guardaConLetraPedida = false,
    .participioSobreAdjetivo = true,
    .signos = TLecturaDeSignos::kSignos,
    .alcanceSinLetraLexica = false,
};

// A missing token equals only a null or empty text, so comparing it with a real word is false.
bool TokenEs(const TTira* token, const char* texto) {
  if (token == nullptr) return texto == nullptr || texto[0] == '\0';
  return token->CompareTextAnyApostrophe(texto) == 0;
}

}  // namespace

bool PuedeLeerseParticipioSobreAdjetivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                        int32_t p) {
  return PuedeSerCategoriaConTiempoComparado(contexto, estado, p, 'A', tiempo::kParticipio, 0);
}

bool PuedeSerCategoria(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                       char letra, uint8_t subcategoria) {
  return ProbarCategoria(contexto, estado, posicion, letra, kReglasDeLaPrueba,
                         [subcategoria](const TRegAcepcion& r, bool) {
                           return subcategoria == 0 || r.Subcategoria == subcategoria;
                         });
}

bool PuedeSerCategoriaConCampoTematico(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                       int32_t posicion, char letra, uint8_t campoTematico) {
  // Copied so that only the counting is switched off; the guard, the fold and the signs stay as in
  // PuedeSerCategoria.
  TReglasDeCategoria reglas = kReglasDeLaPrueba;
  reglas.contarConsulta = false;
  return ProbarCategoria(contexto, estado, posicion, letra, reglas,
                         [campoTematico](const TRegAcepcion& r, bool) {
                           // The wildcard is 255, not 0: a request for 0 needs a sense whose
                           // CampoTematico is 0.
                           return campoTematico == 255 || r.CampoTematico == campoTematico;
                         });
}

bool EsTextoInglesAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                           const char* texto) {
  const TRegAcepcion* r = RegistroDeAcepcion(estado, palabra, acepcion);
  if (r == nullptr || texto == nullptr) return false;
  if (r->TextoIngles.CompareTextAnyApostrophe(texto) == 0) return true;
  // A sense written "'s" also counts as "be", but not the reverse: asking for "'s" does not match
  // a sense written "be".
  return IgualesSinMayusculas(texto, "be") && r->TextoIngles.CompareTextAnyApostrophe("'s") == 0;
}

bool PuedeSerAdverbioConTexto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t posicion, const char* texto) {
  // The order matters, since AcepcionEncontrada belongs to this word only after the test succeeds.
  // Just that one sense is compared; another adverb sense with the wanted text is not looked for.
  return PuedeSerCategoria(contexto, estado, posicion, 'C', 0) &&
         EsTextoInglesAcepcion(estado, posicion, estado->AcepcionEncontrada, texto);
}

bool EsAdverbioStillEvenOnlyJust(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  for (const char* t : {"still", "even", "only", "just"}) {
    if (EsTextoInglesAcepcion(estado, palabra, acepcion, t)) return true;
  }
  return false;
}

bool EsTextoDeTokenPalabra(TRegGlobalIng* estado, int32_t palabra, const char* texto) {
  return TokenEs(TextoDeToken(estado, palabra), texto);
}

// Compares the token as written, so "am", "be" and "'s" match neither type.
bool EsTokenFormaDeBe(TRegGlobalIng* estado, int32_t palabra, int32_t tipo) {
  const TTira* token = TextoDeToken(estado, palabra);
  switch (tipo) {
    case 1:
      return token != nullptr && (TokenEs(token, "is") || TokenEs(token, "was"));
    case 2:
      return token != nullptr && (TokenEs(token, "are") || TokenEs(token, "were"));
    default:
      return false;
  }
}

uint8_t AdmiteNombreSinTraduccionPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra) {
  return LeerCampoDeAcepcion<uint8_t>(estado, palabra, 0, 1, [](const TRegAcepcion& r) {
    return r.AdmiteNombreSinTraduccion;
  });
}

void MarcarSustantivosComunes(TRegGlobalIng* estado, std::span<uint8_t> marcas) {
  const int32_t confirmadas = ContarCategoriasDesde(estado->LetrasAsignadas, 0);
  // Stops at the shorter of the confirmed words and the span. Marks beyond that point are not
  // written, so the caller must have set them beforehand.
  for (int32_t i = 0; i < confirmadas && static_cast<std::size_t>(i) < marcas.size(); ++i) {
    const int32_t j = estado->AcepcionElegida[i];
    const uint8_t subcategoria = LeerCampoDeAcepcion<uint8_t>(
        estado, i, j, 255, [](const TRegAcepcion& r) { return r.Subcategoria; });
    // All conditions must hold: an 'H' word of subcategory 1 that is no month and has complement 0
    // is marked 1, while the same word with subcategory 4 or complement 8 gets 0.
    const bool comun = estado->LetrasAsignadas[i] == 'H' && subcategoria != 4 &&
                       subcategoria != 5 && !EsNombreDeMes(estado, i) &&
                       ObtenerComplementoAcepcion(estado, i, j) != 8;
    marcas[static_cast<std::size_t>(i)] = comun ? 1 : 0;
  }
}

}  // namespace parlino
