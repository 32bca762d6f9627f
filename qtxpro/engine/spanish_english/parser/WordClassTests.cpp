/*
 * Answers short questions about one word of the sentence for the parser: whether it can be a
 * certain class of adjective or adverb, or which of a few fixed Spanish forms it has. Most tests
 * first use the cheap letter screen PalabraPuedeTenerLetra and only then run a category test,
 * which leaves the accepted reading in LecturaSeleccionada. ClasificarPorForma compares that
 * reading with its literals, so no other category test may come between the two steps. The number
 * and gender helpers at the end work on plain values and touch no sentence state.
 */
#include "qtxpro/engine/spanish_english/parser/WordClassTests.h"

#include <initializer_list>
#include <utility>

#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"

namespace parlino {
namespace {

bool Adjetivo(TArchivosDiccionario* c, TRegGlobalEsp* e, int32_t p, uint8_t bajo, uint8_t alto) {
  return PalabraPuedeSerCategoriaConSubcategoriaEntre(c, e, p, 'A', bajo, alto);
}

// The word passes the category test with the letter, and the selected
// reading is one of the literals: the literal's answer, else 0.
int32_t ClasificarPorForma(TArchivosDiccionario* c, TRegGlobalEsp* e, int32_t p, char letra,
                           std::initializer_list<std::pair<const char*, int32_t>> formas) {
  // The screen comes first because it is cheap and changes nothing. LecturaSeleccionada belongs to
  // this word only after the category test has succeeded, so a failure must return before the
  // forms are compared.
  if (!PalabraPuedeTenerLetra(e, p, letra) || !PalabraPuedeSerCategoria(c, e, p, letra, 0)) return 0;
  for (const auto& [forma, respuesta] : formas) {
    if (LecturaTieneFormaEspanola(e, p, e->LecturaSeleccionada, forma)) return respuesta;
  }
  return 0;
}

}  // namespace

uint32_t LetrasPosiblesDePalabra(const TRegGlobalEsp* e, int32_t p) {
  const TColeccion* lecturas = LecturasDePalabra(e, p);
  if (lecturas == nullptr) return LetraDeCategoria('N');
  const char elegida = e->LetraElegida[p];
  // A decided letter outside 'A' to 'Z' would give a shift out of range, so it adds no bit.
  uint32_t letras = elegida >= 'A' && elegida <= 'Z' ? LetraDeCategoria(elegida) : 0;
  for (int32_t k = 0; k < lecturas->Count; ++k) {
    const auto* l = static_cast<const TLecturaEsp*>(lecturas->Items[k]);
    // Parts of speech are numbered like the letters, 0 for 'A', so the part is the bit number. A
    // word decided as 'C' with readings of parts 0 and 7 gives bits 2, 0 and 7, which is 0x85.
    if (l != nullptr && l->ParteDeOracion < 26) letras |= 1u << l->ParteDeOracion;
  }
  return letras;
}

bool PuedeResponderTiempoVerbal(const TRegGlobalEsp* e, int32_t p, uint8_t tiempo) {
  const TColeccion* lecturas = LecturasDePalabra(e, p);
  if (lecturas == nullptr) return false;
  // A word already decided as a verb answers yes whatever tenses its readings have, since the
  // category test may still act on it.
  if (e->LetraElegida[p] == 'J') return true;
  for (int32_t k = 0; k < lecturas->Count; ++k) {
    const auto* l = static_cast<const TLecturaEsp*>(lecturas->Items[k]);
    if (l == nullptr || l->ParteDeOracion != PartOfSpeech::Verb) continue;
    const char inicial = TextoDe(l->FormaEspanola)[0];
    if (l->TiempoVerbal == tiempo || inicial == 'u' || inicial == 'U') return true;
  }
  return false;
}

bool PuedeSerAdjetivoDeterminativo(TArchivosDiccionario* c, TRegGlobalEsp* e, int32_t p) {
  return PalabraPuedeTenerLetra(e, p, 'A') && Adjetivo(c, e, p, 2, 7);
}

bool PuedeSerAdjetivoDeterminativoNoPosesivo(TArchivosDiccionario* c, TRegGlobalEsp* e,
                                             int32_t p) {
  // Two ranges leave out subcategory 4. The second is asked only when the first fails, so a
  // reading of 2 to 3 is selected before one of 5 to 7.
  return PalabraPuedeTenerLetra(e, p, 'A') && (Adjetivo(c, e, p, 2, 3) || Adjetivo(c, e, p, 5, 7));
}

bool PuedeSerAdjetivoCalificativo(TArchivosDiccionario* c, TRegGlobalEsp* e, int32_t p) {
  // The order decides which reading stays selected: subcategory 1 is tried before 10 to 11.
  return PalabraPuedeTenerLetra(e, p, 'A') && (PalabraPuedeSerCategoria(c, e, p, 'A', 1) || Adjetivo(c, e, p, 10, 11));
}

bool PuedeSerAdjetivoCalificativoConSer(TArchivosDiccionario* c, TRegGlobalEsp* e, int32_t p) {
  return PalabraPuedeTenerLetra(e, p, 'A') && Adjetivo(c, e, p, 8, 9);
}

bool PuedeSerAdverbioDeGrado(TArchivosDiccionario* c, TRegGlobalEsp* e, int32_t p) {
  return PalabraPuedeTenerLetra(e, p, 'C') && (PalabraPuedeSerCategoria(c, e, p, 'C', 8) ||
                                               PalabraPuedeSerCategoriaConRasgoDeSubcategoria(c, e, p, 'C', 1));
}

int32_t ClasificarNingunAdjetivo(TArchivosDiccionario* c, TRegGlobalEsp* e, int32_t p) {
  // Accented letters are written as single Windows-1252 bytes, FA for "ú" and E1 for "á". A hex
  // escape runs on through following hex digits, so a literal with a letter from a to f right
  // after the escape would have to be split.
  return ClasificarPorForma(c, e, p, 'A', {{"ning\xFAn", 1}, {"ninguna", 2}});
}

int32_t ClasificarNadiePronombre(TArchivosDiccionario* c, TRegGlobalEsp* e, int32_t p) {
  return ClasificarPorForma(c, e, p, 'F', {{"nadie", 1}, {"ninguno", 2}, {"ninguna", 3}});
}

bool EsNunca(TArchivosDiccionario* c, TRegGlobalEsp* e, int32_t p) {
  return ClasificarPorForma(c, e, p, 'C', {{"nunca", 1}}) != 0;
}

bool EsLocucionDeLimite(TArchivosDiccionario* c, TRegGlobalEsp* e, int32_t p) {
  return ClasificarPorForma(c, e, p, 'C',
                            {{"al menos", 1}, {"a lo m\xE1s", 1}, {"a lo sumo", 1},
                             {"cuando m\xE1s", 1}, {"cuando menos", 1}, {"cuando mucho", 1}}) != 0;
}

bool EsAdverbioDeAproximacion(TArchivosDiccionario* c, TRegGlobalEsp* e, int32_t p) {
  return ClasificarPorForma(c, e, p, 'C',
                            {{"aproximadamente", 1}, {"casi", 1}, {"alrededor de", 1}}) != 0;
}

bool EsAdverbioDeInclusion(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  // The reading must exist before its attributes are asked for. This test works on the reading it
  // is given and neither reads nor changes LecturaSeleccionada.
  if (LecturaDePalabra(e, p, r) == nullptr) return false;
  if (ObtenerRasgoDeSubcategoriaDeLectura(e, p, r) == 1) return true;
  const uint8_t sub = ObtenerSubcategoriaDeLectura(e, p, r);
  if (sub == 5 || sub == 6 || sub == 8) return true;
  const auto lectura = static_cast<uint8_t>(r);
  for (const char* forma : {"adem\xE1s", "incluso", "inclusive", "hasta"}) {
    if (LecturaTieneFormaEspanola(e, p, lectura, forma)) return true;
  }
  return false;
}

bool ConcuerdaConNumeroYGenero(uint8_t persona, uint8_t genero, uint8_t numero,
                               uint8_t generoDePalabra) {
  bool concuerda = true;
  // Person 0 means not given and skips the number check, and a number other than 1 or 2 asks
  // nothing of the person. Person 3 with number 2 fails, while person 0 with number 2 passes.
  if (persona != 0) {
    if (numero == 2 && persona != 6) concuerda = false;
    if (numero == 1 && persona != 3) concuerda = false;
  }
  if (genero != 0 && generoDePalabra != 0 && genero != generoDePalabra) concuerda = false;
  return concuerda;
}

bool CompletarNumeroYGenero(uint8_t& numero, uint8_t& genero, uint8_t numeroDado,
                            uint8_t generoDado) {
  // Values already set win over the given ones: number 0 and gender 1 completed with 2 and 2
  // become 2 and 1.
  if (numero == 0) numero = numeroDado;
  if (genero == 0) genero = generoDado;
  return true;
}

bool SigueAdjetivoCalificativo(TArchivosDiccionario* c, TRegGlobalEsp* e, int32_t p) {
  while (PuedeSerAdverbioDeGrado(c, e, p) && !PuedeSerAdjetivoCalificativo(c, e, p)) ++p;
  // After the leading degree adverbs, a joining word must be followed by another degree adverb,
  // and the search restarts behind that one. In "muy y bastante alto" the loop skips "muy", "y"
  // joins, "bastante" is the adverb at p + 1, and the recursive call accepts "alto". If the rest
  // fails, the word at p itself is still tried below.
  if ((PalabraPuedeSerCategoria(c, e, p, 'B', 1) || PalabraPuedeSerCategoria(c, e, p, ',', 0)) &&
      PuedeSerAdverbioDeGrado(c, e, p + 1) && SigueAdjetivoCalificativo(c, e, p + 2)) {
    return true;
  }
  // The adjective test is repeated even if the loop stopped on an adjective, because the tests in
  // between may have selected another reading. On success the adjective's reading is the one left
  // selected.
  return PuedeSerAdjetivoCalificativo(c, e, p);
}

}  // namespace parlino
