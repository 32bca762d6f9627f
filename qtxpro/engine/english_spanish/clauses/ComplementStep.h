// Complement step: what follows a preposition or a verb inside a clause. Prepositions with their
// object pronouns, "for", "upon" + gerund, a comma or conjunction before a new clause, the
// infinitive with "to" and the Spanish preposition it becomes, and what follows the clause verb.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"

namespace parlino {

// Action code 0..16 for the parse driver; (context, state, mode 0 to 4). Mode 0 (and above 4)
// reads a preposition, comma or conjunction at the current word, 1 what follows the clause verb,
// 2 an infinitive with "to", 3 a clause verb just recorded, 4 steps back one word first.
int32_t TraducirComplementoInfinitivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                      uint8_t modo);

// Makes the pending sense of the "to" at the word what the infinitive kind asks for (the sense
// translated "a", "para", "de", "en", "por"; "no", "a no", "de no"... for "not to"). `encontrada`
// is the sense the word was read with as a preposition.
void TraducirTo(TRegGlobalIng* estado, int32_t palabra, int32_t tipo, bool negado,
                uint8_t encontrada);

// A comparative or superlative after a verb ("working harder") also reads as an adverb; a
// three-letter "-er" word ("her") does not.
void AgregarLecturaDeComparativo(TRegGlobalIng* estado, int32_t palabra, uint8_t acepcion);

namespace complemento {

enum class TEtapa { kP, kP4, kP7, kQ, kX, kB, kI, kI3, kI14, kIC, kV0, kV1, kV20, kFin };

// One call of the step: its locals, shared by the stages of its three source files.
class TPaso {
 public:
  TPaso(TArchivosDiccionario* c, TRegGlobalIng* e);
  int32_t Ejecutar(uint8_t modo);

 private:
  // Preposition stage and the frame.
  TEtapa P();
  TEtapa P4();
  TEtapa P7();
  TEtapa Pronombre(TEtapa seguir);
  TEtapa ConfirmarPronombre(TEtapa seguir);
  TEtapa Q();
  TEtapa X();
  TEtapa B();
  int32_t Salida(int32_t r);
  TEtapa Fin(int32_t r) {
    r_ = r;
    return TEtapa::kFin;
  }
  TEtapa PorWhoseSelf(int32_t codigo, TEtapa seguir);
  TEtapa PorClasificacion(int32_t codigo);

  // Infinitive stage.
  TEtapa I();
  TEtapa I3();
  TEtapa I14();
  TEtapa IC();
  int32_t ClaseDeTo() const;
  bool ComplementaAlAtributo() const;
  void TipoDesdeElVerbo();
  void ObjetoEInfinitivo();

  // After the clause verb.
  TEtapa V0();
  TEtapa V1();
  TEtapa V20();
  TEtapa V40();
  TEtapa PorCausativo(int32_t codigo, TEtapa seguir);
  TEtapa PorConstruccion(int32_t codigo, TEtapa seguir);
  TEtapa PorSoSuch(int32_t codigo, TEtapa seguir);
  TEtapa PorComplementoDeClausula(int32_t codigo, TEtapa seguir);
  TEtapa PorHaveLeft(int32_t codigo, TEtapa seguir);
  TEtapa PorCondicional(int32_t codigo, bool v23, TEtapa seguir);

  // Shorthands.
  int32_t W() const { return e_->PalabraActual; }
  uint8_t Hallada() const { return static_cast<uint8_t>(e_->AcepcionEncontrada); }
  bool Es(int32_t p, char letra, uint8_t sub = 0) const { return l_.Es(p, letra, sub); }
  bool Dice(int32_t p, const char* texto) const { return l_.Texto(p, texto); }
  char Letra(int32_t p) const { return p >= 0 ? e_->LetrasAsignadas[p] : '\0'; }
  bool ElegidaDice(int32_t p, const char* texto) const;
  void Pendiente(char letra) {
    e_->LetraPendiente = letra;
    e_->AcepcionPendiente = e_->AcepcionEncontrada;
  }
  bool Confirmar();
  void PasoAtras();
  bool Serie(int32_t x, int32_t numero, int32_t maximo, int32_t& largo);
  bool Serie(int32_t x, int32_t numero, int32_t maximo) {
    int32_t largo = 0;
    return Serie(x, numero, maximo, largo);
  }
  bool SerieConPresente(int32_t x, int32_t& largo);
  bool Complemento(int32_t x);
  bool EsComa(int32_t p) const { return Es(p, ','); }
  bool ClausulaCopulativa() const { return l_.ClausulaCopulativa(); }

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  TLector l_;
  int32_t s_;
  int32_t reintentos_;
  int32_t t_ = -1;
  int32_t h_ = -1;
  bool to_ = false;
  int32_t atras_ = -1;  // the word stage B stepped back to
  bool q_ = false;  // "que" is to be written on a "that" (stage V)
  int32_t r_ = 0;
  char letras_[kMaxLetrasDePatronDeSondeo + 1] = {};
  uint8_t sentidos_[kMaxLetrasDePatronDeSondeo + 1] = {};
};

}  // namespace complemento
}  // namespace parlino
