// The small questions the Spanish parser and the transfer ask about a word's
// readings and about the verbs they meet (can the word be something other
// than an imperative, is this a verb of saying, does it take a "que"
// clause, does its English form carry a particle), the texts put on a
// node's first or last leaf, the word text of the expression search, and a
// few edits of the reading table. Out-of-range words and readings give
// false, 0, -1 or 255 as each says.
#pragma once

#include <cstdint>
#include <string>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// ---------------------------------------------------------------------------
// Word tests on the readings of a word.

bool PalabraNoEsSoloImperativo(const TRegGlobalEsp* estado, int32_t palabra);
bool PalabraPuedeSerVerboNoImperativo(const TRegGlobalEsp* estado, int32_t palabra);
bool PalabraPuedeSerNoVerbo(const TRegGlobalEsp* estado, int32_t palabra);
// The word can be read as a noun marked article-like; selects the most usual such reading (for a
// word decided as a noun, its chosen reading's mark). (Also called
// PuedeSerSustantivoConMarcaDeArticulo.)
bool PalabraPuedeSerSustantivoConMarca(TRegGlobalEsp* estado, int32_t palabra);
// The multi-word length of the reading (how many words after the first its entry spans, 0 for a
// single word), 0 when the word or the reading is out of range.
int32_t ObtenerLongitudDeExpresionOCero(const TRegGlobalEsp* estado, int32_t palabra,
                                        int32_t lectura);
// The largest multi-word length among the readings of the letter, with the
// first such reading in `indice`; 0 and index 0 when none.
int32_t BuscarExpresionMasLargaDeCategoria(const TRegGlobalEsp* estado, int32_t palabra,
                                           char letra, int32_t& indice);
// The tense the reading had when it was made (its saved original tense byte); -1 out of range.
int32_t ObtenerTiempoOriginalDeLectura(const TRegGlobalEsp* estado, int32_t palabra,
                                       int32_t lectura);
// For an undecided word, or one pending on the letter: the first reading
// whose English form is the text (any case) and, unless the letter is 0, of
// that letter; 255 otherwise.
uint8_t BuscarLecturaPorFormaInglesa(const TRegGlobalEsp* estado, int32_t palabra,
                                     const char* texto, char letra);
