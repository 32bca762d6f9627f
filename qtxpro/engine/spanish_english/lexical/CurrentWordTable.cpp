/*
 * Turns the sentence's table of word readings into the table of units that stand for it, one entry
 * per word or multi-word expression. SegmentarOracion marks quoted stretches and removes their
 * quotation marks, moves bracketed and dashed stretches to the end of the table, and then builds
 * the current table by skipping the words that each longest expression covers. The order matters,
 * since the first two steps shift word positions and the last relies on the segment starts the
 * second returns. The original table and the two token lists are changed at the same index to stay
 * in step. The current table shares its reading collections with the original one.
 */
#include "qtxpro/engine/spanish_english/lexical/CurrentWordTable.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/spanish_english/lexical/MultiWordReadingsUserChoice.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/lexical/TokenRules.h"

namespace parlino {
namespace {

// Null outside the table. The bounds are checked before the index is narrowed to 16 bits, where a
// negative value would wrap to a large one; the other helpers lean on this when they probe past
// the last word.
TColeccion* Palabra(const TColeccion* tabla, int32_t w) {
  if (tabla == nullptr || w < 0 || w >= tabla->Count) return nullptr;
  return static_cast<TColeccion*>(tabla->ObtenerEn(static_cast<uint16_t>(w)));
}

const TLecturaEsp* Primera(const TColeccion* tabla, int32_t w) {
  return LecturaDeColeccion(Palabra(tabla, w), 0);
}

bool PrimeraEs(const TColeccion* tabla, int32_t w, const char* texto) {
  const TLecturaEsp* l = Primera(tabla, w);
  return l != nullptr && std::strcmp(TextoDe(l->FormaEspanola), texto) == 0;
}

bool EsGuionSolo(const TColeccion* tabla, int32_t w) {
  const TLecturaEsp* l = Primera(tabla, w);
  return l != nullptr && EsTiraGuion(l->FormaEspanola);
}

// Removes word w from the original table (freeing its readings) and its
// token from both token lists.
void QuitarPalabra(TRegGlobalEsp* e, int32_t w) {
  if (TColeccion* lecturas = Palabra(e->TablaOriginal, w)) {
    // BorrarEn takes out the slot without freeing the item, as MoverAlFinal relies on, so the
    // readings and their collection have to be freed here first.
    LiberarLecturasDeColeccion(lecturas);
    delete lecturas;
    e->TablaOriginal->BorrarEn(static_cast<uint16_t>(w));
  }
  BorrarFichaDeAmbasListas(e, w);
}

// Moves word w (its readings and its two tokens) to the end.
void MoverAlFinal(TRegGlobalEsp* e, int32_t w) {
  // The same index is moved in all three lists, which keeps readings and tokens aligned. Calling
  // this repeatedly with one index moves a whole stretch in order, because the next word slides
  // into the gap.
  for (TColeccion* lista : {e->TablaOriginal, e->FichasDeTrabajo, e->Fichas}) {
    if (lista == nullptr || w < 0 || w >= lista->Count) continue;
    void* item = lista->ObtenerEn(static_cast<uint16_t>(w));
    lista->BorrarEn(static_cast<uint16_t>(w));
    lista->Agregar(item);
  }
}

// The longest multi-word reading of a word: its index, or -1.
int32_t LecturaMasLarga(const TColeccion* lecturas) {
  int32_t mejor = -1;
  int32_t largo = 0;
  for (int32_t r = 0; lecturas != nullptr && r < lecturas->Count; ++r) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
    // Starting from 0 with a strict comparison leaves out one-word readings, and on a tie the
    // first reading wins.
    if (l != nullptr && l->LongitudDeExpresion > largo) {
      largo = l->LongitudDeExpresion;
      mejor = r;
    }
  }
  return mejor;
}

// How many words of an expression a word stands for: the most words one of
// its one-word readings' Spanish forms holds (a verb group joined into one
// token stands for several).
int32_t TamanoDePalabra(const TColeccion* lecturas) {
  int32_t tamano = 1;
  for (int32_t r = 0; lecturas != nullptr && r < lecturas->Count; ++r) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
    if (l != nullptr && l->LongitudDeExpresion == 0)
      tamano = std::max(tamano, ContarPalabras(TextoDe(l->FormaEspanola), 0));
  }
  return tamano;
}

