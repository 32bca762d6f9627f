/*
 * Changes which reading a word uses and keeps the sentence consistent when that reading covers
 * more or fewer original words. TablaOriginal holds the reading lists of the words as first read,
 * and TablaActual those that no expression has swallowed. The parse tree and the arrays
 * LetraElegida and LecturaElegida use current positions, so CambiarLecturaDeExpresion updates
 * table, tree and arrays together, in a fixed order. Undoing an expression, applying the longest
 * one and AplicarSignificadoElegido all lead to it. AplicarSignificadoElegido first finds the
 * reading for a chosen meaning or has RehacerLecturasDesdeRegistro build it.
 */
#include "qtxpro/engine/spanish_english/lexical/MultiWordReadingsUserChoice.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "qtxpro/base/GrammarTexts.h"

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/NonVerbReadings.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/lexical/VerbFormLookup.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {


TNodoEsp* BuscarNodoDePalabra(TNodoEsp* nodo, int32_t& n) {
  // The walk visits a node, then its children, then its next sibling, and n is lowered by
  // reference as words are passed, so the count carries over between levels. Inserted or implicit
  // leaves are not counted. Callers pass a copy, because n is used up.
  for (TNodoEsp* x = nodo; x != nullptr; x = x->Siguiente) {
    const bool palabra = nodo::EsHoja(x->Tipo) && x->Insertado == 0 && x->Implicito == 0;
    const bool repuesta = x->Tipo == nodo::kPalabraRepuesta && x->Insertado != 0 &&
                          x->PrimeraPalabra == x->UltimaPalabra;
    if (palabra || repuesta) {
      if (n == 0) return x;
      --n;
    } else if (x->Tipo == nodo::kExpresion) {
      // An expression node answers for itself; its children are not searched.
      if (n == 0) return x;
      n += x->PrimeraPalabra - x->UltimaPalabra;
      if (n < 0) return x;
    } else if (TNodoEsp* h = BuscarNodoDePalabra(x->PrimerHijo, n)) {
      return h;
    }
  }
  return nullptr;
}

uint8_t ObtenerLecturaPorDefecto(const TRegGlobalEsp* estado, int32_t palabra) {
  const TColeccion* lecturas = LecturasDePalabra(estado, palabra);
  if (lecturas == nullptr) return 255;
  // The undone mark is read from the first reading only. When it is set, the first reading without
  // expression length is the answer, or 255 if there is none.
  const TLecturaEsp* primera = LecturaDeColeccion(lecturas, 0);
  const bool deshecha = primera != nullptr && primera->ExpresionDeshecha != 0;
  int32_t mejor = 255;
  int32_t longitudMejor = -1;
  for (int32_t r = 0; r < lecturas->Count && r < 255; ++r) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
    if (l == nullptr) continue;
    const int32_t longitud = l->LongitudDeExpresion;
    if (deshecha) {
      if (longitud == 0) return static_cast<uint8_t>(r);
      continue;
    }
    // Verb expressions are not chosen by default, though a simple verb can be. For a noun of
    // length 0, a verb of length 3 and an adverb of length 2, the answer is index 2. On equal
    // length the earlier reading stays.
    const bool verbal = l->ParteDeOracion == 9 || (l->ParteDeOracion == 0 && l->TiempoVerbal == 20);
    if (longitud > longitudMejor && (!verbal || longitud == 0)) {
      mejor = r;
      longitudMejor = longitud;
    }
  }
  return static_cast<uint8_t>(mejor);
}

namespace {

// The reading a current word covers original words with: the tree's
// choice, else the default, else its first.
const TLecturaEsp* LecturaQueCubre(TRegGlobalEsp* estado, int32_t c) {
  const TColeccion* lecturas = LecturasDePalabra(estado, c);
  if (lecturas == nullptr || lecturas->Count == 0) return nullptr;
  // 255 from both sources is not below the reading count of an ordinary word, so the check on
  // Count turns it into the first reading.
  int32_t r = ObtenerLecturaElegidaDePalabra(estado, c);
  if (r == 255) r = ObtenerLecturaPorDefecto(estado, c);
  if (r >= lecturas->Count) r = 0;
  return LecturaDeColeccion(lecturas, r);
}

// Hands each word's covered original positions to `f`, word by word in
// order, until it answers true.
template <class F>
void RecorrerPosicionesCubiertas(TRegGlobalEsp* estado, F f) {
  const int32_t palabras = ContarPalabrasDeTabla(estado);
  for (int32_t c = 0; c < palabras; ++c) {
    const TLecturaEsp* l = LecturaQueCubre(estado, c);
    if (l == nullptr) continue;
    // The covered positions are a list closed by kFinDeAsociadas; what stands after that mark is
    // not read.
    for (int32_t p : l->PalabrasAsociadas) {
      if (p == kFinDeAsociadas) break;
      if (f(c, p)) return;
    }
  }
}

}  // namespace

