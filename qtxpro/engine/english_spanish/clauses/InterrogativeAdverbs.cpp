#include "qtxpro/engine/english_spanish/clauses/InterrogativeAdverbs.h"

#include <algorithm>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveAdverbGroup.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivesAsNouns.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseComplementStep.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseStepReader.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseWithSubject.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/SubjunctiveAfterConjunctions.h"
#include "qtxpro/engine/english_spanish/clauses/VerbCompletionTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/NounCommitRules.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/AuxiliaryModalVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ConjunctionPunctuationStep.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseOpeners.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/ObjectInfinitiveVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

constexpr uint8_t kMarcaTrasNegacion = 10;
constexpr uint8_t kMarcoInterrogativo = 24;
constexpr int32_t kSubcategoriaInterrogativa = 5;
constexpr int32_t kAtributoSubjuntivo = 7;

struct TPasoInterrogativo : TLectorDeClausula {
  int32_t Sub(int32_t p) const { return ObtenerSubcategoriaAcepcion(e, p, Elegida(p)); }
  bool SubMayor(int32_t p, int32_t n) const {
    const int32_t s = Sub(p);
    return s != 255 && s > n;
  }
  bool Copulativo(int32_t v) const { return v == e->VerboCopulativo; }
  bool OracionQue(int32_t v) const { return v >= 0 && EsVerboConOracionQue(e, v, Elegida(v)); }
  bool Complemento(int32_t p, int32_t* cabeza = nullptr, uint8_t opcion = 0) const {
    uint8_t partido = 0;
    int32_t lista = -1;
    int32_t h = -1;
    const bool hay = BuscarComplemento(c, e, partido, lista, h, opcion != 0, false, false, p, false);
    if (cabeza != nullptr) *cabeza = lista;
    return hay;
  }
  // The verb has a one-word verb sense of the subcategory.
  bool SentidoVerbalSimple(int32_t v, int32_t sub) const {
    const int32_t n = ContarAcepciones(e, v);
    for (int32_t j = 0; j < n; ++j) {
      if (ObtenerCategoriaAcepcion(e, v, j) == 'K' - 'A' &&
          ObtenerSubcategoriaAcepcion(e, v, j) == sub && ObtenerPalabrasExtraAcepcion(e, v, j) == 0) {
        return true;
      }
    }
    return false;
  }
  int32_t Numero(int32_t p) const {
    return ObtenerNumeroAcepcion(e, p, e->AcepcionEncontrada);
  }
};

// The verb-complement and clause-awaited flags, cleared while the question
// word is looked at and given back before it is committed.
struct TBanderasGuardadas {
  bool guardadas = false;
  uint8_t complemento = 0;
  uint8_t esperada = 0;

  void Guardar(TRegGlobalIng* e) {
    guardadas = true;
    complemento = e->IndicadorComplementoVerbal;
    esperada = e->ClausulaEsperada;
    e->IndicadorComplementoVerbal = 0;
    e->ClausulaEsperada = 0;
  }
  void DevolverComplemento(TRegGlobalIng* e) const {
    if (guardadas) e->IndicadorComplementoVerbal = complemento;
  }
  void DevolverEsperada(TRegGlobalIng* e) const {
    if (guardadas) e->ClausulaEsperada = esperada;
  }
};

// The recorded object pronouns fix the verb's number (and gender when each is
// "her"-like); then the analysis starts again.
void ConcordarConPronombresObjeto(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t v) {
  const int32_t cuantos = std::clamp(e->ContadorDePronombresObjeto, 0,
                                     static_cast<int32_t>(e->ListaDePosicionesB.Ultimo()));
  bool plural = cuantos > 1;
  bool todosSeptima = cuantos > 0;
  for (int32_t k = 1; k <= cuantos; ++k) {
    int32_t reflexivo = 0;
    const uint8_t clase = ObtenerClasePronombreObjeto(c, e, e->ListaDePosicionesB[k], reflexivo);
    if (clase >= 4 && clase <= 6) plural = true;
    if (clase != 7) {
      todosSeptima = false;
      break;
    }
  }
  const int32_t s = e->AcepcionElegida[v];
  if (todosSeptima) PonerGeneroAcepcion(e, v, s, 2);
  if (cuantos > 0) PonerNumeroAcepcion(e, v, s, plural ? 2 : 1);
  ReiniciarAnalisis(c, e, 1);
}

