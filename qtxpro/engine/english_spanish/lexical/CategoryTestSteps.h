// The steps every category test shares: can word p be read with a letter,
// and with which sense. The plain test and its twins differ only in what they
// compare on a sense and in a few switches, so each of them runs this one
// procedure with its own comparison and rules.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "qtxpro/engine/core/CycleGuard.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

inline constexpr uint8_t kCategoriaAdjetivo = 0;
inline constexpr uint8_t kCategoriaSustantivo = 7;
inline constexpr uint8_t kCategoriaVerbo = 10;
inline constexpr uint8_t kCategoriaSigno = 13;
// PosicionTraduccion of a sense without a translation entry, and of one
// declared not to come from the dictionary.
inline constexpr int32_t kSinTraduccion = -1;
inline constexpr int32_t kFueraDelDiccionario = -113;

// Which translation positions make a noun sense "untranslated" for the noun
// guard (a word whose first sense refuses untranslated nouns reads only its
// translated noun senses as nouns).
enum class TGuardaDeSustantivos : uint8_t {
  kNinguna,
  kSinEntrada,               // -1
  kSinEntradaNiDiccionario,  // -1 and -113
};

// What the letter 'N' (a sign) answers.
enum class TLecturaDeSignos : uint8_t {
  kNinguna,         // a position outside the sentence is false like any other
  kFueraDeOracion,  // true outside the sentence; inside only a sign sense (code 13)
  kSignos,          // also brackets, braces, bars, dashes and opening quotes
};

struct TReglasDeCategoria {
  bool contarConsulta = false;
  TGuardaDeSustantivos guarda = TGuardaDeSustantivos::kSinEntrada;
  // The guard asks whether the word is open for the letter as the caller
  // gave it ('L', 'M') instead of the folded 'K'.
  bool guardaConLetraPedida = false;
  // 'L' may read a word fixed as 'A' when it can be a participle.
  bool participioSobreAdjetivo = false;
  TLecturaDeSignos signos = TLecturaDeSignos::kFueraDeOracion;
  // The longest-multiword pass looks at every letter, whatever the word is
  // fixed to.
  bool alcanceSinLetraLexica = false;
  // The scan takes, among all the senses that fit, the one of the smallest
  // NivelDeUso (the first on ties) instead of the first that fits.
  bool menorNivelDeUso = false;
};

// The steps the variants share without a departure: no query counted, nouns
// without a dictionary translation refused while the word has a translated
// one, and 'N' true outside the sentence.
inline constexpr TReglasDeCategoria kReglasDelEsqueleto{
    .contarConsulta = false,
    .guarda = TGuardaDeSustantivos::kSinEntradaNiDiccionario,
    .guardaConLetraPedida = true,
    .participioSobreAdjetivo = false,
    .signos = TLecturaDeSignos::kFueraDeOracion,
    .alcanceSinLetraLexica = false,
};

// The participle fold onto a word fixed as 'A'; defined with the plain test.
bool PuedeLeerseParticipioSobreAdjetivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                        int32_t p);

namespace detalle_categoria {

inline bool EsParticipioAdjetivo(const TRegAcepcion& r) {
  return r.Categoria == kCategoriaAdjetivo && r.Tiempo == tiempo::kParticipio;
}

inline bool EsSinTraduccion(int32_t posicion, TGuardaDeSustantivos guarda) {
  return posicion == kSinTraduccion ||
         (guarda == TGuardaDeSustantivos::kSinEntradaNiDiccionario &&
          posicion == kFueraDelDiccionario);
}

// "(", "{", "|", a single dash (hyphen, en dash, em dash) or a single opening
// quote character.
inline bool EsTextoDeSigno(const TTira& texto) {
  const char* t = TextoDe(texto);
  if (t[0] == '\0' || t[1] != '\0') return false;
  const auto c = static_cast<unsigned char>(t[0]);
  return c == '(' || c == '{' || c == '|' || c == '-' || c == 150 || c == 151 ||
         EsComillaDeApertura(t[0]);
}

// EsAcepcionAdmitidaComoVerbo on the record at hand: the verb letter, by
// far the commonest ask, reads only the record, the word's forced tense and
// the non-finite switch, so it is answered here without the accessor calls;
// the participle and gerund letters take the full routine.
inline bool EsAdmitidaComoVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, char pedida,
                                const TRegAcepcion& r, int32_t j, int32_t p) {
  if (pedida != 'K') return EsAcepcionAdmitidaComoVerbo(contexto, estado, pedida, j, p);
  if (estado->AdmiteFormasNoFinitas != 0) return true;
  if (r.DeGerundio != 0) return false;
  const uint8_t forzado = estado->TiempoForzado[p];
  return (forzado != 255 ? forzado : r.Tiempo) != tiempo::kParticipio;
}

}  // namespace detalle_categoria

