/*
 * Decides which verb keeps a clitic when a governing verb G takes an infinitive V, and gives G its
 * English subject where it needs one. Each of the four handlers first builds a
 * TInfinitivaConClitico, which finds the nodes and already copies agreement from G to V, and stops
 * if V was not found. The three reflexive handlers then ask, in this order, whether V is
 * pronominal, whether the clause has pattern type 20 to 24, and whether there is a subject noun
 * phrase. The results are written into the tree and the readings, and clitics are cleared along
 * the way, so a second call on the same nodes would start from different values.
 */
#include "qtxpro/engine/spanish_english/transfer/InfinitiveClitics.h"

#include <array>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/EnglishVerbGroups.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/PersonalPronouns.h"
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_english/parser/ReadingAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingTests.h"
#include "qtxpro/engine/spanish_english/transfer/ClauseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/ClauseWordOrder.h"
#include "qtxpro/engine/spanish_english/transfer/Possessives.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

namespace parlino {

namespace {

// Pronoun codes for "he" and "it" as subjects. The same codes index the reflexive table below,
// where 3 gives "himself" and 8 "itself".
constexpr uint8_t kEl = 3;
constexpr uint8_t kEso = 8;

bool Entre(int32_t v, int32_t a, int32_t b) { return v >= a && v <= b; }

uint8_t Subcategoria(const TRegGlobalEsp* e, const TNodoEsp* n) {
  return ObtenerSubcategoriaDeLectura(e, n->PrimeraPalabra, n->LecturaElegida);
}

bool EsSer(const TRegGlobalEsp* e, const TNodoEsp* v) { return NodoTieneFormaEspanola(e, v, "ser"); }

// The node, what lies below it and the siblings after it say nothing.
void OcultarDesde(TNodoEsp* n) {
  // The loop covers the siblings and the recursion the children, so calling this on a first child
  // hides everything under its parent.
  for (; n != nullptr; n = n->Siguiente) {
    n->Oculto = 1;
    OcultarDesde(n->PrimerHijo);
  }
}

// "a" + one personal pronoun leaf of the verb's person.
bool EsAConPronombreDePersona(TRegGlobalEsp* e, const TNodoEsp* a, const TNodoEsp* pronombre,
                              uint8_t persona) {
  // The pronoun has to be the last sibling: with another word after it the phrase says more than
  // the clitic does and must stay visible.
  if (a == nullptr || pronombre == nullptr || a->Tipo != nodo::kPreposicion || !NodoTieneFormaEspanola(e, a, "a") ||
      pronombre->Tipo != nodo::kPronombre || pronombre->Siguiente != nullptr) {
    return false;
  }
  uint8_t p = 0;
  uint8_t genero = 0;
  int32_t tipo = 0;
  int32_t campo = 0;
  // Only the person is used; the other three results are required by the call and dropped.
  AnalizarPronombreDerivado(e, pronombre->PrimeraPalabra, pronombre->LecturaElegida, p, genero, tipo, campo);
  return p == persona;
}

// One call of a handler: the nodes the rules read, found once.
struct TInfinitivaConClitico {
  TRegGlobalEsp* e;
  TNodoEsp* clausula;
  TNodoEsp* g;  // governing verb
  TNodoEsp* a;  // "a"-phrase
  TNodoEsp* i;  // infinitive clause
  TNodoEsp* v = nullptr;  // its verb
  // The infinitive's object phrase as the rules treat it, nil if none. PpComoSujeto can move it
  // before G, where it becomes the subject.
  TNodoEsp* pp = nullptr;
  TNodoEsp* k = nullptr;  // first comparison node from I on

