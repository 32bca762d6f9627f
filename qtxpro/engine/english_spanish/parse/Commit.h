// The commit step of the English parser: a rule that has decided what the
// word at the current position is commits it (its letter joins the assigned
// letters, its sense becomes the chosen one, its role is marked) and the
// parse moves on. Every commit resets the query count and counts against the
// cycle guard; a commit may instead send the analysis back to the clause
// start when the word has a longer reading that was not tried yet.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Takes a committed word back: letter ' ', chosen sense 255, no replacement text. The assigned
// letters keep their length; nothing for a negative position.
void AnularCategoriaDePalabra(TRegGlobalIng* estado, int32_t posicion);

// The letters the parse committed, as the passes that run after it read them:
// a word past the last committed one, or past the sentence, reads '\0'.
class LetrasConfirmadas {
 public:
  explicit LetrasConfirmadas(const TRegGlobalIng* estado);
  char operator()(int32_t w) const;
  int32_t Total() const { return total_; }
  // The first word from w on that is no adjective or noun: the word after a noun phrase's head.
  int32_t TrasElNombre(int32_t w) const;

 private:
  const TRegGlobalIng* e_;
  int32_t total_;
};

// Forgets the three complement positions (the verb's, and those of the
// also/self/please and they/self/tanto rules) once a preposition intervenes.
void AnularPosicionesTrasPreposicion(TRegGlobalIng* estado);

// After a cycle-guard stop: each word past the last committed one is committed with its first
// sense and that sense's category, in source order, so that the word order still writes it.
// Nothing is tested or restarted, so nothing here can stop again.
void ConfirmarPalabrasNoAlcanzadas(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// Commits the current word with no category (letter ' ', sense 0).
bool ConfirmarPalabraSinCategoria(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// Commits the word at PalabraActual with LetraPendiente and AcepcionPendiente (no pending letter:
// ' ' with sense 0) and advances by one. False when the analysis was restarted instead: nothing
// was committed and the caller abandons its rule.
bool ConfirmarPalabraYAvanzar(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// Commits the current word as above, then one word per letter of the pattern (zero-terminated,
// at most 8 letters; `acepciones` holds a sense per letter) and advances past them. Only the
// words the sentence has are committed. False when the analysis was restarted.
bool ConfirmarPalabraYPatron(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             const char* patron, const uint8_t* acepciones);

// Commits the pattern's words from the current word, with no pending word.
bool ConfirmarPatron(TArchivosDiccionario* contexto, TRegGlobalIng* estado, const char* patron,
                     const uint8_t* acepciones);

// The check before word p is committed with sense s: 0 nothing done, 1 the word's reading was
// widened to its multiword sense, 2 the analysis was restarted.
uint8_t ComprobarAntesDeConfirmar(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t posicion, int32_t acepcion);

}  // namespace parlino
