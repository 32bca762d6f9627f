/*
 * Answers yes-or-no questions about verb readings and clause nodes, and locates nodes inside
 * clauses. The reading tests fetch a reading by word and index and compare its person, tense and
 * clitic codes; when there is no such reading the answer is no. The tests on an infinitive clause
 * first find its verb node with BuscarVerboDeClausulaTipo13, then return to the readings through
 * that node's first word and chosen reading. The finders share one child walk, which can also look
 * one level into complement groups.
 */
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"

#include <cstdint>
#include <cstring>

#include "common/MiTira.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingTests.h"
#include "qtxpro/engine/spanish_english/transfer/RelativeClauseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {

// Persons 3 and 6 both count as third person throughout these tests.
bool EsTerceraPersona(uint8_t persona) { return persona == 3 || persona == 6; }

// One clitic standing alone: a second clitic or a pair code rules it out. Code 6 is not in the
// accepted set, so 5 passes and 6 fails.
bool EsCliticoSimple(uint8_t c1, uint8_t c2, uint8_t par) {
  return ((c1 >= 1 && c1 <= 5) || c1 == 9 || c1 == 11) && c2 == 0 && par == 0;
}

// Keeps only the yes-or-no answer; the value the query hands back is not needed here.
bool SegundoCliticoReflexivo(TRegGlobalEsp* e, int32_t w, int32_t r) {
  int32_t valor = 0;
  return ObtenerSegundoCliticoSiReflexivo(e, w, r, valor);
}

bool InglesNoEsReflexivo(const TLecturaEsp& l) {
  return l.SegundoRasgoDeTraduccion != 6 && l.SegundoRasgoDeTraduccion != 7;
}

// The first child that passes the test, and with `enGrupos` also one inside
// a complement-group child, in child order.
template <typename F>
TNodoEsp* PrimerHijoQue(TNodoEsp* nodo, bool enGrupos, F cumple) {
  // Accepting null lets finders be nested without a test in between.
  if (nodo == nullptr) return nullptr;
  for (TNodoEsp* h = nodo->PrimerHijo; h != nullptr; h = h->Siguiente) {
    // The child itself is tested before its contents, so a match inside an early group comes ahead
    // of a direct child that follows the group. Groups are entered one level deep only.
    if (cumple(h)) return h;
    if (enGrupos && h->Tipo == nodo::kGrupoDeComplementos) {
      for (TNodoEsp* n = h->PrimerHijo; n != nullptr; n = n->Siguiente) {
        if (cumple(n)) return n;
      }
    }
  }
  return nullptr;
}

TNodoEsp* PrimerHijoDeTipo(TNodoEsp* nodo, uint8_t tipo, bool enGrupos) {
  return PrimerHijoQue(nodo, enGrupos, [tipo](const TNodoEsp* n) { return n->Tipo == tipo; });
}

// The first pronoun phrase of the clause (children, and the children of
// complement groups) that `f` accepts.
template <typename F>
TNodoEsp* RecorrerFrasesPronominales(TNodoEsp* clausula, F f) {
  return PrimerHijoQue(clausula, true,
                       [&](TNodoEsp* n) { return n->Tipo == nodo::kFrasePronominal && f(n); });
}

}  // namespace

bool EsVerboTerceraPersonaConCliticoSimple(const TRegGlobalEsp* e, int32_t w, int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, w, r);
  if (l == nullptr) return false;
  // The last condition lets a reading with English code 6 or 7 through when its Spanish second
  // byte is 2 or 7.
  return EsTerceraPersona(l->Persona) && l->TiempoVerbal != 9 &&
         EsCliticoSimple(l->Clitico1, l->Clitico2, l->Cliticos) && l->SePronominal == 0 &&
         l->SeNoPronominal == 0 && l->EsPronominal == 0 &&
         (InglesNoEsReflexivo(*l) || l->SegundoRasgo == 2 || l->SegundoRasgo == 7);
}

