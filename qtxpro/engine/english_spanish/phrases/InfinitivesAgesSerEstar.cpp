#include "qtxpro/engine/english_spanish/phrases/InfinitivesAgesSerEstar.h"

#include <vector>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveAdverbGroup.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseComplementStep.h"
#include "qtxpro/engine/english_spanish/clauses/ConditionConsequent.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestInRange.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/NounCommitRules.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/phrases/AdverbRuns.h"
#include "qtxpro/engine/english_spanish/phrases/ApplyVerbExpression.h"
#include "qtxpro/engine/english_spanish/phrases/CandidateVerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ComplementClassification.h"
#include "qtxpro/engine/english_spanish/phrases/ExpressionEnd.h"
#include "qtxpro/engine/english_spanish/phrases/VerbAsAdjective.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {
namespace {

bool Puede(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t p, char letra,
           uint8_t subcategoria = 0) {
  return PuedeSerCategoria(ctx, e, p, letra, subcategoria);
}

TSalidaDeEtapa VolverAlFinDeExpresion() {
  return SaltarAEtapa(kEtapaFinDeExpresion, kPasoFinDeExpresion);
}

// "I want to go", "he is going to leave": the infinitive after "to"
// completes the expression and becomes the clause's verb.
bool InfinitivoTrasExpresion(TArchivosDiccionario* ctx, TRegGlobalIng* e,
                             const TLlamadaDeConstruccion& ll, int32_t& codigo) {
  const int32_t v = e->VerboDeClausula;
  const int32_t fin = FinDeExpresion(e);
  if (!EsPreposicionTo(ctx, e, fin, -1)) return false;
  const int32_t largoDePatron = InfinitivoTrasPalabra(ctx, e, fin);
  if (largoDePatron == 0) return false;
  if (e->PosicionExpresionesCandidatas - v != ll.Adverbios + 1 && ll.Coordinacion == 0) return false;
  // The pattern buffers are what the commit takes: keep them from the
  // verb-group test.
  const auto patron = e->PatronesDeTrabajo;
  if (!ReconocerGrupoVerbal(ctx, e, 0, fin + largoDePatron, 0, 0)) return false;
  e->PatronesDeTrabajo = patron;
  if (e->ComplementoCerrado == 0) {
    const int32_t largo = e->ValorExpresionesCandidatas;
    int32_t n = 0;
    const int32_t tipo = TipoDeSujetoDeNivel(e, e->NivelDeSujetoActual);
    if (!ElegirExpresionCandidataConAtributo(e, largo, tipo, 14, 0, 0, n) &&
        !BuscarExpresionPorRestriccion(e, largo, 0, n)) {
      return false;
    }
    AplicarCandidatoDeConstruccion(ctx, e, ll, n);
  }
  const char* letras = e->PatronesDeTrabajo[0].data();
  const auto* acepciones = reinterpret_cast<const uint8_t*>(e->PatronesDeTrabajo[1].data());
  if (!ConfirmarPatron(ctx, e, letras, acepciones)) {
    codigo = 1;
    return true;
  }
  e->PalabraAnterior = BuscarPalabraAnterior(e, e->PalabraActual, 1);
  FijarVerboActual(ctx, e, e->PalabraAnterior);
  codigo = 8;
  return true;
}

// The complement's head noun re-read with a sense of the class a candidate
// wants. True when it was re-read.
bool ReleerComoClase(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t w, uint8_t objeto) {
  const int32_t largo = e->ValorExpresionesCandidatas;
  const int32_t t = ObtenerTipoSemanticoDePalabra(ctx, e, w);
  int32_t n = 0;
  const auto releer = [&] {
    e->LetraLexica[w] = 'H';
    e->AcepcionPreseleccionada[w] = static_cast<uint8_t>(e->AcepcionEncontrada);
    return true;
  };
  if (t != 2 && ElegirExpresionCandidata(e, largo, 2, objeto, 0, n) &&
      PuedeSerCategoriaEnRango(ctx, e, w, 'H', 2, 3)) {
    return releer();
  }
  if (t != 3 && ElegirExpresionCandidata(e, largo, 3, objeto, 0, n) &&
      PuedeSerCategoriaConSubcategoriaMayor(ctx, e, w, 'H', 3)) {
    return releer();
  }
  if (t != 1 && ElegirExpresionCandidata(e, largo, 1, objeto, 0, n) &&
      (Puede(ctx, e, w, 'H', 1) || PuedeSerCategoriaConSubcategoriaMayor(ctx, e, w, 'H', 3))) {
    return releer();
  }
  return false;
}

// "be" right before adverbs and a participle whose verb sense fits the
// subject: the participle, not a complement or subject noun, decides.
bool ParticipioQueEncaja(TArchivosDiccionario* ctx, TRegGlobalIng* e) {
  const int32_t v = e->VerboDeClausula;
  e->PalabraAnterior = BuscarPalabraAnterior(e, e->PalabraActual, 1);
  if (!EsVerboConTexto(e, "be") || e->PalabraAnterior != v) return false;
  if (!ReconocerAdverbiosYParticipio(ctx, e, v, nullptr, nullptr, 6)) return false;
  return ElegirAcepcionVerbalCompatible(e, v + e->ValorAdverbiosYParticipio, 1,
                                        TipoDeSujetoDeNivel(e, 0)) != 0;
}

// The words marked as subject before the verb, nearest first. The walk ends
// at word 1 (word 0 is never counted); it stops earlier at a stop mark or at
// a coordinating link marked as joining ('B', and with `conComa` only one of
// subcategory 1, or a comma).
struct TSujetosAntesDelVerbo {
  std::vector<int32_t> Palabras;
  int32_t Cercana() const { return Palabras.empty() ? -1 : Palabras.front(); }
};
TSujetosAntesDelVerbo SujetosAntesDelVerbo(TArchivosDiccionario* ctx, TRegGlobalIng* e,
                                           bool conComa) {
  TSujetosAntesDelVerbo s;
  for (int32_t w = e->VerboDeClausula - 1; w >= 1; --w) {
    const char marca = e->FuncionDePalabra[w];
    if (marca == 'P') break;
    if (marca == 's') {
      const char letra = e->LetrasAsignadas[w];
      const bool enlace = conComa ? ((letra == 'B' && Puede(ctx, e, w, 'B', 1)) || letra == ',')
                                  : letra == 'B';
      if (enlace && EsNexoCoordinante(e, w, e->AcepcionElegida[w])) break;
    }
    if (marca == 'S') s.Palabras.push_back(w);
  }
  return s;
}

int32_t GeneroDePalabra(TRegGlobalIng* e, int32_t w) {
  return ObtenerGeneroAcepcion(e, w, e->AcepcionElegida[w]);
}

// The subject word re-read with a sense its class gives: chosen, adjusted as a
// partitive noun and marked as subject again.
void TomarSujetoReleido(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t w) {
  const auto j = static_cast<uint8_t>(e->AcepcionEncontrada);
  e->LetraLexica[w] = 'H';
  e->AcepcionPreseleccionada[w] = j;
  e->AcepcionElegida[w] = j;
  AjustarSustantivoPartitivo(ctx, e, w, j, 1);
  e->FuncionDePalabra[w] = 'S';
}

// No complement head: the subject noun before the verb may be re-read with
// the class the only fitting candidate wants. True when it was.
bool SujetoElige(TArchivosDiccionario* ctx, TRegGlobalIng* e, const TLlamadaDeConstruccion& ll) {
  const TSujetosAntesDelVerbo sujetos = SujetosAntesDelVerbo(ctx, e, false);
  if (ParticipioQueEncaja(ctx, e)) return false;
  const int32_t w = sujetos.Cercana();
  if (w < 0 || !EsPalabraIndeterminada(e, w, 'H')) return false;
  if (!ReleerComoClase(ctx, e, w, ll.ComplementoComoSujeto ? 1 : 0)) return false;
  TomarSujetoReleido(ctx, e, w);
  const int32_t v = e->VerboDeClausula;
  const int32_t jv = e->AcepcionElegida[v];
  const auto tipo = static_cast<uint8_t>(ObtenerTipoSemanticoDePalabra(ctx, e, w));
  int32_t genero = GeneroDePalabra(e, w);
  if (sujetos.Palabras.size() > 1) {
    genero = 2;
    for (const int32_t p : sujetos.Palabras) {
      if (GeneroDePalabra(e, p) != 2) genero = 1;
    }
  }
  if (ll.ComplementoComoSujeto) {
    e->RanurasDeSujeto.TipoDeSujeto[0] = tipo;
    e->RanurasDeSujeto.GeneroDeSujeto[0] = static_cast<uint8_t>(genero);
    e->RanurasDeSujeto.GeneroDeSujetoAlterno[0] = static_cast<uint8_t>(genero);
  } else {
    PonerTipoDeSujetoAcepcion(e, v, jv, tipo);
    PonerGeneroAcepcion(e, v, jv, static_cast<uint8_t>(genero));
  }
  return true;
}

// A participle read as an adjective after "be" re-reads the subject noun
// with the class its complement code asks for.
void ParticipioReleeSujeto(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t participio) {
  const int32_t w = SujetosAntesDelVerbo(ctx, e, true).Cercana();
  if (w < 0) return;
  const int32_t codigo = ObtenerComplementoAcepcion(e, participio, e->AcepcionElegida[participio]);
  const int32_t t = ObtenerTipoSemanticoDePalabra(ctx, e, w);
  bool releida = false;
  if (codigo == 1 && t != 1 && t != 3) {
    releida = Puede(ctx, e, w, 'H', 1) || PuedeSerCategoriaConSubcategoriaMayor(ctx, e, w, 'H', 3);
  } else if (codigo == 2 && t != 2) {
    releida = PuedeSerCategoriaEnRango(ctx, e, w, 'H', 2, 3);
  } else if (codigo == 3 && t != 3) {
    releida = PuedeSerCategoriaConSubcategoriaMayor(ctx, e, w, 'H', 3);
  }
  if (!releida) return;
  e->NucleoDeSujeto = w;
  TomarSujetoReleido(ctx, e, w);
}

// A past participle after the verb whose own expression fits the subject
// is read as an adjective ("he is interested in ..."). kSiguiente when it is
// not.
TSalidaDeEtapa ParticipioComoAdjetivo(TArchivosDiccionario* ctx, TRegGlobalIng* e) {
  const int32_t c = e->PalabraActual;
  const int32_t v = e->VerboDeClausula;
  if (!Puede(ctx, e, c, 'L')) return {};
  e->PalabraActual = c + 1;
  e->PosicionExpresionesCandidatas = c + 1;
  uint8_t indicador = 0;
  MedirExpresionDeSujeto(ctx, e, c, indicador);
  e->PalabraActual = c;
  e->LetrasAsignadas[c] = '\0';
  if (e->ValorExpresionDeSujeto <= 0) {
    e->ValorExpresionesCandidatas = 0;
    --e->PosicionExpresionesCandidatas;
    return {};
  }
  Puede(ctx, e, c, 'L');
  if (!ConfirmarComo(ctx, e, 'A')) return TerminarConstruccion(1);
  int32_t aplicada = 0;
  ConvertirVerboEnAdjetivo(ctx, e, c, 0, aplicada, 0);
  if (aplicada != 0) {
    e->ComplementoCerrado = 1;
    e->NivelesDeClausula[e->ProfundidadDeClausula].PosicionesDeNivel = {v, v + 1};
  }
  AbrirNivelDeClausula(ctx, e);
  return SaltarAEtapa(kEtapaCola);
}

// "he is 20" → tiene 20 años de edad; "you are 20" is left alone (it reads
// as "sois 20" as often as an age).
bool Edad(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t& codigo) {
  const int32_t cop = e->VerboCopulativo;
  if (cop < 0) return false;
  const int32_t c = e->PalabraActual;
  const int32_t j = e->AcepcionElegida[cop];
  const int32_t tiempo = ObtenerTiempoVerbalAcepcion(e, cop, j);
  if (TipoDeSujetoDeNivel(e, 0) != 3 && tiempo != 0 && tiempo != 21) return false;
  if (!EsTextoInglesAcepcion(e, cop, j, "be") || EsTokenFormaDeBe(e, cop, 2)) return false;
  int32_t fin = -1;
  if (FraseNominalDesde(ctx, e, c + 1, fin, 1)) return false;
  if (Puede(ctx, e, c + 1, 'B') &&
      (EsHalladaConTexto(e, c + 1, "who") || EsHalladaConTexto(e, c + 1, "what") ||
       EsHalladaConTexto(e, c + 1, "which"))) {
    return false;
  }
  // "She is one of my friends": a number before "of" counts the whole after it.
  if (Puede(ctx, e, c + 1, 'G') && EsHalladaConTexto(e, c + 1, "of")) return false;
  if (!Puede(ctx, e, c, 'A', 8)) return false;
  const int32_t sentido = e->AcepcionEncontrada;
  if (!ConfirmarComo(ctx, e, 'A')) {
    codigo = 1;
    return true;
  }
  PonerTraduccionAcepcion(e, cop, j, "tener");
  PonerNumeroTraduccionAcepcion(e, cop, j, 41);
  const bool uno = EsTextoInglesAcepcion(e, c, sentido, "one") || EsTextoInglesAcepcion(e, c, sentido, "1");
  e->Salidas[c].TextoDeSalida.AssignPChar(uno ? "a\xf1o de edad" : "a\xf1os de edad");
  codigo = 0;  // the words are taken; nothing further for the caller
  return true;
}

// Ser or estar by what follows "be" when no adverb was taken.
void SerOEstarSinAdverbios(TArchivosDiccionario* ctx, TRegGlobalIng* e) {
  const int32_t c = e->PalabraActual;
  const int32_t v = e->VerboDeClausula;
  const bool pronombre = Puede(ctx, e, c, 'F');
  // A manner adverb before an adjective or participle qualifies that
  // predicate, which decides below ("is widely used" is "es ampliamente
  // usado", a passive; "is usually open" keeps estar by "open").
  const bool deModo = Puede(ctx, e, c, 'C', 3) && !HayComplementoDesde(ctx, e, c + 1) && !Puede(ctx, e, c + 1, 'A');
  // A predicate adjective already committed after "be" decides below: the
  // word after it belongs to what follows ("is big, but ...": "but" can be a
  // preposition, which gave "est\xe1 grande").
  const bool adjetivoTomado = BuscarAdjetivoAnterior(e, c) > v;
  const bool estar =
      !adjetivoTomado &&
      (((Puede(ctx, e, c, 'C', 1) || deModo) && !pronombre) ||
       (Puede(ctx, e, c, 'G') && !EsHalladaConTexto(e, c, "of")) ||
       (Puede(ctx, e, c, 'C') && Puede(ctx, e, c + 1, 'G') && !pronombre));
  if (estar) {
    ElegirSerOEstar(ctx, e, v, 1);
    return;
  }
  // The choice pins the copula, so a predicate adjective must decide it here,
  // also after its degree adverbs ("very tired"): a state adjective ("tired",
  // "empty") takes estar, the others ser.
  int32_t a = c;
  while (a < c + 3 && !pronombre && Puede(ctx, e, a, 'C') && Puede(ctx, e, a + 1, 'A')) ++a;
  int32_t fin = -1;
  if (e->EsPregunta != 0 && c == v + 1 && ReconocerFraseNominal(ctx, e, c, c, fin, 0, 0) && fin >= a) {
    // "Is the door open?", "Is your sister tired?": the copula stands before
    // its subject, and the predicate adjective that decides comes after that
    // noun phrase, not among its own words.
    a = fin + 1;
    while (a < fin + 3 && Puede(ctx, e, a, 'C') && Puede(ctx, e, a + 1, 'A')) ++a;
  }
  int32_t clase = 2;
  if (Puede(ctx, e, a, 'A')) {
    const int32_t sub =
        ClaseDePredicadoParaSerOEstar(ctx, e, a, ObtenerSubcategoriaAcepcion(e, a, e->AcepcionEncontrada));
    if (sub > 0) clase = sub;
  } else if (const int32_t previo = BuscarAdjetivoAnterior(e, c); previo > v) {
    // The adjective group already committed the predicate ("very tired").
    const int32_t sub = ObtenerSubcategoriaAcepcion(e, previo, e->AcepcionElegida[previo]);
    if (sub > 0) clase = sub;
  }
  ElegirSerOEstar(ctx, e, v, clase);
}

// Adverbs after the verb, then ser or estar.
TSalidaDeEtapa AdverbiosYSerOEstar(TArchivosDiccionario* ctx, TRegGlobalIng* e,
                                   TLlamadaDeConstruccion& ll) {
  const int32_t v = e->VerboDeClausula;
  const bool esBe = EsVerboConTexto(e, "be");
  const int32_t sub = ObtenerSubcategoriaAcepcion(e, v, e->AcepcionElegida[v]);
  int32_t fallo = 0;
  bool consumido = false;
  if (ll.Coordinacion == 0 && !EsVerboConTexto(e, "get")) {
    if (sub != 6) consumido = ConsumirAdverbiosTrasVerbo(ctx, e, fallo);
    if (!consumido && fallo == 0) {
      // Another verb with a verb or a noun phrase after it looks for its
      // adverbs again; the be-clause rules are not for it.
      int32_t finDeFrase = -1;
      if (sub != 6 && ((e->NivelDeSujetoActual == 1 && Puede(ctx, e, e->PalabraActual, 'K')) ||
                       FraseNominalDesde(ctx, e, e->PalabraActual, finDeFrase))) {
        consumido = ConsumirAdverbiosTrasVerbo(ctx, e, fallo);
      } else {
        int32_t codigo = 0;
        if (AplicarReglasBothEnoughOwn(ctx, e, v, codigo) != 0 && codigo != 0) {
          ll.CodigoDeReglasDeAdverbio = codigo;
          consumido = true;
        } else {
          consumido = ConsumirAdverbiosTrasVerbo(ctx, e, fallo);
        }
      }
    }
    if (fallo == 1) return TerminarConstruccion(1);
  }
  if (consumido) {
    const int32_t c = e->PalabraActual;
    const int32_t adjetivo = BuscarAdjetivoAnterior(e, c);
    if (esBe && adjetivo > v) {
      int32_t primero = v + 1;
      while (primero < c && e->LetrasAsignadas[primero] != 'A') ++primero;
      e->PalabraAnterior = primero;
      ElegirSerOEstar(ctx, e, v, ObtenerSubcategoriaAcepcion(e, adjetivo, e->AcepcionElegida[adjetivo]));
      if (ObtenerTiempoVerbalAcepcion(e, adjetivo, e->AcepcionElegida[adjetivo]) == tiempo::kParticipio) {
        ParticipioReleeSujeto(ctx, e, adjetivo);
      }
    }
    if (esBe) {
      e->PalabraAnterior = BuscarPalabraAnterior(e, c, 1);
      const int32_t p = e->PalabraAnterior;
      if (p >= 0 && e->LetrasAsignadas[p] == 'C') {
        const int32_t s = ObtenerSubcategoriaAcepcion(e, p, e->AcepcionElegida[p]);
        const bool estar = s == 1 || s == 2 || (s == 3 && !HayComplementoDesde(ctx, e, c));
        ElegirSerOEstar(ctx, e, v, estar ? 1 : 2);
      }
    }
    const int32_t r = CodigoDeReglasDeAdverbio(ll.CodigoDeReglasDeAdverbio, true);
    if (r >= 0) return TerminarConstruccion(r);
    e->SalidaDelVerbo = -1;
    e->ValorComplementoVerbal = 2;
    if (c > 0 && EsPrimeraConTexto(e, c - 1, "his") && Puede(ctx, e, c - 1, 'F')) {
      e->LetrasAsignadas[c - 1] = 'F';
      e->AcepcionElegida[c - 1] = static_cast<uint8_t>(e->AcepcionEncontrada);
    }
    // A noun phrase right after the adverbs starts the analysis again from it.
    uint8_t persona = 0;
    int32_t genero = 0;
    int32_t nucleo = -1;
    if (e->NivelDeSujetoActual == 0 && (c == 0 || e->LetrasAsignadas[c - 1] != 'C') &&
        ObtenerConcordanciaDeFraseNominal(ctx, e, c, persona, 0, 0, 0, 0, 0, genero, nucleo) != 0) {
      if (e->IndicadorClausulaCondicional != 0) {
        int32_t accion = 0;
        if (AnalizarThen(ctx, e, 1, accion) || accion == 1) return TerminarConstruccion(1);
      }
      int32_t fin = -1;
      uint8_t marca = 0;
      if (e->PosicionComplementoVerbal >= 0 && !ReconocerSujeto(ctx, e, 5, 0, 0, fin, marca, c, 0, 0, 0)) {
        return TerminarConstruccion(1);
      }
      ReiniciarAnalisis(ctx, e, 1);
      e->SalidaDelVerbo = c;
      return TerminarConstruccion(1);
    }
    return SaltarAEtapa(kEtapaCola);
  }
  // A code of the adverb rules ends the call before "be" is pinned.
  const int32_t r = CodigoDeReglasDeAdverbio(ll.CodigoDeReglasDeAdverbio, false);
  if (r >= 0) return TerminarConstruccion(r);
  if (esBe) SerOEstarSinAdverbios(ctx, e);
  return SaltarAEtapa(kEtapaCola);
}

}  // namespace

