/*
 * Renders two fixed patterns, question tags after a comma and clock times after "at" or "by". Both
 * first look ahead with category tests, which leave the sense they found in the sentence state,
 * and then commit words one at a time, which moves the current position. A found sense therefore
 * has to be used or copied before the next test. Refused commits are passed back to the caller as
 * 1.
 */
#include "qtxpro/engine/english_spanish/clauses/QuestionTagsAndTimes.h"

#include <cstring>

#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseStepReader.h"
#include "qtxpro/engine/english_spanish/clauses/EllipticalAuxiliary.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/phrases/AuxiliaryModalVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

// The tag's letters (at most a few) with one sense each.
struct TEtiqueta {
  // The extra element and the zero initialisation keep the letters null-terminated, so they can be
  // compared and passed on as a plain string.
  char Letras[kMaxLetrasDePatronDeSondeo + 1] = {};
  uint8_t Acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
  int32_t Largo = 0;

  void Agregar(char letra, int32_t acepcion) {
    // Letters beyond the capacity are dropped silently; both arrays stay the same length.
    if (Largo >= kMaxLetrasDePatronDeSondeo) return;
    Letras[Largo] = letra;
    Acepciones[Largo] = static_cast<uint8_t>(acepcion);
    ++Largo;
  }
};

}  // namespace

// The order matters: the auxiliary class is asked for the sense that the verb test just before it
// has found.
bool EmpiezaEtiquetaInterrogativa(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t posicion) {
  return PuedeSerCategoria(contexto, estado, posicion, 'K', 0) &&
         ObtenerClaseAuxiliar(estado, posicion, static_cast<uint8_t>(estado->AcepcionEncontrada)) > 0 &&
         PuedeSerCategoria(contexto, estado, posicion + 1, 'F', 1) &&
         PuedeSerCategoria(contexto, estado, posicion + 2, 'N', 0);
}

// Collects an optional adverb, conjunction and comma, then requires an auxiliary followed by a
// noun phrase. It tries the mirrored tag first, then the elliptic auxiliary, and last reopens the
// text as a clause of its own. A 1 stands for a handled tag as well as for a refused commit.
int32_t TraducirPreguntaConfirmativa(TArchivosDiccionario* contexto, TRegGlobalIng* e,
                                     int32_t a) {
  const TLectorDeClausula l{{contexto, e}};
  TEtiqueta t;
  if (l.Es(a, 'C', 5)) {
    t.Agregar('C', e->AcepcionEncontrada);
    ++a;
  }
  if (l.Es(a, 'B')) {
    t.Agregar('B', e->AcepcionEncontrada);
    ++a;
    if (l.Es(a, ',')) {
      t.Agregar(',', e->AcepcionEncontrada);
      ++a;
    }
    if (l.Es(a, 'C', 5)) {
      t.Agregar('C', e->AcepcionEncontrada);
      ++a;
    }
  }
  if (!l.Es(a, 'K')) return 0;
  // Copied now because the tests that follow overwrite the found sense.
  const int32_t c = e->AcepcionEncontrada;
  if (ObtenerClaseAuxiliar(e, a, static_cast<uint8_t>(c)) <= 0) return 0;
  uint8_t rasgo = 0;
  int32_t genero = 0;
  int32_t fin = -1;
  const int32_t r =
      ObtenerConcordanciaDeFraseNominal(contexto, e, a + 1, rasgo, 0, 0, 0, 0, 0, genero, fin);
  if (r == 0) return 0;
  t.Agregar('K', c);

  const int32_t v = e->VerboDeClausula;
  // A mirrored tag has nothing before its auxiliary, just one pronoun after it, and the same
  // person as the clause verb. "He left, and is she?" fails because its letters are not just "K".
  if (v > 0 && e->LetraPendiente == ',' && l.Es(a + 1, 'F', 1) && l.Es(a + 2, 'N') &&
      std::strcmp(t.Letras, "K") == 0 && ObtenerPersonaAcepcion(e, v, l.Elegida(v)) == r) {
    // "He isn't here, is he?": "o s\xed".
    if (e->LetraPendiente == '\0' || l.Confirmar()) {
      const bool etiquetaNegada = ObtenerModoDePersonaAcepcion(e, a, c) != 0;
      const bool iguales = ObtenerModoDePersonaAcepcion(e, v, l.Elegida(v)) ==
                           ObtenerModoDePersonaAcepcion(e, a, c);
      // The tag's polarity picks "no" or "s\xed", and "o" is added when the clause verb differs.
      // Thus "He is here, isn't he?" gives "o no", while a negative tag after an equally negative
      // verb gives plain "no".
      const char* texto = etiquetaNegada ? (iguales ? "no" : "o no") : (iguales ? "s\xed" : "o s\xed");
      // Committing the comma has moved the current word past it, so the comma is the word just
      // before.
      const int32_t coma = e->PalabraActual - 1;
      if (coma >= 0) e->Salidas[coma].TextoDeSalida.AssignPChar(texto);
      ReiniciarAnalisis(contexto, e, 1);
      // These two commits consume the auxiliary and the pronoun; the second is tried only if the
      // first was accepted.
      if (ConfirmarPalabraSinCategoria(contexto, e)) ConfirmarPalabraSinCategoria(contexto, e);
      return 1;
    }
  }
  // A trailing "not" still counts as the end, as in "is he not?".
  const bool final = l.Es(fin + 1, 'N') || (l.PrimerTexto(fin + 1, "not") && l.Es(fin + 2, 'N'));
  if (final && e->IndicadorComplementoVerbal != 0) {
    // Length 2 means one opening word plus the auxiliary; that opener is made the pending word
    // before the elliptic rule runs.
    if (t.Largo == 2) l.Pendiente(t.Letras[0], t.Acepciones[0]);
    int32_t salida = 0;
    const bool aplicada = TraducirAuxiliarEliptico(contexto, e, t.Letras, salida, t.Acepciones);
    return aplicada || salida == 1 ? 1 : 0;
  }
  if (e->LetraPendiente != '\0' && !l.Confirmar()) return 1;
  // The pending word is committed before the new level opens, so it stays with the clause it
  // closes.
  AbrirNivelDeClausula(contexto, e);
  ReiniciarAnalisis(contexto, e, 1);
  return 2;
}

