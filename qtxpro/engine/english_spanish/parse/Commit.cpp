/*
 * Commits words of an English sentence: each gets a letter in LetrasAsignadas and a sense in
 * AcepcionElegida, and PalabraActual moves past it. The reading to commit waits in LetraPendiente
 * and AcepcionPendiente, or comes as a letter pattern with a parallel array of senses. Before a
 * word is fixed, checks look at the word before it and at longer readings; they may send the
 * analysis back to its start, and the commit then returns false at once. Once a word has passed,
 * its translation, gender and preposition notes are adjusted from the words already committed, so
 * words have to be committed from left to right.
 */
#include "qtxpro/engine/english_spanish/parse/Commit.h"

#include <algorithm>
#include <cstring>

#include "qtxpro/engine/core/CycleGuard.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseWithSubject.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/PronounAfterPreposition.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/SenseSpanSwitch.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

// The longest pattern a rule hands over: its sense array ends at index 7.
constexpr std::size_t kMaxLetrasDePatron = 8;
// Category codes of a sense.
constexpr uint8_t kCodigoAdjetivo = 0;
// A letter is 'A' plus the category code, so 0 is the letter 'A' and 2 is 'C'.
constexpr uint8_t kCodigoAdverbio = 2;

// Letters of the pattern that the sentence still has words for, after the
// `antes` words the call commits before it.
int32_t LetrasDePatron(const TRegGlobalIng* e, const char* patron, int32_t antes) {
  if (patron == nullptr) return 0;
  const auto n = static_cast<int32_t>(strnlen(patron, kMaxLetrasDePatron));
  // With 10 words, PalabraActual 7 and `antes` 1, two words are left, so a pattern of three
  // letters is cut to two. A negative remainder gives 0.
  const int32_t quedan = ContarPalabrasDeOracion(e) - e->PalabraActual - antes;
  return n < quedan ? n : (quedan > 0 ? quedan : 0);
}

// ConfirmarPalabraYAvanzar calls this only after its checks have passed; the two pattern commits
// call it before theirs, so there the counters are reset even when the analysis restarts.
void ContarConfirmacionDePalabras(TRegGlobalIng* e) {
  e->IndicadorPalabraAbierta = 0;
  e->PasesSinConfirmar = 0;
  ContarConfirmacion(e);
}

void AnexarLetra(TRegGlobalIng* e, int32_t posicion, char letra) {
  if (posicion < 0 || posicion > kUltimaPalabra) return;
  e->LetrasAsignadas[posicion] = letra;
  // The terminator cuts off whatever stood after this position, so letters have to be appended in
  // ascending order. The array needs one place beyond kUltimaPalabra.
  e->LetrasAsignadas[posicion + 1] = '\0';
}

// The subject level goes onto the first sense and the sense becomes the
// chosen one.
void FijarAcepcion(TRegGlobalIng* e, int32_t w, uint8_t s) {
  PonerNivelDeSujetoPrimeraAcepcion(e, w, e->NivelDeSujetoActual);
  e->AcepcionElegida[w] = s;
}

// A conjunction followed by "that" and a noun phrase: "that" is left to be
// read as an adjective.
void PreverAdjetivoThat(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t conjuncion) {
  const int32_t siguiente = conjuncion + 1;
  // The category test has to come first, because the text test reads the sense from
  // AcepcionEncontrada.
  if (!PuedeSerCategoria(c, e, siguiente, 'A', 0) ||
      !EsTextoInglesAcepcion(e, siguiente, e->AcepcionEncontrada, "that")) {
    return;
  }
  int32_t fin = -1;
  if (!ReconocerFraseNominal(c, e, conjuncion + 2, conjuncion + 2, fin, 0, 0)) return;
  // Nothing is committed here: the letter and the pending sense only steer how "that" is read when
  // its own turn comes.
  e->LetraLexica[siguiente] = 'A';
  e->AcepcionPreseleccionada[siguiente] = kAcepcionPendiente;
}