int32_t BuscarPalabraQueCubrePosicion(TRegGlobalEsp* estado, int32_t posicionOriginal) {
  // The walk goes through current words in order, so the first word that covers the position is
  // the answer, and -1 means that none does.
  int32_t hallada = -1;
  RecorrerPosicionesCubiertas(estado, [&](int32_t c, int32_t p) {
    if (p != posicionOriginal) return false;
    hallada = c;
    return true;
  });
  return hallada;
}

std::vector<int32_t> PalabrasQueCubrenPosiciones(TRegGlobalEsp* estado, int32_t posiciones) {
  // One pass gives for each position what BuscarPalabraQueCubrePosicion would give, without
  // repeating the walk. A negative count gives an empty vector.
  std::vector<int32_t> cubre(static_cast<std::size_t>(std::max(posiciones, 0)), -1);
  RecorrerPosicionesCubiertas(estado, [&](int32_t c, int32_t p) {
    // The first word to cover a position keeps it, as the search finds it.
    if (p >= 0 && p < posiciones && cubre[static_cast<std::size_t>(p)] < 0) cubre[static_cast<std::size_t>(p)] = c;
    return false;
  });
  return cubre;
}

TNodoEsp* ObtenerPrimeraHoja(TNodoEsp* nodo) {
  while (nodo != nullptr && nodo->PrimerHijo != nullptr) nodo = nodo->PrimerHijo;
  return nodo;
}


