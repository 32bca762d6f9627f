#include "qtxpro/engine/english_spanish/phrases/ConstructionDispatcher.h"

#include <algorithm>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/AdverbsAfterVerb.h"
#include "qtxpro/engine/english_spanish/phrases/ApplyVerbExpression.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ComplementClassification.h"
#include "qtxpro/engine/english_spanish/phrases/ConjunctionPreposition.h"
#include "qtxpro/engine/english_spanish/phrases/ExpressionEnd.h"
#include "qtxpro/engine/english_spanish/phrases/InfinitivesAgesSerEstar.h"
#include "qtxpro/engine/english_spanish/phrases/LinkingVerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/OtherVerbsTail.h"
#include "qtxpro/engine/english_spanish/phrases/VerbEllipsis.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino {
namespace {

constexpr int32_t kSeguir = -1;

constexpr TEtapasDeConstruccion kEtapasPorOmision{{
    &EtapaExpresionEnCurso, &EtapaAdverbiosTrasVerbo, &EtapaBalanceDeAdverbios,
    &EtapaFinDeExpresion, &EtapaVerbosCopulativos, &EtapaInfinitivoYSerOEstar,
    &EtapaOtrosVerbos, &EtapaEleccionPorComplemento, &EtapaAboutYNumero, &EtapaVerboTrasTo,
    &EtapaCola}};

// Jumps back (to the end of the expression) follow a change of reading or a
// shorter expression; the bound only stops a pair of rules that keep sending
// each other back without changing anything.
constexpr int32_t kMaxSaltosAtras = 32;

const TEtapasDeConstruccion* gEtapas = &kEtapasPorOmision;

bool EsTexto(TRegGlobalIng* e, int32_t p, const char* texto) {
  return EsTextoInglesAcepcion(e, p, e->AcepcionElegida[p], texto);
}

bool EsTextoPrimera(TRegGlobalIng* e, int32_t p, const char* texto) {
  return EsTextoInglesAcepcion(e, p, 0, texto);
}

// An infinitive right after the word: a pattern of one letter that is a
// present verb.
bool InfinitivoTras(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t p) {
  return InfinitivoTrasPalabra(ctx, e, p) == 1;
}

// "come see", "need not go", "dare go": the verb after go, come, need, dare,
// help or run is a bare infinitive and becomes the clause's verb. -1 when
// the rule does not apply, else the code.
int32_t InfinitivoSinTo(TArchivosDiccionario* ctx, TRegGlobalIng* e) {
  const int32_t v = e->VerboDeClausula;
  if (v < 0) return kSeguir;
  const int32_t c = e->PalabraActual;
  const bool trasNot = EsTextoPrimera(e, v + 1, "not");
  // Adverbs that a verb group left after its verb ("can also help") are committed
  // before the infinitive is reached; they stay where they stand.
  int32_t adverbios = v + 1;
  while (adverbios < c && e->LetrasAsignadas[adverbios] == 'C' &&
         !EsTextoPrimera(e, adverbios, "not")) {
    ++adverbios;
  }
  const bool trasAdverbios = adverbios > v + 1 && adverbios == c;
  if (c != v + 1 && !(trasNot && c == v + 2) && !trasAdverbios) return kSeguir;
  const char* verbos[] = {"go", "come", "need", "dare", "help", "run"};
  if (std::none_of(std::begin(verbos), std::end(verbos),
                   [&](const char* t) { return EsTexto(e, v, t); })) {
    return kSeguir;
  }
  const int32_t elegida = e->AcepcionElegida[v];
  const int32_t tiempo = ObtenerTiempoVerbalAcepcion(e, v, elegida);
  const TRegAcepcion* r = RegistroDeAcepcion(e, v, elegida);
  const bool construccion = r != nullptr && r->CodigoDeConstruccion > 0;
  if (tiempo != 4 && tiempo != 9 && !construccion && !EsTexto(e, v, "help") &&
      !EsTexto(e, v, "need") && !EsTexto(e, v, "dare")) {
    return kSeguir;
  }
  int32_t inicio = v;
  if (trasAdverbios) {
    if (!InfinitivoTras(ctx, e, c - 1)) return kSeguir;
    inicio = c - 1;
  } else if (!InfinitivoTras(ctx, e, v)) {
    if (!trasNot || !InfinitivoTras(ctx, e, v + 1)) return kSeguir;
    inicio = v + 1;
  }
  // "run errands": a word after "run" that can be a noun is its object.
  // "need" is the modal only with "not" after it ("he need not go"); without
  // it "need" takes an object, and a word after it that also reads as a verb
  // is the object's adjective or noun: "we need water", "we need clean water",
  // "they need warm clothes".
  if (EsTexto(e, v, "need") && inicio == v) return kSeguir;
  if (EsTexto(e, v, "run") && PuedeSerCategoria(ctx, e, inicio + 1, 'H', 0)) return kSeguir;
  if (c == v + 1 && trasNot) {
    ConfirmarPalabraSinCategoria(ctx, e);
    PonerModoDePersonaAcepcion(e, v, elegida, 1);
  }
  const char* patron = e->PatronesDeTrabajo[0].data();
  const auto* acepciones = reinterpret_cast<const uint8_t*>(e->PatronesDeTrabajo[1].data());
  if (!ConfirmarPatron(ctx, e, patron, acepciones)) return 1;
  e->PalabraAnterior = BuscarPalabraAnterior(e, e->PalabraActual, 1);
  const int32_t nuevo = e->PalabraAnterior;
  FijarVerboActual(ctx, e, nuevo);
  const int32_t previo = e->PosicionVerboAnterior;
  if (EsTexto(e, previo, "dare")) FijarAcepcionPorTraduccion(ctx, e, previo, "atreverse");
  if (!EsTexto(e, previo, "need")) {
    e->Salidas[nuevo].ClaseDeInsercion = 1;
    e->Salidas[nuevo].TextoInsertado.AssignPChar("a");
  }
  return 8;
}

// The steps every call ends with; a step that yields 1 or 8 runs them again
// with that code.
int32_t PasosFinales(TArchivosDiccionario* ctx, TRegGlobalIng* e, TLlamadaDeConstruccion& ll,
                     int32_t codigo) {
  // Each rerun follows a commit or a restart that moved the parse; the bound
  // only keeps a rule that answers 1 without moving from looping for ever.
  for (int32_t vuelta = 0; vuelta <= kMaxPalabrasPorOracion; ++vuelta) {
    // Adverbs that no rule used go back to being open words.
    if (e->IndicadorConstruccionEnPalabra != 0 && !ll.Negacion &&
        e->PalabraActual == ll.FinDeAdverbios && ll.PalabraDeEntrada >= 0) {
      e->PalabraActual = ll.PalabraDeEntrada;
      e->PasesSinConfirmar = ll.ReintentosGuardados;
      e->LetrasAsignadas[ll.PalabraDeEntrada] = '\0';
      e->IndicadorConstruccionEnPalabra = 0;
    }
    if (e->ElipsisPendiente != -1) {
      if (AplicarElipsisDeVerboPrevio(ctx, e) == 1) {
        codigo = 1;
        continue;
      }
      e->ElipsisPendiente = -1;
    }
    if (e->AnclaDeExpresion == -1) e->ValorExpresionesCandidatas = 0;
    if (e->ComplementoCerrado == 0 && e->NumeroDePalabrasUnidas > 0) {
      DeshacerUnionesDeExpresion(ctx, e, -1);
    }
    // With no verb (-1) every word lies after it: a word that can open a
    // clause is still tested where the call was made.
    if (e->VerboDeClausula < e->PalabraActual &&
        AnalizarConjuncionOPreposicion(ctx, e, e->PalabraActual) == 1) {
      codigo = 1;
      continue;
    }
    const int32_t infinitivo = InfinitivoSinTo(ctx, e);
    if (infinitivo != kSeguir) {
      codigo = infinitivo;
      continue;
    }
    return codigo;
  }
  return codigo;
}

}  // namespace

