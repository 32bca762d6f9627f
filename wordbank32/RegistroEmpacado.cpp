/*
 * Converts dictionary entries between TRegistroPalabra and their byte layouts, by shifts and masks
 * on raw bytes. Packing a main record first checks the field ranges, then lays down the headword,
 * the header shared by both languages, the language's own fields, the links and the tail.
 * Unpacking goes through one common step that clears the record, reads the header and builds the
 * headword, fetching characters past the fifteenth from extend.dic; the language's fields are
 * filled in only after it succeeds. User records take a separate, unvalidated path with whole
 * bytes and a plain headword. No state is kept between calls.
 */
#include "wordbank32/RegistroEmpacado.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "wordbank32/Collation.h"

namespace parlino {

// Stores one byte at a time, so `p` needs no alignment and the byte order of the machine does not
// matter. The records depend on this: the 32-bit word of an English packed record starts at byte
// 33.
void PonerU16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}

void PonerU32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint16_t LeerU16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Starts from the highest byte and accumulates in an unsigned value, so a top byte of 0x80 or more
// never shifts into a sign bit.
std::uint32_t LeerU32(const std::uint8_t* p) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

namespace {

// Largest values of the 21, 20 and 19 bit fields: 2097151, 1048575 and 524287.
constexpr std::int64_t kMax21Bits = (1 << 21) - 1;
constexpr std::int64_t kMax20Bits = (1 << 20) - 1;
constexpr std::int64_t kMax19Bits = (1 << 19) - 1;

std::uint8_t Byte(std::uint32_t v) { return static_cast<std::uint8_t>(v); }

constexpr std::uint8_t Desplazamiento(std::size_t indice) {
  // Index 0 is character position 1, an odd one.
  return indice % 2 == 0 ? kDesplazamientoImpar : kDesplazamientoPar;
}

// Bytes 0-14: the first 15 characters, zero bytes after the headword's end.
void EmpacarPalabra(const TRegistroPalabra& r, std::uint8_t* salida) {
  // Once a zero character is met the rest count as zero, whatever the array still holds there.
  // Leftovers after the terminator therefore never reach the packed bytes, and equal headwords
  // pack alike.
  bool terminada = false;
  for (std::size_t i = 0; i < kCaracteresEmpacados; ++i) {
    const auto c = terminada ? std::uint8_t{0} : static_cast<std::uint8_t>(r.Palabra[i]);
    terminada = terminada || c == 0;
    salida[i] = static_cast<std::uint8_t>(c + Desplazamiento(i));
  }
}

// The 15 packed characters, and zero bytes to the end of `palabra`.
void DesempacarPalabra(const std::uint8_t* empacado, char (&palabra)[kMaxCaracteresPalabra + 1]) {
  // Sixteen bytes are taken off at once (a packed record is longer, and the
  // headword has room): the sixteenth is cleared with the rest. A search
  // probes a dozen headwords for every entry it gives.
  static_assert(kCaracteresEmpacados + 1 <= kBytesEmpacadoIngles &&
                kCaracteresEmpacados + 1 <= kBytesEmpacadoEspanol &&
                kCaracteresEmpacados + 1 <= kMaxCaracteresPalabra + 1);
  // The sixteenth byte taken is byte 15 of the record, the low byte of Traduccion and not a
  // character.
  constexpr std::size_t kDeUnaVez = kCaracteresEmpacados + 1;
  // Built at compile time, so the loop below is a plain byte-by-byte subtraction with no odd or
  // even test in it.
  constexpr auto kDesplazamientos = [] {
    std::array<std::uint8_t, kDeUnaVez> d{};
    for (std::size_t i = 0; i < d.size(); ++i) d[i] = Desplazamiento(i);
    return d;
  }();
  std::array<std::uint8_t, kDeUnaVez> bytes;
  std::memcpy(bytes.data(), empacado, kDeUnaVez);
  for (std::size_t i = 0; i < kDeUnaVez; ++i) {
    bytes[i] = static_cast<std::uint8_t>(bytes[i] - kDesplazamientos[i]);
  }
  std::memcpy(palabra, bytes.data(), kDeUnaVez);
  // Starts at index 15, so it wipes the stray Traduccion byte and also supplies the terminator of
  // a headword of exactly 15 characters.
  std::memset(palabra + kCaracteresEmpacados, 0, sizeof palabra - kCaracteresEmpacados);
}

// Bytes 15-20, the same in both languages.
void EmpacarCabecera(const TRegistroPalabra& r, std::uint8_t* s) {
  // Split as unsigned values. Traduccion 70000 (0x11170) with Nivel 2 gives 0x70, 0x11, and then 1
  // << 3 | 2 = 0x0A in byte 17. Higher bits would be masked away silently, so callers validate the
  // record first.
  const auto traduccion = static_cast<std::uint32_t>(r.Traduccion);
  const auto extension = static_cast<std::uint32_t>(r.Extension);
  s[15] = Byte(traduccion);
  s[16] = Byte(traduccion >> 8);
  s[17] = Byte(((traduccion >> 16) & 0x1F) << 3 | (r.Nivel & 0x07));
  s[18] = Byte(extension);
  s[19] = Byte(extension >> 8);
  s[20] = Byte(((extension >> 16) & 0x0F) << 4 | (r.ParteDeLaOracion & 0x0F));
}

// Kept apart from the header unpacking so that a headword can be read without the other fields.
// The result has 20 bits and is never negative, which is why callers only test for above 0.
std::int32_t ExtensionDeCabecera(const std::uint8_t* e) {
  return static_cast<std::int32_t>(e[18] | e[19] << 8 | (e[20] >> 4) << 16);
}

void DesempacarCabecera(const std::uint8_t* e, TRegistroPalabra& r) {
  r.Traduccion = static_cast<std::int32_t>(e[15] | e[16] << 8 | (e[17] >> 3) << 16);
  r.Nivel = e[17] & 0x07;
  r.Extension = ExtensionDeCabecera(e);
  r.ParteDeLaOracion = e[20] & 0x0F;
}

// MejorSinonimo and Enlace1 share a byte; `p` is where MejorSinonimo starts
// (24 Spanish, 23 English), followed by Enlace1 and then Enlace2.
void EmpacarEnlaces(const TRegistroPalabra& r, std::uint8_t* p) {
  const auto sinonimo = static_cast<std::uint32_t>(r.MejorSinonimo);
  const auto enlace1 = static_cast<std::uint32_t>(r.Enlace1);
  const auto enlace2 = static_cast<std::uint32_t>(r.Enlace2);
  p[0] = Byte(sinonimo);
  p[1] = Byte(sinonimo >> 8);
  p[2] = Byte(((sinonimo >> 16) & 0x0F) << 4 | (enlace1 & 0x0F));
  p[3] = Byte(enlace1 >> 4);
  p[4] = Byte(enlace1 >> 12);
  p[5] = Byte(enlace2);
  p[6] = Byte(enlace2 >> 8);
  // p[7]: Enlace2 b16-19 in its high nibble; the caller adds the low nibble.
  p[7] = Byte(((enlace2 >> 16) & 0x0F) << 4);
}

void DesempacarEnlaces(const std::uint8_t* p, TRegistroPalabra& r) {
  r.MejorSinonimo = static_cast<std::int32_t>(p[0] | p[1] << 8 | (p[2] >> 4) << 16);
  // Enlace1 lies across three bytes, lowest nibble first. For 70000 (0x11170) the nibble is 0,
  // p[3] is 0x17 and p[4] is 0x11: 0 | 0x170 | 0x11000 gives 0x11170 back.
  r.Enlace1 = static_cast<std::int32_t>((p[2] & 0x0F) | p[3] << 4 | p[4] << 12);
  r.Enlace2 = static_cast<std::int32_t>(p[5] | p[6] << 8 | (p[7] >> 4) << 16);
}

// TraduccionesDeUsuario, then the Combinaciones/Rasgo5/Indicadores word, the
// Rasgo1-4 word and CampoTematico (32 Spanish, 31 English).
void EmpacarCola(const TRegistroPalabra& r, std::uint8_t* p) {
  PonerU16(p, r.TraduccionesDeUsuario);
  // Combinaciones has 19 bits and ends exactly at bit 31 after the shift by 13; a larger value
  // would lose its top bits here, and only the earlier validation prevents that.
  PonerU32(p + 2, static_cast<std::uint32_t>(r.Combinaciones) << 13 |
                      static_cast<std::uint32_t>(r.Rasgo5 & 0x1F) << 8 | r.Indicadores);
  PonerU16(p + 6, static_cast<std::uint16_t>((r.Rasgo1 & 0x0F) << 12 | (r.Rasgo2 & 0x0F) << 8 |
                                             (r.Rasgo3 & 0x0F) << 4 | (r.Rasgo4 & 0x0F)));
  p[8] = r.CampoTematico;
}

void DesempacarCola(const std::uint8_t* p, TRegistroPalabra& r) {
  r.TraduccionesDeUsuario = LeerU16(p);
  // The three fields come apart by shifts alone: 0x00012381 gives 9 above bit 13, then 3 in the
  // five bits below it, and 0x81 in the low byte.
  const std::uint32_t mezcla = LeerU32(p + 2);
  r.Combinaciones = static_cast<std::int32_t>(mezcla >> 13);
  r.Rasgo5 = static_cast<std::uint8_t>((mezcla >> 8) & 0x1F);
  r.Indicadores = static_cast<std::uint8_t>(mezcla);
  const std::uint16_t rasgos = LeerU16(p + 6);
  r.Rasgo1 = static_cast<std::uint8_t>(rasgos >> 12);
  r.Rasgo2 = static_cast<std::uint8_t>((rasgos >> 8) & 0x0F);
  r.Rasgo3 = static_cast<std::uint8_t>((rasgos >> 4) & 0x0F);
  r.Rasgo4 = static_cast<std::uint8_t>(rasgos & 0x0F);
  r.CampoTematico = p[8];
}

// Characters 16 to 50 of `palabra` from extend.dic record `extension`.
bool LeerContinuacionEn(const TArchivosDiccionario& contexto, std::int32_t extension,
                        char (&palabra)[kMaxCaracteresPalabra + 1], std::string* error) {
  // Gives every failure the same exit: the reason is stored only if the caller passed a string,
  // and the result is false.
  const auto fallo = [&](std::string motivo) {
    if (error != nullptr) *error = std::move(motivo);
    return false;
  };
  // Named only when something failed: every long headword a search looks
  // at comes through here.
  const auto cual = [extension] { return "continuation record " + std::to_string(extension); };
  FlujoDeDatos* extend = contexto.extend.get();
  if (extend == nullptr) return fallo(cual() + ": extend.dic is not open");
  const std::int64_t tamano = extend->Tamano();
  if (tamano < 0) return fallo(cual() + ": the size of extend.dic cannot be read");
  // The division drops a trailing partial record: 100 bytes hold 2 records. Numbers start at 1, so
  // an `extension` equal to the count is still valid. The lower bound is not tested here; callers
  // come only with a number above 0.
  const std::int64_t registros = tamano / static_cast<std::int64_t>(kBytesContinuacion);
  if (extension > registros) {
    return fallo(cual() + " is past the end of extend.dic (" + std::to_string(registros) +
                 " records)");
  }
  RegistroDeContinuacion continuacion{};
  // Record 3 starts at byte (3 - 1) * 35 = 70.
  const std::int64_t desde =
      (static_cast<std::int64_t>(extension) - 1) * static_cast<std::int64_t>(kBytesContinuacion);
  if (!LeerExacto(*extend, desde, continuacion)) return fallo(cual() + " cannot be read");
  // Fills indexes 15 to 49, right after the packed characters, and the next line closes the array
  // at index 50, since a headword of 50 characters leaves no zero of its own. `palabra` is
  // untouched until the read has succeeded.
  std::memcpy(palabra + kCaracteresEmpacados, continuacion.data(), kBytesContinuacion);
  palabra[kMaxCaracteresPalabra] = '\0';
  return true;
}

bool LeerContinuacion(const TArchivosDiccionario& contexto, TRegistroPalabra& r,
                      std::string* error) {
  return LeerContinuacionEn(contexto, r.Extension, r.Palabra, error);
}

// Steps shared by both languages up to the language's own fields.
// With the headword already read (`palabraLeida`), extend.dic is not asked
// and `contexto` may be null.
bool DesempacarComun(const TArchivosDiccionario* contexto, const std::uint8_t* empacado,
                     TRegistroPalabra& r, std::string* error, const char* palabraLeida) {
  // Clearing first makes the fields that the language's form does not carry read as 0. It also
  // wipes r.Palabra, so `palabraLeida` must not point into the same record.
  r = TRegistroPalabra{};
  DesempacarCabecera(empacado, r);
  if (palabraLeida != nullptr) {
    // Copies at most 50 characters; the terminator at index 50 comes from the clearing above. No
    // trimming is done, because the headword given was already trimmed when it was first read.
    std::strncpy(r.Palabra, palabraLeida, kMaxCaracteresPalabra);
    return true;
  }
  DesempacarPalabra(empacado, r.Palabra);
  // The header must be unpacked before this, since it supplies Extension. A failure clears the
  // record again, so no entry with a headword cut at 15 characters gets out.
  if (r.Extension > 0 && !LeerContinuacion(*contexto, r, error)) {
    r = TRegistroPalabra{};
    return false;
  }
  // Trimming waits until the continuation is in place: a blank in position 15 may be an inner
  // blank of a longer headword, and removing it earlier could end the word there.
  QuitarBlancosFinales(r.Palabra);
  return true;
}

}  // namespace

