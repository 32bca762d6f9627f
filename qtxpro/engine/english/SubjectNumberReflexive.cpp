/*
 * Works out the number of a subject noun from the verb after it, marks certain third-person verbs
 * as reflexive, and decides whether an expression linked at the word before the cursor may stand.
 * The routines share the sentence state and read a word's features through its entry in
 * AcepcionElegida, so senses must be chosen before they run. The first two write their results
 * back into that sense, and a plural subject also updates the person slots of the current subject
 * level. The third gives a yes or no answer from word letters, the expression link and a clause
 * probe.
 */
#include "qtxpro/engine/english/SubjectNumberReflexive.h"

#include "qtxpro/engine/english/CategoryTest.h"
#include "qtxpro/engine/english/ClauseWithSubject.h"
#include "qtxpro/engine/english/SenseAccessors.h"
#include "qtxpro/engine/english/SenseWordAccessors.h"
#include "qtxpro/engine/english/VerbFormTests.h"
#include "qtxpro/engine/entry/EnglishSentenceState.h"
#include "qtxpro/engine/entry/SenseQueries.h"
#include "qtxpro/engine/spanish_out/ComplementScanner.h"
#include "qtxpro/engine/spanish_out/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/spanish_out/SenseTests.h"

namespace parlino {
namespace {

// Being nonzero, this code also makes DeducirNumeroDelSujeto count a verb that carries it as
// plural.
constexpr uint8_t kConstruccionReflexiva = 200;

int32_t Elegida(TRegGlobalIng* e, int32_t w) { return e->AcepcionElegida[w]; }

// A committed comma, or a committed copulative conjunction, at w.
bool EsComaOCopulativa(TRegGlobalIng* e, int32_t w) {
  const char letra = e->LetrasAsignadas[w];
  return letra == ',' || (letra == 'B' && ObtenerSubcategoriaAcepcion(e, w, Elegida(e, w)) == 1);
}

}  // namespace

// Walks left from the verb to the nearest subject word and gives it number 1 or 2. Nothing is
// written unless that word has letter 'H' and its agreement value is 0 or 3.
void DeducirNumeroDelSujeto(TRegGlobalIng* estado, int32_t pos) {
  TRegGlobalIng* e = estado;
  if (pos <= 0 || pos > kUltimaPalabra) return;
  // May end at -1, which no i in the scan below can equal.
  int32_t j = pos - 1;
  while (j >= 0 && e->LetrasAsignadas[j] == 'C') --j;
  const bool nivel0 = e->NivelDeSujetoActual == 0;
  int32_t sujetos = 0;
  int32_t c = -1;
  // Down to the sentence's first word: "Sheep were grazing" has its subject
  // there.
  for (int32_t i = pos - 1; i >= 0; --i) {
    const char papel = e->FuncionDePalabra[i];
    if (papel == 'P') break;
    if (papel == 's') {
      // A comma or copulative that is no coordinating link still ends the search when only 'C'
      // words separate it from the verb; farther left it is passed over.
      const bool nexo = EsNexoCoordinante(e, i, Elegida(e, i));
      if (EsComaOCopulativa(e, i) && (nexo || i == j)) break;
      if (e->LetrasAsignadas[i] == 'B' && nexo) break;
    }
    const bool sujeto = nivel0 ? papel == 'S' : e->FuncionDePalabra2[i] == 'H';
    if (!sujeto) continue;
    ++sujetos;
    if (c < 0) c = i;
  }
  // The count is tested first because c is still -1 when no subject was found.
  if (sujetos == 0 || e->LetrasAsignadas[c] != 'H') return;
  const int32_t jc = Elegida(e, c);
  const uint8_t concordancia = ObtenerNumeroConcordanciaAcepcion(e, c, jc);
  if (concordancia != 0 && concordancia != 3) return;
  const int32_t jv = Elegida(e, pos);
  const int32_t t = ObtenerTiempoVerbalAcepcion(e, pos, jv);
  const bool be = EsTextoInglesAcepcion(e, pos, jv, "be");
  const int32_t persona = ObtenerPersonaAcepcion(e, pos, jv);
  // With construction code 0, tense 1 gives singular for person 3 and plural for person 1. Tense 2
  // gives plural for other verbs, but for "be" the form test decides.
  const bool plural = (t > 3 && t != 10) || ObtenerCodigoDeConstruccionAcepcion(e, pos, jv) != 0 ||
                      (be && EsTokenFormaDeBe(e, pos, 2)) || ((t == 2 || t == 3) && !be) ||
                      ((t == 1 || t == 10) && persona != 3);
  const uint8_t h = plural ? 2 : 1;
  // A noun with agreement 3 and number 2 keeps that number; its agreement value is still
  // overwritten.
  if (concordancia != 3 || ObtenerNumeroAcepcion(e, c, jc) != 2) PonerNumeroAcepcion(e, c, jc, h);
  PonerNumeroConcordanciaAcepcion(e, c, jc, h);
  const int32_t nivel = e->NivelDeSujetoActual;
  TRanurasDeSujeto& r = e->RanurasDeSujeto;
  // Third person singular becomes plural, 3 to 6, in all four slots together; the level is
  // range-checked before it is used as an index.
  if (h == 2 && nivel >= r.PersonaDeSujeto.Primero() && nivel <= r.PersonaDeSujeto.Ultimo() &&
      r.PersonaDeSujeto[nivel] == 3 && r.PersonaDeSujetoAlterna[nivel] == 3) {
    r.PersonaDeSujeto[nivel] = 6;
    r.PersonaDeSujetoAlterna[nivel] = 6;
    r.RasgoVerbalDeSujeto[nivel] = 6;
    r.RasgoVerbalDeSujetoAlterno[nivel] = 6;
  }
}

void AjustarVerboConReflexivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  TRegGlobalIng* e = estado;
  const int32_t v = e->VerboDeClausula;
  const int32_t fin = e->FinDeFraseNominal;
  if (e->IndicadorDeMedida != 0 || v < 0 || v > kUltimaPalabra || fin < 0 ||
      EsPronominalPrimeraAcepcion(e, v) == 0) {
    return;
  }
  const int32_t jv = Elegida(e, v);
  const int32_t sub = ObtenerSubcategoriaAcepcion(e, fin, Elegida(e, fin));
  if (ObtenerPersonaAcepcion(e, v, jv) != 3 || (sub != 2 && sub != 3)) return;
  const int32_t c = e->PalabraActual;
  // AcepcionEncontrada is shared state, so it is read straight after this test. "himself" stops
  // the change, while "yourself" and "oneself" let it continue.
  if (PuedeSerCategoria(contexto, e, c, 'F', 2)) {
    const int32_t j = e->AcepcionEncontrada;
    if (TerminaAcepcionEn(e, c, j, "self", 4) && !EsTextoInglesAcepcion(e, c, j, "yourself") &&
        !EsTextoInglesAcepcion(e, c, j, "oneself")) {
      return;
    }
  }
  // The value 3 is looked up in a different place by subcategory: 8 reads the complement, 7 the
  // first English attribute.
  const int32_t subVerbo = ObtenerSubcategoriaAcepcion(e, v, jv);
  const bool reflexivo = subVerbo >= 8 ? ObtenerComplementoAcepcion(e, v, jv) == 3
                                       : ObtenerAtributo1InglesAcepcion(e, v, jv) == 3;
  if (!reflexivo) return;
  PonerCodigoDeConstruccionAcepcion(e, v, jv, kConstruccionReflexiva);
  PonerPersonaAcepcion(e, v, jv, 3);
  PonerGeneroAcepcion(e, v, jv, 1);
}

