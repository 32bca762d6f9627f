/*
 * Decides what to do with adverbs, negation and "about" standing after the clause verb, together
 * with the verb expression that may begin there. ValorExpresionesCandidatas steers the stages: at
 * 2 the expression stage tries "be about" and "had better" and the adverb stage only looks for a
 * reflexive word, while at 0 the adverb stage tries its full list of rules. Those rules commit
 * words and record in the call whether they negated the verb and whether their work must be kept.
 * The balance stage reads that record and either keeps the expression, asks for a retry or takes
 * the adverbs back. An empty result means that a stage has decided nothing.
 */
#include "qtxpro/engine/english_spanish/phrases/AdverbsAfterVerb.h"

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/english_spanish/clauses/InversionTests.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/phrases/ApplyVerbExpression.h"
#include "qtxpro/engine/english_spanish/phrases/CandidateVerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseOpeners.h"
#include "qtxpro/engine/english_spanish/word_order/HaveLeft.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {
namespace {

// The test also leaves the sense it found in AcepcionEncontrada. That is why some calls ignore the
// answer: they restore the right sense just before a commit.
bool Puede(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t p, char letra,
           uint8_t subcategoria = 0) {
  return PuedeSerCategoria(ctx, e, p, letra, subcategoria);
}

bool EsUno(TRegGlobalIng* e, int32_t p) {
  return EsPrimeraConTexto(e, p, "one") || EsPrimeraConTexto(e, p, "1");
}

void PonerModoDelVerbo(TRegGlobalIng* e, uint8_t modo) {
  // Needs a clause verb already in place, since its position indexes the chosen senses.
  const int32_t v = e->VerboDeClausula;
  PonerModoDePersonaAcepcion(e, v, e->AcepcionElegida[v], modo);
}

// The word can be an adverb and a preposition whose sense is "about".
bool EsAboutAmbiguo(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t c) {
  // The preposition test comes after the adverb test so that the text compared belongs to the
  // preposition sense.
  return Puede(ctx, e, c, 'C') && Puede(ctx, e, c, 'G') && EsHalladaConTexto(e, c, "about");
}

// Commits "about" with the letter chosen (its sense taken by the test again)
// and leaves for the tail: whatever the commit answers, the reading stands.
TSalidaDeEtapa ConfirmarAbout(TArchivosDiccionario* ctx, TRegGlobalIng* e, char letra) {
  Puede(ctx, e, e->PalabraActual, letra);
  ConfirmarComo(ctx, e, letra);
  return SaltarAEtapa(kEtapaCola);
}

// "he is about 40" (about a preposition, "tiene unos..."): with a singular
// subject "about one metre" reads "about" as an adverb, with a plural one
// the readings swap ("they are about one" is the preposition).
bool ReglaBeAbout(TArchivosDiccionario* ctx, TRegGlobalIng* e, TSalidaDeEtapa& salida) {
  const int32_t c = e->PalabraActual;
  const int32_t v = e->VerboDeClausula;
  int32_t fin = -1;
  if (!EsVerboConTexto(e, "be") || !EsAboutAmbiguo(ctx, e, c) || !Puede(ctx, e, c + 1, 'A', 8) ||
      !FraseNominalDesde(ctx, e, c + 1, fin)) {
    return false;
  }
  const int32_t persona = ObtenerPersonaAcepcion(e, v, e->AcepcionElegida[v]);
  char letra = 0;
  if (persona == 3) {
    // Person 3 with "about 40" gives G, and with "about one" gives C; person 6 gives C and G for
    // the same words. Other persons leave the rule with nothing changed.
    letra = EsUno(e, c + 1) ? 'C' : 'G';
  } else if (persona == 6) {
    letra = EsUno(e, c + 1) ? 'G' : 'C';
  } else {
    return false;
  }
  e->ValorExpresionesCandidatas = 0;
  salida = ConfirmarAbout(ctx, e, letra);
  // Cleared once more after the commit, so the tail stage starts from 0 whatever the commit left
  // there.
  e->ValorExpresionesCandidatas = 0;
  return true;
}

// "you had better go": the expression of "have" takes the conditional and
// the infinitive becomes the clause's verb.
bool ReglaHadBetter(TArchivosDiccionario* ctx, TRegGlobalIng* e, TSalidaDeEtapa& salida) {
  const int32_t v = e->VerboDeClausula;
  const int32_t inicio = e->PosicionExpresionesCandidatas;
  // The candidate expression must start right behind the verb: with "had" at word 1, "better" or
  // "best" has to be word 2.
  if (inicio != v + 1 || !EsVerboConTexto(e, "have")) return false;
  const int32_t tiempo = ObtenerTiempoVerbalAcepcion(e, v, e->AcepcionElegida[v]);
  if (tiempo != 2 && tiempo != 3) return false;
  if (!EsPrimeraConTexto(e, inicio, "better") && !EsPrimeraConTexto(e, inicio, "best")) return false;
  int32_t candidato = 0;
  if (!BuscarExpresionCandidata(e, 2, 14, candidato)) return false;
  if (InfinitivoTrasPalabra(ctx, e, inicio) != 1) return false;
  // With the complement already closed the expression is not applied, but the infinitive is still
  // committed below.
  if (e->ComplementoCerrado == 0) {
    int32_t aplicada = 0;
    int32_t acepcion = 255;
    AplicarExpresionVerbal(ctx, e, candidato, 0, aplicada, acepcion, 0);
    // acepcion starts at 255 and is used as a sense only when the expression was really applied;
    // otherwise the verb keeps its tense.
    if (aplicada != 0) PonerTiempoVerbalAcepcion(e, v, acepcion, 5);
  }
  const char* patron = e->PatronesDeTrabajo[0].data();
  // The second working row holds sense numbers in a character array, so they are read back as
  // unsigned bytes.
  const auto* acepciones = reinterpret_cast<const uint8_t*>(e->PatronesDeTrabajo[1].data());
  if (!ConfirmarPatron(ctx, e, patron, acepciones)) {
    // True means that salida is decided, not that the rule succeeded: a refused commit also ends
    // the construction, with code 1.
    salida = TerminarConstruccion(1);
    return true;
  }
  // Must follow the commit, because the new verb is found by going back from the moved
  // PalabraActual.
  e->PalabraAnterior = BuscarPalabraAnterior(e, e->PalabraActual, 1);
  FijarVerboActual(ctx, e, e->PalabraAnterior);
  salida = TerminarConstruccion(8);
  return true;
}

bool EsAdverbioLlano(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t c) {
  // Subcategory 12 is accepted at once. After that, a word that can also be a preposition,
  // conjunction or pronoun is turned away, except "now" as a conjunction and "more" as a pronoun.
  if (Puede(ctx, e, c, 'C', 12)) return true;
  if (Puede(ctx, e, c, 'G')) return false;
  if (Puede(ctx, e, c, 'B') && !EsHalladaConTexto(e, c, "now")) return false;
  if (Puede(ctx, e, c, 'F') && !EsHalladaConTexto(e, c, "more")) return false;
  if (!PuedeSerCategoriaSinTipo(ctx, e, c, 'C', 1) && !Puede(ctx, e, c, 'C', 8)) return false;
  // "never" is held back here so that it reaches the rule that negates the verb.
  return !EsPrimeraConTexto(e, c, "never");
}

// Counts an adverb the call committed after the verb.
void ContarAdverbio(TRegGlobalIng* e, TLlamadaDeConstruccion& ll) {
  ++ll.Adverbios;
  // Without this flag the balance stage returns early and neither keeps nor takes back the
  // adverbs.
  e->IndicadorConstruccionEnPalabra = 1;
}

// "nothing", "never"; "I have nothing left" → quedar.
TSalidaDeEtapa ReglaNothingNever(TArchivosDiccionario* ctx, TRegGlobalIng* e,
                                 TLlamadaDeConstruccion& ll) {
  const int32_t v = e->VerboDeClausula;
  ll.Negacion = true;
  // Saved before the verb is made negative, because the balance stage puts this mode back if the
  // words are not kept.
  ll.ModoDePersonaDeEntrada = ObtenerModoDePersonaAcepcion(e, v, e->AcepcionElegida[v]);
  if (v != e->BeSinExpresion) PonerModoDelVerbo(e, 1);
  Puede(ctx, e, e->PalabraActual, 'C');
  if (!ConfirmarComo(ctx, e, 'C')) return TerminarConstruccion(1);
  ++ll.Adverbios;
  int32_t c = e->PalabraActual;
  if (Puede(ctx, e, c, ',') && Puede(ctx, e, c + 1, 'C')) {
    // The look at the word after the comma replaced the found sense, so the comma is tested again
    // before it is committed.
    Puede(ctx, e, c, ',');
    if (!ConfirmarComo(ctx, e, ',')) return TerminarConstruccion(1);
  }
  e->IndicadorConstruccionEnPalabra = 1;
  c = e->PalabraActual;
  if (Puede(ctx, e, c, 'A') && EsHalladaConTexto(e, c, "left")) {
    // "left" is committed without a category whatever the verb is; only an undecided "have" that
    // meets the test below is then changed.
    if (!ConfirmarPalabraSinCategoria(ctx, e)) return TerminarConstruccion(1);
    const int32_t j = e->AcepcionElegida[v];
    if (ObtenerAtributo2InglesAcepcion(e, v, j) == 7 && EsVerboConTexto(e, "have") &&
        EsPalabraIndeterminada(e, v, 'K')) {
      // Without this the balance stage would go back to the entry word and undo the reading just
      // chosen.
      ll.Conservar = true;
      TraducirHaveComoQuedar(e, v, j);
    }
  }
  return MedirDeNuevo();
}

// "no longer": its translation ("ya no") stands before the verb; the word
// itself is not translated.
TSalidaDeEtapa ReglaNoLonger(TArchivosDiccionario* ctx, TRegGlobalIng* e,
                             TLlamadaDeConstruccion& ll) {
  const int32_t v = e->VerboDeClausula;
  ll.Borrador.AssignPChar("");
  // The translation is read while the current word is still "no longer"; the blank commit below
  // moves on.
  ObtenerTextoTraduccionAcepcion(e, e->PalabraActual, e->AcepcionEncontrada, ll.Borrador);
  e->Salidas[v].ClaseDeInsercion = 1;
  e->Salidas[v].TextoInsertado.AssignPChar(TextoDe(ll.Borrador));
  // The inserted text carries the negation, so the verb's mode is not touched here. Both flags
  // make the balance stage leave the mode and the position as they are.
  ll.Negacion = true;
  ll.Conservar = true;
  e->IndicadorConstruccionEnPalabra = 1;
  ConfirmarPalabraSinCategoria(ctx, e);
  return SaltarAEtapa(kEtapaBalanceDeAdverbios);
}

// Adverbs of negation: "not" and "no" negate the verb and are not translated
// themselves; "neither" before an auxiliary is a conjunction ("neither do I").
TSalidaDeEtapa ReglaNegacion(TArchivosDiccionario* ctx, TRegGlobalIng* e,
                             TLlamadaDeConstruccion& ll) {
  const int32_t c = e->PalabraActual;
  const int32_t v = e->VerboDeClausula;
  const int32_t sentido = e->AcepcionEncontrada;
  if (EsTextoInglesAcepcion(e, c, sentido, "no") || EsTextoInglesAcepcion(e, c, sentido, "not")) {
    PonerModoDelVerbo(e, 1);
    if (!ConfirmarPalabraSinCategoria(ctx, e)) return TerminarConstruccion(1);
    const int32_t siguiente = e->PalabraActual;
    // The mark goes on the word that follows the negation, which is now the current one.
    PonerMarcaDeOrdenPrimeraAcepcion(e, siguiente, 10);
    ContarAdverbio(e, ll);
    ll.NegacionEnBlanco = true;
    int32_t fin = -1;
    if (FraseNominalDesde(ctx, e, siguiente, fin)) {
      const uint8_t marca = ObtenerMarcaDeOrdenPrimeraAcepcion(e, fin);
      // Clears the mark on the last word of a noun phrase after "not", unless it is 10 or 11. In a
      // phrase of one word, fin is siguiente itself, so the 10 set just above stays.
      if (marca != 10 && marca != 11) PonerMarcaDeOrdenPrimeraAcepcion(e, fin, 0);
    }
  } else if (EsTextoInglesAcepcion(e, c, sentido, "neither")) {
    if (EsInversionConNegacion(ctx, e, c)) {
      // Nothing is committed: the word is preset as a conjunction with its sense still open, and
      // the construction ends with code 2.
      e->LetraLexica[c] = 'B';
      e->AcepcionPreseleccionada[c] = kAcepcionPendiente;
      return TerminarConstruccion(2);
    }
    uint8_t acepciones[8] = {};
    AnalizarEitherNeither(ctx, e, 0, acepciones, 7);
    const int32_t previo = e->PosicionVerboAnterior;
    // The negation moves to the previous verb only if there is one, and either an infinitive step
    // is under way or the clause verb can be M; otherwise it stays on the clause verb.
    const bool delPrevio = previo >= 0 && (ll.PasoDeInfinitivo != 0 || Puede(ctx, e, v, 'M'));
    const int32_t w = delPrevio ? previo : v;
    PonerModoDePersonaAcepcion(e, w, e->AcepcionElegida[w], 1);
    // What the either/neither rules decide is theirs to report; here
    // nothing more is decided.
    return TerminarConstruccion(0);
  } else {
    e->LetraPendiente = 'C';
    e->AcepcionPendiente = sentido;
    if (!ConfirmarPalabraYAvanzar(ctx, e)) return TerminarConstruccion(1);
    // Set only after the commit succeeded, so a refusal leaves the verb's mode unchanged.
    PonerModoDelVerbo(e, 1);
    ContarAdverbio(e, ll);
  }
  ll.Negacion = true;
  ll.Conservar = true;
  return MedirDeNuevo();
}

// A reflexive adverb inside an expression of two words ("behave yourself
// well"): the expression is measured again as if it went on after the word.
TSalidaDeEtapa ReglaReflexivaEnExpresion(TArchivosDiccionario* ctx, TRegGlobalIng* e,
                                         TLlamadaDeConstruccion& ll) {
  const int32_t c = e->PalabraActual;
  const int32_t v = e->VerboDeClausula;
  if (!Puede(ctx, e, c, 'C', 12)) return {};
  const int32_t j = e->AcepcionEncontrada;
  if (!TerminaAcepcionEn(e, c, j, "self", 4) && !TerminaAcepcionEn(e, c, j, "selves", 6)) return {};
  // Searches as if the reflexive word were absent: in "behave yourself well" with "yourself" at
  // word 2, the search starts at 3. If that finds nothing, it is repeated from 2 to restore the
  // earlier measure.
  e->ValorExpresionesCandidatas = BuscarExpresionVerbal(ctx, e, v, c + 1);
  if (e->ValorExpresionesCandidatas == 0) {
    e->ValorExpresionesCandidatas = BuscarExpresionVerbal(ctx, e, v, c);
    return {};
  }
  // The searches above may have replaced the found sense, so the reflexive adverb is tested again
  // for the commit.
  Puede(ctx, e, c, 'C', 12);
  if (!ConfirmarComo(ctx, e, 'C')) return TerminarConstruccion(1);
  ContarAdverbio(e, ll);
  return {};
}

}  // namespace

