// The verb-group types a Spanish verb reading carries beyond the auxiliaries
// (1 haber, 2 estar, 3 poder, 4 deber, 5 soler): the periphrases whose verb
// and preposition English says as a word about the infinitive's verb.
#pragma once

#include <cstdint>

namespace parlino::grupo_verbal {

// "volver a" + infinitive: the verb done again ("volvi\xf3 a llamar": he called again).
inline constexpr uint8_t kOtraVez = 6;
// "acabar de" + infinitive in the present or the imperfect: the verb just done,
// in the perfect tenses ("acaba de salir": he has just left).
inline constexpr uint8_t kRecienHecho = 7;
// "dejar de" + infinitive: "stop" and the verb's gerund ("dej\xf3 de llover": it stopped raining).
inline constexpr uint8_t kDejarDe = 8;

}  // namespace parlino::grupo_verbal
