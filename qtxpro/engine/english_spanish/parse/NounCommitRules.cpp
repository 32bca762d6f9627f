/*
 * Passes what a committed noun knows on to the state its clause shares. AjustarSustantivoPartitivo
 * is the entry point: it marks the noun's sense record, hands gender and number to the waiting
 * words and, for a head noun, goes on to the adjectives, the subject slot, the free-order mark and
 * the object rule. A waiting word is a position stored in the state, with -1 for none, so the
 * order in which positions are read and stored matters. The object rule keeps its verbs on a small
 * stack whose top index is PosicionThenMaybeNeither, -1 when empty. Category tests leave the sense
 * they found in AcepcionEncontrada, which has to be read before the next test.
 */
#include "qtxpro/engine/english_spanish/parse/NounCommitRules.h"

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestInRange.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/phrases/PendingObjectVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino {

namespace {

constexpr const char* kPartitivos[] = {"percent", "amount", "chunk", "percentage",
                                       "number",  "part",   "group", "team",
                                       "portion", "fraction", "segment"};

// Compares the sense the word was committed with, so another sense of the same word does not
// count. The position is used as an index, and the caller's p > 2 keeps p - 2 at 1 or more.
bool EsPartitivo(TRegGlobalIng* e, int32_t w) {
  for (const char* t : kPartitivos) {
    if (EsTextoInglesAcepcion(e, w, e->AcepcionElegida[w], t)) return true;
  }
  return false;
}

// A level outside 0..2 falls back to slot 0, so the result can index the subject slots without
// another test: level 3 gives 0.
int32_t NivelDeSujeto(const TRegGlobalIng* e) {
  const int32_t n = e->NivelDeSujetoActual;
  return n >= 0 && n <= 2 ? n : 0;
}

// Null when the depth is outside the level table; callers have to test for it.
TNivelDeClausula* NivelActual(TRegGlobalIng* e) {
  const int32_t d = e->ProfundidadDeClausula;
  return d >= 0 && d <= kMaxProfundidadDeClausula ? &e->NivelesDeClausula[d] : nullptr;
}

// The noun heads a phrase governed by a preposition (only articles and
// adjectives between): it is a complement, not the subject a predicate
// describes ("ten percent of voters are women" says nothing of their gender).
bool TrasPreposicion(const TRegGlobalIng* e, int32_t p) {
  // In "of the young voters" the letters before the noun are G, I, A: the walk skips A and I,
  // stops on G and answers true. Reaching the start of the sentence leaves w at -1 and answers
  // false.
  int32_t w = p - 1;
  while (w >= 0 && (e->LetrasAsignadas[w] == 'A' || e->LetrasAsignadas[w] == 'I')) --w;
  return w >= 0 && e->LetrasAsignadas[w] == 'G';
}

// The noun's own agreement reaches the words that wait for it.
void ConcordarEsperas(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t p,
                      const TRegAcepcion& nombre, bool nucleo) {
  // Only a head noun serves this waiting verb, and only when the verb is not older than the
  // clause's current one. The wait ends even if no person was written, so a later noun cannot
  // change it.
  if (nucleo && e->PosicionVerboDeClausula3 >= 0 &&
      e->PosicionVerboDeClausula3 >= e->VerboDeClausula) {
    const int32_t v = e->PosicionVerboDeClausula3;
    if (AdmiteLecturaAnteTimes(c, e, p, 'H') && nombre.Numero == 2) {
      PonerPersonaAcepcion(e, v, e->AcepcionElegida[v], 6);
    }
    e->PosicionVerboDeClausula3 = -1;
  }
  const int32_t verbo = e->VerboDeClausula;
  if (verbo >= 0) {
    const int32_t sv = e->AcepcionElegida[verbo];
    // Both tests lead to the same step: the verb's translation takes gender and number from this
    // noun. They are separate because either condition is enough.
    if (ObtenerAtributo2TraduccionAcepcion(e, verbo, sv) == 6) {
      PonerGeneroAcepcion(e, verbo, sv, nombre.Genero);
      PonerNumeroAcepcion(e, verbo, sv, nombre.Numero);
    }
    if (TerminaTextoInglesEn(e, verbo, sv, "one's")) {
      PonerGeneroAcepcion(e, verbo, sv, nombre.Genero);
      PonerNumeroAcepcion(e, verbo, sv, nombre.Numero);
    }
  }
  const int32_t nivel = NivelDeSujeto(e);
  // The gender goes to the waiting word and to both gender fields of the subject slot, so the two
  // agree. Clearing the position lets the first noun settle it.
  if (e->PosicionClausula3 >= 0) {
    const int32_t w = e->PosicionClausula3;
    PonerGeneroAcepcion(e, w, e->AcepcionElegida[w], nombre.Genero);
    e->RanurasDeSujeto.GeneroDeSujetoAlterno[nivel] = nombre.Genero;
    e->RanurasDeSujeto.GeneroDeSujeto[nivel] = nombre.Genero;
    e->PosicionClausula3 = -1;
  }
  // This has to run before the next block stores p in the same position; the other way round, the
  // noun would be given its own gender and the waiting word would get nothing. The position is not
  // cleared here, so a further noun under the same copular verb writes its gender again.
  if (e->PosicionReglasAlsoSelfPlease2 >= 0 && e->VerboCopulativo != -1 &&
      e->VerboCopulativo == e->VerboDeClausula) {
    const int32_t w = e->PosicionReglasAlsoSelfPlease2;
    PonerGeneroAcepcion(e, w, e->AcepcionElegida[w], nombre.Genero);
    PonerGeneroDeVerboSiguiente(e, w, nombre.Genero);
  }
  if (nombre.GeneroTraduccion == 4 && e->IndicadorAdjetivoSustantivado == 0 &&
      e->NivelDeSujetoActual == 0 && !TrasPreposicion(e, p)) {
    e->PosicionReglasAlsoSelfPlease2 = p;
  }
}

// Sets the free-order mark to 0 or 1, or leaves it as it was. Words ending in "ion" and words
// whose first sense has order mark 11 keep what they have.
void MarcarOrdenLibre(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t p, int32_t s) {
  if (RegistroDeAcepcion(e, p, s) == nullptr || TerminaTextoInglesEn(e, p, s, "ion") ||
      ObtenerMarcaDeOrdenPrimeraAcepcion(e, p) == 11) {
    return;
  }
  // The search stops at the preposition, so q == -1 means that no article or fitting adjective
  // stands between it and the noun. With no preposition (-1) it runs back to word 0.
  const int32_t q = BuscarDeterminanteAnterior(c, e, p, e->PosicionDePreposicion);
  const int32_t prep = e->PosicionDePreposicion;
  const int32_t tipo = ObtenerTipoSemanticoDePalabra(c, e, p);
  // A type 2 noun after a preposition is settled in this block: "de", "sin" or "con" gives 0,
  // while a bare noun that passes the other tests gives 1. The 'H' test has to come just before
  // the complement is read, because it records the sense used there.
  if (prep >= 0 && tipo == 2 && !EsNombreDeMes(e, p) && !EsNombreConMayusculaSoloEnIngles(e, p, s)) {
    const int32_t sp = e->AcepcionElegida[prep];
    if (EsTraduccionAcepcion(e, prep, sp, "de") || EsTraduccionAcepcion(e, prep, sp, "sin") ||
        EsTraduccionAcepcion(e, prep, sp, "con")) {
      PonerMarcaDeOrdenLibrePrimeraAcepcion(e, p, 0);
    } else if (q == -1 && e->ValorThenMaybeNeither == 0 && PuedeSerCategoria(c, e, p, 'H', 0) &&
               ObtenerComplementoAcepcion(e, p, e->AcepcionEncontrada) != 8) {
      PonerMarcaDeOrdenLibrePrimeraAcepcion(e, p, 1);
    }
    return;
  }
  // A genitive found gives 1 whatever q is. Without one the mark becomes 0 only if q is -1 and the
  // noun is not a type 3 noun after a preposition; otherwise it stays unchanged.
  const bool genitivo =
      e->PalabraActual >= 1 && BuscarGenitivoAnterior(e, e->PalabraActual) != -1;
  if (!genitivo) {
    if (q == -1 && (prep < 0 || tipo != 3)) PonerMarcaDeOrdenLibrePrimeraAcepcion(e, p, 0);
  } else {
    PonerMarcaDeOrdenLibrePrimeraAcepcion(e, p, 1);
  }
}

// Both ends are excluded: with verb 3 and noun 6, words 4 and 5 are looked at.
bool HayPreposicionEntre(const TRegGlobalIng* e, int32_t desde, int32_t hasta) {
  for (int32_t w = desde + 1; w < hasta && w <= kUltimaPalabra; ++w) {
    if (e->LetrasAsignadas[w] == 'G') return true;
  }
  return false;
}

// An object right after a transitive verb: the person a later relative
// pronoun will need.
void ReglaDeObjeto(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t p, int32_t s,
                   uint8_t numero) {
  // The caller has checked that there is a clause verb, so it serves as an index here without a
  // test.
  const int32_t verbo = e->VerboDeClausula;
  e->ValorSustantivoPartitivo = 0;
  const int32_t cima = e->PosicionThenMaybeNeither;
  // A top entry for an earlier verb belongs to finished material: with verb 2 on top and verb 7
  // current, the pending unions are resolved and the stack is emptied. An entry for verb 7 itself
  // would stay.
  if (cima >= 0 && cima < kEntradasDePilaDeObjetos && e->VerbosDeObjeto[cima] < verbo) {
    ResolverUnionesDeClausulas(c, e, 1);
    e->PosicionThenMaybeNeither = -1;
  }
  const int32_t sv = e->AcepcionElegida[verbo];
  const uint8_t vs = ObtenerSubcategoriaAcepcion(e, verbo, sv);
  const uint8_t ns = ObtenerSubcategoriaAcepcion(e, p, s);
  // Nouns of a higher subcategory go straight to the stack. The others must follow a verb of
  // subcategory 1 and then pass the tests on the words after the object, each of which can end the
  // rule.
  if (ns < 4 || (ns == 4 && !EsFeatureOBeat(e, verbo, sv))) {
    if (vs != 1) return;
    const int32_t tras = p + 1;
    if (PuedeSerCategoria(c, e, tras, 'G', 0) || PuedeSerCategoria(c, e, tras, ',', 0) ||
        PuedeSerCategoria(c, e, tras, 'B', 1)) {
      return;
    }
    // The result stays in the state: later rules read the complement found
    // after the object.
    if (!BuscarComplemento(c, e, e->ResultadoDeComplemento, e->CabezaDeListaDeComplemento,
                           e->CabezaDeComplemento, false, false, false, tras, false)) {
      return;
    }
    if (e->CabezaDeListaDeComplemento == tras && PuedeSerCategoriaEnRango(c, e, tras, 'F', 3, 255) &&
        PuedeSerCategoria(c, e, tras, 'C', 0)) {
      return;
    }
    int32_t fin = -1;
    uint8_t indicador = 0;
    // A subject starting right after the object ends the rule. The exception needs all three
    // conditions; the pattern buffers are there only because the call requires them.
    if (ReconocerSujeto(c, e, 1, 0, 0, fin, indicador, tras, 0, 0, 0)) {
      int32_t forma = 0;
      char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
      uint8_t sentidos[kMaxLetrasDePatronDeSondeo] = {};
      const bool excepcion = e->IndicadorComplementoDeClausula3 != 0 &&
                             ReconocerSerieDeAdverbios(c, e, fin, 1, 0, patron, sentidos, forma) &&
                             PuedeSerAdverbioConTexto(c, e, fin, "be");
      if (!excepcion) return;
    }
    if (PuedeSerCategoria(c, e, tras, 'K', 0)) return;
  }
  const TNivelDeClausula* nivel = NivelActual(e);
  const uint8_t tipoDeNivel = nivel == nullptr ? 0 : nivel->MarcoDeClausula.Tipo;
  // If the push is skipped, the steps below work on the entry already on top, or stop when the
  // stack is empty.
  if (e->PosicionAuxiliarEliptico != verbo && tipoDeNivel != 3 &&
      !HayPreposicionEntre(e, verbo, p)) {
    ApilarVerboDeObjeto(e, verbo);
  }
  const int32_t tope = e->PosicionThenMaybeNeither;
  if (tope < 0 || tope >= kEntradasDePilaDeObjetos) return;
  // Reset first, so that the early return in the plural branch leaves the person unset instead of
  // an old value.
  e->PersonasDeObjeto[tope] = 0;
  const int32_t v = e->VerbosDeObjeto[tope];
  // The word after the stacked verb is looked at, not the word after the noun. A conjunction or
  // preposition there empties the verb's output text.
  const char siguiente = v + 1 <= kUltimaPalabra ? e->LetrasAsignadas[v + 1] : '\0';
  if (siguiente == 'B' || siguiente == 'G') {
    e->Salidas[v].ClaseDeInsercion = -1;
    e->Salidas[v].TextoDeSalida.AssignPChar("");
  }
  // Plural gives person 6 and singular gives 3. A plural with a complement class other than 0 or 3
  // stays at 0.
  if (e->SujetoPlural != 0 || numero == 2) {
    const uint8_t clase = ObtenerClaseDeComplemento(e, verbo, sv, 1);
    if (clase != 0 && clase != 3) return;
    e->PersonasDeObjeto[tope] = 6;
  } else {
    e->PersonasDeObjeto[tope] = 3;
  }
}

}  // namespace

// The top is an index, so with 11 entries a top of -1 stores at 0 and a top of 10 is refused with
// nothing changed. Values below -1 count as empty.
bool ApilarVerboDeObjeto(TRegGlobalIng* estado, int32_t verbo) {
  int32_t tope = estado->PosicionThenMaybeNeither;
  if (tope < -1) tope = -1;
  if (tope + 1 >= kEntradasDePilaDeObjetos) return false;
  ++tope;
  estado->PosicionThenMaybeNeither = tope;
  estado->VerbosDeObjeto[tope] = verbo;
  estado->PersonasDeObjeto[tope] = 0;
  return true;
}

int32_t BuscarDeterminanteAnterior(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t posicion, int32_t limite) {
  // Both limits are excluded: position 6 with limit 3 tests words 5 and 4. The test against 0
  // covers limits below -1.
  for (int32_t w = posicion - 1; w > limite && w >= 0; --w) {
    if (PuedeSerCategoria(contexto, estado, w, 'I', 0) ||
        PuedeSerCategoriaEnRango(contexto, estado, w, 'A', 2, 9)) {
      return w;
    }
  }
  return -1;
}

void AjustarSustantivoPartitivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t p, int32_t s, int32_t nucleo) {
  TRegGlobalIng* e = estado;
  TRegAcepcion* r = RegistroDeAcepcionParaCambiar(e, p, s);
  if (r == nullptr) return;
  r->MarcaAdjunto = static_cast<uint8_t>(nucleo);
  if (TNivelDeClausula* nivel = NivelActual(e)) nivel->MarcaDeNivel = r->Subcategoria > 6 ? 1 : 0;
  // A copy taken before the rules run, so the gender and number read below stay the noun's own
  // even if a rule writes into sense records.
  const TRegAcepcion nombre = *r;
  ConcordarEsperas(contexto, e, p, nombre, nucleo != 0);
  if (nucleo == 0) return;

  GuardarVerboSecundario(e, p);
  MarcarFuncionDeSustantivo(contexto, e, p, s);
  const int32_t tipo = ObtenerTipoSemanticoAcepcion(contexto, e, p, s);
  // A forced value replaces the sense's own, and 0 means nothing is forced. The waiting words
  // above were given the record's own values, not these.
  const uint8_t numero = e->NumeroForzado[p] != 0 ? e->NumeroForzado[p] : nombre.Numero;
  const uint8_t genero = e->GeneroForzado[p] != 0 ? e->GeneroForzado[p] : nombre.Genero;
  ConcordarAdjetivosPendientes(contexto, e, tipo);
  const int32_t nivel = NivelDeSujeto(e);
  // At level 0 the noun is recorded as the main one once the clause has a verb or a
  // nominalized-adjective flag is set. Level 1 keeps only the semantic type, and level 2 records
  // nothing here.
  if (nivel == 0 && (e->VerboDeClausula >= 0 || e->IndicadorAdjetivoSustantivado != 0 ||
                     e->IndicadorAdjetivoSustantivado3 != 0)) {
    e->TipoDeSustantivoPrincipal = tipo;
    e->GeneroDeSustantivoPrincipal = genero;
    e->NumeroDeSustantivoPrincipal = numero;
  } else if (nivel == 1) {
    e->TipoDeSujetoSubordinado = tipo;
  }
  const bool anteTimes = AdmiteLecturaAnteTimes(contexto, e, p, 'H');
  const bool complemento = !anteTimes && e->IndicadorComplementoDeClausula3 != 0;
  // In "ten percent of voters" the noun is word 3, "of" is word 2 and "percent" is word 1, so the
  // subject slot takes the type of "voters". The bound p > 2 is met exactly there.
  const bool partitivo = !anteTimes && !complemento && p > 2 &&
                         EsTextoInglesAcepcion(e, p - 1, e->AcepcionElegida[p - 1], "of") &&
                         EsPartitivo(e, p - 2);
  if (anteTimes || complemento || partitivo) {
    e->RanurasDeSujeto.TipoDeSujeto[nivel] = static_cast<uint8_t>(tipo);
  }
  if (!anteTimes && !complemento) MarcarOrdenLibre(contexto, e, p, s);

  if (e->VerboDeClausula >= 0 && e->IndicadorClausulaConAdjetivo6 == 0) {
    ReglaDeObjeto(contexto, e, p, s, numero);
  }
  const TNivelDeClausula* actual = NivelActual(e);
  // The level is looked up again after the object rule. In a frame of type 3 the next clause opens
  // at the word after the noun.
  if (actual != nullptr && actual->MarcoDeClausula.Tipo == 3) {
    AbrirClausulaEnPosicion(contexto, e, p + 1);
  }
}

}  // namespace parlino