// The number of words after w that an expression of `m` further words
// covers.
int32_t PalabrasCubiertas(const TColeccion* tabla, int32_t w, int32_t m) {
  // Counts table words, not expression words. With m = 3 and following words of sizes 2 and 1, the
  // sum goes 2, 3 and the answer is 2. It also stops at the end of the table, so the answer can
  // fall short of m.
  int32_t suma = 0;
  int32_t n = 0;
  while (suma < m && Palabra(tabla, w + n + 1) != nullptr) {
    ++n;
    suma += TamanoDePalabra(Palabra(tabla, w + n));
  }
  return n;
}

// LongitudDeExpresion counts the words after the first, so a reading of length 3 at word 2 reaches
// position 5. A one-word reading has length 0 and cannot reach a later position.
bool AlcanzaDesdeAntes(const TColeccion* tabla, int32_t posicion) {
  for (int32_t i = 0; i < posicion; ++i) {
    const TColeccion* lecturas = Palabra(tabla, i);
    for (int32_t r = 0; lecturas != nullptr && r < lecturas->Count; ++r) {
      const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
      if (l != nullptr && i + l->LongitudDeExpresion >= posicion) return true;
    }
  }
  return false;
}

// Marks every reading inside a quotation with its level and its two signs, then removes the
// quotation marks as words. A stretch starts at an opening mark, or at a word whose first reading
// already carries mark 1. Without a usable closing mark the words are left as they are.
void MarcarCitas(TRegGlobalEsp* e) {
  TColeccion* tabla = e->TablaOriginal;
  for (int32_t w = 0; w < tabla->Count;) {
    const TLecturaEsp* primera = Primera(tabla, w);
    const bool comilla = primera != nullptr && EsTextoComillaDeApertura(primera->FormaEspanola);
    if (primera == nullptr || (!comilla && primera->MarcaDeTramo != 1)) {
      ++w;
      continue;
    }
    const char apertura = TextoDe(primera->FormaEspanola)[0];
    // Searching from the word after the opening mark keeps that mark from being taken as its own
    // closing one.
    const int32_t inicio = comilla ? w + 1 : w;
    int32_t cierre = -1;
    for (int32_t v = inicio; v < tabla->Count; ++v) {
      const TLecturaEsp* l = Primera(tabla, v);
      // A closing mark that lies inside a multi-word reading of an earlier word belongs to that
      // expression and does not end the quotation.
      if (l != nullptr && EsTextoComillaDeCierre(l->FormaEspanola) &&
          NingunaExpresionAlcanzaPosicion(tabla, v)) {
        cierre = v;
        break;
      }
    }
    if (cierre == -1) {
      ++w;
      continue;
    }
    // Read now, because removing the closing word below frees the reading that holds this text.
    const char signoDeCierre = TextoDe(Primera(tabla, cierre)->FormaEspanola)[0];
    int32_t nivel = 1;
    // A MarcaDeVerbo of 1 on the first reading inside is used up here: it is cleared and raises
    // the level of the whole stretch to 2.
    if (TLecturaEsp* inicial = LecturaDeColeccion(Palabra(tabla, inicio), 0);
        inicial != nullptr && inicio < cierre && inicial->MarcaDeVerbo == 1) {
      inicial->MarcaDeVerbo = 0;
      nivel = 2;
    }
    for (int32_t v = inicio; v < cierre; ++v) {
      TColeccion* lecturas = Palabra(tabla, v);
      for (int32_t r = 0; lecturas != nullptr && r < lecturas->Count; ++r) {
        if (TLecturaEsp* l = LecturaDeColeccion(lecturas, r)) {
          l->MarcaDeTramo = nivel;
          l->SignoDeApertura = apertura;
          l->SignoDeCierre = signoDeCierre;
        }
      }
    }
    // The closing word goes first so that index w stays valid for the opening one. With marks at 3
    // and 6, removing both leaves the quoted words at 3 and 4, and the scan resumes at 5, the word
    // that followed the closing mark. Resuming at w instead would meet words now marked 1 and take
    // them for a new stretch.
    QuitarPalabra(e, cierre);
    int32_t siguiente = cierre;
    if (comilla) {
      QuitarPalabra(e, w);
      --siguiente;
    }
    w = siguiente;
  }
}

