// Verb reading tests and preference: can the word at a position be the
// finite verb of the clause being built (tense, kind of subcategory,
// agreement with the subject, the semantic restrictions of the reading), and
// which of two verb readings of a word is to be preferred. Like the category
// tests, the tests leave the chosen reading in LecturaSeleccionada.
//
// Subcategory kinds: 0 and 5 any; 1 subcategory 1-7; 2 above 7 or 5; 3
// subcategory 6 or estar/lucir; 4 as each test says.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The reading's Spanish form is "permitir", "autorizar" or "salir".
bool EsPermitirAutorizarOSalir(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// The text ends in " a", " para", " de", " en" or " que" (with at least one
// character before the blank); case-insensitive.
bool TextoTerminaEnPreposicionOQue(const char* texto);

// The object a third-person clitic of the verb node stands for: the first
// noun of the noun group, or the pronoun, of the one given of R and S (with
// neither or both: false). Unless `ignorarClitico`, the verb must be a
// third-person verb with one clitic; with flags 2 and 3 clear and the verb
// at or after the node's first word the answer is true without outputs.
// (Also called ObtenerNucleoDeComplemento.)
bool ObtenerNucleoDeReferencia(TRegGlobalEsp* estado, TNodoEsp* nodoVerbo, TNodoEsp* nodoR,
                               uint8_t ignorarClitico, uint8_t bandera2, uint8_t bandera3,
                               int32_t& lectura, int32_t& posicion, int32_t tipoDeClausula,
                               TNodoEsp* nodoS);
// Tests on the first verb child (25) of a clause node; false without one.
bool VerboDeClausulaTieneRasgo7YClitico(TRegGlobalEsp* estado, TNodoEsp* clausula);
bool VerboDeClausulaTieneCliticoReflexivo(TRegGlobalEsp* estado, TNodoEsp* clausula);
bool VerboDeClausulaEsTerceraPersonaConClitico(TRegGlobalEsp* estado, TNodoEsp* clausula);
bool VerboDeClausulaTieneSePronominal(TRegGlobalEsp* estado, TNodoEsp* clausula);

// The arguments of PreferirLecturaVerbal besides the two readings.
struct TContextoDePreferencia {
  uint8_t TipoDeSujeto = 0;        // t: the subject's semantic type
  int32_t CampoDeSujeto = 0;       // o: the subject's subject field
  int32_t CampoDeObjeto = 0;       // m: the object's subject field
  uint8_t SubcategoriaBuscada = 0;  // l: 1 favours transitive readings
  TNodoEsp* Objeto = nullptr;
  int32_t TipoDeClausula = 0;  // h: the clause pattern type
  uint8_t TipoDeObjeto = 0;    // g: the object's semantic type
  bool PreferenciaPronominal = false;
  int32_t PosicionDeExpresion = -1;  // e and f: the combination test
  int32_t ValorDeExpresion = -1;
  int32_t TiempoPedido = -1;  // d
  bool SegundoRasgo = false;  // the flag of the second classification byte
};

// True when reading `candidata` of the word is to replace reading `actual`
// (255: nothing selected yet, and the candidate wins). A tie keeps the
// current reading.
bool PreferirLecturaVerbal(const TRegGlobalEsp* estado, int32_t palabra, int32_t candidata,
                           int32_t actual, const TContextoDePreferencia& contexto);

// Some reading of the word with a pronominal headword has another Spanish
// form that the given one abbreviates word by word ("ve" -> "vete").
bool HayLecturaPronominalQueLaAmplia(const char* forma, const TColeccion* lecturas);

// The word can be the verb of a clause with the subject node (nil: none);
// selects the reading. `persona` gets the subject's person (the reading's
// without a subject); `marca` 1 when the reading carries the verb-group
// mark. `tiempo` -1 asks for any finite tense.
bool PuedeSerVerboConcordante(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                              int32_t posicion, TNodoEsp* nodoSujeto, uint8_t claseDeSubcategoria,
                              uint8_t& persona, uint8_t& marca, bool subjuntivoPermitido,
                              bool restriccionRequerida, int32_t tipoDeClausula,
                              bool subjuntivoRequerido, int32_t tiempo, bool ignorarSujeto);

// PuedeSerVerboConcordante from the position on, past manner adverbs;
// `encontrada` gets the verb's position (-1 when none).
bool BuscarVerboConcordanteEspanol(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                   int32_t posicion, int32_t& encontrada, TNodoEsp* nodoSujeto,
                                   uint8_t claseDeSubcategoria, uint8_t& persona, uint8_t& marca,
                                   bool subjuntivoPermitido, bool restriccionRequerida,
                                   int32_t tipoDeClausula, bool subjuntivoRequerido, int32_t tiempo);

// How ElegirVerboConcordante weighs the restrictions: 0 ignored, 1 required,
// 2 preferred.
struct TPeticionDeVerbo {
  TNodoEsp* Sujeto = nullptr;
  TNodoEsp* Objeto = nullptr;
  uint8_t ClaseDeSubcategoria = 0;
  bool SubjuntivoPermitido = false;
  uint8_t ModoDeSujeto = 0;
  uint8_t ModoDeObjeto = 0;
  int32_t TipoDeClausula = 0;
  bool Multipalabra = false;
  bool SubjuntivoRequerido = false;
  int32_t Tiempo = -1;
};
// Selects the best verb reading of the word for the subject and object.
bool ElegirVerboConcordante(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                            const TPeticionDeVerbo& peticion, uint8_t& persona, uint8_t& marca);

// A verb of opinion that takes a "que" clause (esperar "hope", decir "say",
// pensar "think", a form ending in " que", ...).
bool EsVerboDeOpinionConQue(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t palabra,
                            int32_t lectura);

// A verb reading fits the subject person and semantic type and, in
// transitive mode, the object's type.
bool LecturaVerbalCumpleTipo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t palabra,
                             int32_t lectura, uint8_t persona, uint8_t tipoDeSujeto,
                             uint8_t tipoDeObjeto, bool transitivo, int32_t tipoDeClausula);