namespace {

// The highest word position the chosen arrays hold.
constexpr int32_t kUltimaPosicion = 120;

TNodoEsp* NodoDePalabra(TRegGlobalEsp* e, int32_t palabra) {
  if (e == nullptr || e->ArbolDeAnalisis == nullptr || palabra < 0) return nullptr;
  // The search counts its argument down, so it works on a copy of the word position.
  int32_t n = palabra;
  return BuscarNodoDePalabra(e->ArbolDeAnalisis, n);
}

int32_t Longitud(const TRegGlobalEsp* e, int32_t palabra, int32_t lectura) {
  const TLecturaEsp* l = LecturaDePalabra(e, palabra, lectura);
  // -1 marks a reading that does not exist, as distinct from 0, a simple word.
  return l == nullptr ? -1 : l->LongitudDeExpresion;
}

bool EsVerbal(const TLecturaEsp& l) {
  // This is the same test that ObtenerLecturaPorDefecto applies; the two must change together, or
  // an undone expression and the default would disagree on what a verb is.
  return l.ParteDeOracion == 9 || (l.ParteDeOracion == 0 && l.TiempoVerbal == 20);
}

// The reading a current word uses: the tree's choice, else the default.
int32_t LecturaEnUso(TRegGlobalEsp* e, int32_t palabra) {
  int32_t r = ObtenerLecturaElegidaDePalabra(e, palabra);
  if (r == 255) r = ObtenerLecturaPorDefecto(e, palabra);
  return r;
}

bool ElegidaEsVerbo(TRegGlobalEsp* e, int32_t palabra) {
  const int32_t r = ObtenerLecturaElegidaDePalabra(e, palabra);
  const TLecturaEsp* l = r == 255 ? nullptr : LecturaDePalabra(e, palabra, r);
  return l != nullptr && l->ParteDeOracion == 9;
}

TColeccion* Original(const TRegGlobalEsp* e, int32_t a) {
  // A position outside the table gives null, which AgregarOriginal takes as nothing to add.
  if (e->TablaOriginal == nullptr || a < 0 || a >= e->TablaOriginal->Count) return nullptr;
  return static_cast<TColeccion*>(e->TablaOriginal->ObtenerEn(static_cast<uint16_t>(a)));
}

// Only the entries of the current table go. The reading lists stay reachable through
// TablaOriginal, from where AgregarOriginal brings them back.
void CortarTrasPalabra(TRegGlobalEsp* e, int32_t w) {
  while (e->TablaActual->Count > w + 1) e->TablaActual->BorrarEn(static_cast<uint16_t>(e->TablaActual->Count - 1));
}

// Original word `a` comes back as a current word when no word covers it (or
// a verb covers it); its node gets the reading it will use.
bool AgregarOriginal(TRegGlobalEsp* e, int32_t a) {
  TColeccion* lecturas = Original(e, a);
  // The arrays of choices end at position 120, so a table that already holds 121 words takes no
  // more.
  if (lecturas == nullptr || e->TablaActual->Count > kUltimaPosicion) return false;
  const int32_t cubre = BuscarPalabraQueCubrePosicion(e, a);
  if (cubre != -1 && !ElegidaEsVerbo(e, cubre)) return false;
  e->TablaActual->Agregar(lecturas);
  const int32_t nueva = e->TablaActual->Count - 1;
  // The letter 'X' means that no choice is stored for the position, so the default is used;
  // otherwise the stored reading is. The arrays must already be shifted to the new positions when
  // this result is to last.
  const int32_t r = e->LetraElegida[nueva] == 'X' ? ObtenerLecturaPorDefecto(e, nueva) : e->LecturaElegida[nueva];
  PonerLecturaElegidaDePalabra(e, nueva, r);
  return true;
}

bool EsNodoDePalabra(const TNodoEsp* x) {
  return nodo::EsHoja(x->Tipo) || (x->Tipo == nodo::kPalabraRepuesta && x->Insertado != 0);
}

// Nodes of words w + 1 .. w + s go; the others move back by s.
void QuitarNodosCubiertos(TRegGlobalEsp* e, TNodoEsp*& lista, int32_t w, int32_t s) {
  // Walking by the link and not by the node lets the first node of a list be removed like the
  // others. With w = 3 and s = 2, the word nodes that start at 4 and 5 go.
  for (TNodoEsp** enlace = &lista; *enlace != nullptr;) {
    TNodoEsp* x = *enlace;
    if (EsNodoDePalabra(x) && x->PrimeraPalabra > w && x->PrimeraPalabra <= w + s) {
      *enlace = x->Siguiente;
      // The node is cut from its siblings first, since freeing works on a whole list and would
      // take the following nodes with it.
      x->Siguiente = nullptr;
      LiberarListaDeNodos(e, x);
      continue;
    }
    QuitarNodosCubiertos(e, x->PrimerHijo, w, s);
    enlace = &x->Siguiente;
  }
}

void MoverNodos(TNodoEsp* lista, int32_t w, int32_t s) {
  for (TNodoEsp* x = lista; x != nullptr; x = x->Siguiente) {
    const bool abarca = x->PrimeraPalabra <= w && x->UltimaPalabra >= w;
    if (x->PrimeraPalabra >= w || abarca) {
      const bool varias = x->PrimeraPalabra != x->UltimaPalabra;
      // A positive s closes a gap: with w = 3 and s = 2, a node over 2 to 8 becomes 2 to 6, and
      // one over 4 to 8 becomes 3 to 6, as the start is not moved before w.
      if (s > 0) {
        if (x->PrimeraPalabra > w) x->PrimeraPalabra = std::max(x->PrimeraPalabra - s, w);
        if (varias) x->UltimaPalabra -= s;
      } else if (!(x->Tipo == nodo::kPalabraRepuesta && x->Insertado != 0)) {
        // A negative s opens a gap: with w = 3 and s = -2, a node over 2 to 5 becomes 2 to 7 and a
        // word at 5 moves to 7, while the word at 3 stays. Inserted replacement nodes keep their
        // positions.
        const int32_t n = -s;
        if (varias) {
          if (x->PrimeraPalabra > w) x->PrimeraPalabra += n;
          x->UltimaPalabra += n;
        } else if (x->PrimeraPalabra > w) {
          x->PrimeraPalabra += n;
          x->UltimaPalabra += n;
        }
      }
    }
    MoverNodos(x->PrimerHijo, w, s);
  }
}

void DesplazarElecciones(TRegGlobalEsp* e, int32_t w, int32_t s, bool acortado) {
  if (s > 0) {
    for (int32_t p = w + 1; p + s <= kUltimaPosicion; ++p) {
      e->LetraElegida[p] = e->LetraElegida[p + s];
      e->LecturaElegida[p] = e->LecturaElegida[p + s];
    }
  } else if (s < 0 && !acortado) {
    const int32_t n = -s;
    // Copying runs from the top down so that no choice is overwritten before it has moved. With w
    // = 3 and s = -2, the choice at 4 goes to 6, and positions 4 and 5 are then cleared to 'X' and
    // 255.
    for (int32_t p = kUltimaPosicion - n; p >= w + 1; --p) {
      e->LetraElegida[p + n] = e->LetraElegida[p];
      e->LecturaElegida[p + n] = e->LecturaElegida[p];
    }
    for (int32_t p = w + 1; p <= w + n && p <= kUltimaPosicion; ++p) {
      e->LetraElegida[p] = 'X';
      e->LecturaElegida[p] = 255;
    }
  }
}

}  // namespace