// The closing word of a segment opened at w, or -1. A bracket of the same
// kind opened inside closes inside: "((perro))" is one segment, not the
// first three words with the last bracket left over.
int32_t CierreDeTramo(const TColeccion* tabla, int32_t w, int32_t fin) {
  const char* apertura = nullptr;
  const char* cierre = nullptr;
  if (PrimeraEs(tabla, w, "(")) {
    apertura = "(";
    cierre = ")";
  } else if (PrimeraEs(tabla, w, "{")) {
    apertura = "{";
    cierre = "}";
  }
  const bool guion = cierre == nullptr && EsGuionSolo(tabla, w);
  if (cierre == nullptr && !guion) return -1;
  // For "((perro))" at words 0 to 4 the count goes 2 at word 1, 1 at word 3 and 0 at word 4, which
  // is returned. Dashes do not nest: the next lone dash closes. `fin` is exclusive, and a stretch
  // left open gives -1.
  int32_t abiertos = 1;
  for (int32_t v = w + 1; v < fin; ++v) {
    if (guion) {
      if (EsGuionSolo(tabla, v)) return v;
    } else if (PrimeraEs(tabla, v, apertura)) {
      ++abiertos;
    } else if (PrimeraEs(tabla, v, cierre) && --abiertos == 0) {
      return v;
    }
  }
  return -1;
}

// A negative subcategory accepts any.
bool TieneLectura(const TColeccion* tabla, int32_t w, uint8_t parte, int32_t subcategoria) {
  const TColeccion* lecturas = Palabra(tabla, w);
  for (int32_t r = 0; lecturas != nullptr && r < lecturas->Count; ++r) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
    if (l != nullptr && l->ParteDeOracion == parte && (subcategoria < 0 || l->Subcategoria == subcategoria))
      return true;
  }
  return false;
}

bool UnidaConGuion(const TColeccion* tabla, int32_t w) {
  const TLecturaEsp* l = Primera(tabla, w);
  return l != nullptr && l->UnidaConGuion != 0;
}

// The last word a hyphen chain starting at w takes: an adjective of
// subcategory 8 with a noun is one unit, a multi-word reading of the first
// word that ends on a word without the mark reaches as far as it spans, and
// any other chain ends at its first word without the mark.
int32_t FinDeCadenaConGuion(const TColeccion* tabla, int32_t w, int32_t fin) {
  // The mark on a word ties it to the next one, so the chain includes the first word without it:
  // with marks on 4 and 5, the end is 6. It can be `fin` itself when the marks run to the end.
  int32_t cierre = w;
  while (cierre < fin && UnidaConGuion(tabla, cierre)) ++cierre;
  if (cierre - w > 1 && TieneLectura(tabla, w, PartOfSpeech::Adjective, 8) &&
      TieneLectura(tabla, w + 1, PartOfSpeech::Noun, -1)) {
    return cierre;
  }
  const int32_t larga = LecturaMasLarga(Palabra(tabla, w));
  if (larga != -1) {
    // An expression may reach beyond the chain: from word 4 with length 3 it ends at 7, even if
    // the marks stop at 5. If word 7 carries the mark, the plain chain end is used instead.
    const int32_t alcance = w + LecturaDeColeccion(Palabra(tabla, w), larga)->LongitudDeExpresion;
    if (alcance < fin && !UnidaConGuion(tabla, alcance)) return alcance;
  }
  return cierre;
}

