/*
 * Decides what a pronoun at the current word is: a possessive standing for a noun, a determiner
 * before a noun phrase, or the head or subject of a clause. Inicial records the pronoun's sense,
 * subcategory and agreement in the state and in the classifier's marks. DeterminanteONucleo then
 * passes control through the Paso methods until one gives an answer code or names the next
 * classifier step. The tests share AcepcionEncontrada, where a later test can replace an earlier
 * sense, so their order and the local copies matter. Confirming a word moves PalabraActual on, so
 * its position has to be saved first.
 */
#include "qtxpro/engine/english_spanish/clauses/PronounLedClause.h"

#include <cstring>
#include <string>

#include "common/MiTira.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/AllBeforeRelative.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseClassifier.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseWithSubject.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedClauseVerbs.h"
#include "qtxpro/engine/english_spanish/clauses/InversionTests.h"
#include "qtxpro/engine/english_spanish/clauses/PredicateAgreement.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/clauses/WhoseAndApostropheS.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestInRange.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/parse/ParseRuleSteps.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/phrases/AuxiliaryModalVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseSubClassifier.h"
#include "qtxpro/engine/english_spanish/phrases/ComplementClassification.h"
#include "qtxpro/engine/english_spanish/phrases/PredicateChains.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/DegreeWords.h"
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/ThatAndClauseClosing.h"
#include "qtxpro/engine/english_spanish/word_order/InitialWhat.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

using S = SaltoDeClasificador;

// The articles by number row (singular, plural) and gender column (none,
// masculine, feminine). A number or gender outside the rows reads as
// singular or masculine.
const char* ArticuloDePronombre(int32_t numero, int32_t genero) {
  static const char* const articulos[2][3] = {{"lo", "el", "la"}, {"los", "los", "las"}};
  // For example, number 2 with gender 2 gives "las", number 1 with gender 0 gives "lo", and number
  // 0 with gender 5 gives "el".
  const int fila = numero == 2 ? 1 : 0;
  const int columna = genero == 2 ? 2 : genero == 0 ? 0 : 1;
  return articulos[fila][columna];
}

// Each article is compared together with its blank, so "la mía" counts but "lado" does not. Only
// the letters A to Z are lowered, which is enough because the articles have no accents.
bool EmpiezaConArticulo(const std::string& texto) {
  std::string t;
  for (char ch : texto) t.push_back(ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch);
  for (const char* a : {"el ", "la ", "los ", "las ", "lo "}) {
    if (t.rfind(a, 0) == 0) return true;
  }
  return false;
}

// A verb expression waiting for the clause verb, in the classifier's terms;
// `sigue` when it decided nothing.
bool TraducirExpresionPendiente(int32_t codigo, TSaltoDeClasificador& salto) {
  // Code 2 alone jumps to another step, and the others become answers. For a code outside 1 to 9
  // salto is left as it was, so the caller may use it only when the result is true.
  switch (codigo) {
    case 1: salto = Responder(9); return true;
    case 2: salto = IrA(S::Construccion, 0); return true;
    case 3: salto = Responder(6); return true;
    case 4: salto = Responder(16); return true;
    case 5: salto = Responder(3); return true;
    case 6: salto = Responder(4); return true;
    case 7: salto = Responder(10); return true;
    case 8: salto = Responder(17); return true;
    case 9: salto = Responder(18); return true;
    default: return false;
  }
}

// An object lives for one call and keeps no results of its own. What must survive from Inicial to
// DeterminanteONucleo is stored in the state or in the marks held by reference.
class Pronombre {
 public:
  Pronombre(TArchivosDiccionario* c, TRegGlobalIng* e, TMarcasDeClasificador& m)
      : r_{c, e}, c_(c), e_(e), m_(m) {}

  TSaltoDeClasificador Inicial();
  TSaltoDeClasificador DeterminanteONucleo();

 private:
  // A verb follows p (adverbs first), agreeing with the number; the pattern
  // length and the verb's sense in it.
  bool Verbo(int32_t p, int32_t numero, int32_t& largo, int32_t& acepcion, int32_t maximo = 6) {
    // The zero-filled pattern makes its length countable. A pattern of two letters gives largo 2
    // and puts the verb at p + 2, and acepcion is the sense of that last letter. On failure both
    // results are 0.
    char patron[kMaxLetrasDePatronDeSondeo + 2] = {};
    uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 2] = {};
    int32_t forma = 0;
    largo = 0;
    acepcion = 0;
    if (!ReconocerSerieDeAdverbios(c_, e_, p, numero, maximo, patron, acepciones, forma)) {
      return false;
    }
    largo = static_cast<int32_t>(std::strlen(patron));
    if (largo > 0) acepcion = acepciones[largo - 1];
    return true;
  }
  bool Verbo(int32_t p, int32_t numero) {
    int32_t l = 0;
    int32_t a = 0;
    return Verbo(p, numero, l, a);
  }
  bool Frase(int32_t p, int32_t limite, int32_t& fin, uint8_t determinante, uint8_t numero) {
    fin = 0;
    return ReconocerFraseNominal(c_, e_, limite, p, fin, determinante, numero);
  }
  bool Frase(int32_t p, uint8_t determinante, uint8_t numero) {
    int32_t fin = 0;
    return Frase(p, p, fin, determinante, numero);
  }
  bool Mayor(int32_t p, char letra, uint8_t sub) {
    return PuedeSerCategoriaConSubcategoriaMayor(c_, e_, p, letra, sub);
  }
  // A negative position gives sense 0 instead of reading before the array.
  int32_t Elegida(int32_t p) const { return p >= 0 ? e_->AcepcionElegida[p] : 0; }
  int32_t Sub(int32_t p, int32_t j) const { return ObtenerSubcategoriaAcepcion(e_, p, j); }
  bool GrupoVerbal(int32_t p, uint8_t modo) { return ReconocerGrupoVerbal(c_, e_, -1, p, modo, 0); }
  bool Confirmar(char letra, int32_t acepcion) {
    return r_.Confirmar(letra, static_cast<uint8_t>(acepcion));
  }
  void SujetoDesde(int32_t w, int32_t acepcion, int32_t concordancia, int32_t genero,
                   int32_t numero) {
    DeterminarPersonaYNumeroDelSujeto(c_, e_, e_->NivelDeSujetoActual, concordancia,
                                      static_cast<uint8_t>(genero), numero, w, acepcion, -1, 0);
  }
  void SujetoConCamposDeClausula(int32_t w, int32_t acepcion) {
    SujetoDesde(w, acepcion, e_->ConcordanciaEsperada, e_->GeneroDeSustantivoPrincipal,
                e_->NumeroDeSustantivoPrincipal);
  }
  // The slot of the current subject level: person, verb byte and gender in
  // both copies.
  void Ranura(int32_t persona, int32_t rasgo, int32_t genero) {
    TRanurasDeSujeto& r = e_->RanurasDeSujeto;
    const int32_t lv = e_->NivelDeSujetoActual;
    r.PersonaDeSujeto[lv] = r.PersonaDeSujetoAlterna[lv] = static_cast<uint8_t>(persona);
    r.RasgoVerbalDeSujeto[lv] = r.RasgoVerbalDeSujetoAlterno[lv] = static_cast<uint8_t>(rasgo);
    r.GeneroDeSujeto[lv] = r.GeneroDeSujetoAlterno[lv] = static_cast<uint8_t>(genero);
  }
  // The gender the driver kept for the clause verb when it recorded it; a rule that clears the
  // kept value takes it away from the pronoun too.
  int32_t GeneroDelVerbo() const { return e_->ValorThen; }
  int32_t ClaseAuxiliar() const {
    const int32_t v = e_->VerboDeClausula;
    return v >= 0 ? ObtenerClaseAuxiliar(e_, v, static_cast<uint8_t>(Elegida(v))) : 0;
  }
  // The clause verb's gender passes to a pronoun that takes its gender from
  // what it stands for.
  bool TomaGeneroDelVerbo(int32_t p, int32_t j) {
    // Three things must hold: a gender was kept for the verb, the pronoun leaves its own gender
    // open (translation gender 4, subcategory 5 or the text "one"), and either the clause verb has
    // subcategory 6 or the subject test at p succeeds.
    const int32_t v = e_->VerboDeClausula;
    return GeneroDelVerbo() > 0 &&
           (ObtenerGeneroTraduccionAcepcion(e_, p, j) == 4 || Sub(p, j) == 5 ||
            r_.Texto(p, 0, "one")) &&
           ((v >= 0 && Sub(v, Elegida(v)) == 6) || r_.SujetoEn(p, 5));
  }
  void GeneroYNumeroDeReferente(int32_t p, int32_t j) {
    const int32_t sub = Sub(p, j);
    // Nothing is passed on unless a gender source is known and the subcategory is 9 or 7. A
    // missing gender becomes masculine for subcategory 9 but stays 0 for 7. The call then settles
    // the predicate words that were waiting for a subject.
    if (e_->FuenteDeGenero < 0 || (sub != 9 && sub != 7)) return;
    uint8_t genero = ObtenerGeneroAcepcion(e_, p, j);
    if (genero == 0 && sub == 9) genero = 1;
    PonerGeneroYNumeroDeSujeto(e_, ObtenerNumeroAcepcion(e_, p, j), genero);
  }

  TSaltoDeClasificador PosesivoComoNombre(bool& aplica);
  bool EsPredicadoDeCopula(int32_t w, int32_t& antecedente) const;
  TSaltoDeClasificador Relativo(int32_t p, int32_t s, bool& decidido);
  void TipoDeSujeto(int32_t p, int32_t s, int32_t k);
  TSaltoDeClasificador PasoS(int32_t p);
  TSaltoDeClasificador PasoT(int32_t p);
  TSaltoDeClasificador PasoU(int32_t p);
  TSaltoDeClasificador PasoQ(int32_t p);
  TSaltoDeClasificador PasoV(int32_t p);
  TSaltoDeClasificador PasoZ(int32_t p);
  TSaltoDeClasificador PasoA(int32_t p);

  PasosDeRegla r_;
  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  TMarcasDeClasificador& m_;
};

