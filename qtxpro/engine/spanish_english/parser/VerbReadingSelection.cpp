/*
 * Chooses which reading of a verb fits a clause of a given type and writes it into the verb's
 * node. ElegirLecturaVerbalPorTipo turns the clause type into a group and sends the choice to the
 * general selector, the group 5 selector or a method of Eleccion. Each of them gives a Selector a
 * condition on one reading and a list of relaxations; when no reading passes, a semantic
 * restriction is cleared and the readings are tried again. The result travels through
 * LecturaSeleccionada in the sentence state, where 255 means none. FijarLecturaDeVerbo then stores
 * it and adjusts the node's clitics, which depend on the reading held before.
 */
#include "qtxpro/engine/spanish_english/parser/VerbReadingSelection.h"

#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>

#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/ReadingsAddedDuringParsing.h"
#include "qtxpro/engine/spanish_english/lexical/SmallReadingWordQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRuleTests.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NounGroupRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingTests.h"
#include "qtxpro/engine/spanish_english/transfer/RelativeClauseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

namespace parlino {

namespace {

// The person of a pronominal infinitive against its subject's. Written
// with its own "se" ("quiere sentarse") the reading has no person of its
// own, and that "se" is the third person's: it agrees with a subject of the
// third person, singular or plural.
bool PersonaDeInfinitivoPronominalCumple(uint8_t lectura, uint8_t sujeto) {
  if (lectura == 0) return sujeto == 3 || sujeto == 6;
  return lectura == sujeto;
}

// Stands for no reading, and in TiempoPedido for no tense asked for.
constexpr uint8_t kNinguna = 255;
// A word already settled as a verb, letter 'J', whose reading is still open: Selector scans such a
// word instead of testing one reading.
constexpr uint8_t kPendiente = 250;

// Both ends belong to the range: Entre(12, 10, 12) is true.
bool Entre(int32_t v, int32_t a, int32_t b) { return v >= a && v <= b; }

// A callable taken by reference: the selectors ask their conditions for
// every verb reading of every clause attempt, and a std::function's copy and
// indirect call cost more than the condition itself. What it refers to must
// outlive it (a lambda named in the caller, or a temporary of the call).
template <typename Firma>
class TLlamable;

// Holds two pointers: the address of the callable and a function that casts it back to its real
// type and calls it. Copying the wrapper copies the pointers and not the callable.
template <typename R, typename... A>
class TLlamable<R(A...)> {
 public:
  TLlamable() = default;
  // The condition on F keeps this constructor from taking another TLlamable, which would wrap the
  // address of the wrapper instead of copying it.
  template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, TLlamable>>>
  TLlamable(F&& f)  // NOLINT(google-explicit-constructor): stands where a lambda is passed
      : objeto_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
        llamar_([](void* o, A... a) -> R {
          return (*static_cast<std::remove_reference_t<F>*>(o))(std::forward<A>(a)...);
        }) {}

  // A default-made object has no function to call, so optional hooks are tested with this before
  // use.
  explicit operator bool() const { return llamar_ != nullptr; }
  R operator()(A... a) const { return llamar_(objeto_, std::forward<A>(a)...); }

 private:
  void* objeto_ = nullptr;
  R (*llamar_)(void*, A...) = nullptr;
};

// One selector run: the direct test of a decided reading, else a scan of
// every verb reading, the multi-word rule by pass, and the relaxations in
// order until a reading passes or none is left.
class Selector {
 public:
  using Condicion = TLlamable<bool(uint8_t lectura)>;
  using Relajacion = TLlamable<bool()>;  // false: nothing left to clear

  Selector(TRegGlobalEsp* e, int32_t palabra, uint8_t pasada, int32_t continuacion)
      : e_(e), p_(palabra), pasada_(pasada), continuacion_(continuacion) {}

  // Copied afresh for each reading offered. The types in it are values: clearing a restriction in
  // a condition's variables does not change what the preference sees.
  TContextoDePreferencia Preferencia;
  // In pass 1 a decided multi-word verb reading is tested as it stands
  // rather than the word scanned.
  bool DirectoMultipalabra = false;
  // The same with a test of its own; a reading it refuses sends the word to
  // the scan.
  Condicion PruebaMultipalabra;
  // Fits the preference to the reading offered before it is compared.
  TLlamable<void(uint8_t lectura, TContextoDePreferencia&)> AjustarPreferencia;

  // Whether the condition is being asked in the scan (else in the direct test).
  bool EnEscaneo() const { return escaneo_; }

  // Each relaxation is asked once at most, in list order, and what it clears stays cleared for the
  // later attempts. One that answers false had nothing to clear and is passed over without a new
  // attempt. With an object type set and no subject type, the condition is tried twice: as given,
  // and without the object type.
  bool Elegir(const Condicion& condicion, std::initializer_list<Relajacion> relajaciones) {
    auto siguiente = relajaciones.begin();
    for (;;) {
      if (Intento(condicion)) return true;
      while (siguiente != relajaciones.end() && !(*siguiente)()) ++siguiente;
      if (siguiente == relajaciones.end()) return false;
      ++siguiente;
    }
  }

 private:
  bool MultipalabraValida(uint8_t r, bool escaneo) const {
    // Pass 1 takes only expressions, and only those whose stored position is the continuation the
    // caller is working on; any other pass takes only single-word readings.
    const int32_t extra = ObtenerLongitudDeExpresion(e_, p_, r);
    if (pasada_ == 1) {
      if (extra <= 0 || ObtenerValorEnteroDeLectura(e_, p_, r) != continuacion_) return false;
    } else if (extra > 0) {
      return false;
    }
    // The two marks below are computed by Escanear, so the direct test has to stop before reading
    // them.
    if (!escaneo) return true;
    // In the scan, a word with a usable expression reading gives up its single-word readings.
    // Outside pass 1 that leaves such a word with no reading at all.
    if (hayMultipalabra_ && extra <= 0) return false;
    if (deshecha_ && extra > 0) return false;
    return true;
  }

