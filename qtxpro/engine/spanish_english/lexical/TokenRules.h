// Token rules of the Spanish lexical pass: symbols rewritten or joined to
// their neighbours, Spanish dates joined into one token, greetings, and a
// word split into a prefix and a rest, an adjective and "mente", or a verb
// and an agent suffix. Rules that delete or join tokens change the working
// token list (FichasDeTrabajo) and the source list (Fichas) at the same
// index, so the two stay aligned.
#pragma once

#include <cstdint>
#include <string>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The token at `indice` of a token list; null out of range.
TFicha* FichaEn(const TColeccion* fichas, int32_t indice);
// Deletes (and frees) the token at `indice` of both token lists.
void BorrarFichaDeAmbasListas(TRegGlobalEsp* estado, int32_t indice);

// A word token holding a digit.
bool TokenTieneDigito(const TRegGlobalEsp* estado, int32_t indice);
// A word token of digits, "," and "." only.
bool TokenEsNumerico(const TRegGlobalEsp* estado, int32_t indice);
// 1-13 for a Spanish month name ("setiembre" is 13); 0 otherwise.
int32_t NumeroDeMes(const char* texto);
// The English name of month 1-13; empty otherwise.
const char* NombreInglesDeMes(int32_t mes);
// Joins a date starting at the token ("5 de mayo de 1999", "mayo 2001")
// into that token, deleting the others from both lists, and gives its
// English text ("May 5, 1999"). False when no date starts there.
bool UnirFecha(TRegGlobalEsp* estado, int32_t indice, std::string& textoIngles);
// Not "," and the conjugation library finds it worth de-conjugating.
bool TokenPuedeSerFormaVerbal(TArchivosDiccionario* contexto, const TRegGlobalEsp* estado,
                              int32_t indice);
// "querido", "estimado", "hola", or at most four characters ending in ".".
bool EsSaludoDeCarta(const char* texto);

// What TratarSimboloDeToken did with a sign token.
namespace simbolo {
inline constexpr int32_t kComoPalabra = 0;   // read it as a word
inline constexpr int32_t kListaCambiada = 1;  // look at the same index again
inline constexpr int32_t kUnidoALaAnterior = 2;  // joined to the previous word
}  // namespace simbolo

// Rewrites or removes the sign token at `indice`; removed symbols are
// collected (blank-separated) in `textoRecogido`.
int32_t TratarSimboloDeToken(TRegGlobalEsp* estado, int32_t& indice, TTira& textoRecogido);

// 1-40: the first prefix of the table the text begins with; 0 none.
int32_t BuscarPrefijo(const char* texto);
// Splits a prefix off the word at `indice`: the rest of the word, or (a
// token that is exactly a joinable prefix) the next token with `unir` set.
// The prefix number, or 0.
int32_t SepararPrefijo(const TRegGlobalEsp* estado, int32_t indice, const char* texto,
                       bool& unir, std::string& resto);
// At least six characters ending in "mente": the base before it.
bool QuitarMente(const char* texto, std::string& base);
// Agent nouns in -dor, -dores, -dora, -doras: the verb base in -r.
bool QuitarSufijoDor(const char* texto, bool& femenino, bool& plural, std::string& base);

}  // namespace parlino