// On failure `palabra` still holds the first 15 characters, where a whole unpack clears its
// record, so callers must test the result before using the text.
bool DesempacarPalabraPrincipal(const TArchivosDiccionario& contexto, const std::uint8_t* empacado,
                                char (&palabra)[kMaxCaracteresPalabra + 1]) {
  // The characters as a whole unpack leaves them, without the rest of the
  // record.
  DesempacarPalabra(empacado, palabra);
  const std::int32_t extension = ExtensionDeCabecera(empacado);
  if (extension > 0 && !LeerContinuacionEn(contexto, extension, palabra, nullptr)) return false;
  QuitarBlancosFinales(palabra);
  return true;
}

namespace {

void CopiarPalabraDeUsuario(const TRegistroPalabra& r, std::uint8_t* salida) {
  // A headword of 50 characters fills its field with no terminating zero; the reader of user
  // records adds one. The memset clears the rest of the field for shorter ones.
  const std::size_t largo = std::min(TextoDePalabra(r).size(), kMaxCaracteresPalabra);
  std::memset(salida, 0, kMaxCaracteresPalabra);
  std::memcpy(salida, r.Palabra, largo);
}

}  // namespace

std::optional<CampoFueraDeRango> BuscarCampoFueraDeRango(const TRegistroPalabra& r, bool ingles) {
  // Each row holds a name, the current value and its limit, so the failing row itself is the
  // answer. All rows apply to both languages: Genero 16 refuses an English record too, although
  // that form does not store it. ParteDeLaOracion stops at 9 although its nibble could hold 15.
  // TraduccionesDeUsuario, Indicadores and CampoTematico are absent because they are packed at
  // full width.
  const CampoFueraDeRango limites[] = {
      {"Traduccion", r.Traduccion, kMax21Bits},
      {"Extension", r.Extension, kMax20Bits},
      {"ParteDeLaOracion", r.ParteDeLaOracion, 9},
      {"ConAgregadas", r.ConAgregadas, 1},
      {"Nivel", r.Nivel, 7},
      {"MejorSinonimo", r.MejorSinonimo, kMax20Bits},
      {"Enlace1", r.Enlace1, kMax20Bits},
      {"Enlace2", r.Enlace2, kMax20Bits},
      {"Combinaciones", r.Combinaciones, kMax19Bits},
      {"Rasgo1", r.Rasgo1, 15},
      {"Rasgo2", r.Rasgo2, 15},
      {"Rasgo3", r.Rasgo3, 15},
      {"Rasgo4", r.Rasgo4, 15},
      {"Rasgo5", r.Rasgo5, 31},
      {"RasgoDeSubcategoria", r.RasgoDeSubcategoria, 127},
      {"Rasgo6", r.Rasgo6, ingles ? 3 : 7},
      {"Subcategoria", r.Subcategoria, 63},
      {"Rasgo7", r.Rasgo7, 1},
      {"Numero", r.Numero, 63},
      {"Genero", r.Genero, 15},
      {"RasgoIngles1", r.RasgoIngles1, 1023},
      {"RasgoIngles2", r.RasgoIngles2, 15},
      {"NumeroIngles", r.NumeroIngles, 3},
      {"RasgoIngles3", r.RasgoIngles3, 1},
  };
  for (const auto& limite : limites) {
    // Values are compared as 64-bit signed integers, so a negative field is caught here instead of
    // turning into a large unsigned number.
    if (limite.valor < 0 || limite.valor > limite.maximo) return limite;
  }
  return std::nullopt;
}

