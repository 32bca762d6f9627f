#include "qtxpro/engine/english_spanish/phrases/SubjectClose.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "qtxpro/engine/core/CharacterTests.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/PredicateAgreement.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseForSubject.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestInRange.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/NounCommitRules.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/parse/VerbRules.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/NounPhraseRuleTree.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {
namespace {

constexpr int32_t kClaseCualquiera = 7;
constexpr int32_t kRanuraDePrimerSujeto = 6;
constexpr int32_t kRanuraDeSegundoSujeto = 7;

int32_t Elegida(TRegGlobalIng* e, int32_t w) { return e->AcepcionElegida[w]; }

bool EnTabla(const TRegGlobalIng* e, int32_t nivel) {
  return nivel >= e->RanurasDeSujeto.PersonaDeSujeto.Primero() &&
         nivel <= e->RanurasDeSujeto.PersonaDeSujeto.Ultimo();
}

// The agreement slots of the current subject level take the open values;
// written only while the level lies inside the table.
void AbrirConcordanciaDelNivel(TRegGlobalIng* e, int32_t n) {
  if (!EnTabla(e, n)) return;
  TRanurasDeSujeto& r = e->RanurasDeSujeto;
  r.RasgoVerbalDeSujeto[n] = 3;
  r.PersonaDeSujeto[n] = 3;
  r.GeneroDeSujeto[n] = 1;
  r.RasgoVerbalDeSujetoAlterno[n] = 3;
  r.PersonaDeSujetoAlterna[n] = 3;
  r.GeneroDeSujetoAlterno[n] = 1;
}

// The number a person class asks for: 1 singular, 2 plural, 0 either.
int32_t NumeroDeClase(int32_t clase) {
  if (clase == kClaseCualquiera || clase <= 0) return 0;
  if (clase == 4) return 2;
  return clase <= 3 ? 1 : 2;
}

bool EmpiezaConMayuscula(TRegGlobalIng* e, int32_t w) {
  TTira token;
  return ObtenerTextoDeTokenPalabra(e, w, token) && EsMayuscula(TextoDe(token)[0]);
}

// k stands apart from the word before it: capitalised differently, or of
// another proper-name kind; such a word is a head of its own even after a
// hyphen or a bracket.
bool DistintoDelAnterior(TRegGlobalIng* e, int32_t k) {
  if (k <= 0) return false;
  return EmpiezaConMayuscula(e, k) != EmpiezaConMayuscula(e, k - 1) ||
         RangoDeNombrePropio(e, k, Elegida(e, k)) != RangoDeNombrePropio(e, k - 1, Elegida(e, k - 1));
}

// The word before the first slot's start counts the one-word phrase: an
// adjective of subcategory 11 or 10 other than "one", or an undetermined
// adjective before a noun of a subcategory above 4.
bool CuentaAntesDeRanura(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t s6, int32_t fin) {
  if (s6 < 1 || s6 > kUltimaPalabra) return false;
  const int32_t a = s6 - 1;
  for (uint8_t sub : {uint8_t{11}, uint8_t{10}}) {
    if (PuedeSerCategoria(c, e, a, 'A', sub) && !EsTextoInglesAcepcion(e, a, e->AcepcionEncontrada, "one")) {
      return true;
    }
  }
  return PuedeSerCategoria(c, e, a, 'A', 5) && PuedeSerCategoria(c, e, fin, 'H', 0) &&
         ObtenerSubcategoriaAcepcion(e, fin, e->AcepcionEncontrada) > 4;
}

// The word before k closes a bracket k is outside of.
bool TrasCorchete(TRegGlobalIng* e, int32_t k) {
  return k > 0 && ObtenerMarcaEncierroAcepcion(e, k - 1, Elegida(e, k - 1)) == 1 &&
         ObtenerMarcaEncierroAcepcion(e, k, Elegida(e, k)) != 1;
}

// The word can be a participle read as an adjective whose verb reading does
// not rank before that adjective reading.
bool ParticipioAdjetivoSinVerboDelante(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t w) {
  if (w < 0 || w > kUltimaPalabra || !PuedeSerCategoriaConTiempoComparado(c, e, w, 'A', tiempo::kParticipio, 0)) {
    return false;
  }
  const int32_t adjetivo = ObtenerRangoAcepcion(e, w, e->AcepcionEncontrada);
  // The participle's own verb reading counts as well as a finite one.
  for (const bool participio : {false, true}) {
    const bool verbo = participio ? PuedeSerCategoriaConTiempoComparado(c, e, w, 'K', tiempo::kParticipio, 0)
                                  : PuedeSerCategoria(c, e, w, 'K', 0);
    if (verbo && ObtenerRangoAcepcion(e, w, e->AcepcionEncontrada) < adjetivo) return false;
  }
  return true;
}

// The adjective reading of the word does not rank before its verb reading.
bool AdjetivoNoPrecedeAlVerbo(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t w) {
  if (!PuedeSerCategoria(c, e, w, 'A', 0)) return true;
  const int32_t adjetivo = ObtenerRangoAcepcion(e, w, e->AcepcionEncontrada);
  if (!PuedeSerCategoria(c, e, w, 'K', 0)) return false;
  return adjetivo >= ObtenerRangoAcepcion(e, w, e->AcepcionEncontrada);
}

// After the phrase, adverbs and a verb of the number, or a complement and
// what follows it, must leave a verb group for the phrase to close on; a
// participle object verb whose complement ends on a participle needs a verb
// reading there. The phrase's last word anchors both searches: from its first
// word neither could step over the phrase's own nouns.
bool HayVerboTrasLaFrase(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t fin, int32_t numero) {
  char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
  uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
  int32_t posterior = 0;
  int32_t v = -1;
  if (ReconocerSerieDeAdverbios(c, e, fin, numero, kMaxLetrasDePatronDeSondeo, patron, acepciones, posterior)) {
    v = fin + static_cast<int32_t>(std::strlen(patron));
  } else {
    int32_t p = fin + 1;
    if (BuscarFinDeComplemento(c, e, false, p, static_cast<uint8_t>(numero), 0)) v = p;
  }
  if (v < 0 || v > kUltimaPalabra) return false;
  if (!ReconocerGrupoVerbal(c, e, -1, v, 3, 0) && !ReconocerGrupoVerbal(c, e, -1, v, 4, 0)) return false;
  const int32_t finDelParticipio = e->FinDeParticipio;
  if (e->VerboParticipio >= 0 && finDelParticipio >= 0 && finDelParticipio <= kUltimaPalabra &&
      PuedeSerCategoriaConTiempoComparado(c, e, finDelParticipio, 'K', tiempo::kParticipio, 0) &&
      !PuedeSerCategoria(c, e, v, 'K', 0)) {
    return false;
  }
  return true;
}

}  // namespace

