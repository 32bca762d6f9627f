/*
 * Decides whether an open multiword verb expression stands once its end is known, and gives "seems
 * like", "make sure" plus a clause, and "enough" their own readings. EtapaFinDeExpresion measures
 * the end and runs the rules in a fixed order; a rule that takes the words ends the call with a
 * code, and an empty result means that none did. The rules share the sentence state, above all
 * PalabraActual, ValorExpresionesCandidatas and the sense a category test leaves in
 * AcepcionEncontrada, so the order of the tests matters.
 */
#include "qtxpro/engine/english_spanish/phrases/ExpressionEnd.h"

#include <array>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveAdverbGroup.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/phrases/ApplyVerbExpression.h"
#include "qtxpro/engine/english_spanish/phrases/CandidateVerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/ComplementClassification.h"
#include "qtxpro/engine/english_spanish/phrases/ConjunctionPreposition.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino {
namespace {

// A match leaves its sense in AcepcionEncontrada, which later lines read for word endings, extra
// words and the pending sense. Another test put in between would replace that sense.
bool Puede(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t p, char letra,
           uint8_t subcategoria = 0) {
  return PuedeSerCategoria(ctx, e, p, letra, subcategoria);
}

// Applies candidate n with the complement's subject-like value; true when
// it applied.
// "it seems like he knows", "it looks like ...": the expression whose
// translation takes a clause is applied and the analysis starts again at
// "like".
bool ReglaSeemsLike(TArchivosDiccionario* ctx, TRegGlobalIng* e, TLlamadaDeConstruccion& ll) {
  const int32_t v = e->VerboDeClausula;
  const int32_t c = e->PalabraActual;
  // A length of 2 is the verb plus one word, here "like". The verb must be at 1 or later so that a
  // word stands before it to be "it".
  if (e->ValorExpresionesCandidatas != 2 || v < 1 || !EsPrimeraConTexto(e, v - 1, "it")) {
    return false;
  }
  if (!EsVerboConTexto(e, "seem") && !EsVerboConTexto(e, "look")) return false;
  if (!EsPrimeraConTexto(e, c, "like") || !HaySujetoDesde(ctx, e, 1, c + 1)) return false;
  int32_t n = 0;
  // Subcategory 10 is preferred and 6 is the fallback; n receives the candidate found.
  if (!BuscarExpresionPorSubcategoria(e, 2, 10, n) && !BuscarExpresionPorSubcategoria(e, 2, 6, n)) {
    return false;
  }
  if (!AplicarCandidatoDeConstruccion(ctx, e, ll, n)) return false;
  ReiniciarAnalisis(ctx, e, 1);
  // The position of "like" was saved in c at the top, so it holds whatever the calls above do to
  // PalabraActual.
  e->SalidaDelVerbo = c;
  return true;
}

// A preposition after the expression that opens a long complement keeps
// the subject pending.
void PreposicionTrasExpresion(TArchivosDiccionario* ctx, TRegGlobalIng* e,
                              TLlamadaDeConstruccion& ll, int32_t fin) {
  if (!Puede(ctx, e, fin + 1, 'G')) return;
  int32_t hasta = fin + 1;
  // The complement is long when its end lies beyond fin + 3, when one starts right after the
  // preposition, or when "to" opens an infinitive. With fin = 4 the preposition is word 5, and the
  // first test needs an end at 8 or later.
  const bool larga =
      (BuscarFinDeComplemento(ctx, e, false, hasta, static_cast<uint8_t>(e->NumeroDeSujeto), 0) &&
       hasta > fin + 3) ||
      HayComplementoDesde(ctx, e, fin + 2) ||
      (EsPrimeraConTexto(e, fin + 1, "to") && InfinitivoTrasPalabra(ctx, e, fin + 1) > 0);
  // A long complement after a single preposition leaves the state as it was. SujetoPendiente is
  // set when the complement is not long, or when the word after the preposition can be a
  // preposition too.
  if (larga && !Puede(ctx, e, fin + 2, 'G')) return;
  e->SujetoPendiente = 1;
  ll.ComplementoComoSujeto = false;
}

// "make sure he comes": an expression whose last word is an adjective or a
// noun, followed by a clause, takes a candidate that accepts an abstract
// complement. True when the call ends (with `codigo`).
bool ReglaExpresionConClausula(TArchivosDiccionario* ctx, TRegGlobalIng* e,
                               TLlamadaDeConstruccion& ll, int32_t fin, int32_t& codigo) {
  const int32_t largo = e->ValorExpresionesCandidatas;
  if (e->ProgresoDeClausula == 1 || largo <= 0 || e->ComplementoCerrado != 0) return false;
  if (PuedeSerCategoriaConSubcategoriaMayor(ctx, e, fin, 'B', 1)) return false;
  if (!Puede(ctx, e, fin, 'A') && !Puede(ctx, e, fin, 'H')) return false;
  int32_t n = 0;
  // Class 2 is tried with the object flag set, then without it. The candidate stays in n and is
  // applied only after the clause tests below have passed.
  if (!ElegirExpresionCandidata(e, largo, 2, 1, 1, n) &&
      !ElegirExpresionCandidata(e, largo, 2, 0, 1, n)) {
    return false;
  }
  // The clause may start at once, as in "make sure he comes", or after "that", in which case the
  // subject is looked for one word later.
  const bool clausula = HaySujetoDesde(ctx, e, 2, fin + 1) ||
                        (EsPrimeraConTexto(e, fin + 1, "that") && HaySujetoDesde(ctx, e, 2, fin + 2));
  if (!clausula) return false;
  if ((HayNombreAntesDelVerbo(ctx, e, e->VerboDeClausula) || e->MarcaDeReglasDeVerbo != 0) &&
      HaySujetoDesde(ctx, e, 1, fin + 1, e->NumeroDeSujeto)) {
    return false;
  }
  // A multiword sense beginning with "that " is joined first, so that the subject test looks past
  // the whole of it. When no subject follows, the join is undone; otherwise it stays.
  if (Puede(ctx, e, fin + 1, 'A') &&
      ObtenerPalabrasExtraAcepcion(e, fin + 1, e->AcepcionEncontrada) > 0 &&
      EmpiezaAcepcionCon(e, fin + 1, e->AcepcionEncontrada, "that ", 5) &&
      UnirExpresionDePalabraAbierta(ctx, e, fin + 1) && !HaySujetoDesde(ctx, e, 2, fin + 2)) {
    SepararExpresionDePalabra(ctx, e, fin + 1, 0);
  }
  if (!AplicarCandidatoDeConstruccion(ctx, e, ll, n)) return false;
  e->SalidaDelVerbo = fin + 1;
  const int32_t c = e->PalabraActual;
  bool mayor = false;
  if (Puede(ctx, e, c, 'B', 2) && EsHalladaConTexto(e, c, "that")) {
    ConfirmarComo(ctx, e, 'B');
    const int32_t v = e->VerboDeClausula;
    const int32_t sub = ObtenerSubcategoriaAcepcion(e, v, e->AcepcionElegida[v]);
    // The value 255 has to be shut out by name because it would pass the comparison: 8 gives true,
    // while 7 and 255 give false. It is worked out before the restart and used after it.
    mayor = sub != 255 && sub > 7;
  }
  // Outside a subordinate clause the candidate stays applied, yet false is returned, so the stage
  // goes on with its next rules. Inside one the analysis restarts and the call ends with code 1.
  if (e->DentroDeSubordinada == 0) return false;
  ReiniciarAnalisis(ctx, e, 1);
  if (mayor) e->ParticipioPendiente = 1;
  codigo = 1;
  return true;
}

// "hot enough" → "lo suficientemente caliente"; "really good enough" commits
// the adverb first. True when the rule took the words.
bool ReglaEnough(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t& codigo) {
  int32_t c = e->PalabraActual;
  int32_t fin = -1;
  // With c = 5 in "really good enough", "enough" is word 7 and the noun phrase test starts at 8. A
  // noun phrase there makes the rule refuse the words.
  if (Puede(ctx, e, c, 'C') && Puede(ctx, e, c + 1, 'A') && EsPrimeraConTexto(e, c + 2, "enough") &&
      !FraseNominalDesde(ctx, e, c + 3, fin, 1)) {
    // Repeated for its effect: the tests above moved AcepcionEncontrada to other words, and the
    // commit needs the adverb sense of this one.
    Puede(ctx, e, c, 'C');
    ConfirmarComo(ctx, e, 'C');
    c = e->PalabraActual;
  } else if (!((Puede(ctx, e, c, 'A') || Puede(ctx, e, c, 'C')) &&
               EsPrimeraConTexto(e, c + 1, "enough") && !FraseNominalDesde(ctx, e, c + 2, fin, 1))) {
    return false;
  }
  // Taking the words gives up the open expression, and at length 0 FinDeExpresion falls back to
  // PalabraActual.
  e->ValorExpresionesCandidatas = 0;
  e->LetraPendiente = 0;
  const int32_t v = e->VerboDeClausula;
  char letra = 0;
  // After the copular verb the adjective reading wins, as in "is hot enough"; after another verb
  // the adverb reading does, as in "runs fast enough".
  if (v == e->VerboCopulativo) {
    if (Puede(ctx, e, c, 'A')) {
      letra = 'A';
      TNivelDeClausula& nivel = e->NivelesDeClausula[e->ProfundidadDeClausula];
      // The level's positions are filled in only while both are unset, so earlier values survive.
      if (nivel.PosicionesDeNivel[0] <= 0 && nivel.PosicionesDeNivel[1] <= 0) {
        nivel.PosicionesDeNivel = {v, v};
      }
    } else if (Puede(ctx, e, c, 'C')) {
      letra = 'C';
    }
  } else if (Puede(ctx, e, c, 'C')) {
    letra = 'C';
  } else if (Puede(ctx, e, c, 'A')) {
    letra = 'A';
  }
  e->LetraPendiente = letra;
  // The last successful test was the one for the chosen letter, so AcepcionEncontrada is the sense
  // that belongs to it.
  e->AcepcionPendiente = e->AcepcionEncontrada;
  e->Salidas[c].ClaseDeInsercion = 1;
  e->Salidas[c].TextoInsertado.AssignPChar("lo suficientemente");
  // The first commit takes the adjective or adverb. The second takes "enough" without a category,
  // since its Spanish text has already been inserted on the word before it.
  if (!ConfirmarPalabraYAvanzar(ctx, e) || !ConfirmarPalabraSinCategoria(ctx, e)) {
    codigo = 1;
    return true;
  }
  e->SalidaDelVerbo = -1;
  codigo = 0;  // nothing further for the caller to do: the words are taken
  return true;
}

// What follows an expression ending on a noun or pronoun lets it stand.
bool SiguenteSostieneLaExpresion(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t fin) {
  const int32_t s = fin + 1;
  if (Puede(ctx, e, fin, 'G') || Puede(ctx, e, s, 'N') || Puede(ctx, e, s, 'C', 8)) return true;
  if (Puede(ctx, e, s, 'C', 1) || Puede(ctx, e, s, 'C', 2)) return true;
  if (Puede(ctx, e, s, 'C') && EsHalladaConTexto(e, s, "then")) return true;
  // "of" is left out because it usually ties the next noun to this one rather than to the verb.
  if (Puede(ctx, e, s, 'G') && !EsHalladaConTexto(e, s, "of") && HayComplementoDesde(ctx, e, fin + 2)) {
    return true;
  }
  std::array<uint8_t, 8> acepciones{};
  std::array<char, 8> letras{};
  int32_t n = 0;
  if (ReconocerInfinitivoConTo(ctx, e, fin, acepciones, letras, n)) return true;
  // These three words can open a relative clause that belongs to the noun, so they do not speak
  // for the expression.
  if (Puede(ctx, e, s, 'B', 2) && !EsHalladaConTexto(e, s, "that") &&
      !EsHalladaConTexto(e, s, "which") && !EsHalladaConTexto(e, s, "who")) {
    return true;
  }
  if ((Puede(ctx, e, s, 'B', 1) || Puede(ctx, e, s, ',')) && HaySujetoDesde(ctx, e, 5, fin + 2)) {
    return true;
  }
  return e->ComplementoPendiente != 0 && HaySujetoDesde(ctx, e, 1, s);
}

}  // namespace

