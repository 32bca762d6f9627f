// Passes over the finished per-word sense lists of the English lexical
// analysis that look at neighbouring words: "dollar" after a "$" figure, verb
// particles moved back behind their verb, all-capitals senses first,
// proper names settled, the tokens a multiword sense covers, and "estar".
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

void InsertarDolarTrasCifra(TArchivosDiccionario* contexto, TRegGlobalIng* estado);
void AdelantarParticulasVerbales(TRegGlobalIng* estado);
void OrdenarAcepcionesEnMayusculas(TRegGlobalIng* estado);
void ResolverNombresPropios(TRegGlobalIng* estado);
void MarcarPalabrasCubiertas(TRegGlobalIng* estado);
void CorregirFormaDeEstar(TRegGlobalIng* estado);

// "while" is a conjunction that opens a clause, as "when" does: its
// translation "mientras" is filed with the subcategory of "and", and read
// so the rules took a pronoun object before it for one joined to a second
// ("She sold it while we were away" lost its clitic "lo" for "eso"); its
// conjunction senses take the subcategory of "when". The noun "while" ("a while", "all the while":
// "rato") never stands without a determiner before it; elsewhere it took an
// article or a place in a noun phrase ("the state while Latin is used": "el
// estado latino ...", "days while returning": "el mientras regresar"), so
// its noun senses go when no article or determiner adjective precedes it.
void LeerWhileComoConjuncion(TRegGlobalIng* estado);

// A nationality noun that names a person ("an Italian", "the Russians")
// never stands singular with no determiner before it: bare ("I speak
// Italian", "Italian is a language") it is the language: masculine, and
// after a verb a thing. Read as the person, it took the personal "a"
// ("Hablo al italiano") and, as a noun of either gender, the gender of the
// noun it was said to be ("La italiana es una lengua").
void LeerNacionalidadComoLengua(TRegGlobalIng* estado);

}  // namespace parlino
