/*
 * Reads and writes dictionary records by position, one numbering that runs across two files:
 * positions from 1 to the main file's record count are packed bundled records, and higher ones
 * continue into the user's file. Rango uses the in-memory keys to narrow a word to a span of main
 * positions, which can then be read one by one with LeerPosicion or as a raw block whose records
 * are unpacked on request. User marks are laid over a bundled record after it is unpacked, so the
 * main file itself is not written. Streams, keys and marks all come from the caller's contexto.
 */
#include "wordbank32/Posiciones.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <new>

#include "common/CaracteresEspanoles.h"
#include "wordbank32/IndiceDeAgregadas.h"
#include "wordbank32/RegistroEmpacado.h"

namespace parlino {
namespace {

constexpr std::int64_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();

// Clamps instead of wrapping: -5 becomes 0 and 3000000000 becomes 2147483647.
std::int32_t HastaInt32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, kMaxInt32));
}

// Up to 7 leading characters: the form in which Rango compares a word with
// the keys. They are not folded here: the dictionary comparison folds what
// the main file's order folds, and folding more (a diaeresis on a, e, i, o)
// would move a key like "No\xEBle", which the file sorts after "novio",
// before "nosotros" and hide every headword between them.
std::string_view FormaDeClave(std::string_view texto,
                              std::array<char, kCaracteresDeClave>& buffer) {
  const std::size_t largo = std::min(texto.size(), kCaracteresDeClave);
  std::copy_n(texto.begin(), largo, buffer.begin());
  // The view points into the caller's buffer, so that buffer has to outlive it.
  return {buffer.data(), largo};
}

std::string_view TextoDeClave(const TClaveDeIndice& clave) {
  const void* cero = std::memchr(clave.data(), 0, clave.size());
  // A key that fills its whole array has no terminating zero, so a failed search means full
  // length. The view returned points into clave itself.
  const std::size_t largo =
      cero == nullptr ? clave.size()
                      : static_cast<std::size_t>(static_cast<const char*>(cero) - clave.data());
  return {clave.data(), std::min(largo, kCaracteresDeClave)};
}

// Raw records of a block of LeerPosiciones follow this header.
struct CabeceraDeBloque {
  std::int64_t registros;
  // Lets a block read for one language be refused when it is asked for with the other language's
  // record size.
  std::int64_t bytesPorRegistro;
};
constexpr std::size_t kBytesCabecera = sizeof(CabeceraDeBloque);

}  // namespace

std::size_t BytesDeRegistroPrincipal(bool ingles) {
  return ingles ? kBytesEmpacadoIngles : kBytesEmpacadoEspanol;
}

std::int32_t RegistrosPorBloque(bool ingles) { return ingles ? kBloqueIngles : kBloqueEspanol; }

FlujoDeDatos* ArchivoPrincipal(const TArchivosDiccionario& contexto, bool ingles) {
  return ingles ? contexto.english.get() : contexto.spanish.get();
}

FlujoDeDatos* ArchivoDeUsuario(const TArchivosDiccionario& contexto, bool ingles) {
  return ingles ? contexto.uenglish.get() : contexto.uspanish.get();
}

FlujoDeDatos* IndiceDeUsuario(const TArchivosDiccionario& contexto, bool ingles) {
  return ingles ? contexto.ubasesi.get() : contexto.ubasese.get();
}

// Counts whole records only: 1050 bytes at 100 bytes each give 10, and the odd tail is ignored. A
// missing stream or a failed size gives -1, which stays distinct from 0, an empty file.
std::int32_t ContarRegistros(const FlujoDeDatos* flujo, std::size_t bytesPorRegistro) {
  if (flujo == nullptr || bytesPorRegistro == 0) return -1;
  const std::int64_t tamano = flujo->Tamano();
  if (tamano < 0) return -1;
  return HastaInt32(tamano / static_cast<std::int64_t>(bytesPorRegistro));
}

std::int32_t RegistrosPrincipales(const TArchivosDiccionario& contexto, bool ingles) {
  return ContarRegistros(ArchivoPrincipal(contexto, ingles), BytesDeRegistroPrincipal(ingles));
}

bool DesempacarPrincipal(const TArchivosDiccionario& contexto, bool ingles,
                         std::span<const std::uint8_t> empacado, TRegistroPalabra& registro) {
  // first<N>() below needs at least N bytes, so shorter input stops here with an emptied record.
  // Bytes beyond one record are ignored.
  if (empacado.size() < BytesDeRegistroPrincipal(ingles)) {
    registro = TRegistroPalabra{};
    return false;
  }
  if (ingles) {
    return DesempacarRegistroIngles(contexto, empacado.first<kBytesEmpacadoIngles>(), registro);
  }
  return DesempacarRegistroEspanol(contexto, empacado.first<kBytesEmpacadoEspanol>(), registro);
}