// The word can be a verb agreeing with the person whose subject restriction
// admits the type; `lectura` gets the selected reading. (Also called
// PuedeSerVerboDePersona.)
bool PuedeSerVerboConPersonaYRestriccion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                         int32_t posicion, int32_t& lectura, uint8_t persona,
                                         uint8_t tipoDeSujeto);

// The reading fits the kind (1 subcategory 1-7, 2 above 7 or 5, 3 6 or
// estar/lucir, 4 any, 5 Spanish flag 5 or a form ending in a preposition or
// "que"), agrees with the person and admits the subject type.
bool LecturaCumpleTipoPersonaYRestriccion(const TRegGlobalEsp* estado, int32_t palabra,
                                          int32_t lectura, uint8_t persona, uint8_t tipoDeSujeto,
                                          uint8_t clase);

// The same on a slot (1-30) of the expression search's table, which must be
// filled, belong to one of the word's readings and cover `longitud` words
// after the verb; kind 4 is the que-clause test on the slot's text (the
// expression's words from `continuacion`), kind 5 a slot without Spanish
// flag 5 whose text ends in a preposition or "que".
bool RanuraCumpleTipoPersonaYRestriccion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                         int32_t longitud, uint8_t persona, uint8_t tipoDeSujeto,
                                         uint8_t clase, int32_t palabra, int32_t ranura,
                                         int32_t continuacion);
// A filled slot of one of the word's readings whose subcategory fits the
// kind (0 any, 1 below 8, 2 above 7 or 5) and whose subject restriction
// admits the type.
bool RanuraCumpleRestriccion(const TRegGlobalEsp* estado, uint8_t tipoSemantico, uint8_t clase,
                             int32_t palabra, int32_t ranura);

}  // namespace parlino
