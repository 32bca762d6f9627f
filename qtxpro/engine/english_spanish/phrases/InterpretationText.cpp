/*
 * Words one target word of the Spanish sentence back in English, showing the meaning the engine
 * chose for it. The preparation call comes first for a position and may turn a left-out word back
 * into a preposition; the text call then takes the dictionary headword, inflects it as a verb or
 * as another word, and adds what the Spanish rules wrote around it and its compound part. Both
 * work on the shared sentence state and also write to it: a letter or sense set for one word, or a
 * companion marked 'X', changes what later calls return. An empty string means that the word shows
 * nothing of its own.
 */
#include "qtxpro/engine/english_spanish/phrases/InterpretationText.h"

#include <cstring>
#include <string>

#include "common/DLLList.h"
#include "common/RegistroPalabra.h"
#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordFormation.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/TargetOrderQueries.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"
#include "qtxpro/engine/english_spanish/word_order/VerbGroupInflection.h"

namespace parlino {
namespace {

constexpr uint8_t kParteVerbo = 9;
// The be and adjectival options use this value for "none set". It is not the same as 0, which
// Verbo tests separately.
constexpr uint8_t kSinOpcion = 255;

bool Contiene(const std::string& texto, const char* parte) {
  return texto.find(parte) != std::string::npos;
}

// The length test comes first, so a text shorter than the prefix is simply no match. "Be careful"
// matches "be ", while "being" does not, because of the blank.
bool EmpiezaSinMayusculas(const std::string& texto, const char* inicio) {
  const std::size_t n = std::strlen(inicio);
  return texto.size() >= n && IgualesSinMayusculas(texto.substr(0, n).c_str(), inicio);
}

// "que" standing as a word of its own in the text.
bool ContienePalabraQue(const std::string& texto) {
  // Only blanks or the ends of the text count as borders: "para que" matches, "aunque" and "que,"
  // do not. The search moves on one character after each miss, so a later free-standing "que" is
  // still found.
  for (std::size_t i = texto.find("que"); i != std::string::npos; i = texto.find("que", i + 1)) {
    const bool antes = i == 0 || texto[i - 1] == ' ';
    const bool despues = i + 3 == texto.size() || texto[i + 3] == ' ';
    if (antes && despues) return true;
  }
  return false;
}

// A verb to conjugate: its text and the codes of its entry.
struct TVerbo {
  std::string Texto;
  int32_t Posicion = 0;
  TRegistroPalabra Registro{};
};

// The verb entry of an English headword ("be", "possess").
bool BuscarVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* e, const char* palabra,
                 TVerbo& verbo) {
  // The first verb record in the list wins and the rest are not looked at. When there is none, the
  // caller's verbo stays untouched and the result is false; the list is closed on both paths.
  TDLLList* lista = BuscarPalabraLista(contexto, 1, palabra, 0, 0, e->PalabrasDeUsuarioPrimero);
  bool hallado = false;
  if (lista != nullptr) {
    TRegistroPalabra r;
    for (int32_t i = 0; i < lista->Count() && !hallado; ++i) {
      if (lista->GetRecord(i, r) && r.ParteDeLaOracion == kParteVerbo) {
        verbo = TVerbo{palabra, r.Posicion, r};
        hallado = true;
      }
    }
  }
  TerminarListaDeBusqueda(lista);
  return hallado;
}

// Keep v alive while the request is in use, since its verb text is taken from v's own string
// buffer.
TPeticionDeConjugacionInglesa Peticion(const TVerbo& v, uint8_t tiempo, uint8_t persona) {
  TPeticionDeConjugacionInglesa p;
  p.Verbo = v.Texto.c_str();
  p.Posicion = v.Posicion;
  p.Tiempo = tiempo;
  p.Persona = persona;
  p.RasgoIngles1 = v.Registro.RasgoIngles1;
  p.RasgoIngles3 = v.Registro.RasgoIngles3;
  return p;
}

// Form n of the verb's table in the tense (the gerund and the participle
// when the table leaves them out).
std::string FormaDeTiempo(TArchivosDiccionario* contexto, const TVerbo& v, uint8_t tiempo,
                          int32_t n, bool negativo) {
  // The request goes out with person 0 and n then picks the form from the returned table. Tenses
  // 21 and 20 fall back on the separate gerund and participle; for other tenses an empty table
  // entry stays empty.
  TPeticionDeConjugacionInglesa p = Peticion(v, tiempo, 0);
  p.Negativo = negativo;
  const TFormasConjugadas formas = ConjugarIngles(contexto, p);
  std::string forma = FormaDeTabla(formas.Tabla, static_cast<std::size_t>(n));
  if (forma.empty() && tiempo == 21) forma = formas.Gerundio;
  if (forma.empty() && tiempo == 20) forma = formas.Participio;
  return forma;
}

// One form for a person, paired with the entry's first Spanish translation.
std::string FormaUnica(TArchivosDiccionario* contexto, const TVerbo& v, uint8_t tiempo,
                       uint8_t persona) {
  TPeticionDeConjugacionInglesa p = Peticion(v, tiempo, persona);
  TRegistroPalabra traduccion;
  // An entry without a position, or without a translation, is conjugated by the same call with the
  // Spanish fields left at their defaults.
  if (v.Posicion > 0 &&
      SacarPrimeraTraduccionDeEntradaInglesa(contexto, v.Posicion, kParteVerbo, traduccion, 1, 0)) {
    p.SubcategoriaEspanola = traduccion.Subcategoria;
    p.TraduccionEspanola = traduccion.Palabra;
    return ConjugarFormaInglesa(contexto, p).Forma;
  }
  return ConjugarFormaInglesa(contexto, p).Forma;
}

// Both ranges include their ends. Tiempos swaps these tenses for the saved one.
bool EsSubjuntivo(int32_t t) { return (t >= 6 && t <= 8) || (t >= 15 && t <= 17); }

// Make one object for each word and call Texto once: prefijo_ is not cleared between calls, and
// the call may alter the sentence state. Both pointers are borrowed, so the dictionary and the
// sentence must outlive the object.
class TInterpretacion {
 public:
  TInterpretacion(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t k) : c_(c), e_(e), k_(k) {}