// w is the predicate of the clause's linking verb ("the book is mine"),
// with at most adverbs between them.
bool Pronombre::EsPredicadoDeCopula(int32_t w, int32_t& antecedente) const {
  // The result and antecedente are read together: true with -1 means that the linking verb itself
  // gives gender and number, true with a position means that the noun there does, and false means
  // that this rule knows no source.
  antecedente = -1;
  const int32_t v = e_->VerboCopulativo;
  if (v < 1 || v >= w || v != e_->VerboDeClausula) return false;
  // A word other than an adverb after the linking verb means that w is not directly its predicate.
  for (int32_t x = v + 1; x < w; ++x) {
    if (e_->LetrasAsignadas[x] != 'C') return false;
  }
  // A demonstrative subject ("this is mine") keeps the neuter "lo mÌo".
  int32_t s = v - 1;
  while (s >= 0 && e_->LetrasAsignadas[s] == 'C') --s;
  if (s >= 0 && (e_->LetrasAsignadas[s] == 'H' ||
                 (e_->LetrasAsignadas[s] == 'F' && Sub(s, Elegida(s)) == 1))) {
    // "the children leaving the room are mine": the noun before the copula
    // ends a gerund's relative clause ("que dejan la habitaciÛn"); the
    // subject is the noun the gerund follows, and the copula does not carry
    // its number and gender past the clause.
    for (int32_t r = s - 1; r > 0; --r) {
      // Only the nearest 'K' to the left is examined, and a comma or an unassigned letter ends the
      // search before that.
      const char letra = e_->LetrasAsignadas[r];
      if (letra == ',' || letra == '\0') break;
      if (letra != 'K') continue;
      // Adverbs may stand between the noun and the gerund, "que" before them
      // ("the children quietly leaving": "que silenciosamente salen").
      int32_t n = r - 1;
      while (n > 0 && e_->LetrasAsignadas[n] == 'C') --n;
      // In "the children quietly leaving the room are mine", counted from 0, s is 5 and r is 3.
      // The adverb at 2 is skipped, n becomes 1, and a "que" inserted before word 2 makes
      // "children" the antecedent.
      if (e_->Salidas[n + 1].ClaseDeInsercion == 1 &&
          std::strcmp(TextoDe(e_->Salidas[n + 1].TextoInsertado), "que") == 0 &&
          e_->LetrasAsignadas[n] == 'H') {
        antecedente = n;
      }
      break;
    }
    return true;
  }
  // A relative clause between the subject and the linking verb ("the car which runs well is
  // mine"): the subject is the noun before the relative pronoun, and it gives the gender and
  // number, which the linking verb does not carry past the clause.
  for (int32_t r = s; r > 0; --r) {
    // In "the car which runs well is mine" the verb is word 5 and the adverb before it is skipped,
    // so the scan starts at word 3. It finds "which" at 2 and takes "car" at 1. A comma on the way
    // ends the rule without a source.
    const char letra = e_->LetrasAsignadas[r];
    if (letra == ',' || letra == '\0') return false;
    if (letra == 'B' && (r_.Texto(r, Elegida(r), "who") || r_.Texto(r, Elegida(r), "that") ||
                         r_.Texto(r, Elegida(r), "which"))) {
      if (e_->LetrasAsignadas[r - 1] != 'H') return false;
      antecedente = r - 1;
      return true;
    }
  }
  return false;
}