uint8_t TipoDeSujetoDeNivel(const TRegGlobalIng* e, int32_t nivel) {
  return nivel >= 0 && nivel < 3 ? e->RanurasDeSujeto.TipoDeSujeto[nivel] : 0;
}

TSalidaDeEtapa EtapaInfinitivoYSerOEstar(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         TLlamadaDeConstruccion& llamada) {
  TRegGlobalIng* e = estado;
  TLlamadaDeConstruccion& ll = llamada;
  const int32_t c = e->PalabraActual;
  if (ll.PasoDeEntrada < kPasoSegundaMirada) {
    int32_t codigo = 0;
    if (InfinitivoTrasExpresion(contexto, e, ll, codigo)) return TerminarConstruccion(codigo);
    if (EsPrimeraConTexto(e, c, "to")) {
      e->ValorComplementoVerbal = 2;
      e->ValorComplementoVerbal2 = 2;
    }
    if (e->ComplementoCerrado != 0 && ll.DesdeElConductor != 0) return TerminarConstruccion(7);
  }
  const bool esBe = EsVerboConTexto(e, "be");
  if (!ll.SegundaClasificacion && ll.NucleoDeComplemento == -1 &&
      e->ValorExpresionesCandidatas > 0 && e->ComplementoCerrado == 0 && esBe) {
    ll.SegundaClasificacion = true;
    MedirComplementoDeLlamada(contexto, e, ll, 1);
    if (ll.NucleoDeComplemento >= 0) return VolverAlFinDeExpresion();
  }
  const int32_t cabeza = ll.NucleoDeComplemento;
  if (e->ComplementoCerrado == 0 && cabeza >= 0 && !ll.ComplementoComoSujeto &&
      EsPalabraIndeterminada(e, cabeza, 'H') && !ParticipioQueEncaja(contexto, e) &&
      ReleerComoClase(contexto, e, cabeza, 1)) {
    ll.SegundaClasificacion = false;
    return VolverAlFinDeExpresion();
  }
  if (e->ComplementoCerrado == 0 && cabeza == -1 && SujetoElige(contexto, e, ll)) {
    ll.SegundaClasificacion = false;
    return VolverAlFinDeExpresion();
  }
  if (e->ValorExpresionesCandidatas > 2 && e->ComplementoCerrado == 0 && esBe &&
      ReducirExpresionCandidata(contexto, e)) {
    return VolverAlFinDeExpresion();
  }
  const TSalidaDeEtapa participio = ParticipioComoAdjetivo(contexto, e);
  if (participio.Seguir != TSeguirConstruccion::kSiguiente) return participio;
  int32_t codigo = 0;
  if (Edad(contexto, e, codigo)) return TerminarConstruccion(codigo);
  return AdverbiosYSerOEstar(contexto, e, ll);
}

}  // namespace parlino