  std::string Texto() {
    const int32_t n = ContarPalabrasDestino(e_);
    if (k_ < 0 || k_ >= n) return "";
    letra_ = LetraDe(e_, k_);
    s_ = OrigenDe(e_, k_);
    j_ = SentidoDe(e_, k_);
    if (letra_ == '^') return "";
    if (letra_ == ' ') {
      // A left-out word may have no source word, so a bad index is quiet here, while for a word
      // with a letter it is reported as an internal error. The range test must stay ahead of
      // Cubierta, which uses s_.
      if (s_ < 0 || s_ >= ContarPalabrasDeOracion(e_)) return "";
      if (EsPreposicionTo(c_, e_, s_, 0) || Cubierta()) return "";
    } else if (s_ < 0 || s_ >= ContarPalabrasDeOracion(e_)) {
      InformarErrorInterno(k_, "Palabra fuera de rango");
      return "";
    } else if (!ExisteAcepcion(e_, s_, j_)) {
      InformarErrorInterno(k_, "Acepci\xF3n fuera de rango");
      return "";
    }
    if (!Base()) return "";
    // Decided after Base because Base can turn a left-out "be" into a verb by changing letra_. An
    // adjective whose sense has tense 20, a participle, takes the verb path too.
    const bool verbo = letra_ == 'K' || (letra_ == 'A' && ObtenerTiempoVerbalAcepcion(e_, s_, j_) == 20);
    if (verbo) {
      Verbo();
    } else {
      Otra();
    }
    Ranura();
    Compuesto();
    return t_;
  }

 private:
  // A left-out word already read as part of an earlier word's multiword sense.
  bool Cubierta() {
    for (int32_t m = 0; m < k_; ++m) {
      // Just the earlier target words that are themselves shown can cover this one; a later word
      // whose sense spans it does not hide it.
      if (LetraDe(e_, m) != ' ' && CubrePalabraAcepcion(e_, OrigenDe(e_, m), SentidoDe(e_, m), s_)) {
        return true;
      }
    }
    return false;
  }

