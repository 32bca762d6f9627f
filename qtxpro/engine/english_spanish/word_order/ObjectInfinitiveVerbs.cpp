/*
 * Tests and adjusts verbs, pronouns and the words after a verb while an English sentence is being
 * parsed. It tells whether a verb takes an object and an infinitive, inserts "de" or "donde"
 * before the current word, merges the pronoun classes of joined words, and picks a sense by
 * letter, class and transitivity. All of this works on the shared sentence state: a category test
 * leaves the sense it found in AcepcionEncontrada, which must be used or copied before another
 * test runs. Words before PalabraActual are decided and are read through their chosen sense.
 */
#include "qtxpro/engine/english_spanish/word_order/ObjectInfinitiveVerbs.h"

#include <algorithm>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

constexpr uint8_t kObjetoEInfinitivo = 2;  // the English entry's number byte
constexpr uint8_t kCategoriaDeSigno = 10;
// Value of AcepcionPreseleccionada that means no sense is fixed, so the list has to be searched.
constexpr uint8_t kSinElegir = 250;

// Verbs whose object is the subject of the infinitive after it.
bool EsFormaDeObjetoEInfinitivo(TRegGlobalIng* e, int32_t p, int32_t j) {
  for (const char* v : {"give", "hint", "inform", "dictate", "tell", "cause", "solicit"}) {
    if (EsTextoInglesAcepcion(e, p, j, v)) return true;
  }
  return false;
}

// The letter of the "de" or "donde" word: a proper noun of a place, or a pronoun that is not
// personal; 0 none. The sense found is the one the test recorded.
char LetraTrasVerbo(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t p, int32_t& j) {
  // The place noun is tried first, so a word that can be both gives 'H', and only that reading
  // gets the attachment mark. When neither fits, j keeps its value.
  if (PuedeSerCategoria(c, e, p, 'H', 5)) {
    j = e->AcepcionEncontrada;
    PonerMarcaAdjuntoAcepcion(e, p, j, 1);
    return 'H';
  }
  if (PuedeSerCategoriaConSubcategoriaMayor(c, e, p, 'F', 2)) {
    j = e->AcepcionEncontrada;
    return 'F';
  }
  return '\0';
}

bool CierraLaSerie(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t p) {
  return PuedeSerCategoria(c, e, p, 'B', 1) || PuedeSerCategoria(c, e, p, ',', 0);
}

}  // namespace

bool EsAcepcionVerboConObjetoEInfinitivo(TRegGlobalIng* estado, int32_t posicion, int32_t acepcion) {
  return ObtenerNumeroInglesAcepcion(estado, posicion, acepcion) == kObjetoEInfinitivo ||
         EsFormaDeObjetoEInfinitivo(estado, posicion, acepcion);
}

bool EsVerboConObjetoEInfinitivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t palabra) {
  if (palabra < 0) return false;
  if (palabra >= estado->PalabraActual) {
    // The word is still open, so being able to be a verb is enough; only the sense this test
    // recorded is examined.
    return PuedeSerCategoria(contexto, estado, palabra, 'K', 0) &&
           EsAcepcionVerboConObjetoEInfinitivo(estado, palabra, estado->AcepcionEncontrada);
  }
  // A decided word: a sense that spans further words qualifies only by its English form.
  const int32_t j = estado->AcepcionElegida[palabra];
  return (estado->LetrasAsignadas[palabra] == 'K' &&
          ObtenerNumeroInglesAcepcion(estado, palabra, j) == kObjetoEInfinitivo &&
          ObtenerPalabrasExtraAcepcion(estado, palabra, j) == 0) ||
         EsFormaDeObjetoEInfinitivo(estado, palabra, j);
}