void TomarValoresDelNucleo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t nucleo,
                           int32_t acepcion) {
  TRegGlobalIng* e = estado;
  e->NumeroPendiente = ObtenerNumeroAcepcion(e, nucleo, acepcion);
  e->NumeroConcordantePendiente = ObtenerNumeroConcordanciaAcepcion(e, nucleo, acepcion);
  e->GeneroPendiente = ObtenerGeneroAcepcion(e, nucleo, acepcion);
  AjustarSustantivoPartitivo(contexto, e, nucleo, acepcion, 1);
  if (AdmiteLecturaAnteTimes(contexto, e, nucleo, 'H')) {
    DeterminarPersonaYNumeroDelSujeto(contexto, e, e->NivelDeSujetoActual, e->NumeroConcordantePendiente,
                                      static_cast<uint8_t>(e->GeneroPendiente), e->NumeroPendiente,
                                      nucleo, acepcion, -1, 0);
  }
}

int32_t ClaseDePersonaDelVerbo(TRegGlobalIng* e, int32_t v, int32_t acepcion) {
  if (e->NumeroDeSujeto == 3) return kClaseCualquiera;
  if (v < 0 || v > kUltimaPalabra) return kClaseCualquiera;
  const int32_t j = acepcion >= 0 ? acepcion : Elegida(e, v);
  const int32_t t = ObtenerTiempoVerbalAcepcion(e, v, j);
  if (t > 1 && t != 10) {
    if (EsTokenFormaDeBe(e, v, 2)) return 4;
    if (EsTextoDeTokenPalabra(e, v, "was")) return 3;
    return e->NumeroRequerido != 0 ? e->NumeroRequerido + 2 : kClaseCualquiera;
  }
  const int32_t persona = ObtenerPersonaAcepcion(e, v, j);
  return persona >= 1 && persona <= 6 ? persona : kClaseCualquiera;
}