bool SujetoTrasConjuncion(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t conjuncion) {
  if (!PuedeSerCategoria(c, e, conjuncion, 'B', 2)) return false;
  int32_t fin = -1;
  uint8_t indicador = 0;
  return ReconocerSujeto(c, e, 5, 0, 0, fin, indicador, conjuncion + 1, 0, 0, 0);
}

// Before a word is committed: the speculative checkpoint goes (when
// `anularPunto`), and a word with an untried longer reading sends the
// analysis back once. False when the analysis was restarted.
bool RevisarLecturaMasLarga(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t w, char letra,
                            uint8_t s, bool anularPunto) {
  // This happens before the early returns, so even a word that needs no further look drops the
  // checkpoint.
  if (anularPunto) e->PuntosDeControl[1].PalabraActual = -1;
  if (letra == 'K') return true;
  if (letra == 'A' && ObtenerTiempoVerbalAcepcion(e, w, s) == tiempo::kParticipio) return true;
  const int32_t n = ObtenerPalabrasExtraAcepcion(e, w, s);
  int32_t m = 0;
  BuscarAcepcionMasLargaDePalabra(e, w, m);
  // Both counts are extra words beyond the first. A sense with 0 against a longest reading of 2
  // restarts the analysis; when the word comes back with its mark set, the short sense is
  // accepted. Without the mark the same word would restart it again and again.
  if (n < 0 || n >= m || e->ReintentoDeExpresion[w] != 0) return true;
  e->ReintentoDeExpresion[w] = 1;
  RestaurarInicioDeAnalisis(c, e);
  return false;
}

// The checkpoint survives a word with 'H', a comma, or a 'B' of subcategory 1.
bool AnulaPuntoDePalabra(TRegGlobalIng* e, int32_t w, char letra, uint8_t s) {
  if (letra == 'H' || letra == ',') return false;
  return !(letra == 'B' && ObtenerSubcategoriaAcepcion(e, w, s) == 1);
}

// The checks before the current word is committed; false when the analysis
// was restarted.
bool PrepararPalabra(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t w, char letra, uint8_t s,
                     bool anularPunto) {
  // Only 2 means a restart; 0 and 1 both let the commit go on.
  if (ComprobarAntesDeConfirmar(c, e, w, s) == 2) return false;
  return RevisarLecturaMasLarga(c, e, w, letra, s, anularPunto);
}

void TraducirPronombrePersonal(TRegGlobalIng* e, int32_t w, uint8_t s, uint8_t genero,
                               bool antecedente, const char* femenino, const char* masculino,
                               const char* neutro) {
  // Gender 2 counts only with an antecedent: for "it" it then gives "ella", but without one the
  // word falls through to "eso" and gender 0. Gender 1 is taken in either case.
  if (antecedente && genero == 2) {
    PonerTraduccionAcepcion(e, w, s, femenino);
    PonerGeneroAcepcion(e, w, s, 2);
  } else if (genero == 1) {
    PonerTraduccionAcepcion(e, w, s, masculino);
    PonerGeneroAcepcion(e, w, s, 1);
  } else {
    PonerTraduccionAcepcion(e, w, s, neutro);
    PonerGeneroAcepcion(e, w, s, 0);
  }
}

// "time" counted is "vez": after a run of adjectives with a cardinal, an
// ordinal ("the first time", "the last time") or "another" ("otra vez").
void AjustarTime(TRegGlobalIng* e, int32_t w, uint8_t s) {
  // The walk goes left over committed letters and ends at the first one that is not 'A', so a
  // counting word further back does not count.
  for (int32_t q = w - 1; q >= 0 && e->LetrasAsignadas[q] == 'A'; --q) {
    const uint8_t j = e->AcepcionElegida[q];
    const uint8_t sub = ObtenerSubcategoriaAcepcion(e, q, j);
    if (sub == 8 || sub == 9 || EsTextoInglesAcepcion(e, q, j, "another")) {
      PonerTraduccionAcepcion(e, w, s, "vez");
      PonerGeneroAcepcion(e, w, s, 2);
    }
  }
}

