/*
 * Weighs competing readings of one word, such as adjective against verb or noun against verb, by
 * comparing the ranks of their dictionary senses, where a lower rank wins. A category test leaves
 * the sense it found in the sentence state and the rank is read from there, so each rank must be
 * taken before another test runs. Neighbouring words can override the ranks in several of the
 * decisions. A separate step empties the list of pending prepositions and cancels those left at
 * the start of a clause.
 */
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"

#include <algorithm>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestInRange.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

// Stands for a missing reading in comparisons where the lower rank wins; two missing readings
// compare as 20 < 20 and neither wins.
constexpr int32_t kSinRango = 20;
constexpr int32_t kUltimaPreposicionPendiente = 10;

// The rank of the reading a test just found, or -1 when the test failed.
int32_t RangoSi(bool hallada, TRegGlobalIng* estado, int32_t p) {
  // Valid only straight after the test whose result is passed in, since any later test may replace
  // the found sense.
  return hallada ? ObtenerRangoAcepcion(estado, p, estado->AcepcionEncontrada) : -1;
}

int32_t RangoDe(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t p, char letra,
                uint8_t subcategoria = 0) {
  return RangoSi(PuedeSerCategoria(contexto, estado, p, letra, subcategoria), estado, p);
}

// Asks for the adjective with the infinitive tense code, which keeps participles used as
// adjectives out of this rank.
int32_t RangoDeAdjetivoBase(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t p) {
  return RangoSi(PuedeSerCategoriaConTiempoComparado(contexto, estado, p, 'A', tiempo::kInfinitivo, 0),
                 estado, p);
}

bool VerboComun(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t p) {
  return PuedeSerCategoriaEnSubcategoriasComunes(contexto, estado, p, 'K');
}

bool VerboIntransitivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t p) {
  return PuedeSerCategoriaConSubcategoriaMayor(contexto, estado, p, 'K', 7);
}

// Only the yes or no matters here; the split flag and the two heads that the scanner reports are
// discarded.
bool HayComplementoDesde(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t p) {
  uint8_t partido = 0;
  int32_t cabeza1 = -1;
  int32_t cabeza2 = -1;
  return BuscarComplemento(contexto, estado, partido, cabeza1, cabeza2, false, false, false, p,
                           false);
}

}  // namespace

// True when the verb ranks strictly ahead. With no base adjective a valid position answers true,
// and with an adjective but no verb the answer is false, as it is on a tie.
bool CompararRangoAdjetivoVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t posicion) {
  const int32_t adjetivo = RangoDeAdjetivoBase(contexto, estado, posicion);
  if (adjetivo < 0) return posicion >= 0;
  const int32_t verbo = RangoDe(contexto, estado, posicion, 'K');
  return verbo >= 0 && verbo < adjetivo;
}

// The kind selects which verb readings compete: any verb, the common subcategories, or the
// intransitive ones. If no such verb exists, or the kind is another value, the adjective wins
// unopposed.
bool PrefiereAdjetivoAVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                            int32_t posicion, int32_t tipo) {
  const int32_t adjetivo = RangoDeAdjetivoBase(contexto, estado, posicion);
  if (adjetivo < 0) return posicion >= 0;
  bool hay = false;
  switch (tipo) {
    case 0:
      hay = PuedeSerCategoria(contexto, estado, posicion, 'K', 0);
      break;
    case 1:
      hay = VerboComun(contexto, estado, posicion);
      break;
    case 2:
      hay = VerboIntransitivo(contexto, estado, posicion);
      break;
    default:
      break;
  }
  if (!hay) return true;
  // Uses the sense left by whichever verb test the switch ran, so no other test may come between.
  // Equal ranks go against the adjective.
  return adjetivo < RangoSi(true, estado, posicion);
}

