/*
 * Chooses the reading of an English verb that suits its complement and its subject, and re-reads
 * subject or object nouns when the verb refuses them as they stand. AplicarReglasDeVerbo checks
 * the position and runs a small step machine for that one verb: each step returns the next, while
 * the object keeps the complement, the transitivity asked for and whether complement and subject
 * fit. The free functions hold the type tests and the noun re-reading that the closing step calls
 * on. Category and sense searches answer through AcepcionEncontrada in the shared state, so that
 * value must be used or saved before the next test.
 */
#include "qtxpro/engine/english_spanish/parse/VerbRules.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseComplementStep.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseForSubject.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestInRange.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/NounCommitRules.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/AdverbRuns.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

constexpr uint8_t kCategoriaDeVerbo = 10;

// A semantic type as the subject rules take it: 6 reads as 3.
int32_t TipoDeSujetoDe(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t w) {
  const int32_t tipo = ObtenerTipoSemanticoDePalabra(c, e, w);
  return tipo == 6 ? 3 : tipo;
}

// The test can move the verb to another sense, so a caller that only wants the answer saves
// AcepcionElegida and puts it back. Type and class change places in the call.
bool AceptaTipo(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t verbo, int32_t modo,
                int32_t tipo, int32_t clase) {
  return ElegirAcepcionParaTipoDeSujeto(c, e, verbo, clase, tipo, static_cast<uint8_t>(modo));
}

}  // namespace

// 3 stands for both values: 1 and 3 match, 1 and 2 do not.
bool CoincidenValoresOAmbos(int32_t a, int32_t b) { return a == b || a == 3 || b == 3; }

bool EsClaseDeComplementoCompatible(TRegGlobalIng*, int32_t tipo, int32_t clase, int32_t papel,
                                    int32_t rango) {
  // Role 1 is the strict one, and a rank of 2 refuses even the wildcard type 255. Type 1 with
  // class 5 passes at rank 0 and fails at rank 2.
  if (papel == 1) {
    const bool encaja = tipo == 255 || tipo == clase || (tipo == 1 && clase == 5) ||
                        (tipo == 4 && clase != 3);
    return encaja && rango != 2;
  }
  if (papel != 2) return false;
  // Role 2 ignores the rank and also takes class 0. Type 3 with class 4 passes here, though role 1
  // refuses it.
  if (tipo == 255 || tipo == clase || clase == 0) return true;
  // The table is not symmetric, so the arguments cannot be exchanged: type 2 takes class 6, but
  // type 6 refuses class 2. Equal values have already returned.
  switch (tipo) {
    case 1:
      return clase == 5 || clase == 6;
    case 2:
      return clase == 4 || clase == 6;
    case 3:
      return clase == 1 || clase == 4;
    case 4:
      return clase != 3;
    case 5:
      return true;
    case 6:
      return clase != 2;
    case 7:
      return clase != 5;
    default:
      return false;
  }
}

bool BuscarAcepcionVerbalParaComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         int32_t p, int32_t conObjeto, int32_t tipo,
                                         int32_t clase) {
  TRegGlobalIng* e = estado;
  // Types 0 and 5 ask for nothing in particular; as 255 they match any class as long as the rank
  // is not 2.
  if (tipo == 0 || tipo == 5) tipo = 255;
  // A word with none of these three readings open is judged by AcepcionAdmiteTipoDeSujeto alone,
  // and the search over its senses is not made.
  if (!EsPalabraIndeterminada(e, p, 'K') && !EsPalabraIndeterminada(e, p, 'M') &&
      !EsPalabraIndeterminada(e, p, 'L')) {
    return AcepcionAdmiteTipoDeSujeto(e, p, static_cast<uint8_t>(conObjeto), tipo);
  }
  const TRegAcepcion* elegida = RegistroDeAcepcion(e, p, e->AcepcionElegida[p]);
  for (int32_t j = 0; j < ContarAcepciones(e, p); ++j) {
    const TRegAcepcion& r = *RegistroDeAcepcion(e, p, j);
    if (r.Categoria != kCategoriaDeVerbo || ConcuerdaVerboConSujeto(contexto, e, p, j, clase) == 0) {
      continue;
    }
    const int32_t rango = ObtenerRangoAcepcion(e, p, j);
    bool encaja = false;
    if (conObjeto != 0) {
      // With an object, subcategory 6 and those above 7 pass without a type test; the others must
      // fit through Complemento.
      encaja = r.Subcategoria > 7 || r.Subcategoria == 6 ||
               EsClaseDeComplementoCompatible(e, tipo, r.Complemento, 1, rango);
    } else {
      // Without an object it is the other way round: 8 to 11 are tested through Complemento and 5
      // through AtributoIngles1, and the rest pass. Subcategory 9 with Complemento 4 refuses type
      // 2.
      encaja = (r.Subcategoria < 8 || r.Subcategoria > 11 ||
                EsClaseDeComplementoCompatible(e, tipo, r.Complemento, 1, rango)) &&
               (r.Subcategoria != 5 ||
                EsClaseDeComplementoCompatible(e, tipo, r.AtributoIngles1, 1, rango));
    }
    // While this flag is up the tense must suit the chosen sense too, and without a chosen sense
    // every candidate fails. AplicarReglasDeVerbo saves the flag because some steps lower it.
    if (encaja && e->IndicadorReglasAlsoSelfPlease != 0) {
      int32_t c1 = 0;
      int32_t c2 = 0;
      encaja = elegida != nullptr &&
               (SonTiemposCompatibles(elegida->Tiempo, r.Tiempo, r.TiempoGuardado) ||
                (elegida->Tiempo < 10 && r.Tiempo >= 9 &&
                 ObtenerOpcionTenerPrimeraAcepcion(e, p, c1, c2) == 0));
    }
    if (!encaja) continue;
    // The first fitting sense in the word's own order wins; its index is the real result, beside
    // the true.
    e->AcepcionEncontrada = j;
    return true;
  }
  return false;
}

bool ReinterpretarSujetoParaVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t v, int32_t n, int32_t modo, int32_t clase) {
  TRegGlobalIng* e = estado;
  const int32_t g = TipoDeSujetoDe(contexto, e, n);
  struct Prueba {
    int32_t excluido;
    int32_t minima, maxima;
    int32_t tipo;
  } pruebas[] = {{2, 2, 3, 2}, {3, 4, 255, 3}, {1, 1, 1, 1}};
  // Each row holds the present type that rules it out, the range of noun subclasses to look for
  // and the type offered to the verb. A noun of type 3, or 6 read as 3, skips the second row and
  // tries types 2 and 1, in that order.
  for (const Prueba& prueba : pruebas) {
    if (g == prueba.excluido) continue;
    if (!PuedeSerCategoriaEnRango(contexto, e, n, 'H', prueba.minima, prueba.maxima)) continue;
    if (!AceptaTipo(contexto, e, v, modo, prueba.tipo, clase)) continue;
    // The noun test again, so that AcepcionEncontrada holds the new reading.
    return PuedeSerCategoriaEnRango(contexto, e, n, 'H', prueba.minima, prueba.maxima);
  }
  return false;
}

bool VerboAdmiteSujetosPrevios(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t v, int32_t inicio, int32_t modo, int32_t clase) {
  TRegGlobalIng* e = estado;
  if (v < 0 || v > kUltimaPalabra) return false;
  // The walk starts just before `inicio`, so the subject already being judged is not tested again;
  // the bound keeps the index inside the sentence arrays.
  for (int32_t w = (inicio > kMaxPalabrasPorOracion ? kMaxPalabrasPorOracion : inicio) - 1; w >= 1;
       --w) {
    const char papel = e->FuncionDePalabra[w];
    if (papel == 'S') {
      if (w == e->PosicionDeReinicio) break;
      // Testing one subject can move the verb's sense, so it is put back after each accepted one
      // and the next subject is judged from the same start.
      const uint8_t guardada = e->AcepcionElegida[v];
      const bool acepta =
          AceptaTipo(contexto, e, v, modo, TipoDeSujetoDe(contexto, e, w), clase) ||
          ReinterpretarSujetoParaVerbo(contexto, e, v, w, modo, clase);
      if (!acepta) return false;
      e->AcepcionElegida[v] = guardada;
    } else if ((papel == 's' && EsNexoCoordinante(e, w, e->AcepcionElegida[w])) || papel == 'P') {
      break;
    }
  }
  // Also true when no earlier subject word was met, since nothing then refused the verb.
  return true;
}