TSalidaDeEtapa ReglaAboutNumero(TArchivosDiccionario* ctx, TRegGlobalIng* e) {
  const int32_t c = e->PalabraActual;
  const int32_t v = e->VerboDeClausula;
  int32_t fin = -1;
  bool adverbio = Puede(ctx, e, c + 1, 'A', 8) && FraseNominalDesde(ctx, e, c + 1, fin);
  // fin is valid only when the phrase was found, hence the nesting. A number phrase after "about"
  // makes it an adverb if its last word is H of subclass 3 or the verb's subcategory is below 5;
  // with subcategory 6 and another last word it stays a preposition, as it does with no number
  // phrase.
  if (adverbio) {
    const int32_t sub = ObtenerSubcategoriaAcepcion(e, v, e->AcepcionElegida[v]);
    adverbio = PuedeSerCategoriaConSubclase(ctx, e, fin, 'H', 3) || sub < 5;
  }
  return ConfirmarAbout(ctx, e, adverbio ? 'C' : 'G');
}

TSalidaDeEtapa EtapaExpresionEnCurso(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                     TLlamadaDeConstruccion&) {
  TSalidaDeEtapa salida;
  if (estado->ValorExpresionesCandidatas != 2) return salida;
  // A rule that answers false has not written to salida, so the next one starts from an empty
  // result.
  if (ReglaBeAbout(contexto, estado, salida)) return salida;
  if (ReglaHadBetter(contexto, estado, salida)) return salida;
  return salida;
}

