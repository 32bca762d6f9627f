/*
 * Records the person, verb feature, gender and position of the subjects in numbered slots, and
 * answers the questions other rules ask about them. Each slot keeps two sets of values: one
 * accumulated over the members of a coordination, and an alternate one that normally follows the
 * latest member. Members are added one call at a time, and the reader picks a set by the plural
 * flags of the sentence. The remaining functions find clause levels, look for nearby adjectives,
 * genitives and verbs, and make waiting adjectives agree. Category queries leave the sense they
 * found in AcepcionEncontrada, which must be read before the next query.
 */
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"

namespace parlino {

namespace {

constexpr int32_t kUltimaRanura = 2;

// Slots run from 0 to 2; the functions that receive a slot number check it here before indexing
// the arrays.
bool RanuraValida(int32_t ranura) { return ranura >= 0 && ranura <= kUltimaRanura; }

// Two persons of one subject: a first person with any other gives "we", a
// second with a third "you" plural, two thirds "they".
uint8_t CombinarPersonas(uint8_t actual, uint8_t nueva) {
  // Zero means no person yet, so the first member passes unchanged and a member without a person
  // alters nothing.
  if (nueva == 0) return actual;
  if (actual == 0) return nueva;
  auto alguna = [&](uint8_t x, uint8_t y) {
    return actual == x || actual == y || nueva == x || nueva == y;
  };
  // Codes 1 to 3 are singular and 4 to 6 plural. The order of the tests is the ranking: 3 with 1
  // gives 4, 3 with 2 gives 5, and 3 with 3 gives 6.
  if (alguna(1, 4)) return 4;
  if (alguna(2, 5)) return 5;
  if (alguna(3, 6)) return 6;
  return actual;
}

// Only 2 counts as plural; any other number, 0 included, gives third person singular.
uint8_t PersonaPorNumero(int32_t numero) { return numero == 2 ? 6 : 3; }

// The appositive after the subject ("Smith, the director, ...") does not
// name the subject's person.
bool EsAposicion(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t fin) {
  // Once slot 0 has an alternate person the subject is already named, so what follows is not
  // tested as an appositive.
  if (e->RanurasDeSujeto.PersonaDeSujetoAlterna[0] != 0 || e->IndicadorHaveLeft != 0) return false;
  if (!PuedeSerCategoria(c, e, fin + 1, ',', 0) ||
      !PuedeSerCategoriaConSubcategoriaMayor(c, e, fin, 'H', 3)) {
    return false;
  }
  uint8_t persona = 0;
  int32_t genero = 0;
  int32_t nucleo = -1;
  // The scan starts at fin + 2, just past the comma. Only the returned agreement matters; the
  // person, gender and head it fills in are dropped.
  const uint8_t acuerdo =
      ObtenerConcordanciaDeFraseNominal(c, e, fin + 2, persona, 0, 0, 0, 0, 0, genero, nucleo);
  return acuerdo >= 1 && acuerdo <= 3;
}

bool TextoAnteriorEs(TRegGlobalIng* e, int32_t w, const char* texto) {
  return EsTextoInglesAcepcion(e, w, e->AcepcionElegida[w], texto);
}

}  // namespace

// Adds one member to a subject slot. The person `a` and the verb feature `b` come from the word's
// sense, or from the numbers x and y when p is -1 and the subject has no word. They are then
// merged into the accumulated values and stored in the alternate ones. The two error exits come
// before any write, so a bad word or sense leaves the slot untouched.
void DeterminarPersonaYNumeroDelSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                       int32_t ranura, int32_t x, uint8_t g, int32_t y,
                                       int32_t p, int32_t s, int32_t fin, int32_t formaObjeto) {
  TRegGlobalIng* e = estado;
  if (e == nullptr || !RanuraValida(ranura)) return;
  TRanurasDeSujeto& r = e->RanurasDeSujeto;
  if (x == 0) x = 1;
  // Remembers whether a gender was really given, before the default of 1 hides it.
  const bool conGenero = g != 0;
  if (g == 0) g = 1;
  if (y == 0) y = 1;
  uint8_t a = 0;
  uint8_t b = 0;
  // Starts from the gender already in the slot, so each branch can decide whether this member may
  // change it.
  uint8_t G = r.GeneroDeSujeto[ranura];
  const TRegAcepcion* sentido = RegistroDeAcepcion(e, p, s);
  if (p == -1) {
    a = PersonaPorNumero(x);
    b = PersonaPorNumero(y);
    if (G == 0 || G == 2) G = g;
  } else if (AcepcionesDePalabra(e, p) == nullptr) {
    // A word the sentence does not hold names no person: the slot keeps
    // every value it had, its last person and gender included, so that the
    // verb still agrees with the subject recorded before.
    InformarErrorInterno(p, "Palabra fuera de rango");
    return;
  } else if (sentido == nullptr) {
    InformarErrorInterno(s, "Acepci\xF3n fuera de rango");
    return;
  } else if (formaObjeto != 0) {
    int32_t reflexivo = 0;
    // Class 0 leaves a and b at 0, which the accumulated values ignore.
    const uint8_t clase = ObtenerClasePronombreObjeto(contexto, e, p, reflexivo);
    if (clase == 7) {
      a = b = 3;
      if (G == 0) G = 2;
    } else if (clase > 0) {
      a = b = clase == 8 ? 3 : clase;
      G = sentido->Genero == 2 && G == 0 ? 2 : 1;
    }
  } else {
    uint8_t clase = 0;
    // A number forced on the word takes precedence over the one in its sense.
    const uint8_t modo = e->NumeroForzado[p] != 0 ? e->NumeroForzado[p] : sentido->Numero;
    const char* ingles = TextoDe(sentido->TextoIngles);
    if (PersonaDePronombreSujeto(ingles, clase, modo)) {
      if (clase == 7) {
        a = 3;
        // Feminine is set only when the slot has no gender, so "he and she" stays masculine.
        if (G == 0) G = 2;
      } else {
        a = clase == 8 ? 3 : clase;
        if (sentido->Genero == 2 && G == 0) {
          G = 2;
        } else if (e->GeneroForzado[p] == 2) {
          if (G == 0) G = 2;
        } else {
          G = 1;
        }
      }
      b = a;
    } else if (TerminaTextoInglesEn(e, p, s, " of us")) {
      // "of us" and "of you" name the person whatever the head word is, so they are tested before
      // the noun rule; the gender is left alone.
      a = b = 4;
    } else if (TerminaTextoInglesEn(e, p, s, " of you")) {
      a = b = 5;
    } else if (sentido->Letra() == 'F' && sentido->Subcategoria <= 2) {
      // A personal pronoun the subject list does not hold. A noun of these
      // subcategories (concrete, abstract) has the person of its number and
      // its own gender, as any other noun: "the houses were" is plural.
      a = b = 3;
      G = 1;
    } else {
      // x and y may differ: x = 2 with y = 1 records person 6 but verb feature 3.
      a = PersonaPorNumero(x);
      b = PersonaPorNumero(y);
      // "the man and the woman": once a masculine member is in, the
      // coordination stays masculine, as a subject without a word does; a
      // member of no gender ("between 150 and 200 copies") decides nothing.
      if (conGenero && (G == 0 || G == 2)) G = g;
    }
  }

  // For "he and I" the slot goes from 0 to 3 and then, with 1 added, to 4.
  r.PersonaDeSujeto[ranura] = CombinarPersonas(r.PersonaDeSujeto[ranura], a);
  r.RasgoVerbalDeSujeto[ranura] = CombinarPersonas(r.RasgoVerbalDeSujeto[ranura], b);
  r.GeneroDeSujeto[ranura] = G;

  const bool reescribe =
      ranura == 0 && e->IndicadorClausulaConAdjetivo5 != 0 && e->SujetoPlural == 0;
  // A member with a word replaces the alternate values unless an appositive follows it. A member
  // without one fills them only while empty, or under `reescribe`, which also discards what slot 0
  // had accumulated.
  if (r.PersonaDeSujetoAlterna[ranura] == 0 || p != -1) {
    if (!EsAposicion(contexto, e, fin)) {
      r.PersonaDeSujetoAlterna[ranura] = a;
      r.GeneroDeSujetoAlterno[ranura] = g;
    }
  } else if (reescribe) {
    r.PersonaDeSujetoAlterna[ranura] = a;
    r.GeneroDeSujetoAlterno[ranura] = g;
    r.PersonaDeSujeto[ranura] = a;
    r.GeneroDeSujeto[ranura] = g;
  }
  // The verb feature follows the same rule but without the appositive test.
  if (r.RasgoVerbalDeSujetoAlterno[ranura] == 0 || p != -1) {
    r.RasgoVerbalDeSujetoAlterno[ranura] = b;
  } else if (reescribe) {
    r.RasgoVerbalDeSujetoAlterno[ranura] = b;
    r.RasgoVerbalDeSujeto[ranura] = b;
  }
  // -1 marks an unset position, so the first member fixes it and later ones do not move it.
  if (r.PosicionDeSujeto[ranura] == -1) r.PosicionDeSujeto[ranura] = fin;
}