// Where the scan of an open word for a letter can begin: -1 when the word
// has no sense of the letter (nor, where the rules take one for 'L', a
// participle adjective), so that the test can only answer no and change
// nothing; otherwise the first sense that can fit, every sense before it
// being one the full scan would pass over. A letter A to Z is a sense's code
// from 'A', so the senses are compared by code. The comma and 'N' read senses
// by their texts, and a fixed word answers by its fixed letter: those begin
// at the first sense and are left to the full test.
inline int32_t PrimeraAcepcionDeLaLetra(const TRegGlobalIng* estado, int32_t p, char pedida,
                                        const TReglasDeCategoria& reglas) {
  const TColeccion* acepciones = AcepcionesDePalabra(estado, p);
  if (acepciones == nullptr || estado->LetraLexica[p] != kLetraAbierta) return 0;
  const char letra = pedida == 'L' || pedida == 'M' ? 'K' : pedida;
  if (letra < 'A' || letra > 'Z' || letra == 'N') return 0;
  const auto codigo = static_cast<uint8_t>(letra - 'A');
  void* const* items = acepciones->Items;
  const int32_t cuantas = acepciones->Count;
  auto registro = [items](int32_t j) -> const TRegAcepcion& {
    return static_cast<const TAcepcion*>(items[j])->Registro();
  };
  if (reglas.participioSobreAdjetivo && pedida == 'L') {
    for (int32_t j = 0; j < cuantas; ++j) {
      const TRegAcepcion& r = registro(j);
      if (r.Categoria == codigo || detalle_categoria::EsParticipioAdjetivo(r)) return j;
    }
    return -1;
  }
  for (int32_t j = 0; j < cuantas; ++j) {
    if (registro(j).Categoria == codigo) return j;
  }
  return -1;
}

inline bool SinAcepcionDeLaLetra(const TRegGlobalIng* estado, int32_t p, char pedida,
                                 const TReglasDeCategoria& reglas) {
  return PrimeraAcepcionDeLaLetra(estado, p, pedida, reglas) < 0;
}

