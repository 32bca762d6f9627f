/*
 * Works on the words around a subject noun phrase, using the letters, roles and chosen senses
 * already stored in the shared sentence state. One routine looks back from a verb to give an
 * open-number noun its number, and another marks a verb sense as reflexive once several tests on
 * the verb and phrase end pass. The other two decide on extents: whether the previous word may
 * join an expression, and how far a phrase end moves back so that a noun and its verb can follow
 * it. Results go into the sense fields, the subject slot or the caller's references, and category
 * probes also leave the sense they found in the state, so it has to be read before the next probe.
 */
#include "qtxpro/engine/english_spanish/phrases/SubjectNumberReflexive.h"

#include <algorithm>
#include <cstring>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseWithSubject.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/parse/VerbRules.h"
#include "qtxpro/engine/english_spanish/phrases/NounPhraseExtent.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino {
namespace {

constexpr uint8_t kConstruccionReflexiva = 200;

int32_t Elegida(TRegGlobalIng* e, int32_t w) { return e->AcepcionElegida[w]; }

// A committed comma, or a committed copulative conjunction, at w.
bool EsComaOCopulativa(TRegGlobalIng* e, int32_t w) {
  const char letra = e->LetrasAsignadas[w];
  return letra == ',' || (letra == 'B' && ObtenerSubcategoriaAcepcion(e, w, Elegida(e, w)) == 1);
}

}  // namespace

// Scans left from the verb for the nearest subject word and changes it only if it is a noun whose
// agreement number is still open. The number read from the verb then goes to the noun and, for a
// plural, to the current subject slot as well.
void DeducirNumeroDelSujeto(TRegGlobalIng* estado, int32_t pos) {
  TRegGlobalIng* e = estado;
  if (pos <= 0 || pos > kUltimaPalabra) return;
  // Finds the last word before the verb that is not lettered 'C'. A comma or copulative there ends
  // the scan below even when it does not join coordinates.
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
      const bool nexo = EsNexoCoordinante(e, i, Elegida(e, i));
      if (EsComaOCopulativa(e, i) && (nexo || i == j)) break;
      if (e->LetrasAsignadas[i] == 'B' && nexo) break;
    }
    // The role field depends on depth: at level 0 the first role must be 'S', in deeper levels the
    // second role must be 'H'.
    const bool sujeto = nivel0 ? papel == 'S' : e->FuncionDePalabra2[i] == 'H';
    if (!sujeto) continue;
    ++sujetos;
    if (c < 0) c = i;
  }
  // The count is tested first because c is still -1 when no subject was found.
  if (sujetos == 0 || e->LetrasAsignadas[c] != 'H') return;
  const int32_t jc = Elegida(e, c);
  const uint8_t concordancia = ObtenerNumeroConcordanciaAcepcion(e, c, jc);
  // Values 0 and 3 count as open; any other number is already settled and the verb may not
  // override it.
  if (concordancia != 0 && concordancia != 3) return;
  const int32_t jv = Elegida(e, pos);
  const int32_t t = ObtenerTiempoVerbalAcepcion(e, pos, jv);
  const bool be = EsTextoInglesAcepcion(e, pos, jv, "be");
  const int32_t persona = ObtenerPersonaAcepcion(e, pos, jv);
  // The verb reads as plural if any one test holds. With tense 1 and no construction code, person
  // 3 gives singular and any other person plural; for tense 2 or 3 a verb other than "be" is
  // plural at once, while "be" depends on its token.
  const bool plural = (t > 3 && t != 10) || ObtenerCodigoDeConstruccionAcepcion(e, pos, jv) != 0 ||
                      (be && EsTokenFormaDeBe(e, pos, 2)) || ((t == 2 || t == 3) && !be) ||
                      ((t == 1 || t == 10) && persona != 3);
  const uint8_t h = plural ? 2 : 1;
  // A noun with agreement 3 and number 2 keeps that number even before a singular verb; only its
  // agreement number becomes 1.
  if (concordancia != 3 || ObtenerNumeroAcepcion(e, c, jc) != 2) PonerNumeroAcepcion(e, c, jc, h);
  PonerNumeroConcordanciaAcepcion(e, c, jc, h);
  const int32_t nivel = e->NivelDeSujetoActual;
  TRanurasDeSujeto& r = e->RanurasDeSujeto;
  // The level is checked against the array bounds before it is used as an index. Both persons must
  // be 3, so a slot holding any other person is left alone.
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
  if (PuedeSerCategoria(contexto, e, c, 'F', 2)) {
    // The sense found by the category test just above; another probe in between could replace it.
    const int32_t j = e->AcepcionEncontrada;
    // With "himself" as the current word the verb stays unmarked, while "yourself" and "oneself"
    // let the tests go on.
    if (TerminaAcepcionEn(e, c, j, "self", 4) && !EsTextoInglesAcepcion(e, c, j, "yourself") &&
        !EsTextoInglesAcepcion(e, c, j, "oneself")) {
      return;
    }
  }
  const int32_t subVerbo = ObtenerSubcategoriaAcepcion(e, v, jv);
  // The field that marks the reflexive depends on the verb's subcategory: the complement from 8
  // upwards, the first English attribute below that. Either must be 3.
  const bool reflexivo = subVerbo >= 8 ? ObtenerComplementoAcepcion(e, v, jv) == 3
                                       : ObtenerAtributo1InglesAcepcion(e, v, jv) == 3;
  if (!reflexivo) return;
  PonerCodigoDeConstruccionAcepcion(e, v, jv, kConstruccionReflexiva);
  PonerPersonaAcepcion(e, v, jv, 3);
  PonerGeneroAcepcion(e, v, jv, 1);
}