// Overwrites both sets alike, with no combining, so a later read gives the same person and gender
// whether or not the subject counts as coordinated. The recorded position is kept.
void PonerConcordanciaDelNivel(TRegGlobalIng* estado, uint8_t persona, uint8_t genero) {
  const int32_t n = estado->NivelDeSujetoActual;
  if (!RanuraValida(n)) return;
  TRanurasDeSujeto& r = estado->RanurasDeSujeto;
  r.RasgoVerbalDeSujeto[n] = persona;
  r.PersonaDeSujeto[n] = persona;
  r.GeneroDeSujeto[n] = genero;
  r.RasgoVerbalDeSujetoAlterno[n] = persona;
  r.PersonaDeSujetoAlterna[n] = persona;
  r.GeneroDeSujetoAlterno[n] = genero;
}

void ObtenerDatosDeSujeto(TRegGlobalIng* estado, uint8_t& persona, uint8_t& genero,
                          int32_t ranura, int32_t& inicio) {
  // A negative slot reads the main subject. A slot above 2 yields person 0, gender 0 and position
  // -1.
  if (ranura < 0) ranura = 0;
  if (!RanuraValida(ranura)) {
    persona = 0;
    genero = 0;
    inicio = -1;
    return;
  }
  const TRanurasDeSujeto& r = estado->RanurasDeSujeto;
  const uint8_t coordinado = ranura == 0 ? estado->SujetoPlural : estado->SujetoPluralSubordinado;
  // After "he and I" the accumulated person is 4 and the alternate one 1: with the plural flag set
  // the answer is 4, without it 1. An empty alternate also falls back to the accumulated values.
  if (r.PersonaDeSujetoAlterna[ranura] != 0 && coordinado == 0) {
    persona = r.PersonaDeSujetoAlterna[ranura];
    genero = r.GeneroDeSujetoAlterno[ranura];
  } else {
    persona = r.PersonaDeSujeto[ranura];
    genero = r.GeneroDeSujeto[ranura];
  }
  inicio = r.PosicionDeSujeto[ranura];
}