// Compares up to three ranks: f for a base adjective, g for the participle or common verb, and h
// for a verb that needs no object. Either of the first two beating h gives true. Outside
// participle mode f keeps its missing value and g comes from the common verb.
bool CompararRangoAdjetivoParticipio(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                     int32_t posicion, uint8_t menor, uint8_t modo) {
  const int32_t p = posicion;
  int32_t f = kSinRango;
  int32_t g = kSinRango;
  if (modo == tiempo::kParticipio) {
    if (const int32_t r = RangoDeAdjetivoBase(contexto, estado, p); r >= 0) f = r;
    const bool participio =
        PuedeSerCategoriaConTiempoComparado(contexto, estado, p, 'A', tiempo::kParticipio, 0);
    if (participio) g = RangoSi(true, estado, p);
  } else if (VerboComun(contexto, estado, p)) {
    g = RangoSi(true, estado, p);
  }

  int32_t h = kSinRango;
  const bool verboSinObjeto = VerboIntransitivo(contexto, estado, p) ||
                              PuedeSerCategoria(contexto, estado, p, 'K', 5) ||
                              (PuedeSerCategoria(contexto, estado, p, 'K', 0) &&
                               EsVerboConOracionQue(estado, p, estado->AcepcionEncontrada));
  if (verboSinObjeto) {
    // Lowering h by one lets the verb take near ties: with f = 1 and h = 2 the adjective wins, but
    // with the adjustment h = 1 and 1 < 1 fails.
    h = RangoSi(true, estado, p) - (modo == tiempo::kParticipio && menor != 0 ? 1 : 0);
  }

  if (modo == tiempo::kParticipio) {
    auto& patrones = estado->PatronesDeTrabajo;
    int32_t longitud = 0;
    // Work patterns 0 and 1 serve as scratch buffers, so their earlier contents are lost. When the
    // infinitive is recognised, the ranks gathered above are not used and one of the two returns
    // inside decides.
    if (ReconocerInfinitivoConTo(contexto, estado, p,
                                 std::span(reinterpret_cast<uint8_t*>(patrones[1].data()),
                                           patrones[1].size()),
                                 patrones[0], longitud)) {
      if (VerboComun(contexto, estado, p) &&
          ObtenerTipoPluralAcepcion(estado, p, estado->AcepcionEncontrada) < 2) {
        return false;
      }
      return !HayExpresionCandidataTrasVerbo(contexto, estado, p, p + 1, 2);
    }
  }
  return g < h || f < h;
}

// True when the noun ranks strictly ahead. Ranks 1 for the noun and 2 for the adjective give true;
// 2 and 2 give false with `igual` set, which lets the caller tell a tie from a loss.
bool CompararRangoAdjetivoNombre(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t posicion, uint8_t& igual) {
  igual = 0;
  const int32_t adjetivo = RangoDe(contexto, estado, posicion, 'A');
  if (adjetivo < 0) return posicion >= 0;
  const int32_t nombre = RangoDe(contexto, estado, posicion, 'H');
  if (nombre < 0) return false;
  igual = nombre == adjetivo ? 1 : 0;
  return nombre < adjetivo;
}

bool PrefiereAdjetivoANombre(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t posicion, uint8_t& igual) {
  igual = 0;
  const int32_t nombre = RangoDe(contexto, estado, posicion, 'H');
  // With no noun reading to compare, the answer rests on whether the word can be an adverb.
  if (nombre < 0) return PuedeSerCategoria(contexto, estado, posicion, 'C', 0);
  const int32_t adjetivo = RangoDe(contexto, estado, posicion, 'A');
  if (adjetivo < 0) return false;
  if (adjetivo == nombre) igual = 1;
  return adjetivo < nombre;
}

// Runs through reasons to reject the noun, from its own readings to the words around it, and
// compares ranks only when none of the earlier ones applied.
bool EsLecturaNominalDescartada(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t posicion) {
  const int32_t c = posicion;
  if (!PuedeSerCategoria(contexto, estado, c, 'H', 0)) return true;
  if (PuedeSerCategoriaConTipo(contexto, estado, c, 'H', 12)) return true;
  if (PuedeSerCategoriaConSubcategoriaMayor(contexto, estado, c - 1, 'H', 3)) return true;
  // A common verb reading with a complement after it rules out the noun whatever the ranks say.
  if (VerboComun(contexto, estado, c) && HayComplementoDesde(contexto, estado, c + 1)) return true;
  const int32_t nombre = RangoDe(contexto, estado, c, 'H');
  int32_t verbo = RangoDe(contexto, estado, c, 'K');
  // Without a verb reading the ranks are made equal, so the comparison below fails and only the
  // word before can still reject the noun.
  if (verbo < 0) verbo = nombre;
  return verbo < nombre || (PuedeSerCategoria(contexto, estado, c - 1, 'F', 0) &&
                            !PuedeSerCategoria(contexto, estado, c - 1, 'A', 0));
}