bool MarcarPronombreObjeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t p,
                           int32_t papel, int32_t verbo, int32_t acepcion) {
  if (!PuedeSerCategoria(contexto, estado, p, 'F', 0)) return false;
  int32_t reflexivo = 0;
  const uint8_t clase = ObtenerClasePronombreObjeto(contexto, estado, p, reflexivo);
  // Only an unset complement class is filled, so one recorded earlier stands. The result tells
  // that the pronoun has an object class, not that something was written.
  if (clase > 0 && ObtenerClaseDeComplemento(estado, verbo, acepcion, papel) == 0) {
    PonerClaseDeComplemento(contexto, estado, verbo, acepcion, papel, clase, 1, 0);
  }
  return clase > 0;
}

namespace {

// The steps of the verb rules; the second pass and the comma complement enter
// some of them again.
enum class TPaso {
  kEntrada,
  kExpresionQue,
  kSentidos,
  kEleccion,
  kReglaH,
  kReglaK,
  kAdjetivos,
  kAtributo5,
  kSujeto,
  kSegundaPasada,
  kCierre,
  kFin,
};

constexpr int32_t kGeneroFemenino = 2;
constexpr int32_t kGeneroMasculino = 1;

// Lives for one verb position. What the steps have settled stays in the members across a re-entry,
// so a value a later pass does not set again is still that of the earlier one.
class TReglasDeVerbo {
 public:
  TReglasDeVerbo(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t p, int32_t clase)
      : c_(c), e_(e), l_{c, e}, p_(p), clase_(clase), actual_(e->PalabraActual) {}

  void Aplicar() {
    TPaso paso = Inicio();
    // Every step moves forward but the two re-entries, each taken once.
    for (int32_t vueltas = 0; paso != TPaso::kFin && vueltas < 64; ++vueltas) paso = Dar(paso);
    // These three run whichever step ended the machine. The perfect comes last, because it looks
    // at the sense that all the other choices have left.
    Regret();
    if (complemento_.Hay) ElegirAcepcionPorCampoDelObjeto(c_, e_, p_, complemento_.Ultima);
    PerfectoSinComplemento();
  }

 private:
  // A complement by its head words: Primera is the first head of a list and equals Ultima when
  // there is no list.
  struct TComplemento {
    bool Hay = false;
    int32_t Primera = -1;
    int32_t Ultima = -1;
  };

  TPaso Dar(TPaso paso) {
    switch (paso) {
      case TPaso::kEntrada: return Entrada();
      case TPaso::kExpresionQue: return ExpresionQue();
      case TPaso::kSentidos: return Sentidos();
      case TPaso::kEleccion: return Eleccion();
      case TPaso::kReglaH: return ReglaH();
      case TPaso::kReglaK: return ReglaK();
      case TPaso::kAdjetivos: return Adjetivos();
      case TPaso::kAtributo5: return Atributo5();
      case TPaso::kSujeto: return Sujeto();
      case TPaso::kSegundaPasada: return SegundaPasada();
      case TPaso::kCierre: return Cierre();
      case TPaso::kFin: break;
    }
    return TPaso::kFin;
  }

  // --- what the steps ask over and over ---

  uint8_t Elegida(int32_t w) const { return e_->AcepcionElegida[w]; }
  // Stored positions may be -1, so this test goes before any indexing with them.
  bool EnOracion(int32_t w) const { return w >= 0 && w < ContarPalabrasDeOracion(e_); }
  bool TextoElegido(int32_t w, const char* texto) const {
    return EnOracion(w) && EsTextoInglesAcepcion(e_, w, Elegida(w), texto);
  }
  int32_t Subcategoria(int32_t w, int32_t j) const { return ObtenerSubcategoriaAcepcion(e_, w, j); }
  int32_t SubcategoriaElegida() const { return Subcategoria(p_, Elegida(p_)); }
  int32_t TiempoGuardado(int32_t w) const {
    const TRegAcepcion* r = EnOracion(w) ? RegistroDeAcepcion(e_, w, Elegida(w)) : nullptr;
    return r == nullptr ? -1 : r->TiempoGuardado;
  }
  // objeto_ records what was asked for and encaja_ whether a sense was found, so objeto_ can be 1
  // with no fitting sense. Later steps need both.
  void Elegir(int32_t transitivo) {
    encaja_ = ElegirAcepcionDeVerboParaComplemento(c_, e_, p_, transitivo, 1, clase_);
    objeto_ = transitivo;
  }
  bool AdmiteSujeto(int32_t tipo, int32_t modo) {
    return ElegirAcepcionParaTipoDeSujeto(c_, e_, p_, clase_, tipo, static_cast<uint8_t>(modo));
  }
  bool Predicativa() const {
    return e_->TipoDeClausula == 1 ||
           (e_->IndicadorComplementoDeClausula3 != 0 && e_->IndicadorAdjetivoSustantivado != 0);
  }
  bool Pronominal() const { return EsPronominalPrimeraAcepcion(e_, p_) != 0; }
  bool ComaOCopulativa(int32_t w) const { return l_.Es(w, ',') || l_.Es(w, 'B', 1); }
  // The first word before p that is not a committed adverb (-1 at the start).
  int32_t AntesDeAdverbios(int32_t p) const {
    int32_t w = std::min(p, kMaxPalabrasPorOracion) - 1;
    while (w >= 0 && e_->LetrasAsignadas[w] == 'C') --w;
    return w;
  }
  // Takes the -1 that AntesDeAdverbios may return. The conjunction test has to succeed first, as
  // it leaves the sense whose subcategory is then judged.
  bool ConjuncionDeSubcategoria(int32_t w, bool (*cumple)(int32_t)) const {
    return w >= 0 && l_.Es(w, 'B') && cumple(Subcategoria(w, e_->AcepcionEncontrada));
  }
  static bool NoCopulativa(int32_t sub) { return sub != 1; }
  static bool Subordinante(int32_t sub) { return sub == 2; }

  TComplemento Complemento(int32_t inicio, bool reintentar, uint8_t* partido = nullptr) const {
    TComplemento r;
    uint8_t division = 0;
    int32_t lista = -1;
    // A division other than 0 is handed back through `partido`; Inicio then sets the complement
    // aside for a pass of its own.
    r.Hay = BuscarComplemento(c_, e_, division, lista, r.Ultima, reintentar, false, false, inicio,
                              false);
    r.Primera = lista >= 0 ? lista : r.Ultima;
    if (partido != nullptr) *partido = division;
    return r;
  }
  // A comma or conjunction at the word leads into the also/self/please rule group.
  bool EntraEnAlsoSelfPlease(int32_t w) const {
    // Asked only as a question: the moved word, the pattern and the action that the rules fill in
    // are dropped.
    if (!l_.Es(w, ',') && !l_.Es(w, 'B')) return false;
    uint8_t movida = 0;
    int32_t accion = 0;
    TPatronCoordinado patron;
    return AplicarReglasAlsoSelfPlease(c_, e_, movida, 1, patron, accion, 0, 0, w, p_);
  }
  bool TomaAtributo5() {
    return AjustarAtributo2DePalabra(c_, e_, p_, 'K', 5) ||
           AjustarAtributo2DePalabra(c_, e_, p_, 'M', 5);
  }
  uint8_t TipoDeSlot(int32_t nivel) const { return e_->RanurasDeSujeto.TipoDeSujeto[nivel]; }
  // When either flag is up, the subject's type is read from slot 1 instead of slot 0.
  bool SujetoRescrito() const {
    return e_->IndicadorClausulaConAdjetivo5 != 0 || e_->IndicadorReglasThatWhichEverything != 0;
  }

