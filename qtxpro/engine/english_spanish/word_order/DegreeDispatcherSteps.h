// What one call of the degree dispatcher keeps from turn to turn, and the named steps a turn
// reaches for conjunctions, prepositions and clause-opening adverbs. The clause openers and the
// degree words read their words through the same record; nothing outside these units uses it.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"

namespace parlino {

// A step's answer that is no result code: the turn starts again at the (possibly moved)
// current word.
inline constexpr int32_t kNuevaVuelta = -1;
// A step's answer that it does not apply: the turn goes on with the next step.
inline constexpr int32_t kSigueLaVuelta = -2;

struct TVueltaDeGrado {
  TArchivosDiccionario* c;
  TRegGlobalIng* e;
  // Kept across turns.
  int32_t finDeSujeto = -1;
  bool sujetoSigue = false;
  bool verboSigue = false;
  // Reset at every turn.
  bool rutaDeAdverbio = false;
  char patron[kMaxLetrasDePatronDeSondeo + 2] = {};
  uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 2] = {};

  int32_t W() const;
  bool Es(int32_t p, char letra, uint8_t sub = 0) const;
  bool Mayor(int32_t p, char letra, uint8_t sub) const;
  bool Subclase(int32_t p, char letra, uint8_t clase) const;
  // A verb-form reading: past participle read as adjective is ('A', 20).
  bool Forma(int32_t p, char letra, uint8_t forma) const;
  bool Hallado(int32_t p, const char* texto) const;
  bool Primera(int32_t p, const char* texto) const;
  bool PendienteEs(const char* texto) const;
  // The found sense spans further words.
  bool Extendida(int32_t p) const;
  void Pendiente(char letra, int32_t acepcion) const;
  void PendienteHallada(char letra) const;
  bool Confirmar() const;
  bool ConfirmarComo(char letra) const;
  bool ConfirmarConPatron() const;
  // A run of adverbs from p ending in a verb agreeing with option m, at most k letters kept in
  // the pattern buffer; `largo` gets the letters kept.
  bool Serie(int32_t p, int32_t k, int32_t m, int32_t* largo = nullptr);
  bool Frase(int32_t p, uint8_t d, uint8_t n, int32_t* fin = nullptr) const;
  bool Sujeto(uint8_t modo, int32_t p, int32_t* fin = nullptr, int32_t numero = 0) const;
  bool GrupoVerbal(int32_t p) const;
  // A complement (noun phrase, pronoun, clause) starts at p.
  bool Complemento(int32_t p) const;
  // The pattern from the word after the current one, k letters kept.
  bool Patron(const char* letras, const char* digitos, int32_t k);
  // The word before p that is not absorbed, and its committed letter.
  int32_t Anterior(int32_t p) const;
  char LetraAnterior(int32_t p) const;
  bool Abierta(int32_t p, char letra) const;
  // Opens a clause level whose flag byte is `marca`.
  void AbrirNivel(uint8_t marca) const;
  // The sense of p translated `texto` becomes the pending sense; false when p has none.
  bool ElegirPorTraduccion(int32_t p, const char* texto, char letra) const;
  // After a multiword expression was joined: back to the clause start; 17 when that is where
  // this turn's clause began.
  int32_t TrasUnion(int32_t inicioDeClausula) const;
  int32_t InicioDeClausula() const;
  // The preposition marks of a committed preposition.
  void MarcarPreposicion() const;
  // The word before w committed again as a conjunction or a preposition.
  void RelectorAnterior(int32_t w, bool exigirB2) const;
  // The also/self/please rule from `desde` up to `hasta` (`modo` 1 lets "that" stand between):
  // whether it found its pattern, which it leaves in the pattern buffer, and its report.
  bool AlsoSelfPlease(int32_t desde, int32_t hasta, uint8_t modo, int32_t& informe);
  // Inside a subordinate clause with a following verb: the conditional mark.
  void MarcarCondicional() const;
};

int32_t PasoDeGradoG(TVueltaDeGrado& v);
int32_t PasoDeGradoF(TVueltaDeGrado& v);
int32_t PasoDeGradoH(TVueltaDeGrado& v);
int32_t PasoDeGradoN(TVueltaDeGrado& v);
int32_t PasoDeGradoC(TVueltaDeGrado& v);
int32_t PasoDeGradoM(TVueltaDeGrado& v, int32_t conservar);
int32_t PasoDeGradoO(TVueltaDeGrado& v);
int32_t PasoDeGradoB(TVueltaDeGrado& v);
int32_t PasoDeGradoP(TVueltaDeGrado& v);
int32_t PasoDeGradoK(TVueltaDeGrado& v);
int32_t PasoDeGradoQ(TVueltaDeGrado& v);

}  // namespace parlino