// Called for single words only. Words of a pattern go through ConfirmarPalabrasDePatron, which
// repeats just the look ahead for "that" and the clearing of positions after a preposition.
void AjustesDePalabra(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t w, char letra, uint8_t s) {
  switch (letra) {
    case 'G': {
      TTira traduccion(100, 1);
      ObtenerTextoTraduccionAcepcion(e, w, s, traduccion);
      e->TraduccionDePreposicion.Assign(traduccion);
      // The position is kept for a later pronoun, which compares it with the word before itself.
      e->PosicionDePreposicion = w;
      if (e->VerboCopulativo >= 0 && e->NivelDeSujetoActual == 0) AnularPosicionesTrasPreposicion(e);
      return;
    }
    case 'F': {
      const bool it = EsTextoInglesAcepcion(e, w, s, "it");
      if (it || EsTextoInglesAcepcion(e, w, s, "them")) {
        if (!EsPalabraIndeterminada(e, w, 'F')) return;
        uint8_t genero = 0;
        // The answer 10 is taken as no antecedent found.
        const bool resuelto = ObtenerTipoDeAntecedente(c, e, w, genero) != 10;
        if (it) {
          // E9 is "é" in the single-byte Latin code page. The escape ends at "l" because that is
          // not a hexadecimal digit.
          TraducirPronombrePersonal(e, w, s, genero, resuelto, "ella", "\xE9l", "eso");
        } else {
          TraducirPronombrePersonal(e, w, s, genero, resuelto, "ellas", "ellos", "ellos");
        }
        return;
      }
      if (ObtenerSubcategoriaAcepcion(e, w, s) == 2) {
        BuscarPalabraAnterior(e, w, 1);
        if (e->PosicionDePreposicion >= 0) {
          // With the preposition at 3, a previous word at 4 passes 1 and a previous word at 3
          // passes 0.
          TraducirPronombreTrasPreposicion(
              c, e, w, e->PalabraAnterior > e->PosicionDePreposicion ? 1 : 0, s);
        }
      }
      return;
    }
    case 'H':
      if (EsTextoInglesAcepcion(e, w, s, "time") && EsPalabraIndeterminada(e, w, 'H')) {
        AjustarTime(e, w, s);
      }
      return;
    case 'B':
      if (ObtenerSubcategoriaAcepcion(e, w, s) == 2) PreverAdjetivoThat(c, e, w);
      return;
    default:
      return;
  }
}

// An adverb read as an expression: when a clause with its subject follows
// the expression, the words were a conjunction and its clause after all.
// False when the analysis was restarted.
bool UnirAdverbioDeExpresion(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t w, uint8_t s) {
  if (ObtenerPalabrasExtraAcepcion(e, w, s) <= 0) return true;
  if (SujetoTrasConjuncion(c, e, w)) return true;
  const int32_t antes = ContarPalabrasDeOracion(e);
  if (!UnirExpresionDePalabraAbierta(c, e, w)) return true;
  // The word count may change when the expression is opened. If it goes from 9 to 11, d is 2 and
  // the conjunction is looked for at w + 2 instead of w.
  const int32_t d = ContarPalabrasDeOracion(e) - antes;
  if (SujetoTrasConjuncion(c, e, w + d)) {
    RestaurarInicioDeAnalisis(c, e);
    return false;
  }
  UnirExpresionDePalabra(c, e, w, 0);
  return true;
}

// The words of a pattern, each after its own checks.
// False when the analysis was restarted.
bool ConfirmarPalabrasDePatron(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t primera,
                               const char* patron, const uint8_t* acepciones, int32_t letras,
                               bool soloPreposiciones) {
  for (int32_t k = 0; k < letras; ++k) {
    const int32_t w = primera + k;
    const char letra = patron[k];
    // Without a sense array every word of the pattern takes its first sense.
    const uint8_t s = acepciones == nullptr ? 0 : acepciones[k];
    // The callers move PalabraActual only after this loop, and the check answers 0 for any other
    // word. It can therefore act only on the first word of ConfirmarPatron, not on the pattern
    // that follows a pending word.
    if (ComprobarAntesDeConfirmar(c, e, w, s) == 2) return false;
    bool anular = AnulaPuntoDePalabra(e, w, letra, s);
    // Despite its name the flag lets both 'G' and 'B' drop the checkpoint; the other letters then
    // leave it standing.
    if (soloPreposiciones) anular = anular && (letra == 'G' || letra == 'B');
    if (!RevisarLecturaMasLarga(c, e, w, letra, s, anular)) return false;
    FijarAcepcion(e, w, s);
    // Only after the last letter is the next word still undecided; inside the pattern its letter
    // is already given.
    if (letra == 'B' && k == letras - 1) PreverAdjetivoThat(c, e, w);
    if (letra == 'G' && e->NivelDeSujetoActual == 0 && e->VerboCopulativo >= 0) {
      AnularPosicionesTrasPreposicion(e);
    }
    MarcarFuncionDePalabra(c, e, w, letra, s);
  }
  return true;
}

