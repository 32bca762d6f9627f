// Spanish noun phrases and prepositional phrases in English order: a "de"
// complement becomes a genitive ("el libro de Juan" -> "Juan's book") or a
// noun modifier ("una mesa de madera" -> "a wood table") or stays after its
// noun; "todos los" becomes "all" or "all of the"; "como de" becomes "as if
// made out of" and the like.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// `modo`: 0 noun phrase, 1 pronoun phrase, 2 "a"-phrase, 3 the phrase of kind 10.
void TransferirFraseNominalEsp(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                               TNodoEsp* dueno, TNodoEsp* nodo, uint8_t modo);
void TransferirFrasePreposicional(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                  TNodoEsp* dueno, TNodoEsp* nodo);
// The noun groups of a prepositional phrase and of the phrases coordinated in it.
void TransferirFrasePreposicionalCoordinada(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                            TNodoEsp* nodo, bool ocultarArticulo, bool genitivo,
                                            uint8_t modo, bool ocultarPreposicion);
// Moves the complement (a child of the owner) into the noun group before B.
void AnteponerComplemento(TRegGlobalEsp* estado, TNodoEsp* grupo, TNodoEsp* complemento,
                          TNodoEsp* dueno, TNodoEsp* b);
void OcultarArticuloDeGrupo(TRegGlobalEsp* estado, TNodoEsp* grupo);
void MarcarGenitivoEnNucleos(TRegGlobalEsp* estado, TNodoEsp* nodo);
// A phrase's article (the first child of its first noun group) hidden or
// shown again.
void OcultarArticuloInicial(TRegGlobalEsp* estado, TNodoEsp* nodo);
void MostrarArticuloInicial(TRegGlobalEsp* estado, TNodoEsp* nodo);
void QuitarMarcasInicialesDeHojas(TRegGlobalEsp* estado, TNodoEsp* nodo);
bool EmpiezaConTodosLos(TRegGlobalEsp* estado, TNodoEsp* grupo);
// "todos los de ...": "todos"/"todo" and an article, or one leaf "todos los"
// (`unida`), something after them, and a "de" phrase next.
bool EsTodosLosDe(TRegGlobalEsp* estado, TNodoEsp* grupo, bool& unida);
// The noun the parser supplied before a "de" phrase ("los de Juan"); nil when none.
TNodoEsp* BuscarSustantivoElididoAntesDeDe(TRegGlobalEsp* estado, TNodoEsp* grupo);
// Moves the comparison (a child of the owner) into the group before B.
void MoverComparacionANucleo(TRegGlobalEsp* estado, TNodoEsp* grupo, TNodoEsp* nodo, TNodoEsp* dueno,
                             TNodoEsp* b);
// A construction with a link word: its clause. A "quien"/"como" relative:
// what follows its comma.
void TransferirConstruccionTipo7(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* dueno,
                                 TNodoEsp* nodo);
void TransferirRelativoTipo6(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* dueno,
                             TNodoEsp* nodo);
// "todos los" as "all" in a noun phrase (kind 1), "all of the" elsewhere.
void TraducirTodos(TRegGlobalEsp* estado, TNodoEsp* grupo, uint8_t tipoDeFrase);

}  // namespace parlino