// A possessive pronoun standing for a noun ("theirs", "mine"): it takes the
// article its number and gender ask for.
TSaltoDeClasificador Pronombre::PosesivoComoNombre(bool& aplica) {
  // aplica stays false while the word may still be something else, and the caller then goes on
  // with its other pronoun tests.
  aplica = false;
  const int32_t p = e_->PalabraActual;
  BuscarPalabraAnterior(e_, p, 1);
  if (p > 0 && (r_.LetraDe(p - 1) == 'H' || r_.LetraDe(p - 1) == 'F')) return {};
  int32_t fin = 0;
  // One sign is enough that the possessive does not simply determine a following noun: a comma or
  // conjunction after it, no adjective reading, no noun phrase behind it, or a verb behind it
  // while the clause has no finite verb. The 'F' test comes last because its sense is the one
  // stored as pending.
  const bool alguna = r_.Puede(p + 1, ',') || r_.Puede(p + 1, 'B', 1) || !r_.Puede(p, 'A') ||
                      !Frase(p + 1, p, fin, 1, 0) || (e_->VerboFinito == 0 && Verbo(p, 3));
  if (!alguna || !r_.Puede(p, 'F', 3)) return {};
  aplica = true;
  e_->AcepcionPendiente = e_->AcepcionEncontrada;
  e_->LetraPendiente = 'F';
  // The local copy is needed because the tests that follow can change the pending fields; both are
  // written again just before the word is confirmed.
  const int32_t pendiente = e_->AcepcionPendiente;

  int32_t largo = 0;
  int32_t sentido = 0;
  bool contexto = false;
  if (r_.Puede(p, 'A') && Frase(p + 1, p, fin, 1, 0) && fin > p) {
    // A noun phrase follows, so the word goes out as a determiner with answer 10. It stays a
    // pronoun only if the clause has no finite verb, the word is not "his" and a verb group really
    // follows.
    if (e_->VerboFinito != 0 || r_.Texto(p, pendiente, "his") || !Verbo(p, 3, largo, sentido) ||
        !GrupoVerbal(p + largo, 3)) {
      return Responder(10);
    }
    contexto = true;
  } else {
    contexto = e_->VerboFinito == 0 && Verbo(p, 3, largo, sentido) && GrupoVerbal(p + largo, 3);
  }
  if (contexto) {
    // Verbo looks behind the position it gets, so p + largo - 1 tests the same verb again, now for
    // number 1. If the verb refuses it, as in "mine are", a singular pronoun sense becomes plural.
    if (!Verbo(p + largo - 1, 1) && ObtenerNumeroAcepcion(e_, p, pendiente) == 1) {
      PonerNumeroAcepcion(e_, p, pendiente, 2);
    }
    const uint8_t genero = e_->ContextoAnterior.Bytes[TContextoOracion::kGenero];
    const uint8_t persona = e_->ContextoAnterior.Bytes[TContextoOracion::kPersona];
    // The gender of the previous context is taken only if the numbers fit: person 3 needs a
    // singular pronoun and person 6 a plural one.
    if ((persona == 3 && genero != 255) || persona == 6) {
      const uint8_t numero = ObtenerNumeroAcepcion(e_, p, pendiente);
      if ((persona == 3 && numero == 1) || (persona == 6 && numero == 2)) {
        PonerGeneroAcepcion(e_, p, pendiente, genero);
      }
    }
  }
  e_->AcepcionPendiente = pendiente;
  e_->LetraPendiente = 'F';
  // Confirming moves the current word on, so from here w is the pronoun and c the word after it.
  if (!ConfirmarPalabraYAvanzar(c_, e_)) return Responder(3);
  const int32_t w = p;
  const int32_t c = e_->PalabraActual;
  const int32_t sw = Elegida(w);

  int32_t fuente = -1;
  int32_t sentidoFuente = 0;
  // The sources are tried in order: a noun head standing after the clause verb, then the noun of a
  // phrase that follows a comma or conjunction. Only when both fail is the linking verb's subject
  // asked below.
  if (e_->VerboDeClausula < e_->PosicionDeNucleo) {
    fuente = e_->PosicionDeNucleo;
    sentidoFuente = Elegida(fuente);
  } else if ((r_.Puede(c, ',') || r_.Puede(c, 'B', 1)) && Frase(c + 1, c + 1, fin, 0, 0) &&
             r_.Puede(fin, 'H')) {
    fuente = fin;
    sentidoFuente = e_->AcepcionEncontrada;
  }
  // The predicate of a linking verb stands for its subject, whose gender and
  // number the copula carries: "the house is mine" is "la m√≠a", not the
  // neuter "lo m√≠o".
  int32_t antecedente = -1;
  if (fuente < 0 && EsPredicadoDeCopula(w, antecedente)) {
    fuente = antecedente >= 0 ? antecedente : e_->VerboCopulativo;
    sentidoFuente = Elegida(fuente);
    const int32_t numero = ObtenerNumeroAcepcion(e_, fuente, sentidoFuente);
    if (numero == 1 || numero == 2) PonerNumeroAcepcion(e_, w, sw, static_cast<uint8_t>(numero));
  }
  // The gender is copied even when it is 0, and the article below then becomes "lo". Without any
  // source the pronoun keeps its own gender.
  if (fuente >= 0) PonerGeneroAcepcion(e_, w, sw, ObtenerGeneroAcepcion(e_, fuente, sentidoFuente));

  e_->Salidas[w].ClaseDeInsercion = 1;
  // Zeros become 1 for the subject record only. The article is chosen from the unchanged gender,
  // so a pronoun without gender is recorded as masculine but written with "lo" in the singular.
  auto noCero = [](int32_t x) { return x == 0 ? 1 : x; };
  const int32_t n = noCero(ObtenerNumeroAcepcion(e_, w, sw));
  const int32_t g = noCero(ObtenerGeneroAcepcion(e_, w, sw));
  const int32_t a = noCero(ObtenerNumeroConcordanciaAcepcion(e_, w, sw));

  TTira traduccion(100, 1);
  ObtenerTextoTraduccionAcepcion(e_, w, sw, traduccion);
  // A translation that already begins with an article gets no second one. Otherwise the article is
  // added after any text already waiting there, so "de" becomes "de la".
  if (!EmpiezaConArticulo(traduccion.Data == nullptr ? "" : traduccion.Data)) {
    TTira& antes = e_->Salidas[w].TextoInsertado;
    std::string texto = antes.Data == nullptr ? "" : antes.Data;
    if (!texto.empty()) texto += ' ';
    texto += ArticuloDePronombre(n, ObtenerGeneroAcepcion(e_, w, sw));
    antes.AssignString(texto);
  }

  if (AdmiteLecturaAnteTimes(c_, e_, w, 'F')) {
    if (r_.Texto(w, sw, "not") || r_.Texto(w, sw, "nor")) {
      e_->BanderaDeSerie = 0;
    } else {
      SujetoDesde(w, sw, a, g, n);
    }
  }
  if (Verbo(w, 3)) return IrA(S::Construccion, 0);
  return {};
}

// "who"/"whom": the relative's number comes from the verb that follows.
TSaltoDeClasificador Pronombre::Relativo(int32_t p, int32_t s, bool& decidido) {
  // The result counts only when decidido is true. An empty result with false tells Inicial to go
  // on with the ordinary pronoun steps.
  decidido = false;
  TSaltoDeClasificador salto;
  if (TraducirExpresionPendiente(AplicarExpresionVerbalPendiente(c_, e_, 0), salto)) {
    decidido = true;
    return salto;
  }
  // A comma right before the relative keeps the present subject level; without one a new level is
  // opened before any slot is written.
  if (r_.LetraDe(p - 1) != ',') {
    e_->NuevoNivelDeSujeto = 1;
    AbrirNivelDeSujeto(c_, e_);
    ActivarModoDeClausula(e_, 0);
  }
  if (!r_.Texto(p, 0, "who")) {
    e_->PosicionDeWhom = e_->PalabraActual;
    e_->ModoDeClausula = 3;
    return {};
  }
  int32_t largo = 0;
  int32_t u = 0;
  if (!Verbo(p, 3, largo, u)) return {};
  const int32_t v = p + largo;
  TRanurasDeSujeto& ranuras = e_->RanurasDeSujeto;
  auto persona0 = [&](int32_t x) {
    ranuras.PersonaDeSujeto[0] = ranuras.PersonaDeSujetoAlterna[0] = static_cast<uint8_t>(x);
  };
  auto rasgo0 = [&](int32_t x) {
    ranuras.RasgoVerbalDeSujeto[0] = ranuras.RasgoVerbalDeSujetoAlterno[0] =
        static_cast<uint8_t>(x);
  };
  auto sinDecidir = [&] {
    e_->PosicionDeWho = e_->PalabraActual;
    e_->ModoDeClausula = 3;
  };
  if (r_.Texto(v, 0, "be")) {
    // The token of "be" can settle the number alone: "are" and "were" give number 2 and person 6,
    // "is" and "was" number 1 and person 3. Other forms leave numero at 0, and the noun phrase
    // after the verb is asked instead.
    const std::string token = r_.Token(v);
    int32_t numero = 0;
    int32_t persona = 0;
    if (token == "were" || token == "are") {
      numero = 2;
      persona = 6;
    } else if (token == "is" || token == "was") {
      numero = 1;
      persona = 3;
    }
    if (numero != 0) {
      PonerNumeroAcepcion(e_, p, s, static_cast<uint8_t>(numero));
      e_->NumeroDeSujeto = e_->ModoDeClausula = numero;
      persona0(persona);
      rasgo0(persona);
      return {};
    }
    int32_t fin = 0;
    // The phrase may start right after the verb or one word later, behind an article or adjective.
    // If neither is found the question stays open, with the position kept in PosicionDeWho and
    // clause mode 3.
    if (!Frase(v + 1, v + 1, fin, 0, 0) &&
        !((r_.Puede(v + 1, 'I') || r_.Puede(v + 1, 'A')) && Frase(v + 2, v + 2, fin, 1, 0))) {
      sinDecidir();
      return {};
    }
    const int32_t ns = r_.Puede(fin, 'H') ? e_->AcepcionEncontrada : 0;
    const uint8_t numeroDelNombre = ObtenerNumeroAcepcion(e_, fin, ns);
    const int32_t concordanciaDelNombre = ObtenerNumeroConcordanciaAcepcion(e_, fin, ns);
    const bool sigue = r_.Puede(fin + 1, ',') || r_.Puede(fin + 1, 'B', 1);
    // A comma or conjunction after the noun counts as plural even if the noun is singular. Number
    // and agreement number are decided apart: a noun with number 2 and agreement 1 gives person 6
    // but verb byte 3.
    if (numeroDelNombre == 2 || sigue) {
      PonerNumeroAcepcion(e_, p, s, 2);
      persona0(6);
    } else {
      PonerNumeroAcepcion(e_, p, s, 1);
      persona0(3);
      rasgo0(3);
    }
    if (concordanciaDelNombre == 2 || sigue) {
      PonerNumeroConcordanciaAcepcion(e_, p, s, 2);
      e_->NumeroDeSujeto = e_->ModoDeClausula = 2;
      rasgo0(6);
    } else {
      PonerNumeroConcordanciaAcepcion(e_, p, s, 1);
      e_->NumeroDeSujeto = e_->ModoDeClausula = 1;
      rasgo0(3);
    }
    return {};
  }
  // Only a verb of tense value 1 is used to read the number; after any other the relative stays
  // undecided.
  if (ObtenerTiempoVerbalAcepcion(e_, v, u) != 1) {
    sinDecidir();
    return {};
  }
  const int32_t q = ObtenerPersonaAcepcion(e_, v, u);
  PonerNumeroAcepcion(e_, p, s, q == 3 ? 1 : 2);
  persona0(q == 3 ? 3 : 6);
  if (ObtenerRasgoVerbalAcepcion(e_, v, u) == 3) {
    PonerNumeroConcordanciaAcepcion(e_, p, s, 1);
    e_->NumeroDeSujeto = e_->ModoDeClausula = 1;
    rasgo0(3);
  } else {
    PonerNumeroAcepcion(e_, p, s, 2);
    rasgo0(6);
  }
  return {};
}

