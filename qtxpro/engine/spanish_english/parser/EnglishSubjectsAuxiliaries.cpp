/*
 * Turns what a Spanish verb's chosen reading says, together with the complements beside it, into
 * the facts English needs: a subject pronoun, auxiliaries and a verb group code. Most functions
 * start from the verb node's first word and chosen reading and ask the lexical queries for tense,
 * gender and traits. The subject pronoun settled for a clause is stored on its verb, and the
 * auxiliary choice reads it from there, so an auxiliary asked for earlier goes by the older value.
 * The tests for English "be" and for "ser" and "estar" are shared, since they separate inversion
 * from "do".
 */
#include "qtxpro/engine/spanish_english/parser/EnglishSubjectsAuxiliaries.h"

#include <cstring>

#include "qtxpro/engine/spanish_english/lexical/SmallReadingWordQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ReadingAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {

// Subject codes: 7 and 8 lie outside the persons 1 to 6 and are third person singular too, so code
// that chooses by person must fold them back to 3.
constexpr uint8_t kEl = 3;
constexpr uint8_t kElla = 7;
constexpr uint8_t kEso = 8;
constexpr uint8_t kParticipio = 20;
constexpr uint8_t kFemenino = 2;

bool Entre(int32_t v, int32_t a, int32_t b) { return v >= a && v <= b; }

bool EsParticipio(TRegGlobalEsp* e, const TNodoEsp* n) {
  return n->Tipo == nodo::kVerbo &&
         ObtenerTiempoVerbalDeLectura(e, n->PrimeraPalabra, n->LecturaElegida) == kParticipio;
}

// The subject a copula's complement group implies; 0 when it decides nothing.
uint8_t PronombrePorAtributo(TRegGlobalEsp* e, const TNodoEsp* grupo) {
  // A feminine participle decides only provisionally: the walk goes on, and a later comparison
  // with an adjective, or a pronominal phrase, overrides it. A masculine participle changes
  // nothing.
  uint8_t decidido = 0;
  for (const TNodoEsp* h = grupo->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (EsParticipio(e, h)) {
      if (ObtenerGeneroDeFormaDeLectura(e, h->PrimeraPalabra, h->LecturaElegida) == kFemenino) {
        decidido = kElla;
      }
      continue;
    }
    if (h->Tipo == nodo::kComparacion) {
      const TNodoEsp* adjetivo = PrimeroDeTipo(h->PrimerHijo, nodo::kAdjetivo);
      if (adjetivo == nullptr) return decidido;
      const int32_t w = adjetivo->PrimeraPalabra;
      if (!TipoSemanticoAdmitePersona(ObtenerTipoSemanticoDeRestriccion(e, w, adjetivo->LecturaElegida))) {
        return kEso;
      }
      return ObtenerGeneroDeFormaDeLectura(e, w, adjetivo->LecturaElegida) == kFemenino ? kElla : kEl;
    }
    if (h->Tipo == nodo::kFrasePronominal) {
      if (!TipoSemanticoAdmitePersona(h->TipoSemantico)) return kEso;
      return h->Genero == kFemenino ? kElla : kEl;
    }
  }
  return decidido;
}

}  // namespace

int FormaInglesaEsBe(const TRegGlobalEsp* e, int32_t w, uint8_t r) {
  // Eight bytes are enough, because the test looks no further than the third character.
  char forma[8];
  CopiarFormaInglesaDeLectura(e, w, r, forma, sizeof forma);
  return TextoInglesEsBe(forma);
}

int TextoInglesEsBe(const char* ingles) {
  if (std::strcmp(ingles, "be") == 0) return 1;
  // The space is part of the test: "be cold" gives 2, while "become" gives 0.
  return std::strncmp(ingles, "be ", 3) == 0 ? 2 : 0;
}

