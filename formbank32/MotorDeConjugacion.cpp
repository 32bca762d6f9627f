#include "formbank32/MotorDeConjugacion.h"

#include <cstring>

#include "formbank32/Codigos.h"
#include "formbank32/Ortografia.h"

namespace parlino::formbank {

namespace {

// The verbs verbos.dic lists, as a dictionary of verb entries.
class DiccionarioDeIndice final : public DiccionarioDeVerbos {
 public:
  explicit DiccionarioDeIndice(const TablasDeConjugacion& t) : t_(t) {}
  std::vector<TRegistroPalabra> Buscar(bool ingles, std::string_view palabra) override {
    std::vector<TRegistroPalabra> r;
    if (ingles) return r;
    std::int32_t posicion = t_.PosicionDeVerbo(palabra);
    if (posicion <= 0 || palabra.size() > kMaxCaracteresPalabra) return r;
    TRegistroPalabra e;
    std::memcpy(e.Palabra, palabra.data(), palabra.size());
    e.Posicion = posicion;
    e.ParteDeLaOracion = kParteVerbo;
    e.Numero = static_cast<std::uint8_t>(t_.ClaseDePosicion(posicion));
    r.push_back(e);
    return r;
  }
  bool Leer(bool, std::int32_t, TRegistroPalabra&) override { return false; }

 private:
  const TablasDeConjugacion& t_;
};

}  // namespace

MotorDeConjugacion::MotorDeConjugacion(TablasDeConjugacion tablas)
    : tablas_(std::move(tablas)),
      espanol_(tablas_),
      frases_(espanol_),
      ingles_(tablas_),
      analisisEspanol_(espanol_),
      analisisIngles_(ingles_),
      analisisDeIndice_(espanol_) {}

std::vector<DatosConjugacion> MotorDeConjugacion::BuscarConjugacion(std::string_view palabra) {
  std::vector<DatosConjugacion> r;
  if (tablas_.PosicionesDeVerbos().empty()) return r;
  DiccionarioDeIndice indice(tablas_);
  OpcionesDeAnalisis o;
  o.encliticos = false;
  std::vector<TRegistroPalabra> registros;
  analisisDeIndice_.Analizar(Minusculas(palabra), o, indice, registros, kRegistrosPorBloque);
  for (const TRegistroPalabra& e : registros) {
    DatosConjugacion d;
    d.tiempo = e.Flexion[kFlexionTiempo];
    d.persona = e.Flexion[kFlexionPersona];
    d.plural = e.Flexion[kFlexionPlural];
    d.femenino = e.Flexion[kFlexionFemenino];
    d.posicion = e.Posicion;
    if (CompactarDatosConjugacion(d)) r.push_back(d);
  }
  return r;
}

}  // namespace parlino::formbank
