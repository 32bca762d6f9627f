/*
 * Reads and writes single fields of a word's senses through LeerCampoDeAcepcion and
 * CambiarCampoDeAcepcion, with each getter supplying its own answer for a position that has no
 * sense. Gender, number and agreement consult the sentence's per-word override tables first and
 * turn to the record only when no override is set. Number and agreement share one rule for
 * undetermined adjectives and the same override table, so a forced number changes both. The
 * first-sense accessors fix the sense index at 0, where the rules keep word-level marks.
 */
#include "qtxpro/engine/core/SenseWordAccessors.h"

#include <cstring>

#include "qtxpro/engine/core/SenseAccess.h"

namespace parlino {

namespace {

// Category codes count from 'A', as in TRegAcepcion::Letra: 0 is 'A' and 5 is 'F'.
constexpr uint8_t kCategoriaAdjetivo = 0;
constexpr uint8_t kCategoriaPronombre = 5;
// A subcategory number has meaning only beside its category: 5 is tested with adjectives, 9 with
// pronouns.
constexpr uint8_t kSubcategoriaIndeterminado = 5;
constexpr uint8_t kSubcategoriaRelativoCompuesto = 9;

bool EsAdjetivoIndeterminado(const TRegAcepcion& r) {
  return r.Categoria == kCategoriaAdjetivo && r.Subcategoria == kSubcategoriaIndeterminado;
}

// The number of an undetermined adjective is settled by its words, not by
// its stored field.
uint8_t NumeroDeIndeterminado(const TRegAcepcion& r) {
  // The English text is tested before the translation, so "other" gives 0 whatever its Spanish
  // wording.
  if (IgualesSinMayusculas(TextoDe(r.TextoIngles), "other")) return 0;
  // The escape is a single-byte Latin-1 "á"; typed directly in a UTF-8 source it would become two
  // bytes and no longer match. It ends before the "s", which is not a hex digit.
  for (const char* singular :
       {"cada", "cierto", "cualquier", "cualesquier", "tal", "semejante", "m\xe1s", "menos"}) {
    if (IgualesSinMayusculas(TextoDe(r.Traduccion), singular)) return 1;
  }
  // A translation outside the list, such as "varios", counts as plural even if the record's Numero
  // says 1.
  return 2;
}

// The length test must come first, since n - m is unsigned and would wrap for a short text. For
// "the one that" and " that", 12 - 5 starts the comparison at offset 7. The leading space in the
// caller's endings makes a lone "that" fail.
bool TerminaEn(const char* texto, const char* final) {
  const std::size_t n = std::strlen(texto);
  const std::size_t m = std::strlen(final);
  return n >= m && IgualesSinMayusculas(texto + n - m, final);
}

// The word's override of `tabla`, or 0 outside the sentence.
uint8_t Forzado(TRegGlobalIng* estado, int32_t palabra, const TablaPorPalabra<uint8_t>& tabla) {
  // The range check keeps the table from being indexed outside the sentence. Callers take 0 as no
  // override, so a forced value of 0 cannot be expressed and the record is read instead.
  if (palabra < 0 || palabra >= ContarPalabrasDeOracion(estado)) return 0;
  return tabla[palabra];
}

}  // namespace

uint8_t ObtenerGeneroAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  if (const uint8_t forzado = Forzado(estado, palabra, estado->GeneroForzado)) return forzado;
  return LeerCampoDeAcepcion<uint8_t>(estado, palabra, acepcion, 1,
                                      [](const TRegAcepcion& r) { return r.Genero; });
}

// A missing sense answers 1, the same as a singular one; a caller that must tell them apart can
// use ObtenerNumeroConcordanciaAcepcion, which answers -1.
uint8_t ObtenerNumeroAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  if (const uint8_t forzado = Forzado(estado, palabra, estado->NumeroForzado)) return forzado;
  return LeerCampoDeAcepcion<uint8_t>(estado, palabra, acepcion, 1, [](const TRegAcepcion& r) {
    return EsAdjetivoIndeterminado(r) ? NumeroDeIndeterminado(r) : r.Numero;
  });
}

