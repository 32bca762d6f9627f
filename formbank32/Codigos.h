// The codes the conjugation library shares with its callers: tense codes (one
// scale for every entry point), person slots, enclitic pronoun codes and the
// option bytes of the de-conjugation entry points. README.md explains each.
#pragma once

#include <cstdint>

namespace parlino::formbank {

// Tense and verb-form codes. The simple tenses follow the conjugator's tense
// list (list position + 1); a compound tense is its simple tense + 9.
enum Tiempo : std::uint8_t {
  kInfinitivo = 0,
  kPresente = 1,
  kImperfecto = 2,              // cantaba, "used to sing"
  kPreterito = 3,               // canté, "sang"
  kFuturo = 4,
  kCondicional = 5,
  kPresenteSubjuntivo = 6,
  kImperfectoSubjuntivoRa = 7,  // cantara
  kImperfectoSubjuntivoSe = 8,  // cantase
  kImperativo = 9,
  kPreteritoPerfecto = 10,      // he cantado
  kPluscuamperfecto = 11,       // había cantado
  kPreteritoAnterior = 12,      // hube cantado
  kFuturoPerfecto = 13,
  kCondicionalPerfecto = 14,
  kPerfectoSubjuntivo = 15,
  kPluscuamperfectoSubjuntivoRa = 16,
  kPluscuamperfectoSubjuntivoSe = 17,
  kParticipio = 20,
  kGerundio = 21,
};

inline constexpr int kDesplazamientoCompuesto = 9;

inline constexpr bool EsTiempoSimple(int t) { return t >= kPresente && t <= kImperativo; }
inline constexpr bool EsTiempoCompuesto(int t) {
  return t >= kPreteritoPerfecto && t <= kPluscuamperfectoSubjuntivoSe;
}
inline constexpr bool EsTiempoFinito(int t) { return EsTiempoSimple(t) || EsTiempoCompuesto(t); }

// Persons 1..6: yo, tú, él/ella/usted, nosotros, vosotros, ellos/ustedes
// (I, you, he, we, you, they). Slot p of a forms table holds person p.
inline constexpr int kPersonas = 6;

// The forms table the callers hand over: 8 texts of 51 bytes (50 characters
// and the zero). Slots 1..6 are the persons; a non-finite form is in slot 1
// (and slot 0, for a caller that reads person 0); slot 7 is left empty.
inline constexpr int kFormasPorTabla = 8;
inline constexpr int kBytesPorForma = 51;
inline constexpr int kBytesTablaDeFormas = kFormasPorTabla * kBytesPorForma;  // 408

// Enclitic and proclitic pronoun codes in Flexion[2] and Flexion[3] of a
// de-conjugated Spanish record.
enum Clitico : std::uint8_t {
  kSinClitico = 0,
  kMe = 1,
  kTe = 2,
  kLe = 3,   // "le" (him/her, dative)
  kNos = 4,
  kOs = 5,
  kLos = 6,
  kLa = 7,
  kLo = 8,
  kLas = 9,
  kLeUsted = 10,  // not written by the library; the engine's code for usted
  kLes = 11,
  kSe = 23,                    // "se" with a third person
  kMarcaPronominal = 20,       // + person code: the reflexive of a pronominal verb
  kSeNoPronominal = 50,        // "se" with a verb that is not pronominal in the dictionary
};

// Flexion bytes of a de-conjugated record.
inline constexpr int kFlexionTiempo = 0;
inline constexpr int kFlexionPersona = 1;
inline constexpr int kFlexionClitico1 = 2;
inline constexpr int kFlexionClitico2 = 3;
inline constexpr int kFlexionFemenino = 6;  // record byte 114: the form is feminine
inline constexpr int kFlexionPlural = 7;    // record byte 115: the form is plural

// Records in a de-conjugation block, and the end marker.
inline constexpr int kRegistrosPorBloque = 50;
inline constexpr std::int32_t kFinDeBloque = -1;

// Part-of-speech code of a verb entry.
inline constexpr std::uint8_t kParteVerbo = 9;

}  // namespace parlino::formbank
