#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"

#include <cstring>
#include <initializer_list>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/InversionTests.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseForSubject.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/ExpressionEnd.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino {

int32_t TPatronCoordinado::Largo() const {
  return static_cast<int32_t>(strnlen(Letras, sizeof(Letras)));
}

void TPatronCoordinado::CopiarEn(char* letras, uint8_t* acepciones) const {
  std::memcpy(letras, Letras, sizeof(Letras));
  std::memcpy(acepciones, Acepciones, sizeof(Acepciones));
}

namespace {

// The item a special word after the joining position puts before the run: blank for "to", C for
// "so", "also", "not" and the "-self" adverbs, B for "that".
struct TPrimerItem {
  char letra = 0;
  int32_t sentido = 0;
};

class TCoordinacion {
 public:
  TCoordinacion(TArchivosDiccionario* c, TRegGlobalIng* e, uint8_t& movido, uint8_t permitirThat,
                TPatronCoordinado& patron, int32_t& accion, uint8_t aplicar, uint8_t modoDeTiempo,
                int32_t juncion, int32_t primero)
      : l_{c, e}, c_(c), e_(e), movido_(movido), permitirThat_(permitirThat), patron_(patron),
        accion_(accion), aplicar_(aplicar != 0), modoDeTiempo_(modoDeTiempo), j_(juncion),
        d_(primero) {}

  bool Aplicar();

 private:
  bool Serie(int32_t desde, int32_t maximo) {
    serie_ = {};
    int32_t posterior = 0;
    return ReconocerSerieDeAdverbios(c_, e_, desde, 3, maximo, serie_.Letras, serie_.Acepciones,
                                     posterior);
  }
  bool ArmarPatron();
  void RecordarSoAlso();
  void DevolverSoAlso();
  bool Decidir();
  void Concordar();
  void Enlazar();
  void ConcordarPersona();
  int32_t Tiempo(int32_t p, int32_t s) const { return ObtenerTiempoVerbalAcepcion(e_, p, s); }
  int32_t PersonaGuardada(int32_t p, int32_t s) const {
    const int32_t g = ObtenerPersonaGuardadaAcepcion(e_, p, s);
    return g == 255 ? 0 : g;
  }
  bool Pronominal(int32_t p) const { return EsPronominalPrimeraAcepcion(e_, p) != 0; }