// The semantic type of the subject the pronoun opens.
void Pronombre::TipoDeSujeto(int32_t p, int32_t s, int32_t k) {
  const int32_t lv = e_->NivelDeSujetoActual;
  const bool all = r_.Texto(p, s, "all");
  const bool antesDeWho = r_.Texto(p + 1, 0, "who");
  TRanurasDeSujeto& ranuras = e_->RanurasDeSujeto;
  if (k == 9) {
    if (AdmiteLecturaAnteTimes(c_, e_, p, 'F')) {
      ranuras.TipoDeSujeto[lv] = all && !antesDeWho ? 5 : 3;
    }
    // The main subject's fields are written at level 0 only, and only once a verb, a started
    // complement or an imperative is on record.
    if (lv == 0 && (e_->VerboDeClausula != -1 || e_->ComplementoIniciado != 0 ||
                    e_->OracionImperativa != 0)) {
      e_->TipoDeSujetoPrincipal = 3;
      e_->NumeroDeSujeto = ObtenerNumeroAcepcion(e_, p, s);
      e_->GeneroDeSujetoPrincipal = ObtenerGeneroAcepcion(e_, p, s);
    }
    if (lv == 1) e_->TipoDeSujetoSubordinado = 3;
    return;
  }
  const bool banderas = e_->IndicadorComplementoVerbal != 0 || e_->ComplementoIniciado != 0 ||
                        e_->OracionImperativa != 0;
  if (AdmiteLecturaAnteTimes(c_, e_, p, 'F')) {
    // "all" before "who" gives the slot type 3, while the main or subordinate type below stays 5.
    // Without "who" both are 5. For other words subcategory 7 gives 4 and the rest give 5.
    const int32_t t = all ? (antesDeWho ? 3 : 5) : k == 7 ? 4 : 5;
    ranuras.TipoDeSujeto[lv] = static_cast<uint8_t>(t);
    const int32_t tipo = all ? 5 : k == 7 ? 4 : 5;
    if (lv == 0 && banderas) {
      e_->TipoDeSujetoPrincipal = tipo;
    } else if (lv == 1) {
      e_->TipoDeSujetoSubordinado = tipo;
    }
  }
  // Number and gender are recorded even if the reading test above refused the pronoun; only the
  // types depend on that test.
  if (lv == 0 && banderas) {
    e_->NumeroDeSujeto = ObtenerNumeroAcepcion(e_, p, s);
    e_->GeneroDeSujetoPrincipal = ObtenerGeneroAcepcion(e_, p, s);
  }
}

TSaltoDeClasificador Pronombre::Inicial() {
  bool aplica = false;
  const TSaltoDeClasificador salto = PosesivoComoNombre(aplica);
  // A possessive rule that applied but answered 0 does not end the analysis. The current word is
  // read again below because the rule may have confirmed the possessive and moved on.
  if (aplica && !(salto.a == S::Respuesta && salto.valor == 0)) return salto;

  const int32_t p = e_->PalabraActual;
  // The first subcategory that fits ends the chain and leaves its sense for the line below, so the
  // order 7, 4, 9, 5 decides between several readings.
  if (!r_.Puede(p, 'F', 7) && !r_.Puede(p, 'F', 4) && !r_.Puede(p, 'F', 9) &&
      !r_.Puede(p, 'F', 5)) {
    return Responder(0);
  }
  const int32_t s = e_->AcepcionEncontrada;
  const int32_t k = Sub(p, s);

  if (p > 0 && r_.Texto(p, s, "you both") && r_.LetraDe(p - 1) == 'B' &&
      Sub(p - 1, Elegida(p - 1)) != 1 && r_.SujetoEn(p, 1)) {
    return Responder(0);
  }
  // "march" and "may" can be nouns as well as verbs. After a word of subcategory 5 that can also
  // be an adjective, the noun reading is followed and the word becomes a determiner.
  if (k == 5 && r_.Puede(p + 1, 'H') &&
      (r_.TextoHallado(p + 1, "march") || r_.TextoHallado(p + 1, "may")) && r_.Puede(p, 'A')) {
    return Responder(10);
  }
  // The next word may open an adjective expression of several words. If no noun phrase follows
  // that expression, either an undetermined word at the end of the complement is reopened as 'K',
  // or the expression is joined and the analysis goes back to its saved start with answer 3.
  if (r_.Puede(p + 1, 'A') && ObtenerPalabrasExtraAcepcion(e_, p + 1, e_->AcepcionEncontrada) > 0) {
    int32_t fin = 0;
    if (!r_.Puede(p, 'A') || !Frase(p + 2, p + 2, fin, 1, ObtenerNumeroInglesAcepcion(e_, p, s))) {
      int32_t extremo = p + 1;
      if (e_->VerboFinito == 0 && BuscarFinDeComplemento(c_, e_, false, extremo, 1, 0)) {
        if (EsPalabraIndeterminada(e_, extremo - 1, 'K')) {
          e_->LetraLexica[extremo - 1] = 'K';
          e_->AcepcionPreseleccionada[extremo - 1] = kAcepcionPendiente;
        }
      } else if (r_.ComplementoDesde(p + 2) && !r_.SujetoEn(p + 1, 5) &&
                 UnirExpresionDePalabraAbierta(c_, e_, p + 1)) {
        RestaurarInicioDeAnalisis(c_, e_);
        return Responder(3);
      }
    }
  }
  if (k != 7 && k != 4 && k != 9 && k != 5) return IrA(S::Final);

  if (r_.Texto(p, s, "who") || r_.Texto(p, s, "whom")) {
    bool decidido = false;
    const TSaltoDeClasificador r = Relativo(p, s, decidido);
    if (decidido) return r;
  }

  TipoDeSujeto(p, s, k);

  // The old gender source is saved before the pronoun may take its place below. PasoZ puts it back
  // if the word turns out to be an adjective.
  m_.ReferenteGuardado = e_->FuenteDeGenero;
  e_->NumeroDeSustantivoPrincipal = ObtenerNumeroAcepcion(e_, p, s);
  e_->ConcordanciaEsperada = ObtenerNumeroConcordanciaAcepcion(e_, p, s);
  // A word that can also determine a following noun phrase records gender 0, so its own gender is
  // not imposed on the clause.
  e_->GeneroDeSustantivoPrincipal =
      r_.Puede(p, 'A') && Frase(p, 0, 0) ? 0 : ObtenerGeneroAcepcion(e_, p, s);
  if (k < 7) {
    if (k == 4) {
      e_->PosicionDeDemostrativo = p;
      e_->NumeroDeDeterminante = ObtenerNumeroAcepcion(e_, p, s);
      const int32_t q = BuscarPalabraAnterior(e_, p, 1);
      // After "all" an existing gender source is kept. Otherwise the demonstrative becomes the
      // source, and a forced gender fills in only where the sense has none.
      if (!(r_.Texto(q, 0, "all") && e_->FuenteDeGenero != -1) &&
          AdmiteLecturaAnteTimes(c_, e_, p, 'F')) {
        e_->FuenteDeGenero = p;
        if (e_->GeneroDeSustantivoPrincipal == 0 && e_->GeneroForzado[p] != 0) {
          e_->GeneroDeSustantivoPrincipal = e_->GeneroForzado[p];
        }
      }
      e_->IndicadorDemostrativo = 1;
    }
    m_.SubcategoriaAlta = false;
  } else {
    m_.SubcategoriaAlta = true;
    e_->SujetoPronominal = 1;
  }
  if (e_->NuevoNivelDeSujeto == 0 && TerminaTextoInglesEn(e_, p, s, "ing")) {
    e_->SujetoGerundio = 1;
  }
  // These marks hand the pronoun over to DeterminanteONucleo. The found sense is set again because
  // the tests since then may have replaced it.
  m_.Acepcion = s;
  m_.Subcategoria = k;
  e_->AcepcionEncontrada = s;
  return IrA(S::Determinante);
}

