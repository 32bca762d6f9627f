// The link records that join an entry to its translations: the dictionary's
// own links (refspa.dic for Spanish entries, refeng.dic for English ones) and
// the links the user added (urefer.dic), with the chains through which the
// user's links hang from the entries they join.
//
// Dictionary link, 5 bytes; a main entry's Traduccion is the number (from 1)
// of its first link, and its links follow one another:
//   0-3  uint32: b12-31 the Spanish position, b0-11 the English position's
//        bits 8-19
//   4    the English position's bits 0-7
//
// User link, 19 bytes, record n (from 1) of urefer.dic:
//   0-3    int32 Spanish side: main position, or record number in
//          uspanish.dic when byte 16 is set
//   4-7    int32 English side: the same with uenglish.dic and byte 17
//   8-11   int32 next link (from 1) of the Spanish side's chain, 0 end
//   12-15  int32 next link of the English side's chain, 0 end
//   16     Spanish side is a user entry
//   17     English side is a user entry
//   18     Estado: 15 deleted, anything else active
//
// Chains of user links. A user entry keeps its first link in Traduccion and
// its second in TraduccionesDeUsuario; later links hang from the second. A
// main entry's chain starts at the first link that names it on its side:
// its TraduccionesDeUsuario would hold that link, but the main files are
// opened read only, so when that field is 0 the head comes from the
// context's index of heads (TCabezasDeEnlaces), read from urefer.dic once
// and kept up to date as links are appended. A rewritten link keeps its
// sides (only its next links and Estado change), so it moves no head.
// Chained link numbers are stored in 16 bits: urefer.dic holds at most
// kMaxEnlacesDeUsuario links.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/ArchivosDiccionario.h"
#include "common/RegistroPalabra.h"

namespace parlino {

inline constexpr std::size_t kBytesEnlaceDeReferencia = 5;
inline constexpr std::size_t kBytesEnlaceDeUsuario = 19;
// Dictionary links read for one entry at most.
inline constexpr std::int32_t kMaxEnlacesPorEntrada = 100;
inline constexpr std::uint8_t kEnlaceBorrado = 15;
inline constexpr std::int32_t kMaxEnlacesDeUsuario = 65535;

struct EnlaceDeReferencia {
  std::int32_t Espanol = 0;
  std::int32_t Ingles = 0;

  std::int32_t Lado(bool ingles) const { return ingles ? Ingles : Espanol; }
};

EnlaceDeReferencia DecodificarEnlace(
    const std::array<std::uint8_t, kBytesEnlaceDeReferencia>& datos);
std::array<std::uint8_t, kBytesEnlaceDeReferencia> CodificarEnlace(
    const EnlaceDeReferencia& enlace);

// Up to `cuantos` dictionary links from record `primero` (from 1) of the
// reference file of the entry's language (`ingles`: refeng.dic); fewer at the
// end of the file, none when it is not open or cannot be read.
std::vector<EnlaceDeReferencia> LeerEnlacesDeReferencia(const TArchivosDiccionario& contexto,
                                                        bool ingles, std::int32_t primero,
                                                        std::int32_t cuantos);

struct EnlaceDeUsuario {
  std::int32_t Espanol = 0;
  std::int32_t Ingles = 0;
  std::int32_t SiguienteEspanol = 0;
  std::int32_t SiguienteIngles = 0;
  std::uint8_t EspanolDeUsuario = 0;
  std::uint8_t InglesDeUsuario = 0;
  std::uint8_t Estado = 0;

  std::int32_t Lado(bool ingles) const { return ingles ? Ingles : Espanol; }
  bool DeUsuario(bool ingles) const { return (ingles ? InglesDeUsuario : EspanolDeUsuario) != 0; }
  std::int32_t Siguiente(bool ingles) const { return ingles ? SiguienteIngles : SiguienteEspanol; }
  void PonerSiguiente(bool ingles, std::int32_t n) {
    (ingles ? SiguienteIngles : SiguienteEspanol) = n;
  }
  bool Borrado() const { return Estado == kEnlaceBorrado; }
};

// Links in urefer.dic; -1 when it is not open.
std::int32_t ContarEnlacesDeUsuario(const TArchivosDiccionario& contexto);
// Link `numero` (from 1); false outside the file or on a failed read.
bool LeerEnlaceDeUsuario(const TArchivosDiccionario& contexto, std::int32_t numero,
                         EnlaceDeUsuario& enlace);
// Rewrites link `numero`, or appends it when it is the one past the end
// (and files it in the index of heads).
bool EscribirEnlaceDeUsuario(const TArchivosDiccionario& contexto, std::int32_t numero,
                             const EnlaceDeUsuario& enlace);

// The links of urefer.dic from `desde` in order, read in large blocks,
// until `visitar` answers false or a read fails.
void RecorrerEnlacesDeUsuario(
    const TArchivosDiccionario& contexto, std::int32_t desde,
    const std::function<bool(std::int32_t numero, const EnlaceDeUsuario& enlace)>& visitar);

// The position in its language of one side of a user link: a main position
// as it stands, a user record number after the `principales` main records.
// 0 when it is no position.
std::int32_t PosicionDelLado(const EnlaceDeUsuario& enlace, bool ingles, std::int32_t principales);

// The first user link of an entry's own chain: for a user entry the one
// after its first link (TraduccionesDeUsuario), for a main entry the head of
// its chain (TraduccionesDeUsuario, or else the first link of urefer.dic
// that names it on its side, from the index of heads). 0 when there is none.
std::int32_t CadenaDeUsuario(const TArchivosDiccionario& contexto, bool ingles,
                             const TRegistroPalabra& entrada, std::int32_t principales);

struct EslabonDeCadena {
  std::int32_t numero = 0;
  EnlaceDeUsuario enlace;
};

// The links of a chain from `cabeza`, following the next links of the side
// `ingles`. The walk ends at 0, at a link that cannot be read, or after as
// many links as the file holds (a damaged chain that goes round).
std::vector<EslabonDeCadena> RecorrerCadena(const TArchivosDiccionario& contexto, bool ingles,
                                            std::int32_t cabeza);

}  // namespace parlino
