/*
 * Classes auxiliary and modal senses by English form and settles what such a verb does to its
 * clause. ObtenerClaseAuxiliar only looks a class up; AnalizarModalConWhomWhat notes the verb's
 * position and class in the sentence state and then tries to commit the verb it governs. Where no
 * governed verb is found, the class may go back to 0, so that the verb counts as a full one. Paths
 * not settled earlier end in the step that turns an interrogative before the auxiliary into the
 * subject.
 */
#include "qtxpro/engine/english_spanish/phrases/AuxiliaryModalVerbs.h"

#include <array>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/InversionTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/GovernedVerbAfterAuxiliary.h"
#include "qtxpro/engine/english_spanish/phrases/PendingAuxiliary.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {
namespace {

bool EsAlgunoDe(TRegGlobalIng* e, int32_t p, int32_t j, std::initializer_list<const char*> textos) {
  for (const char* t : textos) {
    if (EsTextoInglesAcepcion(e, p, j, t)) return true;
  }
  return false;
}

// The class by the English form, in the order the forms are tried; `tieneClase` false for a
// sense that matched none of them.
int32_t ClasePorForma(TRegGlobalIng* e, int32_t p, int32_t j, bool& tieneClase) {
  tieneClase = true;
  const int32_t tiempo = ObtenerTiempoVerbalAcepcion(e, p, j);
  if (EsTextoInglesAcepcion(e, p, j, "have")) return 1;
  if (EsTextoInglesAcepcion(e, p, j, "be")) return 2;
  if (EsTextoInglesAcepcion(e, p, j, "do")) {
    if (tiempo >= 10) {
      tieneClase = false;
      return -1;
    }
    return tiempo == 3 || ObtenerPersonaAcepcion(e, p, j) == 3 ? 4 : 3;
  }
  if (EsAlgunoDe(e, p, j, {"will", "shall"})) return ObtenerCodigoDeConstruccionAcepcion(e, p, j) == 129 ? 6 : 5;
  if (EsTextoInglesAcepcion(e, p, j, "can")) return tiempo == 3 ? 7 : 8;
  if (EsTextoInglesAcepcion(e, p, j, "should")) return 9;
  if (EsTextoInglesAcepcion(e, p, j, "must")) return 10;
  if (EsTextoInglesAcepcion(e, p, j, "may")) return 11;
  if (EsTextoInglesAcepcion(e, p, j, "might")) return 12;
  tieneClase = false;
  return -1;
}

bool HayComplemento(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t p) {
  uint8_t partido = 0;
  return BuscarComplemento(c, e, partido, e->CabezaDeListaDeComplemento, e->CabezaDeComplemento,
                           false, false, false, p, false);
}

}  // namespace

int32_t ObtenerClaseAuxiliar(TRegGlobalIng* estado, int32_t palabra, uint8_t acepcion) {
  if (estado == nullptr || AcepcionDePalabra(estado, palabra, acepcion) == nullptr) return -1;
  TRegGlobalIng* e = estado;
  const int32_t tiempo = ObtenerTiempoVerbalAcepcion(e, palabra, acepcion);
  // This gate is wider than the list of forms: complement 16 lets through a sense whose text
  // ClasePorForma does not know, and that one still ends as -1. A "do" without complement 16 needs
  // construction code 0 and a tense below 4.
  const bool paso = ObtenerComplementoAcepcion(e, palabra, acepcion) == 16 ||
                    EsTextoInglesAcepcion(e, palabra, acepcion, "can") ||
                    (EsTextoInglesAcepcion(e, palabra, acepcion, "do") &&
                     ObtenerCodigoDeConstruccionAcepcion(e, palabra, acepcion) == 0 && tiempo < 4) ||
                    EsAlgunoDe(e, palabra, acepcion,
                               {"have", "be", "will", "shall", "must", "may", "might", "should"});
  if (!paso) return -1;
  bool tieneClase = false;
  return ClasePorForma(e, palabra, acepcion, tieneClase);
}

