/*
 * Reads and writes the two kinds of translation link and walks the chains of the user's ones.
 * Dictionary links are unpacked from 5 bytes in a single read, while user links go through fixed
 * 19-byte records numbered from 1. The heads of main entries' chains come from an index kept in
 * the context, which both the lookup and an append bring forward, in link order. A caller gets a
 * chain's head from CadenaDeUsuario and passes it to RecorrerCadena with the same side.
 */
#include "wordbank32/EnlacesDeTraduccion.h"

#include <algorithm>
#include <limits>
#include <span>

#include "wordbank32/Posiciones.h"
#include "wordbank32/RegistroEmpacado.h"

namespace parlino {
namespace {

// User links read at a time when a main entry's chain is looked for.
constexpr std::int32_t kEnlacesPorLectura = 3000;

std::int32_t LeerI32(const std::uint8_t* p) { return static_cast<std::int32_t>(LeerU32(p)); }

void PonerI32(std::uint8_t* p, std::int32_t v) { PonerU32(p, static_cast<std::uint32_t>(v)); }

EnlaceDeUsuario DecodificarEnlaceDeUsuario(const std::uint8_t* d) {
  EnlaceDeUsuario e;
  e.Espanol = LeerI32(d);
  e.Ingles = LeerI32(d + 4);
  e.SiguienteEspanol = LeerI32(d + 8);
  e.SiguienteIngles = LeerI32(d + 12);
  e.EspanolDeUsuario = d[16];
  e.InglesDeUsuario = d[17];
  e.Estado = d[18];
  return e;
}

std::int64_t Desplazamiento(std::int32_t numero, std::size_t bytes) {
  // Records count from 1, so link 3 of 19 bytes starts at byte 38. The number is widened before
  // the product, which keeps large offsets from overflowing 32 bits.
  return (std::int64_t{numero} - 1) * static_cast<std::int64_t>(bytes);
}

// Files link `numero`, the one after those filed, as the head of the main
// entries it names that have none yet.
void Archivar(TCabezasDeEnlaces& cabezas, std::int32_t numero, const EnlaceDeUsuario& e) {
  for (const bool ingles : {false, true}) {
    // A side that is a user entry is skipped because its number counts user records and would be
    // confused with a main position. try_emplace keeps the head already there, so links must
    // arrive in ascending order for the first one to win.
    if (e.DeUsuario(ingles) || e.Lado(ingles) < 1) continue;
    (ingles ? cabezas.Ingles : cabezas.Espanol).try_emplace(e.Lado(ingles), numero);
  }
  // Counted even when neither side was filed, so that this link is not read again.
  cabezas.Enlaces = numero;
}

// The index of heads for urefer.dic as it stands: read whole for a stream it
// was not read from (or one that shrank), otherwise only the links appended
// since, by whoever appended them.
const TCabezasDeEnlaces& CabezasAlDia(const TArchivosDiccionario& contexto) {
  TCabezasDeEnlaces& cabezas = contexto.CabezasDeEnlaces;
  const std::int32_t total = ContarEnlacesDeUsuario(contexto);
  // A lower count means links already indexed are gone, and the heads may name them, so nothing of
  // the old index is kept.
  if (cabezas.Archivo != contexto.urefer.get() || total < cabezas.Enlaces) {
    cabezas = TCabezasDeEnlaces{};
    cabezas.Archivo = contexto.urefer.get();
  }
  if (total > cabezas.Enlaces) {
    // Archivar moves cabezas.Enlaces on link by link; if a read fails halfway, the next call
    // resumes after the last link filed.
    RecorrerEnlacesDeUsuario(contexto, cabezas.Enlaces + 1,
                             [&](std::int32_t numero, const EnlaceDeUsuario& e) {
                               Archivar(cabezas, numero, e);
                               return true;
                             });
  }
  return cabezas;
}

}  // namespace

EnlaceDeReferencia DecodificarEnlace(const std::array<std::uint8_t, kBytesEnlaceDeReferencia>& d) {
  const std::uint32_t v = LeerU32(d.data());
  EnlaceDeReferencia e;
  e.Espanol = static_cast<std::int32_t>(v >> 12);
  // The low 12 bits of the word are the upper part of the English position: 0x123 there and 0x45
  // in the last byte give 0x12345.
  e.Ingles = static_cast<std::int32_t>((v & 0xFFFu) << 8 | d[4]);
  return e;
}

std::array<std::uint8_t, kBytesEnlaceDeReferencia> CodificarEnlace(const EnlaceDeReferencia& e) {
  std::array<std::uint8_t, kBytesEnlaceDeReferencia> d{};
  // Each side has 20 bits, so positions go up to 1048575. The mask on the English side keeps its
  // upper bits out of the Spanish field.
  const auto espanol = static_cast<std::uint32_t>(e.Espanol) & 0xFFFFFu;
  const auto ingles = static_cast<std::uint32_t>(e.Ingles) & 0xFFFFFu;
  PonerU32(d.data(), espanol << 12 | ingles >> 8);
  d[4] = static_cast<std::uint8_t>(ingles);
  return d;
}

std::vector<EnlaceDeReferencia> LeerEnlacesDeReferencia(const TArchivosDiccionario& contexto,
                                                        bool ingles, std::int32_t primero,
                                                        std::int32_t cuantos) {
  std::vector<EnlaceDeReferencia> enlaces;
  FlujoDeDatos* archivo = ingles ? contexto.refeng.get() : contexto.refspa.get();
  if (archivo == nullptr || primero < 1 || cuantos <= 0) return enlaces;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(cuantos) * kBytesEnlaceDeReferencia);
  const std::int64_t leidos =
      archivo->LeerEn(Desplazamiento(primero, kBytesEnlaceDeReferencia), bytes);
  if (leidos <= 0) return enlaces;
  // The division drops a record cut short by the end of the file: 13 bytes read give 2 links.
  const auto n = static_cast<std::size_t>(leidos) / kBytesEnlaceDeReferencia;
  enlaces.reserve(n);
  std::array<std::uint8_t, kBytesEnlaceDeReferencia> d{};
  for (std::size_t i = 0; i < n; ++i) {
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(i * kBytesEnlaceDeReferencia),
                kBytesEnlaceDeReferencia, d.begin());
    enlaces.push_back(DecodificarEnlace(d));
  }
  return enlaces;
}