bool ValidarRegistro(const TRegistroPalabra& registro, bool ingles) {
  return !BuscarCampoFueraDeRango(registro, ingles).has_value();
}

bool EmpacarRegistroEspanol(const TRegistroPalabra& r,
                            std::span<std::uint8_t, kBytesEmpacadoEspanol> salida) {
  // Must come before any write. The shifts below use most fields without a mask, so an oversized
  // value would spill into its neighbour's bits.
  if (!ValidarRegistro(r, false)) return false;
  std::uint8_t* s = salida.data();
  EmpacarPalabra(r, s);
  EmpacarCabecera(r, s);
  s[21] = static_cast<std::uint8_t>(r.Subcategoria << 2 | r.ConAgregadas << 1 | r.Rasgo7);
  // RasgoDeSubcategoria is split 2 + 5 bits over two bytes. With value 100, Numero 1 and Rasgo6 5,
  // byte 22 is 1 << 2 | 3 = 0x07 and byte 23 is 4 << 3 | 5 = 0x25.
  s[22] = static_cast<std::uint8_t>(r.Numero << 2 | r.RasgoDeSubcategoria >> 5);
  s[23] = static_cast<std::uint8_t>((r.RasgoDeSubcategoria & 0x1F) << 3 | r.Rasgo6);
  EmpacarEnlaces(r, s + 24);
  // Has to follow EmpacarEnlaces, which writes the whole of byte 31 with a zero low nibble and
  // would erase Genero if it ran later.
  s[31] = static_cast<std::uint8_t>(s[31] | r.Genero);
  EmpacarCola(r, s + 32);
  return true;
}