int32_t AnalizarModalConWhomWhat(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  if (e == nullptr) return 0;
  const int32_t m = e->VerboDeClausula;
  auto puede = [&](int32_t p, char letra, uint8_t sub = 0) {
    return PuedeSerCategoria(contexto, e, p, letra, sub);
  };
  // Makes a question word before the auxiliary the subject. It returns 0 on every path, so its
  // result can be returned directly as "not finished".
  auto preguntaConSujeto = [&]() -> int32_t {
    if (e->OrdenInvertido == 0 || e->ModoDeVerboAuxiliar <= 0 || e->PosicionAuxiliarDeRelativo <= 0) return 0;
    // Walks back to the nearest word lettered 'C' with subcategory 5; if that one is not an
    // interrogative, earlier words are not tried.
    int32_t w = e->PosicionAuxiliarDeRelativo - 1;
    while (w >= 0 && !(e->LetrasAsignadas[w] == 'C' &&
                       ObtenerSubcategoriaAcepcion(e, w, e->AcepcionElegida[w]) == 5)) {
      --w;
    }
    if (w < 0) return 0;
    const int32_t jw = e->AcepcionElegida[w];
    if (!EsPronombreInterrogativo(e, w, jw)) return 0;
    const int32_t nivel = e->NivelDeSujetoActual;
    auto& r = e->RanurasDeSujeto;
    // Only a level whose person is still 0 is filled in, as third person. Who and whom give type
    // 3, what gives type 4, and another interrogative leaves the type alone.
    if (r.PersonaDeSujeto[nivel] == 0) {
      r.PersonaDeSujeto[nivel] = 3;
      r.PersonaDeSujetoAlterna[nivel] = 3;
      r.RasgoVerbalDeSujeto[nivel] = 3;
      r.RasgoVerbalDeSujetoAlterno[nivel] = 3;
      if (EsAlgunoDe(e, w, jw, {"who", "whom"})) {
        r.TipoDeSujeto[nivel] = 3;
      } else if (EsTextoInglesAcepcion(e, w, jw, "what")) {
        r.TipoDeSujeto[nivel] = 4;
      }
    }
    // Opening the subject level resets the clause marks, so the flags come after it.
    AbrirNivelDeSujeto(contexto, e);
    e->SujetoDeClausula = 1;
    e->ClausulaModal = 1;
    return 0;
  };
  if (e->PredicadoComprobado != 0 || m < 0) return preguntaConSujeto();
  const int32_t j = e->AcepcionElegida[m];
  const int32_t tiempo = ObtenerTiempoVerbalAcepcion(e, m, j);
  // Close to the gate in ObtenerClaseAuxiliar but stricter: unless complement 16 applies, a
  // pronominal "do" and the "be" noted in BeSinExpresion do not count as auxiliaries.
  const bool auxiliar =
      ObtenerComplementoAcepcion(e, m, j) == 16 || EsTextoInglesAcepcion(e, m, j, "can") ||
      (EsTextoInglesAcepcion(e, m, j, "do") && ObtenerCodigoDeConstruccionAcepcion(e, m, j) == 0 &&
       tiempo < 4 && EsPronominalPrimeraAcepcion(e, m) == 0) ||
      EsTextoInglesAcepcion(e, m, j, "have") ||
      (EsTextoInglesAcepcion(e, m, j, "be") && m != e->BeSinExpresion) ||
      EsAlgunoDe(e, m, j, {"will", "shall", "must", "may", "might", "should"});
  if (!auxiliar) return preguntaConSujeto();
  if ((e->DentroDeSubordinada != 0 && e->ReglasDeVerbo == 0) ||
      (e->OrdenInvertido != 0 && (e->ModoDeVerboAuxiliar != 0 || e->PosicionAuxiliarDeRelativo != -1))) {
    return preguntaConSujeto();
  }
  const int32_t c = e->PalabraActual;
  e->PosicionAuxiliarDeRelativo = m;
  if (EsTextoInglesAcepcion(e, m, j, "have")) {
    int32_t genero = 0;
    int32_t nucleo = -1;
    uint8_t persona = 0;
    const int32_t p = ObtenerConcordanciaDeFraseNominal(contexto, e, c, persona, 0, 0, 0, 0, 0, genero, nucleo);
    // In inverted order "have" stays an auxiliary only if a verb follows the head of the noun
    // phrase after it, or an expression with "have" is found there. Otherwise it is the full verb:
    // the position noted above is taken back and the clause is marked as having its subject after
    // the verb.
    if (e->OrdenInvertido == 0 || (p > 0 && HayVerboTrasAuxiliar(contexto, e, 1, nucleo + 1)) ||
        BuscarExpresionVerbal(contexto, e, m, nucleo + 1) > 0) {
      e->ModoDeVerboAuxiliar = 1;
    } else {
      e->PosicionAuxiliarDeRelativo = -1;
      e->ModoDeVerboAuxiliar = 0;
      e->ClaseDeContinuacion = 2;
      e->ProgresoDeClausula = 3;
      e->SujetoTrasVerbo = 1;
      e->DentroDeSubordinada = 1;
      e->UltimoVerboFijado = m;
      return 1;
    }
  } else if (EsTextoInglesAcepcion(e, m, j, "can") && tiempo == 3) {
    // With "can" in tense 3 directly before "use" and a complement after that, as in "could use a
    // drink", the auxiliary class is cleared and no governed verb is committed here.
    if (c == m + 1 && puede(c, 'K') && EsTextoInglesAcepcion(e, c, e->AcepcionEncontrada, "use") &&
        HayComplemento(contexto, e, c + 1)) {
      e->ModoDeVerboAuxiliar = 0;
      return 0;
    }
    e->ModoDeVerboAuxiliar = 7;
  } else {
    bool tieneClase = false;
    const int32_t clase = ClasePorForma(e, m, j, tieneClase);
    // A sense without a class, such as one admitted by complement 16 alone, leaves the earlier
    // value of ModoDeVerboAuxiliar in place.
    if (tieneClase) e->ModoDeVerboAuxiliar = clase;
  }
  std::array<char, 8> patron{};
  std::array<uint8_t, 8> sentidos{};
  if (ReconocerVerboTrasAuxiliar(contexto, e, c, patron.data(), sentidos.data(), 7,
                                 static_cast<int32_t>(patron.size()))) {
    if (!ConfirmarPatron(contexto, e, patron.data(), sentidos.data())) return 1;
    const int32_t r = BuscarPalabraAnterior(e, e->PalabraActual, 1);
    if (r >= 0) {
      // Both letter tests must come before the letter is overwritten: the governed verb becomes a
      // plain 'K', and tense 20 or 21 then records whether it was an 'L' or an 'M'.
      if (e->LetrasAsignadas[r] == 'L') PonerTiempoVerbalAcepcion(e, r, e->AcepcionElegida[r], 20);
      if (e->LetrasAsignadas[r] == 'M') PonerTiempoVerbalAcepcion(e, r, e->AcepcionElegida[r], 21);
      e->LetrasAsignadas[r] = 'K';
    }
    if (ContinuarClausulaRelativa(contexto, e) == 1) return 1;
    return preguntaConSujeto();
  }
  const int32_t clase = e->ModoDeVerboAuxiliar;
  // No governed verb was recognised. For have, be and do in normal order, what follows decides
  // whether the verb is a full one after all: a complement or one of the 'F' words sets the class
  // back to 0, except for "be" before a word that can be an 'M'.
  if (clase >= 1 && clase <= 4 && e->ClaseDeContinuacion != 5 && e->OrdenInvertido == 0 && !puede(c, ',') &&
      !puede(c, 'G')) {
    const int32_t v = e->PosicionAuxiliarDeRelativo;
    const bool gerundio = clase == 2 && puede(v + 1, 'M');
    if (!gerundio && ((clase == 1 && puede(v + 1, 'F', 2)) || HayComplemento(contexto, e, v + 1) ||
                      puede(v + 1, 'F', 1))) {
      e->ModoDeVerboAuxiliar = 0;
      return 0;
    }
    // Looks at the three words after the current one: with c = 4, words 5, 6 and 7. An 'H' with
    // plural type 3 ends the search, any other 'H' clears the class.
    for (int32_t w = c + 1; w <= c + 3; ++w) {
      if (puede(w, 'H')) {
        if (ObtenerTipoPluralAcepcion(e, w, e->AcepcionEncontrada) == 3) break;
        e->ModoDeVerboAuxiliar = 0;
      }
    }
  }
  return preguntaConSujeto();
}

}  // namespace parlino