  // "be", a neuter subject, and the complement after the verb.
  TPaso Inicio() {
    // No complement is searched for "be", so nothing is set aside and the second pass leads
    // straight on to the closing. Only a predicative clause after a conjunction that is not
    // copulative, adverbs apart, goes through the adjective step.
    if (TextoElegido(p_, "be")) {
      if (Predicativa() && e_->IndicadorReglasThatWhichEverything == 0 &&
          ConjuncionDeSubcategoria(AntesDeAdverbios(p_), NoCopulativa)) {
        e_->IndicadorComplementoDeClausula2 = 1;
        e_->IndicadorClausula8 = 1;
        return TPaso::kAdjetivos;
      }
      return TPaso::kSegundaPasada;
    }
    const int32_t neutro = e_->PosicionComplementoVerbal;
    // With "it", "this" or "that" and a third person verb, a subclass 3 reading is taken at once
    // and the step machine ends there.
    if (ObtenerPersonaAcepcion(e_, p_, Elegida(p_)) == 3 &&
        (TextoElegido(neutro, "it") || TextoElegido(neutro, "this") ||
         TextoElegido(neutro, "that")) &&
        l_.Es(p_, 'K', 3)) {
      CambiarAcepcionDeIgualAlcance(c_, e_, p_, e_->AcepcionEncontrada);
      return TPaso::kFin;
    }
    uint8_t partido = 0;
    const TComplemento hallado = Complemento(p_ + 1, true, &partido);
    // A divided complement leaves complemento_ empty, so the first pass judges the verb as if it
    // had no object and the second judges it with one.
    if (hallado.Hay && partido != 0) {
      apartado_ = hallado;
    } else if (hallado.Hay) {
      complemento_ = hallado;
    }
    return TPaso::kEntrada;
  }

  // Adverbs before a verb reading, and how far the complement reaches.
  TPaso Entrada() {
    const int32_t v = e_->VerboDeClausula;
    char letras[kMaxLetrasDePatronDeSondeo + 1] = {};
    uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};
    if (ReconocerAdverbiosAntesDeVerbo(c_, e_, p_, 6, letras, sentidos) && v >= 0 &&
        PuedeSerVerboConCampoYTransitividad(c_, e_, v, 1, 2)) {
      CambiarAcepcionDeIgualAlcance(c_, e_, p_, e_->AcepcionEncontrada);
      return TPaso::kFin;
    }
    // On the second pass this runs again, on the complement that had been set aside.
    ExtenderComplemento();
    return TPaso::kExpresionQue;
  }

  // A further complement after the first head takes the complement on, unless a relative
  // clause or a clause with its own subject starts there.
  void ExtenderComplemento() {
    const int32_t h1 = complemento_.Primera;
    if (!complemento_.Hay || (l_.Es(h1, 'F') && l_.Es(h1, 'C', 5))) return;
    if (EntraEnAlsoSelfPlease(complemento_.Ultima + 1) || ComaOCopulativa(h1 + 1)) return;
    const TComplemento otro = Complemento(h1 + 1, false);
    int32_t finDeLista = -1;
    if (!otro.Hay || ReconocerListaConTo(c_, e_, h1 + 1, finDeLista)) return;
    int32_t largo = 0;
    // A relative word with a verb series after it opens a clause of its own, whose complement
    // belongs to that clause's verb.
    if (l_.Es(h1 + 1, 'B', 2) &&
        (l_.Texto(h1 + 1, "that") || l_.Texto(h1 + 1, "which") || l_.Texto(h1 + 1, "who")) &&
        l_.Serie(h1 + 1, 3, largo)) {
      return;
    }
    int32_t verbo = -1;
    if (l_.Sujeto(5, h1 + 1, verbo)) {
      // A clause with its own subject normally stops the extension. It goes on only under this
      // flag and when the verb series ends in "be": with the verb at 5 and a series of 2 words,
      // word 6 is the one compared.
      if (e_->IndicadorComplementoDeClausula3 == 0 || verbo < 1 || !l_.Serie(verbo - 1, 3, largo) ||
          !l_.Texto(verbo - 1 + largo, "be")) {
        return;
      }
    }
    // Only the far end moves; Primera still names the first head, which Sentidos compares with the
    // next word.
    complemento_.Ultima = otro.Ultima;
  }

  // A verb that takes a "que" clause, and the relative verb without a complement.
  TPaso ExpresionQue() {
    const int32_t v = e_->VerboDeClausula;
    if (complemento_.Hay && v >= 0 &&
        (EsVerboConOracionQue(e_, v, Elegida(v)) || PuedeSerVerboConOracionQue(c_, e_, v))) {
      const int32_t w = v + 1;
      if (l_.Es(w, 'A')) {
        const int32_t extra = ObtenerPalabrasExtraAcepcion(e_, w, e_->AcepcionEncontrada);
        TTira ingles(1, 16);
        ObtenerTextoInglesAcepcion(e_, w, e_->AcepcionEncontrada, ingles);
        if (extra > 0 && std::string_view(TextoDe(ingles)).starts_with("that ")) {
          // The expression is opened to see whether a clause starts after its extra words: with w
          // at 3 and one extra word, a subject is looked for from word 5.
          UnirExpresionDePalabraAbierta(c_, e_, w);
          // A clause of its own after "that" leaves the verb without a complement; the
          // adjective keeps its joined reading either way.
          if (l_.Sujeto(1, w + extra + 1)) {
            complemento_ = TComplemento{};
            return TPaso::kSentidos;
          }
          UnirExpresionDePalabra(c_, e_, w, extra);
        }
      }
      // In "he thinks the man left", the noun phrase is the subject of the inner clause and not
      // the object, so the complement is dropped.
      if (l_.Sujeto(1, v + 1)) complemento_ = TComplemento{};
    }
    if (!complemento_.Hay && p_ == e_->PosicionReglasAlsoSelfPlease4) return TPaso::kReglaH;
    return TPaso::kSentidos;
  }

  // Verbs with rules of their own: a governed gerund, "will", a gerund before "how".
  TPaso Sentidos() {
    // The gerund may itself be the complement found, so only a complement that starts elsewhere
    // blocks this rule.
    if (l_.Forma(p_ + 1, 'K', 21) && (!complemento_.Hay || complemento_.Primera == p_ + 1) &&
        ElegirAcepcionVerbalRegida(e_, p_)) {
      CambiarAcepcionDeIgualAlcance(c_, e_, p_, e_->AcepcionEncontrada);
      return TPaso::kFin;
    }
    if (EsTextoInglesAcepcion(e_, p_, 0, "will") && EsPalabraIndeterminada(e_, p_, 'K')) {
      const TComplemento tras = Complemento(p_ + 1, false);
      if (tras.Hay) {
        // With a complement "will" is a full verb: "querer" before a noun of type 2, "legar"
        // before another. The word is then fixed as a verb, with its sense left pending if none is
        // found.
        const bool abstracto = ObtenerTipoSemanticoDePalabra(c_, e_, tras.Ultima) == 2;
        FijarAcepcionPorTraduccion(c_, e_, p_, abstracto ? "querer" : "legar");
        e_->LetraLexica[p_] = 'K';
        e_->AcepcionPreseleccionada[p_] =
            l_.Es(p_, 'K') ? static_cast<uint8_t>(e_->AcepcionEncontrada) : kAcepcionPendiente;
      }
    }
    if (!complemento_.Hay && l_.Comun(p_, 'K')) {
      const TRegAcepcion* r = RegistroDeAcepcion(e_, p_, e_->AcepcionEncontrada);
      // The clause after "how" is the object here ("knowing how"), so the transitive reading is
      // chosen though no complement was found.
      if (r != nullptr && (r->Tiempo == 0 || r->Tiempo == 21) && r->TiempoGuardado == 21 &&
          l_.Es(p_ + 1, 'C', 5) && l_.Texto(p_ + 1, "how")) {
        Elegir(1);
        return TPaso::kSujeto;
      }
    }
    return TPaso::kEleccion;
  }