  // Lets look-behinds such as k_ - 3 run past the start of the sentence: anything below -1 gives a
  // null letter, which matches none of the tests.
  char Letra(int32_t k) const { return k >= -1 ? LetraDe(e_, k) : '\0'; }
  bool PrimeraEs(int32_t w, const char* texto) const {
    return w >= 0 && EsTextoInglesAcepcion(e_, w, 0, texto);
  }
  int32_t GuardadoDe(int32_t k) const {
    return ObtenerTiempoGuardadoAcepcion(e_, OrigenDe(e_, k), SentidoDe(e_, k));
  }

  // Steps that decide the word's base text; false when it is empty.
  bool Base() {
    // 'X' is set by Verbo on the companion of "have", whose form was already written there, so the
    // word must not appear a second time.
    if (e_->LetrasAsignadas[s_] == 'X') return false;
    if (letra_ == ' ') {
      e_->AcepcionesDestino[k_] = 0;
      j_ = 0;
      // If the next source word carries a be option, this "be" stays silent. For options 1 and 2
      // Verbo writes the form of "be" together with that verb, and showing it here as well would
      // double it.
      if (PrimeraEs(s_, "be") && s_ + 1 < ContarPalabrasDeOracion(e_) &&
          ObtenerOpcionDeBePrimeraAcepcion(e_, s_ + 1) != kSinOpcion) {
        return false;
      }
    }
    p_ = ObtenerPosicionInglesaAcepcion(e_, s_, j_);
    const int32_t compuesto = ObtenerTipoDeCompuestoAcepcion(e_, s_, j_);
    TTira previo(1, 1);
    ObtenerTextoPrevioAcepcion(e_, s_, j_, previo);
    conQue_ = compuesto == 8 && std::strcmp(TextoDe(previo), "que") == 0;
    if (p_ > 0 && LeerEntradaInglesa(c_, p_, registro_)) {
      const int32_t sinonimo = registro_.MejorSinonimo;
      TRegistroPalabra otro;
      // The synonym is read into its own record, so a failed read leaves the original entry whole.
      // Position and record are then replaced together, because the conjugation and the plural
      // take their codes from them.
      if (sinonimo > 0 && UsaSinonimo() && LeerEntradaInglesa(c_, sinonimo, otro)) {
        p_ = sinonimo;
        registro_ = otro;
      }
      t_ = registro_.Palabra;
      // Here the base text itself becomes the gerund, before any prefix or compound part is added.
      if ((compuesto == 10 || conQue_) && letra_ == 'A' && EsPronominalPrimeraAcepcion(e_, s_) != 0) {
        t_ = FormaDeTiempo(c_, TVerbo{t_, p_, registro_}, 21, 1, false);
      }
    } else {
      // A position the library cannot read keeps the word's English form
      // rather than losing the word.
      TTira ingles(1, 1);
      ObtenerTextoInglesAcepcion(e_, s_, j_, ingles);
      t_ = TextoDe(ingles);
      registro_ = TRegistroPalabra{};
    }
    // A "be" left out before a passive participle is shown as a verb.
    if (letra_ == ' ' && Letra(k_ + 1) == 'K' && PrimeraEs(s_, "be") && GuardadoDe(k_ + 1) == 20) {
      // Written to the sentence as well as to letra_, so that tests on neighbouring words also see
      // a verb here.
      e_->LetrasDestino[k_] = 'K';
      letra_ = 'K';
    }
    // A modifier straight after a noun or pronoun is spelled out as a relative clause: "the letter
    // that was written", "the man that is eating". The number of the preceding word chooses
    // between "is" and "are".
    if (k_ > 0 && (Letra(k_ - 1) == 'H' || Letra(k_ - 1) == 'F')) {
      if (letra_ == 'A' && PuedeSerCategoriaConTiempoComparado(c_, e_, s_, 'A', 20, 0)) {
        prefijo_ = "that was ";
      } else if (letra_ == 'K' && ObtenerTiempoVerbalAcepcion(e_, s_, j_) == 21) {
        const int32_t antes = OrigenDe(e_, k_ - 1);
        prefijo_ = ObtenerNumeroAcepcion(e_, antes, SentidoDe(e_, k_ - 1)) == 2 ? "that are "
                                                                                 : "that is ";
      }
    }
    return true;
  }