  TLector l_;
  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  uint8_t& movido_;
  uint8_t permitirThat_;
  TPatronCoordinado& patron_;
  int32_t& accion_;
  bool aplicar_;
  uint8_t modoDeTiempo_;
  int32_t j_;
  int32_t d_;
  TPatronCoordinado serie_;
  int32_t v_ = -1;  // the second verb
  int32_t sv_ = 0;  // its sense
  int32_t soAlso_ = -1;
  char letraSoAlso_ = 0;
  uint8_t sentidoSoAlso_ = 0;
  bool copiar_ = true;
  bool imperativoUnido_ = false;
  bool soloAsociar_ = false;    // a passive pair with no expression: no link, no clause verb
  bool releidoSegundo_ = false;  // each failure retry runs once
  bool releidoPrimero_ = false;
  bool reintentar_ = false;      // the first verb took another reading: start again
  bool primeraVuelta_ = true;    // the outer clause's verb is tried before any restart only
  int32_t dOriginal_ = -1;       // the first verb kept for the retry when the outer one stands in
  bool soloEnlazar_ = false;     // linked without the tense and the checks before the link
  bool ListaDeNombres();
  bool ConOtroJuncion(int32_t juncion);
  bool SerieConGrupoVerbal(int32_t desde);
  bool ClausulaAparte();
  bool ClausulaNueva();
  bool VerboDeFuera();
  bool Pasiva();
  bool Atributo5(int32_t i);
  bool ReleerConTiempo(int32_t p, bool segundo);
  bool Intentar();
  bool AntesDeEnlazar(bool imperativo);
  void Asociar();
};

void TCoordinacion::RecordarSoAlso() {
  const int32_t s = j_ + 1;
  if (!l_.Es(s, 'C') || !(l_.Texto(s, "so") || l_.Texto(s, "also"))) return;
  const bool so = l_.Texto(s, "so");
  TPatronCoordinado prueba;
  int32_t posterior = 0;
  if (!ReconocerSerieDeAdverbios(c_, e_, s, 3, 5, prueba.Letras, prueba.Acepciones, posterior)) {
    return;
  }
  e_->PosicionReglasAlsoSelfPlease = s;
  soAlso_ = s;
  if (!aplicar_) return;
  letraSoAlso_ = e_->LetraLexica[s];
  sentidoSoAlso_ = e_->AcepcionPreseleccionada[s];
  if (!so) return;
  bool that = false;
  for (int32_t q = s; q < s + 6 && !that; ++q) that = l_.Es(q, 'B', 2) && l_.Texto(q, "that");
  const uint8_t sentido = BuscarAcepcionPorTraduccion(e_, s, that ? "tanto" : "as\xed tambi\xe9n", 'C');
  if (sentido == 255) return;
  e_->AcepcionPreseleccionada[s] = sentido;
  e_->LetraLexica[s] = 'C';
}

void TCoordinacion::DevolverSoAlso() {
  if (soAlso_ < 0 || letraSoAlso_ == 0) return;
  e_->LetraLexica[soAlso_] = letraSoAlso_;
  e_->AcepcionPreseleccionada[soAlso_] = sentidoSoAlso_;
}

// The pattern from the joining position to the second verb; false when there is none.
bool TCoordinacion::ArmarPatron() {
  const int32_t s = j_ + 1;
  TPrimerItem primero;
  int32_t t = d_ - 1;
  while (t >= 0 && e_->LetrasAsignadas[t] == 'C') --t;
  if (EsAcepcionVerboEnPresenteGuardado(e_, d_, e_->AcepcionElegida[d_]) && t >= 0 &&
      l_.PrimerTexto(t, "to") && l_.Es(s, 'G') && l_.Texto(s, "to") && Serie(s, 6)) {
    primero = {' ', e_->AcepcionEncontrada};
  } else {
    RecordarSoAlso();
    // A list of nouns, not of verbs: "apples, pears and plums".
    if (l_.PrimerTexto(j_, ",") && j_ > 0 && e_->LetrasAsignadas[j_ - 1] == 'H') {
      int32_t q = j_ - 1;
      while (q >= 0 && (e_->LetrasAsignadas[q] == 'H' || e_->LetrasAsignadas[q] == 'A' ||
                        e_->LetrasAsignadas[q] == 'C')) {
        --q;
      }
      if (q > 0 && e_->LetrasAsignadas[q] == ',' && e_->LetrasAsignadas[q - 1] == 'H' &&
          l_.Frase(s, 0, 0)) {
        return false;
      }
    }
    if (Serie(s, 5) &&
        ((l_.Es(s, 'C') && l_.Texto(s, "so")) ||
         (l_.Es(s, 'C', 12) && (TerminaAcepcionEn(e_, s, e_->AcepcionEncontrada, "self", 4) ||
                                TerminaAcepcionEn(e_, s, e_->AcepcionEncontrada, "selves", 6))))) {
      primero = {'C', e_->AcepcionEncontrada};
    } else if (l_.Es(s, 'C') && l_.Texto(s, "not") && Serie(s, 5)) {
      l_.Es(s, 'C');
      primero = {'C', e_->AcepcionEncontrada};
    } else if (HayAuxiliarTrasAdverbioDeFrecuencia(c_, e_, e_->PalabraActual)) {
      return false;
    } else if (e_->IndicadorComplementoInfinitivo != 0 && e_->PosicionComplementoInfinitivo >= 0 &&
               Tiempo(d_, e_->AcepcionElegida[d_]) == 0 && l_.PrimerTexto(j_, "but")) {
      // "to work but ...": no pattern, but the first verb may still take another reading.
      reintentar_ = ReleerConTiempo(d_, false);
      return false;
    } else if (permitirThat_ != 0 && l_.Es(s, 'B', 2) && l_.Texto(s, "that") && Serie(s, 6)) {
      l_.Es(s, 'B', 2);
      primero = {'B', e_->AcepcionEncontrada};
    } else if (!Serie(j_, 6) || ListaDeNombres()) {
      return false;
    }
  }
  patron_ = {};
  int32_t n = 0;
  if (primero.letra != 0) {
    patron_.Letras[n] = primero.letra;
    patron_.Acepciones[n] = static_cast<uint8_t>(primero.sentido);
    ++n;
  }
  for (int32_t i = 0; i < serie_.Largo(); ++i) {
    // A pattern never grows past its items: one that would not fit is no coordination.
    if (n >= kMaxItemsCoordinados) {
      patron_ = {};
      return false;
    }
    patron_.Letras[n] = serie_.Letras[i];
    patron_.Acepciones[n] = serie_.Acepciones[i];
    ++n;
  }
  return n > 0;
}

// The rule asked again, without applying, from another joining position.
bool TCoordinacion::ConOtroJuncion(int32_t juncion) {
  uint8_t movido = 0;
  int32_t accion = 0;
  TPatronCoordinado patron;
  return TCoordinacion(c_, e_, movido, permitirThat_, patron, accion, 0, modoDeTiempo_, juncion, d_)
      .Aplicar();
}

// "bought apples and pears, and left": the words after the joining position are the next member
// of a list of nouns, not a second verb. True when the rule must stop.
bool TCoordinacion::ListaDeNombres() {
  if (j_ < 1 || e_->LetrasAsignadas[j_ - 1] != 'H') return false;
  const int32_t s = j_ + 1;
  const int32_t v = j_ + serie_.Largo();
  int32_t fin = -1;
  if (!l_.Frase(s, fin, 0, 0) || fin < s) return false;
  ExtenderSustantivosCompuestos(c_, e_, fin);
  const bool separador = l_.Es(fin + 1, ',') || l_.Es(fin + 1, 'B', 1);
  if (!separador) return false;
  const bool unaPalabra = serie_.Largo() == 1;
  const bool comaYFrase = l_.Es(j_, ',') && l_.Frase(fin + 2, 0, 0);
  if ((!unaPalabra && !comaYFrase) || ConOtroJuncion(fin + 1)) return false;
  if (unaPalabra && !l_.GrupoVerbal(v, 5)) return true;
  if (comaYFrase) {
    if (BuscarComaSinConjuncion(e_, j_ - 1, d_) >= 0) return true;
    if (e_->ValorComplementoVerbal != 0) return !(fin > s && l_.GrupoVerbal(v, 5));
  }
  return false;
}

// An adverb run read after the position (its first word is desde + 1) whose last word heads a
// verb group.
bool TCoordinacion::SerieConGrupoVerbal(int32_t desde) {
  TPatronCoordinado serie;
  int32_t posterior = 0;
  if (!ReconocerSerieDeAdverbios(c_, e_, desde, 3, 6, serie.Letras, serie.Acepciones, posterior)) {
    return false;
  }
  return l_.GrupoVerbal(desde + serie.Largo(), 5);
}

// Inside a clause that sits in the current one, after a comma: the second verb belongs to the
// clause that goes on after the next comma, not to this one.
bool TCoordinacion::ClausulaAparte() {
  if (e_->DentroDeSubordinada == 0 || e_->IndicadorThen != 0 || e_->NivelDeSujetoActual != 1 ||
      !l_.Es(j_, ',')) {
    return false;
  }
  const int32_t palabras = ContarPalabrasDeOracion(e_);
  int32_t coma = j_ + 1;
  while (coma < palabras && !l_.Es(coma, ',')) ++coma;
  const bool sinSeguir = coma >= palabras || !SerieConGrupoVerbal(coma);
  return sinSeguir && SerieConGrupoVerbal(v_ - 1);
}

// A subject at the second word opens a clause of its own, unless, inside a complement clause, a
// copulative conjunction joins it and the verb after that subject is singular.
bool TCoordinacion::ClausulaNueva() {
  int32_t verbo = -1;
  if (!l_.Sujeto(1, v_, verbo)) return false;
  int32_t largo = 0;
  return !(e_->IndicadorComplementoDeClausula != 0 && verbo >= 0 && l_.Serie(verbo - 1, 1, largo) &&
           l_.Es(j_, 'B', 1));
}

// At subject level 1 a second verb that wants what follows it (or wants nothing and finds
// something) belongs to the outer clause: its verb stands in for the first one. False when the
// rule must stop.
bool TCoordinacion::VerboDeFuera() {
  if (!primeraVuelta_ || e_->NivelDeSujetoActual != 1 || e_->DentroDeSubordinada != 0 ||
      permitirThat_ != 0) {
    return true;
  }
  const int32_t sub = ObtenerSubcategoriaAcepcion(e_, v_, sv_);
  if (sub == 255) return true;
  const bool complemento = HayComplementoDesde(c_, e_, v_ + 1);
  const bool fuera = sub > 7 ? (!complemento || PuedeSerCategoriaEnSubcategoriasComunes(c_, e_, v_, 'K'))
                             : complemento;
  if (!fuera) return true;
  const int32_t exterior = e_->PosicionVerboPrincipal;
  if (exterior < 0) return false;
  movido_ = 1;
  if (exterior < e_->VerboDeClausula) {
    dOriginal_ = d_;
    d_ = exterior;
  }
  return true;
}

// "was seen and heard": the second participle shares the auxiliary; a verb expression that runs
// from the auxiliary to it lends it its translation.
bool TCoordinacion::Pasiva() {
  const int32_t largo = BuscarExpresionVerbal(c_, e_, d_, v_);
  const int32_t extra = largo > 2 ? largo - 2 : 0;
  // A pattern never grows past its items: an expression too long for it is no coordination.
  if (patron_.Largo() + extra > kMaxItemsCoordinados) return false;
  PonerTiempoVerbalAcepcion(e_, v_, sv_, tiempo::kParticipio);
  copiar_ = false;
  if (largo < 2) {
    aplicar_ = false;
    soloAsociar_ = true;
    return true;
  }
  const int32_t k = BuscarEntradaDeSintagmaAnterior(e_, d_);
  if (k > 0) {
    const TExpresionCandidata& x = e_->ExpresionesCandidatas[k];
    PonerTraduccionAcepcion(e_, v_, sv_, x.TextoEspanol.Data != nullptr ? x.TextoEspanol.Data : "");
    CambiarCampoDeAcepcion(e_, v_, sv_, [n = x.NumeroTraduccion](TRegAcepcion& r) {
      r.NumeroTraduccion = n;
    });
    TPatronCoordinado serie;
    int32_t posterior = 0;
    const int32_t q = v_ + largo - 2;
    if (x.TipoDeConstruccion == 14 &&
        ReconocerSerieDeAdverbios(c_, e_, q, 2, 6, serie.Letras, serie.Acepciones, posterior)) {
      const int32_t fin = q + serie.Largo();
      if (EsVerboEnPresente(c_, e_, fin)) {
        if (aplicar_) {
          e_->LetraLexica[fin] = 'K';
          e_->AcepcionPreseleccionada[fin] = 250;
        }
        accion_ = 1;
      }
    }
  }
  if (aplicar_) {
    e_->LetraLexica[v_] = 'K';
    e_->AcepcionPreseleccionada[v_] = static_cast<uint8_t>(sv_);
  }
  int32_t n = patron_.Largo();
  for (int32_t b = 0; b < extra; ++b, ++n) {
    patron_.Letras[n] = ' ';
    patron_.Acepciones[n] = 0;
  }
  return true;
}

// After a verb that turns pronominal before an adjective ("got tired and bored"): true when
// decided here, false to go on with the tense agreement.
bool TCoordinacion::Atributo5(int32_t) {
  const bool gerundio = PuedeSerCategoria(c_, e_, v_, 'M', 0);
  const bool pronominal = Pronominal(v_);
  const bool lectura5 = PuedeSerCategoriaConSubtipo(c_, e_, v_, 5, 'K');
  if (soAlso_ < 0) return (gerundio || pronominal) && lectura5;
  if (gerundio && !lectura5) {
    if (aplicar_) PonerTiempoVerbalAcepcion(e_, v_, sv_, tiempo::kInfinitivo);
    copiar_ = false;
  } else if (pronominal && !lectura5 && aplicar_) {
    CambiarCampoDeAcepcion(e_, v_, sv_, [](TRegAcepcion& r) { r.OpcionDeBe = 2; });
  }
  return true;
}

// A preterite that may be a base form, or a present that may be a preterite ("read", "put"):
// the other reading of the word, taken when there is one. The first verb changes only while
// it is still open.
bool TCoordinacion::ReleerConTiempo(int32_t p, bool segundo) {
  bool& hecho = segundo ? releidoSegundo_ : releidoPrimero_;
  if (p < 0 || hecho) return false;
  hecho = true;
  if (!segundo && e_->LetrasAsignadas[p] != ' ' && e_->LetrasAsignadas[p] != 0) return false;
  const int32_t s = segundo ? sv_ : e_->AcepcionElegida[p];
  const int32_t t = Tiempo(p, s);
  bool hay = false;
  if (t == tiempo::kPreterito) {
    hay = PuedeSerCategoriaConTiempoComparado(c_, e_, p, 'K', tiempo::kInfinitivo, 0) ||
          PuedeSerCategoriaConTiempoComparado(c_, e_, p, 'K', tiempo::kPresente, 0);
  } else if (t < 2 || t == tiempo::kPresenteSubjuntivo) {
    hay = PuedeSerCategoriaConTiempoComparado(c_, e_, p, 'K', tiempo::kPreterito, 0);
  }
  if (!hay || e_->AcepcionEncontrada == s) return false;
  if (segundo) {
    sv_ = e_->AcepcionEncontrada;
    if (aplicar_) {
      e_->LetraLexica[p] = 'K';
      e_->AcepcionPreseleccionada[p] = static_cast<uint8_t>(sv_);
    }
  } else {
    CambiarAcepcionElegida(c_, e_, p, e_->AcepcionEncontrada, 0);
  }
  return true;
}

// Whether the second verb agrees with the first, and whether it copies its tense.
bool TCoordinacion::Decidir() {
  const int32_t sd = e_->AcepcionElegida[d_];
  const int32_t guardado = ObtenerTiempoVerbalGuardadoAcepcion(e_, d_, sd);
  const int32_t actual = Tiempo(d_, sd);
  int32_t i = actual;
  if (guardado == tiempo::kGerundio) {
    i = tiempo::kGerundio;
  } else if (guardado > 1) {
    i = actual;
  } else if (actual == tiempo::kGerundio) {
    i = 0;
  }
  const int32_t w = Tiempo(v_, sv_);
  const int32_t pd = PersonaGuardada(d_, sd);
  const int32_t pv = PersonaGuardada(v_, sv_);
  const bool construccion = TieneCodigoDeConstruccionAcepcion(e_, d_, sd);
  const bool esBe = l_.PrimerTexto(d_, "be");

  // A participle after "when", "if" or "while" (*he will come when called*).
  const bool subordinante = l_.PrimerTexto(j_, "when") || l_.PrimerTexto(j_, "if") ||
                            l_.PrimerTexto(j_, "while") ||
                            ObtenerCodigoDeConstruccionAcepcion(e_, d_, sd) == 7;
  if (subordinante && (w == tiempo::kPreterito || w == tiempo::kParticipio)) {
    if (esBe && i == tiempo::kImperfecto) i = tiempo::kPreterito;
    if (i != 0 && i != tiempo::kGerundio) {
      int32_t t = i;
      if (i == 4 || i == 5 || i == 13 || i == 14) {
        if (l_.PrimerTexto(j_, "if")) {
          t = i < 10 ? tiempo::kPresente : 10;
        } else {
          t = i + 2;
        }
      }
      PonerCodigoDeConstruccionAcepcion(e_, v_, sv_, 7);
      PonerTiempoVerbalAcepcion(e_, v_, sv_, static_cast<uint8_t>(t));
    }
    e_->PosicionParticipioCoordinado = v_;
    copiar_ = false;
    // Only the person, number and gender follow; the participle keeps its own roles and readings.
    soloEnlazar_ = true;
    return true;
  }
  // After "than" a plain base form is the bare infinitive of *rather than go*:
  // it shares the subject but shows no person, so it agrees with any first verb.
  if ((l_.PrimerTexto(j_, "than") || l_.PrimerTexto(j_, "rather than")) &&
      EsAcepcionVerboEnPresenteGuardado(e_, v_, sv_)) {
    copiar_ = false;
    return true;
  }

  if (esBe && EsParticipioTrasAdverbios(c_, e_, d_ + 1) && !HayComplementoDesde(c_, e_, v_ + 1) &&
      PuedeSerCategoria(c_, e_, v_, 'L', 0)) {
    // A preterite spelt like the participle reads as one too: the participle's own sense wins.
    sv_ = e_->AcepcionEncontrada;
    if (PuedeSerCategoriaConTiempoComparado(c_, e_, v_, 'L', tiempo::kParticipio, 0)) {
      sv_ = e_->AcepcionEncontrada;
    }
    return Pasiva();
  }
  if (e_->ValorComplementoVerbal != 0 && !l_.Es(v_ + 1, ',') && !l_.Es(v_ + 1, 'B', 1)) {
    uint8_t igual = 0;
    if (!PrefiereLecturaVerbal(c_, e_, 3, igual, v_)) return false;
  }
  if (i == tiempo::kImperativo && w < 2 && !EsPalabraVerbal(e_, v_)) return false;
  if (e_->IndicadorThen2 != 0 && pv != 3 && e_->PosicionDeThen >= 0 &&
      e_->PosicionDeThen < e_->PalabraActual && w < 2 && !l_.Es(j_, 'B', 1)) {
    return false;
  }
  if (modoDeTiempo_ != 0 && w == tiempo::kPreterito && i >= 10 && i <= 20) i = tiempo::kPreterito;
  if (Pronominal(d_) && LeerCampoDeAcepcion<int32_t>(e_, d_, sd, 0, [](const TRegAcepcion& r) {
        return r.AtributoTraduccion2;
      }) == 5 && Atributo5(i)) {
    return true;
  }

  auto en = [](int32_t x, std::initializer_list<int32_t> lista) {
    for (const int32_t y : lista) {
      if (x == y) return true;
    }
    return false;
  };
  // Tense agreement: copy the first verb's tense, keep the second's, or refuse.
  if ((w == 1 || w == 6) && pv == 3) {
    if (pd == 3 && (i == 1 || i == 6)) return true;
    return false;
  }
  if ((i == 1 && (w == 4 || w == 5)) ||
      (w == tiempo::kPreterito && TieneCodigoDeConstruccionAcepcion(e_, v_, sv_))) {
    copiar_ = false;
    return true;
  }
  if ((i == 1 || i == 6) && pd == 3 && !(Pronominal(d_) && w == tiempo::kGerundio) && !construccion) {
    return false;
  }
  if (i == w) return true;
  if (((i >= 1 && i <= 3) || i == 10) && w >= 1 && w <= 5 && esBe &&
      EsParticipioTrasAdverbios(c_, e_, d_ + 1)) {
    copiar_ = false;
    return true;
  }
  if ((en(i, {2, 3}) && en(w, {2, 3, 4, 5, 10, 11, 13, 14})) ||
      (en(i, {4, 5, 13, 14}) && en(w, {4, 5, 13, 14}))) {
    copiar_ = false;
    return true;
  }
  if (en(i, {2, 3})) {
    if (PuedeSerCategoriaConTiempoComparado(c_, e_, v_, 'K', tiempo::kPreterito, 0) ||
        PuedeSerCategoriaConTiempoComparado(c_, e_, v_, 'K', tiempo::kImperfecto, 0)) {
      sv_ = e_->AcepcionEncontrada;
      if (aplicar_) {
        e_->LetraLexica[v_] = 'K';
        e_->AcepcionPreseleccionada[v_] = static_cast<uint8_t>(sv_);
      }
      return true;
    }
    if (EsLecturaSoloVerbal(c_, e_, v_, ObtenerPersonaAcepcion(e_, d_, sd) == 3 ? 1 : 2)) {
      copiar_ = false;
      return true;
    }
    if (!(Pronominal(d_) && w == tiempo::kGerundio)) return false;
  }
  if (Pronominal(d_)) {
    // "got up and going": the gerund after a pronominal verb.
    if (w != tiempo::kGerundio) return false;
    const int32_t opcionBe = LeerCampoDeAcepcion<int32_t>(
        e_, d_, sd, 255, [](const TRegAcepcion& r) { return r.OpcionDeBe; });
    copiar_ = false;
    if (opcionBe == 255 || opcionBe == 1) {
      if (aplicar_) {
        PonerTiempoVerbalAcepcion(e_, v_, sv_, tiempo::kInfinitivo);
        if (ObtenerCodigoDeConstruccionAcepcion(e_, d_, sd) != 200) {
          CambiarCampoDeAcepcion(e_, d_, sd, [](TRegAcepcion& r) { r.OpcionDeBe = 1; });
        }
      }
      soloEnlazar_ = true;
      return true;
    }
    copiar_ = i < 10;
    soloEnlazar_ = !copiar_;
    return true;
  }
  if (i < 10) {
    if ((w > 1 && w != 6) || (i == 0 && !EsVerboEnPresente(c_, e_, v_))) return false;
    return true;
  }
  if (i <= 20 && PuedeSerCategoriaConTiempoComparado(c_, e_, v_, 'A', tiempo::kParticipio, 0) &&
      l_.Es(v_, 'K')) {
    sv_ = e_->AcepcionEncontrada;
    return true;
  }
  if (EsLecturaSoloVerbal(c_, e_, v_, ObtenerPersonaAcepcion(e_, d_, sd) == 3 ? 1 : 2)) {
    copiar_ = false;
    return true;
  }
  return false;
}

// The second verb takes the first one's roles, tense and pronominal flag.
void TCoordinacion::Concordar() {
  const int32_t sd = e_->AcepcionElegida[d_];
  e_->FuncionDePalabra[v_] = e_->FuncionDePalabra[d_];
  e_->FuncionDePalabra2[v_] = e_->FuncionDePalabra2[d_];
  const int32_t i = Tiempo(d_, sd);
  const int32_t w = Tiempo(v_, sv_);
  const int32_t opcionBe = LeerCampoDeAcepcion<int32_t>(e_, d_, sd, 255,
                                                        [](const TRegAcepcion& r) { return r.OpcionDeBe; });
  if (opcionBe == 2 && w == tiempo::kGerundio) {
    PonerTiempoVerbalAcepcion(e_, v_, sv_, tiempo::kInfinitivo);
  } else if (copiar_) {
    PonerTiempoVerbalAcepcion(e_, v_, sv_, static_cast<uint8_t>(i));
  }
  CambiarCampoDeAcepcion(e_, v_, sv_, [p = Pronominal(d_)](TRegAcepcion& r) {
    r.Pronominal = p ? 1 : r.Pronominal;
  });
  if (i == tiempo::kImperativo) PonerModoImperativoPrimeraAcepcion(e_, v_, 1);
  if (i == tiempo::kGerundio && w == tiempo::kGerundio && EsGerundioPendiente(e_, d_)) {
    AgregarGerundioPendiente(e_, v_);
  }
  Asociar();
}

// Person, number and gender; with apply the link to the first verb, which it replaces as the
// clause verb.
void TCoordinacion::Enlazar() {
  const int32_t sd = e_->AcepcionElegida[d_];
  ConcordarPersona();
  e_->IndicadorAdjetivoSustantivado = 0;
  e_->IndicadorAdjetivoSustantivado3 = 0;
  if (!aplicar_) return;
  PonerEnlacePrimeraAcepcion(e_, v_, d_);
  e_->VerboDeClausula = v_;
  ConcordarPersona();
  // The clause verb now carries its person: the verb resolution that follows the commit reads it
  // from the verb, not from the subject slot the first verb already emptied.
  e_->PersonaDelVerbo = 1;
  RegistrarVerboCopulativo(e_);
  const int32_t tipo = ObtenerTipoDeSujetoAcepcion(e_, d_, sd);
  PonerTipoDeSujetoAcepcion(e_, v_, sv_, tipo);
  e_->RanurasDeSujeto.TipoDeSujeto[e_->NivelDeSujetoActual] = static_cast<uint8_t>(tipo);
}

void TCoordinacion::Asociar() {
  const int32_t sd = e_->AcepcionElegida[d_];
  PonerPalabraAsociadaAcepcion(e_, v_, sv_, ObtenerPalabraAsociadaAcepcion(e_, d_, sd));
  if (!TieneCodigoDeConstruccionAcepcion(e_, v_, sv_)) {
    PonerCodigoDeConstruccionAcepcion(e_, v_, sv_, ObtenerCodigoDeConstruccionAcepcion(e_, d_, sd));
  }
}

void TCoordinacion::ConcordarPersona() {
  const int32_t sd = e_->AcepcionElegida[d_];
  PonerPersonaAcepcion(e_, v_, sv_, static_cast<uint8_t>(ObtenerPersonaAcepcion(e_, d_, sd)));
  PonerNumeroAcepcion(e_, v_, sv_, ObtenerNumeroAcepcion(e_, d_, sd));
  PonerGeneroAcepcion(e_, v_, sv_, ObtenerGeneroAcepcion(e_, d_, sd));
}

bool TCoordinacion::Aplicar() {
  movido_ = 0;
  accion_ = 0;
  const int32_t palabras = ContarPalabrasDeOracion(e_);
  const bool aplicar = aplicar_;
  // At most one restart: the first verb's other reading is taken once.
  for (;;) {
    patron_ = {};
    if (d_ < 0 || d_ >= palabras || j_ < 0 || j_ >= palabras) return false;
    reintentar_ = false;
    copiar_ = true;
    imperativoUnido_ = false;
    soloAsociar_ = false;
    soloEnlazar_ = false;
    soAlso_ = -1;
    letraSoAlso_ = 0;
    aplicar_ = aplicar;
    const bool hecho = Intentar();
    if (hecho || !reintentar_) return hecho;
    primeraVuelta_ = false;
    if (dOriginal_ >= 0) d_ = dOriginal_;
    dOriginal_ = -1;
  }
}

bool TCoordinacion::Intentar() {
  const int32_t palabras = ContarPalabrasDeOracion(e_);
  if (l_.Es(j_, ',') && l_.Es(j_ + 1, 'G')) return false;
  if (!ArmarPatron()) return false;
  const int32_t n = patron_.Largo();
  v_ = j_ + n;
  sv_ = patron_.Acepciones[n - 1];
  if (v_ >= palabras) {
    DevolverSoAlso();
    patron_ = {};
    return false;
  }
  const bool imperativo = PuedeSerImperativo(c_, e_, v_);
  if (imperativo) {
    const int32_t modo = ObtenerModoImperativoPrimeraAcepcion(e_, v_);
    if (modo == 255) PonerOpcionImperativoPrimeraAcepcion(e_, v_, 1);
    if (modo == 1 || modo == 3) {
      accion_ = 2;
      DevolverSoAlso();
      patron_ = {};
      return false;
    }
    imperativoUnido_ = !l_.Es(j_, 'B', 1);
  }
  if (ClausulaAparte() || !VerboDeFuera()) {
    DevolverSoAlso();
    patron_ = {};
    return false;
  }
  // A clause of its own, or "please".
  bool falla = v_ == e_->VerboDeRelativo;
  if (!falla && e_->NivelDeSujetoActual == 0) falla = ClausulaNueva();
  if (!falla && imperativo && (l_.PrimerTexto(v_, "please") || l_.PrimerTexto(v_, "if you please"))) {
    falla = true;
  }
  bool acuerdo = !falla && Decidir();
  // The second verb's other tense reading gets one more decision; then the first verb's
  // (a restart).
  if (!falla && !acuerdo && ReleerConTiempo(v_, true)) acuerdo = Decidir();
  if (!falla && !acuerdo) reintentar_ = ReleerConTiempo(dOriginal_ >= 0 ? dOriginal_ : d_, false);
  bool hecho = !falla && acuerdo;
  if (hecho && !soloEnlazar_) hecho = AntesDeEnlazar(imperativo);
  if (!hecho) {
    if (imperativo && imperativoUnido_ && e_->NivelDeSujetoActual != 1 &&
        (e_->ClausulaEsperada == 0 || e_->ValorComplementoVerbal == 0)) {
      accion_ = 2;
      e_->ConsecuenteIniciado = 1;
    }
    DevolverSoAlso();
    patron_ = {};
  }
  // Waiting for a clause after a verb that expects a complement, a second word that cannot be a
  // noun is taken as a possible imperative whatever the result.
  if (imperativo && imperativoUnido_ && e_->ClausulaEsperada != 0 &&
      e_->ValorComplementoVerbal != 0 && (!l_.Es(v_, 'H') || !l_.Es(v_ + 1, 'H'))) {
    if (e_->NivelDeSujetoActual != 1) accion_ = 2;
    e_->ConsecuenteIniciado = 1;
  }
  if (!hecho || (!aplicar_ && !soloEnlazar_ && !soloAsociar_)) return hecho;
  Enlazar();
  if (!aplicar_) return true;
  if (movido_ != 0 && d_ == e_->PosicionVerboPrincipal && e_->NivelDeSujetoActual == 1) {
    e_->NivelDeSujetoActual = 0;
    e_->TipoDeClausula = 3;
  }
  // "neither ... not": "ni", and no conjunction before it.
  if (e_->PosicionEitherNeither >= 0 && l_.PrimerTexto(e_->PosicionEitherNeither, "neither")) {
    for (int32_t k = 0; k < n; ++k) {
      const int32_t q = j_ + 1 + k;
      if (patron_.Letras[k] == 'C' && l_.PrimerTexto(q, "not")) {
        PonerTraduccionAcepcion(e_, q, patron_.Acepciones[k], "ni");
        break;
      }
    }
    const int32_t antes = e_->PalabraActual - 1;
    if (antes >= 0 && e_->LetrasAsignadas[antes] == 'B' &&
        ObtenerSubcategoriaAcepcion(e_, antes, e_->AcepcionElegida[antes]) == 1) {
      PonerTraduccionAcepcion(e_, antes, e_->AcepcionElegida[antes], " ");
    }
  }
  return true;
}

// The checks between the agreement decision and the link; with apply the second verb takes the
// first one's roles and tense. False when the pair is no coordination after all.
bool TCoordinacion::AntesDeEnlazar(bool imperativo) {
  if (imperativoUnido_ && soAlso_ == j_ + 1) return false;
  // "... and buy apples": a word after a verb that waits for its object reads as that object.
  if (imperativo && e_->ClausulaEsperada != 0 && e_->ValorComplementoVerbal != 0 && l_.Es(v_, 'H') &&
      l_.Es(v_ + 1, 'H') && !l_.Es(v_ + 1, 'C') &&
      EsObjetoNominalDelVerbo(c_, e_, d_, aplicar_ ? 1 : 0, l_.Es(j_, ',') ? 1 : 0, v_)) {
    return false;
  }
  if (soloAsociar_) {
    Asociar();
    return true;
  }
  if (aplicar_) Concordar();
  return true;
}

}  // namespace

