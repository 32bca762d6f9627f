// Shorthands of the phrase recognizers: the category tests, word tests and
// look-ahead recognizers they ask over and over, with the context and state
// bound once. Nothing here commits or keeps anything.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestInRange.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"

namespace parlino {

struct TLector {
  TArchivosDiccionario* c;
  TRegGlobalIng* e;

  bool Es(int32_t p, char letra, uint8_t sub = 0) const {
    return PuedeSerCategoria(c, e, p, letra, sub);
  }
  bool EnRango(int32_t p, char letra, int32_t minima, int32_t maxima) const {
    return PuedeSerCategoriaEnRango(c, e, p, letra, minima, maxima);
  }
  // Subcategory above `sub`.
  bool Mayor(int32_t p, char letra, uint8_t sub) const {
    return PuedeSerCategoriaConSubcategoriaMayor(c, e, p, letra, sub);
  }
  // Verb subcategories 1, 2, 5, 6, 7 or 3.
  bool Comun(int32_t p, char letra) const {
    return PuedeSerCategoriaEnSubcategoriasComunes(c, e, p, letra);
  }
  // Verb-form code equal to (0), above (1) or below (-1) the value.
  bool Forma(int32_t p, char letra, uint8_t valor, int32_t comparacion = 0) const {
    return PuedeSerCategoriaConTiempoComparado(c, e, p, letra, valor, comparacion);
  }
  bool Subclase(int32_t p, char letra, uint8_t clase) const {
    return PuedeSerCategoriaConSubclase(c, e, p, letra, clase);
  }
  // The text of the sense the last test found for p.
  bool Texto(int32_t p, const char* texto) const {
    return EsTextoInglesAcepcion(e, p, e->AcepcionEncontrada, texto);
  }
  bool PrimerTexto(int32_t p, const char* texto) const {
    return EsTextoInglesAcepcion(e, p, 0, texto);
  }
  bool Frase(int32_t inicio, int32_t p, int32_t& fin, uint8_t d, uint8_t n) const {
    return ReconocerFraseNominal(c, e, inicio, p, fin, d, n);
  }
  bool Frase(int32_t p, int32_t& fin, uint8_t d, uint8_t n) const { return Frase(p, p, fin, d, n); }
  bool Frase(int32_t p, uint8_t d, uint8_t n) const {
    int32_t fin = 0;
    return Frase(p, p, fin, d, n);
  }
  bool Adjetival(int32_t p, int32_t& fin, int32_t numero = -1, bool allowThat = false) const {
    return ReconocerFraseAdjetival(c, e, numero, p, fin, allowThat);
  }
  // A subject from p; `fin` gets where its verb stands.
  bool Sujeto(uint8_t modo, int32_t p, int32_t& fin, uint8_t extender = 0, uint8_t conjuncion = 0,
              uint8_t relativa = 0, uint8_t serie = 0, int32_t numero = 0) const {
    uint8_t predicado = 0;
    fin = -1;
    return ReconocerSujeto(c, e, modo, extender, conjuncion, fin, predicado, p, numero, relativa,
                           serie);
  }
  bool Sujeto(uint8_t modo, int32_t p) const {
    int32_t fin = -1;
    return Sujeto(modo, p, fin);
  }
  bool GrupoVerbal(int32_t p, uint8_t modo = 3, int32_t adverbios = -1,
                   int32_t restriccion = 0) const {
    return ReconocerGrupoVerbal(c, e, adverbios, p, modo, restriccion);
  }
  // Adverbs after p and an agreeing verb; `largo` is the pattern length (the
  // verb stands at p + largo).
  bool Serie(int32_t p, int32_t numero, int32_t& largo, int32_t maximo = 6) const {
    return Patron(ReconocerSerieDeAdverbios, p, numero, largo, maximo);
  }
  // A noun after p, adverbs and its verb.
  bool SustantivoYVerbo(int32_t p, int32_t numero, int32_t& largo, int32_t maximo = 6) const {
    return Patron(ReconocerSustantivoYVerbo, p, numero, largo, maximo);
  }
  // A noun phrase that gives a verb a person starts at p; `nucleo` gets its head.
  bool FraseConPersona(int32_t p, int32_t& nucleo) const {
    uint8_t persona = 0;
    int32_t genero = 0;
    return ObtenerConcordanciaDeFraseNominal(c, e, p, persona, 0, 0, 0, 0, 0, genero, nucleo) != 0;
  }
  bool FraseConPersona(int32_t p) const {
    int32_t nucleo = -1;
    return FraseConPersona(p, nucleo);
  }
  // A complement starts at p (the complement scanner's common call).
  bool Complemento(int32_t p) const {
    uint8_t partido = 0;
    int32_t cabeza = 0;
    int32_t nucleo = 0;
    return BuscarComplemento(c, e, partido, cabeza, nucleo, false, false, false, p, false);
  }
  // Commits the current word with the letter and sense; false when the analysis restarted.
  bool Confirmar(char letra, int32_t acepcion) const {
    e->LetraPendiente = letra;
    e->AcepcionPendiente = acepcion;
    return ConfirmarPalabraYAvanzar(c, e);
  }
  // The clause's linking verb is its verb.
  bool ClausulaCopulativa() const {
    return e->VerboCopulativo != -1 && e->VerboCopulativo == e->VerboDeClausula;
  }

 private:
  using TSonda = bool (*)(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, int32_t, char*,
                          uint8_t*, int32_t&);
  bool Patron(TSonda sonda, int32_t p, int32_t numero, int32_t& largo, int32_t maximo) const {
    char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
    uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
    int32_t forma = 0;
    largo = 0;
    if (!sonda(c, e, p, numero, maximo, patron, acepciones, forma)) return false;
    largo = std::max<int32_t>(e->ValorAdverbiosYParticipio, 0);
    return true;
  }
};

// A callee's action code read through a caller's table: entry k answers code k; codes outside
// the table (and 0) answer 0, "go on".
template <typename T, std::size_t N>
int32_t MapearCodigo(const std::array<T, N>& tabla, int32_t codigo) {
  return codigo > 0 && codigo < static_cast<int32_t>(N) ? tabla[codigo] : 0;
}

// A measurement that may add candidate verb expressions keeps them and brings them back when
// it ends. The state keeps one backup only; a nested measurement would overwrite the outer
// one, so the backup found on entry is put back as well.
class TResguardoDeExpresiones {
 public:
  explicit TResguardoDeExpresiones(TRegGlobalIng* e)
      : e_(e), copia_(e->ExpresionesCandidatasGuardadas),
        contadores_(e->ContadoresDeExpresionesGuardados) {
    GuardarExpresionesCandidatas(e_);
  }
  ~TResguardoDeExpresiones() {
    RestaurarExpresionesCandidatas(e_);
    e_->ExpresionesCandidatasGuardadas = copia_;
    e_->ContadoresDeExpresionesGuardados = contadores_;
  }
  TResguardoDeExpresiones(const TResguardoDeExpresiones&) = delete;
  TResguardoDeExpresiones& operator=(const TResguardoDeExpresiones&) = delete;

 private:
  TRegGlobalIng* e_;
  decltype(TRegGlobalIng::ExpresionesCandidatasGuardadas) copia_;
  decltype(TRegGlobalIng::ContadoresDeExpresionesGuardados) contadores_;
};

}  // namespace parlino
