/*
 * Decides what becomes of a noun phrase when an -ing word follows its noun: the phrase goes on
 * over that word (code 0), or it ends before it and the word is prepared as a verb. Analizar sends
 * a word that can be a noun to ConNombre, which weighs number agreement and what comes after; the
 * outcome is 0, a direct close, or first a search by ClausulaNueva for a noun and verb inside the
 * stretch. Cerrar then commits the pending words and sets up the clause. The methods share the
 * parse record, and a category test leaves the sense it found there, so that sense has to be read
 * before the next test.
 */
#include "qtxpro/engine/english_spanish/phrases/NounWithGerund.h"

#include <array>
#include <cstring>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/PredicateAgreement.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestInRange.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/NounCommitRules.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/parse/VerbRules.h"
#include "qtxpro/engine/english_spanish/phrases/ComplementClassification.h"
#include "qtxpro/engine/english_spanish/phrases/PendingAuxiliary.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseComplementDispatcher.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {
namespace {

// No decision: in ClausulaNueva and the code tables it tells the caller to carry on with its next
// step.
constexpr int32_t kSeguir = -1;

// Lives for one call of AnalizarNombreConGerundio, so whatever must last between calls sits in the
// parse record. A mode of 0 opens the branches about pending auxiliaries and coordination.
class TNombreConGerundio {
 public:
  TNombreConGerundio(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t modo, int32_t marca)
      : ctx_(ctx), e_(e), modo_(modo), marca_(marca) {}
  int32_t Analizar(int32_t& p);
  bool ModificadorSinDeterminante(int32_t p);

 private:
  // After a true answer the callers take the matching sense from AcepcionEncontrada. Another test
  // in between may replace it, so keep the read next to its test.
  bool Puede(int32_t w, char letra, uint8_t sub = 0) {
    return PuedeSerCategoria(ctx_, e_, w, letra, sub);
  }
  bool DeSubcategoriaComun(int32_t w, char letra) {
    return PuedeSerCategoriaEnSubcategoriasComunes(ctx_, e_, w, letra);
  }
  // The number of w's noun reading (0 when it has none).
  int32_t NumeroNominal(int32_t w) {
    return Puede(w, 'H') ? ObtenerNumeroAcepcion(e_, w, e_->AcepcionEncontrada) : 0;
  }
  bool Concuerda(int32_t n) { return CoincidenValoresOAmbos(n, e_->NumeroRequerido); }
  // The verb an adverb run after x ends on, with its sense; -1 without a run.
  int32_t VerboTrasSerie(int32_t x, int32_t numero, int32_t& acepcion) {
    // One place more than the longest pattern, filled with zeros, so a full-length pattern still
    // has its terminator.
    std::array<char, kMaxLetrasDePatronDeSondeo + 1> patron{};
    std::array<uint8_t, kMaxLetrasDePatronDeSondeo + 1> acepciones{};
    int32_t posterior = 0;
    if (!ReconocerSerieDeAdverbios(ctx_, e_, x, numero, kMaxLetrasDePatronDeSondeo, patron.data(),
                                   acepciones.data(), posterior)) {
      return -1;
    }
    const auto largo = static_cast<int32_t>(strnlen(patron.data(), patron.size()));
    if (largo == 0) return -1;
    // The last letter belongs to the verb. With x = 5 and a pattern of two letters the verb is
    // word 7 and its sense is acepciones[1].
    acepcion = acepciones[static_cast<std::size_t>(largo - 1)];
    return x + largo;
  }
  bool HaySerie(int32_t x, int32_t numero) {
    int32_t j = 0;
    return VerboTrasSerie(x, numero, j) >= 0;
  }
  // A present-tense verb, or "be" whose source token has the number.
  bool PresenteOBe(int32_t v, int32_t j, int32_t numero) {
    // Callers pass VerboTrasSerie's result unchecked, so -1 has to be turned away before it is
    // used as a word index.
    if (v < 0) return false;
    // "be" is kept out of the tense test because its form in the source must also fit the number.
    if (ObtenerTiempoVerbalAcepcion(e_, v, j) == 1 && !EsTextoInglesAcepcion(e_, v, j, "be")) {
      return true;
    }
    return EsTextoInglesAcepcion(e_, v, j, "be") && EsTokenFormaDeBe(e_, v, numero);
  }
  // A complement scan from x whose stop follows such a verb.
  bool ComplementoHastaVerbo(int32_t x, int32_t numero) {
    int32_t fin = x;
    if (!BuscarFinDeComplemento(ctx_, e_, false, fin, static_cast<uint8_t>(numero), 0)) return false;
    // The scan moves fin to where the complement stops, so the candidate verb is the word just
    // before it.
    const int32_t v = fin - 1;
    return v >= 0 && Puede(v, 'K') && PresenteOBe(v, e_->AcepcionEncontrada, numero);
  }
  // A plain yes or no: the positions the search gives back are dropped.
  bool HayComplemento(int32_t x) {
    uint8_t split = 0;
    int32_t lista = -1;
    int32_t cabeza = -1;
    return BuscarComplemento(ctx_, e_, split, lista, cabeza, false, false, false, x, false);
  }
  bool Confirmar(char letra, int32_t acepcion) {
    // The commit call receives no letter or sense as arguments, so both must be in the record
    // first. Cerrar's loop counts on a true result having moved PalabraActual on.
    e_->LetraPendiente = letra;
    e_->AcepcionPendiente = acepcion;
    return ConfirmarPalabraYAvanzar(ctx_, e_);
  }

