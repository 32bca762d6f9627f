// Shorthands shared by the condition rules (where a consequent begins, and the closing of a
// condition): the phrase recognizers of TLector plus the complement and infinitive probes they
// ask at every word while a condition is open. Nothing here commits anything.
#pragma once

#include <cstdint>

#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/ObjectInfinitiveVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino {

struct TLectorDeCondicion : TLector {
  // A complement starts at p (`reintento`: the scanner may retry past a comma or "and"); `cabeza`
  // gets its head. Puts the heads in the state's complement slots when `enEstado`.
  bool Complemento(int32_t p, bool reintento, int32_t& cabeza, bool enEstado = false) const {
    uint8_t partido = 0;
    int32_t lista = -1;
    cabeza = -1;
    if (enEstado) {
      const bool hay = BuscarComplemento(c, e, partido, e->CabezaDeListaDeComplemento,
                                         e->CabezaDeComplemento, reintento, false, false, p, false);
      cabeza = e->CabezaDeComplemento;
      return hay;
    }
    return BuscarComplemento(c, e, partido, lista, cabeza, reintento, false, false, p, false);
  }
  // "to" and a verb at p; `largo` gets the length of its pattern.
  bool InfinitivoConTo(int32_t p, int32_t& largo) const {
    uint8_t sentidos[11] = {};
    char letras[11] = {};
    largo = 0;
    return ReconocerInfinitivoConTo(c, e, p, sentidos, letras, largo);
  }
  bool ObjetoEInfinitivo(int32_t v) const { return v >= 0 && EsVerboConObjetoEInfinitivo(c, e, v); }
  // From p on, the first word that can be a copulative conjunction, a comma or a sign; -1 when
  // the sentence ends first.
  int32_t SaltarHastaEnlace(int32_t p) const {
    const int32_t palabras = ContarPalabrasDeOracion(e);
    for (int32_t i = p < 0 ? 0 : p; i < palabras; ++i) {
      if (Es(i, 'B', 1) || Es(i, ',') || Es(i, 'N')) return i;
    }
    return -1;
  }
};

// Puts a field back as it was when the scope ends, whatever way it ends.
template <typename T>
class TConservarCampo {
 public:
  explicit TConservarCampo(T& campo) : campo_(campo), valor_(campo) {}
  ~TConservarCampo() { campo_ = valor_; }
  TConservarCampo(const TConservarCampo&) = delete;
  TConservarCampo& operator=(const TConservarCampo&) = delete;
  const T& Valor() const { return valor_; }

 private:
  T& campo_;
  T valor_;
};

}  // namespace parlino
