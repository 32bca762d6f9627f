/*
 * Answers small questions about readings, either through the sentence state's current words or
 * directly on a word table. The field getters turn a missing reading into 0, so callers cannot
 * tell it from a stored 0. The table tests share a bounds-checked fetch of a word's list and a
 * scan that stops at the first match, so a missing table, word or list answers false. A current
 * word is traced back to its original place by the identity of its reading list, not by its
 * contents.
 */
#include "qtxpro/engine/spanish_english/lexical/SmallReadingWordQueries.h"

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"

namespace parlino {
namespace {

// The result is cut to 8 bits even for getters that return a wider type, so a field read this way
// must fit in a byte.
template <typename F>
uint8_t Campo(TRegGlobalEsp* e, int32_t palabra, int32_t lectura, F f) {
  const TLecturaEsp* l = LecturaDePalabra(e, palabra, lectura);
  return l == nullptr ? 0 : static_cast<uint8_t>(f(*l));
}

// The range is checked on the full position before it is narrowed to 16 bits; otherwise -1 would
// turn into 65535. The last-word tests depend on this, since an empty table makes them ask for
// position -1.
TColeccion* LecturasEn(const TColeccion* tabla, int32_t p) {
  if (tabla == nullptr || p < 0 || p >= tabla->Count) return nullptr;
  return static_cast<TColeccion*>(tabla->ObtenerEn(static_cast<uint16_t>(p)));
}

// The predicate is called only with an existing reading, so the lambdas below need no null test.
template <typename F>
bool AlgunaLectura(const TColeccion* lecturas, F f) {
  for (int32_t r = 0; lecturas != nullptr && r < lecturas->Count; ++r) {
    if (const TLecturaEsp* l = LecturaDeColeccion(lecturas, r); l != nullptr && f(*l)) return true;
  }
  return false;
}

}  // namespace

uint8_t TieneMarcaDeTiempoLectura(TRegGlobalEsp* e, int32_t palabra, uint8_t lectura) {
  return Campo(e, palabra, lectura, [](const TLecturaEsp& l) { return l.MarcaDeTiempo; });
}

int32_t EsFormaVerbalCompuestaDeLectura(TRegGlobalEsp* e, int32_t palabra, int32_t lectura) {
  return Campo(e, palabra, lectura, [](const TLecturaEsp& l) { return l.EsFormaCompuesta; });
}

uint8_t ObtenerClaseDeMayusculasDeLectura(TRegGlobalEsp* e, int32_t palabra, uint8_t lectura) {
  return Campo(e, palabra, lectura, [](const TLecturaEsp& l) { return l.ClaseDeMayusculas; });
}

uint8_t ObtenerPalabrasAntesDeLectura(TRegGlobalEsp* e, int32_t palabra, uint8_t lectura) {
  return Campo(e, palabra, lectura, [](const TLecturaEsp& l) { return l.PalabrasAntes; });
}

uint8_t ObtenerDesplazamientoDelVerboDeLectura(TRegGlobalEsp* e, int32_t palabra, uint8_t lectura) {
  return Campo(e, palabra, lectura, [](const TLecturaEsp& l) { return l.DesplazamientoDelVerbo; });
}

uint8_t ObtenerMarcaDeTramoDeLectura(TRegGlobalEsp* e, int32_t palabra, int32_t lectura) {
  if (lectura < 0) return 0;
  // A stored mark of 0x0102 is answered as 2.
  return Campo(e, palabra, lectura, [](const TLecturaEsp& l) { return l.MarcaDeTramo & 0xFF; });
}

bool EsTiempoSubjuntivo(uint8_t tiempo) {
  return tiempo == 6 || tiempo == 7 || tiempo == 8 || tiempo == 15 || tiempo == 16 || tiempo == 17;
}

int32_t ObtenerPosicionInicialDePalabra(TRegGlobalEsp* estado, int32_t palabra) {
  TColeccion* lecturas = LecturasDePalabra(estado, palabra);
  const TColeccion* original = estado == nullptr ? nullptr : estado->TablaOriginal;
  if (lecturas == nullptr || original == nullptr || original->Items == nullptr) return -1;
  // Every memo compare asks this. The original table holds each word's own
  // list once (it frees each one), so the list found is the one place it
  // has: the search starts at the word's place now, where it stands or just
  // after when words before it were merged, and looks before it last.
  for (int32_t i = palabra; i < original->Count; ++i) {
    // Compares pointers, so two words with equal readings are still told apart. This works only
    // while the current table shares its list objects with the original one.
    if (original->Items[i] == lecturas) return i;
  }
  // The decrement happens in the test, so the first index tried is the one before the start. With
  // word 3 of 8, the first loop tries 3 to 7 and this one 2, 1, 0; a word at or past the end
  // starts from the last entry.
  for (int32_t i = palabra < original->Count ? palabra : original->Count; i-- > 0;) {
    if (original->Items[i] == lecturas) return i;
  }
  return -1;
}

int32_t ObtenerTipoDeGrupoVerbalDeLectura(TRegGlobalEsp* e, int32_t palabra, int32_t lectura) {
  const TLecturaEsp* l = LecturaDePalabra(e, palabra, lectura);
  return l != nullptr ? l->TipoDeGrupoVerbal : 0;
}

void PonerTipoDeGrupoVerbalDeLectura(TRegGlobalEsp* e, int32_t palabra, int32_t lectura, uint8_t tipo) {
  if (TLecturaEsp* l = LecturaDePalabra(e, palabra, lectura); l != nullptr) l->TipoDeGrupoVerbal = tipo;
}

bool TieneGerundioDeLectura(TRegGlobalEsp* e, int32_t palabra, int32_t lectura) {
  const TLecturaEsp* l = LecturaDePalabra(e, palabra, lectura);
  return l != nullptr && l->TieneGerundio != 0;
}

// The pointer previously in `entrada` is overwritten without being released, and the returned
// pointer is the same object, not a second one.
TEntradaMemo* CrearEntradaMemoVacia(TEntradaMemo*& entrada) {
  entrada = new TEntradaMemo();
  return entrada;
}

bool UltimaPalabraEsAdjetivoDeClase(const TColeccion* tabla) {
  if (tabla == nullptr) return false;
  return AlgunaLectura(LecturasEn(tabla, tabla->Count - 1), [](const TLecturaEsp& l) {
    return l.ParteDeOracion == 0 && l.Subcategoria >= 2 && l.Subcategoria <= 7;
  });
}

// Letters map to part-of-speech numbers from 'A' as 0, so 'J' matches 9. Because 0 means any
// subcategory, this test cannot ask for subcategory 0 itself.
bool UltimaPalabraTieneLetra(const TColeccion* tabla, char letra, uint8_t subcategoria) {
  if (tabla == nullptr) return false;
  return AlgunaLectura(LecturasEn(tabla, tabla->Count - 1), [&](const TLecturaEsp& l) {
    return 'A' + l.ParteDeOracion == letra && (subcategoria == 0 || l.Subcategoria == subcategoria);
  });
}

bool TieneVerboConClitico(const TColeccion* lecturas) {
  return AlgunaLectura(lecturas, [](const TLecturaEsp& l) {
    return l.ParteDeOracion == 9 && (l.Clitico1 != 0 || l.Clitico2 != 0);
  });
}

bool HayInterjeccionQueTerminaAntes(const TColeccion* tabla, int32_t a) {
  for (int32_t p = a - 1; p >= 0; --p) {
    if (AlgunaLectura(LecturasEn(tabla, p), [&](const TLecturaEsp& l) {
          // LongitudDeExpresion counts the words after the first: for `a` = 5, a reading at word 3
          // with length 1 covers words 3 and 4 and matches, and one at word 4 needs length 0.
          return l.ParteDeOracion == 3 && p + l.LongitudDeExpresion + 1 == a;
        })) {
      return true;
    }
  }
  return false;
}

// `palabra` is an index into the original table, not the current one; the two differ once words
// have been merged.
bool PalabraOriginalTieneLetra(TRegGlobalEsp* estado, int32_t palabra, char letra) {
  if (estado == nullptr) return false;
  return AlgunaLectura(LecturasEn(estado->TablaOriginal, palabra), [&](const TLecturaEsp& l) {
    if (letra == ',') return EsPuntuacionDeComa(l.FormaEspanola);
    return 'A' + l.ParteDeOracion == letra;
  });
}

// A word holds one note, kept in reading 0, so a second call replaces all the fields of the first.
void AnotarExpresionPendiente(TColeccion* lecturas, int32_t posicion, uint8_t palabras,
                              uint8_t parte, uint8_t plural, uint8_t femenino, uint8_t marca) {
  TLecturaEsp* l = LecturaDeColeccion(lecturas, 0);
  if (l == nullptr) return;
  l->NotaDeExpresion = marca;
  l->PosicionDeNota = posicion;
  l->PalabrasDeNota = palabras;
  l->ParteDeNota = parte;
  l->PluralDeNota = plural;
  l->FemeninoDeNota = femenino;
}

}  // namespace parlino
