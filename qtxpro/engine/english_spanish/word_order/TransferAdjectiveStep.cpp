/*
 * Settles what an English word with an adjective reading does in the Spanish parse: it may be
 * committed as the adjective, read with a neighbouring noun, gerund or verb, or left to the caller
 * through a small code. One short-lived object runs a chain of rules over the shared sentence
 * state, and the first rule to give a code ends the step. A possessive or quantity word takes one
 * path, a plain adjective another, and the routes that stay open meet again in the noun-and-verb
 * test and then the comparative rules. Nearly every rule probes a word and then takes the sense
 * that probe left in the state, so probes and reads must stay in order. A second entry mode starts
 * at the noun-and-gerund rule and needs the caller's pending sense and pattern buffers already
 * filled.
 */
#include "qtxpro/engine/english_spanish/word_order/TransferAdjectiveStep.h"

#include <array>
#include <cstring>
#include <span>
#include <string_view>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveStep.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivesAsNouns.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/NounCommitRules.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/parse/VerbRules.h"
#include "qtxpro/engine/english_spanish/phrases/CandidateVerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ComplementClassification.h"
#include "qtxpro/engine/english_spanish/phrases/LookAheadTests.h"
#include "qtxpro/engine/english_spanish/phrases/MeasuresQuantitiesAges.h"
#include "qtxpro/engine/english_spanish/phrases/PendingAuxiliary.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseComplementDispatcher.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/DerivedSenses.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordOrder.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {
namespace {

constexpr int32_t kLimiteDeSerie = 6;
// The buffers hold these seven letters and a closing zero. Raising this value needs larger buffers
// in the caller, because the clearing and the spans below are sized from it.
constexpr int32_t kLimiteDePatron = 7;  // letters the driver's eight-byte buffers take
constexpr uint8_t kMarcoDeCantidad = 6;
constexpr uint8_t kMarcoDeGerundio = 3;
constexpr int32_t kDiagnosticoSinArticulo = 13;

// The measure rules' codes (index) as the driver's (value); -1 goes on with the adjective before
// a noun and a verb.
constexpr std::array<int8_t, 19> kMedidas{0, 6, 8, 2, 9, 1, 10, 11, 12, 4, 13, 14, 15, -1, 3,
                                          16, 17, 18, 19};
// The complement classification of a question's pending verb, and the complement starter's.
constexpr std::array<int8_t, 14> kClasificacion{0, 1, 2, 9, 6, 8, 10, 12, 13, 14, 11, 4, 3, 15};
constexpr std::array<int8_t, 17> kIniciador{0, 6, 8, 2, 9, 1, 10, 11, 12, 4, 13, 14, 15, 17, 3,
                                            18, 19};
// The -1 at index 2 is not a code for the caller: Final turns it into 3.
constexpr std::array<int8_t, 8> kAbleEnough{0, 2, -1, 4, 5, 6, 1, 20};

// A null text counts as empty. A text shorter than the prefix fails the comparison, since substr
// then returns fewer characters.
bool Empieza(const TTira& t, std::string_view inicio) {
  const std::string_view s = t.Data != nullptr ? t.Data : "";
  return s.substr(0, inicio.size()) == inicio;
}

class TPaso {
 public:
  TPaso(TArchivosDiccionario* c, TRegGlobalIng* e, char* letras, uint8_t* acepciones,
        int32_t& valor)
      : c_(c), e_(e), l_{c, e}, letras_(letras), acep_(acepciones), valor_(valor) {}

  int32_t Ejecutar(uint8_t modo);

 private:
  // Where the step goes when a rule answers kSigue. Rules that can branch set it through a
  // reference, and Ejecutar reads it only after kSigue, so a rule that returns a real code need
  // not set it.
  enum class TIr { kVerbo, kNombreGerundio, kAntesDeNombre, kComparativo, kFin };

  int32_t C() const { return e_->PalabraActual; }
  bool Es(int32_t p, char letra, uint8_t sub = 0) const { return l_.Es(p, letra, sub); }
  // Holds the sense left by the latest lookup, not by a given word. Read it straight after the
  // probe it belongs to, before another Es or Patron can replace it.
  int32_t Hallada() const { return e_->AcepcionEncontrada; }
  bool Confirmar(char letra, int32_t j) { return l_.Confirmar(letra, j); }
  // Compares the pending sense of the word the step started at, not of the current word. It has to
  // be asked before a commit moves the parse on or the pending sense is swapped.
  bool Pendiente(const char* texto) const {
    return EsTextoInglesAcepcion(e_, s0_, e_->AcepcionPendiente, texto);
  }
  // The letters after the current word with the subcategory digits; into the driver's buffers.
  bool Patron(const char* letras, const char* digitos) {
    // Clearing all eight bytes keeps the letters zero-terminated, which NombreYGerundio needs for
    // its strlen. It also means that each probe, even a failing one, discards the pattern found
    // before it.
    std::memset(letras_, 0, kLimiteDePatron + 1);
    return ProbarPatronDeCategorias(c_, e_, letras, digitos, kLimiteDePatron, letras_, acep_);
  }
  bool Serie(int32_t p, int32_t numero, int32_t& largo) { return l_.Serie(p, numero, largo, kLimiteDeSerie); }
  bool SustantivoYVerbo(int32_t p, int32_t numero, int32_t& largo) {
    return l_.SustantivoYVerbo(p, numero, largo, kLimiteDeSerie);
  }
  bool Complemento(int32_t p) { return l_.Complemento(p); }
  bool Frase(int32_t p) { return l_.Frase(p, 0, 0); }