bool EsVerboConTexto(TRegGlobalIng* e, const char* texto) {
  const int32_t v = e->VerboDeClausula;
  return v >= 0 && EsTexto(e, v, texto);
}

bool EsHalladaConTexto(TRegGlobalIng* e, int32_t p, const char* texto) {
  return EsTextoInglesAcepcion(e, p, e->AcepcionEncontrada, texto);
}

bool EsPrimeraConTexto(TRegGlobalIng* e, int32_t p, const char* texto) {
  return EsTextoPrimera(e, p, texto);
}

bool ConfirmarComo(TArchivosDiccionario* ctx, TRegGlobalIng* e, char letra) {
  e->LetraPendiente = letra;
  e->AcepcionPendiente = e->AcepcionEncontrada;
  return ConfirmarPalabraYAvanzar(ctx, e);
}

int32_t InfinitivoTrasPalabra(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t p) {
  char* patron = e->PatronesDeTrabajo[0].data();
  auto* acepciones = reinterpret_cast<uint8_t*>(e->PatronesDeTrabajo[1].data());
  int32_t formaPosterior = 0;
  if (!ReconocerSerieDeAdverbios(ctx, e, p, 2, 6, patron, acepciones, formaPosterior)) return 0;
  const auto& buffer = e->PatronesDeTrabajo[0];
  const auto largo =
      static_cast<int32_t>(std::find(buffer.begin(), buffer.end(), '\0') - buffer.begin());
  return largo > 0 && EsVerboEnPresente(ctx, e, p + largo) ? largo : 0;
}