// Collects the signs of a reflexive clitic first, then applies the exclusions. Person 1 with first
// clitic 1 and no pair passes; person 3 with clitic 3 alone, no se flag and no pronominal headword
// does not.
bool EsVerboConCliticoReflexivo(TRegGlobalEsp* e, int32_t w, int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, w, r);
  if (l == nullptr) return false;
  const uint8_t c1 = l->Clitico1;
  const uint8_t c2 = l->Clitico2;
  // A clitic of the verb's own person is its reflexive only where the two
  // share a form: "me", "te", "nos", "os". The third persons' reflexive is
  // "se" (code 3 with the se flag); "los" (6) beside a plural verb is always
  // someone else ("todos los odian": "they all hate them").
  const bool reflexivo =
      l->EsPronominal != 0 || (l->SeNoPronominal != 0 && c1 == 3) ||
      (c1 != 0 && c1 != 6 && c1 == l->Persona && !(c1 == 3 && c2 == 0)) ||
      (l->Persona == 6 && (c1 == 3 || c2 != 0) && InglesNoEsReflexivo(*l));
  if (!reflexivo || l->TiempoVerbal == 9 || l->SePronominal != 0) return false;
  // A clitic pair is refused outright for person 3; for other persons the second clitic has to be
  // the reflexive one.
  return l->Cliticos == 0 || (l->Persona != 3 && SegundoCliticoReflexivo(e, w, r));
}

// A single clitic of another person counts only on a pronominal reading. Otherwise a second clitic
// is required: first clitic 1 with no second one gives false when the reading is not pronominal.
bool VerboTieneCliticoDeObjeto(TRegGlobalEsp* e, int32_t w, int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, w, r);
  if (l == nullptr) return false;
  const uint8_t c1 = l->Clitico1;
  const bool deOtraPersona = c1 != 0 && c1 != 3 && c1 != 11;
  if (l->EsPronominal != 0 && deOtraPersona && !SegundoCliticoReflexivo(e, w, r)) return true;
  // With the non-pronominal se flag, the second clitic is enough and is not tested for being
  // reflexive.
  if (l->SeNoPronominal != 0 && l->Clitico2 != 0 && deOtraPersona) return true;
  return deOtraPersona && l->Clitico2 != 0 && !SegundoCliticoReflexivo(e, w, r);
}

bool VerboAdmiteInfinitivoConSe(TRegGlobalEsp* e, int32_t w, int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, w, r);
  if (l == nullptr || LecturaTieneFormaEspanola(e, w, static_cast<uint8_t>(r), "permitir")) {
    return false;
  }
  const uint8_t b = l->SegundoRasgo;
  // From subcategory 8 upwards the meaning of the second byte changes: 7 is refused below 8 but
  // accepted from there on, while 8 and 12 become conditional.
  if (l->Subcategoria < 8) return b != 7 && b != 8 && b != 12;
  if (b == 8 || b == 10 || b == 12) {
    return !TieneIndicadorEspanolDeLectura(e, w, r, 5) &&
           !LecturaTieneFormaEspanola(e, w, static_cast<uint8_t>(r), "salir");
  }
  return true;
}

// A null subclause, or one of another kind, yields no verb node and so false. The person and the
// permission are tested on the outer verb, the se on the infinitive.
bool InfinitivoConSeDeVerboTerceraPersona(TRegGlobalEsp* e, int32_t w, int32_t r,
                                          TNodoEsp* subclausula) {
  const TNodoEsp* v = BuscarVerboDeClausulaTipo13(e, subclausula);
  return v != nullptr && EsTerceraPersona(ObtenerPersonaDeLectura(e, w, r)) &&
         VerboAdmiteInfinitivoConSe(e, w, r) &&
         TieneSePronominalLectura(e, v->PrimeraPalabra, v->LecturaElegida);
}

// Either verb may carry the se, but the outer verb must admit the construction in both cases.
bool ClausulaConSeEnVerboOInfinitivo(TRegGlobalEsp* e, int32_t w, int32_t r,
                                     TNodoEsp* subclausula) {
  return (TieneSePronominalLectura(e, w, r) && VerboAdmiteInfinitivoConSe(e, w, r)) ||
         InfinitivoConSeDeVerboTerceraPersona(e, w, r, subclausula);
}