void AnexarPatron(TRegGlobalIng* e, int32_t primera, const char* patron, int32_t letras) {
  for (int32_t k = 0; k < letras; ++k) AnexarLetra(e, primera + k, patron[k]);
}

}  // namespace

// -1 stands for "no position". Within this code it is called when a 'G' is committed at subject
// level 0 with VerboCopulativo already set.
void AnularPosicionesTrasPreposicion(TRegGlobalIng* e) {
  e->PosicionComplementoVerbal = -1;
  e->PosicionReglasAlsoSelfPlease2 = -1;
  e->PosicionTheySelfTanto = -1;
}

// The total is taken once, here, so letters appended later are not seen through this object. It
// keeps only the pointer, so the state must outlive it.
LetrasConfirmadas::LetrasConfirmadas(const TRegGlobalIng* estado)
    : e_(estado),
      total_(std::min(ContarPalabrasDeOracion(estado), ContarCategoriasDesde(estado->LetrasAsignadas, 0))) {}

char LetrasConfirmadas::operator()(int32_t w) const {
  return w >= 0 && w < total_ ? e_->LetrasAsignadas[w] : '\0';
}

// For the letters "AAHG", starting at 0 gives 3. The loop ends by itself at the end of the
// sentence, where the letter read is '\0'.
int32_t LetrasConfirmadas::TrasElNombre(int32_t w) const {
  while ((*this)(w) == 'A' || (*this)(w) == 'H') ++w;
  return w;
}

void AnularCategoriaDePalabra(TRegGlobalIng* estado, int32_t posicion) {
  if (estado == nullptr || posicion < 0 || posicion > kUltimaPalabra) return;
  // A blank and not '\0', which would end the string here and lose the letters after it.
  estado->LetrasAsignadas[posicion] = ' ';
  estado->AcepcionElegida[posicion] = kSinAcepcion;
  estado->Salidas[posicion].ClaseDeInsercion = -1;
}

// Gives each word from the first one without a letter its first sense. None of the checks run, so
// this cannot restart the analysis, and PalabraActual ends after the last word handled.
void ConfirmarPalabrasNoAlcanzadas(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  TRegGlobalIng* e = estado;
  const int32_t total = std::min(ContarPalabrasDeOracion(e), kUltimaPalabra + 1);
  for (int32_t w = ContarCategoriasDesde(e->LetrasAsignadas, 0); w < total; ++w) {
    const uint8_t categoria = ObtenerCategoriaAcepcion(e, w, 0);
    // A word without a sense keeps no letter, as the parse would leave it.
    const char letra = categoria == 255 ? ' ' : static_cast<char>('A' + categoria);
    AnexarLetra(e, w, letra);
    FijarAcepcion(e, w, 0);
    MarcarFuncionDePalabra(contexto, e, w, letra, 0);
    e->PalabraActual = w + 1;
  }
}

// PalabraActual must be a valid word on entry. The blank letter skips the search for a longer
// reading, but the check against the previous word still runs, so this can return false.
bool ConfirmarPalabraSinCategoria(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  estado->LetraPendiente = ' ';
  estado->AcepcionPendiente = 0;
  estado->Salidas[estado->PalabraActual].ClaseDeInsercion = -1;
  return ConfirmarPalabraYAvanzar(contexto, estado);
}

