#include "common/FirmaDeArchivos.h"

#include "common/FlujoDeImagen.h"

namespace parlino {

bool FirmaDeArchivos(const TArchivosDiccionario& c, TFirmaDeArchivos& firma) {
  constexpr std::size_t kPrincipales = 7;
  const FlujoDeDatos* flujos[] = {c.spanish.get(),  c.english.get(),  c.refspa.get(),
                                  c.refeng.get(),   c.extend.get(),   c.extra.get(),
                                  c.verbos.get(),   c.uspanish.get(), c.uenglish.get(),
                                  c.urefer.get(),   c.ubasese.get(),  c.ubasesi.get(),
                                  c.umarks.get()};
  static_assert(std::size(flujos) == std::tuple_size_v<decltype(firma.Identidades)>);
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