  // The entry's best synonym pins the chosen meaning down.
  bool UsaSinonimo() {
    const uint8_t complemento = ObtenerComplementoAcepcion(e_, s_, j_);
    const bool conComplemento = complemento > 0 && complemento != 255;
    // A sense that takes in extra words needs no second meaning to justify the synonym. Without
    // extra words the category must have more than one sense, since a word with a single meaning
    // has nothing to tell apart.
    if (ObtenerPalabrasExtraAcepcion(e_, s_, j_) > 0) {
      return std::strchr("HCDA", letra_) != nullptr || (letra_ == 'K' && conComplemento);
    }
    if (letra_ == 'H' || letra_ == 'C') return ContarAcepcionesDeCategoria(e_, s_, letra_) > 1;
    if (letra_ != 'K') return false;
    const int32_t sub = ObtenerSubcategoriaAcepcion(e_, s_, j_);
    const int32_t nivel = BuscarClausulaDePosicion(e_, s_);
    // The level is checked at both ends before it indexes the clause array; the maximum depth
    // itself is a valid index.
    const bool clausula = nivel >= 0 && nivel <= kMaxProfundidadDeClausula &&
                          e_->NivelesDeClausula[nivel].MarcoDeClausula.Tipo != 3;
    return sub != 6 && sub != 7 && conComplemento && clausula &&
           ContarAcepcionesDeCategoria(e_, s_, 'K') > 1;
  }

  TVerbo Propio() const { return TVerbo{t_, p_, registro_}; }