int32_t CalcularNumeroDeFrase(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t desplazamiento) {
  TRegGlobalIng* e = estado;
  if (e->PosicionVerbalDeFrase >= 0 && e->PalabraActual + desplazamiento < e->PosicionVerbalDeFrase) {
    return 1;
  }
  if (e->NumeroDeSujeto != 0) {
    e->NumeroDeFraseCalculado = e->NumeroDeSujeto;
    return 0;
  }
  const int32_t fin = e->FinDeFraseNominal;
  const int32_t inicio = fin - e->LongitudDeFraseNominal + 1;
  int32_t numero = e->NumeroDeFrase;
  if (numero == 0 && inicio >= 0 && PuedeSerCategoria(contexto, e, inicio, 'H', 0)) {
    numero = ObtenerNumeroConcordanciaAcepcion(e, inicio, e->AcepcionEncontrada);
  }
  if (e->LongitudDeFraseNominal > 2) {
    for (int32_t k = inicio + 1; k < fin; ++k) {
      if (PuedeSerCategoria(contexto, e, k, 'H', 0) &&
          ObtenerNumeroConcordanciaAcepcion(e, k, e->AcepcionEncontrada) != numero) {
        numero = 3;
        break;
      }
    }
  }
  e->NumeroDeFraseCalculado = numero;
  return 0;
}

int32_t NumeroDeFraseConcuerdaConVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                       int32_t limiteDeNucleo, uint8_t orden, int32_t clase) {
  TRegGlobalIng* e = estado;
  const int32_t v = e->VerboDeClausula;
  if (limiteDeNucleo >= 0 || e->ComplementoDeNombre >= 0 || orden != 0 || e->SujetoPendiente != 0 ||
      v < 0 || !PuedeSerCategoriaConTiempoComparado(contexto, e, v, 'A', 20, 0)) {
    return 0;
  }
  int32_t numero = e->NumeroDeSujeto;
  const int32_t fin = e->FinDeFraseNominal;
  if (numero == 0 && fin >= 0) numero = ObtenerNumeroConcordanciaAcepcion(e, fin, Elegida(e, fin));
  e->NumeroDeFrase = numero;
  return (numero == 1 && clase == 3) || clase == kClaseCualquiera || (numero != 1 && clase != 3) ? 1 : 0;
}

int32_t DejarConcordanciaAbierta(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t& nucleo) {
  TRegGlobalIng* e = estado;
  if (e->LongitudDeCoordinacion <= 0) {
    return nucleo < 0 || nucleo < e->InicioDeTramoPendiente ? 2 : 0;
  }
  e->MarcaDeReapertura = 0;
  if (e->InicioDeTramoPendiente < 0 && nucleo >= 0) {
    e->InicioDeTramoPendiente = nucleo;
    e->PrimeraDeTramoPendiente = e->PalabraActual;
    e->UltimaDeTramoPendiente = e->FinExtraPendiente;
  }
  if (nucleo < 0) {
    RestaurarPuntoDeControl(contexto, e, 1);
    e->ReinicioDeClausula = 1;
    e->SalidaDelVerbo = -1;
    const int32_t n = e->NivelDeSujetoActual;
    if (EnTabla(e, n)) {
      const TRanurasDeSujeto& r = e->RanurasDeSujeto;
      e->ConcordanciaDeReserva = {r.RasgoVerbalDeSujeto[n],         r.PersonaDeSujeto[n],
                                  r.GeneroDeSujeto[n],              r.RasgoVerbalDeSujetoAlterno[n],
                                  r.PersonaDeSujetoAlterna[n], r.GeneroDeSujetoAlterno[n]};
    }
    // Opening the subject level starts its agreement afresh; the level left
    // open keeps the open values.
    AbrirNivelDeSujeto(contexto, e);
    AbrirConcordanciaDelNivel(e, n);
    e->NumeroDeSujeto = 1;
    e->ModoDeClausulaActivo = 0;
    e->ModoDeClausulaDeNivel = 0;
    return 1;
  }
  e->MarcaDeReinicioDeConcordancia = 1;
  AbrirConcordanciaDelNivel(e, e->NivelDeSujetoActual);
  return 0;
}