// The cases are tried in order and each one that applies returns, so the complements are looked at
// only when neither the subcategory nor the verb's own restriction on its subject has settled the
// matter.
void ElegirPronombreSujetoPorPredicado(TRegGlobalEsp* e, TNodoEsp* clausula) {
  if (clausula == nullptr || clausula->Tipo != nodo::kClausula) return;
  TNodoEsp* v = BuscarVerboDeClausula(clausula);
  if (v == nullptr) return;
  const int32_t w = v->PrimeraPalabra;
  const uint8_t r = v->LecturaElegida;
  const uint8_t sub = ObtenerSubcategoriaDeLectura(e, w, r);
  if (sub == 10) {
    if (v->PronombreSujeto == kEl) v->CliticoPrimero = kEso;
    return;
  }
  // "He" gives way to "it" when the verb's traits do not let type 3 be its subject.
  if (v->PronombreSujeto == kEl &&
      (ObtenerSegundoRasgoDeLectura(e, w, r) == 2 ||
       !CumpleRestriccionDeSujeto(3, ObtenerPrimerRasgoDeLectura(e, w, r), ObtenerGeneroDeLectura(e, w, r), sub))) {
    v->PronombreSujeto = kEso;
    // A clitic that also stood for "he" must change with the subject, and is then marked as
    // resolved in the reading.
    if (v->CliticoPrimero == kEl && TieneSeNoPronominalLectura(e, w, r)) {
      v->CliticoPrimero = kEso;
      MarcarCliticoResueltoEnLectura(e, w, r, 1);
    }
    return;
  }
  // No pronoun yet (0) counts as third person only if the verb form itself is.
  const bool tercera = v->PronombreSujeto == kEl ||
                       (v->PronombreSujeto == 0 && ObtenerPersonaDeLectura(e, w, r) == 3);
  if (!tercera) return;
  if (sub != 6 && !LecturaEsEstarOLucir(e, w, r)) {
    if (EsFormaVerbalCompuestaDeLectura(e, w, r) != 0 &&
        ObtenerGeneroDeFormaDeLectura(e, w, r) == kFemenino) {
      v->PronombreSujeto = kElla;
    }
    return;
  }
  const TNodoEsp* grupo = PrimeroDeTipo(clausula->PrimerHijo, nodo::kGrupoDeComplementos);
  if (grupo == nullptr) return;
  // An answer of 0 leaves the pronoun as it was.
  if (const uint8_t k = PronombrePorAtributo(e, grupo); k != 0) v->PronombreSujeto = k;
}

bool EsSerOEstar(TRegGlobalEsp* e, int32_t w, uint8_t r) {
  // The lengths 4 and 6 count the final space, so a longer word such as "servir" does not pass for
  // "ser".
  return LecturaTieneFormaEspanola(e, w, r, "ser") || LecturaTieneFormaEspanola(e, w, r, "estar") ||
         EmpiezaFormaEspanolaDeLecturaCon(e, w, r, 4, "ser ") ||
         EmpiezaFormaEspanolaDeLecturaCon(e, w, r, 6, "estar ") || FormaInglesaEsBe(e, w, r) != 0;
}

void PonerFormaObjetoDePronombre(std::string& t) {
  if (t == "I") t = "me";
  else if (t == "he") t = "him";
  else if (t == "she") t = "her";
  else if (t == "we") t = "us";
  else if (t == "they") t = "them";
}

void ObtenerAuxiliaresIngleses(TRegGlobalEsp* e, const TNodoEsp* v, std::string& primero,
                               std::string& segundo) {
  primero.clear();
  segundo.clear();
  if (v == nullptr) return;
  const int32_t w = v->PrimeraPalabra;
  const uint8_t r = v->LecturaElegida;
  const uint8_t a = ObtenerTiempoVerbalDeLectura(e, w, r);
  const uint8_t sujeto = v->PronombreSujeto;
  // From here on "she" and "it" choose like "he": 7 and 8 both become 3.
  const uint8_t c = (sujeto == kElla || sujeto == kEso) ? kEl : sujeto;
  const int32_t grupo = ObtenerTipoDeGrupoVerbalDeLectura(e, w, r);
  const bool compuesta = EsFormaVerbalCompuestaDeLectura(e, w, r) != 0;
  // Modal groups come first, then the gerund, then the plain tenses. A tense that a group does not
  // list falls through to the switch: group 4 in tense 4 gives "will".
  if (grupo == 4) {
    if (compuesta) { primero = "should"; return; }
    if (a == 1) { primero = "must"; return; }
    if (a == 2 || a == 3 || a == 5 || Entre(a, 10, 18)) { primero = "should"; return; }
  } else if (grupo == 3) {
    if (compuesta) { primero = "may"; return; }
    if (a == 1) { primero = "can"; return; }
    if (a == 2 || a == 3 || Entre(a, 10, 18)) { primero = "could"; return; }
    if (Entre(a, 6, 9)) { primero = "may"; return; }
  } else if (TieneGerundioDeLectura(e, w, r)) {
    // Persons other than 1 and 3 take "are", 0 included.
    if (a == 1) { primero = c == 1 ? "am" : c != 3 ? "are" : "is"; return; }
    if (a == 2 || a == 3) { primero = (c == 1 || c == 3) ? "was" : "were"; return; }
  }
  const bool serEstar = EsSerOEstar(e, w, r);
  switch (a) {
    case 1:
      if (serEstar) {
        if (c == 1) primero = "am";
        else if (c == 2 || Entre(c, 4, 6)) primero = "are";
        else if (c == 3) primero = "is";
      } else {
        primero = c != 3 ? "do" : "does";
      }
      break;
    case 2:
    case 3:
      primero = serEstar ? ((c == 1 || c == 3) ? "was" : "were") : "did";
      break;
    case 7:
    case 8: primero = "did"; break;
    case 4: primero = "will"; break;
    case 5: primero = "would"; break;
    case 6: primero = "do"; break;
    case 10:
    case 15: primero = c != 3 ? "have" : "has"; break;
    case 11:
    case 12:
    case 16:
    case 17: primero = "had"; break;
    // Only tenses 13 and 14 fill the second auxiliary, as in "will" + "have".
    case 13: primero = "will"; segundo = "have"; break;
    case 14: primero = "would"; segundo = "have"; break;
    default: break;
  }
}