// Returns the start, in the moved area at the table's end, of each segment.
std::vector<int32_t> ApartarTramos(TRegGlobalEsp* e) {
  // PalabrasSinTramos shrinks with each word moved, so the scan stays out of the area where the
  // segments collect. Segments are appended in the order found, which lets their starts be summed
  // from their lengths afterwards.
  TColeccion* tabla = e->TablaOriginal;
  e->PalabrasSinTramos = tabla->Count;
  e->NumeroDeTramos = 0;
  e->NumeroDeCitas = 0;
  std::vector<int32_t> longitudes;
  for (int32_t w = 0; w < e->PalabrasSinTramos;) {
    const TLecturaEsp* primera = Primera(tabla, w);
    if (primera != nullptr && primera->UnidaConGuion != 0) {
      // A hyphen chain (ex-ministro) is never made a segment.
      w = FinDeCadenaConGuion(tabla, w, e->PalabrasSinTramos) + 1;
      continue;
    }
    const int32_t cierre = CierreDeTramo(tabla, w, e->PalabrasSinTramos);
    // Past the bounded segment table, a bracketed stretch stays in place.
    if (cierre == -1 || e->NumeroDeTramos >= kMaxTramosEsp) {
      ++w;
      continue;
    }
    // Records where the gap closes. With seven words and a segment at 2 to 4, this stores 2, the
    // three words move to the end, four words remain in front and the segment starts at 4. w is
    // not advanced, since index 2 now holds the former word 5. Later moves happen at w or beyond,
    // so stored positions keep their meaning.
    e->Tramos[e->NumeroDeTramos] = w;
    ++e->NumeroDeTramos;
    const int32_t largo = cierre - w + 1;
    for (int32_t n = 0; n < largo; ++n) {
      MoverAlFinal(e, w);
      --e->PalabrasSinTramos;
    }
    longitudes.push_back(largo);
  }
  std::vector<int32_t> inicios;
  int32_t inicio = e->PalabrasSinTramos;
  for (int32_t largo : longitudes) {
    inicios.push_back(inicio);
    inicio += largo;
  }
  return inicios;
}

// Drops the longest expression of a word while its translation class is 5 and the word after it
// has a reading of letter 'K'. It stops when there is no one-word reading, so the word is not left
// without readings. Each round deletes one reading, which bounds the loop.
void LimpiarExpresiones(TColeccion* tabla, int32_t w) {
  TColeccion* lecturas = Palabra(tabla, w);
  for (;;) {
    bool simple = false;
    for (int32_t r = 0; lecturas != nullptr && r < lecturas->Count; ++r) {
      const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
      if (l != nullptr && l->LongitudDeExpresion == 0) simple = true;
    }
    const int32_t larga = LecturaMasLarga(lecturas);
    if (!simple || larga == -1) return;
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, larga);
    // The first word after the expression: from w = 2, covering two more words, it is 5.
    const int32_t tras = w + PalabrasCubiertas(tabla, w, l->LongitudDeExpresion) + 1;
    if (l->ClaseDeTraduccion != 5 || BuscarLecturaPorLetra(tabla, tras, 'A' + 10, 255) == -1)
      return;
    LiberarLectura(LecturaDeColeccion(lecturas, larga));
    lecturas->BorrarEn(static_cast<uint16_t>(larga));
  }
}

// Adds one entry per unit and notes the index at which each moved segment begins in the new table.
// The entries are the original table's own collections, so a reading deleted by LimpiarExpresiones
// disappears from both tables, and PalabraDeTramo can find a word by its pointer.
void ConstruirTablaActual(TRegGlobalEsp* e, const std::vector<int32_t>& iniciosDeTramos) {
  TColeccion* tabla = e->TablaOriginal;
  e->TablaActual = new TColeccion(20, 5);
  e->PalabrasRestantes = e->PalabrasSinTramos;
  e->NumeroDeTramosColocados = 0;
  for (int32_t w = 0; w < tabla->Count;) {
    while (e->NumeroDeTramosColocados < iniciosDeTramos.size() &&
           iniciosDeTramos[e->NumeroDeTramosColocados] == w) {
      e->PosicionesDeTramos[e->NumeroDeTramosColocados] = e->TablaActual->Count;
      ++e->NumeroDeTramosColocados;
    }
    e->TablaActual->Agregar(Palabra(tabla, w));
    // Must come before the longest reading is looked up, or a dropped expression would still
    // swallow the words after it.
    LimpiarExpresiones(tabla, w);
    const int32_t larga = LecturaMasLarga(Palabra(tabla, w));
    if (larga == -1) {
      ++w;
      continue;
    }
    const int32_t m = LecturaDeColeccion(Palabra(tabla, w), larga)->LongitudDeExpresion;
    // An expression of length 2 at word 3, over plain words, skips 4 and 5: PalabrasRestantes
    // falls by 2 and the next entry comes from word 6.
    const int32_t saltadas = PalabrasCubiertas(tabla, w, m);
    e->PalabrasRestantes -= saltadas;
    w += saltadas + 1;
  }
}

}  // namespace