int32_t ConfirmarSujetoNominal(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t& fin,
                               uint8_t persona, int32_t ranura, uint8_t retroceder) {
  TRegGlobalIng* e = estado;
  if (ranura < e->InicioDeRanuraDeSujeto.Primero() || ranura > e->InicioDeRanuraDeSujeto.Ultimo()) {
    return 2;
  }
  // A slot no rule recorded starts at the phrase's first word.
  int32_t d = e->InicioDeRanuraDeSujeto[ranura];
  if (d < 0) d = std::max(0, e->FinDeFraseNominal - e->LongitudDeFraseNominal + 1);
  const int32_t nivel = e->NivelDeRanuraDeSujeto[ranura];
  if (nivel > 0 && nivel <= e->ProfundidadDeClausula &&
      e->NivelesDeClausula[nivel].InicioDeClausula < d && e->NivelesDeClausula[nivel].MarcoDeClausula.Tipo == 1) {
    return 2;
  }
  for (int32_t k = std::max(d, 0); k <= fin && k <= kUltimaPalabra; ++k) {
    if (!PuedeSerCategoria(contexto, e, k, 'H', 0) && !EsTextoInglesAcepcion(e, k, 0, "'s")) return 2;
  }
  RestaurarPuntoDeControl(contexto, e, ranura);
  const int32_t finDeFrase = e->FinDeFraseNominal;
  if (finDeFrase > e->PalabraActual && EsPalabraIndeterminada(e, finDeFrase, 'H')) {
    e->LetraLexica[finDeFrase] = 'H';
    e->AcepcionPreseleccionada[finDeFrase] = kAcepcionPendiente;
  }
  const int32_t v = e->VerboDeClausula;
  if (ranura == 1 && persona != 255 && v >= 0) PonerPersonaAcepcion(e, v, Elegida(e, v), persona);
  e->ReinicioDeClausula = 1;
  e->SalidaDelVerbo = -1;
  e->ComplementoPendiente = 0;
  if (retroceder != 0 && e->PalabraActual > 0 && v >= 0 && v < e->PalabraActual - 1) {
    fin = e->PalabraActual - 1;
    --e->PalabraActual;
    e->LetrasAsignadas[e->PalabraActual] = '\0';
  }
  if (e->InicioDeTramoPendiente < 0) {
    if (e->FinExtraPendiente >= 0 && e->FinExtraPendiente < fin) fin = e->PalabraActual;
    e->InicioDeTramoPendiente = fin;
    e->PrimeraDeTramoPendiente = e->PalabraActual;
    e->UltimaDeTramoPendiente = e->FinExtraPendiente;
  }
  if (e->MarcaDeReapertura == 0) e->BanderaDeSerie = 1;
  // Each pass commits the current word, so the walk ends at `fin`.
  while (e->PalabraActual <= fin && e->PalabraActual <= kUltimaPalabra) {
    const int32_t w = e->PalabraActual;
    if (PuedeSerCategoria(contexto, e, w, 'H', 0)) {
      e->LetraPendiente = 'H';
      e->AcepcionPendiente = e->AcepcionEncontrada;
    } else if (e->LetraPendiente == 0) {
      e->LetraPendiente = ' ';
      e->AcepcionPendiente = 0;
    }
    if (w == fin) {
      const int32_t j = e->AcepcionPendiente;
      TomarValoresDelNucleo(contexto, e, w, j);
      if (v >= 0 && TieneSubcategoriaBajaAcepcion(e, v, Elegida(e, v))) {
        ElegirAcepcionParaTipoDeSujeto(contexto, e, v, e->NumeroConcordantePendiente,
                                       ObtenerTipoSemanticoAcepcion(contexto, e, w, j), 0);
      }
    }
    if (!ConfirmarPalabraYAvanzar(contexto, e)) return 1;
  }
  AbrirNivelDeSujeto(contexto, e);
  ActivarModoDeClausula(e, e->ModoDeClausulaActivo == 0 ? 1 : 0);
  AbrirNivelDeClausula(contexto, e);
  PonerGeneroYNumeroDeSujeto(e, e->NumeroPendiente, static_cast<uint8_t>(e->GeneroPendiente));
  if (finDeFrase >= 0 && PuedeSerCategoria(contexto, e, finDeFrase, 'H', 0) &&
      ObtenerGeneroTraduccionAcepcion(e, finDeFrase, e->AcepcionEncontrada) == 4) {
    e->FuenteDeGenero = finDeFrase;
  }
  e->SiguienteAlSujeto = e->PalabraActual;
  e->SujetoDeClausula = 1;
  e->ProgresoDeClausula = 0;
  e->ModoDeClausulaActivo = 0;
  e->ModoDeClausulaDeNivel = 0;
  return 0;
}