  void Verbo() {
    if (letra_ == 'A' && (Letra(k_ - 1) == 'H' || Letra(k_ - 1) == 'F') && k_ > 0) {
      prefijo_ = "that was ";
    }
    int32_t t = ObtenerTiempoVerbalAcepcion(e_, s_, j_);
    const int32_t guardado = ObtenerTiempoGuardadoAcepcion(e_, s_, j_);
    const int32_t personaGuardada = ObtenerPersonaGuardadaAcepcion(e_, s_, j_);
    n_ = ObtenerPersonaAcepcion(e_, s_, j_);
    // 255 becomes 0, and Tiempos later reads 0 as form 3. Thus a verb with no person is shown like
    // "he takes".
    if (n_ == 255) n_ = 0;
    if (n_ == 3 && personaGuardada == 0 && ObtenerAtributo2TraduccionAcepcion(e_, s_, j_) == 7) n_ = 1;
    const bool negativo = ObtenerModoDePersonaAcepcion(e_, s_, j_) == 1;
    int32_t companero1 = 0;
    int32_t companero2 = 0;
    // The two out values are used below as the tense and person for "possess", while the verb's
    // own form keeps t and n_. The early returns in this method leave prefijo_ out, because on the
    // verb path Tiempos is what adds it.
    const int32_t tener = ObtenerOpcionTenerPrimeraAcepcion(e_, s_, companero1, companero2);
    const bool have = PrimeraEs(s_, "have");

    // He has a house read as possession: "possesses, has".
    if (!have && tener == 0) {
      TVerbo possess;
      if (BuscarVerbo(c_, e_, "possess", possess)) {
        const std::string forma = FormaDeTiempo(c_, Propio(), static_cast<uint8_t>(t), n_, false);
        t_ = FormaUnica(c_, possess, static_cast<uint8_t>(companero1),
                        static_cast<uint8_t>(companero2)) + ", " + forma;
      }
      return;
    }
    if (have && tener == 1) {
      const int32_t companero = ObtenerPalabraAsociadaPrimeraAcepcion(e_, s_);
      // Index 0 is not accepted as a companion. With no usable companion the code leaves this
      // chain and "have" is conjugated in the ordinary way by Tiempos.
      if (companero > 0 && companero < ContarPalabrasDeOracion(e_)) {
        const int32_t posicion =
            ObtenerPosicionInglesaAcepcion(e_, companero, e_->AcepcionElegida[companero]);
        TRegistroPalabra r;
        if (LeerEntradaInglesa(c_, posicion, r)) {
          t_ = FormaDeTiempo(c_, TVerbo{r.Palabra, posicion, r}, static_cast<uint8_t>(t), n_, false);
        }
        // Marked even if the companion's entry could not be read; in that case the text of "have"
        // stands for both words.
        e_->LetrasAsignadas[companero] = 'X';
        return;
      }
    } else if (ObtenerMarcaDeVerboAcepcion(e_, s_, j_) != 0) {
      const uint8_t be = ObtenerOpcionDeBePrimeraAcepcion(e_, s_);
      const uint8_t codigo = ObtenerCodigoDeConstruccionAcepcion(e_, s_, j_);
      // Options 1 and 2 choose the pattern directly. With 255 the construction code decides: 200
      // gives "is to go", others give "is going", unless the headword already starts with "be ",
      // which would give two forms of "be".
      if (be == 1 || (be == kSinOpcion && codigo != 200 && !EmpiezaSinMayusculas(t_, "be "))) {
        TVerbo ser;
        if (BuscarVerbo(c_, e_, "be", ser)) {
          // He is eating; with a denied verb, he is not eating.
          t_ = FormaUnica(c_, ser, static_cast<uint8_t>(t), static_cast<uint8_t>(n_)) +
               (negativo ? " not" : "") + " " + FormaUnica(c_, Propio(), 21, 1);
        }
        return;
      }
      if (be == 2 || (be == kSinOpcion && codigo == 200)) {
        TVerbo ser;
        // The headword stays uninflected after "to"; tense and person go into "be".
        if (BuscarVerbo(c_, e_, "be", ser)) {
          t_ = FormaUnica(c_, ser, static_cast<uint8_t>(t), static_cast<uint8_t>(n_)) + " to " + t_;
        }
        return;
      }
      if (be != 0 && t == 2) t = 3;
    } else {
      const int32_t antes = k_ > 0 ? OrigenDe(e_, k_ - 1) : -1;
      // After "be", a verb whose saved tense is 20 is shown as its participle, so "is taken" does
      // not come out as "is takes".
      if (k_ > 0 && guardado == 20 && t == 1 && PrimeraEs(antes, "be")) {
        t = 20;
      } else if (k_ > 2 && Letra(k_ - 3) == 'K' && Letra(k_ - 2) == 'K' && Letra(k_ - 1) == 'G' &&
                 PrimeraEs(OrigenDe(e_, k_ - 3), "be") &&
                 EsTextoInglesAcepcion(e_, antes, SentidoDe(e_, k_ - 1), "to") &&
                 GuardadoDe(k_ - 2) == 20 && guardado < 2) {
        t = 0;
      } else if (t == 1 && !EsTextoInglesAcepcion(e_, s_, j_, "be") && !EmpiezaSinMayusculas(t_, "be ") &&
                 Letra(k_ - 1) != 'K' && Letra(k_ - 1) == 'H' &&
                 (e_->LetraLexica[s_] == 'K' || PuedeSerCategoria(c_, e_, s_, 'H', 0) ||
                  PuedeSerCategoria(c_, e_, s_, 'A', 0))) {
        // A noun and a verb read as one: "the man -eating".
        const int32_t adjetival = ObtenerOpcionAdjetivalPrimeraAcepcion(e_, s_);
        std::string antesDelGerundio;
        // With no adjectival option the text is a full progressive: "am" for form 1, "is" when the
        // saved person is 3, otherwise "are". Options 1 and 3 give a hyphen and the gerund, and
        // other values the bare gerund.
        if (adjetival == kSinOpcion) {
          antesDelGerundio = n_ == 1 ? "am " : (personaGuardada == 3 ? "is " : "are ");
        } else if (adjetival == 1 || adjetival == 3) {
          antesDelGerundio = "-";
        }
        t_ = antesDelGerundio + FormaUnica(c_, Propio(), 21, 1);
        return;
      }
    }
    Tiempos(t, guardado, negativo);
  }