// Returns the number of whole records placed in bloque, 0 when primera lies past the end, or -1
// for bad arguments, a missing file or a failed read.
std::int32_t LeerRegistrosPrincipales(const TArchivosDiccionario& contexto, bool ingles,
                                      std::int32_t primera, std::int32_t cuantos,
                                      std::vector<std::uint8_t>& bloque) {
  bloque.clear();
  FlujoDeDatos* principal = ArchivoPrincipal(contexto, ingles);
  const std::int32_t total = RegistrosPrincipales(contexto, ingles);
  // The total is -1 for a missing file, so principal is not null past this check.
  if (primera < 1 || cuantos < 0 || total < 0) return -1;
  if (primera > total) return 0;
  const auto bytes = static_cast<std::int64_t>(BytesDeRegistroPrincipal(ingles));
  // Cuts the request at the end of the file: with 100 records, asking for 10 from 98 gives min(10,
  // 100 - 98 + 1) = 3.
  const std::int64_t n = std::min<std::int64_t>(cuantos, std::int64_t{total} - primera + 1);
  bloque.resize(static_cast<std::size_t>(n * bytes));
  const std::int64_t leidos = principal->LeerEn((primera - 1) * bytes, bloque);
  if (leidos < 0) {
    bloque.clear();
    return -1;
  }
  // A read may come back short. The division drops a record cut in the middle, and bloque shrinks
  // to match the count returned.
  const std::int64_t registros = leidos / bytes;
  bloque.resize(static_cast<std::size_t>(registros * bytes));
  return static_cast<std::int32_t>(registros);
}

bool LeerPosicion(const TArchivosDiccionario& contexto, bool ingles, std::int32_t posicion,
                  TRegistroPalabra& registro) {
  registro = TRegistroPalabra{};
  const std::int32_t total = RegistrosPrincipales(contexto, ingles);
  if (posicion < 1 || total < 0) return false;
  if (posicion <= total) {
    const auto bytes = BytesDeRegistroPrincipal(ingles);
    // One buffer of the Spanish size serves both languages, which requires that the English record
    // be no larger; destino covers just the bytes in use.
    std::array<std::uint8_t, kBytesEmpacadoEspanol> empacado{};
    const std::span<std::uint8_t> destino(empacado.data(), bytes);
    if (!LeerExacto(*ArchivoPrincipal(contexto, ingles),
                    (std::int64_t{posicion} - 1) * static_cast<std::int64_t>(bytes), destino) ||
        !DesempacarPrincipal(contexto, ingles, destino, registro)) {
      registro = TRegistroPalabra{};
      return false;
    }
    // AplicarMarcas gets no position of its own, so the record must carry it before the call.
    registro.Posicion = posicion;
    AplicarMarcas(contexto.MarcasDeUsuario, ingles, registro);
    return true;
  }
  FlujoDeDatos* usuario = ArchivoDeUsuario(contexto, ingles);
  if (usuario == nullptr) return false;
  // User records are numbered from 1 after the main ones: with a total of 1000, position 1003 is
  // user record 3, at offset 2 * kBytesRegistroDeUsuario.
  const std::int32_t numero = posicion - total;
  RegistroDeUsuario datos{};
  if (!LeerExacto(*usuario,
                  (std::int64_t{numero} - 1) * static_cast<std::int64_t>(kBytesRegistroDeUsuario),
                  datos)) {
    return false;
  }
  return DesempacarRegistroDeUsuario(datos, ingles, numero, total, registro);
}