// True is the default; a refusal needs a link of type 2 on an 'H' or 'A' word.
bool AdmiteExpresionEnPalabraAnterior(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  TRegGlobalIng* e = estado;
  const int32_t c = e->PalabraActual;
  if (c <= 0 || c == e->PosicionDeReinicio || e->LongitudDeFraseNominal >= 3) return true;
  const int32_t q = c - 1;
  uint8_t largo = 0;
  uint8_t clase = 0;
  uint8_t plural = 0;
  uint8_t tipo = 0;
  if (ObtenerEnlaceDeExpresion(e, q, largo, clase, plural, tipo) < 0 || tipo != 2) return true;
  const char letra = e->LetrasAsignadas[q];
  if (letra != 'H' && letra != 'A') return true;
  // With c = 3, words 0 to 2 reading 'A', ',', 'A' are refused; the bounds keep q - 2 from going
  // below 0.
  if (letra == 'A' && c > 2 && q >= 2 &&
      (e->LetrasAsignadas[q - 1] == ',' || e->LetrasAsignadas[q - 1] == 'B') &&
      e->LetrasAsignadas[q - 2] == 'A') {
    return false;
  }
  const int32_t n = letra == 'H' ? ObtenerNumeroConcordanciaAcepcion(e, q, Elegida(e, q)) : 0;
  const bool abierta = (e->SujetoDeClausula == 0 && e->NivelDeSujetoActual == 0) ||
                       (e->InicioDeTramoPendiente + 1 == e->InicioDeFraseNominal && e->SujetoVisto == 0);
  int32_t fin = -1;
  // The probe runs only while a subject is still open; the end position it returns is not used.
  if (abierta && ReconocerClausulaConSujeto(contexto, e, n, c, fin, 0, 0) != 0) return false;
  return true;
}

// TODO(RecortarFraseAntesDeVerbo): not built yet; the phrase stays as it is.
int32_t RecortarFraseAntesDeVerbo(TArchivosDiccionario*, TRegGlobalIng*, int32_t&, std::span<uint8_t>,
                                  std::span<char>, uint8_t, int32_t&, int32_t, int32_t&, int32_t) {
  return 1;
}

}  // namespace parlino