bool EmpacarRegistroIngles(const TRegistroPalabra& r,
                           std::span<std::uint8_t, kBytesEmpacadoIngles> salida) {
  if (!ValidarRegistro(r, true)) return false;
  std::uint8_t* s = salida.data();
  EmpacarPalabra(r, s);
  EmpacarCabecera(r, s);
  // RasgoIngles1 is split 8 + 2 bits. With 701, RasgoIngles2 5 and NumeroIngles 2, byte 21 is 175
  // and byte 22 is 1 << 6 | 5 << 2 | 2 = 0x56.
  s[21] = static_cast<std::uint8_t>(r.RasgoIngles1 >> 2);
  s[22] = static_cast<std::uint8_t>((r.RasgoIngles1 & 0x03) << 6 | r.RasgoIngles2 << 2 |
                                    r.NumeroIngles);
  EmpacarEnlaces(r, s + 23);
  // Completes the low nibble that EmpacarEnlaces left at zero in byte 30, so it must stay after
  // that call. Rasgo6 has only two bits here, which is why its limit depends on the language.
  s[30] = static_cast<std::uint8_t>(s[30] | r.Rasgo6 << 2 | r.RasgoIngles3 << 1 | r.ConAgregadas);
  EmpacarCola(r, s + 31);
  return true;
}

