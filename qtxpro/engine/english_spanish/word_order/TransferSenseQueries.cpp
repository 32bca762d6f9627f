/*
 * Reads and sets single fields of a word's senses, tries out a multiword reading, and carries
 * agreement into the segments enclosed between pairs of "|" bars. The simple queries fetch one
 * sense record and fall back to a neutral value when there is none. The two agreement functions
 * take the segment count from the sense and walk the bar pairs from InicioDeSegmentos, one over
 * the source words and the other over the target order. Category tests leave the matching sense in
 * the shared field AcepcionEncontrada, so it has to be read straight after the test that set it.
 */
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"

#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/TargetAgreement.h"
#include "qtxpro/engine/english_spanish/word_order/TargetOrderQueries.h"

namespace parlino {

namespace {

// A missing sense list counts as zero senses, so the loops over a word's senses do not run and
// their functions return the starting value.
int32_t ContarAcepcionesDe(const TRegGlobalIng* e, int32_t posicion) {
  const TColeccion* lista = AcepcionesDePalabra(e, posicion);
  return lista == nullptr ? 0 : lista->Count;
}

void CopiarTexto(const TTira& origen, TTira& destino) {
  destino.AssignPChar(TextoDe(origen));
}

// The first word from `desde` on whose first sense is the bar "|"; -1 none.
int32_t BuscarBarra(TRegGlobalIng* e, int32_t desde) {
  const int32_t total = ContarPalabrasDeOracion(e);
  // A negative start is treated as 0, and a start at or past the end skips the loop and gives -1.
  for (int32_t i = desde < 0 ? 0 : desde; i < total; ++i) {
    if (EsTextoInglesAcepcion(e, i, 0, "|")) return i;
  }
  return -1;
}

// The first target word from `desde` on whose target letter is '|'; -1 none.
int32_t BuscarBarraDestino(const TRegGlobalIng* e, int32_t desde) {
  const int32_t total = ContarPalabrasDestino(e);
  for (int32_t k = desde < 0 ? 0 : desde; k < total; ++k) {
    // In the target order a bar is recognised by its letter, whereas the source search compares
    // the English text of the first sense.
    if (LetraDe(e, k) == '|') return k;
  }
  return -1;
}

}  // namespace

int32_t ObtenerNumeroDeSegmentosAcepcion(TRegGlobalIng* e, int32_t posicion, int32_t acepcion) {
  return LeerCampoDeAcepcion<int32_t>(e, posicion, acepcion, 0,
                                      [](const TRegAcepcion& r) { return r.MarcaDeSegmento; });
}

void ObtenerTextoAdicionalAcepcion(TRegGlobalIng* e, int32_t posicion, int32_t acepcion,
                                   TTira& texto) {
  texto.AssignPChar("");
  if (const TRegAcepcion* r = RegistroDeAcepcion(e, posicion, acepcion)) {
    CopiarTexto(r->TextoAnexo, texto);
  }
}

void ObtenerTextoPrevioAcepcion(TRegGlobalIng* e, int32_t posicion, int32_t acepcion,
                                TTira& texto) {
  texto.AssignPChar("");
  if (const TRegAcepcion* r = RegistroDeAcepcion(e, posicion, acepcion)) {
    // The text the rules write before the translation (PonerTextoPrevioAcepcion)
    // is the one they read back here.
    CopiarTexto(r->TextoPrevio, texto);
  }
}

int32_t ObtenerClaseDeSegmentoPalabra(TRegGlobalIng* e, int32_t posicion) {
  int32_t clase = 0;
  for (int32_t j = 0, n = ContarAcepcionesDe(e, posicion); j < n; ++j) {
    const TRegAcepcion* r = RegistroDeAcepcion(e, posicion, j);
    // There is no early exit, so a later sense overrides an earlier one: kinds 1, 0, 8 give 8, and
    // kinds 1, 0, 0 give 1.
    if (r->ClaseDeSegmento != 0) clase = r->ClaseDeSegmento;
  }
  return clase;
}

int32_t ObtenerPosicionDeSegmentoPalabra(TRegGlobalIng* e, int32_t posicion) {
  int32_t lugar = -1;
  for (int32_t j = 0, n = ContarAcepcionesDe(e, posicion); j < n; ++j) {
    const TRegAcepcion* r = RegistroDeAcepcion(e, posicion, j);
    // The test is on the kind, not on the position itself, so a stored position of 0 is still
    // returned. The loop picks the same sense as ObtenerClaseDeSegmentoPalabra, which keeps the
    // two answers paired.
    if (r->ClaseDeSegmento != 0) lugar = r->DatoDeSegmento;
  }
  return lugar;
}

bool EsAcepcionComilla(TRegGlobalIng* e, int32_t posicion, int32_t acepcion) {
  const TRegAcepcion* r = RegistroDeAcepcion(e, posicion, acepcion);
  return r != nullptr && EsTextoComillaDeApertura(r->TextoIngles);
}

bool EsAcepcionComillaDeCierre(TRegGlobalIng* e, int32_t posicion, int32_t acepcion) {
  const TRegAcepcion* r = RegistroDeAcepcion(e, posicion, acepcion);
  return r != nullptr && EsTextoComillaDeCierre(r->TextoIngles);
}

bool EsTraduccionConMayuscula(TRegGlobalIng* e, int32_t posicion, int32_t acepcion) {
  const TRegAcepcion* r = RegistroDeAcepcion(e, posicion, acepcion);
  return r != nullptr && ComprobarMayusculas(TextoDe(r->Traduccion), true);
}

void PonerPalabraAsociadaPrimeraAcepcion(TRegGlobalIng* e, int32_t posicion, int32_t palabra) {
  CambiarCampoDeAcepcion(e, posicion, 0, [palabra](TRegAcepcion& r) { r.PalabraAsociada = palabra; });
}

int32_t ObtenerPalabraAsociadaPrimeraAcepcion(TRegGlobalIng* e, int32_t posicion) {
  return LeerCampoDeAcepcion<int32_t>(e, posicion, 0, -1,
                                      [](const TRegAcepcion& r) { return r.PalabraAsociada; });
}

void PonerOpcionTenerPrimeraAcepcion(TRegGlobalIng* e, int32_t posicion, uint8_t eleccion,
                                     uint8_t persona, uint8_t tiempo) {
  CambiarCampoDeAcepcion(e, posicion, 0, [=](TRegAcepcion& r) {
    r.OpcionTener = eleccion;
    // With persona at 255 the tense is ignored as well, and both earlier values stay in place.
    if (persona != 255) {
      r.OpcionTener2 = persona;
      r.OpcionTener3 = tiempo;
    }
  });
}

bool PuedeSerPreposicionCompuesta(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t c,
                                  int32_t acepcion) {
  const TRegAcepcion* r = RegistroDeAcepcion(e, c, acepcion);
  if (r == nullptr || r->PalabrasExtra == 0) return false;
  // The count is saved before the join because the split needs it afterwards, and the record is
  // not read again once the word has been joined.
  const int32_t extra = r->PalabrasExtra;
  // A failed join returns at once, without a split; after a successful one the split must run
  // whatever the category test answers.
  if (!UnirExpresionDePalabraAbierta(contexto, e, c)) return false;
  const bool preposicion = PuedeSerCategoria(contexto, e, c, 'G', 0);
  SepararExpresionDePalabra(contexto, e, c, extra);
  return preposicion;
}

void PonerConcordanciaDeComodin(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t c,
                                int32_t acepcion, int32_t clase, uint8_t genero,
                                int32_t numero) {
  const int32_t n = ObtenerNumeroDeSegmentosAcepcion(e, c, acepcion);
  if (n == 0) return;
  int32_t apertura = -1;
  int32_t cierre = -1;
  int32_t hallados = 0;
  int32_t desde = e->InicioDeSegmentos;
  // Each pass consumes one pair of bars. With n = 2 and bars at words 3, 5, 8 and 10, the first
  // pass takes 3 and 5 and resumes at 6, the second takes 8 and 10, and the loop ends with
  // apertura = 8 and cierre = 10. An opening bar without a partner leaves cierre at -1, which
  // stops the work below.
  while (hallados < n && hallados < e->NumeroDeSegmentos) {
    apertura = BuscarBarra(e, desde);
    cierre = apertura < 0 ? -1 : BuscarBarra(e, apertura + 1);
    if (cierre < 0) break;
    ++hallados;
    desde = cierre + 1;
  }
  // The segment kind is read from the opening bar, and the word after it is fixed as an adjective
  // only if it has such a sense of the given class. This must come before the placeholder test,
  // which searches again and can replace AcepcionEncontrada.
  if (hallados == n && ObtenerClaseDeSegmentoPalabra(e, apertura) == 1 &&
      PuedeSerCategoriaConTipo(contexto, e, apertura + 1, 'A', static_cast<uint8_t>(clase))) {
    e->LetraLexica[apertura + 1] = 'A';
    e->AcepcionPreseleccionada[apertura + 1] = static_cast<uint8_t>(e->AcepcionEncontrada);
  }
  if (cierre <= 0) return;
  // The placeholder is looked for directly before the closing bar: with bars at 8 and 10 it is
  // word 9. It is changed only if its sense found under category 'H' has the English text "DUMMY".
  const int32_t comodin = cierre - 1;
  if (!PuedeSerCategoria(contexto, e, comodin, 'H', 0)) return;
  const int32_t j = e->AcepcionEncontrada;
  if (!EsTextoInglesAcepcion(e, comodin, j, "DUMMY")) return;
  if (clase != 255) {
    PonerSubcategoriaAcepcion(e, comodin, j, static_cast<uint8_t>(clase <= 2 ? clase : 6));
  }
  if (numero != 255) PonerNumeroAcepcion(e, comodin, j, static_cast<uint8_t>(numero));
  if (genero != 255) PonerGeneroAcepcion(e, comodin, j, genero);
}

bool ConcordarSegmentoDestino(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t k,
                              int32_t acepcion, uint8_t numero, uint8_t genero) {
  if (!EnOrdenDestino(e, k)) return false;
  // The count belongs to the source word, so the target position is first mapped back through
  // OrigenDe; the bars themselves are then searched by target position.
  const int32_t n = ObtenerNumeroDeSegmentosAcepcion(e, OrigenDe(e, k), acepcion);
  if (n == 0) return false;
  int32_t apertura = -1;
  int32_t hallados = 0;
  int32_t desde = e->InicioDeSegmentos;
  while (hallados < n && hallados < e->NumeroDeSegmentos) {
    apertura = BuscarBarraDestino(e, desde);
    const int32_t cierre = apertura < 0 ? -1 : BuscarBarraDestino(e, apertura + 1);
    if (cierre < 0) break;
    ++hallados;
    desde = cierre + 1;
  }
  const int32_t siguiente = apertura + 1;
  // The word after the bar may itself carry segments and would send the
  // agreement back to itself: it is made to agree only from another word.
  if (hallados != n || siguiente == k || LetraDe(e, siguiente) != 'A') return true;
  if (LetraDe(e, siguiente + 1) == 'G' && LetraDe(e, siguiente + 2) == 'K') {
    ConcordarPalabraDestino(contexto, e, siguiente, numero, genero, 0, 0);
  } else if (LetraDe(e, siguiente + 1) == 'B' && LetraDe(e, siguiente + 2) == 'A' &&
             siguiente + 2 != k) {
    // "red-and-blue flag": both joined adjectives agree with the noun.
    ConcordarPalabraDestino(contexto, e, siguiente, numero, genero, 0, 0);
    ConcordarPalabraDestino(contexto, e, siguiente + 2, numero, genero, 0, 0);
  }
  return true;
}

}  // namespace parlino