  // The main choice between the transitive and the intransitive reading.
  TPaso Eleccion() {
    const int32_t anterior = e_->PosicionVerboAnterior;
    const bool f1 = e_->IndicadorComplementoDeClausula3 != 0;
    // False for a verb that follows an earlier one under this flag, unless that earlier verb takes
    // a "que" clause whose subject comes next. Such a verb reads as transitive without the tests
    // below.
    const bool primera =
        e_->TipoDeClausula < 2 || !f1 || anterior == -1 ||
        (EnOracion(anterior) && EsVerboConOracionQue(e_, anterior, Elegida(anterior)) &&
         l_.Sujeto(1, anterior + 1));
    if (!primera) {
      Elegir(1);
      // Only a type still unset is filled in; one already known stays.
      if (TipoDeSlot(0) == 0) e_->RanurasDeSujeto.TipoDeSujeto[0] = 2;
      return TPaso::kSujeto;
    }
    // Kept in a member, because the subject step later offers type 3 when a noun stands before the
    // verb.
    nombreAntes_ = HayNombreAntesDelVerbo(c_, e_, e_->PalabraActual - 1);
    // The noun before the verb may be its object. Without a complement after the verb, the type of
    // slot 0 is therefore tried in object mode 1, and acceptance gives the transitive reading.
    if (nombreAntes_ && e_->IndicadorClausulaConAdjetivo5 == 0 && e_->IndicadorVerboCausativo == 0 &&
        (complemento_.Hay || AdmiteSujeto(TipoDeSlot(0), 1))) {
      Elegir(1);
      return TPaso::kSujeto;
    }
    const bool predicativa = Predicativa();
    const int32_t r = e_->PosicionReglasDeVerbo2;
    const bool f2SinComplemento = e_->IndicadorComplementoVerbal4 != 0 && !complemento_.Hay;
    if (!l_.Es(p_ + 1, 'N') || predicativa || f2SinComplemento || r == p_) {
      int32_t fin = -1;
      if (ComaOCopulativa(p_ + 1) && Pronominal() && l_.Adjetival(p_ + 2, fin) && !predicativa) {
        return AtributoPronominal() ? TPaso::kFin : TPaso::kSujeto;
      }
      if (predicativa || r == p_ ||
          (f2SinComplemento && e_->IndicadorReglasThatWhichEverything == 0)) {
        if (!TrasModoDeHacer() && SaltaPorPreposicion()) return SaltoJ();
        // Lowered so that no tense match is asked for in the choice that follows;
        // AplicarReglasDeVerbo puts the old value back at the end.
        e_->IndicadorReglasAlsoSelfPlease = 0;
        // With the cursor already past the verb, a verb expression of more than one word may start
        // there, and it takes the place of the plain intransitive choice.
        if (p_ < e_->PalabraActual) {
          e_->UltimaPosicionConExpresion = e_->PalabraActual;
          e_->LongitudDeExpresionVerbal =
              BuscarExpresionVerbal(c_, e_, e_->VerboDeClausula, e_->PalabraActual);
          if (e_->LongitudDeExpresionVerbal > 1) return SaltoJ();
        }
        Elegir(0);
        // Besides marking the clause, this makes SujetoRescrito true, so the subject step reads
        // the type from slot 1.
        e_->IndicadorClausulaConAdjetivo5 = 1;
        return TPaso::kSujeto;
      }
      return TPaso::kAdjetivos;
    }
    if (Pronominal()) {
      if (AtributoPronominal()) return TPaso::kFin;
    } else {
      Elegir(0);
    }
    // A pronominal verb whose flag is still up keeps its reading. AtributoPronominal lowers the
    // flag when it takes attribute 5, so a reading the subject then refused is chosen anew here.
    if (!(e_->IndicadorComplementoVerbal3 != 0 && Pronominal())) Elegir(0);
    return TPaso::kAtributo5;
  }

  // A pronominal verb before a comma and an adjective phrase reads with translation attribute
  // 5; true when the rule then ends (the verb takes the subject).
  bool AtributoPronominal() {
    if (!TomaAtributo5()) return false;
    e_->IndicadorComplementoVerbal3 = 0;
    return AcepcionAdmiteTipoDeSujeto(e_, p_, 0, TipoDeSlot(SujetoRescrito() ? 1 : 0));
  }

  bool TrasModoDeHacer() const {
    const int32_t w = e_->PosicionClausulaConAdjetivo;
    // After such a noun the clause tells how something is done and lacks no object, so Eleccion
    // stays with the intransitive choice.
    return TextoElegido(w, "way") || TextoElegido(w, "manner") || TextoElegido(w, "the way");
  }

  bool SaltaPorPreposicion() const {
    if (!l_.Es(p_ + 1, 'G')) return true;
    int32_t fin = p_ + 2;
    // The complement after the preposition has to be long, or another has to be found there. With
    // the verb at 4 the search starts at 6, and an end at 8 or beyond counts.
    const bool lejos = (BuscarFinDeComplemento(c_, e_, false, fin, 0, 0) && fin > p_ + 3) ||
                       Complemento(p_ + 2, false).Hay;
    if (lejos && !l_.Es(p_ + 2, 'G')) return true;
    return EntraEnAlsoSelfPlease(p_ + 2);
  }

  TPaso SaltoJ() {
    e_->IndicadorReglasAlsoSelfPlease = 0;
    // With no noun before the verb and no clause flag there is nothing to weigh, and the rule by
    // complement decides.
    if (!nombreAntes_ && e_->IndicadorClausula8 == 0) return TPaso::kReglaH;
    if (ConjuncionDeSubcategoria(AntesDeAdverbios(p_), Subordinante)) return TPaso::kReglaK;
    // The intransitive reading is only a try: when no sense fits, ReglaH makes the choice again.
    Elegir(0);
    return encaja_ ? TPaso::kSujeto : TPaso::kReglaH;
  }

  TPaso ReglaH() {
    const int32_t w = AntesDeAdverbios(p_);
    // Only adverbs stand before the verb: no choice is made, and encaja_ keeps the value it had.
    if (w < 0) return TPaso::kSujeto;
    if (ConjuncionDeSubcategoria(w, NoCopulativa)) return TPaso::kReglaK;
    bool transitivo = complemento_.Hay;
    // A verb without a complement can still be transitive with its object earlier in the sentence.
    // Each of the conditions below is a sign against that, and a single one is enough for the
    // intransitive reading.
    if (!transitivo && e_->IndicadorClausulaConAdjetivo5 == 0) {
      const int32_t v = e_->VerboDeClausula;
      const int32_t anterior = e_->PosicionVerboAnterior;
      const bool f2SinComplemento = e_->IndicadorComplementoVerbal4 != 0;
      const bool anteriorConQue = e_->IndicadorComplementoDeClausula3 != 0 &&
                                  EnOracion(anterior) &&
                                  EsVerboConOracionQue(e_, anterior, Elegida(anterior));
      // For a verb before word 3 this holds at once, without a look at the two words behind it.
      const bool cerca = p_ < 3 || !l_.Es(p_ - 1, 'G') || !l_.Es(p_ - 2, 'A') ||
                         f2SinComplemento || e_->PosicionReglasDeVerbo2 == p_;
      const bool forma = !(l_.Es(p_ - 1, 'G') && anterior >= 0 &&
                           anterior == e_->PosicionVerboDeClausula6) ||
                         TiempoGuardado(p_) != 21;
      transitivo = !InfinitivoComunTras(v) && !anteriorConQue && cerca && forma;
    }
    Elegir(transitivo ? 1 : 0);
    return TPaso::kSujeto;
  }