  int32_t ExpresionSobrePar();
  int32_t GerundioInvertido();
  int32_t AdjetivoConTo();
  int32_t NombreAnteGerundio(TIr& ir);
  int32_t Posesivo(TIr& ir);
  void FormaPropiaSegunNombre(int32_t c);
  int32_t NombreYGerundio();
  int32_t AntesDeNombreYVerbo(TIr& ir);
  int32_t Comparativo();
  bool AtributoDeVerboCopulativo(int32_t c) const;
  int32_t Final();

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  TLector l_;
  char* letras_;
  uint8_t* acep_;
  // The caller's own integer, handed on to the measure rules, so it must outlive the step.
  int32_t& valor_;
  int32_t s0_ = 0;   // the word the step started at
  int32_t s_ = 0;    // its adjective sense
  int32_t k_ = 0;    // that sense's subcategory
};

// Private answer for "no decision, go on". It lies outside the values of the code tables, so it
// cannot be mistaken for a mapped code, and Ejecutar never returns it to the caller.
constexpr int32_t kSigue = -100;

// Tries the clause verb with the last word of the phrase that starts here as one verb expression.
// It needs a one-word verb sense, an open complement, and a current word that can be both noun and
// adjective. The last two words of the phrase must both be readable as nouns.
int32_t TPaso::ExpresionSobrePar() {
  const int32_t c = C();
  const int32_t v = e_->VerboDeClausula;
  if (v < 0 || e_->ComplementoCerrado != 0 ||
      ObtenerPalabrasExtraAcepcion(e_, v, e_->AcepcionElegida[v]) != 0 || !Es(c, 'H') ||
      !Es(c, 'A')) {
    return kSigue;
  }
  int32_t fin = -1;
  if (!l_.Frase(c, fin, 0, 0)) return kSigue;
  uint8_t igual = 0;
  if (fin - c <= 1 && CompararRangoAdjetivoNombre(c_, e_, c, igual)) return kSigue;
  if (!Es(fin - 1, 'H') || !Es(fin, 'H')) return kSigue;
  // The search is skipped when the candidates in the state were already looked up for this same
  // end word.
  if (e_->UltimaPosicionConExpresion != fin) {
    e_->ValorExpresionesCandidatas = BuscarExpresionVerbal(c_, e_, v, fin);
  }
  if (e_->ValorExpresionesCandidatas > 0) {
    DescartarExpresionesPorGrupo(e_, e_->ValorExpresionesCandidatas, 1);
    DescartarExpresionesCandidatas(e_, 1, e_->ValorExpresionesCandidatas, 0, 0);
    DescartarExpresionesCandidatas(e_, 3, e_->ValorExpresionesCandidatas, 0, 0);
  }
  // Read again because the discards above may have changed it. From here the candidates are used
  // up: the count goes to 0 and the remembered position to -1, which equals no word, so the next
  // caller has to search afresh even if none is chosen below.
  const int32_t largo = e_->ValorExpresionesCandidatas;
  if (largo <= 0) return kSigue;
  e_->ValorExpresionesCandidatas = 0;
  e_->UltimaPosicionConExpresion = -1;
  int32_t elegida = 0;
  if (ElegirExpresionCandidata(e_, largo, ObtenerTipoSemanticoDePalabra(c_, e_, fin - 1), 1, 0,
                               elegida)) {
    return 3;
  }
  return kSigue;
}

// "Is there a man waiting?": the word before the gerund of an inverted clause is its subject.
int32_t TPaso::GerundioInvertido() {
  const int32_t c = C();
  if (e_->ModoDeVerboAuxiliar != 2 || e_->OrdenInvertido == 0 || !Es(c + 1, 'M')) return kSigue;
  char letra = '\0';
  // The pronoun reading wins over the noun when the word has both. The probe that succeeds is also
  // the one whose sense is committed below.
  if (Es(c, 'F')) {
    letra = 'F';
  } else if (Es(c, 'H')) {
    letra = 'H';
  } else {
    return kSigue;
  }
  const int32_t j = Hallada();
  Confirmar(letra, j);
  if (letra == 'H') AjustarSustantivoPartitivo(c_, e_, c, j, 1);
  // The current word is read again because the commit may have moved it; from here on the rule
  // works at this new position, not at c.
  const int32_t g = C();
  const int32_t p = e_->PosicionAuxiliarDeRelativo;
  if (e_->ComplementoCerrado == 0 && p >= 0 && e_->EsPregunta != 0) {
    // The auxiliary that opened the question is tried as the clause verb, with the current word
    // closing the expression. The clause fields change only when a candidate exists, and they must
    // be set before the complement is classified, since the classifier gets nothing but the state.
    e_->ValorExpresionesCandidatas = BuscarExpresionVerbal(c_, e_, p, g);
    if (e_->ValorExpresionesCandidatas > 0) {
      e_->UltimaPosicionConExpresion = g;
      e_->VerboDeClausula = p;
      e_->DentroDeSubordinada = 1;
      e_->SujetoTrasVerbo = 1;
      e_->ProgresoDeClausula = 3;
      const int32_t r = MapearCodigo(kClasificacion, ClasificarComplementoVerbal(c_, e_, 0));
      if (r != 0) return r;
      // The classifier gave no code of its own but the complement is now closed, which the caller
      // learns as 8.
      if (e_->ComplementoCerrado != 0) return 8;
    }
  }
  if (Es(g, 'M')) {
    const int32_t m = Hallada();
    // The tense is written on the sense before the word is committed as the verb 'K', so the
    // commit already sees a gerund.
    PonerTiempoVerbalAcepcion(e_, g, m, tiempo::kGerundio);
    Confirmar('K', m);
  }
  if (ContinuarClausulaRelativa(c_, e_) == 1) return 1;
  const int32_t r = MapearCodigo(kIniciador, IniciarClasificacionDeComplemento(
                                            c_, e_, static_cast<uint8_t>(e_->NivelDeSujetoActual)));
  return r != 0 ? r : kSigue;
}

// "easy to read": the adjective, "to" and the verb in the present.
int32_t TPaso::AdjetivoConTo() {
  const int32_t c = C();
  if (!Patron("GK", "00") || !EsVerboEnPresente(c_, e_, c + 2) || !EsPreposicionTo(c_, e_, c + 1, -1) ||
      (c > 0 && EsTextoInglesAcepcion(e_, c - 1, 0, "the"))) {
    return kSigue;
  }
  e_->MarcaHelp2 = 2;
  if (Es(c, 'H')) return kSigue;
  // The probes above read other words; the pattern is taken again for the commit.
  Patron("GK", "00");
  e_->LetraPendiente = 'A';
  e_->AcepcionPendiente = s_;
  if (!ConfirmarPalabraYPatron(c_, e_, letras_, acep_)) return 1;
  // Steps back two words and clears the letter there, so that the parse takes up that word again
  // instead of keeping the letter the pattern gave it.
  e_->PalabraActual -= 2;
  e_->LetrasAsignadas[e_->PalabraActual] = '\0';
  return 13;
}

// "talking parrot", "boat builder": an adjective that may be a noun before a gerund or a noun.
int32_t TPaso::NombreAnteGerundio(TIr& ir) {
  const int32_t c = C();
  const bool nombre = Es(c, 'H');
  const int32_t t = nombre ? Hallada() : -1;
  const bool guion = EsPalabraConGuion(e_, c);
  // False only for a hyphenated word that can be a noun and stands before a gerund and a noun, or
  // before a gerund and an adjective that opens a phrase. With all three true for "MH", the
  // expression is false, and the word is committed as an adjective below.
  const bool primera = !nombre || !guion || (!Patron("MH", "00") && (!Patron("MA", "00") || !Frase(c + 2)));
  bool segunda = !Es(c + 1, 'M') || !nombre;
  // A gerund follows a possible noun. The noun reading survives only if no pronoun comes after the
  // gerund, the number of a noun there fits the required one (a required number below 1 fits all),
  // and the noun sense ranks at least as high as the adjective sense. A tie in rank therefore
  // keeps the noun open.
  if (!segunda && !Es(c + 2, 'F')) {
    bool numero = !Es(c + 2, 'H') || e_->NumeroRequerido < 1;
    if (!numero) {
      numero = CoincidenValoresOAmbos(ObtenerNumeroConcordanciaAcepcion(e_, c + 2, Hallada()),
                                      e_->NumeroRequerido);
    }
    segunda = numero && ObtenerRangoAcepcion(e_, c, t) >= ObtenerRangoAcepcion(e_, c, s_);
  }
  if (!(primera && segunda)) {
    if (!Confirmar('A', s_)) return 1;
    ElegirSerOEstarTrasAdjetivo(c_, e_, c);
    ir = TIr::kFin;
    return kSigue;
  }
  bool compuesto = Patron("MH", "00");
  if (!compuesto && Patron("HMH", "000")) {
    // The pattern starts at the word after the current one, so its first sense belongs to c + 1. A
    // first noun of plural type 3 does not form the compound.
    compuesto = ObtenerTipoPluralAcepcion(e_, c + 1, acep_[0]) != 3;
  }
  if (!compuesto) {
    ir = TIr::kAntesDeNombre;
    return kSigue;
  }
  if (!Patron("HH", "00") || guion || l_.Mayor(c + 2, 'H', 4)) {
    if (Es(c + 1, 'G')) {
      // Fixes the next word as 'G' in advance, with the sense just found, and leaves the current
      // word uncommitted.
      e_->LetraLexica[c + 1] = 'G';
      e_->AcepcionPreseleccionada[c + 1] = static_cast<uint8_t>(Hallada());
      return 4;
    }
    ir = TIr::kNombreGerundio;
    return kSigue;
  }
  ir = TIr::kFin;
  return kSigue;
}

// Possessives, demonstratives and quantity words (subcategories 2 to 8).
// "my own" ... "their own": before a noun the determiner ("mi propio coche"); with no noun
// after it, it stands for the noun and takes the stressed possessive ("This book is my own":
// "mío"). The entry gives both as translations of one expression.
void TPaso::FormaPropiaSegunNombre(int32_t c) {
  const TRegAcepcion* propia = RegistroDeAcepcion(e_, c, e_->AcepcionPendiente);
  if (propia == nullptr || propia->PalabrasExtra == 0 || propia->TextoIngles.Data == nullptr) return;
  const std::string_view ingles = propia->TextoIngles.Data;
  // Five characters are the four of " own" and at least one before them, which also keeps the
  // subtraction from wrapping. "my own" has six, so the text from index 2 is compared.
  if (ingles.size() < 5 || ingles.substr(ingles.size() - 4) != " own") return;
  const bool determinante = TieneSentidoNominal(e_, c + 1);
  const TColeccion* lista = AcepcionesDePalabra(e_, c);
  for (int32_t j = 0; lista != nullptr && j < lista->Count; ++j) {
    const TRegAcepcion* r = RegistroDeAcepcion(e_, c, j);
    // A twin entry must share the extra words, the category and the English text, and its
    // translation must contain "propi" exactly when a noun follows. The first match replaces both
    // the pending sense and s_, which have to stay equal for the later commits. With no match the
    // sense stays as it was.
    if (r == nullptr || r->PalabrasExtra != propia->PalabrasExtra ||
        r->Categoria != propia->Categoria || r->TextoIngles.Data == nullptr ||
        ingles != r->TextoIngles.Data || r->Traduccion.Data == nullptr ||
        (std::strstr(r->Traduccion.Data, "propi") != nullptr) != determinante) {
      continue;
    }
    e_->AcepcionPendiente = j;
    s_ = j;
    return;
  }
}

int32_t TPaso::Posesivo(TIr& ir) {
  const int32_t c = C();
  if (k_ == 4 && ObtenerPalabrasExtraAcepcion(e_, c, s_) > 0 && Frase(c + 1)) {
    TTira traduccion(1, 1);
    ObtenerTextoTraduccionAcepcion(e_, c, e_->AcepcionPendiente, traduccion);
    // A several-word possessive translated with "suyo" or "suya" cannot stand before the phrase
    // that follows. If its words can be joined again, the analysis goes back to its start and 1 is
    // answered.
    if ((Empieza(traduccion, "suyo") || Empieza(traduccion, "suya")) &&
        UnirExpresionDePalabraAbierta(c_, e_, c)) {
      RestaurarInicioDeAnalisis(c_, e_);
      return 1;
    }
  }
  if (k_ == 4) FormaPropiaSegunNombre(c);
  // Has to come before the possessive flag is set: a word that can be a noun and has no phrase
  // after it is given back as 0 with the flag untouched.
  if ((k_ == 3 || k_ == 5) && Es(c, 'H') && !Frase(c + 1)) return 0;
  e_->IndicadorPosesivo = 1;
  if (k_ == 5 || k_ == 8) {
    // Three outcomes: -1 goes on to the noun-and-verb test, another nonzero code ends the step,
    // and 0 falls through to the possessive rules below.
    const int32_t r = MapearCodigo(kMedidas, TraducirMedidasYEdad(
                                                  c_, e_, std::span<char>(letras_, kLimiteDePatron + 1), 0,
                                                  valor_, k_, kLimiteDePatron,
                                                  std::span<uint8_t>(acep_, kLimiteDePatron + 1)));
    if (r == -1) {
      ir = TIr::kAntesDeNombre;
      return kSigue;
    }
    if (r != 0) return r;
  }
  const bool mine = Pendiente("mine");
  const bool antes = c > 0 && (e_->LetrasAsignadas[c - 1] == 'I' || e_->LetrasAsignadas[c - 1] == 'A');
  // Put positively, this is true for "mine" before a possible noun, or for "mine" as a possible
  // noun after an article or adjective. In "a mine", c is 1 and word 0 holds 'I', so the
  // possessive is not committed and the step answers 3.
  if (!((!Es(c + 1, 'H') || !mine) && (k_ != 4 || c == 0 || !mine || !Es(c, 'H') || !antes))) {
    ir = TIr::kFin;
    return kSigue;
  }
  // "the more you eat": "more" and "less" are quantity words, and a commit here left the
  // comparative rules below, which read them, nothing to do.
  if (Pendiente("better") || Pendiente("best") || Pendiente("worse") || Pendiente("worst") ||
      Pendiente("more") || Pendiente("less")) {
    ir = TIr::kAntesDeNombre;
    return kSigue;
  }
  if (EsTextoInglesAcepcion(e_, c, 0, "her") && !Frase(c + 1) &&
      ((!Es(c + 1, 'A', 5) && !Es(c + 1, 'A', 8)) || !Frase(c + 2))) {
    return 7;
  }
  // Both are read before the commit below, because they depend on the pending sense, which "some"
  // may replace and a commit may change.
  const bool same = Pendiente("same") || Pendiente("very same");
  const bool all = Pendiente("all");
  if (Pendiente("some")) {
    // "some water": "un poco de" before a mass noun, as with an adjective between them.
    const uint8_t s = AcepcionUnPocoDe(c_, e_, c, c + 1, 1);
    if (s != kSinAcepcion) e_->AcepcionPendiente = s;
  }
  e_->LetraPendiente = 'A';
  if (!ConfirmarPalabraYAvanzar(c_, e_)) return 1;
  VaciarListaDeComparativosSinHow(e_);
  const int32_t w = C();
  // In "the same one" the noun is already carried by "same", so "one" is passed over without a
  // category.
  if (same && (EsTextoInglesAcepcion(e_, w, 0, "one") || EsTextoInglesAcepcion(e_, w, 0, "ones"))) {
    if (!ConfirmarPalabraSinCategoria(c_, e_)) return 1;
    ir = TIr::kFin;
    return kSigue;
  }
  return all ? 5 : 4;
}

// Commits the current word with its pattern and turns the gerund into the clause's finite verb.
// The letters must describe the words from c + 1 on: with c = 5 and two letters, g is 7, the last
// word of the pattern.
int32_t TPaso::NombreYGerundio() {
  const int32_t c = C();
  const int32_t n = static_cast<int32_t>(std::strlen(letras_));
  const int32_t g = c + n;
  bool vale = Es(c + 2, 'H') &&
              (!Es(c, 'A') || ObtenerClaseDeSegmentoPalabra(e_, c) == 0 ||
               ObtenerNumeroDeSegmentosAcepcion(e_, c, Hallada()) == 0);
  if (vale) {
    const int32_t eleccion = ObtenerOpcionAdjetivalPrimeraAcepcion(e_, g);
    vale = eleccion == 255 || eleccion == 1 || eleccion == 3;
  }
  vale = vale && Es(g, 'M') && !EsVerboConOracionQue(e_, g, Hallada()) &&
         (Es(c, 'C') || EsPalabraConGuion(e_, c) || !Es(c + 1, 'A'));
  if (!vale) return kSigue;
  e_->ValorExpresionesCandidatas = BuscarExpresionVerbal(c_, e_, c + 1, c + 2);
  e_->UltimaPosicionConExpresion = c + 2;
  // A value above 1 leaves the words uncommitted, and the search result stays in the state with
  // its position for later rules.
  if (e_->ValorExpresionesCandidatas > 1) return kSigue;
  if (!ConfirmarPalabraYPatron(c_, e_, letras_, acep_)) return 1;
  const int32_t gerundio = BuscarPalabraAnterior(e_, C(), 1);
  if (gerundio >= 0) {
    const int32_t j = e_->AcepcionElegida[gerundio];
    // Done after the commit, which assigns the pattern's own letters. The word then counts as a
    // present verb, third person singular, whatever form it was matched in.
    e_->LetrasAsignadas[gerundio] = 'K';
    PonerTiempoVerbalAcepcion(e_, gerundio, j, tiempo::kPresente);
    PonerPersonaAcepcion(e_, gerundio, j, 3);
    PonerNumeroAcepcion(e_, gerundio, j, 1);
    PonerOpcionAdjetivalPrimeraAcepcion(e_, gerundio, 1);
  }
  e_->NivelesDeClausula[e_->ProfundidadDeClausula].MarcoDeClausula.Tipo = kMarcoDeGerundio;
  return 2;
}

// An adjective before a noun and its verb: the adjective may be the subject's own.
int32_t TPaso::AntesDeNombreYVerbo(TIr& ir) {
  const int32_t c = C();
  const int32_t numero = e_->NumeroDeSujeto;
  int32_t largo = 0;
  ir = TIr::kComparativo;
  if ((e_->SujetoTrasVerbo != 0 && e_->ComplementoPendiente == 0) || e_->AdjetivosCoordinados != 0) {
    return kSigue;
  }
  // A noun and verb group that starts at the adjective itself settles it: the adjective belongs to
  // that noun.
  if (SustantivoYVerbo(c, numero, largo) && l_.GrupoVerbal(c + largo, 3)) return kSigue;
  if (Es(c, 'A', 9) && Es(c + 1, 'H') && Es(c + 2, 'G') && EsTextoInglesAcepcion(e_, c + 2, 0, "of")) {
    return kSigue;
  }
  // Now the same test from the word before. With c = 4 and a length of 2 the series starts at word
  // 3, the verb is word 5, and c + n below is word 6, the one after the verb.
  if (!SustantivoYVerbo(c - 1, numero, largo) || !l_.GrupoVerbal(c - 1 + largo, 3)) return kSigue;
  uint8_t igual = 0;
  // The verb must be preferred outright. A tie, reported through igual, leaves the adjective to
  // the later rules.
  if (!PrefiereLecturaVerbal(c_, e_, 3, igual, c - 1 + largo) || igual != 0) return kSigue;
  const int32_t n = largo;
  if (n > 2 || e_->SujetoDeClausula != 0) return 3;
  if (!Es(c + 1, 'H') && (!Es(c + 1, 'A') || !Frase(c + 2))) return 3;
  const bool cola = !Es(c + n, 'C') || PuedeSerPreposicionCompuesta(c_, e_, c + n, Hallada()) ||
                    Es(c + n, 'G');
  if (!cola) return 3;
  bool coordinado = false;
  if (c > 1) {
    const char antes = e_->LetrasAsignadas[c - 1];
    // A conjunction of subcategory 1, or a comma, with an adjective before it: the current
    // adjective continues a list, as in "old and red", so the second verb test is skipped. It
    // looks two words back, hence c > 1.
    coordinado = ((antes == 'B' && ObtenerSubcategoriaAcepcion(e_, c - 1, e_->AcepcionElegida[c - 1]) == 1) ||
                  antes == ',') &&
                 e_->LetrasAsignadas[c - 2] == 'A';
  }
  uint8_t igual2 = 0;
  if (!coordinado && PrefiereLecturaVerbal(c_, e_, 0, igual2, c + n - 1) && igual2 == 0) return 3;
  int32_t largo2 = 0;
  // The last chance to keep the adjective with what follows: either a series from c or c + 1, or
  // the word after it having no clear claim to be the verb. If neither holds, the answer is 3.
  bool once = SustantivoYVerbo(c, numero, largo2) && l_.GrupoVerbal(c + largo2, 0);
  once = once || ((Es(c + 1, 'A', 1) || Es(c + 1, 'A', 11)) && SustantivoYVerbo(c + 1, numero, largo2));
  if (!once) {
    const bool sinComplemento = !Complemento(c + 2) || !l_.Comun(c + 1, 'K');
    const bool codigo = !Es(c + 1, 'H') || ObtenerComplementoAcepcion(e_, c + 1, Hallada()) <= 10;
    bool tras = !Es(c + 2, 'C') && !Es(c + 2, 'B', 2);
    if (tras && Es(c + 2, 'G') && Complemento(c + 3)) {
      int32_t p = c + 2;
      tras = BuscarFinDeComplemento(c_, e_, false, p, 0, 0);
    }
    once = sinComplemento && codigo && (tras || !l_.Mayor(c + 1, 'K', 4)) && !Es(c + 1, 'K', 6);
  }
  return once ? kSigue : 3;
}

// "The houses are better", "the problems became much greater": a comparative that a linking
// verb governs (only adverbs between) is its attribute, which agrees with the subject; read as
// an adverb, as after "she sings better", it kept its singular ("Las casas son mejor").
bool TPaso::AtributoDeVerboCopulativo(int32_t c) const {
  const int32_t v = e_->VerboDeClausula;
  if (v < 0 || v >= c || e_->LetrasAsignadas[v] != 'K' ||
      ObtenerSubcategoriaAcepcion(e_, v, e_->AcepcionElegida[v]) != 6) {
    return false;
  }
  for (int32_t w = v + 1; w < c; ++w) {
    if (e_->LetrasAsignadas[w] != 'C') return false;
  }
  // Only where the attribute ends its clause (the sentence end, a comma, "and", an adverb): before
  // a preposition the transfer rules still take the comparative to the phrase after it.
  const int32_t n = c + 1;
  // The end test comes first, so the probes are not made beyond the last word. An adverb that
  // could also be a preposition or a noun does not count as an ending.
  return n >= ContarPalabrasDeOracion(e_) || Es(n, ',') || Es(n, 'B', 1) ||
         (Es(n, 'C') && !Es(n, 'G') && !Es(n, 'H'));
}

int32_t TPaso::Comparativo() {
  const int32_t c = C();
  // The counter is the index of the last entry, raised before the write, so the guard keeps the
  // highest index at kUltimaPalabra. When the list is full the word is left out without an error.
  if (e_->NumeroDePalabrasDeGrado < kUltimaPalabra) {
    e_->PalabrasDeGrado[++e_->NumeroDePalabrasDeGrado] = c;
  }
  TTira ingles(1, 1);
  ObtenerTextoInglesAcepcion(e_, c, s_, ingles);
  // Only a view into the text held by ingles, which must stay alive and unchanged while forma is
  // used.
  const std::string_view forma = ingles.Data != nullptr ? ingles.Data : "";
  // "older" passes, with five letters and the ending "er"; a three-letter word such as "per" is
  // too short. A participle with this ending is excluded.
  const bool er = forma.size() > 3 && forma.substr(forma.size() - 2) == "er" &&
                  ObtenerTiempoVerbalAcepcion(e_, c, s_) != tiempo::kParticipio;
  const bool comparativo = ObtenerMarcaEspecialAcepcion(e_, c, s_) > 0 || er ||
                           EsTextoInglesAcepcion(e_, c, 0, "more") ||
                           EsTextoInglesAcepcion(e_, c, 0, "less");
  if (comparativo) {
    const int32_t segundo = e_->SegundoComparativo;
    if (segundo >= 0) {
      // The second half of a "the more ... the more" pair was marked earlier. Its category is
      // cancelled first; if it stood right after the clause verb, that verb's sense is chosen
      // again. The subject fields are then emptied so that a new clause can start.
      AnularCategoriaDePalabra(e_, segundo);
      const int32_t v = e_->VerboDeClausula;
      if (v >= 0 && segundo == v + 1) {
        ElegirAcepcionDeVerboParaComplemento(c_, e_, v, 0, 1, 1);
      }
      e_->OracionComparativa = 1;
      e_->NumeroDeSujeto = 0;
      e_->ProgresoDeClausula = 0;
      e_->SiguienteAlSujeto = -1;
      Confirmar('A', s_);
      return 1;
    }
    // The article must be still unread or already translated as "mientras", and the search for the
    // second comparative runs only then. So an 'I' at c - 1 below means that the "mientras" sense
    // is in place and the adjective alone remains to be committed.
    if (c > 0 && EsTextoInglesAcepcion(e_, c - 1, 0, "the") &&
        (e_->LetraLexica[c - 1] != 'I' ||
         EsTraduccionAcepcion(e_, c - 1, e_->AcepcionElegida[c - 1], "mientras")) &&
        BuscarSegundoComparativo(c_, e_)) {
      if (e_->LetraLexica[c - 1] == 'I') {
        if (Confirmar('A', s_)) e_->OracionComparativa = 1;
        return 1;
      }
      const int32_t articulo = AgregarAcepcionMientras(e_, c - 1);
      if (articulo >= 0) {
        e_->LetrasAsignadas[c - 1] = 'I';
        e_->AcepcionElegida[c - 1] = static_cast<uint8_t>(articulo);
        const bool hecho = Confirmar('A', s_);
        e_->OracionComparativa = 1;
        int32_t fin = -1;
        int32_t verbo = -1;
        // For "the more water you drink", c is 1. If the phrase from word 0 ends at word 2, a
        // subject is sought from word 3, and its verb, word 4, is recorded. The phrase is not
        // tried when the commit failed.
        if (hecho && (EsTextoInglesAcepcion(e_, c, s_, "more") || EsTextoInglesAcepcion(e_, c, s_, "less")) &&
            l_.Frase(c - 1, fin, 0, 0) && l_.Sujeto(6, fin + 1, verbo)) {
          e_->VerboComparativo = verbo;
          e_->IndicadorTheMore = 1;
          return 4;
        }
        return 1;
      }
      // Reached only when no "mientras" sense could be added. The article is left unchanged and
      // the word goes on through the ordinary rules.
      e_->CodigoDeDiagnostico = kDiagnosticoSinArticulo;
    }
    if (EsPalabraIndeterminada(e_, c, 0) &&
        !l_.Frase(c, static_cast<uint8_t>(0), static_cast<uint8_t>(e_->NumeroRequerido))) {
      if (AtributoDeVerboCopulativo(c)) {
        // The clause records the copula pair, so that the attribute agrees with the subject.
        const int32_t v = e_->VerboDeClausula;
        // Bound before the commit, so the pair written afterwards belongs to the clause level that
        // held the verb, even if the commit changes the depth. A pair that is already partly set
        // is kept.
        auto& par = e_->NivelesDeClausula[e_->ProfundidadDeClausula].PosicionesDeNivel;
        if (!Confirmar('A', s_)) return 1;
        if (par[0] < 0 && par[1] < 0) par = {v, v};
        return 1;
      }
      if (!Es(c + 1, 'A', 8) && e_->IndicadorDeMedida == 0 && e_->VerboDeClausula >= 0 &&
          !Es(c, 'C')) {
        AgregarLecturaAdverbio(e_, s_);
        if (!Confirmar('C', Hallada())) return 1;
        const int32_t w = C();
        if (Es(w, ',') || Es(w, 'B', 1)) {
          const char letra = Es(w, ',') ? ',' : 'B';
          return Confirmar(letra, Hallada()) ? 4 : 1;
        }
      }
      return 3;
    }
  }
  // The adjective used alone, and "the red one".
  switch (TraducirAdjetivoSustantivado(c_, e_)) {
    case 1: return 9;
    case 3: return 5;
    case 4: return 1;
    case 2: return Final();
    default: break;
  }
  switch (SustantivarAdjetivoAnteOne(c_, e_, s_, 0)) {
    case 1: return 9;
    case 2: return 3;
    case 3: return 1;
    default: break;
  }
  if (Es(c, 'H')) {
    const int32_t v = e_->VerboDeClausula;
    int32_t largo = 0;
    const bool make = e_->IndicadorVerboCausativo != 0 ||
                      (v >= 0 && EsTextoInglesAcepcion(e_, v, e_->AcepcionElegida[v], "make"));
    // Three signs that the noun reading should win, all answered with 3: a determiner-like word
    // after it, a conjunction of subcategory 2 (except after "good"), or a noun group under "make"
    // that runs into a present verb, as in "make" + noun + verb.
    if ((l_.EnRango(c + 1, 'A', 2, 7) && !Es(c + 1, 'H')) ||
        (Es(c + 1, 'B', 2) && !EsTextoInglesAcepcion(e_, c, 0, "good")) ||
        (make && Serie(c, 2, largo) && EsVerboEnPresente(c_, e_, c + largo))) {
      return 3;
    }
    if ((Patron("A", "5") || Patron("A", "8")) && !l_.Mayor(c + 1, 'F', 2)) {
      e_->LetraPendiente = 'A';
      e_->AcepcionPendiente = s_;
      return ConfirmarPalabraYPatron(c_, e_, letras_, acep_) ? 2 : 1;
    }
    if (c >= 1 && !Es(c - 1, 'I') && Patron("I", "2")) {
      e_->LetraPendiente = 'A';
      e_->AcepcionPendiente = s_;
      if (!ConfirmarPalabraYPatron(c_, e_, letras_, acep_)) return 1;
      // Set only once the commit has succeeded, on the clause level that is current after it.
      e_->NivelesDeClausula[e_->ProfundidadDeClausula].MarcoDeClausula.Tipo = kMarcoDeCantidad;
      return 3;
    }
  }
  return Final();
}

// "able to", "enough to", and the last look at the word after the adjective.
int32_t TPaso::Final() {
  const int32_t c = C();
  // A copy goes to the rules, so the step keeps its own subcategory.
  int32_t k = k_;
  const TPatronDeAdjetivo patron{std::span<char>(letras_, kLimiteDePatron + 1),
                                 std::span<uint8_t>(acep_, kLimiteDePatron + 1)};
  const int32_t r = MapearCodigo(
      kAbleEnough, static_cast<int32_t>(AplicarReglasAbleEnough(c_, e_, k, patron)));
  if (r == -1) return 3;
  if (r != 0) return r;
  // Answers 3 only when the next word can be both adjective and adverb and the current one can be
  // a noun, unless a phrase after the next word claims it as an adjective. In the remaining cases
  // it answers 0.
  if (!Es(c + 1, 'A') || (Es(c, 'A') && Es(c + 1, 'A', 9)) || !Es(c, 'H') || !Es(c + 1, 'C') ||
      ((Es(c + 1, 'A', 1) || l_.Mayor(c + 1, 'A', 9)) && Frase(c + 2))) {
    return 0;
  }
  return 3;
}

int32_t TPaso::Ejecutar(uint8_t modo) {
  s0_ = C();
  TIr ir = TIr::kVerbo;
  if (modo == 1) {
    s_ = e_->AcepcionPendiente;
    // The subcategory stays 0 on this path, and the letters already in the buffer are used as they
    // stand.
    ir = TIr::kNombreGerundio;
  } else {
    if (ExpandirExpresionDividida(c_, e_, 1)) return 5;
    int32_t p = C();
    int32_t parado = 0;
    if (ExtenderOrdinalesEnCifras(c_, e_, p, false, true, parado)) return 3;
    if (parado != 0) return 1;
    // Taken only now, since the two calls above may have moved the current word; s0_ keeps the
    // position from before them.
    const int32_t c = C();
    if (Es(c, 'H') && Es(c, 'A') && EsOrdinalEnCifrasAcepcion(e_, c, Hallada())) return 3;
    int32_t r = ExpresionSobrePar();
    if (r != kSigue) return r;
    if (!Es(c, 'A')) return 0;
    // A noun before a participle read as a reduced relative is that participle's head, not an
    // adjective of the name after it ("a strategic port called Anfa").
    if (c + 1 <= kUltimaPalabra && e_->LetraLexica[c + 1] == 'A' && Es(c, 'H') && !Es(c, 'F') &&
        PuedeSerCategoriaConTiempoComparado(c_, e_, c + 1, 'A', tiempo::kParticipio, 0)) {
      return 0;
    }
    s_ = Hallada();
    k_ = ObtenerSubcategoriaAcepcion(e_, c, s_);
    e_->LetraPendiente = 'A';
    e_->AcepcionPendiente = s_;
    r = GerundioInvertido();
    if (r != kSigue) return r;
    // Set a second time because the commits tried by the rule above may have overwritten the
    // pending pair, and the rules below commit from it.
    e_->LetraPendiente = 'A';
    e_->AcepcionPendiente = s_;
    // Subcategory 1 and those above 8 are plain adjectives. The others, 0 included, go through the
    // possessive and quantity rules.
    if (k_ == 1 || k_ > 8) {
      r = AdjetivoConTo();
      if (r != kSigue) return r;
      ir = TIr::kFin;
      r = NombreAnteGerundio(ir);
      if (r != kSigue) return r;
    } else {
      ir = TIr::kFin;
      r = Posesivo(ir);
      if (r != kSigue) return r;
    }
  }
  if (ir == TIr::kNombreGerundio) {
    const int32_t r = NombreYGerundio();
    if (r != kSigue) return r;
    ir = TIr::kAntesDeNombre;
  }
  if (ir == TIr::kAntesDeNombre) {
    const int32_t r = AntesDeNombreYVerbo(ir);
    if (r != kSigue) return r;
    return Comparativo();
  }
  // Reached with kFin: a rule above chose to stop without a code of its own, with or without
  // having committed the word.
  return 3;
}

}  // namespace

int32_t ClasificarComparativoPosesivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                      char* letras, uint8_t* acepciones, int32_t& valor,
                                      uint8_t modo) {
  return TPaso(contexto, estado, letras, acepciones, valor).Ejecutar(modo);
}

}  // namespace parlino