  int32_t ConNombre(int32_t p);
  int32_t ClausulaNueva(int32_t p);
  int32_t Cerrar(int32_t p);

  TArchivosDiccionario* ctx_;
  TRegGlobalIng* e_;
  int32_t modo_;
  int32_t marca_;
  bool get_ = false;
};

// Internal steps between ConNombre and Analizar. They differ from the action codes and do not
// leave Analizar.
constexpr int32_t kAlCierre = -10;
constexpr int32_t kAClausulaNueva = -11;

// The -ing word also reads as a noun: which of the two nouns the verb agrees
// with decides whether the phrase goes on over it.
int32_t TNombreConGerundio::ConNombre(int32_t p) {
  if (Puede(p + 1, 'H')) {
    const int32_t na = NumeroNominal(p - 1);
    const int32_t nb = NumeroNominal(p + 1);
    // A verb number is already demanded, so the noun that alone fits it is the head. With 2
    // demanded, a plural before and a singular after close the phrase; the reverse lets it run on
    // to the second noun.
    if (e_->NumeroRequerido != 0) {
      if (Concuerda(na) && !Concuerda(nb)) return kAlCierre;
      if (Concuerda(nb) && !Concuerda(na)) {
        e_->ComplementoNominal = 0;
        return 0;
      }
    } else if (na != nb &&
               (e_->NumeroDeSujeto == 0 || e_->SujetoDeClausula != 0 ||
                e_->NivelDeSujetoActual == 1) &&
               !Puede(p + 2, 'H')) {
      // No number is demanded, so each noun's number is tried on the words after p + 1, the later
      // noun first. If either number finds an adverb run with its verb, the complement scan is not
      // tried, even when neither verb passes.
      int32_t jb = 0;
      int32_t ja = 0;
      const int32_t vb = VerboTrasSerie(p + 1, nb, jb);
      const int32_t va = VerboTrasSerie(p + 1, na, ja);
      if (vb >= 0 || va >= 0) {
        if (PresenteOBe(vb, jb, nb)) return 0;
        if (PresenteOBe(va, ja, na)) return kAlCierre;
      } else {
        if (ComplementoHastaVerbo(p + 2, nb)) return 0;
        if (ComplementoHastaVerbo(p + 2, na)) return kAlCierre;
      }
    }
  } else if (e_->NumeroRequerido != 0) {
    // Without a noun after it, the -ing word would be the head itself and counts as singular. If 1
    // is demanded and the noun before is plural, the phrase goes on over the -ing word.
    const int32_t na = NumeroNominal(p - 1);
    if (Concuerda(na) && !Concuerda(1)) return kAClausulaNueva;
    if (Concuerda(1) && !Concuerda(na)) {
      e_->ComplementoNominal = 0;
      return 0;
    }
  }
  // From here on agreement has not settled the matter, so the words that follow decide.
  if (HayComplemento(p + 1) && !DeSubcategoriaComun(p, 'M')) return 0;
  if (modo_ == 0) {
    const int32_t v = e_->VerboDeClausula;
    const int32_t coordinacion = e_->InicioDeCoordinacion;
    const bool enSerie = e_->RepetirUnion != 0 || (coordinacion >= 0 && Puede(coordinacion, 'B'));
    // One of these is enough to close without looking for an inner clause: a pronominal verb in a
    // series, a plural demanded, a nominal complement already noted, or a mark of 0 or more.
    if ((enSerie && v >= 0 && EsPronominalPrimeraAcepcion(e_, v) != 0) ||
        e_->NumeroRequerido == 2 || e_->ComplementoNominal != 0 || marca_ >= 0) {
      return kAlCierre;
    }
    if (HayComplemento(p + 1)) {
      int32_t j = 0;
      const int32_t verbo = VerboTrasSerie(p, e_->NumeroDeSujeto, j);
      // A complement after the word normally means a gerund. The expression test below is reached
      // only if a verb follows an adverb run, has a common subcategory, and a complement can also
      // start at p + 2.
      if (verbo < 0 || !HayComplemento(p + 2) || !DeSubcategoriaComun(verbo, 'K')) {
        return kAClausulaNueva;
      }
    }
  } else if (e_->NumeroRequerido == 2 || e_->ComplementoNominal != 0 || HayComplemento(p + 1)) {
    return kAClausulaNueva;
  }
  // The lookup is done once for a position. A later visit with the same p skips this whole block,
  // including its return of 0, and ends in kAClausulaNueva.
  if (e_->UltimaPosicionConExpresion != p) {
    e_->LongitudDeExpresionVerbal = BuscarExpresionVerbal(ctx_, e_, p, p + 1);
    e_->UltimaPosicionConExpresion = p;
    const bool limite = Puede(p + 1, 'N') || Puede(p + 1, 'G') ||
                        Puede(p + 1, 'C') || Puede(p + 1, 'K');
    if (e_->LongitudDeExpresionVerbal <= 1 && limite && !Puede(p + 1, 'F')) {
      const int32_t nombre = p - 1;
      const bool plural = NumeroNominal(nombre) == 2;
      // The noun is tested again so that AcepcionEncontrada surely belongs to it when the
      // subcategory is read.
      const uint8_t subNombre =
          Puede(nombre, 'H') ? ObtenerSubcategoriaAcepcion(e_, nombre, e_->AcepcionEncontrada) : 0;
      const bool gerundioAlto = PuedeSerCategoriaEnRango(ctx_, e_, p, 'M', 6, 255);
      // Signs in favour of the gerund. A plural noun with no verb run after the word is enough to
      // record p as the reference gerund; with none of the signs the word stays in the noun
      // phrase.
      if ((plural && !HaySerie(p, e_->NumeroDeSujeto)) || gerundioAlto ||
          (Puede(p, 'M', 5) && subNombre > 1) || (Puede(p + 1, 'C') && !HayComplemento(p + 2))) {
        e_->GerundioDeReferencia = p;
      } else {
        return 0;
      }
    }
  }
  return kAClausulaNueva;
}

// A noun and its agreeing verb inside the stretch start a clause of their own.
int32_t TNombreConGerundio::ClausulaNueva(int32_t p) {
  const int32_t c = e_->PalabraActual;
  // At least two words must stand before the -ing word, since a noun and its verb have to fit
  // there.
  if (p <= c + 1 || e_->SujetoTrasVerbo != 0) return kSeguir;
  int32_t numero = e_->NumeroDeSujeto;
  if (numero == 0 && e_->BanderaDeSerie != 0) numero = 2;
  // The pattern starts at k + 1. With c = 4 and p = 8, k runs from 3 to 5, and a two-letter
  // pattern at k = 5 covers words 6 and 7, the last ones before p.
  for (int32_t k = c - 1; k <= p - 3; ++k) {
    std::array<char, kMaxLetrasDePatronDeSondeo + 1> patron{};
    std::array<uint8_t, kMaxLetrasDePatronDeSondeo + 1> acepciones{};
    int32_t posterior = 0;
    if (!ReconocerSustantivoYVerbo(ctx_, e_, k, numero, kMaxLetrasDePatronDeSondeo, patron.data(),
                                   acepciones.data(), posterior)) {
      continue;
    }
    const int32_t v = k + static_cast<int32_t>(strnlen(patron.data(), patron.size()));
    if (!DeSubcategoriaComun(v, 'K')) continue;
    // The letter is fixed but the sense is left pending, and the phrase now ends just before this
    // verb instead of before the -ing word.
    e_->LetraLexica[v] = 'K';
    e_->AcepcionPreseleccionada[v] = kAcepcionPendiente;
    e_->FinDeFraseNominal = v - 1;
    e_->PredicadoTrasFrase = 1;
    return 17;
  }
  return kSeguir;
}

int32_t CodigoDeComplementoVerbal(int32_t codigo) {
  // Slot 0 is filler, as valid codes start at 1. For example 1 gives 3 and 5 gives 1; a code
  // outside 1 to 13 lets Cerrar go on.
  static constexpr std::array<int32_t, 14> kCodigos = {kSeguir, 3, 5, 6, 4, 1, 2,
                                                       8,       10, 11, 7, 9, 14, 12};
  return codigo >= 1 && codigo <= 13 ? kCodigos[static_cast<std::size_t>(codigo)] : kSeguir;
}

int32_t CodigoDeInicioDeComplemento(int32_t codigo) {
  static constexpr std::array<int32_t, 7> kCodigos = {kSeguir, 4, 1, 5, 6, 3, 2};
  if (codigo >= 1 && codigo <= 6) return kCodigos[static_cast<std::size_t>(codigo)];
  // Codes 1 to 6 are renumbered (1 gives 4, 6 gives 2), while 7 to 16 pass unchanged.
  return codigo >= 7 && codigo <= 16 ? codigo : kSeguir;
}

// Closes the phrase before the -ing word and prepares that word as the verb.
int32_t TNombreConGerundio::Cerrar(int32_t p) {
  // Asked before the word is fixed as a verb, which would hide the reading.
  const bool preposicion = Puede(p, 'G');
  // A letter fixed earlier is respected; only an open word is made a verb.
  if (e_->LetraLexica[p] == kLetraAbierta) {
    e_->LetraLexica[p] = 'K';
    e_->AcepcionPreseleccionada[p] = kAcepcionPendiente;
  }
  // Commits the words before the head. With the current word at 4 and p = 7, words 4 and 5 go here
  // and 6 waits, because its number and gender must be worked out before its own commit.
  while (e_->PalabraActual <= p - 2) {
    const int32_t w = e_->PalabraActual;
    const int32_t j = Puede(w, 'H') ? e_->AcepcionEncontrada : e_->AcepcionElegida[w];
    if (!Confirmar('H', j)) return 3;
  }
  const int32_t n = p - 1;
  const int32_t j = Puede(n, 'H') ? e_->AcepcionEncontrada : e_->AcepcionElegida[n];
  e_->FinDeFraseNominal = n;
  // The partitive rules come first here: "a lot of people" takes its number
  // from them.
  AjustarSustantivoPartitivo(ctx_, e_, n, j, 1);
  e_->NumeroPendiente = ObtenerNumeroAcepcion(e_, n, j);
  e_->NumeroConcordantePendiente = ObtenerNumeroConcordanciaAcepcion(e_, n, j);
  e_->GeneroPendiente = ObtenerGeneroAcepcion(e_, n, j);
  if (AdmiteLecturaAnteTimes(ctx_, e_, n, 'H')) {
    DeterminarPersonaYNumeroDelSujeto(ctx_, e_, e_->NivelDeSujetoActual,
                                      e_->NumeroConcordantePendiente,
                                      static_cast<uint8_t>(e_->GeneroPendiente),
                                      e_->NumeroPendiente, n, j, -1, 0);
  }
  if (e_->FuenteDeGenero >= 0) {
    PonerGeneroYNumeroDeSujeto(e_, e_->NumeroPendiente, static_cast<uint8_t>(e_->GeneroPendiente));
  }
  // The head may already be committed on entry, and then it must not be committed a second time.
  if (e_->PalabraActual == n && !Confirmar('H', j)) return 3;

  if (modo_ == 0) {
    const int32_t pendiente = e_->PosicionAuxiliarDeRelativo;
    const int32_t actual = e_->PalabraActual;
    if ((e_->ModoDeVerboAuxiliar == 1 || e_->ModoDeVerboAuxiliar == 2) &&
        e_->ComplementoCerrado == 0 && pendiente >= 0 && e_->EsPregunta != 0 &&
        BuscarExpresionVerbal(ctx_, e_, pendiente, actual) > 1) {
      // The classifier sees nothing but the record, so the pending auxiliary is installed as
      // clause verb, with the subject after it, before the call. These fields stay set even when
      // no code comes back.
      e_->UltimaPosicionConExpresion = actual;
      e_->VerboDeClausula = pendiente;
      e_->DentroDeSubordinada = 1;
      e_->SujetoTrasVerbo = 1;
      e_->ProgresoDeClausula = 3;
      const int32_t codigo = CodigoDeComplementoVerbal(ClasificarComplementoVerbal(ctx_, e_, 1));
      if (codigo != kSeguir) return codigo;
    }
    if (e_->ModoDeVerboAuxiliar == 2) {
      const int32_t w = e_->PalabraActual;
      // The -ing reading supplies the sense, though the word is committed as a verb.
      const int32_t g = Puede(w, 'M') ? e_->AcepcionEncontrada : e_->AcepcionElegida[w];
      if (!Confirmar('K', g)) return 3;
      if (ContinuarClausulaRelativa(ctx_, e_) == 1) return 3;
      const int32_t codigo = CodigoDeInicioDeComplemento(IniciarClasificacionDeComplemento(
          ctx_, e_, static_cast<uint8_t>(e_->NivelDeSujetoActual)));
      if (codigo != kSeguir) return codigo;
    }
  }
  if (e_->ModoDeClausulaDeNivel == 0 && e_->NumeroDeClausula == 0) {
    e_->NumeroDeClausula = e_->NumeroConcordantePendiente;
  }
  if (e_->ModoDeClausulaActivo == 0) ActivarModoDeClausula(e_, 1);
  (modo_ == 0 ? e_->ModoDeClausulaActivo : e_->ModoDeClausulaDeNivel) = 1;
  // The number is copied after the commits, because CopiarNumeroAlVerbo reads the chosen sense of
  // the word before the current one.
  e_->ParticipioPendiente = 0;
  CopiarNumeroAlVerbo(ctx_, e_);
  // A word that can also be a preposition is reported as 1 and skips the progressive option;
  // otherwise the answer is 2.
  if (preposicion) return 1;
  const int32_t v = e_->VerboDeClausula;
  if (v >= 0 && EsPronominalPrimeraAcepcion(e_, v) != 0) PonerOpcionProgresivoPrimeraAcepcion(e_, v, 1);
  return 2;
}

// "improve student writing": a singular noun of a person or an animal with no determiner before it
// cannot stand alone as the object; before an -ing word that is a noun of its own, with nothing
// after that word, it modifies that noun ("la escritura del estudiante"), it is no subject of a
// gerund ("al estudiante escribiendo").
bool TNombreConGerundio::ModificadorSinDeterminante(int32_t p) {
  const int32_t c = e_->PalabraActual;
  const int32_t nombre = p - 1;
  // The phrase must consist of this one noun, so no determiner or adjective can stand inside it.
  if (nombre != c || !Puede(nombre, 'H')) return false;
  const int32_t j = e_->AcepcionEncontrada;
  const uint8_t sub = ObtenerSubcategoriaAcepcion(e_, nombre, j);
  if ((sub != 6 && sub != 7 && sub != 8) || ObtenerNumeroAcepcion(e_, nombre, j) != 1) return false;
  // At the start of the sentence there is nothing to check. Elsewhere the word before must have
  // been committed as a verb or preposition, which also rules out a determiner there.
  if (c > 0) {
    const char antes = e_->LetrasAsignadas[c - 1];
    if (antes != 'K' && antes != 'G') return false;
  }
  const int32_t palabras = ContarPalabrasDeOracion(e_);
  const int32_t tras = p + 1;
  // In "improve student writing" the noun is word 1 and p is 2, so tras is 3, the sentence has
  // ended and the answer is true.
  return tras >= palabras || Puede(tras, ',') || Puede(tras, 'B', 1) || Puede(tras, 'B', 2) ||
         Puede(tras, 'G');
}

int32_t TNombreConGerundio::Analizar(int32_t& p) {
  // The code reads the word at p - 1, so p = 0 has no noun to offer.
  if (p <= 0 || p > kUltimaPalabra) return 0;
  // "worth seeing"
  if (Puede(p - 1, 'G') && EsTextoInglesAcepcion(e_, p - 1, e_->AcepcionEncontrada, "worth") &&
      Puede(p, 'M')) {
    return 0;
  }
  const int32_t v = e_->VerboDeClausula;
  int32_t paso = kSeguir;
  // After "get" the -ing word is taken as a verb without asking for its noun reading. If the verb
  // is still undetermined, it is translated as "poner" and an "a" is inserted at the -ing word.
  if (v >= 0 && EsTextoInglesAcepcion(e_, v, e_->AcepcionElegida[v], "get")) {
    if (EsPalabraIndeterminada(e_, v, 'K')) {
      FijarAcepcionPorTraduccion(ctx_, e_, v, "poner");
      e_->Salidas[p].ClaseDeInsercion = 1;
      e_->Salidas[p].TextoInsertado.AssignPChar("a");
    }
    get_ = true;
    paso = kAlCierre;
  } else if (Puede(p, 'H') && ModificadorSinDeterminante(p)) {
    return 0;
  } else if (Puede(p, 'H')) {
    paso = ConNombre(p);
    if (paso == 0) return 0;
  } else {
    paso = kAClausulaNueva;
  }
  // This search has to come before Cerrar, which commits the words it looks through. A direct
  // close skips it.
  if (paso == kAClausulaNueva) {
    const int32_t nueva = ClausulaNueva(p);
    if (nueva != kSeguir) return nueva;
  }
  return Cerrar(p);
}

}  // namespace