// The verb's rank is compared with the noun's after context has had its say, and kind 3 can add a
// handicap to the verb. `igual` reports a tie; it is cleared when the rank or the preceding word
// settles the matter for the verb.
bool PrefiereLecturaVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t tipo,
                           uint8_t& igual, int32_t posicion) {
  const int32_t c = posicion;
  igual = 0;
  const int32_t nombre = RangoDe(contexto, estado, c, 'H');
  if (nombre < 0) return !PuedeSerCategoria(contexto, estado, c, 'C', 0);

  int32_t extra = 0;
  bool hay = false;
  switch (tipo) {
    case 3:
      hay = ReconocerGrupoVerbal(contexto, estado, -1, c, 3, 0) &&
            PuedeSerCategoria(contexto, estado, c, 'K', 0);
      if (hay && ObtenerSubcategoriaAcepcion(estado, c, estado->AcepcionEncontrada) <= 7) {
        const int32_t verbo = estado->AcepcionEncontrada;
        // A verb of subcategory 7 or below with no complement in sight is handicapped by one rank.
        // With verb 1 and noun 2, the handicap turns a win into a tie.
        if (!HayComplementoDesde(contexto, estado, c + 1)) extra = 1;
        // The complement search runs its own tests, so the verb's sense is put back for the rank
        // read further down.
        estado->AcepcionEncontrada = verbo;
      }
      break;
    case 0:
      // Without a verb reading the sense the last test found stands in.
      PuedeSerCategoria(contexto, estado, c, 'K', 0);
      hay = true;
      break;
    case 1:
      hay = VerboComun(contexto, estado, c);
      break;
    case 2:
      hay = VerboIntransitivo(contexto, estado, c);
      break;
    default:
      break;
  }
  // A verb of subcategory 5 is the fallback when the kind's own test found none.
  if (!hay) hay = PuedeSerCategoria(contexto, estado, c, 'K', 5);
  if (hay) {
    // Taken before the expression check, which may change the found sense.
    const int32_t verbo = RangoSi(true, estado, c);
    if (ComprobarExpresionVerbal(contexto, estado, c, c + 1, 3, 0)) return true;
    // A preceding word that can only be an adjective among these three categories points to a noun
    // after it, so the verb is rejected.
    if (PuedeSerCategoria(contexto, estado, c - 1, 'A', 0) &&
        !PuedeSerCategoria(contexto, estado, c - 1, 'H', 0) &&
        !PuedeSerCategoria(contexto, estado, c - 1, 'F', 0)) {
      return false;
    }
    const int32_t l = verbo + extra;
    igual = l == nombre ? 1 : 0;
    // An adjusted rank of 0 wins outright, even when the noun also has 0; `igual` then stays 1.
    if (l == 0) return true;
    if (l < nombre ||
        (PuedeSerCategoriaEnRango(contexto, estado, c - 1, 'F', 1, 2) &&
         !PuedeSerCategoria(contexto, estado, c - 1, 'A', 0)) ||
        PuedeSerCategoriaSinTipo(contexto, estado, c - 1, 'C', 1)) {
      igual = 0;
      return true;
    }
    if (tipo != 2 && VerboComun(contexto, estado, c) &&
        PuedeSerCategoria(contexto, estado, c + 1, 'I', 0)) {
      return true;
    }
  }
  // Last chance for the verb, reached also when its rank lost: subcategory 6 followed by an
  // adjective phrase. The end position of that phrase is not used.
  int32_t fin = 0;
  return PuedeSerCategoria(contexto, estado, c, 'K', 6) &&
         ReconocerFraseAdjetival(contexto, estado, 0, c + 1, fin, false);
}

// The stored number is the index of the last slot in use, not a count, so the loop includes it.
// Afterwards every visited slot holds -1 and the index is back at 0.
void AnularPreposicionesPendientes(TRegGlobalIng* estado) {
  TRegGlobalIng& e = *estado;
  // Whatever index the state holds, only the table's slots are read.
  const int32_t ultima = std::min(e.NumeroDePreposicionesPendientes, kUltimaPreposicionPendiente);
  for (int32_t k = 0; k <= ultima; ++k) {
    const int32_t p = e.PreposicionesPendientes[k];
    if (p >= 0 && EsPalabraIndeterminada(estado, p, 'G')) {
      const char antes = e.LetrasAsignadas[p - 1];
      const bool trasNexo =
          p > 0 && (antes == ',' ||
                    (antes == 'B' &&
                     ObtenerSubcategoriaAcepcion(estado, p - 1, e.AcepcionElegida[p - 1]) == 1));
      // Only a preposition that opens the sentence, stands at the restart point or follows a comma
      // or "and" loses its category; the others keep theirs and merely leave the list.
      if (p == 0 || p == e.PosicionDeReinicio || trasNexo) AnularCategoriaDePalabra(estado, p);
    }
    e.PreposicionesPendientes[k] = -1;
  }
  e.NumeroDePreposicionesPendientes = 0;
}

}  // namespace parlino
