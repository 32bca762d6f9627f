// What the rule states of the English parse driver do over and over: test a
// word's category, compare a sense's English text, commit, look ahead for a
// verb pattern. One small object per rule call, over the call's state.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"

namespace parlino {

struct PasosDeRegla {
  TArchivosDiccionario* c;
  TRegGlobalIng* e;

  int32_t Cursor() const { return e->PalabraActual; }
  bool Puede(int32_t p, char letra, uint8_t sub = 0) const {
    return PuedeSerCategoria(c, e, p, letra, sub);
  }
  // The English text of sense j of word p.
  bool Texto(int32_t p, int32_t j, const char* t) const {
    return EsTextoInglesAcepcion(e, p, j, t);
  }
  // ... of the sense the last category test recorded.
  bool TextoHallado(int32_t p, const char* t) const { return Texto(p, e->AcepcionEncontrada, t); }
  // ... of the sense the word was committed with.
  bool TextoElegido(int32_t p, const char* t) const {
    return p >= 0 && Texto(p, e->AcepcionElegida[p], t);
  }
  char LetraDe(int32_t p) const { return p >= 0 ? e->LetrasAsignadas[p] : '\0'; }
  bool Confirmar(char letra, uint8_t acepcion) const {
    e->LetraPendiente = letra;
    e->AcepcionPendiente = acepcion;
    return ConfirmarPalabraYAvanzar(c, e);
  }
  bool ConfirmarHallada(char letra) const { return Confirmar(letra, e->AcepcionEncontrada); }
  // A verb pattern (adverbs, then a verb agreeing with `numero`) from word p
  // on, into the buffers (8 letters and senses at least); the length kept,
  // 0 when none (or when `maximo` keeps nothing of it).
  int32_t SerieDesde(int32_t p, int32_t numero, int32_t maximo, char* patron,
                     uint8_t* acepciones) const {
    patron[0] = '\0';
    int32_t forma = 0;
    if (!ReconocerSerieDeAdverbios(c, e, p - 1, numero, maximo, patron, acepciones, forma)) {
      return 0;
    }
    return static_cast<int32_t>(std::strlen(patron));
  }
  bool SujetoEn(int32_t p, uint8_t modo, int32_t& fin) const {
    uint8_t indicador = 0;
    return ReconocerSujeto(c, e, modo, 0, 0, fin, indicador, p, 0, 0, 0);
  }
  bool SujetoEn(int32_t p, uint8_t modo) const {
    int32_t fin = 0;
    return SujetoEn(p, modo, fin);
  }
  bool FraseNominalEn(int32_t p, int32_t& fin) const {
    return ReconocerFraseNominal(c, e, p, p, fin, 0, 0);
  }
  bool FraseNominalEn(int32_t p) const {
    int32_t fin = 0;
    return FraseNominalEn(p, fin);
  }
  // The person code of the noun phrase at p (0 none), with its verb
  // person, gender and head; the scanner's options off.
  int32_t ConcordanciaEn(int32_t p, int32_t& persona, int32_t& genero, int32_t& nucleo) const {
    uint8_t personaDeVerbo = 0;
    const int32_t codigo =
        ObtenerConcordanciaDeFraseNominal(c, e, p, personaDeVerbo, 0, 0, 0, 0, 0, genero, nucleo);
    persona = personaDeVerbo;
    return codigo;
  }
  // A complement starts at p; in list mode it may be a list of complements
  // joined by commas and copulative conjunctions.
  bool ComplementoDesde(int32_t p, bool lista = false) const {
    uint8_t partido = 0;
    int32_t cabeza = 0;
    int32_t nucleo = 0;
    return BuscarComplemento(c, e, partido, cabeza, nucleo, false, false, false, p, lista);
  }
  void Insertar(int32_t p, const char* texto) const {
    e->Salidas[p].ClaseDeInsercion = 1;
    e->Salidas[p].TextoInsertado.AssignPChar(texto);
  }
  std::string Token(int32_t p) const {
    TTira t(1, 1);
    if (!ObtenerTextoDeTokenPalabra(e, p, t) || t.Data == nullptr) return "";
    return t.Data;
  }
};

}  // namespace parlino