// A headword of 15 characters fits and one of 16 does not. The packing functions write Extension
// as it stands without comparing it with the length, so the caller has to set it when this gives
// true.
bool NecesitaContinuacion(const TRegistroPalabra& registro) {
  return TextoDePalabra(registro).size() > kCaracteresEmpacados;
}

void EmpacarContinuacion(const TRegistroPalabra& registro,
                         std::span<std::uint8_t, kBytesContinuacion> salida) {
  std::uint8_t* s = salida.data();
  std::memset(s, 0, kBytesContinuacion);
  const std::size_t largo = std::min(TextoDePalabra(registro).size(), kMaxCaracteresPalabra);
  // A headword of 20 characters gives 5 bytes and 30 zeros; one of 15 or fewer gives a record of
  // zeros.
  if (largo > kCaracteresEmpacados) {
    std::memcpy(s, registro.Palabra + kCaracteresEmpacados, largo - kCaracteresEmpacados);
  }
}

namespace {

bool DesempacarEspanol(const TArchivosDiccionario* contexto, const std::uint8_t* e, TRegistroPalabra& r,
                       std::string* error, const char* palabraLeida) {
  // Must run before any field is assigned, because it clears the record.
  if (!DesempacarComun(contexto, e, r, error, palabraLeida)) return false;
  r.Subcategoria = e[21] >> 2;
  r.ConAgregadas = (e[21] >> 1) & 0x01;
  r.Rasgo7 = e[21] & 0x01;
  r.Numero = e[22] >> 2;
  // Joins the two parts again: from bytes 0x07 and 0x25, 3 << 5 | 4 = 100.
  r.RasgoDeSubcategoria = static_cast<std::uint8_t>((e[22] & 0x03) << 5 | e[23] >> 3);
  r.Rasgo6 = e[23] & 0x07;
  DesempacarEnlaces(e + 24, r);
  r.Genero = e[31] & 0x0F;
  DesempacarCola(e + 32, r);
  return true;
}

bool DesempacarIngles(const TArchivosDiccionario* contexto, const std::uint8_t* e, TRegistroPalabra& r,
                      std::string* error, const char* palabraLeida) {
  if (!DesempacarComun(contexto, e, r, error, palabraLeida)) return false;
  // The reverse of the 8 + 2 split: bytes 175 and 0x56 give 700 | 1 = 701.
  r.RasgoIngles1 = static_cast<std::uint16_t>(e[21] << 2 | e[22] >> 6);
  r.RasgoIngles2 = (e[22] >> 2) & 0x0F;
  r.NumeroIngles = e[22] & 0x03;
  DesempacarEnlaces(e + 23, r);
  r.Rasgo6 = (e[30] >> 2) & 0x03;
  r.RasgoIngles3 = (e[30] >> 1) & 0x01;
  r.ConAgregadas = e[30] & 0x01;
  DesempacarCola(e + 31, r);
  return true;
}

}  // namespace