  bool Intento(const Condicion& condicion) {
    // Cleared on each attempt, so a failed run leaves 255 behind instead of an earlier choice.
    e_->LecturaSeleccionada = kNinguna;
    escaneo_ = false;
    if (p_ < 0 || p_ >= static_cast<int32_t>(ContarPalabrasDeTabla(e_))) return false;
    const char letra = e_->LetraElegida[p_];
    const uint8_t r = e_->LecturaElegida[p_];
    const uint8_t n = ObtenerNumeroDeLecturas(e_, p_);
    // Letter 'X' marks an undecided word, which goes straight to the scan. For a decided one the
    // reading in LecturaElegida is tested alone where the tests below allow it.
    if (letra != 'X') {
      const bool multipalabra = r < n && ObtenerLongitudDeExpresion(e_, p_, r) > 0;
      // A refusal here is not final: the code goes on and may still reach the scan.
      if (PruebaMultipalabra && pasada_ == 1 && letra == 'J' && multipalabra &&
          MultipalabraValida(r, false) && PruebaMultipalabra(r)) {
        e_->LecturaSeleccionada = r;
        return true;
      }
      // An index at or above n names no reading, so it counts as neither simple nor multi-word. A
      // multi-word reading that no direct test claims falls through to the scan, whatever its
      // letter.
      const bool simple = r < n && !multipalabra;
      const bool directa = DirectoMultipalabra && pasada_ == 1 && letra == 'J' && multipalabra;
      if (simple || directa || (letra == 'J' && r == kPendiente)) {
        // The word has been settled as something other than a verb, so it has no verb reading to
        // offer.
        if (letra != 'J') return false;
        if (r < n) {
          if (!MultipalabraValida(r, false) || !condicion(r)) return false;
          e_->LecturaSeleccionada = r;
          return true;
        }
      }
    }
    return Escanear(condicion, n);
  }

  bool Escanear(const Condicion& condicion, uint8_t n) {
    escaneo_ = true;
    // Both marks are worked out again on each scan, because one Elegir may scan several times. A
    // word whose expression was undone is not searched for expression readings, and
    // MultipalabraValida then refuses those it has.
    deshecha_ = EsExpresionDeshecha(e_, p_);
    hayMultipalabra_ = false;
    if (!deshecha_) {
      for (uint8_t r = 0; r < n; ++r) {
        const TLecturaEsp* l = LecturaDePalabra(e_, p_, r);
        if (l != nullptr && EsLecturaValidaParaExpresion(*l, false)) hayMultipalabra_ = true;
      }
    }
    bool hay = false;
    uint8_t elegida = kNinguna;
    for (uint8_t r = 0; r < n; ++r) {
      if (ObtenerParteDeOracionDeLectura(e_, p_, r) != PartOfSpeech::Verb) continue;
      if (!MultipalabraValida(r, true) || !condicion(r)) continue;
      // Kept apart from the choice: a reading can pass the condition and still not be preferred,
      // so true may come with 255. Callers test LecturaSeleccionada as well.
      hay = true;
      // A copy for this reading alone, so that the adjustment made for it does not reach the next
      // one.
      TContextoDePreferencia preferencia = Preferencia;
      if (AjustarPreferencia) AjustarPreferencia(r, preferencia);
      // Compares the reading with the best one so far, which is 255 for the first that passes.
      if (PreferirLecturaVerbal(e_, p_, r, elegida, preferencia)) elegida = r;
    }
    e_->LecturaSeleccionada = elegida;
    return hay;
  }

  TRegGlobalEsp* e_;
  int32_t p_;
  uint8_t pasada_;
  int32_t continuacion_;
  bool hayMultipalabra_ = false;
  bool deshecha_ = false;
  bool escaneo_ = false;
};

// Clears a semantic restriction when it is set and the caller allows it
// (the relaxation refers to it: made in the call that takes it).
auto Relajar(uint8_t& tipo, bool bloqueado) {
  return [&tipo, bloqueado] {
    if (bloqueado || tipo == 0) return false;
    tipo = 0;
    return true;
  };
}

// The form of the complement check: the reading's subcategory decides
// (strict below 8), or the caller fixes it.
enum class Forma : uint8_t { PorSubcategoria, Ligera, Estricta };

bool TiempoCumple(TRegGlobalEsp* e, int32_t p, uint8_t r, uint8_t pedido) {
  // A request of 255 accepts any tense.
  return pedido == kNinguna || ObtenerTiempoVerbalDeLectura(e, p, r) == pedido;
}

// A verb reading of the abstract kind fits: a third-person verb whose
// subject, when it has one, is a third-person concept, and the reading is
// not of first byte 3.
bool AdmiteSujetoAbstractoLectura(const TRegGlobalEsp* e, const TNodoEsp* v, const TNodoEsp* sujeto,
                                  uint8_t r) {
  const auto tercera = [](uint8_t persona) { return persona == 3 || persona == 6; };
  if (!tercera(v->PersonaVerbo)) return false;
  // Without a subject the verb's person is enough, and the reading's first byte is not looked at.
  if (sujeto == nullptr) return true;
  return tercera(sujeto->Persona) && TipoSemanticoCumpleRestriccion(sujeto->TipoSemantico, 2) &&
         ObtenerPrimerRasgoDeLectura(e, v->PrimeraPalabra, r) != 3;
}

// Holds the types of subject and object for one choice. The group methods copy them into locals
// before relaxing, so a method that fails leaves the next one the full restrictions. The structure
// passed in is kept by reference and must outlive the object.
class Eleccion {
 public:
  Eleccion(TArchivosDiccionario* contexto, TRegGlobalEsp* e, const TEleccionDeVerbo& a)
      : ctx_(contexto), e_(e), a_(a), v_(a.Verbo), p_(a.Verbo->PrimeraPalabra) {
    if (a.Sujeto != nullptr) {
      tipoDeSujeto_ = ObtenerTipoSemanticoDeNodo(a.Sujeto);
      campoDeSujeto_ = ObtenerCampoTematicoDeNodo(a.Sujeto);
    }
    if (a.Objeto != nullptr) tipoDeObjeto_ = ObtenerTipoSemanticoDeNodo(a.Objeto);
    bloqueoB_ = a.IndicadorVerbalB != 0;
    bloqueoC_ = a.IndicadorVerbalC != 0;
    // The blocks matter while the word is undecided. With a decided word either restriction may be
    // cleared.
    if (e->LetraElegida[p_] != 'X') bloqueoB_ = bloqueoC_ = false;
  }