bool EsVerboDeComplementoConPreposicion(TRegGlobalEsp* e, int32_t palabra, int32_t lectura,
                                        int32_t codigo) {
  const TLecturaEsp* l = LecturaDePalabra(e, palabra, lectura);
  if (l == nullptr) return false;
  // Asked with an attribute, the attribute alone decides.
  if (codigo != 0) return l->RasgoDeSubcategoria == codigo;
  const char* forma = TextoDe(l->FormaEspanola);
  // The form is measured once; every ending opens with a blank, so a form
  // without one there is passed without the comparison.
  const std::size_t n = std::strlen(forma);
  auto termina = [&](const char* fin) {
    // The form must be longer than the ending, so an ending alone does not count. For "pensar en",
    // n is 9 and k is 3; the character at 6 is the blank, and the comparison starts there.
    const std::size_t k = std::strlen(fin);
    return n > k && forma[n - k] == ' ' && CompararConApostrofos(forma + n - k, fin) == 0;
  };
  return TieneIndicadorEspanolDeLectura(e, palabra, lectura, 5) ||
         EsPermitirAutorizarOSalir(e, palabra, lectura) ||
         (l->SegundoRasgo == 14 && l->SePronominal != 0) || termina(" a") || termina(" de") ||
         termina(" en") || termina(" para") || termina(" que");
}

bool VerboConCliticoPuedeSerNombre(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t w,
                                   int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, w, r);
  if (l == nullptr || l->Clitico1 == 0) return false;
  // The article mark is read from the state's selected reading, not from r, and only after the
  // category test has succeeded. Keep the two calls in this order.
  return PalabraPuedeSerCategoria(contexto, e, w, 'H', 0) &&
         TieneMarcaDeArticuloLectura(e, w, e->LecturaSeleccionada);
}

bool EsCliticoDeInfinitivoDelSujeto(TRegGlobalEsp* e, TNodoEsp* verbo, TNodoEsp* clausula) {
  const TNodoEsp* inf = BuscarVerboDeClausulaTipo13(e, clausula);
  if (inf == nullptr || verbo == nullptr || verbo->CliticoPrimero != 0) return false;
  const int32_t w = inf->PrimeraPalabra;
  const int32_t r = inf->LecturaElegida;
  const uint8_t c = inf->CliticoPrimero;
  // Clitic 3 needs the pronominal se, because sharing the third person with the verb does not show
  // that both mean the same one. Another clitic counts when it equals the verb's person, such as 1
  // with person 1; a pronominal infinitive counts with any clitic.
  return (TieneSePronominalLectura(e, w, r) && c == 3) ||
         (c != 0 && c != 3 && c != 6 && c == verbo->PersonaVerbo) || EsPronominalLectura(e, w, r);
}

bool InfinitivoTieneDosCliticos(TRegGlobalEsp* e, TNodoEsp* verbo, TNodoEsp* clausula) {
  const TNodoEsp* inf = BuscarVerboDeClausulaTipo13(e, clausula);
  if (inf == nullptr || verbo == nullptr) return false;
  // The tense is taken from the outer verb, the pair code from the infinitive.
  return ObtenerTiempoVerbalDeLectura(e, verbo->PrimeraPalabra, verbo->LecturaElegida) != 9 &&
         ObtenerCliticosDeLectura(e, inf->PrimeraPalabra, inf->LecturaElegida) != 0;
}

