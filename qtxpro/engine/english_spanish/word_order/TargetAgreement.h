// Agreement of a target word: the Spanish translation of the word's sense is
// rewritten in the gender and number of the word it belongs to (determiners
// from a table of forms, personal, reflexive and possessive pronouns,
// adjectives and nouns through the dictionary library's plural and feminine
// routines); and the gender and number that a noun or pronoun imposes.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// `numero` 0, 1 or 2 (0 counts as 1); `genero` 0 neuter, 1, 2 (3 or more is
// 1); `articuloMasculino` asks for the masculine form of an article before a
// feminine noun that takes it (el agua); `forzar` makes words other than
// adjectives, articles and nouns agree without a determiner class.
void ConcordarPalabraDestino(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t k,
                             uint8_t numero, uint8_t genero, uint8_t articuloMasculino,
                             uint8_t forzar);

// The number, gender and masculine-article flag that the noun or pronoun at
// target word k imposes (1, 1, 0 otherwise); false when it is none.
bool ObtenerGeneroNumeroDestino(TRegGlobalIng* estado, int32_t k, uint8_t& numero, uint8_t& genero,
                                uint8_t& articuloMasculino);

// The determiner class of a sense (a row of the forms table): its agreement
// class when set, else one given by its English form; -1 none.
int32_t ObtenerClaseDeDeterminante(const TRegAcepcion& r);

// The reading a noun-group rule carries: what the noun or pronoun at a
// target word imposes, with gender 3 (none) taken as masculine.
struct TLecturaDestino {
  uint8_t Numero = 1;
  uint8_t Genero = 0;
  uint8_t Masculino = 0;
};
inline TLecturaDestino LeerLecturaDestino(TRegGlobalIng* estado, int32_t k) {
  TLecturaDestino l;
  ObtenerGeneroNumeroDestino(estado, k, l.Numero, l.Genero, l.Masculino);
  if (l.Genero >= 3) l.Genero = 1;
  return l;
}
inline void ConcordarConLectura(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t k,
                                const TLecturaDestino& l) {
  ConcordarPalabraDestino(contexto, estado, k, l.Numero, l.Genero, l.Masculino, 0);
}

}  // namespace parlino