bool AplicarReglasAlsoSelfPlease(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 uint8_t& movido, uint8_t permitirThat, TPatronCoordinado& patron,
                                 int32_t& accion, uint8_t aplicar, uint8_t modoDeTiempo,
                                 int32_t juncion, int32_t primero) {
  return TCoordinacion(contexto, estado, movido, permitirThat, patron, accion, aplicar,
                       modoDeTiempo, juncion, primero)
      .Aplicar();
}

int32_t HayOpcionImperativoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra) {
  return LeerCampoDeAcepcion<int32_t>(estado, palabra, 0, 0,
                                      [](const TRegAcepcion& r) { return r.OpcionImperativo; });
}

void PonerOpcionImperativoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t valor) {
  CambiarCampoDeAcepcion(estado, palabra, 0, [valor](TRegAcepcion& r) {
    r.OpcionImperativo = static_cast<uint8_t>(valor);
  });
}

int32_t ObtenerModoImperativoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra) {
  return LeerCampoDeAcepcion<int32_t>(estado, palabra, 0, 255,
                                      [](const TRegAcepcion& r) { return r.ModoImperativo; });
}

void PonerModoImperativoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t tipo) {
  CambiarCampoDeAcepcion(estado, palabra, 0, [tipo](TRegAcepcion& r) {
    r.ModoImperativo = static_cast<uint8_t>(tipo);
    if (tipo == 2 || tipo == 3) r.OpcionImperativo = 1;
  });
}