// False means either that PalabraActual is out of range or that the analysis was restarted; in
// neither case is the word committed.
bool ConfirmarPalabraYAvanzar(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  TRegGlobalIng* e = estado;
  const int32_t w = e->PalabraActual;
  if (w < 0 || w > kUltimaPalabra) return false;
  // With no pending reading the word becomes a blank and passes without checks, and the checkpoint
  // stays.
  if (e->LetraPendiente == 0) {
    e->LetraPendiente = ' ';
    e->AcepcionPendiente = 0;
  } else {
    const char letra = e->LetraPendiente;
    const auto s = static_cast<uint8_t>(e->AcepcionPendiente);
    if (ComprobarAntesDeConfirmar(contexto, e, w, s) == 2) return false;
    if (letra != ' ' &&
        !RevisarLecturaMasLarga(contexto, e, w, letra, s, AnulaPuntoDePalabra(e, w, letra, s))) {
      return false;
    }
    if (letra == ' ') e->PuntosDeControl[1].PalabraActual = -1;
  }
  const char letra = e->LetraPendiente;
  const auto s = static_cast<uint8_t>(e->AcepcionPendiente);
  // This is the last step that can restart the analysis, so it comes before the letter and the
  // sense are written.
  if (letra == 'C' && !UnirAdverbioDeExpresion(contexto, e, w, s)) return false;
  // A sense committed with another span than the word's list stands for ("man of action" after a
  // verb-expression search split it): the list follows the sense, or the covered words would be
  // translated a second time after it.
  if (letra != ' ' && letra != 'K') {
    const uint8_t actual = e->AcepcionElegida[w];
    const int32_t alcance = ObtenerPalabrasExtraAcepcion(e, w, s);
    if (actual != kSinAcepcion && alcance > 0 && alcance != ObtenerPalabrasExtraAcepcion(e, w, actual)) {
      uint8_t division = 0;
      CambiarAlcanceDeAcepcion(contexto, e, w, s, actual, division, 0);
    }
  }

  ContarConfirmacionDePalabras(e);
  AnexarLetra(e, w, letra);
  PonerNivelDeSujetoPrimeraAcepcion(e, w, e->NivelDeSujetoActual);
  AjustesDePalabra(contexto, e, w, letra, s);
  e->AcepcionElegida[w] = s;
  MarcarFuncionDePalabra(contexto, e, w, letra, s);
  e->PalabraActual = w + 1;
  return true;
}

// Commits the pending word and then the pattern after it. Unlike in ConfirmarPalabraYAvanzar, a
// missing pending reading is turned into a blank and still goes through the checks.
bool ConfirmarPalabraYPatron(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             const char* patron, const uint8_t* acepciones) {
  TRegGlobalIng* e = estado;
  const int32_t w = e->PalabraActual;
  if (w < 0 || w > kUltimaPalabra) return false;
  ContarConfirmacionDePalabras(e);
  if (e->LetraPendiente == 0) {
    e->LetraPendiente = ' ';
    e->AcepcionPendiente = 0;
  }
  const char letra = e->LetraPendiente;
  const auto s = static_cast<uint8_t>(e->AcepcionPendiente);
  if (!PrepararPalabra(contexto, e, w, letra, s, AnulaPuntoDePalabra(e, w, letra, s))) {
    return false;
  }
  FijarAcepcion(e, w, s);
  AnexarLetra(e, w, letra);
  MarcarFuncionDePalabra(contexto, e, w, letra, s);

  const int32_t letras = LetrasDePatron(e, patron, 1);
  // The letters of the whole pattern are in place before its words are checked one by one.
  AnexarPatron(e, w + 1, patron, letras);
  if (!ConfirmarPalabrasDePatron(contexto, e, w + 1, patron, acepciones, letras, false)) {
    return false;
  }
  // With the pending word at 4 and two pattern letters, the next word is 7.
  e->PalabraActual = w + 1 + letras;
  return true;
}