bool AdmiteExpresionEnPalabraAnterior(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  TRegGlobalIng* e = estado;
  const int32_t c = e->PalabraActual;
  // With no previous word, at the restart position, or in a phrase of three or more words, the
  // expression is admitted without further tests.
  if (c <= 0 || c == e->PosicionDeReinicio || e->LongitudDeFraseNominal >= 3) return true;
  const int32_t q = c - 1;
  uint8_t largo = 0;
  uint8_t clase = 0;
  uint8_t plural = 0;
  uint8_t tipo = 0;
  if (ObtenerEnlaceDeExpresion(e, q, largo, clase, plural, tipo) < 0 || tipo != 2) return true;
  const char letra = e->LetrasAsignadas[q];
  if (letra != 'H' && letra != 'A') return true;
  // An adjective, a comma or 'B' word, and another adjective form a closed pair, as in "dry, warm"
  // before "biscuits". Requiring c > 2 keeps q - 2 from going below word 0.
  if (letra == 'A' && c > 2 && q >= 2 &&
      (e->LetrasAsignadas[q - 1] == ',' || e->LetrasAsignadas[q - 1] == 'B') &&
      e->LetrasAsignadas[q - 2] == 'A') {
    return false;
  }
  // Only a noun passes its agreement number to the clause test; an adjective passes 0.
  const int32_t n = letra == 'H' ? ObtenerNumeroConcordanciaAcepcion(e, q, Elegida(e, q)) : 0;
  const bool abierta = (e->SujetoDeClausula == 0 && e->NivelDeSujetoActual == 0) ||
                       (e->InicioDeTramoPendiente + 1 == e->InicioDeFraseNominal && e->SujetoVisto == 0);
  int32_t fin = -1;
  if (abierta && ReconocerClausulaConSujeto(contexto, e, n, c, fin, 0, 0) != 0) return false;
  return true;
}

