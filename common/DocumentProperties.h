// The document properties that the translator's options, the engine entry and
// the document windows share: author gender and number, form of address,
// style and topic, and the font-style bits of the options and the editors.
// Each is one byte when stored; the options file holds the ordinal.
#pragma once

#include <cstdint>

namespace parlino {

enum class TGenero : uint8_t { Masculine, Feminine };
enum class TNumero : uint8_t { Singular, Plural };
enum class TDireccion : uint8_t { Formal, Informal };
enum class TEstilo : uint8_t { esNormal, esNews, esGlossary, esEMail, esInstructions };
enum class TTopico : uint8_t {
  toNone,
  toBusiness,
  toLaw,
  toComputerInternet,
  toChemistry,
  toElectricalElectronics,
  toMechanical,
  toEngineering,
  toMedicine
};

// The lists the windows show these values through; an item's position is the
// value's ordinal.
inline constexpr const char* kGeneroList = "Masculine|Feminine//Masculino|Femenino";
inline constexpr const char* kTopicoList =
    "None|Business|Law|Computer & Internet|Chemistry|Electrical & Electronics|Mechanics|"
    "Engineering|Medicine//Ninguno|Negocios|Leyes|Computaci\xF3n e Internet|Qu\xEDmica|"
    "Electr\xF3nica|Mec\xE1nica|Ingenier\xED" "a|Medicina";

// Font style: one byte of bits.
using TFontStyles = uint8_t;
inline constexpr TFontStyles fsBold = 1;
inline constexpr TFontStyles fsItalic = 2;
inline constexpr TFontStyles fsUnderline = 4;
inline constexpr TFontStyles fsStrikeOut = 8;

}  // namespace parlino