TSaltoDeClasificador Pronombre::DeterminanteONucleo() {
  const int32_t p = e_->PalabraActual;
  const int32_t k = m_.Subcategoria;
  // PasoV takes its adjective path only while this flag is 0, so it is cleared before any step
  // runs.
  e_->IndicadorDePasada2 = 0;

  // "both" makes the agreement plural before anything else is decided.
  if ((r_.Puede(p, 'A') && r_.TextoHallado(p, "both")) ||
      (r_.Puede(p, 'F') && r_.TextoHallado(p, "both"))) {
    if (AdmiteLecturaAnteTimes(c_, e_, p, 'F')) {
      e_->ModoDeClausula = 2;
      Ranura(6, 6, 0);
    }
    // An adjective reading of "both" is confirmed here. If the simple test accepts it but the full
    // one does not, only a diagnostic code is left and the word is not confirmed.
    if (PuedeSerCategoriaSimple(e_, p, 'A', 0)) {
      if (r_.Puede(p, 'A')) {
        if (!r_.ConfirmarHallada('A')) return Responder(3);
      } else {
        e_->CodigoDeDiagnostico = 19;
      }
    }
    // This is read after a possible confirmation, so it names the last word already passed and the
    // verb is sought right behind it. A verb with words before it is accepted at once, a bare one
    // only if it may follow a subject.
    const int32_t antes = e_->PalabraActual - 1;
    int32_t largo = 0;
    int32_t sentido = 0;
    if (Verbo(antes, e_->ModoDeClausula, largo, sentido) &&
        (largo > 1 || PuedeSerVerboTrasSujeto(c_, e_, antes, e_->ModoDeClausula, 0))) {
      return IrA(S::Construccion, 0);
    }
    if (!r_.Puede(e_->PalabraActual, ',')) return Responder(6);
    return r_.ConfirmarHallada(',') ? Responder(6) : Responder(3);
  }
  if (r_.Puede(p, 'A') && EsPalabraConGuion(e_, p)) return Responder(10);
  // The determiner path needs both an adjective and a pronoun reading, and it excludes "all" and
  // "that". The adjective test is repeated at the end to bring its sense back into
  // AcepcionEncontrada for the next line.
  if (!r_.Puede(p, 'A') || !Mayor(p, 'F', 3) || r_.TextoHallado(p, "all") ||
      r_.TextoHallado(p, "that") || !r_.Puede(p, 'A')) {
    return PasoQ(p);
  }
  const int32_t adjetivo = e_->AcepcionEncontrada;
  // A number already known is kept. Otherwise "one" gives 1, and other words of subcategory 5 or 8
  // except "some" give 2. Failing that, a finite "be" of the same subject level lends its number,
  // where a forced number goes before that of its chosen sense.
  if (e_->NumeroDeDeterminante == 0) {
    const int32_t v = e_->VerboDeClausula;
    if (r_.Texto(p, adjetivo, "one")) {
      e_->NumeroDeDeterminante = 1;
    } else if ((k == 5 || k == 8) && !r_.Texto(p, adjetivo, "some")) {
      e_->NumeroDeDeterminante = 2;
    } else if (e_->VerboFinito != 0 && v >= 0 && r_.Texto(v, 0, "be") &&
               ObtenerNivelDeSujetoPrimeraAcepcion(e_, v) == e_->NivelDeSujetoActual) {
      // The verb's own chosen sense; the word's number override still wins.
      e_->NumeroDeDeterminante = e_->NumeroForzado[v] != 0 ? e_->NumeroForzado[v]
                                                            : ObtenerNumeroAcepcion(e_, v, Elegida(v));
    } else if (r_.Texto(p, adjetivo, "some")) {
      e_->NumeroDeDeterminante = 0;
    }
  }
  return PasoS(p);
}

// A determiner before a noun phrase.
TSaltoDeClasificador Pronombre::PasoS(int32_t p) {
  const int32_t v = e_->VerboDeClausula;
  bool comunicacion = false;
  // At least one word must stand between the verb and the current one: with the verb at 2, word 4
  // qualifies and word 3 does not.
  if (e_->VerboFinito != 0 && v >= 0 && EsVerboDeComunicacion(e_, v, Elegida(v)) &&
      v + 1 < e_->PalabraActual) {
    e_->ClausulaEsperada = 0;
    e_->FinDeSujeto = e_->PalabraActual;
    comunicacion = true;
  }
  // Without a pronoun reading the limit stays 255, so an adjective of lower rank does not pass the
  // rank test below.
  int32_t r0 = 255;
  if (Mayor(p, 'F', 3)) r0 = ObtenerRangoAcepcion(e_, p, e_->AcepcionEncontrada);
  const uint8_t numero = static_cast<uint8_t>(e_->NumeroDeDeterminante);
  int32_t fin = 0;
  if (!Frase(p + 1, p + 1, fin, 1, numero)) return PasoT(p);
  // Only the copy is extended over compound nouns; fin keeps the end of the plain phrase for the
  // later tests.
  int32_t fin2 = fin;
  ExtenderSustantivosCompuestos(c_, e_, fin2);
  {
    int32_t largo = 0;
    int32_t sentido = 0;
    // The pronoun may itself be the subject of a verb that takes a "that" clause, as in "some
    // think he left". The verb is then at p + largo with a new subject right behind it, and PasoT
    // decides.
    if (Mayor(p, 'F', 3) && ObtenerTipoSemanticoDePalabra(c_, e_, p) == 3 &&
        Verbo(p, ObtenerNumeroAcepcion(e_, p, e_->AcepcionEncontrada), largo, sentido) &&
        EsVerboConOracionQue(e_, p + largo, sentido) && r_.SujetoEn(p + largo + 1, 1)) {
      return PasoT(p);
    }
  }
  const bool sinSujeto = !r_.Puede(fin, 'H') ||
                         (v >= 0 && !EsVerboConOracionQue(e_, v, Elegida(v)) && !comunicacion) ||
                         !r_.SujetoEn(fin, 1);
  const bool rango = !r_.Puede(p, 'A') || ObtenerRangoAcepcion(e_, p, e_->AcepcionEncontrada) >= r0;
  const bool compuesto = !r_.Puede(fin2, 'H') ||
                         ObtenerTipoPluralAcepcion(e_, fin2, e_->AcepcionEncontrada) != 3 ||
                         !r_.SujetoEn(fin2 + 1, 1);
  // The deeper tests run only if all three conditions hold. If one fails, the noun phrase stands
  // and the word is answered as its determiner.
  if (sinSujeto && rango && compuesto) {
    if (e_->VerboFinito != 0) {
      int32_t finSujeto = 0;
      uint8_t marca = 0;
      const bool sujeto = ReconocerSujeto(c_, e_, 1, 2, 0, finSujeto, marca, fin, 0, 0, 0);
      int32_t largo = 0;
      int32_t sentido = 0;
      if (v >= 0 && (EsVerboCausativo(c_, e_, v, Elegida(v)) || comunicacion) &&
          (!sujeto || !EsVerboEnPresente(c_, e_, finSujeto)) && !r_.Texto(p, 0, "some") &&
          Verbo(p, numero, largo, sentido) && GrupoVerbal(p + largo, 3)) {
        // A verb at x before fin lies inside the phrase just found, so the same words can be read
        // either as a noun phrase or as pronoun and verb.
        const int32_t x = p + largo;
        if (PuedeSerCategoriaConTiempoComparado(c_, e_, x, 'A', 20, 0) && x < fin) {
          if (comunicacion && !PuedeSerCategoriaEnRango(c_, e_, fin, 'H', 2, 3)) {
            e_->VerboFinito = 0;
            return PasoU(p);
          }
        } else if (p + 1 >= fin) {
          return PasoU(p);
        }
      }
    } else if (p + 1 >= fin || !r_.Puede(p + 1, 'K') ||
               !PuedeSerCategoriaConTiempoComparado(c_, e_, p + 1, 'A', 20, 0) ||
               (PuedeSerCategoriaEnSubcategoriasComunes(c_, e_, p + 1, 'K') &&
                !r_.SujetoEn(fin, 1))) {
      // With no finite verb yet, a following phrase of one word, or one whose first word cannot be
      // a 'K', does not prove a determiner, and PasoT compares the readings.
      return PasoT(p);
    }
  }
  return Responder(10);
}

