/*
 * Answers yes/no and counting questions about one word or one sense of the analysed sentence,
 * reading the sense records through the accessors. The tests on a position first ask
 * PuedeSerCategoria whether the word fits a letter, then pick up the sense it found from
 * AcepcionEncontrada. That field is shared state, so it has to be read before the next category
 * test, and a caller should not expect it to be unchanged afterwards. Verb tests that cannot
 * decide from tense alone compare spellings derived from the inflected-form code.
 */
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

#include <cstring>
#include <string>

#include "common/TablasDePalabrasDelMotor.h"
#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino {

bool EsAcepcionAdmitidaComoVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, char letra,
                                 int32_t acepcion, int32_t palabra) {
  if (letra != 'K' && letra != 'L' && letra != 'M') return true;
  if (letra == 'M') return EsGerundioAcepcion(estado, palabra, acepcion) != 0;
  const int32_t t = ObtenerTiempoVerbalAcepcion(estado, palabra, acepcion);
  if (letra == 'K') {
    // With AdmiteFormasNoFinitas set, 'K' lets gerunds and participles through as well.
    return estado->AdmiteFormasNoFinitas != 0 ||
           (EsGerundioAcepcion(estado, palabra, acepcion) == 0 && t != tiempo::kParticipio);
  }
  // From here on the letter is 'L'. A sense stored as participle passes at once; present and past
  // senses must show that their spelling can also serve as one.
  if (t == tiempo::kParticipio) return true;
  const int32_t forma = ObtenerFormaVerbalAcepcion(estado, palabra, acepcion);
  const bool conForma = forma != 0 && forma != -1;
  if (t == tiempo::kPresente && ObtenerPersonaGuardadaAcepcion(estado, palabra, acepcion) != 3) {
    // A present base form is a participle only where the verb's participle
    // is spelt like it: "have come", "has run".
    if (!conForma) return false;
    std::string participio;
    std::string pasado;
    DemeParticipioYPasado(contexto, static_cast<uint16_t>(forma), participio, pasado);
    const TRegAcepcion* r = RegistroDeAcepcion(estado, palabra, acepcion);
    return r != nullptr && !participio.empty() &&
           r->TextoIngles.CompareTextAnyApostrophe(participio.c_str()) == 0;
  }
  // A past form passes when the verb spells past and participle alike: "walked" gives
  // walked/walked and is admitted, "went" gives gone/went and is refused. Without a usable form
  // code (0 or -1) the past is admitted, whereas the present above is refused.
  if (t == tiempo::kPreterito) {
    if (!conForma) return true;
    std::string participio;
    std::string pasado;
    DemeParticipioYPasado(contexto, static_cast<uint16_t>(forma), participio, pasado);
    return IgualesSinMayusculas(participio.c_str(), pasado.c_str());
  }
  return false;
}

bool EsVerboCausativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra,
                      int32_t acepcion) {
  // Either the attribute or the text "make" is enough; the look at the next word then applies to
  // both.
  const int32_t atributo = ObtenerAtributo2InglesAcepcion(estado, palabra, acepcion);
  if (atributo != 6 && atributo != 7 && !EsTextoInglesAcepcion(estado, palabra, acepcion, "make")) {
    return false;
  }
  // "make and sell", "let, ..." coordinate the verb instead of governing an
  // infinitive.
  return !PuedeSerCategoria(contexto, estado, palabra + 1, 'B', 0) &&
         !PuedeSerCategoria(contexto, estado, palabra + 1, ',', 0);
}

bool EsPronombreInterrogativo(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  for (const char* t : {"what", "which", "who", "whom"}) {
    if (EsTextoInglesAcepcion(estado, palabra, acepcion, t)) return true;
  }
  return false;
}

bool EsPasadoIrregularEnT(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  auto termina = [&](const char* t) {
    return TerminaAcepcionEn(estado, palabra, acepcion, t, static_cast<int32_t>(std::strlen(t)));
  };
  auto es = [&](const char* t) { return EsTextoInglesAcepcion(estado, palabra, acepcion, t); };
  if (!termina("t") && !es("clad") && !es("shed") && !es("wed")) return false;
  const int32_t forma = ObtenerFormaVerbalAcepcion(estado, palabra, acepcion);
  if (forma == 0 || forma == -1) return false;
  // Present forms that end in -t themselves.
  for (const char* fin : {"get", "eat", "ht", "shoot"}) {
    // These match as endings, so "get" also rules out "forget" and "eat" rules out "beat". The
    // three words below are compared whole.
    if (termina(fin)) return false;
  }
  return !es("melt") && !es("meet") && !es("sit");
}

bool EsInterjeccionPlease(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion) {
  if (!PuedeSerCategoria(contexto, estado, posicion, 'D', 0)) return false;
  const int32_t hallada = estado->AcepcionEncontrada;
  if (!EsTextoInglesAcepcion(estado, posicion, hallada, "please") &&
      !EsTextoInglesAcepcion(estado, posicion, hallada, "if you please")) {
    return false;
  }
  // A following finite verb settles it, as in "please come". Otherwise a complement after the
  // word, as in "please the crowd", means "please" is itself the verb. The scan's output arguments
  // are required by the call and dropped here.
  if (PuedeSerCategoria(contexto, estado, posicion + 1, 'K', 0)) return true;
  uint8_t partida = 0;
  int32_t nucleo1 = -1;
  int32_t nucleo2 = -1;
  return !BuscarComplemento(contexto, estado, partida, nucleo1, nucleo2, false, false, false,
                            posicion + 1, false);
}

int32_t ObtenerLargoAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  const TRegAcepcion* r = RegistroDeAcepcion(estado, palabra, acepcion);
  // Counts bytes, not characters.
  return r == nullptr ? 0 : static_cast<int32_t>(std::strlen(TextoDe(r->TextoIngles)));
}

int32_t ContarTokensCubiertos(TRegGlobalIng* estado, int32_t palabra) {
  const TColeccion* lista = AcepcionesDePalabra(estado, palabra);
  if (lista == nullptr || lista->Count == 0) return 0;
  int32_t elegida = estado->AcepcionElegida[palabra];
  if (elegida >= lista->Count) elegida = 0;
  const TRegAcepcion* r = RegistroDeAcepcion(estado, palabra, elegida);
  int32_t n = 0;
  // The size limit is tested first because a full array has no end mark. Entries 4, 5, 255 give 2.
  while (n < kMaxTokensCubiertos && r->TokensCubiertos[static_cast<std::size_t>(n)] != kSinToken) {
    ++n;
  }
  return n;
}

bool ProbarSustantivoConNumero(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t& numero, int32_t posicion) {
  if (!PuedeSerCategoria(contexto, estado, posicion, 'H', 0)) {
    numero = 0;
    return false;
  }
  // Saved before the test of the next word below can replace it.
  const int32_t hallada = estado->AcepcionEncontrada;
  numero = ObtenerNumeroAcepcion(estado, posicion, hallada);
  if (ObtenerSubcategoriaAcepcion(estado, posicion, hallada) > 1) return true;
  if (numero == 2 && (PuedeSerCategoria(contexto, estado, posicion + 1, 'H', 0) ||
                      estado->VerboEnSubordinada != 0)) {
    return true;
  }
  // With the previous head at 4, only position 5 passes. When this fails, `numero` still holds the
  // noun's number; it is zeroed only when the word cannot be a noun.
  return posicion == estado->PosicionDeNucleoPrevio + 1;
}

}  // namespace parlino