// "He buys expensive cars": a qualifying adjective right after a verb that
// takes an object, with a noun after it, opens the object's noun phrase.
// Taken by the adjective group it was committed on its own and said before
// the object ("Compra caro los coches", "Tiene azul los ojos").
bool AdjetivoDelObjeto(const TPasoInterrogativo& l, int32_t v, int32_t p) {
  TRegGlobalIng* e = l.e;
  if (p != v + 1 || l.SubMayor(v, 7) || l.Sub(v) == 6 || !l.Es(p, 'A')) return false;
  const int32_t sub = ObtenerSubcategoriaAcepcion(e, p, e->AcepcionEncontrada);
  if (sub != 1 && sub != 10 && sub != 11) return false;
  if (!l.Es(p + 1, 'H')) return false;
  int32_t fin = -1;
  return ReconocerFraseNominal(l.c, e, p, p, fin, 0, 0) && fin > p;
}

// The complement rules of the adjective and adverb group after the clause
// verb: an action code, or -1 when they do not apply.
int32_t ReglasDeComplemento(const TPasoInterrogativo& l) {
  TRegGlobalIng* e = l.e;
  const int32_t v = l.Verbo();
  const int32_t p = l.Actual();
  if (v < 0 || l.Copulativo(v)) return -1;
  int32_t fin = 0;
  if (l.Es(p, 'C') && !(l.Adjetival(p, fin) && fin < p)) return -1;
  const char anterior = l.Asignada(p - 1);
  const bool tras = ((anterior == ' ' || anterior == '\0' || anterior == 'F') && l.Es(p - 1, 'F', 2)) ||
                    l.SubMayor(v, 7) || !l.Es(p, 'H');
  if (!tras || l.Es(p, 'M') || l.Es(p, 'H')) return -1;
  if (AdjetivoDelObjeto(l, v, p)) return -1;
  int32_t salida = 0;
  if (AplicarReglasBothEnoughOwn(l.c, e, v, salida) != 0) {
    switch (salida) {
      case 1: return 3;
      case 3: return 2;
      case 4: return 5;
      case 2: return 1;
      default:
        ConcordarConPronombresObjeto(l.c, e, v);
        return 1;
    }
  }
  return salida == 2 ? 1 : -1;
}

