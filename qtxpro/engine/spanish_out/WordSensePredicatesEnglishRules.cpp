/*
 * Answers questions about a word or one of its senses for the English rules: whether a text is in
 * the reflexive list, whether a sense may fill a verb letter, and whether a word is still open.
 * The verb test works from the stored tense and person first, and asks the conjugation library for
 * the participle and past only when those cannot settle it. The open-word test reads the same
 * letter and preselection tables that the sentence reset ages.
 */
#include "qtxpro/engine/spanish_out/WordSensePredicatesEnglishRules.h"

#include <string>

#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/engine/english/SenseAccessors.h"
#include "qtxpro/engine/english/SenseWordAccessors.h"
#include "qtxpro/engine/entry/SenseAccess.h"
#include "qtxpro/engine/entry/TextUtilities.h"

namespace parlino {

// The index counts from 1, so "myself" gives 1 and "all" gives 9. On null or unlisted text it
// keeps the caller's value, so test the result first.
bool BuscarPronombreReflexivo(const char* texto, int32_t& indice) {
  static const char* const kReflexivos[] = {"myself",     "yourself",   "himself",
                                            "herself",    "itself",     "ourselves",
                                            "yourselves", "themselves", "all"};
  if (texto == nullptr) return false;
  // The bound repeats the length of kReflexivos; change both together.
  for (int32_t i = 0; i < 9; ++i) {
    if (CompararConApostrofos(texto, kReflexivos[i]) == 0) {
      indice = i + 1;
      return true;
    }
  }
  return false;
}

// TODO(ContarTokensCubiertos): not built yet; answers "nothing decided".
int32_t ContarTokensCubiertos(TRegGlobalIng*, int32_t) { return {}; }

// Letters other than K, L and M pass unchecked. K and M are settled from the stored sense data
// alone; only L goes on to the library lookups below.
bool EsAcepcionAdmitidaComoVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 char letra, int32_t acepcion, int32_t palabra) {
  if (letra != 'K' && letra != 'L' && letra != 'M') return true;
  if (letra == 'M') return EsGerundioAcepcion(estado, palabra, acepcion) != 0;
  const int32_t t = ObtenerTiempoVerbalAcepcion(estado, palabra, acepcion);
  if (letra == 'K') {
    // A nonzero AdmiteFormasNoFinitas lifts the K restriction, so gerunds and participles pass as
    // well.
    return estado->AdmiteFormasNoFinitas != 0 ||
           (EsGerundioAcepcion(estado, palabra, acepcion) == 0 && t != tiempo::kParticipio);
  }
  if (t == tiempo::kParticipio) return true;
  const int32_t forma = ObtenerFormaVerbalAcepcion(estado, palabra, acepcion);
  // Both 0 and -1 mean there is no form to look up. Testing this first also keeps -1 from being
  // cast to 65535 for the library call.
  const bool conForma = forma != 0 && forma != -1;
  // A third person present such as "comes" skips this branch and ends at the final false.
  if (t == tiempo::kPresente && ObtenerPersonaGuardadaAcepcion(estado, palabra, acepcion) != 3) {
    // A present base form is a participle only where the verb's participle
    // is spelt like it: "have come", "has run".
    if (!conForma) return false;
    std::string participio;
    std::string pasado;
    DemeParticipioYPasado(contexto, static_cast<uint16_t>(forma), participio, pasado);
    // The sense's own English text is compared with the participle: "come" matches "come" and
    // passes, while "go" against "gone" fails.
    const TRegAcepcion* r = RegistroDeAcepcion(estado, palabra, acepcion);
    return r != nullptr && !participio.empty() &&
           r->TextoIngles.CompareTextAnyApostrophe(participio.c_str()) == 0;
  }
  if (t == tiempo::kPreterito) {
    // Without a form number a past is accepted, the opposite of the present case above.
    if (!conForma) return true;
    std::string participio;
    std::string pasado;
    DemeParticipioYPasado(contexto, static_cast<uint16_t>(forma), participio, pasado);
    // Here the two library forms are compared with each other: "made" and "made" pass, "went" and
    // "gone" do not.
    return IgualesSinMayusculas(participio.c_str(), pasado.c_str());
  }
  return false;
}

// TODO(EsInterjeccionPlease): not built yet; answers "nothing decided".
bool EsInterjeccionPlease(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return {}; }

// A '\0' letter matches any pending word. A word pending on 'H' is open for 'H' and for '\0' but
// not for 'K', whereas one at kLetraAbierta is open whatever letter is asked.
bool EsPalabraIndeterminada(TRegGlobalIng* estado, int32_t posicion, char letra) {
  if (posicion > kUltimaPalabra) return false;
  const char lexica = estado->LetraLexica[posicion];
  if (lexica == kLetraAbierta) return true;
  return estado->AcepcionPreseleccionada[posicion] == kAcepcionPendiente &&
         (letra == '\0' || letra == lexica);
}

// TODO(EsPasadoIrregularEnT): not built yet; answers "nothing decided".
bool EsPasadoIrregularEnT(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(EsPronombreInterrogativo): not built yet; answers "nothing decided".
bool EsPronombreInterrogativo(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(EsVerboCausativo): not built yet; answers "nothing decided".
bool EsVerboCausativo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(ObtenerLargoAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerLargoAcepcion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

}  // namespace parlino