  void Tiempos(int32_t t, int32_t guardado, bool negativo) {
    std::string aparte;
    std::string forma;
    // The second round exists for the subjunctive swap alone. If the saved tense is a subjunctive
    // too, the second round conjugates it as it stands, so the loop cannot run on.
    for (int32_t vuelta = 0; vuelta < 2; ++vuelta) {
      if (t == 0) {
        TRegistroPalabra r;
        forma = LeerEntradaInglesa(c_, p_, r) ? std::string(r.Palabra) : t_;
        t_ = "to ";
        n_ = 1;
      } else if (t == 21) {
        // Just the first word of a phrase takes the ending: "take off" is cut to "take", becomes
        // "taking", and " off" is put back below. t_ must be cut before Propio() copies it.
        const std::size_t blanco = t_.find(' ');
        if (blanco != std::string::npos) {
          aparte = t_.substr(blanco + 1);
          t_.resize(blanco);
        }
        const int32_t adjetival = ObtenerOpcionAdjetivalPrimeraAcepcion(e_, s_);
        // Forms above 3 count as plural; 0, no person, counts as singular.
        if (adjetival == 2 || adjetival == 4) prefijo_ = n_ > 3 ? "that are " : "that is ";
        const int32_t n = n_ == 0 ? 3 : n_;
        forma = FormaDeTiempo(c_, Propio(), 21, n, false);
        t_.clear();
      } else if (EsSubjuntivo(t) && vuelta == 0) {
        // The subjunctive the Spanish needs is shown in the tense the
        // English had.
        t = guardado;
        continue;
      } else {
        const int32_t n = n_ == 0 ? 3 : n_;
        // A negative tense is raised to 0 before the cast, which would otherwise turn -1 into 255.
        forma = FormaDeTiempo(c_, Propio(), static_cast<uint8_t>(t < 0 ? 0 : t), n, negativo);
        t_.clear();
      }
      break;
    }
    if (n_ == 0) n_ = 3;
    if (!aparte.empty()) forma += " " + aparte;
    // Ranura puts "that " in front for a free-standing "que". Keeping just the verb in the prefix
    // gives "that was taken" and not "that that was taken".
    if (Contiene(TextoDe(e_->Salidas[k_].TextoInsertado), "que") && !prefijo_.empty()) {
      prefijo_ = "was ";
    }
    t_ += prefijo_ + forma;
    if (ObtenerOpcionParticipioPrimeraAcepcion(e_, s_) == 1) t_ += ",";
  }

  std::string De() const {
    const std::string antes = TextoDe(e_->Salidas[k_].TextoInsertado);
    // The longer text is tested first, because " of the " also contains " of " and the article
    // would be lost.
    if (Contiene(antes, " of the ")) return "of the ";
    if (Contiene(antes, " of ")) return "of ";
    return "";
  }

  void Otra() {
    if (letra_ == 'H') {
      // The ending is added for a plural English word whose translation is not marked plural.
      // registro_ may hold the synonym's entry by now, so the plural follows the noun actually
      // shown.
      if (ObtenerNumeroAcepcion(e_, s_, j_) == 2 && ObtenerNumeroTraduccionAcepcion(e_, s_, j_) != 2) {
        const TRegAcepcion* r = RegistroDeAcepcion(e_, s_, j_);
        TTira plural(1, 1);
        plural.AssignString(t_);
        PluralizarTira(1, plural, 7, registro_.NumeroIngles, 0, 0, 0,
                       r == nullptr ? 0 : r->MarcaPlural);
        t_ = TextoDe(plural);
      }
      t_ = De() + t_;
    } else if (!prefijo_.empty()) {
      t_ = prefijo_ + t_;
    } else if (letra_ == 'A') {
      t_ = De() + t_;
    } else if (letra_ == 'G' && IgualesSinMayusculas(t_.c_str(), "to")) {
      // "to" translated as "para" expresses purpose, and "in order to" sets it apart from other
      // uses of the preposition.
      TTira traduccion(1, 1);
      ObtenerTextoTraduccionAcepcion(e_, s_, j_, traduccion);
      if (IgualesSinMayusculas(TextoDe(traduccion), "para")) t_ = "in order to";
    }
  }