void ActualizarPosicionesDelArbol(TRegGlobalEsp* e, TNodoEsp*& arbol, int32_t w, int32_t s) {
  if (arbol == nullptr) return;
  if (s > 0) {
    // Covered nodes are removed while positions are still the old ones; after the move, later
    // words would stand in the same range and be removed in their place.
    QuitarNodosCubiertos(e, arbol, w, s);
    MoverNodos(arbol, w, s);
    return;
  }
  MoverNodos(arbol, w, s);
  const int32_t n = -s;
  int32_t k = w;
  // Replacement nodes are hung only after a node that stands for word w alone. If the position
  // belongs to a wider node, the tree keeps just the shifted positions.
  TNodoEsp* propio = n > 0 ? BuscarNodoDePalabra(arbol, k) : nullptr;
  if (propio == nullptr || propio->PrimeraPalabra != w || propio->UltimaPalabra != w) return;
  // The siblings after the word's node are released, and the new nodes take their place in the
  // list.
  TNodoEsp* resto = propio->Siguiente;
  propio->Siguiente = nullptr;
  LiberarListaDeNodos(e, resto);
  TNodoEsp* ultimo = propio;
  for (int32_t i = 1; i <= n; ++i) {
    TNodoEsp* x = CrearNodo(e, nodo::kPalabraRepuesta, 0);
    // Equal first and last positions together with the inserted mark are what BuscarNodoDePalabra
    // needs to count this node as a word. 255 leaves its reading open until AgregarOriginal sets
    // it.
    x->PrimeraPalabra = w + i;
    x->UltimaPalabra = w + i;
    x->Insertado = 1;
    x->LecturaElegida = 255;
    x->Padre = propio->Padre;
    ultimo->Siguiente = x;
    ultimo = x;
  }
}

int32_t LetraDeTipoDeNodo(int32_t tipo) {
  // The letters follow the order of the node types from kAdjetivo to kComa, one for each, so a
  // change in that range must be made here too. Other types give 0.
  static constexpr char kLetras[] = {'A', 'B', 'C', 'D', 'F', 'G', 'H', 'I', 'J', ','};
  if (tipo < nodo::kAdjetivo || tipo > nodo::kComa) return 0;
  return kLetras[tipo - nodo::kAdjetivo];
}

int32_t ObtenerLetraDeNodoDePalabra(TRegGlobalEsp* e, int32_t palabra) {
  const TNodoEsp* x = NodoDePalabra(e, palabra);
  if (x == nullptr) return 0;
  // A hidden node answers with a blank, which differs both from 0 for no node and from a category
  // letter.
  if (x->Oculto != 0) return ' ';
  return LetraDeTipoDeNodo(x->Tipo);
}

int32_t ObtenerLecturaElegidaDePalabra(TRegGlobalEsp* e, int32_t palabra) {
  const TNodoEsp* x = NodoDePalabra(e, palabra);
  return x == nullptr ? 255 : x->LecturaElegida;
}

void PonerLecturaElegidaDePalabra(TRegGlobalEsp* e, int32_t palabra, int32_t lectura) {
  if (TNodoEsp* x = NodoDePalabra(e, palabra)) x->LecturaElegida = static_cast<uint8_t>(lectura);
}

void QuitarLecturasVerbalesDeExpresion(TRegGlobalEsp* e, int32_t palabra) {
  TColeccion* lecturas = LecturasDePalabra(e, palabra);
  if (lecturas == nullptr) return;
  TNodoEsp* x = NodoDePalabra(e, palabra);
  // Going from the last reading down keeps the indices still to be visited valid. Stored indices
  // above a removed reading move with it: when reading 2 goes, a choice of 4 becomes 3 in the node
  // and in the array.
  for (int32_t r = lecturas->Count - 1; r >= 0; --r) {
    TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
    if (l == nullptr || l->ParteDeOracion != 9 || l->LongitudDeExpresion == 0) continue;
    lecturas->BorrarEn(static_cast<uint16_t>(r));
    LiberarLectura(l);
    if (x != nullptr && x->LecturaElegida != 255 && x->LecturaElegida >= r) --x->LecturaElegida;
    if (e->LecturaElegida[palabra] != 255 && e->LecturaElegida[palabra] > r) --e->LecturaElegida[palabra];
  }
}

