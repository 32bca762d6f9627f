/*
 * Makes the clause agree with what follows "of" when a quantity stands before it. From the current
 * word it walks back to the quantity, then has the complement search find the phrase that starts
 * at the current word, and reads number, agreement and gender from that phrase. These go to the
 * sense of a quantity pronoun and to the subject slots of the current level. The tests that can
 * give up come before its own writes to those slots, and the result reaches the caller through
 * this state, not through the answer.
 */
#include "qtxpro/engine/english_spanish/clauses/PartitiveOf.h"

#include <algorithm>
#include <iterator>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"

namespace parlino {

namespace {

constexpr uint8_t kPersona = 3;

bool Dice(TRegGlobalIng* e, int32_t w, const char* texto) {
  return EsTextoInglesAcepcion(e, w, e->AcepcionElegida[w], texto);
}

bool EsCantidad(TRegGlobalIng* e, int32_t q) {
  static constexpr const char* kNombres[] = {"percent", "amount", "percentage", "number", "part",
                                             "group",   "team",   "portion",    "fraction", "segment"};
  return std::any_of(std::begin(kNombres), std::end(kNombres),
                     [&](const char* n) { return Dice(e, q, n); });
}

}  // namespace

bool AjustarPartitivoConOf(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  const TLector l{contexto, e};
  const int32_t p = e->PalabraActual;
  // "of" sits at p - 1, so p must be at least 2 to leave room for a quantity before it.
  if (p < 2 || p > kUltimaPalabra || !Dice(e, p - 1, "of")) return false;
  int32_t q = p - 2;
  // Other words may stand between the quantity and "of"; they are stepped over. With no quantity
  // found, q ends at -1 and the function gives up.
  for (; q >= 0; --q) {
    const char letra = e->LetrasAsignadas[q];
    if (letra == 'F' || (letra == 'H' && ObtenerMarcaAdjuntoAcepcion(e, q, e->AcepcionElegida[q]) != 0)) {
      break;
    }
  }
  if (q < 0) return false;
  const int32_t sq = e->AcepcionElegida[q];
  const bool pronombre = e->LetrasAsignadas[q] == 'F';
  const bool libre = ObtenerMarcaNumeroLibreAcepcion(e, q, sq) != 0;
  if (!pronombre && !libre && !EsCantidad(e, q)) return false;

  // "the number of cars" counts as one thing; "a number of cars" does not.
  int32_t a9 = -1;
  int32_t d = -1;
  // Stops at the nearest determiner to the left. a9 is set only by a word met before that
  // determiner, and it lifts the refusal for "the" below, as the free-number mark does.
  for (int32_t w = q - 1; w >= 0 && d < 0; --w) {
    const char letra = e->LetrasAsignadas[w];
    const int32_t sub = ObtenerSubcategoriaAcepcion(e, w, e->AcepcionElegida[w]);
    if (letra == 'A' && sub == 9) a9 = w;
    if (letra == 'I' || (letra == 'A' && sub >= 2 && sub <= 7)) d = w;
  }
  if (d >= 0 && a9 < 0 && !libre && Dice(e, d, "the")) return false;
  uint8_t partido = 0;
  int32_t primera = -1;
  int32_t nucleo = -1;
  if (!BuscarComplemento(contexto, e, partido, primera, nucleo, false, false, false, p, true)) {
    return false;
  }
  const int32_t h = primera >= 0 ? primera : nucleo;
  if (h < 0) return false;

  TRanurasDeSujeto& r = e->RanurasDeSujeto;
  // The level indexes the slot arrays below, so it is held to 0..2.
  const int32_t nivel = std::clamp(e->NivelDeSujetoActual, 0, 2);
  const int32_t tipo = ObtenerTipoSemanticoDePalabra(contexto, e, h);
  r.TipoDeSujeto[nivel] = static_cast<uint8_t>(tipo);

  int32_t numero = 0;
  int32_t concordancia = 0;
  bool nominal = false;
  uint8_t genero = 1;
  if (l.Es(h, 'H') || l.Mayor(h, 'F', 2)) {
    const int32_t s = e->AcepcionEncontrada;
    numero = ObtenerNumeroAcepcion(e, h, s);
    concordancia = ObtenerNumeroConcordanciaAcepcion(e, h, s);
    genero = ObtenerGeneroAcepcion(e, h, s);
    nominal = true;
  } else if (l.Es(h, 'F', 2)) {
    const int32_t s = e->AcepcionEncontrada;
    // Number comes from the text here, not from the sense: "us" and "them" give 2, and another
    // pronoun such as "it" gives 1.
    numero = concordancia =
        EsTextoInglesAcepcion(e, h, s, "us") || EsTextoInglesAcepcion(e, h, s, "them") ? 2 : 1;
    genero = ObtenerGeneroAcepcion(e, h, s);
  }
  // A pronoun read by its text above can still become nominal here; the "all of them" step below
  // depends on it.
  if (!nominal && l.Mayor(h, 'F', 1)) {
    nominal = true;
    genero = ObtenerGeneroAcepcion(e, h, e->AcepcionEncontrada);
  }
  // In "one of the girls" the whole gives 2, but the subject is a single girl: number and
  // agreement drop to 1, so the raises to 6 below are skipped.
  if (numero == 2 && (Dice(e, q, "one") || Dice(e, q, "any") || Dice(e, q, "any one"))) {
    numero = 1;
    if (concordancia == 2) concordancia = 1;
  }

  if (pronombre) {
    PonerNumeroConcordanciaAcepcion(e, q, sq, static_cast<uint8_t>(concordancia));
    PonerNumeroAcepcion(e, q, sq, static_cast<uint8_t>(numero));
    // "una de las chicas": "one" is one of the whole and takes the gender of its head noun
    // (the first word may be an adjective: "the most important holidays").
    if (Dice(e, q, "one")) {
      if (nucleo >= 0 && l.Es(nucleo, 'H')) {
        PonerGeneroAcepcion(e, q, sq, ObtenerGeneroAcepcion(e, nucleo, e->AcepcionEncontrada));
      } else if (nominal) {
        PonerGeneroAcepcion(e, q, sq, genero);
      }
    }
    if (Dice(e, q, "some") && numero == 1) {
      // "una parte de la leche".
      const uint8_t parte = BuscarAcepcionPorTraduccion(e, q, "una parte", 'F');
      if (parte != kSinAcepcion && parte != sq) e->AcepcionElegida[q] = parte;
      if (r.PersonaDeSujeto[nivel] == 6) r.PersonaDeSujeto[nivel] = 3;
      if (r.PersonaDeSujetoAlterna[nivel] == 6) r.PersonaDeSujetoAlterna[nivel] = 3;
      r.GeneroDeSujeto[nivel] = r.GeneroDeSujetoAlterno[nivel] = 2;
      e->MarcaDeDeterminante = -1;
    } else if (Dice(e, q, "all") && numero == 1) {
      PonerTraduccionAcepcion(e, q, sq, "todo lo");
      r.GeneroDeSujeto[nivel] = r.GeneroDeSujetoAlterno[nivel] = 1;
      e->MarcaDeDeterminante = -1;
    } else if (Dice(e, q, "none") && numero == 1 && tipo != kPersona) {
      PonerTraduccionAcepcion(e, q, sq, "nada");
    }
  }
  // Read again because the "some" case may have switched the sense, and sq would then name the old
  // one.
  const int32_t sElegida = e->AcepcionElegida[q];
  // Only a third person singular or an empty slot is raised: "a number of cars" goes from 3 to 6,
  // while a first or second person stays.
  if ((r.PersonaDeSujeto[nivel] == 3 || r.PersonaDeSujeto[nivel] == 0) && numero == 2) {
    r.PersonaDeSujeto[nivel] = 6;
    if (nominal) {
      r.GeneroDeSujeto[nivel] = genero;
      if (Dice(e, q, "all")) {
        // "todos ellos": "all" agrees with the whole and "of" goes.
        PonerNumeroAcepcion(e, q, sElegida, static_cast<uint8_t>(numero));
        PonerGeneroAcepcion(e, q, sElegida, r.GeneroDeSujeto[nivel]);
        AnularCategoriaDePalabra(e, p - 1);
      }
    }
    if (r.PersonaDeSujetoAlterna[nivel] == 3 || r.PersonaDeSujetoAlterna[nivel] == 0) {
      r.GeneroDeSujetoAlterno[nivel] = r.GeneroDeSujeto[nivel];
      r.PersonaDeSujetoAlterna[nivel] = 6;
    }
  }
  // The verb slot follows agreement, not number, so a whole with number 1 and agreement 2 raises
  // this slot and leaves the person at 3.
  if ((r.RasgoVerbalDeSujeto[nivel] == 3 || r.RasgoVerbalDeSujeto[nivel] == 0) && concordancia == 2) {
    r.RasgoVerbalDeSujeto[nivel] = 6;
    if (nominal && pronombre) {
      PonerNumeroConcordanciaAcepcion(e, q, sElegida, static_cast<uint8_t>(concordancia));
    }
    if (r.RasgoVerbalDeSujetoAlterno[nivel] == 3 || r.RasgoVerbalDeSujetoAlterno[nivel] == 0) {
      r.RasgoVerbalDeSujetoAlterno[nivel] = 6;
    }
  }
  e->ClaseDeExploracionDeComplemento = 3;
  return false;
}

}  // namespace parlino
