// The non-finite clauses that hang below a verb or a noun: an infinitive
// clause (kind 13), optionally introduced by "que" or by "a", "para", "de",
// "en", "por", with an optional object with "a" and a subject taken over
// from the governing clause; and the gerund and participle clauses (kind
// 14).
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"
#include "qtxpro/engine/spanish_english/parser/ComplementCollector.h"

namespace parlino {

struct TArgumentosDeInfinitiva {
  TNodoEsp* VerboRector = nullptr;  // the governing verb, or nil
  uint8_t TipoDeClausula = 2;       // the pattern type of the clause to build
  uint8_t ModoRelativo = 0;
  uint8_t IndicadorDeReconocedor = 0;
  TNodoEsp* Sujeto = nullptr;  // the subject of the infinitive
  TNodoEsp* ContextoB = nullptr;
  TNodoEsp* Antecedente = nullptr;
  uint8_t IndicadorRelativo = 0;
  int32_t PalabraRelativa = -1;
  uint8_t LecturaRelativa = 255;
  uint8_t Pasada = 0;
  // An object with "a" may open the clause.
  bool ObjetoConA = false;
  // The pronoun code (1-11) of an unexpressed subject taken from the
  // governing verb; 0 none.
  uint8_t PronombreImplicito = 0;
  // A reading with a pronominal headword may be chosen.
  uint8_t RevisarCliticos = 0;
  // The governing verb's clitic is carried over to the clause's verb (the
  // governing verb's reading has a reflexive clitic).
  bool Reflexivo = false;
  // The infinitive may be of any subcategory, not only of the type's group.
  bool CualquierInfinitivo = false;
  // Handed to the reading selectors.
  uint8_t SeleccionG = 0;
  uint8_t SeleccionH = 0;
  uint8_t TipoRector = 0;
  int32_t Nivel = 0;
  uint8_t IndicadorA = 0;
  uint8_t IndicadorB = 0;
  // Types 1, 5, 8 and 13 keep the reading the verb step selected.
  bool SinSeleccion = false;
};

// The infinitive clause (kind 13) at the position; true with it. Every
// answer past the entry test is remembered (memo kind 10).
bool ReconocerClausulaDeInfinitivo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                   int32_t posicion, const TArgumentosDeInfinitiva& argumentos,
                                   TNodoEsp*& clausula);

// The entry test of an infinitive clause of any subcategory at the position:
// false when no request with these arguments, whatever its type or sweep,
// can begin there. Like every request's own test, it may leave the selected
// reading changed.
bool PuedeEmpezarClausulaDeInfinitivo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                                      const TArgumentosDeInfinitiva& argumentos);

// A clause of kind 14 around a gerund (tense 21) at the position, for the
// pattern type: an optional object with "a", the verb, the complement after
// it and the reading selection. Not remembered.
bool ReconocerClausulaDeGerundio(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                 int32_t posicion, const TArgumentosDeInfinitiva& argumentos,
                                 TNodoEsp*& clausula);

// As ReconocerClausulaDeGerundio for a past participle (tense 20); of type
// 2 with an antecedent only a transitive reading will do.
bool ReconocerClausulaDeParticipio(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                   int32_t posicion, const TArgumentosDeInfinitiva& argumentos,
                                   TNodoEsp*& clausula);

// The request for a subordinate clause of the type after the clause's verb
// in the sweep (1 first, then 0), with the clause's context.
TArgumentosDeInfinitiva ArgumentosDeSubordinada(const TContextoDeClausula& clausula, uint8_t tipo, uint8_t barrida);

// The subordinate clause after a clause's verb: types 2, 14, 16 and 20 in
// two sweeps; of the first sweep that finds any, the one of type 20, else
// 16, else 2 (14 when 2 is missing or implicit while 14 was found). Nil when
// none fits.
TNodoEsp* ReconocerSubordinadaTrasVerbo(const TContextoDeClausula& clausula, int32_t posicion);

// The clitic takeover: the word's readings read with the governing verb's
// clitic (pronominal readings with "se" added from its clitic pair when the
// word has none), for the infinitive or gerund at the position. `clitico`
// is the clitic code the readings take (0 none); `infinitivas` also moves
// the clitic onto the word's infinitive readings.
void TomarCliticoDelRector(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                           const TNodoEsp* rector, uint8_t clitico, uint8_t lectura, bool infinitivas);

}  // namespace parlino