std::int32_t ContarEnlacesDeUsuario(const TArchivosDiccionario& contexto) {
  return ContarRegistros(contexto.urefer.get(), kBytesEnlaceDeUsuario);
}

bool LeerEnlaceDeUsuario(const TArchivosDiccionario& contexto, std::int32_t numero,
                         EnlaceDeUsuario& enlace) {
  // Cleared first, so a false return leaves a default link and not the caller's earlier one.
  enlace = EnlaceDeUsuario{};
  // A file that is not open counts -1, so every number fails here and urefer is not dereferenced
  // below.
  if (numero < 1 || numero > ContarEnlacesDeUsuario(contexto)) return false;
  std::array<std::uint8_t, kBytesEnlaceDeUsuario> d{};
  if (!LeerExacto(*contexto.urefer, Desplazamiento(numero, kBytesEnlaceDeUsuario), d)) {
    return false;
  }
  enlace = DecodificarEnlaceDeUsuario(d.data());
  return true;
}

bool EscribirEnlaceDeUsuario(const TArchivosDiccionario& contexto, std::int32_t numero,
                             const EnlaceDeUsuario& e) {
  const std::int32_t total = ContarEnlacesDeUsuario(contexto);
  // One past the end is the furthest number accepted, so appending leaves no gap in the numbering.
  if (numero < 1 || total < 0 || numero > total + 1) return false;
  std::array<std::uint8_t, kBytesEnlaceDeUsuario> d{};
  PonerI32(d.data(), e.Espanol);
  PonerI32(d.data() + 4, e.Ingles);
  PonerI32(d.data() + 8, e.SiguienteEspanol);
  PonerI32(d.data() + 12, e.SiguienteIngles);
  d[16] = e.EspanolDeUsuario;
  d[17] = e.InglesDeUsuario;
  d[18] = e.Estado;
  if (!contexto.urefer->EscribirEn(Desplazamiento(numero, kBytesEnlaceDeUsuario), d)) return false;
  TCabezasDeEnlaces& cabezas = contexto.CabezasDeEnlaces;
  // Filed only when the index already covers all the earlier links of this same stream. Otherwise
  // Archivar would move the count past links not yet read and their heads would be lost;
  // CabezasAlDia picks this link up later.
  if (numero == total + 1 && cabezas.Archivo == contexto.urefer.get() &&
      cabezas.Enlaces == total) {
    Archivar(cabezas, numero, e);
  }
  return true;
}

