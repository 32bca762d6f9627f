#include "common/FirmaDeArchivos.h"

#include <array>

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
  // Differences are gathered without a branch per stream. An empty slot is
  // 0 in both; a stream that is no image (identity 0) never matches, as only
  // images have a signature.
  std::uint64_t diferencias = (firma.Marcas ^ c.MarcasDeUsuario.Version) |
                              static_cast<std::uint64_t>(firma.Tecnicos != c.TechnicalDictionaries);
  auto identidad = [&](const auto& flujo, std::size_t k) {
    const FlujoDeDatos* f = flujo.get();
    const std::uint64_t esperada = firma.Identidades[k];
    diferencias |= f == nullptr ? esperada
                                : (f->IdentidadDeImagen() ^ esperada) |
                                      static_cast<std::uint64_t>(esperada == 0);
  };
  auto version = [&](const auto& flujo, std::size_t k) {
    const FlujoDeDatos* f = flujo.get();
    diferencias |= (f == nullptr ? 0 : f->VersionDeImagen()) ^ firma.Versiones[k - kPrincipales];
  };
  identidad(c.spanish, 0);
  identidad(c.english, 1);
  identidad(c.refspa, 2);
  identidad(c.refeng, 3);
  identidad(c.extend, 4);
  identidad(c.extra, 5);
  identidad(c.verbos, 6);
  identidad(c.uspanish, 7);
  identidad(c.uenglish, 8);
  identidad(c.urefer, 9);
  identidad(c.ubasese, 10);
  identidad(c.ubasesi, 11);
  identidad(c.umarks, 12);
  version(c.uspanish, 7);
  version(c.uenglish, 8);
  version(c.urefer, 9);
  version(c.ubasese, 10);
  version(c.ubasesi, 11);
  version(c.umarks, 12);
  return diferencias == 0;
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
