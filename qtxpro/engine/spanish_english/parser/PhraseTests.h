// Read-only tests on parsed phrases that the recognizers and the transfer
// use to decide word order, articles, possessives and English pronouns: is
// a phrase a time expression, does it carry a possessive of a given owner,
// what determiner and noun it has, is it a "de" phrase. Only
// TraducirSuSegunPoseedor writes, and only English forms of readings.
//
// Inside a noun group (kind 2) the children before the noun word (kind 23)
// are its modifiers; a prepositional phrase (kind 5) is its preposition word
// followed by a noun group. A nil node answers false, 0 or 4 as each says.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Word tests on one reading.
bool EsPalabraDeTiempo(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
bool EsDiaDeLaSemana(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// The reading is a possessive adjective of the owner pronoun code (1 yo ...
// 11 ustedes); codes without possessives match nothing.
bool CoincidePosesivoConPoseedor(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                 uint8_t poseedor);

// 1 when the phrase (a complement group through its first child) is a time
// expression: a noun flagged as a date, or a time word or weekday of
// attribute 3 whatever its modifiers, or another noun of attribute 3 that is
// bare or led by "todo"; else 0. (Also called EsFraseNominalDeTiempo.)
uint8_t EsFraseTemporal(const TRegGlobalEsp* estado, const TNodoEsp* frase);
// A noun or kind-9 phrase whose noun group has "ningún" or "ninguna" before its noun.
bool TieneNingunoEnGrupo(const TRegGlobalEsp* estado, const TNodoEsp* frase);
// 0 determined, 1 bare, 2 article-led, 3 bare and no determiner, 4 not a noun
// group or pronoun word.
uint8_t ClasificarDeterminacionDeFrase(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                       const TNodoEsp* nodo);
// For a noun group, the subcategory attribute of its noun word; 0 otherwise.
uint8_t ObtenerRasgoDeNucleo(const TRegGlobalEsp* estado, const TNodoEsp* nodo);
// A noun phrase made of one personal pronoun word.
bool EsFraseNominalDePronombreSolo(const TRegGlobalEsp* estado, const TNodoEsp* nodo);
// An adverb phrase whose first adverb word is one of place (subcategory 1).
bool TieneAdverbioDeSubcategoria1(const TRegGlobalEsp* estado, const TNodoEsp* nodo);
// A prepositional phrase whose coordinated noun groups share a determination
// class of at most 1; true for one group or another shape; false for other
// nodes.
bool EsFrasePreposicionalCoordinada(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                    const TNodoEsp* frase);
// A prepositional phrase with a conjunction or comma child.
bool TieneCoordinacionFrasePreposicional(const TNodoEsp* nodo);
// The node is a prepositional phrase (5) whose preposition reads "de" and whose entry gender
// byte is not 4.
bool EsFraseConDe(const TRegGlobalEsp* estado, const TNodoEsp* nodo);
// A "de" phrase over a noun group; with the check, not when a concept noun of
// a determined group or an adjective comes first. (Also called
// EsFraseConDeSobreGrupoNominal.)
uint8_t EsFraseConDeDeGrupoSimple(TRegGlobalEsp* estado, const TNodoEsp* nodo, bool comprobar);
// Preposition + an undetermined noun group that is a time phrase.
bool EsFraseConPreposicionTemporal(TRegGlobalEsp* estado, const TNodoEsp* nodo);
// 1 when the node is a thing and the phrase's noun group combines with things.
uint8_t EvaluarComplementoDeCosa(const TRegGlobalEsp* estado, const TNodoEsp* frase,
                                 const TNodoEsp* nodo);
bool FrasePreposicionalConNombreDeLugar(const TRegGlobalEsp* estado, const TNodoEsp* nodo);
bool FrasePreposicionalConNombrePropioOAnimado(const TRegGlobalEsp* estado, const TNodoEsp* nodo);
// Preposition + a plural noun group with a definite or demonstrative determiner.
bool FrasePreposicionalPluralDeterminada(TRegGlobalEsp* estado, const TNodoEsp* nodo);
bool FrasePreposicionalSinDeterminante(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                       const TNodoEsp* nodo);
// The noun group is determined by a definite article (or an article-like
// noun) and carries no other determiner.
bool EsGrupoConArticuloDefinido(const TRegGlobalEsp* estado, const TNodoEsp* grupo);
// Every noun group of the phrase is determined in a way the owner allows
// (see the rules in the source); with the flag, only definite articles count
// and no determiner is needed.
bool EsFraseDeterminadaCompatible(const TRegGlobalEsp* estado, const TNodoEsp* frase,
                                  uint8_t poseedor, bool estricto);
// A kind-9 or kind-15 phrase whose first noun group opens with a possessive of the owner.
bool TienePosesivoDePoseedor(const TRegGlobalEsp* estado, const TNodoEsp* frase, uint8_t poseedor);
// The highest usage level of the noun words of the phrase's noun groups; 0 for none. (Also
// called ObtenerRangoDeFrase.)
uint8_t NivelDeUsoMaximoDeNucleos(const TRegGlobalEsp* estado, const TNodoEsp* frase);
// A's noun-and-pronoun-phrase score is below B's. (Also called CompararRangoDeClausulas.)
bool ClausulaTieneNucleosMasComunes(TRegGlobalEsp* estado, TNodoEsp* a, TNodoEsp* b);
// The clause's noun and pronoun phrases have usual heads (level at most 2). (Also called
// RangoDeFrasesDeClausulaAceptable.)
bool NucleosDeClausulaSonComunes(TRegGlobalEsp* estado, TNodoEsp* clausula);
// A kind-9 phrase that opens with the preposition "a".
bool EsFrasePronominalConA(const TRegGlobalEsp* estado, const TNodoEsp* nodo);
bool NucleoTieneCombinacionDeCosa(const TRegGlobalEsp* estado, const TNodoEsp* grupo);
// 1 or 2 when the noun word's combination codes hold 65 or 68 (the first met).
bool ObtenerCombinacionDeGenero(const TRegGlobalEsp* estado, const TNodoEsp* grupo,
                                uint8_t& codigo);
// Some noun group of the list (or below its nodes that are not noun groups)
// has "su" or "sus" before its noun.
bool TieneSuOSus(const TRegGlobalEsp* estado, const TNodoEsp* lista);
// In the same places, "su" and "sus" become "his" (owner kind 1), "her" (2),
// "its" (3), "their" (4, an owner in the plural) or "your" (5, an owner
// "usted" or "ustedes").
void TraducirSuSegunPoseedor(TRegGlobalEsp* estado, const TNodoEsp* lista, uint8_t poseedor);
bool EsNucleoAbstractoConArticuloDefinido(TRegGlobalEsp* estado, const TNodoEsp* frase,
                                          const TNodoEsp* nodo);
bool TieneNombreConcretoDeRasgo2(const TRegGlobalEsp* estado, const TNodoEsp* nodo);
// For a noun phrase (1), pronoun phrase (9), "a"-phrase (15) or prepositional phrase (5) the
// first noun group among its children, for other nodes the first noun group along the node's
// sibling chain: its noun is an animal. (Also called TieneDeterminanteSubcategoria6.)
bool TieneNombreDeAnimal(const TRegGlobalEsp* estado, const TNodoEsp* nodo);
// The same noun is a proper noun of geography (noun subcategory 4).
bool TieneNombreDeLugar(const TRegGlobalEsp* estado, const TNodoEsp* nodo);
bool TieneNombreConCampoMarcado(const TRegGlobalEsp* estado, const TNodoEsp* nodo);
bool NucleoTieneCombinacion(const TRegGlobalEsp* estado, const TNodoEsp* grupo, uint8_t codigo);
// A noun or kind-9 phrase whose noun group is article + inserted noun + "que" + clause. (Also
// called EsFraseConQueYClausula.)
bool EsArticuloMasRelativoQue(const TRegGlobalEsp* estado, const TNodoEsp* frase);

// The phrase's first noun ends its group and is a noun of feeling
// (subcategory 3): "el amor al dinero", "el miedo a los perros" take what is
// felt for with "a" right after the noun. Any other noun leaves an "a"
// phrase to the verb ("dio el libro a Juan").
bool NucleoEsNombreDeSentimiento(const TRegGlobalEsp* estado, TNodoEsp* frase);

}  // namespace parlino