bool NingunaExpresionAlcanzaPosicion(const TColeccion* tabla, int32_t posicion) {
  return !AlcanzaDesdeAntes(tabla, posicion);
}

bool HayExpresionQueAlcanza(const TRegGlobalEsp* estado, int32_t posicion) {
  return estado != nullptr && AlcanzaDesdeAntes(estado->TablaOriginal, posicion);
}

// Deletes the readings of earlier words that extend to the position or past it. One-word readings
// stay, but a word that has none can end up with an empty collection. After a deletion r is not
// advanced, because the next reading has moved into its index.
void QuitarExpresionesQueAlcanzan(TRegGlobalEsp* estado, int32_t posicion) {
  if (estado == nullptr) return;
  for (int32_t i = 0; i < posicion; ++i) {
    TColeccion* lecturas = Palabra(estado->TablaOriginal, i);
    for (int32_t r = 0; lecturas != nullptr && r < lecturas->Count;) {
      TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
      if (l != nullptr && i + l->LongitudDeExpresion >= posicion) {
        LiberarLectura(l);
        lecturas->BorrarEn(static_cast<uint16_t>(r));
      } else {
        ++r;
      }
    }
  }
}

// Writes into each reading the table positions it stands for: at word 4 with length 2 over plain
// words, 4, 5 and 6. The count is capped to the array, and entries beyond it are not touched. The
// positions hold for the table as it is now, so removing or moving words afterwards makes them
// stale.
void AsignarPosicionesCubiertas(TRegGlobalEsp* estado) {
  if (estado == nullptr || estado->TablaOriginal == nullptr) return;
  const TColeccion* tabla = estado->TablaOriginal;
  for (int32_t i = 0; i < tabla->Count; ++i) {
    const TColeccion* lecturas = Palabra(tabla, i);
    for (int32_t r = 0; lecturas != nullptr && r < lecturas->Count; ++r) {
      TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
      if (l == nullptr) continue;
      l->PalabrasAsociadas[0] = i;
      if (l->LongitudDeExpresion == 0) continue;
      const int32_t n = std::min(PalabrasCubiertas(tabla, i, l->LongitudDeExpresion),
                                 kPalabrasAsociadas - 1);
      for (int32_t k = 1; k <= n; ++k) l->PalabrasAsociadas[static_cast<std::size_t>(k)] = i + k;
    }
  }
}

void SegmentarOracion(TRegGlobalEsp* estado) {
  if (estado == nullptr || estado->TablaOriginal == nullptr) return;
  MarcarCitas(estado);
  const std::vector<int32_t> inicios = ApartarTramos(estado);
  ConstruirTablaActual(estado, inicios);
}

// Maps a position in the original table to an index in the current one. A word with its own entry
// is found by its collection's pointer; one swallowed by an expression is looked up through the
// word that covers it. The answer is -1 when neither lies in the current table.
int32_t PalabraDeTramo(TRegGlobalEsp* estado, int32_t p) {
  if (estado->TablaOriginal == nullptr || p < 0 || p >= estado->TablaOriginal->Count) return -1;
  const void* lecturas = estado->TablaOriginal->ObtenerEn(static_cast<uint16_t>(p));
  const int32_t actual =
      estado->TablaActual == nullptr ? -1 : estado->TablaActual->BuscarIndice(lecturas);
  if (actual >= 0) return actual;
  const int32_t w = BuscarPalabraQueCubrePosicion(estado, p);
  const int32_t palabras = estado->TablaActual == nullptr ? 0 : estado->TablaActual->Count;
  return w >= 0 && w < palabras ? w : -1;
}

bool TramoAntesDePalabra(TRegGlobalEsp* estado, int32_t w) {
  if (estado == nullptr || w < 0) return false;
  // Keeps the loop within the fixed segment table.
  const int32_t tramos = std::min<int32_t>(estado->NumeroDeTramos, kMaxTramosEsp);
  for (int32_t t = 0; t < tramos; ++t) {
    // Tramos holds the position where the gap closed, that is, the word that followed the segment,
    // so a match means the segment stood just before w.
    if (PalabraDeTramo(estado, estado->Tramos[t]) == w) return true;
  }
  return false;
}

}  // namespace parlino
