/*
 * Turns single words of the sentence into leaf nodes of the parse tree and recognises the signs
 * that open and close a segment, such as brackets, dashes and quotes. CrearNodoDePalabra chooses a
 * node type and a reading, from the default reading or from a category test, and
 * CrearHojaDePalabra builds the leaf. For segments, the byte returned by
 * ObtenerAperturaDeParentesis is the kind of value CierraParentesis expects as its opening. Signs
 * are looked up in the word's reading 0.
 */
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"

#include <cstring>

#include "common/MiTira.h"
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/MultiWordReadingsUserChoice.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

namespace parlino {

namespace {

// Answer of the two type lookups for a letter or part of speech that has no leaf type; callers
// must test for it before creating a node.
constexpr uint8_t kSinNodo = 29;
// Windows-1252 dashes.
constexpr unsigned char kRayaCorta = 150;
constexpr unsigned char kRayaLarga = 151;

// The reading's Spanish form when it is one character long, or a dash
// typed as a run of one ("--"); 0 otherwise.
unsigned char SignoDeLectura(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura) {
  const TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura);
  if (l == nullptr || l->FormaEspanola.Data == nullptr) return 0;
  const char* t = l->FormaEspanola.Data;
  // The byte is returned unsigned so that the dashes 150 and 151 compare equal to their constants
  // even where char is signed. "(" gives 40, "--" gives 45 through the dash test, and an ordinary
  // word or an empty form gives 0.
  if (t[0] != 0 && t[1] == 0) return static_cast<unsigned char>(t[0]);
  return EsTiraGuion(l->FormaEspanola) ? static_cast<unsigned char>(t[0]) : 0;
}

bool EsSignoDeApertura(unsigned char c) {
  // Dashes and the bar are listed only here and not among the closing signs, because they are
  // closed by the same sign that opened them.
  return c == '(' || c == '{' || c == '-' || c == kRayaCorta || c == '|' || c == kRayaLarga;
}

bool EsSignoDeCierre(unsigned char c) { return c == ')' || c == '}'; }

// A word with no part of speech takes a node only when it marks off a segment.
bool EsSignoDeSegmento(const TRegGlobalEsp* estado, int32_t palabra) {
  const unsigned char c = SignoDeLectura(estado, palabra, 0);
  return EsSignoDeApertura(c) || EsSignoDeCierre(c) ||
         LecturaEsComillaDeApertura(estado, palabra, 0) ||
         LecturaEsComillaDeCierre(estado, palabra, 0);
}

uint8_t TipoDeParteDeOracion(uint8_t parte) {
  static constexpr char kLetras[] = "ABCDEFGHIJ";
  // The part of speech indexes the letters directly, so the bound keeps it inside the array. Part
  // 7 gives 'H', a noun; part 4 gives 'E', which has no node type and also ends as kSinNodo.
  return parte <= PartOfSpeech::Verb ? TipoDeNodoDeLetra(kLetras[parte]) : kSinNodo;
}

// The word's preposition reading in place of a verb reading, when it has one.
uint8_t PreposicionAntesQueVerbo(const TRegGlobalEsp* estado, int32_t palabra, uint8_t lectura) {
  if (ObtenerParteDeOracionDeLectura(estado, palabra, lectura) != PartOfSpeech::Verb) return lectura;
  const TColeccion* lecturas = LecturasDePalabra(estado, palabra);
  // The caller has already made sure that the word has readings. The search stops before 255,
  // which stands for no reading, and the result has to fit in a byte.
  for (int32_t r = 0; r < lecturas->Count && r < 255; ++r) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
    // Readings with an expression length are passed over, so the first preposition reading with
    // length 0 replaces the verb.
    if (l != nullptr && l->LongitudDeExpresion == 0 && l->ParteDeOracion == PartOfSpeech::Preposition) {
      return static_cast<uint8_t>(r);
    }
  }
  return lectura;
}

}  // namespace

TNodoEsp* CrearHojaDePalabra(TRegGlobalEsp* estado, uint8_t tipo, int32_t palabra,
                             uint8_t lectura) {
  // Verb leaves are built by CrearNodoVerbo, so the assignments below are not reached for them.
  if (tipo == nodo::kVerbo) return CrearNodoVerbo(estado, palabra, lectura, 0);
  TNodoEsp* n = CrearNodo(estado, tipo, 0);
  n->PrimeraPalabra = palabra;
  n->UltimaPalabra = palabra;
  n->LecturaElegida = lectura;
  return n;
}

uint8_t TipoDeNodoDeLetra(char letra) {
  switch (letra) {
    case 'A': return nodo::kAdjetivo;
    case 'B': return nodo::kConjuncion;
    case 'C': return nodo::kAdverbio;
    case 'D': return nodo::kInterjeccion;
    case 'F': return nodo::kPronombre;
    case 'G': return nodo::kPreposicion;
    case 'H': return nodo::kSustantivo;
    case 'I': return nodo::kArticulo;
    case 'J': return nodo::kVerbo;
    default: return kSinNodo;
  }
}

