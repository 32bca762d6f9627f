/*
 * Decides whether a verb reading can carry a clause of a given pattern type, by running tests that
 * each refuse on their own. ComprobarVerboDeClausula works from the word, the reading and the data
 * in its structure; ValidarClausulaCandidata takes a clause node and reads type, word and reading
 * off it and its verb. Clitic codes steer much of both: 0 is none, 6 to 9 are los, la, lo, las.
 * The second also relies on the shared LecturaSeleccionada, which the category tests set, so the
 * order of its calls matters.
 */
#include "qtxpro/engine/spanish_english/parser/ClauseVerbChecks.h"

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/ClauseBuildingChecks.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRuleTests.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NounGroupRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingTests.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

namespace parlino {

namespace {

bool Entre(int32_t v, int32_t a, int32_t b) { return v >= a && v <= b; }
// Codes 6 to 9 are left out, so the "lo" of "lo dije" (8) does not count as the person told;
// neither does 0, no clitic.
bool EsObjetoOReflexivoPersonal(uint8_t k) { return Entre(k, 1, 5) || k == 11; }

// A verb with a clitic may head a que-clause when the clitic is the person
// told ("le dije que viniera") or the person asked ("le pido que venga");
// the second was refused, though English says both alike ("told him to",
// "asked him to").
bool ClausulaQueConCliticoPersonal(const TRegGlobalEsp* e, int32_t p, uint8_t r) {
  if (PideObjetoEInfinitivoConClitico(e, p, r)) return true;
  return EsVerboDeDecir(e, p, r) && EsObjetoOReflexivoPersonal(ObtenerCliticoDeLectura(e, p, r, 1));
}

// Valence of a "se" verb by its class byte and subcategory.
bool ValenciaAdmite(uint8_t rasgo, uint8_t sub, uint8_t t) {
  const bool frase = EsTipoDeClausulaConSujetoUObjeto(t);
  const bool simples = EsTipoDeClausula1a4o6o7o33(t);
  switch (rasgo) {
    case 0: return sub < 8 || !simples;
    case 8: return sub < 8 ? !frase : !simples;
    case 9:
    case 12: return sub < 8 && !frase;
    case 10:
    case 11:
      // Subcategory 5 is the one value below 8 that reaches the type test: 3 is refused outright,
      // while 5 and 9 are then judged by the type.
      if (sub < 8 && sub != 5) return false;
      return !(simples || EsTipoDeClausula10a12(t));
    default: return true;
  }
}

// The clause's noun phrase opens, inside its noun group and past an
// inserted noun, with a conjunction followed by a clause.
bool FraseNominalAbreConConjuncionYClausula(TNodoEsp* clausula) {
  // A missing phrase, group or first child gives false, so the caller then has no ground here to
  // refuse the clause.
  TNodoEsp* frase = BuscarFraseNominalDeClausula(clausula);
  const TNodoEsp* grupo = frase != nullptr ? BuscarGrupoNominalDeFrase(frase) : nullptr;
  const TNodoEsp* n = grupo != nullptr ? grupo->PrimerHijo : nullptr;
  if (n != nullptr && n->Tipo == nodo::kSustantivo && n->Insertado != 0) n = n->Siguiente;
  return n != nullptr && n->Tipo == nodo::kConjuncion && n->Siguiente != nullptr &&
         n->Siguiente->Tipo == nodo::kClausula;
}

}  // namespace

bool ComprobarVerboDeClausula(TRegGlobalEsp* e, int32_t p, uint8_t r, const TComprobacionDeVerbo& c) {
  const uint8_t t = c.TipoDeClausula;
  const uint8_t k1 = ObtenerCliticoDeLectura(e, p, r, 1);
  const uint8_t k2 = ObtenerCliticoDeLectura(e, p, r, 2);
  const bool reflexivo = EsVerboConCliticoReflexivo(e, p, r);
  // Asked for the verb of every type tried: the rarer questions are put
  // only when a test reaches them.
  const auto personal = [&] { return VerboTieneCliticoDeObjeto(e, p, r); };
  const auto simple = [&] { return EsVerboTerceraPersonaConCliticoSimple(e, p, r); };
  const auto se = [&] { return TieneSePronominalLectura(e, p, r); };
  const auto pronominal = [&] { return EsPronominalLectura(e, p, r); };
  const bool simples = EsTipoDeClausula1a4o6o7o33(t);
  const int32_t grupo = ObtenerGrupoDeTipoDeClausula(t);

  if (reflexivo && !EsTipoDeClausula10a12(t) && !EsTipoDeClausula27a32o35o37(t) && personal()) return false;
  if (c.ModoRelativo != 0 && Entre(k1, 6, 9)) return false;
  // Group 4 takes a verb with no clitic, with a reflexive one, or with the personal one tested
  // above.
  if (grupo == 4 && k1 != 0 && !reflexivo && !ClausulaQueConCliticoPersonal(e, p, r)) {
    return false;
  }
  // For these types a second clitic of 6 to 9 cannot stand beside a first one or a pronominal
  // reading: k1 = 3 with k2 = 8 is refused.
  if (Entre(k2, 6, 9) && simples && (k1 != 0 || pronominal())) return false;
  if (simples && Entre(k1, 6, 9) && !personal()) {
    // A first clitic of 6 to 9 is still allowed when the reading belongs to a multi-word
    // expression. The end passed is inclusive, hence the minus one: a start of 5 and a count of 3
    // give words 5 to 7.
    const int32_t desde = ObtenerValorEnteroDeLectura(e, p, r);
    const bool expresion = ObtenerLongitudDeExpresion(e, p, r) > 0 && EsTipoDeClausula1a4(t) &&
                           ObtenerSubcategoriaDeLectura(e, p, r) == 1 &&
                           ExpresionTerminaAntesDe(e, p, desde,
                                                   desde + ObtenerContadorDeLectura(e, p, r) - 1, r);
    if (!expresion) return false;
  }
  if (EsTipoDeClausula25a37(t)) {
    if (EsTipoDeClausula27a32o35o37(t)) {
      // These types need a clitic of some kind; a verb with neither a reflexive nor a first clitic
      // cannot head them.
      if (!reflexivo && k1 == 0) return false;
    } else {
      if (reflexivo && personal()) return false;
      if (!reflexivo && k1 != 0 && !se() && !simple() && ObtenerCliticosDeLectura(e, p, r) == 0) return false;
    }
    const bool permitir = EsPermitirAutorizarOSalir(e, p, r);
    // The match is required both ways: types 31 and 32 accept no other verbs, and these verbs
    // accept no other type of this range.
    if ((t == 31 || t == 32) != permitir) return false;
  } else if (grupo == 2) {
    if (Entre(k1, 6, 9) && !reflexivo && !se() && !simple()) {
      const uint8_t rasgo = ObtenerSegundoRasgoDeLectura(e, p, r);
      if (rasgo != 2 && rasgo != 7) return false;
    }
    if (reflexivo && k1 == 3 && Entre(k2, 6, 9)) return false;
  }
  // A type with an initial subject needs exactly one source for it, the flag or the running
  // subject; both or neither is refused. Other types refuse the flag but ignore the running
  // subject.
  if (c.IndicadorDeSujeto != 0) {
    if (!EsTipoDeClausulaConSujetoInicial(t) || c.Sujeto != nullptr) return false;
  } else if (EsTipoDeClausulaConSujetoInicial(t) && c.Sujeto == nullptr) {
    return false;
  }
  const bool relativaSinPalabra = c.ModoRelativo != 0 && c.PalabraRelativa == -1 && c.IndicadorRelativo == 0;
  if (!relativaSinPalabra && !reflexivo && grupo == 1 && c.IndicadorF == 0 && c.TiempoPedido != 9 &&
      EsTipoDeClausula5o8o9(t)) {
    const int32_t entero = ObtenerValorEnteroDeLectura(e, p, r);
    // A value from 0 to p - 1 skips these tests. With p = 4, a value of 2 skips them, while -1 and
    // 4 do not.
    if (entero < 0 || entero >= p) {
      const uint8_t rasgo = ObtenerSegundoRasgoDeLectura(e, p, r);
      const bool frase = EsTipoDeClausulaConSujetoUObjeto(t);
      // The outer condition has already excluded a relative clause without its word, so this is a
      // clause outside relative mode, and it needs a pronominal "se".
      if (c.IndicadorRelativo == 0 && c.PalabraRelativa == -1 && !se()) return false;
      if ((rasgo == 0 || rasgo == 8 || rasgo == 9) && frase) return false;
      if (rasgo == 15 && frase && !simples) return false;
    }
  }
  if (EsTipoDeClausula10a12(t) && k1 == 0 && c.IndicadorG == 0 && !pronominal() &&
      !TieneSeNoPronominalLectura(e, p, r)) {
    return false;
  }
  // The relative clause without a relative word, exempted from the block above, is held here to
  // the verbs of one test when its type is simple.
  if (relativaSinPalabra && EsTipoDeClausula1a4(t) && !EsVerboDeTransmision(e, p, r)) return false;
  return true;
}

bool ValidarClausulaCandidata(TArchivosDiccionario* contexto, TRegGlobalEsp* e, TNodoEsp* clausula,
                              uint8_t pasada) {
  TNodoEsp* v = BuscarVerboDeClausula(clausula);
  if (v == nullptr) return false;
  const uint8_t t = clausula->TipoDePatron;
  const int32_t p = v->PrimeraPalabra;
  const uint8_t r = v->LecturaElegida;
  const int32_t grupo = ObtenerGrupoDeTipoDeClausula(t);
  // Reflexive verbs are settled here and reach none of the tests below. The one refusal applies in
  // pass 1 only, so a later pass can still accept the same clause.
  if (EsVerboConCliticoReflexivo(e, p, r)) {
    return !(pasada == 1 && grupo == 2 && TieneIndicadorEspanolDeLectura(e, p, r, 6));
  }
  if (EsVerboTerceraPersonaConCliticoSimple(e, p, r)) {
    if (EsTipoDeClausula25a37(t)) {
      if (!EsTipoDeClausula27o28o35o37(t)) return true;
      TNodoEsp* sub = BuscarSubclausulaTipo13(e, clausula);
      // These types are built around their subordinate clause.
      if (sub == nullptr) return false;
      return !EsTipoDeClausula1a4o6o7o33(sub->TipoDePatron);
    }
    if (EsTipoDeClausula20a24(t)) {
      return ClausulaQueConCliticoPersonal(e, p, r);
    }
    return true;
  }
  if (!TieneSePronominalLectura(e, p, r)) {
    const bool k1 = ObtenerCliticoDeLectura(e, p, r, 1) != 0;
    // The verb's word read as a noun with an article mark.
    auto nominal = [&] {
      // The category test must come first: it leaves the noun reading in LecturaSeleccionada,
      // which the article test then reads.
      return k1 && PalabraPuedeSerCategoria(contexto, e, p, 'H', 0) &&
             TieneMarcaDeArticuloLectura(e, p, e->LecturaSeleccionada);
    };
    if (EsTipoDeClausulaConObjeto(t) && nominal() && FraseNominalAbreConConjuncionYClausula(clausula)) return false;
    // A noun group at the clause's start may be the better reading of its
    // words ("el vino blanco" rather than "el" + "vino" the verb).
    if (TNodoEsp* inicial = ReconocerGrupoConConcordancia(contexto, e, clausula->PrimeraPalabra, {})) {
      // The comparison needs the group's nodes, so its result is kept before they are freed, and
      // they are freed on both outcomes.
      const bool cede = PrefiereGrupoNominalAClausula(contexto, e, clausula, inicial);
      LiberarListaDeNodos(e, inicial);
      if (cede) return false;
    }
    // Asking nominal() again, after the group recognizer has run, puts the noun reading back in
    // LecturaSeleccionada for the semantic comparison below.
    if (nominal() && v->Siguiente != nullptr && v->Siguiente->PrimerHijo != nullptr &&
        v->Siguiente->PrimerHijo->Tipo == nodo::kFrasePreposicional) {
      TNodoEsp* frase = v->Siguiente->PrimerHijo;
      if (ClasificarFraseConDe(e, frase) == 1) return false;
      TNodoEsp* nucleo = BuscarNucleoDeFrasePreposicional(frase);
      // A "con" phrase whose nucleus suits the noun's semantic type is taken as belonging to that
      // noun, so the verb reading gives way. A verb that already has a reference word is exempt.
      if (v->PalabraReferencia < 0 && nucleo != nullptr && frase->PrimerHijo != nullptr &&
          LecturaTieneFormaEspanola(e, frase->PrimerHijo->PrimeraPalabra,
                                    frase->PrimerHijo->LecturaElegida, "con") &&
          TiposSemanticosCompatibles(ObtenerTipoSemanticoDeLectura(e, p, e->LecturaSeleccionada),
                                     ObtenerTipoSemanticoDeNodo(nucleo))) {
        return false;
      }
    }
    return true;
  }
  // In pass 1 a verb of class below 8 yields when the same word has a reading of class above 7.
  // Other passes skip this, so the lower reading can still be used.
  if (pasada == 1 && grupo == 2 && ObtenerSegundoRasgoDeLectura(e, p, r) < 8 &&
      !EsPronominalLectura(e, p, r)) {
    // The search selects a reading as it goes, so the caller's selection is saved and put back
    // before either outcome.
    const uint8_t guardada = e->LecturaSeleccionada;
    const bool alto = ElegirLecturaVerboRasgoMayorQue7(e, p);
    e->LecturaSeleccionada = guardada;
    if (alto) return false;
  }
  TNodoEsp* valente = v;
  if (EsTipoDeClausula25a37(t)) {
    // A "se" verb that governs a clause is judged by the verb of that
    // clause, and refused without one.
    TNodoEsp* sub = BuscarSubclausulaTipo13(e, clausula);
    if (ClausulaConSeEnVerboOInfinitivo(e, p, r, sub)) {
      valente = sub != nullptr ? BuscarVerboDeClausula(sub) : nullptr;
      if (valente == nullptr) return false;
    }
  }
  // Class and subcategory may come from the subordinate clause's verb, but the type stays that of
  // the outer clause. A class 9 verb of subcategory 3, for example, passes unless that type is one
  // with a subject or object phrase.
  return ValenciaAdmite(ObtenerSegundoRasgoDeLectura(e, valente->PrimeraPalabra, valente->LecturaElegida),
                        ObtenerSubcategoriaDeLectura(e, valente->PrimeraPalabra, valente->LecturaElegida),
                        t);
}

}  // namespace parlino