void RecorrerEnlacesDeUsuario(
    const TArchivosDiccionario& contexto, std::int32_t desde,
    const std::function<bool(std::int32_t numero, const EnlaceDeUsuario& enlace)>& visitar) {
  // The count is taken once, so links appended by `visitar` during the walk are not visited. With
  // the file not open it is -1 and the loop does not start.
  const std::int32_t total = ContarEnlacesDeUsuario(contexto);
  std::vector<std::uint8_t> bloque;
  for (std::int32_t primero = std::max(desde, 1); primero <= total;
       primero += kEnlacesPorLectura) {
    const std::int32_t cuantos = std::min(kEnlacesPorLectura, total - primero + 1);
    bloque.resize(static_cast<std::size_t>(cuantos) * kBytesEnlaceDeUsuario);
    const std::int64_t leidos =
        contexto.urefer->LeerEn(Desplazamiento(primero, kBytesEnlaceDeUsuario), bloque);
    if (leidos <= 0) return;
    const auto completos = static_cast<std::int32_t>(leidos / kBytesEnlaceDeUsuario);
    for (std::int32_t i = 0; i < completos; ++i) {
      const EnlaceDeUsuario e = DecodificarEnlaceDeUsuario(
          bloque.data() + static_cast<std::size_t>(i) * kBytesEnlaceDeUsuario);
      if (!visitar(primero + i, e)) return;
    }
    // After a short read the next block would begin beyond the links that were missed, so the walk
    // stops instead of skipping them.
    if (completos < cuantos) return;
  }
}

std::int32_t PosicionDelLado(const EnlaceDeUsuario& enlace, bool ingles, std::int32_t principales) {
  // Held in 64 bits so that the sum below cannot overflow. With 50000 main records, user record 3
  // gives 50003, while a main side of 50001 gives 0.
  const std::int64_t lado = enlace.Lado(ingles);
  if (lado < 1 || principales < 0) return 0;
  if (!enlace.DeUsuario(ingles)) return lado <= principales ? static_cast<std::int32_t>(lado) : 0;
  const std::int64_t posicion = lado + principales;
  return posicion > std::numeric_limits<std::int32_t>::max() ? 0
                                                             : static_cast<std::int32_t>(posicion);
}

std::int32_t CadenaDeUsuario(const TArchivosDiccionario& contexto, bool ingles,
                             const TRegistroPalabra& entrada, std::int32_t principales) {
  if (entrada.TraduccionesDeUsuario != 0) return entrada.TraduccionesDeUsuario;
  // The index holds heads of main entries only, so a user entry with no stored link has no chain
  // here.
  if (entrada.Posicion < 1 || entrada.Posicion > principales) return 0;
  const TCabezasDeEnlaces& cabezas = CabezasAlDia(contexto);
  const auto& delLado = ingles ? cabezas.Ingles : cabezas.Espanol;
  const auto cabeza = delLado.find(entrada.Posicion);
  return cabeza == delLado.end() ? 0 : cabeza->second;
}

std::vector<EslabonDeCadena> RecorrerCadena(const TArchivosDiccionario& contexto, bool ingles,
                                            std::int32_t cabeza) {
  std::vector<EslabonDeCadena> cadena;
  const std::int32_t total = ContarEnlacesDeUsuario(contexto);
  EslabonDeCadena eslabon;
  // The bound ends a circular chain: with 3 links in the file and 1 and 2 pointing at each other,
  // the result is 1, 2, 1. Deleted links are included, since Estado is not looked at here.
  for (std::int32_t n = cabeza; n != 0 && static_cast<std::int32_t>(cadena.size()) < total;
       n = eslabon.enlace.Siguiente(ingles)) {
    if (!LeerEnlaceDeUsuario(contexto, n, eslabon.enlace)) break;
    eslabon.numero = n;
    cadena.push_back(eslabon);
  }
  return cadena;
}

}  // namespace parlino