bool DesempacarRegistroEspanol(const TArchivosDiccionario& contexto,
                               std::span<const std::uint8_t, kBytesEmpacadoEspanol> empacado,
                               TRegistroPalabra& r, std::string* error) {
  return DesempacarEspanol(&contexto, empacado.data(), r, error, nullptr);
}

bool DesempacarRegistroIngles(const TArchivosDiccionario& contexto,
                              std::span<const std::uint8_t, kBytesEmpacadoIngles> empacado,
                              TRegistroPalabra& r, std::string* error) {
  return DesempacarIngles(&contexto, empacado.data(), r, error, nullptr);
}

// `palabra` must not be null: a null one would select the path that reads extend.dic through the
// context, and none is passed here. With a headword given the unpacking cannot fail, so its result
// is ignored. `empacado` must point to a whole record of the language, 40 or 41 bytes.
void DesempacarRegistroConPalabra(bool ingles, const std::uint8_t* empacado, const char* palabra,
                                  TRegistroPalabra& r) {
  if (ingles) {
    DesempacarIngles(nullptr, empacado, r, nullptr, palabra);
  } else {
    DesempacarEspanol(nullptr, empacado, r, nullptr, palabra);
  }
}

void EmpacarRegistroDeUsuario(const TRegistroPalabra& r, bool ingles,
                              std::span<std::uint8_t, kBytesRegistroDeUsuario> salida) {
  std::uint8_t* s = salida.data();
  CopiarPalabraDeUsuario(r, s);
  // Integers go out as their 32-bit pattern, so even a negative value reads back unchanged.
  PonerU32(s + 50, static_cast<std::uint32_t>(r.Traduccion));
  s[54] = r.Nivel;
  s[55] = r.ParteDeLaOracion;
  // Each branch fills bytes 56 to 78 without a gap, and the last two fields sit at the same place
  // in both forms. Every byte of `salida` is thus written and it needs no clearing beforehand.
  if (ingles) {
    PonerU16(s + 56, r.RasgoIngles1);
    s[58] = r.RasgoDeSubcategoria;
    s[59] = r.NumeroIngles;
    PonerU32(s + 60, static_cast<std::uint32_t>(r.MejorSinonimo));
    PonerU32(s + 64, static_cast<std::uint32_t>(r.Enlace1));
    PonerU32(s + 68, static_cast<std::uint32_t>(r.Enlace2));
    s[72] = r.Rasgo6;
    s[73] = r.RasgoIngles3;
    s[74] = r.ConAgregadas;
    PonerU16(s + 75, r.TraduccionesDeUsuario);
    PonerU16(s + 77, r.SiguienteDeUsuario);
  } else {
    s[56] = r.Subcategoria;
    s[57] = r.ConAgregadas;
    PonerU16(s + 58, r.TraduccionesDeUsuario);
    PonerU16(s + 60, r.SiguienteDeUsuario);
    s[62] = r.Rasgo7;
    s[63] = r.Numero;
    s[64] = r.RasgoDeSubcategoria;
    s[65] = r.Rasgo6;
    PonerU32(s + 66, static_cast<std::uint32_t>(r.MejorSinonimo));
    PonerU32(s + 70, static_cast<std::uint32_t>(r.Enlace1));
    PonerU32(s + 74, static_cast<std::uint32_t>(r.Enlace2));
    s[78] = r.Genero;
  }
  PonerU32(s + 79, static_cast<std::uint32_t>(r.Combinaciones));
  s[83] = r.CampoTematico;
}

