// Small rules around the subject noun phrase: the number a noun of open
// number ("sheep", "fish") takes from its verb, the reflexive mark of a
// pronominal verb with a third-person subject ("She complains" is "Se
// queja"), whether the word before the current one may be re-read as part of
// a dictionary expression, and the trimming of a phrase end back to the nouns
// that are the subject of a following verb.
#pragma once

#include <cstdint>
#include <span>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// False when the previous word ends an adjective pair or a clause with subject starts at the
// current word.
bool AdmiteExpresionEnPalabraAnterior(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// At a third-person pronominal clause verb after a subject of subcategory 2 or 3, unless a -self
// word other than yourself or oneself is the current word: the verb takes construction code 200,
// person 3 and gender 1.
void AjustarVerboConReflexivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// The subject noun before the committed verb at the position, when its agreement number is open,
// takes the number the verb shows ("be" by its token, person, tense).
void DeducirNumeroDelSujeto(TRegGlobalIng* estado, int32_t posicionVerbo);

// Moves the cursor (and the phrase length) back over nouns better read as the subject of a verb
// after them. 1 when the phrase stays as it is, else 0. `atributo` gets the main verb's second
// English attribute; `letras`/`acepciones` receive the probes' patterns.
int32_t RecortarFraseAntesDeVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t& longitud, std::span<uint8_t> acepciones,
                                  std::span<char> letras, uint8_t banderaR, int32_t& atributo,
                                  int32_t nombreConcordante, int32_t& cursor, int32_t numero);

}  // namespace parlino