// The clause goes on after the question word: what the clause verb asks of
// the words after it (object + infinitive, a that-clause, the subjunctive).
int32_t SinInterrogativo(const TPasoInterrogativo& l) {
  TRegGlobalIng* e = l.e;
  const int32_t p = l.Actual();
  const int32_t v = l.Verbo();
  e->PosicionExpresionesCandidatas = p;
  if (e->IndicadorAccionDeComplementoVerbal != 0) {
    if (v >= 0) {
      if (l.SubMayor(v, 7)) {
        e->VerboFinito = 0;
      } else {
        e->VerboFinito = 1;
        e->InicioDeSujeto = -1;
        if (l.Sub(v) == 6) e->FinDeSujeto = -1;
      }
    }
  } else {
    if (e->VerboFinito != 0 && e->OpcionDeReanalisis1 == 0 && e->OpcionDeReanalisis2 == 0 &&
        v >= 0 && EsVerboConObjetoEInfinitivo(l.c, e, v)) {
      e->ObjetoEInfinitivo = 1;
    }
    if (v >= 0 && !l.Copulativo(v) && !l.SubMayor(v, 7) && l.Sub(v) != 255 &&
        EsPalabraIndeterminada(e, p, 'H') && !l.Es(p, 'F', 3) &&
        EsNombreDeSerieCoordinada(l.c, e, p, 0) && l.Es(p, 'H')) {
      e->LetraLexica[p] = 'H';
      e->AcepcionPreseleccionada[p] = kAcepcionPendiente;
    }
  }
  if (const int32_t r = ReglasDeComplemento(l); r >= 0) return r;
  if (v < 0) return 0;

  // A verb that reaches over further words ends where its last word stands.
  const int32_t extra = ObtenerPalabrasExtraAcepcion(e, v, l.Elegida(v));
  const int32_t s = extra > 0 ? extra : 0;
  const int32_t q = s > 0 ? ObtenerPosicionSiguienteEnUnidades(e, v, l.Elegida(v)) : 0;
  const int32_t inicio = l.Es(p, 'B', 2) && l.Texto(p, "that") ? p + 1 : p;
  const bool esTo = l.PrimerTexto(p, "to");

  const int32_t atributo = ObtenerAtributo2InglesAcepcion(e, v, l.Elegida(v));
  if (atributo >= 1 && atributo <= 4 && !esTo) {
    uint8_t persona = 0;
    int32_t genero = 0;
    int32_t nucleo = -1;
    const bool objeto =
        s > 0 || ObtenerConcordanciaDeFraseNominal(l.c, e, v + 1, persona, 0, 0, 0, 0, 0, genero,
                                                   nucleo) > 0;
    const bool final = s == 0 || (EsTextoDeTokenPalabra(e, q + s - 1, "for") && l.Complemento(q + s));
    int32_t h = -1;
    if (objeto && final && l.Complemento(v + 1, &h) &&
        (!l.Es(h + 1, ',') || !l.Sujeto(1, h + 2))) {
      e->SubjuntivoPendiente = 1;
      return 0;
    }
  }
  const bool deseo = l.TextoElegido(v, "wish") || l.TextoElegido(v, "hope") ||
                     ObtenerAtributo2TraduccionAcepcion(e, v, l.Elegida(v)) == kAtributoSubjuntivo;
  if (deseo && !esTo && l.Sujeto(1, inicio)) e->SubjuntivoPendiente = 1;
  return 0;
}

}  // namespace

void BuscarNombreTrasInterrogativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t primera, int32_t fin, uint8_t& articulo,
                                   int32_t& nombre) {
  nombre = -1;
  const TLector l{contexto, estado};
  for (int32_t q = primera; q >= 0 && q < fin; ++q) {
    if (l.Es(q, 'I')) {
      articulo = 1;
      continue;
    }
    if (l.Es(q, 'H')) {
      nombre = q;
      while (nombre + 1 < fin && l.Es(nombre + 1, 'H')) ++nombre;
      return;
    }
    if (l.Es(q, 'F')) return;
  }
}

namespace {

// "I don't know where my key is": "be" closing the clause of "where" says where something is,
// "estar"; left to the copula's first sense it read "ser".
void PreseleccionarEstarTrasWhere(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t verbo) {
  const int32_t n = ContarPalabrasDeOracion(e);
  if (verbo < 0 || verbo >= n || !EsPalabraIndeterminada(e, verbo, 'K') ||
      !EsTextoInglesAcepcion(e, verbo, 0, "be")) {
    return;
  }
  if (verbo + 1 < n && !PuedeSerCategoria(contexto, e, verbo + 1, 'N', 0) &&
      !PuedeSerCategoria(contexto, e, verbo + 1, ',', 0)) {
    return;
  }
  const uint8_t estar = BuscarAcepcionPorTraduccion(e, verbo, "estar", 'K');
  if (estar == kSinAcepcion) return;
  e->LetraLexica[verbo] = 'K';
  e->AcepcionPreseleccionada[verbo] = estar;
}

}  // namespace

