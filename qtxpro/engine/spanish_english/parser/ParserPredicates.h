// Parser predicates and finders shared by the Spanish recognizers: the
// semantic restrictions and person agreement of verb readings, finders that
// walk from a phrase to a constituent, and tests on phrases and clauses.
//
// Complement restriction codes of verb readings: 0 any, 1 person or
// physical thing, 2 abstract thing only, 3 somebody, 4 person or abstract
// thing, 5 physical thing only, 6 something (thing or concept).
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Finders; nil when nothing is found. A phrase (noun phrase 1, pronoun
// phrase 9) is searched from its first child, any other node along its own
// sibling chain.
// The first noun group (2).
TNodoEsp* BuscarNucleoDeFrase(TNodoEsp* nodo);
// From a prepositional phrase's first child, else from the node: the first
// noun group.
TNodoEsp* BuscarNucleoDeFrasePreposicional(TNodoEsp* nodo);
// The first noun (23) of the first noun group.
TNodoEsp* BuscarSustantivoDeFrase(TNodoEsp* nodo);
// The first prepositional phrase (5).
TNodoEsp* BuscarFrasePreposicionalDeFrase(TNodoEsp* nodo);
// Among the node's children the last noun group not followed by a pronoun
// word (21).
TNodoEsp* BuscarUltimoGrupoNominal(TNodoEsp* nodo);
// The word of a prepositional phrase's preposition; -1 otherwise.
int32_t ObtenerPosicionDePreposicion(const TNodoEsp* nodo);
// The preposition of a relative clause (4): its word and reading; -1 and
// 255 otherwise.
void ObtenerPreposicionDeRelativa(const TNodoEsp* nodo, int32_t& posicion, uint8_t& lectura);

// Phrase and clause tests.
// The phrase's noun group starts with a person's name (noun subcategory 5).
// (Also called NucleoEsNombrePropioDePersona.)
bool EsNucleoNombrePropioDePersona(const TRegGlobalEsp* estado, TNodoEsp* nodo);
// Some word of the phrase's noun group can be an article or a determiner
// adjective, or is a noun read as an article. (Also called
// GrupoTieneDeterminante.)
bool FraseTieneDeterminante(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* nodo);
// A prepositional phrase whose (last coordinated) noun group begins with an
// article, a non-possessive determiner or an article-marked noun ("de la
// casa", not "de casas"); a coordinator at its end gives false.
bool FrasePreposicionalDeterminada(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* nodo);
// A noun phrase holding a coordinating conjunction (subcategory 1) or a comma.
bool EsFraseNominalCoordinada(const TRegGlobalEsp* estado, const TNodoEsp* nodo);
// The agreement mark of a clause, or of the first clause of a root node.
uint8_t ObtenerMarcaDeConcordanciaDeClausula(TNodoEsp* nodo);
// The usage level of the phrase's head word; 0 without head. (Also called
// ObtenerNivelDeUsoDeNucleo.)
uint8_t NivelDeNucleoDeFrase(const TRegGlobalEsp* estado, TNodoEsp* frase);

// Node content.
// Sets the content fields of a new TNodoEsp to their initial state: all bytes 0, the six word
// and integer fields from the verb word position to the companion reading -1, the seven
// side-list references nil (nothing is freed), the five texts empty, the form gender 1.
void LimpiarContenidoDeNodo(TNodoEsp* nodo);
// A new noun phrase of copies of what follows the preposition of a
// prepositional phrase; nil otherwise. The caller frees it. (Also called
// CrearFraseNominalDePreposicional.)
TNodoEsp* CopiarObjetoDePreposicional(TRegGlobalEsp* estado, TNodoEsp* frase);

// Restriction and agreement predicates.
// The subject restriction of a verb reading (gender byte above subcategory
// 7, else first classification byte) folded: 0, 1 and 4 give 3; 5 and 6 give
// 1; 2 and 3 stay. (Also called TipoDeSujetoDeLectura.)
uint8_t ClaseDeRestriccionDeVerbo(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// The same of a reading's bytes.
uint8_t ClaseDeRestriccion(uint8_t subcategoria, uint8_t genero, uint8_t primerRasgo);
// The type passes the verb reading's subject restriction: the gender byte
// above subcategory 7, else the first classification byte. (Also called
// CumpleRestriccionDeVerbo.)
bool CumpleRestriccionDeSujeto(uint8_t tipoSemantico, uint8_t primerRasgo, uint8_t genero,
                               uint8_t subcategoria);
// The type passes the restriction code: type 0 and code 0 always pass;
// unknown codes fail.
bool TipoSemanticoCumpleRestriccion(uint8_t tipoSemantico, uint8_t restriccion);
// The two types can name the same thing; an open type fits anything.
bool TiposSemanticosCompatibles(uint8_t tipo, uint8_t otro);
// The semantic type a restriction code admits; 0 for an unknown code.
uint8_t TipoSemanticoDeRestriccion(uint8_t restriccion);
// A subject of person `persona` (1-6) and that semantic type agrees with a
// verb reading of these values.
bool ConcuerdaPersonaConVerbo(uint8_t persona, uint8_t tipoDeSujeto, uint8_t personaDelVerbo,
                              bool sePronominal, uint8_t segundoRasgo, uint8_t tiempo,
                              uint8_t clitico1, uint8_t subcategoria);

}  // namespace parlino
