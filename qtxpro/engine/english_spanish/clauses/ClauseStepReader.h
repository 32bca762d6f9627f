// What the relative, interrogative and link steps of the clause rules ask
// over and over: the recognizer shorthands, the commits with a pending
// letter, verb runs that keep their pattern, and the opening of a relative
// clause that has no subject of its own yet.
#pragma once

#include <cstdint>
#include <cstring>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"

namespace parlino {

// A verb run found by ReconocerSerieDeAdverbios: the letters (the verb's
// last) and one sense per letter; the verb stands at the start + Largo.
struct TSerieVerbal {
  char Letras[kMaxLetrasDePatronDeSondeo + 1] = {};
  uint8_t Acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
  int32_t Largo = 0;
};

struct TLectorDeClausula : TLector {
  int32_t Actual() const { return e->PalabraActual; }
  int32_t Verbo() const { return e->VerboDeClausula; }
  bool HayVerbo() const { return e->VerboDeClausula >= 0; }
  int32_t Elegida(int32_t p) const { return p >= 0 ? e->AcepcionElegida[p] : -1; }
  char Asignada(int32_t p) const { return p >= 0 ? e->LetrasAsignadas[p] : '\0'; }
  bool TextoElegido(int32_t p, const char* texto) const {
    return p >= 0 && EsTextoInglesAcepcion(e, p, e->AcepcionElegida[p], texto);
  }

  void Pendiente(char letra, int32_t acepcion) const {
    e->LetraPendiente = letra;
    e->AcepcionPendiente = acepcion;
  }
  // Commits the current word with what is pending.
  bool Confirmar() const { return ConfirmarPalabraYAvanzar(c, e); }
  bool Confirmar(char letra, int32_t acepcion) const {
    Pendiente(letra, acepcion);
    return Confirmar();
  }
  // Tests the current word as the letter and commits it with the sense the
  // test found; false when the test fails or the commit is refused.
  bool ConfirmarComo(char letra, uint8_t sub = 0) const {
    if (!Es(Actual(), letra, sub)) return false;
    return Confirmar(letra, e->AcepcionEncontrada);
  }

  // A verb run after p agreeing with the number, kept with its pattern.
  bool Serie(int32_t p, int32_t numero, TSerieVerbal& s, int32_t maximo = 6) const {
    s = TSerieVerbal{};
    int32_t forma = 0;
    if (!ReconocerSerieDeAdverbios(c, e, p, numero, maximo, s.Letras, s.Acepciones, forma)) {
      return false;
    }
    s.Largo = static_cast<int32_t>(std::strlen(s.Letras));
    if (s.Largo == 0) s.Largo = e->ValorAdverbiosYParticipio > 0 ? e->ValorAdverbiosYParticipio : 0;
    return true;
  }
  bool Serie(int32_t p, int32_t numero) const {
    TSerieVerbal s;
    return Serie(p, numero, s);
  }
  using TLector::Serie;

  // A complement starts at p (the scanner's plain options; `plural3` also
  // takes a head of plural type 3).
  bool HayComplemento(int32_t p, bool plural3 = false) const {
    uint8_t partido = 0;
    int32_t lista = -1;
    int32_t h = -1;
    return BuscarComplemento(c, e, partido, lista, h, false, plural3, false, p, false);
  }
  // Adverbs after p, kept in the state's pattern buffers, then a present
  // verb agreeing in the plural; `verbo` gets where it stands.
  bool SerieAVerboEnPresente(int32_t p, int32_t& verbo) const {
    int32_t forma = 0;
    auto& patrones = e->PatronesDeTrabajo;
    patrones[0].fill('\0');
    patrones[1].fill('\0');
    if (!ReconocerSerieDeAdverbios(c, e, p, 2, 6, patrones[0].data(),
                                   reinterpret_cast<uint8_t*>(patrones[1].data()), forma)) {
      return false;
    }
    verbo = p + (e->ValorAdverbiosYParticipio > 0 ? e->ValorAdverbiosYParticipio : 0);
    return EsVerboEnPresente(c, e, verbo);
  }

  // The function word written before word p's translation.
  void Anteponer(int32_t p, const char* texto) const {
    e->Salidas[p].ClaseDeInsercion = 1;
    e->Salidas[p].TextoInsertado.AssignPChar(texto);
  }
  // The frame kind of the clause level now open.
  void TipoDeNivel(uint8_t tipo) const {
    e->NivelesDeClausula[e->ProfundidadDeClausula].MarcoDeClausula.Tipo = tipo;
  }
};

// The relative pronoun just committed opens a clause whose subject is still
// to come (the relative itself or a later noun phrase).
void AbrirClausulaRelativaSinSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// "el cual", "la cual", "los cuales" or "las cuales" for the antecedent at
// the position (by its person and gender).
const char* RelativoCualPara(TRegGlobalIng* estado, int32_t antecedente);

}  // namespace parlino
