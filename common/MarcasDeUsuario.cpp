/*
 * Keeps the user's changes to four fields of bundled entries as small fixed-size records in a file
 * and as a map in memory. Reading decodes the records in file order into the map, and lookups then
 * lay the map's values over a record read from the dictionary. Saving goes the other way: the
 * changed fields become marks, which are written to the file first and put in the map only once
 * the write succeeds.
 */
#include "common/MarcasDeUsuario.h"

#include <algorithm>

#include "common/FlujoDeDatos.h"

namespace parlino {
namespace {

// Language goes in bit 32 and the position in the low 32 bits, so English entry 7 gets 0x100000007
// and Spanish entry 7 gets 7. The cast to unsigned keeps a negative position from spreading its
// sign over the language bit.
std::int64_t Clave(bool ingles, std::int32_t posicion) {
  return (static_cast<std::int64_t>(ingles ? 1 : 0) << 32) | static_cast<std::uint32_t>(posicion);
}

// Fields 1 to 4 map to bits 0 to 3, so Enlace1 (3) gives 4. A field of 0 would make the shift
// count wrap, which is why decoding rejects it.
std::uint8_t Bit(TCampoMarcado campo) {
  return static_cast<std::uint8_t>(1U << (static_cast<unsigned>(campo) - 1U));
}

// Writes the lowest byte first by shifting, whatever the machine's own byte order: 42 becomes 2A
// 00 00 00.
void PonerInt32(std::uint8_t* p, std::int32_t valor) {
  const auto v = static_cast<std::uint32_t>(valor);
  for (int k = 0; k < 4; ++k) p[k] = static_cast<std::uint8_t>(v >> (8 * k));
}

std::int32_t LeerInt32(const std::uint8_t* p) {
  std::uint32_t v = 0;
  // Each byte is widened to unsigned before the shift, since a top byte of 0x80 or more would not
  // fit a signed int.
  for (int k = 0; k < 4; ++k) v |= static_cast<std::uint32_t>(p[k]) << (8 * k);
  return static_cast<std::int32_t>(v);
}

}  // namespace

void CodificarMarca(const TMarcaDeUsuario& marca,
                    std::span<std::uint8_t, kBytesMarcaDeUsuario> bytes) {
  bytes[0] = marca.Ingles ? 1 : 0;
  PonerInt32(&bytes[1], marca.Posicion);
  bytes[5] = static_cast<std::uint8_t>(marca.Campo);
  PonerInt32(&bytes[6], marca.Valor);
}

bool DecodificarMarca(std::span<const std::uint8_t, kBytesMarcaDeUsuario> bytes,
                      TMarcaDeUsuario& marca) {
  // Checked before anything is stored, so a rejected record leaves `marca` as it was.
  if (bytes[0] > 1 || bytes[5] < 1 || bytes[5] > 4) return false;
  marca.Ingles = bytes[0] == 1;
  marca.Posicion = LeerInt32(&bytes[1]);
  marca.Campo = static_cast<TCampoMarcado>(bytes[5]);
  marca.Valor = LeerInt32(&bytes[6]);
  return true;
}

void PonerMarca(TMarcasDeUsuario& marcas, const TMarcaDeUsuario& marca) {
  // The first mark of an entry creates it with no bits set; later marks add to it and leave its
  // other fields alone.
  TMarcasDeEntrada& e = marcas.Entradas[Clave(marca.Ingles, marca.Posicion)];
  e.Presentes |= Bit(marca.Campo);
  switch (marca.Campo) {
    // Only the low byte survives here, so a value of 300 would be kept as 44.
    case TCampoMarcado::ConAgregadas: e.ConAgregadas = static_cast<std::uint8_t>(marca.Valor); break;
    case TCampoMarcado::MejorSinonimo: e.MejorSinonimo = marca.Valor; break;
    case TCampoMarcado::Enlace1: e.Enlace1 = marca.Valor; break;
    case TCampoMarcado::Rasgo6: e.Rasgo6 = static_cast<std::uint8_t>(marca.Valor); break;
  }
  ++marcas.Version;
}

void AplicarMarcas(const TMarcasDeUsuario& marcas, bool ingles, TRegistroPalabra& registro) {
  if (marcas.Entradas.empty()) return;
  const auto hallada = marcas.Entradas.find(Clave(ingles, registro.Posicion));
  if (hallada == marcas.Entradas.end()) return;
  const TMarcasDeEntrada& e = hallada->second;
  // The bit, not the value, tells whether a field is marked, so a mark of 0 still replaces a
  // nonzero value from the dictionary.
  if (e.Presentes & Bit(TCampoMarcado::ConAgregadas)) registro.ConAgregadas = e.ConAgregadas;
  if (e.Presentes & Bit(TCampoMarcado::MejorSinonimo)) registro.MejorSinonimo = e.MejorSinonimo;
  if (e.Presentes & Bit(TCampoMarcado::Enlace1)) registro.Enlace1 = e.Enlace1;
  if (e.Presentes & Bit(TCampoMarcado::Rasgo6)) registro.Rasgo6 = e.Rasgo6;
}

std::vector<TMarcaDeUsuario> MarcasQueCambian(bool ingles, std::int32_t posicion,
                                              const TRegistroPalabra& base,
                                              const TRegistroPalabra& registro) {
  std::vector<TMarcaDeUsuario> marcas;
  marcas.reserve(4);
  // The mark carries the new value, not the difference, so replaying it gives the same result
  // however often it is applied.
  const auto anotar = [&](TCampoMarcado campo, std::int32_t antes, std::int32_t ahora) {
    if (antes != ahora) marcas.push_back({ingles, posicion, campo, ahora});
  };
  anotar(TCampoMarcado::ConAgregadas, base.ConAgregadas, registro.ConAgregadas);
  anotar(TCampoMarcado::MejorSinonimo, base.MejorSinonimo, registro.MejorSinonimo);
  anotar(TCampoMarcado::Enlace1, base.Enlace1, registro.Enlace1);
  anotar(TCampoMarcado::Rasgo6, base.Rasgo6, registro.Rasgo6);
  return marcas;
}

// `registro` comes in by value, so the caller's record keeps its own fields. Comparing the result
// with `base` shows whether anything a mark cannot hold has changed.
TRegistroPalabra SinCamposMarcables(const TRegistroPalabra& base, TRegistroPalabra registro) {
  registro.ConAgregadas = base.ConAgregadas;
  registro.MejorSinonimo = base.MejorSinonimo;
  registro.Enlace1 = base.Enlace1;
  registro.Rasgo6 = base.Rasgo6;
  return registro;
}

bool LeerMarcasDeUsuario(FlujoDeDatos& flujo, std::int32_t registrosEspanol,
                         std::int32_t registrosIngles, TMarcasDeUsuario& marcas,
                         std::vector<std::string>& problemas) {
  marcas.Entradas.clear();
  // Raised even if the reading then fails, because the old marks are already gone.
  ++marcas.Version;
  const std::int64_t tamano = flujo.Tamano();
  if (tamano < 0) return false;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(tamano));
  if (flujo.LeerEn(0, bytes) != tamano) return false;
  const std::size_t completos = bytes.size() / kBytesMarcaDeUsuario;
  for (std::size_t n = 0; n < completos; ++n) {
    TMarcaDeUsuario marca;
    const std::span<const std::uint8_t, kBytesMarcaDeUsuario> registro(
        bytes.data() + n * kBytesMarcaDeUsuario, kBytesMarcaDeUsuario);
    // The records before the damaged one stay in force, and the result is still true because the
    // stream itself could be read.
    if (!DecodificarMarca(registro, marca)) {
      problemas.push_back("umarks.dic: record " + std::to_string(n + 1) +
                          " is damaged; it and the " + std::to_string(completos - n - 1) +
                          " records after it are left out");
      return true;
    }
    const std::int32_t total = marca.Ingles ? registrosIngles : registrosEspanol;
    if (marca.Posicion < 1 || marca.Posicion > total) {
      problemas.push_back("umarks.dic: record " + std::to_string(n + 1) + " names position " +
                          std::to_string(marca.Posicion) + " outside the " +
                          (marca.Ingles ? "English" : "Spanish") + " main file; left out");
      continue;
    }
    // File order matters: a later record of the same entry and field overwrites the earlier one.
    PonerMarca(marcas, marca);
  }
  if (bytes.size() % kBytesMarcaDeUsuario != 0) {
    problemas.push_back("umarks.dic: a partial last record of " +
                        std::to_string(bytes.size() % kBytesMarcaDeUsuario) +
                        " bytes is left out");
  }
  return true;
}