TSalidaDeEtapa EtapaAdverbiosTrasVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                       TLlamadaDeConstruccion& llamada) {
  TRegGlobalIng* e = estado;
  const int32_t c = e->PalabraActual;
  const int32_t largo = e->ValorExpresionesCandidatas;
  if (largo == 2) return ReglaReflexivaEnExpresion(contexto, e, llamada);
  if (largo != 0) return {};
  // The order of these tests matters: "about" comes first because it can also be an adverb, and
  // each later rule uses the sense left by the test that selected it.
  if (EsAboutAmbiguo(contexto, e, c)) return ReglaAboutNumero(contexto, e);
  if (EsAdverbioLlano(contexto, e, c)) {
    // Chooses the sense to commit: subcategory 12 if the word has it, otherwise an adverb sense
    // with no subcategory asked.
    if (!PuedeSerCategoria(contexto, e, c, 'C', 12)) PuedeSerCategoria(contexto, e, c, 'C', 0);
    if (!ConfirmarComo(contexto, e, 'C')) return TerminarConstruccion(1);
    ContarAdverbio(e, llamada);
    return MedirDeNuevo();
  }
  if (Puede(contexto, e, c, 'C') &&
      (EsPrimeraConTexto(e, c, "nothing") || EsPrimeraConTexto(e, c, "never"))) {
    return ReglaNothingNever(contexto, e, llamada);
  }
  if (Puede(contexto, e, c, 'C') && EsHalladaConTexto(e, c, "no longer")) {
    return ReglaNoLonger(contexto, e, llamada);
  }
  if (Puede(contexto, e, c, 'C', 9) && !EsHalladaConTexto(e, c, "either")) {
    return ReglaNegacion(contexto, e, llamada);
  }
  return {};
}