// A pronoun before two nouns, or before a noun and a verb.
TSaltoDeClasificador Pronombre::PasoT(int32_t p) {
  const int32_t numero = e_->NumeroDeDeterminante;
  int32_t largo = 0;
  int32_t sentido = 0;
  if (r_.Puede(p + 1, 'H') && r_.Puede(p + 2, 'H') &&
      ObtenerNumeroAcepcion(e_, p + 2, e_->AcepcionEncontrada) == numero) {
    uint8_t igual = 0;
    // With two nouns behind it the word is a subject only if the verb reading is preferred or at
    // least equal; otherwise the answer is 10.
    if (Verbo(p, numero, largo, sentido) &&
        PuedeSerCategoriaEnSubcategoriasComunes(c_, e_, p + largo, 'K') &&
        (PrefiereLecturaVerbal(c_, e_, 3, igual, p + largo) || igual != 0)) {
      // This test is run for its effect: it puts the pronoun's sense into AcepcionEncontrada,
      // which ConfirmarHallada uses.
      r_.Puede(p, 'F');
      if (!r_.ConfirmarHallada('F')) return Responder(3);
      if (AdmiteLecturaAnteTimes(c_, e_, p, 'F')) SujetoConCamposDeClausula(p, Elegida(p));
      return IrA(S::Construccion, 0);
    }
    return Responder(10);
  }
  char patron[kMaxLetrasDePatronDeSondeo + 2] = {};
  uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 2] = {};
  int32_t forma = 0;
  if (!r_.Puede(p + 1, 'H') || ObtenerNumeroAcepcion(e_, p + 1, e_->AcepcionEncontrada) != numero ||
      !ReconocerSustantivoYVerbo(c_, e_, p, e_->ModoDeClausula, 6, patron, acepciones, forma) ||
      r_.Puede(p + 2, 'C')) {
    if (e_->OracionImperativa == 0 && e_->ComplementoIniciado == 0 &&
        Verbo(p, 2, largo, sentido) &&
        GrupoVerbal(p + largo, static_cast<uint8_t>(e_->NivelDeSujetoActual))) {
      // The word is made an open 'F' for the length of one comparison, so the verb behind it is
      // judged as following a pronoun. Both saved fields are put back before any return; otherwise
      // the trial reading would stay in the state.
      const char letra = e_->LetraLexica[p];
      const uint8_t preseleccionada = e_->AcepcionPreseleccionada[p];
      e_->LetraLexica[p] = 'F';
      e_->AcepcionPreseleccionada[p] = kAcepcionPendiente;
      uint8_t igual = 0;
      const bool verbal = PrefiereLecturaVerbal(c_, e_, 0, igual, p + largo);
      e_->LetraLexica[p] = letra;
      e_->AcepcionPreseleccionada[p] = preseleccionada;
      if (verbal) return PasoU(p);
    }
    int32_t fin = 0;
    if (!r_.Puede(p, 'A') || !Frase(p + 1, p + 1, fin, 1, static_cast<uint8_t>(numero))) {
      return PasoU(p);
    }
  }
  return Responder(10);
}

// The pronoun is the subject of the verb that follows.
TSaltoDeClasificador Pronombre::PasoU(int32_t p) {
  int32_t largo = 0;
  int32_t sentido = 0;
  // The step is skipped only when a complement has started and the verb complement flag is set
  // too; either of them alone still lets the verb be tried.
  if ((e_->ComplementoIniciado == 0 || e_->IndicadorComplementoVerbal == 0) &&
      Verbo(p, e_->ModoDeClausula, largo, sentido) &&
      GrupoVerbal(p + largo, static_cast<uint8_t>(e_->NivelDeSujetoActual))) {
    if (Mayor(p, 'F', 3)) {
      const int32_t j = e_->AcepcionEncontrada;
      // The kept verb gender is refused to a pronoun that opens the current clause right after a
      // 'B'. The gender is written before the confirmation, as are the clause fields from which
      // the subject is filled below.
      if ((p == 0 || r_.LetraDe(p - 1) != 'B' || p != e_->InicioDeClausulaActual) &&
          TomaGeneroDelVerbo(p, j)) {
        PonerGeneroAcepcion(e_, p, j, static_cast<uint8_t>(GeneroDelVerbo()));
        e_->GeneroDeSustantivoPrincipal = GeneroDelVerbo();
      }
      if (!Confirmar('F', j)) return Responder(3);
      if (AdmiteLecturaAnteTimes(c_, e_, p, 'F')) {
        if (ObtenerGeneroTraduccionAcepcion(e_, p, j) == 4) e_->FuenteDeGenero = p;
        SujetoConCamposDeClausula(p, j);
      }
      return IrA(S::Construccion, 0);
    }
    // A verb follows but the word has no fitting pronoun reading. A diagnostic is left and the
    // noun phrase test below still runs.
    e_->CodigoDeDiagnostico = 20;
  }
  int32_t fin = 0;
  if (Frase(p + 1, p + 1, fin, 1, static_cast<uint8_t>(e_->NumeroDeDeterminante))) {
    return Responder(10);
  }
  return PasoQ(p);
}

// The pronoun is the head: "All", "What" and "that" have rules of their own.
TSaltoDeClasificador Pronombre::PasoQ(int32_t p) {
  const int32_t s = m_.Acepcion;
  e_->AcepcionEncontrada = s;
  // An expression of several words is joined only if a noun phrase can start here. Joining changes
  // the words, so the analysis returns to its saved start and answers 3.
  if (ObtenerPalabrasExtraAcepcion(e_, p, s) > 0 &&
      (r_.Puede(p, 'F', 3) || (r_.Puede(p, 'F') && r_.TextoHallado(p, "one of the best"))) &&
      Frase(p, 0, 0) && UnirExpresionDePalabraAbierta(c_, e_, p)) {
    RestaurarInicioDeAnalisis(c_, e_);
    return Responder(3);
  }
  // The sense saved by Inicial is put back after those tests, and the pending pair is set before
  // the rules for "all", "what" and "that" run.
  e_->AcepcionEncontrada = s;
  if (m_.AcepcionInicial != nullptr) *m_.AcepcionInicial = s;
  e_->AcepcionPendiente = s;
  e_->LetraPendiente = 'F';
  GuardarVerboSecundario(e_, p);
  if (r_.Texto(p, s, "all")) {
    // Case 3 differs from case 1 only by the checkpoint saved before the jump. A value not listed
    // means that nothing was decided.
    switch (AnalizarAllAntesDeRelativo(c_, e_, s)) {
      case 1: return IrA(S::Construccion, 0);
      case 2: return IrA(S::Pronombre);
      case 3: GuardarPuntoDeControl(e_, 0); return IrA(S::Construccion, 0);
      case 4: return Responder(6);
      case 5: return Responder(10);
      case 6: return Responder(3);
      default: return PasoV(p);
    }
  }
  if (r_.Texto(p, s, "what")) {
    MarcarWhatInicial(c_, e_, s);
    return PasoV(p);
  }
  if (r_.Texto(p, s, "that")) {
    // These codes are not the classifier's answers: 10 becomes answer 9 and 13 becomes answer 7.
    // Codes without a case, such as 21 and 22, go on to PasoV.
    switch (ClasificarThat(c_, e_)) {
      case 1: return Responder(1);
      case 2: return IrA(S::FraseNominal);
      case 3: return Responder(3);
      case 4: return IrA(S::Pronombre);
      case 5: return Responder(4);
      case 6: return Responder(5);
      case 7: return Responder(6);
      case 8: return IrA(S::Construccion, 0);
      case 9: return IrA(S::Avance);
      case 10: return Responder(9);
      case 11: return Responder(14);
      case 12: return Responder(11);
      case 13: return Responder(7);
      case 14: return Responder(10);
      case 15: return IrA(S::Construccion, 0);
      case 16: return Responder(12);
      case 17: return Responder(13);
      case 18: return Responder(16);
      case 19: return Responder(17);
      case 20: return Responder(18);
      case 23: return Responder(20);
      default: return PasoV(p);
    }
  }
  return PasoV(p);
}

