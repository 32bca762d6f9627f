// Verb groups and contractions: an auxiliary or modal with the verb form it
// governs (have gone, did not go, will have finished, is reading, can't),
// read as one working token whose dictionary entries carry the group's tense
// and person, and the dictionary lookup with de-conjugation that the whole
// English analysis uses for single words.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// What BuscarGrupoVerbal found besides the entries; all cleared at its start.
// The modal code of a have-group that had an adverb inside it ("has never
// seen"), which the inflection and the object rules read.
inline constexpr int32_t kCodigoGrupoHaveConAdverbio = 50;

struct TGrupoVerbal {
  uint8_t Negado = 0;      // a negation was absorbed ("n't", "cannot", "not")
  uint8_t NoSeparado = 0;  // "can not" written as two words
  // The word became an auxiliary by a contraction or the group took it
  // over: the caller builds no ordinary senses for it.
  uint8_t Absorbido = 0;
  uint8_t PideToBe = 0;  // the be-group's auxiliary is "be" or "were"
  // 0 none; the modal class (can 1 ... might 6) + 20 before have + participle,
  // + 40 before be + -ing, + 100 with no verb after it; 128 "will"/"shall"
  // and 129 "would"/"'d" alone; 50 when an adverb stood inside a have-group.
  int32_t CodigoModal = 0;
  // Have-group: 1 when the auxiliary has no participle after it. Do-group:
  // the tokens skipped between the auxiliary and the verb.
  uint8_t DatoDeGrupo = 0;
  uint8_t GrupoEnGerundio = 0;  // progressive, or "having" + participle
};

// Whether the working token at `indice` opens a verb group; merges the
// group's tokens into it (the source tokens of the state are joined to
// match) and answers a new list (never null) of the main verb's entries
// with the group's tense and person in their Flexion bytes. The caller frees
// the list with TerminarListaDeBusqueda.
TDLLList* BuscarGrupoVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                            TColeccion* fichas, int32_t indice, TGrupoVerbal& grupo,
                            uint8_t agregadasPrimero);

// Appends source token `a` to source token `n` (a blank between, the end
// offset taken from `a`) and deletes it; the senses of the words before `n`
// that spanned `a` or beyond span one word less.
void UnirFichaFuente(TRegGlobalIng* estado, int32_t n, int32_t a);

// Whether an adverb (or a run of them) starts at working token `posicion`;
// when so, moves `posicion` past it and adds the tokens passed to `saltados`.
bool SaltarAdverbio(TArchivosDiccionario* contexto, TRegGlobalIng* estado, TColeccion* fichas,
                    int32_t& posicion, int32_t& saltados, uint8_t agregadasPrimero,
                    uint8_t admitirSince);

// The base-form entries (tense and person 0) of the verb at working token
// `posicion`, or those of the hyphenated verb it forms with the token after
// a dash (`unidas` then 2, else 0). The caller frees the list.
TDLLList* BuscarInfinitivo(TArchivosDiccionario* contexto, TColeccion* fichas, int32_t posicion,
                           uint8_t agregadasPrimero, int32_t& unidas);

}  // namespace parlino