TSalidaDeEtapa EtapaBalanceDeAdverbios(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                       TLlamadaDeConstruccion& llamada) {
  TRegGlobalIng* e = estado;
  TLlamadaDeConstruccion& ll = llamada;
  const int32_t c = e->PalabraActual;
  const int32_t largo = e->ValorExpresionesCandidatas;
  ll.FinDeAdverbios = c;
  if (e->IndicadorConstruccionEnPalabra == 0) return {};
  const bool esBe = EsVerboConTexto(e, "be");
  // An expression of two or more words survives if an adjective or adverb follows, or, with "be",
  // also an M, a "to" while the length is below 4, or a blank negation before it. The adverb count
  // then passes to the frame.
  if (largo >= 2 &&
      (Puede(contexto, e, c, 'A') || Puede(contexto, e, c, 'C') ||
       (esBe && (Puede(contexto, e, c, 'M') || (EsPreposicionTo(contexto, e, c, -1) && largo < 4))) ||
       (ll.NegacionEnBlanco && esBe))) {
    AdverbiosDelMarco(e) = ll.Adverbios;
    return {};
  }
  // Here the word just before is an adverb other than "that" and the verb is not "be", so the end
  // of the expression is tried again instead of being dropped.
  if (largo >= 2 && Puede(contexto, e, c - 1, 'C') && !EsHalladaConTexto(e, c - 1, "that") &&
      !esBe) {
    AdverbiosDelMarco(e) = ll.Adverbios;
    ll.PrimerReintento = true;
    return SaltarAEtapa(kEtapaFinDeExpresion, 2);
  }
  e->ValorExpresionesCandidatas = 0;
  if (!ll.Negacion) PonerModoDelVerbo(e, ll.ModoDePersonaDeEntrada);
  // Takes the adverbs back. If the call entered at word 3 and committed one adverb, the current
  // word goes from 4 to 3, the letters are cut at 3 and the count returns to 0, so that other
  // rules can read the word afresh.
  if (!ll.Conservar) {
    ll.Adverbios = 0;
    e->IndicadorConstruccionEnPalabra = 0;
    e->PasesSinConfirmar = ll.ReintentosGuardados;
    e->LetrasAsignadas[ll.PalabraDeEntrada] = '\0';
    e->PalabraActual = ll.PalabraDeEntrada;
    // Needed again here because a rule can negate the verb without asking to keep its words, as
    // with "never"; the restore above is skipped in that case.
    PonerModoDelVerbo(e, ll.ModoDePersonaDeEntrada);
  }
  return {};
}

}  // namespace parlino