namespace {

// An English record fills only the first kBytesEmpacadoIngles bytes of the array; the rest is left
// as the caller set it.
bool Empacar(bool ingles, const TRegistroPalabra& registro,
             std::array<std::uint8_t, kBytesEmpacadoEspanol>& empacado) {
  return ingles ? EmpacarRegistroIngles(registro, std::span<std::uint8_t, kBytesEmpacadoIngles>(
                                                      empacado.data(), kBytesEmpacadoIngles))
                : EmpacarRegistroEspanol(registro, empacado);
}

// A bundled entry is never rewritten: the fields the user may mark go to
// umarks.dic, and a record that differs from the bundled one anywhere else
// is refused.
bool GuardarMarcas(const TArchivosDiccionario& contexto, bool ingles, std::int32_t posicion,
                   const TRegistroPalabra& registro) {
  if (contexto.umarks == nullptr) return false;
  const auto bytes = BytesDeRegistroPrincipal(ingles);
  std::array<std::uint8_t, kBytesEmpacadoEspanol> leido{};
  const std::span<std::uint8_t> destino(leido.data(), bytes);
  TRegistroPalabra base;
  if (!LeerExacto(*ArchivoPrincipal(contexto, ingles),
                  (std::int64_t{posicion} - 1) * static_cast<std::int64_t>(bytes), destino) ||
      !DesempacarPrincipal(contexto, ingles, destino, base)) {
    return false;
  }
  // Both records go through the same packing, so comparing the first `bytes` bytes compares
  // exactly what the file format can hold.
  std::array<std::uint8_t, kBytesEmpacadoEspanol> original{};
  std::array<std::uint8_t, kBytesEmpacadoEspanol> pedido{};
  if (!Empacar(ingles, base, original) ||
      !Empacar(ingles, SinCamposMarcables(base, registro), pedido) ||
      !std::equal(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(bytes),
                  pedido.begin())) {
    return false;
  }
  base.Posicion = posicion;
  // The requested record is set against the entry as LeerPosicion shows it, with earlier marks
  // applied, and not against the bundled values.
  TRegistroPalabra actual = base;
  AplicarMarcas(contexto.MarcasDeUsuario, ingles, actual);
  const std::vector<TMarcaDeUsuario> nuevas =
      MarcasQueCambian(ingles, posicion, actual, registro);
  return AnotarMarcas(*contexto.umarks, contexto.MarcasDeUsuario, nuevas);
}

}  // namespace

// A user record is overwritten whole, while a bundled one goes through GuardarMarcas and can be
// refused.
bool GuardarPosicion(const TArchivosDiccionario& contexto, bool ingles, std::int32_t posicion,
                     const TRegistroPalabra& registro) {
  const std::int32_t total = RegistrosPrincipales(contexto, ingles);
  if (posicion < 1 || total < 0) return false;
  if (posicion <= total) return GuardarMarcas(contexto, ingles, posicion, registro);
  FlujoDeDatos* usuario = ArchivoDeUsuario(contexto, ingles);
  if (usuario == nullptr) return false;
  RegistroDeUsuario datos{};
  EmpacarRegistroDeUsuario(registro, ingles, datos);
  const std::int64_t numero = std::int64_t{posicion} - total;
  return usuario->EscribirEn((numero - 1) * static_cast<std::int64_t>(kBytesRegistroDeUsuario),
                             datos);
}

// Goes through two steps: entry n of the user index gives a position in the common numbering, and
// LeerPosicion resolves it. On failure registro is left empty.
bool LeerPosicionDeAgregadas(const TArchivosDiccionario& contexto, bool ingles, std::int32_t n,
                             TRegistroPalabra& registro) {
  registro = TRegistroPalabra{};
  IndiceDeAgregadas entrada;
  if (!LeerIndiceDeAgregadas(IndiceDeUsuario(contexto, ingles), n, entrada)) return false;
  return LeerPosicion(contexto, ingles, entrada.posicion, registro);
}

bool ObtenerRegistroAuxiliar(const TArchivosDiccionario& contexto, std::int32_t n,
                             std::span<std::uint8_t, kBytesRegistroAuxiliar> registro) {
  const std::int32_t total = ContarRegistros(contexto.extra.get(), kBytesRegistroAuxiliar);
  // A missing file gives a total of -1, so this test also rejects every n before the stream is
  // dereferenced. registro is not touched in that case.
  if (n < 1 || n > total) return false;
  return LeerExacto(*contexto.extra,
                    (std::int64_t{n} - 1) * static_cast<std::int64_t>(kBytesRegistroAuxiliar),
                    registro);
}