int32_t BuscarClausulaDePosicion(TRegGlobalIng* estado, int32_t posicion) {
  if (estado == nullptr) return -1;
  int32_t profundidad = estado->ProfundidadDeClausula;
  if (profundidad > kMaxProfundidadDeClausula) profundidad = kMaxProfundidadDeClausula;
  // Levels count from 1 and the lowest-numbered match wins: if level 1 covers 0 to 9 and level 2
  // covers 4 to 9, position 5 gives 1. A level still open contains everything from its start
  // onwards.
  for (int32_t i = 1; i <= profundidad; ++i) {
    const TNivelDeClausula& nivel = estado->NivelesDeClausula[i];
    if (nivel.InicioDeClausula <= posicion &&
        (nivel.FinDeClausula >= posicion || nivel.FinDeClausula == kFinDeClausulaAbierta)) {
      return i;
    }
  }
  return -1;
}

void AbrirClausulaEnPosicion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t posicion) {
  const int32_t actual = estado->PalabraActual;
  // The current word is changed only around the opening call and then restored; a position of 0 or
  // less opens the level at the current word.
  if (posicion > 0) estado->PalabraActual = posicion;
  AbrirNivelDeClausula(contexto, estado);
  estado->PalabraActual = actual;
}

int32_t BuscarAdjetivoAnterior(TRegGlobalIng* estado, int32_t limite) {
  int32_t encontrado = -1;
  // The word at `limite` itself is excluded.
  for (int32_t w = (limite > kMaxPalabrasPorOracion ? kMaxPalabrasPorOracion : limite) - 1; w >= 0;
       --w) {
    if (estado->LetrasAsignadas[w] == 'A') {
      encontrado = w;
      break;
    }
  }
  // The result is also left in the state, including the -1 when there is no adjective.
  estado->PalabraAnterior = encontrado;
  return encontrado;
}

int32_t BuscarGenitivoAnterior(TRegGlobalIng* estado, int32_t posicion) {
  if (posicion > kMaxPalabrasPorOracion) posicion = kMaxPalabrasPorOracion;
  int32_t w = posicion - 1;
  // Walks back over the modifiers between a noun and its genitive. For "John 's big , red car"
  // with position 5 it passes "red", the comma (an adjective precedes it) and "big", and stops at
  // "'s", returning 1.
  while (w >= 0) {
    const char l = estado->LetrasAsignadas[w];
    if (l == 'A' || l == 'C') {
      --w;
    } else if ((l == 'B' || l == ',') && w > 1 && estado->LetrasAsignadas[w - 1] == 'A') {
      --w;
    } else {
      break;
    }
  }
  // A genitive at word 0 would have no owner before it, so it is not accepted.
  return w > 0 && TextoAnteriorEs(estado, w, "'s") ? w : -1;
}