  Selector Nuevo() {
    Selector s(e_, p_, a_.Pasada, a_.Continuacion);
    s.Preferencia.TipoDeSujeto = tipoDeSujeto_;
    s.Preferencia.CampoDeSujeto = campoDeSujeto_;
    s.Preferencia.Objeto = a_.Objeto;
    s.Preferencia.TipoDeClausula = a_.TipoDeClausula;
    s.Preferencia.TipoDeObjeto = tipoDeObjeto_;
    // The preference marks a missing tense with -1, the caller's structure with 255.
    s.Preferencia.TiempoPedido = a_.TiempoPedido == kNinguna ? -1 : a_.TiempoPedido;
    return s;
  }

  bool Comunes(uint8_t r) const {
    if (!TiempoCumple(e_, p_, r, a_.TiempoPedido)) return false;
    // With RevisarCliticos at 0, pronominal readings are refused altogether.
    return a_.RevisarCliticos != 0 || !EsPronominalLectura(e_, p_, r);
  }

  bool CumpleTipo(uint8_t r, bool transitivo, uint8_t objeto, uint8_t sujeto) const {
    // The object and subject types change places here: LecturaVerbalCumpleTipo takes the subject
    // first. Both are bytes, so the compiler would not notice a mix-up.
    return LecturaVerbalCumpleTipo(ctx_, e_, p_, r, v_->PersonaVerbo, sujeto, objeto, transitivo,
                                   a_.TipoDeClausula);
  }

  // With "se" and a class byte of 8 or more (or exactly `clase`).
  bool ConSe(bool alto, uint8_t clase, bool conObjeto, Forma forma = Forma::PorSubcategoria) {
    // Type 0 sets no restriction, which is how the object is left out of the check. These locals
    // are what the relaxations clear while the condition reads them.
    uint8_t objeto = conObjeto ? tipoDeObjeto_ : 0;
    uint8_t sujeto = tipoDeSujeto_;
    const uint8_t t = a_.TipoDeClausula;
    Selector s = Nuevo();
    if (!conObjeto) {
      // Asked without the object: the preference does not see one either.
      s.Preferencia.Objeto = nullptr;
      s.Preferencia.TipoDeObjeto = 0;
    }
    // The class selector also shows the preference the "a" complement,
    // standing as the object when there is none.
    if (!alto && s.Preferencia.Objeto == nullptr) s.Preferencia.Objeto = a_.ComplementoConA;
    return s.Elegir(
        [&](uint8_t r) {
          if (!Comunes(r)) return false;
          const uint8_t rasgo = ObtenerSegundoRasgoDeLectura(e_, p_, r);
          const uint8_t sub = ObtenerSubcategoriaDeLectura(e_, p_, r);
          // A strict check asks for a transitive reading. Unless the caller fixes it,
          // subcategories 0 to 7 are strict and those from 8 on are not.
          const bool estricta = forma == Forma::PorSubcategoria ? sub < 8 : forma == Forma::Estricta;
          if (alto ? rasgo < 8 : rasgo != clase) return false;
          // For clause types up to 12, subcategory 6 and the readings LecturaEsEstarOLucir accepts
          // are kept out; Grupo3 takes exactly these.
          if (t <= 12 && (sub == 6 || LecturaEsEstarOLucir(e_, p_, r))) return false;
          const bool bandera5 = TieneIndicadorEspanolDeLectura(e_, p_, r, 5);
          if (bandera5 && !EsTipoDeClausula25a37(t)) return false;
          if (sub == 10) return false;
          // These clause types need the reading to pass twice: here with person 3, and again below
          // with the verb's own person.
          if (EsTipoDeClausula20a24(t) &&
              (bandera5 || !LecturaVerbalCumpleTipo(ctx_, e_, p_, r, 3, sujeto, objeto, estricta, t))) {
            return false;
          }
          if (a_.ModoRelativo == 0 && !EsTipoDeClausula1a4o6o7o33(t) && rasgo == 15) return false;
          return CumpleTipo(r, estricta, objeto, sujeto);
        },
        {Relajar(objeto, bloqueoC_), Relajar(sujeto, bloqueoB_)});
  }

  bool Grupo3() {
    uint8_t sujeto = tipoDeSujeto_;
    Selector s = Nuevo();
    return s.Elegir(
        [&](uint8_t r) {
          if (!Comunes(r)) return false;
          const uint8_t sub = ObtenerSubcategoriaDeLectura(e_, p_, r);
          if (sub != 6 && !LecturaEsEstarOLucir(e_, p_, r)) return false;
          // Persons 1 to 3 are the singular ones, and a reciprocal reading needs a plural verb.
          if (EsVerboReciprocoLectura(e_, p_, r) && v_->PersonaVerbo < 4) return false;
          // The object type is 0 in both cases; only subcategory 6 is checked as transitive.
          return CumpleTipo(r, sub == 6, 0, sujeto);
        },
        {Relajar(sujeto, bloqueoB_)});
  }

  bool Grupo4() {
    uint8_t sujeto = tipoDeSujeto_;
    Selector s = Nuevo();
    // Lets pass 1 test a decided expression as it stands instead of scanning the word's readings.
    s.DirectoMultipalabra = true;
    return s.Elegir(
        [&](uint8_t r) {
          if (!Comunes(r)) return false;
          if (!EsVerboDeOpinionConQue(ctx_, e_, p_, r)) return false;
          // Either form will do, so the reading's subcategory is not consulted here.
          return CumpleTipo(r, false, 0, sujeto) || CumpleTipo(r, true, 0, sujeto);
        },
        {Relajar(sujeto, bloqueoB_)});
  }

