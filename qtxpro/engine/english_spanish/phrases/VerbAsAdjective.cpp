/*
 * Turns a verb sense into a participle adjective and measures whether a verb expression fits the
 * subject of its clause. Both jobs rest on the candidate expressions in the sentence state:
 * measuring picks a candidate of the right length and stores its number in
 * ExpresionCandidataElegida, the field the conversion applies from. When no candidate suits the
 * subject as read, measuring may give the subject noun another sense, and failing that it splits
 * the joined words again. The conversion borrows VerboDeClausula while it works and puts it back.
 */
#include "qtxpro/engine/english_spanish/phrases/VerbAsAdjective.h"

#include <algorithm>
#include <array>
#include <string>

#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/PronounAfterPreposition.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/parse/NounCommitRules.h"
#include "qtxpro/engine/english_spanish/parse/RelativePronouns.h"
#include "qtxpro/engine/english_spanish/parse/VerbRules.h"
#include "qtxpro/engine/english_spanish/phrases/ApplyVerbExpression.h"
#include "qtxpro/engine/english_spanish/phrases/CandidateVerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino {

namespace {

constexpr uint8_t kCategoriaAdjetivo = 0;
constexpr uint8_t kSubcategoriaParticipio = 11;
constexpr int32_t kLongitudDeInfinitivo = 8;

// A yes or no probe: the complement heads go into locals that are thrown away, not into the
// state's own fields.
bool Complemento(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t p) {
  uint8_t division = 0;
  int32_t cabezaDeLista = -1;
  int32_t cabeza = -1;
  return BuscarComplemento(c, e, division, cabezaDeLista, cabeza, false, false, false, p, false);
}

// The past participle of the sense's Spanish verb, from the library's
// forms table (the text at byte 51); empty when it answers none.
std::string Participio(TArchivosDiccionario* c, const TRegAcepcion& r) {
  TPeticionDeConjugacion pedido;
  pedido.Verbo = TextoDe(r.Traduccion);
  pedido.Clase = r.NumeroTraduccion;
  pedido.Tiempo = tiempo::kParticipio;
  pedido.Rasgo7 = r.AtributoTraduccion7;
  pedido.ConOnes = AcepcionContieneOnes(r.TextoIngles);
  pedido.ClaseDeComplemento = r.ClaseDeComplemento1;
  pedido.Atributos = {r.AtributoTraduccion1, r.AtributoTraduccion2, r.AtributoTraduccion3,
                      r.AtributoTraduccion4};
  return FormaDeTabla(Conjugar(c, pedido).Tabla, 1);
}

// Sense s of the word becomes the participle adjective; false, with the
// sense untouched, when the library gives no participle.
bool HacerAdjetivo(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t pos, int32_t s,
                   bool separarFinal) {
  TRegAcepcion* r = RegistroDeAcepcionParaCambiar(e, pos, s);
  if (r == nullptr) return false;
  TTira traduccion(1, 1);
  traduccion.Assign(r->Traduccion);
  TTira preposicion(1, 1);
  if (separarFinal) SepararPalabraFinal(traduccion, preposicion, 1);
  TRegAcepcion copia = *r;
  copia.Traduccion.Assign(traduccion);
  const std::string participio = Participio(c, copia);
  if (participio.empty()) return false;
  r->Categoria = kCategoriaAdjetivo;
  r->Traduccion.AssignString(participio);
  if (TextoDe(preposicion)[0] != '\0') r->TextoAdicional.Assign(preposicion);
  r->Subcategoria = kSubcategoriaParticipio;
  r->Tiempo = tiempo::kParticipio;
  // Taken last, so that the snapshot holds the finished adjective.
  TomarInstantaneaAcepcion(*r);
  return true;
}

// The subject of the verb at v: going back from v - 2, the first word
// marked 'S', unless a coordinating link or a predicate comes first. The
// walk reaches word 0, so that a sentence-initial subject is found.
int32_t SujetoDelVerbo(const TLector& l, int32_t v) {
  TRegGlobalIng* e = l.e;
  for (int32_t n = v - 2; n >= 0; --n) {
    const char funcion = e->FuncionDePalabra[n];
    if (funcion == 'S') return n;
    if (funcion == 'P') return -1;
    // The function letter alone does not stop the walk: the word must also read as a conjunction
    // or comma and be a coordinating link in its chosen sense. Otherwise the search goes on to the
    // left.
    if (funcion == 's' && (l.Es(n, 'B', 1) || l.Es(n, ',')) &&
        EsNexoCoordinante(e, n, e->AcepcionElegida[n])) {
      return -1;
    }
  }
  return -1;
}

// Word p can be re-read as a noun of the semantic class.
bool NombreDeClase(const TLector& l, int32_t p, int32_t clase) {
  switch (clase) {
    case 2: return l.EnRango(p, 'H', 2, 3);
    case 3: return l.Mayor(p, 'H', 3);
    default: return l.Es(p, 'H', 1) || l.Mayor(p, 'H', 3);
  }
}

}  // namespace