bool FraseNominalDesde(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t p, int32_t& fin,
                       uint8_t modo) {
  fin = -1;
  int32_t f = 0;
  if (!ReconocerFraseNominal(ctx, e, p, p, f, modo, 0)) return false;
  fin = f;
  return true;
}

bool AplicarCandidatoDeConstruccion(TArchivosDiccionario* ctx, TRegGlobalIng* e,
                                    const TLlamadaDeConstruccion& ll, int32_t n) {
  int32_t aplicada = 0;
  int32_t acepcion = 255;
  AplicarExpresionVerbal(ctx, e, n, ll.ComplementoComoSujeto ? 1 : 0, aplicada, acepcion, 0);
  if (aplicada != 0) e->ComplementoCerrado = 1;
  return aplicada != 0;
}

void MedirComplementoDeLlamada(TArchivosDiccionario* ctx, TRegGlobalIng* e,
                               TLlamadaDeConstruccion& ll, uint8_t segundaVez) {
  int32_t hallado = 0;
  int32_t comoSujeto = 0;
  int32_t cabeza = -1;
  MedirComplementoDeExpresion(ctx, e, segundaVez, hallado, comoSujeto, cabeza);
  ll.ComplementoHallado = hallado != 0;
  ll.ComplementoComoSujeto = comoSujeto != 0;
  ll.NucleoDeComplemento = cabeza;
}

int32_t CodigoDeReglasDeAdverbio(int32_t codigo, bool conTres) {
  if (codigo == 3 && !conTres) return kSeguir;
  return CodigoDeReglaDeConstruccion(TReglaDeConstruccion::kBothEnoughOwn, codigo);
}

int32_t& AdverbiosDelMarco(TRegGlobalIng* e) {
  return e->NivelesDeClausula[e->ProfundidadDeClausula].MarcoDeClausula.AdverbiosTrasVerbo;
}

const TEtapasDeConstruccion& EtapasDeConstruccion() { return *gEtapas; }

void SustituirEtapasDeConstruccion(const TEtapasDeConstruccion* etapas) {
  gEtapas = etapas != nullptr ? etapas : &kEtapasPorOmision;
}

int32_t CodigoDeEleccionPorComplemento(int32_t codigo) {
  switch (codigo) {
    case 1:
      return 1;
    case 6:
      return 6;
    case 10:
      return 8;
    case 12:
      return 12;
    case 13:
      return 13;
    default:
      return kSeguir;
  }
}

