/*
 * Gives an object pronoun its Spanish form after a preposition, and puts that preposition into the
 * word's output slot when the form does not already hold it. The preposition comes from the
 * state's TraduccionDePreposicion, so that field must be set before the call. Small helpers beside
 * it split a translation into verb and rest, look for "one's" and set a participle mark. Accented
 * letters are written as single-byte escapes, so texts compared with them need the same encoding.
 */
#include "qtxpro/engine/english_spanish/clauses/PronounAfterPreposition.h"

#include <cstring>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"

namespace parlino {


// For example, "tener en cuenta" ends in no preposition and gives "tener" and " en cuenta" with
// false, while "depender de" stays whole with an empty rest and true.
bool DividirTraduccionEnVerboYResto(const std::string& texto, std::string& primera,
                                    std::string& resto) {
  primera = texto;
  resto.clear();
  const std::size_t ultimo = texto.find_last_of(' ');
  // A text of one word, or one whose only blank is its first character, stays whole in primera.
  if (ultimo == std::string::npos || ultimo == 0) return false;
  const bool preposicion = EsPreposicionEspanola(texto.c_str() + ultimo + 1);
  if (!preposicion) {
    const std::size_t blanco = texto.find(' ');
    primera = texto.substr(0, blanco);
    resto = texto.substr(blanco);
  }
  return preposicion;
}

// A null text counts as one without "one's".
bool TextoContieneOnes(const char* texto) {
  return texto != nullptr && std::strstr(texto, "one's") != nullptr;
}

// The same exact search on a sense's text: the dictionary spells "one's" with a plain apostrophe.
bool AcepcionContieneOnes(const TTira& texto) { return TextoContieneOnes(texto.Data); }

void PonerMarcaParticipioAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                  uint8_t valor) {
  TAcepcion* a = AcepcionDePalabra(estado, palabra, acepcion);
  if (a != nullptr) a->Registro().MarcaDeParticipio = valor;
}

void TraducirPronombreTrasPreposicion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                      int32_t posicion, uint8_t writePreposition,
                                      int32_t acepcion) {
  TRegGlobalIng* e = estado;
  if (e == nullptr || AcepcionDePalabra(e, posicion, acepcion) == nullptr) return;
  // The pronoun is recognised by the English text of sense 0, while the Spanish form is written to
  // the sense the caller names.
  if (EsTextoInglesAcepcion(e, posicion, 0, "it")) {
    uint8_t genero = 0;
    ObtenerTipoDeAntecedente(contexto, e, posicion, genero);
    // When the antecedent gives no gender the form is "eso", but the sense is still stored as
    // masculine: only gender 2 is kept as 2.
    const char* forma = genero == 2 ? "ella" : genero == 1 ? "\xE9l" : "eso";
    PonerTraduccionAcepcion(e, posicion, acepcion, forma);
    PonerGeneroAcepcion(e, posicion, acepcion, genero == 2 ? 2 : 1);
  }
  const bool me = EsTextoInglesAcepcion(e, posicion, 0, "me");
  const bool you = EsTextoInglesAcepcion(e, posicion, 0, "you");
  const TTira& preposicion = e->TraduccionDePreposicion;
  if (preposicion.CompareTextAnyApostrophe("con") == 0) {
    // The form holds the preposition: nothing goes before it.
    if (me) PonerTraduccionAcepcion(e, posicion, acepcion, "conmigo");
    if (you) {
      PonerTraduccionAcepcion(e, posicion, acepcion,
                              e->TratamientoFormal != 0 ? "con usted" : "contigo");
    }
    // "it" does not return here: its form lacks the preposition, so "con" can still be written
    // before it, as in "con ella".
    if (me || you) return;
  }
  uint8_t escribir = writePreposition;
  if (preposicion.CompareTextAnyApostrophe("entre") == 0 ||
      preposicion.CompareTextAnyApostrophe("seg\xFAn") == 0) {
    if (me) PonerTraduccionAcepcion(e, posicion, acepcion, "yo");
    if (you) PonerTraduccionAcepcion(e, posicion, acepcion, "t\xFA");
    escribir = 0;
  }
  if (escribir != 0) {
    // The insertion class and the text are set together; a preposition without data is written as
    // an empty text.
    e->Salidas[posicion].ClaseDeInsercion = 1;
    e->Salidas[posicion].TextoInsertado.AssignPChar(preposicion.Data == nullptr ? "" : preposicion.Data);
  }
}

}  // namespace parlino