int32_t CerrarSujetoPorConcordancia(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    int32_t modo, int32_t largoDePatron, int32_t& ranuraVerbo,
                                    int32_t& limiteDeNucleo, int32_t, std::span<uint8_t>,
                                    std::span<char>, uint8_t persona, int32_t posicion) {
  TRegGlobalIng* e = estado;
  const int32_t finExtra = e->FinExtraPendiente;
  const int32_t reapertura = e->MarcaDeReapertura;
  int32_t reintento = 1;
  const int32_t s6 = e->InicioDeRanuraDeSujeto[kRanuraDePrimerSujeto];
  const int32_t s7 = e->InicioDeRanuraDeSujeto[kRanuraDeSegundoSujeto];
  if (s6 >= 0 && s6 < s7) {
    auto copulativa = [&](int32_t desde, int32_t hasta) {
      for (int32_t k = desde; k < hasta; ++k) {
        if (e->LetrasAsignadas[k] == 'B' && ObtenerSubcategoriaAcepcion(e, k, Elegida(e, k)) == 1) return true;
      }
      return false;
    };
    if (copulativa(s6 + 1, s7) && copulativa(s7, e->FinDeFraseNominal)) {
      reintento = 6;
      e->NumeroDeFraseCalculado = 2;
      e->MarcaDeReapertura = 0;
      while (e->FinExtraPendiente < kUltimaPalabra && e->LetraLexica[std::max(s7, e->FinExtraPendiente) + 1] == 'H') {
        e->FinExtraPendiente = std::max(s7, e->FinExtraPendiente) + 1;
      }
    }
  }
  // Two rounds at most: the second only after the two-slot retry.
  for (int32_t vuelta = 0; vuelta < 2; ++vuelta) {
    const int32_t fin = e->FinDeFraseNominal;
    if (fin < 0) return 0;
    const int32_t anterior = BuscarPalabraAnterior(e, posicion, 1);
    const int32_t actual = e->PalabraActual;
    const int32_t subDelFin =
        PuedeSerCategoria(contexto, e, fin, 'H', 0) ? ObtenerSubcategoriaAcepcion(e, fin, e->AcepcionEncontrada) : 0;
    // Before the subject limit only a participle adjective right before the
    // current word (and not better read as a verb) lets a phrase whose end is
    // no plain noun close here.
    const bool trasLimite = actual >= e->LimiteDeSujeto ||
                            (subDelFin > 1 && ParticipioAdjetivoSinVerboDelante(contexto, e, actual - 1));
    const bool adjetivoDelPredicado =
        anterior >= 0 && e->LetrasAsignadas[anterior] == 'A' && e->PredicadoTrasFrase != 0;
    const bool aplica = trasLimite && e->ReinicioDeClausula == 0 &&
                        (e->ProgresoDeClausula == 3 || modo == 1 ||
                         (e->ProgresoDeClausula == 1 && e->LongitudDeCoordinacion == 2) || adjetivoDelPredicado) &&
                        e->EstadoDeTramoPendiente != 1;
    if (!aplica && e->LetraLexica[posicion] != 'K') return 0;
    if (ranuraVerbo < 0) ranuraVerbo = fin;
    const int32_t j = posicion + largoDePatron;
    if (reintento != 6) e->NumeroDeFraseCalculado = 0;
    // A one-word phrase after a quantity word takes that word's number; the
    // earlier slot's agreement may also have been noted by the phrase rules.
    const bool previa = e->LongitudDeFraseNominal == 1 && CuentaAntesDeRanura(contexto, e, s6, fin);
    if (previa) e->ConcordanciaDeRanuraPrevia = 1;
    const bool enCurso = e->ConcordanciaDeRanuraPrevia != 0;
    char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
    uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
    int32_t posterior = 0;
    // Under the earlier slot's number the person test comes next when a
    // singular verb follows the phrase after its adverbs.
    bool aPersona = false;
    if (previa) {
      e->NumeroDeFraseCalculado =
          static_cast<uint8_t>(ObtenerNumeroConcordanciaAcepcion(e, s6 - 1, Elegida(e, s6 - 1)));
      aPersona =
          ReconocerSerieDeAdverbios(contexto, e, fin, 1, kMaxLetrasDePatronDeSondeo, patron, acepciones, posterior);
      if (aPersona) e->PosicionVerbalDeFrase = fin + static_cast<int32_t>(std::strlen(patron));
    }
    if (!aPersona && (e->LongitudDeFraseNominal > 1 || enCurso || modo != 0)) {
      if (e->SujetoTrasVerbo != 0 && e->ComplementoPendiente == 0) {
        if (!previa) break;
        aPersona = true;
      }
    }
    if (!aPersona && (e->LongitudDeFraseNominal > 1 || enCurso || modo != 0)) {
      e->NumeroDeFrase = 3;
      if (e->NumeroDeFraseCalculado == 0) {
        int32_t numero = e->NumeroDeSujeto;
        if (numero == 0 && e->BanderaDeSerie != 0) numero = 2;
        if (numero == 0) {
          numero = 1;
          for (int32_t k = fin - e->LongitudDeFraseNominal + 1; k <= fin; ++k) {
            if (k >= 0 && PuedeSerCategoria(contexto, e, k, 'H', 0) &&
                ObtenerNumeroConcordanciaAcepcion(e, k, e->AcepcionEncontrada) == 2) {
              numero = e->LongitudDeFraseNominal == 2 ? 2 : 3;
            }
          }
        }
        e->NumeroDeFraseCalculado = numero;
      }
      if (!HayVerboTrasLaFrase(contexto, e, std::max(fin, actual), e->NumeroDeFraseCalculado)) return 0;
    }
    if (!aPersona && j <= kUltimaPalabra &&
        (e->LetraLexica[j] == 'K' ||
         (e->EstadoDeTramoPendiente != 1 && PuedeSerCategoria(contexto, e, j, 'K', 0)))) {
      if (e->LetraLexica[j] == 'K') PuedeSerCategoria(contexto, e, j, 'K', 0);
      e->AcepcionPendiente = e->AcepcionEncontrada;
      e->PosicionVerbalDeFrase = j;
      // A subject already numbered inside a clause whose main verb has a
      // verb group after it: this verb is not the phrase's.
      const int32_t principal = e->VerboDeClausula;
      if (e->NumeroDeSujeto != 0 &&
          (e->ModoDeClausulaActivo != 0 || e->ModoDeClausulaDeNivel != 0 || e->ComplementoPendiente != 0) &&
          principal >= 0 && principal < kUltimaPalabra &&
          PuedeSerCategoriaEnSubcategoriasComunes(contexto, e, principal, 'K') &&
          ReconocerGrupoVerbal(contexto, e, -1, principal + 1, 3, 0)) {
        return 0;
      }
    }
    const int32_t verbo = e->PosicionVerbalDeFrase >= 0 ? e->PosicionVerbalDeFrase : ranuraVerbo;
    // A verb not yet committed speaks through its verb reading.
    int32_t acepcionDelVerbo = -1;
    if (verbo >= 0 && verbo <= kUltimaPalabra && e->LetrasAsignadas[verbo] == '\0' &&
        PuedeSerCategoria(contexto, e, verbo, 'K', 0)) {
      acepcionDelVerbo = e->AcepcionEncontrada;
    }
    // Under the earlier slot's agreement any noun of the second slot may be the head.
    const int32_t clase =
        enCurso ? kClaseCualquiera : ClaseDePersonaDelVerbo(e, verbo, acepcionDelVerbo);
    if (enCurso) e->NumeroDeFraseCalculado = 3;
    // The head: the last noun the verb can agree with, hyphenated words
    // belonging to the noun after them.
    int32_t inicio = std::max(0, fin - e->LongitudDeFraseNominal + 1);
    if (enCurso && s7 >= 0 && s7 <= fin) inicio = s7;
    int32_t limite = limiteDeNucleo >= 0 ? limiteDeNucleo : std::min(fin, verbo - 1);
    if (e->ComplementoDeNombre >= 0 && e->ComplementoDeNombre < limite) limite = e->ComplementoDeNombre;
    const int32_t pedido = NumeroDeClase(clase);
    int32_t nucleo = -1;
    // Consecutive nouns before any head: one of a lower subcategory after one
    // of the same number does not extend a compound but starts another
    // phrase, and the search stops there.
    int32_t numeroAnterior = -1;
    int32_t subAnterior = -1;
    for (int32_t k = inicio; k <= limite; ++k) {
      if (!PuedeSerCategoria(contexto, e, k, 'H', 0)) {
        numeroAnterior = subAnterior = -1;
        continue;
      }
      const int32_t jk = e->AcepcionEncontrada;
      const int32_t numero = ObtenerNumeroConcordanciaAcepcion(e, k, jk);
      const int32_t sub = ObtenerSubcategoriaAcepcion(e, k, jk);
      if (nucleo < 0 && numeroAnterior >= 0 && numero == numeroAnterior && sub < subAnterior) break;
      numeroAnterior = numero;
      subAnterior = sub;
      const bool aparte = (k != limite && EsPalabraConGuion(e, k)) || TrasCorchete(e, k);
      if (aparte && !DistintoDelAnterior(e, k)) continue;
      if (pedido != 0 && numero != 0 && numero != 3 && numero != pedido) continue;
      if (k == inicio || !PuedeSerCategoria(contexto, e, k, 'A', 0) || k == limite) nucleo = k;
    }
    // The head is left to the caller, unless the two-slot reading is tried
    // again as a plain one.
    // So does an adjective committed right before the current word when the
    // verb stands where the subject was last left.
    const int32_t previo = actual - 1;
    const bool adjetivoAnteElVerbo = e->SiguienteAlSujeto >= 0 && e->SiguienteAlSujeto == verbo && previo >= 0 &&
                                     e->LetrasAsignadas[previo] == 'A' &&
                                     (subDelFin == 1 || AdjetivoNoPrecedeAlVerbo(contexto, e, previo));
    const bool alLlamante =
        adjetivoAnteElVerbo || NumeroDeFraseConcuerdaConVerbo(contexto, e, limiteDeNucleo, 0, clase) != 0;
    const int32_t abierta = alLlamante ? 2 : DejarConcordanciaAbierta(contexto, e, nucleo);
    if (abierta == 1) return 2;
    if (abierta == 2) {
      if (reintento != 6) return 1;
      reintento = 1;
      e->NumeroDeFraseCalculado = 0;
      e->MarcaDeReapertura = reapertura;
      e->FinExtraPendiente = finExtra;
      continue;
    }
    const int32_t confirmado =
        ConfirmarSujetoNominal(contexto, e, nucleo, persona, reintento, e->ConcordanciaDeRanuraPrevia);
    return confirmado == 1 ? 3 : confirmado == 2 ? 0 : 2;
  }
  return 1;
}