  TInfinitivaConClitico(TRegGlobalEsp* estado, TNodoEsp* c, TNodoEsp* gobernante, TNodoEsp* conA, TNodoEsp* inf)
      : e(estado), clausula(c), g(gobernante), a(conA), i(inf) {
    // On either early return V stays nil, Listo() is false and no node has been changed.
    if (i == nullptr || g == nullptr) return;
    v = BuscarVerboDeClausulaTipo13(e, i);
    if (v == nullptr) return;
    // The caller's "a"-phrase wins; the infinitive's own is looked for only without one.
    if (a == nullptr) a = BuscarComplementoConA(i);
    pp = BuscarFrasePronominalDeClausula(e, i);
    k = BuscarNodoTipo11(i);
    // V takes over G's agreement as soon as the object is built, even if the handler then changes
    // nothing else. Later tests read it, such as the possessive test of the simple handler, which
    // uses V's person.
    v->PersonaVerbo = g->PersonaVerbo;
    v->GeneroDeForma = g->GeneroDeForma;
    v->TipoDeSujetoEsperado = g->TipoDeSujetoEsperado;
  }
  bool Listo() const { return v != nullptr; }

  bool Pronominal() const { return EsVerboPronominal(e, v); }
  // The infinitive's word read with the governing verb's reading index.
  bool PronominalConLecturaDeG() const { return EsPronominalLectura(e, v->PrimeraPalabra, g->LecturaElegida); }

  void CliticoResuelto(const TNodoEsp* n) const {
    MarcarCliticoResueltoEnLectura(e, n->PrimeraPalabra, n->LecturaElegida, 1);
  }
  void SujetoResuelto(const TNodoEsp* n) const {
    MarcarSujetoResueltoEnLectura(e, n->PrimeraPalabra, n->LecturaElegida, 1);
  }
  static void QuitarCliticos(TNodoEsp* n) {
    n->CliticoPrimero = 0;
    n->CliticoSegundo = 0;
  }
  static void Desplazar(TNodoEsp* n) {
    // The first clitic is lost and the second moves up: (3, 1) becomes (1, 0).
    n->CliticoPrimero = n->CliticoSegundo;
    n->CliticoSegundo = 0;
  }
  void ObjetoAntecedenteAV() const {
    // V's antecedent is filled only when empty. G keeps its pointer, so both verbs may refer to
    // the same node afterwards.
    if (v->ObjetoAntecedente == nullptr) v->ObjetoAntecedente = g->ObjetoAntecedente;
  }
  void ContextoVerbalAV() const {
    // Unlike the antecedent, the context changes hands: G's pointer is cleared so that one verb
    // holds it. If V already has a context, both stay as they are.
    if (v->ContextoVerbal != nullptr) return;
    v->ContextoVerbal = g->ContextoVerbal;
    g->ContextoVerbal = nullptr;
  }
  // V's first clitic := c, its second cleared, G's object antecedent moved.
  void PrimerCliticoDeV(uint8_t c) const {
    v->CliticoPrimero = c;
    v->CliticoSegundo = 0;
    ObjetoAntecedenteAV();
  }

  void SujetoPropioCon(uint8_t codigo) const {
    g->SujetoPropio = 1;
    // The refined code goes only into G. A caller that later uses its own code for a possessive
    // still has the unrefined one, for example 3 where G was given 7.
    PonerPronombreSujetoDeNodo(e, g, RefinarPronombrePorComparacion(e, codigo, k, i->TipoDePatron));
  }
  void SujetoIt() const {
    g->SujetoPropio = 1;
    g->PronombreSujeto = kEso;
  }
  void PpComoSujeto() const {
    if (pp == nullptr) return;
    // The object phrase becomes a real subject in front of G, so G must not state a pronoun as
    // well, and its person has to follow the phrase: a phrase of person 6 makes G person 6.
    MoverNodoAntes(pp, g, clausula);
    g->SujetoPropio = 0;
    g->PersonaVerbo = ObtenerPersonaDeNodo(pp);
    SujetoResuelto(g);
  }
  bool CampoMarcadoYDeterminada(uint8_t codigo) const {
    // The test for a nil phrase comes first, so a true result also guarantees that there is a
    // phrase to put the possessive in.
    return pp != nullptr && TieneNombreConCampoMarcado(e, pp) &&
           EsFraseDeterminadaCompatible(e, pp, PersonaVerbalDePronombre(codigo), false);
  }
  // The clitic that names the infinitive's object: a possessor in a body
  // part ("my hands"), else a reflexive pronoun after the object.
  void ObjetoDePp(uint8_t codigo, uint8_t posesivo, bool plural, uint8_t reflexivo) const {
    // The possessive is chosen even beside an "a"-phrase. The other two outcomes need that phrase
    // to be absent; with it, and without a suitable noun, nothing is written.
    if (CampoMarcadoYDeterminada(codigo)) {
      PonerPosesivo(e, pp, posesivo, plural, nullptr);
    } else if (pp != nullptr && a == nullptr) {
      PonerTextoDespuesEnUltimaHoja(e, pp, TextoReflexivoIngles(reflexivo), 2);
    } else if (pp == nullptr && a == nullptr) {
      CliticoResuelto(v);
    }
  }
  // The subject's pronoun code stands for a third person.
  uint8_t PersonaConIngles(uint8_t persona, TNodoEsp* s) const {
    // Code 3 alone does not tell "himself" from "herself" or "itself", so the noun phrase is asked
    // for its English code. Other persons pass through unchanged.
    return persona == kEl && s != nullptr ? ObtenerPronombreInglesDeNodo(e, s) : persona;
  }
  uint8_t GobernadaPorPreposicion() const {
    return ObtenerRasgoDeSubcategoriaDeLectura(e, g->PrimeraPalabra, g->LecturaElegida);
  }
  bool TieneIndicador5() const { return TieneIndicadorEspanolDeLectura(e, g->PrimeraPalabra, g->LecturaElegida, 5); }
  bool Permitir() const { return EsPermitirAutorizarOSalir(e, g->PrimeraPalabra, g->LecturaElegida); }