bool InsertarDeODonde(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t& refused) {
  TRegGlobalIng* e = estado;
  refused = 0;
  const int32_t c = e->PalabraActual;
  const int32_t v = e->VerboDeClausula;
  TTira traduccion(1, 1);
  // A negative index means there is no clause verb whose translation could be read.
  if (v >= 0) ObtenerTextoTraduccionAcepcion(e, v, e->AcepcionElegida[v], traduccion);
  int32_t j = 0;
  char letra = '\0';
  bool resultado = true;
  // The test for c == 0 comes first so that the word before the sentence is never read. "de" is
  // for the case where neither the word before nor the verb's translation already supplies the
  // link.
  if ((c == 0 || e->LetrasAsignadas[c - 1] != 'G') && !TerminaEnPreposicion(traduccion)) {
    letra = LetraTrasVerbo(contexto, e, c, j);
    // Word c + 2 follows the two words confirmed below. The sense is already copied to j, so these
    // further tests may record another one. Leaving here inserts nothing.
    if (letra == '\0' || CierraLaSerie(contexto, e, c + 2)) return false;
    e->Salidas[c].ClaseDeInsercion = 1;
    e->Salidas[c].TextoInsertado.AssignPChar("de");
  } else if (PuedeSerCategoria(contexto, e, c, 'H', 5) &&
             ObtenerPosicionTraduccionAcepcion(e, c, e->AcepcionEncontrada) != -1 &&
             ObtenerPosicionTraduccionAcepcion(e, c, e->AcepcionEncontrada) != -113) {
    j = e->AcepcionEncontrada;
    letra = 'H';
    PonerMarcaAdjuntoAcepcion(e, c, j, 1);
    e->Salidas[c].ClaseDeInsercion = 1;
    e->Salidas[c].TextoInsertado.AssignPChar("donde");
    resultado = false;
  } else {
    letra = LetraTrasVerbo(contexto, e, c, j);
    if (letra == '\0' || CierraLaSerie(contexto, e, c + 2)) return false;
  }
  // The pending letter and sense must be set before the confirmation that follows. The second word
  // is tried only if the first is accepted.
  e->LetraPendiente = letra;
  e->AcepcionPendiente = j;
  if (ConfirmarPalabraYAvanzar(contexto, e) && ConfirmarPalabraSinCategoria(contexto, e)) {
    return true;
  }
  // Separates a failed confirmation from a word that did not fit, which returns false with refused
  // at 0. After a failed confirmation the result is true, except in the "donde" case, where it is
  // false.
  refused = 1;
  return resultado;
}

namespace {

// Spanish pronoun classes.
constexpr int32_t kYo = 1, kTu = 2, kEl = 3, kNosotros = 4, kVosotros = 5, kEllos = 6, kElla = 7,
                  kEllo = 8, kEllas = 9, kUstedes = 11;

int32_t ClaseDePalabra(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t w, int32_t numero) {
  // The number -1 asks for the class of the pronoun itself. Any other number gives a masculine
  // third person, plural for 2 and singular otherwise.
  if (numero != -1) return numero == 2 ? kEllos : kEl;
  int32_t reflexivo = 0;
  return ObtenerClasePronombreObjeto(c, e, w, reflexivo);
}

}  // namespace

void CombinarClaseDePronombre(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t palabra, int32_t numeroDePalabra, int32_t otroNumero,
                              int32_t& clase, int32_t& numero) {
  // A class from an earlier word is merged with this one. First person wins over second, and
  // second over third: 3 with 1 gives 4. Among third persons a masculine makes the result 6, while
  // 7 with 7 gives 9. A pair without a rule, such as 9 with 7, leaves the class unchanged.
  if (clase != 0) {
    const int32_t f = ClaseDePalabra(contexto, estado, palabra, numeroDePalabra);
    auto alguno = [&](int32_t a, int32_t b) { return clase == a || clase == b || f == a || f == b; };
    if (alguno(kYo, kNosotros)) {
      clase = kNosotros;
    } else if (alguno(kTu, kVosotros)) {
      clase = kVosotros;
    } else if (clase == kEl || clase == kEllos || f == kEl || f == kEllos || f == kEllo) {
      clase = kEllos;
    } else if (clase == kElla && f == kElla) {
      clase = kEllas;
    } else if (clase == kElla || f == kEllos) {
      clase = kEllos;
    }
  } else {
    clase = ClaseDePalabra(contexto, estado, palabra, numeroDePalabra);
    if (numeroDePalabra == -1 && clase == kEllos) {
      // "them" of a feminine antecedent is "ellas"; of persons, class 11 (a plural third person).
      uint8_t genero = 0;
      const int32_t tipo = ObtenerTipoDeAntecedente(contexto, estado, palabra, genero);
      clase = genero == 2 ? kEllas : (tipo == 3 ? kUstedes : kEllos);
    }
    // Inside a series the first word already takes the plural: 1 becomes 4, 2 becomes 5, and the
    // singular third persons become 6.
    if (estado->BanderaDeSerie != 0) {
      if (clase == kYo) {
        clase = kNosotros;
      } else if (clase == kTu) {
        clase = kVosotros;
      } else if (clase == kEl || clase == kElla || clase == kEllo) {
        clase = kEllos;
      }
    }
  }
  // A 1 on either side makes the number 1; otherwise it is 2. An otroNumero of 0 or less leaves it
  // as it was.
  if (otroNumero > 0) numero = (otroNumero == 1 || numero == 1) ? 1 : 2;
}