int32_t AnalizarWhatWhichRelativo(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  const TPasoInterrogativo l{{{contexto, e}}};
  const int32_t p = l.Actual();
  if (!l.Es(p, 'C', kSubcategoriaInterrogativa)) return 0;
  if (l.Texto(p, "how")) {
    switch (TraducirHowAdjetivo(contexto, e)) {
      case 1: return 1;
      case 2: return 5;
      default: return 0;
    }
  }
  const int32_t w = e->AcepcionEncontrada;
  auto esW = [&](const char* t) { return EsTextoInglesAcepcion(e, p, w, t); };
  l.Pendiente('C', w);
  int32_t fin1 = -1;
  int32_t fin2 = -1;
  const bool a = l.Sujeto(25, p + 1, fin1);
  bool b = l.Sujeto(45, p + 1, fin2);
  const int32_t anterior = BuscarPalabraAnterior(e, p, 1);
  const int32_t v = l.Verbo();
  TBanderasGuardadas banderas;

  // A relative after a preposition: "in which", "of what".
  if (v >= 0 && b && l.Asignada(anterior) == 'G') {
    int32_t fin = 0;
    const bool lugar =
        (l.Sub(v) == 6 && l.Adjetival(v + 1, fin)) ||
        (!l.Frase(p + 1, fin, 1, 0) && l.Frase(p + 1, fin, 0, 0)) ||
        (ObtenerPalabrasExtraAcepcion(e, v, l.Elegida(v)) > 0 && l.SentidoVerbalSimple(v, 6));
    if (lugar && l.Es(p, 'B') && (l.Texto(p, "what") || l.Texto(p, "which"))) {
      // The antecedent is the word before the preposition.
      PonerTraduccionAcepcion(e, p, e->AcepcionEncontrada, RelativoCualPara(e, anterior - 1));
      if (l.ConfirmarComo('B')) {
        if (e->IndicadorComplementoVerbal != 0 && l.Sujeto(1, l.Actual())) {
          ReiniciarAnalisis(contexto, e, 1);
        } else {
          AbrirClausulaRelativaSinSujeto(contexto, e);
        }
      }
      return 1;
    }
  }

  if (b && esW("when") && e->LetraLexica[p] == kLetraAbierta) {
    char letras[kMaxLetrasDePatronDeSondeo + 1] = {};
    uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
    if (ReconocerAdverbiosAntesDeVerbo(contexto, e, p, 6, letras, acepciones)) b = false;
  }

  if (b && (esW("when") || esW("where"))) {
    // A verb of telling or asking ("tell", "ask") carries the class of its object and
    // infinitive ("tell him to go") where a that-clause verb carries that of the
    // clause, but "where" after it opens the same indirect question ("Tell me where
    // the station is"): the question word with its verb first, not the relative
    // "donde" with the English order.
    if (l.OracionQue(v) ||
        (esW("where") && v >= 0 && EsAcepcionVerboConObjetoEInfinitivo(e, v, l.Elegida(v)))) {
      // "I know when ...": the question word opens a clause of its own.
      if (l.Confirmar('C', w)) {
        e->NuevoNivelDeSujeto = 1;
        AbrirNivelDeSujeto(contexto, e);
        AbrirNivelDeClausula(contexto, e);
        e->SujetoSubordinado = 1;
        l.TipoDeNivel(kMarcoInterrogativo);
        if (esW("where")) PreseleccionarEstarTrasWhere(contexto, e, fin2);
      }
      return 1;
    }
    if (!l.Es(p, 'B', 2)) return 0;
    if (l.Confirmar('B', e->AcepcionEncontrada)) {
      const int32_t q = l.Actual();
      if (l.Es(q - 2, 'F', 2)) e->SubjuntivoPendiente = 0;
      uint8_t subjuntivo = e->SubjuntivoPendiente;
      if (ObtenerGeneroTraduccionAcepcion(e, q - 1, e->AcepcionElegida[q - 1]) == 1) {
        DecidirSubjuntivoTrasConjuncion(contexto, e, fin2, subjuntivo);
      }
      if (subjuntivo == 0 && v >= 0 && ObtenerModoDePersonaAcepcion(e, v, l.Elegida(v)) == 1 &&
          l.OracionQue(v)) {
        subjuntivo = 1;
      }
      char marca = static_cast<char>(subjuntivo);
      MarcarCondicionalConIf(contexto, e, e->InicioDeSujeto, marca);
      subjuntivo = static_cast<uint8_t>(marca);
      ReiniciarAnalisis(contexto, e, 1);
      AbrirNivelDeClausula(contexto, e);
      // The clause opened here stands before its main clause: the consequent rules look for
      // where that one begins.
      e->IndicadorThen = 1;
      e->SubjuntivoPendiente = subjuntivo;
      e->SujetoRelativo = subjuntivo;
      e->PosicionExpresionesCandidatas = l.Actual();
    }
    return 1;
  }

  if (a && (esW("what") || esW("which"))) {
    TSerieVerbal s;
    if (l.Es(p, 'B', 2) && l.Serie(p, 1, s) && l.GrupoVerbal(p + s.Largo) &&
        l.Es(p + s.Largo + 1, 'B', 2) && l.Sujeto(1, p + s.Largo + 2)) {
      return 1;
    }
    uint8_t igual = 0;
    if (l.Serie(p, 1) && PrefiereLecturaVerbal(contexto, e, 2, igual, p + 1) && l.Es(p + 2, 'G')) {
      b = false;
    } else {
      uint8_t articulo = 0;
      int32_t nombre = -1;
      BuscarNombreTrasInterrogativo(contexto, e, p + 1, fin1, articulo, nombre);
      banderas.Guardar(e);
      int32_t finClausula = -1;
      if (l.OracionQue(v) &&
          ReconocerClausulaConSujeto(contexto, e, 1, p + 1, finClausula, 1, 0) != 0 &&
          VerboConObjetoPendiente(contexto, e, finClausula, 0, 0) == 1 && l.Es(p, 'B')) {
        // "I know what he wants": the object of the clause, with "que" before it.
        const uint8_t hallada = static_cast<uint8_t>(e->AcepcionEncontrada);
        banderas.DevolverComplemento(e);
        ElegirAcepcionDeVerbo(contexto, e, v, ObtenerClaseDeConjugacion(e, v));
        banderas.DevolverEsperada(e);
        l.Anteponer(p, "que");
        if (l.Confirmar('B', hallada)) {
          e->NuevoNivelDeSujeto = 1;
          e->ModoDeClausula = 1;
          AbrirNivelDeSujeto(contexto, e);
        }
        return 1;
      }
      if (b && VerboConObjetoPendiente(contexto, e, fin2, 0, 1) == 0 &&
          l.Es(p, 'C', kSubcategoriaInterrogativa) && nombre >= 0 && articulo == 0) {
        // "which books": the question word determines the noun.
        banderas.DevolverComplemento(e);
        banderas.DevolverEsperada(e);
        const int32_t hallada = e->AcepcionEncontrada;
        PonerMarcaDeOrdenPrimeraAcepcion(e, nombre, 0);
        if (EsTextoInglesAcepcion(e, p, hallada, "which") && l.Es(nombre, 'H') &&
            l.Numero(nombre) == 2) {
          PonerTraduccionAcepcion(e, p, hallada, "cu\xe1les");
        }
        if (l.Confirmar('C', hallada)) ReiniciarAnalisis(contexto, e, 1);
        return 1;
      }
      bool abrir = false;
      if (!a || VerboConObjetoPendiente(contexto, e, fin1, 0, 0) != 1) {
        banderas.DevolverComplemento(e);
        // After a verb that takes a that-clause, "what did he ..." is a question.
        TSerieVerbal s2;
        const bool auxiliar =
            l.OracionQue(v) && l.Serie(p, 1, s2) && s2.Largo > 0 &&
            ObtenerClaseAuxiliar(e, p + s2.Largo, s2.Acepciones[s2.Largo - 1]) != -1;
        if (!auxiliar) return 0;
      } else if (articulo == 0 && l.Es(p + 1, 'H') && l.Es(p + 2, 'H') &&
                 (p + 2 < fin1 || l.Sujeto(25, p + 2))) {
        // "what book titles ...": the question word, then the noun it asks for.
        l.Es(p, 'C', kSubcategoriaInterrogativa);
        const int32_t hallada = e->AcepcionEncontrada;
        const bool singular = l.Es(p + 1, 'H') && l.Numero(p + 1) != 2;
        PonerTraduccionAcepcion(e, p, hallada, singular ? "cu\xe1l" : "cu\xe1les");
        if (!l.Confirmar('C', hallada)) return 1;
        const int32_t n = l.Actual();
        l.Es(n, 'H');
        l.Pendiente('H', e->AcepcionEncontrada);
        AjustarSustantivoPartitivo(contexto, e, n, e->AcepcionEncontrada, 1);
        PonerMarcaDeOrdenLibrePrimeraAcepcion(e, n, kMarcaTrasNegacion);
        e->AcepcionEncontrada = e->AcepcionPendiente;
        abrir = true;
      } else {
        // Without that reading the question word stays pending as an adverb.
        const char letra = l.OracionQue(v) ? 'C' : 'B';
        if (l.Es(p, letra, letra == 'C' ? kSubcategoriaInterrogativa : 2)) {
          l.Pendiente(letra, e->AcepcionEncontrada);
        } else {
          e->AcepcionEncontrada = w;
        }
        abrir = true;
      }
      if (abrir) {
        e->AcepcionPendiente = e->AcepcionEncontrada;
        banderas.DevolverComplemento(e);
        banderas.DevolverEsperada(e);
        if (l.Confirmar()) {
          e->NuevoNivelDeSujeto = 1;
          AbrirNivelDeSujeto(contexto, e);
          AbrirNivelDeClausula(contexto, e);
          l.TipoDeNivel(kMarcoInterrogativo);
        }
        return 1;
      }
    }
  } else {
    int32_t finFrase = 0;
    if ((esW("which") || esW("what")) && l.Frase(p + 1, finFrase, 1, 0)) {
      const int32_t n = finFrase;
      if (b && l.Es(p, 'C', kSubcategoriaInterrogativa)) {
        const int32_t hallada = e->AcepcionEncontrada;
        l.Pendiente('C', hallada);
        if (l.Es(n, 'H') && l.Numero(n) > 1 && e->LetraLexica[p] == kLetraAbierta &&
            EsTextoInglesAcepcion(e, p, hallada, "which")) {
          PonerTraduccionAcepcion(e, p, hallada, "cu\xe1les");
          PonerMarcaDeOrdenPrimeraAcepcion(e, n, 0);
        }
        if (l.Confirmar()) ReiniciarAnalisis(contexto, e, 1);
        return 1;
      }
      l.Pendiente('C', w);
      if (!l.Confirmar()) return 1;
      const int32_t q = l.Actual() - 1;
      if (l.Es(n, 'H')) {
        const bool which = l.TextoElegido(q, "which");
        if (which || l.TextoElegido(q, "what")) PonerMarcaDeOrdenPrimeraAcepcion(e, n, 0);
        if (which && l.Numero(n) > 1 && e->LetraLexica[q] == kLetraAbierta) {
          PonerTraduccionAcepcion(e, q, e->AcepcionElegida[q], "cu\xe1les");
        }
      }
      e->IndicadorRelativoOInterrogativo = 1;
      return 0;
    }
    // "who came", "which is ...", and "what" opening a clause of its own
    // ("what is your name") go on to the question and subject tests.
    const bool pregunta = EsTextoInglesAcepcion(e, p, e->AcepcionPendiente, "who") ||
                          EsTextoInglesAcepcion(e, p, e->AcepcionPendiente, "which") ||
                          (v < 0 && esW("what"));
    if (!pregunta) {
      if (v < 0 || !esW("what") || !l.Serie(p, 3)) return 0;
      if (!l.OracionQue(v)) return 3;
    }
  }

  // A question with an auxiliary: "where did he go".
  TSerieVerbal s;
  if (e->OrdenInvertido != 0 && l.Serie(p, 3, s) && s.Largo > 0 &&
      ObtenerClaseAuxiliar(e, p + s.Largo, s.Acepciones[s.Largo - 1]) > 0) {
    ReiniciarAnalisis(contexto, e, 1);
    return 2;
  }
  // The question word is the subject: "who came", "what is it".
  const bool conSerie = l.Serie(p, 1, s) || (l.Serie(p, 3, s) && l.PrimerTexto(p + s.Largo, "be"));
  if (conSerie && l.GrupoVerbal(p + s.Largo)) {
    banderas.DevolverEsperada(e);
    if (!l.Es(p, 'C', kSubcategoriaInterrogativa)) return 0;
    const int32_t hallada = e->AcepcionEncontrada;
    l.Pendiente('C', hallada);
    const int32_t verbo = p + s.Largo;
    if (l.PrimerTexto(verbo, "be")) {
      if (ReconocerAdverbiosYParticipio(contexto, e, verbo, nullptr, nullptr, 6)) {
        e->ModoDeClausulaGuardado = 0;
      } else {
        const bool plural = EsTextoDeTokenPalabra(e, verbo, "are") || EsTextoDeTokenPalabra(e, verbo, "were");
        PonerTraduccionAcepcion(e, p, hallada, plural ? "cu\xe1les" : "cu\xe1l");
      }
    }
    if (EsTextoInglesAcepcion(e, p, hallada, "who")) e->TipoDeClausula = 3;
    s.Letras[kMaxLetrasDePatronDeSondeo] = '\0';
    const bool hecho = ConfirmarPalabraYPatron(contexto, e, s.Letras, s.Acepciones);
    const int32_t previa = l.Actual() - 1;
    if (hecho && previa >= 0) PonerPersonaAcepcion(e, previa, e->AcepcionElegida[previa], 3);
    return 4;
  }
  banderas.DevolverEsperada(e);
  if (!l.Es(p, 'C', kSubcategoriaInterrogativa)) return 0;
  if (!l.Confirmar('C', e->AcepcionEncontrada)) return 1;
  e->IndicadorRelativoOInterrogativo = 1;
  return 0;
}