bool EsCliticoDeVerboEnInfinitivo(TRegGlobalEsp* e, TNodoEsp* verbo, TNodoEsp* clausula) {
  const TNodoEsp* inf = BuscarVerboDeClausulaTipo13(e, clausula);
  if (inf == nullptr || verbo == nullptr) return false;
  const int32_t vw = verbo->PrimeraPalabra;
  const int32_t vr = verbo->LecturaElegida;
  const TLecturaEsp* l = LecturaDePalabra(e, inf->PrimeraPalabra, inf->LecturaElegida);
  if (l == nullptr || !EsTerceraPersona(ObtenerPersonaDeLectura(e, vw, vr)) ||
      ObtenerTiempoVerbalDeLectura(e, vw, vr) == 9) {
    return false;
  }
  uint8_t par = ObtenerCliticosDeLectura(e, vw, vr);
  // The outer verb's pair code takes precedence; with 0 or 255 there, the infinitive's own code is
  // used. A pair on either that ends up here makes the simple-clitic test fail.
  if (par == 0 || par == 255) par = l->Cliticos;
  return EsCliticoSimple(l->Clitico1, l->Clitico2, par) && l->SePronominal == 0 &&
         l->SeNoPronominal == 0 && l->EsPronominal == 0 && InglesNoEsReflexivo(*l);
}

bool VerboAdmiteSujetoAbstracto(TRegGlobalEsp* e, TNodoEsp* sujeto, TNodoEsp* verbo) {
  if (verbo == nullptr || !EsTerceraPersona(verbo->PersonaVerbo)) return false;
  // Without a subject node, the person of the verb alone decides.
  if (sujeto == nullptr) return true;
  return EsTerceraPersona(sujeto->Persona) &&
         TipoSemanticoCumpleRestriccion(sujeto->TipoSemantico, 2) &&
         ObtenerPrimerRasgoDeLectura(e, verbo->PrimeraPalabra, verbo->LecturaElegida) != 3;
}

bool FraseNominalEsRelativaSinNucleo(TRegGlobalEsp*, TNodoEsp* clausula) {
  if (clausula == nullptr) return false;
  const TNodoEsp* frase = BuscarFraseNominalDeClausula(clausula);
  if (frase == nullptr) return false;
  const TNodoEsp* grupo = frase->PrimerHijo;
  if (grupo == nullptr || grupo->Tipo != nodo::kGrupoNominal) return false;
  const TNodoEsp* h = grupo->PrimerHijo;
  // Skips one inserted noun at the head of the group. A noun that was not inserted stays in place
  // and fails the conjunction test, since the phrase then has a real head.
  if (h != nullptr && h->Tipo == nodo::kSustantivo && h->Insertado != 0) h = h->Siguiente;
  return h != nullptr && h->Tipo == nodo::kConjuncion && h->Siguiente != nullptr &&
         h->Siguiente->Tipo == nodo::kClausula;
}

bool TiposDeClausulaCompatibles(int32_t a, int32_t b) {
  // Equality is tested first, so 19 is compatible with itself though with no other type.
  if (a == b) return true;
  if (a == 19 || b == 19) return false;
  if (ObtenerGrupoDeTipoDeClausula(a) != ObtenerGrupoDeTipoDeClausula(b)) return false;
  if (EsTipoDeClausula36a37(a) != EsTipoDeClausula36a37(b)) return false;
  return (EsTipoDeClausula6o8a11o13o14(a) && EsTipoDeClausula6o8a11o13o14(b)) ||
         (EsTipoDeClausula1a2(a) && EsTipoDeClausula1a2(b)) ||
         (EsTipoDeClausula5o7o12o15(a) && EsTipoDeClausula5o7o12o15(b));
}

// Looks only into the first complement group; if that one has no adverb phrase, later groups are
// not tried.
TNodoEsp* BuscarFraseAdverbialDeGrupo(TRegGlobalEsp*, TNodoEsp* nodo) {
  return PrimerHijoDeTipo(PrimerHijoDeTipo(nodo, nodo::kGrupoDeComplementos, false),
                          nodo::kAdverbial, false);
}

TNodoEsp* BuscarClausulaEnGrupo(TRegGlobalEsp*, TNodoEsp* nodo) {
  if (nodo == nullptr) return nullptr;
  for (TNodoEsp* h = nodo->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo != nodo::kGrupoDeComplementos) continue;
    // Unlike the adverb search, a group without a clause does not end the walk.
    if (TNodoEsp* c = PrimerHijoDeTipo(h, nodo::kClausula, false)) return c;
  }
  return nullptr;
}