// The reading's Spanish form is a single opening (closing) quotation mark, as
// the code page writes them.
bool LecturaEsComillaDeApertura(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
bool LecturaEsComillaDeCierre(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// The reading is article-like (marked so, a multi-word reading beginning with an article, or an
// adjective determiner in the dictionary sense).
bool EsArticuloODeterminante(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                             int32_t palabra, int32_t lectura);

// ---------------------------------------------------------------------------
// Verb lists.

// A verb of saying or reporting (never "ser" or "estar").
bool EsVerboDeDecir(const TRegGlobalEsp* estado, int32_t w, int32_t r);
// The reading is one of the ser-like expressions ("ser", "aparentar ser", "hacerse", "pasar
// por", "resultar ser" ...). (Also called EsExpresionCopulativa.)
bool EsVerboCopulativo(const TRegGlobalEsp* estado, int32_t w, int32_t r);
// The reading is a verb that takes a "que" clause.
bool EsVerboQueRigeClausulaQue(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t w,
                               int32_t r);
// The same test on a verb's text, person and translation number. (Also called
// EsVerboQueRigeClausulaQueEnTexto.)
bool TextoRigeClausulaQue(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, const char* texto,
                          int32_t palabra, uint8_t persona, uint8_t numero, int32_t inicio,
                          int32_t longitud);
// The word at start + length - 1 can be a noun of subcategory 3; the selected-reading byte is
// restored. (Also called PalabraDeExpresionEsSustantivo.)
bool TerminaEnSustantivoDeClase3(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                 int32_t palabra, int32_t inicio, int32_t longitud);
// The reading reads "imaginarse" or its Spanish form begins with "imaginarse ". (Also called
// EsVerboImaginarse.)
bool EsImaginarse(const TRegGlobalEsp* estado, int32_t w, int32_t r);
// The reading's English takes an object and an infinitive (translation number 2: "ask", "beg",
// "force") and the reading carries a personal clitic (code 1 to 5 or 11) to be that object:
// "le pido que me ayude" is "I ask him to help me".
bool PideObjetoEInfinitivoConClitico(const TRegGlobalEsp* estado, int32_t w, int32_t r);
// The reading's translation number is 2, or it reads "dar", "decir", "preguntar", "informar",
// "dictar", "contar" or "solicitar". (Also called EsVerboDeDarODecir.)
bool EsVerboDeTransmision(const TRegGlobalEsp* estado, int32_t w, int32_t r);

// 0 equal; 1 both in the same group (1-8, 9-14 or 15); 2 in different groups; 3 when either is 0
// or neither lies in a group.
int32_t CompararCodigosPorGrupo(int32_t a, int32_t c);

// ---------------------------------------------------------------------------
// The English form of a verb reading.

// Cuts the English form after its first word when forced, or when the
// reading may carry a particle (subcategory up to 7, translation number not
// 3, English second byte not 10-12); `resto` gets what followed (from the
// blank on). False when nothing followed or the reading may not be cut.
bool SepararParticulaInglesa(TRegGlobalEsp* estado, int32_t w, int32_t r, std::string& resto,
                             bool forzar);
// Translation number 0, at least three English words, the second an English
// preposition.
bool TieneParticulaPreposicional(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                 int32_t w, int32_t r);
// An intransitive third-person verb with one clitic whose English form
// carries its own object (a determiner, pronoun or noun as second word).
bool TieneObjetoIncorporado(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t w,
                            int32_t r);
// The n-th (from 1) blank-separated word of the text; false when fewer.
bool ObtenerEnesimaPalabra(const char* texto, std::string& palabra, int32_t n);

// ---------------------------------------------------------------------------
// Texts on a node's leaves. Mode 0 replaces, 1 puts the text in front, 2
// appends (after a blank on the last leaf, when it has text already: the
// unit text puts its own blank before it), 3 appends without a blank (last
// leaf only); other modes do nothing.

void PonerTextoAntesEnPrimeraHoja(TRegGlobalEsp* estado, TNodoEsp* nodo, const char* texto,
                                  uint8_t modo);
void PonerTextoDespuesEnUltimaHoja(TRegGlobalEsp* estado, TNodoEsp* nodo, const char* texto,
                                   uint8_t modo);

// ---------------------------------------------------------------------------
// The expression search and the reading table.

// The token text of the word (its collection's place in the original
// table); false when not found.
bool ObtenerTextoDeTokenDePalabra(const TRegGlobalEsp* estado, int32_t palabra, std::string& texto);
// The text the expression search compares for the word, from reading `lectura` on (advanced to
// the reading taken), with that reading's search mode and Spanish dictionary position.
bool ObtenerTextoDePalabraParaExpresion(TRegGlobalEsp* estado, int32_t palabra, int32_t& lectura,
                                        std::string& texto, uint8_t& modo, int32_t& posicion,
                                        bool buscar, bool verbo, bool primera);
// Makes the dictionary's multi-word entry `texto` (of the letter) a reading
// of the word and switches the word to it.
bool AgregarLecturaDeExpresion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                               int32_t palabra, const char* texto, char letra);
// The associated positions of reading (w, r), then those of the decisive
// reading of each word from `primera` to `ultima` (to `ultima` - 1 when
// `extra` is given), then `extra` unless -1, become those of reading
// (w, destino). At most 16 positions are kept.
void AcumularPalabrasAsociadas(TRegGlobalEsp* estado, int32_t w, int32_t r, int32_t extra,
                               int32_t ultima, int32_t primera, int32_t destino);
// Frees the word's readings after index r. A choice that pointed past the
// cut, in the state or in the trees, is dropped. (Also called
// RecortarLecturasDePalabra.)
void RecortarLecturasDesde(TRegGlobalEsp* estado, int32_t w, int32_t r);
// Text 1 equals text 2 up to and including its end, comparing capitals without acute accents;
// a dash of text 1 may stand for a blank of text 2. (Also called CompararTextoPlegado.)
bool CompararSinAcentos(const char* texto, const char* texto2);

}  // namespace parlino