  bool Grupo4Alternativa() {
    uint8_t sujeto = tipoDeSujeto_;
    const int32_t codigo = ObtenerCodigoDePreposicionDeClausula(e_, a_.ComplementoConA);
    const uint8_t cur = v_->LecturaElegida;
    // The person comes from the reading the node holds; the node's own person is used when it
    // holds none.
    const uint8_t persona = cur == kNinguna ? v_->PersonaVerbo : ObtenerPersonaDeLectura(e_, p_, cur);
    Selector s = Nuevo();
    // The subordinate clause stands in for the object when readings are compared, while the
    // condition passes object type 0.
    s.Preferencia.Objeto = a_.Subordinada;
    return s.Elegir(
        [&](uint8_t r) {
          if (!Comunes(r)) return false;
          // Refuses a reading that takes its complement with this very preposition.
          if (EsVerboDeComplementoConPreposicion(e_, p_, r, codigo)) return false;
          return LecturaVerbalCumpleTipo(ctx_, e_, p_, r, persona, sujeto, 0,
                                         ObtenerSubcategoriaDeLectura(e_, p_, r) < 8, a_.TipoDeClausula);
        },
        {Relajar(sujeto, bloqueoB_)});
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
  const TEleccionDeVerbo& a_;
  TNodoEsp* v_;
  int32_t p_;
  uint8_t tipoDeSujeto_ = 0;
  int32_t campoDeSujeto_ = 0;
  uint8_t tipoDeObjeto_ = 0;
  // B keeps the subject restriction from being cleared, C the object restriction.
  bool bloqueoB_ = false;
  bool bloqueoC_ = false;
};

void ReemplazarPorCopia(TRegGlobalEsp* e, TNodoEsp*& enlace, const TNodoEsp* nodo) {
  // The old list goes before the copy is made, so the source node must not be part of it. A null
  // node just empties the link.
  LiberarListaDeNodos(e, enlace);
  if (nodo != nullptr) CopiarArbol(e, nodo, enlace, false, nullptr);
}

}  // namespace

uint8_t FijarLecturaDeVerbo(TRegGlobalEsp* e, TNodoEsp* v, uint8_t n) {
  if (v == nullptr) return n;
  const int32_t p = v->PrimeraPalabra;
  // The old reading decides how the clitics change, so it is read before LecturaElegida is
  // overwritten at the end. If it is 255, the clitics stay as they are.
  const uint8_t cur = v->LecturaElegida;
  const uint8_t c1 = ObtenerCliticoDeLectura(e, p, n, 1);
  const uint8_t c2 = ObtenerCliticoDeLectura(e, p, n, 2);
  const bool nPron = EsPronominalLectura(e, p, n);
  const bool curPron = cur != kNinguna && EsPronominalLectura(e, p, cur);
  if (cur != kNinguna && ObtenerSubcategoriaDeLectura(e, p, n) >= 8 &&
      EsVerboConCliticoReflexivo(e, p, cur) && !VerboTieneCliticoDeObjeto(e, p, cur)) {
    // In this branch the clitics are copied just when the verb turns pronominal; in any other
    // change they stay.
    if (nPron && !curPron) {
      v->CliticoPrimero = c1;
      v->CliticoSegundo = c2;
    }
  } else if (cur != kNinguna) {
    if (v->CliticoPrimero == 0 && ObtenerSubcategoriaDeLectura(e, p, cur) >= 8 &&
        ObtenerSubcategoriaDeLectura(e, p, n) < 8 && TieneSeNoPronominalLectura(e, p, cur)) {
      v->CliticoPrimero = c1;
    } else if (!TieneSePronominalLectura(e, p, cur)) {
      // Leaving a pronominal reading gives both clitics back to the node. Entering one uses up the
      // first, so the second moves into its place: clitics 3 and 1 are stored as 1 and 0.
      if (curPron && !nPron) {
        v->CliticoPrimero = c1;
        v->CliticoSegundo = c2;
      } else if (nPron && !curPron) {
        v->CliticoPrimero = c2;
        v->CliticoSegundo = 0;
      }
    }
  }
  v->LecturaElegida = n;
  return n;
}

bool ElegirLecturaGeneral(TArchivosDiccionario* contexto, TRegGlobalEsp* e,
                          const TEleccionDeVerbo& a) {
  // Works in three steps: it derives the object the verb has to take from the noun, the "a"
  // complement or the clitics; it decides whether a transitive reading is wanted; and it runs a
  // Selector with both answers. The verb must not be null, and its first word must be a valid
  // position.
  TNodoEsp* v = a.Verbo;
  const int32_t p = v->PrimeraPalabra;
  const uint8_t cur = v->LecturaElegida;
  const uint8_t t = a.TipoDeClausula;
  const int32_t grupo = ObtenerGrupoDeTipoDeClausula(t);
  uint8_t tipoDeSujeto = a.Sujeto != nullptr ? ObtenerTipoSemanticoDeNodo(a.Sujeto) : 0;
  const uint8_t personaDeSujeto = a.Sujeto != nullptr ? ObtenerPersonaDeNodo(a.Sujeto) : 0;
  // k1 and k2 are the two clitics of the current reading and par holds both in one number. All are
  // 0 while no reading is chosen, so the tests below then see no clitic.
  const uint8_t k1 = cur == kNinguna ? 0 : ObtenerCliticoDeLectura(e, p, cur, 1);
  const uint8_t k2 = cur == kNinguna ? 0 : ObtenerCliticoDeLectura(e, p, cur, 2);
  const uint8_t par = cur == kNinguna ? 0 : ObtenerCliticosDeLectura(e, p, cur);
  const bool curPronominal = cur != kNinguna && EsPronominalLectura(e, p, cur);
  const bool reflexivo = a.Reflexivo;
  const bool personalNoReflexivo = cur != kNinguna && VerboTieneCliticoDeObjeto(e, p, cur);
  const bool simpleG = a.IndicadorG != 0 && a.CliticoSimple && k1 == 0 && Entre(t, 10, 12);

  // The object the verb must take, and where it stands.
  uint8_t tipoDeObjeto = 0;
  int32_t inicioDeObjeto = -1;
  int32_t finDeObjeto = -1;
  if (a.Objeto == nullptr && ((!reflexivo && k1 != 0) || (reflexivo && personalNoReflexivo) || simpleG)) {
    // The clitic belongs to the verb, so the object is placed at the verb's own word until a
    // complement gives a better place.
    inicioDeObjeto = finDeObjeto = p;
    if (a.ComplementoConA != nullptr) {
      // With an "a" complement, two clitics make the second one the object, and a pronominal
      // reading makes it the first. In the remaining case the complement is taken as the object,
      // with its own words as the range.
      if (k1 != 0 && k2 != 0) {
        tipoDeObjeto = TipoSemanticoDeClitico(e, k2);
      } else if (curPronominal) {
        tipoDeObjeto = TipoSemanticoDeClitico(e, k1);
      } else {
        tipoDeObjeto = ObtenerTipoSemanticoDeNodo(a.ComplementoConA);
        inicioDeObjeto = a.ComplementoConA->PrimeraPalabra;
        finDeObjeto = a.ComplementoConA->UltimaPalabra;
      }
    } else if (k2 != 0) {
      tipoDeObjeto = TipoSemanticoDeClitico(e, k2);
    } else if (Entre(t, 13, 15) && (Entre(k1, 1, 5) || k1 == 11)) {
      // Type 0 leaves the object unrestricted, though its position stays at the verb.
      tipoDeObjeto = 0;
    } else if (par != 0) {
      // The pair's first person, unless that is the verb's own (other than
      // the third), which leaves the second as the object.
      const uint8_t primero = par / 20;
      const uint8_t segundo = par % 20;
      tipoDeObjeto = TipoSemanticoDeClitico(e, primero == v->PersonaVerbo && primero != 3 ? segundo : primero);
    } else if (simpleG) {
      tipoDeObjeto = 3;
    } else {
      tipoDeObjeto = TipoSemanticoDeClitico(e, k1);
    }
  } else if (int32_t segundo = 0; a.Objeto == nullptr && t <= 12 && cur != kNinguna &&
                                   ObtenerSegundoCliticoSiReflexivo(e, p, cur, segundo)) {
    tipoDeObjeto = TipoSemanticoDeClitico(e, static_cast<uint8_t>(segundo));
    inicioDeObjeto = finDeObjeto = p;
  } else if (a.Objeto != nullptr) {
    tipoDeObjeto = ObtenerTipoSemanticoDeNodo(a.Objeto);
    inicioDeObjeto = a.Objeto->PrimeraPalabra;
    finDeObjeto = a.Objeto->UltimaPalabra;
  }

  // Whether a transitive reading is wanted. A reflexive verb read as
  // pronominal takes itself as its object: the preference then looks for
  // an object of the subject's kind (a person for the first and second
  // persons).
  bool transitivo = false;
  uint8_t restriccionDePersona = 0;
  uint8_t revisar = a.RevisarCliticos;
  if (reflexivo) {
    // A subject of person 6 with a verb of person 3 still counts as the same person. Without a
    // subject the person is 0, which differs from any person the verb has.
    const bool otraPersona =
        a.IndicadorG != 0 ||
        (personaDeSujeto != v->PersonaVerbo && !(personaDeSujeto == 6 && v->PersonaVerbo == 3));
    transitivo = a.Objeto != nullptr || (k1 != 0 && grupo == 1) || personalNoReflexivo ||
                 (cur != kNinguna && ObtenerTiempoVerbalDeLectura(e, p, cur) == 0 && curPronominal &&
                  otraPersona);
    if (!transitivo && grupo == 1 && curPronominal) {
      transitivo = true;
      // This type goes to the preference alone; the condition goes on testing tipoDeObjeto. A
      // known subject gives its own type, otherwise persons 1, 2, 4 and 5 give 3 and the third
      // persons give no restriction.
      restriccionDePersona = tipoDeSujeto != 0 ? tipoDeSujeto
                             : (Entre(v->PersonaVerbo, 1, 2) || Entre(v->PersonaVerbo, 4, 5)) ? 3
                                                                                               : 0;
      // The reflexive is now read as the object, so readings pronominal in themselves are refused
      // by the condition.
      revisar = 0;
    }
  } else if ((t == 5 || t == 8 || t == 9) && a.TiempoPedido == 9 && a.Objeto == nullptr) {
    transitivo = true;
  } else {
    transitivo = a.Objeto != nullptr || (t <= 12 && k1 != 0) || simpleG;
    // In group 2 a lone simple clitic does not count as an object, and the search goes back to
    // intransitive readings.
    if (transitivo && a.Objeto == nullptr && grupo == 2 &&
        (simpleG || (cur != kNinguna && EsVerboTerceraPersonaConCliticoSimple(e, p, cur)))) {
      transitivo = false;
    }
  }

  // The clitics name an object the verb must take: the preference favours
  // a transitive reading (mode 1; mode 2 favours none).
  const bool modoUno = !reflexivo && (a.ComplementoConA != nullptr || (k1 != 0 && a.Objeto != nullptr) ||
                                      k2 != 0 || (a.IndicadorG != 0 && a.CliticoSimple));
  int32_t posicionDeReferente = -1;
  int32_t lecturaDeReferente = -1;
  {
    TNodoEsp* r = a.Objeto;
    // The subject is offered as the reference when there is no object. Position and reading must
    // both be found, or the preference keeps -1 for the two.
    TNodoEsp* sj = a.Objeto == nullptr ? a.Sujeto : nullptr;
    int32_t lectura = kNinguna;
    int32_t posicion = -1;
    if ((r != nullptr || sj != nullptr) &&
        ObtenerNucleoDeReferencia(e, v, r, 0, 0, 0, lectura, posicion, t, sj) && posicion >= 0 &&
        lectura != kNinguna) {
      posicionDeReferente = posicion;
      lecturaDeReferente = lectura;
    }
  }

  Selector s(e, p, a.Pasada, a.Continuacion);
  s.Preferencia.TipoDeSujeto = tipoDeSujeto;
  s.Preferencia.CampoDeSujeto = a.Sujeto != nullptr ? ObtenerCampoTematicoDeNodo(a.Sujeto) : 0;
  s.Preferencia.Objeto = a.Objeto != nullptr ? a.Objeto : a.ComplementoConA;
  s.Preferencia.TipoDeClausula = t;
  // This is the person restriction, not tipoDeObjeto, which the condition checks by itself.
  s.Preferencia.TipoDeObjeto = restriccionDePersona;
  s.Preferencia.PosicionDeExpresion = posicionDeReferente;
  s.Preferencia.ValorDeExpresion = lecturaDeReferente;
  s.Preferencia.TiempoPedido = a.TiempoPedido == kNinguna ? -1 : a.TiempoPedido;
  const auto ajustar = [&](uint8_t r, TContextoDePreferencia& pref) {
    // With a noun object and a clitic pair, a change from a plain to a pronominal reading is
    // compared in mode 2, even where the clitics call for mode 1.
    const bool modoDos = a.Objeto != nullptr && par != 0 && EsPronominalLectura(e, p, r) && !curPronominal;
    pref.SubcategoriaBuscada = modoUno && !modoDos ? 1 : 2;
  };
  // Stores the address alone, so the lambda needs a name that lives as long as the selector; the
  // multi-word test below is bound in the same way.
  s.AjustarPreferencia = ajustar;

  // A transitive reading for a group-2 clause (or an intransitive one for
  // group 1) is only looked for once a restriction was cleared.
  bool saltar = (!transitivo && grupo == 1) || (transitivo && grupo == 2);
  const bool bloqueoB = a.IndicadorVerbalB != 0 && e->LetraElegida[p] == 'X';
  const bool bloqueoC = a.IndicadorVerbalC != 0 && e->LetraElegida[p] == 'X';
  const auto pruebaMultipalabra = [&](uint8_t r) {
    // Refuses while saltar holds, as the condition does, so a decided expression cannot slip past
    // the rule above.
    return !saltar && LecturaAdmitidaPorContexto(contexto, e, 'J', p, r) &&
           LecturaCumpleTipoPersonaYRestriccion(e, p, r, v->PersonaVerbo, tipoDeSujeto,
                                                static_cast<uint8_t>(grupo));
  };
  s.PruebaMultipalabra = pruebaMultipalabra;
  auto condicion = [&](uint8_t r) {
    if (saltar) return false;
    const bool escaneo = s.EnEscaneo();
    const uint8_t sub = ObtenerSubcategoriaDeLectura(e, p, r);
    // Subcategory 5 passes on both sides; otherwise 0 to 7 serve transitive requests and 8 upward
    // intransitive ones.
    if (transitivo ? sub > 7 : !(sub > 7 || sub == 5)) return false;
    if (sub == 6 && TieneSePronominalLectura(e, p, r)) return false;
    if (a.IndicadorF != 0 && sub != 1) return false;
    if (EsVerboReciprocoLectura(e, p, r) && v->PersonaVerbo < 4) return false;
    if ((sub == 3 || sub == 10) && !AdmiteSujetoAbstractoLectura(e, v, a.Sujeto, r)) return false;
    const bool pronominal = EsPronominalLectura(e, p, r);
    if (pronominal && revisar == 0) return false;
    if (!TiempoCumple(e, p, r, a.TiempoPedido)) return false;
    // A pronominal reading of tense 0 has to agree with the subject, or with the governing verb's
    // person when there is no subject of its own.
    if (pronominal && a.IndicadorH == 0 && !reflexivo && ObtenerTiempoVerbalDeLectura(e, p, r) == 0 &&
        a.IndicadorG == 0 &&
        !PersonaDeInfinitivoPronominalCumple(ObtenerPersonaDeLectura(e, p, r),
                                             a.Sujeto != nullptr ? personaDeSujeto : a.PersonaDelRector)) {
      return false;
    }
    // A verb expression ending in a preposition or "que" has its object
    // after it, unless a relative brings that preposition before the verb.
    // Without an object there is nothing to place.
    if (ObtenerLongitudDeExpresion(e, p, r) > 0 && LecturaTerminaEnPreposicionOQue(e, p, r) &&
        inicioDeObjeto >= 0 && inicioDeObjeto < a.Continuacion + ObtenerContadorDeLectura(e, p, r) - 1 &&
        !(escaneo && EsPreposicionConRelativo(contexto, e, a.Continuacion) && finDeObjeto < a.Continuacion &&
          a.Continuacion < p)) {
      // The object must start at the last word of the expression or later. With Continuacion at 4
      // and a counter of 3 that bound is 4 + 3 - 1 = 6: an object starting at 5 is refused, one at
      // 6 passes.
      return false;
    }
    if (escaneo && a.Continuacion > p + 1 && sub == 1 && a.Objeto != nullptr &&
        EsArticuloMasRelativoQue(e, a.Objeto)) {
      return false;
    }
    if (LecturaVerbalCumpleTipo(contexto, e, p, r, v->PersonaVerbo, tipoDeSujeto, tipoDeObjeto,
                                transitivo, t)) {
      return true;
    }
    // A clitic of the verb's own person gives object type 3, and the scan then tries the reading
    // once more with type 1.
    if (escaneo && k1 == v->PersonaVerbo && tipoDeObjeto == 3 &&
        LecturaVerbalCumpleTipo(contexto, e, p, r, v->PersonaVerbo, tipoDeSujeto, 1, transitivo, t)) {
      return true;
    }
    // The clitic already shows that there is an object, so for subcategory 1 its type may be
    // ignored. The direct test accepts at once, while the scan still checks the reading without an
    // object type.
    if (transitivo && sub == 1 && a.Objeto == nullptr && k1 != 0) {
      return !escaneo ||
             LecturaVerbalCumpleTipo(contexto, e, p, r, v->PersonaVerbo, tipoDeSujeto, 0, true, t);
    }
    return false;
  };
  return s.Elegir(condicion, {[&] {
                                // The first attempt was refused outright. Going on costs one
                                // restriction, the object's if it can be cleared and otherwise the
                                // subject's; if neither can, the choice fails without a reading
                                // having been tested.
                                if (saltar) {
                                  saltar = false;
                                  if (!bloqueoC && tipoDeObjeto != 0) tipoDeObjeto = 0;
                                  else if (!bloqueoB && tipoDeSujeto != 0) tipoDeSujeto = 0;
                                  else return false;
                                  return true;
                                }
                                if (bloqueoC || tipoDeObjeto == 0) return false;
                                tipoDeObjeto = 0;
                                return true;
                              },
                              [&] {
                                if (bloqueoB || tipoDeSujeto == 0) return false;
                                tipoDeSujeto = 0;
                                return true;
                              }});
}

bool ElegirLecturaDeGrupo5(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t p,
                           uint8_t dada, TNodoEsp* sujeto, TNodoEsp* subordinada,
                           TNodoEsp* conA, bool rector, uint8_t t, uint8_t pasada,
                           int32_t continuacion, uint8_t tiempo, uint8_t verbalA,
                           uint8_t verbalD) {
  // Without a subject the person comes from the reading the caller gives in dada.
  const uint8_t persona = sujeto != nullptr ? ObtenerPersonaDeNodo(sujeto)
                                            : ObtenerPersonaDeLectura(e, p, dada);
  uint8_t tipoDeSujeto = sujeto != nullptr ? ObtenerTipoSemanticoDeNodo(sujeto) : 0;
  const int32_t codigo = ObtenerCodigoDePreposicionDeClausula(e, subordinada);
  const bool conSe = (dada != kNinguna && TieneSePronominalLectura(e, p, dada)) ||
                     (dada != kNinguna && InfinitivoConSeDeVerboTerceraPersona(e, p, dada, subordinada));
  const uint8_t elegidaDePalabra = e->LecturaElegida[p];
  // Marks the second round, in which the clause may count as the verb's object instead of a
  // prepositional complement.
  bool segundo = false;
  Selector s(e, p, pasada, continuacion);
  s.Preferencia.TipoDeSujeto = tipoDeSujeto;
  s.Preferencia.CampoDeSujeto = sujeto != nullptr ? ObtenerCampoTematicoDeNodo(sujeto) : 0;
  s.Preferencia.TipoDeClausula = t;
  s.Preferencia.PreferenciaPronominal = conSe;
  s.Preferencia.Objeto = conA;
  s.Preferencia.TiempoPedido = tiempo == kNinguna ? -1 : tiempo;
  const bool hecho = s.Elegir(
      [&](uint8_t r) {
        const uint8_t sub = ObtenerSubcategoriaDeLectura(e, p, r);
        bool complemento = EsVerboDeComplementoConPreposicion(e, p, r, codigo);
        if (!complemento && segundo) {
          // The clause stands as the object: an abstract one.
          complemento = sub < 8 && !(conSe && sub == 3) &&
                        LecturaVerbalCumpleTipo(contexto, e, p, r, persona, tipoDeSujeto, 2, true, t);
        }
        if (!complemento) return false;
        if (!TiempoCumple(e, p, r, tiempo)) return false;
        // This test and the next look at the reading chosen for the word, not at r, so they refuse
        // or admit all candidates alike. An index that names no reading passes this one and fails
        // the next when verbalD is set.
        if (verbalA == 0 && elegidaDePalabra < ObtenerNumeroDeLecturas(e, p) &&
            EsSubjuntivoLectura(e, p, elegidaDePalabra) &&
            ObtenerTiempoVerbalDeLectura(e, p, elegidaDePalabra) <= 9) {
          return false;
        }
        if (verbalD != 0 && !(elegidaDePalabra < ObtenerNumeroDeLecturas(e, p) &&
                              EsSubjuntivoLectura(e, p, elegidaDePalabra))) {
          return false;
        }
        // The object type is 0 because the clause was dealt with above. In the second round the
        // subject type is dropped here even when rector kept it from being cleared, but the object
        // test above still uses it.
        return LecturaVerbalCumpleTipo(contexto, e, p, r, persona, segundo ? 0 : tipoDeSujeto, 0,
                                       sub < 8, t);
      },
      {Relajar(tipoDeSujeto, rector), [&] {
         // The last relaxation: it clears nothing itself, it opens the second round, once.
         if (segundo) return false;
         segundo = true;
         return true;
       }});
  if (!hecho) return false;
  const uint8_t r = e->LecturaSeleccionada;
  // For an undecided word with "se", a choice of "querer" is replaced by the reading
  // AsegurarLecturaBeAboutTo answers, so the index can differ from the one the selector picked.
  if (r != kNinguna && conSe && e->LetraElegida[p] == 'X' &&
      LecturaTieneFormaEspanola(e, p, r, "querer")) {
    e->LecturaSeleccionada = AsegurarLecturaBeAboutTo(contexto, e, p, r);
  }
  return true;
}

bool ElegirLecturaDeGrupo5ConSe(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t p,
                                int32_t continuacion, uint8_t pasada, uint8_t t, bool rector,
                                TNodoEsp* sujeto, uint8_t lectura) {
  // Runs the group 5 choice without a clause or complement, then asks two things more: the given
  // reading has the pronominal "se", and the chosen one admits an infinitive with it.
  // LecturaSeleccionada may stay set when the answer is false, so callers should go by the result.
  if (!ElegirLecturaDeGrupo5(contexto, e, p, lectura, sujeto, nullptr, nullptr, rector, t, pasada,
                             continuacion, kNinguna, 0, 0)) {
    return false;
  }
  return TieneSePronominalLectura(e, p, lectura) && e->LecturaSeleccionada != kNinguna &&
         VerboAdmiteInfinitivoConSe(e, p, e->LecturaSeleccionada);
}

bool ElegirLecturaDeGrupo5ConCliticoSimple(TArchivosDiccionario* contexto, TRegGlobalEsp* e,
                                           int32_t p, int32_t continuacion, uint8_t pasada,
                                           uint8_t t, bool rector, TNodoEsp* sujeto,
                                           uint8_t lectura) {
  // The same choice as the "se" variant, but the given reading must be a third-person verb with a
  // simple clitic. Here too a false answer can leave LecturaSeleccionada set.
  if (!ElegirLecturaDeGrupo5(contexto, e, p, lectura, sujeto, nullptr, nullptr, rector, t, pasada,
                             continuacion, kNinguna, 0, 0)) {
    return false;
  }
  return EsVerboTerceraPersonaConCliticoSimple(e, p, lectura) &&
         e->LecturaSeleccionada != kNinguna &&
         VerboAdmiteInfinitivoConSe(e, p, e->LecturaSeleccionada);
}

bool ElegirLecturaVerbalPorTipo(TArchivosDiccionario* contexto, TRegGlobalEsp* e,
                                const TEleccionDeVerbo& entrada) {
  TNodoEsp* v = entrada.Verbo;
  if (e == nullptr || v == nullptr) return false;
  // The verb gets its own copies of subject and object before any choice is made, and it keeps
  // them if no reading fits. The nodes passed in must not belong to the old copies, which are
  // freed first.
  ReemplazarPorCopia(e, v->SujetoAntecedente, entrada.Sujeto);
  ReemplazarPorCopia(e, v->ObjetoAntecedente, entrada.Objeto);
  // A working copy, so the caller's indicators are not changed. x below refers to it, so it has to
  // stay in scope and be adjusted beforehand.
  TEleccionDeVerbo a = entrada;
  const int32_t p = v->PrimeraPalabra;
  if (e->LetraElegida[p] != 'X') a.IndicadorVerbalB = a.IndicadorVerbalC = 0;
  const uint8_t t = a.TipoDeClausula;
  const uint8_t cur = v->LecturaElegida;
  const bool se = cur != kNinguna && TieneSePronominalLectura(e, p, cur);
  Eleccion x(contexto, e, a);
  bool ok = false;
  switch (ObtenerGrupoDeTipoDeClausula(t)) {
    case 1:
      if (t == 0 || t == 5 || Entre(t, 8, 12) || (se && a.IndicadorDeReconocedor == 0)) {
        // With "se", class bytes from 8 up are tried first and exactly 0 second. Each call starts
        // again from the full restrictions.
        ok = se ? (x.ConSe(true, 0, true) || x.ConSe(false, 0, true)) : ElegirLecturaGeneral(contexto, e, a);
      } else if (se) {
        ok = x.ConSe(false, 15, true);
      } else {
        ok = ElegirLecturaGeneral(contexto, e, a);
        if (!ok) {
          // Nothing was chosen, but the verb may keep the reading it has if there is no object and
          // that reading is of subcategory 6 or passes LecturaEsEstarOLucir. The node is then left
          // as it is and LecturaSeleccionada is 255.
          return a.Objeto == nullptr && cur != kNinguna &&
                 (ObtenerSubcategoriaDeLectura(e, p, cur) == 6 || LecturaEsEstarOLucir(e, p, cur));
        }
      }
      break;
    case 5: {
      bool rector = a.IndicadorVerbalB != 0;
      if (se || (cur != kNinguna && InfinitivoConSeDeVerboTerceraPersona(e, p, cur, a.Subordinada))) {
        // With "se" the indicator no longer decides: the subject restriction is locked unless the
        // clause has its "se" at the verb or the infinitive.
        rector = !(cur != kNinguna && ClausulaConSeEnVerboOInfinitivo(e, p, cur, a.Subordinada));
      }
      ok = ElegirLecturaDeGrupo5(contexto, e, p, cur, a.Sujeto, a.Subordinada, a.ComplementoConA,
                                 rector, t, a.Pasada, a.Continuacion, a.TiempoPedido,
                                 a.IndicadorVerbalA, a.IndicadorVerbalD);
      break;
    }
    case 3: ok = x.Grupo3(); break;
    case 2:
    case 4:
      if (se) {
        // The lighter check comes first, without the object for the high classes and with it for
        // class 0. Group 4 alone goes on to repeat both with the strict check.
        ok = x.ConSe(true, 0, false, Forma::Ligera) || x.ConSe(false, 0, true, Forma::Ligera);
        if (!ok && ObtenerGrupoDeTipoDeClausula(t) == 4) {
          ok = x.ConSe(true, 0, false, Forma::Estricta) || x.ConSe(false, 0, true, Forma::Estricta);
        }
      } else if (ObtenerGrupoDeTipoDeClausula(t) == 2) {
        TEleccionDeVerbo sinObjeto = a;
        // In group 2 the general choice is made as if no noun object had been given, so a
        // transitive request can come from the clitics or the other indicators. The copy leaves a
        // itself unchanged.
        sinObjeto.Objeto = nullptr;
        ok = ElegirLecturaGeneral(contexto, e, sinObjeto);
      } else {
        ok = x.Grupo4();
        if (!ok) {
          // Stops "ser" before the wider alternative and before the fallback that keeps the
          // current reading.
          if (cur != kNinguna && LecturaTieneFormaEspanola(e, p, cur, "ser")) return false;
          ok = x.Grupo4Alternativa();
          if (!ok) {
            // The fallback answers true without changing the node. It is denied when the current
            // reading has a subcategory up to 7 and ends in a preposition.
            return !(cur != kNinguna && ObtenerSubcategoriaDeLectura(e, p, cur) <= 7 &&
                     LecturaTerminaEnPreposicion(e, p, cur));
          }
        }
      }
      break;
    default: return false;
  }
  // A selector can report success with no preferred reading. Storing 255 would erase the verb's
  // current one, so that case counts as a failure.
  if (!ok || e->LecturaSeleccionada == kNinguna) return false;
  FijarLecturaDeVerbo(e, v, e->LecturaSeleccionada);
  return true;
}

}  // namespace parlino
