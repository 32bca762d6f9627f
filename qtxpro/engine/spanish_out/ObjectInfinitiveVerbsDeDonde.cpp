/*
 * Folds the pronoun classes of successive words into one running class, as "you and I" gives
 * "nosotros". The caller holds the result in clase and numero, so clase must be 0 before the first
 * word; a nonzero clase is merged with the next word's class.
 */
#include "qtxpro/engine/spanish_out/ObjectInfinitiveVerbsDeDonde.h"

#include "qtxpro/engine/english/SemanticTypes.h"
#include "qtxpro/engine/entry/EnglishSentenceState.h"
#include "qtxpro/engine/entry/PatternProbes.h"

namespace parlino {

// TODO(EsAcepcionVerboConObjetoEInfinitivo): not built yet; answers "nothing decided".
bool EsAcepcionVerboConObjetoEInfinitivo(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(EsVerboConObjetoEInfinitivo): not built yet; answers "nothing decided".
bool EsVerboConObjetoEInfinitivo(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return {}; }

// TODO(InsertarDeODonde): not built yet; answers "nothing decided".
bool InsertarDeODonde(TArchivosDiccionario*, TRegGlobalIng*, int32_t&) { return {}; }

namespace {

// Spanish pronoun classes.
constexpr int32_t kYo = 1, kTu = 2, kEl = 3, kNosotros = 4, kVosotros = 5, kEllos = 6, kElla = 7,
                  kEllo = 8, kEllas = 9, kUstedes = 11;

int32_t ClaseDePalabra(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t w, int32_t numero) {
  // A given number bypasses the pronoun lookup: 2 counts as class 6, and any other value except
  // -1, even 0, as class 3.
  if (numero != -1) return numero == 2 ? kEllos : kEl;
  int32_t reflexivo = 0;
  return ObtenerClasePronombreObjeto(c, e, w, reflexivo);
}

}  // namespace

void CombinarClaseDePronombre(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t palabra, int32_t numeroDePalabra, int32_t otroNumero,
                              int32_t& clase, int32_t& numero) {
  if (clase != 0) {
    const int32_t f = ClaseDePalabra(contexto, estado, palabra, numeroDePalabra);
    auto alguno = [&](int32_t a, int32_t b) { return clase == a || clase == b || f == a || f == b; };
    // First person is tested before second, and both before third, so 2 with 1 gives 4 and 3 with
    // 2 gives 5.
    if (alguno(kYo, kNosotros)) {
      clase = kNosotros;
    } else if (alguno(kTu, kVosotros)) {
      clase = kVosotros;
    } else if (clase == kEl || clase == kEllos || f == kEl || f == kEllos || f == kEllo) {
      clase = kEllos;
    } else if (clase == kElla && f == kElla) {
      clase = kEllas;
    } else if (clase == kElla || f == kEllos) {
      clase = kEllos;
    }
  } else {
    clase = ClaseDePalabra(contexto, estado, palabra, numeroDePalabra);
    // A class 6 that came from numeroDePalabra 2 has no pronoun behind it, so the antecedent is
    // not consulted.
    if (numeroDePalabra == -1 && clase == kEllos) {
      // "them" of a feminine antecedent is "ellas"; of persons, class 11 (a plural third person).
      uint8_t genero = 0;
      const int32_t tipo = ObtenerTipoDeAntecedente(contexto, estado, palabra, genero);
      clase = genero == 2 ? kEllas : (tipo == 3 ? kUstedes : kEllos);
    }
    // Inside a series the first word already takes its plural class; 7 becomes 6 here, so a later
    // 7 gives 6 and not 9.
    if (estado->BanderaDeSerie != 0) {
      if (clase == kYo) {
        clase = kNosotros;
      } else if (clase == kTu) {
        clase = kVosotros;
      } else if (clase == kEl || clase == kElla || clase == kEllo) {
        clase = kEllos;
      }
    }
  }
  // A 1 on either side wins: numero 2 with otroNumero 1 gives 1. An otroNumero of 0 or less leaves
  // numero unchanged.
  if (otroNumero > 0) numero = (otroNumero == 1 || numero == 1) ? 1 : 2;
}

// TODO(PuedeSerCategoriaSegunTransitividad): not built yet; answers "nothing decided".
bool PuedeSerCategoriaSegunTransitividad(TArchivosDiccionario*, TRegGlobalIng*, int32_t, char,
                                         uint8_t, uint8_t) {
  return false;
}

}  // namespace parlino