bool AnotarMarcas(FlujoDeDatos& flujo, TMarcasDeUsuario& marcas,
                  std::span<const TMarcaDeUsuario> nuevas) {
  if (nuevas.empty()) return true;
  // The size decides where writing starts: a file of 25 bytes has two whole records, so the new
  // ones go in at 20. A partial tail is at most 9 bytes, so the first new record covers it
  // completely.
  const std::int64_t tamano = flujo.Tamano();
  if (tamano < 0) return false;
  // A partial tail left by an earlier failure is written over.
  const std::int64_t fin = tamano - tamano % static_cast<std::int64_t>(kBytesMarcaDeUsuario);
  std::vector<std::uint8_t> bytes(nuevas.size() * kBytesMarcaDeUsuario);
  for (std::size_t k = 0; k < nuevas.size(); ++k) {
    CodificarMarca(nuevas[k], std::span<std::uint8_t, kBytesMarcaDeUsuario>(
                                  bytes.data() + k * kBytesMarcaDeUsuario, kBytesMarcaDeUsuario));
  }
  // All the records go out in one write before memory is touched, so the map does not show marks
  // whose write was reported as failed.
  if (!flujo.EscribirEn(fin, bytes)) return false;
  for (const TMarcaDeUsuario& marca : nuevas) PonerMarca(marcas, marca);
  return true;
}

}  // namespace parlino