int32_t AnalizarNombreConGerundio(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t& p, int32_t modo, int32_t& marca) {
  return TNombreConGerundio(contexto, estado, modo, marca).Analizar(p);
}

void CopiarNumeroAlVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  TRegGlobalIng* e = estado;
  const int32_t v = e->VerboConAtributo7;
  // The number is passed on only if the marked verb is also the verb of the current clause.
  if (v < 0 || v != e->VerboDeClausula) return;
  const int32_t baja = TieneSubcategoriaBajaAcepcion(e, v, e->AcepcionElegida[v]) ? 1 : 0;
  // The adjustment runs before the number is written, and the chosen sense is read afresh for that
  // write.
  AjustarVerboPorModoYTransitividad(contexto, e, v, baja, 7);
  const int32_t c = e->PalabraActual;
  // A series counts as plural whatever its last noun; otherwise the number comes from the word
  // before the current one.
  uint8_t numero = 2;
  if (e->BanderaDeSerie == 0) {
    if (c <= 0) return;
    numero = ObtenerNumeroAcepcion(e, c - 1, e->AcepcionElegida[c - 1]);
  }
  PonerNumeroAcepcion(e, v, e->AcepcionElegida[v], numero);
}

int32_t CodigoDeNombreConGerundio(int32_t codigo) {
  // Slot 0 is filler. For example 2 gives 10, 14 gives -3 and 16 gives 4; anything outside 1 to 16
  // gives kSeguir.
  static constexpr std::array<int32_t, 17> kCodigos = {kSeguir, 1,  10, 3,  2,  5,  9, 11, 12,
                                                       7,       15, 16, 17, 19, -3, 20, 4};
  return codigo >= 1 && codigo <= 16 ? kCodigos[static_cast<std::size_t>(codigo)] : kSeguir;
}

}  // namespace parlino