  bool InfinitivoComunTras(int32_t v) const {
    if (!EnOracion(v)) return false;
    uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};
    char letras[kMaxLetrasDePatronDeSondeo + 1] = {};
    int32_t largo = 0;
    // The recogniser gives a length counted from v, so with v at 2 and a length of 2 it is word 4
    // that must be a common verb.
    return ReconocerInfinitivoConTo(c_, e_, v, sentidos, letras, largo) && largo > 0 &&
           l_.Comun(v + largo, 'K');
  }

  TPaso ReglaK() {
    e_->IndicadorComplementoDeClausula2 = 1;
    // This flag reaches the subject step, where it brings in the subordinate subject's type or,
    // for a verb without an object, type 3.
    e_->IndicadorClausula8 = 1;
    e_->ClaseDeFraseNominal = 0;
    return TPaso::kAdjetivos;
  }

  // A degree adverb after the verb ("too", "more", "a lot") before an adjective.
  bool AdverbioDeGrado() const {
    const int32_t a = p_ + 1;
    if (!l_.Es(a, 'C', 6) || !TieneAtributoIndexadoInglesAcepcion(e_, a, e_->AcepcionEncontrada, 1)) {
      return false;
    }
    // A word that can also be a preposition or conjunction is not taken as a degree adverb, even
    // if its adverb sense has the attribute.
    if (l_.Es(a, 'G') || l_.Es(a, 'B')) return false;
    char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
    uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};
    // Two ways to meet an adjective with an article after it, as in "too big a house": counted
    // from the verb with the adverb included, or counted from the adverb.
    const bool cai = ProbarPatronDeCategoriasDesde(c_, e_, p_, "CAI", "002", 3, patron, sentidos);
    const bool ai = ProbarPatronDeCategoriasDesde(c_, e_, a, "AI", "02", 2, patron, sentidos);
    if (l_.Es(a + 1, 'C') && !cai) return false;
    if (l_.Es(a + 1, 'A') && !ai && !cai) return false;
    return l_.PrimerTexto(a, "too") || !l_.Es(a, 'A', 2) || cai || ai;
  }

  bool Comparativo(int32_t w, int32_t j) const {
    const TRegAcepcion* r = RegistroDeAcepcion(e_, w, j);
    if (r == nullptr || r->Tiempo == 20) return false;
    const std::string_view ingles = TextoDe(r->TextoIngles);
    // The length test keeps out "her", which ends in "er" but has only three letters; "bigger"
    // passes. A sense with the special mark counts whatever its ending.
    return (ingles.ends_with("er") && ingles.size() > 3) || ingles.ends_with("est") ||
           ObtenerMarcaEspecialAcepcion(e_, w, j) != 0;
  }

  // Only the "-er" form keeps a noun after an article from being read again ("a bigger").
  bool ComparativoEnEr(int32_t w, int32_t j) const {
    const TRegAcepcion* r = RegistroDeAcepcion(e_, w, j);
    if (r == nullptr || r->Tiempo == 20) return false;
    const std::string_view ingles = TextoDe(r->TextoIngles);
    return ingles.ends_with("er") && ingles.size() > 3;
  }

  TPaso Adjetivos() {
    if (AdverbioDeGrado()) {
      objeto_ = 1;
      if (l_.Es(p_, 'K', 7) && !l_.Frase(p_ + 1, 0, 0)) {
        AjustarSubcategoriaDePalabra(c_, e_, p_, 2);
        AjustarSubcategoriaDePalabra(c_, e_, p_, 1);
      } else {
        Elegir(1);
      }
      return TPaso::kFin;
    }
    if (e_->IndicadorRelativoOInterrogativo2 == 0 && l_.Es(p_ + 1, 'A') &&
        Comparativo(p_ + 1, e_->AcepcionEncontrada)) {
      // In "bought a bigger house" style phrases the comparative belongs to a noun and the verb
      // takes an object; in "grew bigger" it stands alone and the verb reads without one. The
      // first case skips the subject step.
      if (l_.Frase(p_ + 1, 0, 0) || EsTextoInglesAcepcion(e_, p_, 0, "give")) {
        Elegir(1);
        return TPaso::kSegundaPasada;
      }
      Elegir(0);
      return TPaso::kSujeto;
    }
    if (complemento_.Hay) {
      int32_t largo = 0;
      // Words after the verb that run straight into another verb group belong to that group, so
      // they are no object: the verb reads as intransitive and the place is recorded.
      if (e_->IndicadorComplementoDeClausula2 != 0 && l_.Serie(p_, e_->ModoDeClausula, largo) &&
          l_.GrupoVerbal(p_ + largo + 1)) {
        e_->PosicionClausulaReducida3 = e_->PalabraActual;
        Elegir(0);
        return TPaso::kFin;
      }
      Elegir(1);
      return TPaso::kSujeto;
    }
    if (!(e_->IndicadorComplementoVerbal3 != 0 && Pronominal())) {
      if (l_.Es(p_ + 1, 'F')) {
        // A reading of subcategory 6 or 7 before a pronoun gives the object choice, ahead of the
        // readings without an object.
        if (PuedeSerCategoriaConTipo(c_, e_, p_, 'K', 6) ||
            PuedeSerCategoriaConTipo(c_, e_, p_, 'K', 7)) {
          Elegir(1);
          return TPaso::kSegundaPasada;
        }
        // Of the readings without an object, the dictionary's first: "remember"
        // before a pronoun stays "recordar" (5), not the later "acordar" (11).
        int32_t sinObjeto = -1;
        // Each argument runs its category test before the call, so the sense in AcepcionEncontrada
        // belongs to that test. The smallest index is kept, whatever the order of the four calls.
        const auto considerar = [&](bool cumple) {
          if (cumple && (sinObjeto < 0 || e_->AcepcionEncontrada < sinObjeto)) {
            sinObjeto = e_->AcepcionEncontrada;
          }
        };
        considerar(l_.Es(p_, 'K', 11) &&
                   ObtenerAtributo2TraduccionAcepcion(e_, p_, e_->AcepcionEncontrada) != 5);
        considerar(l_.Es(p_, 'K', 8));
        considerar(l_.Es(p_, 'K', 9));
        considerar(l_.Es(p_, 'K', 5));
        // The sense is changed directly and not through Elegir, so encaja_ and objeto_ keep their
        // earlier values for the subject step.
        if (sinObjeto >= 0) CambiarAcepcionDeIgualAlcance(c_, e_, p_, sinObjeto);
      } else {
        Elegir(0);
      }
    }
    return TPaso::kAtributo5;
  }

  TPaso Atributo5() {
    const int32_t j = Elegida(p_);
    const TRegAcepcion* r = RegistroDeAcepcion(e_, p_, j);
    // A sense with attribute 5 and rank 2 on a verb that is not pronominal is replaced: by a
    // subcategory 5 reading if there is one, else by the transitive choice, unless its translation
    // already ends in a preposition.
    if (r != nullptr && ObtenerAtributo2TraduccionAcepcion(e_, p_, j) == 5 &&
        ObtenerRangoAcepcion(e_, p_, j) == 2 && !Pronominal()) {
      if (l_.Es(p_, 'K', 5)) {
        AjustarSubcategoriaDePalabra(c_, e_, p_, 5);
      } else if (!TerminaEnPreposicion(r->Traduccion)) {
        Elegir(1);
      }
    }
    return TPaso::kSujeto;
  }

  // Whether the verb takes its subject's semantic type.
  TPaso Sujeto() {
    const int32_t sub = SubcategoriaElegida();
    int32_t fin = -1;
    // A contracted "'s" already read as "has" before a participle is the
    // perfect's auxiliary ("that's happened"); its "is" reading would leave
    // the copula before a past tense of the verb.
    const bool perfecto = EsTextoDeTokenPalabra(e_, p_, "'s") &&
                          EsTextoInglesAcepcion(e_, p_, Elegida(p_), "have") &&
                          ReconocerAdverbiosYParticipio(c_, e_, p_, nullptr, nullptr, 6);
    // Read without the negation: no object was asked for, the sense is not yet of subcategory 6,
    // neither a perfect nor a gerund is in play, and an adjective phrase follows a verb that has a
    // subcategory 6 reading. That reading links the adjective, and the subject counts as accepted.
    if (!(objeto_ != 0 || sub == 6 || perfecto || l_.Forma(p_ + 1, 'K', 21) || !l_.Es(p_, 'K', 6) ||
          !l_.Adjetival(p_ + 1, fin))) {
      AjustarSubcategoriaDePalabra(c_, e_, p_, 6);
      sujetoEncaja_ = true;
      return TPaso::kSegundaPasada;
    }
    // No sense fitted the complement, so there is none to try against the subject, and
    // sujetoEncaja_ is left as it was.
    if (!encaja_) return TPaso::kSegundaPasada;
    const bool s2 = e_->IndicadorClausula8 != 0;
    if (objeto_ != 0 || sub < 4 || complemento_.Hay) {
      int32_t s = 0;
      if (e_->TipoDeClausula == 1 ||
          (p_ == e_->PosicionReglasAlsoSelfPlease4 && e_->IndicadorComplementoDeClausula2 == 0) ||
          (e_->IndicadorComplementoDeClausula3 != 0 && e_->IndicadorAdjetivoSustantivado != 0)) {
        if (SujetoRescrito()) {
          // The stored byte 254, which is -2 in eight bits, stands for type 2 here; the slot's
          // other values are used as they are.
          s = TipoDeSlot(1) == static_cast<uint8_t>(-2) ? 2 : TipoDeSlot(1);
        } else if (s2 && e_->TipoDeSujetoSubordinado >= 1) {
          s = e_->TipoDeSujetoSubordinado;
        } else if (e_->TipoDeSustantivoPrincipal >= 1) {
          s = e_->TipoDeSustantivoPrincipal;
        } else {
          s = TipoDeSlot(0);
        }
      }
      // The word to be accepted is now the object, so the complement's type replaces the subject
      // type worked out above. In a clause of type 1 this needs the adjective clause flag.
      if (complemento_.Hay &&
          (e_->IndicadorClausulaConAdjetivo5 != 0 || e_->TipoDeClausula != 1)) {
        s = ObtenerTipoSemanticoDePalabra(c_, e_, complemento_.Ultima);
      }
      const int32_t h2 = complemento_.Ultima;
      // After "do", a complement of type 3 followed by a further complement is not tested, and the
      // answer of the earlier steps stands.
      const bool hacer = complemento_.Hay && s == 3 && TextoElegido(e_->VerboDeClausula, "do") &&
                         l_.Frase(h2, 0, 0) && Complemento(h2 + 1, false).Hay;
      if (!hacer) sujetoEncaja_ = AdmiteSujeto(s, 1);
      return TPaso::kSegundaPasada;
    }
    // A clause inside another ("how the world works") has its subject at a
    // level of its own; the main clause's subject is not the one its verb takes.
    const int32_t nivel = std::clamp(e_->NivelDeSujetoActual, 0, 2);
    const int32_t t0 = TipoDeSlot(nivel) != 0 ? TipoDeSlot(nivel) : TipoDeSlot(0);
    int32_t s = t0;
    if (SujetoRescrito()) {
      s = TipoDeSlot(1);
    } else if (nombreAntes_ || s2) {
      s = 3;
    } else if (t0 == 4 && TextoElegido(e_->PosicionComplementoVerbal, "it") &&
               EnOracion(e_->PosicionVerboAnterior) &&
               ObtenerTiempoVerbalAcepcion(e_, e_->PosicionVerboAnterior,
                                           Elegida(e_->PosicionVerboAnterior)) == 0 &&
               TiempoGuardado(e_->VerboDeClausula) == 21) {
      s = 0;
    }
    // Type 3 was only assumed because of the noun or the clause flag, so a level whose own type is
    // 2 gets a second try with that type.
    sujetoEncaja_ = AdmiteSujeto(s, 0) || ((nombreAntes_ || s2) && t0 == 2 && AdmiteSujeto(2, 0));
    return TPaso::kSegundaPasada;
  }

  // A complement set aside after a comma gets its own pass; the intransitive sense wins a tie.
  TPaso SegundaPasada() {
    if (!apartado_.Hay) return TPaso::kCierre;
    // A pass leaves its sense here only if the subject was accepted: from subcategory 8 up as the
    // intransitive one, below 8 as the transitive one.
    if (sujetoEncaja_) {
      const int32_t sub = SubcategoriaElegida();
      if (!complemento_.Hay && sub >= 8) intransitiva_ = Elegida(p_);
      if (complemento_.Hay && sub < 8) transitiva_ = Elegida(p_);
    }
    if (!segundaPasada_) {
      // The flag is set before the return, which is what limits this re-entry to one. The cursor
      // goes back to where it was when the rules began, and the complement set aside becomes the
      // current one.
      segundaPasada_ = true;
      complemento_ = apartado_;
      e_->IndicadorComplementoDeClausula2 = 0;
      e_->PalabraActual = actual_;
      return TPaso::kEntrada;
    }
    // The lower rank wins. Ranks of 3 and 3 give the intransitive sense, while a transitive rank
    // of 1 against an intransitive 2 keeps the verb as the second pass left it.
    if (intransitiva_ >= 0 && transitiva_ != intransitiva_ &&
        (transitiva_ < 0 ||
         ObtenerRangoAcepcion(e_, p_, transitiva_) >= ObtenerRangoAcepcion(e_, p_, intransitiva_))) {
      CambiarAcepcionDeIgualAlcance(c_, e_, p_, intransitiva_);
      objeto_ = 0;
      encaja_ = true;
      sujetoEncaja_ = true;
      // Emptied so that the closing step sees a verb without an object, in line with the sense
      // just taken.
      complemento_ = TComplemento{};
    }
    return TPaso::kCierre;
  }

  // The undo list, the re-reading of subject or object words, the complement after a comma.
  TPaso Cierre() {
    e_->PosicionReglasDeVerbo = -1;
    e_->TipoDeUltimoSujeto = TipoDeSlot(0);
    // Nouns are re-read only for a verb that has a fitting sense: the subjects when it has no
    // complement, the object when it has one and the type was refused.
    if (encaja_ &&
        ((!complemento_.Hay && e_->IndicadorClausulaConAdjetivo6 == 0) || !sujetoEncaja_)) {
      if (!complemento_.Hay) {
        ReleerSujetos();
      } else if (objeto_ != 0 && e_->Sensibilidad >= 2) {
        ReleerObjeto();
      }
    }
    return ComplementoTrasComa() ? TPaso::kExpresionQue : TPaso::kFin;
  }

  int32_t TipoSemantico(int32_t w) const {
    const int32_t tipo = ObtenerTipoSemanticoDePalabra(c_, e_, w);
    return tipo == 6 ? 3 : tipo;
  }

  // Records the change of word w to the new sense in the undo list and reads it so.
  void Registrar(int32_t w, int32_t nueva) {
    // When the list is full nothing is recorded and the lexical letter and preselected sense stay
    // too, so each such change made here has its old value in the list.
    if (e_->PosicionReglasDeVerbo + 1 >= kMaxPalabrasPorOracion) return;
    TRegistroDeComplemento& r = e_->RegistroDeComplemento[++e_->PosicionReglasDeVerbo];
    r.Posicion = w;
    r.AcepcionElegidaAnterior = Elegida(w);
    r.LetraLexicaAnterior = e_->LetraLexica[w];
    r.AcepcionPreseleccionadaAnterior = e_->AcepcionPreseleccionada[w];
    r.AcepcionNueva = static_cast<uint8_t>(nueva);
    e_->LetraLexica[w] = 'H';
    e_->AcepcionPreseleccionada[w] = static_cast<uint8_t>(nueva);
  }

  // A subject word read again with the noun sense the verb accepts.
  void ReleerSujeto(int32_t n, int32_t nueva) {
    const int32_t vieja = Elegida(n);
    const uint8_t numero = ObtenerNumeroAcepcion(e_, n, nueva);
    // A change of number carries the person with it: 3 becomes 6 for a plural sense and 6 becomes
    // 3 for a singular one. Other persons stay.
    if (numero != ObtenerNumeroAcepcion(e_, n, vieja)) {
      uint8_t& persona = e_->RanurasDeSujeto.PersonaDeSujetoAlterna[0];
      if (persona == 3 && numero == 2) persona = 6;
      else if (persona == 6 && numero == 1) persona = 3;
    }
    // Must come before the new sense is written below, because it saves the chosen sense as the
    // old one.
    Registrar(n, nueva);
    e_->PosicionExpresionDeSujeto = n;
    e_->AcepcionElegida[n] = static_cast<uint8_t>(nueva);
    AjustarSustantivoPartitivo(c_, e_, n, nueva, 1);
    e_->FuncionDePalabra[n] = 'S';
    // Asked after the new sense is in place, so this is the type of the new reading. It goes to
    // slot 0 when an object reading was chosen, else onto the clause verb's sense.
    const int32_t tipo = ObtenerTipoSemanticoDePalabra(c_, e_, n);
    const int32_t v = e_->VerboDeClausula;
    if (objeto_ != 0) {
      e_->RanurasDeSujeto.TipoDeSujeto[0] = static_cast<uint8_t>(tipo);
    } else if (EnOracion(v)) {
      PonerTipoDeSujetoAcepcion(e_, v, Elegida(v), tipo);
    }
  }

  void PonerGeneroDelSujeto(int32_t genero) {
    const int32_t v = e_->VerboDeClausula;
    // The gender goes where ReleerSujeto puts the type: both copies of slot 0, or the clause
    // verb's sense.
    if (objeto_ != 0) {
      e_->RanurasDeSujeto.GeneroDeSujeto[0] = static_cast<uint8_t>(genero);
      e_->RanurasDeSujeto.GeneroDeSujetoAlterno[0] = static_cast<uint8_t>(genero);
    } else if (EnOracion(v)) {
      PonerGeneroAcepcion(e_, v, Elegida(v), static_cast<uint8_t>(genero));
    }
  }

  // The other subject words of a coordinated subject, read again where the verb accepts
  // another reading; the subject is feminine only when all of them are.
  void ReleerOtrosSujetos(const int32_t* sujetos, int32_t cuenta, int32_t n) {
    bool femenino = ObtenerGeneroAcepcion(e_, n, Elegida(n)) == kGeneroFemenino;
    for (int32_t k = 0; k < cuenta; ++k) {
      const int32_t w = sujetos[k];
      if (w == n) continue;
      // A word the verb already takes as it reads keeps its sense, as the nearest one does:
      // re-read, it would only swap to a sense of another class ("un grupo de niños" read
      // "un conjunto", "un par de días" read "una pareja").
      const uint8_t delVerbo = Elegida(p_);
      const bool acepta = AceptaTipo(c_, e_, p_, objeto_, TipoDeSujetoDe(c_, e_, w), clase_);
      // Put back before anything else is tried, since the question itself may have changed the
      // verb's sense.
      e_->AcepcionElegida[p_] = delVerbo;
      if (acepta) {
        femenino = femenino && ObtenerGeneroAcepcion(e_, w, Elegida(w)) == kGeneroFemenino;
        continue;
      }
      if (ReinterpretarSujetoParaVerbo(c_, e_, p_, w, objeto_, clase_)) {
        ReleerSujeto(w, e_->AcepcionEncontrada);
      }
      femenino = femenino && ObtenerGeneroAcepcion(e_, w, Elegida(w)) == kGeneroFemenino;
    }
    // One masculine noun among feminine ones makes the whole subject masculine, as Spanish
    // agreement asks.
    PonerGeneroDelSujeto(femenino ? kGeneroFemenino : kGeneroMasculino);
  }

  void ReleerSujetos() {
    const int32_t v = e_->VerboDeClausula;
    if (!EnOracion(v)) return;
    const int32_t antesDeAdverbios = AntesDeAdverbios(v);
    int32_t sujetos[kMaxPalabrasPorOracion] = {};
    int32_t cuenta = 0;
    // Collected from the verb backwards, so entry 0 is the subject word nearest to it.
    for (int32_t w = std::min(v - 1, kUltimaPalabra); w >= 1; --w) {
      const char papel = e_->FuncionDePalabra[w];
      const char letra = e_->LetrasAsignadas[w];
      if (papel == 'S') {
        sujetos[cuenta++] = w;
        // The word at the restart position still counts as a subject; the walk ends after it.
        if (w == e_->PosicionDeReinicio) break;
      } else if (papel == 'P') {
        break;
      } else if (papel == 's') {
        if ((letra == 'B' || letra == ',') && EsNexoCoordinante(e_, w, Elegida(w))) break;
        // A comma or copulative conjunction right before the verb, adverbs apart, closes off the
        // subject: what stands before it belongs to an earlier member.
        if (w == antesDeAdverbios &&
            (letra == ',' || (letra == 'B' && Subcategoria(w, Elegida(w)) == 1))) {
          break;
        }
      }
    }
    if (cuenta == 0 || e_->Sensibilidad < 2) return;
    const int32_t n = sujetos[0];
    if (e_->LetrasAsignadas[n] == 'H' && EsPalabraIndeterminada(e_, n, 'H') && !sujetoEncaja_ &&
        ReinterpretarSujetoParaVerbo(c_, e_, p_, n, objeto_, clase_)) {
      // Saved at once, because testing the earlier subjects overwrites AcepcionEncontrada. The new
      // sense is applied only if those subjects, when there are some, are accepted as well.
      const int32_t nueva = e_->AcepcionEncontrada;
      if (cuenta == 1 || VerboAdmiteSujetosPrevios(c_, e_, p_, n, objeto_, clase_)) {
        ReleerSujeto(n, nueva);
        if (cuenta == 1) {
          PonerGeneroDelSujeto(ObtenerGeneroAcepcion(e_, n, nueva));
        } else {
          ReleerOtrosSujetos(sujetos, cuenta, n);
        }
        return;
      }
    }
    // The nearest subject is accepted as it reads, so only the others of the coordination may
    // change.
    if (cuenta > 1 && AdmiteSujeto(TipoSemantico(n), objeto_) &&
        VerboAdmiteSujetosPrevios(c_, e_, p_, n, objeto_, clase_)) {
      ReleerOtrosSujetos(sujetos, cuenta, n);
    }
  }

  void ReleerObjeto() {
    const int32_t h = complemento_.Ultima;
    if (!EnOracion(h)) return;
    // A committed noun counts only before the cursor; any other word is judged by whether it can
    // be a noun.
    const bool nombre =
        (e_->LetrasAsignadas[h] == 'H' && h < e_->PalabraActual) || l_.Es(h, 'H');
    if (!nombre || !EsPalabraIndeterminada(e_, h, 'H')) return;
    if (h >= 1 && l_.Es(h - 1, 'I')) {
      const bool marcado = l_.Es(h, 'A') && ObtenerMarcaEspecialAcepcion(e_, h, e_->AcepcionEncontrada) != 0;
      const bool comparativo = l_.Es(h, 'A') && ComparativoEnEr(h, e_->AcepcionEncontrada);
      const int32_t actual = e_->PalabraActual;
      const bool grado = EsTextoInglesAcepcion(e_, actual, 0, "more") ||
                         EsTextoInglesAcepcion(e_, actual, 0, "less");
      // After an article such a word may be an adjective with its noun still to come, so its noun
      // sense is not changed.
      if (marcado || comparativo || grado) return;
    }
    // Unlike a subject, the object keeps its chosen sense here; the change is left in the lexical
    // letter and the preselected sense.
    if (ReinterpretarSujetoParaVerbo(c_, e_, p_, h, 1, clase_)) Registrar(h, e_->AcepcionEncontrada);
  }

  // After a comma, a complement that a verb with a final preposition takes.
  bool ComplementoTrasComa() {
    if (comaIntentada_ || objeto_ != 0 || !ComaOCopulativa(p_ + 1)) return false;
    const bool intransitiva =
        l_.Mayor(p_, 'K', 7) && ObtenerComplementoAcepcion(e_, p_, e_->AcepcionEncontrada) < 2;
    // A verb that already fits complement and subject is left alone, unless it has a reading above
    // subcategory 7 with a complement value under 2.
    if (encaja_ && sujetoEncaja_ && !intransitiva) return false;
    // Set before the search, so that the closing step, when it comes round again, cannot enter
    // this a second time.
    comaIntentada_ = true;
    const int32_t tenida = e_->AcepcionEncontrada;
    const TComplemento tras = Complemento(p_ + 1, true);
    if (!tras.Hay || !ElegirAcepcionVerbalConPreposicion(e_, p_, 1, 1) ||
        ElegirAcepcionVerbalCompatible(e_, p_, 1, TipoSemantico(tras.Ultima)) == 0) {
      return false;
    }
    // The new sense must have a strictly lower rank than the one held: 1 against 2 is taken, 2
    // against 2 is not.
    if (encaja_ && ObtenerRangoAcepcion(e_, p_, e_->AcepcionEncontrada) >=
                       ObtenerRangoAcepcion(e_, p_, tenida)) {
      return false;
    }
    complemento_ = tras;
    return true;
  }

  // A perfect that ends its clause has no goal: "he has gone" is "se ha ido" (he left),
  // not "ha ido", which asks for where to. Where the dictionary gives the verb's own
  // pronominal form as another reading of the same words ("ir" and "irse", "mover" and
  // "moverse"), that reading is taken. A question or relative word of place or manner
  // before the verb is the goal ("where has he gone", "how has it gone"): the plain verb
  // stays.
  void PerfectoSinComplemento() {
    const int32_t j = Elegida(p_);
    const TRegAcepcion* r = RegistroDeAcepcion(e_, p_, j);
    if (r == nullptr || r->Categoria != kCategoriaDeVerbo || !Perfecto(j) ||
        !NadaTrasElVerbo() || AdverbioInterrogativoAntes()) {
      return;
    }
    // The reading of the same tense first; any other takes the perfect over ("'s gone": the
    // participle's reading holds the tense of the auxiliary it took in).
    const uint8_t compuesto = r->Tiempo;
    // The match is by spelling, without regard to capitals: "ir" looks for a sense translated
    // "irse".
    const std::string pronominal = std::string(TextoDe(r->Traduccion)) + "se";
    int32_t elegida = -1;
    for (int32_t k = 0; k < ContarAcepciones(e_, p_); ++k) {
      const TRegAcepcion* otra = RegistroDeAcepcion(e_, p_, k);
      if (k == j || otra == nullptr || otra->Categoria != kCategoriaDeVerbo ||
          !IgualesSinMayusculas(TextoDe(otra->Traduccion), pronominal.c_str())) {
        continue;
      }
      // The first match is held as a fallback; one in the same tense replaces it and ends the
      // search.
      if (elegida < 0 || otra->Tiempo == compuesto) elegida = k;
      if (otra->Tiempo == compuesto) break;
    }
    if (elegida < 0 || !CambiarAcepcionDeIgualAlcance(c_, e_, p_, elegida)) return;
    // A fallback in another tense takes over the compound tense, or the perfect would be lost with
    // the change of reading.
    if (ObtenerTiempoVerbalAcepcion(e_, p_, elegida) != compuesto) {
      PonerTiempoVerbalAcepcion(e_, p_, elegida, compuesto);
    }
  }

  // A compound tense ("has gone"; "'s gone" once the participle took the auxiliary in).
  bool Perfecto(int32_t j) const {
    const int32_t t = ObtenerTiempoVerbalAcepcion(e_, p_, j);
    // Compound tenses are numbered as the simple tense plus kTiempoCompuesto, so the range starts
    // above that base and ends at the last subjunctive with it added.
    return t > tiempo::kTiempoCompuesto &&
           t <= tiempo::kImperfectoSubjuntivo2 + tiempo::kTiempoCompuesto;
  }

  // The clause ends after the verb and the adverbs of time that follow it.
  bool NadaTrasElVerbo() const {
    const int32_t n = ContarPalabrasDeOracion(e_);
    int32_t w = p_ + 1;
    while (w < n && l_.Es(w, 'C', 2) && !l_.Es(w, 'G') && !l_.Es(w, 'H')) ++w;
    // A word that could also be a preposition or noun stops the walk over the adverbs and so keeps
    // the plain verb, since it may begin the goal.
    return w >= n || l_.Es(w, ',') || l_.Es(w, 'B', 1);
  }

  bool AdverbioInterrogativoAntes() const {
    for (int32_t w = std::min(p_, kMaxPalabrasPorOracion) - 1; w >= 0; --w) {
      const char letra = e_->LetrasAsignadas[w];
      if ((letra == 'C' || letra == 'B') && (TextoElegido(w, "where") || TextoElegido(w, "how") ||
                                            TextoElegido(w, "wherever"))) {
        return true;
      }
      // Besides the three words by name, any committed adverb of subclass 5 counts. The walk goes
      // back as far as the first word.
      if (letra == 'C' && Subcategoria(w, Elegida(w)) == 5) return true;
    }
    return false;
  }

  // "regret" before a gerund takes its object reading.
  void Regret() {
    // Works on the clause verb, which need not be the verb at p_.
    const int32_t v = e_->VerboDeClausula;
    if (!TextoElegido(v, "regret") || !l_.Forma(v + 1, 'K', 21)) return;
    ElegirAcepcionDeVerboParaComplemento(c_, e_, v, 1, 1, clase_);
    // The stored copy has to follow the new choice, or it would still hold the sense from before
    // it.
    e_->ValorVerboDeClausula2 = Elegida(v);
  }

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  TLector l_;
  int32_t p_;
  int32_t clase_;
  // The cursor as it stood at construction, for the second pass to start from.
  int32_t actual_;
  TComplemento complemento_;
  // The divided complement found by Inicio; while it is empty, the second pass does nothing.
  TComplemento apartado_;
  bool segundaPasada_ = false;
  // The senses of the two passes whose subject was accepted, -1 for none; SegundaPasada compares
  // their ranks.
  int32_t intransitiva_ = -1;
  int32_t transitiva_ = -1;
  bool comaIntentada_ = false;
  bool encaja_ = false;
  // Whether the type offered to the verb was accepted; in the object branch that can be the
  // object's type and not the subject's.
  bool sujetoEncaja_ = false;
  bool nombreAntes_ = false;
  int32_t objeto_ = 0;
};

}  // namespace

void AplicarReglasDeVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                          int32_t claseDeConjugacion) {
  TRegGlobalIng* e = estado;
  if (e == nullptr || posicion < 0 || posicion > kUltimaPalabra ||
      posicion >= ContarPalabrasDeOracion(e)) {
    return;
  }
  // 255 means that the caller does not know the class, and it is then read from the word itself.
  if (claseDeConjugacion == 255) claseDeConjugacion = ObtenerClaseDeConjugacion(e, posicion);
  e->IndicadorComplementoDeClausula2 = 0;
  // Saved around the whole run, since the steps lower it for their own choices and the caller's
  // value has to survive.
  const uint8_t tiempos = e->IndicadorReglasAlsoSelfPlease;
  TReglasDeVerbo(contexto, e, posicion, claseDeConjugacion).Aplicar();
  e->IndicadorReglasAlsoSelfPlease = tiempos;
}
}  // namespace parlino