void ClasificarGrupoVerbalIngles(TRegGlobalEsp* e, TNodoEsp* v) {
  if (v == nullptr) return;
  v->CodigoVerbal = 0;
  const int32_t w = v->PrimeraPalabra;
  const uint8_t r = v->LecturaElegida;
  const uint8_t a = ObtenerTiempoVerbalDeLectura(e, w, r);
  const int32_t grupo = ObtenerTipoDeGrupoVerbalDeLectura(e, w, r);
  const bool simple = Entre(a, 1, 3) || a == 5;
  if (grupo == 3 || grupo == 4) {
    // Tense 2 gives 1, tense 12 gives 6 or 7 by group, and any other tense keeps the group's own
    // number, 3 or 4.
    if (simple) v->CodigoVerbal = 1;
    else if (Entre(a, 10, 18)) v->CodigoVerbal = grupo == 3 ? 6 : 7;
    else v->CodigoVerbal = static_cast<uint8_t>(grupo);
    return;
  }
  if (TieneGerundioDeLectura(e, w, r)) {
    v->CodigoVerbal = Entre(a, 1, 3) ? 5 : 8;
    return;
  }
  if (a == 13 || a == 14) {
    v->CodigoVerbal = 2;
  } else if (a == 0 || a >= 19) {
    v->CodigoVerbal = 0;
  } else if (Entre(a, 1, 3) &&
             (LecturaTieneFormaEspanola(e, w, r, "ser") || LecturaTieneFormaEspanola(e, w, r, "estar") ||
              FormaInglesaEsBe(e, w, r) == 1)) {
    // CodigoVerbal stays 0 here. Only the exact "be" (1) comes this way; "be cold" (2) goes on to
    // the next branch and gets 51. Oculto is set but never cleared in this function.
    v->Oculto = 1;
  } else {
    v->CodigoVerbal = 1;
    // The auxiliary already says "be": "hace frio" read "be cold", asks "is it cold?".
    if (Entre(a, 1, 3) &&
        ((EsFormaVerbalCompuestaDeLectura(e, w, r) != 0 &&
          (EmpiezaFormaEspanolaDeLecturaCon(e, w, r, 4, "ser ") ||
           EmpiezaFormaEspanolaDeLecturaCon(e, w, r, 6, "estar "))) ||
         FormaInglesaEsBe(e, w, r) == 2)) {
      v->CodigoVerbal = 51;
    }
  }
}

void ObtenerGeneroYTipoDeAdjetivo(TRegGlobalEsp* e, TNodoEsp* nodo, uint8_t& genero,
                                  int32_t& tipoSemantico) {
  genero = 0;
  tipoSemantico = 0;
  if (nodo == nullptr) return;
  const TNodoEsp* a = PrimeroDeTipo(nodo->PrimerHijo, nodo::kAdjetivo);
  if (a == nullptr) return;
  if (TipoSemanticoAdmitePersona(ObtenerTipoSemanticoDeRestriccion(e, a->PrimeraPalabra, a->LecturaElegida))) {
    // Any form that is not feminine counts as masculine.
    genero = ObtenerGeneroDeFormaDeLectura(e, a->PrimeraPalabra, a->LecturaElegida) == kFemenino ? 2 : 1;
    tipoSemantico = 3;
  } else {
    genero = 1;
    tipoSemantico = 1;
  }
}

void SepararPersonasDeCliticos(const TNodoEsp* v, int32_t par, uint8_t& primera, uint8_t& segunda) {
  // Undoes first * 20 + second: 23 gives 1 and 3, and the third person then goes first, as 3, 1.
  // The second value must stay below 20 for this to hold.
  const auto f = static_cast<uint8_t>(par / 20);
  const auto s = static_cast<uint8_t>(par % 20);
  auto tercera = [](uint8_t p) { return p == 3 || p == 6; };
  auto orden = [&](uint8_t x, uint8_t y) {
    primera = x;
    segunda = y;
  };
  if (tercera(f)) return orden(f, s);
  if (tercera(s)) return orden(s, f);
  // A second person goes first unless it is the verb's own: 41 (2 and 1) stays 2, 1 with a verb in
  // person 3, but becomes 1, 2 with one in person 2. Without a verb node the pair is swapped.
  if (f == 2 || f == 5) return v != nullptr && f != v->PersonaVerbo ? orden(f, s) : orden(s, f);
  // Here the first is neither second nor third person. The pair keeps its order unless the other
  // is a second person differing from the node's Persona: 22 (1 and 2) then becomes 2, 1.
  if (!(s == 2 || s == 5) || (v != nullptr && s == v->Persona)) return orden(f, s);
  orden(s, f);
}

}  // namespace parlino
