#include "common/FirmaDeArchivos.h"

#include <array>
#include <cstring>

#include "common/FlujoDeImagen.h"

namespace parlino {

namespace {

constexpr std::size_t kPrincipales = 7;

// The context's streams in the signature's order: main files, then user files.
std::array<const FlujoDeDatos*, 13> Flujos(const TArchivosDiccionario& c) {
  return {c.spanish.get(), c.english.get(),  c.refspa.get(), c.refeng.get(),  c.extend.get(),
          c.extra.get(),   c.verbos.get(),   c.uspanish.get(), c.uenglish.get(), c.urefer.get(),
          c.ubasese.get(), c.ubasesi.get(), c.umarks.get()};
}

}  // namespace

bool FirmaSigueIgual(const TArchivosDiccionario& c, const TFirmaDeArchivos& firma) {
  // Differences are gathered into one word and tested once. The technical
  // dictionaries' six bytes are compared as one word, not by a call.
  static_assert(sizeof(c.TechnicalDictionaries) == sizeof(firma.Tecnicos) &&
                sizeof(firma.Tecnicos) <= sizeof(std::uint64_t));
  std::uint64_t tecnicos = 0;
  std::uint64_t tecnicosGuardados = 0;
  std::memcpy(&tecnicos, c.TechnicalDictionaries.data(), sizeof(c.TechnicalDictionaries));
  std::memcpy(&tecnicosGuardados, firma.Tecnicos.data(), sizeof(firma.Tecnicos));
  std::uint64_t diferencias =
      (firma.Marcas ^ c.MarcasDeUsuario.Version) | (tecnicos ^ tecnicosGuardados);
  // An empty slot is 0 in both. A stream that is no image has identity 0,
  // which only an empty slot's entry matches: it is marked apart, as only
  // images have a signature. Identities count up from 1 and never reach the
  // top bit, so identity - 1 has that bit exactly for a stream that is no
  // image.
  std::uint64_t sinImagen = 0;
  auto identidad = [&](const FlujoDeDatos* f, std::size_t k) {
    if (f == nullptr) {
      diferencias |= firma.Identidades[k];
      return;
    }
    const std::uint64_t id = f->IdentidadDeImagen();
    diferencias |= id ^ firma.Identidades[k];
    sinImagen |= id - 1;
  };
  // A user file's version is read with its identity.
  auto deUsuario = [&](const FlujoDeDatos* f, std::size_t k) {
    if (f == nullptr) {
      diferencias |= firma.Identidades[k] | firma.Versiones[k - kPrincipales];
      return;
    }
    const std::uint64_t id = f->IdentidadDeImagen();
    diferencias |= (id ^ firma.Identidades[k]) | (f->VersionDeImagen() ^ firma.Versiones[k - kPrincipales]);
    sinImagen |= id - 1;
  };
  identidad(c.spanish.get(), 0);
  identidad(c.english.get(), 1);
  identidad(c.refspa.get(), 2);
  identidad(c.refeng.get(), 3);
  identidad(c.extend.get(), 4);
  identidad(c.extra.get(), 5);
  identidad(c.verbos.get(), 6);
  deUsuario(c.uspanish.get(), 7);
  deUsuario(c.uenglish.get(), 8);
  deUsuario(c.urefer.get(), 9);
  deUsuario(c.ubasese.get(), 10);
  deUsuario(c.ubasesi.get(), 11);
  deUsuario(c.umarks.get(), 12);
  return (diferencias | (sinImagen >> 63)) == 0;
}

bool FirmaDeArchivos(const TArchivosDiccionario& c, TFirmaDeArchivos& firma) {
  const auto flujos = Flujos(c);
  static_assert(std::tuple_size_v<decltype(flujos)> ==
                std::tuple_size_v<decltype(firma.Identidades)>);
  firma = TFirmaDeArchivos{};
  for (std::size_t k = 0; k < std::size(flujos); ++k) {
    if (flujos[k] == nullptr) continue;
    // Only a file image has an identity.
    const std::uint64_t identidad = flujos[k]->IdentidadDeImagen();
    if (identidad == 0) return false;
    firma.Identidades[k] = identidad;
    if (k >= kPrincipales) firma.Versiones[k - kPrincipales] = flujos[k]->VersionDeImagen();
  }
  firma.Tecnicos = c.TechnicalDictionaries;
  firma.Marcas = c.MarcasDeUsuario.Version;
  return true;
}

}  // namespace parlino