int32_t AnalizarRelativoOInterrogativo(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  const TPasoInterrogativo l{{{contexto, e}}};
  e->IndicadorRelativoOInterrogativo = 0;
  const int32_t inicio = l.Actual();
  const int32_t pases = e->PasesSinConfirmar;

  // Adverbs before the question word are kept only when one follows them.
  for (;;) {
    const int32_t p = l.Actual();
    if (l.Es(p, 'C', kSubcategoriaInterrogativa) || l.Es(p, 'F')) break;
    if (l.Es(p, 'G') && l.Complemento(p + 1, nullptr, e->NivelDeSujetoActual == 1)) break;
    if (!l.Es(p, 'C')) break;
    if (l.Texto(p, "no") || l.Texto(p, "not")) {
      const int32_t v = l.Verbo();
      if (v >= 0) PonerModoDePersonaAcepcion(e, v, l.Elegida(v), 1);
      if (!ConfirmarPalabraSinCategoria(contexto, e)) return 1;
      PonerMarcaDeOrdenPrimeraAcepcion(e, l.Actual(), kMarcaTrasNegacion);
      continue;
    }
    if (!l.Confirmar('C', e->AcepcionEncontrada)) return 1;
  }
  if (l.Actual() != inicio && !l.Es(l.Actual(), 'C', kSubcategoriaInterrogativa)) {
    // Taken back: the negation marks stay on the verb and the next word.
    e->PalabraActual = inicio;
    e->LetrasAsignadas[inicio] = '\0';
    e->PasesSinConfirmar = pases;
  }

  switch (AnalizarWhatWhichRelativo(contexto, e)) {
    case 1: return 1;
    case 2: return 4;
    case 3: return 6;
    case 4: return 2;
    case 5: return 7;
    default: break;
  }
  return SinInterrogativo(l);
}

}  // namespace parlino