int32_t CodigoDeReglaDeConstruccion(TReglaDeConstruccion regla, int32_t codigo) {
  // Each table maps the rule's codes 1, 2, ... in order.
  static constexpr int32_t kGetBecomeKeep[] = {2, 9, 1, 6, 4};
  static constexpr int32_t kCierreCondicional[] = {2, 9, 7, 1, 6, 4};
  static constexpr int32_t kBothEnoughOwn[] = {9, 1, 2, 4};
  const auto buscar = [codigo](const auto& tabla) {
    const auto n = static_cast<int32_t>(std::size(tabla));
    return codigo >= 1 && codigo <= n ? tabla[codigo - 1] : kSeguir;
  };
  switch (regla) {
    case TReglaDeConstruccion::kGetBecomeKeep:
      return buscar(kGetBecomeKeep);
    case TReglaDeConstruccion::kCierreCondicional:
      return buscar(kCierreCondicional);
    case TReglaDeConstruccion::kBothEnoughOwn:
      return buscar(kBothEnoughOwn);
    case TReglaDeConstruccion::kSoSuchThat:
      return codigo == 4 ? 4 : codigo == 16 ? 14 : 0;
    case TReglaDeConstruccion::kConjuncionOPreposicion:
      return codigo == 1 ? 1 : codigo == 2 ? 0 : kSeguir;
  }
  return kSeguir;
}

int32_t ClasificarConstruccionEnPalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                        uint8_t fromDriverFlag, uint8_t infinitiveStepFlag,
                                        uint8_t coordinationFlag) {
  TRegGlobalIng* e = estado;
  TLlamadaDeConstruccion ll;
  ll.DesdeElConductor = fromDriverFlag;
  ll.PasoDeInfinitivo = infinitiveStepFlag;
  ll.Coordinacion = coordinationFlag;
  const int32_t v = e->VerboDeClausula;
  ll.ModoDePersonaDeEntrada = ObtenerModoDePersonaAcepcion(e, v, e->AcepcionElegida[v]);
  e->IndicadorConstruccionEnPalabra = 0;
  if (v == -1) return PasosFinales(contexto, e, ll, 0);
  ll.PalabraDeEntrada = e->PalabraActual;
  ll.ReintentosGuardados = e->PasesSinConfirmar;
  const TEtapasDeConstruccion& tabla = EtapasDeConstruccion();
  int32_t etapa = 0;
  bool medir = true;
  int32_t saltosAtras = 0;
  while (true) {
    if (medir && e->PalabraActual > e->UltimaPosicionConExpresion) {
      e->ValorExpresionesCandidatas =
          BuscarExpresionVerbal(contexto, e, e->VerboDeClausula, e->PalabraActual);
    }
    medir = false;
    if (etapa >= kEtapasDeConstruccion) return PasosFinales(contexto, e, ll, 0);
    TSalidaDeEtapa s = tabla.Etapas[static_cast<std::size_t>(etapa)](contexto, e, ll);
    ll.PasoDeEntrada = 0;
    if (etapa == kEtapaEleccionPorComplemento && s.Seguir == TSeguirConstruccion::kTerminar) {
      const int32_t codigo = CodigoDeEleccionPorComplemento(s.Codigo);
      if (codigo == kSeguir) {
        s = {};
      } else {
        s.Codigo = codigo;
      }
    }
    switch (s.Seguir) {
      case TSeguirConstruccion::kSiguiente:
        ++etapa;
        break;
      case TSeguirConstruccion::kTerminar:
        return PasosFinales(contexto, e, ll, s.Codigo);
      case TSeguirConstruccion::kMedirDeNuevo:
        etapa = 0;
        medir = true;
        break;
      case TSeguirConstruccion::kSaltar:
        if (s.Etapa <= etapa && ++saltosAtras > kMaxSaltosAtras) {
          return PasosFinales(contexto, e, ll, 0);
        }
        etapa = std::clamp(s.Etapa, 0, kEtapasDeConstruccion);
        ll.PasoDeEntrada = s.Paso;
        break;
    }
  }
}

}  // namespace parlino
