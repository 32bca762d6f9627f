// The infinitive with "to", and an infinitive or verb coordinated after a comma or "and".
#include "qtxpro/engine/english_spanish/clauses/ComplementStep.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/clauses/NounOrderMarks.h"
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/phrases/ApplyVerbExpression.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/QueClauseObjectSubject.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino::complemento {
namespace {

constexpr int32_t kUltimaPreposicionPendiente = 10;

}  // namespace

TEtapa TPaso::I() {
  TRegGlobalIng* e = e_;
  // A verb expression that waited for the word after an inverted auxiliary.
  if ((e->ClaseAuxiliarAntepuesta == 1 || e->ClaseAuxiliarAntepuesta == 2) && e->OrdenInvertido != 0 &&
      e->InicioDeExpresionVerbal >= e->VerboDeClausula) {
    e->LongitudDeExpresionVerbal = BuscarExpresionVerbal(c_, e, e->InicioDeExpresionVerbal, W());
    if (e->LongitudDeExpresionVerbal > 0) {
      e->VerboDeClausula = e->InicioDeExpresionVerbal;
      CerrarNivelDeSujeto(e);
      if (e->ClaseDeClausula == 1) e->ClaseDeClausula = 0;
      int32_t aplicada = 0;
      int32_t acepcion = 0;
      AplicarExpresionVerbal(c_, e, 0, 0, aplicada, acepcion, 0);
      if (aplicada != 0) return TEtapa::kB;
    }
  }
  const int32_t w = W();
  t_ = w;
  to_ = true;
  if (PuedeSerCategoriaSimple(e, w, 'G', 0)) {
    if (e->LetraLexica[w] != kLetraAbierta && e->AcepcionPreseleccionada[w] != kAcepcionPendiente)
      to_ = false;
    if (Es(w, 'G'))
      Pendiente('G');
    else
      e->CodigoDeDiagnostico = 9;
  }
  return TEtapa::kI3;
}

// The "to" (or what stage B stepped back to) before an infinitive.
TEtapa TPaso::I3() {
  TRegGlobalIng* e = e_;
  const int32_t w = W();
  int32_t largo = 0;
  if (!SerieConPresente(w, largo)) return TEtapa::kQ;
  // After the "that" of a verb that takes a clause, a noun is the clause's subject and the verb
  // after it is finite ("thinks that children learn"): read as an infinitive, the subject was
  // dropped ("cree que aprender").
  if (w > 0 && !l_.PrimerTexto(w, "to") && l_.PrimerTexto(w - 1, "that") &&
      (Letra(w - 1) == ' ' || Letra(w - 1) == 'B') && l_.Sujeto(5, w)) {
    return Fin(10);  // the noun phrase step reads the subject
  }
  const uint8_t sentidoDelVerbo = sentidos_[largo - 1];
  const int32_t v = e->VerboDeClausula;
  e->PosicionComplementoInfinitivo = -1;

  // "wants John to come": a noun object between a volitive verb and "to" + infinitive is the
  // subject of a que-clause, as an object pronoun is ("quiere que John venga"). Only a being
  // can be that subject (the personal-"a" nouns): "wants a car to drive" keeps its object.
  if (v >= 0 && w > v + 1 && Letra(w - 1) == 'H' && e->NivelDeSujetoActual == 0 &&
      e->TipoDeClausula == 0 && l_.PrimerTexto(w, "to") &&
      ObtenerSubcategoriaAcepcion(e, w - 1, e->AcepcionElegida[w - 1]) >= 5) {
    const int32_t jv = e->AcepcionElegida[v];
    const int32_t a = ObtenerAtributo2InglesAcepcion(e, v, jv);
    if (ObtenerSubcategoriaAcepcion(e, v, jv) == 2 && a >= 1 && a <= 4) {
      if (AnalizarObjetoComoSujetoDeQue(c_, e, w, largo) == 2) return Fin(4);
    }
  }

  // A subject or "whether" clause: the clause verb gives its features to the infinitive.
  if ((e->TipoDeClausula == 1 || e->TipoDeClausula == 2) && v >= 0) {
    const int32_t jv = e->AcepcionElegida[v];
    const int32_t n = e->NivelDeSujetoActual;
    auto& r = e->RanurasDeSujeto;
    const auto persona = static_cast<uint8_t>(ObtenerPersonaAcepcion(e, v, jv));
    const auto rasgo = static_cast<uint8_t>(ObtenerRasgoVerbalAcepcion(e, v, jv));
    const uint8_t genero = ObtenerGeneroAcepcion(e, v, jv);
    r.PersonaDeSujeto[n] = r.PersonaDeSujetoAlterna[n] = persona;
    r.RasgoVerbalDeSujeto[n] = r.RasgoVerbalDeSujetoAlterno[n] = rasgo;
    r.GeneroDeSujeto[n] = r.GeneroDeSujetoAlterno[n] = genero;
    // The person mode goes on the sense the infinitive's verb was read with.
    PonerModoDePersonaAcepcion(e, w + largo, sentidoDelVerbo, ObtenerModoDePersonaAcepcion(e, v, jv));
    AnularCategoriaDePalabra(e, v);
    e->Salidas[v].ClaseDeInsercion = 1;
    if (e->TipoDeClausula == 1) e->Salidas[v].TextoInsertado.AssignPChar("si");
    e->VerboDeClausula = -1;
    e->ClausulaSubjuntiva = 1;
    e->TipoDeInfinitivo = e->TipoDeInfinitivoCopia = 0;
    e->InfinitivoConSujeto = 1;
  }

  e->ValorComplementoInfinitivo = ClaseDeTo();

  if (w > 0 && (Letra(w - 1) == ',' ||
                (Letra(w - 1) == 'B' &&
                 ObtenerSubcategoriaAcepcion(e, w - 1, e->AcepcionElegida[w - 1]) == 1)) &&
      e->NumeroDePreposicionesPendientes < kUltimaPreposicionPendiente)
    ++e->NumeroDePreposicionesPendientes;
  const int32_t indice = e->NumeroDePreposicionesPendientes;
  if ((e->PreposicionesPendientes[indice] == -1 || e->TipoDeInfinitivo == -1) &&
      l_.PrimerTexto(w, "to") && e->TipoDeInfinitivoCopia == -1) {
    e->PreposicionesPendientes[indice] = w;
    e->TipoDeInfinitivo = e->TipoDeInfinitivoCopia = e->ValorComplementoInfinitivo;
    e->OracionImperativa = 0;
  }

  ObjetoEInfinitivo();

  e->AcepcionEncontrada = sentidoDelVerbo;
  TipoDesdeElVerbo();

  // "it is hard to say", "how to": the "to" has no Spanish word.
  const int32_t cv = e->VerboDeClausula;
  if (cv > 0 && cv == e->VerboCopulativo && l_.PrimerTexto(cv - 1, "it")) {
    int32_t fin = -1;
    if (l_.Adjetival(cv + 1, fin, -1) &&
        !(w > fin && ElegidaDice(cv, "be") && l_.Forma(fin, 'A', tiempo::kParticipio))) {
      e->TipoDeInfinitivo = e->TipoDeInfinitivoCopia = 0;
    } else if (Complemento(cv + 1)) {
      const int32_t cabeza = e->CabezaDeComplemento;
      if (ObtenerTipoSemanticoDePalabra(c_, e, cabeza) == 2 &&
          (!Es(cabeza, 'H') || ObtenerTipoPluralAcepcion(e, cabeza, Hallada()) != 3))
        e->TipoDeInfinitivo = e->TipoDeInfinitivoCopia = 0;
    }
  }
  if (w > 0 && ElegidaDice(w - 1, "how")) e->TipoDeInfinitivo = e->TipoDeInfinitivoCopia = 0;
  const bool deAdjetivo = e->TipoDeInfinitivo == 0 && ComplementaAlAtributo();
  if (deAdjetivo) {
    e->TipoDeInfinitivo = e->TipoDeInfinitivoCopia = 3;
    auto& par = e->NivelesDeClausula[e->ProfundidadDeClausula].PosicionesDeNivel;
    if (par[0] < 0 && par[1] < 0) par = {cv, cv};
  }

  // A third-person reading is no infinitive: the "to" is an ordinary preposition.
  if (largo == 0 || ObtenerPersonaAcepcion(e, w + largo, sentidoDelVerbo) == 3) return TEtapa::kQ;
  const uint8_t comoPreposicion = static_cast<uint8_t>(e->AcepcionPendiente);
  if (to_ && deAdjetivo && EsTextoInglesAcepcion(e, w, comoPreposicion, "to"))
    PonerTraduccionAcepcion(e, w, comoPreposicion, "de");  // "to" has no sense "de" of its own
  else if (to_ && EsTextoInglesAcepcion(e, w, comoPreposicion, "to"))
    TraducirTo(e, w, e->TipoDeInfinitivo, false, comoPreposicion);
  else if (to_ && Es(w, 'G') && Dice(w, "not to"))
    TraducirTo(e, w, e->TipoDeInfinitivo, true, Hallada());
  h_ = w + largo;
  return TEtapa::kI14;
}

// "This book is easy to read", "He is happy to help": with a subject of its own, the
// infinitive right after the predicate adjective of the linking verb is the adjective's
// complement and takes "de" ("fácil de leer"). After "it" the infinitive is the subject
// ("Es fácil leer"); "too" and "enough" ask for a purpose ("demasiado viejo para").
bool TPaso::ComplementaAlAtributo() const {
  TRegGlobalIng* e = e_;
  const int32_t w = W();
  const int32_t cv = e->VerboDeClausula;
  if (cv <= 0 || cv != e->VerboCopulativo || w < cv + 2 || Letra(w - 1) != 'A' ||
      l_.PrimerTexto(cv - 1, "it") || !l_.PrimerTexto(w, "to") ||
      l_.Forma(w - 1, 'A', tiempo::kParticipio) || l_.Forma(w - 1, 'A', tiempo::kGerundio))
    return false;
  for (int32_t p = cv + 1; p < w; ++p) {
    if ((Letra(p) != 'A' && Letra(p) != 'C') || ElegidaDice(p, "too") || ElegidaDice(p, "enough"))
      return false;
  }
  return true;
}

// The class the clause verb gives a following "to" (2 when it gives none).
int32_t TPaso::ClaseDeTo() const {
  TRegGlobalIng* e = e_;
  const int32_t v = e->VerboDeClausula;
  int32_t clase = 255;
  if (v >= 0) {
    const int32_t jv = e->AcepcionElegida[v];
    if (ObtenerTiempoVerbalAcepcion(e, v, jv) > 0 && e->IndicadorVerboCausativo != 0 &&
        e->ClausulaSubjuntiva == 0)
      clase = 2;
    else
      clase = ObtenerTipoPluralAcepcion(e, v, jv);
  }
  return clase == 255 ? 2 : clase;
}

// The verb before the "to" decides what the "to" becomes in Spanish.
void TPaso::TipoDesdeElVerbo() {
  TRegGlobalIng* e = e_;
  const int32_t v = e->VerboDeClausula;
  if (e->TipoDeInfinitivoCopia == -1 && v >= 0) {
    const int32_t jv = e->AcepcionElegida[v];
    if (ObtenerPalabrasExtraAcepcion(e, v, jv) > 0) {
      e->TipoDeInfinitivo = e->TipoDeInfinitivoCopia = 2;
    } else {
      TTira texto(100, 1);
      ObtenerTextoTraduccionAcepcion(e, v, jv, texto);
      if (ContarPalabras(texto.Data == nullptr ? "" : texto.Data, 1) > 1) {
        e->TipoDeInfinitivo = e->TipoDeInfinitivoCopia = TerminaEnPreposicion(texto) ? 0 : 2;
      } else {
        e->TipoDeInfinitivo = ObtenerTipoPluralAcepcion(e, v, jv);
      }
    }
  }
  if (e->TipoDeInfinitivoCopia != -1) e->TipoDeInfinitivo = e->TipoDeInfinitivoCopia;
}

// "asked him to come": the noun or pronoun before the infinitive is its subject.
void TPaso::ObjetoEInfinitivo() {
  TRegGlobalIng* e = e_;
  const int32_t w = W();
  const int32_t v = e->VerboDeClausula;
  if (v == -1) {
    e->ClausulaSinVerbo = 1;
    return;
  }
  const auto admite = [&] {
    if (e->IndicadorVerboCausativo != 0 || e->ClausulaSubjuntiva != 0) return false;
    const uint8_t j = BuscarAcepcionSimpleDeCategoria(e, v, 'K');
    return !EsVerboDeComunicacion(e, v, j) && !EsVerboConOracionQue(e, v, j);
  };
  const int32_t jv = e->AcepcionElegida[v];
  if (e->VerboFinito != 0 && e->NivelDeSujetoActual == 0 && w > 0 &&
      (e->OrdenInvertido == 0 || v != e->InicioDeExpresionVerbal)) {
    const bool expresionHastaAqui = ObtenerPalabrasExtraAcepcion(e, v, jv) > 0 &&
                                    ObtenerPosicionSiguienteEnUnidades(e, v, jv) >= w;
    const char antes = Letra(w - 1);
    const bool objeto = (antes == 'A' && ClausulaCopulativa()) ||
                        ((antes == 'H' || antes == 'F') && !TieneFuncionEnMinuscula(e, w - 1) &&
                         !(e->PosicionDeFor > v));
    if (!expresionHastaAqui && objeto) {
      if (admite()) e->ObjetoEInfinitivo = 1;
      return;
    }
  }
  if (e->RanurasDeSujeto.TipoDeSujeto[0] > 0 && e->NivelDeSujetoActual == 0 && w > 0 &&
      Letra(w - 1) == ' ' && ObtenerClaseDeComplemento(e, v, jv, 1) == 0 &&
      v + ObtenerPalabrasExtraAcepcion(e, v, jv) == w - 1 && admite())
    e->ObjetoEInfinitivo = 1;
}

TEtapa TPaso::I14() {
  TRegGlobalIng* e = e_;
  const int32_t p = W();
  if (e->TipoDeInfinitivo == -1 && EsPalabraIndeterminada(e, p, 'G') &&
      EsTextoInglesAcepcion(e, p, e->AcepcionPendiente, "to")) {
    const uint8_t para = BuscarAcepcionPorTraduccion(e, p, "para", 'G');
    if (para != 255) e->AcepcionPendiente = para;
  }
  if (e->NivelDeSujetoActual == 0 && (p == 0 || (Letra(p - 1) != 'H' && Letra(p - 1) != 'F')))
    e->InfinitivoEnNivelCero = e->InfinitivoEnNivelCeroDelAnalisis = 1;
  if (!ConfirmarPalabraYPatron(c_, e, letras_, sentidos_)) return Fin(3);
  if ((e->TipoDeInfinitivo == 0 || e->TipoDeInfinitivo == 5) && to_ && Letra(p) == 'G' &&
      ElegidaDice(p, "to"))
    AnularCategoriaDePalabra(e, p);
  e->NumeroDeSustantivoPrincipal = 1;
  e->ConcordanciaEsperada = 1;
  BuscarPalabraAnterior(e, W(), 1);
  const int32_t verbo = e->PalabraAnterior;

  if (e->ClausulaSubjuntiva != 0 && e->SujetoRelativo == 0) {
    e->PosicionVerboAnterior = e->VerboDeClausula;
    e->VerboDeClausula = verbo;
    GuardarVerboAnterior(e);
    e->UltimoVerbo = e->VerboDeClausula;
    TraducirPropositoConFor(c_, e, t_);
    RegistrarVerboCopulativo(e);
  } else {
    FijarVerboActual(c_, e, verbo);
    TraducirPropositoConFor(c_, e, t_);
    // "continued to work": "siguió trabajando".
    const int32_t pv = e->PosicionVerboAnterior;
    if (pv >= 0 && (ElegidaDice(pv, "continue") || ElegidaDice(pv, "continue to") ||
                    ElegidaDice(pv, "persist"))) {
      const int32_t cv = e->VerboDeClausula;
      PonerTiempoVerbalAcepcion(e, cv, e->AcepcionElegida[cv], tiempo::kGerundio);
      AnularCategoriaDePalabra(e, p);
    }
  }
  const int32_t cv = e->VerboDeClausula;
  if (cv >= 0 && ObtenerSubcategoriaAcepcion(e, cv, e->AcepcionElegida[cv]) < 6)
    AbrirNivelDeClausula(c_, e);
  return TEtapa::kV0;
}

// An infinitive or a verb coordinated after the comma or "and" at the current word.
TEtapa TPaso::IC() {
  TRegGlobalIng* e = e_;
  const int32_t w = W();
  const char separador = EsComa(w) ? ',' : 'B';
  const uint8_t sentidoDelSeparador = Hallada();
  int32_t largo = 0;
  uint8_t movido = 0;
  int32_t k = 0;
  const auto coordinado = [&](int32_t desde) {
    TPatronCoordinado patron;
    const bool hecho =
        AplicarReglasAlsoSelfPlease(c_, e, movido, 1, patron, k, 1, 0, desde, e->VerboDeClausula);
    patron.CopiarEn(letras_, sentidos_);
    return hecho;
  };
  // The coordinated verbs take the person and gender of the word whose features the first one
  // took.
  const auto personas = [&](int32_t n) {
    if (h_ < 0) return;
    const int32_t jh = e->AcepcionElegida[h_];
    const auto persona = static_cast<uint8_t>(ObtenerPersonaAcepcion(e, h_, jh));
    const uint8_t genero = ObtenerGeneroAcepcion(e, h_, jh);
    for (int32_t q = W() - n; q < W(); ++q) {
      if (q < 0 || Letra(q) != 'K') continue;
      PonerPersonaAcepcion(e, q, e->AcepcionElegida[q], persona);
      PonerGeneroAcepcion(e, q, e->AcepcionElegida[q], genero);
    }
  };
  // A pronominal verb in the infinitive takes the complement classes of the word whose
  // features the first verb took, on its pronominal sense.
  const auto clasesPronominales = [&](int32_t verbo) {
    if (h_ < 0 || !BuscarAcepcionVerboPronominal(e, verbo)) return;
    const int32_t s = e->AcepcionEncontrada;
    const int32_t jh = e->AcepcionElegida[h_];
    for (int32_t papel : {1, 2})
      PonerClaseDeComplemento(c_, e, verbo, s, papel, ObtenerClaseDeComplemento(e, h_, jh, papel), 0, 0);
  };
  const auto tomarCoordinado = [&]() -> bool {
    e->LetraPendiente = separador;
    e->AcepcionPendiente = sentidoDelSeparador;
    if (!Confirmar()) return false;
    AbrirNivelDeClausula(c_, e);
    if (Es(W(), 'G') && !ConfirmarPalabraSinCategoria(c_, e)) return false;
    const int32_t n = static_cast<int32_t>(std::strlen(letras_));
    if (!ConfirmarPatron(c_, e, letras_, sentidos_)) return false;
    if (e->ClausulaSubjuntiva != 0) LimpiarMarcaSegunTiempo(e, e->VerboDeClausula);
    ResolverVerboDeClausula(c_, e, 0);
    e->PersonaDelVerbo = 0;
    personas(n);
    return true;
  };

  int32_t n = 0;
  if (ReconocerInfinitivoConTo(c_, e, w, std::span<uint8_t>(sentidos_), std::span<char>(letras_), n)) {
    if (coordinado(w + 1)) {
      if (!tomarCoordinado()) return Fin(3);
      if (k == 1) return TEtapa::kB;
      if (e->ClaseDeClausula > 1 || e->IndicadorComplementoVerbal != 0) {
        e->ClaseDeClausula = 0;
        return Fin(8);
      }
      return Fin(2);
    }
    e->PersonaDelVerbo = 0;
    if (k == 2) return Fin(3);
    clasesPronominales(w + n);
    e->LetraPendiente = separador;
    e->AcepcionPendiente = sentidoDelSeparador;
    if (!Confirmar()) return Fin(3);
    int32_t i = 0;
    for (; i < n && (letras_[i] == 'C' || letras_[i] == 'B' || letras_[i] == ','); ++i) {
      e->LetraPendiente = letras_[i];
      e->AcepcionPendiente = sentidos_[i];
      if (!Confirmar()) return Fin(3);
    }
    e->LetraPendiente = 'G';
    e->AcepcionPendiente = i < n ? sentidos_[i] : 0;
    e->TipoDeInfinitivo = e->TipoDeInfinitivoCopia = -1;
    return TEtapa::kI;
  }
  if (Serie(w, 2, 6, largo) && largo > 0 && EsVerboEnPresente(c_, e, w + largo)) {
    if (coordinado(w)) {
      if (h_ == -1) h_ = w - 1;
      if (!tomarCoordinado()) return Fin(3);
      if (k == 1) return TEtapa::kB;
      if (e->ClaseDeClausula > 1 || e->IndicadorComplementoVerbal != 0) {
        e->ClaseDeClausula = 0;
        return Fin(8);
      }
      return TEtapa::kV0;
    }
    e->PersonaDelVerbo = 0;
    if (k == 2) return Fin(3);
    clasesPronominales(w + largo);
    e->LetraPendiente = separador;
    e->AcepcionPendiente = sentidoDelSeparador;
    return TEtapa::kI14;
  }
  return TEtapa::kV20;
}

}  // namespace parlino::complemento