int32_t ComprobarNumeroDelVerboTrasFrase(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         uint8_t& bandera, int32_t finDeFrase, int32_t cuenta,
                                         int32_t modo) {
  TRegGlobalIng* e = estado;
  auto puede = [&](int32_t w, char letra) { return PuedeSerCategoria(contexto, e, w, letra, 0); };
  const int32_t tras = finDeFrase + cuenta;
  if (modo != 1 && modo != 2 && (!puede(tras + 1, 'G') || puede(tras + 2, 'M'))) return 0;
  // "the man with the dogs runs": the verb after the phrase's complement.
  int32_t w = finDeFrase;
  if (modo != 2) {
    uint8_t persona = 0;
    int32_t genero = 0;
    int32_t nucleo = -1;
    if (ObtenerConcordanciaDeFraseNominal(contexto, e, tras + 2, persona, 0, 0, 0, 0, 0, genero,
                                          nucleo) == 0 ||
        nucleo < 0) {
      return 0;
    }
    w = nucleo;
  }
  while (puede(w + 1, ',')) ++w;
  char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
  uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
  int32_t posterior = 0;
  int32_t v = -1;
  int32_t acepcion = -1;
  if (e->SujetoTrasVerbo != 0 && e->VerboDeClausula > w) {
    v = e->VerboDeClausula;
    acepcion = e->AcepcionElegida[v];
  } else if (ReconocerSerieDeAdverbios(contexto, e, w, 3, kMaxLetrasDePatronDeSondeo, patron,
                                       acepciones, posterior) ||
             ReconocerSustantivoYVerbo(contexto, e, w - 1, 3, kMaxLetrasDePatronDeSondeo, patron,
                                       acepciones, posterior)) {
    const auto largo = static_cast<int32_t>(std::strlen(patron));
    v = (patron[0] == 'H' ? w - 1 : w) + largo;
    acepcion = acepciones[largo - 1];
  } else {
    int32_t fin = w + 1;
    if (BuscarFinDeComplemento(contexto, e, false, fin, 3, 0) && puede(fin, 'K')) {
      v = fin;
      acepcion = e->AcepcionEncontrada;
    }
  }
  if (v < 0) return 2;
  e->PosicionVerbalDeFrase = v;
  const int32_t largo = e->LongitudDeFraseNominal;
  int32_t clase = ObtenerTiempoVerbalAcepcion(e, v, acepcion);
  if (clase == 10) clase = 1;
  auto aceptar = [&] {
    if (e->IndicadorDemostrativo == 1) e->IndicadorDemostrativo = 2;
    return 1;
  };
  // From the word before the phrase end, the last word that is no singular
  // noun ends the phrase the verb agrees with.
  auto pluralAntes = [&] {
    for (int32_t k = finDeFrase - 1; k >= e->PalabraActual; --k) {
      if (puede(k, 'H') && ObtenerNumeroAcepcion(e, k, e->AcepcionEncontrada) != 1) {
        e->FinDeFraseNominal = k;
        return true;
      }
    }
    return false;
  };
  if (clase > 3 || TieneCodigoDeConstruccionAcepcion(e, v, acepcion)) {
    if (largo == 2) return aceptar();
    if (pluralAntes()) return aceptar();
    if (e->SujetoPendiente == 0 && puede(finDeFrase - 2, 'H')) return aceptar();
    return 2;
  }
  const bool tercera = ObtenerPersonaAcepcion(e, v, acepcion) == 3;
  const bool singular = (clase == 1 && tercera) || EsTextoDeTokenPalabra(e, v, "was");
  const bool plural = e->NumeroDeFrase != 1 && !tercera &&
                      (EsTextoDeTokenPalabra(e, v, "were") || EsTextoDeTokenPalabra(e, v, "are"));
  if (singular || plural) return aceptar();
  if (largo <= 1) return 0;
  bandera = 1;
  if (largo == 2) return aceptar();
  for (int32_t k = e->PalabraActual; k <= finDeFrase; ++k) {
    if (puede(k, 'H') &&
        !CoincidenValoresOAmbos(ObtenerNumeroConcordanciaAcepcion(e, k, e->AcepcionEncontrada),
                                e->NumeroDeFrase)) {
      return 2;
    }
  }
  return pluralAntes() ? aceptar() : 2;
}

}  // namespace parlino