TNodoEsp* BuscarSubclausulaTipo13(TRegGlobalEsp*, TNodoEsp* nodo) {
  return PrimerHijoDeTipo(nodo, nodo::kClausulaInfinitiva, true);
}

TNodoEsp* BuscarVerboDeClausulaTipo13(TRegGlobalEsp*, TNodoEsp* nodo) {
  // The kind is checked so that an ordinary clause's verb is not taken for an infinitive.
  if (nodo == nullptr || nodo->Tipo != nodo::kClausulaInfinitiva) return nullptr;
  return PrimerHijoDeTipo(nodo, nodo::kVerbo, false);
}

TNodoEsp* BuscarPreposicionDeClausulaTipo13(TRegGlobalEsp*, TNodoEsp* nodo) {
  if (nodo == nullptr || nodo->Tipo != nodo::kClausulaInfinitiva) return nullptr;
  return PrimerHijoDeTipo(nodo, nodo::kPreposicion, false);
}

// The walk stops at the first phrase that starts after the reference word and remembers each one
// it passes. With phrases at words 2 and 7, reference 4 gives the one at 7; reference 8 accepts
// neither and falls back to the last visited, again 7.
TNodoEsp* BuscarFrasePronominalDeClausula(TRegGlobalEsp*, TNodoEsp* clausula) {
  const TNodoEsp* v = PrimerHijoDeTipo(clausula, nodo::kVerbo, false);
  // A reference of -1 means there is no word to compare with, so the first phrase is taken.
  if (v == nullptr || v->PalabraReferencia == -1) {
    return RecorrerFrasesPronominales(clausula, [](TNodoEsp*) { return true; });
  }
  TNodoEsp* ultima = nullptr;
  TNodoEsp* tras = RecorrerFrasesPronominales(clausula, [&](TNodoEsp* f) {
    ultima = f;
    return f->PrimeraPalabra > v->PalabraReferencia;
  });
  return tras != nullptr ? tras : ultima;
}

// Compares only the starting word, so a phrase that covers the position but begins earlier is
// still returned.
TNodoEsp* BuscarFrasePronominalDistintaDe(TRegGlobalEsp*, TNodoEsp* nodo, int32_t posicion) {
  return RecorrerFrasesPronominales(nodo,
                                    [&](TNodoEsp* f) { return f->PrimeraPalabra != posicion; });
}

uint8_t ObtenerTipoSemanticoDeRestriccion(TRegGlobalEsp* e, int32_t w, int32_t r) {
  // Indexed by the reading's Genero: 0 gives 5 and 4 gives 7. The bound of 7 in the test below
  // must match the table's size.
  static constexpr uint8_t kTipos[7] = {5, 6, 2, 3, 7, 1, 4};
  const TLecturaEsp* l = LecturaDePalabra(e, w, r);
  return l != nullptr && l->Genero < 7 ? kTipos[l->Genero] : 0;
}

int32_t ObtenerIdentificadorDeAcepcion(TRegGlobalEsp* e, int32_t w, int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, w, r);
  // Returns -1 rather than 0 when there is no reading.
  return l != nullptr ? l->PosicionInglesa : -1;
}

void CopiarFormaEspanolaDeLectura(TRegGlobalEsp* e, int32_t w, int32_t r, TTira& texto) {
  // Callers that reuse a buffer must clear it themselves, as a missing reading leaves the earlier
  // text in place.
  if (const TLecturaEsp* l = LecturaDePalabra(e, w, r)) texto.Assign(l->FormaEspanola);
}

void CopiarTextoPosteriorDeLectura(const TRegGlobalEsp* e, int32_t w, int32_t r, TTira& texto) {
  if (const TLecturaEsp* l = LecturaDePalabra(e, w, r)) texto.Assign(l->TextoAuxiliar);
}

}  // namespace parlino