int32_t ObtenerNumeroConcordanciaAcepcion(TRegGlobalIng* estado, int32_t palabra,
                                          int32_t acepcion) {
  if (const uint8_t forzado = Forzado(estado, palabra, estado->NumeroForzado)) return forzado;
  return LeerCampoDeAcepcion<int32_t>(estado, palabra, acepcion, -1, [](const TRegAcepcion& r) {
    if (EsAdjetivoIndeterminado(r)) return static_cast<int32_t>(NumeroDeIndeterminado(r));
    // "those who", "the one that": the multiword relative keeps agreement 0
    // for the clause to settle; a one-word one agrees by its own number.
    if (r.Categoria == kCategoriaPronombre && r.Subcategoria == kSubcategoriaRelativoCompuesto &&
        r.NumeroConcordancia == 0 && !TerminaEn(TextoDe(r.TextoIngles), " who") &&
        !TerminaEn(TextoDe(r.TextoIngles), " that")) {
      // With agreement 0 and Numero 2, a one-word relative gives 2.
      return static_cast<int32_t>(r.Numero);
    }
    // A 0 from here means the sense exists but its agreement is unsettled, unlike -1.
    return static_cast<int32_t>(r.NumeroConcordancia);
  });
}

// The stored field is unsigned 16-bit, so the wider result keeps -1 distinct from every stored
// value.
int32_t ObtenerFormaVerbalAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  return LeerCampoDeAcepcion<int32_t>(estado, palabra, acepcion, -1,
                                      [](const TRegAcepcion& r) { return r.FormaVerbal; });
}

// Test for -1 before adding the result to a word position, or a missing sense would step back one
// word.
int32_t ObtenerPalabrasExtraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  return LeerCampoDeAcepcion<int32_t>(estado, palabra, acepcion, -1,
                                      [](const TRegAcepcion& r) { return r.PalabrasExtra; });
}

int32_t ObtenerPalabraAsociadaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  return LeerCampoDeAcepcion<int32_t>(estado, palabra, acepcion, -1,
                                      [](const TRegAcepcion& r) { return r.PalabraAsociada; });
}

// The position is stored as given, without a range check; passing -1 removes the tie.
void PonerPalabraAsociadaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                  int32_t posicion) {
  CambiarCampoDeAcepcion(estado, palabra, acepcion,
                         [posicion](TRegAcepcion& r) { r.PalabraAsociada = posicion; });
}

int32_t ObtenerEnlacePrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra) {
  return LeerCampoDeAcepcion<int32_t>(estado, palabra, 0, -1,
                                      [](const TRegAcepcion& r) { return r.PalabraEnlazada; });
}

// The link is one-way: the word at posicion is not changed, so a mutual link takes a second call.
void PonerEnlacePrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t posicion) {
  CambiarCampoDeAcepcion(estado, palabra, 0,
                         [posicion](TRegAcepcion& r) { r.PalabraEnlazada = posicion; });
}

uint8_t ObtenerMarcaSubordinadaPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra) {
  return LeerCampoDeAcepcion<uint8_t>(estado, palabra, 0, 0,
                                      [](const TRegAcepcion& r) { return r.MarcaSubordinada; });
}

void PonerMarcaSubordinadaPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, uint8_t marca) {
  CambiarCampoDeAcepcion(estado, palabra, 0, [marca](TRegAcepcion& r) { r.MarcaSubordinada = marca; });
}

// 255 answers both for a missing word and for a first sense with no added sense.
int32_t ObtenerValorAuxiliarPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra) {
  return LeerCampoDeAcepcion<int32_t>(estado, palabra, 0, 255,
                                      [](const TRegAcepcion& r) { return r.ValorAuxiliar; });
}

int32_t ObtenerDestinoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra) {
  return LeerCampoDeAcepcion<int32_t>(estado, palabra, 0, -1,
                                      [](const TRegAcepcion& r) { return r.Destino; });
}

// Only records the target; no word moves here.
void PonerDestinoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t posicion) {
  CambiarCampoDeAcepcion(estado, palabra, 0, [posicion](TRegAcepcion& r) { r.Destino = posicion; });
}

uint8_t ObtenerOpcionParticipioPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra) {
  return LeerCampoDeAcepcion<uint8_t>(estado, palabra, 0, 255,
                                      [](const TRegAcepcion& r) { return r.OpcionParticipio; });
}

void PonerOpcionParticipioPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, uint8_t opcion) {
  CambiarCampoDeAcepcion(estado, palabra, 0,
                         [opcion](TRegAcepcion& r) { r.OpcionParticipio = opcion; });
}

// Any nonzero ConGuion counts. A rule may ask about the word before the first one and simply get
// false.
bool EsPalabraConGuion(TRegGlobalIng* estado, int32_t palabra) {
  return LeerCampoDeAcepcion<bool>(estado, palabra, 0, false,
                                   [](const TRegAcepcion& r) { return r.ConGuion != 0; });
}

}  // namespace parlino