bool CambiarLecturaDeExpresion(TRegGlobalEsp* e, int32_t w, int32_t nueva, int32_t vieja,
                               uint8_t& acortado) {
  acortado = 0;
  if (e == nullptr || w < 0 || w >= ContarPalabrasDeTabla(e)) return false;
  // The lengths alone decide whether positions move. Equal lengths or a missing reading give false
  // and leave table, tree and choices untouched.
  const int32_t c = Longitud(e, w, nueva);
  const int32_t d = Longitud(e, w, vieja);
  if (c < 0 || d < 0 || c == d) return false;
  const TLecturaEsp* anterior = LecturaDePalabra(e, w, vieja);
  if (anterior->ParteDeOracion == 9 && c < d) {
    PonerMarcaVerboAcortado(e, w, 0);
    acortado = 1;
  }
  bool hecho = false;
  // The word is found in the original table by its reading list, which both tables share; its
  // index there tells which original words follow it.
  const int32_t original = e->TablaOriginal == nullptr ? -1 : e->TablaOriginal->BuscarIndice(LecturasDePalabra(e, w));
  if (original >= 0) {
    int32_t s = c - d;
    if (ObtenerLetraDeNodoDePalabra(e, w) != 'J') {
      if (s < 1) {
        // The new reading is set before the loop because the coverage search reads it from the
        // tree; with the old one, the words coming back would still seem covered.
        CortarTrasPalabra(e, w);
        PonerLecturaElegidaDePalabra(e, w, nueva);
        // The words that come back are appended as they come, so that one of
        // them that swallows the next is counted: that next word adds no
        // position.
        const int32_t n = -s;
        // Going from length 3 to 0 gives s = -3. If the first word that comes back covers the
        // second as well, s rises to -2 and only two positions are opened.
        for (int32_t k = 1; k <= n; ++k) {
          const int32_t a = original + k;
          const int32_t cubre = BuscarPalabraQueCubrePosicion(e, a);
          if (cubre != -1 && !ElegidaEsVerbo(e, cubre)) {
            ++s;
          } else {
            AgregarOriginal(e, a);
          }
        }
      } else {
        int32_t cuenta = s;
        // Swallowed words may already cover several original words, so their lengths are taken
        // off. From length 0 to 3, with the next word of length 1, s falls from 3 to 2: two
        // current words hold the three original ones.
        for (int32_t i = 1; i < cuenta && w + i < ContarPalabrasDeTabla(e); ++i) {
          const int32_t r = Longitud(e, w + i, LecturaEnUso(e, w + i));
          if (r >= 0) {
            if (c > 0) s -= r;
            cuenta -= r;
          }
        }
      }
    }
    // Words added above served to count positions. They are cut again, tree and choices are moved,
    // and only then are the uncovered original words added, so that each one meets its own node
    // and its own stored choice.
    CortarTrasPalabra(e, w);
    PonerLecturaElegidaDePalabra(e, w, nueva);
    ActualizarPosicionesDelArbol(e, e->ArbolDeAnalisis, w, s);
    DesplazarElecciones(e, w, s, acortado != 0);
    // The undone mark would make the default skip the expression that has just been applied.
    if (c > 0) MarcarExpresionDeshecha(e, w, 0);
    for (int32_t a = original + 1; e->TablaOriginal != nullptr && a < e->TablaOriginal->Count; ++a)
      AgregarOriginal(e, a);
    hecho = true;
  }
  // This comes last because it renumbers the readings, while the steps above still use the index
  // nueva.
  if (acortado != 0) QuitarLecturasVerbalesDeExpresion(e, w);
  if (hecho) ++e->CambiosDeExpresiones;
  return hecho;
}

bool DeshacerExpresionDePalabra(TRegGlobalEsp* e, int32_t palabra) {
  if (e == nullptr || palabra < 0 || palabra >= ContarPalabrasDeTabla(e)) return false;
  // A word that is already undone, or that has a stored choice, is left alone.
  if (EsExpresionDeshecha(e, palabra) != 0 || e->LetraElegida[palabra] != 'X') return false;
  const TColeccion* lecturas = LecturasDePalabra(e, palabra);
  if (e->TablaOriginal == nullptr || e->TablaOriginal->BuscarIndice(lecturas) < 0) return false;
  int32_t larga = -1;
  int32_t simple = -1;
  for (int32_t r = 0; r < lecturas->Count; ++r) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
    // The first expression that is not a verb and the first simple reading are taken; without both
    // there is nothing to switch between.
    if (l->LongitudDeExpresion > 0 && larga < 0 && !EsVerbal(*l)) larga = r;
    if (l->LongitudDeExpresion == 0 && simple < 0) simple = r;
  }
  if (larga < 0 || simple < 0) return false;
  // The mark is set before the change so that the default reading of this word is already the
  // simple one while positions are worked out.
  MarcarExpresionDeshecha(e, palabra, 1);
  uint8_t acortado = 0;
  return CambiarLecturaDeExpresion(e, palabra, simple, larga, acortado);
}