bool ConfirmarPatron(TArchivosDiccionario* contexto, TRegGlobalIng* estado, const char* patron,
                     const uint8_t* acepciones) {
  TRegGlobalIng* e = estado;
  const int32_t w = e->PalabraActual;
  if (w < 0 || w > kUltimaPalabra) return false;
  ContarConfirmacionDePalabras(e);
  const int32_t letras = LetrasDePatron(e, patron, 0);
  // Here the letters are written only after every word has passed, so a restart leaves no pattern
  // letters written by this call.
  if (!ConfirmarPalabrasDePatron(contexto, e, w, patron, acepciones, letras, true)) return false;
  AnexarPatron(e, w, patron, letras);
  // A null or empty pattern leaves PalabraActual where it was and still answers true.
  e->PalabraActual = w + letras;
  return true;
}

// Answers 0 when the word can be committed as it is, 1 when the span of its expression was set
// anew and the commit goes on, and 2 when the analysis was restarted. The first word of the
// sentence has no predecessor and gets 0.
uint8_t ComprobarAntesDeConfirmar(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t p, int32_t s) {
  TRegGlobalIng* e = estado;
  if (p <= 0 || p != e->PalabraActual || p > kUltimaPalabra) return 0;
  const int32_t q = p - 1;
  const char anterior = e->LetrasAsignadas[q];
  const bool pronombrePersonal =
      anterior == 'F' && ObtenerSubcategoriaAcepcion(e, q, e->AcepcionElegida[q]) == 1;
  if (anterior == 'H' || pronombrePersonal) {
    if (ObtenerCategoriaAcepcion(e, p, s) != kCodigoAdjetivo ||
        ObtenerPalabrasExtraAcepcion(e, p, s) <= 0 || e->LetraLexica[p] != kLetraAbierta) {
      return 0;
    }
    // After an 'H' a complement must also be found from the next word on; a personal pronoun does
    // without that test.
    if (anterior != 'F') {
      uint8_t division = 0;
      int32_t cabezaDeLista = -1;
      int32_t cabeza = -1;
      if (!BuscarComplemento(contexto, e, division, cabezaDeLista, cabeza, false, false, false,
                             p + 1, false)) {
        return 0;
      }
    }
    int32_t fin = -1;
    const int32_t numero = ObtenerNumeroConcordanciaAcepcion(e, q, e->AcepcionElegida[q]);
    // The clause has to be looked for before the expression is opened on the next line, since that
    // changes the words it would be read from.
    const bool clausula = ReconocerClausulaConSujeto(contexto, e, numero, p, fin, 0, 1) != 0;
    if (!UnirExpresionDePalabraAbierta(contexto, e, p)) return 0;
    // Once opened, a word that can be 'G' or 'M', or one with no clause found before, is left to a
    // fresh analysis. Otherwise the expression was right and is put back below.
    if (PuedeSerCategoria(contexto, e, p, 'G', 0) || PuedeSerCategoria(contexto, e, p, 'M', 0) ||
        !clausula) {
      RestaurarInicioDeAnalisis(contexto, e);
      return 2;
    }
    ElegirAcepcionSimple(e, p);
    // Both searches leave their result in AcepcionEncontrada, so the first one is copied before
    // the second overwrites it.
    const int32_t simple = e->AcepcionEncontrada;
    ElegirAcepcionMasLarga(e, p, 0);
    const int32_t larga = e->AcepcionEncontrada;
    uint8_t division = 0;
    CambiarAlcanceDeAcepcion(contexto, e, p, larga, simple, division, 1);
    return 1;
  }
  // The lengths 2 and 3 include the space, so "about" does not match "a ". Opening the expression
  // comes last in the condition because it changes the sentence and must happen only when all the
  // other tests hold.
  if (anterior != 'H' && anterior != 'C' && ObtenerCategoriaAcepcion(e, p, s) == kCodigoAdverbio &&
      ObtenerPalabrasExtraAcepcion(e, p, s) > 0 &&
      (EmpiezaAcepcionCon(e, p, s, "a ", 2) || EmpiezaAcepcionCon(e, p, s, "an ", 3)) &&
      ObtenerComplementoAcepcion(e, p, s) == 4 && UnirExpresionDePalabraAbierta(contexto, e, p)) {
    RestaurarInicioDeAnalisis(contexto, e);
    return 2;
  }
  return 0;
}

}  // namespace parlino