// An adjective reading before a noun phrase, or the head itself.
TSaltoDeClasificador Pronombre::PasoV(int32_t p) {
  const int32_t pendiente = e_->AcepcionPendiente;
  int32_t fin = 0;
  if (r_.Puede(p, 'A')) {
    const int32_t adjetivo = e_->AcepcionEncontrada;
    if (e_->IndicadorDePasada2 == 0 && !r_.Puede(p + 1, 'G') &&
        Frase(p + 1, p + 1, fin, 1, ObtenerNumeroDeCuantificador(c_, e_, p, adjetivo))) {
      char patron[kMaxLetrasDePatronDeSondeo + 2] = {};
      uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 2] = {};
      int32_t forma = 0;
      int32_t largo = 0;
      int32_t sentido = 0;
      const bool invertido = e_->OrdenInvertido != 0 && ClaseAuxiliar() > 2;
      // Inside a series the verb is tested as plural whatever the pronoun's own agreement is.
      const int32_t concordancia = e_->BanderaDeSerie != 0 ? 2 : e_->ConcordanciaEsperada;
      // The pronoun counts as the subject only if the next words do not form a noun with its verb
      // and a verb follows the pronoun itself. With inverted order and an auxiliary class above 2,
      // a plural verb is accepted as well.
      const bool irAY =
          !ReconocerSustantivoYVerbo(c_, e_, p, e_->ModoDeClausula, 0, patron, acepciones,
                                     forma) &&
          (Verbo(p, concordancia, largo, sentido, 0) || (invertido && Verbo(p, 2, largo, sentido, 0)));
      if (!irAY) return PasoZ(p);
      // If the next word can also be a noun, the pronoun loses to the adjective reading when the
      // verb may not follow it, or when a quantifying adjective has a noun of the same number
      // behind it.
      if (!invertido && r_.Puede(p + 1, 'H') &&
          (!PuedeSerVerboTrasSujeto(c_, e_, p, e_->ModoDeClausula,
                                    ObtenerNumeroAcepcion(e_, p, pendiente)) ||
           ((r_.Puede(p, 'A', 2) || r_.Puede(p, 'A', 5) || r_.Puede(p, 'A', 8)) &&
            HayNombreConNumero(c_, e_, p + 1, e_->NumeroDeSustantivoPrincipal)))) {
        return PasoZ(p);
      }
      GeneroYNumeroDeReferente(p, pendiente);
      e_->AcepcionPendiente = pendiente;
      e_->LetraPendiente = 'F';
      if (!ConfirmarPalabraYAvanzar(c_, e_)) return Responder(3);
      // The word just confirmed is found again by looking back from the new current position, and
      // its fields are then read from there.
      const int32_t w = BuscarPalabraAnterior(e_, e_->PalabraActual, 1);
      e_->NumeroDeSustantivoPrincipal = ObtenerNumeroAcepcion(e_, w, pendiente);
      e_->ConcordanciaEsperada = ObtenerNumeroConcordanciaAcepcion(e_, w, pendiente);
      e_->GeneroDeSustantivoPrincipal = 0;
      const int32_t v = e_->VerboDeClausula;
      if ((ObtenerGeneroTraduccionAcepcion(e_, w, pendiente) == 4 || Sub(w, pendiente) == 5) &&
          GeneroDelVerbo() > 0 && ((v >= 0 && Sub(v, Elegida(v)) == 6) || r_.SujetoEn(w, 5))) {
        PonerGeneroAcepcion(e_, w, pendiente, static_cast<uint8_t>(GeneroDelVerbo()));
      }
      if ((Sub(w, pendiente) == 5 || !r_.Texto(w, pendiente, "all")) &&
          AdmiteLecturaAnteTimes(c_, e_, w, 'F')) {
        // Person and verb byte are derived separately: number 2 with agreement 1 gives person 6
        // and verb byte 3.
        Ranura(e_->NumeroDeSustantivoPrincipal == 2 ? 6 : 3, e_->ConcordanciaEsperada == 2 ? 6 : 3,
               e_->GeneroDeSustantivoPrincipal);
      }
      return IrA(S::Construccion, 0);
    }
  }
  if (r_.Puede(p + 1, 'G') && r_.TextoHallado(p + 1, "of") && Mayor(p, 'F', 2) &&
      (r_.Puede(p + 2, 'I') || PuedeSerCategoriaEnRango(c_, e_, p + 2, 'A', 2, 9))) {
    // The stored position is that of the pronoun before "of", not that of "of" itself.
    e_->PosicionDeOf = p;
  }
  GeneroYNumeroDeReferente(p, pendiente);
  if (r_.Texto(p, pendiente, "all")) {
    char patron[kMaxLetrasDePatronDeSondeo + 2] = {};
    uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 2] = {};
    int32_t forma = 0;
    bool primera = false;
    if (r_.Puede(p + 1, 'H') && r_.Puede(p + 2, 'H') &&
        ObtenerNumeroAcepcion(e_, p + 2, e_->AcepcionEncontrada) == 2) {
      primera = !ReconocerSustantivoYVerbo(c_, e_, p + 1, e_->ModoDeClausula, 6, patron, acepciones,
                                           forma);
    } else if (!Frase(p + 1, p + 1, fin, 0, 0)) {
      primera = true;
    } else {
      const int32_t sentido = r_.Puede(fin, 'H') ? e_->AcepcionEncontrada : 0;
      primera = ObtenerNumeroAcepcion(e_, fin, sentido) != 2 ||
                (!ReconocerSustantivoYVerbo(c_, e_, fin - 1, e_->ModoDeClausula, 6, patron,
                                            acepciones, forma) &&
                 r_.Puede(fin + 1, 'C'));
    }
    const bool segunda = Verbo(p, e_->ModoDeClausula) || !Frase(p + 1, 0, 0);
    // "all" stays a pronoun only if both findings agree: no plural noun with its own verb was
    // recognised behind it, and either a verb follows "all" directly or no noun phrase does.
    if (!primera || !segunda) return Responder(10);
  }
  e_->AcepcionPendiente = pendiente;
  e_->LetraPendiente = 'F';
  return PasoA(p);
}

// An adjective or article reading of the pronoun.
TSaltoDeClasificador Pronombre::PasoZ(int32_t p) {
  // The pronoun reading is given up, so a gender source that points at this word returns to the
  // value saved by Inicial.
  if (e_->FuenteDeGenero == e_->PalabraActual) e_->FuenteDeGenero = m_.ReferenteGuardado;
  e_->LetraPendiente = 'A';
  // An article reading is confirmed at once. An adjective reading is only left in the pending
  // fields and reported with answer 9.
  if (r_.Puede(p, 'I')) return r_.ConfirmarHallada('I') ? Responder(10) : Responder(3);
  if (!r_.Puede(p, 'A')) return Responder(10);
  const int32_t j = e_->AcepcionEncontrada;
  e_->AcepcionPendiente = j;
  const int32_t sub = Sub(p, j);
  if (sub == 5 || sub == 8) {
    if (e_->NumeroDeDeterminante == 0) {
      // Subcategory 5 takes the English number and 8 the sense's own number, and only when no
      // number was set before.
      e_->NumeroDeDeterminante =
          sub == 5 ? ObtenerNumeroInglesAcepcion(e_, p, j) : ObtenerNumeroAcepcion(e_, p, j);
    }
    e_->PosicionDeCuantificador = p;
  }
  return Responder(9);
}

