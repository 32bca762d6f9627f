/*
 * Matches the words after a pending auxiliary against a run of adverbs and one closing verb form,
 * and writes the match as letters with one sense per letter. It commits no word itself: it probes,
 * collects and leaves the verb's letter in LetraPendiente. The probes hand back their sense
 * through the shared AcepcionEncontrada, so a sense has to be read before the next probe replaces
 * it. ModoDeVerboAuxiliar decides which verb form may close the match.
 */
#include "qtxpro/engine/english_spanish/phrases/GovernedVerbAfterAuxiliary.h"

#include <algorithm>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"

namespace parlino {

bool ReconocerVerboTrasAuxiliar(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t inicio,
                                char* patron, uint8_t* acepciones, int32_t maximo,
                                int32_t capacidad) {
  if (e == nullptr || patron == nullptr || acepciones == nullptr || capacidad < 1) return false;
  patron[0] = '\0';
  // Room for the run and the verb, and the terminating zero.
  const int32_t limite = std::min(maximo, capacidad - 1);
  int32_t n = 0;
  bool desbordado = false;
  // With maximo 10 and capacidad 8, limite is 7: letters fill 0 to 6 and the zero goes to 7. An
  // eighth item only raises desbordado, which later rejects the whole match instead of returning a
  // shortened one.
  auto agregar = [&](char letra, int32_t acepcion) {
    if (n >= limite) {
      desbordado = true;
      return;
    }
    patron[n] = letra;
    acepciones[n] = static_cast<uint8_t>(acepcion);
    ++n;
    patron[n] = '\0';
  };
  auto puede = [&](int32_t p, char letra, uint8_t sub = 0) {
    return PuedeSerCategoria(contexto, e, p, letra, sub);
  };
  auto complementoDe = [&](int32_t p) { return ObtenerComplementoAcepcion(e, p, e->AcepcionEncontrada); };
  const int32_t clase = e->ModoDeVerboAuxiliar;
  int32_t j = inicio;
  bool hallado = false;
  // `seguido` is cleared at the top of every pass and raised only where a pass goes on to the
  // next, so the separator continuations after the run (a comma, or a copulative conjunction
  // before an adverb) are never reached: a run ends at its first separator. They stay here,
  // behind it, until a rule says when a run crosses one.
  bool seguido = false;
  for (;;) {
    seguido = false;
    if (desbordado) break;
    // The comma is probed last so that AcepcionEncontrada holds its sense, not the adverb's, when
    // agregar reads it.
    if (puede(j + 1, 'C') && complementoDe(j + 1) != 1 && puede(j, ',')) {
      agregar(',', e->AcepcionEncontrada);
      ++j;
    }
    if (puede(j, 'C')) {
      const int32_t a = e->AcepcionEncontrada;
      const bool admitido = ObtenerComplementoAcepcion(e, j, a) != 1 ||
                            (j > inicio && puede(j - 1, 'C') && complementoDe(j - 1) != 1 && puede(j, 'G'));
      if (admitido) {
        if (puede(j + 1, 'B', 1) || puede(j + 1, ',') || (clase == 1 && puede(j + 1, 'L')) || puede(j + 1, 'C')) {
          agregar('C', a);
          ++j;
          hallado = true;
          seguido = true;
          continue;
        }
        if (puede(j + 1, 'K') && EsVerboEnPresente(contexto, e, j + 1)) {
          agregar('C', a);
          ++j;
          hallado = true;
          break;
        }
      }
    }
    if (PuedeSerCategoriaConSubclase(contexto, e, j, 'C', 1)) {
      const int32_t b = e->AcepcionEncontrada;
      // An adverb turned down above can still pass as the first of a pair. Both senses are saved
      // before the probes of the third word, and j moves by two.
      if (PuedeSerCategoriaSinTipo(contexto, e, j + 1, 'C', 1)) {
        const int32_t c = e->AcepcionEncontrada;
        if (puede(j + 2, 'K') || (clase == 1 && puede(j + 2, 'L')) || puede(j + 2, 'B', 1) ||
            puede(j + 2, ',') || puede(j + 2, 'C')) {
          agregar('C', b);
          agregar('C', c);
          j += 2;
          hallado = true;
          seguido = true;
          continue;
        }
      }
    }
    if (seguido && puede(j, ',')) {
      agregar(',', e->AcepcionEncontrada);
      ++j;
      continue;
    }
    if (seguido && puede(j, 'B', 1) && puede(j + 1, 'C')) {
      puede(j, 'B', 1);
      agregar('B', e->AcepcionEncontrada);
      ++j;
      continue;
    }
    break;
  }
  if (desbordado) {
    patron[0] = '\0';
    e->LetraPendiente = 0;
    return false;
  }
  // A comma may have been added before a word that then failed as an adverb. Going back to inicio
  // drops it, and the verb is looked for right there.
  if (!hallado) {
    j = inicio;
    n = 0;
    patron[0] = '\0';
  }
  e->LetraPendiente = 0;
  char letra = 0;
  if (clase == 1) {
    if (e->LetraLexica[j] != 'A' && puede(j, 'L')) letra = 'L';
  } else if (clase == 2) {
    // With the auxiliary at word 4, a gerund at 5 fails (5 < 5) and one at 6 passes.
    if (puede(j, 'M') && e->PosicionAuxiliarDeRelativo + 1 < j) letra = 'M';
  } else if (puede(j, 'K') && EsVerboEnPresente(contexto, e, j)) {
    letra = 'K';
  }
  if (letra == 0) return false;
  const int32_t sentido = e->AcepcionEncontrada;
  agregar(letra, sentido);
  if (desbordado) {
    patron[0] = '\0';
    return false;
  }
  e->LetraPendiente = letra;
  return true;
}

}  // namespace parlino
