/*
 * Tests an English form for "one's" and splits a Spanish translation into its first word and the
 * remainder, leaving it whole when it ends in a preposition.
 */
#include "qtxpro/engine/english/PronounPrepositionSmallTextSense.h"

#include "qtxpro/engine/entry/TextUtilities.h"
#include "qtxpro/engine/entry/WordUtilities.h"

namespace parlino {

bool AcepcionContieneOnes(const TTira& texto) {
  return texto.Data != nullptr && BuscarConApostrofos(texto.Data, "one's") >= 0;
}

bool DividirTraduccionEnVerboYResto(const std::string& texto, std::string& primera,
                                    std::string& resto) {
  primera = texto;
  resto.clear();
  const std::size_t ultimo = texto.find_last_of(' ');
  // A single word, or text whose only blank is its first character, is never split and gives
  // false.
  if (ultimo == std::string::npos || ultimo == 0) return false;
  const bool preposicion = EsPreposicionEspanola(texto.c_str() + ultimo + 1);
  if (!preposicion) {
    // "poner en marcha" ends in no preposition, so it becomes "poner" and " en marcha"; joining
    // both restores the text.
    const std::size_t blanco = texto.find(' ');
    primera = texto.substr(0, blanco);
    resto = texto.substr(blanco);
  }
  return preposicion;
}

// TODO(TextoContieneOnes): not built yet; answers "nothing decided".
bool TextoContieneOnes(const char*) { return {}; }

// TODO(TraducirPronombreTrasPreposicion): not built yet; answers "nothing decided".
int32_t TraducirPronombreTrasPreposicion(TArchivosDiccionario*, TRegGlobalIng*, int32_t, uint8_t,
                                         int32_t) {
  return {};
}

}  // namespace parlino