bool AplicarExpresionMasLarga(TRegGlobalEsp* e, int32_t palabra) {
  if (e == nullptr || !ElegirPrimeraLecturaSimple(e, palabra)) return false;
  // Both selection calls answer through LecturaSeleccionada, so the first result is saved before
  // the second replaces it.
  const int32_t simple = e->LecturaSeleccionada;
  if (!ElegirLecturaDeExpresionMasLarga(e, palabra)) return false;
  uint8_t acortado = 0;
  return CambiarLecturaDeExpresion(e, palabra, e->LecturaSeleccionada, simple, acortado);
}

void DeshacerExpresionesAdverbialesAntesDeDe(TArchivosDiccionario* contexto, TRegGlobalEsp* e) {
  if (e == nullptr) return;
  // The word count is asked again in each round, because undoing an expression puts words back
  // into the table.
  for (int32_t i = 0; i + 1 < ContarPalabrasDeTabla(e); ++i) {
    if (!PalabraPuedeSerCategoria(contexto, e, i, 'C', 0)) continue;
    // The test of the next word overwrites LecturaSeleccionada, so the adverb's reading is kept
    // here.
    const int32_t a = e->LecturaSeleccionada;
    if (!PalabraPuedeSerCategoria(contexto, e, i + 1, 'G', 0) ||
        !LecturaTieneFormaEspanola(e, i + 1, e->LecturaSeleccionada, "de"))
      continue;
    const TLecturaEsp* l = LecturaDePalabra(e, i, a);
    if (l != nullptr && l->LongitudDeExpresion > 0 && l->Subcategoria != 2) DeshacerExpresionDePalabra(e, i);
  }
}