// The pronoun is the subject: commit it and run the rules that follow one.
TSaltoDeClasificador Pronombre::PasoA(int32_t p) {
  const int32_t pendiente = e_->AcepcionPendiente;
  const int32_t v = e_->VerboDeClausula;
  if (TomaGeneroDelVerbo(p, pendiente)) {
    PonerGeneroAcepcion(e_, p, pendiente, static_cast<uint8_t>(GeneroDelVerbo()));
    e_->GeneroDeSustantivoPrincipal = GeneroDelVerbo();
  }
  if (ObtenerGeneroTraduccionAcepcion(e_, p, pendiente) == 4) e_->FuenteDeGenero = p;
  // A word was waiting for the person of this subject. A plural pronoun gives it person 6, a
  // singular one leaves it unchanged, and the wait ends in both cases.
  if (e_->PersonaPendienteEn >= 0) {
    const int32_t x = e_->PersonaPendienteEn;
    if (ObtenerNumeroAcepcion(e_, p, pendiente) == 2) PonerPersonaAcepcion(e_, x, Elegida(x), 6);
    e_->PersonaPendienteEn = -1;
  }
  // The negative pronoun changes the person mode of the clause verb when it does not open a
  // subject of its own and the verb is not the one at PosicionDeNegacion.
  if (v >= 0 &&
      (r_.Texto(p, pendiente, "nothing") || r_.Texto(p, pendiente, "nobody") ||
       r_.Texto(p, pendiente, "none")) &&
      !r_.SujetoEn(p, 5) && v != e_->PosicionDeNegacion) {
    PonerModoDePersonaAcepcion(e_, v, Elegida(v), 1);
  }
  {
    int32_t fin = 0;
    // The words are joined into one expression only if the next noun does not begin a clause with
    // its own subject. Answer 3 follows before the pronoun is confirmed.
    if (ObtenerPalabrasExtraAcepcion(e_, p, pendiente) > 0 && r_.Puede(p + 1, 'H') &&
        ReconocerClausulaConSujeto(c_, e_, ObtenerNumeroConcordanciaAcepcion(e_, p, pendiente),
                                   p + 1, fin, 0, 1) == 0 &&
        !(Sub(p, pendiente) == 9 && r_.Puede(p, 'F', 1)) &&
        UnirExpresionDePalabraAbierta(c_, e_, p)) {
      return Responder(3);
    }
  }
  // The gender and person changes above come before this confirmation. After it w names the
  // pronoun and c the next word.
  if (!Confirmar('F', pendiente)) return Responder(3);
  const int32_t w = p;
  const int32_t sw = Elegida(w);
  const int32_t c = e_->PalabraActual;

  bool relativo = true;
  if (e_->ComplementoIniciado != 0) {
    if (v < 0) {
      relativo = false;
    } else {
      // Once a complement has started, a 'G' between the verb and the pronoun shows that the
      // pronoun does not depend directly on the verb.
      for (int32_t i = v + 1; i < w; ++i) {
        if (r_.LetraDe(i) == 'G') relativo = false;
      }
    }
  }
  // "us all", "you all", "them all" after a verb: an object of all its
  // persons.
  if (v >= 0 && relativo && e_->NuevoNivelDeSujeto == 0 && Sub(w, sw) == 9 &&
      v != e_->PosicionVerboSecundario &&
      LlamadasDelClasificador().AdmiteRelativoTrasPronombre(c_, e_, w, sw)) {
    // The union lists are filled from index 1 up to and including the maximum. When they are full
    // the entry is dropped and the count stays, but the complement class below is still set.
    const int32_t n = e_->NumeroDeUnionesDeClausula + 1;
    if (n <= TRegGlobalIng::kMaxUnionesDeClausula) {
      e_->NumeroDeUnionesDeClausula = n;
      e_->VerbosDeUnion[n] = v;
      e_->PersonasDeUnion[n] = ObtenerNumeroAcepcion(e_, w, sw) == 2 ? 6 : 3;
    }
    int32_t clase = 0;
    if (r_.Texto(w, sw, "us all")) {
      clase = 4;
    } else if (r_.Texto(w, sw, "you all") || r_.Texto(w, sw, "them all")) {
      clase = 5;
    }
    if (clase != 0) PonerClaseDeComplemento(c_, e_, v, Elegida(v), 1, clase, 0, 1);
  }
  if (!r_.Texto(w, sw, "all") && !r_.Texto(w, sw, "what") && !r_.Texto(w, sw, "whom") &&
      AdmiteLecturaAnteTimes(c_, e_, w, 'F')) {
    // "all", "what" and "whom" do not reach this point, so they are not fixed as the subject here.
    m_.SujetoFijado = true;
    SujetoConCamposDeClausula(w, sw);
  }
  {
    TSaltoDeClasificador salto;
    if (TraducirExpresionPendiente(AplicarExpresionVerbalPendiente(c_, e_, 0), salto)) return salto;
  }
  if (e_->ClaseDeClausula == 1 || e_->ClaseDeClausula == 3) {
    if (r_.Puede(c, ',') || r_.Puede(c, 'B', 1)) return IrA(S::Construccion, 1);
    if ((r_.Puede(c, 'B', 2) && r_.SujetoEn(c + 1, 5)) || r_.SujetoEn(c, 5)) {
      // The clause mode and class are cleared before the "that" and "which" rules run, so those
      // rules do not meet the values of the clause that ends here.
      e_->ModoDeClausula = 0;
      e_->ClaseDeClausula = 0;
      e_->ClausulaSubjuntiva = 0;
      return TraducirCodigoThatWhich(
          LlamadasDelClasificador().AplicarReglasThatWhichEverything(c_, e_));
    }
    std::array<uint8_t, 16> acepciones{};
    std::array<char, 16> letras{};
    int32_t largo = 0;
    // A preposition that does not open an infinitive with "to" ends this case with answer 4; an
    // infinitive goes on to the later rules.
    if (r_.Puede(c, 'G') && !ReconocerInfinitivoConTo(c_, e_, c - 1, acepciones, letras, largo)) {
      e_->ModoDeClausula = 0;
      return Responder(4);
    }
  }
  if ((e_->OracionImperativa != 0 || e_->SujetoReiniciado != 0) &&
      e_->IndicadorComplementoDeClausula == 0 && !r_.Texto(w, sw, "all") &&
      !r_.Texto(w, sw, "what")) {
    int32_t posicion = c;
    switch (ReconocerClausulaSubordinada(c_, e_, posicion, 1)) {
      case 1: return IrA(S::Construccion, 0);
      case 2: {
        ReiniciarAnalisis(c_, e_, 1);
        // The position is read again because the restart may have moved it. A comma is confirmed
        // and the subject level stays. Otherwise the old subject ends here and a new subject level
        // is opened first. The clause level is opened last in both cases.
        const int32_t x = e_->PalabraActual;
        if (r_.Puede(x, ',')) {
          if (!r_.ConfirmarHallada(',')) return Responder(3);
        } else {
          e_->FinDeSujeto = x;
          e_->SujetoReiniciado = 1;
          e_->NuevoNivelDeSujeto = 1;
          AbrirNivelDeSujeto(c_, e_);
        }
        AbrirNivelDeClausula(c_, e_);
        return Responder(3);
      }
      default: break;
    }
  }
  // As with the other code tables, a value without a case decides nothing and the next rule is
  // tried.
  switch (TraducirSoSuchThat(c_, e_, c, 0)) {
    case 1: return Responder(4);
    case 2: return Responder(3);
    case 3: return Responder(9);
    case 4: return IrA(S::Construccion, 0);
    case 5: return Responder(12);
    case 6: return Responder(13);
    case 7: return Responder(14);
    case 8: return Responder(10);
    case 9: return Responder(16);
    case 10: return Responder(17);
    case 11: return Responder(18);
    case 12: return Responder(20);
    case 13: return Responder(5);
    case 14: return IrA(S::ThatWhich);
    case 15: return Responder(6);
    case 16: return IrA(S::Pronombre);
    default: break;
  }
  if (EsInversionConAdverbio(c_, e_)) {
    e_->IndicadorComplementoVerbal = 0;
    e_->ClausulaSubjuntiva = 0;
    e_->OrdenInvertido = 1;
    return Responder(22);
  }
  const int32_t clase = ClaseAuxiliar();
  const int32_t inicio = e_->PosicionExpresionesCandidatas;
  // An expression found from the candidate position makes that earlier word the clause verb again.
  // The verb fields are set before the complement is classified.
  if ((clase == 1 || clase == 2) && e_->ClausulaConBut == 0 && inicio >= 0 &&
      e_->IndicadorDeExpresion != 0) {
    const int32_t largo = BuscarExpresionVerbal(c_, e_, inicio, c);
    if (largo > 0) {
      e_->LongitudDeExpresionVerbal = largo;
      e_->UltimaPosicionConExpresion = c;
      e_->VerboDeClausula = inicio;
      e_->VerboPrincipalFijado = 1;
      e_->VerboFinito = 1;
      e_->ModoDeClausula = 3;
      switch (ClasificarComplementoVerbal(c_, e_, 1)) {
        case 1: return Responder(3);
        case 2: return Responder(9);
        case 3: return IrA(S::Construccion, 0);
        case 4: return Responder(6);
        case 5: return Responder(4);
        case 6: return Responder(12);
        case 7: return Responder(14);
        case 8: return Responder(16);
        case 9: return Responder(17);
        case 10: return Responder(13);
        case 11: return Responder(10);
        case 12: return Responder(5);
        case 13: return Responder(18);
        default: return IrA(S::ThatWhich);
      }
    }
  }
  // No earlier rule decided, so the "that" and "which" step of the classifier takes over with the
  // pronoun already confirmed.
  return IrA(S::ThatWhich);
}

}  // namespace

TSaltoDeClasificador AnalizarPronombreInicial(TArchivosDiccionario* contexto,
                                              TRegGlobalIng* estado, TMarcasDeClasificador& m) {
  return Pronombre(contexto, estado, m).Inicial();
}

// This step reads the subcategory, sense and saved gender source from the marks, so it needs the
// same marks object that AnalizarPronombreInicial filled.
TSaltoDeClasificador AnalizarDeterminanteONucleo(TArchivosDiccionario* contexto,
                                                 TRegGlobalIng* estado, TMarcasDeClasificador& m) {
  return Pronombre(contexto, estado, m).DeterminanteONucleo();
}

}  // namespace parlino
