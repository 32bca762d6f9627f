// The small records that travel with a sentence through the engine entry:
// the author options of the document and the context that one sentence hands
// to the next (its subject and main verb).
#pragma once

#include <array>
#include <cstdint>

namespace parlino {

// Four bytes passed as one int32 (byte 0 lowest): masculine author, singular
// author, formal address, style (0 normal, 1 news, 2 glossary, 3 e-mail,
// 4 instructions).
struct TOpcionesDeAutor {
  std::array<uint8_t, 4> Bytes{};

  static constexpr int kAutorMasculino = 0;
  static constexpr int kAutorSingular = 1;
  static constexpr int kTratamientoFormal = 2;
  static constexpr int kEstilo = 3;

  int32_t ComoEntero() const {
    return static_cast<int32_t>(
        static_cast<uint32_t>(Bytes[0]) | static_cast<uint32_t>(Bytes[1]) << 8 |
        static_cast<uint32_t>(Bytes[2]) << 16 | static_cast<uint32_t>(Bytes[3]) << 24);
  }
  static TOpcionesDeAutor DeEntero(int32_t valor) {
    const auto v = static_cast<uint32_t>(valor);
    return {{static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
             static_cast<uint8_t>(v >> 24)}};
  }
};

// Seven bytes handed from one sentence to the next: the two context flags of
// the previous sentence, then the semantic type of its main verb's subject
// and that verb's gender, person, verb byte and tense code (255 none).
struct TContextoOracion {
  std::array<uint8_t, 7> Bytes{0, 0, 255, 255, 255, 255, 255};

  static constexpr int kIndicadorDeContexto1 = 0;
  static constexpr int kIndicadorDeContexto2 = 1;
  static constexpr int kTipoSemanticoDeSujeto = 2;
  static constexpr int kGenero = 3;
  static constexpr int kPersona = 4;
  static constexpr int kRasgoVerbal = 5;
  static constexpr int kTiempo = 6;
};

// Sets a context to "no previous sentence".
void InicializarContextoOracion(TContextoOracion& contexto);
// Sets all four bytes to 0.
void LimpiarOpcionesDeAutor(TOpcionesDeAutor& opciones);

}  // namespace parlino