// Gives the span of main positions where the word could be, not proof that it is there: true only
// means that the main file could be counted. On false both bounds are 1.
bool Rango(const TArchivosDiccionario& contexto, std::string_view palabra, bool ingles,
           bool prefijo, std::int32_t& primera, std::int32_t& ultima) {
  primera = 1;
  ultima = 1;
  const std::int32_t total = RegistrosPrincipales(contexto, ingles);
  if (total < 0) return false;
  const std::vector<TClaveDeIndice>& claves =
      ingles ? contexto.EnglishIndex : contexto.SpanishIndex;
  const auto c = static_cast<std::int64_t>(claves.size());

  std::array<char, kCaracteresDeClave> bufferBuscada{};
  const std::string_view buscada = FormaDeClave(palabra, bufferBuscada);
  // A key's text is already in the form the word is compared in (at most
  // its first characters), so it is compared where it lies.
  const auto comparar = [&](std::int64_t k) {
    return CompareDictionaryText(TextoDeClave(claves[static_cast<std::size_t>(k)]), buscada,
                                 prefijo);
  };

  // The search stops when the middle repeats, so it ends on the last key
  // before the word (or the first key, when every key sorts after it).
  std::int64_t bajo = 0;
  std::int64_t alto = c;
  std::int64_t anterior = 0;
  std::int64_t medio = 0;
  // With no keys or just one, the loop ends before comparing anything, and this starting value
  // then counts as a key that sorts before the word.
  std::int32_t resultado = -1;
  for (;;) {
    // With 8 keys and a word between keys 5 and 6, the middle goes 4, 6, 5 and then 5 again, which
    // ends the loop with medio at 5.
    medio = (bajo + alto) / 2;
    if (medio == anterior) break;
    anterior = medio;
    resultado = comparar(medio);
    if (resultado < 0) {
      bajo = medio;
    } else if (resultado > 0) {
      alto = medio;
    } else {
      break;
    }
  }

  // Several neighbouring keys can equal the word, since they hold only its first characters. Both
  // walks start at medio and stop one key outside the equal run: if keys 5 and 6 match, they end
  // at 4 and 7, giving records 4 * kRegistrosPorClave to 8 * kRegistrosPorClave. With no match
  // both stay at medio.
  std::int64_t i = medio;
  while (i > 0 && comparar(i) == 0) --i;
  std::int64_t desde = i * kRegistrosPorClave;
  i = medio;
  while (i < c && comparar(i) == 0) ++i;
  // Near the end of the index the upper bound is pushed out to (c + 1) * kRegistrosPorClave; the
  // minimum on the next line keeps it within the file.
  if (resultado == -1 && (i == c - 2 || i == c - 1)) i = c;
  const std::int64_t hasta = std::min<std::int64_t>((i + 1) * kRegistrosPorClave, total);
  // Positions start at 1, so the first key's 0 has to be raised.
  if (desde == 0) desde = 1;
  primera = HastaInt32(desde);
  ultima = HastaInt32(hasta);
  return true;
}

// Returns a pointer just past a hidden header, so the block must be released with
// LiberarBloqueDePosiciones and not with delete[]. It is null, with leidos at 0, when nothing
// could be read.
std::uint8_t* LeerBloqueDePosiciones(const TArchivosDiccionario& contexto, bool ingles,
                                     std::int32_t primera, std::int32_t cuantos,
                                     std::int32_t& leidos) {
  leidos = 0;
  const std::int32_t maximo = RegistrosPorBloque(ingles);
  // -1 asks for a full block, and larger requests are cut to one without an error, so callers must
  // go by leidos.
  if (cuantos == -1 || cuantos > maximo) cuantos = maximo;
  if (cuantos <= 0) return nullptr;
  std::vector<std::uint8_t> datos;
  const std::int32_t n = LeerRegistrosPrincipales(contexto, ingles, primera, cuantos, datos);
  if (n <= 0) return nullptr;
  auto* bloque = new std::uint8_t[kBytesCabecera + datos.size()];
  const CabeceraDeBloque cabecera{n, static_cast<std::int64_t>(BytesDeRegistroPrincipal(ingles))};
  std::memcpy(bloque, &cabecera, kBytesCabecera);
  std::memcpy(bloque + kBytesCabecera, datos.data(), datos.size());
  leidos = n;
  return bloque + kBytesCabecera;
}

void LiberarBloqueDePosiciones(std::uint8_t* bloque) {
  // Steps back to the address that new[] returned; only pointers from LeerBloqueDePosiciones have
  // that header in front.
  if (bloque != nullptr) delete[](bloque - kBytesCabecera);
}

// Has no result value: a refused request leaves registro empty. primera must be the position the
// block was read from, since the block does not store it.
void ObtenerRegistroDePosiciones(const TArchivosDiccionario& contexto, bool ingles,
                                 const std::uint8_t* bloque, std::int32_t posicion,
                                 std::int32_t primera, std::int32_t cuantos,
                                 TRegistroPalabra& registro) {
  registro = TRegistroPalabra{};
  if (bloque == nullptr) return;
  CabeceraDeBloque cabecera{};
  std::memcpy(&cabecera, bloque - kBytesCabecera, kBytesCabecera);
  const auto bytes = static_cast<std::int64_t>(BytesDeRegistroPrincipal(ingles));
  const std::int64_t indice = std::int64_t{posicion} - primera;
  // The header's own count limits the index even if cuantos is larger than what was read. For a
  // block from 101, position 103 gives index 2, and its bytes start at 2 * bytes.
  if (indice < 0 || indice >= cuantos || indice >= cabecera.registros ||
      cabecera.bytesPorRegistro != bytes) {
    return;
  }
  const std::span<const std::uint8_t> empacado(bloque + indice * bytes,
                                               static_cast<std::size_t>(bytes));
  if (DesempacarPrincipal(contexto, ingles, empacado, registro)) {
    registro.Posicion = posicion;
    AplicarMarcas(contexto.MarcasDeUsuario, ingles, registro);
  }
}

}  // namespace parlino