bool DesempacarRegistroDeUsuario(std::span<const std::uint8_t, kBytesRegistroDeUsuario> datos,
                                 bool ingles, std::int32_t numero,
                                 std::int32_t registrosPrincipales, TRegistroPalabra& r) {
  r = TRegistroPalabra{};
  // Added in 64 bits so that the sum cannot overflow before it is compared: 2147483647 main
  // records and numero 1 are refused, not wrapped to a negative position.
  const std::int64_t posicion = static_cast<std::int64_t>(registrosPrincipales) + numero;
  if (numero < 1 || registrosPrincipales < 0 || posicion > INT32_MAX) return false;
  const std::uint8_t* d = datos.data();
  std::memcpy(r.Palabra, d, kMaxCaracteresPalabra);
  // The stored field may use all 50 characters, so the terminator is added here. Unlike the main
  // unpackers, this one does not trim trailing blanks.
  r.Palabra[kMaxCaracteresPalabra] = '\0';
  r.Traduccion = static_cast<std::int32_t>(LeerU32(d + 50));
  r.Nivel = d[54];
  r.ParteDeLaOracion = d[55];
  if (ingles) {
    r.RasgoIngles1 = LeerU16(d + 56);
    r.RasgoDeSubcategoria = d[58];
    r.NumeroIngles = d[59];
    r.MejorSinonimo = static_cast<std::int32_t>(LeerU32(d + 60));
    r.Enlace1 = static_cast<std::int32_t>(LeerU32(d + 64));
    r.Enlace2 = static_cast<std::int32_t>(LeerU32(d + 68));
    r.Rasgo6 = d[72];
    r.RasgoIngles3 = d[73];
    r.ConAgregadas = d[74];
    r.TraduccionesDeUsuario = LeerU16(d + 75);
    r.SiguienteDeUsuario = LeerU16(d + 77);
  } else {
    r.Subcategoria = d[56];
    r.ConAgregadas = d[57];
    r.TraduccionesDeUsuario = LeerU16(d + 58);
    r.SiguienteDeUsuario = LeerU16(d + 60);
    r.Rasgo7 = d[62];
    r.Numero = d[63];
    r.RasgoDeSubcategoria = d[64];
    r.Rasgo6 = d[65];
    r.MejorSinonimo = static_cast<std::int32_t>(LeerU32(d + 66));
    r.Enlace1 = static_cast<std::int32_t>(LeerU32(d + 70));
    r.Enlace2 = static_cast<std::int32_t>(LeerU32(d + 74));
    r.Genero = d[78];
  }
  r.Combinaciones = static_cast<std::int32_t>(LeerU32(d + 79));
  r.CampoTematico = d[83];
  r.Posicion = static_cast<std::int32_t>(posicion);
  // Only the low byte is kept, so record 300 gives 44 and different records can share a value;
  // Posicion is the one that identifies the entry.
  r.Repeticiones = static_cast<std::uint8_t>(numero);
  return true;
}

}  // namespace parlino