  // A clause of pattern type 20 to 24: "it" for G without a subject; the
  // clitic (G's, or with `deV` the infinitive's) is dropped.
  void SujetoItSinSujeto(const TNodoEsp* s, bool deV) const {
    if (s == nullptr) {
      SujetoIt();
      SujetoResuelto(g);
    }
    (deV ? v : g)->CliticoPrimero = 0;
  }
  // A subject and no object: the clitic is the infinitive's own, settled.
  void SinObjetoConSujeto(bool deV) const {
    (deV ? v : g)->CliticoPrimero = 0;
    // The shift comes after the first clitic was cleared. If that was V's own, V ends with none,
    // since the caller found no second one; if it was G's, V's own second clitic moves up to first
    // place.
    if (!PronominalConLecturaDeG()) {
      Desplazar(v);
      ObjetoAntecedenteAV();
    }
    CliticoResuelto(v);
  }
  // G states its own subject k; the clitic (G's, or with `deV` the
  // infinitive's own) goes to the infinitive as its second clitic says, and
  // a body part of the object takes k as its possessor.
  void SujetoPropioYObjeto(uint8_t k, uint8_t segundo, bool deV) const {
    SujetoPropioCon(k);
    // With neither an object nor a second clitic there is nothing to hand over: the reflexive is
    // dropped, and only a verb that is not pronominal is shifted and marked as settled.
    if (pp == nullptr && segundo == 0) {
      (deV ? v : g)->CliticoPrimero = 0;
      if (!Pronominal()) {
        Desplazar(v);
        CliticoResuelto(v);
      }
      return;
    }
    PrimerCliticoDeV(segundo);
    if (deV) QuitarCliticos(v);
    QuitarCliticos(g);
    if (CampoMarcadoYDeterminada(k)) {
      PonerPosesivo(e, pp, k, false, nullptr);
    } else if (pp == nullptr && a == nullptr && !Pronominal()) {
      CliticoResuelto(v);
    }
  }
};

}  // namespace

const char* TextoReflexivoIngles(uint8_t codigo) {
  // The position is the pronoun code, so the entries cannot be reordered. Codes 6 and 9 both give
  // "themselves"; 0 and anything from 10 up give the empty text.
  static constexpr std::array<const char*, 10> kReflexivos = {
      "", "myself", "yourself", "himself", "ourselves", "yourselves", "themselves", "herself", "itself", "themselves"};
  return codigo < kReflexivos.size() ? kReflexivos[codigo] : "";
}

uint8_t RefinarPronombrePorComparacion(const TRegGlobalEsp* e, uint8_t codigo, const TNodoEsp* comparacion,
                                       int32_t tipoDePatron) {
  // Codes other than 3 return before the comparison node is read, so a 6 stays 6 whatever the
  // adjective says.
  if (codigo != kEl || comparacion == nullptr || !Entre(tipoDePatron, 16, 19)) return codigo;
  const TNodoEsp* adj = PrimeroDeTipo(comparacion->PrimerHijo, nodo::kAdjetivo);
  if (adj == nullptr) return codigo;
  const int32_t w = adj->PrimeraPalabra;
  const uint8_t r = adj->LecturaElegida;
  // The restriction is tested before the gender: a feminine adjective that fails it gives 8, "it",
  // and only one that passes can give 7, "she".
  if (!CumpleRestriccionDeSujeto(3, ObtenerPrimerRasgoDeLectura(e, w, r), ObtenerGeneroDeLectura(e, w, r),
                                 ObtenerSubcategoriaDeLectura(e, w, r))) {
    return kEso;
  }
  return ObtenerGeneroDeFormaDeLectura(e, w, r) == 2 ? 7 : kEl;
}

bool EsVerboPronominal(const TRegGlobalEsp* e, const TNodoEsp* v) {
  if (v == nullptr) return false;
  const TLecturaEsp* l = LecturaDePalabra(e, v->PrimeraPalabra, v->LecturaElegida);
  // A verb expression whose headword is pronominal ("darse cuenta de") owns
  // the "se" its verb was read with, whatever the plain verb's record says.
  return l != nullptr && (l->EsPronominal != 0 || (l->LongitudDeExpresion > 0 && l->FormaEspanola.Data != nullptr &&
                                                   EsEncabezadoPronominal(l->FormaEspanola.Data)));
}

void OcultarDuplicadoConA(TRegGlobalEsp* e, TNodoEsp* verbo, TNodoEsp* n) {
  if (verbo == nullptr || n == nullptr) return;
  const uint8_t persona = verbo->PersonaVerbo;
  if (n->Tipo == nodo::kGrupoDeComplementos) {
    // A group may hold several "a"-phrases and each is judged alone. With a verb of person 3, one
    // whose pronoun has person 3 is hidden, while one with person 1 stays.
    for (TNodoEsp* f = n->PrimerHijo; f != nullptr; f = f->Siguiente) {
      TNodoEsp* a = f->PrimerHijo;
      if (f->Tipo == nodo::kFrasePreposicional && a != nullptr && EsAConPronombreDePersona(e, a, a->Siguiente, persona)) {
        OcultarDesde(a);
      }
    }
    return;
  }
  if (n->Tipo != nodo::kAConFraseNominal) return;
  TNodoEsp* a = n->PrimerHijo;
  // The preposition may be a direct child or sit one level down in a prepositional phrase; both
  // shapes are accepted.
  if (a != nullptr && a->Tipo == nodo::kFrasePreposicional) a = a->PrimerHijo;
  if (a != nullptr && EsAConPronombreDePersona(e, a, a->Siguiente, persona)) {
    a->Oculto = 1;
    a->Siguiente->Oculto = 1;
  }
}

void TransferirInfinitivaConCliticoReflexivo(TRegGlobalEsp* e, TNodoEsp* clausula, TNodoEsp* s, TNodoEsp* conA,
                                             TNodoEsp* infinitiva, TNodoEsp* g) {
  TInfinitivaConClitico h(e, clausula, g, conA, infinitiva);
  if (!h.Listo()) return;
  TNodoEsp* v = h.v;
  // Read before the helpers clear G's clitics; the later branches depend on this saved value.
  const uint8_t g2 = g->CliticoSegundo;
  uint8_t k = 0;
  if (!h.Pronominal() && EsVerboPronominal(e, g) && g->CliticoPrimero == 0 && g2 == 0) {
    // "me alegro de verte": the governing verb's clitic was its own "se",
    // so none climbed from the infinitive, whose clitics stay its own.
    if (s == nullptr) {
      uint8_t personal = 0;
      h.SujetoPropioCon(ElegirPronombreDeTerceraPersona(e, g, g, personal));
      if (personal != 0) g->SujetoUno = 1;
    }
    return;
  }
  if (h.Pronominal()) {
    // Only a G that takes a reflexive clitic hands over its second clitic and its verbal context;
    // otherwise both remain on G.
    if (EsVerboConCliticoReflexivo(e, g->PrimeraPalabra, g->LecturaElegida)) {
      v->CliticoPrimero = g2;
      h.ContextoVerbalAV();
      h.QuitarCliticos(g);
    }
    // A noun phrase already serves as the subject. Without one, G's person becomes the pronoun
    // code and control goes on to the last call of the function.
    if (s != nullptr) return;
    k = g->PersonaVerbo;
  } else if (Entre(infinitiva->TipoDePatron, 20, 24)) {
    h.SujetoItSinSujeto(s, false);
    return;
  } else if (s != nullptr) {
    if (h.pp == nullptr && g2 == 0) {
      h.SinObjetoConSujeto(false);
      return;
    }
    // The saved second clitic must reach V before G is cleared, and the object is dealt with last,
    // once both verbs have their final clitics.
    h.PrimerCliticoDeV(g2);
    h.QuitarCliticos(g);
    const uint8_t p = ObtenerPersonaDeNodo(s);
    const uint8_t ingles = ObtenerPronombreInglesDeNodo(e, s);
    h.ObjetoDePp(p, ingles, ObtenerCliticosDeLectura(e, g->PrimeraPalabra, g->LecturaElegida) != 0,
                 h.PersonaConIngles(p, s));
    return;
  } else {
    uint8_t personal = 0;
    k = ElegirPronombreDeTerceraPersona(e, g, g, personal);
    // G can be impersonal only if all of these hold: no object noun that takes a possessive, no
    // comparison node unless V is "ser", no second clitic, and person 3. A G of person 1 fails
    // here and gets its own pronoun as subject.
    if (!h.CampoMarcadoYDeterminada(k) && (h.k == nullptr || EsSer(e, v)) && g2 == 0 && g->PersonaVerbo == 3) {
      const bool regida = Subcategoria(e, v) >= 8 && h.GobernadaPorPreposicion() != 0 && !h.TieneIndicador5() &&
                          !h.Permitir();
      // Three outcomes. A comparison node, or no object together with "ser" or a governed verb,
      // gives "it" with SujetoUno set. Otherwise "it" is marked as settled when there is no object
      // or G's reading rules out the move. What remains is an object with a governing feature, no
      // indicator 5 and no verb of the Permitir kind: that object becomes the subject.
      if (h.k != nullptr || (h.pp == nullptr && (EsSer(e, v) || regida))) {
        h.SujetoIt();
        g->SujetoUno = 1;
      } else if (h.pp == nullptr || h.GobernadaPorPreposicion() == 0 || h.TieneIndicador5() || h.Permitir()) {
        h.SujetoIt();
        h.SujetoResuelto(g);
      } else {
        h.PpComoSujeto();
      }
      // In all three outcomes the subject now says what the reflexive said, so G's clitic must not
      // be translated again.
      g->CliticoPrimero = 0;
      return;
    }
    if (personal != 0) g->SujetoUno = 1;
  }
  // Reached by a pronominal V without a noun phrase and by a G that failed the impersonal test; in
  // both, k is the code of G's subject.
  h.SujetoPropioYObjeto(k, g2, false);
}

void TransferirInfinitivaConCliticoPropio(TRegGlobalEsp* e, TNodoEsp* clausula, TNodoEsp* s, TNodoEsp* conA,
                                          TNodoEsp* infinitiva, TNodoEsp* g) {
  TInfinitivaConClitico h(e, clausula, g, conA, infinitiva);
  if (!h.Listo()) return;
  TNodoEsp* v = h.v;
  // Here the second clitic comes from V, where the reflexive handler reads G's. It is saved
  // because the branches below overwrite V's clitics.
  const uint8_t i2 = v->CliticoSegundo;
  uint8_t k = 0;
  if (h.Pronominal()) {
    // The clitic is the infinitive's own: G keeps whatever it carries.
    if (EsVerboConCliticoReflexivo(e, g->PrimeraPalabra, g->LecturaElegida)) {
      v->CliticoPrimero = i2;
      h.ContextoVerbalAV();
    }
    if (s != nullptr) return;
    k = g->PersonaVerbo;
  } else if (Entre(infinitiva->TipoDePatron, 20, 24)) {
    h.SujetoItSinSujeto(s, true);
    return;
  } else if (s != nullptr) {
    if (h.pp == nullptr && i2 == 0) {
      h.SinObjetoConSujeto(true);
      return;
    }
    h.PrimerCliticoDeV(i2);
    h.QuitarCliticos(v);
    h.QuitarCliticos(g);
    const uint8_t p = ObtenerPersonaDeNodo(s);
    h.ObjetoDePp(p, ObtenerPronombreInglesDeNodo(e, s), false, h.PersonaConIngles(p, s));
    return;
  } else {
    uint8_t personal = 0;
    k = ElegirPronombreDeTerceraPersona(e, g, g, personal);
    if (!h.CampoMarcadoYDeterminada(k) && (h.k == nullptr || EsSer(e, v)) && i2 == 0 && g->PersonaVerbo == 3) {
      // The choice is simpler than in the reflexive handler: an object without a comparison node
      // becomes the subject with no look at G's preposition. With neither of them, a V that is not
      // "ser" and has a subcategory below 8 gives a settled "it"; the remaining cases give "it"
      // with SujetoUno set.
      if (h.k == nullptr && h.pp != nullptr) {
        h.PpComoSujeto();
      } else if (h.k == nullptr && !EsSer(e, v) && Subcategoria(e, v) < 8) {
        h.SujetoIt();
        h.SujetoResuelto(g);
      } else {
        h.SujetoIt();
        g->SujetoUno = 1;
      }
      // The clitic dropped is V's, since in this handler it was attached to the infinitive.
      v->CliticoPrimero = 0;
      return;
    }
    if (personal != 0) g->SujetoUno = 1;
  }
  h.SujetoPropioYObjeto(k, i2, true);
}

void TransferirInfinitivaConCliticoDelSujeto(TRegGlobalEsp* e, TNodoEsp* clausula, TNodoEsp* g, TNodoEsp* conA,
                                             TNodoEsp* infinitiva) {
  TInfinitivaConClitico h(e, clausula, g, conA, infinitiva);
  if (!h.Listo()) return;
  TNodoEsp* v = h.v;
  // The subject is looked up here and not passed in; a nil clause counts as having no noun phrase.
  TNodoEsp* s = clausula != nullptr ? BuscarFraseNominalDeClausula(clausula) : nullptr;
  // G takes its own subject; the clitic belongs to the infinitive.
  auto propio = [&](uint8_t k) {
    h.SujetoPropioCon(k);
    // The shift has to precede the tests below: from here on CliticoPrimero holds the former
    // second clitic, so the settled mark is set only if there was one.
    h.Desplazar(v);
    if (h.pp != nullptr) {
      // A marked noun is enough for the possessive here; the phrase is not checked for agreement
      // with the person, as CampoMarcadoYDeterminada would do.
      if (TieneNombreConCampoMarcado(e, h.pp)) {
        PonerPosesivo(e, h.pp, k, false, nullptr);
      } else if (!h.Pronominal() && h.a == nullptr) {
        PonerTextoDespuesEnUltimaHoja(e, h.pp, TextoReflexivoIngles(k), 2);
      }
    } else if (v->CliticoPrimero != 0 && !h.Pronominal()) {
      h.CliticoResuelto(v);
    }
  };
  if (h.Pronominal()) {
    if (s != nullptr) return;
    // The first clitic is copied to second place so that the shift inside propio gives it back:
    // (2, 0) becomes (2, 2) and then (2, 0). Without the copy a pronominal verb would lose its own
    // clitic.
    v->CliticoSegundo = v->CliticoPrimero;
    propio(g->PersonaVerbo);
    return;
  }
  if (Entre(infinitiva->TipoDePatron, 20, 24)) {
    if (s == nullptr) {
      h.SujetoIt();
      h.SujetoResuelto(g);
    }
    v->CliticoPrimero = 0;
    return;
  }
  if (s != nullptr) {
    // With an object or a second clitic the reflexive is taken off by the shift and said on the
    // object instead; with neither it is just marked as settled and removed.
    if (h.pp != nullptr || v->CliticoSegundo != 0) {
      h.Desplazar(v);
      const uint8_t p = ObtenerPersonaDeNodo(s);
      h.ObjetoDePp(p, ObtenerPronombreInglesDeNodo(e, s), false, h.PersonaConIngles(p, s));
    } else {
      h.CliticoResuelto(v);
      v->CliticoPrimero = 0;
    }
    return;
  }
  uint8_t personal = 0;
  const uint8_t k = ElegirPronombreDeTerceraPersona(e, g, g, personal);
  // One of these conditions is enough to give G its own pronoun. Past this test G has person 3,
  // there is no second clitic, and a comparison node can exist only beside "ser".
  if (h.CampoMarcadoYDeterminada(k) || (h.k != nullptr && !EsSer(e, v)) || v->CliticoSegundo != 0 ||
      g->PersonaVerbo != 3) {
    if (personal != 0) g->SujetoUno = 1;
    propio(k);
  } else if (h.pp != nullptr) {
    // The object is preferred as subject; "it" is used only when there is none. V's clitic goes in
    // both cases.
    h.PpComoSujeto();
    v->CliticoPrimero = 0;
  } else {
    h.SujetoIt();
    h.SujetoResuelto(g);
    v->CliticoPrimero = 0;
  }
}

void TransferirInfinitivaConCliticoSimple(TRegGlobalEsp* e, TNodoEsp* clausula, TNodoEsp* g, TNodoEsp* conA,
                                          TNodoEsp* infinitiva) {
  TInfinitivaConClitico h(e, clausula, g, conA, infinitiva);
  if (!h.Listo()) return;
  TNodoEsp* v = h.v;
  // In this function the local a is a clitic code, while h.a is the "a"-phrase. Both codes are
  // taken from G before it is cleared.
  uint8_t a = g->CliticoPrimero;
  uint8_t c = g->CliticoSegundo;
  // If G carries none, the clitics come from the dictionary reading of V's word, not from V's
  // node. A first code of 0 ends the work, even if there is a second.
  if (a == 0 && c == 0) {
    a = ObtenerCliticoDeLectura(e, v->PrimeraPalabra, v->LecturaElegida, 1);
    c = ObtenerCliticoDeLectura(e, v->PrimeraPalabra, v->LecturaElegida, 2);
  }
  if (a == 0) return;
  auto cliticosDeV = [&] {
    v->CliticoPrimero = a;
    v->CliticoSegundo = c;
  };
  auto aTrasV = [&](bool objeto) {
    // The phrase is prepared while still in its old place and then moved right behind V. The
    // callers make sure that it exists.
    if (objeto) PrepararObjetoConA(e, h.a);
    MoverNodoDespues(h.a, v, clausula);
  };
  // Below subcategory 8 both verbs are cleared first, and the clitics return to V only in the
  // branches where nothing else expresses them.
  if (Subcategoria(e, v) < 8) {
    h.QuitarCliticos(g);
    h.QuitarCliticos(v);
    if (h.pp != nullptr) {
      // With indicator 4 and an object that agrees with V's person, the clitic turns into the
      // possessor of that object and is not written on the verb.
      if (TieneIndicadorEspanolDeLectura(e, v->PrimeraPalabra, v->LecturaElegida, 4) &&
          EsFraseDeterminadaCompatible(e, h.pp, v->PersonaVerbo, false)) {
        PonerPosesivo(e, h.pp, a, false, h.a);
      } else if (h.a != nullptr) {
        aTrasV(true);
      } else {
        cliticosDeV();
        // Set only when V keeps the clitics next to an object phrase, so that both still have to
        // be placed.
        v->CliticoPendiente = 1;
      }
    } else if (h.a != nullptr) {
      aTrasV(true);
    } else {
      cliticosDeV();
    }
  } else {
    // From subcategory 8 up only G is cleared. If an "a"-phrase is moved behind V, whatever
    // clitics V's node had remain there.
    h.QuitarCliticos(g);
    if (h.a != nullptr) {
      aTrasV(false);
    } else {
      cliticosDeV();
    }
  }
  // The context follows the clitic in every branch that gets this far, but one that V already has
  // is not replaced.
  if (v->ContextoVerbal == nullptr) {
    v->ContextoVerbal = g->ContextoVerbal;
    g->ContextoVerbal = nullptr;
  }
}

}  // namespace parlino