void PonerGeneroDeVerboSiguiente(TRegGlobalIng* estado, int32_t posicion, uint8_t genero) {
  for (int32_t w = posicion < 0 ? 0 : posicion; w <= kUltimaPalabra; ++w) {
    const char l = estado->LetrasAsignadas[w];
    // '\0' marks the end of the assigned words, so nothing changes when no verb follows.
    if (l == '\0') return;
    if (l == 'K') {
      PonerGeneroAcepcion(estado, w, estado->AcepcionElegida[w], genero);
      return;
    }
  }
}

bool PuedeSerVerboTrasSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t posicion, int32_t numero, int32_t numeroBase) {
  TRegGlobalIng* e = estado;
  int32_t f = numeroBase;
  // An explicit `numero` outranks the plural flag, which outranks `numeroBase`.
  if (e->SujetoPlural != 0) f = 2;
  if (numero > 0) f = numero;
  const int32_t palabras = ContarPalabrasDeOracion(e);
  int32_t w = posicion + 1;
  while (w < palabras && PuedeSerCategoria(contexto, e, w, 'K', 0)) {
    // A word that can be a verb and not a noun settles the question; the rest of the loop weighs
    // words that can be both.
    if (!PuedeSerCategoria(contexto, e, w, 'H', 0)) return true;
    // The sense found is the noun one, because 'H' was the last category asked for.
    const uint8_t n = ObtenerNumeroAcepcion(e, w, e->AcepcionEncontrada);
    if ((f == 1 && n == 1) || (f == 2 && n == 2)) return true;
    if (PuedeSerCategoria(contexto, e, w + 1, ',', 0) ||
        PuedeSerCategoria(contexto, e, w + 1, 'B', 1)) {
      // In a list the decision moves to the word after the comma or conjunction, which must again
      // be a possible verb for the loop to go on.
      w += 2;
      if (!PuedeSerCategoria(contexto, e, w, 'H', 0)) return true;
      continue;
    }
    const int32_t q = w + 1;
    // If the next word can only be a verb, that one is the verb and this one belongs to the noun
    // phrase.
    if (PuedeSerCategoria(contexto, e, q, 'K', 0) && !PuedeSerCategoria(contexto, e, q, 'H', 0)) {
      return false;
    }
    if (PuedeSerCategoria(contexto, e, q, 'H', 4) || PuedeSerCategoria(contexto, e, q, 'H', 5)) {
      return false;
    }
    if (PuedeSerCategoria(contexto, e, q, 'K', 0)) {
      const uint8_t persona = ObtenerPersonaAcepcion(e, q, e->AcepcionEncontrada);
      // The next word may also be the verb. A singular subject with a form other than third
      // person, or a plural one with a third person form, gives false.
      if ((f == 1 && persona != 3) || (f == 2 && persona == 3)) return false;
    }
    return true;
  }
  return false;
}

void ConcordarAdjetivosPendientes(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t personas) {
  TRegGlobalIng* e = estado;
  int32_t cuantos = e->ValorTheySelfTanto;
  // The list is filled from index 1, and the cap keeps the count within the words of a sentence.
  if (cuantos > kUltimaPalabra) cuantos = kUltimaPalabra;
  for (int32_t k = 1; k <= cuantos; ++k) {
    const int32_t w = e->ListaDePosicionesA[k];
    // A listed word may have stopped being an adjective since it was noted, so its letter is
    // checked again.
    if (w < 0 || w > kUltimaPalabra || e->LetrasAsignadas[w] != 'A') continue;
    if (personas >= 0 && personas <= 255 &&
        PuedeSerCategoriaEnTiempoYPersona(contexto, e, w, static_cast<uint8_t>(personas), 255)) {
      const int32_t anterior = e->AcepcionElegida[w];
      const int32_t nueva = e->AcepcionEncontrada;
      TTira previo(1, 1);
      // The preceding text belongs to the old sense, so it is read before the switch; "bastante"
      // is then carried over to the new sense, or it would be lost.
      ObtenerTextoPrevioAcepcion(e, w, anterior, previo);
      e->AcepcionElegida[w] = static_cast<uint8_t>(nueva);
      if (IgualesSinMayusculas(TextoDe(previo), "bastante")) {
        PonerTextoPrevioAcepcion(e, w, nueva, "bastante");
      }
    }
    // No gender or number of its own: the placeholder keeps them.
    PonerConcordanciaDeComodin(contexto, e, w, e->AcepcionElegida[w], personas, 255, 255);
  }
  // Emptying the count makes each batch of adjectives agree once only, with the subject at hand.
  e->ValorTheySelfTanto = 0;
}

}  // namespace parlino