  // What the Spanish rules wrote around the word, read back in English.
  void Ranura() {
    const std::string antes = TextoDe(e_->Salidas[k_].TextoInsertado);
    // Each step puts its text in front of the last, so the order shows in the result: "house"
    // becomes "that the house", and "entonces" then makes it "then that the house".
    if (ContienePalabraQue(antes)) {
      const int32_t sub = ObtenerSubcategoriaAcepcion(e_, s_, j_);
      const bool articulo = letra_ == 'H' && sub != 4 && sub != 5 &&
                            ObtenerTipoPluralAcepcion(e_, s_, j_) != 2;
      t_ = std::string("that ") + (articulo ? "the " : "") + t_;
    }
    // The form with the comma is tested first since it contains the plain one; otherwise the comma
    // would be dropped.
    if (Contiene(antes, ", entonces")) {
      t_ = ", then " + t_;
    } else if (Contiene(antes, "entonces")) {
      t_ = "then " + t_;
    }
    const std::string despues = TextoDe(e_->Salidas[k_].TextoDeSalida);
    if (IgualesSinMayusculas(despues.c_str(), "-")) {
      t_ += "-";
    } else if (despues == "que") {
      t_ += " that";
    }
  }

  void Compuesto() {
    // Runs last, so a leading part stands before any "that" or "then" already added. Type 4 joins
    // with a blank unless the part brings its own hyphen: "well" with "-known" gives "well-known",
    // with "known" gives "well known". Other trailing parts get a hyphen.
    const int32_t compuesto = ObtenerTipoDeCompuestoAcepcion(e_, s_, j_);
    TTira adicional(1, 1);
    ObtenerTextoAdicionalAcepcion(e_, s_, j_, adicional);
    const std::string segundo = TextoDe(adicional);
    const bool delante = compuesto == 2 || compuesto == 3 || compuesto == 6 || compuesto == 7 ||
                         compuesto == 10 || conQue_;
    if (delante) {
      if (!segundo.empty()) t_ = segundo + "-" + t_;
    } else if (!segundo.empty()) {
      if (compuesto == 4) {
        t_ += (segundo[0] == '-' ? "" : " ") + segundo;
      } else {
        t_ += "-" + segundo;
      }
    }
    if (EsPalabraConGuion(e_, s_)) t_ += "-";
  }

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  int32_t k_;
  char letra_ = ' ';
  int32_t s_ = -1;
  int32_t j_ = 0;
  // p_ and registro_ describe the same entry whenever it could be read. After a failed read
  // registro_ is blank while p_ keeps the old position.
  int32_t p_ = 0;
  int32_t n_ = 0;
  bool conQue_ = false;
  TRegistroPalabra registro_{};
  std::string t_;
  std::string prefijo_;
};

}  // namespace

// Call it before asking for the text of the same k, which would otherwise treat the blank as a
// left-out word. It looks two target words back, so positions 0 and 1 are refused.
void PrepararPalabraDeInterpretacion(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t k) {
  if (k <= 1 || k >= ContarPalabrasDestino(e)) return;
  const int32_t s = OrigenDe(e, k);
  if (LetraDe(e, k) != ' ' || LetraDe(e, k - 2) != 'K' || LetraDe(e, k - 1) != 'K') return;
  if (!EsTextoInglesAcepcion(e, OrigenDe(e, k - 2), 0, "be")) return;
  // "was taken to": the preposition the passive left out comes back.
  if (!PuedeSerCategoria(contexto, e, s, 'G', 0)) return;
  // Taken straight after the category test that found it, before a later test can overwrite this
  // shared field.
  const uint8_t sentido = e->AcepcionEncontrada;
  if (ObtenerTiempoGuardadoAcepcion(e, OrigenDe(e, k - 1), SentidoDe(e, k - 1)) != 20) return;
  e->LetrasDestino[k] = 'G';
  e->AcepcionesDestino[k] = sentido;
}

// Besides returning the text, the call can change target letters, target senses and assigned
// letters in e, so it is not a plain query.
std::string TextoDeInterpretacion(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t k) {
  return TInterpretacion(contexto, e, k).Texto();
}

}  // namespace parlino