namespace {

// The joined "five o'clock" noun of word p, or -1. With multiword senses on,
// that noun shadows the number's cardinal reading and "o'clock" is no word of
// its own, so the time rule takes the joined noun instead.
int32_t HoraEnPuntoDePalabra(TRegGlobalIng* e, int32_t p) {
  if (!EsPalabraIndeterminada(e, p, 'H')) return -1;
  const TColeccion* lista = AcepcionesDePalabra(e, p);
  if (lista == nullptr) return -1;
  for (int32_t j = 0; j < lista->Count; ++j) {
    const TRegAcepcion& r = static_cast<const TAcepcion*>(lista->Items[j])->Registro();
    // One extra word means the sense spans exactly two, the number and "o'clock"; the first sense
    // that fits is taken.
    if (r.Letra() == 'H' && r.PalabrasExtra == 1 && r.ExpresionNumerica != 0 &&
        TerminaEnOClock(e, p, j)) {
      return j;
    }
  }
  return -1;
}

}  // namespace

// Commits the hour and, when a second number follows, the linking word and that number as well.
// The translation of the preposition is set before the hour is committed.
int32_t TraducirHoraTrasPreposicion(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  const TLectorDeClausula l{{contexto, e}};
  const int32_t p = e->PalabraActual;
  // Position 0 has no preposition before it, and the next test reads that word.
  if (p < 1 || p > kUltimaPalabra) return 0;
  if (!l.TextoElegido(p - 1, "at") && !l.TextoElegido(p - 1, "by")) return 0;
  // A noun phrase after the number means that it counts something; "past" and "o'clock" are let
  // through because they belong to the time itself.
  if (!l.PrimerTexto(p + 1, "past") && !l.PrimerTexto(p + 1, "o'clock") && l.Frase(p + 1, 1, 0)) {
    return 0;  // "at five people"
  }
  if (!l.Es(p, 'A', 8)) {
    const int32_t hora = HoraEnPuntoDePalabra(e, p);
    if (hora < 0) return 0;
    // "a la una en punto", "a las cinco en punto".
    if (EsPalabraIndeterminada(e, p - 1, 'G')) {
      // Only a sense whose number is 2 takes the plural article, so one o'clock gives "a la" and
      // five o'clock "a las".
      const bool una = ObtenerNumeroAcepcion(e, p, hora) != 2;
      PonerTraduccionAcepcion(e, p - 1, l.Elegida(p - 1), una ? "a la" : "a las");
    }
    return l.Confirmar('H', hora) ? 0 : 1;
  }
  const int32_t numero = e->AcepcionEncontrada;
  if (EsPalabraIndeterminada(e, p - 1, 'G')) {
    PonerTraduccionAcepcion(e, p - 1, l.Elegida(p - 1), "a las");
  }
  if (!l.Confirmar('A', numero)) return 1;
  const int32_t q = e->PalabraActual;
  int32_t fin = -1;
  // The longer form needs a number after the link and no noun phrase behind it. In "at ten past
  // five", q is "past" and q + 1 is "five"; without that second number only "sharp" is still
  // looked for.
  if (!l.Es(q + 1, 'A', 8) || l.Frase(q + 2, fin, 1, 0)) {
    // "at five sharp".
    if (l.Es(q, 'C') && l.Texto(q, "sharp") && !l.Confirmar('C', e->AcepcionEncontrada)) return 1;
    return 0;
  }
  const char* texto = nullptr;
  char letra = '\0';
  if (l.Es(q, 'A') && l.Texto(q, "past")) {
    texto = "pasadas las";
    letra = 'A';
  } else if (l.Es(q, 'G') && l.Texto(q, "after")) {
    texto = "despu\xe9s de las";
    letra = 'G';
  } else {
    return 0;
  }
  if (!l.Confirmar(letra, e->AcepcionEncontrada)) return 1;
  // Written after the commit, because the text goes on the chosen sense of the link. q still
  // points at it although the current word has moved on.
  PonerTraduccionAcepcion(e, q, l.Elegida(q), texto);
  if (l.Es(e->PalabraActual, 'A', 8) && !l.Confirmar('A', e->AcepcionEncontrada)) return 1;
  return 0;
}

}  // namespace parlino
