// Inside the adjective and adverb rule group: the record of the group's locals that every rule
// reads and writes, the named points the rules hand over to, and the rules themselves. Each rule
// runs from its point and answers the point that follows; AplicarReglasBothEnoughOwn runs them in
// a loop until the end processing answers kSalida.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseStepReader.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"

namespace parlino {

enum class TPuntoDelGrupo : uint8_t {
  kPreparacion,        // set-up; also where the rules start again after a commit moved on
  kCuantificadores,    // gerund, "all", "both", degree words before a pattern or adjective
  kComplemento,        // the complement check after a commit, then the adjective before a verb
  kParticipios,        // participles and verbs read as adjectives
  kGrado,              // "quite"/"still" + "for", degree adverbs, adjectives of subcategory 9
  kEleccion,           // whether the word is read as an adjective at all
  kBucleDeParticipio,  // a participle with a gerund after it
  kBucleDeAdverbio,    // adverbs after a participle
  kPasoFinal,          // the end step after a participle
  kGenerales,          // sense, multiword, gerund, noun after it, "enough"
  kComaYConjuncion,    // a comma before a conjunction
  kCoordinacion,       // the coordination pattern after the adjective
  kMultipalabra,       // a multiword adjective before a non-linking verb
  kConfirmarAdjetivo,  // the adjective is committed; the "own" forms
  kPronombre,          // a pronoun of subcategory 3 where no adjective can stand
  kCierre,             // the closing rules every successful rule passes through
  kFin,                // the end processing: restoration or full adjective forms
  kSalida,
};

// The group's locals for one call.
struct TGrupoAdjetivo {
  TGrupoAdjetivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t verbo,
                 int32_t& salida)
      : l{{contexto, estado}}, c(contexto), e(estado), v(verbo), out(salida) {}

  TLectorDeClausula l;
  TArchivosDiccionario* c;
  TRegGlobalIng* e;
  int32_t v;     // the verb position the caller gave
  int32_t& out;  // the caller's out value

  uint8_t r = 0;           // the result
  int32_t s = -1;          // the current word at the set-up
  int32_t n = 0;           // the retry count at the set-up
  int32_t w = -1;          // a verb given the participle form, -1 none
  int32_t sentidoDeW = 0;  // the sense whose form changed
  int32_t formaDeW = 0;    // its form before
  bool wRepuesta = false;  // w was put back once already
  int32_t b = -1;          // the "but" or "yet" of a coordination
  int32_t a = -1;          // the first adjective read
  int32_t m = -1;          // the verb whose person mode changed
  uint8_t modoDeM = 0;     // its person mode before
  int32_t d = -1;          // the clause depth whose verb range the group set
  uint8_t f = 0;           // a subject was found after a comma or conjunction
  uint8_t g = 0;           // the verb range was set by a rule
  uint8_t grado = 1;       // no degree adverb was read
  int32_t numero = -1;     // the clause's agreement number, -1 when no clause mode is active
  int32_t cuantificador = -1;  // the quantifier position at the set-up

  // The adjective's sense of the general rules; the coordination's word count and pattern.
  int32_t z = 0;
  int32_t adjetivo = -1;  // where the general rules found the adjective
  int32_t j = 0;
  char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
  uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};

  int32_t P() const { return e->PalabraActual; }
  int32_t V() const { return e->VerboDeClausula; }
  int32_t Copula() const { return e->VerboCopulativo; }
  bool Valida(int32_t q) const { return q >= 0 && q < ContarPalabrasDeOracion(e); }
  // The clause's linking verb is its verb.
  bool CopulaEsVerbo() const { return Valida(V()) && Copula() == V(); }

  // A commit that failed: the caller starts over.
  TPuntoDelGrupo Fallo() {
    out = 2;
    return TPuntoDelGrupo::kFin;
  }
  bool Confirmar(char letra, int32_t sentido) const { return l.Confirmar(letra, sentido); }
  // Tests the current word as the letter again and commits it with the sense found (with the
  // pending sense when the test no longer holds).
  bool ConfirmarComo(char letra, uint8_t sub = 0) const {
    const int32_t sentido = l.Es(P(), letra, sub) ? e->AcepcionEncontrada : e->AcepcionPendiente;
    return Confirmar(letra, sentido);
  }
  // Probes the letters after the current word into the group's pattern.
  bool Patron(const char* letras, const char* digitos, int32_t maximo) {
    return ProbarPatronDeCategorias(c, e, letras, digitos, maximo, patron, sentidos);
  }
  bool ConfirmarConPatron() const { return ConfirmarPalabraYPatron(c, e, patron, sentidos); }
  // A complement starts at q; the four options in the scanner's order.
  bool Complemento(int32_t q, bool reintento = false, bool plural3 = false) const;
  // The same, keeping the complement's heads in the state.
  bool ComplementoEnEstado(int32_t q) const;
  // An adjective phrase follows at q.
  bool Adjetival(int32_t q) const {
    int32_t fin = -1;
    return l.Adjetival(q, fin);
  }
  // The rules start again at the set-up only after a commit moved the current word on.
  TPuntoDelGrupo DeNuevo(int32_t desde) {
    return P() > desde ? TPuntoDelGrupo::kPreparacion : Fallo();
  }
  // The word joins the adjective list unless it is in it or the list is full.
  void AgregarAdjetivo(int32_t q);
  // "it" before the linking verb blocks the pending gerunds; otherwise a gerund is required.
  void ReglaDeIt();
};

TPuntoDelGrupo PrepararGrupo(TGrupoAdjetivo& g);
TPuntoDelGrupo ReglasDeCuantificadores(TGrupoAdjetivo& g);
TPuntoDelGrupo ComprobarComplemento(TGrupoAdjetivo& g);
TPuntoDelGrupo ReglasDeParticipios(TGrupoAdjetivo& g);
TPuntoDelGrupo ReglasDeGrado(TGrupoAdjetivo& g);
TPuntoDelGrupo ElegirLecturaAdjetiva(TGrupoAdjetivo& g);
TPuntoDelGrupo BucleDeParticipio(TGrupoAdjetivo& g);
TPuntoDelGrupo BucleDeAdverbio(TGrupoAdjetivo& g);
TPuntoDelGrupo PasoFinalDeParticipio(TGrupoAdjetivo& g);
TPuntoDelGrupo ReglasGenerales(TGrupoAdjetivo& g);
TPuntoDelGrupo ComaAnteConjuncion(TGrupoAdjetivo& g);
TPuntoDelGrupo PatronDeCoordinacion(TGrupoAdjetivo& g);
TPuntoDelGrupo MultipalabraAnteVerbo(TGrupoAdjetivo& g);
TPuntoDelGrupo ConfirmarAdjetivo(TGrupoAdjetivo& g);
TPuntoDelGrupo PronombreDeSubcategoria3(TGrupoAdjetivo& g);
TPuntoDelGrupo ReglasDeCierre(TGrupoAdjetivo& g);
TPuntoDelGrupo TerminarGrupo(TGrupoAdjetivo& g);

// Runs the rules from the point until the end processing is done; the result r.
uint8_t EjecutarGrupo(TGrupoAdjetivo& g, TPuntoDelGrupo desde);

}  // namespace parlino