bool CrearNodoDePalabra(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                        TNodoEsp*& nodo, bool trasClausula) {
  // The output is cleared first and set only at the end, so every failure leaves it null.
  nodo = nullptr;
  if (estado == nullptr || LecturasDePalabra(estado, posicion) == nullptr) return false;
  TNodoEsp* n = nullptr;
  const char letra = estado->LetraElegida[posicion];
  // With 'X' the word's default reading decides the type. Any other letter fixes the type, and the
  // category test then has to find a reading for it.
  if (letra == 'X') {
    uint8_t lectura = ObtenerLecturaPorDefecto(estado, posicion);
    if (lectura == 255) return false;
    // Behind a clause, a word that would default to a verb is taken as a preposition if it has
    // such a reading.
    if (trasClausula) lectura = PreposicionAntesQueVerbo(estado, posicion, lectura);
    const uint8_t tipo =
        TipoDeParteDeOracion(ObtenerParteDeOracionDeLectura(estado, posicion, lectura));
    if (tipo == kSinNodo) {
      // Without this check every word lacking a part of speech would get a node. The signs that
      // pass become noun leaves with reading 0.
      if (!EsSignoDeSegmento(estado, posicion)) return false;
      n = CrearHojaDePalabra(estado, nodo::kSustantivo, posicion, 0);
    } else if (tipo == nodo::kSustantivo &&
               LecturaTieneFormaEspanola(estado, posicion, lectura, "pero") &&
               PalabraPuedeSerCategoria(contexto, estado, posicion, 'B', 0)) {
      // The category test is the last condition of this branch, so LecturaSeleccionada holds the
      // conjunction reading it just accepted. If the test fails, "pero" stays a noun with its
      // default reading.
      n = CrearHojaDePalabra(estado, nodo::kConjuncion, posicion, estado->LecturaSeleccionada);
    } else {
      n = CrearHojaDePalabra(estado, tipo, posicion, lectura);
    }
  } else {
    const uint8_t tipo = TipoDeNodoDeLetra(letra);
    if (tipo == kSinNodo || !PalabraPuedeSerCategoria(contexto, estado, posicion, letra, 0)) {
      return false;
    }
    n = CrearHojaDePalabra(estado, tipo, posicion, estado->LecturaSeleccionada);
  }
  // Sets the word range for verb leaves too, which did not get it in CrearHojaDePalabra.
  n->PrimeraPalabra = posicion;
  n->UltimaPalabra = posicion;
  nodo = n;
  return true;
}

bool CierraParentesis(TRegGlobalEsp* estado, int32_t posicion, int32_t apertura) {
  // The range is checked before the value is narrowed to a char. Characters that also count as
  // opening signs are left to the switch below, so only true quotes are handled here.
  if (apertura > 0 && apertura < 256 && EsComillaDeApertura(static_cast<char>(apertura)) &&
      !EsSignoDeApertura(static_cast<unsigned char>(apertura))) {
    const TLecturaEsp* l = LecturaDePalabra(estado, posicion, 0);
    // The closing quote is not matched against the kind of quote that opened; it only needs an
    // English form that is not empty.
    return l != nullptr && LecturaEsComillaDeCierre(estado, posicion, 0) &&
           l->FormaInglesa.Data != nullptr && l->FormaInglesa.Data[0] != 0;
  }
  const unsigned char c = SignoDeLectura(estado, posicion, 0);
  if (c == 0) return false;
  switch (apertura) {
    case '(': return c == ')';
    case '{': return c == '}';
    case '-':
    case '|':
    case kRayaCorta:
    // The same byte must return: a segment opened with 150 is not closed by 151 or by '-'. A typed
    // "--" reads as '-' and so closes a segment opened with '-'.
    case kRayaLarga: return c == apertura;
    default: return false;
  }
}

uint8_t ObtenerAperturaDeParentesis(TRegGlobalEsp* estado, int32_t posicion) {
  const unsigned char c = SignoDeLectura(estado, posicion, 0);
  if (EsSignoDeApertura(c)) return c;
  if (LecturaEsComillaDeApertura(estado, posicion, 0)) {
    const TLecturaEsp* l = LecturaDePalabra(estado, posicion, 0);
    if (l != nullptr && l->FormaInglesa.Data != nullptr) {
      // Quotes are identified by the first byte of the English form, not the Spanish one. An empty
      // English form yields its ending zero, the same answer as no opening.
      return static_cast<uint8_t>(l->FormaInglesa.Data[0]);
    }
  }
  return 0;
}

}  // namespace parlino