bool EsParticipioTrasAdverbios(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t posicion) {
  const int32_t palabras = ContarPalabrasDeOracion(estado);
  int32_t p = posicion < 0 ? 0 : posicion;
  while (p < palabras && estado->LetrasAsignadas[p] == 'C') ++p;
  if (p >= palabras) return false;
  if (estado->LetrasAsignadas[p] == 'A') {
    return PuedeSerCategoriaConTiempoComparado(contexto, estado, p, 'A', tiempo::kParticipio, 0);
  }
  return estado->LetrasAsignadas[p] == 'K' && PuedeSerCategoria(contexto, estado, p, 'L', 0);
}

bool EsObjetoNominalDelVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t verbo,
                             uint8_t registrar, uint8_t trasComa, int32_t palabra) {
  TRegGlobalIng* e = estado;
  if (verbo < 0) return false;
  if (ObtenerSubcategoriaAcepcion(e, verbo, e->AcepcionElegida[verbo]) >= 8) return false;
  const int32_t tipo = ObtenerTipoSemanticoDePalabra(contexto, e, palabra + 1);
  if (!AcepcionAdmiteTipoDeSujeto(e, verbo, 1, tipo)) return false;
  if (!PuedeSerCategoriaEnSubcategoriasComunes(contexto, e, palabra, 'K')) return true;
  uint8_t igual = 0;
  if (PuedeSerCategoria(contexto, e, palabra, 'K', 6) ||
      PuedeSerCategoria(contexto, e, palabra, 'K', 7) ||
      PrefiereLecturaVerbal(contexto, e, 0, igual, palabra)) {
    return false;
  }
  const int32_t largo = BuscarExpresionVerbal(contexto, e, palabra, palabra + 1);
  if (largo > 1) {
    if (registrar != 0) e->LongitudDeExpresionVerbal = largo;
    return false;
  }
  if (!AcepcionAdmiteTipoDeSujeto(e, palabra, 1, tipo) || trasComa == 0) return true;
  const int32_t palabras = ContarPalabrasDeOracion(e);
  for (int32_t q = palabra + 1; q < palabras; ++q) {
    if (PuedeSerCategoria(contexto, e, q, 'N', 0)) return false;
    if (PuedeSerCategoria(contexto, e, q, 'B', 1) || PuedeSerCategoria(contexto, e, q, ',', 0)) {
      return true;
    }
  }
  return false;
}

int32_t BuscarComaSinConjuncion(TRegGlobalIng* estado, int32_t inicio, int32_t fin) {
  if (inicio < fin) return -1;
  for (int32_t q = inicio; q >= fin && q >= 0; --q) {
    const char letra = estado->LetrasAsignadas[q];
    if (letra == ',') return q;
    if (letra == 'B' && ObtenerSubcategoriaAcepcion(estado, q, estado->AcepcionElegida[q]) == 1) {
      return -1;
    }
  }
  return -1;
}

bool EsLecturaSoloVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                         int32_t numero) {
  char letras[kMaxLetrasDePatronDeSondeo + 1] = {};
  uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};
  int32_t posterior = 0;
  if (!ReconocerSerieDeAdverbios(contexto, estado, posicion - 1, numero, 6, letras, sentidos,
                                 posterior) ||
      estado->ValorAdverbiosYParticipio != 1) {
    return false;
  }
  for (const char letra : {'H', 'A', 'B', 'C', 'D', 'F', 'G'}) {
    if (PuedeSerCategoria(contexto, estado, posicion, letra, 0)) return false;
  }
  return true;
}

}  // namespace parlino