int32_t RehacerLecturasDesdeRegistro(TArchivosDiccionario* contexto, TRegGlobalEsp* e,
                                     TColeccion* lecturas, const TLecturaEsp& base,
                                     const TRegistroPalabra& registro, int32_t posicionInglesa,
                                     const char* texto) {
  if (e == nullptr || lecturas == nullptr) return -1;
  // New readings are appended, so everything from this index on is the result of this call and the
  // older readings are not touched.
  const int32_t antes = lecturas->Count;
  const int32_t palabra = base.PalabrasAsociadas[0];
  TRegistroPalabra r = registro;
  if (r.ParteDeLaOracion == PartOfSpeech::Verb) {
    // The chosen record lacks the inflection of the written form, so tense, person and clitics
    // come from the features saved in the base reading. The person stands above the two low bits:
    // 13 >> 2 gives 3.
    const TRasgosGuardados& g = base.Guardados;
    r.Flexion[flexion::kTiempo] = g.TiempoVerbal;
    r.Flexion[flexion::kPersona] = static_cast<uint8_t>(g.PersonaYNegada >> 2);
    r.Flexion[flexion::kClitico1] = (base.SeNoPronominal != 0 && g.Clitico1 == 3) ? 50 : g.Clitico1;
    r.Flexion[flexion::kClitico2] = g.Clitico2;
    std::vector<TRegistroPalabra> registros{r};
    TGrupoVerbalDeLectura grupo;
    grupo.ParDeCliticos = base.Cliticos;
    grupo.TipoDeGrupoVerbal = base.TipoDeGrupoVerbal;
    grupo.EsFormaCompuesta = base.EsFormaCompuesta;
    grupo.TieneGerundio = base.TieneGerundio;
    grupo.Negada = base.Negada;
    grupo.ClaseDeMayusculas = base.ClaseDeMayusculas;
    grupo.PalabrasAntes = base.PalabrasAntes;
    grupo.ConPalabrasPrevias = base.ConPalabrasPrevias;
    grupo.DesplazamientoDelVerbo = base.DesplazamientoDelVerbo;
    ConstruirLecturas(contexto, e, posicionInglesa, base.LongitudDeExpresion > 0, false, palabra, registros,
                      lecturas, grupo);
    int32_t resultado = -1;
    for (int32_t k = antes; k < lecturas->Count; ++k) {
      TLecturaEsp* l = LecturaDeColeccion(lecturas, k);
      l->Contador = base.Contador;
      l->SePronominal = base.SePronominal;
      // The new readings must cover the same original words as the base, as the coverage search
      // relies on this list. The features are saved only after the fields are complete.
      l->PalabrasAsociadas = base.PalabrasAsociadas;
      l->ValorEntero = base.ValorEntero;
      GuardarRasgosOriginalesDeLectura(*l);
    }
    // Only the readings of the last new reading's class stay.
    const TLecturaEsp* ultima = LecturaDeColeccion(lecturas, lecturas->Count - 1);
    const uint8_t parte = ultima == nullptr ? 255 : ultima->ParteDeOracion;
    // Removal goes backwards so that the indices ahead stay valid; a reading is taken out of the
    // list before it is freed.
    for (int32_t k = lecturas->Count - 1; k >= antes; --k) {
      TLecturaEsp* l = LecturaDeColeccion(lecturas, k);
      if (l->ParteDeOracion != parte) {
        lecturas->BorrarEn(static_cast<uint16_t>(k));
        LiberarLectura(l);
      }
    }
    for (int32_t k = antes; k < lecturas->Count && resultado < 0; ++k) {
      if (LecturaDeColeccion(lecturas, k)->ParteDeOracion == base.ParteDeOracion) resultado = k;
    }
    return resultado;
  }
  TOpcionesDeCategoria o;
  o.GradoDiminutivo = base.GradoDiminutivo;
  o.RasgoDiminutivo = base.RasgoDiminutivo;
  if (r.ParteDeLaOracion == PartOfSpeech::Noun) o.CodigoDeArticulo = base.MarcaDeArticulo;
  o.Mente = base.MarcaMente != 0;
  o.IndicePrefijo = base.IndicePrefijo;
  o.MarcaPlural = base.MarcaPlural != 0;
  o.MarcaFemenina = base.MarcaFemenina != 0;
  o.LongitudDeExpresion = base.LongitudDeExpresion;
  o.ClaseDeMayusculas = base.ClaseDeMayusculas;
  o.PosicionDeTraduccion = posicionInglesa;
  // The text is the English one: the spelling scan reads it against the
  // English record.
  o.PosicionDeRegistro = posicionInglesa;
  o.SinFiltro = true;
  ConstruirLecturasDeCategoria(contexto, e, texto, std::vector<TRegistroPalabra>{r}, lecturas,
                               palabra, o);
  // The first new reading of the base's class is the answer, and -1 says that none was made.
  int32_t resultado = -1;
  for (int32_t k = antes; k < lecturas->Count; ++k) {
    TLecturaEsp* l = LecturaDeColeccion(lecturas, k);
    l->PalabrasAsociadas = base.PalabrasAsociadas;
    GuardarRasgosOriginalesDeLectura(*l);
    if (resultado < 0 && l->ParteDeOracion == base.ParteDeOracion) resultado = k;
  }
  return resultado;
}