// `comparar(sense record, decided)` is the twin's own condition on a sense;
// `decided` is true on the path of a word fixed with a preselected sense.
// On true, AcepcionEncontrada holds the chosen sense. `desde` is where the
// scan of the senses may begin (PrimeraAcepcionDeLaLetra).
template <typename Comparar>
[[gnu::noinline]] bool ProbarCategoriaCompleta(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                               int32_t p, char letra,
                                               const TReglasDeCategoria& reglas,
                                               Comparar&& comparar, int32_t desde = 0) {
  using namespace detalle_categoria;
  const char pedida = letra;
  if (letra == 'L' || letra == 'M') letra = 'K';
  const TColeccion* acepciones = AcepcionesDePalabra(estado, p);
  const bool enOracion = acepciones != nullptr;
  const int32_t cuantas = enOracion ? acepciones->Count : 0;
  auto registro = [&](int32_t j) -> const TRegAcepcion& {
    return static_cast<const TAcepcion*>(acepciones->Items[j])->Registro();
  };

  // Noun guard.
  bool sinTraduccionAdmitida = true;
  if (reglas.guarda != TGuardaDeSustantivos::kNinguna && enOracion && cuantas > 0 &&
      registro(0).AdmiteNombreSinTraduccion == 0 &&
      EsPalabraIndeterminada(estado, p, reglas.guardaConLetraPedida ? pedida : letra)) {
    for (int32_t j = 0; j < cuantas; ++j) {
      const TRegAcepcion& r = registro(j);
      if (r.Categoria == kCategoriaSustantivo && !EsSinTraduccion(r.PosicionTraduccion, reglas.guarda)) {
        sinTraduccionAdmitida = false;
        break;
      }
    }
  }

  // A word fixed by the lexical analysis or a rule answers for its own letter
  // and, when a sense is preselected, with that sense only; the one exception
  // is a verb fixed on a multiword sense, which is tested like an open word.
  if (enOracion && estado->LetraLexica[p] != kLetraAbierta) {
    const char lexica = estado->LetraLexica[p];
    const uint8_t s = estado->AcepcionPreseleccionada[p];
    const bool verboDeVariasPalabras =
        letra == 'K' && lexica == 'K' && s != kAcepcionPendiente &&
        (s >= cuantas || registro(s).PalabrasExtra != 0);
    if (!verboDeVariasPalabras) {
      if (lexica != letra &&
          !(reglas.participioSobreAdjetivo && pedida == 'L' && lexica == 'A' &&
            PuedeLeerseParticipioSobreAdjetivo(contexto, estado, p))) {
        return false;
      }
      if (s < cuantas) {
        if (!EsAdmitidaComoVerbo(contexto, estado, pedida, registro(s), s, p)) return false;
        if (!comparar(registro(s), true)) return false;
        estado->AcepcionEncontrada = s;
        return true;
      }
      if (s != kAcepcionPendiente) return false;
    }
  }

  if (!enOracion) {
    if (letra == 'N' && reglas.signos != TLecturaDeSignos::kNinguna) {
      estado->AcepcionEncontrada = 0;
      return true;
    }
    return false;
  }

  // Longest multiword sense: it shadows the shorter readings of the word.
  // Whether the word reads literally matters only when a sense spans
  // further words, and most words have none: it is asked only then.
  const bool conVariasPalabras = std::any_of(
      acepciones->Items, acepciones->Items + cuantas,
      [](const void* a) { return static_cast<const TAcepcion*>(a)->Registro().PalabrasExtra != 0; });
  const bool expresiones =
      estado->PermitirExpresiones != 0 && conVariasPalabras && !EsLecturaLiteral(estado, p);
  int32_t mejorAlcance = 0;
  if (expresiones) {
    const char lexica = estado->LetraLexica[p];
    for (int32_t j = 0; j < cuantas; ++j) {
      const TRegAcepcion& r = registro(j);
      if (r.PalabrasExtra <= mejorAlcance || r.Categoria == kCategoriaVerbo ||
          EsParticipioAdjetivo(r)) {
        continue;
      }
      if (!reglas.alcanceSinLetraLexica && lexica != kLetraAbierta && r.Letra() != lexica) continue;
      mejorAlcance = r.PalabrasExtra;
    }
  }

  // Only the verb letters ask more of a sense than its letter.
  const bool pideVerbo = pedida == 'K' || pedida == 'L' || pedida == 'M';
  int32_t elegida = -1;
  for (int32_t j = desde; j < cuantas; ++j) {
    const TRegAcepcion& r = registro(j);
    if (letra == ',') {
      if (!EsPuntuacionDeComa(r.TextoIngles)) continue;
      estado->AcepcionEncontrada = j;
      return true;
    }
    if (letra == 'N' && reglas.signos == TLecturaDeSignos::kSignos &&
        EsTextoDeSigno(r.TextoIngles)) {
      estado->AcepcionEncontrada = 0;
      return true;
    }
    if (r.Letra() != letra &&
        !(reglas.participioSobreAdjetivo && pedida == 'L' && EsParticipioAdjetivo(r))) {
      continue;
    }
    if (letra == 'H' && !sinTraduccionAdmitida &&
        EsSinTraduccion(r.PosicionTraduccion, reglas.guarda)) {
      continue;
    }
    if (pideVerbo && !EsAdmitidaComoVerbo(contexto, estado, pedida, r, j, p)) continue;
    if (mejorAlcance > 0 && r.PalabrasExtra != mejorAlcance) continue;
    if (!expresiones && r.PalabrasExtra != 0) continue;
    if (!comparar(r, false)) continue;
    if (!reglas.menorNivelDeUso) {
      estado->AcepcionEncontrada = j;
      return true;
    }
    if (elegida < 0 || r.NivelDeUso < registro(elegida).NivelDeUso) elegida = j;
  }
  if (elegida < 0) return false;
  estado->AcepcionEncontrada = elegida;
  return true;
}

// The category test, answering the commonest no (an open word without a
// sense of the letter) before the full test is set up.
template <typename Comparar>
inline bool ProbarCategoria(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t p,
                            char letra, const TReglasDeCategoria& reglas, Comparar&& comparar) {
  if (reglas.contarConsulta) ContarConsulta(estado);
  const int32_t desde = PrimeraAcepcionDeLaLetra(estado, p, letra, reglas);
  if (desde < 0) return false;
  return ProbarCategoriaCompleta(contexto, estado, p, letra, reglas,
                                 std::forward<Comparar>(comparar), desde);
}

}  // namespace parlino