namespace {

// K, L and M count as one letter when letters are compared.
char Plegar(char letra) { return letra == 'M' || letra == 'L' ? 'K' : letra; }

// Class 0 accepts any class. With transitivo at 1 the subcategory must be 0 to 7, with 0 it must
// be 8 or more, and another value sets no limit.
bool CumpleClaseYTransitividad(const TRegAcepcion& r, uint8_t clase, uint8_t transitivo) {
  if (clase != 0 && r.TipoPlural != clase) return false;
  if (transitivo == 1) return r.Subcategoria < 8;
  if (transitivo == 0) return r.Subcategoria > 7;
  return true;
}

}  // namespace

bool PuedeSerCategoriaSegunTransitividad(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         int32_t posicion, char letra, uint8_t clase,
                                         uint8_t transitivo) {
  TRegGlobalIng* e = estado;
  if (posicion < 0 || posicion >= ContarPalabrasDeOracion(e)) {
    // Outside the sentence only 'N' fits, and it reports sense 0.
    if (letra != 'N') return false;
    e->AcepcionEncontrada = 0;
    return true;
  }
  const char pedida = Plegar(letra);
  const char lexica = e->LetraLexica[posicion];
  if (lexica != kLetraAbierta) {
    if (Plegar(lexica) != pedida) return false;
    // A sense fixed beforehand decides alone: if it fails, the other senses are not tried. The
    // admission test gets the letter as asked, not folded, so it can still tell K, L and M apart.
    const uint8_t s = e->AcepcionPreseleccionada[posicion];
    if (s != kSinElegir) {
      const TRegAcepcion* r = RegistroDeAcepcion(e, posicion, s);
      if (r == nullptr || !EsAcepcionAdmitidaComoVerbo(contexto, e, letra, s, posicion) ||
          !CumpleClaseYTransitividad(*r, clase, transitivo)) {
        return false;
      }
      e->AcepcionEncontrada = s;
      return true;
    }
  }
  const TColeccion* lista = AcepcionesDePalabra(e, posicion);
  const int32_t n = lista == nullptr ? 0 : lista->Count;
  const bool multiples = e->PermitirExpresiones != 0 && !EsLecturaLiteral(e, posicion);
  // Finds the longest reading among the senses, leaving out signs and participles read as 'A'.
  // With extra words of 0, 2 and 2, only the last two can match below, even if the longest reading
  // belongs to another letter. It stays at -1 when expressions are not allowed, and then only
  // senses without extra words pass.
  int32_t mayor = -1;
  if (multiples) {
    for (int32_t j = 0; j < n; ++j) {
      const TRegAcepcion& r = *RegistroDeAcepcion(e, posicion, j);
      if (r.Categoria == kCategoriaDeSigno || (r.Letra() == 'A' && r.Tiempo == tiempo::kParticipio)) {
        continue;
      }
      mayor = std::max<int32_t>(mayor, r.PalabrasExtra);
    }
  }
  for (int32_t j = 0; j < n; ++j) {
    const TRegAcepcion& r = *RegistroDeAcepcion(e, posicion, j);
    bool vale = false;
    // A comma is recognised by its English text alone; class, transitivity and length do not
    // count.
    if (letra == ',') {
      vale = EsPuntuacionDeComa(r.TextoIngles);
    } else {
      vale = Plegar(r.Letra()) == pedida && EsAcepcionAdmitidaComoVerbo(contexto, e, letra, j, posicion) &&
             CumpleClaseYTransitividad(r, clase, transitivo) &&
             (mayor < 0 || r.PalabrasExtra == mayor) && (r.PalabrasExtra == 0 || multiples);
    }
    if (vale) {
      // The first sense that fits wins, so the order of the list matters.
      e->AcepcionEncontrada = j;
      return true;
    }
  }
  return false;
}

}  // namespace parlino