void AplicarSignificadoElegido(TArchivosDiccionario* contexto, TRegGlobalEsp* e,
                               const TTablaDeElementos& elementos, const TRegistroPalabra& registro,
                               int32_t w, int32_t ranura, const char* texto, int32_t posicionInglesa,
                               int32_t& hallada, uint8_t& acortado, uint8_t& indicador) {
  hallada = 1;
  acortado = 0;
  indicador = 1;
  TColeccion* lecturas = LecturasDePalabra(e, w);
  if (lecturas == nullptr) return;
  // Some readings store their part of speech raised by 20, so 29 and 9 have to compare as the same
  // class.
  auto reducida = [](uint8_t parte) { return parte >= 20 ? static_cast<uint8_t>(parte - 20) : parte; };
  const int32_t p = registro.Posicion;
  const uint8_t parteR = reducida(registro.ParteDeLaOracion);

  // The session's current item of the word.
  int32_t k = 255;
  if (ranura >= 0 && static_cast<size_t>(ranura) < elementos.ElementoDeRanura.size())
    k = elementos.ElementoDeRanura[static_cast<size_t>(ranura)];
  const TElementoDeSesion* item =
      (k != 255 && static_cast<size_t>(k) < elementos.Elementos.size()) ? &elementos.Elementos[static_cast<size_t>(k)] : nullptr;

  int32_t f = -1;
  int32_t g = -1;
  // For these two positions the Spanish position and the class alone identify the reading, and the
  // session item is not consulted.
  if (p == -1 || p == -113) {
    for (int32_t r = 0; r < lecturas->Count && g < 0; ++r) {
      const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
      if (l->PosicionEspanola == p && reducida(l->ParteDeOracion) == parteR) g = r;
    }
    if (g < 0) hallada = 0;
  } else {
    // f is the reading of the current item and g the one that already has the chosen English
    // position. The second pass runs only if the first found neither; it counts classes 11 and 12
    // as 9 and asks less of g.
    for (int pasada = 0; pasada < 2 && f < 0 && g < 0; ++pasada) {
      auto parte = [&](uint8_t x) {
        x = reducida(x);
        return (pasada == 1 && (x == 11 || x == 12)) ? static_cast<uint8_t>(9) : x;
      };
      for (int32_t r = 0; r < lecturas->Count; ++r) {
        const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
        if (item == nullptr) break;
        const bool mismaParte = parte(l->ParteDeOracion) == parte(item->ParteDeOracion);
        if (f < 0 && l->PosicionEspanola == item->PosicionEspanola && mismaParte && l->TiempoVerbal == item->Tiempo)
          f = r;
        const bool gPrimera = pasada == 0 ? (l->PosicionEspanola == p && mismaParte && l->TiempoVerbal == item->Tiempo)
                                          : mismaParte;
        if (g < 0 && l->PosicionInglesa == posicionInglesa && gPrimera) g = r;
      }
    }
  }
  if (g < 0) {
    // No reading has the chosen meaning yet, so one is built from the current item's reading, or
    // from the first reading, in which case hallada reports 0.
    int32_t b = f;
    if (b < 0) {
      b = 0;
      hallada = 0;
    }
    TLecturaEsp* base = LecturaDeColeccion(lecturas, b);
    if (base == nullptr) return;
    if (base->ParteDeOracion >= 20) {
      base->ParteDeOracion = static_cast<uint8_t>(base->ParteDeOracion - 20);
      base->ParteDeOracionOriginal = static_cast<uint8_t>(base->ParteDeOracionOriginal - 20);
    }
    // The rebuild adds to and removes from the same list, so it works from a copy of the base.
    const TLecturaEsp copia = *base;
    g = RehacerLecturasDesdeRegistro(contexto, e, lecturas, copia, registro, posicionInglesa, texto);
  }
  TLecturaEsp* l = LecturaDeColeccion(lecturas, g);
  // Indices are stored in one byte where 255 means no reading, so 254 is the highest that can be
  // chosen.
  if (l == nullptr || g > 254) return;
  if (l->ParteDeOracion >= 20) {
    l->ParteDeOracion = static_cast<uint8_t>(l->ParteDeOracion - 20);
    l->ParteDeOracionOriginal = static_cast<uint8_t>(l->ParteDeOracionOriginal - 20);
  }
  if (l->ParteDeOracion == PartOfSpeech::Noun && l->Subcategoria == 5 && texto != nullptr &&
      !IgualesSinMayusculas(texto, "Anulado")) {
    l->FormaInglesa.AssignPChar(texto);
    l->FormaInglesaGuardada.AssignPChar(texto);
  }
  // A verb expression is only recorded as chosen; table and tree positions do not change.
  // Returning here also means that l is not one of the readings that shortening a verb frees later
  // on, so it can still be read after that call.
  if (l->ParteDeOracion == PartOfSpeech::Verb && l->LongitudDeExpresion > 0) {
    e->LetraElegida[w] = 'J';
    e->LecturaElegida[w] = static_cast<uint8_t>(g);
    MarcarIndiceElegidoEnLectura(e, w, g);
    return;
  }
  const char* forma = TextoDe(l->FormaEspanola);
  // A comma or an ellipsis has its own letter; otherwise the letter is counted from 'A', so class
  // 2 gives 'C' and class 9 gives 'J'.
  e->LetraElegida[w] = (std::strcmp(forma, ",") == 0 || std::strcmp(forma, "...") == 0)
                           ? ','
                           : static_cast<char>('A' + l->ParteDeOracion);
  e->LecturaElegida[w] = static_cast<uint8_t>(g);
  // The old reading is read from the tree before the change, since the array at w already holds
  // the new one. Shifting the choices starts at w + 1 and leaves that entry in place.
  const int32_t vieja = ObtenerLecturaElegidaDePalabra(e, w);
  CambiarLecturaDeExpresion(e, w, g, vieja, acortado);
  if (l->LongitudDeExpresion > 0) {
    MarcarIndiceElegidoEnLectura(e, w, g);
    MarcarExpresionDeshecha(e, w, 0);
  } else {
    // With a simple reading chosen, the mark keeps the default from going back to an expression.
    MarcarExpresionDeshecha(e, w, 1);
  }
}

}  // namespace parlino