// The role is the outer loop, so an earlier role beats an earlier candidate: with both roles
// tried, candidate 4 under role 1 wins over candidate 1 that fits only role 2. On failure indice
// keeps its old value, which matters when the caller passes ExpresionCandidataElegida itself.
bool BuscarCandidataPorLongitud(TRegGlobalIng* e, int32_t length, int32_t& indice,
                                uint8_t& indicador, int32_t classtype) {
  if (e == nullptr) return false;
  const int32_t tipo = (classtype == 0 || classtype == 5) ? 255 : classtype;
  const int32_t cuantas = std::min(e->NumeroDeExpresiones, kMaxExpresionesCandidatas);
  const int32_t primerPapel = e->Sensibilidad < 3 ? 2 : 1;
  for (int32_t papel = primerPapel; papel <= 2; ++papel) {
    indicador = 0;
    for (int32_t k = 1; k <= cuantas; ++k) {
      const TExpresionCandidata& x = e->ExpresionesCandidatas[k];
      if (x.Longitud == length && x.SubcategoriaTraduccion <= 7 &&
          EsClaseDeComplementoCompatible(e, tipo, x.RestriccionDeComplemento, papel, 0)) {
        indice = k;
        return true;
      }
    }
  }
  return false;
}

int32_t ConvertirVerboEnAdjetivo(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t pos,
                                 int32_t keeptense, int32_t& applied, int32_t splitfinal) {
  applied = 0;
  if (e == nullptr || pos < 0 || pos >= ContarPalabrasDeOracion(e)) return -1;
  const int32_t verbo = e->VerboDeClausula;
  // The verb at pos stands in as the clause verb while the expression is applied. After this line
  // there is no early return, so the restore at the end is always reached.
  e->VerboDeClausula = pos;
  const uint8_t s0 = e->AcepcionElegida[pos];
  e->ValorExpresionesCandidatas = e->LongitudDeExpresionVerbal;
  if (keeptense == 0) PonerTiempoVerbalAcepcion(e, pos, s0, tiempo::kParticipio);
  int32_t s = kSinAcepcion;
  AplicarExpresionVerbal(contexto, e, e->ExpresionCandidataElegida, 0, applied, s, 0);
  // The expression may answer no sense of its own; the verb's current one is then used.
  if (s == kSinAcepcion) s = s0;
  if (applied == 1 && ExisteAcepcion(e, pos, s)) {
    // HacerAdjetivo runs only when the tense is not kept and s is not before s0. With s0 = 2,
    // sense 3 is rewritten as an adjective, while sense 1 is merely chosen. If the rewriting
    // fails, the letter and the chosen sense are not changed.
    const bool convertida =
        keeptense != 0 || s < s0 || HacerAdjetivo(contexto, e, pos, s, splitfinal != 0);
    if (convertida) {
      e->LetrasAsignadas[pos] = 'A';
      e->AcepcionElegida[pos] = static_cast<uint8_t>(s);
      const int32_t nivel = e->NivelDeSujetoActual;
      // The relative pronoun is translated only at subject level 1 and only when no complement
      // starts at the current word.
      if (keeptense == 0 && nivel == 1 && ObtenerNumeroInglesAcepcion(e, pos, s) == 1 &&
          !Complemento(contexto, e, e->PalabraActual)) {
        int32_t nivelDeClausula = -1;
        TraducirPronombreRelativo(contexto, e, pos, s, e->RanurasDeSujeto.PersonaDeSujeto[nivel],
                                  e->RanurasDeSujeto.GeneroDeSujeto[nivel], -1, -1,
                                  nivelDeClausula, 0);
      }
    }
  }
  e->VerboDeClausula = verbo;
  return -1;
}

void MedirExpresionDeSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t v,
                            uint8_t& indicador) {
  indicador = 0;
  if (e == nullptr) return;
  e->ValorExpresionDeSujeto = 0;
  const int32_t c = e->PalabraActual;
  // The expression is sought from the current word on, so the verb must stand right before it.
  if (v + 1 != c) return;
  const TLector l{contexto, e};
  const int32_t largo = BuscarExpresionVerbal(contexto, e, v, c);
  e->LongitudDeExpresionVerbal = largo;
  const int32_t p = SujetoDelVerbo(l, v);
  int32_t tipo = 0;
  if (p >= 0 && e->LetrasAsignadas[p] == 'H' &&
      (e->LetraLexica[p] == kLetraAbierta || e->LetraLexica[p] == 'H')) {
    tipo = ObtenerTipoSemanticoDePalabra(contexto, e, p);
  }
  const int32_t nivel = e->NivelDeSujetoActual;
  // The slots are read only for levels 0 to 2. Outside them the class is 0, which the candidate
  // search takes as any class.
  const uint8_t claseDeSujeto = nivel >= 0 && nivel <= 2 ? e->RanurasDeSujeto.TipoDeSujeto[nivel] : 0;
  int32_t numero = 0;
  // The verb is at c - 1, so the word after the expression is c + largo - 1: with c = 4 and largo
  // = 3 the expression covers 3 to 5 and the complement test looks at 6. An expression found by
  // construction is accepted without that test.
  if (largo > 1 && ((!Complemento(contexto, e, c + largo - 1) &&
                     BuscarCandidataPorLongitud(e, largo, e->ExpresionCandidataElegida, indicador,
                                                claseDeSujeto)) ||
                    BuscarExpresionPorConstruccion(e, largo, 1, numero))) {
    std::array<uint8_t, kLongitudDeInfinitivo> acepciones{};
    std::array<char, kLongitudDeInfinitivo> letras{};
    int32_t n = 0;
    // The probe starts at the last but one word of the expression. If an infinitive with "to" is
    // found there, the value stays 0 and the joined words are split below.
    e->ValorExpresionDeSujeto =
        ReconocerInfinitivoConTo(contexto, e, c + largo - 3, acepciones, letras, n) ? 0 : largo - 1;
  } else if (tipo > 0 && largo > 1 && !Complemento(contexto, e, c + largo - 1)) {
    // Each class other than the noun's present one is tried, in the order 2, 3, 1, and the first
    // that both a candidate and the noun accept wins.
    for (const int32_t clase : {2, 3, 1}) {
      int32_t indice = 0;
      // NombreDeClase must stay the last test, because the sense read just below is the one it
      // found.
      if (tipo == clase || !BuscarCandidataPorLongitud(e, largo, indice, indicador, clase) ||
          !NombreDeClase(l, p, clase)) {
        continue;
      }
      const auto sentido = static_cast<uint8_t>(e->AcepcionEncontrada);
      e->ValorExpresionDeSujeto = largo - 1;
      e->PosicionExpresionDeSujeto = p;
      // The letter, the preselected sense and the chosen sense are set together, so a later
      // reading of the noun agrees with this one.
      e->LetraLexica[p] = 'H';
      e->AcepcionPreseleccionada[p] = sentido;
      e->AcepcionElegida[p] = sentido;
      AjustarSustantivoPartitivo(contexto, e, p, sentido, 1);
      e->FuncionDePalabra[p] = 'S';
      break;
    }
  }
  // Also reached when largo is 1, since both branches above need a longer expression. With 0 there
  // is nothing to split.
  if (e->ValorExpresionDeSujeto == 0 && largo > 0) DeshacerUnionesDeExpresion(contexto, e, c - 1);
}

}  // namespace parlino