// Each pass probes for a noun and verb starting just after the cursor. Where the phrase should be
// shorter, cursor and length drop by one together and the probe is repeated.
int32_t RecortarFraseAntesDeVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t& longitud, std::span<uint8_t> acepciones,
                                  std::span<char> letras, uint8_t banderaR, int32_t& atributo,
                                  int32_t nombreConcordante, int32_t& cursor, int32_t numero) {
  TRegGlobalIng* e = estado;
  const int32_t inicial = cursor;
  const int32_t c = e->PalabraActual;
  const int32_t v = e->VerboDeClausula;
  // After its verb the phrase is the clause's object or its postponed
  // subject: nothing after it is its own verb.
  const bool have = v >= 0 && EsTextoInglesAcepcion(e, v, Elegida(e, v), "have");
  if ((e->SujetoTrasVerbo != 0 || (e->DentroDeSubordinada != 0 && e->ModoDeClausula != 0)) &&
      ConcuerdaNombreConNumeroRequerido(contexto, e, e->FinDeFraseNominal, false) &&
      (banderaR == 0 || have) && e->SujetoDeClausula == 0 &&
      (e->NivelDeSujetoActual == 0 || (e->NivelDeSujetoActual == 1 && e->ThatEnNivelNuevo != 0)) &&
      e->ComplementoPendiente == 0) {
    return 1;
  }
  // The probes write a terminated pattern: one letter stays free.
  const int32_t maximo = static_cast<int32_t>(std::min(letras.size() - 1, acepciones.size()));
  // On this return and the one above, `atributo` keeps the caller's value, since only the loop
  // writes it.
  if (maximo <= 0) return 0;
  auto puede = [&](int32_t w, char letra) { return PuedeSerCategoria(contexto, e, w, letra, 0); };
  // Gives the position of the pattern's last word, or -1 without a match. From w = 4 a
  // three-letter pattern covers words 5 to 7 and gives 7; w = -1 is valid because the pattern then
  // starts at word 0. Each call reuses the caller's buffers.
  auto patronEn = [&](int32_t w) {
    int32_t posterior = 0;
    if (w < -1 || !ReconocerSustantivoYVerbo(contexto, e, w, numero, maximo, letras.data(),
                                            acepciones.data(), posterior)) {
      return -1;
    }
    return w + static_cast<int32_t>(std::strlen(letras.data()));
  };
  for (;;) {
    atributo = v >= 0 ? ObtenerAtributo2InglesAcepcion(e, v, Elegida(e, v)) : 0;
    // Lower limit of the trimming: with the current word at 5 and the cursor at 6, positions 6, 5
    // and 4 can be probed, and the loop ends at 3.
    if (cursor <= c - 2) return 0;
    if (EsTextoInglesAcepcion(e, cursor, 0, "'s")) {
      cursor = inicial;
      return 0;
    }
    // The noun after the cursor and the verb that agrees with it.
    const int32_t verbo = patronEn(cursor);
    const bool patron = verbo >= 0 &&
                        ConcuerdaNombreConNumeroRequerido(contexto, e, cursor + 1, true) &&
                        verbo != nombreConcordante;
    if (!patron) {
      --cursor;
      --longitud;
      continue;
    }
    const int32_t tras = verbo + 1;
    // An adjective after the pattern that opens a pair ("... cats eat dry, warm
    // biscuits") keeps the cursor: the pair belongs to the phrase after the verb.
    const bool parDeAdjetivos =
        puede(tras, 'A') &&
        (puede(tras + 1, ',') || PuedeSerCategoria(contexto, e, tras + 1, 'B', 1)) &&
        puede(tras + 2, 'A');
    // "... the men see, women ...": under a postponed subject a word before
    // the noun that cannot head the phrase goes too.
    if (!parDeAdjetivos && e->SujetoTrasVerbo != 0 && e->NumeroRequerido != 0 && cursor >= c - 2 &&
        !EsTextoInglesAcepcion(e, tras, 0, "be") && puede(tras, 'H') &&
        CoincidenValoresOAmbos(ObtenerNumeroConcordanciaAcepcion(e, tras, e->AcepcionEncontrada),
                               e->NumeroRequerido) &&
        e->MarcaDeReapertura == 0) {
      // If the word can be a noun, the 'F' test is skipped, so the sense found here is still the
      // one whose number is compared below.
      const bool nombre = puede(cursor, 'H');
      if ((!nombre && !puede(cursor, 'F')) ||
          (nombre && !CoincidenValoresOAmbos(
                         ObtenerNumeroConcordanciaAcepcion(e, cursor, e->AcepcionEncontrada),
                         e->NumeroRequerido))) {
        --cursor;
        --longitud;
        continue;
      }
    }
    if (e->SujetoPendiente != 0 || !puede(tras, 'K')) return 0;
    // "the dog food cats eat tastes ...": a further verb after the pattern
    // leaves the cursor on the nouns before, unless a nearer pattern ends at
    // a verb of its own.
    const bool objeto =
        puede(tras, 'H') ||
        ((puede(tras, ',') || puede(tras, 'B')) && puede(tras + 1, 'H'));
    if (!objeto) return 0;
    // Short means the cursor is within two words of the phrase end and the verb within two of the
    // cursor: with the end at 6, cursor 4 and verb 6 qualify.
    const bool corto = cursor >= e->FinDeFraseNominal - 2 && verbo - cursor <= 2;
    bool otro = false;
    // Tries the two starts further left. Only a pattern whose last word can itself be a verb
    // justifies another step back, and these probes overwrite the pattern found above.
    for (int32_t atras : {cursor - 1, cursor - 2}) {
      const int32_t fin = patronEn(atras);
      if (fin >= 0 && PuedeSerCategoriaEnSubcategoriasComunes(contexto, e, fin, 'K')) otro = true;
    }
    if (corto || !otro) return 0;
    --cursor;
    --longitud;
  }
}

}  // namespace parlino