bool HayComplementoDesde(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t p) {
  uint8_t partido = 0;
  int32_t lista = -1;
  int32_t cabeza = -1;
  // Just the yes or no is kept: the split flag, the list and the head go to locals and are lost on
  // return.
  return BuscarComplemento(ctx, e, partido, lista, cabeza, false, false, false, p, false);
}

bool HaySujetoDesde(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t modo, int32_t p,
                    int32_t numero) {
  int32_t fin = -1;
  uint8_t marca = 0;
  return ReconocerSujeto(ctx, e, modo, 0, 0, fin, marca, p, numero, 0, 0);
}

int32_t FinDeExpresion(const TRegGlobalIng* e) {
  const int32_t largo = e->ValorExpresionesCandidatas;
  // The length counts the verb, which stands just before PalabraActual. For "make sure" with
  // "sure" at word 4 the length is 2, and the end is 4 + 2 - 2 = 4.
  return largo > 0 ? e->PalabraActual + largo - 2 : e->PalabraActual;
}

TSalidaDeEtapa EtapaFinDeExpresion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   TLlamadaDeConstruccion& llamada) {
  TRegGlobalIng* e = estado;
  TLlamadaDeConstruccion& ll = llamada;
  // A later stage that comes back at kPasoFinDeExpresion skips this rule, which belongs to the
  // first look at the words.
  if (ll.PasoDeEntrada < kPasoFinDeExpresion && ReglaSeemsLike(contexto, e, ll)) {
    return TerminarConstruccion(1);
  }
  // Every pass re-measures, so that a second look sees the reading the
  // stage that sent it back has just changed.
  while (true) {
    int32_t fin = FinDeExpresion(e);
    if (ll.PasoDeInfinitivo == 0) {
      const int32_t r = AnalizarConjuncionOPreposicion(contexto, e, fin);
      if (r == 1) return TerminarConstruccion(1);
      if (r == 2) return TerminarConstruccion(0);
    }
    // Measured again because the conjunction and preposition rules may have changed the length or
    // the current word.
    fin = FinDeExpresion(e);
    if (e->ValorExpresionesCandidatas > 1) MedirComplementoDeLlamada(contexto, e, ll, 0);
    PreposicionTrasExpresion(contexto, e, ll, fin);
    int32_t codigo = 0;
    if (ReglaExpresionConClausula(contexto, e, ll, fin, codigo)) return TerminarConstruccion(codigo);
    if (ReglaEnough(contexto, e, codigo)) return TerminarConstruccion(codigo);
    if (e->ValorExpresionesCandidatas <= 0) return {};
    // Reflexives such as "himself" and "themselves", and "that", are not counted as a nominal end.
    // The ending checks read the sense found by the pronoun test, so they have to follow it.
    const bool nominal =
        (Puede(contexto, e, fin, 'H') && !Puede(contexto, e, fin, 'A')) ||
        (Puede(contexto, e, fin, 'F') && !TerminaAcepcionEn(e, fin, e->AcepcionEncontrada, "self", 4) &&
         !TerminaAcepcionEn(e, fin, e->AcepcionEncontrada, "selves", 6) &&
         !EsHalladaConTexto(e, fin, "that"));
    if (!nominal || SiguenteSostieneLaExpresion(contexto, e, fin)) return {};
    // An expression that ends on a noun nothing fits loses its candidates
    // whose translation wants such a complement.
    if (ll.PrimerReintento &&
        DescartarExpresionesDeSubcategoriaMayor(e, e->ValorExpresionesCandidatas)) {
      if (e->ValorExpresionesCandidatas == 0) return SaltarAEtapa(kEtapaInfinitivoYSerOEstar);
      // Clearing the flag before the repeat limits the loop to one extra pass; the second time
      // round the discarding is not tried again.
      ll.PrimerReintento = false;
      continue;
    }
    if (e->ValorExpresionesCandidatas == 0) return SaltarAEtapa(kEtapaInfinitivoYSerOEstar);
    return {};
  }
}

}  // namespace parlino
